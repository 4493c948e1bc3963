#include "memtable/MemCsv.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/tables/ProjektTabellenSlots.h"
#include "project/tables/PrjTables.h"
#include "project/tables/ProjektTabellenSchema.h"
#include "shared/Exceptions.h"

#include <gtest/gtest.h>

namespace {

QStringList Names(TMemTable& t) {
  QStringList out;
  for (t.First(); !t.Eof(); t.Next()) out << t.FieldByName("Bezeichnung").AsString();
  return out;
}

}  // namespace

TEST(ProjektTabellenSchema, EveryTableHasItsColumns) {
  const struct {
    const char* table;
    const char* member;
    int columns;
  } expected[] = {
      {"BerichtTabelle", "Report.csv", 9},        {"ProjektTabelle", "Project1.csv", 475},
      {"ProjektTabelle2", "Project2.csv", 71},    {"EAWArchivTabelle", "ProjectEAW.csv", 6},
      {"ProjektBST", "ProjectBST.csv", 26},       {"VariantenTabelle", "Variants.csv", 192},
      {"FlaechenTabelle", "Elements7.csv", 46},   {"FensterTabelle", "Windows7.csv", 76},
      {"EnergieTabelle", "EnergySystems7.csv", 74}, {"WbrueckenTabelle", "ThermalBridges7.csv", 26},
      {"ZonenTabelle", "Zones7.csv", 204},        {"RaumTabelle", "SoWSRooms7.csv", 78},
      {"AufbauTabelle", "Constructions7.csv", 42}, {"FAufbauTabelle", "Fenestrations7.csv", 90},
      {"QNGPositions", "QNG7.csv", 19},           {"QNGFPositions", "QNGF7.csv", 25},
      {"RoomTabelle", "Rooms7.csv", 28},          {"BeleuchtungTabelle", "Lightings7.csv", 32},
      {"QNGMaterials", "", 19},
  };
  ASSERT_EQ(ProjektTabellenSchemas().size(), std::size(expected));
  for (const auto& e : expected) {
    const TProjektTabellenSchema& s = ProjektTabellenSchema(e.table);
    EXPECT_EQ(static_cast<int>(s.Columns.size()), e.columns) << e.table;
    EXPECT_EQ(s.MemberName(7), QString::fromUtf8(e.member)) << e.table;
  }
  const TMemFieldDefs& zones = ProjektTabellenSchema("ZonenTabelle").Columns;
  EXPECT_EQ(zones[8].Name, "I1");  // runs expand to numbered columns
  EXPECT_EQ(zones[19].Name, "I12");
  const TMemFieldDef& wg = *std::find_if(zones.begin(), zones.end(), [](const auto& d) { return d.Name == "LWHWiGa"; });
  EXPECT_TRUE(wg.HasRange);
  EXPECT_DOUBLE_EQ(wg.MaxValue, 5);
  EXPECT_EQ(wg.DefaultExpression, "0,5");
  EXPECT_THROW(ProjektTabellenSchema("Nix"), EInternException);
}

TEST(PrjTables, ProjectRecordDefaultsAndCalculatedField) {
  TPrjTables p;
  EXPECT_EQ(p.ProjektTabelle.FieldCount(), 476);
  p.ProjektTabelle.Append();
  EXPECT_EQ(p.ProjektTabelle.FieldByName("Klima").AsString(), "Referenzklima EnEV 2014");
  EXPECT_DOUBLE_EQ(p.ProjektTabelle.FieldByName("MwSt").AsFloat(), 16);
  EXPECT_EQ(p.ProjektTabelle.FieldByName("IDCounter").AsInteger(), 100);
  p.ProjektTabelle.FieldByName("ID").SetAsString("P1");
  p.ProjektTabelle.Post();
  const QByteArray csv = p.CSVStreamFormat.Save(p.ProjektTabelle);
  const QByteArray header = csv.left(csv.indexOf("\r\n"));
  EXPECT_EQ(header.count(','), 475);
  EXPECT_FALSE(header.contains("TavikFilename"));
  EXPECT_EQ(p.CalcBerichtTabelle.Tag, kindBericht);
  // The report list is written through its unfiltered copy.
  for (int v : {0, 1, 1}) {
    p.BerichtTabelle.Append();
    p.BerichtTabelle.FieldByName("Variante").SetAsInteger(v);
    p.BerichtTabelle.FieldByName("VarFilter").SetAsInteger(v);
    p.BerichtTabelle.Post();
  }
  p.BerichtTabelle.SetFilter("VarFilter=1");
  p.BerichtTabelle.SetFiltered(true);
  EXPECT_EQ(p.BerichtTabelle.RecordCount(), 2);
  EXPECT_EQ(p.CSVStreamFormat.Save(p.CalcBerichtTabelle).count("\r\n"), 4);
}

