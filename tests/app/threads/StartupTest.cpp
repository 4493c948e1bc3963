#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/threads/ETRArrays.h"
#include "app/threads/InitDatabase.h"
#include "components/library/Datenmodul.h"
#include "components/library/LibraryDialogs.h"
#include "components/library/ReferenceTables.h"
#include "shared/MessageOutput.h"

namespace {

class TRecordingTarget : public IMessageTarget {
public:
  void ShowPanel() override {}
  void AppendLine(const QString& line, const QColor&) override { Lines << line; }
  void Clear() override {}
  void Terminate(const QString& message) override { Fatal << message; }
  QStringList Lines, Fatal;
};

class TRecordingStartUi : public IDatabaseStartUi {
public:
  void PlainBox(const QString& text) override { Plain << text; }
  void WarningBox(const QString& text) override { Warnings << text; }
  QStringList Plain, Warnings;
};

class TQuietDialogs : public ILibraryDialogs {
public:
  void Error(const QString&) override {}
  bool Confirm(const QString&) override { return false; }
  void Information(const QString&) override {}
};

class TScriptYes : public ILibraryDialogs {
public:
  void Error(const QString&) override {}
  bool Confirm(const QString&) override { return true; }
  void Information(const QString&) override {}
};

void CopyTree(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString f = it.next();
    const QString target = QDir(to).filePath(QDir(from).relativeFilePath(f));
    QDir().mkpath(QFileInfo(target).path());
    QFile::copy(f, target);
  }
}

// A start in temporary folders with a copy of the delivered resource folder.
struct TStart {
  TStart() {
    Res = Dir.filePath(QStringLiteral("res/"));
    CopyTree(QStringLiteral(KALORAD_SOURCE_RESOURCES), Res);
    Cfg.DBPath = Cfg.DefaultDBPath = Dir.filePath(QStringLiteral("data/DB/"));
    Cfg.ResPath = Res;
    Cfg.ResOverlayPath = Dir.filePath(QStringLiteral("user/Resource/"));
    Cfg.ArchivPath = Dir.filePath(QStringLiteral("data/Archiv Energieausweise/"));
    Cfg.DeliveredDBPath = Res + QStringLiteral("DB/");
    Cfg.DeliveredDefaultPath = Res + QStringLiteral("Default/");
    Cfg.DeliveredPLZPath = Res;
    Cfg.Ui = &Ui;
    Cfg.SetDBPath = [this](const QString& p) { NewDBPath = p; };
    Cfg.Terminate = [this] { Terminated = true; };
    SetMessageTarget(&Target);
  }
  ~TStart() { SetMessageTarget(nullptr); }
  // Runs the database start with a fresh data module and waits for it.
  TData& Run() {
    D = std::make_unique<TData>();
    D->Dialogs = &Quiet;
    Cfg.Data = D.get();
    StartDatabaseThread(Cfg);
    WaitForDatabase();
    FinishDatabaseThread();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();  // the final message line
    return *D;
  }
  QTemporaryDir Dir;
  QString Res, NewDBPath;
  bool Terminated = false;
  TDatabaseStartConfig Cfg;
  TRecordingTarget Target;
  TRecordingStartUi Ui;
  TQuietDialogs Quiet;
  std::unique_ptr<TData> D;
};

TEST(StartupTest, FreshStartBuildsTheLibrariesAndEveryReferenceTableLoads) {
  TStart s;
  TData& d = s.Run();
  EXPECT_TRUE(bDatabaseLoaded);
  EXPECT_TRUE(s.Target.Fatal.isEmpty()) << s.Target.Fatal.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(s.Target.Lines.isEmpty()) << s.Target.Lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(s.Ui.Plain.isEmpty()) << s.Ui.Plain.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(QFile::exists(s.Cfg.DBPath + QStringLiteral("Baustoff.adt")));
  EXPECT_GE(d.BSTTabelle.RecordCount(), 150);
  EXPECT_EQ(d.BSTLookup3.RecordCount(), d.BSTTabelle.RecordCount());
  for (TLibTable* t : {&d.BauteilTabelle, &d.FenstDBTabelle, &d.FensterQNGTabelle, &d.TarifTabelle, &d.WBTabelle, &d.GrafikTabelle,
                       &d.TabellenTabelle, &d.AnlagenDBTabelle, &d.StandardTabellenTabelle, &d.StandardGrafikenTabelle, &d.FormelTabelle,
                       &d.NutzungTabelle, &d.SondernachweisTabelle, &d.PLZTabelle, &d.BausteinTabelle})
    EXPECT_GT(t->RecordCount(), 0) << t->Name().toStdString();
  EXPECT_TRUE(d.AdsTableEAW.Active());
  for (const TReferenceTableDef& def : ReferenceTableDefs()) {
    TMemTable* t = d.ReferenceTable(def.Table);
    ASSERT_NE(t, nullptr) << def.Table.toStdString();
    EXPECT_TRUE(t->Active()) << def.File.toStdString();
    if (def.Table != QLatin1String("EnergieInputTabelle2") && def.Table != QLatin1String("AnlagenDetailTabelle")) {
      EXPECT_GT(t->RecordCount(), 0) << def.File.toStdString();
    }
  }
  // Energy carriers: primary-energy and CO2 factors of grid electricity, units from the table.
  EXPECT_FLOAT_EQ(ETRfp[10], 1.8f);
  EXPECT_FLOAT_EQ(ETRCO2[2], 240.0f);
  EXPECT_EQ(ETRName[1], QStringLiteral("Heizöl EL"));
  EXPECT_EQ(ETREinheit[11], QStringLiteral("rm"));
  EXPECT_EQ(d.NWGTypDataSource.DataSet(), &d.NWGTypTabelleGEG);
  EXPECT_EQ(d.BSTLookup3DataSource.DataSet(), &d.BSTLookup3);
  // A postcode lookup as the project window does it.
  ASSERT_TRUE(d.PLZTabelle.Locate(QStringLiteral("Postleitzahl"), {QStringLiteral("50667")}));
  EXPECT_EQ(d.PLZTabelle.AsString(QStringLiteral("Ortsname")), QStringLiteral("Köln"));
}

