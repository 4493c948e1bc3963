// The zone calculations of a non-residential report: per zone its conditioning and attributes, the
// transmission tables of its elements and windows, the transmission summary and monthly
// coefficients, the heating and cooling balances of usage and non-usage time, and the ventilation,
// hot-water and lighting lines. Values are the kernel's; the chapter forms sums, quotients and
// day-weighted monthly values only.

#include <QVector>

#include "calc/driver/CalcStores.h"
#include "kernel/model/KernelBuilding.h"
#include "project/state/ProjektZustand.h"
#include "report/chapters/KapitelKontext.h"
#include "report/nonresidential/NWGKapitel.h"
#include "report/residential/WohnKernel.h"
#include "report/residential/ZonenTabellen.h"
#include "report/run/Ausgabe.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

using kernel::TKernelObject;
using kernel::TKernelObjectPtr;
using namespace wohnkernel;
using namespace zonentabellen;

namespace nwgbericht {

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

float S(const TKernelObject& o, const char* p) { return o.GetSingle(QString::fromLatin1(p)); }

double Annual(const TKernelObject& o, const char* p) {
  double sum = 0;
  for (float v : Months(o, p)) sum += v;
  return sum;
}

// Depth of a heated basement's floor below ground, from the zone's ground data.
double BasementDepth(const TKernelObject& zone) { return S(zone.Sub(QStringLiteral("GroundData")), "fz"); }

struct TZoneBlock {
  TAusgabe& A;
  const kernel::TDIN18599Building& b;
  const TKernelObject& zone;
  int id;
  QString rowKey;  // the zone row's ID
  bool reference = false;  // a zone of the reference building
  QString Name(const char* prefix, const QString& zoneKey) const {
    return QString::fromLatin1(prefix) + QString::number(id) + QLatin1Char('_') + zoneKey;
  }
  QString KernelKey() const { return zone.Name(); }

  // Transmission coefficients by boundary for the summary.
  double hOutside = 0, hUnheated = 0, hZones = 0, hGround = 0;

