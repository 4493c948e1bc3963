#include "memtable/MemCsv.h"
#include "memtable/MemTable.h"
#include "memtable/MemValue.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

void Define(TMemTable& t) {
  t.AddFieldDef({"ID", ftInteger});
  t.AddFieldDef({"Bezeichnung", ftWideString, 100});
  t.AddFieldDef({"Flaeche", ftFloat});
  t.AddFieldDef({"Aktiv", ftBoolean});
  t.AddFieldDef({"Datum", ftDate});
  t.AddFieldDef({"Zeit", ftTime});
  t.AddFieldDef({"Stempel", ftDateTime});
  t.AddFieldDef({"Memo", ftWideMemo});
  t.AddFieldDef({"Bild", ftBlob});
  t.AddFieldDef({"Gross", ftLargeint});
  TMemFieldDef calc("Rechnung", ftFloat);
  calc.Kind = fkCalculated;
  t.AddFieldDef(calc);
  t.CreateTable();
}

}  // namespace

TEST(MemCsv, WritesTheProjectDialect) {
  TMemTable t("Zones0");
  Define(t);
  t.Append();
  t.FieldByName("ID").SetAsInteger(4);
  t.FieldByName("Bezeichnung").SetAsString("Raum \"A\", 100% \r\nneu");
  t.FieldByName("Flaeche").SetAsFloat(0.1 + 0.2);
  t.FieldByName("Aktiv").SetAsBoolean(true);
  t.FieldByName("Datum").SetValue(QDate(2022, 3, 1));
  t.FieldByName("Zeit").SetValue(QTime(7, 5, 0));
  t.FieldByName("Stempel").SetValue(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58), Qt::UTC));
  t.FieldByName("Bild").SetAsBytes(QByteArray("\x00\xff\x10", 3));
  t.FieldByName("Gross").SetAsLargeInt(12345678901LL);
  t.Post();
  t.Append();
  t.FieldByName("Flaeche").SetAsFloat(1.5e-7);
  t.FieldByName("Stempel").SetValue(QDateTime(QDate(2024, 1, 2), QTime(0, 0), Qt::UTC));
  t.FieldByName("Aktiv").SetAsBoolean(false);
  t.FieldByName("Memo").SetAsString("");
  t.Post();

  const QByteArray csv = TMemCsvFormat().Save(t);
  const QByteArray expected =
      "\"ID\",\"Bezeichnung\",\"Flaeche\",\"Aktiv\",\"Datum\",\"Zeit\",\"Stempel\",\"Memo\",\"Bild\",\"Gross\",\r\n"
      "\"4\",\"Raum \"\"A\"\", 100%% %c%nneu\",\"0.3\",\"True\",\"01/03/2022\",\"07:05:00\",\"31/12/2024 23:59:58\",,"
      "\"" + BlobToText(QByteArray("\x00\xff\x10", 3)).replace("\"", "\"\"") + "\",\"12345678901\",\r\n"
      ",,\"1.5E-7\",\"False\",,,\"02/01/2024\",,,,\r\n";
  EXPECT_EQ(csv, expected);

  // Round trip: read into a fresh table and write again, byte for byte.
  TMemTable back("Zones0");
  Define(back);
  TMemCsvFormat().Load(back, csv);
  EXPECT_EQ(back.RecordCount(), 2);
  back.First();
  EXPECT_EQ(back.FieldByName("Bezeichnung").AsString(), "Raum \"A\", 100% \r\nneu");
  EXPECT_EQ(back.FieldByName("Bild").AsBytes(), QByteArray("\x00\xff\x10", 3));
  EXPECT_TRUE(back.FieldByName("Memo").IsNull() || back.FieldByName("Memo").AsString().isEmpty());
  EXPECT_EQ(TMemCsvFormat().Save(back), csv);

  // A NUL character travels as "%0".
  back.First();
  back.Edit();
  back.FieldByName("Memo").SetAsString(QString("a") + QChar(0) + "b");
  back.Post();
  const QByteArray withNul = TMemCsvFormat().Save(back);
  EXPECT_TRUE(withNul.contains(",\"a%0b\","));
  TMemTable again("Zones0");
  Define(again);
  TMemCsvFormat().Load(again, withNul);
  EXPECT_EQ(TMemCsvFormat().Save(again), withNul);
}

