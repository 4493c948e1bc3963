#include "report/chart/ChartModule.h"

#include "chart/ChartText.h"

#include <gtest/gtest.h>

#include <QImage>

using chart::TChart;
using chart::TChartSeries;

namespace {

// Values that tell where they came from: code × 1000 + variant × 100 + index, items per variant.
class TFakeValues : public IChartValues {
 public:
  double GetChartValue(int code, int v, int index, int v2) const override {
    calls.append({code, v, index, v2});
    return code * 1000 + v * 100 + index;
  }
  int GetChartItemCount(int, int v, int) const override { return 3 + v % 2; }
  bool IsChartValueAvailable(int code, int v, int, int) const override { return !missing.contains({code, v}); }
  QList<QPair<int, int>> missing;  // (code, variant) without a value
  QString GetChartLabel(int, int v, int index, int) const override { return QStringLiteral("E%1.%2").arg(v).arg(index); }
  struct TCall {
    int code, v, index, v2;
  };
  mutable QList<TCall> calls;
};

TChart StoredChart(int series) {
  TChart c;
  for (int i = 0; i < series; ++i) {
    TChartSeries s;
    s.Title = QStringLiteral("alt");
    s.Color = chart::PaletteColor(i + 3);
    s.Add(1, QStringLiteral("x"), i == 0 ? QColor(Qt::cyan) : QColor());
    c.Series.append(s);
  }
  return c;
}

struct TFixture {
  TFakeValues values;
  TChartValueEntries entries;
  TChartDefinition def;
  TChartModuleContext ctx;
  QStringList messages;

  TFixture() {
    for (int code : {1001, 1002, 1003, 1100, 3005})
      entries.insert(code, TChartValueEntry{QStringLiteral("W%1").arg(code), code, false, false,
                                            QStringLiteral("Titel %1").arg(code),
                                            code == 1002 ? QStringLiteral("  Leg  ") : QString(), {}, false, false});
    def.Bezeichnung = QStringLiteral("Test");
    def.Wertetyp = cwtJahreswerte;
    def.Vartyp = cvtEine;
    def.ChartData = chart::ChartToText(StoredChart(6));
    ctx.Values = &values;
    ctx.Entries = &entries;
    ctx.FindDefinition = [this](const QString& name) -> std::optional<TChartDefinition> {
      if (name == def.Bezeichnung) return def;
      return std::nullopt;
    };
    ctx.Variants = {{0, true}, {1, true}, {2, false}, {3, true}};
    ctx.Heading = [](int v) { return v == 0 ? QStringLiteral("Stammdaten") : QStringLiteral("V%1").arg(v); };
    ctx.ServiceLifeYears = [](int v) { return v == 1 ? 4 : 0; };
    ctx.Message = [this](int mode, const QString& t) { messages.append(QString::number(mode) + QLatin1Char(':') + t); };
  }
  bool Build(int v, int v2, TChart& c) { return BuildChartModule(ctx, v, v2, def.Bezeichnung, EmptyChartTemplate(), c); }
};

QStringList Labels(const TChartSeries& s) {
  QStringList l;
  for (const auto& p : s.Points) l.append(p.Label);
  return l;
}
QList<double> Values(const TChartSeries& s) {
  QList<double> l;
  for (const auto& p : s.Points) l.append(p.Value);
  return l;
}

}  // namespace

TEST(ChartModule, WarningsLeaveThePictureAlone) {
  const struct {
    const char* name;
    bool sValid, vValid;
    int v;
    QString warning;
  } cases[] = {
      {"Fehlt", true, true, 1, QStringLiteral("2:Grafik \"Fehlt\" wurde in der Datenbank nicht gefunden.")},
      {"Test", false, true, 0, QStringLiteral("2:Grafik \"Test\" ist nur in den Varianten möglich.")},
      {"Test", true, false, 3, QStringLiteral("2:Grafik \"Test\" ist nur in den Stammdaten möglich.")},
  };
  for (const auto& k : cases) {
    TFixture f;
    f.def.SValid = k.sValid;
    f.def.VValid = k.vValid;
    QByteArray picture("previous");
    TChart c;
    EXPECT_FALSE(WriteChartModule(f.ctx, k.v, 0, QString::fromLatin1(k.name), EmptyChartTemplate(), c, true, picture));
    EXPECT_EQ(picture, QByteArray("previous"));
    EXPECT_EQ(f.messages, QStringList{k.warning});
  }
  TFixture f;
  f.def.ChartData = QStringLiteral("object Chart1: TChart end");
  TChart c;
  EXPECT_FALSE(f.Build(1, 0, c));
  ASSERT_EQ(f.messages.size(), 1);
  EXPECT_TRUE(f.messages[0].startsWith(QStringLiteral("2:Grafik \"Test\": Die gespeicherte Grafik ist ungültig")));
}

