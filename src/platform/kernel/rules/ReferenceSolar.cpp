#include "kernel/rules/ReferenceSolar.h"

#include <algorithm>
#include <array>

namespace kernel::rules {

namespace {

struct TSolarRow {
  double aNGF, storageSolar, storageBackup, storageTotal, area, yield;
};

// DIN V 18599-12, table of solar hot-water systems with circulation and distribution inside the
// heated space (the 2018 series' residential table method), flat-plate columns: A_NGF m², V_s,sol,
// V_s,aux, V_s,ges in litres, collector area A m², yield Q kWh/a. Read at github.com/mahype/
// Immoticket24-enon, din18599/Tabellen/thermische_solaranlagen.csv, commit
// 079779fb4a6a4546799e93df1788ada67d805b63 (rows a_100 to a_5000; its second "Flachkollektoren A"
// column is the tube collectors' area and is not used); the rows 100/200/500/1000/5000 agree with the
// same repository's workbook din18599/18599_12_Tab.1-146.xlsx, Tabelle 60, commit
// caeed15bb53d20b0235c2098ba3eb82c727c738c. One public source only.
constexpr std::array<TSolarRow, 15> kRows{{
    {100, 173, 162, 335, 4.48, 1729},
    {150, 229, 181, 410, 5.94, 2290},
    {200, 286, 200, 485, 7.40, 2853},
    {300, 400, 236, 637, 10.38, 4000},
    {400, 516, 270, 786, 13.38, 5158},
    {500, 633, 301, 934, 16.40, 6324},
    {600, 750, 331, 1081, 19.44, 7495},
    {700, 869, 359, 1229, 22.53, 8684},
    {800, 989, 386, 1375, 25.62, 9876},
    {900, 1107, 412, 1519, 28.70, 11063},
    {1000, 1227, 436, 1663, 31.79, 12254},
    {2000, 2433, 647, 3081, 63.06, 24310},
    {3000, 3650, 819, 4469, 94.58, 36462},
    {4000, 4870, 968, 5838, 126.21, 48653},
    {5000, 6099, 1104, 7202, 158.04, 60923},
}};

QString Decimal(double v, int digits) { return QString::number(v, 'f', digits).replace(QLatin1Char('.'), QLatin1Char(',')); }

}  // namespace

TReferenceSolarSize ReferenceSolarSize(double aNGF) {
  TReferenceSolarSize s;
  s.aNGF = std::max(0.0, aNGF);
  const double a = std::max(s.aNGF, kRows.front().aNGF);
  // The step that holds a; beyond the table the last step goes on.
  std::size_t i = 1;
  while (i + 1 < kRows.size() && kRows[i].aNGF < a) ++i;
  const TSolarRow& lo = kRows[i - 1];
  const TSolarRow& hi = kRows[i];
  const double t = (a - lo.aNGF) / (hi.aNGF - lo.aNGF);
  auto at = [t](double l, double h) { return l + t * (h - l); };
  s.area = at(lo.area, hi.area);
  s.storageSolar = at(lo.storageSolar, hi.storageSolar);
  s.storageBackup = at(lo.storageBackup, hi.storageBackup);
  s.storageTotal = at(lo.storageTotal, hi.storageTotal);
  s.annualYield = at(lo.yield, hi.yield);
  return s;
}

double ConditionedNetFloorArea(const TDIN18599Building& building) {
  double sum = 0;
  for (const TKernelObjectPtr& z : building.Zones()) {
    const TKernelObject& status = z->Sub(QStringLiteral("Status"));
    if (status.GetBool(QStringLiteral("bHeated")) || status.GetBool(QStringLiteral("bCooled")))
      sum += z->Sub(QStringLiteral("Geometry")).GetSingle(QStringLiteral("fA_NGF"));
  }
  return sum;
}

TReferenceSolarSize AddReferenceSolarSystem(TDIN18599Building& b, const QString& unitName, double aNGF) {
  const TReferenceSolarSize size = ReferenceSolarSize(aNGF);
  const TKernelObjectPtr unit = b.Find(QStringLiteral("unitDHW_"), unitName);
  if (!unit) return size;
  auto solar = unit->Create(QStringLiteral("wgen4_"), QStringLiteral("wgen4_RefSolar"), QStringLiteral("Referenz Solaranlage Flachkollektor"));
  solar->SetSingle(QStringLiteral("fOrientation"), 0.0);
  solar->SetSingle(QStringLiteral("fTilt"), 45.0);
  solar->SetUserValue(QStringLiteral("fA_aperture"), size.area);
  solar->SetUserValue(QStringLiteral("fQ_sol_Table"), size.annualYield);
  for (const TKernelObjectPtr& st : unit->Children(QStringLiteral("wstor_"))) {
    st->SetUserValue(QStringLiteral("fV_S"), size.storageTotal);
    solar->SetLink(QStringLiteral("refStorage"), st->Name());
  }
  return size;
}

QString ReferenceSolarText(const TReferenceSolarSize& s) {
  return QStringLiteral("Die Solaranlage des Referenzgebäudes (Flachkollektor, Süd 45°) ist mangels öffentlich verfügbarer "
                        "Auslegung nach DIN V 18599-8 Abschnitt 6.4.3 und Kollektorkennwerte nach dem Tabellenverfahren der "
                        "DIN V 18599-12 (mit Zirkulation, Verteilung im beheizten Bereich) angesetzt: A_NGF %1 m², "
                        "Kollektorfläche %2 m², Speicher %3 l, solarer Ertrag %4 kWh/a als Wärme an den Speicher.")
      .arg(Decimal(s.aNGF, 1), Decimal(s.area, 2), Decimal(s.storageTotal, 0), Decimal(s.annualYield, 0));
}

}  // namespace kernel::rules
