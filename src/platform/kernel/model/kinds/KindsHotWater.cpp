// Hot-water services: circuits, distributions, transfer, pipes, pumps, storage, generators.

#include "kernel/model/kinds/KindDeclarations.h"
#include "kernel/model/kinds/ServiceKindHelpers.h"

namespace kernel {

using namespace services;

void DeclareHotWaterKinds(TKindRegistry& r) {
  {
    auto k = r.Declare("circDHW_", "TW-Kreis").Prefix("circDHW_");
    Circuit(k);
  }
  {
    auto k = r.Declare("distDHW_", "TW-Verteilung").Prefix("distDHW_").Owners({"circDHW_"});
    Distribution(k);
  }
  {
    auto k = r.Declare("udistDHW_", "TW-Verteilung der Erzeugungseinheit").Prefix("udistDHW_").Owners({"unitDHW_"});
    Distribution(k);
  }
  {
    auto k = r.Declare("emisDHWType_", "TW-Übergabe-Typ").Prefix("emisDHWType_");
    Type(k);
  }
  r.Declare("emisDHW_", "TW-Übergabe").Prefix("emisDHW_").Owners({"circDHW_"})
      .Link("refType", {"emisDHWType_"})
      .ZoneLinks();

  {
    auto k = r.Declare("pipeDHWType_", "TW-Leitungstyp").Prefix("pipeDHWType_");
    PipeType(k);
  }
  for (const char* p : {"pipeDHWV_", "pipeDHWS_", "pipeDHWA_"}) {
    auto k = r.Declare(p, "TW-Leitung").Prefix(p);
    Pipe(k, kHotWaterDistributions, {"pipeDHWType_"});
  }
  {
    auto k = r.Declare("pumpDHWType_", "Zirkulationspumpen-Typ").Prefix("pumpDHWType_");
    PumpType(k);
  }
  {
    auto k = r.Declare("pumpDHW_", "Zirkulationspumpe").Prefix("pumpDHW_");
    Pump(k, kHotWaterDistributions, {"pumpDHWType_"});
  }

  // Storage (kind code 0 indirectly heated, 1 bivalent solar, 2 electric, 3 directly gas-heated).
  {
    auto k = r.Declare("wstorType_", "TW-Speichertyp").Prefix("wstorType_");
    Type(k);
    k.Int("iOption", 0).Range(0, 10)
        .Single("fV_S", 0, "l").Range(0, 1e7)
        .Single("fV_standby", 0, "l").Range(0, 1e7)
        .Single("fV_solar", 0, "l").Range(0, 1e7)
        .Single("fq_B_S", 0, "kWh/d").Range(0, 1e4)
        .Single("fP_pump", 0, "W").Range(0, 1e6);
  }
  r.Declare("wstor_", "TW-Speicher").Prefix("wstor_").Owners({"unitDHW_"})
      .Int("iOption", 0).Range(0, 10)
      .Bool("bUnitWithoutDistribution", false)
      .Bool("bFurtherSwitch", false)
      .Sub("Location", "_P0Location")
      .Link("refType", {"wstorType_"})
      .Single("fV_S", 0, "l").Range(0, 1e7).Optional()
      .Single("fV_standby", 0, "l").Range(0, 1e7).Optional()
      .Single("fV_solar", 0, "l").Range(0, 1e7).Optional()
      .Single("fq_B_S", 0, "kWh/d").Range(0, 1e4).Optional()
      .Single("fP_pump", 0, "W").Range(0, 1e6).Optional();

  const QStringList dhwUnit = {"unitDHW_"};
  // Hot water by a heating boiler.
  {
    auto k = r.Declare("wgen1_", "TW-Erzeugung durch Heizkessel").Prefix("wgen1_");
    Generator(k, dhwUnit, {});
    k.Link("refHeatingGenerator", {"hgen1_", "hgen2_", "hgen3_", "hgen4_", "hgen17_", "hgen18_", "hgen27_"})
        .Single("fValue1", 0).Single("fValue2", 0);
  }
  // Electric generation.
  {
    auto k = r.Declare("wgen2Type_", "elektrische TW-Erzeugung, Typ").Prefix("wgen2Type_");
    Type(k);
    k.Int("iControl", 0).Range(0, 1);
    auto g = r.Declare("wgen2_", "elektrische TW-Erzeugung").Prefix("wgen2_");
    Generator(g, dhwUnit, {"wgen2Type_"});
  }
  // Directly gas-heated storage as generator.
  {
    auto k = r.Declare("wgen3Type_", "direkt gasbeheizter Speicher, Typ").Prefix("wgen3Type_");
    Type(k);
    k.Single("fValue1", 0).Optional();
    auto g = r.Declare("wgen3_", "direkt gasbeheizter Speicher").Prefix("wgen3_");
    Generator(g, dhwUnit, {"wgen3Type_"});
    g.Link("refStorage", {"wstor_"});
  }
  // Boilers.
  {
    auto k = r.Declare("wgen5Type_", "TW-Kessel, Typ").Prefix("wgen5Type_");
    Type(k);
    k.Int("iBoilerKind", 0).Range(0, 10)
        .Int("iBurnerKind", 0).Range(0, 1)
        .Bool("bElectricBoilerControl", false)
        .Single("fq_B_70", 0).Single("feta_n", 0).Single("fValue5", 0).Single("fValue7", 0)
        .Single("fQ_n", 0, "kW").Range(0, 1e5);
    auto g = r.Declare("wgen5_", "TW-Kessel").Prefix("wgen5_");
    Generator(g, dhwUnit, {"wgen5Type_"});
    g.Single("fq_B_70", 0).Optional().Single("feta_n", 0).Optional()
        .Single("fValue5", 0).Optional().Single("fValue7", 0).Optional()
        .Single("fQ_n", 0, "kW").Range(0, 1e5).Optional();
  }
  // Solar system for hot water only.
  {
    auto k = r.Declare("wgen4Type_", "TW-Solaranlage, Typ").Prefix("wgen4Type_");
    Type(k);
    k.Int("iCollectorKind", 0).Range(0, 10)
        .Bool("bStandardSolarPump", true)
        .Single("fValue5", 0).Optional().Single("fValue6", 0).Optional()
        .Single("fValue7", 0).Optional().Single("fValue8", 0).Optional();
    auto g = r.Declare("wgen4_", "TW-Solaranlage").Prefix("wgen4_");
    Generator(g, dhwUnit, {"wgen4Type_"});
    g.Link("refStorage", {"wstor_"})
        .Bool("bCollectorSwitch1", false).Bool("bCollectorSwitch2", false).Bool("bCollectorSwitch3", false)
        .Single("fOrientation", 0, "°").Range(-180, 360)
        .Single("fTilt", 45, "°").Range(0, 90)
        .Single("fA_aperture", 0, "m²").Range(0, 1e6).Optional()
        // A tabulated annual yield standing in for the collector model (reference buildings only).
        .Single("fQ_sol_Table", 0, "kWh/a").Range(0, 1e9).Optional()
        .Single("fP_solarpump", 0, "W").Range(0, 1e5)
        .Sub("PumpRunningTime", "_P0MonthlyValue")
        .Obj("objGainsDHW", {"_P0MonthlyValue"});
  }
  // Combined heat and power.
  {
    auto g = r.Declare("wgen8_", "TW-Kraft-Wärme-Kopplung").Prefix("wgen8_");
    Generator(g, dhwUnit, {});
    g.Bool("bHeatingNetwork", false)
        .Bool("bPowerCredit", false)
        .Bool("bDerivedValue1", false).Bool("bDerivedValue2", false)
        .Single("fKappa", 1).Range(0, 1).Optional()
        .Single("fSigma", 0).Range(0, 10).Optional()
        .Single("feta_CHP", 0).Range(0, 2)
        .Single("fP_firing", 0, "kW").Range(0, 1e6)
        .Single("fFp", 0).Result();
  }
  // District heat.
  {
    auto k = r.Declare("wgen9Type_", "TW-Fernwärme, Typ").Prefix("wgen9Type_");
    Type(k);
    k.Int("iMedium", 0).Range(0, 3).Int("iInsulationClass", 0).Range(0, 3);
    auto g = r.Declare("wgen9_", "TW-Fernwärme").Prefix("wgen9_");
    Generator(g, dhwUnit, {"wgen9Type_"});
    g.Bool("bFlowTemperatureControl", false).Link("refPartner", {"wgen9_", "hgen11_"});
  }
  // Heat pumps.
  {
    auto k = r.Declare("wgen6Type_", "TW-Wärmepumpe, Typ").Prefix("wgen6Type_");
    HeatPumpType(k);
    auto g = r.Declare("wgen6_", "TW-Wärmepumpe").Prefix("wgen6_");
    Generator(g, dhwUnit, {"wgen6Type_"});
    HeatPumpGenerator(g);
  }
  {
    auto k = r.Declare("wgen17Type_", "Abluft-Wärmepumpe TW, Typ").Prefix("wgen17Type_");
    HeatPumpType(k);
    auto g = r.Declare("wgen17_", "Abluft-Wärmepumpe TW").Prefix("wgen17_");
    Generator(g, dhwUnit, {"wgen17Type_"});
    HeatPumpGenerator(g);
    g.Bool("bReheating", false);
  }
  // Fresh-water station.
  {
    auto k = r.Declare("wgen18Type_", "Frischwasserstation, Typ").Prefix("wgen18Type_");
    Type(k);
    k.Bool("bElectricReheating", false).Single("fValue1", 0);
    auto g = r.Declare("wgen18_", "Frischwasserstation").Prefix("wgen18_");
    Generator(g, dhwUnit, {"wgen18Type_"});
    g.Link("refHeatingCircuit", {"circH_"}).Int("iConnectionKind", 0).Range(0, 2);
  }
}

}  // namespace kernel
