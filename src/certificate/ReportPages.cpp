#include "certificate/ReportPages.h"

#include "canvas/PageOutput.h"
#include "certificate/CertificateRun.h"
#include "report/writer/AusgabeWriter.h"

namespace certificate {

void TReportCertificateOutput::Caption(const QString& text) {
  if (OnCaption) OnCaption(text);
  if (writer_.ProcessMessages) writer_.ProcessMessages();
}

void TReportCertificateOutput::InsertPage(std::unique_ptr<canvas::TPageCanvas> page) {
  const QByteArray svg = canvas::PageToSvg(*page);
  writer_.InsertMetafile(QStringLiteral("svg"), true, TAusgabeWriter::CMtoTWIPS(17), 0, &svg);
  ++pages_;
  if (OnPage) OnPage(std::move(page));
}

void TReportCertificateOutput::IncGauge(int step) {
  if (OnGauge) OnGauge(step);
}

void RunEnergyCertificate(TAusgabeWriter& writer, TCertificateContext& context, bool draft,
                          std::function<void(const QString&)> caption, std::function<void(int)> gauge) {
  TReportCertificateOutput out(writer);
  out.OnCaption = std::move(caption);
  out.OnGauge = std::move(gauge);
  TCertificateRun run(context, out);
  run.Run(ChooseEdition(context.Optionen.GEGMode, context.PrjMode), draft);
}

}  // namespace certificate
