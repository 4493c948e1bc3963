#pragma once
// The building-services part of a report item: every component of the variant's building (or of
// its reference building) under the heading of its kind, followed by its chapter. The services
// table is moved to the component's record while its chapter runs (the monthly switch).

#include "kernel/model/KernelBuilding.h"
#include "report/services/TechnikKontext.h"

namespace technikbericht {

// Writes the chapters of all components of `building` that have one, in the order the building
// holds them. `referenz`: the reference building's section (no type objects of the solar systems
// and hall heaters are passed, as that section asks). Returns the number of chapters written.
int WriteTechnikKapitel(TTechnikKontext& k, const kernel::TDIN18599Building& building, bool referenz);

}  // namespace technikbericht
