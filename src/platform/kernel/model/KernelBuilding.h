#pragma once
// The kernel's building object (`_DIN18599Building`): the root of one variant's object model.
// It holds the zones, constructions, component types, generation units and circuits, the
// energy carriers, the supply relations between units and circuits, the climate and the event
// source through which its calculations report.

#include <QHash>
#include <QString>
#include <QVarLengthArray>
#include <QVector>
#include <memory>

#include "kernel/model/KernelEvents.h"
#include "kernel/model/KernelObject.h"

namespace kernel {

inline const QString kBuildingKind = QStringLiteral("_DIN18599Building");

// A circuit supplied by a generation unit with a coverage fraction (0..1).
struct TSupplyRelation {
  std::weak_ptr<TKernelObject> Unit;
  std::weak_ptr<TKernelObject> Circuit;
  QString UnitName;
  QString CircuitName;
  float Fraction = 0;
};

class TDIN18599Building : public TKernelObject {
public:
  // A new building with the kernel's own energy carriers, reporting through `events` (may be
  // null: then nobody hears its events).
  static std::shared_ptr<TDIN18599Building> New(const TKernelEventSourcePtr& events);
  ~TDIN18599Building() override;

  TKernelEventSourcePtr Events() const { return mEvents; }
  void SetEvents(const TKernelEventSourcePtr& events) { mEvents = events; }

  // The building's identifier and name (project "ID" and designation).
  void SetIdentifier(const QString& id) { SetText(QStringLiteral("strID"), id); }
  void SetBuildingName(const QString& name) { SetText(QStringLiteral("strName"), name); }

  // Zones. An unconditioned zone is a zone whose status reports it unconditioned whatever its
  // conditioning codes say.
  TKernelObjectPtr AddZone(const QString& name, const QString& description);
  TKernelObjectPtr AddUnconditionedZone(const QString& name, const QString& description);
  TKernelObjectPtr FindZone(const QString& name) const;
  bool HoldsZone(const QString& name) const { return FindZone(name) != nullptr; }
  QVector<TKernelObjectPtr> Zones() const { return Children(QStringLiteral("z_")); }

  // A construction ("aufbau_" + ID) with its U-value.
  TKernelObjectPtr CreateConstruction(const QString& name, const QString& description, double uValue);

  // The objects of the building with the name whose kind is one of the kinds (any kind for an
  // empty list); by the building's name index.
  QVector<TKernelObjectPtr> FindNamed(const QStringList& kinds, const QString& name) const;
  // Upkeep of the name index (the objects do it as they are created, handed over and removed).
  void IndexName(const TKernelObjectPtr& object);
  void UnindexName(const TKernelObjectPtr& object);

  // Finds an object of the kind anywhere in the building (the first in creation order), null.
  TKernelObjectPtr FindAnywhere(const QString& kind, const QString& name) const;

  // Supply of a circuit by a generation unit. Raises when the building holds no such unit or
  // circuit, or the fraction lies outside 0..1. A second relation of the same pair replaces
  // the fraction.
  void CreateSupplyRelation(const QString& unitName, const QString& circuitName, double fraction);
  QVector<TSupplyRelation> SupplyRelations() const { return mSupply; }
  QVector<TSupplyRelation> SuppliesOf(const QString& circuitName) const;

  // Energy carriers (`_P1EnergySource`). The kernel's own carriers exist from the start.
  TKernelObjectPtr CreateUserEnergySource(const QString& id, const QString& displayName, int kindCode, int reserved,
                                          double fpTotal, double fpNonRenewable, double hsHi);
  // Raises the kernel's text for an unknown identifier.
  TKernelObjectPtr EnergySource(const QString& id) const;
  bool HasEnergySource(const QString& id) const;
  // Raises unless the identifier names a carrier of the building (the empty text is accepted:
  // it means no carrier).
  void CheckEnergySource(const QString& id) const;

  // A deep copy (values, objects, zone links, supply relations) reporting to the same events.
  std::shared_ptr<TDIN18599Building> Copy() const;

  // The climate of the building (`_P10ClimaticZone`); null until one is assigned.
  void AssignClimate(const TKernelObjectPtr& climate);
  TKernelObjectPtr Climate() const;

protected:
  TDIN18599Building();

private:
  // Makes the arena the building's objects are made in.
  void MakeArena();

  // Where the objects under the building live; each of them keeps it alive as well.
  TArenaHold mArenaHold;
  TKernelEventSourcePtr mEvents;
  QVector<TSupplyRelation> mSupply;
  // The objects of each name in the order they were entered. Nearly every name is one object's: it
  // lives in the hash's own node, with no list made for it.
  QHash<QString, QVarLengthArray<std::weak_ptr<TKernelObject>, 1>> mNameIndex;
};

using TDIN18599BuildingPtr = std::shared_ptr<TDIN18599Building>;

// Identifiers of the kernel's own energy carriers.
QStringList KernelEnergySourceIds();

}  // namespace kernel
