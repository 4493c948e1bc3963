#pragma once
// What the shared report chapters read besides the document they write into: the project's tables
// (project record, second project record, variants), the variant tables, the project's kind of
// proof and options, and the calculated results of every variant. The report window fills one per
// run and hands it to each chapter; the chapters write at the writer's current position and keep
// no state between calls.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "calc/driver/CalcDIN1946.h"
#include "calc/driver/CalcStores.h"
#include "project/storage/ProjektDaten.h"
#include "project/tables/PrjTables.h"
#include "project/tables/ProjektTabellenSlots.h"
#include "report/writer/AusgabeWriter.h"
#include "shared/Klimadaten.h"

class IBaustoffQuelle;
class TMemTable;

struct TKapitelKontext {
  TKapitelKontext(TAusgabeWriter& w, TPrjTables& p, TProjektTabellenSlots& tabellen, const TProjektDaten& daten, TCalcStores& stores)
      : W(w), P(p), Slots(tabellen), Daten(daten), Stores(stores) {}

  TAusgabeWriter& W;
  TPrjTables& P;                  // ProjektTabelle, ProjektTabelle2, VariantenTabelle
  TProjektTabellenSlots& Slots;   // the variant tables
  const TProjektDaten& Daten;     // project mode, kind of proof (Modus), options (Optionen)
  TCalcStores& Stores;            // result, economics and kernel records of the variants

  // The project's climate record (KDat); KDatHalter keeps a copy alive where the context owns it.
  const TKlimadaten* KDat = nullptr;
  std::shared_ptr<const TKlimadaten> KDatHalter;
  // The materials the project's build-ups use (GUIDs, list order) and the library lookup.
  const QStringList* UsedBaustoffe = nullptr;
  const IBaustoffQuelle* Baustoffe = nullptr;
  // The requirement rows of the component proof ("btn13.adb": "ID", "U1", "U2", "Hint1", "Hint2").
  TMemTable* BTNachweisLookup = nullptr;
  // The name of energy carrier 1 to 22.
  std::function<QString(int)> ETRName;
  // The DIN 1946-6 check of the project record; the window keeps the result it returns. Without
  // the hook the chapter runs the calculation on the project record itself.
  std::function<TDIN1946Result()> CalcDIN1946;
  // The project's geometry parameters ("Name=Value"), for the calculation tables of formula memos.
  QStringList ParameterListe;
  // Primary energy factor of grid electricity as the calculation used it.
  double PrimaryEnergyFactorElectricity = 1.8;

  TPrjTables2* VariantTables(int V) const { return V >= 0 && V < TProjektTabellenSlots::kSlotCount ? Slots.Slot(V) : nullptr; }
  const TPCommonDaten& Results(int V) const { return Stores.PCommonDaten[static_cast<std::size_t>(V)]; }
  // Gives `view` a cursor of its own on the variants table and puts it on variant V's record
  // (false when there is none).
  bool LocateVariant(TMemTable& view, int V) const;
  // The law edition's name ("GEG 2024").
  QString LawVersion() const;
};

// Inserts a chapter template of the template folder. The office back end falls back to the
// rich-text template of the same name when no office template is delivered.
void InsertKapitelVorlage(TAusgabeWriter& w, const QString& name);
// Inserts the template and gives its table `table` the name `newName`; the write position is the
// table's first cell.
void InsertKapitelTabelle(TAusgabeWriter& w, const QString& name, const QString& table, const QString& newName);
// Writes formatted text into a cell of the current table (bold when asked).
void CellF(TAusgabeWriter& w, int col, int row, const QString& fmt, const QVariantList& args = {}, bool bold = false);
// The variant's kernel building; raises EOutputException when the variant has none.
const kernel::TDIN18599Building& KernelBuilding(const TKapitelKontext& k, int V);
