#include "app/tablelib/TabellenDB.h"

#include "components/library/Datenmodul.h"
#include "components/library/LibraryContent.h"
#include "components/library/LibraryDialogs.h"
#include "components/library/LibraryLayouts.h"
#include "components/library/ReferenceTables.h"
#include "librarydb/LibTable.h"
#include "richtext/RichDocument.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextTable>

#include <memory>

namespace {

class TSilentDialogs : public ILibraryDialogs {
 public:
  void Error(const QString& t) override { Errors << t; }
  bool Confirm(const QString&) override { return true; }
  void Information(const QString&) override {}
  QStringList Errors;
};

// The library with the delivered table definitions and table value catalogue.
struct TTableLibrary {
  QTemporaryDir Dir;
  std::unique_ptr<TData> D;
  TSilentDialogs Boxes;
  TTableLibrary() {
    const QString res = QStringLiteral(KALORAD_SOURCE_RESOURCES);
    const QString db = Dir.filePath(QStringLiteral("DB")), def = Dir.filePath(QStringLiteral("Default"));
    QDir().mkpath(db);
    QDir().mkpath(def);
    EnsureLibraryFolder(db, LibraryLayouts::LibraryFolderTables(), QDir(res).filePath(QStringLiteral("DB")));
    EnsureLibraryFolder(def, LibraryLayouts::StandardFolderTables(), QDir(res).filePath(QStringLiteral("Default")));
    D = std::make_unique<TData>();
    D->Dialogs = &Boxes;
    D->AdsConnection.SetConnectPath(db);
    D->AdsConnectionStandard.SetConnectPath(def);
    D->AdsConnection.Connect();
    D->AdsConnectionStandard.Connect();
    D->OpenLibraryTables();
    LoadReferenceTable(D->TabellenWerteTabelle, *FindReferenceTableDef(QStringLiteral("Werte2.adb")),
                       QDir(res).filePath(QStringLiteral("Werte2.adb")));
  }
};

QStringList Items(QComboBox* c) {
  QStringList l;
  for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
  return l;
}

QString CellText(QTextTable* t, int col, int row) {
  const QTextTableCell cell = t->cellAt(row, col);
  QTextCursor c = cell.firstCursorPosition();
  c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return c.selectedText();
}

}  // namespace

TEST(TabellenDB, DefinitionsValueListsByRowKindAndPreview) {
  TTableLibrary lib;
  TLibTable& t = lib.D->TabellenTabelle;
  ASSERT_TRUE(t.Locate(QStringLiteral("Bezeichnung"), {QStringLiteral("Endenergie je Energieträger")}));
  TfrmTabellenDB w(*lib.D);
  auto* name = w.findChild<QLineEdit*>(QStringLiteral("dbedtBezeichnung"));
  auto* kind = w.findChild<QComboBox*>(QStringLiteral("dbcbColumn1"));
  auto* value2 = w.findChild<QComboBox*>(QStringLiteral("dblcbColumn2"));
  ASSERT_TRUE(name && kind && value2);
  EXPECT_EQ(name->text(), QStringLiteral("Endenergie je Energieträger"));
  // The user's own definition: its name can be edited, there is no standard to go back to.
  EXPECT_TRUE(name->isEnabled());
  EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("btnStandard"))->isEnabled());
  EXPECT_EQ(kind->currentText(), QStringLiteral("Energieträger"));
  // The values offered are those of the row kind, the stored one chosen.
  EXPECT_EQ(value2->currentText(), QStringLiteral("Endenergie"));
  EXPECT_TRUE(Items(value2).contains(QStringLiteral("Energiepreis")));
  EXPECT_FALSE(Items(value2).contains(QStringLiteral("U-Wert")));
  // The preview: the table "Test" with the sample rows and sample numbers.
  QTextTable* preview = richtext::FindTable(w.PreviewView()->document(), QStringLiteral("Test"));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->columns(), 4);
  EXPECT_EQ(preview->rows(), 12);  // with the sum row
  EXPECT_EQ(CellText(preview, 0, 1), QStringLiteral("Energieträger"));
  EXPECT_EQ(CellText(preview, 0, 5), QStringLiteral("Energieträger 1"));
  EXPECT_EQ(CellText(preview, 1, 1), QStringLiteral("Endenergie"));
  EXPECT_EQ(CellText(preview, 1, 5), QStringLiteral("123"));
  EXPECT_EQ(CellText(preview, 1, 11), QStringLiteral("1.111"));
  EXPECT_EQ(CellText(preview, 0, 11), QStringLiteral("Summe"));

  // A copy, and a value chosen goes into the record at once.
  w.btnKopierenClick();
  EXPECT_EQ(t.AsString(QStringLiteral("Bezeichnung")), QStringLiteral("Endenergie je Energieträger (Kopie)"));
  EXPECT_FALSE(t.AsBoolean(QStringLiteral("Fix")));
  EXPECT_TRUE(name->isEnabled());
  auto* value5 = w.findChild<QComboBox*>(QStringLiteral("dblcbColumn5"));
  value5->setCurrentIndex(value5->findText(QStringLiteral("Primärenergiefaktor")));
  emit value5->activated(value5->currentIndex());
  EXPECT_EQ(t.AsInteger(QStringLiteral("Column5")), 1035);
  preview = richtext::FindTable(w.PreviewView()->document(), QStringLiteral("Test"));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->columns(), 5);
  // Another row kind offers other values.
  kind->setCurrentIndex(kind->findText(QStringLiteral("Monate")));
  emit kind->activated(kind->currentIndex());
  EXPECT_EQ(t.AsInteger(QStringLiteral("Column1")), 3);
  EXPECT_TRUE(Items(value2).contains(QStringLiteral("Primärenergie")));
  EXPECT_FALSE(Items(value2).contains(QStringLiteral("Energiepreis")));
  EXPECT_TRUE(lib.Boxes.Errors.isEmpty());
}
