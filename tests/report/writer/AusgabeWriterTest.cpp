#include <gtest/gtest.h>

#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextTable>

#include "../../platform/richtext/DocumentSignature.h"
#include "canvas/PngEncoder.h"
#include "report/writer/AusgabeWriter.h"
#include "richtext/EmptyLineAfterTable.h"
#include "richtext/Odt.h"
#include "richtext/PageLayout.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "shared/Exceptions.h"

using namespace richtext;

bool OfficeSuiteAvailableForTest();
QByteArray SamplePngForTest(int w, int h);

namespace {
// The runs of the body's last non-empty paragraph as "format|text" signatures.
QString LastParagraph(TAusgabeWriter& w) {
  QTextBlock b = w.TextMemo().Body()->lastBlock();
  while (b.isValid() && b.text().isEmpty()) b = b.previous();
  return BlockSig(b).trimmed();
}
}  // namespace

TEST(AusgabeWriter, MarkupOfTAdd) {
  struct Case { TOutputMode mode; const char* in; const char* out; };
  const Case cases[] = {
      {outWP, "#FWarmwasser Kreis zentral: ", "P[]{B9|Warmwasser Kreis zentral: }"},
      {outWP, "#XText", "P[]{9|Text}"},
      {outWP, "#", "P[]{9|#}"},
      {outWP, "Q|Dp|D,|Dn|De", "P[]{9|Q}{_9|p,ne}"},
      {outWP, "|U*", "P[]{^9|*}"},
      {outWP, "|SD|SJ|DM", "P[]{9|\xCE\x94\xCF\x91}{_9|M}"},
      {outWP, "Ende|", "P[]{9|Ende|}"},
      {outOO, "Ende|", "P[]{9|Ende}"},
      {outWP, "#F|SDT", "P[]{B9|\xCE\x94T}"},
  };
  for (const Case& c : cases) {
    TAusgabeWriter w(c.mode);
    w.TAdd(QString::fromUtf8(c.in));
    EXPECT_EQ(LastParagraph(w).toStdString(), c.out) << c.in;
  }
  // Bold ends with the call.
  TAusgabeWriter w(outWP);
  w.TAdd(QStringLiteral("#Fa|Db"));
  w.TAdd(QStringLiteral("c"));
  EXPECT_EQ(LastParagraph(w), QStringLiteral("P[]{B9|a}{B_9|b}{9|c}"));
  // Empty text writes nothing; a carriage return ends the paragraph; a form feed breaks the page.
  TAusgabeWriter e(outWP);
  e.TAdd(QString());
  EXPECT_TRUE(e.TextMemo().Body()->isEmpty());
  e.TAdd(QStringLiteral("eins\rzwei\fdrei"));
  EXPECT_EQ(e.TextMemo().Body()->blockCount(), 3);
  EXPECT_TRUE(e.TextMemo().Body()->lastBlock().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
  // Text with markup goes in run by run, as it did character by character: a carriage return and
  // a line feed after it are a paragraph each there.
  TAusgabeWriter m(outWP);
  m.TAdd(QStringLiteral("x|Dy\r\nz"));
  EXPECT_EQ(m.TextMemo().Body()->blockCount(), 3);
  EXPECT_EQ(LastParagraph(m), QStringLiteral("P[]{9|z}"));
}

TEST(AusgabeWriter, Conversions) {
  EXPECT_EQ(TAusgabeWriter::CMtoTWIPS(17), 9638);
  EXPECT_EQ(TAusgabeWriter::CMtoTWIPS(1), 567);
  EXPECT_EQ(TAusgabeWriter::CmToWPTwips(4), 2268);
  EXPECT_EQ(TAusgabeWriter::OfficeColumnSeparators({2, 12, 3}, 10000), (QList<int>{1176, 8235}));
  EXPECT_EQ(BoolToJaNein(true), QStringLiteral("Ja"));
  EXPECT_EQ(BoolToJaNein(false), QStringLiteral("Nein"));
  TAusgabeWriter w(outWP);
  w.TAddF(QStringLiteral("%.1n m² und %d %%"), {12345.67, 3});
  EXPECT_EQ(w.TextMemo().Body()->toPlainText(), QString::fromUtf8("12.345,7 m² und 3 %"));
}

TEST(AusgabeWriter, TablesInBothBackEnds) {
  for (TOutputMode mode : {outWP, outOO}) {
    TAusgabeWriter w(mode);
    w.CreateTable(QStringLiteral("TBL_Test"), 3, 1, {2, 12, 3}, true);
    QTextTable* t = FindTable(w.TextMemo().Body(), QStringLiteral("TBL_Test"));
    ASSERT_NE(t, nullptr);
    QList<int> widths;
    for (const QTextLength& l : t->format().columnWidthConstraints()) widths.append(LayoutToTw(l.rawValue()));
    if (mode == outWP) EXPECT_EQ(widths, (QList<int>{1134, 6803, 1701}));
    else EXPECT_EQ(widths.size(), 3);
    w.InsertRow(1);
    EXPECT_EQ(t->rows(), 2);
    w.MoveToCell(0, 1);
    w.TAdd(QStringLiteral("unten"));
    EXPECT_EQ(t->cellAt(1, 0).firstCursorPosition().block().text(), QStringLiteral("unten"));
    w.MergeRow(0);
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 3);
    w.TAdd(QStringLiteral("Titel"));
    EXPECT_EQ(t->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("Titel"));
    w.SplitCell(1, 1);
    EXPECT_EQ(t->columns(), 4);
    w.SetCellBorder(0, 1, true);
    EXPECT_GT(t->cellAt(1, 0).format().toTableCellFormat().leftBorder(), 0);
    w.SetTableRowBottomLine(7, true);  // a row the table does not have: nothing happens
    w.DeleteRow(9);
    EXPECT_EQ(t->rows(), 2);
    w.GotoTableEnd(false);
    w.TAdd(QStringLiteral("danach"));
    EXPECT_EQ(w.Caret().currentTable(), nullptr);
    EXPECT_THROW(w.MoveToTable(QStringLiteral("fehlt"), QStringLiteral("x")), EOutputException);
  }
  // Office cells are addressed by letters: more than 26 columns cannot be reached.
  TAusgabeWriter o(outOO);
  o.CreateTable(QStringLiteral("breit"), 30, 1, {}, false);
  EXPECT_THROW(o.MoveToCell(26, 0), EOutputException);
  EXPECT_NO_THROW(o.MoveToCell(25, 0));
}

