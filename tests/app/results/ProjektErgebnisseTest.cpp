// The results of a calculated project in the main window: a new residential project gets the
// elements of a house, is calculated, and the result fields, the live chart and the detail
// command show the variant; a changed insulation value changes what is shown.
#include "HouseProjectFixture.h"

#include <QFile>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QTextEdit>

#include "shared/NumberFormat.h"
#include "app/validation/Validierung.h"
#include "app/options/OekonomieSeite.h"
#include "app/options/VerbrauchDialog.h"
#include "app/project/ProjektAuswertungen.h"
#include "calc/economics/VerbrauchRechnung.h"
#include "shared/Exceptions.h"
#include "components/library/Datenmodul.h"
#include "dataui/DBNavigator.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "report/display/ResultDisplay.h"
#include <QAbstractButton>

namespace {

TEST_F(ProjektErgebnisse, CalculatedHouseShowsItsResultsLiveChartAndDetails) {
  EXPECT_FALSE(main->Action("mmAuswertungDetail")->isEnabled());
  main->Action("NeuProjektWG")->trigger();
  QApplication::processEvents();
  auto* w = qobject_cast<TfrmProjekt*>(main->ActiveChild());
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  EXPECT_TRUE(main->Action("mmAuswertungDetail")->isEnabled());
  TProjektZustand& z = w->Zustand();
  TPrjTables2& s = *z.Slots.Slot(0);
  const int zone = s.ZonenTabelle.Lookup("Bezeichnung", {"Wohnbereich"}, "ID").toInt();
  ASSERT_GT(zone, 0);
  House(s, zone);
  TMemTable& var = z.PTabellen.VariantenTabelle;
  ASSERT_TRUE(var.Locate(QStringLiteral("Nr"), 0));
  var.Edit();
  for (auto [f, v] : {std::pair{"LK", QVariant(10)}, {"Bk", 8}, {"hg", 2.75}, {"NG", 2}}) var.FieldByName(f).SetValue(v);
  var.Post();
  // The live chart follows the chart chosen for the project.
  main->Dock("dxDockPanelLiveChart")->show();
  QApplication::processEvents();
  TMemTable& p = z.PTabellen.ProjektTabelle;
  p.Edit();
  p.FieldByName("GrafikName").SetAsString("Wärmeverluste der Bauteile");
  p.Post();
  // The calculation runs as far as it can: the house has no services entered, so it stops before
  // the kernel and shows no result; the display is then given the results a successful
  // calculation leaves behind.
  w->ModifiedTimerTimer();
  QApplication::processEvents();
  EXPECT_EQ(w->Stores().PCommonDaten[0].Qp, 0);
  TCalcStores& st = w->Stores();
  EXPECT_TRUE(st.ResultsInvalid[0]);
  auto calculated = [&](double qp, double ht) {
    st.ResultsInvalid[0] = false;
    TPCommonDaten& r = st.PCommonDaten[0];
    r.An = 130.4;
    r.VolBrut = 440;
    r.AHuelle = 418;
    r.Qp = static_cast<float>(qp);
    r.Qe = 15234.5f;
    r.Ht = static_cast<float>(ht);
    r.RefHt = 150;
    r.zulHt = 0.5f;
    r.zulQA = 75;
    st.maxBT[0] = QStringLiteral("Außenwand");
    st.zugHt[0][0] = static_cast<float>(ht * 0.6);
    st.maxBT[1] = QStringLiteral("Fenster");
    st.zugHt[0][1] = static_cast<float>(ht * 0.4);
    ShowProjektResults(*w, 0);
    QApplication::processEvents();
  };
  calculated(12345.6, 162.37);
  EXPECT_EQ(Field("tooledtQp"), "12.346");
  EXPECT_EQ(Field("tooledtHt"), "162,4");
  EXPECT_EQ(Field("tooledtAn"), "130,4");
  EXPECT_EQ(Field("tooledtQe"), "15.235");
  const QPixmap chart = main->LiveChartPicture()->pixmap();
  ASSERT_FALSE(chart.isNull());
  EXPECT_GT(chart.width(), 100);
  // The picture made wider with its dock, the chart is drawn again for its new width (it kept the
  // old picture).
  QLabel* picture = main->LiveChartPicture();
  const int before = picture->width();
  EXPECT_EQ(chart.width(), before);
  QDockWidget* dock = main->Dock("dxDockPanelLiveChart");
  dock->setFloating(true);
  dock->resize(before + 200, 400);
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_GT(picture->width(), before);
  EXPECT_EQ(picture->pixmap().width(), picture->width());
  dock->setFloating(false);

  // The economics of the variant: annuity, energy-cost saving, payback time, investment after
  // subsidies and energy costs come from its economics record.
  TOekoDaten& o = st.OekoDaten[0];
  o.Annuitaet = 1056.4f;
  o.EKEinsparung = 251.6f;
  o.Amortisationszeit = 12.3f;
  o.InvestGesamt = 30000;
  o.EKostenDyn = 8869.5f;
  calculated(12345.6, 162.37);
  EXPECT_EQ(Field("tooledtAnnu"), "1.056");
  EXPECT_EQ(Field("tooledtEEinsp"), "252");
  EXPECT_EQ(Field("tooledtAmorti"), "12");
  EXPECT_EQ(Field("tooledtInvest"), "30.000");
  EXPECT_EQ(Field("tooledtEKost"), "8.870");

  // Better insulation: the fields follow the new results.
  calculated(10987.2, 131.05);
  EXPECT_EQ(Field("tooledtQp"), "10.987");
  EXPECT_EQ(Field("tooledtHt"), "131,1");

  // A variant that is not the active one changes nothing.
  ShowProjektResults(*w, 1);
  EXPECT_EQ(Field("tooledtQp"), "10.987");

  // F6: the building's kernel result holds no primary energy, so no detail window opens.
  main->Action("mmAuswertungDetail")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(dialogs.isEmpty());
}

// A user's edit of the calculated house: the wall's insulation made thicker in the build-up editor.
// The element recalculates on the post, the variant within the window's timer cycle, and the
// result fields, the indicators and the live chart follow.
TEST_F(ProjektErgebnisse, ThickerWallInsulationUpdatesResultsIndicatorsAndLiveChart) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  main->Dock("dxDockPanelLiveChart")->show();
  main->Dock("dxDockPanelLiveChart")->raise();
  // The chart is chosen in the live panel's choice box, which lists the chart library.
  TDBLookupCombo* choice = main->LiveChartChoice();
  ASSERT_TRUE(choice->isEnabled());
  const int item = choice->findText(QStringLiteral("Wärmeverluste der Bauteile"));
  ASSERT_GT(item, 0);
  choice->setCurrentIndex(item);
  emit choice->activated(item);
  EXPECT_EQ(z.PTabellen.ProjektTabelle.FieldByName("GrafikName").AsString(), QStringLiteral("Wärmeverluste der Bauteile"));
  // So is the table module of the live table.
  main->Dock("dxDockPanelLiveTab")->show();
  TDBLookupCombo* tableChoice = main->LiveTableChoice();
  const int tableItem = tableChoice->findText(QStringLiteral("Variantenübersicht"));
  ASSERT_GT(tableItem, 0);
  tableChoice->setCurrentIndex(tableItem);
  emit tableChoice->activated(tableItem);
  z.CalcBauteileVar(0);
  w->ModifiedTimerTimer();
  Settle(*w);
  Screenshot(*main, QStringLiteral("HouseBefore.png"));

