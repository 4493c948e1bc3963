#pragma once
// Monthly tables of the building-services chapters: the columns of one table and the three
// energy-stage tables of hot water, heating and cooling.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "report/services/ErgebnisZeile.h"

namespace technikbericht {

struct TMonatsSpalte {
  QString Label, Unit;
  TMonate Werte{};
  int Decimals = 0;
  bool Sum = false;
  bool Grey = false;
  double Width = 1.75;
  int Align = 1;
};

struct TMonatsTabelle {
  QString Name, Title, Subtitle;
  QVector<TMonatsSpalte> Spalten;
  bool UniqueName = true;
};

// Writes the table as the report's monthly table does: "Monat", the twelve months and, when any
// column is summed, "Summe"; then the one right tab stop at 16 cm that every chapter sets after it.
void SchreibeMonatsTabelle(TTechnikKontext& k, const TMonatsTabelle& t);

// Energy stages month by month. Months: the 12 monthly records (_P8ResultDHW, _P5ResultHeat,
// _P7ResultsEnergyRC). With SumOutg the outg column is b + ce + d + s of each month.
void WriteMonthlyDHW(TTechnikKontext& k, const QVector<kernel::TKernelObjectPtr>& Months, const QString& TableName, bool SumOutg);
void WriteMonthlyHeating(TTechnikKontext& k, const QVector<kernel::TKernelObjectPtr>& Months, const QString& TableName, bool SumOutg);
void WriteMonthlyCooling(TTechnikKontext& k, const QVector<kernel::TKernelObjectPtr>& Months, const QString& TableName);

}  // namespace technikbericht
