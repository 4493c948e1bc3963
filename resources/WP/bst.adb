{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname BSTvx}\cellx5103\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b Baustoffe des Projektes\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx5103\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b Baustoff\cell
\pard\plain\intbl\f0\fs18\b W\'e4rmeleitf\'e4higkeit\cell
\pard\plain\intbl\f0\fs18\b Rohdichte\cell
\row
\trowd\trgaph28\trleft0\cellx5103\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [W/(mK)]\cell
\pard\plain\intbl\f0\fs18\b [kg/m\'b3]\cell
\row
\trowd\trgaph28\trleft0\cellx5103\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