  const TPCommonDaten& r = w->Stores().PCommonDaten[0];
  ASSERT_GT(r.Qp, 0) << main->findChild<TMessagePanel*>()->Lines().join("\n").toStdString();
  TIndicatorPanels& ind = *main->Indicators();
  const QString qpBefore = Field("tooledtQp"), htBefore = Field("tooledtHt");
  const float htsBefore = ind.toolHt(), qpIndBefore = ind.toolQp();
  EXPECT_NEAR(htsBefore, r.Ht / r.AHuelle, 1e-4);
  const int htBarBefore = ind.Bar(QStringLiteral("pbVorhHt"))->Position(), qpBarBefore = ind.Bar(QStringLiteral("pbVorhQp"))->Position();
  auto tone = [&](const char* label) { return ind.Label(QString::fromLatin1(label))->palette().color(QPalette::WindowText).name(); };
  const QString htToneBefore = tone("lblZulHt");
  const QImage chartBefore = main->LiveChartPicture()->pixmap().toImage();
  ASSERT_FALSE(chartBefore.isNull());
  const QString tableBefore = main->LiveTable()->toPlainText();
  EXPECT_TRUE(tableBefore.contains(QStringLiteral("Variantenübersicht"))) << tableBefore.toStdString();
  EXPECT_TRUE(tableBefore.contains(Format(QStringLiteral("%.0n"), {double(r.Qp)}))) << tableBefore.toStdString();

