{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname EE0f}\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b Erf\'fcllungsoption\cell
\pard\plain\intbl\f0\fs18\b Deckung\cell
\pard\plain\intbl\f0\fs18\b Anteil\cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [%]\cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
