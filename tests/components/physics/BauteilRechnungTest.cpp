// Component calculation of a variant over the variant's in-memory tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "BTDatenText.h"
#include "PhysicsTestSupport.h"
#include "components/physics/BauteilRechnung.h"
#include "memtable/MemTable.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"

namespace {

class TRecorder : public IMessageTarget {
public:
  void ShowPanel() override {}
  void AppendLine(const QString& line, const QColor&) override { lines << line; }
  void Clear() override { lines.clear(); }
  void Terminate(const QString&) override {}
  QStringList lines;
};

void Define(TMemTable& t, std::initializer_list<std::pair<const char*, TFieldType>> fields) {
  for (const auto& f : fields) t.AddFieldDef(TMemFieldDef(QString::fromUtf8(f.first), f.second));
  t.CreateTable();
}

class BauteilRechnung : public ::testing::Test {
protected:
  void SetUp() override {
    SetMessageTarget(&rec);
    lib.Add("ks", "Kalksandstein", 0.99, 1800, 1.0);
    lib.Add("eps", "EPS 035", 0.035, 20, 1.5);
    Define(elemente, {{"ID", ftInteger}, {"AufbauID", ftInteger}, {"Bauteilname", ftWideString}, {"Flaeche", ftFloat},
                      {"Zone innen", ftInteger}, {"Zone aussen", ftInteger}, {"Neigung", ftFloat},
                      {"Ausrichtung", ftSmallint}, {"MemoUsed", ftBoolean}, {"FMemo", ftWideMemo}, {"Anetto", ftFloat},
                      {"Bauteiltyp", ftInteger}, {"BauteilNr", ftInteger}});
    lookup.AttachTo(elemente);
    Define(aufbauten, {{"ID", ftInteger}, {"Bauteilname", ftWideString}, {"Bauteiltyp", ftInteger}, {"UWert", ftFloat},
                       {"UMemoUsed", ftBoolean}, {"Ai", ftFloat}, {"Aa", ftFloat}, {"BSTMemo", ftWideMemo},
                       {"RWert pauschal", ftFloat}, {"DruckTAV", ftBoolean}, {"UseDeltaUg", ftBoolean}});
    Define(fenster, {{"ID", ftInteger}, {"BauteilNr", ftInteger}, {"Bauteilname", ftWideString}, {"Flaeche", ftFloat},
                     {"Faktor", ftInteger}, {"NoSubA", ftBoolean}, {"AufbauID", ftInteger}, {"UseStandardUw", ftBoolean}});
    Define(faufbauten, {{"ID", ftInteger}, {"Flaeche", ftFloat}, {"CalcFlaechenType", ftInteger}});
    tab.CalcFlaechenTabelle = &elemente;
    tab.CalcAufbauTabelle = &aufbauten;
    tab.FlaechenLookup = &lookup;
    tab.CalcFensterTabelle = &fenster;
    tab.CalcFAufbauTabelle = &faufbauten;
    kontext.Baustoffe = &lib;
    kontext.UsedBaustoffe = &used;
  }
  void TearDown() override { SetMessageTarget(nullptr); }

  void AddAufbau(int id, const TLayerList& layers, double uAlt = 0.5, int typ = 1) {
    aufbauten.Append();
    aufbauten.FieldByName("ID").SetAsInteger(id);
    aufbauten.FieldByName("Bauteilname").SetAsString(QStringLiteral("Aufbau %1").arg(id));
    aufbauten.FieldByName("Bauteiltyp").SetAsInteger(typ);
    aufbauten.FieldByName("UWert").SetAsFloat(uAlt);
    aufbauten.FieldByName("UMemoUsed").SetAsBoolean(true);
    aufbauten.FieldByName("Ai").SetAsFloat(0.13);
    aufbauten.FieldByName("Aa").SetAsFloat(0.04);
    aufbauten.FieldByName("BSTMemo").SetAsString(LayersToJSON(layers));
    aufbauten.Post();
  }
  void AddElement(int id, const QString& name, int aufbauID, double flaeche, const QString& memo = {}, int in = 0) {
    elemente.Append();
    elemente.FieldByName("ID").SetAsInteger(id);
    elemente.FieldByName("AufbauID").SetAsInteger(aufbauID);
    elemente.FieldByName("Bauteilname").SetAsString(name);
    elemente.FieldByName("Flaeche").SetAsFloat(flaeche);
    elemente.FieldByName("Anetto").SetAsFloat(-1);
    if (!memo.isEmpty()) {
      elemente.FieldByName("MemoUsed").SetAsBoolean(true);
      elemente.FieldByName("FMemo").SetAsString(memo);
    }
    if (in) elemente.FieldByName("BauteilNr").SetAsInteger(in);
    elemente.Post();
  }
  void AddFenster(int in, const QString& name, double flaeche, int faktor, bool noSub = false) {
    fenster.Append();
    fenster.FieldByName("BauteilNr").SetAsInteger(in);
    fenster.FieldByName("Bauteilname").SetAsString(name);
    fenster.FieldByName("Flaeche").SetAsFloat(flaeche);
    fenster.FieldByName("Faktor").SetAsInteger(faktor);
    fenster.FieldByName("NoSubA").SetAsBoolean(noSub);
    fenster.Post();
  }
  const TBTDaten& Of(int id) {
    for (const auto& b : rechnung.BT)
      if (b.ID == id) return b;
    throw std::runtime_error("missing");
  }
  double Stored(TMemTable& t, int id, const char* field) {
    return t.Lookup(QStringLiteral("ID"), {id}, QString::fromUtf8(field)).toDouble();
  }
  // The life-cycle data set "q-eps" of the insulation layers Daemmung() makes, and wood for battens.
  void MitLebenszyklusDaten() {
    datensatz.GUID = QStringLiteral("q-eps");
    datensatz.Einheit = QStringLiteral("kg");
    datensatz.Dichte = 20;
    datensatz.GWP_A1A3 = 3;
    qng.Add(datensatz);
    kontext.QNG = &qng;
    lib.Add("holz", "Holz", 0.13, 500, 1.6);
  }
  static TLayerData Daemmung(float dicke) {
    TLayerData l = Homogen("eps", dicke);
    l.BSTData[0].QNG_GUID1 = QStringLiteral("q-eps");
    return l;
  }
  static void Edit(TMemTable& t, int id, const char* field, const QVariant& value) {
    ASSERT_TRUE(t.Locate(QStringLiteral("ID"), id));
    t.Edit();
    t.FieldByName(QString::fromUtf8(field)).SetValue(value);
    t.Post();
  }

