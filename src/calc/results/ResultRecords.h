#pragma once
// The result records of one variant: the common results (areas, U-values, demands, limits,
// monthly balances, final-energy processes, renewables, consumption, plant lists, renovation
// roadmap and life-cycle values) and the zone data with the reference-building balances. The
// project window keeps 30 of each (TCalcStores); a calculation resets its slot by assigning a
// value-initialised record before it writes anything, so every sum starts at 0 and every flag
// false. Kernel results are single precision and stored as such.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "components/physics/BTDaten.h"
#include "shared/SharedHelpers.h"

// The process values of one service, summed over the zones: final energy with auxiliary energy,
// final energy, auxiliary energy, renewable contribution, generation, output of generation,
// storage, distribution, transfer (control and emission), demand.
struct TFinalEnergyProcesses {
  float f_total = 0, f = 0, aux = 0, reg = 0, g = 0, outg = 0, s = 0, D = 0, ce = 0, b = 0;
};

// One kind of renewable energy; the _EE fields repeat coverage and share for the renewable-energy
// requirement.
struct TEEDaten {
  bool Used = false;
  bool IsExcepted = false;
  bool IsHybrid = false;
  QString Name;
  float Deckung = 0;
  float DeckungAnteil = 0;
  float Erfuellung = 0;
  std::int32_t XMLArt = 0;   // kind code for the certificate control file
  std::int32_t XMLETR = 0;   // energy-carrier code for the control file
  QString Name_EE;
  bool Used_EE = false;
  float Deckung_EE = 0;
  float DeckungAnteil_EE = 0;
};

// Life-cycle values of the variant (fQpne…: non-renewable primary energy, fGWP…: global warming
// potential of the module or position named after the prefix; fRequired…: requirement values).
struct TLCADaten {
  float fNRF = 0;
  float fBGF = 0;
  float fQpne_Construction_New = 0;
  float fGWP_Construction_New = 0;
  float fQpne_Construction_Exist = 0;
  float fGWP_Construction_Exist = 0;
  float fQpne_Positions = 0;
  float fGWP_Positions = 0;
  float fQpne_PositionRegEnergy = 0;
  float fGWP_PositionRegEnergy = 0;
  float fQpne_Socket = 0;
  float fGWP_Socket = 0;
  float fQpne_Socket_D = 0;
  float fGWP_Socket_D = 0;
  float fQpne_SystemRegEnery = 0;
  float fGWP_SystemRegEnery = 0;
  float fQpne_B61 = 0;
  float fGWP_B61 = 0;
  float fQpne_B62 = 0;
  float fGWP_B62 = 0;
  float fQpne_B63 = 0;
  float fGWP_B63 = 0;
  float fQpne_UsedRegEnergy = 0;
  float fGWP_UsedRegEnergy = 0;
  float fQpne_A1A3 = 0;
  float fGWP_A1A3 = 0;
  float fQpne_B4 = 0;
  float fGWP_B4 = 0;
  float fQpne_C3C4 = 0;
  float fGWP_C3C4 = 0;
  float fQpne_D = 0;
  float fGWP_D = 0;
  float fGWP_B1 = 0;
  float fQpne_Sum = 0;
  float fGWP_Sum = 0;
  float fPVRatio = 0;
  std::int32_t iQNGClass = 0;
  std::int32_t iAmbientLevel = 0;
  float fPV_Peak_NWG = 0;
  float fPVRatio_Reference = 0;
  float fReduction_Factor = 0;
  float fFinalEnergy_Gas_Reference = 0;
  float fFinalEnergy_E_Reference = 0;
  float fFinalEnergy_B621 = 0;
  float fFinalEnergy_B622 = 0;
  float fRequired_GWP_Building_AC = 0;
  float fRequired_Qpne_Building_AC = 0;
  float fRequired_GWP_Building_D = 0;
  float fRequired_Qpne_Building_D = 0;
  float fRequired_GWP_PV = 0;
  float fRequired_Qpne_PV = 0;
  float fRequired_GWP_B61 = 0;
  float fRequired_Qpne_B61 = 0;
  float fRequired_GWP_B62 = 0;
  float fRequired_Qpne_B62 = 0;
  float fRequired_GWP_B63 = 0;
  float fRequired_Qpne_B63 = 0;
  float fRequired_GWP_AC = 0;
  float fRequired_Qpne_AC = 0;
  float fRequired_GWP_B6 = 0;
  float fRequired_Qpne_B6 = 0;
  float fRequired_GWP = 0;
  float fRequired_Qpne = 0;
  float fBuildingMass = 0;
  float fRenewableBuildingMass = 0;
};

