#pragma once
// Puts the certificate pages and the report's efficiency-scale pictures behind the report run's
// chapter writers (the certificate run of the report window, report forms 48, 53 and 54).

#include <functional>
#include <memory>

namespace canvas {
class TPageCanvas;
}

void InstallCertificateWriters();

// While set, every certificate page the report run inserts into its document is also handed here
// (the certificate window shows, prints and saves the pages of the document it requested).
using TCertificatePageSink = std::function<void(std::unique_ptr<canvas::TPageCanvas>)>;
class TCertificatePageScope {
public:
  explicit TCertificatePageScope(TCertificatePageSink sink);
  ~TCertificatePageScope();
  TCertificatePageScope(const TCertificatePageScope&) = delete;
  TCertificatePageScope& operator=(const TCertificatePageScope&) = delete;

private:
  TCertificatePageSink previous_;
};
