#pragma once
// Value conversion of the table layer. Every field holds its values in one canonical Qt type
// (int for ftSmallint/ftInteger, qlonglong for ftLargeint, double, bool, QDate, QTime, QDateTime
// in UTC, QString for texts and GUIDs, QByteArray for blobs); an invalid QVariant is null.
// Nothing here depends on a process-wide locale.

#include "memtable/MemCell.h"
#include "memtable/MemTypes.h"

#include <QCollator>
#include <QString>
#include <QVariant>

namespace memvalue {

// Converts `value` to the canonical type of `type`. Texts are parsed with a decimal comma or
// point, dates as "dd.MM.yyyy", "yyyy-MM-dd" or "dd/MM/yyyy". Throws EMemTableError naming
// `fieldName` when the value cannot be converted.
QVariant ToCanonical(TFieldType type, const QVariant& value, const QString& fieldName);

// The value a default expression stands for ("0,7", "19", "True", "'text'", "\"text\"",
// "7:00", "2024-01-31"); null when the expression is empty.
QVariant FromDefaultExpression(TFieldType type, const QString& expression, const QString& fieldName);

// Display text (Delphi AsString): numbers with a decimal comma in general format with 15
// significant digits, dates "dd.MM.yyyy", times "hh:mm:ss", Booleans "True"/"False".
QString ToDisplayText(TFieldType type, const QVariant& value);

// General number format with at most 15 significant digits and the given decimal separator;
// scientific notation ("1,5E-6", "1E20") only below 1E-5 or from 1E15 on.
QString GeneralFloatText(double value, QChar decimalSeparator);
QByteArray GeneralFloatBytes(double value, char decimalSeparator);

// Parses a number with "." (no thousands separator, optional exponent). False when the text is
// not a finite number.
bool ParseDotFloat(QStringView text, double& value);

// How texts compare: by their UTF-16 units, by the German order (GermanCompare), or by the
// user's locale.
enum class TTextOrder { Plain, German, UserLocale };

// Total order used by indexes, sorts and searches: null first, then by type. Texts compare in
// `textOrder`.
int Compare(TFieldType type, const QVariant& a, const QVariant& b, bool caseInsensitive,
            TTextOrder textOrder = TTextOrder::Plain);
// The same order of stored values (and of a stored value and a key).
int Compare(TFieldType type, const TMemCell& a, const TMemCell& b, bool caseInsensitive,
            TTextOrder textOrder = TTextOrder::Plain);
int Compare(TFieldType type, const TMemCell& a, const QVariant& b, bool caseInsensitive,
            TTextOrder textOrder = TTextOrder::Plain);

// The collators of the user's locale, shared by all tables.
const QCollator& DefaultCollator(bool caseInsensitive);

}  // namespace memvalue
