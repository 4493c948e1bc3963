#include "memtable/GermanCollation.h"
#include "memtable/MemDeltaHandler.h"
#include "memtable/MemStore.h"
#include "memtable/MemTable.h"

#include <gtest/gtest.h>

namespace {

void DefineZones(TMemTable& t) {
  t.AddFieldDef({"ID", ftInteger});
  t.AddFieldDef({"Bezeichnung", ftWideString, 10, true});
  TMemFieldDef lw("Luftwechsel", ftFloat);
  lw.DefaultExpression = "0,7";
  t.AddFieldDef(lw);
  TMemFieldDef wg("LWHWiGa", ftFloat);
  wg.HasRange = true;
  wg.MaxValue = 5;
  t.AddFieldDef(wg);
  TMemFieldDef begin("UPBeginNutz", ftTime);
  begin.DefaultExpression = "7:00";
  t.AddFieldDef(begin);
  TMemFieldDef din("DIN", ftBoolean);
  din.DefaultExpression = "False";
  t.AddFieldDef(din);
}

void AddZone(TMemTable& t, int id, const QString& name) {
  t.Append();
  t.FieldByName("ID").SetAsInteger(id);
  t.FieldByName("Bezeichnung").SetAsString(name);
  t.Post();
}

QStringList Names(TMemTable& t) {
  QStringList out;
  for (t.First(); !t.Eof(); t.Next()) out << t.FieldByName("Bezeichnung").AsString();
  return out;
}

}  // namespace

TEST(MemTable, AttachedViewsShareRecordsButNotCursors) {
  TMemTable live("ZonenTabelle");
  DefineZones(live);
  live.CreateTable();
  TMemTable calc("CalcZonenTabelle");
  calc.AttachTo(live);
  for (int i = 1; i <= 3; ++i) AddZone(live, i, QStringLiteral("Z%1").arg(i));
  EXPECT_EQ(calc.RecordCount(), 3);

  live.First();
  calc.Last();
  EXPECT_EQ(live.FieldByName("ID").AsInteger(), 1);
  EXPECT_EQ(calc.FieldByName("ID").AsInteger(), 3);

  // An edit through the copy is seen by the live table; its cursor stays on record 1.
  ASSERT_TRUE(calc.Locate("ID", 1));
  calc.Edit();
  calc.FieldByName("Luftwechsel").SetAsFloat(0.5);
  EXPECT_DOUBLE_EQ(live.FieldByName("Luftwechsel").AsFloat(), 0.7);  // not posted yet
  calc.Post();
  EXPECT_DOUBLE_EQ(live.FieldByName("Luftwechsel").AsFloat(), 0.5);

  calc.Last();
  calc.Delete();
  EXPECT_EQ(live.RecordCount(), 2);
  EXPECT_EQ(live.FieldByName("ID").AsInteger(), 1);

  // Closing the master empties the shared records; re-opened views keep their fields.
  TMemField* rate = &calc.FieldByName("Luftwechsel");
  rate->SetDefaultExpression("0,4");
  calc.Close();
  live.Close();
  live.Open();
  calc.Open();
  EXPECT_EQ(calc.RecordCount(), 0);
  EXPECT_EQ(&calc.FieldByName("Luftwechsel"), rate);
  calc.Append();
  EXPECT_DOUBLE_EQ(rate->AsFloat(), 0.4);
  calc.Cancel();

  AddZone(live, 5, "Z5");
  calc.EmptyTable();
  EXPECT_EQ(live.RecordCount(), 0);
  EXPECT_TRUE(live.Eof());
}

