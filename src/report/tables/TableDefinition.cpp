/*
 * Turns library records into plain structs that stay usable when the table moves on. A definition
 * is taken from the current record, so the caller must have located it first; a missing or null
 * field gets a default. The catalogue is walked from end to end and keyed by value code, which is
 * how a column's code later finds its headings, unit and precision.
 */
#include "report/tables/TableDefinition.h"

#include <QStringList>

#include "librarydb/LibTable.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

// The position in the list is the row type code, so the order has to follow TTableRowType: index 3
// is "Monate", as trtMonate.
const QStringList& TableRowTypeNames() {
  static const QStringList names = {
      QStringLiteral("Varianten"),           QStringLiteral("Varianten ohne Stammdaten"),
      QStringLiteral("Energieträger"),       QStringLiteral("Monate"),
      QStringLiteral("Verbrauchswerte"),     QStringLiteral("alle Bauteile"),
      QStringLiteral("alle Fenster"),        QStringLiteral("geänderte Bauteile"),
      QStringLiteral("geänderte Fenster"),   QStringLiteral("Zonen")};
  return names;
}

TTableDefinition ReadTableDefinition(const TLibTable& t) {
  TTableDefinition d;
  auto has = [&t](const QString& f) { return t.FindField(f) >= 0; };
  // A field that the table lacks counts as null, so the typed readers below ask only for values
  // that exist.
  auto isNull = [&](const QString& f) { return !has(f) || t.Value(f).isNull(); };
  auto boolOr = [&](const QString& f, bool def) { return isNull(f) ? def : t.AsBoolean(f); };
  auto intOr = [&](const QString& f, int def) { return isNull(f) ? def : t.AsInteger(f); };
  auto str = [&](const QString& f) { return has(f) ? t.AsString(f) : QString(); };
  d.Bezeichnung = str(QStringLiteral("Bezeichnung"));
  d.Ueberschrift = str(QStringLiteral("Ueberschrift"));
  d.Ueberschrift2 = str(QStringLiteral("Ueberschrift2"));
  d.SValid = boolOr(QStringLiteral("SValid"), true);
  d.VValid = boolOr(QStringLiteral("VValid"), true);
  // Keeps a null "Column1" apart from a stored 0, which is a real row type (trtVarianten).
  d.RowTypeSet = !isNull(QStringLiteral("Column1"));
  d.RowType = intOr(QStringLiteral("Column1"), 0);
  for (int k = 1; k <= 7; ++k) {
    d.Column[k] = intOr(QStringLiteral("Column%1").arg(k), 0);
    d.Ori[k] = intOr(QStringLiteral("Ori%1").arg(k), 1);
    if (k >= 2) {
      d.Sum[k] = boolOr(QStringLiteral("Sum%1").arg(k), false);
      const QString w = QStringLiteral("Width%1").arg(k);
      d.Width[k] = isNull(w) ? 1.0 : t.AsFloat(w);
      // Footnote first, then column: f = 2 and k = 5 read the field "F25".
      for (int f = 1; f <= 3; ++f) d.FootMark[f][k] = boolOr(QStringLiteral("F%1%2").arg(f).arg(k), false);
    }
  }
  for (int f = 1; f <= 3; ++f) d.Footer[f] = str(QStringLiteral("Footer%1").arg(f));
  return d;
}

TTableValueEntries ReadTableValueEntries(TMemTable& t) {
  TTableValueEntries entries;
  if (!t.Active()) return entries;
  // The filter stays off afterwards, and the walk below leaves the table at its end.
  t.SetFiltered(false);
  auto s = [&t](const char* f) {
    const TMemField* field = t.FindField(QString::fromLatin1(f));
    return field ? field->AsString() : QString();
  };
  for (t.First(); !t.Eof(); t.Next()) {
    TTableValueEntry e;
    e.Bezeichnung = s("Bezeichnung");
    e.Wert = t.FieldByName(QStringLiteral("Wert")).AsInteger();
    e.Einheit = s("Einheit");
    e.Precision = t.FieldByName(QStringLiteral("Precision")).AsInteger();
    for (int h = 1; h <= 3; ++h) e.Head[h] = s(QByteArray("Head" + QByteArray::number(h)).constData());
    static const char* const kFlags[10] = {"Vari", "Vari", "ETR", "Monate", "Verbrauch",
                                           "AlleBT", "AlleF", "ChangeBT", "ChangeF", "Zonen"};
    for (int r = 0; r < 10; ++r) {
      const TMemField* f = t.FindField(QString::fromLatin1(kFlags[r]));
      e.RowTypes[r] = f && f->AsBoolean();
    }
    // QMap::insert would replace an entry of the same code; this test lets the first one stand.
    if (!entries.contains(e.Wert)) entries.insert(e.Wert, e);
  }
  return entries;
}
