// The value catalogue and the result display over calculated projects: the residential house and
// the five-zone office, calculated through the calculation driver from their tables.
#include "../services/BerichtFixtures.h"

#include "report/chart/ChartValueCatalogue.h"
#include "report/tables/TableValueCatalogue.h"
#include "report/display/ResultDisplay.h"

#include <gtest/gtest.h>

using namespace driverfixture;

namespace {

TChartCatalogueContext Context(TProject& p, bool nwg) {
  TChartCatalogueContext c;
  c.Stores = &p.stores;
  c.Tables = [&p](int v) { return p.tabSlots.PrjTabellen[v] ? &p.Tables(v) : nullptr; };
  c.NonResidential = nwg;
  return c;
}

}  // namespace

TEST(CatalogueProjects, HouseCodesFromEachGroup) {
  TProject p;
  HouseTables(p);
  p.steps.CalcProjektTechnik = [&p](int V) { corefixtures::AddServices(*p.stores.m_Building[V]); FullCoverage(p, V); };
  p.Driver().CalcProjekt(0, calcAll);
  ASSERT_FALSE(p.stores.VarIsDirty[0]) << p.messages.lines.join(QStringLiteral("\n")).toStdString();
  const TPCommonDaten& r = p.stores.PCommonDaten[0];
  const kernel::TKernelObject& k = p.stores.m_Building[0]->Sub(QStringLiteral("Results"));
  const TChartValueCatalogue cat(Context(p, false));
  ASSERT_GT(r.Qp, 0.0f);
  EXPECT_FLOAT_EQ(cat.GetChartValue(1003, 0, 0, 0), r.Qp);                               // annual
  EXPECT_FLOAT_EQ(cat.GetChartValue(1100, 0, 1, 0), r.Qhm[0]);                           // monthly record
  EXPECT_FLOAT_EQ(cat.GetChartValue(1301, 0, 1, 0), k.GetArrayItem(QStringLiteral("afQ_h_b"), 0));  // kernel monthly
  EXPECT_GT(cat.GetChartValue(1301, 0, 1, 0), 0.0);
  EXPECT_EQ(cat.GetChartItemCount(3010, 0, 0), 4);                                       // useful energy by service
  EXPECT_EQ(cat.GetChartLabel(3010, 0, 1, 0), QStringLiteral("Heizung"));
  EXPECT_FLOAT_EQ(cat.GetChartValue(3010, 0, 1, 0), k.GetSingle(QStringLiteral("fQ_h_b")));
  EXPECT_EQ(cat.GetChartLabel(3005, 0, 8, 0), QStringLiteral("Ihr Gebäude"));
  EXPECT_NEAR(cat.GetChartValue(3005, 0, 8, 0), r.Qh / r.An, 1e-3);
  EXPECT_EQ(cat.GetChartItemCount(4001, 0, 0), 1);                                       // zones
  EXPECT_FLOAT_EQ(cat.GetChartValue(4001, 0, 1, 0), k.GetSingle(QStringLiteral("fQ_h_b")));

  // the result display of the house
  TResultDisplayInput in;
  in.Stores = &p.stores;
  in.Modus = modeGEG;
  TResultView view;
  ShowResults(in, view);
  EXPECT_EQ(view.Edits.value(QStringLiteral("tooledtQp")), FormatN(r.Qp, 0));
  EXPECT_NEAR(view.Indicators.value(QStringLiteral("toolHt")), r.Ht / r.AHuelle, 1e-6);
}

TEST(CatalogueProjects, FiveZoneOfficeZonesAndServices) {
  TProject p;
  OfficeTables(p);
  p.steps.CalcProjektTechnik = [&p](int V) { BoilerForAllZones(*p.stores.m_Building[V]); FullCoverage(p, V); };
  p.Driver().CalcProjekt(0, calcAll);
  ASSERT_FALSE(p.stores.VarIsDirty[0]) << p.messages.lines.join(QStringLiteral("\n")).toStdString();
  const TChartValueCatalogue cat(Context(p, true));
  ASSERT_EQ(cat.GetChartItemCount(4001, 0, 0), 5);
  double zones = 0;
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FALSE(cat.GetChartLabel(4001, 0, i, 0).isEmpty()) << i;
    EXPECT_GT(cat.GetChartValue(4001, 0, i, 0), 0.0) << i;
    zones += cat.GetChartValue(4001, 0, i, 0);
  }
  EXPECT_EQ(cat.GetChartLabel(4001, 0, 1, 0), QStringLiteral("Büro"));
  const double building = p.stores.m_Building[0]->Sub(QStringLiteral("Results")).GetSingle(QStringLiteral("fQ_h_b"));
  EXPECT_NEAR(zones, building, building * 1e-5);
  EXPECT_EQ(cat.GetChartItemCount(3010, 0, 0), 6);
  EXPECT_EQ(cat.GetChartLabel(3010, 0, 1, 0), QStringLiteral("Summe"));
  EXPECT_GE(cat.GetChartValue(3010, 0, 1, 0), building - 1e-3);
  EXPECT_FLOAT_EQ(cat.GetChartValue(1001, 0, 0, 0), p.stores.PCommonDaten[0].Qh);
}

