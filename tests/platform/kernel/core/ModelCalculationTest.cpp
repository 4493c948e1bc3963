#include "CoreFixtures.h"
#include "ModelFixtures.h"
#include "kernel/Kernel.h"
#include "kernel/core/KernelCalculation.h"
#include "kernel/core/ModelInput.h"
#include "kernel/core/UseProfiles.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <cmath>

using namespace kernel;
using namespace corefixtures;

namespace {

struct TRecordingSink : IKernelEventSink {
  QVector<int> ids;
  QStringList texts;
  QStringList objects;
  void Invoke(int dispId, const TKernelEventArg& arg) override {
    ids << dispId;
    texts << arg.Text;
    objects << arg.Object;
  }
};

void ExpectSig4(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::max(1e-6, std::fabs(expected) * 5e-5)) << what;
}

// The same house in the plain input: the modelled elements enter no shading, so their windows take
// the default F_S 0,9 of DIN V 18599-2, as the plain house does.
TBuildingInput HouseInputAsModelled() {
  TBuildingInput in = House();
  in.hotWaterUnits[0].circulationPump.power = 25;  // the circulation pump's entered power
  // The standard profile's demand by the floor area of its one dwelling: (16,5 − 0,05·130) kWh/(m²a).
  in.zones[0].hotWaterDemand = ResidentialHotWaterDemand(10.0, 130);
  return in;
}

}  // namespace

TEST(ModelCalculation, HouseThroughTheObjectModelMatchesTheCore) {
  TKernelNavigator nav;
  nav.Connect();
  TRecordingSink sink;
  nav.GetEventHandling()->Connect(&sink);
  TKernelNavigator2018 din;
  din.Connect();
  din.ReplaceEventHandler(nav.GetEventHandling());
  auto b = HouseModel(nav);
  din.CalculateHeatTransferToGroundDIN13370(*b);
  // Without generation units the net energy is written, the run reports the gap and fails.
  EXPECT_FALSE(din.CalculateForDIN18599Ver2018(*b));
  ASSERT_EQ(sink.ids.size(), 2);
  EXPECT_EQ(sink.ids[0], dispError);
  EXPECT_EQ(sink.texts[0], QStringLiteral("Zone \"Wohnen\": Die Beheizung der Zone ist keiner Erzeugungseinheit zugeordnet."));
  EXPECT_EQ(sink.texts[1], QStringLiteral("Zone \"Wohnen\": Der Trinkwarmwasserbedarf der Zone ist keiner Erzeugungseinheit zugeordnet."));
  // The unnamed building is named, so the shown line never begins with a bare ": ".
  EXPECT_EQ(sink.objects[0], QStringLiteral("Gebäude"));

  const TZoneResult expected = CalculateZone(HouseInputAsModelled().zones[0].zone, ReferenceClimatePotsdam());
  auto zone = b->FindZone("z_101");
  const TKernelObject& r = zone->Sub("Results");
  EXPECT_TRUE(r.GetBool("bCalculated"));
  ExpectSig4(r.GetSingle("fH_T"), 114.86, "H_T");
  ExpectSig4(r.GetSingle("fH_V"), 73.56131, "H_V");
  ExpectSig4(r.GetSingle("fQ_h_b"), expected.qhb, "Q_h,b");
  ExpectSig4(r.GetSingle("fP1"), 6.029482, "P1");
  ExpectSig4(r.GetSingle("fFacadeArea"), 198, "facade");
  ExpectSig4(r.GetSingle("fQ_w_b"), 1300, "Q_w,b");  // (16,5 − 0,05·130)·130 m², one dwelling
  EXPECT_EQ(r.GetArrayItem("afDaysUsage", 1), 28);
  const TKernelObject& bal = zone->Sub("HeatingBalance");
  ExpectSig4(bal.GetArrayItem("afKt_U", 0), 50.64620, "Kt January");
  ExpectSig4(bal.GetArrayItem("afEta_U", 0), expected.months[0].u.eta, "eta January");
  ExpectSig4(bal.GetArrayItem("afSs_U", 0), expected.months[0].u.ss, "Ss January");
  // The read-out roles give back Q_h,b: Σ (Kt + Kv + Ks − η(Si + Ss))·d.
  double q = 0;
  for (int m = 0; m < 12; ++m)
    q += (bal.GetArrayItem("afKt_U", m) + bal.GetArrayItem("afKv_U", m) + bal.GetArrayItem("afKs_U", m) -
          bal.GetArrayItem("afEta_U", m) * (bal.GetArrayItem("afSi_U", m) + bal.GetArrayItem("afSs_U", m))) *
         r.GetArrayItem("afDaysUsage", m);
  ExpectSig4(q, expected.qhb, "Q_h,b from the records");
  ExpectSig4(zone->Sub("H1").GetSingle("fb"), expected.qhb, "H1 b");
  EXPECT_DOUBLE_EQ(zone->Sub("H1").GetSingle("ff"), 0.0);

  // Elements and windows: A, U, F, H_T and the thermal-bridge share ΔU_WB·(A + windows).
  auto wall = zone->Find("b_", "b_200");
  const TKernelObject& er = wall->Sub("Results");
  EXPECT_EQ(er.GetInteger("iAdjacencyKind"), 1);
  ExpectSig4(er.GetSingle("fH_T"), 0.24 * 43, "H_T wall");
  ExpectSig4(er.GetSingle("fH_WB"), 0.05 * (43 + 12), "H_WB wall");
  auto floor = zone->Find("b_", "b_209");
  ASSERT_TRUE(floor && wall);
  ExpectSig4(floor->Sub("Results").GetSingle("fF"), 0.6, "F_x floor");
  auto win = wall->Find("f_", "f_201");
  ASSERT_TRUE(win);
  ExpectSig4(win->Sub("Results").GetSingle("fH_T"), 1.1 * 12, "H_T window");

  const TKernelObject& br = b->Sub("Results");
  EXPECT_FALSE(br.GetBool("bValid"));
  ExpectSig4(br.GetSingle("fA_N"), 140.8, "A_N");
  ExpectSig4(br.GetSingle("fH_T_spec"), 114.86 / 358, "H_T'");
  ExpectSig4(br.GetSingle("fQ_h_b"), expected.qhb, "building Q_h,b");
  EXPECT_DOUBLE_EQ(br.GetSingle("fQ_p"), 0.0);
  ExpectSig4(br.GetArrayItem("afTheta_e", 0), 1.0, "theta_e January");
  nav.GetEventHandling()->Disconnect(1);
}

