// Ventilation, cooling, lighting and renewable electricity from the services rows through the
// services model and the kernel's calculation, with hand calculations of the monthly method.

#include "DriverFixture.h"

#include "calc/proofs/NachweisAuswertung.h"
#include "calc/technik/TechnikModell.h"
#include "kernel/core/BuildingBalance.h"
#include "kernel/core/Climate.h"
#include "kernel/core/ModelInput.h"
#include "shared/SharedHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace driverfixture;

namespace {

QString Joined(const QStringList& l) { return l.join(QStringLiteral("\n")); }

// Heating of the house: gas condensing boiler with radiators (rows 10 to 16).
void HouseHeatingRows(TProject& p) {
  ServicesRow(p, 0, 10, 3, 2, 1, "Heizung", {{"W1", 55}, {"W2", 45}});
  ServicesRow(p, 0, 11, 3, 1, 1, "Heizkreis", {{"EEH1ID", 10}, {"EEH1D", 100}, {"W1", 55}, {"W2", 45}, {"I1", 1}, {"I2", 2}});
  ServicesRow(p, 0, 12, 3, 3, 1, "Heizkörper", {{"SBNr", 11}, {"Zone", 101}, {"UDeckung", 100}, {"I1", 3}, {"I2", 1}, {"I4", 8}});
  ServicesRow(p, 0, 16, 3, 6, 3, "Brennwertkessel", {{"SBNr", 10}, {"Energie", 2}, {"Zone", 101}});
  ServicesRow(p, 0, 20, 1, 2, 1, "TW-Erzeugung", {});
  ServicesRow(p, 0, 21, 1, 1, 1, "TW-Kreis", {{"EEH1ID", 20}, {"EEH1D", 100}, {"I1", 0}});
  ServicesRow(p, 0, 22, 1, 3, 1, "Zapfstellen", {{"SBNr", 21}, {"Zone", 101}, {"UDeckung", 100}});
  ServicesRow(p, 0, 25, 1, 6, 7, "TW-Brennwertkessel", {{"SBNr", 20}, {"Energie", 2}, {"Zone", 101}});
}

// Balanced residential ventilation unit with heat recovery η 0,8 and DC fans of 0,4 W/(m³/h),
// running all year, for the house's zone at n_mech 0,5 h⁻¹.
void BalancedVentilationRows(TProject& p) {
  ServicesRow(p, 0, 50, 2, 2, 1, "WLA", {{"I1", 0}, {"I2", 1}, {"B6", true}, {"B4", true}, {"W5", 0.8}, {"W1", 0.4}, {"Baujahr", 2015}});
  ServicesRow(p, 0, 51, 2, 1, 1, "WLA-Kreis", {{"EEH1ID", 50}, {"EEH1D", 100}});
  ServicesRow(p, 0, 52, 2, 3, 2, "WLA-Übergabe", {{"SBNr", 51}, {"Zone", 101}, {"UDeckung", 100}, {"I1", 1}, {"I2", 2}});
  ServicesRow(p, 0, 53, 2, 4, 5, "Ventilatoren", {{"SBNr", 51}, {"I1", 1}, {"I2", 2}});
  ServicesRow(p, 0, 54, 2, 4, 2, "Strangkanal", {{"SBNr", 51}, {"ZoneList", ";101;"}});
}

struct TRun {
  TProject p;
  std::unique_ptr<TTechnikModell> model;
  void Calculate(std::function<void(int)> extra = {}, std::function<void(int)> after = {}) {
    model = std::make_unique<TTechnikModell>(p.daten, p.tabSlots, p.stores);
    model->Varianten = &p.ptab.VariantenTabelle;
    p.steps.CalcProjektTechnik = [this, extra, after](int V) {
      if (extra) extra(V);
      model->CalcProjektTechnik(V);
      if (after) after(V);
    };
    p.Driver().CalcProjekt(0, calcAll);
  }
  const kernel::TDIN18599Building& B() { return *p.stores.m_Building[0]; }
  QString Messages() const { return Joined(p.messages.lines); }
};

// The office zone (ID 101) supplied by an air-handling unit with heat recovery 0,75, supply air
// 18 °C, a heating coil from the zone's boiler and a cooling coil from a chiller (EER 3,5); the
// zone's air handling set to `airConditioning`; calculated.
void OfficeWithAirHandlingUnit(TRun& r, int airConditioning) {
  OfficeTables(r.p);
  TMemTable& zones = r.p.Tables(0).ZonenTabelle;
  ASSERT_TRUE(zones.Locate(QStringLiteral("ID"), 101));
  Set(zones, {{"AirConditioning", airConditioning}, {"VentilationType", 2}, {"nmechzul", 1.0}, {"bCalculateContribution", true}});
  ServicesRow(r.p, 0, 80, 2, 2, 2, "RLT-Gerät", {{"I1", 1}, {"W13", 0.75}, {"W14", 18}, {"I2", 1}, {"B1", true}, {"B2", true}});
  ServicesRow(r.p, 0, 81, 2, 1, 1, "Luftkreis", {{"EEH1ID", 80}, {"EEH1D", 100}});
  ServicesRow(r.p, 0, 82, 2, 3, 1, "Zuluft Büro", {{"SBNr", 81}, {"Zone", 101}, {"UDeckung", 100}});
  ServicesRow(r.p, 0, 60, 4, 2, 1, "Kälte", {{"I1", 0}});
  ServicesRow(r.p, 0, 65, 4, 1, 2, "Kühlregisterkreis", {{"EEH1ID", 60}, {"EEH1D", 100}});
  ServicesRow(r.p, 0, 63, 4, 6, 1, "Kältemaschine", {{"SBNr", 60}, {"W1", 3.5}, {"I1", 1}, {"I2", 0}});
  ServicesRow(r.p, 0, 66, 3, 1, 2, "Heizregisterkreis", {{"EEH1ID", 1}, {"EEH1D", 100}});
  ServicesRow(r.p, 0, 67, 3, 3, 8, "Heizregister", {{"SBNr", 66}, {"UID", 80}, {"UDeckung", 100}});
  ServicesRow(r.p, 0, 68, 4, 3, 1, "Kühlregister", {{"SBNr", 65}, {"UID", 80}, {"UDeckung", 100}});
  r.Calculate([&r](int V) {
    BoilerForAllZones(*r.p.stores.m_Building[V]);
    FullCoverage(r.p, V);
  });
}

}  // namespace

// The flat: balanced ventilation with η 0,8 changes the zone's ventilation heat transfer
//   H_V = (n_inf + n_win + n_mech · (1 − η)) · V · ρc_a       n_win = max(n_win,min; n_nutz − n_inf − n_mech)
// and its fans draw W = p_el · n_mech · V · 8760 h (DIN V 18599-6).
TEST(AirServices, FlatWithBalancedUnitEta08) {
  TRun r;
  HouseTables(r.p);
  r.p.Tables(0).ZonenTabelle.First();
  Set(r.p.Tables(0).ZonenTabelle, {{"VentilationType", 1}, {"nmechzul", 0.5}, {"bCalculateContribution", true}});
  HouseHeatingRows(r.p);
  BalancedVentilationRows(r.p);
  r.Calculate();
  ASSERT_FALSE(r.p.messages.Has(QStringLiteral("FEHLER"))) << r.Messages().toStdString();
  const kernel::TDIN18599Building& b = r.B();

  const auto unit = b.Find("_ResidentialVentilationUnit", "unitAC_50");
  ASSERT_TRUE(unit);
  EXPECT_FLOAT_EQ(unit->GetSingle("feta_HR"), 0.8f);
  EXPECT_FLOAT_EQ(r.p.stores.PDaten2[0].Wirkungsgrad_Lueftungsanlage, 0.8f);
  EXPECT_EQ(r.p.stores.PDaten2[0].ZDaten[0].CoverAir, 100);
  ASSERT_TRUE(b.Find("_ResidentialWarmAirCircuit", "circACH_51")->Find("distACH_", "distACH_51"));
  EXPECT_EQ(b.SuppliesOf("circACH_51").size(), 1);

  const QStringList& l = r.p.stores.LBerechnung[0];
  EXPECT_TRUE(l.contains(QStringLiteral("#FErzeugungseinheit Wohnungslüftungsanlage: WLA"))) << Joined(l).toStdString();
  EXPECT_TRUE(l.contains(QStringLiteral("- WLA wird mit Wärmerückgewinnung betrieben")));
  EXPECT_FALSE(l.contains(QStringLiteral("- verbesserter Standardwert WRG")));
  EXPECT_TRUE(l.contains(QStringLiteral("Ventilatortyp\tGleichstrom (DC)")));
  EXPECT_TRUE(l.contains(QStringLiteral("Auslegungstemperatur Zuluft (bei Heizung über WLA):\t35 °C")));
  EXPECT_TRUE(l.contains(QStringLiteral("Deckungsanteil Luft an Zone \"Wohnbereich\":\t100 %")));
  EXPECT_TRUE(l.contains(QStringLiteral("Anzahl der Ventilatoren:\t2")));
  EXPECT_TRUE(l.contains(QStringLiteral("@:L;g;001;50")));
  EXPECT_TRUE(l.contains(QStringLiteral("@:L;V;005;53")));

  // Hand calculation with the zone's inputs.
  const auto zone = b.FindZone("z_101");
  const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(b);
  const kernel::core::TZoneInput& zi = in.input.zones[0].zone;
  const double V = zi.volume, nInf = zi.n50 * zi.eWind, nNutz = zi.profile.va;
  EXPECT_DOUBLE_EQ(zi.heatRecovery, 0.800000011920929);  // the unit's Single
  const double nWin = std::max(0.1, nNutz - nInf - 0.5);
  const double hV = (nInf + nWin + 0.5 * (1 - zi.heatRecovery)) * V * 0.34;
  EXPECT_NEAR(zone->Sub("Results").GetSingle("fH_V"), hV, hV * 1e-5);
  const double fans = 0.4 * 0.5 * V * 8760 / 1000;
  EXPECT_NEAR(b.Sub("Results").GetSingle("fW_H_V"), fans, fans * 1e-5);
  EXPECT_NEAR(zone->Sub("Results").GetSingle("fX3"), fans, fans * 1e-5);
  EXPECT_NEAR(r.p.stores.PCommonDaten[0].Qvhe, fans, fans * 1e-4);
  // V = 334,4 m³ of the house: 0,4 · 167,2 m³/h · 8760 h = 585,9 kWh/a.
  EXPECT_NEAR(fans, 585.9, 0.05);
  EXPECT_NEAR(unit->Sub("Results").GetSingle("fFans"), fans, fans * 1e-5);
  ASSERT_EQ(r.p.stores.PCommonDaten[0].XMLLueftungsanlagenDaten.size(), 1u);
  EXPECT_EQ(r.p.stores.PCommonDaten[0].XMLLueftungsanlagenDaten[0].Rueckwaermzahl, 50);
  EXPECT_FALSE(r.p.stores.PCommonDaten[0].XMLLueftungsanlagenDaten[0].FunktionHeizregister);
  // The plant's nominal volume flow is the unit's air flow n_mech · V = 167,2 m³/h.
  EXPECT_NEAR(r.p.stores.PCommonDaten[0].XMLLueftungsanlagenDaten[0].Nennvolumenstrom, 0.5 * V, 1e-3);
  // n_inf = 3,0 · 0,07 = 0,21 h⁻¹, n_win = 0,1 h⁻¹, n_mech,eff = 0,5 · 0,2 = 0,1 h⁻¹:
  // H_V = 0,41 h⁻¹ · 334,4 m³ · 0,34 Wh/(m³K) = 46,62 W/K.
  EXPECT_NEAR(hV, 46.62, 0.005);

  // Without the unit the zone ventilates through windows: heat recovery lowers the heating need.
  TRun without;
  HouseTables(without.p);
  HouseHeatingRows(without.p);
  without.Calculate();
  EXPECT_LT(zone->Sub("Results").GetSingle("fQ_h_b"), without.B().FindZone("z_101")->Sub("Results").GetSingle("fQ_h_b"));
}

