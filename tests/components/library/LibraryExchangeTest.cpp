#include "components/library/LibraryExchange.h"

#include "components/library/DataPacket.h"
#include "components/library/Datenmodul.h"
#include "components/library/LibraryContent.h"
#include "components/library/LibraryDialogs.h"
#include "components/library/LibraryLayouts.h"
#include "components/library/NutzungStunden.h"
#include "components/physics/LayerData.h"
#include "librarydb/LibTable.h"
#include "SilentLibraryDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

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

// ---- life-cycle rows, older layouts, ".adt" files, the materials for the thermal-bridge program ----

#include "components/library/AlteBauteile.h"
#include "components/library/LayoutNotation.h"
#include "components/physics/LayerData.h"
#include "librarydb/LibConnection.h"

#include <QXmlStreamReader>

#include "TestSupport.h"

namespace {

// Materials by name as a library that holds them: abbreviation = name.
class TNamedMaterials : public ILegacyLibrary {
public:
  std::optional<TLegacyMaterial> MaterialByName(const QString& name) override {
    if (!names.contains(name)) return std::nullopt;
    return TLegacyMaterial{QStringLiteral("{%1}").arg(name), name};
  }
  QStringList names{QStringLiteral("Brett"), QStringLiteral("Latte"), QStringLiteral("Dämmung")};
};

int Count(TLibTable& t, const QString& field, const QString& value) {
  TLibTable all(QStringLiteral("Zaehler"));
  all.SetConnection(t.Connection());
  all.SetTableName(t.TableName());
  all.Open();
  int n = 0;
  for (all.First(); !all.Eof(); all.Next()) n += all.AsString(field).compare(value, Qt::CaseInsensitive) == 0;
  return n;
}

}  // namespace

// A window's life-cycle positions travel nested in the exported packet and come back with it;
// replacing the window first drops the positions it had.
TEST(LibraryExchange, LifeCycleRowsTravelNestedInThePacket) {
  TLibrary lib;
  TLibTable& f = lib.D->FenstDBTabelle;
  TLibTable& q = lib.D->FensterQNGTabelle;
  f.Append();
  f.SetValue(QStringLiteral("Fenster"), QStringLiteral("Prüffenster"));
  ASSERT_TRUE(f.Post());
  const QString guid = f.AsString(QStringLiteral("GUID"));
  const QString process = QStringLiteral("{1EE2CC20-70EF-552B-8182-9964DB2E298A}");
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(q.Append());
    q.SetValue(QStringLiteral("AufbauGUID"), guid);
    q.SetValue(QStringLiteral("GUID"), process);
    q.SetValue(QStringLiteral("Faktor"), 1.5 + i);
    ASSERT_TRUE(q.Post());
  }
  const TDataPacket p = TDataPacket::Parse(TDataPacket::FromTable(f, q, QStringLiteral("GUID"), QStringLiteral("AufbauGUID")).ToXml(),
                                           QStringLiteral("fenster.xml"));
  ASSERT_EQ(p.DetailName, QStringLiteral("FensterQNGTabelle"));
  const int row = [&] {
    for (int r = 0; r < p.Rows.size(); ++r)
      if (p.Rows[r].value(p.FindField(QStringLiteral("GUID"))).toString() == guid) return r;
    return -1;
  }();
  ASSERT_GE(row, 0);
  ASSERT_EQ(p.DetailRows[row].size(), 2);
  // The window and its positions gone, the import brings both back.
  while (q.Locate(QStringLiteral("AufbauGUID"), {guid}) && q.Delete()) {
  }
  ASSERT_TRUE(f.Locate(QStringLiteral("Fenster"), {QStringLiteral("Prüffenster")}));
  ASSERT_TRUE(f.Delete());
  TLibraryImportExtras x;
  x.Details = &q;
  x.DetailKey = QStringLiteral("AufbauGUID");
  TLibraryImportResult r = ImportLibraryRows(*lib.D, f, p, QStringLiteral("Fenster"), false, false, true, nullptr, x);
  EXPECT_EQ(r.Imported, 1);
  ASSERT_TRUE(f.Locate(QStringLiteral("Fenster"), {QStringLiteral("Prüffenster")}));
  const QString back = f.AsString(QStringLiteral("GUID"));
  EXPECT_EQ(Count(q, QStringLiteral("AufbauGUID"), back), 2);
  EXPECT_EQ(Count(q, QStringLiteral("GUID"), process), 2);  // the process is never replaced
  // Replaced (silent import replaces), the window keeps two positions, not four.
  r = ImportLibraryRows(*lib.D, f, p, QStringLiteral("Fenster"), false, true, true, nullptr, x);
  EXPECT_GE(r.Imported, 1);
  ASSERT_TRUE(f.Locate(QStringLiteral("Fenster"), {QStringLiteral("Prüffenster")}));
  EXPECT_EQ(Count(q, QStringLiteral("AufbauGUID"), f.AsString(QStringLiteral("GUID"))), 2);
}

