// The residential short results as the report run writes them: the economics lines name each
// carrier's mean-value factor by the carrier, as the other report chapters do, and the figures of
// a calculated house are those of its calculation.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "CalculatedProject.h"
#include "ReportRun.h"

TEST(KurzergebnisseWGRun, MeanValueFactorOfACarrierIsNamedByTheCarrier) {
  QTemporaryDir dir;
  reportrun::TResourceFolders folders(dir);
  reportrun::TReportLibrary library(dir);
  library.data.LoadReferenceTable(*FindReferenceTableDef(QStringLiteral("etr.adb")), reportrun::Resource("etr.adb"));
  reportrun::TProjekt p(prjWG);
  OpenFixtureProject(p.z, "einfamilienhaus.prj", dir);
  p.z.Daten.Modus = modeGEG;
  p.stores.m_Building[0] = reportrun::EmptyKernelBuilding(p.z);
  p.stores.m_RefBuilding[0] = reportrun::EmptyKernelBuilding(p.z);
  p.stores.PCommonDaten[0].An = 150;
  TOekoDaten& e = p.stores.OekoDaten[0];
  e.NutzungBau = 40;
  e.QeETR[10] = 5000;  // electricity
  e.MWFaktorETR[10] = 1.7f;
  reportrun::AddForm(p.z.PTabellen.BerichtTabelle, 101, QString::fromUtf8("Kurzergebnisse"));
  const auto a = reportrun::RunReport(p, dir);
  ASSERT_FALSE(a->CloseFlag) << library.lines.lines.join("\n").toStdString();
  const QString t = a->TextMemo().Body()->toPlainText();
  EXPECT_TRUE(t.contains(QString::fromUtf8("\tMittelwertfaktor Strom (netzbezogen)\t1,70"))) << t.toStdString();
  EXPECT_FALSE(t.contains(QString::fromUtf8("\tMittelwertfaktor 10\t")));
}

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }
QString Zahl(double v, int decimals) { return QLocale(QLocale::German).toString(v, 'f', decimals); }

// The number of the first line of `text` that starts with `label`.
double Printed(const QString& text, const QString& label) {
  for (const QString& line : text.split(QLatin1Char('\n')))
    if (line.startsWith(label)) return QLocale(QLocale::German).toDouble(line.mid(label.size()).section(QLatin1Char(' '), 0, 0));
  ADD_FAILURE() << "no line " << label.toStdString();
  return 0;
}

}  // namespace

// The sample house calculated as a GEG 2024 proof: the figures of its short results are those the
// result record and the kernel hold, and the savings against the reference follow from them. The
// residential reference block gives its final energy on the gross calorific value only.
TEST(KurzergebnisseWGRun, FiguresOfTheSampleHouseAreThoseOfTheCalculation) {
  TCalculatedProject calculated("einfamilienhaus.prj", prjWG, modeGEG, {}, true);
  reportrun::TProjekt& p = calculated.p;
  const TPCommonDaten& c = p.stores.PCommonDaten[0];
  const kernel::TKernelObject& b = p.stores.m_Building[0]->Sub(QStringLiteral("Results"));
  const kernel::TKernelObject& rb = p.stores.m_RefBuilding[0]->Sub(QStringLiteral("Results"));
  reportrun::TReportLibrary library(calculated.dir);
  reportrun::AddForm(p.z.PTabellen.BerichtTabelle, 101, QStringLiteral("Kurzergebnisse"));
  const auto a = reportrun::RunReport(p, calculated.dir);
  const QString t = a->TextMemo().Body()->toPlainText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  const qsizetype split = t.indexOf(U8("Ergebnisse für das Referenzgebäude"));
  ASSERT_GT(split, 0) << t.toStdString();
  const QString building = t.left(split), reference = t.mid(split);

  struct TFigure {
    const char* label;  // as printed, up to the number
    double value;
    int decimals;
    bool ofReference;
  } const figures[] = {
      {"\tthermisch konditioniertes Volumen Ve\t", c.VolBrut, 0, false},
      {"\tGebäudenutzfläche AN\t", c.An, 0, false},
      {"\tFläche Gebäudehülle A\t", c.AHuelle, 1, false},
      {"\tFläche Außenwände AAW\t", c.Aw - c.ADoor, 1, false},
      {"\tFläche Fenster AF\t", c.Af, 1, false},
      {"\tPrimärenergiebedarf gesamt Qp\t", c.Qp, 0, false},
      {"\tEndenergiebedarf gesamt Qf (brennwertbezogen)\t", b.GetSingle(QStringLiteral("fQ_f")), 0, false},
      {"\tEndenergiebedarf gesamt Qf,Hi (heizwertbezogen)\t", c.Qe, 0, false},
      {"\tspezifischer Heizwärmebedarf qh\t", c.Qh / c.An, 1, false},
      {"\tTransmissionswärmeverluste Qt\t", c.Qt, 0, false},
      {"\tCO2-Emission:\t", c.EmCO, 0, false},
      {"\tPrimärenergiebedarf gesamt Qp\t", c.Ref_Qp, 0, true},
      {"\tEndenergiebedarf gesamt Qf\t", rb.GetSingle(QStringLiteral("fQ_f")), 0, true},
      {"\tCO2-Emission Referenzgebäude:\t", c.RefEmCO, 0, true},
  };
  for (const TFigure& f : figures) {
    SCOPED_TRACE(f.label);
    const QString& part = f.ofReference ? reference : building;
    EXPECT_TRUE(part.contains(U8(f.label) + Zahl(f.value, f.decimals) + QLatin1Char(' '))) << part.toStdString();
  }

  // The savings: f times the reference's figure less the building's, on the same calorific basis;
  // primary energy and CO2 recomputed from the page, final energy from the net values of the record.
  const double f = 0.55;
  EXPECT_FALSE(reference.contains(U8("heizwertbezogen"))) << reference.toStdString();
  EXPECT_NEAR(Printed(building, U8("\tEinsparung Endenergie gegenüber Referenzgebäude:\t")), f * c.Ref_Qe - c.Qe, 1.0);
  const struct {
    const char* saving;
    const char* ofReference;
    const char* ofBuilding;
  } savings[] = {{"\tEinsparung Primärenergie gegenüber Referenzgebäude:\t", "\tPrimärenergiebedarf gesamt Qp\t", "\tPrimärenergiebedarf gesamt Qp\t"},
                 {"\tEinsparung CO2-Emission gegenüber Referenzgebäude:\t", "\tCO2-Emission Referenzgebäude:\t", "\tCO2-Emission:\t"}};
  for (const auto& s : savings) {
    SCOPED_TRACE(s.saving);
    EXPECT_NEAR(Printed(building, U8(s.saving)), f * Printed(reference, U8(s.ofReference)) - Printed(building, U8(s.ofBuilding)), 1.5);
  }
  EXPECT_TRUE(building.contains(U8("(Ergebnisse des Referenzgebäudes mit Faktor 0,55 abgemindert)")));
}
