// Kept tables of a print copy, decided piece by piece while its body is laid out anew, break where
// the rounds over the whole document (one table moved per round) break them: the same page for
// every table and every paragraph of the top level (headings among them), the same page count and
// the same text and formats.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

#include "richtext/PageLayout.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

using namespace richtext;

namespace {

struct TPagination {
  int pages = 0;
  QList<int> tablePages, lastTablePages, blockPages;
  int moved = 0;
  QByteArray rtf;
};

TPagination Paginate(const TRichDocument& source, bool rebuild, int layouts = 1) {
  TRichDocument doc;
  source.CopyTo(doc);
  TPageLayout layout(doc);
  layout.KeepAllTables = true;
  layout.RebuildBody = rebuild;
  TPagination p;
  // A print copy is laid out again for the page view: a second layout starts from the first's.
  for (int run = 0; run < layouts; ++run) p.pages = layout.Layout();
  QTextDocument* body = doc.Body();
  for (QTextFrame* child : body->rootFrame()->childFrames())
    if (auto* t = qobject_cast<QTextTable*>(child)) {
      p.tablePages << layout.PageOfPosition(t->firstPosition());
      p.lastTablePages << layout.PageOfPosition(t->lastPosition() - 1);
      if (t->format().boolProperty(PropAutoBreak)) ++p.moved;
    }
  for (QTextBlock b = body->begin(); b.isValid(); b = b.next())
    if (body->frameAt(b.position()) == body->rootFrame()) p.blockPages << layout.PageOfPosition(b.position());
  p.rtf = WriteRtf(doc);
  return p;
}

// Chapters of varying length, each a heading, a few paragraphs and a table to keep together; the
// table heights vary so that tables fall on page ends, one table is longer than a page, two tables
// follow each other with only an empty paragraph between them, a table opens the document, and a
// table of contents refers to the chapters' pages.
void BuildChapters(TRichDocument& doc) {
  QTextCursor c(doc.Body());
  QTextTable* first = c.insertTable(2, 2);
  first->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Projekt"));
  c = first->lastCursorPosition();
  c.movePosition(QTextCursor::NextBlock);
  const int chapters = 36;
  for (int i = 0; i < chapters; ++i) {
    c.insertText(QStringLiteral("Kapitel %1\t").arg(i + 1));
    InsertField(c, TFieldKind::PageRef, QStringLiteral("kap%1").arg(i), QStringLiteral("1"));
    c.insertBlock();
  }
  QTextCharFormat heading;
  heading.setFontWeight(QFont::Bold);
  heading.setFontPointSize(14);
  const QString sentence = QStringLiteral("Die Außenwand besteht aus Kalksandstein mit einer Wärmedämmung aus Polystyrol. ");
  for (int i = 0; i < chapters; ++i) {
    InsertBookmark(c, QStringLiteral("kap%1").arg(i));
    c.insertText(QStringLiteral("Kapitel %1").arg(i + 1), heading);
    c.insertBlock();
    c.setCharFormat(QTextCharFormat());
    for (int p = 0; p < 1 + i % 4; ++p) {
      c.insertText(sentence.repeated(1 + (i * 5 + p) % 7));
      c.insertBlock();
    }
    const int rows = i == 20 ? 70 : 4 + (i * 7) % 17;
    for (int n = 0; n < (i == 9 ? 2 : 1); ++n) {
      QTextTable* t = c.insertTable(rows, 3);
      for (int r = 0; r < rows; ++r)
        for (int col = 0; col < 3; ++col) t->cellAt(r, col).firstCursorPosition().insertText(QStringLiteral("Zeile %1 Spalte %2").arg(r + 1).arg(col + 1));
      c = t->lastCursorPosition();
      c.movePosition(QTextCursor::NextBlock);
    }
  }
  c.insertText(QStringLiteral("Ende"));
}

TEST(KeptTables, PieceByPieceBreaksWhereTheRoundsBreak) {
  TRichDocument chapters;
  BuildChapters(chapters);
  TRichDocument house;
  LoadRtfFile(house, QStringLiteral(KALORAD_FIXTURES "/richtext/einfamilienhaus-bericht.rtf"));
  const struct {
    const char* name;
    const TRichDocument& doc;
    int leastMoved;
    int layouts;
    int split;  // tables running over a page end (longer than a page), -1: not counted
  } cases[] = {{"Kapitel", chapters, 10, 2, 1}, {"Bericht Einfamilienhaus", house, 5, 1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TPagination rounds = Paginate(c.doc, false);
    const TPagination pieces = Paginate(c.doc, true, c.layouts);
    EXPECT_GE(rounds.moved, c.leastMoved);
    EXPECT_EQ(pieces.moved, rounds.moved);
    EXPECT_EQ(pieces.pages, rounds.pages);
    EXPECT_EQ(pieces.tablePages, rounds.tablePages);
    EXPECT_EQ(pieces.lastTablePages, rounds.lastTablePages);
    EXPECT_EQ(pieces.blockPages, rounds.blockPages);
    EXPECT_TRUE(pieces.rtf == rounds.rtf);
    if (c.split < 0) continue;
    int split = 0;
    for (int i = 0; i < pieces.tablePages.size(); ++i) split += pieces.tablePages[i] != pieces.lastTablePages[i];
    EXPECT_EQ(split, c.split);
  }
}

}  // namespace
