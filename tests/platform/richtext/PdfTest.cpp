#include <gtest/gtest.h>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include "SampleDocument.h"
#include "richtext/PageLayout.h"
#include "richtext/RtfReader.h"

#include <QTextBlock>
#include <QTextLayout>

using namespace richtext;

namespace {
QString PdfText(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

TEST(Pdf, PagesHeaderFooterAndContentsPageNumbers) {
  TRichDocument doc;
  BuildSampleDocument(doc);
  TPageLayout layout(doc);
  EXPECT_EQ(layout.Layout(), 3);
  // The contents' page references were filled from the pagination.
  const QString body = doc.Body()->toPlainText();
  EXPECT_TRUE(body.contains(QString::fromUtf8("Gebäudedaten\t2"))) << body.toStdString();
  EXPECT_TRUE(body.contains(QStringLiteral("Anlagentechnik\t3")));

  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
  layout.WritePdf(pdf, [] { TPdfOptions o; o.Title = QStringLiteral("bericht.pdf"); o.Producer = QStringLiteral("Nuvex Kalorad 2026"); return o; }());
  const QString text = PdfText(pdf);
  EXPECT_EQ(text.count(QLatin1Char('\f')), 3);
  const QStringList pages = text.split(QLatin1Char('\f'));
  ASSERT_GE(pages.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(pages[i].contains(QStringLiteral("Energieberatung Kopfzeile"))) << i;
    EXPECT_TRUE(pages[i].contains(QStringLiteral("Seite %1 von 3").arg(i + 1))) << pages[i].toStdString();
  }
  EXPECT_TRUE(pages[0].simplified().contains(QString::fromUtf8("Gebäudedaten 2")));
  EXPECT_TRUE(pages[0].simplified().contains(QStringLiteral("Anlagentechnik 3")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Zone")));
}

TEST(Pdf, HeaderFooterModes) {
  struct Case { THeaderFooterMode mode; bool shown[3]; };
  const Case cases[] = {{THeaderFooterMode::Never, {false, false, false}},
                        {THeaderFooterMode::NotFirstPage, {false, true, true}},
                        {THeaderFooterMode::OnlyLastPage, {false, false, true}}};
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
  for (const Case& c : cases) {
    TRichDocument doc;
    BuildSampleDocument(doc);
    doc.SetHeaderFooterMode(c.mode);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("b.pdf"));
    TPageLayout(doc).WritePdf(pdf, {});
    const QStringList pages = PdfText(pdf).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[i].contains(QStringLiteral("Kopfzeile")), c.shown[i]) << int(c.mode) << " " << i;
  }
}

TEST(Pdf, FreeSpaceFollowsTheCaret) {
  TRichDocument doc;
  QTextCursor c(doc.Body());
  for (int i = 0; i < 10; ++i) { c.insertText(QStringLiteral("Zeile")); c.insertBlock(); }
  TPageLayout layout(doc);
  layout.Layout();
  EXPECT_EQ(layout.PageOfPosition(c.position()), 0);
  const double y = layout.YOnPageTw(c.position());
  EXPECT_GT(y, 1000);  // ten lines of 9 points are about 2000 twips
  EXPECT_LT(y, 4000);
}

// A table that must not be split starts on the next page when it would cross the page end.
TEST(Pdf, KeptTablesAreNotSplit) {
  for (bool keep : {false, true}) {
    TRichDocument doc;
    QTextCursor c(doc.Body());
    TPageLayout layout(doc);
    for (int i = 0; i < 200; ++i) {
      c.insertText(QStringLiteral("Zeile"));
      c.insertBlock();
      layout.Layout();
      if (doc.Page.ContentHeightTw() - layout.YOnPageTw(c.position()) < 600) break;
    }
    QTextTableFormat tf;
    if (keep) tf.setProperty(PropKeepTogether, true);
    QTextTable* t = c.insertTable(6, 2, tf);
    layout.Layout();
    const int first = layout.PageOfPosition(t->firstPosition());
    const int last = layout.PageOfPosition(t->lastPosition());
    EXPECT_EQ(first == last, keep);
    EXPECT_EQ(first, keep ? 1 : 0);
  }
}

// The opening pages of a written office report: paragraphs between tables that Qt's incremental
// relayout once left without a single line, so they were missing from PDF and printout.
TEST(Pdf, EveryParagraphBetweenTablesIsLaidOutAndPrinted) {
  TRichDocument doc;
  LoadRtfFile(doc, QStringLiteral(KALORAD_FIXTURES "/richtext/tables-between-paragraphs.rtf"));
  TPageLayout layout(doc);
  const int pages = layout.Layout();
  EXPECT_EQ(pages, 4);
  int unlaid = 0;
  for (QTextBlock b = doc.Body()->begin(); b.isValid(); b = b.next())
    if (b.isVisible() && b.layout()->lineCount() == 0) ++unlaid;
  EXPECT_EQ(unlaid, 0);

  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
  layout.WritePdf(pdf, {});
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Zusammenfassung nach Prozessbereichen:"))) << text.toStdString();
}

// A heading that does not fit at the foot of a page moves to the next one; the PDF holds it there
// only, not also as clipped text at the foot of the page before. Nor is the last line of a full
// page written again at the top of the next.
TEST(Pdf, MovedLinesStandOnTheirOwnPageOnly) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
  TRichDocument doc;
  QTextCursor c(doc.Body());
  TPageLayout layout(doc);
  int lines = 0;
  for (; lines < 300; ++lines) {
    c.insertText(QStringLiteral("Zeile %1").arg(lines));
    c.insertBlock();
    layout.Layout();
    if (doc.Page.ContentHeightTw() - layout.YOnPageTw(c.position()) < 400) break;
  }
  QTextCharFormat big;
  big.setFontPointSize(24);
  c.insertText(QString::fromUtf8("Überschrift Sommer"), big);
  c.insertBlock();
  c.insertText(QStringLiteral("Text danach"), QTextCharFormat());
  ASSERT_EQ(layout.Layout(), 2);
  ASSERT_EQ(layout.PageOfPosition(doc.Body()->find(QString::fromUtf8("Überschrift")).position()), 1);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("b.pdf"));
  layout.WritePdf(pdf, {});
  const QStringList pages = PdfText(pdf).split(QLatin1Char('\f'));
  ASSERT_GE(pages.size(), 2);
  EXPECT_FALSE(pages[0].contains(QString::fromUtf8("Überschrift"))) << pages[0].right(200).toStdString();
  EXPECT_EQ(pages[1].count(QString::fromUtf8("Überschrift Sommer")), 1);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Zeile %1").arg(lines)));
  EXPECT_FALSE(pages[1].contains(QStringLiteral("Zeile"))) << pages[1].left(200).toStdString();
}

