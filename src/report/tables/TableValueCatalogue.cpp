/*
 * Supplies the rows and cell values of the table modules from the calculation results, the project
 * tables and the entered consumption. Rows decides which rows a row type has and what identifies
 * each one: a variant number, an index or a record ID. Both public calls build their list through
 * it, so labels and values line up as long as the data do not change between them.
 * GetTableCellValue then hands the value code and the row's key to the value function of the row
 * type. A null QVariant means an empty cell.
 */
#include "report/tables/TableValueCatalogue.h"

#include <cmath>
#include <initializer_list>

#include "calc/driver/CalcStores.h"
#include "calc/economics/VerbrauchRechnung.h"
#include "components/physics/BauteilRechnung.h"
#include "kernel/model/KernelObject.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/tables/PrjTables2.h"
#include "report/chart/KernelRoles.h"
#include "report/tables/ValueTable.h"
#include "report/writer/AusgabeWriter.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

namespace {

// Carriers are counted from 1 to 22 in the stores' arrays; entry 0 is not used here.
constexpr int kCarriers = 22;

// Variant numbers index arrays of kSlots entries, so they are tested before such an access. Number
// 0 is the master data.
bool ValidVariant(int v) { return v >= 0 && v < TCalcStores::kSlots; }

// A number for the cell; a value that is not finite (a division by an empty area) stays empty.
QVariant Num(double v) { return std::isfinite(v) ? QVariant(v) : QVariant(); }

// Calls f on each record and then returns to the record that was current. f may move other tables
// but not t itself, since Next continues from t's current record.
template <typename F>
void Walk(TMemTable& t, F f) {
  if (!t.Active()) return;
  const int here = t.RecNo();
  for (t.First(); !t.Eof(); t.Next()) f();
  // Record numbers count from 1; an empty table or a position outside the records has nothing to
  // return to.
  if (here >= 1 && here <= t.RecordCount()) t.SetRecNo(here);
}

QString Str(const TMemTable& t, const char* name) {
  const TMemField* f = t.FindField(QString::fromLatin1(name));
  return f ? f->AsString() : QString();
}
double Float(const TMemTable& t, const char* name) {
  const TMemField* f = t.FindField(QString::fromLatin1(name));
  return f ? f->AsFloat() : 0.0;
}
int Int(const TMemTable& t, const char* name) {
  const TMemField* f = t.FindField(QString::fromLatin1(name));
  return f ? f->AsInteger() : 0;
}

// False when the construction is not found, with u left as it was, so a caller can drop the
// element instead of comparing with a U-value of 0. The search moves the table's current record.
bool UWertOf(TMemTable& aufbauten, const QVariant& aufbauId, double& u) {
  if (!aufbauten.Active() || !aufbauten.Locate(QStringLiteral("ID"), aufbauId)) return false;
  u = aufbauten.FieldByName(QStringLiteral("UWert")).AsFloat();
  return true;
}

// The monthly final and primary energy of the building: the carriers' months, primary energy
// by each carrier's ratio of primary to final energy.
struct TMonthlyBalance {
  std::array<double, 12> F{}, P{};
};
TMonthlyBalance MonthlyBalance(const kernel::TDIN18599Building* b) {
  TMonthlyBalance m;
  if (!b || !b->HasSub(QStringLiteral("Results"))) return m;
  const kernel::TKernelObject& o = b->Sub(QStringLiteral("Results"));
  for (const kernel::TKernelObjectPtr& carrier : o.GetList(QStringLiteral("lstCarriers"))) {
    const QVector<float> f = carrier->GetArray(QStringLiteral("afQ_f"));
    const double annual = carrier->GetSingle(QStringLiteral("fQ_f"));
    // With an annual final energy of 1000 and a primary energy of 1800 the ratio is 1.8, and a
    // month of 120 counts as 216. A carrier with practically no annual energy gets 0, which avoids
    // the division.
    const double ratio = std::fabs(annual) > 1e-9 ? carrier->GetSingle(QStringLiteral("fQ_p")) / annual : 0.0;
    // An array with fewer than 12 entries adds nothing to the remaining months.
    for (int k = 0; k < 12 && k < f.size(); ++k) {
      m.F[k] += f[k];
      m.P[k] += f[k] * ratio;
    }
  }
  return m;
}

// The four partial results of the useful energy: heating, hot water, cooling, lighting.
std::array<double, 4> UsefulParts(const TUseEnergies& u) {
  // The order is that of codes 1011 to 1014, which index this array. Heating and cooling gather
  // their air-side parts here.
  return {u.StaticHeating + u.AirHeating + u.VentHeating, u.HotWater, u.StaticCooling + u.AirCooling + u.Humidification,
          u.Lighting};
}

}  // namespace

