#pragma once
// A project in its tables with a report document: the chapter context over them and read-back of
// the document's tables and text.

#include <QTemporaryDir>
#include <QTextTable>
#include <memory>

#include "../../calc/driver/DriverProject.h"
#include "report/chapters/KapitelKontext.h"
#include "richtext/RichDocument.h"

namespace chaptertest {

// Points the resource folder at the delivered resources (with an empty per-user overlay) for the
// life of the object.
class TResourceFolders {
 public:
  TResourceFolders();
  ~TResourceFolders();
  QString TempDir() const { return temp_.path() + QLatin1Char('/'); }

 private:
  QTemporaryDir temp_;
};

struct TChapterProject : driverfixture::TProject {
  explicit TChapterProject(TOutputMode mode = outWP, TPrjMode prjMode = prjWG);
  TResourceFolders folders;
  TAusgabeWriter writer;
  std::unique_ptr<TKapitelKontext> kontext;
  TKapitelKontext& K() { return *kontext; }
  // The whole body as plain text (paragraphs and cells separated by line breaks).
  QString Text() const;
  // A table of the document by name, and the plain text of one of its cells (column, row).
  QTextTable* Table(const QString& name) const;
  QString Cell(const QString& table, int col, int row) const;
};

}  // namespace chaptertest
