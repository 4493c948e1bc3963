// The read-out after the kernel run: the records carry the kernel's values, annual sums are the
// sums of the months, mean U-values and the heat-loss lists agree with hand sums, and the checks
// refuse what cannot be a building.

#include "../../platform/kernel/core/ModelFixtures.h"
#include "DriverFixture.h"
#include "calc/results/ReadResults.h"
#include "shared/Exceptions.h"
#include "shared/SharedHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace driverfixture;

namespace {

void CalculatedHouse(TProject& p) {
  HouseTables(p);
  p.steps.CalcProjektTechnik = [&p](int V) { corefixtures::AddServices(*p.stores.m_Building[V]); FullCoverage(p, V); };
  p.Driver().CalcProjekt(0, calcAll);
  ASSERT_FALSE(p.stores.VarIsDirty[0]) << p.messages.lines.join("\n").toStdString();
}

void ExpectNearRel(double a, double b, const char* what) { EXPECT_NEAR(a, b, std::max(1e-4, std::fabs(b) * 1e-6)) << what; }

}  // namespace

TEST(ReadOut, HouseRecordsCarryTheKernelValues) {
  TProject p;
  CalculatedHouse(p);
  const TPCommonDaten& c = p.stores.PCommonDaten[0];
  const kernel::TKernelObject& b = p.stores.m_Building[0]->Sub("Results");
  EXPECT_EQ(c.Qh, b.GetSingle("fQ_h_b"));
  EXPECT_EQ(c.EmCO, b.GetSingle("fCO2"));
  EXPECT_EQ(c.Qhe, b.GetSingle("fQ_f_H1") + b.GetSingle("fQ_f_H3"));
  EXPECT_EQ(c.Qtwe, b.GetSingle("fQ_f_W"));
  EXPECT_EQ(c.Qhp, b.GetSingle("fQ_p_H"));
  EXPECT_EQ(c.hG, b.GetSingle("fh_G"));
  EXPECT_FLOAT_EQ(c.qtw, b.GetSingle("fQ_w_b") / c.An);
  for (int m = 0; m < 12; ++m) {
    EXPECT_EQ(c.Qhm[m], b.GetArrayItem("afQ_h_b", m)) << m;
    EXPECT_EQ(c.Ta[m], b.GetArrayItem("afTheta_e", m)) << m;
  }
  // Annual values are the sums of their months.
  ExpectNearRel(c.Qi, SumMonthlyValues(c.Qim), "Qi");
  ExpectNearRel(c.Qs, SumMonthlyValues(c.Qsm), "Qs");
  ExpectNearRel(c.Qt, SumMonthlyValues(c.Qtm), "Qt");
  ExpectNearRel(c.Qv, SumMonthlyValues(c.Qvm), "Qv");
  EXPECT_EQ(c.Qc, static_cast<float>(SumMonthlyValues(c.Qcm)));
  // Zone balance: the records' gains and sinks give the kernel's net heating demand.
  ExpectNearRel(c.Qt + c.Qv - c.Qi - c.Qs, c.Qh, "Qt + Qv - Qi - Qs");
  // Processes of the zone sum into the building's.
  const kernel::TKernelObject& h1 = p.stores.m_Building[0]->FindZone("z_101")->Sub("H1");
  EXPECT_EQ(c.H_Procs.f, h1.GetSingle("ff"));
  EXPECT_EQ(c.H_Procs.b, h1.GetSingle("fb"));
  EXPECT_GT(c.Qn, 0.0f);
  // The exterior walls without their windows, so that A_F / (A_AW + A_F) is the windows' share of
  // the facade (the facade area counts the windows too).
  EXPECT_GT(c.Af, 0.0f);
  EXPECT_NEAR(c.Aw, p.stores.m_Building[0]->FindZone("z_101")->Sub("Results").GetSingle("fFacadeArea") - c.Af, 1e-3);
}

