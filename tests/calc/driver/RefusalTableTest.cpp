// The refusals and hints of the kernel input with their texts: each case changes one input of a
// house or office that calculates, and the calculation ends with the case's error line (or
// writes its hint and goes on).

#include "../../platform/kernel/core/ModelFixtures.h"
#include "DriverFixture.h"

#include <QTime>

#include <gtest/gtest.h>

using namespace driverfixture;

namespace {

// Runs the calculation driver on inputs with one deliberate fault or oddity and checks both the
// message it writes and whether the variant counts as calculated. A case pairs a base building
// (house or office) with a change to its tables and the full line expected. RunCase builds a fresh
// project, installs a services step, applies the change, calculates variant 0 and compares, so
// cases share no state and their order does not matter. The tests are tables of such cases grouped
// by subject, and the small setters write into the variant, zone or element tables before the run.
struct TCase {
  const char* name;
  bool office;
  std::function<void(TProject&)> change;
  // Compared for equality with an entry of the message list, not searched as a part of it, so
  // prefix, quotes, decimal comma and full stop must all match.
  QString expected;   // the whole line
  // True means that the variant must still be dirty after the run. Hints, warnings and inputs that
  // pass set it to false, because there the calculation has to finish.
  bool refused = true;
};

// The order matters: the base tables come first, since a change edits rows that must already
// exist, and the calculation comes last. Both checks are EXPECTs, so a wrong text still lets the
// dirty flag be checked and the next case run.
void RunCase(const TCase& c) {
  // All cases of a test share the same check lines, so only this trace tells which case failed.
  SCOPED_TRACE(c.name);
  TProject p;
  if (c.office) {
    OfficeTables(p);
    // The hook is only stored here and runs inside CalcProjekt, when the building of variant V is
    // there to be filled. It captures p by reference although p itself holds it, so p must stay in
    // place until the calculation is over. The services-model tests put TTechnikModell::Step() in
    // this slot.
    p.steps.CalcProjektTechnik = [&p](int V) { BoilerForAllZones(*p.stores.m_Building[V]); FullCoverage(p, V); };
  } else {
    HouseTables(p);
    p.steps.CalcProjektTechnik = [&p](int V) { corefixtures::AddServices(*p.stores.m_Building[V]); FullCoverage(p, V); };
  }
  // Applied after the base tables and the hook, so a case may overwrite anything set up above.
  c.change(p);
  p.Driver().CalcProjekt(0, calcAll);
  const QString all = p.messages.lines.join(QStringLiteral("\n"));
  // On failure the whole message list is printed, which shows whether another check spoke first or
  // only the wording differs.
  EXPECT_TRUE(p.messages.lines.contains(c.expected)) << all.toStdString();
  // Guards against a message of the right text with the wrong effect: an error line after which
  // the variant still counts as calculated, or a hint that stops it.
  EXPECT_EQ(p.stores.VarIsDirty[0], c.refused) << all.toStdString();
}

void SetVariant(TProject& p, const QVariantMap& v) { Set(p.VariantRow(0), v); }
// Locate makes the zone's row the current one and Set then writes to it. ASSERT_TRUE leaves only
// this helper, not the case: with an unknown id the run goes on with unchanged input and fails a
// second time on the missing line.
void SetZone(TProject& p, int id, const QVariantMap& v) {
  TMemTable& z = p.Tables(0).ZonenTabelle;
  ASSERT_TRUE(z.Locate(QStringLiteral("ID"), id));
  Set(z, v);
}
// Works like SetZone, on the element table. The id must belong to the element whose name the
// expected text quotes: 200 is "1 AW S", 208 is "5 OGD" and 209 is "6 Bodenplatte".
void SetElement(TProject& p, int id, const QVariantMap& v) {
  TMemTable& e = p.Tables(0).FlaechenTabelle;
  ASSERT_TRUE(e.Locate(QStringLiteral("ID"), id));
  Set(e, v);
}

}  // namespace

