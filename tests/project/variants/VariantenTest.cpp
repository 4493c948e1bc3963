// The variant commands without a window: creating variants as copies, renaming, reordering,
// switching off and deleting them with the texts that name them following, the synchronisation
// modes of a master-data change, the reset and transfer of one entry, the combination of
// variants with its conflicts, the difference display and a variant saved as a project.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "memtable/MemField.h"
#include "project/state/ProjektZustand.h"
#include "project/state/TabellenRegeln.h"
#include "project/storage/ProjektArchiv.h"
#include "project/storage/ProjektDatei.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/variants/VarDiff.h"
#include "project/variants/VarKombi.h"
#include "project/variants/VarName.h"
#include "project/variants/VarSync.h"
#include "project/variants/VariantenVerwaltung.h"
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

constexpr int kHooked[] = {kindZonen, kindFlaechen, kindFenster, kindEnergie, kindWBruecken, kindAufbau, kindFAufbau, kindRaum};

class Varianten : public ::testing::Test {
protected:
  Varianten() : z(prjWG), r(z), verw(z) {
    z.InitNewProjekt({});
    Hook(0);
    aufbau = Add(kindAufbau, {{"Bauteilname", "Wand"}, {"UWert", 0.3}, {"Drucken", true}});
    wandSued = Element("Wand Süd");
    wandNord = Element("Wand Nord");
    kreis = Calc(kindEnergie, {{"Typ", 1}, {"Funktion", 1}, {"Bezeichnung", "Heizkreis"}});
    heizung = Calc(kindEnergie, {{"Typ", 1}, {"Funktion", 3}, {"Bezeichnung", "Übergabe"}, {"SBNr", kreis}, {"W1", 1.0}});
    pv = Calc(kindEnergie, {{"Typ", 5}, {"Funktion", 3}, {"Bezeichnung", "PV Dach"}, {"W1", 5.0}});
  }
  void Hook(int v) {
    for (int kind : kHooked) r.HookTableEvents(*z.Slots.GetVarTable(v, kind), true);
  }
  TMemTable& T(int kind, int v = 0) { return *z.Slots.GetVarTable(v, kind); }
  TMemTable& C(int kind, int v = 0) { return *z.Slots.GetCalcTable(v, kind); }
  int Add(int kind, const QVariantMap& values, int v = 0) {
    TMemTable& t = T(kind, v);
    t.Append();
    for (auto it = values.begin(); it != values.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
    t.Post();
    return t.FieldByName("ID").AsInteger();
  }
  // A row written past the table events (its ID from the counter).
  int Calc(int kind, QVariantMap values, int v = 0) {
    const int id = z.GetNewID();
    values["ID"] = id;
    TMemTable& t = C(kind, v);
    t.Append();
    for (auto it = values.begin(); it != values.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
    t.Post();
    return id;
  }
  int Element(const QString& name) {
    return Add(kindFlaechen, {{"Bauteilname", name}, {"Flaeche", 10.0}, {"AufbauID", aufbau}, {"Ausrichtung", 2}, {"Neigung", 90.0}});
  }
  int Neu(const QString& name, int source = 0) { return verw.NeueVariante({name, name + " (Bericht)", "Kurz 1", "Kurz 2", source}); }
  QVariant Get(int kind, int v, int id, const QString& field) { return C(kind, v).Lookup("ID", {id}, field); }
  void Set(int kind, int v, int id, const QString& field, const QVariant& value) {
    TMemTable& t = C(kind, v);
    ASSERT_TRUE(t.Locate("ID", id));
    t.Edit();
    t.FieldByName(field).SetValue(value);
    t.Post();
  }
  QVariant Row(int nr, const QString& field) { return z.PTabellen.VariantenLookup.Lookup("Nr", {nr}, field); }
  void SetRow(int nr, const QString& field, const QVariant& value) {
    TMemTable& v = z.PTabellen.VariantenTabelle;
    ASSERT_TRUE(v.Locate("Nr", nr));
    v.Edit();
    v.FieldByName(field).SetValue(value);
    v.Post();
  }
  QString Projekt(const QString& field) {
    z.PTabellen.ProjektTabelle.First();
    return z.PTabellen.ProjektTabelle.FieldByName(field).AsString();
  }
  void SetProjekt(const QString& field, const QString& value) {
    z.PTabellen.ProjektTabelle.First();
    z.PTabellen.ProjektTabelle.Edit();
    z.PTabellen.ProjektTabelle.FieldByName(field).SetAsString(value);
    z.PTabellen.ProjektTabelle.Post();
  }

  TTestZustand z;
  TTabellenRegeln r;
  TVariantenVerwaltung verw;
  int aufbau = 0, wandSued = 0, wandNord = 0, kreis = 0, heizung = 0, pv = 0;
};

TEST(VarName, RefusedCharactersNeverGetIntoANameWhetherTypedOrPasted) {
  EXPECT_EQ(FilterVarName("Dach=neu/2;[a]{b}"), "Dachneu2ab");
  EXPECT_EQ(FilterVarName("Außenwand + 10% (neu) Ü-ö'*."), "Außenwand + 10% (neu) Ü-ö'*.");
  EXPECT_EQ(FilterVarName("abcdef", 4), "abcd");
  // A heading keeps the decimal comma; a name does not (it is the key of the index line).
  EXPECT_EQ(FilterVarName("Fenster Uw 0,9=/;", 0, true), "Fenster Uw 0,9");
  EXPECT_EQ(FilterVarName("Fenster Uw 0,9"), "Fenster Uw 09");
  EXPECT_TRUE(VarNameAcceptable(" Var ", "x"));
  EXPECT_FALSE(VarNameAcceptable("STAMMDATEN", "x"));
  EXPECT_FALSE(VarNameAcceptable("Var", "  "));
}

TEST_F(Varianten, CreatedVariantIsACopyWithItsOwnVariantRow) {
  SetRow(0, "n50", 2.5);
  SetRow(0, "Investition", 1000.0);
  SetRow(0, "WBMode", "kein Wert");
  const int v1 = Neu("Variante 1");
  EXPECT_EQ(v1, 1);
  EXPECT_EQ(z.Daten.VariantenListe, (QStringList{"Stammdaten", "Variante 1"}));
  EXPECT_EQ(z.VUeberschrift(1), "Variante 1 (Bericht)");
  // Every row came along with its ID; the built-in zones too.
  EXPECT_EQ(C(kindFlaechen, 1).RecordCount(), 2);
  EXPECT_EQ(Get(kindFlaechen, 1, wandSued, "Bauteilname").toString(), "Wand Süd");
  EXPECT_EQ(z.Slots.Slot(1)->ZonenLookup2.RecordCount(), z.Slots.Slot(0)->ZonenLookup2.RecordCount());
  EXPECT_EQ(T(kindZonen, 1).RecordCount(), 1);  // the range shows the user's zones only
  EXPECT_EQ(C(kindEnergie, 1).RecordCount(), 3);
  // Constructions of a new variant are not marked for printing; the master's stay.
  EXPECT_FALSE(Get(kindAufbau, 1, aufbau, "Drucken").toBool());
  EXPECT_TRUE(Get(kindAufbau, 0, aufbau, "Drucken").toBool());
  EXPECT_DOUBLE_EQ(Row(1, "n50").toDouble(), 2.5);
  EXPECT_TRUE(Row(1, "Investition").isNull());  // a copy of the master data starts without investments
  EXPECT_EQ(Row(1, "KBesch1").toString(), "Kurz 1");
  EXPECT_EQ(Row(1, "WBMode").toString(), "1");
  EXPECT_TRUE(Row(1, "Active").toBool());
  EXPECT_TRUE(z.VarIsDirty[1]);
  // A copy of a variant takes its investments and short texts.
  SetRow(1, "Investition", 500.0);
  SetRow(1, "KBesch5", "Dach");
  const int v2 = Neu("Variante 2", v1);
  EXPECT_DOUBLE_EQ(Row(v2, "Investition").toDouble(), 500.0);
  EXPECT_EQ(Row(v2, "KBesch5").toString(), "Dach");
  // Names that differ only in letter case are duplicates; nothing changes.
  try {
    Neu("VARIANTE 1");
    ADD_FAILURE();
  } catch (const EGUIException& e) {
    EXPECT_EQ(e.Message(), "Diese Variante existiert schon!");
  }
  EXPECT_EQ(z.Daten.VariantenListe.size(), 3);
  EXPECT_EQ(z.NewVarNr(), 3);
}

TEST_F(Varianten, TheTwentyNinthVariantIsTheLast) {
  for (int i = 1; i <= 29; ++i) ASSERT_EQ(Neu(QString("V%1").arg(i)), i);
  EXPECT_THROW(Neu("V30"), EGUIException);
  EXPECT_EQ(z.Daten.VariantenListe.size(), 30);
}

TEST_F(Varianten, RenameReorderSwitchOffAndDeleteKeepTheReferencesTrue) {
  for (const char* n : {"Fenster", "Dach", "Heizung"}) Neu(n);
  for (const char* f : {"VTipp1", "VTippC"}) SetProjekt(f, "Dach");
  SetRow(3, "VReferenz", "Dach");
  SetRow(1, "VReferenz", "Fenster");

  ASSERT_TRUE(verw.RenameVariante(2, "Dach neu", "Dach gedämmt"));
  EXPECT_EQ(z.Daten.VariantenListe, (QStringList{"Stammdaten", "Fenster", "Dach neu", "Heizung"}));
  EXPECT_EQ(z.Daten.VarIndexListe[2], "Dach neu=2/Dach gedämmt");
  EXPECT_EQ(Projekt("VTipp1"), "Dach neu");
  EXPECT_EQ(Projekt("VTippC"), "Dach neu");
  EXPECT_EQ(Row(3, "VReferenz").toString(), "Dach neu");
  EXPECT_EQ(Row(1, "VReferenz").toString(), "Fenster");
  // The heading alone; a duplicate name is refused.
  ASSERT_TRUE(verw.RenameVariante(1, "Fenster", "Neue Fenster"));
  EXPECT_EQ(z.VUeberschrift(1), "Neue Fenster");
  EXPECT_FALSE(verw.RenameVariante(1, "Fenster", "Neue Fenster"));
  EXPECT_THROW(verw.RenameVariante(1, "heizung", "x"), EGUIException);

  // The last variant dragged to the top.
  verw.MoveVariante(3, 1);
  verw.WriteVariantOrder();
  EXPECT_EQ(z.Daten.VariantenListe, (QStringList{"Stammdaten", "Heizung", "Fenster", "Dach neu"}));
  EXPECT_EQ(z.Daten.ProjektIniFile.ReadSection("VARIANTEN"), z.Daten.VariantenListe);
  EXPECT_EQ(z.VNrOf("Dach neu"), 2);

  verw.SetVariantActive(3, false);
  EXPECT_FALSE(z.VIsActive(3));
  EXPECT_TRUE(z.VIsActive(1));

  // Report modules of and about the variant go with it.
  TMemTable& b = z.PTabellen.CalcBerichtTabelle;
  for (auto [variante, filter] : {std::pair{2, 0}, {1, 2}, {1, 1}}) {
    b.Append();
    b.FieldByName("ID").SetValue(z.GetNewID());
    b.FieldByName("Variante").SetAsInteger(variante);
    b.FieldByName("VarFilter").SetAsInteger(filter);
    b.Post();
  }
  verw.VarianteLoeschen(2);
  EXPECT_EQ(z.Daten.VariantenListe, (QStringList{"Stammdaten", "Heizung", "Fenster"}));
  EXPECT_EQ(z.Slots.Slot(2), nullptr);
  EXPECT_EQ(b.RecordCount(), 1);
  EXPECT_EQ(Projekt("VTipp1"), "(keine)");
  EXPECT_EQ(Projekt("VTippC"), "(keine)");
  EXPECT_EQ(Row(3, "VReferenz").toString(), "Stammdaten");
  EXPECT_TRUE(Row(2, "KBesch1").isNull());  // the row stays, empty
  for (int nr : z.VariantNumbers()) EXPECT_NO_THROW(z.VNrOf(Row(nr, "VReferenz").toString().isEmpty() ? "Stammdaten" : Row(nr, "VReferenz").toString()));
  // The freed number is the next one's, with a fresh row.
  EXPECT_EQ(Neu("Neu"), 2);
  EXPECT_TRUE(Row(2, "Active").toBool());
  EXPECT_EQ(Row(2, "VReferenz").toString().isEmpty() ? QString("Stammdaten") : Row(2, "VReferenz").toString(), "Stammdaten");
}

// A change of the master data in each synchronisation mode: variant 1 never touched the field,
// variant 2 changed it itself. In the list modes the list holds the variant at `listed`.
TEST_F(Varianten, SynchronisationModesOverAZoneAnElementAndAServicesRow) {
  struct TCase {
    TSyncMode mode;
    int listed;
    bool v1Follows, v2Follows;
    bool servicesV2Follows;  // services rows are copied whole
  };
  const TCase cases[] = {{symAll, 0, true, true, true},
                         {symNone, 0, false, false, false},
                         {symList, 2, false, true, true},
                         {symAllNoChange, 0, true, false, true},
                         {symListNoChange, 1, true, false, false}};
  Neu("V1");
  Neu("V2");
  const int zone = 5;
  struct TField {
    int kind, id;
    const char* field;
    double original, own, changed;
  };
  const TField fields[] = {{kindZonen, zone, "Luftwechsel", 0.7, 0.5, 0.9},
                           {kindFlaechen, wandSued, "Flaeche", 10, 20, 12},
                           {kindEnergie, heizung, "W1", 1, 2, 3}};
  double value = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.mode));
    r.AskSyncMode = [&](bool) {
      r.VarSyncArray.fill(false);
      if (c.listed) r.VarSyncArray[size_t(c.listed)] = true;
      return c.mode;
    };
    z.Daten.Optionen.SyncMode = 2;  // ask
    for (const TField& f : fields) {
      SCOPED_TRACE(f.field);
      value += 1;  // every round starts from values of its own
      const double original = f.original + value, own = f.own + value, changed = f.changed + value;
      for (int v : {0, 1}) Set(f.kind, v, f.id, f.field, original);
      Set(f.kind, 2, f.id, f.field, own);
      TMemTable& t = T(f.kind);
      t.CheckPoint();
      ASSERT_TRUE(t.Locate("ID", f.id));
      t.Edit();
      t.FieldByName(f.field).SetAsFloat(changed);
      t.Post();
      const bool v2 = f.kind == kindEnergie ? c.servicesV2Follows : c.v2Follows;
      EXPECT_DOUBLE_EQ(Get(f.kind, 1, f.id, f.field).toDouble(), c.v1Follows || (f.kind == kindEnergie && c.mode == symAll) ? changed : original);
      EXPECT_DOUBLE_EQ(Get(f.kind, 2, f.id, f.field).toDouble(), v2 ? changed : own);
    }
  }
}

