#pragma once
// The shared chapters as the report run calls them: the chapter context of a run and the entries
// of the chapter-writer table.

#include "report/chapters/KapitelKontext.h"

class TAusgabe;
struct TChapterWriters;

// The context of a report run: its document, the project window's tables, options and results,
// the project's materials, climate and geometry parameters.
TKapitelKontext KapitelKontextVon(TAusgabe& A);

// Fills the entries of the shared chapters that are still empty.
void InstallSharedChapters(TChapterWriters& w);
