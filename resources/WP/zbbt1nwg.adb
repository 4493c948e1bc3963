{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname ZBBT1x}\clmgf\cellx2608\clmrg\cellx4309\clmrg\cellx5330\clmrg\cellx6351\clmrg\cellx7145\clmrg\cellx8392\clmrg\cellx9639
\pard\plain\intbl\f0\fs18\b Transmission der Bauteile\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx2608\cellx4309\cellx5330\cellx6351\cellx7145\cellx8392\cellx9639
\pard\plain\intbl\f0\fs18\b Bauteil\cell
\pard\plain\intbl\f0\fs18\b grenzt an\cell
\pard\plain\intbl\f0\fs18\b A\cell
\pard\plain\intbl\f0\fs18\b U\cell
\pard\plain\intbl\f0\fs18\b Fx\cell
\pard\plain\intbl\f0\fs18\b Fx\'b7H\cell
\pard\plain\intbl\f0\fs18\b H\cell
\row
\trowd\trgaph28\trleft0\cellx2608\cellx4309\cellx5330\cellx6351\cellx7145\cellx8392\cellx9639
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [m\'b2]\cell
\pard\plain\intbl\f0\fs18\b [W/(m\'b2K)]\cell
\pard\plain\intbl\f0\fs18\b [-]\cell
\pard\plain\intbl\f0\fs18\b [W/K]\cell
\pard\plain\intbl\f0\fs18\b [W/K]\cell
\row
\trowd\trgaph28\trleft0\cellx2608\cellx4309\cellx5330\cellx6351\cellx7145\cellx8392\cellx9639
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