TEST(ReadOut, HouseMeanUValuesAndHeatLossLists) {
  TProject p;
  CalculatedHouse(p);
  const TPCommonDaten& c = p.stores.PCommonDaten[0];
  const TCalcStores& s = p.stores;
  // Hand sums over the kernel's elements by group (walls type 1, roof type 4, floor type 19).
  double uaWall = 0, aWall = 0, uaRoof = 0, aRoof = 0, uaFloor = 0, aFloor = 0, uaWin = 0, aWin = 0;
  for (const auto& e : p.stores.m_Building[0]->FindZone("z_101")->Children("b_")) {
    const auto& r = e->Sub("Results");
    const int type = e->GetText("strTag").section(';', 1).toInt();
    double& ua = type == 1 ? uaWall : type == 4 ? uaRoof : uaFloor;
    double& a = type == 1 ? aWall : type == 4 ? aRoof : aFloor;
    ua += r.GetSingle("fU") * r.GetSingle("fA");
    a += r.GetSingle("fA");
    for (const auto& w : e->Children("f_")) {
      uaWin += w->Sub("Results").GetSingle("fU") * w->Sub("Results").GetSingle("fA");
      aWin += w->Sub("Results").GetSingle("fA");
    }
  }
  EXPECT_NEAR(c.UWand, uaWall / aWall, 1e-6);
  EXPECT_NEAR(c.UDach, uaRoof / aRoof, 1e-6);
  EXPECT_NEAR(c.UBoden, uaFloor / aFloor, 1e-6);
  EXPECT_NEAR(c.UFenster, uaWin / aWin, 1e-6);
  EXPECT_NEAR(c.Af, 24.0, 1e-5);
  EXPECT_NEAR(c.gwert_m, 0.5, 1e-6);
  // The ranking: ordered by falling Ht, ten contributors (six elements, four windows).
  int places = 0;
  double ranked = 0;
  for (int i = 0; i < TCalcStores::kRanking; ++i) {
    if (s.zugID[i] == 0) continue;
    ++places;
    ranked += s.zugHt[0][i];
    if (i > 0) {
      EXPECT_GE(s.zugHt[0][i - 1], s.zugHt[0][i]) << i;
    }
  }
  EXPECT_EQ(places, 10);
  double typeSum = 0;
  for (int t = 0; t < 31; ++t) typeSum += s.zugHTyp[0][t];
  EXPECT_NEAR(ranked, typeSum, 1e-3);
  EXPECT_TRUE(s.TypUsed[0]);
  EXPECT_EQ(s.maxBTypName[0], QStringLiteral("Fenster"));
  EXPECT_EQ(s.maxBTypName[1], QStringLiteral("Außenwand"));
  EXPECT_NEAR(s.zugHTyp[0][0], 1.1 * 24, 1e-4);
  // Element records: the kernel's H_T and the integrated loss.
  for (const TPBTDaten& bt : c.BTDaten) {
    if (bt.Typ == btOpak) {
      EXPECT_GT(bt.Qt, 0.0f) << bt.Name.toStdString();
    }
  }
  // The thermal-bridge part of H_T: the zone's own bridges and the surcharge on each element.
  double hWB = 0;
  for (const auto& z : p.stores.m_Building[0]->Zones()) {
    hWB += z->Sub("Results").GetSingle("fH_WB");
    for (const auto& e : z->Children("b_")) hWB += e->Sub("Results").GetSingle("fH_WB");
  }
  EXPECT_GT(hWB, 0.0);
  EXPECT_NEAR(c.HTWaermebruecken, hWB, 1e-3);
  // The zone record carries the shell area.
  EXPECT_NEAR(p.stores.PDaten2[0].ZDaten[0].Z_AHuelle, 43 + 51 + 40 + 40 + 80 + 80, 1e-3);
}

TEST(ReadOut, OfficeZonesAndGroups) {
  TProject p;
  OfficeTables(p);
  p.steps.CalcProjektTechnik = [&p](int V) { BoilerForAllZones(*p.stores.m_Building[V]); FullCoverage(p, V); };
  p.Driver().CalcProjekt(0, calcAll);
  ASSERT_FALSE(p.stores.VarIsDirty[0]) << p.messages.lines.join("\n").toStdString();
  const TPCommonDaten& c = p.stores.PCommonDaten[0];
  double area = 0;
  const auto zones = p.stores.m_Building[0]->Zones();
  for (int i = 0; i < zones.size(); ++i) {
    const auto& z = zones[i];
    double zoneArea = 0;
    for (const auto& e : z->Children("b_")) zoneArea += e->Sub("Results").GetSingle("fA");
    EXPECT_NEAR(p.stores.PDaten2[0].ZDaten[i].Z_AHuelle, zoneArea, 1e-3) << z->Name().toStdString();
    EXPECT_EQ(p.stores.PDaten2[0].ZDaten[i].BeleuchtungsSystem, 8);
    area += zoneArea;
  }
  EXPECT_NEAR(c.AWand + c.ADach + c.ABoden, area, 1e-2);
  EXPECT_EQ(c.Qh, p.stores.m_Building[0]->Sub("Results").GetSingle("fQ_h_b"));
  ExpectNearRel(c.Qt, SumMonthlyValues(c.Qtm), "Qt");
  double nominal = 0;
  for (const auto& z : p.stores.m_Building[0]->Zones())
    nominal += std::max(z->Sub("Results").GetSingle("fP1"), z->Sub("Results").GetSingle("fP2"));
  EXPECT_NEAR(c.Qn, nominal, 1e-4);
}

