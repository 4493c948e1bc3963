#include "kernel/core/ZoneBalance.h"

#include "kernel/core/Ground13370.h"

#include <algorithm>
#include <cmath>

namespace kernel::core {

namespace {

constexpr double kDeltaThetaSky = 10.0;  // K, mean difference between air and apparent sky temperature
constexpr double kSoilLambda = 2.0;      // W/(mK)

bool IsShell(int boundary) {
  return boundary == bndOutside || boundary == bndUnheated || boundary == bndGround || boundary == bndUnconditionedZone;
}

// Fraction of the month with heating from the usage-day gain/loss ratio: full heating up to γ = 1,
// none from γ = 2, linear between.
double HeatingFraction(double gamma) {
  if (gamma <= 1.0) return 1.0;
  if (gamma >= 2.0) return 0.0;
  return 2.0 - gamma;
}

}  // namespace

double UtilisationFactor(double gamma, double a) {
  if (gamma <= 0.0) return 1.0;
  if (std::fabs(gamma - 1.0) < 1e-9) return a / (a + 1.0);
  return (1.0 - std::pow(gamma, a)) / (1.0 - std::pow(gamma, a + 1.0));
}

double NumericalParameter(double tau) { return 1.0 + tau / 16.0; }

TFrostHours FrostHours(double thetaEMonth, double thetaFrost, double thetaInside) {
  constexpr double sigma = 5.0;
  TFrostHours r;
  double all = 0.0;
  for (double t = thetaEMonth - 4 * sigma + 0.25; t < thetaEMonth + 4 * sigma; t += 0.5) {
    const double z = (t - thetaEMonth) / sigma;
    const double w = std::exp(-0.5 * z * z);
    all += w;
    if (t < thetaFrost) {
      r.deficit += w * (thetaFrost - t);
      r.difference += w * std::max(0.0, thetaInside - t);
    }
  }
  if (all > 0.0) {
    r.deficit /= all;
    r.difference /= all;
  }
  return r;
}

double WindowAirChangeDelta(double nNutz, double nInf) {
  if (nNutz < 1.2) return std::max(0.0, nNutz - (nNutz - 0.2) * nInf - 0.1);
  return std::max(0.0, nNutz - nInf - 0.1);
}

double ResidentialWindowAirChange(double nNutz, double nInf) { return kWindowAirChangeMin + WindowAirChangeDelta(nNutz, nInf); }

double InfiltrationAirChange(double n50, double e, double f, double nSupply, double nExhaust, double mechHours) {
  const double base = std::max(0.0, n50) * e;
  if (n50 <= 0.0 || std::abs(nSupply - nExhaust) < 1e-9 || mechHours <= 0.0) return base;
  const double x = (nSupply - nExhaust) / n50;
  const double damped = 1.0 / (1.0 + f / e * x * x);
  const double fMech = nExhaust > nSupply ? 1.0 - damped : damped - 1.0;
  return base * (1.0 + fMech * std::min(mechHours, 24.0) / 24.0);
}

double WindowAirChange(double nNutz, double nInf, bool mechanical, double nSupply, double nExhaust, double usageHours, double mechHours) {
  const double delta = WindowAirChangeDelta(nNutz, nInf);
  if (!mechanical) return kWindowAirChangeMin + delta * usageHours / 24.0;
  // While the system runs: the demand the supply air leaves open, or the exhaust surplus that
  // infiltration does not bring in, whichever is larger.
  const double deltaMech = std::max({0.0, delta - nSupply, nExhaust - nSupply - nInf});
  const double hoursMech = std::min(mechHours, 24.0);
  if (hoursMech >= usageHours) return kWindowAirChangeMin + deltaMech * hoursMech / 24.0;
  return kWindowAirChangeMin + deltaMech * hoursMech / 24.0 + delta * (usageHours - hoursMech) / 24.0;
}

// Values of the temperature-correction table of DIN V 18599-2 (the same as DIN V 4108-6, Tabelle 3):
// wall of a heated basement F_bw 0,40 / 0,60 whatever B'; floor on ground without edge insulation
// F_bf by B' < 5 m, 5 to 10 m, > 10 m, each for R_f <= 1 and > 1 m²K/W.
double GroundCorrectionFactor(double bPrime, double rFloor, bool wall) {
  if (wall) return rFloor <= 1.0 ? 0.40 : 0.60;
  if (bPrime < 5.0) return rFloor <= 1.0 ? 0.45 : 0.6;
  if (bPrime <= 10.0) return rFloor <= 1.0 ? 0.4 : 0.5;
  return rFloor <= 1.0 ? 0.25 : 0.35;
}

// Floor of a heated basement, same table: F_bf 0,30 / 0,45, 0,25 / 0,40, 0,20 / 0,35.
double HeatedBasementFloorFactor(double bPrime, double rFloor) {
  if (bPrime < 5.0) return rFloor <= 1.0 ? 0.30 : 0.45;
  if (bPrime <= 10.0) return rFloor <= 1.0 ? 0.25 : 0.40;
  return rFloor <= 1.0 ? 0.20 : 0.35;
}

double GroundFloorU13370(double bPrime, double rFloor, double wallThickness) {
  TGroundFloorInput in;
  in.area = 1.0;
  in.bPrime = bPrime;
  in.rFloor = rFloor;
  in.wallThickness = wallThickness;
  in.lambda = kSoilLambda;
  return GroundFloor13370(in).u;
}

double ReducedOperationDrop(int mode, double reducedHours, double tau, double thetaSet, double thetaE, double setback) {
  if (mode <= 0 || reducedHours <= 0.0 || thetaSet <= thetaE) return 0.0;
  const double f = (mode == 2 ? 0.26 : 0.13) * reducedHours / 24.0 * std::exp(-tau / 250.0);
  double drop = f * (thetaSet - thetaE);
  if (mode == 1) drop = std::min(drop, setback);
  return std::max(0.0, drop);
}

std::array<int, kMonths> UsageDays(double annualUsageDays) {
  std::array<int, kMonths> days{};
  if (annualUsageDays >= kDaysInYear - 0.5) {
    for (int m = 0; m < kMonths; ++m) days[m] = kDaysInMonth[m];
    return days;
  }
  const int total = std::clamp(static_cast<int>(std::lround(annualUsageDays)), 0, kDaysInYear);
  // Largest remainder: each month gets its share of the usage days.
  std::array<double, kMonths> rest{};
  int given = 0;
  for (int m = 0; m < kMonths; ++m) {
    const double exact = total * static_cast<double>(kDaysInMonth[m]) / kDaysInYear;
    days[m] = static_cast<int>(std::floor(exact));
    rest[m] = exact - days[m];
    given += days[m];
  }
  while (given < total) {
    int best = 0;
    for (int m = 1; m < kMonths; ++m)
      if (rest[m] > rest[best] + 1e-12) best = m;
    ++days[best];
    rest[best] = -1;
    ++given;
  }
  return days;
}

double TransmissionCoefficient(const TZoneInput& zone, double* bridges) {
  double h = 0.0, shell = 0.0;
  for (const TOpaqueElement& e : zone.elements) {
    if (!IsShell(e.boundary)) continue;
    h += e.fx * e.u * e.area;
    shell += e.area;
  }
  for (const TWindowElement& w : zone.windows) {
    h += w.fx * w.uw * w.area;
    shell += w.area;
  }
  const double hwb = zone.deltaUWB * shell + zone.psiL;
  if (bridges) *bridges = hwb;
  return h + hwb;
}

TMonthly TZoneResult::Qh() const {
  TMonthly r{};
  for (int m = 0; m < kMonths; ++m) r[m] = months[m].qhb;
  return r;
}

TMonthly TZoneResult::Qc() const {
  TMonthly r{};
  for (int m = 0; m < kMonths; ++m) r[m] = months[m].qcb;
  return r;
}

TZoneResult CalculateZone(const TZoneInput& zone, const TClimate& climate, const TMonthly* extraSources) {
  const TMonthly& extra = extraSources ? *extraSources : zone.extraSources;
  // A conditioned zone needs its area and volume; an unconditioned one is balanced with what it has.
  const bool conditioned = zone.heated || zone.cooled;
  if (conditioned && zone.aNGF <= 0.0) throw ECoreError("Die Nettogrundfläche der Zone muss größer als 0 sein.");
  if (conditioned && zone.volume <= 0.0) throw ECoreError("Das Luftvolumen der Zone muss größer als 0 sein.");
  const TUseProfile& p = zone.profile;
  TZoneResult r;

  // Transmission, split into the part against the monthly outdoor temperature and the ground part
  // against the annual mean (DIN EN ISO 13370, steady state).
  double hAir = 0.0, hGround = 0.0, shell = 0.0;
  for (const TOpaqueElement& e : zone.elements) {
    if (!IsShell(e.boundary)) continue;
    const double h = e.fx * e.u * e.area;
    (e.groundAfter13370 ? hGround : hAir) += h;
    shell += e.area;
    if (e.boundary == bndOutside && e.tilt >= 60.0) {
      r.facadeArea += e.area;
      r.wallArea += e.area;
    }
  }
  for (const TWindowElement& w : zone.windows) {
    hAir += w.fx * w.uw * w.area;
    shell += w.area;
    if (w.tilt >= 60.0) r.facadeArea += w.area;
  }
  r.hWB = zone.deltaUWB * shell + zone.psiL;
  hAir += r.hWB;
  r.hT = hAir + hGround;
  r.shellArea = shell;

  // Ventilation: infiltration from n50 (raised or lowered by an unbalanced mechanical system), window
  // air for the remaining usage demand, the mechanical supply air with its heat recovery over its
  // operating hours. An exhaust-only system supplies no air of its own: its outdoor air enters as
  // infiltration and through the openings, so it counts there and not as mechanical air.
  const double nNutz = p.residential ? p.va : zone.volume > 0.0 ? p.va * zone.aNGF / zone.volume : 0.0;
  const double mechHours = p.residential ? 24.0 : p.dailyHvacHours;
  const double nMech = zone.mechanical ? zone.nMech : 0.0;
  const double nSupply = zone.exhaustOnly ? 0.0 : nMech;
  const double nExhaust = zone.supplyOnly ? 0.0 : nMech;
  const double nInf0 = InfiltrationAirChange(zone.n50, zone.eWind, zone.fWind, 0.0, 0.0, 0.0);
  const double nInf = InfiltrationAirChange(zone.n50, zone.eWind, zone.fWind, nSupply, nExhaust, mechHours);
  const double recovery = zone.exhaustOnly || zone.supplyOnly ? 0.0 : std::clamp(zone.heatRecovery, 0.0, 1.0);
  const double usageHours = p.residential ? 24.0 : std::clamp(p.dailyUsageHours, 0.0, 24.0);
  const double nWin = WindowAirChange(nNutz, nInf, zone.mechanical, nSupply, nExhaust, usageHours, mechHours);
  const double nMechEff = nSupply * (1.0 - recovery) * mechHours / 24.0;
  r.nInf = nInf;
  r.nWin = nWin;
  r.nMechEff = nMechEff;
  r.hVUsage = (nInf + nWin + nMechEff) * zone.volume * kRhoCAir;
  // Days without use: no demand of outdoor air, the systems off; infiltration and the minimum window air.
  r.hVNonUsage = (nInf0 + kWindowAirChangeMin) * zone.volume * kRhoCAir;

  r.cWirk = zone.cWirkSum > 0.0 ? zone.cWirkSum : zone.cWirkSpecific * zone.aNGF;
  r.tau = r.hT + r.hVUsage > 0.0 ? r.cWirk / (r.hT + r.hVUsage) : 0.0;
  r.a = NumericalParameter(r.tau);

  // Solar sources and sky radiation per day: Σ over surfaces of the irradiance of the month.
  TMonthly solar{};
  double sky = 0.0;
  for (const TWindowElement& w : zone.windows) {
    const TMonthly irr = Irradiance(climate, w.orientation, w.tilt);
    const double factor = w.frameFactor * w.area * w.GEffective() * 24.0 / 1000.0;
    for (int m = 0; m < kMonths; ++m) solar[m] += factor * irr[m];
  }
  for (const TOpaqueElement& e : zone.elements) {
    if (e.boundary != bndOutside) continue;
    const TMonthly irr = Irradiance(climate, e.orientation, e.tilt);
    const double base = e.rse * e.u * e.area;
    for (int m = 0; m < kMonths; ++m) solar[m] += base * e.absorption * e.shading * irr[m] * 24.0 / 1000.0;
    const double formFactor = e.tilt <= 45.0 ? 1.0 : 0.5;
    sky += base * formFactor * 5.0 * e.emissivity * kDeltaThetaSky * 24.0 / 1000.0;
  }

  const std::array<int, kMonths> usage = UsageDays(p.annualUsageDays);
  const double internalUsage = (p.qIp + p.qIfac) * zone.aNGF / 1000.0;
  const double thetaEMean = climate.AnnualMeanTemperature();

  // Frost protection of the heat recovery: the mechanical air's heat transfer coefficient, W/K.
  const bool frost = zone.frostProtection != frostNone && nSupply > 0.0 && recovery > 0.0;
  const double hFrost = frost ? nSupply * mechHours / 24.0 * zone.volume * kRhoCAir : 0.0;

  // What the services take of a day, kWh/d: the heat and cold of the air-handling unit's coils, the
  // electricity of the frost-protection preheater. Only their months' sums are kept (a building of
  // a few hundred zones holds megabytes of day records).
  struct TDayServices {
    double coilHeat = 0, coilCold = 0, frostElectric = 0;
  };
  auto balance = [&](TDayRecord& d, TDayServices& e, int m, bool usageDay) {
    const double thetaE = climate.thetaE[m];
    const double reducedHours = usageDay ? p.ReducedHours() : 24.0;
    const int mode = zone.reducedOperation;
    d.thetaI = p.thetaHeat - ReducedOperationDrop(mode, reducedHours, r.tau, p.thetaHeat, thetaE, p.setback);
    d.hv = usageDay ? r.hVUsage : r.hVNonUsage;
    d.kt = (hAir * (d.thetaI - thetaE) + hGround * (d.thetaI - thetaEMean)) * 24.0 / 1000.0;
    d.kv = d.hv * (d.thetaI - thetaE) * 24.0 / 1000.0;
    // Conditioned supply air: the mechanical part of the ventilation against the supply temperature.
    const bool coils = zone.supplyAirControlled && usageDay && nSupply > 0.0;
    const double hMech = coils ? nSupply * mechHours / 24.0 * zone.volume * kRhoCAir : 0.0;
    double thetaInC = thetaE;
    if (coils) {
      const double thetaWRG = thetaE + recovery * (d.thetaI - thetaE);
      const double thetaIn = zone.heatingCoil ? std::max(thetaWRG, zone.thetaSupply) : thetaWRG;
      d.kv = (d.hv - nMechEff * zone.volume * kRhoCAir) * (d.thetaI - thetaE) * 24.0 / 1000.0 + hMech * (d.thetaI - thetaIn) * 24.0 / 1000.0;
      e.coilHeat = zone.heated ? hMech * (thetaIn - thetaWRG) * 24.0 / 1000.0 : 0.0;
      if (zone.coolingCoil && thetaE > zone.thetaSupply) {
        thetaInC = zone.thetaSupply;
        e.coilCold = hMech * (thetaE - thetaInC) * 24.0 / 1000.0;
      }
    }
    if (frost) {
      // Supply air shut off: no recovery in the hours below the activation temperature. Preheating
      // to that temperature: a register's heat is the zone's less what the recovery no longer
      // gains; an electric heater's heat warms the outdoor air, of which the zone keeps 1 − η.
      const TFrostHours f = FrostHours(thetaE, zone.thetaFrost, d.thetaI);
      const double perDay = hFrost * 24.0 / 1000.0;
      if (zone.frostProtection == frostSupplyOff) d.kv += recovery * perDay * f.difference;
      else if (zone.frostProtection == frostRegister) d.kv += recovery * perDay * f.deficit;
      else if (zone.frostProtection == frostElectric) {
        d.kv -= (1.0 - recovery) * perDay * f.deficit;
        e.frostElectric = perDay * f.deficit;
      }
    }
    d.ks = sky;
    d.si = (usageDay ? internalUsage : 0.0) + extra[m] / kDaysInMonth[m];
    const int litDays = p.residential ? kDaysInMonth[m] : usage[m];
    if (usageDay && litDays > 0) d.si += zone.lightingGains[m] / litDays;
    d.ss = solar[m];
    const double sinks = d.kt + d.kv + d.ks;
    const double sources = d.si + d.ss;
    if (zone.heated && sinks > 0.0) {
      d.gamma = sources / sinks;
      d.eta = UtilisationFactor(d.gamma, r.a);
      d.qh = std::max(0.0, sinks - d.eta * sources);
    } else {
      d.gamma = sinks > 0.0 ? sources / sinks : 1e9;
      d.eta = 0.0;
      d.qh = 0.0;
    }
    if (zone.cooled) {
      const double hvC = coils ? d.hv - nMechEff * zone.volume * kRhoCAir : d.hv;
      d.ktC = (hAir * (p.thetaCool - thetaE) + hGround * (p.thetaCool - thetaEMean)) * 24.0 / 1000.0;
      d.kvC = (hvC * (p.thetaCool - thetaE) + hMech * (p.thetaCool - thetaInC)) * 24.0 / 1000.0;
      const double sinksC = d.ktC + d.kvC + sky;
      if (sinksC <= 0.0) {
        d.gammaC = 1e6;
        d.etaC = 0.0;
        d.qc = sources - sinksC;
      } else {
        d.gammaC = sources / sinksC;
        const double etaSources = UtilisationFactor(d.gammaC, r.a);
        d.qc = std::max(0.0, (1.0 - etaSources) * sources);
        // The utilisation of the sinks, Q_c,b = Q_source − η_C · Q_sink.
        d.etaC = std::clamp(etaSources * d.gammaC, 0.0, 1.0);
      }
    }
  };

  for (int m = 0; m < kMonths; ++m) {
    TZoneMonth& mo = r.months[m];
    mo.thetaE = climate.thetaE[m];
    mo.daysUsage = p.residential ? kDaysInMonth[m] : usage[m];
    mo.daysNonUsage = kDaysInMonth[m] - mo.daysUsage;
    TDayServices eu, en;
    balance(mo.u, eu, m, true);
    balance(mo.n, en, m, false);
    const double du = mo.daysUsage, dn = mo.daysNonUsage;
    mo.qhb = mo.u.qh * du + mo.n.qh * dn;
    mo.qcb = mo.u.qc * du + mo.n.qc * dn;
    mo.coilHeat = eu.coilHeat * du;
    mo.coilCold = eu.coilCold * du;
    mo.frostElectric = eu.frostElectric * du + en.frostElectric * dn;
    mo.qi = mo.u.eta * mo.u.si * du + mo.n.eta * mo.n.si * dn;
    mo.qs = mo.u.eta * mo.u.ss * du + mo.n.eta * mo.n.ss * dn - mo.u.ks * du - mo.n.ks * dn;
    mo.qt = mo.u.kt * du + mo.n.kt * dn;
    mo.qv = mo.u.kv * du + mo.n.kv * dn;
    mo.heatingHours = mo.qhb > 0.0 ? 24.0 * kDaysInMonth[m] * HeatingFraction(mo.daysUsage > 0 ? mo.u.gamma : mo.n.gamma) : 0.0;
    mo.heatingHoursUsage = mo.u.qh > 0.0 ? 24.0 * du * HeatingFraction(mo.u.gamma) : 0.0;
    mo.heatingHoursNonUsage = mo.n.qh > 0.0 ? 24.0 * dn * HeatingFraction(mo.n.gamma) : 0.0;
    mo.coolingHours = mo.qcb > 0.0 ? p.dailyHvacHours * mo.daysUsage : 0.0;
    r.qhb += mo.qhb;
    r.qcb += mo.qcb;
    r.qi += mo.qi;
    r.qs += mo.qs;
    r.qt += mo.qt;
    r.qv += mo.qv;
    r.qiTotal += mo.u.si * du + mo.n.si * dn;
    r.qsTotal += (mo.u.ss - mo.u.ks) * du + (mo.n.ss - mo.n.ks) * dn;
    if (mo.heatingHours > 0.0) r.p2 = std::max(r.p2, mo.qhb / mo.heatingHours);
    r.dMax = std::max({r.dMax, mo.daysUsage > 0 ? mo.u.qh : 0.0, mo.daysNonUsage > 0 ? mo.n.qh : 0.0});
  }
  if (zone.heated) r.p1 = (r.hT + r.hVUsage) * (p.thetaHeat - climate.thetaEDesign) / 1000.0;
  return r;
}

}  // namespace kernel::core