TEST(ProjektTabellenSlots, FreshSlotHoldsTheBuiltInZones) {
  TProjektTabellenSlots prj;
  prj.OpenVarianteTables(3);
  TPrjTables2& t = *prj.PrjTabellen[3];
  EXPECT_EQ(t.ZonenTabelle.RecordCount(), 0);
  EXPECT_EQ(t.CalcZonenTabelle.RecordCount(), 0);
  EXPECT_EQ(Names(t.ZonenLookup3), (QStringList{"Unbeheizt (extern)", "Beheizt (extern)"}));
  EXPECT_EQ(Names(t.ZonenLookup2), (QStringList{"Außenluft", "Erdreich", "Unbeheizt (extern)", "Beheizt (extern)"}));
  t.ZonenLookup2.Locate("ID", 3);
  EXPECT_FALSE(t.ZonenLookup2.FieldByName("DIN").AsBoolean());
  EXPECT_EQ(prj.GetCalcTable(3, 1)->RecordCount(), 4);

  // A new user zone with its defaults; the live table's change log starts clean.
  t.ZonenTabelle.Append();
  EXPECT_DOUBLE_EQ(t.ZonenTabelle.FieldByName("Luftwechsel").AsFloat(), 0.7);
  EXPECT_DOUBLE_EQ(t.ZonenTabelle.FieldByName("Innentemperatur").AsFloat(), 19);
  EXPECT_EQ(t.ZonenTabelle.FieldByName("UPAnnualOpHoursDay").AsInteger(), 2543);
  EXPECT_EQ(t.ZonenTabelle.FieldByName("UPBeginNutz").Value().toTime(), QTime(7, 0));
  EXPECT_THROW(t.ZonenTabelle.FieldByName("LWHWiGa").SetAsFloat(6), EMemTableError);
  t.ZonenTabelle.FieldByName("LWHWiGa").SetAsFloat(0.3);
  t.ZonenTabelle.FieldByName("ID").SetAsInteger(4);
  t.ZonenTabelle.FieldByName("Bezeichnung").SetAsString("Wohnen");
  t.ZonenTabelle.Post();
  EXPECT_EQ(t.ZonenTabelle.RecordCount(), 1);
  EXPECT_EQ(t.ZonenLookup2.RecordCount(), 5);

  // The zones member holds the user zones only, with all 204 columns.
  const QByteArray csv = t.CSVStreamFormat.Save(t.ZonenTabelle);
  const QList<QByteArray> lines = csv.split('\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("\"ID\",\"Bezeichnung\",\"Luftwechsel\","));
  EXPECT_TRUE(lines[0].endsWith("\"DIN12831InsideTemp\",\"UPAtb\",\r"));
  EXPECT_EQ(lines[0].count(','), 204);
  EXPECT_TRUE(lines[1].startsWith("\"4\",\"Wohnen\",\"0.7\","));

  // Elements and windows, then reopening empties everything but the built-in zones.
  t.FlaechenTabelle.Append();
  t.FlaechenTabelle.FieldByName("ID").SetAsInteger(10);
  t.FlaechenTabelle.FieldByName("Bauteilname").SetAsString("Wand");
  t.FlaechenTabelle.FieldByName("Flaeche").SetAsFloat(12);
  t.FlaechenTabelle.Post();
  EXPECT_EQ(t.CalcFlaechenTabelle.RecordCount(), 1);
  prj.OpenVarianteTables(3);
  EXPECT_EQ(prj.PrjTabellen[3].get(), &t);
  for (TMemTable* x : t.AllTables()) {
    const int expectedCount = x == &t.ZonenLookup2 ? 4 : (x == &t.ZonenLookup3 ? 2 : 0);
    EXPECT_EQ(x->RecordCount(), expectedCount) << x->Name.toStdString();
  }
}

TEST(ProjektTabellenSlots, TableLookupsByKind) {
  TProjektTabellenSlots prj;
  EXPECT_EQ(prj.GetVarTable(0, 3), nullptr);  // slot not opened
  prj.OpenVarianteTables(0);
  TPrjTables2& t = *prj.PrjTabellen[0];
  EXPECT_EQ(prj.GetVarTable(0, 3), &t.FensterTabelle);
  EXPECT_EQ(prj.GetVarTable(0, -3), &t.FensterTabelle);
  EXPECT_EQ(prj.GetVarTable(0, 11), nullptr);
  EXPECT_EQ(prj.GetVarTable(0, 13), nullptr);
  EXPECT_EQ(prj.GetVarTable(0, 12), &t.QNGPositions);
  EXPECT_EQ(prj.GetCalcTable(0, -2), &t.CalcFlaechenTabelle);
  EXPECT_EQ(prj.GetCalcTable(0, 1), &t.ZonenLookup2);
  EXPECT_EQ(prj.GetCalcTable(0, 13), nullptr);
  EXPECT_THROW(prj.OpenVarianteTables(30), EInternException);
  for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) {
    EXPECT_EQ(prj.GetVarTable(0, kind)->Tag, kind);
    EXPECT_EQ(prj.GetCalcTable(0, kind)->Tag, kind);
  }
  EXPECT_EQ(t.FlaechenTabelle.IndexName(), "ZI");
  EXPECT_EQ(t.EnergieTabelle.IndexName(), "Idx1");
  EXPECT_EQ(t.FensterLookup.IndexName(), "ID");
  EXPECT_EQ(t.RoomLookup.FieldCount(), 27);
  EXPECT_EQ(t.RoomLookup.FindField("GUID"), nullptr);
}

