#include "richtext/RichDocument.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QThread>
#include <QUrl>
#include <atomic>

#include "richtext/EmptyLineAfterTable.h"
#include "richtext/Fonts.h"

namespace richtext {

namespace {
std::atomic<int> g_nextFieldId{1};

QImage RenderSvg(const QByteArray& bytes) {
  QSvgRenderer renderer(bytes);
  if (!renderer.isValid()) return {};
  QSize size = renderer.defaultSize();
  if (size.isEmpty()) size = QSize(400, 300);
  // Rendered at twice the natural size so that printed pictures stay sharp enough.
  const QSize target = size * 2;
  if (target.width() > 8000 || target.height() > 8000) return {};
  QImage image(target, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  image.setDotsPerMeterX(static_cast<int>(96 * 2 / 0.0254));
  image.setDotsPerMeterY(static_cast<int>(96 * 2 / 0.0254));
  return image;
}

// The pixmap of a picture, sharing the picture's pixels where Qt can. A drawn picture is held
// with an alpha channel even where it is opaque; asking Qt to find that out would scan every pixel
// and then copy them all into an opaque pixmap, which draws the same.
QPixmap PixmapOf(const QImage& picture) { return QPixmap::fromImage(picture, Qt::NoOpaqueDetection); }

}  // namespace

// One of the three documents. Holding pixmaps, it makes the pixmap of a picture when Qt first asks
// for it (to lay it out or to draw it) and keeps it: a picture laid out later costs nothing before.
class TRichDocument::TPictureDocument : public QTextDocument {
public:
  explicit TPictureDocument(const TRichDocument& owner) : owner_(owner) {}

protected:
  QVariant loadResource(int type, const QUrl& name) override {
    if (type == QTextDocument::ImageResource && owner_.pixmaps_) {
      const auto it = owner_.images_.constFind(name.toString());
      if (it != owner_.images_.constEnd()) {
        const QVariant picture = QThread::currentThread() == QCoreApplication::instance()->thread()
                                     ? QVariant(PixmapOf(it->Image))
                                     : QVariant(it->Image);
        addResource(type, name, picture);
        return picture;
      }
    }
    return QTextDocument::loadResource(type, name);
  }

private:
  const TRichDocument& owner_;
};

TRichDocument::TRichDocument()
    : body_(std::make_unique<TPictureDocument>(*this)), header_(std::make_unique<TPictureDocument>(*this)),
      footer_(std::make_unique<TPictureDocument>(*this)) {
  RegisterFontSubstitutes();
  Prepare(body_.get());
  Prepare(header_.get());
  Prepare(footer_.get());
}

TRichDocument::~TRichDocument() = default;

void TRichDocument::Prepare(QTextDocument* doc) {
  doc->setUndoRedoEnabled(false);
  doc->setDocumentMargin(0);
  doc->setUseDesignMetrics(true);
  QFont font(DefaultFontName);
  font.setPointSizeF(DefaultFontSize);
  doc->setDefaultFont(font);
}

void TRichDocument::Clear() {
  body_->clear();
  header_->clear();
  footer_->clear();
  Variables.clear();
  Styles.clear();
  images_.clear();
  Page = TPageSetup();
  ApplyDefaultFont();
}

void TRichDocument::ApplyDefaultFont() {
  for (QTextDocument* d : {body_.get(), header_.get(), footer_.get()}) Prepare(d);
}

THeaderFooterMode TRichDocument::HeaderFooterMode() const {
  bool ok = false;
  const int v = Variables.value(QStringLiteral("PrintHeaderFooter"), QStringLiteral("1")).toInt(&ok);
  if (!ok || v < 0 || v > 3) return THeaderFooterMode::AllPages;
  return static_cast<THeaderFooterMode>(v);
}

void TRichDocument::SetHeaderFooterMode(THeaderFooterMode mode) {
  Variables[QStringLiteral("PrintHeaderFooter")] = QString::number(static_cast<int>(mode));
}

QString TRichDocument::AddImage(const QByteArray& bytes, const QString& formatHint) {
  if (bytes.isEmpty() || bytes.size() > 64 * 1024 * 1024) return {};
  TImageData data;
  data.Bytes = bytes;
  const QString hint = formatHint.toLower();
  if (hint == QLatin1String("svg") || bytes.trimmed().startsWith("<?xml") || bytes.trimmed().startsWith("<svg")) {
    data.Image = RenderSvg(bytes);
    data.Format = QStringLiteral("svg");
  }
  if (data.Image.isNull()) {
    QBuffer buffer(&data.Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(512);
    const QByteArray fmt = reader.format().toLower();
    data.Image = reader.read();
    data.Format = fmt == "jpg" ? QStringLiteral("jpeg") : QString::fromLatin1(fmt);
  }
  if (data.Image.isNull()) return {};
  if (data.Format != QLatin1String("png") && data.Format != QLatin1String("jpeg") && data.Format != QLatin1String("svg")) {
    // Other formats (GIF, BMP ...) are kept as PNG: every writer can store that.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    data.Image.save(&out, "PNG");
    data.Bytes = out.data();
    data.Format = QStringLiteral("png");
  }
  return Register(std::move(data));
}

QString TRichDocument::AddEncodedImage(const QByteArray& png, const QImage& pixels) {
  if (png.isEmpty() || pixels.isNull()) return {};
  TImageData data;
  data.Bytes = png;
  data.Format = QStringLiteral("png");
  data.Image = pixels;
  return Register(std::move(data));
}

QString TRichDocument::AddEncodingImage(std::shared_future<QByteArray> png, const QImage& pixels) {
  if (!png.valid() || pixels.isNull()) return {};
  TImageData data;
  data.Encoding = std::move(png);
  data.Format = QStringLiteral("png");
  data.Image = pixels;
  return Register(std::move(data));
}

QString TRichDocument::Register(TImageData data) {
  const QString name = QStringLiteral("kimg%1").arg(nextImage_++);
  images_.insert(name, std::move(data));
  AddPictureResources({body_.get(), header_.get(), footer_.get()}, {name});
  return name;
}

void TRichDocument::AddPictureResources(std::initializer_list<QTextDocument*> docs, const QStringList& names) const {
  if (pixmaps_) return;
  for (const QString& name : names) {
    const auto it = images_.constFind(name);
    if (it == images_.constEnd()) continue;
    for (QTextDocument* d : docs) d->addResource(QTextDocument::ImageResource, QUrl(name), it->Image);
  }
}

void TRichDocument::HoldPicturesAsPixmaps() {
  if (pixmaps_ || QThread::currentThread() != QCoreApplication::instance()->thread()) return;
  pixmaps_ = true;
  for (auto it = images_.cbegin(); it != images_.cend(); ++it) {
    const QUrl name(it.key());
    if (body_->resource(QTextDocument::ImageResource, name).userType() == QMetaType::QPixmap) continue;
    const QPixmap pixmap = PixmapOf(it.value().Image);
    for (QTextDocument* d : {body_.get(), header_.get(), footer_.get()}) d->addResource(QTextDocument::ImageResource, name, pixmap);
  }
}

void TRichDocument::CopyTo(TRichDocument& to) const { to.PutCopy(TakeCopy()); }

TRichDocument::TCopy TRichDocument::TakeCopy(bool withBody) const {
  TCopy c;
  c.Page = Page;
  c.Variables = Variables;
  c.DecimalTabChar = DecimalTabChar;
  c.Styles = Styles;
  c.DefaultFontName = DefaultFontName;
  c.DefaultFontSize = DefaultFontSize;
  c.Images = images_;
  c.NextImage = nextImage_;
  const QTextDocument* from[] = {body_.get(), header_.get(), footer_.get()};
  for (int i = 0; i < 3; ++i) {
    c.Fonts[i] = from[i]->defaultFont();
    if (!from[i]->isEmpty() && (i > 0 || withBody)) c.Texts[i] = QTextDocumentFragment(from[i]);
  }
  return c;
}

void TRichDocument::MoveToThread(QThread* thread) {
  for (QTextDocument* d : {body_.get(), header_.get(), footer_.get()}) d->moveToThread(thread);
}

void TRichDocument::PutCopy(const TCopy& from) {
  Clear();
  Page = from.Page;
  Variables = from.Variables;
  DecimalTabChar = from.DecimalTabChar;
  Styles = from.Styles;
  DefaultFontName = from.DefaultFontName;
  DefaultFontSize = from.DefaultFontSize;
  images_ = from.Images;
  nextImage_ = from.NextImage;
  QTextDocument* into[] = {body_.get(), header_.get(), footer_.get()};
  AddPictureResources({into[0], into[1], into[2]}, images_.keys());
  for (int i = 0; i < 3; ++i) {
    into[i]->setDefaultFont(from.Fonts[i]);
    if (!from.Texts[i].isEmpty()) QTextCursor(into[i]).insertFragment(from.Texts[i]);
  }
}

void TRichDocument::TakeContentOf(const TRichDocument& written) {
  Page = written.Page;
  Variables = written.Variables;
  images_ = written.images_;
  nextImage_ = std::max(nextImage_, written.nextImage_);
  const QTextDocument* from[] = {written.body_.get(), written.header_.get(), written.footer_.get()};
  QTextDocument* into[] = {body_.get(), header_.get(), footer_.get()};
  QTextFrameFormat roots[3];
  for (int i = 0; i < 3; ++i) {
    roots[i] = into[i]->rootFrame()->frameFormat();
    into[i]->clear();
  }
  AddPictureResources({into[0], into[1], into[2]}, images_.keys());
  for (int i = 0; i < 3; ++i) {
    const QTextFrameFormat& root = roots[i];
    QTextCursor c(into[i]);
    // One edit: a document a window shows is laid out once, at the end.
    c.beginEditBlock();
    if (into[i]->rootFrame()->frameFormat() != root) into[i]->rootFrame()->setFrameFormat(root);
    if (!from[i]->isEmpty()) c.insertFragment(QTextDocumentFragment(from[i]));
    c.endEditBlock();
  }
}

const TImageData* TRichDocument::Image(const QString& name) const {
  auto it = images_.constFind(name);
  return it == images_.constEnd() ? nullptr : &it.value();
}

namespace {
bool TopLevel(const QTextBlock& block) {
  return block.isValid() && QTextCursor(block).currentFrame() == block.document()->rootFrame();
}

// An empty paragraph that may go: at the top level after another paragraph (the one after a
// table belongs to the table), not itself beginning a page.
bool DroppableEmptyParagraph(const QTextBlock& block) {
  if (!block.isValid() || block.length() > 1) return false;
  if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
  return TopLevel(block) && TopLevel(block.previous());
}
}  // namespace

namespace {
// The table that ends right before `block`, in the same frame; null when something else does.
const QTextTable* TableEndingBefore(const QTextBlock& block) {
  if (!block.isValid() || block.position() == 0) return nullptr;
  QTextCursor at(block);
  at.setPosition(block.position() - 1);
  const auto* table = qobject_cast<const QTextTable*>(at.currentFrame());
  return table && table->lastPosition() == block.position() - 1 ? table : nullptr;
}
}  // namespace

bool KeepEmptyLineAfterTable(QTextCursor& cursor) {
  const QTextBlock block = cursor.block();
  if (block.length() != 1 || !TableEndingBefore(block)) return false;
  const QTextCharFormat chars = cursor.charFormat();
  // The space has the paragraph mark's format, which sizes the empty line in a word processor.
  QTextCharFormat mark = block.charFormat();
  mark.setAnchor(false);
  mark.clearProperty(QTextFormat::AnchorName);
  mark.clearProperty(QTextFormat::AnchorHref);
  mark.clearProperty(PropFieldKind);
  mark.clearProperty(PropFieldArg);
  mark.clearProperty(PropFieldId);
  cursor.insertText(QString(kBookmarkChar), mark);
  cursor.setCharFormat(chars);
  return true;
}

bool IsKeptEmptyLineAfterTable(const QTextBlock& block) {
  if (!block.isValid() || block.length() != 2 || block.text() != QString(kBookmarkChar)) return false;
  const QTextBlock::iterator run = block.begin();
  if (run.atEnd() || run.fragment().charFormat().isAnchor()) return false;
  return TableEndingBefore(block) != nullptr;
}

void ReleaseEmptyLineAfterTable(const QTextBlock& block) {
  if (!IsKeptEmptyLineAfterTable(block)) return;
  QTextCursor space(block);
  space.setPosition(block.position() + 1, QTextCursor::KeepAnchor);
  space.removeSelectedText();
}

void BreakPageAtWritePosition(QTextCursor& cursor, bool keepText) {
  QTextBlock block = cursor.block();
  QTextBlockFormat bf = cursor.blockFormat();
  bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  if (keepText && cursor.currentFrame() != cursor.document()->rootFrame()) {
    cursor.setBlockFormat(bf);
    return;
  }
  if (cursor.currentFrame() != cursor.document()->rootFrame() || (!keepText && block.length() > 1)) {
    InsertPageBreak(cursor);
    return;
  }
  QTextBlock first = block;
  while (DroppableEmptyParagraph(first.previous())) first = first.previous();
  // Between a table and the page break only empty lines: the one kept after the table would stand
  // at the foot of the page, or alone on a page after a table that filled one.
  if (TopLevel(first.previous()) && IsKeptEmptyLineAfterTable(first.previous())) ReleaseEmptyLineAfterTable(first.previous());
  const QTextCharFormat blockChars = block.charFormat();
  const QTextCharFormat chars = cursor.charFormat();
  const int offset = cursor.position() - block.position();
  if (first != block) {
    // The empty paragraphs go with their ends; the first one's start stays and takes the
    // cursor's paragraph's text and formats.
    // (By position: the block `first` may not survive the removal.)
    const int at = first.position();
    QTextCursor drop(cursor.document());
    drop.setPosition(at);
    drop.setPosition(block.position(), QTextCursor::KeepAnchor);
    drop.removeSelectedText();
    cursor.setPosition(at + offset);
  }
  if (!keepText) bf.clearProperty(PropStyleName);
  cursor.setBlockFormat(bf);
  cursor.setBlockCharFormat(blockChars);
  cursor.setCharFormat(chars);
}

// --- tables -------------------------------------------------------------------------------

namespace {
void CollectTables(QTextFrame* frame, QList<QTextTable*>& out) {
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* t = qobject_cast<QTextTable*>(child)) out.append(t);
    CollectTables(child, out);
  }
}
}  // namespace

QList<QTextTable*> AllTables(QTextDocument* doc) {
  QList<QTextTable*> out;
  CollectTables(doc->rootFrame(), out);
  return out;
}

QTextTable* FindTable(QTextDocument* doc, const QString& name) {
  for (QTextTable* t : AllTables(doc))
    if (TableName(t) == name) return t;
  return nullptr;
}

QString TableName(const QTextTable* table) { return table->format().property(PropTableName).toString(); }

void SetTableName(QTextTable* table, const QString& name) {
  QTextTableFormat f = table->format();
  f.setProperty(PropTableName, name);
  table->setFormat(f);
}

// --- fields and bookmarks -----------------------------------------------------------------

void InsertField(QTextCursor& cursor, TFieldKind kind, const QString& arg, const QString& shown) {
  QTextCharFormat f = cursor.charFormat();
  const QTextCharFormat before = f;
  f.setProperty(PropFieldKind, static_cast<int>(kind));
  f.setProperty(PropFieldArg, arg);
  f.setProperty(PropFieldId, g_nextFieldId++);
  QString text = shown;
  if (text.isEmpty()) text = kind == TFieldKind::Date || kind == TFieldKind::Time ? QStringLiteral("00.00.0000") : QStringLiteral("1");
  cursor.insertText(text, f);
  QTextCharFormat plain = before;
  plain.clearProperty(PropFieldKind);
  plain.clearProperty(PropFieldArg);
  plain.clearProperty(PropFieldId);
  cursor.setCharFormat(plain);
}

void InsertBookmark(QTextCursor& cursor, const QString& name) {
  QTextCharFormat f = cursor.charFormat();
  const QTextCharFormat before = f;
  f.setAnchor(true);
  f.setAnchorNames({name});
  cursor.insertText(QString(kBookmarkChar), f);
  QTextCharFormat plain = before;
  plain.setAnchor(false);
  plain.clearProperty(QTextFormat::AnchorName);
  cursor.setCharFormat(plain);
}

namespace {
template <typename F>
void ForEachFragment(QTextDocument* doc, F&& f) {
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid()) f(it.fragment());
}
}  // namespace

