#include "kernel/core/ModelResults.h"

#include "kernel/core/ComponentResults.h"
#include "kernel/core/ServiceEnergyResults.h"

#include <algorithm>
#include <cmath>

namespace kernel::core {

namespace {

// A monthly result of zeros is written only over a value written before: a series never written
// reads as its property's default, 0. A zone without cooling or air handling then keeps no room
// for its many empty series, which a building of a few hundred zones would write and read back by
// the thousand.
void SetSeries(TKernelObject& o, const QString& property, const QVector<float>& values) {
  const bool zeros = std::all_of(values.begin(), values.end(), [](float v) { return v == 0.0f && !std::signbit(v); });
  if (zeros) {
    const TPropertyDef* def = o.Kind().Property(property);
    if (def && def->Type == TValueType::SingleArray && def->ArrayLength == values.size() && def->Default == 0.0 &&
        !std::signbit(def->Default) && def->Min <= 0.0 && def->Max >= 0.0 && !o.IsSet(property))
      return;
  }
  o.SetArray(property, values);
}

QVector<float> ToArray(const TMonthly& v) {
  QVector<float> a(kMonths);
  for (int m = 0; m < kMonths; ++m) a[m] = static_cast<float>(v[m]);
  return a;
}

template <typename F>
QVector<float> Monthly(F f) {
  QVector<float> a(kMonths);
  for (int m = 0; m < kMonths; ++m) a[m] = static_cast<float>(f(m));
  return a;
}

// Loss of a heat transfer coefficient over the year with the zone's balance temperatures of usage
// and non-usage days, kWh/a.
double AnnualLoss(const TZoneResult& z, const TClimate& c, double h) {
  double q = 0;
  for (int m = 0; m < kMonths; ++m) {
    const TZoneMonth& mo = z.months[m];
    q += (mo.u.thetaI - c.thetaE[m]) * h * 0.024 * mo.daysUsage + (mo.n.thetaI - c.thetaE[m]) * h * 0.024 * mo.daysNonUsage;
  }
  return q;
}

struct TProcess {
  TMonthly b{}, ce{}, d{}, s{}, outg{}, g{}, reg{}, f{}, aux{};
};

void Write(TKernelObject& o, const TProcess& p) {
  o.SetResultSingle(QStringLiteral("fb"), Sum(p.b));
  o.SetResultSingle(QStringLiteral("fce"), Sum(p.ce));
  o.SetResultSingle(QStringLiteral("fd"), Sum(p.d));
  o.SetResultSingle(QStringLiteral("fs"), Sum(p.s));
  o.SetResultSingle(QStringLiteral("foutg"), Sum(p.outg));
  o.SetResultSingle(QStringLiteral("fg"), Sum(p.g));
  o.SetResultSingle(QStringLiteral("freg"), Sum(p.reg));
  o.SetResultSingle(QStringLiteral("ff"), Sum(p.f));
  o.SetResultSingle(QStringLiteral("fAux"), Sum(p.aux));
  SetSeries(o, QStringLiteral("afb"), ToArray(p.b));
  SetSeries(o, QStringLiteral("aff"), ToArray(p.f));
  SetSeries(o, QStringLiteral("afAux"), ToArray(p.aux));
}

// Adds the share b of a chain month whose whole demand is `total` to the process: every loss,
// the final and the auxiliary energy in proportion.
template <typename TChainMonth>
void AddChainShare(TProcess& p, int m, double b, double total, const TChainMonth& u, double aux) {
  p.b[m] += b;
  if (total <= 0.0) return;
  const double f = b / total;
  p.ce[m] += u.qce * f;
  p.d[m] += u.qd * f;
  p.s[m] += u.qs * f;
  p.outg[m] += u.qoutg * f;
  p.g[m] += u.qg * f;
  p.reg[m] += u.regained * f;
  double fe = 0;
  for (const TGeneratorMonth& g : u.generators) fe += g.finalEnergyGross;
  p.f[m] += fe * f;
  p.aux[m] += aux * f;
}

// The zone's part of a heating unit, month by month in proportion to the demand it brings.
void AddHeatingPart(TProcess& p, const TMonthly& demand, double share, const THeatingChainResult& unit) {
  for (int m = 0; m < kMonths; ++m) {
    const THeatingChainMonth& u = unit.months[m];
    AddChainShare(p, m, demand[m] * share, u.qhb, u, u.auxCe + u.auxD + u.auxG);
  }
}

void AddHotWaterPart(TProcess& p, const TMonthly& demand, double share, const THotWaterChainResult& unit) {
  for (int m = 0; m < kMonths; ++m) {
    const THotWaterChainMonth& u = unit.months[m];
    AddChainShare(p, m, demand[m] * share, u.qwb, u, u.auxD + u.auxG);
  }
}

void WriteZone(TKernelObject& zone, const TZoneResult& r, const TModelZone& mz) {
  TKernelObject& o = zone.Sub(QStringLiteral("Results"));
  o.SetResultBool(QStringLiteral("bCalculated"), true);
  o.SetResultSingle(QStringLiteral("fFacadeArea"), r.facadeArea);
  o.SetResultSingle(QStringLiteral("fWallArea"), r.wallArea);
  o.SetResultSingle(QStringLiteral("fShellArea"), r.shellArea);
  o.SetResultSingle(QStringLiteral("fH_T"), r.hT);
  o.SetResultSingle(QStringLiteral("fH_WB"), mz.zoneBridges);
  o.SetResultSingle(QStringLiteral("fH_V"), r.hVUsage);
  o.SetResultSingle(QStringLiteral("fC_wirk"), r.cWirk);
  o.SetResultSingle(QStringLiteral("ftau"), r.tau);
  o.SetResultSingle(QStringLiteral("fa"), r.a);
  o.SetResultSingle(QStringLiteral("fD"), r.dMax);
  o.SetResultSingle(QStringLiteral("fP1"), r.p1);
  o.SetResultSingle(QStringLiteral("fP2"), r.p2);
  o.SetResultSingle(QStringLiteral("fQ_h_b"), r.qhb);
  o.SetResultSingle(QStringLiteral("fQ_c_b"), r.qcb);
  o.SetResultSingle(QStringLiteral("fQ_I"), r.qi);
  o.SetResultSingle(QStringLiteral("fQ_S"), r.qs);
  o.SetResultSingle(QStringLiteral("fQ_T"), r.qt);
  o.SetResultSingle(QStringLiteral("fQ_V"), r.qv);
  o.SetResultSingle(QStringLiteral("fQ_I_tot"), r.qiTotal);
  o.SetResultSingle(QStringLiteral("fQ_S_tot"), r.qsTotal);
  SetSeries(o, QStringLiteral("afDaysUsage"), Monthly([&](int m) { return r.months[m].daysUsage; }));
  SetSeries(o, QStringLiteral("afDaysNonUsage"), Monthly([&](int m) { return r.months[m].daysNonUsage; }));
  SetSeries(o, QStringLiteral("afQ_h_b"), Monthly([&](int m) { return r.months[m].qhb; }));
  SetSeries(o, QStringLiteral("afQ_c_b"), Monthly([&](int m) { return r.months[m].qcb; }));
  SetSeries(o, QStringLiteral("afHeatingHours"), Monthly([&](int m) { return r.months[m].heatingHours; }));
  SetSeries(o, QStringLiteral("afHeatingHours_U"), Monthly([&](int m) { return r.months[m].heatingHoursUsage; }));
  SetSeries(o, QStringLiteral("afHeatingHours_N"), Monthly([&](int m) { return r.months[m].heatingHoursNonUsage; }));
  SetSeries(o, QStringLiteral("afTheta_U"), Monthly([&](int m) { return r.months[m].u.thetaI; }));
  SetSeries(o, QStringLiteral("afTheta_N"), Monthly([&](int m) { return r.months[m].n.thetaI; }));

  TKernelObject& b = zone.Sub(QStringLiteral("HeatingBalance"));
  auto rec = [&](const char* name, auto get) { SetSeries(b, QString::fromLatin1(name), Monthly(get)); };
  rec("afEta_U", [&](int m) { return r.months[m].u.eta; });
  rec("afGamma_U", [&](int m) { return r.months[m].u.gamma; });
  rec("afSi_U", [&](int m) { return r.months[m].u.si; });
  rec("afSs_U", [&](int m) { return r.months[m].u.ss; });
  rec("afKt_U", [&](int m) { return r.months[m].u.kt; });
  rec("afKv_U", [&](int m) { return r.months[m].u.kv; });
  rec("afKs_U", [&](int m) { return r.months[m].u.ks; });
  rec("afHv_U", [&](int m) { return r.months[m].u.hv; });
  rec("afEta_N", [&](int m) { return r.months[m].n.eta; });
  rec("afGamma_N", [&](int m) { return std::min(r.months[m].n.gamma, 1e6); });
  rec("afSi_N", [&](int m) { return r.months[m].n.si; });
  rec("afSs_N", [&](int m) { return r.months[m].n.ss; });
  rec("afKt_N", [&](int m) { return r.months[m].n.kt; });
  rec("afKv_N", [&](int m) { return r.months[m].n.kv; });
  rec("afKs_N", [&](int m) { return r.months[m].n.ks; });
  rec("afHv_N", [&](int m) { return r.months[m].n.hv; });
  rec("afQh_U", [&](int m) { return r.months[m].u.qh; });
  rec("afQh_N", [&](int m) { return r.months[m].n.qh; });
  rec("afQc_U", [&](int m) { return r.months[m].u.qc; });
  rec("afQc_N", [&](int m) { return r.months[m].n.qc; });
  // The cooling balance against the cooling set-point (the sources and the sky sink are those above).
  rec("afKtC_U", [&](int m) { return r.months[m].u.ktC; });
  rec("afKvC_U", [&](int m) { return r.months[m].u.kvC; });
  rec("afGammaC_U", [&](int m) { return std::min(r.months[m].u.gammaC, 1e6); });
  rec("afEtaC_U", [&](int m) { return r.months[m].u.etaC; });
  rec("afKtC_N", [&](int m) { return r.months[m].n.ktC; });
  rec("afKvC_N", [&](int m) { return r.months[m].n.kvC; });
  rec("afGammaC_N", [&](int m) { return std::min(r.months[m].n.gammaC, 1e6); });
  rec("afEtaC_N", [&](int m) { return r.months[m].n.etaC; });
}

// `profileEm`: the maintained illuminance of the zone's use, taken where the domain sets none.
void WriteLighting(TKernelObject& zone, double profileEm) {
  for (const TKernelObjectPtr& ld : zone.Children(QStringLiteral("ld_"))) {
    TKernelObject& o = ld->Sub(QStringLiteral("Results"));
    // A domain's illuminance of 0 (none entered) takes the use's, as the calculation does.
    const bool own = ld->IsSet(QStringLiteral("fE_m")) && ld->GetSingle(QStringLiteral("fE_m")) > 0.0f;
    o.SetResultSingle(QStringLiteral("fE_m"), own ? ld->GetSingle(QStringLiteral("fE_m")) : profileEm);
    const TKernelObjectPtr art = ld->GetObject(QStringLiteral("objArtificialLighting"));
    const TKernelObjectPtr control = ld->GetObject(QStringLiteral("objLightingControl"));
    // The kind is the artificial lighting's calculation mode: 1 table method, 3 existing
    // luminaires, 0 (and any other) a power of its own.
    const int mode = art ? art->GetInteger(QStringLiteral("iCalculationMode")) : 0;
    const int kind = mode == 1 || mode == 3 ? mode : 0;
    o.SetResultInteger(QStringLiteral("iKind"), kind);
    o.SetResultInteger(QStringLiteral("iLampType"),
                       !art ? 0 : art->GetInteger(kind == 3 ? QStringLiteral("iExistingLampType") : QStringLiteral("iLamp")));
    o.SetResultInteger(QStringLiteral("iDistribution"), art ? art->GetInteger(QStringLiteral("iLighting")) : 0);
    double area = ld->GetSingle(QStringLiteral("fA"));
    if (area <= 0.0) {
      const QVector<float> room = ld->GetArray(QStringLiteral("afTypicalRoom"));
      if (room.size() >= 2) area = room[0] * room[1];
    }
    const int units = std::max(1, ld->GetInteger(QStringLiteral("iMultiplier")));
    o.SetResultInteger(QStringLiteral("iUnits"), units);
    o.SetResultSingle(QStringLiteral("fA"), std::max(0.0, area));
    o.SetResultSingle(QStringLiteral("fSize"), std::max(0.0, area) * units);
    o.SetResultInteger(QStringLiteral("iPresenceControl"), control ? control->GetInteger(QStringLiteral("iPresenceControl")) : 0);
    o.SetResultInteger(QStringLiteral("iDaylightControl"), control ? control->GetInteger(QStringLiteral("iDaylightControl")) : 0);
  }
}

void WriteShell(const TModelZone& mz, const TZoneInput& zi, const TZoneResult& r, const TClimate& climate) {
  for (const TModelElement& me : mz.elements) {
    TKernelObject& o = me.object->Sub(QStringLiteral("Results"));
    o.SetResultBool(QStringLiteral("bHasAdjacency"), true);
    o.SetResultInteger(QStringLiteral("iAdjacencyKind"), me.adjacencyKind);
    o.SetResultSingle(QStringLiteral("fA"), me.area);
    o.SetResultSingle(QStringLiteral("fU"), me.u);
    o.SetResultSingle(QStringLiteral("fF"), me.fx);
    o.SetResultSingle(QStringLiteral("fH_T"), me.u * me.area);
    o.SetResultSingle(QStringLiteral("fH_T_rank"), me.u * me.area);
    o.SetResultSingle(QStringLiteral("fH_WB"), me.hWB);
    o.SetResultSingle(QStringLiteral("fQ_T"), me.opaqueIndex >= 0 ? AnnualLoss(r, climate, me.fx * me.u * me.area) : 0.0);
    int groundCase = 0;
    if (me.adjacencyKind == 3) groundCase = 1;
    else if (me.adjacencyKind == 2 || me.adjacencyKind == 4 || (me.adjacencyKind == 1 && me.fx < 0.99999)) groundCase = 2;
    me.object->Sub(QStringLiteral("Ground13370")).SetResultInteger(QStringLiteral("iGroundCase"), groundCase);
  }
  // Depth z of a heated basement's floor below ground (DIN EN ISO 13370): the basement walls to
  // ground stand z high along the basement's exposed perimeter P, so z = A_walls / P.
  TKernelObject& ground = mz.object->Sub(QStringLiteral("GroundData"));
  const double perimeter = ground.GetBool(QStringLiteral("bBasement")) ? double(ground.GetSingle(QStringLiteral("fP_Basement"))) : 0.0;
  double basementWalls = 0;
  for (const TModelElement& me : mz.elements)
    if (me.adjacencyKind == 3 && me.object->GetInteger(QStringLiteral("iTemperatureCorrectionKind")) == 9) basementWalls += me.area;
  ground.SetResultSingle(QStringLiteral("fz"), perimeter > 0.0 ? basementWalls / perimeter : 0.0);
  for (const TModelWindow& mw : mz.windows) {
    TKernelObject& o = mw.object->Sub(QStringLiteral("Results"));
    if (mw.windowIndex < 0) {
      o.SetResultSingle(QStringLiteral("fA"), mw.object->GetSingle(QStringLiteral("fA")));
      continue;
    }
    const TWindowElement& w = zi.windows[mw.windowIndex];
    const double gEff = w.frameFactor * w.GEffective();
    const TMonthly irr = Irradiance(climate, w.orientation, w.tilt);
    double solar = 0;
    for (int m = 0; m < kMonths; ++m) solar += gEff * w.area * irr[m] * 24.0 / 1000.0 * kDaysInMonth[m];
    o.SetResultSingle(QStringLiteral("fA"), w.area);
    o.SetResultSingle(QStringLiteral("fU"), w.uw);
    o.SetResultSingle(QStringLiteral("fF"), w.fx);
    o.SetResultSingle(QStringLiteral("fg_eff"), gEff);
    o.SetResultSingle(QStringLiteral("fH_T"), w.uw * w.area);
    o.SetResultSingle(QStringLiteral("fQ_S"), solar);
  }
}

// The use profile the zone's balance took; the hot-water demand per m² is the one the zone got
// (the standard residential profiles derive it from the floor area per dwelling).
void WriteProfile(TKernelObject& zone, const TUseProfile& p, double dhwPerArea) {
  TKernelObject& o = zone.Sub(QStringLiteral("ProfileResults"));
  o.SetText(QStringLiteral("strName"), QString::fromStdString(p.description.empty() ? p.name : p.description));
  const std::pair<const char*, double> values[] = {
      {"fUsageBegin", p.usageBegin},         {"fUsageEnd", p.usageEnd},           {"fDailyHVACHours", p.dailyHvacHours},
      {"fAnnualDayHours", p.annualDayHours}, {"fAnnualNightHours", p.annualNightHours}, {"fTheta_C_max", p.thetaCoolMax},
      {"fV_A", p.va},                        {"fV_A_Geb", p.vaGeb},               {"fE_m", p.em},
      {"fh_Ne", p.hNe},                      {"fk_A", p.kA},                      {"fC_A", p.cA},
      {"fk_room", p.roomIndex},              {"fF_t", p.ft},                      {"fk_VB", p.kVB},
      {"fC_RLT", p.cRLT},                    {"fF_RLT", p.fRLT},                  {"fq_I_p", p.qIp},
      {"fq_I_fac", p.qIfac}};
  for (const auto& [name, value] : values) o.SetResultSingle(QString::fromLatin1(name), value);
  o.SetResultSingle(QStringLiteral("fDailyUsageHours"), p.dailyUsageHours);
  o.SetResultSingle(QStringLiteral("fDailyHeatingHours"), p.dailyHeatingHours);
  o.SetResultSingle(QStringLiteral("fAnnualUsageDays"), p.annualUsageDays);
  o.SetResultSingle(QStringLiteral("fTheta_H_soll"), p.thetaHeat);
  o.SetResultSingle(QStringLiteral("fTheta_H_min"), p.thetaHeatMin);
  o.SetResultSingle(QStringLiteral("fTheta_C_soll"), p.thetaCool);
  o.SetResultSingle(QStringLiteral("fDeltaTheta_NA"), p.setback);
  o.SetResultInteger(QStringLiteral("iHumidityRequirement"), p.humidityRequirement);
  o.SetResultSingle(QStringLiteral("fq_I"), p.qIp + p.qIfac);
  o.SetResultSingle(QStringLiteral("fn_nutz"), p.va);
  o.SetResultSingle(QStringLiteral("fa_tb"), p.atb);
  o.SetResultSingle(QStringLiteral("fDHWDemand"), p.dhwByDwellingArea ? dhwPerArea : p.dhwDemandArea);
}

// The air handling of a zone: the coils' use energy, the fans split by their specific power, each
// month apart for the usage days and the non-usage days (a unit switched off outside the usage time
// has none there). Humidification is not calculated by this kernel (0).
void WriteZoneVentilation(TKernelObject& zone, const TBuildingZone& bz, const TZoneResult& zr, const TZoneServices* zs) {
  TKernelObject& o = zone.Sub(QStringLiteral("VentilationResults"));
  const TAirHandling& a = bz.airHandling;
  TMonthly v[2][6] = {};
  for (int m = 0; m < kMonths && zs; ++m) {
    const TZoneMonth& mo = zr.months[m];
    v[0][0][m] = zs->heatingCoil[m];
    v[0][1][m] = zs->coolingCoil[m];
    v[0][3][m] = zs->frostPreheating[m];
    if (!a.present) continue;
    const double sfp = a.sfpSupply + a.sfpExhaust;
    const double fanU = AirHandlingMonth(a, mo.thetaE, mo.u.thetaI, mo.daysUsage, 0).fan;
    const double fanN = std::max(0.0, zs->airFans[m] - fanU);
    for (int t = 0; t < 2 && sfp > 0.0; ++t) {
      const double fan = t == 0 ? std::min(fanU, zs->airFans[m]) : fanN;
      v[t][4][m] = fan * a.sfpSupply / sfp;
      v[t][5][m] = fan * a.sfpExhaust / sfp;
    }
  }
  for (int t = 0; t < 2; ++t)
    for (int k = 0; k < 6; ++k)
      SetSeries(o, QStringLiteral("afV%1%2").arg(k + 1).arg(t == 0 ? QLatin1String("_U") : QLatin1String("_N")), ToArray(v[t][k]));
  o.SetResultSingle(QStringLiteral("fQ_v_h_b"), Sum(v[0][0]) + Sum(v[1][0]));
  o.SetResultSingle(QStringLiteral("fQ_v_c_b"), Sum(v[0][1]) + Sum(v[1][1]));
  o.SetResultSingle(QStringLiteral("fQ_v_St_b"), 0.0);
  o.SetResultSingle(QStringLiteral("fQ_v_E"), zs ? Sum(zs->airFans) : 0.0);
  // This kernel counts the ventilation's auxiliary energy always.
  o.SetResultBool(QStringLiteral("bMinimumUse"), true);
  o.SetResultBool(QStringLiteral("bNoNonUsageMonths"), !a.present || a.offInNonUseTime);
}

// A generation unit's generators, storage and solar heat.
template <typename TChain>
void WriteUnit(TKernelObject& unit, const TChain& chain, double solarArea) {
  TKernelObject& o = unit.Sub(QStringLiteral("Results"));
  o.ClearList(QStringLiteral("lstGenerators"));
  for (std::size_t g = 0; g < chain.generators.size(); ++g) {
    double heat = 0, fe = 0;
    for (int m = 0; m < kMonths; ++m)
      if (g < chain.months[m].generators.size()) {
        heat += chain.months[m].generators[g].heat;
        fe += chain.months[m].generators[g].finalEnergyGross;
      }
    const QString name = QString::fromStdString(chain.generators[g].name);
    auto r = TKernelObject::New(QStringLiteral("_P5GeneratorResult"), name.isEmpty() ? QStringLiteral("gen%1").arg(g) : name);
    r->SetText(QStringLiteral("strGenerator"), name);
    r->SetResultSingle(QStringLiteral("fe_g"), heat > 0.0 ? fe / heat : 0.0);
    r->SetResultSingle(QStringLiteral("fQ_n"), chain.generators[g].nominalPower);
    r->SetResultSingle(QStringLiteral("fQ_outg"), heat);
    r->SetResultSingle(QStringLiteral("fQ_f"), fe);
    o.AddToList(QStringLiteral("lstGenerators"), r);
  }
  o.SetResultBool(QStringLiteral("bStorage"), chain.storagePresent);
  o.SetResultInteger(QStringLiteral("iStorageCount"), chain.storagePresent ? 1 : 0);
  o.SetResultSingle(QStringLiteral("fV_S"), chain.storageVolume);
  o.SetResultSingle(QStringLiteral("fq_B_S"), chain.storageStandbyLoss);
  o.SetResultSingle(QStringLiteral("fQ_s"), chain.qs);
  o.SetResultSingle(QStringLiteral("fA_sol"), solarArea);
}

// Results of the ventilation units ("unitAC_"): the sums over the zones each serves. The units
// run on usage days only (non-use months stay 0); heating and cooling are the coils' use energy,
// without transfer and distribution stages; humidification is not calculated by this kernel.
void WriteVentilationUnits(TDIN18599Building& building, const TModelInput& model, const TBuildingResult& result, bool full) {
  const TBuildingInput& in = model.input;
  for (const TKernelObjectPtr& unit : building.Children()) {
    if (unit->Kind().Prefix != QStringLiteral("unitAC_")) continue;
    const std::string name = unit->Name().toStdString();
    TMonthly heating{}, cooling{}, supply{}, exhaust{}, fans{};
    double recoveryAux = 0, airFlow = 0;
    bool recovery = false;
    for (std::size_t i = 0; full && i < in.zones.size() && i < result.zoneServices.size(); ++i) {
      const TBuildingZone& bz = in.zones[i];
      const TZoneServices& zs = result.zoneServices[i];
      if (bz.airHandling.present && bz.airHandling.unit == name) {
        const TAirHandling& a = bz.airHandling;
        const double sfp = a.sfpSupply + a.sfpExhaust;
        for (int m = 0; m < kMonths; ++m) {
          heating[m] += zs.heatingCoil[m];
          cooling[m] += zs.coolingCoil[m];
          fans[m] += zs.airFans[m];
          if (sfp > 0.0) {
            supply[m] += zs.airFans[m] * a.sfpSupply / sfp;
            exhaust[m] += zs.airFans[m] * a.sfpExhaust / sfp;
          }
        }
        recovery = recovery || a.heatRecovery > 0.0;
        airFlow += a.volumeFlow;
      }
      if (bz.residentialFans.present && bz.residentialFans.unit == name) {
        airFlow += bz.residentialFans.volumeFlow;
        for (int m = 0; m < kMonths; ++m) {
          fans[m] += zs.ventilationFans[m];
          heating[m] += zs.airHeating[m];
        }
        recoveryAux += Sum(zs.frostPreheating);
        recovery = recovery || bz.zone.heatRecovery > 0.0;
      }
    }
    TKernelObject& r = unit->Sub(QStringLiteral("Results"));
    auto stages = [](TKernelObject& o, double b) {
      o.SetResultSingle(QStringLiteral("fb"), b);
      o.SetResultSingle(QStringLiteral("fce"), 0.0);
      o.SetResultSingle(QStringLiteral("fd"), 0.0);
      o.SetResultSingle(QStringLiteral("fTotal"), b);
    };
    stages(r.Sub(QStringLiteral("Heating")), Sum(heating));
    stages(r.Sub(QStringLiteral("Cooling")), Sum(cooling));
    TKernelObject& hum = r.Sub(QStringLiteral("Humidification"));
    for (const char* p : {"fb", "fce", "fd", "foutg", "ff", "fTotal"}) hum.SetResultSingle(QString::fromLatin1(p), 0.0);
    r.SetResultInteger(QStringLiteral("iHeatRecovery"), recovery ? 1 : 0);
    r.SetResultSingle(QStringLiteral("fHeatRecoveryAux"), recoveryAux);
    r.SetResultSingle(QStringLiteral("fV_air"), airFlow);
    r.SetResultSingle(QStringLiteral("fFans"), Sum(fans));
    SetSeries(r, QStringLiteral("afHeating_U"), ToArray(heating));
    SetSeries(r, QStringLiteral("afCooling_U"), ToArray(cooling));
    SetSeries(r, QStringLiteral("afHumidification_U"), ToArray(TMonthly{}));
    SetSeries(r, QStringLiteral("afFanExhaust_U"), ToArray(exhaust));
    SetSeries(r, QStringLiteral("afFanSupply_U"), ToArray(supply));
    SetSeries(r, QStringLiteral("afFans_U"), ToArray(fans));
    for (const char* a : {"afHeating_N", "afCooling_N", "afHumidification_N", "afFanExhaust_N", "afFanSupply_N", "afFans_N"})
      SetSeries(r, QString::fromLatin1(a), ToArray(TMonthly{}));
  }
}

// Results of the cooling circuits: the cold they bring to their zones (room cooling) or to the
// cooling coils of their air-handling units, and their units' final and auxiliary energy in
// proportion to that cold. This kernel holds no losses of the cold, so the stages are equal; the
// design factors and the demand time are not calculated (0).
void WriteCoolingCircuits(TDIN18599Building& building, const TModelInput& model, const TBuildingResult& result, bool full) {
  const TBuildingInput& in = model.input;
  for (const TKernelObjectPtr& circuit : building.Children()) {
    const QString prefix = circuit->Kind().Prefix;
    if (prefix != QStringLiteral("circC_") && prefix != QStringLiteral("circCAC_")) continue;
    // The cold of the circuit for each of its cooling units.
    std::vector<std::pair<int, TMonthly>> parts;
    for (const TSupplyRelation& s : building.SuppliesOf(circuit->Name())) {
      const TKernelObjectPtr unit = s.Unit.lock();
      int u = -1;
      for (std::size_t k = 0; k < model.coolingUnits.size(); ++k)
        if (model.coolingUnits[k] == unit) u = static_cast<int>(k);
      if (u < 0 || !full) continue;
      TMonthly cold{};
      for (const TKernelObjectPtr& t : circuit->Children(QStringLiteral("emisC_"))) {
        if (prefix == QStringLiteral("circC_")) {
          for (const TZoneLink& link : t->ZoneLinks())
            for (std::size_t i = 0; i < model.zones.size(); ++i)
              if (model.zones[i].object->Name() == link.ZoneName)
                for (int m = 0; m < kMonths; ++m) cold[m] += result.zones[i].months[m].qcb * link.Share * s.Fraction;
        } else {
          const std::string ahu = t->GetLink(QStringLiteral("refUnit")).toStdString();
          const double share = t->GetSingle(QStringLiteral("fUnitShare"));
          for (std::size_t i = 0; i < in.zones.size() && i < result.zoneServices.size(); ++i)
            if (in.zones[i].airHandling.present && in.zones[i].airHandling.unit == ahu)
              for (int m = 0; m < kMonths; ++m) cold[m] += result.zoneServices[i].coolingCoil[m] * share * s.Fraction;
        }
      }
      parts.emplace_back(u, cold);
    }
    TMonthly b{}, f{}, aux{};
    for (const auto& [u, cold] : parts) {
      const TCoolingUnitResult& cr = result.coolingUnits[static_cast<std::size_t>(u)];
      const TCoolingUnitInput& ci = in.coolingUnits[static_cast<std::size_t>(u)];
      for (int m = 0; m < kMonths; ++m) {
        b[m] += cold[m];
        const double outg = cr.months[m].outg;
        if (outg <= 0.0) continue;
        double fe = 0;
        for (std::size_t g = 0; g < cr.months[m].final.size() && g < ci.chillers.size(); ++g)
          fe += cr.months[m].final[g] * GrossOverNet(ci.chillers[g].carrier) + cr.months[m].heatFinal[g];
        f[m] += fe * cold[m] / outg;
        aux[m] += cr.months[m].aux * cold[m] / outg;
      }
    }
    TKernelObject& r = circuit->Sub(QStringLiteral("Results"));
    auto stage = [](TKernelObject& o, double use, double delivered, double final) {
      o.SetResultSingle(QStringLiteral("fb"), use);
      for (const char* p : {"fce", "fd", "fs", "freg"}) o.SetResultSingle(QString::fromLatin1(p), 0.0);
      o.SetResultSingle(QStringLiteral("foutg"), delivered);
      o.SetResultSingle(QStringLiteral("ff"), final);
    };
    stage(r.Sub(QStringLiteral("Stage1")), Sum(b), 0.0, 0.0);
    stage(r.Sub(QStringLiteral("Stage2")), Sum(b), 0.0, 0.0);
    stage(r.Sub(QStringLiteral("Stage3")), Sum(b), Sum(b), Sum(f));
    TKernelObject& aux1 = r.Sub(QStringLiteral("Aux1"));
    TKernelObject& aux2 = r.Sub(QStringLiteral("Aux2"));
    for (int m = 0; m < kMonths; ++m) {
      aux1.SetItem(m, aux[m]);
      aux2.SetItem(m, 0.0);
    }
    r.ClearList(QStringLiteral("lstMonths"));
    for (int m = 0; m < kMonths; ++m) {
      auto month = TKernelObject::New(QStringLiteral("_P7ResultsEnergyRC"), QStringLiteral("m%1").arg(m + 1));
      stage(*month, b[m], b[m], f[m]);
      r.AddToList(QStringLiteral("lstMonths"), month);
    }
    TKernelObject& od = circuit->Sub(QStringLiteral("OperatingData"));
    od.SetResultSingle(QStringLiteral("fTheta_VL"), circuit->GetSingle(QStringLiteral("fTheta_VL")));
    od.SetResultSingle(QStringLiteral("fTheta_RL"), circuit->GetSingle(QStringLiteral("fTheta_RL")));
    for (const char* p : {"fCoolingDownFactor", "fPartCoolingFactor", "ft_demand"}) od.SetResultSingle(QString::fromLatin1(p), 0.0);
  }
}

}  // namespace

void WriteResults(TDIN18599Building& building, const TModelInput& model, const TBuildingResult& result, bool full) {
  const TBuildingInput& in = model.input;
  double aNGF = 0, shell = 0, hT = 0, qhb = 0, qcb = 0, qwb = 0;
  double fH1 = 0, fH2 = 0, fH3 = 0, fW = 0, auxH = 0, auxW = 0, fV = 0, fCoil = 0, auxCoil = 0, qcoil = 0;
  TMonthly qhbM{}, qcbM{}, qwbM{}, qlbM{}, qcoilM{};
  for (std::size_t i = 0; i < model.zones.size(); ++i) {
    const TModelZone& mz = model.zones[i];
    const TBuildingZone& bz = in.zones[i];
    const TZoneResult& zr = result.zones[i];
    WriteZone(*mz.object, zr, mz);
    WriteLighting(*mz.object, bz.zone.profile.em);
    WriteShell(mz, bz.zone, zr, in.climate);
    // Heating parts H1-H3: the zone's first, second and third heating supply (a further supply
    // is counted with the third).
    // Air heating through a residential ventilation unit counts with the third part.
    TProcess h1, h2, h3, w;
    if (full) {
      TMonthly air{}, rest{};
      if (i < result.zoneServices.size()) air = result.zoneServices[i].airHeating;
      for (int m = 0; m < kMonths; ++m) rest[m] = zr.months[m].qhb - air[m];
      for (std::size_t k = 0; k < bz.heating.size(); ++k)
        AddHeatingPart(k == 0 ? h1 : k == 1 ? h2 : h3, rest, bz.heating[k].share, result.heatingUnits[bz.heating[k].unit]);
      double airShares = 0;
      for (const TSupply& s : bz.airHeating) airShares += s.share;
      for (const TSupply& s : bz.airHeating) AddHeatingPart(h3, air, s.share / airShares, result.heatingUnits[s.unit]);
      for (const TSupply& s : bz.hotWater) AddHotWaterPart(w, bz.hotWaterDemand, s.share, result.hotWaterUnits[s.unit]);
    } else {
      h1.b = zr.Qh();
      w.b = bz.hotWaterDemand;
    }
    TKernelObject& zone = *mz.object;
    TMonthly light{};
    if (full && i < result.zoneServices.size()) light = result.zoneServices[i].lighting;
    SetSeries(zone.Sub(QStringLiteral("Results")), QStringLiteral("afQ_w_b"), ToArray(bz.hotWaterDemand));
    SetSeries(zone.Sub(QStringLiteral("Results")), QStringLiteral("afQ_l_b"), ToArray(light));
    for (int m = 0; m < kMonths; ++m) {
      qwbM[m] += bz.hotWaterDemand[m];
      qlbM[m] += light[m];
    }
    Write(zone.Sub(QStringLiteral("H1")), h1);
    Write(zone.Sub(QStringLiteral("H2")), h2);
    Write(zone.Sub(QStringLiteral("H3")), h3);
    Write(zone.Sub(QStringLiteral("W")), w);
    // Cooling: room cooling in K1 (residential zones: K3), the cold of the air-handling unit's
    // cooling coil in K2; lighting; the air-handling unit's fans and the heat of its heating coil.
    TKernelObject& zo = zone.Sub(QStringLiteral("Results"));
    TProcess k1, k2;
    double lighting = 0, airFans = 0, coilHeatFinal = 0;
    if (full && i < result.zoneServices.size()) {
      const TZoneServices& s = result.zoneServices[i];
      k1.b = s.coolingDelivered;
      k1.outg = s.coolingDelivered;
      k1.f = s.coolingFinal;
      k1.aux = s.coolingAux;
      k2.b = s.coilColdDelivered;
      k2.outg = s.coilColdDelivered;
      k2.f = s.coilCoolingFinal;
      k2.aux = s.coilCoolingAux;
      lighting = Sum(s.lighting);
      airFans = Sum(s.airFans);
      const int u = bz.airHandlingHeatingUnit;
      if (u >= 0 && static_cast<std::size_t>(u) < result.heatingUnits.size())
        for (int m = 0; m < kMonths; ++m) {
          const THeatingChainMonth& um = result.heatingUnits[u].months[m];
          if (um.qhb <= 0.0) continue;
          double fe = 0;
          for (const TGeneratorMonth& g : um.generators) fe += g.finalEnergyGross;
          coilHeatFinal += fe * s.heatingCoil[m] / um.qhb;
        }
    }
    WriteProfile(zone, bz.zone.profile, bz.zone.aNGF > 0.0 ? Sum(bz.hotWaterDemand) / bz.zone.aNGF : 0.0);
    WriteZoneVentilation(zone, bz, zr, full && i < result.zoneServices.size() ? &result.zoneServices[i] : nullptr);
    Write(zone.Sub(QStringLiteral("K1")), mz.residential ? TProcess{} : k1);
    Write(zone.Sub(QStringLiteral("K2")), k2);
    Write(zone.Sub(QStringLiteral("K3")), mz.residential ? k1 : TProcess{});
    zo.SetResultSingle(QStringLiteral("fY1"), mz.residential ? 0.0 : Sum(k1.aux));
    zo.SetResultSingle(QStringLiteral("fY2"), Sum(k2.aux));
    zo.SetResultSingle(QStringLiteral("fRC"), mz.residential ? Sum(k1.f) : 0.0);
    zo.SetResultSingle(QStringLiteral("fRC_aux"), mz.residential ? Sum(k1.aux) : 0.0);
    zo.SetResultSingle(QStringLiteral("fL"), lighting);
    zo.SetResultSingle(QStringLiteral("fL_b"), lighting);
    zo.SetResultSingle(QStringLiteral("fR"), coilHeatFinal);
    zo.SetResultSingle(QStringLiteral("fR_aux"), airFans);
    fV += coilHeatFinal;
    fCoil += Sum(k2.f);
    auxCoil += Sum(k2.aux);
    if (full && i < result.zoneServices.size())
      for (int m = 0; m < kMonths; ++m) {
        qcoil += CoilCold(bz, zr.months[m]);
        qcoilM[m] += CoilCold(bz, zr.months[m]);
      }
    zo.SetResultSingle(QStringLiteral("fQ_w_b"), Sum(bz.hotWaterDemand));
    zo.SetResultSingle(QStringLiteral("fX1"), Sum(h1.aux));
    zo.SetResultSingle(QStringLiteral("fX2"), Sum(h2.aux));
    // The fans of a residential ventilation system count with the third heating part (air heating).
    const double fans = full && i < result.zoneServices.size()
                            ? Sum(result.zoneServices[i].ventilationFans) + Sum(result.zoneServices[i].frostPreheating)
                            : 0.0;
    zo.SetResultSingle(QStringLiteral("fX3"), Sum(h3.aux) + fans);
    auxH += fans;
    zo.SetResultSingle(QStringLiteral("fWX"), Sum(w.aux));
    fH1 += Sum(h1.f);
    fH2 += Sum(h2.f);
    fH3 += Sum(h3.f);
    fW += Sum(w.f);
    auxH += Sum(h1.aux) + Sum(h2.aux) + Sum(h3.aux);
    auxW += Sum(w.aux);
    aNGF += bz.zone.aNGF;
    qwb += Sum(bz.hotWaterDemand);
    if (bz.zone.heated) {
      shell += zr.shellArea;
      hT += zr.hT;
      qhb += zr.qhb;
      for (int m = 0; m < kMonths; ++m) qhbM[m] += zr.months[m].qhb;
    }
    for (int m = 0; m < kMonths; ++m) {
      qcb += RoomCold(bz, zr.months[m]);
      qcbM[m] += RoomCold(bz, zr.months[m]);
    }
  }

  TKernelObject& b = building.Sub(QStringLiteral("Results"));
  b.SetResultBool(QStringLiteral("bValid"), full);
  b.SetResultInteger(QStringLiteral("iIterations"), static_cast<int>(std::max<std::size_t>(1, result.stepQhb.size())));
  b.SetResultBool(QStringLiteral("bConverged"), result.converged);
  QVector<float> steps(10, 0.0f);
  for (std::size_t i = 0; i < result.stepQhb.size() && i < 10; ++i) steps[static_cast<int>(i)] = static_cast<float>(result.stepQhb[i]);
  SetSeries(b, QStringLiteral("afQ_h_b_Steps"), steps);
  b.SetResultSingle(QStringLiteral("fh_G"), in.geometry.storeyHeight);
  b.SetResultInteger(QStringLiteral("in_G"), in.geometry.storeys);
  b.SetResultSingle(QStringLiteral("fA_N"), in.aN);
  b.SetResultSingle(QStringLiteral("fA_NGF"), aNGF);
  b.SetResultSingle(QStringLiteral("fV_e"), in.grossVolume);
  b.SetResultSingle(QStringLiteral("fA_Shell"), shell);
  b.SetResultSingle(QStringLiteral("fH_T"), hT);
  b.SetResultSingle(QStringLiteral("fH_T_spec"), SpecificTransmission(hT, shell));
  b.SetResultSingle(QStringLiteral("fQ_h_b"), qhb);
  b.SetResultSingle(QStringLiteral("fQ_h_b_2"), 0.0);
  b.SetResultSingle(QStringLiteral("fQ_w_b"), qwb);
  b.SetResultSingle(QStringLiteral("fQ_c_b_C1"), qcb);
  b.SetResultSingle(QStringLiteral("fQ_c_b_C2"), qcoil);
  SetSeries(b, QStringLiteral("afQ_h_b"), ToArray(qhbM));
  SetSeries(b, QStringLiteral("afQ_c_b_C1"), ToArray(qcbM));
  SetSeries(b, QStringLiteral("afQ_c_b_C2"), ToArray(qcoilM));
  SetSeries(b, QStringLiteral("afQ_w_b"), ToArray(qwbM));
  SetSeries(b, QStringLiteral("afQ_l_b"), ToArray(qlbM));
  b.SetResultSingle(QStringLiteral("fQ_f_H1"), fH1);
  b.SetResultSingle(QStringLiteral("fQ_f_H2"), fH2);
  b.SetResultSingle(QStringLiteral("fQ_f_H3"), fH3);
  b.SetResultSingle(QStringLiteral("fQ_f_W"), fW);
  b.SetResultSingle(QStringLiteral("fW_H"), auxH);
  b.SetResultSingle(QStringLiteral("fW_H_V"), full ? result.residentialVentilation : 0.0);
  b.SetResultSingle(QStringLiteral("fW_W"), auxW);
  b.SetResultSingle(QStringLiteral("fQ_l_b"), full ? result.lighting : 0.0);
  b.SetResultSingle(QStringLiteral("fQ_f_L"), full ? result.lighting : 0.0);
  b.SetResultSingle(QStringLiteral("fQ_p_L"), full ? result.qpLighting : 0.0);
  b.SetResultSingle(QStringLiteral("fQ_f_V"), full ? fV : 0.0);
  b.SetResultSingle(QStringLiteral("fW_V"), full ? result.airHandlingFans : 0.0);
  b.SetResultSingle(QStringLiteral("fQ_p_V"), full ? result.qpVentilation : 0.0);
  b.SetResultSingle(QStringLiteral("fQ_f_C"), full ? result.coolingFinal : 0.0);
  // The coils' part is what their zones took of the cooling units (in proportion to their cold);
  // room cooling keeps the rest.
  b.SetResultSingle(QStringLiteral("fQ_f_C2"), full ? fCoil : 0.0);
  b.SetResultSingle(QStringLiteral("fQ_f_C1"), full ? std::max(0.0, result.coolingFinal - fCoil) : 0.0);
  b.SetResultSingle(QStringLiteral("fW_C"), full ? result.coolingAux : 0.0);
  b.SetResultSingle(QStringLiteral("fW_C2"), full ? auxCoil : 0.0);
  b.SetResultSingle(QStringLiteral("fW_C1"), full ? std::max(0.0, result.coolingAux - auxCoil) : 0.0);
  b.SetResultSingle(QStringLiteral("fQ_p_C"), full ? result.qpCooling : 0.0);
  b.SetResultSingle(QStringLiteral("fQ_p_H"), full ? result.qpHeating : 0.0);
  b.SetResultSingle(QStringLiteral("fQ_p_H_V"), full ? result.qpResidentialVentilation : 0.0);
  b.SetResultSingle(QStringLiteral("fQ_p_W"), full ? result.qpHotWater : 0.0);
  // Final energy on the gross calorific value H_s, the net value beside it; the primary energy
  // is Q_f,Hi · f_p = Q_f,Hs · f_p / f_Hs/Hi.
  b.SetResultSingle(QStringLiteral("fQ_f"), full ? result.qfGross : 0.0);
  b.SetResultSingle(QStringLiteral("fQ_f_Hi"), full ? result.qf : 0.0);
  b.SetResultSingle(QStringLiteral("fQ_p"), full ? result.qp : 0.0);
  b.SetResultSingle(QStringLiteral("fW_CHP"), full ? result.chpElectricity : 0.0);
  b.SetResultSingle(QStringLiteral("fQ_p_CHPCredit"), full ? result.chpCredit : 0.0);
  SetSeries(b, QStringLiteral("afQ_p_CHPCredit_H"), ToArray(full ? result.chpCreditHeating : TMonthly{}));
  SetSeries(b, QStringLiteral("afQ_p_CHPCredit_W"), ToArray(full ? result.chpCreditHotWater : TMonthly{}));
  b.SetResultSingle(QStringLiteral("fCO2"), full ? result.co2 : 0.0);
  b.SetResultSingle(QStringLiteral("fRegainedLosses"), Sum(result.regained));
  // The generation units (the model's unit objects are parallel to the balance's units).
  if (full) {
    for (std::size_t i = 0; i < model.heatingUnits.size() && i < result.heatingUnits.size(); ++i) {
      WriteUnit(*model.heatingUnits[i], result.heatingUnits[i], 0.0);
      TKernelObject& o = model.heatingUnits[i]->Sub(QStringLiteral("Results"));
      o.SetResultSingle(QStringLiteral("fTheta_VL"), i < in.heatingUnits.size() ? in.heatingUnits[i].distribution.thetaFlow : 0.0);
      o.SetResultSingle(QStringLiteral("fQ_outg"), result.heatingUnits[i].qoutg);
    }
    for (std::size_t i = 0; i < model.hotWaterUnits.size() && i < result.hotWaterUnits.size(); ++i) {
      const THotWaterChainResult& w = result.hotWaterUnits[i];
      double area = 0;
      if (i < in.hotWaterUnits.size())
        for (const TSolarCollector& c : in.hotWaterUnits[i].solar) area += c.area;
      WriteUnit(*model.hotWaterUnits[i], w, area);
      // The collectors' heat goes to the storage of the hot water.
      TKernelObject& o = model.hotWaterUnits[i]->Sub(QStringLiteral("Results"));
      o.SetResultBool(QStringLiteral("bV_S_Standard"), i < in.hotWaterUnits.size() && in.hotWaterUnits[i].storageVolumeStandard);
      // A combined system also gives heat to the space heating.
      SetSeries(o, QStringLiteral("afQ_K_sol"), Monthly([&](int m) { return w.months[m].qsol + w.months[m].qsolHeating; }));
      SetSeries(o, QStringLiteral("afQ_h_sol"), Monthly([&](int m) { return w.months[m].qsolHeating; }));
      SetSeries(o, QStringLiteral("afQ_w_sol"), Monthly([&](int m) { return w.months[m].qsol; }));
      double heating = 0;
      for (const THotWaterChainMonth& mo : w.months) heating += mo.qsolHeating;
      o.SetResultSingle(QStringLiteral("fQ_h_sol"), heating);
      o.SetResultSingle(QStringLiteral("fQ_w_sol"), w.qsol);
    }
  }
  if (full) WriteServiceEnergyResults(building, model, result);
  // Without the services chains every component reads 0. (Both sides are references: a
  // conditional with a temporary would copy the whole result, zones included.)
  static const TBuildingResult kNoResult{};
  WriteComponentResults(building, model, full ? result : kNoResult);
  TKernelObject& reg = building.Sub(QStringLiteral("RenewableResults"));
  SetSeries(reg, QStringLiteral("afPV_produced"), ToArray(full ? result.pvProduced : TMonthly{}));
  SetSeries(reg, QStringLiteral("afPV_credited"), ToArray(full ? result.pvCredited : TMonthly{}));
  SetSeries(reg, QStringLiteral("afWind_produced"), ToArray(TMonthly{}));
  SetSeries(reg, QStringLiteral("afWind_credited"), ToArray(TMonthly{}));
  reg.SetResultSingle(QStringLiteral("fPV_produced"), full ? Sum(result.pvProduced) : 0.0);
  reg.SetResultSingle(QStringLiteral("fPV_credited"), full ? Sum(result.pvCredited) : 0.0);
  reg.SetResultBool(QStringLiteral("bStorage"), in.storage);
  reg.SetResultSingle(QStringLiteral("fStorageCapacity1"), in.storageCapacity1);
  reg.SetResultSingle(QStringLiteral("fStorageCapacity2"), in.storageCapacity2);
  SetSeries(b, QStringLiteral("afTheta_e"), ToArray(in.climate.thetaE));
  WriteVentilationUnits(building, model, result, full);
  WriteCoolingCircuits(building, model, result, full);
  b.ClearList(QStringLiteral("lstCarriers"));
  if (full) {
    for (const auto& [id, e] : result.carriers.Items()) {
      auto c = TKernelObject::New(QStringLiteral("_P1CarrierResult"), QString::fromStdString(id));
      c->SetText(QStringLiteral("strCarrier"), QString::fromStdString(id));
      const double fHsHi = CarrierOrThrow(id).fHsHi;
      c->SetResultSingle(QStringLiteral("fQ_f"), e.AnnualGross());
      c->SetResultSingle(QStringLiteral("fQ_f_Hs"), e.AnnualGross());
      c->SetResultSingle(QStringLiteral("fQ_f_Hi"), e.Annual());
      c->SetResultSingle(QStringLiteral("fQ_p"), e.Primary());
      c->SetResultSingle(QStringLiteral("fCO2"), e.CO2());
      TMonthly gross = e.finalEnergy;
      for (double& v : gross) v *= fHsHi;
      SetSeries(*c, QStringLiteral("afQ_f"), ToArray(gross));
      static const char* const kByUse[kUses] = {"fQ_f_H", "fQ_f_W", "fQ_f_V", "fQ_f_L", "fQ_f_C", "fW_H", "fW_W", "fW_V", "fW_C"};
      for (int u = 0; u < kUses; ++u) c->SetResultSingle(QString::fromLatin1(kByUse[u]), Sum(e.byUse[u]) * fHsHi);
      // The months by service, each with its auxiliary energy; the primary energy without the
      // credit for the electricity of CHP plants (which the annual values take off).
      const double fp = CarrierOrThrow(id).fp;
      const struct {
        const char* name;
        TUse use, aux;
      } groups[] = {{"H", TUse::Heating, TUse::AuxHeating}, {"W", TUse::HotWater, TUse::AuxHotWater},
                    {"V", TUse::Ventilation, TUse::AuxVentilation}, {"L", TUse::Lighting, TUse::Lighting},
                    {"C", TUse::Cooling, TUse::AuxCooling}};
      for (const auto& g : groups) {
        TMonthly f{};
        for (int m = 0; m < kMonths; ++m)
          f[m] = e.byUse[static_cast<int>(g.use)][m] + (g.aux == g.use ? 0.0 : e.byUse[static_cast<int>(g.aux)][m]);
        SetSeries(*c, QStringLiteral("afQ_f_") + QLatin1String(g.name), Monthly([&](int m) { return f[m] * fHsHi; }));
        SetSeries(*c, QStringLiteral("afQ_p_") + QLatin1String(g.name), Monthly([&](int m) { return f[m] * fp; }));
      }
      b.AddToList(QStringLiteral("lstCarriers"), c);
    }
  }
}

}  // namespace kernel::core
