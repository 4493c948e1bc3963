// The zone calculations of a residential report: per zone its attributes, the transmission tables
// of its elements and windows, the transmission summary and monthly coefficients, the heating and
// cooling balances and the ventilation and hot-water lines. Values are the kernel's; the chapter
// forms sums and quotients only.

#include <QVector>

#include "kernel/model/KernelBuilding.h"
#include "memtable/MemTable.h"
#include "report/residential/WohnKapitel.h"
#include "report/residential/WohnKernel.h"
#include "report/residential/ZonenTabellen.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

using kernel::TKernelObject;
using kernel::TKernelObjectPtr;
using namespace wohnkernel;
using namespace zonentabellen;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

struct TZoneBlock {
  TWohnKapitel& k;
  const kernel::TDIN18599Building& b;
  const TKernelObject& zone;
  QString key;      // kernel name of the zone
  QString rowKey;   // the zone row's ID
  bool ref = false; // a zone of the reference building
  TAusgabeWriter& w() { return k.K.W; }
  QString Name(const char* prefix, const QString& zoneKey) const {
    return QString::fromLatin1(prefix) + QString::number(k.Id) + QLatin1Char('_') + zoneKey;
  }

  // Sums of sections 1 and 2 and the split of the summary.
  double hTotal = 0, hOutside = 0, hUnheated = 0, hGround = 0;

  void ElementTable();
  void GroundTable();
  void WindowTable();
  void UnconditionedMonths();
  void Summary();
  void MonthlyCoefficients();
  void HeatingBalance();
  void CoolingBalance();
};

void TZoneBlock::ElementTable() {
  TAusgabeWriter& W = w();
  InsertKapitelVorlage(W, QStringLiteral("zbbt1wg"));
  W.MoveToTable(QStringLiteral("ZBBT1x"), Name("ZBBT1_", key));
  TGrowing t{W};
  double sumA = 0, sumH = 0;
  bool leftOut = false;
  for (const TKernelObjectPtr& el : Elements(zone)) {
    const TKernelObject& r = el->Sub(QStringLiteral("Results"));
    const double h = ElementH(*el);
    if (Ground13370(*el) || (!ref && h <= 0.0001)) {
      leftOut = true;
      continue;
    }
    const double fx = r.GetSingle(QStringLiteral("fF"));
    const double a = r.GetSingle(QStringLiteral("fA"));
    bool skip = false;
    const QString label = ref ? ReferenceLabel(b, zone, *el, skip) : LabelByFx(b, zone, *el, fx);
    if (skip) continue;
    Cell(W, 0, t.row, el->Description());
    Cell(W, 1, t.row, label);
    CellN(W, 2, t.row, "%.2n", a);
    CellN(W, 3, t.row, "%.3n", r.GetSingle(QStringLiteral("fU")));
    CellN(W, 4, t.row, "%.2n", fx);
    if (h > 0.001) {
      CellN(W, 5, t.row, "%.2n", fx * h);
      sumH += fx * h;
      const int kind = el->GetInteger(QStringLiteral("iBoundaryKind"));
      if (kind == 3) hGround += fx * h;
      else if (kind == 1 && fx >= 0.99999) hOutside += fx * h;
      else hUnheated += fx * h;
    }
    sumA += a;
    t.Next();
    sumA += ContainedWindows(t, *el);
  }
  const TKernelObject& zr = zone.Sub(QStringLiteral("Results"));
  const double aWB = ref ? sumA : zr.GetSingle(QStringLiteral("fShellArea"));
  // The zone's own thermal-bridge sum, or the surcharge the kernel carries on each element.
  double hWB = zr.GetSingle(QStringLiteral("fH_WB"));
  for (const TKernelObjectPtr& el : Elements(zone)) hWB += el->Sub(QStringLiteral("Results")).GetSingle(QStringLiteral("fH_WB"));
  if (aWB > 0.00001) {
    Cell(W, 0, t.row, Q("Wärmebrückenzuschlag"));
    Cell(W, 1, t.row, Q("Außenluft"));
    CellN(W, 2, t.row, "%.2n", aWB);
    CellN(W, 3, t.row, "%.3n", hWB / aWB);
    CellN(W, 4, t.row, "%.2n", 1.0);
    CellN(W, 5, t.row, "%.2n", hWB);
    sumH += hWB;
    hOutside += hWB;
    t.Next();
  }
  t.Total();
  CellN(W, 2, t.row, "%.2n", sumA);
  CellN(W, 5, t.row, "%.2n", sumH);
  W.GotoTableEnd(true);
  hTotal = sumH;
  if (leftOut) GroundTable();
}

