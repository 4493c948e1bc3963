// The result objects the calculation core fills: their kinds and the roles under which the
// program reads them back. Part of the object model, so that the core only fills them.
//
//   zone "z_":      Sub "Results" (_P2ZoneResults), Sub "HeatingBalance" (_P2ZoneMonthlyBalance:
//                   per month the usage-day record U and the non-usage-day record N, kWh/d), the
//                   service parts "H1" "H2" "H3" "W" "K1" "K2" "K3" (_P1ProcessResults)
//   element "b_":   Sub "Results" (_P2ElementResults)
//   openings:       Sub "Results" (_P2WindowResults)
//   building:       Sub "Results" (_P1BuildingResults) with the list "lstCarriers" of
//                   _P1CarrierResult (final, primary energy and CO2 per carrier)

#include "kernel/model/KernelKind.h"
#include "kernel/model/kinds/KindDeclarations.h"

namespace kernel {

namespace {

void MonthlyResults(TKindBuilder& k, const QStringList& names, const QString& unit = {}) {
  for (const QString& n : names) k.Array(n, 12, unit).Result();
}

}  // namespace

void DeclareResultKinds(TKindRegistry& r) {
  {
    auto k = r.Declare("_P2ZoneResults", "Ergebnisse der Zone");
    k.Bool("bCalculated", false).Result();
    k.Results({"fFacadeArea", "fWallArea", "fShellArea"}, "m²");
    k.Results({"fH_T", "fH_WB", "fH_V"}, "W/K");
    k.Results({"fC_wirk"}, "Wh/K").Results({"ftau"}, "h").Results({"fa"});
    k.Results({"fD"}, "kWh/d").Results({"fP1", "fP2"}, "kW");
    k.Results({"fQ_h_b", "fQ_c_b", "fQ_w_b", "fQ_I", "fQ_S", "fQ_T", "fQ_V", "fQ_I_tot", "fQ_S_tot"}, "kWh/a");
    // Lighting, air handling and its cooling (carried by later stages; 0 until then).
    k.Results({"fL", "fL_b", "fR", "fR_aux", "fRC", "fRC_aux"}, "kWh/a");
    // Auxiliary energy of the heating parts (X1-X3), the cooling parts (Y1, Y2) and hot water (WX).
    k.Results({"fX1", "fX2", "fX3", "fY1", "fY2", "fWX"}, "kWh/a");
    MonthlyResults(k, {"afDaysUsage", "afDaysNonUsage"}, "d");
    MonthlyResults(k, {"afQ_h_b", "afQ_c_b", "afQ_w_b"}, "kWh");
    // Heating hours of the whole month, and apart those of the usage and of the non-usage days.
    MonthlyResults(k, {"afHeatingHours", "afHeatingHours_U", "afHeatingHours_N"}, "h");
    MonthlyResults(k, {"afTheta_U", "afTheta_N"}, "°C");
  }
  {
    auto k = r.Declare("_P2ZoneMonthlyBalance", "Monatsbilanz Heizung der Zone");
    MonthlyResults(k, {"afEta_U", "afGamma_U", "afEta_N", "afGamma_N"});
    MonthlyResults(k, {"afSi_U", "afSs_U", "afKt_U", "afKv_U", "afKs_U", "afSi_N", "afSs_N", "afKt_N", "afKv_N", "afKs_N"}, "kWh/d");
    MonthlyResults(k, {"afHv_U", "afHv_N"}, "W/K");
    // Heating and cooling demand per usage day and per non-usage day.
    MonthlyResults(k, {"afQh_U", "afQh_N", "afQc_U", "afQc_N"}, "kWh/d");
    // The cooling balance: its sinks against the cooling set-point, ratio and sink utilisation.
    MonthlyResults(k, {"afKtC_U", "afKvC_U", "afKtC_N", "afKvC_N"}, "kWh/d");
    MonthlyResults(k, {"afGammaC_U", "afEtaC_U", "afGammaC_N", "afEtaC_N"});
  }
  {
    // Process values of one service part: demand b, transfer ce, distribution d, storage s,
    // output of generation outg, generation g, regained reg, final energy f, auxiliary energy.
    auto k = r.Declare("_P1ProcessResults", "Prozessbereich");
    k.Results({"fb", "fce", "fd", "fs", "foutg", "fg", "freg", "ff", "fAux"}, "kWh/a");
    MonthlyResults(k, {"afb", "aff", "afAux"}, "kWh");
  }
  {
    auto k = r.Declare("_P2ElementResults", "Ergebnisse des Bauteils");
    k.Bool("bHasAdjacency", false).Result();
    k.Int("iAdjacencyKind", 0).Result();
    k.Results({"fA"}, "m²").Results({"fU"}, "W/(m²K)").Results({"fF"});
    k.Results({"fH_T", "fH_T_rank", "fH_WB"}, "W/K");
    k.Results({"fQ_T", "fQ_S"}, "kWh/a");
  }
  {
    // Ground heat transfer of an element after DIN EN ISO 13370.
    auto k = r.Declare("_P2HeatTransmissionCoefficientDIN13370", "Wärmetransferkoeffizient DIN EN ISO 13370");
    k.Bool("bCalculated", false).Result();
    // The space behind the element: 0 outside air, 1 ground, 2 an unheated space (an element to
    // outside air whose temperature correction is below 1, or one towards an unconditioned zone).
    k.Int("iGroundCase", 0).Result();
    k.Results({"fH"}, "W/K").Results({"fU", "fU_0"}, "W/(m²K)").Results({"fDeltaPsi"}, "W/(mK)");
    k.Results({"fd_t", "fB_strich", "fP"}, "m");
  }
  {
    auto k = r.Declare("_P2WindowResults", "Ergebnisse des Fensters");
    k.Results({"fA"}, "m²").Results({"fU"}, "W/(m²K)").Results({"fF", "fg_eff"});
    k.Results({"fH_T"}, "W/K").Results({"fQ_S"}, "kWh/a");
  }
  {
    auto k = r.Declare("_P1CarrierResult", "Energieträger-Ergebnis").Standalone();
    k.Text("strCarrier");
    // fQ_f on the gross calorific value H_s (fQ_f_Hs the same value), fQ_f_Hi on the net value.
    k.Results({"fQ_f", "fQ_f_Hs", "fQ_f_Hi", "fQ_p"}, "kWh/a").Results({"fCO2"}, "kg/a");
    MonthlyResults(k, {"afQ_f"}, "kWh");
    // The same final energy (H_s) by use: the generators of heating, hot water, ventilation,
    // cooling, the lighting, and the auxiliary energy of heating, hot water, ventilation, cooling.
    k.Results({"fQ_f_H", "fQ_f_W", "fQ_f_V", "fQ_f_L", "fQ_f_C", "fW_H", "fW_W", "fW_V", "fW_C"}, "kWh/a");
  }
  {
    auto k = r.Declare("_P1BuildingResults", "Ergebnisse des Gebäudes");
    k.Bool("bValid", false).Result();
    k.Int("iIterations", 0).Result();
    // Whether the balance met its convergence criterion, and Q_h,b of each step (up to ten).
    k.Bool("bConverged", true).Result();
    k.Array("afQ_h_b_Steps", 10, "kWh").Result();
    k.Int("iMethodEdition", 0).Result();   // edition of the method the run used (2018)
    k.Results({"fh_G"}, "m");
    k.Int("in_G", 0).Result();
    k.Results({"fA_N", "fA_NGF", "fA_Shell"}, "m²").Results({"fV_e"}, "m³");
    k.Results({"fH_T"}, "W/K").Results({"fH_T_spec"}, "W/(m²K)");
    k.Results({"fQ_h_b", "fQ_h_b_2", "fQ_w_b", "fQ_c_b_C1", "fQ_c_b_C2", "fQ_c_b_C3", "fQ_c_b_C4", "fQ_l_b"}, "kWh/a");
    MonthlyResults(k, {"afQ_h_b", "afQ_c_b_C1", "afQ_c_b_C2", "afQ_c_b_C3", "afQ_c_b_C4"}, "kWh");
    k.Results({"fQ_f_H1", "fQ_f_H2", "fQ_f_H3", "fQ_f_W", "fQ_f_V", "fQ_f_C", "fQ_f_L"}, "kWh/a");
    // Cooling's final and auxiliary energy split into room cooling (C1) and the air-handling units'
    // cooling coils (C2); fQ_f_C and fW_C are their sums.
    k.Results({"fQ_f_C1", "fQ_f_C2"}, "kWh/a");
    k.Results({"fW_H", "fW_H_V", "fW_W", "fW_V", "fW_C", "fW_C1", "fW_C2"}, "kWh/a");
    // Final energy (fQ_f and the process values fQ_f_…) on H_s; fQ_f_Hi the total on H_i.
    k.Results({"fQ_p_H", "fQ_p_H_V", "fQ_p_W", "fQ_p_V", "fQ_p_C", "fQ_p_L", "fQ_f", "fQ_f_Hi", "fQ_p"}, "kWh/a");
    k.Results({"fCO2"}, "kg/a");
    MonthlyResults(k, {"afTheta_e"}, "°C");
    k.Results({"fRegainedLosses"}, "kWh/a");
    // Electricity of the CHP units and its credit on fQ_p (the displacement mix), kWh/a.
    k.Results({"fW_CHP", "fQ_p_CHPCredit"}, "kWh/a");
    // The credit by month, taken off heating and off hot water.
    MonthlyResults(k, {"afQ_p_CHPCredit_H", "afQ_p_CHPCredit_W"}, "kWh");
    k.List("lstCarriers", {"_P1CarrierResult"});
  }

  {
    // Electricity from renewables: produced and credited against the building's demand, monthly;
    // the battery storage's capacities.
    auto k = r.Declare("_P9RenewableResults", "Ergebnisse Strom aus erneuerbaren Energien");
    MonthlyResults(k, {"afPV_produced", "afPV_credited", "afWind_produced", "afWind_credited"}, "kWh");
    k.Results({"fPV_produced", "fPV_credited"}, "kWh/a");
    k.Bool("bStorage", false).Result();
    k.Results({"fStorageCapacity1", "fStorageCapacity2"}, "kWh");
  }
  {
    // A generator of a generation unit as the balance took it: its expenditure (final energy on
    // H_s over the heat it gave off), its rated power, heat and final energy.
    auto k = r.Declare("_P5GeneratorResult", "Ergebnisse des Erzeugers").Standalone();
    k.Text("strGenerator");
    k.Results({"fe_g"}).Results({"fQ_n"}, "kW").Results({"fQ_outg", "fQ_f"}, "kWh/a");
  }
  {
    // A generation unit: its generators, its storage (volume, standby loss, annual heat loss) and
    // the heat of its solar collectors.
    auto k = r.Declare("_P5UnitResults", "Ergebnisse der Erzeugungseinheit");
    k.List("lstGenerators", {"_P5GeneratorResult"});
    k.Bool("bStorage", false).Result();
    k.Int("iStorageCount", 0).Result();
    k.Bool("bV_S_Standard", false).Result();  // hot water: the volume is the table method's standard
    k.Results({"fV_S"}, "l").Results({"fq_B_S"}, "kWh/d").Results({"fQ_s"}, "kWh/a");
    MonthlyResults(k, {"afQ_K_sol", "afQ_h_sol", "afQ_w_sol"}, "kWh");
    k.Results({"fQ_h_sol", "fQ_w_sol"}, "kWh/a").Results({"fA_sol"}, "m²");
    // A heating unit's circuit as the balance took it: design flow temperature and the heat given off.
    k.Results({"fTheta_VL"}, "°C").Results({"fQ_outg"}, "kWh/a");
  }
  r.Extend("unitH_").Sub("Results", "_P5UnitResults");
  r.Extend("unitDHW_").Sub("Results", "_P5UnitResults");
  {
    // Energy stages of the air heating or air cooling of an air-handling unit: use b, control and
    // emission ce, distribution d and their total.
    auto k = r.Declare("_P7ResultsEnergyV", "Energiestufen Luftheizung/-kühlung");
    k.Results({"fb", "fce", "fd", "fTotal"}, "kWh/a");
  }
  {
    // Energy stages of humidification.
    auto k = r.Declare("_P7ResultsEnergyM", "Energiestufen Befeuchtung");
    k.Results({"fb", "fce", "fd", "foutg", "ff", "fTotal"}, "kWh/a");
  }
  {
    // Annual results of an air-handling unit or a residential ventilation unit, with the months of
    // its use time (…_U) and non-use time (…_N): heating, cooling and humidification energy, the fan
    // energy of the exhaust and the supply air and of both.
    auto k = r.Declare("_P7ResultsAirHandling", "Ergebnisse RLT-Systemeinheit");
    k.Sub("Heating", "_P7ResultsEnergyV").Sub("Cooling", "_P7ResultsEnergyV").Sub("Humidification", "_P7ResultsEnergyM");
    k.Sub("HumidificationAux", "_P0MonthlyValue");
    k.Int("iHeatRecovery", 0).Result();  // number of heat recoveries of the unit (0 without)
    k.Results({"fHeatRecoveryAux", "fFans"}, "kWh/a");
    k.Results({"fV_air"}, "m³/h");  // the air flow the unit delivers to its zones
    for (const char* period : {"_U", "_N"})
      MonthlyResults(k, {QStringLiteral("afHeating") + period, QStringLiteral("afCooling") + period,
                         QStringLiteral("afHumidification") + period, QStringLiteral("afFanExhaust") + period,
                         QStringLiteral("afFanSupply") + period, QStringLiteral("afFans") + period},
                     "kWh");
  }
  {
    // The use profile as the zone's balance took it (a standard profile of DIN V 18599-10 or the
    // user's): times, temperatures, internal gains and the residential values.
    auto k = r.Declare("_P10ProfileResults", "Nutzungsprofil der Berechnung");
    // The members carry the names of the use profile's own.
    k.Text("strName");
    k.Results({"fUsageBegin", "fUsageEnd"}, "h").Results({"fDailyUsageHours", "fDailyHeatingHours", "fDailyHVACHours"}, "h/d");
    k.Results({"fAnnualUsageDays"}, "d/a").Results({"fAnnualDayHours", "fAnnualNightHours"}, "h/a");
    k.Results({"fTheta_H_soll", "fTheta_H_min", "fTheta_C_soll", "fTheta_C_max"}, "°C").Results({"fDeltaTheta_NA"}, "K");
    k.Int("iHumidityRequirement", 0).Result();
    k.Results({"fV_A", "fV_A_Geb"}, "m³/(hm²)").Results({"fE_m"}, "lx").Results({"fh_Ne"}, "m");
    k.Results({"fk_A", "fC_A", "fk_room", "fF_t", "fk_VB", "fC_RLT", "fF_RLT"});
    k.Results({"fq_I", "fq_I_p", "fq_I_fac"}, "Wh/(m²d)").Results({"fn_nutz"}, "1/h").Results({"fa_tb"}).Results({"fDHWDemand"}, "kWh/(m²a)");
  }
  {
    // The air handling of one zone: its annual use energies of heating, cooling and humidification
    // through the supply air and the energy for moving the air, and per month of the usage time (…_U)
    // and the non-usage time (…_N) six values: heating coil, cooling coil, humidification, the
    // auxiliary energy of the heat recovery, the supply fan and the exhaust fan (kWh).
    auto k = r.Declare("_P7ZoneVentilationResults", "Ergebnisse Lüftung der Zone");
    k.Results({"fQ_v_h_b", "fQ_v_c_b", "fQ_v_St_b", "fQ_v_E"}, "kWh/a");
    // Whether the auxiliary energy of the ventilation counts in the building (its minimum use is
    // reached), and whether the units are off outside the usage time (no non-usage months).
    k.Bool("bMinimumUse", true).Result();
    k.Bool("bNoNonUsageMonths", true).Result();
    for (const char* period : {"_U", "_N"})
      for (int v = 1; v <= 6; ++v) k.Array(QStringLiteral("afV%1%2").arg(v).arg(QLatin1String(period)), 12, QStringLiteral("kWh")).Result();
  }
  {
    // One month (or one stage) of a cooling circuit: use b, transfer ce, distribution d, output of
    // generation outg, final energy f, storage s, regained reg.
    auto k = r.Declare("_P7ResultsEnergyRC", "Energiestufen Kühlung").Standalone();
    k.Results({"fb", "fce", "fd", "foutg", "ff", "fs", "freg"}, "kWh");
  }
  {
    // Results of a cooling circuit: the stages of transfer, distribution and generation over the
    // year, the auxiliary energy of its pumps and of the generation, and the twelve months.
    auto k = r.Declare("_P7ResultsEnergyCold", "Ergebnisse Kältekreis");
    k.Sub("Stage1", "_P7ResultsEnergyRC").Sub("Stage2", "_P7ResultsEnergyRC").Sub("Stage3", "_P7ResultsEnergyRC");
    k.Sub("Aux1", "_P0MonthlyValue").Sub("Aux2", "_P0MonthlyValue");
    k.List("lstMonths", {"_P7ResultsEnergyRC"});
  }
  {
    // Design data of a cooling circuit.
    auto k = r.Declare("_P7OperatingData", "Betriebsdaten Kältekreis");
    k.Results({"fTheta_VL", "fTheta_RL"}, "°C").Results({"fCoolingDownFactor", "fPartCoolingFactor"}).Results({"ft_demand"}, "h");
  }
  for (const char* circuit : {"circC_", "_ResidentialCoolingCircuit", "circCAC_"})
    if (r.Find(QString::fromLatin1(circuit)))
      r.Extend(QString::fromLatin1(circuit)).Sub("Results", "_P7ResultsEnergyCold").Sub("OperatingData", "_P7OperatingData");
  for (const char* unit : {"unitAC_", "_ResidentialVentilationUnit"})
    if (r.Find(QString::fromLatin1(unit))) r.Extend(QString::fromLatin1(unit)).Sub("Results", "_P7ResultsAirHandling");
  r.Extend("_DIN18599Building").Sub("RenewableResults", "_P9RenewableResults");
  r.Extend("z_").Sub("Results", "_P2ZoneResults").Sub("HeatingBalance", "_P2ZoneMonthlyBalance")
      .Sub("H1", "_P1ProcessResults").Sub("H2", "_P1ProcessResults").Sub("H3", "_P1ProcessResults")
      .Sub("W", "_P1ProcessResults").Sub("K1", "_P1ProcessResults").Sub("K2", "_P1ProcessResults")
      .Sub("K3", "_P1ProcessResults").Sub("VentilationResults", "_P7ZoneVentilationResults")
      .Sub("ProfileResults", "_P10ProfileResults");
  r.Extend("b_").Sub("Results", "_P2ElementResults").Sub("Ground13370", "_P2HeatTransmissionCoefficientDIN13370");
  for (const char* opening : {"f_", "_RooflightDomeOpening", "_SawtoothRooflightOpening"})
    if (r.Find(QString::fromLatin1(opening))) r.Extend(QString::fromLatin1(opening)).Sub("Results", "_P2WindowResults");
  r.Extend("_DIN18599Building").Sub("Results", "_P1BuildingResults");
}

}  // namespace kernel
