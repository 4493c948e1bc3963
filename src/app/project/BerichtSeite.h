#pragma once
// The report page "Bericht" of the project window: the tree of the modules the libraries offer,
// the report list of the active variant with its commands, and the selection files ("*.sel" in
// the selection folder, and the default selections of new projects).

#include <QString>

class QWidget;
class TfrmProjekt;

// The page around the report list's grid page.
QWidget* BerichtSeite(TfrmProjekt& w, QWidget* gridPage);

// Entering the page: an empty selection takes the default selection of the resource folder
// ("bervor3.sel" in the master data, "bervor2.sel" in a variant); otherwise the tree and the
// list of selection files are refilled.
void BerichtSeiteBetreten(TfrmProjekt& w);
// Before a report of the active variant is written: its selection and those its variant groups
// take in get the default selection where they have no module (the page was never shown), but a
// list the page shows, emptied there by the user, stays empty. A broken default file is named in
// the messages.
void BerichtVorgabenLaden(TfrmProjekt& w);
// The tree of library modules and the list of selection files.
void FillBerichtSource(TfrmProjekt& w);

// Loads a selection file into a variant's report; a refused file is shown in a "Fehler" box and
// the selection stays. True when loaded.
bool LoadBerichtAuswahl(TfrmProjekt& w, const QString& file, int varNr);
// The default-selection check: while the page shows (or is being left) and its box "als Vorgabe
// speichern" is checked, the shown selection becomes the default of its kind, and the box is
// cleared.
void SaveBerichtAuswahl(TfrmProjekt& w, bool leavingPage = false);
