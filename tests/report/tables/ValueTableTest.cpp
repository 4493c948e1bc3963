#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextTable>

#include "report/tables/ValueTable.h"
#include "report/writer/AusgabeWriter.h"
#include "richtext/RichDocument.h"
#include "shared/NumberFormat.h"

namespace {

QString CellText(QTextTable* t, int col, int row) {
  const QTextTableCell cell = t->cellAt(row, col);
  QTextCursor c = cell.firstCursorPosition();
  c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return c.selectedText().replace(QChar(0x2029), QLatin1Char('/'));
}

QColor Back(QTextTable* t, int col, int row) { return t->cellAt(row, col).format().background().color(); }

QTextTable* OnlyTable(TAusgabeWriter& w) {
  const QList<QTextTable*> all = richtext::AllTables(w.TextMemo().Body());
  return all.size() == 1 ? all[0] : nullptr;
}

// Distinct table colours so that each row's colour tells which setting it took.
void Colours(TAusgabeWriter& w) { w.Settings.TabColors = {0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0x00FFFF}; }

struct ThousandsDot {
  QChar before = numfmt::ThousandSeparator();
  ThousandsDot() { numfmt::SetThousandSeparator(QLatin1Char('.')); }
  ~ThousandsDot() { numfmt::SetThousandSeparator(before); }
};

}  // namespace

