// Captions and hidden fields of the grids over the project records: the project record on the
// project and economics pages, the second project record on the basics page and the variant
// records on the building page. Captions follow the labels of the page's or dialog's controls;
// hidden stay the values the program sets itself (renovation-roadmap flags, combination bits) and
// those of older files that only the converter reads.
#include "app/project/SpaltenTitelTabellen.h"

#include "project/tariffs/Tarife.h"

namespace {

using TTitel = QHash<QString, QString>;

// Field-to-caption map of the variant grid, reached through ProjektSpaltenTitel for
// kGridVarianten. The map is a function-local static, so it is built on the first call and then
// shared by every later one. Fixed names stand in the initialiser list, numbered families such as
// Name_1 to Name_7 are added by loops behind a guard. Several fields, among them Anc, LK, Bk,
// aBiogas and FPDistrictHeating, have the same caption in ProjektTitel; the two maps are separate,
// so a changed wording has to be entered in both.
const TTitel& VariantenTitel() {
  // Not const, unlike the lists of hidden fields, because the loops below still insert into it
  // after the initialiser has run. Keys must match the field name exactly, including case, since
  // the lookup is a plain hash lookup. If a key stands twice, the later entry replaces the earlier
  // one without any message.
  static TTitel t = {
      {QStringLiteral("Nr"), QStringLiteral("Nr.")},
      {QStringLiteral("Active"), QStringLiteral("für Bericht eingeschaltet")},
      {QStringLiteral("Anc"), QStringLiteral("gekühlte Fläche Anc [m²]")},
      {QStringLiteral("LK"), QStringLiteral("charakteristische Länge L [m]")},
      {QStringLiteral("Bk"), QStringLiteral("charakteristische Breite B [m]")},
      {QStringLiteral("UseNgForLandB"), QStringLiteral("alle Geschosse eingegeben")},
      {QStringLiteral("DKategorie"), QStringLiteral("Kategorie der Gebäudedichtheit")},
      {QStringLiteral("n50"), QStringLiteral("n50 [1/h]")},
      {QStringLiteral("Ewind"), QStringLiteral("Windschutzkoeffizient e")},
      {QStringLiteral("Fwind"), QStringLiteral("Windschutzkoeffizient f")},
      {QStringLiteral("WBKfW"), QStringLiteral("Wärmebrückenzuschlag [W/(m²K)]")},
      {QStringLiteral("EG_DistrictHeating"), QStringLiteral("Anteil erneuerbarer Energien Fernwärme [%]")},
      {QStringLiteral("FPDistrictHeating"), QStringLiteral("Primärenergiefaktor Fernwärme")},
      {QStringLiteral("UseOwnBiogas"), QStringLiteral("eigener Biogasanteil")},
      {QStringLiteral("aBiogas"), QStringLiteral("Biogasanteil [%]")},
      {QStringLiteral("UseStromSondertarif"), QStringLiteral("Sondertarif Strom")},
      {QStringLiteral("GroundPlateIsolation"), QStringLiteral("Randdämmung Bodenplatte")},
      {QStringLiteral("PerimeterIsolation"), QStringLiteral("Perimeterdämmung Keller")},
      {QStringLiteral("bUseGroundWater"), QStringLiteral("fließendes Grundwasser")},
      {QStringLiteral("bUseDIN13370"), QStringLiteral("Erdreich nach DIN EN ISO 13370")},
      {QStringLiteral("KBesch1"), QStringLiteral("Kurzbeschreibung 1")},
      {QStringLiteral("KBesch2"), QStringLiteral("Kurzbeschreibung 2")},
      {QStringLiteral("KBesch3"), QStringLiteral("Kurzbeschreibung 3")},
      {QStringLiteral("KBesch4"), QStringLiteral("Kurzbeschreibung 4")},
      {QStringLiteral("KBesch5"), QStringLiteral("Kurzbeschreibung 5")},
      {QStringLiteral("KBesch6"), QStringLiteral("Kurzbeschreibung 6")},
      {QStringLiteral("KBesch7"), QStringLiteral("Kurzbeschreibung 7")},
      {QStringLiteral("KBesch8"), QStringLiteral("Kurzbeschreibung 8")},
      // Life-cycle data of the variant (dialog of the non-residential LCA data).
      {QStringLiteral("LCAVideoSurveilledArea"), QStringLiteral("videoüberwachte Fläche [m²]")},
      {QStringLiteral("LCANumLowVoltageSystems"), QStringLiteral("Anzahl Niederspannungsanlagen")},
      {QStringLiteral("LCARoofHorizontalArea"), QStringLiteral("horizontale Dachfläche [m²]")},
      {QStringLiteral("LCAFWPENRT"), QStringLiteral("Fernwärme PENRT")},
      {QStringLiteral("LCAFWGWP"), QStringLiteral("Fernwärme GWP")},
      // Renovation roadmap (dialog "iSFP Informationen zur Variante").
      {QStringLiteral("iSFPKfWEffHaus"), QStringLiteral("Effizienzhaus-Niveau")},
      {QStringLiteral("iSFPLueft_eff_Klasse"), QStringLiteral("Effizienzklasse Lüftung")},
      {QStringLiteral("iSFPEEKLasse"), QStringLiteral("Erneuerbare-Energien-Klasse (EE)")},
      {QStringLiteral("iSFPBaujahr"), QStringLiteral("Jahr der Umsetzung")},
      {QStringLiteral("iSFPFoerderBesch"), QStringLiteral("Förderung 1: Beschreibung")},
      {QStringLiteral("iSFPFoerderName"), QStringLiteral("Förderung 1: Programm")},
      {QStringLiteral("iSFPFoerderBesch2"), QStringLiteral("Förderung 2: Beschreibung")},
      {QStringLiteral("iSFPFoerderName2"), QStringLiteral("Förderung 2: Programm")},
      {QStringLiteral("Komfort_Thermisch"), QStringLiteral("Komfort: thermische Behaglichkeit")},
      {QStringLiteral("Komfort_Hitze"), QStringLiteral("Komfort: sommerlicher Hitzeschutz")},
      {QStringLiteral("Komfort_Schall"), QStringLiteral("Komfort: Schallschutz")},
      {QStringLiteral("Komfort_Gesundheit"), QStringLiteral("Komfort: Gesundheit")},
      {QStringLiteral("Komfort_Wert"), QStringLiteral("Komfort: Werterhalt")},
      {QStringLiteral("Komfort_Sicherheit"), QStringLiteral("Komfort: Sicherheit")},
      {QStringLiteral("Komfort_Arch"), QStringLiteral("Komfort: Architektur")},
      {QStringLiteral("Komfort_Barriere"), QStringLiteral("Komfort: Barrierefreiheit")},
  };
  // Guard that lets the loops run only on the first call. Name_1 is missing from the initialiser
  // list above and is inserted in the first pass of the first loop, so from the second call on the
  // test fails and the whole block is skipped. Entering Name_1 by hand in the list would switch
  // off all the numbered captions below, not just this one.
  if (!t.contains(QStringLiteral("Name_1"))) {
    // Seven measures with four fields each: one name and three versions of the work. The upper
    // bound is the only place that fixes the number of measures here; a field Name_8 would get no
    // caption.
    for (int n = 1; n <= 7; ++n) {
      // The prefix m is shared by the four captions of a measure, so that its columns can be told
      // apart in the grid. For n = 3 it reads "Maßnahme 3: " and gives "Maßnahme 3: Bezeichnung"
      // for Name_3.
      const QString k = QString::number(n), m = QStringLiteral("Maßnahme ") + k + QStringLiteral(": ");
      t.insert(QStringLiteral("Name_") + k, m + QStringLiteral("Bezeichnung"));
      // The key has the version first and the measure second, the caption the other way round.
      // With a = 2 and n = 5 the field Ausf2_5 gets "Maßnahme 5: Ausführung 2". Swapping the two
      // arg calls would still give existing keys for small numbers, but with the wrong captions.
      for (int a = 1; a <= 3; ++a)
        t.insert(QStringLiteral("Ausf%1_%2").arg(a).arg(n), m + QStringLiteral("Ausführung ") + QString::number(a));
    }
    // The families that come in threes. Each pass adds five entries that share the digit k, so a
    // family with another number of fields needs a loop of its own.
    for (int n = 1; n <= 3; ++n) {
      const QString k = QString::number(n);
      t.insert(QStringLiteral("iSFPHOpti") + k, QStringLiteral("Heizungsoptimierung ") + k);
      t.insert(QStringLiteral("iSFPVort") + k, QStringLiteral("Vorteil ") + k);
      t.insert(QStringLiteral("Prinzipskizze") + k, QStringLiteral("Prinzipskizze ") + k);
      t.insert(QStringLiteral("PrinzipSchritt") + k, QStringLiteral("Prinzipskizze Schritt ") + k);
      // Here the digit stands inside the field name and not at its end: n = 2 gives the key
      // iSFPSkizze2Text and the caption "Text zur Skizze 2". The key is therefore put together
      // from three parts.
      t.insert(QStringLiteral("iSFPSkizze") + k + QStringLiteral("Text"), QStringLiteral("Text zur Skizze ") + k);
    }
    // Five usages, each with a pair of fields: the usage itself and its share in percent. Both
    // captions carry the same number, which is what links the two columns for the reader.
    for (int n = 1; n <= 5; ++n) {
      const QString k = QString::number(n);
      t.insert(QStringLiteral("LCAUsage") + k, QStringLiteral("QNG-Nutzung ") + k);
      // The number comes before the word Fraction, as in LCAUsage3Fraction, which becomes "Anteil
      // QNG-Nutzung 3 [%]". The district heating shares further down are built the other way, with
      // the number last; the two patterns must not be made alike, because the keys have to equal
      // the field names.
      t.insert(QStringLiteral("LCAUsage") + k + QStringLiteral("Fraction"), QStringLiteral("Anteil QNG-Nutzung ") + k + QStringLiteral(" [%]"));
    }
    // The district heating processes are numbered 6 to 9, so the loop does not start at 1. A field
    // LCAFW1 would find no entry and get an empty caption. The fixed entries LCAFWPENRT and
    // LCAFWGWP share the prefix but end in letters, so they cannot collide with the generated
    // keys.
    for (int n = 6; n <= 9; ++n) {
      const QString k = QString::number(n);
      t.insert(QStringLiteral("LCAFW") + k, QStringLiteral("Fernwärme Prozess ") + k);
      // Number at the end: n = 7 gives LCAFWFraction7 with the caption "Anteil Fernwärme Prozess 7
      // [%]", next to LCAFW7 with "Fernwärme Prozess 7".
      t.insert(QStringLiteral("LCAFWFraction") + k, QStringLiteral("Anteil Fernwärme Prozess ") + k + QStringLiteral(" [%]"));
    }
  }
  // Returning a reference avoids a copy of the map for each column asked for. It stays valid after
  // the call because the map is static, and it is const so that a caller cannot add or change
  // entries.
  return t;
}

// The roadmap flags and the combination bits are set by the calculation and the combination of
// variants; the photovoltaic values and the other switches are those of older files (the
// converter turns them into services rows).
const QStringList& VariantenIntern() {
  // Complete in its initialiser and so const; no loop adds to it. None of these names has an entry
  // in VariantenTitel: a field is either captioned there or hidden here. A field that is moved
  // from one group to the other has to be taken out of the first, since the two lookups do not
  // know of each other.
  static const QStringList t =
      QStringList{QStringLiteral("KombiBit"),       QStringLiteral("DENAAW"),          QStringLiteral("DENADach"),
                  QStringLiteral("DENAFenster"),    QStringLiteral("DENABoden"),       QStringLiteral("DENAHeizung"),
                  QStringLiteral("DENAWW"),         QStringLiteral("DENAWLA"),         QStringLiteral("DENAerhLW"),
                  QStringLiteral("DENAAnlagenKurz"), QStringLiteral("DENAHID"),        QStringLiteral("DENAETR"),
                  QStringLiteral("WBMode"),         QStringLiteral("Dichtheit"),       QStringLiteral("Ep"),
                  QStringLiteral("UseEp"),          QStringLiteral("AnlagenCode"),     QStringLiteral("ZiEinzel"),
                  QStringLiteral("ZiKfW85"),        QStringLiteral("KfWWGKuehlung"),   QStringLiteral("SanBWZeitraum"),
                  QStringLiteral("PVValidSimulation"), QStringLiteral("PVModuleCount1"), QStringLiteral("PVOrientation1"),
                  QStringLiteral("PVIncline1"),     QStringLiteral("PVSoilingFactor1"), QStringLiteral("PVRearVentilation1"),
                  QStringLiteral("PVModuleTracking1"), QStringLiteral("PVDIN15316"),  QStringLiteral("PVAllwaysDIN15316"),
                  QStringLiteral("PVStorage"),      QStringLiteral("PVStorageCapacity"), QStringLiteral("PVKpkExtern")};
  return t;
}

// Captions of the second project record, used for kGridProjekt2. This record has no counterpart to
// VariantenIntern and ProjektIntern: ProjektSpalteIntern answers false for each of its fields. A
// field without an entry here is therefore not reported as internal but merely gets an empty
// caption.
const TTitel& Projekt2Titel() {
  static TTitel t = {
      {QStringLiteral("AnzKlima"), QStringLiteral("Anzahl Klimaanlagen")},
      {QStringLiteral("KlimaInspectionDate"), QStringLiteral("Fälligkeit Inspektion Klimaanlagen")},
      {QStringLiteral("BPI"), QStringLiteral("Baupreisindex")},
      {QStringLiteral("Regionalfaktor"), QStringLiteral("Regionalfaktor")},
      {QStringLiteral("GEG24Exception"), QStringLiteral("Ausnahme- oder Übergangsregelung § 71 GEG 2024")},
      {QStringLiteral("bGEG24HasEEException"), QStringLiteral("Ausnahme § 71 GEG 2024 gilt")},
      {QStringLiteral("QNGModus"), QStringLiteral("QNG-Anforderungsniveau")},
      {QStringLiteral("bPartOfBuilding"), QStringLiteral("Gebäudeteil")},
      {QStringLiteral("bPassiveCooling"), QStringLiteral("passive Kühlung")},
      {QStringLiteral("iSFPGeneralText"), QStringLiteral("Allgemeiner Text")},
      {QStringLiteral("iSFPBaujahrErgaenzung"), QStringLiteral("Ergänzung zum Baujahr")},
      {QStringLiteral("iSFPBaujahrHeizungErgaenzung"), QStringLiteral("Ergänzung zum Baujahr der Heizung")},
      {QStringLiteral("iSFPSan1"), QStringLiteral("Sanierung 1")},
      {QStringLiteral("iSFPSan2"), QStringLiteral("Sanierung 2")},
      {QStringLiteral("iSFPSan3"), QStringLiteral("Sanierung 3")},
      {QStringLiteral("iSFPBestaetigungRichtigeDaten"), QStringLiteral("Gebäudedaten vor Ort aufgenommen und geprüft")},
      {QStringLiteral("iSFPBestaetigungMassnahmen"), QStringLiteral("Maßnahmen mit dem Eigentümer besprochen")},
      {QStringLiteral("iSFPBestaetigungAbweichungen"), QStringLiteral("Abweichungen vom Standardvorgehen erläutert")},
  };
  // Bild1Quelle serves as the mark that the picture sources have been added; it is not in the list
  // above and is the first key the loop inserts. The loop gives Bild1Quelle to Bild14Quelle. The
  // matching picture texts Bild1Text to Bild14Text are captioned in ProjektTitel, so a change in
  // the number of pictures concerns both loops.
  if (!t.contains(QStringLiteral("Bild1Quelle")))
    for (int n = 1; n <= 14; ++n) t.insert(QStringLiteral("Bild%1Quelle").arg(n), QStringLiteral("Quelle Bild %1").arg(n));
  return t;
}

// Captions of the project record, used for the project grid and the economics grid alike, since
// both look up the same map. Besides the fixed entries it takes captions from the tariff and
// emission tables, so that a carrier added to TarifZeilen or EmissionZeilen gets its captions
// without an edit here. Everything is put together on the first call and kept until the program
// ends.
const TTitel& ProjektTitel() {
  static TTitel t = {
      // Project page and the project dialogs.
      {QStringLiteral("Projektbezeichnung"), QStringLiteral("Projektbezeichnung")},
      {QStringLiteral("Straße"), QStringLiteral("Straße")},
      {QStringLiteral("PLZ"), QStringLiteral("PLZ")},
      {QStringLiteral("Ort"), QStringLiteral("Ort")},
      {QStringLiteral("Bearbeiter"), QStringLiteral("Bearbeiter")},
      {QStringLiteral("Gemarkung"), QStringLiteral("Gemarkung")},
      {QStringLiteral("Flurnummer"), QStringLiteral("Flurnummer")},
      {QStringLiteral("Aktenzeichen"), QStringLiteral("Aktenzeichen")},
      {QStringLiteral("BHTelefon"), QStringLiteral("Telefon Kunde")},
      {QStringLiteral("BHFax"), QStringLiteral("Fax Kunde")},
      {QStringLiteral("Gebaeudeteil"), QStringLiteral("Gebäudeteil")},
      {QStringLiteral("Gebaeudetyp2"), QStringLiteral("Gebäudetyp 2")},
      {QStringLiteral("Gebaeudetyp3"), QStringLiteral("Gebäudetyp 3")},
      {QStringLiteral("GTypAnteil1"), QStringLiteral("Anteil Gebäudetyp 1 [%]")},
      {QStringLiteral("GTypAnteil2"), QStringLiteral("Anteil Gebäudetyp 2 [%]")},
      {QStringLiteral("GTypAnteil3"), QStringLiteral("Anteil Gebäudetyp 3 [%]")},
      {QStringLiteral("BJGebaeude"), QStringLiteral("Baujahr Gebäude (Text)")},
      {QStringLiteral("BjWaermeerzeuger"), QStringLiteral("Baujahr Wärmeerzeuger (Text)")},
      {QStringLiteral("BjAnlage"), QStringLiteral("Baujahr Anlagentechnik")},
      {QStringLiteral("BJKlima"), QStringLiteral("Baujahr Klimaanlage")},
      {QStringLiteral("Baudenkmal"), QStringLiteral("Baudenkmal")},
      {QStringLiteral("Erhebung"), QStringLiteral("Datenerhebung durch")},
      {QStringLiteral("Anlass"), QStringLiteral("Anlass der Ausstellung")},
      {QStringLiteral("Firstpage"), QStringLiteral("erste Seitennummer")},
      {QStringLiteral("RegNr"), QStringLiteral("Registriernummer")},
      {QStringLiteral("EAW_Date"), QStringLiteral("Ausstellungsdatum Energieausweis")},
      {QStringLiteral("EAW_Date_Jur"), QStringLiteral("Datum Energieausweis (rechtlich)")},
      {QStringLiteral("EAW_Fernwaerme"), QStringLiteral("Bezeichnung Fernwärme")},
      {QStringLiteral("EAWErneuerbareEnergie"), QStringLiteral("erneuerbare Energien: Art")},
      {QStringLiteral("EAWErneuerbareVerwendung"), QStringLiteral("erneuerbare Energien: Verwendung")},
      {QStringLiteral("AushangpflichtNWG"), QStringLiteral("Aushangpflicht")},
      {QStringLiteral("PublicBuilding"), QStringLiteral("öffentliches Gebäude")},
      {QStringLiteral("AService"), QStringLiteral("Fläche der gekühlten Gewerbefläche [m²]")},
      {QStringLiteral("Beschaeftigte"), QStringLiteral("Anzahl der Beschäftigten pro Tag")},
      {QStringLiteral("Sitzplaetze"), QStringLiteral("Anzahl der Sitzplätze im Restaurant")},
      {QStringLiteral("TurnhalleNutzer"), QStringLiteral("Anzahl der Personen pro Tag")},
      {QStringLiteral("bShower"), QStringLiteral("mit Duschen")},
      {QStringLiteral("NutzungSimple"), QStringLiteral("Nutzung vereinfachtes Verfahren")},
      {QStringLiteral("HNF"), QStringLiteral("Hauptnutzfläche [m²]")},
      {QStringLiteral("NF"), QStringLiteral("Nutzfläche [m²]")},
      {QStringLiteral("BGF"), QStringLiteral("Bruttogrundfläche [m²]")},
      {QStringLiteral("AnzVG"), QStringLiteral("Anzahl Vollgeschosse")},
      {QStringLiteral("Anc"), QStringLiteral("gekühlte Fläche Anc [m²]")},
      // Geometry of the building (its dialog on the building page).
      {QStringLiteral("LK"), QStringLiteral("charakteristische Länge L [m]")},
      {QStringLiteral("Bk"), QStringLiteral("charakteristische Breite B [m]")},
      {QStringLiteral("hg"), QStringLiteral("Geschosshöhe hg [m]")},
      {QStringLiteral("HRoom"), QStringLiteral("lichte Raumhöhe [m]")},
      {QStringLiteral("NG"), QStringLiteral("Anzahl beheizter Geschosse")},
      {QStringLiteral("UseNgForLandB"), QStringLiteral("alle Geschosse eingegeben")},
      // Climate and ground.
      {QStringLiteral("Klima"), QStringLiteral("Klima")},
      {QStringLiteral("Klimaregion"), QStringLiteral("Sommer-Klimaregion")},
      {QStringLiteral("UseTa"), QStringLiteral("Außentemperaturen aus den Klimadaten verwenden")},
      {QStringLiteral("OutsideTemp"), QStringLiteral("maßgebende Außentemperatur [°C]")},
      {QStringLiteral("WGInsideTemp"), QStringLiteral("Innentemperatur Wohngebäude [°C]")},
      {QStringLiteral("UseKlimaEVFaktor"), QStringLiteral("Verbrauchsfaktor mit Klimafaktor")},
      {QStringLiteral("UseEVFaktor"), QStringLiteral("Verbrauchsfaktor verwenden")},
      {QStringLiteral("GroundType"), QStringLiteral("Erdreich Art")},
      {QStringLiteral("GroundLocation"), QStringLiteral("Erdreich Lage")},
      {QStringLiteral("GroundZw"), QStringLiteral("Erdreich zw")},
      {QStringLiteral("GroundGw"), QStringLiteral("Erdreich gw")},
      {QStringLiteral("UGBeheizt"), QStringLiteral("Untergeschoss beheizt")},
      // Economics: the energy carriers' prices (dialog "Energieträger - Daten").
      {QStringLiteral("SGrundpNT"), QStringLiteral("Strom Grundpreis [€/a] NT")},
      {QStringLiteral("SGrundpHT"), QStringLiteral("Strom Grundpreis [€/a] HT")},
      {QStringLiteral("SLeistungspNT"), QStringLiteral("Strom Leistungsp. [€/a] NT")},
      {QStringLiteral("SLeistungspHT"), QStringLiteral("Strom Leistungsp. [€/a] HT")},
      {QStringLiteral("SArbeitspNT"), QStringLiteral("Strom Arbeitsp. [€/kWh] NT")},
      {QStringLiteral("SArbeitspHT"), QStringLiteral("Strom Arbeitsp. [€/kWh] HT")},
      {QStringLiteral("SGewichtung"), QStringLiteral("Strom Gewichtung NT/HT")},
      {QStringLiteral("PStrom"), QStringLiteral("Strom Preissteigerung [%]")},
      {QStringLiteral("SonderStrom"), QStringLiteral("Sondertarif Erzeuger")},
      {QStringLiteral("SEinspeiseV"), QStringLiteral("Einspeisevergütung PV [€/kWh]")},
      {QStringLiteral("FGrundpreis"), QStringLiteral("Fernwärme Grundpreis [€/a]")},
      {QStringLiteral("FArbeitspreis"), QStringLiteral("Fernwärme Arbeitspreis [€/kWh]")},
      {QStringLiteral("PFern"), QStringLiteral("Fernwärme Preissteigerung [%]")},
      {QStringLiteral("ArbeitspreisErmittlung"), QStringLiteral("Ermittlung der Energietarife")},
      {QStringLiteral("bDistrictHeatingWithCoal"), QStringLiteral("KWK/HW werden mit Kohle betrieben")},
      {QStringLiteral("EmCOExtern"), QStringLiteral("CO2-Emission Nah-/Fernwärme extern [g/kWh]")},
      // Shorter than the long labels of their check boxes.
      {QStringLiteral("VereinfachungNWG214"), QStringLiteral("NWG: Vereinfachung DIN 18599-1 Anhang D")},
      {QStringLiteral("NFWFulfillmentRatio"), QStringLiteral("Deckungsanteil Fernwärme/-kälte (0 bis 1)")},
      {QStringLiteral("FPDistrictHeating"), QStringLiteral("Primärenergiefaktor Fernwärme")},
      {QStringLiteral("EG_DistrictHeating"), QStringLiteral("Anteil erneuerbarer Energien Fernwärme [%]")},
      {QStringLiteral("UseOwnBiogas"), QStringLiteral("eigener Biogasanteil")},
      {QStringLiteral("aBiogas"), QStringLiteral("Biogasanteil [%]")},
      {QStringLiteral("Sonstfp"), QStringLiteral("Primärenergiefaktor sonstiger Energieträger")},
      {QStringLiteral("Nutzung1"), QStringLiteral("Nutzungsdauer Bau [a]")},
      {QStringLiteral("Nutzung2"), QStringLiteral("Nutzungsdauer Technik [a]")},
      {QStringLiteral("Kreditlaufzeit"), QStringLiteral("Kreditlaufzeit [a]")},
      {QStringLiteral("UseSimpleOeko"), QStringLiteral("vereinfachte Wirtschaftlichkeitsberechnung")},
      {QStringLiteral("UseISFP"), QStringLiteral("individueller Sanierungsfahrplan")},
      {QStringLiteral("iSFPInstandIst"), QStringLiteral("Instandhaltungskosten Ist-Zustand [€/a]")},
      {QStringLiteral("iSFPWartungIst"), QStringLiteral("Wartungskosten Ist-Zustand [€/a]")},
      {QStringLiteral("iSFPBauGesamt"), QStringLiteral("Gesamtkosten Bau [€]")},
      {QStringLiteral("iSFPTechnikGesamt"), QStringLiteral("Gesamtkosten Anlagentechnik [€]")},
      // Measured consumption (dialog "Verbrauchsdaten").
      {QStringLiteral("VerbrauchModus"), QStringLiteral("Art der Abrechnung 1")},
      {QStringLiteral("VerbrauchModus2"), QStringLiteral("Art der Abrechnung 2")},
      {QStringLiteral("VETR1"), QStringLiteral("1. überwiegender Energieträger")},
      {QStringLiteral("VETR2"), QStringLiteral("2. zusätzlicher Energieträger")},
      {QStringLiteral("sonstETR"), QStringLiteral("sonstiger 1. Energieträger")},
      {QStringLiteral("EmCOSonst"), QStringLiteral("CO2 sonstiger Energieträger [g/kWh]")},
      {QStringLiteral("VStart1"), QStringLiteral("Abrechnung ab (1)")},
      {QStringLiteral("VStart2"), QStringLiteral("Abrechnung ab (2)")},
      {QStringLiteral("VStartStrom"), QStringLiteral("Abrechnung ab (Strom)")},
      {QStringLiteral("VModus4Dauer"), QStringLiteral("Zeitraum 1 [Monate]")},
      {QStringLiteral("VModus4Dauer2"), QStringLiteral("Zeitraum 2 [Monate]")},
      {QStringLiteral("VModus4StromDauer"), QStringLiteral("Zeitraum Strom [Monate]")},
      {QStringLiteral("VGes1"), QStringLiteral("Verbrauch 1")},
      {QStringLiteral("VGes2"), QStringLiteral("Verbrauch 2")},
      {QStringLiteral("VTW1"), QStringLiteral("Anteil WW 1")},
      {QStringLiteral("VTW2"), QStringLiteral("Anteil WW 2")},
      {QStringLiteral("VCooling1"), QStringLiteral("Anteil Kälte 1")},
      {QStringLiteral("VCooling2"), QStringLiteral("Anteil Kälte 2")},
      {QStringLiteral("VLeerH1"), QStringLiteral("fleer H (1)")},
      {QStringLiteral("VLeerH2"), QStringLiteral("fleer H (2)")},
      {QStringLiteral("VLeerTW1"), QStringLiteral("fleer TW + K (1)")},
      {QStringLiteral("VLeerTW2"), QStringLiteral("fleer TW + K (2)")},
      {QStringLiteral("VStrom"), QStringLiteral("Stromverbrauch gesamt [kWh]")},
      {QStringLiteral("VLeerStrom"), QStringLiteral("fleer Strom")},
      {QStringLiteral("VStromCooling"), QStringLiteral("Strom Anteil Kälte [kWh]")},
      {QStringLiteral("VStromH"), QStringLiteral("Strom enthält Zusatzheizung")},
      {QStringLiteral("VStromWW"), QStringLiteral("Strom enthält Warmwasser")},
      {QStringLiteral("VStromL"), QStringLiteral("Strom enthält Lüftung")},
      {QStringLiteral("VStromK"), QStringLiteral("Strom enthält Kühlung")},
      {QStringLiteral("VStromB"), QStringLiteral("Strom enthält Beleuchtung")},
      {QStringLiteral("VStromSteam"), QStringLiteral("Strom enthält Be-/Entfeuchtung")},
      {QStringLiteral("VStromSonst"), QStringLiteral("Strom enthält Sonstiges")},
      {QStringLiteral("sonstStrom"), QStringLiteral("Strom sonstiger Zweck")},
      {QStringLiteral("VStromAufzug"), QStringLiteral("Strom enthält Aufzüge")},
      {QStringLiteral("VWWAprox"), QStringLiteral("Warmwasserverbrauch gemäß HeizkostenV schätzen")},
      {QStringLiteral("VWWSolar"), QStringLiteral("Solaranlage für TW vorhanden")},
      {QStringLiteral("VWWDezentral"), QStringLiteral("Warmwasser dezentral mit Zuschlag")},
      {QStringLiteral("Awwdez"), QStringLiteral("versorgte Fläche WW dezentral [m²]")},
      {QStringLiteral("ETRWWDez"), QStringLiteral("Energieträger dezentrales WW")},
      {QStringLiteral("WWDezentralAnteil"), QStringLiteral("Anteil dezentrales WW [%]")},
      {QStringLiteral("WWBathIncluded"), QStringLiteral("Warmwasser mit Badezuschlag")},
      {QStringLiteral("VZuschlagKuehlung"), QStringLiteral("vorhandene Kühlung mit Zuschlag")},
      {QStringLiteral("KDezentralAnteil"), QStringLiteral("Anteil Kälte ü. Strom [%]")},
      {QStringLiteral("CheckSoWS"), QStringLiteral("sommerlicher Wärmeschutz eingehalten")},
      // Ventilation concept (dialog DIN 1946-6).
      {QStringLiteral("Lueftungskonzept"), QStringLiteral("Art der Lüftung")},
      {QStringLiteral("DIN1946_A"), QStringLiteral("Nutzfläche A [m²] (NE)")},
      {QStringLiteral("DIN1946_Bezeichnung"), QStringLiteral("Bezeichnung der Nutzungseinheit")},
      {QStringLiteral("DIN1946_Windlage"), QStringLiteral("windschwache Lage")},
      {QStringLiteral("DIN1946_Windklasse"), QStringLiteral("Gebäudelage")},
      {QStringLiteral("DIN1946_Hoehenlage"), QStringLiteral("Höhenlage der NE")},
      {QStringLiteral("DIN1946_Geschosse"), QStringLiteral("eingeschossige Nutzungseinheiten")},
      {QStringLiteral("DIN1946_NoWindowRoom"), QStringLiteral("Räume ohne Fenster")},
      {QStringLiteral("DIN1946_WS"), QStringLiteral("Wärmeschutzniveau")},
      {QStringLiteral("DIN1946_n50"), QStringLiteral("n50 Lüftungskonzept [1/h]")},
      {QStringLiteral("DIN1946_Belegung"), QStringLiteral("Belegung")},
      {QStringLiteral("DIN1946_Fassade"), QStringLiteral("mehr als eine windausgesetzte Fassade")},
      {QStringLiteral("AbwaermeDeckung"), QStringLiteral("Deckungsanteil sonstige Abwärme")},
      // Renewable energies (the page's check boxes and the choice beside each).
      {QStringLiteral("EEI1"), QStringLiteral("solarthermische Anlage: Nachweis")},
      {QStringLiteral("EEI2"), QStringLiteral("Biomasse: Art")},
      {QStringLiteral("EEI3"), QStringLiteral("Wärmepumpe: Art")},
      {QStringLiteral("EEI5"), QStringLiteral("Abwärme: Art")},
      {QStringLiteral("EEI8"), QStringLiteral("Fernwärme/-kälte: Art")},
      {QStringLiteral("EEI9"), QStringLiteral("Strom aus erneuerbaren Energien: Anrechnung")},
  };
  // Guard for the one-time fill, as in VariantenTitel, but with a key that none of the loops with
  // fixed names below produces. It can only come from a row of TarifZeilen. If no row named the
  // field TGas any more, the block would run on each call: the result would stay the same, because
  // insert replaces equal entries, but every caption lookup would rebuild all of them.
  if (!t.contains(QStringLiteral("TGas"))) {
    // Each tariff row names the record fields of one energy carrier and the carrier's caption.
    // From it come a price, a yearly increase and, where there is one, a base price, so that up to
    // three columns begin with the same carrier name.
    for (const TTarifZeile& z : TarifZeilen()) {
      // The caption is decoded as UTF-8, which umlauts need. The field names below go through
      // QLatin1String, which takes one byte as one character; they match only as long as the names
      // in the table are plain ASCII.
      const QString carrier = QString::fromUtf8(z.Caption);
      t.insert(QLatin1String(z.Preis), carrier + QStringLiteral(" Energiepreis [€/E]"));
      t.insert(QLatin1String(z.Steigerung), carrier + QStringLiteral(" Preissteigerung [%]"));
      // A carrier without a base price has a null pointer here, and the test keeps it from adding
      // an entry with an empty key. Preis and Steigerung are used without such a test, so every
      // row of the table has to name both.
      if (z.Grundpreis) t.insert(QLatin1String(z.Grundpreis), carrier + QStringLiteral(" Grundpreis [€/a]"));
    }
    // Gives captions to the emission fields of just those carriers that have a row in
    // EmissionZeilen. ProjektIntern runs over the same table and hides the numbers from 1 to 20
    // that are not in it, so each number in that range is either captioned here or hidden there. A
    // new row moves its pair from hidden to shown by itself.
    for (const TEmissionZeile& z : EmissionZeilen()) {
      t.insert(QStringLiteral("EmSO%1").arg(z.Nr), QStringLiteral("SOx %1 [g/MWh]").arg(QString::fromUtf8(z.Caption)));
      t.insert(QStringLiteral("EmNO%1").arg(z.Nr), QStringLiteral("NOx %1 [g/MWh]").arg(QString::fromUtf8(z.Caption)));
    }
    // Four monthly series, indoor and outdoor temperature and indoor and outdoor relative
    // humidity, numbered from 1 for the first month without leading zeros: m = 12 gives Ti12,
    // Ta12, RelFi12 and RelFa12. In the field names a trailing i means inside and a trailing a
    // means outside.
    for (int m = 1; m <= 12; ++m) {
      t.insert(QStringLiteral("Ti%1").arg(m), QStringLiteral("Innentemperatur Monat %1 [°C]").arg(m));
      t.insert(QStringLiteral("Ta%1").arg(m), QStringLiteral("Außentemperatur Monat %1 [°C]").arg(m));
      t.insert(QStringLiteral("RelFi%1").arg(m), QStringLiteral("rel. Feuchte innen Monat %1").arg(m));
      t.insert(QStringLiteral("RelFa%1").arg(m), QStringLiteral("rel. Feuchte außen Monat %1").arg(m));
    }
    for (int n = 1; n <= 14; ++n) t.insert(QStringLiteral("Bild%1Text").arg(n), QStringLiteral("Bildtext %1").arg(n));
    // Covers DENAKurz1 to DENAKurz8 only. The related names DENAKurz5Zone and DENAKurz6Zone are
    // not formed by this pattern; they stand in ProjektIntern and stay hidden.
    for (int n = 1; n <= 8; ++n) t.insert(QStringLiteral("DENAKurz%1").arg(n), QStringLiteral("Vereinfachung Datenerfassung %1").arg(n));
    // Three modernisation proposals with part, description and combination. Their payback time and
    // costs are added by a second loop with the same bounds further down; a change in the number
    // of proposals has to be made in both.
    for (int n = 1; n <= 3; ++n) {
      t.insert(QStringLiteral("ModBau%1").arg(n), QStringLiteral("Modernisierung %1: Bauteil").arg(n));
      t.insert(QStringLiteral("ModBesch%1").arg(n), QStringLiteral("Modernisierung %1: Beschreibung").arg(n));
      t.insert(QStringLiteral("ModKombi%1").arg(n), QStringLiteral("Modernisierung %1: in Kombination").arg(n));
    }
    // The two special proofs: the page names their fields alike on both sheets, the columns say
    // which proof they belong to.
    const char* gruppen[] = {"opak", "transparent", "Vorhangfassade", "Lichtband/-kuppel"};
    // Both proofs use the same field names, told apart by a number. That number sits in two
    // different places: the U-value fields always carry it, the other fields only for the second
    // proof.
    for (int nr = 1; nr <= 2; ++nr) {
      // Suffix and caption prefix of the proof. The suffix s is empty for the first proof and "2"
      // for the second, so SonderHt belongs to proof 1 and SonderHt2 to proof 2. The prefix n
      // always shows the number, so the first proof's columns are marked in the grid although
      // their field names are not.
      const QString s = nr == 1 ? QString() : QStringLiteral("2"), n = QStringLiteral("Sondernachweis %1: ").arg(nr);
      // Eight mean U-values: four groups of building parts times two temperature ranges. The index
      // runs through the groups twice, with i % 4 choosing the group and i < 4 the range, so
      // fields 1 to 4 are for 19 °C and above and 5 to 8 for below. With nr = 2 and i = 5 the key
      // is SonderU26 and the caption "Sondernachweis 2: Umean transparent < 19 °C [W/m²K]". The
      // order of gruppen must therefore follow the numbering of the fields.
      for (int i = 0; i < 8; ++i)
        t.insert(QStringLiteral("SonderU%1%2").arg(nr).arg(i + 1),
                 n + QStringLiteral("Umean %1 %2 [W/m²K]")
                         .arg(QString::fromUtf8(gruppen[i % 4]), i < 4 ? QStringLiteral("≥ 19 °C") : QStringLiteral("< 19 °C")));
      // Pairs of base name and caption for the fields both proofs have in common. The names are
      // given without the suffix, which is added on insertion. Captions hold characters beyond
      // ASCII, such as the superscript two, and are decoded as UTF-8; the names are ASCII and need
      // no decoding.
      const std::pair<const char*, const char*> felder[] = {
          {"SonderBezeichnung", "Bezeichnung"},         {"SonderHt", "Begrenzung Ht'"},
          {"SonderHtMax", "Ht' max. [W/m²K]"},          {"SonderHtEnEV", "Ht' max. Anteil Referenz [%]"},
          {"SonderHtRef", "Ht' mit Referenz vergleichen"}, {"SonderQp", "Begrenzung Qp\""},
          {"SonderQpMax", "Qp\" max. [kWh/m²a]"},      {"SonderQpEnEV", "Qp\" max. Anteil Referenz [%]"},
          {"SonderNoEnEV", "kein öffentlich-rechtlicher Nachweis"}, {"SonderKfW", "Effizienzhaus"},
          {"SonderEE", "EE-Nachweis nach BEG"},         {"SonderUmean", "Begrenzung Umean"}};
      // Joins base name and suffix to the key and prefix and title to the caption. For nr = 2 the
      // pair SonderKfW gives the key SonderKfW2 and "Sondernachweis 2: Effizienzhaus"; for nr = 1
      // the key stays SonderKfW.
      for (const auto& [feld, titel] : felder) t.insert(QLatin1String(feld) + s, n + QString::fromUtf8(titel));
    }
    for (int n = 1; n <= 3; ++n) {
      t.insert(QStringLiteral("ModAmortisation%1").arg(n), QStringLiteral("Modernisierung %1: Amortisationszeit").arg(n));
      t.insert(QStringLiteral("ModKosten%1").arg(n), QStringLiteral("Modernisierung %1: Kosten je eingesparte kWh").arg(n));
    }
    // The recommendations are marked partly by digits and partly by letters, hence a list of
    // strings in place of a counter. VTipp1 becomes "Empfehlung 1" and VTippA "Empfehlung A".
    for (const char* k : {"1", "2", "A", "B", "C", "D", "E"}) t.insert(QStringLiteral("VTipp") + QLatin1String(k), QStringLiteral("Empfehlung ") + QLatin1String(k));
    // Only the lettered recommendations have combinations, two each; there is no entry for 1 and
    // 2. The key has the combination number before the letter, the caption the letter first:
    // Kombi2C becomes "Empfehlung C: Kombination 2".
    for (const char* k : {"A", "B", "C", "D", "E"})
      for (int n = 1; n <= 2; ++n)
        t.insert(QStringLiteral("Kombi%1").arg(n) + QLatin1String(k), QStringLiteral("Empfehlung %1: Kombination %2").arg(QLatin1String(k)).arg(n));
  }
  return t;
}

// What the program keeps for itself (record counters, synchronisation and certificate state,
// the live table's and chart's choice) and values that nothing reads any more.
const QStringList& ProjektIntern() {
  // The list is built by a lambda that is called at once, so the emission loop can take part and
  // the result can still be const. This makes a guard like the one in the caption maps
  // unnecessary. EmissionZeilen is read only on this first call; rows added to it later would not
  // change the list.
  static const QStringList t = [] {
    QStringList l = {QStringLiteral("IDCounter"),     QStringLiteral("SyncState"),       QStringLiteral("NoChange"),
                     QStringLiteral("OldKlima"),      QStringLiteral("DENAMode"),        QStringLiteral("EAWCreated"),
                     QStringLiteral("EAWValid"),      QStringLiteral("EAWUsername"),     QStringLiteral("EAWLocked"),
                     QStringLiteral("EAWKontrolle"),  QStringLiteral("TabelleName"),     QStringLiteral("GrafikName"),
                     QStringLiteral("Modus"),         QStringLiteral("ADIN276"),         QStringLiteral("AltB"),
                     QStringLiteral("AltH"),          QStringLiteral("AltK"),            QStringLiteral("AltL"),
                     QStringLiteral("AltTW"),         QStringLiteral("CheckAltE"),       QStringLiteral("CheckCO"),
                     QStringLiteral("BAFANr"),        QStringLiteral("BHBriefanrede"),   QStringLiteral("DENAKurz5Zone"),
                     QStringLiteral("DENAKurz6Zone"), QStringLiteral("DIN1946_n"),       QStringLiteral("EAWLueftung"),
                     QStringLiteral("EAWNextInspection"), QStringLiteral("EAW_Date_Reason"), QStringLiteral("B"),
                     QStringLiteral("FVerbrauch"),    QStringLiteral("MwSt"),            QStringLiteral("PauschAnlBaualter"),
                     QStringLiteral("PauschAnzGauben"), QStringLiteral("PauschAnzKeller"), QStringLiteral("PauschLGauben"),
                     QStringLiteral("SanBWAnlage"),   QStringLiteral("SanBWFoerderung"), QStringLiteral("SanBWV1"),
                     QStringLiteral("SanBWV2"),       QStringLiteral("SanBWZielV"),      QStringLiteral("Sonderzone1"),
                     QStringLiteral("Sonderzone2"),   QStringLiteral("Sonderzone3"),     QStringLiteral("VStromModus4"),
                     QStringLiteral("VWWModus4"),     QStringLiteral("bSubstractPVGain"),
                     QStringLiteral("EEB6"),          QStringLiteral("EEB33"),           QStringLiteral("EEI4"),
                     QStringLiteral("EEI7")};
    // Emission pairs of carriers the emission dialog does not show.
    for (int n = 1; n <= 20; ++n) {
      // Searches the whole emission table for the number n and keeps true once a row matches. The
      // order of the rows and gaps in their numbering do not matter. An empty table would leave
      // all twenty pairs hidden.
      bool shown = false;
      for (const TEmissionZeile& z : EmissionZeilen()) shown = shown || z.Nr == n;
      // The two fields of a carrier are hidden together, as they are captioned together in
      // ProjektTitel. If no row has the number 7, for instance, EmSO7 and EmNO7 are both added.
      // The range ends at 20, so a higher number without a row would not be hidden by this loop.
      if (!shown) l << QStringLiteral("EmSO%1").arg(n) << QStringLiteral("EmNO%1").arg(n);
    }
    return l;
  }();
  return t;
}

}  // namespace

