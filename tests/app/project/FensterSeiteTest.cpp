// The window and element pages as a user reaches them: the g_tot, shading and Uw dialogs behind the
// buttons of the window pages, and the geometry wizard on the element page.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QKeyEvent>
#include "dataui/DataGrid.h"
#include "dataui/DBNavigator.h"
#include "app/variants/VariantenDialoge.h"
#include "app/search/LexSearch.h"
#include "components/library/LibraryLayouts.h"
#include "librarydb/LibConnection.h"
#include <QListWidget>
#include <QLabel>
#include <QTemporaryDir>

#include "../frame/FrameFixture.h"
#include "app/Main.h"
#include "app/MessagePanel.h"
#include "app/project/FensterTypAssistentDialog.h"
#include "app/project/LCAFensterDialog.h"
#include "app/project/FensterUwDialoge.h"
#include <QAction>
#include "components/library/Datenmodul.h"
#include "components/library/ReferenceTables.h"
#include "shared/Abort.h"
#include "app/project/Projekt.h"
#include <QComboBox>
#include <QLineEdit>
#include "dataui/DBControls.h"
#include "memtable/MemField.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/variants/VarDiff.h"
#include "project/variants/VariantenVerwaltung.h"
#include <QCheckBox>

namespace {

class FensterSeite : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    StartMain();
    // Every box and dialog is noted and closed.
    AnswerModals([this](QWidget* modal) {
      if (AnswerBox(modal, QMessageBox::No)) return;
      if (auto* d = qobject_cast<QDialog*>(modal)) {
        boxes << d->windowTitle();
        if (auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnOK")))
          ok->click();
        else
          d->reject();
      }
    }, 50);
    for (const char* f : {"gtyp.adb", "gdtyp.adb", "param.adb", "ftyp.adb"})
      QFile::copy(QDir(QStringLiteral(KALORAD_SOURCE_RESOURCES)).filePath(f), QDir(roots.ResourceDir).filePath(f));
    w = NewProject();
  }
  void Row(TMemTable& t, const QVariantMap& values) {
    try {
      t.Append();
      for (auto it = values.begin(); it != values.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
      t.Post();
    } catch (...) {
      ADD_FAILURE() << t.Name.toStdString() << ": " << boxes.join("|").toStdString();
      t.Cancel();
    }
  }
  void Click(const char* name) {
    QWidget* b = w->findChild<QWidget*>(QString::fromUtf8(name));
    ASSERT_NE(b, nullptr) << name;
    if (auto* be = qobject_cast<TDBButtonEdit*>(b))
      be->Button->click();
    else
      qobject_cast<QPushButton*>(b)->click();
    QApplication::processEvents();
  }
  void Tab(int page, int sub) {
    w->ShowPage(page);
    qobject_cast<QTabWidget*>(w->ProjektNotebook->widget(page))->setCurrentIndex(sub);
    QApplication::processEvents();
  }
  TfrmProjekt* w = nullptr;
};

TEST_F(FensterSeite, GtotShadingAndUwDialogsOfTheWindowPages) {
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.FAufbauTabelle, {{"ID", 40}, {"Bauteilname", "Verglasung"}, {"Ug", 1.1}, {"G", 0.6}, {"Uf", 1.3}, {"Psig", 0.06},
                         {"tD65", 0.7}, {"taueB", 0.0}, {"rhoeB", 0.0}, {"PosShading", 0}, {"OpeningShading", 0}});
  Row(s.AufbauTabelle, {{"ID", 30}, {"Bauteilname", "Außenwand"}, {"UWert", 0.3}});
  Row(s.FlaechenTabelle, {{"ID", 31}, {"Bauteilname", "Wand Süd"}, {"Flaeche", 20.0}, {"AufbauID", 30}, {"Ausrichtung", 1}});
  Row(s.FensterTabelle, {{"ID", 41}, {"BauteilNr", 31}, {"Bauteilname", "F1"}, {"AufbauID", 40}, {"Flaeche", 0.0}});

