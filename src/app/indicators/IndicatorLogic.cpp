#include "app/indicators/IndicatorLogic.h"

#include <algorithm>
#include <cmath>

#include "kernel/rules/FundingLevels.h"
#include "shared/NumberFormat.h"

namespace {

QString F(const char* fmt, double v) { return Format(QString::fromUtf8(fmt), {v}); }
QString F2(const char* fmt, double a, double b) { return Format(QString::fromUtf8(fmt), {a, b}); }
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }
int RoundI(double v) { return static_cast<int>(Round(v)); }

// The common rule of the bars whose value must stay below the limit: within the tolerance the
// limit is met.
TBarIndicator LimitBar(double value, double limit, bool enev, bool kfw, const char* valueFmt,
                       const QString& limitFormat, const char* plainFmt, const char* belowFmt,
                       const char* aboveFmt, bool colouredLabel) {
  TBarIndicator r;
  r.Scale = DrawScaleBar(limit, value, enev, kfw, F(valueFmt, value), limitFormat);
  if (limit == 0 || value == 0) {
    r.BarText = F(plainFmt, value);
    return r;
  }
  r.Overload = true;
  r.Verdict = enev || kfw;
  const double pct = (value / limit - 1) * 100;
  if (value <= limit + kLimitTolerance) {
    r.Tone = colouredLabel && enev ? TLabelTone::Green : TLabelTone::Black;
    r.BarText = F2(belowFmt, value, pct);
  } else {
    r.Tone = colouredLabel && enev ? TLabelTone::DarkRed : TLabelTone::Black;
    r.BarText = F2(aboveFmt, value, pct);
  }
  return r;
}

}  // namespace

double ScaleStep(double x) {
  if (x < 10) return (Trunc(2 * x) + 1) / 10.0;
  if (x < 1000) return (Trunc(x / 50) + 1) * 10.0;
  if (x < 10000) return (Trunc(x / 500) + 1) * 100.0;
  return (Trunc(x / 5000) + 1) * 1000.0;
}

TScaleBar DrawScaleBar(double limit, double value, bool enev, bool kfw, const QString& valueText,
                       const QString& limitFormat) {
  TScaleBar s;
  const double m = ScaleStep(std::max(value, limit));
  for (int i = 1; i <= 5; ++i) {
    const double t = i * m;
    QString text;
    if (m < 1)
      text = F("%.2f", t);
    else if (m < 10)
      text = F("%.1f", t);
    else if (m < 10000)
      text = F("%.0f", t);
    else
      text = F("%.0fK", t / 1000);
    s.ScaleLabels[i - 1] = QLatin1Char('|') + text;
  }
  const double factor = m < 100 ? 1000 : 10;
  s.BarMax = RoundI(5 * m * factor);
  s.BarPos = RoundI(value * factor);
  s.BarOverload = RoundI(limit * factor);
  if (limit > 0 && (enev || kfw)) {
    s.MarkerVisible = true;
    s.MarkerLeft = RoundI(limit * 192 / (5 * m));
    s.LimitText = Format(limitFormat, {limit});
  } else {
    s.MarkerVisible = false;
    s.MarkerLeft = 0;
    s.LimitText = limit != 0 ? Format(limitFormat, {limit}) : valueText;
  }
  if (s.MarkerLeft < 96) {
    s.LimitLeftAligned = true;
    s.LimitX = s.MarkerLeft + 14;
  } else {
    s.LimitLeftAligned = false;
    s.LimitX = s.MarkerLeft + 2;
  }
  return s;
}

TBarIndicator QpIndicator(double qp, double zulQp, bool enev, bool kfw, const QString& prefixZulQp, const QString& notAvailable) {
  if (!notAvailable.isEmpty()) {
    TBarIndicator r = LimitBar(qp, 0, enev, kfw, "qp = %.1f kWh/(m²a)", prefixZulQp + QStringLiteral(" qp = %.1f kWh/(m²a)"), "%.1f",
                               "%.1f (%.1f %%)", "%.1f (+%.1f %%)", true);
    r.Scale.MarkerVisible = false;
    r.Scale.LimitText = prefixZulQp + QStringLiteral(" qp nicht verfügbar");
    r.Tone = TLabelTone::Black;
    r.ToolTip = notAvailable;
    return r;
  }
  return LimitBar(qp, zulQp, enev, kfw, "qp = %.1f kWh/(m²a)", prefixZulQp + QStringLiteral(" qp = %.1f kWh/(m²a)"),
                  "%.1f", "%.1f (%.1f %%)", "%.1f (+%.1f %%)", true);
}

