#pragma once
// The building-physics report of one layer build-up from its calculated record: layer tables with
// the U-value (upper and lower limit of the resistance for inhomogeneous build-ups), corrections,
// mean mass per area, minimum thermal insulation (DIN 4108-2), effective heat capacity,
// temperature amplitude ratio and phase shift, the monthly moisture balance (DIN EN ISO 13788)
// and the condensation diagrams of the period method (DIN 4108-3).

#include "components/physics/BTDaten.h"

class TAusgabe;

namespace bauteilbericht {

// Writes the chapter at the report cursor. The build-up's row is the current row of
// A.AufbauTabelle; `bt` was calculated for it just before and is not changed. `UniqueID` keeps the
// table names apart; `HeatCapacity` adds the effective heat capacity section.
void WriteComponentUValue(TAusgabe& A, const TBTDaten& bt, int V, int UniqueID, bool HeatCapacity);

// Thickness in centimetres as the layer tables print it: "%1.2n" below 1 cm, else "%1.1n";
// empty for no thickness.
QString DickeCm(double metres);

}  // namespace bauteilbericht
