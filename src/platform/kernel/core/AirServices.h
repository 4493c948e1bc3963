#pragma once
// Electricity of the air-moving services of a zone: the fans of a residential ventilation system
// (DIN V 18599-6) and of an air-handling unit (DIN V 18599-3/-7), and the heating and cooling
// coils of an air-handling unit that condition the supply air (DIN V 18599-3).

#include "kernel/core/Climate.h"
#include "kernel/core/Monthly.h"

#include <string>

namespace kernel::core {

// Fans of a residential ventilation system. The electric power is the entered specific power
// times the mechanical air flow, or the entered power of the fans; without either, the standard
// specific fan power of the system kind (StandardResidentialFanPower).
struct TResidentialFans {
  bool present = false;
  std::string unit;             // kernel name of the ventilation unit
  double volumeFlow = 0;        // V̇_mech = n_mech · V, m³/h
  double specificPower = -1;    // p_el, W/(m³/h); < 0 not entered
  double fanPower = -1;         // P_el of all fans, W; < 0 not entered
  bool allYear = false;         // runs all year, else through the heating months only
};

// W_V,fan per month, kWh: P_el · t_op / 1000 with P_el = p_el · V̇_mech (DIN V 18599-6, fan
// auxiliary energy) and t_op = 24 h · d of every month the system runs; `heatingMonths` marks the
// months with a heating demand (the operating period of a system that does not run all year).
TMonthly ResidentialFanEnergy(const TResidentialFans& fans, const std::array<bool, kMonths>& heatingMonths);
double ResidentialFanPower(const TResidentialFans& fans);  // W, 0 when unknown

// Kinds of residential ventilation systems with a standard specific fan power.
enum TResidentialSystemKind {
  rskCentralExhaust,            // central exhaust-air system
  rskCentralBalancedRecovery,   // central supply and exhaust with heat recovery
  rskDecentralBalanced,         // decentral supply and exhaust units (with heat recovery)
  rskCentralExhaustHeatPump,    // central supply and exhaust with an exhaust-air heat pump
  rskOther                      // no standard value (supply only, balanced without recovery, ...)
};
// Standard specific fan power p_el, W/(m³/h), by system kind and fan kind (AC or DC/EC);
// -1 where there is none.
double StandardResidentialFanPower(TResidentialSystemKind kind, bool dcFans);

// An air-handling unit serving a zone (its share of the unit by the air transfer).
struct TAirHandling {
  bool present = false;
  std::string unit;             // kernel name of the unit
  double volumeFlow = 0;        // V̇ supply = exhaust, m³/h
  double sfpSupply = 0;         // specific fan power of the supply fan, W/(m³/s)
  double sfpExhaust = 0;        // of the exhaust fan, W/(m³/s)
  double heatRecovery = 0;      // η_WRG (0 without recovery)
  int heatRecoveryKind = 0;     // 0 none, 1 heat only, 2 heat and moisture
  double thetaSupply = 18;      // supply-air set temperature, °C
  bool heatingCoil = false;     // the zone's air conditioning heats the supply air
  bool coolingCoil = false;     // … and cools it
  double dailyHours = 0;        // operating hours on a usage day
  bool offInNonUseTime = true;
};

struct TAirHandlingMonth {
  double fan = 0;               // W_fan, kWh (electricity)
  double heatingCoil = 0;       // Q_h*,b, kWh (heat the heating circuit delivers to the coil)
  double coolingCoil = 0;       // Q_c*,b, kWh (cold the cooling circuit delivers to the coil)
};

// Monthly values of one unit with the climate and the zone's usage days:
//   fans:   W_fan = (SFP_sup + SFP_eta) · V̇/3600 · t_op / 1000                (DIN V 18599-3, fan energy)
//   coils:  θ_WRG = θ_e + η_WRG · (θ_i − θ_e)                                  (temperature after heat recovery)
//           Q_h*,b = ρc_a · V̇ · max(0; θ_supply − θ_WRG) · t_op / 1000          (heating coil)
//           Q_c*,b = ρc_a · V̇ · max(0; θ_e − θ_supply) · t_op / 1000            (cooling coil, sensible part)
// with t_op = hours a day · usage days (plus the non-usage days when the unit is not switched off).
TAirHandlingMonth AirHandlingMonth(const TAirHandling& unit, double thetaE, double thetaI, int usageDays, int nonUsageDays);

}  // namespace kernel::core
