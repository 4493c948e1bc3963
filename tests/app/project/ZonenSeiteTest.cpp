// The zone and lighting pages of a non-residential project as a user sees them: the tree with its
// footer, the ventilation tab following the air conditioning, the lighting filter; and the quantity
// dialog writing its sum and rows.
#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "../frame/FrameFixture.h"
#include "TestSupport.h"
#include "app/Main.h"
#include "app/options/OptionenSeite.h"
#include "app/project/Projekt.h"
#include "app/project/SpreadsheetDialog.h"
#include "components/library/Datenmodul.h"
#include "components/library/ReferenceTables.h"
#include "dataui/DBControls.h"
#include "dataui/DBNavigator.h"
#include "dataui/DataTree.h"
#include "memtable/MemField.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"

namespace {

class ZonenSeite : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    StartMain();
    // Every message box is noted and answered.
    AnswerModals([this](QWidget* modal) {
      if (!AnswerBox(modal, QMessageBox::No)) RejectDialog(modal, boxes);
    }, 50);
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
};

TEST_F(ZonenSeite, TreeTabsAndLightingFilterOfANonResidentialProject) {
  auto* w = NewProject("NeuProjektNWG");
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.ZonenTabelle, {{"ID", 50}, {"Bezeichnung", "Büro"}, {"Volumen", 300.0}, {"ANGF", 100.0}, {"StaticSystem", 1},
                       {"AirConditioning", 0}});
  Row(s.ZonenTabelle, {{"ID", 51}, {"Bezeichnung", "Halle"}, {"Volumen", 900.0}, {"ANGF", 200.0}, {"AirConditioning", 3}});
  Row(s.AufbauTabelle, {{"ID", 59}, {"Bauteilname", "Außenwand"}, {"UWert", 0.3}});
  Row(s.FlaechenTabelle, {{"ID", 60}, {"Bauteilname", "Wand"}, {"Flaeche", 20.0}, {"Zone innen", 50}, {"AufbauID", 59}});
  Row(s.BeleuchtungTabelle, {{"ID", 70}, {"Bezeichnung", "Licht Büro"}, {"Zone", 50}, {"Flaeche", 90.0}});
  Row(s.BeleuchtungTabelle, {{"ID", 71}, {"Bezeichnung", "Licht Halle"}, {"Zone", 51}, {"Flaeche", 190.0}});

  w->PageSelectPMClick(3);
  QApplication::processEvents();
  auto* tree = w->findChild<TDataTree*>(QStringLiteral("cxTreeListZonen"));
  ASSERT_NE(tree, nullptr);
  const int zones = tree->Tree()->topLevelItemCount();
  EXPECT_GE(zones, 2);
  EXPECT_EQ(tree->FooterText(0), QString::number(zones) + " Zonen");

  // Focusing a zone node moves the zone table; the ventilation tab follows its air conditioning.
  auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("pcZonen"));
  ASSERT_NE(tabs, nullptr);
  QWidget* rlt = w->findChild<QWidget*>(QStringLiteral("TabSheetRLT"));
  for (int i = 0; i < zones; ++i) {
    QTreeWidgetItem* n = tree->Tree()->topLevelItem(i);
    tree->SetFocusedNode(n);
    QApplication::processEvents();
    if (n->text(0) == "Büro") {
      EXPECT_EQ(s.ZonenTabelle.FieldByName("ID").AsInteger(), 50);
      EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(rlt)));
    } else if (n->text(0) == "Halle") {
      EXPECT_EQ(s.ZonenTabelle.FieldByName("ID").AsInteger(), 51);
      EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(rlt)));
    }
  }

  // The lighting page: all areas, then those of one zone, then all again.
  w->PageSelectPMClick(7);
  QApplication::processEvents();
  auto* light = w->findChild<TDataTree*>(QStringLiteral("treeBeleuchtung"));
  auto* filter = w->findChild<QComboBox*>(QStringLiteral("cbFilterBeleuchtung"));
  ASSERT_TRUE(light && filter);
  EXPECT_EQ(light->Tree()->topLevelItemCount(), 2);
  filter->showPopup();
  filter->hidePopup();
  filter->setCurrentText("Halle");
  QApplication::processEvents();
  ASSERT_EQ(light->Tree()->topLevelItemCount(), 1);
  EXPECT_EQ(light->Tree()->topLevelItem(0)->text(0), "Zone Halle");
  EXPECT_EQ(s.BeleuchtungTabelle.RecordCount(), 1);
  // An area moved to another zone would leave the filter: the filter is lifted, the area stays current.
  s.BeleuchtungTabelle.Edit();
  s.BeleuchtungTabelle.FieldByName("Zone").SetAsInteger(50);
  s.BeleuchtungTabelle.Post();
  QApplication::processEvents();
  EXPECT_EQ(filter->currentText(), "(kein)");
  EXPECT_EQ(s.BeleuchtungTabelle.RecordCount(), 2);
  EXPECT_EQ(s.BeleuchtungTabelle.FieldByName("ID").AsInteger(), 71);
  EXPECT_NE(w->findChild<QWidget*>(QStringLiteral("dbedtBeleuchtung")), nullptr);
  filter->setCurrentText("Halle");
  QApplication::processEvents();
  EXPECT_EQ(s.BeleuchtungTabelle.RecordCount(), 0);
  filter->setCurrentText("(kein)");
  QApplication::processEvents();
  EXPECT_EQ(light->Tree()->topLevelItemCount(), 1);  // both areas now lie in the zone "Büro"
  EXPECT_EQ(s.BeleuchtungTabelle.RecordCount(), 2);
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
}

