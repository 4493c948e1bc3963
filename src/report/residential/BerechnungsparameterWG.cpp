// The calculation parameters of a residential project: method, geometry, air volume and
// tightness, the conditions of the ground-coupled elements, biogas and the conditions of the law
// proof or the energy certificate.

#include "kernel/model/KernelBuilding.h"
#include "memtable/MemTable.h"
#include "report/chapters/ParameterBloecke.h"
#include "report/residential/WohnKapitel.h"
#include "shared/NumberFormat.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

QVariant Field(const TMemTable& t, const char* name) { return ParameterField(t, name); }

}  // namespace

void WriteBerechnungsparameterWG(TWohnKapitel& k, int V) {
  TAusgabeWriter& W = k.K.W;
  const TOptions& o = k.K.Daten.Optionen;
  const int modus = k.K.Daten.Modus;
  const TPCommonDaten& r = k.K.Results(V);
  TMemTable& projectVariants = k.K.P.VariantenTabelle;
  TMemTable variant{"VariantenTabelle"};
  const bool located = k.K.LocateVariant(variant, V);

  W.TAddB(Q("Die Berechnungen des Wohngebäudes werden unter der Annahme folgender Randbedingungen geführt:\r"));
  W.TAddX();
  switch (modus) {
    case modeGEG:
      W.TAdd(Q("- Berechnung mit Monatsbilanzverfahren nach ") + k.DINVersion + Q(" und allgemeinen Randbedingungen nach ") +
             k.LawVersion + QStringLiteral("\r"));
      break;
    case modeFree:
      W.TAdd(Q("- Berechnung mit Monatsbilanzverfahren nach ") + k.DINVersion + Q(" und freien Parametern\r"));
      break;
    case modeExistingBuilding:
      W.TAdd(Q("- Berechnung nach ") + k.DINVersion + Q(" und Randbedingungen für den Energieausweis nach ") + k.LawVersion +
             QStringLiteral("\r"));
      break;
    case modeKfW:
      W.TAdd(Q("- Berechnung mit Monatsbilanzverfahren und Randbedingungen der KfW für KfW-Effizienzhäuser\r"));
      break;
    default: break;
  }

  W.TAddX();
  W.TAddB(Q("Geometriedaten des Gebäudes:\r"));
  const kernel::TDIN18599BuildingPtr b = k.K.Stores.m_Building[static_cast<std::size_t>(V)];
  if (b) {
    const kernel::TKernelObject& g = b->Sub(QStringLiteral("Geometry"));
    W.TAddF(Q("- Charakteristische Länge: %.2n m\r"), {g.GetSingle(QStringLiteral("fL_char"))});
    W.TAddF(Q("- Charakteristische Breite: %.2n m\r"), {g.GetSingle(QStringLiteral("fB_char"))});
    W.TAddF(Q("- Geschosshöhe: %.2n m\r"), {g.GetSingle(QStringLiteral("fh_G"))});
    W.TAddF(Q("- Anzahl Geschosse: %d\r"), {g.GetInteger(QStringLiteral("in_G"))});
  }
  W.TAddX();

  const QVariant airVolume = Field(k.K.P.ProjektTabelle2, "CalcBuildingAirVolume");
  switch (airVolume.toInt()) {
    case 1:
      if (Field(projectVariants, "NG").toInt() < 4) W.TAdd(Q("- Berechnung des Luftvolumens V mit der Näherung V = 0,76*V|De\r"));
      else W.TAdd(Q("- Berechnung des Luftvolumens V mit der Näherung V = 0,80*V|De\r"));
      break;
    case 2: W.TAdd(Q("- Das Luftvolumen V ist genau ermittelt und angegeben\r")); break;
    case 3: W.TAdd(Q("- Das Luftvolumen V ist aus Ve unter Abzug der Bauteilvolumen berechnet\r")); break;
    default: break;
  }
  WriteAirTightness(W, variant, located);
  WriteGroundConditionsAndBiogas(W, projectVariants);

  WriteProofConditions(W, {modus, Q("Wohngebäude"), false, k.LawVersion, o.Aenderung, r.Qp_pv, r.An}, k.K.P.ProjektTabelle);
}
