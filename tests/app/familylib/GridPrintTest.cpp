#include "app/familylib/GridPrint.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

// The printed list is the grid as the user arranged it: hidden columns stay out, moved columns
// print where they are shown.
TEST(GridPrint, DocumentHoldsTheShownColumnsInTheirOrder) {
  QTableWidget grid(2, 3);
  grid.setHorizontalHeaderLabels({QStringLiteral("Bauteil"), QStringLiteral("intern"), QStringLiteral("U [W/(m²/K)]")});
  const char* cells[2][3] = {{"Außenwand", "x", "0,200"}, {"Dach", "y", "0,140"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) grid.setItem(r, c, new QTableWidgetItem(QString::fromUtf8(cells[r][c])));
  grid.setColumnHidden(1, true);
  grid.horizontalHeader()->moveSection(2, 0);

  const auto doc = GridPrintDocument(grid, QStringLiteral("Datenbank Bauteile"));
  EXPECT_EQ(doc->begin().text(), QStringLiteral("Datenbank Bauteile"));
  QTextTable* table = nullptr;
  for (QTextFrame* f : doc->rootFrame()->childFrames())
    if ((table = qobject_cast<QTextTable*>(f))) break;
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rows(), 3);
  ASSERT_EQ(table->columns(), 2);
  auto text = [&](int r, int c) {
    QTextCursor from = table->cellAt(r, c).firstCursorPosition();
    from.setPosition(table->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return from.selectedText();
  };
  EXPECT_EQ(text(0, 0), QString::fromUtf8("U [W/(m²/K)]"));
  EXPECT_EQ(text(0, 1), QStringLiteral("Bauteil"));
  EXPECT_EQ(text(1, 0), QStringLiteral("0,200"));
  EXPECT_EQ(text(2, 1), QStringLiteral("Dach"));
  EXPECT_FALSE(doc->toPlainText().contains(QLatin1Char('x')));
}
