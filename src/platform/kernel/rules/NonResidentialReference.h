#pragma once
// The services of the non-residential reference building (GEG Anlage 2 Nr. 3 to 9), zone by zone,
// fed to the same kernel objects as the actual building's services, so that the reference takes
// the same calculation.
//
// § 18 (1) Satz 2: the reference services from Anlage 2 Nr. 1.13 on count only as far as the
// building has such a system. So the reference lights the lighting domains the building has, moves
// the air of the zones the building ventilates mechanically and cools the zones and air-handling
// units the building cools; a zone with window ventilation stays so.
//
//   lighting (3.1, 3.2)   every lighting domain by the table method: direct/indirect, rod-shaped
//                         fluorescent lamps with electronic ballast, the use's maintained
//                         illuminance; presence detection in the uses 4, 15 to 19, 21 and 31;
//                         daylight-dependent control "gedimmt, nicht ausschaltend" (with constant
//                         illuminance) in the uses 1 to 4, 8, 12, 28, 31 and 36; constant
//                         illuminance in the uses 5, 9, 10, 14, 22.1 to 22.3, 29 and 37 to 40;
//                         manual otherwise (the uses of DIN V 18599-10:2018-09 Table 5)
//   air handling (6.1-6.3) each air-handling unit of the building with specific fan powers of
//                         1,5 (supply) and 1,0 kW/(m³/s) (exhaust), a plate heat exchanger of
//                         η 0,6, supply air 18 °C, the building's air flows and humidification;
//                         a residential-kind ventilation of a zone as an exhaust system of
//                         1,0 kW/(m³/s), or as a supply and exhaust system of 1,5 + 1,0 kW/(m³/s)
//                         with η 0,6
//   hot water (5.1, 5.2)  zones the building supplies only decentrally: a hydraulically controlled
//                         electric instantaneous heater; the others the reference's central hot
//                         water with the store outside the envelope and the solar system of the
//                         table method (ReferenceSolar.h) for the zones with a hot-water demand
//   cooling (7, 8)        an air-cooled piston/scroll chiller, multi-stage, R134a, for the zones
//                         the building cools by room cooling and for the cooling coils of the
//                         air-handling units; cold water 6/12 °C, 14/18 °C for the room-cooled
//                         share when more than 5 000 m² are cooled by room cooling. Its EER and
//                         part-load value are the kernel's standard values for that kind.
//
// What the kernel does not hold for these services (the daylight reduction, constant-illuminance
// factor, demand-controlled air flows, cold distribution power) it leaves out for the actual
// building and the reference alike; `standIns` receives one line per service that says so.

#include "kernel/model/KernelBuilding.h"

#include <QStringList>

namespace kernel::rules {

// Whether an object of the actual building stays in the non-residential reference building, which
// then gives it the reference values: air-handling units and the air circuits they supply.
bool KeptInNonResidentialReference(const TDIN18599Building& building, const TKernelObject& object);

// Gives the reference building `ref` (a copy of `building` whose generation units and circuits
// other than those kept above are removed, with the reference heating and hot water added) the
// reference lighting, air handling and cooling.
void AddNonResidentialReferenceServices(const TDIN18599Building& building, TDIN18599Building& ref, QStringList& standIns);

// Uses whose cooling counts only with half its primary energy in the reference building (Anlage 2
// Nr. 8, footnote): the uses 1 to 3, 8, 10, 16, 18 to 20 and 31.
bool CoolingCountsHalf(const std::string& useNumber);

// The number of the zone's standard use (DIN V 18599-10 Table 5, "1" … "41", "22.1"); empty for a
// profile of the user's own.
std::string UseNumberOfZone(const TKernelObject& zone);

}  // namespace kernel::rules
