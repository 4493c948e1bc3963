// The project's two special proofs into and out of the library of special proofs.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "LibraryTestSupport.h"
#include "TestSupport.h"
#include "components/library/LibraryContent.h"
#include "components/library/LibraryLayouts.h"
#include "components/library/Sondernachweise.h"
#include "librarydb/LibTable.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

namespace {

// The project record's fields of both proofs.
void ProjektRecord(TMemTable& p) {
  for (int nr : {1, 2}) {
    p.AddFieldDef({SonderFeld("SonderBezeichnung", nr), ftString, 40});
    for (const char* b : {"SonderHt", "SonderHtRef", "SonderQp", "SonderNoEnEV", "SonderKfW", "SonderUmean", "SonderEE"})
      p.AddFieldDef({SonderFeld(b, nr), ftBoolean});
    for (const char* f : {"SonderHtMax", "SonderQpMax"}) p.AddFieldDef({SonderFeld(f, nr), ftFloat});
    for (const char* f : {"SonderHtEnEV", "SonderQpEnEV"}) p.AddFieldDef({SonderFeld(f, nr), ftInteger});
    for (const QString& u : SonderUFelder(nr)) p.AddFieldDef({u, ftFloat});
  }
  p.CreateTable();
  p.Open();
  p.Append();
  p.Post();
}

TEST(Sondernachweise, ProofGoesIntoTheLibraryAndComesBackIntoTheOtherTab) {
  TLibraryFixture lib;
  TLibTable& t = lib.D->SondernachweisTabelle;
  TMemTable p;
  ProjektRecord(p);
  p.Edit();
  p.FieldByName("SonderBezeichnung").SetAsString("Schulbau Stadt");
  p.FieldByName("SonderHt").SetAsBoolean(true);
  p.FieldByName("SonderHtMax").SetAsFloat(0.35);
  p.FieldByName("SonderQpEnEV").SetAsInteger(55);
  p.FieldByName("SonderKfW").SetAsBoolean(true);
  p.FieldByName("SonderUmean").SetAsBoolean(true);
  p.FieldByName("SonderU11").SetAsFloat(0.28);
  p.FieldByName("SonderU18").SetAsFloat(3.0);
  p.FieldByName("SonderEE").SetAsBoolean(true);
  p.Post();

  ASSERT_TRUE(SondernachweisInBibliothek(p, t, 1));
  ASSERT_TRUE(t.Locate("Bezeichnung", {"Schulbau Stadt"}));
  EXPECT_EQ(t.AsInteger("Typ"), 1);  // the efficiency-house mark
  EXPECT_DOUBLE_EQ(t.AsFloat("SonderU8"), 3.0);

  // Taken into proof 2: the same values there, proof 1 untouched.
  p.Edit();
  p.FieldByName("SonderBezeichnung2").SetAsString("alt");
  p.FieldByName("SonderU25").SetAsFloat(9.9);
  p.Post();
  SondernachweisAusBibliothek(p, t, 2);
  p.Post();
  EXPECT_EQ(p.FieldByName("SonderBezeichnung2").AsString(), "Schulbau Stadt");
  EXPECT_TRUE(p.FieldByName("SonderHt2").AsBoolean());
  EXPECT_DOUBLE_EQ(p.FieldByName("SonderHtMax2").AsFloat(), 0.35);
  EXPECT_EQ(p.FieldByName("SonderQpEnEV2").AsInteger(), 55);
  EXPECT_TRUE(p.FieldByName("SonderKfW2").AsBoolean());
  EXPECT_TRUE(p.FieldByName("SonderUmean2").AsBoolean());
  EXPECT_DOUBLE_EQ(p.FieldByName("SonderU21").AsFloat(), 0.28);
  EXPECT_DOUBLE_EQ(p.FieldByName("SonderU28").AsFloat(), 3.0);
  EXPECT_TRUE(p.FieldByName("SonderU25").IsNull());  // empty in the library, emptied here
  EXPECT_FALSE(p.FieldByName("SonderEE2").AsBoolean());
  EXPECT_EQ(p.FieldByName("SonderBezeichnung").AsString(), "Schulbau Stadt");

  // A library proof of another kind clears the efficiency-house mark.
  t.Edit();
  t.SetValue("Typ", QVariant());
  t.Post();
  SondernachweisAusBibliothek(p, t, 2);
  p.Post();
  EXPECT_FALSE(p.FieldByName("SonderKfW2").AsBoolean());

  // Clearing keeps the renewable-energy mark; a proof without a name is not stored.
  SondernachweisLoeschen(p, 1);
  p.Post();
  EXPECT_TRUE(p.FieldByName("SonderBezeichnung").IsNull());
  EXPECT_FALSE(p.FieldByName("SonderHt").AsBoolean());
  EXPECT_TRUE(p.FieldByName("SonderU11").IsNull());
  EXPECT_TRUE(p.FieldByName("SonderEE").AsBoolean());
  const int count = t.RecordCount();
  EXPECT_FALSE(SondernachweisInBibliothek(p, t, 1));
  EXPECT_EQ(t.RecordCount(), count);
}

// The delivered efficiency-house proofs limit Qp and H'T as shares of the reference building, at
// the level their name gives (EH 55: Qp 55 %, H'T 70 %; EH 40: 40 %, 55 %), with no absolute limit:
// an absolute H'T of 70 W/(m²K) would never fail and an absolute Qp of 55 kWh/(m²a) ignores the
// reference building.
TEST(Sondernachweise, DeliveredEfficiencyHouseProofsAreSharesOfTheReferenceBuilding) {
  QTemporaryDir dir;
  const QString db = dir.filePath(QStringLiteral("DB")), std = dir.filePath(QStringLiteral("Default"));
  QDir().mkpath(db);
  QDir().mkpath(std);
  EnsureLibraryFolder(db, LibraryLayouts::LibraryFolderTables(), FixturePath(QStringLiteral("../../resources/DB")));
  EnsureLibraryFolder(std, LibraryLayouts::StandardFolderTables(), QString());
  TData data;
  data.AdsConnection.SetConnectPath(db);
  data.AdsConnectionStandard.SetConnectPath(std);
  data.AdsConnection.Connect();
  data.AdsConnectionStandard.Connect();
  data.OpenLibraryTables();
  TLibTable& t = data.SondernachweisTabelle;

  const struct {
    const char* name;
    int qp, ht;
  } levels[] = {{"Effizienzhaus 55 (Beispiel)", 55, 70}, {"Effizienzhaus 40 (Beispiel)", 40, 55}};
  for (const auto& l : levels) {
    SCOPED_TRACE(l.name);
    ASSERT_TRUE(t.Locate("Bezeichnung", {QString::fromUtf8(l.name)}));
    TMemTable p;
    ProjektRecord(p);
    SondernachweisAusBibliothek(p, t, 1);
    p.Post();
    EXPECT_TRUE(p.FieldByName("SonderKfW").AsBoolean());
    EXPECT_TRUE(p.FieldByName("SonderQp").AsBoolean());
    EXPECT_TRUE(p.FieldByName("SonderHt").AsBoolean());
    EXPECT_TRUE(p.FieldByName("SonderHtRef").AsBoolean());
    EXPECT_EQ(p.FieldByName("SonderQpEnEV").AsInteger(), l.qp);
    EXPECT_EQ(p.FieldByName("SonderHtEnEV").AsInteger(), l.ht);
    EXPECT_LT(p.FieldByName("SonderQpMax").AsFloat(), 0.01);
    EXPECT_LT(p.FieldByName("SonderHtMax").AsFloat(), 0.01);
  }
}

}  // namespace
