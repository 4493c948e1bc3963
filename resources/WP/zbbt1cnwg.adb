{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname ZBBT1cx}\clmgf\cellx1134\clmrg\cellx1984\clmrg\cellx2834\clmrg\cellx3684\clmrg\cellx4534\clmrg\cellx5384\clmrg\cellx6234\clmrg\cellx7084\clmrg\cellx7934\clmrg\cellx8784
\pard\plain\intbl\f0\fs18\b Monatliche W\'e4rmetransferkoeffizienten Nichtnutzungszeit\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b Monat\cell
\pard\plain\intbl\f0\fs18\b H_T\cell
\pard\plain\intbl\f0\fs18\b H_V,mech\cell
\pard\plain\intbl\f0\fs18\b H_V,inf\cell
\pard\plain\intbl\f0\fs18\b n_inf\cell
\pard\plain\intbl\f0\fs18\b H_V,win\cell
\pard\plain\intbl\f0\fs18\b n_win\cell
\pard\plain\intbl\f0\fs18\b H_T,s\cell
\pard\plain\intbl\f0\fs18\b H_V\cell
\pard\plain\intbl\f0\fs18\b H_V,tot\cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [W/K]\cell
\pard\plain\intbl\f0\fs18\b [W/K]\cell
\pard\plain\intbl\f0\fs18\b [W/K]\cell
\pard\plain\intbl\f0\fs18\b [1/h]\cell
\pard\plain\intbl\f0\fs18\b [W/K]\cell
\pard\plain\intbl\f0\fs18\b [1/h]\cell
\pard\plain\intbl\f0\fs18\b [W/K]\cell
\pard\plain\intbl\f0\fs18\b [W/K]\cell
\pard\plain\intbl\f0\fs18\b [W/K]\cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b0 Januar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b0 Februar\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b0 M\'e4rz\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b0 April\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b0 Mai\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b0 Juni\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b0 Juli\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b0 August\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b0 September\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b0 Oktober\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b0 November\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx1134\cellx1984\cellx2834\cellx3684\cellx4534\cellx5384\cellx6234\cellx7084\cellx7934\cellx8784
\pard\plain\intbl\f0\fs18\b0 Dezember\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
