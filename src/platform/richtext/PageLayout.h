#pragma once
// Pagination of a rich-text document and its PDF output. The body is laid out in points on
// pages of the document's content area; header and footer are drawn in the margins of every
// page the print mode allows, with their page fields filled per page. Page references, page
// numbers and page counts of the body are filled from the same pagination, so the table of
// contents and the free-space check agree with the pages of the PDF.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QImage>
#include <QTextFormat>
#include <QString>
#include <functional>
#include <memory>

#include "richtext/RichDocument.h"

class QPainter;
class QPagedPaintDevice;
class QTextTable;

namespace richtext {

// Widens the columns of fixed width whose longest word does not fit, taking the room from the
// columns with width to spare, so that the table keeps its width and words are not broken inside
// ("Verschattungsf|aktor"). The layout runs it on every table; false when nothing changed.
bool FitColumnsToWords(QTextTable& table);

struct TPdfOptions {
  QString Title;     // the file name without its folder
  QString Producer;  // the program title
  QString Author;
  QString Keywords;
  bool GraphicsAsBitmap = false;
  bool Compress = true;
  bool Secure = false;
  int Resolution = 600;
};

// The page height Qt lays a document out with: it keeps lengths in 1/64 points, so page k starts at
// k times the rounded height (on a page of 741,1 points, 0,6 points above k × 741,1 by page 100).
double LaidOutPageHeight(double height);

// The new text of a field: the fragment at `pos` of `len` characters shows `text`.
struct TFieldText {
  int pos;
  int len;
  QTextCharFormat fmt;
  QString text;
};

class TPageLayout {
 public:
  explicit TPageLayout(TRichDocument& doc);

  // Lays the body out and fills its fields (twice when page references change the text).
  // Returns the number of pages.
  int Layout();
  int PageCount() const;
  // Page (from 0) and vertical position on it (twips from the top of the content area) of a
  // position in the body; Layout() must have run.
  int PageOfPosition(int position) const;
  double YOnPageTw(int position) const;
  // The same vertical position without laying the whole document out: only the text since the
  // last explicit page break before `position` is laid out (a page break starts a fresh page).
  // Used while a report is written, when the document is far from finished.
  static double TailYOnPageTw(TRichDocument& doc, int position);
  // Tables that must not be split across pages (all of them when set, else those marked
  // PropKeepTogether) start on the next page when they would cross a page end and fit on one.
  bool KeepAllTables = false;
  // The document is a copy nothing else points into (printing, PDF, page view). Its body's text is
  // then laid out anew piece by piece, each kept table decided as it arrives: one layout of the
  // body instead of one more for every table moved. Cursors and table pointers into the body do
  // not survive Layout(); in the program's main thread the pictures are held as pixmaps.
  bool RebuildBody = false;
  // False when the caller keeps only the text of the document (to save it), not its layout: the
  // last field texts, where they cannot move a line, then go in without the body being laid out
  // again, and the body is left without layout. In the program's main thread the pictures are then
  // held as pixmaps.
  bool KeepLayout = true;
  // Asked between the steps of Layout(): true ends it early (its page count then means nothing).
  std::function<bool()> Cancelled;
  // Page number offset added to every page number shown ("PageOffset").
  int PageOffset() const;
  // The tables of the body's top level (their indexes among them) that Layout() moved to the next
  // page so as not to split them.
  QList<int> MovedTables() const;
  // What each page reference of the body shows on these pages ("?" where its bookmark is
  // missing), by the bookmark it names; Layout() must have run.
  QHash<QString, QString> PageRefTexts() const;

  // Paints one page with header and footer; the painter works in points from the page's top
  // left corner.
  void PaintPage(QPainter& painter, int page);
  // The page as a picture `pixelWidth` wide, framed by a thin grey line (a thumbnail). Any thread
  // may draw the pages of a document it owns.
  QImage PageImage(int page, int pixelWidth);
  // Writes the whole document as PDF. Throws std::runtime_error when the file cannot be written.
  // Prints every page on a paint device of a printer (or any device with a resolution).
  void Print(QPagedPaintDevice& device);
  // Returns the number of pages written.
  int WritePdf(const QString& path, const TPdfOptions& options);

