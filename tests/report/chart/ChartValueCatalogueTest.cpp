#include "report/chart/ChartValueCatalogue.h"

#include "chart/ChartText.h"
#include "report/chart/ChartModule.h"

#include "calc/driver/CalcStores.h"
#include "kernel/model/KernelObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Results of a master data (0) and two variants as a calculation leaves them.
struct TStores {
  std::unique_ptr<TCalcStores> S = std::make_unique<TCalcStores>();
  TStores() {
    TCalcStores& s = *S;
    TPCommonDaten& r = s.PCommonDaten[2];
    r.Qh = 12000;
    r.Qe = 20000;
    r.Qp = 22000;
    r.An = 150;
    r.Ht = 90;
    r.AHuelle = 300;
    r.iSFP_fv = 0.8f;
    r.Qhm[2] = 1500;
    r.EmCO = 2e11f;  // beyond any sensible value: charted as 0
    r.H_Procs.outg = 14000;
    r.LCADaten.fQpne_UsedRegEnergy = 12.5f;
    s.PCommonDaten[1].AHuelle = 0;  // a variant without shell area
    s.PCommonDaten[1].Ht = 80;
    s.OekoDaten[2].Gesamtkosten = 45000;
    s.OekoDaten[2].QeETR[2] = 18000;   // natural gas
    s.OekoDaten[2].fpETR[2] = 1.1f;
    s.OekoDaten[0].QeETR[10] = 3000;   // electricity only in the comparison variant
    TOekoDaten& e = s.OekoDaten[2];
    e.InvestGesamt = 30000;
    e.Annuitaet = 2100;
    e.WartungJahr = 300;
    e.Amortisationszeit = 14;
    e.EKEinsparung = 650;
    e.EKostenDyn = 1800;
    e.EKostenHeute = 1500;
    e.MWTechnik = 2;
    s.OekoDaten[0].EKostenDyn = 2600;
    s.OekoDaten[0].EKostenHeute = 2000;  // 500 €/a saved at today's prices
    e.KostenETR[2] = 1500;
    e.GrundpreisETR[2] = 200;
    e.GesamtETR[2] = 1700;
    s.OekoDaten[0].GesamtETR[2] = 2400;
    e.BWETR[2] = 1.2f;
    e.PreisETR[2] = 0.09f;
    e.GrundpreisDynETR[2] = 180;
    s.zugID = {7, 9};
    s.maxBT[0] = QStringLiteral("Außenwand Nord");
    s.maxBT[1] = QStringLiteral("Dach");
    s.zugHt[2][1] = 33.5f;
    s.TypUsed[3] = true;
    s.maxBTypName[3] = QStringLiteral("Fenster");
    s.zugBAbs[2][3] = 4100;
    s.m_Building[2] = kernel::TDIN18599Building::New(nullptr);
    kernel::TKernelObject& k = s.m_Building[2]->Sub(QStringLiteral("Results"));
    k.SetResultSingle(QStringLiteral("fQ_h_b"), 11000);
    k.SetResultSingle(QStringLiteral("fQ_w_b"), 2500);
    k.SetResultSingle(QStringLiteral("fQ_p"), 21000);
    QVector<float> months(12, 0.f);
    months[0] = 2100;
    k.SetArray(QStringLiteral("afQ_h_b"), months);
  }
  TChartValueCatalogue Catalogue(bool nonResidential = false) const {
    TChartCatalogueContext c;
    c.Stores = S.get();
    c.NonResidential = nonResidential;
    c.UseISFP = true;
    c.EVFaktor = 0.9;
    c.CarrierNames = QStringList(23, QString());
    c.CarrierNames[2] = QStringLiteral("Erdgas");
    c.CarrierNames[10] = QStringLiteral("Strom");
    c.Hi[2] = 10;
    return TChartValueCatalogue(c);
  }
};

}  // namespace

