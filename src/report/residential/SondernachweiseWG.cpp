// The special proofs chapter of a residential project: rules and program version, the credited
// renewable electricity, the savings, and one section per proof.

#include <limits>

#include "kernel/rules/FundingLevels.h"
#include "report/writer/AusgabeWriter.h"
#include "memtable/MemTable.h"
#include "report/chapters/Sondernachweis.h"
#include "report/residential/WohnKapitel.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

QString ProofName(const TMemTable& p, const char* field) {
  if (!p.Active() || p.IsEmpty()) return {};
  const TMemField* f = p.FindField(QString::fromLatin1(field));
  return f ? f->AsString().trimmed() : QString();
}

// An entered proof of a residential project: no mean U-values; the primary energy of a new
// building per m².
TSondernachweis Residential(TSondernachweis s, const TPCommonDaten& r) {
  s.MeanUCheck = false;
  s.UNormal.fill(0.0);
  s.ULow.fill(0.0);
  s.QpAllowedNew = r.zulQANeubau;
  return s;
}

}  // namespace

TEffizienzhausStufe EffizienzhausStufe(double rQ, double rH) {
  // The funding levels 2..5 with their H'T and primary-energy percentages.
  static const struct {
    const char* name;
    double htPercent, qpPercent;
  } kStufen[] = {{"Effizienzhaus 85", 100, 85}, {"Effizienzhaus 70", 85, 70}, {"Effizienzhaus 55", 70, 55}, {"Effizienzhaus 40", 55, 40}};
  TEffizienzhausStufe s{Q("Effizienzhaus Denkmal"), 0, 160, false};
  for (int level = 2; level <= 5; ++level) {
    if (!kernel::rules::ResidentialLevelHolds(level, rQ, rH)) continue;
    const auto& k = kStufen[level - 2];
    s = {Q(k.name), k.htPercent, k.qpPercent, level == 2 || s.Level85};
  }
  return s;
}