TEST(ReadOut, CarrierSplitByUseAddsUpToTheTotals) {
  TProject p;
  p.host.carriers = {{"id_NaturalGas", 1}, {"id_Electrical", 10}};
  CalculatedHouse(p);
  const TOekoDaten& o = p.stores.OekoDaten[0];
  const TPCommonDaten& c = p.stores.PCommonDaten[0];
  const TCarrierFactors& f = p.stores.CarrierFactors[0];
  const kernel::TKernelObject& b = p.stores.m_Building[0]->Sub("Results");
  double heating = 0, hotWater = 0, aux = 0;
  int used = 0;
  for (int n = 0; n < kCarrierSlots; ++n) {
    if (!o.ETRUsed[n]) continue;
    ++used;
    const double hsHi = n >= 1 && f.fHsHi[n] > 0 ? f.fHsHi[n] : 1.0;
    heating += o.QeETR_H[n] * hsHi;
    hotWater += o.QeETR_TW[n] * hsHi;
    aux += o.QeETR_HE[n];
    // Each carrier's uses make up its final energy.
    ExpectNearRel(o.QeETR_H[n] + o.QeETR_TW[n] + o.QeETR_V[n] + o.QeETR_C[n] + o.QeETR_HE[n] / hsHi, o.QeETR[n], "carrier total");
    EXPECT_NEAR(o.QeETR_HE[n], o.QeETR_HHE[n] + o.QeETR_TWHE[n] + o.QeETR_VHE[n] + o.QeETR_CHE[n], 1e-3) << n;
  }
  EXPECT_GE(used, 2);  // the boiler's gas and the electricity
  // By use the carriers give the building's totals.
  ExpectNearRel(heating, b.GetSingle("fQ_f_H1") + b.GetSingle("fQ_f_H2") + b.GetSingle("fQ_f_H3"), "heating");
  ExpectNearRel(hotWater, c.Qtwe, "hot water");
  ExpectNearRel(aux, b.GetSingle("fW_H") + b.GetSingle("fW_W"), "auxiliary energy");
  EXPECT_TRUE(o.ETRUsedH[1]);
  EXPECT_TRUE(o.ETRUsedHE[10]);
  EXPECT_GT(c.Qbstrom, 0.0f);
  // The balance converged: no warning about the iteration.
  EXPECT_FALSE(p.messages.Has("Konvergenzkriterium"));

  // The same results read as a proof, residential and non-residential: heating, hot water and
  // auxiliary energy by carrier give the totals, and the amounts are on the net calorific value as in
  // the free calculation (the gas price per kWh H_s times H_s/H_i applies to them).
  double gasNet = 0, gasGross = 0;
  for (const kernel::TKernelObjectPtr& e : b.GetList("lstCarriers"))
    if (e->GetText("strCarrier") == QStringLiteral("id_NaturalGas")) gasNet = e->GetSingle("fQ_f_Hi"), gasGross = e->GetSingle("fQ_f");
  ASSERT_GT(gasNet, 0);
  const double gasHsHi = gasGross / gasNet;
  ASSERT_GT(gasHsHi, 1.1);
  p.stores.CarrierFactors[0].fHsHi[1] = float(gasHsHi);  // the carrier table's ratio, as the program hands it
  for (TPrjMode mode : {prjWG, prjNWG}) {
    p.daten.Modus = modeGEG;
    p.daten.PrjMode = mode;
    p.stores.OekoDaten[0] = TOekoDaten{};
    p.stores.PCommonDaten[0].Qstrom = {};
    p.stores.PCommonDaten[0].Qstrom_WK = {};
    TReadOut r{p.Driver().Context(), 0, *p.stores.m_Building[0], {}};
    ReadCarrierBreakdown(r);
    const TOekoDaten& law = p.stores.OekoDaten[0];
    ExpectNearRel(law.QeETR[1], gasNet, "law gas on the net value");
    ExpectNearRel(law.QeETR_H[1] * gasHsHi, b.GetSingle("fQ_f_H1") + b.GetSingle("fQ_f_H2") + b.GetSingle("fQ_f_H3"), "law heating");
    ExpectNearRel(law.QeETR_HE[10], b.GetSingle("fW_H") + b.GetSingle("fW_W"), "law auxiliary energy");
    ExpectNearRel(law.QeETR[1] * gasHsHi + law.QeETR[10], b.GetSingle("fQ_f"), "law total");
    ExpectNearRel(p.stores.PCommonDaten[0].Qbstrom, law.QeETR[10], "electricity of the months");
  }
}

