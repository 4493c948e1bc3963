{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname ZBCT0x}\clmgf\cellx1418\clmrg\cellx2779\clmrg\cellx4140\clmrg\cellx5501\clmrg\cellx6862\clmrg\cellx8223\clmrg\cellx9584
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b Monat\cell
\pard\plain\intbl\f0\fs18\b Q_sink,1\cell
\pard\plain\intbl\f0\fs18\b Q_sink,2\cell
\pard\plain\intbl\f0\fs18\b Q_sink,3\cell
\pard\plain\intbl\f0\fs18\b Q_sink,4\cell
\pard\plain\intbl\f0\fs18\b Q_sink,5\cell
\pard\plain\intbl\f0\fs18\b Summe\cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Januar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Februar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 M\'e4rz\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 April\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Mai\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Juni\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Juli\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 August\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 September\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Oktober\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 November\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Dezember\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
\trowd\trgaph28\trleft0{\*\ktblname ZBCT1x}\clmgf\cellx1418\clmrg\cellx2779\clmrg\cellx4140\clmrg\cellx5501\clmrg\cellx6862\clmrg\cellx8223\clmrg\cellx9584
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b Monat\cell
\pard\plain\intbl\f0\fs18\b Q_source,1\cell
\pard\plain\intbl\f0\fs18\b Q_source,2\cell
\pard\plain\intbl\f0\fs18\b Q_source,3\cell
\pard\plain\intbl\f0\fs18\b Q_source,4\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b Summe\cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Januar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Februar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 M\'e4rz\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 April\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Mai\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Juni\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Juli\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 August\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 September\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Oktober\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 November\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1418\cellx2779\cellx4140\cellx5501\cellx6862\cellx8223\cellx9584
\pard\plain\intbl\f0\fs18\b0 Dezember\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
\trowd\trgaph28\trleft0{\*\ktblname ZBCT2x}\clmgf\cellx1304\clmrg\cellx2495\clmrg\cellx3686\clmrg\cellx4877\clmrg\cellx6068\clmrg\cellx7259\clmrg\cellx8450\clmrg\cellx9641
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b Monat\cell
\pard\plain\intbl\f0\fs18\b Q_sink\cell
\pard\plain\intbl\f0\fs18\b Q_source\cell
\pard\plain\intbl\f0\fs18\b Q_B\cell
\pard\plain\intbl\f0\fs18\b \u947?\cell
\pard\plain\intbl\f0\fs18\b a\cell
\pard\plain\intbl\f0\fs18\b \u951?\cell
\pard\plain\intbl\f0\fs18\b Q_b\cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [-]\cell
\pard\plain\intbl\f0\fs18\b [-]\cell
\pard\plain\intbl\f0\fs18\b [-]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Januar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Februar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 M\'e4rz\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 April\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Mai\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Juni\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Juli\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 August\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 September\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Oktober\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 November\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Dezember\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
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
\trowd\trgaph28\trleft0{\*\ktblname ZBCT3x}\clmgf\cellx1304\clmrg\cellx2495\clmrg\cellx3686\clmrg\cellx4877\clmrg\cellx6068\clmrg\cellx7259\clmrg\cellx8450\clmrg\cellx9641
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b Monat\cell
\pard\plain\intbl\f0\fs18\b Q_sink\cell
\pard\plain\intbl\f0\fs18\b Q_source\cell
\pard\plain\intbl\f0\fs18\b Q_B\cell
\pard\plain\intbl\f0\fs18\b \u947?\cell
\pard\plain\intbl\f0\fs18\b a\cell
\pard\plain\intbl\f0\fs18\b \u951?\cell
\pard\plain\intbl\f0\fs18\b Q_b\cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\pard\plain\intbl\f0\fs18\b [-]\cell
\pard\plain\intbl\f0\fs18\b [-]\cell
\pard\plain\intbl\f0\fs18\b [-]\cell
\pard\plain\intbl\f0\fs18\b [kWh]\cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Januar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Februar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 M\'e4rz\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 April\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Mai\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Juni\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Juli\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 August\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 September\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Oktober\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 November\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
\pard\plain\intbl\f0\fs18\b0 Dezember\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1304\cellx2495\cellx3686\cellx4877\cellx6068\cellx7259\cellx8450\cellx9641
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