void WriteSondernachweiseWG(TWohnKapitel& k, int V) {
  TAusgabeWriter& W = k.K.W;
  const TOptions& o = k.K.Daten.Optionen;
  const int modus = k.K.Daten.Modus;
  const TPCommonDaten& r = k.K.Results(V);

  if (modus == modeKfW) {
    W.TAddB(Q("Berechnungen gemäß ") + k.LawVersion + Q(" und technischen Regeln des BEG und der KfW zur Berechnung eines "
                                                         "BEG-Effizienzhauses mit der Norm ") + k.DINVersion + Q(".\r"));
    W.TAddB(Q("Das Referenzgebäude weicht von der Berechnung nach ") + k.LawVersion +
            Q(" ab und kann nicht für einen Energieausweis herangezogen werden.\r"));
  } else {
    W.TAddB(Q("Berechnungen gemäß ") + k.LawVersion + Q(" mit ") + k.DINVersion + QStringLiteral("\r"));
  }
  W.TAddX();
  W.TAddF(Q("(Nuvex Kalorad Version %d.%d.%d)\r"), ProgramVersionNumbers());
  W.TAddX();

  const TMemTable& p = k.K.P.ProjektTabelle;
  const bool first = !ProofName(p, "SonderBezeichnung").isEmpty();
  const bool second = !ProofName(p, "SonderBezeichnung2").isEmpty();
  const bool derived = modus == modeKfW && !first && !second;
  if (!first && !second && !derived) {
    W.TAdd(Q("Es werden keine Sondernachweise geführt.\r"));
    W.TAddX();
  } else {
    W.SetTabStops({14}, {tkLeft});
    if (r.Qp_pv > 0.001) {
      W.TAddB(Q("Bei der Berechnung wurde regenerativer Strom berücksichtigt:\r"));
      W.TAddF(Q("Modulfläche PV\t%.1f m²\r"), {r.PV_GrossTotalArea});
      W.TAddF(Q("Peakleistung/Nennleistung der PV-Anlagen\t%.2n kW\r"), {r.PV_TotalNominalPower / 1000.0});
      if (r.bRegEnergyMonthly) {
        const double fp = k.K.PrimaryEnergyFactorElectricity;
        W.TAddF(Q("gesamter Strombedarf (Endenergie/Hilfsenergie) des Gebäudes:\t%.0n kWh/a\r"), {r.Qbstrom});
        W.TAddF(Q("durch regenerative Erzeugung gedeckter Strombedarf (Endenergie):\t%.0n kWh/a\r"), {fp > 0 ? r.Qp_pv / fp : 0.0});
        W.TAddF(Q("Deckungsanteil regenerativ erzeugter Strom am Bedarf:\t%.1n %%\r"), {100.0 * r.AnteilPV});
      }
      W.TAddF(Q("Abzug Primärenergie durch regenerativ erzeugten Strom:\t%.0n kWh/a\r"), {r.Qp_pv});
      W.TAddX();
    }
    if (!o.Aenderung) {
      const double f = o.GEGMode == 4 || o.GEGMode == 5 ? 0.55 : 0.75;
      W.TAddB(Q("Einsparungen gegenüber dem Referenzgebäude: (") + Format(QStringLiteral("%.0f"), {100.0 * f}) + Q("%-Werte)\r"));
      W.TAddF(Q("Endenergie Q|Df:\t%.0n kWh/a\r"), {f * r.Ref_Qe - r.Qe});
      W.TAddF(Q("Primärenergie Q|Dp:\t%.0n kWh/a\r"), {f * r.Ref_Qp - r.Qp});
      W.TAddF(Q("CO|D2-Äquivalent:\t%.0n kg/a\r"), {f * r.RefEmCO - r.EmCO});
      W.TAddX();
    } else if (k.K.Daten.AktiveVariante > 0) {
      const TPCommonDaten& m = k.K.Results(0);
      W.TAddB(Q("Einsparungen gegenüber den Stammdaten:\r"));
      W.TAddF(Q("Endenergie Q|Df:\t%.0n kWh/a\r"), {m.Qe - r.Qe});
      W.TAddF(Q("Primärenergie Q|Dp:\t%.0n kWh/a\r"), {m.Qp - r.Qp});
      W.TAddF(Q("CO|D2-Äquivalent:\t%.0n kg/a\r"), {m.EmCO - r.EmCO});
      W.TAddX();
    } else {
      MOut(1, Q("Sondernachweis: für die Sanierung kann keine Einsparung angegeben werden, da der Bestand nicht berechnet wurde."));
    }
  }

  if (!first && !second && !derived) return;
  if (!(r.An > 0.00001 && r.AHuelle > 0.00001)) {
    W.TAdd(Q("Es liegen keine Ergebnisse für den Sondernachweis vor.\r"));
    W.TAddX();
    return;
  }
  if (first) WriteSpecialProof(k.K, V, k.Id, Residential(SondernachweisAusProjekt(k.K, V, 1), r));
  if (second) WriteSpecialProof(k.K, V, k.Id + 9999, Residential(SondernachweisAusProjekt(k.K, V, 2), r));
  if (derived && ZulQpFehlt(r)) {
    // The level is a ratio to the reference building, which lacks services here.
    W.TAddB(Q("Die Effizienzhaus-Stufe ist nicht verfügbar.\r"));
    W.TAdd(ZulQpGrundSatz(r) + QStringLiteral("\r"));
    W.TAddX();
  } else if (derived) {
    // Without a calculated reference building no level is reached (not the best one).
    const double none = std::numeric_limits<double>::infinity();
    const double rQ = r.Ref_Qp > 0 ? r.Qp / r.Ref_Qp : none;
    const double rH = r.RefHt > 0 ? r.Ht / r.RefHt : none;
    const TEffizienzhausStufe level = EffizienzhausStufe(rQ, rH);
    TSondernachweis s;
    s.Name = level.Name;
    s.NoPublicLaw = level.HtPercent == 0;
    s.RegularMet = r.NachweisGEG;
    s.QpAvailable = true;
    s.HtCheck = level.Level85;
    s.QpCheck = true;
    s.HtAgainstRef = true;
    s.HtActual = r.Ht / r.AHuelle;
    s.HtRef = r.RefHt / r.AHuelle;
    s.HtPercent = level.HtPercent;
    s.HtAllowedNew = r.zulHtNeubau;
    s.QpActual = r.Qp / r.An;
    s.QpPercent = level.QpPercent;
    s.QpAllowedNew = r.zulQANeubau;
    s.EECheck = true;
    s.MeanUCheck = false;
    WriteSpecialProof(k.K, V, k.Id + 9999, s);
  }
}
