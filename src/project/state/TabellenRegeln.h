#pragma once
// The table events of the active variant's building-model tables: identity and defaults of new
// rows, the checks before a row is stored, what a stored row changes elsewhere (recalculation,
// windows following their element, the variants of the master data, undo), deletion with its
// dependent rows, and the copy of a row.
//
// A refusal shows a box "Fehler" through the project's dialogs and ends the operation with the
// silent abort (EAbort); the row stays in its edit or insert state.

#include "project/delta/DeltaHandler.h"
#include "shared/Enums.h"

#include <QString>
#include <QVariant>
#include <QList>
#include <array>
#include <functional>
#include <optional>

class TMemField;
class TMemTable;
class TProjektZustand;

class TTabellenRegeln {
public:
  explicit TTabellenRegeln(TProjektZustand& zustand) : z_(zustand) {}

  // ---- what the window supplies (all optional) ----
  std::function<void()> DisableTableControls, EnableTableControls;
  std::function<void(const QString& description)> CreateUndoStream;
  // The dialog "Synchronisation mit den Varianten": the chosen mode, VarSyncArray filled.
  std::function<TSyncMode(bool hideUnchangedOption)> AskSyncMode;
  std::function<void(const QString& caption, const QString& text)> ShowInfo;
  // "ID"s of the selected grid rows of a kind, in selection order (multi-row editing).
  std::function<QList<int>(int kind)> SelectedIDs;
  // The page's part of the after-scroll handling.
  std::function<void(TMemTable& table)> AfterScrollPage;
  // The page's part of the checks before a row is stored (after the table's own; may refuse).
  std::function<void(TMemTable& table)> BeforePostPage;
  // The page's part of the after-post handling, once the record is stored and calculated.
  std::function<void(TMemTable& table, int id)> AfterPostPage;
  // The page's refusals of a deletion (they end it with EAbort), before dependent rows go.
  std::function<void(TMemTable& table)> BeforeDeletePage;
  // The setting "Kopieren von Bauteilen in Varianten zulassen".
  std::function<bool()> CopyInVariantsAllowed;
  // Brings the elements and windows a drawn room owns in variant v in line with the room record
  // (after a room was posted, copied or synchronised into a variant).
  std::function<void(int roomID, int v)> CreateRoomElements;

  // Variants chosen in the synchronisation dialog, by list position 1 to 29.
  std::array<bool, 30> VarSyncArray{};

  // Puts the events on a table (its Tag is the kind) or takes them off.
  void HookTableEvents(TMemTable& table, bool hook);

  void TabelleNewRecord(TMemTable& t);
  void TabelleBeforeInsert(TMemTable& t);
  void TabelleBeforeChange(TMemTable& t);
  void TabelleBeforePost(TMemTable& t);
  void TabelleAfterPost(TMemTable& t);
  void TabelleAfterCancel(TMemTable& t);
  void TabelleBeforeDelete(TMemTable& t);
  void TabelleAfterDelete(TMemTable& t);
  void TabelleAfterScroll(TMemTable& t);

  // A value typed over a formula-backed quantity: the table behind it is dropped or, when the
  // user keeps it, its sum is written back. Windows recompute their shares and Uw.
  void SpreadFlaecheChange(TMemField& field);
  // The formula memo and "used" flag of a value field of a kind; false when it has none.
  static bool FormulaOf(int kind, const QString& valueField, QString& memo, QString& flag);

  // The life-cycle positions of window construction `aufbauID` were changed in the master data
  // without a post of the construction ("LCA-Daten...", the positions its construction dialog
  // calculates): they go into the variants that hold the construction, in the synchronisation
  // mode a post of the construction would use.
  void FensterPositionenGeaendert(int aufbauID);

  // The copy buttons: Tag 1 elements, 2 windows, 3 summer rooms, 4 lighting areas,
  // 5 constructions, 6 rooms, 7 window constructions.
  void CopyRecord(int tag);

  // In the calculation copies of variant v: room-owned elements and windows of the room are
  // deleted, the others lose their room.
  void ClearRoomReferences(int roomID, int v);

  // Undo description of a posted ("geändert;") or deleted ("gelöscht;") row; empty for kind 12.
  static QString UndoDescription(int kind, const QString& name, int id, bool deleted);
  static QString KindWord(int kind, bool deleted);
  static QString NameField(int kind);
  static int HeatingToDHWSubTyp(int subTyp);

  // Start values captured when editing starts, read by the after-post handling.
  int OldBauteilNr = 0, NewBauteilNr = 0, ChangedGeneratorSubType = 0;
  bool WasDsInsert = false;
  // "ID" of the row the last before-post of a hooked table saw.
  int PostedID = 0;
  QString DeletedName;
  int DeletedID = 0, DeletedBTNr = 0, DeleteConnectionID = 0;

private:
  [[noreturn]] void Refuse(const QString& text);
  bool IsCalcCopy(const TMemTable& t) const;
  bool HasVariants() const;
  // 1 never, 2 ask, 3 always (the project's synchronisation option).
  int SyncOption() const;
  TSyncMode ChooseSyncMode(int kind, bool forDeletion);
  bool TakesPart(TSyncMode mode, int position) const;
  void CheckUnique(TMemTable& t, const QString& field, const QString& text);
  void RecalcElement(int v, int id);
  void SyncToVariants(TMemTable& t, int kind, TSyncMode mode);
  void AfterPostByKind(TMemTable& t, int kind, int id);
  void MultiRowEdit(TMemTable& t, int kind, int id);
  void DeleteInVariants(TMemTable& t, int kind, int id);
  bool MultiRowDelete(TMemTable& t, int kind);
  void ServiceCompanions(TMemTable& t, int id);
  // The element row in `t` holds no tilt of its own yet: its present tilt is the default.
  void NeueNeigung(const TMemTable& t);
  void NewServicesRowKind(TMemTable& t);

  TProjektZustand& z_;
  bool scrolling_ = false;
  const TMemTable* postedTable_ = nullptr;  // the table PostedID belongs to
  int newRowID_ = 0;                        // "ID" the last new row of a hooked table received
  // The years a new services row may start with: the project's services year, the column's own.
  QVariant newRowServicesYear_, newRowDefaultYear_;
  QList<int> selectedAtPost_;               // the grid's chosen rows when the posted row was posted
  // An element without a tilt of its own yet (a new one, or one without a construction): its
  // "ID" and the default tilt it holds, which follows the kind of the construction chosen.
  int neigungID_ = 0;
  std::optional<double> neigungVorgabe_;
};

// A services row that describes a photovoltaic system.
bool IstPVAnlage(int typ, int funktion, int subTyp);

// Moves the view to the row with this "ID" when id > 0 and it stands on another row.
void LocateByID(int id, TMemTable& table);
