#pragma once
// What the life-cycle chapters of a report read: the document, the variant's results, the
// project's tables and options and the library's quality-seal usage classes.

#include <QString>
#include <functional>

#include "calc/driver/CalcStores.h"
#include "project/storage/ProjektDaten.h"
#include "project/tables/PrjTables.h"
#include "report/writer/AusgabeWriter.h"

struct TLCAKontext {
  TAusgabeWriter& A;
  const TCalcStores& Stores;
  TPrjTables& PTabellen;
  const TProjektDaten& Daten;
  // The quality-seal usage class of a usage code: its name and class (0 to 6); false when the
  // library's usage-class table does not hold the code.
  std::function<bool(int code, QString& nutzung, int& klasse)> QNGKlasse;
};
