#pragma once
// Hands the component chapters to the report bodies: forms 3, 4, 5, 14 and 22 of both bodies and
// the U-value chapter of the component sheet.

struct TChapterWriters;

namespace bauteilbericht {

void InstallComponentChapters(TChapterWriters& w);

}  // namespace bauteilbericht
