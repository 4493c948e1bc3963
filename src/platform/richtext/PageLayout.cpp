#include "richtext/PageLayout.h"

#include "base/ScopeGuard.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QUrl>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QRegularExpression>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextTable>
#include <QThread>
#include <QTime>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace richtext {

double LaidOutPageHeight(double height) { return std::round(height * 64.0) / 64.0; }

namespace {
// Layout happens on a device of 72 dots per inch, so one layout unit is one point.
QPaintDevice* PointDevice() {
  static QImage device = [] {
    QImage img(1, 1, QImage::Format_ARGB32);
    img.setDotsPerMeterX(static_cast<int>(std::lround(72.0 / 0.0254)));
    img.setDotsPerMeterY(static_cast<int>(std::lround(72.0 / 0.0254)));
    return img;
  }();
  return &device;
}

QString XmlEscape(const QString& s) { return s.toHtmlEscaped(); }

// The page size a document is laid out on; without a height, one page holds it all.
QSizeF PageSizeOf(double width, double height) { return QSizeF(width, height > 0 ? height : 1e9); }

// The widest word of a cell in points, as the layout device measures it.
double WidestWord(const QTextTableCell& cell) {
  static const QRegularExpression space(QStringLiteral("\\s+"));
  double widest = 0;
  for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
    const QTextBlock block = it.currentBlock();
    if (!block.isValid()) continue;
    for (QTextBlock::iterator f = block.begin(); !f.atEnd(); ++f) {
      const QTextFragment fragment = f.fragment();
      if (!fragment.isValid()) continue;
      const QFontMetricsF metrics(fragment.charFormat().font(), PointDevice());
      for (const QString& word : fragment.text().split(space, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
  }
  return widest;
}

}  // namespace

bool FitColumnsToWords(QTextTable& table) {
  QTextTableFormat format = table.format();
  QList<QTextLength> widths = format.columnWidthConstraints();
  if (widths.size() != table.columns()) return false;
  // Fixed widths are in Qt's layout units (1/96 inch) scaled to the device, the words in points of
  // the device; a cell's text has the width less its padding, border and spacing.
  const double unitsPerPoint = 96.0 / PointDevice()->logicalDpiX();
  const double padding = 2 * (format.cellPadding() + format.border()) + format.cellSpacing() + 2;
  QList<double> width, least;
  for (int c = 0; c < table.columns(); ++c) {
    if (widths[c].type() != QTextLength::FixedLength) return false;
    width << widths[c].rawValue();
    double w = 0;
    for (int r = 0; r < table.rows(); ++r) {
      const QTextTableCell cell = table.cellAt(r, c);
      if (cell.column() == c && cell.row() == r && cell.columnSpan() == 1) w = std::max(w, WidestWord(cell) * unitsPerPoint + padding);
    }
    least << w;
  }
  // Columns too narrow for a word take the room from the others' spare width, so the table keeps
  // its width and no word is broken inside (where there is not enough room, as much as there is).
  double need = 0, spare = 0;
  for (int c = 0; c < width.size(); ++c) {
    if (least[c] > width[c]) need += least[c] - width[c];
    else spare += width[c] - least[c];
  }
  if (need <= 0.01 || spare <= 0.01) return false;
  const double give = std::min(need, spare);
  for (int c = 0; c < width.size(); ++c) {
    const double w = least[c] > width[c] ? width[c] + (least[c] - width[c]) * give / need : width[c] - (width[c] - least[c]) * give / spare;
    widths[c] = QTextLength(QTextLength::FixedLength, w);
  }
  format.setColumnWidthConstraints(widths);
  table.setFormat(format);
  return true;
}

namespace {

// Title, author, keywords and producer of the PDF as XMP metadata.
QByteArray XmpMetadata(const TPdfOptions& o) {
  QString x = QStringLiteral("<?xpacket begin='") + QChar(0xFEFF) + QStringLiteral(
      "' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
      "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
      "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'"
      " xmlns:xmp='http://ns.adobe.com/xap/1.0/'>");
  x += QStringLiteral("<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>").arg(XmlEscape(o.Title));
  if (!o.Author.isEmpty()) x += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>").arg(XmlEscape(o.Author));
  if (!o.Keywords.isEmpty()) x += QStringLiteral("<pdf:Keywords>%1</pdf:Keywords>").arg(XmlEscape(o.Keywords));
  x += QStringLiteral("<pdf:Producer>%1</pdf:Producer><xmp:CreatorTool>%1</xmp:CreatorTool>").arg(XmlEscape(o.Producer));
  x += QStringLiteral("</rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end='w'?>");
  return x.toUtf8();
}

QString DateText() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
QString TimeText() { return QTime::currentTime().toString(QStringLiteral("hh:mm")); }
}  // namespace

TPageLayout::TPageLayout(TRichDocument& doc) : doc_(doc) {}

bool TPageLayout::HasUnlaidBlocks(QTextDocument& doc) {
  doc.pageCount();  // finishes the layout
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.isVisible() && b.layout() && b.layout()->lineCount() == 0) return true;
  return false;
}

void TPageLayout::PrepareDocument(QTextDocument* doc, double width, double height) {
  // Each of these settings lays the whole document out again: set them only when they change.
  if (doc->documentLayout()->paintDevice() != PointDevice()) doc->documentLayout()->setPaintDevice(PointDevice());
  if (doc->documentMargin() != 0) doc->setDocumentMargin(0);
  const QSizeF size = PageSizeOf(width, height);
  if (doc->pageSize() != size) doc->setPageSize(size);
}

int TPageLayout::PageOffset() const {
  return doc_.Variables.value(QStringLiteral("PageOffset")).toInt();
}

bool TPageLayout::Kept(const QTextTableFormat& format) const {
  return KeepAllTables || format.boolProperty(PropKeepTogether);
}

namespace {
// Takes back the break an earlier layout set for a kept table.
void ClearAutoBreak(QTextTable& table) {
  QTextTableFormat f = table.format();
  if (!f.boolProperty(PropAutoBreak)) return;
  f.clearProperty(PropAutoBreak);
  f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
  table.setFormat(f);
}
}  // namespace

int TPageLayout::Layout() {
  QTextDocument* body = doc_.Body();
  bool keeps = false;
  for (QTextFrame* child : body->rootFrame()->childFrames())
    if (auto* t = qobject_cast<QTextTable*>(child); t && Kept(t->format())) keeps = true;
  if (RebuildBody) doc_.HoldPicturesAsPixmaps();
  if (keeps && RebuildBody) {
    LayOutPieceByPiece();
  } else {
    const double width = TwToPt(doc_.Page.ContentWidthTw()), height = TwToPt(doc_.Page.ContentHeightTw());
    // A body not yet laid out on these pages takes the edits below without a page size, when Qt
    // lays nothing out, and is laid out once when it gets its pages; one laid out on them already
    // is laid out again only from where the edits begin.
    if (body->pageSize() != PageSizeOf(width, height) || body->documentLayout()->paintDevice() != PointDevice())
      body->setPageSize(QSizeF(0, 0));
    // One edit for all tables, so that the body is laid out once and not again after each table.
    QTextCursor edit(body);
    edit.beginEditBlock();
    for (QTextTable* t : AllTables(body)) {
      FitColumnsToWords(*t);
      ClearAutoBreak(*t);
    }
    edit.endEditBlock();
    int pages = 0;
    if (!KeepLayout && !RebuildBody && !Cancelled && body->pageSize().isNull() && LayOutBetweenPageBreaks(pages)) return pages;
    if (!KeepLayout && !RebuildBody) doc_.HoldPicturesAsPixmaps();
    PrepareDocument(body, width, height);
  }
  auto cancelled = [this] { return Cancelled && Cancelled(); };
  QList<TFieldText> unlaid;  // field texts that go in after the last layout, without another one
  auto settle = [&] {
    unlaid.clear();
    // After a piece-by-piece layout no kept table crosses a page end here.
    for (int round = 0; round < 50 && !cancelled(); ++round)
      if (!KeepTablesTogether()) break;
    if (RebuildBody)
      for (int round = 0; round < 50 && !cancelled(); ++round)
        if (!BreakStraddlingParagraph()) break;
    // Field texts can change the layout (a two-digit page number is wider); a few rounds settle it.
    for (int round = 0; round < 3 && !cancelled(); ++round) {
      const QList<TFieldText> texts = BodyFieldTexts();
      if (texts.isEmpty()) break;
      if (!KeepLayout && FieldsLeaveLinesInPlace(texts)) {
        unlaid = texts;
        break;
      }
      PutFieldTexts(body, texts);
    }
  };
  if (cancelled()) return PageCount();
  settle();
  // Qt's incremental relayout after format changes can leave paragraphs between tables without any
  // line: they would be missing from the PDF and the printout and from the page count. Such a
  // document is laid out anew.
  for (int repair = 0; repair < 3 && !cancelled() && HasUnlaidBlocks(*body); ++repair) {
    body->markContentsDirty(0, body->characterCount());
    settle();
  }
  const int pages = PageCount();
  if (!unlaid.isEmpty() && !cancelled()) {
    // The pages stay as they are; without a page size the body takes the texts without a layout.
    body->setPageSize(QSizeF(0, 0));
    PutFieldTexts(body, unlaid);
  }
  return pages;
}

void TPageLayout::LayOutPieceByPiece() {
  QTextDocument* body = doc_.Body();
  // The text waits in a document without layout (a null page size lays nothing out), where fitting
  // the columns and taking back earlier breaks cost no layout; nor does taking it out of the body.
  body->setPageSize(QSizeF(0, 0));
  QTextDocument held;
  held.setUndoRedoEnabled(false);
  held.setPageSize(QSizeF(0, 0));
  QTextCursor(&held).insertFragment(QTextDocumentFragment(body));
  for (QTextTable* t : AllTables(&held)) {
    FitColumnsToWords(*t);
    ClearAutoBreak(*t);
  }
  QTextCursor into(body);
  into.select(QTextCursor::Document);
  into.removeSelectedText();
  PrepareDocument(body, TwToPt(doc_.Page.ContentWidthTw()), TwToPt(doc_.Page.ContentHeightTw()));
  // Whether a table crosses a page end depends only on what comes before it. Each piece starts with
  // a kept table and runs up to the next one, so the table is measured before anything after its
  // piece is laid out, and a break set for it lays out its own piece again, not the rest of the
  // document. (A piece that ended right after its table would lay the table out once more with the
  // next piece: Qt resumes a layout from the position it noted before the change.)
  // Kept tables with only an empty paragraph between them share a piece: a piece starting at the
  // second would lay the first out again.
  QList<int> starts;  // where a piece starts: the frame start of a kept table of the top level
  const QTextFrame* previous = nullptr;
  for (QTextFrame* child : held.rootFrame()->childFrames()) {
    auto* t = qobject_cast<QTextTable*>(child);
    if (t && Kept(t->format())) {
      const QTextBlock before = held.findBlock(t->firstPosition() - 1);
      const bool adjacent = previous && before.length() == 1 && before.position() == previous->lastPosition() + 1;
      if (!adjacent || starts.isEmpty()) starts << t->firstPosition() - 1;
    }
    previous = child;
  }
  int from = 0;
  auto append = [&](int to) {
    if (to <= from) return;
    QTextCursor range(&held);
    range.setPosition(from);
    range.setPosition(to, QTextCursor::KeepAnchor);
    into.movePosition(QTextCursor::End);
    into.insertFragment(range.selection());
    from = to;
  };
  const int end = held.characterCount() - 1;
  append(starts.isEmpty() ? end : starts.first());
  for (int i = 0; i < starts.size() && !(Cancelled && Cancelled()); ++i) {
    const qsizetype framesBefore = body->rootFrame()->childFrames().size();
    append(i + 1 < starts.size() ? starts[i + 1] : end);
    // The piece's kept tables, in order: a break for one moves the next.
    const QList<QTextFrame*> laid = body->rootFrame()->childFrames();
    for (qsizetype k = framesBefore; k < laid.size(); ++k)
      if (auto* t = qobject_cast<QTextTable*>(laid[k])) MoveToNextPage(*t);
  }
}

bool TPageLayout::MoveToNextPage(QTextTable& table) {
  QTextTableFormat f = table.format();
  if (!Kept(f) || f.boolProperty(PropAutoBreak)) return false;
  QTextDocument* body = doc_.Body();
  const double h = LaidOutPageHeight(body->pageSize().height());
  const QRectF r = body->documentLayout()->frameBoundingRect(&table);
  if (r.height() >= h - 1) return false;
  const int firstPage = static_cast<int>(std::floor((r.top() + 0.5) / h));
  const int lastPage = static_cast<int>(std::floor((r.bottom() - 0.5) / h));
  if (firstPage == lastPage) return false;
  f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  f.setProperty(PropAutoBreak, true);
  table.setFormat(f);
  return true;
}

bool TPageLayout::KeepTablesTogether() {
  // The first table (in document order) that crosses a page end moves; later ones move in later
  // rounds, as moving one shifts everything after it.
  for (QTextFrame* child : doc_.Body()->rootFrame()->childFrames())
    if (auto* t = qobject_cast<QTextTable*>(child); t && MoveToNextPage(*t)) return true;
  return false;
}

bool TPageLayout::BreakStraddlingParagraph() {
  QTextDocument* body = doc_.Body();
  const double h = LaidOutPageHeight(body->pageSize().height());
  if (h <= 0) return false;
  QAbstractTextDocumentLayout* layout = body->documentLayout();
  auto page = [h](double y) { return static_cast<int>(std::floor(y / h)); };
  QTextBlock previous;  // the item before, when it is a paragraph
  for (QTextFrame::iterator it = body->rootFrame()->begin(); !it.atEnd(); ++it) {
    const QTextBlock b = it.currentBlock();
    const QTextBlock before = previous;
    previous = b;
    if (!b.isValid() || b.length() <= 1 || !b.isVisible()) continue;
    const QTextLayout* lines = b.layout();
    if (!lines || lines->lineCount() == 0) continue;
    const QTextLine first = lines->lineAt(0);
    const double top = layout->blockBoundingRect(b).top() + first.y();
    // Half a point of tolerance, as the painting leaves out lines within it of a page edge.
    const int from = page(top + 0.5);
    if (from == page(top + first.height() - 0.5)) continue;
    // Qt's own page end may lie a page further on there, so a page break before the paragraph
    // would leave a page empty: the paragraph's space above grows to reach the page end instead.
    // Qt scales that space by the device's resolution to 96 dots per inch.
    QTextBlockFormat f = b.blockFormat();
    const double scale = PointDevice()->logicalDpiY() / 96.0;
    const double above = std::max(f.topMargin(), before.isValid() ? before.blockFormat().bottomMargin() : 0.0);
    f.setTopMargin(above + ((from + 1) * h - top + 0.01) / scale);
    f.setProperty(PropAutoBreak, true);
    QTextCursor(b).setBlockFormat(f);
    return true;
  }
  return false;
}

QList<QTextTable*> TopLevelTables(QTextDocument* doc) {
  QList<QTextTable*> out;
  for (QTextFrame* child : doc->rootFrame()->childFrames())
    if (auto* t = qobject_cast<QTextTable*>(child)) out << t;
  return out;
}

QList<int> TPageLayout::MovedTables() const {
  QList<int> out;
  const QList<QTextTable*> tables = TopLevelTables(doc_.Body());
  for (int i = 0; i < tables.size(); ++i)
    if (tables[i]->format().boolProperty(PropAutoBreak)) out << i;
  return out;
}

namespace {
bool WalkMovedTables(QTextDocument* body, const QList<int>& moved, int tables, bool apply) {
  const QList<QTextTable*> all = TopLevelTables(body);
  if (all.size() != tables) return false;
  bool changed = false;
  for (int i = 0; i < all.size(); ++i) {
    QTextTableFormat f = all[i]->format();
    const bool want = moved.contains(i), has = f.boolProperty(PropAutoBreak);
    if (want == has) continue;
    if (!apply) return true;
    if (want) {
      f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      f.setProperty(PropAutoBreak, true);
    } else {
      f.clearProperty(PropAutoBreak);
      f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    }
    all[i]->setFormat(f);
    changed = true;
  }
  return changed;
}
}  // namespace

bool MovedTablesDiffer(QTextDocument* body, const QList<int>& moved, int tables) {
  return WalkMovedTables(body, moved, tables, false);
}

bool ApplyMovedTables(QTextDocument* body, const QList<int>& moved, int tables) {
  return WalkMovedTables(body, moved, tables, true);
}

int TPageLayout::PageCount() const { return std::max(1, doc_.Body()->pageCount()); }

double TPageLayout::PositionY(QTextDocument* doc, int position) const {
  const QTextBlock block = doc->findBlock(position);
  if (!block.isValid()) return 0;
  const QRectF rect = doc->documentLayout()->blockBoundingRect(block);
  double y = rect.top();
  if (QTextLayout* tl = block.layout()) {
    const QTextLine line = tl->lineForTextPosition(position - block.position());
    if (line.isValid()) y += line.y();
  }
  return y;
}

int TPageLayout::PageOfPosition(int position) const {
  const double h = LaidOutPageHeight(doc_.Body()->pageSize().height());
  if (h <= 0) return 0;
  const double y = PositionY(doc_.Body(), position);
    // Qt lays out in 1/64 points; half a point of tolerance keeps a page top on its page.
  return std::max(0, static_cast<int>(std::floor((y + 0.5) / h)));
}

double TPageLayout::YOnPageTw(int position) const {
  const double h = LaidOutPageHeight(doc_.Body()->pageSize().height());
  const double y = PositionY(doc_.Body(), position);
  return (y - PageOfPosition(position) * h) * kTwipsPerPoint;
}

namespace {

bool BeginsPage(const QTextBlock& block) {
  return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// The first block of the text since the last explicit page break before `block` (a page break
// starts a fresh page): the nearest block back from it that begins a page, or the first block.
QTextBlock PageStartBlock(QTextBlock block) {
  while (block.isValid() && block.previous().isValid() && !BeginsPage(block)) block = block.previous();
  return block;
}

// Y of the line of `position` on its page, in twips, within a scratch document laid out on pages
// from its top.
double YOnScratchPageTw(const QTextDocument& scratch, double y) {
  const double h = LaidOutPageHeight(scratch.pageSize().height());
  const int page = std::max(0, static_cast<int>(std::floor((y + 0.5) / h)));
  return (y - page * h) * kTwipsPerPoint;
}

std::unique_ptr<QTextDocument> NewScratch(const QTextDocument& body) {
  auto scratch = std::make_unique<QTextDocument>();
  scratch->setUndoRedoEnabled(false);
  scratch->setDefaultFont(body.defaultFont());
  scratch->setUseDesignMetrics(true);
  return scratch;
}

}  // namespace

double TPageLayout::TailYOnPageTw(TRichDocument& doc, int position) {
  QTextDocument* body = doc.Body();
  const QTextBlock block = PageStartBlock(body->findBlock(position));
  const int start = block.isValid() ? block.position() : 0;
  const std::unique_ptr<QTextDocument> scratch = NewScratch(*body);
  QTextCursor from(body);
  from.setPosition(start);
  from.setPosition(std::clamp(position, start, body->characterCount() - 1), QTextCursor::KeepAnchor);
  QTextCursor into(scratch.get());
  into.insertFragment(from.selection());
  // The caret's own (empty) line counts as well.
  into.insertText(QStringLiteral("x"));
  TPageLayout probe(doc);
  probe.PrepareDocument(scratch.get(), TwToPt(doc.Page.ContentWidthTw()), TwToPt(doc.Page.ContentHeightTw()));
  return YOnScratchPageTw(*scratch, probe.PositionY(scratch.get(), scratch->characterCount() - 2));
}

TPageTail::TPageTail(TRichDocument& doc) : doc_(doc) {}

TPageTail::~TPageTail() { QObject::disconnect(watch_); }

void TPageTail::Forget() {
  scratch_.reset();
  start_ = end_ = tailAt_ = cut_ = -1;
  shiftY_ = 0;
  cutFresh_ = false;
}

void TPageTail::Append(int from, int to) {
  if (to <= from) return;
  QTextCursor range(body_);
  range.setPosition(from);
  range.setPosition(to, QTextCursor::KeepAnchor);
  QTextCursor into(scratch_.get());
  into.movePosition(QTextCursor::End);
  into.insertFragment(range.selection());
}

void TPageTail::CutAtPageTop() {
  // The scratch text must be the held body text [cut_, end_), one position for one, laid out.
  if (!scratch_ || tailAt_ != end_ - cut_) return;
  for (QTextBlock b = scratch_->findBlock(tailAt_).previous(); b.isValid() && b.position() > 0; b = b.previous()) {
    const QTextLayout* lines = b.layout();
    // A paragraph whose first line did not fit on the page before was put at the top of the next
    // one, without its top margin; the rest follows from there alone. A fresh document beginning
    // with it lays it and what follows out the same way, one page height of Qt's layout further up.
    if (!lines || lines->lineCount() == 0 || lines->lineAt(0).y() <= 0) continue;
    const QTextBlockFormat f = b.blockFormat();
    if (scratch_->frameAt(b.position()) != scratch_->rootFrame() || b.length() <= 1 || b.text().startsWith(QChar::LineSeparator) ||
        f.lineHeightType() == QTextBlockFormat::FixedHeight || f.lineHeightType() == QTextBlockFormat::MinimumHeight)
      continue;
    const double top = TPageLayout(doc_).PositionY(scratch_.get(), b.position());
    const int from = cut_ + b.position();
    scratch_ = NewScratch(*body_);
    // Laid out as it is filled: a page size given afterwards would lay it out lazily, partly in
    // timer events while the report goes on.
    TPageLayout(doc_).PrepareDocument(scratch_.get(), TwToPt(widthTw_), TwToPt(heightTw_));
    Append(from, end_);
    shiftY_ += top;
    cut_ = from;
    tailAt_ = -1;
    cutFresh_ = true;
    return;
  }
}

double TPageTail::YOnPageTw(int position) {
  QTextDocument* body = doc_.Body();
  position = std::clamp(position, 0, body->characterCount() - 1);
  // Inside a table the scratch text would end in the middle of it: measured on its own.
  if (body->frameAt(position) != body->rootFrame()) return TPageLayout::TailYOnPageTw(doc_, position);
  if (body != body_) {
    Forget();
    body_ = body;
    QObject::disconnect(watch_);
    // A change inside the text the scratch document holds makes it stale.
    watch_ = QObject::connect(body, &QTextDocument::contentsChange, body, [this](int from, int, int) {
      if (scratch_ && from < end_) Forget();
    });
  }
  if (scratch_ && (doc_.Page.ContentWidthTw() != widthTw_ || doc_.Page.ContentHeightTw() != heightTw_ ||
                   scratch_->defaultFont() != body->defaultFont()))
    Forget();
  const QTextBlock block = body->findBlock(position);
  // The page's first block: after the text held, a block that begins a page starts afresh; the
  // block the held text ends before must still be formatted as when it was copied.
  int start = -1;
  if (scratch_ && block.position() >= end_) {
    const QTextBlock next = body->findBlock(end_);
    if (next.blockFormat() == endFormat_ && next.charFormat() == endCharFormat_) {
      start = start_;
      for (QTextBlock b = block; b.isValid() && b.position() >= end_; b = b.previous())
        if (BeginsPage(b)) {
          start = b.position();
          break;
        }
    }
  }
  if (start < 0 || start != start_) {
    if (start < 0) start = PageStartBlock(block).position();
    scratch_ = NewScratch(*body);
    start_ = end_ = cut_ = start;
    tailAt_ = -1;
    shiftY_ = 0;
    cutFresh_ = false;
    widthTw_ = doc_.Page.ContentWidthTw();
    heightTw_ = doc_.Page.ContentHeightTw();
    TPageLayout(doc_).PrepareDocument(scratch_.get(), TwToPt(widthTw_), TwToPt(heightTw_));
  }
  // The whole blocks before the position's join the held text; the rest of its block and the
  // caret's own line follow it until the next measurement. All in one edit, so that the scratch
  // document is laid out once.
  QTextCursor into(scratch_.get());
  into.beginEditBlock();
  if (tailAt_ >= 0) {
    into.setPosition(tailAt_);
    into.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    into.removeSelectedText();
  }
  if (block.position() > end_) {
    Append(end_, block.position());
    end_ = block.position();
  }
  endFormat_ = block.blockFormat();
  endCharFormat_ = block.charFormat();
  tailAt_ = scratch_->characterCount() - 1;
  Append(end_, position);
  into.movePosition(QTextCursor::End);
  into.insertText(QStringLiteral("x"));
  into.endEditBlock();
  const TPageLayout measure(doc_);
  if (cutFresh_) {
    // The cut is good only where the fresh document puts its first line at its very top.
    cutFresh_ = false;
    if (measure.PositionY(scratch_.get(), 0) != 0) {
      Forget();
      return YOnPageTw(position);
    }
  }
  const double y = YOnScratchPageTw(*scratch_, measure.PositionY(scratch_.get(), scratch_->characterCount() - 2) + shiftY_);
  CutAtPageTop();
  return y;
}

QHash<QString, QString> TPageLayout::PageRefTexts() const {
  QHash<QString, QString> texts;
  QTextDocument* body = doc_.Body();
  const QHash<QString, int> bookmarks = BookmarkPositions(body);
  const int offset = PageOffset();
  FieldTexts(body, [&](TFieldKind kind, const QString& arg, int) {
    if (kind == TFieldKind::PageRef && !texts.contains(arg)) {
      const int target = bookmarks.value(arg, -1);
      texts.insert(arg, target < 0 ? QStringLiteral("?") : QString::number(PageOfPosition(target) + 1 + offset));
    }
    return QString();
  });
  return texts;
}

QList<TFieldText> TPageLayout::BodyFieldTexts() const {
  return BodyFieldTexts([this](int position) { return PageOfPosition(position); }, PageCount());
}

QList<TFieldText> TPageLayout::BodyFieldTexts(const std::function<int(int)>& PageOfPosition, int count) const {
  QTextDocument* body = doc_.Body();
  const int offset = PageOffset();
  const QHash<QString, int> bookmarks = BookmarkPositions(body);
  return FieldTexts(body, [&](TFieldKind kind, const QString& arg, int pos) -> QString {
    switch (kind) {
      case TFieldKind::Page: return QString::number(PageOfPosition(pos) + 1 + offset);
      case TFieldKind::NextPage: return QString::number(PageOfPosition(pos) + 2 + offset);
      case TFieldKind::PrevPage: return QString::number(PageOfPosition(pos) + offset);
      case TFieldKind::NumPages: return QString::number(count + offset);
      case TFieldKind::PageRef: {
        const int target = bookmarks.value(arg, -1);
        if (target < 0) return QStringLiteral("?");
        return QString::number(PageOfPosition(target) + 1 + offset);
      }
      case TFieldKind::Date: return DateText();
      case TFieldKind::Time: return TimeText();
      default: return QString();
    }
  });
}

namespace {

// The body text [first, second) of the table or paragraph of the top level that holds `position`.
std::pair<int, int> TopLevelRange(QTextDocument* doc, int position) {
  QTextFrame* frame = doc->frameAt(position);
  while (frame && frame->parentFrame() && frame->parentFrame() != doc->rootFrame()) frame = frame->parentFrame();
  if (!frame || frame == doc->rootFrame()) {
    const QTextBlock block = doc->findBlock(position);
    return {block.position(), block.position() + block.length() - 1};
  }
  return {frame->firstPosition() - 1, frame->lastPosition() + 1};
}

// Where a document's lines lie: its size, and of each block its rectangle and the top and height
// of each of its lines.
QList<double> LineGeometry(QTextDocument& doc) {
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  const QSizeF size = layout->documentSize();
  QList<double> g{size.width(), size.height()};
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QRectF r = layout->blockBoundingRect(b);
    g << r.x() << r.y() << r.width() << r.height();
    const QTextLayout* lines = b.layout();
    g << (lines ? lines->lineCount() : -1);
    for (int i = 0; lines && i < lines->lineCount(); ++i) g << lines->lineAt(i).y() << lines->lineAt(i).height();
  }
  return g;
}

}  // namespace

bool TPageLayout::FieldsLeaveLinesInPlace(const QList<TFieldText>& texts) const {
  // Each table or paragraph of the top level that holds a field is laid out alone on the page
  // width, once as it shows now and once with the new texts. Where every line keeps its place and
  // height in both, nothing on the pages moves: the columns, the row heights and the line breaks
  // are the same, and so is every page end found for them.
  QTextDocument* body = doc_.Body();
  QMap<int, std::pair<int, QList<TFieldText>>> units;  // by start: end, fields
  for (const TFieldText& t : texts) {
    const auto [from, to] = TopLevelRange(body, t.pos);
    auto& unit = units[from];
    unit.first = to;
    unit.second << t;
  }
  for (auto it = units.cbegin(); it != units.cend(); ++it) {
    QTextCursor range(body);
    range.setPosition(it.key());
    range.setPosition(it->first, QTextCursor::KeepAnchor);
    const QTextDocumentFragment piece = range.selection();
    QList<double> shown, filled;
    for (QList<double>* geometry : {&shown, &filled}) {
      const std::unique_ptr<QTextDocument> scratch = NewScratch(*body);
      scratch->setDefaultTextOption(body->defaultTextOption());
      scratch->setPageSize(QSizeF(0, 0));
      QTextCursor(scratch.get()).insertFragment(piece);
      if (geometry == &filled) {
        // The same fields in the copy, found by their number.
        QHash<qlonglong, int> at;
        for (QTextBlock b = scratch->begin(); b.isValid(); b = b.next())
          for (auto f = b.begin(); !f.atEnd(); ++f)
            if (f.fragment().charFormat().intProperty(PropFieldKind) != 0)
              at.insert(f.fragment().charFormat().property(PropFieldId).toLongLong(), f.fragment().position());
        QList<TFieldText> moved;
        for (const TFieldText& t : it->second) {
          const int pos = at.value(t.fmt.property(PropFieldId).toLongLong(), -1);
          if (pos < 0) return false;
          moved.append({pos, t.len, t.fmt, t.text});
        }
        PutFieldTexts(scratch.get(), moved);
      }
      TPageLayout(doc_).PrepareDocument(scratch.get(), TwToPt(doc_.Page.ContentWidthTw()), 0);
      *geometry = LineGeometry(*scratch);
    }
    if (shown != filled) return false;
  }
  return true;
}

void PutFieldTexts(QTextDocument* doc, const QList<TFieldText>& texts) {
  if (texts.isEmpty()) return;
  // Back to front so that earlier positions stay valid; in one edit block, so that the document is
  // laid out once for all fields instead of once for each.
  QTextCursor c(doc);
  c.beginEditBlock();
  for (qsizetype i = texts.size() - 1; i >= 0; --i) {
    c.setPosition(texts[i].pos);
    c.setPosition(texts[i].pos + texts[i].len, QTextCursor::KeepAnchor);
    c.insertText(texts[i].text, texts[i].fmt);
  }
  c.endEditBlock();
}

QString PageFieldText(TFieldKind kind, int page, int count, int offset) {
  switch (kind) {
    case TFieldKind::Page: return QString::number(page + 1 + offset);
    case TFieldKind::NextPage: return QString::number(page + 2 + offset);
    case TFieldKind::PrevPage: return QString::number(page + offset);
    case TFieldKind::NumPages: return QString::number(count + offset);
    case TFieldKind::Date: return DateText();
    case TFieldKind::Time: return TimeText();
    default: return QString();
  }
}

bool ShowsHeaderFooter(THeaderFooterMode mode, int page, int count) {
  switch (mode) {
    case THeaderFooterMode::Never: return false;
    case THeaderFooterMode::NotFirstPage: return page > 0;
    case THeaderFooterMode::OnlyLastPage: return page == count - 1;
    default: return true;
  }
}

void TPageLayout::FillPageFields(QTextDocument* doc, int page) {
  const int count = PageCount();
  const int offset = PageOffset();
  ReplaceFieldTexts(doc, [&](TFieldKind kind, const QString& arg, int) -> QString {
    if (kind == TFieldKind::PageRef) {
      const int target = BookmarkPosition(doc_.Body(), arg);
      return target < 0 ? QStringLiteral("?") : QString::number(PageOfPosition(target) + 1 + offset);
    }
    return PageFieldText(kind, page, count, offset);
  });
}

bool TPageLayout::ShowsHeaderFooter(int page) const { return richtext::ShowsHeaderFooter(doc_.HeaderFooterMode(), page, PageCount()); }

void TPageLayout::PaintPage(QPainter& painter, int page) {
  const TPageSetup& ps = doc_.Page;
  const double left = TwToPt(ps.LeftTw), top = TwToPt(ps.TopTw);
  const double width = TwToPt(ps.ContentWidthTw()), height = TwToPt(ps.ContentHeightTw());
  const double laidOut = LaidOutPageHeight(height);
  QTextDocument* body = doc_.Body();

  painter.save();
  painter.translate(left, top - page * laidOut);
  const QRectF area(0, page * laidOut, width, laidOut);
  painter.setClipRect(area);
  // A line that Qt moved to the next page starts exactly at this page's end, and the last line of
  // a full page ends exactly at the next page's top: drawn with the page as the layout's clip,
  // each would also be written (clipped, invisible, but found by search and text extraction) on
  // the page it does not stand on. The layout leaves out the lines within half a point of either
  // edge; the painter still clips to the whole page, so nothing visible changes.
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = area.adjusted(0, 0.5, 0, -0.5);
  body->documentLayout()->draw(&painter, context);
  painter.restore();

  if (!ShowsHeaderFooter(page)) return;
  if (!doc_.Header()->isEmpty()) {
    QTextDocument* header = doc_.Header();
    PrepareDocument(header, width, 0);
    FillPageFields(header, page);
    painter.save();
    painter.translate(left, TwToPt(ps.HeaderTw));
    header->drawContents(&painter, QRectF(0, 0, width, header->documentLayout()->documentSize().height()));
    painter.restore();
  }
  if (!doc_.Footer()->isEmpty()) {
    QTextDocument* footer = doc_.Footer();
    PrepareDocument(footer, width, 0);
    FillPageFields(footer, page);
    const double h = footer->documentLayout()->documentSize().height();
    painter.save();
    painter.translate(left, TwToPt(ps.HeightTw - ps.FooterTw) - h);
    footer->drawContents(&painter, QRectF(0, 0, width, h));
    painter.restore();
  }
}

QImage TPageLayout::PageImage(int page, int pixelWidth) {
  const double ratio = double(doc_.Page.HeightTw) / std::max(1, doc_.Page.WidthTw);
  QImage img(pixelWidth, static_cast<int>(std::lround(pixelWidth * ratio)), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double scale = pixelWidth / TwToPt(std::max(1, doc_.Page.WidthTw));
  p.scale(scale, scale);
  PaintPage(p, page);
  p.resetTransform();
  p.setPen(QColor(150, 150, 150));
  p.drawRect(0, 0, img.width() - 1, img.height() - 1);
  return img;
}

int TPageLayout::WritePdf(const QString& path, const TPdfOptions& options) {
  // An editor shows the same documents: its layout settings come back afterwards.
  struct TSaved {
    QTextDocument* doc;
    QPaintDevice* device;
    QSizeF pageSize;
  };
  QList<TSaved> saved;
  for (QTextDocument* d : {doc_.Body(), doc_.Header(), doc_.Footer()})
    saved.append({d, d->documentLayout()->paintDevice(), d->pageSize()});
  const TScopeGuard restore([&saved] {
    for (const TSaved& x : saved) {
      if (x.doc->documentLayout()->paintDevice() != x.device) x.doc->documentLayout()->setPaintDevice(x.device);
      if (x.doc->pageSize() != x.pageSize) x.doc->setPageSize(x.pageSize);
    }
  });
  const int pages = Layout();
  QPdfWriter writer(path);
  const TPageSetup& ps = doc_.Page;
  writer.setPageSize(QPageSize(QSizeF(ps.WidthTw / 20.0, ps.HeightTw / 20.0), QPageSize::Point));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(options.Resolution);
  writer.setTitle(options.Title);
  writer.setCreator(options.Producer);
  writer.setDocumentXmpMetadata(XmpMetadata(options));
  QPainter painter;
  if (!painter.begin(&writer)) throw std::runtime_error(("PDF-Datei kann nicht geschrieben werden: " + path).toStdString());
  const double scale = options.Resolution / 72.0;
  for (int page = 0; page < pages; ++page) {
    if (page > 0) writer.newPage();
    painter.save();
    painter.scale(scale, scale);
    PaintPage(painter, page);
    painter.restore();
  }
  if (!painter.end()) throw std::runtime_error(("PDF-Datei kann nicht geschrieben werden: " + path).toStdString());
  return pages;
}

}  // namespace richtext

namespace richtext {

void TPageLayout::Print(QPagedPaintDevice& device) {
  const int pages = Layout();
  QPainter painter;
  if (!painter.begin(&device)) throw std::runtime_error("Der Drucker kann nicht angesprochen werden.");
  const double scale = device.logicalDpiX() / 72.0;
  for (int page = 0; page < pages; ++page) {
    if (page > 0) device.newPage();
    painter.save();
    painter.scale(scale, scale);
    PaintPage(painter, page);
    painter.restore();
  }
  painter.end();
}

}  // namespace richtext
