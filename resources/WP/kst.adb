{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname KSTxy}\cellx3969\cellx5840\clmgf\cellx7711\clmrg\cellx9639
\pard\plain\intbl\f0\fs18\b Bauteil / Anlage\cell
\pard\plain\intbl\f0\fs18\b Gesamt-\cell
\pard\plain\intbl\f0\fs18\b energetische Mehrkosten\cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\trowd\trgaph28\trleft0\cellx3969\cellx5840\cellx7711\cellx9639
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b investition\cell
\pard\plain\intbl\f0\fs18\b Bau\cell
\pard\plain\intbl\f0\fs18\b Anlagentechnik\cell
\row
\trowd\trgaph28\trleft0\cellx3969\cellx5840\cellx7711\cellx9639
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b [\'80]\cell
\pard\plain\intbl\f0\fs18\b [\'80]\cell
\pard\plain\intbl\f0\fs18\b [\'80]\cell
\row
\trowd\trgaph28\trleft0\cellx3969\cellx5840\cellx7711\cellx9639
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\pard\plain\f0\fs18\par
}
