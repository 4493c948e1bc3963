#include "kernel/Kernel.h"
#include "kernel/rules/LawProof.h"
#include "kernel/rules/ReferenceBuilding.h"

#include <gtest/gtest.h>

using namespace kernel;

namespace {

// An office of five zones (four at 21 °C, a workshop at 17 °C), each with an outside wall with a
// window, a roof and a floor on ground; the second zone has a strip rooflight. U-values by the
// zone's group: the reference envelope of Anlage 2 unless `wallWarm` replaces the walls of the
// warm zones.
TDIN18599BuildingPtr Office(TKernelNavigator& nav, double wallWarm, double windowWarm = 1.3) {
  auto b = nav.NewBuilding();
  b->SetBuildingName("Büro");
  TKernelObject& g = b->Sub("Geometry");
  g.SetSingle("fL_char", 25);
  g.SetSingle("fB_char", 10);
  g.SetSingle("fh_G", 3.0);
  g.SetInteger("in_G", 1);
  g.SetSingle("fV_e", 750);
  const char* profiles[5] = {"u01_Single_Office", "u02_Group_Office", "u04_meeting_seminar", "u19_circulation_area",
                             "u22_workshop_assembly_production"};
  b->CreateConstruction("aufbau_1", "Außenwand", wallWarm);
  b->CreateConstruction("aufbau_2", "Dach", 0.20);
  b->CreateConstruction("aufbau_3", "Bodenplatte", 0.35);
  b->CreateConstruction("aufbau_4", "Außenwand Halle", 0.35);
  b->CreateConstruction("aufbau_5", "Dach Halle", 0.35);
  auto win = b->Create("win_", "win_1", "Fenster");
  win->SetSingle("fU", windowWarm);
  win->SetSingle("fg", 0.6);
  auto winCool = b->Create("win_", "win_2", "Fenster Halle");
  winCool->SetSingle("fU", 1.9);
  winCool->SetSingle("fg", 0.6);
  auto strip = b->Create("win_", "win_3", "Lichtband");
  strip->SetSingle("fU", 2.4);
  strip->SetSingle("fg", 0.55);
  int id = 100;
  for (int i = 0; i < 5; ++i) {
    const bool cool = i == 4;
    auto z = b->AddZone(QStringLiteral("z_%1").arg(i + 1), QString::fromLatin1(profiles[i]));
    z->SetInteger("iStaticSystem", 1);
    z->SetInteger("iHeatCapacityMode", 2);
    z->SetInteger("iThermalBridgeKind", 3);
    z->Sub("Geometry").SetSingle("fA_NGF", 50);
    z->Sub("Geometry").SetSingle("fV", 150);
    z->Sub("Geometry").SetSingle("fV_e", 150);
    z->Sub("BoundaryCondition").SetLink("refProfile", profiles[i]);
    z->Invoke("Prepare");
    auto element = [&](double area, const char* construction, int ori, double tilt, int boundary, int tcKind, int refKind) {
      auto e = z->Create("b_", QStringLiteral("b_%1").arg(id++), "Bauteil");
      e->SetLink("refConstruction", construction);
      e->SetSingle("fA", area);
      e->SetInteger("iOrientation", ori);
      e->SetSingle("fTilt", tilt);
      e->SetInteger("iBoundaryKind", boundary);
      e->SetInteger("iTemperatureCorrectionKind", tcKind);
      e->SetInteger("iReferenceKind", refKind);
      e->Sub("TemperatureCorrection").SetBool("bMethodFlag1", true);
      e->Sub("TemperatureCorrection").SetSingle("fB_strich", 5.0);
      return e;
    };
    auto wall = element(30, cool ? "aufbau_4" : "aufbau_1", 1, 90, 1, 0, 1);
    auto w = wall->Create("f_", QStringLiteral("f_%1").arg(id++), "Fenster");
    w->SetSingle("fA", 10);
    w->SetLink("refWindowType", cool ? "win_2" : "win_1");
    w->SetInteger("iReferenceKind", 6);
    auto roof = element(cool ? 50 : 44, cool ? "aufbau_5" : "aufbau_2", 0, 0, 1, 1, 3);
    if (i == 1) {
      auto s = roof->Create("f_", QStringLiteral("f_%1").arg(id++), "Lichtband");
      s->SetSingle("fA", 6);
      s->SetLink("refWindowType", "win_3");
      s->SetInteger("iReferenceKind", 4);
    }
    element(50, "aufbau_3", 0, 0, 3, 10, 2);
  }
  rules::AddReferenceServices(*b);
  return b;
}

}  // namespace

