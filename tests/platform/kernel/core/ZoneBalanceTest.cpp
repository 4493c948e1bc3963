#include "CoreFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kernel::core;
using namespace corefixtures;

namespace {

// Agreement to four significant digits.
void ExpectSig4(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::max(1e-9, std::fabs(expected) * 5e-5)) << what;
}

}  // namespace

// Hand calculation of the test box (inputs in CoreFixtures.h; reference climate Potsdam of
// DIN V 18599-10, January θ_e 1,0 °C; irradiance of its Table E.6 in January S90 59, O90 25, W90 17,
// N90 10, horizontal 29 W/m²; before, rows derived from the horizontal gave S90 62,7112, O/W90 25,4072,
// N90 11,6051 and Ss 1,695257, Q_h,b year 3 500,453 kWh):
//   H_T = 0,3·57 + 1,3·3 + 0,2·25 + 0,6·0,35·25 + 0,05·110 = 36,75 W/K
//   n_inf = 3·0,07 = 0,21; window air change of DIN V 18599-2 (n_nutz 0,5 < 1,2 h⁻¹):
//   n_win = 0,1 + max(0; 0,5 − (0,5 − 0,2)·0,21 − 0,1) = 0,437; H_V = 0,647·62,5·0,34 = 13,74875 W/K
//   τ = 50·25 / 50,49875 = 24,75309 h; a = 1 + τ/16 = 2,547068
//   January: f_NA = 0,13·7/24·e^(−τ/250); θ_i = 20 − f_NA·19 = 19,34750 °C
//   Kt = 36,75·18,3475·0,024 = 16,18249; Kv = 13,74875·18,3475·0,024 = 6,054123 kWh/d
//   Si = 45·25/1000 = 1,125; Ss = 0,7·3·g_eff·59·0,024 with g_eff = 0,6·F_W 0,9·F_V 0,9·F_S 0,9
//   (DIN V 18599-2) + opaque 0,04·U·A·0,5·I·0,024 = 1,300653 + 0,283872 = 1,584525
//   Ks = 0,04·0,024·4,5·10·(0,3·57·0,5 + 0,2·25) = 0,58536 kWh/d
//   γ = 2,709525 / 22,82197 = 0,1187244; η = (1 − γ^a)/(1 − γ^(a+1)) = 0,9961263
//   Q_h,b = (22,82197 − η·2,709525)·31 = 623,8112 kWh
TEST(ZoneBalance, TestBoxByHand) {
  const TZoneResult r = CalculateZone(TestBox(), ReferenceClimatePotsdam());
  ExpectSig4(r.hT, 36.75, "H_T");
  ExpectSig4(r.hWB, 5.5, "H_WB");
  ExpectSig4(r.nWin, 0.437, "n_win");
  ExpectSig4(r.hVUsage, 13.74875, "H_V");
  ExpectSig4(r.tau, 24.75309, "tau");
  ExpectSig4(r.a, 2.547068, "a");
  const TZoneMonth& jan = r.months[0];
  EXPECT_EQ(jan.daysUsage, 31);
  EXPECT_EQ(jan.daysNonUsage, 0);
  ExpectSig4(jan.u.thetaI, 19.34750, "theta_i");
  ExpectSig4(jan.u.kt, 16.18249, "Kt");
  ExpectSig4(jan.u.kv, 6.054123, "Kv");
  ExpectSig4(jan.u.si, 1.125, "Si");
  ExpectSig4(jan.u.ss, 1.584525, "Ss");
  ExpectSig4(jan.u.ks, 0.58536, "Ks");
  ExpectSig4(jan.u.gamma, 0.1187244, "gamma");
  ExpectSig4(jan.u.eta, 0.9961263, "eta");
  ExpectSig4(jan.qhb, 623.8113, "Q_h,b January");
  // April, May and July (θ_e 9,2, 14,1 and 19,0 °C).
  ExpectSig4(r.months[3].u.gamma, 0.4335828, "gamma April");
  ExpectSig4(r.months[3].qhb, 236.9555, "Q_h,b April");
  ExpectSig4(r.months[6].u.gamma, 2.871266, "gamma July");
  ExpectSig4(r.months[6].u.eta, 0.3324415, "eta July");
  ExpectSig4(r.months[6].qhb, 2.474909, "Q_h,b July");
  ExpectSig4(r.qhb, 3512.051, "Q_h,b annual");
  // The monthly read-out roles add up: Q_h,b = Qt + Qv − Qi − Qs.
  for (const TZoneMonth& m : r.months) EXPECT_NEAR(m.qhb, m.qt + m.qv - m.qi - m.qs, 1e-9);
  // Heating covers 2 − γ of the month's hours between γ 1 and 2 (June), none from γ 2 (July).
  ExpectSig4(r.months[5].u.gamma, 1.22502, "gamma June");
  ExpectSig4(r.months[5].heatingHours, 720 * (2 - 1.22502), "heating hours June");
  EXPECT_DOUBLE_EQ(r.months[6].heatingHours, 0.0);
  ExpectSig4(r.p1, (36.75 + 13.74875) * 32 / 1000, "P1");
}

