{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\trowd\trgaph28\trleft0{\*\ktblname FB1vx}\cellx2552\cellx4820\cellx7372\cellx9640
\pard\plain\intbl\f0\fs18\b0 Ug (Verglasung)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \u936?g (Glasrand)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2552\cellx4820\cellx7372\cellx9640
\pard\plain\intbl\f0\fs18\b0 Up (Paneel)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \u936?p (Paneelrand)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2552\cellx4820\cellx7372\cellx9640
\pard\plain\intbl\f0\fs18\b0 Uf (Rahmen)\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2552\cellx4820\cellx7372\cellx9640
\pard\plain\intbl\f0\fs18\b0 Rahmenanteil\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 Paneelanteil\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2552\cellx4820\cellx7372\cellx9640
\pard\plain\intbl\f0\fs18\b0 L\'e4nge Glasrand lg\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 L\'e4nge Paneelrand lp\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2552\cellx4820\cellx7372\cellx9640
\pard\plain\intbl\f0\fs18\b0 Fensterfl\'e4che Aw\cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\pard\plain\intbl\f0\fs18\b0 \cell
\row
\trowd\trgaph28\trleft0\cellx2552\cellx4820\cellx7372\cellx9640
\pard\plain\intbl\f0\fs18\b W\'e4rmedurchgangskoeffizient Uw\cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\pard\plain\intbl\f0\fs18\b \cell
\row
\pard\plain\f0\fs18\par
}
