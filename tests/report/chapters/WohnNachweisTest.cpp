// The residential proof and calculation-parameter chapters from a variant's result record: the
// H'T and primary-energy cells of the proof table, the extension and alteration cases with the
// renewable-heat chapter they allow, and the air-volume, method and condition lines.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

#include "ChapterTest.h"
#include "report/residential/WohnKapitel.h"

using namespace chaptertest;
using namespace driverfixture;

namespace {

TPCommonDaten& R(TChapterProject& p) { return p.stores.PCommonDaten[0]; }

// The room between the paragraph that ends with `text` and the top of the table after it, laid
// out on a page 480 points wide.
double GapBeforeTable(QTextDocument* doc, const QString& text, QTextTable* table) {
  // The fixed width makes line wrapping repeatable, and the enormous height keeps everything on
  // one page so that no page break enlarges the gap.
  doc->setPageSize(QSizeF(480, 1e6));
  // Takes the first match in the document, so the text has to be one that does not occur earlier.
  // If it is not found, the block is invalid and the distance means nothing.
  const QTextBlock block = doc->find(text).block();
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  return layout->frameBoundingRect(table).top() - layout->blockBoundingRect(block).bottom();
}

struct TProofCase {
  const char* name;
  int law;
  bool aenderung, anbau;
  const char* permitted;   // cell (0, 2)
  bool primaryEnergy;      // rows 4 to 6 written
  int renewable;           // -1 none, 0 the 2020 rules, 1 the 2024 rules
};

}  // namespace

TEST(WohnNachweis, ProofTableByExtensionAndAlteration) {
  // The permitted H'T in the record is the final value with any surcharge included. For the 2020
  // alteration the chapter divides it back to show the steps: 0.25 / 1.4 = 0.179. A null text
  // leaves this cell unchecked for the 2024 alteration.
  const TProofCase cases[] = {
      {"Neubau 2024", 5, false, false, "zul. HT´ = 0,250 W/(m²K)\n(zul. HT´ aus HT´ Referenzgebäude)", true, 1},
      {"Änderung 2020", 3, true, false,
       "zul. HT´ = 1,4*0,179 = 0,250 W/(m²K)\n(zul. HT´ aus HT´ Referenzgebäude\nmit 40% Zuschlag für Umbau)", true, -1},
      {"Änderung 2024", 5, true, false, nullptr, true, 1},
      {"Anbau 2023", 4, false, true,
       "zul. HT´ = 0,250 W/(m²K)\n(zul. HT´ aus HT´ Referenzgebäude mit 20% Zuschlag für Anbau/Erweiterung nach GEG § 51)", false, -1},
  };
  for (const TProofCase& c : cases) {
    SCOPED_TRACE(c.name);
    TChapterProject p;
    p.daten.Optionen.GEGMode = qint8(c.law);
    p.daten.Optionen.Aenderung = c.aenderung;
    p.daten.Optionen.Anbau = c.anbau;
    // 100 / 400 gives exactly 0.25, a value without rounding error in binary, so the comparison
    // with the permitted value is a true equality.
    R(p).Ht = 100;
    R(p).AHuelle = 400;
    R(p).zulHt = 0.25f;   // exactly the existing value: met
    // The floor area turns the yearly energies into specific ones: 9000 / 150 = 60 kWh/(m²a)
    // demand and 300 / 150 = 2 kWh/(m²a) from renewable electricity.
    R(p).An = 150;
    R(p).Qp = 9000;
    R(p).zulQA = 50;      // 60 kWh/(m²a) exist: not met, 20 % above
    R(p).Qp_pv = 300;
    TWohnKapitel k(p.K(), p.Tables(0).ZonenTabelle, 12);
    // The law named in the texts comes from here and not from GEGMode, so the credit line reads
    // GEG 2024 in every case that writes it.
    k.LawVersion = QStringLiteral("GEG 2024");
    k.LawDate = QStringLiteral("1. Januar 2024");
    // Starts at -1 so that a callback that is never called can be told apart from one called with
    // false.
    int renewable = -1;
    k.RenewableHeat = [&](bool r2024) { renewable = r2024 ? 1 : 0; };
    WriteNachweisWG(k, 0);
    const QString t = "ENEVB_12";
    // Stops the case at once if the table is missing, because the gap measurement and the row
    // counts below use the pointer. The 12 in the name is the number given to the chapter object.
    ASSERT_TRUE(p.Table(t));
    // An empty line between the statement and the table's first heading.
    EXPECT_GT(GapBeforeTable(p.writer.TextMemo().Body(), QString::fromUtf8(c.anbau ? "§ 51 geführt." : "des GEG geführt."), p.Table(t)), 8);
    if (c.permitted) {
      EXPECT_EQ(p.Cell(t, 0, 2), QString::fromUtf8(c.permitted));
    }
    EXPECT_EQ(p.Cell(t, 1, 2), QString::fromUtf8("vorh. HT´ = 100,00/400,00 =\n0,250 W/(m²K) (0,0 %)"));
    EXPECT_EQ(p.Cell(t, 0, 3), QString::fromUtf8("\nDer Nachweis wurde erfüllt!\n"));
    EXPECT_EQ(p.Text().contains(QString::fromUtf8("gemäß GEG § 51 geführt")), c.anbau);
    if (c.primaryEnergy) {
      EXPECT_EQ(p.Table(t)->rows(), 8);
      EXPECT_EQ(p.Cell(t, 0, 5), QString::fromUtf8("AN = 150,0 m²\n"));
      EXPECT_EQ(p.Cell(t, 1, 6), QString::fromUtf8("\n\nvorh. qP = 60,0 kWh/(m²a)\n(qP nachzuweisendes Gebäude: 20,0 %)\n\n"
                                                   "In vorh. qP wurde ein regenerativer Stromertrag nach GEG 2024 von 2,0 kWh/(m²a) berücksichtigt."));
      EXPECT_EQ(p.Cell(t, 0, 7), QString::fromUtf8("\nDer Nachweis wurde nicht erfüllt!"));
      // The surcharge for alterations is named in the primary energy row under the 2020 and the
      // 2024 rules alike.
      EXPECT_EQ(p.Cell(t, 0, 6).contains(QString::fromUtf8("mit 40% Zuschlag für Umbau")), c.aenderung);
    } else {
      // An extension proves the H'T part alone: the table ends after five rows, and the text does
      // not mention primary energy.
      EXPECT_EQ(p.Table(t)->rows(), 5);
      EXPECT_FALSE(p.Text().contains(QString::fromUtf8("Jahres-Primärenergiebedarfes")));
    }
    EXPECT_EQ(renewable, c.renewable);
  }
}