// The factor applied to final energy for the codes that show it scaled. With UseISFP each variant
// above 0 has its own; the master data and all other cases use the common one.
double TTableValueCatalogue::D(int v) const {
  const TCalcStores* s = c_.Base.Stores;
  if (v > 0 && c_.Base.UseISFP && s && ValidVariant(v)) return s->PCommonDaten[v].iSFP_fv;
  return c_.Base.EVFaktor;
}

// Has to give the same rows in the same order for the same arguments, because labels and values
// are fetched in separate calls. Whatever lacks its data source yields an empty list, which
// GetTableRowInfo reports as 0 rows.
QList<TTableValueCatalogue::TRow> TTableValueCatalogue::Rows(int rowType, int varNr, int varNr2) const {
  QList<TRow> rows;
  const TCalcStores* s = c_.Base.Stores;
  auto tables = [&](int v) -> TPrjTables2* { return c_.Base.Tables && ValidVariant(v) ? c_.Base.Tables(v) : nullptr; };
  switch (rowType) {
    case trtVarianten:
    case trtVariantenOhneStammdaten:
      // Leaves out the first position of the list, not variant number 0, so this relies on the
      // master data standing first in c_.Variants.
      for (int p = rowType == trtVarianten ? 0 : 1; p < c_.Variants.size(); ++p) {
        const TChartVariantEntry& e = c_.Variants[p];
        if (!e.Active) continue;
        TRow r;
        r.V = e.VNr;
        r.Label = c_.Heading ? c_.Heading(e.VNr) : QString();
        rows.append(r);
      }
      break;
    case trtEnergietraeger:
      // Both numbers index OekoDaten below, so both have to be valid even if only one variant uses
      // a carrier.
      if (!s || !ValidVariant(varNr) || !ValidVariant(varNr2)) break;
      // A carrier used in either variant gets a row. One that varNr no longer uses, say 0 against
      // 5000 in varNr2, must still appear to show its difference of 5000.
      for (int i = 1; i <= kCarriers; ++i)
        if (s->OekoDaten[varNr2].QeETR[i] > 0 || s->OekoDaten[varNr].QeETR[i] > 0) {
          TRow r;
          r.Index = i;
          r.Label = c_.Base.CarrierNames.value(i);
          rows.append(r);
        }
      break;
    case trtMonate:
      for (int m = 1; m <= 12; ++m) {
        TRow r;
        r.Index = m;
        // Index counts months from 1, the list of names from 0.
        r.Label = MonthNames().value(m - 1);
        rows.append(r);
      }
      break;
    case trtVerbrauch:
      if (!c_.Verbrauch) break;
      for (int j = 1; j <= 7; ++j) {
        const QString name = c_.Verbrauch->E[j].Etr.trimmed();
        // Entries without a carrier name are skipped, but Index keeps the entry's own number: if
        // entry 2 is empty, the second row has Index 3 and still reads the right entry.
        if (name.isEmpty()) continue;
        TRow r;
        r.Index = j;
        r.Label = name;
        rows.append(r);
      }
      break;
    case trtAlleBauteile:
    case trtAlleFenster:
    case trtZonen: {
      if (rowType == trtZonen && !c_.Base.NonResidential) break;
      TPrjTables2* t = tables(varNr);
      if (!t) break;
      TMemTable& table = rowType == trtAlleBauteile ? t->CalcFlaechenTabelle
                         : rowType == trtAlleFenster ? t->CalcFensterTabelle
                                                     : t->CalcZonenTabelle;
      Walk(table, [&] {
        TRow r;
        r.ID = Int(table, "ID");
        r.Label = Str(table, rowType == trtZonen ? "Bezeichnung" : "Bauteilname");
        if (rowType == trtAlleFenster) {
          // A missing or null factor counts as 1; Float alone would return 0 and wipe out the
          // area. A factor of 3 and an area of 1.5 give 4.5.
          const double faktor = table.FindField(QStringLiteral("Faktor")) && !table.FieldByName(QStringLiteral("Faktor")).IsNull()
                                    ? Float(table, "Faktor")
                                    : 1.0;
          r.Extra = faktor * Float(table, "Flaeche");
        }
        rows.append(r);
      });
      break;
    }
    // Compares by ID: an element is listed only if it exists in the master data and in the
    // variant, both constructions are found and their U-values differ. An element that only the
    // variant has is therefore not listed.
    case trtGeaenderteBauteile: {
      TPrjTables2* master = tables(0);
      TPrjTables2* other = tables(varNr);
      if (!master || !other) break;
      TMemTable& elements = master->CalcFlaechenTabelle;
      Walk(elements, [&] {
        const QVariant id = elements.FieldByName(QStringLiteral("ID")).Value();
        // Also sets the record from which the variant's construction and name are read below.
        if (!other->CalcFlaechenTabelle.Locate(QStringLiteral("ID"), id)) return;
        double u0 = 0, uv = 0;
        if (!UWertOf(master->CalcAufbauTabelle, elements.FieldByName(QStringLiteral("AufbauID")).Value(), u0)) return;
        if (!UWertOf(other->CalcAufbauTabelle, other->CalcFlaechenTabelle.FieldByName(QStringLiteral("AufbauID")).Value(), uv))
          return;
        // Differences of up to 0.001 count as unchanged: 0.2400 against 0.2405 gives no row, 0.24
        // against 0.20 does.
        if (std::fabs(u0 - uv) <= 0.001) return;
        TRow r;
        r.ID = id.toInt();
        r.Label = Str(other->CalcFlaechenTabelle, "Bauteilname");
        rows.append(r);
      });
      break;
    }
    case trtGeaenderteFenster: {
      TPrjTables2* master = tables(0);
      TPrjTables2* other = tables(varNr);
      if (!master || !other || !c_.Base.WindowUw) break;
      TMemTable& windows = master->CalcFensterTabelle;
      Walk(windows, [&] {
        const int id = Int(windows, "ID");
        if (!other->CalcFensterTabelle.Locate(QStringLiteral("ID"), id)) return;
        // Name and area are read before the WindowUw calls, so they do not depend on what the
        // callback does with the table's current record.
        const QString name = Str(other->CalcFensterTabelle, "Bauteilname");
        const double area = Float(other->CalcFensterTabelle, "Flaeche");
        const double u0 = c_.Base.WindowUw(0, id), uv = c_.Base.WindowUw(varNr, id);
        if (std::fabs(u0 - uv) <= 0.001) return;
        TRow r;
        r.ID = id;
        r.Label = name;
        r.Extra = area;
        rows.append(r);
      });
      break;
    }
    default:
      break;
  }
  return rows;
}

