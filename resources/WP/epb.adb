{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname EPBT0x}\clmgf\cellx2495\clmrg\cellx3686\clmrg\cellx4877\clmrg\cellx6068\clmrg\cellx7259\clmrg\cellx8450\clmrg\cellx9641
\pard\plain\intbl\f0\fs18\b Energien der Zone nach Prozessbereichen\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b Heizung\cell
\pard\plain\intbl\f0\fs18\b K\'fchlung\cell
\pard\plain\intbl\f0\fs18\b Beleuch-\line tung\cell
\pard\plain\intbl\f0\fs18\b Luftf\'f6r-\line derung\cell
\pard\plain\intbl\f0\fs18\b Warm-\line wasser\cell
\pard\plain\intbl\f0\fs18\b Summe\cell
\row
\trowd\trgaph28\trleft0\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\pard\plain\intbl\f0\fs18\b [kWh/a]\cell
\row
\trowd\trgaph28\trleft0\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\clmgf\cellx2495\clmrg\cellx3686\clmrg\cellx4877\clmrg\cellx6068\clmrg\cellx7259\clmrg\cellx8450\clmrg\cellx9641
\pard\plain\intbl\f0\fs18\b Jahreswerte\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b Nutzenergie Q_b\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0   davon Raum\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0   davon \'fcber RLT\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Verluste Verteilung Q_d\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Verluste \'dcbergabe Q_ce\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 r\'fcckgewinnbare Verluste Q_reg\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Hilfsenergie W\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Verluste Speicherung Q_s\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Verluste Erzeugung Q_g\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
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