 private:
  void PrepareDocument(QTextDocument* doc, double width, double height);
  QList<TFieldText> BodyFieldTexts() const;
  QList<TFieldText> BodyFieldTexts(const std::function<int(int)>& pageOf, int count) const;
  // The pages of a body without layout, its pieces between page breaks laid out side by side in
  // documents of their own; false where the pieces would not lay out as the whole body does.
  bool LayOutBetweenPageBreaks(int& pages);
  struct TPiece;
  static void LayOutPiece(TPiece& piece, bool keepAll);
  static bool HasUnlaidBlocks(QTextDocument& doc);
  bool FieldsLeaveLinesInPlace(const QList<TFieldText>& texts) const;
  bool Kept(const QTextTableFormat& format) const;
  void LayOutPieceByPiece();
  bool MoveToNextPage(QTextTable& table);
  bool KeepTablesTogether();
  // The first paragraph of the body's top level whose first line crosses a page end (Qt leaves
  // one there in a few cases, such as after a table and the empty paragraph it hides there) starts
  // the next page. False when there is none.
  bool BreakStraddlingParagraph();
  void FillPageFields(QTextDocument* doc, int page);
  bool ShowsHeaderFooter(int page) const;
  double PositionY(QTextDocument* doc, int position) const;
  TRichDocument& doc_;
  friend class TPageTail;
};

// The vertical position on its page of the write position while a document is being written, as
// TPageLayout::TailYOnPageTw gives it, for one position after the other: the text since the last
// explicit page break stays laid out in a scratch document between two calls, and a call lays out
// only what was written since the last one. Whatever changes at or before the text already laid
// out (or a page break after it) starts the scratch document afresh.
class TPageTail {
 public:
  explicit TPageTail(TRichDocument& doc);
  ~TPageTail();
  TPageTail(const TPageTail&) = delete;
  TPageTail& operator=(const TPageTail&) = delete;
  double YOnPageTw(int position);

 private:
  void Forget();
  void Append(int from, int to);
  // Drops the held text before the last paragraph that Qt put at the top of a page (the layout
  // from there on does not depend on what came before it).
  void CutAtPageTop();
  TRichDocument& doc_;
  QPointer<QTextDocument> body_;  // the body the scratch document copies
  std::unique_ptr<QTextDocument> scratch_;
  // The body text [start_, end_) the scratch document holds: from the page's first block up to a
  // block of the body's top level; the scratch document's last (empty) block stands for it.
  int start_ = -1, end_ = -1;
  int tailAt_ = -1;  // scratch position of the measured block's text and caret line after the held text
  int cut_ = -1;      // body position of the scratch document's first character (start_ or a later page top)
  double shiftY_ = 0;  // height of the pages dropped before cut_, in points of the layout
  bool cutFresh_ = false;  // the scratch document was cut and not yet measured
  QTextBlockFormat endFormat_;      // of the body block at end_ when the text was copied
  QTextCharFormat endCharFormat_;
  int widthTw_ = 0, heightTw_ = 0;
  QMetaObject::Connection watch_;
};

// The fields of a document whose shown text differs from what `value` returns for them (a null
// text leaves a field as it is).
template <typename F>
QList<TFieldText> FieldTexts(QTextDocument* doc, F&& value);
// Puts the texts in, all in one edit (the positions are those before it).
void PutFieldTexts(QTextDocument* doc, const QList<TFieldText>& texts);

// The tables of a document's top level, in document order.
QList<QTextTable*> TopLevelTables(QTextDocument* doc);
// A screen view breaks where print does: the tables of `body` listed in `moved` (indexes among its
// top-level tables, as TPageLayout::MovedTables gives them for a copy of it) start a page, and
// those moved so before and no longer listed do not. Nothing happens when the body does not have
// `tables` tables at its top level (it changed since the copy). True when a table changed.
bool ApplyMovedTables(QTextDocument* body, const QList<int>& moved, int tables);
// Whether ApplyMovedTables would change a table.
bool MovedTablesDiffer(QTextDocument* body, const QList<int>& moved, int tables);

// The text of a page field on page `page` (from 0) of `count` pages, page numbers shifted by
// `offset`; a null text for the fields that depend on more than the page (page references).
QString PageFieldText(TFieldKind kind, int page, int count, int offset);
// Whether header and footer stand on page `page` (from 0) of `count` pages in a print mode.
bool ShowsHeaderFooter(THeaderFooterMode mode, int page, int count);

// Replaces the shown text of every field of a document for which `value` returns a text;
// returns true when anything changed.
template <typename F>
bool ReplaceFieldTexts(QTextDocument* doc, F&& value);

}  // namespace richtext

#include "richtext/PageLayout.inl"