// A loop over many rows reads the values in place (CurrentValues, RowValues) through the fields:
// what it reads is what the fields read, by the store's column also in a view with fields of its
// own order, the edit buffer while editing, nothing without a record.
TEST(MemTable, ValuesReadInPlaceAreWhatTheFieldsRead) {
  TMemTable live("ZonenTabelle");
  DefineZones(live);
  live.CreateTable();
  TMemTable view("CalcZonenTabelle");
  view.AddFieldDef({"Luftwechsel", ftFloat});
  view.AddFieldDef({"Bezeichnung", ftWideString, 10});
  view.AddFieldDef({"ID", ftInteger});
  view.AttachTo(live);
  EXPECT_EQ(view.CurrentValues(), nullptr);
  EXPECT_EQ(view.RowValues(0), nullptr);
  for (int i = 1; i <= 3; ++i) AddZone(live, i, QStringLiteral("Z%1").arg(i));
  const TMemField& id = view.FieldByName("ID");
  const TMemField& name = view.FieldByName("Bezeichnung");
  const TMemField& rate = view.FieldByName("Luftwechsel");
  ASSERT_NE(id.Index(), live.FieldByName("ID").Index());

  auto readsAsFields = [&](const TMemRow* values) {
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(id.IntegerOf(id.In(*values)), id.AsInteger());
    EXPECT_EQ(name.StringOf(name.In(*values)), name.AsString());
    EXPECT_EQ(rate.FloatOf(rate.In(*values)), rate.AsFloat());
    EXPECT_EQ(rate.BooleanOf(rate.In(*values)), rate.AsBoolean());
  };
  for (view.First(); !view.Eof(); view.Next()) {
    readsAsFields(view.CurrentValues());
    readsAsFields(view.RowValues(view.RecNo() - 1));
  }
  EXPECT_EQ(view.RowValues(3), nullptr);
  EXPECT_EQ(view.RowValues(-1), nullptr);

  ASSERT_TRUE(view.Locate("ID", 2));
  view.Edit();
  view.FieldByName("Luftwechsel").SetAsFloat(0.25);
  readsAsFields(view.CurrentValues());
  EXPECT_EQ(rate.FloatOf(rate.In(*view.CurrentValues())), 0.25);
  EXPECT_EQ(rate.FloatOf(rate.In(*view.RowValues(1))), 0.25);
  EXPECT_EQ(rate.FloatOf(rate.In(*live.RowValues(1))), 0.7);  // not posted
  view.Post();
  EXPECT_EQ(rate.FloatOf(rate.In(*live.RowValues(1))), 0.25);

  view.Close();
  EXPECT_EQ(view.CurrentValues(), nullptr);
  EXPECT_EQ(view.RowValues(0), nullptr);
}

TEST(MemTable, DefaultsRequiredRangeAndSize) {
  TMemTable t("Z");
  DefineZones(t);
  t.CreateTable();
  t.Append();
  EXPECT_DOUBLE_EQ(t.FieldByName("Luftwechsel").AsFloat(), 0.7);
  EXPECT_EQ(t.FieldByName("UPBeginNutz").Value().toTime(), QTime(7, 0));
  EXPECT_FALSE(t.FieldByName("DIN").AsBoolean());
  EXPECT_FALSE(t.FieldByName("DIN").IsNull());
  EXPECT_TRUE(t.FieldByName("ID").IsNull());
  EXPECT_THROW(t.Post(), EMemTableError);  // Bezeichnung required
  EXPECT_THROW(t.FieldByName("LWHWiGa").SetAsFloat(6), EMemTableError);
  t.FieldByName("LWHWiGa").SetAsString("0,3");
  EXPECT_DOUBLE_EQ(t.FieldByName("LWHWiGa").AsFloat(), 0.3);
  t.FieldByName("Bezeichnung").SetAsString("Sehr langer Name");
  EXPECT_EQ(t.FieldByName("Bezeichnung").AsString(), "Sehr lange");
  EXPECT_THROW(t.FieldByName("ID").SetAsString("abc"), EMemTableError);
  t.Post();
  EXPECT_EQ(t.RecordCount(), 1);
  EXPECT_THROW(t.FieldByName("ID").SetAsInteger(3), EMemTableError);  // not editing
  EXPECT_THROW(t.FieldByName("Nope"), EMemTableError);
  EXPECT_EQ(&t.FieldByName("bezeichnung"), &t.FieldByName("Bezeichnung"));

  // A copy with its own default and no required flag.
  TMemTable copy("Calc");
  TMemFieldDefs defs = t.FieldDefs();
  defs[1].Required = false;
  defs[2].DefaultExpression = "0,9";
  copy.SetFieldDefs(defs);
  copy.AttachTo(t);
  copy.Append();
  EXPECT_DOUBLE_EQ(copy.FieldByName("Luftwechsel").AsFloat(), 0.9);
  copy.Post();
  EXPECT_EQ(t.RecordCount(), 2);
}

