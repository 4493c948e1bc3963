#include "report/services/MonatsTabelle.h"

#include <QRandomGenerator>

#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

namespace technikbericht {

namespace {

const char* const kMonate[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

TParAlign Ausrichtung(int a) {
  switch (a) {
    case 1: return paralCenter;
    case 2: return paralRight;
    case 3: return paralBlock;
    default: return paralLeft;
  }
}

void Zelle(TAusgabeWriter& A, int col, int row, const QString& text, bool bold, int align) {
  A.MoveToCell(col, row);
  A.SetCellAlignment(Ausrichtung(align));
  if (text.isEmpty()) return;
  if (bold) A.TAddB(text);
  else A.TAdd(text);
}

QString Zahl(double v, int decimals) { return Format(QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("n"), {v}); }

}  // namespace

void SchreibeMonatsTabelle(TTechnikKontext& k, const TMonatsTabelle& t) {
  TAusgabeWriter& A = k.A;
  const int n = t.Spalten.size();
  bool anySum = false;
  QList<double> widths;
  double used = 0;
  for (const TMonatsSpalte& s : t.Spalten) {
    anySum = anySum || s.Sum;
    used += s.Width;
  }
  widths << qMax(1.0, 17.0 - used);
  for (const TMonatsSpalte& s : t.Spalten) widths << s.Width;
  QString name = QStringLiteral("TBL_") + t.Name;
  if (t.UniqueName) name += QLatin1Char('_') + QString::number(QRandomGenerator::global()->bounded(1, 100001));
  const bool title = !t.Title.isEmpty() || !t.Subtitle.isEmpty();
  const int top = title ? 1 : 0;
  const int rows = top + 2 + 12 + (anySum ? 1 : 0);
  A.CreateTable(name, 1 + n, rows, widths, true);
  if (title) {
    for (int c = 0; c < n; ++c) A.MergeCell(0, 0);
    A.MoveToCell(0, 0);
    if (!t.Title.isEmpty()) A.TFastAddF(11, afsBold, QStringLiteral("%s\n"), {t.Title});
    if (!t.Subtitle.isEmpty()) A.TFastAddF(11, 0, QStringLiteral("%s\n"), {t.Subtitle});
  }
  Zelle(A, 0, top, QStringLiteral("Monat"), true, 0);
  for (int c = 0; c < n; ++c) {
    const TMonatsSpalte& s = t.Spalten[c];
    Zelle(A, c + 1, top, s.Label, true, s.Align);
    Zelle(A, c + 1, top + 1, s.Unit.isEmpty() ? QString() : QStringLiteral("[") + s.Unit + QStringLiteral("]"), false, s.Align);
  }
  for (int m = 0; m < 12; ++m) {
    Zelle(A, 0, top + 2 + m, QString::fromUtf8(kMonate[m]), false, 0);
    for (int c = 0; c < n; ++c) Zelle(A, c + 1, top + 2 + m, Zahl(t.Spalten[c].Werte[m], t.Spalten[c].Decimals), false, t.Spalten[c].Align);
  }
  if (anySum) {
    const int row = top + 14;
    Zelle(A, 0, row, QStringLiteral("Summe"), true, 0);
    for (int c = 0; c < n; ++c) {
      const TMonatsSpalte& s = t.Spalten[c];
      if (!s.Sum) continue;
      double sum = 0;
      for (double v : s.Werte) sum += v;
      Zelle(A, c + 1, row, Zahl(sum, s.Decimals), true, s.Align);
    }
  }
  A.GotoTableEnd(true);
  A.SetTabStops({16.0}, {tkRight});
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
