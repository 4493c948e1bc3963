#include "report/chart/ChartValueCatalogue.h"

#include "calc/driver/CalcStores.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/tables/PrjTables2.h"
#include "report/chart/KernelRoles.h"

#include <cmath>

namespace {

constexpr int kCarriers = 22;

bool ValidVariant(int v) { return v >= 0 && v < TCalcStores::kSlots; }

double Month(const TfMonthlyValues& m, int index) { return index >= 1 && index <= 12 ? m[index - 1] : 0.0; }
double Month(const std::array<double, 12>& m, int index) { return index >= 1 && index <= 12 ? m[index - 1] : 0.0; }

double Item(const QList<double>& items, int index) { return index >= 1 && index <= items.size() ? items[index - 1] : 0.0; }

const QStringList& ServiceLabels(bool nonResidential) {
  static const QStringList nwg = {QStringLiteral("Summe"), QStringLiteral("Heizung"), QStringLiteral("Kühlung"),
                                  QStringLiteral("TW"), QStringLiteral("Beleuchtung"), QStringLiteral("Lüftung")};
  static const QStringList wg = {QStringLiteral("Heizung"), QStringLiteral("Lüftung"), QStringLiteral("TW"),
                                 QStringLiteral("Kühlung")};
  return nonResidential ? nwg : wg;
}
const QStringList& ProcessLabels() {
  static const QStringList l = {QStringLiteral("f_total"), QStringLiteral("f"), QStringLiteral("aux"), QStringLiteral("reg"),
                                QStringLiteral("g"), QStringLiteral("outg"), QStringLiteral("s"), QStringLiteral("d"),
                                QStringLiteral("ce"), QStringLiteral("b")};
  return l;
}
const QStringList& AgeLabels() {
  static const QStringList l = {QStringLiteral("bis 1978"),    QStringLiteral("1979 - 1990"), QStringLiteral("1991 - 2000"),
                                QStringLiteral("2001 - 2004"), QStringLiteral("2005 - 2008"), QStringLiteral("2009-2015"),
                                QStringLiteral("ab 2016"),     QStringLiteral("Ihr Gebäude")};
  return l;
}
const QStringList& BalanceLabels() {
  static const QStringList l = {QStringLiteral("Primärenergie"), QStringLiteral("Endenergie gesamt"),
                                QStringLiteral("Endenergie Bedarfsdeckung"), QStringLiteral("Endenergie Hilfsenergie"),
                                QStringLiteral("Nutzenergie")};
  return l;
}

QList<double> Procs(const TFinalEnergyProcesses& p) {
  return {p.f_total, p.f, p.aux, p.reg, p.g, p.outg, p.s, p.D, p.ce, p.b};
}

// Useful, final or primary energy by service, non-residential items: total, heating, cooling,
// hot water, lighting, ventilation.
QList<double> ServicesNonResidential(const TBuildingRoles& r, int family) {
  if (family == 0) {
    const TUseEnergies& u = r.U;
    return {u.Total, u.StaticHeating + u.AirHeating, u.StaticCooling + u.AirCooling + u.Humidification, u.HotWater,
            u.Lighting, 0};
  }
  const bool f = family == 1;
  const TServiceGroup& h = f ? r.FHeating : r.PHeating;
  const TServiceGroup& c = f ? r.FCooling : r.PCooling;
  const TServiceGroup& w = f ? r.FHotWater : r.PHotWater;
  const TServiceGroup& l = f ? r.FLighting : r.PLighting;
  const TServiceGroup& v = f ? r.FVentilation : r.PVentilation;
  return {(f ? r.F : r.P).Total, h.Total, c.Total, w.Total, l.Total, v.Total};
}

QList<double> ServicesResidential(const TBuildingRoles& r, int family) {
  const TUseEnergies& e = family == 0 ? r.U : family == 1 ? r.F : r.P;
  return {e.StaticHeating, e.VentHeating, e.HotWater, e.StaticCooling + e.AirCooling + e.Humidification};
}

}  // namespace

double SanitizeChartValue(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 1e10) return 0;
  return v;
}

double TChartValueCatalogue::ConsumptionFactor(int v) const {
  if (v > 0 && c_.UseISFP && c_.Stores && ValidVariant(v)) return c_.Stores->PCommonDaten[v].iSFP_fv;
  return c_.EVFaktor;
}

