// The basics and economics pages as a user drives them: a new residential project switched from
// a new-building proof to a free calculation changes the main window's commands and status
// panels and recalculates; the free calculation's edition survives saving; the economics panel
// follows the inputs.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "../frame/FrameFixture.h"
#include "app/Main.h"
#include "app/options/GebaeudeAngaben.h"
#include "app/options/OekonomieSeite.h"
#include "app/help/Hilfe.h"
#include "app/options/OptionenSeite.h"
#include "app/project/Projekt.h"
#include "components/library/Datenmodul.h"
#include "components/library/ReferenceTables.h"
#include "dataui/DBControls.h"
#include "dataui/DataGrid.h"
#include "dataui/DataTree.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/zonen/ZonenBaum.h"
#include "memtable/MemField.h"
#include "project/tables/PrjTables2.h"

#include <QFile>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStackedWidget>
#include <QTextBrowser>

namespace {

class OptionenSeite : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    StartMain({1300, 900});
    AnswerBoxes(QMessageBox::NoButton, 20);
  }
  static QAbstractButton* Button(TfrmProjekt& w, const char* name) { return w.findChild<QAbstractButton*>(QLatin1String(name)); }
};

}  // namespace

TEST_F(OptionenSeite, SwitchingNewBuildingToFreeCalculation) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  TOptionenSeite* page = OptionenSeiteOf(*w);
  ASSERT_NE(page, nullptr);
  TProjektZustand& z = w->Zustand();
  int calculations = 0;
  const auto calc = z.CalcProjektHook;
  z.CalcProjektHook = [&](int v, int m) {
    ++calculations;
    if (calc) calc(v, m);
  };
  // A new project: a new building under GEG 2023.
  EXPECT_TRUE(Button(*w, "rbModusGEGNeubau")->isChecked());
  EXPECT_TRUE(Button(*w, "rbLawGEG23")->isChecked());
  EXPECT_TRUE(main->Action("btnEnergieausweis")->isEnabled());
  EXPECT_TRUE(main->Action("mmEnergieausweis")->isEnabled());
  EXPECT_EQ(main->StatusPanel(5)->text(), QStringLiteral("GEG 2023"));
  EXPECT_EQ(main->Dock(QStringLiteral("dxDockPanelNachweise"))->windowTitle(), QStringLiteral("GEG 2023"));
  // Another window active (the report editor): the commands are off, and neither the status bar
  // nor the proof panel names the project's edition; back in the project window they do again.
  w->WMMDIActivate(false);
  EXPECT_EQ(main->StatusPanel(5)->text(), QStringLiteral("GEG"));
  EXPECT_EQ(main->Dock(QStringLiteral("dxDockPanelNachweise"))->windowTitle(), QStringLiteral("GEG"));
  w->WMMDIActivate(true);
  EXPECT_EQ(main->Dock(QStringLiteral("dxDockPanelNachweise"))->windowTitle(), QStringLiteral("GEG 2023"));
  EXPECT_FALSE(Button(*w, "rbModusFree2018")->isEnabled());

  w->ShowPage(1);
  page->Sheets()->setCurrentIndex(1);
  Button(*w, "rbModusFree")->click();
  QApplication::processEvents();
  EXPECT_EQ(z.PTabellen.ProjektTabelle.FieldByName("Modus").AsInteger(), 3);
  EXPECT_EQ(z.Daten.Modus, 3);
  EXPECT_GE(calculations, 1);
  EXPECT_TRUE(w->Modified());
  EXPECT_FALSE(main->Action("btnEnergieausweis")->isEnabled());
  EXPECT_FALSE(main->Action("mmEnergieausweis")->isEnabled());
  EXPECT_EQ(main->StatusPanel(5)->text(), QString());
  EXPECT_EQ(main->StatusPanel(4)->text(), QStringLiteral("DIN V 18599:2018-09"));
  // With the report editor active a free calculation names no law either.
  w->WMMDIActivate(false);
  EXPECT_EQ(main->StatusPanel(5)->text(), QString());
  EXPECT_EQ(main->Dock(QStringLiteral("dxDockPanelNachweise"))->windowTitle(), QStringLiteral("Nachweise"));
  w->WMMDIActivate(true);
  EXPECT_EQ(main->StatusPanel(5)->text(), QString());
  EXPECT_TRUE(Button(*w, "rbModusFree2018")->isEnabled());
  EXPECT_TRUE(Button(*w, "rbModusFree2018")->isChecked());
  EXPECT_TRUE(page->Wirkung().Wartungsfaktor);

  // The later edition: the status panel and the options follow.
  calculations = 0;
  Button(*w, "rbModusFree2025")->click();
  EXPECT_EQ(z.Daten.Optionen.FreeVersion, 1);
  EXPECT_EQ(main->StatusPanel(4)->text(), QStringLiteral("DIN V 18599:2024-09"));
  EXPECT_EQ(calculations, 1);
  if (QWidget* sub = w->parentWidget()) sub->showMaximized();
  QApplication::processEvents();
  const QString dir = QDir::current().filePath(QStringLiteral("artefacts"));
  QDir().mkpath(dir);
  EXPECT_TRUE(main->grab().save(dir + QStringLiteral("/freie-berechnung.png")));

  // Back to the new building: the certificate command returns.
  Button(*w, "rbModusGEGNeubau")->click();
  EXPECT_EQ(z.PTabellen.ProjektTabelle.FieldByName("Modus").AsInteger(), 1);
  EXPECT_TRUE(main->Action("btnEnergieausweis")->isEnabled());
  EXPECT_EQ(main->StatusPanel(5)->text(), QStringLiteral("GEG 2023"));
  // A BEG new building: the QNG level and the page "LCA".
  Button(*w, "rbModusBEGNeubau")->click();
  EXPECT_TRUE(z.Daten.Optionen.QNG_LCA);
  EXPECT_EQ(main->StatusPanel(5)->text(), QStringLiteral("BEG"));
  EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("dbcbQNGModus"))->isEnabled());
  EXPECT_TRUE(main->Action("mmProjekt14")->isEnabled());
}

