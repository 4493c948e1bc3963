// The table events of a project without a window: the variant registry, the checks before a row
// is stored, deletion with its dependent rows and in the variants, the copy of an element and
// the companion rows of the building services.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "TestSupport.h"
#include "memtable/MemField.h"
#include "components/physics/LayerData.h"
#include "components/library/Datenmodul.h"
#include "project/state/ProjektBaustoffe.h"
#include "project/state/ProjektZustand.h"
#include "project/state/TabellenRegeln.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "shared/Abort.h"
#include "shared/Exceptions.h"

namespace {

class TTestZustand : public TProjektZustand {
public:
  using TProjektZustand::TProjektZustand;
  QStringList errors, asked;
  bool answer = true;
  void ShowError(const QString& t) override { errors << t; }
  bool AskYesNo(const QString& t) override {
    asked << t;
    return answer;
  }
};

// The text of the internal error an operation raises, empty when none.
QString Thrown(const std::function<void()>& f) {
  try {
    f();
  } catch (const EInternException& e) {
    return e.Message();
  }
  return {};
}

constexpr int kKinds[] = {kindZonen, kindFlaechen, kindFenster, kindEnergie, kindWBruecken, kindAufbau, kindFAufbau, kindRoom};

class Regeln : public ::testing::Test {
protected:
  explicit Regeln(TPrjMode mode = prjWG) : z(mode), r(z) {
    z.InitNewProjekt({});
    Hook(0);
  }
  void Hook(int v) {
    for (int kind : kKinds) r.HookTableEvents(*z.Slots.GetVarTable(v, kind), true);
  }
  TMemTable& T(int kind, int v = 0) { return *z.Slots.GetVarTable(v, kind); }
  int Add(int kind, const QVariantMap& values, int v = 0) {
    TMemTable& t = T(kind, v);
    t.Append();
    for (auto it = values.begin(); it != values.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
    t.Post();
    return t.FieldByName("ID").AsInteger();
  }
  int Aufbau(const QString& name) { return Add(kindAufbau, {{"Bauteilname", name}, {"UWert", 0.3}}); }
  int Element(const QString& name, int aufbau, int parent = 0) {
    QVariantMap m{{"Bauteilname", name}, {"Flaeche", 10.0}, {"AufbauID", aufbau}, {"Ausrichtung", 2}, {"Neigung", 90.0}};
    if (parent) m["BauteilNr"] = parent;
    return Add(kindFlaechen, m);
  }
  int FAufbau() { return Add(kindFAufbau, {{"Bauteilname", "Zweifach"}, {"Ug", 1.1}, {"G", 0.6}, {"Uf", 1.3}}); }
  int Fenster(const QString& name, int element, int fAufbau) {
    return Add(kindFenster, {{"Bauteilname", name}, {"Flaeche", 2.0}, {"AufbauID", fAufbau}, {"BauteilNr", element}});
  }
  // Adds variant `nr` with a copy of the master data's rows.
  void AddVariant(int nr, const QString& name) {
    z.Daten.ProjektIniFile.WriteString("VARIANTEN", name, QString::number(nr) + "/" + name);
    z.Daten.RebuildVariantLists();
    z.OpenVarianteTables(nr);
    for (int kind : kKinds) {
      TMemTable& src = *z.Slots.GetCalcTable(0, kind == kindZonen ? kindFlaechen : kind);
      TMemTable& from = kind == kindZonen ? z.Slots.Slot(0)->CalcZonenTabelle : src;
      TMemTable& to = kind == kindZonen ? z.Slots.Slot(nr)->CalcZonenTabelle : *z.Slots.GetCalcTable(nr, kind);
      for (from.First(); !from.Eof(); from.Next()) {
        if (to.Locate("ID", from.FieldByName("ID").Value())) continue;
        to.Append();
        for (int i = 0; i < from.FieldCount(); ++i)
          if (TMemField* f = to.FindField(from.Fields(i).FieldName()); f && f->FieldKind() == fkData)
            f->SetValue(from.Fields(i).Value());
        to.Post();
      }
    }
  }
  // The refusal text of an operation, empty when it went through.
  QString Refusal(const std::function<void()>& op) {
    errors0 = z.errors.size();
    try {
      op();
    } catch (const EAbort&) {
      return z.errors.value(errors0, "(stumm)");
    }
    return {};
  }

  TTestZustand z;
  TTabellenRegeln r;
  qsizetype errors0 = 0;
};

TEST_F(Regeln, VariantRegistry) {
  EXPECT_EQ(z.Daten.VariantenListe, QStringList{"Stammdaten"});
  EXPECT_EQ(z.NewVarNr(), 1);
  for (int nr : {1, 2, 3}) z.Daten.ProjektIniFile.WriteString("VARIANTEN", QString("Var %1").arg(nr), QString("%1/Überschrift %1").arg(nr));
  z.Daten.ProjektIniFile.DeleteKey("VARIANTEN", "Var 2");
  z.Daten.RebuildVariantLists();
  T(kindZonen);  // slot 0 is open
  for (int nr : {1, 3}) {
    z.PTabellen.VariantenTabelle.Locate("Nr", nr);
    z.PTabellen.VariantenTabelle.Edit();
    z.PTabellen.VariantenTabelle.FieldByName("Active").SetAsBoolean(nr == 3);
    z.PTabellen.VariantenTabelle.Post();
  }
  EXPECT_EQ(z.NewVarNr(), 2);
  EXPECT_EQ(z.VIndexOf(3), 2);
  EXPECT_EQ(z.VNrOf("var 3"), 3);  // names compare without regard to case
  EXPECT_EQ(z.VNrOf("stammdaten"), 0);
  EXPECT_EQ(z.VUeberschrift(1), "Überschrift 1");
  EXPECT_TRUE(z.VIsValid(1));
  EXPECT_FALSE(z.VIsValid(2));
  EXPECT_TRUE(z.VIsActive(0));
  EXPECT_TRUE(z.VIsActive("Stammdaten"));
  EXPECT_TRUE(z.VIsActive(3));
  EXPECT_FALSE(z.VIsActive(1));
  EXPECT_FALSE(z.VIsActive(2));
  EXPECT_EQ(Thrown([&] { z.VNrOf("Var 2"); }), "Interner Fehler! VNrOf findet keinen Eintrag!");
  EXPECT_EQ(Thrown([&] { z.VIndexOf(2); }), "Interner Fehler! VIndexOf findet keinen Eintrag!");
  for (int nr = 2; nr <= 29; ++nr) z.Daten.ProjektIniFile.WriteString("VARIANTEN", QString("V%1").arg(nr), QString("%1/x").arg(nr));
  z.Daten.RebuildVariantLists();
  EXPECT_EQ(Thrown([&] { z.NewVarNr(); }), "Fehler bei Suche nach neuer Var-Nr.");
}

TEST_F(Regeln, NewResidentialProjectHasItsZoneAndIDsComeFromTheCounter) {
  EXPECT_EQ(T(kindZonen).Lookup("ID", {5}, "Bezeichnung").toString(), "Wohnbereich");
  EXPECT_TRUE(T(kindZonen).Lookup("ID", {5}, "NAMode").toBool());
  // residential zones take the standard profile of the building type
  EXPECT_EQ(T(kindZonen).Lookup("ID", {5}, "UserProfile").toString(), "w01_ResidentialBuilding_EFH");
  z.PTabellen.ProjektTabelle.Edit();
  z.PTabellen.ProjektTabelle.FieldByName("Gebaeudetyp").SetAsString("Mehrfamilienhaus");
  z.PTabellen.ProjektTabelle.Post();
  const int zweite = Add(kindZonen, {{"Bezeichnung", "Dachgeschoss"}});
  EXPECT_EQ(T(kindZonen).Lookup("ID", {zweite}, "UserProfile").toString(), "w02_ResidentialBuilding_MFH");
  const int n = z.GetNewID();
  EXPECT_EQ(z.GetNewID(), n + 1);
  EXPECT_EQ(z.PTabellen.ProjektTabelle.FieldByName("IDCounter").AsInteger(), n + 2);
  EXPECT_EQ(z.PTabellen.VariantenTabelle.RecordCount(), 30);
}

TEST_F(Regeln, KindOfBuildingSetsTheWindowTablesOfEveryVariant) {
  AddVariant(1, "Sanierung");
  EXPECT_FALSE(z.SetPrjMode(prjWG));  // unchanged: nothing happens
  EXPECT_TRUE(z.Daten.Optionen.Wohngeb);
  ASSERT_TRUE(z.SetPrjMode(prjNWG));
  EXPECT_FALSE(z.Daten.Optionen.Wohngeb);
  for (int v : {0, 1}) {
    TPrjTables2& t = *z.Slots.Slot(v);
    EXPECT_TRUE(t.FAufbauTabelle.FieldByName("tD65").Required()) << v;
    EXPECT_TRUE(t.CalcFAufbauTabelle.FieldByName("tD65").Required()) << v;
    EXPECT_EQ(t.FensterTabelle.FieldByName("Fv").DefaultExpression(), "0,9") << v;
  }
  ASSERT_TRUE(z.SetPrjMode(prjWG));
  EXPECT_FALSE(z.Slots.Slot(1)->FAufbauTabelle.FieldByName("tD65").Required());
  EXPECT_EQ(z.Slots.Slot(1)->CalcFensterTabelle.FieldByName("Fv").DefaultExpression(), "1,0");
}

TEST_F(Regeln, RefusalsBeforeInsertAndPost) {
  EXPECT_EQ(Refusal([&] { T(kindFlaechen).Append(); }),
            "Bitte zuerst mindestens ein Bauteilaufbau eingeben!\n\rNeue Bauteile müssen immer einem Bauteilaufbau zugeordnet werden.");
  EXPECT_EQ(Refusal([&] { T(kindFenster).Append(); }),
            "Bitte zuerst mindestens ein Fensteraufbau eingeben!\n\rNeue Fenster müssen immer einem Fensteraufbau zugeordnet werden.");
  const int a = Aufbau("Wand");
  FAufbau();
  EXPECT_EQ(Refusal([&] { T(kindFenster).Append(); }),
            "Bitte zuerst mindestens ein Bauteil eingeben!\n\rNeue Fenster müssen immer einem Bauteil zugeordnet werden.");
  const int e1 = Element("Wand 1", a);
  const int e2 = Element("Wand 2", a, e1);
  struct TPost {
    int kind;
    QVariantMap values;
    const char* text;
  };
  const TPost cases[] = {
      {kindFlaechen, {{"Bauteilname", "Wand 1"}, {"Flaeche", 1.0}, {"AufbauID", a}}, "Die Bezeichnung des Bauteils muss eindeutig sein!"},
      {kindFlaechen, {{"Bauteilname", "Wand 3"}, {"Flaeche", 1.0}, {"AufbauID", a}, {"BauteilNr", e2}},
       "Das zugeordnete Bauteil ist bereits einem anderen Bauteil zugeordnet, dies ist nicht zulässig!"},
      {kindAufbau, {{"Bauteilname", "Wand"}}, "Die Bezeichnung des Bauteilaufbaus muss eindeutig sein!"},
      {kindZonen, {{"Bezeichnung", "Wohnbereich"}}, "Die Bezeichnung der Zone muss eindeutig sein!"},
      {kindFenster, {{"Bauteilname", "F"}, {"Flaeche", 1.0}}, "Bitte wählen Sie für das Fenster ein zugehöriges Bauteil aus!"},
      {kindFenster, {{"Bauteilname", "F"}, {"Flaeche", 1.0}, {"BauteilNr", 9999}}, "Bitte wählen Sie für das Fenster ein zugehöriges Bauteil aus!"},
      {kindWBruecken, {{"Bezeichnung", "WB"}, {"Anzahl", 1}, {"Laenge", 1.0}, {"WBVFaktor", 0.1}},
       "Bitte wählen Sie für die Wärmebrücke ein zugehöriges Bauteil aus!"},
      {kindEnergie, {{"Bezeichnung", "PV"}, {"Typ", 5}, {"Funktion", 3}},
       "Für regenerative Stromerzeugung kann nur eine Erzeugungseinheit und zugehörige Erzeuger mit Speicher eingegeben werden."},
      {kindEnergie, {{"Bezeichnung", "X"}, {"Typ", 0}, {"Funktion", 1}}, "Bitte wählen Sie Typ und Funktion der Anlage aus!"},
      // the missing g is named as the consultant sees it, not as the stored field "G"
      {kindFAufbau, {{"Bauteilname", "Dreifach"}, {"Ug", 0.6}},
       "Fensteraufbau \"Dreifach\": Bitte den Gesamtenergiedurchlassgrad g der Verglasung eingeben (Spalte \"g\" der "
       "Tabelle oder Fenster \"Berechnung gtot\" über die Schaltfläche \"...\" neben gtot)."},
  };
  for (const TPost& c : cases) {
    TMemTable& t = T(c.kind);
    EXPECT_EQ(Refusal([&] {
                t.Append();
                for (auto it = c.values.begin(); it != c.values.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
                t.Post();
              }),
              QString::fromUtf8(c.text));
    EXPECT_EQ(t.State(), dsInsert) << c.text;  // the row stays in its insert state
    t.Cancel();
  }
  // An element that has elements subtracted from it cannot be subtracted itself.
  const int e4 = Element("Wand 4", a);
  T(kindFlaechen).Locate("ID", e1);
  EXPECT_EQ(Refusal([&] {
              T(kindFlaechen).Edit();
              T(kindFlaechen).FieldByName("BauteilNr").SetAsInteger(e4);
              T(kindFlaechen).Post();
            }),
            "Das Bauteil kann nicht mehr zugeordnet werden, da bereits andere Bauteile abgezogen wurden!");
  T(kindFlaechen).Cancel();
  // Giving a row back its own name is accepted.
  T(kindFlaechen).Locate("ID", e1);
  EXPECT_EQ(Refusal([&] {
              T(kindFlaechen).Edit();
              T(kindFlaechen).FieldByName("Bauteilname").SetAsString("Wand 1");
              T(kindFlaechen).Post();
            }),
            "");
  // A window takes orientation and tilt of its element.
  const int f = Fenster("F1", e1, T(kindFAufbau).FieldByName("ID").AsInteger());
  EXPECT_EQ(T(kindFenster).Lookup("ID", {f}, "Ausrichtung").toInt(), 2);
  // A zone in a variant is refused.
  AddVariant(1, "Var 1");
  z.Daten.AktiveVariante = 1;
  Hook(1);
  EXPECT_EQ(Refusal([&] { T(kindZonen, 1).Append(); }),
            "Das Anfügen weiterer Zonen in den Varianten ist nicht zulässig!\n\rNeue Zonen können nur in den Stammdaten hinzugefügt werden.");
}

// A zone that a services row still serves (a transfer, a generator placed in it) is not deleted
// either: the calculation stopped at the row's zone that no longer existed.
TEST_F(Regeln, ZoneServedByAServicesRowIsNotDeleted) {
  const int zone = Add(kindZonen, {{"Bezeichnung", "WC"}});
  const int circuit = Add(kindEnergie, {{"Typ", 3}, {"Funktion", 1}, {"SubTyp", 1}, {"Bezeichnung", "H - Kreis"}});
  Add(kindEnergie, {{"Typ", 3}, {"Funktion", 3}, {"SubTyp", 1}, {"Bezeichnung", "H - Übergabe WC"}, {"SBNr", circuit}, {"Zone", zone}});
  auto del = [&] {
    return Refusal([&] {
      ASSERT_TRUE(T(kindZonen).Locate("ID", zone));
      T(kindZonen).Delete();
    });
  };
  EXPECT_EQ(del(), "Die Zone kann nicht gelöscht werden, da sie noch verwendet wird von: \"H - Übergabe WC\"");
  EXPECT_TRUE(T(kindZonen).Locate("ID", zone));
  ASSERT_TRUE(T(kindEnergie).Locate("Bezeichnung", "H - Übergabe WC"));
  T(kindEnergie).Delete();
  EXPECT_EQ(del(), "");
  EXPECT_FALSE(T(kindZonen).Locate("ID", zone));
}

TEST_F(Regeln, DeletionRefusesRowsStillUsedAndCascadesIntoVariants) {
  const int a = Aufbau("Wand");
  const int fa = FAufbau();
  const int e1 = Element("Wand Süd", a);
  const int e2 = Element("Wand Nord", a);
  const int f = Fenster("Fenster 1", e1, fa);
  auto del = [&](int kind, int id) {
    return Refusal([&] {
      ASSERT_TRUE(T(kind).Locate("ID", id));
      T(kind).Delete();
    });
  };
  EXPECT_EQ(del(kindAufbau, a), "Der Bauteilaufbau kann nicht gelöscht werden, da er noch verwendet wird von: \"Wand Nord\", \"Wand Süd\"");
  EXPECT_EQ(del(kindFlaechen, e1), "Das Bauteil kann nicht gelöscht werden, da es noch verwendet wird von: \"Fenster 1\"");
  EXPECT_EQ(del(kindFAufbau, fa), "Der Fensteraufbau kann nicht gelöscht werden, da er noch verwendet wird von: \"Fenster 1\"");
  EXPECT_TRUE(T(kindFlaechen).Locate("ID", e1));

  // The master data's deletions reach the variants (option: always transfer).
  AddVariant(1, "Var 1");
  AddVariant(2, "Var 2");
  z.Daten.Optionen.SyncMode = 3;
  z.VarIsDirty.fill(false);
  EXPECT_EQ(del(kindFenster, f), "");
  EXPECT_EQ(del(kindFlaechen, e2), "");
  for (int v : {0, 1, 2}) {
    EXPECT_FALSE(T(kindFenster, v).Locate("ID", f)) << v;
    EXPECT_FALSE(T(kindFlaechen, v).Locate("ID", e2)) << v;
    EXPECT_TRUE(T(kindFlaechen, v).Locate("ID", e1)) << v;
  }
  EXPECT_TRUE(z.VarIsDirty[1] && z.VarIsDirty[2]);
  // A row still used in a variant stays there, named in the message.
  const int e3 = Element("Wand Ost", a);
  z.Daten.AktiveVariante = 1;
  Hook(1);
  AddVariant(1, "Var 1");
  Add(kindFenster, {{"Bauteilname", "Nur in Var 1"}, {"Flaeche", 1.0}, {"AufbauID", fa}, {"BauteilNr", e3}}, 1);
  z.Daten.AktiveVariante = 0;
  Hook(0);
  z.errors.clear();
  EXPECT_EQ(del(kindFlaechen, e3), "");
  EXPECT_TRUE(T(kindFlaechen, 1).Locate("ID", e3));
  EXPECT_EQ(z.errors.value(0),
            "Variante \"Var 1\": Das Bauteil kann nicht gelöscht werden, da es noch verwendet wird von: \"Nur in Var 1\"");
  // Zones are always deleted in all variants, after the question.
  const int zone = Add(kindZonen, {{"Bezeichnung", "Keller"}});
  for (int v : {1, 2}) AddVariant(v, QString("Var %1").arg(v));
  z.answer = false;
  EXPECT_EQ(del(kindZonen, zone), "(stumm)");
  z.answer = true;
  EXPECT_EQ(del(kindZonen, zone), "");
  EXPECT_EQ(z.asked.last(), "Zonen werden immer in allen Varianten gelöscht.\r\nSollen die Zonen wirklich gelöscht werden?");
  for (int v : {0, 1, 2}) EXPECT_FALSE(z.Slots.Slot(v)->CalcZonenTabelle.Locate("ID", zone)) << v;
}

// A summer room's post runs the page's part of the checks (the Fc of its slots) while the row can
// still be written, and only for the edited table, not its calculation copy.
TEST_F(Regeln, SummerRoomPostRunsThePagesPartBeforeItIsStored) {
  r.HookTableEvents(T(kindRaum), true);
  QList<int> seen;
  r.BeforePostPage = [&](TMemTable& t) {
    seen << t.Tag;
    t.FieldByName("Fc1").SetAsFloat(0.25);
  };
  const int id = Add(kindRaum, {{"Bauteilname", "Wohnen"}, {"Flaeche", 20.0}});
  EXPECT_EQ(seen, QList<int>{kindRaum});
  ASSERT_TRUE(T(kindRaum).Locate("ID", id));
  EXPECT_FLOAT_EQ(T(kindRaum).FieldByName("Fc1").AsFloat(), 0.25f);
}

TEST_F(Regeln, CopyOfAnElementKeepsItsWindowsWithTheOriginal) {
  const int a = Aufbau("Wand");
  const int b = Element("Wand Süd", a);
  const int f = Fenster("Fenster 1", b, FAufbau());
  QStringList undo;
  r.CreateUndoStream = [&](const QString& d) { undo << d; };
  T(kindFlaechen).Locate("ID", b);
  r.CopyRecord(1);
  TMemTable& e = T(kindFlaechen);
  EXPECT_EQ(e.RecordCount(), 2);
  const QVariant copyID = e.Lookup("Bauteilname", {"Wand Süd (Kopie)"}, "ID");
  ASSERT_TRUE(copyID.isValid());
  EXPECT_NE(copyID.toInt(), b);
  EXPECT_EQ(e.Lookup("ID", {b}, "Bauteilname").toString(), "Wand Süd");
  e.Last();
  EXPECT_EQ(e.FieldByName("ID").AsInteger(), b);  // the original continues at the end
  EXPECT_EQ(T(kindFenster).Lookup("ID", {f}, "BauteilNr").toInt(), b);
  EXPECT_EQ(undo.value(0), QString("Bauteil \"Wand Süd (Kopie)\" geändert;%1").arg(copyID.toInt()));
  // With variants and the setting off nothing is copied.
  AddVariant(1, "Var 1");
  r.CopyRecord(1);
  EXPECT_EQ(e.RecordCount(), 2);
  EXPECT_EQ(z.errors.last(), "Kopieren der Einträge bei existierenden Varianten nicht mehr möglich.");
}

TEST_F(Regeln, HeatingGeneratorKeepsItsHotWaterCompanion) {
  const int unit = Add(kindEnergie, {{"Bezeichnung", "Erzeugung WW"}, {"Typ", 1}, {"Funktion", 2}});
  const int gen = Add(kindEnergie, {{"Bezeichnung", "Kessel"}, {"Typ", 3}, {"Funktion", 6}, {"SubTyp", 9}, {"UID", unit}, {"Baujahr", 1995}});
  TMemTable& s = T(kindEnergie);
  auto companion = [&](int sub) { return s.Lookup("Typ;Funktion;SubTyp;SBNr", {1, 6, sub, unit}, "Bezeichnung").toString(); };
  EXPECT_EQ(companion(19), "Kessel (Heizung)");
  EXPECT_EQ(s.Lookup("Typ;Funktion;SubTyp;SBNr", {1, 6, 19, unit}, "UID").toInt(), gen);
  EXPECT_EQ(s.Lookup("ID", {unit}, "UID").toInt(), 0);  // only DHW generators link the unit
  s.Locate("ID", gen);
  s.Edit();
  s.FieldByName("SubTyp").SetAsInteger(6);  // outside the generator set
  s.Post();
  EXPECT_EQ(companion(19), "");
  s.Locate("ID", gen);
  s.Edit();
  s.FieldByName("SubTyp").SetAsInteger(5);
  s.Post();
  EXPECT_EQ(companion(0), "Kessel (Heizung)");
  s.Locate("ID", gen);
  s.Edit();
  s.FieldByName("UID").SetAsInteger(0);
  s.Post();
  EXPECT_EQ(companion(0), "");
}

// A new services row takes the project's services year (here the building's 1962), but a
// photovoltaic system is of new modules: it keeps the column's year unless the user enters one.
TEST_F(Regeln, NewPhotovoltaicRowIsNotDatedByTheServicesYear) {
  TMemTable& p = z.PTabellen.ProjektTabelle;
  p.Edit();
  p.FieldByName("BjAnlage").SetAsInteger(1962);
  p.Post();
  TMemTable& s = T(kindEnergie);
  auto year = [&](int id) { return s.Lookup("ID", {id}, "Baujahr").toInt(); };
  const int unit = Add(kindEnergie, {{"Bezeichnung", "Reg"}, {"Typ", 5}, {"Funktion", 2}, {"SubTyp", 1}});
  const int boiler = Add(kindEnergie, {{"Bezeichnung", "Kessel"}, {"Typ", 3}, {"Funktion", 6}, {"SubTyp", 9}});
  const int pv = Add(kindEnergie, {{"Bezeichnung", "PV"}, {"Typ", 5}, {"Funktion", 6}, {"SubTyp", 1}, {"SBNr", unit}});
  const int old = Add(kindEnergie, {{"Bezeichnung", "PV alt"}, {"Typ", 5}, {"Funktion", 6}, {"SubTyp", 1}, {"Baujahr", 2010}});
  EXPECT_EQ(year(unit), 1962);
  EXPECT_EQ(year(boiler), 1962);
  EXPECT_EQ(year(pv), 2024);
  EXPECT_EQ(year(old), 2010);
  // The kind chosen again before the row is stored: the year follows it.
  s.Append();
  s.FieldByName("Bezeichnung").SetAsString("Erzeuger");
  for (auto [typ, fn, sub, bj] : {std::tuple{5, 6, 1, 2024}, {3, 6, 1, 1962}}) {
    s.FieldByName("Typ").SetAsInteger(typ);
    s.FieldByName("Funktion").SetAsInteger(fn);
    s.FieldByName("SubTyp").SetAsInteger(sub);
    EXPECT_EQ(s.FieldByName("Baujahr").AsInteger(), bj) << typ;
  }
  s.Cancel();
  // A stored heating row changed later keeps its year.
  s.Locate("ID", boiler);
  s.Edit();
  s.FieldByName("Typ").SetAsInteger(5);
  s.FieldByName("SubTyp").SetAsInteger(1);
  EXPECT_EQ(s.FieldByName("Baujahr").AsInteger(), 1962);
  s.Cancel();
}

// A generator posted while the table shows only drinking water leaves the filter: the companion
// and the undo line still come from the posted row, not from the row the cursor moved to.
TEST_F(Regeln, RowLeavingTheFilterIsStillThePostedRow) {
  const int unit = Add(kindEnergie, {{"Bezeichnung", "Erzeugung WW"}, {"Typ", 1}, {"Funktion", 2}});
  QStringList undo;
  r.CreateUndoStream = [&](const QString& d) { undo << d; };
  TMemTable& s = T(kindEnergie);
  s.SetFilter("Typ=1");
  s.SetFiltered(true);
  Add(kindEnergie, {{"Bezeichnung", "Kessel"}, {"Typ", 3}, {"Funktion", 6}, {"SubTyp", 9}, {"UID", unit}});
  s.SetFiltered(false);
  const int gen = s.Lookup("Bezeichnung", {"Kessel"}, "ID").toInt();
  EXPECT_EQ(undo.value(0), QStringLiteral("Technik \"Kessel\" geändert;") + QString::number(gen));
  EXPECT_EQ(s.Lookup("Typ;Funktion;SubTyp;SBNr", {1, 6, 19, unit}, "UID").toInt(), gen);
  EXPECT_EQ(s.Lookup("Typ;Funktion;SubTyp;SBNr", {1, 6, 19, unit}, "Bezeichnung").toString(), "Kessel (Heizung)");
}

// A new element takes the tilt of its construction's kind (a roof or floor slab lies flat, a wall
// stands upright) until a tilt is typed; stored tilts of existing elements never move.
TEST_F(Regeln, NewElementTiltFollowsTheKindOfItsConstruction) {
  auto aufbau = [&](const char* name, int typ) { return Add(kindAufbau, {{"Bauteilname", name}, {"UWert", 0.3}, {"Bauteiltyp", typ}}); };
  const int wand = aufbau("Wand", 1), dach = aufbau("Dach", 4), boden = aufbau("Bodenplatte", 19), decke = aufbau("Kellerdecke", 15),
            tuer = aufbau("Tür", 24), aussen = aufbau("Vordach", 99);
  TMemTable& e = T(kindFlaechen);
  auto neu = [&](const QString& name) {
    e.Append();
    e.FieldByName("Bauteilname").SetAsString(name);
    e.FieldByName("Flaeche").SetAsFloat(10);
  };
  auto neigung = [&] { return e.FieldByName("Neigung").AsFloat(); };
  auto waehle = [&](int aufbauID) {
    e.FieldByName("AufbauID").SetAsInteger(aufbauID);
    return neigung();
  };
  neu("Dach Süd");
  EXPECT_EQ(neigung(), 90);
  EXPECT_EQ(waehle(dach), 0);
  EXPECT_EQ(waehle(wand), 90);  // another choice before the post follows it
  EXPECT_EQ(waehle(boden), 0);
  EXPECT_EQ(waehle(decke), 0);
  EXPECT_EQ(waehle(tuer), 90);
  EXPECT_EQ(waehle(aussen), 90);  // the element outside the envelope keeps what it has
  EXPECT_EQ(waehle(dach), 0);
  e.Post();
  const int roof = e.FieldByName("ID").AsInteger();
  EXPECT_EQ(e.Lookup("ID", {roof}, "Neigung").toDouble(), 0);
  // A typed tilt stays whatever construction follows.
  neu("Gaube");
  e.FieldByName("Neigung").SetAsFloat(35);
  EXPECT_EQ(waehle(dach), 35);
  EXPECT_EQ(waehle(wand), 35);
  e.Post();
  // A stored element keeps its tilt when its construction changes: a roof stored upright by an
  // earlier version stays as it was.
  const int alt = Element("Altes Dach", wand);
  e.Locate("ID", alt);
  e.Edit();
  EXPECT_EQ(waehle(dach), 90);
  e.Post();
  EXPECT_EQ(e.Lookup("ID", {alt}, "Neigung").toDouble(), 90);
  // An element stored without a construction has no tilt of its own yet.
  neu("Boden");
  e.Post();
  const int ohne = e.FieldByName("ID").AsInteger();
  e.Locate("ID", ohne);
  e.Edit();
  EXPECT_EQ(waehle(boden), 0);
  e.Post();
  EXPECT_EQ(e.Lookup("ID", {ohne}, "Neigung").toDouble(), 0);
  // One stored without a construction but with a tilt of its own (a roof pitch the photo
  // measurement wrote) keeps it.
  neu("Dach gemessen");
  e.FieldByName("Neigung").SetAsFloat(38);
  e.Post();
  const int gemessen = e.FieldByName("ID").AsInteger();
  e.Locate("ID", gemessen);
  e.Edit();
  EXPECT_EQ(waehle(dach), 38);
  e.Post();
  EXPECT_EQ(e.Lookup("ID", {gemessen}, "Neigung").toDouble(), 38);
}

// Storing a new row calculates at once (its fields are no "changes" of an earlier version); a
// change of only the name does not.
TEST_F(Regeln, NewRowsCalculateOnTheirFirstPost) {
  const int a = Aufbau("Wand");
  const int e = Element("Wand Süd", a);
  const int fa = FAufbau();
  int calcs = 0;
  z.CalcProjektHook = [&](int v, int) { calcs += v == 0; };
  const int f = Fenster("F1", e, fa);
  EXPECT_EQ(calcs, 1);
  Element("Dach", a);
  EXPECT_EQ(calcs, 2);
  calcs = 0;
  T(kindFenster).Locate("ID", f);
  T(kindFenster).Edit();
  T(kindFenster).FieldByName("Bauteilname").SetAsString("F1 Süd");
  T(kindFenster).Post();
  EXPECT_EQ(calcs, 0);
  EXPECT_TRUE(z.VarIsDirty[0]);
  T(kindFenster).Edit();
  T(kindFenster).FieldByName("Flaeche").SetAsFloat(3);
  T(kindFenster).Post();
  EXPECT_EQ(calcs, 1);
  // A row appended while the table's after-post handling is detached (as the services wizard
  // does) does not make the next name change of another row a calculation.
  TMemTable& el = T(kindFlaechen);
  auto beforePost = std::move(el.BeforePost), afterPost = std::move(el.AfterPost);
  el.BeforePost = el.AfterPost = nullptr;
  el.Append();
  el.FieldByName("Bauteilname").SetAsString("Nebenwand");
  el.FieldByName("Flaeche").SetAsFloat(5);
  el.Post();
  el.BeforePost = std::move(beforePost);
  el.AfterPost = std::move(afterPost);
  el.Locate("ID", e);
  el.Edit();
  el.FieldByName("Bauteilname").SetAsString("Wand Süd 2");
  el.Post();
  EXPECT_EQ(calcs, 1);
}

// A new zone of the master data always goes into every variant, with the hint; a later change of a
// zone follows the synchronisation option, also after a row was appended with its table's events
// detached (that insertion never reached its after-post handling).
TEST_F(Regeln, OnlyTheInsertOfAZoneTakesItIntoEveryVariant) {
  const int wand = Aufbau("Wand");
  AddVariant(1, "Var 1");
  z.Daten.Optionen.SyncMode = 1;  // never transfer changes
  QStringList hints;
  r.ShowInfo = [&](const QString&, const QString& text) { hints << text; };
  const int neu = Add(kindZonen, {{"Bezeichnung", "Dachgeschoss"}});
  EXPECT_EQ(hints, QStringList{"Neue Zonen werden immer in alle Varianten übertragen."});
  EXPECT_EQ(z.Slots.Slot(1)->CalcZonenTabelle.Lookup("ID", {neu}, "Bezeichnung").toString(), "Dachgeschoss");

  TMemTable& el = T(kindFlaechen);
  auto beforePost = std::move(el.BeforePost), afterPost = std::move(el.AfterPost);
  el.BeforePost = el.AfterPost = nullptr;
  el.Append();
  el.FieldByName("Bauteilname").SetAsString("Nebenwand");
  el.FieldByName("AufbauID").SetAsInteger(wand);
  el.FieldByName("Flaeche").SetAsFloat(5);
  el.Post();
  el.BeforePost = std::move(beforePost);
  el.AfterPost = std::move(afterPost);
  hints.clear();
  T(kindZonen).Locate("ID", 5);
  T(kindZonen).Edit();
  T(kindZonen).FieldByName("Bezeichnung").SetAsString("Erdgeschoss");
  T(kindZonen).Post();
  EXPECT_TRUE(hints.isEmpty());
  EXPECT_EQ(z.Slots.Slot(1)->CalcZonenTabelle.Lookup("ID", {5}, "Bezeichnung").toString(), "Wohnbereich");
}

TEST_F(Regeln, MasterDataChangeReachesTheVariantsAndKeepsTheirOwnValues) {
  const int a = Aufbau("Wand");
  const int e = Element("Wand Süd", a);
  AddVariant(1, "Var 1");
  // The variant changed the area itself.
  TMemTable& v = *z.Slots.GetCalcTable(1, kindFlaechen);
  v.Locate("ID", e);
  v.Edit();
  v.FieldByName("Flaeche").SetAsFloat(20);
  v.Post();
  z.Daten.Optionen.SyncMode = 3;  // always transfer
  z.PTabellen.ProjektTabelle.Edit();
  z.PTabellen.ProjektTabelle.FieldByName("NoChange").SetAsBoolean(true);
  z.PTabellen.ProjektTabelle.Post();
  T(kindFlaechen).CheckPoint();
  z.VarIsDirty.fill(false);
  T(kindFlaechen).Locate("ID", e);
  T(kindFlaechen).Edit();
  T(kindFlaechen).FieldByName("Flaeche").SetAsFloat(12);
  T(kindFlaechen).FieldByName("Neigung").SetAsFloat(45);
  T(kindFlaechen).Post();
  EXPECT_DOUBLE_EQ(v.Lookup("ID", {e}, "Flaeche").toDouble(), 20);  // the variant's own value stays
  EXPECT_DOUBLE_EQ(v.Lookup("ID", {e}, "Neigung").toDouble(), 45);  // an untouched one follows
  EXPECT_TRUE(z.VarIsDirty[1]);
  // A new element reaches the variant as a copy.
  const int neu = Element("Wand Nord", a);
  EXPECT_EQ(v.Lookup("ID", {neu}, "Bauteilname").toString(), "Wand Nord");
}

// Life-cycle positions edited in the master data's "LCA-Daten..." (no post of the construction):
// the variants holding the construction take them as a post would bring them; a variant
// without the construction gets none, and the option "never" leaves the variants as they are.
TEST_F(Regeln, WindowLifeCyclePositionsOfTheMasterDataReachTheVariants) {
  const int fa = FAufbau();
  AddVariant(1, "Var 1");
  AddVariant(2, "Ohne Fenster");
  ASSERT_TRUE(z.Slots.GetCalcTable(2, kindFAufbau)->Locate("ID", fa));
  z.Slots.GetCalcTable(2, kindFAufbau)->Delete();
  auto positions = [&](int v) {
    QStringList out;
    const TMemTable& q = z.Slots.Slot(v)->QNGFPositions;
    for (int r = 0; r < q.RecordCount(); ++r)
      if (q.RowValue(r, q.FieldByName("AufbauID").Index()).toInt() == fa)
        out << q.RowValue(r, q.FieldByName("GUID").Index()).toString() + "/" + q.RowValue(r, q.FieldByName("Faktor").Index()).toString();
    return out;
  };
  auto enter = [&](const QString& guid, double faktor) {
    TMemTable& q = z.Slots.Slot(0)->QNGFPositions;
    q.Append();
    q.FieldByName("ID").SetAsInteger(900 + q.RecordCount());
    q.FieldByName("AufbauID").SetAsInteger(fa);
    q.FieldByName("Typ").SetAsInteger(22);
    q.FieldByName("GUID").SetAsString(guid);
    q.FieldByName("Faktor").SetAsFloat(faktor);
    q.Post();
  };
  z.Daten.Optionen.SyncMode = 1;  // never transfer
  enter("{glas}", 1);
  r.FensterPositionenGeaendert(fa);
  EXPECT_TRUE(positions(1).isEmpty());
  z.Daten.Optionen.SyncMode = 3;  // always transfer
  enter("{rahmen}", 3.2);
  z.VarIsDirty.fill(false);
  r.FensterPositionenGeaendert(fa);
  EXPECT_EQ(positions(1), (QStringList{"{glas}/1", "{rahmen}/3.2"}));
  EXPECT_TRUE(z.VarIsDirty[1]);
  EXPECT_TRUE(positions(2).isEmpty());
  EXPECT_FALSE(z.VarIsDirty[2]);
}

}  // namespace

// Calculated window values: storing a row never asks, typing over a calculated Uw asks whether
// the calculation data go (Yes) or the value is calculated again (No), and a new construction
// recalculates the window. Hand values: 2 m², 30 % frame, (1,4·Ug + 0,6·Uf) / 2.
TEST_F(Regeln, WindowUwFollowsItsCalculationUntilTheUserDropsIt) {
  const int aufbau = Aufbau("AW");
  const int element = Element("Wand", aufbau);
  const int zweifach = FAufbau();  // Ug 1,1, Uf 1,3: 1,16 shown as 1,2
  const int dreifach = Add(kindFAufbau, {{"Bauteilname", "Dreifach"}, {"Ug", 0.6}, {"G", 0.5}, {"Uf", 1.0}});  // 0,72
  const int id = Add(kindFenster, {{"Bauteilname", "F1"}, {"Flaeche", 2.0}, {"Rahmenanteil", 30.0}, {"AufbauID", zweifach},
                                   {"BauteilNr", element}, {"UwMemoUsed", true}});
  TMemTable& w = T(kindFenster);
  ASSERT_TRUE(w.Locate("ID", id));
  EXPECT_EQ(w.FieldByName("Uw").AsFloat(), 1.2);  // the decimal, not the single-precision 1.2000000477
  EXPECT_TRUE(z.asked.isEmpty()) << "storing the row wrote Uw through its change handler";

  z.answer = false;  // No: the calculation stays and overwrites the typed value
  w.Edit();
  w.FieldByName("Uw").SetAsFloat(0.9);
  ASSERT_EQ(z.asked.size(), 1);
  EXPECT_TRUE(z.asked[0].contains("Sollen diese Daten wirklich gelöscht werden?"));
  EXPECT_NEAR(w.FieldByName("Uw").AsFloat(), 1.2, 1e-6);
  w.FieldByName("AufbauID").SetAsInteger(dreifach);
  EXPECT_EQ(w.FieldByName("Uw").AsFloat(), 0.72);
  w.Post();
  EXPECT_NEAR(w.FieldByName("Uw").AsFloat(), 0.72, 1e-6);

  z.answer = true;  // Yes: the typed value stays, the calculation data go
  w.Edit();
  w.FieldByName("Uw").SetAsFloat(0.9);
  EXPECT_EQ(z.asked.size(), 2);
  EXPECT_FALSE(w.FieldByName("UwMemoUsed").AsBoolean());
  EXPECT_TRUE(w.FieldByName("Paneelanteil").IsNull());
  w.Post();
  EXPECT_NEAR(w.FieldByName("Uw").AsFloat(), 0.9, 1e-6);
  // Without calculation data nothing is asked.
  w.Edit();
  w.FieldByName("Uw").SetAsFloat(1.0);
  w.Post();
  EXPECT_EQ(z.asked.size(), 2);
  (void)aufbau;
}

TEST_F(Regeln, WindowConstructionAsksBeforeTypedValuesReplaceCalculatedOnes) {
  // An opaque outside device (τ and ρ 0) gives the calculated gtot.
  const int id = Add(kindFAufbau, {{"Bauteilname", "Zweifach"}, {"Ug", 1.1}, {"G", 0.6}, {"Uf", 1.3}, {"Flaeche", 2.0},
                                   {"Rahmenanteil", 30.0}, {"UwMemoUsed", true}, {"rhov", 0.2}, {"PosShading", 0}});
  TMemTable& a = T(kindFAufbau);
  ASSERT_TRUE(a.Locate("ID", id));
  a.Edit();
  a.FieldByName("gMemoUsed").SetAsBoolean(true);
  a.Post();
  EXPECT_TRUE(z.asked.isEmpty()) << "storing the row wrote gtot through its change handler";
  const double gtot = a.FieldByName("gtot").AsFloat();
  ASSERT_GT(gtot, 0.001);

  z.answer = false;
  a.Edit();
  a.FieldByName("Uw").SetAsFloat(2.0);
  EXPECT_EQ(a.FieldByName("Uw").AsFloat(), 1.2);
  a.FieldByName("gtot").SetAsFloat(0.05);
  EXPECT_NEAR(a.FieldByName("gtot").AsFloat(), gtot, 1e-6);
  ASSERT_EQ(z.asked.size(), 2);
  EXPECT_TRUE(z.asked[0].contains("Sollen diese Daten ignoriert werden?"));
  EXPECT_TRUE(z.asked[1].contains("Es sind Daten in die Berechnung von gtot eingetragen."));

  z.answer = true;
  a.FieldByName("Uw").SetAsFloat(2.0);
  a.FieldByName("gtot").SetAsFloat(0.05);
  a.Post();
  EXPECT_NEAR(a.FieldByName("Uw").AsFloat(), 2.0, 1e-6);
  EXPECT_NEAR(a.FieldByName("gtot").AsFloat(), 0.05, 1e-6);
  EXPECT_FALSE(a.FieldByName("UwMemoUsed").AsBoolean());
  EXPECT_FALSE(a.FieldByName("gMemoUsed").AsBoolean());
  EXPECT_TRUE(a.FieldByName("rhov").IsNull());
}

// Material replacement across variants: only constructions whose U-value comes from the layers
// change, and they are recalculated; the project's material list keeps a material the library
// no longer holds. Hand values: 0,13 + 0,2/λ + 0,04.
// A material library of GUIDs (found without regard to case) and their λ.
class TLib : public IBaustoffQuelle {
public:
  explicit TLib(std::map<QString, double> l) : lamda(std::move(l)) {}
  std::map<QString, double> lamda;
  bool LocateBSTGUID(const QString& guid, TBaustoffZeile& row) const override {
    const auto it = std::find_if(lamda.begin(), lamda.end(), [&](const auto& m) { return m.first.compare(guid, Qt::CaseInsensitive) == 0; });
    if (it == lamda.end()) return false;
    row = TBaustoffZeile{};
    row.GUID = guid;
    row.Baustoff = guid;
    row.Waermeleitfaehigkeit = it->second;
    row.Dichte = 30;
    row.Waermekapazitaet = 1;
    row.Diffusionmin = row.Diffusionmax = 20;
    return true;
  }
};

// A material taken out of the library while a project uses it: the next change of an element
// built from it marks the element's result failed, so the variant's calculation refuses it with
// the reason instead of going on with the U-value from before; with the material back it counts.
TEST_F(Regeln, ElementWhoseMaterialLeftTheLibraryIsMarkedFailed) {
  TLib lib({{"{DAEMMUNG}", 0.04}});
  z.BauteilKontext.Baustoffe = &lib;
  TLayerList layers(1);
  layers[0].BSTData[0].GUID = "{DAEMMUNG}";
  layers[0].Dicke = 200;
  const int a = Add(kindAufbau, {{"Bauteilname", "AW"}, {"BSTMemo", LayersToJSON(layers)}, {"UMemoUsed", true}, {"Ai", 0.13}, {"Aa", 0.04}});
  const int e = Element("Wand Süd", a);
  z.CalcBauteileVar(0);
  ASSERT_FALSE(z.BTRechnung.GetBTRechnung(0, e).bUngueltig);
  EXPECT_FLOAT_EQ(z.BTRechnung.GetBTRechnung(0, e).UWert, 0.19f);
  auto flaeche = [&](double a) {
    T(kindFlaechen).Locate("ID", e);
    T(kindFlaechen).Edit();
    T(kindFlaechen).FieldByName("Flaeche").SetAsFloat(a);
    T(kindFlaechen).Post();
  };
  lib.lamda.clear();
  flaeche(12);
  const TBTDaten weg = z.BTRechnung.GetBTRechnung(0, e);
  EXPECT_TRUE(weg.bUngueltig);
  EXPECT_TRUE(weg.Fehler.contains("Im Bauteil \"Wand Süd\" ist ein unbekannter Baustoff eingetragen.")) << weg.Fehler.toStdString();
  EXPECT_THROW(PruefeBTRechnung(z.BTRechnung.Slot(0)), ECalcException);
  // a run over the whole variant keeps it failed
  z.CalcBauteileVar(0);
  EXPECT_TRUE(z.BTRechnung.GetBTRechnung(0, e).bUngueltig);
  lib.lamda["{DAEMMUNG}"] = 0.04;
  flaeche(14);
  EXPECT_FALSE(z.BTRechnung.GetBTRechnung(0, e).bUngueltig);
  z.CalcBauteileVar(0);
  EXPECT_FALSE(z.BTRechnung.GetBTRechnung(0, e).bUngueltig);
  EXPECT_FLOAT_EQ(z.BTRechnung.GetBTRechnung(0, e).Flaeche, 14.0f);
}

// The project's option "alteration of an existing building" reaches the component calculation:
// an existing layer then counts no production (A1-A3) in its life-cycle values.
TEST_F(Regeln, AlterationLeavesOutTheProductionOfExistingLayers) {
  struct TQNG : IQNGMaterialQuelle {
    bool LocateQNGGUID(const QString& guid, TQNGMaterialZeile& row) const override {
      if (guid.compare("Q-HOLZ", Qt::CaseInsensitive) != 0) return false;
      row = TQNGMaterialZeile{};
      row.GUID = guid;
      row.Einheit = "kg";
      row.Dichte = 500;
      row.GWP_A1A3 = -1.5;
      return true;
    }
  } qng;
  TLib lib({{"{HOLZ}", 0.13}});
  z.BauteilKontext.Baustoffe = &lib;
  z.BauteilKontext.QNG = &qng;
  TLayerList layers(1);
  layers[0].BSTData[0].GUID = "{HOLZ}";
  layers[0].BSTData[0].QNG_GUID1 = "Q-HOLZ";
  layers[0].BSTData[0].QNG_F1 = 1;
  layers[0].BSTData[0].QNG_ExistingLayer = true;
  layers[0].Dicke = 100;
  const int a = Add(kindAufbau, {{"Bauteilname", "AW"}, {"BSTMemo", LayersToJSON(layers)}, {"UMemoUsed", true}, {"Ai", 0.13}, {"Aa", 0.04}});
  const int e = Element("Wand Süd", a);
  z.CalcBauteileVar(0);
  EXPECT_NEAR(z.BTRechnung.GetBTRechnung(0, e).SumQNGGWPA1_A3, 0.1 * 500 * -1.5, 1e-4);  // a new building
  z.Daten.Optionen.Aenderung = true;
  z.CalcBauteileVar(0);
  EXPECT_FLOAT_EQ(z.BTRechnung.GetBTRechnung(0, e).SumQNGGWPA1_A3, 0);
}

TEST_F(Regeln, MaterialReplacementAcrossVariantsAndTheProjectMaterialList) {
  TLib lib({{"{ALT}", 0.04}, {"{NEU}", 0.02}});
  z.BauteilKontext.Baustoffe = &lib;
  TLayerList layers(1);
  layers[0].BSTData[0].GUID = "{alt}";
  layers[0].Dicke = 200;
  const QString memo = LayersToJSON(layers);
  const int schichten = Add(kindAufbau, {{"Bauteilname", "W1"}, {"BSTMemo", memo}, {"UMemoUsed", true}, {"Ai", 0.13}, {"Aa", 0.04}});
  const int getippt = Add(kindAufbau, {{"Bauteilname", "W2"}, {"BSTMemo", memo}, {"UMemoUsed", false}, {"UWert", 0.5}});
  TMemTable& bst = z.PTabellen.ProjektBST;
  for (const char* g : {"{ALT}", "{WEG}"}) {
    bst.Append();
    bst.FieldByName("GUID").SetAsString(g);
    bst.FieldByName("Baustoff").SetAsString(QString("im Projekt ") + g);
    bst.Post();
  }
  // the library holds only the new material
  const TBaustoffAusBibliothek bibliothek = [](const QString& guid, TMemTable& t) {
    if (guid != "{NEU}") return false;
    t.Append();
    t.FieldByName("GUID").SetAsString(guid);
    t.FieldByName("Baustoff").SetAsString("aus der Bibliothek");
    t.Post();
    return true;
  };
  const auto liste = [&] {
    QStringList rows;
    for (bst.First(); !bst.Eof(); bst.Next()) rows << bst.FieldByName("Baustoff").AsString();
    rows.sort();
    return rows.join(", ");
  };
  UpdateProjektBST(z, bibliothek);
  EXPECT_EQ(liste(), "im Projekt {ALT}");

  AddVariant(1, "Var 1");
  EXPECT_EQ(ErsetzeBaustoff(z, true, "{ALT}", "{NEU}"), 2);  // master data and variant, not the typed one
  for (int v : {0, 1}) {
    TMemTable& a = *z.Slots.GetCalcTable(v, kindAufbau);
    ASSERT_TRUE(a.Locate("ID", schichten));
    EXPECT_TRUE(a.FieldByName("BSTMemo").AsString().contains("{NEU}")) << v;
    EXPECT_DOUBLE_EQ(a.FieldByName("UWert").AsFloat(), 0.10) << v;  // 1 / 10,17 stored as constructions store it
    ASSERT_TRUE(a.Locate("ID", getippt));
    EXPECT_EQ(a.FieldByName("BSTMemo").AsString(), memo) << v;
    EXPECT_NEAR(a.FieldByName("UWert").AsFloat(), 0.5, 1e-9) << v;
  }
  EXPECT_TRUE(z.Modified());
  UpdateProjektBST(z, bibliothek);
  EXPECT_EQ(liste(), "aus der Bibliothek, im Projekt {ALT}");

  // back in the active variant (the master data) only
  EXPECT_EQ(ErsetzeBaustoff(z, false, "{neu}", "{ALT}"), 1);
  ASSERT_TRUE(z.Slots.GetCalcTable(0, kindAufbau)->Locate("ID", schichten));
  EXPECT_DOUBLE_EQ(z.Slots.GetCalcTable(0, kindAufbau)->FieldByName("UWert").AsFloat(), 0.19);  // 1 / 5,17
  ASSERT_TRUE(z.Slots.GetCalcTable(1, kindAufbau)->Locate("ID", schichten));
  EXPECT_DOUBLE_EQ(z.Slots.GetCalcTable(1, kindAufbau)->FieldByName("UWert").AsFloat(), 0.10);
  EXPECT_EQ(ErsetzeBaustoff(z, true, "", "{NEU}"), 0);
}

namespace {

// The life-cycle positions of the project: a process takes its unit and service life from the
// library's process table; another kind empties process, unit and service life.
TEST_F(Regeln, LifeCyclePositionFollowsItsProcessAndKind) {
  TData library;
  TMemTable& m = library.QNGMaterialTabelle;
  for (const char* f : {"GUID", "Einheit"}) m.AddFieldDef({QString::fromLatin1(f), ftWideString});
  m.AddFieldDef({QStringLiteral("ND"), ftInteger});
  m.CreateTable();
  m.Append();
  m.FieldByName("GUID").SetAsString("{AB-12}");
  m.FieldByName("Einheit").SetAsString("kg");
  m.FieldByName("ND").SetAsInteger(40);
  m.Post();
  TData* saved = Data;
  Data = &library;
  TMemTable& p = T(kindQNG);
  r.HookTableEvents(p, true);
  p.Append();
  p.FieldByName("Bezeichnung").SetAsString("Aufzug");
  p.FieldByName("GUID").SetAsString("{ab-12}");  // case does not matter
  EXPECT_EQ(p.FieldByName("Einheit").AsString(), "kg");
  EXPECT_EQ(p.FieldByName("ND").AsInteger(), 40);
  p.FieldByName("Typ").SetAsInteger(34);
  EXPECT_TRUE(p.FieldByName("GUID").IsNull());
  EXPECT_TRUE(p.FieldByName("Einheit").IsNull());
  EXPECT_TRUE(p.FieldByName("ND").IsNull());
  p.Cancel();
  Data = saved;
}

}  // namespace
