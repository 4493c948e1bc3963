// The commands of the main window that belong to the frame itself.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QCheckBox>
#include <QSettings>
#include <QTextEdit>
#include <QToolBar>
#include <QUrl>

#include "app/help/Hilfe.h"
#include "app/validation/Validierung.h"
#include "app/Main.h"
#include "app/PrjNeu.h"
#include "app/widgets/ToolbarAnpassen.h"
#include "app/StartHooks.h"
#include "app/chartlib/OpenGrafikDB.h"
#include "app/costlib/Kosten.h"
#include "app/familylib/LibGridDB.h"
#include "app/familylib/QNGDB.h"
#include "app/serviceslib/AnlagenDB.h"
#include "app/tablelib/OpenTabellenDB.h"
#include "app/textlib/BausteinDB.h"
#include "app/project/BauteilDB.h"
#include "app/project/FensterDB.h"
#include "app/editor/Editor.h"
#include "os/ProcessStart.h"
#include "settings/RegIniFile.h"
#include "shared/Globals.h"

namespace {

const QString kWindowsOutOfMemory = QStringLiteral(
    "Windows hat keinen Speicher mehr für dieses Fenster\n\rSchließen Sie ein anderes Fenster und versuchen Sie es nochmal!");

struct TLink {
  const char* ident;
  const char* caption;
  const char* address;  // default; the addresses are settings (section "Links")
};
const TLink kLinks[] = {
    {"FAQ", "Online-&FAQ", "https://forum.nuvex.example/faq"},
    {"Forum", "Online-&Anwenderforum", "https://forum.nuvex.example/"},
    {"Web", "Nuvex im Internet", "https://www.nuvex.example/"},
    {"Seminare", "Nuvex Seminare", "https://www.nuvex.example/seminare"},
    {"Webinare", "Nuvex Webinare", "https://www.nuvex.example/webinare"},
    {"Kurzwebinare", "Nuvex Kurzwebinare", "https://www.nuvex.example/kurzwebinare"},
    {"Wiki", "Online WIKI", "https://wiki.nuvex.example/"},
    {"Kurzvideo", "Kurzvideo", "https://www.nuvex.example/kurzvideo"},
};

}  // namespace

QAction* TfrmMain::AddAction(const QString& name, const QString& caption, std::function<void()> handler) {
  auto* a = new QAction(caption, this);
  a->setObjectName(name);
  connect(a, &QAction::triggered, this, [handler] { Guarded(handler); });
  actions_.insert(name, a);
  return a;
}

// A command whose subsystem is not part of the program yet: present, disabled, and its target
// named where it will be connected.
QAction* TfrmMain::AddDisabled(const QString& name, const QString& caption, const char* target) {
  auto* a = new QAction(caption, this);
  a->setObjectName(name);
  a->setEnabled(false);
  a->setProperty("target", QString::fromLatin1(target));
  actions_.insert(name, a);
  return a;
}

void TfrmMain::NotAvailable() {
  QMessageBox::information(this, QStringLiteral("Hinweis"),
                           QStringLiteral("Dieser Befehl ist auf diesem System nicht verfügbar."));
}