// An exported component takes the materials of its layers along: another installation that
// lacks one gets it with its GUID (so the layers find it), one it holds is left as it is, and a
// reader that does not look for them takes the component alone.
TEST(LibraryExchange, ComponentCarriesTheMaterialsItsLayersName) {
  TLibrary from;
  TLibTable& bst = from.D->BSTTabelle;
  ASSERT_GT(bst.RecordCount(), 0);
  bst.First();
  const QString delivered = bst.AsString(QStringLiteral("GUID"));
  ASSERT_TRUE(bst.Append());
  bst.SetValue(QStringLiteral("Baustoff"), QStringLiteral("Eigene Dämmung WLS 031"));
  bst.SetValue(QStringLiteral("Waermeleitfaehigkeit"), 0.031);
  bst.SetValue(QStringLiteral("Dichte"), 30.0);
  ASSERT_TRUE(bst.Post());
  const QString own = bst.AsString(QStringLiteral("GUID"));
  TLibTable lca(QStringLiteral("BSTLCAExport"));  // the material's life-cycle data set
  lca.SetConnection(from.D->BSTLCATabelle.Connection());
  lca.SetTableName(from.D->BSTLCATabelle.TableName());
  lca.Open();
  ASSERT_TRUE(lca.Append());
  lca.SetValue(QStringLiteral("BSTGUID"), own);
  lca.SetValue(QStringLiteral("VersionID"), 2);
  lca.SetValue(QStringLiteral("LCAUUID"), QStringLiteral("{PROZESS-HOLZFASER}"));
  lca.SetValue(QStringLiteral("LCAF1"), 1.1);
  lca.SetValue(QStringLiteral("LCAND1"), 40);
  ASSERT_TRUE(lca.Post());
  TLayerList layers(2);
  layers[0].BSTData[0].GUID = delivered;
  layers[0].Dicke = 175;
  layers[1].BSTData[0].GUID = own.toLower();  // layers name materials without regard to case
  layers[1].Dicke = 200;
  TLibTable& bt = from.D->BauteilTabelle;
  ASSERT_TRUE(bt.Append());
  bt.SetValue(QStringLiteral("Name"), QStringLiteral("AW 20 eigene Dämmung"));
  bt.SetValue(QStringLiteral("Bauteiltyp"), 1);
  bt.SetValue(QStringLiteral("UMemoUsed"), true);
  bt.SetValue(QStringLiteral("BSTMemo"), LayersToJSON(layers));
  ASSERT_TRUE(bt.Post());
  const TDataPacket p = TDataPacket::Parse(ComponentsWithMaterials(bt, bst, &from.D->BSTLCATabelle).ToXml(), QStringLiteral("bauteile.xml"));
  ASSERT_EQ(p.DetailName, QStringLiteral("BSTTabelle"));
  EXPECT_EQ(p.SubDetailName, QStringLiteral("BSTLCATabelle"));
  EXPECT_LT(p.FindDetailField(QStringLiteral("BSTLCATabelle")), 0);  // a level of its own, not a material column
  int row = -1;
  for (int r = 0; r < p.Rows.size(); ++r)
    if (p.Rows[r].value(p.FindField(QStringLiteral("Name"))).toString() == QStringLiteral("AW 20 eigene Dämmung")) row = r;
  ASSERT_GE(row, 0);
  ASSERT_EQ(p.DetailRows[row].size(), 2);

  for (const bool withMaterials : {false, true}) {
    TLibrary to;
    TLibTable& materials = to.D->BSTTabelle;
    const int before = materials.RecordCount();
    TLibraryImportExtras x;
    if (withMaterials) {
      x.Materials = &materials;
      x.MaterialDetails = &to.D->BSTLCATabelle;
    }
    QStringList said;
    x.Message = [&said](const QString& text) { said << text; };
    const TLibraryImportResult r = ImportLibraryRows(*to.D, to.D->BauteilTabelle, p, QStringLiteral("Name"), false, false, false,
                                                     [](TLibraryImportChoice& c) {
                                                       c.Ticked[c.Names.indexOf(QStringLiteral("AW 20 eigene Dämmung"))] = true;
                                                       return true;
                                                     },
                                                     x);
    EXPECT_EQ(r.Imported, 1) << withMaterials;
    EXPECT_EQ(materials.RecordCount(), before + (withMaterials ? 1 : 0)) << withMaterials;
    if (!withMaterials) continue;
    TLibLocateOptions o;
    o.CaseInsensitive = true;
    ASSERT_TRUE(materials.Locate(QStringLiteral("GUID"), {own}, o));
    EXPECT_EQ(materials.AsString(QStringLiteral("Baustoff")), QStringLiteral("Eigene Dämmung WLS 031"));
    EXPECT_DOUBLE_EQ(materials.AsFloat(QStringLiteral("Waermeleitfaehigkeit")), 0.031);
    EXPECT_EQ(materials.AsInteger(QStringLiteral("Typ")), 0);
    EXPECT_TRUE(materials.AsBoolean(QStringLiteral("IsImported")));
    // with its life-cycle data set, under its own GUID
    TLibTable lcaTo(QStringLiteral("BSTLCAImport"));
    lcaTo.SetConnection(to.D->BSTLCATabelle.Connection());
    lcaTo.SetTableName(to.D->BSTLCATabelle.TableName());
    lcaTo.Open();
    ASSERT_TRUE(lcaTo.Locate(QStringLiteral("BSTGUID"), {own}, o));
    EXPECT_EQ(lcaTo.AsString(QStringLiteral("LCAUUID")), QStringLiteral("{PROZESS-HOLZFASER}"));
    EXPECT_EQ(lcaTo.AsInteger(QStringLiteral("VersionID")), 2);
    EXPECT_DOUBLE_EQ(lcaTo.AsFloat(QStringLiteral("LCAF1")), 1.1);
    EXPECT_EQ(lcaTo.AsInteger(QStringLiteral("LCAND1")), 40);
    EXPECT_EQ(said, QStringList{QStringLiteral("Der Baustoff \"Eigene Dämmung WLS 031\" wird in der Datenbank neu angelegt. "
                                               "Bitte den Baustoff in der Datenbank auf Korrektheit überprüfen!")});
  }
}

