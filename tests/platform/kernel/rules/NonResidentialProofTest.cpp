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

// The navigator and the GEG 2023 rule set, connected.
struct TGEG23Kernel {
  TKernelNavigator nav;
  TKernelGEG23 geg;
  TGEG23Kernel() {
    nav.Connect();
    geg.Connect();
    geg.ReplaceEventHandler(nav.GetEventHandling());
  }
};

}  // namespace

// The mean U-values by group against Anlage 3.
TEST(NonResidentialProof, MeanUValuesOfTheOffice) {
  TGEG23Kernel k;
  auto& [nav, geg] = k;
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

// An extension of one office zone (z_1, 21 °C) to the office: its own envelope against the
// 1,25fache of Anlage 3 rounded to one decimal (0,4 / 1,9 / 1,9 / 3,1 and 0,6 / 3,5 / 3,8 / 3,9),
// the other zones left out.
TEST(NonResidentialProof, ExtensionMeanUValues) {
  TGEG23Kernel k;
  auto& [nav, geg] = k;
  struct TCase { double wall, window; bool ok; };
  // Walls of 0,60 break Anlage 3 itself (0,28) but not the extension's 0,4; windows exactly at 1,9 meet it.
  const TCase cases[] = {{0.28, 1.3, true}, {0.60, 1.3, true}, {1.20, 1.3, false}, {0.28, 1.9, true}, {0.28, 1.9002, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.wall);
    SCOPED_TRACE(c.window);
    auto b = Office(nav, c.wall, c.window);
    b->FindZone("z_1")->Sub("RelatedInput").SetBool("bExtension", true);
    geg.CalculateForGEG23(*b);
    geg.CalculateHeatTransferCoefficientForExtensionOfBuilding(*b, false);
    const TKernelObject& n = b->Sub("GEGResults").Sub("NonResidential");
    const QVector<float> mean = n.GetArray("afMeanU"), max = n.GetArray("afMeanUMax"), count = n.GetArray("afMeanUCount");
    // A wall of 30 m², a roof of 44 m² at 0,20 and a floor of 50 m² at 0,35 counted with 0,5.
    EXPECT_NEAR(mean[0], (30 * c.wall + 44 * 0.20 + 50 * 0.35 * 0.5) / 124.0, 1e-5);
    EXPECT_NEAR(mean[1], c.window, 1e-6);
    EXPECT_EQ(count[0], 3.0f);
    EXPECT_EQ(count[1], 1.0f);
    for (int i : {2, 3, 4, 5, 6, 7}) EXPECT_EQ(count[i], 0.0f) << i;
    const float expectedMax[8] = {0.4f, 1.9f, 1.9f, 3.1f, 0.6f, 3.5f, 3.8f, 3.9f};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(max[i], expectedMax[i]) << i;
    EXPECT_EQ(n.GetBool("bMeanUProofOK"), c.ok);
    EXPECT_EQ(b->Sub("LawInput").GetSingle("fMeanUProofOK"), c.ok ? 1.0f : 0.0f);
  }
}

// Without a zone of the extension, or before the law proof, the extension's mean U-values are refused.
TEST(NonResidentialProof, ExtensionMeanUValuesRefused) {
  TGEG23Kernel k;
  auto& [nav, geg] = k;
  auto unflagged = Office(nav, 0.28);
  geg.CalculateForGEG23(*unflagged);
  EXPECT_THROW(geg.CalculateHeatTransferCoefficientForExtensionOfBuilding(*unflagged, false), EKernelFailure);
  auto notCalculated = Office(nav, 0.28);
  notCalculated->FindZone("z_1")->Sub("RelatedInput").SetBool("bExtension", true);
  EXPECT_THROW(geg.CalculateHeatTransferCoefficientForExtensionOfBuilding(*notCalculated, true), EKernelFailure);
}

// A large floor slab counts in the mean only within 5 m of the outer edge (40 × 25 m: 550 of
// 1000 m²); an element to an unheated roof space keeps its full weight.
TEST(NonResidentialProof, MeanUOfALargeSlabAndARoofSpaceCeiling) {
  TGEG23Kernel k;
  auto& [nav, geg] = k;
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

// The reference's lighting by use (Anlage 2 Nr. 3.1, 3.2) and its hot water (Nr. 5.1, 5.2): every
// lighting domain by the table method with direct/indirect rod-shaped fluorescent lamps, the
// controls the law names for the zone's use; the workshop, supplied decentrally, gets an electric
// instantaneous heater, the office with a hot-water demand the solar system of the table method.
TEST(NonResidentialProof, ReferenceLightingByUseAndHotWater) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = Office(nav, 0.28);
  for (const TKernelObjectPtr& z : b->Zones()) {
    auto ld = z->Create("ld_", "ld_" + z->Name().mid(2), "Licht");
    auto art = b->Create("artl_", "artl_" + z->Name().mid(2), "LED");
    art->SetInteger("iCalculationMode", 0);
    art->SetSingle("fP_extern1", 6.0);
    ld->SetObject("objArtificialLighting", art);
    ld->SetSingle("fE_m", 300);
  }
  auto demand = b->FindZone("z_1")->Sub("BoundaryCondition").Create("dhw_", "dhw_1", "TW-Bedarf Büro");
  demand->SetLink("refCoveringZone", "z_1");
  demand->SetLink("refProfile", "dhw01_Office");
  // The workshop's hot water only from a decentral electric heater.
  auto taps = b->Find("circDHW_", "circDHW_Ref")->Find("emisDHW_", "emisDHW_Ref");
  b->Find("circDHW_", "circDHW_Ref")->RemoveChild(taps);
  auto central = b->Find("circDHW_", "circDHW_Ref")->Create("emisDHW_", "emisDHW_Ref", "Zapfstellen");
  for (int i = 1; i <= 4; ++i) central->LinkZone(QStringLiteral("z_%1").arg(i));
  auto unit = b->Create("unitDHW_", "unitDHW_7", "dezentral");
  unit->Create("wgen2_", "wgen2_7", "Durchlauferhitzer");
  auto circuit = b->Create("circDHW_", "circDHW_7", "dezentral");
  circuit->Create("distDHW_", "distDHW_7", "dezentral")->SetInteger("iCentral", 1);
  circuit->Create("emisDHW_", "emisDHW_7", "Zapfstelle")->LinkZone("z_5");
  b->CreateSupplyRelation("unitDHW_7", "circDHW_7", 1.0);
  b->FindZone("z_5")->Sub("RelatedInput").SetSingle("fRoomHeight", 6.0);  // a hall

  TKernelGEG23 geg;
  geg.Connect();
  geg.ReplaceEventHandler(nav.GetEventHandling());
  const TDIN18599BuildingPtr ref = geg.CalculateForGEG23(*b);
  ASSERT_TRUE(ref);
  // The thermal-bridge surcharge by zone temperature: 0,05 W/(m²K) at 19 °C and above (kind 3), 0,1 in
  // the workshop at 17 °C (kind 1).
  EXPECT_EQ(ref->FindZone("z_1")->GetInteger("iThermalBridgeKind"), 3);
  EXPECT_EQ(ref->FindZone("z_5")->GetInteger("iThermalBridgeKind"), 1);
  struct TCase { const char* zone; int presence, daylight; bool constant; } const cases[] = {
      {"z_1", 0, 4, true},    // use 1: daylight-dependent, dimmed, not switching off
      {"z_2", 0, 4, true},    // use 2
      {"z_3", 1, 4, true},    // use 4: presence detection as well
      {"z_4", 1, 0, false},   // use 19: presence detection only
      {"z_5", 0, 0, true}};   // use 22.1: constant illuminance only
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.zone);
    const TKernelObjectPtr ld = ref->FindZone(c.zone)->Children("ld_").value(0);
    ASSERT_TRUE(ld);
    const TKernelObjectPtr art = ld->GetObject("objArtificialLighting"), control = ld->GetObject("objLightingControl");
    ASSERT_TRUE(art && control);
    EXPECT_EQ(art->GetInteger("iCalculationMode"), 1);
    EXPECT_EQ(art->GetInteger("iLamp"), 4);
    EXPECT_EQ(art->GetInteger("iLighting"), 1);
    EXPECT_EQ(control->GetInteger("iPresenceControl"), c.presence);
    EXPECT_EQ(control->GetInteger("iDaylightControl"), c.daylight);
    EXPECT_EQ(ld->GetBool("bConstantIlluminance"), c.constant);
    // The building's own lighting keeps its power.
    EXPECT_EQ(b->FindZone(c.zone)->Children("ld_").value(0)->GetObject("objArtificialLighting")->GetInteger("iCalculationMode"), 0);
  }
  // The single office (use 1, 50 m², k 0,9, k_A 0,84, E_m of the use 500 lx, C_A 0,3, F_t 0,7):
  // 0,7 · 0,049 · 500 · 0,84 · 50 m² · 2 750 h · 0,85 / 1000 = 1 683,7 kWh/a.
  EXPECT_NEAR(ref->FindZone("z_1")->Sub("Results").GetSingle("fL"), 1683.7, 0.1);

  const TKernelObjectPtr decentral = ref->Find("unitDHW_", "unitDHW_RefDezentral");
  ASSERT_TRUE(decentral);
  EXPECT_TRUE(decentral->Find("wgen2_", "wgen2_RefDezentral"));
  const QVector<TZoneLink> centralLinks = ref->Find("circDHW_", "circDHW_Ref")->Find("emisDHW_", "emisDHW_Ref")->ZoneLinks();
  EXPECT_EQ(centralLinks.size(), 4);
  for (const TZoneLink& l : centralLinks) EXPECT_NE(l.ZoneName, "z_5");
  // The solar system for the 50 m² of the office with a demand: the table's first row.
  const TKernelObjectPtr solar = ref->Find("unitDHW_", "unitDHW_Ref")->Find("wgen4_", "wgen4_RefSolar");
  ASSERT_TRUE(solar);
  EXPECT_NEAR(solar->GetSingle("fA_aperture"), 4.48, 1e-5);
  const TKernelObject& n = b->Sub("GEGResults").Sub("NonResidential");
  EXPECT_TRUE(n.GetBool("bQpAvailable")) << n.GetText("strNotAvailable").toStdString();
  EXPECT_TRUE(n.GetText("strReferenceStandIns").contains("Solaranlage"));
  EXPECT_TRUE(n.GetText("strReferenceStandIns").contains("dezentral"));
  // The hall's heating stands in by the boiler; every zone has building automation class C.
  EXPECT_TRUE(n.GetText("strReferenceStandIns").contains(QString::fromUtf8("Raumhöhen über 4 m (%1)").arg(b->FindZone("z_5")->Description())));
  for (const TKernelObjectPtr& z : ref->Zones()) EXPECT_EQ(z->Sub("Automation").GetInteger("iHeatingClass"), 1);
}

