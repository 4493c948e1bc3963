#pragma once
// Three short chapters below headings of the report bodies: the basis of the economic calculation
// (master data) or the investment data of a variant's measure, the climate data of the project's
// location, and the overview of the investments of a variant.

#include "report/chapters/KapitelKontext.h"

void WriteEconomicsBasis(TKapitelKontext& k, int V, int itemId);
void WriteClimateData(TKapitelKontext& k, int V, int itemId);
void WriteInvestmentOverview(TKapitelKontext& k, int V, int itemId);
