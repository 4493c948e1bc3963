{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname ZBBT2x}\clmgf\cellx2381\clmrg\cellx3969\clmrg\cellx4990\clmrg\cellx5840\clmrg\cellx6690\clmrg\cellx7540\clmrg\cellx8390\clmrg\cellx9637
\pard\plain\intbl\f0\fs18\b Fenster und solare W\'e4rmegewinne\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx2381\cellx3969\cellx4990\cellx5840\cellx6690\cellx7540\cellx8390\cellx9637
\pard\plain\intbl\f0\fs18\b Fenster\cell
\pard\plain\intbl\f0\fs18\b grenzt an\cell
\pard\plain\intbl\f0\fs18\b A\'b7F_F\cell
\pard\plain\intbl\f0\fs18\b g\cell
\pard\plain\intbl\f0\fs18\b g_tot\cell
\pard\plain\intbl\f0\fs18\b F_W\cell
\pard\plain\intbl\f0\fs18\b g_eff\cell
\pard\plain\intbl\f0\fs18\b Q_S\cell
\row
\trowd\trgaph28\trleft0\cellx2381\cellx3969\cellx4990\cellx5840\cellx6690\cellx7540\cellx8390\cellx9637
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [m\'b2]\cell
\pard\plain\intbl\f0\fs18\b [-]\cell
\pard\plain\intbl\f0\fs18\b [-]\cell
\pard\plain\intbl\f0\fs18\b [-]\cell
\pard\plain\intbl\f0\fs18\b [-]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\row
\trowd\trgaph28\trleft0\cellx2381\cellx3969\cellx4990\cellx5840\cellx6690\cellx7540\cellx8390\cellx9637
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
