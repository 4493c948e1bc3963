#pragma once
// The chart value catalogue: the numbers behind each value code of "Werte.adb", read from what
// the calculation of a variant leaves behind (result records, economics records, kernel
// buildings, the heat-loss ranking and the variant's calculation tables).

#include "report/chart/ChartValues.h"

#include <QStringList>
#include <array>
#include <functional>

class TCalcStores;
class TPrjTables2;

struct TChartCatalogueContext {
  const TCalcStores* Stores = nullptr;
  // The calculation tables of a variant (null when the variant has none).
  std::function<TPrjTables2*(int varNr)> Tables;
  bool NonResidential = false;       // project mode prjNWG
  bool ReferenceModes = true;        // Modus is modeGEG or modeKfW, or modeExistingBuilding with EAWBedarf
  bool UseISFP = false;              // project field "UseISFP"
  double EVFaktor = 1;               // consumption correction factor of the master data
  QStringList CarrierNames;          // entries 1..22 (entry 0 unused)
  std::array<double, 23> Hi{};       // lower heating values of the carriers 1..22
  // The current Uw of a window of a variant (by the window's "ID"); empty: 0.
  std::function<double(int varNr, int windowId)> WindowUw;
};

class TChartValueCatalogue : public IChartValues {
 public:
  explicit TChartValueCatalogue(TChartCatalogueContext context) : c_(std::move(context)) {}

  double GetChartValue(int code, int varNr, int index, int varNr2) const override;
  int GetChartItemCount(int code, int varNr, int varNr2) const override;
  QString GetChartLabel(int code, int varNr, int index, int varNr2) const override;
  // The permitted primary energy (1031) is missing where the proof could not give it; every value
  // of a variant whose last calculation failed (`ResultsInvalid`) is missing.
  bool IsChartValueAvailable(int code, int varNr, int index, int varNr2) const override;
  int ServiceLifeYears(int varNr) const override;

 private:
  double RawValue(int code, int v, int index, int w) const;
  double ConsumptionFactor(int v) const;
  QList<int> Carriers(int v, int w) const;
  QList<int> UsedTypes() const;
  int RankingCount() const;
  struct TChanged {
    QString Name;
    double Value;
  };
  QList<TChanged> ChangedElements(int v, int w) const;
  QList<TChanged> ChangedWindows(int v, int w) const;
  QStringList ZoneIds(int v) const;

  TChartCatalogueContext c_;
};

// A chart value as charted: 0 for a value that is not finite or above 1e10 in magnitude.
double SanitizeChartValue(double value);