TEST(ModelCalculation, HouseWithBoilerAndHotWaterThroughTheObjectModel) {
  TKernelNavigator nav;
  nav.Connect();
  TRecordingSink sink;
  nav.GetEventHandling()->Connect(&sink);
  TKernelNavigator2018 din;
  din.Connect();
  din.ReplaceEventHandler(nav.GetEventHandling());
  auto b = HouseModel(nav);
  AddServices(*b);
  ASSERT_TRUE(din.CalculateForDIN18599Ver2018(*b)) << sink.texts.join("; ").toStdString();
  EXPECT_TRUE(sink.ids.isEmpty());

  TBuildingInput in = HouseInputAsModelled();
  in.regainedLosses = true;
  const TBuildingResult expected = CalculateBuilding(in);
  const TKernelObject& r = b->Sub("Results");
  EXPECT_TRUE(r.GetBool("bValid"));
  ExpectSig4(r.GetSingle("fQ_h_b"), expected.qhb, "Q_h,b");
  ExpectSig4(r.GetSingle("fQ_w_b"), 1300, "Q_w,b");  // (16,5 − 0,05·130)·130 m², one dwelling
  // Final energy on the gross calorific value H_s.
  ExpectSig4(r.GetSingle("fQ_f_H1"), expected.qfHeatingGross, "Q_f heating");
  ExpectSig4(r.GetSingle("fQ_f_W"), expected.qfHotWaterGross, "Q_f hot water");
  ExpectSig4(r.GetSingle("fQ_f"), expected.qfGross, "Q_f on H_s");
  ExpectSig4(r.GetSingle("fQ_f_Hi"), expected.qf, "Q_f on H_i");
  ExpectSig4(r.GetSingle("fW_H") + r.GetSingle("fW_W"), expected.auxHeating + expected.auxHotWater, "auxiliary");
  ExpectSig4(r.GetSingle("fQ_p"), expected.qp, "Q_p");
  ExpectSig4(r.GetSingle("fCO2"), expected.co2, "CO2");
  ExpectSig4(r.GetSingle("fRegainedLosses"), Sum(expected.regained), "regained");
  const QVector<TKernelObjectPtr> carriers = r.GetList("lstCarriers");
  ASSERT_EQ(carriers.size(), 2);
  double primary = 0;
  for (const auto& c : carriers) primary += c->GetSingle("fQ_p");
  ExpectSig4(primary, expected.qp, "Q_p by carrier");
  // The zone's process parts: H1 with transfer, distribution and generation; W with its chain.
  auto zone = b->FindZone("z_101");
  const TKernelObject& h1 = zone->Sub("H1");
  ExpectSig4(h1.GetSingle("fb"), expected.qhb, "H1 b");
  ExpectSig4(h1.GetSingle("fce"), expected.heatingUnits[0].qce, "H1 ce");
  ExpectSig4(h1.GetSingle("fd"), expected.heatingUnits[0].qd, "H1 d");
  ExpectSig4(h1.GetSingle("foutg"), expected.heatingUnits[0].qoutg, "H1 outg");
  ExpectSig4(h1.GetSingle("ff"), expected.qfHeatingGross, "H1 f");
  ExpectSig4(zone->Sub("Results").GetSingle("fX1"), expected.auxHeating, "X1");
  const TKernelObject& w = zone->Sub("W");
  ExpectSig4(w.GetSingle("fd"), expected.hotWaterUnits[0].qd, "W d");
  ExpectSig4(w.GetSingle("fs"), expected.hotWaterUnits[0].qs, "W s");
  ExpectSig4(w.GetSingle("ff"), expected.qfHotWaterGross, "W f");
  // A second run gives the same results (no carrier list left from the first).
  ASSERT_TRUE(din.CalculateForDIN18599Ver2018(*b));
  EXPECT_EQ(b->Sub("Results").GetList("lstCarriers").size(), 2);
  ExpectSig4(b->Sub("Results").GetSingle("fQ_p"), expected.qp, "Q_p again");
  nav.GetEventHandling()->Disconnect(1);
}

