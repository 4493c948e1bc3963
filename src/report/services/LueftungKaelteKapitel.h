#pragma once
// The chapters of air handling and cooling: air-handling unit, warm-air circuit, cooling circuits
// (non-residential, residential, feeding an air-handling unit), cooling pumps, cooling generation
// unit, chillers, geothermal cold sources and the cooling generators of residential buildings.

#include "report/services/ErgebnisZeile.h"

namespace technikbericht {

void WriteAirHandlingUnit(TTechnikKontext& k, const TKernelObject& unit);
void WriteWarmAirCircuit(TTechnikKontext& k, const TKernelObject& circuit);
void WriteCoolingCircuit(TTechnikKontext& k, const TKernelObject& circuit);
void WriteResidentialCoolingCircuit(TTechnikKontext& k, const TKernelObject& circuit);
void WriteCoolingCircuitRLT(TTechnikKontext& k, const TKernelObject& circuit);
void WriteCoolingPump(TTechnikKontext& k, const TKernelObject& pump);
void WriteCoolingUnit(TTechnikKontext& k, const TKernelObject& unit);
void WriteChiller(TTechnikKontext& k, const TKernelObject& chiller);
void WriteGroundwaterCooling(TTechnikKontext& k, const TKernelObject& generator);
void WriteBoreholeCooling(TTechnikKontext& k, const TKernelObject& generator);
void WriteResidentialCoolingGenerator(TTechnikKontext& k, const TKernelObject& generator);

}  // namespace technikbericht
