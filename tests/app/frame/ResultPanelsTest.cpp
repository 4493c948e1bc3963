#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "FrameFixture.h"
#include "app/Main.h"
#include "app/indicators/IndicatorPanels.h"
#include "app/indicators/ScaleBar.h"
#include "app/results/ResultViewApply.h"
#include "chart/ChartText.h"

#include <memory>

namespace {

class TMonthly : public IChartValues {
 public:
  double GetChartValue(int, int, int index, int) const override { return 100 * index; }
  int GetChartItemCount(int, int, int) const override { return 0; }
  QString GetChartLabel(int, int, int, int) const override { return {}; }
};

}  // namespace

class ResultPanels : public FrameTest {};

TEST_F(ResultPanels, DisplayAndLiveResultsReachTheMainWindow) {
  auto m = std::make_unique<TfrmMain>(roots, nullptr);
  m->InitMain({});
  m->show();
  QApplication::processEvents();

  auto stores = std::make_unique<TCalcStores>();
  TPCommonDaten& r = stores->PCommonDaten[1];
  r.An = 150;
  r.AHuelle = 400;
  r.Qp = 9000;
  r.Ht = 120;
  r.RefHt = 150;
  r.zulQA = 80;
  r.Qhm.fill(300);
  TResultDisplayInput in;
  in.Stores = stores.get();
  in.V = in.AktiveVariante = 1;
  in.Modus = modeGEG;
  TResultView view;
  ShowResults(in, view);
  ApplyResultView(*m, view);
  EXPECT_EQ(m->ResultField("tooledtQp")->text(), QStringLiteral("9.000"));
  EXPECT_EQ(m->ResultField("tooledtAn")->text(), QStringLiteral("150,0"));
  EXPECT_TRUE(m->ResultField("tooledtHt")->toolTip().contains(QStringLiteral("Referenzgebäude 150,0 [W/K] (-20,0 %)")));
  EXPECT_FLOAT_EQ(m->Indicators()->toolQp(), 60);
  EXPECT_FLOAT_EQ(m->Indicators()->toolZulQp(), 80);
  EXPECT_EQ(m->Indicators()->SonderStatus(0), sostNone);
  EXPECT_EQ(m->Indicators()->Label("lblZulQp")->text(), QStringLiteral("zul. qp = 80,0 kWh/(m²a)"));
  EXPECT_FALSE(m->Indicators()->Bar("pbVorhQp")->Neutral());

  {
    // A free calculation has no requirement: qp and H'T fill without a verdict colour.
    TResultDisplayInput free = in;
    free.Modus = modeFree;
    TResultView shown;
    ShowResults(free, shown);
    ApplyResultView(*m, shown);
    TIndicatorPanels& ind = *m->Indicators();
    // The values a free calculation's kernel results give (this test has no kernel building).
    ind.SettoolQp(60);
    ind.SettoolHt(0.3f);
    ind.SettoolRefHt(0.35f);
    ind.SettoolZulHt(0.4f);
    for (const char* bar : {"pbVorhQp", "pbVorhHt", "pbvorhHt2"}) {
      EXPECT_TRUE(ind.Bar(bar)->Neutral()) << bar;
      EXPECT_GT(ind.Bar(bar)->Position(), 0) << bar;
    }
    ShowResults(in, shown);
    ApplyResultView(*m, shown);
    EXPECT_FALSE(ind.Bar("pbVorhQp")->Neutral());
  }

  {
    // A consumption certificate calculates no demand: the bars read "--" as before any
    // calculation, not "qp = 0,0 kWh/(m²a)" and "0,000".
    TResultDisplayInput consumption = in;
    consumption.Modus = modeExistingBuilding;
    consumption.PrjMode = prjNWG;
    TResultView none;
    ShowResults(consumption, none);
    ApplyResultView(*m, none);
    TIndicatorPanels& ind = *m->Indicators();
    EXPECT_EQ(ind.Label("lblZulQp")->text(), QStringLiteral("qp = -- kWh/(m²a)"));
    EXPECT_EQ(ind.Bar("pbVorhQp")->Text(), QStringLiteral("--"));
    EXPECT_EQ(ind.Bar("pbVorhHt")->Text(), QStringLiteral("--"));
    EXPECT_EQ(ind.Bar("pbvorhHt2")->Text(), QStringLiteral("--"));
    // The next calculated variant shows its values again (the consumption step summed the
    // areas of the zones, here none).
    r.An = 150;
    TResultView again;
    ShowResults(in, again);
    ApplyResultView(*m, again);
    EXPECT_EQ(ind.Label("lblZulQp")->text(), QStringLiteral("zul. qp = 80,0 kWh/(m²a)"));
    EXPECT_NE(ind.Bar("pbVorhQp")->Text(), QStringLiteral("--"));
  }

  TMonthly values;
  TChartValueEntries entries;
  entries.insert(1100, TChartValueEntry{QStringLiteral("Qh"), 1100, true, false, QStringLiteral("Qh"), {}, {}, false, false});
  TChartDefinition d;
  d.Bezeichnung = QStringLiteral("Energiebilanz monatlich");
  d.Wertetyp = cwtMonatswerte;
  d.Vartyp = cvtEine;
  d.Wert[0] = 1100;
  chart::TChart stored;
  stored.Series.append(chart::TChartSeries());
  stored.Series[0].Color = QColor(0xE0, 0, 0);
  d.ChartData = chart::ChartToText(stored);
  TChartModuleContext ctx;
  ctx.Values = &values;
  ctx.Entries = &entries;
  ctx.FindDefinition = [&](const QString& n) { return n == d.Bezeichnung ? std::optional(d) : std::nullopt; };
  ctx.Variants = {{0, true}, {1, true}};
  ctx.Heading = [](int v) { return QStringLiteral("V%1").arg(v); };
  TLiveResultsInput live;
  live.V = live.AktiveVariante = 1;
  live.Modus = modeGEG;
  live.GrafikName = QStringLiteral(" Energiebilanz monatlich ");
  live.Charts = &ctx;
  live.Stores = stores.get();
  ApplyLiveResults(*m, ShowLiveResults(live));
  QApplication::processEvents();
  const QImage shown = m->LiveChartPicture()->pixmap().toImage();
  ASSERT_FALSE(shown.isNull());
  int red = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) red += shown.pixel(x, y) == qRgb(0xE0, 0, 0);
  EXPECT_GT(red, 1000);  // the twelve monthly bars
  EXPECT_TRUE(m->LiveTable()->toPlainText().contains(QStringLiteral("Primärenergiebedarf Qp")));
  EXPECT_TRUE(m->LiveTable()->toPlainText().contains(QStringLiteral("9.000")));
  m->grab().save(QDir::temp().filePath(QStringLiteral("kalorad_result_panels.png")));

  live.Modus = modeGEGElements;  // nothing calculated: the white picture and an empty table
  ApplyLiveResults(*m, ShowLiveResults(live));
  EXPECT_TRUE(m->LiveChartPicture()->pixmap().isNull());
  EXPECT_TRUE(m->LiveTable()->toPlainText().isEmpty());
}
