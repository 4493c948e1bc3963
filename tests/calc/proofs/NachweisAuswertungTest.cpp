// Requirement values and renewable-energy shares of a variant from its kernel building's proof
// results: through the driver for a calculated house, and as tables of cases over written results.

#include "../../platform/kernel/core/ModelFixtures.h"
#include "../driver/DriverProject.h"
#include "calc/proofs/NachweisAuswertung.h"
#include "kernel/rules/ReferenceBuilding.h"
#include "shared/Exceptions.h"

#include <gtest/gtest.h>

using namespace driverfixture;
using kernel::TKernelObject;
using kernel::TKernelObjectPtr;

namespace {

// A project whose master data has a kernel building with written proof results.
struct TEval {
  TProject p;
  std::unique_ptr<TNachweisAuswertung> eval;
  kernel::TDIN18599Building* b = nullptr;
  TEval(TPrjMode mode, int modus, int gegMode) {
    p.daten.PrjMode = mode;
    p.daten.Modus = modus;
    p.daten.Optionen.GEGMode = static_cast<qint8>(gegMode);
    p.stores.m_Building[0] = p.kobjects.m_KernelNavigator->NewBuilding();
    b = p.stores.m_Building[0].get();
    p.stores.PCommonDaten[0].fFactorDirectElectricalHeating = 1.0f;
    p.stores.PCommonDaten[0].b65EERequired = true;
    p.stores.CarrierFactors[0].fp[10] = 1.8f;
    eval = std::make_unique<TNachweisAuswertung>(p.daten, p.stores, [this]() -> TMemTable& { return p.ptab.ProjektTabelle; });
  }
  TKernelObject& WG() { return b->Sub("GEGResults").Sub("Residential"); }
  TKernelObject& NWG() { return b->Sub("GEGResults").Sub("NonResidential"); }
  TKernelObject& O() { return b->Sub("GEGResults").Sub("Obligation"); }
  TPCommonDaten& C() { return p.stores.PCommonDaten[0]; }
  void Project(const QVariantMap& values) { Set(p.ptab.ProjektTabelle, values); }
  TKernelObjectPtr Measure(int kind, const QVariantMap& values) {
    auto m = TKernelObject::New("_GEGRenewableMeasure");
    m->SetResultInteger("iKind", kind);
    for (auto it = values.begin(); it != values.end(); ++it) m->SetResultSingle(it.key(), it.value().toDouble());
    O().AddToList("lstMeasures", m);
    return m;
  }
  void Option(int kind, int proof, double delivered, double renewable, const QString& name = "hgen8_1") {
    auto o = TKernelObject::New("_GEG24RenewableHeatingOption");
    o->SetResultInteger("iKind", kind);
    o->SetResultInteger("iProofKind", proof);
    o->SetResultSingle("fDeliveredHeat", delivered);
    o->SetResultSingle("fRenewableHeat", renewable);
    o->SetText("strObjectName", name);
    O().AddToList("lstOptions65", o);
  }
};

// Residential results: A_N 150 m², V_e 500 m³, A 400 m², Q_p 12 000 kWh/a, H'T 0,40, H'T,ref 0,45,
// the alteration value 0,56 and the allowed Q_p as the kernel gives it.
void WriteResidential(TEval& e, double allowedQp, bool existing = false, double aN = 150) {
  TKernelObject& w = e.WG();
  w.SetResultSingle("fA_N", aN);
  w.SetResultSingle("fV_e", 500);
  w.SetResultSingle("fA", 400);
  w.SetResultSingle("fQ_p", 12000);
  w.SetResultSingle("fQ_e", 10000);
  w.SetResultSingle("fH_T_spec", 0.40);
  w.SetResultSingle("fH_T_spec_Ref", 0.45);
  w.SetResultSingle("fH_T_spec_Alteration", 0.56);
  w.SetResultSingle("fQ_p_max", allowedQp);
  w.SetResultBool("bExistingBuilding", existing);
  e.b->Sub("Results").SetResultSingle("fA_Shell", 400);
}

}  // namespace

