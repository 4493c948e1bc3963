// The table plumbing of the project window: hooking the active variant's tables, posting and
// cancelling all tables, the modified mark and its timer, record IDs, row order and saved sort
// orders, and the activation of a variant.
#include "app/options/OptionenSeite.h"
#include "app/options/ProjektBefehle.h"
#include "app/Main.h"
#include "app/project/BerichtSeite.h"
#include "app/project/Projekt.h"
#include "app/project/ProjektFensterZustand.h"
#include "components/library/Datenmodul.h"
#include "dataui/DataGrid.h"
#include "dataui/DBControls.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTableModel.h"
#include "project/storage/ProjektArchiv.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/tables/PrjTables2.h"
#include "shared/Abort.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTabWidget>

namespace {

// Order in which PostAllTables posts the active variant's tables; CancelAllTables and the two
// control-locking methods walk the same list. A kind missing here would keep its open edit when
// everything else is posted, and would stay live while the others are locked.
constexpr int kPostOrder[] = {kindFlaechen, kindAufbau, kindFenster, kindFAufbau, kindZonen, kindWBruecken,
                              kindRaum, kindBeleuchtung, kindEnergie, kindRoom, kindQNG};
// Holds the same kinds as kPostOrder in another sequence. SetAktiveVariante unhooks by this list
// and ActivateVariante hooks by it, so a new table kind with row rules has to be added here as
// well.
constexpr int kHookedKinds[] = {kindFlaechen, kindAufbau, kindFAufbau, kindFenster, kindEnergie, kindWBruecken,
                                kindRaum,     kindZonen,  kindRoom,    kindBeleuchtung, kindQNG};

// An inserted row that is not posted yet counts as editing too, so posting and cancelling cover
// new rows as well as changed ones.
bool Editing(const TMemTable& t) { return t.State() == dsEdit || t.State() == dsInsert; }

// The "SortOrder" a row at position i gets when the row at s moves to d.
int NewSortOrder(int i, int s, int d) {
  // Moving down: the rows between close the gap by stepping up one. With s=1 and d=3, positions
  // 0,1,2,3,4 get 0,3,1,2,4.
  if (s < d) {
    if (i == s) return d;
    if (i > s && i <= d) return i - 1;
    return i;
  }
  // Moving up: the rows from the target to just before the source make room by stepping down one.
  // With s=3 and d=1, positions 0,1,2,3,4 get 0,2,3,1,4. If s equals d, each row keeps its
  // position.
  if (d < s) {
    if (i >= d && i < s) return i + 1;
    if (i == s) return d;
    return i;
  }
  return i;
}

}  // namespace

// ---- hooking ----

void TfrmProjekt::HookTableEvents(TMemTable* table, bool hook) {
  // hooked_ holds each hooked table once, whichever variant it belongs to, so ActivateVariante can
  // release them all without asking which variant was shown before. A null table is ignored, which
  // lets callers pass a kind the variant lacks.
  if (!table) return;
  regeln_.HookTableEvents(*table, hook);
  if (hook) {
    if (!hooked_.contains(table)) hooked_ << table;
  } else {
    hooked_.removeAll(table);
  }
}

// ---- modified mark and timer ----

namespace {
// The place name of a postcode in the library, empty when unknown; never raises.
QString Ortsname(const QString& plz) {
  try {
    if (!Data || !Data->PLZTabelle.Active() || plz.trimmed().isEmpty()) return {};
    if (!Data->PLZTabelle.Locate(QStringLiteral("Postleitzahl"), {plz.trimmed()})) return {};
    return Data->PLZTabelle.AsString(QStringLiteral("Ortsname"));
  } catch (...) {
    return {};
  }
}
}  // namespace