TEST_F(OptionenSeite, FreeEditionIsStoredWithTheProject) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  Button(*w, "rbModusFree")->click();
  Button(*w, "rbModusFree2025")->click();
  const QString file = QDir(home.path()).filePath(QStringLiteral("frei.prj"));
  w->AskSaveFileName = [file] { return file; };
  ASSERT_TRUE(w->SaveAsClick());
  w->close();
  QApplication::processEvents();
  StartHooks().OpenProjekt(file);
  QApplication::processEvents();
  auto* back = qobject_cast<TfrmProjekt*>(main->ActiveChild());
  ASSERT_NE(back, nullptr) << boxes.join("|").toStdString();
  EXPECT_TRUE(Button(*back, "rbModusFree")->isChecked());
  EXPECT_TRUE(Button(*back, "rbModusFree2025")->isChecked());
  EXPECT_FALSE(Button(*back, "rbModusFree2018")->isChecked());
  EXPECT_EQ(main->StatusPanel(4)->text(), QStringLiteral("DIN V 18599:2024-09"));
}

TEST_F(OptionenSeite, EconomicsPanelFollowsTheInputs) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  TOekonomieSeite* page = OekonomieSeiteOf(*w);
  ASSERT_NE(page, nullptr);
  TMemTable& p = w->Zustand().PTabellen.ProjektTabelle;
  p.Edit();
  for (auto [f, v] : {std::pair{"Nutzung1", QVariant(20)}, {"Nutzung2", 15}, {"Kreditlaufzeit", 20}, {"Kapitalzins", 3.0},
                      {"KalkZins", 0.0}, {"MWEnergie", 2.0}, {"MWWartung", 3.0}, {"MWTechnik", 2.0}})
    p.FieldByName(f).SetValue(v);
  p.Post();
  page->CalkOeko();
  EXPECT_EQ(w->findChild<QLineEdit*>("edtMWE")->text(), QStringLiteral("1,215"));
  EXPECT_EQ(w->findChild<QLineEdit*>("edtepn")->text(), QStringLiteral("0,0500"));  // interest 0: 1/20
  // The master data has no investments to delete: not even the question is asked.
  bool asked = false;
  page->ConfirmDelete = [&] { return asked = true; };
  page->VarDeleteInvest(true);
  EXPECT_FALSE(asked);
}