// Caption of one column, chosen by the kind of grid. An unknown field and a kind not listed here
// both give an empty string, not an error, so an empty result means that there is no caption here
// for that column. It does not tell whether the column is hidden; that is what ProjektSpalteIntern
// answers.
QString ProjektSpaltenTitel(const QString& field, int kind) {
  switch (kind) {
    case kGridVarianten: return VariantenTitel().value(field);
    case kGridProjekt2: return Projekt2Titel().value(field);
    // Both grids show the same record, so the project kind falls through to the economics kind on
    // purpose and one map serves the two. A caption cannot differ between them without splitting
    // this case.
    case kGridProjekt:
    case kGridOekonomie: return ProjektTitel().value(field);
    default: return {};
  }
}

// Tells whether a field belongs to those the grid keeps hidden. The whole name has to match, case
// included: DIN1946_n is internal, while DIN1946_n50 is not and has a caption. The lists are
// searched from front to back, which is enough for their length. For KombiBit in the variant grid
// the result is true and ProjektSpaltenTitel gives an empty string.
bool ProjektSpalteIntern(const QString& field, int kind) {
  switch (kind) {
    case kGridVarianten: return VariantenIntern().contains(field);
    case kGridProjekt:
    case kGridOekonomie: return ProjektIntern().contains(field);
    // Reached by kGridProjekt2 too, which has captions but no list of internal fields. If that
    // record gets values to hide, it needs its own case here.
    default: return false;
  }
}
