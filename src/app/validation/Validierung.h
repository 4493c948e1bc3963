#pragma once
// The validation rows of a project and the debug command "Validierung..." that collects them over
// the projects listed in the program folder's "Validierung/validation.ini".

class TfrmMain;
class TfrmProjekt;

// Adds the master data's building and reference rows of the last calculation to the library's
// validation table (asking before rows of the same program version and project are replaced) and
// clears the project's Modified flag. False when the user declined; EGUIException when the master
// data's last calculation failed.
bool ExportValidation(TfrmProjekt& w);

// The run: loads "validation.csv", opens every listed project of the sections "NWG18599" and
// "WG18599" (files relative to the folder "Validierung"), adds its rows, closes it, and writes the
// table back, also after a failure. A project that fails shows "Fehler bei Projekt " + its file.
void ValidierungClick(TfrmMain& m);
