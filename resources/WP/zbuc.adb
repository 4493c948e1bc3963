{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname ZBUCT0x}\clmgf\cellx1928\clmrg\cellx3856\clmrg\cellx5784\clmrg\cellx7712\clmrg\cellx9640
\pard\plain\intbl\f0\fs18\b Monatswerte der nicht konditionierten Zone\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b Monat\cell
\pard\plain\intbl\f0\fs18\b \u952? Nutzungstage\cell
\pard\plain\intbl\f0\fs18\b \u952? Nichtnutzungstage\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [\'b0C]\cell
\pard\plain\intbl\f0\fs18\b [\'b0C]\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 Januar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 Februar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 M\'e4rz\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 April\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 Mai\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 Juni\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 Juli\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 August\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 September\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 Oktober\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 November\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1928\cellx3856\cellx5784\cellx7712\cellx9640
\pard\plain\intbl\f0\fs18\b0 Dezember\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
