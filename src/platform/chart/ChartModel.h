#pragma once
// The chart model: a complete chart with titles, legend, two axes and its series with their
// data points. Charts are stored in a text form (ChartText.h) and drawn by ChartRenderer.h.
// The model is plain data; every layer above fills and reads it directly.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace chart {

enum class TSeriesKind { Bar, HorizBar, Line, Area, Pie };
// How several bar series share one category: overlapping, side by side, or stacked.
enum class TMultiBar { None, Side, Stacked };
// Order of a series' values; CheckOrder sorts the points by it.
enum class TValueOrder { None, Ascending, Descending };
enum class TMarksStyle { Value, Label, LabelValue, Percent };
enum class TLegendAlignment { Right, Left, Top, Bottom };

struct TChartPoint {
  double Value = 0;
  QString Label;
  QColor Color;  // invalid: the series decides (its colour, or the palette when it colours each point)
  // A value that is not available: it keeps its category but draws no bar, slice or line point
  // (a visible mark says "nicht verfügbar"); its Value stays 0.
  bool Missing = false;
};

struct TChartMarks {
  bool Visible = false;
  TMarksStyle Style = TMarksStyle::Value;
  int FontSize = 8;
  QColor Background = Qt::white;
  int Decimals = 0;  // decimals of a value shown in a mark
};

struct TChartSeries {
  TSeriesKind Kind = TSeriesKind::Bar;
  QString Title;
  QColor Color;                 // invalid: the palette colour of the series index
  bool ColorEachPoint = false;  // every point gets its own palette colour (pie charts by default)
  TMultiBar MultiBar = TMultiBar::Side;
  TValueOrder Order = TValueOrder::None;
  TChartMarks Marks;
  bool Visible = true;
  int LineWidth = 2;
  QList<TChartPoint> Points;

  void Clear() { Points.clear(); }
  void Add(double value, const QString& label = QString(), const QColor& color = QColor());
  void AddMissing(const QString& label = QString(), const QColor& color = QColor());
  bool AllMissing() const;  // at least one point, and every point missing
  // Sorts the points by Order (stable; nothing happens for TValueOrder::None).
  void CheckOrder();
};

struct TChartText {
  QStringList Lines;
  bool Visible = true;
  int FontSize = 10;
  bool Bold = true;
  QColor Color = Qt::black;
};

struct TChartAxis {
  bool Visible = true;
  QString Title;
  bool Automatic = true;  // range from the data; otherwise Minimum..Maximum
  double Minimum = 0;
  double Maximum = 0;
  bool Logarithmic = false;
  bool Grid = true;
  int LabelFontSize = 8;
  int Decimals = -1;  // decimals of the axis labels; -1: chosen from the tick step
};

struct TChartLegend {
  bool Visible = true;
  TLegendAlignment Alignment = TLegendAlignment::Right;
  int FontSize = 8;
};

struct TChart {
  TChartText Title;
  TChartText SubTitle{{}, true, 9, false, Qt::black};
  TChartText Foot{{}, true, 8, false, Qt::black};
  TChartLegend Legend;
  TChartAxis LeftAxis;
  TChartAxis BottomAxis;
  bool View3D = false;  // stored and edited; charts are always drawn flat
  QColor Background = Qt::white;
  bool Border = false;
  int Width = 700;   // the size the chart is laid out at, in pixels
  int Height = 308;
  QList<TChartSeries> Series;

  // The colour point `point` of series `series` is drawn with: its own colour, else the
  // palette colour of the point when the series colours each point, else the series colour.
  QColor PointColor(int series, int point) const;
  QColor SeriesColor(int series) const;
  // Takes over every setting of `other` but keeps this chart's series.
  void AssignSettings(const TChart& other);
};

// The default colours, by index (taken modulo their count).
QColor PaletteColor(int index);

bool operator==(const TChartPoint& a, const TChartPoint& b);
bool operator==(const TChartMarks& a, const TChartMarks& b);
bool operator==(const TChartSeries& a, const TChartSeries& b);
bool operator==(const TChartText& a, const TChartText& b);
bool operator==(const TChartAxis& a, const TChartAxis& b);
bool operator==(const TChartLegend& a, const TChartLegend& b);
bool operator==(const TChart& a, const TChart& b);

}  // namespace chart