TEST(NachweisAnforderung, ResidentialRequirementValues) {
  struct TCase {
    const char* name;
    int modus, gegMode;
    bool aenderung, anbau, existing;
    double aN, allowed;
    double zulHt, zulQp, zulQAAltbau, zulQANeubau, faktor;
  };
  const double ref = 0.45 + 0.00001;
  const TCase cases[] = {
      {"GEG 2020 Neubau", modeGEG, 3, false, false, false, 150, 15000, ref, 15000, 15000 / 150.0 / 0.75 * 1.4, 100, 0.75},
      {"GEG 2023 Neubau", modeGEG, 4, false, false, false, 150, 15000, ref, 15000, 15000 / 150.0 / 0.55 * 1.4, 100, 0.55},
      {"GEG 2024 Neubau", modeGEG, 5, false, false, false, 150, 15000, ref, 15000, 15000 / 150.0 / 0.55 * 1.4, 100, 0.55},
      {"GEG 2023 Änderung", modeGEG, 4, true, false, true, 150, 15000, 0.56 + 0.00001, 15000, 100, 0.55 * 100 / 1.4, 0.55},
      {"GEG 2023 Anbau", modeGEG, 4, false, true, false, 150, 15000, 0.45 * 1.2 + 0.00001, 0, 0, 0, 0.55},
      {"GEG 2023 ohne An", modeGEG, 4, false, false, false, 0, 15000, ref, 0, 0, 0, 0.55},
      {"BEG 2023 Neubau", modeKfW, 4, false, false, false, 150, 20000, ref, 20000 * 0.55, 20000 / 150.0 * 1.4, 20000 / 150.0, 0.55},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TEval e(prjWG, c.modus, c.gegMode);
    e.p.daten.Optionen.Aenderung = c.aenderung;
    e.p.daten.Optionen.Anbau = c.anbau;
    WriteResidential(e, c.allowed, c.existing, c.aN);
    e.p.messages.lines.clear();
    e.eval->CalcAnforderung(0);
    const TPCommonDaten& d = e.C();
    EXPECT_FLOAT_EQ(d.Ht, 160.0f);
    EXPECT_FLOAT_EQ(d.RefHt, 180.0f);
    EXPECT_FLOAT_EQ(d.Ref_Qp_Faktor, static_cast<float>(c.faktor));
    EXPECT_NEAR(d.zulHt, c.zulHt, 1e-6);
    EXPECT_NEAR(d.zulQp, c.zulQp, 1e-2);
    EXPECT_NEAR(d.zulQAAltbau, c.zulQAAltbau, 1e-3);
    EXPECT_NEAR(d.zulQANeubau, c.zulQANeubau, 1e-3);
    if (c.aN > 0) {
      EXPECT_NEAR(d.zulQA, d.zulQp / c.aN, 1e-4);
    }
    EXPECT_NEAR(d.zulQV, d.zulQp / 500.0, 1e-4);
    EXPECT_EQ(e.p.messages.Has("GEG §51"), c.anbau);
    // No reference building object: its demand reads as 0.
    EXPECT_EQ(d.Ref_Qp, 0.0f);
  }
}

TEST(NachweisAnforderung, NonResidentialRequirementValues) {
  for (bool existing : {false, true}) {
    TEval e(prjNWG, modeGEG, 4);
    TKernelObject& n = e.NWG();
    n.SetResultSingle("fA_NGF", 1000);
    n.SetResultSingle("fV_e", 4000);
    n.SetResultSingle("fA", 2500);
    n.SetResultSingle("fQ_p_max", existing ? 140000 : 100000);
    n.SetResultSingle("fQ_p_max_New", 100000);
    n.SetResultSingle("fQ_p_max_Existing", 140000);
    n.SetResultBool("bExistingBuilding", existing);
    e.eval->CalcAnforderung(0);
    const TPCommonDaten& d = e.C();
    EXPECT_FLOAT_EQ(d.An, 1000.0f);
    EXPECT_FLOAT_EQ(d.zulQA, existing ? 140.0f : 100.0f);
    EXPECT_FLOAT_EQ(d.zulQV, existing ? 35.0f : 25.0f);
    EXPECT_FLOAT_EQ(d.zulQAAltbau, 140.0f);
    EXPECT_FLOAT_EQ(d.zulQANeubau, 100.0f);
    EXPECT_EQ(d.zulHt, 0.0f);
  }
  // Without a floor area nothing is allowed, and the failing restatement is swallowed.
  TEval e(prjNWG, modeGEG, 4);
  e.NWG().SetResultSingle("fQ_p_max", 100000);
  e.eval->CalcAnforderung(0);
  EXPECT_EQ(e.C().zulQp, 0.0f);
  EXPECT_EQ(e.C().zulQA, 0.0f);
}