TEST(CalcDriverRefusals, BuildingGeometryOfTheVariant) {
  // One text serves three cases: 1.5 is too low, 60 too high, and 5.5 is refused in the house,
  // where the limit for residential buildings applies.
  const QString hg = QStringLiteral("FEHLER: Die Geschosshöhe hg muss auf der \"Gebäude\"-Seite (sinnvoll) eingegeben werden.");
  // The length case lowers LK and Bk together and must still report the length; the width case
  // lowers Bk alone and leaves the length valid.
  const TCase cases[] = {
      {"length", false, [](TProject& p) { SetVariant(p, {{"LK", 0.5}, {"Bk", 0.5}}); },
       QStringLiteral("FEHLER: Die charakteristische Länge L des Gebäudes muss angegeben werden.")},
      {"width", false, [](TProject& p) { SetVariant(p, {{"Bk", 0.9}}); },
       QStringLiteral("FEHLER: Die charakteristische Breite B des Gebäudes muss angegeben werden.")},
      {"storey height low", false, [](TProject& p) { SetVariant(p, {{"hg", 1.5}}); }, hg},
      {"storey height high", false, [](TProject& p) { SetVariant(p, {{"hg", 60}}); }, hg},
      {"residential storey height above 5", false, [](TProject& p) { SetVariant(p, {{"hg", 5.5}}); }, hg},
      {"storeys", false, [](TProject& p) { SetVariant(p, {{"NG", 0}}); },
       QStringLiteral("FEHLER: Die Anzahl der Geschosse des Gebäudes muss angegeben werden.")},
  };
  for (const TCase& c : cases) RunCase(c);
}

