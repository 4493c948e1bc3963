#include "../core/ModelFixtures.h"
#include "kernel/Kernel.h"
#include "kernel/rules/FundingLevels.h"
#include "kernel/rules/LawProof.h"
#include "kernel/rules/ReferenceBuilding.h"
#include "kernel/rules/ReferenceSolar.h"
#include "kernel/rules/ReferenceValues.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace kernel;
using namespace corefixtures;

namespace {

struct TRecordingSink : IKernelEventSink {
  QStringList warnings;
  void Invoke(int dispId, const TKernelEventArg& arg) override {
    if (dispId == dispWarning) warnings << arg.Text;
  }
};

struct TKernels {
  TKernelNavigator nav;
  TKernelGEG20 geg20;
  TKernelGEG23 geg23;
  TKernelGEG24 geg24;
  TRecordingSink sink;
  TKernels() {
    nav.Connect();
    nav.GetEventHandling()->Connect(&sink);
    for (TKernelRuleSet* r : std::initializer_list<TKernelRuleSet*>{&geg20, &geg23, &geg24}) {
      r->Connect();
      r->ReplaceEventHandler(nav.GetEventHandling());
    }
  }
};

// The fixture house with reference kinds on its elements and windows; `wallU` for the outside
// walls, the other values those of the reference building, and its services the reference services
// of the edition.
TDIN18599BuildingPtr ReferenceLikeHouse(TKernelNavigator& nav, double wallU, int edition = rules::lawGEG2024) {
  auto b = HouseModel(nav);
  b->Find("aufbau_", "aufbau_1")->SetSingle("fU", wallU);
  b->Find("aufbau_", "aufbau_2")->SetSingle("fU", 0.20);
  b->Find("aufbau_", "aufbau_3")->SetSingle("fU", 0.35);
  b->Find("win_", "win_1")->SetSingle("fU", 1.3);
  b->Find("win_", "win_1")->SetSingle("fg", 0.60);
  auto zone = b->FindZone("z_101");
  zone->SetInteger("iThermalBridgeKind", rules::kReferenceThermalBridgeKind);
  zone->Sub("Ventilation").SetInteger("iAirtightnessCategory", rules::kReferenceAirtightnessCategory);
  for (const TKernelObjectPtr& e : zone->Children("b_")) {
    const QString c = e->GetLink("refConstruction");
    e->SetInteger("iReferenceKind", c == "aufbau_1" ? 1 : c == "aufbau_2" ? 3 : 2);
    for (const TKernelObjectPtr& w : e->Children("f_")) w->SetInteger("iReferenceKind", 6);
  }
  rules::AddReferenceServices(*b);
  rules::AddReferenceExhaustSystem(*b, edition);
  rules::AddReferenceSolarSystem(*b, "unitDHW_Ref", rules::ConditionedNetFloorArea(*b));
  return b;
}

const TKernelObject& Residential(const TDIN18599Building& b) { return b.Sub("GEGResults").Sub("Residential"); }

}  // namespace

