// Solar collectors, CHP and the generators that share a unit with them, by hand.

#include "CoreFixtures.h"

#include "kernel/core/EnergyBalance.h"
#include "kernel/core/SolarThermal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kernel::core;
using namespace corefixtures;

namespace {

void ExpectSig4(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::max(1e-9, std::fabs(expected) * 5e-5)) << what;
}

TSolarCollector Collector6m2() {
  TSolarCollector c;
  c.name = "Solar";
  c.area = 6;
  c.eta0 = 0.8;
  c.a1 = 3.5;
  c.a2 = 0.015;
  c.storageVolume = 300;
  c.tilt = 45;
  return c;
}

}  // namespace

// f-chart for liquid systems (Duffie/Beckman eq. 20.3.3 to 20.3.5, corrections 20.5.1 and 20.5.2):
// 6 m² flat-plate field (η0 0,8, a1 3,5, a2 0,015) with a 300 l storage; load 300 kWh, 150 W/m² on
// the plane, 15 °C outside, 720 h.
//   U = 3,5 + 40·0,015 = 4,1;  X = 4,1·0,95·85·720·6/1000/300 = 4,76748
//   X_c = X·(50/75)^−0,25·(11,6 + 1,18·60 + 3,86·10 − 2,32·15)/85 = 5,35057
//   Y = 0,8·0,95·0,94·150·720·6/1000/300 = 1,543104
//   f = 1,029Y − 0,065X − 0,245Y² + 0,0018X² + 0,0215Y³ = 0,787211; Q_sol = 236,163 kWh
TEST(SolarThermal, FChartMonthByHand) {
  const TSolarMonth m = SolarMonth(Collector6m2(), 300, 150, 15, 720);
  ExpectSig4(m.x, 5.350570, "X corrected");
  ExpectSig4(m.y, 1.543104, "Y");
  ExpectSig4(m.f, 0.7872113, "f");
  ExpectSig4(m.yield, 236.1634, "Q_sol");
  // No irradiance, no yield; a load far below the yield is covered, never more.
  EXPECT_DOUBLE_EQ(SolarMonth(Collector6m2(), 300, 0, 15, 720).yield, 0.0);
  EXPECT_LE(SolarMonth(Collector6m2(), 5, 250, 20, 720).f, 1.0);
}

// A combined system: the same field and month with 300 kWh of hot water and 600 kWh of space heating.
// The fraction holds for the sum of the loads, X without the hot-water correction:
//   X = 4,76748/3 = 1,58916;  X_c = X·(50/75)^−0,25 = 1,758695;  Y = 1,543104/3 = 0,514368
//   f = 0,3586421;  hot water 107,5926 kWh, heating 215,1853 kWh
TEST(SolarThermal, CombinedSystemMonthByHand) {
  const TSolarMonth m = SolarMonth(Collector6m2(), 300, 150, 15, 720, 60.0, 10.0, 600);
  ExpectSig4(m.x, 1.758695, "X corrected");
  ExpectSig4(m.y, 0.514368, "Y");
  ExpectSig4(m.f, 0.3586421, "f");
  ExpectSig4(m.yield, 107.5926, "Q_sol,w");
  ExpectSig4(m.heatingYield, 215.1853, "Q_sol,h");
  // A month without heating load is the water heater's month.
  const TSolarMonth summer = SolarMonth(Collector6m2(), 300, 150, 15, 720, 60.0, 10.0, 0.0);
  EXPECT_DOUBLE_EQ(summer.yield, SolarMonth(Collector6m2(), 300, 150, 15, 720).yield);
  EXPECT_DOUBLE_EQ(summer.heatingYield, 0.0);
}

