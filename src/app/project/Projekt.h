#pragma once
// TfrmProjekt: the project window, one multiple-document child of the main window per open
// project. It holds the project's state (TProjektZustand), shows its tables on 14 pages, binds
// the main window's project commands while it is the active child, and reads, saves, undoes and
// closes the project. The rules of the tables are TTabellenRegeln; this class is the thin window
// over them.

#include <QMap>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "calc/driver/CalcDriver.h"
#include "calc/driver/CalcStores.h"
#include "calc/technik/TechnikModell.h"
#include "calc/proofs/NachweisAuswertung.h"
#include "components/physics/DataQNGMaterialQuelle.h"
#include "project/state/ProjektZustand.h"
#include "project/state/TabellenRegeln.h"
#include "project/storage/ProjektDatei.h"
#include "project/storage/UndoStack.h"
#include "shared/Enums.h"

class QTabWidget;
class TDataGrid;
class TDBNavigator;
class TMemDataSource;
class TfrmMain;
class TProjektAuswertungen;
class TProjektCalcHost;
class TProjektFensterZustand;

// The project window's minimum client size.
inline constexpr QSize kProjektMindestgroesse{950, 590};

class TfrmProjekt : public QWidget {
  Q_OBJECT
public:
  // `tempBase`: the program's temporary folder, in which the window makes its own folder.
  TfrmProjekt(TfrmMain* main, const QString& projektFile, const QString& tempBase, TPrjMode mode, bool tavikImport);
  ~TfrmProjekt() override;

  // FormCreate: a new project or the opened file in a consistent state. False when opening
  // failed; the error box was shown and the window must be closed (CloseFlag stays set).
  bool FormCreate();

  TProjektZustand& Zustand();
  TTabellenRegeln& Regeln() { return regeln_; }
  TUndoStack& Undo() { return *undo_; }
  TfrmMain* MainForm() const { return main_; }
  TCalcStores& Stores() { return stores_; }
  // Economics, consumption and life cycle of the variants (the consumption entries of the project).
  TProjektAuswertungen& Auswertungen() { return *auswertungen_; }
  // The evaluation after a calculation (economics, measured consumption) of variant V; the
  // result display runs it where no kernel calculation does (the consumption certificate).
  void CalcProjektAuswertung(int V);
  const QString& TempDir() const { return tempDir_; }
  // Where the project's file dialogs start: its folder, or the documents folder while it was never
  // saved (not the program's working folder).
  QString DialogFolder();

  // ---- saving and closing ----
  // Saves under the file's name, or asks for one; true when the project was written.
  bool Save();
  bool SaveAsClick();
  // The close question; false keeps the window (a cancelled or failed save keeps the edits).
  bool FormCloseQuery();
  // The program is ended from outside: what is typed goes into its record, a changed project is
  // written into its backup whatever the backup timer says (unless backups are switched off),
  // and the window closes without the save question from now on. True when a backup was written.
  bool BackupForEnd();

  // ---- plumbing ----
  bool Modified() const;
  void SetModified(bool on);
  void PostAllTables();
  void CancelAllTables();
  void DisableTableControls();
  void EnableTableControls();
  int GetNewID();
  void HookTableEvents(TMemTable* table, bool hook);
  // Leaving a project-level control: marks modified and starts the timer by the control's Tag.
  void ModifiedEvent(QWidget* sender);
  void ModifiedTimerTimer();
  QTimer ModifiedTimer;
  // Row dragging within a grid of a kind.
  void ReorderRows(int kind, int sourceRow, int destRow);
  void SortTableOnSortInfo(int varNr, TMemTable* table, TDataGrid* grid);
  void ColumnHeaderClick(int kind, const QString& field);

  // ---- variants ----
  void SetAktiveVariante(int varNr);
  // restartUndo false: an undo step rebinds the restored tables and keeps the history.
  void ActivateVariante(int varNr, bool restartUndo = true);
  void FillVarCombo();

