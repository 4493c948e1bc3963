{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname BTB3vxs}\clmgf\cellx680\clmrg\cellx1814\clmrg\cellx3175\clmrg\cellx4536\clmrg\cellx6010\clmrg\cellx7371\clmrg\cellx8732
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx680\cellx1814\cellx3175\cellx4536\cellx6010\cellx7371\cellx8732
\pard\plain\intbl\f0\fs18\b Schicht\cell
\pard\plain\intbl\f0\fs18\b d\cell
\pard\plain\intbl\f0\fs18\b \u955?\cell
\pard\plain\intbl\f0\fs18\b \u961?\cell
\pard\plain\intbl\f0\fs18\b c\cell
\pard\plain\intbl\f0\fs18\b b\cell
\pard\plain\intbl\f0\fs18\b f0\cell
\row
\trowd\trgaph28\trleft0\cellx680\cellx1814\cellx3175\cellx4536\cellx6010\cellx7371\cellx8732
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 [cm]\cell
\pard\plain\intbl\f0\fs18\b0 [W/(mK)]\cell
\pard\plain\intbl\f0\fs18\b0 [kg/m\'b3]\cell
\pard\plain\intbl\f0\fs18\b0 [J/(kgK)]\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx680\cellx1814\cellx3175\cellx4536\cellx6010\cellx7371\cellx8732
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx680\cellx1814\cellx3175\cellx4536\cellx6010\cellx7371\cellx8732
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
