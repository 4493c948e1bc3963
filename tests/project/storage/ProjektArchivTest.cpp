/*
 * Checks how a whole project is written to a ZIP archive and read back from it. The usual course
 * is that one host is filled with sample data and written, and a second, fresh host reads the
 * result, so that tables, pictures and options can be compared between the two. TProjektDatei
 * works on the file named by SetFileName, which therefore has to be set before Save or
 * LoadProjekt, while TProjektArchiv works on archives held in memory. To get damaged, older or
 * incomplete input, the tests copy an archive member by member and swap or drop single members on
 * the way. Undo images and the export of one variant as a project of its own start from the same
 * sample data.
 */
#include <gtest/gtest.h>

#include "TestProjekt.h"
#include "TestSupport.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "memtable/MemCsv.h"
#include "memtable/MemFieldDef.h"
#include "memtable/MemTable.h"
#include "project/storage/ProjektArchiv.h"
#include "project/storage/UndoImage.h"
#include "project/storage/ProjektDatei.h"
#include "project/storage/SideFiles.h"
#include "shared/Exceptions.h"

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Keeps the order of the archive, so a comparison with an expected list checks the sequence of the
// members as well as their presence.
QStringList Names(const QList<QPair<QString, QByteArray>>& members) {
  QStringList names;
  for (const auto& m : members) names << m.first;
  return names;
}

// Gives the names in the order the archive is expected to hold them, so a change of the writing
// order has to be followed here. The number is that of the variant, with 0 for the master data.
// Non-residential projects append two more tables: n = 2 with nwg gives twelve names from
// Elements2.csv to Lightings2.csv, without nwg only the ten up to QNGF2.csv.
QStringList VariantMembers(int n, bool nwg) {
  QStringList names;
  for (const char* p : {"Elements", "Windows", "EnergySystems", "ThermalBridges", "Zones", "SoWSRooms", "Constructions",
                        "Fenestrations", "QNG", "QNGF"})
    names << QStringLiteral("%1%2.csv").arg(QLatin1String(p)).arg(n);
  if (nwg) names << QStringLiteral("Rooms%1.csv").arg(n) << QStringLiteral("Lightings%1.csv").arg(n);
  return names;
}

// Returns -2 when the tool is not installed and then leaves out untouched; callers take this value
// as a reason to skip their check, not as a failure. Otherwise the result is the exit code of the
// tool.
int RunTool(const QString& tool, const QStringList& args, QString* out) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return -2;
  QProcess p;
  // Error output goes into the same text, so that a failing check can print what the tool
  // complained about.
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  p.waitForFinished(60000);
  *out = QString::fromUtf8(p.readAll());
  return p.exitCode();
}