// A paragraph right after a table and the one empty paragraph Qt hides there stands whole on the
// next page when it meets a page end: Qt kept its first line across the end, so it was drawn
// clipped at the foot of one page and again at the top of the next. Far into a long document a
// paragraph at a page top still counts on its page (Qt keeps the page height in 1/64 points).
TEST(Pdf, ParagraphAfterATableAtAPageEndStandsOnTheNextPage) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
  auto print = [](TRichDocument& source, TRichDocument& doc) {
    source.CopyTo(doc);
    TPageLayout layout(doc);
    layout.KeepAllTables = true;
    layout.RebuildBody = true;  // a print copy
    return layout.Layout();
  };
  QTemporaryDir dir;
  for (int lines = 55; lines <= 66; ++lines) {
    SCOPED_TRACE(lines);
    TRichDocument source;
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    source.Body()->setDefaultFont(font);
    QTextCursor c(source.Body());
    for (int k = 0; k < lines; ++k) {
      c.insertText(QStringLiteral("Zeile %1").arg(k));
      c.insertBlock();
    }
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setCellSpacing(0);
    tf.setCellPadding(1.4);
    QTextTable* t = c.insertTable(5, 2, tf);
    t->cellAt(4, 1).firstCursorPosition().insertText(QStringLiteral("142.336 kWh/a"));
    c = t->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    c.insertBlock();
    c.insertText(QStringLiteral("Nach der Tabelle"));
    c.insertBlock();
    c.insertText(QStringLiteral("Danach"));
    TRichDocument doc;
    print(source, doc);
    QTextDocument* body = doc.Body();
    const QTextBlock after = body->find(QStringLiteral("Nach der Tabelle")).block();
    const double h = LaidOutPageHeight(body->pageSize().height());
    const double top = body->documentLayout()->blockBoundingRect(after).top() + after.layout()->lineAt(0).y();
    EXPECT_EQ(std::floor((top + 0.5) / h), std::floor((top + after.layout()->lineAt(0).height() - 0.5) / h)) << top;
    const QString pdf = dir.filePath(QStringLiteral("t.pdf"));
    TPageLayout(doc).WritePdf(pdf, {});
    EXPECT_EQ(PdfText(pdf).count(QStringLiteral("Nach der Tabelle")), 1);
  }
  TRichDocument source;
  QTextCursor c(source.Body());
  for (int k = 0; k < 7000; ++k) c.insertText(QStringLiteral("Zeile\n"));
  TRichDocument doc;
  const int pages = print(source, doc);
  ASSERT_GT(pages, 100);
  TPageLayout layout(doc);
  QTextDocument* body = doc.Body();
  const double h = LaidOutPageHeight(body->pageSize().height());
  auto lineTop = [body](const QTextBlock& b) { return body->documentLayout()->blockBoundingRect(b).top() + b.layout()->lineAt(0).y(); };
  QTextBlock top = body->lastBlock().previous();
  while (top.previous().isValid() && lineTop(top.previous()) >= (pages - 1) * h - 0.5) top = top.previous();
  EXPECT_EQ(layout.PageOfPosition(top.position()), pages - 1);
}

