#include "app/certificate/EAWArchivFenster.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/Main.h"
#include "app/project/Projekt.h"
#include "certificate/CertificateArchive.h"
#include "os/ProcessStart.h"
#include "shared/AppFolders.h"
#include "shared/NumberFormat.h"
#include "shared/Paths.h"

using namespace certificate;

TEAWArchivTestHooks& EAWArchivTestHooks() {
  static TEAWArchivTestHooks hooks;
  return hooks;
}

namespace {

const QString kCmdArchiv = QStringLiteral("mmProjektArchiv");
const QString kCmdDelete = QStringLiteral("mmPDeleteEAW");

TMemTable& Archiv(TfrmProjekt& w) { return w.Zustand().PTabellen.EAWArchivTabelle; }

void Inform(QWidget* parent, const QString& text) {
  if (EAWArchivTestHooks().Inform) EAWArchivTestHooks().Inform(text);
  else QMessageBox::information(parent, QStringLiteral("Hinweis"), text);
}

bool AskYesNo(QWidget* parent, const QString& text) {
  if (EAWArchivTestHooks().AskYesNo) return EAWArchivTestHooks().AskYesNo(text);
  return QMessageBox::question(parent, QStringLiteral("Bestätigung"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

QString VariantName(TfrmProjekt& w, int nr) {
  if (nr == 0) return QStringLiteral("Stammdaten");
  const QString name = w.Zustand().VUeberschrift(nr);
  return name.isEmpty() ? QStringLiteral("Variante %1").arg(nr) : name;
}

}  // namespace

TfrmEAWArchiv::TfrmEAWArchiv(TfrmProjekt& w) : QDialog(&w), w_(w) {
  setObjectName(QStringLiteral("frmEAWArchiv"));
  setWindowTitle(QStringLiteral("Archiv Energieausweise"));
  resize(620, 360);
  auto* l = new QVBoxLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Im Projekt archivierte Energieausweise:"), this));
  list_ = new QTableWidget(this);
  list_->setObjectName(QStringLiteral("gridEAWArchiv"));
  list_->setColumnCount(4);
  list_->setHorizontalHeaderLabels({QStringLiteral("Ausgestellt am"), QStringLiteral("Variante"), QStringLiteral("Registriernummer"),
                                    QStringLiteral("PDF")});
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->verticalHeader()->hide();
  const QList<TArchiveEntry> entries = ArchiveEntries(Archiv(w));
  list_->setRowCount(int(entries.size()));
  for (int i = 0; i < entries.size(); ++i) {
    const TArchiveEntry& e = entries[i];
    list_->setItem(i, 0, new QTableWidgetItem(DateTimeToStr(e.Time)));
    list_->setItem(i, 1, new QTableWidgetItem(VariantName(w, e.Variante)));
    list_->setItem(i, 2, new QTableWidgetItem(e.RegNr));
    list_->setItem(i, 3, new QTableWidgetItem(e.ArchivPDF.isEmpty() ? QStringLiteral("–")
                                                                     : Format(QStringLiteral("%.0n kB"), {e.ArchivPDF.size() / 1024.0})));
  }
  list_->resizeColumnsToContents();
  if (!entries.isEmpty()) list_->selectRow(int(entries.size()) - 1);
  l->addWidget(list_, 1);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
  auto* show = box->addButton(QStringLiteral("Anzeigen"), QDialogButtonBox::ActionRole);
  show->setObjectName(QStringLiteral("btnEAWAnzeigen"));
  show->setEnabled(!entries.isEmpty());
  connect(show, &QPushButton::clicked, this, &TfrmEAWArchiv::AnzeigenClick);
  connect(list_, &QTableWidget::cellDoubleClicked, this, [this] { AnzeigenClick(); });
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  l->addWidget(box);
}

void TfrmEAWArchiv::AnzeigenClick() {
  const int row = list_->currentRow();
  const QList<TArchiveEntry> entries = ArchiveEntries(Archiv(w_));
  if (row < 0 || row >= entries.size()) return;
  const TArchiveEntry& e = entries[row];
  if (e.ArchivPDF.isEmpty()) return Inform(this, QStringLiteral("Zu diesem Energieausweis ist kein PDF archiviert."));
  const QString file = JoinPath(AppFolders().TempDir, QStringLiteral("Energieausweis %1.pdf").arg(e.Time.toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"))));
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly) || out.write(e.ArchivPDF) != e.ArchivPDF.size()) {
    QMessageBox::critical(this, QStringLiteral("Fehler"), QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(file));
    return;
  }
  out.close();
  if (OpenFile) OpenFile(file);
  else if (!os::OpenWithDesktop(file))
    Inform(this, QStringLiteral("Die Datei \"%1\" kann auf diesem System nicht geöffnet werden.").arg(file));
}

void ShowEAWArchiv(TfrmProjekt& w) {
  w.PostAllTables();
  TfrmEAWArchiv dlg(w);
  if (EAWArchivTestHooks().Show) EAWArchivTestHooks().Show(dlg);
  else dlg.exec();
}

void DeleteEAWClick(TfrmProjekt& w) {
  TMemTable& archiv = Archiv(w);
  const int n = archiv.Active() ? archiv.RecordCount() : 0;
  if (n == 0) return Inform(&w, QStringLiteral("Im Projekt sind keine Energieausweise archiviert."));
  const QString question = n == 1 ? QStringLiteral("Soll der im Projekt archivierte Energieausweis gelöscht werden?")
                                  : QStringLiteral("Sollen die %1 im Projekt archivierten Energieausweise gelöscht werden?").arg(n);
  if (!AskYesNo(&w, question)) return;
  ClearArchive(archiv);
  w.SetModified(true);
}

void BindEAWArchivCommands(TfrmProjekt& w) {
  TfrmMain* m = w.MainForm();
  if (!m || m != frmMain) return;
  m->BindCommand(kCmdArchiv, [&w] { ShowEAWArchiv(w); }, true);
  m->BindCommand(kCmdDelete, [&w] { DeleteEAWClick(w); }, true);
}

void UnbindEAWArchivCommands(TfrmMain& m) {
  m.UnbindCommand(kCmdArchiv, true);
  m.UnbindCommand(kCmdDelete, true);
}
