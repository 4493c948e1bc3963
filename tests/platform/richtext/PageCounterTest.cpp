// Pages counted in a thread of their own, on a copy made piece by piece, are the pages the layout
// of a print copy gives in the caller's thread; a change while a count is on its way is counted,
// and a count overtaken by a newer one is not reported.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QTimer>

#include "SampleDocument.h"
#include "richtext/PageCounter.h"
#include "richtext/PageLayout.h"
#include "richtext/RtfReader.h"

using namespace richtext;

namespace {

TPageCount CountHere(const TRichDocument& source) {
  TRichDocument doc;
  source.CopyTo(doc);
  TPageLayout layout(doc);
  layout.KeepAllTables = true;
  layout.RebuildBody = true;
  TPageCount r;
  r.Pages = layout.Layout();
  for (QTextBlock b = doc.Body()->begin(); b.isValid(); b = b.next()) r.BlockPages << layout.PageOfPosition(b.position());
  return r;
}

// Runs the event loop until the counter reports (every report is kept), or `ms` have passed.
QList<TPageCount> WaitForCounts(TPageCounter& counter, int ms = 20000) {
  QList<TPageCount> got;
  QEventLoop loop;
  QObject::connect(&counter, &TPageCounter::Counted, &loop, [&](const TPageCount& r) {
    got << r;
    // Whatever else would come is given a moment to show up.
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
  });
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  return got;
}

// A table opens the document; pages broken by hand and by length.
void BuildPagedDocument(TRichDocument& doc) {
  QTextCursor c(doc.Body());
  QTextTable* t = c.insertTable(3, 2);
  t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Projekt"));
  c = t->lastCursorPosition();
  c.movePosition(QTextCursor::NextBlock);
  for (int i = 0; i < 300; ++i) {
    c.insertText(QStringLiteral("Absatz %1 über die Gebäudehülle und ihre Wärmebrücken.").arg(i + 1));
    c.insertBlock();
    if (i % 70 == 69) InsertPageBreak(c);
  }
}

TPageCountRequest Request(QList<int> widths = {}) {
  TPageCountRequest r;
  r.KeepAllTables = true;
  r.ThumbnailWidths = widths;
  return r;
}

TEST(PageCounter, CountsInItsThreadWhatTheLayoutCountsHere) {
  TRichDocument sample, paged, house;
  BuildSampleDocument(sample);
  BuildPagedDocument(paged);
  LoadRtfFile(house, QStringLiteral(KALORAD_FIXTURES "/richtext/einfamilienhaus-bericht.rtf"));
  const struct {
    const char* name;
    const TRichDocument& doc;
    int leastPages;
  } cases[] = {{"Muster", sample, 2}, {"Seitenwechsel", paged, 5}, {"Bericht Einfamilienhaus", house, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TPageCount here = CountHere(c.doc);
    TPageCounter counter;
    counter.Start(c.doc, Request({60}));
    const QList<TPageCount> got = WaitForCounts(counter);
    ASSERT_EQ(got.size(), 1);
    EXPECT_GE(here.Pages, c.leastPages);
    EXPECT_EQ(got[0].Pages, here.Pages);
    EXPECT_EQ(got[0].BlockPages, here.BlockPages);
    ASSERT_EQ(got[0].Thumbnails.value(60).size(), here.Pages);
    EXPECT_EQ(got[0].Thumbnails.value(60).first().width(), 60);
  }
}

TEST(PageCounter, ChangesOnTheWayAreCountedAndOvertakenCountsDropped) {
  // The house report takes a few steps to copy and a while to lay out.
  TRichDocument house;
  LoadRtfFile(house, QStringLiteral(KALORAD_FIXTURES "/richtext/einfamilienhaus-bericht.rtf"));
  auto addPage = [&house](bool atStart) {
    QTextCursor c(house.Body());
    if (!atStart) c.movePosition(QTextCursor::End);
    InsertPageBreak(c);
    c.insertText(QStringLiteral("Neue Seite"));
  };
  {
    // Changed at its start after the first piece was copied: the copy starts again.
    TPageCounter counter;
    counter.StepMs = 0;  // one piece per step
    counter.Start(house, Request());
    QCoreApplication::processEvents();
    addPage(true);
    const QList<TPageCount> got = WaitForCounts(counter);
    ASSERT_EQ(got.size(), 1);
    const TPageCount here = CountHere(house);
    EXPECT_EQ(got[0].Pages, here.Pages);
    EXPECT_EQ(got[0].BlockPages, here.BlockPages);
  }
  {
    // A newer count while one is being copied: the copy starts again, one report.
    TPageCounter counter;
    counter.StepMs = 0;
    counter.Start(house, Request());
    QCoreApplication::processEvents();
    counter.Start(house, Request({60}));
    const QList<TPageCount> got = WaitForCounts(counter);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].Pages, CountHere(house).Pages);
    EXPECT_EQ(got[0].Thumbnails.value(60).size(), got[0].Pages);
  }
  {
    // A newer count while one runs in its thread: only the newer one is reported.
    TPageCounter counter;
    int reports = 0;
    QObject::connect(&counter, &TPageCounter::Counted, [&reports] { ++reports; });
    counter.Start(house, Request());
    QEventLoop wait;
    QTimer::singleShot(150, &wait, &QEventLoop::quit);
    wait.exec();
    addPage(false);
    counter.Start(house, Request());
    const QList<TPageCount> got = WaitForCounts(counter);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(got[0].Pages, CountHere(house).Pages);
  }
  TRichDocument doc;
  BuildPagedDocument(doc);
  {
    // Cancelled, or gone while counting: nothing is reported and nothing is left running.
    TPageCounter counter;
    counter.Start(doc, Request());
    counter.Cancel();
    EXPECT_TRUE(WaitForCounts(counter, 500).isEmpty());
    auto gone = std::make_unique<TPageCounter>();
    gone->Start(doc, Request({60}));
    QEventLoop wait;
    QTimer::singleShot(100, &wait, &QEventLoop::quit);
    wait.exec();
    gone.reset();
  }
}

}  // namespace
