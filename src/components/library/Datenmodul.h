#pragma once
// The library data module: every library of the system (the library tables of the database
// folder, the standard chart and table definitions, postcodes, the certificate archive, the
// reference tables and the in-memory material copies), the rules every library record obeys
// ("GUID" on creation, "Update" marked on every user edit, guarded deletion of delivered
// records) and the shared record operations. One instance, `Data`, created at program start
// before the database start-up; everything else reaches the libraries only through it.

#include <QChar>
#include <QString>
#include <functional>

#include "components/library/DataSetAccess.h"
#include "librarydb/LibConnection.h"
#include "librarydb/LibTable.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemTable.h"

#include <memory>
#include <vector>

class IDataSetAccess;
class ILibraryDialogs;
struct TReferenceTableDef;
class TMemDetailLink;

class TData {
public:
  TData();
  ~TData();  // closes every table and disconnects (DataDestroy)
  TData(const TData&) = delete;
  TData& operator=(const TData&) = delete;

  // ---- connections ----
  TLibConnection AdsConnection;          // library folder (DBPath)
  TLibConnection AdsConnectionStandard;  // ResPath + "Default/" (built copy in the overlay)
  TLibConnection PLZAdsConnection;       // postcodes
  TLibConnection AdsConnectionEAW;       // archive of issued certificates

  // ---- library tables ----
  TLibTable BSTTabelle, BSTLookup, BSTLookup2, BSTLCATabelle, BSTLCALookup;
  TLibTable BauteilTabelle, BausteinTabelle, FenstDBTabelle, FensterQNGTabelle, TarifTabelle;
  TLibTable WBTabelle, GrafikTabelle, TabellenTabelle, AnlagenDBTabelle;
  TLibTable StandardTabellenTabelle, StandardGrafikenTabelle;
  TLibTable FormelTabelle, NutzungTabelle, SondernachweisTabelle;
  TLibTable PLZTabelle, AdsTableEAW;

  // ---- reference tables (read-only, filled at start from the resource folder) ----
  TMemTable BauteilTypTabelle, FensterTypTabelle, WBTypTabelle, BSTTypTabelle, BSTNormTabelle;
  TMemTable BSTLCAVersionTabelle, QNGTypesTabelle, KGTabelle, Anlagen2Tabelle, EnergieInputTabelle2;
  TMemTable AnlagenDetailTabelle, VarTabelle, FormTabelle, GrafikwerteTabelle, TabellenWerteTabelle;
  TMemTable AusrichtungsTabelle, AusrichtungsTabelle2, KlimaTabelle, NWGTypTabelleGEG;
  TMemTable Bauteilnachweis13Tabelle, ETRTabelle, tblUserProfiles, tblDHWProfiles, PrinzipskizzenTabelle;
  TMemTable KostenTabelle, QNGMaterialTabelle, QNGETRTabelle, QNGClassTabelle;
  // Further cursors on the same rows.
  TMemTable Bauteilnachweis13Tabelle2;  // filtered to "Typ = 7", the cases of window constructions
  TMemTable BTNachweisLookup;
  TMemTable QNGMaterialLookup;          // current index "Code"
  // In-memory copies of the materials and their life-cycle rows (refreshed after every post and
  // delete of a material or a life-cycle row).
  TMemTable BSTLookup3, BSTLookup4, BSTLookup5, BSTLCALookup3;
  TMemTable kbmMemTableImport;  // receives the structure of a library table for an import
  // Data sources for data-aware controls (bound on the main thread once the start is done).
  TMemDataSource BSTLookup3DataSource;
  TMemDataSource NWGTypDataSource;  // non-residential building types: key "ID", display "Bezeichnung"
  void BindDataSources();
  TMemTable tblValidation;      // validation rows of the kernel-side exports

  // The in-memory table of a reference file's definition (its `Table` name).
  TMemTable* ReferenceTable(const QString& tableName);
  // Loads one reference table from a file (any thread before the database is marked loaded)
  // and opens the cursors that share its rows. Raises on a missing or unreadable file.
  void LoadReferenceTable(const TReferenceTableDef& def, const QString& fileName);
  // Builds BSTLookup3..5 and BSTLCALookup3 from the open library tables and links the
  // life-cycle tables as details of the materials.
  void BuildMaterialLookups();
  void RefreshMaterialCopies();
  void RefreshLCACopies();

  // ---- opening (main thread; the database start-up calls these in this order) ----
  // Opens the library tables and, after "Anlagen.adt", the two standard tables, then
  // "Formel.adt", "UP.adt", "Sondernachweis.adt". Raises ELibDatabaseError.
  void OpenLibraryTables();
  void CloseLibraryTables();
  void OpenPLZTable();
  void OpenArchiveTable();

  // ---- shared record operations ----
  // The datasets may be library tables, in-memory tables (the project's) or access objects.
  void CopyRecord(TDataSetRef SourceTbl, TDataSetRef DestTbl, bool bCreateNewGUID, QChar Mode);
  // Appends a duplicate of the current record and leaves the cursor on it; " (Kopie)" is added
  // to the name column with bAddKopie. Child rows are not duplicated.
  void DoubleRecord(TLibTable* Table, bool bAddKopie, bool bCreateNewGUID);
  bool DataIsEqual(TDataSetRef SourceTbl, TDataSetRef DestTbl);
  bool AufbauIsEqual(TDataSetRef SourceTbl, TDataSetRef DestTbl);
  // Positions BSTLookup on the material with that "GUID" (without regard to case).
  bool LocateBSTGUID(const QString& guid);
  // Shows only the materials whose name contains the text (empty: all); the text is bound as a
  // parameter, never part of the SQL text.
  void SetBSTFilter(const QString& searchText);

