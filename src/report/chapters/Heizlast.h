#pragma once
// The building heating load chapter of the residential report: the design heating load of
// DIN EN 12831-1:2017-09 clause 8 with the quantities it rests on, from the variant's results.

#include "report/chapters/KapitelKontext.h"

void WriteHeatingLoad(TKapitelKontext& k, int V);

// The building's air change at the design outside temperature of a tightness category (1/h).
double HeizlastLuftwechsel(int dKategorie);
