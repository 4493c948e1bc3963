#include "app/serviceslib/AnlagenDB.h"

#include "components/library/AnlagenDBLogik.h"
#include "components/library/Datenmodul.h"
#include "components/library/LibraryContent.h"
#include "components/library/LibraryDialogs.h"
#include "components/library/LibraryLayouts.h"
#include "components/library/ReferenceTables.h"
#include "dataui/DBControls.h"
#include "librarydb/LibTable.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "services/EingabePanel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

class TSilentDialogs : public ILibraryDialogs {
 public:
  void Error(const QString& t) override { Errors << t; }
  bool Confirm(const QString&) override { return true; }
  void Information(const QString&) override {}
  QStringList Errors;
};

// The delivered library with the building-services description tables.
struct TGeneratorLibrary {
  QTemporaryDir Dir;
  std::unique_ptr<TData> D;
  TSilentDialogs Boxes;
  TGeneratorLibrary() {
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
    for (const char* name : {"anlagen2.adb", "anlagen2input.adb", "anlagen2detail.adb"})
      D->LoadReferenceTable(*FindReferenceTableDef(QString::fromLatin1(name)), QDir(res).filePath(QString::fromLatin1(name)));
  }
};

// A user's choice in one of the window's lists.
void Choose(TDBLookupCombo* c, int value) {
  const int i = c->findData(value);
  ASSERT_GE(i, 0) << value;
  c->setCurrentIndex(i);
  emit c->activated(i);
}

}  // namespace

TEST(AnlagenDB, StoredGeneratorShowsPageValueRowsAndCOP) {
  TGeneratorLibrary lib;
  TLibTable& t = lib.D->AnlagenDBTabelle;
  ASSERT_TRUE(t.Locate(QStringLiteral("Bezeichnung"), {QStringLiteral("Luft/Wasser-Wärmepumpe 10 kW (Beispiel)")}));
  const qint64 mark = t.Bookmark();
  TfrmAnlagenDB w(*lib.D);
  for (int r = 0; r < w.Grid()->rowCount(); ++r)
    if (w.Grid()->item(r, 0)->data(Qt::UserRole).toLongLong() == mark) w.Grid()->setCurrentCell(r, 0);
  EXPECT_EQ(w.Seite(), QStringLiteral("ETW"));
  EXPECT_EQ(w.Grid()->item(w.Grid()->currentRow(), 1)->text(), QStringLiteral("TW"));
  EXPECT_EQ(w.Grid()->item(w.Grid()->currentRow(), 2)->text(), QStringLiteral("Erzeugung"));
  // Kind and function of a stored component are fixed.
  EXPECT_FALSE(w.TypBox()->isEnabled());
  ASSERT_NE(w.InputPanel(), nullptr);
  // The value rows are the description's "bDB" values in number order, packed from position 1.
  TMemTable details;
  details.AttachTo(lib.D->AnlagenDetailTabelle);
  QStringList expected;
  for (const TWertPosition& p : WertPositionen(details, 1, 6, 20))
    if (p.DB) expected << QStringLiteral("W%1").arg(p.WNr);
  QStringList shown;
  for (int pos = 1; pos <= 12; ++pos) {
    const auto z = w.Wertzeile(pos);
    if (z.Visible) {
      shown << z.Field;
    } else {
      EXPECT_GE(pos, expected.size() + 1);
    }
  }
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(w.COPButton()->isEnabled());  // sub-type 20 of drinking water has no operating data
}

TEST(AnlagenDB, NewRecordKindAndSubTypeDefaultsThenPost) {
  TGeneratorLibrary lib;
  TLibTable& t = lib.D->AnlagenDBTabelle;
  const int before = t.RecordCount();
  TfrmAnlagenDB w(*lib.D);
  w.Neu();
  EXPECT_EQ(w.Seite(), QStringLiteral("00"));
  EXPECT_TRUE(w.TypBox()->isEnabled());
  EXPECT_FALSE(w.Record().FieldByName(QStringLiteral("GUID")).AsString().isEmpty());
  // Heating generation offers many sub-types: none is chosen and the panel waits for the choice.
  Choose(w.TypBox(), 3);
  Choose(w.FunktionBox(), 6);
  EXPECT_EQ(w.Seite(), QStringLiteral("EH"));
  EXPECT_EQ(w.Record().FieldByName(QStringLiteral("SubTyp")).AsInteger(), 0);
  EXPECT_EQ(w.InputPanel(), nullptr);
  // Choosing the "Anlagenart" clears the values and takes the sub-type's defaults ("I1" 5 for a
  // hydraulically connected single stove).
  w.Record().FieldByName(QStringLiteral("W1")).SetAsFloat(7);
  Choose(w.SubTypBox(), 12);
  ASSERT_EQ(w.Record().FieldByName(QStringLiteral("SubTyp")).AsInteger(), 12) << w.Seite().toStdString();
  ASSERT_NE(w.InputPanel(), nullptr);
  EXPECT_TRUE(w.Record().FieldByName(QStringLiteral("W1")).IsNull());
  EXPECT_EQ(w.Record().FieldByName(QStringLiteral("I1")).AsInteger(), 5);
  EXPECT_FALSE(w.COPButton()->isEnabled());
  Choose(w.SubTypBox(), 8);  // air-to-water heat pump
  EXPECT_TRUE(w.COPButton()->isEnabled());
  w.Record().FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Neue Wärmepumpe"));
  ASSERT_TRUE(w.Speichern());
  EXPECT_EQ(t.RecordCount(), before + 1);
  ASSERT_TRUE(t.Locate(QStringLiteral("Bezeichnung"), {QStringLiteral("Neue Wärmepumpe")}));
  EXPECT_EQ(t.AsInteger(QStringLiteral("Typ")), 3);
  EXPECT_EQ(t.AsInteger(QStringLiteral("SubTyp")), 8);
  EXPECT_FALSE(t.AsString(QStringLiteral("GUID")).isEmpty());
  EXPECT_FALSE(w.TypBox()->isEnabled());
}

TEST(AnlagenDB, OperatingDataOnlyForHeatPumpSubTypes) {
  struct TCase {
    int typ, funktion, sub;
    bool cop;
  } cases[] = {{1, 6, 14, true}, {1, 6, 11, false}, {1, 6, 12, true}, {1, 6, 17, false}, {3, 6, 8, true},
               {3, 6, 11, false}, {3, 6, 23, true}, {3, 6, 24, false}, {3, 5, 9, false}, {4, 6, 9, false}};
  for (const TCase& c : cases) EXPECT_EQ(anlagendb::COPMoeglich(c.typ, c.funktion, c.sub), c.cop) << c.typ << c.funktion << c.sub;
}
