#pragma once
// The library entries of the main window's import and export menus.

class QMenu;
class TfrmMain;

void AddLibraryExchangeCommands(TfrmMain& main, QMenu* importMenu, QMenu* exportMenu);