QList<int> TChartValueCatalogue::Carriers(int v, int w) const {
  QList<int> list;
  if (!c_.Stores || !ValidVariant(v) || !ValidVariant(w)) return list;
  const TOekoDaten &ev = c_.Stores->OekoDaten[v], &ew = c_.Stores->OekoDaten[w];
  for (int k = 1; k <= kCarriers; ++k)
    if (ev.QeETR[k] > 0 || ew.QeETR[k] > 0) list.append(k);
  return list;
}

QList<int> TChartValueCatalogue::UsedTypes() const {
  QList<int> list;
  if (!c_.Stores) return list;
  for (int t = 0; t < TCalcStores::kTypes; ++t)
    if (c_.Stores->TypUsed[t]) list.append(t);
  return list;
}

int TChartValueCatalogue::RankingCount() const {
  int n = 0;
  if (c_.Stores)
    for (int id : c_.Stores->zugID) n += id != 0;
  return n;
}

namespace {

// The place of the i-th (1-based) ranked element among the 21 places.
int RankingPlace(const TCalcStores& s, int i) {
  int n = 0;
  for (int p = 0; p < TCalcStores::kRanking; ++p)
    if (s.zugID[p] != 0 && ++n == i) return p;
  return -1;
}

// Walks a table from its first record and puts the cursor back afterwards.
template <typename F>
void Walk(TMemTable& t, F f) {
  if (!t.Active()) return;
  const int here = t.RecNo();
  for (t.First(); !t.Eof(); t.Next()) f();
  if (here >= 1) t.SetRecNo(here);
}

bool UWertOf(TMemTable& aufbauten, const QVariant& aufbauId, double& u) {
  if (!aufbauten.Active() || !aufbauten.Locate(QStringLiteral("ID"), aufbauId)) return false;
  u = aufbauten.FieldByName(QStringLiteral("UWert")).AsFloat();
  return true;
}

}  // namespace

QList<TChartValueCatalogue::TChanged> TChartValueCatalogue::ChangedElements(int v, int w) const {
  QList<TChanged> list;
  if (w == 0 || !c_.Tables) return list;
  TPrjTables2* master = c_.Tables(0);
  TPrjTables2* other = c_.Tables(w);
  if (!master || !other) return list;
  TMemTable& elements = master->CalcFlaechenTabelle;
  Walk(elements, [&] {
    const QVariant id = elements.FieldByName(QStringLiteral("ID")).Value();
    if (!other->CalcFlaechenTabelle.Locate(QStringLiteral("ID"), id)) return;
    double u0 = 0, uw = 0;
    if (!UWertOf(master->CalcAufbauTabelle, elements.FieldByName(QStringLiteral("AufbauID")).Value(), u0)) return;
    if (!UWertOf(other->CalcAufbauTabelle, other->CalcFlaechenTabelle.FieldByName(QStringLiteral("AufbauID")).Value(), uw))
      return;
    if (u0 == uw) return;
    list.append({elements.FieldByName(QStringLiteral("Bauteilname")).AsString(), v != 0 ? uw : u0});
  });
  return list;
}

QList<TChartValueCatalogue::TChanged> TChartValueCatalogue::ChangedWindows(int v, int w) const {
  QList<TChanged> list;
  if (w == 0 || !c_.Tables || !c_.WindowUw) return list;
  TPrjTables2* master = c_.Tables(0);
  TPrjTables2* other = c_.Tables(w);
  if (!master || !other) return list;
  TMemTable& windows = master->CalcFensterTabelle;
  Walk(windows, [&] {
    const int id = windows.FieldByName(QStringLiteral("ID")).AsInteger();
    if (!other->CalcFensterTabelle.Locate(QStringLiteral("ID"), id)) return;
    const double u0 = c_.WindowUw(0, id), uw = c_.WindowUw(w, id);
    if (std::fabs(u0 - uw) <= 0.01) return;
    list.append({windows.FieldByName(QStringLiteral("Bauteilname")).AsString(), v != 0 ? uw : u0});
  });
  return list;
}

QStringList TChartValueCatalogue::ZoneIds(int v) const {
  QStringList ids;
  TPrjTables2* t = c_.Tables ? c_.Tables(v) : nullptr;
  if (!t) return ids;
  TMemTable& zones = t->CalcZonenTabelle;
  Walk(zones, [&] { ids.append(zones.FieldByName(QStringLiteral("ID")).AsString()); });
  return ids;
}

