#include "kernel/rules/ReferenceBuilding.h"

#include "kernel/rules/NonResidentialReference.h"
#include "kernel/rules/ReferenceSolar.h"
#include "kernel/rules/ReferenceValues.h"

#include <algorithm>

namespace kernel::rules {

namespace {

const QStringList kOpeningKinds = {QStringLiteral("f_"), QStringLiteral("_RooflightDomeOpening"),
                                   QStringLiteral("_SawtoothRooflightOpening")};

// The thermal resistance of the element's layers, which the temperature-correction factor of a
// floor on the ground and the ground heat transfer of DIN EN ISO 13370 read, for the reference
// U-value: the element's own surface resistances (1/U - R of its construction) taken off 1/U of the
// reference. The reference building's floor must not take the factor of the building's own floor.
void GiveResistance(TKernelObject& element, const TKernelObject* own, double u) {
  if (u <= 0.0) return;
  TKernelObject& tc = element.Sub(QStringLiteral("TemperatureCorrection"));
  const double ownU = own ? own->GetSingle(QStringLiteral("fU")) : 0.0;
  const double ownR = tc.GetSingle(QStringLiteral("fR"));
  const double surfaces = ownU > 0.0 && ownR > 0.0 ? std::max(0.0, 1.0 / ownU - ownR) : 0.0;
  tc.SetSingle(QStringLiteral("fR"), std::max(0.0, 1.0 / u - surfaces));
}

// The reference construction of an element: its own surface values, the reference U-value.
void GiveConstruction(TDIN18599Building& ref, TKernelObject& element, double u) {
  const TKernelObjectPtr own = element.LinkTarget(QStringLiteral("refConstruction"));
  GiveResistance(element, own.get(), u);
  const QString name = QStringLiteral("aufbau_Ref_") + element.Name().mid(2);
  TKernelObjectPtr c = ref.Find(QStringLiteral("aufbau_"), name);
  if (!c) c = ref.CreateConstruction(name, element.Description(), u);
  if (own)
    for (const char* p : {"fAbsorption", "fEmissivity", "fR_se"})
      c->SetSingle(QString::fromLatin1(p), own->GetSingle(QString::fromLatin1(p)));
  element.SetLink(QStringLiteral("refConstruction"), name);
}

// The reference window type of an opening: the building's frame share and factors, the reference
// U-value and g-value.
void GiveWindowType(TDIN18599Building& ref, TKernelObject& opening, const TReferenceOpening& r) {
  const TKernelObjectPtr own = opening.LinkTarget(QStringLiteral("refWindowType"));
  const QString name = QStringLiteral("win_Ref_") + opening.Name().mid(2);
  TKernelObjectPtr t = ref.Find(QStringLiteral("win_"), name);
  if (!t) t = ref.Create(QStringLiteral("win_"), name, opening.Description());
  if (own) {
    for (const char* p : {"ftau_D65", "ftau_D65_eff", "ff_glazing", "fFactor09", "ff_glazing2", "fF_v", "fFactor085"})
      t->SetSingle(QString::fromLatin1(p), own->GetSingle(QString::fromLatin1(p)));
    t->SetInteger(QStringLiteral("iGlazingType"), own->GetInteger(QStringLiteral("iGlazingType")));
  }
  t->SetSingle(QStringLiteral("fU"), r.u);
  t->SetSingle(QStringLiteral("fg"), r.g);
  opening.SetLink(QStringLiteral("refWindowType"), name);
}

// Type objects stay in the building when its services are replaced; the reference reuses its own.
TKernelObjectPtr TypeObject(TDIN18599Building& b, const QString& kind, const QString& name, const QString& description) {
  if (TKernelObjectPtr t = b.Find(kind, name)) return t;
  return b.Create(kind, name, description);
}

bool Conditioned(const TKernelObject& zone) {
  const TKernelObject& s = zone.Sub(QStringLiteral("Status"));
  return s.GetBool(QStringLiteral("bHeated")) || s.GetBool(QStringLiteral("bCooled"));
}

}  // namespace

bool IsReplacedByReference(const TKernelObject& object) {
  // By name prefix: kinds of their own (the residential ventilation unit, the warm-air and register
  // circuits) share the prefixes of units and circuits.
  const QString key = object.KindKey(), prefix = object.Kind().Prefix;
  return key.startsWith(QStringLiteral("unit")) || key.startsWith(QStringLiteral("circ")) ||
         prefix.startsWith(QStringLiteral("unit")) || prefix.startsWith(QStringLiteral("circ")) ||
         key == QStringLiteral("PV_") || key == QStringLiteral("Wind_") || key == QStringLiteral("Bat_");
}

TDIN18599BuildingPtr BuildReferenceBuilding(const TDIN18599Building& building, bool residential,
                                            const QStringList& warmZones, QStringList& notAvailable, int edition,
                                            QStringList* referenceStandIns) {
  QStringList standIns;
  TDIN18599BuildingPtr ref = building.Copy();
  for (const TKernelObjectPtr& z : ref->Zones()) {
    const bool warm = residential || warmZones.contains(z->Name());
    // Thermal bridges: the lump-sum surcharge ΔU_WB = 0,05 W/(m²K) instead of the building's own,
    // 0,1 W/(m²K) in a non-residential zone heated to less than 19 °C.
    z->SetInteger(QStringLiteral("iThermalBridgeKind"), warm ? kReferenceThermalBridgeKind : kReferenceThermalBridgeKindLowTemperature);
    TKernelObject& vent = z->Sub(QStringLiteral("Ventilation"));
    vent.SetInteger(QStringLiteral("iAirtightnessCategory"), kReferenceAirtightnessCategory);
    // Residential ventilation: an exhaust-air system without heat recovery (a non-residential
    // zone keeps the kind of its system, see NonResidentialReference.h).
    if (residential)
      for (const TKernelObjectPtr& d : vent.Children(QStringLiteral("RVDomain_"))) d->SetInteger(QStringLiteral("iSystemType"), 0);
    for (const TKernelObjectPtr& e : z->Children(QStringLiteral("b_"))) {
      e->ClearList(QStringLiteral("lstLinearThermalBridges"));
      const int kind = e->GetInteger(QStringLiteral("iReferenceKind"));
      const TReferenceElement re = residential ? ResidentialReferenceElement(kind) : NonResidentialReferenceElement(kind, warm);
      if (re.defined) GiveConstruction(*ref, *e, re.u);
      for (const TKernelObjectPtr& w : e->Children()) {
        if (!kOpeningKinds.contains(w->KindKey())) continue;
        const int wk = w->GetInteger(QStringLiteral("iReferenceKind"));
        const TReferenceOpening ro = residential ? ResidentialReferenceOpening(wk) : NonResidentialReferenceOpening(wk, warm);
        if (ro.defined) GiveWindowType(*ref, *w, ro);
      }
    }
  }
  for (const TKernelObjectPtr& c : ref->Children())
    if (IsReplacedByReference(*c) && (residential || !KeptInNonResidentialReference(building, *c))) ref->RemoveChild(c);
  AddReferenceServices(*ref);
  if (residential) {
    AddReferenceExhaustSystem(*ref, edition);
    standIns << ReferenceSolarText(AddReferenceSolarSystem(*ref, QStringLiteral("unitDHW_Ref"), ConditionedNetFloorArea(building)));
  } else {
    AddNonResidentialReferenceServices(building, *ref, standIns);
  }

  // Every service of the reference is calculated, some with a stand-in for a value that is not
  // public (ReferenceSolar.h, NonResidentialReference.h); `notAvailable` names a service that
  // has none.
  (void)notAvailable;
  if (referenceStandIns) *referenceStandIns << standIns;
  return ref;
}

void AddReferenceExhaustSystem(TDIN18599Building& b, int edition) {
  auto unit = b.Create(QStringLiteral("_ResidentialVentilationUnit"), QStringLiteral("unitAC_RefAbluft"),
                       QStringLiteral("Referenz Abluftanlage"));
  unit->SetInteger(QStringLiteral("iFanType"), 1);  // DC fan
  unit->SetBool(QStringLiteral("bHeatRecovery"), false);
  auto circuit = b.Create(QStringLiteral("circACH_"), QStringLiteral("circACH_RefAbluft"), QStringLiteral("Referenz Abluft"));
  circuit->Create(QStringLiteral("distACH_"), QStringLiteral("distACH_RefAbluft"), QStringLiteral("zentrale Abluftführung"));
  auto transfer = circuit->Create(QStringLiteral("emisACH_"), QStringLiteral("emisACH_RefAbluft"), QStringLiteral("Abluft"));
  b.CreateSupplyRelation(QStringLiteral("unitAC_RefAbluft"), QStringLiteral("circACH_RefAbluft"), 1.0);
  const double n = ResidentialReferenceAirChange(edition);
  for (const TKernelObjectPtr& z : b.Zones()) {
    if (!Conditioned(*z)) continue;
    TKernelObject& vent = z->Sub(QStringLiteral("Ventilation"));
    QVector<TKernelObjectPtr> domains = vent.Children(QStringLiteral("RVDomain_"));
    if (domains.isEmpty())
      domains << vent.Create(QStringLiteral("RVDomain_"), QStringLiteral("RVDomain_Ref") + z->Name().mid(2), QStringLiteral("Abluft"));
    for (const TKernelObjectPtr& d : domains) {
      d->SetInteger(QStringLiteral("iSystemType"), 0);
      d->SetSingle(QStringLiteral("fn_mech1"), n);
    }
    transfer->LinkZone(z->Name());
  }
}

void AddReferenceServices(TDIN18599Building& b) {
  auto unit = b.Create(QStringLiteral("unitH_"), QStringLiteral("unitH_Ref"), QStringLiteral("Referenz Heizung"));
  TypeObject(b, QStringLiteral("hgen3Type_"), QStringLiteral("hgen3Type_Ref"), QStringLiteral("Brennwertkessel (verbessert)"));
  auto boiler = unit->Create(QStringLiteral("hgen3_"), QStringLiteral("hgen3_Ref"), QStringLiteral("Brennwertkessel Erdgas"));
  boiler->SetLink(QStringLiteral("refType"), QStringLiteral("hgen3Type_Ref"));
  boiler->SetLink(QStringLiteral("refEnergyCarrier"), QStringLiteral("id_NaturalGas"));
  auto circuit = b.Create(QStringLiteral("circH_"), QStringLiteral("circH_Ref"), QStringLiteral("Referenz Heizkreis"));
  circuit->SetSingle(QStringLiteral("fTheta_VL"), kReferenceFlowTemperature);
  circuit->SetSingle(QStringLiteral("fTheta_RL"), kReferenceReturnTemperature);
  circuit->Create(QStringLiteral("distH_"), QStringLiteral("distH_Ref"), QStringLiteral("Verteilung"));
  TypeObject(b, QStringLiteral("emisH1Type_"), QStringLiteral("emisH1Type_Ref"), QStringLiteral("freie Heizflächen"));
  auto emis = circuit->Create(QStringLiteral("emisH1_"), QStringLiteral("emisH1_Ref"), QStringLiteral("Heizkörper"));
  emis->SetLink(QStringLiteral("refType"), QStringLiteral("emisH1Type_Ref"));
  b.CreateSupplyRelation(QStringLiteral("unitH_Ref"), QStringLiteral("circH_Ref"), 1.0);

  auto dhwUnit = b.Create(QStringLiteral("unitDHW_"), QStringLiteral("unitDHW_Ref"), QStringLiteral("Referenz Trinkwarmwasser"));
  auto wgen = dhwUnit->Create(QStringLiteral("wgen1_"), QStringLiteral("wgen1_Ref"), QStringLiteral("TW über Kessel"));
  wgen->SetLink(QStringLiteral("refHeatingGenerator"), QStringLiteral("hgen3_Ref"));
  dhwUnit->Create(QStringLiteral("wstor_"), QStringLiteral("wstor_Ref"), QStringLiteral("Speicher indirekt beheizt"));
  auto dhwCircuit = b.Create(QStringLiteral("circDHW_"), QStringLiteral("circDHW_Ref"), QStringLiteral("Referenz TW-Kreis"));
  auto dist = dhwCircuit->Create(QStringLiteral("distDHW_"), QStringLiteral("distDHW_Ref"), QStringLiteral("TW-Verteilung"));
  dist->Create(QStringLiteral("pumpDHW_"), QStringLiteral("pumpDHW_Ref"), QStringLiteral("Zirkulationspumpe"));
  auto tap = dhwCircuit->Create(QStringLiteral("emisDHW_"), QStringLiteral("emisDHW_Ref"), QStringLiteral("Zapfstellen"));
  b.CreateSupplyRelation(QStringLiteral("unitDHW_Ref"), QStringLiteral("circDHW_Ref"), 1.0);

  for (const TKernelObjectPtr& z : b.Zones()) {
    if (!Conditioned(*z)) continue;
    emis->LinkZone(z->Name());
    tap->LinkZone(z->Name());
  }
}

}  // namespace kernel::rules