// Numbers as a German user types them into a field: decimal comma, thousands points, or a single
// decimal point; what is not a number is refused.
TEST(MemTable, TypedNumbersWithCommaAndThousandsPoints) {
  TMemTable t("Z");
  t.AddFieldDef({"Wert", ftFloat});
  t.AddFieldDef({"Anzahl", ftInteger});
  t.CreateTable();
  t.Append();
  const struct {
    const char* typed;
    double value;
  } accepted[] = {{"1,5", 1.5},           {"0,035", 0.035},  {"1.234,5", 1234.5}, {"1.250.000", 1250000},
                  {"-1.250.000", -1250000}, {"1.250.000,75", 1250000.75}, {"0.035", 0.035}, {"1.5", 1.5}, {" 12 ", 12}};
  for (const auto& c : accepted) {
    t.FieldByName("Wert").SetAsString(c.typed);
    EXPECT_DOUBLE_EQ(t.FieldByName("Wert").AsFloat(), c.value) << c.typed;
  }
  t.FieldByName("Anzahl").SetAsString("2.000.000");
  EXPECT_EQ(t.FieldByName("Anzahl").AsInteger(), 2000000);
  for (const char* refused : {"1.25.000", "1.2500.000", "1..000", "abc", "1.250.00a", ".250.000"})
    EXPECT_THROW(t.FieldByName("Wert").SetAsString(refused), EMemTableError) << refused;
}

// Sorts compare keys computed once per value: every pair must order as the comparison itself.
TEST(MemTable, GermanSortKeyOrdersAsTheComparison) {
  const QStringList words{"", "a", "A", "ä", "Ä", "ab", "Ab", "äb", "Masse", "Maße", "masse", "MASSE", "Mass",
                          "Straße", "Strasse", "STRASSE", "Strassen", "é", "e", "E", "f", "Öl", "ol", "Ol", "Zebra",
                          "zebra", "Ü", "ue", "ß", "ss", "s"};
  auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
  for (bool ci : {false, true})
    for (const QString& a : words)
      for (const QString& b : words)
        EXPECT_EQ(sign(GermanSortKey(a, ci).compare(GermanSortKey(b, ci))), GermanCompare(a, b, ci))
            << a.toStdString() << " / " << b.toStdString() << (ci ? " (case-insensitive)" : "");
}

TEST(MemTable, GermanIndexOrderAndDescending) {
  TMemTable t("T");
  DefineZones(t);
  t.CreateTable();
  const QStringList names{"Zebra", "Öl", "Ost", "Äpfel", "Birne", "apfel"};
  for (int i = 0; i < names.size(); ++i) AddZone(t, i, names[i]);
  t.AddIndex("Name", "Bezeichnung");
  t.SetIndexName("Name");
  EXPECT_EQ(Names(t), (QStringList{"apfel", "Äpfel", "Birne", "Öl", "Ost", "Zebra"}));
  t.SetIndexFieldNames("Bezeichnung:D");
  EXPECT_EQ(Names(t), (QStringList{"Zebra", "Ost", "Öl", "Birne", "Äpfel", "apfel"}));
  // Natural order back, and a multi-field index with a later post moving the record.
  t.SetIndexName("");
  EXPECT_EQ(Names(t), names);
  t.SetIndexFieldNames("DIN;ID:D");
  ASSERT_TRUE(t.Locate("Bezeichnung", "Ost"));
  t.Edit();
  t.FieldByName("DIN").SetAsBoolean(true);
  t.Post();
  EXPECT_EQ(t.RecNo(), 6);  // the cursor follows the record to its new place
  EXPECT_EQ(Names(t), (QStringList{"apfel", "Birne", "Äpfel", "Öl", "Zebra", "Ost"}));
}

