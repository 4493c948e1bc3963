#pragma once
// The summer heat protection page of the project window ("sommerlicher WS"): the grid of the
// variant's rooms, the proof of the current room (sun-input values or the stored simulation
// result with the verdict), the kind of sun protection and Fc of the four window slots, and the
// command "thermische Simulation".

#include <QString>
#include <functional>

#include "shared/Enums.h"

class QWidget;
class TDataGrid;
class TMemDataSource;
class TMemTable;
class TPrjTables2;
class TfrmProjekt;

// What the page needs of its window.
struct TSommerSeitenHost {
  std::function<TPrjTables2*()> Tabellen;  // the active variant's tables
  std::function<TPrjMode()> PrjMode;
  std::function<int()> Klimaregion;
  std::function<bool()> NoCalc;            // NoCalcFlag
  std::function<void()> Simulation;        // the command "thermische Simulation"
  std::function<void()> Modified;          // marks the project modified
  std::function<bool()> DKIInstalled;      // the simulation program's folder exists (unset: yes)
};

TSommerSeitenHost SommerSeitenHost(TfrmProjekt& w);
// Puts the summer rooms' part of the checks before a row is stored on the window's table events:
// the Fc of each window slot follows the room's kind of sun protection.
void HookSommerRaumVorDemSpeichern(TfrmProjekt& w);
// The room grid's columns as a user reads them: the window, wall and floor/ceiling slots chosen
// and shown by name from the variant's tables `s`, the kinds of sun protection, captions for the
// slot fields, the bookkeeping columns hidden.
void SommerRaumSpalten(TDataGrid& grid, TPrjTables2& s);
QWidget* SommerSeite(QWidget* gridPage, TMemDataSource* raumSource, TSommerSeitenHost host);

// Runs the summer simulation on the input prepared in `folder` and reads the room's result; the
// page's text box "soWSMemo" shows the result file. With bCreateGraph the chart window builds its
// charts and saves "C1.png"/"C2.png" into the window's temporary folder; with bShowGraph it is
// shown. Failures are shown in a box; false then, and Svorh/Smax are no result.
bool CalcSoWSSimulation(TfrmProjekt& w, const QString& folder, const QString& raumName, double& Svorh, double& Smax, bool bShowDK,
                        bool bCreateGraph, bool bShowGraph);

// Prepares and runs the summer simulation of one room of variant V (`raum` positioned on it; its
// calculation copy is the simulation's input) and returns its result; with createGraph the
// charts of the report are made. Failures are shown in a box; false then.
bool RunRoomSimulation(TfrmProjekt& w, int V, const TMemTable& raum, double& vorh, double& max, bool createGraph);