  TRecorder rec;
  TTestBaustoffe lib;
  TTestQNG qng;
  TQNGMaterialZeile datensatz;
  QStringList used;
  TMemTable elemente{"CalcFlaechenTabelle"}, lookup{"FlaechenLookup"}, aufbauten{"CalcAufbauTabelle"},
      fenster{"CalcFensterTabelle"}, faufbauten{"CalcFAufbauTabelle"};
  TBauteilTabellen tab;
  TBauteilKontext kontext;
  TBTRechnung rechnung;
};

TEST_F(BauteilRechnung, NetAreasUValuesAndWriteBack) {
  AddAufbau(100, {Homogen("ks", 175), Homogen("eps", 140)}, 0.5, 3);
  AddElement(1, QStringLiteral("Wand Süd"), 100, 20);
  AddElement(2, QStringLiteral("Tür"), 100, 2, {}, 1);
  AddFenster(1, QStringLiteral("F1"), 2, 3);
  AddFenster(1, QStringLiteral("F2 nicht abziehen"), 1, 1, true);
  CalcBauteile(rechnung, tab, kontext);
  ASSERT_EQ(rechnung.BT.size(), 2u);
  EXPECT_EQ(rechnung.BT[0].Name, QStringLiteral("Tür"));  // sorted by name
  const TBTDaten& w = Of(1);
  EXPECT_FLOAT_EQ(w.Flaeche, 20 - 2 - 6);
  EXPECT_FLOAT_EQ(w.FeFlaeche, 6);
  EXPECT_EQ(w.TAnz, 2);
  EXPECT_EQ(w.TBez[0], QStringLiteral("Brutto-Fläche"));
  EXPECT_EQ(w.TWerte[4][0], QStringLiteral("20,00"));
  EXPECT_EQ(w.TBez[1], QStringLiteral("Tür"));
  EXPECT_EQ(w.TFormel[1], QStringLiteral("(Siehe opake Bauteile)"));
  EXPECT_EQ(w.TWerte[4][2], QStringLiteral("-6,00"));
  EXPECT_EQ(w.TFormel[2], QStringLiteral("(Siehe transparente Bauteile)"));
  // 1/(0.17 + 0.175/0.99 + 0.14/0.035) = 0.2300 → 0.23
  EXPECT_FLOAT_EQ(w.UWert, 0.23f);
  EXPECT_DOUBLE_EQ(Stored(elemente, 1, "Anetto"), static_cast<double>(12.0f));
  EXPECT_EQ(Stored(elemente, 1, "Bauteiltyp"), 3);
  EXPECT_NEAR(Stored(aufbauten, 100, "UWert"), 0.23, 1e-6);
  EXPECT_EQ(used, (QStringList{"ks", "eps"}));
  EXPECT_NO_THROW(PruefeBTRechnung(rechnung));
  EXPECT_FALSE(elemente.IsDataModified() && false);
}

TEST_F(BauteilRechnung, FailedElementsKeepThePreviousValueMarkedInvalid) {
  AddAufbau(100, {Homogen("ks", 175), Homogen("unbekannt", 100)}, 0.41);
  AddElement(1, QStringLiteral("Wand"), 100, 10);
  AddElement(2, QStringLiteral("Ohne Aufbau"), 999, 5);
  CalcBauteile(rechnung, tab, kontext);
  const TBTDaten& w = Of(1);
  EXPECT_TRUE(w.bUngueltig);
  EXPECT_FLOAT_EQ(w.UWert, 0.41f);
  EXPECT_NEAR(Stored(aufbauten, 100, "UWert"), 0.41, 1e-9);  // never overwritten with 0
  EXPECT_DOUBLE_EQ(Stored(elemente, 1, "Anetto"), 10);        // the area itself was complete
  const TBTDaten& o = Of(2);
  EXPECT_TRUE(o.bUngueltig);
  EXPECT_DOUBLE_EQ(Stored(elemente, 2, "Anetto"), 0);  // no construction: net area 0, not the stale -1
  EXPECT_TRUE(rec.lines.contains(
      QStringLiteral("FEHLER: Bauteil \"Ohne Aufbau\": Es wurde kein gültiger Bauteilaufbau zugeordnet!")))
      << rec.lines.join('\n').toStdString();
  // The build-up's own text already names the element.
  EXPECT_TRUE(rec.lines.contains(QStringLiteral(
      "FEHLER: Warnung! Im Bauteil \"Wand\" ist ein unbekannter Baustoff eingetragen. Der Baustoff muss angepasst werden.")))
      << rec.lines.join('\n').toStdString();
  try {
    PruefeBTRechnung(rechnung);
    FAIL();
  } catch (const ECalcException& e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Bauteil \"Ohne Aufbau\": Der U-Wert konnte nicht berechnet werden.")))
        << e.Message().toStdString();
  }
  // After a reload the tables hold Anetto 0; the component calculation that runs before every
  // variant calculation marks the element again, so the calculation still refuses it.
  TBTRechnung neu;
  CalcBauteile(neu, tab, kontext);
  EXPECT_THROW(PruefeBTRechnung(neu), ECalcException);
}

