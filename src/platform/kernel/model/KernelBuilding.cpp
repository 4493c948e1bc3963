#include "kernel/model/KernelBuilding.h"

#include <cmath>

#include "kernel/model/KernelError.h"

namespace kernel {

namespace {

const QString kZone = QStringLiteral("z_");
const QString kCarrier = QStringLiteral("_P1EnergySource");
const QString kCarriers = QStringLiteral("lstEnergySources");

struct TOwnCarrier {
  const char* Id;
  const char* Name;
  int Kind;          // 0 fossil fuel, 1 biomass, 2 electricity, 3 district heat, 4 environmental
  double FpTotal;
  double FpNonRenewable;
  double HsHi;
  double Co2;        // g/kWh
};

// The carriers the kernel defines itself, with the primary-energy factors, calorific ratios and
// emission factors of the law's annexes.
const TOwnCarrier kOwnCarriers[] = {
    {"id_FuelOil", "Heizöl", 0, 1.1, 1.1, 1.06, 310},
    {"id_NaturalGas", "Erdgas", 0, 1.1, 1.1, 1.11, 240},
    {"id_LiquidGas", "Flüssiggas", 0, 1.1, 1.1, 1.09, 270},
    {"id_MineralCoal", "Steinkohle", 0, 1.1, 1.1, 1.04, 400},
    {"id_BrownCoal", "Braunkohle", 0, 1.2, 1.2, 1.07, 430},
    {"id_CoGen_Fossil", "Nah-/Fernwärme aus KWK, fossil", 3, 0.7, 0.7, 1.0, 300},
    {"id_CoGen_Renewable", "Nah-/Fernwärme aus KWK, erneuerbar", 3, 0.7, 0.0, 1.0, 40},
    {"id_HeatPlant_Fossil", "Nah-/Fernwärme aus Heizwerken, fossil", 3, 1.3, 1.3, 1.0, 400},
    {"id_HeatPlant_Renewable", "Nah-/Fernwärme aus Heizwerken, erneuerbar", 3, 1.3, 0.1, 1.0, 60},
    {"id_Electrical", "Strom netzbezogen", 2, 2.8, 1.8, 1.0, 560},
    {"id_Electrical_EnEV09", "Strom netzbezogen (EnEV 2009)", 2, 3.0, 2.6, 1.0, 560},
    {"id_Wood", "Holz", 1, 1.2, 0.2, 1.08, 20},
    {"id_RenewableElectrical", "Strom gebäudenah erzeugt", 2, 1.0, 0.0, 1.0, 0},
    {"id_RenewableElectricalProduced", "Strom gebäudenah erzeugt (Ertrag)", 2, 1.0, 0.0, 1.0, 0},
    {"id_Biomass_BioGas", "Biogas", 1, 1.5, 1.1, 1.11, 140},
    {"id_Biomass_BioOil", "Bioöl", 1, 1.5, 1.1, 1.06, 210},
    {"id_Environmental", "Umweltwärme", 4, 1.0, 0.0, 1.0, 0},
};

// The child of the building with the name whose kind's prefix begins with `family` ("unit",
// "circ"); the first created when there are several. Found through the building's name index.
TKernelObjectPtr FindInFamily(const TDIN18599Building& owner, const QString& name, const QString& family) {
  QVector<TKernelObjectPtr> found;
  for (const auto& c : owner.FindNamed({}, name))
    if (c->Kind().Prefix.startsWith(family) && owner.Find(c->KindKey(), name) == c) found.append(c);
  if (found.size() < 2) return found.value(0);
  for (const auto& c : owner.Children())
    if (found.contains(c)) return c;
  return nullptr;
}

}  // namespace

QStringList KernelEnergySourceIds() {
  QStringList ids;
  for (const auto& c : kOwnCarriers) ids << QString::fromLatin1(c.Id);
  return ids;
}

TDIN18599Building::TDIN18599Building() : TKernelObject(TKindRegistry::Instance().Get(kBuildingKind), QString(), QString()) {}

// The building's own lists live in its arena: they go before the arena is let go of.
TDIN18599Building::~TDIN18599Building() { ReleaseContent(); }

std::shared_ptr<TDIN18599Building> TDIN18599Building::New(const TKernelEventSourcePtr& events) {
  std::shared_ptr<TDIN18599Building> b(new TDIN18599Building());
  b->MakeArena();
  b->CreateSubObjects();
  b->mEvents = events;
  for (const auto& c : kOwnCarriers) {
    auto carrier = b->CreateUserEnergySource(QString::fromLatin1(c.Id), QString::fromUtf8(c.Name), c.Kind, 0, c.FpTotal,
                                             c.FpNonRenewable, c.HsHi);
    carrier->SetSingle(QStringLiteral("fEmissionCO2"), c.Co2);
    carrier->SetBool(QStringLiteral("bKernelDefined"), true);
  }
  return b;
}

void TDIN18599Building::MakeArena() {
  mArenaHold.reset(TKernelArena::Make());
  UseArena(mArenaHold.get());
}

TKernelObjectPtr TDIN18599Building::AddZone(const QString& name, const QString& description) {
  return Create(kZone, name, description);
}

TKernelObjectPtr TDIN18599Building::AddUnconditionedZone(const QString& name, const QString& description) {
  auto zone = Create(kZone, name, description);
  zone->SetBool(QStringLiteral("bUnconditionedZone"), true);
  return zone;
}

TKernelObjectPtr TDIN18599Building::FindZone(const QString& name) const { return Find(kZone, name); }

TKernelObjectPtr TDIN18599Building::CreateConstruction(const QString& name, const QString& description, double uValue) {
  auto c = Create(QStringLiteral("aufbau_"), name, description);
  c->SetSingle(QStringLiteral("fU"), uValue);
  return c;
}

QVector<TKernelObjectPtr> TDIN18599Building::FindNamed(const QStringList& kinds, const QString& name) const {
  QVector<TKernelObjectPtr> out;
  const auto it = mNameIndex.constFind(name);
  if (it == mNameIndex.cend()) return out;
  // The one entered last first.
  for (auto e = it->crbegin(); e != it->crend(); ++e) {
    TKernelObjectPtr o = e->lock();
    if (o && (kinds.isEmpty() || kinds.contains(o->KindKey())) && !out.contains(o)) out.append(o);
  }
  return out;
}

void TDIN18599Building::IndexName(const TKernelObjectPtr& object) {
  if (object && object.get() != this) mNameIndex[object->Name()].append(object);
}

void TDIN18599Building::UnindexName(const TKernelObjectPtr& object) {
  if (!object) return;
  const auto it = mNameIndex.find(object->Name());
  if (it == mNameIndex.end()) return;
  auto& entries = *it;
  for (qsizetype i = entries.size() - 1; i >= 0; --i) {
    TKernelObjectPtr o = entries[i].lock();
    if (!o || o == object) entries.remove(i);
  }
  if (entries.isEmpty()) mNameIndex.erase(it);
}

TKernelObjectPtr TDIN18599Building::FindAnywhere(const QString& kind, const QString& name) const {
  const auto found = FindBelow({kind}, name);
  return found.isEmpty() ? nullptr : found.first();
}

void TDIN18599Building::CreateSupplyRelation(const QString& unitName, const QString& circuitName, double fraction) {
  TKernelObjectPtr unit = FindInFamily(*this, unitName, QStringLiteral("unit"));
  if (!unit) KernelFail(QStringLiteral("Die Erzeugungseinheit \"%1\" ist im Gebäude nicht vorhanden.").arg(unitName));
  TKernelObjectPtr circuit = FindInFamily(*this, circuitName, QStringLiteral("circ"));
  if (!circuit) KernelFail(QStringLiteral("Der Kreis \"%1\" ist im Gebäude nicht vorhanden.").arg(circuitName));
  if (!std::isfinite(fraction) || fraction < 0 || fraction > 1.000001)
    KernelFail(QStringLiteral("Der Deckungsanteil %1 von \"%2\" an \"%3\" liegt außerhalb des zulässigen Bereichs (0 bis 1).")
                   .arg(KernelNumber(fraction), unitName, circuitName));
  for (auto& s : mSupply) {
    if (s.UnitName == unitName && s.CircuitName == circuitName) {
      // The pair may name objects made anew after the earlier ones were removed.
      s.Unit = unit;
      s.Circuit = circuit;
      s.Fraction = static_cast<float>(fraction);
      return;
    }
  }
  mSupply.append({unit, circuit, unitName, circuitName, static_cast<float>(fraction)});
}

QVector<TSupplyRelation> TDIN18599Building::SuppliesOf(const QString& circuitName) const {
  QVector<TSupplyRelation> out;
  for (const auto& s : mSupply)
    if (s.CircuitName == circuitName) out.append(s);
  return out;
}

TKernelObjectPtr TDIN18599Building::CreateUserEnergySource(const QString& id, const QString& displayName, int kindCode,
                                                           int reserved, double fpTotal, double fpNonRenewable,
                                                           double hsHi) {
  if (id.isEmpty()) KernelFail(QStringLiteral("Ein Energieträger braucht einen Bezeichner."));
  if (HasEnergySource(id)) KernelFail(QStringLiteral("Der Energieträger \"%1\" existiert bereits.").arg(id));
  auto carrier = TKernelObject::New(kCarrier, id, displayName);
  carrier->SetText(QStringLiteral("strID"), id);
  carrier->SetText(QStringLiteral("strDisplayName"), displayName);
  carrier->SetInteger(QStringLiteral("iKind"), kindCode);
  carrier->SetInteger(QStringLiteral("iReserved"), reserved);
  carrier->SetSingle(QStringLiteral("fFpTotal"), fpTotal);
  carrier->SetSingle(QStringLiteral("fFpNonRenewable"), fpNonRenewable);
  carrier->SetSingle(QStringLiteral("fHsHi"), hsHi);
  AddToList(kCarriers, carrier);
  return carrier;
}

bool TDIN18599Building::HasEnergySource(const QString& id) const {
  for (const auto& c : GetList(kCarriers))
    if (c->Name() == id) return true;
  return false;
}

TKernelObjectPtr TDIN18599Building::EnergySource(const QString& id) const {
  for (const auto& c : GetList(kCarriers))
    if (c->Name() == id) return c;
  KernelFail(QStringLiteral("Der Energieträger \"%1\" ist im Gebäude nicht definiert.").arg(id));
}

void TDIN18599Building::CheckEnergySource(const QString& id) const {
  if (!id.isEmpty()) EnergySource(id);
}

std::shared_ptr<TDIN18599Building> TDIN18599Building::Copy() const {
  std::shared_ptr<TDIN18599Building> b(new TDIN18599Building());
  b->MakeArena();
  b->CreateSubObjects();
  b->mEvents = mEvents;
  b->CopyContentFrom(*this);
  for (const auto& o : b->FindBelow({}))
    if (!o->Name().isEmpty()) b->IndexName(o);
  b->Relink();
  for (const auto& s : mSupply) {
    TSupplyRelation r = s;
    r.Unit = FindInFamily(*b, s.UnitName, QStringLiteral("unit"));
    r.Circuit = FindInFamily(*b, s.CircuitName, QStringLiteral("circ"));
    b->mSupply.append(r);
  }
  return b;
}

void TDIN18599Building::AssignClimate(const TKernelObjectPtr& climate) {
  if (!climate) KernelFail(QStringLiteral("Dem Gebäude wurde keine Klimazone übergeben."));
  SetObject(QStringLiteral("objClimate"), climate);
}

TKernelObjectPtr TDIN18599Building::Climate() const { return GetObject(QStringLiteral("objClimate")); }

}  // namespace kernel
