#include "app/familylib/LibraryExchangeCommands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>

#include "app/Main.h"
#include "app/legacy/AppLegacyHost.h"
#include "app/settings/Einstellungen.h"
#include "app/widgets/DialogFolder.h"
#include "components/library/DataPacket.h"
#include "components/library/Datenmodul.h"
#include "components/library/LibraryExchange.h"
#include "fileio/SafeFile.h"
#include "librarydb/LibTable.h"

std::function<QString()> LibraryExportFileName;

namespace {

// The export and import dialogs of the libraries start where the last one was used.
TDialogFolder& ExchangeFolder() {
  static TDialogFolder folder;
  return folder;
}

// The selection of the records to import: a check list with the label above it.
bool AskImport(QWidget* owner, TLibraryImportChoice& c) {
  QDialog d(owner);
  d.setWindowTitle(QStringLiteral("Import Auswahl"));
  auto* l = new QVBoxLayout(&d);
  l->addWidget(new QLabel(c.Label, &d));
  auto* list = new QListWidget(&d);
  for (int i = 0; i < c.Names.size(); ++i) {
    auto* item = new QListWidgetItem(c.Names[i], list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(c.Ticked.value(i) ? Qt::Checked : Qt::Unchecked);
  }
  l->addWidget(list, 1);
  auto* replace = new QCheckBox(QStringLiteral("bestehende Einträge durch Importierte ersetzen"), &d);
  replace->setVisible(c.ShowReplace);
  replace->setChecked(c.Replace);
  l->addWidget(replace);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  l->addWidget(buttons);
  d.resize(520, 480);
  if (d.exec() != QDialog::Accepted) return false;
  for (int i = 0; i < list->count(); ++i) c.Ticked[i] = list->item(i)->checkState() == Qt::Checked;
  c.Replace = replace->isChecked();
  return true;
}

// The life-cycle rows that travel with a library's records, and their key.
struct TDetail {
  TLibTable* table = nullptr;
  QString key;
};
TDetail DetailOf(TLibTable& table) {
  if (!Data) return {};
  if (&table == &Data->BSTTabelle) return {&Data->BSTLCATabelle, QStringLiteral("BSTGUID")};
  if (&table == &Data->FenstDBTabelle) return {&Data->FensterQNGTabelle, QStringLiteral("AufbauGUID")};
  return {};
}

QString ExportFileName(TfrmMain& main, const QString& title) {
  if (LibraryExportFileName) return LibraryExportFileName();
  return QFileDialog::getSaveFileName(&main, title, ExchangeFolder().Start(), QStringLiteral("XML-Export (*.xml)"));
}

// An export that does not reach the disk completely (a full stick, a folder without rights) is
// reported, and an earlier export of that name stays as it was.
void WriteExport(TfrmMain& main, const QString& file, const QByteArray& bytes) {
  QString reason;
  if (!fileio::WriteFileSafely(file, bytes, &reason))
    QMessageBox::critical(&main, QStringLiteral("Fehler"),
                          QStringLiteral("Die Datei ") + file + QStringLiteral(" konnte nicht geschrieben werden: ") + reason);
}

void DataExport(TfrmMain& main, const QString& dataName, TLibTable& table) {
  main.WaitForDatabase();
  if (!table.Active()) return;
  const QString file = ExportFileName(main, dataName + QStringLiteral("-Datenbank als XML-Datei exportieren"));
  if (file.isEmpty()) return;
  ExchangeFolder().Remember(file);
  QMessageBox::information(&main, QStringLiteral("Export"), QStringLiteral("Es werden %1 Datensätze exportiert.").arg(table.RecordCount()));
  table.First();
  const TDetail detail = DetailOf(table);
  // Components take the materials of their layers along, for an installation that lacks them.
  const TDataPacket packet = Data && &table == &Data->BauteilTabelle && Data->BSTTabelle.Active()
                                 ? ComponentsWithMaterials(table, Data->BSTTabelle, Data->BSTLCATabelle.Active() ? &Data->BSTLCATabelle : nullptr)
                             : detail.table && detail.table->Active() ? TDataPacket::FromTable(table, *detail.table, QStringLiteral("GUID"), detail.key)
                                                                      : TDataPacket::FromTable(table);
  WriteExport(main, file, packet.ToXml());
}

void DataImport(TfrmMain& main, const QString& dataName, const QString& dataField, bool checkGUID, bool copyAll, TLibTable& table) {
  main.WaitForDatabase();
  if (!Data || !table.Active()) return;
  const QString file = QFileDialog::getOpenFileName(&main, QStringLiteral("Datenbank ") + dataName + QStringLiteral(" importieren"),
                                                    ExchangeFolder().Start(),
                                                    QStringLiteral("XML-Datenbanken (*.xml);;CSV-Datenbanken (*.csv);;ADT-Datenbanken (*.adt)"));
  if (file.isEmpty()) return;
  ExchangeFolder().Remember(file);
  const QString ext = QFileInfo(file).suffix().toLower();
  TLibraryImportResult r;
  const bool packet = ext == QLatin1String("xml");
  const TDetail detail = DetailOf(table);
  TAppLegacyHost legacy(&main);
  TLibraryImportExtras x;
  x.Details = detail.table;
  x.DetailKey = detail.key;
  x.FromCsv = ext == QLatin1String("csv");
  if (&table == &Data->BauteilTabelle) {
    x.OldComponents = &legacy;
    x.Materials = &Data->BSTTabelle;
    x.MaterialDetails = &Data->BSTLCATabelle;
  }
  x.AutoName = frmEinstellungen && frmEinstellungen->Bool(eixAutoname);
  x.Message = [&main](const QString& text) {
    QApplication::restoreOverrideCursor();
    QMessageBox::information(&main, QStringLiteral("Import"), text);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  };
  try {
    TDataPacket source;
    if (ext == QLatin1String("csv")) {
      source = CsvAsPacket(table, file);
    } else if (ext == QLatin1String("adt")) {
      // Materials of the older layout keep their life-cycle link in their own columns; else the
      // rows come from the detail file of the folder.
      const bool materials = &table == &Data->BSTTabelle;
      source = AdtAsPacket(file, detail.table ? detail.table->Name() : QString(),
                           !detail.table ? QString() : materials ? QStringLiteral("BSTLCA.adt") : detail.table->TableName(), detail.key);
    } else {
      source = TDataPacket::ReadFile(file);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    r = ImportLibraryRows(*Data, table, source, dataField, checkGUID, copyAll, false, [&](TLibraryImportChoice& c) {
      QApplication::restoreOverrideCursor();
      const bool ok = AskImport(&main, c);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      return ok;
    }, x);
    QApplication::restoreOverrideCursor();
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    QMessageBox::information(&main, QStringLiteral("Import"), LibraryImportMessage(dataName, r, packet));
    QMessageBox::critical(&main, QStringLiteral("Fehler"), QString::fromUtf8(e.what()));
    return;
  }
  QMessageBox::information(&main, QStringLiteral("Import"), LibraryImportMessage(dataName, r, packet));
}

// "Baustoffe zu Brikolon": the materials as the thermal-bridge program imports them.
void ExportMaterialsForThermalBridges(TfrmMain& main) {
  main.WaitForDatabase();
  if (!Data || !Data->BSTTabelle.Active()) return;
  const QString file = ExportFileName(main, QStringLiteral("Baustoff-Datenbank als XML-Datei für Brikolon3 exportieren"));
  if (file.isEmpty()) return;
  ExchangeFolder().Remember(file);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QByteArray xml = MaterialsForThermalBridges(Data->BSTTabelle);
  QApplication::restoreOverrideCursor();
  WriteExport(main, file, xml);
}

}  // namespace

void AddLibraryExchangeCommands(TfrmMain& main, QMenu* importMenu, QMenu* exportMenu) {
  struct TImp {
    const char* caption;
    TLibTable TData::*table;
    const char* name;
    const char* field;
    bool guid, all;
  } imports[] = {{"&Baustoff-Datenbank", &TData::BSTTabelle, "Baustoffe", "Baustoff", true, false},
                 {"Bauteil-&Datenbank", &TData::BauteilTabelle, "Bauteile", "Name", false, false},
                 {"&Fenster-Datenbank", &TData::FenstDBTabelle, "Fenster", "Fenster", false, false},
                 {"&Wärmebrücken-Datenbank", &TData::WBTabelle, "Wärmebrücken", "Bezeichnung", false, false},
                 {"&Textbaustein-Datenbank", &TData::BausteinTabelle, "Textbausteine", "Baustein", false, false},
                 {"&Grafik-Datenbank", &TData::GrafikTabelle, "Grafiken", "Bezeichnung", false, true},
                 {"Tabellen-Datenbank", &TData::TabellenTabelle, "Tabellen", "Bezeichnung", false, true}};
  importMenu->addSeparator();
  for (const TImp& i : imports) {
    QAction* a = importMenu->addAction(QString::fromUtf8(i.caption));
    TImp copy = i;
    QObject::connect(a, &QAction::triggered, &main, [&main, copy] {
      main.WaitForDatabase();
      if (Data) DataImport(main, QString::fromUtf8(copy.name), QString::fromUtf8(copy.field), copy.guid, copy.all, Data->*copy.table);
    });
  }
  struct TExp {
    const char* caption;
    TLibTable TData::*table;
    const char* name;
  } exports[] = {{"&Baustoff-Datenbank", &TData::BSTTabelle, "Baustoff"},       {"Bauteil-&Datenbank", &TData::BauteilTabelle, "Bauteil"},
                 {"&Textbaustein-Datenbank", &TData::BausteinTabelle, "Textbaustein"}, {"&Fenster-Datenbank", &TData::FenstDBTabelle, "Fenster"},
                 {"&Wärmebrücken-Datenbank", &TData::WBTabelle, "Wärmebrücken"},  {"&Grafik-Datenbank", &TData::GrafikTabelle, "Grafik"},
                 {"Tabellen-Datenbank", &TData::TabellenTabelle, "Tabellen"},      {"Sondernachweis-Tabelle", &TData::SondernachweisTabelle, "Sondernachweise"}};
  exportMenu->addSeparator();
  for (const TExp& e : exports) {
    QAction* a = exportMenu->addAction(QString::fromUtf8(e.caption));
    TExp copy = e;
    QObject::connect(a, &QAction::triggered, &main, [&main, copy] {
      main.WaitForDatabase();
      if (Data) DataExport(main, QString::fromUtf8(copy.name), Data->*copy.table);
    });
  }
  QAction* brikolon = exportMenu->addAction(QStringLiteral("Baustoffe zu Brikolon"));
  brikolon->setObjectName(QStringLiteral("mmExportBSTtoBrikolon3"));
  brikolon->setToolTip(QStringLiteral("Baustoffe zum Brikolon exportieren"));
  QObject::connect(brikolon, &QAction::triggered, &main, [&main] { ExportMaterialsForThermalBridges(main); });
}