// The house zone (inputs in CoreFixtures.h):
//   H_T = 0,24·174 + 1,1·24 + 0,18·80 + 0,6·0,3·80 + 0,05·358 = 114,86 W/K
//   H_V = (0,21 + 0,437)·334,4·0,34 = 73,56131 W/K (n_win of DIN V 18599-2 as for the test box);
//   τ = 6500 / 188,4213 = 34,49716 h; a = 3,156072
//   January (θ_e 1,0 °C): θ_i = 19,372439; Kt 50,64620; Kv 32,43602; Si 5,85; Ss 6,354216 (g_eff with
//   F_W·F_V·F_S = 0,9³); Ks 1,524096 kWh/d; γ 0,1442471; η 0,9981008; Q_h,b 2245,184 kWh; year 11 984,28 kWh
//   (Ss 6,354216 from the irradiance of DIN V 18599-10 Table E.6: S90 59, N90 10, O90 25, W90 17, roof 29;
//   with rows derived from the horizontal before: Ss 6,950577, January 2226,847, year 11 858,44 kWh)
TEST(ZoneBalance, HouseByHand) {
  const TZoneResult r = CalculateZone(HouseZone(), ReferenceClimatePotsdam());
  ExpectSig4(r.hT, 114.86, "H_T");
  ExpectSig4(r.hVUsage, 73.56131, "H_V");
  ExpectSig4(r.tau, 34.49716, "tau");
  ExpectSig4(r.a, 3.156072, "a");
  const TZoneMonth& jan = r.months[0];
  ExpectSig4(jan.u.thetaI, 19.372439, "theta_i");
  ExpectSig4(jan.u.kt, 50.64620, "Kt");
  ExpectSig4(jan.u.kv, 32.43602, "Kv");
  ExpectSig4(jan.u.si, 5.85, "Si");
  ExpectSig4(jan.u.ss, 6.354216, "Ss");
  ExpectSig4(jan.u.ks, 1.524096, "Ks");
  ExpectSig4(jan.u.gamma, 0.1442471, "gamma");
  ExpectSig4(jan.u.eta, 0.9981008, "eta");
  ExpectSig4(jan.qhb, 2245.184, "Q_h,b January");
  ExpectSig4(r.qhb, 11984.28, "Q_h,b annual");
  ExpectSig4(r.p1, 6.029482, "P1");
  ExpectSig4(r.facadeArea, 198, "facade");
  // July: γ ≥ 2, a small demand remains but no heating hours (the chain runs it at full load).
  ExpectSig4(r.months[6].qhb, 1.304237, "Q_h,b July");
  EXPECT_DOUBLE_EQ(r.months[6].heatingHours, 0.0);
}

TEST(ZoneBalance, UtilisationFactorEdges) {
  EXPECT_DOUBLE_EQ(UtilisationFactor(1.0, 3.0), 0.75);      // a/(a+1)
  EXPECT_DOUBLE_EQ(UtilisationFactor(0.0, 3.0), 1.0);
  EXPECT_DOUBLE_EQ(UtilisationFactor(-0.5, 3.0), 1.0);
  EXPECT_NEAR(UtilisationFactor(0.5, 2.0), (1 - 0.25) / (1 - 0.125), 1e-12);
  EXPECT_NEAR(UtilisationFactor(2.0, 2.0), (1 - 4.0) / (1 - 8.0), 1e-12);
  // Continuous across γ = 1.
  EXPECT_NEAR(UtilisationFactor(1.0 + 1e-7, 3.0), 0.75, 1e-6);
  EXPECT_DOUBLE_EQ(NumericalParameter(32), 3.0);
}