void TZoneBlock::GroundTable() {
  TAusgabeWriter& W = w();
  InsertKapitelVorlage(W, QStringLiteral("zbbt1anwg"));
  W.MoveToTable(QStringLiteral("ZBBT1ax"), Name("ZBBT1a_", key));
  TGrowing t{W};
  double sumA = 0, sumG = 0;
  for (const TKernelObjectPtr& el : Elements(zone)) {
    const int kind = el->GetInteger(QStringLiteral("iBoundaryKind"));
    if (!Ground13370(*el) || (!ref && kind != 1 && kind != 3)) continue;
    bool skip = false;
    const QString label = ref ? ReferenceLabel(b, zone, *el, skip) : LabelByCase(b, zone, *el, false);
    if (skip) continue;
    const double a = el->Sub(QStringLiteral("Results")).GetSingle(QStringLiteral("fA"));
    const double h = el->Sub(QStringLiteral("Ground13370")).GetSingle(QStringLiteral("fH"));
    Cell(W, 0, t.row, el->Description());
    Cell(W, 1, t.row, label);
    CellN(W, 2, t.row, "%.2n", a);
    if (a > 0) CellN(W, 3, t.row, "%.3n", h / a);
    CellN(W, 4, t.row, "%.2n", h);
    sumA += a;
    sumG += h;
    hGround += h;
    t.Next();
    if (ref) sumA += ContainedWindows(t, *el);
  }
  t.Total();
  CellN(W, 2, t.row, "%.2n", sumA);
  CellN(W, 4, t.row, "%.2n", sumG);
  W.GotoTableEnd(true);
  hTotal += sumG;
}

void TZoneBlock::WindowTable() { WriteWindowTable(w(), Name("ZBBT2_", key), b, zone, ref, !ref); }

void TZoneBlock::UnconditionedMonths() { WriteUnconditionedMonths(w(), Name("ZBUCT0_", rowKey), zone); }

void TZoneBlock::Summary() {
  TAusgabeWriter& W = w();
  const double a = zone.Sub(QStringLiteral("Results")).GetSingle(QStringLiteral("fShellArea"));
  if (ref) {
    W.TAddX();
    W.SetTabStops({8}, {tkRight});
    W.TAddB(Q("Zusammenfassung der Transmissionwärmetransferkoeffizienten:\r\r"));
    W.TAddF(Q("Transmission nach Außen H|DT|D,|DD\t%.2n W/K\r"), {hOutside});
    W.TAddF(Q("Transmission nach Unbeheizt H|DT|D,|Di|Du\t%.2n W/K\r"), {hUnheated});
    W.TAddF(Q("Transmission nach Erdreich H|DT|D,|DS\t%.2n W/K\r"), {hGround});
    W.TAddX();
    return;
  }
  W.TAddB(Q("Zusammenfassung der Transmissionwärmetransferkoeffizienten:\r\r"));
  W.TAddF(Q("Transmission nach Außen\tH|DT|D,|DD =\t%.2n W/K\tH'|DT|D,|DD =\t%.3n W/m²K\r"), {hOutside, hOutside / a});
  W.TAddF(Q("Transmission nach Unbeheizt\tH|DT|D,|Di|Du =\t%.2n W/K\tH'|DT|D,|Di|Du =\t%.3n W/m²K\r"), {hUnheated, hUnheated / a});
  W.TAddF(Q("Transmission zum Erdreich\tH|DT|D,|DS =\t%.2n W/K\tH'|DT|D,|DS =\t%.3n W/m²K\r"), {hGround, hGround / a});
  W.TAddX();
  W.TAddF(Q("Transmissionswärmeverluste Gesamt\tH|DT =\t%.2n W/K\tH'|DT =\t%.3n W/m²K\r"), {hTotal, hTotal / a});
  W.TAddX();
}

