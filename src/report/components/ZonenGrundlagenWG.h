#pragma once
// The overview of the zone basics in the residential report (form 13): per zone its volumes and
// areas, thermal-bridge surcharge, usage profile, heating and ventilation, air tightness, the
// ground data and the formula tables of its volumes and areas.

class TAusgabe;

namespace bauteilbericht {

void WriteZoneBasicsWG(TAusgabe& A, int V, int UniqueID);

}  // namespace bauteilbericht
