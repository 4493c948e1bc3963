/*
 * Sets up what a chapter test needs and reads the result back from the finished document. The
 * constructor points the application folders at the source resources, then the project passes its
 * mode on and builds the chapter context. Chapters write through that context, and Text, Table and
 * Cell look into the writer's text body afterwards.
 */
#include "ChapterTest.h"

#include <QTextCursor>
#include <gtest/gtest.h>

#include "shared/AppFolders.h"

namespace chaptertest {

namespace {
TAppFolders saved;
}

TResourceFolders::TResourceFolders() {
  saved = AppFolders();
  TAppFolders f = saved;
  f.ResPath = QStringLiteral(KALORAD_SOURCE_RESOURCES "/");
  f.ResOverlayPath = temp_.path() + QStringLiteral("/overlay/");
  f.TempDir = TempDir();
  SetAppFolders(f);
}

TResourceFolders::~TResourceFolders() { SetAppFolders(saved); }

TChapterProject::TChapterProject(TOutputMode mode, TPrjMode prjMode) : writer(mode) {
  daten.PrjMode = prjMode;
  tabSlots.PrjMode = prjMode;
  // The context is built last, on the members of this object and with both modes already set.
  kontext = std::make_unique<TKapitelKontext>(writer, ptab, tabSlots, daten, stores);
}

QString TChapterProject::Text() const { return const_cast<TAusgabeWriter&>(writer).TextMemo().Body()->toPlainText(); }

QTextTable* TChapterProject::Table(const QString& name) const {
  return richtext::FindTable(const_cast<TAusgabeWriter&>(writer).TextMemo().Body(), name);
}

QString TChapterProject::Cell(const QString& table, int col, int row) const {
  QTextTable* t = Table(table);
  // A missing table or cell yields a marker text, so a failed comparison names the cause instead
  // of crashing.
  if (!t) return QStringLiteral("<keine Tabelle %1>").arg(table);
  if (row >= t->rows() || col >= t->columns()) return QStringLiteral("<keine Zelle>");
  const QTextTableCell c = t->cellAt(row, col);
  QTextCursor cur(t->document());
  cur.setPosition(c.firstPosition());
  cur.setPosition(c.lastPosition(), QTextCursor::KeepAnchor);
  return cur.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

}  // namespace chaptertest
