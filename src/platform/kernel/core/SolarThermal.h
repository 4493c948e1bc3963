#pragma once
// Solar thermal systems of the hot water: the monthly solar fraction of a collector field with its
// storage by the f-chart correlation (Klein, Beckman and Duffie; the correlation EN 15316-4-3 takes
// for its method B), with the corrections for the storage volume and for hot-water loads.

#include "kernel/core/Climate.h"
#include "kernel/core/Monthly.h"

#include <string>

namespace kernel::core {

struct TSolarCollector {
  std::string name;
  double area = 0;            // aperture area, m²
  double eta0 = -1;           // zero-loss efficiency F_R(τα)_n
  double a1 = -1;             // first-order heat-loss coefficient F_R·U_L, W/(m²K)
  double a2 = 0;              // second-order coefficient, W/(m²K²); adds a2 · 40 K to a1
  double azimuth = 0;         // degrees from south, west positive
  double tilt = 45;           // degrees from horizontal
  double storageVolume = 0;   // solar storage, litres
  // An annual yield from a table (kWh/a) that stands in for the collector model where the
  // collector's characteristic values are not known (the reference buildings); −1: the model.
  // It is spread over the months by the irradiance on the collector plane and capped by the load.
  double tabulatedYield = -1;
  double pumpPower = 0;       // W; 0 when not entered
  TMonthly pumpHours{};       // running hours of the solar pump per month (entered values only)
  // A combined system also supports the space heating of this heating unit (index in the
  // building's heating units); −1 for a system that heats water only.
  int heatingUnit = -1;
};

// Fixed constants of the f-chart method as its authors give them for liquid systems: the
// collector/heat-exchanger factor F_R'/F_R and the monthly mean incidence-angle factor (τα)/(τα)_n.
inline constexpr double kHeatExchangerFactor = 0.95;
inline constexpr double kIncidenceAngleFactor = 0.94;

struct TSolarMonth {
  double x = 0, y = 0, f = 0;  // the f-chart parameters and the solar fraction
  double yield = 0;            // heat delivered to the storage for the hot water, kWh
  double heatingYield = 0;     // heat delivered to the space heating of a combined system, kWh
};

// One month: the load (heat the storage must give off, kWh), the irradiance on the collector plane
// (W/m², monthly mean), the outdoor temperature, the hours of the month, the hot-water and mains
// temperatures. A combined system also carries the month's space-heating load (kWh): the fraction
// f then holds for the sum of both loads, and the hot-water correction of X only applies in a
// month without heating load (the system then works as a water heater). Raises ECoreError for a
// collector without area or characteristic values.
TSolarMonth SolarMonth(const TSolarCollector& c, double load, double irradiance, double thetaE, double hours,
                       double thetaHotWater = 60.0, double thetaMains = 10.0, double heatingLoad = 0.0);

// Checks the collector's values and names it in the message.
void CheckSolarCollector(const TSolarCollector& c);

// The month of a collector with a tabulated yield: the year's yield by the month's share of the
// irradiation on the collector plane (the monthly mean irradiance `irradiance` × the month's
// hours), at most the load. f is the yield's share of the load.
TSolarMonth TabulatedSolarMonth(const TSolarCollector& c, double load, const TMonthly& irradiance, int month);

}  // namespace kernel::core