TEST(ZoneBalance, ReducedOperation) {
  // Setback: 0,13·(7/24)·e^(−τ/250)·(20 − θ_e), at most the profile's setback.
  EXPECT_NEAR(ReducedOperationDrop(1, 7, 0, 20, 0, 4), 0.13 * 7 / 24 * 20, 1e-12);
  EXPECT_DOUBLE_EQ(ReducedOperationDrop(1, 24, 0, 20, -40, 4), 4.0);
  EXPECT_NEAR(ReducedOperationDrop(2, 24, 0, 20, -40, 4), 0.26 * 60, 1e-12);  // shutdown is not capped
  EXPECT_DOUBLE_EQ(ReducedOperationDrop(0, 7, 0, 20, 0, 4), 0.0);
  EXPECT_DOUBLE_EQ(ReducedOperationDrop(1, 7, 0, 20, 25, 4), 0.0);
}

TEST(ZoneBalance, NonResidentialUsageAndNonUsageDays) {
  const auto days = UsageDays(250);
  int total = 0;
  for (int d : days) total += d;
  EXPECT_EQ(total, 250);
  EXPECT_EQ(days[0], 21);  // 250·31/365 = 21,23
  EXPECT_EQ(UsageDays(365)[1], 28);

  TZoneInput z = TestBox();
  z.profile = *FindStandardProfile("u01_Single_Office");
  const TZoneResult r = CalculateZone(z, ReferenceClimatePotsdam());
  const TZoneMonth& jan = r.months[0];
  EXPECT_EQ(jan.daysUsage + jan.daysNonUsage, 31);
  EXPECT_GT(jan.daysNonUsage, 0);
  EXPECT_DOUBLE_EQ(jan.n.si, 0.0);  // no internal gains on non-usage days
  EXPECT_LT(jan.n.thetaI, jan.u.thetaI);
  EXPECT_LT(jan.n.hv, jan.u.hv);   // no window air outside the usage time
  // Office air: n_nutz = 4·25/62,5 = 1,6 1/h ≥ 1,2, so Δn_win = 1,6 − 0,21 − 0,1 = 1,29 over 11 of
  // 24 h on top of n_win,min: n_win = 0,1 + 1,29·11/24 = 0,6912. Days without use keep n_inf + 0,1.
  ExpectSig4(r.nWin, 0.69125, "n_win office");
  ExpectSig4(r.hVNonUsage, (0.21 + 0.1) * 62.5 * 0.34, "H_V without use");
  EXPECT_NEAR(jan.qhb, jan.u.qh * jan.daysUsage + jan.n.qh * jan.daysNonUsage, 1e-9);
}

TEST(ZoneBalance, CoolingDemandOfACooledZone) {
  TZoneInput z = TestBox();
  z.profile = *FindStandardProfile("u01_Single_Office");
  z.cooled = true;
  z.windows[0].area = 12;  // a glazed south front
  z.elements[0].area = 3;
  const TZoneResult r = CalculateZone(z, ReferenceClimatePotsdam());
  EXPECT_GT(r.months[6].qcb, 0.0);
  EXPECT_GT(r.months[6].qcb, r.months[0].qcb);
  // The cooling balance keeps its own sinks, against the cooling set-point (24 °C, above the
  // heating balance's temperature): Q_c,b = Q_source − η_C · Q_sink,C with γ_C = Q_source / Q_sink,C.
  for (const TDayRecord& d : {r.months[6].u, r.months[6].n}) {
    const double sinksC = d.ktC + d.kvC + d.ks, sources = d.si + d.ss;
    EXPECT_GT(d.ktC, d.kt);
    EXPECT_NEAR(d.gammaC, sources / sinksC, 1e-9);
    EXPECT_NEAR(d.qc, sources - d.etaC * sinksC, 1e-9);
    EXPECT_GT(d.etaC, 0.0);
    EXPECT_LE(d.etaC, 1.0);
  }
  // A month with sinks below zero at the cooling set point takes all sources minus the sinks.
  TClimate hot = ReferenceClimatePotsdam();
  hot.thetaE = Constant(30);
  const TZoneResult h = CalculateZone(z, hot);
  const TDayRecord& d = h.months[6].u;
  const double sinksC = ((h.hT) * (24 - 30) + d.hv * (24 - 30)) * 24 / 1000 + d.ks;
  EXPECT_NEAR(d.qc, d.si + d.ss - sinksC, 1e-9);
}

