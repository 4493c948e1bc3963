/*
 * Draws a sample of a table from its definition and the catalogue alone, without any project data.
 * The grid is fixed: title, three heading rows and a unit row, six sample rows (5 to 10) and an
 * optional sum in row 11. One list indexed by row type supplies the heading, the labels and the
 * catalogue filter, while the numbers are constants formatted with each column's own precision.
 */
#include "report/tables/TablePreview.h"

#include "report/tables/TableCells.h"
#include "report/tables/ValueTable.h"
#include "report/writer/AusgabeWriter.h"
#include "shared/NumberFormat.h"

namespace {

struct TSample {
  const char* heading;
  const char* filter;
  const char* label;  // "%1" the running number; null: the months
};
// Indexed by row type, so the order must follow TTableRowType. The null labels of types 0 and 3
// are never read, because TablePreviewLabels handles both types by themselves.
const TSample kSamples[10] = {
    {"Maßnahme", "Vari = 1", nullptr},           {"Maßnahme", "Vari = 1", "Variante %1"},
    {"Energieträger", "ETR = 1", "Energieträger %1"}, {"Monat", "Monate = 1", nullptr},
    {"Energieträger", "Verbrauch = 1", "Energieträger %1"}, {"Bauteil", "AlleBT = 1", "Bauteil %1"},
    {"Fenster", "AlleF = 1", "Fenster %1"},        {"Bauteil", "ChangeBT = 1", "Bauteil %1"},
    {"Fenster", "ChangeF = 1", "Fenster %1"},      {"Zone", "Zonen = 1", "Zone %1"},
};

}  // namespace

// The headings hold umlauts and need UTF-8; the filters are plain ASCII.
QString TablePreviewHeading(int rowType) {
  return rowType >= 0 && rowType <= 9 ? QString::fromUtf8(kSamples[rowType].heading) : QString();
}

QString TableValueFilter(int rowType) {
  return rowType >= 0 && rowType <= 9 ? QString::fromLatin1(kSamples[rowType].filter) : QString();
}

QStringList TablePreviewLabels(int rowType) {
  QStringList labels;
  // This branch and the one for months must come before the general one, which would build its
  // labels from a null pointer. One master entry and five variants make up the six rows of the
  // grid.
  if (rowType == trtVarianten) {
    labels << QStringLiteral("Stammdaten");
    for (int i = 1; i <= 5; ++i) labels << QStringLiteral("Variante %1").arg(i);
  } else if (rowType == trtMonate) {
    labels = MonthNames().mid(0, 6);
  } else if (rowType >= 0 && rowType <= 9) {
    for (int i = 1; i <= 6; ++i) labels << QString::fromUtf8(kSamples[rowType].label).arg(i);
  }
  return labels;
}

