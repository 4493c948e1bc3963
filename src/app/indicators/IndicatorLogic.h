#pragma once
// What the result indicator panels show, computed without a window: scales, bar values, label
// texts and colours, marker positions and the efficiency-house levels. Positions are design
// pixels at 96 dpi; the panels scale them to the screen.

#include <QColor>
#include <QString>
#include <array>

enum TSonderStatus { sostNotOK = 0, sostOK = 1, sostKfW = 2, sostNone = 3, sostINactive = 4 };

// Colours of the panels.
namespace indicator_colors {
inline const QColor kGreenCell(51, 187, 51);
inline const QColor kRedCell(255, 68, 68);
inline const QColor kGreenText(0, 119, 0);
inline const QColor kDarkRedText(119, 0, 0);
inline const QColor kBlackText(0, 0, 0);
}  // namespace indicator_colors

// A value within this much of its limit meets it.
inline constexpr double kLimitTolerance = 1e-5;

enum class TLabelTone { Black, Green, DarkRed };

struct TScaleBar {
  std::array<QString, 5> ScaleLabels;  // labels 1 to 5 ("|30" …); label 0 stays "|0"
  int BarMax = 0, BarPos = 0, BarOverload = 0;
  bool MarkerVisible = false;
  int MarkerLeft = 0;
  QString LimitText;
  bool LimitLeftAligned = true;
  int LimitX = 0;  // left edge when left-aligned, right edge otherwise
};

// The tick step m for the larger of value and limit (5m is always above it).
double ScaleStep(double x);
TScaleBar DrawScaleBar(double limit, double value, bool enev, bool kfw, const QString& valueText,
                       const QString& limitFormat);

struct TBarIndicator {
  TScaleBar Scale;
  QString BarText;
  bool Overload = false;
  // The bar judges the value against a requirement (green below the limit, red above it); without
  // one, as in a free calculation, it shows the value in a neutral colour.
  bool Verdict = false;
  TLabelTone Tone = TLabelTone::Black;
  QString ToolTip;
};

// `notAvailable`: why the permitted value is missing (empty when it is there); the bar then shows
// the value alone, no marker, and the limit label says "nicht verfügbar".
TBarIndicator QpIndicator(double qp, double zulQp, bool enev, bool kfw, const QString& prefixZulQp,
                          const QString& notAvailable = QString());
TBarIndicator HtIndicator(double ht, double zulHt, bool enev, bool kfw);
TBarIndicator RefHtIndicator(double ht, double refHt, bool enev, bool kfw);
TBarIndicator GWPIndicator(double gwp, double zulGwp, bool enev, bool kfw);
TBarIndicator QpneIndicator(double qpne, double zulQpne, bool enev, bool kfw);

struct TEEIndicator {
  int BarMax = 200, BarOverload = 100, BarPos = 0;
  QString BarText;
  QString LabelText;
  bool Met = false;  // green bar; red otherwise
};
// `required`: the law proof judges the requirement, so nothing met is a failed proof, not "kein Nachweis".
TEEIndicator EEIndicator(double eewg, double eeDeckung, bool pausch, bool required = false);

enum class TCellState { Neutral, Green, Red };

struct TFundingInput {
  double Qp = 0, ZulQp = 0, Ht = 0, RefHt = 0, EEWG = 0;
  bool KfW = false, EE_WRG = false;
  int KfWNWGStatus = -1;
  TSonderStatus Sonder1 = sostNotOK;
};

struct TFundingLevels {
  bool Active = false;
  // Cells left to right: EH 40, EH 55, EH 70, EH 85, EH 160, EE.
  std::array<TCellState, 6> Cells{};
  std::array<QString, 6> Captions;
  int Level = 0;  // b: 0 none … 5 (residential) / 4 (non-residential)
  QString QpLabel, HtLabel;
  int QpMarker = 400, HtMarker = 400;
  bool QpLabelLeft = true, HtLabelLeft = true;
  // Special-proof panels, filled when Sonder1 is sostKfW.
  bool SonderFilled = false;
  std::array<QString, 2> SonderCaption;
  std::array<bool, 2> SonderGreen{};
  enum { MeanUNone, MeanUReset, MeanUApply } MeanU = MeanUNone;
};
TFundingLevels FundingLevels(const TFundingInput& in);

// Colour of an efficiency class of the renovation roadmap (index 0 … 9); invalid for 10 and more.
QColor ISFPClassColor(int index, const QColor& buttonFace);