// A material packet of the older layout keeps the life-cycle link in the material row: each
// imported material gets exactly one row of version 1 from those columns.
TEST(LibraryExchange, OlderMaterialLayoutBringsOneLifeCycleRow) {
  TLibrary lib;
  TDataPacket p;
  for (const char* c : {"Baustoff", "GUID", "QNGUUID", "QNGEinh1", "QNGND1", "QNGF1"}) p.Fields.append({QLatin1String(c), QStringLiteral("string"), {}, 0});
  p.Rows.append({QStringLiteral("Altstoff"), QStringLiteral("{00000000-0000-0000-0000-0000000000C1}"), QStringLiteral("{P-1}"), QStringLiteral("kg"),
                 QStringLiteral("50"), QStringLiteral("2")});
  TLibraryImportExtras x;
  x.Details = &lib.D->BSTLCATabelle;
  x.DetailKey = QStringLiteral("BSTGUID");
  const TLibraryImportResult r = ImportLibraryRows(*lib.D, lib.D->BSTTabelle, p, QStringLiteral("Baustoff"), true, false, true, nullptr, x);
  ASSERT_EQ(r.Imported, 1);
  ASSERT_TRUE(lib.D->BSTTabelle.Locate(QStringLiteral("Baustoff"), {QStringLiteral("Altstoff")}));
  const QString guid = lib.D->BSTTabelle.AsString(QStringLiteral("GUID"));
  EXPECT_EQ(Count(lib.D->BSTLCATabelle, QStringLiteral("BSTGUID"), guid), 1);
  TLibTable all(QStringLiteral("LCA"));
  all.SetConnection(lib.D->BSTLCATabelle.Connection());
  all.SetTableName(lib.D->BSTLCATabelle.TableName());
  all.Open();
  ASSERT_TRUE(all.Locate(QStringLiteral("BSTGUID"), {guid}));
  EXPECT_EQ(all.AsInteger(QStringLiteral("VersionID")), 1);
  EXPECT_EQ(all.AsString(QStringLiteral("LCAUUID")), QStringLiteral("{P-1}"));
  EXPECT_EQ(all.AsString(QStringLiteral("LCAEinh1")), QStringLiteral("kg"));
  EXPECT_EQ(all.AsInteger(QStringLiteral("LCAND1")), 50);
  EXPECT_DOUBLE_EQ(all.AsFloat(QStringLiteral("LCAF1")), 2.0);
}