TEST(CalcDriverRefusals, ZonesAndProfiles) {
  // Builds the line with the prefix FEHLER. Cases that expect a hint replace that word with
  // HINWEIS afterwards and set refused to false. The texts pass through fromUtf8 because they hold
  // umlauts as plain char strings.
  auto zoneMsg = [](const char* zone, const char* text) {
    return QStringLiteral("FEHLER: Zone \"%1\": %2").arg(QString::fromUtf8(zone), QString::fromUtf8(text));
  };
  // Several cases need a second field for the check to be reached. UseUserProfile makes the UP
  // fields count, and equal begin and end times then give a usage time of zero. ZoneUseDichtheit
  // false moves the airtightness check from the zone to the variant, where category 5 asks for an
  // n50 value. The substitute floor area is 1.1 times the living area: 150 m² gives the 165,0 m²
  // of the hint. A room height of 3.5 against a storey height of 3.0 breaks the rule that the room
  // must be lower.
  const TCase cases[] = {
      {"no profile", false, [](TProject& p) { SetZone(p, 101, {{"UserProfile", QString()}}); },
       zoneMsg("Wohnbereich", "Es wurde kein Nutzungsprofil ausgewählt.")},
      {"residential profile in an office", true, [](TProject& p) { SetZone(p, 103, {{"UserProfile", "W01_single_family_house"}}); },
       zoneMsg("Flur", "Bei Berechnungen von Nichtwohngebäuden können keine Wohnzonen verwendet werden.")},
      {"usage time zero", true,
       [](TProject& p) { SetZone(p, 101, {{"UseUserProfile", true}, {"UPBeginNutz", QTime(6, 0)}, {"UPEndNutz", QTime(6, 0)}}); },
       zoneMsg("Büro", "Die tägliche Nutzungszeit im benutzerdefinierten Nutzungsprofil ist Null.")},
      {"usage days zero", true, [](TProject& p) { SetZone(p, 101, {{"UseUserProfile", true}, {"UPAnnualOpDays", 0}}); },
       zoneMsg("Büro", "Die jährlichen Nutzungstage im benutzerdefinierten Nutzungsprofil sind Null.")},
      {"heating time zero", true,
       [](TProject& p) { SetZone(p, 101, {{"UseUserProfile", true}, {"UPBeginH", QTime(5, 0)}, {"UPEndH", QTime(5, 0)}}); },
       zoneMsg("Büro", "Die Betriebszeit Heizung im benutzerdefinierten Nutzungsprofil ist Null.")},
      {"low heating not possible", true, [](TProject& p) { SetZone(p, 101, {{"DIN", true}}); },
       zoneMsg("Büro", "Eine alternative \"niedrige Beheizung\" ist für das ausgewählte Nutzungsprofil nicht möglich "
                       "(DIN 18599-10 Tabelle 5 Fußnote n).")
           .replace(QStringLiteral("FEHLER"), QStringLiteral("HINWEIS")),
       false},
      {"zone n50 missing", false, [](TProject& p) { SetZone(p, 101, {{"ZoneN50", 0.009}}); },
       QStringLiteral("FEHLER: Es wurde in der Zone \"Wohnbereich\" kein gültiger Wert für die Gebäudedichtheit (n50) eingegeben.")},
      {"zone category 0", false, [](TProject& p) { SetZone(p, 101, {{"ZoneDKategorie", 0}}); },
       QStringLiteral("FEHLER: Es wurde in der Zone \"Wohnbereich\" keine gültige Dichtheitskategorie ausgewählt.")},
      {"variant category 0", false, [](TProject& p) { SetZone(p, 101, {{"ZoneUseDichtheit", false}}); SetVariant(p, {{"DKategorie", 0}}); },
       QStringLiteral("FEHLER: Es wurde bei den Grundlagen keine gültige Dichtheitskategorie ausgewählt.")},
      {"variant n50 missing", false, [](TProject& p) { SetZone(p, 101, {{"ZoneUseDichtheit", false}}); SetVariant(p, {{"DKategorie", 5}}); },
       QStringLiteral("FEHLER: Es wurde bei den Grundlagen kein gültiger Wert für die Gebäudedichtheit (n50) eingegeben.")},
      {"wind coefficient e", false, [](TProject& p) { SetVariant(p, {{"Ewind", 0.101}}); },
       QStringLiteral("FEHLER: Es wurde kein gültiger Wert für den Windschutzkoeffizienten e eingegeben.")},
      {"wind coefficient f", false, [](TProject& p) { SetVariant(p, {{"Fwind", 20.5}}); },
       QStringLiteral("FEHLER: Es wurde kein gültiger Wert für den Windschutzkoeffizienten f eingegeben.")},
      {"no dwellings", false, [](TProject& p) { Set(p.ptab.ProjektTabelle, {{"AnzWE", 0}}); },
       zoneMsg("Wohnbereich", "Die Anzahl der Wohneinheiten muss mindestens 1 sein.")},
      {"no net floor area, substitute from living area", false, [](TProject& p) { SetZone(p, 101, {{"ANGF", 0}, {"Wohnflaeche", 150}}); },
       zoneMsg("Wohnbereich", "Es wurde keine Nettogrundfläche A NGF eingegeben. Hilfsweise wird die Nettogrundfläche nach DIN "
                              "18599-1 (27) aus der Wohnfläche berechnet. (165,0 m²)")
           .replace(QStringLiteral("FEHLER"), QStringLiteral("HINWEIS")),
       false},
      {"room height of the project", true, [](TProject& p) { SetVariant(p, {{"HRoom", 3.5}, {"hg", 3.0}}); },
       QStringLiteral("FEHLER: Die eingegebene Raumhöhe im Projekt ist nicht kleiner als die Geschosshöhe.")},
      {"hot water covered in a missing zone", true,
       [](TProject& p) { SetZone(p, 104, {{"DHWProfile", "dhw01_Office"}, {"DHWIsCoveredID", 999}}); },
       zoneMsg("WC", "Es wurde keine gültige Zone eingetragen, in welcher der TW-Bedarf gedeckt werden soll.")},
  };
  for (const TCase& c : cases) RunCase(c);
}

