#pragma once
// What the table writers share about cell values and cells: the kinds of a value (a floating-
// point number, an integer, a text, nothing) and writing a text into a cell as it stands.

#include <QVariant>

#include "report/writer/AusgabeWriter.h"

// A finite floating-point value (summed and formatted with decimals).
bool IsFloatValue(const QVariant& v);
// An integer (or other ordinal) value.
bool IsOrdinalValue(const QVariant& v);
inline bool IsNumberValue(const QVariant& v) { return IsFloatValue(v) || IsOrdinalValue(v); }
bool IsTextValue(const QVariant& v);

// Alignment code 0 left, 1 centre, 2 right; anything else left.
TParAlign CellAlignment(int code);

// Writes `text` at the writer's position without interpreting the report markup.
void WriteLiteral(TAusgabeWriter& w, const QString& text);