  void HeatingDurations(const TKernelObject& r) {
    A.TAddF(Q("- Dauer der Beheizung in der Nutzungszeit: %.1f d/a\r"), {Annual(r, "afHeatingHours_U") / 24.0});
    A.TAddF(Q("- Dauer der Beheizung in der Nichtnutzungszeit: %.1f d/a\r"), {Annual(r, "afHeatingHours_N") / 24.0});
  }
  void Attributes(bool heated, bool cooled);
  void ReferenceAttributes(bool heated, bool cooled);
  void ElementTable();
  void GroundTable();
  void WindowTable();
  void UnconditionedMonths();
  void Summary();
  void ReferenceSummary();
  void MonthlyCoefficients(bool usage);
  void HeatingBalance();
  void CoolingBalance();
  void Ventilation();
  void HotWater();
  void Lighting();
  void AirMonths(bool usage);
  void ProcessSummary();
};

void TZoneBlock::Attributes(bool heated, bool cooled) {
  const TKernelObject& r = zone.Sub(QStringLiteral("Results"));
  if (heated) A.TAdd(Q("- diese Zone ist beheizt\r"));
  if (cooled) A.TAdd(Q("- diese Zone ist gekühlt\r"));
  if (Ventilated(zone)) A.TAdd(Q("- diese Zone ist mechanisch belüftet\r"));
  if (S(r, "fQ_w_b") > 0.01) A.TAdd(Q("- diese Zone hat einen Warmwasserbedarf\r"));
  if (!zone.Children(QStringLiteral("ld_")).isEmpty()) A.TAdd(Q("- diese Zone hat Energiebedarf für Beleuchtung\r"));
  // The ground data of the kernel are the building's.
  const double gw = b.HasSub(QStringLiteral("GroundProperties")) ? S(b.Sub(QStringLiteral("GroundProperties")), "fGroundGw") : 0.0;
  A.TAddF(Q("- Korrekturfaktor fließendes Grundwasser Gw (DIN 13370 Anhang H): %.2f\r"), {gw});
  const double depth = BasementDepth(zone);
  if (depth > 0) A.TAddF(Q("- Tiefe der Kellerbodenplatte für DIN 13370 z: %.2f m\r"), {depth});
  if (heated) HeatingDurations(r);
  const double awin = WindowArea(zone);
  const double awall = std::max(0.0, double(S(r, "fFacadeArea")) - VerticalWindowArea(zone));
  A.TAddF(Q("- Außenwandfläche der Zone: %.1n m²\r"), {awall});
  A.TAddF(Q("- Fensterfläche der Zone: %.1n m²\r"), {awin});
  if (awall + awin > 0.001) A.TAddF(Q("- Fensterflächenanteil der Zone: %.1f %%\r"), {awin / (awall + awin) * 100.0});
  A.TAddF(Q("- Wärmekapazität der Zone: %.0n Wh/K\r"), {double(S(r, "fC_wirk"))});
  switch (zone.GetInteger(QStringLiteral("iHeatCapacityMode"))) {
    case 0: A.TAdd(Q("  (berechnet aus den Wärmekapazitäten der Bauteile nach der 10cm-Regel DIN EN 13786 Anhang A)")); break;
    case 1: A.TAdd(Q("  (leichte Gebäudezone 50 Wh/(m²K))")); break;
    case 2: A.TAdd(Q("  (mittlere Gebäudezone 90 Wh/(m²K))")); break;
    case 3: A.TAdd(Q("  (schwere Gebäudezone 130 Wh/(m²K))")); break;
    default: break;
  }
  A.TAddX();
}

// The attribute lines of a zone of the reference building: conditioning, ground data, heating hours.
void TZoneBlock::ReferenceAttributes(bool heated, bool cooled) {
  const TKernelObject& r = zone.Sub(QStringLiteral("Results"));
  if (heated) A.TAdd(Q("- diese Zone ist beheizt\r"));
  if (cooled) A.TAdd(Q("- diese Zone ist gekühlt\r"));
  if (Ventilated(zone)) A.TAdd(Q("- diese Zone ist mechanisch belüftet\r"));
  if (S(r, "fQ_w_b") > 0.01) A.TAdd(Q("- diese Zone hat einen Warmwasserbedarf\r"));
  if (!zone.Children(QStringLiteral("ld_")).isEmpty()) A.TAdd(Q("- diese Zone hat Energiebedarf für Beleuchtung\r"));
  const double gw = b.HasSub(QStringLiteral("GroundProperties")) ? S(b.Sub(QStringLiteral("GroundProperties")), "fGroundGw") : 0.0;
  A.TAddF(Q("- Korrekturfaktor fließendes Grundwasser Gw (DIN 13370 Anhang H): %.2f\r"), {gw});
  A.TAddF(Q("- Tiefe der Kellerbodenplatte für DIN 13370 z: %.2f m\r"), {BasementDepth(zone)});
  if (heated) HeatingDurations(r);
  A.TAddX();
}

void TZoneBlock::ElementTable() {
  InsertKapitelVorlage(A, QStringLiteral("zbbt1nwg"));
  A.MoveToTable(QStringLiteral("ZBBT1x"), Name("ZBBT1_", KernelKey()));
  TGrowing t{A};
  double sumA = 0, sumHx = 0, sumH = 0;
  bool deferred = false;
  QString note;
  for (const TKernelObjectPtr& el : Elements(zone)) {
    const TKernelObject& r = el->Sub(QStringLiteral("Results"));
    const double h = ElementH(*el);
    // The reference building defers the elements after DIN EN ISO 13370 only.
    if (Ground13370(*el) || (!reference && h <= 0.0001)) {
      deferred = true;
      continue;
    }
    const double fx = S(r, "fF");
    bool leftOut = false;
    const QString label = reference ? ReferenceLabel(b, zone, *el, leftOut) : LabelByFx(b, zone, *el, fx);
    if (leftOut || h <= 0.001) continue;
    const double a = S(r, "fA");
    Cell(A, 0, t.row, el->Description());
    Cell(A, 1, t.row, label);
    CellN(A, 2, t.row, "%.2n", a);
    CellN(A, 3, t.row, "%.3n", S(r, "fU"));
    CellN(A, 4, t.row, "%.2n", fx);
    CellN(A, 5, t.row, "%.2n", h * fx);
    CellN(A, 6, t.row, "%.2n", h);
    sumA += a;
    sumHx += h * fx;
    sumH += h;
    const int kind = el->GetInteger(QStringLiteral("iBoundaryKind"));
    if (kind == 3) hGround += h * fx;
    else if (kind == 1 && fx >= 0.99999) hOutside += h * fx;
    else if (kind == 1) hUnheated += h * fx;
    else hZones += h * fx;
    t.Next();
    sumA += ContainedWindows(t, *el);
  }
  const TKernelObject& zr = zone.Sub(QStringLiteral("Results"));
  // The reference building's surcharge area is that of the listed elements and their windows.
  const double aWB = reference ? sumA : S(zr, "fShellArea");
  // The zone's own thermal-bridge sum, or the surcharge the kernel carries on each element.
  double hWB = S(zr, "fH_WB");
  for (const TKernelObjectPtr& el : Elements(zone)) hWB += S(el->Sub(QStringLiteral("Results")), "fH_WB");
  if (aWB > 0.00001) {
    Cell(A, 0, t.row, Q("Wärmebrückenzuschlag"));
    Cell(A, 1, t.row, Q("Außenluft"));
    CellN(A, 2, t.row, "%.2n", aWB);
    CellN(A, 3, t.row, "%.3n", hWB / aWB);
    CellN(A, 4, t.row, "%.2n", 1.0);
    CellN(A, 5, t.row, "%.2n", hWB);
    sumHx += hWB;
    hOutside += hWB;
    t.Next();
    if (!reference && std::abs(aWB - sumA) > 0.00001)
      note = Q("Der Flächenansatz für den Wärmebrückenzuschlag beinhaltet auch die Bauteile, die nach DIN EN ISO 13370 "
               "berücksichtigt werden.\r");
  }
  t.Total();
  CellN(A, 2, t.row, "%.2n", sumA);
  CellN(A, 5, t.row, "%.2n", sumHx);
  CellN(A, 6, t.row, "%.2n", sumH);
  A.GotoTableEnd(true);
  if (deferred) {
    if (!note.isEmpty()) A.TAdd(note);
    GroundTable();
  }
}

void TZoneBlock::GroundTable() {
  InsertKapitelVorlage(A, QStringLiteral("zbbt1anwg"));
  A.MoveToTable(QStringLiteral("ZBBT1ax"), Name("ZBBT1a_", KernelKey()));
  TGrowing t{A};
  double sumA = 0, sumG = 0;
  for (const TKernelObjectPtr& el : Elements(zone)) {
    const int kind = el->GetInteger(QStringLiteral("iBoundaryKind"));
    if (!Ground13370(*el) || (!reference && kind != 1 && kind != 3)) continue;
    bool leftOut = false;
    const QString label = reference ? ReferenceLabel(b, zone, *el, leftOut) : LabelByCase(b, zone, *el, false);
    if (leftOut) continue;
    const double a = S(el->Sub(QStringLiteral("Results")), "fA");
    const double h = S(el->Sub(QStringLiteral("Ground13370")), "fH");
    Cell(A, 0, t.row, el->Description());
    Cell(A, 1, t.row, label);
    CellN(A, 2, t.row, "%.2n", a);
    if (a > 0) CellN(A, 3, t.row, "%.3n", h / a);
    CellN(A, 4, t.row, "%.2n", h);
    sumA += a;
    sumG += h;
    hGround += h;
    t.Next();
    if (reference) sumA += ContainedWindows(t, *el);
  }
  t.Total();
  CellN(A, 2, t.row, "%.2n", sumA);
  CellN(A, 4, t.row, "%.2n", sumG);
  A.GotoTableEnd(true);
}

void TZoneBlock::WindowTable() { WriteWindowTable(A, Name("ZBBT2_", KernelKey()), b, zone, reference, true); }

void TZoneBlock::UnconditionedMonths() { WriteUnconditionedMonths(A, Name("ZBUCT0_", rowKey), zone); }

void TZoneBlock::Summary() {
  const double a = S(zone.Sub(QStringLiteral("Results")), "fShellArea");
  A.TAddB(Q("Zusammenfassung der Transmissionwärmetransferkoeffizienten:\r\r"));
  A.TAddF(Q("Transmission nach Außen\tH|DT|D,|DD =\t%.2n W/K\tH'|DT|D,|DD =\t%.3n W/m²K\r"), {hOutside, hOutside / a});
  A.TAddF(Q("Transmission nach Unbeheizt\tH|DT|D,|Di|Du =\t%.2n W/K\tH'|DT|D,|Di|Du =\t%.3n W/m²K\r"), {hUnheated, hUnheated / a});
  A.TAddF(Q("Transmission zu anderen Zonen\tH|DT|D,|Di|Dz =\t%.2n W/K\tH'|DT|D,|Di|Dz =\t%.3n W/m²K\r"), {hZones, hZones / a});
  A.TAddF(Q("Transmission zum Erdreich\tH|DT|D,|DS =\t%.2n W/K\tH'|DT|D,|DS =\t%.3n W/m²K\r"), {hGround, hGround / a});
}

// The reference building's summary names the coefficients only, without the specific values.
void TZoneBlock::ReferenceSummary() {
  A.TAddB(Q("Zusammenfassung der Transmissionwärmetransferkoeffizienten:\r\r"));
  A.TAddF(Q("Transmission nach Außen H|DT|D,|DD\t%.2n W/K\r"), {hOutside});
  A.TAddF(Q("Transmission nach Unbeheizt H|DT|D,|Di|Du\t%.2n W/K\r"), {hUnheated});
  A.TAddF(Q("Transmission zu anderen Zonen H|DT|D,|Di|Dz\t%.2n W/K\r"), {hZones});
  A.TAddF(Q("Transmission nach Erdreich H|DT|D,|DS\t%.2n W/K\r"), {hGround});
}

void TZoneBlock::MonthlyCoefficients(bool usage) {
  InsertKapitelVorlage(A, usage ? QStringLiteral("zbbt1bnwg") : QStringLiteral("zbbt1cnwg"));
  A.MoveToTable(usage ? QStringLiteral("ZBBT1bx") : QStringLiteral("ZBBT1cx"), Name(usage ? "ZBBT1b_" : "ZBBT1c_", KernelKey()));
  const TKernelObject& r = zone.Sub(QStringLiteral("Results"));
  const QVector<float> hv = Months(zone.Sub(QStringLiteral("HeatingBalance")), usage ? "afHv_U" : "afHv_N");
  const bool mech = Ventilated(zone);
  for (int m = 0; m < 12; ++m) {
    const int row = m + 4;
    CellN(A, 1, row, "%.2n", S(r, "fH_T"));
    // The kernel gives the month's ventilation coefficient as one value, without its parts.
    if (mech) Cell(A, 2, row, QStringLiteral("-"));
    else CellN(A, 2, row, "%.2n", 0.0);
    for (int c = 3; c <= 8; ++c) Cell(A, c, row, QStringLiteral("-"));
    CellN(A, 9, row, "%.2n", hv[m]);
  }
  A.GotoTableEnd(true);
}

// Day-weighted per-day series of one time: usage (U) or non-usage (N).
struct TTime {
  const TMonthBalance& mb;
  bool usage;
  double W(const TDayPair& p, int m) const {
    return usage ? double(p.U[m]) * mb.DaysU[m] : double(p.N[m]) * mb.DaysN[m];
  }
  double Days(int m) const { return usage ? mb.DaysU[m] : mb.DaysN[m]; }
};

void SinkTable(TAusgabeWriter& w, const QString& from, const QString& to, const QString& title,
               const std::function<double(const TDayPair&, int)>& v, const TMonthBalance& mb) {
  w.MoveToTable(from, to);
  Cell(w, 0, 0, title);
  for (int m = 0; m < 12; ++m) {
    const int row = m + 5;
    CellN(w, 1, row, "%.0n", v(mb.SinkT, m));
    CellN(w, 2, row, "%.0n", v(mb.SinkV, m));
    CellN(w, 3, row, "%.0n", v(mb.SinkI, m));
    CellN(w, 4, row, "%.0n", v(mb.SinkS, m));
    CellN(w, 5, row, "%.0n", v(mb.SinkFifth, m));
    CellN(w, 6, row, "%.0n", v(mb.SinkTotal, m));
  }
}

void SourceTable(TAusgabeWriter& w, const QString& from, const QString& to, const QString& title,
                 const std::function<double(const TDayPair&, int)>& v, const TMonthBalance& mb) {
  w.MoveToTable(from, to);
  Cell(w, 0, 0, title);
  for (int m = 0; m < 12; ++m) {
    const int row = m + 5;
    CellN(w, 1, row, "%.0n", v(mb.SourceT, m));
    CellN(w, 2, row, "%.0n", v(mb.SourceV, m));
    CellN(w, 3, row, "%.0n", v(mb.SourceI, m));
    CellN(w, 4, row, "%.0n", v(mb.SourceS, m));
    CellN(w, 6, row, "%.0n", v(mb.SourceTotal, m));
  }
}

// The balance table of one time. The kernel forms no further balance value per day; heating and
// cooling share the ratio and the utilisation factor of the heating balance.
void BalanceTable(TAusgabeWriter& w, const QString& to, const char* title, const TMonthBalance& mb, const TKernelObject& zone,
                  bool usage, bool cooling) {
  w.MoveToTable(QStringLiteral("ZBCT") + (usage ? QStringLiteral("2x") : QStringLiteral("3x")), to);
  const TTime t{mb, usage};
  const TKernelObject& hb = zone.Sub(QStringLiteral("HeatingBalance"));
  const QVector<float> gamma = Months(hb, usage ? "afGamma_U" : "afGamma_N");
  const QVector<float> eta = Months(hb, usage ? "afEta_U" : "afEta_N");
  double days = 0, s1 = 0, s2 = 0, s7 = 0;
  for (int m = 0; m < 12; ++m) {
    const int row = m + 5;
    days += t.Days(m);
    const double sink = t.W(mb.SinkTotal, m), source = t.W(mb.SourceTotal, m), q = t.W(mb.Demand, m);
    if (!cooling) {
      CellN(w, 1, row, "%.0n", sink);
      Cell(w, 3, row, QStringLiteral("-"));
      s1 += sink;
    }
    CellN(w, 2, row, "%.0n", source);
    CellN(w, 4, row, "%.2n", gamma[m]);
    CellN(w, 5, row, "%.2n", mb.A);
    if (cooling) Cell(w, 6, row, QStringLiteral("-"));
    else CellN(w, 6, row, "%.3n", eta[m]);
    CellN(w, 7, row, "%.0n", q);
    s2 += source;
    s7 += q;
  }
  if (!cooling) CellN(w, 1, 17, "%.0n", s1);
  CellN(w, 2, 17, "%.0n", s2);
  CellN(w, 7, 17, "%.0n", s7);
  Cell(w, 0, 0, Format(Q(title), {days}));
}

void TZoneBlock::HeatingBalance() {
  const TMonthBalance mb = ReadMonthBalance(zone, false);
  InsertKapitelVorlage(A, QStringLiteral("zbc"));
  const TTime u{mb, true}, n{mb, false};
  auto U = [&u](const TDayPair& p, int m) { return u.W(p, m); };
  auto N = [&n](const TDayPair& p, int m) { return n.W(p, m); };
  SinkTable(A, QStringLiteral("ZBCT0ax"), Name("ZBCTH0aH_", rowKey), Q("Wärmesenken Heizung in der Nutzungszeit"), U, mb);
  SourceTable(A, QStringLiteral("ZBCT1ax"), Name("ZBCTH1aH_", rowKey), Q("Wärmequellen Heizung in der Nutzungszeit"), U, mb);
  SinkTable(A, QStringLiteral("ZBCT0bx"), Name("ZBCTH0bH_", rowKey), Q("Wärmesenken Heizung in der Nichtnutzungszeit"), N, mb);
  SourceTable(A, QStringLiteral("ZBCT1bx"), Name("ZBCTH1bH_", rowKey), Q("Wärmequellen Heizung in der Nichtnutzungszeit"), N, mb);
  BalanceTable(A, Name("ZBCTH2H_", rowKey), "Wärmebilanz Heizung für die Nutzungszeit (%.1f Tage)", mb, zone, true, false);
  BalanceTable(A, Name("ZBCTH3H_", rowKey), "Wärmebilanz Heizung für die Nichtnutzungszeit (%.1f Tage)", mb, zone, false, false);
  A.GotoTableEnd(true);
}

void TZoneBlock::CoolingBalance() {
  const TMonthBalance mb = ReadMonthBalance(zone, true);
  InsertKapitelVorlage(A, QStringLiteral("zbcc"));
  auto both = [&mb](const TDayPair& p, int m) { return mb.Weighted(p, m); };
  SinkTable(A, QStringLiteral("ZBCT0x"), Name("ZBCTC0C_", rowKey), Q("Wärmesenken Kühlung"), both, mb);
  SourceTable(A, QStringLiteral("ZBCT1x"), Name("ZBCTC1C_", rowKey), Q("Wärmequellen Kühlung"), both, mb);
  BalanceTable(A, Name("ZBCTC2C_", rowKey), "Wärmebilanz Kühlung für die Nutzungszeit (%.1f Tage)", mb, zone, true, true);
  BalanceTable(A, Name("ZBCTC3C_", rowKey), "Wärmebilanz Kühlung für die Nichtnutzungszeit (%.1f Tage)", mb, zone, false, true);
  A.GotoTableEnd(true);
}

// A value of one of the zone's process parts ("H1"-"H3" heating, "W" hot water, "K1"-"K3"
// cooling); 0 for a part the zone does not have.
double PartValue(const TKernelObject& zone, const char* part, const char* value) {
  const QString p = QString::fromLatin1(part);
  return zone.HasSub(p) ? S(zone.Sub(p), value) : 0.0;
}

void TZoneBlock::Ventilation() {
  const TKernelObject& v = zone.Sub(QStringLiteral("VentilationResults"));
  A.TAddB(Q("Berechnungen Lüftung:\r"));
  A.TAddX();
  A.TAddF(Q("Nutzenergie Heizung über RLT Q|Dv|D,|Dh|D,|Db:\t%.1n kWh/a\r"), {double(S(v, "fQ_v_h_b"))});
  A.TAddF(Q("Nutzenergie Kühlung über RLT Q|Dv|D,|Dc|D,|Db:\t%.1n kWh/a\r"), {double(S(v, "fQ_v_c_b"))});
  A.TAddF(Q("Nutzenergie Dampfbefeuchtung Q|Dv|D,|DS|Dt|D,|Db:\t%.1n kWh/a\r"), {double(S(v, "fQ_v_St_b"))});
  A.TAddF(Q("Energiebedarf Luftförderung Q|Dv|D,|DE:\t%.0n kWh/a\r"), {double(S(v, "fQ_v_E"))});
  A.TAddX();
  if (A.Zustand().Daten.Modus == modeGEG && S(v, "fQ_v_E") > 0.01 && !v.GetBool(QStringLiteral("bMinimumUse"))) {
    A.TAdd(Q("Die berechnete Hilfsenergie für Lüftung wird im Gebäude nicht berücksichtigt, da die Mindestnutzung nicht "
             "erreicht wird.\r"));
    A.TAddX();
  }
  AirMonths(true);
  if (!v.GetBool(QStringLiteral("bNoNonUsageMonths"))) AirMonths(false);
}

// The monthly energy of the air handling in the usage or the non-usage time: the six values of the
// month, the two fans summed.
void TZoneBlock::AirMonths(bool usage) {
  const TKernelObject& v = zone.Sub(QStringLiteral("VentilationResults"));
  const QLatin1String period(usage ? "_U" : "_N");
  QVector<float> values[6];
  for (int k = 0; k < 6; ++k) values[k] = Months(v, QStringLiteral("afV%1%2").arg(k + 1).arg(period).toLatin1().constData());
  InsertKapitelVorlage(A, QStringLiteral("zbbl"));
  A.MoveToTable(QStringLiteral("ZBBLT0x"), Name(usage ? "ZBBLT0_" : "ZBBLT1_", rowKey));
  double sum5 = 0, sum6 = 0;
  for (int m = 0; m < 12; ++m) {
    const int row = m + 4;
    for (int k = 0; k < 6; ++k) CellN(A, k + 1, row, "%.0n", values[k][m]);
    CellN(A, 7, row, "%.0n", double(values[4][m]) + values[5][m]);
    sum5 += values[4][m];
    sum6 += values[5][m];
  }
  CellN(A, 5, 16, "%.0n", sum5);
  CellN(A, 6, 16, "%.0n", sum6);
  CellN(A, 7, 16, "%.0n", sum5 + sum6);
  A.MoveToCell(0, 0);
  A.TAddB(usage ? Q("Monatlicher Energiebedarf für Luftförderung Nutzungszeit\n")
                : Q("Monatlicher Energiebedarf für Luftförderung Nichtnutzungszeit\n"));
  A.GotoTableEnd(true);
}

// The zone's annual energies by process area. Heating and cooling are split into the part the
// rooms get (static heating, room cooling) and the part of the air handling's coils; the losses,
// regained losses, auxiliary and final energy rows come from the zone's process results.
void TZoneBlock::ProcessSummary() {
  const TKernelObject& r = zone.Sub(QStringLiteral("Results"));
  const TKernelObject& v = zone.Sub(QStringLiteral("VentilationResults"));
  auto process = [&](std::initializer_list<const char*> parts, const char* value) {
    double sum = 0;
    for (const char* p : parts) sum += PartValue(zone, p, value);
    return sum;
  };
  const auto heating = {"H1", "H2", "H3"};
  const auto cooling = {"K1", "K2", "K3"};
  A.TAddB(Q("Zusammenfassung nach Prozessbereichen:\r"));
  InsertKapitelVorlage(A, QStringLiteral("epb"));
  A.MoveToTable(QStringLiteral("EPBT0x"), Name("EPBT0_", rowKey));
  // Rows 6 and 7: the first part (rooms) and the second part (air handling) of each process.
  const double u1[6] = {0, process(heating, "fb"), PartValue(zone, "K1", "fb") + PartValue(zone, "K3", "fb"), double(S(r, "fL_b")), 0,
                        PartValue(zone, "W", "fb")};
  const double u2[6] = {0, double(S(v, "fQ_v_h_b")), PartValue(zone, "K2", "fb"), 0, double(S(v, "fQ_v_E")), 0};
  double cells[15][6] = {};
  for (int c = 1; c <= 5; ++c) {
    cells[5][c] = c == 4 ? double(S(v, "fQ_v_E")) : u1[c] + u2[c];
    cells[6][c] = u1[c];
    cells[7][c] = u2[c];
  }
  const char* const values[] = {"fd", "fce", "freg", "fAux", "fs", "fg", "ff"};
  for (int row = 8; row <= 14; ++row) {
    const char* value = values[row - 8];
    cells[row][1] = process(heating, value) + (row == 14 ? double(S(r, "fR")) : 0.0);
    cells[row][2] = process(cooling, value);
    cells[row][5] = row == 9 ? 0.0 : PartValue(zone, "W", value);
  }
  // Lighting gives off all its energy as a source in the zone and needs it as final energy.
  cells[10][3] = cells[14][3] = u1[3] + u2[3];
  for (int row = 5; row <= 14; ++row) {
    double sum = 0;
    for (int c = 1; c <= 5; ++c) {
      CellN(A, c, row, "%.0n", cells[row][c]);
      sum += cells[row][c];
    }
    CellN(A, 6, row, "%.0n", sum);
  }
  A.GotoTableEnd(true);
}

void TZoneBlock::HotWater() {
  const TKernelObject& r = zone.Sub(QStringLiteral("Results"));
  A.TAddB(Q("Berechnungen Warmwasser:\r"));
  A.TAddX();
  const double awe = b.HasSub(QStringLiteral("Geometry")) ? S(b.Sub(QStringLiteral("Geometry")), "fA_PerDwelling") : 0.0;
  const double f = zone.Sub(QStringLiteral("BoundaryCondition")).GetInteger(QStringLiteral("iHotWaterMarker")) == 2 ? 1.05 : 1.0;
  A.TAddF(Q("mittlere Nettogrundfläche Wohneinheit A|DN|DG|DF|D,|DW|DE|D,|Dm:\t%.2n m²\r"), {awe});
  A.TAddF(Q("Korrekturfaktor für hydraulisch geregelte Durchlauferhitzer f|DZ|Da|Dp|Df:\t%.2n\r"), {f});
  A.TAddF(Q("Wärmebedarf Warmwasser Q|Dw:\t%.0n kWh/a\r"), {double(S(r, "fQ_w_b"))});
  A.TAddX();
}

void TZoneBlock::Lighting() {
  A.TAddB(Q("Berechnungen Beleuchtungsbereiche:\r"));
  A.TAddX();
  A.TAddF(Q("Nutzenergiebedarf Beleuchtung Q|Dl|D,|Db:\t%.0n kWh/a\r"), {double(S(zone.Sub(QStringLiteral("Results")), "fL_b"))});
  A.TAddX();
}

}  // namespace

