#include "kernel/rules/FundingLevels.h"
#include "kernel/rules/LawProof.h"
#include "kernel/rules/ReferenceValues.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kernel::rules;

// The reference execution with its annex rows: residential (Anlage 1) and non-residential (Anlage 2,
// zones ≥ 19 °C / 12 to < 19 °C).
TEST(ReferenceValues, ElementsAndOpeningsByReferenceKind) {
  struct TElementCase { int kind; double wg, nwgWarm, nwgCool; const char* wgRow; };
  const TElementCase elements[] = {
      {1, 0.28, 0.28, 0.35, "GEG Anlage 1 Zeile 1.1"},  // outside wall
      {2, 0.35, 0.35, 0.35, "GEG Anlage 1 Zeile 1.2"},  // against ground / unheated
      {3, 0.20, 0.20, 0.35, "GEG Anlage 1 Zeile 1.3"},  // roof, top ceiling
      {4, 1.8, 1.8, 2.9, "GEG Anlage 1 Zeile 1.7"},     // outside door, gate
      {5, 0.35, 0.35, 0.35, "GEG Anlage 1 Zeile 1.2"},  // inner element against ground
      {7, 1.8, 1.8, 2.9, "GEG Anlage 1 Zeile 1.7"},     // door against unheated
  };
  for (const TElementCase& c : elements) {
    SCOPED_TRACE(c.kind);
    EXPECT_DOUBLE_EQ(ResidentialReferenceElement(c.kind).u, c.wg);
    EXPECT_STREQ(ResidentialReferenceElement(c.kind).source, c.wgRow);
    EXPECT_DOUBLE_EQ(NonResidentialReferenceElement(c.kind, true).u, c.nwgWarm);
    EXPECT_DOUBLE_EQ(NonResidentialReferenceElement(c.kind, false).u, c.nwgCool);
  }
  // Kinds 0 and 6 keep the element's own U-value.
  EXPECT_FALSE(ResidentialReferenceElement(0).defined);
  EXPECT_FALSE(ResidentialReferenceElement(6).defined);
  EXPECT_FALSE(NonResidentialReferenceElement(6, true).defined);

  struct TOpeningCase { int kind; double wgU, wgG, nwgU, nwgG; int meanUGroup; };
  const TOpeningCase openings[] = {
      {6, 1.3, 0.60, 1.3, 0.60, 1},  // window: Anlage 1 Zeile 1.4, Anlage 2 Zeile 1.8
      {7, 1.3, 0.60, 1.3, 0.35, 1},  // window, solar-control glass: Anlage 2 Zeile 1.14
      {8, 1.4, 0.60, 1.4, 0.60, 1},  // roof window: Anlage 1 Zeile 1.5, Anlage 2 Zeile 1.9
      {3, 1.4, 0.60, 2.7, 0.63, 3},  // glass roof: Anlage 2 Zeile 1.5
      {4, 1.4, 0.60, 2.4, 0.55, 3},  // strip rooflight: Anlage 2 Zeile 1.6
      {5, 2.7, 0.64, 2.7, 0.64, 3},  // dome: Anlage 1 Zeile 1.6, Anlage 2 Zeile 1.7
      {1, 1.3, 0.60, 1.4, 0.48, 2},  // curtain wall: a window in a residential building; Anlage 2 Zeile 1.2
  };
  for (const TOpeningCase& c : openings) {
    SCOPED_TRACE(c.kind);
    EXPECT_DOUBLE_EQ(ResidentialReferenceOpening(c.kind).u, c.wgU);
    EXPECT_DOUBLE_EQ(ResidentialReferenceOpening(c.kind).g, c.wgG);
    EXPECT_DOUBLE_EQ(NonResidentialReferenceOpening(c.kind, true).u, c.nwgU);
    EXPECT_DOUBLE_EQ(NonResidentialReferenceOpening(c.kind, true).g, c.nwgG);
    EXPECT_EQ(MeanUGroupOfOpening(c.kind), c.meanUGroup);
  }
  EXPECT_DOUBLE_EQ(NonResidentialReferenceOpening(6, false).u, 1.9);
  EXPECT_FALSE(ResidentialReferenceOpening(0).defined);
}

