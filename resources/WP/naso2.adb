{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\pard\plain\f0\fs18\b Nachweis des sommerlichen W\'e4rmeschutzes nach DIN 4108-2:2013-02 (Sonneneintragskennwerte)\par
\trowd\trgaph28\trleft0{\*\ktblname RGxy}\cellx3402\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b Raumdaten\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 Grundfl\'e4che AG\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 Bauart\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 Klimaregion\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 Nachtl\'fcftung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
\trowd\trgaph28\trleft0{\*\ktblname RFxy}\cellx2268\cellx3232\cellx4309\cellx5273\cellx6010\cellx8845\cellx9639
\pard\plain\intbl\f0\fs18\b Fenster\cell
\pard\plain\intbl\f0\fs18\b Neigung [\'b0]\cell
\pard\plain\intbl\f0\fs18\b Orientierung\cell
\pard\plain\intbl\f0\fs18\b Aw [m\'b2]\cell
\pard\plain\intbl\f0\fs18\b g\cell
\pard\plain\intbl\f0\fs18\b Sonnenschutz\cell
\pard\plain\intbl\f0\fs18\b Fc\cell
\row
\trowd\trgaph28\trleft0\cellx2268\cellx3232\cellx4309\cellx5273\cellx6010\cellx8845\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2268\cellx3232\cellx4309\cellx5273\cellx6010\cellx8845\cellx9639
\pard\plain\intbl\f0\fs18\b0 Summe\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
\trowd\trgaph28\trleft0{\*\ktblname RAxy}\cellx3969\cellx5387\cellx6805\cellx9640
\pard\plain\intbl\f0\fs18\b Fensterfl\'e4chenanteil\cell
\pard\plain\intbl\f0\fs18\b vorhanden\cell
\pard\plain\intbl\f0\fs18\b Grenzwert\cell
\pard\plain\intbl\f0\fs18\b Nachweis\cell
\row
\trowd\trgaph28\trleft0\cellx3969\cellx5387\cellx6805\cellx9640
\pard\plain\intbl\f0\fs18\b0 Aw / AG (Neigung > 60\'b0, nicht Nord)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3969\cellx5387\cellx6805\cellx9640
\pard\plain\intbl\f0\fs18\b0 Aw,N / AG (Neigung > 60\'b0, Nord)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3969\cellx5387\cellx6805\cellx9640
\pard\plain\intbl\f0\fs18\b0 Aw,neig / AG (Neigung <= 60\'b0)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
\trowd\trgaph28\trleft0{\*\ktblname RRxy}\cellx6237\cellx9639
\pard\plain\intbl\f0\fs18\b Kennwerte\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx9639
\pard\plain\intbl\f0\fs18\b0 Fensterfl\'e4che Aw\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx9639
\pard\plain\intbl\f0\fs18\b0 Fensterfl\'e4che mit g <= 0,4 Aw,sv\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx9639
\pard\plain\intbl\f0\fs18\b0 geneigte Fensterfl\'e4che Aw,neig\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx9639
\pard\plain\intbl\f0\fs18\b0 nordorientierte Fensterfl\'e4che Aw,nord\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx9639
\pard\plain\intbl\f0\fs18\b0 Fensterfl\'e4chenanteil fWG = Aw / AG\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx9639
\pard\plain\intbl\f0\fs18\b0 Anteil geneigter Fenster fneig = Aw,neig / Aw\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx9639
\pard\plain\intbl\f0\fs18\b0 Anteil nordorientierter Fenster fnord = Aw,nord / Aw\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
\trowd\trgaph28\trleft0{\*\ktblname RExy}\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b Zul\'e4ssiger Sonneneintragskennwert nach DIN 4108-2:2013-02 Tabelle 8\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b Anteil\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b Wert\cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 S1 Nachtl\'fcftung und Bauart\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 S2 Fensterfl\'e4chenanteil\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 S3 Sonnenschutzverglasung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 S4 Fensterneigung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 S5 Orientierung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 S6 passive K\'fchlung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b zul\'e4ssiger Sonneneintragskennwert Szul\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b vorhandener Sonneneintragskennwert Svorh = Summe(Aw \'b7 g \'b7 Fc) / AG\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\clmgf\cellx6237\clmrg\cellx7371\clmrg\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
