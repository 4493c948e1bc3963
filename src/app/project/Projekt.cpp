#include "app/project/Projekt.h"

#include "app/Main.h"
#include "app/MessagePanel.h"
#include "app/indicators/IndicatorPanels.h"
#include "app/options/OptionenSeite.h"
#include "app/project/BerichtSeite.h"
#include "app/project/ProjektAuswertungen.h"
#include "app/project/ProjektCalcHost.h"
#include "app/project/ProjektFensterZustand.h"
#include "app/project/ProjektImporte.h"
#include "app/project/SynchronWarnung.h"
#include "app/threads/InitDatabase.h"
#include "shared/KernelObjects.h"
#include "calc/economics/OekoParameter.h"
#include "calc/results/ReadResults.h"
#include "calc/technik/KreisTemperaturen.h"
#include "app/settings/Einstellungen.h"
#include "components/library/Datenmodul.h"
#include "dataui/DataGrid.h"
#include "dataui/DBControls.h"
#include "dataui/DBNavigator.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "os/PrivateTemp.h"
#include "project/state/BerichtAuswahl.h"
#include "project/storage/ProjektBackup.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/tables/PrjTables2.h"
#include "project/zonen/Parameter.h"
#include "shared/Abort.h"
#include "shared/AppFolders.h"
#include "shared/Exceptions.h"
#include "shared/Globals.h"
#include "shared/MessageOutput.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QRadioButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>

namespace {

// The edit tables whose events the window hooks, in the order the plumbing posts them.
constexpr int kPostOrder[] = {kindFlaechen, kindAufbau, kindFenster, kindFAufbau, kindZonen, kindWBruecken,
                              kindRaum, kindBeleuchtung, kindEnergie, kindRoom, kindQNG};

bool Editing(const TMemTable& t) { return t.State() == dsEdit || t.State() == dsInsert; }
void ResetMainIndicators(TfrmMain& m, bool clearMessages);

// An opened project's heating circuits that run at their unit's design temperatures, one hint
// each: a stored result of such a circuit may have been calculated at 55/45 °C before.
void MeldeKreiseMitTemperaturenDerEinheit(TProjektZustand& z) {
  QList<std::pair<QString, const TMemTable*>> varianten;
  for (const QString& name : z.Daten.VariantenListe) {
    const int nr = z.Daten.VNrOf(name);
    if (const TPrjTables2* s = nr >= 0 ? z.Slots.Slot(nr) : nullptr) varianten.append({name, &s->CalcEnergieTabelle});
  }
  for (const QString& line : KreisTemperaturHinweise(varianten)) MOut(mmHint, line);
}

}  // namespace

