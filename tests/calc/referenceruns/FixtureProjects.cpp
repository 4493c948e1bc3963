#include "FixtureProjects.h"

#include <QDir>
#include <QFile>
#include <QVariant>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "memtable/MemTable.h"
#include "project/storage/ProjektDatei.h"
#include "project/storage/ProjektTabellenHost.h"
#include "project/storage/SideFiles.h"
#include "project/tables/PrjTables.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenSlots.h"
#include "services/AnlagenAssistent.h"
#include "shared/Enums.h"

namespace {

using TValues = std::initializer_list<std::pair<const char*, QVariant>>;

void Add(TMemTable& t, TValues values) {
  t.Append();
  for (const auto& [name, value] : values) t.FieldByName(QString::fromLatin1(name)).SetValue(value);
  t.Post();
}

// Zone numbers of the built-in zones.
constexpr int kAussenluft = 0, kErdreich = 1;
// Orientation codes: 0 horizontal, 1 S, 4 O, 5 W, 8 N.
constexpr int kS = 1, kO = 4, kW = 5, kN = 8, kHorizontal = 0;
// Element types of the library's type table.
constexpr int kAussenwand = 1, kDach = 4, kBodenplatte = 19;

class TFixture {
public:
  // `law`: the law edition of the options (0: none).
  TFixture(TPrjMode mode, const QString& id, const QString& title, int law) {
    daten_.PrjMode = mode;
    slots_.PrjMode = mode;
    daten_.Optionen.GEGMode = qint8(law);
    Add(tables_.ProjektTabelle, {{"ID", id}, {"Projektbezeichnung", title}, {"Modus", int(modeFree)}, {"AnzWE", 1}, {"IDCounter", 1000}});
    Add(tables_.ProjektTabelle2, {{"CalcBuildingAirVolume", 1}});
  }

  // Variant `nr` (0: the master data) with its row in the variants table.
  TPrjTables2& Variant(int nr, const QString& name, double hg) {
    if (nr > 0) {
      daten_.ProjektIniFile.WriteString(kVariantenSection, name, QStringLiteral("%1/%2").arg(nr).arg(name));
      daten_.RebuildVariantLists();
    }
    host_.OpenVarianteTables(nr);
    Add(tables_.VariantenTabelle, {{"Nr", nr}, {"Bezeichnung", name}, {"LK", 10.0}, {"Bk", 8.0}, {"hg", hg}, {"NG", 2}});
    return *slots_.PrjTabellen.at(nr);
  }