TEST_F(Varianten, ResetAndTransferOfOneEntry) {
  Neu("V1");
  Neu("V2");
  z.Daten.AktiveVariante = 1;
  Hook(1);
  QStringList undo;
  TVarSync sync(z, r);
  sync.CreateUndoStream = [&](const QString& d) { undo << d; };
  Set(kindFlaechen, 1, wandSued, "Flaeche", 33.0);
  ASSERT_TRUE(T(kindFlaechen, 1).Locate("ID", wandSued));
  // Transfer into variant 2, then reset variant 1 to the master data.
  z.VarIsDirty.fill(false);
  EXPECT_TRUE(sync.Apply(kindFlaechen, {false, true, {2}, false}));
  EXPECT_DOUBLE_EQ(Get(kindFlaechen, 2, wandSued, "Flaeche").toDouble(), 33.0);
  EXPECT_TRUE(z.VarIsDirty[2]);
  EXPECT_TRUE(sync.Apply(kindFlaechen, {true, false, {}, false}));
  EXPECT_DOUBLE_EQ(Get(kindFlaechen, 1, wandSued, "Flaeche").toDouble(), 10.0);
  EXPECT_EQ(undo, (QStringList{"Rückgängig Synchronisieren: Bauteil Wand Süd", "Rückgängig Synchronisieren: Bauteil Wand Süd"}));
  // A circuit is refused and nothing follows.
  ASSERT_TRUE(T(kindEnergie, 1).Locate("ID", kreis));
  EXPECT_FALSE(sync.Apply(kindEnergie, {true, false, {}, false}));
  EXPECT_EQ(z.errors.value(0), "Kreise und Erzeugungseinheiten können nicht synchronisiert werden.");
  EXPECT_EQ(undo.size(), 2);
  // An entry of the variant's own: asked, then deleted.
  const int eigen = Calc(kindFlaechen, {{"Bauteilname", "Gaube"}, {"Flaeche", 3.0}, {"AufbauID", aufbau}}, 1);
  ASSERT_TRUE(T(kindFlaechen, 1).Locate("ID", eigen));
  EXPECT_TRUE(sync.Apply(kindFlaechen, {true, false, {}, false}));
  EXPECT_EQ(z.asked.last(), "Der Eintrag ist in den Stammdaten nicht vorhanden. Soll der Eintrag in der Variante gelöscht werden?");
  EXPECT_FALSE(C(kindFlaechen, 1).Locate("ID", eigen));
}