int TChartValueCatalogue::GetChartItemCount(int code, int v, int w) const {
  if (!c_.Stores || !ValidVariant(v)) return 0;
  if (code == 3001 || code == 3002) return RankingCount();
  if (code == 3003 || code == 3004) return static_cast<int>(UsedTypes().size());
  if (code == 3005 || code == 3008 || code == 3009) return 8;
  if (code == 3006) return static_cast<int>(ChangedElements(v, w).size());
  if (code == 3007) return static_cast<int>(ChangedWindows(v, w).size());
  if ((code >= 3010 && code <= 3014) || (code >= 3020 && code <= 3022)) return c_.NonResidential ? 6 : 4;
  if (code >= 3015 && code <= 3019) return 10;
  if (code >= 3040 && code <= 3044) return 5;
  if (code >= 4001 && code <= 4015) return static_cast<int>(ZoneIds(v).size());
  if (code >= 5001 && code <= 5017) return static_cast<int>(Carriers(v, w).size());
  return 0;
}

QString TChartValueCatalogue::GetChartLabel(int code, int v, int i, int w) const {
  if (!c_.Stores || !ValidVariant(v) || i < 1) return {};
  const TCalcStores& s = *c_.Stores;
  if (code == 3001 || code == 3002) {
    const int p = RankingPlace(s, i);
    return p >= 0 ? s.maxBT[p] : QString();
  }
  if (code == 3003 || code == 3004) {
    const QList<int> types = UsedTypes();
    return i <= types.size() ? s.maxBTypName[types[i - 1]] : QString();
  }
  if (code == 3005 || code == 3008 || code == 3009) return AgeLabels().value(i - 1);
  if (code == 3006) return ChangedElements(v, w).value(i - 1).Name;
  if (code == 3007) return ChangedWindows(v, w).value(i - 1).Name;
  if ((code >= 3010 && code <= 3014) || (code >= 3020 && code <= 3022)) return ServiceLabels(c_.NonResidential).value(i - 1);
  if (code >= 3015 && code <= 3019) return ProcessLabels().value(i - 1);
  if (code >= 3040 && code <= 3044) return BalanceLabels().value(i - 1);
  if (code >= 4001 && code <= 4015) {
    const QStringList ids = ZoneIds(v);
    if (i > ids.size()) return {};
    return ReadZoneRoles(s.m_Building[v].get(), ids[i - 1]).Name;
  }
  if (code >= 5001 && code <= 5017) {
    const QList<int> carriers = Carriers(v, w);
    return i <= carriers.size() ? c_.CarrierNames.value(carriers[i - 1]) : QString();
  }
  return {};
}

int TChartValueCatalogue::ServiceLifeYears(int varNr) const {
  return c_.Stores && ValidVariant(varNr) ? c_.Stores->OekoDaten[varNr].NutzungBau : 0;
}

double TChartValueCatalogue::GetChartValue(int code, int v, int index, int w) const {
  return SanitizeChartValue(RawValue(code, v, index, w));
}

bool TChartValueCatalogue::IsChartValueAvailable(int code, int v, int, int w) const {
  if (!c_.Stores) return true;
  // A variant whose last calculation failed has no results: its records hold what the failed run
  // cleared or left half written.
  for (const int x : {v, w})
    if (ValidVariant(x) && c_.Stores->ResultsInvalid[size_t(x)]) return false;
  if (code != 1031 || !ValidVariant(v)) return true;
  return !ZulQpFehlt(c_.Stores->PCommonDaten[v]);
}

