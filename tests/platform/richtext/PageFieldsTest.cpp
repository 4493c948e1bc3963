// A layout whose caller keeps only the text (a report being saved) fills the last field texts
// without laying the body out again where they cannot move a line. The saved text and the page
// count must be those of the layout that lays out again after every round of fields, also where a
// wider page number wraps its line and pushes the page it refers to onward.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>

#include "richtext/PageLayout.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

using namespace richtext;

namespace {

struct TFilled {
  int pages = 0;
  QByteArray rtf;
};

TFilled Fill(const TRichDocument& source, bool keepLayout) {
  TRichDocument doc;
  source.CopyTo(doc);
  TPageLayout layout(doc);
  layout.KeepLayout = keepLayout;
  TFilled f;
  f.pages = layout.Layout();
  f.rtf = WriteRtf(doc);
  return f;
}

QTextCharFormat Plain() {
  QTextCharFormat f;
  f.setFontFamilies({QStringLiteral("Arial")});
  f.setFontPointSize(9);
  return f;
}

// A contents line "xxx… <page>" and 150 lines after it; the contents line refers to the line
// `target` (none: -1). `field` false writes the page as plain text.
void BuildContentsLine(TRichDocument& doc, int letters, int target, bool field) {
  doc.Variables.insert(QStringLiteral("PageOffset"), QStringLiteral("99998"));
  QTextCursor c(doc.Body());
  c.setCharFormat(Plain());
  c.insertText(QString(letters, QLatin1Char('x')) + QLatin1Char(' '));
  if (field) InsertField(c, TFieldKind::PageRef, QStringLiteral("_Toc0"), QStringLiteral("1"));
  else c.insertText(QStringLiteral("1"));
  for (int i = 0; i < 150; ++i) {
    c.insertBlock();
    if (i == target) InsertBookmark(c, QStringLiteral("_Toc0"));
    c.insertText(QStringLiteral("Zeile %1").arg(i + 1));
  }
}

int FirstLineCount(const QString& text) {
  TRichDocument doc;
  QTextCursor(doc.Body()).insertText(text, Plain());
  TPageLayout(doc).Layout();
  return doc.Body()->begin().layout()->lineCount();
}

TEST(PageFields, FilledWithoutLayingOutAgainAsWithIt) {
  // The house report's contents (a table) with every page reference back at "1".
  TRichDocument house;
  LoadRtfFile(house, QStringLiteral(KALORAD_FIXTURES "/richtext/einfamilienhaus-bericht.rtf"));
  ReplaceFieldTexts(house.Body(), [](TFieldKind kind, const QString&, int) {
    return kind == TFieldKind::PageRef ? QStringLiteral("1") : QString();
  });

  // A contents line that holds "… 1" but not "… 99999"; it refers to the last line of the first
  // page, which the wrapped line pushes onto the second page.
  // The fewest letters before which " 99999" wraps; " 1" is narrower by more than one letter.
  auto line = [](int letters, const char* page) { return QString(letters, QLatin1Char('x')) + QLatin1String(page); };
  int fits = 1, wraps = 1000;
  ASSERT_GT(FirstLineCount(line(wraps, " 99999")), 1);
  while (wraps - fits > 1) {
    const int mid = (fits + wraps) / 2;
    (FirstLineCount(line(mid, " 99999")) == 1 ? fits : wraps) = mid;
  }
  const int letters = wraps;
  ASSERT_EQ(FirstLineCount(line(letters, " 1")), 1);
  TRichDocument probe;
  BuildContentsLine(probe, letters, -1, false);
  TPageLayout probeLayout(probe);
  probeLayout.Layout();
  int lastOnFirstPage = -1;
  for (QTextBlock b = probe.Body()->begin().next(); b.isValid() && probeLayout.PageOfPosition(b.position()) == 0; b = b.next())
    ++lastOnFirstPage;
  ASSERT_GT(lastOnFirstPage, 10);
  TRichDocument wrapped;
  BuildContentsLine(wrapped, letters, lastOnFirstPage, true);

  const struct {
    const char* name;
    const TRichDocument& doc;
    const char* shows;  // a page number the filled text holds
  } cases[] = {{"Bericht Einfamilienhaus", house, "{\\fldrslt {\\f0\\fs22 12}"}, {"umbrechende Zeile", wrapped, "100000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TFilled laidOut = Fill(c.doc, true);
    const TFilled saved = Fill(c.doc, false);
    EXPECT_TRUE(laidOut.rtf.contains(c.shows));
    EXPECT_EQ(saved.pages, laidOut.pages);
    EXPECT_TRUE(saved.rtf == laidOut.rtf);
  }
}

}  // namespace
