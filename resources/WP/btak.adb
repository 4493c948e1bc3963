{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname BTAKvxs}\clmgf\cellx680\clmrg\cellx4082\clmrg\cellx5783\clmrg\cellx7484
\pard\plain\intbl\f0\fs18\b Keilf\'f6rmige Bereiche\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx680\cellx4082\cellx5783\cellx7484
\pard\plain\intbl\f0\fs18\b Nr.\cell
\pard\plain\intbl\f0\fs18\b Form\cell
\pard\plain\intbl\f0\fs18\b Dicke\cell
\pard\plain\intbl\f0\fs18\b Fl\'e4che\cell
\row
\trowd\trgaph28\trleft0\cellx680\cellx4082\cellx5783\cellx7484
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 [cm]\cell
\pard\plain\intbl\f0\fs18\b0 [m\'b2]\cell
\row
\trowd\trgaph28\trleft0\cellx680\cellx4082\cellx5783\cellx7484
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
