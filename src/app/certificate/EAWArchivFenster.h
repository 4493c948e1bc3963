#pragma once
// The certificates archived in a project: "Archiv Energieausweise..." lists them (when, variant,
// registration number) and opens the archived PDF; "Energieausweise im Projekt löschen" deletes
// them after asking. Both are bound to the project menu while the project window is active.

#include <QDialog>
#include <functional>

class QTableWidget;
class TfrmProjekt;
class TfrmMain;

class TfrmEAWArchiv : public QDialog {
  Q_OBJECT
public:
  explicit TfrmEAWArchiv(TfrmProjekt& w);
  QTableWidget* Liste() const { return list_; }
  // Opens the archived PDF of the chosen row (written to the temporary folder first).
  void AnzeigenClick();
  // Tests take the file instead of the desktop's viewer.
  std::function<void(const QString& file)> OpenFile;

private:
  TfrmProjekt& w_;
  QTableWidget* list_ = nullptr;
};

// `ShowEAWArchiv` and `DeleteEAWClick` of the project window.
void ShowEAWArchiv(TfrmProjekt& w);
void DeleteEAWClick(TfrmProjekt& w);
void BindEAWArchivCommands(TfrmProjekt& w);
void UnbindEAWArchivCommands(TfrmMain& m);

// What tests answer instead of the boxes of these commands (null: the real boxes).
struct TEAWArchivTestHooks {
  std::function<bool(const QString& question)> AskYesNo;
  std::function<void(const QString& text)> Inform;
  std::function<void(TfrmEAWArchiv& dialog)> Show;  // instead of exec()
};
TEAWArchivTestHooks& EAWArchivTestHooks();
