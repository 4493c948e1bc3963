#pragma once
// Field reads of the component chapters: a missing or empty field reads as 0, "" or false.

#include <QString>
#include <QStringList>

#include "memtable/MemTable.h"

namespace bauteilbericht {

inline bool Bool(const TMemTable& t, const char* name) {
  const TMemField* f = t.FindField(QLatin1String(name));
  return f && !f->IsNull() && f->AsBoolean();
}
inline int Int(const TMemTable& t, const char* name) {
  const TMemField* f = t.FindField(QLatin1String(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}
inline double Float(const TMemTable& t, const char* name) {
  const TMemField* f = t.FindField(QLatin1String(name));
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
inline QString Text(const TMemTable& t, const char* name) {
  const TMemField* f = t.FindField(QLatin1String(name));
  return f && !f->IsNull() ? f->AsString() : QString();
}

// The name of a zone of the variant (its "Bezeichnung" in the zone table).
inline QString ZoneName(TMemTable& zonen, int id) {
  if (!zonen.Active()) return {};
  return zonen.Lookup(QStringLiteral("ID"), {id}, QStringLiteral("Bezeichnung")).toString();
}

// The orientation names by orientation code.
inline QString OrientationName(int code) {
  static const char* const names[] = {"hori.", "S", "SO", "SW", "O", "W", "NW", "NO", "N", "keine"};
  return code >= 0 && code < 10 ? QString::fromLatin1(names[code]) : QString();
}

}  // namespace bauteilbericht
