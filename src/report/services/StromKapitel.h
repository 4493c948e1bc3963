#pragma once
// The chapters of renewable electricity: photovoltaic system, wind turbine and battery storage.

#include "report/services/ErgebnisZeile.h"

namespace technikbericht {

void WritePhotovoltaics(TTechnikKontext& k, const TKernelObject& pv);
void WriteWindTurbine(TTechnikKontext& k, const TKernelObject& wind);
void WriteBattery(TTechnikKontext& k, const TKernelObject& battery);

}  // namespace technikbericht
