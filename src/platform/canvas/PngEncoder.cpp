#include "canvas/PngEncoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <vector>

namespace canvas {

namespace {

void AppendChunk(QByteArray& out, const char type[4], const QByteArray& data) {
  char length[4];
  qToBigEndian<quint32>(quint32(data.size()), length);
  out.append(length, 4);
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data);
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.constData() + start), uInt(out.size() - start));
  char c[4];
  qToBigEndian<quint32>(quint32(crc), c);
  out.append(c, 4);
}

QByteArray BigEndian32(quint32 v) {
  char b[4];
  qToBigEndian<quint32>(v, b);
  return QByteArray(b, 4);
}

QByteArray QtPng(const QImage& image) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return out;
}

}  // namespace

QByteArray EncodePng(const QImage& image) {
  if (image.isNull()) return {};
  const QImage::Format f = image.format();
  const bool plain = f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied ||
                     f == QImage::Format_RGB888 || f == QImage::Format_RGBA8888 || f == QImage::Format_RGBX8888 ||
                     f == QImage::Format_RGBA8888_Premultiplied;
  if (!plain || !image.textKeys().isEmpty() || image.colorSpace().isValid()) return QtPng(image);
  const bool alpha = image.hasAlphaChannel();
  // Qt's writer also stores premultiplied pixels unpremultiplied.
  const QImage rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  const int w = rows.width(), h = rows.height(), bpp = alpha ? 4 : 3, bytes = w * bpp;

  // Every row with the filter "Up" (the first against a row of zeros): the drawn pictures are
  // mostly areas of one colour, which it turns into runs of zeros, so one cheap pass and the fastest
  // deflate level give files about a third larger than the best filters at a quarter of the time.
  std::vector<uchar> filtered(size_t(h) * size_t(bytes + 1));
  const std::vector<uchar> zeros(static_cast<size_t>(bytes), 0);
  for (int y = 0; y < h; ++y) {
    const uchar* row = rows.constScanLine(y);
    const uchar* above = y > 0 ? rows.constScanLine(y - 1) : zeros.data();
    uchar* out = filtered.data() + size_t(y) * size_t(bytes + 1);
    out[0] = 2;
    for (int i = 0; i < bytes; ++i) out[i + 1] = uchar(row[i] - above[i]);
  }

  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_FILTERED) != Z_OK) return QtPng(image);
  QByteArray idat;
  idat.resize(qsizetype(deflateBound(&z, uLong(filtered.size()))));
  z.next_in = filtered.data();
  z.avail_in = uInt(filtered.size());
  z.next_out = reinterpret_cast<Bytef*>(idat.data());
  z.avail_out = uInt(idat.size());
  const int rc = deflate(&z, Z_FINISH);
  const uLong written = z.total_out;
  deflateEnd(&z);
  if (rc != Z_STREAM_END) return QtPng(image);
  idat.resize(qsizetype(written));

  QByteArray out("\x89PNG\r\n\x1a\n", 8);
  QByteArray ihdr = BigEndian32(quint32(w)) + BigEndian32(quint32(h));
  ihdr.append(char(8));                 // bits per sample
  ihdr.append(char(alpha ? 6 : 2));     // RGBA or RGB
  ihdr.append(3, char(0));              // deflate, adaptive filters, no interlace
  AppendChunk(out, "IHDR", ihdr);
  if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
    QByteArray phys = BigEndian32(quint32(image.dotsPerMeterX())) + BigEndian32(quint32(image.dotsPerMeterY()));
    phys.append(char(1));  // per metre
    AppendChunk(out, "pHYs", phys);
  }
  AppendChunk(out, "IDAT", idat);
  AppendChunk(out, "IEND", {});
  return out;
}

}  // namespace canvas