// Returns the rows of this call, not the length of `labels`, which may already hold entries.
int TTableValueCatalogue::GetTableRowInfo(int rowType, int varNr, int varNr2, QStringList& labels) const {
  if (rowType < 0 || rowType > 9) return 0;
  const QList<TRow> rows = Rows(rowType, varNr, varNr2);
  for (const TRow& r : rows) labels.append(r.Label);
  return static_cast<int>(rows.size());
}

// Expects `cellValues` to have one entry per row already; it is filled by position and never
// lengthened, and surplus entries stay null.
void TTableValueCatalogue::GetTableCellValue(int rowType, int code, int varNr, int varNr2, QVariantList& cellValues) const {
  // Cleared first, so that an early return or a skipped row leaves an empty cell and not an old
  // value.
  for (QVariant& v : cellValues) v = QVariant();
  if (rowType < 0 || rowType > 9) return;
  const QList<TRow> rows = Rows(rowType, varNr, varNr2);
  // A variant whose last calculation failed has no results to show (see `ResultsInvalid`).
  const auto failed = [this](std::initializer_list<int> variants) {
    const TCalcStores* s = c_.Base.Stores;
    for (const int v : variants)
      if (s && ValidVariant(v) && s->ResultsInvalid[size_t(v)]) return true;
    return false;
  };
  for (int k = 0; k < rows.size() && k < cellValues.size(); ++k) {
    const TRow& r = rows[k];
    // Caught for each row, so a failing look-up empties one cell and the rest of the column is
    // still filled.
    try {
      switch (rowType) {
        case trtVarianten:
        case trtVariantenOhneStammdaten:
          // `continue` goes to the next row and leaves the cell null, whereas `break` only leaves
          // the switch. varNr is tested too because codes 3005 and 3006 subtract from its
          // emissions; if it failed, the whole column stays empty.
          if (failed({r.V, varNr})) continue;
          break;
        case trtEnergietraeger:
          if (failed({varNr, varNr2})) continue;
          break;
        case trtMonate:
        case trtZonen:
          if (failed({varNr})) continue;
          break;
        default: break;
      }
      switch (rowType) {
        case trtVarianten:
        case trtVariantenOhneStammdaten: cellValues[k] = VariantValue(code, r.V, varNr); break;
        case trtEnergietraeger: cellValues[k] = CarrierValue(code, r.Index, varNr, varNr2); break;
        case trtMonate: cellValues[k] = MonthValue(code, r.Index, varNr); break;
        case trtVerbrauch: cellValues[k] = ConsumptionValue(code, r.Index); break;
        case trtAlleBauteile:
        case trtGeaenderteBauteile: cellValues[k] = ElementValue(rowType, code, r.ID, varNr); break;
        case trtAlleFenster:
        case trtGeaenderteFenster: cellValues[k] = WindowValue(rowType, code, r, varNr); break;
        case trtZonen: cellValues[k] = ZoneValue(code, r.ID, varNr); break;
        default: break;
      }
    } catch (...) {
      // A component, window or zone missing from a look-up leaves its cell empty.
      cellValues[k] = QVariant();
    }
  }
}