TEST(WohnParameter, AirVolumeMethodAndConditions) {
  struct TCase {
    // With airVolume 1 the volume is approximated, and ng picks the factor: 0.76 for 3 and 0.80
    // for 4. With 2 and 3 the volume is entered or computed, and ng plays no part in the line.
    int modus, airVolume, ng;
    const char* line;
    bool lawConditions;
  } const cases[] = {
      {modeGEG, 1, 3, "- Berechnung des Luftvolumens V mit der Näherung V = 0,76*Ve", true},
      {modeGEG, 1, 4, "- Berechnung des Luftvolumens V mit der Näherung V = 0,80*Ve", true},
      {modeKfW, 2, 2, "- Das Luftvolumen V ist genau ermittelt und angegeben", false},
      {modeFree, 3, 2, "- Das Luftvolumen V ist aus Ve unter Abzug der Bauteilvolumen berechnet", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.line);
    TChapterProject p;
    p.daten.Modus = TBerechnungsModus(c.modus);
    Set(p.ptab.ProjektTabelle2, {{"CalcBuildingAirVolume", c.airVolume}});
    Set(p.ptab.VariantenTabelle, {{"NG", c.ng}, {"DKategorie", 5}, {"N50", 1.5}, {"aBiogas", 50}, {"UseOwnBiogas", true}});
    TWohnKapitel k(p.K(), p.Tables(0).ZonenTabelle, 1);
    k.LawVersion = QStringLiteral("GEG 2024");
    k.DINVersion = QStringLiteral("DIN V 18599:2018-09");
    WriteBerechnungsparameterWG(k, 0);
    const QString t = p.Text();
    // The two lines are searched as one string, so the airtightness has to follow the air volume
    // directly. Its limit is the N50 value from the variant table.
    EXPECT_TRUE(t.contains(QString::fromUtf8(c.line) + "\n- Die Gebäudedichtheit wurde nachgewiesen (n50 <= 1,50 h-1)\n")) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Der Primärenergiefaktor für das Biogas beträgt demnach fp=0,70.")));
    EXPECT_EQ(t.contains(QString::fromUtf8("- Das Gebäude ist ein Wohngebäude")), c.lawConditions);
    // The three modes exclude each other here: GEG prints the legal conditions, KfW its own, and
    // the free calculation neither.
    EXPECT_EQ(t.contains(QString::fromUtf8("Randbedingungen der KfW für KfW-Effizienzhäuser")), c.modus == modeKfW);
  }
}

