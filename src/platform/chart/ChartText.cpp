#include "chart/ChartText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <stdexcept>

namespace chart {

namespace {

// ---- names of the enumerations in the text ----

template <typename E>
struct TNamed {
  E Value;
  const char* Name;
};

constexpr TNamed<TSeriesKind> kKinds[] = {{TSeriesKind::Bar, "bar"},
                                          {TSeriesKind::HorizBar, "horizbar"},
                                          {TSeriesKind::Line, "line"},
                                          {TSeriesKind::Area, "area"},
                                          {TSeriesKind::Pie, "pie"}};
constexpr TNamed<TMultiBar> kMultiBars[] = {
    {TMultiBar::None, "none"}, {TMultiBar::Side, "side"}, {TMultiBar::Stacked, "stacked"}};
constexpr TNamed<TValueOrder> kOrders[] = {
    {TValueOrder::None, "none"}, {TValueOrder::Ascending, "ascending"}, {TValueOrder::Descending, "descending"}};
constexpr TNamed<TMarksStyle> kMarkStyles[] = {{TMarksStyle::Value, "value"},
                                               {TMarksStyle::Label, "label"},
                                               {TMarksStyle::LabelValue, "labelvalue"},
                                               {TMarksStyle::Percent, "percent"}};
constexpr TNamed<TLegendAlignment> kAlignments[] = {{TLegendAlignment::Right, "right"},
                                                    {TLegendAlignment::Left, "left"},
                                                    {TLegendAlignment::Top, "top"},
                                                    {TLegendAlignment::Bottom, "bottom"}};

template <typename E, std::size_t N>
QString NameOf(const TNamed<E> (&table)[N], E v) {
  for (const auto& e : table)
    if (e.Value == v) return QString::fromLatin1(e.Name);
  return QString::fromLatin1(table[0].Name);
}

// A damaged text: the reader stops with this, ChartFromText turns it into its result.
struct TBadText : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Bad(const QString& what) { throw TBadText(what.toStdString()); }

// ---- writing ----

QString ColorText(const QColor& c) { return c.isValid() ? c.name(QColor::HexRgb) : QString(); }

QJsonObject WriteText(const TChartText& t) {
  return QJsonObject{{"lines", QJsonArray::fromStringList(t.Lines)},
                     {"visible", t.Visible},
                     {"fontSize", t.FontSize},
                     {"bold", t.Bold},
                     {"color", ColorText(t.Color)}};
}

QJsonObject WriteAxis(const TChartAxis& a) {
  return QJsonObject{{"visible", a.Visible},     {"title", a.Title},
                     {"automatic", a.Automatic}, {"minimum", a.Minimum},
                     {"maximum", a.Maximum},     {"logarithmic", a.Logarithmic},
                     {"grid", a.Grid},           {"labelFontSize", a.LabelFontSize},
                     {"decimals", a.Decimals}};
}

QJsonObject WriteSeries(const TChartSeries& s) {
  QJsonArray points;
  for (const TChartPoint& p : s.Points) {
    QJsonObject o{{"v", p.Value}};
    if (!p.Label.isEmpty()) o.insert("l", p.Label);
    if (p.Color.isValid()) o.insert("c", ColorText(p.Color));
    if (p.Missing) o.insert("na", true);
    points.append(o);
  }
  return QJsonObject{{"kind", NameOf(kKinds, s.Kind)},
                     {"title", s.Title},
                     {"color", ColorText(s.Color)},
                     {"colorEachPoint", s.ColorEachPoint},
                     {"multiBar", NameOf(kMultiBars, s.MultiBar)},
                     {"order", NameOf(kOrders, s.Order)},
                     {"marks", QJsonObject{{"visible", s.Marks.Visible},
                                           {"style", NameOf(kMarkStyles, s.Marks.Style)},
                                           {"fontSize", s.Marks.FontSize},
                                           {"background", ColorText(s.Marks.Background)},
                                           {"decimals", s.Marks.Decimals}}},
                     {"visible", s.Visible},
                     {"lineWidth", s.LineWidth},
                     {"points", points}};
}

// ---- reading: each helper keeps the default when the key is absent ----

void Str(const QJsonObject& o, const char* key, QString& out) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined()) return;
  if (!v.isString()) Bad(QStringLiteral("\"%1\" ist kein Text").arg(QLatin1String(key)));
  if (v.toString().size() > kMaxStringLength) Bad(QStringLiteral("\"%1\" ist zu lang").arg(QLatin1String(key)));
  out = v.toString();
}