// A post places its record within the posting view's own rows (sorted, filtered, inserted
// before the cursor); after every step they must equal what a freshly built view shows.
TEST(MemTable, PostPlacesTheRecordAsAFreshViewOrdersIt) {
  TMemTable t("T");
  DefineZones(t);
  t.CreateTable();
  t.SetIndexFieldNames("Bezeichnung;Luftwechsel:D");
  t.SetFilter("Luftwechsel < 3");
  t.SetFiltered(true);
  auto ids = [](TMemTable& v) {
    QList<int> out;
    for (v.First(); !v.Eof(); v.Next()) out << v.FieldByName("ID").AsInteger();
    return out;
  };
  const QStringList names{"Öl", "Ost", "apfel", "Äpfel", "Birne", "Zebra", "ol"};
  unsigned seed = 7;
  auto next = [&seed](unsigned n) { return (seed = seed * 1103515245u + 12345u) / 65536u % n; };
  for (int step = 0; step < 300; ++step) {
    const unsigned what = next(4);
    if (what == 0 || t.RecordCount() == 0) {
      t.Append();
      t.FieldByName("ID").SetAsInteger(step);
    } else if (what == 1) {
      t.SetRecNo(int(next(unsigned(t.RecordCount()))) + 1);
      t.Insert();
      t.FieldByName("ID").SetAsInteger(step);
    } else {
      t.SetRecNo(int(next(unsigned(t.RecordCount()))) + 1);
      t.Edit();
    }
    const int id = t.FieldByName("ID").AsInteger();
    t.FieldByName("Bezeichnung").SetAsString(names[int(next(unsigned(names.size())))]);
    t.FieldByName("Luftwechsel").SetAsFloat(double(next(4)));
    t.Post();
    TMemTable fresh("Fresh");
    fresh.AttachTo(t);
    fresh.SetIndexFieldNames("Bezeichnung;Luftwechsel:D");
    fresh.SetFilter("Luftwechsel < 3");
    fresh.SetFiltered(true);
    const int cur = t.RecordCount() > 0 && !t.FieldByName("ID").IsNull() ? t.FieldByName("ID").AsInteger() : -1;
    ASSERT_EQ(ids(t), ids(fresh)) << "step " << step;
    // The cursor stays on the posted record while it is still in the view.
    if (fresh.Locate("ID", id)) {
      EXPECT_EQ(cur, id) << "step " << step;
    }
  }
}

