// Report selections of a project without a window: a selection written to a file and read back
// into the master data and into a variant, the rename list, and files that are refused whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include "FileSizeLimit.h"
#include "TestSupport.h"
#include "base/Cp1252.h"
#include "memtable/MemField.h"
#include "project/state/BerichtAuswahl.h"
#include "project/state/ProjektZustand.h"
#include "shared/AppFolders.h"
#include "shared/Exceptions.h"

namespace {

const QByteArray kHeader = "\"ID\",\"Typ\",\"Baustein\",\"Bezeichnung\",\"Variante\",\"SortOrder\",\"Filename\",\"Format\",\"VarFilter\",\r\n";

class BerichtAuswahl : public ::testing::Test {
protected:
  BerichtAuswahl() : z(prjNWG), a(z) {
    saved_ = AppFolders();
    TAppFolders f = saved_;
    f.ResPath = dir.filePath("Resource/");
    f.ResOverlayPath = dir.filePath("Overlay/");
    QDir().mkpath(f.ResPath);
    SetAppFolders(f);
    z.InitNewProjekt({});
  }
  ~BerichtAuswahl() override { SetAppFolders(saved_); }

  void Add(int typ, const QString& name, int sortOrder, int varFilter = 0, int variante = 0) {
    TMemTable& b = z.PTabellen.BerichtTabelle;
    b.Append();
    b.FieldByName("ID").SetAsInteger(z.GetNewID());
    b.FieldByName("Typ").SetAsInteger(typ);
    b.FieldByName("Bezeichnung").SetAsString(name);
    b.FieldByName("Variante").SetAsInteger(variante);
    b.FieldByName("SortOrder").SetAsInteger(sortOrder);
    b.FieldByName("VarFilter").SetAsInteger(varFilter);
    b.Post();
  }
  // "name/Variante" of the rows of one variant's report in report order.
  QStringList Rows(int varFilter) {
    TMemTable& all = z.PTabellen.CalcBerichtTabelle;
    QList<QPair<int, QString>> rows;
    all.Refresh();
    for (all.First(); !all.Eof(); all.Next())
      if (all.FieldByName("VarFilter").AsInteger() == varFilter)
        rows.append({all.FieldByName("SortOrder").AsInteger(),
                     all.FieldByName("Bezeichnung").AsString() + "/" + all.FieldByName("Variante").AsString()});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    QStringList out;
    for (const auto& r : rows) out << r.second;
    return out;
  }
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }

  QTemporaryDir dir;
  TProjektZustand z;
  TBerichtAuswahl a;

private:
  TAppFolders saved_;
};

TEST_F(BerichtAuswahl, SavedSelectionLoadsIntoVariantAndMasterData) {
  Add(0, "Gebäudedaten", 2);
  Add(0, "Inhaltsverzeichnis", 0);
  Add(4, "Variante 1", 3);  // variant modules stay out of the file
  Add(3, "Deckblatt", 1);
  Add(0, "Anhang", 0, 2);   // another variant's report
  const QString file = dir.filePath("auswahl.sel");
  a.SaveBerichtAuswahlFile(file);

  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  ASSERT_EQ(lines.size(), 5);  // header, three modules, nothing after the last CR LF
  EXPECT_EQ(lines[0] + "\n", kHeader);
  EXPECT_TRUE(lines[1].contains("\"Inhaltsverzeichnis\""));
  EXPECT_TRUE(lines[2].contains("\"Deckblatt\""));
  EXPECT_TRUE(lines[3].contains("\"Gebäudedaten\""));

  z.SetModified(false);
  a.LoadBerichtAuswahl(file, 3);
  EXPECT_EQ(Rows(3), QStringList({"Deckblatt/3", "Gebäudedaten/3"}));  // no table of contents in a variant
  EXPECT_EQ(Rows(2), QStringList({"Anhang/0"}));
  EXPECT_TRUE(z.Modified());

  // Back into the master data, with the rename list applied in order (so renames chain).
  Write("Resource/bchange.adt", "Deckblatt=Titelblatt\r\nTitelblatt=Titel\r\nohne Gleichheitszeichen\r\n");
  a.LoadBerichtAuswahl(file, 0);
  EXPECT_EQ(Rows(0), QStringList({"Inhaltsverzeichnis/0", "Titel/0", "Gebäudedaten/0"}));
  EXPECT_EQ(Rows(3), QStringList({"Deckblatt/3", "Gebäudedaten/3"}));

  // Every loaded row has an ID of its own.
  QSet<int> ids;
  TMemTable& all = z.PTabellen.CalcBerichtTabelle;
  for (all.First(); !all.Eof(); all.Next()) ids.insert(all.FieldByName("ID").AsInteger());
  EXPECT_EQ(ids.size(), all.RecordCount());

  a.ClearBerichtAuswahl(0);
  EXPECT_TRUE(Rows(0).isEmpty());
  EXPECT_EQ(Rows(3).size(), 2);
}

TEST_F(BerichtAuswahl, MasterDataTakesModulesOfUnknownVariantsAndAnsiText) {
  // A selection written in a variant, in the ANSI code page: loaded into the master data its
  // modules belong to the master data's report; a variant the project lacks becomes 0.
  const QByteArray file = kHeader + "\"1\",\"0\",,\"Geb\xe4ude\",\"7\",\"0\",,,\"7\",\r\n"
                                    "\"2\",\"2\",,\"Tabelle\",\"0\",\"1\",,,\"7\",\r\n";
  a.LoadBerichtAuswahl(Write("v7.sel", file), 0);
  EXPECT_EQ(Rows(0), QStringList({"Gebäude/0", "Tabelle/0"}));
  EXPECT_TRUE(Rows(7).isEmpty());
}