void TZoneBlock::MonthlyCoefficients() {
  TAusgabeWriter& W = w();
  InsertKapitelVorlage(W, QStringLiteral("zbbt1bwg"));
  W.MoveToTable(QStringLiteral("ZBBT1bx"), ref ? Name("ZBBT1b_", QStringLiteral("Ref") + key) : Name("ZBBT1b_", key));
  const TKernelObject& r = zone.Sub(QStringLiteral("Results"));
  // The kernel balances every month with the zone's one transmission coefficient (thermal bridges
  // included), in the actual building and in the reference alike.
  const double hT = r.GetSingle(QStringLiteral("fH_T"));
  const QVector<float> hv = Months(zone.Sub(QStringLiteral("HeatingBalance")), "afHv_U");
  const bool mech = Ventilated(zone);
  for (int m = 0; m < 12; ++m) {
    const int row = m + 4;
    CellN(W, 1, row, "%.2n", hT);
    // The kernel gives the ventilation coefficient of the month as one value, without its parts.
    if (mech) Cell(W, 2, row, QStringLiteral("-"));
    else CellN(W, 2, row, "%.2n", 0.0);
    for (int c = 3; c <= 8; ++c) Cell(W, c, row, QStringLiteral("-"));
    CellN(W, 9, row, "%.2n", hv[m]);
  }
  W.GotoTableEnd(true);
}

// The sink and source tables of one balance; `cooling` adds the fifth sink column.
void SinksAndSources(TAusgabeWriter& W, const TMonthBalance& mb, const QString& sinks, const QString& sources,
                     const QString& sinkCaption, const QString& sourceCaption, bool cooling) {
  W.MoveToTable(QStringLiteral("ZBCT0x"), sinks);
  Cell(W, 0, 0, sinkCaption);
  for (int m = 0; m < 12; ++m) {
    const int row = m + 5;
    CellN(W, 1, row, "%.0n", mb.Weighted(mb.SinkT, m));
    CellN(W, 2, row, "%.0n", mb.Weighted(mb.SinkV, m));
    CellN(W, 3, row, "%.0n", mb.Weighted(mb.SinkI, m));
    CellN(W, 4, row, "%.0n", mb.Weighted(mb.SinkS, m));
    if (cooling) CellN(W, 5, row, "%.0n", mb.Weighted(mb.SinkFifth, m));
    CellN(W, 6, row, "%.0n", mb.Weighted(mb.SinkTotal, m));
  }
  W.MoveToTable(QStringLiteral("ZBCT1x"), sources);
  Cell(W, 0, 0, sourceCaption);
  for (int m = 0; m < 12; ++m) {
    const int row = m + 5;
    // The columns as the template heads them: Q_T, Q_V, Q_I, Q_S (the reference chapter too).
    const TDayPair* order[] = {&mb.SourceT, &mb.SourceV, &mb.SourceI, &mb.SourceS};
    for (int c = 0; c < 4; ++c) CellN(W, c + 1, row, "%.0n", mb.Weighted(*order[c], m));
    CellN(W, 6, row, "%.0n", mb.Weighted(mb.SourceTotal, m));
  }
}