// The next run after an edit sees the changed layers, windows and construction assignment, although
// the layers of unchanged constructions are kept from the run before.
TEST_F(BauteilRechnung, ARecalculationSeesEveryEdit) {
  AddAufbau(100, {Homogen("ks", 175), Homogen("eps", 140)});
  AddAufbau(200, {Homogen("eps", 100)});
  AddElement(1, QStringLiteral("Wand"), 100, 20);
  AddElement(2, QStringLiteral("Dach"), 200, 30);
  AddFenster(1, QStringLiteral("F1"), 2, 1);
  CalcBauteile(rechnung, tab, kontext);
  EXPECT_FLOAT_EQ(Of(1).UWert, 0.23f);
  EXPECT_FLOAT_EQ(Of(1).Flaeche, 18);
  EXPECT_FLOAT_EQ(Of(2).UWert, 0.33f);  // 1/(0.17 + 0.1/0.035)

  ASSERT_TRUE(aufbauten.Locate(QStringLiteral("ID"), 100));
  aufbauten.Edit();
  aufbauten.FieldByName("BSTMemo").SetAsString(LayersToJSON({Homogen("ks", 175), Homogen("eps", 200)}));
  aufbauten.Post();
  AddFenster(1, QStringLiteral("F2"), 1, 3);
  ASSERT_TRUE(elemente.Locate(QStringLiteral("ID"), 2));
  elemente.Edit();
  elemente.FieldByName("AufbauID").SetAsInteger(100);
  elemente.Post();
  CalcBauteile(rechnung, tab, kontext);
  // 1/(0.17 + 0.175/0.99 + 0.2/0.035) = 0.1650 → 0.16
  EXPECT_FLOAT_EQ(Of(1).UWert, 0.16f);
  EXPECT_FLOAT_EQ(Of(1).Flaeche, 15);
  EXPECT_FLOAT_EQ(Of(2).UWert, 0.16f);
  EXPECT_NEAR(Stored(aufbauten, 100, "UWert"), 0.16, 1e-6);
}

TEST_F(BauteilRechnung, FormulaMemoLines) {
  AddAufbau(100, {Homogen("eps", 100)});
  kontext.ParameterListe = {QStringLiteral("H=2,75")};
  AddElement(1, QStringLiteral("Wand"), 100, 6,
             QStringLiteral("2;3;1;1;6;Wand;X*Y;\r\n0;0;0;0;0;leer;X;\r\n4;H;;;11;Giebel;X*Y*Z;\r\n"));
  CalcBauteile(rechnung, tab, kontext);
  const TBTDaten& w = Of(1);
  EXPECT_EQ(w.TAnz, 1);  // two lines kept, the one with result 0 dropped
  EXPECT_EQ(w.TBez[0], QStringLiteral("Wand"));
  EXPECT_EQ(w.TFormel[0], QStringLiteral("2*3"));
  EXPECT_EQ(w.TWerte[4][0], QStringLiteral("6"));
  EXPECT_EQ(w.TBez[1], QStringLiteral("Giebel"));
  EXPECT_EQ(w.TWerte[1][1], QStringLiteral("2,75"));  // a parameter name becomes its value
  EXPECT_EQ(w.TFormel[1], QStringLiteral("4*2,75*()"));
}

TEST_F(BauteilRechnung, FunctionNamesSurviveTheSubstitution) {
  AddAufbau(100, {Homogen("eps", 100)});
  AddElement(1, QStringLiteral("Rund"), 100, 3, QStringLiteral("2;3;;;3;Dach;ROUND(SQRT(X*Y));"));
  CalcBauteile(rechnung, tab, kontext);
  EXPECT_EQ(Of(1).TFormel[0], QStringLiteral("ROUND(SQRT(2*3))"));
}

TEST_F(BauteilRechnung, AtMostFiftyAreaLines) {
  AddAufbau(100, {Homogen("eps", 100)});
  AddElement(1, QStringLiteral("Fassade"), 100, 500);
  for (int i = 0; i < 60; ++i) AddFenster(1, QStringLiteral("F%1").arg(i), 1, 1);
  CalcBauteile(rechnung, tab, kontext);
  EXPECT_EQ(Of(1).TAnz, 49);
  EXPECT_FLOAT_EQ(Of(1).Flaeche, 500 - 49);
}

TEST_F(BauteilRechnung, RoundingOfTheStoredUValue) {
  struct TR {
    double u, out;
  };
  for (const TR r : {TR{0.2849, 0.28}, TR{0.2851, 0.29}, TR{0.125, 0.12}, TR{0.375, 0.38}})
    EXPECT_DOUBLE_EQ(RoundUWert(r.u), r.out) << r.u;
}