// A residential ventilation system (supply and exhaust, 0,4 1/h) with 80 % heat recovery:
// H_V = (n_inf + n_win + n_mech·(1 − η))·V·0,34 with n_win = max(0,1; 0,5 − 0,21 − 0,4).
TEST(ModelCalculation, VentilationWithHeatRecovery) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2018 din;
  din.Connect();
  auto b = HouseModel(nav);
  AddServices(*b);
  auto zone = b->FindZone("z_101");
  auto domain = zone->Sub("Ventilation").Create("RVDomain_", "RVDomain_101", "RV_Wohnen");
  domain->SetInteger("iSystemType", 1);
  domain->SetSingle("fn_mech1", 0.4);
  auto unit = b->Create("_ResidentialVentilationUnit", "unitAC_20", "Lüftungsgerät");
  unit->SetBool("bHeatRecovery", true);
  unit->SetUserValue("feta_HR", 0.8);
  auto circuit = b->Create("_ResidentialWarmAirCircuit", "circACH_21", "Luftkreis");
  auto air = circuit->Create("_ResidentialAirEmission", "emisACH_22", "Zuluft");
  air->LinkZone("z_101");
  b->CreateSupplyRelation("unitAC_20", "circACH_21", 1.0);
  din.CalculateForDIN18599Ver2018(*b);
  ExpectSig4(zone->Sub("Results").GetSingle("fH_V"), (0.21 + 0.1 + 0.4 * 0.2) * 334.4 * 0.34, "H_V with heat recovery");
}

TEST(ModelCalculation, GeneratorsTheKernelDoesNotCalculateAreReported) {
  TKernelNavigator nav;
  nav.Connect();
  TRecordingSink sink;
  nav.GetEventHandling()->Connect(&sink);
  TKernelNavigator2018 din;
  din.Connect();
  din.ReplaceEventHandler(nav.GetEventHandling());
  auto b = HouseModel(nav);
  AddServices(*b);
  b->Find("unitH_", "unitH_1")->Create("hgen14_", "hgen14_11", "Hallenheizung");
  EXPECT_FALSE(din.CalculateForDIN18599Ver2018(*b));
  ASSERT_FALSE(sink.texts.isEmpty());
  EXPECT_EQ(sink.texts[0], QStringLiteral("Erzeuger \"Hallenheizung\": Diese Erzeugerart wird von diesem Rechenkern noch nicht berechnet."));
  EXPECT_FALSE(b->Sub("Results").GetBool("bValid"));
  EXPECT_DOUBLE_EQ(b->Sub("Results").GetSingle("fQ_p"), 0.0);
  nav.GetEventHandling()->Disconnect(1);
}

TEST(ModelCalculation, RefusesWhatTheBalanceCannotTake) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2024 din;
  din.Connect();
  // Every standard use profile the catalog offers is one the balance calculates.
  const QStringList profiles = TKernelCatalog::Instance().Names(QStringLiteral("_P10UserProfile"));
  EXPECT_EQ(profiles.size(), 45);
  for (const QString& name : profiles)
    EXPECT_NE(FindStandardProfile(name.toStdString()), nullptr) << name.toStdString();
  auto b = HouseModel(nav);
  b->FindZone("z_101")->Sub("Geometry").SetSingle("fA_NGF", 0);
  EXPECT_THROW(din.CalculateForDIN18599Ver2024(*b), EKernelFailure);
  // A floor after DIN EN ISO 13370 needs B'.
  b = HouseModel(nav);
  auto floor = b->FindZone("z_101")->Find("b_", "b_209");
  ASSERT_TRUE(floor);
  floor->Sub("TemperatureCorrection").SetBool("bMethodFlag1", false);
  floor->Sub("TemperatureCorrection").SetSingle("fB_strich", 0);
  EXPECT_THROW(din.CalculateHeatTransferToGroundDIN13370(*b), EKernelFailure);
  // With B' the floor's U follows DIN EN ISO 13370: B' 4 m, R 2 → U 0,3034, F 1.
  floor->Sub("TemperatureCorrection").SetSingle("fB_strich", 4);
  din.CalculateHeatTransferToGroundDIN13370(*b);
  din.CalculateForDIN18599Ver2024(*b);
  ExpectSig4(floor->Sub("Results").GetSingle("fU"), GroundFloorU13370(4, 2), "U 13370");
  EXPECT_DOUBLE_EQ(floor->Sub("Results").GetSingle("fF"), 1.0);
}

TEST(ModelCalculation, ClimateOfTheBuilding) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = nav.NewBuilding();
  EXPECT_DOUBLE_EQ(ReadClimate(*b).thetaE[0], 1.0);  // none assigned: the reference climate
  TKernelNavigator2018 n2018;
  n2018.Connect();
  b->AssignClimate(n2018.GetMethodParameters().FindClimate("c_Mannheim"));
  EXPECT_DOUBLE_EQ(ReadClimate(*b).thetaE[0], 2.4);  // a region: its test reference year
  auto user = CoP10ClimaticZone("c_RefClimate_Dtl_Eigenes", "Eigenes Klima");
  QVector<float> t(12, 5.0f);
  user->SetArray("afTemperature", t);
  auto row = CoP10IntensityOfRadiation();
  row->SetArray("afMonthly", QVector<float>(12, 100.0f));
  row->SetInteger("iIndex", 0);
  user->AddToList("lstRadiation", row);
  b->AssignClimate(user);
  const TClimate c = ReadClimate(*b);
  EXPECT_DOUBLE_EQ(c.thetaE[6], 5.0);
  EXPECT_DOUBLE_EQ(c.radiation[0][3], 100.0);
  EXPECT_GT(c.radiation[4][0], 0.0);  // missing rows derived from the horizontal
}

