{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname BTB1vxs}\clmgf\cellx2948\clmrg\cellx3742\clmrg\cellx4649\clmrg\cellx5556\clmrg\cellx6293\clmrg\cellx7200\clmrg\cellx7937\clmrg\cellx8731
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2948\cellx3742\cellx4649\cellx5556\cellx6293\cellx7200\cellx7937\cellx8731
\pard\plain\intbl\f0\fs18\b Schicht\cell
\pard\plain\intbl\f0\fs18\b d\line [cm]\cell
\pard\plain\intbl\f0\fs18\b \u955?\line [W/(mK)]\cell
\pard\plain\intbl\f0\fs18\b R\line [m\'b2K/W]\cell
\pard\plain\intbl\f0\fs18\b \'b5\line [-]\cell
\pard\plain\intbl\f0\fs18\b sd\line [m]\cell
\pard\plain\intbl\f0\fs18\b \u952?\line [\'b0C]\cell
\pard\plain\intbl\f0\fs18\b psat\line [Pa]\cell
\row
\trowd\trgaph28\trleft0\cellx2948\cellx3742\cellx4649\cellx5556\cellx6293\cellx7200\cellx7937\cellx8731
\pard\plain\intbl\f0\fs18\b0 Raumluft\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2948\cellx3742\cellx4649\cellx5556\cellx6293\cellx7200\cellx7937\cellx8731
\pard\plain\intbl\f0\fs18\b0 W\'e4rme\'fcbergang innen\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 Rsi =\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2948\cellx3742\cellx4649\cellx5556\cellx6293\cellx7200\cellx7937\cellx8731
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2948\cellx3742\cellx4649\cellx5556\cellx6293\cellx7200\cellx7937\cellx8731
\pard\plain\intbl\f0\fs18\b0 W\'e4rme\'fcbergang au\'dfen\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 Rse =\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2948\cellx3742\cellx4649\cellx5556\cellx6293\cellx7200\cellx7937\cellx8731
\pard\plain\intbl\f0\fs18\b W\'e4rmedurchgangswiderstand\cell
\pard\plain\intbl\f0\fs18\b RT =\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\pard\plain\f0\fs18\par
}
