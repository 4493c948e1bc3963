#include "app/project/ProjektCalcHost.h"

#include "app/options/GebaeudeAngaben.h"

#include "project/tables/PrjTables2.h"
#include "services/Energietraeger.h"

#include "app/Main.h"
#include "app/MessagePanel.h"
#include "app/indicators/IndicatorPanels.h"
#include "app/options/StandortSeite.h"
#include "app/project/Projekt.h"
#include "app/results/ProjektErgebnisse.h"
#include "app/threads/ETRArrays.h"
#include "components/library/Datenmodul.h"
#include "components/physics/DataQNGMaterialQuelle.h"
#include "memtable/MemField.h"

#include <QApplication>

void TProjektCalcHost::BeginCalculation() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The calculation's lines are this project's, also when its window is not the active one.
  if (TfrmMain* m = w_.MainForm(); m && m->MessagePanel()) m->MessagePanel()->Claim(&w_);
}
void TProjektCalcHost::EndCalculation() { QApplication::restoreOverrideCursor(); }
void TProjektCalcHost::PostAllTables() { w_.PostAllTables(); }
void TProjektCalcHost::DisableTableControls() { w_.DisableTableControls(); }
void TProjektCalcHost::EnableTableControls() { w_.EnableTableControls(); }

QString TProjektCalcHost::KlimaText() const {
  const TMemTable& p = w_.Zustand().PTabellen.ProjektTabelle;
  const TMemField* f = p.FindField(QStringLiteral("Klima"));
  return f && !p.IsEmpty() ? f->AsString() : QString();
}

QString TProjektCalcHost::GebaeudetypNWGText() const { return ::GebaeudetypNWGText(w_); }

bool TProjektCalcHost::Free2018Checked() const { return w_.Zustand().Daten.Optionen.FreeVersion != 1; }
bool TProjektCalcHost::Free2024Checked() const { return w_.Zustand().Daten.Optionen.FreeVersion == 1; }

TKlimadaten TProjektCalcHost::Klimadaten() const {
  const TStandortSeite* s = StandortSeiteOf(w_);
  return s ? s->KDat() : TKlimadaten{};
}

TCarrierFactors TProjektCalcHost::BaseCarrierFactors() const {
  TCarrierFactors f;
  for (int j = 1; j < kETRCount && j < TCarrierFactors::kCount; ++j) {
    f.fp[size_t(j)] = ETRfp[size_t(j)];
    f.fHsHi[size_t(j)] = ETRfHsHi[size_t(j)];
    f.Hi[size_t(j)] = ETRHi[size_t(j)];
    f.CO2[size_t(j)] = ETRCO2[size_t(j)];
  }
  return f;
}

void TProjektCalcHost::CalcBauteile(int V) { w_.Zustand().CalcBauteileVar(V); }

TMemTable* TProjektCalcHost::BauteilTypTabelle() const {
  return Data && Data->BauteilTypTabelle.Active() ? &Data->BauteilTypTabelle : nullptr;
}

void TProjektCalcHost::ShowResults(int V) {
  // The main window shows the results of its active project window only.
  TfrmMain* m = w_.MainForm();
  if (!m || m != frmMain || m->ActiveChild() != &w_) return;
  ShowProjektResults(w_, V);
}

void TProjektCalcHost::ResetIndicators() {
  TfrmMain* m = w_.MainForm();
  if (!m || m != frmMain || m->ActiveChild() != &w_) return;
  ShowNoProjektResults(w_);
}

int TProjektCalcHost::GetIndexOfETR(const QString& kernelId) const {
  TProjektZustand& z = w_.Zustand();
  const int v = z.AktiveVariante();
  TETRLookup lookup;
  lookup.Building = w_.Stores().m_Building[size_t(v)].get();
  if (TPrjTables2* s = z.Slots.Slot(v)) lookup.EnergieLookup = &s->EnergieLookup;
  return ::GetIndexOfETR(kernelId, lookup);
}
