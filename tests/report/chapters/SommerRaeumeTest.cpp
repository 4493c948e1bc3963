// The summer heat protection chapter of one room: the simplified proof with its summands and the
// simulation's results, in both back ends.
#include "ChapterTest.h"

#include <gtest/gtest.h>

#include "report/chapters/SommerRaeume.h"
#include "shared/Exceptions.h"

using namespace chaptertest;
using driverfixture::Row;
using driverfixture::Set;

namespace {

// A south wall with a 10 m² window (g 0.6, Fc 0.5) in a room of 25 m², climate region B, medium
// construction, increased night ventilation.
void Room(TChapterProject& p, const QVariantMap& extra = {}) {
  // Region 2 is printed as climate region B. Tests that need another region set this field again
  // after calling Room.
  Set(p.ptab.ProjektTabelle, {{"Klimaregion", 2}});
  p.Construction(0, 1, QStringLiteral("Außenwand"), 1, 0.24);
  // The records refer to each other by ID: wall 11 uses construction 1, window 31 sits in wall 11
  // and uses construction 21. The last two numbers are orientation and tilt, where 1 is south and
  // 90 is vertical.
  p.Element(0, 11, QStringLiteral("Wand Süd"), 1, 101, 0, 20, 1, 90);
  p.WindowConstruction(0, 21, QStringLiteral("2-fach"), 0.6);
  p.Window(0, 31, QStringLiteral("Fenster Süd"), 11, 21, 10, 1.3);
  Row(p.Tables(0).RaumTabelle, [&](TMemTable& t) {
    t.FieldByName("ID").SetAsInteger(501);
    t.FieldByName("Bauteilname").SetAsString(QStringLiteral("Wohnen"));
    // The blanks around the comment are deliberate: the chapter has to print it trimmed.
    t.FieldByName("Comment").SetAsString(QStringLiteral("  Südseite  "));
    t.FieldByName("Flaeche").SetAsFloat(25);
    t.FieldByName("Bauteiltyp").SetAsInteger(2);
    t.FieldByName("NLuft2").SetAsInteger(1);
    // The room refers to its windows through numbered slots. FID1, Aw1, FcTyp1 and Fc1 all
    // describe slot 1, and further windows use the same names with a higher number.
    t.FieldByName("FID1").SetAsInteger(31);
    t.FieldByName("Aw1").SetAsFloat(10);
    t.FieldByName("FcTyp1").SetAsInteger(8);
    t.FieldByName("Fc1").SetAsFloat(0.5);
    // The extra values are written last, so a test can override any default above, such as the
    // floor area or the window in slot 1.
    for (auto it = extra.begin(); it != extra.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
  });
}

// Reads the value column of the result table: S1 to S6 at indices 0 to 5, Szul at 6 and the
// existing S at 7. The table name is fixed to chapter number 7 and room 501, so callers have to
// write the chapter with that number.
QStringList Summands(const TChapterProject& p) {
  QStringList s;
  for (int r = 2; r <= 9; ++r) s << p.Cell(QStringLiteral("RE_7_501"), 2, r);
  return s;
}

}  // namespace

TEST(SummerRoomsChapter, SimplifiedProofOfTheRoom) {
  for (TOutputMode mode : {outWP, outOO}) {
    TChapterProject p(mode);
    Room(p, {{"FMemoUsed", true}, {"FMemo", QStringLiteral("5;5;1;1;25;Wohnen;X*Y;;;")}});
    TMemTable& raum = p.Tables(0).RaumTabelle;
    // No room ID is passed, only the table. The tables carry both the chapter number 7 and the
    // room's ID 501 in their names, which keeps the tables of several rooms apart.
    WriteSummerRooms(p.K(), 0, raum, 7, 0, 0);
    EXPECT_TRUE(p.Text().startsWith(QStringLiteral("Raum: Wohnen\n\nSüdseite\n"))) << p.Text().left(40).toStdString();
    EXPECT_NE(p.Table(QStringLiteral("RAG_7_501")), nullptr);  // the floor area's calculation table
    EXPECT_EQ(p.Cell(QStringLiteral("RG_7_501"), 1, 1), QStringLiteral("25,0 m²"));
    EXPECT_EQ(p.Cell(QStringLiteral("RG_7_501"), 1, 2), QStringLiteral("mittlere Bauart"));
    EXPECT_EQ(p.Cell(QStringLiteral("RG_7_501"), 1, 3), QStringLiteral("Klimaregion B"));
    EXPECT_EQ(p.Cell(QStringLiteral("RG_7_501"), 1, 4), QStringLiteral("erhöhte Nachtlüftung"));
    EXPECT_EQ(p.Cell(QStringLiteral("RF_7_501"), 0, 1), QStringLiteral("Fenster Süd"));
    EXPECT_EQ(p.Cell(QStringLiteral("RF_7_501"), 2, 1), QStringLiteral("S"));
    EXPECT_EQ(p.Cell(QStringLiteral("RF_7_501"), 5, 1), QStringLiteral("außen, Jalousien"));
    EXPECT_EQ(p.Cell(QStringLiteral("RF_7_501"), 3, 2), QStringLiteral("10,0"));
    // The window share of the floor area, 10 / 25. The table RR below shows the same ratio as the
    // fraction 0,400.
    EXPECT_EQ(p.Cell(QStringLiteral("RA_7_501"), 1, 1), QStringLiteral("40 %"));
    EXPECT_EQ(p.Cell(QStringLiteral("RA_7_501"), 3, 1), QStringLiteral("  Nachweis erforderlich"));
    EXPECT_EQ(p.Cell(QStringLiteral("RR_7_501"), 1, 5), QStringLiteral("0,400"));
    // S1 0.103, S2 -0.032, S3..S6 0, Szul 0.071 against S 0.120: not met.
    EXPECT_EQ(Summands(p), QStringList({"+0,103", "-0,032", "+0,000", "+0,000", "+0,000", "+0,000", "+0,071", "+0,120"}));
    EXPECT_TRUE(p.Cell(QStringLiteral("RE_7_501"), 0, 10).contains(QStringLiteral("wurde nicht erfüllt!")));
  }
}

TEST(SummerRoomsChapter, SummandsByRoom) {
  struct Case {
    const char* what;
    QVariantMap room;
    double g;
    int region;
    QString s3, s6, szul;
  };
  // Each case changes one input of the room in the test above, whose Szul is 0.071. Passive
  // cooling adds 0.040 and gives 0.111, a g-value of 0.4 adds 0.030 and gives 0.101, and without a
  // region S1 drops out and −0.032 remains.
  const Case cases[] = {
      {"passive cooling", {{"bPassiveCooling", true}}, 0.6, 2, "+0,000", "+0,040", "+0,111"},
      {"sun protection glazing", {}, 0.4, 2, "+0,030", "+0,000", "+0,101"},
      {"no climate region", {}, 0.6, 0, "+0,000", "+0,000", "-0,032"},
  };
  for (const Case& c : cases) {
    TChapterProject p;
    Room(p, c.room);
    // Has to follow Room, which itself writes region 2 into the project table.
    Set(p.ptab.ProjektTabelle, {{"Klimaregion", c.region}});
    Set(p.Tables(0).FAufbauTabelle, {{"G", c.g}});
    WriteSummerRooms(p.K(), 0, p.Tables(0).RaumTabelle, 7, 0, 0);
    const QStringList s = Summands(p);
    // Without a climate region the S1 cell stays empty and does not read +0,000, unlike a summand
    // that is merely 0.
    EXPECT_EQ(s[0], c.region ? QStringLiteral("+0,103") : QString()) << c.what;
    EXPECT_EQ(s[2], c.s3) << c.what;
    EXPECT_EQ(s[5], c.s6) << c.what;
    EXPECT_EQ(s[6], c.szul) << c.what;
  }
}

TEST(SummerRoomsChapter, WindowGroups) {
  TChapterProject p;
  Room(p);
  p.Element(0, 12, QStringLiteral("Wand Nord"), 1, 101, 0, 20, 8, 90);
  // Orientation 1 is south as for the first wall, but with a tilt of 45 the window in this element
  // is counted as a roof window and not with the south windows.
  p.Element(0, 13, QStringLiteral("Dach Süd"), 1, 101, 0, 20, 1, 45);
  p.Window(0, 32, QStringLiteral("Fenster Nord"), 12, 21, 4, 1.3);
  p.Window(0, 33, QStringLiteral("Dachfenster"), 13, 21, 1, 1.3);
  // Slot 4 names window 99, which does not exist. It must neither add a row nor change the sum.
  Set(p.Tables(0).RaumTabelle, {{"FID2", 32}, {"Aw2", 4}, {"Fc2", 1}, {"FID3", 33}, {"Aw3", 1}, {"Fc3", 1}, {"FID4", 99}});
  WriteSummerRooms(p.K(), 0, p.Tables(0).RaumTabelle, 7, 0, 0);
  // Three windows in rows 1..3, their sum below; the slot naming no window is skipped.
  EXPECT_EQ(p.Cell(QStringLiteral("RF_7_501"), 0, 3), QStringLiteral("Dachfenster"));
  EXPECT_EQ(p.Cell(QStringLiteral("RF_7_501"), 3, 4), QStringLiteral("15,0"));
  EXPECT_EQ(p.Cell(QStringLiteral("RA_7_501"), 1, 2), QStringLiteral("16 %"));  // north 4 / 25
  // The need for a proof is decided for each group separately: 16 % in the north calls for one, 4
  // % in the roof does not.
  EXPECT_EQ(p.Cell(QStringLiteral("RA_7_501"), 3, 2), QStringLiteral("  Nachweis erforderlich"));
  EXPECT_EQ(p.Cell(QStringLiteral("RA_7_501"), 1, 3), QStringLiteral("4 %"));   // roof window 1 / 25
  EXPECT_EQ(p.Cell(QStringLiteral("RA_7_501"), 3, 3), QStringLiteral("  kein Nachweis erforderlich"));
  EXPECT_EQ(p.Cell(QStringLiteral("RR_7_501"), 1, 3), QStringLiteral("1,00 m²"));   // Aw,neig
  EXPECT_EQ(p.Cell(QStringLiteral("RR_7_501"), 1, 4), QStringLiteral("4,00 m²"));   // Aw,nord
  // This share relates to the total window area of 15 m² and not to the floor area of 25 m² used
  // for the percentages above.
  EXPECT_EQ(p.Cell(QStringLiteral("RR_7_501"), 1, 7), QStringLiteral("0,267"));     // fnord 4 / 15
}

TEST(SummerRoomsChapter, RefusedRooms) {
  {
    TChapterProject p;
    // The window shares are divided by the floor area, so a room with an area of 0 is refused with
    // an exception.
    Room(p, {{"Flaeche", 0}});
    EXPECT_THROW(WriteSummerRooms(p.K(), 0, p.Tables(0).RaumTabelle, 7, 0, 0), EOutputException);
  }
  {
    TChapterProject p;
    Room(p, {{"FID1", 0}});
    try {
      WriteSummerRooms(p.K(), 0, p.Tables(0).RaumTabelle, 7, 0, 0);
      // Reached only if nothing was thrown; without it the test would pass silently when the room
      // is accepted.
      FAIL();
    } catch (const EOutputException& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("sommerlicher WS Raum \"Wohnen\": Es wurden keine Fenster eingetragen."));
    }
  }
  {
    TChapterProject p;
    Room(p);
    // The window itself exists, but its construction 77 does not. The message has to name both the
    // room and the window so that the user can find the entry.
    Set(p.Tables(0).FensterTabelle, {{"AufbauID", 77}});
    try {
      WriteSummerRooms(p.K(), 0, p.Tables(0).RaumTabelle, 7, 0, 0);
      FAIL();
    } catch (const EOutputException& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("sommerlicher WS Raum \"Wohnen\": Fenster Fenster Süd ist kein Aufbau zugeordnet!"));
    }
  }
}