TEST(ReadOut, GeneratorsAndStoragesReachThePlantRecordsAndRatings) {
  TProject p;
  HouseTables(p);
  p.steps.CalcProjektTechnik = [&p](int V) {
    corefixtures::AddServices(*p.stores.m_Building[V]);
    FullCoverage(p, V);
    THeizanlageDaten boiler;
    boiler.strObjectID = "hgen3_2";
    p.stores.PCommonDaten[V].XMLHeizanlagenDaten.push_back(boiler);
    TWarmwasseranlageDaten water;  // the water heater fed by the boiler
    water.strObjectID = "wgen1_6";
    water.ag = 1.0;
    p.stores.PCommonDaten[V].XMLWarmwasseranlagenDaten.push_back(water);
  };
  p.Driver().CalcProjekt(0, calcAll);
  ASSERT_FALSE(p.stores.VarIsDirty[0]) << p.messages.lines.join("\n").toStdString();
  const TPCommonDaten& c = p.stores.PCommonDaten[0];
  const kernel::TKernelObject& unit = p.stores.m_Building[0]->Find("unitH_", "unitH_1")->Sub("Results");
  const auto generators = unit.GetList("lstGenerators");
  ASSERT_EQ(generators.size(), 1);
  // The boiler's expenditure: its final energy (H_s) over the heat it gave off.
  const double eg = generators[0]->GetSingle("fQ_f") / generators[0]->GetSingle("fQ_outg");
  EXPECT_GT(eg, 1.0);
  EXPECT_LT(eg, 1.3);
  ASSERT_EQ(c.XMLHeizanlagenDaten.size(), 1u);
  EXPECT_NEAR(c.XMLHeizanlagenDaten[0].ag, eg, 1e-5);
  EXPECT_GT(c.XMLHeizanlagenDaten[0].Nennleistung, 0.0);
  // The boiler's expenditure for the hot water, on the record of the water heater it feeds.
  const auto dhwGenerators = p.stores.m_Building[0]->Find("unitDHW_", "unitDHW_5")->Sub("Results").GetList("lstGenerators");
  ASSERT_EQ(dhwGenerators.size(), 1);
  ASSERT_EQ(c.XMLWarmwasseranlagenDaten.size(), 1u);
  EXPECT_NEAR(c.XMLWarmwasseranlagenDaten[0].ag, dhwGenerators[0]->GetSingle("fe_g"), 1e-6);
  EXPECT_GT(c.XMLWarmwasseranlagenDaten[0].ag, 1.0);
  // The 200-l hot-water storage with the standard standby loss 0,8 + 0,02 · 200^0,77 kWh/d meets
  // the better limit: rating 1, the only rated category.
  EXPECT_FLOAT_EQ(c.fWWSpeicherVolumen, 200.0f);
  const kernel::TKernelObject& dhw = p.stores.m_Building[0]->Find("unitDHW_", "unitDHW_5")->Sub("Results");
  EXPECT_NEAR(dhw.GetSingle("fq_B_S"), 0.8 + 0.02 * std::pow(200.0, 0.77), 1e-4);
  EXPECT_EQ(c.e_Vert_n[0], 1.0f);
  EXPECT_EQ(c.e_Vert_x[0], 1.0f);
  // The heating circuit at 55 °C design flow temperature: rating 1 as well.
  EXPECT_EQ(c.e_Vert_x[3], 1.0f);
  EXPECT_EQ(c.e_Vert_n[3], 1.0f);
  EXPECT_FLOAT_EQ(c.e_Vert_SFP, 1.0f);
  EXPECT_FLOAT_EQ(c.fPufferVolumen, 0.0f);
}

