#include "kernel/core/ComponentResults.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <mutex>

namespace kernel::core {

namespace {

const QString kResults = QStringLiteral("Results");
const QString kResultKind = QStringLiteral("_P5ComponentResults");

// Series whose annual value is not the sum of the months.
const QStringList kRatioSeries = {QStringLiteral("LoadFactor"), QStringLiteral("Expenditure"), QStringLiteral("DailyLoss"),
                                  QStringLiteral("AuxPower"), QStringLiteral("ThetaI"), QStringLiteral("COP"),
                                  QStringLiteral("SPFH"), QStringLiteral("SPFW"), QStringLiteral("CoverageH"),
                                  QStringLiteral("CoverageW"), QStringLiteral("SEER"), QStringLiteral("StandbyLoss")};

struct TAcc {
  std::map<QString, TMonthly> s;
  std::map<QString, double> values;    // single results
  std::map<QString, double> annual;    // annual values of ratio series set beside the sum
  bool generator = false;
  bool heatPump = false;
  TMonthly& operator[](const char* name) { return s[QString::fromLatin1(name)]; }
};

class TComponents {
 public:
  TAcc& Of(const TKernelObject& o) { return acc_[&o]; }

  void Write() {
    for (auto& [object, a] : acc_) {
      TKernelObject& r = const_cast<TKernelObject&>(*object).Sub(kResults);
      if (a.generator) Derive(a, annual_[object]);
      for (const auto& [name, months] : a.s) {
        if (name.startsWith(QLatin1Char('_'))) continue;
        TKernelObject& series = r.Sub(name);
        for (int m = 0; m < kMonths; ++m) series.SetItem(m, months[m]);
      }
      for (const auto& [name, value] : annual_[object]) r.Sub(name).SetResultSingle(QStringLiteral("fSum"), value);
      for (const auto& [name, value] : a.annual) r.Sub(name).SetResultSingle(QStringLiteral("fSum"), value);
      for (const auto& [name, value] : a.values) r.SetResultSingle(name, value);
      r.SetResultBool(QStringLiteral("bCalculated"), true);
    }
  }

 private:
  // The ratios of a generator, month by month and for the year.
  static void Derive(TAcc& a, std::map<QString, double>& annual) {
    const TMonthly heat = a["HeatOutput"], fe = a["FinalEnergy"], losses = a["HeatLosses"], aux = a["AuxEnergy"];
    const TMonthly hours = a["RunningTime"], beta = a["_BetaHours"], theta = a["_ThetaHours"];
    const TMonthly hpHeat = a["HeatPumpHeat"], hpEl = a["HeatPumpElectricity"];
    auto ratio = [](double x, double y) { return y > 0.0 ? x / y : 0.0; };
    TMonthly& load = a["LoadFactor"];
    TMonthly& expenditure = a["Expenditure"];
    TMonthly& daily = a["DailyLoss"];
    TMonthly& power = a["AuxPower"];
    TMonthly& thetaI = a["ThetaI"];
    TMonthly& cop = a["COP"];
    for (const char* use : {"H", "W"}) {
      const QString u = QString::fromLatin1(use);
      const TMonthly out = a.s[QStringLiteral("HeatOutput") + u], final = a.s[QStringLiteral("FinalEnergy") + u];
      const TMonthly own = a.s[QStringLiteral("HeatPumpHeat") + u];
      TMonthly& spf = a.s[QStringLiteral("SPF") + u];
      TMonthly& coverage = a.s[QStringLiteral("Coverage") + u];
      for (int m = 0; m < kMonths; ++m) {
        spf[m] = ratio(out[m], final[m]);
        coverage[m] = a.heatPump ? ratio(own[m], out[m]) : 0.0;
      }
      annual[QStringLiteral("SPF") + u] = ratio(Sum(out), Sum(final));
      annual[QStringLiteral("Coverage") + u] = a.heatPump ? ratio(Sum(own), Sum(out)) : 0.0;
    }
    for (int m = 0; m < kMonths; ++m) {
      load[m] = ratio(beta[m], hours[m]);
      expenditure[m] = ratio(fe[m], heat[m]);
      daily[m] = losses[m] / kDaysInMonth[m];
      power[m] = ratio(aux[m], hours[m]);
      thetaI[m] = ratio(theta[m], hours[m]);
      cop[m] = ratio(hpHeat[m], hpEl[m]);
    }
    annual[QStringLiteral("LoadFactor")] = ratio(Sum(beta), Sum(hours));
    annual[QStringLiteral("Expenditure")] = ratio(Sum(fe), Sum(heat));
    annual[QStringLiteral("DailyLoss")] = Sum(losses) / 365.0;
    annual[QStringLiteral("AuxPower")] = ratio(Sum(aux), Sum(hours));
    annual[QStringLiteral("ThetaI")] = ratio(Sum(theta), Sum(hours));
    annual[QStringLiteral("COP")] = ratio(Sum(hpHeat), Sum(hpEl));
    // The standstill loss of a day over the year: the months weighted by their days.
    double standby = 0;
    for (int m = 0; m < kMonths; ++m) standby += a["StandbyLoss"][m] * kDaysInMonth[m];
    annual[QStringLiteral("StandbyLoss")] = standby / 365.0;
  }

