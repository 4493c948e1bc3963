// The free-space measurement while a document is written: the kept, incrementally laid-out page
// text must give the very position a fresh layout of the text since the last page break gives,
// however the document changes between two measurements.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextTable>
#include <functional>

#include "richtext/PageLayout.h"

using namespace richtext;

namespace {

void Paragraphs(QTextCursor& c, int n, int words) {
  for (int p = 0; p < n; ++p) {
    for (int w = 0; w < words; ++w) c.insertText(QString::fromUtf8("Wärmedurchgang "));
    c.insertBlock();
  }
}

void Table(QTextCursor& c, int rows, int cols) {
  QTextTable* t = c.insertTable(rows, cols);
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < cols; ++k) t->cellAt(r, k).firstCursorPosition().insertText(QStringLiteral("Zelle %1 %2").arg(r).arg(k));
  c = t->lastCursorPosition();
  c.movePosition(QTextCursor::NextBlock);
}

}  // namespace

TEST(PageTail, KeptLayoutMeasuresAsAFreshOne) {
  TRichDocument doc;
  QTextCursor c(doc.Body());
  TPageTail tail(doc);
  // Each step changes the document, then the write position is measured both ways.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"first words", [&] { c.insertText(QStringLiteral("Anfang")); }},
      {"paragraphs", [&] { Paragraphs(c, 12, 30); }},
      {"half a line", [&] { c.insertText(QStringLiteral("Der Wärmedurchgangskoeffizient beträgt")); }},
      {"a table", [&] { c.insertBlock(); Table(c, 20, 4); }},
      {"a page's worth", [&] { Paragraphs(c, 40, 25); }},
      {"heading format at the caret", [&] {
         QTextBlockFormat bf;
         bf.setTopMargin(40);
         c.setBlockFormat(bf);
         QTextCharFormat cf;
         cf.setFontPointSize(20);
         c.setBlockCharFormat(cf);
       }},
      {"text in the heading", [&] { c.insertText(QStringLiteral("Kapitel 2")); c.insertBlock(QTextBlockFormat()); }},
      {"an edit far above", [&] {
         QTextCursor above(doc.Body());
         above.setPosition(30);
         for (int i = 0; i < 60; ++i) above.insertText(QStringLiteral("eingefügt "));
       }},
      {"a page break", [&] { InsertPageBreak(c); Paragraphs(c, 5, 10); }},
      {"more after the break", [&] { Table(c, 30, 3); Paragraphs(c, 30, 20); }},
      {"a paragraph joined above the caret", [&] {
         QTextCursor j(c);
         j.movePosition(QTextCursor::PreviousBlock);
         j.movePosition(QTextCursor::StartOfBlock);
         j.deletePreviousChar();
       }},
  };
  for (const auto& [what, step] : steps) {
    step();
    EXPECT_DOUBLE_EQ(tail.YOnPageTw(c.position()), TPageLayout::TailYOnPageTw(doc, c.position())) << what;
  }
  // Inside a table cell, and back at the end.
  QTextTable* t = c.insertTable(3, 2);
  QTextCursor cell = t->cellAt(1, 1).firstCursorPosition();
  cell.insertText(QStringLiteral("Zelle"));
  EXPECT_DOUBLE_EQ(tail.YOnPageTw(cell.position()), TPageLayout::TailYOnPageTw(doc, cell.position()));
  c = t->lastCursorPosition();
  c.movePosition(QTextCursor::NextBlock);
  Paragraphs(c, 3, 5);
  EXPECT_DOUBLE_EQ(tail.YOnPageTw(c.position()), TPageLayout::TailYOnPageTw(doc, c.position()));
  // A narrower page.
  doc.Page.RightTw += 2000;
  EXPECT_DOUBLE_EQ(tail.YOnPageTw(c.position()), TPageLayout::TailYOnPageTw(doc, c.position()));
}

// A report's flow over many pages: headings with space above them, paragraphs of every length,
// tables, a paragraph of fixed line height, one starting with a line break and page breaks. The
// kept layout drops the pages above a paragraph that begins a page; measured after every piece,
// it must still give what the fresh layout of everything since the last page break gives.
TEST(PageTail, PagesDroppedAboveAParagraphAtAPageTopMeasureTheSame) {
  TRichDocument doc;
  QTextCursor c(doc.Body());
  TPageTail tail(doc);
  QTextBlockFormat heading;
  heading.setTopMargin(18);
  heading.setBottomMargin(6);
  QTextCharFormat big;
  big.setFontPointSize(14);
  for (int piece = 0; piece < 63; ++piece) {
    switch (piece % 9) {
      case 0:
        c.setBlockFormat(heading);
        c.insertText(QStringLiteral("Kapitel %1").arg(piece), big);
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        break;
      case 3: Table(c, 3 + piece % 17, 2 + piece % 3); break;
      case 5: {
        QTextBlockFormat fixed;
        fixed.setLineHeight(16, QTextBlockFormat::FixedHeight);
        c.setBlockFormat(fixed);
        Paragraphs(c, 1, 40);
        c.setBlockFormat(QTextBlockFormat());
        break;
      }
      case 7:
        c.insertText(QString(QChar::LineSeparator) + QStringLiteral("Zeile nach Umbruch"));
        c.insertBlock();
        break;
      case 8:
        if (piece % 27 == 26) InsertPageBreak(c);
        Paragraphs(c, 1, 3);
        break;
      default: Paragraphs(c, 1 + piece % 4, 4 + (piece * 13) % 70); break;
    }
    EXPECT_DOUBLE_EQ(tail.YOnPageTw(c.position()), TPageLayout::TailYOnPageTw(doc, c.position())) << "piece " << piece;
  }
}