TEST(Pdf, MetadataCarriesTitleAuthorAndKeywords) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) GTEST_SKIP() << "pdfinfo fehlt";
  TRichDocument doc;
  QTextCursor(doc.Body()).insertText(QStringLiteral("Inhalt"));
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("m.pdf"));
  TPdfOptions o;
  o.Title = QStringLiteral("m.pdf");
  o.Producer = QStringLiteral("Nuvex Kalorad 2026");
  o.Author = QStringLiteral("Ingenieurbüro Muster & Partner");
  o.Keywords = QStringLiteral("GEG, Nachweis");
  TPageLayout(doc).WritePdf(pdf, o);
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
  p.waitForFinished(30000);
  const QString meta = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(meta.contains(QString::fromUtf8("Ingenieurbüro Muster &amp; Partner"))) << meta.toStdString();
  EXPECT_TRUE(meta.contains(QStringLiteral("GEG, Nachweis")));
  EXPECT_TRUE(meta.contains(QStringLiteral("Nuvex Kalorad 2026")));
}

// A column narrower than its longest word gets the room from a column with width to spare: the
// word stays on one line and the table keeps its width.
TEST(Pdf, NarrowColumnsAreWidenedToTheirLongestWord) {
  TRichDocument doc;
  QTextCursor c(doc.Body());
  QTextTableFormat tf;
  tf.setCellPadding(1.4);
  tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 30), QTextLength(QTextLength::FixedLength, 40),
                                QTextLength(QTextLength::FixedLength, 300)});
  QTextTable* table = c.insertTable(2, 3, tf);
  QTextCharFormat font;
  font.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
  table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Verschattungsfaktor"), font);
  table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("September"), font);
  table->cellAt(0, 2).firstCursorPosition().insertText(QStringLiteral("kurz"), font);
  TPageLayout(doc).Layout();
  const QList<QTextLength> widths = table->format().columnWidthConstraints();
  ASSERT_EQ(widths.size(), 3);
  EXPECT_NEAR(widths[0].rawValue() + widths[1].rawValue() + widths[2].rawValue(), 370, 1e-6);
  EXPECT_GT(widths[0].rawValue(), 30);
  EXPECT_GT(widths[1].rawValue(), 40);
  for (const auto& [row, col] : {std::pair{0, 0}, {1, 1}}) {
    const QTextBlock block = table->cellAt(row, col).firstCursorPosition().block();
    ASSERT_NE(block.layout(), nullptr);
    EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
  }
  // A table whose words fit keeps its widths.
  EXPECT_FALSE(FitColumnsToWords(*table));
}

