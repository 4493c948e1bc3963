#pragma once
// The certificate window: the pages of the energy certificate of the active variant, drawn in
// the form edition of the project's law edition by a certificate run of the report window, shown
// page under page, with "Vorabzug" (draft: watermark, no registration number), printing and
// saving as PDF. The pages come from the certificate layer; this window only shows and passes
// them on.

#include <QDialog>
#include <memory>
#include <vector>

#include "certificate/CertificateContext.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TfrmProjekt;

namespace canvas {
class TPageCanvas;
}

// What a certificate run of the project window reads: its tables, results, consumption,
// photo, the carrier names, the issuer of the settings and the recommendation lines.
certificate::TCertificateContext CertificateContextOf(TfrmProjekt& w, int varNr);

class TfrmEAW : public QDialog {
  Q_OBJECT
public:
  explicit TfrmEAW(TfrmProjekt& w);
  ~TfrmEAW() override;

  // Requests the certificate of the active variant as a report run (which recalculates the
  // variant when it is not current) and shows the pages of the document it wrote. False (after
  // the "Fehler" box) when the calculation or the drawing failed; the window then shows nothing.
  bool CreateEAWClick();
  // The certificate document of the last run ("Energieausweis von " + project name + ".rtf" in
  // the temporary folder); empty before the first run and after a failed one.
  const QString& Document() const { return document_; }
  const std::vector<std::unique_ptr<canvas::TPageCanvas>>& Pages() const { return pages_; }
  bool SavePdf(const QString& file, QString* error = nullptr) const;
  void PrintClick();
  // Stores the shown certificate (not a draft) in the project's archive of issued certificates:
  // its PDF, its document, the variant and the registration number. False when nothing was stored.
  bool ArchivierenClick();
  void SavePdfClick();

  // Tests answer the file question (null: the real dialog) and read the box texts.
  std::function<QString()> AskPdfFileName;
  std::function<void(const QString&)> ShowError;

private:
  void ShowPages();
  TfrmProjekt& w_;
  QCheckBox* draft_ = nullptr;
  QPushButton* archiv_ = nullptr;
  bool draftShown_ = false;  // the pages shown are a draft
  QLabel* status_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  std::vector<std::unique_ptr<canvas::TPageCanvas>> pages_;
  QString document_;
};

// The certificate command of the project window (menu "Energieausweis", its tool button and the
// certificate sheet's buttons): opens the certificate window over the active variant.
void ShowEnergieausweis(TfrmProjekt& w);