// The months of final and primary energy by service (charts 1201-1205, 1401-1405) and the monthly
// table codes of useful, final and primary energy, over the house with a boiler and the office
// with air handling and a chiller: each code a fixture has is filled, and the services' months add
// up to the building's.
TEST(CatalogueProjects, MonthsByServiceInChartsAndTables) {
  berichtfixtures::TBerichtProjekt house, office;
  berichtfixtures::Haus(house, corefixtures::AddServices);
  TTechnikModell model(office.p.daten, office.p.tabSlots, office.p.stores);
  berichtfixtures::Buero(office, model);
  for (auto [fixture, nwg] : {std::pair{&house, false}, std::pair{&office, true}}) {
    const TChartValueCatalogue cat(Context(fixture->p, nwg));
    for (int m = 1; m <= 12; ++m) {
      double f = 0, p = 0;
      for (int s = 0; s < 5; ++s) {
        f += cat.GetChartValue(1201 + s, 0, m, 0);
        p += cat.GetChartValue(1401 + s, 0, m, 0);
      }
      EXPECT_NEAR(f, cat.GetChartValue(1200, 0, m, 0), 1e-2) << m;
      EXPECT_NEAR(p, cat.GetChartValue(1400, 0, m, 0), 1e-2) << m;
    }
  }
  TTableCatalogueContext tc;
  tc.Base = Context(house.p, false);
  auto months = [&](berichtfixtures::TBerichtProjekt& fixture, bool nwg, int code) {
    tc.Base = Context(fixture.p, nwg);
    const TTableValueCatalogue cat(tc);
    QStringList labels;
    QVariantList values;
    for (int i = cat.GetTableRowInfo(trtMonate, 0, 0, labels); i > 0; --i) values.append(QVariant());
    cat.GetTableCellValue(trtMonate, code, 0, 0, values);
    double sum = 0;
    for (const QVariant& v : values) sum += v.toDouble();
    return sum;
  };
  auto year = [](berichtfixtures::TBerichtProjekt& fixture, bool nwg, int code) {
    const TChartValueCatalogue cat(Context(fixture.p, nwg));
    double sum = 0;
    for (int m = 1; m <= 12; ++m) sum += cat.GetChartValue(code, 0, m, 0);
    return sum;
  };
  const kernel::TKernelObject& hr = house.B().Sub(QStringLiteral("Results"));
  EXPECT_NEAR(months(house, false, 1012), hr.GetSingle(QStringLiteral("fQ_w_b")), 1.0);  // hot water
  EXPECT_NEAR(months(house, false, 1017), hr.GetSingle(QStringLiteral("fQ_f_H1")) + hr.GetSingle(QStringLiteral("fW_H")), 1.0);
  // The months of heating's primary energy add up to its annual value (which takes off CHP credits).
  EXPECT_NEAR(year(house, false, 1401), hr.GetSingle(QStringLiteral("fQ_p_H")), 1.0);
  const kernel::TKernelObject& orr = office.B().Sub(QStringLiteral("Results"));
  EXPECT_NEAR(months(office, true, 1014), orr.GetSingle(QStringLiteral("fQ_l_b")), 1.0);  // lighting
  const struct {
    berichtfixtures::TBerichtProjekt* fixture;
    bool nwg, chart;
    int code;
  } filled[] = {{&house, false, true, 1201},  {&house, false, true, 1202},  {&house, false, true, 1401},
                {&house, false, true, 1402},  {&office, true, true, 1203},  {&office, true, true, 1204},
                {&office, true, true, 1205},  {&office, true, true, 1403},  {&office, true, true, 1404},
                {&office, true, true, 1405},  {&house, false, false, 1012}, {&house, false, false, 1016},
                {&house, false, false, 1017}, {&house, false, false, 1022}, {&office, true, false, 1014},
                {&office, true, false, 1018}, {&office, true, false, 1021}, {&office, true, false, 1026}};
  for (const auto& c : filled)
    EXPECT_GT(c.chart ? year(*c.fixture, c.nwg, c.code) : months(*c.fixture, c.nwg, c.code), 0.0) << c.code;
}