TEST(ProjektArchiv, SavedProjectLoadsBackUnchangedMemberByMember) {
  QTemporaryDir dir;
  TTestHost a;
  FillSampleProject(a);
  a.daten.PrjSortInfo.At(2, 2) = {QStringLiteral("Bezeichnung"), 2};  // the grid sorted it so
  // The records are brought into the order that the entry names, so that the table and its sort
  // information agree before saving.
  SortTableOnSortInfo(a.daten.PrjSortInfo, 2, *a.VarTable(2, 2));
  a.daten.SetFileName(dir.filePath(QStringLiteral("Schule.prj")));
  // Set by hand so that the check after Save shows the flag being cleared, and not merely never
  // having been set.
  a.daten.Modified = true;
  TProjektDatei(a, a.daten).Save();
  EXPECT_FALSE(a.daten.Modified);
  // These bytes stay in memory as the reference for the second save at the end of the test.
  const QByteArray saved = ReadFileBytes(a.daten.MeinFile);
  const auto members = Names(Members(saved));

  QStringList expected = {"PrjVerInfo.xml", "SortInfo.xml", "Project.ini", "Options.xml", "Report.csv", "Project1.csv",
                          "Project2.csv", "ProjectEAW.csv", "ProjectBST.csv", "Variants.csv"};
  // Fourteen picture members are expected whether or not a slot holds a picture; an empty slot
  // gives an empty member.
  for (int i = 0; i < 14; ++i) expected << QStringLiteral("Image%1.jpg").arg(i);
  expected << VariantMembers(0, true) << VariantMembers(2, true) << VariantMembers(1, true);  // index order
  expected << "ZoneTree.ini" << "ElementsGrid.ini" << "ConstructionsGrid.ini" << "WindowsGrid.ini" << "FenestrationsGrid.ini"
           << "ThermalBridgesGrid.ini" << "SoWSRoomsGrid.ini" << "RoomsGrid.ini";
  EXPECT_EQ(members, expected);

  // Debian's unzip accepts the file.
  QString out;
  // The -t switch makes unzip unpack each member without writing it and compare the checksums, so
  // this is a check independent of the project's own reader.
  const int rc = RunTool(QStringLiteral("unzip"), {QStringLiteral("-t"), a.daten.MeinFile}, &out);
  if (rc != -2) {
    EXPECT_EQ(rc, 0) << out.toStdString();
  }
  if (RunTool(QStringLiteral("zipinfo"), {a.daten.MeinFile}, &out) != -2) {
    EXPECT_TRUE(out.contains(QStringLiteral("Zones2.csv")));
  }

  TTestHost b;
  b.daten.SetFileName(a.daten.MeinFile);
  // Loading has to clear the flag again, which only shows if it was set before.
  b.daten.Modified = true;
  TProjektDatei(b, b.daten).LoadProjekt();
  EXPECT_FALSE(b.daten.Modified);
  EXPECT_EQ(b.daten.VariantenListe, (QStringList{"Stammdaten", "Dämmung Dach", "Neue Fenster"}));
  EXPECT_EQ(b.layouts.value("ElementsGrid.ini"), QByteArray("elements layout"));
  EXPECT_EQ(b.daten.Bilder[3].Jpeg, a.daten.Bilder[3].Jpeg);  // JPEG data written back unchanged
  EXPECT_FALSE(b.daten.Bilder[4].Jpeg.isEmpty());            // the bitmap went out as JPEG
  EXPECT_EQ(b.daten.PrjSortInfo, a.daten.PrjSortInfo);
  EXPECT_EQ(b.daten.PrjVerInfo.Name, QStringLiteral("Schule Lindenweg"));
  EXPECT_EQ(b.daten.Modus, 1);
  // Loaded records count as unchanged; the built-in zones stay hidden behind the range.
  EXPECT_EQ(b.VarTable(2, 1)->RecordCount(), 1);
  // A second table attached to the same records does not take over the range of the first. It sees
  // 5 records where the variant's own table shows 1, so 4 are hidden there.
  TMemTable allZones;
  allZones.AttachTo(*b.VarTable(2, 1));
  EXPECT_EQ(allZones.RecordCount(), 5);

  // The loaded project goes to a second file. Comparing the two archives also catches losses that
  // the single checks above do not look at.
  b.daten.SetFileName(dir.filePath(QStringLiteral("Zweit.prj")));
  TProjektDatei(b, b.daten).Save();
  const auto first = Members(saved), second = Members(ReadFileBytes(b.daten.MeinFile));
  // Has to stop the test on a difference, because the loop uses one index for both lists.
  ASSERT_EQ(first.size(), second.size());
  for (int i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].first, second[i].first);
    // Master data loses its investments on reading (below); everything else is equal byte for byte.
    const QStringList cleared = {"Elements0.csv", "Windows0.csv", "EnergySystems0.csv", "ThermalBridges0.csv", "Lightings0.csv"};
    if (cleared.contains(first[i].first)) {
      // The quotes belong to the search text, so only a whole cell matches: a cell "15000" would
      // not count as a find.
      EXPECT_FALSE(second[i].second.contains("\"1500\"")) << first[i].first.toStdString();
      continue;
    }
    EXPECT_EQ(first[i].second, second[i].second) << first[i].first.toStdString();
  }
}

