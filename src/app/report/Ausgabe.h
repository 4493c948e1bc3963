#pragma once
// TfrmAusgabe: the report window, a small progress window without a close button that shows one
// output run (TAusgabe) from its preparation to the saved document. The project window's
// CreateAusgabe creates it, shows it while the variants are recalculated and calls Initial.

#include <QDialog>
#include <QElapsedTimer>
#include <memory>

#include "report/run/Ausgabe.h"

class QLabel;
class QProgressBar;

class TfrmAusgabe : public QDialog {
  Q_OBJECT
 public:
  TfrmAusgabe(QWidget* AOwner, TAusgabeModus AnAusgabeModus, IAusgabeProjekt& AParentProjekt, const QString& ABaustein,
              const QString& AFilename, TOutputMode AOutputMode, int aVariante);
  ~TfrmAusgabe() override;

  TAusgabe& Run() { return *run_; }
  void Initial() { run_->Initial(); }
  // Ends the window: the report list's filter is removed, the status bar's second panel emptied,
  // AusgabeTerminated set when the preparation failed.
  void FormClose();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QProgressBar* ProgressBar = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override {}  // Escape does not end a run

 private:
  std::unique_ptr<TAusgabe> run_;
  bool closing_ = false;
  QElapsedTimer shown_;  // since the window last showed the run's progress
};