// The mean U-values by group against Anlage 3.
TEST(NonResidentialProof, MeanUValuesOfTheOffice) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelGEG23 geg;
  geg.Connect();
  geg.ReplaceEventHandler(nav.GetEventHandling());
  struct TCase { double wallWarm, windowWarm; bool existing; bool ok; };
  // Windows exactly at the Anlage 3 value 1,5 meet it; above it they do not.
  const TCase cases[] = {{0.28, 1.3, false, true}, {0.60, 1.3, false, false}, {0.60, 1.3, true, true},
                         {0.28, 1.5, false, true}, {0.28, 1.5002, false, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.wallWarm);
    SCOPED_TRACE(c.windowWarm);
    auto b = Office(nav, c.wallWarm, c.windowWarm);
    b->Sub("LawInput").SetBool("bChangeOfExistingBuilding", c.existing);
    geg.CalculateForGEG23(*b);
    const TKernelObject& n = b->Sub("GEGResults").Sub("NonResidential");
    ASSERT_TRUE(n.GetBool("bCalculated"));
    const QVector<float> mean = n.GetArray("afMeanU"), max = n.GetArray("afMeanUMax"), count = n.GetArray("afMeanUCount");
    // Warm zones: four walls of 30 m², roofs of 44 m², floors of 50 m² counted with 0,5.
    const double opaque = (4 * 30 * c.wallWarm + 4 * 44 * 0.20 + 4 * 50 * 0.35 * 0.5) / (4 * 30 + 4 * 44 + 4 * 50.0);
    EXPECT_NEAR(mean[0], opaque, 1e-5);
    EXPECT_NEAR(mean[1], c.windowWarm, 1e-6);
    EXPECT_EQ(count[2], 0.0f);
    EXPECT_NEAR(mean[3], 2.4, 1e-6);
    EXPECT_EQ(count[3], 1.0f);
    // The workshop at 17 °C.
    EXPECT_NEAR(mean[4], (30 * 0.35 + 50 * 0.35 + 50 * 0.35 * 0.5) / 130.0, 1e-5);
    EXPECT_NEAR(mean[5], 1.9, 1e-6);
    EXPECT_FLOAT_EQ(max[0], c.existing ? 0.56f : 0.28f);
    EXPECT_FLOAT_EQ(max[5], c.existing ? 3.5f * 1.4f : 2.8f);
    EXPECT_EQ(n.GetBool("bMeanUProofOK"), c.ok);
    EXPECT_EQ(b->Sub("LawInput").GetSingle("fMeanUProofOK"), c.ok ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(n.GetSingle("fA_NGF"), 250.0f);
    EXPECT_GT(n.GetSingle("fQ_p_Ref"), 0.0f);
    // § 18 (1) of the 2023 text: 0,55 × the reference; an altered building 1,4 ×. The office has
    // no hot-water demand, so its reference needs no solar system: the allowed value is there.
    const double factor = c.existing ? 1.4 : 0.55;
    EXPECT_FLOAT_EQ(n.GetSingle("fQ_p_Factor"), float(factor));
    EXPECT_TRUE(n.GetBool("bQpAvailable")) << n.GetText("strNotAvailable").toStdString();
    EXPECT_NEAR(n.GetSingle("fQ_p_max"), factor * n.GetSingle("fQ_p_Ref"), 0.01);
    EXPECT_TRUE(n.GetText("strNotAvailable").isEmpty());
  }
}

// A large floor slab counts in the mean only within 5 m of the outer edge (40 × 25 m: 550 of
// 1000 m²); an element to an unheated roof space keeps its full weight.
TEST(NonResidentialProof, MeanUOfALargeSlabAndARoofSpaceCeiling) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelGEG23 geg;
  geg.Connect();
  geg.ReplaceEventHandler(nav.GetEventHandling());
  auto b = Office(nav, 0.28);
  auto zone = b->FindZone("z_1");
  for (const TKernelObjectPtr& e : zone->Children("b_")) {
    if (e->GetInteger("iBoundaryKind") == 3) {
      e->SetSingle("fA", 1000);
      e->Sub("TemperatureCorrection").SetSingle("fB_strich", 1000.0 / 65.0);
    } else if (e->GetInteger("iReferenceKind") == 3) {
      e->SetInteger("iBoundaryKind", 2);  // ceiling to an unheated roof space
      e->SetInteger("iTemperatureCorrectionKind", 2);
    }
  }
  geg.CalculateForGEG23(*b);
  const QVector<float> mean = b->Sub("GEGResults").Sub("NonResidential").GetArray("afMeanU");
  const double ua = 4 * 30 * 0.28 + 4 * 44 * 0.20 + (550 + 3 * 50) * 0.35 * 0.5;
  EXPECT_NEAR(mean[0], ua / (4 * 30 + 4 * 44 + 550 + 3 * 50.0), 1e-5);
}