// Deflate64 is a method that other packers may choose, so the reader has to unpack it although the
// archive was packed anew by a foreign tool. The members are written out as single files, packed
// by 7-Zip and loaded from the result. Without 7-Zip the test is skipped.
TEST(ProjektArchiv, ProjectRepackedBySevenZipWithDeflate64Loads) {
  QString sevenZip = QStandardPaths::findExecutable(QStringLiteral("7zz"));
  if (sevenZip.isEmpty()) sevenZip = QStandardPaths::findExecutable(QStringLiteral("7z"));
  if (sevenZip.isEmpty()) GTEST_SKIP() << "7-Zip not installed";
  QTemporaryDir dir;
  TTestHost a;
  FillSampleProject(a);
  const auto members = Members(TProjektArchiv(a, a.daten).BuildProjektStream());
  QStringList names;
  for (const auto& m : members) {
    WriteFileBytes(dir.filePath(QStringLiteral("x/") + m.first), m.second);
    names << m.first;
  }
  QProcess p;
  // Running inside the folder lets the members be passed by their bare names. With a path in
  // front, such as x/Report.csv, the names in the archive would no longer be those the project
  // uses.
  p.setWorkingDirectory(dir.filePath(QStringLiteral("x")));
  p.start(sevenZip, QStringList{QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mm=Deflate64"), dir.filePath(QStringLiteral("repacked.prj"))} + names);
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0);
  TTestHost b;
  b.daten.SetFileName(dir.filePath(QStringLiteral("repacked.prj")));
  TProjektDatei(b, b.daten).LoadProjekt();
  EXPECT_EQ(b.daten.VariantenListe, a.daten.VariantenListe);
  EXPECT_EQ(Dump(*b.VarTable(1, 3)), Dump(*a.VarTable(1, 3)));
  EXPECT_EQ(b.daten.Bilder[3].Jpeg, a.daten.Bilder[3].Jpeg);
}

// The variants' tables are parsed on worker threads ahead of the loading; what a reader sees must
// be what a reading one member after the other gives.
QByteArray Rebuilt(const QList<QPair<QString, QByteArray>>& members, const QMap<QString, QByteArray>& replaced) {
  // Copies the members in their given order and takes the bytes from the map only where it has an
  // entry for the name. An empty map thus gives an archive with unchanged content, and a name in
  // the map that is not among the members has no effect.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  TZipWriter w(&buffer);
  for (const auto& m : members) w.Add(m.first, replaced.value(m.first, m.second));
  // A ZIP file ends with its central directory, so the writer must be closed before the bytes are
  // handed out.
  w.Close();
  return bytes;
}

TEST(ProjektArchiv, TablesParsedAheadLoadAsReadInTurn) {
  TTestHost a;
  FillSampleProject(a);
  const auto members = Members(TProjektArchiv(a, a.daten).BuildProjektStream());
  QByteArray windows2, elements1;
  for (const auto& m : members) {
    if (m.first == QStringLiteral("Windows2.csv")) windows2 = m.second;
    if (m.first == QStringLiteral("Elements1.csv")) elements1 = m.second;
  }

  // Two broken members: the first in the reading order (variant 2 comes before 1) is reported,
  // with the text reading it alone gives, and nothing after it is touched.
  const QByteArray badWindows = windows2 + "\"7\",\r\n";
  QString expected;
  try {
    // The expected message comes from parsing the same bytes alone under the same member name. The
    // test therefore does not depend on the wording of the message.
    TTestHost c;
    TMemCsvFormat().Load(*c.VarCalcTable(0, 3), badWindows, QStringLiteral("Windows2.csv"));
  } catch (const EMemTableError& e) {
    expected = QString::fromUtf8(e.what());
  }
  // Had the parser accepted the row, there would be no message to compare with and the rest would
  // prove nothing.
  ASSERT_FALSE(expected.isEmpty());
  {
    TTestHost b;
    try {
      TProjektArchiv(b, b.daten).ReadProjektArchive(TZipReader(Rebuilt(
          members, {{QStringLiteral("Windows2.csv"), badWindows}, {QStringLiteral("Elements1.csv"), elements1 + "\"x\",\r\n"}})));
      ADD_FAILURE() << "broken members loaded";
    } catch (const EMemTableError& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), expected);
    }
    EXPECT_EQ(Dump(*b.VarTable(2, 2)), Dump(*a.VarTable(2, 2)));  // read before the broken one
    // Nothing of the broken table remains, not even the rows that stand before the bad one.
    EXPECT_TRUE(b.VarTable(2, 3)->IsEmpty());
    EXPECT_EQ(b.VarTable(1, 2), nullptr);  // its variant was never opened
  }

  // An open variant whose tables are laid out otherwise than those read: each is parsed for its own.
  TTestHost b;
  // The master data is already open in a fresh host. Its element table gets one more field at the
  // front, which moves each of the other fields by one position, so rows parsed for the usual
  // layout would not fit.
  TMemTable& live = *b.VarTable(0, 2);
  live.Close();
  TMemFieldDefs defs = live.FieldDefs();
  defs.insert(defs.begin(), TMemFieldDef(QStringLiteral("Zusatz"), ftInteger));
  live.SetFieldDefs(defs);
  live.CreateTable();
  // Attached only after CreateTable, so that the calculation table works on the new layout.
  b.VarCalcTable(0, 2)->AttachTo(live);
  TProjektArchiv(b, b.daten).ReadProjektArchive(TZipReader(Rebuilt(members, {})));
  for (int nr : {1, 2})
    for (int kind : {1, 2, 3, 5}) EXPECT_EQ(Dump(*b.VarTable(nr, kind)), Dump(*a.VarTable(nr, kind))) << nr << " " << kind;
  // Only the number of records is compared here, since the two tables no longer have the same
  // fields.
  EXPECT_EQ(b.VarTable(0, 2)->RecordCount(), a.VarTable(0, 2)->RecordCount());
}

