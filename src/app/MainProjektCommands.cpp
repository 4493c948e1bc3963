// The commands of the frame that act on the active project window: saving, undo, the page
// entries of the project menu and the variant choice. They are disabled until a project window
// binds them on its activation.
#include "app/Main.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <tuple>

namespace {

struct TPageEntry {
  const char* name;
  const char* caption;
  int tag;
};

// The page entries with the tags the project window's page selection reads.
constexpr TPageEntry kPageEntries[] = {
    {"mmProjekt1", "&Projekt-Daten", 0},  {"mmProjekt2", "&Grundlagen", 1},   {"mmProjekt3", "G&ebäude", 2},
    {"mmProjekt4", "&Zonen", 3},          {"mmProjekt13", "Räume", 4},        {"mmProjekt5", "&Bauteile", 5},
    {"mmProjekt6", "&Fenster", 6},        {"mmProjekt7", "Be&leuchtung", 7},  {"mmProjekt8", "&Technik", 8},
    {"mmProjekt9", "&Wärmebrücken", 9},   {"mmProjekt10", "&Ökonomie", 10},   {"mmProjekt11", "&Sommerlicher Wärmeschutz", 11},
    {"mmProjekt12", "Be&richt", 12},      {"mmProjekt14", "LCA", 13},
};

}  // namespace

void TfrmMain::CreateProjektCommands(QMenu* datei) {
  auto bindable = [this](const QString& name, const QString& caption) { return AddBindable(name, caption); };
  datei->addAction(bindable(QStringLiteral("mmSpeichernProjekt"), QStringLiteral("S&peichern")));
  datei->addAction(bindable(QStringLiteral("mmSpeichernUnterProjekt"), QStringLiteral("Speichern &unter...")));
  QAction* save = bindable(QStringLiteral("btnPSave"), QStringLiteral("Projekt speichern"));
  QAction* undo = bindable(QStringLiteral("btnUndo"), QStringLiteral("Undo"));
  QAction* redo = bindable(QStringLiteral("btnRedo"), QStringLiteral("Redo"));
  undo->setShortcut(QKeySequence::Undo);
  redo->setShortcut(QKeySequence::Redo);

  CreateImportExportCommands(datei);

  mmProjekt_ = menuBar()->addMenu(QStringLiteral("Projekt"));
  mmProjekt_->setObjectName(QStringLiteral("mmProjekt"));
  mmProjekt_->setEnabled(false);
  for (const TPageEntry& e : kPageEntries) {
    QAction* a = bindable(QString::fromLatin1(e.name), QString::fromUtf8(e.caption));
    a->setProperty("Tag", e.tag);
    mmProjekt_->addAction(a);
  }
  mmProjekt_->addSeparator();
  CreateVariantenCommands(mmProjekt_);
  // Replacing a material by a library material: in the whole project from the project menu, in
  // the active variant from the variants menu.
  mmProjekt_->addSeparator();
  QMenu* variantenMenu = mmProjekt_->findChild<QMenu*>(QStringLiteral("mmProjektVarianten"));
  for (const auto& [name, hint, menu] :
       {std::tuple{"mmChangeBST", "Baustoff im gesamten Projekt durch anderen Baustoff ersetzen", mmProjekt_},
        std::tuple{"mmChangeBSTV", "Baustoff in aktiver Variante durch anderen Baustoff ersetzen",
                   variantenMenu ? variantenMenu : mmProjekt_}}) {
    QAction* a = bindable(QString::fromLatin1(name), QStringLiteral("Baustoff ersetzen..."));
    a->setToolTip(QString::fromUtf8(hint));
    a->setStatusTip(a->toolTip());
    menu->addAction(a);
  }

  // The archive of issued certificates and their deletion: the certificate output is not part
  // of this system, so these stay disabled.
  mmProjekt_->addSeparator();
  mmProjekt_->addAction(bindable(QStringLiteral("mmProjektArchiv"), QStringLiteral("Archiv Energieausweise...")));
  mmProjekt_->addAction(bindable(QStringLiteral("mmPDeleteEAW"), QStringLiteral("Energieausweise im Projekt löschen")));

  // Results and reports of the active project; the project window binds them while it is active.
  QMenu* auswertung = menuBar()->addMenu(QStringLiteral("Auswertung"));
  auswertung->setObjectName(QStringLiteral("mmAuswertung"));
  auswertung->setEnabled(false);
  for (const auto& [name, caption] : {std::pair{"mmAuswertungBericht", "&Bericht"}, std::pair{"mmAuswertungBauteil", "Bauteil-Be&rechnung"},
                                      std::pair{"mmAuswertungKurz", "&Kurzergebnisse"},
                                      std::pair{"mmAuswertungSommer", "&Sommerlicher Wärmeschutz"},
                                      std::pair{"mmAuswertungSondernachweis", "Sondernachweise"}})
    auswertung->addAction(bindable(QLatin1String(name), QString::fromUtf8(caption)));
  QAction* detail = bindable(QStringLiteral("mmAuswertungDetail"), QStringLiteral("Detail-Berechnungen"));
  detail->setToolTip(QStringLiteral("Detail-Berechnungen zum Gebäude ausgeben"));
  detail->setStatusTip(detail->toolTip());
  detail->setShortcut(Qt::Key_F6);
  auswertung->addAction(detail);
  // The certificate of the active project; the proof mode decides whether it is offered.
  auswertung->addAction(bindable(QStringLiteral("mmEnergieausweis"), QStringLiteral("&Energieausweis")));

  if (QToolBar* bar = toolbar_) {
    bar->addAction(save);
    bar->addAction(undo);
    bar->addAction(redo);
    bar->addAction(bindable(QStringLiteral("btnEnergieausweis"), QStringLiteral("Energieausweis")));
    for (const auto& [name, caption] : {std::pair{"btnBericht", "Bericht erzeugen"}, std::pair{"btnBauteil", "Bauteil-Berechnung"},
                                        std::pair{"btnSondernachweis", "Sondernachweis"}, std::pair{"btnErgebnis", "Kurzergebnisse"}})
      bar->addAction(bindable(QLatin1String(name), QString::fromUtf8(caption)));
    cbVarName_ = new QComboBox(bar);
    cbVarName_->setObjectName(QStringLiteral("cbVarName"));
    cbVarName_->setMinimumContentsLength(20);
    cbVarName_->setEnabled(false);
    bar->addWidget(cbVarName_);
  }
}

QAction* TfrmMain::AddBindable(const QString& name, const QString& caption) {
  QAction* a = AddAction(name, caption, [this, name] {
    if (auto it = bound_.constFind(name); it != bound_.constEnd() && *it) (*it)();
  });
  a->setEnabled(false);
  return a;
}

void TfrmMain::BindCommand(const QString& name, std::function<void()> handler, bool enabled) {
  bound_.insert(name, std::move(handler));
  if (QAction* a = Action(name)) a->setEnabled(enabled);
}

void TfrmMain::UnbindCommand(const QString& name, bool disable) {
  bound_.remove(name);
  if (QAction* a = Action(name); a && disable) a->setEnabled(false);
}

void TfrmMain::AddRecentProjekt(const QString& path) {
  MRUList.AddItem(path);
  RebuildMRUMenu();
}