void TZoneBlock::HeatingBalance() {
  TAusgabeWriter& W = w();
  const TMonthBalance mb = ReadMonthBalance(zone, false);
  InsertKapitelVorlage(W, QStringLiteral("zbcwg"));
  SinksAndSources(W, mb, Name("ZBCTH0H_", rowKey), Name("ZBCTH1H_", rowKey), Q("Wärmesenken Heizung"),
                  Q("Wärmequellen Heizung"), false);
  W.MoveToTable(QStringLiteral("ZBCT2x"), Name("ZBCTH2H_", rowKey));
  double days = 0, s1 = 0, s2 = 0, s7 = 0;
  for (int m = 0; m < 12; ++m) {
    const int row = m + 5;
    days += mb.DaysU[m];
    const double sink = mb.Usage(mb.SinkTotal, m), source = mb.Usage(mb.SourceTotal, m), q = mb.Usage(mb.Demand, m);
    CellN(W, 1, row, "%.0n", sink);
    CellN(W, 2, row, "%.0n", source);
    CellN(W, 3, row, "%.2n", mb.Gamma[m]);
    CellN(W, 4, row, "%.2n", mb.A);
    CellN(W, 5, row, "%.3n", mb.Eta[m]);
    CellN(W, 7, row, "%.0n", q);
    s1 += sink;
    s2 += source;
    s7 += q;
  }
  CellN(W, 1, 17, "%.0n", s1);
  CellN(W, 2, 17, "%.0n", s2);
  CellN(W, 7, 17, "%.0n", s7);
  Cell(W, 0, 0, Format(Q("Wärmebilanz Heizung für die Nutzungszeit (%.1f Tage)"), {days}));
  W.GotoTableEnd(true);
}

void TZoneBlock::CoolingBalance() {
  TAusgabeWriter& W = w();
  const TMonthBalance mb = ReadMonthBalance(zone, true);
  InsertKapitelVorlage(W, QStringLiteral("zbccwg"));
  SinksAndSources(W, mb, Name("ZBCTC0C_", rowKey), Name("ZBCTC1C_", rowKey), Q("Wärmesenken Kühlung"),
                  Q("Wärmequellen Kühlung"), true);
  W.MoveToTable(QStringLiteral("ZBCT2x"), Name("ZBCTC2C_", rowKey));
  double days = 0, s2 = 0, s7 = 0;
  for (int m = 0; m < 12; ++m) {
    const int row = m + 5;
    days += mb.DaysU[m];
    const double source = mb.Usage(mb.SourceTotal, m), q = mb.Usage(mb.Demand, m);
    CellN(W, 2, row, "%.0n", source);
    CellN(W, 4, row, "%.2n", mb.Gamma[m]);
    CellN(W, 5, row, "%.2n", mb.A);
    // The kernel balances cooling without a utilisation factor of its own.
    Cell(W, 6, row, QStringLiteral("-"));
    CellN(W, 7, row, "%.0n", q);
    s2 += source;
    s7 += q;
  }
  CellN(W, 2, 17, "%.0n", s2);
  CellN(W, 7, 17, "%.0n", s7);
  Cell(W, 0, 0, Format(Q("Wärmebilanz Kühlung für die Nutzungszeit (%.1f Tage)"), {days}));
  W.GotoTableEnd(true);
}

