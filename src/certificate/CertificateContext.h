#pragma once
// What a certificate run reads: the project record and its second record, the variant's result
// and economics records, the consumption entries, the building photo, the carrier names, the
// issuer from the settings and the recommendation lines; and where its pages go.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "calc/driver/CalcStores.h"
#include "calc/economics/VerbrauchRechnung.h"
#include "project/storage/Options.h"
#include "shared/Enums.h"

class TPrjTables;

namespace canvas {
class TPageCanvas;
}

namespace certificate {

enum class TEdition { WG2020, NWG2020, WG2023, NWG2023 };

// The 2023 editions with the law edition GEG 2024 (GEGMode 5), the 2020 ones otherwise; the
// residential form for a residential project.
TEdition ChooseEdition(int gegMode, TPrjMode mode);
bool IsResidential(TEdition e);
bool Is2023(TEdition e);
QString TextFileName(TEdition e);  // "eawwg2.adb" ...

// The issuer block's settings values.
struct TIssuer {
  QString SignFile, LogoFile;
  QString Vorname, Name, Beruf, Firma, Strasse, PLZ, Ort;
};

// One recommendation of page 4 ("Modernisierungstipps" of the project and its recommended
// variants).
struct TRecommendation {
  QString Bauteil, Beschreibung;
  double Amortisation = 0, Kosten = 0;  // years; euro per kWh of final energy saved
  bool Kombi = false;                    // with a larger modernisation, else a single measure
};

// The pages' way out: the progress caption, each finished page, the progress bar.
class ICertificateOutput {
public:
  virtual ~ICertificateOutput() = default;
  virtual void Caption(const QString& text) = 0;
  virtual void InsertPage(std::unique_ptr<canvas::TPageCanvas> page) = 0;
  virtual void IncGauge(int step) = 0;
};

struct TCertificateContext {
  TPrjTables* Tables = nullptr;            // ProjektTabelle, ProjektTabelle2 on their record
  TCalcStores* Stores = nullptr;
  int V = 0;                               // variant slot 0..29
  TPrjMode PrjMode = prjWG;
  int Modus = modeGEG;
  TOptions Optionen;
  float EVFaktor = 1;
  TEVerbrauchListe* EVerbrauch = nullptr;  // a vacancy entry is renamed in place (see page 3)
  const TESVerbrauchListe* ESVerbrauch = nullptr;
  float fpStrom = 1.8f;                    // primary energy factor of the measured electricity
  QImage Photo;                            // picture slot 0
  QStringList CarrierNames;                // entries 1..22, entry 0 unused
  TIssuer Issuer;
  QList<TRecommendation> Recommendations;
  // Name ("Bezeichnung") of a non-residential building category by its ID; empty when unknown.
  std::function<QString(const QString& id)> CategoryName;
  // The resource folder's file of a relative name ("BMP/skala1.png").
  std::function<QString(const QString& relative)> Resource;
  QDateTime Now = QDateTime::currentDateTime();
};

}  // namespace certificate
