#pragma once
// What the calculation driver needs of the project window: the hourglass around a run, posting,
// the table controls, the component calculation and the library's element types.

#include "calc/driver/CalcHost.h"

class TfrmProjekt;

class TProjektCalcHost : public ICalcHost {
public:
  explicit TProjektCalcHost(TfrmProjekt& window) : w_(window) {}
  void BeginCalculation() override;
  void EndCalculation() override;
  void PostAllTables() override;
  void DisableTableControls() override;
  void EnableTableControls() override;
  QString KlimaText() const override;
  QString GebaeudetypNWGText() const override;
  void CalcBauteile(int V) override;
  // The edition of a free calculation chosen on the basics page.
  bool Free2018Checked() const override;
  bool Free2024Checked() const override;
  // The climate record of the basics page's location sheet.
  TKlimadaten Klimadaten() const override;
  // The factors of the carrier table loaded at start.
  TCarrierFactors BaseCarrierFactors() const override;
  TMemTable* BauteilTypTabelle() const override;
  int GetIndexOfETR(const QString& kernelId) const override;
  // The result display of the active variant in the main window.
  void ShowResults(int V) override;
  // After a failed calculation of the active variant the main window shows no result of before.
  void ResetIndicators() override;

private:
  TfrmProjekt& w_;
};
