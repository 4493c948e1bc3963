#pragma once
// The life-cycle assessment chapter of a variant ("Berechnungen LCA"): the assignment of every
// used build-up, window construction and further position to the quality-seal data sets, their
// module values per m², per element and window and for the whole project, the refrigerants, the
// photovoltaic yield and balance and the energy carriers of operation.

#include "report/lca/LCAKontext.h"

void WriteLCAMaterials(TLCAKontext& k, int V, int ItemID);