  Tab(7, 0);  // "Fenster" → "Aufbauten"
  Click("dbcegtot");
  EXPECT_TRUE(boxes.contains("Berechnung gtot")) << boxes.join("|").toStdString();
  // External closed device (τ = ρ = 0): gtot = G/10 with G = 1/(1/Ug + 0,3).
  ASSERT_TRUE(s.FAufbauTabelle.Locate("ID", 40));
  EXPECT_TRUE(s.FAufbauTabelle.FieldByName("gMemoUsed").AsBoolean());
  EXPECT_NEAR(s.FAufbauTabelle.FieldByName("gtot").AsFloat(), 1 / (1 / 1.1 + 0.3) / 10, 1e-5);

  Tab(7, 1);  // "Fenster" → "Flächen"
  boxes.clear();
  Click("dbceUw");
  EXPECT_EQ(boxes, QStringList{"Bitte zuerst die Fensterfläche und den Rahmenanteil eintragen!"});
  ASSERT_TRUE(s.FensterTabelle.Locate("ID", 41));
  s.FensterTabelle.Edit();
  s.FensterTabelle.FieldByName("Flaeche").SetAsFloat(1.82);
  s.FensterTabelle.FieldByName("Rahmenanteil").SetAsFloat(30);
  s.FensterTabelle.FieldByName("lg").SetAsFloat(4.46);
  s.FensterTabelle.Post();
  boxes.clear();
  Click("dbceUw");
  EXPECT_TRUE(boxes.contains("Berechnung Uw")) << boxes.join("|").toStdString();
  // (1,274·1,1 + 0,546·1,3 + 4,46·0,06)/1,82 = 1,307 → 1,3
  ASSERT_TRUE(s.FensterTabelle.Locate("ID", 41));
  EXPECT_TRUE(s.FensterTabelle.FieldByName("UwMemoUsed").AsBoolean());
  EXPECT_NEAR(s.FensterTabelle.FieldByName("Uw").AsFloat(), 1.3, 1e-6);

  boxes.clear();
  Click("dbceZ");
  Click("dbceZSo");
  EXPECT_EQ(boxes, (QStringList{"Verschattung und Verbauung", "Verschattung und Verbauung"}));

  Tab(6, 1);  // "Bauteile" → "Flächen"
  boxes.clear();
  Click("btnGeoAssiBauteile");
  EXPECT_EQ(boxes, QStringList{"Assistent für Gebäudegeometrie"});
}

// The roof-light geometry of a construction shows only for roof lights, under the captions of
// their kind; with no construction yet nothing of it shows, least of all the field names.
TEST_F(FensterSeite, RoofLightGeometryShowsOnlyForRoofLights) {
  ASSERT_NE(w, nullptr);
  Tab(7, 0);  // "Fenster" → "Aufbauten"
  auto shown = [this] {
    QStringList t;
    for (QLabel* l : w->findChildren<QLabel*>())
      if (l->isVisibleTo(w) && l->objectName().startsWith(QLatin1String("lblRoofGeo"))) t << l->text();
    return t;
  };
  EXPECT_EQ(shown(), QStringList{});
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.FAufbauTabelle, {{"ID", 40}, {"Bauteilname", "Kuppel"}, {"Ug", 1.1}, {"G", 0.6}, {"Uf", 1.3}, {"tD65", 0.7}, {"ENEVGlazingType", 3}});
  ASSERT_TRUE(s.FAufbauTabelle.Locate("ID", 40));
  QApplication::processEvents();
  EXPECT_EQ(shown(), (QStringList{"Geometrieangaben Beleuchtung:", "h Lichtkuppel  [m]", "w", "as  [m]", "bs  [m]", "aRB  [m]", "bRB  [m]"}));
}

