// The renewable-heat chapters of GEG 2020/2023 and GEG 2024 and the three table chapters.
#include "ChapterTest.h"

#include <gtest/gtest.h>

#include "components/physics/Baustoff.h"
#include "report/chapters/ErneuerbareWaerme.h"
#include "report/chapters/TabellenKapitel.h"

using namespace chaptertest;
using driverfixture::Set;

namespace {

// The common results of variant 0, the variant the chapters below are written for.
TPCommonDaten& R(TChapterProject& p) { return p.stores.PCommonDaten[0]; }

// A calculated building whose renewable obligation holds a demand, one measure and one option.
void KernelResults(TChapterProject& p) {
  p.stores.m_Building[0] = kernel::TDIN18599Building::New(nullptr);
  // The chapters look the obligation up under this path, so the names have to match exactly. The
  // demand of 20000 is the base for the shares in the tests.
  kernel::TKernelObject& o = p.stores.m_Building[0]->Sub(QStringLiteral("GEGResults")).Sub(QStringLiteral("Obligation"));
  o.SetResultSingle(QStringLiteral("fQ"), 20000);
  auto m = kernel::TKernelObject::New(QStringLiteral("_GEGRenewableMeasure"));
  // Of the 12000 covered, 3000 come from solid fuel. Both numbers return as separate rows of the
  // summary table in the 2020 chapter.
  m->SetResultSingle(QStringLiteral("fCoveredHeat"), 12000);
  m->SetResultSingle(QStringLiteral("fHeatSolid"), 3000);
  o.AddToList(QStringLiteral("lstMeasures"), m);
  auto h = kernel::TKernelObject::New(QStringLiteral("_GEG24RenewableHeatingOption"));
  // The 2024 table shows the renewable part of 10000 and the rest, 15000 - 10000 = 5000, so only
  // these two figures are stored.
  h->SetResultSingle(QStringLiteral("fDeliveredHeat"), 15000);
  h->SetResultSingle(QStringLiteral("fRenewableHeat"), 10000);
  o.AddToList(QStringLiteral("lstOptions65"), h);
}

// A fulfilment option in use. The coverage is in kWh/a, while share and fulfilment are fractions:
// 0.6 is printed as 60,0% and a fulfilment of 1 means the requirement is met in full.
TEEDaten Used(float deckung, float anteil, float erfuellung) {
  TEEDaten e;
  e.Used = true;
  e.Deckung = deckung;
  e.DeckungAnteil = anteil;
  e.Erfuellung = erfuellung;
  return e;
}

}  // namespace