TfrmProjekt::TfrmProjekt(TfrmMain* main, const QString& projektFile, const QString& tempBase, TPrjMode mode,
                         bool tavikImport)
    : QWidget(nullptr),
      main_(main),
      z_(std::make_unique<TProjektFensterZustand>(*this, mode)),
      regeln_(*z_),
      tempBase_(tempBase),
      tavikImport_(tavikImport) {
  setObjectName(QStringLiteral("frmProjekt"));
  setProperty("isProjectWindow", true);
  setWindowTitle(QStringLiteral("Projekt Nichtwohngebäude DIN V 18599"));
  setMinimumSize(kProjektMindestgroesse);
  z_->Daten.SetFileName(projektFile);
  setProperty("PrjFileName", z_->Daten.MeinFile);
  setProperty("MeinID", z_->Daten.MeinID);
  tempDir_ = os::CreatePrivateTempFolder(tempBase_, QStringLiteral("Projekt-"));
  z_->SetModified(false);
  datei_ = std::make_unique<TProjektDatei>(*z_, z_->Daten);
  undo_ = std::make_unique<TUndoStack>(*z_, z_->Daten);
  datei_->OnSaved = [this] { undo_->MarkSaved(); };
  z_->OnModifiedChanged = [this](bool on) {
    if (!main_ || main_ != frmMain) return;
    if (QAction* a = main_->Action(QStringLiteral("mmSpeichernProjekt")); a && main_->IsBound(QStringLiteral("mmSpeichernProjekt")))
      a->setEnabled(on);
    if (QAction* a = main_->Action(QStringLiteral("btnPSave")); a && main_->IsBound(QStringLiteral("btnPSave")))
      a->setEnabled(on);
    if (main_->ActiveChild() == this || !main_->ActiveChild())
      if (QLabel* l = main_->StatusPanel(1)) l->setText(on ? QStringLiteral("M") : QString());
  };
  ModifiedTimer.setSingleShot(true);
  ModifiedTimer.setInterval(40);
  connect(&ModifiedTimer, &QTimer::timeout, this, [this] { ModifiedTimerTimer(); });
  // The calculation of a variant is the driver's; the flags it guards are the window's.
  calcHost_ = std::make_unique<TProjektCalcHost>(*this);
  // The component calculation reads materials and life-cycle data from the library.
  if (Data) {
    quellen_ = std::make_unique<TBibliotheksQuellen>(*Data);
    quellen_->SetzeIn(z_->BauteilKontext);
  }
  z_->BauteilKontext.UsedBaustoffe = &usedBaustoffe_;
  proofs_ = std::make_unique<TNachweisAuswertung>(z_->Daten, stores_,
                                                  [this]() -> TMemTable& { return z_->PTabellen.ProjektTabelle; });
  TCalcSteps steps;
  proofs_->SetzeIn(steps);
  technik_ = std::make_unique<TTechnikModell>(
      z_->Daten, z_->Slots, stores_,
      TTechnikBibliothek{Data ? &Data->Anlagen2Tabelle : nullptr, Data ? &Data->AnlagenDetailTabelle : nullptr});
  technik_->Varianten = &z_->PTabellen.VariantenTabelle;
  technik_->PTabellen = &z_->PTabellen;
  steps.CalcProjektTechnik = technik_->Step();
  // The economic parameters of the variant from the project's inputs and the carrier table.
  steps.CalcOekoParameter = [this](int V) {
    TCalcStores& st = stores_;
    CalcOekoParameter(z_->PTabellen.ProjektTabelle, driver_ ? &driver_->VariantRow(V) : nullptr, st.CarrierFactors[V],
                      st.OekoDaten[V], st.PCommonDaten[V], [](const QString& t) { MOut(1, t); });
  };
  driver_ = std::make_unique<TCalcDriver>(TCalcContext{
      z_->Daten, z_->PTabellen, z_->Slots, z_->BTRechnung, stores_, *calcHost_, steps, KernelObjects(),
      TCalcFlags{z_->CalcRunning, z_->NoRefCalcFlag, z_->OnCalcExceptionRaise, z_->OnVerbrauchExceptionRaise, z_->VarIsDirty}});
  auswertungen_ = std::make_unique<TProjektAuswertungen>(*this, *driver_);
  z_->CalcProjektHook = [this](int varNr, int mode) {
    // Without the kernel (it did not start) nothing beyond the components, which the callers
    // calculate themselves, can be calculated.
    if (!KernelObjects().m_KernelNavigator) return;
    driver_->CalcProjekt(varNr, TCalcMode(mode));
  };
  BindRecordRules();
  databaseAtBuild_ = !main_ || bDatabaseLoaded;  // without the frame no start reads the databases
  BuildPages();
  qApp->installEventFilter(this);
}

void TfrmProjekt::CalcProjektAuswertung(int V) { ::CalcProjektAuswertung(driver_->Context(), V); }

TfrmProjekt::~TfrmProjekt() {
  qApp->removeEventFilter(this);
  if (!closed_) FormClose();
  // The grids and controls go before the tables they show.
  for (TDataGrid* g : grids_) g->SetDataSource(nullptr);
  for (TMemDataSource* s : sources_) s->SetDataSet(nullptr);
  for (TMemDataSource* s : {ProjektDataSource, Projekt2DataSource, VariantenDataSource, BerichtDataSource})
    if (s) s->SetDataSet(nullptr);
  delete ProjektNotebook;
  ProjektNotebook = nullptr;
}

TProjektZustand& TfrmProjekt::Zustand() { return *z_; }

bool TfrmProjekt::Modified() const { return z_->Modified(); }
void TfrmProjekt::SetModified(bool on) { z_->SetModified(on); }

