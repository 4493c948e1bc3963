/*
 * Keeps an element's inner zone, tilt and windows in line with the room and construction chosen
 * for it, and works out what the element and window panels show or lock. The panel and filter
 * functions only read, while the two functions for a new choice write into the element's record
 * and leave it unposted. References are resolved by ID in the project's Calc and lookup tables.
 * Before a looked-up value is used, the ID itself is looked up, so a dangling reference is not
 * taken for a value of 0.
 */
#include "project/state/FlaechenZuordnung.h"

#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/tables/PrjTables2.h"
#include "shared/Enums.h"

#include <cmath>

namespace {

const QString kID = QStringLiteral("ID");

QVariant Val(const TMemTable& t, const char* field) { return t.FieldByName(QLatin1String(field)).Value(); }

int Int(const TMemTable& t, const char* field) { return Val(t, field).toInt(); }

void EditIfBrowsing(TMemTable& t) {
  if (t.State() != dsEdit && t.State() != dsInsert) t.Edit();
}

// The construction's component type of an element, none when the construction is missing.
std::optional<int> Bauteiltyp(TPrjTables2& s, const QVariant& aufbauID) {
  if (aufbauID.isNull() || !s.CalcAufbauTabelle.Active()) return std::nullopt;
  const QVariant typ = s.CalcAufbauTabelle.Lookup(kID, {aufbauID}, QStringLiteral("Bauteiltyp"));
  // Looking up the ID tells a missing construction (none) from one whose type is empty, which
  // gives 0.
  if (s.CalcAufbauTabelle.Lookup(kID, {aufbauID}, kID).isNull()) return std::nullopt;
  return typ.toInt();
}

bool RaumVorhanden(TPrjTables2& s, const QVariant& roomID) {
  return !roomID.isNull() && s.CalcRoomTabelle.Active() && !s.CalcRoomTabelle.Lookup(kID, {roomID}, kID).isNull();
}

}  // namespace

QString FilterAbzugsbauteil(const TMemTable& element) {
  const int zone = Int(element, "Zone innen");
  // Only zones above 4 give a condition: zone 7 yields "[Zone innen] = 7", zone 4 an empty text.
  return zone > 4 ? QStringLiteral("[Zone innen] = %1").arg(zone) : QString();
}

QString FilterBeleuchtungsbereich(const TMemTable& element) {
  const int zone = Int(element, "Zone innen");
  return zone > 4 ? QStringLiteral("Zone = %1").arg(zone) : QString();
}

QString FilterRaum(const TMemTable& element) {
  // An element owned by its room gets no condition; for others only rooms with UseConstructions 0
  // match.
  return Val(element, "IsOwnedByRoom").toBool() ? QString() : QStringLiteral("UseConstructions=0");
}

// Returns whether the inner zone is still open to choice: false once a room is found, since the
// zone is then the room's. No room, or an ID of 0, leaves it open.
bool ElementRaumGewaehlt(TPrjTables2& s, TMemTable& element) {
  bool zoneOffen = true;
  const QVariant room = Val(element, "RoomID");
  if (room.toInt() >= 1) {
    TMemTable& r = s.CalcRoomTabelle;
    if (r.Active() && r.Locate(kID, room)) {
      zoneOffen = false;
      const QVariant zone = r.FieldByName(QStringLiteral("Zone")).Value();
      // An element already in the right zone is not put into edit state.
      if (Val(element, "Zone innen") != zone) {
        EditIfBrowsing(element);
        element.FieldByName(QStringLiteral("Zone innen")).SetValue(zone);
      }
    } else {
      // The room cannot be found, so the reference is cleared together with the ownership that
      // depends on it, and the zone stays open.
      EditIfBrowsing(element);
      element.FieldByName(QStringLiteral("RoomID")).Clear();
      element.FieldByName(QStringLiteral("IsOwnedByRoom")).SetAsBoolean(false);
    }
  }
  // The element's windows follow its room and inner zone.
  TMemTable& f = s.CalcFensterTabelle;
  const QVariant id = Val(element, "ID");
  if (f.Active() && !id.isNull()) {
    // Read again here because the code above may have changed both; the windows must get the new
    // values. A cleared room is passed on as well.
    const QVariant roomNow = Val(element, "RoomID"), zoneNow = Val(element, "Zone innen");
    for (f.First(); !f.Eof(); f.Next()) {
      if (f.FieldByName(QStringLiteral("BauteilNr")).Value() != id) continue;
      // Each window is posted at once, unlike the element.
      f.Edit();
      f.FieldByName(QStringLiteral("RoomID")).SetValue(roomNow);
      f.FieldByName(QStringLiteral("Zone Von")).SetValue(zoneNow);
      f.Post();
    }
  }
  return zoneOffen;
}