TEST(ReadOut, ZoneLightingCodesFromTheLargestDomain) {
  TProject p;
  OfficeTables(p);
  p.steps.CalcProjektTechnik = [&p](int V) {
    kernel::TDIN18599Building& b = *p.stores.m_Building[V];
    BoilerForAllZones(b);
    FullCoverage(p, V);
    const kernel::TKernelObjectPtr zone = b.Zones().first();
    // A table-method domain with lamp type 1 (two units of 10 m²) and a larger one of its own power.
    auto domain = [&](const QString& id, int mode, int lamp, int units, double area, int presence) {
      auto ld = zone->Create("ld_", "ld_" + id, "Bereich " + id);
      auto art = b.Create("artl_", "artl_" + id, "Kunstlicht " + id);
      art->SetInteger("iCalculationMode", mode);
      art->SetInteger("iLamp", lamp);
      art->SetInteger("iLighting", 1);
      art->SetSingle("fP_extern1", 8);
      auto control = b.Create("lcontrol_", "lcontrol_" + id, "Kontrolle " + id);
      control->SetInteger("iPresenceControl", presence);
      ld->SetObject("objArtificialLighting", art);
      ld->SetObject("objLightingControl", control);
      ld->SetInteger("iMultiplier", units);
      ld->SetSingle("fA", area);
    };
    domain("900", 1, 1, 2, 10, 0);
    domain("901", 0, 0, 1, 30, 1);
  };
  p.Driver().CalcProjekt(0, calcAll);
  ASSERT_FALSE(p.stores.VarIsDirty[0]) << p.messages.lines.join("\n").toStdString();
  const TPZDaten18599& z = p.stores.PDaten2[0].ZDaten[0];
  EXPECT_EQ(z.BeleuchtungsSystem, 7);
  EXPECT_EQ(z.BeleuchtungsVerteilung, 1);
  EXPECT_TRUE(z.PraesenzkontrolleKunstlicht);
  EXPECT_FALSE(z.TageslichtabhaengigeKontrollsysteme);
  EXPECT_FLOAT_EQ(p.stores.PDaten2[0].ABadLighting, 20.0f);
  EXPECT_EQ(p.stores.PDaten2[0].ZDaten[1].BeleuchtungsSystem, 8);  // no domain
}

TEST(ReadOut, SubstituteMeasureByTheMeanUValuesOfTheGroups) {
  TProject p;
  CalculatedHouse(p);
  p.daten.Modus = modeGEG;
  p.daten.PrjMode = prjNWG;
  kernel::TKernelObject& law = p.stores.m_Building[0]->Sub("GEGResults").Sub("NonResidential");
  law.SetResultBool("bCalculated", true);
  const struct {
    float present, maximum;
    bool passes;
  } cases[] = {{0.80f, 1.0f, true}, {0.90f, 1.0f, false}, {0.0f, 0.0f, true}};
  for (const auto& k : cases) {
    QVector<float> present(8, 0.2f), maximum(8, 1.0f);
    present[5] = k.present;
    maximum[5] = k.maximum;
    law.SetArray("afMeanU", present);
    law.SetArray("afMeanUMax", maximum);
    TPCommonDaten& c = p.stores.PCommonDaten[0];
    c.NachweisEEG = c.NachweisEEGMeanU = c.NachweisGEG = false;
    c.NachweisMeanU = true;
    c.Qp = c.zulQp = 1000;  // exactly at the limit: the proof holds
    c.zulQpVerfuegbar = true;
    TReadOut r{p.Driver().Context(), 0, *p.stores.m_Building[0], {}};
    SetProofFlags(r);
    EXPECT_EQ(c.NachweisEEGMeanU, k.passes) << k.present << " / " << k.maximum;
    EXPECT_EQ(c.NachweisEEG, k.passes);
    EXPECT_TRUE(c.NachweisGEG);
    // Without the permitted value the proof is not met, whatever the numbers say.
    c.NachweisGEG = false;
    c.zulQpVerfuegbar = false;
    SetProofFlags(r);
    EXPECT_FALSE(c.NachweisGEG);
  }
}