QString TfrmProjekt::NeuesProjektName() { return QStringLiteral("Neues Projekt DIN18599"); }

QString TfrmProjekt::CaptionText() const {
  const QString name = z_->AktiveVarName.isEmpty() ? QStringLiteral("Stammdaten") : z_->AktiveVarName;
  if (z_->Daten.MeinFile.isEmpty()) return NeuesProjektName() + QStringLiteral(" (") + name + QStringLiteral(")");
  const QString path = fontMetrics().elidedText(z_->Daten.MeinID, Qt::ElideLeft, 450);
  return (path.startsWith(QChar(0x2026)) ? QStringLiteral("...") + path.mid(1) : path) + QStringLiteral(" (") + name +
         QStringLiteral(")");
}

void TfrmProjekt::BindRecordRules() {
  regeln_.DisableTableControls = [this] { DisableTableControls(); };
  regeln_.EnableTableControls = [this] { EnableTableControls(); };
  regeln_.CreateUndoStream = [this](const QString& d) { undo_->CreateUndoStream(d); };
  regeln_.ShowInfo = [this](const QString& caption, const QString& text) {
    QMessageBox::information(this, caption, text);
  };
  regeln_.SelectedIDs = [this](int kind) { return SelectedIDs(kind); };
  regeln_.CopyInVariantsAllowed = [] { return frmEinstellungen && frmEinstellungen->Bool(eixCopyBT); };
  regeln_.AskSyncMode = [this](bool hideUnchangedOption) {
    TfrmSynchronWarnung dlg(z_->Daten.VariantenListe.mid(1), hideUnchangedOption, this);
    if (dlg.exec() != QDialog::Accepted) return symNone;
    const TSyncMode mode = dlg.SyncMode(regeln_.VarSyncArray);
    // "Als Vorgabe übernehmen" with "none" or "all" becomes the project's option.
    if (dlg.ApplyVorgabe(z_->Daten.Optionen, z_->PTabellen.ProjektTabelle)) z_->SetModified(true);
    return mode;
  };
}

QList<int> TfrmProjekt::SelectedIDs(int kind) const {
  QList<int> ids;
  TDataGrid* g = grids_.value(kind);
  TMemTable* t = g ? g->DataSet() : nullptr;
  if (!t || !t->FindField(QStringLiteral("ID"))) return ids;
  const int col = t->FieldByName(QStringLiteral("ID")).Index();
  for (int row : g->SelectedRows()) ids << t->RowValue(row, col).toInt();
  return ids;
}

// ---- creation ----

