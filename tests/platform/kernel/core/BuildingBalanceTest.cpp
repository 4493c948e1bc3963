#include "CoreFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kernel::core;
using namespace corefixtures;

namespace {

void ExpectSig4(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::max(1e-9, std::fabs(expected) * 5e-5)) << what;
}

}  // namespace

// The house: the building balance puts the step results together; its totals follow from the step
// hand calculations (zone, heating and hot-water chain tests): Q_f,Hi gas = 16 231,40 + 3 772,995 kWh,
// auxiliary electricity 262,9395 + 76,51747 kWh (climate of DIN V 18599-10 Table E.6, hot-water lines of
// DIN V 18599-8 Table 10); Q_p = 1,1·Q_f,Hi,gas + 1,8·W; CO2 = 0,24·Q_f,Hi,gas + 0,56·W;
// final energy reported on the gross calorific value (DIN V 18599-1): Q_f,Hs = 1,11·Q_f,Hi,gas + W.
TEST(BuildingBalance, HouseTotalsByHand) {
  const TBuildingResult r = CalculateBuilding(House());
  ExpectSig4(r.aN, 140.8, "A_N");
  ExpectSig4(r.hT, 114.86, "H_T");
  ExpectSig4(r.hTSpecific, 114.86 / 358, "H_T'");
  ExpectSig4(r.qhb, 11984.28, "Q_h,b");
  ExpectSig4(r.qwb, 1560, "Q_w,b");
  ExpectSig4(r.qfHeating, 16231.40, "Q_f heating");
  ExpectSig4(r.qfHotWater, 3772.995, "Q_f hot water");
  ExpectSig4(r.auxHeating + r.auxHotWater, 262.9395 + 76.51747, "W");
  const double gas = 16231.40 + 3772.995, aux = 262.9395 + 76.51747;
  ExpectSig4(r.carriers.Items().at("id_NaturalGas").Annual(), gas, "gas");
  ExpectSig4(r.carriers.Items().at("id_Electrical").Annual(), aux, "electricity");
  ExpectSig4(r.qf, gas + aux, "Q_f");
  ExpectSig4(r.qp, 1.1 * gas + 1.8 * aux, "Q_p");
  ExpectSig4(r.co2, 0.24 * gas + 0.56 * aux, "CO2");
  ExpectSig4(r.carriers.Items().at("id_NaturalGas").AnnualGross(), gas * 1.11, "gas on H_s");
  ExpectSig4(r.qfHeatingGross, 16231.40 * 1.11, "Q_f heating on H_s");
  ExpectSig4(r.qfGross, gas * 1.11 + aux, "Q_f on H_s");
}

// A CHP unit with a peak boiler heats the house: its electricity W_el = σ · Q_th is credited with the
// displacement mix 2,8 (GEG Anlage 4 Nr. 11), at most with the primary energy of its own fuel.
TEST(BuildingBalance, CHPElectricityIsCreditedWithTheDisplacementMix) {
  for (const double sigma : {0.5, 0.8}) {
    SCOPED_TRACE(sigma);
    TBuildingInput in = House();
    TGeneratorInput chp;
    chp.name = "BHKW";
    chp.kind = genCHP;
    chp.sigma = sigma;
    chp.etaCHP = 0.9;
    chp.share = 0.7;
    TGeneratorInput peak = in.heatingUnits[0].generators[0];
    peak.share = 0.3;
    in.heatingUnits[0].generators = {chp, peak};
    const TBuildingResult r = CalculateBuilding(in);
    double heat = 0, fuel = 0;
    for (const auto& m : r.heatingUnits[0].months) {
      heat += m.generators[0].heat;
      fuel += m.generators[0].finalEnergy;
    }
    ASSERT_GT(heat, 1000.0);
    ExpectSig4(r.chpElectricity, sigma * heat, "W_el");
    // σ 0,5: 1,4 · Q_th against the fuel's 1,1 · 1,5 / 0,9 / 1,11 · Q_th; σ 0,8 reaches the fuel's.
    const double credit = std::min(2.8 * sigma * heat, 1.1 * fuel);
    ExpectSig4(r.chpCredit, credit, "credit");
    EXPECT_EQ(sigma > 0.7, credit < 2.8 * sigma * heat);
    ExpectSig4(r.qp, r.carriers.Primary() - credit, "Q_p");
    // Month by month the credit follows the plant's electricity and comes off heating only.
    ExpectSig4(Sum(r.chpCreditHeating), credit, "credit by month");
    EXPECT_EQ(Sum(r.chpCreditHotWater), 0.0);
    const int jan = 0, jul = 6;
    EXPECT_NEAR(r.chpCreditHeating[jan] * r.heatingUnits[0].months[jul].generators[0].electricity,
                r.chpCreditHeating[jul] * r.heatingUnits[0].months[jan].generators[0].electricity, 1e-6);
  }
}