// The calculated factors stay readable beside the wide input groups: each edit shows its whole
// text, also the widest one a user can produce.
TEST_F(OptionenSeite, EconomicsFactorsAreReadable) {
  main->resize(1360, 850);  // a small screen
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  if (QMdiSubWindow* sub = main->MdiArea()->activeSubWindow()) sub->showMaximized();
  TOekonomieSeite* page = OekonomieSeiteOf(*w);
  ASSERT_NE(page, nullptr);
  for (int i = 0; i < w->ProjektNotebook->count(); ++i)
    if (w->ProjektNotebook->widget(i)->isAncestorOf(page)) w->ProjektNotebook->setCurrentIndex(i);
  QApplication::processEvents();
  ASSERT_TRUE(page->isVisible());
  for (const char* name : {"edtMWE", "edtMWW", "edtFakTech", "edtapn", "edtepn"}) {
    auto* e = w->findChild<QLineEdit*>(QLatin1String(name));
    ASSERT_NE(e, nullptr) << name;
    e->setText(QStringLiteral("12,3456"));
    QStyleOptionFrame option;
    option.initFrom(e);
    const QRect text = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
    EXPECT_GE(text.width(), e->fontMetrics().horizontalAdvance(e->text())) << name;
  }
  // The assumptions' check box shows its text whole beside the investments.
  auto* simple = w->findChild<QCheckBox*>(QStringLiteral("dbcbUseSimpleOeko"));
  ASSERT_NE(simple, nullptr);
  EXPECT_GE(simple->width(), simple->sizeHint().width());
}

TEST_F(OptionenSeite, ProjectLockAndYearOfConstruction) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  TMemTable& p = w->Zustand().PTabellen.ProjektTabelle;
  auto* lock = w->findChild<QCheckBox*>(QStringLiteral("dbcbProjektLock"));
  ASSERT_NE(lock, nullptr);
  lock->click();
  QApplication::processEvents();
  EXPECT_TRUE(p.FieldByName("EAWLocked").AsBoolean());
  EXPECT_EQ(boxes.value(0), QStringLiteral("Das Projekt ist nun gegen Änderungen gesperrt."));
  EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("TPGrundlagen"))->isEnabled());
  EXPECT_EQ(w->Grid(1)->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_TRUE(lock->isEnabled());
  // Unlocking a project whose certificate was valid clears the validity.
  p.Edit();
  p.FieldByName("EAWValid").SetAsBoolean(true);
  p.Post();
  lock->click();
  QApplication::processEvents();
  EXPECT_FALSE(p.FieldByName("EAWLocked").AsBoolean());
  EXPECT_FALSE(p.FieldByName("EAWValid").AsBoolean());
  EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("TPGrundlagen"))->isEnabled());
  EXPECT_NE(w->Grid(1)->editTriggers(), QAbstractItemView::NoEditTriggers);

  // The year of construction fills the empty years of the heating and the air conditioning.
  p.Edit();
  p.FieldByName("BJKlima").SetAsInteger(2001);
  p.FieldByName("Baujahr").SetAsInteger(1978);
  auto* bj = w->findChild<QLineEdit*>(QStringLiteral("dbedtBaujahr"));
  ASSERT_NE(bj, nullptr);
  emit static_cast<TDBEdit*>(bj)->Left(bj);
  EXPECT_EQ(p.FieldByName("BjAnlage").AsInteger(), 1978);
  EXPECT_EQ(p.FieldByName("BJKlima").AsInteger(), 2001);
}

TEST_F(OptionenSeite, DeletingTheInvestmentsOfAVariant) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  QAction* cmd = main->findChild<QAction*>(QStringLiteral("mmVarDeleteInvest"));
  ASSERT_NE(cmd, nullptr);
  EXPECT_TRUE(cmd->isEnabled());
  // A variant's investments, written into variant 1 as activating it would show them.
  TProjektZustand& z = w->Zustand();
  TMemTable& var = z.PTabellen.VariantenTabelle;
  ASSERT_TRUE(var.Locate(QStringLiteral("Nr"), 1));
  var.Edit();
  var.FieldByName("Investition").SetAsFloat(5000);
  var.FieldByName("Zuschuss einmalig").SetAsFloat(800);
  var.Post();
  TOekonomieSeite* page = OekonomieSeiteOf(*w);
  bool asked = false;
  page->ConfirmDelete = [&] { return asked = true; };
  cmd->trigger();  // the master data is active: nothing happens, not even the question
  EXPECT_FALSE(asked);
  z.Slots.OpenVarianteTables(1);
  z.Daten.AktiveVariante = 1;
  page->ConfirmDelete = [&] {
    asked = true;
    return false;
  };
  cmd->trigger();
  ASSERT_TRUE(var.Locate(QStringLiteral("Nr"), 1));
  EXPECT_TRUE(asked);
  EXPECT_EQ(var.FieldByName("Investition").AsFloat(), 5000);  // "Nein" keeps them
  page->ConfirmDelete = [] { return true; };
  cmd->trigger();
  ASSERT_TRUE(var.Locate(QStringLiteral("Nr"), 1));
  EXPECT_EQ(var.FieldByName("Investition").AsFloat(), 0);
  EXPECT_EQ(var.FieldByName("Zuschuss einmalig").AsFloat(), 0);
  z.Daten.AktiveVariante = 0;
}