// The shading dialog closed with OK in the master data of a project with variants: the question
// for the synchronisation comes only when an angle or switch was changed.
TEST_F(FensterSeite, ShadingDialogAsksForTheVariantsOnlyAfterAChange) {
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.FAufbauTabelle, {{"ID", 40}, {"Bauteilname", "Verglasung"}, {"Ug", 1.1}, {"G", 0.6}, {"Uf", 1.3}, {"tD65", 0.7}});
  Row(s.AufbauTabelle, {{"ID", 30}, {"Bauteilname", "Außenwand"}, {"UWert", 0.3}});
  Row(s.FlaechenTabelle, {{"ID", 31}, {"Bauteilname", "Wand Süd"}, {"Flaeche", 20.0}, {"AufbauID", 30}, {"Ausrichtung", 1}});
  Row(s.FensterTabelle, {{"ID", 41}, {"BauteilNr", 31}, {"Bauteilname", "F1"}, {"AufbauID", 40}, {"Flaeche", 2.0}});
  TVariantenVerwaltung verw(w->Zustand());
  verw.PostAllTables = [this] { w->PostAllTables(); };
  TNeueVarEingabe e;
  e.Name = QStringLiteral("Schritt 1");
  verw.NeueVariante(e);
  w->ActivateVariante(0);
  ASSERT_EQ(w->Zustand().AktiveVariante(), 0);
  Tab(7, 1);  // "Fenster" → "Flächen"
  TMemTable& f = *w->Zustand().Slots.GetVarTable(0, kindFenster);
  ASSERT_TRUE(f.Locate("ID", 41));
  bool change = false;
  AnswerModals([&](QWidget* modal) {
    if (AnswerBox(modal, QMessageBox::No)) return;
    auto* d = qobject_cast<QDialog*>(modal);
    if (!d) return;
    boxes << d->windowTitle();
    if (auto* c = d->findChild<QCheckBox*>(QStringLiteral("cbUseGammaLV")); c && change) c->click();
    if (auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnOK")))
      ok->click();
    else
      d->reject();
  }, 50);
  boxes.clear();
  Click("dbceZ");
  EXPECT_EQ(boxes, QStringList{"Verschattung und Verbauung"});
  EXPECT_EQ(f.State(), dsBrowse);
  change = true;
  boxes.clear();
  Click("dbceZ");
  EXPECT_EQ(boxes, (QStringList{"Verschattung und Verbauung", "Synchronisation mit den Varianten"}));
  ASSERT_TRUE(f.Locate("ID", 41));
  EXPECT_TRUE(f.FieldByName("UseObstruction").AsBoolean());
}

// The window type wizard through its pages: two elements, two windows with a construction each,
// one undo step; refused once the project has variants.
int FuelleAssistent(TfrmFensterAssistent& a) {
  a.Weiter();
  a.cbTyp->setCurrentIndex(0);
  a.edMasse[0]->setText("1,23");
  a.edMasse[1]->setText("1,48");
  a.edMasse[4]->setText("0,1");
  if (!a.Weiter() || !a.Weiter()) return QDialog::Rejected;
  a.edAnzahl[0]->setText("2");
  a.cbBauteil[0]->setCurrentIndex(a.cbBauteil[0]->findData(31));
  a.cbBauteil[1]->setCurrentIndex(a.cbBauteil[1]->findData(32));  // no count: refused first
  a.edName->setText("Fenster");
  if (a.Weiter()) return QDialog::Rejected;
  a.edAnzahl[1]->setText("1");
  return a.Weiter() && a.Page() == 4 ? QDialog::Accepted : QDialog::Rejected;
}

TEST_F(FensterSeite, WindowTypeWizardCreatesWindowsInOneStep) {
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.AufbauTabelle, {{"ID", 30}, {"Bauteilname", "Außenwand"}, {"UWert", 0.3}});
  Row(s.FlaechenTabelle, {{"ID", 31}, {"Bauteilname", "Wand Süd"}, {"Flaeche", 20.0}, {"AufbauID", 30}, {"Ausrichtung", 1}});
  Row(s.FlaechenTabelle, {{"ID", 32}, {"Bauteilname", "Wand Nord"}, {"Flaeche", 20.0}, {"AufbauID", 30}, {"Ausrichtung", 8}});
  const int undo = w->Undo().Count();
  btnFensterAssClick(*w, FuelleAssistent);
  EXPECT_EQ(boxes, QStringList{"Bitte tragen Sie bei \"Anzahl\" mindestens einen Wert größer Null ein."});
  ASSERT_EQ(s.FensterTabelle.RecordCount(), 2);
  EXPECT_EQ(s.FAufbauTabelle.RecordCount(), 2);
  EXPECT_TRUE(s.FensterTabelle.Locate("Bauteilname", "Fenster S (1)"));
  EXPECT_EQ(s.FensterTabelle.FieldByName("Faktor").AsInteger(), 2);
  EXPECT_NEAR(s.FensterTabelle.FieldByName("Flaeche").AsFloat(), 1.8204, 1e-9);
  EXPECT_GT(s.FensterTabelle.FieldByName("Uw").AsFloat(), 0.5);
  EXPECT_TRUE(s.FensterTabelle.Locate("Bauteilname", "Fenster N (2)"));
  EXPECT_EQ(w->Undo().Count(), undo + 1);
  EXPECT_TRUE(w->Undo().Entry(w->Undo().Count() - 1).Description.startsWith("Fensterassistent: neue Fenster"));
}