  // ---- delivered updates ----
  // Applies the new update files "dbupdate/" + strDBName + "." + 1..9 + ".xml" to DestTable,
  // identifying records by strField; records whose "Update" is not 0 stay untouched. Each file
  // is applied in one transaction and entered in "dbupdates.ini" only after it succeeded; a
  // failing file changes nothing, stays unregistered and raises.
  void PerformDBUpdate(const QString& strDBName, const QString& strField, TLibTable* DestTable);
  // Folder of the update files and of the register (default: "dbupdate" of the resource folder,
  // the register written to the per-user copy).
  std::function<QString(const QString& fileName)> UpdateReadPath;
  std::function<QString(const QString& fileName)> UpdateWritePath;

  // ---- event handlers, bound to the tables by name; library windows put them back ----
  void GUIDTabelleNewRecord(TLibTable& t);
  void BSTTabelleAfterOpen(TLibTable& t);
  bool BSTTabelleBeforePost(TLibTable& t);
  void BSTTabelleAfterPost(TLibTable& t);
  // Counts the changes of the material table (posts and deletions), so that a reader that keeps
  // the materials it read knows when to read them again.
  quint64 BaustoffStand() const { return m_baustoffStand; }
  bool BSTTabelleBeforeDelete(TLibTable& t);
  void BSTTabelleAfterDelete(TLibTable& t);
  bool BauteilTabelleBeforePost(TLibTable& t);
  void BauteilTabelleAfterPost(TLibTable& t);
  bool BausteinTabelleBeforePost(TLibTable& t);
  void BausteinTabelleAfterPost(TLibTable& t);
  bool BausteinTabelleBeforeDelete(TLibTable& t);
  bool FenstDBTabelleBeforePost(TLibTable& t);
  void FenstDBTabelleAfterPost(TLibTable& t);
  bool FenstDBTabelleBeforeDelete(TLibTable& t);
  bool TarifTabelleBeforePost(TLibTable& t);
  void TarifTabelleAfterPost(TLibTable& t);
  bool WBTabelleBeforePost(TLibTable& t);
  void WBTabelleAfterPost(TLibTable& t);
  bool WBTabelleBeforeDelete(TLibTable& t);
  bool GrafikTabelleBeforePost(TLibTable& t);
  void GrafikTabelleAfterPost(TLibTable& t);
  bool GrafikTabelleBeforeDelete(TLibTable& t);
  bool TabellenTabelleBeforePost(TLibTable& t);
  void TabellenTabelleAfterPost(TLibTable& t);
  bool TabellenTabelleBeforeDelete(TLibTable& t);
  bool NutzungTabelleBeforeEdit(TLibTable& t);
  bool NutzungTabelleBeforePost(TLibTable& t);
  void NutzungTabelleAfterPost(TLibTable& t);
  bool NutzungTabelleBeforeDelete(TLibTable& t);
  void SondernachweisTabelleNewRecord(TLibTable& t);
  bool SondernachweisTabelleBeforePost(TLibTable& t);
  void SondernachweisTabelleAfterPost(TLibTable& t);
  // Puts every table's own handlers back.
  void HookOwnEvents();

  // ---- what the module needs of its surroundings ----
  ILibraryDialogs* Dialogs = nullptr;  // default: message boxes over the main window
  // "Löschen von Standard-Datenbankeinträgen zulassen"; the program sets it to the settings row at
  // start; unset, standard entries cannot be deleted.
  std::function<bool()> AllowDeleteStandardEntries;
  // Waits for the database start (default: returns at once).
  std::function<void()> WaitForDatabase;

private:
  void SetupMemoryTables();
  ILibraryDialogs& Ui();
  bool AllowDelete() const;
  bool GuardedDelete(TLibTable& t, bool refused, const QString& refusal, const QString& questionStart,
                     const QString& nameColumn, const QString& questionEnd);
  qint64 m_BSTPosition = -1;
  quint64 m_baustoffStand = 0;
  ILibraryDialogs* m_defaultDialogs = nullptr;
  // Unfiltered cursors from which the in-memory copies are taken.
  TLibTable m_BSTSnapshot{QStringLiteral("BSTSnapshot")};
  TLibTable m_LCASnapshot{QStringLiteral("BSTLCASnapshot")};
  std::vector<std::unique_ptr<TMemDetailLink>> m_links;
  int m_changeListener = 0;
  int m_suspendCopies = 0;     // > 0 while a delivered update writes many records
  bool m_copiesStale = false;
  friend class TCopyRefreshPause;
};

// The one instance (created by the program's main block).
extern TData* Data;

// The hot-water profile of a zone without hot-water demand: not among the library's hot-water
// profiles ("dhwprofile.adb"); the zone page lists it first, under this name.
inline QString NoDHWDemandProfile() { return QStringLiteral("dhw00_NoDemand"); }
inline QString NoDHWDemandName() { return QStringLiteral("kein Warmwasserbedarf"); }
