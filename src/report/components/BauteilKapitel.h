#pragma once
// The chapters of the layer build-ups of a variant: the building-physics report of every printable
// build-up (form 3), the build-up overview with layer tables, wedge parts and cross-section
// pictures (form 14), and the layer table of one build-up.

#include "components/physics/BTDaten.h"
#include "components/physics/LayerData.h"

class TAusgabe;

namespace bauteilbericht {

void WriteComponentPhysics(TAusgabe& A, int V, int UniqueID);
void WriteBuildUpOverview(TAusgabe& A, int V, int UniqueID);

// The layers of the build-up the cursor of A.AufbauTabelle stands on, as entered; `layer` holds
// the last listed layer afterwards. With `alleSchichten` every layer is listed, the thermal
// boundaries as separator rows; otherwise only those between the thermal boundaries.
void WriteLayerTable(TAusgabe& A, int V, int UniqueID, TLayerData& layer, bool alleSchichten, const TBTDaten& bt);

// Calculates the build-up the cursor of A.AufbauTabelle stands on into `bt` with the project's
// climates and material source (the flags of `bt` choose the moisture methods). Without a material
// source the variant's calculated record of an element of that build-up is taken, else the
// row's entered U-value. With `png` the cross-section is drawn into it (`drawUp` its direction).
void CalcAufbauFuerBericht(TAusgabe& A, int V, TBTDaten& bt, QByteArray* png = nullptr, bool drawUp = false);

}  // namespace bauteilbericht
