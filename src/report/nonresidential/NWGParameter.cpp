// The calculation parameters of a non-residential project: method, geometry, air tightness, the
// conditions of the ground-coupled elements, biogas, the ground model and the conditions of the law
// proof or the energy certificate.

#include "calc/driver/CalcStores.h"
#include "kernel/model/KernelBuilding.h"
#include "project/state/ProjektZustand.h"
#include "report/chapters/KapitelKontext.h"
#include "report/chapters/ParameterBloecke.h"
#include "report/nonresidential/NWGKapitel.h"
#include "report/run/Ausgabe.h"

namespace nwgbericht {

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

QVariant Field(const TMemTable& t, const char* name) { return ParameterField(t, name); }

}  // namespace

void WriteParametersNWG(TAusgabe& A, int V, int /*UniqueID*/) {
  TProjektZustand& z = A.Zustand();
  const TOptions& o = z.Daten.Optionen;
  const int modus = z.Daten.Modus;
  const TPCommonDaten& r = A.Stores().PCommonDaten[size_t(std::clamp(V, 0, TCalcStores::kSlots - 1))];
  // The variant's own row for the tightness, the row the project window shows for the rest.
  TMemTable& projectVariants = z.PTabellen.VariantenTabelle;
  const bool located = A.VariantenTabelle.Active() && A.VariantenTabelle.Locate(QStringLiteral("Nr"), V);
  const QString din = A.strDINVersion(), law = A.strLawVersion();
  const QString lower = Q("  (Der zulässigen Höchstwert von Qp (Referenzgebäude) wird um 10% vermindert.)\r");

  A.TAddB(Q("Die Berechnungen des Nichtwohngebäudes werden unter der Annahme folgender Randbedingungen geführt:\r"));
  A.TAddX();
  switch (modus) {
    case modeGEG:
      if (o.NWGVereinfacht) {
        A.TAdd(Q("- Berechnung mit vereinfachtem 1-Zonen-Modell nach ") + din + Q(" und Randbedingungen nach ") + law + QStringLiteral("\r"));
        A.TAdd(lower);
      } else {
        A.TAdd(Q("- Berechnung mit Mehrzonenmodell nach ") + din + Q(" und allgemeinen Randbedingungen nach ") + law + QStringLiteral("\r"));
      }
      break;
    case modeFree: A.TAdd(Q("- Berechnung mit Mehrzonenmodell nach ") + din + Q(" und freien Parametern\r")); break;
    case modeExistingBuilding:
      A.TAdd(Q("- Berechnung nach ") + din + Q(" und Randbedingungen für den Energieausweis nach ") + law + QStringLiteral("\r"));
      if (o.NWGVereinfacht) {
        A.TAdd(Q("  (Berechnung mit vereinfachtem 1-Zonen-Modell)\r"));
        A.TAdd(lower);
      } else {
        A.TAdd(Q("  (Berechnung mit Mehrzonenmodell)\r"));
      }
      break;
    default: break;
  }

  A.TAddX();
  A.TAddB(Q("Geometriedaten des Gebäudes:\r"));
  const kernel::TDIN18599Building* b = V >= 0 && V < TCalcStores::kSlots ? A.Stores().m_Building[size_t(V)].get() : nullptr;
  if (b) {
    const kernel::TKernelObject& g = b->Sub(QStringLiteral("Geometry"));
    A.TAddF(Q("- Charakteristische Länge: %.2n m\r"), {double(g.GetSingle(QStringLiteral("fL_char")))});
    A.TAddF(Q("- Charakteristische Breite: %.2n m\r"), {double(g.GetSingle(QStringLiteral("fB_char")))});
    const double hg = g.GetSingle(QStringLiteral("fh_G"));
    A.TAddF(Q("- Geschosshöhe: %.2n m\r"), {hg});
    const double hRoom = Field(projectVariants, "HRoom").toDouble();
    if (hg > hRoom) A.TAddF(Q("- Raumhöhe: %.2n m\r"), {hRoom});
    A.TAddF(Q("- Anzahl Geschosse: %d\r"), {g.GetInteger(QStringLiteral("in_G"))});
  }
  A.TAddX();

  WriteAirTightness(A, A.VariantenTabelle, located);
  WriteGroundConditionsAndBiogas(A, projectVariants);

  A.TAddB(Field(projectVariants, "bUseDIN13370").toBool() ? Q("Für alle Zonen gilt:\r") : Q("Nur für gekühlte Zonen gilt:\r"));
  A.TAdd(Q("- Es wird das genaue Verfahren zur Berechnung der Temperatur von unbeheizten Zonen verwendet.\r"));
  A.TAdd(Q("- Der Energiefluss erdberührter Bauteile über das Erdreich wird gem. DIN EN ISO 13370 berechnet.\r"));
  if (b) {
    // The ground properties as the project hands them to the kernel (its fields "GroundLamda",
    // "GroundRho", "GroundV", "GroundZw", "GroundGw").
    const kernel::TKernelObject& g = b->Sub(QStringLiteral("GroundProperties"));
    A.TAddF(Q("- Wärmeleitfähigkeit Erdreich: %.2f W/(mK)\r"), {double(g.GetSingle(QStringLiteral("fLambda")))});
    A.TAddF(Q("- Volumenbezogene Wärmekapazität Erdreich: %.1g J/(m²K)\r"), {double(g.GetSingle(QStringLiteral("fRho")))});
    A.TAddF(Q("- Windabschirmfaktor: %.2f\r"), {double(g.GetSingle(QStringLiteral("fGroundV")))});
    if (g.GetBool(QStringLiteral("bGroundWater"))) {
      A.TAdd(Q("- Es wird der Einfluss von fließendem Grundwasser berücksichtigt.\r"));
      A.TAddF(Q("- Tiefe des Grundwassers: %.2f m\r"), {double(g.GetSingle(QStringLiteral("fGroundZw")))});
      A.TAddF(Q("- Fließgeschwindigkeit des Grundwassers: %.2f m/s\r"), {double(g.GetSingle(QStringLiteral("fGroundGw")))});
    } else {
      A.TAdd(Q("- Es wird kein Einfluss von fließendem Grundwasser berücksichtigt.\r"));
    }
  }

  WriteProofConditions(A, {modus, Q("Nichtwohngebäude"), true, law, o.Aenderung, r.Qp_pv, r.An}, z.PTabellen.ProjektTabelle);
}

}  // namespace nwgbericht
