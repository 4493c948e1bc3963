#include "report/chapters/Berechnungsparameter.h"

#include <QStringList>

#include "calc/driver/CalcStores.h"
#include "kernel/model/KernelBuilding.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/state/ProjektZustand.h"
#include "report/chapters/KapitelKontext.h"
#include "report/nonresidential/NWGKapitel.h"
#include "report/residential/WohnKapitel.h"
#include "report/run/Ausgabe.h"
#include "report/writer/AusgabeWriter.h"
#include "shared/Enums.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// A field of the table's current row; a table without rows or without the field reads as null.
QVariant Field(const TMemTable& t, const char* name) {
  if (!t.Active() || t.IsEmpty()) return {};
  const TMemField* f = t.FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->Value() : QVariant();
}

// What the residential and the non-residential chapter write differently.
struct TParameterArt {
  const char* Gebaeude;         // "Wohngebäude" or "Nichtwohngebäude"
  const char* Verfahren;        // the calculation model named in the method line
  bool EinZonenModell;          // the simplified one-zone model of the project options can apply
  bool ModellImBestand;         // the certificate of an existing building names the model too
  const char* KfW;              // the method line of a funding calculation (nullptr: none)
  bool Raumhoehe;               // the room height when the storey height exceeds it
  bool Luftvolumen;             // how the air volume was found
  bool Erdreichmodell;          // the ground model after DIN EN ISO 13370
  bool LeerzeileVorNachweis;    // a blank line before the law proof's conditions
};

const TParameterArt kWohngebaeude{"Wohngebäude", "Monatsbilanzverfahren", false, false,
                                  "- Berechnung mit Monatsbilanzverfahren und Randbedingungen der KfW für KfW-Effizienzhäuser\r",
                                  false, true, false, false};
const TParameterArt kNichtwohngebaeude{"Nichtwohngebäude", "Mehrzonenmodell", true, true, nullptr, true, false, true, true};

// The conditions of the law proof (modeGEG) or of the certificate of an existing building with the
// simplifications of the data capture ticked in the project record `projekt`; nothing otherwise.
void WriteProofConditions(TAusgabeWriter& w, const TParameterLauf& c, const TParameterArt& art) {
  const TMemTable& projekt = c.Projekt;
  const QString building = Q("- Das Gebäude ist ein ") + Q(art.Gebaeude) + QStringLiteral("\r");
  if (c.Modus == modeGEG) {
    if (art.LeerzeileVorNachweis) w.TAddX();
    w.TAddB(Q("Für die Nachweise nach ") + c.LawVersion + Q(" gelten folgende Bedingungen:\r"));
    w.TAddX();
    w.TAdd(building);
    if (c.Aenderung) w.TAdd(Q("- Wegen Änderung eines Gebäudes werden um 40% erhöhte zulässige Werte angesetzt\r"));
    if (c.QpPV > 0.01)
      w.TAddF(Q("- In vorh. q|DP wurde ein regenerativer Stromertrag nach ") + c.LawVersion + Q(" von %.1n kWh/(m²a) berücksichtigt.\r"),
              {c.An > 0 ? c.QpPV / c.An : 0.0});
  } else if (c.Modus == modeExistingBuilding) {
    w.TAddX();
    w.TAddB(Q("Für den Energieausweis im Bestand gelten folgende Bedingungen:\r"));
    w.TAddX();
    w.TAdd(building);
    static const char* const simplifications[] = {
        "- Die Fensterfläche wird pauschal (Breite = 55% Raumbreite, Höhe = Raumhöhe abzüglich 1,5m) geschätzt.\r",
        "- Außentüren wurden bei der Berechnung nicht berücksichtigt.\r",
        "- Die Rolladenkästen werden pauschal mit 10% der Fensterfläche geschätzt.\r",
        "- Vor- und Rücksprünge der Fassaden bis 0,5 m sind übermessen worden.\r",
        "- Die Lüftungsschächte sind übermessen worden.\r",
        "- Die Kellerabgänge in den unbeheizten Keller sind übermessen worden.\r",
        "- Die Heizkörpernischen werden pauschal mit 1/2 der Fensterfläche geschätzt.\r",
        "- Die U-Werte der Bauteile werden aus den Bekanntmachungen oder anderen Publikationen geschätzt.\r"};
    QStringList lines;
    for (int i = 0; i < 8; ++i)
      if (Field(projekt, QStringLiteral("DENAKurz%1").arg(i + 1).toLatin1().constData()).toBool()) lines << Q(simplifications[i]);
    if (!lines.isEmpty()) {
      w.TAddX();
      w.TAddB(Q("Folgende Vereinfachungen bei der Datenerfassung wurden berücksichtigt:\r"));
      for (const QString& l : lines) w.TAdd(l);
    }
  }
}