// An element between a conditioned and an unconditioned zone sits in the unconditioned zone (the
// feeding code creates it there, boundary kind 2 with the conditioned zone first) and counts in the
// balance of the conditioned zone with F_x 0,5.
TEST(ModelCalculation, ElementsTowardsUnconditionedZonesCountForTheConditionedZone) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2018 din;
  din.Connect();
  auto b = HouseModel(nav);
  const double before = [&] {
    din.CalculateForDIN18599Ver2018(*b);
    return b->FindZone("z_101")->Sub("Results").GetSingle("fH_T");
  }();
  auto cellar = b->AddUnconditionedZone("z_102", "Keller");
  cellar->Sub("BoundaryCondition").SetLink("refProfile", "u20_storage_technical_archive");
  cellar->Invoke("Prepare");
  b->CreateConstruction("aufbau_4", "Kellerdecke", 0.35);
  auto ceiling = cellar->Create("b_", "b_300", "Kellerdecke");
  ceiling->SetLink("refConstruction", "aufbau_4");
  ceiling->SetSingle("fA", 20);
  ceiling->SetSingle("fTilt", 0);
  ceiling->SetInteger("iTemperatureCorrectionKind", 4);
  SetBoundaryBetweenZones(*ceiling, 2, "z_101", "z_102");
  din.CalculateForDIN18599Ver2018(*b);
  // + F_x·U·A + ΔU_WB·A = 0,5·0,35·20 + 0,05·20
  ExpectSig4(b->FindZone("z_101")->Sub("Results").GetSingle("fH_T"), before + 0.5 * 0.35 * 20 + 0.05 * 20, "H_T with cellar ceiling");
  EXPECT_DOUBLE_EQ(cellar->Sub("Results").GetSingle("fQ_h_b"), 0.0);
  EXPECT_EQ(ceiling->Sub("Results").GetInteger("iAdjacencyKind"), 2);
  // The space behind each element: outside air, ground, unheated.
  for (auto [e, groundCase] : {std::pair{b->FindZone("z_101")->Find("b_", "b_200"), 0}, {b->FindZone("z_101")->Find("b_", "b_209"), 1},
                               {ceiling, 2}})
    EXPECT_EQ(e->Sub("Ground13370").GetInteger("iGroundCase"), groundCase) << e->Name().toStdString();
}

// Non-residential hot water: a demand object of the zone after a standard hot-water profile,
// covered in the zone itself by a decentral electric heater.
TEST(ModelCalculation, NonResidentialHotWaterDemandObjects) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2024 din;
  din.Connect();
  auto b = nav.NewBuilding();
  auto zone = b->AddZone("z_5", "Büro");
  zone->SetInteger("iStaticSystem", 1);
  zone->Sub("Geometry").SetSingle("fA_NGF", 400);
  zone->Sub("Geometry").SetSingle("fV", 1200);
  zone->Sub("BoundaryCondition").SetLink("refProfile", "u01_Single_Office");
  zone->Invoke("Prepare");
  auto demand = zone->Sub("BoundaryCondition").Create("dhw_", "dhw_5", "TW-Bedarf Büro");
  demand->SetLink("refCoveringZone", "z_5");
  demand->SetLink("refProfile", "dhw01_Office");
  b->CreateConstruction("aufbau_1", "Außenwand", 0.28);
  auto wall = zone->Create("b_", "b_6", "Außenwand");
  wall->SetLink("refConstruction", "aufbau_1");
  wall->SetSingle("fA", 300);
  wall->SetInteger("iOrientation", 1);
  SetBoundaryToZone(*wall, 1, "z_5");
  din.CalculateForDIN18599Ver2024(*b);  // no services: net energy only
  // 10 Wh/(m²d) · 400 m² · 250 usage days
  ExpectSig4(zone->Sub("Results").GetSingle("fQ_w_b"), 1000, "Q_w,b office");
  ExpectSig4(b->Sub("Results").GetSingle("fQ_w_b"), 1000, "building Q_w,b");
  ExpectSig4(b->Sub("Results").GetSingle("fA_N"), 400, "A_N non-residential");
  // A use-related demand: 0,4 kWh per person and day, 20 persons.
  demand->SetInteger("iDemandBasis", 0);
  demand->SetSingle("fMultiplier", 20);
  din.CalculateForDIN18599Ver2024(*b);
  ExpectSig4(zone->Sub("Results").GetSingle("fQ_w_b"), 0.4 * 20 * 250, "use-related Q_w,b");
}

TEST(ModelCalculation, TabulatedAirtightnessAndCorrectionFactors) {
  // n50 design values of DIN V 18599-2 by airtightness category.
  EXPECT_DOUBLE_EQ(core::CategoryN50(1, false), 2.0);
  EXPECT_DOUBLE_EQ(core::CategoryN50(1, true), 1.0);
  EXPECT_DOUBLE_EQ(core::CategoryN50(2, true), 4.0);
  EXPECT_DOUBLE_EQ(core::CategoryN50(3, false), 6.0);
  EXPECT_DOUBLE_EQ(core::CategoryN50(4, false), 10.0);
  // Temperature-correction factors by kind (B' = 4 m, R = 0,5 m²K/W for the ground-contact kinds).
  const std::pair<int, double> kinds[] = {{0, 1.0},  {2, 0.8},  {3, 0.8},   {4, 0.5},   {5, 0.8},  {6, 0.7}, {7, 0.5},
                                          {8, 0.30}, {9, 0.40}, {10, 0.45}, {14, 0.55}, {15, 0.7}, {16, 0.9}};
  for (const auto& [kind, fx] : kinds) EXPECT_DOUBLE_EQ(core::CorrectionFactorOfKind(kind, 4, 0.5), fx) << kind;
}

