#pragma once
// The chapter of one room of the summer heat protection list: the simplified proof of
// DIN 4108-2:2013-02 (sun input value against its permissible value) or the results of the
// outside summer simulation with its two charts.

#include "report/chapters/KapitelKontext.h"

// `raum` stands on the room (summer-room table of variant V). RoomIndex only makes table names
// unique; Svorh and Smax are the simulation's results (read only when the room uses it). Raises
// EOutputException for a room without floor area, without windows or with a window that has no
// construction.
void WriteSummerRooms(TKapitelKontext& k, int V, TMemTable& raum, int RoomIndex, double Svorh, double Smax);

// The texts of the room's choice fields.
QString SommerBauartText(int bauteiltyp);
QString SommerKlimaregionText(int klimaregion);
QString SommerAusrichtungText(int code);
