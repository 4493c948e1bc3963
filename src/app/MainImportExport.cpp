// The import and export entries of the file menu and the CAD button: project commands that the
// active project window binds (an unbound command is disabled and does nothing).
#include "app/Main.h"
#include "app/familylib/LibraryExchangeCommands.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

void TfrmMain::CreateImportExportCommands(QMenu* datei) {
  QMenu* import = datei->addMenu(QStringLiteral("Import"));
  import->setObjectName(QStringLiteral("mmImport"));
  import->addAction(AddBindable(QStringLiteral("mmFotoImport"), QStringLiteral("Nuvex &Fotomira")));
  import->addAction(AddBindable(QStringLiteral("mmTavikImport"), QStringLiteral("Nuvex Tavik Gebäudemodell")));
  import->addAction(AddBindable(QStringLiteral("mmBrikolonImport"), QStringLiteral("Nuvex Brikolon")));

  QMenu* exportMenu = datei->addMenu(QStringLiteral("Export"));
  exportMenu->setObjectName(QStringLiteral("mmExport"));
  exportMenu->addAction(AddBindable(QStringLiteral("mmKernelXML"), QStringLiteral("&Kernel-Export")));
  exportMenu->addAction(AddBindable(QStringLiteral("mmDKIExport"), QStringLiteral("DKI Gebäudedaten")));
  exportMenu->addAction(AddBindable(QStringLiteral("mmExportSupplement3"), QStringLiteral("DIN 18599 Beiblatt 3")));
  // The funding and life-cycle exports: this system writes none of these files, so no project
  // window binds them and they stay disabled.
  exportMenu->addAction(AddBindable(QStringLiteral("mmKfWExport"), QStringLiteral("KfW-Onlinebestätigung")));
  exportMenu->addAction(AddBindable(QStringLiteral("mmeLCAExport"), QStringLiteral("eLCA-Export")));
  exportMenu->addAction(AddBindable(QStringLiteral("mmExportiSFP"), QStringLiteral("iSFP")));
  // Bound with the project commands but never shown.
  QAction* ini = AddBindable(QStringLiteral("mmKernelINI"), QStringLiteral("INI Export"));
  ini->setVisible(false);
  exportMenu->addAction(ini);

  AddLibraryExchangeCommands(*this, import, exportMenu);

  QAction* tavik = AddBindable(QStringLiteral("btnTavik"), QStringLiteral("Tavik"));
  tavik->setToolTip(QStringLiteral("Tavik-Projekt verbinden"));
  tavik->setStatusTip(QStringLiteral("Tavik-Projekt verbinden"));
  if (toolbar_) {
    toolbar_->addAction(tavik);
    toolbar_->addAction(AddBindable(QStringLiteral("btniSFP"), QStringLiteral("iSFP")));
  }
}