void Bool(const QJsonObject& o, const char* key, bool& out) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined()) return;
  if (!v.isBool()) Bad(QStringLiteral("\"%1\" ist kein Wahrheitswert").arg(QLatin1String(key)));
  out = v.toBool();
}

void Num(const QJsonObject& o, const char* key, double& out) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined()) return;
  if (!v.isDouble() || !std::isfinite(v.toDouble())) Bad(QStringLiteral("\"%1\" ist keine Zahl").arg(QLatin1String(key)));
  out = v.toDouble();
}

void Int(const QJsonObject& o, const char* key, int& out, int lo, int hi) {
  double d = out;
  Num(o, key, d);
  if (d != std::floor(d) || d < lo || d > hi)
    Bad(QStringLiteral("\"%1\" liegt nicht zwischen %2 und %3").arg(QLatin1String(key)).arg(lo).arg(hi));
  out = static_cast<int>(d);
}

void Color(const QJsonObject& o, const char* key, QColor& out) {
  QString s = ColorText(out);
  const bool present = o.contains(QLatin1String(key));
  Str(o, key, s);
  if (!present) return;
  if (s.isEmpty()) {
    out = QColor();
    return;
  }
  const QColor c(s);
  if (!c.isValid() || !s.startsWith(QLatin1Char('#'))) Bad(QStringLiteral("\"%1\" ist keine Farbe").arg(QLatin1String(key)));
  out = c;
}

template <typename E, std::size_t N>
void Enum(const QJsonObject& o, const char* key, const TNamed<E> (&table)[N], E& out) {
  QString s;
  if (!o.contains(QLatin1String(key))) return;
  Str(o, key, s);
  for (const auto& e : table)
    if (s == QLatin1String(e.Name)) {
      out = e.Value;
      return;
    }
  Bad(QStringLiteral("\"%1\" hat den unbekannten Wert \"%2\"").arg(QLatin1String(key), s));
}

QJsonObject Obj(const QJsonObject& o, const char* key) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined()) return {};
  if (!v.isObject()) Bad(QStringLiteral("\"%1\" ist kein Objekt").arg(QLatin1String(key)));
  return v.toObject();
}

QJsonArray Arr(const QJsonObject& o, const char* key) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined()) return {};
  if (!v.isArray()) Bad(QStringLiteral("\"%1\" ist keine Liste").arg(QLatin1String(key)));
  return v.toArray();
}

void ReadText(const QJsonObject& o, TChartText& t) {
  const QJsonArray lines = Arr(o, "lines");
  if (o.contains(QLatin1String("lines"))) {
    t.Lines.clear();
    for (const QJsonValue& l : lines) {
      if (!l.isString() || l.toString().size() > kMaxStringLength) Bad(QStringLiteral("eine Titelzeile ist ungültig"));
      t.Lines.append(l.toString());
    }
  }
  Bool(o, "visible", t.Visible);
  Int(o, "fontSize", t.FontSize, 1, 200);
  Bool(o, "bold", t.Bold);
  Color(o, "color", t.Color);
}

void ReadAxis(const QJsonObject& o, TChartAxis& a) {
  Bool(o, "visible", a.Visible);
  Str(o, "title", a.Title);
  Bool(o, "automatic", a.Automatic);
  Num(o, "minimum", a.Minimum);
  Num(o, "maximum", a.Maximum);
  Bool(o, "logarithmic", a.Logarithmic);
  Bool(o, "grid", a.Grid);
  Int(o, "labelFontSize", a.LabelFontSize, 1, 200);
  Int(o, "decimals", a.Decimals, -1, 10);
}

