#pragma once
// The element's and window's record rules behind their detail panels: the filters of the
// element's assignment lists while they are open, the room chosen for an element (it moves the
// element and its windows to the room's zone), and what the panels lock, show or derive for the
// current element or window.

#include <QString>
#include <optional>

class TMemTable;
class TPrjTables2;

// Filters of the lists of an element's assignments, empty for the unfiltered list: the element
// it is deducted from and its lighting area lie in its inner zone (zone IDs above 4); the rooms
// offered are those without constructions of their own unless the element is a room's own.
QString FilterAbzugsbauteil(const TMemTable& element);
QString FilterBeleuchtungsbereich(const TMemTable& element);
QString FilterRaum(const TMemTable& element);

// The element's "RoomID" was chosen (its row stands in `element`): the element takes the room's
// zone, a room no longer present is cleared, and every window of the element takes the room and
// the element's inner zone. Returns whether the inner-zone choice stays open.
bool ElementRaumGewaehlt(TPrjTables2& s, TMemTable& element);

// The tilt an element takes from its construction's component type: 0 for floor slabs,
// ceilings and roofs (a pitched roof starts horizontal, as its orientation starts "hori.", until
// its pitch is entered), 90 for walls and doors; none for the element outside the thermal
// envelope (99) and types the table does not know.
std::optional<double> NeigungNachBauteiltyp(int typ);
// The construction of an element that has no tilt of its own yet was chosen (its row stands in
// `element`): while the tilt still holds `vorgabe`, the default it had so far, it takes the tilt
// of the construction's type. Returns the default the element holds from now on; none once the
// tilt is the user's.
std::optional<double> ElementAufbauGewaehlt(TPrjTables2& s, TMemTable& element, double vorgabe);

// What the element panel shows for the current element.
struct TElementPanel {
  bool RaumEigen = false;           // a room's own element: name, area, orientation, tilt, zone, lighting locked
  std::optional<bool> ZoneWahl;     // inner-zone choice open; no value keeps it as it is
  bool Rand5m = false;              // area beyond 5 m and edge U (floor slabs)
  bool TuerAlsOberlicht = false;    // doors and gates as rooflights (funding proof)
};
TElementPanel ElementPanel(TPrjTables2& s, const TMemTable& element, int modus);

// What the window panel shows for the current window.
struct TFensterPanel {
  QString BauteilAusrichtung;       // orientation of the element the window sits in
  bool RaumEigen = false;           // a room's own window: name, count, element, geometry locked
  bool FlaecheGesperrt = false;     // its area comes from the room's glazing
  // The construction's Uw while it stands for the window ("Fensterdaten Aufbau verwenden"): the
  // Uw the calculation uses in place of the window's own.
  std::optional<double> UwAufbau;
};
TFensterPanel FensterPanel(TPrjTables2& s, const TMemTable& fenster);

// Short names of the orientation codes 0 to 9; empty for other codes.
QString AusrichtungKurz(int code);
