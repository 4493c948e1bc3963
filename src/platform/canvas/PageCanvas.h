#pragma once
// A drawing page measured in millimetres from its top-left corner, X to the right, Y downward.
// Every drawing call is recorded as a primitive with the pen, brush and transformation in force;
// the recording is played back to any painter (screen, PDF, SVG, bitmap) scaled to the target,
// and tests read the primitives (texts with their positions) without rendering.
//
// Fonts are given by family, em size in millimetres and style; text positions are either the top
// of the line box (the baseline lies one ascent below) or the baseline itself.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

class QPainter;

namespace canvas {

struct TFont {
  QString family = QStringLiteral("Arial");
  double sizeMm = 2.5;  // em size
  bool bold = false;
  bool italic = false;
  bool operator==(const TFont&) const = default;
};

struct TPen {
  QColor color = Qt::black;
  double widthMm = 0.18;
  bool none = false;
  static TPen None() { return TPen{Qt::black, 0, true}; }
};

struct TBrush {
  QColor color = Qt::white;
  bool none = true;
  static TBrush Solid(const QColor& c) { return TBrush{c, false}; }
  static TBrush None() { return TBrush{}; }
};

enum class TTextOrigin { Top, Baseline };
enum class TTextAlign { Left, Right, Centre };

// Flags of text drawn into a rectangle.
enum TRectTextFlag {
  rtfLeft = 0,
  rtfCentre = 1,
  rtfRight = 2,
  rtfWrap = 4,          // break at blanks to the rectangle's width
  rtfWholeLines = 8,    // draw only lines that fit the rectangle's height entirely
  rtfVCentre = 16,
};

enum class TPrimitiveKind { Line, Rect, RoundRect, Ellipse, Polygon, Path, Text, Image };

struct TPrimitive {
  TPrimitiveKind kind = TPrimitiveKind::Line;
  TPen pen;
  TBrush brush;
  QTransform transform;      // page transformation in force when drawn
  QRectF rect;               // Rect, RoundRect, Ellipse, Image; Text: the line box of the text
  QPointF p1, p2;            // Line; Text: p1 = baseline start
  double rx = 0, ry = 0;     // RoundRect corner radii
  QVector<QPointF> points;   // Polygon
  QPainterPath path;         // Path
  QString text;              // Text
  TFont font;                // Text
  QColor textColor = Qt::black;
  QImage image;              // Image
};

class TPageCanvas {
public:
  TPageCanvas(double widthMm, double heightMm);

  double Width() const { return width_; }
  double Height() const { return height_; }

  // Drawing state.
  void SetPen(const TPen& pen) { pen_ = pen; }
  void SetPen(const QColor& color, double widthMm) { pen_ = TPen{color, widthMm, false}; }
  void SetBrush(const TBrush& brush) { brush_ = brush; }
  const TPen& Pen() const { return pen_; }
  const TBrush& Brush() const { return brush_; }
  void SetTextColor(const QColor& c) { textColor_ = c; }
  // The page transformation (applied to everything drawn afterwards).
  void Rotate(double degrees);          // prepended, as a rotation about the page origin
  void Translate(double dx, double dy);
  void ResetTransform() { transform_ = QTransform(); }
  QTransform Transform() const { return transform_; }

  // Shapes, in millimetres.
  void Line(double x1, double y1, double x2, double y2);
  void Rect(double left, double top, double right, double bottom);
  void RoundRect(double left, double top, double right, double bottom, double cornerW, double cornerH);
  void Ellipse(double left, double top, double right, double bottom);
  void Polygon(const QVector<QPointF>& points);
  void DrawPath(const QPainterPath& path);  // outline with the pen, filled with the brush
  void Image(const QRectF& target, const QImage& image);

  // One line of text. With Top the given Y is the top of the line box; with Baseline the baseline.
  // Alignment refers to the advance width of the text.
  void Text(double x, double y, const QString& text, const TFont& font, TTextOrigin origin = TTextOrigin::Top,
            TTextAlign align = TTextAlign::Left);
  // Text laid out in a rectangle (flags of TRectTextFlag); lines break at "\r\n", "\n" and, with
  // rtfWrap, at blanks. Returns the height used.
  double TextInRect(const QRectF& rect, const QString& text, const TFont& font, int flags);

  // Measuring (millimetres). InkBounds: the bounding box of the glyph outlines with the text's
  // origin at the top-left of its line box; Advance: the advance width.
  static QRectF InkBounds(const QString& text, const TFont& font);
  static double Advance(const QString& text, const TFont& font);
  static double Ascent(const TFont& font);
  static double LineSpacing(const TFont& font);
  // The outline of a text as a path, origin at the top of the line box.
  static QPainterPath TextPath(const QString& text, const TFont& font, const QPointF& topLeft);

  // The recording.
  const QVector<TPrimitive>& Primitives() const { return items_; }
  // Every text drawn, in drawing order.
  QStringList Texts() const;
  // Texts whose line box starts within `tolMm` of (x, y) (top origin).
  QStringList TextsNear(double x, double y, double tolMm = 0.6) const;
  bool Empty() const { return items_.isEmpty(); }

  // Plays the page back to a painter whose coordinate system maps `target` to the page.
  void Render(QPainter& painter, const QRectF& target) const;

private:
  void Add(TPrimitive p);
  double width_, height_;
  TPen pen_;
  TBrush brush_;
  QColor textColor_ = Qt::black;
  QTransform transform_;
  QVector<TPrimitive> items_;
};

}  // namespace canvas