void Attributes(TAusgabeWriter& W, const TKernelObject& zone) {
  const TKernelObject& r = zone.Sub(QStringLiteral("Results"));
  const double qw = r.GetSingle(QStringLiteral("fQ_w_b"));
  W.TAdd(Q("- diese Zone ist beheizt\r"));
  if (Ventilated(zone)) W.TAdd(Q("- diese Zone ist mechanisch belüftet\r"));
  if (qw > 0.01) W.TAdd(Q("- diese Zone hat einen Warmwasserbedarf\r"));
  // The kernel's ground data hold no correction factor for flowing ground water.
  W.TAdd(Q("- Korrekturfaktor fließendes Grundwasser Gw (DIN 13370 Anhang H): -\r"));
  const double awin = WindowArea(zone);
  const double awall = std::max(0.0, r.GetSingle(QStringLiteral("fFacadeArea")) - VerticalWindowArea(zone));
  W.TAddF(Q("- Außenwandfläche der Zone: %.1n m²\r"), {awall});
  W.TAddF(Q("- Fensterfläche der Zone: %.1n m²\r"), {awin});
  if (awall + awin > 0.001) W.TAddF(Q("- Fensterflächenanteil der Zone: %.1f %%\r"), {awin / (awall + awin) * 100.0});
  double th = 0;
  for (float h : Months(r, "afHeatingHours")) th += h;
  W.TAddF(Q("- Dauer der Beheizung in der Nutzungszeit: %.1f d/a\r"), {th / 24.0});
  W.TAddF(Q("- Wärmekapazität der Zone: %.0n Wh/K\r"), {r.GetSingle(QStringLiteral("fC_wirk"))});
  switch (zone.GetInteger(QStringLiteral("iHeatCapacityMode"))) {
    case 0: W.TAdd(Q("  (berechnet aus den Wärmekapazitäten der Bauteile nach der 10cm-Regel DIN EN 13786 Anhang A)")); break;
    case 1: W.TAdd(Q("  (leichte Gebäudezone 50 Wh/(m²K))")); break;
    case 2: W.TAdd(Q("  (mittlere Gebäudezone 90 Wh/(m²K))")); break;
    case 3: W.TAdd(Q("  (schwere Gebäudezone 130 Wh/(m²K))")); break;
    default: break;
  }
  W.TAddX();
}

}  // namespace

void WriteZonenWG(TWohnKapitel& k, int V) {
  TAusgabeWriter& W = k.K.W;
  const kernel::TDIN18599BuildingPtr building = k.K.Stores.m_Building[static_cast<std::size_t>(V)];
  W.SetTabStops({14}, {tkLeft});
  // A variant without a kernel building (never calculated) has no zone results to show.
  if (!building) {
    MOut(2, Q("Berechnungen der einzelnen Zonen: die Variante ist nicht berechnet."));
    return;
  }
  TMemTable& t = k.Zonen;
  t.First();
  while (!t.Eof() && t.FieldByName(QStringLiteral("ID")).AsInteger() < 4) t.Next();
  for (; !t.Eof(); t.Next()) {
    W.TFastAddF(11, afsBold, Q("Zone: %s\r"), {t.FieldByName(QStringLiteral("Bezeichnung")).AsString()});
    W.TAddX();
    const QString rowKey = t.FieldByName(QStringLiteral("ID")).AsString();
    const TKernelObjectPtr zone = building->Get(QStringLiteral("z_"), QStringLiteral("z_") + rowKey);
    const TKernelObject& status = zone->Sub(QStringLiteral("Status"));
    const bool heated = status.GetBool(QStringLiteral("bHeated"));
    const bool cooled = status.GetBool(QStringLiteral("bCooled"));
    if (!heated) {
      W.TAdd(Q("Zone ist nicht beheizt.\r"));
      W.TAddX();
    } else {
      Attributes(W, *zone);
    }
    TZoneBlock z{k, *building, *zone, zone->Name(), rowKey};
    z.ElementTable();
    z.WindowTable();
    if (status.GetBool(QStringLiteral("bUnconditioned"))) {
      z.UnconditionedMonths();
    } else {
      if (heated) {
        W.TAddX();
        W.SetTabStops({7, 9, 11, 13}, {tkLeft, tkRight, tkLeft, tkRight});
        if (zone->Sub(QStringLiteral("Results")).GetSingle(QStringLiteral("fShellArea")) > 0.001) z.Summary();
        z.MonthlyCoefficients();
        W.TAddX();
        W.TAddB(Q("Berechnungen Heizung:\r"));
        z.HeatingBalance();
      }
      if (cooled) {
        W.TAddX();
        W.TAddB(Q("Berechnungen Kühlung:\r"));
        z.CoolingBalance();
      }
      W.TAddX();
      W.SetTabStops({9}, {tkLeft});
      const TKernelObject& r = zone->Sub(QStringLiteral("Results"));
      if (Ventilated(*zone)) {
        W.TAddB(Q("Berechnungen Lüftung:\r"));
        W.TAddX();
        W.TAddF(Q("Hilfsenergiebedarf Lüftung W|Dr|Dv:\t%.0n kWh/a\r"), {r.GetSingle(QStringLiteral("fR_aux"))});
        W.TAddX();
      }
      const double qw = r.GetSingle(QStringLiteral("fQ_w_b"));
      if (qw > 0.01) {
        W.TAddB(Q("Berechnungen Warmwasser:\r"));
        W.TAddX();
        W.TAddF(Q("Wärmebedarf Warmwasser Q|Dw:\t%.0n kWh/a\r"), {qw});
        W.TAddX();
      }
    }
    W.TAddX();
    if (k.ZoneNewPage) {
      W.InsertPageBreak();
      W.LastPageBreak = true;
    } else {
      W.TAddX();
      W.TAddX();
    }
    if (k.Step) k.Step();
  }
}