TChartSeries ReadSeries(const QJsonObject& o) {
  TChartSeries s;
  Enum(o, "kind", kKinds, s.Kind);
  Str(o, "title", s.Title);
  Color(o, "color", s.Color);
  Bool(o, "colorEachPoint", s.ColorEachPoint);
  Enum(o, "multiBar", kMultiBars, s.MultiBar);
  Enum(o, "order", kOrders, s.Order);
  const QJsonObject m = Obj(o, "marks");
  Bool(m, "visible", s.Marks.Visible);
  Enum(m, "style", kMarkStyles, s.Marks.Style);
  Int(m, "fontSize", s.Marks.FontSize, 1, 200);
  Color(m, "background", s.Marks.Background);
  Int(m, "decimals", s.Marks.Decimals, 0, 10);
  Bool(o, "visible", s.Visible);
  Int(o, "lineWidth", s.LineWidth, 0, 50);
  const QJsonArray points = Arr(o, "points");
  if (points.size() > kMaxPointsPerSeries) Bad(QStringLiteral("eine Reihe hat zu viele Punkte"));
  for (const QJsonValue& pv : points) {
    if (!pv.isObject()) Bad(QStringLiteral("ein Punkt ist kein Objekt"));
    const QJsonObject po = pv.toObject();
    TChartPoint p;
    Num(po, "v", p.Value);
    Str(po, "l", p.Label);
    Color(po, "c", p.Color);
    Bool(po, "na", p.Missing);
    s.Points.append(p);
  }
  return s;
}

}  // namespace

QString ChartToText(const TChart& c) {
  QJsonArray series;
  for (const TChartSeries& s : c.Series) series.append(WriteSeries(s));
  const QJsonObject root{
      {"format", "kalorad-chart"},
      {"version", 1},
      {"title", WriteText(c.Title)},
      {"subTitle", WriteText(c.SubTitle)},
      {"foot", WriteText(c.Foot)},
      {"legend", QJsonObject{{"visible", c.Legend.Visible},
                             {"alignment", NameOf(kAlignments, c.Legend.Alignment)},
                             {"fontSize", c.Legend.FontSize}}},
      {"leftAxis", WriteAxis(c.LeftAxis)},
      {"bottomAxis", WriteAxis(c.BottomAxis)},
      {"view3D", c.View3D},
      {"background", ColorText(c.Background)},
      {"border", c.Border},
      {"width", c.Width},
      {"height", c.Height},
      {"series", series}};
  return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

bool ChartFromText(const QString& text, TChart& chart, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = QStringLiteral("Die gespeicherte Grafik ist ungültig: ") + why;
    return false;
  };
  const QByteArray bytes = text.toUtf8();
  if (bytes.size() > kMaxTextBytes) return fail(QStringLiteral("der Text ist zu groß"));
  QJsonParseError pe;
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &pe);
  if (pe.error != QJsonParseError::NoError) return fail(pe.errorString());
  if (!doc.isObject()) return fail(QStringLiteral("kein Grafik-Objekt"));
  const QJsonObject root = doc.object();
  if (root.value(QLatin1String("format")).toString() != QLatin1String("kalorad-chart"))
    return fail(QStringLiteral("kein Grafik-Objekt"));
  try {
    TChart c;
    int version = 1;
    Int(root, "version", version, 1, 1);
    ReadText(Obj(root, "title"), c.Title);
    ReadText(Obj(root, "subTitle"), c.SubTitle);
    ReadText(Obj(root, "foot"), c.Foot);
    const QJsonObject legend = Obj(root, "legend");
    Bool(legend, "visible", c.Legend.Visible);
    Enum(legend, "alignment", kAlignments, c.Legend.Alignment);
    Int(legend, "fontSize", c.Legend.FontSize, 1, 200);
    ReadAxis(Obj(root, "leftAxis"), c.LeftAxis);
    ReadAxis(Obj(root, "bottomAxis"), c.BottomAxis);
    Bool(root, "view3D", c.View3D);
    Color(root, "background", c.Background);
    Bool(root, "border", c.Border);
    Int(root, "width", c.Width, 1, 20000);
    Int(root, "height", c.Height, 1, 20000);
    const QJsonArray series = Arr(root, "series");
    if (series.size() > kMaxSeries) return fail(QStringLiteral("zu viele Reihen"));
    for (const QJsonValue& sv : series) {
      if (!sv.isObject()) return fail(QStringLiteral("eine Reihe ist kein Objekt"));
      c.Series.append(ReadSeries(sv.toObject()));
    }
    chart = c;
    return true;
  } catch (const TBadText& e) {
    return fail(QString::fromStdString(e.what()));
  }
}

}  // namespace chart
