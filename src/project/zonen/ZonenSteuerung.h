#pragma once
// Which inputs of the zone and lighting record editors are enabled or shown, decided from the
// choices of the same record. The deciding values are the positions of the choice lists (first
// item 0, no choice -1); the pages apply the result to their controls.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include "shared/Enums.h"

class TMemTable;

struct TZonenWahl {
  TPrjMode PrjMode = prjWG;
  int Modus = 0;  // TBerechnungsModus of the project
  int StaticSystem = -1, AirConditioning = -1, VentilationType = -1;  // non-residential lists
  int StaticSystemWG = -1, VentilationTypeWG = -1;                     // residential lists
  bool CalcWLAHeating = false;  // "Deckung Luftheizung berechnen"
};

struct TZonenFreigabe {
  bool TypeUnconditioned = false;  // lblTypeUnconditioned, dbcbTypeUnconditioned
  bool Conditioned = false;        // DIN 12831 temperature, cooling, summer, adaptive, sensor, automation
  bool OpTimeModesSet = false;     // the operating-time modes are set (to Conditioned) at all
  bool TabRLTVisible = false;
  bool SwitchToCondition = false;  // the zone tabs go to "Konditionierung"
  bool Zuluft = false, Abluft = false, AirZoneLink = false;
  QString AirZoneLinkCaption;
  bool TypeUnconditionedWG = false;
  bool OpTimeModusWGSet = false, OpTimeModusWG = false;
  bool AncZone = false, Ak = false;
  bool RVContrib = false, CalcWLAHeating = false, RVContribSpin = false;
};

TZonenFreigabe ZoneConditionChange(const TZonenWahl& w);

// The net air volume of a residential zone taken from its gross volume: 0,76 below four heated
// storeys, 0,8 from four on.
double NettoLuftvolumen(double volumen, int storeys);
// The read-only net-volume display beside the zone's gross volume: empty where the air volume is
// entered per zone (non-residential, or `calcBuildingAirVolume`), else the net volume "%.1f".
QString NettoVolumenAnzeige(bool nwg, bool calcBuildingAirVolume, int storeys, double volumen);
// The default shown over an empty mechanical air change: 0,35 for a demand-led system, else 0,40.
QString NmechVorgabe(bool demandDepending);
// The same for the air-handling zone of a non-residential building, which takes what its use
// needs: the minimum outdoor air Va of its usage profile (the zone's own profile or the standard
// one it names) times its net floor area over its air volume, the zone's own values and those of
// its rooms entered with their geometry, as the calculation takes them; "%.2f", empty while one of
// them is missing.
QString NmechVorgabeRLT(const TMemTable& zone, const TMemTable& rooms);

// The zone's thermal-bridge surcharge ("WBZuschlag"): stored code and its text.
QList<QPair<QVariant, QString>> WBZuschlagAuswahl();

// Positions of the residential lists' items: the stored values they stand for.
int StaticSystemWGWert(int position);       // 0, 1, 3
int VentilationTypeWGWert(int position);    // 4, 0, 1, 2, 3
int StaticSystemWGPosition(int value);
int VentilationTypeWGPosition(int value);

// Lighting calculation mode (position of "Berechnungsmodus").
struct TLichtModusFreigabe {
  bool Tiefe = false, Raumhoehe = false, SturzBruestung = false, Flaeche = false;
  bool RaumLookup = false;  // the lookup lists rooms ("Raum") instead of zones ("Zone")
};
TLichtModusFreigabe OperationModeChange(int position);

// Artificial lighting mode by list position: 0 "Tabellenverfahren", 1 "externe Fachplanung",
// 2 "Bestandsleuchten"; stored values 1, 0 and 3.
struct TKunstlichtFreigabe {
  bool Aendern = false;  // no choice: nothing changes
  bool Extern = false, LampType = false, LampReading = false;
  QString PExternHint, PExternIndex;
};
TKunstlichtFreigabe ArtificialLightingModeChange(int position);
int ArtificialLightingModeWert(int position);
int ArtificialLightingModePosition(int value);
