// Window calculations over a variant's window and window-construction tables.
#include <gtest/gtest.h>

#include "MessageLines.h"
#include "components/physics/FensterTabellen.h"
#include "memtable/MemTable.h"
#include "project/tables/PrjTables2.h"
#include "shared/MessageOutput.h"

namespace {

void AddFenster(TMemTable& fe, int id, const char* name, double flaeche, double ra, double uw, bool memo) {
  fe.Append();
  fe.FieldByName("ID").SetAsInteger(id);
  fe.FieldByName("Bauteilname").SetAsString(QString::fromUtf8(name));
  fe.FieldByName("Flaeche").SetAsFloat(flaeche);
  fe.FieldByName("Rahmenanteil").SetAsFloat(ra);
  fe.FieldByName("lg").SetAsFloat(4.46);
  fe.FieldByName("Uw").SetAsFloat(uw);
  fe.FieldByName("UwMemoUsed").SetAsBoolean(memo);
  fe.FieldByName("AufbauID").SetAsInteger(50);
  fe.Post();
}

TEST(FensterTabellen, RecalculationAfterAConstructionChanged) {
  TMessageLines out;
  SetMessageTarget(&out);
  TPrjTables2 t;
  TMemTable& fa = t.FAufbauTabelle;
  fa.Append();
  fa.FieldByName("ID").SetAsInteger(50);
  fa.FieldByName("Bauteilname").SetAsString(QStringLiteral("2-fach"));
  fa.FieldByName("Ug").SetAsFloat(1.1);
  fa.FieldByName("Uf").SetAsFloat(1.3);
  fa.FieldByName("Psig").SetAsFloat(0.06);
  fa.FieldByName("G").SetAsFloat(0.6);
  fa.FieldByName("tD65").SetAsFloat(0.8);
  fa.Post();
  TMemTable& fe = t.FensterTabelle;
  AddFenster(fe, 1, "F berechnet", 1.82, 30, 0, true);
  AddFenster(fe, 2, "F getippt", 1.82, 30, 0.95, false);
  AddFenster(fe, 3, "F zu viel Rahmen", 1.82, 100, 1.5, true);
  fe.Locate(QStringLiteral("ID"), 3);
  fe.Edit();
  fe.FieldByName("Paneelanteil").SetAsFloat(10);
  fe.Post();

  CalcFenster(t.CalcFensterTabelle, t.CalcFAufbauTabelle, 50, &t.FensterTabelle);
  auto uw = [&](int id) { return t.FensterTabelle.Lookup(QStringLiteral("ID"), {id}, QStringLiteral("Uw")).toDouble(); };
  EXPECT_EQ(uw(1), 1.3);  // the decimal, not the single-precision 1.29999995
  EXPECT_NEAR(uw(2), 0.95, 1e-6);
  EXPECT_NEAR(uw(3), 1.5, 1e-6);  // not overwritten with 0
  EXPECT_TRUE(out.lines.contains(
      QStringLiteral("WARNUNG: Fenster \"F zu viel Rahmen\": Rahmen- und Paneelanteil ergeben zusammen mehr wie 100%.")));
  EXPECT_TRUE(out.lines.contains(QStringLiteral(
      "FEHLER: Fenster \"F zu viel Rahmen\": Uw konnte nicht berechnet werden, der bisherige Wert bleibt erhalten.")));
  CalcFenster(t.CalcFensterTabelle, t.CalcFAufbauTabelle, 51);
  EXPECT_TRUE(out.lines.contains(QStringLiteral("HINWEIS: Interner Fehler: Aufbau in CalcFenster nicht gefunden")));

  // "Fensterdaten Aufbau verwenden": the construction's own Uw counts.
  fa.First();
  fa.Edit();
  fa.FieldByName("Uw").SetAsFloat(1.2);
  fa.Post();
  t.CalcFensterTabelle.Locate(QStringLiteral("ID"), 1);
  EXPECT_NEAR(GetCurrentFensterUw(t.CalcFensterTabelle, t.CalcFAufbauTabelle), 1.3, 1e-6);
  fe.Locate(QStringLiteral("ID"), 1);
  fe.Edit();
  fe.FieldByName("UseStandardUw").SetAsBoolean(true);
  fe.Post();
  EXPECT_NEAR(GetCurrentFensterUw(t.CalcFensterTabelle, t.CalcFAufbauTabelle), 1.2, 1e-6);
  TFDaten d;
  GetFData2(t.CalcFensterTabelle, t.CalcFAufbauTabelle, d);
  EXPECT_FLOAT_EQ(d.Uw, 1.2f);
  EXPECT_FLOAT_EQ(d.g, 0.6f);
  SetMessageTarget(nullptr);
}

TEST(FensterTabellen, FrameShareFromFrameLengths) {
  TPrjTables2 t;
  TMemTable& fa = t.FAufbauTabelle;
  int changes = 0;
  fa.FieldByName("Rahmenanteil").OnChange = [&](TMemField&) { ++changes; };
  fa.Append();
  fa.FieldByName("ID").SetAsInteger(1);
  fa.FieldByName("Bauteilname").SetAsString(QStringLiteral("Standard"));
  fa.FieldByName("G").SetAsFloat(0.6);
  fa.FieldByName("tD65").SetAsFloat(0.8);
  fa.FieldByName("Flaeche").SetAsFloat(1.82);
  fa.FieldByName("BRLaenge").SetAsFloat(5.18);
  fa.FieldByName("FRLaenge").SetAsFloat(4.94);
  fa.FieldByName("lAF").SetAsFloat(5.42);
  fa.FieldByName("BFuge").SetAsFloat(0.01);
  CalcAufbauRA(fa);
  fa.Post();
  EXPECT_NEAR(fa.FieldByName("Rahmenanteil").AsFloat(), (5.18 * 0.06 + 4.94 * 0.06 + 5.42 * 0.01) / 1.82 * 100, 1e-9);
  EXPECT_EQ(changes, 0);  // written with the change handler detached
  fa.FieldByName("Rahmenanteil").OnChange(fa.FieldByName("Rahmenanteil"));
  EXPECT_EQ(changes, 1);  // and attached again
}

}  // namespace

