#pragma once
// Net energy of one zone, monthly method (DIN V 18599-2): transmission, ventilation, solar and
// internal gains, utilisation factor, reduced operation, heating and cooling demand per month.
//
// The month is balanced separately for usage days (record U) and non-usage days (record N) with
// per-day sources and sinks in kWh/d; a month's value is U · d_u + N · d_n.

#include "kernel/core/Climate.h"
#include "kernel/core/UseProfiles.h"

#include <string>
#include <vector>

namespace kernel::core {

// Adjacency of an element: the kinds the kernel reads back.
enum TBoundary { bndZone = 0, bndOutside = 1, bndUnheated = 2, bndGround = 3, bndUnconditionedZone = 4, bndAdiabatic = 5 };

struct TOpaqueElement {
  std::string name;
  double area = 0;           // m²
  double u = 0;              // W/(m²K)
  int boundary = bndOutside;
  double fx = 1.0;           // temperature-correction factor (ground and unheated neighbours)
  bool groundAfter13370 = false;  // loss against the annual mean outdoor temperature with the U of DIN EN ISO 13370
  int orientation = oriHorizontal;
  double tilt = 90;          // degrees
  double absorption = 0.5;   // solar absorption coefficient α
  double emissivity = 0.9;
  double rse = 0.04;         // external surface resistance, m²K/W
  double shading = 1.0;      // reduction factor of obstruction on the opaque surface
};

struct TWindowElement {
  std::string name;
  double area = 0;           // m²
  double uw = 0;             // W/(m²K)
  double fx = 1.0;
  int orientation = oriS;
  double tilt = 90;
  double gPerp = 0.6;        // g⊥ of the glazing
  double frameFactor = 0.7;  // F_F: glazed share of the window area
  double shading = 1.0;      // F_S: obstruction, overhangs, side fins
  double solarProtection = 1.0;  // F_C of movable solar protection
  double fw = 0.9;           // F_W: non-perpendicular incidence
  double fv = 0.9;           // F_V: soiling of the glazing
  // g_eff = g⊥ · F_W · F_V · F_S · F_C (DIN V 18599-2, solar gains through transparent elements).
  double GEffective() const { return gPerp * fw * fv * shading * solarProtection; }
};

// Reduction factor for shading of a window when none is entered (DIN V 18599-2: F_S = 0,9, the
// balance's standard value as stated in public material on the standard).
inline constexpr double kDefaultWindowShading = 0.9;

// Frost protection of a residential ventilation unit's heat recovery below its activation
// temperature: none needed (the outdoor air is preheated in the ground or by solar air collectors,
// the recovery keeps working), the supply air shut off (no recovery in those hours), preheating of
// the outdoor air to the activation temperature by a heating register (its heat is the zone's) or
// by an electric heater.
enum TFrostProtection { frostNone = 0, frostSupplyOff = 1, frostRegister = 2, frostElectric = 3 };

struct TZoneInput {
  std::string name;
  TUseProfile profile;
  double aNGF = 0;           // net floor area, m²
  double volume = 0;         // net air volume V, m³
  bool heated = true;
  bool cooled = false;

  std::vector<TOpaqueElement> elements;
  std::vector<TWindowElement> windows;
  // Thermal bridges: ΔU_WB surcharge on the shell area of elements to outside, ground and unheated
  // spaces, plus linear bridges Σ ψ·l·F_x.
  double deltaUWB = 0.1;
  double psiL = 0;           // W/K

  // Ventilation.
  double n50 = 4.0;          // 1/h
  double eWind = 0.07;       // wind shield coefficient e
  double fWind = 15;         // wind shield coefficient f (mechanical unbalanced systems)
  bool mechanical = false;
  double nMech = 0;          // mechanical air change, 1/h
  double heatRecovery = 0;   // η of heat recovery, 0..1
  bool exhaustOnly = false;
  bool supplyOnly = false;   // no exhaust air, so no heat to recover
  int frostProtection = frostNone;
  double thetaFrost = 0;     // activation temperature of the frost protection, °C
  // Supply air of an air-handling unit conditioned to a set temperature by its coils (DIN V 18599-3):
  // the mechanical air enters at θ_in = max(θ_WRG; θ_supply) with a heating coil and at
  // min(θ_e; θ_supply) with a cooling coil, θ_WRG = θ_e + η_WRG · (θ_i − θ_e); the coils deliver
  // ρc_a · V̇ · (θ_in − θ_WRG) and ρc_a · V̇ · (θ_e − θ_in) over the operating hours.
  bool supplyAirControlled = false;
  bool heatingCoil = false, coolingCoil = false;
  double thetaSupply = 18;

