#include "certificate/Recommendations.h"

#include <cmath>

#include "certificate/CertPage.h"
#include "memtable/MemTable.h"

namespace certificate {

namespace {

QString Text(const TMemTable& t, const QString& field) {
  const TMemField* f = t.Active() && !t.IsEmpty() ? t.FindField(field) : nullptr;
  return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

double Number(const TMemTable& t, const QString& field) {
  const TMemField* f = t.Active() && !t.IsEmpty() ? t.FindField(field) : nullptr;
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

bool Flag(const TMemTable& t, const QString& field) {
  const TMemField* f = t.Active() && !t.IsEmpty() ? t.FindField(field) : nullptr;
  return f && !f->IsNull() && f->AsBoolean();
}

}  // namespace

TRecommendation VariantFigures(const TOekoDaten& oeko) {
  TRecommendation r;
  r.Amortisation = oeko.Amortisationszeit;
  r.Kosten = std::fabs(oeko.EinsparungQe) > 0.1f ? oeko.AnnProEnergieDiff : 0.0;
  return r;
}

QString PaybackText(const TRecommendation& r) { return r.Amortisation > 0.1 ? Fmt("%.0f Jahre", r.Amortisation) : QString(); }

QString CostText(const TRecommendation& r) {
  return std::fabs(r.Kosten) > 0.001 ? Fmt("%.0f Ct/kWh", r.Kosten * 100) : QString();
}

QList<TRecommendation> RecommendationLines(const TMemTable& projekt, const TMemTable& varianten,
                                           const TCalcStores::TSlots<TOekoDaten>& oeko,
                                           const std::function<int(const QString& name)>& variantNr) {
  QList<TRecommendation> lines;
  for (int i = 1; i <= 3; ++i) {
    TRecommendation r;
    r.Bauteil = Text(projekt, QStringLiteral("ModBau%1").arg(i));
    r.Beschreibung = Text(projekt, QStringLiteral("ModBesch%1").arg(i));
    r.Kombi = Flag(projekt, QStringLiteral("ModKombi%1").arg(i));
    r.Amortisation = Number(projekt, QStringLiteral("ModAmortisation%1").arg(i));
    r.Kosten = Number(projekt, QStringLiteral("ModKosten%1").arg(i));
    if (!r.Bauteil.isEmpty() || !r.Beschreibung.isEmpty()) lines << r;
  }
  QList<int> taken;
  for (const char* field : kTippFields) {
    const QString name = Text(projekt, QLatin1String(field));
    if (name.isEmpty() || name == QLatin1String("(keine)")) continue;
    const int nr = variantNr ? variantNr(name) : -1;
    if (nr <= 0 || nr >= int(oeko.size()) || taken.contains(nr)) continue;
    taken << nr;
    TRecommendation r = VariantFigures(oeko[size_t(nr)]);
    const auto kurz = [&](const char* f) {
      const QVariant v = varianten.Active() ? varianten.Lookup(QStringLiteral("Nr"), {nr}, QLatin1String(f)) : QVariant();
      return v.isValid() && !v.isNull() ? v.toString().trimmed() : QString();
    };
    r.Bauteil = kurz("KBesch1");
    if (r.Bauteil.isEmpty()) r.Bauteil = name;
    r.Beschreibung = kurz("KBesch2");
    const QChar letter = QLatin1String(field).back();
    r.Kombi = letter.isDigit() || Flag(projekt, QStringLiteral("Kombi1") + letter) || Flag(projekt, QStringLiteral("Kombi2") + letter);
    lines << r;
  }
  return lines;
}

}  // namespace certificate
