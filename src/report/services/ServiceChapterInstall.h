#pragma once
// The building-services and life-cycle chapters as the report bodies call them.

struct TChapterWriters;
class TAusgabe;

// Sets the life-cycle chapters, the system diagram and, where no body chapter is set, the
// services calculation forms of both report bodies.
void InstallServiceChapters(TChapterWriters& w);

// The services section of V's reference building.
void WriteReferenceServices(TAusgabe& A, int V);