// Repeated searches on an integer order run over a copy of the numbers: after every change made
// through this or another view they must find the row a plain scan of the ordered rows finds.
TEST(MemTable, LocateOnAnIntegerOrderFollowsEveryChange) {
  TMemTable t("T");
  DefineZones(t);
  t.CreateTable();
  TMemTable other("Other");
  other.AttachTo(t);
  t.SetIndexFieldNames("ID");
  for (int id : {5, -3, 5, 12, 0, 7}) AddZone(t, id, QStringLiteral("Z%1").arg(id));
  t.Append();
  t.FieldByName("Bezeichnung").SetAsString(QStringLiteral("ohne"));
  t.Post();  // a row without ID sorts first
  auto expected = [&t](int id) {
    int row = 0;
    for (const TMemRecord* r : t.OrderedRecords(false)) {
      ++row;
      const QVariant v = r->Values[t.Store().ColumnIndex(QStringLiteral("ID"))].Variant();
      if (v.isValid() && v.toInt() == id) return row;
    }
    return -1;
  };
  auto check = [&](const char* when) {
    for (int id : {-3, 0, 5, 7, 12, 99, -100})
      for (int twice = 0; twice < 2; ++twice) {
        const bool found = t.Locate("ID", id);
        EXPECT_EQ(found ? t.RecNo() : -1, expected(id)) << when << " id " << id;
        if (found) {
          EXPECT_EQ(t.FieldByName("ID").AsInteger(), id) << when;
        }
      }
  };
  check("loaded");
  ASSERT_TRUE(other.Locate("ID", 12));
  other.Edit();
  other.FieldByName("ID").SetAsInteger(1);
  other.Post();
  check("edited through another view");
  ASSERT_TRUE(t.Locate("ID", 5));
  t.Delete();
  check("deleted");
  AddZone(t, 99, QStringLiteral("neu"));
  t.Edit();
  t.FieldByName("ID").SetAsInteger(-100);
  t.Post();
  check("appended and moved");
}

// Repeated searches by an integer field the order does not lead with use a sorted copy of its
// values: they must find the first row in view order a plain scan finds (of equal IDs the one
// the order puts first), after every change of the rows, their values, the filter and the order.
TEST(MemTable, LocateByAnIntegerOutsideTheOrderFollowsEveryChange) {
  TMemTable t("T");
  DefineZones(t);
  t.CreateTable();
  TMemTable other("Other");
  other.AttachTo(t);
  t.SetIndexFieldNames("Bezeichnung");
  for (auto [id, name] : std::vector<std::pair<int, const char*>>{{5, "Mitte"}, {-3, "Dach"}, {5, "Anbau"}, {12, "Keller"}, {7, "Zelle"}})
    AddZone(t, id, QString::fromLatin1(name));
  t.Append();
  t.FieldByName("Bezeichnung").SetAsString(QStringLiteral("ohne"));
  t.Post();
  auto expected = [&t](int id) {
    int row = 0;
    for (const TMemRecord* r : t.OrderedRecords(false)) {
      ++row;
      const QVariant v = r->Values[t.Store().ColumnIndex(QStringLiteral("ID"))].Variant();
      if (v.isValid() && v.toInt() == id) return row;
    }
    return -1;
  };
  auto check = [&](const char* when) {
    for (int id : {-3, 0, 1, 5, 7, 12, 99})
      for (int twice = 0; twice < 3; ++twice) {
        const bool found = t.Locate("ID", id);
        EXPECT_EQ(found ? t.RecNo() : -1, expected(id)) << when << " id " << id;
        if (found) {
          EXPECT_EQ(t.FieldByName("ID").AsInteger(), id) << when;
        }
      }
  };
  check("loaded");
  ASSERT_TRUE(t.Locate("ID", 5));
  EXPECT_EQ(t.FieldByName("Bezeichnung").AsString(), QStringLiteral("Anbau"));  // first in view order
  ASSERT_TRUE(other.Locate("ID", 12));
  other.Edit();
  other.FieldByName("ID").SetAsInteger(1);
  other.Post();
  check("edited through another view");
  ASSERT_TRUE(t.Locate("ID", 5));
  t.Delete();
  check("deleted");
  AddZone(t, 5, QStringLiteral("Aaa"));
  check("appended");
  t.SetFilter("Bezeichnung <> 'Aaa'");
  t.SetFiltered(true);
  check("filtered");
  t.SetIndexFieldNames("Bezeichnung:D");
  check("order reversed");
}

