#pragma once
// The law and funding proofs of one building: calculates the building and its reference building
// with the monthly balance and writes the proof results into the building's "GEGResults"
// (model/kinds/KindsLaw.cpp). Called by the rule-set objects' calculation entry points.
//
// Residential (GEG §§ 15, 16, 50, 51): Q_p of the reference building, the allowed Q_p
// (factor of the edition × Q_p,ref; × 1,4 for an existing building), H'T of the reference building
// and the allowed H'T (1,0 × H'T,ref; 1,2 × for an extension; 1,4 × the § 50 (2) maximum for an
// alteration). Non-residential (§§ 18, 19, 50): the mean U-values by group against Anlage 3
// (an existing building: the rounded 1,25fache + 40 %). The renewable-energy obligation and the
// options of the 65 % rule as far as the balance carries the generators (heat pumps, direct
// electric heating).
//
// A requirement whose inputs this kernel does not calculate yet (see ReferenceBuilding.h) is not
// available: its flag is false, its reason text says what is missing, the allowed value is 0 and
// the run raises the reason as a kernel warning.

#include "kernel/model/KernelBuilding.h"

namespace kernel::rules {

enum TProofKind { proofLaw, proofLawWithRenewables, proofFunding };

// Raises EKernelFailure when the building or its reference building cannot be calculated in full.
TDIN18599BuildingPtr CalculateLawProof(TDIN18599Building& building, int edition, TProofKind kind);

// The result of the mean-U-value proof of Anlage 3 for one group (zone group and element group).
struct TMeanUGroup {
  double weightedUA = 0, area = 0;
  int count = 0;
  double Mean() const { return area > 0 ? weightedUA / area : 0.0; }
};

// The mean U-values of an extension of a non-residential building (§ 51 (1) Nr. 2): the groups of
// the zones whose extension flag is set, against the 1,25fache of the Anlage 3 value rounded to
// one decimal; overwrites the mean U-values of the law proof, which must have run on the building
// before. Raises EKernelFailure without that proof or without a zone of the extension.
void CalculateExtensionMeanU(TDIN18599Building& building);

// Maximum of the mean U-value of an extension (§ 51 (1) Nr. 2): the 1,25fache of the Anlage 3 value
// rounded to one decimal.
double ExtensionMeanUMaximum(double newBuildingMaximum);

// Maximum of the mean U-value of an existing building (§ 50 (1) Nr. 2 b): the 1,25fache of the
// Anlage 3 value rounded to one decimal, exceeded by no more than 40 %.
double ExistingMeanUMaximum(double newBuildingMaximum);

// The 65 % rule (GEG 2024 § 71 (1)): a share of renewable heat of at least 65 % (exactly 65 % meets
// it, within 1e-5).
bool MeetsRenewableHeatShare(double share);

}  // namespace kernel::rules
