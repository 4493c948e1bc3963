#include "app/report/Ausgabe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QVBoxLayout>

#include "app/settings/Einstellungen.h"
#include "project/state/ProjektZustand.h"

TfrmAusgabe::TfrmAusgabe(QWidget* AOwner, TAusgabeModus AnAusgabeModus, IAusgabeProjekt& AParentProjekt, const QString& ABaustein,
                         const QString& AFilename, TOutputMode AOutputMode, int aVariante)
    : QDialog(AOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      run_(std::make_unique<TAusgabe>(AnAusgabeModus, AParentProjekt, ABaustein, AFilename, AOutputMode, aVariante)) {
  setObjectName(QStringLiteral("frmAusgabe"));
  setWindowTitle(QStringLiteral("Ausgabe"));
  setModal(false);
  auto* panel = new QVBoxLayout(this);
  Label1 = new QLabel(QStringLiteral("Initialisierung..."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(QStringLiteral("Ausgabe wird vorbereitet"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  ProgressBar = new QProgressBar(this);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setRange(0, 10000);
  ProgressBar->setTextVisible(false);
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, ProgressBar}) panel->addWidget(w);
  setMinimumWidth(420);

  TAusgabe& r = *run_;
  if (frmEinstellungen) r.Settings = frmEinstellungen->AusgabeSettings();
  r.SetLabel = [this](int n, const QString& text) {
    if (QLabel* l = n == 1 ? Label1 : n == 2 ? Label2 : n == 3 ? Label3 : nullptr) l->setText(text);
  };
  r.SetProgress = [this](int position) { ProgressBar->setValue(position); };
  r.SetCaption = [this](const QString& caption) { setWindowTitle(caption); };
  r.ShowError = [this](const QString& text) { QMessageBox::critical(this, QStringLiteral("Fehler"), text); };
  r.SetBusyCursor = [](bool busy) {
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  };
  // The window shows the progress as often as one can follow it, not after every form.
  r.ProcessMessages = [this] {
    if (shown_.isValid() && shown_.elapsed() < 50) return;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    shown_.start();
  };
}

TfrmAusgabe::~TfrmAusgabe() = default;

void TfrmAusgabe::FormClose() {
  if (closing_) return;
  closing_ = true;
  TAusgabe& r = *run_;
  TMemTable& list = r.Zustand().PTabellen.CalcBerichtTabelle;
  if (list.Active()) {
    list.SetFiltered(false);
    list.SetFilter(QString());
  }
  if (r.CloseFlag) r.Projekt.SetAusgabeTerminated(true);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  hide();
}

void TfrmAusgabe::closeEvent(QCloseEvent* e) {
  // The window ends only through its run.
  if (!closing_) e->ignore();
  else e->accept();
}