// The life-cycle positions of a window construction: "LCA-Daten..." opens them limited to the
// construction; a new position takes the construction and a new ID, a material its unit and
// service life; type, process and quantity are checked; calculated positions are read-only.
TEST_F(FensterSeite, LCAPositionsOfAWindowConstruction) {
  ASSERT_NE(w, nullptr);
  TData d;
  d.LoadReferenceTable(*FindReferenceTableDef("QNGMaterial.adb"), QDir(QStringLiteral(KALORAD_SOURCE_RESOURCES)).filePath("QNGMaterial.adb"));
  struct TBack {
    TData* saved = Data;
    ~TBack() { Data = saved; }
  } back;
  Data = &d;
  const QString glas = "{1EE2CC20-70EF-552B-8182-9964DB2E298A}";
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.FAufbauTabelle, {{"ID", 40}, {"Bauteilname", "Verglasung"}, {"Ug", 1.1}, {"G", 0.6}, {"Uf", 1.3}});
  TMemTable& p = s.QNGFPositions;
  Row(p, {{"ID", 90}, {"AufbauID", 40}, {"Typ", 24}, {"GUID", "{29E82DD4-E015-5B63-A5E7-518342264BAB}"}, {"Faktor", 5.2}, {"IsCalculated", true}});
  Row(p, {{"ID", 91}, {"AufbauID", 50}, {"Typ", 22}, {"GUID", glas}, {"Faktor", 1.0}});

  Tab(7, 0);
  ASSERT_TRUE(s.FAufbauTabelle.Locate("ID", 40));
  Click("btnLCAFenster");
  EXPECT_TRUE(boxes.contains("LCA/QNG Fensteraufbau")) << boxes.join("|").toStdString();
  // the page's own filter (the current construction's positions) is back
  EXPECT_EQ(p.Filter(), "AufbauID = 40");
  EXPECT_EQ(p.RecordCount(), 1);

  p.SetFilter("AufbauID = 40");
  p.SetFiltered(true);
  int next = 500;
  TfrmLCAFenster dlg(p, 40, [&] { return next++; }, w);
  EXPECT_EQ(dlg.findChild<QLabel*>("lblAnzahl")->text(), "1 Fensteraufbauten");
  EXPECT_FALSE(dlg.findChild<QWidget*>("dbedtFaktor")->isEnabled());  // the calculated frame position
  p.Append();
  EXPECT_EQ(p.FieldByName("ID").AsInteger(), 500);
  EXPECT_EQ(p.FieldByName("AufbauID").AsInteger(), 40);
  p.FieldByName("Typ").SetAsInteger(22);
  p.FieldByName("GUID").SetAsString(glas.toLower());
  EXPECT_EQ(p.FieldByName("Einheit").AsString(), "m²");
  EXPECT_EQ(p.FieldByName("ND").AsInteger(), 30);
  p.FieldByName("Typ").SetAsInteger(23);  // another type: material, unit and service life go
  EXPECT_TRUE(p.FieldByName("GUID").IsNull());
  EXPECT_TRUE(p.FieldByName("Einheit").IsNull());
  boxes.clear();
  auto post = [&] {
    try {
      p.Post();
    } catch (const EAbort&) {
    }
  };
  p.FieldByName("Typ").SetAsInteger(19);
  post();
  p.FieldByName("Typ").SetAsInteger(22);
  post();
  p.FieldByName("GUID").SetAsString(glas);
  p.FieldByName("Faktor").SetAsFloat(0);
  post();
  EXPECT_EQ(boxes, (QStringList{"Für den Eintrag muss ein Typ ausgewählt werden.", "Für den Eintrag muss ein gültiger Prozess ausgewählt werden.",
                                "Für den Eintrag muss eine Menge > 0 ausgewählt werden."}));
  EXPECT_FALSE(dlg.Modified());
  p.FieldByName("Faktor").SetAsFloat(1);
  post();
  EXPECT_EQ(p.State(), dsBrowse);
  EXPECT_TRUE(dlg.Modified());
  EXPECT_EQ(dlg.findChild<QLabel*>("lblAnzahl")->text(), "2 Fensteraufbauten");
  EXPECT_TRUE(dlg.findChild<QWidget*>("dbedtFaktor")->isEnabled());
  EXPECT_EQ(dlg.findChild<QLabel*>("lblHinweis")->text(), "(bezogen auf Fensterfläche ohne Rahmen; Faktor üblicherweise 1,0)");

  // a deleted position changes the construction as a stored one does
  TfrmLCAFenster again(p, 40, [&] { return next++; }, w);
  ASSERT_TRUE(p.Locate("ID", 500));
  p.Delete();
  EXPECT_TRUE(again.Modified());
}

