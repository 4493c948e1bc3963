// The project's materials and the library: after a project is read, a differing material is shown
// beside the library's record (the differing rows marked), a missing one can be taken into the
// library. The component library window edits its components in the build-up editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "components/physics/BauteilRechnung.h"
#include "app/project/AufbauEditor.h"
#include "app/project/AufbauSchnitt.h"
#include "app/project/BauteilDB.h"
#include "app/project/FensterDB.h"
#include "app/project/LCAFensterDialog.h"
#include "components/library/ReferenceTables.h"
#include "app/project/BaustoffVergleich.h"
#include "app/legacy/AppLegacyHost.h"
#include <QLineEdit>
#include "components/physics/LayerData.h"
#include "components/library/Datenmodul.h"
#include "components/library/LibraryLayouts.h"
#include "librarydb/LibConnection.h"
#include "memtable/MemField.h"
#include "project/state/ProjektZustand.h"

namespace {

struct TBibliothek {
  TBibliothek() {
    const QString db = dir.filePath("DB"), std = dir.filePath("Default");
    QDir().mkpath(db);
    QDir().mkpath(std);
    {
      TLibConnection c(QStringLiteral("setup"));
      c.SetConnectPath(db);
      for (const TLibTableLayout& l : LibraryLayouts::LibraryFolderTables()) c.CreateTable(l);
      c.SetConnectPath(std);
      for (const TLibTableLayout& l : LibraryLayouts::StandardFolderTables()) c.CreateTable(l);
    }
    d = std::make_unique<TData>();
    d->AdsConnection.SetConnectPath(db);
    d->AdsConnectionStandard.SetConnectPath(std);
    d->AdsConnection.Connect();
    d->AdsConnectionStandard.Connect();
    d->OpenLibraryTables();
    saved = Data;
    Data = d.get();
  }
  ~TBibliothek() {
    Data = saved;
    d.reset();
  }
  QTemporaryDir dir;
  std::unique_ptr<TData> d;
  TData* saved = nullptr;
};

void Material(TMemTable& t, const QString& guid, const QString& name, double lam, double rho) {
  t.Append();
  t.FieldByName("GUID").SetAsString(guid);
  t.FieldByName("Baustoff").SetAsString(name);
  t.FieldByName("Waermeleitfaehigkeit").SetAsFloat(lam);
  t.FieldByName("Dichte").SetAsFloat(rho);
  // the library's defaults
  t.FieldByName("Waermekapazitaet").SetAsFloat(1);
  t.FieldByName("Diffusion min.").SetAsInteger(1);
  t.FieldByName("Diffusion max.").SetAsInteger(1);
  t.Post();
}

}  // namespace

