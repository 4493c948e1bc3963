#pragma once
// The table value catalogue: the rows of each row type of a table module and the value of each
// code of "Werte2.adb" in those rows, read from what the calculation of the variants left behind
// (result and economics records, component results, window Uw, the consumption evaluation, the
// kernel buildings and the variants' calculation tables).

#include <array>
#include <functional>
#include <optional>

#include "report/chart/ChartModule.h"
#include "report/chart/ChartValueCatalogue.h"
#include "report/tables/TableModule.h"

class TBTRechnungen;
struct TEVerbrauchListe;

// The required U-values of an element type for the renovation roadmap.
struct TElementTypeISFP {
  double EnEV = 0, KfW = 0;  // "fiSFP_EnEV", "fiSFP_KfW"
};

struct TTableCatalogueContext {
  // Result stores, calculation tables, project kind, "UseISFP", EVFaktor, carrier names and
  // heating values, window Uw.
  TChartCatalogueContext Base;
  const TBTRechnungen* BTRechnung = nullptr;
  QList<TChartVariantEntry> Variants;        // the variant list in its order, master data first
  std::function<QString(int varNr)> Heading;  // VUeberschrift
  int Modus = 0;
  bool EAWBedarf = false;
  int Baudenkmal = 0;                           // project field; above 0: listed building
  std::array<double, 23> fHsHi{};               // carriers 1..22
  std::array<QString, 23> Einheit;              // the carriers' units
  const TEVerbrauchListe* Verbrauch = nullptr;  // measured consumption, entries 1..7
  // The element type by its number ("Nr."); none when the type table lacks it.
  std::function<std::optional<TElementTypeISFP>(int typ)> ElementType;
};

class TTableValueCatalogue : public ITableValues {
 public:
  explicit TTableValueCatalogue(TTableCatalogueContext context) : c_(std::move(context)) {}

  int GetTableRowInfo(int rowType, int varNr, int varNr2, QStringList& labels) const override;
  void GetTableCellValue(int rowType, int code, int varNr, int varNr2, QVariantList& cellValues) const override;

  struct TRow {
    QString Label;
    int V = 0;        // variant of a variant row
    int Index = 0;    // carrier 1..22, month 1..12, consumption entry 1..7
    int ID = 0;       // element, window or zone
    QVariant Extra;   // the window's area of its own row
  };
  QList<TRow> Rows(int rowType, int varNr, int varNr2) const;

 private:
  QVariant VariantValue(int code, int v, int varNr) const;
  QVariant CarrierValue(int code, int i, int varNr, int varNr2) const;
  QVariant MonthValue(int code, int m, int varNr) const;
  QVariant ConsumptionValue(int code, int j) const;
  QVariant ElementValue(int rowType, int code, int id, int varNr) const;
  QVariant WindowValue(int rowType, int code, const TRow& row, int varNr) const;
  QVariant ZoneValue(int code, int id, int varNr) const;
  double D(int v) const;

  TTableCatalogueContext c_;
};