// Final energy on the gross calorific value (DIN V 18599-1): fQ_f of each carrier and of the
// building on H_s, the net value in fQ_f_Hi; the primary energy stays Q_f,Hi · f_p.
TEST(ModelCalculation, FinalEnergyOnTheGrossCalorificValue) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2018 din;
  din.Connect();
  auto b = HouseModel(nav);
  AddServices(*b);
  ASSERT_TRUE(din.CalculateForDIN18599Ver2018(*b));
  double total = 0;
  for (const auto& c : b->Sub("Results").GetList("lstCarriers")) {
    const bool gas = c->GetText("strCarrier") == QStringLiteral("id_NaturalGas");
    const double hi = c->GetSingle("fQ_f_Hi");
    EXPECT_GT(hi, 0.0);
    ExpectSig4(c->GetSingle("fQ_f"), hi * (gas ? 1.11 : 1.0), "Q_f on H_s");
    ExpectSig4(c->GetSingle("fQ_p"), hi * (gas ? 1.1 : 1.8), "Q_p on H_i");
    total += c->GetSingle("fQ_f");
  }
  ExpectSig4(b->Sub("Results").GetSingle("fQ_f"), total, "building Q_f on H_s");
}

// Solar gains of windows with the reduction factors of DIN V 18599-2: F_V of the opening (0,9 when
// not entered), F_S of the element and 0,9 when none is entered; g_eff·F_F is written per window.
TEST(ModelCalculation, WindowReductionFactorsFromTheModel) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2018 din;
  din.Connect();
  auto b = HouseModel(nav);
  din.CalculateForDIN18599Ver2018(*b);
  auto wall = b->FindZone("z_101")->Find("b_", "b_200");
  auto win = wall->Find("f_", "f_201");
  // g⊥ 0,5 · F_W 0,9 · F_V 0,9 · F_S 0,9 · F_F 0,7
  ExpectSig4(win->Sub("Results").GetSingle("fg_eff"), 0.5 * 0.9 * 0.9 * 0.9 * 0.7, "defaults");
  win->SetSingle("fF_v", 0.8);
  wall->Sub("Shading").SetSingle("fReduction1", 1.0);
  din.CalculateForDIN18599Ver2018(*b);
  ExpectSig4(win->Sub("Results").GetSingle("fg_eff"), 0.5 * 0.9 * 0.8 * 1.0 * 0.7, "entered");
}

// Monthly results of zeros: a series never written reads as twelve zeros, and one that falls to zero
// in a later calculation of the same building reads zero, not the months of the calculation before.
TEST(ModelCalculation, MonthlyResultsOfZerosReadAsZeros) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2018 din;
  din.Connect();
  auto b = HouseModel(nav);
  din.CalculateForDIN18599Ver2018(*b);
  auto zone = b->FindZone("z_101");
  const TKernelObject& bal = zone->Sub("HeatingBalance");
  EXPECT_EQ(bal.GetArray("afQc_U"), QVector<float>(12, 0.0f));  // the house is not cooled
  EXPECT_GT(bal.GetArrayItem("afQh_U", 0), 0.0f);
  EXPECT_GT(zone->Sub("Results").GetArrayItem("afQ_h_b", 0), 0.0f);
  zone->SetInteger("iStaticSystem", 2);  // cooled only
  zone->Invoke("Prepare");
  din.CalculateForDIN18599Ver2018(*b);
  EXPECT_EQ(bal.GetArray("afQh_U"), QVector<float>(12, 0.0f));
  EXPECT_EQ(zone->Sub("Results").GetArray("afQ_h_b"), QVector<float>(12, 0.0f));
}

// The 2024 edition: this kernel holds no method difference to 2018, and the run says so in the
// protocol (a warning) and in the results (method edition 2018) instead of presenting two editions.
TEST(ModelCalculation, Edition2024IsReportedAsCalculatedWithThe2018Method) {
  TKernelNavigator nav;
  nav.Connect();
  TRecordingSink sink;
  nav.GetEventHandling()->Connect(&sink);
  TKernelNavigator2024 din2024;
  din2024.Connect();
  din2024.ReplaceEventHandler(nav.GetEventHandling());
  TKernelNavigator2018 din2018;
  din2018.Connect();
  din2018.ReplaceEventHandler(nav.GetEventHandling());
  auto b = HouseModel(nav);
  AddServices(*b);
  ASSERT_TRUE(din2024.CalculateForDIN18599Ver2024(*b));
  ASSERT_EQ(sink.ids.size(), 1);
  EXPECT_EQ(sink.ids[0], dispWarning);
  EXPECT_EQ(sink.texts[0], QString::fromUtf8(core::kEdition2024Notice));
  EXPECT_EQ(b->Sub("Results").GetInteger("iMethodEdition"), 2018);
  const double qp2024 = b->Sub("Results").GetSingle("fQ_p");
  sink.ids.clear();
  ASSERT_TRUE(din2018.CalculateForDIN18599Ver2018(*b));
  EXPECT_TRUE(sink.ids.isEmpty());
  EXPECT_EQ(b->Sub("Results").GetInteger("iMethodEdition"), 2018);
  EXPECT_DOUBLE_EQ(b->Sub("Results").GetSingle("fQ_p"), qp2024);
  nav.GetEventHandling()->Disconnect(1);
}

