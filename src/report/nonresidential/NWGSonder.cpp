// The special proofs of a non-residential variant: rules and program version, the credited
// renewable electricity, the savings against the reference building or the master data, and one
// section per entered proof or, in a funding calculation without one, the efficiency-building level
// the variant reaches.

#include <algorithm>

#include "kernel/rules/FundingLevels.h"
#include "report/writer/AusgabeWriter.h"
#include "calc/driver/CalcStores.h"
#include "project/state/ProjektZustand.h"
#include "report/chapters/KapitelKontext.h"
#include "report/chapters/Sondernachweis.h"
#include "report/nonresidential/NWGKapitel.h"
#include "report/run/Ausgabe.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

namespace nwgbericht {

namespace {

constexpr int kStromNetz = 10;  // carrier "Strom (netzbezogen)"

QString Q(const char* s) { return QString::fromUtf8(s); }

QString ProofName(const TMemTable& p, const char* field) {
  if (!p.Active() || p.IsEmpty()) return {};
  const TMemField* f = p.FindField(QString::fromLatin1(field));
  return f ? f->AsString().trimmed() : QString();
}

}  // namespace

TEffizienzgebaeudeStufe EffizienzgebaeudeStufe(double r, int status) {
  // The funding levels 2..4 with their primary-energy percentages; the mean U-value limits of the
  // level's mean-U status, zones ≥ 19 °C first, then zones below.
  static const struct {
    const char* name;
    double qpPercent;
  } kStufen[] = {{"Effizienzgebäude 70", 70}, {"Effizienzgebäude 55", 55}, {"Effizienzgebäude 40", 40}};
  TEffizienzgebaeudeStufe s{Q("Effizienzgebäude Denkmal"), 160, {0, 0, 0, 0}, {0, 0, 0, 0}};
  for (int level = 2; level <= 4; ++level) {
    if (!kernel::rules::NonResidentialLevelHolds(level, r, status)) continue;
    const std::array<double, 8>& limits = kernel::rules::NonResidentialMeanULimits(level - 1);
    s.Name = Q(kStufen[level - 2].name);
    s.QpPercent = kStufen[level - 2].qpPercent;
    std::copy(limits.begin(), limits.begin() + 4, s.UNormal.begin());
    std::copy(limits.begin() + 4, limits.end(), s.ULow.begin());
  }
  return s;
}

void WriteSpecialProofsNWG(TAusgabe& A, int V, int UniqueID) {
  if (V < 0 || V >= TCalcStores::kSlots) return;
  TProjektZustand& z = A.Zustand();
  TKapitelKontext k(A, z.PTabellen, z.Slots, z.Daten, A.Stores());
  const float fpGrid = A.Stores().CarrierFactors[size_t(V)].fp[kStromNetz];
  if (fpGrid > 0) k.PrimaryEnergyFactorElectricity = fpGrid;
  const TOptions& o = z.Daten.Optionen;
  const int modus = z.Daten.Modus;
  const TPCommonDaten& r = A.Stores().PCommonDaten[size_t(V)];

  A.TAddB(Q("Berechnungen gemäß ") + A.strLawVersion() + Q(" mit den Normen ") + A.strDINVersion() + QStringLiteral("\r"));
  A.TAddX();
  A.TAddF(Q("(Nuvex Kalorad Version %d.%d.%d)\r"), ProgramVersionNumbers());
  A.TAddX();

  const TMemTable& p = z.PTabellen.ProjektTabelle;
  const bool first = !ProofName(p, "SonderBezeichnung").isEmpty();
  const bool second = !ProofName(p, "SonderBezeichnung2").isEmpty();
  const bool derived = modus == modeKfW && !first && !second;
  if (!first && !second && !derived) {
    A.TAdd(Q("Es werden keine Sondernachweise geführt.\r"));
    A.TAddX();
    return;
  }
  A.SetTabStops({14}, {tkLeft});
  if (r.Qp_pv > 0.001) {
    A.TAddB(Q("Bei der Berechnung wurde regenerativer Strom berücksichtigt:\r"));
    A.TAddF(Q("Modulfläche PV\t%.1f m²\r"), {double(r.PV_GrossTotalArea)});
    A.TAddF(Q("Peakleistung/Nennleistung der PV-Anlagen\t%.2n kW\r"), {r.PV_TotalNominalPower / 1000.0});
    if (r.bRegEnergyMonthly) {
      const double fp = k.PrimaryEnergyFactorElectricity;
      A.TAddF(Q("gesamter Strombedarf (Endenergie/Hilfsenergie) des Gebäudes:\t%.0n kWh/a\r"), {double(r.Qbstrom)});
      A.TAddF(Q("durch regenerative Erzeugung gedeckter Strombedarf (Endenergie):\t%.0n kWh/a\r"), {fp > 0 ? r.Qp_pv / fp : 0.0});
      A.TAddF(Q("Deckungsanteil regenerativ erzeugter Strom am Bedarf:\t%.1n %%\r"), {100.0 * r.AnteilPV});
    }
    A.TAddF(Q("Abzug Primärenergie durch regenerativ erzeugten Strom:\t%.0n kWh/a\r"), {double(r.Qp_pv)});
    A.TAddX();
  }
  if (!o.Aenderung) {
    const double f = o.GEGMode == 4 || o.GEGMode == 5 ? 0.55 : 0.75;
    A.TAddB(Q("Einsparungen gegenüber dem Referenzgebäude: (") + Format(QStringLiteral("%.0f"), {100.0 * f}) + Q("%-Werte)\r"));
    A.TAddF(Q("Endenergie Q|Df:\t%.0n kWh/a\r"), {f * r.Ref_Qe - r.Qe});
    A.TAddF(Q("Primärenergie Q|Dp:\t%.0n kWh/a\r"), {f * r.Ref_Qp - r.Qp});
    A.TAddF(Q("CO|D2-Äquivalent:\t%.0n kg/a\r"), {f * r.RefEmCO - r.EmCO});
    A.TAddX();
  } else if (z.AktiveVariante() > 0) {
    const TPCommonDaten& m = A.Stores().PCommonDaten[0];
    A.TAddB(Q("Einsparungen gegenüber den Stammdaten:\r"));
    A.TAddF(Q("Endenergie Q|Df:\t%.0n kWh/a\r"), {double(m.Qe) - r.Qe});
    A.TAddF(Q("Primärenergie Q|Dp:\t%.0n kWh/a\r"), {double(m.Qp) - r.Qp});
    A.TAddF(Q("CO|D2-Äquivalent:\t%.0n kg/a\r"), {double(m.EmCO) - r.EmCO});
    A.TAddX();
  } else {
    MOut(1, Q("Sondernachweis: für die Sanierung kann keine Einsparung angegeben werden, da der Bestand nicht berechnet wurde."));
  }

  if (!(r.An > 0.00001 && r.AHuelle > 0.00001)) {
    A.TAdd(Q("Es liegen keine Ergebnisse für den Sondernachweis vor.\r"));
    A.TAddX();
    return;
  }
  if (first) WriteSpecialProof(k, V, UniqueID, SondernachweisAusProjekt(k, V, 1));
  if (second) WriteSpecialProof(k, V, UniqueID + 9999, SondernachweisAusProjekt(k, V, 2));
  if (derived && ZulQpFehlt(r)) {
    // The level is a ratio to the reference building, which lacks services here.
    A.TAddB(Q("Die Effizienzgebäude-Stufe ist nicht verfügbar.\r"));
    A.TAdd(ZulQpGrundSatz(r) + QStringLiteral("\r"));
    A.TAddX();
  } else if (derived) {
    const double ratio = r.zulQp > 0 ? double(r.Qp) / r.zulQp : std::numeric_limits<double>::infinity();
    const TEffizienzgebaeudeStufe level = EffizienzgebaeudeStufe(ratio, r.KfWNWGStatus);
    TSondernachweis s;
    s.Name = level.Name;
    s.RegularMet = r.NachweisGEG;
    s.QpCheck = true;
    s.HtActual = r.Ht / r.AHuelle;
    s.HtRef = r.RefHt / r.AHuelle;
    s.HtAllowedNew = r.zulHtNeubau;
    s.QpActual = r.Qp / r.An;
    s.QpPercent = level.QpPercent;
    s.QpAllowedNew = r.zulQANeubau;
    s.EECheck = o.KfW_EE;
    s.MeanUCheck = true;
    s.UNormal = level.UNormal;
    s.ULow = level.ULow;
    WriteSpecialProof(k, V, UniqueID + 9999, s);
  }
}

}  // namespace nwgbericht
