#include "report/chapters/Wirtschaft.h"

#include "calc/driver/DriverText.h"
#include "memtable/MemTable.h"
#include "shared/NumberFormat.h"

namespace {
constexpr double kCounts = 0.0001;  // an amount counts above this
}

void WriteEconomicsBasis(TKapitelKontext& k, int V, int /*itemId*/) {
  TAusgabeWriter& w = k.W;
  const TOekoDaten& o = k.Stores.OekoDaten[std::size_t(V)];
  w.TAdd(QStringLiteral("Für alle ökonomischen Berechnungen werden folgende Grundlagen verwendet:\r"));
  w.TAdd(QStringLiteral("\r"));
  w.SetTabStops({10}, {tkLeft});
  if (V == 0) {
    const TMemTable& p = k.P.ProjektTabelle;
    w.TAddF(QStringLiteral("Kapitalzinssatz:\t%.1n %%\r"), {Fl(p, "Kapitalzins")});
    w.TAddF(QStringLiteral("Kalkulatorischer Zinssatz:\t%.1n %%\r"), {Fl(p, "KalkZins")});
    w.TAddF(QStringLiteral("Eigenkapital:\t%.2n €\r"), {Fl(p, "Eigenkapital")});
    w.TAddF(QStringLiteral("allg. Mittelwertfaktor Energie:\t%.2n\r"), {double(o.MWFaktorEnergie)});
    w.TAdd(QStringLiteral("\r"));
    for (int j = 1; j <= 22; ++j) {
      const float f = o.MWFaktorETR[std::size_t(j)];
      if (!o.ETRUsed[std::size_t(j)] || std::abs(double(f) - o.MWFaktorEnergie) <= 0.001) continue;
      w.TFastAddF(9, 0, QStringLiteral("Mittelwertfaktor %s:\t%.2n\r"), {k.ETRName ? k.ETRName(j) : QString::number(j), double(f)});
    }
    w.TAddF(QStringLiteral("Mittelwertfaktor Wartung:\t%.2n\r"), {double(o.MWFaktorWartung)});
    w.TAdd(QStringLiteral("\r"));
    w.TAdd(QStringLiteral("Weitere Angaben sind bei den entsprechenden Maßnahmen zu finden.\r"));
  } else {
    TMemTable var;
    const bool row = k.LocateVariant(var, V);
    auto f = [&](const char* name) { return row ? Fl(var, name) : 0.0; };
    w.TAddF(QStringLiteral("Nutzungsdauer dieser Maßnahme:\t%d Jahre\r"), {o.NutzungBau});
    w.TAddF(QStringLiteral("gesamte Investition (ohne Abzug Zuschüsse):\t%.0n €\r"), {double(o.InvestGesamt) + o.ZuschussGesamt});
    w.TAddF(QStringLiteral("jährliche Wartungskosten:\t%.0n €\r"), {double(o.WartungJahr)});
    w.TAdd(QStringLiteral("\r"));
    if (o.ZuschussGesamt > 0) {
      w.TAdd(QStringLiteral("Bei der Berechnung wurde ein öffentlicher Zuschuss berücksichtigt:\r"));
      if (f("Zuschuss einmalig") > 0) w.TAddF(QStringLiteral("Einmaliger Zuschuss:\t%.0n €\r"), {f("Zuschuss einmalig")});
      if (f("Zuschuss jaehrlich") > 0)
        w.TAddF(QStringLiteral("Jährlicher Zuschuss:\t%.0n €/a für %d Jahre\r"),
                {f("Zuschuss jaehrlich"), row ? In(var, "Zuschuss Laufzeit") : 0});
      w.TAdd(QStringLiteral("\r"));
      w.TAddF(QStringLiteral("rechnerische Investition (mit Abzug von Zuschüssen):\t%.0n €\r"), {double(o.InvestGesamt)});
    }
    w.TAddF(QStringLiteral("Annuität (jährliche Belastung):\t%.0n €\r"), {double(o.Annuitaet)});
  }
  w.TAdd(QStringLiteral("\r"));
}