  // The user opens the build-up editor on the wall and types 200 mm for the insulation.
  w->ShowPage(w->ProjektNotebook->indexOf(w->findChild<QWidget*>(QStringLiteral("btnAufbauBearbeiten"))->parentWidget()->parentWidget()->parentWidget()));
  ASSERT_TRUE(w->DataSource(kindAufbau)->DataSet()->Locate(QStringLiteral("ID"), 1));
  bool edited = false;
  OnDialog = [&](QWidget* d) {
    auto* editor = qobject_cast<TfrmBauteilBearbeiten*>(d);
    if (!editor) return false;
    editor->findChild<QTableWidget*>("gridSchichten")->item(1, 1)->setText(QStringLiteral("200"));
    editor->findChild<QPushButton*>("btnOK")->click();
    edited = true;
    return true;
  };
  QElapsedTimer clock;
  clock.start();
  w->findChild<QPushButton*>(QStringLiteral("btnAufbauBearbeiten"))->click();
  Settle(*w);
  ASSERT_TRUE(edited);
  EXPECT_LT(clock.elapsed(), 10000);
  Screenshot(*main, QStringLiteral("HouseAfter.png"));

  EXPECT_NE(Field("tooledtQp"), qpBefore);
  EXPECT_NE(Field("tooledtHt"), htBefore);
  EXPECT_LT(ind.toolHt(), htsBefore * 0.9);
  EXPECT_LT(ind.toolQp(), qpIndBefore);
  EXPECT_NEAR(ind.toolHt(), r.Ht / r.AHuelle, 1e-4);
  // H'T moves from above its limit (dark red) to below it (green); the bars follow the values.
  EXPECT_GT(htsBefore, ind.toolZulHt());
  EXPECT_LT(ind.toolHt(), ind.toolZulHt());
  EXPECT_EQ(htToneBefore, QColor(0x77, 0, 0).name());
  EXPECT_EQ(tone("lblZulHt"), QColor(0, 0x77, 0).name());
  EXPECT_LT(ind.Bar(QStringLiteral("pbVorhHt"))->Position(), htBarBefore);
  EXPECT_LT(ind.Bar(QStringLiteral("pbVorhQp"))->Position(), qpBarBefore);
  EXPECT_NE(main->LiveChartPicture()->pixmap().toImage(), chartBefore);
  EXPECT_TRUE(main->LiveTable()->toPlainText().contains(Format(QStringLiteral("%.0n"), {double(r.Qp)})));
  EXPECT_NE(main->LiveTable()->toPlainText(), tableBefore);

  // Closed without saving: the live panels show nothing and the choice is unbound.
  w->AskSaveChanges = [](const QString&) { return int(QMessageBox::No); };
  main->MdiArea()->closeAllSubWindows();
  QApplication::processEvents();
  EXPECT_TRUE(main->LiveChartPicture()->pixmap().isNull());
  EXPECT_FALSE(choice->isEnabled());
}


// The first construction of a new project, just added with "+" and named, opens in the build-up
// editor at once: the row is posted first, and the layers typed in the editor land in that row.
TEST_F(ProjektErgebnisse, NewConstructionOpensInTheBuildUpEditor) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  Settle(*w);
  w->ShowPage(w->ProjektNotebook->indexOf(w->findChild<QWidget*>(QStringLiteral("btnAufbauBearbeiten"))->parentWidget()->parentWidget()->parentWidget()));
  TMemTable& aufbau = *w->DataSource(kindAufbau)->DataSet();
  ASSERT_TRUE(aufbau.IsEmpty());
  w->Navigator(kindAufbau)->Append();
  QApplication::processEvents();
  ASSERT_EQ(aufbau.State(), dsInsert);
  aufbau.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("AW Bestand 1972"));
  bool opened = false;
  OnDialog = [&](QWidget* d) {
    auto* editor = qobject_cast<TfrmBauteilBearbeiten*>(d);
    if (!editor) return false;
    opened = true;
    editor->findChild<QPushButton*>("btnAddLayer")->click();
    auto* grid = editor->findChild<QTableWidget*>("gridSchichten");
    grid->item(grid->rowCount() - 1, 0)->setText(QStringLiteral("Stahlbeton, 1"));
    grid->item(grid->rowCount() - 1, 1)->setText(editor->CMFaktor() == 10 ? QStringLiteral("24") : QStringLiteral("240"));
    editor->findChild<QPushButton*>("btnOK")->click();
    return true;
  };
  w->findChild<QPushButton*>(QStringLiteral("btnAufbauBearbeiten"))->click();
  Settle(*w);
  ASSERT_TRUE(opened) << boxes.join("|").toStdString();
  EXPECT_EQ(aufbau.RecordCount(), 1);
  ASSERT_TRUE(aufbau.Locate(QStringLiteral("Bauteilname"), QStringLiteral("AW Bestand 1972")));
  const TLayerList layers = GetLayersFromJSON(aufbau.FieldByName(QStringLiteral("BSTMemo")).AsString());
  ASSERT_EQ(layers.size(), 1);
  EXPECT_EQ(layers[0].Dicke, 240);
  EXPECT_GT(aufbau.FieldByName(QStringLiteral("UWert")).AsFloat(), 1.0);
}


