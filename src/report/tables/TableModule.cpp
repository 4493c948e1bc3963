/*
 * Builds one table from its definition in a fixed grid: row 0 the title, rows 1 to 3 the headings,
 * row 4 the units, data from row 5 and, where asked for, a sum row at the end. All refusals come
 * before the first write, so a refused table leaves the output untouched. Labels and cell values
 * come from separate calls to the value source and are matched by position alone. Footnotes follow
 * below the table.
 */
#include "report/tables/TableModule.h"

#include <QRandomGenerator>

#include "report/tables/TableCells.h"
#include "report/writer/AusgabeWriter.h"
#include "shared/NumberFormat.h"

namespace {

QString Quoted(const QString& name) { return QStringLiteral("Tabelle \"") + name + QStringLiteral("\""); }

}  // namespace

bool WriteTableModule(TOutputMode mode, TAusgabeWriter& w, const TTableModuleContext& ctx, int varNr, int varNr2,
                      int tableIndex, const QString& tableName) {
  if (mode != outWP && mode != outOO && mode != outMS) return false;
  const bool office = mode != outWP;
  // A random part of 0 to 9999999 plus the index makes it unlikely that two tables in a document
  // get the same name.
  const int number = QRandomGenerator::global()->bounded(0, 10000000) + tableIndex + 1;
  auto warn = [&](const char* reason) {
    if (ctx.Message) ctx.Message(2, Quoted(tableName) + QString::fromUtf8(reason));
  };
  std::optional<TTableDefinition> found = ctx.FindDefinition ? ctx.FindDefinition(tableName) : std::nullopt;
  if (!found || !found->RowTypeSet) {
    warn(" wurde in der Datenbank nicht gefunden.");
    return false;
  }
  const TTableDefinition& d = *found;
  if (varNr == 0 && !d.SValid) {
    warn(" ist nur in den Varianten möglich.");
    return false;
  }
  if (varNr > 0 && !d.VValid) {
    warn(" ist nur in den Stammdaten möglich.");
    return false;
  }
  // The last used value column, not the number of used ones: with Column[2] and Column[4] set and
  // Column[3] at 0, c is 3 and the gap stays as an empty grid column.
  int c = 0;
  for (int k = 2; k <= 7; ++k)
    if (d.Column[k] > 0) c = k - 1;
  bool hasSum = false;
  for (int k = 2; k <= 7; ++k) hasSum = hasSum || d.Sum[k];
  QStringList labels;
  const int n = ctx.Values ? ctx.Values->GetTableRowInfo(d.RowType, varNr, varNr2, labels) : 0;
  if (n <= 0) {
    warn(" hat keinen Inhalt.");
    return false;
  }

  // The label column gets what the value columns leave of 17: widths of 3 and 2 leave it 12.
  QList<double> widths{17.0};
  for (int j = 1; j <= c; ++j) {
    widths[0] -= d.Width[j + 1];
    widths.append(d.Width[j + 1]);
  }
  // For 12 rows with a sum this gives 18, numbered 0 to 17, and the sum stands in row n + 5 = 17.
  const int rows = n + 5 + (hasSum ? 1 : 0);
  if (!office) {
    w.WriteSize = 9;
    w.WriteBold = false;
    w.TAddX();
  }
  const QString name = office ? QStringLiteral("TBL_%1").arg(number)
                              : QStringLiteral("TBL_") + tableName + QStringLiteral("_") + QString::number(number);
  w.CreateTable(name, c + 1, rows, widths, true);
  w.MergeRow(0);
  const auto& colors = w.Settings.TabColors;
  w.SetRowBackColor(0, colors[0]);
  for (int r = 1; r <= 4; ++r) w.SetRowBackColor(r, colors[4]);
  for (int r = 5; r < rows; ++r) w.SetRowBackColor(r, r % 2 == 1 ? colors[1] : colors[2]);

  // Texts in the cells stand as they are in rich text; the office back end writes them through
  // the markup writer.
  auto text = [&](const QString& s) {
    if (office) w.TAdd(s);
    else WriteLiteral(w, s);
  };
  w.MoveToCell(0, 0);
  w.SetCellAlignment(paralLeft);
  w.TFastAddF(11, afsBold, QStringLiteral("%s"), {d.Ueberschrift + QStringLiteral("\r")});
  if (!d.Ueberschrift2.isEmpty()) w.TFastAddF(11, 0, QStringLiteral("%s"), {d.Ueberschrift2 + QStringLiteral("\r")});

  const TParAlign labelAlign = CellAlignment(d.Ori[1]);
  for (int i = 0; i < n; ++i) {
    w.MoveToCell(0, i + 5);
    w.SetCellAlignment(labelAlign);
    text(labels.value(i));
  }
  if (hasSum) {
    w.MoveToCell(0, n + 5);
    w.SetCellAlignment(labelAlign);
    text(QStringLiteral("Summe"));
  }

  for (int j = 1; j <= c; ++j) {
    const int k = j + 1;
    const int code = d.Column[k];
    // Such a column keeps its width and background but gets no text.
    if (code == kBlankTableColumn || !ctx.Entries || !ctx.Entries->contains(code)) continue;
    const TTableValueEntry& e = (*ctx.Entries)[code];
    const TParAlign align = CellAlignment(d.Ori[k]);
    // Besides the row of the last heading, this records that the writer still stands behind its
    // text; a move between the two loops would put the footnote marks elsewhere.
    int lastHead = 0;
    for (int h = 1; h <= 3; ++h) {
      const QString head = e.Head[h].trimmed();
      if (head.isEmpty()) continue;
      w.MoveToCell(j, h);
      w.SetCellAlignment(align);
      text(head);
      lastHead = h;
    }
    // Footnote marks stand behind the last heading written (in the first heading cell when the
    // column has none).
    for (int f = 1; f <= 3; ++f) {
      if (d.Footer[f].trimmed().isEmpty() || !d.FootMark[f][k]) continue;
      if (lastHead == 0) {
        w.MoveToCell(j, 1);
        w.SetCellAlignment(align);
        lastHead = 1;
      }
      w.TFastAddF(8, afsSuper, QStringLiteral(" %d)"), {f});
    }
    const QString unit = e.Einheit.trimmed();
    if (!unit.isEmpty()) {
      w.MoveToCell(j, 4);
      w.SetCellAlignment(align);
      text(QStringLiteral("[") + unit + QStringLiteral("]"));
      w.TAddX();
    }
    QVariantList values;
    // The source fills the list only as far as it is long, so it needs its n entries beforehand.
    for (int i = 0; i < n; ++i) values.append(QVariant());
    if (ctx.Values) ctx.Values->GetTableCellValue(d.RowType, code, varNr, varNr2, values);
    // A precision of 2 gives "%.2n".
    const QString format = QStringLiteral("%.") + QString::number(e.Precision) + QStringLiteral("n");
    double sum = 0;
    for (int i = 0; i < n; ++i) {
      const QVariant v = values.value(i);
      w.MoveToCell(j, i + 5);
      w.SetCellAlignment(align);
      if (IsFloatValue(v)) {
        const QString s = Format(format, {v.toDouble()});
        if (office) w.TAddF(format, {v.toDouble()});
        else WriteLiteral(w, s);
        // Only floating-point values are added up; integers and texts are shown but do not enter
        // the sum.
        sum += v.toDouble();
      } else if (IsOrdinalValue(v)) {
        text(QString::number(v.toLongLong()));
      } else if (IsTextValue(v)) {
        text(v.toString());
      }
    }
    if (d.Sum[k]) {
      w.MoveToCell(j, n + 5);
      w.SetCellAlignment(align);
      if (office) w.TAddF(format, {sum});
      else WriteLiteral(w, Format(format, {sum}));
    }
  }

  w.SetTableRowTopLine(5, true);
  // The last data row: 12 rows end in row 16.
  w.SetTableRowBottomLine(n + 4, true);
  if (hasSum) w.SetTableRowTopLine(n + 5, true);

  if (office) {
    w.GotoTableEnd(true);
  } else {
    w.GotoTableEnd(false);
    w.WriteSize = 7;
    w.TAddX();
  }
  for (int f = 1; f <= 3; ++f) {
    const QString footer = d.Footer[f].trimmed();
    if (footer.isEmpty()) continue;
    w.TFastAddF(7, 0, QStringLiteral("%s"), {QString::number(f) + QStringLiteral(") ") + footer});
    if (f <= 2) {
      w.WriteSize = 7;
      w.TAddX();
    }
  }
  w.WriteSize = 9;
  // In outWP a table that was written returns false as well, so there the result does not tell
  // success from refusal.
  return office;
}