// The air tightness of the variant's own row `variant` (when `located`).
void WriteAirTightness(TAusgabeWriter& w, const TMemTable& variant, bool located) {
  switch (located ? Field(variant, "DKategorie").toInt() : 0) {
    case 1: w.TAdd(Q("- Die Gebäudedichtheit entspricht Kategorie I (Dichtheit wird nachgewiesen!)\r")); break;
    case 2: w.TAdd(Q("- Die Gebäudedichtheit entspricht Kategorie II\r")); break;
    case 3: w.TAdd(Q("- Die Gebäudedichtheit entspricht Kategorie III\r")); break;
    case 4: w.TAdd(Q("- Die Gebäudedichtheit entspricht Kategorie IV\r")); break;
    case 5: w.TAddF(Q("- Die Gebäudedichtheit wurde nachgewiesen (n|D5|D0 <= %.2f h|U-|U1)\r"), {Field(variant, "N50").toDouble()}); break;
    default: break;
  }
  w.TAddX();
}

// The boundary conditions of the ground-contact temperature correction factors and the credited
// biogas, from the project's variant table on the variant's row.
void WriteGroundConditionsAndBiogas(TAusgabeWriter& w, const TMemTable& projectVariants) {
  w.TAddB(Q("Die Temperaturkorrekturfaktoren von Bauteilen des unteren Gebäudeabschlusses werden unter folgenden Randbedingungen ermittelt:\r"));
  w.TAddX();
  // The calculation gives a floor on ground with an edge insulation strip the factor of the row
  // without one, and raises no factor for flowing ground water: the lines say so.
  const int edge = Field(projectVariants, "GroundPlateIsolation").toInt();
  switch (edge) {
    case 0: w.TAdd(Q("- Bodenplatte ohne Randdämmung\r")); break;
    case 1: w.TAdd(Q("- Bodenplatte mit waagrechtem Randdämmstreifen (min. 5m breit)\r")); break;
    case 2: w.TAdd(Q("- Bodenplatte mit senkrechtem Randdämmstreifen (min. 2m tief)\r")); break;
    default: break;
  }
  if (edge == 1 || edge == 2)
    w.TAdd(Q("- Der Temperaturkorrekturfaktor der Bodenplatte wird wie ohne Randdämmung angesetzt (die Werte mit Randdämmstreifen sind in "
             "diesem Rechenkern nicht hinterlegt)\r"));
  if (Field(projectVariants, "PerimeterIsolation").toInt() == 1)
    w.TAdd(Q("- Kellerdecken und Kellerwände zum unbeheizten Keller mit Perimeterdämmung\r"));
  else
    w.TAdd(Q("- Kellerdecken und Kellerwände zum unbeheizten Keller ohne Perimeterdämmung\r"));
  if (Field(projectVariants, "bUseGroundWater").toBool())
    w.TAdd(Q("- Fließendes Grundwasser ist angegeben; die Erhöhung der Temperaturkorrekturfaktoren um 15% ist in diesem Rechenkern nicht "
             "hinterlegt und wird nicht angesetzt\r"));
  else
    w.TAdd(Q("- Grundwassereinfluss wird nicht berücksichtigt\r"));
  w.TAddX();

  const double biogas = Field(projectVariants, "aBiogas").toDouble();
  if (biogas > 0.0001) {
    w.TAddF(Q("- Der angerechnete Biogas-Anteil am Gesamtbedarf Gas beträgt %.1f%%.\r"), {biogas});
    if (Field(projectVariants, "UseOwnBiogas").toBool()) {
      w.TAdd(Q("- Das Biogas/Bioöl wird im unmittelbaren räumlichen Zusammenhang mit dem Gebäude erzeugt. (GEG §22 (1))\r"));
      w.TAddF(Q("- Der Primärenergiefaktor für das Biogas beträgt demnach fp=%.2f.\r"), {(1.0 - biogas / 100.0) * 0.8 + 0.3});
    } else {
      w.TAdd(Q("- Das Biogas/Bioöl wird in Sinne des GEG aus dem Gasnetz bezogen.\r"));
      w.TAdd(Q("- Der Primärenergiefaktor für das Biogas/Bioöl wird nach GEG §22 ermittelt.\r"));
      w.TAdd(Q("- Eine Berücksichtigung bei der Ermittlung der erneuerbaren Energie findet nach GEG §39 und §40 statt.\r"));
    }
    w.TAddX();
  }
}

}  // namespace