// The zone blocks of the variant's building or of its reference building.
void WriteZoneBlocks(TAusgabe& A, const kernel::TDIN18599Building& b, int UniqueID, bool reference) {
  TMemTable& t = A.ZonenTabelle;
  if (!t.Active()) return;
  t.First();
  while (!t.Eof() && t.FieldByName(QStringLiteral("ID")).AsInteger() < 4) t.Next();
  for (; !t.Eof(); t.Next()) {
    A.TFastAddF(11, afsBold, Q("Zone: %s\r"), {t.FieldByName(QStringLiteral("Bezeichnung")).AsString()});
    A.TAddX();
    const QString rowKey = t.FieldByName(QStringLiteral("ID")).AsString();
    const TKernelObjectPtr zone = b.Get(QStringLiteral("z_"), QStringLiteral("z_") + rowKey);
    const TKernelObject& status = zone->Sub(QStringLiteral("Status"));
    const bool heated = status.GetBool(QStringLiteral("bHeated"));
    const bool cooled = status.GetBool(QStringLiteral("bCooled"));
    const bool unconditioned = status.GetBool(QStringLiteral("bUnconditioned"));
    TZoneBlock z{A, b, *zone, UniqueID, rowKey, reference};
    if (unconditioned) {
      A.TAdd(Q("Zone ist nicht beheizt und nicht gekühlt.\r"));
      A.TAddX();
    } else if (reference) {
      z.ReferenceAttributes(heated, cooled);
    } else {
      z.Attributes(heated, cooled);
    }
    const TKernelObject& r = zone->Sub(QStringLiteral("Results"));
    const bool shell = S(r, "fShellArea") > 0.001;
    if (shell || reference) {
      z.ElementTable();
      z.WindowTable();
    } else {
      A.TAdd(Q("\rDie Zone hat keine wärmeübertragenden Bauteile."));
    }
    const double qw = S(r, "fQ_w_b");
    const bool light = !zone->Children(QStringLiteral("ld_")).isEmpty();
    if (unconditioned) {
      z.UnconditionedMonths();
    } else {
      if (heated) {
        if (reference) {
          A.TAddX();
          A.SetTabStops({8}, {tkRight});
          z.ReferenceSummary();
        } else if (shell) {
          A.TAddX();
          A.SetTabStops({7, 9, 11, 13}, {tkLeft, tkRight, tkLeft, tkRight});
          z.Summary();
        }
        A.TAddX();
        z.MonthlyCoefficients(true);
        z.MonthlyCoefficients(false);
        A.TAddX();
        A.TAddB(Q("Berechnungen Heizung:\r"));
        z.HeatingBalance();
      }
      if (cooled) {
        A.TAddX();
        A.TAddB(Q("Berechnungen Kühlung:\r"));
        z.CoolingBalance();
      }
      A.TAddX();
      A.SetTabStops({9}, {tkLeft});
      if (!reference && Ventilated(*zone)) z.Ventilation();
      if (qw > 0.01) {
        if (reference) {
          A.TAddB(Q("Berechnungen Warmwasser:\r"));
          A.TAddX();
          A.TAddF(Q("Wärmebedarf Warmwasser Q|Dw:\t%.0n kWh/a\r"), {qw});
          A.TAddX();
        } else {
          z.HotWater();
        }
      }
    }
    if (light) {
      A.SetTabStops({9}, {tkLeft});
      if (reference) {
        A.TAddB(Q("Berechnungen Beleuchtungsbereiche:\r"));
        A.TAddX();
        A.TAddF(Q("Energiebedarf Beleuchtung Q|Dl:\t%.0n kWh/a\r"), {double(S(r, "fL"))});
        A.TAddX();
      } else {
        z.Lighting();
      }
    }
    z.ProcessSummary();
    if (A.Settings.ZoneNewPage) {
      A.InsertPageBreak();
      A.LastPageBreak = true;
    } else {
      A.TAddX();
      A.TAddX();
    }
    A.Step();
  }
}

void WriteZoneCalculations(TAusgabe& A, int V, int UniqueID) {
  A.SetTabStops({14}, {tkLeft});
  const kernel::TDIN18599Building* b = V >= 0 && V < TCalcStores::kSlots ? A.Stores().m_Building[size_t(V)].get() : nullptr;
  // A variant without a kernel building (never calculated) has no zone results to show.
  if (!b) {
    MOut(2, Q("Berechnungen der einzelnen Zonen: die Variante ist nicht berechnet."));
    return;
  }
  WriteZoneBlocks(A, *b, UniqueID, false);
}

}  // namespace nwgbericht
