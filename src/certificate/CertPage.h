#pragma once
// One open certificate page: the page canvas with the pages' colours and fonts and the drawing
// primitives every page uses (texts with check boxes and alignment, check boxes, pictures,
// section boxes, the issuer block, the emissions line, the scale arrows, the justified text
// blocks of the page text file, the frame's law-date line and the draft watermark).
//
// Positions are millimetres from the page's top-left corner; the arguments the forms give in
// tenths of a millimetre (section boxes, pictures, scale arrows) are taken as such.

#include <QColor>
#include <QDate>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "canvas/PageCanvas.h"
#include "certificate/CertificateContext.h"

namespace certificate {

inline const QColor kOrange(254, 182, 22);
inline const QColor kLightOrange(254, 226, 152);
inline const QColor kGrey(210, 210, 210);
inline const QColor kLinePen(10, 10, 10);

// Options of DrawCertText.
enum TTextOption {
  toCheckBox = 1,
  toRight = 2,
  toUnderline = 4,
  toNoCapOffset = 8,
  toCentre = 16,
  toCircle = 32,
};

inline canvas::TFont Arial(double size, bool bold = false) { return canvas::TFont{QStringLiteral("Arial"), size, bold}; }
inline canvas::TFont Roboto(double size, bool bold = false) {
  return canvas::TFont{QStringLiteral("Roboto Condensed"), size, bold};
}

class TCertPage {
public:
  // resource: resolves a relative name of the resource folder ("BMP/PU2.png").
  TCertPage(double widthMm, double heightMm, std::function<QString(const QString&)> resource);

  canvas::TPageCanvas& Canvas() { return *canvas_; }
  std::unique_ptr<canvas::TPageCanvas> Take() { return std::move(canvas_); }

  // Canvas state, as the forms set it: pen colour and width in mm, a solid brush or none.
  void Pen(const QColor& c, double widthMm) { canvas_->SetPen(c, widthMm); }
  void Fill(const QColor& c) { canvas_->SetBrush(canvas::TBrush::Solid(c)); }
  void NoFill() { canvas_->SetBrush(canvas::TBrush::None()); }
  void LinePen() { Pen(kLinePen, 0.18); }
  void FinePen() { Pen(Qt::black, 0.15); }

  // Shapes in millimetres.
  void Line(double x1, double y1, double x2, double y2);  // with the line pen
  void HLine(double y, double x1, double x2) { Line(x1, y, x2, y); }
  void VLine(double x, double y1, double y2) { Line(x, y1, x, y2); }
  void Rect(double l, double t, double r, double b) { canvas_->Rect(l, t, r, b); }
  void RoundRect(double l, double t, double r, double b, double corner = 5.5) { canvas_->RoundRect(l, t, r, b, corner, corner); }
  void Ellipse(double l, double t, double r, double b) { canvas_->Ellipse(l, t, r, b); }
  // A filled box: the pen in the fill colour.
  void FilledRect(double l, double t, double r, double b, const QColor& c, double penMm = 0.1);
  void FilledRoundRect(double l, double t, double r, double b, const QColor& c, double penMm = 1.2, double corner = 5.5);

  // One text (Algorithms of the forms: Point.Y is the top of the capitals unless toNoCapOffset).
  void Text(const QString& text, const canvas::TFont& font, double x, double y, int options = 0, bool ticked = false,
            const QString& suffix = QString(), const canvas::TFont& suffixFont = Arial(1.5));
  void Right(const QString& text, const canvas::TFont& font, double x, double y) { Text(text, font, x, y, toRight); }
  void Centre(const QString& text, const canvas::TFont& font, double x, double y) { Text(text, font, x, y, toCentre); }
  void CheckBox(bool ticked, double x, double y, double size);
  void CheckCross(double x, double y, double size);
  // Text wrapped in a layout rectangle (lines that do not fit entirely are left out).
  void TextInRect(const QString& text, const canvas::TFont& font, double x, double y, double w, double h,
                  bool centred = false);
  static QRectF MeasureTextBounds(const QString& text, const canvas::TFont& font);

  // A PNG of the resource folder (or an absolute path) into the box (tenths of a mm) on a
  // background colour (invalid colour: transparent). Throws EOutputException when it cannot be
  // loaded.
  void Picture(const QString& file, int widthT, int heightT, int xT, int yT, const QColor& back = Qt::white);
  // Section box with its heading bar (tenths of a mm); caption font default Arial 4.5 bold.
  void SectionBox(int leftT, int topT, int rightT, int bottomT, const QString& caption,
                  const canvas::TFont* font = nullptr);
  void IssuerBlock(bool lower, const QDate& issueDate, const TIssuer& issuer);
  void EmissionsBar(double y, double value);
  void ScaleArrow(int xT, int yT, const QString& caption, double value, bool below);
  void AdvertScaleArrow(int xT, int yT, const QString& caption, double value);
  // Lines first..last of the page text file, justified between x and right from y.
  void TextBlock(const QStringList& lines, int first, int last, const canvas::TFont& font, double x, double right,
                 double y, const canvas::TFont& emphasis);
  void LawDateLine(const QString& dateText);
  void DraftWatermark();

private:
  std::unique_ptr<canvas::TPageCanvas> canvas_;
  std::function<QString(const QString&)> resource_;
};

// Words of a text: leading white space (and CR, LF) skipped, words end at a separator, CR, LF
// or the end; empty words are dropped.
QStringList SplitWords(const QString& separators, const QString& whiteSpace, const QString& text);

// A per-area or per-factor value; 0 when the divisor is 0 (a variant without reference area
// draws no value instead of an infinite one).
inline double PerUnit(double value, double divisor) { return divisor != 0 ? value / divisor : 0.0; }

// "%.1n" and siblings with the program's decimal comma.
QString Fmt(const char* format, double value);

}  // namespace certificate