TEST(ValueTable, RichTextShapeNumbersSumsColoursAndLines) {
  ThousandsDot dot;
  TAusgabeWriter w(outWP);
  Colours(w);
  // Column 1: floats with a sum; column 2: mixed numbers and texts, summed; column 3: integers
  // with the sum flag (no sum: the first value is not floating point); column 4 grey.
  WriteValueTable(outWP, w, QStringLiteral("werte"), QStringLiteral("Titel"), QStringLiteral("Untertitel"),
                  QStringLiteral("Bauteil"), QStringLiteral("-"), {QStringLiteral("Q|Dh"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral(" D ")},
                  {QStringLiteral("  kWh"), QString(), QStringLiteral("St."), QStringLiteral("m")}, {2, 2, 2, 2},
                  {1, 2, 0, 1}, {QStringLiteral("Wand|A"), QStringLiteral("Dach")},
                  {{1234.56, 10.0}, {2.5, QStringLiteral("k.A.")}, {3, 4}, {QVariant(), 1.0}}, {1, 2, 0, 1},
                  {true, true, true, false}, {false, false, false, true}, false);
  QTextTable* t = OnlyTable(w);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(richtext::TableName(t), QStringLiteral("TBL_werte"));
  EXPECT_EQ(t->columns(), 5);
  EXPECT_EQ(t->rows(), 2 + 4);
  EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 5);
  EXPECT_EQ(CellText(t, 0, 0), QStringLiteral("Titel/Untertitel/"));
  EXPECT_EQ(CellText(t, 0, 1), QStringLiteral("Bauteil"));
  EXPECT_EQ(CellText(t, 1, 1), QStringLiteral("Qh"));  // markup: subscript h
  EXPECT_EQ(CellText(t, 4, 1), QStringLiteral("D"));
  EXPECT_EQ(CellText(t, 1, 2), QStringLiteral("[kWh]"));
  EXPECT_EQ(CellText(t, 2, 2), QString());
  EXPECT_EQ(CellText(t, 0, 3), QStringLiteral("Wand|A"));  // labels literally
  EXPECT_EQ(CellText(t, 1, 3), QStringLiteral("1.234,6"));
  EXPECT_EQ(CellText(t, 2, 4), QStringLiteral("k.A."));
  EXPECT_EQ(CellText(t, 3, 3), QStringLiteral("3"));
  EXPECT_EQ(CellText(t, 4, 3), QString());
  EXPECT_EQ(CellText(t, 0, 5), QStringLiteral("Summe"));
  EXPECT_EQ(CellText(t, 1, 5), QStringLiteral("1.244,6"));
  EXPECT_EQ(CellText(t, 2, 5), QStringLiteral("2,50"));
  EXPECT_EQ(CellText(t, 3, 5), QString());
  EXPECT_EQ(CellText(t, 4, 5), QString());  // no sum flag
  EXPECT_EQ(t->cellAt(3, 2).firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  QTextCursor greyText = t->cellAt(4, 4).firstCursorPosition();
  greyText.movePosition(QTextCursor::NextCharacter);
  EXPECT_EQ(greyText.charFormat().foreground().color(), QColor(0x6D, 0x6D, 0x6D));
  // Colours: head, heading rows, then the data rows from the colour of even rows on.
  EXPECT_EQ(Back(t, 0, 0), WinColor(0x0000FF));
  EXPECT_EQ(Back(t, 2, 1), WinColor(0x00FFFF));
  EXPECT_EQ(Back(t, 2, 2), WinColor(0x00FFFF));
  EXPECT_EQ(Back(t, 2, 3), WinColor(0xFF0000));
  EXPECT_EQ(Back(t, 2, 4), WinColor(0x00FF00));
  EXPECT_EQ(Back(t, 2, 5), WinColor(0xFF0000));
  // Lines above the first data row, above the sum row and under the table.
  auto top = [&](int row) { return t->cellAt(row, 1).format().toTableCellFormat().topBorder(); };
  auto bottom = [&](int row) { return t->cellAt(row, 1).format().toTableCellFormat().bottomBorder(); };
  EXPECT_GT(top(3), 0);
  EXPECT_EQ(top(4), 0);
  EXPECT_GT(top(5), 0);
  EXPECT_GT(bottom(5), 0);
  EXPECT_EQ(bottom(4), 0);
  EXPECT_EQ(t->cellAt(3, 1).format().toTableCellFormat().topBorderBrush().color(), WinColor(0x123456));
  // The caret stands behind the table.
  EXPECT_EQ(w.Caret().currentTable(), nullptr);
}

TEST(ValueTable, WithoutTitleTheHeadingRowComesFirstAndWithoutSumFlagsNoSumRow) {
  for (TOutputMode mode : {outWP, outOO}) {
    TAusgabeWriter w(mode);
    Colours(w);
    WriteValueTable(mode, w, QStringLiteral("x"), QString(), QString(), QStringLiteral("Nutzung"), QString(),
                    {QStringLiteral("GWP")}, {QStringLiteral("kg")}, {3}, {1}, {QStringLiteral("a"), QStringLiteral("b")},
                    {{1.0, 2.0}}, {0}, {false}, {false}, true);
    QTextTable* t = OnlyTable(w);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(richtext::TableName(t).startsWith(QStringLiteral("TBL_x_")));
    EXPECT_EQ(t->rows(), 4) << mode;
    EXPECT_EQ(CellText(t, 0, 0), QStringLiteral("Nutzung"));
    EXPECT_EQ(Back(t, 1, 0), WinColor(0x00FFFF)) << mode;
    // The first data row: the colour of even rows in rich text, of odd rows in the office back end.
    EXPECT_EQ(Back(t, 1, 2), WinColor(mode == outWP ? 0xFF0000 : 0x00FF00)) << mode;
    EXPECT_GT(t->cellAt(3, 1).format().toTableCellFormat().bottomBorder(), 0) << mode;
  }
}

TEST(ValueTable, MonthlyTableAndZeroRows) {
  ThousandsDot dot;
  TAusgabeWriter w(outOO);
  TfMonthlyValues a{}, b{};
  for (int i = 0; i < 12; ++i) a[i] = 100.0f * (i + 1), b[i] = 0.5f;
  WriteMonthlyTable(outOO, w, QStringLiteral("monate"), QStringLiteral("Monatswerte"), QString(),
                    {QStringLiteral("Q|Dw|D,|Db"), QStringLiteral("t")}, {QStringLiteral("kWh"), QStringLiteral("h")},
                    {1.75, 1.75}, {1, 1}, {a, b}, {1, 2}, {true, true}, {true, false}, false);
  QTextTable* t = OnlyTable(w);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->rows(), 3 + 12 + 1);
  EXPECT_EQ(CellText(t, 0, 1), QStringLiteral("Monat"));
  EXPECT_EQ(CellText(t, 0, 5), QStringLiteral("März"));
  EXPECT_EQ(CellText(t, 0, 14), QStringLiteral("Dezember"));
  EXPECT_EQ(CellText(t, 1, 15), QStringLiteral("7.800,0"));
  EXPECT_EQ(CellText(t, 2, 15), QStringLiteral("6,00"));
  EXPECT_EQ(CellText(t, 1, 1), QStringLiteral("Qw,b"));

  // No rows: the three head rows and the sum row, without sums.
  TAusgabeWriter e(outWP);
  WriteValueTable(outWP, e, QStringLiteral("leer"), QStringLiteral("T"), QString(), QStringLiteral("L"), QString(),
                  {QStringLiteral("A")}, {QString()}, {2}, {1}, {}, {{}}, {1}, {true}, {false}, false);
  QTextTable* z = OnlyTable(e);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->rows(), 4);
  EXPECT_EQ(CellText(z, 0, 3), QStringLiteral("Summe"));
  EXPECT_EQ(CellText(z, 1, 3), QString());
}
