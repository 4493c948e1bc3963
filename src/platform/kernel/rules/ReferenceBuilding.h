#pragma once
// The reference building of a law or funding proof: a copy of the building with the same geometry,
// orientation and use, whose envelope takes the reference values (ReferenceValues.h) and whose
// services are the reference services. What the kernel cannot give the reference building yet is
// listed in `notAvailable`; a requirement that depends on it is then not available.

#include "kernel/model/KernelBuilding.h"

#include <QStringList>

namespace kernel::rules {

// `residential`: Anlage 1 values; otherwise Anlage 2 by the zone's group (heating set point at or
// above 19 °C, or below). `warmZone` names the zones at or above 19 °C (non-residential only).
// `edition` is the law edition (TLawEdition) whose Anlage 1 the residential reference follows.
// `referenceStandIns` receives the lines that name what the reference takes in place of a value
// the kernel does not hold (the calculation protocol and the reference chapter show them).
TDIN18599BuildingPtr BuildReferenceBuilding(const TDIN18599Building& building, bool residential,
                                            const QStringList& warmZones, QStringList& notAvailable,
                                            int edition = 5, QStringList* referenceStandIns = nullptr);

// The reference heating and hot water: one generation unit with an improved condensing boiler on
// natural gas, 55/45 °C, distribution inside the thermal envelope, free heating surfaces at outside
// walls with thermostatic valves; central hot water from the same boiler with an indirectly heated
// storage and circulation. Every conditioned zone is served. Names end in "Ref".
void AddReferenceServices(TDIN18599Building& building);

// The residential reference ventilation: a central exhaust-air system, not demand-controlled, with
// a controlled DC fan and without heat recovery, in every conditioned zone, at the air change of
// the edition (ResidentialReferenceAirChange). Its fans take the kernel's standard specific fan
// power of a central exhaust system with DC fans.
void AddReferenceExhaustSystem(TDIN18599Building& building, int edition);

// Whether an object of the building is a services object the reference building replaces
// (generation units, circuits, residential ventilation units and their circuits, renewable
// electricity and storage).
bool IsReplacedByReference(const TKernelObject& object);

}  // namespace kernel::rules
