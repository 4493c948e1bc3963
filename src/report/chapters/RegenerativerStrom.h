#pragma once
// The chapter on the credit for electricity generated on the building: the method applied (the
// monthly method of DIN V 18599-9 or the flat-rate rules of the law), the peak power, the monthly
// yields and uses, and the credited amounts with their maxima. Every value comes from the
// variant's results.

#include "report/chapters/KapitelKontext.h"

void WriteRenewableElectricity(TKapitelKontext& k, int V, int itemId);