TEST_F(Varianten, CombinationTakesEveryChangeAndStopsAtAConflict) {
  for (const char* n : {"Süd", "Nord", "Heizung", "Auch Süd", "Anbau"}) Neu(n);
  Set(kindFlaechen, 1, wandSued, "Flaeche", 11.0);
  Set(kindFlaechen, 2, wandNord, "Flaeche", 22.0);
  Set(kindEnergie, 3, heizung, "W1", 7.0);
  Set(kindEnergie, 3, pv, "W1", 9.0);
  Set(kindFlaechen, 4, wandSued, "Flaeche", 44.0);
  Calc(kindFlaechen, {{"Bauteilname", "Anbau"}, {"Flaeche", 5.0}, {"AufbauID", aufbau}}, 5);
  const int neuerAufbau = Calc(kindAufbau, {{"Bauteilname", "Dämmung"}, {"UWert", 0.2}}, 2);
  QList<int> activated;
  TVarKombi kombi(z, verw);
  kombi.Activate = [&](int nr) {
    activated << nr;
    z.Daten.AktiveVariante = nr;
  };

  const int k = kombi.Kombiniere({{1, 2}, 3, 0, "Kombi", "Kombination"});
  EXPECT_EQ(k, 6);
  EXPECT_EQ(z.AktiveVariante(), k);
  EXPECT_DOUBLE_EQ(Get(kindFlaechen, k, wandSued, "Flaeche").toDouble(), 11.0);
  EXPECT_DOUBLE_EQ(Get(kindFlaechen, k, wandNord, "Flaeche").toDouble(), 22.0);
  EXPECT_EQ(Get(kindAufbau, k, neuerAufbau, "Bauteilname").toString(), "Dämmung");  // an added construction is appended
  EXPECT_DOUBLE_EQ(Get(kindEnergie, k, heizung, "W1").toDouble(), 7.0);  // services of variant 3
  EXPECT_EQ(Row(k, "KombiBit").toLongLong(), (1 << 1) | (1 << 2) | (1 << 3));

  // Services of 3 and photovoltaics of the master data's copy in variant 1: only the PV rows change.
  const int k2 = kombi.Kombiniere({{}, 3, 1, "Kombi PV", "PV"});
  EXPECT_DOUBLE_EQ(Get(kindEnergie, k2, heizung, "W1").toDouble(), 7.0);
  EXPECT_DOUBLE_EQ(Get(kindEnergie, k2, pv, "W1").toDouble(), 5.0);
  EXPECT_EQ(Row(k2, "KombiBit").toLongLong(), (1 << 1) | (1 << 3));

  // Two variants that changed the same element.
  const QStringList before = z.Daten.VariantenListe;
  try {
    kombi.Kombiniere({{1, 4}, 0, 0, "Konflikt", "Konflikt"});
    ADD_FAILURE();
  } catch (const EGUIException& e) {
    EXPECT_EQ(e.Message(), "Fehler beim Kombinieren der Variante.\r\nVariante \"Auch Süd\":\r\nEs sind in den angegebenen Varianten mehrmals "
                           "gleiche Einträge bei den Bauteilen geändert worden.\r\n(Wand Süd)\r\nBitte nur Varianten ohne sich "
                           "überkreuzende Änderungen auswählen.");
  }
  EXPECT_EQ(z.Daten.VariantenListe, before);
  EXPECT_EQ(z.AktiveVariante(), 0);
  EXPECT_EQ(z.Slots.Slot(8), nullptr);
  // A variant with an element of its own.
  try {
    kombi.Kombiniere({{5}, 0, 0, "Mit Anbau", "x"});
    ADD_FAILURE();
  } catch (const EGUIException& e) {
    EXPECT_TRUE(e.Message().contains("Die Anzahl bei den Bauteilen in den Varianten stimmt nicht überein.")) << e.Message().toStdString();
  }
  EXPECT_THROW(kombi.Kombiniere({{1}, 0, 0, "süd", "x"}), EGUIException);  // registered name
  // The same construction changed in two variants: the message names the kind in the plural.
  Set(kindAufbau, 1, aufbau, "UWert", 0.25);
  Set(kindAufbau, 2, aufbau, "UWert", 0.35);
  try {
    kombi.Kombiniere({{1, 2}, 0, 0, "Aufbauten", "x"});
    ADD_FAILURE();
  } catch (const EGUIException& e) {
    EXPECT_TRUE(e.Message().contains("gleiche Einträge bei den Bauteilaufbauten geändert worden.")) << e.Message().toStdString();
  }
}