bool TfrmProjekt::FormCreate() {
  TProjektZustand& z = *z_;
  // What the opening writes belongs to this project's lines.
  if (TMessagePanel* messages = main_ ? main_->MessagePanel() : nullptr) messages->Claim(this);
  z.CloseFlag = true;
  z.NoDetailFlag = true;
  z.Daten.NoCalcFlag = true;
  z.NoRefCalcFlag = z.Daten.NoPicture = z.OnCalcExceptionRaise = z.OnVerbrauchExceptionRaise = false;
  z.Daten.BackupTimerFlag = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    z.Daten.Optionen.GEGMode = 4;
    TPrjTables& p = z.PTabellen;
    p.BerichtTabelle.SortOn(QStringLiteral("SortOrder"));
    p.BerichtTabelle.SetFilter(QStringLiteral("VarFilter=0"));
    p.BerichtTabelle.SetFiltered(true);
    p.CalcBerichtTabelle.SortOn(QStringLiteral("ID"));
    p.BerichtTabelle.Tag = kindBericht;
    p.BerichtTabelle.OnNewRecord = [this](TMemTable& t) { regeln_.TabelleNewRecord(t); };
    ProjektDataSource->SetDataSet(&p.ProjektTabelle);
    Projekt2DataSource->SetDataSet(&p.ProjektTabelle2);
    BerichtDataSource->SetDataSet(&p.BerichtTabelle);
    VariantenDataSource->SetDataSet(&p.VariantenTabelle);
    if (!z.Daten.MeinFile.isEmpty()) {
      if (main_) main_->WaitForDatabase();
      datei_->SetLoadedTablesCache(&undo_->Cache());
      datei_->LoadProjekt();
      datei_->SetLoadedTablesCache(nullptr);
      if (main_) main_->WaitForKernel();
    } else {
      const QString vorgabe = AppFolders().UserConfigPath + QStringLiteral("bvvor2.adb");
      z.InitNewProjekt(QFileInfo(vorgabe).isFile() ? vorgabe : QString());
      if (main_) {
        main_->WaitForDatabase();
        main_->WaitForKernel();
      }
      // The default report selection of the kind of building; a broken file leaves the
      // selection empty rather than the project unopened.
      const QString sel = ResourceFile(TBerichtAuswahl::VorgabeName(z.PrjMode() == prjNWG ? 3 : 5));
      if (!sel.isEmpty()) {
        try {
          TBerichtAuswahl(z).LoadBerichtAuswahl(sel, 0);
        } catch (const std::exception& e) {
          MOut(2, ExceptionText(e));
        }
      }
    }
    // Pages built while the start was still reading the library databases have empty choice
    // lists (component types, requirement cases ...): a stored value showed as an empty box until
    // its list was opened.
    if (!databaseAtBuild_)
      for (TDBLookupCombo* c : findChildren<TDBLookupCombo*>()) c->Reload();
    TMemTable& pt = p.ProjektTabelle;
    if (pt.IsEmpty()) pt.Append();
    else {
      pt.First();
      pt.Edit();
    }
    pt.FieldByName(QStringLiteral("Aend_Datum")).SetValue(QDate::currentDate());
    if (pt.FieldByName(QStringLiteral("Klima")).AsString() == QLatin1String("Referenzklima EnEV 2014"))
      pt.FieldByName(QStringLiteral("Klima")).SetAsString(QStringLiteral("Referenzklima"));
    pt.Post();
    try {
      UpdateParameterList(z, AppFolders().ResPath);
    } catch (const std::exception& e) {
      MOut(2, ExceptionText(e));
    }
    if (!p.ProjektTabelle2.IsEmpty()) {
      p.ProjektTabelle2.First();
      p.ProjektTabelle2.Edit();
      p.ProjektTabelle2.Post();
    }
    // The proof choices of the basics page from the project's options (no calculation yet).
    if (TOptionenSeite* o = OptionenSeiteOf(*this)) o->WriteOptionen();
    z.Daten.NoCalcFlag = false;
    z.Daten.AktiveVariante = -1;  // so that activating the master data runs
    try {
      SetAktiveVariante(0);
    } catch (const std::exception&) {
      // the window opens without the first calculation
    }
    // An opened project calculates all its variants, the master data last active.
    if (!z.Daten.MeinFile.isEmpty() && z.Daten.VariantenListe.size() > 1 && KernelObjects().m_KernelNavigator) {
      try {
        driver_->CalcAllVariants(false, false, false);
      } catch (const std::exception& e) {
        MOut(2, ExceptionText(e));
      }
    }
    if (!z.Daten.MeinFile.isEmpty()) {
      try {
        MeldeKreiseMitTemperaturenDerEinheit(z);
      } catch (const std::exception& e) {
        MOut(2, ExceptionText(e));
      }
    }
    z.CloseFlag = false;
    ShowPage(0);
  } catch (const std::exception& e) {
    MOut(3, ExceptionText(e));
  }
  QApplication::restoreOverrideCursor();
  try {
    if (Editing(z.PTabellen.ProjektTabelle)) z.PTabellen.ProjektTabelle.Post();
  } catch (const std::exception&) {
  }
  z.SetModified(false);
  undo_->MarkSaved();
  z.NoDetailFlag = false;
  z.Daten.NoCalcFlag = false;
  if (z.CloseFlag) {
    QMessageBox::critical(main_, QStringLiteral("Fehler"),
                          QStringLiteral("Beim Öffnen des Projektes ist ein Fehler aufgetreten.\r\nBitte überprüfen Sie die Projekt-Dateien und die Installation."));
    return false;
  }
  setWindowTitle(CaptionText());
  if (tavikImport_) TavikImportClick(*this);
  return true;
}

// ---- saving and closing ----