// The construction dialog offers the usual material values; a chosen one is stored at once.
TEST_F(FensterSeite, ConstructionDialogOffersMaterialValues) {
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.FAufbauTabelle, {{"ID", 40}, {"Bauteilname", "Verglasung"}, {"Ug", 1.3}, {"G", 0.6}, {"Uf", 1.3}, {"Psig", 0.06}});
  Tab(7, 0);
  TMemDataSource* src = w->DataSource(kindFAufbau);
  ASSERT_TRUE(src->DataSet()->Locate("ID", 40));
  src->DataSet()->Edit();
  TfrmUFenster dlg(*w, src);
  auto* ug = dlg.findChild<TDBEdit*>("dbedtUg");
  ASSERT_NE(ug, nullptr);
  EXPECT_NE(ug->findChild<QAction*>("dbedtUgAuswahl"), nullptr);
  for (const char* n : {"dbedtPsig", "dbedtUf", "dbedtUp", "dbedtPsip"})
    EXPECT_NE(dlg.findChild<TDBEdit*>(n)->findChild<QAction*>(QString(n) + "Auswahl"), nullptr) << n;
  dlg.WaehleWert(ug, "1,1");
  // posted: the calculation copy holds it too
  ASSERT_TRUE(s.CalcFAufbauTabelle.Locate("ID", 40));
  EXPECT_NEAR(s.CalcFAufbauTabelle.FieldByName("Ug").AsFloat(), 1.1, 1e-9);
}

// "Uw aus den Fensterdaten berechnen" on a new construction: the standard window of the area
// choice gives the area, so the box stays checked and Uw comes from Ug, Uf and Ψg.
TEST_F(FensterSeite, UwFromTheWindowDataOfANewConstruction) {
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.FAufbauTabelle, {{"ID", 41}, {"Bauteilname", "Dreifach"}, {"Ug", 0.6}, {"G", 0.5}, {"Uf", 1.2}, {"Psig", 0.04}});
  Tab(7, 0);
  TMemDataSource* src = w->DataSource(kindFAufbau);
  TMemTable& t = *src->DataSet();
  ASSERT_TRUE(t.Locate("ID", 41));
  t.Edit();
  TfrmUFenster dlg(*w, src);
  EXPECT_NEAR(t.FieldByName("Flaeche").AsFloat(), 1.82, 1e-6);
  auto* calc = dlg.findChild<QCheckBox*>("dbcbUwMemoUsed");
  ASSERT_NE(calc, nullptr);
  calc->click();
  EXPECT_TRUE(calc->isChecked());
  EXPECT_TRUE(t.FieldByName("UwMemoUsed").AsBoolean());
  const double uw = t.FieldByName("Uw").AsFloat();
  EXPECT_GT(uw, 0.6);  // between the glazing and the frame, with the spacer's Ψ
  EXPECT_LT(uw, 1.2);
  // The frame share from the standard window's lengths is 33,3626… %: shown to a tenth, stored whole.
  EXPECT_NEAR(t.FieldByName("Rahmenanteil").AsFloat(), 33.3626, 1e-4);
  EXPECT_EQ(dlg.findChild<TDBEdit*>("dbedtRahmenanteil")->text(), "33,4");
  EXPECT_EQ(dlg.findChild<TDBEdit*>("dbedtUw")->text(), QString::number(std::round(uw * 100) / 100).replace('.', ','));
  calc->click();
  EXPECT_FALSE(t.FieldByName("UwMemoUsed").AsBoolean());
}

}  // namespace