void TfrmMain::CreateCommands() {
  QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
  QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
  QMenu* fenster = menuBar()->addMenu(QStringLiteral("&Fenster"));
  QMenu* datenbanken = menuBar()->addMenu(QStringLiteral("&Datenbanken"));
  QMenu* extras = menuBar()->addMenu(QStringLiteral("E&xtras"));
  QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
  toolbar_ = addToolBar(QStringLiteral("Standard"));
  toolbar_->setObjectName(QStringLiteral("dxBarManager1Bar1"));

  const bool canNew = static_cast<bool>(StartHooks().NewProjekt);
  QAction* pnew = canNew ? AddAction(QStringLiteral("btnPNew"), QStringLiteral("neues Projekt"), [this] { btnPNewClick(); })
                         : AddDisabled(QStringLiteral("btnPNew"), QStringLiteral("neues Projekt"), "TfrmProjekt (project window)");
  QMenu* neu = datei->addMenu(QStringLiteral("Neu"));
  neu->addAction(pnew);
  neu->addAction(canNew ? AddAction(QStringLiteral("NeuProjektWG"), QStringLiteral("Wohngebäude DIN V 18599"), [this] { NeuProjektWGClick(); })
                        : AddDisabled(QStringLiteral("NeuProjektWG"), QStringLiteral("Wohngebäude DIN V 18599"), "TfrmProjekt (project window)"));
  neu->addAction(canNew ? AddAction(QStringLiteral("NeuProjektNWG"), QStringLiteral("Nichtwohngebäude DIN V 18599"), [this] { NeuProjektNWGClick(); })
                        : AddDisabled(QStringLiteral("NeuProjektNWG"), QStringLiteral("Nichtwohngebäude DIN V 18599"), "TfrmProjekt (project window)"));
  QAction* open = AddAction(QStringLiteral("OeffnenProjektMM"), QStringLiteral("&Öffnen"), [this] { OeffnenProjektMMClick(); });
  open->setStatusTip(QStringLiteral("Projekt öffnen"));
  datei->addAction(open);
  mruMenu_ = datei->addMenu(QStringLiteral("zuletzt verwendete Projekte"));
  mruMenu_->setObjectName(QStringLiteral("dxBarMRUListItem"));
  datei->addAction(AddAction(QStringLiteral("btnPClose"), QStringLiteral("&Schließen"), [this] { btnPCloseOnClick(); }));
  CreateProjektCommands(datei);
  datei->addSeparator();
  QMenu* editor = datei->addMenu(QStringLiteral("Editor"));
  editor->addAction(AddAction(QStringLiteral("NewEditChild"), QStringLiteral("Neu"), [this] { NewEditChild(); }));
  editor->addAction(AddAction(QStringLiteral("OpenEditChild"), QStringLiteral("Öffnen..."), [this] { OpenEditChild(); }));
  datei->addAction(AddAction(QStringLiteral("DruckereinstellungExtrasMM"), QStringLiteral("Druckereinstellungen"),
                             [this] { DruckereinstellungExtrasMMClick(); }));
  datei->addSeparator();
  datei->addAction(AddAction(QStringLiteral("btnClose"), QStringLiteral("&Beenden"), [this] { close(); }));

  // Live panels: a toolbar and a menu button each, always in the same state.
  struct TPanelCommand {
    const char* button;
    const char* menu;
    const char* caption;
    void (TfrmMain::*handler)();
  } panels[] = {{"btnLiveChart", "mmLiveChart", "LiveChart", &TfrmMain::btnLiveChartClick},
                {"btnLiveTab", "mmLiveTab", "LiveTab", &TfrmMain::btnLiveTabClick},
                {"btnLiveResults", "mmLiveResults", "LiveResults", &TfrmMain::btnLiveResultsClick},
                {"btnGEGResults", "mmGEGResults", "Nachweise", &TfrmMain::btnGEGResultsClick}};
  for (const TPanelCommand& p : panels) {
    const QString button = QString::fromLatin1(p.button), menu = QString::fromLatin1(p.menu);
    auto handler = p.handler;
    QAction* tb = AddAction(button, QString::fromLatin1(p.caption), [this, handler] { (this->*handler)(); });
    QAction* mm = AddAction(menu, QString::fromLatin1(p.caption), [this, handler, button, menu] {
      // The menu button was used: its partner takes its state first.
      Action(button)->setChecked(Action(menu)->isChecked());
      (this->*handler)();
    });
    tb->setCheckable(true);
    mm->setCheckable(true);
    tb->setChecked(true);
    mm->setChecked(true);
    toolbar_->addAction(tb);
    ansicht->addAction(mm);
  }
  ansicht->addSeparator();
  ansicht->addAction(AddAction(QStringLiteral("btnZoomIn"), QStringLiteral("Tabelle größer darstellen"), [this] { btnZoomInClick(); }));
  ansicht->addAction(AddAction(QStringLiteral("btnZoomOut"), QStringLiteral("Tabelle kleiner darstellen"), [this] { btnZoomOutClick(); }));
  ansicht->addAction(AddAction(QStringLiteral("btnZoom100"), QStringLiteral("Tabelle normal darstellen"), [this] { btnZoom100Click(); }));
  ansicht->addSeparator();
  QAction* tips = AddAction(QStringLiteral("btnSpeedTips"), QStringLiteral("SpeedTipp"), [] {});
  tips->setCheckable(true);
  tips->setChecked(true);
  connect(tips, &QAction::toggled, this, [this](bool on) { btnSpeedTipsOnClick(on); });
  ansicht->addAction(tips);
  ansicht->addAction(AddAction(QStringLiteral("btnConfigureToolbar"), QStringLiteral("Anpassen..."), [this] { btnConfigureToolbarClick(); }));

  fenster->addAction(AddAction(QStringLiteral("btnWindowHorz"), QStringLiteral("Fenster horizontal"), [this] { btnWindowHorzOnClick(); }));
  fenster->addAction(AddAction(QStringLiteral("btnWindowVert"), QStringLiteral("Fenster vertikal"), [this] { btnWindowVertOnClick(); }));
  fenster->addAction(AddAction(QStringLiteral("btnWindowCascade"), QStringLiteral("Fenster überlappend"), [this] { btnWindowCascadeOnClick(); }));
  fenster->addAction(AddAction(QStringLiteral("btnWindowSelect"), QStringLiteral("Fensterliste"), [this] { btnWindowSelectOnClick(); }));
  windowList_ = fenster->addMenu(QStringLiteral("Liste aller Fenster"));
  windowList_->setObjectName(QStringLiteral("dxBarListWindows"));
  connect(windowList_, &QMenu::aboutToShow, this, &TfrmMain::RebuildWindowList);

  auto family = [&](const char* name, const char* caption, int tag) {
    QAction* a = AddAction(QString::fromLatin1(name), QString::fromUtf8(caption), [this, tag] { OpenLibGridDB(*this, tag); });
    a->setData(tag);
    return a;
  };
  datenbanken->addAction(family("btnBaustoffDB", "Bau&stoffe", 1));
  QAction* bauteilDB = AddAction(QStringLiteral("btnBauteilDB"), QStringLiteral("&Bauteile"), [this] { OpenBauteilDB(*this); });
  bauteilDB->setData(2);
  datenbanken->addAction(bauteilDB);
  QAction* fensterDB = AddAction(QStringLiteral("mmFensterDB"), QStringLiteral("&Fenster"), [this] { OpenFensterDB(*this); });
  fensterDB->setData(3);
  datenbanken->addAction(fensterDB);
  QAction* anlagenDB = AddAction(QStringLiteral("btnAnlagenDB"), QStringLiteral("&Anlagendaten DIN 18599"), [this] { OpenAnlagenDB(*this); });
  anlagenDB->setData(4);
  datenbanken->addAction(anlagenDB);
  datenbanken->addAction(family("btnWBDB", "&Wärmebrücken", 5));
  datenbanken->addAction(family("btnTarifeDB", "&Energietarife", 6));
  QAction* bausteinDB = AddAction(QStringLiteral("btnBausteinDB"), QStringLiteral("Te&xtbausteine"), [this] { OpenBausteinDB(*this); });
  bausteinDB->setData(7);
  datenbanken->addAction(bausteinDB);
  QAction* grafikDB = AddAction(QStringLiteral("btnGrafikDB"), QStringLiteral("&Grafiken"), [this] { OpenGrafikDB(*this); });
  grafikDB->setData(8);
  datenbanken->addAction(grafikDB);
  QAction* tabellenDB = AddAction(QStringLiteral("btnTabellenDB"), QStringLiteral("&Tabellen"), [this] { OpenTabellenDB(*this); });
  tabellenDB->setData(9);
  datenbanken->addAction(tabellenDB);
  datenbanken->addAction(family("btnNutzungDB", "Nutzungsprofile DIN V 18599", 10));
  datenbanken->addAction(family("btnSondernachweisDB", "Sondernachweise", 11));
  QAction* kostenDB = AddAction(QStringLiteral("btnKostenDB"), QStringLiteral("Kostendaten"), [this] { OpenKosten(*this); });
  kostenDB->setData(12);
  datenbanken->addAction(kostenDB);
  QAction* qngDB = AddAction(QStringLiteral("btnQNGDB"), QStringLiteral("QNG Prozess-Datenbank"), [this] { OpenQNGDB(*this); });
  qngDB->setData(13);
  datenbanken->addAction(qngDB);

  extras->addAction(StartHooks().ShowSettingsDialog
                        ? AddAction(QStringLiteral("btnOptions"), QStringLiteral("Optionen"), [this] { btnOptionsOnClick(); })
                        : AddDisabled(QStringLiteral("btnOptions"), QStringLiteral("Optionen"), "TfrmEinstellungen (settings dialog)"));
  extras->addAction(AddAction(QStringLiteral("MMInternetUpdate"), QStringLiteral("Internet &Update..."), [this] { MMInternetUpdateClick(); }));
  extras->addAction(AddAction(QStringLiteral("btnEAWArchiv"), QStringLiteral("Archiv Energieausweise"), [this] { StartOutsideProgram(QStringLiteral("EAW_Archiv")); }));
  extras->addAction(AddAction(QStringLiteral("btnTeamViewer"), QStringLiteral("TeamViewer..."), [this] { StartOutsideProgram(QStringLiteral("TeamviewerQS")); }));
  extras->addSeparator();
  extras->addAction(AddDisabled(QStringLiteral("btnINIExport"), QStringLiteral("INI Export"), "ExportINI of the project window"));
  extras->addAction(AddDisabled(QStringLiteral("btnFreigabeUpdates"), QStringLiteral("Alle Datenbanken Updates freigeben"), "TData (library updates)"));
  extras->addAction(AddAction(QStringLiteral("btnValidierung"), QStringLiteral("Validierung..."), [this] { ValidierungClick(*this); }));
  extras->addAction(AddAction(QStringLiteral("btnGG18599"), QStringLiteral("GG18599..."), [this] { btnGG18599Click(); }));

  hilfe->addAction(AddAction(QStringLiteral("HilfeMM"), QStringLiteral("&Hilfe zum Programm"), [this] { HilfeMMClick(); }));
  for (const TLink& l : kLinks) {
    const QString ident = QString::fromLatin1(l.ident);
    hilfe->addAction(AddAction(QStringLiteral("link") + ident, QString::fromUtf8(l.caption), [this, ident] { OpenLinkCommand(ident); }));
  }
  hilfe->addAction(AddAction(QStringLiteral("btnKarteRegionalfaktoren"), QStringLiteral("Karte Regionalfaktoren"), [this] {
    const QString pdf = AppFolders().AppPath + QStringLiteral("Nuvex Regionalfaktoren 2026.pdf");
    if (!os::OpenWithDesktop(pdf)) NotAvailable();
  }));
  hilfe->addAction(AddAction(QStringLiteral("btnBeispielprojekte"), QStringLiteral("Beispielprojekte..."), [this] {
    const QString folder = AppFolders().MachineAppDataPath + QStringLiteral("Projekte/");
    QDir().mkpath(folder);
    if (!os::OpenWithDesktop(folder)) NotAvailable();
  }));
  hilfe->addSeparator();
  hilfe->addAction(AddAction(QStringLiteral("btnInfo"), QStringLiteral("I&nfo"), [this] { btnInfoOnClick(); }));
  toolbar_->addSeparator();
  toolbar_->addAction(open);
}