TEST_F(OptionenSeite, CertificateAndRenewableSheetsFollowTheProof) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  w->ShowPage(1);
  auto enabled = [w](const char* name) {
    QWidget* c = w->findChild<QWidget*>(QLatin1String(name));
    return c && c->isEnabled();
  };
  // A new building: the certificate can be issued; no data collection of an existing building.
  EXPECT_TRUE(enabled("btnEAWAusstellen1"));
  EXPECT_TRUE(enabled("btnEAWAusstellen2"));
  EXPECT_FALSE(enabled("dbrgDENAMode"));
  // A change of a building: the data collection; its simplifications only when simplified.
  Button(*w, "rbModusGEGUmbau")->click();
  EXPECT_TRUE(enabled("dbrgDENAMode"));
  EXPECT_FALSE(enabled("btnDENAKurz"));
  Button(*w, "rbDENAMode1")->click();
  EXPECT_EQ(z.PTabellen.ProjektTabelle.FieldByName("DENAMode").AsString(), QStringLiteral("2"));
  EXPECT_TRUE(enabled("btnDENAKurz"));
  // The recommendations offer the variants, first "(keine)".
  auto* tipp = w->findChild<QComboBox*>(QStringLiteral("dbcbTipp1"));
  ASSERT_NE(tipp, nullptr);
  EXPECT_EQ(tipp->itemText(0), QStringLiteral("(keine)"));
  EXPECT_EQ(tipp->currentText(), QStringLiteral("(keine)"));
  // The issuer's recommendation lines and explanations show the project's texts.
  TMemTable& p = z.PTabellen.ProjektTabelle;
  p.Edit();
  p.FieldByName("ModBau3").SetAsString(QStringLiteral("Dach"));
  p.FieldByName("ModKombi3").SetAsBoolean(true);
  p.FieldByName("EAWMemo").SetAsString(QStringLiteral("Baujahr geschätzt"));
  p.Post();
  QApplication::processEvents();
  auto* bau3 = w->findChild<QLineEdit*>(QStringLiteral("dbedtModBau3"));
  auto* kombi3 = w->findChild<QCheckBox*>(QStringLiteral("dbcbModKombi3"));
  auto* memo = w->findChild<QPlainTextEdit*>(QStringLiteral("dbmemoEAWMemo"));
  ASSERT_TRUE(bau3 && kombi3 && memo && w->findChild<QWidget*>(QStringLiteral("dbmemoEAWMemo2")));
  EXPECT_EQ(bau3->text(), QStringLiteral("Dach"));
  EXPECT_TRUE(kombi3->isChecked());
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("Baujahr geschätzt"));
  // Payback time and cost of a typed line are typed with a decimal comma; a value out of range is
  // refused with the field's caption and leaves the stored one.
  auto type = [&](const char* name, const char* text) {
    auto* e = w->findChild<QLineEdit*>(QLatin1String(name));
    EXPECT_NE(e, nullptr) << name;
    if (!e) return;
    e->setFocus();
    e->setText(QString::fromUtf8(text));
    e->setModified(true);  // as typed
    emit e->returnPressed();
    QApplication::processEvents();
  };
  type("dbedtModAmortisation3", "12,5");
  type("dbedtModKosten3", "0,09");
  EXPECT_DOUBLE_EQ(p.FieldByName("ModAmortisation3").AsFloat(), 12.5);
  EXPECT_DOUBLE_EQ(p.FieldByName("ModKosten3").AsFloat(), 0.09);
  type("dbedtModAmortisation3", "5000");
  ASSERT_FALSE(boxes.isEmpty());  // the box was up while the value was refused
  EXPECT_TRUE(boxes.last().contains(QStringLiteral("'geschätzte Amortisationszeit'"))) << boxes.last().toStdString();
  EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("dbedtModAmortisation3"))->text(), QStringLiteral("12,5"));
  if (p.State() == dsEdit) p.Post();
  EXPECT_DOUBLE_EQ(p.FieldByName("ModAmortisation3").AsFloat(), 12.5);
  // A free calculation issues no certificate.
  Button(*w, "rbModusFree")->click();
  EXPECT_FALSE(enabled("btnEAWAusstellen1"));
  EXPECT_FALSE(enabled("dbrgDENAMode"));

  // The renewable-energy sheet follows the law edition; under GEG 2024 the exception box enables
  // its reasons and disables the ways of meeting the rule.
  Button(*w, "rbModusGEGNeubau")->click();
  auto* ee = w->findChild<QStackedWidget*>(QStringLiteral("cxPageControlEE"));
  ASSERT_NE(ee, nullptr);
  EXPECT_EQ(ee->currentIndex(), 0);
  Button(*w, "rbLawGEG24")->click();
  EXPECT_EQ(ee->currentIndex(), 1);
  EXPECT_FALSE(enabled("dbcbGEG24Exception"));
  EXPECT_TRUE(enabled("dbcbbGEG24SolarKeymark"));
  Button(*w, "dbcbEEAusnahme")->click();
  QApplication::processEvents();
  EXPECT_TRUE(z.Daten.Optionen.EEAusnahme);
  EXPECT_TRUE(enabled("dbcbGEG24Exception"));
  EXPECT_FALSE(enabled("dbcbbGEG24SolarKeymark"));
  if (QWidget* sub = w->parentWidget()) sub->showMaximized();
  OptionenSeiteOf(*w)->Sheets()->setCurrentWidget(w->findChild<QWidget*>(QStringLiteral("TSEE")));
  QApplication::processEvents();
  const QString dir = QDir::current().filePath(QStringLiteral("artefacts"));
  QDir().mkpath(dir);
  EXPECT_TRUE(main->grab().save(dir + QStringLiteral("/erneuerbare-energie-geg2024.png")));
  Button(*w, "rbLawGEG23")->click();
  EXPECT_EQ(ee->currentIndex(), 0);
}

