{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname ZU4T0x}\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b Randbedingungen Erdreich nach DIN EN ISO 13370\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b Bodenplatte auf Erdreich\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 exponierter Umfang der Bodenplatte P\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Dicke der Au\'dfenw\'e4nde w\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Randd\'e4mmung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b Kellerdecke zum unbeheizten Keller\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 exponierter Umfang P\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Dicke der Au\'dfenw\'e4nde w\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b aufgest\'e4nderte Bodenplatte\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 exponierter Umfang P\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Dicke der Au\'dfenw\'e4nde w\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 W\'e4rmedurchlasswiderstand der Bodenplatte R\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 U-Wert der Bodenplatte\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 H\'f6he der Bodenplatte \'fcber Erdreich h\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx5670\cellx9639
\pard\plain\intbl\f0\fs18\b0 Fl\'e4che der L\'fcftungs\'f6ffnungen je Meter Umfang\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