TElementPanel ElementPanel(TPrjTables2& s, const TMemTable& element, int modus) {
  TElementPanel p;
  p.RaumEigen = Val(element, "IsOwnedByRoom").toBool();
  // Where the room owns the element, or its room ID finds no room, ZoneWahl keeps the default of
  // TElementPanel.
  if (!p.RaumEigen) {
    const QVariant room = Val(element, "RoomID");
    if (room.isNull() || room.toInt() == 0) p.ZoneWahl = true;
    else if (RaumVorhanden(s, room)) p.ZoneWahl = false;
  }
  // Without a construction both flags keep their defaults. Types 10, 19 and 25 are among those
  // that NeigungNachBauteiltyp lays flat, 24 and 27 among the upright ones.
  if (const std::optional<int> typ = Bauteiltyp(s, Val(element, "AufbauID"))) {
    p.Rand5m = *typ == 10 || *typ == 19 || *typ == 25;
    p.TuerAlsOberlicht = (*typ == 24 || *typ == 27) && modus == modeKfW;
  }
  return p;
}

TFensterPanel FensterPanel(TPrjTables2& s, const TMemTable& fenster) {
  TFensterPanel p;
  const QVariant bauteil = Val(fenster, "BauteilNr");
  // Without the ID lookup a missing element would give code 0 and show "hori.".
  if (!bauteil.isNull() && s.FlaechenLookup.Active() && !s.FlaechenLookup.Lookup(kID, {bauteil}, kID).isNull())
    p.BauteilAusrichtung = AusrichtungKurz(s.FlaechenLookup.Lookup(kID, {bauteil}, QStringLiteral("Ausrichtung")).toInt());
  p.RaumEigen = Val(fenster, "IsOwnedByRoom").toBool();
  const QVariant aufbauID = Val(fenster, "AufbauID");
  // The U-value is filled only if the window uses the standard value and its construction exists.
  if (Val(fenster, "UseStandardUw").toBool() && !aufbauID.isNull() && s.CalcFAufbauTabelle.Active() &&
      !s.CalcFAufbauTabelle.Lookup(kID, {aufbauID}, kID).isNull())
    p.UwAufbau = s.CalcFAufbauTabelle.Lookup(kID, {aufbauID}, QStringLiteral("Uw")).toDouble();
  if (p.RaumEigen) {
    const QVariant aufbau = Val(fenster, "AufbauID");
    if (!aufbau.isNull() && s.CalcFAufbauTabelle.Active() && !s.CalcFAufbauTabelle.Lookup(kID, {aufbau}, kID).isNull()) {
      const int glazing = s.CalcFAufbauTabelle.Lookup(kID, {aufbau}, QStringLiteral("ENEVGlazingType")).toInt();
      p.FlaecheGesperrt = glazing == 1 || glazing == 2 || glazing == 3 || glazing == 5;
    }
  }
  return p;
}

// A type outside the lists gives no tilt, and so does the 0 that Bauteiltyp returns for an empty
// type.
std::optional<double> NeigungNachBauteiltyp(int typ) {
  switch (typ) {
    // Walls, the steep mansard roof (taken as a wall by the calculation) and doors.
    case 1: case 2: case 3: case 6: case 8: case 20: case 21: case 22: case 29:
    case 24: case 26: case 27:
      return 90.0;
    // Roofs, ceilings and floor slabs.
    case 4: case 9: case 13: case 14: case 28: case 12: case 16: case 11: case 15:
    case 10: case 19: case 25: case 23: case 17: case 18:
      return 0.0;
    default:
      return std::nullopt;
  }
}

std::optional<double> ElementAufbauGewaehlt(TPrjTables2& s, TMemTable& element, double vorgabe) {
  TMemField& neigung = element.FieldByName(QStringLiteral("Neigung"));
  // A tilt that differs from the default was not set by it and is left alone: with vorgabe 90, a
  // tilt of 35 returns none, while 90 or an empty field goes on.
  if (!neigung.IsNull() && std::abs(neigung.AsFloat() - vorgabe) > 1e-9) return std::nullopt;
  const std::optional<int> typ = Bauteiltyp(s, Val(element, "AufbauID"));
  const std::optional<double> n = typ ? NeigungNachBauteiltyp(*typ) : std::nullopt;
  // With no tilt known for the type the old default stays in force; otherwise the new tilt is
  // returned, to be passed as vorgabe next time.
  if (!n) return vorgabe;
  if (neigung.IsNull() || std::abs(neigung.AsFloat() - *n) > 1e-9) {
    EditIfBrowsing(element);
    neigung.SetAsFloat(*n);
  }
  return n;
}

QString AusrichtungKurz(int code) {
  // The code is the index, so the order of the names is fixed: 2 gives "SO", 9 "keine", and
  // anything outside 0 to 9 an empty text.
  static const char* const names[] = {"hori.", "S", "SO", "SW", "O", "W", "NW", "NO", "N", "keine"};
  return code >= 0 && code <= 9 ? QString::fromUtf8(names[code]) : QString();
}
