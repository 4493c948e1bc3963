{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname EE0}\cellx5670\cellx6804\cellx9639
\pard\plain\intbl\f0\fs18\b Energiebilanz erneuerbare Energien\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b Wert\cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx6804\cellx9639
\pard\plain\intbl\f0\fs18\b0 W\'e4rmeenergiebedarf Heizung und Warmwasser\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx6804\cellx9639
\pard\plain\intbl\f0\fs18\b0 W\'e4rme der Erf\'fcllungsoptionen\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx6804\cellx9639
\pard\plain\intbl\f0\fs18\b0 davon aus erneuerbaren Energien\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx6804\cellx9639
\pard\plain\intbl\f0\fs18\b0 davon aus nicht erneuerbaren Energien\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
