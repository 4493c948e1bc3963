#pragma once
// The life-cycle proof of a variant ("Nachweis LCA"): non-renewable primary energy and global
// warming potential of construction and operation over 50 years against the requirement of the
// chosen level, and, for non-residential buildings, how that requirement is put together.

#include "report/lca/LCAKontext.h"

void WriteLCASummary(TLCAKontext& k, int V, int ItemID);
void WriteLCARequirements(TLCAKontext& k, int V, int ItemID);
