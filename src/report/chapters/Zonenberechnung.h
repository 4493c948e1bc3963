#pragma once
// The zone calculations of a residential or a non-residential report and of their reference
// buildings: per zone its attributes, the transmission tables of its elements and windows, the
// transmission summary and monthly coefficients, the heating and cooling balances and the lines of
// ventilation, hot water and lighting. Values are the kernel's; the chapter forms sums, quotients
// and day-weighted monthly values only. The two kinds of building differ in data only (the
// chapter's TZonenArt).

#include <functional>

#include "kernel/model/KernelBuilding.h"

class TAusgabeWriter;
class TMemTable;

enum class TZonenGebaeude { Wohngebaeude, Nichtwohngebaeude };

// What the chapter writes with and into.
struct TZonenLauf {
  TAusgabeWriter& W;
  TMemTable& Zonen;            // the variant's zones; IDs below 4 are the boundary rows
  int Id = 0;                  // the report item's identifier: makes the table names unique
  int Modus = 0;               // TBerechnungsModus of the project
  bool ZoneNewPage = false;    // a page break after every zone block
  std::function<void()> Step;  // one progress step per zone
};

// The zone blocks of building `b`, the variant's or (`reference`) its reference building's.
void WriteZonenberechnung(const TZonenLauf& lauf, TZonenGebaeude gebaeude, const kernel::TDIN18599Building& b, bool reference);

// The chapter of a variant: the zone blocks of its kernel building, or a warning line when the
// variant has none (never calculated).
void WriteZonenberechnungDerVariante(const TZonenLauf& lauf, TZonenGebaeude gebaeude, const kernel::TDIN18599Building* b);