// Runs for both project modes, because the mode decides whether rooms and lighting are among the
// members.
TEST(ProjektArchiv, MasterDataOnlyHasTheMembersOfSlotZero) {
  for (TPrjMode mode : {prjWG, prjNWG}) {
    TTestHost a(mode);
    AddRecord(a.projekt, {{"ID", "P-1"}, {"Modus", 1}});
    const QByteArray image = TProjektArchiv(a, a.daten).BuildProjektStream();
    QStringList variantMembers;
    // The character before ".csv" tells tables of a variant from the rest: in Zones0.csv, ten
    // characters long, position 5 holds the 0. Report.csv and Variants.csv drop out for lack of a
    // digit, Project1.csv and Project2.csv by their prefix.
    for (const QString& name : Names(Members(image)))
      if (name.endsWith(QStringLiteral(".csv")) && name.at(name.size() - 5).isDigit() && !name.startsWith(QStringLiteral("Project")))
        variantMembers << name;
    EXPECT_EQ(variantMembers, VariantMembers(0, mode == prjNWG));
    TTestHost b(mode);
    TProjektArchiv(b, b.daten).ReadProjektArchive(TZipReader(image));
    EXPECT_EQ(b.progressShown, 0);
  }
  TTestHost two;
  FillSampleProject(two);
  TTestHost b;
  TProjektArchiv(b, b.daten).ReadProjektArchive(TZipReader(TProjektArchiv(two, two.daten).BuildProjektStream()));
  // Progress appears once for the whole reading although two variants follow the master data; with
  // master data alone it does not appear.
  EXPECT_EQ(b.progressShown, 1);
}

TEST(ProjektArchiv, CsvMembersFollowTheDialect) {
  TTestHost a;
  FillSampleProject(a);
  const auto members = Members(TProjektArchiv(a, a.daten).BuildProjektStream());
  QByteArray elements;
  for (const auto& m : members)
    if (m.first == QStringLiteral("Elements1.csv")) elements = m.second;
  // Splitting at the line feed leaves the carriage return at the end of each line, which is why
  // the expected texts end in \r.
  const QList<QByteArray> lines = elements.split('\n');
  // Each cell is followed by a comma, the last one included.
  EXPECT_EQ(lines[0], QByteArray("\"ID\",\"Bezeichnung\",\"Flaeche\",\"Datum\",\"Investition\",\"InvestMemo\",\"InvestMemoUsed\",\r"));
  // Shows the escapes: quotes are doubled, a line break becomes %c%n and a percent sign becomes
  // %%, so 100%*15 is written as 100%%*15. The literal is split after \x9F because the following e
  // would otherwise be read as another hex digit.
  EXPECT_EQ(lines[1], QByteArray("\"21\",\"Au\xC3\x9F" "enwand \"\"Nord\"\"%c%nzweite Zeile V1\",\"33.25\",\"01/03/2022\",\"1501\","
                                 "\"100%%*15\",\"True\",\r"));
  // Empty fields have no quotes at all. Seven columns with two filled leave five bare commas after
  // the one that closes the second cell.
  EXPECT_EQ(lines[2], QByteArray("\"22\",\"Dach, flach V1\",,,,,,\r"));
}

