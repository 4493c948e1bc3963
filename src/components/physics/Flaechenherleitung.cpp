#include "components/physics/Flaechenherleitung.h"

#include <QRegularExpression>
#include <bit>
#include <cstdint>
#include <unordered_map>

#include "components/physics/LayerData.h"
#include "shared/NumberFormat.h"
#include "shared/SharedHelpers.h"

namespace {

// Function names containing one of the variable letters are masked while the letters are
// replaced by values; ROUND gets a mask of our own.
const std::pair<const char*, const char*> kMasks[] = {
    {"ATAN", "AAAN"}, {"TAN", "RAN"}, {"EXP", "EEP"}, {"SQRT", "SQRR"}, {"TRUNC", "RRRNC"}, {"ROUND", "R#ND"}};

QString ParameterValue(const QStringList& parameter, const QString& name, bool* found) {
  for (const QString& p : parameter) {
    const int eq = p.indexOf(QLatin1Char('='));
    if (eq > 0 && p.left(eq) == name) {
      *found = true;
      return p.mid(eq + 1);
    }
  }
  *found = false;
  return {};
}

// An area as its derivation line shows it ("%1.2f"). Elements and variants repeat the same few
// areas, and the general formatting costs more than the rest of a line: the texts are kept.
QString FlaecheText(double flaeche) {
  thread_local std::unordered_map<std::uint64_t, QString> texte;
  const std::uint64_t key = std::bit_cast<std::uint64_t>(flaeche);
  const auto it = texte.find(key);
  if (it != texte.end()) return it->second;
  if (texte.size() >= 4096) texte.clear();
  return texte.emplace(key, Format(QStringLiteral("%1.2f"), {flaeche})).first->second;
}

}  // namespace

void ReadFlaechenMemo(const QString& fmemo, const QStringList* parameter, TBTDaten& bt) {
  const QStringList lines = fmemo.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  for (const QString& line : lines) {
    if (bt.TAnz >= btlimits::kFlaechenZeilen) break;
    const int t = bt.TAnz;
    // Fields 1..7 are read while a ";" remains, the rest of the text going to the field being
    // read; fields 8 and 9 only when they are ended by ";".
    QString fields[9];
    fields[4] = QStringLiteral("0");
    QString rest = line;
    bool done = false;
    for (int f = 0; f < 9 && !done; ++f) {
      const int p = rest.indexOf(QLatin1Char(';'));
      if (p < 0) {
        if (f < 7) fields[f] = rest;
        done = true;
      } else {
        fields[f] = rest.left(p);
        rest = rest.mid(p + 1);
      }
    }
    // Values X, Y, Z, T, result, U, V in the order of TWerte.
    QString values[7] = {fields[0], fields[1], fields[2], fields[3], fields[4], fields[7], fields[8]};
    const QString label = CutText(fields[5], 40);
    QString formel = CutText(fields[6].toUpper(), 60);
    if (formel.isEmpty()) formel = QStringLiteral("X*Y*Z*T");
    if (CutText(values[4], 20) == QStringLiteral("0")) continue;  // the next line takes its place
    static const int kVarIndex[6] = {0, 1, 2, 3, 5, 6};
    static const char* kVarName[6] = {"X", "Y", "Z", "T", "U", "V"};
    if (parameter) {
      for (const QString& p : *parameter) {
        const int eq = p.indexOf(QLatin1Char('='));
        if (eq > 0) formel.replace(p.left(eq), p.mid(eq + 1), Qt::CaseSensitive);
      }
      for (int v : kVarIndex) {
        if (IsFloatStr(values[v])) continue;
        bool found = false;
        const QString pv = ParameterValue(*parameter, values[v], &found);
        values[v] = found ? pv : QLatin1Char('(') + values[v] + QLatin1Char(')');
      }
    }
    for (const auto& m : kMasks) formel.replace(QLatin1String(m.first), QLatin1String(m.second));
    for (int i = 0; i < 6; ++i) {
      formel.replace(QLatin1String(kVarName[i]), CutText(values[kVarIndex[i]], 20));
      formel = CutText(formel, 60);
    }
    for (const auto& m : kMasks) formel.replace(QLatin1String(m.second), QLatin1String(m.first));
    for (int i = 0; i < 7; ++i) bt.TWerte[i][t] = CutText(values[i], 20);
    bt.TBez[t] = label;
    bt.TFormel[t] = CutText(formel, 60);
    ++bt.TAnz;
  }
}

bool AddAbzugZeile(TBTDaten& bt, const QString& name, double flaeche, const QString& formel) {
  if (bt.TAnz >= 50) return false;
  if (bt.TAnz == 0) {
    bt.TBez[0] = QStringLiteral("Brutto-Fläche");
    bt.TWerte[4][0] = FlaecheText(static_cast<double>(bt.Flaeche));
    bt.TAnz = 1;
  }
  const int t = bt.TAnz;
  bt.TBez[t] = CutText(name, 40);
  bt.TWerte[4][t] = CutText(FlaecheText(-flaeche), 20);
  bt.TFormel[t] = formel;
  ++bt.TAnz;
  return true;
}