TEST_F(OptionenSeite, NetVolumeOfAResidentialZone) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  TMemTable& zonen = z.Slots.Slot(0)->ZonenTabelle;
  TMemTable& v = z.PTabellen.VariantenTabelle;
  w->ShowPage(3);
  QApplication::processEvents();
  auto* display = w->findChild<QLineEdit*>(QStringLiteral("cbedtV"));
  ASSERT_NE(display, nullptr);
  ASSERT_FALSE(zonen.IsEmpty());
  for (auto [storeys, text] : {std::pair{3, "760,0"}, {4, "800,0"}}) {
    v.Edit();
    v.FieldByName("NG").SetAsInteger(storeys);
    v.Post();
    zonen.Edit();
    zonen.FieldByName("Volumen").SetAsFloat(1000.0);
    zonen.Post();
    QApplication::processEvents();
    EXPECT_EQ(display->text(), QString::fromLatin1(text)) << storeys;
  }
  EXPECT_FALSE(display->isHidden());
}

TEST(Hilfe, EveryPageHasASectionForBothKindsOfBuilding) {
  QFile f(QStringLiteral(KALORAD_SOURCE_RESOURCES "/Hilfe/Kalorad.html"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(f.readAll());
  EXPECT_EQ(HilfeKontext(2014, prjWG), 3014);
  EXPECT_EQ(HilfeKontext(2014, prjNWG), 2014);
  EXPECT_EQ(HilfeKontext(1091, prjWG), 1091);  // the pages without a residential topic keep theirs
  for (int page : {2010, 2048, 2070, 2014, 2632, 2500, 2009, 2011, 2006, 2013, 1079, 1080, 1091, 1001})
    for (TPrjMode mode : {prjWG, prjNWG}) EXPECT_TRUE(HilfeHatThema(html, HilfeKontext(page, mode))) << page;
  EXPECT_FALSE(HilfeHatThema(html, 4711));
}

TEST_F(OptionenSeite, HelpButtonOpensTheTopicOfThePage) {
  ASSERT_TRUE(QDir().mkpath(roots.ResourceDir + QStringLiteral("/Hilfe")));
  ASSERT_TRUE(QFile::copy(QStringLiteral(KALORAD_SOURCE_RESOURCES "/Hilfe/Kalorad.html"),
                          roots.ResourceDir + QStringLiteral("/Hilfe/Kalorad.html")));
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  w->ShowPage(3);
  QApplication::processEvents();
  auto* help = w->findChild<QPushButton*>(QStringLiteral("btnHelp"));
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  help->click();
  QApplication::processEvents();
  auto* text = qApp->findChild<QTextBrowser*>(QStringLiteral("HilfeText"));
  if (!text)
    for (QWidget* top : QApplication::topLevelWidgets())
      if ((text = top->findChild<QTextBrowser*>(QStringLiteral("HilfeText")))) break;
  ASSERT_NE(text, nullptr) << boxes.join("|").toStdString();
  // A residential project's zone page has its own topic.
  EXPECT_EQ(text->source().fragment(), QStringLiteral("3014"));
  EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Zonen")));
  text->window()->close();
}

TEST_F(OptionenSeite, ComponentProofInputsShowOnlyInComponentProofs) {
  // The library's element types and component-proof cases; it outlives the window, which keeps
  // lists of its tables until the fixture closes it.
  static TData& library = *new TData;
  for (const char* name : {"Typ.adb", "btn13.adb"})
    library.LoadReferenceTable(*FindReferenceTableDef(QString::fromLatin1(name)),
                               QDir(QStringLiteral(KALORAD_SOURCE_RESOURCES)).filePath(QString::fromLatin1(name)));
  TData* saved = Data;
  Data = &library;
  struct TRestore {
    TData* d;
    ~TRestore() { Data = d; }
  } restore{saved};
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  auto* box = w->findChild<QWidget*>(QStringLiteral("gbBTNachweis"));
  auto* boxF = w->findChild<QWidget*>(QStringLiteral("gbBTNachweisF"));
  auto* label = w->findChild<QLabel*>(QStringLiteral("lblBTNachweisF"));
  ASSERT_TRUE(box && boxF && label);
  EXPECT_TRUE(box->isHidden());
  w->ShowPage(1);
  Button(*w, "rbModusGEGBauteil")->click();
  EXPECT_FALSE(box->isHidden());
  EXPECT_FALSE(boxF->isHidden());
  EXPECT_EQ(label->text(), QStringLiteral("Angaben zum Bauteilnachweis GEG Anlage 7"));
  // The case list offers the cases of the current construction's element type (an outer wall).
  TMemTable& aufbau = w->Zustand().Slots.Slot(0)->AufbauTabelle;
  aufbau.Append();
  aufbau.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Außenwand Bestand"));
  aufbau.FieldByName(QStringLiteral("Bauteiltyp")).SetAsInteger(1);
  aufbau.Post();
  Button(*w, "rbModusGEGBauteil")->click();
  EXPECT_EQ(Data->Bauteilnachweis13Tabelle.Filter(), QStringLiteral("ID < 100 and Typ = 1"));
  auto* cases = w->findChild<QComboBox*>(QStringLiteral("dblcbBTNachweis"));
  ASSERT_NE(cases, nullptr);
  cases->showPopup();
  cases->hidePopup();
  EXPECT_EQ(cases->count(), Data->Bauteilnachweis13Tabelle.RecordCount() + 1);
  EXPECT_GT(Data->Bauteilnachweis13Tabelle.RecordCount(), 0);
  for (int i = 1; i < cases->count(); ++i) EXPECT_TRUE(cases->itemText(i).startsWith(QStringLiteral("Außenw"))) << cases->itemText(i).toStdString();
  Button(*w, "rbModusBEGEinzel")->click();
  EXPECT_EQ(label->text(), QStringLiteral("Angaben zum Bauteilnachweis BEG Einzelmaßnahmen"));
  EXPECT_EQ(Data->Bauteilnachweis13Tabelle.Filter(), QStringLiteral("ID > 100 and Typ = 1"));
  Button(*w, "rbModusGEGNeubau")->click();
  EXPECT_TRUE(box->isHidden());
  EXPECT_TRUE(boxF->isHidden());
}

TEST_F(OptionenSeite, ConsumptionOnTheProjectPageAndEmissionsOnTheBasicsPage) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  // Each button sits on its own page and opens its dialog; neither stays on the economics page.
  for (auto [name, caption] : {std::pair{"btnVerbrauch", "Gemessener Energieverbrauch des Gebäudes"},
                               {"btnSchadstoffe", "Schadstoff-Emissionen"}}) {
    const QList<QAbstractButton*> found = w->findChildren<QAbstractButton*>(QLatin1String(name));
    ASSERT_EQ(found.size(), 1) << name;
    EXPECT_FALSE(OekonomieSeiteOf(*w)->isAncestorOf(found.front())) << name;
    QString shown;
    QTimer::singleShot(50, [&shown] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        shown = d->windowTitle();
        d->reject();
      }
    });
    found.front()->click();
    EXPECT_EQ(shown, QString::fromUtf8(caption)) << name;
  }
}