// The value of row variant v. varNr is the base of comparison and enters only codes 3005 and 3006:
// 9000 for varNr and 6000 for v give a reduction of 3000 and, with An = 150, one of 20 per unit of
// area.
QVariant TTableValueCatalogue::VariantValue(int code, int v, int varNr) const {
  const TCalcStores* s = c_.Base.Stores;
  if (!s || !ValidVariant(v) || !ValidVariant(varNr)) return {};
  const TPCommonDaten& r = s->PCommonDaten[v];
  const TOekoDaten& e = s->OekoDaten[v];
  const int modus = c_.Modus;
  // These three flags tell in which modes the codes 3007 to 3011 have a value. An existing
  // building counts for the Ht codes only with EAWBedarf set, but for the Qp codes regardless of
  // it.
  const bool htModes = modus == modeGEG || modus == modeFree || modus == modeKfW ||
                       (modus == modeExistingBuilding && c_.EAWBedarf);
  const bool refModes = modus == modeGEG || modus == modeKfW || (modus == modeExistingBuilding && c_.EAWBedarf);
  const bool qpModes = modus == modeGEG || modus == modeExistingBuilding || modus == modeKfW;
  switch (code) {
    case 1001: return Num(r.Qe * D(v));
    case 1003: return Num(e.EinsparungQe * D(v));
    case 1005: case 1009: return Num(r.Qe);
    case 1007: return Num(e.EinsparungQe);
    case 1010: return Num(r.Qp);
    // An integer 0 is written as a plain "0" whatever the column's precision and stays out of the
    // sum, unlike Num(0.0).
    case 1015: return 0;
    case 2001: return Num(e.EKostenDyn);
    case 2002: return Num(e.EKostenDyn - e.GrundKosten);
    case 2003: return Num(e.GrundKosten);
    case 2004: return Num(e.EKEinsparung);
    case 2005: return Num(e.Annuitaet);
    case 2006: return Num(e.Annuitaet + e.EKostenDyn);
    case 2010: return Num(e.InvestGesamt + e.ZuschussGesamt);  // before subsidies
    case 2011: return Num(e.WartungJahr);
    case 2012: return e.Nutzung1;
    case 2013: return e.Nutzung2;
    case 2014: return e.Kreditlaufzeit;
    // Yes only for a payback time above 0 and within Nutzung1: 12 against 20 is yes, 25 against 20
    // is no, and 0 is no as well.
    case 2015: return Num(e.Amortisationszeit);
    case 2016: return BoolToJaNein(e.Amortisationszeit > 0 && e.Amortisationszeit <= e.Nutzung1);
    case 2017: return Num(e.Gesamtkosten);
    // A stored 0.12 is shown as 12.
    case 2019: return Num(e.AnnProEnergieDiff * 100.0);
    case 3001: return Num(r.EmCO);
    case 3002: return Num(r.EmCO / r.An);
    // An area of 0 makes the quotient infinite or undefined, which Num turns into an empty cell.
    // The other quotients here rely on the same rule.
    case 3003: return Num(r.EmSO);
    case 3004: return Num(r.EmNO);
    case 3005: return Num(s->PCommonDaten[varNr].EmCO - r.EmCO);
    case 3006: return Num((s->PCommonDaten[varNr].EmCO - r.EmCO) / r.An);
    case 3007: return htModes ? Num(r.Ht / r.AHuelle) : QVariant(0);
    case 3008: return refModes ? Num(r.RefHt / r.AHuelle) : QVariant(0);
    case 3009: return refModes ? Num(r.zulHt) : QVariant(0);
    case 3010:
      if (qpModes) return Num(r.Qp / r.An);
      // In this mode the value comes straight from the kernel's results instead of PCommonDaten,
      // divided by the area that fits the kind of building.
      if (modus == modeFree) {
        const kernel::TDIN18599Building* b = s->m_Building[v].get();
        if (!b || !b->HasSub(QStringLiteral("Results"))) return {};
        const kernel::TKernelObject& o = b->Sub(QStringLiteral("Results"));
        const double area = c_.Base.NonResidential ? o.GetSingle(QStringLiteral("fA_NGF")) : o.GetSingle(QStringLiteral("fA_N"));
        return Num(o.GetSingle(QStringLiteral("fQ_p")) / area);
      }
      return {};
    case 3011:
      // A missing limit is shown as a text, which the table writer prints as it stands and does
      // not add up.
      if (qpModes) return ZulQpFehlt(r) ? QVariant(NichtVerfuegbar()) : Num(r.zulQA);
      if (modus == modeFree) return 0;
      return {};
    default: break;
  }
  // 1015 lies in this range but has already returned above. The offsets below turn a code into an
  // array position: 1013 - 1011 = 2 is cooling.
  if (code >= 1011 && code <= 1026) {
    const TBuildingRoles b = ReadBuildingRoles(s->m_Building[v].get());
    if (code <= 1014) return Num(UsefulParts(b.U)[code - 1011]);
    if (code == 1016) return Num(b.U.Total);
    // Heating, cooling by air handling, heating by air handling, humidification, cooling. The
    // heating's auxiliary energy Wh holds that of every heating part and the residential fans, so
    // the air heating (the second and third parts, as in the months) adds none of its own.
    if (code <= 1021) {
      // In the order of codes 1017 to 1021: 1019 gives index 2, the air heating with its third
      // part.
      const double f[] = {b.F.StaticHeating + b.AuxHeating, b.F.AirCooling + b.AuxAirCooling, b.F.AirHeating + b.F.VentHeating,
                          b.F.Humidification, b.F.StaticCooling + b.AuxCooling};
      return Num(f[code - 1017]);
    }
    // The same five services in the same order for codes 1022 to 1026: 1024 gives index 2.
    const double p[] = {b.P.StaticHeating, b.P.AirCooling, b.P.AirHeating, b.P.Humidification, b.P.StaticCooling};
    return Num(p[code - 1022]);
  }
  return {};
}

