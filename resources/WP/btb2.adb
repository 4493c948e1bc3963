{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname BTB2vxs}\cellx680\cellx1474\cellx2381\cellx3061\cellx3968\cellx4648\cellx5555\cellx6235\cellx7142\cellx7822\cellx8899
\pard\plain\intbl\f0\fs18\b Scheibe\cell
\pard\plain\intbl\f0\fs18\b d\cell
\pard\plain\intbl\f0\fs18\b \u955?1\cell
\pard\plain\intbl\f0\fs18\b f1\cell
\pard\plain\intbl\f0\fs18\b \u955?2\cell
\pard\plain\intbl\f0\fs18\b f2\cell
\pard\plain\intbl\f0\fs18\b \u955?3\cell
\pard\plain\intbl\f0\fs18\b f3\cell
\pard\plain\intbl\f0\fs18\b \u955?4\cell
\pard\plain\intbl\f0\fs18\b f4\cell
\pard\plain\intbl\f0\fs18\b Rj\cell
\row
\trowd\trgaph28\trleft0\cellx680\cellx1474\cellx2381\cellx3061\cellx3968\cellx4648\cellx5555\cellx6235\cellx7142\cellx7822\cellx8899
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [cm]\cell
\pard\plain\intbl\f0\fs18\b [W/(mK)]\cell
\pard\plain\intbl\f0\fs18\b [%]\cell
\pard\plain\intbl\f0\fs18\b [W/(mK)]\cell
\pard\plain\intbl\f0\fs18\b [%]\cell
\pard\plain\intbl\f0\fs18\b [W/(mK)]\cell
\pard\plain\intbl\f0\fs18\b [%]\cell
\pard\plain\intbl\f0\fs18\b [W/(mK)]\cell
\pard\plain\intbl\f0\fs18\b [%]\cell
\pard\plain\intbl\f0\fs18\b [m\'b2K/W]\cell
\row
\trowd\trgaph28\trleft0\cellx680\cellx1474\cellx2381\cellx3061\cellx3968\cellx4648\cellx5555\cellx6235\cellx7142\cellx7822\cellx8899
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
