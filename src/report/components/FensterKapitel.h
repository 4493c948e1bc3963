#pragma once
// The window chapters of a variant: the overview of the transparent elements (form 5) and the
// U-value Uw of every printable window (form 22), from the window's own geometry, from a standard
// window of its construction or as an entered lump sum.

class TAusgabe;

namespace bauteilbericht {

void WriteWindowOverview(TAusgabe& A, int V, int UniqueID);
void WriteWindowUw(TAusgabe& A, int V, int UniqueID);

}  // namespace bauteilbericht