// Without an entered fan power the fans draw the standard specific fan power of DIN V 18599-6
// Table 19 (W/(m³/h), AC / DC-EC) by the system: central balanced with heat recovery 0,55 / 0,35,
// central exhaust 0,20 / 0,10; a supply-only system has no standard value.
//   W = p_el · n_mech · V · 8760 h / 1000 (eq. 60/61), V = 334,4 m³, n_mech 0,5 h⁻¹.
TEST(AirServices, StandardFanPowerOfTheFlatsUnit) {
  const struct {
    int fanType, ventilationType;
    bool recovery;
    double spi;
  } cases[] = {{1, 1, true, 0.35}, {0, 1, true, 0.55}, {0, 0, false, 0.20}, {1, 0, false, 0.10}, {0, 3, false, 0.0}};
  for (const auto& c : cases) {
    TRun r;
    HouseTables(r.p);
    r.p.Tables(0).ZonenTabelle.First();
    Set(r.p.Tables(0).ZonenTabelle, {{"VentilationType", c.ventilationType}, {"nmechzul", 0.5}, {"bCalculateContribution", true}});
    HouseHeatingRows(r.p);
    ServicesRow(r.p, 0, 50, 2, 2, 1, "WLA", {{"I1", 0}, {"I2", c.fanType}, {"B6", c.recovery}, {"B4", true}, {"Baujahr", 2015}});
    ServicesRow(r.p, 0, 51, 2, 1, 1, "WLA-Kreis", {{"EEH1ID", 50}, {"EEH1D", 100}});
    ServicesRow(r.p, 0, 52, 2, 3, 2, "WLA-Übergabe", {{"SBNr", 51}, {"Zone", 101}, {"UDeckung", 100}, {"I1", 1}, {"I2", 2}});
    r.Calculate();
    ASSERT_FALSE(r.p.messages.Has(QStringLiteral("FEHLER"))) << r.Messages().toStdString();
    const double V = kernel::core::ReadBuildingModel(r.B()).input.zones[0].zone.volume;
    const double fans = c.spi * 0.5 * V * 8760 / 1000;
    EXPECT_NEAR(r.B().Sub("Results").GetSingle("fW_H_V"), fans, 1e-3 + fans * 1e-5) << c.fanType << " " << c.ventilationType;
    if (c.spi == 0.35) {
      EXPECT_NEAR(fans, 512.6, 0.05);  // 0,35 · 167,2 m³/h · 8760 h
    }
  }
}

// Frost protection of the flat's unit by its inputs: the mode by I7 (0 supply air shut off, 1 ground
// heat exchanger, 2 heating register, 3 ground brine, 4 solar air collectors) unless the unit has an
// electric preheater (B1), the activation temperature W4. The electric preheater's electricity is
// the unit's heat-recovery auxiliary energy and counts with the zone's air-heating part.
TEST(AirServices, FrostProtectionOfTheResidentialUnit) {
  const struct {
    int i7;
    bool b1;
    int mode;
  } cases[] = {{0, false, kernel::core::frostSupplyOff}, {1, false, kernel::core::frostNone}, {2, false, kernel::core::frostRegister},
               {3, false, kernel::core::frostNone},      {4, false, kernel::core::frostNone}, {0, true, kernel::core::frostElectric}};
  for (const auto& c : cases) {
    TRun r;
    HouseTables(r.p);
    r.p.Tables(0).ZonenTabelle.First();
    Set(r.p.Tables(0).ZonenTabelle, {{"VentilationType", 1}, {"nmechzul", 0.5}, {"bCalculateContribution", true}});
    HouseHeatingRows(r.p);
    BalancedVentilationRows(r.p);
    ASSERT_TRUE(r.p.Tables(0).EnergieTabelle.Locate(QStringLiteral("ID"), 50));
    Set(r.p.Tables(0).EnergieTabelle, {{"I7", c.i7}, {"B1", c.b1}, {"W4", -3.0}});
    r.Calculate();
    ASSERT_FALSE(r.p.messages.Has(QStringLiteral("FEHLER"))) << r.Messages().toStdString();
    const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(r.B());
    const kernel::core::TZoneInput& zi = in.input.zones[0].zone;
    EXPECT_EQ(zi.frostProtection, c.mode) << c.i7 << c.b1;
    EXPECT_DOUBLE_EQ(zi.thetaFrost, -3.0);
    if (c.mode != kernel::core::frostElectric) continue;
    const kernel::core::TBuildingResult res = kernel::core::CalculateBuilding(in.input);
    double preheat = 0;
    for (const auto& mo : res.zones[0].months) preheat += mo.frostElectric;
    EXPECT_GT(preheat, 1.0);
    EXPECT_NEAR(r.B().Find("_ResidentialVentilationUnit", "unitAC_50")->Sub("Results").GetSingle("fHeatRecoveryAux"), preheat, preheat * 1e-5);
    const double fans = 0.4 * 0.5 * zi.volume * 8760 / 1000;
    EXPECT_NEAR(r.B().FindZone("z_101")->Sub("Results").GetSingle("fX3"), fans + preheat, (fans + preheat) * 1e-5);
  }
}

// Air heating through the heating register of the balanced unit, fed by the boiler's unit over a
// register circuit: the supply air carries Q = 0,34 · V̇ · (θ_supply − θ_i) · t_h of the zone's
// heating demand (at most all of it), the radiators the rest; both through the same boiler.
TEST(AirServices, AirHeatingThroughTheResidentialUnit) {
  TRun r;
  HouseTables(r.p);
  r.p.Tables(0).ZonenTabelle.First();
  // Ventilation kind 2: the zone is heated through the ventilation system as well.
  Set(r.p.Tables(0).ZonenTabelle, {{"VentilationType", 2}, {"nmechzul", 0.5}, {"bCalculateContribution", true}});
  HouseHeatingRows(r.p);
  BalancedVentilationRows(r.p);
  ServicesRow(r.p, 0, 66, 3, 1, 2, "WLA-Heizregisterkreis", {{"EEH1ID", 10}, {"EEH1D", 100}});
  ServicesRow(r.p, 0, 67, 3, 3, 8, "WLA-Heizregister", {{"SBNr", 66}, {"UID", 50}, {"UDeckung", 100}});
  r.Calculate();
  ASSERT_FALSE(r.p.messages.Has(QStringLiteral("FEHLER"))) << r.Messages().toStdString();
  const kernel::TDIN18599Building& b = r.B();
  const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(b);
  ASSERT_TRUE(in.errors.isEmpty()) << in.errors.join("\n").toStdString();
  const kernel::core::TBuildingZone& bz = in.input.zones[0];
  ASSERT_EQ(bz.airHeating.size(), 1u);
  EXPECT_FLOAT_EQ(static_cast<float>(bz.airHeatingSupplyTemperature), 35.0f);
  const kernel::core::TBuildingResult res = kernel::core::CalculateBuilding(in.input);
  double air = 0, expected = 0, qhb = 0;
  bool limited = false;
  for (int m = 0; m < 12; ++m) {
    const auto& mo = res.zones[0].months[m];
    const double carried = 0.34 * bz.zone.nMech * bz.zone.volume * (35.0 - mo.u.thetaI) * mo.heatingHours / 1000;
    limited = limited || carried < mo.qhb;
    expected += std::min(mo.qhb, carried);
    air += res.zoneServices[0].airHeating[m];
    qhb += mo.qhb;
  }
  EXPECT_NEAR(air, expected, 1e-6 * qhb);
  EXPECT_TRUE(limited);  // in the coldest months the air cannot carry all
  EXPECT_GT(air, 0.0);
  const auto zone = b.FindZone("z_101");
  EXPECT_NEAR(zone->Sub("H3").GetSingle("fb"), air, 1e-3 * qhb);
  EXPECT_NEAR(zone->Sub("H1").GetSingle("fb") + zone->Sub("H3").GetSingle("fb"), qhb, 1e-3 * qhb);
  EXPECT_GT(zone->Sub("H3").GetSingle("ff"), air);  // the boiler's and the circuit's losses on top
  const kernel::TKernelObject& unit = b.Find("_ResidentialVentilationUnit", "unitAC_50")->Sub("Results");
  EXPECT_NEAR(unit.Sub("Heating").GetSingle("fb"), air, 1e-3 * qhb);
  ASSERT_EQ(r.p.stores.PCommonDaten[0].XMLLueftungsanlagenDaten.size(), 1u);
  EXPECT_TRUE(r.p.stores.PCommonDaten[0].XMLLueftungsanlagenDaten[0].FunktionHeizregister);
}

