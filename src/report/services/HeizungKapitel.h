#pragma once
// The chapters of the heating chain: generation unit, circuits (room heating and air-handling
// registers), pipes, circuit pump, emission, buffer storage and the generators (boilers, direct
// electric heating, combined heat and power and fuel cells, which also serve hot water).

#include "report/services/ErgebnisZeile.h"

namespace technikbericht {

void WriteHeatingUnit(TTechnikKontext& k, const TKernelObject& unit);
void WriteHeatingCircuit(TTechnikKontext& k, const TKernelObject& circuit);
void WriteHeatingCircuitRLT(TTechnikKontext& k, const TKernelObject& circuit);
void WriteHeatingPipe(TTechnikKontext& k, const TKernelObject& pipe);
void WriteHeatingPump(TTechnikKontext& k, const TKernelObject& pump);
void WriteHeatingEmission(TTechnikKontext& k, const TKernelObject& emission);
void WriteHeatingStorage(TTechnikKontext& k, const TKernelObject& storage);
void WriteBoiler(TTechnikKontext& k, const TKernelObject& boiler);
void WriteDirectElectricHeating(TTechnikKontext& k, const TKernelObject& generator);
void WriteCHP(TTechnikKontext& k, const TKernelObject& chp);

}  // namespace technikbericht