// The reference's air handling (Nr. 6.2) and cooling (Nr. 7, 8): the building's unit with the law's
// fan powers and heat recovery, an air-cooled chiller for the cooled zone and the cooling coil;
// above 5 000 m² of room-cooled area the room cooling takes 14/18 °C from a chiller of its own.
TEST(NonResidentialProof, ReferenceAirHandlingAndCooling) {
  TKernelNavigator nav;
  nav.Connect();
  for (double area : {50.0, 6000.0}) {
    SCOPED_TRACE(area);
    auto b = Office(nav, 0.28);
    b->FindZone("z_2")->Sub("Geometry").SetSingle("fA_NGF", area);
    b->FindZone("z_2")->Sub("Geometry").SetSingle("fV", area * 3);
    auto ahu = b->Create("unitAC_", "unitAC_8", "RLT");
    ahu->SetSingle("fValueA", 2000);
    ahu->SetSingle("feta_HR", 0.8);
    ahu->SetInteger("iHeatRecoveryKind", 1);
    ahu->SetSingle("fTheta_supply", 20);
    auto air = b->Create("circACH_", "circACH_8", "Luftkreis");
    air->Create("emisACH_", "emisACH_8", "Zuluft")->LinkZone("z_1");
    b->CreateSupplyRelation("unitAC_8", "circACH_8", 1.0);
    auto cold = b->Create("unitC_", "unitC_9", "Kälte");
    cold->Create("cgen1_", "cgen1_9", "KM")->SetSingle("fEER", 4.0);
    auto room = b->Create("circC_", "circC_9", "Kaltwasser");
    room->Create("emisC_", "emisC_9", "Kühldecke")->LinkZone("z_2");
    b->CreateSupplyRelation("unitC_9", "circC_9", 1.0);
    auto coils = b->Create("circCAC_", "circCAC_9", "Kühlregister");
    coils->Create("emisC_", "emisC_10", "Register")->SetLink("refUnit", "unitAC_8");
    b->CreateSupplyRelation("unitC_9", "circCAC_9", 1.0);

    QStringList missing, standIns;
    const TDIN18599BuildingPtr ref = rules::BuildReferenceBuilding(*b, false, {"z_1", "z_2", "z_3", "z_4"}, missing, 5, &standIns);
    EXPECT_TRUE(missing.isEmpty());
    const TKernelObjectPtr unit = ref->Find("unitAC_", "unitAC_8");
    ASSERT_TRUE(unit);
    EXPECT_FLOAT_EQ(unit->GetSingle("fValueA"), 1500.0f);
    EXPECT_FLOAT_EQ(unit->GetSingle("fValueB"), 1000.0f);
    EXPECT_FLOAT_EQ(unit->GetSingle("feta_HR"), 0.6f);
    EXPECT_FLOAT_EQ(unit->GetSingle("fTheta_supply"), 18.0f);
    ASSERT_TRUE(ref->Find("circACH_", "circACH_8"));
    EXPECT_FALSE(ref->Find("unitC_", "unitC_9"));
    const bool high = area > 5000;
    const TKernelObjectPtr roomUnit = ref->Find("unitC_", "unitC_Ref");
    ASSERT_TRUE(roomUnit);
    const TKernelObjectPtr chiller = roomUnit->Find("cgen2_", "cgen2_Ref");
    ASSERT_TRUE(chiller);
    const TKernelObjectPtr type = chiller->LinkTarget("refType");
    EXPECT_EQ(type->GetInteger("iCompressorCode"), 0);
    EXPECT_EQ(type->GetInteger("iControlCode"), 1);
    EXPECT_FLOAT_EQ(type->GetSingle("fTheta_ColdWater"), high ? 14.0f : 6.0f);
    ASSERT_EQ(ref->SuppliesOf("circC_Ref").size(), 1);
    EXPECT_EQ(ref->SuppliesOf("circC_Ref")[0].UnitName, "unitC_Ref");
    ASSERT_EQ(ref->SuppliesOf("circCAC_Ref").size(), 1);
    EXPECT_EQ(ref->SuppliesOf("circCAC_Ref")[0].UnitName, high ? "unitC_RefRLT" : "unitC_Ref");
    EXPECT_EQ(ref->Find("circCAC_", "circCAC_Ref")->Children("emisC_").value(0)->GetLink("refUnit"), "unitAC_8");
    EXPECT_EQ(ref->Find("circC_", "circC_Ref")->Children("emisC_").value(0)->ZoneLinks().value(0).ZoneName, "z_2");
    // The circuits' design temperatures are their cold water's (not a heating circuit's 55/45 °C).
    EXPECT_FLOAT_EQ(ref->Find("circC_", "circC_Ref")->GetSingle("fTheta_VL"), high ? 14.0f : 6.0f);
    EXPECT_FLOAT_EQ(ref->Find("circC_", "circC_Ref")->GetSingle("fTheta_RL"), high ? 18.0f : 12.0f);
    EXPECT_FLOAT_EQ(ref->Find("circCAC_", "circCAC_Ref")->GetSingle("fTheta_VL"), 6.0f);
    EXPECT_FLOAT_EQ(ref->Find("circCAC_", "circCAC_Ref")->GetSingle("fTheta_RL"), 12.0f);
  }
}