TEST(ChartModule, AnnualValuesOfOneVariant) {
  TFixture f;
  f.def.Wert = {1001, 1002, 9999, 1003};  // 9999 is not in the catalogue: skipped
  f.def.Neg[1] = true;
  TChart c;
  ASSERT_TRUE(f.Build(1, 0, c));
  EXPECT_EQ(c.SubTitle.Lines, QStringList{QStringLiteral("Variante \"V1\"")});
  EXPECT_EQ(Values(c.Series[0]), (QList<double>{1001100}));
  EXPECT_EQ(Values(c.Series[1]), (QList<double>{-1002100}));  // "Neg2"
  EXPECT_TRUE(c.Series[2].Points.isEmpty());
  EXPECT_EQ(Labels(c.Series[3]), QStringList{QStringLiteral("Titel 1003")});
  EXPECT_EQ(c.Series[0].Points[0].Color, QColor(Qt::cyan));            // the stored point's own colour
  EXPECT_EQ(c.Series[3].Points[0].Color, chart::PaletteColor(6));      // the stored series colour
  EXPECT_EQ(c.Series[0].Title, QStringLiteral("alt"));                 // annual values set no titles

  f.def.OneSerie = true;
  f.messages.clear();
  ASSERT_TRUE(f.Build(0, 0, c));
  EXPECT_TRUE(c.SubTitle.Lines.isEmpty());  // the master data gets no sub-title
  EXPECT_EQ(Labels(c.Series[0]),
            (QStringList{QStringLiteral("Titel 1001"), QStringLiteral("Titel 1002"), QStringLiteral("Titel 1003")}));
  EXPECT_EQ(c.Series[0].Points[1].Value, -1002000);
  for (int s = 1; s < 6; ++s) EXPECT_TRUE(c.Series[s].Points.isEmpty());
  EXPECT_EQ(c.Height, 308);
}

TEST(ChartModule, MonthlyItemsAndServiceLife) {
  TFixture f;
  f.def.Wert = {1100, 1002};
  f.def.Wertetyp = cwtMonatswerte;
  TChart c;
  ASSERT_TRUE(f.Build(1, 0, c));
  EXPECT_EQ(Labels(c.Series[0]), ChartMonthLabels());
  EXPECT_EQ(c.Series[0].Points[11].Value, 1100112);
  EXPECT_EQ(c.Series[0].Title, QStringLiteral("Titel 1100"));
  EXPECT_EQ(c.Series[1].Title, QStringLiteral("Leg"));  // the trimmed legend wins over the title

  f.def.Wertetyp = cwtReihen;
  f.def.Wert = {3005};
  TChart stored = StoredChart(1);
  stored.Series[0].Order = chart::TValueOrder::Descending;
  f.def.ChartData = chart::ChartToText(stored);
  ASSERT_TRUE(f.Build(1, 0, c));
  EXPECT_EQ(Labels(c.Series[0]), (QStringList{"E1.4", "E1.3", "E1.2", "E1.1"}));  // sorted descending again

  f.def.Wertetyp = cwtNutzungsdauer;
  ASSERT_TRUE(f.Build(1, 0, c));
  EXPECT_EQ(Labels(c.Series[0]), (QStringList{"1", "2", "3", "4"}));
  ASSERT_TRUE(f.Build(3, 0, c));
  EXPECT_TRUE(c.Series[0].Points.isEmpty());  // no service life: no points
}

TEST(ChartModule, TwoVariants) {
  TFixture f;
  f.def.Vartyp = cvtZwei;
  f.def.Wert = {1001, 1003};
  TChart c;
  ASSERT_TRUE(f.Build(3, 1, c));
  EXPECT_EQ(c.SubTitle.Lines, QStringList{QStringLiteral("Vergleich der Varianten \"V3\" und \"V1\"")});
  EXPECT_EQ(Labels(c.Series[1]), (QStringList{"V1", "V3"}));
  EXPECT_EQ(Values(c.Series[1]), (QList<double>{1003100, 1003300}));
  ASSERT_TRUE(f.Build(3, 0, c));
  EXPECT_EQ(c.SubTitle.Lines,
            QStringList{QStringLiteral("Vergleich der Variante \"V3\" mit den Stammdaten")});

  f.def.Wertetyp = cwtMonatswerte;
  f.def.Wert = {1100, 1001};
  ASSERT_TRUE(f.Build(3, 1, c));
  EXPECT_EQ(c.Series[0].Title, QStringLiteral("V1"));
  EXPECT_EQ(c.Series[1].Title, QStringLiteral("V3"));
  EXPECT_EQ(c.Series[0].Points[0].Value, 1100101);
  EXPECT_EQ(c.Series[1].Points[0].Value, 1100301);
  EXPECT_TRUE(c.Series[2].Points.isEmpty());  // value line 1 only

  f.def.Wertetyp = cwtReihen;
  f.def.Wert = {3005};
  f.values.calls.clear();
  ASSERT_TRUE(f.Build(3, 1, c));
  EXPECT_EQ(Labels(c.Series[0]), (QStringList{"E1.1", "E1.2", "E1.3", "E1.4"}));
  EXPECT_EQ(c.Series[1].Points.size(), 4);
  for (const auto& call : f.values.calls) EXPECT_EQ(call.v2, 3);  // items compare against VarNr
}