// The 5-zone office: lighting from the specific power of a lighting design,
//   W_l = F_t · p_j · A_j · (t_Tag + t_Nacht) · F_Prä / 1000  (DIN V 18599-4),
// and the meeting room cooled by a water-cooled compression chiller with EER 3,5:
//   Q_C,f = Q_C,b / (EER · PLV_AV)  (the standard part-load value, no losses held).
TEST(AirServices, OfficeLightingAndChillerForTheMeetingRoom) {
  TRun r;
  OfficeTables(r.p);
  TMemTable& zones = r.p.Tables(0).ZonenTabelle;
  ASSERT_TRUE(zones.Locate(QStringLiteral("ID"), 102));
  Set(zones, {{"StaticSystem", 3}});
  Row(r.p.Tables(0).BeleuchtungTabelle, [](TMemTable& t) {
    const QVariantMap v = {{"ID", 300}, {"Bezeichnung", "Büro Licht"}, {"Zone", 101}, {"OperationMode", 0}, {"Flaeche", 120}, {"Faktor", 1}, {"hBr", 0.9},
            {"hSt", 2.4}, {"ArtificialLightingMode", 0}, {"PExtern", 8.0}, {"Em", 500}, {"DaylightCon", 1}};
    for (auto it = v.begin(); it != v.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
  });
  // The corridor by the table method, without an illuminance of its own.
  Row(r.p.Tables(0).BeleuchtungTabelle, [](TMemTable& t) {
    const QVariantMap v = {{"ID", 301}, {"Bezeichnung", "Flur Licht"}, {"Zone", 103}, {"OperationMode", 0}, {"Flaeche", 30}, {"Faktor", 1}, {"hBr", 0.9},
            {"hSt", 2.4}, {"ArtificialLightingMode", 1}, {"Lamp", 14}, {"Lighting", 1}, {"PraeCon", 1}};
    for (auto it = v.begin(); it != v.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
  });
  ServicesRow(r.p, 0, 60, 4, 2, 1, "Kälte", {{"I1", 0}});
  ServicesRow(r.p, 0, 61, 4, 1, 1, "Kaltwasserkreis", {{"EEH1ID", 60}, {"EEH1D", 100}});
  // A cooling ceiling on cold water is an indirect transfer (the direct one needs a direct evaporator).
  ServicesRow(r.p, 0, 62, 4, 3, 3, "Kühldecke", {{"SBNr", 61}, {"Zone", 102}, {"UDeckung", 100}, {"I1", 0}});
  ServicesRow(r.p, 0, 63, 4, 6, 1, "Kältemaschine", {{"SBNr", 60}, {"W1", 3.5}, {"I1", 1}, {"I2", 0}, {"Baujahr", 2020}});
  r.Calculate([&r](int V) {
    BoilerForAllZones(*r.p.stores.m_Building[V]);
    FullCoverage(r.p, V);
  });
  ASSERT_FALSE(r.p.messages.Has(QStringLiteral("FEHLER"))) << r.Messages().toStdString();
  const kernel::TDIN18599Building& b = r.B();

  // Lighting of the office by its lighting design: u01 office, 2543 h day and 207 h night a year,
  // relative absence 0,3, manual switching: F_Prä = 1 − 0,3 · 0,5 = 0,85 (DIN V 18599-4 eq. 40),
  // F_t 0,7: 0,7 · 8 W/m² · 120 m² · 2750 h · 0,85 = 1571 kWh/a, released as heat in the office on its
  // usage days. The corridor by the table method (u19: 100 lx, k 0,8, k_A 1, C_A 0,8, F_t 1), LED lamps
  // in LED luminaires, direct/indirect: p_j = 0,053 · 100 · 1 · 0,49 = 2,597 W/m² (Tables 5 and 6),
  // presence detection F_Prä = 1 − 0,8 · 0,95 = 0,24: 2,597 · 30 m² · 2750 h · 0,24 = 51,42 kWh/a.
  const kernel::TKernelObject& res = b.Sub("Results");
  EXPECT_NEAR(b.FindZone("z_101")->Sub("Results").GetSingle("fL"), 1570.8, 0.01);
  EXPECT_NEAR(b.FindZone("z_103")->Sub("Results").GetSingle("fL"), 51.4206, 0.001);
  EXPECT_NEAR(res.GetSingle("fQ_f_L"), 1570.8 + 51.4206, 0.01);
  const TPCommonDaten& c = r.p.stores.PCommonDaten[0];
  EXPECT_NEAR(c.Qle, 1622.2206, 0.01);
  EXPECT_NEAR(c.Qlp, 1622.2206 * 1.8, 0.05);
  EXPECT_TRUE(r.p.messages.Has(QStringLiteral("Die Minderung durch tageslichtabhängige Kontrolle und Konstantlichtregelung"))) << r.Messages().toStdString();
  // The corridor's use is a standard profile with its own room index, k_A and F_t: no stand-in.
  EXPECT_FALSE(r.p.messages.Has(QStringLiteral("Raumindex, Minderungsfaktor k_A und Teilbetriebsfaktor F_t"))) << r.Messages().toStdString();
  const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(b);
  EXPECT_NEAR(kernel::core::Sum(in.input.zones[0].zone.lightingGains), 1570.8, 0.01);

  // Cooling of the meeting room.
  const auto meeting = b.FindZone("z_102");
  const float qcb = meeting->Sub("Results").GetSingle("fQ_c_b");
  ASSERT_GT(qcb, 1.0f);
  // Q_C,b of the meeting room 123,7 kWh/a (tabulated irradiance of DIN V 18599-10 Table E.6; the
  // lighting of the office and the corridor as reduced above; window air n_win,min + Δn_win·t_nutz/24).
  // The chiller (piston/scroll, multi-stage, evaporative re-cooler) has no entered PLV_AV: the
  // meeting room's use (4) takes the standard value of space cooling, 1,31, so
  // Q_C,f = 123,7 / (3,5 · 1,31) = 26,98 kWh/a.
  EXPECT_NEAR(qcb / 4.585, 26.98, 0.01);
  EXPECT_TRUE(r.p.messages.Has(QStringLiteral("Ohne eingetragenen PLV_AV-Wert wird der Standardwert PLV_AV = 1,31 der Raumkühlung angesetzt")))
      << r.Messages().toStdString();
  EXPECT_NEAR(meeting->Sub("K1").GetSingle("ff"), qcb / 4.585, qcb * 1e-5);
  EXPECT_NEAR(meeting->Sub("K1").GetSingle("fb"), qcb, qcb * 1e-5);
  EXPECT_NEAR(res.GetSingle("fQ_f_C"), qcb / 4.585, qcb * 1e-5);
  EXPECT_NEAR(c.Qce, qcb / 4.585, qcb * 1e-4);
  EXPECT_NEAR(res.GetSingle("fQ_p_C"), qcb / 4.585 * 1.8, qcb * 1e-4);
  EXPECT_TRUE(c.bElectricCooling);
  // The cold-water circuit's own results: the cold it delivers and the chiller's share of final
  // energy, in the year and month by month.
  const kernel::TKernelObject& cr = b.Find("circC_", "circC_61")->Sub("Results");
  EXPECT_NEAR(cr.Sub("Stage1").GetSingle("fb"), qcb, qcb * 1e-5);
  EXPECT_NEAR(cr.Sub("Stage3").GetSingle("foutg"), qcb, qcb * 1e-5);
  EXPECT_NEAR(cr.Sub("Stage3").GetSingle("ff"), qcb / 4.585, qcb * 1e-5);
  const QVector<kernel::TKernelObjectPtr> months = cr.GetList("lstMonths");
  ASSERT_EQ(months.size(), 12);
  double monthly = 0;
  for (const auto& m : months) monthly += m->GetSingle("fb");
  EXPECT_NEAR(monthly, qcb, qcb * 1e-5);
  ASSERT_EQ(c.XMLKaelteanlagenDaten.size(), 1u);
  EXPECT_EQ(c.XMLKaelteanlagenDaten[0].Bauweise, 1);
  EXPECT_EQ(c.XMLKaelteanlagenDaten[0].Regelung, 3);
  EXPECT_EQ(c.XMLKaelteanlagenDaten[0].RueckkuehlungBauweise, 3);
  EXPECT_EQ(r.p.stores.PDaten2[0].ZDaten[1].CoverStaticCooling, 100);
  const QStringList& k = r.p.stores.KBerechnung[0];
  EXPECT_TRUE(k.contains(QStringLiteral("#FKälteerzeuger Kompressionskältemaschine wassergekühlt: Kältemaschine"))) << Joined(k).toStdString();
  EXPECT_TRUE(k.contains(QStringLiteral("Deckungsanteil K an Zone \"Besprechung\":\t100 %")));
  EXPECT_TRUE(k.contains(QStringLiteral("- Kühlsystem Wasserkühlung")));
  EXPECT_TRUE(k.contains(QStringLiteral("@:K;E;001;63")));
  // Every zone's final energy for lighting (only the office and the corridor have domains), none for the others.
  EXPECT_FLOAT_EQ(b.FindZone("z_104")->Sub("Results").GetSingle("fL"), 0.0f);
}

// The meeting room cooled by a water-cooled absorption chiller (heating water 90/75 °C, evaporative
// re-cooler, cold water 6 °C), its heat from a gas boiler of its own through a heating circuit for
// absorption chillers. The meeting room's Q_C,b is 174,1 kWh/a: the 123,7 kWh/a of the compression
// case above plus the regained losses of that heating circuit, whose pipes (from the building
// geometry) run through heated space over the cooling hours. Standard heat ratio ζ = 0,69, no
// part-load value (PLV_AV = 1):
//   Q_C,outg,therm = Q_C,b / (ζ · PLV_AV) = 174,1 / 0,6900 = 252,3 kWh/a of heat,
// the heat the boiler unit delivers; the chiller draws no electricity of its own (re-cooling is not
// calculated). The gas and the boiler unit's auxiliary energy for it count as cooling.
TEST(AirServices, AbsorptionChillerHeatedByItsOwnBoiler) {
  TRun r;
  OfficeTables(r.p);
  TMemTable& zones = r.p.Tables(0).ZonenTabelle;
  ASSERT_TRUE(zones.Locate(QStringLiteral("ID"), 102));
  Set(zones, {{"StaticSystem", 3}});
  ServicesRow(r.p, 0, 60, 4, 2, 1, "Kälte", {{"I1", 0}});
  ServicesRow(r.p, 0, 61, 4, 1, 1, "Kaltwasserkreis", {{"EEH1ID", 60}, {"EEH1D", 100}});
  ServicesRow(r.p, 0, 62, 4, 3, 3, "Kühldecke", {{"SBNr", 61}, {"Zone", 102}, {"UDeckung", 100}, {"I1", 0}});
  ServicesRow(r.p, 0, 63, 4, 6, 4, "Absorber", {{"SBNr", 60}, {"I1", 0}, {"I3", 2}, {"Baujahr", 2020}});
  ServicesRow(r.p, 0, 90, 3, 2, 1, "Heizung AKM", {});
  ServicesRow(r.p, 0, 91, 3, 6, 3, "Kessel AKM", {{"SBNr", 90}, {"Energie", 2}});
  ServicesRow(r.p, 0, 66, 3, 1, 3, "Heizkreis AKM", {{"EEH1ID", 90}, {"EEH1D", 100}});
  ServicesRow(r.p, 0, 67, 3, 3, 9, "Übergabe AKM", {{"SBNr", 66}, {"UID", 60}, {"UDeckung", 100}});
  r.Calculate([&r](int V) {
    BoilerForAllZones(*r.p.stores.m_Building[V]);
    FullCoverage(r.p, V);
  });
  ASSERT_FALSE(r.p.messages.Has(QStringLiteral("FEHLER"))) << r.Messages().toStdString();
  EXPECT_TRUE(r.p.messages.Has(QStringLiteral("Absorptionskältemaschine \"Absorber\": Es wird das Standard-Wärmeverhältnis ζ = 0,69 angesetzt")))
      << r.Messages().toStdString();
  EXPECT_TRUE(r.p.messages.Has(QStringLiteral("das Wärmeverhältnis wird bei Volllast angesetzt (PLV_AV = 1)"))) << r.Messages().toStdString();
  EXPECT_FALSE(r.p.messages.Has(QStringLiteral("Ohne eingetragenen EER-Wert"))) << r.Messages().toStdString();
  const kernel::TDIN18599Building& b = r.B();
  const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(b);
  ASSERT_TRUE(in.errors.isEmpty()) << in.errors.join("\n").toStdString();
  ASSERT_EQ(in.input.coolingUnits.size(), 1u);
  const kernel::core::TCoolingUnitInput& unit = in.input.coolingUnits[0];
  ASSERT_EQ(unit.heatSupply.size(), 1u);
  EXPECT_EQ(in.heatingUnits[static_cast<std::size_t>(unit.heatSupply[0].heatingUnit)]->Name(), QStringLiteral("unitH_90"));
  EXPECT_DOUBLE_EQ(unit.heatSupply[0].share, 1.0);
  ASSERT_EQ(unit.chillers.size(), 1u);
  EXPECT_TRUE(unit.chillers[0].absorption);
  EXPECT_NEAR(unit.chillers[0].heatRatio, 0.69, 1e-6);

  const float qcb = b.FindZone("z_102")->Sub("Results").GetSingle("fQ_c_b");
  EXPECT_NEAR(qcb, 174.07, 0.01);
  const kernel::core::TBuildingResult res = kernel::core::CalculateBuilding(in.input);
  const std::size_t boiler = static_cast<std::size_t>(unit.heatSupply[0].heatingUnit);
  EXPECT_NEAR(res.coolingUnits[0].Heat(0), 252.3, 0.05);
  EXPECT_NEAR(res.coolingUnits[0].Heat(0), qcb / 0.69, qcb * 1e-5);
  EXPECT_NEAR(res.heatingUnits[boiler].qhb, qcb / 0.69, qcb * 1e-5);
  EXPECT_NEAR(res.coolingUnits[0].Final(0), 0.0, 1e-9);
  // All of that unit's gas (on H_s) is cooling; the room heating's final energy does not contain it.
  const double gas = res.heatingUnits[boiler].finalEnergy[0] * 1.11;
  EXPECT_GT(gas, qcb / 0.69);
  EXPECT_NEAR(b.Sub("Results").GetSingle("fQ_f_C"), gas, gas * 1e-5);
  EXPECT_NEAR(b.FindZone("z_102")->Sub("K1").GetSingle("ff"), gas, gas * 1e-5);
  EXPECT_TRUE(r.p.stores.PCommonDaten[0].bAbsorptionCooling);
  // The chiller's heating circuit keeps the heat drawn through it (the report's use energy).
  const kernel::TKernelObject& drawn = b.FindBelow({QStringLiteral("circHC_")}, QStringLiteral("circHC_66")).value(0)->Sub("Results").Sub("HeatOutput");
  double heat = 0;
  for (int m = 0; m < 12; ++m) heat += drawn.Item(m);
  EXPECT_NEAR(heat, qcb / 0.69, qcb * 1e-4);
}

// The meeting room cooled by ground water (geothermal cooling) under GEG 2023: its cold belongs to
// the Wärme- und Kälteenergiebedarf and counts as renewable cold at 50 % (§ 41).
TEST(AirServices, GroundWaterCoolingAsRenewableCold) {
  TRun r;
  OfficeTables(r.p);
  TMemTable& zones = r.p.Tables(0).ZonenTabelle;
  ASSERT_TRUE(zones.Locate(QStringLiteral("ID"), 102));
  Set(zones, {{"StaticSystem", 3}});
  ServicesRow(r.p, 0, 60, 4, 2, 1, "Kälte", {{"I1", 0}});
  ServicesRow(r.p, 0, 61, 4, 1, 1, "Kaltwasserkreis", {{"EEH1ID", 60}, {"EEH1D", 100}});
  ServicesRow(r.p, 0, 62, 4, 3, 3, "Kühldecke", {{"SBNr", 61}, {"Zone", 102}, {"UDeckung", 100}, {"I1", 0}});
  ServicesRow(r.p, 0, 63, 4, 6, 5, "Grundwasser", {{"SBNr", 60}, {"W1", 2000}, {"W2", 12}, {"I1", 1}, {"I2", 1}});
  TNachweisAuswertung eval(r.p.daten, r.p.stores, [&r]() -> TMemTable& { return r.p.ptab.ProjektTabelle; });
  eval.SetzeIn(r.p.steps);
  Set(r.p.ptab.ProjektTabelle, {{"Modus", modeGEG}, {"EEB4", true}});
  r.p.daten.Optionen.GEGMode = 4;
  r.Calculate([&r](int V) {
    BoilerForAllZones(*r.p.stores.m_Building[V]);
    FullCoverage(r.p, V);
  });
  ASSERT_FALSE(r.p.messages.Has(QStringLiteral("FEHLER"))) << r.Messages().toStdString();
  const kernel::TDIN18599Building& b = r.B();
  const float qcb = b.FindZone("z_102")->Sub("Results").GetSingle("fQ_c_b");
  ASSERT_GT(qcb, 1.0f);
  const kernel::TKernelObject& o = b.Sub("GEGResults").Sub("Obligation");
  const float q = o.GetSingle("fQ");
  bool found = false;
  for (const kernel::TKernelObjectPtr& m : o.GetList("lstMeasures"))
    if (m->GetInteger("iKind") == 7) {
      found = true;
      EXPECT_NEAR(m->GetSingle("fCoveredCold"), qcb, qcb * 1e-4);
    }
  EXPECT_TRUE(found);
  EXPECT_NEAR(o.GetSingle("fFulfilmentCold"), qcb / q / 0.5, 1e-5);
  const TPCommonDaten& c = r.p.stores.PCommonDaten[0];
  EXPECT_FLOAT_EQ(c.Qoutg_EEG, q);
  EXPECT_TRUE(c.EEDaten[3].Used);
  EXPECT_EQ(c.EEDaten[3].Name, QStringLiteral("Kälte erneuerbar"));
  EXPECT_NEAR(c.EEDaten[3].Deckung, qcb, qcb * 1e-4);
  EXPECT_NEAR(c.EEDaten[3].Erfuellung, qcb / q / 0.5, 1e-5);
}

// 10 kWp south 30° (50 modules of 1,0989 m², monocrystalline 0,182 kW/m², moderately ventilated
// f_perf 0,75): E = E_sol · P_pk · f_perf / I_ref, credited month by month up to the electricity
// demand; a 10 kWh battery leaves the credit as it is and is recorded with its capacity.
TEST(AirServices, PhotovoltaicsWithAndWithoutBattery) {
  for (bool battery : {false, true}) {
    TRun r;
    HouseTables(r.p);
    HouseHeatingRows(r.p);
    ServicesRow(r.p, 0, 70, 5, 2, 1, "PV-Einheit", {});
    ServicesRow(r.p, 0, 71, 5, 6, 1, "PV Dach",
                {{"SBNr", 70}, {"I3", 50}, {"W1", 1.0989}, {"I5", 30}, {"I4", 5}, {"I1", 0}, {"I2", 1}, {"Baujahr", 2020}});
    if (battery) ServicesRow(r.p, 0, 72, 5, 5, 1, "Speicher", {{"I1", 0}, {"W1", 10}});
    r.Calculate();
    ASSERT_FALSE(r.p.messages.Has(QStringLiteral("FEHLER"))) << r.Messages().toStdString();
    const kernel::TDIN18599Building& b = r.B();
    const TPCommonDaten& c = r.p.stores.PCommonDaten[0];
    EXPECT_NEAR(c.PV_TotalNominalPower, 10000.0, 0.5);
    EXPECT_NEAR(c.PV_GrossTotalArea, 54.945, 0.001);
    EXPECT_EQ(c.strRegEnergieArt, QStringLiteral("Fotovoltaik"));
    const auto pv = b.Find("PV_", "PV_71");
    ASSERT_TRUE(pv);
    EXPECT_EQ(pv->GetInteger("iOrientation"), kernel::core::oriS);
    const kernel::core::TMonthly irr = kernel::core::Irradiance(kernel::core::ReferenceClimatePotsdam(), kernel::core::oriS, 30);
    const kernel::TKernelObject& reg = b.Sub("RenewableResults");
    const QVector<float> produced = reg.GetArray("afPV_produced"), credited = reg.GetArray("afPV_credited");
    double year = 0;
    for (int m = 0; m < 12; ++m) {
      const double e = irr[m] * 24 * kernel::core::kDaysInMonth[m] / 1000.0 * pv->GetSingle("fP_peak") * 0.75;
      EXPECT_NEAR(produced[m], e, e * 1e-4) << m;
      EXPECT_NEAR(c.Qpv_inv[m], e, e * 1e-4) << m;
      EXPECT_LE(credited[m], produced[m] + 1e-3);
      year += e;
    }
    EXPECT_GT(year, 6000.0);
    // Credited month by month up to the building's electricity (the boiler's and pumps' auxiliary energy).
    QVector<float> electricity(12);
    for (const auto& e : b.Sub("Results").GetList("lstCarriers"))
      if (e->GetText("strCarrier") == QStringLiteral("id_Electrical")) electricity = e->GetArray("afQ_f");
    double credit = 0;
    for (int m = 0; m < 12; ++m) {
      EXPECT_NEAR(credited[m], std::min<double>(produced[m], electricity[m]), 1e-3) << m;
      credit += credited[m];
    }
    EXPECT_NEAR(SumMonthlyValues(c.Qpv_GEG), credit, 0.01);
    EXPECT_LT(credit, year);
    // The months to four significant digits, kWh: 10 kWp · 0,75 · the irradiance of the module plane
    // (south, 30°) of DIN V 18599-10 Table E.6 over the month's hours (January 50 W/m² · 744 h).
    const double months[] = {279.0, 277.2, 675.2, 1172, 1283, 1301, 1161, 1110, 847.8, 613.8, 221.4, 145.1};
    for (int m = 0; m < 12; ++m) EXPECT_NEAR(produced[m], months[m], months[m] * 5e-4) << m;
    if (battery) {
      EXPECT_FLOAT_EQ(c.PV_StorageCapacity, 10.0f);
      EXPECT_TRUE(r.p.stores.RBerechnung[0].contains(QStringLiteral("- Lithium-Akku")));
    } else {
      EXPECT_FLOAT_EQ(c.PV_StorageCapacity, 0.0f);
    }
    EXPECT_TRUE(r.p.stores.RBerechnung[0].contains(QStringLiteral("flächenbezogener Peakleistungskoeffizient K|Dp|Dk:\t0,182")))
        << Joined(r.p.stores.RBerechnung[0]).toStdString();
  }
}

// Refusals of the rows of ventilation, cooling and renewables, each against the house.
TEST(AirServices, RefusalsOfTheRows) {
  struct TCase {
    const char* what;
    std::function<void(TProject&)> rows;
    const char* text;
  };
  const TCase cases[] = {
      {"duct under a decentral unit",
       [](TProject& p) {
         ServicesRow(p, 0, 50, 2, 2, 1, "WLA", {{"I1", 1}});
         ServicesRow(p, 0, 51, 2, 1, 1, "Kreis", {{"EEH1ID", 50}, {"EEH1D", 100}});
         ServicesRow(p, 0, 54, 2, 4, 2, "Strang", {{"SBNr", 51}, {"ZoneList", ";101;"}});
       },
       "WLA Strangkanal (Verteilung) \"Strang\": Es wurde kein passender Luftkreis zugeordnet oder die WLA wurde als \"dezentral\" definiert!"},
      {"air transfer without circuit", [](TProject& p) { ServicesRow(p, 0, 52, 2, 3, 2, "Ü", {{"SBNr", 99}, {"Zone", 101}}); },
       "Luftübergabe \"Ü\": Es wurde kein passender Luftkreis zugeordnet!"},
      {"warm-air transfer into a zone without a ventilation unit",
       [](TProject& p) {
         BalancedVentilationRows(p);
         TMemTable& zones = p.Tables(0).ZonenTabelle;
         zones.Locate(QStringLiteral("ID"), 101);
         zones.Edit();
         zones.FieldByName(QStringLiteral("VentilationType")).SetAsInteger(4);
         zones.Post();
       },
       "Luftübergabe \"WLA-Übergabe\": In der Zone \"Wohnbereich\" ist keine Wohnungslüftungsanlage eingestellt (\"keine WLA vorhanden\")."},
      {"heat recovery without efficiency", [](TProject& p) { ServicesRow(p, 0, 55, 2, 2, 2, "RLT", {{"I1", 1}}); },
       "RLT-Erzeugungseinheit \"RLT\": Es muss ein Wärmerückgewinnungsgrad eingegeben werden."},
      {"humidifier without unit", [](TProject& p) { ServicesRow(p, 0, 56, 2, 6, 2, "Dampf", {{"SBNr", 99}}); },
       "Dampfbefeuchtung \"Dampf\": Es wurde keine passende RLT-Systemeinheit zugeordnet!"},
      {"cold transfer without circuit", [](TProject& p) { ServicesRow(p, 0, 62, 4, 3, 2, "KD", {{"SBNr", 99}, {"Zone", 101}}); },
       "Kälte Übergabe (direkt) \"KD\": Es wurde kein passender Kältekreis zugeordnet!"},
      {"water-cooled chiller on a direct evaporator",
       [](TProject& p) {
         ServicesRow(p, 0, 60, 4, 2, 1, "Kälte", {{"I1", 1}});
         ServicesRow(p, 0, 63, 4, 6, 1, "KM", {{"SBNr", 60}, {"W1", 3.5}});
       },
       "Kompressionskältemaschine (wassergekühlt) \"KM\": Es wurde keine passende Kälte-Erzeugungseinheit (Kaltwasser) zugeordnet!"},
      {"district cooling without PLV",
       [](TProject& p) {
         ServicesRow(p, 0, 60, 4, 2, 1, "Kälte", {{"I1", 0}});
         ServicesRow(p, 0, 63, 4, 6, 1, "KM", {{"SBNr", 60}, {"B2", true}, {"W1", 3.5}});
       },
       "Kompressionskältemaschine (wassergekühlt) \"KM\": Bei der Verwendung als Fernkälte muss der Wert PLV_AV eingegeben werden."},
      {"pump without distribution",
       [](TProject& p) {
         ServicesRow(p, 0, 61, 4, 1, 1, "KK", {{"EEH1ID", 60}, {"EEH1D", 100}});
         ServicesRow(p, 0, 60, 4, 2, 1, "Kälte", {{"I1", 0}});
         ServicesRow(p, 0, 64, 4, 4, 4, "Pumpe", {{"SBNr", 61}, {"UID", 99}});
       },
       "Kälte Verteilerpumpe \"Pumpe\": Es wurde keine zugehörige Kälteverteilung zugeordnet!"},
      {"module too large",
       [](TProject& p) {
         ServicesRow(p, 0, 70, 5, 2, 1, "PV-Einheit", {});
         ServicesRow(p, 0, 71, 5, 6, 1, "PV", {{"SBNr", 70}, {"I3", 1}, {"W1", 4.0002}, {"I4", 5}});
       },
       "PV-Anlage \"PV\": Die Netto-Fläche des PV-Moduls wurde zu groß eingegeben. (max. 4,0m²)"},
      {"CdTe without product value",
       [](TProject& p) {
         ServicesRow(p, 0, 70, 5, 2, 1, "PV-Einheit", {});
         ServicesRow(p, 0, 71, 5, 6, 1, "PV", {{"SBNr", 70}, {"I3", 1}, {"W1", 1.5}, {"I4", 5}, {"I1", 5}});
       },
       "PV-Anlage \"PV\": Beim ausgewählten Zelltyp muss der Peakleistungskoeffizient (Produktwert) eingetragen werden."},
      {"orientation outside the list",
       [](TProject& p) {
         ServicesRow(p, 0, 70, 5, 2, 1, "PV-Einheit", {});
         ServicesRow(p, 0, 71, 5, 6, 1, "PV", {{"SBNr", 70}, {"I3", 1}, {"W1", 1.5}, {"I4", 12}});
       },
       "PV-Anlage \"PV\": Die Himmelsrichtung der Module ist ungültig."},
      {"PV without unit", [](TProject& p) { ServicesRow(p, 0, 71, 5, 6, 1, "PV", {{"SBNr", 99}, {"I3", 1}, {"W1", 1.5}, {"I4", 5}}); },
       "Fotovoltaikanlage \"PV\": Es wurde keine passende Reg-Erzeugungseinheit zugeordnet!"},
  };
  for (const TCase& k : cases) {
    TRun r;
    HouseTables(r.p);
    HouseHeatingRows(r.p);
    k.rows(r.p);
    r.Calculate();
    EXPECT_TRUE(r.p.messages.Has(QString::fromUtf8(k.text))) << k.what << "\n" << r.Messages().toStdString();
  }
}

// The office zone with an air-handling unit: heat recovery η 0,75 (no moisture transfer), supply
// air at 18 °C, heating and cooling coil, fans of 1200 W/(m³/s) each (the unit's defaults), n_mech
// 1,0 h⁻¹; the cooling coil served by the compression chiller with EER 3,5 on a register circuit.
//   fans:    W = (1200 + 1200) W/(m³/s) · V̇/3600 · t_op                    t_op = 13 h · 250 d
//   coils:   θ_WRG = θ_e + 0,75 · (θ_i − θ_e);  Q_h* = ρc · V̇ · max(0; 18 − θ_WRG) · t_op,m
//                                               Q_c* = ρc · V̇ · max(0; θ_e − 18) · t_op,m + Q_c,b
//            the zone has no room cooling: the coil also delivers what its balance leaves, Q_c,b
//   chiller: piston/scroll multi-stage, evaporative re-cooler, no entered PLV_AV: the single office
//            (humidity requirement with tolerance) cooled by air handling with heat recovery takes
//            PLV_AV 1,33 (Table A.2, kind (2)): Q_C,f = Q_c* / (3,5 · 1,33)
TEST(AirServices, OfficeZoneWithAirHandlingUnit) {
  TRun r;
  OfficeWithAirHandlingUnit(r, 3);
  ASSERT_FALSE(r.p.messages.Has(QStringLiteral("FEHLER"))) << r.Messages().toStdString();
  kernel::TDIN18599Building& b = *r.p.stores.m_Building[0];
  ASSERT_TRUE(b.Find("unitAC_", "unitAC_80")) << r.Messages().toStdString();
  const QStringList& l = r.p.stores.LBerechnung[0];
  EXPECT_TRUE(l.contains(QStringLiteral("Wärmerückgewinnungsgrad |SF|Dr|De|Dc:\t0,75"))) << Joined(l).toStdString();
  EXPECT_TRUE(l.contains(QStringLiteral("- Lüftungsanlage ist eine Konstantvolumenanlage")));
  EXPECT_TRUE(l.contains(QStringLiteral("Zulufttemperatur Sollwert |SJ|DS|DU|DP:\t18,0 °C")));
  EXPECT_TRUE(l.contains(QStringLiteral("- Verdunstungsbefeuchtung unkontrolliert")));
  // The unit humidifies, which the kernel does not calculate: the consultant is told so.
  EXPECT_TRUE(r.p.messages.Has(QStringLiteral("RLT-Systemeinheit \"RLT-Gerät\": Die Befeuchtung wird von diesem Rechenkern nicht berechnet")))
      << r.Messages().toStdString();

  const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(b);
  ASSERT_TRUE(in.errors.isEmpty()) << in.errors.join("\n").toStdString();
  const kernel::core::TBuildingResult res = kernel::core::CalculateBuilding(in.input);
  const kernel::core::TZoneInput& zi = in.input.zones[0].zone;
  ASSERT_TRUE(zi.supplyAirControlled);
  EXPECT_DOUBLE_EQ(zi.nMech, 1.0);
  const double flow = zi.volume;  // n_mech 1,0 h⁻¹
  const kernel::core::TZoneResult& zr = res.zones[0];
  double heat = 0, cold = 0, fans = 0, room = 0;
  for (int m = 0; m < 12; ++m) {
    const auto& mo = zr.months[m];
    const double t = 13.0 * mo.daysUsage;
    const double thetaWRG = mo.thetaE + 0.75 * (mo.u.thetaI - mo.thetaE);
    const double h = 0.34 * flow * std::max(0.0, 18.0 - thetaWRG) * t / 1000;
    const double c = 0.34 * flow * std::max(0.0, mo.thetaE - 18.0) * t / 1000 + mo.qcb;
    room += mo.qcb;
    EXPECT_NEAR(res.zoneServices[0].heatingCoil[m], h, 1e-6 + h * 1e-9) << m;
    EXPECT_NEAR(res.zoneServices[0].coolingCoil[m], c, 1e-6 + c * 1e-9) << m;
    heat += h;
    cold += c;
    fans += 2400.0 / 3600.0 * flow * t / 1000;
  }
  // V̇ = 336 m³/h: fans 224 W · 3250 h = 728,0 kWh/a.
  EXPECT_NEAR(fans, 728.0, 0.05);
  const auto zone = b.FindZone("z_101");
  EXPECT_NEAR(zone->Sub("Results").GetSingle("fR_aux"), fans, fans * 1e-5);
  EXPECT_NEAR(b.Sub("Results").GetSingle("fW_V"), fans, fans * 1e-5);
  EXPECT_NEAR(r.p.stores.PCommonDaten[0].Qvhe, fans, fans * 1e-4);
  EXPECT_GT(heat, 100.0);
  EXPECT_GT(zone->Sub("Results").GetSingle("fR"), heat);  // the boiler's losses on top
  EXPECT_NEAR(b.Sub("Results").GetSingle("fQ_f_V"), zone->Sub("Results").GetSingle("fR"), 1e-3);
  // Only July and August are warmer than the supply air in the reference climate.
  EXPECT_GT(cold, 0.0);
  EXPECT_NEAR(zone->Sub("K2").GetSingle("fb"), cold, cold * 1e-5);
  EXPECT_NEAR(zone->Sub("K2").GetSingle("ff"), cold / (3.5 * 1.33), cold * 1e-5);
  EXPECT_TRUE(r.p.messages.Has(QStringLiteral("Ohne eingetragenen PLV_AV-Wert wird der Standardwert PLV_AV = 1,33 der RLT-Kühlung angesetzt")))
      << r.Messages().toStdString();
  // The building's cooling: the coil's cold and the chiller's electricity go to the air handling's
  // cooling (C2); the zone has no room cooling, so nothing is left for it (C1), its room need
  // included.
  const kernel::TKernelObject& br = b.Sub("Results");
  EXPECT_GT(room, 10.0);
  EXPECT_NEAR(zone->Sub("Results").GetSingle("fQ_c_b"), room, room * 1e-5);  // the zone's balance keeps it
  EXPECT_NEAR(br.GetSingle("fQ_c_b_C1"), 0.0, 1e-6);
  EXPECT_NEAR(br.GetSingle("fQ_c_b_C2"), cold, cold * 1e-5);
  EXPECT_NEAR(br.GetSingle("fQ_f_C2"), cold / (3.5 * 1.33), cold * 1e-5);
  EXPECT_NEAR(br.GetSingle("fQ_f_C1"), 0.0, 1e-3);
  EXPECT_NEAR(br.GetSingle("fQ_f_C1") + br.GetSingle("fQ_f_C2"), br.GetSingle("fQ_f_C"), 1e-3);
  EXPECT_NEAR(br.GetSingle("fW_C2"), zone->Sub("K2").GetSingle("fAux"), 1e-3);
  EXPECT_NEAR(br.GetSingle("fW_C1") + br.GetSingle("fW_C2"), br.GetSingle("fW_C"), 1e-3);

  // The cooling-coil circuit delivers the coil's cold.
  const kernel::TKernelObject& coilCircuit = b.Find("circCAC_", "circCAC_65")->Sub("Results");
  EXPECT_NEAR(coilCircuit.Sub("Stage3").GetSingle("foutg"), cold, cold * 1e-5);
  EXPECT_NEAR(coilCircuit.Sub("Stage3").GetSingle("ff"), cold / (3.5 * 1.33), cold * 1e-5);

  // The unit's own results and its ventilation plant record: supply and exhaust, heat recovery,
  // heating and cooling coil (both SFP 1200 W/(m³/s): the fans split in halves).
  const kernel::TKernelObject& ur = b.Find("unitAC_", "unitAC_80")->Sub("Results");
  EXPECT_NEAR(ur.Sub("Heating").GetSingle("fb"), heat, heat * 1e-5);
  EXPECT_NEAR(ur.Sub("Cooling").GetSingle("fTotal"), cold, cold * 1e-5);
  EXPECT_NEAR(ur.GetSingle("fFans"), fans, fans * 1e-5);
  EXPECT_EQ(ur.GetInteger("iHeatRecovery"), 1);
  double supply = 0;
  for (float v : ur.GetArray("afFanSupply_U")) supply += v;
  EXPECT_NEAR(supply, fans / 2, fans * 1e-5);
  const TPCommonDaten& c = r.p.stores.PCommonDaten[0];
  ASSERT_EQ(c.XMLLueftungsanlagenDaten.size(), 1u);
  const TLueftungsanlageDaten& plant = c.XMLLueftungsanlagenDaten[0];
  EXPECT_TRUE(plant.FunktionZuluft && plant.FunktionAbluft && !plant.FunktionUmluft);
  EXPECT_EQ(plant.Rueckwaermzahl, 50);
  EXPECT_TRUE(plant.FunktionHeizregister && plant.FunktionKuehlregister);
  EXPECT_FALSE(plant.FunktionDampfbefeuchter || plant.FunktionWasserbefeuchter);
  EXPECT_EQ(plant.EnergietraegerBefeuchtung, 10);
  EXPECT_EQ(plant.Anzahl, 1);
  EXPECT_EQ(plant.Baujahr, 2026);  // no year of the air conditioning entered
  EXPECT_NEAR(plant.Nennvolumenstrom, flow, 1e-3);
}

// The zone's air handling decides what the unit does for it: without air handling the zone takes
// no air from the unit (window ventilation only, no fans; the services check warns of the
// transfer), simple air handling moves air without coils, the third kind adds the heating coil,
// the fourth the cooling coil.
TEST(AirServices, ZonesAirHandlingDecidesAirAndCoils) {
  const struct {
    int airConditioning;
    bool fans, heatingCoil, coolingCoil;
  } cases[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, false}, {3, true, true, true}};
  double qhb[4] = {};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.airConditioning);
    TRun r;
    OfficeWithAirHandlingUnit(r, c.airConditioning);
    ASSERT_FALSE(r.p.messages.Has(QStringLiteral("FEHLER"))) << r.Messages().toStdString();
    const kernel::TKernelObject& br = r.B().Sub("Results");
    EXPECT_EQ(br.GetSingle("fW_V") > 1.0, c.fans) << br.GetSingle("fW_V");
    EXPECT_EQ(br.GetSingle("fQ_f_V") > 1.0, c.heatingCoil) << br.GetSingle("fQ_f_V");
    EXPECT_EQ(br.GetSingle("fQ_c_b_C2") > 1.0, c.coolingCoil) << br.GetSingle("fQ_c_b_C2");
    EXPECT_EQ(r.p.messages.Has(QStringLiteral("keinen Bedarf für Luftversorgung über RLT")), c.airConditioning == 0)
        << r.Messages().toStdString();
    qhb[c.airConditioning] = br.GetSingle("fQ_h_b");
  }
  // Without the unit the zone loses its heat recovery; the heating coil takes over part of the
  // zone's heating.
  EXPECT_GT(qhb[0], qhb[1]);
  EXPECT_LT(qhb[2], qhb[1]);
}