// Both ratios have to be within a level's limits, and a value equal to the limit still passes, as
// 0.85 with 1.00 shows. A good energy ratio does not make up for the envelope: 0.39 would do for
// level 40, but 0.60 exceeds its 55 % and leads to level 55. At 1.10 no numbered level is left and
// the monument level applies, with 0 as its H'T percentage.
TEST(WohnSondernachweis, LevelFromTheRatiosToTheReferenceBuilding) {
  struct TCase {
    double rQ, rH;
    const char* name;
    double ht, qp;
    bool level85;
  } const cases[] = {
      {0.69, 0.80, "Effizienzhaus 70", 85, 70, true},
      {0.69, 1.10, "Effizienzhaus Denkmal", 0, 160, false},
      {0.85, 1.00, "Effizienzhaus 85", 100, 85, true},
      {0.39, 0.55, "Effizienzhaus 40", 55, 40, true},
      {0.39, 0.60, "Effizienzhaus 55", 70, 55, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TEffizienzhausStufe s = EffizienzhausStufe(c.rQ, c.rH);
    EXPECT_EQ(s.Name, QString::fromUtf8(c.name));
    EXPECT_EQ(s.HtPercent, c.ht);
    EXPECT_EQ(s.QpPercent, c.qp);
    EXPECT_EQ(s.Level85, c.level85);
  }
}

TEST(WohnSondernachweis, FundingModeWithoutEnteredProofWritesTheDerivedLevel) {
  for (int modus : {int(modeKfW), int(modeGEG)}) {
    SCOPED_TRACE(modus);
    TChapterProject p;
    p.daten.Modus = TBerechnungsModus(modus);
    p.daten.Optionen.GEGMode = 5;
    // A name made of blanks counts as not entered, just like an empty one, so neither slot holds a
    // proof.
    Set(p.ptab.ProjektTabelle, {{"SonderBezeichnung", "   "}, {"SonderBezeichnung2", ""}});
    TPCommonDaten& r = R(p);
    r.An = 100;
    r.AHuelle = 300;
    // The ratios to the reference building are 6900 / 10000 = 0.69 and 80 / 100 = 0.80, the pair
    // that gives Effizienzhaus 70 in the test above.
    r.Qp = 6900;
    r.Ref_Qp = 10000;
    r.Ht = 80;
    r.RefHt = 100;
    r.Qe = 5000;
    r.Ref_Qe = 10000;
    TWohnKapitel k(p.K(), p.Tables(0).ZonenTabelle, 5);
    k.LawVersion = QStringLiteral("GEG 2024");
    k.DINVersion = QStringLiteral("DIN V 18599:2018-09");
    WriteSondernachweiseWG(k, 0);
    const QString t = p.Text();
    if (modus == modeKfW) {
      EXPECT_TRUE(t.contains(QString::fromUtf8("und technischen Regeln des BEG und der KfW"))) << t.toStdString();
      EXPECT_TRUE(t.contains(QString::fromUtf8("Einsparungen gegenüber dem Referenzgebäude: (55%-Werte)")));
      EXPECT_TRUE(t.contains(QString::fromUtf8("Endenergie Qf:\t500 kWh/a")));  // 0.55 × 10000 − 5000
      EXPECT_TRUE(t.contains(QString::fromUtf8("Effizienzhaus 70")));
      EXPECT_FALSE(t.contains(QString::fromUtf8("Es werden keine Sondernachweise geführt.")));
    } else {
      EXPECT_TRUE(t.contains(QString::fromUtf8("Berechnungen gemäß GEG 2024 mit DIN V 18599:2018-09\n")));
      // Outside the funding mode the same results lead to no derived level: the chapter states
      // that there are no special proofs and leaves out the savings as well.
      EXPECT_TRUE(t.contains(QString::fromUtf8("Es werden keine Sondernachweise geführt.")));
      EXPECT_FALSE(t.contains(QString::fromUtf8("Einsparungen")));
      EXPECT_FALSE(t.contains(QString::fromUtf8("Effizienzhaus")));
    }
  }
}

TEST(WohnSondernachweis, NoReferenceBuildingResultReachesNoLevel) {
  // A reference building without result must not read as the best level (ratios of 0).
  TChapterProject p;
  p.daten.Modus = modeKfW;
  p.daten.Optionen.GEGMode = 5;
  // Only the building's own results are entered; Ref_Qp and RefHt are left as they are, so there
  // is nothing to form a ratio with.
  TPCommonDaten& r = R(p);
  r.An = 100;
  r.AHuelle = 300;
  r.Qp = 6900;
  r.Ht = 80;
  TWohnKapitel k(p.K(), p.Tables(0).ZonenTabelle, 5);
  WriteSondernachweiseWG(k, 0);
  const QString t = p.Text();
  // The fallback is the monument level. Ratios of 0 would lie within both limits of level 40, so
  // the reference values have to be checked before a level is derived from them.
  EXPECT_TRUE(t.contains(QString::fromUtf8("Effizienzhaus Denkmal"))) << t.toStdString();
  EXPECT_FALSE(t.contains(QString::fromUtf8("Effizienzhaus 40")));
}