// The 15 climate regions hold their data: each is selectable and calculates the house with its own
// climate; the Potsdam region gives exactly the reference climate's result, the colder Fichtelberg
// (annual mean 3,8 °C) a higher and Mannheim (11,1 °C) a lower heating demand.
TEST(ModelCalculation, EveryClimateRegionCalculates) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2018 din;
  din.Connect();
  const TMethodParameters& p = TMethodParameters::Of(TMethodParameters::ed2018);
  const QStringList ids = p.ClimateIds();
  ASSERT_EQ(ids.size(), 16);
  auto qh = [&](const TKernelObjectPtr& climate) {
    auto b = HouseModel(nav);
    AddServices(*b);
    b->AssignClimate(climate);
    EXPECT_TRUE(din.CalculateForDIN18599Ver2018(*b));
    EXPECT_TRUE(b->Sub("Results").GetBool("bValid"));
    return b->Sub("Results").GetSingle("fQ_h_b");
  };
  const double reference = qh(p.ReferenceClimate());
  QHash<QString, double> byId;
  for (const QString& id : ids) {
    EXPECT_TRUE(p.HasClimateData(id)) << id.toStdString();
    if (id != kReferenceClimateId) byId[id] = qh(p.FindClimate(id));
  }
  ASSERT_EQ(byId.size(), 15);
  EXPECT_DOUBLE_EQ(byId["c_Potsdam"], reference);
  EXPECT_GT(byId["c_Fichtelberg"], 1.3 * reference);
  EXPECT_LT(byId["c_Mannheim"], reference);
  QSet<double> distinct;
  for (double v : byId) distinct.insert(v);
  EXPECT_EQ(distinct.size(), 15);
  // The former identifier of region 13 finds the region of Mühldorf am Inn.
  EXPECT_EQ(p.FindClimate(QStringLiteral("c_Passau"))->Name(), QStringLiteral("c_MuehldorfamInn"));
  EXPECT_THROW(p.HasClimateData(QStringLiteral("c_Nirgendwo")), EKernelFailure);
}

// StartCalculationAccordingDINV18599 settles the defaults of a new building: the reference climate
// of the edition when none is assigned (an assigned climate stays), results marked not valid.
TEST(ModelCalculation, StartCalculationSettlesTheDefaults) {
  TKernelNavigator nav;
  auto b = TDIN18599Building::New(nullptr);
  EXPECT_THROW(nav.StartCalculationAccordingDINV18599(*b), EKernelFailure);  // before Connect
  nav.Connect();
  b = nav.NewBuilding();
  ASSERT_FALSE(b->Climate());
  nav.StartCalculationAccordingDINV18599(*b);
  ASSERT_TRUE(b->Climate());
  EXPECT_EQ(b->Climate()->Name(), kReferenceClimateId);
  EXPECT_FALSE(b->Sub("Results").GetBool("bValid"));
  auto other = TMethodParameters::Of(TMethodParameters::ed2018).FindClimate("c_Potsdam");
  b->AssignClimate(other);
  nav.StartCalculationAccordingDINV18599(*b);
  EXPECT_EQ(b->Climate()->Name(), QStringLiteral("c_Potsdam"));
}

// Ground heat transfer of a floor on ground after DIN EN ISO 13370 (A 80 m², B' 4 m, R_f 2 m²K/W,
// w 0,3 m, λ 2 W/(mK)): d_t = 0,3 + 2·(0,17 + 2 + 0,04) = 4,72 m ≥ B' → U = λ/(0,457·B' + d_t)
// = 0,3054368; H = A·U = 24,43494 W/K. A horizontal edge insulation D 1 m, R_n 1, d_n 0,05 m:
// d' = (1 − 0,05/2)·2 = 1,95 m, ΔΨ = −λ/π·[ln(D/d_t + 1) − ln(D/(d_t + d') + 1)] = −0,03339914 W/(mK)
// along P = 2A/B' = 40 m: H = 23,09898 W/K; the balance takes U = H/A for the floor.
TEST(ModelCalculation, GroundHeatTransferAfterDIN13370) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2018 din;
  din.Connect();
  auto b = HouseModel(nav);
  auto floor = b->FindZone("z_101")->Find("b_", "b_209");
  floor->Sub("TemperatureCorrection").SetBool("bMethodFlag1", false);
  din.CalculateHeatTransferToGroundDIN13370(*b);
  const TKernelObject& g = floor->Sub("Ground13370");
  EXPECT_TRUE(g.GetBool("bCalculated"));
  ExpectSig4(g.GetSingle("fd_t"), 4.72, "d_t");
  ExpectSig4(g.GetSingle("fU"), 0.3054368, "U");
  ExpectSig4(g.GetSingle("fH"), 24.43494, "H");
  EXPECT_FALSE(b->FindZone("z_101")->Find("b_", "b_200")->Sub("Ground13370").GetBool("bCalculated"));
  TKernelObject& gd = b->FindZone("z_101")->Sub("GroundData");
  gd.SetBool("bEdgeInsulation", true);
  gd.SetInteger("iEdgeInsulationKind", 1);
  gd.SetSingle("fD_horz", 1.0);
  gd.SetSingle("fB_horz", 0.05);
  gd.SetSingle("fR_horz", 1.0);
  din.CalculateHeatTransferToGroundDIN13370(*b);
  ExpectSig4(g.GetSingle("fDeltaPsi"), -0.03339914, "delta psi");
  ExpectSig4(g.GetSingle("fP"), 40, "P");
  ExpectSig4(g.GetSingle("fH"), 23.09898, "H with edge insulation");
  din.CalculateForDIN18599Ver2018(*b);
  ExpectSig4(floor->Sub("Results").GetSingle("fU"), 23.09898 / 80, "U in the balance");
}