// The sender's tag decides what follows: 0 never starts the calculation timer, 2 and 3 are the two
// postcode fields, and any other value starts it. The modified mark is set only while one of the
// three project-level tables is being edited. Nothing happens at all while NoCalcFlag is set.
void TfrmProjekt::ModifiedEvent(QWidget* sender) {
  TProjektZustand& z = *z_;
  if (z.Daten.NoCalcFlag || !sender) return;
  const int tag = TagOf(sender);
  if (Editing(z.PTabellen.ProjektTabelle)) {
    z.SetModified(true);
    // The building's postcode fills its place and calculates; the customer's only fills it.
    if (tag == 2 || tag == 3) {
      auto* edit = qobject_cast<TDBEdit*>(sender);
      const QString ort = edit ? Ortsname(edit->text()) : QString();
      // An unknown postcode leaves the place as typed and, for tag 2, does not start the timer
      // either.
      if (!ort.isEmpty()) {
        z.PTabellen.ProjektTabelle.FieldByName(tag == 2 ? QStringLiteral("Ort") : QStringLiteral("BHOrt")).SetAsString(ort);
        if (tag == 2) ModifiedTimer.start();
      }
    }
  }
  if (Editing(z.PTabellen.ProjektTabelle2)) z.SetModified(true);
  if (Editing(z.PTabellen.VariantenTabelle)) z.SetModified(true);
  if (tag != 0 && tag != 2 && tag != 3) ModifiedTimer.start();
}

void TfrmProjekt::ModifiedTimerTimer() {
  ModifiedTimer.stop();
  TProjektZustand& z = *z_;
  // While a calculation runs or a variant is being activated, the tick is dropped and not
  // rescheduled; ActivateVariante calculates by itself. A failed post raises EAbort, which ends up
  // in the catch below, so nothing is calculated from half-posted tables.
  if (z.CalcRunning || z.NoModifiedTimer) return;
  try {
    PostAllTables();
    z.CalcProjekt(z.AktiveVariante(), calcAll);
  } catch (...) {
    // the calculation reports its own failures
  }
}

// ---- posting ----

void TfrmProjekt::PostAllTables() {
  TProjektZustand& z = *z_;
  try {
    // Runs before the checks below, so that input it commits is still seen by the Modified test
    // and goes out with the posts.
    CommitFocusedInput(this);
    // The modified state is gathered from all three tables before the first Post, so it does not
    // depend on what posting does to a table's own flag.
    for (TMemTable* t : {&z.PTabellen.ProjektTabelle, &z.PTabellen.ProjektTabelle2, &z.PTabellen.VariantenTabelle})
      if (t->Modified()) z.SetModified(true);
    for (TMemTable* t : {&z.PTabellen.ProjektTabelle, &z.PTabellen.ProjektTabelle2, &z.PTabellen.VariantenTabelle})
      if (Editing(*t)) t->Post();
    if (z.Slots.Slot(z.AktiveVariante()))
      for (int kind : kPostOrder)
        if (TMemTable* t = z.ActiveTable(kind); t && Editing(*t)) t->Post();
  } catch (const EAbort&) {
    throw;
  } catch (const EMemTableError& e) {
    // The user is told here, and the error goes on as EAbort, so callers stop without a second
    // message. Tables earlier in the order stay posted; later ones are left in edit.
    QMessageBox::critical(this, QStringLiteral("Fehler"), e.Message());
    throw EAbort();
  }
}

void TfrmProjekt::CancelAllTables() {
  TProjektZustand& z = *z_;
  // Each cancel catches its own failure, so one table that refuses does not keep the rest in edit
  // mode.
  auto cancel = [](TMemTable* t) {
    try {
      if (t && Editing(*t)) t->Cancel();
    } catch (...) {
    }
  };
  for (TMemTable* t : {&z.PTabellen.ProjektTabelle, &z.PTabellen.ProjektTabelle2, &z.PTabellen.VariantenTabelle})
    cancel(t);
  for (int kind : kPostOrder) cancel(z.ActiveTable(kind));
}