TEST(MemCsv, BlobTextEncoding) {
  EXPECT_EQ(BlobToText(QByteArray()), QByteArray(" "));
  EXPECT_EQ(BlobToText(QByteArray(1, '\x3f')), QByteArray("_  "));  // 63, 0 padded, closing
  for (int n : {1, 2, 3, 4, 5, 17, 256}) {
    QByteArray b;
    for (int i = 0; i < n; ++i) b += static_cast<char>((i * 37 + 11) & 0xFF);
    const QByteArray text = BlobToText(b);
    EXPECT_EQ(text.size(), (4 * n + 2) / 3 + 1) << n;
    for (char c : text) EXPECT_TRUE(c >= 32 && c < 96);
    QByteArray back;
    ASSERT_TRUE(TextToBlob(text, back)) << n;
    EXPECT_EQ(back, b);
  }
  QByteArray out;
  EXPECT_FALSE(TextToBlob("?", out));      // no closing character
  EXPECT_FALSE(TextToBlob("? ", out));     // one group cannot hold a byte
  EXPECT_FALSE(TextToBlob("\x7f  ", out)); // outside the alphabet
}

TEST(MemCsv, ReadingRules) {
  TMemTable t("T");
  Define(t);
  // Names without regard to case, unknown column ignored, short header, quoted line break,
  // NUL ends a line, INF/NAN empty, only "True" is true, "%0" escape.
  const QByteArray csv =
      "\"id\",\"UNBEKANNT\",\"flaeche\",\"Aktiv\",\"Memo\",\r\n"
      "\"1\",\"x\",\"INF\",\"true\",\"a\r\nb%0c\",\r\n"
      "\"2\",,\"-nan\",\"True\",\"%%n\",\n"
      "\"3\",,\"2.5\",,,";
  TMemCsvFormat().Load(t, csv);
  ASSERT_EQ(t.RecordCount(), 3);
  EXPECT_FALSE(t.IsDataModified());  // loading is no edit
  t.First();
  EXPECT_EQ(t.FieldByName("ID").AsInteger(), 1);
  EXPECT_TRUE(t.FieldByName("Flaeche").IsNull());
  EXPECT_FALSE(t.FieldByName("Aktiv").AsBoolean());
  EXPECT_EQ(t.FieldByName("Memo").AsString(), QString("a\nb") + QChar(0) + "c");
  EXPECT_TRUE(t.FieldByName("Bezeichnung").IsNull());
  t.Next();
  EXPECT_TRUE(t.FieldByName("Aktiv").AsBoolean());
  EXPECT_EQ(t.FieldByName("Memo").AsString(), "%n");
  t.Next();
  EXPECT_DOUBLE_EQ(t.FieldByName("Flaeche").AsFloat(), 2.5);
}

// Numbers, dates and times are read straight from the bytes where they have their plain form; every
// other spelling the text rules accept must still give the same value.
TEST(MemCsv, ValueSpellings) {
  const struct {
    const char* column;
    QByteArray cell;
    QVariant expected;
  } cases[] = {
      {"ID", "12", 12},
      {"ID", " 12 ", 12},
      {"ID", "+5", 5},
      {"ID", "007", 7},
      {"ID", "-0", 0},
      {"ID", "3.0", 3},
      {"ID", "1e2", 100},
      {"Gross", "-9223372036854775808", QVariant::fromValue<qlonglong>(INT64_MIN)},
      {"Gross", "12345678900e-1", QVariant::fromValue<qlonglong>(1234567890)},
      {"Flaeche", "1.5", 1.5},
      {"Flaeche", " -2.25e-3 ", -2.25e-3},
      {"Flaeche", "+4", 4.0},
      {"Flaeche", "0.1", 0.1},
      {"Flaeche", "1E5", 1e5},
      {"Flaeche", "123456789.123456789", 123456789.123456789},
      {"Datum", "05/06/2024", QDate(2024, 6, 5)},
      {"Datum", " 5/6/2024 ", QDate(2024, 6, 5)},
      {"Datum", "+5/06/2024", QDate(2024, 6, 5)},
      {"Zeit", "7:05", QTime(7, 5)},
      {"Zeit", "23:59:59", QTime(23, 59, 59)},
      {"Stempel", "05/06/2024 10:30:00", QDateTime(QDate(2024, 6, 5), QTime(10, 30), Qt::UTC)},
      {"Stempel", "05/06/2024", QDateTime(QDate(2024, 6, 5), QTime(0, 0), Qt::UTC)},
      {"Memo", "\xEF\xBB\xBFx", QString(QChar(0xFEFF)) + "x"},  // only the file's own mark is dropped
  };
  for (const auto& c : cases) {
    TMemTable t("T");
    Define(t);
    TMemCsvFormat().Load(t, "\xEF\xBB\xBF\"" + QByteArray(c.column) + "\",\r\n\"" + c.cell + "\",\r\n");
    ASSERT_EQ(t.RecordCount(), 1) << c.cell.constData();
    t.First();
    EXPECT_EQ(t.FieldByName(c.column).Value(), c.expected) << c.column << " " << c.cell.constData();
  }
}