  // Effective heat capacity: specific per m² of A_NGF (50, 90, 130 Wh/(m²K)) or a calculated sum.
  double cWirkSpecific = 50;
  double cWirkSum = 0;       // Wh/K; used when > 0
  // Reduced operation: 0 continuous, 1 setback, 2 shutdown.
  int reducedOperation = 1;
  // Heat entering from distribution and storage in the zone, kWh per month (regained losses); the
  // building calculation passes them back into a second balance.
  TMonthly extraSources{};
  // Heat of the artificial lighting, kWh per month, released on the usage days (DIN V 18599-2: the
  // electricity for lighting of DIN V 18599-4 is an internal heat source of the zone).
  TMonthly lightingGains{};
};

// One per-day record of a month: kWh/d.
struct TDayRecord {
  double thetaI = 0;         // balance temperature of heating, °C (first: see TZoneMonth)
  double eta = 0;            // gain utilisation for heating
  double si = 0;             // internal sources
  double ss = 0;             // solar sources
  double kt = 0;             // transmission sink
  double kv = 0;             // ventilation sink
  double ks = 0;             // radiation to the sky from opaque elements (third sink)
  double hv = 0;             // ventilation heat transfer coefficient, W/K
  double gamma = 0;
  double qh = 0;             // heating demand per day
  double qc = 0;             // cooling demand per day
  // The cooling balance against the cooling set-point: its transmission and ventilation sinks
  // (the sky sink is ks), its gain/loss ratio and the utilisation of the sinks.
  double ktC = 0, kvC = 0, gammaC = 0, etaC = 0;
};

struct TZoneMonth {
  // What the building's balance reads of every zone's months, again and again (its demand, the
  // services' energy, the units' hours), lies together at the front, with the usage days' balance
  // temperature right after it: a building of a few hundred zones holds megabytes of months, and
  // the passes over them then fetch two lines of a month instead of most of it.
  int daysUsage = 0, daysNonUsage = 0;
  double qhb = 0, qcb = 0;   // kWh in the month
  double heatingHours = 0;
  double coolingHours = 0;
  double coilHeat = 0, coilCold = 0;  // kWh in the month
  double frostElectric = 0;  // kWh in the month
  double thetaE = 0;
  TDayRecord u, n;
  double qi = 0, qs = 0, qt = 0, qv = 0;  // utilised internal and solar gains, transmission and ventilation losses
  // The heating hours of the usage days and of the non-usage days, each by its own gain/loss ratio.
  double heatingHoursUsage = 0, heatingHoursNonUsage = 0;
};

struct TZoneResult {
  double hT = 0;             // W/K, including thermal bridges
  double hWB = 0;            // W/K of the thermal bridges
  double hVUsage = 0;        // W/K on usage days
  double hVNonUsage = 0;
  double nInf = 0, nWin = 0, nMechEff = 0;
  double cWirk = 0;          // Wh/K
  double tau = 0;            // h
  double a = 0;
  double facadeArea = 0;     // exterior walls with their windows, m²
  double wallArea = 0;       // exterior walls without their windows (doors included), m²
  double shellArea = 0;      // elements to outside, ground, unheated, m²
  TZoneMonth months[kMonths];
  double qhb = 0, qcb = 0, qi = 0, qs = 0, qt = 0, qv = 0;
  double qiTotal = 0, qsTotal = 0;
  double p1 = 0;             // design heating load from the shell, kW
  double p2 = 0;             // largest mean heating power of a month, kW
  double dMax = 0;           // largest daily heating demand, kWh/d
  TMonthly Qh() const;
  TMonthly Qc() const;
};

// The hours of a month below a frost-protection activation temperature, as means over all hours of
// the month: the deficit (θ_frost − θ_e)+ and the difference (θ_i − θ_e) counted in those hours only,
// K. The hourly outdoor temperatures spread normally (σ = 5 K) about the month's mean, as for the
// bivalence of heat pumps.
struct TFrostHours {
  double deficit = 0;
  double difference = 0;
};
TFrostHours FrostHours(double thetaEMonth, double thetaFrost, double thetaInside);

// Utilisation factor of the gains for heating: η = (1 − γ^a) / (1 − γ^(a+1)); a/(a+1) at γ = 1;
// 1 for γ ≤ 0.
double UtilisationFactor(double gamma, double a);

// Numerical parameter a = a0 + τ/τ0 with a0 = 1 and τ0 = 16 h.
double NumericalParameter(double tau);

// Window air change (DIN V 18599-2, window ventilation): on usage days
// n_win = n_win,min + Δn_win · t_nutz/24 h with n_win,min = 0,1 h⁻¹ and
//   Δn_win = max(0; n_nutz − (n_nutz − 0,2 h⁻¹)·n_inf·1 h − 0,1 h⁻¹)  for n_nutz < 1,2 h⁻¹,
//   Δn_win = max(0; n_nutz − n_inf − 0,1 h⁻¹)                         for n_nutz ≥ 1,2 h⁻¹;
// on days without use n_win,min alone. Residential zones are used around the clock (t_nutz = 24 h).
// With a mechanical system, over its operating hours t_V,mech the openings bring
//   Δn_win,mech = max(0; Δn_win − n_SUP; n_ETA − n_SUP − n_inf)
// (the demand the supply air leaves open, or the exhaust surplus infiltration does not cover), and
// Δn_win over the usage hours outside them.
inline constexpr double kWindowAirChangeMin = 0.1;
double WindowAirChangeDelta(double nNutz, double nInf);
double ResidentialWindowAirChange(double nNutz, double nInf);
double WindowAirChange(double nNutz, double nInf, bool mechanical, double nSupply, double nExhaust, double usageHours, double mechHours);

// Infiltration (DIN V 18599-2:2007 eq. 59-63; the equations transcribed at
// github.com/VeryColdplay/eco2_guide_center, docs/1. ECO2 Logic Guide/Hee1_Equation_List.md,
// commit 9d127b8c380ca6643c2a83cf7ed9b00b971ce2ce):
//   n_inf = n50 · e · (1 + f_V,mech · t_V,mech/24 h),
//   f_V,mech = 0 for balanced systems,
//   f_V,mech = 1 − 1/(1 + f/e · ((n_SUP − n_ETA)/n50)²) when the exhaust exceeds the supply,
//   f_V,mech = 1/(1 + f/e · ((n_SUP − n_ETA)/n50)²) − 1 when the supply exceeds the exhaust.
// e = 0,07 (the same source and the 2025 edition's transcription agree); f = 15 is the zone's entered
// or default coefficient.
double InfiltrationAirChange(double n50, double e, double f, double nSupply, double nExhaust, double mechHours);

// Temperature-correction factor of ground-contact elements without DIN EN ISO 13370 (DIN V 18599-2):
// floors on ground by B' and the floor's thermal resistance; walls of a heated basement to ground.
double GroundCorrectionFactor(double bPrime, double rFloor, bool wall);
// The same for the floor of a heated basement.
double HeatedBasementFloorFactor(double bPrime, double rFloor);

// U-value of a floor on ground after DIN EN ISO 13370 (steady state): B' in m, the floor construction's
// thermal resistance R_f (without surface resistances), the wall thickness w; soil λ = 2,0 W/(mK).
double GroundFloorU13370(double bPrime, double rFloor, double wallThickness = 0.3);

// Lowering of the heating balance temperature in reduced operation:
// Δθ = f_NA · (θ_h,soll − θ_e), f_NA = 0,13 (setback) or 0,26 (shutdown) · t_NA/24 · e^(−τ/250 h),
// limited to the profile's setback in setback operation.
double ReducedOperationDrop(int mode, double reducedHours, double tau, double thetaSet, double thetaE, double setback);

// Heat transfer coefficient of transmission, W/K (thermal bridges included).
double TransmissionCoefficient(const TZoneInput& zone, double* bridges = nullptr);

// The full monthly balance of a zone under a climate. `extraSources`, when given, stands in for the
// zone's own (the building's second pass adds the regained losses without copying the zone).
TZoneResult CalculateZone(const TZoneInput& zone, const TClimate& climate, const TMonthly* extraSources = nullptr);

// Usage days of each month from the annual usage days (spread in proportion to the month's days;
// residential and 365-day uses have no non-usage days).
std::array<int, kMonths> UsageDays(double annualUsageDays);

}  // namespace kernel::core
