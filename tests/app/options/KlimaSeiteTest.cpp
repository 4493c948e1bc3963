// The climate location sheet and the small dialogs of the economics page as a user drives them.
#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTimer>

#include "../frame/FrameFixture.h"
#include "app/Main.h"
#include "app/options/KlimaDialoge.h"
#include "app/options/StandortSeite.h"
#include "app/options/TarifDialoge.h"
#include "app/options/VerbrauchDialog.h"
#include "app/options/NutzungsprofilDialog.h"
#include "dataui/DBControls.h"
#include "app/project/Projekt.h"
#include "app/project/ProjektCalcHost.h"
#include "app/threads/ETRArrays.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "project/tables/PrjTables2.h"

namespace {

class KlimaSeite : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    StartMain();
    AnswerBoxes(QMessageBox::NoButton, 20);
    w = NewProject();
  }
  TfrmProjekt* w = nullptr;
};

}  // namespace

TEST_F(KlimaSeite, RegionsAreSelectableAndTheUserClimateIsStored) {
  ASSERT_NE(w, nullptr);
  TStandortSeite* s = StandortSeiteOf(*w);
  ASSERT_NE(s, nullptr);
  auto* combo = w->findChild<QComboBox*>(QStringLiteral("KlimaComboBox"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->currentText(), QStringLiteral("Referenzklima"));
  // The reference climate fills the table: Potsdam's January temperature.
  EXPECT_NEAR(s->MonTemp(1), 1.0, 1e-6);
  EXPECT_NE(s->Tabelle().Cell(2, 2), QStringLiteral("0"));
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  auto* hinweis = w->findChild<QLabel*>(QStringLiteral("lblKlimaHinweis"));
  ASSERT_NE(hinweis, nullptr);
  EXPECT_TRUE(hinweis->text().isEmpty());
  // Every region can be chosen; its values fill the climate table, with the note that they are
  // derived (Potsdam is the reference climate itself).
  const int bremerhaven = combo->findText(QStringLiteral("Bremerhaven"));
  ASSERT_GE(bremerhaven, 0);
  for (const char* region : {"Bremerhaven", "Rostock-Warnemünde", "Mühldorf am Inn", "Garmisch-Partenkirchen", "Potsdam"}) {
    const int i = combo->findText(QString::fromUtf8(region));
    ASSERT_GE(i, 0) << region;
    EXPECT_TRUE(model->item(i)->isEnabled()) << region;
  }
  combo->setCurrentIndex(bremerhaven);
  EXPECT_EQ(w->Zustand().PTabellen.ProjektTabelle.FieldByName("Klima").AsString(), QStringLiteral("Bremerhaven"));
  EXPECT_NEAR(s->MonTemp(1), 2.9, 1e-6);
  EXPECT_EQ(s->KDat().Daten[0][0], 19);
  EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Testreferenzjahr 2011"))) << hinweis->text().toStdString();
  EXPECT_FALSE(model->item(bremerhaven)->toolTip().isEmpty());
  combo->setCurrentText(QStringLiteral("Potsdam"));
  EXPECT_NEAR(s->MonTemp(1), 1.0, 1e-6);
  EXPECT_TRUE(hinweis->text().isEmpty());
  EXPECT_TRUE(model->item(combo->findText(QStringLiteral("benutzerdefiniertes Klima")))->isEnabled());

  // The user-defined climate: an edited table is stored in the project and read back.
  TProjektZustand& z = w->Zustand();
  int calculations = 0;
  const auto calc = z.CalcProjektHook;
  z.CalcProjektHook = [&](int v, int m) {
    ++calculations;
    if (calc) calc(v, m);
  };
  combo->setCurrentText(QStringLiteral("benutzerdefiniertes Klima"));
  EXPECT_EQ(z.PTabellen.ProjektTabelle.FieldByName("Klima").AsString(), QStringLiteral("benutzerdefiniertes Klima"));
  EXPECT_EQ(calculations, 0);  // a new building under the law uses the reference climate
  s->RunDialog = [](QWidget* d) {
    auto* t = static_cast<TfrmSonnenDaten*>(d);
    for (int m = 2; m <= 13; ++m) t->KlimaStringGrid->item(3, m)->setText(QStringLiteral("100"));
    for (int m = 2; m <= 13; ++m) t->KlimaStringGrid->item(35, m)->setText(QStringLiteral("5,5"));
    EXPECT_EQ(t->KlimaStringGrid->item(3, 14)->text(), QStringLiteral("876"));
    t->accept();
  };
  s->btnSonnenDatenClick();
  EXPECT_TRUE(z.PTabellen.ProjektTabelle.FieldByName("UserClimate").AsString().contains(QStringLiteral("Z2=100,100")));
  EXPECT_EQ(s->KDat().Daten[1][0], 100);
  EXPECT_FLOAT_EQ(s->KDat().Temp[5], 5.5f);
  // With "UseTa" the condensation calculation takes the table's outdoor temperatures.
  EXPECT_FLOAT_EQ(z.BauteilKontext.DiffKlima2.thetae[0], 5.5f);
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
}

TEST_F(KlimaSeite, TariffWeightingAndEmissionDefaults) {
  ASSERT_NE(w, nullptr);
  TMemTable& p = w->Zustand().PTabellen.ProjektTabelle;
  p.Edit();
  p.FieldByName("SGewichtung").SetAsFloat(0.25);
  p.FieldByName("EmSO1").SetAsFloat(5);
  p.Post();
  TfrmTarife t(w->ProjektDataSource, [](int) { return 240.0; }, w);
  EXPECT_EQ(t.sbGewichtung->value(), 75);
  EXPECT_EQ(t.edtNT->text(), QStringLiteral("0,25"));
  EXPECT_EQ(t.edtHT->text(), QStringLiteral("0,75"));
  t.sbGewichtung->setValue(100);
  EXPECT_DOUBLE_EQ(p.FieldByName("SGewichtung").AsFloat(), 0);
  // A yearly base price typed with a thousands point is the amount the user means; a price per
  // unit so typed is refused, named by its row.
  QStringList refused;
  auto type = [&t, &refused](const char* field, const QString& text) {
    auto* e = t.findChild<TDBEdit*>(QStringLiteral("dbedt") + QLatin1String(field));
    if (!e) {
      ADD_FAILURE() << field;
      return;
    }
    QObject::connect(&e->Link, &TDBLink::Refused, &t, [&refused](const QString& r) { refused << r; });
    e->setText(text);
    e->setModified(true);
    emit e->returnPressed();
  };
  type("FGrundpreis", "1.200");
  EXPECT_DOUBLE_EQ(p.FieldByName("FGrundpreis").AsFloat(), 1200);
  type("FArbeitspreis", "1.200");
  ASSERT_EQ(refused.size(), 1);
  EXPECT_TRUE(refused[0].contains(QStringLiteral("'Arbeitspreis [€/kWh]'"))) << refused[0].toStdString();
  // A library tariff without a pellet price leaves the project's.
  p.FieldByName("TPellets").SetAsFloat(0.31);
  t.ChooseTarif = [](const std::function<void(const std::function<QVariant(const QString&)>&)>& apply) {
    apply([](const QString& f) { return f == QLatin1String("TGas") ? QVariant(0.12) : QVariant(); });
    return true;
  };
  t.DatenbankHolen();
  EXPECT_DOUBLE_EQ(p.FieldByName("TGas").AsFloat(), 0.12);
  EXPECT_DOUBLE_EQ(p.FieldByName("TPellets").AsFloat(), 0.31);
  EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("dbedtTPellets"))->toolTip().contains(QStringLiteral("CO2-Faktor 240 g/kWh")));
  TfrmSchadstoff e(w->ProjektDataSource, w);
  e.Standard();
  EXPECT_DOUBLE_EQ(p.FieldByName("EmSO1").AsFloat(), 279);
}

