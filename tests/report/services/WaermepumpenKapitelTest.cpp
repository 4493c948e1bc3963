// The heat-pump chapter's circuit lines by source kind, its stage tables of COP and capacity and the
// monthly table of the heating-only heat pump.
#include "BerichtFixtures.h"

#include "kernel/Kernel.h"
#include "report/services/WaermepumpenKapitel.h"
#include "richtext/RichDocument.h"
#include "shared/NumberFormat.h"

#include <QTextTable>
#include <gtest/gtest.h>

using namespace technikbericht;

namespace {

QString Cell(QTextTable* t, int col, int row) {
  QTextTableCell c = t->cellAt(row, col);
  QTextCursor cur = c.firstCursorPosition();
  cur.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return cur.selectedText();
}

struct TWP {
  kernel::TDIN18599BuildingPtr b = kernel::TDIN18599Building::New(nullptr);
  kernel::TKernelObjectPtr type, gen;
  TWP(int source) {
    type = b->Create("hgen8Type_", "hgen8Type_5", "WP");
    type->SetInteger("iHeatSourceKind", source);
    type->SetSingle("fDeltaP_secondary", 20);
    type->SetUserValue("fP_secondary", 350);
    auto unit = b->Create("unitH_", "unitH_1", "Heizung");
    gen = unit->Create("hgen8_", "hgen8_5", "WP");
    gen->SetLink("refType", "hgen8Type_5");
  }
  void Point(int nr, double sink, double source, double cop, double phi, int stage = 0) {
    auto p = type->Create("data_H", QStringLiteral("data_H%1").arg(nr));
    p->SetInteger("iStage", stage);
    p->SetSingle("fTheta_Sink", sink);
    p->SetSingle("fTheta_Source", source);
    p->SetSingle("fCOP", cop);
    p->SetSingle("fPHI", phi);
  }
};

}  // namespace

TEST(WaermepumpenKapitel, CircuitLinesBySourceKind) {
  struct Case {
    int source;
    bool primary, secondary;
  };
  for (const Case c : {Case{1, false, false}, Case{0, false, true}, Case{2, true, true}}) {
    TWP w(c.source);
    TAusgabeWriter A(outWP);
    TCalcStores stores;
    TTechnikKontext k(A, stores);
    WriteHeatPumpHeatingDHW(k, *w.gen, w.type.get());
    const QString t = A.TextMemo().Body()->toPlainText();
    EXPECT_EQ(t.contains(QStringLiteral("Druckabfall der Primärseite")), c.primary) << c.source;
    EXPECT_EQ(t.contains(QStringLiteral("Leistungsbedarf des Sekundärkreises (Wärmesenke) Psek,aux:\t350 W")), c.secondary)
        << c.source << t.toStdString();
  }
}

TEST(WaermepumpenKapitel, StageTableKeepsTheOrderOfFirstOccurrence) {
  TWP w(2);
  w.Point(1, 55, -7, 2.5, 0.9);
  w.Point(2, 34.6, -7, 3.0, 1.0);
  w.Point(3, 35.4, -7, 3.1, 0.95);  // same whole degrees as the point before: it wins
  w.Point(4, 55, 2, 2.9, 1.0);
  TAusgabeWriter A(outWP);
  TCalcStores stores;
  TTechnikKontext k(A, stores);
  WriteHeatPumpHeatingDHW(k, *w.gen, w.type.get());
  QTextTable* t = richtext::FindTable(A.TextMemo().Body(), QStringLiteral("COPhgen8Type_5_0"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->columns(), 5);
  EXPECT_EQ(t->rows(), 6);
  EXPECT_EQ(Cell(t, 1, 2), QStringLiteral("55 °C"));
  EXPECT_EQ(Cell(t, 3, 2), QStringLiteral("35 °C"));
  EXPECT_EQ(Cell(t, 0, 4), QStringLiteral("-7 °C"));
  EXPECT_EQ(Cell(t, 3, 4), QStringLiteral("3,100"));
  EXPECT_EQ(Cell(t, 4, 4), QStringLiteral("0,950"));
  EXPECT_EQ(Cell(t, 3, 5), QStringLiteral("0,000"));  // no point at (35, 2)
  EXPECT_TRUE(Cell(t, 0, 0).startsWith(QStringLiteral("COP für Heizung einstufig")));
}

// The heating-only heat pump's monthly table: SPF_h, coverage, final energy and auxiliary energy
// of the calculated heat pump, its final energy adding up to the annual line.
TEST(WaermepumpenKapitel, HeatingOnlyPumpHasItsMonthlyTable) {
  berichtfixtures::TBerichtProjekt h;
  berichtfixtures::Haus(h, corefixtures::AddHeatPumpServices);
  berichtfixtures::HausZeilen(h.p, true);
  TMemTable& rows = h.p.Tables(0).EnergieTabelle;
  ASSERT_TRUE(rows.Locate(QStringLiteral("ID"), 2));
  rows.Edit();
  rows.FieldByName(QStringLiteral("bMonthlyValues")).SetAsBoolean(true);
  rows.Post();
  ASSERT_TRUE(rows.Locate(QStringLiteral("ID"), 2));
  const kernel::TKernelObject& gen = *h.B().FindBelow({QStringLiteral("hgen8_")}, QStringLiteral("hgen8_2")).value(0);
  WriteHeatPumpHeating(*h.k, gen, gen.LinkTarget(QStringLiteral("refType")).get());
  QTextTable* table = nullptr;
  for (QTextFrame* f : h.A.TextMemo().Body()->rootFrame()->childFrames())
    if (auto* t = qobject_cast<QTextTable*>(f); t && richtext::TableName(t).startsWith(QStringLiteral("TBL_tab_hgen8_2_"))) table = t;
  ASSERT_NE(table, nullptr) << h.Text().toStdString();
  EXPECT_EQ(table->columns(), 5);  // month and four values
  const int sum = table->rows() - 1;
  EXPECT_EQ(Cell(table, 0, sum), QStringLiteral("Summe"));
  EXPECT_EQ(Cell(table, 3, sum), Format(QStringLiteral("%.0n"), {*KJahr(gen, "FinalEnergyH")})) << h.Text().toStdString();
}
