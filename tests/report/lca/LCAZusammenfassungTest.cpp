// The life-cycle proof and the requirement level over a hand-filled result record.
#include "report/lca/LCAZusammenfassung.h"
#include "richtext/RichDocument.h"
#include "shared/AppFolders.h"

#include <QTextTable>
#include <gtest/gtest.h>

namespace {

struct TLCAProjekt {
  TAusgabeWriter A;
  TCalcStores stores;
  TPrjTables ptab;
  TProjektDaten daten;
  TAppFolders saved = AppFolders();
  std::unique_ptr<TLCAKontext> k;

  explicit TLCAProjekt(TPrjMode mode, TOutputMode out = outWP) : A(out) {
    TAppFolders f = saved;
    f.ResPath = QStringLiteral(KALORAD_SOURCE_RESOURCES "/");
    SetAppFolders(f);
    A.ResSubDir = out == outWP ? QStringLiteral("WP/") : QStringLiteral("OO/");
    daten.PrjMode = mode;
    k = std::make_unique<TLCAKontext>(A, stores, ptab, daten);
    TLCADaten& l = stores.PCommonDaten[1].LCADaten;
    l.fNRF = 1234.5f;
    l.fQpne_Construction_New = 10;
    l.fQpne_Construction_Exist = 1;
    l.fQpne_Socket = 2;
    l.fQpne_Positions = 3;
    l.fQpne_PositionRegEnergy = 4;
    l.fGWP_Construction_New = 5;
    l.fQpne_B61 = 20;
    l.fQpne_B62 = 7;
    l.fGWP_B62 = 1.5f;
    l.fGWP_B1 = 0.25f;
    l.fQpne_Sum = 47;
    l.fGWP_Sum = 24;
    l.fRequired_GWP = 24;
    l.iQNGClass = 3;
  }
  ~TLCAProjekt() { SetAppFolders(saved); }
  QString Cell(const QString& table, int col, int row) {
    QTextTable* t = richtext::FindTable(A.TextMemo().Body(), table);
    if (!t) return QStringLiteral("<keine Tabelle>");
    QTextTableCell c = t->cellAt(row, col);
    QTextCursor cur = c.firstCursorPosition();
    cur.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cur.selectedText().replace(QChar(0x2029), QLatin1Char('|')).replace(QChar(0x2028), QLatin1Char('|'));
  }
};

}  // namespace

TEST(LCAZusammenfassung, ResidentialSummaryRowsSumsAndVerdicts) {
  TLCAProjekt p(prjWG);
  WriteLCASummary(*p.k, 1, 7);
  const QString t = p.A.TextMemo().Body()->toPlainText();
  EXPECT_TRUE(t.contains(QStringLiteral("Die Bezugsfläche beträgt NRF = 1.234,5m²")));
  EXPECT_FALSE(t.contains(QStringLiteral("Sockelbeträge für Anlagenteile nach QNG Anlage")));
  const QString tab = QStringLiteral("LCASUMMARY_7");
  EXPECT_EQ(p.Cell(tab, 1, 2), QStringLiteral("|20,00"));   // 10 + 1 + 2 + 3 + 4, bold on its own line
  EXPECT_EQ(p.Cell(tab, 1, 6), QStringLiteral("10,00"));
  EXPECT_EQ(p.Cell(tab, 1, 16), QStringLiteral("--"));
  EXPECT_EQ(p.Cell(tab, 2, 16), QStringLiteral("--"));
  EXPECT_EQ(p.Cell(tab, 1, 11), QStringLiteral("|27,00"));  // B6.2 counts in the sum although the row shows "--"
  EXPECT_EQ(p.Cell(tab, 2, 11), QStringLiteral("|1,75"));
  EXPECT_EQ(p.Cell(tab, 0, 22), QStringLiteral("|Anforderungswerte \"Klimafreundlicher Neubau\" (KfN)"));
  // No primary-energy requirement: its cells stay empty; a GWP total equal to its requirement fails.
  EXPECT_EQ(p.Cell(tab, 1, 22), QString());
  EXPECT_EQ(p.Cell(tab, 1, 23), QString());
  EXPECT_EQ(p.Cell(tab, 2, 23), QStringLiteral("nicht eingehalten"));
  p.stores.PCommonDaten[1].LCADaten.fGWP_Sum = 23.99998f;
  WriteLCASummary(*p.k, 1, 8);
  EXPECT_EQ(p.Cell(QStringLiteral("LCASUMMARY_8"), 2, 23), QStringLiteral("eingehalten"));
}