// "Energieträger - Daten" opens whole on a 1360 × 850 screen, its "OK" within reach (the groups
// one above the other were 954 pixels high).
TEST_F(KlimaSeite, TariffDialogFitsASmallScreen) {
  ASSERT_NE(w, nullptr);
  TfrmTarife t(w->ProjektDataSource, [](int) { return 240.0; }, w);
  const QSize size = t.sizeHint();
  EXPECT_LE(size.height(), 850 - 60) << size.height();
  EXPECT_LE(size.width(), 1360) << size.width();
}

TEST_F(KlimaSeite, ConsumptionEstimateAndUsageHours) {
  ASSERT_NE(w, nullptr);
  TMemTable& p = w->Zustand().PTabellen.ProjektTabelle;
  p.Edit();
  p.FieldByName("VETR1").SetAsInteger(1);
  p.FieldByName("AnzWE").SetAsInteger(2);
  p.FieldByName("VWWAprox").SetAsBoolean(true);
  p.FieldByName("VWWDezentral").SetAsBoolean(true);
  p.Post();
  ETREinheit[1] = QStringLiteral("l");
  ETREinheit[19] = QStringLiteral("l");
  TfrmVerbrauch v(w->ProjektDataSource, true, 0, 150, w);
  EXPECT_EQ(p.FieldByName("VTW1").AsInteger(), 900);
  EXPECT_FALSE(p.FieldByName("VWWDezentral").AsBoolean());  // the estimate excludes the surcharge
  EXPECT_EQ(v.Label("VGes1")->text(), QStringLiteral("Verbrauch [l]"));
  p.FieldByName("VETR1").SetAsInteger(19);  // "Bio-Öl" shows its unit too
  v.Carrier1Changed();
  EXPECT_EQ(v.Label("VTW1")->text(), QStringLiteral("Anteil WW [l]"));
  p.FieldByName("VETR1").SetAsInteger(6);
  v.Carrier1Changed();
  EXPECT_TRUE(v.Control("Sonstfp")->isEnabled());
  EXPECT_TRUE(v.Control("EmCOSonst")->isEnabled());

  // A non-residential building's dialog hides the decentral hot water with its captions.
  TfrmVerbrauch nwg(w->ProjektDataSource, false, 0, 150, w);
  // It fits the screen, its inputs scrolling above "OK" where the screen is lower than they are.
  const QRect screen = w->screen()->availableGeometry();
  EXPECT_LE(nwg.height(), screen.height());
  EXPECT_LE(nwg.width(), std::max(screen.width(), 1000));
  EXPECT_LE(nwg.minimumSizeHint().height(), screen.height());
  for (const char* field : {"ETRWWDez", "Awwdez", "Anc"}) {
    EXPECT_TRUE(nwg.Control(field)->isHidden()) << field;
    ASSERT_NE(nwg.Label(field), nullptr) << field;
    EXPECT_TRUE(nwg.Label(field)->isHidden()) << field;
  }

  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  TMemDataSource zonen;
  zonen.SetDataSet(&s.ZonenTabelle);
  s.ZonenTabelle.First();
  s.ZonenTabelle.Edit();
  s.ZonenTabelle.FieldByName("UPBreite").SetAsFloat(51);
  TfrmUserProfile up(&zonen, true, w);
  up.NutzungsstundenBerechnen();
  EXPECT_EQ(s.ZonenTabelle.FieldByName("UPAnnualOpHoursDay").AsInteger(), 2532);
  EXPECT_EQ(s.ZonenTabelle.FieldByName("UPAnnualOpHoursNight").AsInteger(), 218);
  QStringList messages;
  up.ShowMessage = [&](const QString& t) { messages << t; };
  s.ZonenTabelle.FieldByName("UPUserProfile").SetAsString(QString());
  up.done(QDialog::Accepted);
  EXPECT_EQ(messages, QStringList{QStringLiteral("Das eingetragenen Nutzungsprofil muss einen Namen haben.")});
  s.ZonenTabelle.Cancel();
  zonen.SetDataSet(nullptr);
}

