#include "components/library/KostenKatalog.h"

#include <QSet>

#include "memtable/MemTable.h"

namespace kosten {

namespace {

QVariant Cell(const TMemTable& t, int r, const QString& f) { return t.FindField(f) ? t.RowValue(r, f) : QVariant(); }

const char* const kLetters[] = {"", "a", "h", "w"};

}  // namespace

QStringList KostengruppenListe(const TMemTable& kg, TMemTable& katalog) {
  QStringList items{QStringLiteral("(kein)")};
  const bool wasFiltered = katalog.Filtered();
  katalog.SetFiltered(false);
  QSet<QString> used;  // first three digits of the catalogue numbers
  for (int r = 0; r < katalog.RecordCount(); ++r) used.insert(Cell(katalog, r, QStringLiteral("Nummer")).toString().left(3));
  katalog.SetFiltered(wasFiltered);
  QString prefix;
  for (int r = 0; r < kg.RecordCount(); ++r) {
    const int nr = Cell(kg, r, QStringLiteral("Nr")).toInt();
    const QString name = Cell(kg, r, QStringLiteral("Kostengruppe")).toString();
    if (nr % 10 == 0) prefix = name + QStringLiteral(": ");
    if (used.contains(QString::number(nr).left(3)))
      items << QString::number(nr) + QLatin1Char(' ') + prefix + name;
  }
  return items;
}

QStringList Anwendungsbereiche() {
  return {QStringLiteral("(kein)"), QStringLiteral("Abbruch/Entsorgung"), QStringLiteral("Neubau/Errichtung"),
          QStringLiteral("Wiederherstellung/Instandhaltung")};
}

QString Filter(const TMemTable& kg, const QString& kgItem, int typIndex) {
  QString filter;
  if (kgItem != QStringLiteral("(kein)") && !kgItem.isEmpty()) {
    bool ok = false;
    const int nr = kgItem.left(3).toInt(&ok);
    bool known = false;
    for (int r = 0; ok && !known && r < kg.RecordCount(); ++r) known = Cell(kg, r, QStringLiteral("Nr")).toInt() == nr;
    if (known) {
      const int a = nr * 100;
      const int b = a % 1000 == 0 ? a + 1000 : a + 100;
      filter = QStringLiteral("(Nummer>=%1) and (Nummer<%2)").arg(a).arg(b);
    }
  }
  if (typIndex >= 1 && typIndex <= 3) {
    if (!filter.isEmpty()) filter += QStringLiteral(" and ");
    filter += QStringLiteral("(Typ='%1')").arg(QLatin1String(kLetters[typIndex]));
  }
  return filter;
}

QString NummerText(int nummer) {
  const QString s = QString::number(nummer);
  return s.left(3) + QLatin1Char(':') + s.mid(3, 2);
}

double Kosten(double von, double bis, int position, double index, double regionalfaktor) {
  return (von + position * (bis - von) / 100.0) * BaupreisFaktor(index) * regionalfaktor;
}

}  // namespace kosten
