{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname EPBT0x}\clmgf\cellx2835\clmrg\cellx3969\clmrg\cellx5103\clmrg\cellx6237\clmrg\cellx7371\clmrg\cellx8505\clmrg\cellx9639
\pard\plain\intbl\f0\fs18\b Energien der Zone nach Prozessbereichen\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3969\cellx5103\cellx6237\cellx7371\cellx8505\cellx9639
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b Heizung\cell
\pard\plain\intbl\f0\fs18\b K\'fchlung\cell
\pard\plain\intbl\f0\fs18\b Beleuchtung\cell
\pard\plain\intbl\f0\fs18\b Luftf\'f6rderung\cell
\pard\plain\intbl\f0\fs18\b Warmwasser\cell
\pard\plain\intbl\f0\fs18\b Summe\cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3969\cellx5103\cellx6237\cellx7371\cellx8505\cellx9639
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b h\cell
\pard\plain\intbl\f0\fs18\b c\cell
\pard\plain\intbl\f0\fs18\b l\cell
\pard\plain\intbl\f0\fs18\b v\cell
\pard\plain\intbl\f0\fs18\b w\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3969\cellx5103\cellx6237\cellx7371\cellx8505\cellx9639
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\row
\trowd\trgaph28\trleft0\clmgf\cellx2835\clmrg\cellx3969\clmrg\cellx5103\clmrg\cellx6237\clmrg\cellx7371\clmrg\cellx8505\clmrg\cellx9639
\pard\plain\intbl\f0\fs18\b0 Jahreswerte\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3969\cellx5103\cellx6237\cellx7371\cellx8505\cellx9639
\pard\plain\intbl\f0\fs18\b Nutzenergie Q_b\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3969\cellx5103\cellx6237\cellx7371\cellx8505\cellx9639
\pard\plain\intbl\f0\fs18\b0   davon Raum\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3969\cellx5103\cellx6237\cellx7371\cellx8505\cellx9639
\pard\plain\intbl\f0\fs18\b0   davon \'fcber RLT\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3969\cellx5103\cellx6237\cellx7371\cellx8505\cellx9639
\pard\plain\intbl\f0\fs18\b0 Verluste Verteilung Q_d\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3969\cellx5103\cellx6237\cellx7371\cellx8505\cellx9639
\pard\plain\intbl\f0\fs18\b0 Verluste \'dcbergabe Q_ce\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3969\cellx5103\cellx6237\cellx7371\cellx8505\cellx9639
\pard\plain\intbl\f0\fs18\b0 r\'fcckgewinnbare Verluste Q_reg\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3969\cellx5103\cellx6237\cellx7371\cellx8505\cellx9639
\pard\plain\intbl\f0\fs18\b0 Hilfsenergie W\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3969\cellx5103\cellx6237\cellx7371\cellx8505\cellx9639
\pard\plain\intbl\f0\fs18\b0 Verluste Speicherung Q_s\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3969\cellx5103\cellx6237\cellx7371\cellx8505\cellx9639
\pard\plain\intbl\f0\fs18\b0 Verluste Erzeugung Q_g\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2835\cellx3969\cellx5103\cellx6237\cellx7371\cellx8505\cellx9639
\pard\plain\intbl\f0\fs18\b Endenergie Q_f\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\pard\plain\f0\fs18\par
}
