{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname ZBBLT0x}\clmgf\cellx1418\clmrg\cellx2609\clmrg\cellx3800\clmrg\cellx4991\clmrg\cellx6182\clmrg\cellx7373\clmrg\cellx8564\clmrg\cellx9755
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b Monat\cell
\pard\plain\intbl\f0\fs18\b Q_v,h,b\cell
\pard\plain\intbl\f0\fs18\b Q_v,c,b\cell
\pard\plain\intbl\f0\fs18\b Q_v,St,b\cell
\pard\plain\intbl\f0\fs18\b W_WRG\cell
\pard\plain\intbl\f0\fs18\b W_ZUL\cell
\pard\plain\intbl\f0\fs18\b W_ABL\cell
\pard\plain\intbl\f0\fs18\b W_v,E\cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b Heizregister\cell
\pard\plain\intbl\f0\fs18\b K\'fchlregister\cell
\pard\plain\intbl\f0\fs18\b Befeuchtung\cell
\pard\plain\intbl\f0\fs18\b Hilfsenergie WRG\cell
\pard\plain\intbl\f0\fs18\b Zuluftventilator\cell
\pard\plain\intbl\f0\fs18\b Abluftventilator\cell
\pard\plain\intbl\f0\fs18\b Luftf\'f6rderung\cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b0 Januar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b0 Februar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b0 M\'e4rz\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b0 April\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b0 Mai\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b0 Juni\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b0 Juli\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b0 August\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b0 September\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b0 Oktober\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b0 November\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b0 Dezember\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2609\cellx3800\cellx4991\cellx6182\cellx7373\cellx8564\cellx9755
\pard\plain\intbl\f0\fs18\b Summe\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\pard\plain\f0\fs18\par
}
