#pragma once
// The editor's text view: zoom and the view modes of the editor window. The zoom lays the
// documents out on a device of the zoomed resolution, so fonts, indents, tables and pictures all
// grow alike. The page modes break the body into pages of the document's page set-up and draw
// them as sheets with gaps (and, in "Layout", the header and footer in the margins); the page
// margins travel as margins of the body's root frame, which no writer saves.
//
// TPagesView shows rendered pages: the thumbnail preview beside the text and the two-page view.

#include <QListWidget>
#include <QTextEdit>
#include <memory>

#include "richtext/RichDocument.h"

enum class TViewMode { Layout = 0, LayoutOhneKopfFuss = 1, Normal = 2, NormalSeitenumbruch = 3, Doppelseite = 4 };

class TEditorView : public QTextEdit {
  Q_OBJECT
public:
  explicit TEditorView(QWidget* parent = nullptr);

  // The documents the zoom applies to (body, header, footer) and the page they are set on.
  void SetDocuments(QTextDocument* body, QTextDocument* header, QTextDocument* footer);
  void SetPage(const richtext::TPageSetup& page);
  // The page fields of header and footer on the sheets: the document's print mode and page offset,
  // and the page count of its pagination.
  void SetPageFields(const richtext::TRichDocument* doc, int pageCount);
  // The text of the page header or footer shown on a sheet (from 0) in "Layout"; empty where the
  // print mode leaves it out.
  QString SheetText(bool footer, int sheet) const;
  // Gives a body that got new content its page margins again; the undo history of loading is
  // dropped with it (loading is no step to take back).
  void PrepareBody();

  void SetZoom(int percent);
  int Zoom() const { return zoom_; }
  void SetMode(TViewMode mode);
  TViewMode Mode() const { return mode_; }
  bool Paged() const;
  // Height of one page with its gap in device pixels; 0 outside the page modes.
  double PageStep() const;
  // The page (from 0) the view shows a position of the body on; 0 outside the page modes.
  int PageOfPosition(int position) const;
  // Lays the shown document out again for the current mode (after a document was put in).
  void Relayout();

  static constexpr int kMinZoom = 10, kMaxZoom = 500;
  static constexpr int kGapTw = 360;  // the grey gap between two sheets

protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

private:
  double Dpi() const;
  double Scale() const { return Dpi() / 1440.0; }  // device pixels per twip
  bool BodyShown() const { return document() == body_; }
  void PaintSheets(QPainter& p);
  void PaintHeaderFooter(QPainter& p, QTextDocument* d, int sheet, const QRectF& rect);
  std::unique_ptr<QTextDocument> FilledOnSheet(QTextDocument* d, int sheet) const;
  QTextDocument* body_ = nullptr;
  QTextDocument* header_ = nullptr;
  QTextDocument* footer_ = nullptr;
  richtext::TPageSetup page_;
  const richtext::TRichDocument* fieldsOf_ = nullptr;
  int pageCount_ = 1;
  double bodyHeight_ = 0;  // of the body's text laid out so far, as its layout reported it
  QMetaObject::Connection bodySize_;
  int zoom_ = 100;
  TViewMode mode_ = TViewMode::Layout;
  bool relayouting_ = false;
  bool pending_ = false;
};

// Pages rendered as pictures, one after another (thumbnails) or two side by side.
class TPagesView : public QListWidget {
  Q_OBJECT
public:
  TPagesView(int pixelWidth, QWidget* parent = nullptr);
  // Shows pictures of the pages (TPageLayout::PageImage); a very long document shows its first
  // kMaxPages.
  void SetPages(const QList<QImage>& pages);
  static constexpr int kMaxPages = 300;
  void SetCurrentPage(int page);
  int PixelWidth() const { return width_; }

signals:
  void PageClicked(int page);

private:
  int width_;
};

// The zoom device of a resolution (kept for the program's life: documents refer to it).
QPaintDevice* ZoomDevice(int dpi);
// The resolution layout units of a document without a device refer to (the screen's).
double BaseDpi();
