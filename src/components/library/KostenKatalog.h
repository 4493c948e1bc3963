#pragma once
// The catalogue of construction cost parameters: the cost-group choice list, the filter of a
// cost group and a field of application, the number shown as "331:01" and the gross cost of a
// point within a catalogue price range at a construction price index and a regional factor.

#include <QString>
#include <QStringList>

class TMemTable;

namespace kosten {

// Construction price index of the catalogue's price level (base year 2015 = 100).
inline constexpr double kKatalogBPI = 160.2;

// "(kein)" followed by one item per cost group that at least one catalogue record belongs to:
// "Nr" + " " + the name of the enclosing group (multiple of 10) + ": " + the group's name.
// The catalogue's filter is off while the list is built and restored afterwards.
QStringList KostengruppenListe(const TMemTable& kg, TMemTable& katalog);

// Fields of application of the second filter list (index 0 "(kein)") and their letters.
QStringList Anwendungsbereiche();

// The catalogue filter of a cost-group item (index 0 or an unknown group: none) and a field of
// application (index into Anwendungsbereiche()); empty for no filter.
QString Filter(const TMemTable& kg, const QString& kgItem, int typIndex);

// 33101 -> "331:01".
QString NummerText(int nummer);

// Construction price factor of an index.
inline double BaupreisFaktor(double index) { return index / kKatalogBPI; }

// Gross cost at `position` per cent between "von" and "bis", at the index and regional factor.
double Kosten(double von, double bis, int position, double index, double regionalfaktor);

}  // namespace kosten