TEST_F(ZonenSeite, KindOfProofSwitchesTheZoneEditor) {
  auto* w = NewProject("NeuProjektNWG");
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.ZonenTabelle, {{"ID", 50}, {"Bezeichnung", "Halle"}, {"Volumen", 900.0}, {"StaticSystem", 1}, {"AirConditioning", 3},
                       {"VentilationType", 0}, {"UserProfile", "u01_Single_Office"}, {"ANGF", 200.0}, {"LVolumen", 800.0}});
  w->PageSelectPMClick(3);
  QApplication::processEvents();
  auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("pcZonen"));
  QWidget* ww = w->findChild<QWidget*>(QStringLiteral("TabSheetWarmwasser"));
  ASSERT_TRUE(tabs && ww && w->findChild<QWidget*>(QStringLiteral("TabSheetEigenschaften")));
  auto enabled = [w](const char* name) {
    QWidget* c = w->findChild<QWidget*>(QLatin1String(name));
    return c && c->isEnabled();
  };
  auto click = [w](const char* name) {
    w->findChild<QAbstractButton*>(QLatin1String(name))->click();
    QApplication::processEvents();
  };
  // A new building under the law: hot-water tab and usage profile button; the operating modes of
  // heating are fixed by the proof.
  EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(ww)));
  EXPECT_TRUE(enabled("btnUserProfile"));
  EXPECT_TRUE(enabled("dblcbNutzung"));
  EXPECT_FALSE(enabled("dbedtOpTimeModus"));
  // An empty mechanical air change shows the default the calculation takes: the outdoor air of
  // the use, Va 4 m³/(h·m²) × 200 m² / 800 m³; it follows the zone's values.
  auto* nmech = w->findChild<QLineEdit*>(QStringLiteral("edtnmech"));
  ASSERT_NE(nmech, nullptr);
  EXPECT_FALSE(nmech->isHidden());
  EXPECT_EQ(nmech->text(), QStringLiteral("1,00"));
  s.ZonenTabelle.Edit();
  s.ZonenTabelle.FieldByName("LVolumen").SetAsFloat(400);
  s.ZonenTabelle.Post();
  QApplication::processEvents();
  EXPECT_EQ(nmech->text(), QStringLiteral("2,00"));
  if (QWidget* sub = w->parentWidget()) sub->showMaximized();
  main->resize(1300, 900);
  QApplication::processEvents();
  QDir().mkpath(QDir::current().filePath(QStringLiteral("artefacts")));
  EXPECT_TRUE(main->grab().save(QDir::current().filePath(QStringLiteral("artefacts/zonen-geg-neubau-nwg.png"))));

  // A certificate of an existing building with the simplified procedure: no hot-water tab, no
  // usage choices; the operating modes follow the zone's conditioning.
  click("cbNWGVereinfacht");
  click("rbModusGEGExisting");
  EXPECT_EQ(w->Zustand().Daten.Modus, 4);
  EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(ww)));
  EXPECT_FALSE(enabled("dbcbStaticSystem"));
  EXPECT_FALSE(enabled("btnUserProfile"));
  EXPECT_FALSE(enabled("dblcbNutzung"));
  EXPECT_TRUE(enabled("dbedtOpTimeModus"));

  // A free calculation: everything back, the user profile button always.
  click("cbNWGVereinfacht");
  click("rbModusFree");
  EXPECT_EQ(w->Zustand().Daten.Modus, 3);
  EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(ww)));
  EXPECT_TRUE(enabled("dbcbStaticSystem"));
  EXPECT_TRUE(enabled("btnUserProfile"));
  EXPECT_TRUE(enabled("dblcbNutzung"));
  EXPECT_TRUE(enabled("dbedtOpTimeModus"));
  // A zone with its own usage profile takes no usage from the list.
  s.ZonenTabelle.Edit();
  s.ZonenTabelle.FieldByName("UseUserProfile").SetAsBoolean(true);
  s.ZonenTabelle.Post();
  QApplication::processEvents();
  EXPECT_FALSE(enabled("dblcbNutzung"));
  EXPECT_FALSE(enabled("cxdbcbNiedrigBeheizt"));
}

