#pragma once
// Auxiliary energy of the pumps of water humidifiers in air-handling units (DIN V 18599-3/-7,
// 2007-era edition, from its one public source):
//   W_mh,aux = V̇_e · p_el,mh · t_mh · f_mh / 1000                          (the source's eq. 5.3-1)
// with V̇_e the design outdoor air flow of the humidified unit (m³/h), p_el,mh the pumps' power per
// air flow (W per m³/h), t_mh the humidification hours and f_mh the factor of the humidifier's
// control at a humidification set-point of 6 or 8 g/kg.
//
// Not wired into the balance: this system calculates no humidification (no h-x method, so no
// humidification hours), and the water-humidifier rows carry no humidifier kind or control.

namespace kernel::core {

enum THumidifierKind {
  hmAirWasher = 0,        // air washer or trickle humidifier
  hmSprayCirculating = 1, // circulating spray humidifier
  hmHighPressure = 2,     // high-pressure spray humidifier
};

enum THumidifierControl {
  hcUncontrolled = 0,
  hcValve = 1,
  hcProportionalPulse = 2,
  hcSpeed = 3,
};

struct THumidifierPump {
  double specificPower = 0;  // p_el,mh, W per m³/h of air; 0 where the table has no row
  double factor6 = 0;        // f_mh at 6 g/kg
  double factor8 = 0;        // f_mh at 8 g/kg
};

THumidifierPump HumidifierPumpValues(int kind, int control);

// W_mh,aux, kWh, for `hours` of humidification; 0 where the table has no value.
double HumidifierPumpEnergy(double outdoorAirFlow, int kind, int control, bool eightGramsPerKg, double hours);

}  // namespace kernel::core
