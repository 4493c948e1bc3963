#pragma once
// Heat generators of the heating and hot-water chains (DIN V 18599-5, -8): boilers by the
// part-load method, electric heat pumps with their performance map, direct electric heating.

#include <limits>
#include <string>
#include <vector>

namespace kernel::core {

enum TGeneratorKind {
  genCondensingBoiler = 0,
  genLowTemperatureBoiler = 1,
  genStandardBoiler = 2,
  genHeatPumpAir = 3,
  genHeatPumpBrine = 4,
  genHeatPumpWater = 5,
  genElectricDirect = 6,
  // Combined heat and power (engines, micro CHP): heat, electricity and fuel from the power-to-heat
  // ratio σ and the overall efficiency on the gross calorific value.
  genCHP = 7,
  // District heat delivered through a transfer station: delivered heat = final energy.
  genDistrictHeat = 8,
  // Sorption gas heat pump: its entered operating points give the gas utilisation (heat over fuel
  // on the net calorific value) by flow temperature.
  genSorptionHeatPump = 9,
  // Gas-engine heat pump: its entered performance map gives the heat over the fuel on the net
  // calorific value by source and sink temperature.
  genGasEngineHeatPump = 10,
};

struct TGasHeatPumpPoint {
  double source = 2;         // °C
  double sink = 35;          // °C
  double ratio = 1.4;        // heat / fuel (H_i)
};

struct TSorptionPoint {
  double flow = 35;          // °C
  double eta = 1.3;          // heat / fuel (H_i)
  double pb = 0;             // auxiliary electricity in operation, kW per kW of heat
  double ps = 0;             // auxiliary electric power at standstill, kW
};

bool IsBoiler(int kind);
bool IsHeatPump(int kind);  // electric heat pumps
// Heat pumps of any drive that can run bivalent with a second generator of their unit.
bool IsBivalentHeatPump(int kind);

struct TGeneratorInput {
  std::string name;
  int kind = genCondensingBoiler;
  std::string carrier = "id_NaturalGas";  // kernel carrier identifier
  double share = 1.0;        // share of the unit's heat this generator covers
  double fHsHi = 1.0;        // the carrier's gross over net calorific value (set by the chains)
  double nominalPower = 0;   // kW; 0: sized from the design load
  // Boilers: efficiencies on the net calorific value at full load and at 30 % part load (test
  // temperatures by kind), standby loss as a fraction of the nominal power at 50 K over the room.
  double eta100 = -1, eta30 = -1, qP0 = -1;
  // Auxiliary electric power of the generator at full load and in standby, W.
  double auxFull = -1, auxStandby = -1;
  // Heat pumps: COP at the test point (air A2/W35, brine B0/W35, water W10/W35), the bivalence
  // outdoor temperature of the electric backup heater (air source only).
  double copTest = -1;
  double thetaBivalent = -5.0;
  bool backupHeater = true;
  // A hot-water heat pump heats the water to its sink temperature only (55 °C, or its lower maximum
  // flow temperature); the lift to a warmer storage is its integrated electric reheater's
  // (backupHeater) or the unit's other generators'. The hot-water chain sets the reheater's share.
  bool hotWaterLift = false;
  double sinkMax = std::numeric_limits<double>::quiet_NaN();  // maximum flow temperature, °C
  double reheatShare = 0;
  // Heat pumps with a source of their own temperature (exhaust air, basement air), °C; NaN: the
  // kind's source.
  double sourceTemperature = std::numeric_limits<double>::quiet_NaN();
  // CHP: power-to-heat ratio σ = W_el / Q_th and overall efficiency η = (Q_th + W_el) / Q_fuel,Hs.
  double sigma = -1, etaCHP = -1;
  // A CHP without an entered share κ: it delivers at most its thermal power (nominalPower) over the
  // month's hours, the unit's other generators the rest.
  bool limitedByPower = false;
  // Heat pumps working with a second generator of the unit (bivalent operation): the bivalence mode
  // (0 parallel, 1 partly parallel, 2 alternative) and the operating limit, °C.
  bool secondGenerator = false;
  int bivalenceMode = 0;
  double thetaCutoff = -20.0;
  // Sorption heat pumps: the operating points.
  std::vector<TSorptionPoint> sorptionPoints;
  // Gas-engine heat pumps: the points of the performance map.
  std::vector<TGasHeatPumpPoint> gasPoints;
  // Boilers of a unit: the position in the unit and whether the boiler runs in sequence operation.
  int position = 0;
  bool sequence = false;
  bool powerSized = false;   // the chain sized nominalPower (none was entered)
  bool electronicControl = false;  // electric water heaters: electronically (not hydraulically) controlled
};

// The kind's default values (DIN V 18599-5 standard values for appliances built after 1995) for
// every field the input leaves at −1.
TGeneratorInput WithDefaults(const TGeneratorInput& input);

// Result of one month of one generator.
struct TGeneratorMonth {
  double heat = 0;           // heat delivered, kWh
  double losses = 0;         // generation losses on the gross calorific value, kWh (never negative)
  double finalEnergy = 0;    // kWh on the net calorific value (electricity for heat pumps)
  double finalEnergyGross = 0;  // kWh on the gross calorific value: heat + losses
  double aux = 0;            // auxiliary electricity, kWh
  double backup = 0;         // electricity of the backup heater (included in finalEnergy), kWh
  double efficiency = 0;     // heat / final energy (the COP for heat pumps)
  double electricity = 0;    // electricity produced by a CHP, kWh
  double loadRatio = 0;
  double hours = 0;          // hours of operation
  double cop = 0;            // electric heat pumps: the month's COP of the compressor
  double standbyLoss = 0;    // boilers: the loss at standstill over a day at the month's water temperature, kWh/d
};

// Boiler loss power in kW at load ratio β and mean water temperature θ: interpolation between the
// standby loss at β = 0, the loss at 30 % and at full load, each corrected to θ. The efficiencies
// are on the net calorific value; the losses are taken on the gross calorific value
// (DIN V 18599-5: P_loss = P · (f_Hs/Hi − η) / η), so a condensing boiler with η above 1 still has
// a positive loss.
double BoilerLossPower(const TGeneratorInput& boiler, double beta, double thetaWater);

// Efficiency of a heat pump between a source and a sink temperature (°C): the test COP scaled with
// the Carnot factor T_sink / (T_sink − T_source) against the test point.
double HeatPumpCOP(const TGeneratorInput& pump, double thetaSource, double thetaSink);

// Share of the month's heat that the backup heater delivers in bivalent-parallel operation: hourly
// outdoor temperatures spread normally (σ = 5 K) about the month's mean, the load proportional to
// (θ_i − θ_e); below the bivalence temperature the heat pump still covers the load at that
// temperature and the heater the rest (θ_biv − θ_e).
double BackupShare(double thetaEMonth, double thetaBivalent, double thetaInside = 20.0);

// Share of the month's heat that the second generator of a bivalent heat pump delivers, on the same
// spread of hourly outdoor temperatures: parallel (mode 0) as the backup heater; alternative (2) the
// whole load below the bivalence temperature; partly parallel (1) parallel down to the operating
// limit and the whole load below it.
double SecondGeneratorShare(double thetaEMonth, double thetaBivalent, double thetaCutoff, int mode, double thetaInside = 20.0);

// The heat of one month per generator of a unit: the shares; a bivalent heat pump carries the heat
// of the unit's peak generators (all but heat pumps and CHP) and hands them the part below its
// bivalence point; a CHP limited by its thermal power hands what lies beyond it to the others; a
// unit's boilers in parallel operation (all at one load ratio, in proportion to
// their nominal power) or in sequence (by position, each up to its nominal power over the hours).
std::vector<double> DistributeHeat(const std::vector<TGeneratorInput>& generators, double heat, double hours, double thetaE,
                                   double thetaInside = 20.0);

// Gas utilisation of a sorption heat pump at a flow temperature: linear between its points (by flow
// temperature), the nearest point's value beyond them.
double SorptionEfficiency(const TGeneratorInput& pump, double thetaFlow);

// A sorption heat pump's auxiliary values at a flow temperature, interpolated as its gas utilisation:
// the specific auxiliary electricity in operation (kW/kW) and the standstill power (kW).
struct TSorptionAux {
  double pb = 0, ps = 0;
};
TSorptionAux SorptionAuxiliary(const TGeneratorInput& pump, double thetaFlow);

// Heat over fuel (H_i) of a gas-engine heat pump between a source and a sink temperature: linear
// between the points of its map by source temperature at each sink temperature, then linear between
// the sink temperatures; beyond the map the nearest values hold. 0 without points.
double GasEngineRatio(const TGeneratorInput& pump, double thetaSource, double thetaSink);

// Source temperature of a heat pump in a month.
double HeatPumpSource(int kind, double thetaE);

// One month of one generator: heat to deliver, its hours of operation, the mean water temperature of
// the circuit (boilers) or the flow temperature (heat pumps), and the outdoor temperature. Standby
// losses run over standbyHours (≥ hours).
TGeneratorMonth GenerateMonth(const TGeneratorInput& generator, double heat, double hours, double standbyHours,
                              double thetaWater, double thetaE);

}  // namespace kernel::core
