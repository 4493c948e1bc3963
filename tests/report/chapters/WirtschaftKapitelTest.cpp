// The economics, climate, investment and heating load chapters.
#include "ChapterTest.h"

#include <gtest/gtest.h>

#include "report/chapters/Heizlast.h"
#include "report/chapters/Wirtschaft.h"

using namespace chaptertest;
using driverfixture::Row;
using driverfixture::Set;

TEST(EconomicsChapter, MasterDataBasisAndVariantMeasure) {
  TChapterProject p;
  Set(p.ptab.ProjektTabelle, {{"Kapitalzins", 4.5}, {"KalkZins", 3}, {"Eigenkapital", 12345.5}});
  TOekoDaten& o = p.stores.OekoDaten[0];
  // The energy factor is the value the factors of the single energy carriers are compared with.
  // Carrier 2 differs from it by 0.0005 and is left out, carrier 7 differs by 0.15 and gets its
  // own line.
  o.MWFaktorEnergie = 1.25f;
  o.MWFaktorWartung = 1.1f;
  o.ETRUsed[2] = o.ETRUsed[7] = true;
  o.MWFaktorETR[2] = 1.2505f;  // equal within 0.001: no line
  o.MWFaktorETR[7] = 1.4f;
  // The chapter gets the carrier names through this callback, so it has to be set before writing.
  // Index 2 would read Erdgas, which is how a line printed by mistake is noticed.
  p.K().ETRName = [](int j) { return j == 7 ? QStringLiteral("Strom-Mix") : QStringLiteral("Erdgas"); };
  WriteEconomicsBasis(p.K(), 0, 1);
  QString t = p.Text();
  EXPECT_TRUE(t.contains(QStringLiteral("Kapitalzinssatz:\t4,5 %\nKalkulatorischer Zinssatz:\t3,0 %\nEigenkapital:\t12.345,50 €\n")));
  EXPECT_TRUE(t.contains(QStringLiteral("Mittelwertfaktor Strom-Mix:\t1,40\n")));
  EXPECT_FALSE(t.contains(QStringLiteral("Erdgas")));
  // The service life belongs to a measure, so it is missing for the master data. In return the
  // variant's text further down does not repeat the interest rates.
  EXPECT_FALSE(t.contains(QStringLiteral("Nutzungsdauer")));

  p.AddVariant(1, QStringLiteral("Dämmung"), {{"Zuschuss einmalig", 2000}, {"Zuschuss jaehrlich", 100}, {"Zuschuss Laufzeit", 5}});
  TOekoDaten& v = p.stores.OekoDaten[1];
  v.NutzungBau = 30;
  // The stored investment is already net of subsidies. The gross figure in the text is formed by
  // adding them back: 17500 + 2500 = 20000.
  v.InvestGesamt = 17500;
  // Matches the subsidies entered for the variant: 2000 once plus 100 a year for 5 years.
  v.ZuschussGesamt = 2500;
  v.WartungJahr = 120;
  v.Annuitaet = 950;
  // Only a second name for the same project. The body therefore has to be emptied before each
  // further call, or text from the master data would remain and break the negative expectations.
  TChapterProject& q = p;
  q.writer.TextMemo().Body()->clear();
  WriteEconomicsBasis(q.K(), 1, 1);
  t = q.Text();
  EXPECT_TRUE(t.contains(QStringLiteral("Nutzungsdauer dieser Maßnahme:\t30 Jahre\ngesamte Investition (ohne Abzug Zuschüsse):\t20.000 €")));
  EXPECT_TRUE(t.contains(QStringLiteral("Einmaliger Zuschuss:\t2.000 €\nJährlicher Zuschuss:\t100 €/a für 5 Jahre\n")));
  EXPECT_TRUE(t.contains(QStringLiteral("rechnerische Investition (mit Abzug von Zuschüssen):\t17.500 €\nAnnuität (jährliche Belastung):\t950 €")));
  EXPECT_FALSE(t.contains(QStringLiteral("Kapitalzinssatz")));
  // Without subsidies the whole block is left out.
  v.ZuschussGesamt = 0;
  q.writer.TextMemo().Body()->clear();
  WriteEconomicsBasis(q.K(), 1, 1);
  // The single and yearly amounts are still in the variant table; the total of 0 alone suppresses
  // the block. The search does not hit the word "Zuschüsse", which is spelled with ü.
  EXPECT_FALSE(q.Text().contains(QStringLiteral("Zuschuss")));
  EXPECT_FALSE(q.Text().contains(QStringLiteral("rechnerische Investition")));
}

