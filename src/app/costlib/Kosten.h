#pragma once
// The cost catalogue "Datenbank Nuvex Kostenkennwerte": the delivered construction cost parameters
// per kind of execution, narrowed by cost group and field of application; a point of the chosen
// price range becomes one gross cost at the construction price index and a regional factor.
// Mode 0: a library window of the main window; mode 1: a modal choice of the quantity sheet.

#include <QDialog>

#include "memtable/MemTable.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTableWidget;
class TfrmMain;

class TfrmKosten : public QDialog {
  Q_OBJECT
public:
  TfrmKosten(QWidget* parent, int mode);

  int Mode = 0;
  double f1 = 0, f2 = 0;
  double KGvon = 0, KGbis = 0, KGErg = 0;

  QComboBox* cbKGFilter = nullptr;
  QComboBox* cbTypFilter = nullptr;
  QSlider* cxTrackBar = nullptr;
  QLabel* lblPosition = nullptr;
  QDoubleSpinBox* edtIndex = nullptr;
  QDoubleSpinBox* edtRegion = nullptr;
  QLineEdit* edtBPIFaktor = nullptr;
  QLineEdit* edtKosten = nullptr;
  QTableWidget* Grid = nullptr;

  // "Text" of the selected row (empty without one).
  QString SelectedText() const;
  // Applies the two filter lists to the catalogue.
  void ApplyFilter();
  // The cost of the selection after a change of the row, the track bar, the index or the region.
  void CalcKosten();
  void btnSuchenClick();
  void btnKarteClick();

private:
  void Fill();
  TMemTable view_{QStringLiteral("KostenView")};
};

// "Kostendaten" of the main window's library menu.
void OpenKosten(TfrmMain& main);