TEST(ReferenceValues, FactorsAndMaxima) {
  EXPECT_DOUBLE_EQ(NewBuildingPrimaryEnergyFactor(lawGEG2020), 0.75);
  EXPECT_DOUBLE_EQ(NewBuildingPrimaryEnergyFactor(lawGEG2023), 0.55);
  EXPECT_DOUBLE_EQ(NewBuildingPrimaryEnergyFactor(lawGEG2024), 0.55);
  EXPECT_DOUBLE_EQ(NewBuildingPrimaryEnergyFactor(0), 0.75);
  // § 50 (2) by building kind.
  EXPECT_DOUBLE_EQ(ExistingResidentialHTMaximum(0, 350), 0.40);
  EXPECT_DOUBLE_EQ(ExistingResidentialHTMaximum(0, 350.5), 0.50);
  EXPECT_DOUBLE_EQ(ExistingResidentialHTMaximum(1, 100), 0.45);
  EXPECT_DOUBLE_EQ(ExistingResidentialHTMaximum(2, 100), 0.65);
  // Anlage 3, and an existing building: round(1,25 × value, 1) × 1,4.
  const double warm[4] = {0.28, 1.5, 1.5, 2.5}, cool[4] = {0.50, 2.8, 3.0, 3.1};
  const double existingWarm[4] = {0.4 * 1.4, 1.9 * 1.4, 1.9 * 1.4, 3.1 * 1.4};
  for (int g = 0; g < 4; ++g) {
    EXPECT_DOUBLE_EQ(MeanUMaximum(g, true), warm[g]);
    EXPECT_DOUBLE_EQ(MeanUMaximum(g, false), cool[g]);
    EXPECT_NEAR(ExistingMeanUMaximum(warm[g]), existingWarm[g], 1e-12);
  }
  EXPECT_DOUBLE_EQ(MeanUWeight(1), 1.0);
  EXPECT_DOUBLE_EQ(MeanUWeight(3), 0.5);
  EXPECT_DOUBLE_EQ(MeanUWeight(2, 4), 0.5);  // to an unheated space
  EXPECT_DOUBLE_EQ(MeanUWeight(2, 2), 1.0);  // to an unheated roof space: not halved
  EXPECT_DOUBLE_EQ(MeanUWeight(2, 3), 1.0);
  // Floor slabs count within 5 m of the outer edge: 40 × 25 m keeps 1000 − 30 × 15 m².
  struct TSlab { double area, perimeter, counted; };
  const TSlab slabs[] = {{1000, 130, 550}, {400, 80, 300}, {48, 28, 48}, {50, 20, 50}, {200, 0, 200}};
  for (const TSlab& s : slabs) EXPECT_NEAR(MeanUFloorArea(s.area, s.perimeter), s.counted, 1e-9) << s.area << " " << s.perimeter;
}

TEST(FundingLevels, ResidentialAndNonResidentialLevels) {
  struct TCase { double q, h; int level; };
  const TCase wg[] = {
      {1.7, 0.5, 0}, {1.6001, 1.5, 1}, {0.85, 1.0, 2}, {0.8501, 1.0002, 1}, {0.70, 0.85, 3},
      {0.55, 0.70, 4}, {0.55, 0.71, 3}, {0.40, 0.55, 5}, {0.40, 0.5502, 4}, {0.30, 0.90, 2},
  };
  for (const TCase& c : wg) EXPECT_EQ(ResidentialFundingLevel(c.q, c.h), c.level) << c.q << " " << c.h;

  EXPECT_EQ(NonResidentialMeanUStatus({0.25, 1.3, 1.3, 2.3, 0.30, 1.6, 1.6, 2.7}), 1);
  EXPECT_EQ(NonResidentialMeanUStatus({0.26, 1.4, 1.4, 2.4, 0.32, 1.7, 1.7, 2.8}), 1);  // at the limits
  EXPECT_EQ(NonResidentialMeanUStatus({0.2601, 1.4, 1.4, 2.4, 0.32, 1.7, 1.7, 2.8}), 0);
  EXPECT_EQ(NonResidentialMeanUStatus({0.18, 1.0, 1.0, 1.6, 0.24, 1.3, 1.3, 2.0}), 3);
  EXPECT_EQ(NonResidentialMeanUStatus({0.20, 1.1, 1.1, 1.9, 0.26, 1.4, 1.4, 2.4}), 2);
  EXPECT_DOUBLE_EQ(NonResidentialMeanULimits(2)[3], 2.0);

  EXPECT_EQ(NonResidentialFundingLevel(1.7, 3), 0);
  EXPECT_EQ(NonResidentialFundingLevel(0.70, 0), 1);
  EXPECT_EQ(NonResidentialFundingLevel(0.70, 1), 2);
  EXPECT_EQ(NonResidentialFundingLevel(0.55, 1), 2);
  EXPECT_EQ(NonResidentialFundingLevel(0.55, 2), 3);
  EXPECT_EQ(NonResidentialFundingLevel(0.40, 3), 4);

  // Each level by itself, as the live panel colours its cells: EH 160 does not ask for H'T, a level
  // outside the range never holds.
  EXPECT_TRUE(ResidentialLevelHolds(1, 1.6, std::nan("")));
  EXPECT_FALSE(ResidentialLevelHolds(1, 1.61, 0.5));
  EXPECT_TRUE(ResidentialLevelHolds(2, 0.30, 0.90));
  EXPECT_FALSE(ResidentialLevelHolds(5, 0.40, 0.5502));
  EXPECT_FALSE(ResidentialLevelHolds(0, 0.1, 0.1));
  EXPECT_FALSE(ResidentialLevelHolds(6, 0.1, 0.1));
  EXPECT_TRUE(NonResidentialLevelHolds(1, 1.6, 0));
  EXPECT_FALSE(NonResidentialLevelHolds(2, 0.70, 0));
  EXPECT_TRUE(NonResidentialLevelHolds(4, 0.40, 3));
  EXPECT_FALSE(NonResidentialLevelHolds(5, 0.1, 3));
}