// A calculation that fails leaves no result of the calculation before it on the main window: the
// consultant changed the heating, the variant no longer calculates, and the panels must not go on
// showing the old primary energy.
TEST_F(ProjektErgebnisse, FailedCalculationShowsNoResultOfBefore) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  z.CalcBauteileVar(0);
  w->ModifiedTimerTimer();
  Settle(*w);
  TIndicatorPanels& ind = *main->Indicators();
  ASSERT_GT(ind.toolQp(), 0) << main->findChild<TMessagePanel*>()->Lines().join("\n").toStdString();
  ASSERT_FALSE(Field("tooledtQp").isEmpty());
  ASSERT_TRUE(main->LiveTable()->toPlainText().contains(QStringLiteral("Primärenergiebedarf")));

  // Without windows the variant is refused before the kernel runs.
  RemoveAllWindows(z, 0);
  w->ModifiedTimerTimer();
  Settle(*w);
  EXPECT_TRUE(main->findChild<TMessagePanel*>()->Lines().join("\n").contains("noch keine Fenster"));
  EXPECT_EQ(ind.toolQp(), 0);
  EXPECT_EQ(ind.toolZulQp(), 0);
  EXPECT_EQ(ind.toolHt(), 0);
  EXPECT_EQ(ind.PrefixZulQp, "zul.");
  EXPECT_TRUE(Field("tooledtQp").isEmpty());
  EXPECT_TRUE(Field("tooledtHt").isEmpty());
  EXPECT_EQ(ind.Label("lblZulQp")->text(), "qp = -- kWh/(m²a)");
  // The live table no longer shows the figures of before, and activating the window again shows
  // no figures either: neither the old ones nor the zeros of the failed run.
  EXPECT_TRUE(main->LiveTable()->toPlainText().isEmpty()) << main->LiveTable()->toPlainText().toStdString();
  w->WMMDIActivate(false);
  w->WMMDIActivate(true);
  ShowProjektLiveResults(*w, z.AktiveVariante());  // as the window's activation does
  Settle(*w);
  EXPECT_TRUE(main->LiveTable()->toPlainText().isEmpty()) << main->LiveTable()->toPlainText().toStdString();
  EXPECT_TRUE(Field("tooledtQp").isEmpty());
  EXPECT_EQ(ind.Label("lblZulQp")->text(), "qp = -- kWh/(m²a)");
}

