#pragma once
// The project window's report entry (CreateAusgabe) and the evaluation commands of the main
// window that run it while the project window is active: the report, the component sheet, the
// short results, the summer heat protection proof and the special proofs.

#include <QString>
#include <functional>

#include "shared/Enums.h"

class TfrmProjekt;
class TfrmMain;

// Writes the output of `AusgabeModus` for `Variante` (-1 the active variant) and shows it. Returns
// the document written (empty when the request was refused or the run ended early). `reportRowID`:
// the report-list row a preview belongs to (its format applies), -1 none.
QString CreateAusgabe(TfrmProjekt& w, const QString& FName, TAusgabeModus AusgabeModus, const QString& Baustein, int Variante,
                      bool bVA, int reportRowID = -1);

void AuswBerichtClick(TfrmProjekt& w);
void AuswBauteilClick(TfrmProjekt& w);
void AuswKurzergebnisClick(TfrmProjekt& w);
void AuswSommerClick(TfrmProjekt& w);
void AuswSondernachweisClick(TfrmProjekt& w);

// Puts the commands behind the main window's entries (activation) and takes them away.
void BindAuswertungCommands(TfrmProjekt& w);
void UnbindAuswertungCommands(TfrmMain& m);

// What tests answer instead of the boxes of a report request (null: the real boxes).
struct TAusgabeTestHooks {
  std::function<bool(const QString& question)> AskYesNo;
  std::function<void(const QString& text)> ShowError;
  // Called with the editor or document path instead of opening an office document.
  std::function<void(const QString& path)> OpenDocument;
};
TAusgabeTestHooks& AusgabeTestHooks();
