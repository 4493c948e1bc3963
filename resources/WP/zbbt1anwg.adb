{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname ZBBT1ax}\clmgf\cellx3062\clmrg\cellx4990\clmrg\cellx6351\clmrg\cellx7939\clmrg\cellx9640
\pard\plain\intbl\f0\fs18\b Bauteile nach DIN EN ISO 13370\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx3062\cellx4990\cellx6351\cellx7939\cellx9640
\pard\plain\intbl\f0\fs18\b Bauteil\cell
\pard\plain\intbl\f0\fs18\b grenzt an\cell
\pard\plain\intbl\f0\fs18\b A\cell
\pard\plain\intbl\f0\fs18\b H / A\cell
\pard\plain\intbl\f0\fs18\b H\cell
\row
\trowd\trgaph28\trleft0\cellx3062\cellx4990\cellx6351\cellx7939\cellx9640
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [m\'b2]\cell
\pard\plain\intbl\f0\fs18\b [W/(m\'b2K)]\cell
\pard\plain\intbl\f0\fs18\b [W/K]\cell
\row
\trowd\trgaph28\trleft0\cellx3062\cellx4990\cellx6351\cellx7939\cellx9640
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