// A house equal to its reference building has exactly the reference building's Q_p and H'T in every
// edition; worse walls raise both and break the H'T requirement; the factors follow §§ 15, 50, 51.
TEST(LawProof, ResidentialHouseAgainstItsReferenceBuilding) {
  TKernels k;
  struct TCase {
    const char* name;
    double wallU;
    int edition;
    bool funding, existing, extension;
    double factor, htFactor;  // allowed Q_p / Q_p,ref and allowed H'T / H'T,ref
    bool htMet;
  };
  const TCase cases[] = {
      {"GEG 2020 gleich Referenz", 0.28, rules::lawGEG2020, false, false, false, 0.75, 1.0, true},
      {"GEG 2023 gleich Referenz", 0.28, rules::lawGEG2023, false, false, false, 0.55, 1.0, true},
      {"GEG 2024 gleich Referenz", 0.28, rules::lawGEG2024, false, false, false, 0.55, 1.0, true},
      {"BEG 2023 gleich Referenz", 0.28, rules::lawGEG2023, true, false, false, 1.0, 1.0, true},
      {"GEG 2023 schlechtere Wände", 0.40, rules::lawGEG2023, false, false, false, 0.55, 1.0, false},
      {"GEG 2023 Anbau", 0.40, rules::lawGEG2023, false, false, true, 0.55, 1.2, true},
      {"GEG 2024 bessere Wände", 0.20, rules::lawGEG2024, false, false, false, 0.55, 1.0, true},
  };
  std::map<int, float> referenceQp;  // by edition: the reference's air change follows it
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = ReferenceLikeHouse(k.nav, c.wallU, c.edition);
    b->Sub("LawInput").SetBool("bChangeOfExistingBuilding", c.existing);
    b->Sub("LawInput").SetBool("bExtension1", c.extension);
    k.geg24.CalculateHeatTransferToGroundDIN13370(*b);
    TDIN18599BuildingPtr ref;
    if (c.funding) ref = k.geg23.CalculateForBEG23(*b);
    else if (c.edition == rules::lawGEG2020) ref = k.geg20.CalculateForGEG20AndUseOfRenewables(*b);
    else if (c.edition == rules::lawGEG2023) ref = k.geg23.CalculateForGEG23(*b);
    else ref = k.geg24.CalculateForGEG24(*b);
    ASSERT_TRUE(ref);
    const TKernelObject& w = Residential(*b);
    ASSERT_TRUE(w.GetBool("bCalculated"));
    const float qp = w.GetSingle("fQ_p"), qpRef = w.GetSingle("fQ_p_Ref");
    const float ht = w.GetSingle("fH_T_spec"), htRef = w.GetSingle("fH_T_spec_Ref");
    EXPECT_EQ(qpRef, ref->Sub("Results").GetSingle("fQ_p"));
    // The reference's exhaust system: DC fans at 0,10 W/(m³/h) for n × V (0,55 h⁻¹ in the 2020
    // text, 0,5 h⁻¹ after), running through the heating months: between one month and a year.
    const double flow = (c.edition == rules::lawGEG2020 ? 0.55 : 0.5) * b->FindZone("z_101")->Sub("Geometry").GetSingle("fV");
    const double fans = ref->Sub("Results").GetSingle("fW_H_V");
    EXPECT_GE(fans, 0.10 * flow * 24 * 28 / 1000);
    EXPECT_LE(fans, 0.10 * flow * 8760 / 1000 + 1e-3);
    EXPECT_GT(qpRef, 1000.0f);
    // The reference building does not depend on the building's own envelope.
    if (!referenceQp.count(c.edition)) referenceQp[c.edition] = qpRef;
    EXPECT_EQ(qpRef, referenceQp[c.edition]);
    if (c.wallU == 0.28) {
      EXPECT_EQ(qp, qpRef);
      EXPECT_EQ(ht, htRef);
    } else {
      EXPECT_EQ(qp > qpRef, c.wallU > 0.28);
      EXPECT_EQ(ht > htRef, c.wallU > 0.28);
    }
    EXPECT_FLOAT_EQ(w.GetSingle("fQ_p_Factor"), static_cast<float>(c.factor));
    EXPECT_FLOAT_EQ(w.GetSingle("fH_T_spec_max"), static_cast<float>(c.htFactor * htRef));
    EXPECT_EQ(ht <= w.GetSingle("fH_T_spec_max") + 1e-5, c.htMet);
    // Alteration value of § 50: 1,4 × 0,40 for a detached house up to 350 m² A_N.
    EXPECT_FLOAT_EQ(w.GetSingle("fH_T_spec_Alteration"), 0.56f);
    // The reference is complete: the allowed Q_p is the factor × the reference, and the protocol
    // names the solar stand-in.
    EXPECT_TRUE(w.GetBool("bQpAvailable"));
    EXPECT_FLOAT_EQ(w.GetSingle("fQ_p_max"), static_cast<float>(c.factor * qpRef));
    EXPECT_TRUE(w.GetText("strNotAvailable").isEmpty());
    EXPECT_TRUE(k.sink.warnings.last().contains("Tabellenverfahren der DIN V 18599-12"));
    EXPECT_GT(ref->Find("unitDHW_", "unitDHW_Ref")->Sub("Results").GetSingle("fQ_w_sol"), 0.0f);
    // Funding level from the ratios.
    if (c.funding) {
      EXPECT_EQ(rules::ResidentialFundingLevel(qp / qpRef, ht / htRef), 1);  // EH 160 only: Q_p is not below the reference
    }
  }
}