TEST_F(Varianten, DifferenceDisplay) {
  Neu("V1");
  Neu("V2");
  // Master data active: the list of variants in which the current row differs.
  ASSERT_TRUE(T(kindFlaechen).Locate("ID", wandSued));
  EXPECT_EQ(VarChangesText(z, kindFlaechen).Text, "(keine Änderung in den Varianten)");
  Set(kindFlaechen, 2, wandSued, "Flaeche", 10.0000005);  // within the tolerance
  EXPECT_EQ(VarChangesText(z, kindFlaechen).Text, "(keine Änderung in den Varianten)");
  Set(kindFlaechen, 2, wandSued, "Flaeche", 10.5);
  ASSERT_TRUE(C(kindFlaechen, 1).Locate("ID", wandSued));
  C(kindFlaechen, 1).Delete();
  ASSERT_TRUE(T(kindFlaechen).Locate("ID", wandSued));
  EXPECT_EQ(VarChangesText(z, kindFlaechen).Text, "V1 (fehlt); V2; ");
  // A switch the master's row holds as false and the variants' copies without a value: no change
  // (opening a project listed every services row as changed in every variant).
  Set(kindEnergie, 0, kreis, "InvestMemoUsed", false);
  ASSERT_TRUE(C(kindEnergie, 1).Locate("ID", kreis));
  ASSERT_TRUE(C(kindEnergie, 1).FieldByName("InvestMemoUsed").IsNull());
  ASSERT_TRUE(T(kindEnergie).Locate("ID", kreis));
  EXPECT_EQ(VarChangesText(z, kindEnergie).Text, "(keine Änderung in den Varianten)");
  Set(kindEnergie, 2, kreis, "InvestMemoUsed", true);
  ASSERT_TRUE(T(kindEnergie).Locate("ID", kreis));
  EXPECT_EQ(VarChangesText(z, kindEnergie).Text, "V2; ");

  // Variant active: changed, unchanged, not in the master data; the fields that differ.
  z.Daten.AktiveVariante = 2;
  ASSERT_TRUE(T(kindFlaechen, 2).Locate("ID", wandSued));
  TStammdatenDiff d = ShowStammdatenDiff(z, kindFlaechen);
  EXPECT_EQ(d.Info, "Dieses Bauteil ist gegenüber den Stammdaten verändert.");
  EXPECT_TRUE(d.SyncEnabled);
  EXPECT_EQ(d.Fields, QSet<QString>{"Flaeche"});
  Set(kindFlaechen, 2, wandSued, "Flaeche", 10.000005);  // the row differs, no control beyond 1e-5
  ASSERT_TRUE(T(kindFlaechen, 2).Locate("ID", wandSued));
  d = ShowStammdatenDiff(z, kindFlaechen);
  EXPECT_TRUE(d.SyncEnabled);
  EXPECT_TRUE(d.Fields.isEmpty());
  ASSERT_TRUE(T(kindFlaechen, 2).Locate("ID", wandNord));
  d = ShowStammdatenDiff(z, kindFlaechen);
  EXPECT_EQ(d.Info, "Dieses Bauteil ist gegenüber den Stammdaten unverändert.");
  EXPECT_FALSE(d.SyncEnabled);
  const int eigen = Calc(kindFlaechen, {{"Bauteilname", "Gaube"}, {"Flaeche", 3.0}, {"AufbauID", aufbau}}, 2);
  ASSERT_TRUE(T(kindFlaechen, 2).Locate("ID", eigen));
  d = ShowStammdatenDiff(z, kindFlaechen);
  EXPECT_EQ(d.Info, "Dieses Bauteil ist in den Stammdaten nicht vorhanden.");
  EXPECT_TRUE(d.AllFields);

  // The building data of the variant row.
  SetRow(0, "n50", 2.0);
  SetRow(2, "n50", 2.0);
  SetRow(2, "DKategorie", 4);
  SetRow(2, "n50", Row(0, "n50").toDouble() + 0.00005);
  EXPECT_EQ(GebaeudeDiffs(z), QSet<QString>{"DKategorie"});
  z.Daten.AktiveVariante = 0;
  EXPECT_TRUE(GebaeudeDiffs(z).isEmpty());
}