TEST(CalcDriverRefusals, ElementsAndWindows) {
  // The counterpart of zoneMsg for elements. The tilt above 90° swaps the prefix for WARNUNG,
  // since that value is corrected and the run goes on.
  auto elementMsg = [](const char* element, const char* text) {
    return QStringLiteral("FEHLER: Bauteil \"%1\": %2").arg(QString::fromUtf8(element), QString::fromUtf8(text));
  };
  // Tilts are measured from the horizontal, so a wall at 45° is 45° off the vertical and exceeds
  // the 30° allowed. The roof at 80° also gets an orientation, otherwise the rule for tilted outer
  // elements would apply to it too. As outer zone, 0 stands for outside air and 1 for the ground.
  // "No elements" empties the windows as well, and "no zones" renumbers the house's zone 101 to 3,
  // an id that does not count as a zone of the building.
  const TCase cases[] = {
      {"outer zone missing", false, [](TProject& p) { SetElement(p, 208, {{"Zone aussen", 77}}); },
       elementMsg("5 OGD", "Es wurde keine gültige \"Zone außen\" eingetragen.")},
      {"inner zone missing", false, [](TProject& p) { SetElement(p, 208, {{"Zone innen", 77}}); },
       elementMsg("5 OGD", "Es wurde keine gültige \"Zone innen\" eingetragen.")},
      {"tilted outer element without orientation", false, [](TProject& p) { SetElement(p, 208, {{"Neigung", 30}}); },
       elementMsg("5 OGD", "Außenbauteile mit einer Neigung > 0° brauchen auch eine Orientierung (nicht \"horizontal\").")},
      {"wall too flat", false, [](TProject& p) { SetElement(p, 200, {{"Neigung", 45}}); },
       elementMsg("1 AW S", "Die Neigung des Wandbauteils weicht mehr als 30° von der Senkrechten ab. Bitte das Bauteil als "
                            "\"Dach\" definieren.")},
      {"roof too steep", false, [](TProject& p) { SetElement(p, 208, {{"Neigung", 80}, {"Ausrichtung", 1}}); },
       elementMsg("5 OGD", "Die Neigung des Bauteils ist steiler als 75°. Bitte das Bauteil als \"Wandbauteil\" definieren.")},
      {"B' missing", false, [](TProject& p) { SetElement(p, 209, {{"BStrich", QVariant()}}); },
       elementMsg("6 Bodenplatte", "B' fehlt! Bitte bei der Innenzone oder dem Bauteil einen Wert B' festlegen.")},
      {"wall towards the ground", false, [](TProject& p) { SetElement(p, 200, {{"Zone aussen", 1}}); },
       elementMsg("1 AW S", "Bauteiltyp \"Außenwand\" muss an Zone Außenluft grenzen.")},
      {"floor slab towards outside air", false, [](TProject& p) { SetElement(p, 209, {{"Zone aussen", 0}}); },
       elementMsg("6 Bodenplatte", "Bauteiltyp \"Bodenplatte ohne Keller\" muss an Zone Erdreich grenzen.")},
      {"tilt above 90", false, [](TProject& p) { SetElement(p, 200, {{"Neigung", 95}}); },
       elementMsg("1 AW S", "Die Neigung ist bis maximal 90° möglich, größere Neigungen sind in DIN 18599 nicht definiert. Die "
                            "Neigung wird auf 90° angepasst.")
           .replace(QStringLiteral("FEHLER"), QStringLiteral("WARNUNG")),
       false},
      {"element type not in the type table", false,
       [](TProject& p) {
         // The type belongs to the construction, not to the element, so the change is made in
         // construction 2 while the error names the element "5 OGD" that uses it.
         TMemTable& a = p.Tables(0).AufbauTabelle;
         a.Locate(QStringLiteral("ID"), 2);
         Set(a, {{"Bauteiltyp", 33}});
       },
       elementMsg("5 OGD", "Bauteiltyp ungültig! Bitte im Bauteilaufbau einen Bauteiltypen eintragen.")},
      {"window without orientation", false,
       [](TProject& p) {
         TMemTable& w = p.Tables(0).FensterTabelle;
         w.Locate(QStringLiteral("ID"), 201);
         // The window carries its own orientation value; 9 is the one without a direction, and the
         // message puts it down to the assigned element.
         Set(w, {{"Ausrichtung", 9}});
       },
       QStringLiteral("FEHLER: Fenster \"F S\": das zugeordnete Bauteil hat keine Orientierung, dies ist nicht zulässig.")},
      {"window's own Uw missing", false,
       [](TProject& p) {
         TMemTable& w = p.Tables(0).FensterTabelle;
         w.Locate(QStringLiteral("ID"), 203);
         // Zero lies below the lower limit of 0,2 W/(m²K) that the message quotes, so an empty
         // U-value and one that is too small end in the same refusal.
         Set(w, {{"Uw", 0}});
       },
       QStringLiteral("FEHLER: Fenster \"F N\": Uw ist unzulässig klein (<0,2 W/(m²K))!")},
      // The construction holds Ug and Uf as the library gives them, no Uw.
      {"construction's Uw missing", false,
       [](TProject& p) {
         TMemTable& a = p.Tables(0).FAufbauTabelle;
         a.Locate(QStringLiteral("ID"), 40);
         Set(a, {{"Ug", 1.1}, {"Uf", 1.3}, {"Psig", 0.06}});
         TMemTable& w = p.Tables(0).FensterTabelle;
         w.Locate(QStringLiteral("ID"), 203);
         // Makes the window take its U-value from the construction. Without this switch the
         // window's own Uw would be used and the gap in construction 40 would not show.
         Set(w, {{"UseStandardUw", true}});
       },
       QStringLiteral("FEHLER: Fenster \"F N\": Der Fensteraufbau \"Fenster 2-fach\" hat keinen gültigen Uw-Wert (<0,2 W/(m²K)). "
                      "Bitte beim Fensteraufbau den Uw-Wert eintragen oder aus den Fensterdaten berechnen lassen, oder beim "
                      "Fenster \"Fensterdaten Aufbau verwenden\" ausschalten.")},
      {"no windows", false, [](TProject& p) { p.Tables(0).FensterTabelle.EmptyTable(); },
       QStringLiteral("FEHLER: Es wurden noch keine Fenster eingegeben.")},
      {"no elements", false, [](TProject& p) { p.Tables(0).FlaechenTabelle.EmptyTable(); p.Tables(0).FensterTabelle.EmptyTable(); },
       QStringLiteral("FEHLER: Es wurden noch keine Bauteile eingegeben.")},
      {"no zones", false, [](TProject& p) { SetZone(p, 101, {{"ID", 3}}); },
       QStringLiteral("FEHLER: Es wurden noch keine Zonen eingegeben.")},
  };
  for (const TCase& c : cases) RunCase(c);
}