// The calculation of a project window takes the carrier factors of the loaded carrier table
// (before, it ran with empty factors) and the climate record of the location sheet.
TEST_F(KlimaSeite, CalculationHostTakesCarrierTableAndClimate) {
  ASSERT_NE(w, nullptr);
  const auto saved = std::tuple{ETRfp, ETRHi, ETRfHsHi, ETRCO2};
  ETRfp[2] = 1.1f;
  ETRHi[2] = 0.9f;
  ETRfHsHi[2] = 1.11f;
  ETRCO2[2] = 240;
  TProjektCalcHost host(*w);
  const TCarrierFactors f = host.BaseCarrierFactors();
  EXPECT_FLOAT_EQ(f.fp[2], 1.1f);
  EXPECT_FLOAT_EQ(f.Hi[2], 0.9f);
  EXPECT_FLOAT_EQ(f.fHsHi[2], 1.11f);
  EXPECT_FLOAT_EQ(f.CO2[2], 240);
  EXPECT_NEAR(host.Klimadaten().Temp[0], 1.0, 1e-6);
  EXPECT_TRUE(host.Free2018Checked());
  std::tie(ETRfp, ETRHi, ETRfHsHi, ETRCO2) = saved;
}

// The zone page's bar opens the usage profile of the current zone; the zone is posted afterwards.
TEST_F(KlimaSeite, ZonePageOpensTheUsageProfile) {
  ASSERT_NE(w, nullptr);
  auto* button = w->findChild<QPushButton*>(QStringLiteral("btnUserProfile"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("btnGroundZone")));
  EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("btnUserProfileDHW"))->isVisibleTo(w));  // residential
  TMemTable& zonen = *w->Zustand().ActiveTable(1);
  btnUserProfileClick(*w, [](QDialog& d) {
    auto& up = static_cast<TfrmUserProfile&>(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Benutzerdefiniertes Nutzungsprofil DIN V 18599 Wohngebäude"));
    TMemTable* t = static_cast<TDBEdit*>(up.Control(QStringLiteral("UPUserProfile")))->Link.DataSource()->DataSet();
    t->Edit();
    t->FieldByName("UPUserProfile").SetAsString("Wohnen lang");
    up.accept();
  });
  EXPECT_EQ(zonen.State(), dsBrowse);
  EXPECT_EQ(zonen.FieldByName("UPUserProfile").AsString(), QStringLiteral("Wohnen lang"));
}
