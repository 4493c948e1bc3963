#pragma once
// A table module's definition (a record of the table library "Tabelle.adt") and the entries of
// the table value catalogue "Werte2.adb" that its value columns name.

#include <QMap>
#include <QString>
#include <array>

class TLibTable;
class TMemTable;

// Row types of a table module ("Column1").
enum TTableRowType {
  trtVarianten = 0,
  trtVariantenOhneStammdaten = 1,
  trtEnergietraeger = 2,
  trtMonate = 3,
  trtVerbrauch = 4,
  trtAlleBauteile = 5,
  trtAlleFenster = 6,
  trtGeaenderteBauteile = 7,
  trtGeaenderteFenster = 8,
  trtZonen = 9,
};

// The captions of the row types 0..9.
const QStringList& TableRowTypeNames();

// The value code of a blank column.
inline constexpr int kBlankTableColumn = 9999;

struct TTableDefinition {
  QString Bezeichnung, Ueberschrift, Ueberschrift2;
  bool SValid = true, VValid = true;
  bool RowTypeSet = false;      // "Column1" is not null
  int RowType = 0;              // "Column1"
  // Index k = 1..7 as in the field names ("Column"k, "Ori"k, "Sum"k, "Width"k); entry 0 unused.
  std::array<int, 8> Column{};
  std::array<int, 8> Ori{1, 1, 1, 1, 1, 1, 1, 1};
  std::array<bool, 8> Sum{};
  std::array<double, 8> Width{1, 1, 1, 1, 1, 1, 1, 1};
  std::array<QString, 4> Footer;             // 1..3
  std::array<std::array<bool, 8>, 4> FootMark{};  // ["F" + f + k]: value column k carries footnote f
};

TTableDefinition ReadTableDefinition(const TLibTable& t);

struct TTableValueEntry {
  QString Bezeichnung;
  int Wert = 0;
  QString Einheit;
  int Precision = 0;
  std::array<QString, 4> Head;  // 1..3
  // Offered for row type 0..9 ("Vari" for 0 and 1, "ETR", "Monate", ... "Zonen").
  std::array<bool, 10> RowTypes{};
};
using TTableValueEntries = QMap<int, TTableValueEntry>;

// Every entry of the catalogue (its filter, which the library window sets by row type, is
// switched off first); the first entry of a code counts.
TTableValueEntries ReadTableValueEntries(TMemTable& t);
