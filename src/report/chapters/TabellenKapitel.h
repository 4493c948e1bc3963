#pragma once
// Three table chapters: the building materials the project uses, the ventilation concept after
// DIN 1946-6:2019-12 of the residential unit, and the ground-contact data of a zone.

#include "report/chapters/KapitelKontext.h"

namespace kernel {
class TKernelObject;
}

void WriteMaterialList(TKapitelKontext& k, int V, int itemId);
// Runs the DIN 1946-6 check first, so the chapter shows the state after it.
void WriteVentilationConcept(TKapitelKontext& k, int V, int itemId);
// `zone` is the kernel zone of the zone row `zonen` stands on. Writes nothing when none of the
// zone's elements uses ground-contact data.
void WriteGroundData(TKapitelKontext& k, int V, int itemId, const kernel::TKernelObject& zone, const TMemTable& zonen);
