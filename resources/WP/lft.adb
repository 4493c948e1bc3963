{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname LFTvx}\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Fl\'e4che der Nutzungseinheit\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 mittlere Raumh\'f6he\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Volumen der Nutzungseinheit\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Luftwechsel bei 50 Pa Druckdifferenz n50\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b Einflussgr\'f6\'dfen\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 W\'e4rmeschutzniveau\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Belegung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Windlage\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Umgebung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 H\'f6henlage\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 windausgesetzte Fassaden\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Geschosse der Nutzungseinheit\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b Kennwerte\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Verh\'e4ltnis Feuchteschutz / Nennl\'fcftung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Windfaktor\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Thermikfaktor\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Volumenstromkoeffizient\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b Luftvolumenstr\'f6me\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Nennl\'fcftung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 L\'fcftung zum Feuchteschutz\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 wirksame Infiltration\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\clmgf\cellx5670\clmrg\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
