// The pages of a long body found piece by piece: a paragraph that begins a page starts on a fresh
// page whatever came before it, so the text from one such paragraph to the next lays out alone as
// it does within the whole body, only a whole number of Qt's page heights further down. The pieces
// are laid out side by side in threads of their own; their vertical positions, added up, give the
// page of every field and bookmark of the body.

#include "richtext/PageLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <latch>
#include <cmath>
#include <memory>
#include <vector>

namespace richtext {

// What a piece's document takes over from the body, read before the pieces are laid out.
struct TPieceSetup {
  TPageSetup Page;
  QFont Font;
  QTextOption Option;
  bool DesignMetrics = false;
  QTextFrameFormat Root;
  QList<std::pair<QUrl, QImage>> Pictures;
};

struct TPageLayout::TPiece {
  int From = 0, To = 0;  // the body text copied: this piece and the first paragraph of the next
  int NextAt = -1;       // where the next piece's first paragraph starts in the copy (-1: last piece)
  // The copy, made in the body's thread and handed over without a thread, so that the thread that
  // lays it out takes it as its own (Qt objects made in one thread must not get children in
  // another). Null when it could not be made.
  std::unique_ptr<TRichDocument> Doc;
  std::atomic<bool> Ready{false};
  QList<int> Asked;  // positions in the copy whose height is wanted
  // The answers.
  bool Ok = false;
  QList<double> Y;
  double FirstY = 0, NextY = 0;  // of the copy's first paragraph, of the next piece's
  double Height = 0;             // of the whole copy
  QList<bool> Moved;             // its top-level tables, whether moved to the next page
  int Moves = 0;
};

namespace {

constexpr int kMaxRounds = 50;  // as many tables as the rounds over the whole body move at most

bool BeginsPage(const QTextBlock& block) {
  return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// The paragraphs where the body may be cut: each begins a page and comes to lie at the very top
// of it in the whole body as in a document of its own. Qt gives a paragraph after a paragraph the
// larger of the two margins between them (none after a table, none at the start of a document)
// and treats empty paragraphs and line breaks after a table apart.
QList<QTextBlock> CutPoints(QTextDocument* body) {
  QList<QTextBlock> cuts;
  bool first = true;
  QTextBlock previous;  // the item before, when it is a paragraph
  for (QTextFrame::iterator it = body->rootFrame()->begin(); !it.atEnd(); ++it) {
    const QTextBlock b = it.currentBlock();
    if (!b.isValid()) {
      previous = QTextBlock();
      first = false;
      continue;
    }
    if (!first && BeginsPage(b) && b.isVisible() && b.length() > 1 && !b.text().startsWith(QChar::LineSeparator)) {
      const double margin = previous.isValid() ? std::max(b.blockFormat().topMargin(), previous.blockFormat().bottomMargin()) : 0.0;
      if (margin == 0) cuts << b;
    }
    previous = b;
    first = false;
  }
  return cuts;
}

// The piece's copy with what it takes over from the body, made in the body's thread.
std::unique_ptr<TRichDocument> PieceCopy(const TPieceSetup& setup, QTextDocument* body, int from, int to) {
  auto doc = std::make_unique<TRichDocument>();
  doc->Page = setup.Page;
  QTextDocument* copy = doc->Body();
  copy->setPageSize(QSizeF(0, 0));
  copy->setDefaultFont(setup.Font);
  copy->setDefaultTextOption(setup.Option);
  copy->setUseDesignMetrics(setup.DesignMetrics);
  copy->rootFrame()->setFrameFormat(setup.Root);
  for (const auto& [name, picture] : setup.Pictures) copy->addResource(QTextDocument::ImageResource, name, picture);
  QTextCursor range(body);
  range.setPosition(from);
  range.setPosition(to, QTextCursor::KeepAnchor);
  QTextCursor(copy).insertFragment(range.selection());
  doc->MoveToThread(nullptr);
  return doc;
}

}  // namespace

void TPageLayout::LayOutPiece(TPiece& piece, bool keepAll) {
  piece.Ready.wait(false);
  const std::unique_ptr<TRichDocument> own = std::move(piece.Doc);
  if (!own) return;
  own->MoveToThread(QThread::currentThread());
  TRichDocument& doc = *own;
  QTextDocument* body = doc.Body();
  if (body->characterCount() - 1 != piece.To - piece.From) return;  // positions must match one for one
  TPageLayout layout(doc);
  layout.KeepAllTables = keepAll;
  layout.PrepareDocument(body, TwToPt(doc.Page.ContentWidthTw()), TwToPt(doc.Page.ContentHeightTw()));
  for (; piece.Moves < kMaxRounds; ++piece.Moves)
    if (!layout.KeepTablesTogether()) break;
  if (HasUnlaidBlocks(*body)) return;
  for (const int at : piece.Asked) piece.Y << layout.PositionY(body, at);
  piece.FirstY = layout.PositionY(body, 0);
  if (piece.NextAt >= 0) piece.NextY = layout.PositionY(body, piece.NextAt);
  piece.Height = body->documentLayout()->documentSize().height();
  for (QTextFrame* child : body->rootFrame()->childFrames())
    if (auto* t = qobject_cast<QTextTable*>(child)) piece.Moved << t->format().boolProperty(PropAutoBreak);
  piece.Ok = true;
}

bool TPageLayout::LayOutBetweenPageBreaks(int& pages) {
  QTextDocument* body = doc_.Body();
  const double h = LaidOutPageHeight(TwToPt(doc_.Page.ContentHeightTw()));
  if (h <= 0) return false;
  const QList<QTextBlock> cuts = CutPoints(body);
  if (cuts.size() < 2) return false;
  const int end = body->characterCount() - 1;
  std::vector<TPiece> pieces(size_t(cuts.size()) + 1);
  for (size_t i = 0; i < pieces.size(); ++i) {
    TPiece& p = pieces[i];
    p.From = i == 0 ? 0 : cuts[qsizetype(i) - 1].position();
    if (i < size_t(cuts.size())) {
      const QTextBlock next = cuts[qsizetype(i)];
      p.To = next.position() + next.length() - 1;
      p.NextAt = next.position() - p.From;
    } else {
      p.To = end;
    }
  }
  // The positions asked for: every field and every bookmark, in the piece they belong to.
  QList<int> asked;
  FieldTexts(body, [&asked](TFieldKind, const QString&, int pos) {
    asked << pos;
    return QString();
  });
  const QHash<QString, int> bookmarks = BookmarkPositions(body);
  for (auto it = bookmarks.cbegin(); it != bookmarks.cend(); ++it) asked << it.value();
  auto pieceOf = [&pieces](int position) {
    size_t i = 0;
    while (i + 1 < pieces.size() && pieces[i + 1].From <= position) ++i;
    return i;
  };
  for (const int at : asked) {
    TPiece& p = pieces[pieceOf(at)];
    p.Asked << at - p.From;
  }

  TPieceSetup setup;
  setup.Page = doc_.Page;
  setup.Font = body->defaultFont();
  setup.Option = body->defaultTextOption();
  setup.DesignMetrics = body->useDesignMetrics();
  setup.Root = body->rootFrame()->frameFormat();
  for (auto it = doc_.Images().cbegin(); it != doc_.Images().cend(); ++it) setup.Pictures.append({QUrl(it.key()), it.value().Image});

  // The pieces, taken in turn by a few threads of their own, the longest first; each starts as
  // soon as this thread has made its copy. This thread only copies and waits: in the main thread Qt
  // would turn a picture held as an image into a pixmap whenever it measures it.
  std::vector<size_t> order(pieces.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&pieces](size_t a, size_t b) { return pieces[a].To - pieces[a].From > pieces[b].To - pieces[b].From; });
  std::atomic<size_t> next{0};
  auto work = [&order, &pieces, &next, keepAll = KeepAllTables] {
    for (size_t k = next++; k < order.size(); k = next++) {
      TPiece& piece = pieces[order[k]];
      try {
        LayOutPiece(piece, keepAll);
      } catch (...) {
        piece.Ok = false;
      }
    }
  };
  // The helpers are threads of a pool that stay: Qt's fonts are cached per thread, and a thread
  // new for every report would load them again each time.
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool;
    p->setExpiryTimeout(-1);
    p->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 7));
    return p;
  }();
  const int helpers = std::min(pool->maxThreadCount(), int(pieces.size()));
  std::latch done(helpers);
  for (int t = 0; t < helpers; ++t)
    pool->start([&work, &done] {
      work();
      done.count_down();
    });
  for (const size_t i : order) {
    TPiece& piece = pieces[i];
    try {
      piece.Doc = PieceCopy(setup, body, piece.From, piece.To);
    } catch (...) {
      piece.Doc.reset();
    }
    piece.Ready = true;
    piece.Ready.notify_all();
  }
  done.wait();

  // Where each piece lies in the whole body: the next piece's first paragraph, laid out at the end
  // of a piece, lies where that piece's own copy has its first paragraph.
  int moves = 0;
  QList<double> offset;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const TPiece& p = pieces[i];
    if (!p.Ok) return false;
    moves += p.Moves;
    offset << (i == 0 ? 0.0 : pieces[i - 1].NextY + offset.last() - p.FirstY);
  }
  if (moves >= kMaxRounds) return false;
  QHash<int, int> pageAt;
  for (size_t i = 0; i < pieces.size(); ++i)
    for (qsizetype k = 0; k < pieces[i].Asked.size(); ++k) {
      const double y = pieces[i].Y[k] + offset[qsizetype(i)];
      // As TPageLayout::PageOfPosition counts on the whole body.
      pageAt.insert(pieces[i].Asked[k] + pieces[i].From, std::max(0, static_cast<int>(std::floor((y + 0.5) / h))));
    }
  const int count = std::max(1, static_cast<int>((pieces.back().Height + offset.last()) / h) + 1);
  const QList<TFieldText> texts = BodyFieldTexts([&pageAt](int position) { return pageAt.value(position, 0); }, count);
  if (!texts.isEmpty() && !FieldsLeaveLinesInPlace(texts)) return false;

  // The tables moved to the next page in the pieces move in the body, which stays without layout.
  QList<QTextTable*> tables;
  for (QTextFrame* child : body->rootFrame()->childFrames())
    if (auto* t = qobject_cast<QTextTable*>(child)) tables << t;
  QList<bool> moved;
  for (const TPiece& p : pieces) moved << p.Moved;
  if (moved.size() != tables.size()) return false;
  QTextCursor edit(body);
  edit.beginEditBlock();
  for (qsizetype i = 0; i < tables.size(); ++i) {
    if (!moved[i]) continue;
    QTextTableFormat f = tables[i]->format();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    f.setProperty(PropAutoBreak, true);
    tables[i]->setFormat(f);
  }
  edit.endEditBlock();
  PutFieldTexts(body, texts);
  pages = count;
  return true;
}

}  // namespace richtext
