#include "report/components/OpakeBauteile.h"

#include "components/physics/BauteilRechnung.h"
#include "project/state/ProjektZustand.h"
#include "report/chapters/KapitelKontext.h"
#include "report/components/BerichtFelder.h"
#include "report/run/Ausgabe.h"
#include "report/textblocks/CalcTable.h"
#include "shared/NumberFormat.h"

namespace bauteilbericht {

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// The variant's calculated record of an element; the variant's components are calculated once
// when it has none.
const TBTDaten* ElementRecord(TProjektZustand& z, int V, int id, bool& recalculated) {
  if (V < 0 || V >= TBTRechnungen::kSlots) return nullptr;
  auto find = [&]() -> const TBTDaten* {
    for (const TBTDaten& e : z.BTRechnung.Slot(V).BT)
      if (e.ID == id) return &e;
    return nullptr;
  };
  const TBTDaten* e = find();
  if (!e && !recalculated && z.BauteilKontext.Baustoffe) {
    recalculated = true;
    z.CalcBauteileVar(V);
    e = find();
  }
  return e;
}

double Number(const QString& s) {
  QString t = s.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return t.toDouble();
}

}  // namespace

void WriteOpaqueOverview(TAusgabe& A, int V, int UniqueID) {
  TProjektZustand& z = A.Zustand();
  TMemTable& e = A.FlaechenTabelle;
  TMemTable& a = A.AufbauTabelle;
  if (!e.Active()) return;
  bool recalculated = false;
  for (e.First(); !e.Eof(); e.Next()) {
    const int id = Int(e, "ID");
    const bool aufbau = a.Active() && a.Locate(QStringLiteral("ID"), Int(e, "AufbauID"));
    TBTDaten bt;
    if (const TBTDaten* r = ElementRecord(z, V, id, recalculated)) bt = *r;
    else bt.TAnz = -1;
    const QString name = QStringLiteral("OBT_%1_%2").arg(UniqueID).arg(id);
    const QString kopf = Format(QStringLiteral("Bauteil: %s\n"), {Text(e, "Bauteilname")}) +
                         Format(QStringLiteral("Bauteilaufbau: %s\n"), {aufbau ? Text(a, "Bauteilname") : QString()});
    if (aufbau && Int(a, "Bauteiltyp") == 99) {
      A.CreateTable(name, 2, 2, {8.5, 8.5}, true);
      A.MergeRow(0);
      CellF(A, 0, 0, QStringLiteral("%s"), {kopf});
      CellF(A, 0, 1, QStringLiteral("(thermisch nicht relevant)"));
      A.GotoTableEnd(false);
      A.TAddX();
      continue;
    }
    A.CreateTable(name, 4, 1, {3.0, 5.5, 3.0, 5.5}, true);
    A.MergeRow(0);
    CellF(A, 0, 0, QStringLiteral("%s"), {kopf});
    int row = 0;
    auto pair = [&](const QString& l1, const QString& v1, const QString& l2, const QString& v2) {
      A.InsertRow(++row);
      CellF(A, 0, row, QStringLiteral("%s"), {l1});
      CellF(A, 1, row, QStringLiteral("%s"), {v1});
      CellF(A, 2, row, QStringLiteral("%s"), {l2});
      CellF(A, 3, row, QStringLiteral("%s"), {v2});
    };
    const double flaeche = bt.Flaeche;
    pair(QStringLiteral("U-Wert"), Format(Q("%.2n W/(m²K)"), {double(bt.UWert)}), QStringLiteral("Verschattungsfaktor"),
         Format(QStringLiteral("%.2n"), {Float(e, "Z")}));
    // The absolute heat capacity: the effective one per area times the element's net area.
    pair(QStringLiteral("C|Di"), Format(Q("%.2n  Wh/(m²K)"), {double(bt.Ceffi)}), QStringLiteral("C|Da"),
         Format(QStringLiteral("%.2n  Wh/K"), {double(bt.Ceffi) * flaeche}));
    // Absorptance and emissivity are stored as fractions; the table shows percent.
    pair(QStringLiteral("Absorption |Sa"), Format(QStringLiteral("%.1n %%"), {bt.Absorp * 100.0}), QStringLiteral("Abstrahlung |Se"),
         Format(QStringLiteral("%.1n %%"), {bt.Abstrahl * 100.0}));
    pair(QStringLiteral("R|Ds|Di"), Format(Q("%.2n  m²K/W"), {double(bt.Ai)}), QStringLiteral("R|Ds|De"),
         Format(Q("%.2n  m²K/W"), {double(bt.Aa)}));
    pair(QStringLiteral("Orientierung"), OrientationName(bt.Ori), QStringLiteral("Neigung"),
         Format(Q("%.1n° gegen d. Horizontale"), {double(bt.Neig)}));
    pair(QStringLiteral("Zone innen"), ZoneName(A.ZonenTabelle, bt.ZoneVon), Q("Zone außen"), ZoneName(A.ZonenTabelle, bt.ZoneZu));
    const double a5m = Float(e, "A5m");
    const bool a5mMemo = Bool(e, "A5mMemoUsed");
    const bool zeigeFlaeche = bt.TAnz == -1, zeigeA5m = a5m > 0.001 && !a5mMemo;
    if (zeigeFlaeche || zeigeA5m)
      pair(zeigeFlaeche ? Q("Fläche") : QString(), zeigeFlaeche ? Format(Q("%.1n m²"), {flaeche}) : QString(),
           zeigeA5m ? QStringLiteral("Abzug 5m-Regel") : QString(), zeigeA5m ? Format(Q("%.1n m²"), {a5m}) : QString());
    A.GotoTableEnd(false);

    if (bt.TAnz >= 0) {
      const int n = bt.TAnz + 1;
      A.CreateTable(QStringLiteral("OBTF_%1_%2").arg(UniqueID).arg(id), 3, 1, {6.0, 8.0, 3.0}, true);
      A.MergeRow(0);
      CellF(A, 0, 0, Q("Flächen-Berechnung:\n"));
      double sum = 0;
      int r = 0;
      for (int i = 0; i < n; ++i) {
        const double value = Number(bt.TWerte[4][size_t(i)]);
        sum += value;
        A.InsertRow(++r);
        CellF(A, 0, r, QStringLiteral("%s"), {bt.TBez[size_t(i)]});
        CellF(A, 1, r, QStringLiteral("%s"), {bt.TFormel[size_t(i)]});
        CellF(A, 2, r, Q("%.2n m²"), {value});
      }
      if (n > 1) {
        A.InsertRow(++r);
        CellF(A, 0, r, Q("Gesamtfläche"));
        CellF(A, 2, r, Q("%.2n m²"), {sum});
        A.SetTableRowTopLine(r, true);
      }
      A.GotoTableEnd(false);
    }
    if (a5mMemo)
      InsertCalcTable(A, Text(e, "A5mMemo"), Q("Berechnung Abzugsfläche 5m-Regel:"), Q("Abzugsfläche"),
                      QStringLiteral("FAB5M_%1_%2").arg(UniqueID).arg(id), Q("%.1n m²"), z.BauteilKontext.ParameterListe);
    A.TAddX();
  }
}

}  // namespace bauteilbericht
