// The reference building chapter of a residential report: rules, geometry, the zones of the
// reference building, its services and the summary of its energy demands.

#include <cmath>

#include "report/residential/WohnKapitel.h"
#include "report/residential/WohnKernel.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

void Summary(TWohnKapitel& k, const TPCommonDaten& r, const wohnkernel::TBilanz& b) {
  TAusgabeWriter& W = k.K.W;
  auto line = [&W](const char* fmt, double v) { W.TAddF(Q(fmt), {v}); };
  W.TFastAddF(11, afsBold, Q("Zusammenfassung der Ergebnisse des Referenzgebäudes nach ") + k.LawVersion + QStringLiteral("\r"), {});
  if (ZulQpFehlt(r)) W.TAdd(Q("Die Ergebnisse des Referenzgebäudes sind unvollständig. ") + ZulQpGrundSatz(r) + QStringLiteral("\r"));
  W.TAddX();
  W.SetTabStops({4, 14}, {tkLeft, tkLeft});
  W.TAddX();
  W.TAddB(Q("Primärenergie:"));
  W.TAddX();
  line("\tPrimärenergiebedarf gesamt Q|Dp\t%.0n kWh/a\r", b.PTotal);
  line("(Referenzgebäude)\tPrimärenergiebedarf Heizung Q|Dh|D,|Dp\t%.0n kWh/a\r", b.PHeating);
  line("\tPrimärenergiebedarf Kälte Q|Dc|D,|Dp\t%.0n kWh/a\r", b.PCooling);
  line("\tPrimärenergiebedarf Warmwasser Q|Dw|D,|Dp\t%.0n kWh/a\r", b.PHotWater);
  line("\tPrimärenergiebedarf Lüftung (Hilfsenergie) W|Dr|Dv|D,|Dp\t%.0n kWh/a\r", b.PVent);
  W.TAddX();
  W.TAddB(Q("Endenergie:"));
  W.TAddX();
  line("\tEndenergiebedarf gesamt Q|Df\t%.0n kWh/a\r", b.FTotal);
  line("(Referenzgebäude)\tEndenergiebedarf Heizung Q|Dh|D,|Df\t%.0n kWh/a\r", b.Heating());
  line("(incl. Hilfsenergie)\tEndenergiebedarf Kälte Q|Dc|D,|Df\t%.0n kWh/a\r", b.FCooling + b.AuxCooling);
  line("\tEndenergiebedarf Warmwasser Q|Dw|D,|Df\t%.0n kWh/a\r", b.HotWater());
  line("\tEndenergiebedarf Lüftung (Hilfsenergie) W|Dr|Dv|D,|Df\t%.0n kWh/a\r", b.Vent());
  W.TAddX();
  W.TAddB(Q("Endenergie:"));
  W.TAddX();
  line("\tWärmeerzeugung Raumwärme Q|Dh|D,|Df\t%.0n kWh/a\r", b.FHeatingStatic);
  line("(Referenzgebäude)\tWärmeerzeugung RLT-Heizfunktion Q|Dh|U*|D,|Df\t%.0n kWh/a\r", b.FVentHeating);
  line("(nach Bedarfsdeckung)\tWarmwasserbereitung Q|Dw|D,|Df\t%.0n kWh/a\r", b.FHotWater);
  line("\tHilfsenergie Lufttransport W|Dr|Dv\t%.0n kWh/a\r", b.Vent());
  W.TAddX();
  W.TAddB(Q("Hilfsenergie:"));
  W.TAddX();
  line("\tHilfsenergiebedarf gesamt W|Df\t%.0n kWh/a\r", b.AuxHeating + b.AuxVent + b.AuxHotWater);
  line("(Referenzgebäude)\tHilfsenergiebedarf Heizung W|Dh\t%.0n kWh/a\r", b.AuxHeating);
  line("\tHilfsenergiebedarf Warmwasser W|Dw\t%.0n kWh/a\r", b.AuxHotWater);
  line("\tHilfsenergiebedarf Lüftung W|Dr|Dv\t%.0n kWh/a\r", b.AuxVent);
  W.TAddX();
  W.TAddB(Q("Nutzenergie:"));
  W.TAddX();
  line("\tNutzenergiebedarf Summe Bedarf Q|Db\t%.0n kWh/a\r", b.UHeating + b.UHotWater);
  line("(Referenzgebäude)\tNutzenergiebedarf Heizung Q|Dh|D,|Db\t%.0n kWh/a\r", b.UHeating);
  line("\tNutzenergiebedarf Warmwasser Q|Dw|D,|Db\t%.0n kWh/a\r", b.UHotWater);
  W.TAddX();
  line("\tspezifischer Transmissionswärmeverlust Ref. H|DT':\t%.3n W/(m²K)\r", r.AHuelle > 0 ? r.RefHt / r.AHuelle : 0.0);
}

}  // namespace

