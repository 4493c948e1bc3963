#pragma once
// The heat-pump chapters: the product's test data with one COP and capacity table per operating
// stage, the generator's limits and energies, and the monthly values.

#include "report/services/ErgebnisZeile.h"

namespace technikbericht {

// Electric heat pumps of every source but outdoor air to room air, and gas-engine heat pumps.
void WriteHeatPumpHeatingDHW(TTechnikKontext& k, const TKernelObject& generator, const TKernelObject* type);
// The electric outdoor-air-to-room-air heat pump (heating only).
void WriteHeatPumpHeating(TTechnikKontext& k, const TKernelObject& generator, const TKernelObject* type);

}  // namespace technikbericht
