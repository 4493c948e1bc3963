#include "report/components/ZonenGrundlagenNWG.h"

#include "calc/driver/CalcStores.h"
#include "components/library/Datenmodul.h"
#include "kernel/model/KernelBuilding.h"
#include "project/state/ProjektZustand.h"
#include "report/chapters/KapitelKontext.h"
#include "report/chapters/TabellenKapitel.h"
#include "report/components/BerichtFelder.h"
#include "report/components/ZonenGrundlagenWG.h"
#include "report/run/Ausgabe.h"
#include "report/textblocks/CalcTable.h"
#include "report/writer/AusgabeWriter.h"
#include "shared/Enums.h"
#include "shared/NumberFormat.h"

namespace bauteilbericht {

namespace {

using kernel::TKernelObject;
using kernel::TKernelObjectPtr;

QString Q(const char* s) { return QString::fromUtf8(s); }

QString Item(const char* const* items, int count, int code) { return code >= 0 && code < count ? Q(items[code]) : QString(); }

// The item texts of the zone page's lists.
const char* const kStatic[] = {"keine Beheizung/Kühlung", "Zone wird nur beheizt", "Zone wird nur gekühlt", "Zone wird beheizt und gekühlt"};
const char* const kAir[] = {"keine Luftaufbereitung vorhanden", "einfache RLT mit ungeregeltem/ohne Wärmetauscher",
                            "RLT mit temperaturgeregelter Aufbereitung, Heizung",
                            "RLT mit temperaturgeregelter Aufbereitung, Heizung und Kühlung"};
const char* const kLocation[] = {"außen", "außen, keine Fenster", "innen"};
const char* const kCapacity[] = {"wird berechnet", "leichte Gebäudezone 50 Wh/(m²K)", "mittlere Gebäudezone 90 Wh/(m²K)",
                                 "schwere Gebäudezone 130 Wh/(m²K)"};
const char* const kAutomation[] = {"Klasse D", "Klasse C", "Klasse B", "Klasse A"};
const char* const kCategory[] = {"", "I (Dichtheitsprüfung wird durchgeführt)", "II", "III", "IV"};
const char* const kHumidity[] = {"ohne Anforderung", "mit Toleranz", "ohne Toleranz"};

// The hot-water case of the simplified one-zone model by building type.
QString SimplifiedHotWater(int buildingType, bool showers) {
  switch (buildingType) {
    case 0: return Q("Büro: kein Nutzenergiebedarf Warmwasser");
    case 1: return Q("Büro und Gewerbe: kein Nutzenergiebedarf Warmwasser");
    case 2: return Q("Büro mit Gaststätte: 1,5 kWh je Sitzplatz und Tag");
    case 3: return showers ? Q("Schule mit Duschen 250 Wh/(m²d)") : Q("Schule ohne Duschen 85 Wh/(m²d)");
    case 4: return Q("Hotel ohne Wellness 250 Wh/(m²d)");
    default: return {};
  }
}

// A hot-water profile by the name the zone page shows for it.
QString DHWProfileName(const QString& id) {
  if (id == NoDHWDemandProfile()) return NoDHWDemandName();
  return ProfileName(Data ? &Data->tblDHWProfiles : nullptr, id);
}

struct TZone {
  TAusgabe& A;
  TMemTable& zonen;
  const TKernelObject* zone;  // null without a calculated building
  bool simplified;
  int modus;

  double Geo(const char* name) const {
    return zone ? zone->Sub(QStringLiteral("Geometry")).GetSingle(QString::fromLatin1(name)) : 0.0;
  }

