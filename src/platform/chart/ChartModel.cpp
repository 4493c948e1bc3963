#include "chart/ChartModel.h"

#include <algorithm>
#include <array>

namespace chart {

QColor PaletteColor(int index) {
  static const std::array<QColor, 12> palette = {
      QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x80, 0x00), QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x00, 0xFF),
      QColor(0xFF, 0xFF, 0xFF), QColor(0x80, 0x80, 0x80), QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0x80, 0x80),
      QColor(0x00, 0x00, 0x80), QColor(0x80, 0x00, 0x00), QColor(0x00, 0xFF, 0x00), QColor(0x80, 0x80, 0x00)};
  const int n = static_cast<int>(palette.size());
  return palette[static_cast<std::size_t>(((index % n) + n) % n)];
}

void TChartSeries::Add(double value, const QString& label, const QColor& color) {
  Points.append(TChartPoint{value, label, color});
}

void TChartSeries::AddMissing(const QString& label, const QColor& color) {
  Points.append(TChartPoint{0.0, label, color, true});
}

bool TChartSeries::AllMissing() const {
  return !Points.isEmpty() && std::all_of(Points.begin(), Points.end(), [](const TChartPoint& p) { return p.Missing; });
}

void TChartSeries::CheckOrder() {
  if (Order == TValueOrder::Ascending)
    std::stable_sort(Points.begin(), Points.end(), [](const TChartPoint& a, const TChartPoint& b) { return a.Value < b.Value; });
  else if (Order == TValueOrder::Descending)
    std::stable_sort(Points.begin(), Points.end(), [](const TChartPoint& a, const TChartPoint& b) { return a.Value > b.Value; });
}

QColor TChart::SeriesColor(int series) const {
  if (series >= 0 && series < Series.size() && Series[series].Color.isValid()) return Series[series].Color;
  return PaletteColor(series);
}

QColor TChart::PointColor(int series, int point) const {
  if (series < 0 || series >= Series.size()) return PaletteColor(series);
  const TChartSeries& s = Series[series];
  if (point >= 0 && point < s.Points.size() && s.Points[point].Color.isValid()) return s.Points[point].Color;
  if (s.ColorEachPoint) return PaletteColor(point);
  return SeriesColor(series);
}

void TChart::AssignSettings(const TChart& other) {
  QList<TChartSeries> keep = Series;
  *this = other;
  Series = keep;
}

bool operator==(const TChartPoint& a, const TChartPoint& b) {
  return a.Value == b.Value && a.Label == b.Label && a.Color == b.Color && a.Missing == b.Missing;
}
bool operator==(const TChartMarks& a, const TChartMarks& b) {
  return a.Visible == b.Visible && a.Style == b.Style && a.FontSize == b.FontSize && a.Background == b.Background &&
         a.Decimals == b.Decimals;
}
bool operator==(const TChartSeries& a, const TChartSeries& b) {
  return a.Kind == b.Kind && a.Title == b.Title && a.Color == b.Color && a.ColorEachPoint == b.ColorEachPoint &&
         a.MultiBar == b.MultiBar && a.Order == b.Order && a.Marks == b.Marks && a.Visible == b.Visible &&
         a.LineWidth == b.LineWidth && a.Points == b.Points;
}
bool operator==(const TChartText& a, const TChartText& b) {
  return a.Lines == b.Lines && a.Visible == b.Visible && a.FontSize == b.FontSize && a.Bold == b.Bold && a.Color == b.Color;
}
bool operator==(const TChartAxis& a, const TChartAxis& b) {
  return a.Visible == b.Visible && a.Title == b.Title && a.Automatic == b.Automatic && a.Minimum == b.Minimum &&
         a.Maximum == b.Maximum && a.Logarithmic == b.Logarithmic && a.Grid == b.Grid &&
         a.LabelFontSize == b.LabelFontSize && a.Decimals == b.Decimals;
}
bool operator==(const TChartLegend& a, const TChartLegend& b) {
  return a.Visible == b.Visible && a.Alignment == b.Alignment && a.FontSize == b.FontSize;
}
bool operator==(const TChart& a, const TChart& b) {
  return a.Title == b.Title && a.SubTitle == b.SubTitle && a.Foot == b.Foot && a.Legend == b.Legend &&
         a.LeftAxis == b.LeftAxis && a.BottomAxis == b.BottomAxis && a.View3D == b.View3D &&
         a.Background == b.Background && a.Border == b.Border && a.Width == b.Width && a.Height == b.Height &&
         a.Series == b.Series;
}

}  // namespace chart