// The value of carrier i for varNr; the difference codes set it against varNr2.
QVariant TTableValueCatalogue::CarrierValue(int code, int i, int varNr, int varNr2) const {
  const TCalcStores* s = c_.Base.Stores;
  if (!s || !ValidVariant(varNr) || !ValidVariant(varNr2) || i < 1 || i > kCarriers) return {};
  const TOekoDaten& a = s->OekoDaten[varNr];
  const TOekoDaten& b = s->OekoDaten[varNr2];
  // varNr2 minus varNr, so a reduction is positive: 20000 against 15000 gives 5000. The cost
  // difference of code 2004 has the same sign.
  const double q = a.QeETR[i], dq = b.QeETR[i] - a.QeETR[i];
  const double d = D(varNr), hi = c_.Base.Hi[i], hs = c_.fHsHi[i];
  switch (code) {
    case 1001: return Num(q * d);
    // An energy of 10000 and hi = 10 give 1000. If hi is 0, the result is not finite and the cell
    // stays empty.
    case 1002: return Num(q * d / hi);
    case 1003: return Num(dq * d);
    case 1004: return Num(dq * d / hi);
    case 1005: return Num(q);
    case 1006: return Num(q / hi);
    case 1007: return Num(dq);
    case 1008: return Num(dq / hi);
    case 1010: return Num(q * a.fpETR[i]);
    case 1031: return Num(q * hs * d);
    case 1032: return Num(dq * hs * d);
    case 1033: return Num(q * hs);
    case 1034: return Num(dq * hs);
    case 1035: case 2021: return Num(a.fpETR[i]);
    case 2001: return Num(a.GesamtETR[i]);
    case 2002: return Num(a.KostenETR[i]);
    case 2003: return Num(a.GrundpreisETR[i]);
    case 2004: return Num(b.GesamtETR[i] - a.GesamtETR[i]);
    case 2007: return Num(a.BWETR[i]);
    // The price is multiplied by hi where energies are divided by it: 0.08 with hi = 10 gives 80,
    // beside 8 for code 2009.
    case 2008: return Num(a.PreisETR[i] * hi * 100.0);
    case 2009: return Num(a.PreisETR[i] * 100.0);
    case 2017: return Num(a.GrundpreisDynETR[i]);
    case 2018: return c_.Einheit[i];
    case 2020: return Num(a.fCO2ETR[i]);
    default: return {};
  }
}