TEST(ChartValueCatalogue, ValuesOfEachCodeGroup) {
  TStores f;
  const TChartValueCatalogue cat = f.Catalogue();
  const struct {
    int code, v, index, v2;
    double value;
  } cases[] = {
      {1001, 2, 0, 2, 12000},         // annual value of the record
      {1011, 2, 0, 2, 0.3},           // Ht / AHuelle
      {1011, 1, 0, 1, 0},             // a division by a zero area charts as 0
      {1020, 2, 0, 2, 0},             // above 1e10
      {1023, 2, 0, 2, 20000 * 0.8},   // renovation-roadmap consumption factor of the variant
      {1023, 0, 0, 0, 0},             // master data: the master factor (its Qe is 0)
      {1059, 2, 0, 2, 45000},         // economics
      {1050, 2, 0, 2, 30000},         // investment after subsidies
      {1051, 2, 0, 2, 2100},
      {1052, 2, 0, 2, 300},
      {1053, 2, 0, 2, 14},
      {1055, 2, 0, 2, 650},
      {1056, 2, 0, 2, 1800},
      {1057, 2, 0, 2, 2600},          // the master data's energy costs
      {1058, 2, 0, 2, 1800 / 0.8},    // over the consumption factor
      {1060, 2, 1, 2, 500},           // the saving of the first year
      {1060, 2, 3, 2, 500 * 1.02 * 1.02},
      {1061, 2, 2, 2, 500 + 500 * 1.02},
      {1061, 2, 0, 2, 0},
      {1062, 2, 5, 2, 5 * 2100},      // five annuities
      {5010, 2, 1, 0, 1700},          // natural gas: costs, working-price and base-charge costs
      {5011, 2, 1, 0, 1500},
      {5012, 2, 1, 0, 200},
      {5013, 2, 1, 0, 2400 - 1700},
      {5014, 2, 1, 0, 1.2},
      {5015, 2, 1, 0, 0.09 * 10 * 100},  // per price unit (Hi 10 kWh)
      {5016, 2, 1, 0, 0.09 * 100},
      {5017, 2, 1, 0, 180},
      {1100, 2, 3, 2, 1500},          // month 3
      {1100, 2, 13, 2, 0},            // no month 13
      {1301, 2, 1, 2, 2100},          // kernel monthly useful heating
      {3001, 2, 2, 2, 33.5},          // second ranked element
      {3004, 2, 1, 2, 4100},          // the first used element type
      {3005, 2, 7, 2, 45},            // building age class "ab 2016"
      {3005, 2, 8, 2, 80},            // own value Qh / An
      {3010, 2, 1, 2, 11000},         // residential: static heating
      {3010, 2, 3, 2, 2500},          // residential: hot water
      {3015, 2, 6, 2, 14000},         // heating process chain, outg
      {5005, 2, 1, 0, 18000},         // first carrier: natural gas of the variant
      {5002, 2, 1, 0, 18000 * 0.8 / 10},
      {5006, 2, 2, 0, 0},             // electricity without a heating value: 0
      {5007, 2, 2, 0, 3000},          // comparison variant minus variant
      {5009, 2, 1, 0, 18000 * 1.1f},
      {6018, 2, 0, 2, -12.5},         // used renewable energy counts negative
      {9999, 2, 0, 2, 0},             // unknown code
  };
  for (const auto& c : cases) EXPECT_NEAR(cat.GetChartValue(c.code, c.v, c.index, c.v2), c.value, 1e-3) << c.code << "/" << c.index;
}