void WriteBerechnungsparameter(const TParameterLauf& l, TParameterGebaeude gebaeude) {
  const TParameterArt& art = gebaeude == TParameterGebaeude::Wohngebaeude ? kWohngebaeude : kNichtwohngebaeude;
  TAusgabeWriter& W = l.W;
  const QString din = l.DINVersion, law = l.LawVersion, verfahren = Q(art.Verfahren);
  const bool oneZone = art.EinZonenModell && l.NWGVereinfacht;
  const QString lower = Q("  (Der zulässigen Höchstwert von Qp (Referenzgebäude) wird um 10% vermindert.)\r");

  W.TAddB(Q("Die Berechnungen des ") + Q(art.Gebaeude) + Q("s werden unter der Annahme folgender Randbedingungen geführt:\r"));
  W.TAddX();
  switch (l.Modus) {
    case modeGEG:
      if (oneZone) {
        W.TAdd(Q("- Berechnung mit vereinfachtem 1-Zonen-Modell nach ") + din + Q(" und Randbedingungen nach ") + law + QStringLiteral("\r"));
        W.TAdd(lower);
      } else {
        W.TAdd(Q("- Berechnung mit ") + verfahren + Q(" nach ") + din + Q(" und allgemeinen Randbedingungen nach ") + law +
               QStringLiteral("\r"));
      }
      break;
    case modeFree: W.TAdd(Q("- Berechnung mit ") + verfahren + Q(" nach ") + din + Q(" und freien Parametern\r")); break;
    case modeExistingBuilding:
      W.TAdd(Q("- Berechnung nach ") + din + Q(" und Randbedingungen für den Energieausweis nach ") + law + QStringLiteral("\r"));
      if (oneZone) {
        W.TAdd(Q("  (Berechnung mit vereinfachtem 1-Zonen-Modell)\r"));
        W.TAdd(lower);
      } else if (art.ModellImBestand) {
        W.TAdd(Q("  (Berechnung mit ") + verfahren + Q(")\r"));
      }
      break;
    case modeKfW:
      if (art.KfW) W.TAdd(Q(art.KfW));
      break;
    default: break;
  }

  W.TAddX();
  W.TAddB(Q("Geometriedaten des Gebäudes:\r"));
  const kernel::TDIN18599Building* b = l.Building;
  if (b) {
    const kernel::TKernelObject& g = b->Sub(QStringLiteral("Geometry"));
    W.TAddF(Q("- Charakteristische Länge: %.2n m\r"), {double(g.GetSingle(QStringLiteral("fL_char")))});
    W.TAddF(Q("- Charakteristische Breite: %.2n m\r"), {double(g.GetSingle(QStringLiteral("fB_char")))});
    const double hg = g.GetSingle(QStringLiteral("fh_G"));
    W.TAddF(Q("- Geschosshöhe: %.2n m\r"), {hg});
    if (art.Raumhoehe) {
      // A room height left empty is read as 0 and printed as 0,00 m all the same.
      const double hRoom = Field(l.ProjectVariants, "HRoom").toDouble();
      if (hg > hRoom) W.TAddF(Q("- Raumhöhe: %.2n m\r"), {hRoom});
    }
    W.TAddF(Q("- Anzahl Geschosse: %d\r"), {g.GetInteger(QStringLiteral("in_G"))});
  }
  W.TAddX();

  if (art.Luftvolumen) {
    switch (Field(l.Projekt2, "CalcBuildingAirVolume").toInt()) {
      case 1:
        if (Field(l.ProjectVariants, "NG").toInt() < 4) W.TAdd(Q("- Berechnung des Luftvolumens V mit der Näherung V = 0,76*V|De\r"));
        else W.TAdd(Q("- Berechnung des Luftvolumens V mit der Näherung V = 0,80*V|De\r"));
        break;
      case 2: W.TAdd(Q("- Das Luftvolumen V ist genau ermittelt und angegeben\r")); break;
      case 3: W.TAdd(Q("- Das Luftvolumen V ist aus Ve unter Abzug der Bauteilvolumen berechnet\r")); break;
      default: break;
    }
  }
  WriteAirTightness(W, l.Variant, l.Located);
  WriteGroundConditionsAndBiogas(W, l.ProjectVariants);

  if (art.Erdreichmodell) {
    W.TAddB(Field(l.ProjectVariants, "bUseDIN13370").toBool() ? Q("Für alle Zonen gilt:\r") : Q("Nur für gekühlte Zonen gilt:\r"));
    W.TAdd(Q("- Es wird das genaue Verfahren zur Berechnung der Temperatur von unbeheizten Zonen verwendet.\r"));
    W.TAdd(Q("- Der Energiefluss erdberührter Bauteile über das Erdreich wird gem. DIN EN ISO 13370 berechnet.\r"));
    if (b) {
      // The ground properties as the project hands them to the kernel (its fields "GroundLamda",
      // "GroundRho", "GroundV", "GroundZw", "GroundGw").
      const kernel::TKernelObject& g = b->Sub(QStringLiteral("GroundProperties"));
      W.TAddF(Q("- Wärmeleitfähigkeit Erdreich: %.2f W/(mK)\r"), {double(g.GetSingle(QStringLiteral("fLambda")))});
      // "GroundRho" is entered in kJ/(m³K) (3000 for clay or silt).
      W.TAddF(Q("- Volumenbezogene Wärmekapazität Erdreich: %.1g kJ/(m³K)\r"), {double(g.GetSingle(QStringLiteral("fRho")))});
      W.TAddF(Q("- Windabschirmfaktor: %.2f\r"), {double(g.GetSingle(QStringLiteral("fGroundV")))});
      if (g.GetBool(QStringLiteral("bGroundWater"))) {
        // The ground calculation of this kernel has no ground-water term.
        W.TAdd(Q("- Fließendes Grundwasser ist angegeben; sein Einfluss ist in diesem Rechenkern nicht hinterlegt und wird nicht berücksichtigt.\r"));
        W.TAddF(Q("- Tiefe des Grundwassers: %.2f m\r"), {double(g.GetSingle(QStringLiteral("fGroundZw")))});
        W.TAddF(Q("- Fließgeschwindigkeit des Grundwassers: %.2f m/s\r"), {double(g.GetSingle(QStringLiteral("fGroundGw")))});
      } else {
        W.TAdd(Q("- Es wird kein Einfluss von fließendem Grundwasser berücksichtigt.\r"));
      }
    }
  }

  WriteProofConditions(W, l, art);
}