// Zones ventilated by residential-kind units: an exhaust-only system becomes the exhaust system of
// Nr. 6.1 (1,0 kW/(m³/s)), a balanced one the supply and exhaust system of Nr. 6.2 (1,5 + 1,0
// kW/(m³/s), η 0,6); the kernel's unit takes the fan power per m³/h.
TEST(NonResidentialProof, ReferenceZoneVentilationByKindOfSystem) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = Office(nav, 0.28);
  auto exhaust = b->FindZone("z_3")->Sub("Ventilation").Create("RVDomain_", "RVDomain_3", "Abluft");
  exhaust->SetInteger("iSystemType", 0);
  auto balanced = b->FindZone("z_4")->Sub("Ventilation").Create("RVDomain_", "RVDomain_4", "Zu-/Abluft");
  balanced->SetInteger("iSystemType", 1);
  QStringList missing;
  const TDIN18599BuildingPtr ref = rules::BuildReferenceBuilding(*b, false, {"z_1", "z_2", "z_3", "z_4"}, missing);
  struct TCase { const char* unit; const char* zone; double specificPower; bool recovery; } const cases[] = {
      {"unitAC_RefAbluft", "z_3", 1000.0 / 3600, false}, {"unitAC_RefZuAbluft", "z_4", 2500.0 / 3600, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.unit);
    const TKernelObjectPtr unit = ref->Find("_ResidentialVentilationUnit", c.unit);
    ASSERT_TRUE(unit);
    EXPECT_NEAR(unit->GetSingle("fValue1"), c.specificPower, 1e-6);
    EXPECT_EQ(unit->GetBool("bHeatRecovery"), c.recovery);
    if (c.recovery) {
      EXPECT_FLOAT_EQ(unit->GetSingle("feta_HR"), 0.6f);
    }
    const QString circuit = QStringLiteral("circACH_Ref") + QString::fromLatin1(c.unit).mid(10);
    const QVector<TZoneLink> links = ref->Find("circACH_", circuit)->Children("emisACH_").value(0)->ZoneLinks();
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0].ZoneName, c.zone);
  }
  // The building's own system kinds stay (the residential reference would make both exhaust-only).
  EXPECT_EQ(ref->FindZone("z_4")->Sub("Ventilation").Children("RVDomain_").value(0)->GetInteger("iSystemType"), 1);
}
