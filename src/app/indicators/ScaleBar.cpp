#include "app/indicators/ScaleBar.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace {

const QColor kGreen(0, 160, 0), kMoneyGreen(192, 220, 192), kLightRed(255, 187, 187), kRed(255, 0, 0);
const QColor kGrey(150, 150, 150), kLightGrey(220, 220, 220);

}  // namespace

TScaleBarWidget::TScaleBarWidget(QWidget* parent) : QWidget(parent) {}

void TScaleBarWidget::SetRange(int maximum, int position, int overload) {
  max_ = std::max(1, maximum);
  pos_ = std::clamp(position, 0, max_);
  overload_ = std::max(0, overload);
  update();
}

void TScaleBarWidget::SetText(const QString& text) {
  text_ = text;
  update();
}

void TScaleBarWidget::SetOverloadShown(bool on) {
  overloadShown_ = on;
  update();
}

void TScaleBarWidget::SetRedBase(bool on) {
  redBase_ = on;
  update();
}

void TScaleBarWidget::SetNeutral(bool on) {
  neutral_ = on;
  update();
}

void TScaleBarWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  p.fillRect(r, palette().base());
  const int w = r.width();
  auto x = [&](int v) { return r.left() + static_cast<int>(static_cast<qint64>(w) * v / max_); };
  const bool overload = overloadShown_ && !neutral_;
  const int normalEnd = overload ? std::min(pos_, overload_) : pos_;
  QLinearGradient base(r.topLeft(), r.topRight());
  base.setColorAt(0, neutral_ ? kGrey : redBase_ ? kRed : kGreen);
  base.setColorAt(1, neutral_ ? kLightGrey : redBase_ ? kLightRed : kMoneyGreen);
  p.fillRect(QRect(QPoint(r.left(), r.top()), QPoint(x(normalEnd), r.bottom())), base);
  if (overload && pos_ > overload_) {
    QLinearGradient over(QPoint(x(overload_), 0), r.topRight());
    over.setColorAt(0, kLightRed);
    over.setColorAt(1, kRed);
    p.fillRect(QRect(QPoint(x(overload_), r.top()), QPoint(x(pos_), r.bottom())), over);
  }
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(r);
  p.setPen(palette().color(QPalette::Text));
  p.drawText(r, Qt::AlignCenter, text_);
}

TMarkerWidget::TMarkerWidget(bool pointsDown, QWidget* parent) : QWidget(parent), down_(pointsDown) {
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void TMarkerWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = width(), h = height();
  QPolygonF tri;
  if (down_)
    tri << QPointF(1, 1) << QPointF(w - 1, 1) << QPointF(w / 2, h - 1);
  else
    tri << QPointF(w / 2, 1) << QPointF(w - 1, h - 1) << QPointF(1, h - 1);
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  p.drawPolygon(tri);
}