// A heating coil whose register circuit has a generation unit of its own (heating no zone): that
// unit's boiler delivers the coil's heat (it was taken from the zone's unit before).
TEST(AirServices, HeatingCoilFromAUnitOfItsOwn) {
  TRun r;
  OfficeTables(r.p);
  TMemTable& zones = r.p.Tables(0).ZonenTabelle;
  ASSERT_TRUE(zones.Locate(QStringLiteral("ID"), 101));
  Set(zones, {{"AirConditioning", 2}, {"VentilationType", 2}, {"nmechzul", 1.0}, {"bCalculateContribution", true}});
  ServicesRow(r.p, 0, 80, 2, 2, 2, "RLT-Gerät", {{"I1", 1}, {"W13", 0.75}, {"W14", 18}, {"I2", 1}, {"B1", true}, {"B2", true}});
  ServicesRow(r.p, 0, 81, 2, 1, 1, "Luftkreis", {{"EEH1ID", 80}, {"EEH1D", 100}});
  ServicesRow(r.p, 0, 82, 2, 3, 1, "Zuluft Büro", {{"SBNr", 81}, {"Zone", 101}, {"UDeckung", 100}});
  ServicesRow(r.p, 0, 90, 3, 2, 1, "Heizung RLT", {});
  ServicesRow(r.p, 0, 91, 3, 6, 3, "Kessel RLT", {{"SBNr", 90}, {"Energie", 2}});
  ServicesRow(r.p, 0, 66, 3, 1, 2, "Heizregisterkreis", {{"EEH1ID", 90}, {"EEH1D", 100}});
  ServicesRow(r.p, 0, 67, 3, 3, 8, "Heizregister", {{"SBNr", 66}, {"UID", 80}, {"UDeckung", 100}});
  r.Calculate([&r](int V) {
    BoilerForAllZones(*r.p.stores.m_Building[V]);
    FullCoverage(r.p, V);
  });
  ASSERT_FALSE(r.p.messages.Has(QStringLiteral("FEHLER"))) << r.Messages().toStdString();
  const kernel::TDIN18599Building& b = r.B();
  const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(b);
  ASSERT_TRUE(in.errors.isEmpty()) << in.errors.join("\n").toStdString();
  const int u = in.input.zones[0].airHandlingHeatingUnit;
  ASSERT_GE(u, 0);
  EXPECT_EQ(in.heatingUnits[static_cast<std::size_t>(u)]->Name(), QStringLiteral("unitH_90"));
  const kernel::core::TBuildingResult res = kernel::core::CalculateBuilding(in.input);
  double coil = 0;
  for (int m = 0; m < 12; ++m) coil += res.zoneServices[0].heatingCoil[m];
  EXPECT_GT(coil, 100.0);
  EXPECT_NEAR(res.heatingUnits[static_cast<std::size_t>(u)].qhb, coil, 1e-6 * coil);
  // That unit runs over the coil's operating hours, its design load the coil's mean heat flow in
  // the peak month (before, without a design load, it ran Q / 0,001 kW hours: some 476 000 h with
  // 448 MWh of pipe losses).
  const kernel::core::THeatingChainResult& unit = res.heatingUnits[static_cast<std::size_t>(u)];
  double peak = 0;
  for (int m = 0; m < 12; ++m) {
    const double hours = in.input.zones[0].zone.profile.dailyHvacHours * res.zones[0].months[m].daysUsage;
    const double q = res.zoneServices[0].heatingCoil[m];
    if (q <= 0.0) continue;
    EXPECT_NEAR(unit.months[m].hours, hours, 1e-9) << m;
    peak = std::max(peak, q / hours);
  }
  EXPECT_NEAR(unit.designLoad, peak, 1e-9);
  EXPECT_LT(unit.qd, 3.0 * coil);
  EXPECT_GT(b.FindZone("z_101")->Sub("Results").GetSingle("fR"), coil);
}