// The heating parts of a zone: H1, H2 and H3 carry the first, second and third heating supply.
TEST(ModelCalculation, ThirdHeatingSupplyIsWrittenToH3) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2018 din;
  din.Connect();
  auto b = HouseModel(nav);
  AddServices(*b);
  b->Find("circH_", "circH_3")->Find("emisH1_", "emisH1_4")->LinkZone("z_101", 0.5);
  for (int k : {30, 31}) {
    auto circuit = b->Create("circH_", QStringLiteral("circH_%1").arg(k), "Heizkreis");
    auto emis = circuit->Create("emisH1_", QStringLiteral("emisH1_%1").arg(k), "Heizkörper");
    emis->SetLink("refType", "emisH1Type_4");
    emis->LinkZone("z_101", 0.25);
    b->CreateSupplyRelation("unitH_1", circuit->Name(), 1.0);
  }
  ASSERT_TRUE(din.CalculateForDIN18599Ver2018(*b));
  auto zone = b->FindZone("z_101");
  const double qhb = zone->Sub("Results").GetSingle("fQ_h_b");
  ExpectSig4(zone->Sub("H1").GetSingle("fb"), 0.5 * qhb, "H1 b");
  ExpectSig4(zone->Sub("H2").GetSingle("fb"), 0.25 * qhb, "H2 b");
  ExpectSig4(zone->Sub("H3").GetSingle("fb"), 0.25 * qhb, "H3 b");
  ExpectSig4(zone->Sub("H3").GetSingle("ff"), zone->Sub("H2").GetSingle("ff"), "H3 f");
  EXPECT_GT(zone->Sub("Results").GetSingle("fX3"), 0.0);
  const TKernelObject& r = b->Sub("Results");
  ExpectSig4(r.GetSingle("fQ_f_H1") + r.GetSingle("fQ_f_H2") + r.GetSingle("fQ_f_H3"), 2 * zone->Sub("H1").GetSingle("ff"), "Q_f H1-H3");
  // No cooling chain: the cooling parts stay 0.
  EXPECT_DOUBLE_EQ(zone->Sub("K1").GetSingle("fb"), 0.0);
}

// The lighting domain's result names the maintained illuminance the calculation took: the zone
// use's value unless the domain sets its own.
TEST(ModelCalculation, LightingDomainReportsItsMaintainedIlluminance) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2024 din;
  din.Connect();
  auto b = nav.NewBuilding();
  auto zone = b->AddZone("z_5", "Laden");
  zone->SetInteger("iStaticSystem", 1);
  zone->Sub("Geometry").SetSingle("fA_NGF", 200);
  zone->Sub("Geometry").SetSingle("fV", 700);
  zone->Sub("BoundaryCondition").SetLink("refProfile", "u06_retail_store_no_cooling");
  zone->Invoke("Prepare");
  b->CreateConstruction("aufbau_1", "Außenwand", 0.28);
  auto wall = zone->Create("b_", "b_6", "Außenwand");
  wall->SetLink("refConstruction", "aufbau_1");
  wall->SetSingle("fA", 150);
  wall->SetInteger("iOrientation", 1);
  SetBoundaryToZone(*wall, 1, "z_5");
  auto byUse = zone->Create("ld_", "ld_7", "Verkauf");
  byUse->SetSingle("fA", 150);
  auto own = zone->Create("ld_", "ld_8", "Lager");
  own->SetSingle("fA", 50);
  own->SetSingle("fE_m", 200);
  auto empty = zone->Create("ld_", "ld_9", "Kasse");  // an illuminance of 0 entered: none
  empty->SetSingle("fA", 10);
  empty->SetSingle("fE_m", 0);
  din.CalculateForDIN18599Ver2024(*b);
  EXPECT_EQ(byUse->Sub("Results").GetSingle("fE_m"), 300.0f);  // the retail use
  EXPECT_EQ(own->Sub("Results").GetSingle("fE_m"), 200.0f);
  EXPECT_EQ(empty->Sub("Results").GetSingle("fE_m"), 300.0f);
  // Each domain's monthly lighting energy adds up to the zone's, with the area and hours it used.
  double sum = 0;
  for (const auto& ld : {byUse, own, empty}) {
    const TKernelObject& r = ld->Sub("Results");
    for (float q : r.GetArray("afQ_l_f")) sum += q;
    EXPECT_EQ(r.GetArray("afQ_l_b"), r.GetArray("afQ_l_f"));
    EXPECT_DOUBLE_EQ(r.GetSingle("fA_kTL"), ld->GetSingle("fA"));
    EXPECT_GT(r.GetSingle("ft_T"), 0.0f);
    EXPECT_LE(r.GetSingle("ft_eff_T"), r.GetSingle("ft_T"));
  }
  ExpectSig4(sum, zone->Sub("Results").GetSingle("fL"), "lighting of the domains");
}

