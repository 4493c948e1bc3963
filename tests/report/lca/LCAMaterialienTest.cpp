// The life-cycle material chapter over hand-made tables: a wall of three layers used by two
// elements, an unused roof, a window construction, the project totals, a photovoltaic position,
// a refrigerant filling and district heat.
#include "../../calc/driver/DriverProject.h"
#include "../../components/physics/PhysicsTestSupport.h"

#include "components/library/ReferenceTables.h"
#include "components/physics/DataQNGMaterialQuelle.h"
#include "components/physics/LayerData.h"
#include "report/lca/LCAMaterialien.h"
#include "richtext/RichDocument.h"
#include "TestSupport.h"

#include <QTextTable>
#include <gtest/gtest.h>

using namespace driverfixture;

namespace {

constexpr const char* kKS = "{942A25BD-846A-59B8-AE65-32F259D4E0D8}";    // Kalksandstein
constexpr const char* kEPS = "{8308CB66-6E14-5C65-B94B-FB26439C836B}";   // EPS
constexpr const char* kMW = "{986C8D45-2BCB-5AD3-B31B-FDBD46B27940}";    // Glaswolle
constexpr const char* kKVH = "{00D35546-A3FB-5628-BDB7-DB0071B9E8E3}";   // Konstruktionsvollholz
constexpr const char* kGlas = "{065C8171-CCF1-5CAA-8458-BA5B2004C568}";  // Dreischeiben-Verglasung

QString Cell(QTextTable* t, int col, int row) {
  QTextTableCell c = t->cellAt(row, col);
  QTextCursor cur = c.firstCursorPosition();
  cur.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return cur.selectedText();
}

QTextTable* Table(TAusgabeWriter& A, const QString& prefix) {
  for (QTextFrame* f : A.TextMemo().Body()->rootFrame()->childFrames())
    if (auto* t = qobject_cast<QTextTable*>(f))
      if (richtext::TableName(t).startsWith(prefix)) return t;
  return nullptr;
}

// The row of a table whose first cell is the label.
int RowOf(QTextTable* t, const QString& label) {
  for (int r = 0; r < t->rows(); ++r)
    if (Cell(t, 0, r) == label) return r;
  return -1;
}

}  // namespace

