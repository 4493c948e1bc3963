#pragma once
// Six small record dialogs of the project window: obstruction angles of a window
// (TfrmObstruction), monthly yields of an outside solar simulation (TfrmSolarData), building types
// with their shares (TfrmGebaeudetyp), zone airtightness (TfrmZoneDichtheit), own geometry of a zone
// or services circuit (TfrmZoneGeometry) and g_tot of a window construction (Tfrmgtot). Each edits
// the current record of its data source in place; posting is the caller's.

#include <QString>

class QWidget;
class TfrmProjekt;
class TMemDataSource;
class TMemTable;

// True when closed with OK and the window record has something to store. The record is put into
// edit state first; left unchanged, that edit is cancelled again (a post would ask the
// synchronisation question of the master data for nothing).
bool ShowObstruction(QWidget* parent, TMemDataSource* fenster);
// Loads the INI text of the services record's memo "WPData" and writes it back on OK.
bool ShowSolarData(QWidget* parent, TMemDataSource* energie, bool debugMode = false, const QString& tempDir = {});
// Empty type fields get "0" first; OK only with shares summing to 100.
bool ShowGebaeudetyp(QWidget* parent, TMemDataSource* projekt);
bool ShowZoneDichtheit(QWidget* parent, TMemDataSource* zonen);
// `services`: the dialog of a services circuit (supply area shown, room height hidden). An empty
// table gets a record first.
bool ShowZoneGeometry(TfrmProjekt& w, TMemDataSource* source, bool services);
// Only while no certificate was issued ("EAWLocked" false).
bool ShowGtot(TfrmProjekt& w, TMemDataSource* fAufbau);
// The dialog's OK without showing it: g_tot computed from the record, "gMemoUsed" by the result.
void GtotOK(TfrmProjekt& w, TMemTable& fAufbau);
