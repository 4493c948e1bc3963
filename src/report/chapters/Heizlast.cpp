#include "report/chapters/Heizlast.h"

#include "calc/driver/DriverText.h"
#include "memtable/MemTable.h"

double HeizlastLuftwechsel(int dKategorie) {
  switch (dKategorie) {
    case 3: return 0.5;
    case 4: return 1.0;
    default: return 0.25;
  }
}

void WriteHeatingLoad(TKapitelKontext& k, int V) {
  TAusgabeWriter& w = k.W;
  const TMemTable& p = k.P.ProjektTabelle;
  const TPCommonDaten& r = k.Results(V);
  int inside = In(p, "WGInsideTemp");
  if (inside < 12) inside = 20;
  TMemTable var;
  const int kategorie = k.LocateVariant(var, V) ? In(var, "DKategorie") : 0;
  w.SetTabStops({14}, {tkLeft});
  w.TAdd(QStringLiteral("\r"));
  w.TAddF(QStringLiteral("Maßgebenden Außentemperatur\t%.1n °C\r"), {Fl(p, "OutsideTemp")});
  w.TAddF(QStringLiteral("Innenraumtemperatur\t+%d °C\r"), {inside});
  // A variant without thermal shell has no specific transmission heat loss.
  w.TAddF(QStringLiteral("spezifischer Transmissionswärmeverlust H|DT´\t%.3n W/(m²K)\r"), {r.AHuelle > 0 ? double(r.Ht) / r.AHuelle : 0.0});
  w.TAddF(QStringLiteral("wärmeübertragende Fläche A\t%.1n m²\r"), {double(r.AHuelle)});
  w.TAddF(QStringLiteral("beheiztes Luftvolumen V\t%.1n m³\r"), {double(r.VolNet)});
  w.TAddF(QStringLiteral("Gebäudeluftwechsel bei Normaußentemperatur n|DG|De|Db\t%.2n h|U-|U1\r"), {HeizlastLuftwechsel(kategorie)});
  w.TAdd(QStringLiteral("(Gebäudedichtheit Kategorie ") + QString::number(kategorie) + QStringLiteral(")\r"));
  w.TAddF(QStringLiteral("Luftvolumen V\t%.1n m³\r"), {double(r.VolNet)});
  w.TAdd(QStringLiteral("\r"));
  w.TFastAddF(9, afsBold, QStringLiteral("Gebäudeheizlast gemäß DIN EN 12831-1:2017-09 Abs. 8\t%.1n kW\r"), {double(r.Qn)});
}
