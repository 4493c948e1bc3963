#include "app/familylib/LibGridDB.h"
#include "app/familylib/QNGDB.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

#include "components/library/Datenmodul.h"
#include "components/library/LibraryContent.h"
#include "components/library/LibraryDialogs.h"
#include "components/library/LibraryLayouts.h"
#include "librarydb/LibTable.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

class TSilentDialogs : public ILibraryDialogs {
 public:
  void Error(const QString&) override {}
  bool Confirm(const QString&) override { return true; }
  void Information(const QString&) override {}
};

struct TLibrary {
  QTemporaryDir Dir;
  std::unique_ptr<TData> D;
  TSilentDialogs Boxes;
  TData* previous = Data;
  TLibrary() {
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
    Data = D.get();
  }
  ~TLibrary() { Data = previous; }
};

}  // namespace

TEST(LibGridDB, MaterialEnablingEditAndCopy) {
  TLibrary lib;
  TLibTable& t = lib.D->BSTTabelle;
  ASSERT_GT(t.RecordCount(), 0);
  TfrmLibGridDB w(t, LibGridDefinition(1));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Baustoffe"));
  EXPECT_EQ(w.Grid()->rowCount(), t.RecordCount());
  auto* sd = qobject_cast<QCheckBox*>(w.Eingabe(QStringLiteral("Sd verwenden")));
  ASSERT_TRUE(sd);
  if (sd->isChecked()) sd->click();
  EXPECT_TRUE(w.Eingabe(QStringLiteral("Diffusion min."))->isEnabled());
  EXPECT_FALSE(w.Eingabe(QStringLiteral("Sd (const.)"))->isEnabled());
  sd->click();
  EXPECT_FALSE(w.Eingabe(QStringLiteral("Diffusion min."))->isEnabled());
  EXPECT_TRUE(w.Eingabe(QStringLiteral("Sd (const.)"))->isEnabled());
  // A value typed with a decimal comma is stored as a number.
  auto* lambda = qobject_cast<QLineEdit*>(w.Eingabe(QStringLiteral("Waermeleitfaehigkeit")));
  lambda->setText(QStringLiteral("0,035"));
  emit lambda->textEdited(lambda->text());
  const QString name = t.AsString(QStringLiteral("Baustoff"));
  w.Navigate(5);
  ASSERT_TRUE(t.Locate(QStringLiteral("Baustoff"), {name}));
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("Waermeleitfaehigkeit")), 0.035);
  const int before = t.RecordCount();
  w.Kopieren();
  EXPECT_EQ(t.RecordCount(), before + 1);
  EXPECT_EQ(t.AsString(QStringLiteral("Baustoff")), name + QStringLiteral(" (Kopie)"));
  EXPECT_EQ(t.AsInteger(QStringLiteral("Typ")), 0);
}

TEST(LibGridDB, EveryMemberNamesExistingColumns) {
  TLibrary lib;
  const std::pair<int, TLibTable*> members[] = {
      {1, &lib.D->BSTTabelle}, {6, &lib.D->TarifTabelle}, {10, &lib.D->NutzungTabelle}, {11, &lib.D->SondernachweisTabelle}};
  for (const auto& [tag, table] : members) {
    const TLibGridDef d = LibGridDefinition(tag);
    EXPECT_FALSE(d.Caption.isEmpty()) << tag;
    for (const TLibGridSpalte& s : d.Spalten) EXPECT_GE(table->FindField(s.Field), 0) << tag << " " << s.Field.toStdString();
    for (const TLibGridEingabe& e : d.Eingaben) EXPECT_GE(table->FindField(e.Field), 0) << tag << " " << e.Field.toStdString();
  }
}

TEST(QNGDB, ReadOnlyGridWithTypeNames) {
  TMemTable types(QStringLiteral("T")), p(QStringLiteral("P"));
  types.SetFieldDefs({{QStringLiteral("Typ"), ftInteger, 0}, {QStringLiteral("Bezeichnung"), ftString, 80}});
  types.CreateTable();
  types.Open();
  types.Append();
  types.FieldByName(QStringLiteral("Typ")).SetAsInteger(3);
  types.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Dämmstoffe"));
  types.Post();
  p.SetFieldDefs({{QStringLiteral("Code"), ftString, 20}, {QStringLiteral("Bezeichnung"), ftString, 80}, {QStringLiteral("Typ"), ftInteger, 0}});
  p.CreateTable();
  p.Open();
  for (int t : {3, 7}) {
    p.Append();
    p.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Prozess %1").arg(t));
    p.FieldByName(QStringLiteral("Typ")).SetAsInteger(t);
    p.Post();
  }
  TfrmQNGDB w(p, types);
  ASSERT_EQ(w.Grid()->rowCount(), 2);
  EXPECT_EQ(w.Grid()->item(0, 20)->text(), QStringLiteral("Dämmstoffe"));
  EXPECT_EQ(w.Grid()->item(1, 20)->text(), QStringLiteral("Unbekannt"));
  EXPECT_EQ(w.Grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(LibGridDB, UsageProfileTabsFilterByTypeAndEndWithTheWindow) {
  TLibrary lib;
  TLibTable& t = lib.D->NutzungTabelle;
  const int all = t.RecordCount();
  int own = 0, standard = 0;
  for (t.First(); !t.Eof(); t.Next()) {
    own += t.AsInteger(QStringLiteral("Typ")) == 0;
    standard += t.AsInteger(QStringLiteral("Typ")) == 1;
  }
  {
    TfrmLibGridDB w(t, LibGridDefinition(10));
    ASSERT_TRUE(w.Tabs());
    EXPECT_EQ(w.Grid()->rowCount(), own);
    w.Tabs()->setCurrentIndex(2);
    EXPECT_EQ(w.Grid()->rowCount(), all);
    w.Tabs()->setCurrentIndex(1);
    EXPECT_EQ(w.Grid()->rowCount(), standard);
  }
  EXPECT_FALSE(t.Filtered());
  EXPECT_EQ(t.RecordCount(), all);
}
