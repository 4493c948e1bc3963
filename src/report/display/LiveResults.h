#pragma once
// The live results of the active variant: the chart of the live chart panel (a chart module as
// PNG) and the live table: the table module the project chose, or the building's totals from
// the result record while none is chosen.

#include "report/chart/ChartModule.h"

#include <QImage>
#include <QString>
#include <functional>

class TCalcStores;

struct TLiveResultsInput {
  int V = 0, AktiveVariante = 0;
  int Modus = 0;
  bool EAWBedarf = false;
  bool ChartVisible = true, TableVisible = true;  // the two panels
  QString GrafikName, TabelleName;                // project fields
  const TChartModuleContext* Charts = nullptr;  // its ChartWidth: the live panel's width
  const TCalcStores* Stores = nullptr;
  // The table module of a name as HTML (the project window writes it); unset: the totals.
  std::function<QString(const QString& name)> TableModule;
};

struct TLiveResultsOutput {
  bool Changed = false;    // false: a variant that is not the active one, nothing to show
  bool ChartShown = false; // else the panel shows the white picture
  QImage ChartImage;       // the chart at the live panel's width (the report bitmap is not needed here)
  bool TableShown = false; // else the table is emptied
  QString TableHtml;
};

// Never raises: a failure leaves the white picture and the empty table, as does a variant whose
// last calculation failed (`ResultsInvalid` of the stores).
TLiveResultsOutput ShowLiveResults(const TLiveResultsInput& in) noexcept;

// The building totals of a variant as an HTML table (German number formats).
QString BuildingTotalsTable(const TCalcStores& stores, int V);