TEST(Pdf, PrintCopyHasTheDocumentButNotTheWindowsSettings) {
  TRichDocument doc;
  BuildSampleDocument(doc);
  doc.Page.LeftTw = 1400;
  doc.Variables[QStringLiteral("PageOffset")] = QStringLiteral("2");
  // What a window sets only to show the document.
  QTextFrameFormat shown = doc.Body()->rootFrame()->frameFormat();
  shown.setLeftMargin(40);
  shown.setTopMargin(60);
  doc.Body()->rootFrame()->setFrameFormat(shown);
  QTextOption marks = doc.Body()->defaultTextOption();
  marks.setFlags(QTextOption::ShowTabsAndSpaces);
  doc.Body()->setDefaultTextOption(marks);

  TRichDocument copy;
  QTextCursor(copy.Body()).insertText(QStringLiteral("alter Inhalt"));
  doc.CopyTo(copy);
  EXPECT_EQ(copy.Page.LeftTw, 1400);
  EXPECT_EQ(copy.Variables, doc.Variables);
  EXPECT_EQ(copy.Images().keys(), doc.Images().keys());
  ASSERT_FALSE(doc.Images().isEmpty());
  EXPECT_FALSE(copy.Body()->resource(QTextDocument::ImageResource, QUrl(doc.Images().keys().first())).isNull());
  EXPECT_EQ(copy.Body()->rootFrame()->frameFormat().leftMargin(), 0);
  EXPECT_EQ(copy.Body()->rootFrame()->frameFormat().topMargin(), 0);
  EXPECT_FALSE(copy.Body()->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces);
  // Text and formats, run by run, in all three parts.
  for (auto [a, b] : {std::pair{doc.Body(), copy.Body()}, {doc.Header(), copy.Header()}, {doc.Footer(), copy.Footer()}}) {
    ASSERT_EQ(a->blockCount(), b->blockCount());
    EXPECT_EQ(a->defaultFont(), b->defaultFont());
    for (QTextBlock x = a->begin(), y = b->begin(); x.isValid(); x = x.next(), y = y.next()) {
      EXPECT_EQ(x.text(), y.text());
      EXPECT_EQ(x.blockFormat(), y.blockFormat()) << x.text().toStdString();
      for (auto i = x.begin(), j = y.begin(); !i.atEnd(); ++i, ++j) {
        ASSERT_FALSE(j.atEnd());
        EXPECT_EQ(i.fragment().charFormat(), j.fragment().charFormat()) << i.fragment().text().toStdString();
      }
    }
    EXPECT_EQ(AllTables(a).size(), AllTables(b).size());
  }
  // The copy paginates as the document does.
  TRichDocument plain;
  BuildSampleDocument(plain);
  plain.Page.LeftTw = 1400;
  plain.Variables[QStringLiteral("PageOffset")] = QStringLiteral("2");
  EXPECT_EQ(TPageLayout(copy).Layout(), TPageLayout(plain).Layout());
  EXPECT_EQ(copy.Body()->toPlainText(), plain.Body()->toPlainText());
}

// Tab stops, table columns and pictures stand where the document puts them: a tab at 4 cm, a
// second column after 5 cm and a picture 10 cm wide are printed at 4 cm, 5 cm and 10 cm (Qt
// takes these lengths in 1/96 inch, not in points, so they came out at three quarters).
TEST(Pdf, TabsTableColumnsAndPicturesKeepTheirSize) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
  TRichDocument doc;
  LoadRtf(doc, QByteArrayLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                                 "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134"
                                 "\\pard\\tx2268 A\\tab Vier\\par"
                                 "\\trowd\\trgaph0\\cellx2835\\cellx5670\\pard\\intbl Eins\\cell Zwei\\cell\\row"
                                 "\\pard Ende\\par}"));
  QImage red(170, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  red.save(&buffer, "PNG");
  QTextCursor c(doc.Body());
  c.movePosition(QTextCursor::End);
  c.insertBlock();
  InsertImage(doc, c, doc.AddImage(png, QStringLiteral("png")), 5669, 0);
  c.insertText(QStringLiteral("Bildende"));
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("t.pdf"));
  TPageLayout(doc).WritePdf(pdf, TPdfOptions());
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  p.waitForFinished(30000);
  const QString boxes = QString::fromUtf8(p.readAllStandardOutput());
  auto left = [&boxes](const QString& word) {
    const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>%1<").arg(word));
    const QRegularExpressionMatch m = re.match(boxes);
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
  };
  constexpr double margin = 1134 / 20.0, cm = 72 / 2.54;
  EXPECT_NEAR(left(QStringLiteral("Vier")) - margin, 4 * cm, 3);
  EXPECT_NEAR(left(QStringLiteral("Zwei")) - margin, 5 * cm, 3);
  EXPECT_NEAR(left(QStringLiteral("Bildende")) - margin, 10 * cm, 3);
}