bool TfrmProjekt::Save() {
  try {
    PostAllTables();
    const QString before = z_->Daten.MeinFile;
    datei_->Save();
    if (z_->Daten.MeinFile.isEmpty()) return false;  // the name dialog was cancelled
    if (before != z_->Daten.MeinFile) {
      setProperty("PrjFileName", z_->Daten.MeinFile);
      setProperty("MeinID", z_->Daten.MeinID);
    }
    z_->SetModified(false);
    setWindowTitle(CaptionText());
    return !z_->Modified();
  } catch (const EAbort&) {
    return false;
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), ExceptionText(e));
    return false;
  }
}

TfrmProjekt* ProjektWindowHolding(TfrmMain* main, const QString& file, const QWidget* except) {
  if (!main || !main->MdiArea() || file.isEmpty()) return nullptr;
  for (QMdiSubWindow* sub : main->MdiArea()->subWindowList()) {
    auto* w = qobject_cast<TfrmProjekt*>(sub->widget());
    if (!w || w == except) continue;
    const QString held = w->Zustand().Daten.MeinFile;
    if (!held.isEmpty() && IsSameProjektFile(held, file)) return w;
  }
  return nullptr;
}

QString OpenProjektNotOverwrittenText(const QString& file) {
  return QStringLiteral("Das Projekt \"") + file +
         QStringLiteral("\" ist geöffnet und kann nicht überschrieben werden.\r\nBitte einen anderen Dateinamen wählen.");
}

QString TfrmProjekt::DialogFolder() { return z_->Daten.MeinPath.isEmpty() ? AppFolders().UserPath : z_->Daten.MeinPath; }

bool TfrmProjekt::SaveAsClick() {
  const QString start = DialogFolder();
  const QString name = AskSaveFileName ? AskSaveFileName()
                                       : QFileDialog::getSaveFileName(this, QStringLiteral("Projekt speichern"), start,
                                                                      QStringLiteral("Projekte (*.prj)"));
  if (name.isEmpty()) return false;
  // Two windows on one file: whichever saved last would silently replace the other's work.
  const QString target = name.endsWith(QStringLiteral(".prj")) ? name : name + QStringLiteral(".prj");
  if (ProjektWindowHolding(main_, target, this)) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), OpenProjektNotOverwrittenText(target));
    return false;
  }
  try {
    PostAllTables();
    datei_->SaveProjektAs(name);
  } catch (const EAbort&) {
    return false;
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), ExceptionText(e));
    return false;
  }
  setProperty("PrjFileName", z_->Daten.MeinFile);
  setProperty("MeinID", z_->Daten.MeinID);
  z_->SetModified(false);
  setWindowTitle(CaptionText());
  return true;
}