// ---- The entry points of the two report bodies ----

void WriteBerechnungsparameterWG(TWohnKapitel& k, int V) {
  const TOptions& o = k.K.Daten.Optionen;
  const TPCommonDaten& r = k.K.Results(V);
  TMemTable variant{"VariantenTabelle"};
  const bool located = k.K.LocateVariant(variant, V);
  const TParameterLauf l{k.K.W, k.K.Daten.Modus, k.DINVersion, k.LawVersion, o.Aenderung, o.NWGVereinfacht, r.Qp_pv, r.An,
                         k.K.Stores.m_Building[static_cast<std::size_t>(V)].get(), k.K.P.ProjektTabelle, k.K.P.ProjektTabelle2,
                         k.K.P.VariantenTabelle, variant, located};
  WriteBerechnungsparameter(l, TParameterGebaeude::Wohngebaeude);
}

namespace nwgbericht {

void WriteParametersNWG(TAusgabe& A, int V, int /*UniqueID*/) {
  TProjektZustand& z = A.Zustand();
  const TOptions& o = z.Daten.Optionen;
  const TPCommonDaten& r = A.Stores().PCommonDaten[size_t(std::clamp(V, 0, TCalcStores::kSlots - 1))];
  const kernel::TDIN18599Building* b = V >= 0 && V < TCalcStores::kSlots ? A.Stores().m_Building[size_t(V)].get() : nullptr;
  // The variant's own row for the tightness, the row the project window shows for the rest.
  const bool located = A.VariantenTabelle.Active() && A.VariantenTabelle.Locate(QStringLiteral("Nr"), V);
  const TParameterLauf l{A, z.Daten.Modus, A.strDINVersion(), A.strLawVersion(), o.Aenderung, o.NWGVereinfacht, r.Qp_pv, r.An, b,
                         z.PTabellen.ProjektTabelle, z.PTabellen.ProjektTabelle2, z.PTabellen.VariantenTabelle, A.VariantenTabelle,
                         located};
  WriteBerechnungsparameter(l, TParameterGebaeude::Nichtwohngebaeude);
}

}  // namespace nwgbericht