// The construction dialog opened on a standard window and closed leaves the construction as it
// was: it filled the standard dimensions and the frame share, and the master data's construction
// then read as changed against the variant. A value chosen in it is a change.
TEST_F(FensterSeite, ConstructionDialogChangesTheConstructionOnlyWhenTheUserDoes) {
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.FAufbauTabelle, {{"ID", 41}, {"Bauteilname", "Dreifach"}, {"Ug", 0.6}, {"G", 0.5}, {"Uf", 1.2}, {"Psig", 0.04}, {"Uw", 0.9}});
  NewVariant();
  w->ActivateVariante(0);
  Tab(7, 0);
  TMemTable& t = *w->DataSource(kindFAufbau)->DataSet();
  ASSERT_TRUE(t.Locate("ID", 41));
  boxes.clear();
  Click("dbceFAufbauUw");
  EXPECT_EQ(boxes, QStringList{"Materialwerte und Berechnung Uw Fenster-Aufbau"});
  ASSERT_TRUE(t.Locate("ID", 41));
  EXPECT_EQ(t.State(), dsBrowse);
  EXPECT_TRUE(t.FieldByName("Flaeche").IsNull());
  EXPECT_EQ(VarChangesText(w->Zustand(), kindFAufbau).Text, "(keine Änderung in den Varianten)");

  modalTimer->stop();
  QTimer choose, closer;
  QObject::connect(&choose, &QTimer::timeout, [&] {
    if (auto* dlg = qobject_cast<TfrmUFenster*>(QApplication::activeModalWidget())) {
      dlg->WaehleWert(dlg->findChild<TDBEdit*>("dbedtUg"), "1,1");  // the choice is posted
      dlg->findChild<QPushButton*>("btnOK")->click();
    }
  });
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (qobject_cast<QDialog*>(modal) && !qobject_cast<TfrmUFenster*>(modal)) {
      boxes << modal->windowTitle();  // the synchronisation question of that post
      qobject_cast<QDialog*>(modal)->reject();
    }
  });
  choose.start(20);
  closer.start(20);
  Click("dbceFAufbauUw");
  choose.stop();
  closer.stop();
  modalTimer->start(50);
  ASSERT_TRUE(t.Locate("ID", 41));
  EXPECT_NEAR(t.FieldByName("Ug").AsFloat(), 1.1, 1e-9);
  EXPECT_NE(VarChangesText(w->Zustand(), kindFAufbau).Text, "(keine Änderung in den Varianten)");
}

// An area typed into the window grid as a user does (editor opened on a row that is not current,
// Enter) is posted, also with a variant whose synchronisation question is closed with Escape.
TEST_F(FensterSeite, AreaTypedIntoTheGridIsPosted) {
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.FAufbauTabelle, {{"ID", 40}, {"Bauteilname", "Verglasung"}, {"Ug", 1.1}, {"G", 0.6}, {"Uf", 1.3}});
  Row(s.AufbauTabelle, {{"ID", 30}, {"Bauteilname", "Außenwand"}, {"UWert", 0.3}});
  Row(s.FlaechenTabelle, {{"ID", 31}, {"Bauteilname", "Wand Süd"}, {"Flaeche", 20.0}, {"AufbauID", 30}, {"Ausrichtung", 1}});
  Row(s.FensterTabelle, {{"ID", 41}, {"BauteilNr", 31}, {"Bauteilname", "F1"}, {"AufbauID", 40}, {"Flaeche", 2.0}});
  Row(s.FensterTabelle, {{"ID", 42}, {"BauteilNr", 31}, {"Bauteilname", "F2"}, {"AufbauID", 40}, {"Flaeche", 3.0}});
  Tab(7, 1);
  TDataGrid* grid = w->Grid(kindFenster);
  ASSERT_NE(grid, nullptr);
  QStringList refused;
  QObject::connect(grid, &TDataGrid::EditRefused, [&](const QString& t) { refused << t; });
  auto type = [&](int row, const QString& text) {
    const QModelIndex i = grid->model()->index(row, grid->ColumnOfField("Flaeche"));
    grid->edit(i);
    QApplication::processEvents();
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
  };
  auto area = [&](int id) { return w->DataSource(kindFenster)->DataSet()->Lookup("ID", {id}, "Flaeche").toDouble(); };
  type(1, "7");
  EXPECT_DOUBLE_EQ(area(42), 7);
  // A negative area and a text are refused with a word, the area stays.
  type(1, "-5");
  EXPECT_EQ(boxes, QStringList{"Fenster \"F2\": Die Fläche darf nicht negativ sein."});
  refused.clear();  // the refusal's box was shown: the grid hears only the silent abort
  type(1, "sieben");
  EXPECT_EQ(refused, QStringList{"'sieben' ist kein gültiger Wert für das Feld 'Fläche [m²]'."});
  EXPECT_DOUBLE_EQ(area(42), 7);
  refused.clear();

  NewVariant();
  w->ActivateVariante(0);
  Tab(7, 1);
  boxes.clear();
  type(0, "5");  // the fixture closes the synchronisation question as Escape does
  type(1, "8");
  EXPECT_EQ(boxes, (QStringList{"Synchronisation mit den Varianten", "Synchronisation mit den Varianten"}));
  EXPECT_DOUBLE_EQ(area(41), 5);
  EXPECT_DOUBLE_EQ(area(42), 8);
  EXPECT_EQ(w->DataSource(kindFenster)->DataSet()->State(), dsBrowse);
  EXPECT_TRUE(refused.isEmpty()) << refused.join("|").toStdString();
}

