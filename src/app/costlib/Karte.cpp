#include "app/costlib/Karte.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/widgets/FormPlacement.h"

QString KarteRegionalfaktorenDatei(const QString& resPath) {
  return QDir(resPath).filePath(QStringLiteral("BMP/regionalfaktoren.png"));
}

TfrmKarte2::TfrmKarte2(QWidget* parent, const QString& file) : QDialog(parent) {
  setObjectName(QStringLiteral("frmKarte2"));
  setWindowTitle(QStringLiteral("Karte der Regionalfaktoren (Stand 2026)"));
  picture_.load(file);
  auto* l = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  btnDetail_ = new QPushButton(QStringLiteral("Detail"), this);
  btnDetail_->setObjectName(QStringLiteral("btnDetail"));
  btnUebersicht_ = new QPushButton(QStringLiteral("Übersicht"), this);
  btnUebersicht_->setObjectName(QStringLiteral("btnUebersicht"));
  auto* drucken = new QPushButton(QStringLiteral("Drucken"), this);
  drucken->setObjectName(QStringLiteral("btnDrucken"));
  auto* group = new QButtonGroup(this);
  for (QPushButton* b : {btnDetail_, btnUebersicht_}) {
    b->setCheckable(true);
    group->addButton(b);
    bar->addWidget(b);
  }
  btnUebersicht_->setChecked(true);
  bar->addWidget(drucken);
  bar->addStretch(1);
  l->addLayout(bar);
  box_ = new QScrollArea(this);
  box_->setObjectName(QStringLiteral("ScrollBox"));
  box_->setAlignment(Qt::AlignCenter);
  image_ = new QLabel;
  image_->setObjectName(QStringLiteral("Image"));
  image_->setAlignment(Qt::AlignCenter);
  if (picture_.isNull()) image_->setText(QStringLiteral("Die Karte der Regionalfaktoren ist nicht vorhanden."));
  image_->installEventFilter(this);
  box_->setWidget(image_);
  l->addWidget(box_, 1);
  connect(btnDetail_, &QPushButton::toggled, this, [this](bool on) { SetDetail(on); });
  connect(drucken, &QPushButton::clicked, this, &TfrmKarte2::Drucken);
  resize(800, 700);
  TFormPlacement::Restore(this, QStringLiteral("Karte"));
  connect(this, &QDialog::finished, this, [this] { TFormPlacement::Save(this, QStringLiteral("Karte")); });
  SetDetail(false);
}

void TfrmKarte2::SetDetail(bool detail) {
  detail_ = detail;
  btnDetail_->setChecked(detail);
  btnUebersicht_->setChecked(!detail);
  box_->setWidgetResizable(!detail);
  ShowPicture();
}

void TfrmKarte2::ShowPicture() {
  if (picture_.isNull()) return;
  if (detail_) {
    image_->setPixmap(picture_);
    image_->adjustSize();
  } else {
    // Fitted to the box, proportions kept, centred.
    const QSize room = box_->viewport()->size();
    image_->setPixmap(picture_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
}

void TfrmKarte2::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  if (!detail_) ShowPicture();
}

bool TfrmKarte2::eventFilter(QObject* o, QEvent* e) {
  if (o == image_) {
    if (e->type() == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(e);
      FPanning = true;
      image_->setCursor(Qt::ClosedHandCursor);
      FScrollPos = QPoint(box_->horizontalScrollBar()->value(), box_->verticalScrollBar()->value());
      FMousePos = m->globalPosition().toPoint();
      return true;
    }
    if (e->type() == QEvent::MouseMove && FPanning) {
      const QPoint now = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
      box_->horizontalScrollBar()->setValue(FScrollPos.x() + FMousePos.x() - now.x());
      box_->verticalScrollBar()->setValue(FScrollPos.y() + FMousePos.y() - now.y());
      return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
      FPanning = false;
      image_->unsetCursor();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void TfrmKarte2::Drucken() {
  if (picture_.isNull()) return;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog d(&printer, this);
  d.setOption(QAbstractPrintDialog::PrintToFile, false);
  if (d.exec() != QDialog::Accepted) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    QPainter p;
    if (p.begin(&printer)) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
      // Stretched to the margins of 200 printer pixels, proportions not kept.
      p.drawImage(QRect(QPoint(200, 200), QPoint(page.width() - 200, page.height() - 200)),
                  picture_.toImage().convertToFormat(QImage::Format_RGB888));
      p.end();
    }
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
}
