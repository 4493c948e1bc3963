// Captions and hidden fields of the building-model grids: zones, rooms, lighting areas, summer
// rooms, elements, services, window constructions and the life-cycle positions. Captions follow
// the labels of the page's panel or of the dialog that edits the field; fields the program keeps
// for itself (links by record number chosen by name on a panel, values of older file generations
// that only the converter reads, values whose meaning depends on the row's kind) stay hidden.
#include "app/project/SpaltenTitelTabellen.h"

#include "project/tables/ProjektTabellenKinds.h"

namespace {

using TTitel = QHash<QString, QString>;

// "X1" … "X12" of a run of numbered fields.
QStringList Reihe(const char* prefix, int von, int bis) {
  QStringList r;
  for (int i = von; i <= bis; ++i) r << QLatin1String(prefix) + QString::number(i);
  return r;
}

const TTitel& ZonenTitel() {
  static const TTitel t = {
      // The page has a conditioning sheet for each kind of building.
      {QStringLiteral("StaticSystem"), QStringLiteral("statische Heizung/Kühlung")},
      {QStringLiteral("VentilationType"), QStringLiteral("Art der Anlage")},
      {QStringLiteral("Volumen"), QStringLiteral("beheiztes Volumen Ve [m³]")},
      {QStringLiteral("LVolumen"), QStringLiteral("Luftvolumen V [m³]")},
      {QStringLiteral("Innentemperatur"), QStringLiteral("Innentemperatur [°C]")},
      {QStringLiteral("Glasflaeche"), QStringLiteral("Glasfläche Wintergarten [m²]")},
      {QStringLiteral("I1"), QStringLiteral("Raumhöhe [m]")},
      {QStringLiteral("L"), QStringLiteral("charakteristische Länge [m]")},
      {QStringLiteral("B"), QStringLiteral("charakteristische Breite [m]")},
      {QStringLiteral("hg"), QStringLiteral("Geschosshöhe [m]")},
      {QStringLiteral("ng"), QStringLiteral("Anzahl Geschosse")},
      {QStringLiteral("UseGeometry"), QStringLiteral("eigene Geometriedaten")},
      {QStringLiteral("ABoden"), QStringLiteral("Grundfläche Bodenplatte [m²]")},
      {QStringLiteral("PBoden"), QStringLiteral("Perimeter Bodenplatte [m]")},
      {QStringLiteral("BBoden"), QStringLiteral("B' [m]")},
      // Ground data (dialog "Daten Erdreich DIN EN ISO 13370"), its group named where the label repeats.
      {QStringLiteral("PFloorToGround"), QStringLiteral("Umfang Bodenplatte [m]")},
      {QStringLiteral("WFloorToGround"), QStringLiteral("Dicke Wände Bodenplatte [m]")},
      {QStringLiteral("FloorToGroundAddInsulation"), QStringLiteral("zusätzliche Randdämmung")},
      {QStringLiteral("DVert"), QStringLiteral("Dicke vert. Dä. [m]")},
      {QStringLiteral("DHorz"), QStringLiteral("Dicke horiz. Dä. [m]")},
      {QStringLiteral("BVert"), QStringLiteral("Höhe vert. Dä [m]")},
      {QStringLiteral("BHorz"), QStringLiteral("Breite horiz. Dä [m]")},
      {QStringLiteral("RVert"), QStringLiteral("R vert. Dä [m²K/W]")},
      {QStringLiteral("RHorz"), QStringLiteral("R horiz. Dä [m²K/W]")},
      {QStringLiteral("PBasement"), QStringLiteral("Umfang Keller [m]")},
      {QStringLiteral("WBasement"), QStringLiteral("Dicke Wände Keller [m]")},
      {QStringLiteral("PElevatedFloor"), QStringLiteral("Umfang aufgest. Bodenplatte [m]")},
      {QStringLiteral("WElevatedFloor"), QStringLiteral("Dicke Wände aufgest. Bodenplatte [m]")},
      {QStringLiteral("RElevatedFloor"), QStringLiteral("Rf,ins [m²K/W]")},
      {QStringLiteral("UElevatedFloor"), QStringLiteral("Uw Kriechraum [W/(m²K)]")},
      {QStringLiteral("eElevatedFloor"), QStringLiteral("e [m²/m]")},
      {QStringLiteral("hElevatedFloor"), QStringLiteral("h aufgest. Bodenplatte [m]")},
      {QStringLiteral("WBZuschlag"), QStringLiteral("Wärmebrückenzuschlag")},
      {QStringLiteral("CWMode"), QStringLiteral("Wärmespeicherfähigkeit")},
      {QStringLiteral("PartialHeating"), QStringLiteral("Teilbeheizung")},
      {QStringLiteral("ZoneUseDichtheit"), QStringLiteral("eigene Gebäudedichtheit")},
      {QStringLiteral("ZoneDKategorie"), QStringLiteral("Kategorie der Gebäudedichtheit")},
      {QStringLiteral("ZoneN50"), QStringLiteral("n50 [1/h]")},
      {QStringLiteral("HasAirTransferDevice"), QStringLiteral("Außenluftdurchlässe")},
      {QStringLiteral("bHasReheatingInformationLink"), QStringLiteral("Informationsverknüpfung Nachheizung")},
      {QStringLiteral("bIncreasedVolumeFlowforCooling"), QStringLiteral("Luftvolumen zur Kühlung erhöht")},
      {QStringLiteral("VZULd"), QStringLiteral("Auslegung Zuluft [m³/h]")},
      {QStringLiteral("VABLd"), QStringLiteral("Auslegung Abluft [m³/h]")},
      {QStringLiteral("Vabl"), QStringLiteral("Anteil Luftheizung [%]")},
      {QStringLiteral("nmechzul"), QStringLiteral("mechanischer Luftwechsel [1/h]")},
      {QStringLiteral("VaGeb"), QStringLiteral("Va,Geb [m³/(m²h)]")},
      {QStringLiteral("fRLT"), QStringLiteral("FRLT")},
      {QStringLiteral("CRLT"), QStringLiteral("cRLT")},
      {QStringLiteral("DHWDemandBasedOn"), QStringLiteral("Warmwasserbedarf bezogen auf")},
      {QStringLiteral("bHasHeatRecoveryShower"), QStringLiteral("Wärmerückgewinnung Dusche")},
      {QStringLiteral("aShower"), QStringLiteral("Anteil Duschen [%]")},
      {QStringLiteral("bRVIsDemandDepending"), QStringLiteral("Lüftungsanlage ist bedarfsgeführt")},
      // The zone's own usage profile (dialog "benutzerdefiniertes Nutzungsprofil").
      {QStringLiteral("UseUserProfile"), QStringLiteral("benutzerdefiniertes Nutzungsprofil")},
      {QStringLiteral("UPUserProfile"), QStringLiteral("Name Nutzungsprofil")},
      {QStringLiteral("UPBeginNutz"), QStringLiteral("Nutzungszeit Beginn")},
      {QStringLiteral("UPEndNutz"), QStringLiteral("Nutzungszeit Ende")},
      {QStringLiteral("UPAnnualOpDays"), QStringLiteral("jährliche Nutzungstage [d/a]")},
      {QStringLiteral("UPAnnualOpHoursDay"), QStringLiteral("jährliche Nutzungsstunden zur Tageszeit [h/a]")},
      {QStringLiteral("UPAnnualOpHoursNight"), QStringLiteral("jährliche Nutzungsstunden zur Nachtzeit [h/a]")},
      {QStringLiteral("UPBeginV"), QStringLiteral("Betriebszeit RLT und Kühlung Beginn")},
      {QStringLiteral("UPEndV"), QStringLiteral("Betriebszeit RLT und Kühlung Ende")},
      {QStringLiteral("UPAnnualOpDaysHVC"), QStringLiteral("jährliche Betriebstage für RLT, Kühlung und Heizung [d/a]")},
      {QStringLiteral("UPBeginH"), QStringLiteral("Betriebszeit Heizung Beginn")},
      {QStringLiteral("UPEndH"), QStringLiteral("Betriebszeit Heizung Ende")},
      {QStringLiteral("UPBreite"), QStringLiteral("geografische Breite [°]")},
      {QStringLiteral("UPTempHSoll"), QStringLiteral("Raum-Solltemperatur Heizung [°C]")},
      {QStringLiteral("UPTempCSoll"), QStringLiteral("Raum-Solltemperatur Kühlung [°C]")},
      {QStringLiteral("UPTempHMin"), QStringLiteral("Minimaltemperatur Auslegung Heizung [°C]")},
      {QStringLiteral("UPTempCMax"), QStringLiteral("Maximaltemperatur Auslegung Kühlung [°C]")},
      {QStringLiteral("UPDeltaTempNA"), QStringLiteral("Temperaturabsenkung reduzierter Betrieb [K]")},
      {QStringLiteral("UPHumiRequ"), QStringLiteral("Feuchteanforderung")},
      {QStringLiteral("UPVa"), QStringLiteral("Va (flächenbezogen) [m³/hm²]")},
      {QStringLiteral("UPVaGeb"), QStringLiteral("für Gebäude schadstoffarm Va,Geb [m³/hm²]")},
      {QStringLiteral("UPFRLT"), QStringLiteral("Teilbetriebsfaktor der Gebäudebetriebszeit FRLT")},
      {QStringLiteral("UPcRLT"), QStringLiteral("Relative Abwesenheit RLT cRLT")},
      {QStringLiteral("UPEm"), QStringLiteral("Wartungswert der Beleuchtungsstärke [lx]")},
      {QStringLiteral("UPHNe"), QStringLiteral("Höhe der Nutzebene hNe [m]")},
      {QStringLiteral("UPKa"), QStringLiteral("Minderungsfaktor kA")},
      {QStringLiteral("UPCam"), QStringLiteral("relative Abwesenheit CA")},
      {QStringLiteral("UPk"), QStringLiteral("Raumindex K")},
      {QStringLiteral("UPFtn"), QStringLiteral("Minderungsfaktor Gebäudebetriebszeit Ft")},
      {QStringLiteral("UPkVB"), QStringLiteral("Anpassungsfaktor Beleuchtung vertikaler Flächen kVB")},
      {QStringLiteral("UPOccupancy"), QStringLiteral("Belegungsdichte [m²/Pers.]")},
      {QStringLiteral("UPQip"), QStringLiteral("Personen [Wh/m²d]")},
      {QStringLiteral("UPQifac"), QStringLiteral("Arbeitshilfen [Wh/m²d]")},
      {QStringLiteral("UPAtb"), QStringLiteral("Anteil mitbeheizter Fläche atb")},
      {QStringLiteral("UseDHWProfile"), QStringLiteral("benutzerdefiniertes Warmwasserprofil")},
      {QStringLiteral("UPDHWUserProfile"), QStringLiteral("Name Warmwasserprofil")},
      {QStringLiteral("UPDHWValueArea"), QStringLiteral("flächenbezogener Nutzenergiebedarf [Wh/m²d]")},
      {QStringLiteral("UPDHWValueUse"), QStringLiteral("nutzungsbezogener Nutzenergiebedarf [kWh/Nutz]")},
      {QStringLiteral("UPDHWnsp"), QStringLiteral("Anzahl Spitzenzapfungen pro Tag [1/d]")},
  };
  return t;
}

// The residential profile dialog gives some profile fields another meaning.
const TTitel& ZonenTitelWohnen() {
  static const TTitel t = {
      {QStringLiteral("StaticSystem"), QStringLiteral("Beheizung/Kühlung")},
      {QStringLiteral("VentilationType"), QStringLiteral("Wohnungslüftungsanlage")},
      {QStringLiteral("UPBeginV"), QStringLiteral("Betriebszeit WLA Beginn")},
      {QStringLiteral("UPEndV"), QStringLiteral("Betriebszeit WLA Ende")},
      {QStringLiteral("UPQip"), QStringLiteral("interne Wärmequellen Personen und Betrieb [Wh/m²d]")},
      {QStringLiteral("UPEm"), QStringLiteral("Nutzerstrombedarf [Wh/m²d]")},
      {QStringLiteral("UPQifac"), QStringLiteral("Warmwasserbedarf [kWh/m²a]")},
      {QStringLiteral("UPVa"), QStringLiteral("nutzungsbedingter Mindestaußenluftwechsel nnutz [1/h]")},
  };
  return t;
}

// Sunspace values and the air-handling settings of older files, which the converter moves into the
// services rows; nothing else reads them.
const QStringList& ZonenIntern() {
  static const QStringList t = QStringList{QStringLiteral("AFlaeche"),  QStringLiteral("BBer"),       QStringLiteral("FGlas"),
                                           QStringLiteral("GGlas"),     QStringLiteral("KGlas"),      QStringLiteral("ZGlas"),
                                           QStringLiteral("IAN"),       QStringLiteral("WiGaZone"),   QStringLiteral("Wintergarten"),
                                           QStringLiteral("LWHWiGa"),   QStringLiteral("LWWiGaF"),    QStringLiteral("UBoden"),
                                           QStringLiteral("NAMode"),    QStringLiteral("RLTOff"),     QStringLiteral("VolumeFlow"),
                                           QStringLiteral("HumiType"),  QStringLiteral("WRGType"),    QStringLiteral("etaWRG"),
                                           QStringLiteral("dpZUL"),     QStringLiteral("dpABL"),      QStringLiteral("dpCONSTZUL"),
                                           QStringLiteral("dpCONSTABL"), QStringLiteral("etaZUL"),    QStringLiteral("etaABL"),
                                           QStringLiteral("thetaZULsoll"), QStringLiteral("thetaZULsod"), QStringLiteral("thetaZULwid"),
                                           QStringLiteral("RVDefrostingOperation"), QStringLiteral("RVSwitchOffSupplyFan"),
                                           QStringLiteral("RVHeatLossVentilation"), QStringLiteral("RVAirTightnessVentilation"),
                                           QStringLiteral("bRVImprovedStandard"), QStringLiteral("bRVIsRunningContinuous"),
                                           QStringLiteral("ResidentialCoolingSystem"), QStringLiteral("HasIndirectEvaporativeCooling"),
                                           QStringLiteral("HasSorptionBasedCooling"), QStringLiteral("VentilationDemandDep"),
                                           QStringLiteral("Vmechmin")} +
                               Reihe("I", 2, 12) + Reihe("L", 1, 12) + Reihe("T", 1, 12);
  return t;
}

const TTitel& FlaechenTitel() {
  static const TTitel t = {
      {QStringLiteral("ABoden"), QStringLiteral("Grundfläche Bodenplatte [m²]")},
      {QStringLiteral("PBoden"), QStringLiteral("Perimeter Bodenplatte [m]")},
      {QStringLiteral("BStrich"), QStringLiteral("B' [m]")},
      {QStringLiteral("Fx"), QStringLiteral("Temperaturkorrekturfaktor Fx")},
      {QStringLiteral("Z"), QStringLiteral("Verschattungsfaktor")},
      {QStringLiteral("GWP [kg/a]"), QStringLiteral("GWP [kg/a]")},
      {QStringLiteral("Qp,ne [kWh/a]"), QStringLiteral("Qp,ne [kWh/a]")},
  };
  return t;
}

const TTitel& RaumTitel() {
  static TTitel t = {
      {QStringLiteral("Height"), QStringLiteral("Geschoßhöhe [m]")},
      {QStringLiteral("ABrutto"), QStringLiteral("Bruttofläche [m²]")},
      {QStringLiteral("VNet"), QStringLiteral("Nettovolumen [m³]")},
      {QStringLiteral("Tagluftwechsel"), QStringLiteral("Tagluftwechsel [1/h]")},
      {QStringLiteral("Nachtluftwechsel"), QStringLiteral("Nachtluftwechsel [1/h]")},
      {QStringLiteral("NLuft"), QStringLiteral("erhöhter Tagluftwechsel")},
      {QStringLiteral("Kuehlleistung"), QStringLiteral("Kühlleistung [kW]")},
      {QStringLiteral("bUseSimulation"), QStringLiteral("Nachweis mittels Simulation")},
      {QStringLiteral("OverTempExist"), QStringLiteral("Übertemperaturgradstunden vorhanden [Kh/a]")},
      {QStringLiteral("OverTempMax"), QStringLiteral("Übertemperaturgradstunden zulässig [Kh/a]")},
      {QStringLiteral("bIgnoreThinLayers"), QStringLiteral("dünne Schichten ignorieren")},
  };
  if (!t.contains(QStringLiteral("UseShadows1")))
    for (int n = 1; n <= 4; ++n) {
      const QString k = QString::number(n), wand = QStringLiteral(" Wand ") + k;
      t.insert(QStringLiteral("UseShadows") + k, QStringLiteral("Verschattung") + wand);
      t.insert(QStringLiteral("AziStart") + k, QStringLiteral("Azimutwinkel Anfang") + wand + QStringLiteral(" [°]"));
      t.insert(QStringLiteral("AziEnd") + k, QStringLiteral("Azimutwinkel Ende") + wand + QStringLiteral(" [°]"));
      t.insert(QStringLiteral("HoriStart") + k, QStringLiteral("Höhenwinkel Anfang") + wand + QStringLiteral(" [°]"));
      t.insert(QStringLiteral("HoriEnd") + k, QStringLiteral("Höhenwinkel Ende") + wand + QStringLiteral(" [°]"));
      t.insert(QStringLiteral("OrShadows") + k, QStringLiteral("Bedingungen getrennt") + wand);
    }
  return t;
}

const TTitel& BeleuchtungTitel() {
  static const TTitel t = {
      {QStringLiteral("ATL"), QStringLiteral("Raumtiefe aTL [m]")},
      {QStringLiteral("hBr"), QStringLiteral("Brüstungshöhe hBr [m]")},
      {QStringLiteral("hSt"), QStringLiteral("Sturzhöhe hSt [m]")},
      {QStringLiteral("hR"), QStringLiteral("Raumhöhe hR [m]")},
      {QStringLiteral("Em"), QStringLiteral("Wartungswert der Beleuchtungsstärke [lx]")},
      {QStringLiteral("fWF"), QStringLiteral("Wartungsfaktor")},
      {QStringLiteral("PExtern"), QStringLiteral("Bewertungsleistung p [W/m²]")},
      {QStringLiteral("PraeCon"), QStringLiteral("Präsenzkontrolle")},
      {QStringLiteral("DaylightCon"), QStringLiteral("tageslichtabhängige Kontrolle")},
      {QStringLiteral("ConstantLightingControl"), QStringLiteral("Konstantlichtkontrolle")},
  };
  return t;
}

const TTitel& RoomTitel() {
  static const TTitel t = {
      {QStringLiteral("Volumen"), QStringLiteral("Volumen Ve [m³]")},
      {QStringLiteral("LVolumen"), QStringLiteral("Luftvolumen V [m³]")},
      {QStringLiteral("FloorName"), QStringLiteral("Boden")},
      {QStringLiteral("FloorHeight"), QStringLiteral("Dicke Boden [m]")},
      {QStringLiteral("FloorType"), QStringLiteral("Bauteiltyp Boden")},
      {QStringLiteral("CeilingName"), QStringLiteral("Decke")},
      {QStringLiteral("CeilingHeight"), QStringLiteral("Dicke Decke [m]")},
      {QStringLiteral("CeilingType"), QStringLiteral("Bauteiltyp Decke")},
      {QStringLiteral("UseWindows"), QStringLiteral("Fenster aus der Raumzeichnung")},
  };
  return t;
}

// The value fields of a services row mean what the row's kind makes of them; the component panel
// beside the grid names them.
const TTitel& EnergieTitel() {
  static const TTitel t = {
      {QStringLiteral("Funktion"), QStringLiteral("Funktion")},
      {QStringLiteral("SubTyp"), QStringLiteral("Art der Komponente")},
      {QStringLiteral("Energie"), QStringLiteral("Energieträger")},
      {QStringLiteral("UDeckung"), QStringLiteral("Deckung [%]")},
      {QStringLiteral("EEH1D"), QStringLiteral("Deckung Erzeugungseinheit 1 [%]")},
      {QStringLiteral("EEH2D"), QStringLiteral("Deckung Erzeugungseinheit 2 [%]")},
      {QStringLiteral("EEH3D"), QStringLiteral("Deckung Erzeugungseinheit 3 [%]")},
      {QStringLiteral("UseGeometry"), QStringLiteral("eigene Geometrie")},
      {QStringLiteral("L"), QStringLiteral("charakteristische Länge [m]")},
      {QStringLiteral("B"), QStringLiteral("charakteristische Breite [m]")},
      {QStringLiteral("hg"), QStringLiteral("Geschosshöhe [m]")},
      {QStringLiteral("ng"), QStringLiteral("Anzahl beheizter Geschosse")},
      {QStringLiteral("Angf"), QStringLiteral("Nettogrundfläche [m²]")},
      {QStringLiteral("UseWPData"), QStringLiteral("eigene Betriebsdaten")},
      {QStringLiteral("bUseAbsoluteWPCapacity"), QStringLiteral("Heizleistungen absolut [kW]")},
  };
  return t;
}

const QStringList& EnergieIntern() {
  static const QStringList t = QStringList{QStringLiteral("Anteil"), QStringLiteral("Ort"),     QStringLiteral("Faktor"),
                                           QStringLiteral("Bereich"), QStringLiteral("HKTemp"), QStringLiteral("Deckung"),
                                           QStringLiteral("Bestand"), QStringLiteral("SBNr"),   QStringLiteral("UID"),
                                           QStringLiteral("EEH1ID"),  QStringLiteral("EEH2ID"), QStringLiteral("EEH3ID"),
                                           QStringLiteral("ZoneList")} +
                               Reihe("W", 1, 15) + Reihe("I", 1, 8) + Reihe("B", 1, 7);
  return t;
}

const TTitel& FAufbauTitel() {
  static const TTitel t = {
      {QStringLiteral("Up"), QStringLiteral("Up [W/(m²K)]")},
      {QStringLiteral("Psig"), QStringLiteral("Ψg [W/(mK)]")},
      {QStringLiteral("Psip"), QStringLiteral("Ψp [W/(mK)]")},
      {QStringLiteral("dU"), QStringLiteral("ΔU [W/(m²K)]")},
      {QStringLiteral("tD65"), QStringLiteral("τD65")},
      {QStringLiteral("gtot"), QStringLiteral("gtot")},
      {QStringLiteral("SolarProtection"), QStringLiteral("Sonnenschutz")},
      {QStringLiteral("SolarProtectionType"), QStringLiteral("Art des Sonnenschutzes")},
      {QStringLiteral("SolarProtectionControl"), QStringLiteral("Steuerung Sonnenschutz")},
      {QStringLiteral("PosShading"), QStringLiteral("Lage Sonnenschutz")},
      {QStringLiteral("OpeningShading"), QStringLiteral("Oberfläche Sonnenschutz")},
      {QStringLiteral("rhov"), QStringLiteral("ρv")},
      {QStringLiteral("rhovs"), QStringLiteral("ρ'v")},
      {QStringLiteral("taueB"), QStringLiteral("τe,B")},
      {QStringLiteral("tauvB"), QStringLiteral("τv,B")},
      {QStringLiteral("rhoeB"), QStringLiteral("ρe,B")},
      {QStringLiteral("rhovB"), QStringLiteral("ρv,B")},
      {QStringLiteral("rhoeBs"), QStringLiteral("ρ'e,B")},
      {QStringLiteral("rhovBs"), QStringLiteral("ρ'v,B")},
      {QStringLiteral("Paneelanteil"), QStringLiteral("Paneel-Anteil [%]")},
      {QStringLiteral("lg"), QStringLiteral("lg [m]")},
      {QStringLiteral("lp"), QStringLiteral("lp [m]")},
      {QStringLiteral("RAFlaeche"), QStringLiteral("Rahmenfläche [m²]")},
      {QStringLiteral("PAFlaeche"), QStringLiteral("Paneelfläche [m²]")},
      {QStringLiteral("BRLaenge"), QStringLiteral("l Blendrahmen [m]")},
      {QStringLiteral("FRLaenge"), QStringLiteral("l Flügelrahmen [m]")},
      {QStringLiteral("lAF"), QStringLiteral("Länge Fuge [m]")},
      {QStringLiteral("BBR"), QStringLiteral("b Blendrahmen [m]")},
      {QStringLiteral("BFR"), QStringLiteral("b Flügelrahmen [m]")},
      {QStringLiteral("BFuge"), QStringLiteral("b Fuge [m]")},
      {QStringLiteral("BPfosten"), QStringLiteral("b Pfosten [m]")},
      {QStringLiteral("BRiegel"), QStringLiteral("b Riegel [m]")},
      {QStringLiteral("nPfosten"), QStringLiteral("Anzahl Pfosten")},
      {QStringLiteral("nRiegel"), QStringLiteral("Anzahl Riegel")},
      {QStringLiteral("LCAGlasND"), QStringLiteral("ND Verglasung [a]")},
      {QStringLiteral("LCAFrame1ND"), QStringLiteral("ND Blendrahmen [a]")},
      {QStringLiteral("LCAFrame2ND"), QStringLiteral("ND Flügelrahmen [a]")},
      {QStringLiteral("LCASunprotectionND"), QStringLiteral("ND Sonnenschutz [a]")},
      {QStringLiteral("LCABeschlagND"), QStringLiteral("ND Beschlag [a]")},
      {QStringLiteral("LCAFugeND"), QStringLiteral("ND Fuge [a]")},
      {QStringLiteral("LCAAnzBeschlag"), QStringLiteral("Anzahl Beschläge")},
      {QStringLiteral("LCAFugeFaktor"), QStringLiteral("Fuge Faktor [kg/m]")},
  };
  return t;
}

// The roof-light values mean what the kind of roof light makes of them (named on the page).
const QStringList& FAufbauIntern() {
  static const QStringList t = QStringList{QStringLiteral("BBlendrahmen"), QStringLiteral("BFlügelrahmen")} + Reihe("RoofGeo", 1, 6);
  return t;
}

const TTitel& QNGTitel() {
  static const TTitel t = {
      {QStringLiteral("Code"), QStringLiteral("Code")},
      {QStringLiteral("Einheit"), QStringLiteral("Einheit")},
      {QStringLiteral("Volume"), QStringLiteral("Volumen [m³]")},
      {QStringLiteral("Mass"), QStringLiteral("Masse [kg]")},
      {QStringLiteral("FTyp"), QStringLiteral("Fensterart")},
      {QStringLiteral("ElevatorCategory"), QStringLiteral("Aufzug Nutzungskategorie")},
      {QStringLiteral("ElevatorVelocity"), QStringLiteral("Aufzug Geschwindigkeit")},
      {QStringLiteral("ElevatorLoad"), QStringLiteral("Aufzug Nennlast")},
      {QStringLiteral("ElevatorEfficiency"), QStringLiteral("Aufzug Energieeffizienzklasse")},
      {QStringLiteral("ElevatorStoreys"), QStringLiteral("Aufzug Geschosse")},
      {QStringLiteral("ExistingLayer"), QStringLiteral("Bestand")},
      {QStringLiteral("IsCalculated"), QStringLiteral("berechnet")},
      {QStringLiteral("MassCalculationMode"), QStringLiteral("Massenermittlung")},
      {QStringLiteral("GWP_A13"), QStringLiteral("GWP A1-A3")},
      {QStringLiteral("GWP_B4"), QStringLiteral("GWP B4")},
      {QStringLiteral("GWP_C3"), QStringLiteral("GWP C3")},
      {QStringLiteral("GWP_C4"), QStringLiteral("GWP C4")},
      {QStringLiteral("GWP_D"), QStringLiteral("GWP D")},
      {QStringLiteral("PENRT_A13"), QStringLiteral("PENRT A1-A3")},
      {QStringLiteral("PENRT_B4"), QStringLiteral("PENRT B4")},
      {QStringLiteral("PENRT_C3"), QStringLiteral("PENRT C3")},
      {QStringLiteral("PENRT_C4"), QStringLiteral("PENRT C4")},
      {QStringLiteral("PENRT_D"), QStringLiteral("PENRT D")},
  };
  return t;
}

}  // namespace