TEST(RenewableHeat2020Chapter, OptionsAndVerdicts) {
  // The unit counts cover both sides of the limit for the collector area and both forms of the
  // word "Wohneinheit". A new project per pass keeps the text of one run out of the next.
  for (int units : {2, 3, 1}) {
    TChapterProject p;
    p.daten.Optionen.GEGMode = 3;
    KernelResults(p);
    Set(p.ptab.ProjektTabelle, {{"AnzWE", units}, {"EEI1", 0}});
    TPCommonDaten& r = R(p);
    r.Qoutg_EEG = 20000;
    r.An = 150;
    r.Kollektorflaeche_Solaranlage = 5.5f;
    // A fulfilment just below 1 must be printed as "zu 99,9%" and not rounded up to a full proof.
    // The heat pump below has 1.2 and gets the sentence without a percentage.
    r.EEDaten[0] = Used(3000, 0.15f, 0.999f);
    r.EEDaten[2] = Used(12000, 0.6f, 1.2f);
    r.ErfuellungEE = 1.0f;
    // The last argument becomes the suffix of the table names, as in "EE0_5". A test that passes
    // another number has to look for other names.
    WriteRenewableHeat2020(p.K(), 0, 5);
    EXPECT_EQ(p.Cell(QStringLiteral("EE0_5"), 2, 1), QStringLiteral("20.000 kWh/a"));
    EXPECT_EQ(p.Cell(QStringLiteral("EE0_5"), 2, 2), QStringLiteral("12.000 kWh/a"));
    EXPECT_EQ(p.Cell(QStringLiteral("EE0_5"), 2, 4), QStringLiteral("3.000 kWh/a"));
    const QString solar = p.Cell(QStringLiteral("EE1_5"), 0, 3);
    // With 150 m² of usable area, up to two units need 0,04 x 150 = 6,0 m² of collector and three
    // units need 0,03 x 150 = 4,5 m².
    const QString need = units <= 2 ? QStringLiteral("0,04 m² je Quadratmeter Gebäudenutzfläche und damit mindestens 6,0 m²")
                                    : QStringLiteral("0,03 m² je Quadratmeter Gebäudenutzfläche und damit mindestens 4,5 m²");
    EXPECT_TRUE(solar.startsWith(QStringLiteral("Das Wohngebäude mit %1 Wohneinheit%2 hat")
                                     .arg(units)
                                     .arg(units >= 2 ? QStringLiteral("en") : QString())))
        << solar.toStdString();
    EXPECT_TRUE(solar.contains(need)) << units;
    EXPECT_TRUE(solar.endsWith(QStringLiteral("Die vorhandene Kollektorfläche erfüllt damit aufgrund GEG § 35 die Anforderung nach GEG § 10 "
                                              "Absatz 2 Nr. 3 zu 99,9%.")));
    // The table numbers do not simply follow the index in EEDaten: entry 0 is found in EE1, while
    // the heat pump of entry 2 is found in EE31.
    const QString hp = p.Cell(QStringLiteral("EE31_5"), 0, 3);
    EXPECT_TRUE(hp.startsWith(QStringLiteral("Der Wärmeenergiebedarf Heizung, Kühlung und Warmwasser des Gebäudes beträgt 20.000 kWh/a. Durch "
                                             "die Wärmepumpe werden 12.000 kWh/a gedeckt. Der Anteil Wärmeenergie des Gebäudes, welcher "
                                             "durch die Wärmepumpe gedeckt wird, beträgt damit 60,0%.")));
    EXPECT_TRUE(hp.endsWith(QStringLiteral("aufgrund GEG § 37 die Anforderung nach GEG § 10 Absatz 2 Nr. 3.")));
    // The overall verdict comes from ErfuellungEE, which is 1 here, and not from the single
    // options, one of which stays below 1.
    EXPECT_TRUE(p.Text().endsWith(QStringLiteral("Nachweis der Nutzung erneuerbarer Energie nach GEG § 10 Absatz 2 Nr. 3 erfüllt.\n")));
  }
}

