// The run of the building geometry wizard on a new project: zones and elements of a gable-roof
// house (heated attic on and off) and a flat-roof block against a hand calculation of the
// envelope; the rows of the calculation tables; a failing run leaves the project as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "cad/wizard/GeoAssiLauf.h"
#include "components/library/ReferenceTables.h"
#include "memtable/MemField.h"
#include "project/formula/Berechnungstabelle.h"
#include "project/state/ProjektZustand.h"
#include "project/tables/PrjTables2.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

namespace {

const QString kRes = QStringLiteral(KALORAD_FIXTURES "/../../resources");

class GeoAssi : public ::testing::Test {
protected:
  void SetUp() override {
    z.InitNewProjekt({});
    LoadGeoAssiKataloge(kRes, typen, daecher);
    // The delivered element-type table.
    const TReferenceTableDef* def = FindReferenceTableDef(QStringLiteral("Typ.adb"));
    ASSERT_NE(def, nullptr);
    LoadReferenceTable(typTabelle, *def, kRes + QStringLiteral("/Typ.adb"));
  }
  // A run with plan `plan` and roof `roof` (catalogue numbers), zone "Wohnbereich", no section
  // name, slab on ground, orientation 0.
  TGeoAssiEingabe Eingabe(int plan, int roof, std::initializer_list<std::pair<int, float>> values) {
    TGeoAssiEingabe in;
    EXPECT_TRUE(typen.Locate("Nr", plan));
    EXPECT_TRUE(daecher.Locate("Nr", roof));
    in.Typ = CurrentRow(typen);
    in.Dach = CurrentRow(daecher);
    for (auto [nr, v] : values) in.InValues[size_t(nr)] = v;
    in.InValues[8] = in.InValues[15];
    const auto codes = WizardOrientationCodes(0);
    for (int i = 0; i < 4; ++i) in.Ori2[size_t(i + 1)] = codes[size_t(i)];
    in.ZoneName = "Wohnbereich";
    in.Kontext.IDZ = Zone("ID").toInt();
    in.Kontext.Lower = LowerClosure(0, 2);
    in.Kontext.Upper = UpperClosure(in.Dach.value("Dachgrafik").toString().toInt(), 2);
    in.Kontext.FindBauteilTyp = [this](const QString& n) { return FindGeoAssiBauteilTyp(typTabelle, n); };
    in.TypTabelle = &typTabelle;
    return in;
  }
  QVariant Zone(const char* field) { return S().ZonenTabelle.Lookup("Bezeichnung", {"Wohnbereich"}, field); }
  TPrjTables2& S() { return *z.Slots.Slot(0); }
  void Run(TGeoAssiEingabe& in) {
    TMemTable rows("FlaechenTabelle");
    CreateGeoAssiFlaechenTabelle(rows);
    GeoAssiRun(z, in, rows);
  }
  struct TElement {
    QString name;
    double area;
    int ori;
    double neigung;
    QString memo;
  };
  std::vector<TElement> Elements() {
    std::vector<TElement> out;
    TMemTable& e = S().CalcFlaechenTabelle;
    for (e.First(); !e.Eof(); e.Next())
      out.push_back({e.FieldByName("Bauteilname").AsString(), e.FieldByName("Flaeche").AsFloat(),
                     e.FieldByName("Ausrichtung").AsInteger(), e.FieldByName("Neigung").AsFloat(), e.FieldByName("FMemo").AsString()});
    return out;
  }
  double Area(const QString& name) {
    for (const TElement& e : Elements())
      if (e.name == name) return e.area;
    ADD_FAILURE() << "no element " << name.toStdString();
    return -1;
  }
  double Sum() {
    double s = 0;
    for (const TElement& e : Elements()) s += e.area;
    return s;
  }