// Covers the tables of all variants that have a slot, not just the active one. Pair it with
// EnableTableControls on every path, because NoDetailFlag also stays set until then.
void TfrmProjekt::DisableTableControls() {
  TProjektZustand& z = *z_;
  z.NoDetailFlag = true;
  for (int nr : z.VariantNumbers())
    if (TPrjTables2* s = z.Slots.Slot(nr))
      for (int kind : kPostOrder)
        if (TMemTable* t = s->LiveTable(kind)) t->DisableControls();
  z.PTabellen.VariantenTabelle.DisableControls();
}

void TfrmProjekt::EnableTableControls() {
  TProjektZustand& z = *z_;
  // Loops until the table reports its controls enabled, so it undoes nested disables too,
  // including any made outside DisableTableControls.
  auto enable = [](TMemTable* t) {
    try {
      while (t && t->ControlsDisabled()) t->EnableControls();
    } catch (...) {
    }
  };
  for (int nr : z.VariantNumbers())
    if (TPrjTables2* s = z.Slots.Slot(nr))
      for (int kind : kPostOrder) enable(s->LiveTable(kind));
  enable(&z.PTabellen.VariantenTabelle);
  z.NoDetailFlag = false;
}

// Hands out the stored counter and saves the next value: with IDCounter at 17 it returns 17 and
// leaves 18. The counter lives in the project table, so the Post also writes whatever edit was
// already open on that row, and the project becomes modified.
int TfrmProjekt::GetNewID() {
  TMemTable& p = z_->PTabellen.ProjektTabelle;
  if (p.IsEmpty()) {
    p.Append();
  } else if (!Editing(p)) {
    p.First();
    p.Edit();
  }
  TMemField& counter = p.FieldByName(QStringLiteral("IDCounter"));
  const int id = counter.AsInteger();
  counter.SetAsInteger(id + 1);
  z_->SetModified(true);
  p.Post();
  return id;
}

// ---- row order and sorting ----

void TfrmProjekt::ReorderRows(int kind, int s, int d) {
  TProjektZustand& z = *z_;
  TDataGrid* grid = grids_.value(kind);
  TMemTable* shown = grid ? grid->DataSet() : nullptr;
  TMemTable* table = kind == kindBericht ? &z.PTabellen.CalcBerichtTabelle : z.ActiveCalcTable(kind);
  if (!shown || !table || s < 0 || d < 0 || !shown->FindField(QStringLiteral("SortOrder"))) return;
  // The grid's rows in their shown order, by ID.
  QList<int> ids;
  // The IDs are copied out before anything is written, since the loop below needs the old
  // positions while SortOrder changes.
  const int idCol = shown->FieldByName(QStringLiteral("ID")).Index();
  for (int r = 0; r < shown->RecordCount(); ++r) ids << shown->RowValue(r, idCol).toInt();
  if (s >= ids.size() || d >= ids.size()) return;
  DisableTableControls();
  try {
    if (kind == kindBericht) {
      // Limits the report table to the active variant's rows before IDs are looked up in it.
      table->SetFilter(QStringLiteral("VarFilter=") + QString::number(z.AktiveVariante()));
      table->SetFiltered(true);
    }
    for (int i = 0; i < ids.size(); ++i) {
      // An ID the table does not have is skipped; the other rows still get the number of their
      // shown position.
      if (!table->Locate(QStringLiteral("ID"), ids[i])) continue;
      table->Edit();
      table->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(NewSortOrder(i, s, d));
      table->Post();
    }
    shown->SortOn(QStringLiteral("SortOrder"));
    if (kind >= 1 && kind <= kSortKinds) {
      // Saves the manual order as this variant's sort order for the kind, so SortTableOnSortInfo
      // applies it again when the variant is next activated.
      TSortInfo& info = z.Daten.PrjSortInfo.At(z.AktiveVariante(), kind);
      info.FieldName = QStringLiteral("SortOrder");
      info.SortOrder = 1;
    }
    z.SetModified(true);
  } catch (const std::exception& e) {
    MOut(3, ExceptionText(e));
  }
  // Reached after a failure as well, so neither the filter nor the disabled controls outlast the
  // move.
  z.PTabellen.CalcBerichtTabelle.SetFiltered(false);
  z.PTabellen.CalcBerichtTabelle.SetFilter(QString());
  EnableTableControls();
  shown->Refresh();
}

