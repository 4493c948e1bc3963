#pragma once
// Levels of the funding proof (efficiency house / efficiency building): reached from the ratios of
// the building to its reference building. A ratio at its limit reaches the level (the limits carry
// a tolerance of 1e-4; the mean U-values one of 1e-5).

#include <array>

namespace kernel::rules {

// Residential: q = Q_p / Q_p,ref, h = H'T / H'T,ref. 0 none, 1 EH 160 (monument), 2 EH 85, 3 EH 70,
// 4 EH 55, 5 EH 40; each level that holds overrides the one before.
int ResidentialFundingLevel(double q, double h);
// Whether the residential level 1..5 holds by itself; level 1 asks for q only.
bool ResidentialLevelHolds(int level, double q, double h);

// Non-residential mean-U status: the highest of the three levels whose eight limits (items 0-3
// zones ≥ 19 °C opaque, transparent, curtain walls, rooflights; 4-7 zones below 19 °C) all hold; 0 none.
int NonResidentialMeanUStatus(const std::array<double, 8>& meanU);
const std::array<double, 8>& NonResidentialMeanULimits(int status);  // status 1..3

// Non-residential: q = Q_p / allowed Q_p and the mean-U status. 0 none, 1 EG 160 (monument),
// 2 EG 70, 3 EG 55, 4 EG 40.
int NonResidentialFundingLevel(double q, int meanUStatus);
// Whether the non-residential level 1..4 holds by itself; each level above 1 asks for the mean-U
// status one below it.
bool NonResidentialLevelHolds(int level, double q, int meanUStatus);

}  // namespace kernel::rules