TEST(ZoneBalance, GroundAfter13370) {
  // B' = 5 m, R_f = 2: d_t = 0,3 + 2·(0,17 + 2 + 0,04) = 4,72 m < B':
  // U = 2·2/(π·5 + 4,72)·ln(π·5/4,72 + 1) = 0,28688 W/(m²K)
  ExpectSig4(GroundFloorU13370(5, 2), 0.2868805, "U 13370 small");
  // B' = 3 m: d_t ≥ B': U = 2/(0,457·3 + 4,72) = 0,32835
  ExpectSig4(GroundFloorU13370(3, 2), 0.3283533, "U 13370 well insulated");
  EXPECT_THROW(GroundFloorU13370(0, 2), ECoreError);
  // The temperature-correction table of DIN V 18599-2 for ground-contact elements.
  struct TFxCase {
    double bPrime, r, floorOnGround, basementWall, basementFloor;
  };
  const TFxCase fx[] = {
      {4, 0.5, 0.45, 0.40, 0.30}, {4, 2, 0.60, 0.60, 0.45},  {7, 1.0, 0.40, 0.40, 0.25},
      {7, 1.5, 0.50, 0.60, 0.40}, {12, 0.5, 0.25, 0.40, 0.20}, {12, 2, 0.35, 0.60, 0.35},
  };
  for (const TFxCase& c : fx) {
    EXPECT_DOUBLE_EQ(GroundCorrectionFactor(c.bPrime, c.r, false), c.floorOnGround) << c.bPrime << " " << c.r;
    EXPECT_DOUBLE_EQ(GroundCorrectionFactor(c.bPrime, c.r, true), c.basementWall) << c.bPrime << " " << c.r;
    EXPECT_DOUBLE_EQ(HeatedBasementFloorFactor(c.bPrime, c.r), c.basementFloor) << c.bPrime << " " << c.r;
  }
  // A 13370 floor loses against the annual mean outdoor temperature in every month.
  TZoneInput z = TestBox();
  z.elements[5].groundAfter13370 = true;
  z.elements[5].fx = 1.0;
  z.elements[5].u = 0.21;  // 0,6·0,35
  const TZoneResult r = CalculateZone(z, ReferenceClimatePotsdam());
  const TZoneResult base = CalculateZone(TestBox(), ReferenceClimatePotsdam());
  ExpectSig4(r.hT, base.hT, "same H_T");
  EXPECT_LT(r.months[0].u.kt, base.months[0].u.kt);  // January is colder than the annual mean
  EXPECT_GT(r.months[6].u.kt, base.months[6].u.kt);
}

TEST(ZoneBalance, RefusesZoneWithoutAreaOrVolume) {
  TZoneInput z = TestBox();
  z.aNGF = 0;
  EXPECT_THROW(CalculateZone(z, ReferenceClimatePotsdam()), ECoreError);
  z = TestBox();
  z.volume = 0;
  EXPECT_THROW(CalculateZone(z, ReferenceClimatePotsdam()), ECoreError);
  // An unconditioned zone without area, volume and elements is balanced to zero.
  TZoneInput empty;
  empty.heated = false;
  const TZoneResult r = CalculateZone(empty, ReferenceClimatePotsdam());
  EXPECT_DOUBLE_EQ(r.tau, 0.0);
  EXPECT_DOUBLE_EQ(r.qhb, 0.0);
  EXPECT_DOUBLE_EQ(r.months[0].qt, 0.0);
}

TEST(ZoneBalance, UnheatedZoneHasNoDemandButItsLosses) {
  TZoneInput z = TestBox();
  z.heated = false;
  const TZoneResult r = CalculateZone(z, ReferenceClimatePotsdam());
  EXPECT_DOUBLE_EQ(r.qhb, 0.0);
  EXPECT_DOUBLE_EQ(r.p1, 0.0);
  EXPECT_GT(r.months[0].qt, 0.0);
}

