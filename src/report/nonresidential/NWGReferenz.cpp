// The reference building chapter of a non-residential report: the rule set, the geometry, one
// block per zone of the reference building, its building services and the summary of its results.

#include "calc/driver/CalcStores.h"
#include "kernel/model/KernelBuilding.h"
#include "project/state/ProjektZustand.h"
#include "report/nonresidential/NWGKapitel.h"
#include "report/run/Ausgabe.h"
#include "report/services/ServiceChapterInstall.h"
#include "shared/MessageOutput.h"

namespace nwgbericht {

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

}  // namespace

void WriteReferenceBuildingNWG(TAusgabe& A, int V, int UniqueID) {
  if (V < 0 || V >= TCalcStores::kSlots) return;
  TProjektZustand& z = A.Zustand();
  const TPCommonDaten& r = A.Stores().PCommonDaten[size_t(V)];
  if (z.Daten.Modus == modeKfW) {
    A.TAddB(Q("Berechnungen gemäß ") + A.strLawVersion() + Q(" und technischen Regeln der KfW zur Berechnung eines BEG-Effizienzgebäudes mit ") +
            A.strDINVersion() + QStringLiteral(".\r"));
    A.TAddB(Q("Das Referenzgebäude weicht u. U. von der Berechnung nach GEG ab und kann nicht für einen Energieausweis herangezogen werden.\r"));
  } else {
    A.TAddB(Q("Berechnungen gemäß ") + A.strLawVersion() + Q(" mit den Normen ") + A.strDINVersion() + QStringLiteral("\r"));
  }
  A.TAddX();
  A.TFastAddF(11, afsBold, QStringLiteral("Geometrie:\r"), {});
  A.TAddX();
  A.SetTabStops({14}, {tkLeft});
  A.TAddF(Q("beheiztes Volumen V|De\t%.1n m³\r"), {double(r.VolBrut)});
  A.TAddF(Q("Gebäudenutzfläche A|DN\t%.1n m²\r"), {double(r.An)});
  if (r.VolBrut > 0.01) A.TAddF(QStringLiteral("Verhältnis A/V|De\t%.2n 1/m\r"), {double(r.AHuelle) / r.VolBrut});
  A.TAddF(Q("Luftvolumen V\t%.1n m³\r"), {double(r.VolNet)});
  A.TAddF(Q("Fläche Gebäudehülle A\t%.1n m²\r"), {double(r.AHuelle)});
  A.TAddX();

  const kernel::TDIN18599Building* ref = A.Stores().m_RefBuilding[size_t(V)].get();
  // A variant calculated without its reference building (a free calculation) has none to show.
  if (!ref) {
    MOut(2, Q("Berechnung des Referenzgebäudes: für die Variante liegt kein berechnetes Referenzgebäude vor."));
    return;
  }
  WriteZoneBlocks(A, *ref, UniqueID, true);

  A.TAddB(Q("Berechnungen Anlage Referenzgebäude:\r"));
  A.TAddX();
  A.SetTabStops({14.0}, {tkLeft});
  WriteReferenceServices(A, V);
  A.TAddX();
  // What the reference takes in place of values the kernel does not hold, and the cooling that
  // Anlage 2 Nr. 8 counts only by half.
  if (const kernel::TDIN18599Building* b = A.Stores().m_Building[size_t(V)].get()) {
    const kernel::TKernelObject& n = b->Sub(QStringLiteral("GEGResults")).Sub(QStringLiteral("NonResidential"));
    for (const QString& line : n.GetText(QStringLiteral("strReferenceStandIns")).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      A.TAdd(line + QStringLiteral("\r"));
      A.TAddX();
    }
    if (n.GetSingle(QStringLiteral("fQ_p_Ref_CoolingUncounted")) > 0.0f) {
      A.TAddF(Q("Kühlung der Nutzungen 1 bis 3, 8, 10, 16, 18 bis 20 und 31 zu 50 %% angerechnet: %.0n kWh/a Primärenergie nicht angesetzt\r"),
              {double(n.GetSingle(QStringLiteral("fQ_p_Ref_CoolingUncounted")))});
      A.TAddX();
    }
  }
  WriteReferenceSummaryNWG(A, V);
}

}  // namespace nwgbericht