void WriteReferenzZonenWG(TWohnKapitel& k, const kernel::TDIN18599Building& building) {
  TAusgabeWriter& W = k.K.W;
  TMemTable& t = k.Zonen;
  t.First();
  while (!t.Eof() && t.FieldByName(QStringLiteral("ID")).AsInteger() < 4) t.Next();
  for (; !t.Eof(); t.Next()) {
    W.TFastAddF(11, afsBold, Q("Zone: %s\r"), {t.FieldByName(QStringLiteral("Bezeichnung")).AsString()});
    W.TAddX();
    const QString rowKey = t.FieldByName(QStringLiteral("ID")).AsString();
    const TKernelObjectPtr zone = building.Get(QStringLiteral("z_"), QStringLiteral("z_") + rowKey);
    const TKernelObject& status = zone->Sub(QStringLiteral("Status"));
    const TKernelObject& r = zone->Sub(QStringLiteral("Results"));
    const bool heated = status.GetBool(QStringLiteral("bHeated"));
    const double qw = r.GetSingle(QStringLiteral("fQ_w_b"));
    if (!heated) {
      W.TAdd(Q("Zone ist nicht beheizt.\r"));
      W.TAddX();
    } else {
      W.TAdd(Q("- diese Zone ist beheizt\r"));
      if (Ventilated(*zone)) W.TAdd(Q("- diese Zone ist mechanisch belüftet\r"));
      if (qw > 0.01) W.TAdd(Q("- diese Zone hat einen Warmwasserbedarf\r"));
      double th = 0;
      for (float h : Months(r, "afHeatingHours")) th += h;
      W.TAddF(Q("- Dauer der Beheizung in der Nutzungszeit: %.1f d/a\r"), {th / 24.0});
      W.TAddX();
    }
    TZoneBlock z{k, building, *zone, zone->Name(), rowKey};
    z.ref = true;
    z.ElementTable();
    z.WindowTable();
    if (status.GetBool(QStringLiteral("bUnconditioned"))) {
      z.UnconditionedMonths();
    } else {
      if (heated) {
        z.Summary();
        z.MonthlyCoefficients();
        W.TAddB(Q("Berechnungen Heizung:\r"));
        z.HeatingBalance();
      }
      W.TAddX();
      W.SetTabStops({9}, {tkLeft});
      if (Ventilated(*zone)) {
        W.TAddB(Q("Berechnungen Lüftung:\r"));
        W.TAddX();
        W.TAddF(Q("Hilfsenergiebedarf Lüftung W|Dr|Dv:\t%.0n kWh/a\r"), {r.GetSingle(QStringLiteral("fR_aux"))});
        W.TAddX();
      }
      if (qw > 0.01) {
        W.TAddB(Q("Berechnungen Warmwasser:\r"));
        W.TAddX();
        W.TAddF(Q("Wärmebedarf Warmwasser Q|Dw:\t%.0n kWh/a\r"), {qw});
        W.TAddX();
      }
    }
    W.TAddX();
    if (k.ZoneNewPage) {
      W.InsertPageBreak();
      W.LastPageBreak = true;
    } else {
      W.TAddX();
      W.TAddX();
    }
    if (k.Step) k.Step();
  }
}
