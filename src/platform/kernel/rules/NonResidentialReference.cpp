#include "kernel/rules/NonResidentialReference.h"

#include "kernel/core/Lighting.h"
#include "kernel/core/UseProfiles.h"
#include "kernel/rules/ReferenceSolar.h"

#include <QHash>
#include <algorithm>
#include <initializer_list>

namespace kernel::rules {

namespace {

// The lists of uses in Anlage 2 (GEG 2020, github.com/bundestag/gesetze, g/geg/index.md, commit
// 5710c0a68afaf4ee45f127210247e9e6940126ae; unchanged in the later consolidated texts).
bool OneOf(const std::string& use, std::initializer_list<const char*> uses) {
  return std::any_of(uses.begin(), uses.end(), [&use](const char* u) { return use == u; });
}
// Nr. 3.2
bool PresenceDetection(const std::string& u) { return OneOf(u, {"4", "15", "16", "17", "18", "19", "21", "31"}); }
bool DaylightDimmed(const std::string& u) { return OneOf(u, {"1", "2", "3", "4", "8", "12", "28", "31", "36"}); }
bool ConstantIlluminance(const std::string& u) {
  return OneOf(u, {"5", "9", "10", "14", "22.1", "22.2", "22.3", "29", "37", "38", "39", "40"});
}

// Anlage 2 Nr. 6.1 and 6.2: specific fan powers in W/(m³/s); heat recovery and supply air.
constexpr double kSupplyFanPower = 1500, kExhaustFanPower = 1000;
constexpr double kHeatRecovery = 0.6, kSupplyAir = 18.0;
// Nr. 8: above this net floor area cooled by room cooling, the room-cooled share takes 14/18 °C.
constexpr double kHighColdWaterArea = 5000.0;

// The lighting control kind "gedimmt, nicht ausschaltend" of the lighting page (Lighting.h).
constexpr int kDimmedStaysOn = 4;

bool Conditioned(const TKernelObject& zone) {
  const TKernelObject& s = zone.Sub(QStringLiteral("Status"));
  return s.GetBool(QStringLiteral("bHeated")) || s.GetBool(QStringLiteral("bCooled"));
}

bool IsAirHandlingUnit(const TKernelObject& o) { return o.KindKey() == QStringLiteral("unitAC_"); }

// Lighting of every domain of the zone by the reference's table method and controls.
void GiveReferenceLighting(TDIN18599Building& ref, TKernelObject& zone) {
  const std::string use = UseNumberOfZone(zone);
  for (const TKernelObjectPtr& ld : zone.Children(QStringLiteral("ld_"))) {
    const QString suffix = ld->Name().mid(3);
    auto art = ref.Create(QStringLiteral("artl_"), QStringLiteral("artl_Ref_") + suffix, QStringLiteral("Referenz Kunstlicht"));
    art->SetInteger(QStringLiteral("iCalculationMode"), core::lpmTableMethod);
    art->SetInteger(QStringLiteral("iLamp"), 4);      // rod-shaped fluorescent lamps, electronic ballast
    art->SetInteger(QStringLiteral("iLighting"), 1);  // direct/indirect
    auto control = ref.Create(QStringLiteral("lcontrol_"), QStringLiteral("lcontrol_Ref_") + suffix, QStringLiteral("Referenz Kontrolle"));
    control->SetInteger(QStringLiteral("iPresenceControl"), PresenceDetection(use) ? 1 : 0);
    control->SetInteger(QStringLiteral("iDaylightControl"), DaylightDimmed(use) ? kDimmedStaysOn : 0);
    ld->SetObject(QStringLiteral("objArtificialLighting"), art);
    ld->SetObject(QStringLiteral("objLightingControl"), control);
    ld->SetBool(QStringLiteral("bConstantIlluminance"), DaylightDimmed(use) || ConstantIlluminance(use));
    ld->SetSingle(QStringLiteral("fE_m"), 0.0);  // the use's maintained illuminance
  }
}

// The zones the building cools by room cooling (cold transfers of its cold-water circuits), with
// the share of the zone they cover, and the air-handling units whose cooling coils it supplies.
struct TActualCooling {
  QHash<QString, double> zones;
  QStringList coilUnits;
};

TActualCooling ActualCooling(const TDIN18599Building& b) {
  TActualCooling c;
  for (const TKernelObjectPtr& circuit : b.Children()) {
    const QString key = circuit->KindKey();
    const bool coils = key == QStringLiteral("circCAC_");
    if (key != QStringLiteral("circC_") && key != QStringLiteral("_ResidentialCoolingCircuit") && !coils) continue;
    for (const TKernelObjectPtr& t : circuit->Children(QStringLiteral("emisC_"))) {
      if (coils) {
        const QString unit = t->GetLink(QStringLiteral("refUnit"));
        if (!unit.isEmpty() && !c.coilUnits.contains(unit)) c.coilUnits << unit;
        continue;
      }
      for (const TZoneLink& link : t->ZoneLinks()) c.zones[link.ZoneName] = std::min(1.0, c.zones.value(link.ZoneName) + link.Share);
    }
  }
  return c;
}

// One reference cold generation unit with its air-cooled chiller.
void AddReferenceChiller(TDIN18599Building& ref, const QString& suffix, double coldWater, const QString& description) {
  auto unit = ref.Create(QStringLiteral("unitC_"), QStringLiteral("unitC_Ref") + suffix, description);
  unit->SetSingle(QStringLiteral("fTheta_VL_primary"), coldWater);
  unit->SetSingle(QStringLiteral("fTheta_RL_primary"), coldWater + (coldWater > 10.0 ? 4.0 : 6.0));
  auto type = ref.Create(QStringLiteral("cgen2Type_"), QStringLiteral("cgen2Type_Ref") + suffix,
                         QStringLiteral("Kolben-/Scrollverdichter mehrstufig, luftgekühlt, R134a"));
  type->SetInteger(QStringLiteral("iCompressorCode"), 0);  // piston/scroll
  type->SetInteger(QStringLiteral("iControlCode"), 1);     // multi-stage
  type->SetSingle(QStringLiteral("fTheta_ColdWater"), coldWater);
  auto chiller = unit->Create(QStringLiteral("cgen2_"), QStringLiteral("cgen2_Ref") + suffix, QStringLiteral("Referenz Kältemaschine"));
  chiller->SetLink(QStringLiteral("refType"), type->Name());
  chiller->SetLink(QStringLiteral("refEnergyCarrier"), QStringLiteral("id_Electrical"));
}

void AddReferenceCooling(const TDIN18599Building& building, TDIN18599Building& ref, QStringList& standIns) {
  const TActualCooling actual = ActualCooling(building);
  QStringList coilUnits;
  for (const QString& u : actual.coilUnits)
    if (ref.Find(QStringLiteral("unitAC_"), u)) coilUnits << u;
  if (actual.zones.isEmpty() && coilUnits.isEmpty()) return;
  double roomCooledArea = 0;
  for (auto it = actual.zones.begin(); it != actual.zones.end(); ++it)
    if (const TKernelObjectPtr z = ref.FindZone(it.key())) roomCooledArea += it.value() * z->Sub(QStringLiteral("Geometry")).GetSingle(QStringLiteral("fA_NGF"));
  const bool highColdWater = roomCooledArea > kHighColdWaterArea;
  const QString roomUnit = QStringLiteral("unitC_Ref"), coilUnit = highColdWater ? QStringLiteral("unitC_RefRLT") : roomUnit;
  if (!actual.zones.isEmpty() || !highColdWater)
    AddReferenceChiller(ref, {}, highColdWater ? 14.0 : 6.0, QStringLiteral("Referenz Kälte"));
  if (highColdWater && !coilUnits.isEmpty()) AddReferenceChiller(ref, QStringLiteral("RLT"), 6.0, QStringLiteral("Referenz Kälte RLT"));

  if (!actual.zones.isEmpty()) {
    auto circuit = ref.Create(QStringLiteral("circC_"), QStringLiteral("circC_Ref"), QStringLiteral("Referenz Kaltwasserkreis"));
    // The cold water of its generator: 14/18 °C above the room-cooled area limit, else 6/12 °C.
    circuit->SetSingle(QStringLiteral("fTheta_VL"), highColdWater ? 14.0 : 6.0);
    circuit->SetSingle(QStringLiteral("fTheta_RL"), highColdWater ? 18.0 : 12.0);
    auto type = ref.Create(QStringLiteral("emisCType_"), QStringLiteral("emisCType_Ref"), QStringLiteral("Kaltwasser-Ventilatorkonvektor, Brüstungsgerät"));
    auto transfer = circuit->Create(QStringLiteral("emisC_"), QStringLiteral("emisC_Ref"), QStringLiteral("Ventilatorkonvektoren"));
    transfer->SetLink(QStringLiteral("refType"), type->Name());
    for (auto it = actual.zones.begin(); it != actual.zones.end(); ++it)
      if (ref.FindZone(it.key())) transfer->LinkZone(it.key(), it.value());
    ref.CreateSupplyRelation(roomUnit, circuit->Name(), 1.0);
  }
  if (!coilUnits.isEmpty()) {
    auto circuit = ref.Create(QStringLiteral("circCAC_"), QStringLiteral("circCAC_Ref"), QStringLiteral("Referenz Kaltwasserkreis RLT"));
    circuit->SetSingle(QStringLiteral("fTheta_VL"), 6.0);  // the air handling's cooling 6/12 °C
    circuit->SetSingle(QStringLiteral("fTheta_RL"), 12.0);
    int n = 0;
    for (const QString& u : coilUnits) {
      auto coil = circuit->Create(QStringLiteral("emisC_"), QStringLiteral("emisC_RefRLT%1").arg(++n), QStringLiteral("Kühlregister"));
      coil->SetLink(QStringLiteral("refUnit"), u);
    }
    ref.CreateSupplyRelation(coilUnit, circuit->Name(), 1.0);
  }
  standIns << QStringLiteral("Kühlung: die Hilfsenergie der Kaltwasserkreise (P_d,spez 30 bzw. 20 W_el/kW_Kälte) und die Verluste der "
                             "Kälteübergabe und -verteilung sind in diesem Rechenkern nicht hinterlegt und werden wie beim Gebäude nicht angesetzt.");
}

// The air-handling units kept from the building take the reference's fan powers and heat
// recovery; the air flows, air conditioning of the zones and humidification stay as built.
void GiveReferenceAirHandling(TDIN18599Building& ref, QStringList& standIns) {
  bool any = false;
  for (const TKernelObjectPtr& unit : ref.Children(QStringLiteral("unitAC_"))) {
    if (!IsAirHandlingUnit(*unit)) continue;
    any = true;
    unit->SetSingle(QStringLiteral("fValueA"), kSupplyFanPower);
    unit->SetSingle(QStringLiteral("fValueB"), kExhaustFanPower);
    unit->SetInteger(QStringLiteral("iHeatRecoveryKind"), 1);
    unit->SetSingle(QStringLiteral("feta_HR"), kHeatRecovery);
    unit->SetSingle(QStringLiteral("fTheta_supply"), kSupplyAir);
  }
  if (any)
    standIns << QStringLiteral("Raumlufttechnik: die bedarfsabhängige Volumenstromregelung (IDA-C4) und das Variabel-Volumenstrom-System "
                               "sind in diesem Rechenkern nicht hinterlegt; die Anlagen des Referenzgebäudes fördern wie beim Gebäude "
                               "einen konstanten Volumenstrom.");
}

// Zones with a residential-kind ventilation system (ventilation domains): an exhaust system of
// Nr. 6.1 where the building's system only exhausts, otherwise a supply and exhaust system of
// Nr. 6.2, as ventilation units of the kernel's residential kind with the law's fan power.
void AddReferenceZoneVentilation(TDIN18599Building& ref) {
  struct TSystem {
    const char* suffix;
    const char* description;
    double fanPower;  // W/(m³/s)
    bool recovery;
  };
  const TSystem systems[2] = {{"Abluft", "Referenz Abluftanlage", kExhaustFanPower, false},
                              {"ZuAbluft", "Referenz Zu- und Abluftanlage", kSupplyFanPower + kExhaustFanPower, true}};
  TKernelObjectPtr transfers[2];
  for (const TKernelObjectPtr& z : ref.Zones()) {
    if (!Conditioned(*z)) continue;
    const QVector<TKernelObjectPtr> domains = z->Sub(QStringLiteral("Ventilation")).Children(QStringLiteral("RVDomain_"));
    if (domains.isEmpty()) continue;
    const int s = domains.first()->GetInteger(QStringLiteral("iSystemType")) == 0 ? 0 : 1;
    if (!transfers[s]) {
      const TSystem& sys = systems[s];
      const QString suffix = QString::fromLatin1(sys.suffix);
      auto unit = ref.Create(QStringLiteral("_ResidentialVentilationUnit"), QStringLiteral("unitAC_Ref") + suffix, QString::fromUtf8(sys.description));
      unit->SetUserValue(QStringLiteral("fValue1"), sys.fanPower / 3600.0);  // W/(m³/h)
      unit->SetBool(QStringLiteral("bHeatRecovery"), sys.recovery);
      unit->SetUserValue(QStringLiteral("feta_HR"), sys.recovery ? kHeatRecovery : 0.0);
      auto circuit = ref.Create(QStringLiteral("circACH_"), QStringLiteral("circACH_Ref") + suffix, QString::fromUtf8(sys.description));
      circuit->Create(QStringLiteral("distACH_"), QStringLiteral("distACH_Ref") + suffix, QStringLiteral("zentrale Luftführung"));
      transfers[s] = circuit->Create(QStringLiteral("emisACH_"), QStringLiteral("emisACH_Ref") + suffix, QStringLiteral("Luftübergabe"));
      ref.CreateSupplyRelation(unit->Name(), circuit->Name(), 1.0);
    }
    transfers[s]->LinkZone(z->Name());
  }
}

// The zones the building supplies with hot water only by decentral circuits.
QStringList DecentralHotWaterZones(const TDIN18599Building& b) {
  QStringList central, decentral;
  for (const TKernelObjectPtr& circuit : b.Children(QStringLiteral("circDHW_"))) {
    bool isDecentral = false;
    for (const TKernelObjectPtr& d : circuit->Children(QStringLiteral("distDHW_")))
      isDecentral = isDecentral || d->GetInteger(QStringLiteral("iCentral")) == 1;
    for (const TKernelObjectPtr& t : circuit->Children(QStringLiteral("emisDHW_")))
      for (const TZoneLink& link : t->ZoneLinks()) (isDecentral ? decentral : central) << link.ZoneName;
  }
  QStringList only;
  for (const QString& z : decentral)
    if (!central.contains(z) && !only.contains(z)) only << z;
  return only;
}

// Nr. 5.1 and 5.2: hot water as the building supplies it. Zones supplied only decentrally take a
// hydraulically controlled electric instantaneous heater; the others stay on the reference's
// central hot water from the boiler, with its store outside the thermal envelope and, where a zone
// has a hot-water demand, the flat-plate solar system of the table method (ReferenceSolar.h) sized
// for the net floor area of the zones with a demand.
void GiveReferenceHotWater(const TDIN18599Building& building, TDIN18599Building& ref, QStringList& standIns) {
  const TKernelObjectPtr unit = ref.Find(QStringLiteral("unitDHW_"), QStringLiteral("unitDHW_Ref"));
  const TKernelObjectPtr circuit = ref.Find(QStringLiteral("circDHW_"), QStringLiteral("circDHW_Ref"));
  if (!unit || !circuit) return;
  for (const TKernelObjectPtr& store : unit->Children(QStringLiteral("wstor_")))
    store->Sub(QStringLiteral("Location")).SetInteger(QStringLiteral("iLocation"), 1);
  const QStringList decentral = DecentralHotWaterZones(building);
  if (!decentral.isEmpty()) {
    // The central taps again, without the decentrally supplied zones.
    if (const TKernelObjectPtr taps = circuit->Find(QStringLiteral("emisDHW_"), QStringLiteral("emisDHW_Ref"))) circuit->RemoveChild(taps);
    auto taps = circuit->Create(QStringLiteral("emisDHW_"), QStringLiteral("emisDHW_Ref"), QStringLiteral("Zapfstellen"));
    for (const TKernelObjectPtr& z : ref.Zones())
      if (Conditioned(*z) && !decentral.contains(z->Name())) taps->LinkZone(z->Name());
    auto dUnit = ref.Create(QStringLiteral("unitDHW_"), QStringLiteral("unitDHW_RefDezentral"), QStringLiteral("Referenz dezentrales Trinkwarmwasser"));
    auto type = ref.Create(QStringLiteral("wgen2Type_"), QStringLiteral("wgen2Type_RefDezentral"),
                           QStringLiteral("Elektro-Durchlauferhitzer, hydraulisch geregelt"));
    type->SetInteger(QStringLiteral("iControl"), 0);
    auto heater = dUnit->Create(QStringLiteral("wgen2_"), QStringLiteral("wgen2_RefDezentral"), QStringLiteral("Elektro-Durchlauferhitzer"));
    heater->SetLink(QStringLiteral("refType"), type->Name());
    heater->SetLink(QStringLiteral("refEnergyCarrier"), QStringLiteral("id_Electrical"));
    auto dCircuit = ref.Create(QStringLiteral("circDHW_"), QStringLiteral("circDHW_RefDezentral"), QStringLiteral("Referenz dezentral"));
    auto dist = dCircuit->Create(QStringLiteral("distDHW_"), QStringLiteral("distDHW_RefDezentral"), QStringLiteral("dezentrale Verteilung"));
    dist->SetInteger(QStringLiteral("iCentral"), 1);
    auto dTaps = dCircuit->Create(QStringLiteral("emisDHW_"), QStringLiteral("emisDHW_RefDezentral"), QStringLiteral("Zapfstelle"));
    for (const QString& z : decentral)
      if (ref.FindZone(z)) dTaps->LinkZone(z);
    ref.CreateSupplyRelation(dUnit->Name(), dCircuit->Name(), 1.0);
    standIns << QStringLiteral("Trinkwarmwasser dezentral: die Leitungslänge von 6 m je Gerät ist in diesem Rechenkern nicht "
                               "einstellbar; die Leitungen werden wie beim Gebäude aus den Abmessungen ermittelt.");
  }
  double area = 0;
  for (const TKernelObjectPtr& z : building.Zones())
    if (!decentral.contains(z->Name()) && !z->Sub(QStringLiteral("BoundaryCondition")).Children(QStringLiteral("dhw_")).isEmpty())
      area += z->Sub(QStringLiteral("Geometry")).GetSingle(QStringLiteral("fA_NGF"));
  if (area <= 0.0) return;
  standIns << QStringLiteral("Trinkwarmwasser zentral: die Solaranlage ist nach der Nettogrundfläche der zentral versorgten Zonen "
                             "mit Trinkwarmwasserbedarf bemessen; das Tabellenverfahren gilt für Wohngebäude, sein Ertrag wird "
                             "höchstens bis zum Bedarf des Monats angerechnet.")
           << ReferenceSolarText(AddReferenceSolarSystem(ref, unit->Name(), area));
}

}  // namespace

std::string UseNumberOfZone(const TKernelObject& zone) {
  const TKernelObject& bc = zone.Sub(QStringLiteral("BoundaryCondition"));
  const QString name = bc.GetLink(QStringLiteral("refProfile"));
  if (name.isEmpty()) return {};
  const TKernelObjectPtr target = bc.LinkTarget(QStringLiteral("refProfile"));
  if (target && !target->GetBool(QStringLiteral("bStandardProfile"))) return {};
  const core::TUseProfile* standard = core::FindStandardProfile(name.toStdString());
  return standard ? standard->number : std::string();
}

bool CoolingCountsHalf(const std::string& u) { return OneOf(u, {"1", "2", "3", "8", "10", "16", "18", "19", "20", "31"}); }

bool KeptInNonResidentialReference(const TDIN18599Building& building, const TKernelObject& object) {
  if (IsAirHandlingUnit(object)) return true;
  if (object.KindKey() != QStringLiteral("circACH_")) return false;
  for (const TSupplyRelation& s : building.SuppliesOf(object.Name()))
    if (const TKernelObjectPtr unit = s.Unit.lock(); unit && IsAirHandlingUnit(*unit)) return true;
  return false;
}

// The room height of a zone: as entered, else its net air volume over its net floor area.
double RoomHeight(const TKernelObject& zone) {
  const double entered = zone.Sub(QStringLiteral("RelatedInput")).GetSingle(QStringLiteral("fRoomHeight"));
  if (entered > 0.0) return entered;
  const TKernelObject& g = zone.Sub(QStringLiteral("Geometry"));
  return g.GetSingle(QStringLiteral("fA_NGF")) > 0.0f ? g.GetSingle(QStringLiteral("fV")) / g.GetSingle(QStringLiteral("fA_NGF")) : 0.0;
}

void AddNonResidentialReferenceServices(const TDIN18599Building& building, TDIN18599Building& ref, QStringList& standIns) {
  bool lit = false;
  QStringList halls;
  for (const TKernelObjectPtr& z : ref.Zones()) {
    lit = lit || !z->Children(QStringLiteral("ld_")).isEmpty();
    GiveReferenceLighting(ref, *z);
    // Nr. 9: building automation class C (code 1 of the zone's classes D, C, B, A).
    z->Sub(QStringLiteral("Automation")).SetInteger(QStringLiteral("iHeatingClass"), 1);
    z->Sub(QStringLiteral("Automation")).SetInteger(QStringLiteral("iCoolingClass"), 1);
    if (Conditioned(*z) && RoomHeight(*z) > 4.0) halls << (z->Description().isEmpty() ? z->Name() : z->Description());
  }
  if (!halls.isEmpty())
    standIns << QStringLiteral("Heizung der Zonen mit Raumhöhen über 4 m (%1): der dezentrale Warmlufterzeuger nach Anlage 2 Nr. 4.4 "
                               "ist in diesem Rechenkern nicht hinterlegt; das Referenzgebäude beheizt sie über den Brennwertkessel "
                               "mit freien Heizflächen.")
                    .arg(halls.join(QStringLiteral(", ")));
  if (lit)
    standIns << QStringLiteral("Beleuchtung: die Minderung durch Tageslicht (Tageslichtversorgungsfaktoren C_TL,Vers,SA 0,70/0,15; die "
                               "Klassengrenzen der Tageslichtversorgung sind nicht öffentlich verfügbar) und der Faktor der "
                               "Konstantlichtkontrolle sind in diesem Rechenkern nicht hinterlegt; das Referenzgebäude wird wie das "
                               "Gebäude ohne sie gerechnet (F_TL = 1).");
  GiveReferenceHotWater(building, ref, standIns);
  GiveReferenceAirHandling(ref, standIns);
  AddReferenceZoneVentilation(ref);
  AddReferenceCooling(building, ref, standIns);
}

}  // namespace kernel::rules