QString ModellSpaltenTitel(const QString& field, int kind, bool wohnen) {
  switch (kind) {
    case kindZonen:
      if (wohnen && ZonenTitelWohnen().contains(field)) return ZonenTitelWohnen().value(field);
      return ZonenTitel().value(field);
    case kindFlaechen: return FlaechenTitel().value(field);
    case kindRaum: return RaumTitel().value(field);
    case kindBeleuchtung: return BeleuchtungTitel().value(field);
    case kindRoom: return RoomTitel().value(field);
    case kindEnergie: return EnergieTitel().value(field);
    case kindFAufbau: return FAufbauTitel().value(field);
    case kindQNG:
    case kindQNGF: return QNGTitel().value(field);
    // A thermal bridge's "Zone" holds the element it belongs to.
    case kindWBruecken: return field == QLatin1String("Zone") ? QStringLiteral("zug. Bauteil") : QString();
    default: return {};
  }
}

bool ModellSpalteIntern(const QString& field, int kind) {
  static const QStringList beleuchtungIntern = {QStringLiteral("RoomID"), QStringLiteral("hNe"), QStringLiteral("hPe")};
  static const QStringList roomIntern = {QStringLiteral("FloorID"), QStringLiteral("CeilingID")};
  static const QStringList flaechenIntern = {QStringLiteral("AnteilFH")};
  switch (kind) {
    case kindZonen: return ZonenIntern().contains(field);
    case kindFlaechen: return flaechenIntern.contains(field);
    case kindBeleuchtung: return beleuchtungIntern.contains(field);
    case kindRoom: return roomIntern.contains(field);
    case kindEnergie: return EnergieIntern().contains(field);
    case kindFAufbau: return FAufbauIntern().contains(field);
    default: return false;
  }
}
