#include "kernel/core/BuildingBalance.h"

#include <algorithm>
#include <exception>

namespace kernel::core {

namespace {

void CheckUnit(const TSupply& s, std::size_t count, const std::string& zone, const char* what) {
  if (s.unit < 0 || static_cast<std::size_t>(s.unit) >= count)
    throw ECoreError("Zone \"" + zone + "\": " + what + " ist nicht vorhanden.");
}

// The credit of a CHP generator's electricity (DIN V 18599-9 method B with the displacement mix of
// GEG Anlage 4 Nr. 11): W_el · 2,8, at most the primary energy of the generator's own fuel, so the
// heat of a CHP unit is never credited below zero. Adds electricity and credit to the result.
template <typename TChainResult>
double CHPCredit(const TChainResult& chain, std::size_t generator, double fuelPrimary, TBuildingResult& r, TMonthly& byMonth) {
  if (chain.generators[generator].kind != genCHP) return 0.0;
  TMonthly electricity{};
  for (int m = 0; m < kMonths; ++m)
    if (generator < chain.months[m].generators.size()) electricity[m] = chain.months[m].generators[generator].electricity;
  const double total = Sum(electricity);
  const double credit = std::min(total * kCHPDisplacementFactor, std::max(0.0, fuelPrimary));
  r.chpElectricity += total;
  r.chpCredit += credit;
  if (total > 0.0)
    for (int m = 0; m < kMonths; ++m) byMonth[m] += credit * electricity[m] / total;
  return credit;
}

// Losses fed back into the heated zones for a second balance, shared by net floor area.
struct TRegainedShare {
  TMonthly losses{};
  double heatedArea = 0;
};

// What the building's demand takes of one zone: the months' demand, the heating units' shares (air
// heating first, the other units sharing the rest), the hot water. `air`: the zone's air heating.
void TakeZoneDemand(const TBuildingZone& z, const TZoneResult& zr, TBuildingResult& r, std::vector<THeatingChainInput>& heating,
                    std::vector<THotWaterChainInput>& hotWater, TMonthly& air) {
  for (int m = 0; m < kMonths; ++m) {
    r.qhbMonthly[m] += zr.months[m].qhb;
    r.qcbMonthly[m] += RoomCold(z, zr.months[m]);
    r.qwbMonthly[m] += z.hotWaterDemand[m];
  }
  air = TMonthly{};
  double airShares = 0;
  for (const TSupply& s : z.airHeating) {
    CheckUnit(s, heating.size(), z.zone.name, "Die Heizungs-Erzeugungseinheit der Luftheizung");
    airShares += s.share;
  }
  if (!z.airHeating.empty())
    for (int m = 0; m < kMonths; ++m)
      air[m] = AirHeatingPart(z, zr.months[m].qhb, zr.months[m].u.thetaI, zr.months[m].heatingHours);
  for (const TSupply& s : z.airHeating) {
    THeatingChainInput& u = heating[s.unit];
    const double f = s.share / airShares;
    for (int m = 0; m < kMonths; ++m) {
      u.qhb[m] += air[m] * f;
      if (air[m] > 0.0) u.heatingHours[m] = std::max(u.heatingHours[m], zr.months[m].heatingHours);
    }
    u.designLoad += zr.p1 * f * (z.heating.empty() ? 1.0 : 0.0);
    u.areaServed += z.zone.aNGF * f * (z.heating.empty() ? 1.0 : 0.0);
  }
  double heatingShares = 0;
  for (const TSupply& s : z.heating) {
    CheckUnit(s, heating.size(), z.zone.name, "Die Heizungs-Erzeugungseinheit");
    THeatingChainInput& u = heating[s.unit];
    heatingShares += s.share;
    TTransferLoad load{s.transfer, {}, z.zone.profile.thetaHeat};
    for (int m = 0; m < kMonths; ++m) {
      load.qhb[m] = (zr.months[m].qhb - air[m]) * s.share;
      u.qhb[m] += load.qhb[m];
      u.heatingHours[m] = std::max(u.heatingHours[m], zr.months[m].heatingHours);
    }
    u.transferLoads.push_back(load);
    u.designLoad += zr.p1 * s.share;
    u.areaServed += z.zone.aNGF * s.share;
  }
  if (z.zone.heated && zr.qhb > 0.0 && !(z.heating.empty() && !z.airHeating.empty()) &&
      (heatingShares < 0.999 || heatingShares > 1.001))
    throw ECoreError("Zone \"" + z.zone.name + "\": Die Deckungsanteile der Heizung ergeben nicht 100 %.");
  double dhwShares = 0;
  for (const TSupply& s : z.hotWater) {
    CheckUnit(s, hotWater.size(), z.zone.name, "Die Trinkwarmwasser-Erzeugungseinheit");
    dhwShares += s.share;
    for (int m = 0; m < kMonths; ++m) hotWater[s.unit].qwb[m] += z.hotWaterDemand[m] * s.share;
  }
  if (Sum(z.hotWaterDemand) > 0.0 && (dhwShares < 0.999 || dhwShares > 1.001))
    throw ECoreError("Zone \"" + z.zone.name + "\": Die Deckungsanteile des Trinkwarmwassers ergeben nicht 100 %.");
}

// What the cooling units take of one zone: its room cooling by their shares and the cold of its
// air-handling unit's coil, with their hours; and the cold of each use and operating mode, for the
// part-load values of the units' chillers.
void TakeZoneCooling(const TBuildingZone& z, const TZoneResult& zr, std::vector<TCoolingUnitInput>& cooling) {
  for (const TSupply& s : z.cooling) {
    if (s.unit < 0 || static_cast<std::size_t>(s.unit) >= cooling.size()) continue;
    for (int m = 0; m < kMonths; ++m) {
      cooling[s.unit].demand[m] += zr.months[m].qcb * s.share;
      cooling[s.unit].hours[m] = std::max(cooling[s.unit].hours[m], zr.months[m].coolingHours);
    }
  }
  const int c = z.airHandlingCoolingUnit;
  if (c >= 0 && static_cast<std::size_t>(c) < cooling.size())
    for (int m = 0; m < kMonths; ++m) {
      cooling[c].demand[m] += CoilCold(z, zr.months[m]);
      cooling[c].hours[m] = std::max(cooling[c].hours[m], z.zone.profile.dailyHvacHours * zr.months[m].daysUsage);
    }
  const int table = PartLoadTable(z.zone.profile.number);
  auto share = [&](int unit, int row, double cold) {
    if (unit < 0 || static_cast<std::size_t>(unit) >= cooling.size() || cold <= 0.0) return;
    std::vector<TPartLoadShare>& list = cooling[unit].partLoads;
    for (TPartLoadShare& s : list)
      if (s.table == table && s.row == row) {
        s.cold += cold;
        return;
      }
    list.push_back({table, row, cold});
  };
  for (const TSupply& s : z.cooling) share(s.unit, plrSpaceCooling, zr.qcb * s.share);
  double coil = 0;
  for (int m = 0; m < kMonths; ++m) coil += CoilCold(z, zr.months[m]);
  share(z.airHandlingCoolingUnit, PartLoadRow(true, z.zone.profile.humidityRequirement, z.airHandling.heatRecoveryKind), coil);
}

// The energy of one zone's services beside heating and hot water: residential ventilation and its
// frost-protection preheater, the lighting of its domains, the fans and coils of its air-handling
// unit. `air`: the heat its residential unit's air delivers.
void ZoneServicesOf(const TBuildingZone& z, const TZoneResult& zr, const TMonthly& air, TZoneServices& s) {
  std::array<bool, kMonths> heatingMonths{};
  for (int m = 0; m < kMonths; ++m) heatingMonths[m] = zr.months[m].qhb > 0.0;
  s.ventilationFans = ResidentialFanEnergy(z.residentialFans, heatingMonths);
  s.airHeating = air;
  for (int m = 0; m < kMonths; ++m) s.frostPreheating[m] = zr.months[m].frostElectric;
  std::array<int, kMonths> usageDays{};
  for (int m = 0; m < kMonths; ++m) usageDays[m] = zr.months[m].daysUsage;
  const TUseProfile& p = z.zone.profile;
  for (const TLightingDomain& d : z.lighting) {
    const TMonthly w = LightingEnergy(d, p.annualDayHours, p.annualNightHours, usageDays);
    for (int m = 0; m < kMonths; ++m) s.lighting[m] += w[m];
  }
  for (int m = 0; m < kMonths; ++m) {
    const TZoneMonth& mo = zr.months[m];
    s.airFans[m] = AirHandlingMonth(z.airHandling, mo.thetaE, mo.u.thetaI, mo.daysUsage, mo.daysNonUsage).fan;
    s.heatingCoil[m] = mo.coilHeat;
    s.coolingCoil[m] = CoilCold(z, mo);
  }
}

// The heat of a zone's air-handling heating coil, month by month, and its usage days.
struct TCoilHeat {
  std::size_t zone = 0;
  TMonthly heat{};
  std::array<int, kMonths> daysUsage{};
};

// How much of the balance is kept. A first balance that a second one with the regained losses
// will replace needs only what its units' losses follow from: it keeps no zone results (a building
// of a few hundred zones would write a megabyte of months for nothing) and skips the zones'
// services, which nothing before the units' losses reads.
enum class TKeep { All, UnitsOnly };

// `regained`: the losses of a first balance that the heated zones take as further sources.
TBuildingResult CalculateOnce(const TBuildingInput& in, TKeep keep, const TRegainedShare* regained = nullptr) {
  const bool all = keep == TKeep::All;
  TBuildingResult r;
  r.aN = in.aN;
  if (all) {
    r.zones.reserve(in.zones.size());
    r.zoneServices.resize(in.zones.size());
  }
  TZoneResult scratch;  // a zone's result when none is kept

  // Demand of the heating units: shares of the zones' demand; heating hours the longest of the zones.
  std::vector<THeatingChainInput> heating = in.heatingUnits;
  for (THeatingChainInput& u : heating) {
    u.qhb = TMonthly{};
    u.transferLoads.clear();
    u.heatingHours = TMonthly{};
    u.designLoad = 0;
    u.areaServed = 0;
  }
  std::vector<THotWaterChainInput> hotWater = in.hotWaterUnits;
  for (THotWaterChainInput& u : hotWater) u.qwb = TMonthly{};
  // Cooling units: the zones' cooling demand by their shares and the cold of the coils.
  std::vector<TCoolingUnitInput> cooling = in.coolingUnits;
  for (TCoolingUnitInput& u : cooling) {
    u.demand = TMonthly{};
    u.hours = TMonthly{};
    u.partLoads.clear();
  }
  std::vector<TMonthly> airHeatingOf(in.zones.size());
  std::vector<TCoilHeat> coilHeat;  // the zones whose coil heats from one of the units, in their order

  // Each zone's net energy, and at once what the building takes of it while its months are at hand:
  // a building of a few hundred zones holds megabytes of months, which a pass over all zones for
  // each use would fetch again. Every sum still takes the zones in their order. A zone's fault of
  // the supplies is raised once every zone's balance ran (a fault of a zone's balance comes first).
  std::exception_ptr supplyFault;
  for (std::size_t i = 0; i < in.zones.size(); ++i) {
    const TBuildingZone& z = in.zones[i];
    auto balance = [&] {
      if (!regained || !z.zone.heated) return CalculateZone(z.zone, in.climate);
      TMonthly sources = z.zone.extraSources;
      for (int m = 0; m < kMonths; ++m) sources[m] += regained->losses[m] * z.zone.aNGF / regained->heatedArea;
      return CalculateZone(z.zone, in.climate, &sources);
    };
    if (all)
      r.zones.push_back(balance());
    else
      scratch = balance();
    const TZoneResult& zr = all ? r.zones.back() : scratch;
    if (z.airHandlingHeatingUnit >= 0 && static_cast<std::size_t>(z.airHandlingHeatingUnit) < heating.size()) {
      TCoilHeat& c = coilHeat.emplace_back();
      c.zone = i;
      for (int m = 0; m < kMonths; ++m) {
        c.heat[m] = zr.months[m].coilHeat;
        c.daysUsage[m] = zr.months[m].daysUsage;
      }
    }
    if (z.zone.heated) {
      r.hT += zr.hT;
      r.hTWB += zr.hWB;
      r.shellArea += zr.shellArea;
      r.hV += zr.hVUsage;
      r.designLoad += zr.p1;
    }
    if (supplyFault) continue;
    try {
      TakeZoneDemand(z, zr, r, heating, hotWater, airHeatingOf[i]);
    } catch (const ECoreError&) {
      supplyFault = std::current_exception();
      continue;
    }
    TakeZoneCooling(z, zr, cooling);
    if (all) ZoneServicesOf(z, zr, airHeatingOf[i], r.zoneServices[i]);
  }
  if (supplyFault) std::rethrow_exception(supplyFault);
  r.hTSpecific = SpecificTransmission(r.hT, r.shellArea);

  // Heat of the air-handling units' heating coils from the heating unit of the coil. The kernel
  // holds no design load of a coil (nor of an absorption chiller, below): their load on the unit
  // is their mean heat flow over the operating hours of the peak month, and the unit's design load
  // is at least their sum (without it a unit that feeds only coils would run its pipes for
  // Q / 0,001 kW hours).
  std::vector<double> servicePeak(heating.size(), 0.0);
  for (const TCoilHeat& c : coilHeat) {
    const int u = in.zones[c.zone].airHandlingHeatingUnit;
    double peak = 0;
    for (int m = 0; m < kMonths; ++m) {
      heating[u].qhb[m] += c.heat[m];
      if (c.heat[m] <= 0.0) continue;
      const double hours = in.zones[c.zone].zone.profile.dailyHvacHours * c.daysUsage[m];
      heating[u].heatingHours[m] = std::max(heating[u].heatingHours[m], hours);
      if (hours > 0.0) peak = std::max(peak, c.heat[m] / hours);
    }
    servicePeak[u] += peak;
  }
  for (const TCoolingUnitInput& u : cooling) r.coolingUnits.push_back(CalculateCoolingUnit(u));
  // The heat absorption chillers draw goes to the heating units of their heat supply, in the months
  // of their cold; its part of each unit's energy counts as cooling.
  std::vector<TMonthly> absorptionHeatOf(heating.size());
  for (std::size_t k = 0; k < cooling.size(); ++k)
    for (const TAbsorptionHeatSupply& hs : cooling[k].heatSupply) {
      if (hs.heatingUnit < 0 || static_cast<std::size_t>(hs.heatingUnit) >= heating.size()) continue;
      THeatingChainInput& h = heating[hs.heatingUnit];
      double peak = 0;
      for (int m = 0; m < kMonths; ++m) {
        const double q = r.coolingUnits[k].months[m].Heat() * hs.share;
        if (q <= 0.0) continue;
        h.qhb[m] += q;
        absorptionHeatOf[hs.heatingUnit][m] += q;
        h.heatingHours[m] = std::max(h.heatingHours[m], cooling[k].hours[m]);
        if (cooling[k].hours[m] > 0.0) peak = std::max(peak, q / cooling[k].hours[m]);
      }
      servicePeak[hs.heatingUnit] += peak;
    }
  for (std::size_t h = 0; h < heating.size(); ++h) heating[h].designLoad = std::max(heating[h].designLoad, servicePeak[h]);
  r.qhb = Sum(r.qhbMonthly);
  r.qcb = Sum(r.qcbMonthly);
  r.qwb = Sum(r.qwbMonthly);

  // Combined solar systems: the fraction of the collector field holds for the hot water and the
  // heat the heating unit's generators deliver together; the heating part covers that heat first.
  for (std::size_t i = 0; i < hotWater.size(); ++i) {
    THotWaterChainInput& u = hotWater[i];
    bool combined = false;
    u.solarHeatingLoad.assign(u.solar.size(), TMonthly{});
    for (std::size_t c = 0; c < u.solar.size(); ++c) {
      const int h = u.solar[c].heatingUnit;
      if (h < 0 || static_cast<std::size_t>(h) >= heating.size()) continue;
      const THeatingChainResult plain = CalculateHeatingChain(heating[h], in.climate);
      for (int m = 0; m < kMonths; ++m) u.solarHeatingLoad[c][m] = std::max(0.0, plain.months[m].qoutg - heating[h].solarHeat[m]);
      combined = true;
    }
    if (!combined) continue;
    const THotWaterChainResult solarRun = CalculateHotWaterChain(u, in.climate);
    for (std::size_t c = 0; c < u.solar.size(); ++c) {
      const int h = u.solar[c].heatingUnit;
      if (h < 0 || static_cast<std::size_t>(h) >= heating.size()) continue;
      for (int m = 0; m < kMonths; ++m)
        if (c < solarRun.months[m].solar.size()) heating[h].solarHeat[m] += solarRun.months[m].solar[c].heatingYield;
    }
  }
  for (std::size_t h = 0; h < heating.size(); ++h) {
    r.heatingUnits.push_back(CalculateHeatingChain(heating[h], in.climate));
    const THeatingChainResult& hr = r.heatingUnits.back();
    // The part of the month's energy that heats absorption chillers.
    TMonthly cold{};
    for (int m = 0; m < kMonths; ++m)
      cold[m] = hr.months[m].qhb > 0.0 ? std::clamp(absorptionHeatOf[h][m] / hr.months[m].qhb, 0.0, 1.0) : 0.0;
    TMonthly grossAll{};
    for (std::size_t g = 0; g < hr.generators.size(); ++g) {
      const TMonthly all = hr.FinalEnergyMonthly(g);
      TMonthly fe{}, feCold{};
      for (int m = 0; m < kMonths; ++m) {
        feCold[m] = all[m] * cold[m];
        fe[m] = all[m] - feCold[m];
        grossAll[m] += all[m] * hr.generators[g].fHsHi;
      }
      r.carriers.Add(hr.generators[g].carrier, fe, TUse::Heating);
      const double fp = CarrierOrThrow(hr.generators[g].carrier).fp;
      for (int m = 0; m < kMonths; ++m) r.qfHeatingMonthly[m] += fe[m];
      r.qpHeating += Sum(fe) * fp - CHPCredit(hr, g, Sum(fe) * fp, r, r.chpCreditHeating);
      r.qfHeatingGross += Sum(fe) * hr.generators[g].fHsHi;
      if (Sum(feCold) <= 0.0) continue;
      r.carriers.Add(hr.generators[g].carrier, feCold, TUse::Cooling);
      r.coolingFinal += Sum(feCold) * hr.generators[g].fHsHi;
      r.qpCooling += Sum(feCold) * fp;
    }
    const TMonthly all = hr.AuxMonthly();
    TMonthly aux{};
    for (int m = 0; m < kMonths; ++m) aux[m] = all[m] * (1.0 - cold[m]);
    r.carriers.AddElectric(aux, TUse::AuxHeating);
    for (int m = 0; m < kMonths; ++m) r.auxHeatingMonthly[m] += aux[m];
    r.qpHeating += Sum(aux) * CarrierOrThrow("id_Electrical").fp;
    // Each absorption chiller's part of the unit's final energy and of its auxiliary energy, the
    // latter counted with the chiller's cooling unit.
    for (std::size_t k = 0; k < cooling.size(); ++k)
      for (const TAbsorptionHeatSupply& hs : cooling[k].heatSupply) {
        if (hs.heatingUnit != static_cast<int>(h)) continue;
        for (int m = 0; m < kMonths; ++m) {
          TCoolingUnitMonth& cm = r.coolingUnits[k].months[m];
          if (hr.months[m].qhb <= 0.0) continue;
          for (std::size_t g = 0; g < cm.heat.size(); ++g) {
            const double part = cm.heat[g] * hs.share / hr.months[m].qhb;
            cm.heatFinal[g] += grossAll[m] * part;
            cm.aux += all[m] * part;
          }
        }
      }
  }
  for (std::size_t i = 0; i < hotWater.size(); ++i) {
    THotWaterChainInput& u = hotWater[i];
    const int shared = i < in.hotWaterSharesHeatingUnit.size() ? in.hotWaterSharesHeatingUnit[i] : -1;
    if (shared >= 0 && static_cast<std::size_t>(shared) < heating.size()) u.heatingHoursOfSharedGenerator = heating[shared].heatingHours;
    r.hotWaterUnits.push_back(CalculateHotWaterChain(u, in.climate));
    const THotWaterChainResult& wr = r.hotWaterUnits.back();
    for (std::size_t g = 0; g < wr.generators.size(); ++g) {
      const TMonthly fe = wr.FinalEnergyMonthly(g);
      r.carriers.Add(wr.generators[g].carrier, fe, TUse::HotWater);
      for (int m = 0; m < kMonths; ++m) r.qfHotWaterMonthly[m] += fe[m];
      const double qpFuel = Sum(fe) * CarrierOrThrow(wr.generators[g].carrier).fp;
      r.qpHotWater += qpFuel - CHPCredit(wr, g, qpFuel, r, r.chpCreditHotWater);
      r.qfHotWaterGross += Sum(fe) * wr.generators[g].fHsHi;
    }
    const TMonthly aux = wr.AuxMonthly();
    r.carriers.AddElectric(aux, TUse::AuxHotWater);
    for (int m = 0; m < kMonths; ++m) r.auxHotWaterMonthly[m] += aux[m];
    r.qpHotWater += Sum(aux) * CarrierOrThrow("id_Electrical").fp;
  }
  // Services of the zones beside heating and hot water (their energy was taken with the zones).
  const double fpElectric = CarrierOrThrow("id_Electrical").fp;
  for (std::size_t i = 0; i < r.zoneServices.size(); ++i) {
    const TZoneServices& s = r.zoneServices[i];
    // Residential ventilation counts as auxiliary energy of the heating.
    r.carriers.AddElectric(s.ventilationFans, TUse::AuxVentilation);
    for (int m = 0; m < kMonths; ++m) r.auxHeatingMonthly[m] += s.ventilationFans[m];
    r.residentialVentilation += Sum(s.ventilationFans);
    r.qpHeating += Sum(s.ventilationFans) * fpElectric;
    r.qpResidentialVentilation += Sum(s.ventilationFans) * fpElectric;
    // The electric frost-protection preheater likewise.
    r.carriers.AddElectric(s.frostPreheating, TUse::AuxVentilation);
    for (int m = 0; m < kMonths; ++m) r.auxHeatingMonthly[m] += s.frostPreheating[m];
    r.qpHeating += Sum(s.frostPreheating) * fpElectric;
    // Lighting of the zone's domains.
    r.carriers.AddElectric(s.lighting, TUse::Lighting);
    r.lighting += Sum(s.lighting);
    r.qpLighting += Sum(s.lighting) * fpElectric;
    // Fans of the air-handling unit.
    r.carriers.AddElectric(s.airFans, TUse::AuxVentilation);
    r.airHandlingFans += Sum(s.airFans);
    r.qpVentilation += Sum(s.airFans) * fpElectric;
  }

  for (std::size_t k = 0; k < cooling.size(); ++k) {
    const TCoolingUnitInput& u = cooling[k];
    const TCoolingUnitResult& cr = r.coolingUnits[k];
    for (std::size_t g = 0; g < u.chillers.size(); ++g) {
      TMonthly fe{};
      for (int m = 0; m < kMonths; ++m) fe[m] = cr.months[m].final[g];
      r.carriers.Add(u.chillers[g].carrier, fe, TUse::Cooling);
      r.coolingFinal += Sum(fe) * GrossOverNet(u.chillers[g].carrier);
      r.qpCooling += Sum(fe) * CarrierOrThrow(u.chillers[g].carrier).fp;
    }
    TMonthly aux{};
    for (int m = 0; m < kMonths; ++m) aux[m] = cr.months[m].aux;
    r.carriers.AddElectric(aux, TUse::AuxCooling);
    r.coolingAux += Sum(aux);
    r.qpCooling += Sum(aux) * fpElectric;
  }
  // The zones' parts of the units: in proportion to the cold each brings in the month.
  for (std::size_t i = 0; all && i < in.zones.size(); ++i) {
    TZoneServices& s = r.zoneServices[i];
    const TZoneResult& zr = r.zones[i];
    auto add = [&](int unit, const TMonthly& cold, TMonthly& delivered, TMonthly& final, TMonthly& auxOut) {
      if (unit < 0 || static_cast<std::size_t>(unit) >= cooling.size()) return;
      const TCoolingUnitResult& cr = r.coolingUnits[unit];
      for (int m = 0; m < kMonths; ++m) {
        const double total = cooling[unit].demand[m];
        if (total <= 0.0 || cold[m] <= 0.0) continue;
        const double f = cold[m] / total;
        double fe = 0;
        for (std::size_t g = 0; g < cr.months[m].final.size(); ++g)
          fe += cr.months[m].final[g] * GrossOverNet(cooling[unit].chillers[g].carrier) + cr.months[m].heatFinal[g];
        delivered[m] += cold[m];
        final[m] += fe * f;
        auxOut[m] += cr.months[m].aux * f;
      }
    };
    for (const TSupply& sup : in.zones[i].cooling) {
      TMonthly cold{};
      for (int m = 0; m < kMonths; ++m) cold[m] = zr.months[m].qcb * sup.share;
      add(sup.unit, cold, s.coolingDelivered, s.coolingFinal, s.coolingAux);
    }
    add(in.zones[i].airHandlingCoolingUnit, s.coolingCoil, s.coilColdDelivered, s.coilCoolingFinal, s.coilCoolingAux);
  }
  // Photovoltaics: produced by the systems, credited up to the month's electricity demand.
  for (const TPhotovoltaicInput& pv : in.photovoltaics) {
    const TMonthly e = PhotovoltaicYield(pv, in.climate);
    for (int m = 0; m < kMonths; ++m) r.pvProduced[m] += e[m];
  }
  const auto electric = r.carriers.Items().find("id_Electrical");
  r.pvCredited = CreditedElectricity(r.pvProduced, electric == r.carriers.Items().end() ? TMonthly{} : electric->second.finalEnergy);
  r.qfHeating = Sum(r.qfHeatingMonthly);
  r.qfHotWater = Sum(r.qfHotWaterMonthly);
  r.auxHeating = Sum(r.auxHeatingMonthly);
  r.auxHotWater = Sum(r.auxHotWaterMonthly);
  r.qf = r.carriers.Final();
  r.qfGross = r.carriers.FinalGross();
  r.qp = r.carriers.Primary() - r.chpCredit;
  r.co2 = r.carriers.CO2();
  return r;
}

}  // namespace

double AirHeatingPart(const TBuildingZone& zone, double qhb, double thetaI, double heatingHours) {
  if (zone.airHeating.empty() || qhb <= 0.0) return 0.0;
  if (zone.heating.empty()) return qhb;
  if (zone.airHeatingCoverage > 0.0) return qhb * std::min(1.0, zone.airHeatingCoverage);
  const double capacity = 0.34 * zone.airHeatingFlow * std::max(0.0, zone.airHeatingSupplyTemperature - thetaI) * heatingHours / 1000.0;
  return std::min(qhb, capacity);
}

TBuildingResult CalculateBuilding(const TBuildingInput& in) {
  if (!in.regainedLosses) {
    TBuildingResult only = CalculateOnce(in, TKeep::All);
    only.stepQhb = {only.qhb};
    return only;
  }
  // Nearly always the losses of the first balance come back into the zones and a second balance
  // follows; where none come back, the first balance is run again in full (the same result).
  const TBuildingResult first = CalculateOnce(in, TKeep::UnitsOnly);
  TMonthly regained{};
  for (const THeatingChainResult& h : first.heatingUnits)
    for (int m = 0; m < kMonths; ++m) regained[m] += h.months[m].regained;
  for (const THotWaterChainResult& w : first.hotWaterUnits)
    for (int m = 0; m < kMonths; ++m) regained[m] += w.months[m].regained;
  double heatedArea = 0;
  for (const TBuildingZone& z : in.zones)
    if (z.zone.heated) heatedArea += z.zone.aNGF;
  if (heatedArea <= 0.0 || Sum(regained) <= 0.0) {
    TBuildingResult only = CalculateOnce(in, TKeep::All);
    only.stepQhb = {only.qhb};
    return only;
  }
  const TRegainedShare share{regained, heatedArea};
  TBuildingResult result = CalculateOnce(in, TKeep::All, &share);
  result.regained = regained;
  result.stepQhb = {first.qhb, result.qhb};
  return result;
}

bool RoomCoolingByAir(const TBuildingZone& z) {
  return z.cooling.empty() && z.airHandlingCoolingUnit >= 0 && z.zone.coolingCoil && z.zone.supplyAirControlled;
}

double CoilCold(const TBuildingZone& z, const TZoneMonth& mo) { return mo.coilCold + (RoomCoolingByAir(z) ? mo.qcb : 0.0); }

double RoomCold(const TBuildingZone& z, const TZoneMonth& mo) { return RoomCoolingByAir(z) ? 0.0 : mo.qcb; }

}  // namespace kernel::core