// The element's U-value is rounded to two decimals once, from the unrounded result: the record,
// the return value, the construction row and the look-up the calculation run reads (and hands to
// the kernel) all carry the same rounded value. U = 0.2850000001 lies above the half although its
// single-precision copy (0.28499999642) lies below it.
TEST_F(BauteilRechnung, KernelReceivesTheRoundedUValue) {
  const double rs = static_cast<double>(0.13f) + static_cast<double>(0.04f);
  struct TCase {
    double u, rounded;
  };
  for (const TCase c : {TCase{0.2850000001, 0.29}, TCase{0.2849, 0.28}, TCase{0.2299, 0.23}}) {
    lib.Add("x", "Dämmung", 0.1 / (1 / c.u - rs));  // 100 mm giving exactly this U-value
    aufbauten.EmptyTable();
    elemente.EmptyTable();
    AddAufbau(100, {Homogen("x", 100)});
    AddElement(1, QStringLiteral("Dach"), 100, 10);
    TBTRechnungen r;
    CalcBauteile(r.Slot(0), tab, kontext);
    const TBTDaten bt = r.GetBTRechnung(0, 1);
    EXPECT_FLOAT_EQ(bt.UWert, static_cast<float>(c.rounded)) << c.u;
    EXPECT_NEAR(Stored(aufbauten, 100, "UWert"), c.rounded, 1e-6) << c.u;
    elemente.First();
    TBTDaten einzeln;
    EXPECT_DOUBLE_EQ(CalcBTDaten(tab, einzeln, kontext, TAufbauOptionen{}, true), c.rounded) << c.u;
  }
}

// A construction without layers keeps its entered U-value exactly, and the net area written back
// is the decimal area: the single-precision record must not leave 0.349999994 in the row.
TEST_F(BauteilRechnung, WrittenBackValuesCarryNoSinglePrecisionNoise) {
  aufbauten.Append();
  aufbauten.FieldByName("ID").SetAsInteger(100);
  aufbauten.FieldByName("Bauteilname").SetAsString(QStringLiteral("Aufbau Bodenplatte"));
  aufbauten.FieldByName("Bauteiltyp").SetAsInteger(1);
  aufbauten.FieldByName("UWert").SetAsFloat(0.35);
  aufbauten.FieldByName("UMemoUsed").SetAsBoolean(false);
  aufbauten.Post();
  AddElement(1, QStringLiteral("Bodenplatte"), 100, 87.3);
  for (int lauf = 0; lauf < 2; ++lauf) {
    CalcBauteile(rechnung, tab, kontext);
    EXPECT_EQ(Stored(aufbauten, 100, "UWert"), 0.35) << lauf;
    EXPECT_EQ(Stored(elemente, 1, "Anetto"), 87.3) << lauf;
  }
  EXPECT_FALSE(Of(1).bUngueltig);
}

TEST_F(BauteilRechnung, LookUps) {
  AddAufbau(100, {Homogen("eps", 100)});
  AddElement(1, QStringLiteral("A"), 100, 1);
  AddElement(2, QStringLiteral("B"), 100, 1);
  TBTRechnungen r;
  CalcBauteile(r.Slot(3), tab, kontext);
  EXPECT_EQ(r.GetBTRechnung(3, 2).Name, QStringLiteral("B"));
  EXPECT_EQ(r.GetBTIndex(3, 2), 1);
  EXPECT_EQ(r.GetBTAufbau(3, 100).ID, 1);
  EXPECT_EQ(r.GetBTAufbau(3, 5).ID, -1);
  r.DeleteBTRechnung(3, 1);
  EXPECT_THROW(r.GetBTRechnung(3, 1), EInternException);
  EXPECT_THROW(r.DeleteBTRechnung(3, 1), EInternException);
  int recalcs = 0;
  EXPECT_EQ(r.GetBTIndex(3, 1, [&] { ++recalcs; CalcBauteile(r.Slot(3), tab, kontext); }), 0);
  EXPECT_EQ(recalcs, 1);
  EXPECT_THROW(r.Slot(30), EInternException);
  std::vector<TPBTDaten> list(2);
  list[1].ID = 7;
  EXPECT_EQ(GetBTDatenIndex(list, 7), 1);
  EXPECT_THROW(GetBTDatenIndex(list, 8), EInternException);
}