int BookmarkPosition(QTextDocument* doc, const QString& name) {
  int pos = -1;
  ForEachFragment(doc, [&](const QTextFragment& fr) {
    if (pos < 0 && fr.charFormat().isAnchor() && fr.charFormat().anchorNames().contains(name)) pos = fr.position();
  });
  return pos;
}

QHash<QString, int> BookmarkPositions(QTextDocument* doc) {
  QHash<QString, int> positions;
  ForEachFragment(doc, [&](const QTextFragment& fr) {
    if (!fr.charFormat().isAnchor()) return;
    for (const QString& name : fr.charFormat().anchorNames())
      if (!positions.contains(name)) positions.insert(name, fr.position());
  });
  return positions;
}

QStringList BookmarkNames(QTextDocument* doc) {
  QStringList names;
  ForEachFragment(doc, [&](const QTextFragment& fr) {
    if (fr.charFormat().isAnchor()) names += fr.charFormat().anchorNames();
  });
  return names;
}

// --- pictures -----------------------------------------------------------------------------

QSizeF NaturalImageSizePt(const TImageData& image) {
  const QImage& img = image.Image;
  double dpiX = img.dotsPerMeterX() > 0 ? img.dotsPerMeterX() * 0.0254 : 96.0;
  double dpiY = img.dotsPerMeterY() > 0 ? img.dotsPerMeterY() * 0.0254 : 96.0;
  if (dpiX < 10 || dpiX > 5000) dpiX = 96.0;
  if (dpiY < 10 || dpiY > 5000) dpiY = 96.0;
  return {img.width() * 72.0 / dpiX, img.height() * 72.0 / dpiY};
}