// District heat with the variant's own factor 0,6 for heating and hot water: the heat the units
// deliver at the transfer station is the final energy (DIN V 18599-5 without station losses), so
// Q_p = 0,6·(Q_outg,h + Q_outg,w) + 1,8·W.
TEST(BuildingBalance, DistrictHeatWithTheVariantsFactor) {
  const TCalculationCarriers scope({{"id_UserHeatPlant_Fossil", "Fernwärme", 0.6, 1.0, 120, false}});
  TBuildingInput in = House();
  TGeneratorInput station;
  station.name = "Fernwärme";
  station.kind = genDistrictHeat;
  station.carrier = "id_UserHeatPlant_Fossil";
  in.heatingUnits[0].generators = {station};
  in.hotWaterUnits[0].generators = {station};
  const TBuildingResult r = CalculateBuilding(in);
  const double heat = r.heatingUnits[0].qoutg + r.hotWaterUnits[0].qoutg;
  const double aux = r.auxHeating + r.auxHotWater;
  ASSERT_GT(heat, r.qhb);
  ExpectSig4(r.qfHeating, r.heatingUnits[0].qoutg, "Q_f heating");
  ExpectSig4(r.qfHotWater, r.hotWaterUnits[0].qoutg, "Q_f hot water");
  ExpectSig4(r.qp, 0.6 * heat + 1.8 * aux, "Q_p");
  ExpectSig4(r.co2, 0.120 * heat + 0.56 * aux, "CO2");
}

TEST(BuildingBalance, RegainedLossesLowerTheHeatingDemand) {
  TBuildingInput in = House();
  const TBuildingResult without = CalculateBuilding(in);
  in.regainedLosses = true;
  const TBuildingResult with = CalculateBuilding(in);
  EXPECT_GT(Sum(with.regained), 0.0);
  EXPECT_LT(with.qhb, without.qhb);
  EXPECT_LT(with.qp, without.qp);
  // All heating distribution and the hot-water losses lie in the heated space here.
  double expected = 0;
  for (int m = 0; m < kMonths; ++m)
    expected += without.heatingUnits[0].months[m].qd + without.hotWaterUnits[0].months[m].qd + without.hotWaterUnits[0].months[m].qs;
  ExpectSig4(Sum(with.regained), expected, "regained");
}

TEST(BuildingBalance, RefusesBrokenSupply) {
  TBuildingInput in = House();
  in.zones[0].heating = {{3, 1.0}};
  EXPECT_THROW(CalculateBuilding(in), ECoreError);
  in = House();
  in.zones[0].heating = {{0, 0.5}};
  EXPECT_THROW(CalculateBuilding(in), ECoreError);
  in = House();
  in.zones[0].hotWater.clear();
  EXPECT_THROW(CalculateBuilding(in), ECoreError);
  in = House();
  in.heatingUnits[0].generators[0].carrier = "id_Unknown";
  EXPECT_THROW(CalculateBuilding(in), ECoreError);
}

// Ten-zone office with two heating systems, checked against published typical values: the net
// heating demand of window-ventilated offices after DIN V 18599 lies around 30-90 kWh/(m²a)
// (demand certificates of offices built after 1995); the comparison value of heating and hot water
// for office buildings of the federal consumption rules for non-residential buildings (2015) is
// about 95 kWh/(m²a) of final energy for the stock, which a building of this shell stays below;
// primary energy of heating and hot water then 40-130 kWh/(m²a).
TEST(BuildingBalance, TenZoneOfficeIsPlausible) {
  const TBuildingResult r = CalculateBuilding(Office());
  ASSERT_EQ(r.zones.size(), 10u);
  ASSERT_EQ(r.heatingUnits.size(), 2u);
  const double area = 2000;
  const double qh = r.qhb / area, qf = r.qf / area, qp = r.qp / area;
  EXPECT_GT(qh, 30);
  EXPECT_LT(qh, 90);
  EXPECT_GT(qf, 40);
  EXPECT_LT(qf, 95);
  EXPECT_GT(qp, 40);
  EXPECT_LT(qp, 130);
  EXPECT_GT(r.heatingUnits[0].qoutg, 0);
  EXPECT_GT(r.heatingUnits[1].qoutg, 0);
  // The brine heat pump on the low-temperature circuit reaches a seasonal COP above 4.
  EXPECT_GT(r.heatingUnits[1].qoutg / r.heatingUnits[1].finalEnergy[0], 4.0);
  std::printf("office: q_h,b %.1f, q_f %.1f, q_p %.1f kWh/(m²a)\n", qh, qf, qp);
}

