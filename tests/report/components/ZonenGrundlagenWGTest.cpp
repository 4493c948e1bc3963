// The zone basics of the residential report over the calculated one-family-house fixture: the
// profile by its name, the air volume by the way it was found, the heating mode, the profile table
// with the values the calculation took, and the ventilation table only for a zone with a system.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextTable>

#include "BerechneteFixture.h"
#include "ReportRun.h"
#include "richtext/RichDocument.h"
#include "shared/NumberFormat.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

QString Cell(TAusgabe& a, const QString& table, int col, int row) {
  QTextTable* t = richtext::FindTable(a.TextMemo().Body(), table);
  if (!t) return "<keine Tabelle " + table + ">";
  if (row >= t->rows() || col >= t->columns()) return "<keine Zelle>";
  const QTextTableCell c = t->cellAt(row, col);
  QTextCursor cur(t->document());
  cur.setPosition(c.firstPosition());
  cur.setPosition(c.lastPosition(), QTextCursor::KeepAnchor);
  return cur.selectedText();
}

// Form 13 of the house through the report run.
std::unique_ptr<TAusgabe> ZoneBasics(reportrun::TProjekt& p, const QTemporaryDir& dir) {
  reportrun::TReportLibrary library(dir);
  reportrun::AddForm(p.z.PTabellen.BerichtTabelle, 106, U("Übersicht Zonen"));
  auto a = reportrun::RunReport(p, dir);
  EXPECT_FALSE(a->CloseFlag) << library.lines.lines.join("\n").toStdString();
  return a;
}

TEST(ZonenGrundlagenWG, TheHouseShowsItsProfileAirVolumeAndHeatingMode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  reportrun::TResourceFolders folders(dir);
  berechnetefixture::TKernel kernel;
  reportrun::TProjekt p(prjWG);
  berechnetefixture::LoadAndCalculate("einfamilienhaus.prj", modeFree, p.z, p.stores, kernel, dir);
  TMemTable& zonen = p.z.Slots.Slot(0)->ZonenTabelle;
  ASSERT_TRUE(zonen.Locate("ID", 101));
  const kernel::TKernelObjectPtr zone = p.stores.m_Building[0]->FindZone(QStringLiteral("z_101"));
  ASSERT_TRUE(zone);
  const kernel::TKernelObject& used = zone->Sub(QStringLiteral("ProfileResults"));

  // The air volume "aus Ve abzüglich der Bauteilvolumen" is the zone's own, "(berechnet)".
  TMemTable& p2 = p.z.PTabellen.ProjektTabelle2;
  p2.Edit();
  p2.FieldByName("CalcBuildingAirVolume").SetAsInteger(3);
  p2.Post();
  const auto a = ZoneBasics(p, dir);
  const QString zu2 = QStringLiteral("ZU2T0_106_101");
  EXPECT_EQ(Cell(*a, zu2, 1, 2), U("334,4 m³ (berechnet)"));
  EXPECT_EQ(Cell(*a, zu2, 1, 6), used.GetText(QStringLiteral("strName"))) << "the calculation's name, not the identifier";
  EXPECT_FALSE(Cell(*a, zu2, 1, 6).startsWith(QStringLiteral("w01")));
  EXPECT_EQ(Cell(*a, zu2, 1, 11), Format(U("%.2f kWh/(m²a)"), {double(used.GetSingle(QStringLiteral("fDHWDemand")))}));
  EXPECT_EQ(Cell(*a, zu2, 1, 12), U("außen"));
  EXPECT_EQ(Cell(*a, zu2, 1, 13), U("Nachtabschaltung")) << "the zone's ModeOpTime is 2";
  // No ventilation system ("keine WLA vorhanden"): no ventilation table.
  EXPECT_EQ(richtext::FindTable(a->TextMemo().Body(), QStringLiteral("ZU2awgT0_106_101")), nullptr);
  // The profile table with the values of the calculation.
  const QString zu3 = QStringLiteral("ZU3T0_106_101");
  EXPECT_EQ(Cell(*a, zu3, 1, 4), U("365 d/a"));
  EXPECT_EQ(Cell(*a, zu3, 1, 6), Format(U("%.0n °C"), {double(used.GetSingle(QStringLiteral("fTheta_H_soll")))}));
  EXPECT_EQ(Cell(*a, zu3, 1, 12), U("45 Wh/(m²d)"));
  EXPECT_EQ(Cell(*a, zu3, 1, 15), U("keine Beheizung über WLA"));
  EXPECT_EQ(Cell(*a, zu3, 1, 17), Format(U("%.0n kWh/a"), {double(zone->Sub(QStringLiteral("Results")).GetSingle(QStringLiteral("fQ_w_b")))}));
  EXPECT_EQ(Cell(*a, zu3, 1, 18), U("keine WRG Duschwarmwasser"));
}

// A zone with a ventilation system without heating function gets the ventilation table with the
// system's air change; the profile table says the air does not heat.
TEST(ZonenGrundlagenWG, AZoneWithAVentilationSystemGetsItsVentilationTable) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  reportrun::TResourceFolders folders(dir);
  berechnetefixture::TKernel kernel;
  reportrun::TProjekt p(prjWG);
  berechnetefixture::LoadAndCalculate("einfamilienhaus.prj", modeFree, p.z, p.stores, kernel, dir, [](TProjektZustand& z) {
    TMemTable& zonen = z.Slots.Slot(0)->ZonenTabelle;
    ASSERT_TRUE(zonen.Locate("ID", 101));
    zonen.Edit();
    zonen.FieldByName("ModeOpTime").SetAsInteger(0);
    zonen.Post();
  });
  // The system as the calculation hands it to the kernel (the fixture's services have no unit).
  TMemTable& zonen = p.z.Slots.Slot(0)->ZonenTabelle;
  ASSERT_TRUE(zonen.Locate("ID", 101));
  zonen.Edit();
  zonen.FieldByName("VentilationType").SetAsInteger(1);
  zonen.Post();
  kernel::TKernelObject& vent = p.stores.m_Building[0]->FindZone(QStringLiteral("z_101"))->Sub(QStringLiteral("Ventilation"));
  auto domain = vent.Create(QStringLiteral("RVDomain_"), QStringLiteral("RVDomain_101"), QStringLiteral("RV_Wohnbereich"));
  domain->SetInteger(QStringLiteral("iSystemType"), 1);
  domain->SetSingle(QStringLiteral("fn_mech1"), 0.45);
  vent.SetBool(QStringLiteral("bAirTransferDevices"), true);
  const auto a = ZoneBasics(p, dir);
  const QString zu2a = QStringLiteral("ZU2awgT0_106_101");
  ASSERT_NE(richtext::FindTable(a->TextMemo().Body(), zu2a), nullptr);
  EXPECT_EQ(Cell(*a, zu2a, 1, 2), U("0,45 1/h"));
  EXPECT_EQ(Cell(*a, zu2a, 1, 5), U("Ja"));
  EXPECT_EQ(Cell(*a, QStringLiteral("ZU2T0_106_101"), 1, 9), U("Zu-/Abluftanlage ohne Heizfunktion"));
  EXPECT_EQ(Cell(*a, QStringLiteral("ZU2T0_106_101"), 1, 13), U("durchgehender Betrieb"));
  EXPECT_EQ(Cell(*a, QStringLiteral("ZU3T0_106_101"), 1, 15), U("keine Beheizung über WLA"));
}

}  // namespace