TEST(RenewableHeat2020Chapter, ShellMeasuresAndNoProof) {
  {
    TChapterProject p;
    p.daten.Optionen.GEGMode = 4;
    KernelResults(p);
    TPCommonDaten& r = R(p);
    r.Ht = 120;
    r.AHuelle = 400;  // H'T 0.30 against 0.40: 25 % undercut
    r.zulHt = 0.4f;
    r.EEDaten[6] = Used(0, 0, 1.0f);
    // The single option is met in full while the building as a whole reaches only half, so the two
    // verdicts in the text have to differ.
    r.ErfuellungEE = 0.5f;
    WriteRenewableHeat2020(p.K(), 0, 5);
    const QString c = p.Cell(QStringLiteral("EE7_5"), 0, 3);
    EXPECT_TRUE(c.contains(QStringLiteral("vorhandener Transmissionswärmeverlust:\t0,300 W/(m²K)\t(Unterschreitung um 25,0%)"))) << c.toStdString();
    EXPECT_TRUE(c.endsWith(QStringLiteral("aufgrund GEG § 45 die Anforderung nach GEG § 10 Abs. 2 Nr. 3.")));
    EXPECT_TRUE(p.Text().contains(QStringLiteral("Nr. 3 nicht erfüllt.")));
  }
  {
    // Non-residential: the smallest undercut of the mean U-values (10 %) gives 66,7 %.
    TChapterProject p(outWP, prjNWG);
    KernelResults(p);
    kernel::TKernelObject& n = p.stores.m_Building[0]->Sub(QStringLiteral("GEGResults")).Sub(QStringLiteral("NonResidential"));
    // The first group undercuts 0,28 by 28,6 %, the second goes from 1,3 to 1,17, which is 10 %.
    // The smallest undercut decides, and against the 15 % asked for it gives 10 / 15 = 66,7 %.
    n.SetArray(QStringLiteral("afMeanU"), {0.2f, 1.17f, 0, 0, 0, 0, 0, 0});
    n.SetArray(QStringLiteral("afMeanUMax"), {0.28f, 1.3f, 1.4f, 2.7f, 0.35f, 1.9f, 1.9f, 3.1f});
    // The fulfilment is stored as 1, yet the text must show 66,7 %: for a non-residential building
    // the chapter derives the figure from the U-values.
    R(p).EEDaten[6] = Used(0, 0, 1.0f);
    WriteRenewableHeat2020(p.K(), 0, 5);
    const QString c = p.Cell(QStringLiteral("EE7_5"), 0, 3);
    EXPECT_TRUE(c.contains(QStringLiteral("bei der Bauteilgruppe \"transparente Bauteile\" in normal beheizten Bereichen.\t\t(Unterschreitung um 10,0%)")))
        << c.toStdString();
    EXPECT_TRUE(c.endsWith(QStringLiteral("Nr. 3 zu 66,7%.")));
    EXPECT_EQ(p.Cell(QStringLiteral("EE0_5"), 2, 7), QStringLiteral("0 kWh/a"));  // seven summary rows
  }
  {
    TChapterProject p;
    p.daten.Optionen.GEGMode = 3;
    // With the proof switched off in the project, one sentence replaces the chapter. No kernel
    // results are set up for this case, and the summary table must not be created.
    Set(p.ptab.ProjektTabelle, {{"NoEEG", true}});
    WriteRenewableHeat2020(p.K(), 0, 5);
    EXPECT_EQ(p.Text(), QStringLiteral("Der Nachweis der Nutzung erneuerbarer Energie nach GEG 2020 wird für das Gebäude nicht geführt.\n"));
    EXPECT_EQ(p.Table(QStringLiteral("EE0_5")), nullptr);
  }
}

TEST(RenewableHeat2024Chapter, CalculatedShare) {
  struct Case { float renewable; bool met; };
  // The two cases pin the limit: 13000 / 20000 is exactly 65 % and still counts as not met, while
  // 13002 passes.
  for (const Case& c : {Case{13000, false}, Case{13002, true}}) {  // 65,00 % and 65,01 % of 20000
    TChapterProject p;
    p.daten.Optionen.GEGMode = 5;
    KernelResults(p);
    TPCommonDaten& r = R(p);
    r.b65EERequired = true;
    r.Qoutg_EEG = 20000;
    r.EEDaten[6].Used = true;
    r.EEDaten[6].IsHybrid = true;
    r.EEDaten[6].Deckung_EE = c.renewable;
    // The fulfilment is the same in both passes and is printed as 100,0. The verdict nevertheless
    // changes, so it depends on the renewable heat against the demand and not on this field.
    r.EEDaten[6].Erfuellung = 1;
    WriteRenewableHeat2024(p.K(), 0, 8);
    EXPECT_EQ(p.Cell(QStringLiteral("EE0_8"), 2, 3), QStringLiteral("10.000 kWh/a"));
    EXPECT_EQ(p.Cell(QStringLiteral("EE0_8"), 2, 4), QStringLiteral("5.000 kWh/a"));
    EXPECT_EQ(p.Cell(QStringLiteral("EE0f_8"), 0, 2), QStringLiteral("Wärmepumpen-Hybridheizung (Hybrid)"));
    EXPECT_EQ(p.Cell(QStringLiteral("EE0f_8"), 2, 2), QStringLiteral("100,0"));
    // The two sentences differ in "somit erfüllt" and "somit nicht erfüllt", so neither contains
    // the other and a wrong verdict cannot pass the search.
    EXPECT_TRUE(p.Text().contains(c.met ? QStringLiteral("Der Nachweis von 65% erneuerbarer Energie ist somit erfüllt.")
                                        : QStringLiteral("Der Nachweis von 65% erneuerbarer Energie ist somit nicht erfüllt.")))
        << c.renewable;
  }
}

