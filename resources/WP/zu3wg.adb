{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname ZU3T0x}\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b Werte des Nutzungsprofils\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b Nutzungszeiten\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b0 t\'e4gliche Nutzungsstunden\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b0 t\'e4gliche Heizstunden\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b0 j\'e4hrliche Nutzungstage\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b Raumklima\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b0 Raum-Solltemperatur Heizung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b0 Raum-Mindesttemperatur Heizung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b0 Raum-Solltemperatur K\'fchlung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b0 Temperaturabsenkung reduzierter Betrieb\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b0 Feuchteanforderung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b Interne W\'e4rmequellen\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b0 interne W\'e4rmequellen\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b Teilbeheizung\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b0 Fl\'e4chenanteil mitbeheizter Bereiche\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b0 Beheizung \'fcber Wohnungsl\'fcftungsanlage\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b Warmwasser\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b0 Nutzenergiebedarf Warmwasser\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx9639
\pard\plain\intbl\f0\fs18\b0 W\'e4rmer\'fcckgewinnung Duschwarmwasser\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
