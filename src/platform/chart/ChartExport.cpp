#include "chart/ChartExport.h"
#include "canvas/PngEncoder.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace chart {

QImage RenderImage(const TChart& chart, const QSize& size, const TRenderOptions& options) {
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  PaintChart(p, QRectF(QPointF(0, 0), QSizeF(size)), chart, options);
  return image;
}

QImage RenderReportBitmap(const TChart& chart, double heightFactor, const TRenderOptions& options) {
  const double f = std::clamp(std::isfinite(heightFactor) ? heightFactor : 0.44, 0.1, 2.0);
  const int height = static_cast<int>(std::trunc(f * kBitmapWidth));
  QImage image(kBitmapWidth, height, QImage::Format_RGB888);
  image.fill(Qt::white);
  QPainter p(&image);
  PaintChart(p, QRectF(1, 1, kBitmapWidth - 1, std::trunc(f * (kBitmapWidth - 1))), chart, options);
  return image;
}

QByteArray ImageToPng(const QImage& image) { return canvas::EncodePng(image); }

QByteArray RenderSvg(const TChart& chart, const TRenderOptions& options) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(chart.Width, chart.Height));
  svg.setViewBox(QRect(0, 0, chart.Width, chart.Height));
  svg.setResolution(96);
  {
    QPainter p(&svg);
    PaintChart(p, QRectF(0, 0, chart.Width, chart.Height), chart, options);
  }
  return bytes;
}

QByteArray RenderPdf(const TChart& chart, const QSizeF& sizeMm, const TRenderOptions& options) {
  const QSizeF mm = sizeMm.isEmpty() ? QSizeF(chart.Width * 25.4 / 96, chart.Height * 25.4 / 96) : sizeMm;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setPageSize(QPageSize(mm, QPageSize::Millimeter));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setResolution(300);
  {
    QPainter p(&pdf);
    const QRect page = p.viewport();
    PaintChart(p, QRectF(page), chart, options);
  }
  return bytes;
}

}  // namespace chart