// A chart by year has a point for each year of the variant's service life, as its economics found
// it ("Wirtschaftlichkeit über die Nutzungsdauer" drew no point in the live chart and the report).
TEST(ChartValueCatalogue, ChartByYearRunsOverTheServiceLife) {
  TStores f;
  f.S->OekoDaten[2].NutzungBau = 30;
  const TChartValueCatalogue cat = f.Catalogue();
  EXPECT_EQ(cat.ServiceLifeYears(2), 30);
  EXPECT_EQ(cat.ServiceLifeYears(31), 0);
  TChartDefinition d;
  d.Bezeichnung = QStringLiteral("Wirtschaftlichkeit über die Nutzungsdauer");
  d.Wertetyp = cwtNutzungsdauer;
  d.Vartyp = 1;
  d.Wert[0] = 1061;
  d.Wert[1] = 1062;
  TChartValueEntries entries;
  for (int code : {1061, 1062}) {
    TChartValueEntry e;
    e.Wert = code;
    e.Nutzung = true;
    e.Titel = QString::number(code);
    entries.insert(code, e);
  }
  TChartModuleContext ctx;
  ctx.Values = &cat;
  ctx.Entries = &entries;
  ctx.FindDefinition = [&d](const QString&) { return std::optional<TChartDefinition>(d); };
  ctx.Variants = {{0, true}, {2, true}};
  ctx.Heading = [](int v) { return QStringLiteral("V%1").arg(v); };
  chart::TChart stored = EmptyChartTemplate();
  stored.Series.resize(2);
  d.ChartData = chart::ChartToText(stored);
  chart::TChart c;
  ASSERT_TRUE(BuildChartModule(ctx, 2, 0, d.Bezeichnung, EmptyChartTemplate(), c));
  ASSERT_GE(c.Series.size(), 2);
  ASSERT_EQ(c.Series[1].Points.size(), 30);
  EXPECT_NEAR(c.Series[1].Points[29].Value, 30 * 2100.0, 1e-3);  // 30 annuities
}

// The permitted primary energy is available where the proof gave it, missing where a reason says
// it could not; every other code is always available.
TEST(ChartValueCatalogue, PermittedPrimaryEnergyWhenMissing) {
  TStores st;
  TPCommonDaten& r = st.S->PCommonDaten[2];
  r.zulQA = 55;
  r.zulQpVerfuegbar = true;
  EXPECT_TRUE(st.Catalogue().IsChartValueAvailable(1031, 2, 0, 2));
  EXPECT_DOUBLE_EQ(st.Catalogue().GetChartValue(1031, 2, 0, 2), 55.0);
  r.zulQA = 0;
  r.zulQpVerfuegbar = false;
  r.zulQpGrund = QStringLiteral("Der zulässige Jahres-Primärenergiebedarf ist nicht verfügbar: …");
  EXPECT_FALSE(st.Catalogue().IsChartValueAvailable(1031, 2, 0, 2));
  EXPECT_TRUE(st.Catalogue().IsChartValueAvailable(1003, 2, 0, 2));
  // A variant whose last calculation failed has no value, nor does a comparison with it.
  st.S->ResultsInvalid[1] = true;
  EXPECT_FALSE(st.Catalogue().IsChartValueAvailable(1003, 1, 0, 1));
  EXPECT_FALSE(st.Catalogue().IsChartValueAvailable(1003, 2, 0, 1));
  EXPECT_TRUE(st.Catalogue().IsChartValueAvailable(1003, 2, 0, 0));
}

TEST(ChartValueCatalogue, ItemCountsAndLabels) {
  TStores f;
  const TChartValueCatalogue wg = f.Catalogue(false), nwg = f.Catalogue(true);
  const struct {
    const TChartValueCatalogue* cat;
    int code, v2, count, index;
    const char* label;
  } cases[] = {
      {&wg, 3001, 2, 2, 1, "Außenwand Nord"},
      {&wg, 3003, 2, 1, 1, "Fenster"},
      {&wg, 3005, 2, 8, 7, "ab 2016"},
      {&wg, 3005, 2, 8, 8, "Ihr Gebäude"},
      {&wg, 3010, 2, 4, 2, "Lüftung"},
      {&nwg, 3010, 2, 6, 1, "Summe"},
      {&wg, 3015, 2, 10, 8, "d"},
      {&wg, 3030, 2, 0, 1, ""},
      {&wg, 3040, 2, 5, 5, "Nutzenergie"},
      {&wg, 3006, 0, 0, 1, ""},  // no comparison variant: no changed elements
      {&wg, 5005, 0, 2, 2, "Strom"},
      {&wg, 1001, 2, 0, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(c.cat->GetChartItemCount(c.code, 2, c.v2), c.count);
    EXPECT_EQ(c.cat->GetChartLabel(c.code, 2, c.index, c.v2), QString::fromUtf8(c.label));
  }
  EXPECT_EQ(nwg.GetChartValue(3010, 2, 1, 2), 11000 + 2500);  // non-residential total
}
