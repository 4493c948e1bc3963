#include "kernel/core/Humidification.h"

namespace kernel::core {

THumidifierPump HumidifierPumpValues(int kind, int control) {
  // Table 5.3-2 of docs/1. ECO2 Logic Guide/Energy_use/Ventilation_Humidification_system.md in
  // github.com/VeryColdplay/eco2_guide_center, commit 9d127b8c380ca6643c2a83cf7ed9b00b971ce2ce
  // (the Korean guide's transcription of DIN V 18599, 2007-era edition): air washer and trickle
  // humidifier, uncontrolled or valve-controlled 0,01 / 1 / 1; circulating spray uncontrolled and
  // valve-controlled 0,20 / 1 / 1, proportional pulse 0,20 / 0,35 / 0,50, speed control
  // 0,20 / 0,20 / 0,30; high-pressure with speed control 0,04 / 0,35 / 0,50.
  switch (kind) {
    case hmAirWasher:
      if (control == hcUncontrolled || control == hcValve) return {0.01, 1.0, 1.0};
      return {};
    case hmSprayCirculating:
      switch (control) {
        case hcUncontrolled:
        case hcValve: return {0.20, 1.0, 1.0};
        case hcProportionalPulse: return {0.20, 0.35, 0.50};
        case hcSpeed: return {0.20, 0.20, 0.30};
        default: return {};
      }
    case hmHighPressure:
      if (control == hcSpeed) return {0.04, 0.35, 0.50};
      return {};
    default: return {};
  }
}

double HumidifierPumpEnergy(double outdoorAirFlow, int kind, int control, bool eightGramsPerKg, double hours) {
  const THumidifierPump p = HumidifierPumpValues(kind, control);
  if (p.specificPower <= 0.0 || outdoorAirFlow <= 0.0 || hours <= 0.0) return 0.0;
  return outdoorAirFlow * p.specificPower * hours * (eightGramsPerKg ? p.factor8 : p.factor6) / 1000.0;
}

}  // namespace kernel::core