TEST(MemCsv, CorruptFilesAreRefusedWithTableAndLine) {
  const struct {
    QByteArray csv;
    const char* fragment;
  } cases[] = {
      {"\"ID\",\"Flaeche\",\r\n\"1\",\"2\",\r\n\"2\",\"3\",\"4\",\r\n", "Zeile 3"},
      {"\"ID\",\"Flaeche\",\r\n\"1\",\r\n", "Zeile 2"},
      {"\"ID\",\"Flaeche\",\r\n\"1\",\"2,5\",\r\n", "Flaeche"},
      {"\"ID\",\"Datum\",\r\n\"1\",\"2022-03-01\",\r\n", "Datum"},
      {"\"ID\",\r\n\"1.5\",\r\n", "ID"},
      {"\"ID\",\"Bild\",\r\n\"1\",\"~~~\",\r\n", "Bild"},
      {"\"ID\",\"Memo\",\r\n\"1\",\"offen,\r\n", "Zeile 2"},
      // Whole numbers outside the 64-bit range, written as floats.
      {"\"ID\",\r\n\"1e19\",\r\n", "\"1e19\" ist kein gültiger Wert der Spalte \"ID\""},
      {"\"Gross\",\r\n\"-1e19\",\r\n", "Spalte \"Gross\""},
      {"\"Gross\",\r\n\"9223372036854775808.0\",\r\n", "Spalte \"Gross\""},
  };
  for (const auto& c : cases) {
    TMemTable t("T");
    Define(t);
    t.Append();
    t.FieldByName("ID").SetAsInteger(99);
    t.Post();
    try {
      TMemCsvFormat().Load(t, c.csv, "Elements3.csv");
      ADD_FAILURE() << "accepted: " << c.csv.constData();
    } catch (const EMemTableError& e) {
      EXPECT_TRUE(e.Message().contains("Elements3.csv")) << e.what();
      EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.fragment))) << e.what();
    }
    EXPECT_EQ(t.RecordCount(), 1);  // nothing half-loaded
  }
  TMemTable strict("T");
  Define(strict);
  TMemCsvFormat f;
  f.RejectUnknownColumns = true;
  EXPECT_THROW(f.Load(strict, "\"ID\",\"Nix\",\r\n"), EMemTableError);
}

TEST(MemCsv, FilteredRecordsAndRange) {
  TMemTable t("T");
  Define(t);
  for (int i = 1; i <= 6; ++i) {
    t.Append();
    t.FieldByName("ID").SetAsInteger(i);
    t.Post();
  }
  t.SetIndexFieldNames("ID:D");
  t.SetRange({5}, {2});  // descending index: low..high in index order is not what we want
  t.CancelRange();
  t.SetIndexFieldNames("ID");
  t.SetRange({2}, {5});
  t.SetFilter("ID<>3");
  t.SetFiltered(true);
  auto ids = [](const QByteArray& csv) { return csv.count('\n') - 1; };
  EXPECT_EQ(ids(TMemCsvFormat().Save(t)), 3);
  TMemCsvFormat all;
  all.SaveFiltered = true;
  EXPECT_EQ(ids(all.Save(t)), 4);
}

TEST(MemCsv, AnsiText) {
  TMemTable t("Typ");
  t.AddFieldDef({"Nr", ftInteger});
  t.AddFieldDef({"Name", ftString, 40});
  t.CreateTable();
  TMemCsvFormat ansi;
  ansi.AnsiText = true;
  ansi.Load(t, QByteArray("\"Nr\",\"Name\",\r\n\"1\",\"Au\xdf" "enwand \x80 \x96 \x84x\x93\",\r\n"));
  t.First();
  EXPECT_EQ(t.FieldByName("Name").AsString(), QString::fromUtf8("Außenwand € – „x“"));
  t.Edit();
  t.FieldByName("Name").SetAsString(QString::fromUtf8("Wand ∑ ö"));
  t.Post();
  EXPECT_EQ(ansi.Save(t), QByteArray("\"Nr\",\"Name\",\r\n\"1\",\"Wand ? \xf6\",\r\n"));
}