  TProjektZustand z{prjWG};
  TMemTable typen{"FTypTable"}, daecher{"FTypDachTable"}, typTabelle{"BauteilTypTabelle"};
};

// b1 = 10, a1 = 8, two storeys of 2,75 m.
constexpr float kB1 = 10, kA1 = 8, kH = 2.75f;

TEST_F(GeoAssi, GableHouseWithHeatedAttic) {
  // Knee wall 1 m, roof height 4 m above it; gables on sides 2 and 4 (east, west).
  TGeoAssiEingabe in = Eingabe(1, 3, {{1, kB1}, {4, kA1}, {10, kH}, {11, kH}, {14, 1}, {15, 4}});
  Run(in);
  // Volume: two storeys, the knee wall storey and the roof triangle.
  EXPECT_NEAR(Zone("Volumen").toDouble(), 80 * 2.75 * 2 + 80 * 1 + 0.5 * 8 * 4 * 10, 1e-3);
  EXPECT_TRUE(Zone("VMemoUsed").toBool());
  const auto els = Elements();
  EXPECT_EQ(els.size(), 16u);  // floor, 2 x 4 facades, 4 knee walls, 2 gables, roof
  EXPECT_NEAR(Area("Bodenplatte"), 80, 1e-4);
  EXPECT_NEAR(Area("Außenwand 1 N"), 27.5, 1e-4);
  EXPECT_NEAR(Area("Außenwand 1 O"), 22, 1e-4);
  EXPECT_NEAR(Area("Außenwand 2 S"), 27.5, 1e-4);
  EXPECT_NEAR(Area("Kniestock W"), 8, 1e-4);
  EXPECT_NEAR(Area("Giebelwand O"), 16, 1e-4);
  EXPECT_NEAR(Area("Giebelwand W"), 16, 1e-4);
  const double roof = 2 * 10 * std::sqrt(4.0 * 4.0 + 4.0 * 4.0);
  EXPECT_NEAR(Area("Dachfläche"), roof, 1e-3);
  // The roof's tilt: 4 m over half the depth of 8 m.
  for (const TElement& e : els) {
    if (e.name == "Dachfläche") {
      EXPECT_NEAR(e.neigung, 45, 1e-3);
    }
  }
  EXPECT_NEAR(Sum(), 80 + 2 * (27.5 + 22 + 27.5 + 22) + (10 + 8 + 10 + 8) + 32 + roof, 1e-3);
  // Every area is the sum of its table: recomputing the stored rows gives it again.
  for (const TElement& e : els) {
    EXPECT_NEAR(TBerechnungstabelle({}).Summe(e.memo, "Flaeche"), e.area, 1e-3) << e.name.toStdString();
    if (e.name == "Bodenplatte") {
      EXPECT_EQ(e.neigung, 0);
    }
  }
}

// Areas and volumes are the decimals of their measures, not their single-precision neighbours
// (10,1 × 2,7 is 27,27, not 27,270000457763672).
TEST_F(GeoAssi, AreasAndVolumesKeepTheDecimalsOfTheirMeasures) {
  TGeoAssiEingabe in = Eingabe(1, 3, {{1, 10.1f}, {4, 8.3f}, {10, 2.7f}, {11, 2.7f}, {14, 1.1f}, {15, 4.2f}});
  Run(in);
  EXPECT_EQ(Area("Bodenplatte"), 83.83);
  EXPECT_EQ(Area("Außenwand 1 N"), 27.27);
  EXPECT_EQ(Area("Außenwand 1 O"), 22.41);
  EXPECT_EQ(Area("Kniestock W"), 9.13);
  for (const TElement& e : Elements()) {
    SCOPED_TRACE(e.name.toStdString());
    // Also a root (the roof) is stored as the shortest decimal of its single-precision value.
    EXPECT_EQ(e.area, SingleToDouble(float(e.area)));
    // The roof's tilt, atan(4,2 / 4,15) = 45,343°, to a tenth of a degree.
    if (e.name == "Dachfläche") {
      EXPECT_EQ(e.neigung, 45.3);
    }
  }
  EXPECT_EQ(Zone("Volumen").toDouble(), 720.938);
}

TEST_F(GeoAssi, GableHouseUnheatedAtticAndSharedConstructions) {
  TGeoAssiEingabe in = Eingabe(1, 2, {{1, kB1}, {4, kA1}, {10, kH}, {11, kH}, {14, 1}, {15, 4}});
  // A typed volume becomes the first row.
  TMemTable& zonen = S().ZonenTabelle;
  ASSERT_TRUE(zonen.Locate("Bezeichnung", "Wohnbereich"));
  zonen.Edit();
  zonen.FieldByName("Volumen").SetAsFloat(12.5);
  zonen.Post();
  const int before = S().CalcAufbauTabelle.RecordCount();
  Run(in);
  // The knee wall and roof counts only with a heated roof space.
  EXPECT_NEAR(Zone("Volumen").toDouble(), 12.5 + 440, 1e-3);
  EXPECT_TRUE(Zone("VMemo").toString().startsWith("12,50;;;;12,50;gesondert ermitteltes Volumen;X\r\n"));
  EXPECT_EQ(Elements().size(), 10u);  // floor, 8 facades, top floor ceiling
  EXPECT_NEAR(Area("Decke gegen kalten Dachraum"), 80, 1e-4);
  EXPECT_NEAR(Sum(), 80 + 2 * 99 + 80, 1e-3);
  // The facades of both storeys have equal build-ups: one construction; with the slab and the
  // ceiling three, each with the reference U-value of its type.
  TMemTable& a = S().CalcAufbauTabelle;
  EXPECT_EQ(a.RecordCount(), before + 3);
  EXPECT_NEAR(a.Lookup("Bauteilname", {"Aufbau Außenwand 1"}, "UWert").toDouble(), 0.28, 1e-6);
  const QVariant wall = a.Lookup("Bauteilname", {"Aufbau Außenwand 1"}, "ID");
  EXPECT_EQ(S().CalcFlaechenTabelle.Lookup("Bauteilname", {"Außenwand 2 S"}, "AufbauID"), wall);
}

// The same building entered twice (typed, then through the wizard): the user lets the wizard's
// volume replace the typed one instead of adding to it.
TEST_F(GeoAssi, WizardVolumeReplacesTheTypedOneWhenAsked) {
  TMemTable& zonen = S().ZonenTabelle;
  ASSERT_TRUE(zonen.Locate("Bezeichnung", "Wohnbereich"));
  zonen.Edit();
  zonen.FieldByName("Volumen").SetAsFloat(440);
  zonen.Post();
  EXPECT_NEAR(GeoAssiGetipptesVolumen(z, "Wohnbereich"), 440, 1e-9);
  TGeoAssiEingabe in = Eingabe(1, 2, {{1, kB1}, {4, kA1}, {10, kH}, {11, kH}, {14, 1}, {15, 4}});
  in.VolumenErsetzen = true;
  Run(in);
  EXPECT_NEAR(Zone("Volumen").toDouble(), 440, 1e-3);
  EXPECT_FALSE(Zone("VMemo").toString().contains("gesondert ermitteltes Volumen"));
  EXPECT_TRUE(Zone("VMemoUsed").toBool());
  EXPECT_EQ(GeoAssiGetipptesVolumen(z, "Wohnbereich"), 0);  // formula rows now
}

TEST_F(GeoAssi, FlatRoofBlockWithParameterNames) {
  TGeoAssiEingabe in = Eingabe(1, 1, {{1, 20}, {4, 12}, {10, 3}, {11, 3}, {12, 3}, {13, 3}});
  in.UseParameter = true;
  Run(in);
  EXPECT_NEAR(Zone("Volumen").toDouble(), 240 * 12, 1e-2);
  EXPECT_EQ(Elements().size(), 18u);
  EXPECT_NEAR(Area("Flachdach"), 240, 1e-4);
  EXPECT_NEAR(Sum(), 2 * 240 + 4 * 2 * (60 + 36), 1e-2);
  // The rows name the parameters instead of the numbers.
  const QString memo = S().CalcFlaechenTabelle.Lookup("Bauteilname", {"Außenwand 3 O"}, "FMemo").toString();
  EXPECT_EQ(memo, "a1;h3;;;36,000;Ansicht Fassade  O 2;X*Y;;;\r\n");
  EXPECT_NEAR(TBerechnungstabelle({"a1=12", "h3=3"}).Summe(memo, "Flaeche"), 36, 1e-4);
  QStringList params = GeoAssiParameterWerte(in, {true, true, true, false, false});
  EXPECT_EQ(params, QStringList({"b1=20", "a1=12", "h1=3", "h2=3", "h3=3", "h4=3"}));
}

// Three runs for the same building (one per zone of a block, say): each element name once, the
// later ones numbered after the name itself.
TEST_F(GeoAssi, RepeatedRunsNumberTheNamesOnce) {
  for (int run = 0; run < 3; ++run) {
    TGeoAssiEingabe in = Eingabe(1, 1, {{1, 20}, {4, 12}, {10, 3}, {11, 3}});
    Run(in);
  }
  QStringList roofs;
  for (const TElement& e : Elements())
    if (e.name.startsWith("Flachdach")) roofs << e.name;
  EXPECT_EQ(roofs, QStringList({"Flachdach", "Flachdach (2)", "Flachdach (3)"}));
}

TEST_F(GeoAssi, FailingRunLeavesTheProjectAsItWas) {
  TGeoAssiEingabe in = Eingabe(1, 3, {{1, kB1}, {4, kA1}, {10, kH}, {14, 1}, {15, 4}});
  // The roof's element type is missing: the run fails after the floor and facades.
  ASSERT_TRUE(typTabelle.Locate("Nr.", 4));
  typTabelle.Delete();
  const int elements = S().CalcFlaechenTabelle.RecordCount(), constructions = S().CalcAufbauTabelle.RecordCount();
  EXPECT_THROW(Run(in), EGUIException);
  EXPECT_EQ(S().CalcFlaechenTabelle.RecordCount(), elements);
  EXPECT_EQ(S().CalcAufbauTabelle.RecordCount(), constructions);
  EXPECT_NEAR(Zone("Volumen").toDouble(), 0, 1e-9);
  EXPECT_FALSE(Zone("VMemoUsed").toBool());
}

}  // namespace
