// Whole-project reference runs over tests/fixtures/projects. With KALORAD_UPDATE_REFERENCE_RUNS set
// the run writes the expected files instead of comparing and prints what changed
// (scripts/update-reference-runs); with KALORAD_WRITE_FIXTURE_PROJECTS set it first writes the
// projects described in FixtureProjects.cpp.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <QTemporaryDir>
#include <cstdio>

#include "FixtureProjects.h"
#include "ReferenceRuns.h"
#include "TestSupport.h"
#include "kernel/core/UseProfiles.h"

namespace {

QString Folder() { return FixturePath(QStringLiteral("projects")); }
// The sample projects the program installs at its start.
QString SampleFolder() { return QDir::cleanPath(FixturePath(QStringLiteral("../../resources/Projekte"))); }

void Print(const QString& text) { std::printf("%s\n", text.toUtf8().constData()); }

TEST(ReferenceRuns, EveryFixtureProjectMatchesItsExpectedResults) {
  const bool update = qEnvironmentVariableIsSet("KALORAD_UPDATE_REFERENCE_RUNS");
  if (qEnvironmentVariableIsSet("KALORAD_WRITE_FIXTURE_PROJECTS")) {
    WriteFixtureProjects(Folder());
    WriteSampleProjects(SampleFolder());
  }
  const QStringList projects = ReferenceProjects(Folder());
  ASSERT_FALSE(projects.isEmpty());
  for (const QString& file : projects) {
    const QString name = QFileInfo(file).fileName();
    SCOPED_TRACE(name.toStdString());
    TReferenceProject project(file);
    const auto variants = project.Variants();
    ASSERT_FALSE(variants.empty());
    const QString expectedFile = ExpectedFileOf(file);
    const bool hasExpected = QFileInfo(expectedFile).isFile();
    const TReferenceResults expected = hasExpected ? ReadExpected(expectedFile) : TReferenceResults{};
    // The expected file names the project's variants and no others.
    for (const TReferenceValue& e : expected) {
      const bool known = std::any_of(variants.begin(), variants.end(), [&](const auto& v) { return v.first == e.Variant && v.second == e.VariantName; });
      EXPECT_TRUE(known) << "variant " << e.Variant << " " << e.VariantName.toStdString() << " is not in the project";
    }
    if (!ReferenceCalculationAvailable()) continue;

    const TReferenceResults actual = CalculateReferenceRun(project);
    const QStringList differences = CompareResults(expected, actual);
    if (update) {
      Print(name + (differences.isEmpty() ? QStringLiteral(": unchanged") : QStringLiteral(":")));
      for (const QString& d : differences) Print(QStringLiteral("  ") + d);
      WriteExpected(expectedFile, actual);
      continue;
    }
    ASSERT_TRUE(hasExpected) << expectedFile.toStdString() << " is missing: scripts/update-reference-runs writes it";
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
  }
  if (!ReferenceCalculationAvailable()) GTEST_SKIP() << "the projects open; calculating them waits for the calculation driver";
}

TEST(ReferenceRuns, EveryDeliveredSampleProjectCalculates) {
  const QStringList projects = ReferenceProjects(SampleFolder());
  ASSERT_EQ(projects.size(), 3);
  for (const QString& file : projects) {
    SCOPED_TRACE(QFileInfo(file).fileName().toStdString());
    TReferenceProject project(file);
    TReferenceResults results;
    ASSERT_NO_THROW(results = CalculateReferenceRun(project));
    for (const TReferenceValue& r : results) {
      if (r.Quantity == QLatin1String("Qp") || r.Quantity == QLatin1String("Qf")) {
        EXPECT_GT(r.Value, 0) << r.Quantity.toStdString();
      }
    }
    // Their storages carry a volume: none of their calculations asks for one.
    for (const auto& [nr, name] : project.Variants()) {
      const QString lines = CalculateProofRun(project, nr).lines.join(QLatin1Char('\n'));
      EXPECT_FALSE(lines.contains(QStringLiteral("kein Speichervolumen"))) << name.toStdString() << ": " << lines.toStdString();
    }
  }
}

// The window overview of the report prints a window's own zones, orientation and tilt; the
// calculation takes them from its element. In the delivered samples both agree, and each zone
// names its use profile by the identifier the zone page lists (not by another spelling that only
// the calculation resolves). A sample carries a law edition for a proof chosen later, and its
// window constructions the glazing type their names say.
TEST(ReferenceRuns, DeliveredSamplesShowWhatTheyCalculate) {
  for (const QString& file : ReferenceProjects(SampleFolder())) {
    SCOPED_TRACE(QFileInfo(file).fileName().toStdString());
    TReferenceProject project(file);
    EXPECT_EQ(project.Daten.Optionen.GEGMode, 4);
    for (const auto& [nr, name] : project.Variants()) {
      TPrjTables2& t = *project.Slots.PrjTabellen.at(nr);
      TMemTable& f = t.FAufbauTabelle;
      for (f.First(); !f.Eof(); f.Next()) {
        const QString construction = f.FieldByName(QStringLiteral("Bauteilname")).AsString();
        const int glazing = f.FieldByName(QStringLiteral("ENEVGlazingType")).AsInteger();
        if (construction.contains(QStringLiteral("2-fach"))) {  // Zweifachverglasung
          EXPECT_EQ(glazing, 0) << construction.toStdString();
        } else if (construction.contains(QStringLiteral("3-fach"))) {  // Dreifachverglasung
          EXPECT_EQ(glazing, 1) << construction.toStdString();
        } else {
          ADD_FAILURE() << "no glazing in the name: " << construction.toStdString();
        }
      }
      TMemTable& z = t.ZonenTabelle;
      for (z.First(); !z.Eof(); z.Next()) {
        const std::string profile = z.FieldByName(QStringLiteral("UserProfile")).AsString().toStdString();
        const kernel::core::TUseProfile* standard = kernel::core::FindStandardProfile(profile);
        ASSERT_NE(standard, nullptr) << profile;
        EXPECT_EQ(standard->name, profile);
      }
      TMemTable& w = t.FensterTabelle;
      TMemTable& e = t.FlaechenTabelle;
      ASSERT_GT(w.RecordCount(), 0);
      for (w.First(); !w.Eof(); w.Next()) {
        const QString window = w.FieldByName(QStringLiteral("Bauteilname")).AsString();
        ASSERT_TRUE(e.Locate(QStringLiteral("ID"), w.FieldByName(QStringLiteral("BauteilNr")).AsInteger())) << window.toStdString();
        for (const auto& [own, element] : {std::pair{"Zone Von", "Zone innen"}, std::pair{"Zone Zu", "Zone aussen"},
                                            std::pair{"Ausrichtung", "Ausrichtung"}, std::pair{"Neigung", "Neigung"}})
          EXPECT_EQ(w.FieldByName(QString::fromLatin1(own)).AsString(), e.FieldByName(QString::fromLatin1(element)).AsString())
              << name.toStdString() << ", " << window.toStdString() << ": " << own;
      }
    }
  }
}

TReferenceValue Value(int variant, const char* quantity, double value) {
  return {variant, QStringLiteral("Variante %1").arg(variant), QString::fromLatin1(quantity), value};
}

TEST(ReferenceRuns, ComparisonWithinTheTolerance) {
  const TReferenceResults expected = {Value(1, "Qh", 12000), Value(1, "H_T", 0), Value(2, "Qh", 9000)};
  struct TCase {
    TReferenceResults actual;
    QStringList differences;
  };
  const TCase cases[] = {
      // within 1e-6 of the value, and within 1e-6 absolute near zero
      {{Value(1, "Qh", 12000.01), Value(1, "H_T", 5e-7), Value(2, "Qh", 9000)}, {}},
      {{Value(1, "Qh", 12000.02), Value(1, "H_T", 0), Value(2, "Qh", 9000)},
       {QStringLiteral("variant 1 (Variante 1) Qh: 12000.02, expected 12000")}},
      {{Value(1, "Qh", 12000), Value(1, "H_T", 0)}, {QStringLiteral("variant 2 (Variante 2) Qh: missing, expected 9000")}},
      {{Value(1, "Qh", 12000), Value(1, "H_T", 0), Value(2, "Qh", 9000), Value(2, "CO2", 1.5)},
       {QStringLiteral("variant 2 (Variante 2) CO2: 1.5, not in the expected file")}},
  };
  for (const TCase& c : cases) EXPECT_EQ(CompareResults(expected, c.actual), c.differences);
}

TEST(ReferenceRuns, ExpectedFileRoundTripAndBrokenLines) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("p.expected.csv"));
  const TReferenceResults values = {Value(1, "H'T", 0.312345678), Value(3, "Qp", 123456.789)};
  WriteExpected(file, values);
  EXPECT_TRUE(ReadFileBytes(file).startsWith("variant;name;quantity;value\n1;Variante 1;H'T;0.312345678\n"));
  EXPECT_TRUE(CompareResults(ReadExpected(file), values).isEmpty());
  WriteFileBytes(file, "variant;name;quantity;value\n1;Variante 1;Qh;zwölf\n");
  EXPECT_THROW(ReadExpected(file), std::runtime_error);
}

}  // namespace
