// Results of the law and funding proofs: what the rule-set calculations write into the building
// ("GEGResults" of the building) and the program reads back for the requirement values, the
// renewable-energy shares and the 65 % rule.
//
//   building "GEGResults" (_GEGResults)
//     "Residential"    (_GEGResultsWG)   A_N, V_e, A, Q_p, Q_e, H'T, H'T of the reference building,
//                                         allowed H'T for an alteration, allowed Q_p, credit
//     "NonResidential" (_GEGResultsNWG)  the same roles for the net floor area, mean U-values by
//                                         group with their maxima, allowed Q_p new / existing
//     "Obligation"     (_GEGRenewableObligation)  heat demand, measures, fulfilment values,
//                                         options of the 65 % rule
// A value the kernel cannot calculate yet is marked by its availability flag and the reason text
// ("strNotAvailable"); the allowed value is then 0, never a value that would pass.

#include "kernel/model/KernelKind.h"
#include "kernel/model/kinds/KindDeclarations.h"

namespace kernel {

void DeclareLawResultKinds(TKindRegistry& r) {
  {
    // Credit for electricity from renewable sources.
    auto k = r.Declare("_GEGRenewableElectricityCredit", "Anrechnung Strom aus erneuerbaren Energien");
    k.Bool("bMonthly", false).Result();
    k.Bool("bExceedingMinimumRequirements", false).Result();
    k.Bool("bStorageConsidered", false).Result();
    k.Results({"fQ_p_credit"}, "kWh/a").Results({"fRequiredNominalPower"}, "kW").Results({"fRequiredStorage"}, "kWh");
    k.Array("afCredited", 12, "kWh").Result();  // the credited electricity month by month
  }
  {
    auto k = r.Declare("_GEGResultsWG", "Ergebnisse GEG Wohngebäude");
    k.Bool("bCalculated", false).Result();
    k.Bool("bExistingBuilding", false).Result();
    k.Results({"fA_N", "fA"}, "m²").Results({"fV_e", "fV"}, "m³");  // fV: net air volume
    k.Results({"fQ_p", "fQ_e", "fQ_p_Ref", "fQ_p_max"}, "kWh/a");  // fQ_e on the net calorific value
    k.Results({"fQ_p_Factor"});
    k.Results({"fH_T_spec", "fH_T_spec_Ref", "fH_T_spec_max", "fH_T_spec_Alteration"}, "W/(m²K)");
    k.Bool("bQpAvailable", false).Result();
    k.Text("strNotAvailable");
    // One line per value the reference building takes in place of one the kernel does not hold.
    k.Text("strReferenceStandIns");
    k.Sub("Credit", "_GEGRenewableElectricityCredit");
  }
  {
    auto k = r.Declare("_GEGResultsNWG", "Ergebnisse GEG Nichtwohngebäude");
    k.Bool("bCalculated", false).Result();
    k.Bool("bExistingBuilding", false).Result();
    k.Results({"fA_NGF", "fA"}, "m²").Results({"fV_e", "fV"}, "m³");
    k.Results({"fQ_p", "fQ_e", "fQ_p_Ref", "fQ_p_max", "fQ_p_max_New", "fQ_p_max_Existing"}, "kWh/a");
    k.Results({"fQ_p_Factor"});
    k.Results({"fH_T_spec", "fH_T_spec_Ref"}, "W/(m²K)");
    // Mean U-values by group: items 0-3 zones at 19 °C and above (opaque, transparent, curtain
    // walls, rooflights), 4-7 zones from 12 to below 19 °C; their maxima and element counts.
    k.Array("afMeanU", 8, "W/(m²K)").Result();
    k.Array("afMeanUMax", 8, "W/(m²K)").Result();
    k.Array("afMeanUCount", 8).Result();
    k.Bool("bMeanUProofOK", false).Result();
    k.Bool("bQpAvailable", false).Result();
    k.Text("strNotAvailable");
    // Of the reference building: the primary energy of cooling that Anlage 2 Nr. 8 does not count,
    // and one line per value the reference takes in place of one the kernel does not hold.
    k.Results({"fQ_p_Ref_CoolingUncounted"}, "kWh/a");
    k.Text("strReferenceStandIns");
    k.Sub("Credit", "_GEGRenewableElectricityCredit");
  }
  {
    // One measure of the renewable-energy obligation (GEG 2020/2023 §§ 34-45).
    auto k = r.Declare("_GEGRenewableMeasure", "Maßnahme erneuerbare Energien").Standalone();
    k.Int("iKind", 0).Result();          // 1 solar, 2 CHP, 3 CHP (second kind), 4 biomass, 5 heat pump,
                                         // 6 heat recovery, 7 renewable cold, 9 district heat, 10 electricity
    k.Text("strName");
    k.Results({"fAmount", "fCoveredHeat", "fRequiredArea", "fInstalledArea", "fRemainingDemand"});
    k.Results({"fHeatSolid", "fHeatLiquid", "fHeatGaseous", "fHeatCHP", "fDistrictHeat", "fDistrictCold", "fCoveredCold"});
  }
  {
    // One fulfilment option of the 65 % rule (GEG 2024 § 71).
    auto k = r.Declare("_GEG24RenewableHeatingOption", "Erfüllungsoption § 71").Standalone();
    k.Int("iKind", 0).Result();          // 0 none .. 10 biogas heating (see the option table)
    k.Int("iProofKind", 0).Result();     // 0 none, 1 excepted, 2 by calculation, 3 flat-rate fulfilment
    k.Results({"fDeliveredHeat", "fRenewableHeat"}, "kWh/a");
    k.Text("strObjectName");
  }
  {
    auto k = r.Declare("_GEGRenewableObligation", "Pflicht zur Nutzung erneuerbarer Energien");
    k.Bool("bCalculated", false).Result();
    k.Results({"fQ"}, "kWh/a");
    k.Results({"fFulfilmentCHP", "fFulfilmentCHP2", "fFulfilmentBiomassLiquid", "fFulfilmentBiomassSolid",
               "fFulfilmentHeatPump", "fFulfilmentHeatRecovery", "fFulfilmentCold", "fFulfilmentBelowRequirements",
               "fCoverageElectricity", "fDistrict1", "fDistrict2"});
    k.Results({"fShare65"});
    k.Bool("bShare65Met", false).Result();
    k.Text("strNotAvailable");
    k.List("lstMeasures", {"_GEGRenewableMeasure"});
    k.List("lstOptions65", {"_GEG24RenewableHeatingOption"});
  }
  {
    auto k = r.Declare("_GEGResults", "Ergebnisse GEG");
    k.Int("iRuleSet", 0).Result();       // edition that calculated: 3 GEG 2020, 4 GEG 2023, 5 GEG 2024
    k.Bool("bFunding", false).Result();  // a funding calculation (BEG)
    k.Sub("Residential", "_GEGResultsWG");
    k.Sub("NonResidential", "_GEGResultsNWG");
    k.Sub("Obligation", "_GEGRenewableObligation");
  }
  r.Extend("_DIN18599Building").Sub("GEGResults", "_GEGResults");
}

}  // namespace kernel
