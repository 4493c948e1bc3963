// The zone calculations and the reference building of the calculated office fixture through the
// report run: the lines of the zone blocks (heating days in and outside the usage time, the
// ventilation section with its monthly air transport, the summary by process area, the reference's transmission summary and basement depth) against the
// kernel's results of the same run.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "BerechneteFixture.h"
#include "ReportRun.h"
#include "kernel/core/UseProfiles.h"
#include "richtext/RichDocument.h"
#include "shared/NumberFormat.h"

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

QString Cell(QTextDocument* doc, const QString& table, int col, int row) {
  QTextTable* t = richtext::FindTable(doc, table);
  if (!t || row >= t->rows() || col >= t->columns()) return QStringLiteral("<keine Zelle>");
  const QTextTableCell c = t->cellAt(row, col);
  QTextCursor cur = c.firstCursorPosition();
  cur.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return cur.selectedText();
}

double Annual(const kernel::TKernelObject& o, const char* name) {
  double s = 0;
  for (float v : o.GetArray(QString::fromLatin1(name))) s += v;
  return s;
}

class NWGZonenBerechnet : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  reportrun::TResourceFolders folders{dir};
  berechnetefixture::TKernel kernel;
  reportrun::TProjekt p{prjNWG};
  std::unique_ptr<TAusgabe> a;
  QString text;

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    berechnetefixture::LoadAndCalculate("buero-10-zonen.prj", modeGEG, p.z, p.stores, kernel, dir);
    ASSERT_TRUE(p.stores.m_RefBuilding[0]);
    reportrun::TReportLibrary library(dir);
    int id = 100;
    for (const char* name : {"Zonenberechnungen", "Referenzgebäude", "Übersicht Zonen"})
      reportrun::AddForm(p.z.PTabellen.BerichtTabelle, ++id, U8(name));
    a = reportrun::RunReport(p, dir);
    ASSERT_FALSE(a->CloseFlag) << library.lines.lines.join("\n").toStdString();
    text = a->TextMemo().Body()->toPlainText();
  }

  QString N(const char* fmt, double v) const { return Format(QString::fromLatin1(fmt), {v}); }
};

TEST_F(NWGZonenBerechnet, ZoneBlocksPrintTheKernelsHeatingDaysVentilationAndProcessAreas) {
  const kernel::TDIN18599Building& b = *p.stores.m_Building[0];
  QTextDocument* doc = a->TextMemo().Body();
  int heated = 0, ventilated = 0;
  double nonUsageHours = 0;
  for (const kernel::TKernelObjectPtr& zone : b.Children(QStringLiteral("z_"))) {
    SCOPED_TRACE(zone->Name().toStdString());
    const QString id = zone->Name().mid(2);
    const kernel::TKernelObject& r = zone->Sub(QStringLiteral("Results"));
    if (zone->Sub(QStringLiteral("Status")).GetBool(QStringLiteral("bHeated"))) {
      ++heated;
      nonUsageHours += Annual(r, "afHeatingHours_N");
      EXPECT_TRUE(text.contains(U8("- Dauer der Beheizung in der Nutzungszeit: ") + N("%.1f", Annual(r, "afHeatingHours_U") / 24) + " d/a"));
      EXPECT_TRUE(text.contains(U8("- Dauer der Beheizung in der Nichtnutzungszeit: ") + N("%.1f", Annual(r, "afHeatingHours_N") / 24) +
                                " d/a"));
    }
    // The summary by process area: the useful energies of heating, hot water and lighting, row 5
    // the sum of rows 6 and 7, column 6 the row's total.
    const QString epb = QStringLiteral("EPBT0_101_") + id;
    ASSERT_NE(richtext::FindTable(doc, epb), nullptr);
    double qh = 0;
    for (const char* part : {"H1", "H2", "H3"}) qh += zone->Sub(QString::fromLatin1(part)).GetSingle(QStringLiteral("fb"));
    EXPECT_EQ(Cell(doc, epb, 1, 6), N("%.0n", qh));
    EXPECT_EQ(Cell(doc, epb, 3, 5), N("%.0n", r.GetSingle(QStringLiteral("fL_b"))));
    EXPECT_EQ(Cell(doc, epb, 3, 14), Cell(doc, epb, 3, 5));
    EXPECT_EQ(Cell(doc, epb, 5, 5), N("%.0n", zone->Sub(QStringLiteral("W")).GetSingle(QStringLiteral("fb"))));
    EXPECT_EQ(Cell(doc, epb, 4, 6), QStringLiteral("0"));
    // A zone of the air-handling unit: its ventilation lines and the fans month by month.
    const kernel::TKernelObject& v = zone->Sub(QStringLiteral("VentilationResults"));
    if (v.GetSingle(QStringLiteral("fQ_v_E")) <= 0) continue;
    ++ventilated;
    const QString fans = N("%.0n", v.GetSingle(QStringLiteral("fQ_v_E")));
    EXPECT_TRUE(text.contains(U8("Energiebedarf Luftförderung Qv,E:\t") + fans + " kWh/a"));
    EXPECT_TRUE(text.contains(U8("Nutzenergie Heizung über RLT Qv,h,b:\t") + N("%.1n", v.GetSingle(QStringLiteral("fQ_v_h_b")))));
    const QString zbbl = QStringLiteral("ZBBLT0_101_") + id;
    const QVector<float> supply = v.GetArray(QStringLiteral("afV5_U")), exhaust = v.GetArray(QStringLiteral("afV6_U"));
    EXPECT_EQ(Cell(doc, zbbl, 7, 4), N("%.0n", double(supply[0]) + exhaust[0]));
    EXPECT_EQ(Cell(doc, zbbl, 7, 16), fans);
    EXPECT_EQ(Cell(doc, epb, 4, 7), fans);
    EXPECT_EQ(richtext::FindTable(doc, QStringLiteral("ZBBLT1_101_") + id), nullptr) << "the unit is off outside the usage time";
  }
  EXPECT_GT(heated, 0);
  EXPECT_GT(ventilated, 0) << "the office fixture has an air-handling unit";
  EXPECT_GT(nonUsageHours, 0) << "offices are heated on non-usage days too";
}

