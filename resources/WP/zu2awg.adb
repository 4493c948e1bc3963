{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname ZU2awgT0x}\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b L\'fcftung der Zone\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 Luftwechsel nach Nutzungsprofil\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 Anlagenluftwechsel\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 Anlagenluftwechsel reduzierter Betrieb\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 Deckungsanteil Luftheizung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 \'dcberstr\'f6mluftdurchl\'e4sse vorhanden\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