// What a user types on the air-handling sheet lands in the zone fields the calculation reads:
// the design supply and exhaust air flows and the mechanical air change. The flows went into
// fields nothing reads, and a zone's old converted values showed there as if they were its design
// flows.
TEST_F(ZonenSeite, AirHandlingSheetWritesWhatTheCalculationReads) {
  auto* w = NewProject("NeuProjektNWG");
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.ZonenTabelle, {{"ID", 50}, {"Bezeichnung", "Büro"}, {"Volumen", 900.0}, {"AirConditioning", 1}, {"VentilationType", 2},
                       {"UserProfile", "u01_Single_Office"}, {"ANGF", 200.0}, {"LVolumen", 800.0}, {"Vmechmin", 80.0},
                       {"Vabl", 30.0}});
  w->PageSelectPMClick(3);
  QApplication::processEvents();
  auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("pcZonen"));
  QWidget* rlt = w->findChild<QWidget*>(QStringLiteral("TabSheetRLT"));
  ASSERT_TRUE(tabs && rlt);
  tabs->setCurrentWidget(rlt);
  QApplication::processEvents();
  auto* vzul = w->findChild<TDBEdit*>(QStringLiteral("dbedtVzul"));
  auto* vabl = w->findChild<TDBEdit*>(QStringLiteral("dbedtVabl"));
  auto* nmech = w->findChild<TDBEdit*>(QStringLiteral("dbedtnmechzul"));
  ASSERT_TRUE(vzul && vabl && nmech);
  EXPECT_TRUE(vzul->text().isEmpty()) << vzul->text().toStdString();
  EXPECT_TRUE(vabl->text().isEmpty()) << vabl->text().toStdString();
  auto type = [](TDBEdit* e, const QString& text) {
    e->selectAll();
    e->insert(text);
    e->Commit();
    QApplication::processEvents();
  };
  type(vzul, QStringLiteral("1200"));
  type(vabl, QStringLiteral("1100"));
  type(nmech, QStringLiteral("1,5"));
  const TMemTable& z = s.ZonenTabelle;
  EXPECT_EQ(z.FieldByName("ID").AsInteger(), 50);
  EXPECT_EQ(z.FieldByName("VZULd").AsInteger(), 1200);
  EXPECT_EQ(z.FieldByName("VABLd").AsInteger(), 1100);
  EXPECT_DOUBLE_EQ(z.FieldByName("nmechzul").AsFloat(), 1.5);
  EXPECT_DOUBLE_EQ(z.FieldByName("Vmechmin").AsFloat(), 80.0);  // left as the file had it
  EXPECT_DOUBLE_EQ(z.FieldByName("Vabl").AsFloat(), 30.0);
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
}