TEST(CalcDriverRefusals, ServicesCoverage) {
  // The numbers after the variant are row id, service, role and kind. Services here are 2 air
  // handling, 3 heating, 4 cooling and 5 renewables; roles are 1 circuit, 2 generation unit, 3
  // transfer and 6 generator. SBNr ties a generator to its unit or a transfer to its circuit, and
  // EEH1ID names the unit that supplies a circuit. The PV circuit shows that the transfer rule
  // spares renewables: it expects the normal calculation line and a clean variant.
  const TCase cases[] = {
      {"circuit without transfer", false, [](TProject& p) { ServicesRow(p, 0, 500, 3, 1, 1, QStringLiteral("Heizkreis")); },
       QStringLiteral("FEHLER: Kreis \"Heizkreis\": Es wurde im Kreis keine Übergabe eingegeben!")},
      {"renewables circuit without transfer passes", false,
       [](TProject& p) { ServicesRow(p, 0, 500, 5, 1, 1, QStringLiteral("PV-Kreis")); },
       QStringLiteral("Berechnung DIN V 18599:2018-09: Stammdaten"), false},
      {"unit with only a combined solar system", false,
       [](TProject& p) {
         ServicesRow(p, 0, 500, 3, 2, 1, QStringLiteral("Heizung"));
         // The solar system is properly linked to unit 500, so the refusal comes from its kind and
         // not from a missing link.
         ServicesRow(p, 0, 501, 3, 6, 5, QStringLiteral("Solar"), {{"SBNr", 500}});
       },
       QStringLiteral("FEHLER: Erzeugungseinheit \"Heizung\": Es wurde in der Erzeugungseinheit kein Erzeuger eingegeben! (Die "
                      "Kombi-Solaranlage ist für die Erzeugung nicht ausreichend.)")},
      {"two heat pumps", false,
       [](TProject& p) {
         ServicesRow(p, 0, 500, 3, 2, 1, QStringLiteral("Heizung"));
         ServicesRow(p, 0, 501, 3, 6, 8, QStringLiteral("WP 1"), {{"SBNr", 500}});
         // The two heat pumps have different kinds, 8 and 19, so the check has to treat heat pumps
         // as a group instead of comparing kinds.
         ServicesRow(p, 0, 502, 3, 6, 19, QStringLiteral("WP 2"), {{"SBNr", 500}});
       },
       QStringLiteral("FEHLER: Erzeugungseinheit \"Heizung\": Es wurden in der Erzeugungseinheit zwei Wärmepumpen eingegeben, dies "
                      "ist nicht zulässig!")},
      {"two chillers", false,
       [](TProject& p) {
         ServicesRow(p, 0, 500, 4, 2, 1, QStringLiteral("Kälte"));
         ServicesRow(p, 0, 501, 4, 6, 1, QStringLiteral("KM 1"), {{"SBNr", 500}});
         // Kinds 1 and 2 differ here too, but for cooling the rule is stricter: a second generator
         // of another kind is also refused.
         ServicesRow(p, 0, 502, 4, 6, 2, QStringLiteral("KM 2"), {{"SBNr", 500}});
       },
       QStringLiteral("FEHLER: Erzeugungseinheit \"Kälte\": In einer Kälte-Erzeugungseinheit kann nur ein Erzeuger eingegeben werden!")},
      {"air handling without cold", true,
       [](TProject& p) {
         // Gives the zone air conditioning, so that the air handling unit needs cold as well as
         // heat. The rows below then form a full chain: unit 500 feeds circuit 501, whose supply
         // air 502 reaches zone 102.
         SetZone(p, 102, {{"AirConditioning", 3}});
         ServicesRow(p, 0, 500, 2, 2, 1, QStringLiteral("RLT"));
         ServicesRow(p, 0, 501, 2, 1, 1, QStringLiteral("Luftkreis"), {{"EEH1ID", 500}});
         ServicesRow(p, 0, 502, 2, 3, 1, QStringLiteral("Zuluft"), {{"SBNr", 501}, {"Zone", 102}});
         // The two reheaters cover 60 and 40 per cent of unit 500, together 100, so heating is
         // complete and the cold coverage of 0 % is what remains to be refused.
         ServicesRow(p, 0, 503, 3, 3, 8, QStringLiteral("Nachheizer 1"), {{"UID", 500}, {"UDeckung", 60}, {"SBNr", 1}});
         ServicesRow(p, 0, 504, 3, 3, 8, QStringLiteral("Nachheizer 2"), {{"UID", 500}, {"UDeckung", 40}, {"SBNr", 1}});
       },
       QStringLiteral("FEHLER: RLT-Erzeugungseinheit \"RLT\": Der Kältebedarf aus Kältekreisen wird nicht zu 100% gedeckt! "
                      "(Deckung derzeit 0%)")},
      {"residential zone with ventilation unit not connected", false, [](TProject& p) { SetZone(p, 101, {{"VentilationType", 1}}); },
       QStringLiteral("FEHLER: Zone \"Wohnbereich\": Es wurde in der Technik noch keine WLA angebunden.")},
  };
  for (const TCase& c : cases) RunCase(c);
}