TEST_F(BerichtAuswahl, BrokenFilesAreRefusedAndTheSelectionStays) {
  Add(3, "Deckblatt", 0);
  Add(0, "Gebäudedaten", 1);
  const QStringList before = Rows(0);
  const QByteArray row = "\"1\",\"0\",,\"Text\",\"0\",\"0\",,,\"0\",\r\n";
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"unknown column", "\"ID\",\"Typ\",\"Bezeichnung\",\"Geheim\",\r\n\"1\",\"0\",\"x\",\"y\",\r\n"},
      {"no name column", "\"ID\",\"Typ\",\r\n\"1\",\"0\",\r\n"},
      {"column twice", "\"Typ\",\"Bezeichnung\",\"typ\",\r\n\"1\",\"x\",\"1\",\r\n"},
      {"wrong field count", kHeader + row + "\"2\",\"0\",\"Text\",\r\n"},
      {"unknown kind", kHeader + "\"1\",\"9\",,\"Text\",\"0\",\"0\",,,\"0\",\r\n"},
      {"kind missing", kHeader + "\"1\",,,\"Text\",\"0\",\"0\",,,\"0\",\r\n"},
      {"empty name", kHeader + row + "\"2\",\"0\",,\"\",\"0\",\"1\",,,\"0\",\r\n"},
      {"name too long", kHeader + "\"1\",\"0\",,\"" + QByteArray(121, 'x') + "\",\"0\",\"0\",,,\"0\",\r\n"},
      {"not a number", kHeader + "\"1\",\"zwei\",,\"Text\",\"0\",\"0\",,,\"0\",\r\n"},
      {"quote without end", kHeader + "\"1\",\"0\",,\"Text,\"0\",\"0\",,,\"0\",\r\n"},
      {"too many modules", kHeader + row.repeated(TBerichtAuswahl::kMaxRows + 1)},
      {"too large", kHeader + QByteArray(int(TBerichtAuswahl::kMaxFileBytes), ' ')},
  };
  for (const auto& c : cases) {
    const QString file = Write("broken.sel", c.bytes);
    EXPECT_THROW(a.LoadBerichtAuswahl(file, 0), EGUIException) << c.what;
    EXPECT_EQ(Rows(0), before) << c.what;
  }
  EXPECT_THROW(a.LoadBerichtAuswahl(dir.filePath("fehlt.sel"), 0), EGUIException);
  EXPECT_EQ(Rows(0), before);
  EXPECT_EQ(z.PTabellen.LoadBerichtTabelle.RecordCount(), 0);
}


// The delivered default selections (new residential project, new non-residential project and
// master data, variants) load whole and name only report forms of the delivered catalogue that
// are valid where the file is used.
TEST_F(BerichtAuswahl, DeliveredDefaultSelectionsNameValidForms) {
  QFile catalogue(QStringLiteral(KALORAD_SOURCE_RESOURCES "/Form.adb"));
  ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
  const QStringList lines = cp1252::Decode(catalogue.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  const QStringList head = lines.value(0).split(QLatin1Char(','));
  QHash<QString, QStringList> forms;  // name -> fields
  for (const QString& l : lines.mid(1)) {
    QStringList f = l.split(QLatin1Char(','));
    for (QString& x : f) x.remove(QLatin1Char('"'));
    forms.insert(f.value(1), f);
  }
  auto flag = [&](const QString& form, const char* column) {
    const qsizetype c = head.indexOf(QLatin1Char('"') + QLatin1String(column) + QLatin1Char('"'));
    return c >= 0 && forms.value(form).value(c) == QLatin1String("True");
  };
  struct TCase {
    const char* file;
    int varNr;
    bool wg, nwg;
  };
  for (const TCase c : {TCase{"bervor5.sel", 0, true, false}, TCase{"bervor3.sel", 0, true, true}, TCase{"bervor2.sel", 1, true, true}}) {
    SCOPED_TRACE(c.file);
    a.LoadBerichtAuswahl(QStringLiteral(KALORAD_SOURCE_RESOURCES "/") + QLatin1String(c.file), c.varNr);
    const QStringList rows = Rows(c.varNr);
    EXPECT_GE(rows.size(), 8);
    for (const QString& r : rows) {
      const QString name = r.section(QLatin1Char('/'), 0, 0);
      ASSERT_TRUE(forms.contains(name)) << name.toStdString();
      EXPECT_TRUE(flag(name, c.varNr ? "VValid" : "SValid")) << name.toStdString();
      if (c.wg) {
        EXPECT_TRUE(flag(name, "WG18599Valid")) << name.toStdString();
      }
      if (c.nwg) {
        EXPECT_TRUE(flag(name, "18599Valid")) << name.toStdString();
      }
    }
  }
}

// A selection saved onto a full disk is refused with the reason, and the file saved before stays
// whole (the file size limit stops the write half-way, as a full disk would).
TEST_F(BerichtAuswahl, ASaveThatCannotBeWrittenWholeKeepsTheEarlierFile) {
  Add(0, "Inhaltsverzeichnis", 0);
  const QString file = dir.filePath("auswahl.sel");
  a.SaveBerichtAuswahlFile(file);
  const QByteArray before = ReadFileBytes(file);
  ASSERT_FALSE(before.isEmpty());
  for (int i = 1; i <= 60; ++i) Add(0, QStringLiteral("Anhang %1 mit einer langen Bezeichnung").arg(i), i);

  QString message;
  WithFileSizeLimit(1000, [&] {
    try {
      a.SaveBerichtAuswahlFile(file);
    } catch (const EGUIException& e) {
      message = e.Message();
    }
  });

  EXPECT_TRUE(message.contains(QStringLiteral("das Dateigrößenlimit ist überschritten"))) << message.toStdString();
  EXPECT_EQ(ReadFileBytes(file), before);
}

}  // namespace
