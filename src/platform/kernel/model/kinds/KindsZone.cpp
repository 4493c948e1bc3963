// Zones with their sub-objects, use profiles, hot-water demand and room ventilation.

#include "kernel/model/KernelKind.h"
#include "kernel/model/KernelObject.h"
#include "kernel/model/kinds/KindDeclarations.h"

namespace kernel {

namespace {

// The zone's preparation: derives the status flags from the conditioning codes at once, so that
// the input steps that follow can read them.
void PrepareZone(TKernelObject& zone) {
  const bool createdUnconditioned = zone.GetBool(QStringLiteral("bUnconditionedZone"));
  const int staticSystem = zone.GetInteger(QStringLiteral("iStaticSystem"));
  const int air = zone.Sub(QStringLiteral("Ventilation")).Sub(QStringLiteral("AirHandling")).GetInteger(QStringLiteral("iAirConditioning"));
  const bool residential = zone.Sub(QStringLiteral("Ventilation")).GetBool(QStringLiteral("bResidentialZone"));
  const bool heated = !createdUnconditioned && (staticSystem == 1 || staticSystem == 3 || air >= 2);
  const bool cooled = !createdUnconditioned && (staticSystem == 2 || staticSystem == 3 || air == 3);
  const bool unconditioned = createdUnconditioned || (!heated && !cooled && air == 0);
  TKernelObject& status = zone.Sub(QStringLiteral("Status"));
  status.SetResultBool(QStringLiteral("bHeated"), heated);
  status.SetResultBool(QStringLiteral("bCooled"), cooled);
  status.SetResultBool(QStringLiteral("bUnconditioned"), unconditioned);
  status.SetResultBool(QStringLiteral("bResidential"), residential);
  status.SetResultBool(QStringLiteral("bLivingArea"), residential && !unconditioned);
}

}  // namespace

void DeclareZoneKinds(TKindRegistry& r) {
  // People density and internal gains of a use profile.
  r.Declare("_P10PeopleDensityAndInternalGains", "Personenbelegung und interne Wärmequellen").Standalone()
      .Single("fOccupancy", 0, "m²/Person").Range(-1, 1e5)
      .Single("fq_I_p", 0, "Wh/(m²d)").Range(-1, 1e4)
      .Single("fq_I_fac", 0, "Wh/(m²d)").Range(-1, 1e4)
      .Single("fFurther", 0).Range(-1, 1e5);

  // Use profile (DIN V 18599-10); user profiles are named "UserProfile_" + ID, the kernel's
  // standard profiles by their identifier ("u01_Single_Office", ...).
  r.Declare("_P10UserProfile", "Nutzungsprofil").Standalone()
      .Single("fUsageBegin", 7, "h").Range(0, 24)
      .Single("fUsageEnd", 18, "h").Range(0, 24)
      .Single("fDailyUsageHours", 11, "h").Range(0, 24)
      .Single("fAnnualUsageDays", 250, "d/a").Range(0, 366)
      .Single("fAnnualDayHours", 2543, "h/a").Range(0, 8784)
      .Single("fAnnualNightHours", 207, "h/a").Range(0, 8784)
      .Single("fHVACBegin", 5, "h").Range(0, 24)
      .Single("fHVACEnd", 18, "h").Range(0, 24)
      .Single("fDailyHVACHours", 13, "h").Range(0, 24)
      .Single("fHeatingBegin", 5, "h").Range(0, 24)
      .Single("fHeatingEnd", 18, "h").Range(0, 24)
      .Single("fDailyHeatingHours", 13, "h").Range(0, 24)
      .Single("fAnnualOpDaysHVAC", 250, "d/a").Range(0, 366)
      .Single("fTheta_H_soll", 21, "°C").Range(-50, 60)
      .Single("fTheta_C_soll", 24, "°C").Range(-50, 60)
      .Single("fTheta_H_min", 20, "°C").Range(-50, 60)
      .Single("fTheta_C_max", 26, "°C").Range(-50, 60)
      .Single("fDeltaTheta_NA", 4, "K").Range(0, 50)
      .Int("iHumidityRequirement", 1).Range(0, 10)
      .Single("fV_A", 4, "m³/(hm²)").Range(0, 1000)
      .Single("fV_A_Geb", -1, "m³/(hm²)").Range(-1, 1000)
      .Single("fF_RLT", -1).Range(-1, 10)
      .Single("fC_RLT", -1).Range(-1, 10)
      .Single("fE_m", 500, "lx").Range(0, 1e5)
      .Single("fh_Ne", 0.8, "m").Range(0, 100)
      .Single("fk_A", 0.84).Range(0, 10)
      .Single("fC_A", 0.3).Range(0, 10)
      .Single("fk_room", 1).Range(0, 100)
      .Single("fF_t", 1).Range(0, 10)
      .Single("fq_I_p", 70, "Wh/(m²d)").Range(-1, 1e4)
      .Single("fq_I_fac", 0, "Wh/(m²d)").Range(-1, 1e4)
      .Single("fk_VB", 1).Range(0, 10)
      .Obj("objGains", {"_P10PeopleDensityAndInternalGains"})
      .Obj("objGains2", {"_P10PeopleDensityAndInternalGains"})
      .Bool("bSetting1", false).Bool("bSetting2", false).Bool("bSetting3", false)
      .Single("fFactor1", 0.9).Range(0, 10)
      .Single("fFactor2", 0.9).Range(0, 10)
      .Single("fUserElectricity", 0, "Wh/(m²d)").Range(0, 1e4)
      .Single("fDHWDemand", 0, "kWh/(m²a)").Range(0, 1e4)
      .Single("fa_tb", 0.15).Range(0, 1)
      .Single("fn_nutz1", 0, "1/h").Range(0, 100)
      .Single("fn_nutz2", 0, "1/h").Range(0, 100)
      .Bool("bStandardProfile", false);

  // Own hot-water demand values ("UserProfileDHW_" + ID) or a standard hot-water profile.
  r.Declare("_P10ApproximateDHWDemandParameter", "Trinkwarmwasser-Bedarfsparameter").Standalone()
      .Single("fq_w_b_area", 0, "Wh/(m²d)").Range(0, 1e5)
      .Single("fq_w_b_use", 0, "kWh").Range(0, 1e5)
      .Int("in_sp", 1).Range(0, 1000)
      .Bool("bStandardProfile", false);

  // Hot-water demand of a zone, created by its boundary conditions.
  r.Declare("dhw_", "Trinkwarmwasserbedarf").Prefix("dhw_").Owners({"_P10BoundaryCondition"})
      .Link("refCoveringZone", {"z_"})
      .Link("refProfile", {"_P10ApproximateDHWDemandParameter"})
      .Int("iDemandBasis", 1).Range(0, 2)
      .Single("fReferenceArea", 0, "m²").Range(0, 1e7)
      .Single("fMultiplier", 0).Range(0, 1e7);

  r.Declare("_P10BoundaryCondition", "Randbedingungen")
      .Link("refProfile", {"_P10UserProfile"})
      .Int("iProfileMode", 0).Range(0, 10)
      .Bool("bRVDemandDependent", false)
      .Single("fA_nc", 0, "m²").Range(0, 1e7)
      .Bool("bHeatRecoveryShower", false)
      .Single("fShowerShare", 0).Range(0, 1)
      .Bool("bLowHeating", false)
      .Bool("bPartialHeating", false)
      .Int("iHotWaterMarker", 0).Range(0, 2);   // 1 transfer with marker, 2 hydraulic electric heater

  // Room-ventilation domain of a residential zone.
  r.Declare("RVDomain_", "Wohnungslüftungsbereich").Prefix("RVDomain_").Owners({"_P0ZoneVentilation"})
      .Int("iSystemType", 0).Range(0, 4)
      .Single("fA_k", 0, "m²").Range(0, 1e7)
      .Single("fn_mech1", 0, "1/h").Range(0, 100)
      .Single("fn_mech2", 0, "1/h").Range(0, 100);

  r.Declare("_P0AirHandlingData", "RLT-Daten der Zone")
      .Int("iAirConditioning", 0).Range(0, 3)
      .Int("iSystemType", 0).Range(0, 4)
      .Bool("bCoversFullAirChange", false)
      .Bool("bHumidification", false)
      .Bool("bIncreasedFlowForCooling", false)
      .Single("fV_ABL_design", 0, "m³/h").Range(0, 1e8)
      .Single("fV_ZUL_design", 0, "m³/h").Range(0, 1e8)
      .Single("fn_mech", 0, "1/h").Range(0, 1000);

  r.Declare("_P0VentilationExtra", "Lüftung, weitere Daten");

  r.Declare("_P0ZoneVentilation", "Lüftung der Zone")
      .Sub("AirHandling", "_P0AirHandlingData")
      .Sub("Extra", "_P0VentilationExtra")
      .Bool("bResidentialZone", false)
      .Bool("bAirTransferDevices", false)
      .Int("iDemandSensorClass", 0).Range(0, 10)
      .Single("fV_dot_a_Gebdesign", 0, "m³/h").Range(0, 1e8)
      .Single("fC_RLT", 0).Range(-1, 10)
      .Single("fF_RLT_design", 0).Range(-1, 10)
      .Int("iAirtightnessCategory", 1).Range(0, 4)
      .Single("fn50", 0, "1/h").Range(0, 100)
      .Single("fWind_e", 0.07).Range(0, 1)
      .Single("fWind_f", 15).Range(0, 100)
      .Int("iLocation", 0).Range(0, 2)
      .Single("fAirHeatingCoverage", 0, "-").Range(0, 1)
      .Link("refSupplyTransferZone", {"z_"})
      .Single("fSupplyTransferFlow", 0, "m³/h").Range(0, 1e8)
      .Link("refExhaustTransferZone", {"z_"})
      .Single("fExhaustTransferFlow", 0, "m³/h").Range(0, 1e8);

  r.Declare("_DIN13370DataZone", "Erdreich DIN EN ISO 13370")
      .Bool("bEdgeInsulation", false)
      .Int("iEdgeInsulationKind", 0).Range(0, 2)
      .Single("fD_horz", 0, "m").Single("fB_horz", 0, "m").Single("fR_horz", 0, "m²K/W")
      .Single("fD_vert", 0, "m").Single("fB_vert", 0, "m").Single("fR_vert", 0, "m²K/W")
      .Bool("bFloorToGround", false).Bool("bElevatedFloor", false).Bool("bBasement", false)
      .Single("fP_FloorToGround", 0, "m").Single("fW_FloorToGround", 0, "m")
      .Single("fP_Basement", 0, "m").Single("fW_Basement", 0, "m")
      .Single("fP_Elevated_Floor", 0, "m").Single("fW_Elevated_Floor", 0, "m")
      .Single("fR_Elevated_Floor", 0, "m²K/W").Single("fU_Elevated_Floor", 0, "W/(m²K)")
      .Single("fEpsilon_Elevated_Floor", 0).Single("fh_Elevated_Floor", 0, "m")
      .Single("fz", 0, "m").Result();  // depth of a heated basement's floor below ground

  r.Declare("_EnEVRelatedInputZones", "Eingaben GEG der Zone")
      .Bool("bExtension", false)
      .Single("fRoomHeight", -1, "m").Range(-1, 100);

  r.Declare("_P0AutomationClass", "Gebäudeautomation")
      .Int("iHeatingClass", 0).Range(0, 3)
      .Int("iCoolingClass", 0).Range(0, 3);

  // The flags the kernel derives for the zone.
  r.Declare("_P0ZoneResultsParameter", "Zonenstatus")
      .Bool("bHeated", false).Result()
      .Bool("bCooled", false).Result()
      .Bool("bUnconditioned", true).Result()
      .Bool("bResidential", false).Result()
      .Bool("bLivingArea", false).Result();

  r.Declare("_P4ZoneLighting", "Beleuchtung der Zone").Op("Prepare");

  r.Declare("z_", "Zone").Prefix("z_").Owners({"_DIN18599Building"})
      .Sub("BoundaryCondition", "_P10BoundaryCondition")
      .Sub("Ventilation", "_P0ZoneVentilation")
      .Sub("Geometry", "_P0Geometry")
      .Sub("GroundData", "_DIN13370DataZone")
      .Sub("RelatedInput", "_EnEVRelatedInputZones")
      .Sub("Automation", "_P0AutomationClass")
      .Sub("Status", "_P0ZoneResultsParameter")
      .Sub("Lighting", "_P4ZoneLighting")
      .Bool("bUnconditionedZone", false)
      .Int("iStaticSystem", 0).Range(0, 3)
      .Int("iHeatingModeOpTime", 0).Range(0, 2)
      .Int("iHeatingModeNonOpTime", 0).Range(0, 2)
      .Int("iHeatCapacityMode", 0).Range(0, 3)            // 0 calculated, 1 light, 2 medium, 3 heavy
      .Single("fC_eff_Sum", 0, "Wh/K").Range(0, 1e10)
      .Int("iThermalBridgeKind", 1).Range(0, 7)
      .Single("fThermalBridgeSurcharge", 0, "W/(m²K)").Range(-10, 10)
      .Single("fThermalBridgeSum", 0, "W/K").Range(-1e7, 1e7)
      .Bool("bHasLinearThermalBridges", false)
      .Bool("bAdaptiveSetback", false)
      .Bool("bReheatingInformationLink", false)
      .Bool("bCoolingOffNonOpTime", false)
      .Bool("bCoolingDemandDependent", false)
      .Bool("bSummerProtectionOK", false)
      .Int("iTypeUnconditioned", 0).Range(0, 2)
      .Op("Prepare");
  SetOperationHandler(QStringLiteral("z_"), QStringLiteral("Prepare"), PrepareZone);
}

}  // namespace kernel
