#pragma once
// The chapters of the renewable-heat proof: the obligation of GEG 2020 and 2023 with its options
// (§§ 35 to 45) and the 65 per cent rule of GEG 2024 (§ 71) with its options and exceptions.

#include <QVector>

#include "report/chapters/KapitelKontext.h"

void WriteRenewableHeat2020(TKapitelKontext& k, int V, int itemId);
void WriteRenewableHeat2024(TKapitelKontext& k, int V, int itemId);

// The rows of the summary table, from the kernel's renewable-heat results of the building:
// GEG 2020/2023 residential 5 (demand, renewable heat, CHP heat, biomass heat, heat and cold of
// networks), non-residential 7 (the same with the networks' heat and cold apart and the
// renewable cold); GEG 2024 four (demand, heat of the options, its renewable and its other part).
QVector<double> RenewableHeatSummary(const kernel::TDIN18599Building& b, bool nonResidential, bool geg2024);
