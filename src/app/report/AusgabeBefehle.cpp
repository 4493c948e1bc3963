#include "app/report/AusgabeBefehle.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTabWidget>
#include <QTextEdit>

#include "app/Main.h"
#include "app/editor/Editor.h"
#include "app/options/StandortSeite.h"
#include "app/project/BerichtSeite.h"
#include "app/project/Projekt.h"
#include "app/project/SommerSeite.h"
#include "app/project/TextBausteinKontext.h"
#include "app/options/StandortSeite.h"
#include "app/tables/ProjektTabellenModul.h"
#include "app/threads/ETRArrays.h"
#include "app/report/Ausgabe.h"
#include "app/settings/Einstellungen.h"
#include "os/ProcessStart.h"
#include "project/state/ProjektZustand.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "shared/AppFolders.h"

TAusgabeTestHooks& AusgabeTestHooks() {
  static TAusgabeTestHooks hooks;
  return hooks;
}

namespace {

// The project window as the report run sees it.
class TProjektAusgabe : public IAusgabeProjekt {
 public:
  explicit TProjektAusgabe(TfrmProjekt& w) : w_(w) {}
  TProjektZustand& Zustand() override { return w_.Zustand(); }
  TCalcStores& Stores() override { return w_.Stores(); }
  void CalcBauteile(int V) override { w_.Zustand().CalcBauteileVar(V); }
  void CalcProjekt(int V, TCalcMode mode) override { w_.Zustand().CalcProjekt(V, mode); }
  bool RunSummerSimulation(int V, int roomID, double& Svorh, double& Smax) override {
    TPrjTables2* s = w_.Zustand().Slots.Slot(V);
    if (!s) return false;
    TMemTable& rooms = s->CalcRaumTabelle;
    if (!rooms.Active() || !rooms.Locate(QStringLiteral("ID"), roomID)) return false;
    return RunRoomSimulation(w_, V, rooms, Svorh, Smax, true);
  }
  TKlimadaten Klimadaten() const override {
    const TStandortSeite* s = StandortSeiteOf(w_);
    return s ? s->KDat() : TKlimadaten{};
  }
  void SetAusgabeTerminated(bool on) override { terminated = on; }
  void PrepareRun(TAusgabe& A) override {
    if (const TStandortSeite* s = StandortSeiteOf(w_)) A.KDat = s->KDat();
    for (size_t i = 1; i < A.Carriers.Name.size() && i < size_t(kETRCount); ++i) {
      A.Carriers.Name[i] = ETRName[i];
      A.Carriers.fHsHi[i] = ETRfHsHi[i];
      A.Carriers.fp[i] = ETRfp[i];
    }
  }
  bool WriteTableModule(TAusgabe& A, int V, int RefV, int UniqueID, const QString& Name) override {
    WriteProjektTableModule(w_, A, V, RefV, UniqueID, Name);
    return true;
  }
  bool terminated = false;