// The look-ups by ID keep an index of the list: every way the list changes is seen by the next
// look-up, which gives the record (the first of an ID) a search of the list gives.
TEST_F(BauteilRechnung, LookUpsFollowTheChangesOfTheList) {
  AddAufbau(100, {Homogen("eps", 100)});
  AddAufbau(200, {Homogen("ks", 175)});
  AddElement(1, QStringLiteral("B"), 100, 1);
  AddElement(2, QStringLiteral("C"), 100, 2);
  AddElement(3, QStringLiteral("D"), 200, 3);
  TBTRechnungen r;
  CalcBauteile(r.Slot(1), tab, kontext);
  auto expectAsSearched = [&](const char* step) {
    SCOPED_TRACE(step);
    const auto& bt = r.Slot(1).BT;
    for (const int id : {0, 1, 2, 3, 4}) {
      const auto it = std::find_if(bt.begin(), bt.end(), [&](const TBTDaten& e) { return e.ID == id; });
      if (it == bt.end()) {
        EXPECT_THROW(r.BTRechnung(1, id), EInternException) << id;
      } else {
        EXPECT_EQ(&r.BTRechnung(1, id), &*it) << id;
        EXPECT_EQ(r.GetBTIndex(1, id), it - bt.begin()) << id;
      }
    }
    for (const int aufbau : {100, 200, 300}) {
      const auto it = std::find_if(bt.begin(), bt.end(), [&](const TBTDaten& e) { return e.AufbauID == aufbau; });
      EXPECT_EQ(r.BTAufbau(1, aufbau), it == bt.end() ? nullptr : &*it) << aufbau;
      EXPECT_EQ(r.GetBTAufbau(1, aufbau).ID, it == bt.end() ? -1 : it->ID) << aufbau;
    }
  };
  expectAsSearched("first run");
  EXPECT_FLOAT_EQ(r.BTRechnung(1, 2).Flaeche, 2);
  // A renamed element moves in the sorted list.
  Edit(elemente, 1, "Bauteilname", QStringLiteral("E"));
  CalcBauteile(r.Slot(1), tab, kontext);
  expectAsSearched("order changed");
  EXPECT_EQ(r.GetBTIndex(1, 1), 2);
  // An element takes another construction: construction 200's first record is now element 2's.
  Edit(elemente, 2, "AufbauID", 200);
  CalcBauteile(r.Slot(1), tab, kontext);
  expectAsSearched("construction changed");
  EXPECT_EQ(r.BTAufbau(1, 200)->ID, 2);
  // One record replaced (its element recalculated alone) with another construction.
  TBTDaten einzeln = r.BTRechnung(1, 3);
  einzeln.AufbauID = 300;
  r.SetBTRechnung(1, r.GetBTIndex(1, 3), einzeln);
  expectAsSearched("record replaced");
  EXPECT_EQ(r.BTAufbau(1, 300)->ID, 3);
  EXPECT_THROW(r.SetBTRechnung(1, 3, einzeln), EInternException);
  r.DeleteBTRechnung(1, 2);
  expectAsSearched("record deleted");
  // An element added and one removed.
  AddElement(4, QStringLiteral("A"), 100, 4);
  ASSERT_TRUE(elemente.Locate(QStringLiteral("ID"), 3));
  elemente.Delete();
  CalcBauteile(r.Slot(1), tab, kontext);
  expectAsSearched("elements added and removed");
  EXPECT_FLOAT_EQ(r.BTRechnung(1, 4).Flaeche, 4);
  // A record written in place without telling the list is still found by a search.
  r.Slot(1).BT[0].ID = 0;
  expectAsSearched("written in place");
}

TEST_F(BauteilRechnung, ConstructionTypeToElements) {
  AddAufbau(100, {Homogen("eps", 100)}, 0.5, 4);
  AddElement(1, QStringLiteral("A"), 100, 1);
  CalcBauteile2(tab, 100);
  EXPECT_EQ(Stored(elemente, 1, "Bauteiltyp"), 4);
  CalcBauteile2(tab, 555);
  EXPECT_TRUE(rec.lines.contains(QStringLiteral("HINWEIS: Interner Fehler: Aufbau in CalcBauteile2 nicht gefunden")));
}

}  // namespace

namespace {

// Every number and text of two records that a later step or a report reads, compared exactly.
void ExpectSameRecord(const TBTDaten& a, const TBTDaten& b) {
  SCOPED_TRACE(a.Name.toStdString());
  EXPECT_EQ(a.Name, b.Name);
  for (auto [x, y] : {std::pair{a.UWert, b.UWert}, {a.RWert, b.RWert}, {a.R0, b.R0}, {a.RTmin, b.RTmin},
                      {a.RTmax, b.RTmax}, {a.MMasse, b.MMasse}, {a.Kkor, b.Kkor}, {a.RDIN, b.RDIN},
                      {a.Flaeche, b.Flaeche}, {a.FeFlaeche, b.FeFlaeche}, {a.Ceffi, b.Ceffi}, {a.Ceffa, b.Ceffa},
                      {a.R1, b.R1}, {a.D0, b.D0}, {a.SumQNGGWPA1_A3, b.SumQNGGWPA1_A3}})
    EXPECT_EQ(x, y);
  EXPECT_EQ(a.TAnz, b.TAnz);
  EXPECT_EQ(a.BerAnz, b.BerAnz);
  EXPECT_EQ(a.SAnz, b.SAnz);
  for (size_t r = 0; r < btlimits::kRows; ++r) {
    EXPECT_EQ(a.SumR[r], b.SumR[r]);
    EXPECT_EQ(a.Dicke[r], b.Dicke[r]);
    EXPECT_EQ(a.BMasse[r], b.BMasse[r]);
    EXPECT_EQ(a.A[r], b.A[r]);
    EXPECT_EQ(a.BSTAnz[r], b.BSTAnz[r]);
    for (size_t k = 0; k < btlimits::kLayers; ++k) {
      EXPECT_EQ(a.D[r][k], b.D[r][k]);
      EXPECT_EQ(a.lamda[r][k], b.lamda[r][k]);
      EXPECT_EQ(a.KRev[r][k], b.KRev[r][k]);
      EXPECT_EQ(a.rho[r][k], b.rho[r][k]);
      EXPECT_EQ(a.b[r][k], b.b[r][k]);
      EXPECT_EQ(a.Nr[r][k], b.Nr[r][k]);
      EXPECT_EQ(a.Bst[r][k], b.Bst[r][k]);
      EXPECT_EQ(a.Lamj[r][k], b.Lamj[r][k]);
      EXPECT_EQ(a.dj[r][k], b.dj[r][k]);
      EXPECT_EQ(a.Bstj[r][k], b.Bstj[r][k]);
    }
  }
  for (size_t i = 0; i < btlimits::kLayers; ++i) {
    EXPECT_EQ(a.Rj[i], b.Rj[i]);
    EXPECT_EQ(a.QNGData[i].Dicke, b.QNGData[i].Dicke);
    EXPECT_EQ(a.QNGData[i].GeoAnteil, b.QNGData[i].GeoAnteil);
    EXPECT_EQ(a.QNGData[i].GUID, b.QNGData[i].GUID);
  }
  for (size_t t = 0; t < btlimits::kFlaechenZeilen; ++t) {
    EXPECT_EQ(a.TBez[t], b.TBez[t]);
    EXPECT_EQ(a.TFormel[t], b.TFormel[t]);
    for (size_t w = 0; w < a.TWerte.size(); ++w) EXPECT_EQ(a.TWerte[w][t], b.TWerte[w][t]);
  }
}

class TStreifenZaehler : public IAufbauZeichner {
public:
  void Zeichne(const TAufbauZeichenOptionen&, const std::vector<TAufbauStreifen>& s) override { streifen = s.size(); }
  size_t streifen = 0;
};

}  // namespace

