// The services calculation form row by row: which section each kind of services row gets, under
// which heading, and the chapter's own lines, over kernel objects named as the services model
// names them (not calculated: the values themselves are the component chapters' tests).
#include "../../calc/driver/DriverProject.h"

#include "report/services/AnlagenBerechnung.h"

#include <gtest/gtest.h>

using namespace driverfixture;
using namespace technikbericht;

namespace {

struct TForm {
  TProject p;
  TAusgabeWriter A{outWP};
  kernel::TKernelNavigator nav;
  kernel::TDIN18599BuildingPtr b;
  std::unique_ptr<TTechnikKontext> k;

  explicit TForm(TPrjMode mode) {
    nav.Connect();
    b = nav.NewBuilding();
    k = std::make_unique<TTechnikKontext>(A, p.stores, &p.Tables(0));
    k->PrjMode = mode;
  }
  void Row(int id, int typ, int funktion, int subTyp, const char* name, const QVariantMap& values = {}) {
    ServicesRow(p, 0, id, typ, funktion, subTyp, QString::fromUtf8(name), values);
  }
  QString Write() {
    WriteAnlagenberechnung(*k, *b);
    return A.TextMemo().Body()->toPlainText();
  }
};

// The text of one section: from its heading to the next bold heading or service heading.
QString Section(const QString& text, const QString& heading) {
  const int at = text.indexOf(heading);
  if (at < 0) return {};
  const int end = text.indexOf(QStringLiteral("\n\n"), at);
  return text.mid(at, end < 0 ? -1 : end - at);
}

}  // namespace

TEST(AnlagenBerechnung, NonResidentialRowsGetTheirOwnSections) {
  TForm f(prjNWG);
  auto unit = f.b->Create("unitDHW_", "unitDHW_1", "TW");
  unit->Create("wgen5_", "wgen5_2", "Kombikessel");
  f.b->Create("wgen6Type_", "wgen6Type_3", "WP-Typ");
  unit->Create("wgen6_", "wgen6_3", "Sole-WP");
  f.b->Create("wgen6Type_", "wgen6Type_4", "WP-Typ");
  unit->Create("wgen6_", "wgen6_4", "Gas-WP");
  unit->Create("wgen17_", "wgen17_5", "Abluft-WP");
  f.b->Create("unitAC_", "unitAC_10", "RLT");
  auto air = f.b->Create("circACH_", "circACH_11", "Luftkreis");
  air->Create("emisACH_", "emisACH_12", "Zuluft");
  auto cold = f.b->Create("circC_", "circC_20", "Kaltwasser");
  cold->Create("cdist_", "cdist_21", "Verteilung");
  f.Row(1, 1, 2, 1, "TW");
  f.Row(2, 1, 6, 10, "Kombikessel", {{"SBNr", 1}});
  f.Row(3, 1, 6, 12, "Sole-WP", {{"SBNr", 1}});
  f.Row(4, 1, 6, 15, "Gas-WP", {{"SBNr", 1}});
  f.Row(5, 1, 6, 17, "Abluft-WP", {{"SBNr", 1}});
  f.Row(13, 2, 6, 1, "WRG Platten", {{"SBNr", 10}, {"I1", 2}});
  f.Row(14, 2, 6, 1, "WRG Wärmepumpe", {{"SBNr", 10}, {"I1", 3}});
  f.Row(12, 2, 3, 1, "Zuluft", {{"SBNr", 11}});
  f.Row(21, 4, 4, 2, "Verteilung", {{"SBNr", 20}});
  const QString t = f.Write();

  const QString boiler = Section(t, QStringLiteral("TW Kombikessel Niedertemperatur: Kombikessel"));
  EXPECT_EQ(boiler.count(QLatin1Char('\n')), 8) << boiler.toStdString();
  EXPECT_TRUE(boiler.contains(QStringLiteral("Verlustleistung Kessel im Stillstand QBw:")));
  // Brine (12) with the test bench and source circuit, gas (15) without.
  const QString brine = Section(t, QStringLiteral("Elektrowärmepumpe TW: Sole-WP")), gas = Section(t, QStringLiteral("Elektrowärmepumpe TW: Gas-WP"));
  EXPECT_EQ(brine.count(QLatin1Char('\n')), 10) << brine.toStdString();
  EXPECT_EQ(gas.count(QLatin1Char('\n')), 6) << gas.toStdString();
  EXPECT_FALSE(gas.contains(QStringLiteral("Prüfstandsmessung")));
  EXPECT_FALSE(t.contains(QStringLiteral("Abluft-WP")));  // a hot-water exhaust-air heat pump has no section here
  // Heat recovery by its kind: plates show their design lines, a heat pump the exchanger's 0 W.
  const QString plates = Section(t, QStringLiteral("Lüftung Wärmerückgewinnung: WRG Platten"));
  EXPECT_TRUE(plates.contains(QStringLiteral("Auslegungs-Außenluftvolumenstrom der Wärmerückgewinnung"))) << t.toStdString();
  EXPECT_EQ(Section(t, QStringLiteral("Lüftung Wärmerückgewinnung: WRG Wärmepumpe")),
            QStringLiteral("Lüftung Wärmerückgewinnung: WRG Wärmepumpe\nelektrische Leistung Wärmetauscher Pel,av:\t0 W"));
  // The air transfer leaves one empty line more; the direct cold distribution repeats its circuit.
  const int transfer = t.indexOf(QStringLiteral("Kälteverlust Luftübergabe"));
  ASSERT_GT(transfer, 0);
  EXPECT_EQ(t.mid(t.indexOf(QLatin1Char('\n'), transfer), 4), QStringLiteral("\n\n\nL")) << t.toStdString();
  EXPECT_TRUE(Section(t, QStringLiteral("Kühlung Verteilung (direkt): Verteilung")).contains(QStringLiteral("Nutzenergiebedarf Qc,b:")));
  // Sorted by service, role and kind.
  EXPECT_LT(t.indexOf(QStringLiteral("Warmwasser\n")), t.indexOf(QStringLiteral("Lüftung\n")));
  EXPECT_LT(t.indexOf(QStringLiteral("Lüftung Luftübergabe")), t.indexOf(QStringLiteral("Lüftung Wärmerückgewinnung")));
}