TBarIndicator HtIndicator(double ht, double zulHt, bool enev, bool kfw) {
  return LimitBar(ht, zulHt, enev, kfw, "Ht' = %.3f W/(m²K)", QStringLiteral("zul. Ht' = %.3f W/(m²K)"), "%.3f",
                  "%.3f (%.1f %%)", "%.3f (+%.1f %%)", true);
}

TBarIndicator RefHtIndicator(double ht, double refHt, bool enev, bool kfw) {
  return LimitBar(ht, refHt, enev, kfw, "Ht' = %.3f W/(m²K)", QStringLiteral("Ref. Ht' = %.3f W/(m²K)"), "%.3f",
                  "%.3f (%.1f %%)", "%.3f (+%.1f %%)", false);
}

TBarIndicator GWPIndicator(double gwp, double zulGwp, bool enev, bool kfw) {
  TBarIndicator r;
  r.Scale = DrawScaleBar(zulGwp, gwp, enev, kfw, F("GWP = %.1f kg/(m²a)", gwp), QStringLiteral("QNG GWP = %.1f kg/(m²a)"));
  if (gwp < kLimitTolerance || zulGwp < kLimitTolerance) {
    r.Scale.BarPos = 0;
    r.BarText = QStringLiteral("kein Nachweis");
    r.Scale.LimitText = QStringLiteral("QNG GWP");
    return r;
  }
  r.Overload = true;
  r.Verdict = true;
  const double pct = (gwp / zulGwp - 1) * 100;
  const bool met = gwp <= zulGwp + kLimitTolerance;
  r.Tone = met ? TLabelTone::Green : TLabelTone::DarkRed;
  r.BarText = F2(met ? "%.1f (%.1f %%)" : "%.1f (+%.1f %%)", gwp, pct);
  return r;
}

TBarIndicator QpneIndicator(double qpne, double zulQpne, bool enev, bool kfw) {
  TBarIndicator r;
  r.Scale = DrawScaleBar(zulQpne, qpne, enev, kfw, F("Qp,ne = %.1f kWh/(m²a)", qpne),
                         QStringLiteral("QNG Qp,ne = %.1f kWh/(m²a)"));
  if (qpne < kLimitTolerance) {
    r.Scale.BarPos = 0;
    r.BarText = QStringLiteral("kein Nachweis");
    r.Scale.LimitText = QStringLiteral("QNG Qp,ne");
    return r;
  }
  if (zulQpne < kLimitTolerance) {
    r.BarText = F("%.1f", qpne);
    return r;
  }
  r.Overload = true;
  r.Verdict = true;
  const double pct = (qpne / zulQpne - 1) * 100;
  const bool met = qpne <= zulQpne + kLimitTolerance;
  r.Tone = met ? TLabelTone::Green : TLabelTone::DarkRed;
  r.BarText = F2(met ? "%.1f (%.1f %%)" : "%.1f (+%.1f %%)", qpne, pct);
  return r;
}

TEEIndicator EEIndicator(double eewg, double eeDeckung, bool pausch, bool required) {
  TEEIndicator r;
  if (eewg == 0 && !required) {
    r.BarText = QStringLiteral("kein Nachweis");
    r.LabelText = QStringLiteral("Nachweis erneuerbare Energie");
    return r;
  }
  // The obligation is met from 100 % on, within the same tolerance as the limits above.
  r.Met = eewg >= 1 - kLimitTolerance;
  r.BarPos = RoundI(eeDeckung * 100);
  r.BarText = F("%.1f %%", eeDeckung * 100);
  r.LabelText = pausch ? QStringLiteral("EE pauschale Erfüllungsoption") : F("Nachweis EE zu %.1f %% erfüllt", eewg * 100);
  return r;
}