TEST(LCAMaterialien, AssignmentModulesWindowsPositionsAndCarriers) {
  TProject p;
  TPrjTables2& t = p.Tables(0);
  TMemTable qng{"QNGMaterialTabelle"};
  LoadReferenceTable(qng, *FindReferenceTableDef(QStringLiteral("QNGMaterial.adb")), FixturePath(QStringLiteral("../../resources/QNGMaterial.adb")));
  Row(qng, [](TMemTable& r) {
    r.FieldByName("GUID").SetAsString(QStringLiteral("{F-GAS}"));
    r.FieldByName("Code").SetAsString(QStringLiteral("9.1"));
    r.FieldByName("Bezeichnung").SetAsString(QStringLiteral("R410A"));
    r.FieldByName("Einheit").SetAsString(QStringLiteral("kg"));
    r.FieldByName("GWP_A1-A3").SetAsFloat(2088);
  });
  TMemTable etr{"QNGETRTabelle"};
  LoadReferenceTable(etr, *FindReferenceTableDef(QStringLiteral("QNGETR.adb")), FixturePath(QStringLiteral("../../resources/QNGETR.adb")));
  Row(etr, [](TMemTable& r) {
    r.FieldByName("GUID").SetAsString(QStringLiteral("{FW}"));
    r.FieldByName("ID").SetAsInteger(114);
  });
  const TDataQNGMaterialQuelle quelle(qng);
  TTestBaustoffe lib;
  lib.Add("m-ks", "Kalksandstein", 0.99, 1800);
  lib.Add("m-eps", "EPS 035", 0.035, 20);
  lib.Add("m-mw", "Glaswolle", 0.035, 20);
  lib.Add("m-kvh", "Holz", 0.13, 450);
  TBauteilKontext bk;
  bk.Baustoffe = &lib;
  bk.QNG = &quelle;

  TLayerData ks = Homogen("m-ks", 175);
  ks.BSTData[0].QNG_GUID1 = QString::fromLatin1(kKS);
  TLayerData eps = Homogen("m-eps", 140);
  eps.BSTData[0].QNG_GUID1 = QString::fromLatin1(kEPS);
  eps.BSTData[0].QNG_GUID2 = QString::fromLatin1(kMW);
  eps.BSTData[0].QNG_Fract = 0.3f;
  eps.BSTData[0].QNG_ND1 = 20;
  eps.BSTData[0].QNG_ExistingLayer = true;
  TLayerData holz = Inhomogen("m-mw", "m-kvh", 100, 60, 625);
  holz.BSTData[0].QNG_GUID1 = QString::fromLatin1(kMW);
  holz.BSTData[1].QNG_GUID1 = QString::fromLatin1(kKVH);
  auto aufbau = [&](int id, const QString& name, const TLayerList& layers) {
    Row(t.AufbauTabelle, [&](TMemTable& r) {
      r.FieldByName("ID").SetAsInteger(id);
      r.FieldByName("Bauteilname").SetAsString(name);
      r.FieldByName("KG").SetAsInteger(330);
      r.FieldByName("UMemoUsed").SetAsBoolean(true);
      r.FieldByName("Ai").SetAsFloat(0.13);
      r.FieldByName("Aa").SetAsFloat(0.04);
      r.FieldByName("BSTMemo").SetAsString(LayersToJSON(layers));
    });
  };
  aufbau(10, QStringLiteral("Außenwand"), {ks, eps, holz});
  aufbau(11, QStringLiteral("Dach"), {ks});
  for (auto [id, name, area] : {std::tuple{20, "AW Süd", 10.0}, std::tuple{21, "AW Nord", 5.0}})
    Row(t.FlaechenTabelle, [&](TMemTable& r) {
      r.FieldByName("ID").SetAsInteger(id);
      r.FieldByName("Bauteilname").SetAsString(QString::fromUtf8(name));
      r.FieldByName("AufbauID").SetAsInteger(10);
      r.FieldByName("Flaeche").SetAsFloat(area);
      r.FieldByName("Anetto").SetAsFloat(area);
    });
  p.WindowConstruction(0, 30, QStringLiteral("Holzfenster"), 0.5);
  p.Window(0, 31, QStringLiteral("F1"), 20, 30, 2.0, 1.0, {{QStringLiteral("Faktor"), 3}});
  Row(t.QNGFPositions, [](TMemTable& r) {
    r.FieldByName("AufbauID").SetAsInteger(30);
    if (r.FindField(QStringLiteral("Bezeichnung"))) r.FieldByName("Bezeichnung").SetAsString(QStringLiteral("Glas"));
    r.FieldByName("GUID").SetAsString(QString::fromLatin1(kGlas));
    r.FieldByName("Typ").SetAsInteger(22);
    r.FieldByName("GWP_A13").SetAsFloat(10);
    r.FieldByName("GWP_D").SetAsFloat(-1);
  });
  auto material = [&](int typ, const char* uuid, const char* name, double vol, double mass, double a13) {
    Row(t.QNGMaterials, [&](TMemTable& r) {
      r.FieldByName("Typ").SetAsInteger(typ);
      r.FieldByName("UUID").SetAsString(QString::fromLatin1(uuid));
      r.FieldByName("Bezeichnung").SetAsString(QString::fromUtf8(name));
      r.FieldByName("Code").SetAsString(QString::fromUtf8(name));
      r.FieldByName("Volume").SetAsFloat(vol);
      r.FieldByName("Mass").SetAsFloat(mass);
      r.FieldByName("GWP_A13").SetAsFloat(a13);
      r.FieldByName("PENRT_B6").SetAsFloat(a13);
    });
  };
  material(1, kKS, "Kalksandstein", 0.00005, 2000, 500);
  material(36, kGlas, "PV", 10, 1000, 300);
  material(99, "{FW}", "Fernwärme", 0, 5000, 900);
  Row(t.QNGPositions, [](TMemTable& r) {
    r.FieldByName("Bezeichnung").SetAsString(QStringLiteral("Wärmepumpe"));
    r.FieldByName("Typ").SetAsInteger(40);
    r.FieldByName("GUID").SetAsString(QStringLiteral("{F-GAS}"));
    r.FieldByName("Faktor").SetAsFloat(2.0);
    r.FieldByName("FTyp").SetAsInteger(41);
  });
  p.AddVariant(1, QStringLiteral("V1"));
  TMemTable& var = p.ptab.VariantenTabelle;
  ASSERT_TRUE(var.Locate(QStringLiteral("Nr"), 0));
  Set(var, {{"LCAFWPENRT", 1.8}, {"LCAFWGWP", 0.1}});
  p.stores.PCommonDaten[0].LCADaten.fPVRatio = 0.4f;
  p.stores.PCommonDaten[0].LCADaten.fBuildingMass = 12345;

  TAusgabeWriter A(outWP);
  TLCAKontext k(A, p.stores, p.ptab, p.daten);
  k.Tabellen = TLCAKontext::TTabellen::Von(t);
  k.Bauteile = &bk;
  k.QNGMaterialTabelle = &qng;
  k.QNGETRTabelle = &etr;
  k.Baustoff = [&](const QString& guid) {
    TBaustoffZeile z;
    return lib.LocateBSTGUID(guid, z) ? z.Baustoff : QString();
  };
  k.BEGNeubau = false;
  int steps = 0;
  k.Schritt = [&] { ++steps; };
  WriteLCAMaterials(k, 0, 5);
  const QString text = A.TextMemo().Body()->toPlainText();

  // The used wall only; the unused roof has no tables.
  QTextTable* zu = Table(A, QStringLiteral("TBL_btblca5_10_"));
  ASSERT_NE(zu, nullptr);
  EXPECT_EQ(Table(A, QStringLiteral("TBL_btblca5_11_")), nullptr);
  EXPECT_TRUE(Cell(zu, 0, 0).startsWith(QStringLiteral("Außenwand (KG 330)")));
  const int epsRow = RowOf(zu, QStringLiteral("EPS 035*"));  // an existing layer outside the new-building mode
  ASSERT_GT(epsRow, 0);
  EXPECT_EQ(Cell(zu, 4, epsRow), QStringLiteral("2.2.01 EPS-Dämmstoff (70,0 Vol.%)"));
  EXPECT_EQ(Cell(zu, 4, epsRow + 1), QStringLiteral("2.1.01 Mineralwolle (Glaswolle) (30,0 Vol.%)"));
  const int holzRow = RowOf(zu, QStringLiteral("Holz"));
  ASSERT_GT(holzRow, 0);
  EXPECT_EQ(Cell(zu, 2, holzRow - 1), QStringLiteral("56,50"));  // the fill beside the battens
  EXPECT_EQ(Cell(zu, 2, holzRow), QStringLiteral("6,00"));
  EXPECT_EQ(Cell(zu, 3, holzRow), QStringLiteral("62,50"));
  EXPECT_TRUE(text.contains(QStringLiteral("*) Bauteilschicht ist Bestand im Gebäude")));
  // Quantities: 20 years of service life give 2 cycles.
  QTextTable* q = Table(A, QStringLiteral("TBL_btblca15_10_"));
  ASSERT_NE(q, nullptr);
  const int epsQ = RowOf(q, QStringLiteral("2.2.01 EPS-Dämmstoff"));
  ASSERT_GT(epsQ, 0);
  EXPECT_EQ(Cell(q, 3, epsQ), QStringLiteral("20"));
  EXPECT_EQ(Cell(q, 4, epsQ), QStringLiteral("2"));
  // The element tables scale the wall's sums by each element's area; module D stays out of the row sum.
  QTextTable* bf = Table(A, QStringLiteral("TBL_bflcagwp5_"));
  ASSERT_NE(bf, nullptr);
  const int sued = RowOf(bf, QStringLiteral("AW Süd")), nord = RowOf(bf, QStringLiteral("AW Nord"));
  ASSERT_GT(sued, 0);
  ASSERT_GT(nord, 0);
  EXPECT_EQ(Cell(bf, 1, sued), QStringLiteral("10,00"));
  // Windows: 3 × 2,0 m² × 10 kg/m².
  QTextTable* fw = nullptr;
  int found = 0;
  for (QTextFrame* f : A.TextMemo().Body()->rootFrame()->childFrames())
    if (auto* tab = qobject_cast<QTextTable*>(f))
      if (richtext::TableName(tab).startsWith(QStringLiteral("TBL_bflcagwp5_")) && ++found == 2) fw = tab;
  ASSERT_NE(fw, nullptr);
  const int f1 = RowOf(fw, QStringLiteral("F1"));
  ASSERT_GT(f1, 0);
  EXPECT_EQ(Cell(fw, 3, f1), QStringLiteral("60"));
  EXPECT_EQ(Cell(fw, 8, f1), QStringLiteral("60"));  // D (−6) not in the sum
  // Project totals: a tiny volume shows "-".
  QTextTable* tot = Table(A, QStringLiteral("TBL_lcaqnggwp5_"));
  ASSERT_NE(tot, nullptr);
  EXPECT_EQ(Cell(tot, 1, RowOf(tot, QStringLiteral("1.3.02 Kalksandstein"))), QStringLiteral("-"));
  // The photovoltaic position: 40 % of its volume and mass, its module values in full.
  QTextTable* pos = Table(A, QStringLiteral("TBL_lcaqnggwppos5_"));
  ASSERT_NE(pos, nullptr);
  const int pv = RowOf(pos, QStringLiteral("7.1.02 Dreischeiben-Isolierverglasung"));
  ASSERT_GT(pv, 0);
  EXPECT_EQ(Cell(pos, 1, pv), QStringLiteral("4,0"));
  EXPECT_EQ(Cell(pos, 2, pv), QStringLiteral("400"));
  EXPECT_EQ(Cell(pos, 3, pv), QStringLiteral("300"));
  // Refrigerant: 2088 × (0,05 × 50 + 0,49 × 4) × 2,0 = 18625.
  EXPECT_TRUE(text.contains(QStringLiteral("Zusammenstellung GWP der im Gebäude verwendeten F-Gase (Modul B1)")));
  EXPECT_TRUE(text.contains(QStringLiteral("18.625"))) << text.toStdString();
  // District heat: 1,8 MJ/kWh gives 0,5000 kWh/kWh.
  EXPECT_TRUE(text.contains(QStringLiteral("mit Qp,ne = 0,5000 kWh/kWh und GWP = 0,1000 kg/kWh")));
  EXPECT_TRUE(text.contains(QStringLiteral("summierte Masse aller QNG-Prozesse\t12.345 kg")));
  EXPECT_GE(steps, 8);
}