// A component table file of an earlier version without "BSTMemo": the component of two sections
// (4 cm battens in 58,5 cm insulation between two boards) arrives as three layers in layer JSON;
// one of three section widths keeps only its U-value and says so.
TEST(LibraryExchange, OlderComponentsFromAnAdtFile) {
  TLibrary lib;
  QTemporaryDir old;
  QString notation = QStringLiteral("Name S200|Bauteiltyp I|UWert D|RWert pauschal D|Ai D|Aa D|kkorr D|RDIN D|UMemoUsed B");
  for (int j = 1; j <= 16; ++j) notation += QStringLiteral("|A%1 D|B%1 S80|D%1 D").arg(j);
  const TLibTableLayout layout = ParseLayoutNotation(QStringLiteral("Bauteil.adt"), notation);
  auto row = [&](const QString& name, const QList<std::tuple<double, QString, double>>& schichten) {
    QVariantList v;
    for (const TLibFieldDef& f : layout.Fields) {
      QVariant x;
      if (f.Name == QLatin1String("Name")) x = name;
      else if (f.Name == QLatin1String("Bauteiltyp")) x = 1;
      else if (f.Name == QLatin1String("UWert")) x = 0.3;
      for (int j = 1; j <= schichten.size(); ++j) {
        const auto& [a, b, d] = schichten[j - 1];
        if (f.Name == QStringLiteral("A%1").arg(j)) x = a;
        if (f.Name == QStringLiteral("B%1").arg(j)) x = b;
        if (f.Name == QStringLiteral("D%1").arg(j)) x = d;
      }
      v << x;
    }
    return v;
  };
  {
    TLibConnection c(QStringLiteral("alt"));
    c.SetConnectPath(old.path());
    c.CreateTable(layout, {row(QStringLiteral("Holzständerwand alt"), {{0, QStringLiteral("Brett"), 2}, {4, QStringLiteral("Latte"), 16},
                                                                         {58.5, QStringLiteral("Dämmung"), 16}, {0, QStringLiteral("Brett"), 2}}),
                           row(QStringLiteral("Dreiteilig alt"), {{10, QStringLiteral("Brett"), 2}, {20, QStringLiteral("Latte"), 2},
                                                                   {30, QStringLiteral("Dämmung"), 2}})});
  }
  const TDataPacket p = AdtAsPacket(QDir(old.path()).filePath(QStringLiteral("Bauteil.adt")));
  ASSERT_EQ(p.Rows.size(), 2);
  TNamedMaterials materials;
  QStringList said;
  TLibraryImportExtras x;
  x.OldComponents = &materials;
  x.Message = [&](const QString& m) { said << m; };
  TLibTable& t = lib.D->BauteilTabelle;
  const TLibraryImportResult r = ImportLibraryRows(*lib.D, t, p, QStringLiteral("Name"), false, false, true, nullptr, x);
  EXPECT_EQ(r.Imported, 2);
  ASSERT_TRUE(t.Locate(QStringLiteral("Name"), {QStringLiteral("Holzständerwand alt")}));
  const QString memo = t.AsString(QStringLiteral("BSTMemo"));
  ASSERT_TRUE(HoldsLayerJSON(memo)) << memo.toStdString();
  const TLayerList layers = GetLayersFromJSON(memo);
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0].Typ, ltHomogen);
  EXPECT_FLOAT_EQ(layers[0].Dicke, 20);
  EXPECT_EQ(layers[0].Breite, 625);
  EXPECT_EQ(layers[1].Typ, ltInhomogenSenkrecht);
  EXPECT_FLOAT_EQ(layers[1].Dicke, 160);
  EXPECT_EQ(layers[1].Breite, 40);
  EXPECT_EQ(layers[1].Abstand, 625);
  EXPECT_EQ(layers[1].BSTData[0].GUID, QStringLiteral("{Dämmung}"));
  EXPECT_EQ(layers[1].BSTData[1].GUID, QStringLiteral("{Latte}"));
  EXPECT_FLOAT_EQ(layers[2].Dicke, 20);
  ASSERT_TRUE(t.Locate(QStringLiteral("Name"), {QStringLiteral("Dreiteilig alt")}));
  EXPECT_EQ(GetLayerCountJSON(t.AsString(QStringLiteral("BSTMemo"))), 0);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("UWert")), 0.3);
  EXPECT_EQ(said.filter(QStringLiteral("nur homogene oder einfach inhomogene")).size(), 1) << said.join(QLatin1Char('|')).toStdString();
  // A file that is no table file is refused with a message.
  WriteFileBytes(QDir(old.path()).filePath(QStringLiteral("Kaputt.adt")), "kein Tabellenformat");
  EXPECT_ANY_THROW(AdtAsPacket(QDir(old.path()).filePath(QStringLiteral("Kaputt.adt"))));
}