TEST(ProjektArchiv, ReadingAssignsIdsClearsMasterInvestmentsAndCorrectsServices) {
  QTemporaryDir dir;
  TTestHost a(prjWG);
  FillSampleProject(a);
  // Without an ID, so that reading has to assign one.
  AddRecord(*a.VarTable(0, 5), {{"Bezeichnung", "ohne ID"}});
  // The first two services have subtypes that reading is expected to replace; the third is the
  // counterexample that has to stay as it is in a residential project.
  AddRecord(*a.VarTable(1, 4), {{"ID", 90}, {"Typ", 2}, {"Funktion", 4}, {"SubTyp", 1}});
  AddRecord(*a.VarTable(1, 4), {{"ID", 91}, {"Typ", 2}, {"Funktion", 3}, {"SubTyp", 5}});
  AddRecord(*a.VarTable(1, 4), {{"ID", 92}, {"Typ", 2}, {"Funktion", 2}, {"SubTyp", 5}});  // only non-residential
  a.daten.SetFileName(dir.filePath(QStringLiteral("a.prj")));
  TProjektDatei(a, a.daten).Save();
  const QStringList members = Names(Members(ReadFileBytes(a.daten.MeinFile)));
  EXPECT_FALSE(members.contains(QStringLiteral("Rooms0.csv")));  // residential: no rooms, no lighting
  EXPECT_TRUE(members.contains(QStringLiteral("QNGF0.csv")));

  TTestHost b(prjWG);
  // A known start value makes the assigned number predictable: the first record without an ID gets
  // 5001.
  b.idCounter = 5000;
  b.daten.SetFileName(a.daten.MeinFile);
  TProjektDatei(b, b.daten).LoadProjekt();
  TMemTable& bridges = *b.VarTable(0, 5);
  // Locate also moves the table to the record, and the next line reads from there, so a miss has
  // to end the test.
  ASSERT_TRUE(bridges.Locate(QStringLiteral("Bezeichnung"), QStringLiteral("ohne ID")));
  EXPECT_EQ(bridges.FieldByName(QStringLiteral("ID")).AsInteger(), 5001);
  TMemTable& elements0 = *b.VarTable(0, 2);
  for (elements0.First(); !elements0.Eof(); elements0.Next()) {
    EXPECT_TRUE(elements0.FieldByName(QStringLiteral("Investition")).IsNull());
    EXPECT_FALSE(elements0.FieldByName(QStringLiteral("InvestMemoUsed")).AsBoolean());
  }
  ASSERT_TRUE(b.VarTable(1, 2)->Locate(QStringLiteral("ID"), 21));
  EXPECT_EQ(b.VarTable(1, 2)->FieldByName(QStringLiteral("Investition")).AsFloat(), 1501.0);  // variants keep theirs
  TMemTable& services = *b.VarTable(1, 4);
  // Moves the shared table to the record before reading it. EXPECT is used because the ASSERT
  // macros return without a value and so do not compile in a function that returns one.
  auto subTyp = [&](int id) {
    EXPECT_TRUE(services.Locate(QStringLiteral("ID"), id));
    return services.FieldByName(QStringLiteral("SubTyp")).AsInteger();
  };
  // By function the corrections are: 4 turns subtype 1 into 6, 3 turns 5 into 2, and 2 leaves 5
  // alone.
  EXPECT_EQ(subTyp(90), 6);
  EXPECT_EQ(subTyp(91), 2);
  EXPECT_EQ(subTyp(92), 5);
}

// An archive of format 2500 with the deprecated option values and fields.
QByteArray OlderArchive(TTestHost& a) {
  a.daten.Optionen.VModeDeprecated = 3;
  a.daten.Optionen.UseFxDeprecated = true;
  QByteArray bytes = TProjektArchiv(a, a.daten).BuildProjektStream();
  // Rewrite the two side members as a file of 2500 would hold them.
  TPrjVerInfo v = a.daten.PrjVerInfo;
  // Only the copy gets the old version; the project of the host keeps its own.
  v.Version = 2500;
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  TZipWriter w(&buffer);
  for (const auto& m : Members(bytes)) {
    // Both replaced members keep their place in the archive, and the others are copied byte for
    // byte.
    if (m.first == kPrjVerInfoMember)
      w.Add(m.first, PrjVerInfoXml(v));
    else if (m.first == kOptionsMember)
      w.Add(m.first, QByteArray(m.second).replace("<VolumeMode>-1</VolumeMode>", "<VolumeMode>3</VolumeMode>"));
    else
      w.Add(m.first, m.second);
  }
  w.Close();
  return out;
}