// Two projects share the messages panel: switching back to the house whose calculation failed
// shows the house's error again, not the lines of the project calculated after it, and switching
// on shows that project's lines; closing a project drops its lines.
TEST_F(ProjektErgebnisse, EachProjectWindowShowsItsOwnMessages) {
  TfrmProjekt* house = NewHouseProject();
  ASSERT_NE(house, nullptr);
  TProjektZustand& z = house->Zustand();
  RemoveAllWindows(z, 0);
  z.CalcBauteileVar(0);
  z.CalcProjekt(0, calcAll);
  Settle(*house);
  TMessagePanel& panel = *main->findChild<TMessagePanel*>();
  auto shown = [&panel] { return panel.Lines().join("\n"); };
  ASSERT_TRUE(shown().contains("noch keine Fenster")) << shown().toStdString();

  TfrmProjekt* other = NewHouseProject();
  ASSERT_NE(other, nullptr);
  ASSERT_NE(other, house);
  other->Zustand().CalcBauteileVar(0);
  other->Zustand().CalcProjekt(0, calcAll);
  Settle(*other);
  const QString otherLines = shown();
  EXPECT_FALSE(otherLines.contains("noch keine Fenster")) << otherLines.toStdString();
  EXPECT_TRUE(otherLines.contains("Berechnung ")) << otherLines.toStdString();

  auto activate = [this](TfrmProjekt* w) {
    for (QMdiSubWindow* sub : main->MdiArea()->subWindowList())
      if (sub->widget() == w) main->MdiArea()->setActiveSubWindow(sub);
    QApplication::processEvents();
  };
  activate(house);
  ASSERT_EQ(main->ActiveChild(), house);
  EXPECT_TRUE(shown().contains("noch keine Fenster")) << shown().toStdString();
  // Red as it was written.
  const QTextCursor error = panel.Editor()->document()->find(QStringLiteral("FEHLER"));
  ASSERT_FALSE(error.isNull());
  EXPECT_EQ(error.charFormat().foreground().color(), QColor(Qt::red));
  activate(other);
  EXPECT_EQ(shown(), otherLines);

  // Closed, the other project's lines are gone; the house shows its own.
  other->AskSaveChanges = [](const QString&) { return int(QMessageBox::No); };
  for (QMdiSubWindow* sub : main->MdiArea()->subWindowList())
    if (sub->widget() == other) sub->close();
  QApplication::processEvents();
  ASSERT_EQ(main->ActiveChild(), house);
  EXPECT_TRUE(shown().contains("noch keine Fenster")) << shown().toStdString();
}

// A variant whose calculation fails shows no costs on the economics page either: the boxes of
// "Kosten der Variante" held the figures of the calculation before.
TEST_F(ProjektErgebnisse, FailedVariantCalculationEmptiesTheEconomicsCosts) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  const int nr = NewActiveVariant(*w, QStringLiteral("Sanierung"));
  ASSERT_EQ(z.AktiveVariante(), nr);
  z.CalcBauteileVar(nr);
  z.CalcProjekt(nr, calcAll);
  Settle(*w);
  ASSERT_GT(main->Indicators()->toolQp(), 0) << main->findChild<TMessagePanel*>()->Lines().join("\n").toStdString();
  QStringList boxes = EconomicsCostEdits();
  boxes << QStringLiteral("edtKorrekturfaktor");
  for (const QString& name : boxes) {
    auto* box = w->findChild<QLineEdit*>(name);
    ASSERT_NE(box, nullptr) << name.toStdString();
    EXPECT_FALSE(box->text().isEmpty()) << name.toStdString();
  }

  RemoveAllWindows(z, nr);
  z.CalcProjekt(nr, calcAll);
  Settle(*w);
  EXPECT_TRUE(main->findChild<TMessagePanel*>()->Lines().join("\n").contains("noch keine Fenster"));
  for (const QString& name : boxes) EXPECT_TRUE(w->findChild<QLineEdit*>(name)->text().isEmpty()) << name.toStdString();
}

// The master data's economics page shows the project's consumption/demand factor, as the
// variants show theirs: it read 1,000 whatever the consumption evaluation gave.
TEST_F(ProjektErgebnisse, MasterDataShowTheProjectsConsumptionFactor) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  z.CalcBauteileVar(0);
  w->ModifiedTimerTimer();
  Settle(*w);
  ASSERT_GT(main->Indicators()->toolQp(), 0) << main->findChild<TMessagePanel*>()->Lines().join("\n").toStdString();
  w->Auswertungen().Verbrauch().EVFaktor = 0.87f;  // as a consumption evaluation leaves it
  ShowProjektResults(*w, 0);
  auto* box = w->findChild<QLineEdit*>(QStringLiteral("edtKorrekturfaktor"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), QStringLiteral("0,870"));
}

// The validation run records the master data's results: a calculation that failed has none, and
// the project counts as failed instead of adding rows of zeros.
TEST_F(ProjektErgebnisse, FailedCalculationAddsNoValidationRows) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(Data, nullptr);
  TProjektZustand& z = w->Zustand();
  RemoveAllWindows(z, 0);
  z.CalcBauteileVar(0);
  w->ModifiedTimerTimer();
  Settle(*w);
  ASSERT_TRUE(w->Stores().ResultsInvalid[0]);
  const int before = Data->tblValidation.RecordCount();
  EXPECT_THROW(ExportValidation(*w), EGUIException);
  EXPECT_EQ(Data->tblValidation.RecordCount(), before);
}

