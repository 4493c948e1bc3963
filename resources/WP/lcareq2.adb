{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname LCAREQ21x}\cellx4536\cellx5953\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b Endenergiebedarf Referenzgeb\'e4ude\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b Gas\cell
\pard\plain\intbl\f0\fs18\b Strom\cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx5953\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b0 [kWh/a]\cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx5953\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx5953\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 geregelter Energiebedarf (Modul B6.1, abgemindert)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx5953\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 Nutzerstrom (Modul B6.2.1)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx5953\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 Nutzerstrom (Modul B6.2.2)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx5953\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b0 weiterer Strombedarf\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx5953\cellx7654\cellx9638
\pard\plain\intbl\f0\fs18\b Summe\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\pard\plain\par
\trowd\trgaph28\trleft0{\*\ktblname LCAREQ22x}\cellx3969\cellx5386\cellx6520\cellx7654\cellx9071\cellx10488
\pard\plain\intbl\f0\fs18\b Referenzgeb\'e4ude Modul B6\cell
\pard\plain\intbl\f0\fs18\b Endenergie\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b Qp,ne\cell
\pard\plain\intbl\f0\fs18\b GWP\cell
\row
\trowd\trgaph28\trleft0\cellx3969\cellx5386\cellx6520\cellx7654\cellx9071\cellx10488
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b0 [kg/a]\cell
\row
\trowd\trgaph28\trleft0\cellx3969\cellx5386\cellx6520\cellx7654\cellx9071\cellx10488
\pard\plain\intbl\f0\fs18\b0 Gas\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3969\cellx5386\cellx6520\cellx7654\cellx9071\cellx10488
\pard\plain\intbl\f0\fs18\b0 PV-Eigennutzung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3969\cellx5386\cellx6520\cellx7654\cellx9071\cellx10488
\pard\plain\intbl\f0\fs18\b0 Strombedarf nach PV-Eigennutzung\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx3969\cellx5386\cellx6520\cellx7654\cellx9071\cellx10488
\pard\plain\intbl\f0\fs18\b Summe\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\pard\plain\par
\trowd\trgaph28\trleft0{\*\ktblname LCAREQ23x}\cellx4536\cellx6237\cellx7938\cellx9639
\pard\plain\intbl\f0\fs18\b Anforderungswerte\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b Qp,ne\cell
\pard\plain\intbl\f0\fs18\b GWP\cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx6237\cellx7938\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 [kWh/(m\'b2a)]\cell
\pard\plain\intbl\f0\fs18\b0 [kg/(m\'b2a)]\cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx6237\cellx7938\cellx9639
\pard\plain\intbl\f0\fs18\b0 geb\'e4udebezogen (KG 300 + KG 400 und PV)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx6237\cellx7938\cellx9639
\pard\plain\intbl\f0\fs18\b0 betriebsbezogen (Modul B6)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx4536\cellx6237\cellx7938\cellx9639
\pard\plain\intbl\f0\fs18\b Anforderungswert gesamt (Qp,ne | GWP)\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\pard\plain\par
}
