#pragma once
// The main window's library command "&Tabellen": opens the table library window once, or brings
// the open one to the front.

class TfrmMain;

void OpenTabellenDB(TfrmMain& main);
