#include "project/consumption/Verbrauch.h"

#include <cmath>

const QList<TVerbrauchsETR>& VerbrauchsETRListe(bool ersterTraeger) {
  static const QList<TVerbrauchsETR> erste = {
      {"Heizöl EL", 1, 10.0},      {"Heizöl S", 15, 10.9},         {"Erdgas H", 2, 0.9},     {"Erdgas L", 13, 0.9},
      {"Flüssiggas", 3, 7.0},      {"Steinkohle", 4, 8.0},         {"Braunkohle", 5, 5.5},   {"KWK (fossil)", 6, 1.0},
      {"KWK (regenerativ)", 7, 1.0}, {"HKW (fossil)", 8, 1.0},     {"HKW (regenerativ)", 9, 1.0}, {"Strom", 10, 1.0},
      {"Stückholz", 11, 1900},     {"Pellets", 12, 5.0},           {"Hackschnitzel", 16, 650}, {"Bio-Gas", 18, 1.0},
      {"Bio-Öl", 19, 1.0},         {"Bio-Flüssiggas", 20, 1.0},    {"Sonstige/Kombination", 14, 1.0}};
  static const QList<TVerbrauchsETR> zweite = erste.mid(0, erste.size() - 1);
  return ersterTraeger ? erste : zweite;
}

double VerbrauchsFaktor(int nr) {
  for (const TVerbrauchsETR& e : VerbrauchsETRListe(true))
    if (e.Nr == nr) return e.Faktor;
  return 1.0;
}

TETRFreigabe ETRFreigabe(int nr) {
  TETRFreigabe f;
  if (nr == 14) {
    f.Name = f.Fp = f.CO2 = true;
    f.CO2Feld = QStringLiteral("EmCOSonst");
    f.CO2Hint = QStringLiteral("CO2-Emissionsfaktor für Energieträger \"Sonstiges\"");
    f.UnitEmpty = true;
    return f;
  }
  if (nr >= 6 && nr <= 9) f.Fp = true;
  if (nr == 6 || nr == 7) {
    f.CO2 = true;
    f.CO2Feld = QStringLiteral("EmCOExtern");
    f.CO2Hint = QStringLiteral("Optional: CO2-Emissionsfaktor Fernwärme aus KWK, sofern ermittelt (Anlage 9 Nr. 1c)");
  }
  return f;
}

QStringList VerbrauchsLabels(int modus, const QString& unit) {
  if (modus == 2) {
    const QString kwh = QStringLiteral("kWh Hi");
    return {QStringLiteral("Verbrauch [") + kwh + QLatin1Char(']'), QStringLiteral("Anteil WW [") + kwh + QLatin1Char(']'),
            QStringLiteral("Anteil Kälte [") + kwh + QLatin1Char(']')};
  }
  return {QStringLiteral("Verbrauch [") + unit + QLatin1Char(']'), QStringLiteral("Anteil WW [") + unit + QLatin1Char(']'),
          QStringLiteral("Anteil Kälte [") + unit + QLatin1Char(']')};
}

TWWSchaetzung WarmwasserSchaetzung(int etr, int modus, int monate, bool solar, int anzWE, double aWohn, double an) {
  TWWSchaetzung r;
  const double d = modus == 1 ? VerbrauchsFaktor(etr) : 1.0;
  const double s = solar ? 0.6 : 1.0;
  double spez = 20, area = an;
  if (anzWE > 2) {
    spez = 32;
    area = aWohn;
    r.KeineWohnflaeche = aWohn < 0.0001;
  } else {
    r.KeineNutzflaeche = an < 0.0001;
  }
  const double v = area * s * spez * monate / 12.0 / (d > 0 ? d : 1.0);
  r.VTW1 = std::isfinite(v) ? int(std::nearbyint(v)) : 0;  // halves to the even neighbour
  return r;
}