// The reference building's floor takes the resistance of the reference U-value for its
// temperature-correction factor and its ground heat transfer: how well the building's own floor is
// insulated moves neither H'T,ref nor Q_p,ref (R 3,1 and R 0,79 gave F_x 0,6 and 0,45 at B' 4 m).
TEST(LawProof, ReferenceFloorDoesNotFollowTheBuildingsFloor) {
  TKernels k;
  for (bool iso13370 : {false, true}) {
    SCOPED_TRACE(iso13370 ? "DIN EN ISO 13370" : "Temperatur-Korrekturfaktor");
    std::vector<float> htRef, qpRef;
    for (double floorU : {0.3, 1.0}) {
      auto b = ReferenceLikeHouse(k.nav, 0.28);
      b->Find("aufbau_", "aufbau_3")->SetSingle("fU", floorU);
      TKernelObject& tc = b->FindZone("z_101")->Find("b_", "b_209")->Sub("TemperatureCorrection");
      tc.SetSingle("fR", 1 / floorU - 0.21);
      tc.SetBool("bMethodFlag1", !iso13370);
      QStringList missing;
      auto ref = rules::BuildReferenceBuilding(*b, true, {}, missing);
      EXPECT_NEAR(ref->FindZone("z_101")->Find("b_", "b_209")->Sub("TemperatureCorrection").GetSingle("fR"), 1 / 0.35 - 0.21, 1e-5);
      k.geg24.CalculateHeatTransferToGroundDIN13370(*b);
      ASSERT_TRUE(k.geg24.CalculateForGEG24(*b));
      htRef.push_back(Residential(*b).GetSingle("fH_T_spec_Ref"));
      qpRef.push_back(Residential(*b).GetSingle("fQ_p_Ref"));
    }
    EXPECT_FLOAT_EQ(htRef[0], htRef[1]);
    EXPECT_FLOAT_EQ(qpRef[0], qpRef[1]);
  }
}

TEST(LawProof, AlteredHouseTakesTheExistingBuildingValues) {
  TKernels k;
  for (bool funding : {false, true}) {
    auto b = ReferenceLikeHouse(k.nav, 0.50);
    b->Sub("LawInput").SetBool("bChangeOfExistingBuilding", true);
    b->Sub("LawInput").SetInteger("iBuildingType", 1);
    if (funding) k.geg23.CalculateForBEG23(*b);
    else k.geg23.CalculateForGEG23(*b);
    const TKernelObject& w = Residential(*b);
    EXPECT_TRUE(w.GetBool("bExistingBuilding"));
    EXPECT_FLOAT_EQ(w.GetSingle("fQ_p_Factor"), 1.4f);
    EXPECT_FLOAT_EQ(w.GetSingle("fH_T_spec_Alteration"), 0.63f);  // 1,4 × 0,45
    EXPECT_FLOAT_EQ(w.GetSingle("fH_T_spec_max"), 0.63f);
  }
}

TEST(LawProof, ReferenceBuildingTakesTheAnnexValues) {
  TKernels k;
  auto b = HouseModel(k.nav);
  AddServices(*b);
  auto zone = b->FindZone("z_101");
  for (const TKernelObjectPtr& e : zone->Children("b_")) {
    const QString c = e->GetLink("refConstruction");
    e->SetInteger("iReferenceKind", c == "aufbau_1" ? 1 : c == "aufbau_2" ? 3 : 0);  // floor keeps its own
    for (const TKernelObjectPtr& w : e->Children("f_")) w->SetInteger("iReferenceKind", 6);
  }
  QStringList missing;
  auto ref = rules::BuildReferenceBuilding(*b, true, {}, missing);
  auto rz = ref->FindZone("z_101");
  EXPECT_EQ(rz->GetInteger("iThermalBridgeKind"), 3);
  EXPECT_EQ(rz->Sub("Ventilation").GetInteger("iAirtightnessCategory"), 1);
  for (const TKernelObjectPtr& e : rz->Children("b_")) {
    const double u = e->LinkTarget("refConstruction")->GetSingle("fU");
    const int kind = e->GetInteger("iReferenceKind");
    EXPECT_FLOAT_EQ(u, kind == 1 ? 0.28f : kind == 3 ? 0.20f : 0.30f) << e->Description().toStdString();
    for (const TKernelObjectPtr& w : e->Children("f_")) {
      EXPECT_FLOAT_EQ(w->LinkTarget("refWindowType")->GetSingle("fU"), 1.3f);
      EXPECT_FLOAT_EQ(w->LinkTarget("refWindowType")->GetSingle("fg"), 0.60f);
      EXPECT_FLOAT_EQ(w->LinkTarget("refWindowType")->GetSingle("ff_glazing"), 0.7f);
    }
  }
  // The building's own services are replaced by the reference boiler; the building keeps its own.
  EXPECT_FALSE(ref->Find("unitH_", "unitH_1"));
  EXPECT_TRUE(ref->Find("unitH_", "unitH_Ref"));
  EXPECT_TRUE(b->Find("unitH_", "unitH_1"));
  EXPECT_EQ(b->Find("aufbau_", "aufbau_1")->GetSingle("fU"), 0.24f);
  // Its hot water carries the tabulated solar system of the house's net floor area.
  const TKernelObjectPtr solar = ref->Find("unitDHW_", "unitDHW_Ref")->Find("wgen4_", "wgen4_RefSolar");
  ASSERT_TRUE(solar);
  const rules::TReferenceSolarSize size = rules::ReferenceSolarSize(rules::ConditionedNetFloorArea(*b));
  EXPECT_FLOAT_EQ(solar->GetSingle("fA_aperture"), static_cast<float>(size.area));
  EXPECT_FLOAT_EQ(solar->GetSingle("fQ_sol_Table"), static_cast<float>(size.annualYield));
  EXPECT_FLOAT_EQ(solar->LinkTarget("refStorage")->GetSingle("fV_S"), static_cast<float>(size.storageTotal));
  EXPECT_TRUE(missing.isEmpty());
}