void WriteTablePreview(TAusgabeWriter& w, const TTableDefinition& d, const TTableValueEntries& entries) {
  if (!d.RowTypeSet) return;
  // Counts the label column too: with Column[4] as the last one used, q is 4, the grid has columns
  // 0 to 3 and value column k stands in grid column k - 1.
  int q = 1;
  for (int k = 2; k <= 7; ++k)
    if (d.Column[k] > 0) q = k;
  bool hasSum = false;
  for (int k = 2; k <= 7; ++k) hasSum = hasSum || d.Sum[k];
  // Five head rows and six samples, plus one for the sum.
  const int rows = hasSum ? 12 : 11;
  QList<double> widths{17.0};
  for (int k = 2; k <= q; ++k) {
    widths[0] -= d.Width[k];
    widths.append(d.Width[k]);
  }
  w.WriteSize = 9;
  w.WriteBold = false;
  w.TAddX();
  w.CreateTable(QStringLiteral("Test"), q, rows, widths, true);
  const auto& colors = w.Settings.TabColors;
  w.SetRowBackColor(0, colors[0]);
  for (int r = 1; r <= 4; ++r) w.SetRowBackColor(r, colors[4]);
  for (int r = 5; r < rows; ++r) w.SetRowBackColor(r, r % 2 == 1 ? colors[1] : colors[2]);
  w.MergeRow(0);
  w.MoveToCell(0, 0);
  w.TFastAddF(11, afsBold, QStringLiteral("%s"), {d.Ueberschrift + QStringLiteral("\r")});
  if (!d.Ueberschrift2.isEmpty()) w.TFastAddF(9, 0, QStringLiteral("%s"), {d.Ueberschrift2 + QStringLiteral("\r")});

  const TParAlign labelAlign = CellAlignment(d.Ori[1]);
  const QStringList labels = TablePreviewLabels(d.RowType);
  // The heading and three empty texts fill rows 1 to 4, so that the first label, at index 4, lands
  // in row 5 beside the first sample number.
  QStringList column0{TablePreviewHeading(d.RowType), QString(), QString(), QString()};
  column0 += labels;
  // An unknown row type has no labels; the size test then ends the loop after row 4.
  for (int r = 1; r <= 10 && r - 1 < column0.size(); ++r) {
    w.MoveToCell(0, r);
    w.SetCellAlignment(labelAlign);
    WriteLiteral(w, column0[r - 1]);
  }
  if (hasSum) {
    w.MoveToCell(0, 11);
    w.SetCellAlignment(labelAlign);
    WriteLiteral(w, QStringLiteral("Summe"));
  }
  for (int k = 2; k <= q; ++k) {
    const int col = k - 1;
    // A gap or a code missing from the catalogue leaves the column empty but keeps its width.
    if (!entries.contains(d.Column[k])) continue;
    const TTableValueEntry& e = entries[d.Column[k]];
    const TParAlign align = CellAlignment(d.Ori[k]);
    int lastHead = 0;
    for (int h = 1; h <= 3; ++h) {
      const QString head = e.Head[h].trimmed();
      if (head.isEmpty()) continue;
      w.MoveToCell(col, h);
      w.SetCellAlignment(align);
      WriteLiteral(w, head);
      lastHead = h;
    }
    for (int f = 1; f <= 3; ++f) {
      if (d.Footer[f].trimmed().isEmpty() || !d.FootMark[f][k]) continue;
      // Without a heading the writer still stands in another cell, so it has to move before the
      // first mark; the following marks then continue behind it.
      if (lastHead == 0) {
        w.MoveToCell(col, 1);
        lastHead = 1;
      }
      w.TFastAddF(8, afsSuper, QStringLiteral(" %d)"), {f});
    }
    if (!e.Einheit.trimmed().isEmpty()) {
      w.MoveToCell(col, 4);
      w.SetCellAlignment(align);
      WriteLiteral(w, QStringLiteral("[") + e.Einheit.trimmed() + QStringLiteral("]"));
      w.TAddX();
    }
    // Tested only here, so a blank column still shows a heading and unit if the catalogue has an
    // entry for its code.
    if (d.Column[k] == kBlankTableColumn) continue;
    const QString format = QStringLiteral("%.") + QString::number(e.Precision) + QStringLiteral("n");
    for (int r = 5; r <= 10; ++r) {
      w.MoveToCell(col, r);
      w.SetCellAlignment(align);
      // Three decimals let the effect of the precision be seen: at 1 the value is rounded to
      // 123.5, at 0 to 123.
      WriteLiteral(w, Format(format, {123.456}));
    }
    if (d.Sum[k]) {
      w.MoveToCell(col, 11);
      w.SetCellAlignment(align);
      // A constant like the samples, not added up from the rows above.
      WriteLiteral(w, Format(format, {1111.104}));
    }
  }
  w.SetTableRowTopLine(5, true);
  w.SetTableRowBottomLine(10, true);
  if (hasSum) w.SetTableRowTopLine(11, true);
  w.GotoTableEnd(false);
  w.WriteSize = 8;
  w.TAddX();
  w.TAddX();
  for (int f = 1; f <= 3; ++f) {
    const QString footer = d.Footer[f].trimmed();
    if (footer.isEmpty()) continue;
    w.TFastAddF(8, 0, QStringLiteral("%s"), {QString::number(f) + QStringLiteral(") ") + footer});
    if (f <= 2) {
      w.WriteSize = 8;
      w.TAddX();
    }
  }
  w.WriteSize = 9;
}