  void Save(const QString& file) {
    QFile::remove(file);  // written anew, without a ".bak" of the previous one
    daten_.SetFileName(file);
    TProjektDatei(host_, daten_).Save();
  }

private:
  TPrjTables tables_;
  TProjektTabellenSlots slots_;
  TProjektDaten daten_;
  TProjektTabellenHost host_{tables_, slots_, daten_};
};

void Construction(TPrjTables2& t, int id, const char* name, int type, double u) {
  Add(t.AufbauTabelle, {{"ID", id}, {"Bauteilname", QString::fromUtf8(name)}, {"Bauteiltyp", type}, {"UWert", u},
                        {"Absorption", 0.5}, {"Abstrahlung", 0.9}});
}

void Element(TPrjTables2& t, int id, const QString& name, int aufbau, int zoneIn, int zoneOut, double area, int ori, double tilt,
             double bStrich = 0) {
  Add(t.FlaechenTabelle, {{"ID", id}, {"Bauteilname", name}, {"Flaeche", area}, {"AufbauID", aufbau}, {"Zone innen", zoneIn},
                          {"Zone aussen", zoneOut}, {"Ausrichtung", ori}, {"Neigung", tilt}});
  if (bStrich > 0) {
    t.FlaechenTabelle.Edit();
    t.FlaechenTabelle.FieldByName(QStringLiteral("BStrich")).SetAsFloat(bStrich);
    t.FlaechenTabelle.Post();
  }
}

// A window in `element`, with the element's zones, orientation and tilt, as the window page
// stores them when a window is posted.
void Window(TPrjTables2& t, int id, const QString& name, int element, int aufbau, double area, double uw) {
  TMemTable& e = t.FlaechenTabelle;
  if (!e.Locate(QStringLiteral("ID"), element)) throw std::runtime_error("window without its element");
  auto of = [&](const char* field) { return e.FieldByName(QString::fromLatin1(field)).Value(); };
  Add(t.FensterTabelle, {{"ID", id}, {"Bauteilname", name}, {"BauteilNr", element}, {"AufbauID", aufbau}, {"Flaeche", area},
                         {"Uw", uw}, {"Rahmenanteil", 30.0}, {"Fv", 0.9}, {"Zone Von", of("Zone innen")},
                         {"Zone Zu", of("Zone aussen")}, {"Ausrichtung", of("Ausrichtung")}, {"Neigung", of("Neigung")}});
}

// Wizard choices of the heating generator.
constexpr int kGasBrennwert = 4, kWaermepumpe = 8, kWPLuft = 0;

// Whether zone row `r` needs hot water: a residential zone heated by a static system, a
// non-residential zone with a hot-water profile or its own hot-water values.
bool NeedsHotWater(const TMemTable& z, int r, bool residential) {
  auto value = [&](const char* field) { return z.RowValue(r, z.FieldByName(QString::fromLatin1(field)).Index()); };
  if (residential) return value("StaticSystem").toInt() == 1 || value("StaticSystem").toInt() == 3;
  return value("DHWProfile").toString() != QLatin1String("dhw00_NoDemand") || value("UseDHWProfile").toBool();
}

// Services as the services wizard writes them: a heating generator (wizard choice `eh`, heat-pump
// kind `wpPos`; a heat pump heats through floor heating) heating every zone, and, when a zone needs
// hot water, hot water for the zones that need it from that generator through a central storage
// with circulation (the consultant checks those zones in the wizard's hot-water list). The
// wizard writes the storage without a volume; `storageVolume` > 0 is then entered on it (l).
void Services(TPrjTables2& t, bool residential, int eh, int wpPos = 1, double storageVolume = 0) {
  int next = 500;
  TAssistentTabellen tables{t.EnergieTabelle, t.CalcEnergieTabelle, t.ZonenLookup1, 1, 0, [&next] { return next++; }, {}};
  QList<TZonenWahl> zones, hotWaterZones;
  for (int r = 0; r < t.ZonenTabelle.RecordCount(); ++r) {
    zones.append({t.ZonenTabelle.RowValue(r, t.ZonenTabelle.FieldByName(QStringLiteral("ID")).Index()).toInt(),
                  t.ZonenTabelle.RowValue(r, t.ZonenTabelle.FieldByName(QStringLiteral("Bezeichnung")).Index()).toString(), true});
    if (NeedsHotWater(t.ZonenTabelle, r, residential)) hotWaterZones.append(zones.last());
  }
  TAssistentAuswahl h;
  h.Modus = amH;
  h.Wohngebaeude = residential;
  h.Erzeugungseinheit = h.Kreis = true;
  h.EH = eh;
  h.WPPos = wpPos;
  h.UHIntegriert = eh == kWaermepumpe;
  h.EEHZone = zones.first().Tag;
  h.ZonenH = zones;
  ErzeugeKomponenten(h, tables);
  if (hotWaterZones.isEmpty()) return;
  const int generator = t.CalcEnergieTabelle.Lookup(QStringLiteral("Bezeichnung"), {QStringLiteral("H - Erzeuger")}, QStringLiteral("ID")).toInt();
  TAssistentAuswahl w;
  w.Modus = amTW;
  w.Wohngebaeude = residential;
  w.EHIsEmpty = false;
  w.Erzeugungseinheit = w.Kreis = true;
  w.TWTyp = eh == kWaermepumpe ? 6 : 1;
  w.IDErzeugerTW = generator;
  w.Zirkulation = true;
  w.EEHZone = zones.first().Tag;
  w.ZonenTW = hotWaterZones;
  ErzeugeKomponenten(w, tables);
  if (storageVolume <= 0) return;
  TMemTable& e = t.EnergieTabelle;
  for (e.First(); !e.Eof(); e.Next()) {
    if (e.FieldByName(QStringLiteral("Typ")).AsInteger() != 1 || e.FieldByName(QStringLiteral("Funktion")).AsInteger() != 5) continue;
    e.Edit();
    e.FieldByName(QStringLiteral("W1")).SetAsFloat(storageVolume);
    e.Post();
  }
}

struct THouseVariant {
  const char* name;
  double uWall, uRoof, uFloor, uWindow;
};

// Single-family house 10 m × 8 m, two storeys of 2,75 m (V_e 440 m³), one zone of 130 m²: the master
// data as it stands and a variant after a renovation of the envelope.
void WriteHouse(const QString& file, const QString& id, const QString& title, int eh, int wpPos = 1, double storageVolume = 0,
                int law = 0) {
  TFixture f(prjWG, id, title, law);
  const THouseVariant variants[] = {{"Stammdaten", 0.24, 0.18, 0.30, 1.1}, {"Sanierung", 0.15, 0.12, 0.25, 0.9}};
  // Glazing types of the window constructions.
  constexpr int kZweifach = 0, kDreifach = 1;
  int nr = 0;
  for (const THouseVariant& v : variants) {
    TPrjTables2& t = f.Variant(nr++, QString::fromUtf8(v.name), 2.75);
    Add(t.ZonenTabelle, {{"ID", 101}, {"Bezeichnung", QStringLiteral("Wohnbereich")}, {"StaticSystem", 1}, {"CWMode", 2},
                         {"ModeNonOpTime", 1}, {"WBZuschlag", 2}, {"ZoneUseDichtheit", true}, {"ZoneDKategorie", 5},
                         {"ZoneN50", 3.0}, {"ANGF", 130.0}, {"LVolumen", 334.4}, {"Volumen", 440.0}, {"Wohnflaeche", 118.0},
                         {"UserProfile", QStringLiteral("w01_ResidentialBuilding_EFH")}, {"VentilationType", 4}, {"AirConditioning", 0}});
    Construction(t, 1, "Außenwand", kAussenwand, v.uWall);
    Construction(t, 2, "Oberste Geschossdecke", kDach, v.uRoof);
    Construction(t, 3, "Bodenplatte", kBodenplatte, v.uFloor);
    Element(t, 200, QStringLiteral("1 AW S"), 1, 101, kAussenluft, 43, kS, 90);
    Element(t, 202, QStringLiteral("2 AW N"), 1, 101, kAussenluft, 51, kN, 90);
    Element(t, 204, QStringLiteral("3 AW O"), 1, 101, kAussenluft, 40, kO, 90);
    Element(t, 206, QStringLiteral("4 AW W"), 1, 101, kAussenluft, 40, kW, 90);
    Element(t, 208, QStringLiteral("5 OGD"), 2, 101, kAussenluft, 80, kHorizontal, 0);
    Element(t, 209, QStringLiteral("6 Bodenplatte"), 3, 101, kErdreich, 80, kHorizontal, 0, 4.0);
    // The renovation's windows of Uw 0,9 are triple glazed: the same construction, changed in the
    // variant.
    const bool triple = v.uWindow < 1.0;
    Add(t.FAufbauTabelle, {{"ID", 40}, {"Bauteilname", triple ? QStringLiteral("Fenster 3-fach") : QStringLiteral("Fenster 2-fach")},
                           {"G", 0.5}, {"ENEVGlazingType", triple ? kDreifach : kZweifach}});
    Window(t, 201, QStringLiteral("F S"), 200, 40, 12, v.uWindow);
    Window(t, 203, QStringLiteral("F N"), 202, 40, 4, v.uWindow);
    Window(t, 205, QStringLiteral("F O"), 204, 40, 4, v.uWindow);
    Window(t, 207, QStringLiteral("F W"), 206, 40, 4, v.uWindow);
    Services(t, true, eh, wpPos, storageVolume);
  }
  f.Save(file);
}

// The hot-water storage of the delivered houses, whose size no data of theirs fixes: the volume of
// an indirectly heated hot-water storage for A_NGF 130 m², linear between the rows 100 m² (116 l)
// and 150 m² (147 l) of DIN V 18599-12 table 54 "Speichervolumen für Trinkwarmwasserspeicher"
// (q_w 12,5 kWh/(m²a)). Read at github.com/mahype/Immoticket24-enon, din18599/18599_12_Tab.1-146.xlsx
// (sheet 1, rows 1739-1761), commit caeed15bb53d20b0235c2098ba3eb82c727c738c; the same repository's
// wpenon/enev2024-04 Trinkwarmwasseranlage.php holds the same column. One public source only.
constexpr double kSampleHouseStorage = 116 + (130.0 - 100) / (150 - 100) * (147 - 116);  // 134,6 l

// Office building of ten zones with their standard use profiles, storeys of 3,5 m; each zone
// has an outer wall with a window, a share of the flat roof and of the floor slab. The zones keep
// the hot-water profile "kein Trinkwarmwasserbedarf", so the building has no hot-water services.
void WriteOffice(const QString& file, const QString& projectId, const QString& title, int law = 0) {
  TFixture f(prjNWG, projectId, title, law);
  TPrjTables2& t = f.Variant(0, QStringLiteral("Stammdaten"), 3.5);
  Construction(t, 1, "Außenwand", kAussenwand, 0.20);
  Construction(t, 2, "Flachdach", kDach, 0.14);
  Construction(t, 3, "Bodenplatte", kBodenplatte, 0.25);
  Add(t.FAufbauTabelle, {{"ID", 40}, {"Bauteilname", QStringLiteral("Fenster 3-fach")}, {"G", 0.5}, {"tD65", 0.7},
                         {"ENEVGlazingType", 1}});  // Dreifachverglasung
  const struct {
    const char* name;
    const char* profile;
    double area;
  } zones[] = {{"Einzelbüros", "u01_Single_Office", 420},        {"Gruppenbüros", "u02_Group_Office", 380},
               {"Großraumbüro", "u03_Open_Plan_Office", 510},    {"Besprechung", "u04_meeting_seminar", 120},
               {"Kantine", "u13_restaurant", 150},               {"Bibliothek", "u28_library_reading_room", 40},
               {"WC und Sanitär", "u16_toilet_sanitary", 90},    {"Werkstatt", "u22_workshop_assembly_production", 110},
               {"Verkehrsflächen", "u19_circulation_area", 300}, {"Archiv und Lager", "u20_storage_technical_archive", 80}};
  // The meeting room and the canteen are ventilated by an air-handling unit with heating and
  // cooling coil; the open-plan office is cooled by a chilled ceiling.
  constexpr int kMeeting = 104, kCanteen = 105, kOpenPlan = 103;
  int zoneId = 101, id = 200;
  for (const auto& z : zones) {
    const QString name = QString::fromUtf8(z.name);
    const bool airHandling = zoneId == kMeeting || zoneId == kCanteen;
    Add(t.ZonenTabelle, {{"ID", zoneId}, {"Bezeichnung", name}, {"StaticSystem", zoneId == kOpenPlan ? 3 : 1}, {"CWMode", 3},
                         {"WBZuschlag", 2}, {"ANGF", z.area}, {"LVolumen", z.area * 2.8}, {"Volumen", z.area * 3.5},
                         {"UserProfile", QString::fromLatin1(z.profile)}, {"hg", 3.5}, {"AirConditioning", airHandling ? 3 : 0},
                         {"VentilationType", airHandling ? 2 : 0}, {"bCalculateContribution", airHandling}});
    // Each zone lit by LED luminaires, direct/indirect, by the table method; presence detection in
    // the sanitary rooms and the circulation areas.
    const bool presence = zoneId == 107 || zoneId == 109;
    Add(t.BeleuchtungTabelle, {{"ID", 400 + zoneId}, {"Bezeichnung", name + QStringLiteral(" Licht")}, {"Zone", zoneId}, {"OperationMode", 0},
                               {"Flaeche", z.area}, {"Faktor", 1}, {"hBr", 0.9}, {"hSt", 2.8}, {"ArtificialLightingMode", 1},
                               {"Lamp", 14}, {"Lighting", 1}, {"PraeCon", presence ? 1 : 0}});
    const double wall = std::sqrt(z.area) * 3.5;
    Element(t, id, QStringLiteral("%1 Wand").arg(name), 1, zoneId, kAussenluft, wall, zoneId % 2 ? kS : kN, 90);
    Window(t, id + 1, QStringLiteral("%1 Fenster").arg(name), id, 40, wall * 0.3, 0.9);
    Element(t, id + 2, QStringLiteral("%1 Dach").arg(name), 2, zoneId, kAussenluft, z.area / 2, kHorizontal, 0);
    Element(t, id + 3, QStringLiteral("%1 Boden").arg(name), 3, zoneId, kErdreich, z.area / 2, kHorizontal, 0, 5.0);
    id += 10;
    ++zoneId;
  }
  Services(t, false, kGasBrennwert);
  // Air handling: supply and exhaust with heat recovery η 0,75 and supply air at 18 °C.
  auto row = [&t](int rowId, int typ, int funktion, int subTyp, const char* name, TValues values) {
    Add(t.EnergieTabelle, {{"ID", rowId}, {"Typ", typ}, {"Funktion", funktion}, {"SubTyp", subTyp}, {"Bezeichnung", QString::fromUtf8(name)}});
    t.EnergieTabelle.Edit();
    for (const auto& [field, value] : values) t.EnergieTabelle.FieldByName(QString::fromLatin1(field)).SetValue(value);
    t.EnergieTabelle.Post();
  };
  row(680, 2, 2, 2, "RLT-Gerät", {{"I1", 1}, {"W13", 0.75}, {"W14", 18}, {"I2", 1}, {"B1", true}, {"B2", true}});
  row(681, 2, 1, 1, "Luftkreis", {{"EEH1ID", 680}, {"EEH1D", 100}});
  row(682, 2, 3, 1, "Zuluft Besprechung", {{"SBNr", 681}, {"Zone", kMeeting}, {"UDeckung", 100}});
  row(683, 2, 3, 1, "Zuluft Kantine", {{"SBNr", 681}, {"Zone", kCanteen}, {"UDeckung", 100}});
  // The heating coil on a register circuit of the heating unit the wizard wrote.
  int heatingUnit = 0;
  for (int r = 0; r < t.EnergieTabelle.RecordCount() && !heatingUnit; ++r) {
    auto value = [&](const char* field) { return t.EnergieTabelle.RowValue(r, t.EnergieTabelle.FieldByName(QString::fromLatin1(field)).Index()).toInt(); };
    if (value("Typ") == 3 && value("Funktion") == 2) heatingUnit = value("ID");
  }
  row(666, 3, 1, 2, "Heizregisterkreis", {{"EEH1ID", heatingUnit}, {"EEH1D", 100}});
  row(667, 3, 3, 8, "Heizregister", {{"SBNr", 666}, {"UID", 680}, {"UDeckung", 100}});
  // Cooling: a water-cooled compression chiller of EER 3,5 for the chilled ceiling and the
  // cooling coil.
  row(660, 4, 2, 1, "Kälte", {{"I1", 0}});
  row(661, 4, 1, 1, "Kaltwasserkreis", {{"EEH1ID", 660}, {"EEH1D", 100}});
  row(662, 4, 3, 3, "Kühldecke", {{"SBNr", 661}, {"Zone", kOpenPlan}, {"UDeckung", 100}, {"I1", 0}});
  row(663, 4, 6, 1, "Kältemaschine", {{"SBNr", 660}, {"W1", 3.5}, {"I1", 1}, {"I2", 0}, {"Baujahr", 2020}});
  row(665, 4, 1, 2, "Kühlregisterkreis", {{"EEH1ID", 660}, {"EEH1D", 100}});
  row(668, 4, 3, 1, "Kühlregister", {{"SBNr", 665}, {"UID", 680}, {"UDeckung", 100}});
  f.Save(file);
}

}  // namespace