bool TfrmProjekt::FormCloseQuery() {
  TProjektZustand& z = *z_;
  if (z.CloseFlag) return true;
  if (endingFromOutside_) return true;
  if (z.CalcRunning) return false;  // the calculation works on the window's tables
  try {
    TakeUnpostedInput();
  } catch (const std::exception& e) {
    ShowRefusal(ExceptionText(e));
    return false;
  }
  if (!z.Modified()) return true;
  // A project never saved has no file yet: it is named as its window title names it.
  const QString name = z.Daten.MeinFile.isEmpty() ? NeuesProjektName() : z.Daten.MeinID;
  const QString text = QStringLiteral("Änderungen im Projekt ") + name + QStringLiteral(" speichern?");
  const int answer = AskSaveChanges ? AskSaveChanges(text)
                                    : QMessageBox::question(this, QStringLiteral("Bestätigung"), text,
                                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (answer == QMessageBox::Yes) return Save();  // a cancelled or failed save keeps the window
  if (answer == QMessageBox::No) {
    CancelAllTables();
    z.SetModified(false);
    return true;
  }
  return false;
}

void TfrmProjekt::TakeUnpostedInput() {
  TProjektZustand& z = *z_;
  CommitFocusedInput(this);
  for (TMemTable* t : {&z.PTabellen.ProjektTabelle, &z.PTabellen.ProjektTabelle2, &z.PTabellen.VariantenTabelle}) {
    if (t->Modified()) z.SetModified(true);
    if (Editing(*t)) t->Post();
  }
  for (int kind : kPostOrder)
    if (TMemTable* t = z.ActiveTable(kind); t && Editing(*t) && t->Modified()) z.SetModified(true);
}

bool TfrmProjekt::BackupForEnd() {
  TProjektZustand& z = *z_;
  endingFromOutside_ = true;
  if (z.CloseFlag) return false;  // still opening, or its opening failed: nothing of the user's
  try {
    TakeUnpostedInput();
    PostAllTables();
  } catch (const std::exception&) {
    // a record its checks refuse stays out; the rest is backed up
  }
  if (!z.Modified()) return false;
  try {
    return TProjektBackup(z, z.Daten).WriteBackup();
  } catch (const std::exception& e) {
    qWarning("%s", qUtf8Printable(ExceptionText(e)));  // nobody is left to read a box
    return false;
  }
}

void TfrmProjekt::closeEvent(QCloseEvent* e) {
  if (!FormCloseQuery()) {
    e->ignore();
    return;
  }
  FormClose();
  e->accept();
}

void TfrmProjekt::FormClose() {
  if (closed_) return;
  closed_ = true;
  TProjektZustand& z = *z_;
  z.Daten.NoCalcFlag = true;
  ModifiedTimer.stop();
  try {
    PostAllTables();
  } catch (const std::exception&) {
    // the close goes on; the user answered the question already
  }
  if (!tempDir_.isEmpty()) os::RemovePrivateTempFolder(tempDir_, tempBase_);
  tempDir_.clear();
  DetachGrids();
  for (TMemTable* t : QList<TMemTable*>(hooked_)) HookTableEvents(t, false);
  hooked_.clear();
  if (main_ && main_ == frmMain) {
    if (!z.CloseFlag && !z.Daten.MeinFile.trimmed().isEmpty()) main_->AddRecentProjekt(z.Daten.MeinFile);
    // The commands and results in the main window belong to its active project window: a window
    // whose opening failed (never shown) or one closed behind another project leaves them alone.
    // The messages of a failed opening stay: they say why the file could not be read.
    QWidget* active = main_->ActiveChild();
    if (!qobject_cast<TfrmProjekt*>(active) || active == this) {
      DisableProjektCommands();
      ResetMainIndicators(*main_, !KeepMessagesOnClose && !z.CloseFlag);
    }
  }
}

namespace {

// What the main window showed of the closed project: result fields, proof panels, messages and
// status panels return to the state without a project.
void ResetMainIndicators(TfrmMain& m, bool clearMessages) {
  m.ClearToolEdt();
  if (TIndicatorPanels* p = m.Indicators()) p->ResetResults();
  if (TMessagePanel* messages = m.MessagePanel(); messages && clearMessages) messages->Clear();
  for (int i : {1, 3, 4, 5})
    if (QLabel* l = m.StatusPanel(i)) l->clear();
}

}  // namespace

// ---- events ----

bool TfrmProjekt::eventFilter(QObject* watched, QEvent* event) {
  // "%" and "\" are never typed into a field of the project window.
  if (event->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && (w == this || isAncestorOf(w))) {
      const QString t = static_cast<QKeyEvent*>(event)->text();
      if (t == QLatin1String("%") || t == QLatin1String("\\")) return true;
    }
  }
  // The record panels' scroll boxes move 4 further per wheel step; the wheel then scrolls them
  // as usual.
  if (event->type() == QEvent::Wheel)
    if (auto* box = qobject_cast<QAbstractScrollArea*>(watched ? watched->parent() : nullptr);
        box && box->viewport() == watched && box->objectName().startsWith(QLatin1String("cxScrollBox")) && isAncestorOf(box)) {
      const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
      if (dy != 0) box->verticalScrollBar()->setValue(box->verticalScrollBar()->value() + (dy < 0 ? 4 : -4));
    }
  return QWidget::eventFilter(watched, event);
}

void TfrmProjekt::ShowRefusal(const QString& text) {
  if (text.isEmpty()) return;  // the silent abort: its box was shown
  QMessageBox::critical(this, QStringLiteral("Fehler"), text);
}

// ---- the state's window steps ----