TEST_F(ZonenSeite, AssigningElementsNeedsTheAreasZone) {
  auto* w = NewProject("NeuProjektNWG");
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.BeleuchtungTabelle, {{"ID", 70}, {"Bezeichnung", "ohne Zone"}, {"Flaeche", 90.0}});
  w->PageSelectPMClick(7);
  QApplication::processEvents();
  auto* button = w->findChild<QAbstractButton*>(QStringLiteral("btnBeleuchtungZuord"));
  ASSERT_NE(button, nullptr);
  button->click();
  QApplication::processEvents();
  EXPECT_EQ(boxes, QStringList{QStringLiteral("Bitte dem Beleuchtungsbereich zuerst eine Zone zuordnen!")});
  // The page's copy button copies the current area.
  boxes.clear();
  const int before = s.BeleuchtungTabelle.RecordCount();
  w->findChild<QAbstractButton*>(QStringLiteral("btnBeleuchtungKopieren"))->click();
  QApplication::processEvents();
  EXPECT_EQ(s.BeleuchtungTabelle.RecordCount(), before + 1) << boxes.join("|").toStdString();
  // A locked project assigns nothing, without a message.
  boxes.clear();
  TMemTable& p = w->Zustand().PTabellen.ProjektTabelle;
  p.Edit();
  p.FieldByName("EAWLocked").SetAsBoolean(true);
  p.Post();
  button->click();
  QApplication::processEvents();
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
}

// The zone's quantities beside its sheets stay readable in a maximised window, and the
// residential air-volume display leaves no caption of its own behind in a non-residential zone.
TEST_F(ZonenSeite, ZoneQuantitiesAreReadableBesideTheSheets) {
  main->resize(1600, 1000);
  auto* w = NewProject("NeuProjektNWG");
  ASSERT_NE(w, nullptr);
  if (QMdiSubWindow* sub = main->MdiArea()->activeSubWindow()) sub->showMaximized();
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.ZonenTabelle, {{"ID", 50}, {"Bezeichnung", "Büro"}, {"Volumen", 3780.0}, {"LVolumen", 2850.0},
                       {"ANGF", 950.0}, {"BBoden", 11.25}});
  w->PageSelectPMClick(3);
  QApplication::processEvents();
  for (const char* name : {"dbceZoneVolumen", "dbceZoneLVolumen", "dbceZoneANGF", "cxDBButtonEditBBoden"}) {
    auto* e = w->findChild<TDBButtonEdit*>(QLatin1String(name));
    ASSERT_NE(e, nullptr) << name;
    EXPECT_GE(e->Edit->width(), e->Edit->fontMetrics().horizontalAdvance(QStringLiteral("3.780,000")) + 8) << name;
  }
  auto* display = w->findChild<QLineEdit*>(QStringLiteral("cbedtV"));
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->isHidden());
  int captions = 0;
  for (QLabel* l : w->findChildren<QLabel*>())
    if (l->text() == QStringLiteral("Luftvolumen V [m³]") && l->isVisibleTo(w)) ++captions;
  EXPECT_EQ(captions, 1);
}