TEST(ClimateChapter, RadiationAndTemperatures) {
  for (const char* region : {"3", "0"}) {
    TChapterProject p;
    TKlimadaten kd;
    kd.Ort = QStringLiteral("Potsdam");
    kd.RegNr = QString::fromLatin1(region);
    // The first index is the line of the climate data and the second the month. Both are shifted
    // by the headings: [0][0] appears in column 2, row 3, and [32][11] in column 13, row 35.
    kd.Daten[0][0] = 33;
    kd.Daten[32][11] = 21;
    // An exact tie at one decimal, expected as -1,3 and therefore rounded away from zero.
    kd.Temp[0] = -1.25f;
    p.K().KDat = &kd;
    WriteClimateData(p.K(), 0, 9);
    const QString c = p.Cell(QStringLiteral("KLIMA_9"), 0, 0);
    // With region 0 the region text is dropped but its line break stays, so the reference location
    // keeps its place in the cell.
    EXPECT_EQ(c, QString::fromLatin1(region) == QLatin1String("3") ? QStringLiteral("Region 3\nReferenzort:\nPotsdam")
                                                                     : QStringLiteral("\nReferenzort:\nPotsdam"));
    EXPECT_EQ(p.Cell(QStringLiteral("KLIMA_9"), 2, 3), QStringLiteral("33"));
    EXPECT_EQ(p.Cell(QStringLiteral("KLIMA_9"), 13, 35), QStringLiteral("21"));
    EXPECT_EQ(p.Cell(QStringLiteral("KLIMA_9"), 2, 36), QStringLiteral("-1,3"));
  }
}