// The variant run keeps materials, parsed layers and the list of used materials between elements;
// each of its records must be the one the element gets when calculated on its own, with a drawing
// requested or not, and in a second run over the unchanged tables.
TEST_F(BauteilRechnung, TheVariantRunGivesEachElementItsOwnRecord) {
  lib.Add("holz", "Holz", 0.13, 500, 1.6);
  lib.Add("putz", "Putz", 0.7, 1400);
  TLayerData breitHomogen = Homogen("KS", 175);  // a batten width on a homogeneous layer does not count
  breitHomogen.Breite = 40;
  breitHomogen.Abstand = 500;
  const std::vector<TLayerList> aufbauten = {
      {Homogen("ks", 175), Homogen("eps", 140)},
      {Homogen("putz", 15), breitHomogen, Inhomogen("eps", "holz", 120, 60, 625), Homogen("putz", 10)},
      {Inhomogen("eps", "holz", 100, 60, 625), Inhomogen("eps", "holz", 60, 50, 500, ltInhomogenWagrecht)},
      {Homogen("putz", 15), Grenze(), Homogen("ks", 240), Homogen("EPS", 100), Grenze(), Homogen("holz", 20)},
      {Homogen("Ks", 0.000001f), Homogen("eps", 200), Homogen("putz", 5)},
  };
  int id = 1;
  for (size_t i = 0; i < aufbauten.size(); ++i) {
    AddAufbau(100 + static_cast<int>(i), aufbauten[i]);
    for (int e = 0; e < 3; ++e, ++id) AddElement(id, QStringLiteral("E%1").arg(id), 100 + static_cast<int>(i), 10 + id);
  }
  AddFenster(2, QStringLiteral("F"), 1.5, 2);
  AddElement(id, QStringLiteral("Tür"), 101, 2, {}, 3);

  CalcBauteile(rechnung, tab, kontext);
  // In the order of first use; "ks", "KS" and "eps", "EPS" are one material each.
  EXPECT_EQ(used, (QStringList{"ks", "eps", "putz", "holz"}));
  EXPECT_EQ(Of(4).b[0][1], 0.0f);
  EXPECT_FLOAT_EQ(Of(4).b[0][2], 0.06f);
  const std::vector<TBTDaten> erster = rechnung.BT;
  CalcBauteile(rechnung, tab, kontext);
  ASSERT_EQ(rechnung.BT.size(), erster.size());
  for (size_t i = 0; i < erster.size(); ++i) {
    ExpectSameRecord(rechnung.BT[i], erster[i]);
    ASSERT_TRUE(elemente.Locate(QStringLiteral("ID"), erster[i].ID));
    TBTDaten allein;
    CalcBTDaten(tab, allein, kontext, TAufbauOptionen{}, true);
    ExpectSameRecord(allein, erster[i]);
    TStreifenZaehler zeichner;
    TAufbauOptionen mitZeichnung;
    mitZeichnung.Zeichner = &zeichner;
    TBTDaten gezeichnet;
    CalcBTDaten(tab, gezeichnet, kontext, mitZeichnung, true);
    ExpectSameRecord(gezeichnet, erster[i]);
    EXPECT_GT(zeichner.streifen, 0u);
  }
}

