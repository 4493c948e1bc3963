#pragma once
// The line sections the services calculation chapter writes itself (not through a component
// writer): hot-water generators read as the chapter does, district heat of a house, the heating
// circuits of registers and absorption chillers, air transfer, ducts, heat recovery and
// humidification, residential ventilation and residential cold transfer. Each writes its result
// lines at the cursor; the caller writes the bold name line before and the line end after.

#include "kernel/model/KernelBuilding.h"
#include "report/services/ErgebnisZeile.h"

namespace technikbericht {

// Directly gas-heated storage water heater as a generator.
void WriteDHWGasStorageLines(TTechnikKontext& k, const TKernelObject& generator, const TKernelObject* type);
// Boilers that heat water only.
void WriteDHWBoilerLines(TTechnikKontext& k, const TKernelObject& generator);
// Hot-water heat pumps; `pruefstand`: with the four lines of the test bench and source circuit.
void WriteDHWHeatPumpLines(TTechnikKontext& k, const TKernelObject& generator, const TKernelObject* type, bool pruefstand);
// District heat for hot water (residential report).
void WriteDHWDistrictHeatLines(TTechnikKontext& k, const TKernelObject& generator);
// The heating circuit that feeds an absorption chiller.
void WriteAbsorptionCircuitLines(TTechnikKontext& k, const TKernelObject& circuit);
// The heating circuit that feeds the register of an air-handling or residential ventilation unit.
void WriteRegisterCircuitLines(TTechnikKontext& k, const TKernelObject& circuit);
// Air transfer of an air circuit (non-residential).
void WriteAirEmissionLines(TTechnikKontext& k, const TKernelObject& emission);
// Warm-air duct of an air circuit (non-residential).
void WriteAirDuctLines(TTechnikKontext& k, const TKernelObject& duct);
// Heat recovery of an air-handling unit by the row's kind `I1`; the unit only below 3.
void WriteHeatRecoveryLines(TTechnikKontext& k, const TKernelObject* unit, int kind);
void WriteSteamHumidifierLines(TTechnikKontext& k, const TKernelObject& humidifier);
void WriteWaterHumidifierLines(TTechnikKontext& k, const TKernelObject& humidifier);
// Residential ventilation: the warm-air circuit (`referenz`: as the reference building's system),
// the ventilation unit (in the form; in the reference building's section), the air transfer.
void WriteResidentialAirCircuitLines(TTechnikKontext& k, const kernel::TDIN18599Building& building, const TKernelObject& circuit,
                                     bool referenz = false);
void WriteResidentialUnitLines(TTechnikKontext& k, const TKernelObject& unit);
void WriteReferenceVentilationUnitLines(TTechnikKontext& k, const TKernelObject& unit);
void WriteResidentialAirEmissionLines(TTechnikKontext& k, const TKernelObject& emission);
// Residential cold transfer.
void WriteResidentialColdEmissionLines(TTechnikKontext& k, const TKernelObject& emission);

}  // namespace technikbericht
