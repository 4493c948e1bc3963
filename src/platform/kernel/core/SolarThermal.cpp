#include "kernel/core/SolarThermal.h"

#include "kernel/core/EnergyBalance.h"

#include <algorithm>
#include <cmath>

namespace kernel::core {

void CheckSolarCollector(const TSolarCollector& c) {
  const std::string who = "Solaranlage \"" + c.name + "\": ";
  // The standard values of DIN V 18599-8 for a solar system left without them (the collector
  // field's size by the building's area, the collector's characteristic values) are not held by
  // this kernel: everything the system still lacks is named at once, so that one round of input
  // lets the calculation run.
  const bool area = c.area <= 0.0;
  const bool values = c.tabulatedYield < 0.0 && (c.eta0 <= 0.0 || c.a1 < 0.0);
  if (area || values) {
    std::string missing;
    if (area) missing = "die Aperturfläche der Kollektoren [m²]";
    if (values) missing += std::string(area ? ", " : "") + "der Konversionsfaktor eta0 und der Wärmedurchgangskoeffizient a1 [W/(m²K)] des Kollektors";
    throw ECoreError(who + (values ? "Es fehlen " : "Es fehlt ") + missing +
                     ". Standardwerte nach DIN V 18599-8 stehen dafür in diesem Programm nicht zur Verfügung; bitte die Werte bei der "
                     "Anlagenkomponente eingeben.");
  }
  if (c.tabulatedYield >= 0.0) return;
  if (c.eta0 > 1.0 || c.a1 > 20.0 || c.a2 < 0.0 || c.a2 > 1.0)
    throw ECoreError(who + "Die Kollektorkennwerte liegen außerhalb des Gültigkeitsbereichs.");
}

TSolarMonth SolarMonth(const TSolarCollector& c, double load, double irradiance, double thetaE, double hours,
                       double thetaHotWater, double thetaMains, double heatingLoad) {
  TSolarMonth r;
  load = std::max(0.0, load);
  heatingLoad = std::max(0.0, heatingLoad);
  const double hotWaterLoad = load;
  load += heatingLoad;
  if (load <= 0.0 || hours <= 0.0) return r;
  CheckSolarCollector(c);
  const double uL = c.a1 + 40.0 * c.a2;
  // Duffie/Beckman eq. 20.3.4 and 20.3.5 with the reference temperature 100 °C; energies in kWh.
  const double x = uL * kHeatExchangerFactor * (100.0 - thetaE) * hours * c.area / 1000.0 / load;
  const double y = c.eta0 * kHeatExchangerFactor * kIncidenceAngleFactor * std::max(0.0, irradiance) * hours * c.area / 1000.0 / load;
  // Storage correction (eq. 20.5.1): X_c / X = (V / 75 l/m²)^-0.25 within 37,5..300 l/m².
  const double perArea = c.storageVolume > 0.0 ? std::clamp(c.storageVolume / c.area, 37.5, 300.0) : 75.0;
  double xc = x * std::pow(perArea / 75.0, -0.25);
  // Hot-water load correction (eq. 20.5.2): (11,6 + 1,18 T_w + 3,86 T_m − 2,32 T_a) / (100 − T_a);
  // the correlation for combined space and water heating takes X as it stands (section 20.3).
  if (heatingLoad <= 0.0) xc *= (11.6 + 1.18 * thetaHotWater + 3.86 * thetaMains - 2.32 * thetaE) / (100.0 - thetaE);
  // Correlation for liquid systems (eq. 20.3.3), within its range 0 < Y < 3, 0 < X < 18.
  const double X = std::clamp(xc, 0.0, 18.0), Y = std::clamp(y, 0.0, 3.0);
  const double f = 1.029 * Y - 0.065 * X - 0.245 * Y * Y + 0.0018 * X * X + 0.0215 * Y * Y * Y;
  r.x = X;
  r.y = Y;
  r.f = std::clamp(f, 0.0, 1.0);
  // The fraction holds for both loads alike.
  r.yield = r.f * hotWaterLoad;
  r.heatingYield = r.f * heatingLoad;
  return r;
}

TSolarMonth TabulatedSolarMonth(const TSolarCollector& c, double load, const TMonthly& irradiance, int month) {
  TSolarMonth r;
  load = std::max(0.0, load);
  double year = 0.0;
  for (int m = 0; m < kMonths; ++m) year += std::max(0.0, irradiance[m]) * kDaysInMonth[m];
  if (load <= 0.0 || year <= 0.0 || c.tabulatedYield <= 0.0) return r;
  const double share = std::max(0.0, irradiance[month]) * kDaysInMonth[month] / year;
  r.yield = std::min(load, c.tabulatedYield * share);
  r.f = r.yield / load;
  return r;
}

}  // namespace kernel::core
