#include "app/familylib/GridPrint.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QPrinter>
#include <QScreen>
#include <QAbstractTextDocumentLayout>
#include <QTextLayout>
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

// A wide list as the material library shows it (a wide name column, twenty narrow number
// columns), laid out on the page it prints to: no number and no name part is split over two
// lines, and the name column keeps more room than a number column.
TEST(GridPrint, WideListPrintsEveryNumberOnOneLine) {
  const int columns = 21;
  QTableWidget grid(3, columns);
  const char* names[3] = {"Aerogel-Dämmmatte, WLS 015", "Aluminiumlegierung", "Beton mittlerer Rohdichte 1800"};
  const char* numbers[] = {"150", "0,88", "0,015", "100000", "1000,5", "2700", "1,15"};
  for (int r = 0; r < 3; ++r) {
    grid.setItem(r, 0, new QTableWidgetItem(QString::fromUtf8(names[r])));
    for (int c = 1; c < columns; ++c) grid.setItem(r, c, new QTableWidgetItem(QString::fromUtf8(numbers[(r + c) % 7])));
  }
  grid.horizontalHeader()->resizeSection(0, 230);
  for (int c = 1; c < columns; ++c) grid.horizontalHeader()->resizeSection(c, 85);

  const auto doc = GridPrintDocument(grid, QStringLiteral("Baustoffe"));
  QPrinter printer;
  printer.setPageOrientation(GridPrintLandscape(grid) ? QPageLayout::Landscape : QPageLayout::Portrait);
  const QRectF page = printer.pageLayout().paintRect(QPageLayout::Point);
  const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  doc->setPageSize(QSizeF(page.width() * dpi / 72, page.height() * dpi / 72));
  ASSERT_GE(doc->pageCount(), 1);  // lays the document out
  QTextTable* table = nullptr;
  for (QTextFrame* f : doc->rootFrame()->childFrames())
    if ((table = qobject_cast<QTextTable*>(f))) break;
  ASSERT_NE(table, nullptr);
  auto lines = [&](const QString& word, int r, int c) {
    // the lines of the cell's text, up to the end of the given word
    const QTextBlock b = table->cellAt(r, c).firstCursorPosition().block();
    const QTextLayout* l = b.layout();
    const int end = int(b.text().indexOf(word)) + int(word.size()) - 1;
    return l->lineForTextPosition(end).lineNumber() - l->lineForTextPosition(int(b.text().indexOf(word))).lineNumber() + 1;
  };
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c < columns; ++c) EXPECT_EQ(lines(QString::fromUtf8(numbers[(r - 1 + c) % 7]), r, c), 1) << r << "," << c;
    for (const QString& word : QString::fromUtf8(names[r - 1]).split(QLatin1Char(' ')))
      EXPECT_EQ(lines(word, r, 0), 1) << word.toStdString();
  }
  const QTextBlock name = table->cellAt(1, 0).firstCursorPosition().block(), number = table->cellAt(1, 1).firstCursorPosition().block();
  EXPECT_GT(doc->documentLayout()->blockBoundingRect(name).width(), 1.5 * doc->documentLayout()->blockBoundingRect(number).width());
}