// The consumption input estimates the hot-water share from the areas of the last calculation that
// gave results: a failed one leaves its records at 0, which must not become a share of 0.
TEST_F(ProjektErgebnisse, ConsumptionInputTakesTheAreasOfTheLastResults) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  TMemTable& p = z.PTabellen.ProjektTabelle;
  p.Edit();
  p.FieldByName("VETR1").SetAsInteger(1);  // light fuel oil, 10 kWh per litre
  p.FieldByName("AnzWE").SetAsInteger(2);
  p.FieldByName("VModus4Dauer").SetAsInteger(36);
  p.FieldByName("VWWAprox").SetAsBoolean(true);
  p.Post();
  z.CalcBauteileVar(0);
  w->ModifiedTimerTimer();
  Settle(*w);
  const double an = w->Stores().PCommonDaten[0].An;
  ASSERT_GT(an, 0) << main->findChild<TMessagePanel*>()->Lines().join("\n").toStdString();
  RemoveAllWindows(z, 0);
  z.CalcBauteileVar(0);
  w->ModifiedTimerTimer();
  Settle(*w);
  ASSERT_TRUE(w->Stores().ResultsInvalid[0]);
  TOekonomieSeite* page = OekonomieSeiteOf(*w);
  ASSERT_NE(page, nullptr);
  double shown = -1;
  page->btnVerbrauchClick([&](QDialog& d) { shown = static_cast<TfrmVerbrauch&>(d).An; });
  EXPECT_DOUBLE_EQ(shown, an);
  EXPECT_EQ(p.FieldByName("VTW1").AsInteger(), int(std::nearbyint(an * 20 * 36 / 12 / 10.0)));

  // Never calculated: no area, a word why, and the share stays as it was.
  w->Stores().LetzteFlaechen[0] = {};
  boxes.clear();
  page->btnVerbrauchClick([](QDialog&) {});
  EXPECT_EQ(boxes, QStringList{"Die Gebäudenutzfläche AN ist (noch) nicht berechnet, es kann kein Warmwasserverbrauch geschätzt werden."});
  EXPECT_EQ(p.FieldByName("VTW1").AsInteger(), int(std::nearbyint(an * 20 * 36 / 12 / 10.0)));
}

// A calculation that fails after a successful one leaves none of the old results in view, also
// not the special proof's verdict: the message names why.
TEST_F(ProjektErgebnisse, FailedConsumptionStepClearsTheSpecialProofToo) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  z.CalcBauteileVar(0);
  w->ModifiedTimerTimer();
  Settle(*w);
  TIndicatorPanels& ind = *main->Indicators();
  ASSERT_GT(ind.toolQp(), 0) << main->findChild<TMessagePanel*>()->Lines().join("\n").toStdString();
  ind.SetSonderStatus(0, sostNotOK);  // as the display leaves a failed special proof

  // The consumption factor is asked for with a postcode that is no number.
  TMemTable& p = z.PTabellen.ProjektTabelle;
  p.Edit();
  p.FieldByName("UseEVFaktor").SetAsBoolean(true);
  p.FieldByName("PLZ").SetAsString(QStringLiteral("abc"));
  p.Post();
  z.CalcProjekt(0, calcAll);
  Settle(*w);
  EXPECT_TRUE(main->findChild<TMessagePanel*>()->Lines().join("\n").contains(QStringLiteral("Die eingegebene Postleitzahl ist ungültig.")));
  EXPECT_EQ(ind.toolQp(), 0);
  EXPECT_EQ(ind.SonderStatus(0), sostNone);
  EXPECT_TRUE(Field("tooledtQp").isEmpty());
  EXPECT_TRUE(main->LiveTable()->toPlainText().isEmpty()) << main->LiveTable()->toPlainText().toStdString();

  // Without the consumption factor the variant calculates again and shows its results.
  p.Edit();
  p.FieldByName("UseEVFaktor").SetAsBoolean(false);
  p.Post();
  z.CalcProjekt(0, calcAll);
  Settle(*w);
  EXPECT_GT(ind.toolQp(), 0);
  EXPECT_FALSE(Field("tooledtQp").isEmpty());
  EXPECT_TRUE(main->LiveTable()->toPlainText().contains(QStringLiteral("Primärenergiebedarf"))) << main->LiveTable()->toPlainText().toStdString();
}