// The services objects drive the chain: a distribution line of the standard "before 1980" takes
// 0,4 W/(mK), the pump's control reaches the chain, a hall transfer and an uninsulated line in an
// outer wall are refused with their reasons, and the radiators' type gives their Δθ_ce.
TEST(ModelCalculation, TransferPipesAndPumpFromTheServicesObjects) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = HouseModel(nav);
  AddServices(*b);
  auto dist = b->FindAnywhere("distH_", "distH_3");
  ASSERT_TRUE(dist);
  b->Create("pipeHType_", "pipeHType_20", "Leitung alt")->SetInteger("iInsulationStandard", 2);
  auto pipe = dist->Create("pipeHV_", "pipeHV_20", "Verteilleitung");
  pipe->SetLink("refType", "pipeHType_20");
  b->Create("pumpHType_", "pumpHType_21", "Pumpe");
  auto pump = dist->Create("pumpH_", "pumpH_21", "Heizkreispumpe");
  pump->SetLink("refType", "pumpHType_21");
  pump->SetInteger("iControl", 2);
  {
    const TModelInput m = ReadBuildingModel(*b);
    EXPECT_TRUE(m.errors.isEmpty()) << m.errors.join("; ").toStdString();
    ASSERT_EQ(m.input.heatingUnits.size(), 1u);
    const THeatingChainInput& u = m.input.heatingUnits[0];
    EXPECT_DOUBLE_EQ(u.distribution.pipes[0].uPerLength, 0.4);
    EXPECT_EQ(u.distribution.pumpControl, pumpDeltaPVariable);
    ASSERT_EQ(m.input.zones[0].heating.size(), 1u);
    EXPECT_NEAR(m.input.zones[0].heating[0].transfer.deltaTheta, 1.9, 1e-6);
  }
  b->FindAnywhere("pipeHType_", "pipeHType_20")->SetInteger("iInsulationStandard", 5);
  auto circuit = b->FindAnywhere("circH_", "circH_3");
  b->Create("emisH4Type_", "emisH4Type_22", "Hallenboden");
  auto hall = circuit->Create("emisH4_", "emisH4_22", "Fußbodenheizung Halle");
  hall->SetLink("refType", "emisH4Type_22");
  const TModelInput m = ReadBuildingModel(*b);
  ASSERT_EQ(m.errors.size(), 2) << m.errors.join("; ").toStdString();
  EXPECT_TRUE(m.errors.join("\n").contains("Leitung \"Verteilleitung\": Der Wärmedurchgang dieser Dämmung ist nicht verfügbar"));
  EXPECT_TRUE(m.errors.join("\n").contains("Wärmeübergabe \"Fußbodenheizung Halle\": Die Übergabe der Hallenheizung ist nicht verfügbar"));
}

// What the zone reports beside its balance: the depth of a heated basement's floor from its walls
// to ground and the basement's perimeter, the heating hours of usage and non-usage days, and the
// use profile as the balance took it.
TEST(ModelCalculation, ZoneReportsBasementDepthHeatingHoursAndItsProfile) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2018 din;
  din.Connect();
  auto b = HouseModel(nav);
  AddServices(*b);
  auto zone = b->FindZone("z_101");
  auto wall = zone->Create("b_", "b_300", "Kellerwand");
  wall->SetLink("refConstruction", "aufbau_1");
  wall->SetSingle("fA", 54);
  wall->SetInteger("iBoundaryKind", 3);
  wall->SetInteger("iTemperatureCorrectionKind", 9);
  wall->SetSingle("fTilt", 90);
  wall->Sub("TemperatureCorrection").SetBool("bMethodFlag1", true);
  wall->Sub("TemperatureCorrection").SetSingle("fB_strich", 4.0);
  TKernelObject& gd = zone->Sub("GroundData");
  gd.SetSingle("fP_Basement", 36);
  ASSERT_TRUE(din.CalculateForDIN18599Ver2018(*b));
  // Without the basement switch the zone has no basement depth.
  EXPECT_DOUBLE_EQ(gd.GetSingle("fz"), 0.0);
  gd.SetBool("bBasement", true);
  ASSERT_TRUE(din.CalculateForDIN18599Ver2018(*b));
  ExpectSig4(gd.GetSingle("fz"), 54.0 / 36.0, "z = A_walls / P");

  const TKernelObject& r = zone->Sub("Results");
  const QVector<float> all = r.GetArray("afHeatingHours"), usage = r.GetArray("afHeatingHours_U"),
                       nonUsage = r.GetArray("afHeatingHours_N");
  ASSERT_EQ(usage.size(), 12);
  // A residential zone has usage days only: January is heated around the clock.
  ExpectSig4(usage[0], 24 * 31, "January");
  ExpectSig4(usage[0], all[0], "January, whole month");
  for (int m = 0; m < 12; ++m) EXPECT_DOUBLE_EQ(nonUsage[m], 0.0) << m;

  const TKernelObject& p = zone->Sub("ProfileResults");
  EXPECT_EQ(p.GetText("strName"), QStringLiteral("Einfamilienhaus"));
  EXPECT_DOUBLE_EQ(p.GetSingle("fAnnualUsageDays"), 365.0);
  EXPECT_DOUBLE_EQ(p.GetSingle("fq_I"), 45.0);
  ExpectSig4(p.GetSingle("fDHWDemand"), r.GetSingle("fQ_w_b") / 130.0, "hot water per m² of A_NGF");
}