void WriteFixtureProjects(const QString& folder) {
  QDir().mkpath(folder);
  WriteHouse(QDir(folder).filePath(QStringLiteral("einfamilienhaus.prj")), QStringLiteral("{6C1D3A52-0E4B-4F3A-9D21-000000000001}"),
             QStringLiteral("Einfamilienhaus"), kGasBrennwert);
  WriteOffice(QDir(folder).filePath(QStringLiteral("buero-10-zonen.prj")), QStringLiteral("{6C1D3A52-0E4B-4F3A-9D21-000000000002}"),
              QStringLiteral("Bürogebäude 10 Zonen"));
}

void WriteSampleProjects(const QString& folder) {
  QDir().mkpath(folder);
  const QDir d(folder);
  // Free calculations, with the law edition a new project starts with (GEG 2023): the basics
  // page shows one, and a proof the consultant chooses later has it.
  constexpr int kGEG2023 = 4;
  WriteHouse(d.filePath(QStringLiteral("Einfamilienhaus Gas-Brennwertkessel.prj")), QStringLiteral("{6C1D3A52-0E4B-4F3A-9D21-000000000101}"),
             QStringLiteral("Beispiel Einfamilienhaus mit Gas-Brennwertkessel"), kGasBrennwert, 1, kSampleHouseStorage, kGEG2023);
  WriteHouse(d.filePath(QStringLiteral("Einfamilienhaus Luft-Wasser-Wärmepumpe.prj")), QStringLiteral("{6C1D3A52-0E4B-4F3A-9D21-000000000102}"),
             QStringLiteral("Beispiel Einfamilienhaus mit Luft-Wasser-Wärmepumpe"), kWaermepumpe, kWPLuft, kSampleHouseStorage, kGEG2023);
  WriteOffice(d.filePath(QStringLiteral("Bürogebäude.prj")), QStringLiteral("{6C1D3A52-0E4B-4F3A-9D21-000000000103}"),
              QStringLiteral("Beispiel Bürogebäude mit zehn Zonen"), kGEG2023);
}
