// The shared chapters in a report run: the chapter-writer table reaches them, and a preview of a
// form writes the chapter into the run's document.
#include "ChapterTest.h"

#include <gtest/gtest.h>

#include "components/library/Datenmodul.h"
#include "components/library/ReferenceTables.h"
#include "project/state/ProjektZustand.h"
#include "report/body/ChapterWriters.h"
#include "report/chapters/KapitelAnschluss.h"
#include "report/run/Ausgabe.h"
#include "shared/OutputFlag.h"

using namespace chaptertest;

namespace {

// The smallest project a report run accepts. The calculations compute nothing, so figures a test
// puts into the stores reach the chapters unchanged. CalcProjekt only clears the dirty mark, as a
// finished calculation would.
class TProjekt : public IAusgabeProjekt {
 public:
  TProjektZustand z{prjWG};
  TCalcStores stores;
  TProjektZustand& Zustand() override { return z; }
  TCalcStores& Stores() override { return stores; }
  void CalcBauteile(int) override {}
  void CalcProjekt(int V, TCalcMode) override { z.VarIsDirty[size_t(V)] = false; }
  void SetAusgabeTerminated(bool) override {}
  TKlimadaten Klimadaten() const override {
    TKlimadaten k;
    k.Ort = QStringLiteral("Würzburg");
    k.RegNr = QStringLiteral("13");
    return k;
  }
};

}  // namespace

TEST(SharedChaptersInTheRun, WriterTableAndPreview) {
  TChapterWriters& w = ChapterWriters();
  // The table consists of function pointers or similar callables that can be empty. A chapter that
  // is not registered would first show up when a report calls it.
  EXPECT_TRUE(w.WriteHeatingLoad && w.WriteRenewableHeat2020 && w.WriteRenewableHeat2024 && w.WriteSummerRooms);
  EXPECT_TRUE(w.FormWG[ofSondernachweis] && w.FormNWG[ofSondernachweis]);

  TResourceFolders folders;
  TData data;
  TData* saved = Data;
  // The form definitions have to be in the reference tables before a run can find a form by its
  // name.
  data.LoadReferenceTable(*FindReferenceTableDef(QStringLiteral("Form.adb")),
                          QStringLiteral(KALORAD_SOURCE_RESOURCES "/Form.adb"));
  Data = &data;
  driverfixture::TRecordingTarget lines;
  // Messages of the run are collected and added to the output of a failed check, because the cause
  // often shows only there.
  SetMessageTarget(&lines);
  TProjekt p;
  p.z.InitNewProjekt(QString());
  // A new project may be marked as changed. Clearing the marks tells the run that the results are
  // up to date.
  p.z.VarIsDirty.fill(false);
  p.stores.PCommonDaten[0].Qn = 8.44f;
  {
    TAusgabe a(amVorschau, p, QStringLiteral("Gebäudeheizlast"), QStringLiteral("X "), outWP, 0);
    // Folders must be set before Initial, which carries out the preview and writes the document.
    a.LayoutPath = a.TempDir = a.UserPath = folders.TempDir();
    a.ResPath = QStringLiteral(KALORAD_SOURCE_RESOURCES "/");
    a.Initial();
    // 8.44 kW is printed with one decimal, so the check covers the value from the stores as well
    // as the text.
    EXPECT_TRUE(a.TextMemo().Body()->toPlainText().contains(QStringLiteral("Gebäudeheizlast gemäß DIN EN 12831-1:2017-09 Abs. 8\t8,4 kW")))
        << a.TextMemo().Body()->toPlainText().toStdString() << lines.lines.join("\n").toStdString();
  }
  {
    // "Sondernachweise": the proofs of the project record.
    p.z.Daten.Modus = modeGEG;
    p.stores.PCommonDaten[0].An = 150;
    p.stores.PCommonDaten[0].AHuelle = 400;
    TMemTable& pt = p.z.PTabellen.ProjektTabelle;
    pt.Edit();
    // The designation entered here has to return in the heading and in the verdict.
    pt.FieldByName(QStringLiteral("SonderBezeichnung")).SetAsString(QStringLiteral("EH 55"));
    pt.FieldByName(QStringLiteral("SonderNoEnEV")).SetAsBoolean(true);
    pt.Post();
    TAusgabe a(amVorschau, p, QStringLiteral("Sondernachweise"), QStringLiteral("X "), outWP, 0);
    a.LayoutPath = a.TempDir = a.UserPath = folders.TempDir();
    a.ResPath = QStringLiteral(KALORAD_SOURCE_RESOURCES "/");
    a.Initial();
    const QString t = a.TextMemo().Body()->toPlainText();
    EXPECT_TRUE(t.contains(QStringLiteral("Sondernachweis: EH 55\n"))) << t.toStdString() << lines.lines.join("\n").toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Der Sondernachweis EH 55 ist eingehalten.")));
  }
  {
    // The run's context carries the project window's climate.
    TAusgabe a(amVorschau, p, QString(), QStringLiteral("X "), outWP, 0);
    const TKapitelKontext k = KapitelKontextVon(a);
    ASSERT_NE(k.KDat, nullptr);
    EXPECT_EQ(k.KDat->Ort, QStringLiteral("Würzburg"));
  }
  // Both globals point to local objects of this test and have to be reset before these go out of
  // scope.
  Data = saved;
  SetMessageTarget(nullptr);
}