// Columns of one kind of building: hidden in the other kind, also after the grid was bound to its
// table again (each page binds its grid while it is shown), and shown again when the kind changes.
TEST_F(OptionenSeite, GridColumnsOfOneKindOfBuilding) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  enum TArt { nurNWG, nurWG, beide };
  struct TFall {
    int Kind;
    const char* Field;
    TArt Art;
  };
  const TFall faelle[] = {{kindFlaechen, "BeleuchtungID", nurNWG}, {kindFlaechen, "RoomID", nurNWG},     {kindFenster, "RoomID", nurNWG},
                          {kindFAufbau, "tD65", nurNWG},           {kindFAufbau, "SolarProtectionType", nurNWG},
                          {kindZonen, "Wohnflaeche", nurWG},       {kindFlaechen, "AufbauID", beide}};
  // Shows the grid's page, after another one, so that its table is bound anew.
  auto hidden = [&](const TFall& f) -> int {
    TDataGrid* g = w->Grid(f.Kind);
    if (!g) return -1;
    w->ShowPage(0);
    QApplication::processEvents();
    for (int i = 1; i < w->ProjektNotebook->count(); ++i) {
      QWidget* page = w->ProjektNotebook->widget(i);
      if (!page->isAncestorOf(g)) continue;
      if (auto* sub = qobject_cast<QTabWidget*>(page))
        for (int j = 0; j < sub->count(); ++j)
          if (sub->widget(j)->isAncestorOf(g)) sub->setCurrentIndex(j);
      w->ShowPage(i);
      QApplication::processEvents();
      break;
    }
    if (!g->Model()) return -2;
    const int c = g->ColumnOfField(QLatin1String(f.Field));
    return c < 0 ? -1 : int(g->isColumnHidden(c));
  };
  for (TPrjMode mode : {prjWG, prjNWG, prjWG}) {
    w->SetPrjMode(mode);
    QApplication::processEvents();
    const bool nwg = mode == prjNWG;
    for (const TFall& f : faelle) {
      const bool shown = f.Art == beide || (f.Art == nurNWG) == nwg;
      EXPECT_EQ(hidden(f), int(!shown)) << f.Field << " nwg=" << nwg;
    }
    auto* tree = w->findChild<TDataTree*>(QStringLiteral("cxTreeListZonen"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Tree()->isColumnHidden(tlAWohn), nwg);
    auto* awohn = w->findChild<QWidget*>(QStringLiteral("dbceZoneAWohn"));
    ASSERT_NE(awohn, nullptr);
    EXPECT_EQ(awohn->isHidden(), nwg);
  }
}

