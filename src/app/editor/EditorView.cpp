#include "app/editor/EditorView.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <cmath>
#include <map>
#include <memory>

#include "richtext/PageLayout.h"

using namespace richtext;

double BaseDpi() {
  // The resolution Qt's text layout takes for a document without a device of its own.
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? std::round(s->logicalDotsPerInchY()) : 96.0;
}

QPaintDevice* ZoomDevice(int dpi) {
  static std::map<int, QImage> devices;
  auto it = devices.find(dpi);
  if (it == devices.end()) {
    QImage img(1, 1, QImage::Format_ARGB32);
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    it = devices.emplace(dpi, img).first;
  }
  return &it->second;
}

namespace {
bool HasFields(const QTextDocument* d) {
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().intProperty(PropFieldKind) != 0) return true;
  return false;
}
}  // namespace

TEditorView::TEditorView(QWidget* parent) : QTextEdit(parent) {}

void TEditorView::SetDocuments(QTextDocument* body, QTextDocument* header, QTextDocument* footer) {
  body_ = body;
  header_ = header;
  footer_ = footer;
  QObject::disconnect(bodySize_);
  bodyHeight_ = 0;
  if (!body_) return;
  // Qt lays a long text out in slices and reports the height laid out so far: the sheets follow
  // it (asking for the full size would lay the whole text out before the first page shows).
  bodySize_ = connect(body_->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this](const QSizeF& size) {
    const double step = PageStep();
    const bool morePages = step > 0 && std::ceil((size.height() - 1) / step) != std::ceil((bodyHeight_ - 1) / step);
    bodyHeight_ = size.height();
    if (morePages) viewport()->update();
  });
}

void TEditorView::SetPage(const TPageSetup& page) {
  page_ = page;
  PrepareBody();
  Relayout();
}

void TEditorView::SetPageFields(const TRichDocument* doc, int pageCount) {
  fieldsOf_ = doc;
  pageCount_ = std::max(1, pageCount);
  if (mode_ == TViewMode::Layout) viewport()->update();
}

double TEditorView::Dpi() const { return BaseDpi() * zoom_ / 100.0; }

void TEditorView::PrepareBody() {
  if (!body_) return;
  // Margins in layout units (pixels of the base resolution), which the zoom device scales.
  const double u = BaseDpi() / 1440.0;
  QTextFrameFormat f = body_->rootFrame()->frameFormat();
  const double top = (kGapTw / 2.0 + page_.TopTw) * u, bottom = (kGapTw / 2.0 + page_.BottomTw) * u;
  const double left = page_.LeftTw * u, right = page_.RightTw * u;
  if (std::abs(f.topMargin() - top) < 0.01 && std::abs(f.bottomMargin() - bottom) < 0.01 && std::abs(f.leftMargin() - left) < 0.01 &&
      std::abs(f.rightMargin() - right) < 0.01)
    return;
  const bool modified = body_->isModified();
  f.setTopMargin(top);
  f.setBottomMargin(bottom);
  f.setLeftMargin(left);
  f.setRightMargin(right);
  body_->rootFrame()->setFrameFormat(f);
  body_->clearUndoRedoStacks();
  body_->setModified(modified);
}

void TEditorView::SetZoom(int percent) {
  zoom_ = std::clamp(percent, kMinZoom, kMaxZoom);
  QPaintDevice* device = ZoomDevice(static_cast<int>(std::lround(Dpi())));
  for (QTextDocument* d : {body_, header_, footer_})
    if (d && d->documentLayout()->paintDevice() != device) d->documentLayout()->setPaintDevice(device);
  Relayout();
}

void TEditorView::SetMode(TViewMode mode) {
  mode_ = mode;
  Relayout();
}

bool TEditorView::Paged() const {
  return BodyShown() && (mode_ == TViewMode::Layout || mode_ == TViewMode::LayoutOhneKopfFuss || mode_ == TViewMode::NormalSeitenumbruch);
}

double TEditorView::PageStep() const { return Paged() ? (page_.HeightTw + kGapTw) * Scale() : 0; }

int TEditorView::PageOfPosition(int position) const {
  if (!Paged() || !document()) return 0;
  const QTextBlock b = document()->findBlock(position);
  if (!b.isValid()) return 0;
  double y = document()->documentLayout()->blockBoundingRect(b).top();
  if (const QTextLayout* l = b.layout(); l && l->lineCount() > 0) y += l->lineForTextPosition(position - b.position()).y();
  return static_cast<int>(std::floor(y / PageStep()));
}

void TEditorView::Relayout() {
  if (!document()) return;
  // Giving the document its pages can show the scroll bar, which resizes the viewport, which lets
  // the text edit take the pages back: such a nested request runs again here.
  if (relayouting_) {
    pending_ = true;
    return;
  }
  relayouting_ = true;
  for (int round = 0; round < 4; ++round) {
    pending_ = false;
    if (Paged()) {
      // A scroll bar that came and went with the pages' height would resize the viewport for ever.
      if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOn) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      const int width = static_cast<int>(std::lround(page_.WidthTw * Scale()));
      // The sheet sits in the middle; what is left of it is the frame's grey.
      const int free = std::max(0, contentsRect().width() - verticalScrollBar()->sizeHint().width() - width);
      setViewportMargins(free / 2, 0, 0, 0);
      if (lineWrapMode() != QTextEdit::FixedPixelWidth) setLineWrapMode(QTextEdit::FixedPixelWidth);
      if (lineWrapColumnOrWidth() != width) setLineWrapColumnOrWidth(width);
      const QSizeF size(width, PageStep());
      if (document()->pageSize() != size) document()->setPageSize(size);
    } else {
      setViewportMargins(0, 0, 0, 0);
      if (verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded) setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      if (lineWrapMode() != QTextEdit::WidgetWidth) setLineWrapMode(QTextEdit::WidgetWidth);
    }
    if (!pending_) break;
  }
  relayouting_ = false;
  viewport()->update();
}

