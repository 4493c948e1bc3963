// The contents of a long report name the pages its chapters begin on when printed: the print
// keeps the tables whole, and the zone chapters of the ten-zone office hold dozens of them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextTable>

#include "BerechneteFixture.h"
#include "ReportRun.h"
#include "richtext/PageLayout.h"

namespace {

TEST(ContentsPages, TheContentsNameThePrintedPages) {
  QTemporaryDir dir;
  reportrun::TResourceFolders folders{dir};
  berechnetefixture::TKernel kernel;
  reportrun::TProjekt p{prjNWG};
  berechnetefixture::LoadAndCalculate("buero-10-zonen.prj", modeGEG, p.z, p.stores, kernel, dir);
  reportrun::TReportLibrary library(dir);
  int id = 100;
  for (const char* name : {"Inhaltsverzeichnis", "Übersicht Zonen", "Zonenberechnungen", "Kurzergebnisse"})
    reportrun::AddForm(p.z.PTabellen.BerichtTabelle, ++id, QString::fromUtf8(name));
  const std::unique_ptr<TAusgabe> a = reportrun::RunReport(p, dir);
  ASSERT_FALSE(a->CloseFlag) << library.lines.lines.join("\n").toStdString();
  ASSERT_TRUE(a->Settings.KeepTables);
  ASSERT_EQ(a->Inhalt.size(), 3);

  richtext::TRichDocument print;
  a->TextMemo().CopyTo(print);
  richtext::TPageLayout layout(print);
  layout.KeepAllTables = true;
  layout.RebuildBody = true;
  layout.Layout();
  QTextTable* contents = richtext::FindTable(a->TextMemo().Body(), QStringLiteral("Inhalt"));
  ASSERT_NE(contents, nullptr);
  for (int i = 0; i < a->Inhalt.size(); ++i) {
    const int page = layout.PageOfPosition(richtext::BookmarkPosition(print.Body(), a->Inhalt[i].second)) + 1;
    EXPECT_EQ(contents->cellAt(i + 1, 0).firstCursorPosition().block().text(), a->Inhalt[i].first + QStringLiteral("\t %1").arg(page));
  }
  EXPECT_GT(layout.PageCount(), 20);
}

}  // namespace