void TfrmMain::SyncPanelButtons(const QString& dockName, bool on) {
  static const QMap<QString, QPair<QString, QString>> pairs = {
      {QStringLiteral("dxDockPanelLiveChart"), {QStringLiteral("btnLiveChart"), QStringLiteral("mmLiveChart")}},
      {QStringLiteral("dxDockPanelLiveTab"), {QStringLiteral("btnLiveTab"), QStringLiteral("mmLiveTab")}},
      {QStringLiteral("dxDockPanelResults"), {QStringLiteral("btnLiveResults"), QStringLiteral("mmLiveResults")}},
      {QStringLiteral("dxDockPanelNachweise"), {QStringLiteral("btnGEGResults"), QStringLiteral("mmGEGResults")}}};
  const auto it = pairs.find(dockName);
  if (it == pairs.end()) return;
  for (const QString& n : {it->first, it->second})
    if (QAction* a = Action(n)) a->setChecked(on);
}

namespace {

void ShowOrHide(TfrmMain* m, const QString& button, const QString& menu, const QString& dock, bool refresh) {
  const bool on = m->Action(button)->isChecked();
  m->Action(menu)->setChecked(on);
  QDockWidget* d = m->Dock(dock);
  if (!d) return;
  if (on) {
    d->show();
    d->raise();
    QApplication::processEvents();
    if (refresh && StartHooks().ShowLiveResults && m->ActiveChild() && m->ActiveChild()->property("isProjectWindow").toBool())
      StartHooks().ShowLiveResults(m->ActiveChild());
  } else {
    d->hide();
  }
}

}  // namespace