// The house with the field as a combined system on its heating unit: the heating's share covers the
// heat the boiler would deliver first, so the heating final energy falls; in months without heating
// the hot water gets what the water-only system gives.
TEST(BuildingBalance, CombinedSolarSystemSupportsTheHeating) {
  TBuildingInput in = House();
  in.hotWaterUnits[0].solar = {Collector6m2()};
  const TBuildingResult waterOnly = CalculateBuilding(in);
  in.hotWaterUnits[0].solar[0].heatingUnit = 0;
  const TBuildingResult combined = CalculateBuilding(in);
  const THeatingChainResult& h = combined.heatingUnits[0];
  double toHeating = 0;
  for (int m = 0; m < kMonths; ++m) {
    const THotWaterChainMonth& w = combined.hotWaterUnits[0].months[m];
    toHeating += w.qsolHeating;
    EXPECT_NEAR(h.months[m].qsol, w.qsolHeating, 1e-9) << m;
    EXPECT_LE(h.months[m].qsol, h.months[m].qoutg + 1e-9) << m;
    if (h.months[m].qoutg <= 0.0) {
      EXPECT_NEAR(w.qsol, waterOnly.hotWaterUnits[0].months[m].qsol, 1e-9) << m;
    }
  }
  EXPECT_GT(toHeating, 100.0);
  EXPECT_NEAR(h.qsol, toHeating, 1e-6);
  EXPECT_LT(combined.heatingUnits[0].finalEnergy[0], waterOnly.heatingUnits[0].finalEnergy[0] - 0.9 * toHeating);
  EXPECT_LT(combined.qp, waterOnly.qp);
  // No heating unit of that index: the field heats water only.
  in.hotWaterUnits[0].solar[0].heatingUnit = 3;
  EXPECT_NEAR(CalculateBuilding(in).qp, waterOnly.qp, 1e-9);
}

// A collector without its values names at once everything it still lacks (one missing value
// after the other made a consultant enter and calculate twice); a tabulated yield needs no
// collector values.
TEST(SolarThermal, RefusesACollectorWithoutItsValuesNamingAllThatIsMissing) {
  const std::string tail = ". Standardwerte nach DIN V 18599-8 stehen dafür in diesem Programm nicht zur Verfügung; bitte die Werte bei der "
                           "Anlagenkomponente eingeben.";
  const std::string area = "die Aperturfläche der Kollektoren [m²]";
  const std::string values = "der Konversionsfaktor eta0 und der Wärmedurchgangskoeffizient a1 [W/(m²K)] des Kollektors";
  struct TCase {
    double area, eta0, tabulatedYield;
    std::string message;  // empty: accepted
  };
  const TCase cases[] = {{0, -1, -1, "Es fehlen " + area + ", " + values},
                         {0, 0.8, -1, "Es fehlt " + area},
                         {6, -1, -1, "Es fehlen " + values},
                         {6, -1, 2500, ""},
                         {0, -1, 2500, "Es fehlt " + area}};
  for (const TCase& k : cases) {
    TSolarCollector c = Collector6m2();
    c.area = k.area;
    c.eta0 = k.eta0;
    c.tabulatedYield = k.tabulatedYield;
    if (k.message.empty()) {
      EXPECT_NO_THROW(CheckSolarCollector(c));
      continue;
    }
    try {
      CheckSolarCollector(c);
      ADD_FAILURE() << k.message;
    } catch (const ECoreError& e) {
      EXPECT_EQ(std::string(e.what()), "Solaranlage \"Solar\": " + k.message + tail);
    }
  }
}

// The hot water of the house with the solar field: the storage's heat is covered by the collectors
// first, the boiler delivers the rest, so its final energy falls by at least the solar yield.
TEST(HotWaterChain, SolarCoversFirstAndTheBoilerTheRest) {
  THotWaterChainInput in;
  in.qwb = ResidentialHotWaterDemand(12, 130);
  in.geometry = HouseGeometry();
  in.storageVolume = 300;
  TGeneratorInput boiler;
  boiler.kind = genCondensingBoiler;
  in.generators = {boiler};
  const THotWaterChainResult without = CalculateHotWaterChain(in, ReferenceClimatePotsdam());
  in.solar = {Collector6m2()};
  const THotWaterChainResult with = CalculateHotWaterChain(in, ReferenceClimatePotsdam());
  EXPECT_GT(with.qsol, 0.2 * with.qoutg);
  EXPECT_LT(with.qsol, with.qoutg);
  for (int m = 0; m < kMonths; ++m) {
    EXPECT_NEAR(with.months[m].qsol + with.months[m].generators[0].heat, with.months[m].qoutg, 1e-6);
    EXPECT_LE(with.months[m].qsol, with.months[m].qoutg);
  }
  EXPECT_LT(with.finalEnergy[0], without.finalEnergy[0] - with.qsol);
}

