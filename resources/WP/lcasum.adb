{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname LCASUMMARYx}\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b \'d6kobilanz nach QNG\cell
\pard\plain\intbl\f0\fs18\b Qp,ne [kWh/(m\'b2a)]\cell
\pard\plain\intbl\f0\fs18\b GWP [kg CO2-\'c4qu./(m\'b2a)]\cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b Konstruktion (Module A1-A3, B4, C3, C4)\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b Summe Konstruktion\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 davon:\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 Bestandskonstruktion\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 neue Konstruktion\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 Sockelbetr\'e4ge Anlagentechnik\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 weitere Komponenten und Positionen\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 Anlagen zur Nutzung erneuerbarer Energien\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b Betrieb (Module B1, B6)\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b Summe Betrieb\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 davon:\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 K\'e4ltemittelverluste (Modul B1)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 geregelter Energiebedarf (Modul B6.1)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 Nutzerstrom (Modul B6.2)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 sonstiger Energiebedarf (Modul B6.3)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 genutzte erneuerbare Energie\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b Gesamtsumme Lebenszyklus\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\par
}
