#pragma once
// The services wizard without its window: the choices of its pages, the order of the pages, the
// check of the photovoltaic page, and the rows it writes for the chosen configuration.

#include <QList>
#include <QString>
#include <functional>

class TMemTable;

enum TAssistentModus { amH, amTW, amRLT, amK, amReferenz, amPV };

// Pages by index: 0 "Eintrag", 1 "Bestand", 2 "Lüftung" (components), 3 "H Kreis", 4 "H EEH",
// 5 "TW Kreis", 6 "TW EEH", 7 "RLT Kreis", 8 "RLT EEH", 9 "K Kreis", 10 "K EEH", 11 "PV", 12 "Exit".
enum { kSeiteEintrag = 0, kSeiteBestand = 1, kSeiteKomponenten = 2, kSeitePV = 11, kSeiteExit = 12 };

struct TZonenWahl {
  int Tag = 0;
  QString Text;
  bool Checked = false;
};

struct TAssistentAuswahl {
  TAssistentModus Modus = amH;
  // The variant holds no rows of Typ 1, 3, 2, 4, 5.
  bool ETWIsEmpty = true, EHIsEmpty = true, ERLTIsEmpty = true, EKIsEmpty = true, EPVIsEmpty = true;
  bool Wohngebaeude = false;
  // Page 1: delete the existing rows of the area.
  bool Loeschen = false;
  // Page 2.
  bool Erzeugungseinheit = false, Kreis = false;
  QString EEHName, KreisName;
  int EEHZone = 0;
  // Heating circuit (rbUH1..4), integrated surfaces, one-pipe heating, zones.
  int UH = 1;
  bool UHIntegriert = false, Einrohr = false;
  QList<TZonenWahl> ZonenH, ZonenTW, ZonenRLT, ZonenK;
  // Heating generator (rbEH1..8), carrier position (0 oil, 1 gas, 2 liquid gas), heat-pump kind
  // position (0 air, 1 brine, 2 water), buffer storage, solar support.
  int EH = 4, EnergiePos = 1, WPPos = 1;
  bool Pufferspeicher = false, HSolar = false;
  // Hot-water circuit (1 building-central, 2 per dwelling, 3 per room), circulation; unit kind 1..6.
  int VTW = 1;
  bool Zirkulation = false;
  int TWTyp = 1;
  // Ventilation unit.
  bool WRG = false, Feuchte = false, Dampf = true, Heizregister = false, Kuehlregister = false;
  // Cooling circuit: 1 for air-handling coils, 2 for air-conditioning units; direct or indirect
  // transfer with its kind 1..3; chiller: compression (kind 1..3) or absorption.
  int Cool = 1;
  bool Direkt = true;
  int DirektArt = 1, IndirektArt = 1;
  bool Kompression = true;
  int KompressArt = 1;
  // Photovoltaics (texts as typed).
  QString ModuleCount, ModuleArea, PVCapacity;
  int Ausrichtung = 5, Neigung = 30;
  bool PVSpeicher = false;
  // The choice record.
  int IDErzeugerTW = 0, IDHKreisRLT = 0, IDKKreisRLT = 0, DampfArt = 0, IDSolarTW = 0;

  bool AreaIsEmpty() const;
};

int NextPage(int current, const TAssistentAuswahl& a);
int PriorPage(int current, const TAssistentAuswahl& a);
// Leaving the photovoltaic page: the message that keeps the user there, or empty.
QString PVSeiteVerlassen(const TAssistentAuswahl& a, bool forward);
// The default name of a checked component box: area prefix + " - Erzeugungseinheit" / " - Kreis".
QString AreaPrefix(const TAssistentAuswahl& a);

// The tables the rows go into. `Edit`: the variant's services table (its post handlers detached);
// `Rows`: an unfiltered view of the same rows; `Zonen`: the variant's zone view.
struct TAssistentTabellen {
  TMemTable& Edit;
  TMemTable& Rows;
  TMemTable& Zonen;
  int AnzWE = 1;
  int Baujahr = 0;  // the project's services year (0 or before 1950: 2024); not for photovoltaics
  std::function<int()> NewID;
  // The deletion question of an area with existing rows; true deletes.
  std::function<bool(const QString& text)> ConfirmDelete;
};

// Whether the reference technology writes a hot-water plant (with its solar system): only where a
// zone of `zonen` needs hot water.
bool ReferenzMitWarmwasser(bool wohngebaeude, const TMemTable& zonen);

// Writes the rows of the configuration.
void ErzeugeKomponenten(const TAssistentAuswahl& a, TAssistentTabellen& t);

// The unique-name rule: the name for a new row; an existing row of that name is renamed to the
// first free "Name n".
QString FindOrAddTechnikEntry(TMemTable& rows, const QString& name);