bool TProjektFensterZustand::AskYesNo(const QString& text) {
  if (TestAnswer) return TestAnswer(text);
  return QMessageBox::question(&w_, QStringLiteral("Bestätigung"), text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void TProjektFensterZustand::ShowError(const QString& text) {
  if (TestAnswer) {
    TestAnswer(QStringLiteral("Fehler: ") + text);
    return;
  }
  QMessageBox::critical(&w_, QStringLiteral("Fehler"), text);
}

int TProjektFensterZustand::GetNewID() { return w_.GetNewID(); }
QString TProjektFensterZustand::ResPath() const { return AppFolders().ResPath; }
QString TProjektFensterZustand::BackPath() const { return AppFolders().BackPath; }
void TProjektFensterZustand::DisableTableControls() { w_.DisableTableControls(); }
void TProjektFensterZustand::EnableTableControls() { w_.EnableTableControls(); }
void TProjektFensterZustand::PostAllTables() { w_.PostAllTables(); }
void TProjektFensterZustand::SaveBerichtAuswahl() { ::SaveBerichtAuswahl(w_); }
void TProjektFensterZustand::SaveProjektAs() { w_.SaveAsClick(); }
void TProjektFensterZustand::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

namespace {
int KindOfLayout(const QString& member) {
  static const QMap<QString, int> kinds = {
      {QStringLiteral("ElementsGrid.ini"), kindFlaechen},       {QStringLiteral("ConstructionsGrid.ini"), kindAufbau},
      {QStringLiteral("WindowsGrid.ini"), kindFenster},         {QStringLiteral("FenestrationsGrid.ini"), kindFAufbau},
      {QStringLiteral("ThermalBridgesGrid.ini"), kindWBruecken}, {QStringLiteral("SoWSRoomsGrid.ini"), kindRaum},
      {QStringLiteral("RoomsGrid.ini"), kindRoom}};
  return kinds.value(member, 0);
}
}  // namespace

QByteArray TProjektFensterZustand::GridLayout(const QString& member) {
  TDataGrid* g = w_.Grid(KindOfLayout(member));
  return g ? g->SaveLayout().toBase64() : QByteArray();
}

void TProjektFensterZustand::SetGridLayout(const QString& member, const QByteArray& layout) {
  if (TDataGrid* g = w_.Grid(KindOfLayout(member))) g->RestoreLayout(QByteArray::fromBase64(layout));
}

void TProjektFensterZustand::BeforeUndoRestore() {
  Daten.NoCalcFlag = true;
  w_.DetachGrids();
  for (TMemTable* t : w_.hooked_) w_.HookTableEvents(t, false);
  w_.hooked_.clear();
  w_.DisableTableControls();
}

void TProjektFensterZustand::AfterUndoRestore() {
  w_.EnableTableControls();
  Daten.NoCalcFlag = false;
  const int v = Daten.AktiveVariante;
  // The restored tables are bound and hooked again without a new snapshot.
  const bool noUndo = Daten.NoUndoFlag;
  Daten.NoUndoFlag = true;
  Daten.AktiveVariante = -1;
  try {
    w_.ActivateVariante(VIsValid(v) ? v : 0, false);
  } catch (const std::exception& e) {
    MOut(2, ExceptionText(e));
  }
  Daten.NoUndoFlag = noUndo;
}

void TProjektFensterZustand::ShowUndoTarget(const QString& kind, int id) { w_.ShowUndoTarget(kind, id); }

void TProjektFensterZustand::SetUndoButtons(bool undoEnabled, bool redoEnabled) {
  if (TfrmMain* m = w_.MainForm(); m && m->ActiveChild() == &w_) {
    if (QAction* a = m->Action(QStringLiteral("btnUndo"))) a->setEnabled(undoEnabled);
    if (QAction* a = m->Action(QStringLiteral("btnRedo"))) a->setEnabled(redoEnabled);
  }
}

bool TProjektFensterZustand::NoUndo() const { return frmEinstellungen && frmEinstellungen->Bool(eixNoUndo); }
bool TProjektFensterZustand::SaveGridLayout() const { return frmEinstellungen && frmEinstellungen->Bool(eixSaveGridLayout); }
QString TProjektFensterZustand::Backup() const {
  return frmEinstellungen ? frmEinstellungen->Str(eixBackup) : kBackupKeineSicherung;
}
