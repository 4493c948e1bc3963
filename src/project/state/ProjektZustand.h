#pragma once
// The complete state of one open project as the project window holds it: the project-level
// tables, the 30 variant slots with their change recorders, the storage records, the dirty flags
// of the variants and the guard flags that stop handlers from re-entering. The window owns one;
// the calculation, the record rules and the tests work on it without a window.

#include "components/physics/BauteilRechnung.h"
#include "project/storage/ProjektDaten.h"
#include "project/storage/ProjektTabellenHost.h"
#include "project/tables/ProjektTabellenSlots.h"
#include "project/tables/PrjTables.h"

#include <array>
#include <functional>

// The members come first so that the table host can refer to them.
struct TProjektSpeicher {
  TPrjTables PTabellen;
  TProjektTabellenSlots Slots;
  TProjektDaten Daten;
};

class TProjektZustand : public TProjektSpeicher, public TProjektTabellenHost {
public:
  explicit TProjektZustand(TPrjMode mode);
  TProjektZustand(const TProjektZustand&) = delete;
  TProjektZustand& operator=(const TProjektZustand&) = delete;

  static constexpr int kSlots = TProjektTabellenSlots::kSlotCount;

  // Set when a variant's results are out of date; every slot starts dirty.
  std::array<bool, kSlots> VarIsDirty{};
  // The report page has shown the variant's report list (with the default selection, had it
  // been empty): an empty list is the user's choice from then on and stays empty.
  std::array<bool, kSlots> BerichtGezeigt{};

  // Guard flags; NoCalcFlag, NoUndoFlag, NoPicture and BackupTimerFlag live in Daten.
  bool CloseFlag = false;        // opening in progress or failed
  bool NoDetailFlag = false;     // bulk change: detail displays are not refreshed
  bool CalcRunning = false;      // a calculation runs; the modified timer skips its tick
  bool NoModifiedTimer = false;  // the modified timer's tick does nothing
  bool NoRefCalcFlag = false;
  bool OnCalcExceptionRaise = false;
  bool OnVerbrauchExceptionRaise = false;

  TPrjMode PrjMode() const { return Daten.PrjMode; }
  // Residential or non-residential: stores the kind, the options' residential flag and, in the
  // tables of every open variant, what the kind decides there (the light transmittance of window
  // constructions required for non-residential buildings, the default reduction factor of the
  // window frames). False when the kind was already set.
  bool SetPrjMode(TPrjMode mode);
  int AktiveVariante() const { return Daten.AktiveVariante; }
  QString AktiveVarName;

  bool Modified() const { return Daten.Modified; }
  // Stores the flag and tells the window (save commands, status bar).
  void SetModified(bool on);
  void ShowModified(bool on) override { SetModified(on); }
  std::function<void(bool)> OnModifiedChanged;

  // The calculation of a variant (variant number, calculation mode). The window sets it to the
  // calculation driver; it returns at once while NoCalcFlag is set.
  std::function<void(int varNr, int calcMode)> CalcProjektHook;
  void CalcProjekt(int varNr, int calcMode);

  // The table of a kind in the active variant's slot (1 to 10, 12), null when the slot is empty.
  TMemTable* ActiveTable(int kind) const;
  TMemTable* ActiveCalcTable(int kind) const;

  // ---- components of the variants ----
  // Per-variant results of the elements, and the project inputs of their calculation (the
  // calculation driver fills the climate and parameter parts).
  TBTRechnungen BTRechnung;
  TBauteilKontext BauteilKontext;
  TBauteilTabellen BauteilTabellen(int varNr) const;
  // All elements of a variant; one element (its "Anetto" from the result).
  void CalcBauteileVar(int varNr);
  void RecalcElement(int varNr, int id);
  // Gives up the element's result record (nothing when it has none).
  void DropBTRechnung(int varNr, int id);
  // Uw of every window of a window construction.
  void CalcFensterVar(int varNr, int aufbauID);
  double FensterRA(const TMemTable& fenster) const;
  double FensterPA(const TMemTable& fenster) const;
  double FensterUw(const TMemTable& fenster, TMemTable& calcFAufbau) const;
  double FAufbauGtot(const TMemTable& fAufbau) const;
  // "Verlust" := "Laenge" x "Anzahl" x "WBVFaktor" of the row being edited.
  void WbrueckenVerlust(TMemTable& wb) const;
  // Deletes the life-cycle positions of a window construction in variant `target` and, when
  // source >= 0, copies those of variant `source` into it.
  void CopyQNGFPositions(int source, int target, int aufbauID);
  // The rows of variant v that still use the row `id` of kind `kind`, as a refusal text naming
  // them; empty when nothing uses it.
  QString UsersOf(int varNr, int kind, int id) const;

  // ---- variant registry ----
  // Position in VariantenListe of the variant with this number (the last matching entry);
  // raises EInternException when there is none.
  int VIndexOf(int varNr) const;
  bool VIsValid(int varNr) const;
  bool VIsActive(int varNr) const;
  bool VIsActive(const QString& name) const;
  // Number of a registered name; raises EInternException for an unknown name.
  int VNrOf(const QString& name) const;
  // Report heading of a variant (the text after "/").
  QString VUeberschrift(int varNr) const;
  // The smallest free number from 1; raises EInternException when all 29 are used.
  int NewVarNr() const;
  // Numbers of all registered variants in display order (master data first).
  QList<int> VariantNumbers() const;

  // A new project: the project record with its creation date, the 30 variant rows, the master
  // data's tables and, for a residential project, the zone "Wohnbereich".
  void InitNewProjekt(const QString& reportVariablesFile);

  // Report module names of older files, by the rename list of the resource folder.
  void RenameBerichtItems() override;

private:
  // Number part of the registry line at a position; -1 when it is no integer.
  int NumberAt(int position) const;
};