// The zone sheets and the building page's inputs of one kind of building follow a change of the
// kind while the window is open; the maintenance factor is entered in free calculations only.
TEST_F(OptionenSeite, ControlsOfOneKindOfBuildingFollowAChange) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("pcZonen"));
  ASSERT_NE(tabs, nullptr);
  auto tabShown = [&](const char* name) {
    QWidget* t = w->findChild<QWidget*>(QLatin1String(name));
    return t && tabs->isTabVisible(tabs->indexOf(t));
  };
  auto* hroom = w->findChild<QWidget*>(QStringLiteral("dbedtHRoom"));
  auto* location = w->findChild<QWidget*>(QStringLiteral("dbcbZoneLocation"));
  ASSERT_TRUE(hroom && location && w->findChild<QWidget*>(QStringLiteral("dbedtHG")));
  EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("TabSheetEigenschaften"))->isAncestorOf(location));
  for (TPrjMode mode : {prjWG, prjNWG, prjWG}) {
    w->SetPrjMode(mode);
    QApplication::processEvents();
    const bool nwg = mode == prjNWG;
    EXPECT_EQ(tabShown("TabSheetCondition"), nwg);
    EXPECT_EQ(tabShown("TabSheetConditionWG"), !nwg);
    EXPECT_EQ(tabShown("TabSheetEigenschaften"), nwg);
    if (!nwg) {
      EXPECT_FALSE(tabShown("TabSheetRLT"));
    }
    EXPECT_TRUE(tabs->isTabVisible(tabs->currentIndex()));
    EXPECT_EQ(hroom->isHidden(), !nwg);
    for (const char* c : {"gbSonderUmean1", "gbSonderUmean2", "btnLCADatenNWG", "dblcbGebaeudetypNWG", "dbcbAushangpflichtNWG",
                          "btnGebaeudetyp"})
      EXPECT_EQ(w->findChild<QWidget*>(QLatin1String(c))->isHidden(), !nwg) << c;
    for (const char* c : {"cbGebaeudetypWG", "dbcbCalcBuildingAirVolume", "dbedtWGInsideTemp", "dbedtAnzWE", "dbcbUGBeheizt",
                          "btniSFPDaten1", "btniSFPDaten2", "tbDIN1946"})
      EXPECT_EQ(w->findChild<QWidget*>(QLatin1String(c))->isHidden(), nwg) << c;
  }

  w->SetPrjMode(prjNWG);
  auto* wf = w->findChild<QWidget*>(QStringLiteral("dbcbWartungsfaktor"));
  ASSERT_NE(wf, nullptr);
  TOptionenSeite* page = OptionenSeiteOf(*w);
  w->ShowPage(1);
  page->Sheets()->setCurrentIndex(1);
  Button(*w, "rbModusFree")->click();
  QApplication::processEvents();
  EXPECT_TRUE(wf->isEnabled());
  Button(*w, "rbModusGEGNeubau")->click();
  QApplication::processEvents();
  EXPECT_FALSE(wf->isEnabled());
}

