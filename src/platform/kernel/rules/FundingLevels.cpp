#include "kernel/rules/FundingLevels.h"

namespace kernel::rules {

namespace {

// Mean U-value limits of the non-residential funding levels, W/(m²K).
constexpr std::array<std::array<double, 8>, 3> kMeanULimits = {{
    {0.26, 1.4, 1.4, 2.4, 0.32, 1.7, 1.7, 2.8},  // level 1 (EG 70)
    {0.22, 1.2, 1.2, 2.0, 0.28, 1.5, 1.5, 2.5},  // level 2 (EG 55)
    {0.18, 1.0, 1.0, 1.6, 0.24, 1.3, 1.3, 2.0},  // level 3 (EG 40)
}};

// Limits of q and h of the residential levels 1..5 (EH 160, 85, 70, 55, 40); level 1 has no h limit.
constexpr double kResidentialQ[5] = {1.6001, 0.8501, 0.7001, 0.5501, 0.4001};
constexpr double kResidentialH[5] = {0, 1.0001, 0.8501, 0.7001, 0.5501};

// Limits of q of the non-residential levels 1..4 (EG 160, 70, 55, 40).
constexpr double kNonResidentialQ[4] = {1.6001, 0.7001, 0.5501, 0.4001};

}  // namespace

bool ResidentialLevelHolds(int level, double q, double h) {
  if (level < 1 || level > 5) return false;
  const std::size_t i = static_cast<std::size_t>(level - 1);
  return q <= kResidentialQ[i] && (level == 1 || h <= kResidentialH[i]);
}

int ResidentialFundingLevel(double q, double h) {
  int level = 0;
  for (int l = 1; l <= 5; ++l)
    if (ResidentialLevelHolds(l, q, h)) level = l;
  return level;
}

int NonResidentialMeanUStatus(const std::array<double, 8>& meanU) {
  int status = 0;
  for (int level = 1; level <= 3; ++level) {
    bool all = true;
    for (int i = 0; i < 8; ++i) all = all && meanU[i] < kMeanULimits[level - 1][i] + 0.00001;
    if (all) status = level;
  }
  return status;
}

const std::array<double, 8>& NonResidentialMeanULimits(int status) {
  return kMeanULimits[static_cast<std::size_t>(status < 1 ? 0 : status > 3 ? 2 : status - 1)];
}

bool NonResidentialLevelHolds(int level, double q, int meanUStatus) {
  if (level < 1 || level > 4) return false;
  return q <= kNonResidentialQ[static_cast<std::size_t>(level - 1)] && meanUStatus >= level - 1;
}

int NonResidentialFundingLevel(double q, int meanUStatus) {
  int level = 0;
  for (int l = 1; l <= 4; ++l)
    if (NonResidentialLevelHolds(l, q, meanUStatus)) level = l;
  return level;
}

}  // namespace kernel::rules