// m counts from 1 to 12 as in the rows, while the monthly arrays start at 0. A code without
// monthly values leaves the cell empty.
QVariant TTableValueCatalogue::MonthValue(int code, int m, int varNr) const {
  const TCalcStores* s = c_.Base.Stores;
  if (!s || !ValidVariant(varNr) || m < 1 || m > 12) return {};
  const kernel::TDIN18599Building* building = s->m_Building[varNr].get();
  switch (code) {
    // The balance is worked out anew for each cell; nothing is kept between calls.
    case 1001: return Num(MonthlyBalance(building).F[m - 1] * D(varNr));
    case 1005: case 1009: return Num(MonthlyBalance(building).F[m - 1]);
    case 1010: return Num(MonthlyBalance(building).P[m - 1]);
    case 1015: return 0;
    default: break;
  }
  // Tested before the building's roles are read, so an unknown code costs no evaluation.
  if (code < 1011 || code > 1026) return {};
  const TBuildingRoles b = ReadBuildingRoles(building);
  const int k = m - 1;
  switch (code) {
    // useful energy: heating, hot water, cooling, lighting and their sum
    case 1011: return Num(b.UHeatingMonths[k]);
    case 1012: return Num(b.UHotWaterMonths[k]);
    case 1013: return Num(b.UCoolingMonths[k]);
    case 1014: return Num(b.ULightingMonths[k]);
    // Added up from the four months above, so this column agrees with those of codes 1011 to 1014.
    case 1016: return Num(b.UHeatingMonths[k] + b.UHotWaterMonths[k] + b.UCoolingMonths[k] + b.ULightingMonths[k]);
    // final energy of the five services of the annual values (humidification is not calculated)
    case 1017: return Num(b.FStaticHeatingMonths[k]);
    case 1018: return Num(b.FAirCoolingMonths[k]);
    case 1019: return Num(b.FAirHeatingMonths[k]);
    case 1020: return Num(0.0);
    case 1021: return Num(b.FStaticCoolingMonths[k]);
    // primary energy: the annual values count all heating and all cooling with the first and the
    // fifth service, so do the months
    case 1022: return Num(b.PServiceMonths[0][k]);
    // Floating-point zeros, so they are written with the column's decimals and can be summed.
    case 1023: case 1024: case 1025: return Num(0.0);
    case 1026: return Num(b.PServiceMonths[4][k]);
    default: return {};
  }
}

