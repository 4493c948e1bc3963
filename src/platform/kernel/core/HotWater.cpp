#include "kernel/core/HotWater.h"

#include "kernel/core/ZoneBalance.h"

#include "kernel/core/EnergyBalance.h"

#include <algorithm>
#include <cmath>

namespace kernel::core {

TMonthly ResidentialHotWaterDemand(double perArea, double aNGF) {
  TMonthly r{};
  for (int m = 0; m < kMonths; ++m) r[m] = perArea * aNGF * kDaysInMonth[m] / kDaysInYear;
  return r;
}

double ResidentialHotWaterDemandPerArea(double areaPerDwelling) {
  return std::max(16.5 - 0.05 * std::max(0.0, areaPerDwelling), 8.5);
}

TMonthly NonResidentialHotWaterDemand(double perAreaPerDay, double area, double usageDaysPerYear) {
  TMonthly r{};
  const auto days = UsageDays(usageDaysPerYear);
  for (int m = 0; m < kMonths; ++m) r[m] = perAreaPerDay * area * days[m] / 1000.0;
  return r;
}

TMonthly UseRelatedHotWaterDemand(double perUnitPerDay, double units, double usageDaysPerYear) {
  TMonthly r{};
  const auto days = UsageDays(usageDaysPerYear);
  for (int m = 0; m < kMonths; ++m) r[m] = perUnitPerDay * units * days[m];
  return r;
}

std::vector<TPipeRun> HotWaterPipes(const TBuildingGeometry& g, bool circulation, bool distributionInUnheated, int usageGroup,
                                    bool decentral) {
  const double l = g.length, b = g.width, n = g.storeys, h = g.storeyHeight;
  const bool tabulated = usageGroup == hwgResidential || usageGroup == hwgOffice || usageGroup == hwgSchool;
  if (decentral || !tabulated) {
    if (circulation)
      return {{2.0 * l + 0.0125 * l * b, 0.200, !distributionInUnheated},
              {0.075 * l * b * n * h, 0.255, true},
              {0.075 * l * b * n, 0.255, true, true}};
    return {{l + 0.0625 * l * b, 0.200, !distributionInUnheated},
            {0.038 * l * b * n * h, 0.255, true},
            {0.05 * l * b * n, 0.255, true, true}};
  }
  const double a = std::max(0.0, g.NetFloorArea()), perStorey = a / std::max(1, g.storeys);
  double lv = 0, ls = 0, la = 0;
  if (usageGroup == hwgOffice || usageGroup == hwgSchool) {
    lv = 5.40 * std::pow(perStorey, 0.49);
    ls = 0.025 * std::pow(a, 0.97);
    la = usageGroup == hwgSchool ? 2.39 * std::pow(a, 0.43) : 0.02 * a;
  } else {
    lv = 0.11 * std::pow(perStorey, 1.24);
    ls = 0.005 * std::pow(a, 1.38);
    la = 0.09 * a;
  }
  const double half = circulation ? 1.0 : 0.5;
  return {{lv * half, 0.200, !distributionInUnheated}, {ls * half, 0.255, true}, {la, 0.255, true, true}};
}

double StandardCirculationHours(double netFloorArea, bool apartmentBuilding) {
  if (netFloorArea <= 0.0) return 24.0;
  const double z = std::min(24.0, 10.0 + 1.0 / (0.07 + 50.0 / netFloorArea));
  return apartmentBuilding ? std::max(16.0, z) : z;
}

double UncirculatedLineTemperature(double uPerLength) { return 25.0 * std::pow(uPerLength, -0.2); }

double HotWaterPipeLoss(const TPipeRun& p, bool circulation, double circulationHours, double ambient, double hours) {
  if (p.uPerLength <= 0.0 || p.length <= 0.0 || hours <= 0.0) return 0.0;
  const double free = std::max(0.0, UncirculatedLineTemperature(p.uPerLength) - ambient);
  double kelvinHours = free * hours;
  if (circulation && !p.branch) {
    const double running = std::clamp(circulationHours, 0.0, 24.0) / 24.0;
    kelvinHours = std::max(0.0, kThetaCirculation - ambient) * hours * running + 0.5 * free * hours * (1.0 - running);
  }
  return p.uPerLength * p.length * kelvinHours / 1000.0;
}

TCirculationPumpDesign CirculationPumpDesign(const TCirculationPump& pump, const std::vector<TPipeRun>& pipes, const TBuildingGeometry& g,
                                             bool storagePresent, double thetaInside) {
  TCirculationPumpDesign d;
  for (const TPipeRun& p : pipes)
    if (!p.branch) d.designLoss += p.uPerLength * p.length * std::max(0.0, kThetaCirculation - thetaInside);
  d.flow = d.designLoss / (1.15 * 5.0 * 1000.0);  // m³/h
  d.maxPipeLength = pump.maxPipeLength >= 0 ? pump.maxPipeLength : 2.0 * (g.length + 2.5 + g.storeys * g.storeyHeight);
  d.heaterPressure = pump.waterHeaterPressure >= 0 ? pump.waterHeaterPressure : storagePresent ? 1.0 : 15.0;
  d.pressure = 0.1 * d.maxPipeLength + 12.0 + d.heaterPressure;  // kPa
  d.hydraulic = 0.2778 * d.pressure * d.flow;                     // W
  d.expenditure = d.hydraulic > 0.0 ? 1.25 + std::sqrt(200.0 / d.hydraulic) : 0.0;
  return d;
}

double CirculationPumpEnergy(const TCirculationPump& pump, const std::vector<TPipeRun>& pipes, const TBuildingGeometry& g,
                             bool storagePresent, double circulationHours, double days, double thetaInside) {
  const double hours = std::clamp(circulationHours, 0.0, 24.0) * days;
  if (pump.power >= 0.0) return pump.power * hours / 1000.0;
  const TCirculationPumpDesign d = CirculationPumpDesign(pump, pipes, g, storagePresent, thetaInside);
  if (d.designLoss <= 0.0) return 0.0;
  const double cp = pump.controlled ? 0.50 + 0.63 : 0.25 + 0.94;
  return d.hydraulic / 1000.0 * hours * d.expenditure * cp;
}

double LiftShare(double thetaStorage, double thetaSink) {
  if (thetaStorage <= thetaSink || thetaStorage <= kThetaColdWater) return 0.0;
  return std::clamp((thetaStorage - thetaSink) / (thetaStorage - kThetaColdWater), 0.0, 1.0);
}

double HotWaterSink(const TGeneratorInput& pump) {
  return std::isnan(pump.sinkMax) ? kThetaHeatPumpSink : std::min(kThetaHeatPumpSink, pump.sinkMax);
}

TMonthly THotWaterChainResult::FinalEnergyMonthly(std::size_t generator) const {
  TMonthly r{};
  for (int m = 0; m < kMonths; ++m)
    if (generator < months[m].generators.size()) r[m] = months[m].generators[generator].finalEnergy;
  return r;
}

TMonthly THotWaterChainResult::AuxMonthly() const {
  TMonthly r{};
  for (int m = 0; m < kMonths; ++m) r[m] = months[m].auxD + months[m].auxG + months[m].auxSol;
  return r;
}

THotWaterChainResult CalculateHotWaterChain(const THotWaterChainInput& in, const TClimate& climate) {
  if (in.generators.empty()) throw ECoreError("Der Trinkwarmwasser-Erzeugungseinheit ist kein Erzeuger zugeordnet.");
  THotWaterChainResult r;
  double shares = 0.0;
  for (const TGeneratorInput& g : in.generators) shares += g.share;
  if (shares <= 0.0) throw ECoreError("Die Deckungsanteile der Trinkwarmwasser-Erzeuger ergeben 0 %.");
  const std::vector<TPipeRun> pipes = in.pipes.empty()
      ? HotWaterPipes(in.geometry, in.circulation, in.distributionInUnheated, in.usageGroup, in.decentral)
      : in.pipes;
  for (const TPipeRun& p : pipes) r.pipeLength += p.length;
  r.pipes = pipes;
  const double circulationHours = !in.circulation ? 0.0
      : in.circulationHours >= 0 ? std::min(24.0, in.circulationHours)
      : StandardCirculationHours(in.geometry.NetFloorArea(), in.apartmentBuilding);
  r.circulationHours = circulationHours;
  // A generator without a nominal power gets 1,1 × the design load, at least the storage's
  // charging power (the volume in litres / 20, in kW).
  for (const TGeneratorInput& g : in.generators) {
    TGeneratorInput sized = g;
    sized.share = g.share / shares;
    sized.fHsHi = GrossOverNet(g.carrier);
    if (sized.nominalPower <= 0.0) sized.nominalPower = std::max({1.0, 1.1 * in.designLoad * sized.share, in.storageVolume / 20.0});
    if (sized.hotWaterLift && sized.backupHeater) sized.reheatShare = LiftShare(in.storageTheta, HotWaterSink(sized));
    r.generators.push_back(WithDefaults(sized));
  }
  // Hot-water heat pumps without a reheater of their own leave the lift to the storage temperature
  // to the unit's other generators (by their shares, alike when none has one); alone they heat the
  // storage themselves.
  std::vector<std::size_t> lifting, others;
  std::vector<double> lift(r.generators.size(), 0.0);
  for (std::size_t i = 0; i < r.generators.size(); ++i) {
    const TGeneratorInput& g = r.generators[i];
    const bool handsOver = g.hotWaterLift && !g.backupHeater;
    (handsOver ? lifting : others).push_back(i);
    if (handsOver) lift[i] = LiftShare(in.storageTheta, HotWaterSink(g));
  }
  bool liftByOthers = false;
  for (std::size_t i : lifting) liftByOthers = liftByOthers || (lift[i] > 0.0 && !others.empty());
  const double standbyPerDay =
      in.storageStandbyLoss >= 0 ? in.storageStandbyLoss : StorageStandbyLossPerDay(in.storageVolume);
  r.storagePresent = in.storagePresent;
  r.storageVolume = in.storagePresent ? in.storageVolume : 0.0;
  r.storageStandbyLoss = in.storagePresent ? standbyPerDay : 0.0;

  std::vector<TMonthly> solarIrradiance;
  for (const TSolarCollector& c : in.solar) {
    CheckSolarCollector(c);
    solarIrradiance.push_back(IrradianceAtAzimuth(climate, c.azimuth, c.tilt));
  }
  for (int m = 0; m < kMonths; ++m) {
    THotWaterChainMonth& mo = r.months[m];
    mo.generators.resize(r.generators.size());
    mo.pipeLoss.assign(pipes.size(), 0.0);
    mo.qwb = std::max(0.0, in.qwb[m]);
    const double hours = 24.0 * kDaysInMonth[m];
    if (mo.qwb <= 0.0) {
      // No hot water drawn: the water side rests, but a combined field still supports the space
      // heating with the whole fraction.
      for (std::size_t c = 0; c < in.solar.size(); ++c) {
        const TSolarCollector& col = in.solar[c];
        const double heatingLoad = c < in.solarHeatingLoad.size() ? in.solarHeatingLoad[c][m] : 0.0;
        mo.solar.push_back(heatingLoad > 0.0 && col.tabulatedYield < 0.0 ? SolarMonth(col, 0.0, solarIrradiance[c][m], climate.thetaE[m], hours, in.storageTheta, 10.0, heatingLoad)
                                             : TSolarMonth{});
        mo.qsolHeating += mo.solar.back().heatingYield;
        if (heatingLoad > 0.0) mo.auxSol += col.pumpPower * col.pumpHours[m] / 1000.0;
      }
      continue;
    }
    for (std::size_t i = 0; i < pipes.size(); ++i) {
      const TPipeRun& p = pipes[i];
      const double ambient = p.inHeatedSpace ? in.thetaInside : 13.0;
      const double loss = HotWaterPipeLoss(p, in.circulation, circulationHours, ambient, hours);
      mo.pipeLoss[i] = loss;
      mo.qd += loss;
      if (p.inHeatedSpace) mo.regained += loss;
    }
    if (in.circulation)
      mo.auxD = CirculationPumpEnergy(in.circulationPump, pipes, in.geometry, in.storagePresent, circulationHours,
                                      kDaysInMonth[m], in.thetaInside);
    if (in.storagePresent) {
      const double ambient = in.storageInHeatedSpace ? in.thetaInside : 13.0;
      mo.qs = standbyPerDay * std::max(0.0, in.storageTheta - ambient) / 45.0 * kDaysInMonth[m];
      if (in.storageInHeatedSpace) mo.regained += mo.qs;
    }
    mo.qoutg = mo.qwb + mo.qce + mo.qd + mo.qs;
    double rest = mo.qoutg;
    for (std::size_t c = 0; c < in.solar.size(); ++c) {
      const TSolarCollector& col = in.solar[c];
      const double heatingLoad = c < in.solarHeatingLoad.size() ? in.solarHeatingLoad[c][m] : 0.0;
      mo.solar.push_back(col.tabulatedYield >= 0.0 ? TabulatedSolarMonth(col, rest, solarIrradiance[c], m)
                                                   : SolarMonth(col, rest, solarIrradiance[c][m], climate.thetaE[m], hours, in.storageTheta, 10.0, heatingLoad));
      mo.qsol += mo.solar.back().yield;
      mo.qsolHeating += mo.solar.back().heatingYield;
      rest -= mo.solar.back().yield;
      mo.auxSol += col.pumpPower * col.pumpHours[m] / 1000.0;
    }
    std::vector<double> heatOf = DistributeHeat(r.generators, rest, hours, climate.thetaE[m], in.thetaInside);
    if (liftByOthers) {
      auto shareSum = [&](const std::vector<std::size_t>& idx) {
        double sum = 0.0;
        for (std::size_t i : idx) sum += std::max(0.0, r.generators[i].share);
        return sum;
      };
      const double liftShares = shareSum(lifting), otherShares = shareSum(others);
      double handed = 0.0;
      for (std::size_t i : lifting) {
        const double part = rest * (liftShares > 0.0 ? std::max(0.0, r.generators[i].share) / liftShares : 1.0 / lifting.size());
        heatOf[i] = (1.0 - lift[i]) * part;
        handed += lift[i] * part;
      }
      for (std::size_t i : others)
        heatOf[i] = handed * (otherShares > 0.0 ? std::max(0.0, r.generators[i].share) / otherShares : 1.0 / others.size());
    }
    for (std::size_t i = 0; i < r.generators.size(); ++i) {
      const TGeneratorInput& g = r.generators[i];
      const double heat = heatOf[i];
      // Hours of charging at full power; standby outside the heating hours of a shared generator.
      const double charging = std::min(hours, heat / g.nominalPower);
      const double standby = std::max(charging, hours - in.heatingHoursOfSharedGenerator[m]);
      // A heat pump that hands over or reheats the lift works up to its own sink temperature.
      const bool ownSink = g.hotWaterLift && (g.backupHeater || liftByOthers);
      const double water = ownSink ? HotWaterSink(g)
                           : IsBivalentHeatPump(g.kind) || g.kind == genSorptionHeatPump ? kThetaHeatPumpSink
                                                                                         : in.storageTheta;
      mo.generators[i] = GenerateMonth(g, heat, charging, standby, water, climate.thetaE[m]);
      mo.qg += mo.generators[i].losses;
      mo.auxG += mo.generators[i].aux;
    }
  }
  r.finalEnergy.assign(r.generators.size(), 0.0);
  for (const THotWaterChainMonth& mo : r.months) {
    r.qwb += mo.qwb;
    r.qce += mo.qce;
    r.qd += mo.qd;
    r.qs += mo.qs;
    r.qoutg += mo.qoutg;
    r.qg += mo.qg;
    r.aux += mo.auxD + mo.auxG + mo.auxSol;
    r.qsol += mo.qsol;
    for (std::size_t i = 0; i < mo.generators.size(); ++i) r.finalEnergy[i] += mo.generators[i].finalEnergy;
  }
  return r;
}

}  // namespace kernel::core
