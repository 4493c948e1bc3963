#include "report/chapters/ParameterBloecke.h"

#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "report/writer/AusgabeWriter.h"
#include "shared/Enums.h"

#include <QStringList>

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

QVariant Field(const TMemTable& t, const char* name) { return ParameterField(t, name); }

}  // namespace

QVariant ParameterField(const TMemTable& t, const char* name) {
  if (!t.Active() || t.IsEmpty()) return {};
  const TMemField* f = t.FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->Value() : QVariant();
}

void WriteProofConditions(TAusgabeWriter& w, const TProofConditions& c, const TMemTable& projekt) {
  const QString building = Q("- Das Gebäude ist ein ") + c.Building + QStringLiteral("\r");
  if (c.Modus == modeGEG) {
    if (c.LeadingLine) w.TAddX();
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

void WriteGroundConditionsAndBiogas(TAusgabeWriter& w, const TMemTable& projectVariants) {
  w.TAddB(Q("Die Temperaturkorrekturfaktoren von Bauteilen des unteren Gebäudeabschlusses werden unter folgenden Randbedingungen ermittelt:\r"));
  w.TAddX();
  switch (Field(projectVariants, "GroundPlateIsolation").toInt()) {
    case 0: w.TAdd(Q("- Bodenplatte ohne Randdämmung\r")); break;
    case 1: w.TAdd(Q("- Bodenplatte mit waagrechtem Randdämmstreifen (min. 5m breit)\r")); break;
    case 2: w.TAdd(Q("- Bodenplatte mit senkrechtem Randdämmstreifen (min. 2m tief)\r")); break;
    default: break;
  }
  if (Field(projectVariants, "PerimeterIsolation").toInt() == 1)
    w.TAdd(Q("- Kellerdecken und Kellerwände zum unbeheizten Keller mit Perimeterdämmung\r"));
  else
    w.TAdd(Q("- Kellerdecken und Kellerwände zum unbeheizten Keller ohne Perimeterdämmung\r"));
  if (Field(projectVariants, "bUseGroundWater").toBool())
    w.TAdd(Q("- Erhöhung der Temperaturkorrekturfaktoren um 15% wegen fliessendem Grundwasser wird berücksichtigt\r"));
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
