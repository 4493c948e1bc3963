// The written text of the calculation parameters, the zone calculations and the reference building
// of both calculated fixtures, in a law proof and for the certificate of an existing building,
// against the text stored beside the fixtures. The residential and the non-residential chapters
// share their writers: a change to one must not move a line of the other. After a deliberate change
// of these chapters, run the test with KALORAD_UPDATE_TEXTS=1 to store the new text, and review
// the difference.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "BerechneteFixture.h"
#include "ReportRun.h"

namespace {

struct TCase {
  const char* fixture;
  TPrjMode mode;
  TBerechnungsModus modus;
  const char* expected;
};

void PrintTo(const TCase& c, std::ostream* os) { *os << c.expected; }

class ZonenKapitelText : public ::testing::TestWithParam<TCase> {};

QString ChapterText(const TCase& c) {
  QTemporaryDir dir;
  reportrun::TResourceFolders folders{dir};
  berechnetefixture::TKernel kernel;
  reportrun::TProjekt p{c.mode};
  berechnetefixture::LoadAndCalculate(c.fixture, c.modus, p.z, p.stores, kernel, dir);
  reportrun::TReportLibrary library(dir);
  int id = 100;
  for (const char* name : {"Berechnungsparameter", "Zonenberechnungen", "Referenzgebäude"})
    reportrun::AddForm(p.z.PTabellen.BerichtTabelle, ++id, QString::fromUtf8(name));
  const std::unique_ptr<TAusgabe> a = reportrun::RunReport(p, dir);
  EXPECT_FALSE(a->CloseFlag) << library.lines.lines.join("\n").toStdString();
  return a->TextMemo().Body()->toPlainText();
}

TEST_P(ZonenKapitelText, WrittenTextStaysAsStored) {
  const TCase& c = GetParam();
  const QString actual = ChapterText(c);
  const QString path = QStringLiteral(KALORAD_FIXTURES "/report/") + QLatin1String(c.expected);
  if (qEnvironmentVariableIsSet("KALORAD_UPDATE_TEXTS")) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(actual.toUtf8());
    return;
  }
  QFile in(path);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
  const QString expected = QString::fromUtf8(in.readAll());
  EXPECT_GT(expected.size(), 1000);
  if (actual == expected) return;
  const QStringList e = expected.split(QLatin1Char('\n')), a = actual.split(QLatin1Char('\n'));
  int line = 0;
  while (line < e.size() && line < a.size() && e[line] == a[line]) ++line;
  ADD_FAILURE() << c.expected << ": first difference in line " << line + 1 << "\n  stored:  "
                << e.value(line).toStdString() << "\n  written: " << a.value(line).toStdString();
}

const TCase kCases[] = {{"einfamilienhaus.prj", prjWG, modeGEG, "zonen-einfamilienhaus-geg.txt"},
                        {"einfamilienhaus.prj", prjWG, modeExistingBuilding, "zonen-einfamilienhaus-bestand.txt"},
                        {"buero-10-zonen.prj", prjNWG, modeGEG, "zonen-buero-geg.txt"},
                        {"buero-10-zonen.prj", prjNWG, modeExistingBuilding, "zonen-buero-bestand.txt"},
                        {"einfamilienhaus.prj", prjWG, modeFree, "zonen-einfamilienhaus-frei.txt"},
                        {"buero-10-zonen.prj", prjNWG, modeFree, "zonen-buero-frei.txt"}};

std::string CaseName(const ::testing::TestParamInfo<TCase>& i) {
  static const char* const names[] = {"HausGEG", "HausBestand", "BueroGEG", "BueroBestand", "HausFrei", "BueroFrei"};
  return names[i.index];
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ZonenKapitelText, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