void TfrmProjekt::SortTableOnSortInfo(int varNr, TMemTable* table, TDataGrid* /*grid*/) {
  // The table's Tag serves as its kind here; only 1 to kSortKinds have a saved order. The leading
  // :: below picks the free function, as the plain name would mean this method.
  if (!table || table->Tag < 1 || table->Tag > kSortKinds) return;
  try {
    ::SortTableOnSortInfo(z_->Daten.PrjSortInfo, varNr, *table);
  } catch (const std::exception&) {
    // a saved order the table cannot follow is ignored
  }
}

void TfrmProjekt::ColumnHeaderClick(int kind, const QString& field) {
  TDataGrid* grid = grids_.value(kind);
  TMemTable* t = grid ? grid->DataSet() : nullptr;
  if (!t || field.isEmpty() || kind < 1 || kind > kSortKinds) return;
  if (!t->FindField(field)) return;  // a column shown from other tables
  TSortInfo& info = z_->Daten.PrjSortInfo.At(z_->AktiveVariante(), kind);
  // The saved name is cut to kMaxFieldName, so the comparison uses the cut name too; otherwise a
  // long name would never match and could not turn descending. Sorting itself uses the full name.
  const QString name = field.left(TSortInfo::kMaxFieldName);
  // A column sorted ascending turns descending; any other becomes ascending.
  const bool wasAscending = info.FieldName == name && info.SortOrder == 1;
  info.FieldName = name;
  // 1 stands for ascending and 2 for descending: repeated clicks on one column give 1, 2, 1.
  info.SortOrder = wasAscending ? 2 : 1;
  try {
    t->SortOn(field, info.SortOrder == 2 ? ixDescending : 0);
  } catch (const std::exception&) {
  }
  z_->SetModified(true);
}

// ---- variants ----

void TfrmProjekt::SetAktiveVariante(int v) {
  TProjektZustand& z = *z_;
  if (v == z.AktiveVariante()) return;
  // Must come before AktiveVariante changes, because ActiveTable resolves against the active
  // variant and would afterwards return the new one's tables.
  for (int kind : kHookedKinds)
    if (TMemTable* t = z.ActiveTable(kind)) HookTableEvents(t, false);
  z.Daten.AktiveVariante = v;
  z.Daten.RebuildVariantLists();
  z.AktiveVarName = z.Daten.VariantenListe.value(z.VIndexOf(v));
  FillVarCombo();
  ActivateVariante(v);
}