// The obligation of GEG 2020/2023: each measure kind at, below and above its threshold, the
// limit of two counted measures, heat pumps and electricity taken without being counted.
TEST(NachweisEEAnteile, ObligationMeasures) {
  struct TCase {
    const char* name;
    QVariantMap project;
    std::function<void(TEval&)> measures;
    int slot;
    double erfuellung, anteil;
  };
  const TCase cases[] = {
      {"Solar nach Deckung, 15 %", {{"EEB1", true}, {"EEI1", 1}},
       [](TEval& e) { e.Measure(1, {{"fAmount", 1}, {"fCoveredHeat", 1500}}); }, 0, 1.0, 0.15},
      {"Solar nach Deckung, 10 %", {{"EEB1", true}, {"EEI1", 1}},
       [](TEval& e) { e.Measure(1, {{"fAmount", 1}, {"fCoveredHeat", 1000}}); }, 0, 2.0 / 3.0, 0.10},
      {"Solar nach Fläche: nur Erfüllung", {{"EEB1", true}, {"EEI1", 0}},
       [](TEval& e) { e.Measure(1, {{"fAmount", 1}, {"fRequiredArea", 6}, {"fInstalledArea", 9}}); }, 0, 1.5, 0.0},
      {"Solar ohne Menge", {{"EEB1", true}, {"EEI1", 1}},
       [](TEval& e) { e.Measure(1, {{"fAmount", 0}, {"fCoveredHeat", 1500}}); }, -1, 0.0, 0.0},
      {"Solar nicht gewählt", {{"EEI1", 1}},
       [](TEval& e) { e.Measure(1, {{"fAmount", 1}, {"fCoveredHeat", 1500}}); }, -1, 0.0, 0.0},
      {"Wärmepumpe 60 %", {{"EEB3", true}, {"EEI3", 0}},
       [](TEval& e) {
         e.O().SetResultSingle("fFulfilmentHeatPump", 1.2);
         e.Measure(5, {{"fAmount", 6000}, {"fCoveredHeat", 6000}});
       }, 2, 1.2, 0.6},
      {"KWK ohne Projektfeld", {},
       [](TEval& e) {
         e.O().SetResultSingle("fFulfilmentCHP", 0.8);
         e.Measure(2, {{"fAmount", 1}});
       }, 5, 0.8, 0.4},
      {"Biomasse fest", {{"EEB2", true}, {"EEI2", 2}},
       [](TEval& e) {
         e.O().SetResultSingle("fFulfilmentBiomassSolid", 1.1);
         e.Measure(4, {{"fHeatSolid", 5500}});
       }, 1, 1.1, 0.55},
      {"Strom nach Deckung", {{"EEB9", true}, {"EEI9", 1}},
       [](TEval& e) {
         e.O().SetResultSingle("fCoverageElectricity", 0.5);
         e.Measure(10, {});
       }, 8, 0.5, 0.075},
      {"zwei gezählte Maßnahmen, die dritte entfällt", {{"EEB1", true}, {"EEI1", 1}, {"EEB4", true}},
       [](TEval& e) {
         e.O().SetResultSingle("fFulfilmentCHP", 0.2);
         e.O().SetResultSingle("fFulfilmentCHP2", 0.2);
         e.O().SetResultSingle("fFulfilmentCold", 0.3);
         e.Measure(2, {{"fAmount", 1}});
         e.Measure(3, {{"fAmount", 1}});
         e.Measure(1, {{"fAmount", 1}, {"fCoveredHeat", 1500}});
         e.Measure(7, {{"fCoveredCold", 500}});
       }, 5, 0.4, 0.2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TEval e(prjWG, modeGEG, 4);
    e.C().An = 150;
    e.WG().SetResultSingle("fA_N", 150);
    e.O().SetResultSingle("fQ", 10000);
    if (!c.project.isEmpty()) e.Project(c.project);
    c.measures(e);
    e.eval->CalcEEAnteile(0);
    const TPCommonDaten& d = e.C();
    EXPECT_FLOAT_EQ(d.Qoutg_EEG, 10000.0f);
    EXPECT_NEAR(d.ErfuellungEE, c.erfuellung, 1e-5);
    EXPECT_NEAR(d.AnteilEE, c.anteil, 1e-5);
    EXPECT_EQ(d.bHasEE, c.erfuellung > 0.00001);
    for (int s = 0; s < 10; ++s)
      if (s != 5 || c.slot != 5) {
        EXPECT_EQ(d.EEDaten[s].Used, s == c.slot) << s;
      }
    if (c.slot == 5) {
      EXPECT_TRUE(d.EEDaten[5].Used);
      EXPECT_FALSE(d.EEDaten[0].Used);  // two counted measures (both CHP) already
      EXPECT_FALSE(d.EEDaten[3].Used);
    }
  }
}

TEST(NachweisEEAnteile, DistrictHeatWithoutRequiredShareIsRefused) {
  TEval e(prjWG, modeGEG, 4);
  e.C().An = 150;
  e.WG().SetResultSingle("fA_N", 150);
  e.O().SetResultSingle("fQ", 10000);
  e.O().SetResultSingle("fDistrict1", 1);
  e.Project({{"EEB8", true}, {"NFWFulfillmentRatio", 0.0}});
  e.Measure(9, {{"fDistrictHeat", 8000}});
  EXPECT_THROW(e.eval->CalcEEAnteile(0), EGUIException);
}

TEST(NachweisEEAnteile, ModesThatEvaluateNothing) {
  for (int modus : {modeFree, modeGEGElements, modeExistingBuilding}) {
    TEval e(prjWG, modus, 4);
    e.WG().SetResultSingle("fA_N", 150);
    e.O().SetResultSingle("fQ", 10000);
    e.eval->CalcEEAnteile(0);
    EXPECT_FLOAT_EQ(e.C().An, modus == modeFree ? 150.0f : 0.0f) << modus;
    EXPECT_EQ(e.C().Qoutg_EEG, 0.0f);
  }
  // An alteration of a private building under GEG 2023 takes no obligation.
  TEval e(prjWG, modeGEG, 4);
  e.p.daten.Optionen.Aenderung = true;
  e.O().SetResultSingle("fQ", 10000);
  e.eval->CalcEEAnteile(0);
  EXPECT_EQ(e.C().Qoutg_EEG, 0.0f);
}

// The 65 % rule: flat-rate options, calculated shares, the hybrid counted in full, direct electric
// heating and its factor on H'T.
TEST(NachweisEEAnteile, SixtyFivePerCentOptions) {
  struct TCase {
    const char* name;
    std::function<void(TEval&)> options;
    bool aenderung, pauschal;
    double erfuellung, anteil, factor;
    std::uint16_t bits;
  };
  const TCase cases[] = {
      {"Wärmepumpe pauschal", [](TEval& e) { e.Option(3, 3, 10000, 10000); }, false, true, 1.0 / 0.65, 1.0, 1.0, 1 << 3},
      {"65 % gerechnet", [](TEval& e) { e.Option(3, 2, 6500, 6500); e.Option(0, 2, 3500, 0, "hgen3_2"); }, false, false,
       1.0, 0.65, 1.0, 0},
      // A second option of the same kind adds its share once.
      {"zwei Wärmepumpen gerechnet", [](TEval& e) { e.Option(3, 2, 4000, 4000); e.Option(3, 2, 4000, 4000, "hgen8_2"); }, false,
       false, 0.8 / 0.65, 0.8, 1.0, 0},
      {"Hybrid gerechnet", [](TEval& e) { e.Option(7, 2, 6000, 6000); }, false, false, 0.6 / 0.65, 0.6, 1.0, 0},
      {"Hybrid voll, gemeinsam mit Kessel", [](TEval& e) {
         e.b->Sub("LawInput").Sub("RenewableHeating").SetBool("bHybridHeatPump", true);
         e.Option(7, 3, 3000, 3000);
         e.Option(0, 2, 7000, 0, "hgen3_2");
       }, false, false, 0.6 / 0.65, 0.6, 1.0, 0},
      {"Stromdirektheizung", [](TEval& e) { e.Option(4, 3, 10000, 0, "hgen6_1"); }, false, true, 0.0, 0.0, 0.55, 1 << 4},
      // A decentral electric water heater beside a heat pump: both flat-rate, H'T keeps its factor.
      {"Wärmepumpe und Durchlauferhitzer", [](TEval& e) {
         e.Option(3, 3, 8000, 8000);
         e.Option(9, 3, 2000, 1300, "wgen2_1");
       }, false, true, 0.93 / 0.65, 0.93, 1.0, (1 << 3) | (1 << 9)},
      {"Stromdirektheizung bei Änderung mit alter Zentralheizung", [](TEval& e) {
         e.b->Sub("LawInput").Sub("RenewableHeating").SetBool("bOldWaterHeating", true);
         e.Option(4, 3, 10000, 0, "hgen6_1");
       }, true, true, 0.0, 0.0, 0.65, 1 << 4},
      {"Stromdirektheizung ausgenommen", [](TEval& e) {
         e.b->Sub("LawInput").Sub("RenewableHeating").SetBool("bOwnerUsedOrHallHeating", true);
         e.Option(4, 1, 10000, 0, "hgen6_1");
       }, false, true, 1.0 / 0.65, 1.0, 1.0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TEval e(prjWG, modeGEG, 5);
    e.p.daten.Optionen.Aenderung = c.aenderung;
    e.WG().SetResultSingle("fA_N", 150);
    e.O().SetResultSingle("fQ", 10000);
    c.options(e);
    e.eval->CalcEEAnteile(0);
    const TPCommonDaten& d = e.C();
    EXPECT_EQ(d.b65EEPauschal, c.pauschal);
    EXPECT_EQ(d.i65EEPauschaleErfüllung, c.bits);
    EXPECT_NEAR(d.ErfuellungEE, c.erfuellung, 1e-5);
    EXPECT_NEAR(d.AnteilEE, c.anteil, 1e-5);
    EXPECT_FLOAT_EQ(d.fFactorDirectElectricalHeating, static_cast<float>(c.factor));
    EXPECT_EQ(d.bHasEE, c.erfuellung > 0.00001);
  }
  // Exactly 65 % meets the rule.
  TEval e(prjWG, modeGEG, 5);
  e.O().SetResultSingle("fQ", 10000);
  e.Option(3, 2, 6500, 6500);
  e.eval->CalcEEAnteile(0);
  EXPECT_GE(e.C().ErfuellungEE + 0.00001f, 1.0f);
  EXPECT_TRUE(e.C().EEDaten[2].Used);
  EXPECT_EQ(e.C().EEDaten[2].Name, QStringLiteral("elektrisch angetriebene Wärmepumpe"));
  EXPECT_EQ(e.C().EEDaten[2].XMLETR, 3);
}

// Through the driver: a house under GEG 2023 gets its requirement values from the kernel run.
TEST(NachweisAuswertung, HouseThroughTheDriver) {
  TProject p;
  p.steps.CalcProjektTechnik = [&p](int V) { corefixtures::AddServices(*p.stores.m_Building[V]); };
  TNachweisAuswertung eval(p.daten, p.stores, [&p]() -> TMemTable& { return p.ptab.ProjektTabelle; });
  eval.SetzeIn(p.steps);
  HouseTables(p);
  Set(p.ptab.ProjektTabelle, {{"Modus", modeGEG}});
  p.daten.Optionen.GEGMode = 4;
  p.Driver().CalcProjekt(0, calcAll);
  EXPECT_FALSE(p.messages.Has("Anforderungswerte: dieser Berechnungsschritt"));
  EXPECT_FALSE(p.messages.Has("Anteile erneuerbarer Energien: dieser Berechnungsschritt"));
  const TPCommonDaten& c = p.stores.PCommonDaten[0];
  EXPECT_GT(c.An, 100.0f);
  EXPECT_GT(c.AHuelle, 100.0f);
  EXPECT_GT(c.RefHt, 0.0f);
  EXPECT_NEAR(c.zulHtNeubau, c.RefHt / c.AHuelle + 0.00001, 1e-4);
  EXPECT_FLOAT_EQ(c.Ref_Qp_Faktor, 0.55f);
  EXPECT_GT(c.Ref_Qp, 0.0f);
  // The allowed primary energy is 0,55 × the reference's.
  EXPECT_TRUE(c.zulQpVerfuegbar);
  EXPECT_NEAR(c.zulQp, 0.55 * c.Ref_Qp, 1e-3 * c.Ref_Qp);
  EXPECT_NEAR(c.zulQA, c.zulQp / c.An, 1e-4);
  EXPECT_GT(c.Qoutg_EEG, 0.0f);
  EXPECT_FALSE(c.bHasEE);
}

// Through the driver: the five-zone office under GEG 2023 with the reference element kinds of its
// element types; its envelope keeps the mean U-values of Anlage 3.
TEST(NachweisAuswertung, OfficeThroughTheDriver) {
  TProject p;
  OfficeTables(p);
  // Reference kinds of the element types: roof 3, floor slab 2 (ReferenceValues.h).
  for (auto [nr, kind] : {std::pair{4, 3}, std::pair{19, 2}}) {
    ASSERT_TRUE(p.types.Locate(QStringLiteral("Nr."), nr));
    Set(p.types, {{"EnEV09Type", kind}});
  }
  p.steps.CalcProjektTechnik = [&p](int V) {
    kernel::rules::AddReferenceServices(*p.stores.m_Building[V]);
    FullCoverage(p, V);
  };
  TNachweisAuswertung eval(p.daten, p.stores, [&p]() -> TMemTable& { return p.ptab.ProjektTabelle; });
  eval.SetzeIn(p.steps);
  Set(p.ptab.ProjektTabelle, {{"Modus", modeGEG}});
  p.daten.Optionen.GEGMode = 4;
  p.Driver().CalcProjekt(0, calcAll);
  ASSERT_FALSE(p.stores.VarIsDirty[0]) << p.messages.lines.join(QStringLiteral("\n")).toStdString();
  const TPCommonDaten& c = p.stores.PCommonDaten[0];
  EXPECT_FLOAT_EQ(c.An, 227.0f);
  EXPECT_TRUE(c.NachweisMeanU);
  const kernel::TKernelObject& n = p.stores.m_Building[0]->Sub("GEGResults").Sub("NonResidential");
  // No zone has a hot-water demand: the reference is complete, the allowed value 0,55 × its Q_p.
  EXPECT_TRUE(c.zulQpVerfuegbar) << c.zulQpGrund.toStdString();
  EXPECT_NEAR(c.zulQp, 0.55 * n.GetSingle("fQ_p_Ref"), 0.05);
  const QVector<float> mean = n.GetArray("afMeanU"), count = n.GetArray("afMeanUCount");
  EXPECT_EQ(count[0], 15.0f);  // walls, roofs and floors of the five zones
  EXPECT_EQ(count[1], 5.0f);
  EXPECT_NEAR(mean[1], 0.9, 1e-6);
  EXPECT_LT(mean[0], 0.28f);
  EXPECT_GT(mean[0], 0.15f);
  for (int i = 4; i < 8; ++i) EXPECT_EQ(count[i], 0.0f);
  // The reference building's zones take the Anlage 2 values of their element kinds.
  for (const auto& z : p.stores.m_RefBuilding[0]->Zones())
    for (const auto& e : z->Children("b_")) {
      const int kind = e->GetInteger("iReferenceKind");
      EXPECT_FLOAT_EQ(e->LinkTarget("refConstruction")->GetSingle("fU"), kind == 1 ? 0.28f : kind == 3 ? 0.20f : 0.35f);
    }
}
