#pragma once
// What a report run needs of the project window: the project's state and per-variant results, the
// calculation of a variant, and the few window services the single-chapter runs use. The project
// window implements it; tests implement it over a project of their own.

#include <QString>

#include "shared/Enums.h"
#include "shared/Klimadaten.h"

class TProjektZustand;
class TCalcStores;
class TMemTable;
class TAusgabe;

class IAusgabeProjekt {
 public:
  virtual ~IAusgabeProjekt() = default;

  // Tables, options, variant registry, dirty and guard flags (OnCalcExceptionRaise ...).
  virtual TProjektZustand& Zustand() = 0;
  // Result records (PCommonDaten, PDaten2, OekoDaten), kernel buildings, services protocols.
  virtual TCalcStores& Stores() = 0;

  // The component calculation of a variant's layer build-ups, and the variant's calculation.
  // With OnCalcExceptionRaise set a failure raises.
  virtual void CalcBauteile(int V) = 0;
  virtual void CalcProjekt(int V, TCalcMode mode) = 0;

  // The summer simulation of a room of variant V's summer-room table (the row with "ID" roomID):
  // prepares and runs it and returns the present and the permitted overheating degree hours.
  // False when no simulation can run here; the summer proof then passes 0 and 0.
  virtual bool RunSummerSimulation(int /*V*/, int /*roomID*/, double& /*Svorh*/, double& /*Smax*/) { return false; }

  // The project's climate data set (the location's monthly radiation and temperatures).
  virtual TKlimadaten Klimadaten() const { return {}; }

  // The ID of the summer room selected in the project window's grid ("RaumTabelleID"), -1 none.
  virtual int SelectedSummerRoomID() const { return -1; }

  // Set when the report window closes after a failed preparation (no output exists).
  virtual void SetAusgabeTerminated(bool on) = 0;

  // Before the document opens: what the run takes of the window besides its tables and results
  // (the climate record A.KDat, the energy carriers A.Carriers).
  virtual void PrepareRun(TAusgabe& /*A*/) {}
  // A table module of the window's table library at the report cursor; false when the window has
  // no table modules.
  virtual bool WriteTableModule(TAusgabe& /*A*/, int /*V*/, int /*RefV*/, int /*UniqueID*/, const QString& /*Name*/) { return false; }
};
