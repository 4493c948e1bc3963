#pragma once
// What the life-cycle chapters of a report read: the document, the variant's results, the
// project's tables and options and the library's quality-seal usage classes.

#include <QString>
#include <functional>
#include <optional>

#include "calc/driver/CalcStores.h"
#include "components/physics/BauteilRechnung.h"
#include "project/storage/ProjektDaten.h"
#include "project/tables/PrjTables.h"
#include "project/tables/PrjTables2.h"
#include "report/writer/AusgabeWriter.h"

struct TLCAKontext {
  TLCAKontext(TAusgabeWriter& a, const TCalcStores& s, TPrjTables& p, const TProjektDaten& d) : A(a), Stores(s), PTabellen(p), Daten(d) {}
  TAusgabeWriter& A;
  const TCalcStores& Stores;
  TPrjTables& PTabellen;
  const TProjektDaten& Daten;
  // The quality-seal usage class of a usage code: its name and class (0 to 6); false when the
  // library's usage-class table does not hold the code.
  std::function<bool(int code, QString& nutzung, int& klasse)> QNGKlasse;

  // Of the material chapter: the variant's tables, the build-up calculation's inputs (climate,
  // material and data-set sources), the library's quality-seal tables, the name of a building
  // material by its GUID, the cost group of a component type ("DIN276"; -1 unknown), whether the
  // project is in the funding rules' new-building mode, and the report's progress step.
  // The variant's tables (the report run's views, or a variant slot's own: Von).
  struct TTabellen {
    TMemTable *Aufbau = nullptr, *Flaechen = nullptr, *FAufbau = nullptr, *Fenster = nullptr;
    TMemTable *QNGPositions = nullptr, *QNGMaterials = nullptr, *QNGFPositions = nullptr;
    static TTabellen Von(TPrjTables2& t) {
      return {&t.AufbauTabelle, &t.FlaechenTabelle, &t.FAufbauTabelle, &t.FensterTabelle, &t.QNGPositions, &t.QNGMaterials, &t.QNGFPositions};
    }
  };
  std::optional<TTabellen> Tabellen;
  const TBauteilKontext* Bauteile = nullptr;
  TMemTable* QNGMaterialTabelle = nullptr;
  TMemTable* QNGTypesTabelle = nullptr;
  TMemTable* QNGETRTabelle = nullptr;
  std::function<QString(const QString& guid)> Baustoff;
  std::function<int(int bauteiltyp)> KostengruppeTyp;
  bool BEGNeubau = true;
  std::function<void()> Schritt;
};