  void Basics(const QString& key, double wbKfW, bool roomAreas) {
    InsertKapitelTabelle(A, QStringLiteral("zu2"), QStringLiteral("ZU2T0x"), QStringLiteral("ZU2T0_") + key);
    const int id = Int(zonen, "ID");
    QString ve = Format(Q("%.1n m³"), {Geo("fV_e")}), area = Format(Q("%.1n m²"), {Geo("fA_NGF")});
    TMemTable& rooms = A.RoomTabelle;
    if (rooms.Active())
      for (rooms.First(); !rooms.Eof(); rooms.Next()) {
        if (Int(rooms, "Zone") != id || !Bool(rooms, "UseGeometry")) continue;
        ve += Format(Q("\nenthält V|De aus Raum %s: %.1n m³"), {Text(rooms, "Bauteilname"), Float(rooms, "Volumen")});
        area += Format(Q("\nenthält A|DN|DG|DF aus Raum %s: %.1n m²"), {Text(rooms, "Bauteilname"), Float(rooms, "Angf")});
      }
    CellF(A, 1, 2, QStringLiteral("%s"), {ve});
    CellF(A, 1, 3, Q("%.1n m³ (gesonderte Ermittlung)"), {Geo("fV")});
    if (roomAreas) CellF(A, 1, 4, QStringLiteral("%s"), {area});
    else CellF(A, 1, 4, Q("%.1n m²"), {Geo("fA_NGF")});
    const int wb = Int(zonen, "WBZuschlag");
    if (wb == 5) CellF(A, 1, 6, Q(" (Zuschlag %.3f W/(m²K))"), {wbKfW});
    else CellF(A, 1, 6, QStringLiteral("%s"), {WBZuschlagText(wb, wbKfW)});
    // "CWMode" counts from 1 ("wird berechnet"), as the calculation reads it.
    CellF(A, 1, 7, QStringLiteral("%s"), {Item(kCapacity, 4, Int(zonen, "CWMode") - 1)});
    CellF(A, 1, 12, Q("%.2n m"), {Geo("fL_char")});
    CellF(A, 1, 9, QStringLiteral("%s"),
          {Bool(zonen, "UseUserProfile") ? Text(zonen, "UPUserProfile") + Q(" (benutzerdefiniert)")
                                         : ProfileName(Data ? &Data->tblUserProfiles : nullptr, Text(zonen, "UserProfile"))});
    if (simplified) {
      const TMemTable& p = A.Zustand().PTabellen.ProjektTabelle;
      CellF(A, 1, 10, QStringLiteral("%s"), {SimplifiedHotWater(Int(p, "NutzungSimple"), Bool(p, "bShower"))});
      CellF(A, 1, 11, Q("außen"));
      CellF(A, 1, 16, QStringLiteral("%s"), {Item(kStatic, 4, 1)});
      CellF(A, 1, 17, QStringLiteral("%s"), {Item(kAir, 4, 0)});
      CellF(A, 1, 20, Q("(nicht relevant bei Einzonenmodell)"));
    } else {
      CellF(A, 1, 10, QStringLiteral("%s"),
            {Bool(zonen, "UseDHWProfile") ? Text(zonen, "UPDHWUserProfile") + Q(" (benutzerdefiniert)")
                                          : DHWProfileName(Text(zonen, "DHWProfile"))});
      CellF(A, 1, 11, QStringLiteral("%s"), {Item(kLocation, 3, Int(zonen, "Location"))});
      CellF(A, 1, 16, QStringLiteral("%s"), {Item(kStatic, 4, Int(zonen, "StaticSystem"))});
      CellF(A, 1, 17, QStringLiteral("%s"), {Item(kAir, 4, Int(zonen, "AirConditioning"))});
      CellF(A, 1, 20, Bool(zonen, "CoolingOff") ? Q("abgeschaltet") : Q("eingeschaltet"));
    }
    CellF(A, 1, 18, OperatingModeText(Int(zonen, "ModeOpTime")));
    CellF(A, 1, 19, OperatingModeText(Int(zonen, "ModeNonOpTime")));
    CellF(A, 1, 21, QStringLiteral("%s"), {BoolToJaNein(Bool(zonen, "CoolingDemandDep"))});
    const bool summer = modus == modeGEG || modus == modeFree || (modus == modeExistingBuilding && !simplified);
    CellF(A, 1, 22, summer ? BoolToJaNein(Bool(zonen, "SommerWSOK")) : Q("(nicht relevant bei Einzonenmodell)"));
    if (zone) {
      const TKernelObject& vent = zone->Sub(QStringLiteral("Ventilation"));
      const int category = vent.GetInteger(QStringLiteral("iAirtightnessCategory"));
      if (category >= 1 && category <= 4) CellF(A, 1, 23, Q("Kategorie ") + Q(kCategory[category]));
      else CellF(A, 1, 23, Q("gemessener Wert der Gebäudedichtheit n|D5|D0 = %.2f h|U-|U1"), {double(vent.GetSingle(QStringLiteral("fn50")))});
      CellF(A, 1, 26, QStringLiteral("%s"), {BoolToJaNein(zone->GetBool(QStringLiteral("bReheatingInformationLink")))});
    }
    CellF(A, 1, 24, QStringLiteral("%s"), {Item(kAutomation, 4, Int(zonen, "AutomationClass"))});
    CellF(A, 1, 25, QStringLiteral("%s"), {BoolToJaNein(Bool(zonen, "AdaptiveTemperatureSetback"))});
    if (Bool(zonen, "UseGeometry")) {
      int row = 26;
      auto line = [&](const QString& label, const QString& fmt, const QVariantList& v) {
        A.InsertRow(++row);
        CellF(A, 0, row, label);
        if (!fmt.isEmpty()) CellF(A, 1, row, fmt, v);
      };
      line(Q("\rabweichende Geometriedaten der Zone:"), {}, {});
      line(Q("charakteristische Länge"), Q("%.2n m"), {Geo("fL_char")});
      line(Q("charakteristische Breite"), Q("%.2n m"), {Geo("fB_char")});
      line(Q("Geschosshöhe"), Q("%.2n m"), {Geo("fh_G")});
      line(Q("Anzahl Geschosse"), QStringLiteral("%d"), {zone ? zone->Sub(QStringLiteral("Geometry")).GetInteger(QStringLiteral("in_G")) : 0});
    }
    A.GotoTableEnd(true);
  }