TEST(BaustoffVergleich, DifferingMaterialIsComparedAndAMissingOneTakenIntoTheLibrary) {
  TBibliothek lib;
  TLibTable& bst = lib.d->BSTTabelle;
  for (auto [g, n] : {std::pair{"{GLEICH}", "Kalkputz"}, {"{ANDERS}", "EPS 035"}}) {
    bst.Append();
    bst.SetValue("GUID", g);
    bst.SetValue("Baustoff", n);
    bst.SetValue("Waermeleitfaehigkeit", 0.035);
    bst.SetValue("Dichte", 20.0);
    bst.Post();
  }
  TProjektZustand z(prjWG);
  z.InitNewProjekt({});
  TMemTable& p = z.PTabellen.ProjektBST;
  // the project's copies as the library gave them
  for (bst.First(); !bst.Eof(); bst.Next()) lib.d->CopyRecord(&bst, &p, false, 'A');
  ASSERT_TRUE(p.Locate("GUID", QString("{GLEICH}")));
  p.Edit();
  p.FieldByName("GUID").SetAsString("{gleich}");  // the GUID's case does not count
  p.Post();
  ASSERT_TRUE(p.Locate("GUID", QString("{ANDERS}")));
  p.Edit();
  p.FieldByName("Waermeleitfaehigkeit").SetAsFloat(0.035049);  // within 0,0001
  p.FieldByName("Dichte").SetAsFloat(21);
  p.Post();
  Material(p, "{NEU}", "Lehmputz", 0.8, 1700);

  QStringList seen;
  QStringList rot;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (auto* c = qobject_cast<TfrmBSTCompare*>(m)) {
      seen << c->windowTitle();
      for (int r = 1; r < c->GridProjekt->rowCount(); ++r)
        if (c->GridProjekt->item(r, 0)->foreground().color() == Qt::red) rot << c->GridProjekt->item(r, 0)->text();
      EXPECT_EQ(c->GridProjekt->item(0, 0)->text(), "EPS 035");
      c->findChild<QPushButton*>("btnProjekt")->click();
    } else if (auto* r = qobject_cast<TfrmBSTReplace*>(m)) {
      seen << r->windowTitle();
      r->findChild<QPushButton*>("btnNeu")->click();
    } else if (auto* box = qobject_cast<QMessageBox*>(m)) {
      seen << box->text().left(30);
      if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
      else box->accept();
    }
  });
  closer.start(20);
  AddBaustoffToDatabase(z, nullptr);

  EXPECT_EQ(seen, (QStringList{"Baustoffe vergleichen", "Soll der Baustoff aus dem Proj", "Baustoff übernehmen oder ersetzen",
                               "Der Baustoff \"Lehmputz\" wird i"}));
  EXPECT_EQ(rot, QStringList{"Dichte"});  // 0,035049 against 0,035 is no difference
  ASSERT_TRUE(bst.Locate("GUID", {"{ANDERS}"}));
  EXPECT_DOUBLE_EQ(bst.AsFloat("Dichte"), 21);  // the project's data overwrote the library's
  ASSERT_TRUE(bst.Locate("GUID", {"{NEU}"}));
  EXPECT_EQ(bst.AsString("Baustoff"), "Lehmputz");
  EXPECT_TRUE(bst.AsBoolean("IsImported"));

  // read again: everything equal now, no dialog
  seen.clear();
  AddBaustoffToDatabase(z, nullptr);
  EXPECT_TRUE(seen.isEmpty()) << seen.join("|").toStdString();
}

// A material of an older project file that the library lacks is asked for with the dialog that
// says what is asked, its choice on the library material the converter found nearest.
TEST(BaustoffVergleich, MaterialOfAnOlderProjectFileIsAskedWithTheProjectsDialog) {
  TBibliothek lib;
  TLibTable& bst = lib.d->BSTTabelle;
  for (auto [g, n] : {std::pair{"{KP}", "Kalkputz"}, {"{SG}", "Schaumglas, WLS 038"}, {"{ZS}", "Zementestrich"}}) {
    bst.Append();
    bst.SetValue("GUID", g);
    bst.SetValue("Baustoff", n);
    bst.Post();
  }
  TAppLegacyHost host(nullptr);
  for (const auto& [button, result, chosenGUID] :
       {std::tuple{"btnErsetzen", 6, "{SG}"}, {"btnNeu", 1, "{SG}"}, {"btnSchliessen", 0, "{SG}"}}) {
    QString title, label, preset;
    bool question = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&, button = button] {
      QWidget* m = QApplication::activeModalWidget();
      auto* d = qobject_cast<TfrmBSTReplace*>(m);
      if (!d) {
        if (auto* other = qobject_cast<QDialog*>(m)) {  // any other dialog fails the test
          title = other->windowTitle();
          other->reject();
        }
        return;
      }
      title = d->windowTitle();
      label = d->findChild<QLabel*>("lblBaustoff")->text();
      for (QLabel* l : d->findChildren<QLabel*>()) question |= l->text().startsWith("in dem Projekt wurde in der Baustoff-Datenbank nicht gefunden.");
      preset = d->GewaehlterGUID();
      d->findChild<QPushButton*>(button)->click();
    });
    answer.start(20);
    QString chosen;
    EXPECT_EQ(host.AskMaterialReplacement("Schaumglas alt WLG 045", "{SG}", chosen), result) << button;
    EXPECT_EQ(title, "Baustoff übernehmen oder ersetzen") << button;
    EXPECT_EQ(label, "Schaumglas alt WLG 045") << button;
    EXPECT_TRUE(question) << button;
    EXPECT_EQ(preset, "{SG}") << button;
    EXPECT_EQ(chosen, chosenGUID) << button;
  }
}