namespace {

struct TFensterFixture {
  TFensterFixture() {
    TMemTable& fa = t.FAufbauTabelle;
    fa.Append();
    fa.FieldByName("ID").SetAsInteger(50);
    fa.FieldByName("Bauteilname").SetAsString(QStringLiteral("2-fach"));
    fa.FieldByName("Ug").SetAsFloat(1.1);
    fa.FieldByName("Uf").SetAsFloat(1.3);
    fa.FieldByName("Psig").SetAsFloat(0.06);
    fa.FieldByName("G").SetAsFloat(0.6);
    fa.FieldByName("tD65").SetAsFloat(0.8);
    fa.FieldByName("taueB").SetAsFloat(0.1);
    fa.FieldByName("rhoeB").SetAsFloat(0.7);
    fa.FieldByName("PosShading").SetAsInteger(0);
    fa.Post();
    AddFenster(t.FensterTabelle, 1, "F1", 1.82, 30, 1.3, true);
  }
  TPrjTables2 t;
};

TEST(FensterTabellen, TypedOverCalculatedValues) {
  TMessageLines out;
  SetMessageTarget(&out);
  TFensterFixture f;
  TMemTable& fe = f.t.FensterTabelle;
  QStringList asked;
  // Yes: the typed Uw stays and the calculation data go.
  fe.Edit();
  fe.FieldByName("Uw").SetAsFloat(1.1);
  fe.FieldByName("lgMemoUsed").SetAsBoolean(true);
  UwChange(fe, f.t.CalcFAufbauTabelle, [&](const QString& q) { asked << q; return true; });
  fe.Post();
  EXPECT_EQ(asked.value(0), QStringLiteral("Es sind Daten in die Berechnung von Uw eingetragen.\nSollen diese Daten wirklich gelöscht werden?"));
  EXPECT_FALSE(fe.FieldByName("UwMemoUsed").AsBoolean());
  EXPECT_FALSE(fe.FieldByName("lgMemoUsed").AsBoolean());
  EXPECT_TRUE(fe.FieldByName("lg").IsNull());
  EXPECT_DOUBLE_EQ(fe.FieldByName("Uw").AsFloat(), 1.1);
  // No: the calculation overwrites the typed value.
  fe.Edit();
  fe.FieldByName("UwMemoUsed").SetAsBoolean(true);
  fe.FieldByName("lg").SetAsFloat(4.46);
  fe.FieldByName("Uw").SetAsFloat(0.8);
  UwChange(fe, f.t.CalcFAufbauTabelle, [](const QString&) { return false; });
  fe.Post();
  EXPECT_NEAR(fe.FieldByName("Uw").AsFloat(), 1.3, 1e-6);
  EXPECT_TRUE(fe.FieldByName("UwMemoUsed").AsBoolean());
  // A construction that does not exist leaves the stored Uw.
  fe.Edit();
  fe.FieldByName("AufbauID").SetAsInteger(77);
  FAufbauChange(fe, f.t.CalcFAufbauTabelle);
  fe.Post();
  EXPECT_NEAR(fe.FieldByName("Uw").AsFloat(), 1.3, 1e-6);
  EXPECT_TRUE(out.lines.contains(QStringLiteral("WARNUNG: Fenster \"F1\": Es wurde kein gültiger Aufbau zugeordnet.")));

  // gtot: calculated by the dialog's calculation, typed over with Yes / No.
  TMemTable& fa = f.t.FAufbauTabelle;
  fa.First();
  GtotBerechnung(fa);
  fa.Post();
  EXPECT_TRUE(fa.FieldByName("gMemoUsed").AsBoolean());
  EXPECT_NEAR(fa.FieldByName("gtot").AsFloat(), 0.0831579, 1e-6);
  fa.Edit();
  fa.FieldByName("gtot").SetAsFloat(0.2);
  GtotChange(fa, [](const QString&) { return false; });
  EXPECT_NEAR(fa.FieldByName("gtot").AsFloat(), 0.0831579, 1e-6);
  GtotChange(fa, [&](const QString& q) { asked << q; return true; });
  fa.Post();
  EXPECT_FALSE(fa.FieldByName("gMemoUsed").AsBoolean());
  EXPECT_TRUE(fa.FieldByName("taueB").IsNull());
  EXPECT_EQ(asked.last(), QStringLiteral("Es sind Daten in die Berechnung von gtot eingetragen.\nSoll diese Daten wirklich gelöscht werden?"));
  // A device position outside 0..2 gives no gtot: the flag is dropped.
  fa.Edit();
  fa.FieldByName("PosShading").SetAsInteger(5);
  GtotBerechnung(fa);
  fa.Post();
  EXPECT_FALSE(fa.FieldByName("gMemoUsed").AsBoolean());
  EXPECT_DOUBLE_EQ(fa.FieldByName("gtot").AsFloat(), 0);
  // Only the glazing's light transmittance entered, no device: the typed gtot stays.
  fa.Edit();
  for (const char* d : {"PosShading", "OpeningShading", "taueB", "rhoeB"}) fa.FieldByName(d).Clear();
  fa.FieldByName("gtot").SetAsFloat(0.45);
  fa.FieldByName("tD65").SetAsFloat(0.7);
  GtotBerechnung(fa);
  fa.Post();
  EXPECT_FALSE(fa.FieldByName("gMemoUsed").AsBoolean());
  EXPECT_NEAR(fa.FieldByName("gtot").AsFloat(), 0.45, 1e-6);
  SetMessageTarget(nullptr);
}

}  // namespace