TEST(ProjektArchiv, FilesBefore2600AreConverted) {
  QTemporaryDir dir;
  TTestHost a;
  FillSampleProject(a);
  const QString file = dir.filePath(QStringLiteral("alt.prj"));
  WriteFileBytes(file, OlderArchive(a));

  TTestHost b;
  // Declining the question must not stop the loading: the checks below expect the converted values
  // all the same.
  b.answer = false;
  b.daten.SetFileName(file);
  TProjektDatei(b, b.daten).LoadProjekt();
  ASSERT_EQ(b.asked.size(), 1);  // the save-as question
  EXPECT_TRUE(b.asked[0].startsWith(QStringLiteral("Diese Datei kann nach dem Speichern")));
  b.projekt2.First();
  EXPECT_EQ(b.projekt2.FieldByName(QStringLiteral("CalcBuildingAirVolume")).AsInteger(), 2);
  // The height is expected in each record of the variants table, not only in those of variants in
  // use.
  for (b.varianten.First(); !b.varianten.Eof(); b.varianten.Next())
    EXPECT_EQ(b.varianten.FieldByName(QStringLiteral("hg")).AsFloat(), 2.75);
  TMemTable& zones = *b.VarTable(2, 1);
  zones.First();
  EXPECT_EQ(zones.FieldByName(QStringLiteral("ANGF")).AsFloat(), 122.5);
  EXPECT_EQ(zones.FieldByName(QStringLiteral("ANGFMemo")).AsString(), QStringLiteral("=100+20,5"));
  EXPECT_TRUE(zones.FieldByName(QStringLiteral("ANGFMemoUsed")).AsBoolean());
}

TEST(ProjektArchiv, MissingAndBrokenPicturesGetTheDefault) {
  QTemporaryDir res;
  // The text is no real picture, which makes it easy to recognise and shows that the default is
  // taken over byte for byte.
  WriteFileBytes(res.filePath(QStringLiteral("default/WHITE.jpg")), QByteArray("white"));
  TTestHost a;
  FillSampleProject(a);
  const QByteArray image = TProjektArchiv(a, a.daten).BuildProjektStream();
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  TZipWriter w(&buffer);
  for (const auto& m : Members(image)) {
    if (m.first == QStringLiteral("Image5.jpg")) continue;                                        // missing
    w.Add(m.first, m.first == QStringLiteral("Image4.jpg") ? QByteArray("kein JPEG") : m.second);  // unreadable
  }
  w.Close();
  TTestHost b;
  b.resPath = res.path() + QLatin1Char('/');
  // A mark set before reading; it would be gone if the empty member overwrote the slot.
  b.daten.Bilder[0].Jpeg = "before";
  TProjektArchiv(b, b.daten).ReadProjektArchive(TZipReader(out));
  EXPECT_EQ(b.daten.Bilder[5].Jpeg, QByteArray("white"));
  EXPECT_EQ(b.daten.Bilder[4].Jpeg, QByteArray("white"));
  EXPECT_EQ(b.daten.Bilder[3].Jpeg, a.daten.Bilder[3].Jpeg);
  EXPECT_EQ(b.daten.Bilder[0].Jpeg, QByteArray("before"));  // an empty member leaves the slot alone
}

QStringList Names(const TUndoImage& image) {
  QStringList names;
  for (const auto& m : image.Members) names << m.Name;
  return names;
}