// The group office (zone 3) cooled by an absorption chiller (ζ 0,69) whose heat comes from the
// office's gas boiler: the boiler unit delivers Q_C,outg / ζ more heat, in the cooling months; the
// part of its gas and auxiliary energy that heats the chiller counts as cooling, the building's
// totals stay whole.
TEST(BuildingBalance, AbsorptionChillerDrawsHeatFromItsHeatingUnit) {
  TBuildingInput in = Office();
  in.regainedLosses = false;  // the zones' demand stays the same with and without the heat supply
  in.zones[2].zone.cooled = true;
  in.zones[2].cooling = {{0, 1.0}};
  TCoolingUnitInput unit;
  TChillerInput chiller;
  chiller.absorption = true;
  chiller.heatRatio = StandardHeatRatio(90, 0, 6);
  chiller.calculable = true;
  unit.chillers = {chiller};
  unit.heatSupply = {{0, 1.0}};
  in.coolingUnits = {unit};
  const TBuildingResult r = CalculateBuilding(in);
  const TBuildingResult plain = CalculateBuilding([&] {
    TBuildingInput b = in;
    b.coolingUnits[0].heatSupply.clear();
    return b;
  }());
  const double cold = r.zones[2].qcb;
  ASSERT_GT(cold, 100.0);
  const double heat = cold / 0.69;
  ExpectSig4(r.coolingUnits[0].Heat(0), heat, "heat of the chiller");
  ExpectSig4(r.heatingUnits[0].qhb, plain.heatingUnits[0].qhb + heat, "heat of the boiler unit");
  double summer = 0;
  for (int m = 5; m < 8; ++m) summer += r.heatingUnits[0].months[m].qhb - plain.heatingUnits[0].months[m].qhb;
  EXPECT_GT(summer, 0.5 * heat);
  // Everything the boiler unit needs more is the cooling's, and the total is its own plus the rest.
  double gasCold = 0, auxCold = 0;
  for (const TCoolingUnitMonth& m : r.coolingUnits[0].months) {
    gasCold += m.heatFinal[0];
    auxCold += m.aux;
  }
  EXPECT_GT(gasCold, heat);
  ExpectSig4(r.coolingFinal, gasCold, "final energy of the cooling (H_s)");
  ExpectSig4(r.coolingAux, auxCold, "auxiliary energy of the cooling");
  ExpectSig4(r.qfHeatingGross + r.coolingFinal, r.heatingUnits[0].finalEnergy[0] * 1.11 + r.heatingUnits[1].finalEnergy[0], "heating and cooling on H_s");
  EXPECT_NEAR(r.qfHeating, plain.qfHeating, 0.02 * plain.qfHeating);
  ExpectSig4(r.qp, r.qpHeating + r.qpHotWater + r.qpCooling + r.qpLighting + r.qpVentilation, "Q_p by service");
  ExpectSig4(r.zoneServices[2].coolingFinal[6], r.coolingUnits[0].months[6].heatFinal[0], "the zone's part");
  EXPECT_EQ(plain.coolingFinal, 0.0);
}

TEST(EnergyBalance, ReferenceAreaAndCarriers) {
  ExpectSig4(ReferenceAreaAN(1000, 2.75), 320, "A_N 2,75 m");
  ExpectSig4(ReferenceAreaAN(1000, 3.2), 272.5, "A_N 3,2 m");
  ExpectSig4(ReferenceAreaAN(1000, 2.5), 320, "A_N at 2,5 m");
  ExpectSig4(ReferenceAreaAN(1000, 2.4), (1 / 2.4 - 0.04) * 1000, "A_N 2,4 m");
  EXPECT_THROW(ReferenceAreaAN(1000, 0), ECoreError);
  EXPECT_DOUBLE_EQ(CarrierOrThrow("id_Electrical").fp, 1.8);
  EXPECT_DOUBLE_EQ(CarrierOrThrow("id_NaturalGas").fp, 1.1);
  EXPECT_DOUBLE_EQ(CarrierOrThrow("id_Wood").fp, 0.2);
  EXPECT_THROW(CarrierOrThrow("id_None"), ECoreError);
  EXPECT_DOUBLE_EQ(SpecificTransmission(100, 0), 0.0);
}
