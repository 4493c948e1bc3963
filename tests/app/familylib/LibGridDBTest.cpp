#include "app/familylib/LibGridDB.h"
#include "app/familylib/QNGDB.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

#include "components/library/Datenmodul.h"
#include "components/library/LibraryContent.h"
#include "components/library/LibraryDialogs.h"
#include "components/library/LibraryLayouts.h"
#include "components/library/ReferenceTables.h"
#include "app/familylib/LibRecordPanel.h"
#include "app/familylib/LibraryGrid.h"
#include "shared/AppFolders.h"
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QHeaderView>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include "librarydb/LibTable.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QFileInfo>
#include "TestSupport.h"
#include "SilentLibraryDialogs.h"

#include <memory>

namespace {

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

// Opened in the main window's area, the process list shows at its own size, not squeezed to the
// minimum of its buttons and grid.
TEST(QNGDB, OpensAtItsSizeInTheWindowArea) {
  TMemTable types(QStringLiteral("T")), p(QStringLiteral("P"));
  types.SetFieldDefs({{QStringLiteral("Typ"), ftInteger, 0}, {QStringLiteral("Bezeichnung"), ftString, 80}});
  types.CreateTable();
  types.Open();
  p.SetFieldDefs({{QStringLiteral("Code"), ftString, 20}, {QStringLiteral("Bezeichnung"), ftString, 80}, {QStringLiteral("Typ"), ftInteger, 0}});
  p.CreateTable();
  p.Open();
  QMdiArea area;
  area.resize(1400, 900);
  area.show();
  QMdiSubWindow* sub = area.addSubWindow(new TfrmQNGDB(p, types));
  sub->widget()->show();
  QApplication::processEvents();
  EXPECT_GE(sub->widget()->width(), 1000);
  EXPECT_GE(sub->widget()->height(), 600);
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

// The material window's life-cycle panel: one tab per data version, the current material's row of
// that version; a row entered on the second tab belongs to version 2; a chosen process brings its
// unit and service life and a factor of 1. Category, standard, hatch and colour are inputs.
TEST(LibGridDB, MaterialLifeCycleTabsAndProcessChoice) {
  TLibrary lib;
  const QString res = QStringLiteral(KALORAD_SOURCE_RESOURCES);
  for (const char* f : {"BSTLCAVersion.adb", "QNGMaterial.adb", "BSTTyp.adb", "BSTNorm.adb"})
    lib.D->LoadReferenceTable(*FindReferenceTableDef(QLatin1String(f)), QDir(res).filePath(QLatin1String(f)));
  ASSERT_EQ(lib.D->BSTLCAVersionTabelle.RecordCount(), 2);
  TLibTable& t = lib.D->BSTTabelle;
  t.Append();
  t.SetValue(QStringLiteral("Baustoff"), QStringLiteral("Prüfstoff"));
  t.SetValue(QStringLiteral("Waermeleitfaehigkeit"), 0.04);
  ASSERT_TRUE(t.Post());
  const QString guid = t.AsString(QStringLiteral("GUID"));
  TLibTable& lca = lib.D->BSTLCATabelle;
  {
    TfrmLibGridDB w(t, LibGridDefinition(1));
    ASSERT_TRUE(t.Locate(QStringLiteral("Baustoff"), {QStringLiteral("Prüfstoff")}));
    w.Refresh();
    for (const char* f : {"Kategorie", "Norm", "Schraffur", "Color"}) EXPECT_NE(w.Eingabe(QLatin1String(f)), nullptr) << f;
    EXPECT_EQ(qobject_cast<QComboBox*>(w.Eingabe(QStringLiteral("Schraffur")))->count(), 9);
    auto* tabs = w.findChild<QTabBar*>(QStringLiteral("tcLCAVersion"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("LCA-Daten 2024"));
    tabs->setCurrentIndex(1);
    auto* panel = w.findChild<QGroupBox*>(QStringLiteral("gbLCA"))->findChild<TLibRecordPanel*>();
    ASSERT_NE(panel, nullptr);
    // The first process of the library, chosen as primary process.
    auto* primary = qobject_cast<QComboBox*>(panel->Input(QStringLiteral("LCAUUID")));
    ASSERT_NE(primary, nullptr);
    ASSERT_GT(primary->count(), 1);
    TMemTable& q = lib.D->QNGMaterialTabelle;
    ASSERT_TRUE(q.Locate(QStringLiteral("GUID"), primary->itemData(1)));
    const QString unit = q.FieldByName(QStringLiteral("Einheit")).AsString();
    const int nd = q.FieldByName(QStringLiteral("ND")).AsInteger();
    primary->setCurrentIndex(1);
    emit primary->activated(1);
    ASSERT_EQ(lca.RecordCount(), 1);
    EXPECT_EQ(lca.AsInteger(QStringLiteral("VersionID")), 2);
    EXPECT_EQ(lca.AsString(QStringLiteral("BSTGUID")), guid);
    EXPECT_EQ(lca.AsString(QStringLiteral("LCAEinh1")), unit);
    EXPECT_EQ(lca.AsInteger(QStringLiteral("LCAND1")), nd);
    EXPECT_DOUBLE_EQ(lca.AsFloat(QStringLiteral("LCAF1")), 1.0);
    EXPECT_EQ(qobject_cast<QLineEdit*>(panel->Input(QStringLiteral("LCAEinh1")))->text(), unit);
    // The first version has no row of this material.
    tabs->setCurrentIndex(0);
    EXPECT_EQ(lca.RecordCount(), 0);
    EXPECT_TRUE(qobject_cast<QComboBox*>(panel->Input(QStringLiteral("LCAUUID")))->currentText().isEmpty());
  }
  // The window's filter and new-record hook end with it.
  EXPECT_FALSE(lca.Filtered());
  ASSERT_TRUE(lca.Locate(QStringLiteral("BSTGUID;VersionID"), {guid, 2}));
}

// Every library window of the family keeps its grid layout in its own file; rows are striped by
// the setting.
// A per-user configuration folder of its own while the test runs.
struct TConfigFolder {
  QTemporaryDir Dir;
  TAppFolders Saved = AppFolders();
  TConfigFolder() {
    TAppFolders f = Saved;
    f.UserConfigPath = Dir.path() + QLatin1Char('/');
    SetAppFolders(f);
  }
  ~TConfigFolder() { SetAppFolders(Saved); }
  QString filePath(const QString& name) const { return Dir.filePath(name); }
};

TEST(LibGridDB, GridLayoutSurvivesTheWindowAndRowsAreStriped) {
  TLibrary lib;
  TConfigFolder config;
  const std::pair<int, const char*> files[] = {{1, "dbbaustoff.ini"}, {10, "dbnutzung.ini"}, {11, "dbsondernachweis.dat"}};
  for (const auto& [tag, file] : files) {
    TLibTable& t = tag == 1 ? lib.D->BSTTabelle : tag == 10 ? lib.D->NutzungTabelle : lib.D->SondernachweisTabelle;
    {
      TfrmLibGridDB w(t, LibGridDefinition(tag));
      w.Grid()->horizontalHeader()->resizeSection(1, 77);
      w.Grid()->horizontalHeader()->moveSection(2, 1);
    }
    EXPECT_TRUE(QFileInfo::exists(config.filePath(QLatin1String(file)))) << file;
    TfrmLibGridDB again(t, LibGridDefinition(tag));
    EXPECT_EQ(again.Grid()->horizontalHeader()->sectionSize(1), 77) << file;
    EXPECT_EQ(again.Grid()->horizontalHeader()->visualIndex(2), 1) << file;
  }
  // A broken layout file leaves the grid as designed.
  WriteFileBytes(config.filePath(QStringLiteral("dbbaustoff.ini")), "\x01\x02 kein Layout");
  {
    TfrmLibGridDB w(lib.D->BSTTabelle, LibGridDefinition(1));
    EXPECT_EQ(w.Grid()->horizontalHeader()->visualIndex(2), 2);
  }
  QTableWidget g(2, 2);
  ApplyLibraryStriping(&g, true);
  EXPECT_TRUE(g.alternatingRowColors());
  EXPECT_EQ(g.palette().color(QPalette::AlternateBase), QColor(0xF0, 0xFB, 0xFF));
  ApplyLibraryStriping(&g, false);
  EXPECT_FALSE(g.alternatingRowColors());
}

namespace {
// A left click on the middle of a header section, as the user gives it.
void ClickHeader(QHeaderView* h, int section) {
  const QPoint at(h->sectionViewportPosition(section) + h->sectionSize(section) / 2, h->height() / 2);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, QPointF(at), h->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &e);
  }
  QApplication::processEvents();
}

double CellNumber(const QTableWidget* g, int row, int column) {
  bool ok = false;
  const double v = QLocale(QLocale::German).toDouble(g->item(row, column)->text(), &ok);
  return ok ? v : -1;
}
}  // namespace

// The material list sorts by a column whose header is clicked: numbers by value (0,15 before 2),
// a second click the other way round; the record being shown keeps its row selected, and the
// sort column is still there when the window opens again.
TEST(LibGridDB, HeaderClickSortsByValueAndKeepsTheCurrentRecord) {
  TLibrary lib;
  TConfigFolder config;
  TLibTable& t = lib.D->BSTTabelle;
  int lambda = -1;
  {
    TfrmLibGridDB w(t, LibGridDefinition(1));
    w.resize(1200, 700);
    w.show();
    QApplication::processEvents();
    QTableWidget* g = w.Grid();
    for (int c = 0; c < g->columnCount(); ++c)
      if (g->horizontalHeaderItem(c)->text() == QStringLiteral("λ")) lambda = c;
    ASSERT_GE(lambda, 0);
    const QString shown = t.AsString(QStringLiteral("Baustoff"));
    ClickHeader(g->horizontalHeader(), lambda);
    int rising = 0;
    for (int r = 1; r < g->rowCount(); ++r) {
      ASSERT_LE(CellNumber(g, r - 1, lambda), CellNumber(g, r, lambda)) << r;
      rising += CellNumber(g, r - 1, lambda) < CellNumber(g, r, lambda);
    }
    EXPECT_GT(rising, 20);
    EXPECT_EQ(g->item(g->currentRow(), 0)->text(), shown);
    EXPECT_EQ(t.AsString(QStringLiteral("Baustoff")), shown);
    ClickHeader(g->horizontalHeader(), lambda);
    for (int r = 1; r < g->rowCount(); ++r) ASSERT_GE(CellNumber(g, r - 1, lambda), CellNumber(g, r, lambda)) << r;
    w.Closing();
  }
  {
    TfrmLibGridDB again(t, LibGridDefinition(1));
    QTableWidget* g = again.Grid();
    EXPECT_EQ(g->horizontalHeader()->sortIndicatorSection(), lambda);
    EXPECT_GE(CellNumber(g, 0, lambda), CellNumber(g, g->rowCount() - 1, lambda));
  }
  // A layout of a grid that could not be sorted keeps the table's order.
  {
    QTableWidget plain(0, int(LibGridDefinition(1).Spalten.size()));
    SaveLibraryGridLayout(&plain, QStringLiteral("dbbaustoff.ini"));
  }
  TfrmLibGridDB older(t, LibGridDefinition(1));
  t.First();
  const QString first = t.AsString(QStringLiteral("Baustoff"));
  EXPECT_EQ(older.Grid()->horizontalHeader()->sortIndicatorSection(), -1);
  EXPECT_EQ(older.Grid()->item(0, 0)->text(), first);
}