void WriteClimateData(TKapitelKontext& k, int /*V*/, int itemId) {
  TAusgabeWriter& w = k.W;
  const TKlimadaten kd = k.KDat ? *k.KDat : TKlimadaten{};
  InsertKapitelTabelle(w, QStringLiteral("klima"), QStringLiteral("KLIMA"), QStringLiteral("KLIMA_") + QString::number(itemId));
  w.MoveToCell(0, 0);
  if (kd.RegNr != QLatin1String("0") && !kd.RegNr.isEmpty()) w.TFastAddF(8, 0, QStringLiteral("Region %s\r"), {kd.RegNr});
  else w.TAdd(QStringLiteral("\r"));
  w.TAddB(QStringLiteral("Referenzort:\r"));
  w.TAddB(kd.Ort);
  for (int r = 1; r <= 33; ++r)
    for (int m = 1; m <= 12; ++m) CellF(w, m + 1, r + 2, QString::number(kd.Daten[std::size_t(r - 1)][std::size_t(m - 1)]));
  for (int m = 1; m <= 12; ++m) CellF(w, m + 1, 36, QStringLiteral("%1.1n"), {double(kd.Temp[std::size_t(m - 1)])});
  w.GotoTableEnd(false);
}

void WriteInvestmentOverview(TKapitelKontext& k, int V, int itemId) {
  TAusgabeWriter& w = k.W;
  const QString heading = w.VariantHeading ? w.VariantHeading(V) : QString();
  w.TAdd(QStringLiteral("Die nachfolgende Übersicht der Investitionen für die Variante \"") + heading +
         QStringLiteral("\" stellt die gesamten Investitionskosten (sofern vorhanden) und die energetischen Mehrkosten ohne die "
                        "Mittelwertfaktoren der Wirtschaftlichkeitsberechnung dar.\r\r"));
  InsertKapitelTabelle(w, QStringLiteral("kst"), QStringLiteral("KSTxy"),
                       QStringLiteral("KST_") + QString::number(itemId) + QLatin1Char('_') + QString::number(V));
  double total = 0, bau = 0, technik = 0;
  int row = 3;
  auto cost = [&](int col, double v) {
    if (v > kCounts) CellF(w, col, row, QStringLiteral("%.0n"), {v});
  };
  auto next = [&] {
    ++row;
    w.InsertRow(row);
  };
  TMemTable var;
  if (k.LocateVariant(var, V)) {
    const double inv = Fl(var, "Investition"), tech = Fl(var, "Investition Technik"), san = Fl(var, "SanBWInvest");
    if (inv > kCounts || tech > kCounts || san > kCounts) {
      CellF(w, 0, row, QStringLiteral("pauschale Kosten Gebäude"));
      cost(1, san);
      cost(2, inv);
      cost(3, tech);
      total += san;
      bau += inv;
      technik += tech;
      next();
    }
  }
  const TPCommonDaten& r = k.Results(V);
  for (int i = 0; i < r.BTCount && i < int(r.BTDaten.size()); ++i) {
    const TPBTDaten& b = r.BTDaten[std::size_t(i)];
    if (!(b.Investition > kCounts || b.InvestitionG > kCounts)) continue;
    CellF(w, 0, row, b.Name);
    const double g = double(b.InvestitionG) * b.Flaeche, e = double(b.Investition) * b.Flaeche;
    if (b.InvestitionG > kCounts) CellF(w, 1, row, QStringLiteral("%.0n"), {g});
    if (b.Investition > kCounts) CellF(w, 2, row, QStringLiteral("%.0n"), {e});
    total += g;
    bau += e;
    next();
  }
  TPrjTables2* t = k.VariantTables(V);
  auto rows = [&](TMemTable* live, int col, double& sum) {
    if (!live) return;
    TMemTable view;
    view.AttachTo(*live);
    for (view.First(); !view.Eof(); view.Next()) {
      const double g = Fl(view, "InvestitionG"), e = Fl(view, "Investition");
      if (!(g > kCounts || e > kCounts)) continue;
      CellF(w, 0, row, St(view, "Bezeichnung"));
      cost(1, g);
      cost(col, e);
      total += g;
      sum += e;
      next();
    }
  };
  if (t) {
    rows(&t->WbrueckenTabelle, 2, bau);
    rows(&t->EnergieTabelle, 3, technik);
    if (k.Daten.PrjMode == prjNWG) rows(&t->BeleuchtungTabelle, 3, technik);
  }
  CellF(w, 0, row, QStringLiteral("Summe"), {}, true);
  CellF(w, 1, row, QStringLiteral("%.0n"), {total}, true);
  CellF(w, 2, row, QStringLiteral("%.0n"), {bau}, true);
  CellF(w, 3, row, QStringLiteral("%.0n"), {technik}, true);
  w.InsertRow(row + 1);
  w.InsertRow(row + 1);
  CellF(w, 0, row + 2, QStringLiteral("Gesamte energetische Mehrkosten (Bau und Anlagentechnik):"));
  CellF(w, 2, row + 2, QStringLiteral("%.0n"), {bau + technik}, true);
  w.GotoTableEnd(false);
  w.TAdd(QStringLiteral("\r"));
}
