#include "report/display/LiveResults.h"

#include "calc/driver/CalcStores.h"
#include "shared/Enums.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TZero : public IChartValues {
 public:
  double GetChartValue(int, int, int, int) const override { return 1; }
  int GetChartItemCount(int, int, int) const override { return 0; }
  QString GetChartLabel(int, int, int, int) const override { return {}; }
};

}  // namespace

TEST(LiveResults, PanelsModesAndUnknownCharts) {
  auto stores = std::make_unique<TCalcStores>();
  stores->PCommonDaten[2].Qp = 12345;
  TZero values;
  TChartValueEntries entries;
  entries.insert(1003, TChartValueEntry{QStringLiteral("Qp"), 1003, false, true, QStringLiteral("Qp"), {}, {}, false, false});
  TChartDefinition d;
  d.Bezeichnung = QStringLiteral("Qp");
  d.Wertetyp = cwtJahreswerte;
  d.Vartyp = cvtEine;
  d.Wert[0] = 1003;
  QStringList warnings;
  TChartModuleContext ctx;
  ctx.Values = &values;
  ctx.Entries = &entries;
  ctx.FindDefinition = [&](const QString& n) { return n == d.Bezeichnung ? std::optional(d) : std::nullopt; };
  ctx.Message = [&](int, const QString& t) { warnings << t; };

  const struct {
    const char* name;
    int v, modus;
    bool chartVisible, tableVisible;
    QString chart;
    bool changed, chartShown, tableShown;
  } cases[] = {
      {"calculated", 2, modeGEG, true, true, QStringLiteral("Qp"), true, true, true},
      {"another variant", 3, modeGEG, true, true, QStringLiteral("Qp"), false, false, false},
      {"element proof", 2, modeGEGElements, true, true, QStringLiteral("Qp"), true, false, false},
      {"both panels closed", 2, modeKfW, false, false, QStringLiteral("Qp"), true, false, false},
      {"no chart chosen", 2, modeFree, true, true, QStringLiteral("  "), true, false, true},
      {"chart not in the library", 2, modeGEG, true, true, QStringLiteral("Fehlt"), true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TLiveResultsInput in;
    in.V = c.v;
    in.AktiveVariante = 2;
    in.Modus = c.modus;
    in.ChartVisible = c.chartVisible;
    in.TableVisible = c.tableVisible;
    in.GrafikName = c.chart;
    in.Charts = &ctx;
    in.Stores = stores.get();
    const TLiveResultsOutput out = ShowLiveResults(in);
    EXPECT_EQ(out.Changed, c.changed);
    EXPECT_EQ(out.ChartShown, c.chartShown);
    EXPECT_EQ(out.ChartImage.isNull(), !c.chartShown);
    EXPECT_EQ(out.TableShown, c.tableShown);
    if (c.tableShown) {
      EXPECT_TRUE(out.TableHtml.contains(QStringLiteral("12.345")));
    }
  }
  EXPECT_EQ(warnings, QStringList{QStringLiteral("Grafik \"Fehlt\" wurde in der Datenbank nicht gefunden.")});

  // A chosen table module replaces the totals; the name arrives trimmed.
  TLiveResultsInput in;
  in.V = in.AktiveVariante = 2;
  in.Modus = modeGEG;
  in.Stores = stores.get();
  in.TabelleName = QStringLiteral(" Variantenübersicht ");
  in.TableModule = [](const QString& name) { return QStringLiteral("<p>") + name + QStringLiteral("</p>"); };
  TLiveResultsOutput out = ShowLiveResults(in);
  EXPECT_TRUE(out.TableShown);
  EXPECT_EQ(out.TableHtml, QStringLiteral("<p>Variantenübersicht</p>"));
  in.TableVisible = false;
  EXPECT_FALSE(ShowLiveResults(in).TableShown);
}