TEST(ChartModule, AllVariants) {
  TFixture f;
  f.def.Vartyp = cvtAlle;
  f.def.Wert = {1001};
  TChart c;
  ASSERT_TRUE(f.Build(1, 0, c));
  EXPECT_EQ(c.SubTitle.Lines, QStringList{QStringLiteral("Vergleich aller Varianten")});
  EXPECT_EQ(Labels(c.Series[0]), (QStringList{"Stammdaten", "V1", "V3"}));  // the inactive variant 2 is left out
  f.def.Vartyp = cvtAlleOhneStammdaten;
  ASSERT_TRUE(f.Build(1, 0, c));
  EXPECT_EQ(Labels(c.Series[0]), (QStringList{"V1", "V3"}));

  // Monthly values for eight active entries: the seventh and eighth series copy series 0 and 1.
  f.def.Vartyp = cvtAlle;
  f.def.Wertetyp = cwtMonatswerte;
  f.def.Wert = {1100};
  f.ctx.Variants.clear();
  for (int v = 0; v < 8; ++v) f.ctx.Variants.append({v, true});
  ASSERT_TRUE(f.Build(1, 0, c));
  ASSERT_EQ(c.Series.size(), 8);
  EXPECT_EQ(c.Series[6].Color, chart::PaletteColor(3));
  EXPECT_EQ(c.Series[7].Color, chart::PaletteColor(4));
  EXPECT_EQ(c.Series[6].Points[0].Color, QColor(Qt::cyan));  // colour row copied from series 0
  EXPECT_EQ(c.Series[7].Title, QStringLiteral("V7"));
  EXPECT_EQ(c.Series[7].Points[0].Value, 1100701);
  f.ctx.Variants = {{0, true}};
  ASSERT_TRUE(f.Build(0, 0, c));
  EXPECT_EQ(c.Series.size(), 1);

  f.def.Wertetyp = cwtNutzungsdauer;  // nothing is added in a comparison
  ASSERT_TRUE(f.Build(0, 0, c));
  EXPECT_TRUE(c.Series[0].Points.isEmpty());
}

// A value the calculation could not give is a missing point, never 0: in a series of value lines
// its category says "nicht verfügbar"; a series without any value says so in its title.
TEST(ChartModule, MissingValuesAreNotDrawnAsZero) {
  TFixture f;
  f.values.missing = {{1002, 1}, {1002, 3}};
  f.def.Wert = {1001, 1002};
  f.def.OneSerie = true;
  TChart c;
  ASSERT_TRUE(f.Build(1, 0, c));
  ASSERT_EQ(c.Series[0].Points.size(), 2);
  EXPECT_FALSE(c.Series[0].Points[0].Missing);
  EXPECT_TRUE(c.Series[0].Points[1].Missing);
  EXPECT_EQ(c.Series[0].Points[1].Value, 0.0);
  EXPECT_EQ(c.Series[0].Points[1].Label, QStringLiteral("Titel 1002 (nicht verfügbar)"));
  // All variants: the series of 1002 has points for each variant, missing where the value is.
  f.def.OneSerie = false;
  f.def.Vartyp = cvtAlle;
  ASSERT_TRUE(f.Build(1, 0, c));
  QList<bool> missing;
  for (const auto& p : c.Series[1].Points) missing.append(p.Missing);
  EXPECT_EQ(missing, (QList<bool>{false, true, true}));
  EXPECT_FALSE(c.Series[1].Title.contains(QStringLiteral("nicht verfügbar")));
  f.values.missing.append({1002, 0});
  ASSERT_TRUE(f.Build(1, 0, c));
  EXPECT_TRUE(c.Series[1].Title.endsWith(QStringLiteral(" (nicht verfügbar)")));
  EXPECT_FALSE(c.Series[0].Title.contains(QStringLiteral("nicht verfügbar")));
}

TEST(ChartModule, HeadingOfTheMasterDataAloneCanBeLeftOut) {
  TFixture f;
  f.ctx.Variants = {{0, true}};
  f.ctx.NoStammdaten = true;
  f.def.Vartyp = cvtZwei;
  f.def.Wert = {1001};
  TChart c;
  ASSERT_TRUE(f.Build(0, 0, c));
  EXPECT_EQ(Labels(c.Series[0]), (QStringList{"Stammdaten", ""}));  // only VarNr's heading is left out
}

TEST(ChartModule, PictureSizes) {
  TFixture f;
  f.def.Wert = {1001};
  QByteArray picture;
  TChart c;
  ASSERT_TRUE(WriteChartModule(f.ctx, 1, 0, QStringLiteral("Test"), EmptyChartTemplate(), c, true, picture));
  const QImage img = QImage::fromData(picture, "PNG");
  EXPECT_EQ(img.size(), QSize(4016, 1767));
  ASSERT_TRUE(WriteChartModule(f.ctx, 1, 0, QStringLiteral("Test"), EmptyChartTemplate(), c, false, picture));
  EXPECT_TRUE(picture.contains("<svg"));
}
