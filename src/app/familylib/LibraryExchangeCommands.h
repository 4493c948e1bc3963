#pragma once
// The library entries of the main window's import and export menus.

#include <QString>
#include <functional>

class QMenu;
class TfrmMain;

void AddLibraryExchangeCommands(TfrmMain& main, QMenu* importMenu, QMenu* exportMenu);

// Set by tests: answers the save dialog of the library exports instead of showing it.
extern std::function<QString()> LibraryExportFileName;