double TChartValueCatalogue::RawValue(int code, int v, int i, int w) const {
  if (!c_.Stores || !ValidVariant(v)) return 0;
  const TCalcStores& s = *c_.Stores;
  const TPCommonDaten& r = s.PCommonDaten[v];
  const TOekoDaten& e = s.OekoDaten[v];
  const TLCADaten& l = r.LCADaten;
  const double f = ConsumptionFactor(v);
  switch (code) {
    // annual values of the result record
    case 1001: return r.Qh;
    case 1002: return r.Qe;
    case 1003: return r.Qp;
    case 1004: return r.Qv;
    case 1005: return r.Qs;
    case 1006: return r.Qi;
    case 1007: return r.Qt;
    case 1008: return r.Qereg;
    case 1009: return r.Qges;
    case 1010: return r.thp;
    case 1011: return r.Ht / r.AHuelle;
    case 1012: return r.ep;
    case 1013: return r.Qhe;
    case 1014: return r.Qa;
    case 1015: return r.qtw * r.An;
    case 1016: return r.Qn;
    case 1017: return r.Qprim;
    case 1018: return r.Qenv;
    case 1020: return r.EmCO;
    case 1021: return r.EmSO;
    case 1022: return r.EmNO;
    case 1023: return r.Qe * f;
    case 1030: return r.zulHt;
    case 1031: return r.zulQA;
    case 1032: return r.RefHt / r.AHuelle;
    case 2011: return 0;
    case 2012: return r.Qhp;
    case 2013: return r.Qtwe;
    case 2014: return r.Qtwp;
    case 2015: return r.Ql;
    case 2016: return r.Qle;
    case 2017: return r.Qlp;
    case 2018: return r.Qc;
    case 2019: return r.Qce;
    case 2020: return r.Qcp;
    // economics of the variant
    case 1050: return e.InvestGesamt;
    case 1051: return e.Annuitaet;
    case 1052: return e.WartungJahr;
    case 1053: return e.Amortisationszeit;
    case 1054: return e.EinsparungQe;
    case 1055: return e.EKEinsparung;
    case 1056: return e.EKostenDyn;
    case 1057: return s.OekoDaten[0].EKostenDyn;
    case 1058: return f != 0.0 ? e.EKostenDyn / f : 0.0;
    case 1059: return e.Gesamtkosten;
    // by year of the service life: the saving against the master data at today's prices (each
    // carrier's costs over its mean-value factor), rising by the price increase of technology
    case 1060: case 1061: {
      const double d = double(s.OekoDaten[0].EKostenHeute) - e.EKostenHeute;
      const double q = 1.0 + e.MWTechnik / 100.0;
      if (code == 1060) return i >= 1 ? std::pow(q, i - 1) * d : 0.0;
      double sum = 0;
      for (int k = 0; k < i; ++k) sum += std::pow(q, k) * d;
      return sum;
    }
    case 1062: return i * double(e.Annuitaet);
    // monthly values of the result record
    case 1100: return Month(r.Qhm, i);
    case 1101: return Month(r.Qcm, i);
    case 1102: return Month(r.Qim, i);
    case 1103: return Month(r.Qvm, i);
    case 1104: return Month(r.Qtm, i);
    case 1105: return Month(r.Qsm, i);
    case 2001: return Month(r.Qsmn, i);
    case 2004: return Month(r.Qsm, i) + Month(r.Qim, i);
    case 2010: return Month(r.Ta, i);
    case 2021: return Month(r.Qpv_inv, i);
    case 2022: return Month(r.Qwind_inv, i);
    case 2023: return Month(r.Qpv_GEG, i);
    case 2024: return Month(r.Qstrom, i);
    case 2025: return Month(r.QKsol, i);
    case 2026: return Month(r.Qwsol, i);
    case 2027: return Month(r.Qhsol, i);
    default: break;
  }
  if (code >= 1200 && code <= 1405) {
    // monthly values from the kernel: useful heating and cooling, final and primary energy by
    // service (1201-1205 and 1401-1405: heating, hot water, lighting, ventilation, cooling)
    const TBuildingRoles b = ReadBuildingRoles(s.m_Building[v].get());
    if (code >= 1201 && code <= 1205) return Month(b.FServiceMonths[code - 1201], i);
    if (code >= 1401 && code <= 1405) return Month(b.PServiceMonths[code - 1401], i);
    switch (code) {
      case 1200: return Month(b.FTotalMonths, i);
      case 1400: {
        double p = 0;
        for (const auto& service : b.PServiceMonths) p += Month(service, i);
        return p;
      }
      case 1300: return Month(b.UHeatingMonths, i) + Month(b.UCoolingMonths, i);
      case 1301: return Month(b.UHeatingMonths, i);
      case 1305: return Month(b.UCoolingMonths, i);
      default: return 0;
    }
  }
  if (code >= 3001 && code <= 3004) {
    if (code <= 3002) {
      const int p = RankingPlace(s, i);
      if (p < 0) return 0;
      return code == 3001 ? s.zugHt[v][p] : s.zugHAbs[v][p];
    }
    const QList<int> types = UsedTypes();
    if (i < 1 || i > types.size()) return 0;
    return code == 3003 ? s.zugHTyp[v][types[i - 1]] : s.zugBAbs[v][types[i - 1]];
  }
  if (code == 3005 || code == 3008 || code == 3009) {
    static const double typical[3][7] = {{200, 140, 105, 80, 55, 50, 45},
                                         {230, 165, 125, 95, 70, 50, 40},
                                         {270, 195, 145, 105, 75, 55, 44}};
    const int row = code == 3005 ? 0 : code == 3008 ? 1 : 2;
    if (i >= 1 && i <= 7) return typical[row][i - 1];
    if (i != 8) return 0;
    const double own = code == 3005 ? r.Qh : code == 3008 ? r.Qe : r.Qp;
    return own / r.An;
  }
  if (code == 3006) {
    const auto list = ChangedElements(v, w);
    return i >= 1 && i <= list.size() ? list[i - 1].Value : 0;
  }
  if (code == 3007) {
    const auto list = ChangedWindows(v, w);
    return i >= 1 && i <= list.size() ? list[i - 1].Value : 0;
  }
  if (code >= 3010 && code <= 3014) {
    const TBuildingRoles b = ReadBuildingRoles(s.m_Building[v].get());
    if (code <= 3012) {
      const int family = code - 3010;
      return Item(c_.NonResidential ? ServicesNonResidential(b, family) : ServicesResidential(b, family), i);
    }
    if (c_.NonResidential) {
      const double auxSum = b.FHeating.Aux + b.FCooling.Aux + b.FSixth.Aux + b.FHotWater.Aux + b.FLighting.Aux;
      if (code == 3013)
        return Item({auxSum, b.FHeating.Aux, b.FCooling.Aux + b.FSixth.Aux, b.FHotWater.Aux, b.FLighting.Aux, 0}, i);
      const double totals = b.FHeating.Total + b.FCooling.Total + b.FSixth.Total + b.FHotWater.Total + b.FLighting.Total;
      return Item({totals - auxSum, b.FHeating.Total - b.FHeating.Aux,
                   b.FCooling.Total + b.FSixth.Total - b.FCooling.Aux - b.FSixth.Aux, b.FHotWater.Total - b.FHotWater.Aux,
                   b.FLighting.Total - b.FLighting.Aux, b.FVentilation.Total},
                  i);
    }
    if (code == 3013) return Item({r.Qhe - r.Qhhe, r.Qve, r.Qtwe - r.Qtwhe, b.F.VentHeating}, i);
    return Item({r.Qhhe, r.Qvhe, r.Qtwhe, b.FCooling.Total - b.FCooling.Aux}, i);
  }
  if (code >= 3015 && code <= 3019) {
    const TFinalEnergyProcesses* p[] = {&r.H_Procs, &r.DHW_Procs, &r.L_Procs, &r.RLT_Procs, &r.C_Procs};
    return Item(Procs(*p[code - 3015]), i);
  }
  if (code >= 3020 && code <= 3022) {
    const int family = code - 3020;
    const TBuildingRoles rb = ReadBuildingRoles(s.m_RefBuilding[v].get());
    if (!c_.NonResidential) {
      if (family == 0) return Item({rb.U.StaticHeating, rb.U.VentHeating, rb.U.HotWater, 0}, i);
      if (family == 1)
        return Item({rb.AuxHeating + rb.F.StaticHeating, rb.AuxVentilation + rb.F.VentHeating, rb.FHotWater.Total, 0}, i);
      return Item({rb.P.StaticHeating, rb.P.Ventilation + rb.P.VentHeating, rb.PHotWater.Total, 0}, i);
    }
    if (!c_.ReferenceModes) return 0;
    const TBuildingRoles b = ReadBuildingRoles(s.m_Building[v].get());
    const bool present[] = {true, b.HasHeating, b.HasCooling, b.HasHotWater, b.HasLighting, b.HasVentilation};
    if (i < 1 || i > 6 || !present[i - 1]) return 0;
    return Item(ServicesNonResidential(rb, family), i);
  }
  if (code >= 3040 && code <= 3044) {
    const TBuildingRoles b = ReadBuildingRoles(s.m_Building[v].get());
    const TUseEnergies &F = b.F, &U = b.U;
    switch (code) {
      case 3040:
        return Item({b.PHeating.Total, b.FHeating.Total, F.StaticHeating + F.AirHeating, b.AuxHeating,
                     U.StaticHeating + U.AirHeating},
                    i);
      case 3041: return Item({b.PHotWater.Total, b.FHotWater.Total, F.HotWater, b.AuxHotWater, U.HotWater}, i);
      case 3042: return Item({b.PLighting.Total, b.FLighting.Total, F.Lighting, 0, U.Lighting}, i);
      case 3043: return Item({b.P.Ventilation, b.FVentilation.Total, 0, b.FVentilation.Total, 0}, i);
      default:
        return Item({b.PCooling.Total, b.FCooling.Total, F.StaticCooling + F.AirCooling + F.Humidification, b.AuxCooling,
                     U.StaticCooling + U.AirCooling + U.Humidification},
                    i);
    }
  }
  if (code >= 4001 && code <= 4015) {
    const QStringList ids = ZoneIds(v);
    if (i < 1 || i > ids.size()) return 0;
    const TZoneRoles z = ReadZoneRoles(s.m_Building[v].get(), ids[i - 1]);
    auto five = [](const TUseEnergies& u) {
      return QList<double>{u.StaticHeating + u.AirHeating + u.VentHeating, u.HotWater,
                           u.StaticCooling + u.AirCooling + u.Humidification, u.Lighting, u.Ventilation};
    };
    if (code <= 4005) return code == 4005 ? 0 : Item({z.U.StaticHeating, z.U.HotWater, z.U.StaticCooling, z.U.Lighting}, code - 4000);
    if (code <= 4010) return Item(five(z.F), code - 4005);
    return Item(five(z.P), code - 4010);
  }
  if (code >= 5001 && code <= 5017) {
    const QList<int> carriers = Carriers(v, w);
    if (i < 1 || i > carriers.size()) return 0;
    const int k = carriers[i - 1];
    const double q = e.QeETR[k], qw = s.OekoDaten[w].QeETR[k], hi = c_.Hi[k];
    switch (code) {
      case 5001: return q * f;
      case 5002: return q * f / hi;
      case 5003: return f * (qw - q);
      case 5004: return f * (qw - q) / hi;
      case 5005: return q;
      case 5006: return q / hi;
      case 5007: return qw - q;
      case 5008: return (qw - q) / hi;
      case 5009: return q * e.fpETR[k];
      case 5010: return e.GesamtETR[k];
      case 5011: return e.KostenETR[k];
      case 5012: return e.GrundpreisETR[k];
      case 5013: return s.OekoDaten[w].GesamtETR[k] - e.GesamtETR[k];
      case 5014: return e.BWETR[k];
      // the working price already carries the mean-value factor (per kWh; per price unit by Hi)
      case 5015: return e.PreisETR[k] * hi * 100.0;
      case 5016: return e.PreisETR[k] * 100.0;
      case 5017: return e.GrundpreisDynETR[k];
      default: return 0;
    }
  }
  if (code >= 6000 && code <= 6032) {
    const double lca[] = {l.fNRF,
                          l.fBGF,
                          l.fQpne_Sum,
                          l.fGWP_Sum,
                          l.fQpne_Construction_New,
                          l.fGWP_Construction_New,
                          l.fQpne_Construction_Exist,
                          l.fGWP_Construction_Exist,
                          l.fQpne_Positions,
                          l.fGWP_Positions,
                          l.fQpne_PositionRegEnergy,
                          l.fGWP_PositionRegEnergy,
                          l.fQpne_Socket,
                          l.fGWP_Socket,
                          l.fQpne_B61,
                          l.fGWP_B61,
                          l.fQpne_B63,
                          l.fGWP_B63,
                          -l.fQpne_UsedRegEnergy,
                          -l.fGWP_UsedRegEnergy,
                          l.fQpne_A1A3,
                          l.fGWP_A1A3,
                          l.fQpne_B4,
                          l.fGWP_B4 + l.fGWP_B1,
                          l.fQpne_C3C4,
                          l.fGWP_C3C4,
                          l.fQpne_D,
                          l.fGWP_D,
                          l.fQpne_Socket_D,
                          l.fGWP_Socket_D,
                          l.fGWP_B1,
                          l.fQpne_B62,
                          l.fGWP_B62};
    return lca[code - 6000];
  }
  return 0;
}