// Protocol lines and kernel values of ventilation and cooling rows by their inputs.
TEST(AirServices, ProtocolLinesByInput) {
  TRun r;
  OfficeTables(r.p);
  // Air-handling unit with an unusable supply temperature, HEPA and H1/H2 surcharges, no humidifier.
  ServicesRow(r.p, 0, 80, 2, 2, 2, "RLT", {{"I1", 0}, {"W14", 27.1}, {"I4", 5}, {"I2", 0}, {"W5", 120}});
  ServicesRow(r.p, 0, 81, 2, 6, 1, "WRG", {{"SBNr", 80}, {"I1", 2}});
  // A second unit without a humidification kind of its own but with a steam humidifier row.
  ServicesRow(r.p, 0, 85, 2, 2, 2, "RLT Dampf", {{"I1", 0}, {"W14", 20}, {"I2", 0}});
  ServicesRow(r.p, 0, 86, 2, 6, 2, "Dampf", {{"SBNr", 85}, {"I1", 0}});
  // Cooling unit with its defaults, a glycol primary pump, a residential compression chiller.
  ServicesRow(r.p, 0, 60, 4, 2, 1, "Kälte", {{"I1", 1}});
  ServicesRow(r.p, 0, 64, 4, 4, 5, "Primärpumpe", {{"SBNr", 60}, {"I2", 1}, {"W3", 40}, {"B1", true}});
  ServicesRow(r.p, 0, 69, 4, 6, 7, "Split", {{"SBNr", 60}, {"I1", 3}, {"I2", 1}, {"I3", 1}, {"I4", 3}, {"W6", 4.2}});
  r.Calculate([&r](int V) {
    BoilerForAllZones(*r.p.stores.m_Building[V]);
    FullCoverage(r.p, V);
  });
  const kernel::TDIN18599Building& b = r.B();
  const QStringList& l = r.p.stores.LBerechnung[0];
  EXPECT_TRUE(r.p.messages.Has(QStringLiteral("RLT-Erzeugungseinheit \"RLT\": Es wurde keine Soll-Zulufttemperatur eingetragen. Die Berechnung erfolgt mit "
                                              "18°C. (Zulufttemperatur Referenzgebäude)")));
  EXPECT_TRUE(l.contains(QStringLiteral("Zulufttemperatur Sollwert |SJ|DS|DU|DP:\t18,0 °C"))) << Joined(l).toStdString();
  EXPECT_TRUE(l.contains(QStringLiteral("- keine Befeuchtung")));
  // Only the unit that humidifies (here by its steam humidifier) is named as not calculated.
  EXPECT_TRUE(r.p.messages.Has(QStringLiteral("RLT-Systemeinheit \"RLT Dampf\": Die Befeuchtung wird von diesem Rechenkern nicht berechnet")))
      << r.Messages().toStdString();
  EXPECT_FALSE(r.p.messages.Has(QStringLiteral("RLT-Systemeinheit \"RLT\": Die Befeuchtung")));
  const int hepa = l.indexOf(QStringLiteral("- Im Referenzgebäude wird ein Zuschlag zur spezifischen Ventilatorleistung von 1,0kW/(m³/s)\r  nach DIN EN "
                                            "16798-3 für HEPA-Filter angesetzt."));
  const int h1h2 = l.indexOf(QStringLiteral("- Im Referenzgebäude wird ein Zuschlag zur spezifischen Ventilatorleistung von 0,3kW/(m³/s)\r  nach DIN EN "
                                            "16798-3 für Wärmerückführungsklasse H1/H2 angesetzt."));
  EXPECT_GE(hepa, 0);
  EXPECT_GT(h1h2, hepa);
  EXPECT_TRUE(l.contains(QStringLiteral("konstanter Druckverlustanteil Abluftkanalnetz |SDp|Dk|Do|Dn|Ds|Dt|D,|DE|DT|DA:\t120 Pa")));
  const auto ahu = b.Find("unitAC_", "unitAC_80");
  ASSERT_TRUE(ahu) << r.Messages().toStdString();
  EXPECT_FLOAT_EQ(ahu->GetSingle("fValueA"), 1200.0f);
  EXPECT_EQ(ahu->GetInteger("iHumidificationKind"), -1);
  EXPECT_EQ(ahu->Sub("HeatRecovery").GetInteger("iKind"), 2);
  EXPECT_FALSE(ahu->GetBool("bSwitch2"));  // kind 2 sets no second switch

  const auto unit = b.Find("unitC_", "unitC_60");
  ASSERT_TRUE(unit);
  EXPECT_FLOAT_EQ(unit->GetSingle("fTheta_VL_primary"), 6.0f);
  EXPECT_FLOAT_EQ(unit->GetSingle("fTheta_RL_recooling"), 33.0f);
  const auto pumpType = b.Find("cpumptypePRI_", "cpumptypePRI_64");
  ASSERT_TRUE(pumpType);
  EXPECT_FLOAT_EQ(pumpType->GetSingle("fc_p"), 3.5f);
  EXPECT_FLOAT_EQ(pumpType->GetSingle("fRho"), 1070.0f);
  EXPECT_FALSE(pumpType->UsesStandard("fDesign3"));
  EXPECT_TRUE(pumpType->UsesStandard("fDesign1"));
  const QStringList& k = r.p.stores.KBerechnung[0];
  const int pump = k.indexOf(QStringLiteral("#FKälte Pumpe Primärkreis: Primärpumpe"));
  ASSERT_GE(pump, 0) << Joined(k).toStdString();
  EXPECT_EQ(k[pump + 1], QString());  // no option lines for the primary-circuit pump
  EXPECT_TRUE(k.contains(QStringLiteral("#FKälteerzeuger Wohnungskühlung Kompressionskältemaschine: Split")));
  EXPECT_TRUE(k.contains(QStringLiteral("- Split-System")));
  EXPECT_TRUE(k.contains(QStringLiteral("- Regelung: invertergeregelt")));
  EXPECT_TRUE(k.contains(QStringLiteral("- Gebäudestandard: EFH besser als WSVO 1995")));
  EXPECT_TRUE(k.contains(QStringLiteral("- Kälteübergabe über Ventilatorkonvektor mit qc >= 45 W/m²")));
  const auto split = unit->Find("cgen7_", "cgen7_69");
  ASSERT_TRUE(split);
  EXPECT_FLOAT_EQ(split->GetSingle("fEER"), 4.2f);
  const TPCommonDaten& c = r.p.stores.PCommonDaten[0];
  ASSERT_EQ(c.XMLKaelteanlagenDaten.size(), 1u);
  EXPECT_EQ(c.XMLKaelteanlagenDaten[0].Bauweise, 5);
  EXPECT_EQ(c.XMLKaelteanlagenDaten[0].Energietraeger, 10);
  EXPECT_TRUE(c.bElectricCooling);
}