// A field with a tabulated yield (no collector values): the year's yield goes to the months by the
// irradiation on its plane and never above the month's load; the boiler delivers the rest.
TEST(HotWaterChain, TabulatedYieldIsSpreadByIrradiationAndCappedByTheLoad) {
  THotWaterChainInput in;
  in.qwb = ResidentialHotWaterDemand(12, 130);
  in.geometry = HouseGeometry();
  TGeneratorInput boiler;
  boiler.kind = genCondensingBoiler;
  in.generators = {boiler};
  TSolarCollector table;
  table.name = "Tabelle";
  table.area = 5;
  table.tabulatedYield = 1000;  // well below the load in every month
  in.solar = {table};
  const TClimate climate = ReferenceClimatePotsdam();
  const TMonthly irradiance = IrradianceAtAzimuth(climate, 0, 45);
  double irradiation = 0;
  for (int m = 0; m < kMonths; ++m) irradiation += irradiance[m] * kDaysInMonth[m];
  const THotWaterChainResult r = CalculateHotWaterChain(in, climate);
  EXPECT_NEAR(r.qsol, 1000.0, 1e-6);
  for (int m = 0; m < kMonths; ++m) {
    EXPECT_NEAR(r.months[m].qsol, 1000.0 * irradiance[m] * kDaysInMonth[m] / irradiation, 1e-6);
    EXPECT_NEAR(r.months[m].qsol + r.months[m].generators[0].heat, r.months[m].qoutg, 1e-6);
  }
  // A yield above the load: each month's share is capped by its load.
  in.solar[0].tabulatedYield = 1e6;
  const THotWaterChainResult capped = CalculateHotWaterChain(in, climate);
  for (int m = 0; m < kMonths; ++m) EXPECT_NEAR(capped.months[m].qsol, capped.months[m].qoutg, 1e-6);
  // Collector values are not asked for; the area still is.
  in.solar[0].area = 0;
  EXPECT_THROW(CalculateHotWaterChain(in, climate), ECoreError);
}

// A month without hot-water draw-off (January here): the water side rests, yet the combined field
// still covers its fraction of the heating load, as SolarMonth gives it for a heating load alone.
TEST(HotWaterChain, CombinedFieldSupportsTheHeatingInAMonthWithoutHotWater) {
  THotWaterChainInput in;
  in.qwb = ResidentialHotWaterDemand(12, 130);
  in.qwb[0] = 0.0;
  in.geometry = HouseGeometry();
  TGeneratorInput boiler;
  boiler.kind = genCondensingBoiler;
  in.generators = {boiler};
  in.solar = {Collector6m2()};
  TMonthly heating{};
  heating.fill(600.0);
  in.solarHeatingLoad = {heating};
  const TClimate climate = ReferenceClimatePotsdam();
  const THotWaterChainResult r = CalculateHotWaterChain(in, climate);
  const TMonthly irradiance = Irradiance(climate, oriS, 45);  // the tabulated south row at 45° (DIN V 18599-10 Table E.6)
  const TSolarMonth expected = SolarMonth(Collector6m2(), 0.0, irradiance[0], climate.thetaE[0], 744, 60.0, 10.0, 600.0);
  EXPECT_GT(expected.heatingYield, 1.0);
  ExpectSig4(r.months[0].qsolHeating, expected.heatingYield, "Q_sol,h January");
  EXPECT_DOUBLE_EQ(r.months[0].qsol, 0.0);
  EXPECT_DOUBLE_EQ(r.months[0].qs + r.months[0].qd, 0.0);
  EXPECT_DOUBLE_EQ(r.months[0].generators[0].heat, 0.0);
  EXPECT_GT(r.months[1].qsolHeating, 0.0);
}