void TfrmMain::btnLiveChartClick() {
  ShowOrHide(this, QStringLiteral("btnLiveChart"), QStringLiteral("mmLiveChart"), QStringLiteral("dxDockPanelLiveChart"), true);
}
void TfrmMain::btnLiveTabClick() {
  ShowOrHide(this, QStringLiteral("btnLiveTab"), QStringLiteral("mmLiveTab"), QStringLiteral("dxDockPanelLiveTab"), true);
}
void TfrmMain::btnLiveResultsClick() {
  ShowOrHide(this, QStringLiteral("btnLiveResults"), QStringLiteral("mmLiveResults"), QStringLiteral("dxDockPanelResults"), false);
}
void TfrmMain::btnGEGResultsClick() {
  ShowOrHide(this, QStringLiteral("btnGEGResults"), QStringLiteral("mmGEGResults"), QStringLiteral("dxDockPanelNachweise"), false);
}

namespace {

void ApplyZoom(QTextEdit* table, int percent) {
  static const qreal base = QApplication::font().pointSizeF() > 0 ? QApplication::font().pointSizeF() : 9;
  QFont f = table->document()->defaultFont();
  f.setPointSizeF(base * percent / 100.0);
  table->document()->setDefaultFont(f);
}

}  // namespace

void TfrmMain::btnZoomInClick() {
  liveTabZoom_ += 10;  // no upper limit
  ApplyZoom(liveTable_, liveTabZoom_);
}
void TfrmMain::btnZoomOutClick() {
  if (liveTabZoom_ > 10) liveTabZoom_ -= 10;
  ApplyZoom(liveTable_, liveTabZoom_);
}
void TfrmMain::btnZoom100Click() {
  liveTabZoom_ = 100;
  ApplyZoom(liveTable_, liveTabZoom_);
}

