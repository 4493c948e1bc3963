#pragma once
// Final energy of room cooling and of the cold for air-handling cooling coils, DIN V 18599-7.
//
// The cold a generation unit delivers in a month is the cooling demand of the zones its circuits
// serve (their share by the cold transfers and the circuits' supply relations) plus the cold of the
// cooling coils of the air-handling units on its register circuits. A generator converts it with
// its nominal energy efficiency ratio and the mean part-load value:
//   Q_C,f = Q_C,outg / (EER · PLV_AV)                                        (DIN V 18599-7, generation)
// (for a gas-fired chiller the same relation in its fuel), and the auxiliary energy of the
// distribution pumps and fans is their electric power over the cooling hours of the month:
//   W_C,aux = Σ P_el · t_c,op / 1000.
//
// Without an entered EER a compression chiller takes the standard EER of its kind (compressor,
// re-cooling, cold-water temperature; refrigerant R134a, the standard's assumption when it is not
// known), without an entered PLV_AV the standard PLV_AV of the part-load tables by use and operating
// mode (space cooling, air-handling cooling by humidity requirement and heat recovery), weighted by
// the cold of each; all from the one public source, an older (2007-era) edition, reported as a
// kernel warning. A single-stage H2O/LiBr absorption chiller converts its cold with the heat ratio
// ζ of the same source instead of the EER:
//   Q_C,outg,therm = Q_C,outg / (ζ · PLV_AV)                          (the source's eq. 2.5-2)
// and draws that heat from the heating units of the heating circuits feeding it (their share by
// the circuits' transfers to its unit), month by month as its cold falls due.
// What this kernel does not hold: the part-load values of absorption chillers (the public tables
// do not name their row), the transfer, distribution and storage losses of the cold, the
// electricity of re-cooling, and the default powers of pumps and fans. A generator without an EER
// (or heat ratio) therefore delivers no final energy; one without any PLV_AV is taken at full load
// (PLV_AV = 1); the cold is taken as delivered without losses.

#include "kernel/core/Monthly.h"

#include <string>
#include <vector>

