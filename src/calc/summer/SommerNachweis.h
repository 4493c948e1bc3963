#pragma once
// Summer heat protection of one room by the sun-input method of DIN 4108-2:2013-02: the existing
// sun-input value S_vorh of the room's windows against the permissible value S_zul = S1 + ... + S6,
// the reduction factor Fc of a kind of sun protection, and the verdict the summer page shows.

#include <QString>

#include "shared/Enums.h"

class TMemTable;

// Shares of the permissible value, for the report and the tests.
struct TSommerAnteile {
  double S1 = 0, S2 = 0, S3 = 0, S4 = 0, S5 = 0, S6 = 0;
};

// `raum` stands on the room; the routine locates records in the other three tables (elements,
// windows, window constructions). Svorh and Smax receive the results. Raises EGUIException for a
// window without construction, without area, g or a valid Fc, for a room with windows but no floor
// area and for a climate region, night ventilation or construction class outside the table.
void CalcSommer(TMemTable& raum, TMemTable& flaechen, TMemTable& fenster, TMemTable& faufbau, TPrjMode prjMode,
                int klimaregion, double& Svorh, double& Smax, TSommerAnteile* anteile = nullptr);

// The window area of slot n (1..4) of the room: its own "Aw"+n, or, while that is not entered, the
// area of one window of the linked window record (`fenster` stands on it).
float SommerFensterflaeche(const TMemTable& raum, int slot, const TMemTable& fenster);

// S1 of DIN 4108-2:2013-02, Tabelle 8 (region 1..3, night ventilation 0..2, class 1..3).
double SommerS1(bool wohngebaeude, int klimaregion, int nachtlueftung, int bauart);

// The kinds of sun protection of the window slots (stored value = item index + 1).
inline constexpr int kSonnenschutzArten = 12;
const char* SonnenschutzText(int itemIndex);
// Base reduction factor of a kind (item index 0..11).
float SonnenschutzFcBasis(int itemIndex);
// Correction of the base value by the glazing: g of the window's construction and its kind of
// glazing ("ENEVGlazingType"); `hasConstruction` false gives no correction.
float SonnenschutzKorrektur(int itemIndex, bool hasConstruction, double g, int glazingType);

// What the summer page shows for the current room.
struct TSommerAnzeige {
  QString Info, Nachweis, Fehler, Svorh1, Svorh2, Smax1, Smax2;
  QString Svorh, Smax, Verdict;  // the three result edits
  bool Erfuellt = false;
  bool HasVerdict = false;  // false: the result edits are empty (a failure)
};

// The proof of the current room: the stored simulation result when the room is proved by
// simulation, else CalcSommer. Never raises; a failure is shown in `Fehler`.
TSommerAnzeige SommerRaumAnzeige(TMemTable& raum, TMemTable& flaechen, TMemTable& fenster, TMemTable& faufbau,
                                 TPrjMode prjMode, int klimaregion);

// The Fc of slot n (1..4) after a change of its kind: writes "Fc"+n when the room is being edited
// and the kind is not the free input. Returns true when the Fc field is to be locked. Looks up
// the slot's window ("FID"+n) and its construction in the calculation copies.
bool SonnenschutzGewaehlt(TMemTable& raum, int slot, int itemIndex, TMemTable& fenster, TMemTable& faufbau);
// Before a room is stored: the Fc of each slot follows the kind of sun protection the room holds
// ("FcTyp"+n, however it was chosen: in the page's boxes or in the grid). A kind outside the list
// counts as "ohne Sonnenschutz".
void SonnenschutzVorDemSpeichern(TMemTable& raum, TMemTable& fenster, TMemTable& faufbau);