TFundingLevels FundingLevels(const TFundingInput& in) {
  TFundingLevels r;
  if (!in.KfW || !(in.ZulQp > 0.001) || !(in.RefHt > 0.001)) {
    r.Cells.fill(TCellState::Neutral);
    r.QpMarker = r.HtMarker = 400;
    r.QpLabelLeft = r.HtLabelLeft = true;
    return r;
  }
  r.Active = true;
  enum { c40, c55, c70, c85, c160, cEE };
  r.Cells.fill(TCellState::Red);
  const bool residential = in.KfWNWGStatus == -1;
  if (residential) {
    r.Captions = {QStringLiteral("EH 40"), QStringLiteral("EH 55"), QStringLiteral("EH 70"), QStringLiteral("EH 85"),
                  QStringLiteral("EH 160"), QStringLiteral("EE")};
  } else {
    r.Captions = {QStringLiteral("EG 40"), QStringLiteral("EG 55"), QStringLiteral("EG 70"), QString(),
                  QStringLiteral("EG 160"), QStringLiteral("EE")};
    r.Cells[c85] = TCellState::Neutral;
  }
  r.QpLabel = F("qp = %.1f kWh/(m²a)", in.Qp);
  r.HtLabel = F("Ht' = %.3f W/m²K", in.Ht);
  const double a = in.Qp / in.ZulQp;
  const double f = residential ? in.Ht / in.RefHt : 0;
  int b = 0;
  auto meet = [&](int cell, bool cond, int level) {
    if (!cond) return;
    r.Cells[cell] = TCellState::Green;
    b = level;
  };
  // Each cell shows whether its own level holds; the level reached is the last that holds.
  if (residential) {
    const int cells[] = {c160, c85, c70, c55, c40};
    for (int level = 1; level <= 5; ++level) meet(cells[level - 1], kernel::rules::ResidentialLevelHolds(level, a, f), level);
  } else {
    const int cells[] = {c160, c70, c55, c40};
    for (int level = 1; level <= 4; ++level)
      meet(cells[level - 1], kernel::rules::NonResidentialLevelHolds(level, a, in.KfWNWGStatus), level);
  }
  r.Level = b;
  const bool eeMet = in.EEWG > 0.99999 && in.EE_WRG;
  if (a <= 0.85001) {
    r.QpMarker = std::max(-1, RoundI(142 - (0.85 - a) * 1.6666 * 143));
    r.QpLabelLeft = a < 0.75;
    if (eeMet) r.Cells[cEE] = TCellState::Green;
  } else {
    r.QpMarker = kernel::rules::ResidentialLevelHolds(1, a, f) ? 165 : 183;
    r.QpLabelLeft = false;
  }
  if (residential) {
    if (f < 1.0001) {
      r.HtMarker = std::clamp(RoundI(142 - (1 - f) * 1.6666 * 143), -1, 146);
      r.HtLabelLeft = f < 0.75;
    } else {
      r.HtMarker = 165;
      r.HtLabelLeft = false;
    }
  } else {
    r.HtMarker = in.KfWNWGStatus == 1 ? 88 : in.KfWNWGStatus == 2 ? 52 : in.KfWNWGStatus == 3 ? 16 : 400;
    r.HtLabel = QStringLiteral("mittl. U-Werte");
    r.HtLabelLeft = true;
  }
  if (in.Sonder1 == sostKfW) {
    r.SonderFilled = true;
    if (residential) {
      static const char* p1[] = {"EH 160 (Denkmal)", "EH 160 (Denkmal)", "EH 85", "EH 70", "EH 55", "EH 55"};
      static const char* p2[] = {"EH 85", "EH 85", "EH 70", "EH 55", "EH 40", "EH 40"};
      r.SonderCaption = {QString::fromUtf8(p1[b]), QString::fromUtf8(p2[b])};
      r.SonderGreen = {b > 0, b == 5};
    } else {
      static const char* p1[] = {"EG 160 (Denkmal)", "EG 160 (Denkmal)", "EG 70", "EG 55", "EG 55"};
      static const char* p2[] = {"EG 70", "EG 70", "EG 55", "EG 40", "EG 40"};
      r.SonderCaption = {QString::fromUtf8(p1[b]), QString::fromUtf8(p2[b])};
      r.SonderGreen = {b > 0, b == 4};
      r.MeanU = b < 2 ? TFundingLevels::MeanUReset : TFundingLevels::MeanUApply;
    }
    for (int i = 0; i < 2; ++i)
      if (eeMet && r.SonderGreen[i]) r.SonderCaption[i] += QStringLiteral(" EE");
  }
  return r;
}

QColor ISFPClassColor(int index, const QColor& buttonFace) {
  static const QColor colors[] = {QColor(0, 149, 63),   QColor(80, 174, 48), QColor(199, 211, 0),
                                  QColor(255, 237, 0),  QColor(251, 185, 0), QColor(243, 145, 0),
                                  QColor(236, 101, 1),  QColor(226, 0, 14),  QColor(173, 10, 4)};
  if (index == 0) return buttonFace;
  if (index >= 1 && index <= 9) return colors[index - 1];
  return {};
}
