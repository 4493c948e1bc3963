{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname EEWG2}\cellx9639
\pard\plain\intbl\f0\fs18\b Nutzung erneuerbarer Energien zur Deckung des W\'e4rme- und K\'e4lteenergiebedarfs\cell
\row
\trowd\trgaph28\trleft0\cellx9639
\pard\plain\intbl\f0\fs18\b0 Die Anteile erneuerbarer Energien werden aus den Ergebnissen der Energiebilanz des Geb\'e4udes ermittelt.\cell
\row
\pard\plain\f0\fs18\par
}
