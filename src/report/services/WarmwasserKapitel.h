#pragma once
// The chapters of the hot-water chain: generation unit, circuit, pipes, circulation pump,
// emission, storage and the generators (heating generator, electric, solar, fresh-water station).
// Each writes the result lines of its component and, where asked for, its monthly table; the
// caller has written the heading.

#include "report/services/ErgebnisZeile.h"

namespace technikbericht {

void WriteDHWUnit(TTechnikKontext& k, const TKernelObject& unit);
void WriteDHWCircuit(TTechnikKontext& k, const TKernelObject& circuit, const TKernelObject& distribution);
void WriteDHWPipe(TTechnikKontext& k, const TKernelObject& pipe, const TKernelObject& distribution);
void WriteDHWCirculationPump(TTechnikKontext& k, const TKernelObject& pump);
void WriteDHWEmission(TTechnikKontext& k, const TKernelObject& emission);
void WriteDHWStorage(TTechnikKontext& k, const TKernelObject& storage, const TKernelObject* type);
void WriteDHWFromHeatGenerator(TTechnikKontext& k, const TKernelObject& generator);
void WriteDHWElectric(TTechnikKontext& k, const TKernelObject& generator);
void WriteDHWSolar(TTechnikKontext& k, const TKernelObject& solar, const TKernelObject* type);
void WriteFreshWaterStation(TTechnikKontext& k, const TKernelObject& station, const TKernelObject* type);

}  // namespace technikbericht
