#pragma once
// The outputs of recorded pages: PDF (every page at its own size), SVG and PNG of one page, and
// the PDF text of the pages for a quick look at what they say.

#include "canvas/PageCanvas.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace canvas {

// A PDF with one page per canvas, each page of its canvas' size. Empty list: an empty array.
QByteArray PagesToPdf(const QList<const TPageCanvas*>& pages, const QString& title = QString(),
                      const QString& author = QString(), int dpi = 600);
// Writes the PDF to a file; false (and the reason in *error) when the file cannot be written.
bool WritePagesPdf(const QString& fileName, const QList<const TPageCanvas*>& pages, QString* error = nullptr,
                   const QString& title = QString(), const QString& author = QString());

QByteArray PageToSvg(const TPageCanvas& page);
// The page as an image of `dotsPerMm` pixels per millimetre on white.
QImage PageToImage(const TPageCanvas& page, double dotsPerMm);
// The page as PNG; `pixels`, when given, receives the image encoded (so that it need not be decoded).
QByteArray PageToPng(const TPageCanvas& page, double dotsPerMm, QImage* pixels = nullptr);

}  // namespace canvas