  std::map<const TKernelObject*, TAcc> acc_;
  std::map<const TKernelObject*, std::map<QString, double>> annual_;
};

// Whether the kind of the object hands out component results (asking does not make them).
bool HasComponentResults(const TKernelObject& o) {
  for (const TSubObjectDef& sub : o.Kind().SubObjects)
    if (sub.Role == kResults) return sub.Kind == kResultKind;
  return false;
}

// The kinds whose objects have component results, as declared now.
QStringList ComponentKinds() {
  static std::mutex lock;
  static int revision = -1;
  static QStringList kinds;
  const TKindRegistry& registry = TKindRegistry::Instance();
  std::lock_guard<std::mutex> guard(lock);
  if (revision != registry.Revision()) {
    kinds.clear();
    for (const QString& key : registry.Keys())
      for (const TSubObjectDef& sub : registry.Get(key).SubObjects)
        if (sub.Role == kResults) {
          if (sub.Kind == kResultKind) kinds << key;
          break;
        }
    revision = registry.Revision();
  }
  return kinds;
}

// Clears the component results of the building, so that a component the run did not reach reads 0.
// Results and series not made yet read 0 already; making them all would double the objects of a
// building.
void Reset(const QVector<TKernelObjectPtr>& objects) {
  for (const TKernelObjectPtr& o : objects) {
    if (!HasComponentResults(*o)) continue;
    TKernelObject* r = o->SubIfMade(kResults);
    if (!r) continue;
    for (const TSubObjectDef& sub : r->Kind().SubObjects) {
      TKernelObject* series = r->SubIfMade(sub.Role);
      if (!series) continue;
      for (int m = 0; m < kMonths; ++m) series->SetItem(m, 0.0);
      if (kRatioSeries.contains(sub.Role)) series->SetResultSingle(QStringLiteral("fSum"), 0.0);
    }
    r->SetResultBool(QStringLiteral("bCalculated"), false);
  }
}

// The objects with component results by name, the first of a name in the building's order: one
// walk of the building for all generators, not one for each.
using TComponentsByName = QHash<QString, const TKernelObject*>;

TComponentsByName ComponentsByName(const QVector<TKernelObjectPtr>& objects) {
  TComponentsByName out;
  for (const TKernelObjectPtr& o : objects)
    if (HasComponentResults(*o) && !out.contains(o->Name())) out.insert(o->Name(), o.get());
  return out;
}

const TKernelObject* ByName(const TComponentsByName& components, const std::string& name) {
  return name.empty() ? nullptr : components.value(QString::fromStdString(name), nullptr);
}

template <typename TChain>
void AddGenerators(TComponents& c, const TComponentsByName& components, const TChain& chain, bool heating, double thetaInside) {
  for (std::size_t g = 0; g < chain.generators.size(); ++g) {
    const TKernelObject* o = ByName(components, chain.generators[g].name);
    if (!o) continue;
    TAcc& a = c.Of(*o);
    a.generator = true;
    const TGeneratorInput& in = chain.generators[g];
    const bool heatPump = IsHeatPump(in.kind);
    a.heatPump = a.heatPump || heatPump;
    // A generator that heats and also serves hot water keeps the characteristic values its heating
    // ran with (the heating chains come first): the hot-water side sizes its own share of it, e.g.
    // by the storage's charging power, which is not the generator's rated output.
    const auto value = [&](const char* name, double v) {
      if (heating) a.values[QString::fromLatin1(name)] = v;
      else a.values.emplace(QString::fromLatin1(name), v);
    };
    value("fQ_n", in.nominalPower);
    if (heatPump) {
      value("fTheta_biv", in.thetaBivalent);
      value("fTheta_cutoff", in.thetaCutoff);
    }
    if (IsBoiler(in.kind)) {
      value("fEta100", in.eta100);
      value("fEta30", in.eta30);
      value("fq_P0", in.qP0);
    }
    for (int m = 0; m < kMonths; ++m) {
      if (g >= chain.months[m].generators.size()) continue;
      const TGeneratorMonth& gm = chain.months[m].generators[g];
      a["HeatOutput"][m] += gm.heat;
      a[heating ? "HeatOutputH" : "HeatOutputW"][m] += gm.heat;
      a["FinalEnergy"][m] += gm.finalEnergyGross;
      a[heating ? "FinalEnergyH" : "FinalEnergyW"][m] += gm.finalEnergyGross;
      a["HeatLosses"][m] += gm.losses;
      a["AuxEnergy"][m] += gm.aux;
      a["RunningTime"][m] += gm.hours;
      a["_BetaHours"][m] += gm.loadRatio * gm.hours;
      a["_ThetaHours"][m] += thetaInside * gm.hours;
      a["Electricity"][m] += gm.electricity;
      a["StandbyLoss"][m] = std::max(a["StandbyLoss"][m], gm.standbyLoss);
      if (heatPump) {
        a["HeatPumpHeat"][m] += gm.heat - gm.backup;
        a["BackupHeat"][m] += gm.backup;
        a[heating ? "HeatPumpHeatH" : "HeatPumpHeatW"][m] += gm.heat - gm.backup;
        a[heating ? "BackupHeatH" : "BackupHeatW"][m] += gm.backup;
        a["HeatPumpElectricity"][m] += gm.finalEnergy - gm.backup;
        a["BackupElectricity"][m] += gm.backup;
      }
    }
  }
}

// Per month, the part of a unit's stages each circuit it supplies takes: the demand its transfers'
// zones bring over the demand of all its circuits; and within the circuit each transfer's part.
struct TCircuitPart {
  TKernelObjectPtr circuit;
  TMonthly share{};
  std::vector<std::pair<TKernelObjectPtr, TMonthly>> transfers;  // share of the unit
};

template <typename TDemand>
std::vector<TCircuitPart> CircuitParts(const TDIN18599Building& building, const TKernelObject& unit, const QString& circuitKind,
                                       const QString& transferPrefix, const QHash<QString, int>& zoneIndex, TDemand demand) {
  std::vector<TCircuitPart> parts;
  TMonthly all{};
  for (const TKernelObjectPtr& circuit : building.Children(circuitKind)) {
    double fraction = 0;
    bool supplied = false;
    for (const TSupplyRelation& s : building.SuppliesOf(circuit->Name()))
      if (s.Unit.lock().get() == &unit) {
        fraction += s.Fraction;
        supplied = true;
      }
    if (!supplied) continue;
    TCircuitPart part{circuit, {}, {}};
    for (const TKernelObjectPtr& t : circuit->Children()) {
      if (!t->KindKey().startsWith(transferPrefix)) continue;
      TMonthly d{};
      for (const TZoneLink& link : t->ZoneLinks()) {
        const int z = zoneIndex.value(link.ZoneName, -1);
        if (z < 0) continue;
        for (int m = 0; m < kMonths; ++m) d[m] += demand(z, m) * link.Share * fraction;
      }
      for (int m = 0; m < kMonths; ++m) {
        part.share[m] += d[m];
        all[m] += d[m];
      }
      part.transfers.emplace_back(t, d);
    }
    parts.push_back(part);
  }
  for (TCircuitPart& p : parts) {
    for (int m = 0; m < kMonths; ++m) {
      p.share[m] = all[m] > 0.0 ? p.share[m] / all[m] : 0.0;
      for (auto& [t, d] : p.transfers) d[m] = all[m] > 0.0 ? d[m] / all[m] : 0.0;
    }
  }
  return parts;
}

// A part of a value spread evenly over the objects of a kind.
void AddEvenly(TComponents& c, const QVector<TKernelObjectPtr>& objects, const char* series, int m, double value) {
  int n = 0;
  for (const TKernelObjectPtr& o : objects) n += HasComponentResults(*o) ? 1 : 0;
  if (n == 0) return;
  for (const TKernelObjectPtr& o : objects)
    if (HasComponentResults(*o)) c.Of(*o)[series][m] += value / n;
}

// The distribution of a circuit, its pipe runs (by kind, in the order of the chain's runs) and pumps.
template <typename TChain, typename TAux, typename TPumpHours>
void AddDistribution(TComponents& c, const TCircuitPart& part, const TChain& chain, const QString& distKind, const QStringList& pipeKinds,
                     const QString& pumpKind, TAux auxD, TPumpHours pumpHours) {
  for (const TKernelObjectPtr& d : part.circuit->Children(distKind)) {
    const bool own = HasComponentResults(*d);
    for (int m = 0; m < kMonths; ++m) {
      const double k = part.share[m];
      if (k <= 0.0) continue;
      const auto& mo = chain.months[m];
      double regained = 0;
      for (std::size_t i = 0; i < mo.pipeLoss.size() && i < chain.pipes.size(); ++i) {
        const double loss = mo.pipeLoss[i] * k;
        const bool inside = chain.pipes[i].inHeatedSpace;
        if (inside) regained += loss;
        if (static_cast<int>(i) < pipeKinds.size()) {
          const QVector<TKernelObjectPtr> runs = d->Children(pipeKinds[static_cast<int>(i)]);
          AddEvenly(c, runs, "HeatLosses", m, loss);
          if (inside) AddEvenly(c, runs, "RecoverableLosses", m, loss);
        }
      }
      const double aux = auxD(mo) * k;
      AddEvenly(c, d->Children(pumpKind), "AuxEnergy", m, aux);
      for (const TKernelObjectPtr& p : d->Children(pumpKind))
        if (HasComponentResults(*p)) c.Of(*p)["RunningTime"][m] = pumpHours(m);
      if (own) {
        TAcc& a = c.Of(*d);
        a["HeatLosses"][m] += mo.qd * k;
        a["RecoverableLosses"][m] += regained;
        a["AuxEnergy"][m] += aux;
      }
    }
    // The pipes' length and U-value as the chain took them.
    for (std::size_t i = 0; i < chain.pipes.size() && static_cast<int>(i) < pipeKinds.size(); ++i)
      for (const TKernelObjectPtr& p : d->Children(pipeKinds[static_cast<int>(i)]))
        if (HasComponentResults(*p)) {
          TAcc& a = c.Of(*p);
          a.values[QStringLiteral("fLength")] = chain.pipes[i].length;
          a.values[QStringLiteral("fU")] = chain.pipes[i].uPerLength;
        }
    break;  // the chain takes one distribution per circuit
  }
}

template <typename TChain>
void AddStorage(TComponents& c, const TKernelObject& unit, const QString& storageKind, const TChain& chain) {
  const QVector<TKernelObjectPtr> storages = unit.Children(storageKind);
  for (int m = 0; m < kMonths; ++m) {
    const auto& mo = chain.months[m];
    double pipesInside = 0;
    for (std::size_t i = 0; i < mo.pipeLoss.size() && i < chain.pipes.size(); ++i)
      if (chain.pipes[i].inHeatedSpace) pipesInside += mo.pipeLoss[i];
    AddEvenly(c, storages, "HeatLosses", m, mo.qs);
    // What the unit regains beyond its pipes inside the heated space is the storage's.
    AddEvenly(c, storages, "RecoverableLosses", m, std::clamp(mo.regained - pipesInside, 0.0, mo.qs));
  }
}

// A hot-water distribution's circulation: the spread of 5 K of the circulation pump's method, the
// daily hours with and without circulation, and the design heat-loss power of the circulated lines
// U·L·(57,5 °C − θ_i) as the circulation pump's method takes it.
void CirculationData(TComponents& c, const TCircuitPart& part, const THotWaterChainResult& chain, const THotWaterChainInput& in) {
  if (chain.circulationHours <= 0.0) return;
  const double thetaInside = in.thetaInside;
  const TCirculationPumpDesign pd = CirculationPumpDesign(in.circulationPump, chain.pipes, in.geometry, in.storagePresent, thetaInside);
  for (const TKernelObjectPtr& d : part.circuit->Children(QStringLiteral("distDHW_"))) {
    if (!HasComponentResults(*d)) continue;
    TAcc& a = c.Of(*d);
    a.values[QStringLiteral("fDeltaTheta_z")] = 5.0;
    a.values[QStringLiteral("ft_circulated")] = chain.circulationHours;
    a.values[QStringLiteral("ft_uncirculated")] = 24.0 - chain.circulationHours;
    a.values[QStringLiteral("fQ_design")] = pd.designLoss;
    for (const TKernelObjectPtr& p : d->Children(QStringLiteral("pumpDHW_"))) {
      if (!HasComponentResults(*p)) continue;
      TAcc& pump = c.Of(*p);
      pump.values[QStringLiteral("fL_max")] = pd.maxPipeLength;
      pump.values[QStringLiteral("fDeltaP_WE")] = pd.heaterPressure;
      pump.values[QStringLiteral("fDeltaP")] = pd.pressure;
      TMonthly& e = pump["Expenditure"];
      for (int m = 0; m < kMonths; ++m) e[m] = chain.months[m].auxD > 0.0 ? pd.expenditure : 0.0;
      pump.annual[QStringLiteral("Expenditure")] = pd.expenditure;
    }
    break;
  }
}

}  // namespace

void WriteComponentResults(TDIN18599Building& building, const TModelInput& model, const TBuildingResult& result) {
  const QVector<TKernelObjectPtr> objects = building.FindBelow(ComponentKinds());
  Reset(objects);
  const TComponentsByName components = ComponentsByName(objects);
  TComponents c;
  QHash<QString, int> zoneIndex;
  zoneIndex.reserve(static_cast<qsizetype>(model.zones.size()));
  for (std::size_t i = 0; i < model.zones.size(); ++i) zoneIndex.insert(model.zones[i].object->Name(), static_cast<int>(i));
  const TBuildingInput& in = model.input;

  for (std::size_t u = 0; u < model.heatingUnits.size() && u < result.heatingUnits.size(); ++u) {
    const TKernelObject& unit = *model.heatingUnits[u];
    const THeatingChainResult& chain = result.heatingUnits[u];
    const double thetaInside = u < in.heatingUnits.size() ? in.heatingUnits[u].thetaInside : 20.0;
    AddGenerators(c, components, chain, true, thetaInside);
    AddStorage(c, unit, QStringLiteral("hstor_"), chain);
    const std::vector<TCircuitPart> parts =
        CircuitParts(building, unit, QStringLiteral("circH_"), QStringLiteral("emisH"), zoneIndex,
                     [&](int z, int m) { return result.zones[static_cast<std::size_t>(z)].months[m].qhb; });
    for (const TCircuitPart& part : parts) {
      AddDistribution(c, part, chain, QStringLiteral("distH_"), {QStringLiteral("pipeHV_"), QStringLiteral("pipeHS_"), QStringLiteral("pipeHA_")},
                      QStringLiteral("pumpH_"), [](const THeatingChainMonth& mo) { return mo.auxD; },
                      [&](int m) { return chain.months[m].hours; });
      // The pumps of the circuit's distribution (the one the chain takes) run at the chain's power.
      const QVector<TKernelObjectPtr> distributions = part.circuit->Children(QStringLiteral("distH_"));
      if (!distributions.isEmpty())
        for (const TKernelObjectPtr& p : distributions.front()->Children(QStringLiteral("pumpH_")))
          if (HasComponentResults(*p)) c.Of(*p).values[QStringLiteral("fP_pump")] = chain.pumpPower;
      for (const auto& [t, share] : part.transfers) {
        if (!HasComponentResults(*t)) continue;
        TAcc& a = c.Of(*t);
        for (int m = 0; m < kMonths; ++m) {
          a["HeatLosses"][m] += chain.months[m].qce * share[m];
          a["AuxEnergy"][m] += chain.months[m].auxCe * share[m];
        }
      }
    }
  }

  for (std::size_t u = 0; u < model.hotWaterUnits.size() && u < result.hotWaterUnits.size(); ++u) {
    const TKernelObject& unit = *model.hotWaterUnits[u];
    const THotWaterChainResult& chain = result.hotWaterUnits[u];
    const double thetaInside = u < in.hotWaterUnits.size() ? in.hotWaterUnits[u].thetaInside : 20.0;
    AddGenerators(c, components, chain, false, thetaInside);
    AddStorage(c, unit, QStringLiteral("wstor_"), chain);
    // The solar systems of the unit: their heat to the water and to the heating, and the pump.
    const QVector<TKernelObjectPtr> solar = unit.Children(QStringLiteral("wgen4_"));
    for (int m = 0; m < kMonths; ++m) {
      const THotWaterChainMonth& mo = chain.months[m];
      for (std::size_t s = 0; s < mo.solar.size(); ++s) {
        const bool own = static_cast<int>(mo.solar.size()) == solar.size();
        const QVector<TKernelObjectPtr> to = own ? QVector<TKernelObjectPtr>{solar[static_cast<int>(s)]} : solar;
        AddEvenly(c, to, "HeatOutputW", m, mo.solar[s].yield);
        AddEvenly(c, to, "HeatOutputH", m, mo.solar[s].heatingYield);
        AddEvenly(c, to, "HeatOutput", m, mo.solar[s].yield + mo.solar[s].heatingYield);
      }
      AddEvenly(c, solar, "AuxEnergy", m, mo.auxSol);
    }
    // Their coverage: the share of the heat the unit gives off to the water, and of the heat the
    // heating unit's generators deliver with them.
    for (const TKernelObjectPtr& s : solar) {
      if (!HasComponentResults(*s)) continue;
      TAcc& a = c.Of(*s);
      TMonthly load{};
      for (int m = 0; m < kMonths; ++m) load[m] = chain.months[m].qoutg / std::max<int>(1, solar.size());
      auto coverage = [&](const char* series, const char* heat, const TMonthly& of) {
        TMonthly& v = a[series];
        for (int m = 0; m < kMonths; ++m) v[m] = of[m] > 0.0 ? a[heat][m] / of[m] : 0.0;
        a.annual[QString::fromLatin1(series)] = Sum(of) > 0.0 ? Sum(a[heat]) / Sum(of) : 0.0;
      };
      coverage("CoverageW", "HeatOutputW", load);
      TMonthly heating{};
      for (const TMonthly& l : u < in.hotWaterUnits.size() ? in.hotWaterUnits[u].solarHeatingLoad : std::vector<TMonthly>{})
        for (int m = 0; m < kMonths; ++m) heating[m] += l[m] / std::max<int>(1, solar.size());
      coverage("CoverageH", "HeatOutputH", heating);
    }
    const std::vector<TCircuitPart> parts =
        CircuitParts(building, unit, QStringLiteral("circDHW_"), QStringLiteral("emisDHW_"), zoneIndex,
                     [&](int z, int m) { return in.zones[static_cast<std::size_t>(z)].hotWaterDemand[m]; });
    for (const TCircuitPart& part : parts) {
      AddDistribution(c, part, chain, QStringLiteral("distDHW_"),
                      {QStringLiteral("pipeDHWV_"), QStringLiteral("pipeDHWS_"), QStringLiteral("pipeDHWA_")}, QStringLiteral("pumpDHW_"),
                      [](const THotWaterChainMonth& mo) { return mo.auxD; },
                      [&](int m) { return chain.circulationHours * kDaysInMonth[m]; });
      if (u < in.hotWaterUnits.size()) CirculationData(c, part, chain, in.hotWaterUnits[u]);
      for (const auto& [t, share] : part.transfers) {
        if (!HasComponentResults(*t)) continue;
        TAcc& a = c.Of(*t);
        for (int m = 0; m < kMonths; ++m) a["HeatLosses"][m] += chain.months[m].qce * share[m];
      }
    }
  }
  // The chillers of the cooling units (in the order of their unit's children, as the model reads
  // them): the cold each delivered, its final energy and the ratio of the two.
  for (std::size_t u = 0; u < model.coolingUnits.size() && u < result.coolingUnits.size() && u < in.coolingUnits.size(); ++u) {
    std::size_t g = 0;
    for (const TKernelObjectPtr& o : model.coolingUnits[u]->Children()) {
      const QString key = o->KindKey();
      if (!key.startsWith(QStringLiteral("cgen")) || key.contains(QStringLiteral("Type"))) continue;
      if (g >= in.coolingUnits[u].chillers.size()) break;
      const double fHsHi = GrossOverNet(in.coolingUnits[u].chillers[g].carrier);
      if (HasComponentResults(*o)) {
        TAcc& a = c.Of(*o);
        TMonthly& seer = a["SEER"];
        for (int m = 0; m < kMonths; ++m) {
          const TCoolingUnitMonth& mo = result.coolingUnits[u].months[m];
          if (g >= mo.cold.size()) continue;
          a["ColdOutput"][m] += mo.cold[g];
          const double fe = mo.final[g] * fHsHi + mo.heatFinal[g];
          a["FinalEnergy"][m] += fe;
          seer[m] = fe > 0.0 ? mo.cold[g] / fe : 0.0;
        }
        const TChillerInput& chiller = in.coolingUnits[u].chillers[g];
        if (chiller.calculable && !chiller.absorption) {
          a.values[QStringLiteral("fEER")] = chiller.eer;
          const std::vector<double>& plv = result.coolingUnits[u].plv;
          a.values[QStringLiteral("fPLV_AV")] = g < plv.size() ? plv[g] : chiller.plv > 0.0 ? chiller.plv : 1.0;
        }
        a.annual[QStringLiteral("SEER")] = Sum(a["FinalEnergy"]) > 0.0 ? Sum(a["ColdOutput"]) / Sum(a["FinalEnergy"]) : 0.0;
      }
      ++g;
    }
  }
  // Heating circuits of absorption chillers: the heat the chillers of the cooling units their
  // transfers name draw through them, by each transfer's share.
  for (const TKernelObjectPtr& circuit : building.Children(QStringLiteral("circHC_"))) {
    if (!HasComponentResults(*circuit)) continue;
    TAcc& a = c.Of(*circuit);
    a["HeatOutput"];
    for (const TKernelObjectPtr& t : circuit->Children()) {
      if (!t->Kind().Property(QStringLiteral("refUnit"))) continue;
      const TKernelObjectPtr cu = t->LinkTarget(QStringLiteral("refUnit"));
      for (std::size_t u = 0; cu && u < model.coolingUnits.size() && u < result.coolingUnits.size(); ++u) {
        if (model.coolingUnits[u] != cu) continue;
        const double share = t->GetSingle(QStringLiteral("fUnitShare"));
        for (int m = 0; m < kMonths; ++m) a["HeatOutput"][m] += result.coolingUnits[u].months[m].Heat() * share;
      }
    }
  }
  // Air circuits: the heat the air of their transfers brings to the zones linked (the heating coil of
  // an air-handling unit, the air heating of a residential unit); the kernel holds no duct or
  // transfer losses of air, so their losses are 0.
  for (const TKernelObjectPtr& circuit : building.Children()) {
    if (circuit->Kind().Prefix != QStringLiteral("circACH_") || !HasComponentResults(*circuit)) continue;
    TAcc& a = c.Of(*circuit);
    a["HeatLosses"];
    for (const TKernelObjectPtr& t : circuit->Children())
      for (const TZoneLink& link : t->ZoneLinks()) {
        const int z = zoneIndex.value(link.ZoneName, -1);
        if (z < 0 || static_cast<std::size_t>(z) >= result.zoneServices.size()) continue;
        const TZoneServices& zs = result.zoneServices[static_cast<std::size_t>(z)];
        for (int m = 0; m < kMonths; ++m) a["HeatOutput"][m] += (zs.heatingCoil[m] + zs.airHeating[m]) * link.Share;
      }
  }
  // Photovoltaic systems (in the order of the building's children, as the model reads them): the
  // irradiation of the module plane, the yield, and their shares of the building's credited
  // electricity (in proportion to their yield) and of what goes to the grid.
  const QVector<TKernelObjectPtr> pvs = building.Children(QStringLiteral("PV_"));
  TMonthly produced{};
  std::vector<TMonthly> yields;
  for (const TPhotovoltaicInput& pv : in.photovoltaics) {
    yields.push_back(PhotovoltaicYield(pv, in.climate));
    for (int m = 0; m < kMonths; ++m) produced[m] += yields.back()[m];
  }
  for (std::size_t i = 0; i < yields.size() && static_cast<int>(i) < pvs.size(); ++i) {
    if (!HasComponentResults(*pvs[static_cast<int>(i)])) continue;
    TAcc& a = c.Of(*pvs[static_cast<int>(i)]);
    const TPhotovoltaicInput& pv = in.photovoltaics[i];
    const TMonthly irr = !pv.monthlyGiven && pv.orientation >= 0 && pv.orientation <= 8 ? Irradiance(in.climate, pv.orientation, pv.tilt)
                                                                                         : TMonthly{};
    for (int m = 0; m < kMonths; ++m) {
      const double own = produced[m] > 0.0 ? result.pvCredited[m] * yields[i][m] / produced[m] : 0.0;
      a["Irradiation"][m] = irr[m] * 24.0 * kDaysInMonth[m] / 1000.0;
      a["Yield"][m] = yields[i][m];
      a["OwnUse"][m] = own;
      a["Export"][m] = yields[i][m] - own;
    }
  }
  // Wind turbines are not calculated (the climate holds no wind speeds and no power curve is
  // entered): they keep no results, so that their yield reads as not calculated, not as 0.
  c.Write();
}

}  // namespace kernel::core