// The lighting area's symbols keep their index beside the caption ("Tiefe a" with "TL [m]"), in
// the field's row, not as a row of their own above it.
TEST_F(ZonenSeite, LightingSymbolsKeepTheirIndexInTheFieldsRow) {
  auto* w = NewProject("NeuProjektNWG");
  ASSERT_NE(w, nullptr);
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.ZonenTabelle, {{"ID", 50}, {"Bezeichnung", "Büro"}});
  Row(s.BeleuchtungTabelle, {{"ID", 70}, {"Bezeichnung", "Licht Büro"}, {"Zone", 50}, {"Flaeche", 90.0}});
  w->PageSelectPMClick(7);
  QApplication::processEvents();
  for (const char* name : {"ATL", "hBr", "hSt", "hR", "PExtern"}) {
    auto* field = w->findChild<QWidget*>(QStringLiteral("dbedt") + QLatin1String(name));
    auto* index = w->findChild<QLabel*>(QStringLiteral("lbl") + QLatin1String(name) + QStringLiteral("2"));
    ASSERT_TRUE(field && index) << name;
    auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
    ASSERT_NE(form, nullptr) << name;
    QWidget* caption = form->labelForField(field);
    ASSERT_NE(caption, nullptr) << name;
    EXPECT_TRUE(caption->isAncestorOf(index)) << name;
    EXPECT_EQ(caption->isVisibleTo(w), field->isVisibleTo(w)) << name;
  }
}

TEST_F(ZonenSeite, QuantityDialogWritesSumAndRows) {
  TMemTable t("Mengen");
  t.AddFieldDef({"Flaeche", ftFloat});
  t.CreateTable();
  t.Append();
  QStringList lines = {"4,5;2,5;1;1;11,25;Wand Nord;X*Y*Z*T;;;"};
  TfrmSpreadsheet dlg(nullptr, nullptr, 1, &t.FieldByName("Flaeche"), &lines, {"b1=2"});
  EXPECT_NEAR(t.FieldByName("Flaeche").AsFloat(), 11.25, 1e-5);  // the sum at once
  QTableWidget* grid = dlg.SpreadGrid();
  grid->item(1, 0)->setText("Dach");
  grid->item(1, 1)->setText("X*Y");
  grid->item(1, 2)->setText("b1");
  grid->item(1, 3)->setText("3");
  EXPECT_NEAR(t.FieldByName("Flaeche").AsFloat(), 17.25, 1e-5);
  EXPECT_EQ(grid->item(1, 8)->text(), "6,00");
  // Values typed into a row without a formula count nothing; the dialog says why.
  auto* hint = dlg.findChild<QLabel*>(QStringLiteral("lblHinweis"));
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->text().isEmpty());
  grid->item(2, 2)->setText("2,5");
  grid->item(2, 3)->setText("3");
  EXPECT_NEAR(t.FieldByName("Flaeche").AsFloat(), 17.25, 1e-5);
  EXPECT_EQ(hint->text(), QString::fromUtf8("Zeile 3 hat keine Formel und zählt nicht (z. B. X*Y*Z*T in \"Formel\" eintragen)."));
  grid->item(2, 1)->setText("X*Y");
  EXPECT_NEAR(t.FieldByName("Flaeche").AsFloat(), 24.75, 1e-5);
  EXPECT_TRUE(hint->text().isEmpty());
  dlg.accept();
  EXPECT_EQ(lines, QStringList({"4,5;2,5;1;1;11,25;Wand Nord;X*Y*Z*T;;;", "b1;3;;;6,00;Dach;X*Y;;;", "2,5;3;;;7,50;;X*Y;;;"}));
}

// Zones entered as a user does: the append button, then the name typed at once and Enter; the
// next append posts the row before. Each key goes where the focus is.
TEST_F(ZonenSeite, NamesTypedAfterTheAppendButtonReachTheNewZones) {
  auto* w = NewProject("NeuProjektNWG");
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  w->PageSelectPMClick(3);
  QApplication::processEvents();
  auto* append = w->Navigator(kindZonen)->findChild<QToolButton*>(QStringLiteral("btnAppend"));
  ASSERT_NE(append, nullptr);
  const QStringList names = {"Buero", "Besprechung", "WC"};
  for (const QString& name : names) {
    append->click();
    QApplication::processEvents();
    TypeToFocus(name);
    KeyToFocus(Qt::Key_Return);
  }
  w->Navigator(kindZonen)->PostRecord();
  QApplication::processEvents();
  EXPECT_EQ(boxes, QStringList());
  TMemTable& zonen = w->Zustand().Slots.Slot(0)->ZonenTabelle;
  ASSERT_EQ(zonen.RecordCount(), names.size());
  for (const QString& name : names) EXPECT_TRUE(zonen.Lookup("Bezeichnung", {name}, "ID").isValid()) << name.toStdString();
}