void TEditorView::resizeEvent(QResizeEvent* e) {
  // The text edit gives the document an endless page on every resize; the page modes want theirs.
  QTextEdit::resizeEvent(e);
  Relayout();
}

void TEditorView::paintEvent(QPaintEvent* e) {
  if (Paged()) {
    QPainter p(viewport());
    p.setClipRect(e->rect());
    PaintSheets(p);
  }
  QTextEdit::paintEvent(e);
}

void TEditorView::PaintSheets(QPainter& p) {
  const double s = Scale();
  const double step = PageStep();
  const double gap = kGapTw * s;
  const double pw = page_.WidthTw * s, ph = page_.HeightTw * s;
  const int xOff = horizontalScrollBar()->value(), yOff = verticalScrollBar()->value();
  p.fillRect(viewport()->rect(), palette().color(QPalette::Window));
  if (step <= 0) return;
  const int pages = std::max(1, static_cast<int>(std::ceil((bodyHeight_ - 1) / step)));
  const int first = std::max(0, static_cast<int>(std::floor(yOff / step)));
  const int last = std::min(pages - 1, static_cast<int>(std::floor((yOff + viewport()->height()) / step)));
  p.translate(-xOff, -yOff);
  QFont small = font();
  small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
  for (int k = first; k <= last; ++k) {
    const QRectF sheet(0, k * step + gap / 2, pw, ph);
    p.fillRect(sheet, Qt::white);
    p.setPen(QColor(150, 150, 150));
    p.drawRect(sheet.adjusted(0, 0, -1, -1));
    if (k > 0) {
      p.setFont(small);
      p.setPen(QColor(90, 90, 90));
      p.drawText(QRectF(0, k * step - gap / 2, pw, gap), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" Seite %1").arg(k + 1));
    }
    if (mode_ != TViewMode::Layout) continue;
    // Header and footer in the margins, as the page set-up places them, on the sheets the print
    // mode gives them.
    if (fieldsOf_ && !ShowsHeaderFooter(fieldsOf_->HeaderFooterMode(), k, pageCount_)) continue;
    for (QTextDocument* d : {header_, footer_})
      if (d && !d->isEmpty()) PaintHeaderFooter(p, d, k, sheet);
  }
}

std::unique_ptr<QTextDocument> TEditorView::FilledOnSheet(QTextDocument* d, int sheet) const {
  if (!fieldsOf_ || !HasFields(d)) return nullptr;
  // The page fields show this sheet's number and the page count, as in print; they are filled in
  // a copy (the text being edited keeps its fields).
  const int offset = fieldsOf_->Variables.value(QStringLiteral("PageOffset")).toInt();
  std::unique_ptr<QTextDocument> filled(d->clone());
  filled->documentLayout()->setPaintDevice(d->documentLayout()->paintDevice());
  filled->setTextWidth(d->textWidth());
  ReplaceFieldTexts(filled.get(), [&](TFieldKind kind, const QString&, int) { return PageFieldText(kind, sheet, pageCount_, offset); });
  return filled;
}

QString TEditorView::SheetText(bool footer, int sheet) const {
  QTextDocument* d = footer ? footer_ : header_;
  if (!d || d->isEmpty() || (fieldsOf_ && !ShowsHeaderFooter(fieldsOf_->HeaderFooterMode(), sheet, pageCount_))) return {};
  const std::unique_ptr<QTextDocument> filled = FilledOnSheet(d, sheet);
  return (filled ? filled.get() : d)->toPlainText();
}

void TEditorView::PaintHeaderFooter(QPainter& p, QTextDocument* d, int sheet, const QRectF& rect) {
  const double s = Scale();
  const double contentW = page_.ContentWidthTw() * s;
  if (d->textWidth() != contentW) d->setTextWidth(contentW);
  const std::unique_ptr<QTextDocument> filled = FilledOnSheet(d, sheet);
  QTextDocument* shown = filled ? filled.get() : d;
  const double h = shown->documentLayout()->documentSize().height();
  const double y = d == header_ ? rect.top() + page_.HeaderTw * s : rect.bottom() - page_.FooterTw * s - h;
  p.save();
  p.translate(page_.LeftTw * s, y);
  QAbstractTextDocumentLayout::PaintContext ctx;
  ctx.palette.setColor(QPalette::Text, QColor(110, 110, 110));
  shown->documentLayout()->draw(&p, ctx);
  p.restore();
}

TPagesView::TPagesView(int pixelWidth, QWidget* parent) : QListWidget(parent), width_(pixelWidth) {
  setViewMode(QListView::IconMode);
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setWrapping(true);
  setSpacing(6);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { emit PageClicked(row(it)); });
}

void TPagesView::SetPages(const QList<QImage>& pages) {
  const int current = currentRow();
  clear();
  if (!pages.isEmpty()) setIconSize(pages.first().size());
  for (int i = 0; i < std::min<int>(pages.size(), kMaxPages); ++i) {
    const QSize size = pages[i].size();
    auto* it = new QListWidgetItem(QIcon(QPixmap::fromImage(pages[i])), QStringLiteral("Seite %1").arg(i + 1), this);
    it->setSizeHint(QSize(size.width() + 8, size.height() + fontMetrics().height() + 10));
  }
  if (current >= 0 && current < count()) setCurrentRow(current);
}

void TPagesView::SetCurrentPage(int page) {
  if (page < 0 || page >= count() || page == currentRow()) return;
  const QSignalBlocker b(this);
  setCurrentRow(page);
  scrollToItem(item(page));
}