// An extension (§ 51) meets the law by its envelope alone: its permitted primary energy is 0 and
// does not fail it.
TEST(ReadOut, ExtensionIsProvedByItsEnvelopeOnly) {
  TProject p;
  CalculatedHouse(p);
  p.daten.Modus = modeGEG;
  const struct {
    TPrjMode mode;
    bool extension;
    float ht;  // H_T, W/K, against zul. H'T 0,40 on 300 m²
    bool meanU;
    bool met;
  } cases[] = {
      {prjWG, true, 110, true, true},   // H'T 0,367 ≤ 0,40
      {prjWG, true, 130, true, false},  // H'T 0,433 > 0,40
      {prjWG, false, 110, true, false}, // a new building: Q_p above the permitted 0
      {prjNWG, true, 0, true, true},
      {prjNWG, true, 0, false, false},
  };
  for (const auto& k : cases) {
    p.daten.PrjMode = k.mode;
    p.daten.Optionen.Anbau = k.extension;
    TPCommonDaten& c = p.stores.PCommonDaten[0];
    c.NachweisGEG = false;
    c.NachweisMeanU = k.meanU;
    c.Qp = 12000;
    c.zulQp = c.zulQA = 0;
    c.zulQpVerfuegbar = true;
    c.An = 150;
    c.AHuelle = 300;
    c.Ht = k.ht;
    c.zulHt = 0.40f;
    TReadOut r{p.Driver().Context(), 0, *p.stores.m_Building[0], {}};
    SetProofFlags(r);
    EXPECT_EQ(c.NachweisGEG, k.met) << k.mode << " " << k.extension << " " << k.ht;
  }
}

TEST(ReadOut, MissedConvergenceIsReported) {
  TProject p;
  CalculatedHouse(p);
  kernel::TKernelObject& b = p.stores.m_Building[0]->Sub("Results");
  b.SetResultBool("bConverged", false);
  QVector<float> steps(10, 0.0f);
  steps[8] = 1250;
  steps[9] = 1238;
  b.SetArray("afQ_h_b_Steps", steps);
  TReadOut r{p.Driver().Context(), 0, *p.stores.m_Building[0], {}};
  p.messages.lines.clear();
  CheckConvergence(r);
  EXPECT_TRUE(p.messages.Has("Das Konvergenzkriterium der Iteration in der DIN 18599 wurde nicht erfüllt."));
  EXPECT_TRUE(p.messages.Has("Gebäude: Abweichung Qh,b zwischen Iterationsschritten 9 und 10 beträgt 12 kWh"));
}

