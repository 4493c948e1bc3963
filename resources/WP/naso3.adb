{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\pard\plain\f0\fs18\b Nachweis des sommerlichen W\'e4rmeschutzes durch thermische Geb\'e4udesimulation nach DIN 4108-2:2013-02 Abs. 8.4\par
\trowd\trgaph28\trleft0{\*\ktblname RGxy}\cellx3402\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b Raumdaten\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 Bruttogrundfl\'e4che\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 lichte Raumh\'f6he\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 Nettovolumen\cell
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
\trowd\trgaph28\trleft0\cellx3402\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 Tagl\'fcftung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
\trowd\trgaph28\trleft0{\*\ktblname RBxy}\cellx2835\cellx3799\cellx4876\cellx5840\cellx9639
\pard\plain\intbl\f0\fs18\b Bauteil\cell
\pard\plain\intbl\f0\fs18\b Neigung [\'b0]\cell
\pard\plain\intbl\f0\fs18\b Orientierung\cell
\pard\plain\intbl\f0\fs18\b Fl\'e4che [m\'b2]\cell
\pard\plain\intbl\f0\fs18\b Verschattung\cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3799\cellx4876\cellx5840\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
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
\trowd\trgaph28\trleft0{\*\ktblname RRxy}\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b K\'fchlung\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3402\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
\trowd\trgaph28\trleft0{\*\ktblname RExy}\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b Ergebnis der thermischen Simulation\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 \'dcbertemperaturgradstunden oberhalb des Bezugswertes der Klimaregion\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 [Kh/a]\cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 zul\'e4ssige \'dcbertemperaturgradstunden\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx6237\cellx7371\cellx9639
\pard\plain\intbl\f0\fs18\b0 vorhandene \'dcbertemperaturgradstunden\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\clmgf\cellx6237\clmrg\cellx7371\clmrg\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\clmgf\cellx6237\clmrg\cellx7371\clmrg\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\clmgf\cellx6237\clmrg\cellx7371\clmrg\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