TEST_F(Varianten, VariantSavedAsAProjectOpensWithItsTablesAsTheMasterData) {
  Neu("Gedämmt");
  Set(kindFlaechen, 1, wandSued, "Flaeche", 42.0);
  z.Daten.AktiveVariante = 1;
  QTemporaryDir dir;
  const QString file = dir.filePath("gedaemmt.prj");
  WriteFileAtomically(file, TProjektArchiv(z, z.Daten).SaveVarianteAsProjekt());
  TTestZustand b(prjWG);
  b.Daten.SetFileName(file);
  TProjektDatei(b, b.Daten).LoadProjekt();
  EXPECT_EQ(b.Daten.VariantenListe, QStringList{"Stammdaten"});
  EXPECT_DOUBLE_EQ(b.Slots.GetCalcTable(0, kindFlaechen)->Lookup("ID", {wandSued}, "Flaeche").toDouble(), 42.0);
  EXPECT_EQ(b.Slots.GetCalcTable(0, kindFlaechen)->RecordCount(), 2);
  // The open project is unchanged.
  EXPECT_DOUBLE_EQ(Get(kindFlaechen, 0, wandSued, "Flaeche").toDouble(), 10.0);
  EXPECT_EQ(z.Daten.VariantenListe.size(), 2);
}

}  // namespace