TEST(AusgabeWriter, TabStopsAndAlignment) {
  TAusgabeWriter w(outWP);
  w.SetTabStops({2, 5}, {tkRight});
  const QList<TTabStop> tabs = TabStops(w.Caret().blockFormat());
  ASSERT_EQ(tabs.size(), 2);
  EXPECT_EQ(tabs[0].Kind, tkRight);
  EXPECT_EQ(tabs[1].Kind, tkLeft);
  EXPECT_EQ(tabs[1].PosTw, 2835);
  w.SetTextAlignment(paralCenter);
  EXPECT_TRUE(w.Caret().blockFormat().alignment() & Qt::AlignHCenter);
}

TEST(AusgabeWriter, PageBreaksAndFreeSpace) {
  // Office: the page break marks the current paragraph, so text written before it moves too.
  TAusgabeWriter o(outOO);
  o.TAdd(QStringLiteral("vorher"));
  o.InsertPageBreak();
  EXPECT_EQ(o.TextMemo().Body()->blockCount(), 1);
  EXPECT_TRUE(o.TextMemo().Body()->firstBlock().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);

  // Rich text: with the caret about 1 cm above the bottom margin, a heading's 4 cm break the page.
  for (bool optimize : {false, true}) {
    TAusgabeWriter w(outWP);
    w.Settings.OptimizePageBreak = optimize;
    TPageLayout layout(w.TextMemo());
    while (true) {
      w.TAdd(QStringLiteral("Zeile\r"));
      layout.Layout();
      if (w.TextMemo().Page.ContentHeightTw() - layout.YOnPageTw(w.Caret().position()) < 567) break;
    }
    const int before = w.TextMemo().Body()->blockCount();
    w.CheckSpaceOnPage(2268);
    EXPECT_EQ(w.TextMemo().Body()->blockCount(), before);
    EXPECT_EQ(bool(w.Caret().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore), optimize);
  }
  // A contents entry names the page its heading begins when the heading does not fit on the page
  // it was written on (the entry's bookmark stood alone at the foot of the page before).
  TAusgabeWriter w(outWP);
  w.Settings.OptimizePageBreak = true;
  TPageLayout layout(w.TextMemo());
  while (true) {
    w.TAdd(QStringLiteral("Zeile\r"));
    layout.Layout();
    if (w.TextMemo().Page.ContentHeightTw() - layout.YOnPageTw(w.Caret().position()) < 2268) break;
  }
  w.AddInhaltEntry(QStringLiteral("Zonen"));
  w.AddHeading(QStringLiteral("Zonen"), 0);
  layout.Layout();
  QTextDocument* body = w.TextMemo().Body();
  EXPECT_EQ(layout.PageOfPosition(BookmarkPosition(body, QStringLiteral("_Toc0"))), 1);
  EXPECT_EQ(layout.PageOfPosition(body->find(QStringLiteral("Zonen")).position()), 1);
}

