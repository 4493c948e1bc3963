#pragma once
// Rules of the generator library window: the sub-types a kind and function offer, the description
// row of a record, the defaults a chosen sub-type gives a record and when the heat-pump operating
// data apply. (Page names and titles are those of the services page.)

#include <QList>
#include <QPair>
#include <QString>

class TMemTable;

namespace anlagendb {

// The sub-types the description table offers for the library (rows with "bForDB") of a kind and
// function, ordered by "OrderNr": ("SubTyp", "Beschreibung").
QList<QPair<int, QString>> SubTypen(const TMemTable& anlagen2, int typ, int funktion);

// Positions the description table on the row of a record: for function 2 by "Name" = "g" + kind
// code, otherwise by kind, function and sub-type. False when there is none.
bool LocateBeschreibung(TMemTable& anlagen2, int typ, int funktion, int subTyp);

// Defaults of a freshly chosen sub-type: "W1" to "W15" cleared, every non-empty "I1" to "I8" and
// "B1" to "B7" of the description row copied. The record must be in edit state.
void SubTypVorgaben(const TMemTable& beschreibung, TMemTable& record);

// The heat-pump operating data ("COP Wärmepumpe") apply to this generator.
bool COPMoeglich(int typ, int funktion, int subTyp);

}  // namespace anlagendb