namespace kernel::core {

// A compression chiller's kind as its type record gives it.
struct TChillerKind {
  int generator = 0;        // 1 water-cooled, 2 air-cooled, 3 room air conditioner; 0 other
  int compressor = 0;       // 0 piston/scroll, 1 screw, 2 turbo
  int control = 0;          // piston/scroll: 0 on/off, 1 multi-stage, 2 cylinder unloading, 3 hot-gas
                            // bypass; room units: 0/1 on/off single/multi zone, 2/3 inverter
  int recooling = 0;        // water-cooled: 0 evaporative re-cooler, 1 dry re-cooler
  double coldWater = 6;     // cold-water outlet temperature, °C
  int deviceKind = 0;       // room units: 0 compact, 1 split, 2 multi-split, 3 VRF
};

// Standard nominal EER of the kind; 0 where the tables give none.
double StandardEER(const TChillerKind& kind);

// Standard PLV_AV of space cooling for the uses 1 to 5, 16, 17, 18 and 20; 0 where the table gives
// none.
double StandardPLV(const TChillerKind& kind);

// The part-load tables of the standard (2007-era edition): which one holds a use (0 for Table A.2
// ... 13 for Table A.15, by the use profile's number; uses without a table of their own take the
// single office's), and the row of the operating mode.
int PartLoadTable(const std::string& useNumber);
enum TPartLoadRow {
  plrSpaceCooling = 0,
  plrNoHeatRecovery = 1,          // air-handling cooling, humidity requirement none or with tolerance
  plrHeatRecovery = 2,            // the same with heat recovery
  plrStrictHumidity = 3,          // humidity without tolerance, heat recovery none or heat only
  plrStrictHumidityMoistureRecovery = 4,  // humidity without tolerance, recovery of heat and moisture
};
// `humidityRequirement` as the use profile gives it (0 none, 1 with tolerance, 2 without);
// `heatRecoveryKind` as the air-handling unit (0 none, 1 heat only, 2 heat and moisture).
int PartLoadRow(bool airHandling, int humidityRequirement, int heatRecoveryKind);
// Standard PLV_AV of the chiller kind in a table and row; 0 where the table gives none.
double StandardPLV(const TChillerKind& kind, int table, int row);

// The cold a unit delivers to one use and operating mode in the year, for weighting the part-load
// values (PLV_AV = Σ Q_C,outg,n · PLV_AV,n / Σ Q_C,outg,n, the source's eq. 2.4-8 and 2.4-9).
struct TPartLoadShare {
  int table = 0;
  int row = plrSpaceCooling;
  double cold = 0;         // kWh/a
};
// The weighted standard PLV_AV of a chiller kind over the shares (a share whose cell is blank
// counts at full load); 0 without cold.
double WeightedStandardPLV(const TChillerKind& kind, const std::vector<TPartLoadShare>& shares);

// Whether the standard's first part-load table covers the use (number of the use profile).
bool FirstPartLoadTableUse(const std::string& useNumber);

// Standard heat ratio ζ of a single-stage H2O/LiBr absorption chiller by the inlet temperature of
// its heating medium (°C), its re-cooling (0 evaporative, 1 dry re-cooler) and its cold-water
// outlet temperature (°C); 0 where the table gives none (outside its range or a blank cell).
double StandardHeatRatio(double heatingMedium, int recooling, double coldWater);

// The heat supply of an absorption chiller's unit: a heating unit and the share of the heat it
// delivers.
struct TAbsorptionHeatSupply {
  int heatingUnit = -1;    // index into the building's heating units
  double share = 1.0;
};

struct TChillerInput {
  std::string name;
  std::string carrier = "id_Electrical";
  double eer = 0;          // nominal EER, 0 not given
  double plv = 1;          // PLV_AV
  bool calculable = false; // an EER is known
  bool plvEntered = false;
  // Without an entered PLV_AV: the standard values of the part-load tables, weighted by the cold
  // of the unit's uses and operating modes (TCoolingUnitInput::partLoads).
  bool plvFromTables = false;
  TChillerKind kind{};
  // What the renewable-energy rules tell apart: cold taken directly from the ground or ground
  // water (geothermal cooling), and a chiller that is part of a district cooling supply.
  bool groundCold = false;
  bool districtCold = false;
  // An absorption chiller: driven by heat with the heat ratio ζ in place of the EER.
  bool absorption = false;
  double heatRatio = 0;
};

struct TCoolingUnitInput {
  std::string name;
  std::vector<TChillerInput> chillers;
  double auxPower = 0;     // W of the pumps and fans of its circuits and the unit
  TMonthly demand{};       // Q_C,outg, kWh (filled by the building balance)
  TMonthly hours{};        // cooling hours of the month (the longest of the zones served)
  std::vector<TAbsorptionHeatSupply> heatSupply;  // of its absorption chillers
  std::vector<TPartLoadShare> partLoads;  // filled by the building balance
};

struct TCoolingUnitMonth {
  double outg = 0;               // cold delivered, kWh
  std::vector<double> final;     // per chiller, kWh of its carrier
  std::vector<double> cold;      // per chiller, the cold it delivered, kWh
  std::vector<double> heat;      // per chiller, the heat an absorption chiller drew, kWh
  std::vector<double> heatFinal; // per chiller, the final energy (H_s) of that heat, kWh (filled by
                                 // the building balance from the heating units that deliver it)
  double aux = 0;                // kWh electricity
  double Heat() const;           // of all its absorption chillers
};

struct TCoolingUnitResult {
  TCoolingUnitMonth months[kMonths];
  std::vector<double> plv;       // per chiller, the PLV_AV taken
  double Final(std::size_t chiller) const;
  double Cold(std::size_t chiller) const;  // kWh/a
  double Heat(std::size_t chiller) const;  // kWh/a
  double Aux() const;
};

TCoolingUnitResult CalculateCoolingUnit(const TCoolingUnitInput& unit);

}  // namespace kernel::core
