#include "report/tables/TableCells.h"

#include <cmath>

bool IsFloatValue(const QVariant& v) {
  const int id = v.metaType().id();
  // A division by an empty area gives no number to show: the cell stays empty.
  return (id == QMetaType::Double || id == QMetaType::Float) && std::isfinite(v.toDouble());
}

bool IsOrdinalValue(const QVariant& v) {
  switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Long: case QMetaType::ULong:
      return true;
    default:
      return false;
  }
}

bool IsTextValue(const QVariant& v) { return v.metaType().id() == QMetaType::QString; }

TParAlign CellAlignment(int code) {
  switch (code) {
    case 1: return paralCenter;
    case 2: return paralRight;
    default: return paralLeft;
  }
}

void WriteLiteral(TAusgabeWriter& w, const QString& text) {
  if (text.isEmpty()) return;
  // TAdd2 inserts the text as it stands in the caret's format (set by MoveToCell).
  QString clean = text;
  clean.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  w.TAdd2(clean);
}