// Window air change of DIN V 18599-2 (window ventilation without a mechanical system):
// n_win = n_win,min + Δn_win, n_win,min = 0,1 h⁻¹; Δn_win = max(0; n_nutz − (n_nutz − 0,2)·n_inf − 0,1)
// below n_nutz 1,2 h⁻¹, max(0; n_nutz − n_inf − 0,1) from 1,2 h⁻¹ (both agree at 1,2).
TEST(ZoneBalance, ResidentialWindowAirChange) {
  struct TCase {
    double nNutz, nInf, nWin;
  };
  const TCase cases[] = {
      {0.5, 0.21, 0.437},  // 0,1 + 0,5 − 0,3·0,21 − 0,1
      {0.5, 0.0, 0.5},     // airtight: the whole demand through the windows
      {0.5, 1.4, 0.1},     // leaky: Δn_win 0, the minimum remains
      {1.2, 0.3, 0.9},     // the two branches meet
      {2.0, 0.3, 1.7},
  };
  for (const TCase& c : cases) EXPECT_NEAR(ResidentialWindowAirChange(c.nNutz, c.nInf), c.nWin, 1e-12) << c.nNutz << " " << c.nInf;
  // The zone uses it: the test box n_inf 0,21 → n_win 0,437, H_V = 0,647·62,5·0,34.
  const TZoneResult r = CalculateZone(TestBox(), ReferenceClimatePotsdam());
  EXPECT_NEAR(r.nWin, 0.437, 1e-12);
  EXPECT_NEAR(r.hVUsage, 0.647 * 62.5 * 0.34, 1e-9);
}

// Infiltration with an unbalanced mechanical system: n_inf = n50·e·(1 + f_V,mech·t_V,mech/24 h),
// n50 1,5 1/h, e 0,07, f 15. Exhaust 0,4 1/h alone: f/e·((0 − 0,4)/1,5)² = 214,3·0,07111 = 15,24,
// f_V,mech = 1 − 1/16,24 = 0,9384, n_inf = 0,105·1,938 = 0,2035 1/h; supply alone lowers it to
// 0,105·0,06158 = 0,006466 1/h; balanced systems and no operating hours leave 0,105.
TEST(ZoneBalance, InfiltrationWithUnbalancedVentilation) {
  struct TCase {
    double supply, exhaust, hours, nInf;
  };
  const TCase cases[] = {
      {0.0, 0.0, 0.0, 0.105},       // no system
      {0.5, 0.5, 24.0, 0.105},      // balanced
      {0.0, 0.4, 24.0, 0.2035337},  // exhaust only, around the clock
      {0.0, 0.4, 12.0, 0.1542669},  // exhaust only, half the day: 0,105·(1 + 0,9384/2)
      {0.4, 0.0, 24.0, 0.006466276},  // supply only
      {0.0, 0.4, 0.0, 0.105},       // system never runs
  };
  for (const TCase& c : cases)
    ExpectSig4(InfiltrationAirChange(1.5, 0.07, 15, c.supply, c.exhaust, c.hours), c.nInf, "n_inf");

  // An exhaust-only ventilated residential zone (the test box, n50 1,5, exhaust 0,4 1/h):
  // n_inf 0,2035; window air Δn_win = 0,5 − (0,5 − 0,2)·0,2035 − 0,1 = 0,3389 (larger than the
  // exhaust surplus 0,4 − 0,2035 = 0,1965), n_win = 0,4389; no mechanical supply air, so
  // H_V = (0,2035 + 0,4389)·62,5·0,34 = 13,65 W/K.
  TZoneInput z = TestBox();
  z.n50 = 1.5;
  z.mechanical = true;
  z.exhaustOnly = true;
  z.nMech = 0.4;
  const TZoneResult r = CalculateZone(z, ReferenceClimatePotsdam());
  ExpectSig4(r.nInf, 0.2035337, "n_inf exhaust only");
  ExpectSig4(r.nWin, 0.4389399, "n_win exhaust only");
  EXPECT_DOUBLE_EQ(r.nMechEff, 0.0);
  ExpectSig4(r.hVUsage, 13.65256, "H_V exhaust only");
  // A strong exhaust fan: the surplus that infiltration leaves (1,2 − n_inf) comes through the openings.
  z.nMech = 1.2;
  const TZoneResult strong = CalculateZone(z, ReferenceClimatePotsdam());
  EXPECT_NEAR(strong.nInf + strong.nWin, 1.2 + 0.1, 1e-12);
}