TEST(MemCsv, DamagedFilesLoadOrFailCleanly) {
  TMemTable source("T");
  Define(source);
  for (int i = 0; i < 5; ++i) {
    source.Append();
    source.FieldByName("ID").SetAsInteger(i);
    source.FieldByName("Bezeichnung").SetAsString(QStringLiteral("Name \"%1\"\r\n%").arg(i));
    source.FieldByName("Flaeche").SetAsFloat(i * 1.5);
    source.FieldByName("Datum").SetValue(QDate(2020, 1, 1 + i));
    source.FieldByName("Bild").SetAsBytes(QByteArray(i + 1, char(0x5a + i)));
    source.Post();
  }
  const QByteArray good = TMemCsvFormat().Save(source);
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  int loaded = 0, refused = 0;
  for (int round = 0; round < 300; ++round) {
    QByteArray bad = good;
    const int edits = 1 + next() % 4;
    for (int e = 0; e < edits; ++e) {
      const int pos = static_cast<int>(next() % bad.size());
      switch (next() % 3) {
        case 0: bad[pos] = static_cast<char>(next() % 256); break;
        case 1: bad.remove(pos, 1 + next() % 8); break;
        default: bad.truncate(pos); break;
      }
      if (bad.isEmpty()) break;
    }
    TMemTable t("T");
    Define(t);
    try {
      TMemCsvFormat().Load(t, bad, "Damaged.csv");
      ++loaded;
      EXPECT_LE(t.RecordCount(), 6);
    } catch (const EMemTableError& e) {
      ++refused;
      EXPECT_TRUE(e.Message().contains("Damaged.csv"));
      EXPECT_EQ(t.RecordCount(), 0);
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(loaded, 0);
}

TEST(MemCsv, NumberTextHasAtMost15Digits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1 + 0.2, "0.3"},        {100, "100"},           {-2.5, "-2.5"},
      {1e14, "100000000000000"}, {1e15, "1E15"},         {0.0001, "0.0001"},
      {0.00001, "1E-5"},         {1.5e-7, "1.5E-7"},     {123456789.123456789, "123456789.123457"},
      {-0.0, "0"},               {2.0 / 3.0, "0.666666666666667"}, {1.23e300, "1.23E300"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(memvalue::GeneralFloatBytes(c.value, '.'), QByteArray(c.text)) << c.text;
    double back = 0;
    ASSERT_TRUE(memvalue::ParseDotFloat(QString::fromLatin1(c.text), back));
  }
  EXPECT_EQ(memvalue::GeneralFloatText(1234.5, ','), "1234,5");
}

// Stored numbers are read the same whatever the C library's locale says (de_DE: decimal comma).
TEST(MemCsv, DotNumbersIgnoreTheCLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "locale de_DE.UTF-8 missing: run scripts/setup";
  const struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"1.5", true, 1.5},   {" 0.7 ", true, 0.7}, {"+2", true, 2},   {"-.25", true, -0.25}, {"3.", true, 3},
      {"1E-5", true, 1e-5}, {"1e300", true, 1e300}, {"1,5", false, 0}, {"+-1", false, 0},  {"1e", false, 0},
      {"", false, 0},       {"inf", false, 0},    {"1e999", false, 0}, {"1.5x", false, 0},
  };
  for (const auto& c : cases) {
    double v = -1;
    EXPECT_EQ(memvalue::ParseDotFloat(QString::fromLatin1(c.text), v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
  std::setlocale(LC_ALL, before.c_str());
}

// Long memos of equal bytes are read once: the rows share one string, within a file and, through a
// store, across files; every value reads as it was written.
TEST(MemCsv, EqualLongMemosShareOneString) {
  const QString a = QStringLiteral("{\r\n    \"GUID\": \"Dämmung 100% \\\"neu\\\"\",\n") + QString(300, QLatin1Char(' ')) + QStringLiteral("}");
  const QString b = QString(a).replace(QStringLiteral("100%"), QStringLiteral("120%"));
  const QString kurz = QStringLiteral("kurz %\r\n");
  const QString memos[] = {a, b, a, kurz, kurz, QString(), a};
  TMemTable t("Aufbau0");
  Define(t);
  for (const QString& m : memos) {
    t.Append();
    t.FieldByName("Memo").SetAsString(m);
    t.FieldByName("Bezeichnung").SetAsString(a.left(100));
    t.Post();
  }
  const QByteArray csv = TMemCsvFormat().Save(t);

  TMemCsvTexte store;
  TMemCsvFormat format;
  format.Texte = &store;
  TMemTable u("Aufbau0"), v("Aufbau1"), w("Aufbau2");
  Define(u);
  Define(v);
  Define(w);
  format.Load(u, csv);
  format.Load(v, csv);
  TMemCsvFormat().Load(w, csv);  // without a store: within the file
  auto memo = [](TMemTable& table, int row) {
    table.First();
    table.MoveBy(row);
    return table.FieldByName("Memo").AsString();
  };
  for (TMemTable* table : {&u, &v, &w}) {
    for (int i = 0; i < static_cast<int>(std::size(memos)); ++i) EXPECT_EQ(memo(*table, i), memos[i]) << i;
    EXPECT_EQ(memo(*table, 0).constData(), memo(*table, 2).constData());
    EXPECT_EQ(memo(*table, 0).constData(), memo(*table, 6).constData());
    EXPECT_NE(memo(*table, 0).constData(), memo(*table, 1).constData());
  }
  EXPECT_EQ(memo(u, 0).constData(), memo(v, 0).constData());
  EXPECT_EQ(memo(u, 1).constData(), memo(v, 1).constData());
  EXPECT_NE(memo(u, 0).constData(), memo(w, 0).constData());
  EXPECT_EQ(TMemCsvFormat().Save(u), csv);
}
