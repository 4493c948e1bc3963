// The contents of a written report as the editor shows and saves them name the pages the chapters
// are printed on. Print keeps the tables whole ("Tabellen nicht trennen"), which the document's own
// layout does not: in the ten-zone office's report the zone chapters hold dozens of tables that
// print moves to the next page, and the document's own pages fall a dozen behind.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>

#include "BerechneteFixture.h"
#include "ReportRun.h"
#include "app/editor/Editor.h"
#include "richtext/PageLayout.h"
#include "richtext/RtfReader.h"

namespace {

QStringList ContentsLines(QTextDocument* body, int entries) {
  QStringList lines;
  QTextTable* contents = richtext::FindTable(body, QStringLiteral("Inhalt"));
  if (!contents) return lines;
  for (int i = 0; i < entries && i + 1 < contents->rows(); ++i) lines << contents->cellAt(i + 1, 0).firstCursorPosition().block().text();
  return lines;
}

TEST(ContentsPages, TheEditorShowsAndSavesThePrintedPages) {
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

  // The printed pages, from a print copy of the written document.
  richtext::TRichDocument print;
  a->TextMemo().CopyTo(print);
  richtext::TPageLayout layout(print);
  layout.KeepAllTables = true;
  layout.RebuildBody = true;
  layout.Layout();
  QStringList printed;
  for (const auto& [title, bookmark] : a->Inhalt)
    printed << title + QStringLiteral("\t %1").arg(layout.PageOfPosition(richtext::BookmarkPosition(print.Body(), bookmark)) + 1);
  ASSERT_NE(ContentsLines(a->TextMemo().Body(), 3), printed) << "the document's own layout gives the printed pages already";

  TfrmEditor editor(nullptr, QStringLiteral("Test"), nullptr, 0, false);
  editor.ShowWritten(a->TextMemo(), a->OutputFile);
  editor.SaveAgainWhenCounted();
  editor.show();
  QEventLoop loop;
  QTimer::singleShot(180000, &loop, [&loop] { loop.exit(1); });
  QObject::connect(&editor, &TfrmEditor::PagesCounted, &loop, [&loop] { loop.exit(0); });
  ASSERT_EQ(loop.exec(), 0) << "the pages were not counted";

  EXPECT_EQ(ContentsLines(editor.Document().Body(), 3), printed);
  EXPECT_FALSE(editor.Modified());
  richtext::TRichDocument saved;
  richtext::LoadRtfFile(saved, a->OutputFile);
  EXPECT_EQ(ContentsLines(saved.Body(), 3), printed);
}

}  // namespace