  // ---- activation and pages ----
  void WMMDIActivate(bool gaining);
  void DisableProjektCommands();
  void AttachGrids();
  void DetachGrids();
  void ShowPage(int index);
  // Page menu of the main window: the entry's tag selects the page (13 the LCA page).
  void PageSelectPMClick(int tag);
  // After an undo or redo: the page of the changed kind ("Bauteil", "Zone", …) and, for an ID
  // above 0, that record of the active variant's table.
  void ShowUndoTarget(const QString& kind, int id);
  QTabWidget* ProjektNotebook = nullptr;
  TDataGrid* Grid(int kind) const { return grids_.value(kind); }
  TDBNavigator* Navigator(int kind) const { return navigators_.value(kind); }
  TMemDataSource* DataSource(int kind) const { return sources_.value(kind); }
  TMemDataSource* ProjektDataSource = nullptr;
  TMemDataSource* Projekt2DataSource = nullptr;
  TMemDataSource* VariantenDataSource = nullptr;
  TMemDataSource* BerichtDataSource = nullptr;

  // Residential or non-residential: the state and its tables, then what the window shows for the
  // kind. Nothing happens when the kind is already set.
  void SetPrjMode(TPrjMode mode);
  // Shows and enables the controls of the current kind.
  void ApplyPrjMode();

  // The window caption: file path without extension (or "Neues Projekt DIN18599") and variant.
  QString CaptionText() const;
  // The name of a project not saved yet (window title, save question).
  static QString NeuesProjektName();

  // Closing empties the message panel unless set (the validation run collects its lines there
  // over several projects).
  bool KeepMessagesOnClose = false;

  // The dialog results tests answer (null: the real boxes).
  std::function<int(const QString& text)> AskSaveChanges;  // QMessageBox::Yes, No or Cancel
  std::function<QString()> AskSaveFileName;

signals:
  // The kind of building changed (after ApplyPrjMode).
  void PrjModeChanged();

protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  friend class TProjektFensterZustand;
  // Leaves the typed text of the focused field in its record and the project-level tables
  // posted; marks the project modified where a table holds changes not yet posted.
  void TakeUnpostedInput();
  bool endingFromOutside_ = false;
  // Whether the library databases were read when the pages (and their choice lists) were built.
  bool databaseAtBuild_ = true;
  void BuildPages();
  QWidget* GridPage(int kind, TMemDataSource* source, const QString& name);
  QWidget* ProjektPage();
  void ConnectGrid(int kind, TDataGrid* grid, TDBNavigator* nav);
  void ShowRefusal(const QString& text);
  void BindRecordRules();
  void FormClose();
  QList<int> SelectedIDs(int kind) const;

  TfrmMain* main_;
  std::unique_ptr<TProjektFensterZustand> z_;
  TTabellenRegeln regeln_;
  std::unique_ptr<TProjektDatei> datei_;
  std::unique_ptr<TUndoStack> undo_;
  TCalcStores stores_;
  std::unique_ptr<TNachweisAuswertung> proofs_;
  std::unique_ptr<TBibliotheksQuellen> quellen_;
  QStringList usedBaustoffe_;
  std::unique_ptr<TProjektCalcHost> calcHost_;
  std::unique_ptr<TTechnikModell> technik_;  // the services of a variant into its kernel building
  std::unique_ptr<TCalcDriver> driver_;
  std::unique_ptr<TProjektAuswertungen> auswertungen_;  // economics, consumption, life cycle
  QString tempDir_;
  QString tempBase_;
  bool tavikImport_ = false;
  bool closed_ = false;
  QMap<int, TDataGrid*> grids_;
  QMap<int, TDBNavigator*> navigators_;
  QMap<int, TMemDataSource*> sources_;
  QList<TMemTable*> hooked_;
};

// The hooks by which the frame creates project windows (new, opened, handed over, dropped).
void InstallProjektWindowHooks();

// The open project window other than `except` whose project is `file`, if any. Writing over
// that file would be undone (or undo the other window's work) when that window saves.
TfrmProjekt* ProjektWindowHolding(TfrmMain* main, const QString& file, const QWidget* except = nullptr);
// The refusal of a save that would write over such a file.
QString OpenProjektNotOverwrittenText(const QString& file);