// DIN V 18599-9: Q_f,Hs = Q_th·(1 + σ)/η. 1 000 kWh of heat with σ = 0,5 and η = 0,9 on the gross
// calorific value: 1 666,67 kWh gas (Hs), 1 501,50 kWh on Hi (f_Hs/Hi 1,11), 500 kWh electricity,
// 166,67 kWh loss.
TEST(CombinedHeatPower, MonthByHandAndTheShareOfThePeakBoiler) {
  TGeneratorInput chp;
  chp.name = "BHKW";
  chp.kind = genCHP;
  chp.sigma = 0.5;
  chp.etaCHP = 0.9;
  chp.fHsHi = 1.11;
  const TGeneratorMonth m = GenerateMonth(WithDefaults(chp), 1000, 500, 500, 70, 0);
  ExpectSig4(m.finalEnergyGross, 1666.667, "Q_f,Hs");
  ExpectSig4(m.finalEnergy, 1501.502, "Q_f,Hi");
  ExpectSig4(m.electricity, 500, "W_el");
  ExpectSig4(m.losses, 166.6667, "Q_g");

  TGeneratorInput missing = chp;
  missing.sigma = -1;
  EXPECT_THROW(WithDefaults(missing), ECoreError);

  // κ = 0,7 of the unit's heat from the CHP, the rest from the peak boiler.
  THeatingChainInput in;
  const TZoneResult zone = CalculateZone(HouseZone(), ReferenceClimatePotsdam());
  in.qhb = zone.Qh();
  for (int k = 0; k < kMonths; ++k) in.heatingHours[k] = zone.months[k].heatingHours;
  in.designLoad = zone.p1;
  in.areaServed = 130;
  in.geometry = HouseGeometry();
  chp.share = 0.7;
  chp.carrier = "id_NaturalGas";
  TGeneratorInput peak;
  peak.kind = genCondensingBoiler;
  peak.share = 0.3;
  in.generators = {chp, peak};
  const THeatingChainResult r = CalculateHeatingChain(in, ReferenceClimatePotsdam());
  for (int k = 0; k < kMonths; ++k) {
    if (r.months[k].qoutg <= 0) continue;
    EXPECT_NEAR(r.months[k].generators[0].heat, 0.7 * r.months[k].qoutg, 1e-6);
    EXPECT_NEAR(r.months[k].generators[0].electricity, 0.5 * r.months[k].generators[0].heat, 1e-6);
  }
}

// A carrier the program defines for one calculation (district heat with the variant's own factor)
// is found while the calculation runs, and only then; a fixed carrier is never replaced.
TEST(EnergyCarriers, CalculationCarriersLiveWithTheCalculation) {
  EXPECT_EQ(FindCarrier("id_UserHeatPlant_Fossil"), nullptr);
  {
    const TCalculationCarriers scope({{"id_UserHeatPlant_Fossil", "Fernwärme", 0.45, 1.0, 120, false},
                                      {"id_NaturalGas", "Erdgas", 9.9, 1.0, 0, false}});
    ASSERT_NE(FindCarrier("id_UserHeatPlant_Fossil"), nullptr);
    EXPECT_DOUBLE_EQ(CarrierOrThrow("id_UserHeatPlant_Fossil").fp, 0.45);
    EXPECT_DOUBLE_EQ(CarrierOrThrow("id_NaturalGas").fp, 1.1);
  }
  EXPECT_EQ(FindCarrier("id_UserHeatPlant_Fossil"), nullptr);
}