TEST(AnlagenBerechnung, ResidentialRowsFollowTheResidentialForm) {
  TForm f(prjWG);
  auto dhw = f.b->Create("unitDHW_", "unitDHW_1", "TW");
  dhw->Create("wgen6_", "wgen6_2", "TW-WP");
  dhw->Create("wgen9_", "wgen9_3", "Fernwärme");
  auto heating = f.b->Create("unitH_", "unitH_4", "Heizung");
  heating->Create("hgen25_", "hgen25_5", "Abluft-WP");
  f.b->Create("_ResidentialVentilationUnit", "unitAC_6", "WLA");
  f.b->Create("circC_", "circC_7", "Kaltwasser");
  f.Row(2, 1, 6, 22, "TW-WP", {{"SBNr", 1}});
  f.Row(3, 1, 6, 9, "Fernwärme", {{"SBNr", 1}});
  f.Row(5, 3, 6, 25, "Abluft-WP", {{"SBNr", 4}});
  f.Row(6, 2, 2, 1, "WLA");
  f.Row(8, 2, 6, 1, "WRG", {{"SBNr", 6}, {"I1", 5}});
  f.Row(7, 4, 1, 1, "Kaltwasser");
  const QString t = f.Write();
  const QString pump = Section(t, QStringLiteral("Elektrowärmepumpe TW: TW-WP"));
  EXPECT_EQ(pump.count(QLatin1Char('\n')), 6) << t.toStdString();
  EXPECT_FALSE(pump.contains(QStringLiteral("Prüfstandsmessung")));
  EXPECT_TRUE(Section(t, QStringLiteral("Warmwasser Nah- und Fernwärme: Fernwärme")).contains(QStringLiteral("Koeffizient H")));
  EXPECT_TRUE(t.contains(QStringLiteral("Abluft-Wasser-Wärmepumpe: Abluft-WP")));
  EXPECT_TRUE(Section(t, QStringLiteral("Lüftung WLA-Systemeinheit: WLA")).contains(QStringLiteral("Hilfsenergiebedarf der Ventilatoren")));
  EXPECT_EQ(Section(t, QStringLiteral("Lüftung Wärmerückgewinnung: WRG")),
            QStringLiteral("Lüftung Wärmerückgewinnung: WRG\n(keine weiteren Berechnungen)"));
  // A direct cooling circuit is not a residential one: only its service heading is written.
  EXPECT_TRUE(t.contains(QStringLiteral("Kühlung\n")));
  EXPECT_FALSE(t.contains(QStringLiteral("Kühlung Kältekreis")));
}