// Residential unit: construction year and the standard value of heat recovery by the switches.
TEST(AirServices, ResidentialUnitByInput) {
  struct TCase {
    QVariantMap values;
    bool oldUnit;
    float eta;
    float supply;
    bool improvedLine;
  };
  const TCase cases[] = {
      {{{"Baujahr", 1999}, {"B6", true}, {"I3", 1}}, true, 0.6f, 45, false},
      {{{"Baujahr", 2000}, {"B6", true}, {"B2", true}, {"I3", 2}}, false, 0.8f, 55, true},
      {{{"Baujahr", 2010}, {"B6", true}, {"B2", true}, {"W5", 0.85}}, false, 0.85f, 35, false},
      {{{"Baujahr", 2010}, {"W5", 0.85}}, false, 0.0f, 35, false},
  };
  for (const TCase& k : cases) {
    TRun r;
    HouseTables(r.p);
    HouseHeatingRows(r.p);
    ServicesRow(r.p, 0, 50, 2, 2, 1, "WLA", k.values);
    r.Calculate();
    const auto u = r.B().Find("_ResidentialVentilationUnit", "unitAC_50");
    ASSERT_TRUE(u) << r.Messages().toStdString();
    EXPECT_EQ(u->GetBool("bOldUnit"), k.oldUnit);
    EXPECT_FLOAT_EQ(r.p.stores.PDaten2[0].Wirkungsgrad_Lueftungsanlage, k.eta);
    EXPECT_FLOAT_EQ(u->GetSingle("fTheta_supply_design"), k.supply);
    EXPECT_EQ(r.p.stores.LBerechnung[0].contains(QStringLiteral("- verbesserter Standardwert WRG")), k.improvedLine);
  }
}

