{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname EE0}\cellx5670\cellx6804\cellx9639
\pard\plain\intbl\f0\fs18\b Energiebilanz erneuerbare Energien\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b Wert\cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx6804\cellx9639
\pard\plain\intbl\f0\fs18\b0 W\'e4rme- und K\'e4lteenergiebedarf des Geb\'e4udes\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx6804\cellx9639
\pard\plain\intbl\f0\fs18\b0 durch erneuerbare Energien gedeckte W\'e4rme\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx6804\cellx9639
\pard\plain\intbl\f0\fs18\b0 W\'e4rme aus Kraft-W\'e4rme-Kopplung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx6804\cellx9639
\pard\plain\intbl\f0\fs18\b0 W\'e4rme aus Biomasse\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx6804\cellx9639
\pard\plain\intbl\f0\fs18\b0 W\'e4rme aus W\'e4rmenetzen\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx6804\cellx9639
\pard\plain\intbl\f0\fs18\b0 K\'e4lte aus K\'e4ltenetzen\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx6804\cellx9639
\pard\plain\intbl\f0\fs18\b0 durch erneuerbare Energien gedeckte K\'e4lte\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
