#include "report/services/WaermepumpenKapitel.h"

#include <QVector>
#include <cmath>

#include "report/services/MonatsTabelle.h"
#include "shared/NumberFormat.h"

namespace technikbericht {

namespace {

struct TBinData {
  int iTSink = 0, iTSource = 0;
  double fCOP = 0, fPhi = 0;
};

const char* const kStufen[] = {"Heizung einstufig", "Heizung min. Leistung", "Heizung max. Leistung", "Heizung opt. Leistung",
                               "Heizung Simultanbetrieb", "Warmwasser"};

int Ganz(double v) { return static_cast<int>(Round(v)); }

void Zelle(TAusgabeWriter& A, int col, int row, const QString& text) {
  A.MoveToCell(col, row);
  A.SetCellAlignment(paralCenter);
  A.TAdd(text);
  A.SetCellBorder(col, row, false);
}

// One table per operating stage: COP and capacity over sink (columns) and source temperature
// (rows), in the order the temperatures first occur.
void StufenTabelle(TAusgabeWriter& A, const QString& name, int kind, const QVector<kernel::TKernelObjectPtr>& points, const QString& phiHead) {
  QVector<int> sinks, sources;
  for (const auto& p : points) {
    const int si = Ganz(p->GetSingle(QStringLiteral("fTheta_Sink"))), so = Ganz(p->GetSingle(QStringLiteral("fTheta_Source")));
    if (!sinks.contains(si)) sinks << si;
    if (!sources.contains(so)) sources << so;
  }
  if (sinks.isEmpty()) return;
  QVector<QVector<TBinData>> bins(sources.size(), QVector<TBinData>(sinks.size()));
  const bool dhw = kind > 4;
  for (const auto& p : points) {
    const int si = Ganz(p->GetSingle(QStringLiteral("fTheta_Sink"))), so = Ganz(p->GetSingle(QStringLiteral("fTheta_Source")));
    TBinData& b = bins[sources.indexOf(so)][sinks.indexOf(si)];
    b.iTSink = si;
    b.iTSource = so;
    b.fCOP = p->GetSingle(QStringLiteral("fCOP"));
    // The hot-water stage gives its standby loss in place of a capacity.
    b.fPhi = dhw ? (p->Kind().Property(QStringLiteral("fP_el")) ? p->GetSingle(QStringLiteral("fP_el")) : 0.0) : p->GetSingle(QStringLiteral("fPHI"));
  }
  const int n = sinks.size();
  QList<double> widths{2.2};
  for (int i = 0; i < 10; ++i) widths << 1.6;
  A.CreateTable(QStringLiteral("COP") + name, 2 * n + 1, sources.size() + 4, widths, false);
  for (int i = 0; i < 2 * n; ++i) A.MergeCell(0, 0);
  A.MoveToCell(0, 0);
  A.TAdd(QStringLiteral("COP für ") + QString::fromUtf8(kind >= 0 && kind <= 5 ? kStufen[kind] : "") + QStringLiteral("\n"));
  for (int i = 0; i < 2 * n - 1; ++i) A.MergeCell(1, 1);
  Zelle(A, 1, 1, QStringLiteral("Senkentemperatur"));
  Zelle(A, 0, 3, QStringLiteral("Quellen-\ntemperatur"));
  for (int c = n - 1; c >= 0; --c) A.MergeCell(2 * c + 1, 2);
  // The writer addresses the grid: a merged pair keeps the number of its first column.
  for (int c = 0; c < n; ++c) Zelle(A, 2 * c + 1, 2, Format(QStringLiteral("%d °C"), {sinks[c]}));
  const QString phiFmt = dhw ? QStringLiteral("%.0f") : QStringLiteral("%.3f");
  for (int c = 0; c < n; ++c) {
    Zelle(A, 2 * c + 1, 3, dhw ? QStringLiteral("COP|Dw|D,|Dt") : QStringLiteral("COP"));
    Zelle(A, 2 * c + 2, 3, dhw ? QStringLiteral("P|Ds|D,|DP|D0 [W]") : phiHead);
  }
  for (int l = 0; l < sources.size(); ++l) Zelle(A, 0, l + 4, Format(QStringLiteral("%d °C"), {sources[l]}));
  for (int c = 0; c < n; ++c)
    for (int l = 0; l < sources.size(); ++l) {
      Zelle(A, 2 * c + 1, l + 4, Format(QStringLiteral("%.3f"), {bins[l][c].fCOP}));
      Zelle(A, 2 * c + 2, l + 4, Format(phiFmt, {bins[l][c].fPhi}));
    }
  A.GotoTableEnd(true);
}

void Stufen(TAusgabeWriter& A, const TKernelObject& type) {
  const QString phiHead = B(type, "bRelativeCapacities") ? QStringLiteral("|SF|Dg|D,|Dr|De|Dl") : QStringLiteral("|SF|Dg [kW]");
  QVector<kernel::TKernelObjectPtr> byStage[6];
  for (const auto& p : type.Children())
    if (p->Kind().Property(QStringLiteral("iStage")) && p->Kind().Property(QStringLiteral("fCOP"))) {
      const int s = p->GetInteger(QStringLiteral("iStage"));
      if (s >= 0 && s <= 5) byStage[s] << p;
    }
  for (int s = 0; s <= 5; ++s)
    if (!byStage[s].isEmpty()) StufenTabelle(A, type.Name() + QLatin1Char('_') + QString::number(s), s, byStage[s], phiHead);
}

// The generator's results: the rated output its unit's balance took, and what it did for heating
// and for hot water (heat of compressor and backup heater, final energy, seasonal performance).
struct TWP {
  TWert Qn, outgH, outgW, ownH, ownW, backupH, backupW, qfH, qfW, spfH, spfW;
};

TWP Werte(const TKernelObject& g) {
  TWP w;
  if (TWert v = Gesetzt(g, "fP_n")) w.Qn = v;
  if (const TKernelObject* r = GeneratorErgebnis(g))
    if (!w.Qn) w.Qn = S(*r, "fQ_n");
  if (!Komponente(g)) return w;
  w.outgH = KJahr(g, "HeatOutputH");
  w.outgW = KJahr(g, "HeatOutputW");
  w.ownH = KJahr(g, "HeatPumpHeatH");
  w.ownW = KJahr(g, "HeatPumpHeatW");
  w.backupH = KJahr(g, "BackupHeatH");
  w.backupW = KJahr(g, "BackupHeatW");
  w.qfH = KJahr(g, "FinalEnergyH");
  w.qfW = KJahr(g, "FinalEnergyW");
  w.spfH = KJahr(g, "SPFH");
  w.spfW = KJahr(g, "SPFW");
  return w;
}

// The monthly table of a heat pump: its columns by label, unit, series, decimals, factor and sum.
struct TWPSpalte {
  const char* label;
  const char* unit;
  const char* series;
  int decimals;
  double factor;
  bool sum;
};

void WPTabelle(TTechnikKontext& k, const TKernelObject& g, std::initializer_list<TWPSpalte> spalten) {
  if (!MonatsWerte(k) || !Komponente(g)) return;
  TMonatsTabelle t;
  t.Name = TabellenName(k, g);
  for (const TWPSpalte& s : spalten) {
    TMonatsSpalte c;
    c.Label = QString::fromUtf8(s.label);
    c.Unit = QString::fromUtf8(s.unit);
    c.Werte = KMonate(g, s.series);
    for (double& v : c.Werte) v *= s.factor;
    c.Decimals = s.decimals;
    c.Sum = s.sum;
    c.Width = 2.0;
    t.Spalten << c;
  }
  SchreibeMonatsTabelle(k, t);
}

void Grenzen(TTechnikKontext& k, const TKernelObject& g) {
  Zeile(k.A, QStringLiteral("Heizgrenztemperatur |SJ|Dt:\t%.1f °C\r"), S(g, "fTheta_heatlimit"));
  Zeile(k.A, QStringLiteral("Einsatzgrenze (Abschalttemperatur) der Wärmepumpe |SJ|Dl|Dt|Dc:\t%.1f °C\r"), S(g, "fTheta_cutoff"));
  Zeile(k.A, QStringLiteral("Bivalenztemperatur |SJ|Db|Dp:\t%.1f °C\r"), S(g, "fTheta_biv"));
  Zeile(k.A, QStringLiteral("max. Vorlauftemperatur der Wärmepumpe |SJ|DV|DL|D,|Dm|Da|Dx|D,|DH|DP:\t%.0n °C\r"), S(g, "fTheta_VL_max"));
}

void Pruefstand(TTechnikKontext& k, const TKernelObject* type) {
  Zeile(k.A, QStringLiteral("Temperaturdifferenz bei der Prüfstandsmessung |SD|SJ|DM:\t%.1f K\r"), type ? TWert(S(*type, "fDeltaTheta_M")) : std::nullopt);
}

}  // namespace

void WriteHeatPumpHeatingDHW(TTechnikKontext& k, const TKernelObject& g, const TKernelObject* type) {
  Pruefstand(k, type);
  if (type) {
    const int source = I(*type, "iHeatSourceKind");
    if (source != 1) {
      // Pressure drops, volume flows and circuit powers of the source side (not for air) and of the sink side.
      if (source != 0) Zeile(k.A, QStringLiteral("Druckabfall der Primärseite (Wärmequelle) |SDp|Dp|Dr|Di|Dm:\t%.0n kPa\r"), S(*type, "fDeltaP_primary"));
      Zeile(k.A, QStringLiteral("Druckabfall der Sekundärseite (Wärmesenke) |SDp|Ds|De|Dk:\t%.0n kPa\r"), S(*type, "fDeltaP_secondary"));
      if (source != 0) Zeile(k.A, QStringLiteral("Volumenstrom der Primärseite (Wärmequelle) V|Dp|Dr|Di|Dm:\t%.0n m³/h\r"), Gesetzt(*type, "fV_primary"));
      Zeile(k.A, QStringLiteral("Volumenstrom der Sekundärseite (Wärmesenke) V|Ds|De|Dk:\t%.0n m³/h\r"), Gesetzt(*type, "fV_secondary"));
      if (source != 0)
        Zeile(k.A, QStringLiteral("Leistungsbedarf des Primärkreises (Wärmequelle) P|Dp|Dr|Di|Dm|D,|Da|Du|Dx:\t%.0n W\r"), Gesetzt(*type, "fP_primary"));
      Zeile(k.A, QStringLiteral("Leistungsbedarf des Sekundärkreises (Wärmesenke) P|Ds|De|Dk|D,|Da|Du|Dx:\t%.0n W\r"), Gesetzt(*type, "fP_secondary"));
      if (I(*type, "iDriveKind") == 1)
        Zeile(k.A, QStringLiteral("zurückgewonnener Anteil des Eingangsbrennstoffs an den Erzeuger p|Dr|Dd|D,|Dm|Do|Dt:\t%.2f\r"), std::nullopt);
    }
    Stufen(k.A, *type);
  }
  k.A.SetTabStops({16.0}, {tkRight});
  const TWP w = Werte(g);
  Zeile(k.A, QStringLiteral("Nennwärmeleistung (bei Prüfpunkt mit rel. Heizleistung = 1,0) Q|Dn:\t%.1f kW\r"), w.Qn);
  Grenzen(k, g);
  Zeile(k.A, QStringLiteral("Jahresarbeitszahl der Wärmepumpe - TW SPF|Dw:\t%.2f\r"), w.spfW);
  Zeile(k.A, QStringLiteral("Jahresarbeitszahl der Wärmepumpe - Heizung SPF|Dh:\t%.2f\r"), w.spfH);
  Zeile(k.A, QStringLiteral("Erzeugernutzwärmeabgabe Gesamt TW Q|Dw|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), w.outgW);
  Zeile(k.A, QStringLiteral("Erzeugernutzwärmeabgabe Gesamt H Q|Dh|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), w.outgH);
  Zeile(k.A, QStringLiteral("Erzeugernutzwärmeabgabe Wärmepumpe TW Q|Dw|D,|Do|Du|Dt|Dg|D,|Dg:\t%.0n kWh/a\r"), w.ownW);
  Zeile(k.A, QStringLiteral("Erzeugernutzwärmeabgabe Wärmepumpe  H Q|Dh|D,|Do|Du|Dt|Dg|D,|Dg:\t%.0n kWh/a\r"), w.ownH);
  Zeile(k.A, QStringLiteral("Erzeugernutzwärmeabgabe Zusatzheizung TW Q|Dw|D,|Do|Du|Dt|Dg|D,|DB|DU:\t%.0n kWh/a\r"), w.backupW);
  Zeile(k.A, QStringLiteral("Erzeugernutzwärmeabgabe Zusatzheizung H Q|Dh|D,|Do|Du|Dt|Dg|D,|DB|DU:\t%.0n kWh/a\r"), w.backupH);
  Zeile(k.A, QStringLiteral("Endenergiebedarf H Q|Dh,|Df:\t%.0n kWh/a\r"), w.qfH);
  Zeile(k.A, QStringLiteral("Endenergiebedarf TW Q|Dw,|Df:\t%.0n kWh/a\r"), w.qfW);
  const TETRDaten e = ETRVon(k, g);
  Zeile(k.A, QStringLiteral("Primärenergiefaktor %s f|Dp:\t%.2f\r"), e.fp, e.Name);
  WPTabelle(k, g, {{"SPF|Dh", "-", "SPFH", 2, 1.0, false}, {"SPF|Dw", "-", "SPFW", 2, 1.0, false},
                   {"Deckung H", "%", "CoverageH", 1, 100.0, false}, {"Deckung TW", "%", "CoverageW", 1, 100.0, false},
                   {"Q|Dh|D,|Df", "kWh", "FinalEnergyH", 0, 1.0, true}, {"Q|Dw|D,|Df", "kWh", "FinalEnergyW", 0, 1.0, true},
                   {"W|Dg|De|Dn", "kWh", "AuxEnergy", 0, 1.0, true}});
}

void WriteHeatPumpHeating(TTechnikKontext& k, const TKernelObject& g, const TKernelObject* type) {
  Pruefstand(k, type);
  if (type) Stufen(k.A, *type);
  k.A.SetTabStops({16.0}, {tkRight});
  const TWP w = Werte(g);
  Zeile(k.A, QStringLiteral("Nennwärmeleistung Q|Dn:\t%.1f kW\r"), w.Qn);
  Grenzen(k, g);
  Zeile(k.A, QStringLiteral("Jahresarbeitszahl der Wärmepumpe - Heizung SPF|Dh:\t%.2f\r"), w.spfH);
  Zeile(k.A, QStringLiteral("Erzeugernutzwärmeabgabe Gesamt H Q|Dh|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), w.outgH);
  // The heat pump's own part: the heating output times its coverage share.
  Zeile(k.A, QStringLiteral("Erzeugernutzwärmeabgabe Wärmepumpe  H Q|Dh|D,|Do|Du|Dt|Dg|D,|Dg:\t%.0n kWh/a\r"), Mal(w.outgH, KJahr(g, "CoverageH")));
  Zeile(k.A, QStringLiteral("Erzeugernutzwärmeabgabe Zusatzheizung H Q|Dh|D,|Do|Du|Dt|Dg|D,|DB|DU:\t%.0n kWh/a\r"), w.backupH);
  Zeile(k.A, QStringLiteral("Endenergiebedarf H Q|Dh,|Df:\t%.0n kWh/a\r"), w.qfH);
  const TETRDaten e = ETRVon(k, g);
  Zeile(k.A, QStringLiteral("Primärenergiefaktor %s f|Dp:\t%.2f\r"), e.fp, e.Name);
  // The correction factors F_C and F_Pint of the standard's bin method are not part of this
  // calculation (it scales the test COP with the Carnot factor): the table has no columns for them.
  WPTabelle(k, g, {{"SPF|Dh", "-", "SPFH", 2, 1.0, false}, {"Deckung H", "%", "CoverageH", 1, 100.0, false},
                   {"Q|Dh|D,|Df", "kWh", "FinalEnergyH", 0, 1.0, true}, {"W|Dg|De|Dn", "kWh", "AuxEnergy", 0, 1.0, true}});
}

}  // namespace technikbericht