// "Fensterdaten Aufbau verwenden": the panel's Uw is the construction's, the one the calculation
// takes, not the window's own 0; without the option the window's own shows again.
TEST_F(FensterSeite, PanelShowsTheUwThatCounts) {
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.FAufbauTabelle, {{"ID", 40}, {"Bauteilname", "Verglasung"}, {"Ug", 1.1}, {"G", 0.6}, {"Uf", 1.3}, {"Uw", 1.3}});
  Row(s.AufbauTabelle, {{"ID", 30}, {"Bauteilname", "Außenwand"}, {"UWert", 0.3}});
  Row(s.FlaechenTabelle, {{"ID", 31}, {"Bauteilname", "Wand Süd"}, {"Flaeche", 20.0}, {"AufbauID", 30}, {"Ausrichtung", 1}});
  Row(s.FensterTabelle, {{"ID", 41}, {"BauteilNr", 31}, {"Bauteilname", "F1"}, {"AufbauID", 40}, {"Flaeche", 2.0},
                         {"UseStandardUw", true}});
  Tab(7, 1);
  auto* uw = w->findChild<TDBButtonEdit*>(QStringLiteral("dbceUw"));
  auto* shown = w->findChild<QLineEdit*>(QStringLiteral("edtUwAufbau"));
  ASSERT_TRUE(uw && shown);
  ASSERT_EQ(s.FensterTabelle.FieldByName("Uw").AsFloat(), 0);
  EXPECT_FALSE(shown->isHidden());
  EXPECT_TRUE(uw->Edit->isHidden());
  EXPECT_EQ(shown->text(), QStringLiteral("1,30"));
  EXPECT_FALSE(uw->Button->isEnabled());
  if (QWidget* sub = w->parentWidget()) sub->showMaximized();
  QApplication::processEvents();
  QDir().mkpath(QDir::current().filePath(QStringLiteral("artefacts")));
  w->window()->grab().save(QDir::current().filePath(QStringLiteral("artefacts/fenster-uw-aufbau.png")));
  s.FensterTabelle.Edit();
  s.FensterTabelle.FieldByName("UseStandardUw").SetAsBoolean(false);
  s.FensterTabelle.Post();
  QApplication::processEvents();
  EXPECT_TRUE(shown->isHidden());
  EXPECT_FALSE(uw->Edit->isHidden());
  EXPECT_TRUE(uw->Button->isEnabled());
}