// The component list sorts by the column whose header is clicked (the header then shows that
// column as its sort column), U by value, and the shown component keeps its row.
TEST(BauteilDB, HeaderSortsTheComponentsByUAndKeepsTheShownOne) {
  TBibliothek lib;
  TLibTable& t = lib.d->BauteilTabelle;
  for (auto [name, u] : {std::pair{"A Fenster alt", 5.8}, {"B Außenwand", 0.24}, {"C Kellerdecke", 1.4}}) {
    t.Append();
    t.SetValue("Name", QString::fromUtf8(name));
    t.SetValue("Bauteiltyp", 1);
    t.SetValue("UWert", u);
    t.Post();
  }
  TfrmBauteilDB w(t);
  QTableWidget* g = w.Grid();
  ASSERT_EQ(g->rowCount(), 3);
  ASSERT_TRUE(t.Locate("Name", {"C Kellerdecke"}));
  g->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);  // what a click on "U" gives
  QStringList order;
  for (int r = 0; r < 3; ++r) order << g->item(r, 0)->text();
  EXPECT_EQ(order, (QStringList{"B Außenwand", "C Kellerdecke", "A Fenster alt"}));
  EXPECT_EQ(g->item(g->currentRow(), 0)->text(), "C Kellerdecke");
  g->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
  EXPECT_EQ(g->item(0, 0)->text(), "A Fenster alt");
  EXPECT_EQ(g->item(g->currentRow(), 0)->text(), "C Kellerdecke");
}

TEST(FensterDB, HeaderSortsTheWindowsByValueAndKeepsTheShownOne) {
  TBibliothek lib;
  TLibTable& t = lib.d->FenstDBTabelle;
  for (auto [name, ug, g] : {std::tuple{"A Einfach", 5.8, 0.87}, {"B Dreifach", 0.6, 0.5}, {"C Zweifach", 1.1, 0.6}}) {
    t.Append();
    t.SetValue("Fenster", QString::fromUtf8(name));
    t.SetValue("Ug", ug);
    t.SetValue("g", g);
    t.Post();
  }
  TfrmFensterDB w(t, lib.d->FensterQNGTabelle);
  QTableWidget* grid = w.Grid();
  ASSERT_EQ(grid->rowCount(), 3);
  ASSERT_TRUE(t.Locate("Fenster", {"C Zweifach"}));
  auto order = [grid] {
    QStringList names;
    for (int r = 0; r < grid->rowCount(); ++r) names << grid->item(r, 0)->text();
    return names;
  };
  grid->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);  // a click on "Ug"
  EXPECT_EQ(order(), (QStringList{"B Dreifach", "C Zweifach", "A Einfach"}));
  EXPECT_EQ(grid->item(grid->currentRow(), 0)->text(), "C Zweifach");
  grid->horizontalHeader()->setSortIndicator(3, Qt::DescendingOrder);  // "g", the other way round
  EXPECT_EQ(order(), (QStringList{"A Einfach", "C Zweifach", "B Dreifach"}));
  EXPECT_EQ(grid->item(grid->currentRow(), 0)->text(), "C Zweifach");
  // The values take the width they need, the names the rest (they were squeezed to a few letters).
  w.resize(1000, 600);
  w.show();
  QApplication::processEvents();
  EXPECT_GE(grid->columnWidth(0), 300);
  // A new record keeps the chosen order.
  t.Append();
  t.SetValue("Fenster", "D Vierfach");
  t.SetValue("Ug", 0.3);
  t.SetValue("g", 0.7);
  w.Navigate(5);
  EXPECT_EQ(order(), (QStringList{"A Einfach", "D Vierfach", "C Zweifach", "B Dreifach"}));
}

