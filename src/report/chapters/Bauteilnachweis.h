#pragma once
// The chapter of the component-by-component proof: each element construction, window
// construction and window of the variant that takes part in the law's or the funding bank's
// proof of single measures, with its U-value, the requirement and the verdict.

#include "report/chapters/KapitelKontext.h"

// Writes nothing in a kind of proof other than the two component proofs.
void WriteComponentProof(TKapitelKontext& k, int V);

// The verdict of one element: the U-value rounded to two decimals (half to even) against the
// requirement; no requirement (below 0.00001) is always met, a missing U-value (0) never meets one.
bool ComponentRequirementMet(double u, double requirement);