namespace {
// The layout floats a picture whose character refers to a frame object of a float position.
void InsertPositioned(QTextCursor& cursor, QTextImageFormat f, TImagePosition position) {
  f.setObjectIndex(-1);
  if (position == TImagePosition::AsCharacter) f.clearProperty(PropImagePosition);
  else f.setProperty(PropImagePosition, int(position));
  switch (position) {
    case TImagePosition::ParagraphAutoWrap: cursor.insertImage(f, QTextFrameFormat::FloatLeft); break;
    case TImagePosition::ParagraphWrapBoth:
    case TImagePosition::PageWrapBoth: cursor.insertImage(f, QTextFrameFormat::FloatRight); break;
    default: cursor.insertImage(f); break;
  }
}
}  // namespace

TImagePosition ImagePosition(const QTextImageFormat& format) {
  const int p = format.intProperty(PropImagePosition);
  return p >= 0 && p <= 4 ? static_cast<TImagePosition>(p) : TImagePosition::AsCharacter;
}

void InsertImage(TRichDocument& owner, QTextCursor& cursor, const QString& name, int widthTw, int heightTw, TImagePosition position) {
  const TImageData* data = owner.Image(name);
  if (!data) return;
  const QSizeF natural = NaturalImageSizePt(*data) * (kTwipsPerPoint / kTwipsPerLayoutUnit);
  double w = TwToLayout(widthTw), h = TwToLayout(heightTw);
  if (w > 0 && h <= 0) h = natural.width() > 0 ? w * natural.height() / natural.width() : 0;
  else if (h > 0 && w <= 0) w = natural.height() > 0 ? h * natural.width() / natural.height() : 0;
  else if (w <= 0 && h <= 0) { w = natural.width(); h = natural.height(); }
  QTextDocument* doc = cursor.document();
  // Asking a document that holds pixmaps would make the pixmap now, not when it is first shown.
  if (!owner.HasPart(doc) && doc->resource(QTextDocument::ImageResource, QUrl(name)).isNull())
    doc->addResource(QTextDocument::ImageResource, QUrl(name), data->Image);
  QTextImageFormat f;
  f.setName(name);
  f.setWidth(w);
  f.setHeight(h);
  InsertPositioned(cursor, f, position);
}

