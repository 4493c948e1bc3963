#include "kernel/core/Cooling.h"

#include <gtest/gtest.h>

using namespace kernel::core;

// Standard EER and PLV_AV of space cooling by chiller kind, and the uses the part-load table covers.
TEST(Cooling, StandardValuesByChillerKind) {
  const struct {
    TChillerKind kind;
    double eer, plv;
  } cases[] = {
      // water-cooled: compressor, control, re-cooling, cold water
      {{1, 0, 0, 0, 6, 0}, 4.0, 0.92},   // piston/scroll on/off, evaporative re-cooler
      {{1, 0, 1, 0, 6, 0}, 4.0, 1.31},   // multi-stage
      {{1, 0, 3, 1, 6, 0}, 3.1, 0.56},   // hot-gas bypass, dry re-cooler
      {{1, 1, 0, 0, 14, 0}, 5.3, 1.01},  // screw at 14 °C cold water
      {{1, 2, 0, 1, 10, 0}, 4.45, 1.37}, // turbo, dry re-cooler, midway between 6 and 14 °C
      {{2, 0, 0, 0, 6, 0}, 2.8, 1.32},   // air-cooled on/off
      {{2, 0, 1, 0, 8, 0}, 2.975, 1.43}, // air-cooled multi-stage, 8 °C
      {{2, 1, 0, 0, 20, 0}, 3.7, 1.14},  // air-cooled screw, held at 14 °C
      {{3, 0, 0, 0, 6, 0}, 2.6, 1.24},   // compact unit
      {{3, 0, 2, 0, 6, 1}, 2.7, 1.37},   // split, inverter
      {{3, 0, 1, 0, 6, 2}, 2.9, 0.85},   // multi-split on/off
      {{3, 0, 3, 0, 6, 3}, 0.0, 0.0},    // VRF: not tabulated
      {{0, 0, 0, 0, 6, 0}, 0.0, 0.0},    // absorption and others
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(StandardEER(c.kind), c.eer, 1e-12) << c.kind.generator << " " << c.kind.compressor << " " << c.kind.coldWater;
    EXPECT_NEAR(StandardPLV(c.kind), c.plv, 1e-12) << c.kind.generator << " " << c.kind.compressor << " " << c.kind.control;
  }
  for (const char* use : {"1", "4", "17", "20"}) EXPECT_TRUE(FirstPartLoadTableUse(use)) << use;
  for (const char* use : {"6", "19", "21", "22.1", ""}) EXPECT_FALSE(FirstPartLoadTableUse(use)) << use;
}

// A water-cooled compression chiller without an entered EER cooling a group office: piston/scroll
// compressor in on/off operation, evaporative re-cooler, cold water 6 °C, 1 200 kWh/a of cold.
//   EER    = 4,000                                      (standard EER, R134a, 27/33 °C, 6 °C)
//   PLV_AV = 0,9200                                     (Table A.2, space cooling, kind (1))
//   Q_C,f  = Q_C,outg / (EER · PLV_AV) = 1200 / (4,000 · 0,9200) = 326,1 kWh/a   (generation)
TEST(Cooling, ChillerWithoutEnteredEER) {
  TCoolingUnitInput u;
  TChillerInput c;
  c.kind = {1, 0, 0, 0, 6, 0};
  c.eer = StandardEER(c.kind);
  c.plv = StandardPLV(c.kind);
  c.calculable = true;
  u.chillers.push_back(c);
  for (int m = 5; m < 8; ++m) {
    u.demand[m] = 400;
    u.hours[m] = 300;
  }
  const TCoolingUnitResult r = CalculateCoolingUnit(u);
  EXPECT_NEAR(r.Final(0), 326.1, 0.05);
  EXPECT_NEAR(r.Cold(0), 1200, 1e-9);
}

