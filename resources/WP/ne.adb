{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname NET0x}\clmgf\cellx3062\clmrg\cellx4763\clmrg\cellx6464\clmrg\cellx8165\clmrg\cellx9866
\pard\plain\intbl\f0\fs18\b Nutzenergiebedarf der Zonen\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx3062\cellx4763\cellx6464\cellx8165\cellx9866
\pard\plain\intbl\f0\fs18\b Zone\cell
\pard\plain\intbl\f0\fs18\b Heizung\cell
\pard\plain\intbl\f0\fs18\b K\'fchlung\cell
\pard\plain\intbl\f0\fs18\b Warmwasser\cell
\pard\plain\intbl\f0\fs18\b Beleuchtung\cell
\row
\trowd\trgaph28\trleft0\cellx3062\cellx4763\cellx6464\cellx8165\cellx9866
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b Q_h,b\cell
\pard\plain\intbl\f0\fs18\b Q_c,b\cell
\pard\plain\intbl\f0\fs18\b Q_w,b\cell
\pard\plain\intbl\f0\fs18\b Q_l,b\cell
\row
\trowd\trgaph28\trleft0\cellx3062\cellx4763\cellx6464\cellx8165\cellx9866
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\row
\trowd\trgaph28\trleft0\cellx3062\cellx4763\cellx6464\cellx8165\cellx9866
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