TEST(StartupTest, SecondStartReusesTheLibraryFiles) {
  TStart s;
  {
    TData& d = s.Run();
    ASSERT_TRUE(d.BSTTabelle.Locate(QStringLiteral("Baustoff"), {QStringLiteral("Kalksandstein 1800")}));
    d.BSTTabelle.Edit();
    d.BSTTabelle.SetValue(QStringLiteral("Beschreibung"), QStringLiteral("eigene Angabe"));
    d.BSTTabelle.Post();
    s.D.reset();
  }
  TData& d = s.Run();
  ASSERT_TRUE(d.BSTTabelle.Locate(QStringLiteral("Baustoff"), {QStringLiteral("Kalksandstein 1800")}));
  EXPECT_EQ(d.BSTTabelle.AsString(QStringLiteral("Beschreibung")), QStringLiteral("eigene Angabe"));
  EXPECT_EQ(d.BSTTabelle.AsInteger(QStringLiteral("Update")), 1);
}

TEST(StartupTest, MissingReferenceTablesEndOrWarnAsTheirRowSays) {
  struct Case { const char* file; bool fatal; bool plainBox; bool line; };
  for (const Case& c : {Case{"Typ.adb", true, false, false}, Case{"QNGClass.adb", false, false, true},
                        Case{"btn13.adb", false, true, false}}) {
    TStart s;
    const TReferenceTableDef* def = FindReferenceTableDef(QString::fromLatin1(c.file));
    ASSERT_NE(def, nullptr);
    ASSERT_TRUE(QFile::remove(s.Res + def->File));
    s.Run();
    EXPECT_EQ(s.Target.Fatal, c.fatal ? QStringList{def->Message} : QStringList()) << c.file;
    EXPECT_EQ(s.Ui.Plain, c.plainBox ? QStringList{def->Message} : QStringList()) << c.file;
    EXPECT_EQ(s.Terminated, c.plainBox) << c.file;
    // The last message kept is written as a plain line at the end (a fatal one too).
    EXPECT_EQ(s.Target.Lines, c.line || c.fatal ? QStringList{def->Message} : QStringList()) << c.file;
  }
  EXPECT_EQ(FindReferenceTableDef(QStringLiteral("Typ.adb"))->Message,
            QStringLiteral("Schwerer Fehler! Die Bauteil-Typ-Datenbank fehlt."));
}

TEST(StartupTest, ACorruptReferenceFileCountsAsMissing) {
  TStart s;
  QFile f(s.Res + QStringLiteral("etr.adb"));
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write("\"23\",\"zu wenige Felder\",\r\n");
  f.close();
  s.Run();
  EXPECT_EQ(s.Target.Fatal, QStringList{QStringLiteral("Schwerer Fehler! Die Energieträger-Datenbank fehlt.")});
}

TEST(StartupTest, AFailingConfiguredLibraryFolderFallsBackToTheDefaultFolder) {
  TStart s;
  s.Cfg.DBPath = s.Dir.filePath(QStringLiteral("netz/DB/"));  // does not exist
  TData& d = s.Run();
  ASSERT_EQ(s.Ui.Plain.size(), 1);
  EXPECT_TRUE(s.Ui.Plain[0].startsWith(QStringLiteral("ELibDatabaseError: ")));
  ASSERT_EQ(s.Ui.Warnings.size(), 1);
  EXPECT_TRUE(s.Ui.Warnings[0].startsWith(QStringLiteral("Bei der Verbindung zu den Datenbanken ist ein Fehler aufgetreten:\n"
                                                        "Es wird versucht, eine Verbindung zu den lokal installierten Datenbanken herzustellen.")));
  EXPECT_EQ(s.NewDBPath, s.Cfg.DefaultDBPath);
  EXPECT_TRUE(s.Target.Fatal.isEmpty());
  EXPECT_GE(d.BSTTabelle.RecordCount(), 150);
}

