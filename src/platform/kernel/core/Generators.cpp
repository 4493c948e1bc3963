#include "kernel/core/Generators.h"

#include "kernel/core/Monthly.h"

#include <algorithm>
#include <cmath>

namespace kernel::core {

namespace {

// Test temperatures of the full-load and the part-load efficiency: mean boiler water temperature at
// full load, return temperature (condensing) or mean temperature at 30 % part load.
double TestTemperature30(int kind) {
  switch (kind) {
    case genCondensingBoiler: return 30.0;
    case genLowTemperatureBoiler: return 40.0;
    default: return 50.0;
  }
}
constexpr double kTestTemperature100 = 70.0;

double Correction30(int kind) { return kind == genCondensingBoiler ? 0.002 : 0.0004; }
constexpr double kCorrection100 = 0.0004;

}  // namespace

bool IsBoiler(int kind) { return kind == genCondensingBoiler || kind == genLowTemperatureBoiler || kind == genStandardBoiler; }
bool IsHeatPump(int kind) { return kind == genHeatPumpAir || kind == genHeatPumpBrine || kind == genHeatPumpWater; }
bool IsBivalentHeatPump(int kind) { return IsHeatPump(kind) || kind == genGasEngineHeatPump; }

TGeneratorInput WithDefaults(const TGeneratorInput& input) {
  TGeneratorInput g = input;
  const double p = std::max(g.nominalPower, 1.0);
  const double lg = std::log10(p);
  switch (g.kind) {
    case genCondensingBoiler:
      if (g.eta100 < 0) g.eta100 = 0.94 + 0.01 * lg;
      if (g.eta30 < 0) g.eta30 = 1.03 + 0.01 * lg;
      if (g.qP0 < 0) g.qP0 = 0.04 * std::pow(p, -0.4);
      break;
    case genLowTemperatureBoiler:
      if (g.eta100 < 0) g.eta100 = 0.915 + 0.015 * lg;
      if (g.eta30 < 0) g.eta30 = 0.915 + 0.015 * lg;
      if (g.qP0 < 0) g.qP0 = 0.075 * std::pow(p, -0.4);
      break;
    case genStandardBoiler:
      if (g.eta100 < 0) g.eta100 = 0.84 + 0.02 * lg;
      if (g.eta30 < 0) g.eta30 = 0.80 + 0.03 * lg;
      if (g.qP0 < 0) g.qP0 = 0.085 * std::pow(p, -0.4);
      break;
    case genHeatPumpAir:
      if (g.copTest < 0) g.copTest = 3.1;
      break;
    case genHeatPumpBrine:
      if (g.copTest < 0) g.copTest = 4.3;
      break;
    case genHeatPumpWater:
      if (g.copTest < 0) g.copTest = 5.0;
      break;
    default:
      break;
  }
  if (IsBoiler(g.kind)) {
    if (g.auxFull < 0) g.auxFull = 40.0 + 1.5 * p;
    if (g.auxStandby < 0) g.auxStandby = 15.0;
  } else {
    if (g.auxFull < 0) g.auxFull = 0.0;
    if (g.auxStandby < 0) g.auxStandby = 0.0;
  }
  if (g.eta100 < 0) g.eta100 = 1.0;
  if (g.eta30 < 0) g.eta30 = 1.0;
  if (g.qP0 < 0) g.qP0 = 0.0;
  // Values outside what an appliance can have would turn the loss formulas into nonsense.
  const std::string who = "Wärmeerzeuger \"" + g.name + "\": ";
  if (g.eta100 < 0.3 || g.eta100 > 1.2 || g.eta30 < 0.3 || g.eta30 > 1.2)
    throw ECoreError(who + "Der Kesselwirkungsgrad liegt außerhalb von 30 % bis 120 %.");
  if (g.qP0 > 0.2) throw ECoreError(who + "Der Bereitschaftsverlust liegt über 20 % der Nennleistung.");
  if (IsHeatPump(g.kind) && (g.copTest <= 1.0 || g.copTest > 10.0))
    throw ECoreError(who + "Die Leistungszahl der Wärmepumpe liegt außerhalb von 1 bis 10.");
  if (g.kind == genSorptionHeatPump) {
    for (const TSorptionPoint& p : g.sorptionPoints) {
      if (p.eta <= 0.3 || p.eta > 3.0) throw ECoreError(who + "Die Gasausnutzung eines Betriebspunkts der Sorptions-Wärmepumpe liegt außerhalb von 0,3 bis 3.");
      if (p.pb < 0.0 || p.pb > 0.5 || p.ps < 0.0 || p.ps > 10.0)
        throw ECoreError(who + "Die Hilfsenergie eines Betriebspunkts der Sorptions-Wärmepumpe liegt außerhalb des Gültigkeitsbereichs (Betrieb 0 bis 0,5 kW/kW, Stillstand 0 bis 10 kW).");
    }
  }
  if (g.kind == genGasEngineHeatPump)
    for (const TGasHeatPumpPoint& p : g.gasPoints)
      if (p.ratio <= 0.3 || p.ratio > 3.0)
        throw ECoreError(who + "Die Heizzahl eines Betriebspunkts der gasmotorischen Wärmepumpe liegt außerhalb von 0,3 bis 3.");
  if (g.kind == genCHP) {
    // The standard values of DIN V 18599-9 for unentered CHP values are not held by this kernel.
    if (g.sigma < 0 || g.etaCHP <= 0)
      throw ECoreError(who + "Für die KWK-Anlage müssen die Stromkennzahl und der Gesamtwirkungsgrad eingegeben werden.");
    if (g.sigma > 3.0 || g.etaCHP > 1.2 || g.etaCHP < 0.3)
      throw ECoreError(who + "Die Stromkennzahl (0 bis 3) oder der Gesamtwirkungsgrad (30 % bis 120 %) der KWK-Anlage liegt außerhalb des Gültigkeitsbereichs.");
  }
  return g;
}

double BoilerLossPower(const TGeneratorInput& b, double beta, double thetaWater) {
  const double pn = b.nominalPower;
  const double eta100 = b.eta100 + kCorrection100 * (kTestTemperature100 - thetaWater);
  const double eta30 = b.eta30 + Correction30(b.kind) * (TestTemperature30(b.kind) - thetaWater);
  const double f = std::max(1.0, b.fHsHi);
  const double loss100 = std::max(0.0, pn * (f - eta100) / eta100);
  const double loss30 = std::max(0.0, 0.3 * pn * (f - eta30) / eta30);
  const double over = std::max(0.0, thetaWater - 20.0);
  const double loss0 = b.qP0 * pn * std::pow(over / 50.0, 1.25);
  beta = std::clamp(beta, 0.0, 1.0);
  if (beta <= 0.3) return loss0 + beta / 0.3 * (loss30 - loss0);
  return loss30 + (beta - 0.3) / 0.7 * (loss100 - loss30);
}

double HeatPumpSource(int kind, double thetaE) {
  switch (kind) {
    case genHeatPumpAir: return thetaE;
    case genHeatPumpBrine: return 0.0;
    case genHeatPumpWater: return 10.0;
    default: return thetaE;
  }
}

double HeatPumpCOP(const TGeneratorInput& pump, double thetaSource, double thetaSink) {
  auto carnot = [](double source, double sink) {
    const double lift = std::max(sink - source, 5.0);
    return (sink + 273.15) / lift;
  };
  const double testSource = HeatPumpSource(pump.kind, 2.0);
  return pump.copTest * carnot(thetaSource, thetaSink) / carnot(testSource, 35.0);
}

double BackupShare(double thetaEMonth, double thetaBivalent, double thetaInside) {
  constexpr double sigma = 5.0;
  thetaBivalent = std::min(thetaBivalent, thetaInside);
  double below = 0.0, all = 0.0;
  for (double t = thetaEMonth - 4 * sigma + 0.25; t < thetaEMonth + 4 * sigma; t += 0.5) {
    if (t >= thetaInside) break;
    const double z = (t - thetaEMonth) / sigma;
    const double w = std::exp(-0.5 * z * z) * (thetaInside - t);
    all += w;
    if (t < thetaBivalent) below += std::exp(-0.5 * z * z) * (thetaBivalent - t);
  }
  return all > 0.0 ? below / all : 0.0;
}

double SecondGeneratorShare(double thetaEMonth, double thetaBivalent, double thetaCutoff, int mode, double thetaInside) {
  if (mode == 0) return BackupShare(thetaEMonth, thetaBivalent, thetaInside);
  constexpr double sigma = 5.0;
  thetaBivalent = std::min(thetaBivalent, thetaInside);
  // Below this temperature the heat pump is off and the second generator carries the whole load.
  const double off = mode == 2 ? thetaBivalent : std::min(thetaCutoff, thetaBivalent);
  double second = 0.0, all = 0.0;
  for (double t = thetaEMonth - 4 * sigma + 0.25; t < thetaEMonth + 4 * sigma; t += 0.5) {
    if (t >= thetaInside) break;
    const double z = (t - thetaEMonth) / sigma;
    const double w = std::exp(-0.5 * z * z);
    all += w * (thetaInside - t);
    if (t < off) second += w * (thetaInside - t);
    else if (t < thetaBivalent) second += w * (thetaBivalent - t);
  }
  return all > 0.0 ? second / all : 0.0;
}

std::vector<double> DistributeHeat(const std::vector<TGeneratorInput>& gens, double heat, double hours, double thetaE,
                                   double thetaInside) {
  std::vector<double> q(gens.size(), 0.0);
  double shares = 0.0;
  for (const TGeneratorInput& g : gens) shares += std::max(0.0, g.share);
  if (shares <= 0.0 || heat <= 0.0) return q;
  for (std::size_t i = 0; i < gens.size(); ++i) q[i] = heat * std::max(0.0, gens[i].share) / shares;

  // A bivalent heat pump carries the heat of the unit's peak generators (all but CHP, whose share
  // is its own) and hands them what lies below its bivalence point.
  auto isPeak = [](const TGeneratorInput& g) { return !IsBivalentHeatPump(g.kind) && g.kind != genCHP; };
  auto isBivalent = [](const TGeneratorInput& g) { return IsBivalentHeatPump(g.kind) && g.secondGenerator; };
  double peakShares = 0.0, bivalentShares = 0.0, pool = 0.0;
  for (std::size_t i = 0; i < gens.size(); ++i) {
    if (isPeak(gens[i])) peakShares += std::max(0.0, gens[i].share);
    if (isBivalent(gens[i])) bivalentShares += std::max(0.0, gens[i].share);
    if (isPeak(gens[i]) || isBivalent(gens[i])) pool += q[i];
  }
  if (peakShares > 0.0 && bivalentShares > 0.0) {
    for (std::size_t i = 0; i < gens.size(); ++i) {
      if (isPeak(gens[i])) q[i] = 0.0;
      else if (isBivalent(gens[i])) q[i] = pool * std::max(0.0, gens[i].share) / bivalentShares;
    }
    for (std::size_t i = 0; i < gens.size(); ++i) {
      const TGeneratorInput& hp = gens[i];
      if (!isBivalent(hp)) continue;
      const double moved = q[i] * SecondGeneratorShare(thetaE, hp.thetaBivalent, hp.thetaCutoff, hp.bivalenceMode, thetaInside);
      q[i] -= moved;
      for (std::size_t j = 0; j < gens.size(); ++j)
        if (isPeak(gens[j])) q[j] += moved * std::max(0.0, gens[j].share) / peakShares;
    }
  }

  // A CHP without an entered share runs up to its thermal power; the other generators (by their
  // shares, alike when none has one) take what lies beyond it.
  for (std::size_t i = 0; i < gens.size(); ++i) {
    const TGeneratorInput& chp = gens[i];
    if (chp.kind != genCHP || !chp.limitedByPower || chp.nominalPower <= 0.0 || hours <= 0.0) continue;
    const double excess = q[i] - chp.nominalPower * hours;
    if (excess <= 0.0) continue;
    double otherShares = 0.0;
    int others = 0;
    for (const TGeneratorInput& g : gens)
      if (g.kind != genCHP) {
        otherShares += std::max(0.0, g.share);
        ++others;
      }
    if (others == 0) continue;
    q[i] -= excess;
    for (std::size_t j = 0; j < gens.size(); ++j)
      if (gens[j].kind != genCHP) q[j] += otherShares > 0.0 ? excess * std::max(0.0, gens[j].share) / otherShares : excess / others;
  }

  // Several boilers share the boilers' heat by their operation.
  std::vector<std::size_t> boilers;
  bool sequence = false;
  for (std::size_t i = 0; i < gens.size(); ++i)
    if (IsBoiler(gens[i].kind)) {
      boilers.push_back(i);
      sequence = sequence || gens[i].sequence;
    }
  if (boilers.size() < 2) return q;
  double total = 0.0, power = 0.0;
  for (std::size_t i : boilers) {
    total += q[i];
    power += std::max(0.0, gens[i].nominalPower);
  }
  if (power <= 0.0) return q;
  if (!sequence) {
    for (std::size_t i : boilers) q[i] = total * std::max(0.0, gens[i].nominalPower) / power;
    return q;
  }
  std::stable_sort(boilers.begin(), boilers.end(), [&](std::size_t a, std::size_t b) { return gens[a].position < gens[b].position; });
  double rest = total;
  for (std::size_t k = 0; k < boilers.size(); ++k) {
    const std::size_t i = boilers[k];
    // The last boiler takes what the others leave, even beyond its nominal power.
    const double take = k + 1 == boilers.size() ? rest : std::min(rest, std::max(0.0, gens[i].nominalPower) * std::max(0.0, hours));
    q[i] = take;
    rest -= take;
  }
  return q;
}

namespace {

// A value of the sorption points at a flow temperature: linear between the points by flow
// temperature, the nearest point's value beyond them.
double SorptionValue(const TGeneratorInput& pump, double thetaFlow, double TSorptionPoint::*value) {
  std::vector<TSorptionPoint> p = pump.sorptionPoints;
  if (p.empty()) return 0.0;
  std::sort(p.begin(), p.end(), [](const TSorptionPoint& a, const TSorptionPoint& b) { return a.flow < b.flow; });
  if (thetaFlow <= p.front().flow) return p.front().*value;
  for (std::size_t i = 1; i < p.size(); ++i)
    if (thetaFlow <= p[i].flow) {
      const double span = p[i].flow - p[i - 1].flow;
      return span > 0.0 ? p[i - 1].*value + (thetaFlow - p[i - 1].flow) / span * (p[i].*value - p[i - 1].*value) : p[i].*value;
    }
  return p.back().*value;
}

}  // namespace

double SorptionEfficiency(const TGeneratorInput& pump, double thetaFlow) { return SorptionValue(pump, thetaFlow, &TSorptionPoint::eta); }

TSorptionAux SorptionAuxiliary(const TGeneratorInput& pump, double thetaFlow) {
  return {SorptionValue(pump, thetaFlow, &TSorptionPoint::pb), SorptionValue(pump, thetaFlow, &TSorptionPoint::ps)};
}

double GasEngineRatio(const TGeneratorInput& pump, double thetaSource, double thetaSink) {
  if (pump.gasPoints.empty()) return 0.0;
  // Linear in x between (x0, y0) and (x1, y1), the end values beyond them.
  auto between = [](const std::vector<std::pair<double, double>>& xy, double x) {
    if (x <= xy.front().first) return xy.front().second;
    for (std::size_t i = 1; i < xy.size(); ++i)
      if (x <= xy[i].first) {
        const double span = xy[i].first - xy[i - 1].first;
        return span > 0.0 ? xy[i - 1].second + (x - xy[i - 1].first) / span * (xy[i].second - xy[i - 1].second) : xy[i].second;
      }
    return xy.back().second;
  };
  std::vector<double> sinks;
  for (const TGasHeatPumpPoint& p : pump.gasPoints) sinks.push_back(p.sink);
  std::sort(sinks.begin(), sinks.end());
  sinks.erase(std::unique(sinks.begin(), sinks.end()), sinks.end());
  std::vector<std::pair<double, double>> bySink;
  for (double sink : sinks) {
    std::vector<std::pair<double, double>> bySource;
    for (const TGasHeatPumpPoint& p : pump.gasPoints)
      if (p.sink == sink) bySource.emplace_back(p.source, p.ratio);
    std::sort(bySource.begin(), bySource.end());
    bySink.emplace_back(sink, between(bySource, thetaSource));
  }
  return between(bySink, thetaSink);
}

TGeneratorMonth GenerateMonth(const TGeneratorInput& g, double heat, double hours, double standbyHours,
                              double thetaWater, double thetaE) {
  TGeneratorMonth r;
  r.heat = heat;
  r.hours = heat > 0.0 ? hours : 0.0;
  standbyHours = std::max(standbyHours, hours);
  if (IsBoiler(g.kind)) {
    if (g.nominalPower <= 0.0) throw ECoreError("Die Nennleistung des Wärmeerzeugers fehlt.");
    const double beta = hours > 0.0 ? std::min(1.0, heat / (g.nominalPower * hours)) : 0.0;
    r.loadRatio = beta;
    const double standstill = BoilerLossPower(g, 0.0, thetaWater);
    r.losses = BoilerLossPower(g, beta, thetaWater) * hours + standstill * (standbyHours - hours);
    r.standbyLoss = standstill * 24.0;
    r.finalEnergyGross = heat + r.losses;
    r.finalEnergy = r.finalEnergyGross / std::max(1.0, g.fHsHi);
    r.aux = ((g.auxStandby + beta * (g.auxFull - g.auxStandby)) * hours + g.auxStandby * (standbyHours - hours)) / 1000.0;
  } else if (g.kind == genCHP) {
    // DIN V 18599-9: the fuel follows from the heat and the electricity produced with it,
    // Q_f,Hs = Q_th · (1 + σ) / η; what is neither heat nor electricity is the generation loss.
    r.electricity = heat * g.sigma;
    r.finalEnergyGross = heat * (1.0 + g.sigma) / g.etaCHP;
    r.losses = std::max(0.0, r.finalEnergyGross - heat - r.electricity);
    r.finalEnergy = r.finalEnergyGross / std::max(1.0, g.fHsHi);
    if (g.nominalPower > 0.0 && hours > 0.0) r.loadRatio = std::min(1.0, heat / (g.nominalPower * hours));
  } else if (g.kind == genSorptionHeatPump) {
    const double eta = SorptionEfficiency(g, thetaWater);
    if (eta <= 0.0) throw ECoreError("Wärmeerzeuger \"" + g.name + "\": Für die Sorptions-Gaswärmepumpe sind keine Betriebspunkte eingegeben.");
    r.finalEnergy = heat / eta;
    r.finalEnergyGross = r.finalEnergy * std::max(1.0, g.fHsHi);
    r.losses = std::max(0.0, r.finalEnergyGross - heat);
    if (g.nominalPower > 0.0 && hours > 0.0) r.loadRatio = std::min(1.0, heat / (g.nominalPower * hours));
    // Auxiliary electricity: the specific value per kWh of heat while running, the standstill power
    // over the hours in which the generator stands by.
    const TSorptionAux aux = SorptionAuxiliary(g, thetaWater);
    r.aux = std::max(0.0, aux.pb) * heat + std::max(0.0, aux.ps) * (standbyHours - hours);
  } else if (g.kind == genGasEngineHeatPump) {
    const double source = std::isnan(g.sourceTemperature) ? thetaE : g.sourceTemperature;
    const double ratio = GasEngineRatio(g, source, thetaWater);
    if (ratio <= 0.0)
      throw ECoreError("Wärmeerzeuger \"" + g.name + "\": Für die gasmotorische Wärmepumpe sind keine Leistungsdaten eingegeben.");
    r.finalEnergy = heat / ratio;
    r.finalEnergyGross = r.finalEnergy * std::max(1.0, g.fHsHi);
    r.losses = std::max(0.0, r.finalEnergyGross - heat);
    r.aux = g.auxFull * hours / 1000.0;
    if (g.nominalPower > 0.0 && hours > 0.0) r.loadRatio = std::min(1.0, heat / (g.nominalPower * hours));
  } else if (IsHeatPump(g.kind)) {
    const double source = std::isnan(g.sourceTemperature) ? HeatPumpSource(g.kind, thetaE) : g.sourceTemperature;
    const double cop = HeatPumpCOP(g, source, thetaWater);
    const double share = g.hotWaterLift ? std::clamp(g.reheatShare, 0.0, 1.0)
                         : (g.kind == genHeatPumpAir && g.backupHeater) ? BackupShare(thetaE, g.thetaBivalent)
                                                                       : 0.0;
    r.backup = heat * share;
    r.cop = cop;
    r.finalEnergy = heat * (1.0 - share) / cop + r.backup;
    r.aux = g.auxFull * hours / 1000.0;
    if (g.nominalPower > 0.0 && hours > 0.0) r.loadRatio = std::min(1.0, heat / (g.nominalPower * hours));
    r.finalEnergyGross = r.finalEnergy;
  } else {
    r.finalEnergy = heat;
    r.finalEnergyGross = heat;
  }
  r.efficiency = r.finalEnergy > 0.0 ? heat / r.finalEnergy : 0.0;
  return r;
}

}  // namespace kernel::core