TEST(BauteilDB, ComponentsListedCopiedAndEditedInTheLibrary) {
  TBibliothek lib;
  TLibTable& bst = lib.d->BSTTabelle;
  bst.Append();
  bst.SetValue("GUID", "{EPS}");
  bst.SetValue("Baustoff", "EPS 035");
  bst.SetValue("Waermeleitfaehigkeit", 0.035);
  bst.SetValue("Dichte", 20.0);
  bst.Post();
  TLayerList layers(1);
  layers[0].BSTData[0].GUID = "{EPS}";
  layers[0].Dicke = 160;
  TLibTable& t = lib.d->BauteilTabelle;
  t.Append();
  t.SetValue("Name", "Dämmung");
  t.SetValue("Bauteiltyp", 1);
  t.SetValue("UWert", 0.2);
  t.SetValue("Ai", 0.13);
  t.SetValue("Aa", 0.04);
  t.SetValue("BSTMemo", LayersToJSON(layers));
  t.Post();

  TfrmBauteilDB w(t);
  ASSERT_EQ(w.Grid()->rowCount(), 1);
  EXPECT_EQ(w.Grid()->item(0, 0)->text(), "Dämmung");
  // U from the layers, as stored for constructions: 1 / (0,13 + 0,16/0,035 + 0,04) = 0,2110 → 0,21
  // (the record's stored 0,2 is not what the library lists).
  EXPECT_EQ(w.Grid()->item(0, 1)->text(), "0,21");
  ASSERT_EQ(w.Schichten()->rowCount(), 1);
  EXPECT_EQ(w.Schichten()->item(0, 1)->text(), "EPS 035");
  EXPECT_EQ(w.Schichten()->item(0, 3)->text(), "160,0");
  // Beside the layers, the cross-section as the build-up editor draws it.
  ASSERT_EQ(w.Schnitt()->Streifen().size(), 1u);
  EXPECT_DOUBLE_EQ(w.Schnitt()->Streifen()[0].Dicke, 160.0);
  EXPECT_FALSE(w.Schnitt()->Bild().isNull());

  w.Kopieren();
  ASSERT_EQ(w.Grid()->rowCount(), 2);
  EXPECT_TRUE(t.Locate("Name", {"Dämmung (Kopie)"}));

  // "Bearbeiten": the editor in library mode; closing stores the component with its result
  QStringList seen;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* e = qobject_cast<TfrmBauteilBearbeiten*>(QApplication::activeModalWidget())) {
      seen << e->windowTitle();
      EXPECT_EQ(e->Modus(), TfrmBauteilBearbeiten::modeBibliothek);
      e->findChild<QLineEdit*>("edtName")->setText("Dämmung neu");
      emit e->findChild<QLineEdit*>("edtName")->textEdited("Dämmung neu");
      e->findChild<QPushButton*>("btnOK")->click();
    }
  });
  closer.start(20);
  ASSERT_TRUE(t.Locate("Name", {"Dämmung"}));
  w.Bearbeiten();
  EXPECT_EQ(seen, QStringList{"Bauteilaufbau bearbeiten"});
  ASSERT_TRUE(t.Locate("Name", {"Dämmung neu"}));
  EXPECT_EQ(t.State(), TLibState::Browse);
  EXPECT_EQ(t.AsInteger("Update"), 1);
  // stored as constructions store it: the layers' U rounded to two decimals
  EXPECT_DOUBLE_EQ(t.AsFloat("UWert"), RoundUWert(1 / (0.13 + 0.16 / 0.035 + 0.04)));
  EXPECT_EQ(w.Grid()->rowCount(), 2);
  closer.stop();

  // "Löschen" asks first: No keeps the component, Yes deletes it.
  QStringList questions;
  QMessageBox::StandardButton answer = QMessageBox::No;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      questions << box->text();
      box->button(answer)->click();
    }
  });
  answerer.start(20);
  for (int r = 0; r < w.Grid()->rowCount(); ++r)
    if (w.Grid()->item(r, 0)->text() == QString::fromUtf8("Dämmung (Kopie)")) w.Grid()->setCurrentCell(r, 0);
  ASSERT_EQ(t.AsString("Name"), QString::fromUtf8("Dämmung (Kopie)"));
  w.Loeschen();
  EXPECT_EQ(t.RecordCount(), 2);
  answer = QMessageBox::Yes;
  w.Loeschen();
  EXPECT_EQ(questions, QStringList(2, QString::fromUtf8("Soll das Bauteil \"Dämmung (Kopie)\" endgültig gelöscht werden?")));
  EXPECT_EQ(t.RecordCount(), 1);
  EXPECT_FALSE(t.Locate("Name", {"Dämmung (Kopie)"}));
  ASSERT_EQ(w.Grid()->rowCount(), 1);
  EXPECT_EQ(w.Grid()->item(0, 0)->text(), "Dämmung neu");
  answerer.stop();

  // "Drucken": the print preview of the list.
  QStringList previews;
  QTimer previewCloser;
  QObject::connect(&previewCloser, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
      previews << d->windowTitle();
      d->reject();
    }
  });
  previewCloser.start(20);
  w.findChild<QPushButton*>("btnDrucken")->click();
  EXPECT_EQ(previews, QStringList{"Druckvorschau"});
}