TEST(RenewableHeat2024Chapter, FlatRateAndExceptions) {
  {
    TChapterProject p;
    p.daten.Optionen.GEGMode = 5;
    TPCommonDaten& r = R(p);
    r.b65EERequired = true;
    // The flat-rate proof needs no calculated amounts. The option only has to be in use to be
    // listed, so there are no kernel results here and both tables must be absent.
    r.b65EEPauschal = true;
    r.EEDaten[2].Used = true;
    WriteRenewableHeat2024(p.K(), 0, 8);
    const QString t = p.Text();
    EXPECT_TRUE(t.contains(QStringLiteral("Pauschale Erfüllungsoptionen nach § 71 Absatz 3 GEG:\n\n- elektrisch angetriebene Wärmepumpe nach "
                                          "Maßgabe des § 71c\n\nDer Nachweis von 65% erneuerbarer Energie ist somit erfüllt.")));
    EXPECT_EQ(p.Table(QStringLiteral("EE0f_8")), nullptr);
    EXPECT_EQ(p.Table(QStringLiteral("EE0_8")), nullptr);
  }
  struct Case { bool aenderung, heizungNeu; int exception; QString line; };
  // Three ways to have no proof: a listed exception is named, number 12 leaves the heading without
  // a line below it, and an alteration without a new heating system has a sentence of its own that
  // does not mention exceptions.
  for (const Case& c : {Case{false, false, 6, "- Übergangsfrist für Gebäude in Baulücken § 71 (10)\n"}, Case{true, true, 12, ""},
                        Case{true, false, 0, ""}}) {
    TChapterProject p;
    p.daten.Optionen.GEGMode = 5;
    p.daten.Optionen.Aenderung = c.aenderung;
    p.daten.Optionen.HeizungNeu = c.heizungNeu;
    Set(p.ptab.ProjektTabelle2, {{"GEG24Exception", c.exception}});
    WriteRenewableHeat2024(p.K(), 0, 8);
    // The whole text is compared, so an extra paragraph or table would fail the test as well.
    const QString t = p.Text();
    if (c.aenderung && !c.heizungNeu) {
      EXPECT_EQ(t, QStringLiteral("Der Nachweis der Nutzung erneuerbarer Energie nach GEG 2024 wird nicht geführt, da beim Umbau des "
                                  "bestehenden Gebäudes keine neue Heizungsanlage eingebaut wird.\n"));
    } else {
      EXPECT_EQ(t, QStringLiteral("Der Nachweis der Nutzung erneuerbarer Energie nach GEG 2024 wird für das Gebäude nicht geführt, da für "
                                  "das Gebäude folgende Ausnahme/Übergangsregelung vorliegt:\n") + c.line);
    }
  }
}

namespace {
// A material library with two entries. {A} is found in upper or lower case, {B} only as written.
// For an unknown GUID the row is left untouched and false is returned, so the chapter must not use
// the row then.
struct TFakeMaterials : IBaustoffQuelle {
  bool LocateBSTGUID(const QString& guid, TBaustoffZeile& row) const override {
    if (guid.compare(QStringLiteral("{A}"), Qt::CaseInsensitive) == 0) {
      row.Baustoff = QStringLiteral("Kalksandstein");
      row.Waermeleitfaehigkeit = 0.99;
      row.Dichte = 1800;
      return true;
    }
    if (guid == QStringLiteral("{B}")) {
      row.Baustoff = QStringLiteral("Mineralwolle");
      row.Waermeleitfaehigkeit = 0.035;
      row.Dichte = 30.4;
      return true;
    }
    return false;
  }
};
}  // namespace