void TfrmMain::RebuildMRUMenu() {
  mruMenu_->clear();
  const QStringList items = MRUList.Items();
  for (int i = 0; i < items.size(); ++i)
    mruMenu_->addAction(items[i], this, [this, i] { Guarded([&] { dxBarMRUListItemClick(i); }); });
  mruMenu_->setEnabled(!items.isEmpty());
}

void TfrmMain::dxBarMRUListItemClick(int index) {
  if (index < 0 || index >= MRUList.Count()) return;
  const QString path = MRUList.Items().at(index);
  if (!QFileInfo(path).isFile()) {
    MRUList.TakeItem(index);
    RebuildMRUMenu();
    ErrorBox(QStringLiteral("Fehler"), QStringLiteral("Datei \"") + path + QStringLiteral("\" existiert nicht!"));
    return;
  }
  // The entry leaves the list only once its project is open (the project window puts it back at
  // the top when it closes); an open that fails or is refused keeps it.
  OpenFile(path);
  if (IsProjektFileOpen(QFileInfo(path).absoluteFilePath())) {
    MRUList.RemoveItem(path);
    RebuildMRUMenu();
  }
}

void TfrmMain::OeffnenProjektMMClick() {
  const QString start = MRUList.OpenDialogFolder(frmEinstellungen && frmEinstellungen->Bool(eixUsePrjPath),
                                                 frmEinstellungen ? frmEinstellungen->Str(eixPrjPath) : QString(),
                                                 AppFolders().UserPath);
  const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Projekt öffnen"), start,
                                                    QStringLiteral("Projekte (*.prj)"));
  if (!file.isEmpty()) OpenFile(file);
}