 private:
  TfrmProjekt& w_;
};

bool AskYesNo(QWidget* parent, const QString& text) {
  if (AusgabeTestHooks().AskYesNo) return AusgabeTestHooks().AskYesNo(text);
  return QMessageBox::question(parent, QStringLiteral("Bestätigung"), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void ShowError(QWidget* parent, const QString& text) {
  if (AusgabeTestHooks().ShowError) AusgabeTestHooks().ShowError(text);
  else QMessageBox::critical(parent, QStringLiteral("Fehler"), text);
}

TfrmEditor* EditorOf(TfrmMain* m, const QString& path) {
  if (!m || !m->MdiArea()) return nullptr;
  const QString target = QFileInfo(path).absoluteFilePath();
  for (QMdiSubWindow* sub : m->MdiArea()->subWindowList())
    if (auto* e = qobject_cast<TfrmEditor*>(sub->widget()))
      if (!e->OpenFilename().isEmpty() && QFileInfo(e->OpenFilename()).absoluteFilePath() == target) return e;
  return nullptr;
}

void Run(const std::function<void()>& fn) { Guarded(fn); }

}  // namespace

QString CreateAusgabe(TfrmProjekt& w, const QString& FName, TAusgabeModus AusgabeModus, const QString& Baustein, int Variante,
                      bool bVA, int reportRowID) {
  TProjektZustand& z = w.Zustand();
  if (Variante == -1) Variante = z.AktiveVariante();
  w.PostAllTables();
  const int processor = frmEinstellungen ? frmEinstellungen->Int(eixOutputProcessor) : 0;
  TOutputMode mode = outWP;
  if (AusgabeModus == amBericht && processor == 1) mode = outOO;
  else if (AusgabeModus == amBericht && processor == 2) mode = outMS;

  TProjektAusgabe projekt(w);
  TfrmMain* main = w.MainForm();
  TfrmAusgabe window(main, AusgabeModus, projekt, Baustein, FName, mode, Variante);
  TAusgabe& run = window.Run();
  run.bVA = bVA;
  run.CurrentReportRowID = reportRowID;
  // Text blocks, layouts and memos are merged with the project as they are inserted.
  const std::unique_ptr<TTextBlockMerge> merge = InstallTextBlockMerge(w, run, &run.VariantenTabelle);
  merge->Context().WriteForm = [&run](const QString& name, int v, int refV, int uniqueId) {
    run.WriteReportItem(name, v, refV, uniqueId);
  };
  merge->Context().CurrentEntryID = [&run] { return std::max(0, run.CurrentReportRowID); };

  // A document of the same name open in an editor window is replaced only when the user agrees.
  if (mode == outWP && AusgabeModus != amEnergieausweis14) {
    const QString target = run.OutputBaseName() + QStringLiteral(".rtf");
    if (TfrmEditor* open = EditorOf(main, target)) {
      if (!AskYesNo(&w, QStringLiteral("Es ist bereits eine Ausgabedatei dieses Projektes geöffnet.\r\nSoll diese Datei neu erstellt werden?")))
        return {};
      open->SetModified(false);
      if (QWidget* frame = open->parentWidget()) frame->close();
      else open->close();
    }
  }

  // The editor that will show the document loads its dictionary while the report is written.
  if (mode == outWP && AusgabeModus != amEnergieausweis14) TfrmEditor::LoadSpellingAhead();
  w.DisableTableControls();
  projekt.terminated = false;
  struct TBack {
    TfrmProjekt& w;
    TfrmAusgabe& window;
    ~TBack() {
      w.EnableTableControls();
      window.FormClose();
    }
  } back{w, window};

  window.Label1->setText(QStringLiteral("Varianten werden berechnet..."));
  window.show();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if ((AusgabeModus == amBericht || AusgabeModus == amVorschau) && z.AktiveVariante() == 0)
    for (int v = 1; v < TProjektZustand::kSlots; ++v) z.VarIsDirty[size_t(v)] = true;
  for (const QString& name : z.Daten.VariantenListe) {
    int v = -1;
    try {
      v = z.VNrOf(name);
    } catch (const std::exception&) {
      continue;
    }
    if (v < 0 || v >= TProjektZustand::kSlots || !z.VarIsDirty[size_t(v)]) continue;
    window.Label2->setText(name);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
      z.CalcBauteileVar(v);
      z.CalcProjekt(v, calcAll);
    } catch (const std::exception&) {
      // the report shows what the variant holds
    }
  }
  window.Label2->setText(QStringLiteral("Ausgabe wird vorbereitet..."));
  if (AusgabeTestHooks().ShowError) run.ShowError = AusgabeTestHooks().ShowError;
  window.Initial();
  const QString file = run.OutputFile;
  const bool terminated = projekt.terminated || run.CloseFlag;
  if (terminated || file.isEmpty() || AusgabeModus == amEnergieausweis14) return terminated ? QString() : file;

  if (mode == outWP) {
    // The editor gets the document just written, as reading the saved file would give it.
    TfrmEditor* editor = OpenEditorWindow(main ? main->MdiArea() : nullptr, run.TextMemo(), file);
    editor->SetPrintTitle(z.Daten.MeinID);  // its print jobs are named after the project
    const bool save = run.Settings.SaveOutput;
    if (save) editor->SaveAgainWhenCounted();
    if (!save) {
      // Saved or exported later, it is proposed where a saved report goes, not in the
      // temporary folder it was written to.
      editor->SetDialogStart(run.SaveFolder(), QFileInfo(file).completeBaseName());
      editor->SetOpenFilename(QString());
      QFile::remove(file);
    }
    TMemTable& p = z.PTabellen.ProjektTabelle;
    const TMemField* first = p.Active() && !p.IsEmpty() ? p.FindField(QStringLiteral("Firstpage")) : nullptr;
    const int offset = first && !first->IsNull() ? first->AsInteger() - 1 : 0;
    editor->Document().Variables.insert(QStringLiteral("PageOffset"), QString::number(offset));
    if (AusgabeModus == amVorschau && frmEinstellungen && frmEinstellungen->Bool(eixWriteProtect)) editor->TextEdit()->setReadOnly(true);
    editor->TextEdit()->moveCursor(QTextCursor::Start);
    editor->SetModified(false);
    if (AusgabeTestHooks().OpenDocument) AusgabeTestHooks().OpenDocument(file);
  } else if (AusgabeTestHooks().OpenDocument) {
    AusgabeTestHooks().OpenDocument(file);
  } else {
    os::OpenWithDesktop(file);
  }
  return file;
}

void AuswBerichtClick(TfrmProjekt& w) {
  BerichtVorgabenLaden(w);
  TMemTable& b = w.Zustand().PTabellen.BerichtTabelle;
  if (!b.Active() || b.IsEmpty()) {
    ShowError(&w, QStringLiteral("Es sind noch keine Berichtbausteine zum Erstellen des Berichtes ausgewählt."));
    return;
  }
  CreateAusgabe(w, QStringLiteral("Kalorad Ausgabe von "), amBericht, QString(), -1, false);
}

// The commands below print what the current page shows; without it they say why nothing happens.
static void Hinweis(TfrmProjekt& w, const QString& text) { QMessageBox::information(&w, QStringLiteral("Hinweis"), text); }

void AuswBauteilClick(TfrmProjekt& w) {
  QWidget* page = w.ProjektNotebook ? w.ProjektNotebook->currentWidget() : nullptr;
  if (!page || page->objectName() != QLatin1String("TPBauteile"))
    return Hinweis(w, QStringLiteral("Die Bauteil-Berechnung gibt den gewählten Aufbau oder das gewählte Bauteil der Seite "
                                     "\"Bauteile\" aus. Bitte wählen Sie zuerst die Seite \"Bauteile\"."));
  auto* sub = qobject_cast<QTabWidget*>(page);
  if (!sub) sub = page->findChild<QTabWidget*>(QStringLiteral("PageControlBauteil"));
  TProjektZustand& z = w.Zustand();
  TPrjTables2* s = z.Slots.Slot(z.AktiveVariante());
  if (!s) return;
  if (sub && sub->currentIndex() == 1) {
    TMemTable& f = s->FlaechenTabelle;
    if (!f.Active() || f.IsEmpty()) return Hinweis(w, QStringLiteral("Es ist noch kein Bauteil eingegeben."));
    // The construction of the current element becomes the current construction.
    const TMemField* id = f.FindField(QStringLiteral("AufbauID"));
    if (id && !id->IsNull()) s->AufbauTabelle.Locate(QStringLiteral("ID"), id->AsInteger());
  } else if (!s->AufbauTabelle.Active() || s->AufbauTabelle.IsEmpty()) {
    return Hinweis(w, QStringLiteral("Es ist noch kein Bauteilaufbau eingegeben."));
  }
  CreateAusgabe(w, QStringLiteral("Kalorad Bauteilberechnung von "), amBauteil, QString(), -1, false);
}

void AuswKurzergebnisClick(TfrmProjekt& w) {
  CreateAusgabe(w, QStringLiteral("Kalorad Kurzergebnisse von "), amVorschau, QStringLiteral("Kurzergebnisse"), -1, false);
}

void AuswSommerClick(TfrmProjekt& w) {
  QWidget* page = w.ProjektNotebook ? w.ProjektNotebook->currentWidget() : nullptr;
  if (!page || page->objectName() != QLatin1String("TPSoWS"))
    return Hinweis(w, QStringLiteral("Der Nachweis des sommerlichen Wärmeschutzes gibt die Räume der Seite "
                                     "\"sommerlicher WS\" aus. Bitte wählen Sie zuerst diese Seite."));
  TProjektZustand& z = w.Zustand();
  TPrjTables2* s = z.Slots.Slot(z.AktiveVariante());
  if (!s || !s->RaumTabelle.Active() || s->RaumTabelle.IsEmpty())
    return Hinweis(w, QStringLiteral("Es ist noch kein Raum für den sommerlichen Wärmeschutz eingegeben."));
  CreateAusgabe(w, QString::fromUtf8("Kalorad Nachweis sommerlicher Wärmeschutz von "), amSommer, QString(), -1, false);
}

void AuswSondernachweisClick(TfrmProjekt& w) {
  CreateAusgabe(w, QStringLiteral("Kalorad Sondernachweise von "), amSondernachweis, QString(), -1, false);
}

void BindAuswertungCommands(TfrmProjekt& w) {
  TfrmMain* m = w.MainForm();
  if (!m) return;
  const struct {
    const char* name;
    void (*fn)(TfrmProjekt&);
  } commands[] = {{"mmAuswertungBericht", AuswBerichtClick},     {"btnBericht", AuswBerichtClick},
                  {"mmAuswertungBauteil", AuswBauteilClick},     {"btnBauteil", AuswBauteilClick},
                  {"mmAuswertungKurz", AuswKurzergebnisClick},   {"btnErgebnis", AuswKurzergebnisClick},
                  {"mmAuswertungSommer", AuswSommerClick},       {"mmAuswertungSondernachweis", AuswSondernachweisClick},
                  {"btnSondernachweis", AuswSondernachweisClick}};
  for (const auto& c : commands) {
    auto fn = c.fn;
    m->BindCommand(QLatin1String(c.name), [&w, fn] { Run([&w, fn] { fn(w); }); }, true);
  }
}

void UnbindAuswertungCommands(TfrmMain& m) {
  for (const char* name : {"mmAuswertungBericht", "btnBericht", "mmAuswertungBauteil", "btnBauteil", "mmAuswertungKurz", "btnErgebnis",
                           "mmAuswertungSommer", "mmAuswertungSondernachweis", "btnSondernachweis"})
    m.UnbindCommand(QLatin1String(name), true);
}