// A residential zone starts with the standard profile of the building type and shows it on its
// conditioning sheet, where the user changes it; the calculation then no longer stops for a
// missing profile.
TEST_F(ZonenSeite, ResidentialZoneShowsAndChangesItsUsageProfile) {
  TData d;
  d.LoadReferenceTable(*FindReferenceTableDef("userprofile.adb"), QStringLiteral(KALORAD_SOURCE_RESOURCES "/userprofile.adb"));
  struct TBack {
    TData* saved = Data;
    ~TBack() { Data = saved; }
  } back;
  Data = &d;
  auto* w = NewProject();
  ASSERT_NE(w, nullptr);
  TMemTable& zonen = w->Zustand().Slots.Slot(0)->ZonenTabelle;
  EXPECT_EQ(zonen.Lookup("ID", {5}, "UserProfile").toString(), "w01_ResidentialBuilding_EFH");
  w->PageSelectPMClick(3);
  QApplication::processEvents();
  auto* combo = w->findChild<TDBLookupCombo*>(QStringLiteral("dblcbNutzungWG"));
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(combo->isVisibleTo(w));
  EXPECT_TRUE(combo->isEnabled());
  ASSERT_EQ(combo->count(), 2);  // the residential profiles only
  EXPECT_EQ(combo->currentText(), "42 Wohnen (Einfamilienhaus)");
  const int mfh = combo->findText("43 Wohnen (Mehrfamilienhaus)");
  ASSERT_GE(mfh, 0);
  combo->setCurrentIndex(mfh);
  emit combo->activated(mfh);
  if (zonen.State() == dsEdit) zonen.Post();
  EXPECT_EQ(zonen.Lookup("ID", {5}, "UserProfile").toString(), "w02_ResidentialBuilding_MFH");
  EXPECT_FALSE(boxes.join("|").contains("kein Nutzungsprofil")) << boxes.join("|").toStdString();
}

// A residential ventilation system that heats: the share it covers is typed while "Deckung
// Luftheizung berechnen" is off; the calculation reads it, and the sheet had no field for it.
TEST_F(ZonenSeite, ResidentialAirHeatingShareIsTypedWhileNotCalculated) {
  auto* w = NewProject();
  ASSERT_NE(w, nullptr);
  TMemTable& zonen = w->Zustand().Slots.Slot(0)->ZonenTabelle;
  ASSERT_TRUE(zonen.Locate("ID", 5));
  zonen.Edit();
  zonen.FieldByName("VentilationType").SetAsInteger(2);  // "Zu-/Abluftanlage mit Heizfunktion"
  zonen.FieldByName("bCalculateContribution").SetAsBoolean(false);
  zonen.Post();
  w->PageSelectPMClick(3);
  QApplication::processEvents();
  auto* share = w->findChild<TDBEdit*>(QStringLiteral("cxDBSpinEditRVContrib"));
  auto* calculated = w->findChild<TDBCheckBox*>(QStringLiteral("dbcbCalcWLAHeating"));
  ASSERT_TRUE(share && calculated);
  EXPECT_TRUE(share->isVisibleTo(w));
  ASSERT_TRUE(share->isEnabled());
  share->selectAll();
  share->insert(QStringLiteral("60"));
  share->Commit();
  QApplication::processEvents();
  if (zonen.State() == dsEdit) zonen.Post();
  EXPECT_DOUBLE_EQ(zonen.Lookup("ID", {5}, "Vabl").toDouble(), 60.0);
  calculated->click();
  QApplication::processEvents();
  EXPECT_FALSE(share->isEnabled());
  // Without a heating function there is no share to type.
  if (zonen.State() == dsEdit) zonen.Post();
  zonen.Edit();
  zonen.FieldByName("bCalculateContribution").SetAsBoolean(false);
  zonen.FieldByName("VentilationType").SetAsInteger(1);
  zonen.Post();
  QApplication::processEvents();
  EXPECT_FALSE(share->isEnabled());
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
}

}  // namespace