// The services page of a variant: the bar above the services holds the navigator and the
// "Synchronisieren" button side by side, neither drawn over the other.
TEST_F(ProjektErgebnisse, VariantServicesBarShowsNavigatorAndSyncApart) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  const int nr = NewActiveVariant(*w, QStringLiteral("Wärmepumpe"));
  ASSERT_EQ(z.AktiveVariante(), nr);
  main->resize(1360, 850);
  auto* page = w->findChild<QWidget*>(QStringLiteral("TPTechnik"));
  ASSERT_NE(page, nullptr);
  w->ShowPage(w->ProjektNotebook->indexOf(page->parentWidget() && w->ProjektNotebook->indexOf(page) < 0 ? page->parentWidget() : page));
  Settle(*w);
  QApplication::processEvents();
  auto* sync = w->findChild<QPushButton*>(QStringLiteral("btnEnergieSync"));
  ASSERT_NE(sync, nullptr);
  ASSERT_TRUE(sync->isVisible());
  TDBNavigator* nav = w->Navigator(kindEnergie);
  ASSERT_NE(nav, nullptr);
  ASSERT_TRUE(nav->isVisible());
  const QRect syncRect(sync->mapTo(page, QPoint(0, 0)), sync->size());
  for (QAbstractButton* b : nav->findChildren<QAbstractButton*>()) {
    if (!b->isVisible()) continue;
    const QRect r(b->mapTo(page, QPoint(0, 0)), b->size());
    EXPECT_FALSE(r.intersects(syncRect)) << b->objectName().toStdString();
    EXPECT_GE(b->height(), b->sizeHint().height() - 2) << b->objectName().toStdString();
  }
  EXPECT_GE(sync->height(), sync->sizeHint().height() - 2);
}

// A project file whose members are damaged (the directory at its end is intact, so the window is
// created and then fails to read it) is refused with the window's box; the project open beside it
// keeps its commands, its results and the line that says why the file was refused.
TEST_F(ProjektErgebnisse, FailedOpeningLeavesTheOpenProjectAlone) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  w->ModifiedTimerTimer();
  Settle(*w);
  ASSERT_GT(w->Stores().PCommonDaten[0].Qp, 0);
  const QString qp = Field("tooledtQp");
  ASSERT_FALSE(qp.isEmpty());
  const QString file = home.filePath(QStringLiteral("Haus.prj"));
  w->AskSaveFileName = [&] { return file; };
  ASSERT_TRUE(w->Save());

  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  QByteArray bytes = in.readAll();
  const qsizetype member = bytes.indexOf("Zones0.csv");  // its local header's name, then its data
  ASSERT_GT(member, 0);
  for (qsizetype i = member + 16; i < member + 80 && i < bytes.size(); ++i) bytes[i] = char(bytes[i] ^ 0x5A);
  const QString damaged = home.filePath(QStringLiteral("Haus kaputt.prj"));
  QFile out(damaged);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
  out.close();

  main->OpenFile(damaged);
  QApplication::processEvents();
  EXPECT_TRUE(boxes.contains(QStringLiteral("Beim Öffnen des Projektes ist ein Fehler aufgetreten.\r\nBitte überprüfen Sie die "
                                            "Projekt-Dateien und die Installation.")))
      << boxes.join("|").toStdString();
  EXPECT_EQ(main->MdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(main->ActiveChild(), w);
  EXPECT_EQ(Field("tooledtQp"), qp);
  EXPECT_TRUE(main->Action("mmProjektNeueVar")->isEnabled());
  EXPECT_TRUE(main->Action("mmSpeichernUnterProjekt")->isEnabled());
  EXPECT_TRUE(main->findChild<TMessagePanel*>()->Lines().join("\n").contains(QStringLiteral("Haus kaputt.prj")))
      << main->findChild<TMessagePanel*>()->Lines().join("\n").toStdString();
}

