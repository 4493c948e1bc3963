#include "certificate/CertPage.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

namespace certificate {

QString Fmt(const char* format, double value) { return Format(QString::fromUtf8(format), {value}); }

TCertPage::TCertPage(double widthMm, double heightMm, std::function<QString(const QString&)> resource)
    : canvas_(std::make_unique<canvas::TPageCanvas>(widthMm, heightMm)), resource_(std::move(resource)) {
  LinePen();
  NoFill();
}

void TCertPage::Line(double x1, double y1, double x2, double y2) {
  const canvas::TPen keep = canvas_->Pen();
  LinePen();
  canvas_->Line(x1, y1, x2, y2);
  canvas_->SetPen(keep);
}

void TCertPage::FilledRect(double l, double t, double r, double b, const QColor& c, double penMm) {
  Pen(c, penMm);
  Fill(c);
  Rect(l, t, r, b);
}

void TCertPage::FilledRoundRect(double l, double t, double r, double b, const QColor& c, double penMm, double corner) {
  Pen(c, penMm);
  Fill(c);
  RoundRect(l, t, r, b, corner);
}

QRectF TCertPage::MeasureTextBounds(const QString& text, const canvas::TFont& font) {
  canvas::TFont f = font;
  f.family = QStringLiteral("Arial");  // measured in the Arial family, as the forms do
  return canvas::TPageCanvas::InkBounds(text, f);
}

void TCertPage::Text(const QString& text, const canvas::TFont& font, double x, double y, int options, bool ticked,
                     const QString& suffix, const canvas::TFont& suffixFont) {
  const double size = font.sizeMm;
  const double offset = (options & toNoCapOffset) ? 0.0 : 0.1772 * size;
  const QRectF b = MeasureTextBounds(text, font);
  const bool right = options & toRight;
  const bool centre = !right && (options & toCentre);
  double ox = x - b.x();
  if (right) ox = x - b.x() - b.width();
  else if (centre) ox = x - b.x() - b.width() / 2;
  if (!text.isEmpty()) canvas_->Text(ox, y - offset, text, font);
  double sx = x + b.width() + offset;
  if (right) sx = x + offset;
  else if (centre) sx = x + b.width() / 2 + offset;
  if ((options & toUnderline) && !text.isEmpty()) {
    const canvas::TPen keep = canvas_->Pen();
    FinePen();
    const double uy = y + size - offset;
    if (right) canvas_->Line(x - b.width(), uy, x, uy);
    else if (centre) canvas_->Line(x - b.width() / 2, uy, x + b.width() / 2, uy);
    else canvas_->Line(x, uy, x + b.width(), uy);
    canvas_->SetPen(keep);
  }
  if (!suffix.isEmpty()) canvas_->Text(sx, y - offset, suffix, suffixFont);
  if (options & toCheckBox) CheckBox(ticked, x, y, size);
  if (options & toCircle) {
    const canvas::TPen keep = canvas_->Pen();
    const canvas::TBrush keepB = canvas_->Brush();
    FinePen();
    NoFill();
    canvas_->Ellipse(x - size, y + size / 14, x - 0.4 * size, y + size / 14 + 0.6 * size);
    if (ticked) CheckCross(x, y, size);
    canvas_->SetPen(keep);
    canvas_->SetBrush(keepB);
  }
}

void TCertPage::CheckBox(bool ticked, double x, double y, double size) {
  const canvas::TPen keep = canvas_->Pen();
  const canvas::TBrush keepB = canvas_->Brush();
  FinePen();
  NoFill();
  canvas_->Rect(x - size, y + size / 14, x - 0.4 * size, y + size / 14 + 0.6 * size);
  canvas_->SetPen(keep);
  canvas_->SetBrush(keepB);
  if (ticked) CheckCross(x, y, size);
}

void TCertPage::CheckCross(double x, double y, double size) {
  const canvas::TPen keep = canvas_->Pen();
  FinePen();
  const double t = y + size / 14;
  canvas_->Line(x - size, t, x - 0.4 * size, t + 0.6 * size);
  canvas_->Line(x - size, t + 0.6 * size, x - 0.4 * size, t);
  canvas_->SetPen(keep);
}

void TCertPage::TextInRect(const QString& text, const canvas::TFont& font, double x, double y, double w, double h,
                           bool centred) {
  if (text.isEmpty()) return;
  canvas_->TextInRect(QRectF(x, y, w, h), text, font,
                      canvas::rtfWrap | canvas::rtfWholeLines | (centred ? canvas::rtfCentre : 0));
}

void TCertPage::Picture(const QString& file, int widthT, int heightT, int xT, int yT, const QColor& back) {
  const QString path = QFileInfo(file).isAbsolute() ? file : (resource_ ? resource_(file) : file);
  QImage src;
  if (path.isEmpty() || !src.load(path))
    throw EOutputException(QStringLiteral("Das Bild \"%1\" kann nicht geladen werden.").arg(path.isEmpty() ? file : path));
  // The picture keeps its pixels; the background fills what it leaves transparent.
  QImage img(src.size(), QImage::Format_ARGB32);
  img.fill(back.isValid() ? back : QColor(Qt::transparent));
  QPainter p(&img);
  p.drawImage(0, 0, src);
  p.end();
  canvas_->Image(QRectF(xT / 10.0, yT / 10.0, widthT / 10.0, heightT / 10.0), img);
}

void TCertPage::SectionBox(int leftT, int topT, int rightT, int bottomT, const QString& caption,
                           const canvas::TFont* font) {
  const double l = leftT / 10.0, t = topT / 10.0, r = rightT / 10.0, b = bottomT / 10.0;
  Pen(kLightOrange, 1.2);
  Fill(kLightOrange);
  RoundRect(l, t, r, t + 6.5);
  canvas_->Line(l + 0.3, t + 6.5, r - 0.3, t + 6.5);
  Pen(kOrange, 1.2);
  NoFill();
  RoundRect(l, t, r, b);
  Text(caption, font ? *font : Arial(4.5, true), (leftT + 25) / 10.0, (topT + 23) / 10.0);
}

void TCertPage::IssuerBlock(bool lower, const QDate& issueDate, const TIssuer& issuer) {
  const double s = lower ? 8 : 0;
  FilledRoundRect(0.5, 216 + s, 113.0, 241 + s, kLightOrange);
  FilledRoundRect(115.5, 216 + s, 169.5, 241 + s, kLightOrange);
  FilledRect(140.0, 237.7 + s, 158.0, 241.1 + s, kGrey);
  const canvas::TFont f = Arial(2.5);
  Text(QStringLiteral("Aussteller (mit Anschrift und Berufsbezeichnung)"), f, 3, 217 + s);
  Text(QStringLiteral("Unterschrift des Ausstellers"), f, 118, 217 + s);
  Text(QStringLiteral("Ausstellungsdatum   ") + DateToStr(issueDate), f, 118, 238.5 + s);
  // Only existing files with the extension ".png" exactly (a ".PNG" is not drawn).
  auto png = [](const QString& file) { return file.endsWith(QStringLiteral(".png")) && QFileInfo(file).isFile(); };
  if (png(issuer.SignFile)) Picture(issuer.SignFile, 500, 150, 1180, int(2190 + 10 * s), kLightOrange);
  if (png(issuer.LogoFile)) {
    Picture(issuer.LogoFile, 800, 150, 30, int(2220 + 10 * s), kLightOrange);
    return;
  }
  QStringList lines;
  lines << (issuer.Vorname + QLatin1Char(' ') + issuer.Name).trimmed();
  if (!issuer.Beruf.trimmed().isEmpty()) lines << issuer.Beruf.trimmed();
  if (!issuer.Firma.trimmed().isEmpty()) lines << issuer.Firma.trimmed();
  lines << issuer.Strasse.trimmed();
  lines << (issuer.PLZ + QLatin1Char(' ') + issuer.Ort).trimmed();
  double y = 223 + s;
  for (const QString& l : lines) {
    Text(l, f, 3, y);
    y += 3.5;
  }
}

void TCertPage::EmissionsBar(double y, double value) {
  FilledRect(115.0, y - 0.8, 127.0, y + 2.9, kGrey);
  Text(QStringLiteral("Treibhausgasemissionen                  kg CO  -Äquivalent/(m²a)"), Arial(3, true), 163, y,
       toRight);
  Text(QStringLiteral("2"), Arial(2.5, true), 136.9, y + 1.3);
  if (value > 0.0001) Text(Fmt("%.1n", value), Arial(3, true), 116, y);
}

void TCertPage::ScaleArrow(int xT, int yT, const QString& caption, double value, bool below) {
  const double x = xT / 10.0, y = yT / 10.0;
  if (below) Picture(QStringLiteral("BMP/PO2.png"), 90, 110, xT + 170, yT + 152);
  else Picture(QStringLiteral("BMP/PU2.png"), 90, 110, xT + 170, yT - 114);
  const double bx1 = xT < 650 ? xT + 265 : xT - 130, bx2 = xT < 650 ? xT + 385 : xT - 10;
  const double by1 = below ? yT + 173 : yT - 57, by2 = below ? yT + 214 : yT - 16;
  FilledRect(bx1 / 10, by1 / 10, bx2 / 10, by2 / 10, kGrey);
  const double valueY = below ? y + 18 : y - 5, captionY = below ? y + 23 : y - 10;
  const canvas::TFont f = Arial(3.6, true);
  if (xT < 650) {
    Text(Fmt("%.1n", value), f, x + 27.5, valueY);
    Text(QStringLiteral("kWh/(m²a)"), f, x + 39.5, valueY);
    Text(caption + QStringLiteral(" dieses Gebäudes"), f, x + 26.5, captionY);
  } else {
    Text(Fmt("%.1n", value), f, x - 12, valueY);
    Text(QStringLiteral("kWh/(m²a)"), f, x + 17, valueY, toRight);
    Text(caption + QStringLiteral(" dieses Gebäudes"), f, x + 17, captionY, toRight);
  }
}

void TCertPage::AdvertScaleArrow(int xT, int yT, const QString& caption, double value) {
  const double x = xT / 10.0, y = yT / 10.0;
  Picture(QStringLiteral("BMP/PU2.png"), 90, 110, xT + 155, yT - 122);
  const double bx1 = xT < 650 ? xT + 265 : xT - 135, bx2 = xT < 650 ? xT + 385 : xT - 15;
  FilledRect(bx1 / 10, (yT - 50) / 10.0, bx2 / 10, (yT - 9) / 10.0, kGrey);
  const canvas::TFont b = Arial(3.6, true), n = Arial(3);
  const QString note = QStringLiteral("[Pflichtangabe in Immobilienanzeigen]");
  if (xT < 650) {
    Text(Fmt("%.1n", value), b, x + 27.5, y - 4.3);
    Text(QStringLiteral("kWh/(m²a)"), b, x + 39.5, y - 4.3);
    Text(note, n, x + 26.5, y - 8);
    Text(caption, b, x + 26.5, y - 12);
  } else {
    Text(Fmt("%.1n", value), b, x - 12.5, y - 4.3);
    Text(QStringLiteral("kWh/(m²a)"), b, x + 16.5, y - 4.3, toRight);
    Text(note, n, x + 16.5, y - 8, toRight);
    Text(caption, b, x + 16.5, y - 12, toRight);
  }
}

QStringList SplitWords(const QString& separators, const QString& whiteSpace, const QString& text) {
  QStringList words;
  int i = 0;
  const int n = int(text.size());
  auto isBreak = [&](QChar c) { return separators.contains(c) || c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
  while (i < n) {
    while (i < n && (whiteSpace.contains(text[i]) || text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n'))) ++i;
    const int start = i;
    while (i < n && !isBreak(text[i])) ++i;
    if (i > start) words << text.mid(start, i - start);
    ++i;  // past the separator
  }
  return words;
}

void TCertPage::TextBlock(const QStringList& lines, int first, int last, const canvas::TFont& font, double x,
                          double right, double y, const canvas::TFont& emphasis) {
  const double h = font.sizeMm * 1.16;
  double d = 0;
  for (int n = first; n <= last; ++n) {
    if (n < 0 || n >= lines.size()) continue;
    const QString line = lines[n];
    if (line.isEmpty()) {
      d += 0.666 * h;
      continue;
    }
    const QChar k = line[0];
    if (k == QLatin1Char('@') || k == QLatin1Char('|')) {
      const QString rest = line.mid(1);
      const QRectF b = MeasureTextBounds(rest, emphasis);
      canvas_->Text(x - b.x(), y + d, rest, emphasis);
      const canvas::TPen keep = canvas_->Pen();
      FinePen();
      canvas_->Line(x, y + d + emphasis.sizeMm, x + b.width(), y + d + emphasis.sizeMm);
      canvas_->SetPen(keep);
      d += (k == QLatin1Char('|') ? 1.4 : 1.0) * h;
      continue;
    }
    if (k == QChar(0x00B0)) {  // "°": last line of a paragraph
      const QString rest = line.mid(1);
      const QRectF b = MeasureTextBounds(rest, font);
      canvas_->Text(x - b.x(), y + d, rest, font);
      d += 1.3 * h;
      continue;
    }
    const QStringList words = SplitWords(QStringLiteral(" "), QString(), line);
    struct TWord {
      QString text;
      canvas::TFont font;
      QRectF bounds;
    };
    QVector<TWord> ws;
    double total = 0;
    for (const QString& w : words) {
      const bool emph = w.startsWith(QLatin1Char('_'));
      TWord t{emph ? w.mid(1) : w, emph ? emphasis : font, {}};
      t.bounds = MeasureTextBounds(t.text, t.font);
      total += t.bounds.width();
      ws << t;
    }
    const double gap = (n < last && ws.size() >= 2) ? (right - x - total) / (ws.size() - 1)
                                                    : MeasureTextBounds(QStringLiteral("s"), Arial(2.5, true)).width();
    double run = 0;
    for (const TWord& w : ws) {
      canvas_->Text(x + run - w.bounds.x(), y + d, w.text, w.font);
      run += w.bounds.width() + gap;
    }
    d += h;
  }
}

void TCertPage::LawDateLine(const QString& dateText) {
  FilledRect(87.0, 14.7, 107.0, 18.4, kGrey);
  Text(QStringLiteral("gemäß den §§ 79 ff. Gebäudeenergiegesetz (GEG) vom"), Arial(3), 5, 15.5);
  Text(QStringLiteral("1"), Arial(1.5), 85.8, 15.3);
  Text(dateText, Arial(3), 88, 15.5);
}

void TCertPage::DraftWatermark() {
  canvas_->Rotate(-55);
  canvas::TFont f = Arial(44, true);
  canvas_->SetPen(QColor(190, 190, 190), 0.5);
  canvas_->SetBrush(canvas::TBrush::None());
  // The outline of the word (drawn as a path) and the word itself as invisible-ink text, so that
  // the page's text says it is a draft.
  canvas_->DrawPath(canvas::TPageCanvas::TextPath(QStringLiteral("VORABZUG"), f, QPointF(-180, 120)));
  canvas_->SetTextColor(QColor(0, 0, 0, 0));
  canvas_->Text(-180, 120, QStringLiteral("VORABZUG"), f);
  canvas_->SetTextColor(Qt::black);
  canvas_->ResetTransform();
}

}  // namespace certificate