// "LCA-Daten NWG" writes the variant's usages and shares on OK and leaves them on Cancel.
TEST_F(OptionenSeite, LifeCycleDataOfANonResidentialBuilding) {
  auto* w = NewProject("NeuProjektNWG");
  ASSERT_NE(w, nullptr);
  auto* button = w->findChild<QPushButton*>(QStringLiteral("btnLCADatenNWG"));
  ASSERT_NE(button, nullptr);
  auto answer = [](bool ok, const QString& share) {
    QTimer::singleShot(50, [ok, share] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(d && d->objectName() == QStringLiteral("frmLCADatenNWG"));
      auto* e = d->findChild<QLineEdit*>(QStringLiteral("dbedtLCAUsage2Fraction"));
      ASSERT_NE(e, nullptr);
      e->setText(share);
      e->setModified(true);
      emit e->returnPressed();
      ok ? d->accept() : d->reject();
    });
  };
  TMemTable& var = w->Zustand().PTabellen.VariantenTabelle;
  answer(true, QStringLiteral("60,5"));
  button->click();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(var.FieldByName("LCAUsage2Fraction").AsFloat(), 60.5);
  EXPECT_NE(var.State(), dsEdit);
  answer(false, QStringLiteral("10"));
  button->click();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(var.FieldByName("LCAUsage2Fraction").AsFloat(), 60.5);
}

// The non-residential building type is stored by its number and handed to the calculation by name.
TEST_F(OptionenSeite, NonResidentialBuildingTypeReachesTheCalculationByName) {
  static TData& library = *new TData;
  library.LoadReferenceTable(*FindReferenceTableDef(QStringLiteral("NWGTyp2.adb")),
                             QDir(QStringLiteral(KALORAD_SOURCE_RESOURCES)).filePath(QStringLiteral("NWGTyp2.adb")));
  TData* saved = Data;
  Data = &library;
  struct TRestore {
    TData* d;
    ~TRestore() { Data = d; }
  } restore{saved};
  auto* w = NewProject("NeuProjektNWG");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(GebaeudetypNWGText(*w), QString());
  TMemTable& p = w->Zustand().PTabellen.ProjektTabelle;
  p.Edit();
  p.FieldByName("Gebaeudetyp").SetAsString(QStringLiteral("1.1"));
  p.Post();
  EXPECT_EQ(GebaeudetypNWGText(*w), QStringLiteral("Bürogebäude, nur beheizt"));
}
