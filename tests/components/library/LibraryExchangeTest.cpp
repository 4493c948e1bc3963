#include "components/library/LibraryExchange.h"

#include "components/library/DataPacket.h"
#include "components/library/Datenmodul.h"
#include "components/library/LibraryContent.h"
#include "components/library/LibraryDialogs.h"
#include "components/library/LibraryLayouts.h"
#include "components/library/NutzungStunden.h"
#include "librarydb/LibTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

class TSilentDialogs : public ILibraryDialogs {
 public:
  void Error(const QString&) override {}
  bool Confirm(const QString&) override { return true; }
  void Information(const QString&) override {}
};

struct TLibrary {
  QTemporaryDir Dir;
  std::unique_ptr<TData> D;
  TSilentDialogs Boxes;
  TLibrary() {
    const QString res = QStringLiteral(KALORAD_SOURCE_RESOURCES);
    const QString db = Dir.filePath(QStringLiteral("DB")), def = Dir.filePath(QStringLiteral("Default"));
    QDir().mkpath(db);
    QDir().mkpath(def);
    EnsureLibraryFolder(db, LibraryLayouts::LibraryFolderTables(), QDir(res).filePath(QStringLiteral("DB")));
    EnsureLibraryFolder(def, LibraryLayouts::StandardFolderTables(), QDir(res).filePath(QStringLiteral("Default")));
    D = std::make_unique<TData>();
    D->Dialogs = &Boxes;
    D->AdsConnection.SetConnectPath(db);
    D->AdsConnectionStandard.SetConnectPath(def);
    D->AdsConnection.Connect();
    D->AdsConnectionStandard.Connect();
    D->OpenLibraryTables();
  }
};

}  // namespace

TEST(LibraryExchange, ExportedPacketImportsBackByNameAndGUID) {
  TLibrary lib;
  TLibTable& t = lib.D->BSTTabelle;
  const int n = t.RecordCount();
  ASSERT_GE(n, 2);
  TDataPacket p = TDataPacket::Parse(TDataPacket::FromTable(t).ToXml(), QStringLiteral("test.xml"));
  ASSERT_EQ(p.Rows.size(), n);
  const int name = p.FindField(QStringLiteral("Baustoff")), guid = p.FindField(QStringLiteral("GUID"));
  // Every record exists by name: nothing is offered.
  TLibraryImportResult r = ImportLibraryRows(*lib.D, t, p, QStringLiteral("Baustoff"), true, false, false, nullptr);
  EXPECT_EQ(r.Candidates, 0);
  EXPECT_EQ(LibraryImportMessage(QStringLiteral("Baustoffe"), r, true),
            QStringLiteral("Es wurden keine neuen Baustoffe in der Datenbank gefunden."));
  // Two new names, the first keeping a GUID the library holds (dropped), the second a new one.
  p.Rows[0][name] = QStringLiteral("Neu A");
  p.Rows[1][name] = QStringLiteral("Neu B");
  p.Rows[1][guid] = QStringLiteral("{00000000-0000-0000-0000-0000000000B1}");
  QStringList offered;
  r = ImportLibraryRows(*lib.D, t, p, QStringLiteral("Baustoff"), true, false, false, [&](TLibraryImportChoice& c) {
    offered = c.Names;
    c.Ticked[0] = true;
    return true;
  });
  EXPECT_EQ(offered, QStringList{QStringLiteral("Neu B")});
  EXPECT_EQ(r.Imported, 1);
  EXPECT_EQ(t.RecordCount(), n + 1);
  EXPECT_TRUE(t.Locate(QStringLiteral("Baustoff"), {QStringLiteral("Neu B")}));
  EXPECT_EQ(LibraryImportMessage(QStringLiteral("Baustoffe"), r, true), QStringLiteral("Es wurden 1 Baustoffe in die Datenbank importiert."));
}

TEST(LibraryExchange, CopyAllReplacesOnlyWhenTicked) {
  TLibrary lib;
  TLibTable& t = lib.D->GrafikTabelle;
  ASSERT_GT(t.RecordCount(), 0);
  const int n = t.RecordCount();
  t.First();
  const QString first = t.AsString(QStringLiteral("Bezeichnung"));
  const TDataPacket p = TDataPacket::FromTable(t);
  for (const bool replace : {false, true}) {
    const TLibraryImportResult r = ImportLibraryRows(*lib.D, t, p, QStringLiteral("Bezeichnung"), false, true, false, [&](TLibraryImportChoice& c) {
      EXPECT_TRUE(c.ShowReplace);
      c.Ticked[0] = true;
      c.Replace = replace;
      return true;
    });
    EXPECT_EQ(r.Candidates, n);
    EXPECT_EQ(r.Imported, replace ? 1 : 0) << first.toStdString();
    EXPECT_EQ(t.RecordCount(), n);
  }
}

TEST(NutzungStunden, DayPlusNightIsTheUseTime) {
  struct TCase {
    double s, e, days, perDay;
  } cases[] = {{7, 18, 250, 11}, {22, 6, 250, 8}, {0, 0, 365, 24}, {8, 8, 250, 0}};
  for (const TCase& c : cases) {
    const auto r = NutzungTagNachtStunden(50, c.s, c.e, c.days);
    ASSERT_TRUE(r) << c.s;
    EXPECT_NEAR(r->first + r->second, c.perDay * c.days, 1e-6) << c.s << "-" << c.e;
    EXPECT_GE(r->first, 0);
    EXPECT_GE(r->second, 0);
  }
  // Office hours at latitude 50 lie mostly in daylight; a night shift mostly in the dark.
  EXPECT_GT(NutzungTagNachtStunden(50, 7, 18, 250)->first, NutzungTagNachtStunden(50, 7, 18, 250)->second);
  EXPECT_GT(NutzungTagNachtStunden(50, 22, 6, 250)->second, NutzungTagNachtStunden(50, 22, 6, 250)->first);
  // Polar latitudes have days without sunrise: no result.
  EXPECT_FALSE(NutzungTagNachtStunden(89, 7, 18, 250));
}