void TfrmProjekt::ActivateVariante(int v, bool restartUndo) {
  TProjektZustand& z = *z_;
  // Keeps ModifiedTimerTimer from posting and calculating while tables are being swapped. It is
  // cleared near the end, after the scroll rules have run.
  z.NoModifiedTimer = true;
  const bool wasModified = z.Modified();
  z.Daten.AktiveVariante = v;
  z.Daten.RebuildVariantLists();
  z.AktiveVarName = z.Daten.VariantenListe.value(z.VIndexOf(v));
  // A failure is kept and rethrown only after the grids are attached again, the lock is applied
  // and the timer flag is cleared, so the window stays usable.
  std::exception_ptr failure;
  try {
    setWindowTitle(CaptionText());
    if (main_ && main_->VarCombo()) {
      QSignalBlocker block(main_->VarCombo());
      main_->VarCombo()->setCurrentText(z.AktiveVarName);
    }
    DetachGrids();
    // A variant's tables are opened the first time it is shown; later activations reuse the slot.
    TPrjTables2* slot = z.Slots.Slot(v);
    if (!slot) {
      z.OpenVarianteTables(v);
      slot = z.Slots.Slot(v);
    }
    // Iterates over a copy, since HookTableEvents removes entries from hooked_ during the loop.
    for (TMemTable* t : QList<TMemTable*>(hooked_)) HookTableEvents(t, false);
    for (auto it = sources_.begin(); it != sources_.end(); ++it) {
      const int kind = it.key();
      TMemTable* t = kind == kindQNGF ? slot->LiveTable(kindQNGF) : slot->LiveTable(kind);
      SortTableOnSortInfo(v, t, grids_.value(kind));
      it.value()->SetDataSet(t);
    }
    for (int kind : kHookedKinds) HookTableEvents(slot->LiveTable(kind), true);
    slot->EnergieLookup.SetFiltered(false);
    slot->EnergieLookup.SetFilter(QString());
    if (!z.PTabellen.VariantenTabelle.Locate(QStringLiteral("Nr"), v))
      MOut(2, QStringLiteral("Schwerer Fehler: Varianten-Tabelle ist fehlerhaft! Bitte die Variante ") + z.AktiveVarName +
                  QStringLiteral(" löschen und neu anlegen!"));
    z.PTabellen.BerichtTabelle.SetFilter(QStringLiteral("VarFilter=") + QString::number(v));
    z.PTabellen.BerichtTabelle.SetFiltered(true);
    // Switching variants is not a change by the user, so a mark set by the swap is taken back. The
    // same is done after the calculation and scroll rules below, which may set it again.
    if (!wasModified) z.SetModified(false);
    z.Daten.NoCalcFlag = false;
    z.CalcBauteileVar(v);
    z.CalcProjekt(v, calcAll);
  } catch (...) {
    failure = std::current_exception();
  }
  AttachGrids();
  // The lock and what the kind of proof switches depend on the variant shown.
  ApplyProjektLock(*this);
  if (TOptionenSeite* o = OptionenSeiteOf(*this)) o->SetBauteilnachweisOptions();
  if (restartUndo) {
    // Undo steps start afresh for the variant, with its present state as the first one. Callers
    // that pass restartUndo as false keep the existing steps.
    undo_->Clear();
    if (main_ && main_->ActiveChild() == this) {
      if (QAction* a = main_->Action(QStringLiteral("btnUndo"))) a->setEnabled(false);
      if (QAction* a = main_->Action(QStringLiteral("btnRedo"))) a->setEnabled(false);
    }
    try {
      undo_->CreateUndoStream(QStringLiteral("Variante ") + z.AktiveVarName);
    } catch (const std::exception& e) {
      MOut(2, ExceptionText(e));
    }
  }
  // Runs the scroll rules by hand for the current row of each table, so what depends on that row
  // matches the new variant. The slot is fetched again because opening it may have failed above.
  if (TPrjTables2* slot = z.Slots.Slot(v))
    for (int kind : {kindZonen, kindFlaechen, kindFenster, kindAufbau, kindFAufbau, kindWBruecken, kindEnergie, kindRaum,
                     kindRoom, kindBeleuchtung})
      if (TMemTable* t = slot->LiveTable(kind)) regeln_.TabelleAfterScroll(*t);
  z.NoModifiedTimer = false;
  if (!wasModified) z.SetModified(false);
  if (failure) std::rethrow_exception(failure);
  // The report page shown follows the variant (its tree, or the variant's default selection);
  // an undo step only refills the tree.
  if (ProjektNotebook && ProjektNotebook->currentWidget() &&
      ProjektNotebook->currentWidget()->objectName() == QLatin1String("TPBericht")) {
    if (restartUndo) BerichtSeiteBetreten(*this);
    else FillBerichtSource(*this);
  }
}

void TfrmProjekt::FillVarCombo() {
  if (!main_ || !main_->VarCombo()) return;
  QComboBox* c = main_->VarCombo();
  // Clearing and refilling would otherwise emit the combo's change signals, as if the user had
  // picked another variant.
  QSignalBlocker block(c);
  c->clear();
  for (const QString& name : z_->Daten.VariantenListe) c->addItem(name);
  c->setCurrentText(z_->AktiveVarName);
}
