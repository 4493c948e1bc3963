{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname ZBBT1x}\clmgf\cellx3062\clmrg\cellx4990\clmrg\cellx6124\clmrg\cellx7258\clmrg\cellx8165\clmrg\cellx9639
\pard\plain\intbl\f0\fs18\b Transmission der Bauteile\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx3062\cellx4990\cellx6124\cellx7258\cellx8165\cellx9639
\pard\plain\intbl\f0\fs18\b Bauteil\cell
\pard\plain\intbl\f0\fs18\b grenzt an\cell
\pard\plain\intbl\f0\fs18\b A\cell
\pard\plain\intbl\f0\fs18\b U\cell
\pard\plain\intbl\f0\fs18\b Fx\cell
\pard\plain\intbl\f0\fs18\b Fx\'b7U\'b7A\cell
\row
\trowd\trgaph28\trleft0\cellx3062\cellx4990\cellx6124\cellx7258\cellx8165\cellx9639
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [m\'b2]\cell
\pard\plain\intbl\f0\fs18\b [W/(m\'b2K)]\cell
\pard\plain\intbl\f0\fs18\b [-]\cell
\pard\plain\intbl\f0\fs18\b [W/K]\cell
\row
\trowd\trgaph28\trleft0\cellx3062\cellx4990\cellx6124\cellx7258\cellx8165\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
