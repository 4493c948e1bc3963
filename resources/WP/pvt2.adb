{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname PVT2x}\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b Monat\cell
\pard\plain\intbl\f0\fs18\b PV-Ertrag\cell
\pard\plain\intbl\f0\fs18\b Strombedarf W\'e4rme/K\'e4lte\cell
\pard\plain\intbl\f0\fs18\b \'fcbriger Strombedarf\cell
\pard\plain\intbl\f0\fs18\b angerechneter PV-Ertrag\cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b0 Januar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b0 Februar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b0 M\'e4rz\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b0 April\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b0 Mai\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b0 Juni\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b0 Juli\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b0 August\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b0 September\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b0 Oktober\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b0 November\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b0 Dezember\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1701\cellx3685\cellx5669\cellx7653\cellx9637
\pard\plain\intbl\f0\fs18\b Summe\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\pard\plain\f0\fs18\par
}
