#include "kernel/core/ServiceEnergyResults.h"

#include <QHash>

#include <algorithm>

namespace kernel::core {

namespace {

// Energy stages and auxiliary energy of one period, kWh.
struct TStages {
  double b = 0, ce = 0, d = 0, s = 0, outg = 0, g = 0, reg = 0, f = 0;
  double auxCe = 0, auxD = 0, auxS = 0, auxG = 0;
  void Add(const TStages& o, double k) {
    b += o.b * k; ce += o.ce * k; d += o.d * k; s += o.s * k; outg += o.outg * k; g += o.g * k; reg += o.reg * k; f += o.f * k;
    auxCe += o.auxCe * k; auxD += o.auxD * k; auxS += o.auxS * k; auxG += o.auxG * k;
  }
};

// What the generators add: final energy on H_s and, for heat pumps, the environment heat (the heat
// less the electricity of compressor and backup heater).
template <typename TChainResult>
void AddGenerators(TStages& st, const TChainResult& chain, int m) {
  const auto& mo = chain.months[m];
  for (std::size_t g = 0; g < mo.generators.size() && g < chain.generators.size(); ++g) {
    const TGeneratorMonth& gm = mo.generators[g];
    st.f += gm.finalEnergyGross;
    if (IsHeatPump(chain.generators[g].kind)) st.reg += std::max(0.0, gm.heat - gm.finalEnergy);
  }
}

TStages HeatingMonth(const THeatingChainResult& chain, int m) {
  const THeatingChainMonth& mo = chain.months[m];
  TStages st;
  st.b = mo.qhb; st.ce = mo.qce; st.d = mo.qd; st.s = mo.qs; st.outg = mo.qoutg; st.g = mo.qg;
  st.auxCe = mo.auxCe; st.auxD = mo.auxD; st.auxG = mo.auxG;
  st.reg = mo.qsol;
  AddGenerators(st, chain, m);
  return st;
}

TStages HotWaterMonth(const THotWaterChainResult& chain, int m) {
  const THotWaterChainMonth& mo = chain.months[m];
  TStages st;
  st.b = mo.qwb; st.ce = mo.qce; st.d = mo.qd; st.s = mo.qs; st.outg = mo.qoutg; st.g = mo.qg;
  st.auxD = mo.auxD; st.auxG = mo.auxG + mo.auxSol;
  st.reg = mo.qsol;
  AddGenerators(st, chain, m);
  return st;
}

void WriteStages(TKernelObject& energy, TKernelObject& aux, const TStages& st) {
  energy.SetResultSingle(QStringLiteral("fb"), st.b);
  energy.SetResultSingle(QStringLiteral("fce"), st.ce);
  energy.SetResultSingle(QStringLiteral("fd"), st.d);
  energy.SetResultSingle(QStringLiteral("fs"), st.s);
  energy.SetResultSingle(QStringLiteral("foutg"), st.outg);
  energy.SetResultSingle(QStringLiteral("fg"), st.g);
  energy.SetResultSingle(QStringLiteral("freg"), st.reg);
  energy.SetResultSingle(QStringLiteral("ff"), st.f);
  aux.SetResultSingle(QStringLiteral("fce"), st.auxCe);
  aux.SetResultSingle(QStringLiteral("fd"), st.auxD);
  aux.SetResultSingle(QStringLiteral("fs"), st.auxS);
  aux.SetResultSingle(QStringLiteral("fg"), st.auxG);
  aux.SetResultSingle(QStringLiteral("fTotal"), st.auxCe + st.auxD + st.auxS + st.auxG);
}

using TMonths = std::array<TStages, kMonths>;

// `registers`: the stages are those of the heating registers of air-handling units (a register
// circuit); otherwise of space heating.
void WriteHeatOf(TKernelObject& owner, const TMonths& months, bool registers) {
  TKernelObject& o = owner.Sub(QStringLiteral("EnergyHeat"));
  auto fill = [registers](TKernelObject& r, const TStages& st) {
    // Registers of air-handling units and absorption chillers are part of the space-heating stages
    // of the units in this kernel; a register circuit shows its registers' part as air handling.
    WriteStages(r.Sub(QStringLiteral("Heating")), r.Sub(QStringLiteral("AuxHeating")), registers ? TStages{} : st);
    WriteStages(r.Sub(QStringLiteral("AirHandling")), r.Sub(QStringLiteral("AuxAirHandling")), registers ? st : TStages{});
    WriteStages(r.Sub(QStringLiteral("Absorption")), r.Sub(QStringLiteral("AuxAbsorption")), TStages{});
  };
  TStages year;
  o.ClearList(QStringLiteral("lstMonths"));
  for (int m = 0; m < kMonths; ++m) {
    year.Add(months[m], 1.0);
    auto r = TKernelObject::New(QStringLiteral("_P5ResultHeat"), QStringLiteral("m%1").arg(m + 1));
    fill(*r, months[m]);
    o.AddToList(QStringLiteral("lstMonths"), r);
  }
  fill(o.Sub(QStringLiteral("Year")), year);
}

void WriteHeat(TKernelObject& owner, const TMonths& months) { WriteHeatOf(owner, months, false); }

void WriteDHW(TKernelObject& owner, const TMonths& months) {
  TKernelObject& o = owner.Sub(QStringLiteral("EnergyDHW"));
  TStages year;
  o.ClearList(QStringLiteral("lstMonths"));
  for (int m = 0; m < kMonths; ++m) {
    year.Add(months[m], 1.0);
    auto r = TKernelObject::New(QStringLiteral("_P8ResultDHW"), QStringLiteral("m%1").arg(m + 1));
    WriteStages(r->Sub(QStringLiteral("Energy")), r->Sub(QStringLiteral("Aux")), months[m]);
    o.AddToList(QStringLiteral("lstMonths"), r);
  }
  TKernelObject& y = o.Sub(QStringLiteral("Year"));
  WriteStages(y.Sub(QStringLiteral("Energy")), y.Sub(QStringLiteral("Aux")), year);
}

// A circuit's part of each unit it draws from: the demand its zone links carry over the demand
// all circuits carry to that unit, month by month.
struct TCircuitShare {
  TKernelObjectPtr circuit;
  std::vector<std::array<double, kMonths>> demand;  // per unit
};

template <typename TDemand>
std::vector<TCircuitShare> CircuitShares(const TDIN18599Building& building, const QString& circuitKind, const QString& transferPrefix,
                                         const QString& unitPrefix, const std::vector<TKernelObjectPtr>& units,
                                         const QHash<QString, int>& zoneIndex, TDemand demand) {
  std::vector<TCircuitShare> list;
  for (const TKernelObjectPtr& circuit : building.Children(circuitKind)) {
    TCircuitShare cs{circuit, std::vector<std::array<double, kMonths>>(units.size())};
    for (auto& d : cs.demand) d.fill(0.0);
    for (const TKernelObjectPtr& t : circuit->Children()) {
      if (!t->KindKey().startsWith(transferPrefix)) continue;
      for (const TZoneLink& link : t->ZoneLinks()) {
        const int z = zoneIndex.value(link.ZoneName, -1);
        if (z < 0) continue;
        for (const TSupplyRelation& s : building.SuppliesOf(circuit->Name())) {
          const TKernelObjectPtr unit = s.Unit.lock();
          if (!unit || !unit->KindKey().startsWith(unitPrefix)) continue;
          const auto it = std::find(units.begin(), units.end(), unit);
          if (it == units.end()) continue;
          const std::size_t u = static_cast<std::size_t>(it - units.begin());
          for (int m = 0; m < kMonths; ++m) cs.demand[u][m] += demand(z, m) * link.Share * s.Fraction;
        }
      }
    }
    list.push_back(cs);
  }
  return list;
}

template <typename TChainResult, typename TMonthStages>
void WriteCircuits(std::vector<TCircuitShare>& circuits, const std::vector<TChainResult>& units, TMonthStages stagesOf,
                   void (*write)(TKernelObject&, const TMonths&)) {
  for (std::size_t u = 0; u < units.size(); ++u) {
    for (int m = 0; m < kMonths; ++m) {
      double all = 0;
      for (const TCircuitShare& c : circuits) all += c.demand[u][m];
      for (TCircuitShare& c : circuits) c.demand[u][m] = all > 0.0 ? c.demand[u][m] / all : 0.0;
    }
  }
  for (const TCircuitShare& c : circuits) {
    TMonths months{};
    for (std::size_t u = 0; u < units.size(); ++u)
      for (int m = 0; m < kMonths; ++m)
        if (c.demand[u][m] > 0.0) months[m].Add(stagesOf(units[u], m), c.demand[u][m]);
    write(*c.circuit, months);
  }
}

}  // namespace

void WriteServiceEnergyResults(TDIN18599Building& building, const TModelInput& model, const TBuildingResult& result) {
  QHash<QString, int> zoneIndex;
  zoneIndex.reserve(static_cast<qsizetype>(model.zones.size()));
  for (std::size_t i = 0; i < model.zones.size(); ++i) zoneIndex.insert(model.zones[i].object->Name(), static_cast<int>(i));

  for (std::size_t i = 0; i < model.heatingUnits.size() && i < result.heatingUnits.size(); ++i) {
    TMonths months{};
    for (int m = 0; m < kMonths; ++m) months[m] = HeatingMonth(result.heatingUnits[i], m);
    WriteHeat(*model.heatingUnits[i], months);
  }
  for (std::size_t i = 0; i < model.hotWaterUnits.size() && i < result.hotWaterUnits.size(); ++i) {
    TMonths months{};
    for (int m = 0; m < kMonths; ++m) months[m] = HotWaterMonth(result.hotWaterUnits[i], m);
    WriteDHW(*model.hotWaterUnits[i], months);
  }

  std::vector<TKernelObjectPtr> heatingUnits(model.heatingUnits.begin(), model.heatingUnits.begin() +
                                             static_cast<std::ptrdiff_t>(std::min(model.heatingUnits.size(), result.heatingUnits.size())));
  std::vector<TCircuitShare> heating = CircuitShares(building, QStringLiteral("circH_"), QStringLiteral("emisH"), QStringLiteral("unitH_"), heatingUnits,
                                                     zoneIndex, [&](int z, int m) { return result.zones[static_cast<std::size_t>(z)].months[m].qhb; });
  WriteCircuits(heating, result.heatingUnits, HeatingMonth, WriteHeat);
  std::vector<TKernelObjectPtr> dhwUnits(model.hotWaterUnits.begin(), model.hotWaterUnits.begin() +
                                         static_cast<std::ptrdiff_t>(std::min(model.hotWaterUnits.size(), result.hotWaterUnits.size())));
  std::vector<TCircuitShare> dhw = CircuitShares(building, QStringLiteral("circDHW_"), QStringLiteral("emisDHW_"), QStringLiteral("unitDHW_"), dhwUnits,
                                                 zoneIndex, [&](int z, int m) { return model.input.zones[static_cast<std::size_t>(z)].hotWaterDemand[m]; });
  WriteCircuits(dhw, result.hotWaterUnits, HotWaterMonth, WriteDHW);

  // Register circuits: the heat of the registers of the air-handling units their transfers name
  // (in the unit's share) and its final energy in the heating unit's chain; the kernel holds no
  // losses of registers, so every stage up to the generation is the registers' heat.
  for (const TKernelObjectPtr& circuit : building.Children(QStringLiteral("circHAC_"))) {
    TMonths months{};
    for (const TKernelObjectPtr& t : circuit->Children()) {
      const QString unit = t->Kind().Property(QStringLiteral("refUnit")) ? t->GetLink(QStringLiteral("refUnit")) : QString();
      if (unit.isEmpty()) continue;
      const double share = t->GetSingle(QStringLiteral("fUnitShare"));
      for (std::size_t i = 0; i < model.input.zones.size() && i < result.zoneServices.size(); ++i) {
        const TBuildingZone& bz = model.input.zones[i];
        const TZoneServices& zs = result.zoneServices[i];
        const bool ahu = bz.airHandling.present && bz.airHandling.unit == unit.toStdString();
        const bool residential = bz.residentialFans.present && bz.residentialFans.unit == unit.toStdString();
        if (!ahu && !residential) continue;
        const int u = bz.airHandlingHeatingUnit;
        for (int m = 0; m < kMonths; ++m) {
          const double heat = (ahu ? zs.heatingCoil[m] : zs.airHeating[m]) * share;
          TStages& st = months[m];
          st.b += heat;
          st.outg += heat;
          if (ahu && u >= 0 && static_cast<std::size_t>(u) < result.heatingUnits.size()) {
            const THeatingChainMonth& um = result.heatingUnits[static_cast<std::size_t>(u)].months[m];
            if (um.qhb <= 0.0) continue;
            double fe = 0;
            for (const TGeneratorMonth& g : um.generators) fe += g.finalEnergyGross;
            st.f += fe * heat / um.qhb;
          }
        }
      }
    }
    WriteHeatOf(*circuit, months, true);
  }

  // Operating data of the space-heating circuits: their design temperatures.
  for (const TKernelObjectPtr& circuit : building.Children(QStringLiteral("circH_"))) {
    const double flow = circuit->GetSingle(QStringLiteral("fTheta_VL")), ret = circuit->GetSingle(QStringLiteral("fTheta_RL"));
    TKernelObject& o = circuit->Sub(QStringLiteral("OperatingData"));
    o.SetResultSingle(QStringLiteral("fTheta_VL"), flow);
    o.SetResultSingle(QStringLiteral("fTheta_RL"), ret);
    o.SetResultSingle(QStringLiteral("fTheta_m"), (flow + ret) / 2.0);
    o.SetResultSingle(QStringLiteral("fDeltaTheta_m"), (flow + ret) / 2.0 - 20.0);
  }
}

}  // namespace kernel::core
