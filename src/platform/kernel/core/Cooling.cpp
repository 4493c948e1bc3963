#include "kernel/core/Cooling.h"

#include <algorithm>

namespace kernel::core {

namespace {

// Linear between the tabulated cold-water temperatures 6 and 14 °C, held beyond.
double ByColdWater(double at6, double at14, double coldWater) {
  const double t = std::clamp((coldWater - 6.0) / 8.0, 0.0, 1.0);
  return at6 + t * (at14 - at6);
}

}  // namespace

double StandardEER(const TChillerKind& k) {
  // DIN V 18599-7 (2007-era edition), standard EER for R134a, read from the images of its tables in
  // github.com/VeryColdplay/eco2_guide_center, docs/_tables/2.4.1_2.png (water-cooled: cooling water
  // 27/33 °C, taken for evaporative re-coolers, and 40/45 °C, taken for dry re-coolers; columns piston/
  // scroll, screw, turbo), 2.4.2_2.png (air-cooled: piston/scroll, screw) and 2.4.3_2.png (room units
  // up to 12 kW), commit 9d127b8c380ca6643c2a83cf7ed9b00b971ce2ce; values at 6 and 14 °C cold water.
  static constexpr double kWater[2][3][2] = {
      {{4.0, 4.6}, {4.5, 5.3}, {5.2, 5.9}},  // 27/33 °C
      {{3.1, 3.7}, {2.9, 3.7}, {4.1, 4.8}},  // 40/45 °C
  };
  static constexpr double kAir[2][2] = {{2.8, 3.5}, {3.0, 3.7}};
  switch (k.generator) {
    case 1:
      if (k.compressor < 0 || k.compressor > 2 || k.recooling < 0 || k.recooling > 1) return 0.0;
      return ByColdWater(kWater[k.recooling][k.compressor][0], kWater[k.recooling][k.compressor][1], k.coldWater);
    case 2:
      if (k.compressor < 0 || k.compressor > 1) return 0.0;
      return ByColdWater(kAir[k.compressor][0], kAir[k.compressor][1], k.coldWater);
    case 3:
      // Compact (window, wall) units 2,6, single split 2,7, multi-split 2,9; the VRF value of the
      // source is misprinted ("33.5") and not used.
      switch (k.deviceKind) {
        case 0: return 2.6;
        case 1: return 2.7;
        case 2: return 2.9;
        default: return 0.0;
      }
    default: return 0.0;
  }
}

bool FirstPartLoadTableUse(const std::string& n) {
  for (const char* use : {"1", "2", "3", "4", "5", "16", "17", "18", "20"})
    if (n == use) return true;
  return false;
}

double StandardHeatRatio(double heatingMedium, int recooling, double coldWater) {
  // DIN V 18599-7 (2007-era edition), rated heat ratio of single-stage H2O/LiBr absorption chillers,
  // read from the image docs/_tables/2.5_4.png of github.com/VeryColdplay/eco2_guide_center, commit
  // 9d127b8c380ca6643c2a83cf7ed9b00b971ce2ce: heating medium inlet 80, 90, 110, 130 °C; cooling water
  // 27/33 °C (evaporative re-cooler) and 40/45 °C (dry re-cooler, the source's assignment); cold
  // water 6 and 14 °C. A blank cell (0 here) means the conditions are not admissible. Between the
  // tabulated temperatures the source says to interpolate: linear, where both neighbours are given.
  static constexpr double kMedium[4] = {80, 90, 110, 130};
  static constexpr double kRatio[2][4][2] = {
      {{0.00, 0.71}, {0.69, 0.72}, {0.70, 0.72}, {0.71, 0.73}},  // 27/33 °C
      {{0.00, 0.00}, {0.00, 0.00}, {0.00, 0.71}, {0.70, 0.72}},  // 40/45 °C
  };
  if (recooling < 0 || recooling > 1 || heatingMedium < kMedium[0] - 1e-9 || heatingMedium > kMedium[3] + 1e-9) return 0.0;
  auto atColdWater = [&](int row) {
    const double at6 = kRatio[recooling][row][0], at14 = kRatio[recooling][row][1];
    const double t = (coldWater - 6.0) / 8.0;
    if (t < -1e-9 || t > 1.0 + 1e-9) return 0.0;
    if (t < 1e-9) return at6;
    if (t > 1.0 - 1e-9) return at14;
    return at6 > 0.0 && at14 > 0.0 ? at6 + t * (at14 - at6) : 0.0;
  };
  int row = 0;
  while (row < 2 && heatingMedium > kMedium[row + 1] + 1e-9) ++row;
  const double t = (heatingMedium - kMedium[row]) / (kMedium[row + 1] - kMedium[row]);
  const double lower = atColdWater(row), upper = atColdWater(row + 1);
  if (t < 1e-9) return lower;
  if (t > 1.0 - 1e-9) return upper;
  return lower > 0.0 && upper > 0.0 ? lower + t * (upper - lower) : 0.0;
}

double TCoolingUnitMonth::Heat() const {
  double s = 0;
  for (double h : heat) s += h;
  return s;
}

double TCoolingUnitResult::Final(std::size_t chiller) const {
  double s = 0;
  for (const TCoolingUnitMonth& m : months)
    if (chiller < m.final.size()) s += m.final[chiller];
  return s;
}

double TCoolingUnitResult::Cold(std::size_t chiller) const {
  double s = 0;
  for (const TCoolingUnitMonth& m : months)
    if (chiller < m.cold.size()) s += m.cold[chiller];
  return s;
}

double TCoolingUnitResult::Heat(std::size_t chiller) const {
  double s = 0;
  for (const TCoolingUnitMonth& m : months)
    if (chiller < m.heat.size()) s += m.heat[chiller];
  return s;
}

double TCoolingUnitResult::Aux() const {
  double s = 0;
  for (const TCoolingUnitMonth& m : months) s += m.aux;
  return s;
}

TCoolingUnitResult CalculateCoolingUnit(const TCoolingUnitInput& u) {
  TCoolingUnitResult r;
  for (const TChillerInput& c : u.chillers) {
    const double tabulated = c.plvFromTables ? WeightedStandardPLV(c.kind, u.partLoads) : 0.0;
    r.plv.push_back(tabulated > 0.0 ? tabulated : c.plv > 0.0 ? c.plv : 1.0);
  }
  int calculable = 0;
  for (const TChillerInput& c : u.chillers)
    if (c.calculable) ++calculable;
  for (int m = 0; m < kMonths; ++m) {
    TCoolingUnitMonth& mo = r.months[m];
    mo.outg = u.demand[m];
    mo.final.assign(u.chillers.size(), 0.0);
    mo.cold.assign(u.chillers.size(), 0.0);
    mo.heat.assign(u.chillers.size(), 0.0);
    mo.heatFinal.assign(u.chillers.size(), 0.0);
    // The calculable chillers of a unit share its cold equally; a unit without any shares it
    // among all its chillers (delivered without final energy).
    for (std::size_t i = 0; i < u.chillers.size(); ++i) {
      const TChillerInput& c = u.chillers[i];
      if (calculable == 0) {
        mo.cold[i] = mo.outg / static_cast<double>(u.chillers.size());
        continue;
      }
      if (!c.calculable) continue;
      const double plv = r.plv[i];
      if (c.absorption) {
        if (c.heatRatio <= 0.0) continue;
        mo.cold[i] = mo.outg / calculable;
        mo.heat[i] = mo.cold[i] / (c.heatRatio * plv);
        continue;
      }
      if (c.eer <= 0.0) continue;
      mo.cold[i] = mo.outg / calculable;
      mo.final[i] = mo.cold[i] / (c.eer * plv);
    }
    mo.aux = u.demand[m] > 0.0 ? u.auxPower * u.hours[m] / 1000.0 : 0.0;
  }
  return r;
}

}  // namespace kernel::core