// "Datenbank" on an empty list of window constructions takes the chosen library window as a new
// construction (it did nothing before).
TEST_F(FensterSeite, LibraryWindowBecomesTheFirstConstruction) {
  ASSERT_NE(w, nullptr);
  QTemporaryDir dir;
  {
    TLibConnection c(QStringLiteral("setup"));
    c.SetConnectPath(dir.path());
    for (const TLibTableLayout& l : LibraryLayouts::LibraryFolderTables()) c.CreateTable(l);
    c.SetConnectPath(dir.filePath("Default"));
    QDir().mkpath(dir.filePath("Default"));
    for (const TLibTableLayout& l : LibraryLayouts::StandardFolderTables()) c.CreateTable(l);
  }
  TData d;
  d.AdsConnection.SetConnectPath(dir.path());
  d.AdsConnectionStandard.SetConnectPath(dir.filePath("Default"));
  d.AdsConnection.Connect();
  d.AdsConnectionStandard.Connect();
  d.OpenLibraryTables();
  struct TBack {
    TData* saved = Data;
    ~TBack() { Data = saved; }
  } back;
  Data = &d;
  d.FenstDBTabelle.Append();
  d.FenstDBTabelle.SetValue("Fenster", "Dreifach Holz");
  d.FenstDBTabelle.SetValue("Ug", 0.6);
  d.FenstDBTabelle.SetValue("Uf", 1.1);
  d.FenstDBTabelle.SetValue("g", 0.5);
  d.FenstDBTabelle.Post();

  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  ASSERT_TRUE(s.FAufbauTabelle.IsEmpty());
  Tab(7, 0);
  // The search dialog is accepted on its first entry.
  QTimer pick;
  QObject::connect(&pick, &QTimer::timeout, [&pick] {
    auto* dlg = qobject_cast<TfrmLexSuch*>(QApplication::activeModalWidget());
    if (!dlg) return;
    pick.stop();
    auto* list = dlg->findChild<QListWidget*>();
    list->setCurrentRow(0);
    dlg->accept();
  });
  pick.start(10);
  modalTimer->stop();  // it would close the search dialog
  Click("btnFensterDB");
  modalTimer->start(50);
  ASSERT_EQ(s.FAufbauTabelle.RecordCount(), 1) << boxes.join("|").toStdString();
  s.FAufbauTabelle.First();
  EXPECT_EQ(s.FAufbauTabelle.FieldByName("Bauteilname").AsString(), "Dreifach Holz");
  EXPECT_DOUBLE_EQ(s.FAufbauTabelle.FieldByName("Ug").AsFloat(), 0.6);
  EXPECT_DOUBLE_EQ(s.FAufbauTabelle.FieldByName("G").AsFloat(), 0.5);
  EXPECT_GT(s.FAufbauTabelle.FieldByName("ID").AsInteger(), 0);
}

// A window typed into a new row before its construction is chosen: typing its area and frame
// share says nothing yet; the row taken in reports the missing construction once, with the
// window's name in quotes as the program's other messages give it.
TEST_F(FensterSeite, MissingConstructionOfANewWindowIsReportedOnce) {
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.FAufbauTabelle, {{"ID", 40}, {"Bauteilname", "Verglasung"}, {"Ug", 1.1}, {"G", 0.6}, {"Uf", 1.3}});
  Row(s.AufbauTabelle, {{"ID", 30}, {"Bauteilname", "Außenwand"}, {"UWert", 0.3}});
  Row(s.FlaechenTabelle, {{"ID", 31}, {"Bauteilname", "Wand Süd"}, {"Flaeche", 20.0}, {"AufbauID", 30}, {"Ausrichtung", 1}});
  Tab(7, 1);
  TMessagePanel& panel = *main->findChild<TMessagePanel*>();
  panel.Clear();
  const auto missing = [&panel] {
    QStringList found;
    for (const QString& l : panel.Lines())
      if (l.contains(QStringLiteral("kein gültiger Aufbau"))) found << l;
    return found;
  };
  auto* append = w->Navigator(kindFenster)->findChild<QToolButton*>(QStringLiteral("btnAppend"));
  ASSERT_NE(append, nullptr);
  append->click();
  QApplication::processEvents();
  TMemTable& t = *w->DataSource(kindFenster)->DataSet();
  ASSERT_EQ(t.State(), dsInsert);
  t.FieldByName("Bauteilname").SetValue(QStringLiteral("F Süd"));
  t.FieldByName("BauteilNr").SetValue(31);
  t.FieldByName("Flaeche").SetValue(1.82);
  t.FieldByName("Rahmenanteil").SetValue(30);
  QApplication::processEvents();
  EXPECT_EQ(missing(), QStringList());
  w->Navigator(kindFenster)->PostRecord();
  QApplication::processEvents();
  EXPECT_EQ(missing(), QStringList{QStringLiteral("WARNUNG: Fenster \"F Süd\": Es wurde kein gültiger Aufbau zugeordnet.")});
}
