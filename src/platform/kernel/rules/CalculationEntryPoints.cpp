// The calculation entry points of the rule-set objects. Each prepares the run and hands the
// building to the calculation core or to the law proofs.

#include "kernel/core/KernelCalculation.h"
#include "kernel/rules/KernelRuleSets.h"
#include "kernel/rules/LawProof.h"
#include "kernel/rules/ReferenceValues.h"

namespace kernel {

void TKernelNavigator::StartCalculationAccordingDINV18599(TDIN18599Building& building) {
  // On a new building this only settles the kernel's defaults; it calculates no result.
  CheckReady("StartCalculationAccordingDINV18599");
  building.Invoke(QStringLiteral("StartCalculation"));
  core::SettleDefaults(building, TMethodParameters::Of(mEdition).ReferenceClimate());
}

void TKernelRuleSet::CalculateHeatTransferToGroundDIN13370(TDIN18599Building& building) {
  PrepareRun(building, "CalculateHeatTransferToGroundDIN13370");
  // The coefficients written here are those the monthly balance uses for the same elements.
  core::CalculateGroundDIN13370(building);
}

void TKernelRuleSet::CalculateHeatTransferCoefficientForExtensionOfBuilding(TDIN18599Building& building, bool funding) {
  // A funding proof of an extension is held to the same limits: no rule read for it sets others.
  (void)funding;
  PrepareRun(building, "CalculateHeatTransferCoefficientForExtensionOfBuilding");
  rules::CalculateExtensionMeanU(building);
}

bool TKernelNavigator2018::CalculateForDIN18599Ver2018(TDIN18599Building& building) {
  PrepareRun(building, "CalculateForDIN18599Ver2018");
  return core::RunMonthlyBalance(building, core::edition2018);
}

bool TKernelNavigator2024::CalculateForDIN18599Ver2024(TDIN18599Building& building) {
  PrepareRun(building, "CalculateForDIN18599Ver2024");
  // This kernel carries no method difference between the 2024 and the 2018 edition: the run says
  // so in its protocol and in the building's results instead of presenting them as distinct.
  return core::RunMonthlyBalance(building, core::edition2024CalculatedAs2018);
}

TDIN18599BuildingPtr TKernelGEG20::CalculateForGEG20(TDIN18599Building& building) {
  PrepareRun(building, "CalculateForGEG20");
  return rules::CalculateLawProof(building, rules::lawGEG2020, rules::proofLaw);
}

TDIN18599BuildingPtr TKernelGEG20::CalculateForGEG20AndUseOfRenewables(TDIN18599Building& building) {
  PrepareRun(building, "CalculateForGEG20AndUseOfRenewables");
  return rules::CalculateLawProof(building, rules::lawGEG2020, rules::proofLawWithRenewables);
}

TDIN18599BuildingPtr TKernelGEG20::CalculateForBEG21(TDIN18599Building& building) {
  PrepareRun(building, "CalculateForBEG21");
  return rules::CalculateLawProof(building, rules::lawGEG2020, rules::proofFunding);
}

TDIN18599BuildingPtr TKernelGEG23::CalculateForGEG23(TDIN18599Building& building) {
  PrepareRun(building, "CalculateForGEG23");
  return rules::CalculateLawProof(building, rules::lawGEG2023, rules::proofLaw);
}

TDIN18599BuildingPtr TKernelGEG23::CalculateForGEG23AndUseOfRenewables(TDIN18599Building& building) {
  PrepareRun(building, "CalculateForGEG23AndUseOfRenewables");
  return rules::CalculateLawProof(building, rules::lawGEG2023, rules::proofLawWithRenewables);
}

TDIN18599BuildingPtr TKernelGEG23::CalculateForBEG23(TDIN18599Building& building) {
  PrepareRun(building, "CalculateForBEG23");
  return rules::CalculateLawProof(building, rules::lawGEG2023, rules::proofFunding);
}

TDIN18599BuildingPtr TKernelGEG24::CalculateForGEG24(TDIN18599Building& building) {
  PrepareRun(building, "CalculateForGEG24");
  return rules::CalculateLawProof(building, rules::lawGEG2024, rules::proofLaw);
}

TDIN18599BuildingPtr TKernelLCA::CalculateForQNG(TDIN18599Building& buildingLCA) {
  PrepareRun(buildingLCA, "CalculateForQNG");
  // The life-cycle building is balanced like the building of a funding proof under GEG 2023; its
  // results give the operational energy per carrier, and the reference building returned gives
  // the final energies of gas and electricity from which the program derives the non-residential
  // requirement values.
  return rules::CalculateLawProof(buildingLCA, rules::lawGEG2023, rules::proofFunding);
}

}  // namespace kernel