TEST(InvestmentChapter, CostsAndSums) {
  for (TPrjMode mode : {prjWG, prjNWG}) {
    TChapterProject p(outWP, mode);
    // The two amounts fill the row of flat building costs: 5000 is the full cost in column 1, and
    // 1000 goes into the sum of column 2.
    p.AddVariant(1, QStringLiteral("Dämmung"), {{"Investition", 1000}, {"SanBWInvest", 5000}});
    p.writer.VariantHeading = [](int) { return QStringLiteral("Dämmung der Wände"); };
    TPCommonDaten& r = p.stores.PCommonDaten[1];
    TPBTDaten wand;
    wand.Name = QStringLiteral("Außenwand");
    // Costs of a building component are per square metre and are multiplied by the area: 100 × 80
    // = 8000 in column 1 and 100 × 20 = 2000 in column 2.
    wand.Flaeche = 100;
    wand.Investition = 20;
    wand.InvestitionG = 80;
    // The second, empty component counts towards BTCount but gets no row, so the heat pump follows
    // directly in row 5.
    r.BTDaten = {wand, TPBTDaten{}};
    r.BTCount = 2;
    driverfixture::ServicesRow(p, 1, 1, 1, 1, 1, QStringLiteral("Wärmepumpe"), {{"InvestitionG", 15000}, {"Investition", 6000}});
    // The lighting record exists in both runs but counts only for a non-residential building.
    // There it takes a row of its own and moves the sum from row 6 to row 7.
    Row(p.Tables(1).BeleuchtungTabelle, [](TMemTable& t) {
      t.FieldByName("ID").SetAsInteger(1);
      t.FieldByName("Bezeichnung").SetAsString(QStringLiteral("LED Büro"));
      t.FieldByName("Investition").SetAsFloat(500);
    });
    WriteInvestmentOverview(p.K(), 1, 2);
    EXPECT_TRUE(p.Text().startsWith(QStringLiteral("Die nachfolgende Übersicht der Investitionen für die Variante \"Dämmung der Wände\"")));
    const QString kst = QStringLiteral("KST_2_1");
    EXPECT_EQ(p.Cell(kst, 0, 3), QStringLiteral("pauschale Kosten Gebäude"));
    EXPECT_EQ(p.Cell(kst, 1, 3), QStringLiteral("5.000"));
    EXPECT_EQ(p.Cell(kst, 3, 3), QString());
    EXPECT_EQ(p.Cell(kst, 0, 4), QStringLiteral("Außenwand"));
    EXPECT_EQ(p.Cell(kst, 1, 4), QStringLiteral("8.000"));
    EXPECT_EQ(p.Cell(kst, 0, 5), QStringLiteral("Wärmepumpe"));
    EXPECT_EQ(p.Cell(kst, 3, 5), QStringLiteral("6.000"));
    const int sum = mode == prjNWG ? 7 : 6;
    EXPECT_EQ(p.Cell(kst, 0, sum), QStringLiteral("Summe"));
    // 5000 + 8000 + 15000. The lighting does not change this column, since it has no full cost
    // entered.
    EXPECT_EQ(p.Cell(kst, 1, sum), QStringLiteral("28.000"));
    EXPECT_EQ(p.Cell(kst, 2, sum), QStringLiteral("3.000"));
    EXPECT_EQ(p.Cell(kst, 3, sum), mode == prjNWG ? QStringLiteral("6.500") : QStringLiteral("6.000"));
    // Two rows below the sums stands the total of columns 2 and 3: 3000 + 6000 = 9000, or 9500
    // with the 500 for lighting.
    EXPECT_EQ(p.Cell(kst, 2, sum + 2), mode == prjNWG ? QStringLiteral("9.500") : QStringLiteral("9.000"));
  }
  // Nothing counted: the sums are 0.
  TChapterProject p;
  WriteInvestmentOverview(p.K(), 0, 2);
  EXPECT_EQ(p.Cell(QStringLiteral("KST_2_0"), 0, 3), QStringLiteral("Summe"));
  EXPECT_EQ(p.Cell(QStringLiteral("KST_2_0"), 1, 3), QStringLiteral("0"));
  EXPECT_EQ(p.Cell(QStringLiteral("KST_2_0"), 2, 5), QStringLiteral("0"));
}

TEST(HeatingLoadChapter, LinesFromResultsAndProject) {
  struct Case { int inside, kategorie; QString insideText, n; };
  // An indoor value of 11 is printed as +20 °C, while 12 and 21 stand for themselves. The air
  // change rate follows the tightness category: 0 and 5 give 0.25, 3 gives 0.50 and 4 gives 1.00.
  for (const Case& c : {Case{11, 0, "+20 °C", "0,25"}, Case{12, 3, "+12 °C", "0,50"}, Case{21, 4, "+21 °C", "1,00"}, Case{21, 5, "+21 °C", "0,25"}}) {
    TChapterProject p;
    Set(p.ptab.ProjektTabelle, {{"WGInsideTemp", c.inside}, {"OutsideTemp", -12.0}});
    Set(p.ptab.VariantenTabelle, {{"DKategorie", c.kategorie}});
    TPCommonDaten& r = p.stores.PCommonDaten[0];
    // The specific loss in the text is Ht / AHuelle = 150 / 400 = 0.375.
    r.Ht = 150;
    r.AHuelle = 400;
    r.VolNet = 380.5f;
    r.Qn = 7.26f;
    WriteHeatingLoad(p.K(), 0);
    const QString t = p.Text();
    EXPECT_TRUE(t.contains(QStringLiteral("Maßgebenden Außentemperatur\t-12,0 °C\nInnenraumtemperatur\t") + c.insideText)) << c.inside;
    EXPECT_TRUE(t.contains(QStringLiteral("spezifischer Transmissionswärmeverlust HT´\t0,375 W/(m²K)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Normaußentemperatur nGeb\t") + c.n + QStringLiteral(" h-1\n(Gebäudedichtheit Kategorie ") +
                           QString::number(c.kategorie) + QStringLiteral(")"))) << c.kategorie;
    EXPECT_TRUE(t.contains(QStringLiteral("Gebäudeheizlast gemäß DIN EN 12831-1:2017-09 Abs. 8\t7,3 kW")));
  }
}
