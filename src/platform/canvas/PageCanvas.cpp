#include "canvas/PageCanvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

namespace canvas {

namespace {

// Fonts are laid out at this pixel size and scaled to their size in millimetres, so that
// measuring does not depend on the device drawn to.
constexpr double kRefPx = 200.0;

QFont RefFont(const TFont& f) {
  QFont q(f.family);
  q.setPixelSize(int(kRefPx));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setHintingPreference(QFont::PreferNoHinting);
  q.setKerning(true);
  return q;
}

double Scale(const TFont& f) { return f.sizeMm / kRefPx; }

QPen QtPen(const TPen& p) {
  if (p.none) return QPen(Qt::NoPen);
  QPen q(p.color, p.widthMm);
  q.setJoinStyle(Qt::MiterJoin);
  q.setCapStyle(Qt::FlatCap);
  return q;
}

QBrush QtBrush(const TBrush& b) { return b.none ? QBrush(Qt::NoBrush) : QBrush(b.color); }

}  // namespace

TPageCanvas::TPageCanvas(double widthMm, double heightMm) : width_(widthMm), height_(heightMm) {}

void TPageCanvas::Rotate(double degrees) { transform_.rotate(degrees); }
void TPageCanvas::Translate(double dx, double dy) { transform_.translate(dx, dy); }

void TPageCanvas::Add(TPrimitive p) {
  p.pen = pen_;
  p.brush = brush_;
  p.transform = transform_;
  items_.push_back(std::move(p));
}

void TPageCanvas::Line(double x1, double y1, double x2, double y2) {
  TPrimitive p;
  p.kind = TPrimitiveKind::Line;
  p.p1 = {x1, y1};
  p.p2 = {x2, y2};
  Add(std::move(p));
}

void TPageCanvas::Rect(double left, double top, double right, double bottom) {
  TPrimitive p;
  p.kind = TPrimitiveKind::Rect;
  p.rect = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
  Add(std::move(p));
}

void TPageCanvas::RoundRect(double left, double top, double right, double bottom, double cornerW, double cornerH) {
  TPrimitive p;
  p.kind = TPrimitiveKind::RoundRect;
  p.rect = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
  p.rx = cornerW / 2;
  p.ry = cornerH / 2;
  Add(std::move(p));
}

void TPageCanvas::Ellipse(double left, double top, double right, double bottom) {
  TPrimitive p;
  p.kind = TPrimitiveKind::Ellipse;
  p.rect = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
  Add(std::move(p));
}

void TPageCanvas::Polygon(const QVector<QPointF>& points) {
  TPrimitive p;
  p.kind = TPrimitiveKind::Polygon;
  p.points = points;
  Add(std::move(p));
}

void TPageCanvas::DrawPath(const QPainterPath& path) {
  TPrimitive p;
  p.kind = TPrimitiveKind::Path;
  p.path = path;
  Add(std::move(p));
}

void TPageCanvas::Image(const QRectF& target, const QImage& image) {
  if (image.isNull()) return;
  TPrimitive p;
  p.kind = TPrimitiveKind::Image;
  p.rect = target.normalized();
  p.image = image;
  Add(std::move(p));
}

double TPageCanvas::Ascent(const TFont& font) { return QFontMetricsF(RefFont(font)).ascent() * Scale(font); }

double TPageCanvas::LineSpacing(const TFont& font) { return QFontMetricsF(RefFont(font)).lineSpacing() * Scale(font); }

double TPageCanvas::Advance(const QString& text, const TFont& font) {
  return QFontMetricsF(RefFont(font)).horizontalAdvance(text) * Scale(font);
}

QPainterPath TPageCanvas::TextPath(const QString& text, const TFont& font, const QPointF& topLeft) {
  QPainterPath path;
  path.addText(QPointF(0, QFontMetricsF(RefFont(font)).ascent()), RefFont(font), text);
  QTransform t;
  t.translate(topLeft.x(), topLeft.y());
  t.scale(Scale(font), Scale(font));
  return t.map(path);
}

QRectF TPageCanvas::InkBounds(const QString& text, const TFont& font) {
  if (text.isEmpty()) return QRectF();
  return TextPath(text, font, QPointF(0, 0)).boundingRect();
}

void TPageCanvas::Text(double x, double y, const QString& text, const TFont& font, TTextOrigin origin,
                       TTextAlign align) {
  if (text.isEmpty()) return;
  const double ascent = Ascent(font);
  const double baseline = origin == TTextOrigin::Top ? y + ascent : y;
  const double adv = Advance(text, font);
  double left = x;
  if (align == TTextAlign::Right) left = x - adv;
  else if (align == TTextAlign::Centre) left = x - adv / 2;
  TPrimitive p;
  p.kind = TPrimitiveKind::Text;
  p.text = text;
  p.font = font;
  p.textColor = textColor_;
  p.p1 = {left, baseline};
  p.rect = QRectF(left, baseline - ascent, adv, LineSpacing(font));
  Add(std::move(p));
}

double TPageCanvas::TextInRect(const QRectF& rect, const QString& text, const TFont& font, int flags) {
  const double spacing = LineSpacing(font);
  QStringList lines;
  for (const QString& para : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'))) {
    if (!(flags & rtfWrap)) {
      lines << para;
      continue;
    }
    const QStringList words = para.split(QLatin1Char(' '));
    QString current;
    for (const QString& w : words) {
      const QString candidate = current.isEmpty() ? w : current + QLatin1Char(' ') + w;
      if (!current.isEmpty() && Advance(candidate, font) > rect.width() + 1e-6) {
        lines << current;
        current = w;
      } else {
        current = candidate;
      }
    }
    lines << current;
  }
  double y = rect.top();
  if (flags & rtfVCentre) y += std::max(0.0, (rect.height() - spacing * lines.size()) / 2);
  double used = 0;
  for (const QString& line : lines) {
    if ((flags & rtfWholeLines) && y + spacing > rect.bottom() + 1e-6) break;
    TTextAlign a = TTextAlign::Left;
    double x = rect.left();
    if (flags & rtfCentre) {
      a = TTextAlign::Centre;
      x = rect.center().x();
    } else if (flags & rtfRight) {
      a = TTextAlign::Right;
      x = rect.right();
    }
    Text(x, y, line, font, TTextOrigin::Top, a);
    y += spacing;
    used += spacing;
  }
  return used;
}

QStringList TPageCanvas::Texts() const {
  QStringList out;
  for (const TPrimitive& p : items_)
    if (p.kind == TPrimitiveKind::Text) out << p.text;
  return out;
}

QStringList TPageCanvas::TextsNear(double x, double y, double tolMm) const {
  QStringList out;
  for (const TPrimitive& p : items_) {
    if (p.kind != TPrimitiveKind::Text) continue;
    const QPointF tl = p.transform.map(p.rect.topLeft());
    if (std::abs(tl.x() - x) <= tolMm && std::abs(tl.y() - y) <= tolMm) out << p.text;
  }
  return out;
}

void TPageCanvas::Render(QPainter& painter, const QRectF& target) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  QTransform base;
  base.translate(target.left(), target.top());
  base.scale(target.width() / width_, target.height() / height_);
  const QTransform outer = painter.transform();
  for (const TPrimitive& p : items_) {
    painter.setTransform(p.transform * base * outer);
    painter.setPen(QtPen(p.pen));
    painter.setBrush(QtBrush(p.brush));
    switch (p.kind) {
      case TPrimitiveKind::Line: painter.drawLine(p.p1, p.p2); break;
      case TPrimitiveKind::Rect: painter.drawRect(p.rect); break;
      case TPrimitiveKind::RoundRect: painter.drawRoundedRect(p.rect, p.rx, p.ry); break;
      case TPrimitiveKind::Ellipse: painter.drawEllipse(p.rect); break;
      case TPrimitiveKind::Polygon: painter.drawPolygon(p.points.constData(), int(p.points.size())); break;
      case TPrimitiveKind::Path: painter.drawPath(p.path); break;
      case TPrimitiveKind::Image: painter.drawImage(p.rect, p.image); break;
      case TPrimitiveKind::Text: {
        QTransform t;
        t.translate(p.p1.x(), p.p1.y());
        t.scale(Scale(p.font), Scale(p.font));
        painter.setTransform(t * p.transform * base * outer);
        painter.setFont(RefFont(p.font));
        painter.setPen(p.textColor);
        painter.drawText(QPointF(0, 0), p.text);
        break;
      }
    }
  }
  painter.restore();
}

}  // namespace canvas
