#include "app/validation/Validierung.h"

#include "app/Main.h"
#include "app/project/Projekt.h"
#include "base/ScopeGuard.h"
#include "components/library/Datenmodul.h"
#include "exports/kernelside/KernelSideExport.h"
#include "exports/kernelside/ValidationValues.h"
#include "inilist/IniList.h"
#include "memtable/MemCsv.h"
#include "memtable/MemField.h"
#include "shared/AppFolders.h"
#include "shared/Exceptions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSaveFile>

namespace {

QString Folder() { return AppFolders().AppPath + QStringLiteral("Validierung/"); }

// One listed project: opened in its own window, its rows added, the window closed unsaved.
void ValidateProjekt(TfrmMain& m, const QString& file, TPrjMode mode) {
  auto* w = new TfrmProjekt(&m, file, AppFolders().TempDir, mode, false);
  if (!w->FormCreate()) {
    delete w;
    throw EGUIException(QStringLiteral("Das Projekt konnte nicht geöffnet werden."));
  }
  w->KeepMessagesOnClose = true;
  QMdiSubWindow* sub = m.AddChild(w);
  QApplication::processEvents();
  const TScopeGuard close([w, sub] {
    try {
      w->PostAllTables();
    } catch (const std::exception&) {
    }
    w->SetModified(false);
    sub->close();
  });
  ExportValidation(*w);
}

}  // namespace

bool ExportValidation(TfrmProjekt& w) {
  if (!Data) return false;
  TProjektZustand& z = w.Zustand();
  // The records of a failed calculation are no results (partly cleared by the failed run).
  if (w.Stores().ResultsInvalid[0])
    throw EGUIException(QStringLiteral("Die Berechnung der Stammdaten ist fehlgeschlagen: es gibt keine Ergebnisse für die Validierung."));
  const TMemTable& p = z.PTabellen.ProjektTabelle;
  const QString id = p.Active() && !p.IsEmpty() ? p.FieldByName(QStringLiteral("ID")).AsString() : QString();
  const TValidationValues v = ValidationValues(w.Stores(), z.PrjMode() == prjNWG);
  if (!ExportValidation(Data->tblValidation, QCoreApplication::applicationVersion(), id, int(z.PrjMode()), v.Building,
                        v.Reference, z))
    return false;
  w.SetModified(false);
  return true;
}

void ValidierungClick(TfrmMain& m) {
  if (!Data) return;
  m.WaitForDatabase();
  TIniList ini;
  QFile iniFile(Folder() + QStringLiteral("validation.ini"));
  if (iniFile.open(QIODevice::ReadOnly)) ini.SetText(QString::fromUtf8(iniFile.read(1 << 20)));
  TMemTable& table = Data->tblValidation;
  table.EmptyTable();
  const QString csv = Folder() + QStringLiteral("validation.csv");
  const TScopeGuard save([&table, csv] {
    try {
      QDir().mkpath(QFileInfo(csv).absolutePath());
      QSaveFile out(csv);
      if (out.open(QIODevice::WriteOnly)) {
        out.write(TMemCsvFormat().Save(table));
        out.commit();
      }
    } catch (const std::exception&) {
    }
    table.EmptyTable();
  });
  QFile in(csv);
  if (in.open(QIODevice::ReadOnly)) TMemCsvFormat().Load(table, in.read(64 << 20), QStringLiteral("validation.csv"));
  for (const auto& [section, mode] : {std::pair{"NWG18599", prjNWG}, std::pair{"WG18599", prjWG}}) {
    for (const QString& key : ini.ReadSection(QString::fromLatin1(section))) {
      const QString file = QFileInfo(Folder() + key).absoluteFilePath();
      if (!QFileInfo(file).isFile()) continue;
      try {
        ValidateProjekt(m, file, mode);
      } catch (const std::exception&) {
        QMessageBox::critical(&m, QStringLiteral("Fehler"), QStringLiteral("Fehler bei Projekt ") + file);
      }
    }
  }
}
