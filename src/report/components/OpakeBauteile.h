#pragma once
// The overview of the opaque elements of a variant (form 4): one small table per element with its
// build-up, U-value, surface data, orientation, zones and area, followed by its area derivation.

class TAusgabe;

namespace bauteilbericht {

void WriteOpaqueOverview(TAusgabe& A, int V, int UniqueID);

}  // namespace bauteilbericht