namespace {

// On a 1360×850 screen the detail areas beside the grids fit their place: the zone sheets with
// the quantities beside them and the construction page's panel scroll no way sideways (before,
// a choice box as wide as its longest entry and the other kind's hidden sheets held them wider,
// so typing scrolled the fields out of sight).
TEST_F(ZonenSeite, DetailAreasFitASmallScreenWithoutScrollingSideways) {
  main->resize(1360, 850);
  for (const char* kind : {"NeuProjektWG", "NeuProjektNWG"}) {
    main->Action(kind)->trigger();
    QApplication::processEvents();
    auto* w = qobject_cast<TfrmProjekt*>(main->ActiveChild());
    ASSERT_NE(w, nullptr);
    if (QMdiSubWindow* sub = main->MdiArea()->activeSubWindow()) sub->showMaximized();
    w->PageSelectPMClick(3);
    QApplication::processEvents();
    auto* zonen = w->findChild<QScrollArea*>(QStringLiteral("cxScrollBoxZonen"));
    ASSERT_NE(zonen, nullptr);
    EXPECT_EQ(zonen->horizontalScrollBar()->maximum(), 0) << kind;
    w->PageSelectPMClick(5);  // Bauteile, "Aufbauten"
    QApplication::processEvents();
    auto* panel = w->findChild<QWidget*>(QStringLiteral("DataAufbauPanel"));
    ASSERT_NE(panel, nullptr);
    auto* aufbau = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
    ASSERT_NE(aufbau, nullptr);
    EXPECT_EQ(aufbau->horizontalScrollBar()->maximum(), 0) << kind;
  }
}

// Every input of the zone sheets and quantities that shows has room to be seen: a form that wraps
// its rows gave the row above a hidden one no height, so a non-residential zone had no air volume
// to type although the calculation asks for it.
TEST_F(ZonenSeite, EveryShownInputOfTheZoneHasItsHeight) {
  main->resize(1360, 850);
  for (const char* kind : {"NeuProjektNWG", "NeuProjektWG"}) {
    main->Action(kind)->trigger();
    QApplication::processEvents();
    auto* w = qobject_cast<TfrmProjekt*>(main->ActiveChild());
    ASSERT_NE(w, nullptr);
    if (QMdiSubWindow* sub = main->MdiArea()->activeSubWindow()) sub->showMaximized();
    TPrjTables2& s = *w->Zustand().Slots.Slot(0);
    Row(s.ZonenTabelle, {{"ID", 50}, {"Bezeichnung", "Büro"}, {"Volumen", 585.0}, {"ANGF", 150.0}, {"AirConditioning", 3}});
    w->PageSelectPMClick(3);
    QApplication::processEvents();
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("pcZonen"));
    ASSERT_NE(tabs, nullptr);
    for (int t = 0; t < tabs->count(); ++t) {
      if (!tabs->isTabVisible(t)) continue;
      tabs->setCurrentIndex(t);
      QApplication::processEvents();
      auto* editor = w->findChild<QScrollArea*>(QStringLiteral("cxScrollBoxZonen"))->widget();
      for (QFormLayout* form : editor->findChildren<QFormLayout*>()) {
        if (!form->parentWidget()->isVisible()) continue;
        for (int r = 0; r < form->rowCount(); ++r)
          for (auto role : {QFormLayout::LabelRole, QFormLayout::FieldRole}) {
            QLayoutItem* item = form->itemAt(r, role);
            QWidget* c = item ? item->widget() : nullptr;
            if (c && c->isVisible()) {
              EXPECT_GT(c->height(), 8) << kind << " " << tabs->tabText(t).toStdString() << " row " << r << " "
                                        << c->objectName().toStdString();
            }
          }
      }
    }
    auto* lv = w->findChild<TDBButtonEdit*>(QStringLiteral("dbceZoneLVolumen"));
    ASSERT_NE(lv, nullptr);
    if (std::string(kind) == "NeuProjektNWG") {
      EXPECT_TRUE(lv->isVisible() && lv->Edit->isEnabled());
    }
  }
}

}  // namespace
