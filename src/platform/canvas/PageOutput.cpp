#include "canvas/PageOutput.h"
#include "canvas/PngEncoder.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace canvas {

namespace {

QPageSize SizeOf(const TPageCanvas& page) {
  return QPageSize(QSizeF(page.Width(), page.Height()), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

bool WritePdf(QIODevice& device, const QList<const TPageCanvas*>& pages, const QString& title, const QString& author,
              int dpi) {
  QPdfWriter writer(&device);
  writer.setResolution(dpi);
  writer.setTitle(title);
  writer.setCreator(author);
  writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  if (pages.isEmpty()) return true;
  writer.setPageSize(SizeOf(*pages.first()));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  for (int i = 0; i < pages.size(); ++i) {
    if (i > 0) {
      writer.setPageSize(SizeOf(*pages[i]));
      writer.newPage();
    }
    const double dpmm = dpi / 25.4;
    pages[i]->Render(painter, QRectF(0, 0, pages[i]->Width() * dpmm, pages[i]->Height() * dpmm));
  }
  return painter.end();
}

}  // namespace

QByteArray PagesToPdf(const QList<const TPageCanvas*>& pages, const QString& title, const QString& author, int dpi) {
  QByteArray out;
  if (pages.isEmpty()) return out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  WritePdf(buffer, pages, title, author, dpi);
  return out;
}

bool WritePagesPdf(const QString& fileName, const QList<const TPageCanvas*>& pages, QString* error, const QString& title,
                   const QString& author) {
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    if (error) *error = file.errorString();
    return false;
  }
  const bool ok = WritePdf(file, pages, title, author, 600);
  file.close();
  if (!ok || file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

QByteArray PageToSvg(const TPageCanvas& page) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  // 100 user units per millimetre keep the coordinates exact enough for the thinnest lines.
  const QSize size(int(page.Width() * 100 + 0.5), int(page.Height() * 100 + 0.5));
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(2540);
  QPainter painter(&svg);
  page.Render(painter, QRectF(0, 0, size.width(), size.height()));
  painter.end();
  return out;
}

QImage PageToImage(const TPageCanvas& page, double dotsPerMm) {
  QImage img(std::max(1, int(page.Width() * dotsPerMm + 0.5)), std::max(1, int(page.Height() * dotsPerMm + 0.5)),
             QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  img.setDotsPerMeterX(int(dotsPerMm * 1000));
  img.setDotsPerMeterY(int(dotsPerMm * 1000));
  QPainter painter(&img);
  page.Render(painter, QRectF(0, 0, img.width(), img.height()));
  painter.end();
  return img;
}

QByteArray PageToPng(const TPageCanvas& page, double dotsPerMm, QImage* pixels) {
  const QImage image = PageToImage(page, dotsPerMm);
  if (pixels) *pixels = image;
  return EncodePng(image);
}

}  // namespace canvas