TEST(LCAZusammenfassung, NonResidentialRequirementLevel) {
  TLCAProjekt p(prjNWG);
  TLCADaten& l = p.stores.PCommonDaten[1].LCADaten;
  l.iAmbientLevel = 0;
  l.fPVRatio_Reference = 0.3999f;
  l.fReduction_Factor = 0.45f;
  l.fFinalEnergy_Gas_Reference = 10000;
  l.fFinalEnergy_E_Reference = 2000;
  l.fFinalEnergy_B622 = 100;
  l.fRequired_Qpne = 80;
  TMemTable& var = p.ptab.VariantenTabelle;
  var.Append();
  var.FieldByName(QStringLiteral("Nr")).SetAsInteger(1);
  var.FieldByName(QStringLiteral("LCAUsage1")).SetAsInteger(11);
  var.FieldByName(QStringLiteral("LCAUsage1Fraction")).SetAsFloat(80);
  var.FieldByName(QStringLiteral("LCAUsage2")).SetAsInteger(99);  // not in the class table
  var.FieldByName(QStringLiteral("LCAUsage2Fraction")).SetAsFloat(20);
  var.Post();
  p.k->QNGKlasse = [](int code, QString& name, int& cls) {
    if (code != 11) return false;
    name = QStringLiteral("Büro");
    cls = 2;
    return true;
  };
  WriteLCASummary(*p.k, 1, 3);
  EXPECT_EQ(p.Cell(QStringLiteral("LCASUMMARY_3"), 0, 22), QStringLiteral("|Anforderungswerte QNG PLUS (N)"));
  EXPECT_EQ(p.Cell(QStringLiteral("LCASUMMARY_3"), 1, 16), QStringLiteral("7,00"));
  WriteLCARequirements(*p.k, 1, 3);
  const QString t = p.A.TextMemo().Body()->toPlainText();
  // Level 0 writes no level and no line end: the next sentence follows on the same line.
  EXPECT_TRUE(t.contains(QStringLiteral("nachzuweisendes Anforderungsniveau: Der gebäudebezogene Anforderungswert")));
  EXPECT_TRUE(t.contains(QStringLiteral("(Der Eigennutzungsanteil ist durch den Strombedarf B6 im Referenzgebäude von 1000 kWh/a begrenzt.)")))
      << t.toStdString();
  // B = 0,45 x 2000 + 0 + 100; G = 0,45 x 10000.
  EXPECT_EQ(p.Cell(QStringLiteral("LCAREQ21_3"), 2, 3), QStringLiteral("4500"));
  EXPECT_EQ(p.Cell(QStringLiteral("LCAREQ21_3"), 3, 7), QStringLiteral("1000"));
  EXPECT_EQ(p.Cell(QStringLiteral("LCAREQ22_3"), 4, 2), QStringLiteral("4907"));  // 4500 x 3,92559015 / 3,6
  EXPECT_EQ(p.Cell(QStringLiteral("LCAREQ22_3"), 5, 4), QStringLiteral("532"));   // 1000 x 0,53203
  EXPECT_EQ(p.Cell(QStringLiteral("LCAREQ23_3"), 1, 4), QStringLiteral("80,0"));
  // One usage row (the unknown code gives none), its share and class.
  QTextTable* usage = nullptr;
  for (QTextFrame* f : p.A.TextMemo().Body()->rootFrame()->childFrames())
    if (auto* tab = qobject_cast<QTextTable*>(f))
      if (richtext::TableName(tab).startsWith(QStringLiteral("TBL_lcareq1_3"))) usage = tab;
  ASSERT_NE(usage, nullptr);
  EXPECT_TRUE(t.contains(QStringLiteral("11 Büro"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("K2")));
}

TEST(LCAZusammenfassung, OfficeTemplatesHoldTheSameTables) {
  TLCAProjekt p(prjNWG, outOO);
  p.stores.PCommonDaten[1].LCADaten.fRequired_Qpne = 80;
  WriteLCASummary(*p.k, 1, 4);
  EXPECT_EQ(p.Cell(QStringLiteral("LCASUMMARY_4"), 1, 6), QStringLiteral("10,00"));
  EXPECT_TRUE(p.Cell(QStringLiteral("LCASUMMARY_4"), 1, 22).endsWith(QStringLiteral("80,00")));
  WriteLCARequirements(*p.k, 1, 4);
  EXPECT_EQ(p.Cell(QStringLiteral("LCAREQ23_4"), 1, 4), QStringLiteral("80,0"));
}
