// The proof chapters: special proofs, the renewable electricity credit and the component proof.
#include "ChapterTest.h"

#include <gtest/gtest.h>

#include "report/chapters/Bauteilnachweis.h"
#include "report/chapters/RegenerativerStrom.h"
#include "report/chapters/Sondernachweis.h"

using namespace chaptertest;
using driverfixture::Row;
using driverfixture::Set;

namespace {

// The map keys serve directly as field names, so a key has to match a field the table was created
// with. Fields the map leaves out are not touched, which is how the row with ID 101 further down
// stays without U2 and Hint2.
void Fill(TMemTable& t, const QVariantMap& values) {
  for (auto it = values.begin(); it != values.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
}

// Returns a reference into the project's stores, so an assignment such as R(p, 0).Qe = 5000
// changes the very record the chapter reads. Index 0 is the master data, 1 the first added
// variant.
TPCommonDaten& R(TChapterProject& p, int V) { return p.stores.PCommonDaten[std::size_t(V)]; }

// A proof whose regular GEG proof is met. Tests switch on the checks they need, so a negative
// verdict comes from those checks and not from the precondition.
TSondernachweis Proof() {
  TSondernachweis s;
  s.Name = QStringLiteral("EH 55");
  s.RegularMet = true;
  return s;
}

}  // namespace

TEST(SpecialProofChapter, OnlyHeadingVerdictAndSavings) {
  TChapterProject p;
  p.daten.Optionen.GEGMode = 3;
  // Replaces the whole record by a default one, so that the four energies set next are the only
  // results this test puts in.
  R(p, 0) = {};
  R(p, 0).Ref_Qe = 10000;
  R(p, 0).Qe = 5000;
  R(p, 0).Ref_Qp = 12000;
  R(p, 0).Qp = 6000;
  TSondernachweis s = Proof();
  // With NoPublicLaw set, the paragraph on the regular GEG proof as a precondition disappears,
  // which the last expectation checks. The next test leaves the flag alone and gets that
  // paragraph.
  s.NoPublicLaw = true;
  WriteSpecialProof(p.K(), 0, 1, s);
  const QString t = p.Text();
  // The verdict has to follow the heading after one blank line: no check is switched on, so no
  // check section may come between them.
  EXPECT_TRUE(t.startsWith(QStringLiteral("Sondernachweis: EH 55\n\nDer Sondernachweis EH 55 ist eingehalten.\n"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Einsparung Endenergie gegenüber Referenzgebäude:\t2.500 kWh/a")));  // 0.75 × 10000 − 5000
  EXPECT_TRUE(t.contains(QStringLiteral("(Ergebnisse des Referenzgebäudes mit Faktor 0,75 abgemindert)")));
  EXPECT_FALSE(t.contains(QStringLiteral("Stammdaten")));  // the master data has no savings against itself
  EXPECT_FALSE(t.contains(QStringLiteral("Voraussetzung")));
}

// Three limits are tested in one proof: an absolute H'T limit, an H'T limit as a percentage of a
// permitted value, and a QP limit as a percentage. The percentages in the verdicts relate to the
// limit, not to the actual value: 0.40 / 0.35 gives 14.3 % above, and 4 / 44 gives 9.1 % below.
TEST(SpecialProofChapter, ChecksAndVerdicts) {
  TChapterProject p;
  p.daten.Optionen.GEGMode = 5;
  p.AddVariant(1, QStringLiteral("Sanierung"));
  R(p, 0).Qe = 9000;
  R(p, 1).Qe = 5000;
  R(p, 1).Ref_Qe = 10000;
  TSondernachweis s = Proof();
  s.HtCheck = true;
  s.HtActual = 0.40;
  s.HtMax = 0.40;           // exactly at the limit: met, 0.0 %
  // HtPercent and HtAllowedNew form a second H'T limit beside HtMax. The same actual value of 0.40
  // is judged against both, and here it passes one and fails the other.
  s.HtPercent = 70;
  s.HtAllowedNew = 0.5;     // 70 % of 0.5 = 0.35 < 0.40: exceeded by 14.3 %
  s.QpCheck = true;
  s.QpActual = 40;
  s.QpPercent = 55;
  s.QpAllowedNew = 80;      // limit 44: met by 9.1 %
  WriteSpecialProof(p.K(), 1, 1, s);
  const QString t = p.Text();
  EXPECT_TRUE(t.contains(QStringLiteral("Der reguläre GEG-Nachweis muss als Voraussetzung für Sondernachweise erfüllt sein.\n-> eingehalten")));
  EXPECT_TRUE(t.contains(QStringLiteral("Höchstwert des spezifischen Transmissionswärmeverlustes HT':\t0,400 W/(m²K)\n")));
  // Equality counts as met and is worded as falling short of the limit by 0.0 %, so the comparison
  // has to include the limit itself.
  EXPECT_TRUE(t.contains(QStringLiteral("-> eingehalten (Unterschreitung um 0,0%)")));
  // The percentage is printed as a factor with two decimals and the permitted value with three,
  // followed by their product: 70 becomes 0,70 and 0.70 × 0.5 becomes 0,350.
  EXPECT_TRUE(t.contains(QStringLiteral("Höchstwert des spezifischen Transmissionswärmeverlustes HT': 0,70 * 0,500 =\t0,350 W/(m²K)")));
  EXPECT_TRUE(t.contains(QStringLiteral("-> nicht eingehalten (Überschreitung um 14,3%)")));
  EXPECT_TRUE(t.contains(QStringLiteral("zul. QP gemäß GEG 2024:\t55 %")));
  EXPECT_TRUE(t.contains(QStringLiteral("-> eingehalten (Unterschreitung um 9,1%)")));
  // One failed check decides the overall verdict, although the absolute H'T limit, the QP limit
  // and the regular proof are all met.
  EXPECT_TRUE(t.contains(QStringLiteral("Der Sondernachweis EH 55 ist nicht eingehalten.")));
  // The master data (9000) and the reference building (10000) would both give a difference to the
  // variant's 5000, yet no savings are expected. Unlike the first test, this proof does not set
  // NoPublicLaw.
  EXPECT_FALSE(t.contains(QStringLiteral("Einsparung")));
}

TEST(SpecialProofChapter, MeanUValuesOfNonResidentialBuildings) {
  // Both project modes get identical data, so the missing table in the residential run can only
  // come from the mode.
  for (TPrjMode mode : {prjNWG, prjWG}) {
    TChapterProject p(outWP, mode);
    p.daten.Optionen.GEGMode = 4;
    p.stores.m_Building[0] = kernel::TDIN18599Building::New(nullptr);
    kernel::TKernelObject& n = p.stores.m_Building[0]->Sub(QStringLiteral("GEGResults")).Sub(QStringLiteral("NonResidential"));
    // Values and counts belong together slot by slot. Slots with a count of 0 get no line in the
    // table, and here only the first two, the opaque and the transparent parts, are counted.
    n.SetArray(QStringLiteral("afMeanU"), {0.25f, 1.3f, 0, 0, 0, 0, 0, 0});
    n.SetArray(QStringLiteral("afMeanUCount"), {3, 2, 0, 0, 0, 0, 0, 0});
    TSondernachweis s = Proof();
    s.NoPublicLaw = true;
    s.MeanUCheck = true;
    s.UNormal = {0.28, 1.2, 0, 0};  // transparent parts 1.3 against 1.2: not met
    WriteSpecialProof(p.K(), 0, 7, s);
    if (mode == prjWG) {
      EXPECT_EQ(p.Table(QStringLiteral("Sonder1_0_7")), nullptr);  // never for a residential building
      continue;
    }
    // The table name ends with the variant 0 and the chapter's third argument 7. One cell holds a
    // line per kind of part with the verdict below, so the value cells beside it need the same
    // line order to stay aligned: 0.25 stands against 0.28, and 1.30 against 1.20.
    EXPECT_EQ(p.Cell(QStringLiteral("Sonder1_0_7"), 0, 1),
              QStringLiteral("opake Außenbauteile:\ntransparente Außenbauteile:\n-> nicht eingehalten\n"));
    EXPECT_EQ(p.Cell(QStringLiteral("Sonder1_0_7"), 1, 1), QStringLiteral("0,25 W/(m²K)\n1,30 W/(m²K)\n"));
    EXPECT_EQ(p.Cell(QStringLiteral("Sonder1_0_7"), 2, 1), QStringLiteral("0,28 W/(m²K)\n1,20 W/(m²K)\n"));
    EXPECT_TRUE(p.Text().contains(QStringLiteral("keine Gebäudeteile mit Innentemperaturen < 19°C vorhanden")));
    // The opaque parts are within their limit, but the transparent ones alone turn the proof's
    // overall verdict.
    EXPECT_TRUE(p.Text().contains(QStringLiteral("ist nicht eingehalten.")));
  }
}

TEST(SpecialProofChapter, RenewableEnergyClass) {
  struct Case {
    int geg;
    bool wrg;
    // An empty sum marks the case in which the class is refused outright. The chapter then writes
    // no table, and the loop skips the cell checks.
    QString sum, verdict;
  };
  // 60 % renewable share: enough for 55 % (GEG 2020), not for 65 %; without heat recovery the
  // newer editions refuse the class outright.
  for (const Case& c : {Case{3, false, ">= 55,0%", "Der Nachweis EE-Klasse ist eingehalten."},
                        Case{4, true, "< 65,0%", "Der Nachweis EE-Klasse ist nicht eingehalten."},
                        Case{5, false, "", "Der Nachweis ist daher nicht eingehalten."}}) {
    TChapterProject p;
    p.daten.Optionen.GEGMode = c.geg;
    TPCommonDaten& r = R(p, 0);
    // The demand is the base of the shares entered below: 4000 / 20000 = 0.2 and 8000 / 20000 =
    // 0.4, together 12000 kWh/a or 60 %.
    r.Qoutg_EEG = 20000;
    r.EEDaten[0] = TEEDaten{};
    r.EEDaten[0].Used_EE = true;
    r.EEDaten[0].Name_EE = QStringLiteral("thermische Solaranlage");
    r.EEDaten[0].Deckung_EE = 4000;
    r.EEDaten[0].DeckungAnteil_EE = 0.2f;
    r.EEDaten[4].Used_EE = c.wrg;
    r.EEDaten[4].Name_EE = QStringLiteral("Wärmerückgewinnung");
    r.EEDaten[4].Deckung_EE = 8000;
    r.EEDaten[4].DeckungAnteil_EE = 0.4f;
    // Moves the 40 % from heat recovery to a heat pump, so the total share stays at 60 % in all
    // three cases. The copy has to come first: slot 4 carries Used_EE = false here, and copying
    // after the two assignments would overwrite the flag and the name again.
    if (!c.wrg) r.EEDaten[2] = r.EEDaten[4], r.EEDaten[2].Used_EE = true, r.EEDaten[2].Name_EE = QStringLiteral("Wärmepumpe");
    TSondernachweis s = Proof();
    s.EECheck = true;
    WriteSpecialProof(p.K(), 0, 3, s);
    const QString t = p.Text();
    EXPECT_TRUE(t.contains(QStringLiteral("Wärme- und Kälteenergiebedarf des Gebäudes:\t20.000\tkWh/a"))) << c.geg;
    EXPECT_TRUE(t.contains(c.verdict)) << c.geg;
    if (c.sum.isEmpty()) {
      EXPECT_EQ(p.Table(QStringLiteral("Sonder3_0_3")), nullptr);
      continue;
    }
    EXPECT_EQ(p.Cell(QStringLiteral("Sonder3_0_3"), 0, 1), QStringLiteral("thermische Solaranlage"));
    // Two sources are in use in either arrangement, so they fill rows 1 and 2 and the sum stands
    // in row 3, whichever slot the second one occupies.
    EXPECT_EQ(p.Cell(QStringLiteral("Sonder3_0_3"), 0, 3), QStringLiteral("Summe"));
    EXPECT_EQ(p.Cell(QStringLiteral("Sonder3_0_3"), 1, 3), QStringLiteral("12.000"));
    EXPECT_EQ(p.Cell(QStringLiteral("Sonder3_0_3"), 2, 3), QStringLiteral("60,0"));
    EXPECT_EQ(p.Cell(QStringLiteral("Sonder3_0_3"), 3, 3), c.sum) << c.geg;
  }
}

TEST(SpecialProofChapter, FromTheProjectRecord) {
  TChapterProject p;
  // The digit 2 after the base name selects the second proof of the project record. In the U-value
  // fields another digit follows for the slot: SonderU21 is proof 2, slot 1, and SonderU25 is
  // proof 2, slot 5.
  Set(p.ptab.ProjektTabelle, {{"SonderBezeichnung2", "KfW 40"}, {"SonderHt2", true}, {"SonderHtEnEV2", 55}, {"SonderKfW2", true},
                              {"SonderEE2", true}, {"SonderU21", 0.3}, {"SonderU25", 0.4}});
  R(p, 0).Ht = 100;
  R(p, 0).AHuelle = 400;
  R(p, 0).NachweisGEG = true;
  // The last argument is the number of the proof. The function also reads the variant's results,
  // so the record has to be filled before the call: HtActual is Ht / AHuelle = 100 / 400 = 0.25,
  // and RegularMet comes from NachweisGEG.
  const TSondernachweis s = SondernachweisAusProjekt(p.K(), 0, 2);
  EXPECT_EQ(s.Name, QStringLiteral("KfW 40"));
  EXPECT_TRUE(s.HtCheck && s.EECheck && s.RegularMet);
  EXPECT_DOUBLE_EQ(s.HtActual, 0.25);
  EXPECT_DOUBLE_EQ(s.HtPercent, 55);
  EXPECT_NEAR(s.UNormal[0], 0.3, 1e-6);
  // Slot 5 of the fields arrives as the first entry of ULow, while slot 1 is the first entry of
  // UNormal.
  EXPECT_NEAR(s.ULow[0], 0.4, 1e-6);
}

TEST(RenewableElectricityChapter, FlatRateAndMonthlyMethods) {
  {
    // Flat rate with a battery, residential, minimum exceeded.
    TChapterProject p;
    p.daten.Modus = modeGEG;
    TPCommonDaten& r = R(p, 0);
    // The record holds watts while the text prints kilowatts: 5000 becomes 5,00 kW, and the credit
    // per kW-peak works with 5.
    r.PV_TotalNominalPower = 5000;
    r.bRegEnergyStorageIsConsidered = true;
    r.PV_StorageCapacity = 8;
    r.BRegEnergyIsExceedingMinimumRequirements = true;
    // An and nG give the minimum power named in the text: 0.03 × 200 / 2 = 3.00 kW.
    r.An = 200;
    r.nG = 2;
    r.Qbstrom = 3000;
    r.Ref_Qp = 20000;
    r.Qp_pv = 1500;
    WriteRenewableElectricity(p.K(), 0, 4);
    const QString t = p.Text();
    EXPECT_TRUE(t.contains(QStringLiteral("Stromspeicher mit einer Nennkapazität von 8,0 kWh")));
    EXPECT_TRUE(t.contains(QStringLiteral("0,03kW * An / ng = 3,00 kW. (GEG §23 Abs. 2)")));
    EXPECT_TRUE(t.contains(QStringLiteral("gesamte Peakleistung/Nennleistung der PV-Anlagen\t5,00\tkW")));
    EXPECT_TRUE(t.contains(QStringLiteral("je kW-Peak PV-Anlage:\t1.000\tkWh/a")));             // 200 × 5 kWp
    EXPECT_TRUE(t.contains(QStringLiteral("anrechenbarer Anteil (1,00) des Strombedarfes (als Primärenergie):\t3.000\tkWh/a")));
    EXPECT_TRUE(t.contains(QStringLiteral("aus 45% der Primärenergie des Referenzgebäudes:\t6.750\tkWh/a")));  // 0.45 × 20000 × 0.75
    // This total is the stored Qp_pv of 1500. It is not worked out from the amounts printed above
    // it, which are 1000, 3000 and 6750.
    EXPECT_TRUE(t.contains(QStringLiteral("gesamte angerechnete Primärenergie aus regenerativ erzeugtem Strom:\t1.500\tkWh/a")));
    EXPECT_EQ(p.Table(QStringLiteral("PVT2_4")), nullptr);
  }
  {
    // Monthly method in a free calculation: the project's climate location and the monthly table.
    TChapterProject p;
    TKlimadaten kd;
    kd.Ort = QStringLiteral("Hamburg");
    // The context keeps a pointer, so kd has to stay alive until the chapter is written.
    p.K().KDat = &kd;
    TPCommonDaten& r = R(p, 0);
    r.PV_TotalNominalPower = 3000;
    r.bRegEnergyMonthly = true;
    // The same value in each of the twelve months makes the yearly totals easy to follow: 300 × 12
    // = 3600 generated and 200 × 12 = 2400 credited.
    r.Qpv_inv.fill(300);
    r.Qpv_GEG.fill(200);
    r.Qstrom.fill(250);
    r.Qstrom_WK.fill(100);
    r.Qp_pv = 4320;
    r.AnteilPV = 0.8f;
    WriteRenewableElectricity(p.K(), 0, 4);
    const QString t = p.Text();
    EXPECT_TRUE(t.contains(QStringLiteral("Strahlungsstärke der Klimadaten Hamburg unter Verwendung")));
    EXPECT_EQ(p.Cell(QStringLiteral("PVT2_4"), 3, 3), QStringLiteral("150"));   // January: 250 − 100
    // January stands in row 3, so the months fill rows 3 to 14 and the yearly total is in row 15.
    EXPECT_EQ(p.Cell(QStringLiteral("PVT2_4"), 1, 15), QStringLiteral("3.600"));
    EXPECT_EQ(p.Cell(QStringLiteral("PVT2_4"), 4, 15), QStringLiteral("2.400"));
    EXPECT_TRUE(t.contains(QStringLiteral("gedeckter Bedarf (Endenergie):\t2.400\tkWh/a")));  // 4320 / 1.8
    // The part fed into the grid is the generated total less the credited one: 3600 − 2400 = 1200.
    EXPECT_TRUE(t.contains(QStringLiteral("ins Netz eingespeister Strom:\t1.200\tkWh/a")));
  }
  {
    // No PV power: one warning, no method text, still the demand and credit lines.
    TChapterProject p;
    // A tiny power instead of 0 shows that the chapter compares with a threshold and not with
    // exactly zero.
    R(p, 0).PV_TotalNominalPower = 0.01f;
    WriteRenewableElectricity(p.K(), 0, 4);
    EXPECT_EQ(p.messages.lines.size(), 1);
    EXPECT_TRUE(p.messages.Has(QStringLiteral("keine gültige Berechnung vor")));
    EXPECT_FALSE(p.Text().contains(QStringLiteral("Peakleistung")));
    EXPECT_TRUE(p.Text().contains(QStringLiteral("gesamte angerechnete Primärenergie")));
  }
}

TEST(ComponentProofChapter, RoundingToTwoDecimals) {
  // Both numbers are compared at two decimals: 0.2449 becomes 0.24 and meets 0.24, while 0.246
  // becomes 0.25 and does not. 0.125 is exactly representable and thus a true tie, which has to
  // count as meeting 0.12; rounding it up to 0.13 would break that case. A requirement of 0 is met
  // by any of the values tried, even by a U-value of 0.
  struct Case { double u, req; bool met; };
  // A U-value of 0 is one that was never entered: it meets no requirement.
  for (const Case& c : {Case{0.2449, 0.24, true}, Case{0.246, 0.24, false}, Case{0.125, 0.12, true}, Case{3.0, 0, true},
                        Case{0, 1.3, false}, Case{0, 0, true}})
    EXPECT_EQ(ComponentRequirementMet(c.u, c.req), c.met) << c.u;
}

TEST(ComponentProofChapter, ElementsAndWindowsThatTakePart) {
  for (TPrjMode mode : {prjWG, prjNWG}) {
    TChapterProject p(outWP, mode);
    p.daten.Modus = modeGEGElements;
    TMemTable lookup;
    // The fields are declared before CreateTable, and the rows are added after it.
    lookup.AddFieldDef(TMemFieldDef(QStringLiteral("ID"), ftInteger));
    for (const char* f : {"U1", "U2"}) lookup.AddFieldDef(TMemFieldDef(QString::fromUtf8(f), ftFloat));
    for (const char* f : {"Hint1", "Hint2"}) lookup.AddFieldDef(TMemFieldDef(QString::fromUtf8(f), ftString, 150));
    lookup.CreateTable();
    // U1 is the normal requirement and U2 the one for low indoor temperatures. With a U-value of
    // 0.30 the wall fails 0.24 but meets 0.35, so the two modes come to opposite verdicts.
    Row(lookup, [](TMemTable& t) { Fill(t, {{"ID", 1}, {"U1", 0.24}, {"U2", 0.35}, {"Hint1", "Außenwand"}, {"Hint2", "Anlage 7"}}); });
    Row(lookup, [](TMemTable& t) { Fill(t, {{"ID", 7}, {"U1", 1.3}, {"U2", 1.9}, {"Hint1", "Fenster"}, {"Hint2", "Anlage 7"}}); });
    Row(lookup, [](TMemTable& t) { Fill(t, {{"ID", 101}, {"U1", 0.2}, {"Hint1", "BEG"}}); });
    p.K().BTNachweisLookup = &lookup;
    p.Construction(0, 1, QStringLiteral("Wand"), 1, 0.25, {{"BTNachweisTyp", 1}, {"UWert", 0.3}, {"BTNachweisNiedrig", true}});
    p.Construction(0, 2, QStringLiteral("Dach"), 4, 0.2, {{"BTNachweisTyp", 101}, {"UWert", 0.2}});  // funding row: not here
    p.WindowConstruction(0, 21, QStringLiteral("3-fach"), 0.5, {{"BTNachweisTyp", 7}, {"UW", 0.9}});
    // With UseStandardUw the window takes UW = 0.9 from its construction 21. The 1.4 given here
    // for the window itself must not appear in the text.
    p.Window(0, 31, QStringLiteral("Fenster Süd"), 0, 21, 2, 1.4, {{"UseStandardUw", true}});
    WriteComponentProof(p.K(), 0);
    const QString t = p.Text();
    EXPECT_TRUE(t.startsWith(QStringLiteral("Bauteil Wand: U = 0,30 W/(m²K)\nAußenwand\nAnlage 7\n"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Dach")));
    EXPECT_FALSE(t.contains(QStringLiteral("Fenster 3-fach")));  // the window lists its construction's proof
    // The first word is the kind of part the chapter puts in front, the second already belongs to
    // the window's name.
    EXPECT_TRUE(t.contains(QStringLiteral("Fenster Fenster Süd: U = 0,90 W/(m²K)")));
    if (mode == prjWG) {
      EXPECT_TRUE(t.contains(QStringLiteral("Anforderung U-Wert: 0,24 W/(m²K)\nNachweis nicht eingehalten")));
      // The low temperature flag is set on the wall in both runs, but a residential project
      // ignores it and uses U1.
      EXPECT_FALSE(t.contains(QStringLiteral("niedrigen Innentemperaturen")));
    } else {
      EXPECT_TRUE(t.contains(QStringLiteral("Das Bauteil ist einer Zone mit niedrigen Innentemperaturen (12 < T < 19 °C) zugeordnet.\n"
                                            "Anforderung U-Wert: 0,35 W/(m²K)\nNachweis eingehalten")));
    }
    // Another kind of proof: nothing.
    TChapterProject q(outWP, mode);
    q.daten.Modus = modeGEG;
    q.K().BTNachweisLookup = &lookup;
    WriteComponentProof(q.K(), 0);
    EXPECT_TRUE(q.Text().isEmpty());
  }
}