// j is the number of the entry as stored in the row's Index, not the position of the row in the
// table.
QVariant TTableValueCatalogue::ConsumptionValue(int code, int j) const {
  if (!c_.Verbrauch || j < 1 || j > 7) return {};
  const TEVerbrauch& e = c_.Verbrauch->E[j];
  switch (code) {
    // Dates are passed as text; one that is not set leaves the cell empty.
    case 4001: return e.VonDate.isValid() ? QVariant(e.VonDate.toString(QStringLiteral("dd.MM.yy"))) : QVariant();
    case 4002: return e.BisDate.isValid() ? QVariant(e.BisDate.toString(QStringLiteral("dd.MM.yy"))) : QVariant();
    case 4003: return Num(e.EVerbrauchG);
    case 4004: case 4010: return Num(e.EVerbrauchWW);
    case 4005: return Num(e.KlimaF);
    case 4006: return Num(e.aEVK);
    case 4007: return Num(e.EVerbrauchH);
    case 4008: return Num(e.NoKEVerbrauchG);
    case 4009: return Num(e.NoKEVerbrauchH);
    case 4011: return Num(e.fleer);
    default: return {};
  }
}

// Look-ups by ID may throw; this is not handled here but in GetTableCellValue, which then empties
// the cell.
QVariant TTableValueCatalogue::ElementValue(int rowType, int code, int id, int varNr) const {
  const TCalcStores* s = c_.Base.Stores;
  if (!s || !ValidVariant(varNr) || !c_.BTRechnung) return {};
  auto shellHt = [&](int v) -> QVariant {
    // The position is searched in the list of the variant asked for, because the same ID can stand
    // elsewhere in another variant's list.
    const std::vector<TPBTDaten>& list = s->PCommonDaten[v].BTDaten;
    return Num(list[static_cast<size_t>(GetBTDatenIndex(list, id))].Ht);
  };
  switch (code) {
    // 5000 reads the master data and 5001 the variant, so the two columns side by side show the
    // U-value before and after.
    case 5000: return Num(c_.BTRechnung->BTRechnung(0, id).UWert);
    case 5001: return Num(c_.BTRechnung->BTRechnung(varNr, id).UWert);
    case 5004: return Num(c_.BTRechnung->BTRechnung(varNr, id).Flaeche);
    // For changed elements Rows has made sure that the master data hold the ID; in the list of all
    // elements it may exist in the variant alone, so the cell stays empty there.
    case 5006: return rowType == trtGeaenderteBauteile ? shellHt(0) : QVariant();
    case 5007: return shellHt(varNr);
    case 5008:
    case 5009: {
      if (rowType != trtAlleBauteile || !c_.ElementType) return {};
      const std::vector<TPBTDaten>& list = s->PCommonDaten[varNr].BTDaten;
      const int typ = list[static_cast<size_t>(GetBTDatenIndex(list, id))].BTTyp;
      const std::optional<TElementTypeISFP> t = c_.ElementType(typ);
      if (!t) return {};
      // With Baudenkmal set, fixed texts replace the values of the element type: "0,45" for code
      // 5009 and types 1 and 2, otherwise "--".
      if (c_.Baudenkmal > 0)
        return code == 5009 && (typ == 1 || typ == 2) ? QStringLiteral("0,45") : QStringLiteral("--");
      // Passed as text with two fixed decimals, so the catalogue's precision does not apply and
      // the column's sum leaves it out.
      return Format(QStringLiteral("%.2f"), {code == 5008 ? t->EnEV : t->KfW});
    }
    default: return {};
  }
}

