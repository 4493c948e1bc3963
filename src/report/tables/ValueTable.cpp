/*
 * Builds a report table of figures cell by cell through the writer. WriteValueTable sizes and
 * creates the grid, fills the title and label column, then works through the value columns, adding
 * up each total as it goes. WriteMonthlyTable only reshapes monthly series into columns and hands
 * them on. Colours and rules are set by row number, in WriteValueTable itself for office output
 * and by ColorWPTable for rich text. The helpers act on the writer's current table, so they must
 * run before the position moves behind it.
 */
#include "report/tables/ValueTable.h"

#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextTable>

#include "report/tables/TableCells.h"
#include "report/writer/AusgabeWriter.h"
#include "shared/NumberFormat.h"

namespace {

// A twip is 1/1440 inch, so one centimetre is 1440 / 2.54 = 566.929 twips; a content width of 9071
// twips gives about 16 cm.
constexpr double kTwipsPerCm = 566.929;

// Reads a list entry, or the fallback when the index lies outside the list, so a short list yields
// a default instead of an invalid access.
template <typename T>
T At(const QList<T>& list, int i, T fallback = T()) {
  return i >= 0 && i < list.size() ? list[i] : fallback;
}

}  // namespace

const QStringList& MonthNames() {
  static const QStringList names = {
      QStringLiteral("Januar"), QStringLiteral("Februar"), QStringLiteral("März"),     QStringLiteral("April"),
      QStringLiteral("Mai"),    QStringLiteral("Juni"),    QStringLiteral("Juli"),     QStringLiteral("August"),
      QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
  return names;
}

// Recolours what the cell already holds, so call it after the text is written. The arguments are
// column then row, whereas cellAt takes row then column.
void GreyCellText(TAusgabeWriter& w, int col, int row) {
  QTextTable* t = w.CurrentTable();
  if (!t || row < 0 || row >= t->rows() || col < 0 || col >= t->columns()) return;
  const QTextTableCell cell = t->cellAt(row, col);
  QTextCursor c = cell.firstCursorPosition();
  c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setForeground(QColor(0x6D, 0x6D, 0x6D));  // the system colour of grey text
  // Merging changes only the foreground and keeps bold and size as written.
  c.mergeCharFormat(f);
}

// Rows are counted from the top: with a title, 2 header rows, 3 data rows and a sum, the title is
// row 0, the headers 1 and 2, the body 3 to 6.
void ColorWPTable(TOutputMode mode, TAusgabeWriter& w, int headerRows, int dataRows, bool titleRow, bool sumRow,
                  bool lines) {
  if (mode != outWP || w.OutputMode != outWP) return;
  QTextTable* t = w.CurrentTable();
  if (!t) return;
  const auto& colors = w.Settings.TabColors;
  const int first = titleRow ? 1 : 0;
  if (titleRow) w.SetRowBackColor(0, colors[0]);
  for (int r = first; r < first + headerRows; ++r) w.SetRowBackColor(r, colors[4]);
  // The sum row counts as body, so it continues the alternating colours.
  const int body = dataRows + (sumRow ? 1 : 0);
  for (int k = 0; k < body; ++k) w.SetRowBackColor(first + headerRows + k, k % 2 == 0 ? colors[2] : colors[1]);
  if (!lines) return;
  const int last = first + headerRows + body - 1;
  w.SetTableRowTopLine(first + headerRows, true);
  w.SetTableRowBottomLine(last, true);
  if (sumRow) w.SetTableRowTopLine(last, true);
}

void WriteValueTable(TOutputMode mode, TAusgabeWriter& w, const QString& tableName, const QString& title,
                     const QString& subTitle, const QString& firstColHeader, const QString& firstColUnit,
                     const QStringList& headers, const QStringList& units, const QList<double>& widths,
                     const QList<int>& alignments, const QStringList& rowLabels, const QList<VArray>& columns,
                     const QList<int>& decimals, const QList<bool>& sumFlags, const QList<bool>& grayFlags,
                     bool unique) {
  if (mode != outWP && mode != outOO && mode != outMS) return;
  const bool office = mode != outWP;
  const int m = static_cast<int>(headers.size());
  const int n = static_cast<int>(rowLabels.size());
  bool hasSum = false;
  // One flagged column is enough to reserve the sum row for the whole table.
  for (int j = 0; j < m; ++j) hasSum = hasSum || At(sumFlags, j, false);
  QString name = tableName;
  // The upper bound is exclusive. A random suffix makes equal names unlikely, not impossible.
  if (unique) name += QStringLiteral("_") + QString::number(QRandomGenerator::global()->bounded(1, 100001));
  name = QStringLiteral("TBL_") + name;
  const int rows = n + 3 + (hasSum ? 1 : 0);

  double valueWidth = 0;
  for (int j = 0; j < m; ++j) valueWidth += At(widths, j, 0.0);
  const double available = office ? 17.0 : w.TextMemo().Page.ContentWidthTw() / kTwipsPerCm;
  // The label column takes what the value columns leave: in office output, three columns of 3 cm
  // leave 17 - 9 = 8 cm. The widths must therefore add up to less than the available width.
  QList<double> cm{available - valueWidth};
  for (int j = 0; j < m; ++j) cm.append(At(widths, j, 0.0));

  if (!office) {
    w.WriteSize = 9;
    w.WriteBold = false;
    w.TAddX();
  }
  w.CreateTable(name, m + 1, rows, cm, true);
  w.MergeRow(0);
  const auto& colors = w.Settings.TabColors;
  if (office) {
    w.SetRowBackColor(0, colors[0]);
    w.SetRowBackColor(1, colors[4]);
    w.SetRowBackColor(2, colors[4]);
    // Data starts at row 3, so the first data row gets colors[1]; ColorWPTable starts its body
    // with colors[2].
    for (int r = 3; r < rows; ++r) w.SetRowBackColor(r, r % 2 == 1 ? colors[1] : colors[2]);
  }

  // Title row.
  w.MoveToCell(0, 0);
  w.SetCellAlignment(paralLeft);
  w.WriteSize = 11;
  w.TAddB(title + QStringLiteral("\r"));
  if (!subTitle.isEmpty()) {
    w.WriteSize = 11;
    w.TAdd(subTitle + QStringLiteral("\r"));
  }
  w.WriteSize = 9;

  // The label column.
  w.MoveToCell(0, 1);
  w.SetCellAlignment(paralLeft);
  w.TAddB(firstColHeader);
  w.MoveToCell(0, 2);
  w.SetCellAlignment(paralLeft);
  if (office) w.TAdd(firstColUnit);
  else WriteLiteral(w, firstColUnit);
  for (int i = 0; i < n; ++i) {
    w.MoveToCell(0, i + 3);
    w.SetCellAlignment(paralLeft);
    WriteLiteral(w, rowLabels[i]);
  }
  if (hasSum) {
    w.MoveToCell(0, n + 3);
    w.SetCellAlignment(paralLeft);
    w.TAddB(QStringLiteral("Summe"));
  }

  // Column 0 holds the labels, so table column j reads entry j - 1 of the per-column lists.
  for (int j = 1; j <= m; ++j) {
    const TParAlign align = CellAlignment(At(alignments, j - 1, 0));
    const bool grey = !office && At(grayFlags, j - 1, false);
    const QString heading = headers[j - 1].trimmed();
    if (!heading.isEmpty()) {
      w.MoveToCell(j, 1);
      w.SetCellAlignment(align);
      w.TAddB(heading);
      if (grey) GreyCellText(w, j, 1);
    }
    QString unit = At(units, j - 1);
    if (!unit.trimmed().isEmpty()) {
      while (unit.startsWith(QLatin1Char(' '))) unit.remove(0, 1);
      w.MoveToCell(j, 2);
      w.SetCellAlignment(align);
      w.TAdd(QStringLiteral("[") + unit + QStringLiteral("]"));
      if (grey) GreyCellText(w, j, 2);
    }
    const VArray column = At(columns, j - 1);
    const QString format = QStringLiteral("%.") + QString::number(At(decimals, j - 1, 0)) + QStringLiteral("n");
    double sum = 0;
    for (int i = 0; i < n; ++i) {
      const QVariant v = At(column, i);
      w.MoveToCell(j, i + 3);
      w.SetCellAlignment(align);
      if (IsNumberValue(v)) {
        WriteLiteral(w, Format(format, {v.toDouble()}));
        // The unrounded values are added, so with 0 decimals two rows of 0.4 print as 0 each but
        // total 0.8, printed as 1.
        sum += v.toDouble();
      } else if (IsTextValue(v)) {
        WriteLiteral(w, v.toString());
      }
      if (grey) GreyCellText(w, j, i + 3);
    }
    // The first value decides whether a flagged column gets a total; if it is not a floating-point
    // number, the sum cell stays empty.
    if (n > 0 && IsFloatValue(At(column, 0)) && At(sumFlags, j - 1, false)) {
      w.MoveToCell(j, n + 3);
      w.SetCellAlignment(align);
      w.TAddB(Format(format, {sum}));
      if (grey) GreyCellText(w, j, n + 3);
    }
  }

  if (office) {
    w.SetTableRowTopLine(3, true);
    // Row n + 2 is the last data row: 12 labels fill rows 3 to 14 and the sum stands in row 15.
    w.SetTableRowBottomLine(n + 2, true);
    if (hasSum) w.SetTableRowBottomLine(n + 3, true);
  } else {
    ColorWPTable(mode, w, 2, n, true, hasSum, true);
  }
  // Removed only now, because every row number used above counts the title row.
  if (title.isEmpty() && subTitle.isEmpty()) w.DeleteRow(0);
  if (office) {
    w.GotoTableEnd(true);
  } else {
    w.GotoTableEnd(false);
    w.WriteSize = 9;
    w.TAddX();
  }
}

void WriteMonthlyTable(TOutputMode mode, TAusgabeWriter& w, const QString& tableName, const QString& title,
                       const QString& subTitle, const QStringList& headers, const QStringList& units,
                       const QList<double>& widths, const QList<int>& alignments, const QList<TfMonthlyValues>& values,
                       const QList<int>& decimals, const QList<bool>& sumFlags, const QList<bool>& grayFlags,
                       bool unique) {
  QList<VArray> columns;
  for (const TfMonthlyValues& series : values) {
    VArray column;
    for (float v : series) column.append(QVariant(static_cast<double>(v)));
    columns.append(column);
  }
  WriteValueTable(mode, w, tableName, title, subTitle, QStringLiteral("Monat"), QString(), headers, units, widths,
                  alignments, MonthNames(), columns, decimals, sumFlags, grayFlags, unique);
}