  void Ventilation(const QString& key) {
    if (Int(zonen, "AirConditioning") <= 0) return;
    InsertKapitelTabelle(A, QStringLiteral("zu2a"), QStringLiteral("ZU2aT0x"), QStringLiteral("ZU2aT0_") + key);
    static const char* const kTypes[] = {"Zu- und Abluftanlage", "Abluftanlage", "Zu- und Abluftanlage mit Wärmerückgewinnung",
                                         "Zuluftanlage"};
    const int type = Int(zonen, "VentilationType");
    CellF(A, 1, 2, QStringLiteral("%s"), {Item(kTypes, 4, type)});
    CellF(A, 1, 3, Bool(zonen, "bIncreasedVolumeFlowforCooling") ? Q("Luftvolumen wird zur Deckung der gesamten Kühlung erhöht")
                                                                  : Q("keine Erhöhung des Luftvolumens für Kühlung"));
    const TKernelObject* air = zone ? &zone->Sub(QStringLiteral("Ventilation")).Sub(QStringLiteral("AirHandling")) : nullptr;
    CellF(A, 1, 4, QStringLiteral("%s"), {BoolToJaNein(air && air->GetBool(QStringLiteral("bCoversFullAirChange")))});
    const double supply = air ? air->GetSingle(QStringLiteral("fV_ZUL_design")) : 0.0;
    const double exhaust = air ? air->GetSingle(QStringLiteral("fV_ABL_design")) : 0.0;
    if (type == 0 || type == 2)
      CellF(A, 1, 5, supply > 0.01 ? Format(Q("%.0f m³/h"), {supply}) : Q("Mindestaußenluftvolumenstrom Zuluft nach Nutzungsprofil"));
    else CellF(A, 1, 5, Q("keine Zuluft"));
    if (type == 1 || type == 2)
      CellF(A, 1, 6, exhaust > 0.01 ? Format(Q("%.0f m³/h"), {exhaust}) : Q("Mindestaußenluftvolumenstrom Abluft nach Nutzungsprofil"));
    else CellF(A, 1, 6, Q("keine Abluft"));
    CellF(A, 1, 7, Q("%.2f 1/h"), {air ? double(air->GetSingle(QStringLiteral("fn_mech"))) : 0.0});
    CellF(A, 1, 8, Q("Bedarfsregelung: %d"), {zone ? zone->Sub(QStringLiteral("Ventilation")).GetInteger(QStringLiteral("iDemandSensorClass")) : 0});
    A.GotoTableEnd(true);
  }