// Three images are compared: one before a change, one after it with the same cache, and one after
// it with an empty cache. The shared cache has to save work without ever giving stale content.
TEST(ProjektArchiv, UndoStateHoldsTheReducedMembersAndSharesUnchangedTables) {
  TTestHost a(prjWG);
  FillSampleProject(a);
  TProjektArchiv archiv(a, a.daten);
  TUndoTableCache cache;
  const TUndoImage first = archiv.BuildUndoImage(cache);
  // Compared with a saved project, the version, the sort information, the pictures, the grid
  // layouts and the tables ProjectEAW and ProjectBST are left out.
  QStringList expected = {"Project.ini", "Options.xml", "Report.csv", "Project1.csv", "Project2.csv", "Variants.csv"};
  expected << VariantMembers(0, false) << VariantMembers(2, false) << VariantMembers(1, false);
  EXPECT_EQ(Names(first), expected);

  TMemTable& windows = *a.VarTable(2, 3);
  windows.First();
  windows.Edit();
  windows.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Fenster geändert"));
  windows.Post();
  const TUndoImage second = archiv.BuildUndoImage(cache);
  // With an empty cache each table has to be written anew, which gives the reference for the
  // contents.
  TUndoTableCache none;
  const TUndoImage fresh = archiv.BuildUndoImage(none);
  ASSERT_EQ(Names(second), expected);
  // Starts at 2 because the first two members, Project.ini and Options.xml, are not tables. Equal
  // data pointers mean that both byte arrays share one buffer. The comparison is conclusive
  // because the first image is still alive, so its addresses cannot have been given to new data.
  for (size_t i = 2; i < second.Members.size(); ++i) {
    const QString& name = second.Members[i].Name;
    // Only the changed table is written again; every member is what a full serialisation gives.
    EXPECT_EQ(second.Members[i].Bytes.constData() == first.Members[i].Bytes.constData(), name != QStringLiteral("Windows2.csv"))
        << name.toStdString();
    EXPECT_EQ(second.Members[i].Bytes, fresh.Members[i].Bytes) << name.toStdString();
  }
  EXPECT_TRUE(second.Find(QStringLiteral("Windows2.csv"))->contains("Fenster geändert"));
}

TEST(ProjektArchiv, VariantSavedAsProjectHoldsOnlyThatVariant) {
  QTemporaryDir dir;
  TTestHost a;
  FillSampleProject(a);
  // Selects the variant to be exported, so it has to be set before SaveVarianteAsProjekt is
  // called.
  a.daten.AktiveVariante = 2;
  const QString file = dir.filePath(QStringLiteral("var.prj"));
  WriteFileAtomically(file, TProjektArchiv(a, a.daten).SaveVarianteAsProjekt());

  TTestHost b;
  b.daten.SetFileName(file);
  TProjektDatei(b, b.daten).LoadProjekt();
  // The exported variant takes the place of the master data, so the new project has no further
  // variants.
  EXPECT_EQ(b.daten.VariantenListe, QStringList{QStringLiteral("Stammdaten")});
  EXPECT_TRUE(b.bericht.IsEmpty());
  b.projekt.First();
  EXPECT_TRUE(b.projekt.FieldByName(QStringLiteral("RegNr")).IsNull());
  EXPECT_FALSE(b.projekt.FieldByName(QStringLiteral("EAWLocked")).AsBoolean());
  EXPECT_EQ(b.varianten.RecordCount(), 30);
  ASSERT_TRUE(b.varianten.Locate(QStringLiteral("Nr"), 0));
  // The record with number 0 now carries the name of the exported variant, although the list of
  // variants calls this slot Stammdaten.
  EXPECT_EQ(b.varianten.FieldByName(QStringLiteral("Bezeichnung")).AsString(), QStringLiteral("Variante 2"));
  EXPECT_EQ(b.varianten.FieldByName(QStringLiteral("Investition")).AsFloat(), 0.0);
  EXPECT_FALSE(b.varianten.FieldByName(QStringLiteral("ZiKfW85")).AsBoolean());
  // The master data holds the variant's tables (services keep their investments only in variants,
  // so compare a table without them).
  EXPECT_EQ(Dump(*b.VarTable(0, 3)).size(), 1);
  EXPECT_TRUE(Dump(*b.VarTable(0, 3))[0].contains(QStringLiteral("Fenster Süd V2")));
  // Table 12 of variant 2 has to arrive unchanged as table 12 of the master data.
  EXPECT_EQ(Dump(*b.VarTable(0, 12)), Dump(*a.VarTable(2, 12)));
}

}  // namespace