// Heat ratio of single-stage absorption chillers: the tabulated cells, interpolation between
// heating-medium and cold-water temperatures where both neighbours are given, none elsewhere.
TEST(Cooling, AbsorptionHeatRatio) {
  const struct {
    double medium;
    int recooling;
    double coldWater, zeta;
  } cases[] = {
      {90, 0, 6, 0.69},   {110, 0, 6, 0.70},   {130, 0, 14, 0.73},  {80, 0, 14, 0.71},
      {100, 0, 6, 0.695}, {90, 0, 10, 0.705},  {120, 1, 14, 0.715}, {130, 1, 6, 0.70},
      {80, 0, 6, 0.0},    {85, 0, 6, 0.0},     {70, 0, 6, 0.0},     {140, 0, 6, 0.0},
      {110, 1, 6, 0.0},   {90, 1, 14, 0.0},    {90, 0, 4, 0.0},     {90, 2, 6, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(StandardHeatRatio(c.medium, c.recooling, c.coldWater), c.zeta, 1e-12) << c.medium << " " << c.recooling << " " << c.coldWater;
}

// A water-cooled absorption chiller (90/75 °C heating water, evaporative re-cooler, cold water 6 °C)
// and a compression chiller share 2 400 kWh/a of cold equally:
//   ζ = 0,6900, PLV_AV = 1 (no part-load value for absorption chillers)
//   Q_C,outg,therm = Q_C,outg / (ζ · PLV_AV) = 1200 / 0,6900 = 1739 kWh/a of heat, no electricity
//   the compression chiller as above: 1200 / (4,000 · 0,9200) = 326,1 kWh/a
TEST(Cooling, AbsorptionChillerDrawsHeat) {
  TCoolingUnitInput u;
  TChillerInput a;
  a.absorption = true;
  a.heatRatio = StandardHeatRatio(90, 0, 6);
  a.calculable = true;
  TChillerInput c;
  c.kind = {1, 0, 0, 0, 6, 0};
  c.eer = StandardEER(c.kind);
  c.plv = StandardPLV(c.kind);
  c.calculable = true;
  u.chillers = {a, c};
  for (int m = 5; m < 8; ++m) {
    u.demand[m] = 800;
    u.hours[m] = 300;
  }
  const TCoolingUnitResult r = CalculateCoolingUnit(u);
  EXPECT_NEAR(r.Heat(0), 1739.1, 0.05);
  EXPECT_NEAR(r.Final(0), 0.0, 1e-12);
  EXPECT_NEAR(r.Cold(0), 1200, 1e-9);
  EXPECT_NEAR(r.Heat(1), 0.0, 1e-12);
  EXPECT_NEAR(r.Final(1), 326.1, 0.05);
  EXPECT_NEAR(r.months[6].Heat(), 400 / 0.69, 1e-9);
}

// The part-load tables by use and operating mode: cells of each kind of chiller from several
// tables, the tables of the uses, the rows of the air-handling modes.
TEST(Cooling, PartLoadTablesByUseAndMode) {
  const struct {
    TChillerKind kind;
    const char* use;
    int row;
    double plv;
  } cases[] = {
      {{1, 0, 1, 0, 6, 0}, "1", plrHeatRecovery, 1.33},           // A.2 (2), air handling with heat recovery
      {{1, 1, 0, 1, 6, 0}, "21", plrSpaceCooling, 1.06},          // A.10 (5) screw, dry re-cooler
      {{1, 2, 0, 1, 6, 0}, "21", plrSpaceCooling, 1.51},          // A.10 (6) turbo, variable, dry
      {{1, 0, 2, 0, 6, 0}, "10", plrStrictHumidity, 0.78},        // A.6 (3) cylinder unloading
      {{1, 0, 3, 0, 6, 0}, "25", plrSpaceCooling, 0.60},          // A.13 (4) hot-gas bypass
      {{1, 0, 0, 0, 6, 0}, "22.2", plrNoHeatRecovery, 0.96},      // A.11 (1) on/off
      {{2, 0, 1, 0, 6, 0}, "23", plrStrictHumidity, 1.54},        // A.12 (B) air-cooled multi-stage
      {{2, 1, 0, 0, 6, 0}, "27", plrStrictHumidityMoistureRecovery, 1.14},  // A.14 (C) air-cooled screw
      {{3, 0, 2, 0, 6, 1}, "11", plrSpaceCooling, 1.42},          // A.7 (F) split, inverter
      {{3, 0, 3, 0, 6, 2}, "31", plrStrictHumidityMoistureRecovery, 1.29},  // A.15 (G) multi-split, inverter
      {{3, 0, 1, 0, 6, 2}, "8", plrNoHeatRecovery, 0.0},          // A.4 (E): no air-handling rows
      {{3, 0, 2, 0, 6, 0}, "1", plrSpaceCooling, 0.0},            // compact unit with inverter: none
      {{1, 0, 0, 0, 6, 0}, "36", plrSpaceCooling, 0.92},          // a use of the 2018 edition: single office
  };
  for (const auto& c : cases)
    EXPECT_NEAR(StandardPLV(c.kind, PartLoadTable(c.use), c.row), c.plv, 1e-12) << c.use << " " << c.row;
  const struct {
    const char* use;
    int table;
  } uses[] = {{"4", 0}, {"7", 1}, {"30", 1}, {"8", 2}, {"26", 3}, {"10", 4}, {"11", 5}, {"12", 6}, {"14", 7}, {"21", 8},
              {"22.3", 9}, {"24", 10}, {"25", 11}, {"27", 12}, {"31", 13}, {"19", 0}, {"33", 0}, {"41", 0}, {"", 0}};
  for (const auto& u : uses) EXPECT_EQ(PartLoadTable(u.use), u.table) << u.use;
  EXPECT_EQ(PartLoadRow(false, 2, 2), plrSpaceCooling);
  EXPECT_EQ(PartLoadRow(true, 0, 0), plrNoHeatRecovery);
  EXPECT_EQ(PartLoadRow(true, 1, 2), plrHeatRecovery);
  EXPECT_EQ(PartLoadRow(true, 2, 1), plrStrictHumidity);
  EXPECT_EQ(PartLoadRow(true, 2, 2), plrStrictHumidityMoistureRecovery);
}

// A multi-stage piston chiller (EER 4,000, evaporative re-cooler) without an entered PLV_AV cools
// offices (1 000 kWh/a), a museum (500 kWh/a) and the office's air-handling unit with heat
// recovery (300 kWh/a):
//   PLV_AV = (1000 · 1,31 + 500 · 1,36 + 300 · 1,33) / 1800 = 2389 / 1800 = 1,327   (A.2, A.14, A.2)
//   Q_C,f  = 1800 / (4,000 · 1,327) = 339,1 kWh/a
TEST(Cooling, PartLoadValueWeightedByTheColdOfEachUse) {
  TCoolingUnitInput u;
  TChillerInput c;
  c.kind = {1, 0, 1, 0, 6, 0};
  c.eer = StandardEER(c.kind);
  c.calculable = true;
  c.plvFromTables = true;
  u.chillers = {c};
  u.partLoads = {{0, plrSpaceCooling, 1000}, {12, plrSpaceCooling, 500}, {0, plrHeatRecovery, 300}};
  EXPECT_NEAR(WeightedStandardPLV(c.kind, u.partLoads), 2389.0 / 1800.0, 1e-12);
  u.demand[6] = 1800;
  u.hours[6] = 300;
  const TCoolingUnitResult r = CalculateCoolingUnit(u);
  EXPECT_NEAR(r.plv[0], 1.3272, 5e-5);
  EXPECT_NEAR(r.Final(0), 339.1, 0.05);
  // A share whose cell is blank counts at full load; without any cold the entered value stands.
  EXPECT_NEAR(WeightedStandardPLV({3, 0, 1, 0, 6, 2}, {{0, plrSpaceCooling, 100}, {0, plrHeatRecovery, 100}}), (0.85 + 1.0) / 2, 1e-12);
  EXPECT_EQ(WeightedStandardPLV(c.kind, {}), 0.0);
}
