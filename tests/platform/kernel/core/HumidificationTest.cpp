#include "kernel/core/Humidification.h"

#include <gtest/gtest.h>

using namespace kernel::core;

// Pumps of water humidifiers for 5 000 m³/h of outdoor air over 1 200 h of humidification:
//   circulating spray, speed control, 8 g/kg: 5000 · 0,20 · 1200 · 0,30 / 1000 = 360,0 kWh/a
//   high-pressure, speed control, 6 g/kg:     5000 · 0,04 · 1200 · 0,35 / 1000 = 84,00 kWh/a
//   air washer, valve control:                 5000 · 0,01 · 1200 · 1    / 1000 = 60,00 kWh/a
// and none for the combinations the table does not list.
TEST(Humidification, PumpAuxiliaryEnergyByKindAndControl) {
  const struct {
    int kind, control;
    bool eight;
    double energy;
  } cases[] = {
      {hmSprayCirculating, hcSpeed, true, 360.0},       {hmHighPressure, hcSpeed, false, 84.0},
      {hmAirWasher, hcValve, true, 60.0},               {hmSprayCirculating, hcProportionalPulse, false, 420.0},
      {hmSprayCirculating, hcUncontrolled, true, 1200.0}, {hmHighPressure, hcValve, true, 0.0},
      {hmAirWasher, hcSpeed, false, 0.0},               {7, hcSpeed, false, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(HumidifierPumpEnergy(5000, c.kind, c.control, c.eight, 1200), c.energy, 1e-9) << c.kind << " " << c.control;
  EXPECT_EQ(HumidifierPumpEnergy(0, hmSprayCirculating, hcSpeed, true, 1200), 0.0);
}