QVariant TTableValueCatalogue::WindowValue(int rowType, int code, const TRow& row, int varNr) const {
  // Without the U-value callback only the area, already stored in the row, can be shown.
  if (!c_.Base.WindowUw) return code == 5005 ? Num(row.Extra.toDouble()) : QVariant();
  auto masterHas = [&] {
    TPrjTables2* master = c_.Base.Tables ? c_.Base.Tables(0) : nullptr;
    // Locate moves the current record of the master's window table.
    return master && master->CalcFensterTabelle.Active() &&
           master->CalcFensterTabelle.Locate(QStringLiteral("ID"), row.ID);
  };
  switch (code) {
    // Rows of changed windows come from a walk over the master data and need no further test. In
    // the list of all windows one may exist only in the variant, so the master is searched first.
    case 5002: return rowType == trtGeaenderteFenster || masterHas() ? Num(c_.Base.WindowUw(0, row.ID)) : QVariant();
    case 5003: return Num(c_.Base.WindowUw(varNr, row.ID));
    case 5005: return Num(row.Extra.toDouble());
    default: return {};
  }
}

QVariant TTableValueCatalogue::ZoneValue(int code, int id, int varNr) const {
  const TCalcStores* s = c_.Base.Stores;
  if (!s || !ValidVariant(varNr)) return {};
  const kernel::TDIN18599Building* b = s->m_Building[varNr].get();
  // The kernel names its zones after the record ID: ID 7 is "z_7". ReadZoneRoles takes the bare
  // "7". A zone the kernel does not know gives an empty cell.
  if (!b || !b->FindZone(QStringLiteral("z_") + QString::number(id))) return {};
  const TZoneRoles z = ReadZoneRoles(b, QString::number(id));
  if (code == 1009) return Num(z.F.Total);
  if (code >= 1011 && code <= 1014) {
    // In the order of codes 1011 to 1014: 1012 gives index 1, hot water.
    const double parts[] = {z.U.StaticHeating, z.U.HotWater, z.U.StaticCooling, z.U.Lighting};
    return Num(parts[code - 1011]);
  }
  if (code == 1015) return 0;
  if (code == 1016) return Num(z.U.Total);
  if (code >= 1017 && code <= 1021) {
    // Air heating: the second and the third heating part, as in the building's values.
    const double f[] = {z.F.StaticHeating, z.F.AirCooling, z.F.AirHeating + z.F.VentHeating, z.F.Humidification, z.F.StaticCooling};
    // Code 1017 is index 0 and 1021 is index 4, so the list above must keep its five entries in
    // code order.
    return Num(f[code - 1017]);
  }
  // The kernel keeps no primary energy of a zone (codes 1010, 1022 to 1026).
  return {};
}