// The exhaust-air heat pump heats the water to its sink temperature of 55 °C; the lift to a storage
// kept at 60 °C, (60 − 55) / (60 − 10) = 10 % of the heat, is its integrated electric reheater's
// (electricity 1:1, booked as backup) or, without one, the peak boiler's. A storage at 55 °C needs
// no lift.
TEST(HotWaterChain, ExhaustAirHeatPumpLeavesTheLiftToItsReheaterOrThePeakBoiler) {
  EXPECT_DOUBLE_EQ(LiftShare(60.0), 0.1);
  EXPECT_DOUBLE_EQ(LiftShare(55.0), 0.0);
  THotWaterChainInput in;
  in.storageTheta = 60.0;
  in.qwb = ResidentialHotWaterDemand(12, 130);
  in.geometry = HouseGeometry();
  TGeneratorInput hp;
  hp.name = "Abluft-WP";
  hp.kind = genHeatPumpAir;
  hp.carrier = "id_Electrical";
  hp.sourceTemperature = 20.0;
  hp.hotWaterLift = true;
  hp.backupHeater = true;
  in.generators = {hp};
  const THotWaterChainResult with = CalculateHotWaterChain(in, ReferenceClimatePotsdam());
  const double cop = HeatPumpCOP(with.generators[0], 20.0, 55.0);
  for (int m = 0; m < kMonths; ++m) {
    const TGeneratorMonth& g = with.months[m].generators[0];
    EXPECT_NEAR(g.heat, with.months[m].qoutg, 1e-9) << m;
    EXPECT_NEAR(g.backup, 0.1 * g.heat, 1e-9) << m;
    EXPECT_NEAR(g.finalEnergy, 0.9 * g.heat / cop + 0.1 * g.heat, 1e-9) << m;
  }
  TGeneratorInput boiler;
  boiler.kind = genCondensingBoiler;
  in.generators[0].backupHeater = false;
  in.generators.push_back(boiler);
  const THotWaterChainResult peak = CalculateHotWaterChain(in, ReferenceClimatePotsdam());
  for (int m = 0; m < kMonths; ++m) {
    EXPECT_NEAR(peak.months[m].generators[0].heat, 0.9 * peak.months[m].qoutg, 1e-9) << m;
    EXPECT_NEAR(peak.months[m].generators[1].heat, 0.1 * peak.months[m].qoutg, 1e-9) << m;
    EXPECT_DOUBLE_EQ(peak.months[m].generators[0].backup, 0.0);
  }
  // A heat pump whose maximum flow temperature is 45 °C beside the boiler, storage at 55 °C: the
  // boiler lifts (55 − 45) / (55 − 10) = 2/9 of the heat; the heat pump works at 45 °C. Alone it
  // heats the storage itself.
  in.storageTheta = 55.0;
  in.generators[0].sourceTemperature = std::numeric_limits<double>::quiet_NaN();
  in.generators[0].sinkMax = 45.0;
  EXPECT_NEAR(LiftShare(55.0, 45.0), 2.0 / 9.0, 1e-12);
  const THotWaterChainResult limited = CalculateHotWaterChain(in, ReferenceClimatePotsdam());
  const TGeneratorInput& pump = limited.generators[0];
  for (int m = 0; m < kMonths; ++m) {
    const TGeneratorMonth& g = limited.months[m].generators[0];
    EXPECT_NEAR(g.heat, 7.0 / 9.0 * limited.months[m].qoutg, 1e-9) << m;
    EXPECT_NEAR(limited.months[m].generators[1].heat, 2.0 / 9.0 * limited.months[m].qoutg, 1e-9) << m;
    const double thetaE = ReferenceClimatePotsdam().thetaE[m];
    EXPECT_NEAR(g.finalEnergy, g.heat / HeatPumpCOP(pump, thetaE, 45.0), 1e-9) << m;
  }
  in.generators.pop_back();
  const THotWaterChainResult alone = CalculateHotWaterChain(in, ReferenceClimatePotsdam());
  EXPECT_NEAR(alone.months[0].generators[0].heat, alone.months[0].qoutg, 1e-9);
}
