#include "calc/technik/KreisTemperaturen.h"

#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "shared/NumberFormat.h"

namespace {

// Services rows: Typ 3 heating; Funktion 1 circuit (SubTyp 1 space heating), 2 generation unit.
constexpr int kHeizung = 3, kKreis = 1, kErzeugungseinheit = 2, kRaumheizkreis = 1;

QVariant Value(const TMemTable& t, int row, const char* field) {
  const TMemField* f = t.FindField(QString::fromLatin1(field));
  return f ? t.RowValue(row, f->Index()) : QVariant();
}

int Int(const TMemTable& t, int row, const char* field) { return Value(t, row, field).toInt(); }
bool Empty(const TMemTable& t, int row, const char* field) {
  const QVariant v = Value(t, row, field);
  return v.isNull() || !v.isValid();
}

int RowOfId(const TMemTable& t, int id) {
  for (int r = 0; r < t.RecordCount(); ++r)
    if (Int(t, r, "ID") == id) return r;
  return -1;
}

QString Temperatur(double v) { return FormatFloat(QStringLiteral("0.#"), v); }

}  // namespace

std::optional<std::pair<double, double>> EntwurfsTemperaturenDerEinheit(const TMemTable& energie, int unitId) {
  const int r = unitId > 0 ? RowOfId(energie, unitId) : -1;
  if (r < 0 || Int(energie, r, "Typ") != kHeizung || Int(energie, r, "Funktion") != kErzeugungseinheit) return std::nullopt;
  if (Empty(energie, r, "W1") || Empty(energie, r, "W2")) return std::nullopt;
  return std::pair{Value(energie, r, "W1").toDouble(), Value(energie, r, "W2").toDouble()};
}

QList<TKreisMitEinheitTemperaturen> KreiseMitTemperaturenDerEinheit(const TMemTable& energie) {
  QList<TKreisMitEinheitTemperaturen> out;
  for (int r = 0; r < energie.RecordCount(); ++r) {
    if (Int(energie, r, "Typ") != kHeizung || Int(energie, r, "Funktion") != kKreis || Int(energie, r, "SubTyp") != kRaumheizkreis)
      continue;
    if (!Empty(energie, r, "W1") && !Empty(energie, r, "W2")) continue;  // its own pair
    const int unit = Int(energie, r, "EEH1ID");
    const auto pair = EntwurfsTemperaturenDerEinheit(energie, unit);
    if (!pair) continue;
    out.append({Value(energie, r, "Bezeichnung").toString(), Value(energie, RowOfId(energie, unit), "Bezeichnung").toString(),
                pair->first, pair->second});
  }
  return out;
}

QString KreisTemperaturHinweis(const TKreisMitEinheitTemperaturen& k, const QStringList& varianten) {
  QString text = QStringLiteral("Heizkreis \"") + k.Kreis + QLatin1Char('"');
  if (!varianten.isEmpty()) text += QStringLiteral(" (") + varianten.join(QStringLiteral(", ")) + QLatin1Char(')');
  return text + QStringLiteral(": ohne eigene Auslegungstemperaturen, es gelten die der Erzeugungseinheit \"") + k.Einheit +
         QStringLiteral("\" (Vorlauf ") + Temperatur(k.Vorlauf) + QStringLiteral(" °C, Rücklauf ") + Temperatur(k.Ruecklauf) +
         QStringLiteral(" °C) statt 55/45 °C.");
}

QStringList KreisTemperaturHinweise(const QList<std::pair<QString, const TMemTable*>>& varianten) {
  struct TEintrag {
    TKreisMitEinheitTemperaturen Kreis;
    QStringList Varianten;
  };
  QList<TEintrag> eintraege;
  for (const auto& [name, energie] : varianten) {
    if (!energie) continue;
    for (const TKreisMitEinheitTemperaturen& k : KreiseMitTemperaturenDerEinheit(*energie)) {
      auto same = std::find_if(eintraege.begin(), eintraege.end(), [&](const TEintrag& e) {
        return e.Kreis.Kreis == k.Kreis && e.Kreis.Einheit == k.Einheit && e.Kreis.Vorlauf == k.Vorlauf && e.Kreis.Ruecklauf == k.Ruecklauf;
      });
      if (same == eintraege.end()) eintraege.append({k, {name}});
      else same->Varianten << name;
    }
  }
  QStringList lines;
  for (const TEintrag& e : eintraege) lines << KreisTemperaturHinweis(e.Kreis, varianten.size() > 1 ? e.Varianten : QStringList());
  return lines;
}