// Plant records for the certificate and its control file.
struct THeizanlageDaten {
  std::int32_t Bauweise = 0;
  double Nennleistung = 0;  // kW
  std::int32_t Baujahr = 0, Anzahl = 0, Energietraeger = 0;
  double fp = 0, eg = 0, ag = 0;
  QString strObjectID;      // kernel object name of the generator
  bool IsKombi = false;
};
struct TWarmwasseranlageDaten {
  std::int32_t Bauweise = 0, Baujahr = 0, Anzahl = 0, Energietraeger = 0;
  double fp = 0, ag = 0;
  QString strObjectID;
};
struct TKaelteDaten {
  std::int32_t Bauweise = 0, Regelung = 0, RueckkuehlungBauweise = 0, KaelteverteilungTemperatur = 0;
  double Nennkaelteleistung = 0;
  std::int32_t Baujahr = 0, Anzahl = 0, Energietraeger = 0;
  double fp = 0;
};
struct TLueftungsanlageDaten {
  bool FunktionZuluft = false, FunktionAbluft = false, FunktionUmluft = false;
  std::int32_t Rueckwaermzahl = 0;  // % (0 without heat recovery)
  bool FunktionHeizregister = false, FunktionKuehlregister = false;
  bool FunktionDampfbefeuchter = false, FunktionWasserbefeuchter = false;
  std::int32_t EnergietraegerBefeuchtung = 0;
  double Nennvolumenstrom = 0;  // m³/h
  std::int32_t Baujahr = 0, Anzahl = 0;
};

struct TPZDaten18599 {
  std::int32_t ID = 0;  // ID of the zone row; key of GetZDatenIndex
  QString Name;  // the zone's designation, at most 80 characters (Bezeichnung of the zone row, CopyZonenDaten), used in messages
  bool Unconditioned = false;  // the zone is neither heated nor cooled
  float Ti = 0;  // inside temperature of the zone (Innentemperatur), °C
  float LW = 0;  // air change of the zone (Luftwechsel), 1/h
  float VolNet = 0;  // net air volume of the zone, m³
  float VolBrut = 0;  // gross volume of the zone, m³
  float Z_AN = 0;  // reference area of the zone, m²
  float Z_ANGF = 0;  // net floor area of the zone, m²
  float Z_Awohn = 0;  // living area of the zone, m²
  float Z_AHuelle = 0;  // building-shell area of the zone: sum of its elements' areas
  float Z_ALight = 0;  // lighting area of the zone: area × factor of its lighting areas of mode 0, m²
  float Ht_WB = 0;  // thermal-bridge heat-transfer coefficient of the zone, W/K
  std::int32_t CoverStaticHeating = 0;  // percent of the zone's static heating covered by the transfer components entered (sum of their coverage shares)
  std::int32_t CoverStaticCooling = 0;  // percent of static cooling covered
  std::int32_t CoverAir = 0;  // percent of the air supply covered by air handling
  std::int32_t CoverWarmWater = 0;  // percent of hot water covered
  bool HasStaticHeating = false;  // the zone needs static heating
  bool HasStaticCooling = false;  // the zone needs static cooling
  bool HasAirHeating = false;  // the zone needs air supply with heating by air handling
  bool HasAirCooling = false;  // the zone needs cooling by air handling
  bool HasWarmWater = false;  // the zone needs hot water
  std::int32_t SonnenschutzSystem = 0;  // sun-protection system code
  std::int32_t BeleuchtungsSystem = 0;  // lighting-system code 1-8
  std::int32_t BeleuchtungsVerteilung = 0;  // lighting-distribution code 1-4
  bool PraesenzkontrolleKunstlicht = false;  // presence control of the artificial lighting
  bool TageslichtabhaengigeKontrollsysteme = false;  // daylight-dependent control
};