TEST(TableChapters, MaterialList) {
  TChapterProject p;
  const TFakeMaterials lib;
  // The list mixes a GUID in other case, an empty one, one the library does not know, and a plain
  // match. The two without a material must not leave blank rows, so the second hit follows
  // directly in row 4.
  const QStringList used = {QStringLiteral("{a}"), QString(), QStringLiteral("{gone}"), QStringLiteral("{B}")};
  // The context keeps only pointers to the library and the list. Both have to live until the
  // chapter has been written.
  p.K().Baustoffe = &lib;
  p.K().UsedBaustoffe = &used;
  WriteMaterialList(p.K(), 0, 3);
  EXPECT_EQ(p.Cell(QStringLiteral("BST_3"), 0, 3), QStringLiteral("Kalksandstein"));
  EXPECT_EQ(p.Cell(QStringLiteral("BST_3"), 1, 3), QStringLiteral("0,990"));
  EXPECT_EQ(p.Cell(QStringLiteral("BST_3"), 0, 4), QStringLiteral("Mineralwolle"));
  // The density is shown without decimals, so 30.4 becomes 30, while the conductivity keeps three.
  EXPECT_EQ(p.Cell(QStringLiteral("BST_3"), 2, 4), QStringLiteral("30"));
  // Without materials the table is there, empty.
  TChapterProject q;
  const QStringList none;
  q.K().Baustoffe = &lib;
  q.K().UsedBaustoffe = &none;
  WriteMaterialList(q.K(), 0, 3);
  ASSERT_NE(q.Table(QStringLiteral("BST_3")), nullptr);
  // Cell returns a marker text for a row that does not exist, so the empty string proves that row
  // 3 is there and blank.
  EXPECT_EQ(q.Cell(QStringLiteral("BST_3"), 0, 3), QString());
}

TEST(TableChapters, VentilationConcept) {
  TChapterProject p;
  // Wind exposure 7 lies outside the list of choices on purpose, while height 2 is a valid one.
  // This separates the text of a choice from its factor, which comes from the calculation.
  Set(p.ptab.ProjektTabelle, {{"DIN1946_Bezeichnung", "EG links"}, {"DIN1946_A", 80}, {"DIN1946_n50", 1.5}, {"DIN1946_WS", 1},
                              {"DIN1946_Windlage", 7}, {"DIN1946_Hoehenlage", 2}});
  int runs = 0;
  // The chapter gets its figures through this callback, so the test can set them freely and count
  // the calls. One call must be enough for the whole table.
  p.K().CalcDIN1946 = [&runs] {
    ++runs;
    TDIN1946Result d;
    // A flow of zero is the critical input for the quotient printed in row 13. The chapter divides
    // by 0.000001 instead, so 0,5 turns into 500000,00.
    d.q_NL = 0;
    d.q_FL = 0.5;
    d.f_Ort = 1.2;
    d.f_Hoehe = 1.1;
    d.str_DIN1946 = QStringLiteral("Lüftungstechnische Maßnahmen sind nicht erforderlich.");
    return d;
  };
  WriteVentilationConcept(p.K(), 0, 4);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(p.Text().contains(QStringLiteral("Nutzungseinheit: EG links\n")));
  // The volume is not entered but follows from the floor area: 80 x 2,5 = 200.
  EXPECT_EQ(p.Cell(QStringLiteral("LFT_4"), 1, 2), QStringLiteral("200,0 m³"));
  EXPECT_EQ(p.Cell(QStringLiteral("LFT_4"), 1, 5), QStringLiteral("hoch (Neubau oder modernisierter Altbau)"));
  EXPECT_EQ(p.Cell(QStringLiteral("LFT_4"), 1, 7), QStringLiteral(" (fOrt = 1,2)"));  // a choice outside the list: the factor only
  EXPECT_EQ(p.Cell(QStringLiteral("LFT_4"), 1, 9), QStringLiteral("über 15m (fHöhe = 1,1)"));
  EXPECT_EQ(p.Cell(QStringLiteral("LFT_4"), 1, 13), QStringLiteral("500000,00"));  // q_FL / 0.000001, no division by zero
  EXPECT_EQ(p.Cell(QStringLiteral("LFT_4"), 0, 22), QStringLiteral("Lüftungstechnische Maßnahmen sind nicht erforderlich."));
}