TEST(ProjektTabellenSlots, WindowDefaultsByProjectModeAndArea) {
  for (TPrjMode mode : {prjWG, prjNWG}) {
    TProjektTabellenSlots prj;
    prj.PrjMode = mode;
    prj.OpenVarianteTables(1);
    TPrjTables2& t = *prj.PrjTabellen[1];
    t.FensterTabelle.Append();
    EXPECT_DOUBLE_EQ(t.FensterTabelle.FieldByName("Fv").AsFloat(), mode == prjNWG ? 0.9 : 1.0);
    t.FensterTabelle.FieldByName("Faktor").SetAsInteger(3);
    t.FensterTabelle.FieldByName("Flaeche").SetAsFloat(1.5);
    EXPECT_DOUBLE_EQ(t.FensterTabelle.FieldByName("Gesamtflaeche").AsFloat(), 4.5);
    t.FensterTabelle.Cancel();
    EXPECT_EQ(t.FAufbauTabelle.FieldByName("tD65").Required(), mode == prjNWG);
    EXPECT_EQ(t.CalcFAufbauTabelle.FieldByName("tD65").Required(), mode == prjNWG);
    // The calculation copy needs no name and has its own defaults.
    t.CalcFlaechenTabelle.Append();
    EXPECT_EQ(t.CalcFlaechenTabelle.FieldByName("Zone innen").AsInteger(), 3);
    EXPECT_EQ(t.CalcFlaechenTabelle.FieldByName("Bauteiltyp").AsInteger(), 0);
    t.CalcFlaechenTabelle.FieldByName("ID").SetAsInteger(5);
    t.CalcFlaechenTabelle.Post();
    EXPECT_EQ(t.FlaechenTabelle.RecordCount(), 1);
    t.FlaechenTabelle.Append();
    EXPECT_EQ(t.FlaechenTabelle.FieldByName("Zone innen").AsInteger(), 5);
    EXPECT_THROW(t.FlaechenTabelle.Post(), EMemTableError);  // "Bauteilname" required
    t.FlaechenTabelle.Cancel();
    t.CalcZonenTabelle.Append();
    EXPECT_FALSE(t.CalcZonenTabelle.FieldByName("SommerWSOK").AsBoolean());
    EXPECT_TRUE(t.CalcZonenTabelle.FieldByName("HumiType").IsNull());
    t.CalcZonenTabelle.Cancel();
  }
}

TEST(ProjektTabellenSlots, LoadedWindowsKeepTheirArea) {
  TProjektTabellenSlots prj;
  prj.OpenVarianteTables(0);
  TPrjTables2& t = *prj.PrjTabellen[0];
  TMemCsvFormat().Load(t.CalcFensterTabelle, "\"ID\",\"Faktor\",\"Flaeche\",\"Gesamtflaeche\",\r\n\"7\",\"2\",\"1.25\",\"2.5\",\r\n");
  t.FensterTabelle.Refresh();
  t.FensterTabelle.First();
  EXPECT_DOUBLE_EQ(t.FensterTabelle.FieldByName("Gesamtflaeche").AsFloat(), 2.5);
  EXPECT_TRUE(t.CSVStreamFormat.Save(t.FensterTabelle).contains(",\"2.5\","));
}