// A stored project whose heating circuit has no design temperatures of its own calculates at
// those of its unit (once 55/45 °C): opening it names the circuit in the protocol, once.
TEST_F(ProjektErgebnisse, OpeningNamesTheCircuitThatTakesItsUnitsTemperatures) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TMemTable& e = w->Zustand().Slots.Slot(0)->EnergieTabelle;
  const auto set = [&e](int id, const QVariant& flow, const QVariant& ret) {
    ASSERT_TRUE(e.Locate(QStringLiteral("ID"), id));
    e.Edit();
    e.FieldByName(QStringLiteral("W1")).SetValue(flow);
    e.FieldByName(QStringLiteral("W2")).SetValue(ret);
    e.Post();
  };
  set(10, 35, 28);
  set(11, QVariant(), QVariant());
  const QString file = home.filePath(QStringLiteral("Haus.prj"));
  w->AskSaveFileName = [&] { return file; };
  ASSERT_TRUE(w->Save());
  main->MdiArea()->closeAllSubWindows();
  QApplication::processEvents();

  main->OpenFile(file);
  QApplication::processEvents();
  const QStringList lines = main->findChild<TMessagePanel*>()->Lines();
  const QString hint = QStringLiteral("Heizkreis \"Heizkreis\": ohne eigene Auslegungstemperaturen, es gelten die der "
                                      "Erzeugungseinheit \"Heizung\" (Vorlauf 35 °C, Rücklauf 28 °C) statt 55/45 °C.");
  EXPECT_EQ(lines.filter(QStringLiteral("Auslegungstemperaturen")).size(), 1) << lines.join("\n").toStdString();
  EXPECT_TRUE(lines.join("\n").contains(hint)) << lines.join("\n").toStdString();
}

// "Speichern unter" onto the file of a project that another window holds is refused: the two
// windows would hold one file, and whichever saved last would replace the other's work.
TEST_F(ProjektErgebnisse, SaveAsRefusesTheFileOfAnotherOpenProject) {
  TfrmProjekt* held = NewHouseProject();
  ASSERT_NE(held, nullptr);
  const QString file = home.filePath(QStringLiteral("Haus.prj"));
  held->AskSaveFileName = [&] { return file; };
  ASSERT_TRUE(held->Save());
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray before = saved.readAll();
  saved.close();

  main->Action("NeuProjektWG")->trigger();
  QApplication::processEvents();
  auto* other = qobject_cast<TfrmProjekt*>(main->ActiveChild());
  ASSERT_NE(other, nullptr);
  ASSERT_NE(other, held);
  other->AskSaveFileName = [&] { return home.filePath(QStringLiteral("Haus")); };  // ".prj" is added
  EXPECT_FALSE(other->SaveAsClick());
  ASSERT_EQ(boxes.size(), 1) << boxes.join("|").toStdString();
  EXPECT_TRUE(boxes[0].contains(QStringLiteral("ist geöffnet und kann nicht überschrieben werden"))) << boxes[0].toStdString();
  EXPECT_TRUE(other->Zustand().Daten.MeinFile.isEmpty());
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), before);
  // Its own name and another free name are written.
  other->AskSaveFileName = [&] { return home.filePath(QStringLiteral("Büro.prj")); };
  EXPECT_TRUE(other->SaveAsClick());
  EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("Büro.prj"))));
  held->AskSaveFileName = [&] { return file; };
  EXPECT_TRUE(held->SaveAsClick());
}

// A project window made while the start-up still reads the library databases (a slow start with
// a project file): its pages are built before the component types are there. Once the window
// has waited for the database, the construction page's "Bauteiltyp" shows the construction's type
// (it stayed empty until its list was opened).
TEST_F(ProjektErgebnisse, ChoiceListsBuiltBeforeTheDatabaseShowTheirValues) {
  TMemTable& typen = Data->BauteilTypTabelle;
  std::vector<std::vector<QVariant>> rows;
  for (typen.First(); !typen.Eof(); typen.Next()) {
    std::vector<QVariant> r;
    for (int i = 0; i < typen.FieldCount(); ++i) r.push_back(typen.Fields(i).Value());
    rows.push_back(r);
  }
  ASSERT_FALSE(rows.empty());
  typen.EmptyTable();
  bDatabaseLoaded = false;
  QTimer::singleShot(0, [&] {
    for (const auto& r : rows) {
      typen.Append();
      for (int i = 0; i < typen.FieldCount(); ++i) typen.Fields(i).SetValue(r[size_t(i)]);
      typen.Post();
    }
    bDatabaseLoaded = true;
  });
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(typen.RecordCount(), int(rows.size()));
  Settle(*w);
  ASSERT_TRUE(w->DataSource(kindAufbau)->DataSet()->Locate(QStringLiteral("ID"), 1));
  QApplication::processEvents();
  auto* typ = w->findChild<QComboBox*>(QStringLiteral("rxdblcBauteiltyp"));
  ASSERT_NE(typ, nullptr);
  EXPECT_EQ(typ->currentText(), QStringLiteral("Außenwand"));
}

}  // namespace