using TZDaten18599 = std::vector<TPZDaten18599>;

struct TPDaten18599 {
  TZDaten18599 ZDaten;  // one record per row of the variant's calculation zone table, in table order; ZCount of TPCommonDaten entries are used; a zone is found by its ID through GetZDatenIndex
  float ABadLighting = 0;  // floor area of the non-residential zones lit by the lighting kinds that exclude the simplified one-zone model, m²
  float Ref_Qi = 0;  // internal gains of the reference building
  float Ref_Qs = 0;  // solar gains of the reference building
  float Ref_Qt = 0;  // transmission heat loss of the reference building
  float Ref_Qv = 0;  // ventilation heat loss of the reference building
  float Ref_Qh = 0;  // net heating demand of the reference building
  float Ref_q_tw = 0;  // specific hot-water demand of the reference building: its demand / (An + 0.00001)
  float Ref_Q_h_e = 0;  // final energy of heating of the reference building
  float Ref_Q_h_he = 0;  // auxiliary energy of heating of the reference building
  float Ref_Q_tw_e = 0;  // final energy of hot water of the reference building
  float Ref_Q_tw_he = 0;  // auxiliary energy of hot water of the reference building
  float Ref_Qc = 0;  // net cooling demand of the reference building
  float Ref_Q_c_e = 0;  // cooling energy of the reference building
  float Wirkungsgrad_Lueftungsanlage = 0;  // efficiency of the ventilation system
};