// The variant run keeps a record while everything it was made from stays the same; every edit of
// one of its inputs must reach the next run, whose records and used materials are then those of a
// first run over the same tables.
TEST_F(BauteilRechnung, KeptRecordsFollowEveryEditOfTheirInputs) {
  MitLebenszyklusDaten();
  AddAufbau(100, {Homogen("ks", 175), Daemmung(140)});
  AddAufbau(101, {Inhomogen("eps", "holz", 120, 60, 625)});
  AddElement(1, QStringLiteral("Wand Nord"), 100, 20);
  AddElement(2, QStringLiteral("Wand Süd"), 100, 15);
  AddElement(3, QStringLiteral("Dach"), 101, 40);
  AddFenster(2, QStringLiteral("F1"), 2, 1);

  auto expectAsFirstRun = [&](const char* edit) {
    SCOPED_TRACE(edit);
    CalcBauteile(rechnung, tab, kontext);
    const QStringList usedKept = used;
    TBTRechnung first;
    CalcBauteile(first, tab, kontext);
    EXPECT_EQ(usedKept, used);
    ASSERT_EQ(rechnung.BT.size(), first.BT.size());
    for (size_t i = 0; i < first.BT.size(); ++i) {
      EXPECT_EQ(rechnung.BT[i].ID, first.BT[i].ID);
      EXPECT_EQ(rechnung.BT[i].SumQNGGWPA1_A3, first.BT[i].SumQNGGWPA1_A3);
      EXPECT_EQ(rechnung.BT[i].TempW[0][0], first.BT[i].TempW[0][0]);
      ExpectSameRecord(rechnung.BT[i], first.BT[i]);
    }
  };

  CalcBauteile(rechnung, tab, kontext);
  std::vector<std::uint64_t> made;
  for (const auto& bt : rechnung.BT) made.push_back(bt.Rechenstand);
  expectAsFirstRun("nothing");
  for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(rechnung.BT[i].Rechenstand, made[i]) << "not kept";

  const float u = Of(1).UWert;
  const std::uint64_t dach = Of(3).Rechenstand;
  Edit(aufbauten, 100, "BSTMemo", LayersToJSON({Homogen("ks", 175), Daemmung(200)}));
  expectAsFirstRun("layers");
  EXPECT_LT(Of(1).UWert, u);
  EXPECT_EQ(Of(3).Rechenstand, dach) << "an element of another construction is kept";

  const float r = Of(3).RWert;
  lib.Row("holz").Waermeleitfaehigkeit = 0.2;
  expectAsFirstRun("material");
  EXPECT_NE(Of(3).RWert, r);

  const float gwp = Of(1).SumQNGGWPA1_A3;
  datensatz.GWP_A1A3 = 5;
  qng.Add(datensatz);
  expectAsFirstRun("life-cycle data set");
  EXPECT_NE(Of(1).SumQNGGWPA1_A3, gwp);

  fenster.First();
  fenster.Edit();
  fenster.FieldByName("Flaeche").SetAsFloat(3);
  fenster.Post();
  expectAsFirstRun("window");
  EXPECT_FLOAT_EQ(Of(2).Flaeche, 12);

  Edit(elemente, 3, "Bauteilname", QStringLiteral("Zwischendach"));  // the order changes
  expectAsFirstRun("order");
  Edit(aufbauten, 101, "Ai", 0.1);
  expectAsFirstRun("construction row");
  kontext.DiffKlima.WITemp = 22;
  expectAsFirstRun("climate");
  kontext.QNG = nullptr;
  expectAsFirstRun("no life-cycle data");

  // A record changed or replaced outside the run is made again.
  rechnung.BT[0].UWert = 9;
  rechnung.BT[0].Rechenstand = 0;
  rechnung.BT[1] = rechnung.BT[2];
  expectAsFirstRun("records replaced");
}

// A build-up calculated once serves the other elements of the same build-up with the same inputs,
// in the same run and in the runs of other variants; every change of the layers, of a material's
// or life-cycle data set's values, of the construction row or the project's climate, and the
// element's own inputs give the records of a calculation of each element on its own.
TEST_F(BauteilRechnung, SharedBuildUpResultsFollowEveryChangeOfTheirInputs) {
  VergissGeteilteLayers();
  MitLebenszyklusDaten();
  const TLayerList wand = {Homogen("ks", 175), Daemmung(140)};
  AddAufbau(100, wand);
  AddAufbau(101, wand);  // the same build-up as another construction
  AddAufbau(102, {Inhomogen("eps", "holz", 120, 60, 625), Homogen("ks", 100)});
  AddElement(1, QStringLiteral("Wand Nord"), 100, 20);
  AddElement(2, QStringLiteral("Wand Süd"), 101, 15);
  AddElement(3, QStringLiteral("Dach"), 102, 40);
  AddElement(4, QString(), 100, 5);  // named after its construction
  AddFenster(2, QStringLiteral("F1"), 2, 1);

  // A further variant with these tables; each record must be the one of its element alone.
  auto expectAsAlone = [&](const char* edit) {
    SCOPED_TRACE(edit);
    TBTRechnung weitere;
    CalcBauteile(weitere, tab, kontext);
    QStringList erwartet;
    TAufbauOptionen einzeln;
    einzeln.UsedBaustoffe = &erwartet;
    einzeln.DiffKlima = kontext.DiffKlima;
    for (const TBTDaten& bt : weitere.BT) {
      EXPECT_TRUE(elemente.Locate(QStringLiteral("ID"), bt.ID));
      TBTDaten allein;
      CalcBTDaten(tab, allein, kontext, einzeln, true);
      EXPECT_EQ(BTDatenText(bt), BTDatenText(allein));
      EXPECT_FALSE(bt.bUngueltig) << bt.Fehler.toStdString();
    }
    EXPECT_EQ(used, erwartet);
    return weitere;
  };
  auto of = [](const TBTRechnung& r, int id) -> const TBTDaten& {
    for (const auto& b : r.BT)
      if (b.ID == id) return b;
    throw std::runtime_error("missing");
  };

  const TBTRechnung erste = expectAsAlone("first");
  EXPECT_EQ(of(erste, 4).Name, QStringLiteral("Aufbau 100"));
  // The elements of the two constructions share the one result (its texts are not copied).
  EXPECT_EQ(&of(erste, 1).Bst[0][0], &of(erste, 2).Bst[0][0]);
  const TBTRechnung zweite = expectAsAlone("nothing changed");
  EXPECT_EQ(&of(zweite, 1).Bst[0][0], &of(erste, 1).Bst[0][0]);

  Edit(aufbauten, 101, "BSTMemo", LayersToJSON({Homogen("ks", 175), Daemmung(200)}));
  const float u = of(erste, 2).UWert;
  EXPECT_LT(of(expectAsAlone("layers"), 2).UWert, u);

  lib.Row("eps").Waermeleitfaehigkeit = 0.04;
  EXPECT_GT(of(expectAsAlone("material"), 1).UWert, of(erste, 1).UWert);

  datensatz.GWP_A1A3 = 5;
  qng.Add(datensatz);
  EXPECT_NE(of(expectAsAlone("life-cycle data set"), 1).SumQNGGWPA1_A3, of(erste, 1).SumQNGGWPA1_A3);

  Edit(aufbauten, 102, "Ai", 0.1);
  EXPECT_FLOAT_EQ(of(expectAsAlone("construction row"), 3).Ai, 0.1f);

  const float temperatur = of(erste, 1).TempW[0][0];
  kontext.DiffKlima.WITemp = 22;
  EXPECT_NE(of(expectAsAlone("climate"), 1).TempW[0][0], temperatur);

  Edit(elemente, 1, "Flaeche", 25);
  Edit(elemente, 4, "Bauteilname", QStringLiteral("Giebel"));
  const TBTRechnung element = expectAsAlone("element");
  EXPECT_FLOAT_EQ(of(element, 1).Flaeche, 25);
  EXPECT_EQ(of(element, 4).Name, QStringLiteral("Giebel"));

  kontext.QNG = nullptr;
  expectAsAlone("no life-cycle data");
  const float masse = of(erste, 3).MMasse;
  lib.Row("holz").Dichte = 600;
  EXPECT_GT(of(expectAsAlone("another value of a material"), 3).MMasse, masse);

  // Two constructions of one build-up with different rows, their elements in turns: each element
  // takes the result of its own construction's row.
  AddAufbau(103, wand);
  Edit(aufbauten, 103, "Ai", 0.25);
  AddElement(5, QStringLiteral("Wand Nord 1"), 103, 10);
  AddElement(6, QStringLiteral("Wand Ost"), 100, 8);
  const TBTRechnung abwechselnd = expectAsAlone("rows in turns");
  EXPECT_FLOAT_EQ(of(abwechselnd, 5).Ai, 0.25f);
  EXPECT_FLOAT_EQ(of(abwechselnd, 6).Ai, 0.13f);
  VergissGeteilteLayers();
}