TEST_F(NWGZonenBerechnet, ReferenceZonesNameTheCoefficientsWithoutSpecificValuesAndTheirBasementDepth) {
  const kernel::TDIN18599Building& ref = *p.stores.m_RefBuilding[0];
  const int at = text.indexOf(U8("Berechnung des Referenzgebäudes"));
  ASSERT_GE(at, 0);
  // The zone blocks, up to the reference building's services.
  const QString chapter = text.mid(at, text.indexOf(U8("Berechnungen Anlage Referenzgebäude:"), at) - at);
  EXPECT_TRUE(chapter.contains(QStringLiteral("Transmission nach Erdreich H")));
  EXPECT_FALSE(chapter.contains(QStringLiteral("H'")));
  for (const kernel::TKernelObjectPtr& zone : ref.Children(QStringLiteral("z_"))) {
    if (zone->Sub(QStringLiteral("Status")).GetBool(QStringLiteral("bUnconditioned"))) continue;
    EXPECT_TRUE(chapter.contains(U8("- Tiefe der Kellerbodenplatte für DIN 13370 z: ") +
                                 N("%.2f", zone->Sub(QStringLiteral("GroundData")).GetSingle(QStringLiteral("fz"))) + " m"));
    EXPECT_NE(richtext::FindTable(a->TextMemo().Body(), QStringLiteral("EPBT0_102_") + zone->Name().mid(2)), nullptr);
    // The thermal-bridge surcharge of a reference zone takes the area of the listed elements and
    // their windows: the total row's area.
    const QString table = QStringLiteral("ZBBT1_102_") + zone->Name();
    QTextTable* t = richtext::FindTable(a->TextMemo().Body(), table);
    ASSERT_NE(t, nullptr) << table.toStdString();
    QString surcharge, total;
    for (int row = 3; row < t->rows(); ++row) {
      if (Cell(a->TextMemo().Body(), table, 0, row) == U8("Wärmebrückenzuschlag")) surcharge = Cell(a->TextMemo().Body(), table, 2, row);
      if (Cell(a->TextMemo().Body(), table, 0, row) == QStringLiteral("Gesamt")) total = Cell(a->TextMemo().Body(), table, 2, row);
    }
    EXPECT_FALSE(total.isEmpty());
    EXPECT_EQ(surcharge, total);
  }
}

// The zone basics show the values of the use profile the calculation took, not the defaults of the
// kernel's profile object: the canteen's use has its own days and hours.
TEST_F(NWGZonenBerechnet, ZoneBasicsShowTheProfileTheCalculationTook) {
  const kernel::TDIN18599Building& b = *p.stores.m_Building[0];
  TMemTable& zonen = p.z.Slots.Slot(0)->ZonenTabelle;
  ASSERT_TRUE(zonen.Locate(QStringLiteral("Bezeichnung"), QVariant(U8("Kantine"))));
  const QString id = zonen.FieldByName("ID").AsString();
  const kernel::core::TUseProfile* canteen = kernel::core::FindStandardProfile("u13_restaurant");
  ASSERT_NE(canteen, nullptr);
  const kernel::TKernelObject& used = b.FindZone(QStringLiteral("z_") + id)->Sub(QStringLiteral("ProfileResults"));
  EXPECT_DOUBLE_EQ(used.GetSingle(QStringLiteral("fAnnualUsageDays")), float(canteen->annualUsageDays));
  QTextDocument* doc = a->TextMemo().Body();
  const QString zu3 = QStringLiteral("ZU3T0_103_") + id;
  EXPECT_EQ(Cell(doc, zu3, 1, 5), N("%.0n", canteen->annualUsageDays) + " d/a");
  EXPECT_EQ(Cell(doc, zu3, 1, 4), N("%.1f", canteen->dailyUsageHours) + " h/d");
  EXPECT_EQ(Cell(doc, zu3, 1, 19), N("%.0n", canteen->em) + " lx");
  // The air-handling values of the profile: the zone has none of its own.
  EXPECT_EQ(Cell(doc, zu3, 1, 35), N("%.2f", canteen->vaGeb) + U8(" m³/(m²h)"));
  EXPECT_EQ(Cell(doc, zu3, 1, 36), N("%.2f", canteen->cRLT));
  EXPECT_EQ(Cell(doc, zu3, 1, 37), N("%.2f", canteen->fRLT));
  EXPECT_GT(canteen->vaGeb, 0);
  EXPECT_EQ(Cell(doc, QStringLiteral("ZU2T0_103_") + id, 1, 18), U8("Nachtabschaltung")) << "the zone row's ModeOpTime is 2";
  // The heat capacity named is the one the calculation took.
  const QStringList capacities = {U8("wird berechnet"), U8("leichte Gebäudezone 50 Wh/(m²K)"), U8("mittlere Gebäudezone 90 Wh/(m²K)"),
                                   U8("schwere Gebäudezone 130 Wh/(m²K)")};
  const int taken = b.FindZone(QStringLiteral("z_") + id)->GetInteger(QStringLiteral("iHeatCapacityMode"));
  ASSERT_TRUE(taken >= 0 && taken < 4);
  EXPECT_EQ(Cell(doc, QStringLiteral("ZU2T0_103_") + id, 1, 7), capacities[taken]);
}

}  // namespace
