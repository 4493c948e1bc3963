#include "components/library/AnlagenDBLogik.h"

#include <algorithm>

#include "memtable/MemTable.h"

namespace anlagendb {

namespace {

QVariant Cell(const TMemTable& t, int r, const QString& f) {
  return t.FindField(f) ? t.RowValue(r, f) : QVariant();
}

QString KindCode(int typ) {
  static const char* const s[] = {"", "TW", "L", "H", "K", "REG"};
  return typ >= 0 && typ <= 5 ? QString::fromLatin1(s[typ]) : QString();
}

bool Empty(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

}  // namespace

QList<QPair<int, QString>> SubTypen(const TMemTable& anlagen2, int typ, int funktion) {
  struct TRow {
    int order, sub;
    QString text;
  };
  std::vector<TRow> rows;
  for (int r = 0; r < anlagen2.RecordCount(); ++r) {
    if (!Cell(anlagen2, r, QStringLiteral("bForDB")).toBool()) continue;
    if (Cell(anlagen2, r, QStringLiteral("Typ")).toInt() != typ || Cell(anlagen2, r, QStringLiteral("Funktion")).toInt() != funktion) continue;
    rows.push_back({Cell(anlagen2, r, QStringLiteral("OrderNr")).toInt(), Cell(anlagen2, r, QStringLiteral("SubTyp")).toInt(),
                    Cell(anlagen2, r, QStringLiteral("Beschreibung")).toString()});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) { return a.order < b.order; });
  QList<QPair<int, QString>> out;
  for (const TRow& r : rows) out.append({r.sub, r.text});
  return out;
}

bool LocateBeschreibung(TMemTable& anlagen2, int typ, int funktion, int subTyp) {
  if (!anlagen2.Active()) return false;
  if (funktion == 2) return anlagen2.Locate(QStringLiteral("Name"), QVariant(QStringLiteral("g") + KindCode(typ)));
  return anlagen2.Locate(QStringLiteral("Typ;Funktion;SubTyp"), {typ, funktion, subTyp});
}

void SubTypVorgaben(const TMemTable& beschreibung, TMemTable& record) {
  for (int i = 1; i <= 15; ++i)
    if (TMemField* f = record.FindField(QStringLiteral("W%1").arg(i))) f->Clear();
  auto copy = [&](const QString& name) {
    const TMemField* from = beschreibung.FindField(name);
    TMemField* to = record.FindField(name);
    if (from && to && !Empty(from->Value())) to->SetValue(from->Value());
  };
  for (int i = 1; i <= 8; ++i) copy(QStringLiteral("I%1").arg(i));
  for (int i = 1; i <= 7; ++i) copy(QStringLiteral("B%1").arg(i));
}

bool COPMoeglich(int typ, int funktion, int s) {
  if (funktion != 6) return false;
  if (typ == 1) return s >= 12 && s <= 16;
  if (typ == 3) return (s >= 8 && s <= 10) || s == 15 || s == 16 || (s >= 19 && s <= 23);
  return false;
}

}  // namespace anlagendb
