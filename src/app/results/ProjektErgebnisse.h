#pragma once
// The results of a project window in the main window: the result display of the active variant
// after a calculation and on activation, the live chart and live table, and the command
// "Detail-Berechnungen" (F6) with the detail windows of the building or of the selected zone.

class TfrmProjekt;

// The result display of variant V (only the active variant is shown). Raises what the display
// raises (the consumption-certificate input errors, failing kernel reads).
void ShowProjektResults(TfrmProjekt& w, int V);

// The live chart and live table of variant V; never raises.
void ShowProjektLiveResults(TfrmProjekt& w, int V);

// The main window without a result of the active variant, as after a failed calculation: the
// result fields emptied, the bars at "--", the white picture and the empty live table.
void ShowNoProjektResults(TfrmProjekt& w);

// The change handlers of the project fields "GrafikName" and "TabelleName": unless NoCalcFlag
// is set they refresh the live results of the active variant. Installed again whenever the
// project record may have been reopened (its fields are then new).
void HookLiveResultFields(TfrmProjekt& w);

// On activation of the window: binds "Detail-Berechnungen", hooks the two fields and shows the
// active variant's results (a failure is ignored). Unbind on deactivation.
void BindResultCommands(TfrmProjekt& w);
void UnbindResultCommands(TfrmProjekt& w);

// "Detail-Berechnungen": the zone window when the zones page is shown, else the building window.
void AuswDetailClick(TfrmProjekt& w);