void WriteReferenzgebaeudeWG(TWohnKapitel& k, int V) {
  TAusgabeWriter& W = k.K.W;
  const TPCommonDaten& r = k.K.Results(V);
  if (k.K.Daten.Modus == modeKfW) {
    W.TAddB(Q("Berechnungen gemäß ") + k.LawVersion + Q(" und technischen Regeln der KfW zur Berechnung eines BEG-Effizienzhauses mit ") +
            k.DINVersion + Q(".\r"));
    W.TAddB(Q("Das Referenzgebäude weicht von der Berechnung nach GEG ab und kann nicht für einen Energieausweis herangezogen werden.\r"));
  } else {
    W.TAddB(Q("Berechnungen gemäß ") + k.LawVersion + Q(" mit den Normen ") + k.DINVersion + QStringLiteral("\r"));
  }
  W.TAddX();
  W.TFastAddF(11, afsBold, Q("Geometrie:\r"), {});
  W.TAddX();
  W.SetTabStops({14}, {tkLeft});
  auto line = [&W](const char* fmt, double v) { W.TAddF(Q(fmt), {v}); };
  line("beheiztes Volumen V|De\t%.1n m³\r", r.VolBrut);
  line("Gebäudenutzfläche A|DN\t%.1n m²\r", r.An);
  if (r.VolBrut > 0.01) line("Verhältnis A/V|De\t%.2n 1/m\r", r.AHuelle / r.VolBrut);
  line("Luftvolumen V\t%.1n m³\r", r.VolNet);
  line("Fläche Gebäudehülle A\t%.1n m²\r", r.AHuelle);
  // The record's wall area holds the outer doors, not the windows.
  line("Fläche Außenwände A|DA|DW\t%.1n m²\r", r.Aw - r.ADoor);
  line("Fläche Außentüren A|DT|Dü|Dr\t%.1n m²\r", r.ADoor);
  line("Fläche Fenster A|DF\t%.1n m²\r", r.Af);
  W.TAddF(Q("Fensterflächenanteil A|DF/(A|DA|DW + A|DF)\t%d %%\r"),
          {int(std::nearbyint(100.0 * r.Af / (r.Af + r.Aw + 0.00001)))});
  W.TAddX();

  const kernel::TDIN18599BuildingPtr ref = k.K.Stores.m_RefBuilding[static_cast<std::size_t>(V)];
  if (ref) {
    WriteReferenzZonenWG(k, *ref);
  } else {
    MOut(2, Q("Berechnung des Referenzgebäudes: für die Variante wurde kein Referenzgebäude berechnet."));
  }

  W.TFastAddF(11, afsBold, Q("Berechnungen Anlage Referenzgebäude:\r"), {});
  W.TAddX();
  W.SetTabStops({14}, {tkLeft});
  if (ref && k.ReferenceServices) k.ReferenceServices();
  // What the reference takes in place of values the kernel does not hold (the solar system).
  if (const kernel::TDIN18599BuildingPtr b = k.K.Stores.m_Building[static_cast<std::size_t>(V)]; b && ref) {
    const QString standIns = b->Sub(QStringLiteral("GEGResults")).Sub(QStringLiteral("Residential")).GetText(QStringLiteral("strReferenceStandIns"));
    for (const QString& line : standIns.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      W.TAddX();
      W.TAdd(line + QStringLiteral("\r"));
    }
  }
  W.TAddX();
  Summary(k, r, wohnkernel::ReadBilanz(ref.get()));
}
