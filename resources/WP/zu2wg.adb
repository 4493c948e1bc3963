{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname ZU2T0x}\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b Grundlagen der Zone\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 beheiztes Volumen Ve\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 Luftvolumen V\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 Wohnfl\'e4che Awohn\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 Nettogrundfl\'e4che ANGF\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 W\'e4rmebr\'fcckenzuschlag\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 Nutzungsprofil\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 Beheizung/K\'fchlung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 gek\'fchlte Fl\'e4che der Zone\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 L\'fcftungsanlage\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 Luftdichtheit\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 Warmwasserbedarf\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 Lage der Zone\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 Betrieb der Heizung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
