// The zone calculations of the non-residential report over a kernel building of its own: the
// attribute lines by conditioning, the tables by zone kind and their names, the day sums of the
// balance titles.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include "calc/driver/CalcStores.h"
#include "kernel/model/KernelBuilding.h"
#include "project/state/ProjektZustand.h"
#include "report/body/ChapterWriters.h"
#include "report/nonresidential/NWGKapitel.h"
#include "report/run/Ausgabe.h"
#include "richtext/RichDocument.h"
#include "shared/AppFolders.h"
#include "shared/OutputFlag.h"

namespace {

// Stands in for a real project so that a report form can run on hand-written results. The two
// getters hand the report the state and the result stores, which a test fills before it calls a
// form. The calculation calls are empty, so nothing that comes in through this interface can
// overwrite the values a test has set.
class TProjekt : public IAusgabeProjekt {
 public:
  TProjektZustand z{prjNWG};
  TCalcStores stores;
  TProjektZustand& Zustand() override { return z; }
  TCalcStores& Stores() override { return stores; }
  void CalcBauteile(int) override {}
  void CalcProjekt(int, TCalcMode) override {}
  void SetAusgabeTerminated(bool) override {}
};

// The expected texts hold umlauts, § and ², so the literals are read as UTF-8 whatever the
// system's own encoding is.
QString U(const char* s) { return QString::fromUtf8(s); }

// The delivered templates as the resource folder while the object lives.
struct TResources {
  // Copied before the constructor body changes the global folders; the destructor writes this copy
  // back.
  TAppFolders saved = AppFolders();
  TResources() {
    TAppFolders f = saved;
    f.ResPath = QStringLiteral(KALORAD_SOURCE_RESOURCES "/");
    // The overlay points to a folder that is not expected to exist, so that local template
    // overrides do not change the expected texts and tables.
    f.ResOverlayPath = QStringLiteral("/nonexistent/overlay/");
    SetAppFolders(f);
  }
  // The folders are global to the process. Without this step the tests that run later would keep
  // the source tree's folders.
  ~TResources() { SetAppFolders(saved); }
};

// One building with a conditioned zone (z_4) and an unconditioned one (z_5) goes through the zone
// form once, and the checks then read the plain text and the named tables. Table names are put
// together from a prefix, the last argument of the form call (31 here) and the zone, either as
// "z_4" or as "4".
TEST(NWGZonen, ZoneBlocksByConditioning) {
  const TResources resources;
  TProjekt p;
  auto b = kernel::TDIN18599Building::New(nullptr);
  // The number after "z_" must match the ID of a row in the report's zone table below; that is how
  // the two descriptions of the zone belong together.
  auto office = b->AddZone(QStringLiteral("z_4"), U("Büro"));
  auto& st = office->Sub(QStringLiteral("Status"));
  st.SetResultBool(QStringLiteral("bHeated"), true);
  st.SetResultBool(QStringLiteral("bCooled"), true);
  st.SetResultBool(QStringLiteral("bUnconditioned"), false);
  auto& r = office->Sub(QStringLiteral("Results"));
  r.SetResultSingle(QStringLiteral("fQ_w_b"), 0.01);  // not above 0,01: no hot water
  r.SetResultSingle(QStringLiteral("fC_wirk"), 12345.0);
  // With the array below these make whole calendar months: 21 + 10 = 31 for January, 20 + 8 = 28
  // for February. The sums are 250 and 115, together 365, and they return in the titles of the
  // balance tables.
  r.SetArray(QStringLiteral("afDaysUsage"), QVector<float>{21, 20, 22, 20, 21, 20, 22, 21, 21, 22, 20, 20});
  r.SetArray(QStringLiteral("afDaysNonUsage"), QVector<float>{10, 8, 9, 10, 10, 10, 9, 10, 9, 9, 10, 11});
  // Mode 2 is the one printed as "mittlere Gebäudezone 90 Wh/(m²K)" next to the capacity of 12.345
  // Wh/K.
  office->SetInteger(QStringLiteral("iHeatCapacityMode"), 2);
  // An air-handling unit that the kernel reports off outside the usage time, and whose auxiliary
  // energy does not count (minimum use not reached).
  office->Sub(QStringLiteral("Ventilation")).Sub(QStringLiteral("AirHandling")).SetInteger(QStringLiteral("iAirConditioning"), 1);
  auto& v = office->Sub(QStringLiteral("VentilationResults"));
  v.SetResultSingle(QStringLiteral("fQ_v_h_b"), 1234.5);
  v.SetResultSingle(QStringLiteral("fQ_v_E"), 2400.0);
  v.SetResultBool(QStringLiteral("bMinimumUse"), false);
  // Suppresses the second air table, ZBBLT1, which is checked to be absent; the next test sets the
  // flag to false and expects that table.
  v.SetResultBool(QStringLiteral("bNoNonUsageMonths"), true);
  // Supply and exhaust are chosen to agree with fQ_v_E: 12 × (120 + 80) = 2400. If one of the
  // three changes, the table's total and the text line no longer match.
  v.SetArray(QStringLiteral("afV5_U"), QVector<float>(12, 120.0f));
  v.SetArray(QStringLiteral("afV6_U"), QVector<float>(12, 80.0f));
  office->Sub(QStringLiteral("H1")).SetResultSingle(QStringLiteral("fb"), 5000.0);
  office->Sub(QStringLiteral("K2")).SetResultSingle(QStringLiteral("fb"), 300.0);
  office->Create(QStringLiteral("ld_"), QStringLiteral("ld_9"), QStringLiteral("Licht"));
  b->AddUnconditionedZone(QStringLiteral("z_5"), QStringLiteral("Lager"));
  // The index is the variant, the same 0 that is passed to the report object and to the form.
  p.stores.m_Building[0] = b;

  TAusgabe A(amBericht, p, QString(), QString(), outWP, 0);
  // The table belongs to the report object, so it can only be filled after A exists, and it has to
  // be filled before the form runs. The fields are defined first, then CreateTable, then the rows,
  // with Post closing each Append.
  TMemTable& zones = A.ZonenTabelle;
  zones.AddFieldDef({QStringLiteral("ID"), ftInteger});
  zones.AddFieldDef({QStringLiteral("Bezeichnung"), ftWideString});
  zones.CreateTable();
  // The row with ID 0 has no zone in the kernel building, so the form also has to get past a row
  // without results.
  for (const auto& [id, name] : QList<QPair<int, QString>>{{0, U("Außenluft")}, {4, U("Büro")}, {5, "Lager"}}) {
    zones.Append();
    zones.FieldByName("ID").SetAsInteger(id);
    zones.FieldByName("Bezeichnung").SetAsString(name);
    zones.Post();
  }
  // The form is picked from the writer table by its kind and appends to A's document. The second
  // argument is the variant, the last one the number that the table names carry.
  ChapterWriters().FormNWG[ofZonen](A, 0, 31);
  const QString text = A.TextMemo().Body()->toPlainText();

  // Compared as one string with its line breaks, so the order of the lines is checked too, and
  // that nothing stands between them. Heating and cooling come from the status flags set above.
  EXPECT_TRUE(text.contains(U("Zone: Büro\n\n- diese Zone ist beheizt\n- diese Zone ist gekühlt\n"
                              "- diese Zone ist mechanisch belüftet\n- diese Zone hat Energiebedarf für Beleuchtung\n"
                              "- Korrekturfaktor fließendes Grundwasser Gw (DIN 13370 Anhang H): 0,00\n")))
      << text.toStdString();
  // The 0.01 set for fQ_w_b lies exactly on the limit and not above it, so neither the hot-water
  // section nor its demand line may appear.
  EXPECT_FALSE(text.contains("Berechnungen Warmwasser"));
  EXPECT_FALSE(text.contains("Warmwasserbedarf"));
  EXPECT_FALSE(text.contains("Fensterflächenanteil"));
  EXPECT_TRUE(text.contains(U("- Wärmekapazität der Zone: 12.345 Wh/K\n  (mittlere Gebäudezone 90 Wh/(m²K))")));
  EXPECT_TRUE(text.contains(U("Die Zone hat keine wärmeübertragenden Bauteile.")));
  EXPECT_FALSE(text.contains("Zusammenfassung der Transmission"));  // no heat-transferring area
  QTextDocument* doc = A.TextMemo().Body();
  for (const char* name : {"ZBBT1b_31_z_4", "ZBBT1c_31_z_4", "ZBCTH0aH_31_4", "ZBCTH3H_31_4", "ZBCTC0C_31_4", "ZBCTC3C_31_4",
                           "ZBUCT0_31_5"})
    EXPECT_NE(richtext::FindTable(doc, QString::fromLatin1(name)), nullptr) << name;
  // The office was given no building elements, so the element table is left out, while ZBBT1b and
  // ZBBT1c are still written.
  EXPECT_EQ(richtext::FindTable(doc, QStringLiteral("ZBBT1_31_z_4")), nullptr);
  EXPECT_TRUE(text.contains(U("Wärmebilanz Heizung für die Nutzungszeit (250,0 Tage)")));
  EXPECT_TRUE(text.contains(U("Wärmebilanz Heizung für die Nichtnutzungszeit (115,0 Tage)")));
  EXPECT_TRUE(text.contains(U("Nutzenergiebedarf Beleuchtung Q")));
  // For an unconditioned zone this sentence follows the zone's heading directly, in place of the
  // attribute lines. Its tables ZBUCT0 and EPBT0 are written all the same.
  EXPECT_TRUE(text.contains(U("Zone: Lager\n\nZone ist nicht beheizt und nicht gekühlt.\n")));

  // Ventilation: the four lines, the hint on the auxiliary energy in a law proof, the usage-time
  // table with the fans summed, no non-usage table.
  EXPECT_TRUE(text.contains(U("Nutzenergie Heizung über RLT Qv,h,b:\t1.234,5 kWh/a\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains(U("Energiebedarf Luftförderung Qv,E:\t2.400 kWh/a\n")));
  EXPECT_FALSE(text.contains(U("Mindestnutzung nicht erreicht")));  // Modus is not modeGEG
  QTextTable* air = richtext::FindTable(doc, QStringLiteral("ZBBLT0_31_4"));
  ASSERT_NE(air, nullptr);
  // Takes column before row, the reverse of Qt's cellAt(row, column). The cursor is stretched from
  // the first to the last position of the cell, so the whole content is returned and not just its
  // first block.
  auto cell = [](QTextTable* t, int col, int row) {
    const QTextTableCell c = t->cellAt(row, col);
    QTextCursor cur = c.firstCursorPosition();
    cur.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cur.selectedText();
  };
  // Row 4 is the first month: 120 supply + 80 exhaust = 200. The twelve months fill rows 4 to 15,
  // and row 16 holds the sums, so column 5 gives 12 × 120 = 1.440 and column 7 gives 2.400.
  EXPECT_EQ(cell(air, 7, 4), QStringLiteral("200"));
  EXPECT_EQ(cell(air, 5, 16), QStringLiteral("1.440"));
  EXPECT_EQ(cell(air, 7, 16), QStringLiteral("2.400"));
  EXPECT_TRUE(cell(air, 0, 0).startsWith(U("Monatlicher Energiebedarf für Luftförderung Nutzungszeit")));
  EXPECT_EQ(richtext::FindTable(doc, QStringLiteral("ZBBLT1_31_4")), nullptr);

  // The summary by process area of both zones: row 5 the sum of rows 6 and 7, column 4 its own
  // total with 0 in row 6, column 6 the row totals.
  QTextTable* epb = richtext::FindTable(doc, QStringLiteral("EPBT0_31_4"));
  ASSERT_NE(epb, nullptr);
  // 5000 + 1234.5 = 6234.5 is printed as 6.235, so a half is rounded up. The total in row 7 does
  // the same: 3934.5 becomes 3.935. Sums are taken from the unrounded values.
  EXPECT_EQ(cell(epb, 1, 5), QStringLiteral("6.235"));  // 5.000 in the rooms + 1.234,5 of the coil
  EXPECT_EQ(cell(epb, 1, 6), QStringLiteral("5.000"));
  EXPECT_EQ(cell(epb, 2, 7), QStringLiteral("300"));
  // The fan energy belongs wholly to the air-handling row: row 7 holds it, row 6 prints an
  // explicit 0 and row 5 repeats it as the sum.
  EXPECT_EQ(cell(epb, 4, 5), QStringLiteral("2.400"));
  EXPECT_EQ(cell(epb, 4, 6), QStringLiteral("0"));
  EXPECT_EQ(cell(epb, 4, 7), QStringLiteral("2.400"));
  EXPECT_EQ(cell(epb, 6, 7), QStringLiteral("3.935"));  // 1.234,5 + 300 + 2.400
  EXPECT_NE(richtext::FindTable(doc, QStringLiteral("EPBT0_31_5")), nullptr);
}

// Runs the same zone in two calculation modes. Only Modus differs between the passes, so a change
// in the hint can come from nothing else.
TEST(NWGZonen, AuxiliaryEnergyHintOnlyInALawProof) {
  const TResources resources;
  for (const int modus : {int(modeGEG), int(modeFree)}) {
    // Project, building and report object are created anew in each pass; otherwise the text of the
    // first mode would still be in the document when the second is checked.
    TProjekt p;
    p.z.Daten.Modus = TBerechnungsModus(modus);
    auto b = kernel::TDIN18599Building::New(nullptr);
    auto zone = b->AddZone(QStringLiteral("z_4"), U("Büro"));
    zone->Sub(QStringLiteral("Status")).SetResultBool(QStringLiteral("bUnconditioned"), false);
    zone->Sub(QStringLiteral("Ventilation")).Sub(QStringLiteral("AirHandling")).SetInteger(QStringLiteral("iAirConditioning"), 1);
    auto& v = zone->Sub(QStringLiteral("VentilationResults"));
    v.SetResultSingle(QStringLiteral("fQ_v_E"), 100.0);
    // This flag is the condition for the hint, but not enough by itself: in modeFree the hint has
    // to stay out although the flag is the same.
    v.SetResultBool(QStringLiteral("bMinimumUse"), false);
    v.SetResultBool(QStringLiteral("bNoNonUsageMonths"), false);
    p.stores.m_Building[0] = b;
    TAusgabe A(amBericht, p, QString(), QString(), outWP, 0);
    TMemTable& zones = A.ZonenTabelle;
    zones.AddFieldDef({QStringLiteral("ID"), ftInteger});
    zones.AddFieldDef({QStringLiteral("Bezeichnung"), ftWideString});
    zones.CreateTable();
    zones.Append();
    zones.FieldByName("ID").SetAsInteger(4);
    zones.FieldByName("Bezeichnung").SetAsString(U("Büro"));
    zones.Post();
    ChapterWriters().FormNWG[ofZonen](A, 0, 7);
    const QString text = A.TextMemo().Body()->toPlainText();
    EXPECT_EQ(text.contains(U("da die Mindestnutzung nicht erreicht wird.")), modus == modeGEG) << modus;
    // The kernel reports months outside the usage time: their table follows.
    EXPECT_NE(richtext::FindTable(A.TextMemo().Body(), QStringLiteral("ZBBLT1_7_4")), nullptr);
  }
}

}  // namespace

namespace {

// The chapter of a new building, and of an extension (§ 51): its statement, the mean U-value
// tables, no primary-energy rows and no renewable-energy chapter.
TEST(NWGNachweis, ProofOfMeanUAndPrimaryEnergyAndTheUsefulEnergyTable) {
  const TResources resources;
  for (const bool extension : {false, true}) {
    SCOPED_TRACE(extension);
    TProjekt p;
    p.z.Daten.Optionen.GEGMode = 4;
    p.z.Daten.Optionen.Anbau = extension;
    auto b = kernel::TDIN18599Building::New(nullptr);
    auto& n = b->Sub(QStringLiteral("GEGResults")).Sub(QStringLiteral("NonResidential"));
    // The three arrays run in parallel with eight entries. Entries 0 to 3 fill the first group of
    // the table in the order opaque, transparent, curtain wall, rooflight. Entries 4 to 7 have a
    // count of 0 throughout, and their group is removed. Entries 2 and 3 also have a count of 0
    // but stay, printed as 0,00 beside their limits.
    n.SetArray(QStringLiteral("afMeanU"), QVector<float>{0.25f, 1.3f, 0, 0, 0, 0, 0, 0});
    n.SetArray(QStringLiteral("afMeanUMax"), QVector<float>{0.28f, 1.5f, 1.5f, 2.5f, 0.5f, 2.8f, 3.0f, 3.1f});
    n.SetArray(QStringLiteral("afMeanUCount"), QVector<float>{4, 2, 0, 0, 0, 0, 0, 0});
    auto office = b->AddZone(QStringLiteral("z_4"), U("Büro"));
    office->Sub(QStringLiteral("Status")).SetResultBool(QStringLiteral("bHeated"), true);
    office->Sub(QStringLiteral("Results")).SetResultSingle(QStringLiteral("fQ_h_b"), 1500.0);
    office->Sub(QStringLiteral("Results")).SetResultSingle(QStringLiteral("fL_b"), 700.0);
    // An unconditioned zone still counts in the useful-energy table: its 50 for lighting and the
    // office's 700 give the 750 of the total row.
    b->AddUnconditionedZone(QStringLiteral("z_5"), QStringLiteral("Lager"))
        ->Sub(QStringLiteral("Results")).SetResultSingle(QStringLiteral("fL_b"), 50.0);
    p.stores.m_Building[0] = b;
    TPCommonDaten& r = p.stores.PCommonDaten[0];
    r.An = 1000;
    // Against the limit set below, (100000 − 120000) / 120000 = −16.7 %, the deviation printed in
    // the primary-energy proof. An extension has no such proof, so the percentage must be missing
    // there.
    r.Qp = 100000;
    r.zulQp = 120000;
    r.zulQA = 130;

    TAusgabe A(amBericht, p, QString(), QString(), outWP, 0);
    TMemTable& zones = A.ZonenTabelle;
    zones.AddFieldDef({QStringLiteral("ID"), ftInteger});
    zones.AddFieldDef({QStringLiteral("Bezeichnung"), ftWideString});
    zones.CreateTable();
    // Three rows, but only the two that have a kernel zone become lines of the useful-energy
    // table; "Erdreich" does not.
    for (const auto& [id, name] : QList<QPair<int, QString>>{{1, "Erdreich"}, {4, U("Büro")}, {5, "Lager"}}) {
      zones.Append();
      zones.FieldByName("ID").SetAsInteger(id);
      zones.FieldByName("Bezeichnung").SetAsString(name);
      zones.Post();
    }
    // Both forms write into the same document. The different last arguments, 12 and 13, keep their
    // tables apart as ENEVNWG_12 and NET0_13.
    ChapterWriters().FormNWG[ofGEG](A, 0, 12);
    ChapterWriters().FormNWG[ofNutzBedarf](A, 0, 13);
    QTextDocument* doc = A.TextMemo().Body();
    const QString text = doc->toPlainText();
    QTextTable* t = richtext::FindTable(doc, QStringLiteral("ENEVNWG_12"));
    ASSERT_NE(t, nullptr);
    // An empty line between the statement and the table's first heading.
    doc->setPageSize(QSizeF(480, 1e6));
    // The closing words of the statement differ between the two passes, and the search has to hit
    // the statement itself, because its block is the upper edge of the distance measured next.
    const QTextBlock statement = doc->find(extension ? U("§ 51 geführt.") : U("des GEG geführt.")).block();
    // Measures the laid-out distance from the bottom of the statement to the top of the table. The
    // page height of 1e6 set above keeps a page break from falling between them and widening the
    // gap.
    EXPECT_GT(doc->documentLayout()->frameBoundingRect(t).top() - doc->documentLayout()->blockBoundingRect(statement).bottom(), 8);
    // Rows 11-14 and the empty class's rows 6-9 removed; for an extension the primary-energy rows 15-17 too.
    EXPECT_EQ(t->rows(), extension ? 8 : 11);
    // Row 3 holds several lines in one cell. The selection is turned into plain text because
    // selectedText() would return Qt's paragraph separator characters instead of the "\n" in the
    // expected strings.
    auto groupCell = [t](int c) {
      QTextCursor cur(t->document());
      cur.setPosition(t->cellAt(3, c).firstPosition());
      cur.setPosition(t->cellAt(3, c).lastPosition(), QTextCursor::KeepAnchor);
      return cur.selection().toPlainText();
    };
    EXPECT_EQ(groupCell(0), U("opake Außenbauteile:\ntransparente Außenbauteile:\nVorhangfassaden:\nOberlichtsysteme:\n"));
    EXPECT_EQ(groupCell(1), U("0,25 W/(m²K)\n1,30 W/(m²K)\n0,00 W/(m²K)\n0,00 W/(m²K)\n"));
    EXPECT_EQ(groupCell(2), U("0,28 W/(m²K)\n1,50 W/(m²K)\n1,50 W/(m²K)\n2,50 W/(m²K)\n"));
    EXPECT_TRUE(text.contains(U("vorh. mittl. U-Wert")));
    EXPECT_TRUE(text.contains(U("keine Gebäudeteile mit Innentemperaturen < 19°C vorhanden.")));
    EXPECT_EQ(text.contains(U("Der Nachweis für den Anbau/Erweiterung des Gebäudes wird gemäß GEG § 51 geführt.")), extension);
    EXPECT_EQ(text.contains(U("geltenden Anforderungen des GEG geführt.")), !extension);
    EXPECT_EQ(text.contains(U("Nachweis des Jahres-Primärenergiebedarfes")), !extension);
    EXPECT_EQ(text.contains(U("-16,7 %)")), !extension);
    // A new building is proved twice, by mean U-values and by primary energy, and so prints the
    // sentence twice. An extension is proved by mean U-values alone.
    EXPECT_EQ(text.count(U("Der Nachweis wurde erfüllt!")), extension ? 1 : 2);

    QTextTable* ne = richtext::FindTable(doc, QStringLiteral("NET0_13"));
    ASSERT_NE(ne, nullptr);
    ASSERT_EQ(ne->rows(), 7);  // two zones in rows 4 and 5, the total in row 6
    auto cell = [ne](int c, int row) {
      QTextCursor cur(ne->document());
      cur.setPosition(ne->cellAt(row, c).firstPosition());
      cur.setPosition(ne->cellAt(row, c).lastPosition(), QTextCursor::KeepAnchor);
      return cur.selectedText();
    };
    EXPECT_EQ(cell(1, 4), "1.500");
    // The unconditioned zone was given no heating result; a missing value is printed as 0 and not
    // as an empty cell.
    EXPECT_EQ(cell(1, 5), "0");
    EXPECT_EQ(cell(0, 6), "Gesamt");
    EXPECT_EQ(cell(4, 6), "750");
  }
}

}  // namespace


namespace {

// Each case combines a law, a calculation mode and a variant, and states which sections the short
// results must then show. No kernel building and no zone table is set up: the figures checked here
// go in through PCommonDaten.
TEST(NWGKurzergebnisse, SavingsFactorMasterDataLinesAndTheReferenceSection) {
  struct TCase {
    int law, modus, variant;
    // Written with a decimal comma, as the report prints it, and turned back into a number further
    // down for the expected saving.
    const char* factor;
    bool masterLines, reference;
  };
  // Law 3 goes with the factor 0,75 and law 5 with 0,55. The lines against the master data are
  // expected for variants 2 and 1 but not for variant 0. In the free case the factor serves only
  // to check that its text is absent.
  for (const TCase& c : {TCase{3, modeGEG, 0, "0,75", false, true}, TCase{5, modeKfW, 2, "0,55", true, true},
                         TCase{4, modeFree, 1, "0,55", true, false}}) {
    TProjekt p;
    p.z.Daten.Optionen.GEGMode = c.law;
    p.z.Daten.Modus = c.modus;
    // The results go into the slot of the variant under test. The report object and the form get
    // the same number; with a different one they would look at another slot.
    TPCommonDaten& r = p.stores.PCommonDaten[size_t(c.variant)];
    r.An = 500;
    r.VolBrut = 2000;
    r.AHuelle = 1000;
    r.Qe = 40000;
    r.Ref_Qe = 100000;
    TAusgabe A(amBericht, p, QString(), QString(), outWP, c.variant);
    ChapterWriters().FormNWG[ofKurz](A, c.variant, 0);
    const QString text = A.TextMemo().Body()->toPlainText();
    // A free calculation has no reference building to save against.
    EXPECT_EQ(text.contains(QStringLiteral("mit Faktor %1 abgemindert").arg(c.factor)), c.reference) << c.law;
    const double f = QString::fromLatin1(c.factor).replace(',', '.').toDouble();
    EXPECT_EQ(text.contains(U("Einsparung Endenergie gegenüber Referenzgebäude:\t") +
                            QLocale(QLocale::German).toString(f * 100000 - 40000, 'f', 0)),
              c.reference)
        << text.toStdString();
    EXPECT_EQ(text.contains(U("gegenüber Referenzgebäude")), c.reference);
    EXPECT_EQ(text.contains(U("gegenüber Stammdaten")), c.masterLines);
    EXPECT_EQ(text.contains(U("Ergebnisse für das Referenzgebäude")), c.reference);
    // The envelope area of 1000 over the gross volume of 2000.
    EXPECT_TRUE(text.contains(QStringLiteral("0,50 1/m")));
    EXPECT_EQ(text.contains(U("Klimaregion: Referenzklima Deutschland")), c.modus != modeFree);
    EXPECT_FALSE(text.contains(U("Ökonomie:")));  // no economic data
  }
}

}  // namespace

namespace {

// Prints the calculation parameters three times from one project that is changed in between: a
// free calculation, the same with a room height of 0, and a law proof of a changed building.
TEST(NWGBerechnungsparameter, MethodLineGeometryBiogasAndGround) {
  TProjekt p;
  p.z.Daten.Modus = modeFree;
  auto b = kernel::TDIN18599Building::New(nullptr);
  // The storey height comes from the kernel building, the room height from the variant table. The
  // two neighbouring lines of the report therefore have different sources.
  b->Sub(QStringLiteral("Geometry")).SetSingle(QStringLiteral("fh_G"), 3.5);
  p.stores.m_Building[0] = b;
  TMemTable& v = p.z.PTabellen.VariantenTabelle;
  // Fields can only be defined before the table is created. If the project state already brings an
  // active table, its own fields are used.
  if (!v.Active()) {
    for (const char* f : {"HRoom", "aBiogas"}) v.AddFieldDef({QString::fromLatin1(f), ftFloat});
    v.AddFieldDef({QStringLiteral("UseOwnBiogas"), ftBoolean});
    v.CreateTable();
  }
  v.Append();
  v.FieldByName("HRoom").SetAsFloat(3.0);
  v.FieldByName("aBiogas").SetAsFloat(50);
  v.FieldByName("UseOwnBiogas").SetAsBoolean(true);
  v.Post();
  TAusgabe A(amBericht, p, QString(), QString(), outWP, 0);
  ChapterWriters().FormNWG[ofPrjText](A, 0, 0);
  const QString text = A.TextMemo().Body()->toPlainText();
  EXPECT_TRUE(text.contains(U("- Berechnung mit Mehrzonenmodell nach ") + A.strDINVersion() + U(" und freien Parametern")));
  EXPECT_TRUE(text.contains(U("- Geschosshöhe: 3,50 m\n- Raumhöhe: 3,00 m\n")));
  EXPECT_TRUE(text.contains(U("fp=0,70.")));
  EXPECT_TRUE(text.contains(U("Nur für gekühlte Zonen gilt:")));
  EXPECT_TRUE(text.contains(U("- Es wird kein Einfluss von fließendem Grundwasser berücksichtigt.")));
  // The counterpart to the law run at the end, where exactly this phrase has to introduce the
  // conditions.
  EXPECT_FALSE(text.contains(U("gelten folgende Bedingungen")));

  // A room height left empty is read as 0 and printed as such under the storey height.
  v.Edit();
  v.FieldByName("HRoom").SetAsFloat(0);
  v.Post();
  // A second report object starts with an empty document, so the 3,00 m of the first run cannot be
  // mistaken for output of this one.
  TAusgabe E(amBericht, p, QString(), QString(), outWP, 0);
  ChapterWriters().FormNWG[ofPrjText](E, 0, 0);
  // The beginning of the following line is part of the expected string, which shows that the line
  // with 0,00 m is neither dropped nor followed by a remark.
  EXPECT_TRUE(E.TextMemo().Body()->toPlainText().contains(U("- Geschosshöhe: 3,50 m\n- Raumhöhe: 0,00 m\n- Anzahl Geschosse:")));

  // A law proof of a changed building names the building's kind and the raised values.
  p.z.Daten.Modus = modeGEG;
  // Only together with the law mode set just before does this flag lead to the checked line about
  // values raised by 40%.
  p.z.Daten.Optionen.Aenderung = true;
  TAusgabe G(amBericht, p, QString(), QString(), outWP, 0);
  ChapterWriters().FormNWG[ofPrjText](G, 0, 0);
  const QString law = G.TextMemo().Body()->toPlainText();
  EXPECT_TRUE(law.contains(U(" gelten folgende Bedingungen:\n\n- Das Gebäude ist ein Nichtwohngebäude\n"
                             "- Wegen Änderung eines Gebäudes werden um 40% erhöhte zulässige Werte angesetzt")))
      << law.toStdString();
}

}  // namespace

namespace {

TEST(NWGReferenzgebaeude, ReferenceZonesServicesAndSummary) {
  const TResources resources;
  TProjekt p;
  p.z.Daten.Modus = modeKfW;
  auto ref = kernel::TDIN18599Building::New(nullptr);
  auto zone = ref->AddZone(QStringLiteral("z_4"), U("Büro"));
  auto& st = zone->Sub(QStringLiteral("Status"));
  st.SetResultBool(QStringLiteral("bHeated"), true);
  st.SetResultBool(QStringLiteral("bUnconditioned"), false);
  // Above the limit of 0.01 that the first zone test sits on, so here the hot-water section is
  // expected.
  zone->Sub(QStringLiteral("Results")).SetResultSingle(QStringLiteral("fQ_w_b"), 800.0);
  p.stores.m_RefBuilding[0] = ref;
  // The building's law results name the reference's stand-ins and the cooling counted by half.
  auto building = kernel::TDIN18599Building::New(nullptr);
  kernel::TKernelObject& law = building->Sub(QStringLiteral("GEGResults")).Sub(QStringLiteral("NonResidential"));
  // Two notes in one text, parted by a line break. The report has to print them as separate lines
  // and end the last one with a break too, although it has none here.
  law.SetText(QStringLiteral("strReferenceStandIns"), U("Beleuchtung: ohne Tageslicht (F_TL = 1).\nKühlung: ohne Hilfsenergie."));
  // Printed without decimals and with a thousands separator: 1372.85 becomes 1.373.
  law.SetResultSingle(QStringLiteral("fQ_p_Ref_CoolingUncounted"), 1372.85);
  p.stores.m_Building[0] = building;
  p.stores.PCommonDaten[0].VolBrut = 0;  // no A/V line
  p.stores.PCommonDaten[0].RefEmCO = 4321;
  TAusgabe A(amBericht, p, QString(), QString(), outWP, 0);
  TMemTable& zones = A.ZonenTabelle;
  zones.AddFieldDef({QStringLiteral("ID"), ftInteger});
  zones.AddFieldDef({QStringLiteral("Bezeichnung"), ftWideString});
  zones.CreateTable();
  zones.Append();
  zones.FieldByName("ID").SetAsInteger(4);
  zones.FieldByName("Bezeichnung").SetAsString(U("Büro"));
  zones.Post();
  ChapterWriters().FormNWG[ofRefBerechnung](A, 0, 8);
  const QString text = A.TextMemo().Body()->toPlainText();
  EXPECT_TRUE(text.contains(U("Das Referenzgebäude weicht u. U. von der Berechnung nach GEG ab")));
  EXPECT_FALSE(text.contains(QStringLiteral("Verhältnis A/V")));
  // No ground data were set for the zone, so the depth is printed as 0,00 m and the line is not
  // left out.
  EXPECT_TRUE(text.contains(U("- Tiefe der Kellerbodenplatte für DIN 13370 z: 0,00 m")));
  EXPECT_FALSE(text.contains(U("Wärmekapazität der Zone")));
  EXPECT_TRUE(text.contains(U("Wärmebedarf Warmwasser Q")));
  // The reference zone has no elements either, yet its element table is written, unlike that of
  // the actual building's zone in the first test.
  EXPECT_NE(richtext::FindTable(A.TextMemo().Body(), QStringLiteral("ZBBT1_8_z_4")), nullptr);
  EXPECT_TRUE(text.contains(U("Berechnungen Anlage Referenzgebäude:")));
  EXPECT_TRUE(text.contains(U("Beleuchtung: ohne Tageslicht (F_TL = 1).\n")));
  EXPECT_TRUE(text.contains(U("Kühlung: ohne Hilfsenergie.\n")));
  EXPECT_TRUE(text.contains(U("zu 50 % angerechnet: 1.373 kWh/a Primärenergie nicht angesetzt")));
  EXPECT_TRUE(text.contains(U("Zusammenfassung der Ergebnisse des Referenzgebäudes nach ")));
  EXPECT_TRUE(text.contains(U("Referenzgebäude:\t4.321 kg/a")));
}

}  // namespace

namespace {

// First checks the level derived from ratio and status, then that the form for the special proofs
// prints only its negative statement when nothing was set up.
TEST(NWGSondernachweise, DerivedLevelAndNoProofs) {
  struct TCase {
    double ratio;
    int status;
    const char* name;
    double percent, opaque;
  };
  // The ratio alone does not decide: 0.70 gives level 70 with status 1 but the Denkmal level with
  // status 0. With status 2 a ratio of 0.30 stops at level 55, although 0.40 reaches level 40 with
  // status 3.
  for (const TCase& c : {TCase{0.70, 1, "Effizienzgebäude 70", 70, 0.26}, TCase{0.70, 0, "Effizienzgebäude Denkmal", 160, 0},
                         TCase{0.30, 2, "Effizienzgebäude 55", 55, 0.22}, TCase{0.40, 3, "Effizienzgebäude 40", 40, 0.18}}) {
    const auto s = nwgbericht::EffizienzgebaeudeStufe(c.ratio, c.status);
    EXPECT_EQ(s.Name, U(c.name));
    EXPECT_EQ(s.QpPercent, c.percent);
    // Entry 0 of UNormal is the opaque value; the Denkmal level carries a 0 here.
    EXPECT_DOUBLE_EQ(s.UNormal[0], c.opaque);
  }
  TProjekt p;
  p.z.Daten.Modus = modeGEG;
  TAusgabe A(amBericht, p, QString(), QString(), outWP, 0);
  ChapterWriters().FormNWG[ofSondernachweis](A, 0, 3);
  const QString text = A.TextMemo().Body()->toPlainText();
  EXPECT_TRUE(text.contains(U("Es werden keine Sondernachweise geführt.")));
  EXPECT_FALSE(text.contains(U("Einsparungen")));
}

}  // namespace

namespace {

// Form 13: the basics of a ventilated and of an unventilated zone, and the fixed texts of the
// simplified one-zone model.
TEST(NWGZonenGrundlagen, VentilationTableOnlyForAirConditionedZonesAndTheSimplifiedModel) {
  const TResources resources;
  // The same two zones are printed with and without the simplified model, so the checks that
  // compare with the flag cover both directions.
  for (bool simplified : {false, true}) {
    SCOPED_TRACE(simplified);
    TProjekt p;
    p.z.Daten.Modus = modeGEG;
    p.z.Daten.Optionen.NWGVereinfacht = simplified;
    auto b = kernel::TDIN18599Building::New(nullptr);
    auto office = b->AddZone(QStringLiteral("z_4"), U("Büro"));
    office->Sub(QStringLiteral("Geometry")).SetSingle(QStringLiteral("fV_e"), 1234.5);
    // Category 2 appears in the text as "Kategorie II".
    office->Sub(QStringLiteral("Ventilation")).SetInteger(QStringLiteral("iAirtightnessCategory"), 2);
    b->AddZone(QStringLiteral("z_5"), U("Flur"));
    p.stores.m_Building[0] = b;

    TAusgabe A(amBericht, p, QString(), QString(), outWP, 0);
    TMemTable& zones = A.ZonenTabelle;
    zones.AddFieldDef({QStringLiteral("ID"), ftInteger});
    zones.AddFieldDef({QStringLiteral("Bezeichnung"), ftWideString});
    zones.AddFieldDef({QStringLiteral("DHWProfile"), ftWideString});
    for (const char* f : {"AirConditioning", "VentilationType", "WBZuschlag", "StaticSystem"})
      zones.AddFieldDef({QString::fromLatin1(f), ftInteger});
    zones.CreateTable();
    // The third value goes into AirConditioning and is what separates the zones: 3 for the office
    // brings the ventilation table ZU2aT0, 0 for the corridor leaves it out.
    for (const auto& [id, name, air] : {std::tuple{4, "Büro", 3}, {5, "Flur", 0}}) {
      zones.Append();
      zones.FieldByName("ID").SetAsInteger(id);
      zones.FieldByName("Bezeichnung").SetAsString(U(name));
      zones.FieldByName("AirConditioning").SetAsInteger(air);
      zones.FieldByName("VentilationType").SetAsInteger(0);
      // Surcharge kind 2 is printed as "0,05 W/m²K (Kat. A)".
      zones.FieldByName("WBZuschlag").SetAsInteger(2);
      zones.FieldByName("StaticSystem").SetAsInteger(3);
      zones.FieldByName("DHWProfile").SetAsString(QStringLiteral("dhw00_NoDemand"));
      zones.Post();
    }
    ChapterWriters().FormNWG[ofZonentext](A, 0, 13);
    QTextDocument* doc = A.TextMemo().Body();
    const QString text = doc->toPlainText();
    EXPECT_TRUE(text.contains(U("Zone: Büro")) && text.contains(U("Zone: Flur")));
    EXPECT_NE(richtext::FindTable(doc, QStringLiteral("ZU2T0_13_4")), nullptr);
    EXPECT_NE(richtext::FindTable(doc, QStringLiteral("ZU2T0_13_5")), nullptr);
    EXPECT_NE(richtext::FindTable(doc, QStringLiteral("ZU2aT0_13_4")), nullptr);
    EXPECT_EQ(richtext::FindTable(doc, QStringLiteral("ZU2aT0_13_5")), nullptr);  // no air conditioning
    EXPECT_TRUE(text.contains(U("1.234,5 m³")));
    EXPECT_TRUE(text.contains(U("0,05 W/m²K (Kat. A)")));
    EXPECT_TRUE(text.contains(U("Kategorie II")));
    EXPECT_TRUE(text.contains(U("Mindestaußenluftvolumenstrom Zuluft nach Nutzungsprofil")));  // no entered flow
    // In the simplified model a fixed remark appears, and the statement on heating and cooling and
    // the name of the hot-water profile are both missing. The table rows are the same in both
    // passes.
    EXPECT_EQ(text.contains(U("(nicht relevant bei Einzonenmodell)")), simplified);
    EXPECT_EQ(text.contains(U("Zone wird beheizt und gekühlt")), !simplified);
    // The hot-water profile by the name the zone page gives it, not its key.
    EXPECT_FALSE(text.contains(U("dhw00_NoDemand")));
    EXPECT_EQ(text.contains(U("kein Warmwasserbedarf")), !simplified);
  }
}

}  // namespace

namespace {

// Form 38: the lines of a domain by its daylight category, the monthly hours on calendar days, a
// zone without domains in the kernel writes nothing.
TEST(NWGBeleuchtung, LinesByDaylightCategoryAndMonthlyHours) {
  const TResources resources;
  TProjekt p;
  auto b = kernel::TDIN18599Building::New(nullptr);
  auto office = b->AddZone(QStringLiteral("z_4"), U("Büro"));
  b->AddZone(QStringLiteral("z_5"), U("Flur"));  // areas in the table, none in the kernel
  // The number in the domain name has to equal the ID of a row in the lighting table below: ld_9
  // belongs to area 9, ld_10 to area 10. The second value is the daylight category, and only
  // category 2 prints the supply factor.
  for (const auto& [name, category] : {std::pair{"ld_9", 1}, {"ld_10", 2}}) {
    auto ld = office->Create(QStringLiteral("ld_"), QString::fromLatin1(name), QString::fromLatin1(name).toUpper());
    auto& r = ld->Sub(QStringLiteral("Results"));
    r.SetResultInteger(QStringLiteral("iDaylightCategory"), category);
    r.SetResultSingle(QStringLiteral("fp_j"), 7.5);
    // Each value is scaled by the days of its month over 365. With 730 this is two hours a day and
    // gives whole numbers: 62 for a month of 31 days, 60 for one of 30.
    r.SetArray(QStringLiteral("afT"), QVector<float>(12, 730.0f));
    r.SetArray(QStringLiteral("afQ_l_f"), QVector<float>(12, 10.0f));
  }
  p.stores.m_Building[0] = b;
  TAusgabe A(amBericht, p, QString(), QString(), outWP, 0);
  TMemTable& zones = A.ZonenTabelle;
  zones.AddFieldDef({QStringLiteral("ID"), ftInteger});
  zones.AddFieldDef({QStringLiteral("Bezeichnung"), ftWideString});
  zones.CreateTable();
  TMemTable& areas = A.BeleuchtungTabelle;
  areas.AddFieldDef({QStringLiteral("ID"), ftInteger});
  areas.AddFieldDef({QStringLiteral("Zone"), ftInteger});
  areas.CreateTable();
  for (const auto& [id, name] : {std::pair{4, "Büro"}, {5, "Flur"}}) {
    zones.Append();
    zones.FieldByName("ID").SetAsInteger(id);
    zones.FieldByName("Bezeichnung").SetAsString(U(name));
    zones.Post();
  }
  // Areas 9 to 11 belong to the office and area 12 to the corridor, whose block is not printed
  // because the kernel has no domain for it.
  for (const auto& [id, zone] : {std::pair{9, 4}, {10, 4}, {11, 4}, {12, 5}}) {  // 11: no domain in the kernel
    areas.Append();
    areas.FieldByName("ID").SetAsInteger(id);
    areas.FieldByName("Zone").SetAsInteger(zone);
    areas.Post();
  }
  int steps = 0;
  A.BGaugeInc = 10000;  // one step is one unit of progress
  // Keeps the last progress reported and does not count the calls. It can be read as a number of
  // areas only because of the increment set above.
  A.SetProgress = [&steps](int progress) { steps = progress; };
  ChapterWriters().FormNWG[ofBeleuchtung](A, 0, 38);
  const QString text = A.TextMemo().Body()->toPlainText();
  EXPECT_TRUE(text.contains(U("Zone: Büro")));
  EXPECT_FALSE(text.contains(U("Zone: Flur")));
  // Areas 9, 10 and 11 count, while area 12 of the skipped zone does not. Only two area headings
  // are printed, so progress and output differ by the area without a domain.
  EXPECT_EQ(steps, 3);  // every area of the zone, also the one without a domain
  EXPECT_EQ(text.count(U("Beleuchtungsbereich ")), 2);
  EXPECT_EQ(text.count(U("Tageslichtversorgungsfaktor")), 1);  // only in the second category
  EXPECT_TRUE(text.contains(U("spezifische elektrische Bewertungsleistung p:\t7,50 W/m²")));
  QTextTable* t = nullptr;
  QTextDocument* doc = A.TextMemo().Body();
  // Walks through the document block by block and stops at the first one that lies inside a table,
  // so the table is found without relying on a name.
  for (QTextBlock blk = doc->begin(); blk.isValid() && !t; blk = blk.next())
    if (QTextTable* c = QTextCursor(blk).currentTable()) t = c;
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(text.contains(QStringLiteral("56")));  // February: 730 × 28 / 365 = 56 h
}

}  // namespace