TEST(ReadOut, PlausibilityRefusals) {
  const struct {
    const char* name;
    std::function<void(TPCommonDaten&)> change;
    QString expected;
    bool refused;
  } cases[] = {
      {"no reference area", [](TPCommonDaten& c) { c.An = 0; }, QStringLiteral("Die Berechnung ist noch unvollständig, bitte ergänzen/korrigieren Sie die Eingaben."), true},
      {"no final energy", [](TPCommonDaten& c) { c.Qe = 0.0005f; }, QStringLiteral("Die Berechnung ist noch unvollständig, bitte ergänzen/korrigieren Sie die Eingaben."), true},
      {"no ventilation loss", [](TPCommonDaten& c) { c.Qv = 0; }, QStringLiteral("Die Berechnung ist noch unvollständig, bitte ergänzen/korrigieren Sie die Eingaben."), true},
      {"no shell", [](TPCommonDaten& c) { c.AHuelle = 0; }, QStringLiteral("Die wärmeübertragende Fläche A ist Null! Bitte geben Sie Bauteile und Fenster ein."), true},
      {"no windows", [](TPCommonDaten& c) { c.Af = 0; }, QStringLiteral("Die Fensterfläche Aw ist Null! Bitte geben Sie mindestens ein Fenster zu Außenluft ein."), true},
      {"no facade", [](TPCommonDaten& c) { c.Aw = 0; }, QStringLiteral("Die Fassadenfläche Aaw ist Null! Bitte geben Sie mindestens ein Bauteil zu Außenluft ein."), true},
      {"small window share", [](TPCommonDaten& c) { c.Af = 4.9f, c.Aw = 95.1f; },
       QStringLiteral("WARNUNG: Der Fensterflächenanteil in der Außenwand ist ungewöhnlich gering. (5%)"), false},
      {"window share 6 %", [](TPCommonDaten& c) { c.Af = 6, c.Aw = 94; }, QString(), false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TProject p;
    TPCommonDaten& c = p.stores.PCommonDaten[0];
    c.An = 100, c.Qe = 5000, c.Qv = 2000, c.AHuelle = 300, c.Af = 20, c.Aw = 100;
    k.change(c);
    p.stores.m_Building[0] = p.kobjects.m_KernelNavigator->NewBuilding();
    TReadOut r{p.Driver().Context(), 0, *p.stores.m_Building[0], {}};
    if (k.refused) {
      try {
        CheckPlausibility(r);
        ADD_FAILURE() << "not refused";
      } catch (const EGUIException& e) {
        EXPECT_EQ(e.Message(), k.expected);
      }
      // An extension, or a calculation the kernel reported an error in, is not checked.
      p.daten.Optionen.Anbau = true;
      EXPECT_NO_THROW(CheckPlausibility(r));
      p.daten.Optionen.Anbau = false;
      KernelErrorFlag = true;
      EXPECT_NO_THROW(CheckPlausibility(r));
      KernelErrorFlag = false;
    } else {
      EXPECT_NO_THROW(CheckPlausibility(r));
      EXPECT_EQ(p.messages.lines.contains(k.expected), !k.expected.isEmpty());
      if (k.expected.isEmpty()) {
        EXPECT_TRUE(p.messages.lines.isEmpty());
      }
    }
  }
}

TEST(ReadOut, UnusableKernelValuesStopTheReadOut) {
  const QString text = QStringLiteral("Berechnungsfehler: es werden keine sinnvollen Ergebnisse berechnet. (NAN, INF)");
  // The kernel refuses to hold NaN or infinity itself; a record value and one of our own sums can.
  for (const char* where : {"Qp", "own sum"}) {
    SCOPED_TRACE(where);
    TProject p;
    CalculatedHouse(p);
    TPCommonDaten& c = p.stores.PCommonDaten[0];
    if (QString::fromLatin1(where) == QStringLiteral("Qp"))
      c.Qp = std::numeric_limits<float>::quiet_NaN();
    else
      c.Ht = std::numeric_limits<float>::infinity();
    try {
      ReadKernelResults(p.Driver().Context(), 0);
      ADD_FAILURE() << "not stopped";
    } catch (const EGUIException& e) {
      EXPECT_EQ(e.Message(), text);
    }
    EXPECT_TRUE(p.stores.ResultsInvalid[0]);
    if (QString::fromLatin1(where) == QStringLiteral("Qp")) {
      EXPECT_EQ(c.Qp, 0.0f);
      EXPECT_EQ(c.Qe, 0.0f);
    }
  }
}

TEST(ReadOut, RatingsListsAndClasses) {
  // Heating buffer of 500 l: limits about 3,503 and 1,436.
  EXPECT_EQ(HeatingStorageRating(500, 2.0), 4);
  EXPECT_EQ(HeatingStorageRating(500, 1.2), 1);
  EXPECT_EQ(HeatingStorageRating(500, 3.6), 7);
  // Hot-water storage of 1000 l: limits 4,884 and 6,506; both reachable.
  EXPECT_EQ(HotWaterStorageRating(1000, 4.8), 1);
  EXPECT_EQ(HotWaterStorageRating(1000, 6.0), 4);
  EXPECT_EQ(HotWaterStorageRating(1000, 7.0), 7);
  EXPECT_EQ(HeatingPipeRating(0.95, 0.05), 1);
  EXPECT_EQ(HeatingPipeRating(0.8, 0.2), 4);
  EXPECT_EQ(HotWaterPipeRating(0.6, 0.5), 1);
  EXPECT_EQ(HotWaterPipeRating(0.6, 0.9), 4);
  EXPECT_EQ(HotWaterPipeRating(0.3, 0.5), 7);
  const struct {
    double mean, rating;
  } pumps[] = {{0.20, 1}, {0.2002, 2.5}, {0.2551, 4}, {0.35, 5.5}, {0.5, 7}};
  for (const auto& c : pumps) EXPECT_EQ(PumpRating(c.mean), c.rating) << c.mean;
  EXPECT_EQ(CircuitRating(55), 1);
  EXPECT_EQ(CircuitRating(70), 4);
  EXPECT_EQ(CircuitRating(70.1), 7);
  const struct {
    double g;
    const char* cls;
  } classes[] = {{30, "A+"}, {50, "A"}, {50.01, "B"}, {130, "D"}, {250, "G"}, {251, "H"}};
  for (const auto& c : classes) EXPECT_EQ(Energieeffizienzklasse(c.g), QString::fromLatin1(c.cls)) << c.g;

  TCalcStores s;
  InsertOrder(s, "a", 1, 5, 50);
  InsertOrder(s, "b", 2, 7, 70);
  InsertOrder(s, "c", 3, 5, 55);  // equal Ht goes behind
  EXPECT_EQ(s.zugID[0], 2);
  EXPECT_EQ(s.zugID[1], 1);
  EXPECT_EQ(s.zugID[2], 3);
  ApplyOrder(s, 4, "a", 4, 1, 40);
  EXPECT_EQ(s.zugHt[4][1], 4.0f);
  EXPECT_EQ(s.zugHAbs[4][1], 40.0f);
  // The master data is calculated again and its order changes: the variant's values follow
  // their element IDs.
  ApplyOrder(s, 4, "b", 6, 2, 60);
  s.zugID.fill(0);
  s.zugHt[0].fill(0);
  InsertOrder(s, "a", 1, 9, 90);
  InsertOrder(s, "b", 2, 7, 70);
  ReplaceVariantOrders(s);
  EXPECT_EQ(s.zugID[0], 1);
  EXPECT_EQ(s.zugHt[4][0], 4.0f);
  EXPECT_EQ(s.zugHt[4][1], 6.0f);
  EXPECT_EQ(s.zugHAbs[4][1], 60.0f);
  EXPECT_EQ(s.zugHt[4][2], 0.0f);
  InsertTyp(s, 4, 31, "Wärmebrücken", 2, 20);
  EXPECT_EQ(s.zugHTyp[4][31], 2.0f);
  EXPECT_THROW(InsertTyp(s, 4, 32, "x", 1, 1), EInternException);
  // One month of losses by hand: 31 usage days at 20 °C against 0 °C, H = 10 W/K.
  QVector<float> du(12, 0), dn(12, 0), tu(12, 20), tn(12, 20);
  du[0] = 31;
  TfMonthlyValues ta{};
  EXPECT_NEAR(MonthlyLoss(10, du, dn, tu, tn, ta), 20 * 10 * 0.024 * 31, 1e-9);
}

TEST(ReadOut, EvaluationAgainstTheReferenceVariant) {
  TProject p;
  HouseTables(p);
  p.AddVariant(1, QStringLiteral("Variante 1"));
  HouseTables(p, 1);
  TMemTable& a = p.Tables(1).AufbauTabelle;
  a.Locate(QStringLiteral("ID"), 1);
  p.bt.Slot(1).BT.clear();
  p.steps.CalcProjektTechnik = [&p](int V) { corefixtures::AddServices(*p.stores.m_Building[V]); FullCoverage(p, V); };
  // Variant 1 with a better wall: its component results say so.
  for (const TBTDaten& r : p.bt.Slot(0).BT) {
    TBTDaten x = r;
    if (x.AufbauID == 1) x.UWert = 0.15f;
    p.bt.Slot(1).BT.push_back(x);
  }
  p.daten.Optionen.GEGMode = 5;
  p.Driver().CalcProjekt(0, calcAll);
  p.Driver().CalcProjekt(1, calcAll);
  ASSERT_FALSE(p.stores.VarIsDirty[1]) << p.messages.lines.join("\n").toStdString();
  const TPCommonDaten& v = p.stores.PCommonDaten[1];
  EXPECT_FLOAT_EQ(p.stores.OekoDaten[1].EinsparungQe, p.stores.PCommonDaten[0].Qe - v.Qe);
  EXPECT_GT(p.stores.OekoDaten[1].EinsparungQe, 0.0f);
  EXPECT_EQ(p.stores.OekoDaten[0].EinsparungQe, 0.0f);
  EXPECT_EQ(v.PrevV, 0);
  EXPECT_TRUE(p.VariantRow(1).FieldByName("DENAAW").AsBoolean());
  EXPECT_FALSE(p.VariantRow(1).FieldByName("DENADach").AsBoolean());
}