TEST(MemTable, LocateRangeAndBookmarks) {
  TMemTable t("T");
  DefineZones(t);
  t.CreateTable();
  for (int i = 0; i < 8; ++i) AddZone(t, i, QStringLiteral("Zone %1").arg(i));
  t.AddIndex("ID", "ID");
  t.SetIndexName("ID");
  t.SetRange({4}, {10000000});
  EXPECT_EQ(t.RecordCount(), 4);
  t.First();
  EXPECT_EQ(t.FieldByName("ID").AsInteger(), 4);

  struct TCase {
    QString fields;
    QVariantList values;
    int options;
    bool found;
    int id;
  } cases[] = {
      {"ID", {6}, 0, true, 6},
      {"ID", {"6"}, 0, true, 6},
      {"ID", {2}, 0, false, 6},                // outside the range: miss keeps the cursor
      {"Bezeichnung", {"zone 5"}, 0, false, 6},
      {"Bezeichnung", {"zone 5"}, loCaseInsensitive, true, 5},
      {"bezeichnung;ID", {"Zone 7", 7}, 0, true, 7},
      {"Bezeichnung", {"Zone"}, loPartialKey, true, 4},
      {"ID", {"x"}, 0, false, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(t.Locate(c.fields, c.values, c.options), c.found) << c.fields.toStdString();
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), c.id) << c.fields.toStdString();
  }
  EXPECT_EQ(t.Lookup("ID", {5}, "Bezeichnung").toString(), "Zone 5");
  EXPECT_FALSE(t.Lookup("ID", {1}, "Bezeichnung").isValid());

  t.Locate("ID", 6);
  const TBookmark bm = t.GetBookmark();
  t.First();
  EXPECT_TRUE(t.GotoBookmark(bm));
  EXPECT_EQ(t.FieldByName("ID").AsInteger(), 6);
  t.Delete();
  EXPECT_FALSE(t.BookmarkValid(bm));
  EXPECT_FALSE(t.GotoBookmark(bm));
  EXPECT_EQ(t.FieldByName("ID").AsInteger(), 7);  // the next record after the deleted one

  t.CancelRange();
  EXPECT_EQ(t.RecordCount(), 7);
}

TEST(MemTable, NavigationEofAndInsertPosition) {
  TMemTable t("T");
  DefineZones(t);
  t.CreateTable();
  EXPECT_TRUE(t.Eof());
  EXPECT_TRUE(t.Bof());
  t.First();
  EXPECT_TRUE(t.Eof());
  AddZone(t, 1, "A");
  AddZone(t, 3, "C");
  t.Last();
  t.Insert();  // before the current record in natural order
  t.FieldByName("ID").SetAsInteger(2);
  t.FieldByName("Bezeichnung").SetAsString("B");
  t.Post();
  EXPECT_EQ(Names(t), (QStringList{"A", "B", "C"}));
  t.First();
  t.Next();
  t.Next();
  EXPECT_FALSE(t.Eof());
  t.Next();
  EXPECT_TRUE(t.Eof());
  EXPECT_EQ(t.FieldByName("ID").AsInteger(), 3);
  // Deleting the last record ends a delete-or-next walk.
  AddZone(t, 4, "D");
  t.Last();
  t.Delete();
  EXPECT_TRUE(t.Eof());
  EXPECT_EQ(t.FieldByName("ID").AsInteger(), 3);
  // Navigating posts a pending edit.
  t.Edit();
  t.FieldByName("Bezeichnung").SetAsString("CC");
  t.First();
  EXPECT_EQ(t.State(), dsBrowse);
  EXPECT_EQ(Names(t).last(), "CC");
  // Cancel drops the edit.
  t.First();
  t.Edit();
  EXPECT_FALSE(t.Modified());
  t.FieldByName("Bezeichnung").SetAsString("X");
  EXPECT_TRUE(t.Modified());
  t.Cancel();
  EXPECT_FALSE(t.Modified());
  EXPECT_EQ(t.FieldByName("Bezeichnung").AsString(), "A");
}