TEST(StartupTest, ReferenceTableIndexesAndSharedCursors) {
  TStart s;
  TData& d = s.Run();
  // Component types come in "SortOrder" order; lookups go by "Nr.".
  int last = -1;
  for (d.BauteilTypTabelle.First(); !d.BauteilTypTabelle.Eof(); d.BauteilTypTabelle.Next()) {
    const int so = d.BauteilTypTabelle.FieldByName(QStringLiteral("SortOrder")).AsInteger();
    EXPECT_GE(so, last);
    last = so;
  }
  ASSERT_TRUE(d.BauteilTypTabelle.Locate(QStringLiteral("Nr."), 1));
  EXPECT_EQ(d.BauteilTypTabelle.FieldByName(QStringLiteral("Bauteiltyp")).AsString(), QStringLiteral("Außenwand"));
  EXPECT_DOUBLE_EQ(d.BauteilTypTabelle.FieldByName(QStringLiteral("Innen")).AsFloat(), 0.13);
  EXPECT_DOUBLE_EQ(d.BauteilTypTabelle.FieldByName(QStringLiteral("RefUWert")).AsFloat(), 0.28);
  // Locating a process by code through the lookup leaves the process table where it was.
  d.QNGMaterialTabelle.First();
  const TBookmark before = d.QNGMaterialTabelle.GetBookmark();
  d.QNGMaterialTabelle.Last();
  ASSERT_TRUE(d.QNGMaterialLookup.Locate(QStringLiteral("Code"), QStringLiteral("2.2.01")));
  EXPECT_NE(d.QNGMaterialTabelle.GetBookmark(), before);
  EXPECT_NE(d.QNGMaterialTabelle.FieldByName(QStringLiteral("Code")).AsString(), QStringLiteral("2.2.01"));
  EXPECT_GT(d.QNGMaterialLookup.FieldByName(kQNG_GWP_A1A3).AsFloat(), 0);
  // Value columns 10 to 12 of the descriptions are spelled with a capital T.
  EXPECT_NE(d.Anlagen2Tabelle.FindField(QStringLiteral("W10Text")), nullptr);
  EXPECT_EQ(d.Anlagen2Tabelle.FindField(QStringLiteral("W1text"))->FieldName(), QStringLiteral("W1text"));
  // The description rows follow the current component kind.
  ASSERT_TRUE(d.Anlagen2Tabelle.Locate(QStringLiteral("Name"), QStringLiteral("EH8")));
  EXPECT_EQ(d.AnlagenDetailTabelle.RecordCount(), 8);
  ASSERT_TRUE(d.AnlagenDetailTabelle.Locate(QStringLiteral("WNr"), 10));
  EXPECT_EQ(d.AnlagenDetailTabelle.FieldByName(QStringLiteral("Text")).AsString(), QStringLiteral("Bivalenzpunkt"));
  EXPECT_EQ(d.EnergieInputTabelle2.RecordCount(), 6);
  EXPECT_EQ(d.EnergieInputTabelle2.FieldByName(QStringLiteral("DataPage")).AsString(), QStringLiteral("EHWPL"));
  // Window-construction cases of the component-wise proof.
  EXPECT_GT(d.Bauteilnachweis13Tabelle2.RecordCount(), 0);
  EXPECT_LT(d.Bauteilnachweis13Tabelle2.RecordCount(), d.BTNachweisLookup.RecordCount());
  // Material copies follow the library and carry the life-cycle rows of the current material.
  ASSERT_TRUE(d.BSTLookup5.Locate(QStringLiteral("GUID"), d.BSTTabelle.AsString(QStringLiteral("GUID")).toLower(), loCaseInsensitive));
  ASSERT_TRUE(d.BSTLookup3.Locate(QStringLiteral("Baustoff"), QStringLiteral("konstruktionsvollholz"), loCaseInsensitive));
  EXPECT_EQ(d.BSTLCALookup3.RecordCount(), 2);
  // ... also while a library window holds the table's after-post event.
  d.BSTTabelle.AfterPost = [](TLibTable&) {};
  const int count = d.BSTLookup3.RecordCount();
  d.BSTTabelle.Append();
  d.BSTTabelle.SetValue(QStringLiteral("Baustoff"), QStringLiteral("Neuer Baustoff"));
  d.BSTTabelle.Post();
  EXPECT_TRUE(d.BSTLookup4.Locate(QStringLiteral("Baustoff"), QStringLiteral("Neuer Baustoff")));
  EXPECT_EQ(d.BSTLookup3.RecordCount(), count + 1);
  ASSERT_TRUE(d.BSTTabelle.Locate(QStringLiteral("Baustoff"), {QStringLiteral("Konstruktionsvollholz")}));
  d.AllowDeleteStandardEntries = [] { return true; };
  d.Dialogs = nullptr;
  TScriptYes yes;
  d.Dialogs = &yes;
  ASSERT_TRUE(d.BSTTabelle.Delete());
  EXPECT_EQ(d.BSTLookup3.RecordCount(), count);
  EXPECT_FALSE(d.BSTLookup4.Locate(QStringLiteral("Baustoff"), QStringLiteral("Konstruktionsvollholz")));
  EXPECT_EQ(d.BSTLCALookup.RecordCount() % 2, 0);  // both versions of its life-cycle rows went with it
}

}  // namespace