// The materials for the thermal-bridge program: transparent insulation and materials with a
// constant R or sd are left out; µ max below µ min is written as µ min; the GUID's 32 digits.
TEST(LibraryExchange, MaterialsForTheThermalBridgeProgram) {
  TLibrary lib;
  TLibTable& t = lib.D->BSTTabelle;
  auto add = [&](const char* name, const char* flag, int muMin, int muMax) {
    ASSERT_TRUE(t.Append());
    t.SetValue(QStringLiteral("Baustoff"), QString::fromUtf8(name));
    t.SetValue(QStringLiteral("GUID"), QStringLiteral("{ABCDEF01-2345-6789-ABCD-EF0123456789}"));
    t.SetValue(QStringLiteral("Waermeleitfaehigkeit"), 0.0355);
    t.SetValue(QStringLiteral("Diffusion min."), muMin);
    t.SetValue(QStringLiteral("Diffusion max."), muMax);
    t.SetValue(QStringLiteral("Schraffur"), 2);
    if (flag) t.SetValue(QLatin1String(flag), true);
    ASSERT_TRUE(t.Post());
  };
  add("Aaa Prüfstoff", nullptr, 5, 3);
  add("Bbb TWD", "TWD", 1, 1);
  add("Ccc R", "LAM verwenden", 1, 1);
  add("Ddd Sd", "Sd verwenden", 1, 1);
  const QByteArray xml = MaterialsForThermalBridges(t);
  QXmlStreamReader r(xml);
  // The values of the materials named "Aaa …" to "Ddd …".
  QMap<QString, QString> v, material;
  int ours = 0;
  while (!r.atEnd()) {
    const auto token = r.readNext();
    if (token == QXmlStreamReader::StartElement && r.name() == QLatin1String("Material")) material.clear();
    else if (token == QXmlStreamReader::StartElement && r.name() != QLatin1String("Materials") && r.name() != QLatin1String("DBModuleImport"))
      material[r.name().toString()] = r.readElementText();
    else if (token == QXmlStreamReader::EndElement && r.name() == QLatin1String("Material")) {
      const QString name = material.value(QStringLiteral("Name"));
      if (name.startsWith(QLatin1String("Aaa")) || name.startsWith(QLatin1String("Bbb")) || name.startsWith(QLatin1String("Ccc")) ||
          name.startsWith(QLatin1String("Ddd"))) {
        ++ours;
        v = material;
      }
    }
  }
  ASSERT_FALSE(r.hasError());
  EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\""));
  EXPECT_TRUE(xml.contains("<DBModuleImport"));
  EXPECT_TRUE(xml.contains("<Constructions/>"));
  EXPECT_EQ(ours, 1);
  EXPECT_EQ(v.value(QStringLiteral("ExternalId")), QStringLiteral("ABCDEF0123456789ABCDEF0123456789"));
  EXPECT_EQ(v.value(QStringLiteral("Name")), QStringLiteral("Aaa Prüfstoff"));
  EXPECT_EQ(v.value(QStringLiteral("HatchId")), QStringLiteral("8"));
  EXPECT_EQ(v.value(QStringLiteral("Lambda")), QStringLiteral("0.036"));
  EXPECT_EQ(v.value(QStringLiteral("MuMin")), QStringLiteral("5"));
  EXPECT_EQ(v.value(QStringLiteral("MuMax")), QStringLiteral("5"));
  EXPECT_EQ(v.value(QStringLiteral("C")), QStringLiteral("1.0"));
}