// Photovoltaic and battery rows by their inputs.
TEST(AirServices, PhotovoltaicRowsByInput) {
  struct TCase {
    const char* what;
    QVariantMap pv;
    QVariantMap battery;  // empty: no battery row
    double kpk;
    bool batteryCreated;
    const char* hint;
  };
  const TCase cases[] = {
      {"mono before 2017", {{"I1", 0}, {"Baujahr", 2016}}, {}, 0.135, false, nullptr},
      {"mono from 2017", {{"I1", 0}, {"Baujahr", 2017}}, {}, 0.182, false, nullptr},
      {"poly with a product value", {{"I1", 1}, {"Baujahr", 2020}, {"W2", 0.2}}, {}, 0.166, false,
       "PV-Anlage \"PV\": Der eingetragene Peakleistungskoeffizient (Produktwert) wird für eine Berechnung nach GEG/BEG nicht verwendet, es "
       "werden die Standardwerte aus DIN 18599-9 angesetzt."},
      {"CdTe at the upper bound", {{"I1", 5}, {"W2", 0.3}}, {}, 0.3, false, nullptr},
      {"battery of 0,01 kWh", {{"I1", 0}, {"Baujahr", 2020}}, {{"W1", 0.01}}, 0.182, false, nullptr},
      {"battery without capacity", {{"I1", 0}, {"Baujahr", 2020}}, {{"I1", 2}}, 0.182, true, nullptr},
  };
  for (const TCase& k : cases) {
    TRun r;
    HouseTables(r.p);
    HouseHeatingRows(r.p);
    ServicesRow(r.p, 0, 70, 5, 2, 1, "PV-Einheit", {});
    QVariantMap pv = {{"SBNr", 70}, {"I3", 10}, {"W1", 1.7}, {"I5", 30}, {"I4", 5}, {"I2", 0}};
    for (auto it = k.pv.begin(); it != k.pv.end(); ++it) pv.insert(it.key(), it.value());
    ServicesRow(r.p, 0, 71, 5, 6, 1, "PV", pv);
    ServicesRow(r.p, 0, 73, 5, 6, 1, "PV 2", pv);
    if (!k.battery.isEmpty()) ServicesRow(r.p, 0, 72, 5, 5, 1, "Speicher", k.battery);
    r.Calculate();
    ASSERT_FALSE(r.p.messages.Has(QStringLiteral("FEHLER"))) << k.what << "\n" << r.Messages().toStdString();
    const TPCommonDaten& c = r.p.stores.PCommonDaten[0];
    EXPECT_NEAR(c.PV_TotalNominalPower, 2 * 17 * k.kpk * 1000, 0.5) << k.what;
    EXPECT_NEAR(r.B().Find("PV_", "PV_71")->GetSingle("fP_peak"), 17 * k.kpk, 1e-4) << k.what;
    EXPECT_EQ(c.strRegEnergieArt, QStringLiteral("Fotovoltaik")) << k.what;
    EXPECT_EQ(r.B().Find("Bat_", "Bat_72") != nullptr, k.batteryCreated) << k.what;
    if (k.hint) {
      EXPECT_TRUE(r.p.messages.Has(QString::fromUtf8(k.hint))) << k.what << "\n" << r.Messages().toStdString();
    }
  }
}

// Codes outside the lists of the chiller's inputs give the plant record the code 0, never an
// undefined value.
TEST(AirServices, ChillerCodesOutsideTheListsGiveZero) {
  TRun r;
  HouseTables(r.p);
  HouseHeatingRows(r.p);
  ServicesRow(r.p, 0, 60, 4, 2, 1, "Kälte", {{"I1", 0}});
  ServicesRow(r.p, 0, 63, 4, 6, 1, "KM", {{"SBNr", 60}, {"W1", 3.5}, {"I1", 9}, {"I2", 7}});
  r.Calculate();
  const TPCommonDaten& c = r.p.stores.PCommonDaten[0];
  ASSERT_EQ(c.XMLKaelteanlagenDaten.size(), 1u) << r.Messages().toStdString();
  EXPECT_EQ(c.XMLKaelteanlagenDaten[0].Bauweise, 0);
  EXPECT_EQ(c.XMLKaelteanlagenDaten[0].Regelung, 0);
  EXPECT_EQ(c.XMLKaelteanlagenDaten[0].RueckkuehlungBauweise, 0);
  EXPECT_EQ(c.XMLKaelteanlagenDaten[0].Energietraeger, 10);
}