struct TPCommonDaten {
  double Datum = 0;
  double BTime = 0;
  std::uint16_t VarCount = 0;
  std::uint16_t ZCount = 0;  // number of used entries of ZDaten of the variant's TPDaten18599
  std::int32_t PrevV = 0;  // number of the previous active variant (0 = master data), the partner of the renovation-roadmap comparison
  std::uint16_t BTCount = 0;
  std::vector<TPBTDaten> BTDaten;  // one entry per element of the variant in the order of the element table, then one per window
  float VolNet = 0;  // net air volume, m³
  float VolBrut = 0;  // gross volume, m³
  float AHuelle = 0;  // heat-transferring building-shell area A, m²; read from the kernel building by CalcAnforderung
  float An = 0;  // reference floor area An, m²; in a free calculation the kernel value that also gives A_NGF; read from the kernel building by CalcAnforderung
  float Af = 0;  // window area: sum of the window areas of the heated zones
  float ADoor = 0;  // door area, m²
  float Apr = 0;
  float Aw = 0;  // exterior walls with their outer doors, without the windows: sum of the zones' wall areas
  float AWand = 0;  // wall area, m²
  float ADach = 0;  // roof area, m²
  float ABoden = 0;  // floor area, m²
  float ADFF = 0;  // roof-window area, m²
  float UWand = 0;  // mean U-value of the walls: sum of U × A, then divided by the area; compared with the previous variant for the renovation-roadmap flags
  float UDach = 0;  // mean U-value of the roofs; compared with the previous variant for the renovation-roadmap flags
  float UBoden = 0;  // mean U-value of the floors; compared with the previous variant for the renovation-roadmap flags
  float UFenster = 0;  // mean U-value of the windows; compared with the previous variant for the renovation-roadmap flags
  float UDoor = 0;  // mean U-value of the doors; compared with the previous variant for the renovation-roadmap flags
  float UDFF = 0;  // U-value of the roof windows
  float HTWand = 0;  // heat-transfer coefficient of the walls, W/K
  float HTDAch = 0;  // heat-transfer coefficient of the roofs, W/K
  float HTBoden = 0;  // heat-transfer coefficient of the floors, W/K
  float HTFenster = 0;  // sum of area × U of the windows handed to the kernel, plus the doors' share F·H_T, W/K
  float HTWaermebruecken = 0;  // heat-transfer coefficient of the thermal bridges of the heated zones, W/K
  float hG = 0;  // building geometry value read from the kernel
  std::int32_t nG = 0;  // building geometry count read from the kernel as a 16-bit integer
  float thp = 0;  // largest zone value of a kernel day quantity divided by 24
  float Awohn = 0;  // living area, m²
  float A_NGF = 0;  // net floor area, m²
  float A_NGF_Building = 0;  // net floor area of the whole building, m²
  float BRI_Building = 0;  // gross volume of the building, m³
  float ALight = 0;  // lighting area of the variant: area × factor of the lighting areas of mode 0, m²; non-residential projects
  std::int32_t AnzWE = 0;  // number of dwellings, from the project field AnzWE
  float Qges = 0;  // Qh plus a second demand read from the kernel
  float Qh = 0;  // net heating demand Qh, kWh/a
  float Qhh = 0;
  float Qhe = 0;  // final energy of heating
  float Qhhe = 0;  // auxiliary energy of heating
  float Qhp = 0;  // primary energy of heating
  float Qtwe = 0;  // final energy of hot water
  float Qtwhe = 0;  // auxiliary energy of hot water
  float Qtwp = 0;  // primary energy of hot water
  float Qve = 0;  // final energy of ventilation
  float Qvhe = 0;  // auxiliary energy of ventilation
  float Qvp = 0;  // primary energy of ventilation
  float ep = 0;
  float Qp = 0;  // primary energy demand Qp, kWh/a; read from the kernel building by CalcAnforderung
  float Qe = 0;  // final energy demand Qf (net calorific value), kWh/a; read from the kernel building by CalcAnforderung
  float Qa = 0;  // Qe + Qenv + Qereg − Qges, not below 0
  float Qha = 0;
  float Qtwa = 0;
  float Qereg = 0;  // annual sum of Qpv_GEG
  float Qhereg = 0;
  float Qtwereg = 0;
  float Qenv = 0;  // sum of the reg values of H_Procs, DHW_Procs and C_Procs
  float Qhenv = 0;
  float Qtwenv = 0;
  float Qprim = 0;
  float Qhprim = 0;
  float Qtwprim = 0;
  float qtw = 0;  // hot-water demand divided by (An + 0.00001)
  float Ht = 0;  // transmission heat-transfer coefficient Ht, W/K; computed from kernel values by CalcAnforderung for residential projects; outside the reference-building modes the zone pass adds the zones' coefficients
  float Ht_ohneWB = 0;  // Ht without thermal bridges, W/K
  float RefHt = 0;  // Ht of the reference building, W/K
  float WB = 0;
  float Qt = 0;  // annual transmission heat loss, sum of Qtm
  float Qv = 0;  // annual ventilation heat loss, sum of Qvm
  float Qs = 0;  // annual solar gains, sum of Qsm
  float Qs_tot = 0;  // annual solar gains less the third sink, without gain factor
  float Qi = 0;  // annual internal gains, sum of Qim
  float Qi_tot = 0;  // annual internal gains without gain factor
  float zulQANeubau = 0;  // permitted specific primary energy, new building; 0 in a free calculation
  float zulQAAltbau = 0;  // permitted specific primary energy, existing building
  float zulQp = 0;  // permitted primary energy, kWh/a; computed by CalcAnforderung
  float zulQV = 0;  // permitted primary energy per m³ of gross volume; 0 in a free calculation
  float zulQA = 0;  // permitted specific primary energy, kWh/(m²a); CalcAnforderung; 0 in a free calculation
  float zulHt = 0;  // permitted specific transmission heat loss H'T, W/(m²K); CalcAnforderung; 0 in a free calculation
  float zulHtNeubau = 0;  // permitted H'T, new building; 0 in a free calculation
  // Whether the permitted primary energy (zulQp, zulQA, zulQV, zulQANeubau, zulQAAltbau) could be
  // determined: read by CalcAnforderung from the kernel's law results; false in a free calculation.
  // When false in a proof, the permitted values are 0 and mean nothing: every output prints
  // "nicht verfügbar" with zulQpGrund and counts the primary-energy proof neither met nor failed.
  bool zulQpVerfuegbar = false;
  QString zulQpGrund;
  bool NachweisGEG = false;  // the requirements of the law are met
  bool NachweisEEG = false;  // the renewable-energy requirement is met by the building-shell substitute measure
  bool NachweisEEGMeanU = false;  // all mean U-values undercut by the substitute-measure margin
  bool NachweisMeanU = false;  // the proof by mean U-values is met, as the kernel's law results report it
  std::int32_t KfWNWGStatus = 0;  // funding status, non-residential
  std::int32_t KfWFulfillmentLevelWG = 0;  // funding level reached, residential
  bool bHasModTipps = false;  // modernisation recommendations exist
  bool b65EERequired = false;  // the 65 % renewable-heat requirement is to be proved: true unless an exception applies, a change without renewed heating, or an existing-building certificate
  bool b65EEPauschal = false;  // 65 % rule by lump-sum fulfilment
  std::uint16_t i65EEPauschaleErfüllung = 0;  // kind of lump-sum fulfilment of the 65 % rule
  float fFactorDirectElectricalHeating = 0;  // factor for direct electrical heating; 1.0 at the start of the calculation
  TfMonthlyValues Qhm{};  // monthly net heating demand
  TfMonthlyValues Qtm{};  // monthly transmission heat losses
  TfMonthlyValues Qvm{};  // monthly ventilation heat losses
  TfMonthlyValues Qim{};  // monthly internal gains
  TfMonthlyValues Qcm{};  // monthly net cooling demand: sum of four kernel values
  TfMonthlyValues Qsm{};  // monthly solar gains
  TfMonthlyValues Qsmn{};  // monthly gains without gain factor: solar plus internal sources less the third sink
  TfMonthlyValues Ta{};  // monthly outside temperatures
  TfMonthlyValues QKsol{};  // monthly collector yield of the solar systems
  TfMonthlyValues Qhsol{};  // monthly solar heat for heating
  TfMonthlyValues Qwsol{};  // monthly solar heat for hot water
  float Anteil_EE_BIO_fest = 0;  // share of solid biomass
  float E_BIO_gas = 0;
  float Qe_WP = 0;  // final energy of the heat pumps
  TfMonthlyValues Qstrom{};  // monthly electricity, adjusted for the electricity carrier
  TfMonthlyValues Qstrom_WK{};  // monthly electricity, second balance
  float Q_WRG = 0;  // heat gained by ventilation heat recovery
  bool bHasAbluft_WP = false;  // an exhaust-air heat pump is present
  float Qn = 0;  // design heat load, kW
  float Qc = 0;  // net cooling demand
  float Qce = 0;  // final energy of cooling
  float Qcp = 0;  // primary energy of cooling
  float Ql = 0;  // net energy of lighting
  float Qle = 0;  // final energy of lighting
  float Qlp = 0;  // primary energy of lighting
  float Qsolh = 0;  // annual solar heat for heating, sum over the solar systems
  float Qsolw = 0;  // annual solar heat for hot water, sum over the solar systems
  float Kollektorflaeche_Solaranlage = 0;  // collector area of the solar systems, m²
  bool SolaranlageFlachkollektor = false;  // the solar system has flat-plate collectors
  std::int32_t MaxHKTemp = 0;  // highest heating-circuit temperature
  float fPufferVolumen = 0;  // total volume of the heating buffer storages
  float fWWSpeicherVolumen = 0;  // total volume of the hot-water storages
  bool bHeizungAussen = false;  // heating outside the building shell
  bool bWWZirkulation = false;  // hot-water circulation present
  float fLuftdichtheit = 0;  // air-tightness value
  bool bDetailedWB = false;  // thermal bridges entered in detail: an element in a zone with detailed or external thermal-bridge surcharge, or a linear thermal bridge attached to an element
  bool bANausAwohn = false;  // An derived from Awohn
  TFinalEnergyProcesses H_Procs{};  // process values of heating, summed over the zones
  TFinalEnergyProcesses DHW_Procs{};  // process values of hot water
  TFinalEnergyProcesses L_Procs{};  // process values of lighting
  TFinalEnergyProcesses RLT_Procs{};  // process values of air handling
  TFinalEnergyProcesses C_Procs{};  // process values of cooling
  float Qh_p_g = 0;  // heating heat for the renovation roadmap's generator-efficiency figure (divided by outg of H_Procs) subtracts storage and pipe losses
  float Qtw_p_g = 0;  // hot-water heat for the renovation roadmap's generator-efficiency figure (divided by outg of DHW_Procs) subtracts storage and pipe losses
  std::array<TEEDaten, 10> EEDaten{};  // use of renewable energy, one entry per kind
  float Qoutg_EEG = 0;  // heat output counted for the renewable-energy requirement
  float ErfuellungEE = 0;  // degree of fulfilment of the renewable-energy requirement
  bool bEEPflicht = false;  // a law proof judges the renewable-energy requirement (0 fulfilment then fails it)
  float AnteilEE = 0;  // share of renewable energy
  bool bHasEE = false;  // renewable energy is used
  float AWTypisch = 0;  // largest typical U-value of the external walls
  float DoUtypisch = 0;  // largest typical U-value of the top-floor ceilings
  float KDtypisch = 0;  // largest typical U-value of the basement ceilings
  float DFtypisch = 0;  // largest typical U-value of the roof elements (element types 4, 9, 13, 14)
  float Ftypisch = 0;  // largest U-value of the windows marked typical, W/(m²K)
  float AWETypisch = 0;  // largest typical U-value of the walls against ground
  float BoPlaTypisch = 0;  // largest typical U-value of the floor slabs
  float IWTypisch = 0;  // largest typical U-value of the internal walls
  bool LUsed = false;
  std::array<QString, 9> strKBesch{};
  QString strRegEnergieArt;  // kind of renewable energy; for a consumption-based certificate without kernel run the project field EAWErneuerbareEnergie
  QString strRegEnergieVerwendung;  // use of the renewable energy; in the same case the project field EAWErneuerbareVerwendung
  QString strRegEnergieArtH;  // kind of renewable energy for heating
  QString strRegEnergieArtTW;  // kind of renewable energy for hot water
  float iSFP_Hv = 0;  // ventilation heat-transfer value for the renovation roadmap
  float iSFP_n = 0;  // iSFP_Hv / 0.34 / VolNet
  float PV_GrossTotalArea = 0;  // gross area of the photovoltaic systems
  float PV_TotalNominalPower = 0;  // nominal power of the photovoltaic systems
  float PV_StorageCapacity = 0;  // capacity of the electricity storage
  TfMonthlyValues Qpv_inv{};  // monthly photovoltaic electricity produced
  TfMonthlyValues Qwind_inv{};  // monthly wind electricity produced
  TfMonthlyValues Qpv_GEG{};  // monthly renewable electricity credited under the law; its annual sum enters the final-energy saving only when bRegEnergyMonthly is not set
  TfMonthlyValues Qpv_EE{};  // monthly photovoltaic electricity for the renewable-energy requirement
  float Qp_pv = 0;  // primary-energy value of Qpv_GEG
  float Qbstrom = 0;  // sum of Qstrom (plus the sum of Qpv_GEG in free calculations)
  float QbStrom_WK = 0;  // sum of Qstrom_WK
  float AnteilPV = 0;  // sum of Qpv_GEG / Qbstrom when balanced monthly and Qbstrom > 0.001
  bool bRegEnergyMonthly = false;  // renewable electricity balanced monthly
  bool bRegEnergyStorageIsConsidered = false;  // electricity storage taken into account
  bool BRegEnergyIsExceedingMinimumRequirements = false;  // renewable electricity exceeds the minimum requirements
  float EVK = 0;  // final-energy consumption characteristic value, kWh/(m²a); the class value of a consumption-based certificate
  float EVKH = 0;  // consumption value of heating
  float EVKWW = 0;  // consumption value of hot water
  float EVKP = 0;  // primary-energy consumption value
  float EVCO2 = 0;  // emissions from consumption
  float EVKHP = 0;  // primary-energy consumption value of heating
  float EVKWWP = 0;  // primary-energy consumption value of hot water
  float EVKS = 0;  // electricity consumption value
  float EVK_Hs = 0;  // consumption value, gross calorific value
  std::array<float, 4> VEVK{};  // comparison values of the consumption (certificate)
  std::array<float, 4> VEVKS{};  // comparison values of the electricity consumption (certificate)
  float NoKEVK = 0;  // consumption characteristic value of heating and hot water per m² of An, summed over the consumption periods
  float NoKEVKH = 0;  // the same for heating alone
  float NoKEVKWW = 0;  // the same for hot water alone
  QString strSonderETR;
  QString strEnergieeffizienzklasse;  // residential energy-efficiency class "A+" to "H"
  QString strGebaeudetyp;  // text of the non-residential building-type selection; non-residential projects only
  float Ref_Qe = 0;  // final energy of the reference building
  float Ref_Qp = 0;  // primary energy of the reference building as the proof counts it (non-residential: less the cooling Anlage 2 Nr. 8 does not count), read by CalcAnforderung; 0 when that read fails
  float Ref_Qp_Faktor = 0;  // factor of the residential requirement on the reference building: 0.75, or 0.55 when GEGMode of the project options is 4 or 5
  float EmCO = 0;  // CO2 emissions, kg/a
  float RefEmCO = 0;  // CO2 emissions of the reference building, kg/a; 0 without reference building
  float EmSO = 0;  // emission sum over the energy carriers: energy of each carrier times its factor of the same name
  float EmNO = 0;  // emission sum over the energy carriers: energy of each carrier times its factor of the same name
  std::vector<THeizanlageDaten> XMLHeizanlagenDaten;  // heating plants for the certificate completes them
  std::vector<TWarmwasseranlageDaten> XMLWarmwasseranlagenDaten;  // hot-water plants for the certificate adds and completes them
  std::vector<TKaelteDaten> XMLKaelteanlagenDaten;  // cooling plants for the certificate
  std::vector<TLueftungsanlageDaten> XMLLueftungsanlagenDaten;  // ventilation plants for the certificate adds them
  float U_wand_m = 0;  // mean U-value of the walls for the renovation roadmap
  float U_dach_m = 0;  // mean U-value of the roofs for the renovation roadmap
  float U_boden_m = 0;  // mean U-value of the floors for the renovation roadmap
  float U_fenster_m = 0;  // mean U-value of windows and doors for the renovation roadmap
  float U_glas_m = 0;  // mean U-value of the glazing
  float gwert_m = 0;  // mean g-value of the glazing
  std::array<float, 8> e_Vert_x{};  // services rating for the renovation roadmap per category 1-8: weighted sum, finally the rating; index 1..8 stored from 0
  std::array<float, 8> e_Vert_n{};  // services rating per category 1-8: sum of weights, finally 1; index 1..8 stored from 0
  float e_Vert_SFP = 0;  // mean services rating
  std::int32_t iSFP_ETR = 0;  // energy carrier for the renovation roadmap
  float iSFP_fv = 0;  // renovation-roadmap factor computed by CalcVerbrauch from Qhe, Qtwe and An; 1.0 when it is not computed
  bool bBioGasLiquidUsed = false;  // a generator burns bio liquid gas (carrier 20), set by the energy-carrier translation; handed to the kernel's law input
  bool bBioGasUsed = false;  // a generator burns biogas (carrier 18), set by the energy-carrier translation; together with bBioGasLiquidUsed refused
  bool bPassiveCooling = false;  // passive cooling present: from the building-services model, or from the project's second record when the kernel is not run
  bool bDistrictCooling = false;  // district cooling used
  bool bElectricCooling = false;  // electrical cooling present
  bool bAbsorptionCooling = false;  // absorption cooling present
  bool bDistricHeatingUsed = false;  // district heating used by the services; leads to the hint on the share of district heating
  TLCADaten LCADaten{};  // life-cycle values of the variant
};

// What the outputs print in place of a permitted primary energy that is not available, and the
// sentence with the reason that follows it.
inline QString NichtVerfuegbar() { return QStringLiteral("nicht verfügbar"); }
// A proof whose permitted primary energy is missing (a free calculation has none to miss).
inline bool ZulQpFehlt(const TPCommonDaten& r) { return !r.zulQpVerfuegbar && !r.zulQpGrund.isEmpty(); }
inline QString ZulQpGrundSatz(const TPCommonDaten& r) {
  return r.zulQpGrund.isEmpty() ? QStringLiteral("Der zulässige Jahres-Primärenergiebedarf ist nicht verfügbar.") : r.zulQpGrund;
}
