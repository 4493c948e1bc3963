#pragma once
// The input rules of the measured consumption: the carriers of the lists with their conversion
// factors, what a carrier enables, the labels of the consumption fields and the estimate of the
// hot-water share of a residential building from its floor area.

#include <QString>
#include <QStringList>

struct TVerbrauchsETR {
  const char* Name;
  int Nr;
  double Faktor;  // kWh per billing unit, for the hot-water estimate
};

// The first carrier's list in its order ("Sonstige/Kombination" last); the second carrier's list
// is the same without it.
const QList<TVerbrauchsETR>& VerbrauchsETRListe(bool ersterTraeger);
// The conversion factor of a carrier number; 1 for one that is not listed.
double VerbrauchsFaktor(int nr);

// What the choice of the first carrier enables.
struct TETRFreigabe {
  bool Name = false;  // "sonstiger 1. Energieträger"
  bool Fp = false;
  bool CO2 = false;
  QString CO2Feld;  // "EmCOSonst" or "EmCOExtern"
  QString CO2Hint;
  bool UnitEmpty = false;  // "Sonstige/Kombination" has no unit
};
TETRFreigabe ETRFreigabe(int nr);

// The three labels of a carrier's consumption, its share of hot water and of cooling.
// `modus`: 1 billing units, 2 kWh.
QStringList VerbrauchsLabels(int modus, const QString& unit);

struct TWWSchaetzung {
  int VTW1 = 0;
  bool KeineWohnflaeche = false;  // more than two dwellings and no living area yet
  bool KeineNutzflaeche = false;  // up to two dwellings and no A N yet
};
// The hot-water share over the billing period: 32 kWh/m²a of the living area for more than two
// dwellings, else 20 kWh/m²a of A N; 60 % with a solar system; in billing units of the carrier
// (`modus` 1) or in kWh.
TWWSchaetzung WarmwasserSchaetzung(int etr, int modus, int monate, bool solar, int anzWE, double aWohn, double an);