// Effective total energy transmittance of a window (DIN V 18599-2): g_eff = g⊥·F_W·F_V·F_S·F_C; the
// solar source of the zone scales with it.
TEST(ZoneBalance, WindowReductionFactors) {
  TWindowElement w;
  w.gPerp = 0.6;
  w.fw = 0.9;
  w.fv = 0.9;
  w.shading = 0.9;
  w.solarProtection = 0.5;
  EXPECT_NEAR(w.GEffective(), 0.6 * 0.9 * 0.9 * 0.9 * 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(kDefaultWindowShading, 0.9);
  TZoneInput z = TestBox();
  z.elements.clear();  // the window alone
  const double withFv = CalculateZone(z, ReferenceClimatePotsdam()).months[0].u.ss;
  z.windows[0].fv = 1.0;
  const double withoutFv = CalculateZone(z, ReferenceClimatePotsdam()).months[0].u.ss;
  EXPECT_NEAR(withFv, 0.9 * withoutFv, 1e-12);
}

// Frost protection of a residential unit's heat recovery below the activation temperature, on the
// normal spread (σ = 5 K) of the hourly outdoor temperatures. A month at the activation temperature
// lacks σ/√(2π) = 1,9947 K on average; far below it the whole difference counts, far above nothing.
// The house with 0,5 1/h mechanical air and η 0,8, activation at 0 °C, January: shutting off the
// supply air loses the recovery in the cold hours (Δq_V = η·H·Δθ), a register's heat is the zone's
// less what the recovery no longer gains (η·H·deficit), an electric heater's heat the zone keeps in
// part ((1 − η)·H·deficit off the losses) and draws H·deficit of electricity.
TEST(ZoneBalance, FrostProtectionOfTheHeatRecovery) {
  EXPECT_NEAR(FrostHours(0, 0, 20).deficit, 5.0 / std::sqrt(2.0 * 3.14159265358979), 5e-3);
  EXPECT_NEAR(FrostHours(-20, 0, 20).deficit, 20.0, 0.01);
  EXPECT_NEAR(FrostHours(-20, 0, 20).difference, 40.0, 0.01);
  EXPECT_DOUBLE_EQ(FrostHours(5, -15, 20).deficit, 0.0);

  TZoneInput z = HouseZone();
  z.mechanical = true;
  z.nMech = 0.5;
  z.heatRecovery = 0.8;
  z.thetaFrost = 0.0;
  const TClimate climate = ReferenceClimatePotsdam();
  const TZoneResult none = CalculateZone(z, climate);
  const double h = 0.5 * z.volume * kRhoCAir;  // W/K
  const int m = 0;
  const double days = kDaysInMonth[m];
  const double thetaI = none.months[m].u.thetaI;
  const TFrostHours f = FrostHours(climate.thetaE[m], 0.0, thetaI);
  ASSERT_GT(f.deficit, 0.1);
  const struct {
    int mode;
    double deltaQv;
    double electric;
  } cases[] = {
      {frostSupplyOff, 0.8 * h * f.difference * 24 * days / 1000, 0},
      {frostRegister, 0.8 * h * f.deficit * 24 * days / 1000, 0},
      {frostElectric, -0.2 * h * f.deficit * 24 * days / 1000, h * f.deficit * 24 * days / 1000},
  };
  for (const auto& c : cases) {
    z.frostProtection = c.mode;
    const TZoneResult r = CalculateZone(z, climate);
    EXPECT_NEAR(r.months[m].qv - none.months[m].qv, c.deltaQv, 1e-6) << c.mode;
    EXPECT_NEAR(r.months[m].frostElectric, c.electric, 1e-6) << c.mode;
    EXPECT_EQ(r.months[m].qhb > none.months[m].qhb, c.deltaQv > 0) << c.mode;
  }
  // Without heat recovery there is nothing to protect.
  z.heatRecovery = 0.0;
  EXPECT_DOUBLE_EQ(CalculateZone(z, climate).months[m].frostElectric, 0.0);
}