bool ImageAt(QTextDocument* doc, int position, QTextImageFormat* format) {
  if (!doc || position < 0 || position >= doc->characterCount() - 1) return false;
  if (doc->characterAt(position) != QChar::ObjectReplacementCharacter) return false;
  QTextCursor c(doc);
  c.setPosition(position);
  c.setPosition(position + 1, QTextCursor::KeepAnchor);
  const QTextCharFormat f = c.charFormat();
  if (!f.isImageFormat()) return false;
  if (format) *format = f.toImageFormat();
  return true;
}

bool SetImagePosition(QTextDocument* doc, int position, TImagePosition pos) {
  QTextImageFormat f;
  if (!ImageAt(doc, position, &f)) return false;
  QTextCursor c(doc);
  c.beginEditBlock();
  c.setPosition(position);
  c.setPosition(position + 1, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  InsertPositioned(c, f, pos);
  c.endEditBlock();
  return true;
}

// --- paragraphs ---------------------------------------------------------------------------

QList<TTabStop> TabStops(const QTextBlockFormat& format) {
  QList<TTabStop> out;
  for (const QTextOption::Tab& t : format.tabPositions()) {
    TTabStop s;
    s.PosTw = LayoutToTw(t.position);
    switch (t.type) {
      case QTextOption::RightTab: s.Kind = TTabKind::tkRight; break;
      case QTextOption::CenterTab: s.Kind = TTabKind::tkCenter; break;
      case QTextOption::DelimiterTab: s.Kind = TTabKind::tkDecimal; break;
      default: s.Kind = TTabKind::tkLeft; break;
    }
    out.append(s);
  }
  for (const QVariant& v : format.property(PropBarTabs).toList()) out.append({v.toInt(), TTabKind::tkBarTab});
  std::sort(out.begin(), out.end(), [](const TTabStop& a, const TTabStop& b) { return a.PosTw < b.PosTw; });
  return out;
}

void SetTabStops(QTextBlockFormat& format, const QList<TTabStop>& tabs, QChar decimalChar) {
  QList<QTextOption::Tab> qtabs;
  QVariantList bars;
  for (const TTabStop& s : tabs) {
    if (s.Kind == TTabKind::tkBarTab) { bars.append(s.PosTw); continue; }
    QTextOption::Tab t;
    t.position = TwToLayout(s.PosTw);
    switch (s.Kind) {
      case TTabKind::tkRight: t.type = QTextOption::RightTab; break;
      case TTabKind::tkCenter: t.type = QTextOption::CenterTab; break;
      case TTabKind::tkDecimal: t.type = QTextOption::DelimiterTab; t.delimiter = decimalChar; break;
      default: t.type = QTextOption::LeftTab; break;
    }
    qtabs.append(t);
  }
  std::sort(qtabs.begin(), qtabs.end(), [](const QTextOption::Tab& a, const QTextOption::Tab& b) { return a.position < b.position; });
  format.setTabPositions(qtabs);
  if (bars.isEmpty()) format.clearProperty(PropBarTabs);
  else format.setProperty(PropBarTabs, bars);
}

void InsertPageBreak(QTextCursor& cursor) {
  QTextBlockFormat bf = cursor.blockFormat();
  QTextCharFormat cf = cursor.charFormat();
  bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  bf.clearProperty(PropStyleName);
  cursor.insertBlock(bf, cf);
}

// --- tables -------------------------------------------------------------------------------

void SplitCellHorizontally(QTextTable* table, int row, int col) {
  if (!table || row < 0 || col < 0 || row >= table->rows() || col >= table->columns()) return;
  QTextTableCell cell = table->cellAt(row, col);
  if (cell.columnSpan() > 1) {
    // A merged cell gives back its last column.
    table->splitCell(cell.row(), cell.column(), cell.rowSpan(), cell.columnSpan() - 1);
    return;
  }
  QTextTableFormat tf = table->format();
  QList<QTextLength> widths = tf.columnWidthConstraints();
  table->insertColumns(col + 1, 1);
  for (int r = 0; r < table->rows(); ++r) {
    if (r == row) continue;
    QTextTableCell c = table->cellAt(r, col);
    if (c.row() != r) continue;  // covered by a vertical merge from above
    table->mergeCells(c.row(), c.column(), c.rowSpan(), c.columnSpan() + 1);
  }
  tf = table->format();
  if (widths.size() == table->columns() - 1 && col < widths.size()) {
    const QTextLength w = widths.at(col);
    const QTextLength half(w.type(), w.rawValue() / 2);
    widths[col] = half;
    widths.insert(col + 1, half);
    tf.setColumnWidthConstraints(widths);
    table->setFormat(tf);
  }
}

}  // namespace richtext