TEST(MemTable, EventsFireInOrder) {
  TMemTable t("T");
  DefineZones(t);
  t.CreateTable();
  QStringList log;
  auto rec = [&log](const char* name) { return [&log, name](TMemTable&) { log << name; }; };
  t.BeforeInsert = rec("BeforeInsert");
  t.AfterInsert = rec("AfterInsert");
  t.OnNewRecord = rec("OnNewRecord");
  t.BeforeEdit = rec("BeforeEdit");
  t.AfterEdit = rec("AfterEdit");
  t.BeforePost = rec("BeforePost");
  t.AfterPost = rec("AfterPost");
  t.BeforeCancel = rec("BeforeCancel");
  t.AfterCancel = rec("AfterCancel");
  t.BeforeDelete = rec("BeforeDelete");
  t.AfterDelete = rec("AfterDelete");
  t.BeforeScroll = rec("BeforeScroll");
  t.AfterScroll = rec("AfterScroll");
  t.FieldByName("Bezeichnung").OnChange = [&log](TMemField& f) { log << "Change " + f.AsString(); };

  AddZone(t, 1, "A");
  EXPECT_EQ(log, (QStringList{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert",
                              "AfterScroll", "Change A", "BeforePost", "AfterPost"}));
  log.clear();
  t.Edit();
  t.Cancel();
  t.Delete();
  EXPECT_EQ(log, (QStringList{"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel",
                              "BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
  // A failing BeforePost keeps the record in edit state.
  AddZone(t, 2, "B");
  t.BeforePost = [](TMemTable&) { throw EMemTableError("nein"); };
  t.Edit();
  EXPECT_THROW(t.Post(), EMemTableError);
  EXPECT_EQ(t.State(), dsEdit);
  t.Cancel();
  t.ClearEvents();
  log.clear();
  t.Edit();
  t.FieldByName("Bezeichnung").SetAsString("C");
  t.Post();
  EXPECT_TRUE(log.isEmpty());
}

TEST(MemTable, CalculatedFieldsFollowTheRecord) {
  TMemTable t("FensterTabelle");
  t.AddFieldDef({"Faktor", ftInteger});
  t.AddFieldDef({"Flaeche", ftFloat});
  TMemFieldDef g("Gesamtflaeche", ftFloat);
  g.Kind = fkInternalCalc;
  t.AddFieldDef(g);
  t.CreateTable();
  t.OnCalcFields = [](TMemTable& w) {
    w.FieldByName("Gesamtflaeche").SetAsFloat(w.FieldByName("Faktor").AsInteger() * w.FieldByName("Flaeche").AsFloat());
  };
  t.Append();
  t.FieldByName("Faktor").SetAsInteger(3);
  t.FieldByName("Flaeche").SetAsFloat(1.5);
  EXPECT_DOUBLE_EQ(t.FieldByName("Gesamtflaeche").AsFloat(), 4.5);
  t.Post();
  EXPECT_DOUBLE_EQ(t.FieldByName("Gesamtflaeche").AsFloat(), 4.5);
}

namespace {
class TRecordingHandler : public TMemDeltaHandler {
public:
  QStringList Log;

protected:
  void InsertRecord(bool&, TUpdateStatus&) override { Log << "ins " + Values(0).toString(); }
  void DeleteRecord(bool&, TUpdateStatus&) override { Log << "del " + OrigValues(0).toString(); }
  void ModifyRecord(bool& retry, TUpdateStatus&) override {
    Log << QStringLiteral("mod %1 %2->%3").arg(Values(0).toString(), OrigValues(1).toString(), Values(1).toString());
    if (++m_calls == 1) retry = true;  // the base calls again while retry is set
  }

private:
  int m_calls = 0;
};
}  // namespace

TEST(MemTable, ChangeLogKeepsCheckPointValues) {
  TMemTable t("T");
  DefineZones(t);
  t.CreateTable();
  TRecordingHandler h;
  t.SetDeltaHandler(&h);
  AddZone(t, 1, "A");
  AddZone(t, 2, "B");
  AddZone(t, 3, "C");
  h.Resolve();
  EXPECT_EQ(h.Log, (QStringList{"ins 1", "ins 2", "ins 3"}));
  t.CheckPoint();
  h.Log.clear();
  h.Resolve();
  EXPECT_TRUE(h.Log.isEmpty());
  EXPECT_TRUE(t.IsDataModified());
  t.ClearModified();
  EXPECT_FALSE(t.IsDataModified());

  t.Locate("ID", 2);
  t.Edit();
  t.FieldByName("Bezeichnung").SetAsString("B1");
  t.Post();
  t.Edit();
  t.FieldByName("Bezeichnung").SetAsString("B2");
  t.Post();
  t.Locate("ID", 3);
  t.Delete();
  AddZone(t, 4, "D");
  h.Resolve();
  EXPECT_EQ(h.Log, (QStringList{"mod 2 B->B2", "mod 2 B->B2", "ins 4", "del 3"}));
  EXPECT_TRUE(t.IsDataModified());
}

TEST(MemTable, EditOfARecordDeletedThroughAnotherView) {
  TMemTable t("T");
  DefineZones(t);
  t.CreateTable();
  TMemTable other("O");
  other.AttachTo(t);
  AddZone(t, 1, "A");
  AddZone(t, 2, "B");
  t.First();
  t.Edit();
  t.FieldByName("Bezeichnung").SetAsString("X");
  other.First();
  other.Delete();
  EXPECT_THROW(t.Post(), EMemTableError);
  EXPECT_EQ(t.State(), dsBrowse);
  EXPECT_EQ(Names(t), QStringList{"B"});
  t.First();
  t.Edit();
  other.EmptyTable();
  EXPECT_THROW(t.Post(), EMemTableError);
  EXPECT_EQ(t.RecordCount(), 0);
}

TEST(MemTable, NewStructureDropsOrderAndFilterThatNoLongerFit) {
  TMemTable t("Temp");
  DefineZones(t);
  t.CreateTable();
  AddZone(t, 1, "A");
  t.SetIndexFieldNames("Luftwechsel");
  t.SetFilter("Luftwechsel > 0");
  t.SetFiltered(true);
  EXPECT_THROW(t.SetFieldDefs({TMemFieldDef("ID", ftInteger)}), EMemTableError);  // open
  ASSERT_EQ(t.FieldCount(), 6);
  t.Close();
  t.SetFieldDefs({TMemFieldDef("ID", ftInteger)});
  t.CreateTable();
  EXPECT_FALSE(t.Filtered());
  EXPECT_TRUE(t.IndexFieldNames().isEmpty());
  t.Append();
  t.FieldByName("ID").SetAsInteger(7);
  t.Post();
  EXPECT_EQ(t.RecordCount(), 1);
}

// Field look-ups are remembered by spelling; a table whose fields are made again answers with
// its new fields, also for a name that had none before.
TEST(MemTable, FieldLookUpsFollowNewFieldDefinitions) {
  TMemTable t("T");
  t.AddFieldDef({"ID", ftInteger});
  t.CreateTable();
  TMemField* id = t.FindField("ID");
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(t.FindField("id"), id);
  EXPECT_EQ(t.FindField("Flaeche"), nullptr);
  t.Close();
  t.AddFieldDef({"Flaeche", ftFloat});
  t.CreateTable();
  ASSERT_NE(t.FindField("flaeche"), nullptr);
  EXPECT_EQ(t.FindField("Flaeche"), t.FindField("FLAECHE"));
  EXPECT_EQ(t.FindField("Flaeche")->DataType(), ftFloat);
  EXPECT_EQ(&t.FieldByName("ID"), &t.Fields(0));
  TMemTable view("V");
  view.AttachTo(t);
  EXPECT_EQ(view.FindField("Flaeche"), &view.Fields(1));
}