void TfrmMain::btnPNewClick() {
  TfrmPrjNeu dlg(this);
  if (dlg.exec() == QDialog::Accepted) {
    bTavikImport = dlg.cbStartImport->isChecked();
    try {
      NewProjekt(dlg.rbDIN18599NWG->isChecked() ? prjNWG : prjWG);
    } catch (...) {
      bTavikImport = false;
      throw;
    }
  }
  bTavikImport = false;
}

void TfrmMain::NewProjekt(TPrjMode mode) {
  if (!StartHooks().NewProjekt) return;
  try {
    if (QWidget* w = StartHooks().NewProjekt(mode, bTavikImport)) AddChild(w);
  } catch (const std::bad_alloc&) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), kWindowsOutOfMemory);
  }
}

void TfrmMain::NeuProjektWGClick() { NewProjekt(prjWG); }
void TfrmMain::NeuProjektNWGClick() { NewProjekt(prjNWG); }

void TfrmMain::btnPCloseOnClick() {
  QMdiSubWindow* w = mdiArea_->activeSubWindow();
  if (w && w->widget() && w->widget()->property("isProjectWindow").toBool()) w->close();
}

void TfrmMain::btnWindowHorzOnClick() {
  // Tiles one above the other, each as wide as the frame.
  const QList<QMdiSubWindow*> list = mdiArea_->subWindowList();
  if (list.isEmpty()) return;
  const int h = mdiArea_->viewport()->height() / list.size();
  for (int i = 0; i < list.size(); ++i) {
    list[i]->showNormal();
    list[i]->setGeometry(0, i * h, mdiArea_->viewport()->width(), h);
  }
}

void TfrmMain::btnWindowVertOnClick() {
  const QList<QMdiSubWindow*> list = mdiArea_->subWindowList();
  if (list.isEmpty()) return;
  const int w = mdiArea_->viewport()->width() / list.size();
  for (int i = 0; i < list.size(); ++i) {
    list[i]->showNormal();
    list[i]->setGeometry(i * w, 0, w, mdiArea_->viewport()->height());
  }
}

void TfrmMain::btnWindowCascadeOnClick() { mdiArea_->cascadeSubWindows(); }
void TfrmMain::btnWindowSelectOnClick() {
  if (mdiArea_->activeSubWindow()) mdiArea_->activateNextSubWindow();
}

