#pragma once
// Reads a kernel building of the object model into the plain input of the monthly balance: zones
// with their profile, geometry, ventilation, elements, windows and thermal bridges; the climate;
// the heating and hot-water generation units with the zones they serve.
//
// Services: heat transfers into the zones ("emisH…" with zone links) below space-heating circuits
// ("circH_"), the circuits' supply relations to heat generation units ("unitH_") with their
// generators, buffer storage, pipes and pumps; hot water likewise with "emisDHW_", "circDHW_" and
// "unitDHW_" (a heating boiler or heat pump may also heat the water). Values the objects leave at
// the kernel's standard are taken from the method's defaults.

#include "kernel/core/BuildingBalance.h"
#include "kernel/core/Ground13370.h"
#include "kernel/model/KernelBuilding.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <vector>

namespace kernel::core {

struct TModelElement {
  TKernelObjectPtr object;
  int opaqueIndex = -1;      // index in the zone's elements (−1: not part of the shell balance)
  int adjacencyKind = 0;
  double fx = 1.0;
  double hWB = 0.0;          // thermal bridges attributed to the element, W/K
  double u = 0.0, area = 0.0;
};

struct TModelWindow {
  TKernelObjectPtr object;
  int windowIndex = -1;
  int element = -1;          // index into the zone's TModelElement list
};

struct TModelZone {
  TKernelObjectPtr object;
  std::vector<TModelElement> elements;
  std::vector<TModelWindow> windows;
  double zoneBridges = 0.0;  // the zone's own thermal-bridge sum (detailed input), W/K
  bool residential = false;
};

struct TModelInput {
  TBuildingInput input;
  std::vector<TModelZone> zones;        // parallel to input.zones
  std::vector<TKernelObjectPtr> heatingUnits;
  std::vector<TKernelObjectPtr> hotWaterUnits;
  std::vector<TKernelObjectPtr> coolingUnits;
  QStringList errors;                   // reported as kernel errors; the balance still runs
  QStringList warnings;
};

// Raises EKernelFailure for input the balance cannot take (unknown profile, zone without area).
TModelInput ReadBuildingModel(const TDIN18599Building& building);

// Lighting domains, air-handling units and cooling of the zones (after the zones, heating and hot
// water are read); findings the balance cannot take go to the model's errors and warnings.
// `heatingUnit` gives the index of a heat generation unit in the model's heating units, reading the
// unit (with the circuit it supplies) when it is not there yet.
void ReadElectricServices(const TDIN18599Building& building, TModelInput& model, const QHash<QString, int>& zoneIndex,
                          const std::function<int(const TKernelObjectPtr&, const TKernelObject&)>& heatingUnit);

// Whether an air-handling unit ("unitAC_") humidifies: by its own humidification kind, or by a
// steam or water humidifier row that reached it. This kernel calculates no humidification.
bool AirHandlingUnitHumidifies(const TKernelObject& unit);

// The climate of the building: the reference climate when none is assigned or the reference is
// assigned, a user climate from its data; raises for a region whose data the kernel does not hold.
TClimate ReadClimate(const TDIN18599Building& building);

// n50 by airtightness category (I to IV) without measurement, 1/h; category I depends on whether
// the zone has a ventilation system.
double CategoryN50(int category, bool mechanical = false);

// Temperature-correction kinds of a floor on ground (or of a heated basement).
bool IsFloorKind(int kind);
// Temperature-correction factor F_x of a temperature-correction kind (lump-sum method).
double CorrectionFactorOfKind(int kind, double bPrime, double rFloor);

// Whether a ground-contact element of the zone is calculated after DIN EN ISO 13370 (a floor on
// ground whose temperature correction is not the lump-sum method); fills the input of the slab
// calculation from the element, the zone's ground data and the building's soil. Raises when B'
// is missing.
bool GroundInputDIN13370(const TDIN18599Building& building, const TKernelObject& zone, const TKernelObject& element,
                         TGroundFloorInput& input);

}  // namespace kernel::core
