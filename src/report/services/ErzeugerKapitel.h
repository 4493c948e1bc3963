#pragma once
// The chapters of the further heat generators: the solar system for heating and hot water,
// district heat, fuel-fired single heaters, hall heating, the sorption gas heat pump and the
// exhaust-air heat pump with backup heater.

#include "report/services/ErgebnisZeile.h"

namespace technikbericht {

void WriteSolarHeatingDHW(TTechnikKontext& k, const TKernelObject& solar, const TKernelObject* type);
void WriteFernwaerme(TTechnikKontext& k, const TKernelObject& generator);
void WriteFuelFiredHeater(TTechnikKontext& k, const TKernelObject& generator);
void WriteHallHeating(TTechnikKontext& k, const TKernelObject& generator, const TKernelObject* type);
void WriteSorptionGasHeatPump(TTechnikKontext& k, const TKernelObject& generator);
void WriteExhaustAirHeatPump(TTechnikKontext& k, const TKernelObject& generator);

}  // namespace technikbericht
