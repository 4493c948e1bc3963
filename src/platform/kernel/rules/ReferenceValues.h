#pragma once
// Values of the Gebäudeenergiegesetz that the law and funding proofs use: the technical execution
// of the reference buildings (residential Anlage 1, non-residential Anlage 2), the maxima of the
// mean U-values (Anlage 3), the factors of §§ 15, 18, 50 and 51. Each value names its source
// beside the data (ReferenceValues.cpp). Anlage 1 rows 1.1 to 5, Anlage 2 rows 1.1 to 1.7 and
// Anlage 3 were compared with the consolidated text of the law (buzer.de, GEG Anlagen, as amended
// 16.10.2023); Anlage 2 rows 1.8 to 1.14 with the text of 2020 (GitHub bundestag/gesetze,
// g/geg/index.md, commit 5710c0a68afaf4ee45f127210247e9e6940126ae, "Anlage 2").
//
// Reference kinds as the program hands them to the kernel ("iReferenceKind"):
//   elements: 0 no reference value (the element keeps its own U-value), 1 outside wall / ceiling
//             against outside air, 2 element against ground or unheated space, 3 roof / top ceiling /
//             wall to a roof void, 4 outside door or gate, 5 inner element against ground,
//             6 own U-value kept (reference kind "not defined"), 7 door against unheated space;
//   openings: 0 none (own values), 1 curtain wall, 2 curtain wall with solar-control glass,
//             3 glass roof, 4 strip rooflight, 5 rooflight dome, 6 window / French window,
//             7 window with solar-control glass, 8 roof window, 9 roof window with solar-control glass.

#include <QString>

namespace kernel::rules {

// Law editions as the project stores them (GEGMode).
enum TLawEdition { lawGEG2020 = 3, lawGEG2023 = 4, lawGEG2024 = 5 };

struct TReferenceElement {
  bool defined = false;      // false: the element keeps its own U-value
  double u = 0;              // W/(m²K)
  const char* source = "";
};

struct TReferenceOpening {
  bool defined = false;
  double u = 0;              // U_w, W/(m²K)
  double g = 0;              // g⊥ of the glazing
  const char* source = "";
};

// Residential reference building (Anlage 1).
TReferenceElement ResidentialReferenceElement(int referenceKind);
TReferenceOpening ResidentialReferenceOpening(int referenceKind);
// Lump-sum thermal-bridge surcharge ΔU_WB of the reference building, W/(m²K) (thermal-bridge kind 3
// of the kernel carries the same 0,05).
inline constexpr double kReferenceDeltaUWB = 0.05;
inline constexpr int kReferenceThermalBridgeKind = 3;
// Non-residential zones heated to 12 up to below 19 °C: ΔU_WB = 0,1 W/(m²K) (GEG Anlage 2 Nr. 1.11),
// the kernel's thermal-bridge kind 1.
inline constexpr int kReferenceThermalBridgeKindLowTemperature = 1;
// Airtightness of the reference building: category I.
inline constexpr int kReferenceAirtightnessCategory = 1;
// Flow and return temperature of the reference heating, °C.
inline constexpr double kReferenceFlowTemperature = 55;
inline constexpr double kReferenceReturnTemperature = 45;

// Air change of the residential reference building's exhaust-air system (Anlage 1 Nr. 9, the use's
// minimum outdoor air change n_Nutz), h⁻¹: 0,55 in the 2020 text, 0,5 in the later one.
double ResidentialReferenceAirChange(int edition);

// Non-residential reference building (Anlage 2), by zone group: set temperature at or above 19 °C
// (`warm`), or from 12 to below 19 °C.
TReferenceElement NonResidentialReferenceElement(int referenceKind, bool warm);
TReferenceOpening NonResidentialReferenceOpening(int referenceKind, bool warm);

// Maxima of the mean U-values (Anlage 3): group 0 opaque, 1 transparent, 2 curtain walls,
// 3 glass roofs / strip rooflights / domes; `warm` as above.
double MeanUMaximum(int group, bool warm);
// The group of Anlage 3 of an opening's reference kind (−1: none).
int MeanUGroupOfOpening(int referenceKind);
// Weight of an element's U-value in the mean: elements against ground or unheated space count
// half, except those against an unheated roof space (temperature-correction kinds 2 and 3).
double MeanUWeight(int boundaryKind, int temperatureCorrectionKind = 0);
// The area of a floor slab on ground that counts in the mean: the part within 5 m of the
// building's outer edge, for the slab's area A and exposed perimeter P taken as a rectangle of
// the same area and perimeter (the whole area when no such rectangle has an inner part).
double MeanUFloorArea(double area, double perimeter);

// Factor on the reference building's primary energy demand of a new building, residential (§ 15 (1))
// and non-residential (§ 18 (1)) alike.
double NewBuildingPrimaryEnergyFactor(int edition);
// Surcharge on the requirements when an existing building is altered (§ 50 (1)): + 40 %.
inline constexpr double kExistingBuildingSurcharge = 1.4;
// Extension of a residential building (§ 51 (1) Nr. 1): H'T ≤ 1,2 × H'T of the reference building.
inline constexpr double kExtensionHTFactor = 1.2;
// Maximum H'T of an altered residential building before the surcharge (§ 50 (2)), W/(m²K).
// Kind: 0 detached, 1 attached on one side, 2 every other residential building.
double ExistingResidentialHTMaximum(int buildingKind, double aN);

// Required share of renewable heat of the 65 % rule (GEG 2024 § 71 (1)).
inline constexpr double kRenewableHeatShare2024 = 0.65;

}  // namespace kernel::rules