  void Profile(const QString& key) {
    const TKernelObjectPtr p = zone ? zone->Sub(QStringLiteral("BoundaryCondition")).LinkTarget(QStringLiteral("refProfile")) : nullptr;
    if (!p) return;
    InsertKapitelTabelle(A, QStringLiteral("zu3"), QStringLiteral("ZU3T0x"), QStringLiteral("ZU3T0_") + key);
    // The values as the zone's calculation took them; a standard profile's own object in the kernel
    // carries only the kind's defaults.
    const TKernelObject& used = zone->Sub(QStringLiteral("ProfileResults"));
    const bool calculated = zone->Sub(QStringLiteral("Results")).GetBool(QStringLiteral("bCalculated"));
    auto v = [&](const char* name) { return double((calculated ? used : *p).GetSingle(QString::fromLatin1(name))); };
    struct TRow {
      int row;
      const char* fmt;
      const char* name;
    };
    static const TRow rows[] = {
        {2, "%.1f h/d", "fUsageBegin"},        {3, "%.1f h/d", "fUsageEnd"},          {4, "%.1f h/d", "fDailyUsageHours"},
        {5, "%.0n d/a", "fAnnualUsageDays"},   {6, "%.0n h/a", "fAnnualDayHours"},    {7, "%.0n h/a", "fAnnualNightHours"},
        {8, "%.1f h/d", "fDailyHVACHours"},    {10, "%.0n °C", "fTheta_H_soll"},      {11, "%.0n °C", "fTheta_H_min"},
        {12, "%.0n °C", "fTheta_C_soll"},      {13, "%.0n °C", "fTheta_C_max"},       {14, "%.0n K", "fDeltaTheta_NA"},
        {17, "%.2f m³/hm²", "fV_A"},          {19, "%.0n lx", "fE_m"},               {20, "%.1f m", "fh_Ne"},
        {21, "%.2f", "fk_A"},                  {22, "%.2f", "fC_A"},                  {23, "%.2f", "fk_room"},
        {24, "%.2f", "fF_t"},                  {25, "%.2f", "fk_VB"},                 {27, "%.0n Wh/(m²d)", "fq_I_p"},
        {28, "%.0n Wh/(m²d)", "fq_I_fac"},
    };
    for (const TRow& r : rows) CellF(A, 1, r.row, Q(r.fmt), {v(r.name)});
    CellF(A, 1, 15, QStringLiteral("%s"),
          {Item(kHumidity, 3, (calculated ? used : *p).GetInteger(QStringLiteral("iHumidityRequirement")))});
    const double dhw = v("fDHWDemand");
    if (simplified) CellF(A, 1, 30, Q("%.0n Wh/m²d"), {dhw});
    else if (dhw > 0) CellF(A, 1, 30, Q("%.2f kWh/(m²a)"), {dhw});
    else CellF(A, 1, 30, Q("kein Bedarf"));
    CellF(A, 1, 33, ShowerHeatRecoveryText(zonen));
    // The building's own air-handling values where the zone has them, else the profile's: a
    // standard profile's object carries none, and its zones showed 0,00 for values the table gives.
    const bool building = p->GetSingle(QStringLiteral("fV_A_Geb")) < 0;
    auto own = [&](const char* field, const char* name) {
      const TMemField* f = zonen.FindField(QLatin1String(field));
      return building && f && !f->IsNull() ? f->AsFloat() : v(name);
    };
    CellF(A, 1, 35, Q("%.2f m³/(m²h)"), {own("VaGeb", "fV_A_Geb")});
    CellF(A, 1, 36, Q("%.2f"), {own("CRLT", "fC_RLT")});
    CellF(A, 1, 37, Q("%.2f"), {own("FRLT", "fF_RLT")});
    A.GotoTableEnd(true);
  }
};

}  // namespace

void WriteZoneBasicsNWG(TAusgabe& A, int V, int UniqueID) {
  TProjektZustand& z = A.Zustand();
  TMemTable& zonen = A.ZonenTabelle;
  if (!zonen.Active()) return;
  double wbKfW = 0;
  if (A.VariantenTabelle.Active() && !A.VariantenTabelle.Eof()) wbKfW = Float(A.VariantenTabelle, "WBKfW");
  const int modus = z.Daten.Modus;
  // The rooms' areas are listed unless a funding or existing-building proof takes the zone's area
  // from its rooms anyway.
  const bool roomAreas = modus == modeGEG || modus == modeFree;
  const kernel::TDIN18599Building* building =
      V >= 0 && V < TCalcStores::kSlots ? A.Stores().m_Building[size_t(V)].get() : nullptr;
  for (zonen.First(); !zonen.Eof(); zonen.Next()) {
    const int id = Int(zonen, "ID");
    if (id < 4) continue;
    A.TFastAddF(11, afsBold, QStringLiteral("Zone: %s\r"), {Text(zonen, "Bezeichnung")});
    const QString key = QStringLiteral("%1_%2").arg(UniqueID).arg(id);
    const TKernelObjectPtr zone = building ? building->FindZone(QStringLiteral("z_") + QString::number(id)) : nullptr;
    TZone block{A, zonen, zone.get(), z.Daten.Optionen.NWGVereinfacht, modus};
    block.Basics(key, wbKfW, roomAreas);
    block.Ventilation(key);
    if (zone) {
      TKapitelKontext k(A, z.PTabellen, z.Slots, z.Daten, A.Stores());
      WriteGroundData(k, V, UniqueID, *zone, zonen);
    }
    block.Profile(key);
    WriteZoneFormulaTables(A, zonen, key, false);
    A.TAddX();
  }
}

}  // namespace bauteilbericht