// A construction without a minimum thermal resistance of its own (taken from the library or made
// by the geometry wizard) is checked against its type's; one of a type the table lacks keeps none.
TEST_F(BauteilRechnung, MinimumResistanceFromTheElementType) {
  TMemTable typen{"BauteilTypTabelle"};
  Define(typen, {{"Nr.", ftInteger}, {"RDIN", ftFloat}});
  typen.Append();
  typen.FieldByName("Nr.").SetAsInteger(1);
  typen.FieldByName("RDIN").SetAsFloat(1.2);
  typen.Post();
  kontext.Typen = &typen;
  AddAufbau(100, {Homogen("ks", 240), Homogen("eps", 140)}, 0.5, 1);
  AddAufbau(101, {Homogen("ks", 240), Homogen("eps", 140)}, 0.5, 7);
  AddElement(1, QStringLiteral("Außenwand"), 100, 20);
  AddElement(2, QStringLiteral("Sonstiges"), 101, 10);
  CalcBauteile(rechnung, tab, kontext);
  EXPECT_FLOAT_EQ(Of(1).RDIN, 1.2f);
  EXPECT_FLOAT_EQ(Of(2).RDIN, 0.0f);
}

// The surface resistances follow the element type, whatever the construction row still holds:
// heat flow upward, downward and towards the ground; a type the table lacks keeps the row's.
TEST_F(BauteilRechnung, SurfaceResistancesFromTheElementType) {
  TMemTable typen{"BauteilTypTabelle"};
  Define(typen, {{"Nr.", ftInteger}, {"Innen", ftFloat}, {"Aussen", ftFloat}});
  for (const auto& [nr, innen, aussen] : {std::tuple{9, 0.10, 0.04}, std::tuple{11, 0.17, 0.04}, std::tuple{19, 0.17, 0.0}}) {
    typen.Append();
    typen.FieldByName("Nr.").SetAsInteger(nr);
    typen.FieldByName("Innen").SetAsFloat(innen);
    typen.FieldByName("Aussen").SetAsFloat(aussen);
    typen.Post();
  }
  kontext.Typen = &typen;
  const struct {
    int typ;
    float ai, aa;
  } cases[] = {{9, 0.10f, 0.04f}, {11, 0.17f, 0.04f}, {19, 0.17f, 0.0f}, {7, 0.13f, 0.04f}};
  int id = 0;
  for (const auto& c : cases) {
    AddAufbau(100 + id, {Homogen("ks", 240), Homogen("eps", 140)}, 0.5, c.typ);
    AddElement(1 + id, QStringLiteral("Bauteil %1").arg(c.typ), 100 + id, 20);
    ++id;
  }
  CalcBauteile(rechnung, tab, kontext);
  // The same layers: the total resistance differs by the surface resistances alone.
  const double layers = Of(4).SumR[0] - 0.17;
  id = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typ);
    const TBTDaten& bt = Of(1 + id++);
    EXPECT_FLOAT_EQ(bt.Ai, c.ai);
    EXPECT_FLOAT_EQ(bt.Aa, c.aa);
    EXPECT_NEAR(bt.SumR[0], layers + c.ai + c.aa, 1e-4);
  }
}