TEST(SummerRoomsChapter, SimulationResults) {
  for (TOutputMode mode : {outWP, outOO}) {
    TChapterProject p(mode, prjNWG);
    // These values override the defaults of Room and add an outer wall area for wall 11 as well as
    // its shading. OrShadows1 decides the word joining the horizontal and the vertical range,
    // which is why "oder" is expected below.
    Room(p, {{"bUseSimulation", true}, {"Flaeche", 30}, {"VNet", 60}, {"NLuft2", 0}, {"BID1", 11}, {"A1", 12},
             {"UseShadows1", true}, {"AziStart1", 10}, {"AziEnd1", 80}, {"OrShadows1", true}, {"HoriStart1", 5}, {"HoriEnd1", 20}});
    // The large chapter number has to appear digit for digit in the table names. The last two
    // arguments, 0 in the simplified tests, are 500 here: that value is printed in the result
    // table and still counts as met.
    WriteSummerRooms(p.K(), 0, p.Tables(0).RaumTabelle, 9999999, 500, 500);
    const QString rg = QStringLiteral("RG_9999999_501");
    EXPECT_EQ(p.Cell(rg, 1, 6), QStringLiteral("keine erhöhte Nachtlüftung"));
    EXPECT_EQ(p.Cell(rg, 2, 6), QStringLiteral("(n = 0,24 h-1)"));
    EXPECT_EQ(p.Cell(rg, 2, 7), QStringLiteral("(n = 2,00 h-1)"));  // 30 m² × 4 / 60 m³
    EXPECT_EQ(p.Cell(QStringLiteral("RB_9999999_501"), 4, 1), QStringLiteral("horizontal 10° bis 80° oder vertikal 5° bis 20°"));
    EXPECT_EQ(p.Cell(QStringLiteral("RR_9999999_501"), 1, 2), QStringLiteral("nicht vorhanden"));
    EXPECT_EQ(p.Cell(QStringLiteral("RE_9999999_501"), 2, 5), QStringLiteral("500"));
    EXPECT_TRUE(p.Cell(QStringLiteral("RE_9999999_501"), 0, 6).contains(QStringLiteral("Übertemperaturgradstunden wurde erfüllt.")));
  }
}