TEST(TableChapters, GroundData) {
  struct Case { int insulation, shift; };
  // Each insulation choice adds its own rows in the middle of the table and pushes the later ones
  // down: none for 0, three for one kind, six for both. The shift is added to the row numbers that
  // lie behind that block.
  for (const Case& c : {Case{0, 0}, Case{1, 3}, Case{3, 6}}) {
    TChapterProject p;
    auto b = kernel::TDIN18599Building::New(nullptr);
    auto zone = b->AddZone(QStringLiteral("z_101"), QStringLiteral("Wohnen"));
    auto e = zone->Create(QStringLiteral("b_"), QStringLiteral("b_1"));
    // The chapter is written only if an element of the zone has calculated ground data, so this
    // mark is what switches it on.
    e->Sub(QStringLiteral("Ground13370")).SetResultBool(QStringLiteral("bCalculated"), true);
    p.Zone(0, 101, QStringLiteral("Wohnen"),
           {{"PFloorToGround", 40.0}, {"WFloorToGround", 0.365}, {"FloorToGroundAddInsulation", c.insulation}, {"DHorz", 0.1},
            {"BHorz", 1.0}, {"RHorz", 2.5}, {"DVert", 0.08}, {"PBasement", 12.0}, {"WBasement", 0.3}});
    TMemTable& z = p.Tables(0).ZonenTabelle;
    // The writer reads the dimensions from the current record of the table, so the cursor has to
    // stand on the same zone as the kernel object passed beside it.
    ASSERT_TRUE(z.Locate(QStringLiteral("ID"), 101));
    WriteGroundData(p.K(), 0, 6, *zone, z);
    // The name holds the chapter number and the ID of the zone, which keeps the tables of several
    // zones apart.
    const QString t = QStringLiteral("ZU4T0_6_101");
    EXPECT_EQ(p.Cell(t, 1, 4), QStringLiteral("40,00 m")) << c.insulation;
    EXPECT_EQ(p.Cell(t, 1, c.shift + 10), QStringLiteral("12,00 m")) << c.insulation;
    EXPECT_EQ(p.Cell(t, 1, c.shift + 15), QStringLiteral("keine aufgeständerte Bodenplatte")) << c.insulation;
    if (c.insulation == 3) {
      // The thicknesses are stored in metres and printed in centimetres: 0.1 becomes 10,0 cm and
      // 0.08 becomes 8,0 cm. The vertical block starts at row 10, right after the three rows of
      // the horizontal one.
      EXPECT_EQ(p.Cell(t, 1, 7), QStringLiteral("10,0 cm"));
      EXPECT_EQ(p.Cell(t, 0, 10), QStringLiteral("Dicke der vertikalen Dämmung dn"));
      EXPECT_EQ(p.Cell(t, 1, 10), QStringLiteral("8,0 cm"));
    }
  }
  // No element with ground-contact data in use: nothing at all.
  TChapterProject p;
  auto b = kernel::TDIN18599Building::New(nullptr);
  auto zone = b->AddZone(QStringLiteral("z_101"), QStringLiteral("Wohnen"));
  // This element has no ground data, so even the heading must be left out.
  zone->Create(QStringLiteral("b_"), QStringLiteral("b_1"));
  p.Zone(0, 101, QStringLiteral("Wohnen"), {});
  WriteGroundData(p.K(), 0, 6, *zone, p.Tables(0).ZonenTabelle);
  EXPECT_TRUE(p.Text().isEmpty());
}
