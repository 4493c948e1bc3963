#pragma once
// The services section of the reference building chapter (both reports): the components the
// kernel holds for the reference building, by service ("Trinkwasser-Bereitung", "Heizung",
// "Lüftung" and, for non-residential buildings, "Kühlung"), each circuit followed by its pipes and
// pumps and then its transfers, each unit by its generators and storages, under its bold name.
// The caller writes the section's heading and tab stop before.

#include "kernel/model/KernelBuilding.h"
#include "report/services/TechnikKontext.h"

namespace technikbericht {

// Returns the number of components written.
int WriteReferenzAnlage(TTechnikKontext& k, const kernel::TDIN18599Building& reference);

}  // namespace technikbericht
