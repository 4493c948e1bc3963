#pragma once
// The certificate run of the report window: the pages go into the report document, each as one
// vector picture 17 cm wide (its height by its proportions), with the progress captions and steps
// passed to the window.

#include <functional>

#include "certificate/CertificateContext.h"

class TAusgabeWriter;

namespace certificate {

class TReportCertificateOutput : public ICertificateOutput {
public:
  explicit TReportCertificateOutput(TAusgabeWriter& writer) : writer_(writer) {}
  std::function<void(const QString&)> OnCaption;  // the window's second status label
  std::function<void(int)> OnGauge;               // its progress bar (0 to 10000)
  // Each page after it went into the document (the certificate window shows and prints them).
  std::function<void(std::unique_ptr<canvas::TPageCanvas>)> OnPage;
  void Caption(const QString& text) override;
  void InsertPage(std::unique_ptr<canvas::TPageCanvas> page) override;
  void IncGauge(int step) override;
  int Pages() const { return pages_; }

private:
  TAusgabeWriter& writer_;
  int pages_ = 0;
};

// The edition of the project (law edition 2024: the 2023 forms; residential or not) drawn into
// the report document; draft is the window's bVA.
void RunEnergyCertificate(TAusgabeWriter& writer, TCertificateContext& context, bool draft,
                          std::function<void(const QString&)> caption = {}, std::function<void(int)> gauge = {});

}  // namespace certificate