// A chapter that begins a page right after a full page starts on the next page: the empty lines
// the chapter before ended with do not carry the break over a page of its own.
TEST(AusgabeWriter, PageBreakAfterAFullPageLeavesNoEmptyPage) {
  for (int emptyLines : {0, 1, 2}) {
    SCOPED_TRACE(emptyLines);
    TAusgabeWriter w(outWP);
    TPageLayout layout(w.TextMemo());
    // Lines until the caret's (empty) paragraph is the first line of page 2.
    while (true) {
      w.TAdd(QStringLiteral("Zeile\r"));
      layout.Layout();
      if (layout.PageOfPosition(w.Caret().position()) == 1) break;
    }
    for (int i = 0; i < emptyLines; ++i) w.TAddX();
    w.InsertPageBreak();
    w.TAdd(QStringLiteral("Kapitel"));
    EXPECT_EQ(layout.Layout(), 2);
    EXPECT_EQ(layout.PageOfPosition(w.Caret().position()), 1);
  }
}

// An empty line that the text asks for right after a table stays one on the page, where Qt's
// layout hid the empty paragraph and the next heading stood right under the table; also in the
// saved file read back. Before a page break it goes: after a table that filled a page it would
// fill the next page alone.
TEST(AusgabeWriter, EmptyLineAfterATable) {
  auto table = [](TAusgabeWriter& w) {
    w.CreateTable(QStringLiteral("T"), 2, 2, {8, 9}, false);
    w.MoveToCell(1, 1);
    w.TAdd(QStringLiteral("Der Nachweis wurde erfüllt!"));
  };
  // From the table's foot to the top of the paragraph with `text`, laid out on a page 480 points wide.
  auto gap = [](QTextDocument* doc, const QString& text) {
    doc->setPageSize(QSizeF(480, 1e6));
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    return layout->blockBoundingRect(doc->find(text).block()).top() - layout->frameBoundingRect(FindTable(doc, QStringLiteral("T"))).bottom();
  };
  struct Case {
    const char* name;
    bool emptyLine;     // GotoTableEnd's
    const char* text;   // written after it
    bool apart;         // an empty line between table and text
  };
  const Case cases[] = {
      {"Leerzeile, Überschrift", true, nullptr, true},
      {"Leerzeile im Text", false, "\rWeiter", true},
      {"Text unter der Tabelle", false, "Weiter", false},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAusgabeWriter w(outWP);
    table(w);
    w.GotoTableEnd(c.emptyLine);
    if (c.text) w.TAdd(QString::fromUtf8(c.text));
    else w.AddHeading(QStringLiteral("Weiter"), 0);
    const double lineGap = gap(w.TextMemo().Body(), QStringLiteral("Weiter"));
    if (c.apart) EXPECT_GT(lineGap, 8);
    else EXPECT_LT(lineGap, 1);
    const QString path = dir.filePath(QStringLiteral("B.rtf"));
    SaveRtfFile(w.TextMemo(), path);
    TRichDocument back;
    LoadRtfFile(back, path);
    EXPECT_NEAR(gap(back.Body(), QStringLiteral("Weiter")), lineGap, 0.5);
    EXPECT_EQ(back.Body()->toPlainText().remove(QChar(0x200B)), w.TextMemo().Body()->toPlainText().remove(QChar(0x200B)));
  }
  // An office suite shows the empty paragraph as it is.
  TAusgabeWriter office(outOO);
  table(office);
  office.GotoTableEnd(true);
  EXPECT_FALSE(office.TextMemo().Body()->toPlainText().contains(QChar(0x200B)));

  // Tables ending on either side of a page end, with empty lines after them: the chapter after the
  // page break begins the next page, and the table keeps its text.
  for (int lines = 60; lines <= 76; ++lines)
    for (const char* after : {"", "\r"}) {
      SCOPED_TRACE(lines);
      TAusgabeWriter w(outWP);
      for (int k = 0; k < lines; ++k) w.TAdd(QStringLiteral("Zeile\r"));
      table(w);
      w.GotoTableEnd(true);
      w.TAdd(QString::fromLatin1(after));
      w.InsertPageBreak();
      w.TAdd(QStringLiteral("Kapitel"));
      TPageLayout layout(w.TextMemo());
      layout.Layout();
      QTextDocument* body = w.TextMemo().Body();
      QTextTable* t = FindTable(body, QStringLiteral("T"));
      // The page of the table's foot (a row's padding may reach half a point over a page end).
      const double h = LaidOutPageHeight(body->pageSize().height());
      const int tablePage = int(std::floor((body->documentLayout()->frameBoundingRect(t).bottom() - 0.5) / h));
      EXPECT_EQ(layout.PageOfPosition(w.Caret().position()), tablePage + 1);
      EXPECT_FALSE(IsKeptEmptyLineAfterTable(body->findBlock(t->lastPosition() + 1)));
      EXPECT_EQ(t->cellAt(1, 1).firstCursorPosition().block().text(), QString::fromUtf8("Der Nachweis wurde erfüllt!"));
    }
  // A heading too low on its page after a table and empty lines begins the next page with its
  // contents entry; the table keeps its text.
  for (const char* after : {"", "\r", "\r\r"}) {
    SCOPED_TRACE(after);
    TAusgabeWriter w(outWP);
    w.Settings.OptimizePageBreak = true;
    TPageLayout layout(w.TextMemo());
    while (true) {
      w.TAdd(QStringLiteral("Zeile\r"));
      layout.Layout();
      if (w.TextMemo().Page.ContentHeightTw() - layout.YOnPageTw(w.Caret().position()) < 3400) break;
    }
    table(w);
    w.GotoTableEnd(true);
    w.TAdd(QString::fromLatin1(after));
    w.AddInhaltEntry(QStringLiteral("Zonen"));
    w.AddHeading(QStringLiteral("Zonen"), 0);
    QTextDocument* body = w.TextMemo().Body();
    EXPECT_EQ(FindTable(body, QStringLiteral("T"))->cellAt(1, 1).firstCursorPosition().block().text(), QString::fromUtf8("Der Nachweis wurde erfüllt!"));
    layout.Layout();
    EXPECT_EQ(layout.PageOfPosition(BookmarkPosition(body, QStringLiteral("_Toc0"))), 1);
    EXPECT_EQ(layout.PageOfPosition(body->find(QStringLiteral("Zonen")).position()), 1);
  }
}