// The window library: its windows listed, the life-cycle positions of a library window edited in
// the positions dialog and stored with the window's GUID; the button shows whether it has any.
TEST(FensterDB, LibraryWindowsAndTheirLifeCyclePositions) {
  TBibliothek lib;
  lib.d->LoadReferenceTable(*FindReferenceTableDef("QNGMaterial.adb"),
                            QDir(QStringLiteral(KALORAD_SOURCE_RESOURCES)).filePath("QNGMaterial.adb"));
  TLibTable& f = lib.d->FenstDBTabelle;
  f.Append();
  f.SetValue("Fenster", "Wärmeschutzverglasung");
  f.SetValue("Ug", 1.1);
  f.Post();
  const QString guid = f.AsString("GUID");
  ASSERT_FALSE(guid.isEmpty());
  TfrmFensterDB w(f, lib.d->FensterQNGTabelle);
  ASSERT_EQ(w.Grid()->rowCount(), 1);
  EXPECT_EQ(w.Grid()->item(0, 1)->text(), "1,10");
  EXPECT_EQ(w.findChild<QLabel*>("lblAnzahl")->text(), "1 Fenster");
  EXPECT_EQ(w.LCAButton()->property("Positionen").toInt(), 0);
  EXPECT_TRUE(w.LCAButton()->styleSheet().contains("red"));

  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* d = qobject_cast<TfrmLCAFenster*>(QApplication::activeModalWidget());
    if (!d) return;
    closer.stop();
    TMemTable& t = *d->Source()->DataSet();
    t.Append();
    EXPECT_EQ(t.FieldByName("AufbauGUID").AsString(), guid);
    t.FieldByName("Typ").SetAsInteger(22);
    t.FieldByName("GUID").SetAsString("{1EE2CC20-70EF-552B-8182-9964DB2E298A}");
    t.FieldByName("Faktor").SetAsFloat(1);
    t.Post();
    d->findChild<QPushButton*>("btnOK")->click();
  });
  closer.start(20);
  w.LCADaten();
  EXPECT_EQ(BibliotheksFensterLCAAnzahl(f, lib.d->FensterQNGTabelle, guid), 1);
  EXPECT_EQ(w.LCAButton()->property("Positionen").toInt(), 1);
  EXPECT_TRUE(w.LCAButton()->styleSheet().contains("blue"));
  TLibTable& q = lib.d->FensterQNGTabelle;
  ASSERT_TRUE(q.Locate("AufbauGUID", {guid}));
  EXPECT_EQ(q.AsString("Einheit"), "m²");
  EXPECT_EQ(q.AsInteger("ND"), 30);

  // categories numbered 1, 2, 5
  TMemTable k;
  k.AddFieldDef({"Nr", ftInteger});
  k.AddFieldDef({"Typ", ftString, 60});
  k.CreateTable();
  for (auto [nr, name] : {std::pair{1, "eins"}, {2, "zwei"}, {5, "fünf"}}) {
    k.Append();
    k.FieldByName("Nr").SetAsInteger(nr);
    k.FieldByName("Typ").SetAsString(name);
    k.Post();
  }
  EXPECT_EQ(FensterKategorieGruppen(k), (QStringList{"Unbekannt", "eins", "zwei", "Unbekannt", "Unbekannt", "fünf"}));
}

// The two grids of the comparison show their headings whole.
TEST(BaustoffVergleich, HeadingsOfBothGridsAreShownWhole) {
  TfrmBSTCompare d(QStringLiteral("EPS 035"), QStringLiteral("EPS 035"), {{QStringLiteral("Dichte"), QStringLiteral("21"), QStringLiteral("20"), true}});
  d.show();
  QApplication::processEvents();
  for (QTableWidget* g : {d.GridProjekt, d.GridDatenbank}) {
    const QString heading = g->horizontalHeaderItem(0)->text();
    EXPECT_GE(g->columnWidth(0), g->fontMetrics().horizontalAdvance(heading) + 8) << heading.toStdString();
  }
}