// The solar system's size by A_NGF: table rows as they stand, linear between them, the first row
// below it, the last step continued beyond it.
TEST(ReferenceSolar, SizeByNetFloorArea) {
  struct TCase {
    double aNGF, area, storage, yield;
  } const cases[] = {
      {50, 4.48, 335, 1729},          // below the table: the 100 m² row
      {100, 4.48, 335, 1729},
      {150, 5.94, 410, 2290},
      {250, 8.89, 561, 3426.5},       // halfway 200..300
      {5000, 158.04, 7202, 60923},
      {6000, 189.87, 8566, 73193},    // 5000 + (5000 − 4000) step
  };
  for (const TCase& c : cases) {
    const rules::TReferenceSolarSize s = rules::ReferenceSolarSize(c.aNGF);
    EXPECT_NEAR(s.area, c.area, 1e-9) << c.aNGF;
    EXPECT_NEAR(s.storageTotal, c.storage, 1e-9) << c.aNGF;
    EXPECT_NEAR(s.annualYield, c.yield, 1e-9) << c.aNGF;
  }
}

// Electricity from renewable sources is credited month by month up to the month's electricity
// demand and deducted from the proof's Q_p with the factor of grid electricity; the obligation
// counts it against its 15 % of the heat demand.
TEST(LawProof, RenewableElectricityIsCreditedMonthByMonth) {
  TKernels k;
  auto b = ReferenceLikeHouse(k.nav, 0.28);
  auto pv = b->Create("PV_", "PV_1", "Dach");
  for (int m = 0; m < 12; ++m) pv->Sub("MonthlyValues").SetItem(m, 100.0);
  k.geg23.CalculateForGEG23(*b);
  const TKernelObject& w = Residential(*b);
  const TKernelObject& credit = w.Sub("Credit");
  EXPECT_TRUE(credit.GetBool("bMonthly"));
  const QVector<float> produced = b->Sub("RenewableResults").GetArray("afPV_produced");
  const QVector<float> credited = b->Sub("RenewableResults").GetArray("afPV_credited");
  double sum = 0;
  for (int m = 0; m < 12; ++m) {
    EXPECT_FLOAT_EQ(produced.value(m), 100.0f);
    EXPECT_LE(credited.value(m), 100.0f + 1e-3f);
    sum += credited.value(m);
  }
  ASSERT_GT(sum, 0.0);
  EXPECT_NEAR(credit.GetSingle("fQ_p_credit"), 1.8 * sum, 1e-2);
  const QVector<float> months = credit.GetArray("afCredited");
  for (int m = 0; m < 12; ++m) EXPECT_FLOAT_EQ(months.value(m), credited.value(m));
  EXPECT_NEAR(w.GetSingle("fQ_p"), b->Sub("Results").GetSingle("fQ_p") - 1.8 * sum, 1e-1);
  const TKernelObject& o = b->Sub("GEGResults").Sub("Obligation");
  bool electricity = false;
  for (const TKernelObjectPtr& m : o.GetList("lstMeasures"))
    if (m->GetInteger("iKind") == 10) electricity = std::abs(m->GetSingle("fAmount") - sum) < 1e-2;
  EXPECT_TRUE(electricity);
  EXPECT_NEAR(o.GetSingle("fCoverageElectricity"), sum / o.GetSingle("fQ") / 0.15, 1e-5);
}
