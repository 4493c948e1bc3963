#include "report/services/MonatsTabelle.h"

#include "report/tables/ValueTable.h"
#include "shared/Exceptions.h"

namespace technikbericht {

void SchreibeMonatsTabelle(TTechnikKontext& k, const TMonatsTabelle& t) {
  QStringList labels, units;
  QList<double> widths;
  QList<int> aligns, decimals;
  QList<TfMonthlyValues> values;
  QList<bool> sums, greys;
  for (const TMonatsSpalte& s : t.Spalten) {
    labels << s.Label;
    units << s.Unit;
    widths << s.Width;
    aligns << s.Align;
    decimals << s.Decimals;
    sums << s.Sum;
    greys << s.Grey;
    TfMonthlyValues v{};
    for (int m = 0; m < 12; ++m) v[m] = static_cast<float>(s.Werte[m]);
    values << v;
  }
  WriteMonthlyTable(k.A.OutputMode, k.A, t.Name, t.Title, t.Subtitle, labels, units, widths, aligns, values, decimals, sums, greys,
                    t.UniqueName);
  k.A.SetTabStops({16.0}, {tkRight});
}

namespace {

void Stufen(TTechnikKontext& k, const QVector<kernel::TKernelObjectPtr>& months, const QString& tableName, const QString& record,
            const char* const* props, const QStringList& labels, bool sumOutg) {
  if (months.size() < 12) throw EOutputException(QStringLiteral("Die Monatswerte der Komponente sind nicht vollständig."));
  TMonatsTabelle t;
  t.Name = tableName;
  for (int c = 0; c < labels.size(); ++c) {
    TMonatsSpalte s;
    s.Label = labels[c];
    s.Unit = QStringLiteral("kWh");
    s.Decimals = 1;
    s.Sum = true;
    for (int m = 0; m < 12; ++m) {
      const TKernelObject& r = record.isEmpty() ? *months[m] : Pfad(*months[m], record);
      const QString p = QString::fromLatin1(props[c]);
      if (sumOutg && p == QLatin1String("foutg")) {
        double v = S(r, "fce") + S(r, "fb");
        v += S(r, "fd");
        v += S(r, "fs");
        s.Werte[m] = static_cast<float>(v);
      } else {
        s.Werte[m] = r.GetSingle(p);
      }
    }
    t.Spalten << s;
  }
  SchreibeMonatsTabelle(k, t);
}

const char* const kStufen[] = {"fb", "fce", "fd", "fs", "foutg", "fg", "freg", "ff"};

QStringList StufenLabels(const QString& q) {
  QStringList l;
  for (const char* s : {"|Db", "|Dc|De", "|Dd", "|Ds", "|Do|Du|Dt|Dg", "|Dg", "|Dr|De|Dg", "|Df"}) l << q + QString::fromLatin1(s);
  return l;
}

}  // namespace

void WriteMonthlyDHW(TTechnikKontext& k, const QVector<kernel::TKernelObjectPtr>& Months, const QString& TableName, bool SumOutg) {
  Stufen(k, Months, TableName, QStringLiteral("Energy"), kStufen, StufenLabels(QStringLiteral("Q|Dw|D,")), SumOutg);
}

void WriteMonthlyHeating(TTechnikKontext& k, const QVector<kernel::TKernelObjectPtr>& Months, const QString& TableName, bool SumOutg) {
  Stufen(k, Months, TableName, QStringLiteral("Heating"), kStufen, StufenLabels(QStringLiteral("Q|Dh|D,")), SumOutg);
}

void WriteMonthlyCooling(TTechnikKontext& k, const QVector<kernel::TKernelObjectPtr>& Months, const QString& TableName) {
  static const char* const props[] = {"fb", "fce", "fd", "foutg", "ff", "fs", "freg"};
  QStringList labels;
  for (const char* s : {"|Db", "|Dc|De", "|Dd", "|Do|Du|Dt|Dg", "|Df", "|Ds", "|Dr|De|Dg"}) labels << QStringLiteral("Q|Dc|D,") + QString::fromLatin1(s);
  Stufen(k, Months, TableName, QString(), props, labels, false);
}

}  // namespace technikbericht