TEST(AusgabeWriter, TableOfContentsAndFontReplacement) {
  QTemporaryDir dir;
  // A layout with a table "Inhalt" of one column and three rows.
  TRichDocument layoutDoc;
  QTextCursor c(layoutDoc.Body());
  QTextTableFormat tf;
  tf.setProperty(PropTableName, QStringLiteral("Inhalt"));
  c.insertTable(3, 1, tf);
  QTextCursor h(layoutDoc.Header());
  h.insertText(QStringLiteral("Kopf"));
  SaveRtfFile(layoutDoc, dir.filePath(QStringLiteral("Standard.rtf")));

  TAusgabeWriter w(outWP);
  w.Settings.FontName = QStringLiteral("Calibri");
  w.OpenDocument(dir.filePath(QStringLiteral("Bericht")), dir.path(), dir.path());
  EXPECT_EQ(w.TextMemo().Header()->toPlainText(), QStringLiteral("Kopf"));
  w.InhaltUsed = true;
  const char* headings[] = {"Gebäude", "Zonen", "Anlagen"};
  for (const char* title : headings) {
    w.InsertPageBreak();
    w.AddInhaltEntry(QString::fromUtf8(title));
    w.AddHeading(QString::fromUtf8(title), 0);
    w.TAdd(QStringLiteral("|SD"));
    w.TAdd(QStringLiteral("Text\r"));
  }
  // Some text in "Arial" as a template brings it.
  QTextCharFormat arial;
  arial.setFontFamilies({QStringLiteral("Arial")});
  w.Caret().insertText(QStringLiteral("Vorlage"), arial);
  w.FinishReport();
  QTextTable* t = FindTable(w.TextMemo().Body(), QStringLiteral("Inhalt"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->rows(), 6);  // title, three entries, two empty rows
  TPageLayout(w.TextMemo()).Layout();
  EXPECT_EQ(t->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("Inhaltsverzeichnis"));
  for (int i = 0; i < 3; ++i) {
    const QTextBlock b = t->cellAt(i + 1, 0).firstCursorPosition().block();
    EXPECT_EQ(b.text(), QString::fromUtf8(headings[i]) + QStringLiteral("\t %1").arg(i + 2));
    const QList<TTabStop> tabs = TabStops(b.blockFormat());
    ASSERT_EQ(tabs.size(), 1);
    EXPECT_EQ(tabs[0].PosTw, 9638);
    EXPECT_EQ(tabs[0].Kind, tkRight);
  }
  QSet<QString> families;
  int deltas = 0;
  for (QTextBlock b = w.TextMemo().Body()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat cf = it.fragment().charFormat();
      families.insert(cf.fontFamilies().toStringList().value(0));
      if (!it.fragment().text().contains(QChar(0x0394))) continue;
      // The markup's Greek letter is drawn in a font that has it, so it shows on screen and in print.
      deltas += int(it.fragment().text().count(QChar(0x0394)));
      EXPECT_TRUE(QFontMetricsF(cf.font()).inFont(QChar(0x0394))) << cf.fontFamilies().toStringList().join(',').toStdString();
    }
  EXPECT_EQ(deltas, 3);
  EXPECT_FALSE(families.contains(QStringLiteral("Arial")));
  const QString saved = w.SaveDocument(dir.filePath(QStringLiteral("Bericht")));
  EXPECT_EQ(saved, dir.filePath(QStringLiteral("Bericht.rtf")));
  TRichDocument back;
  LoadRtfFile(back, saved);
  QTextTable* saved_toc = FindTable(back.Body(), QStringLiteral("Inhalt"));
  ASSERT_NE(saved_toc, nullptr);
  // The saved file carries the page numbers of the contents.
  EXPECT_EQ(saved_toc->cellAt(2, 0).firstCursorPosition().block().text(), QStringLiteral("Zonen\t 3"));
  EXPECT_EQ(back.Body()->toPlainText().count(QChar(0x0394)), 3);
}

TEST(AusgabeWriter, OfficeSavesOpenDocumentAndWordNeedsAnOfficeSuite) {
  QTemporaryDir dir;
  TRichDocument layoutDoc;
  QTextCursor(layoutDoc.Body()).insertText(QStringLiteral("Layout"));
  SaveOdtFile(layoutDoc, dir.filePath(QStringLiteral("Standard.ott")), true);
  for (bool save : {true, false}) {
    TAusgabeWriter w(outOO);
    w.Settings.SaveOutput = save;
    w.OpenDocument(dir.filePath(QStringLiteral("B")), dir.path(), dir.path());
    w.AddHeading(QStringLiteral("Titel"), 1);
    const QString path = w.SaveDocument(dir.filePath(QStringLiteral("B")));
    EXPECT_TRUE(path.endsWith(save ? QStringLiteral(".odt") : QStringLiteral(".ott")));
    TRichDocument back;
    LoadOdtFile(back, path);
    EXPECT_TRUE(back.Body()->toPlainText().startsWith(QStringLiteral("LayoutTitel")));
    EXPECT_EQ(back.Body()->findBlockByNumber(0).blockFormat().stringProperty(PropStyleName), QStringLiteral("Heading 1"));
  }
  TAusgabeWriter ms(outMS);
  ms.OpenDocument(dir.filePath(QStringLiteral("C")), dir.path(), dir.path());
  if (!OfficeSuiteAvailableForTest()) {
    try {
      ms.SaveDocument(dir.filePath(QStringLiteral("C")));
      FAIL();
    } catch (const EOutputException& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Die Verbindung zu OpenOffice ist nicht möglich"));
    }
  }
  // A missing layout ends the run with a clear error.
  TAusgabeWriter missing(outWP);
  EXPECT_THROW(missing.OpenDocument(dir.filePath(QStringLiteral("D")), dir.filePath(QStringLiteral("nichts")), dir.path()), EOutputException);
}

TEST(AusgabeWriter, PicturesAndTemplateNames) {
  TAusgabeWriter w(outOO);
  const QByteArray png = SamplePngForTest(1200, 600);
  w.InsertMetafile(QStringLiteral("png"), true, 0, 0, &png);
  w.InsertMetafile(QStringLiteral("png"), false, 0, 0, &png);
  QList<QSizeF> sizes;
  for (QTextBlock b = w.TextMemo().Body()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) {
        const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
        sizes.append({TwToPt(LayoutToTw(f.width())), TwToPt(LayoutToTw(f.height()))});
      }
  ASSERT_EQ(sizes.size(), 2);
  // 17000 x 8500 and 10160 x 5080 hundredths of a millimetre.
  EXPECT_NEAR(sizes[0].width(), 17000 / 2540.0 * 72, 0.1);
  EXPECT_NEAR(sizes[0].height(), 8500 / 2540.0 * 72, 0.1);
  EXPECT_NEAR(sizes[1].width(), 10160 / 2540.0 * 72, 0.1);
  EXPECT_NEAR(sizes[1].height(), 5080 / 2540.0 * 72, 0.1);
  // Template names from data cannot leave the template folder.
  for (const char* bad : {"../../etc/passwd", "/etc/passwd", "WP/../x"}) EXPECT_THROW(w.InsertTemplate(QString::fromUtf8(bad)), EOutputException) << bad;
}

TEST(AusgabeWriter, RtfMemosAndPlainMemos) {
  TAusgabeWriter w(outWP);
  QList<int> merged;
  w.MergeFields = [&](TMergePart part, const QString& block, int v) {
    EXPECT_EQ(part, TMergePart::Body);
    EXPECT_EQ(block, QStringLiteral("Variantenbeschreibung"));
    merged.append(v);
  };
  w.InsertRTFMemo("{\\rtf1 {\\b Sanierung} der Fassade\\par}", 3, 7);
  w.InsertRTFMemo("Text mit {Klammern} und \\ Strich", 4, 8);
  const QString text = w.TextMemo().Body()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Sanierung der Fassade")));
  EXPECT_TRUE(text.contains(QStringLiteral("Text mit {Klammern} und \\ Strich")));
  EXPECT_EQ(merged, (QList<int>{3, 4}));
}

TEST(AusgabeWriter, CertificateLayoutAndFastText) {
  QTemporaryDir layouts, res;
  TRichDocument a, b;
  QTextCursor(a.Body()).insertText(QStringLiteral("Berichtslayout"));
  QTextCursor(b.Body()).insertText(QStringLiteral("Ausweislayout"));
  SaveRtfFile(a, layouts.filePath(QStringLiteral("Standard.rtf")));
  SaveRtfFile(b, res.filePath(QStringLiteral("EAWLayout.rtf")));
  TAusgabeWriter w(outWP, amEnergieausweis14);
  w.OpenDocument(layouts.filePath(QStringLiteral("E")), layouts.path(), res.path());
  EXPECT_TRUE(w.TextMemo().Body()->toPlainText().startsWith(QStringLiteral("Ausweislayout")));
  w.GotoDocEnd();
  w.TFastAddF(12, afsBold, QStringLiteral("%.1f kWh"), {12.34});
  w.TFastAddF(7, afsSuper, QStringLiteral("%d"), {2});
  w.TAdd(QStringLiteral("x"));
  EXPECT_EQ(LastParagraph(w), QStringLiteral("P[tab7937:0 ]{9|Ausweislayout}{B12|12,3 kWh}{^7|2}{9|x}"));
}

// TFastAddF interprets the markup as TAdd does, on top of the asked sub- or superscript; a
// format that does not match its arguments raises and writes nothing.
TEST(AusgabeWriter, FastTextMarkupAndFormatErrors) {
  TAusgabeWriter w(outWP);
  w.TFastAddF(7, afsSuper, QStringLiteral("m|SD"), {});
  EXPECT_EQ(LastParagraph(w).toStdString(), "P[]{^7|m\xCE\x94}");
  TAusgabeWriter b(outOO);
  b.TFastAddF(12, afsBold, QStringLiteral("%s |Dn"), {QStringLiteral("Q")});
  EXPECT_EQ(LastParagraph(b), QStringLiteral("P[]{B12|Q }{B_12|n}"));
  TAusgabeWriter f(outWP);
  EXPECT_THROW(f.TAddF(QStringLiteral("%d m²"), {QStringLiteral("zwei")}), EOutputException);
  EXPECT_THROW(f.TFastAddF(9, afsBold, QStringLiteral("%s und %s"), {QStringLiteral("a")}), EOutputException);
  EXPECT_TRUE(f.TextMemo().Body()->toPlainText().isEmpty());
}

// Office back end: headings, pictures and tables go to the body cursor, also while the write
// position is a table cell; after a picture the body cursor stands at the end of the document.
TEST(AusgabeWriter, OfficeBodyCursorBesideTheCell) {
  TAusgabeWriter w(outOO);
  w.TAdd(QStringLiteral("Vorher"));
  w.TAddX();
  w.CreateTable(QStringLiteral("T1"), 2, 1, {8, 9}, false);
  w.MoveToCell(1, 0);
  w.TAdd(QStringLiteral("Zelle"));
  w.AddHeading(QStringLiteral("Titel"), 0);
  const QByteArray png = SamplePngForTest(60, 30);
  w.InsertMetafile(QStringLiteral("png"), false, 0, 0, &png);
  w.CreateTable(QStringLiteral("T2"), 1, 1, {17}, false);
  w.TAdd(QStringLiteral(" weiter"));  // still the cell of T1
  QTextTable* t1 = FindTable(w.TextMemo().Body(), QStringLiteral("T1"));
  QTextTable* t2 = FindTable(w.TextMemo().Body(), QStringLiteral("T2"));
  ASSERT_NE(t1, nullptr);
  ASSERT_NE(t2, nullptr);
  EXPECT_EQ(t1->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("Zelle weiter"));
  EXPECT_GT(t2->firstPosition(), t1->lastPosition());
  // The heading stands in the body after T1, with its paragraph style.
  const QTextBlock heading = w.TextMemo().Body()->findBlock(t1->lastPosition() + 1);
  EXPECT_EQ(heading.text(), QStringLiteral("Titel"));
  EXPECT_EQ(heading.blockFormat().stringProperty(PropStyleName), QStringLiteral("Heading 1"));
  int picturesInCells = 0, pictures = 0;
  for (QTextBlock b = w.TextMemo().Body()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) {
        ++pictures;
        if (QTextCursor(b).currentTable()) ++picturesInCells;
      }
  EXPECT_EQ(pictures, 1);
  EXPECT_EQ(picturesInCells, 0);
  // Back in the body, text follows the second table at the end of the document.
  w.GotoDocEnd();
  w.TAdd(QStringLiteral("Ende"));
  EXPECT_EQ(w.Caret().currentTable(), nullptr);
  EXPECT_TRUE(w.TextMemo().Body()->toPlainText().endsWith(QStringLiteral("Ende")));
}

// Office output gets its table of contents like the rich-text output.
TEST(AusgabeWriter, OfficeTableOfContents) {
  TAusgabeWriter w(outOO);
  w.InsertContentIndex();
  EXPECT_TRUE(w.InhaltUsed);
  const char* headings[] = {"Gebäude", "Zonen", "Anlagen"};
  for (const char* title : headings) {
    w.InsertPageBreak();
    w.AddInhaltEntry(QString::fromUtf8(title));
    w.AddHeading(QString::fromUtf8(title), 0);
    w.TAdd(QStringLiteral("Text\r"));
  }
  w.FinishReport();
  QTextTable* t = FindTable(w.TextMemo().Body(), QStringLiteral("Inhalt"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("Inhaltsverzeichnis"));
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(t->cellAt(i + 1, 0).firstCursorPosition().block().text().startsWith(QString::fromUtf8(headings[i]) +
                                                                                     QStringLiteral("\t ")))
        << i;
  EXPECT_EQ(w.Caret().currentTable(), nullptr);
}

// A picture the program drew goes in as a PNG of its pixels (encoded on the side), sized and
// written as the same picture put in with its PNG.
TEST(AusgabeWriter, DrawnPicturesGoInAsTheirPng) {
  const QByteArray png = SamplePngForTest(300, 100);
  QImage drawn;
  ASSERT_TRUE(drawn.loadFromData(png, "PNG"));
  drawn = drawn.convertToFormat(QImage::Format_ARGB32);
  for (const TOutputMode mode : {outWP, outOO}) {
    TAusgabeWriter byPixels(mode), byPng(mode);
    byPixels.InsertDrawnPicture(drawn, true, TAusgabeWriter::CMtoTWIPS(17), 0);
    const QByteArray encoded = canvas::EncodePng(drawn);
    byPng.InsertMetafile(QStringLiteral("png"), true, TAusgabeWriter::CMtoTWIPS(17), 0, &encoded, &drawn);
    ASSERT_EQ(byPixels.TextMemo().Images().size(), 1) << mode;
    QImage back;
    ASSERT_TRUE(back.loadFromData(byPixels.TextMemo().Images().cbegin()->EncodedBytes(), "PNG"));
    EXPECT_TRUE(back.convertToFormat(QImage::Format_ARGB32) == drawn);
    EXPECT_EQ(DocumentSig(byPixels.TextMemo()).toStdString(), DocumentSig(byPng.TextMemo()).toStdString());
    EXPECT_EQ(WriteRtf(byPixels.TextMemo()), WriteRtf(byPng.TextMemo()));
  }
}