void TfrmMain::RebuildWindowList() {
  windowList_->clear();
  for (QMdiSubWindow* w : mdiArea_->subWindowList()) {
    QAction* a = windowList_->addAction(w->windowTitle(), this, [this, w] {
      if (mdiArea_->subWindowList().contains(w)) {
        w->show();
        mdiArea_->setActiveSubWindow(w);
      }
    });
    a->setCheckable(true);
    a->setChecked(w == mdiArea_->activeSubWindow());
  }
}

void TfrmMain::NewEditChild() {
  try {
    OpenEditorWindow(mdiArea_);
  } catch (const std::bad_alloc&) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), kWindowsOutOfMemory);
  }
}

void TfrmMain::OpenEditChild() {
  const QString file = QFileDialog::getOpenFileName(
      this, QStringLiteral("Editor-Datei öffnen"), QString(),
      QStringLiteral("RichText Format (*.rtf);;Textdateien (*.txt);;ASCII-Dateien (*.asc);;Alle Dateien (*)"));
  if (file.isEmpty()) return;
  try {
    OpenEditorWindow(mdiArea_, QFileInfo(file).absoluteFilePath());
  } catch (const std::bad_alloc&) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), kWindowsOutOfMemory);
  }
}

void TfrmMain::btnOptionsOnClick() {
  WaitForDatabase();
  if (!StartHooks().ShowSettingsDialog) return;
  StartHooks().ShowSettingsDialog(this);
  for (QMdiSubWindow* w : mdiArea_->subWindowList()) {
    if (w->widget() && w->widget()->property("isProjectWindow").toBool() && StartHooks().ActivateProjectWindow)
      StartHooks().ActivateProjectWindow(w->widget());
    QApplication::processEvents();
  }
}

void TfrmMain::HilfeMMClick() {
  // The program's own help window, at its list of topics.
  ShowHilfe(this, 0);
}

void TfrmMain::btnInfoOnClick() {
  if (frmCredits) {
    frmCredits->exec();
    return;
  }
  TfrmCredits dlg(this);
  dlg.exec();
}

void TfrmMain::btnSpeedTipsOnClick(bool) {
  // The hints of the whole program follow the button's state (see eventFilter).
}

void TfrmMain::btnGG18599Click() {
  // Reads the validation list and does nothing more.
  QSettings ini(AppFolders().AppPath + QStringLiteral("GG18599/validation.ini"), QSettings::IniFormat);
  ini.childGroups();
}

void TfrmMain::DruckereinstellungExtrasMMClick() {
  QPrinter printer;
  QPageSetupDialog dlg(&printer, this);
  dlg.exec();
}

void TfrmMain::OpenLinkCommand(const QString& ident) {
  for (const TLink& l : kLinks) {
    if (ident != QLatin1String(l.ident)) continue;
    QString address = QString::fromLatin1(l.address);
    if (RegIniFile) address = RegIniFile->ReadString(QStringLiteral("Links"), ident, address);
    if (!os::OpenLink(QUrl(address))) NotAvailable();
    return;
  }
}

void TfrmMain::StartOutsideProgram(const QString& exeName) {
  // Outside programs beside the executable are started with an argument list, never a shell.
  for (const QString& candidate : {AppFolders().AppPath + exeName, AppFolders().AppPath + exeName + QStringLiteral(".exe")}) {
    const QFileInfo fi(candidate);
    if (fi.isFile() && fi.isExecutable() && os::StartProgram(fi.absoluteFilePath(), {}, AppFolders().AppPath)) return;
  }
  NotAvailable();
}

void TfrmMain::btnConfigureToolbarClick() {
  // The commands of the standard toolbar; the boxes on it stay.
  TfrmToolbarAnpassen dlg(this, MenuCommands(menuBar()), ToolbarCommandNames(toolbar_));
  if ((ConfigureToolbarAnswer ? ConfigureToolbarAnswer(dlg) : dlg.exec()) != QDialog::Accepted) return;
  SetToolbarCommandNames(toolbar_, this, dlg.Chosen());
  toolbarCustomised_ = true;
}
