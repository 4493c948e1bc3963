// The summer heat protection page as a user works it: the proof of the current room with its
// coloured verdict, the kind of sun protection setting and locking Fc, and the chart window of
// the simulation drawing the two curves and saving their pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "../frame/FrameFixture.h"
#include "app/Main.h"
#include "app/project/DKChart.h"
#include "app/project/Projekt.h"
#include "app/project/SommerSeite.h"
#include "chart/ChartView.h"
#include "dataui/DBControls.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "project/tables/PrjTables2.h"
#include "shared/AppFolders.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

namespace {

// A living room of 20 m² in region B with one south window of 4 m², g = 0,6.
struct TSommerRaum {
  TPrjTables2 t;
  TMemDataSource source;
  TSommerRaum() {
    auto row = [](TMemTable& table, const QVariantMap& values) {
      table.Append();
      for (auto it = values.begin(); it != values.end(); ++it) table.FieldByName(it.key()).SetValue(it.value());
      table.Post();
    };
    row(t.FlaechenTabelle, {{"ID", 110}, {"Bauteilname", "Wand Süd"}, {"Flaeche", 12.0}, {"Neigung", 90.0}, {"Ausrichtung", 1}});
    row(t.FAufbauTabelle, {{"ID", 120}, {"Bauteilname", "2-fach"}, {"G", 0.6}, {"tD65", 0.8}, {"ENEVGlazingType", 1}});
    row(t.FensterTabelle, {{"ID", 100}, {"Bauteilname", "Fenster Süd"}, {"Flaeche", 4.0}, {"BauteilNr", 110}, {"AufbauID", 120}});
    row(t.RaumTabelle, {{"ID", 500}, {"Bauteilname", "Wohnen"}, {"Flaeche", 20.0}, {"NLuft2", 0}, {"Bauteiltyp", 2}, {"FID1", 100},
                        {"Aw1", 4.0}, {"Fc1", 1.0}, {"FcTyp1", 1}});
    source.SetDataSet(&t.RaumTabelle);
  }
};

}  // namespace

TEST(SommerSeite, ProofOfTheRoomAndSunProtectionOfItsWindow) {
  TSommerRaum r;
  TSommerSeitenHost host;
  host.Tabellen = [&r] { return &r.t; };
  host.PrjMode = [] { return prjWG; };
  host.Klimaregion = [] { return 2; };
  host.NoCalc = [] { return false; };
  bool installed = false;
  host.DKIInstalled = [&installed] { return installed; };
  std::unique_ptr<QWidget> page(SommerSeite(new QWidget, &r.source, host));  // the page owns the grid
  page->show();
  QApplication::processEvents();
  // Without the simulation program's folder the command is not available.
  auto* sim = page->findChild<QPushButton*>("btnsoWSSimulation");
  ASSERT_NE(sim, nullptr);
  EXPECT_FALSE(sim->isEnabled());
  page->hide();
  installed = true;
  page->show();
  QApplication::processEvents();
  EXPECT_TRUE(sim->isEnabled());
  auto* svorh = page->findChild<QLineEdit*>("edtSvorh");
  auto* verdict = page->findChild<QLineEdit*>("edtSONachweis");
  auto* kind = page->findChild<TDBLookupCombo*>("dbcbSonnenschutz1");
  auto* fc = page->findChild<TDBEdit*>("dbedtFc1");
  ASSERT_TRUE(svorh && verdict && kind && fc);
  ASSERT_NE(page->findChild<QPlainTextEdit*>("soWSMemo"), nullptr);
  // Without sun protection: S_vorh 0,120 against S_zul 0,081.
  EXPECT_EQ(svorh->text(), QStringLiteral("0,120"));
  EXPECT_EQ(page->findChild<QLineEdit*>("edtSmax")->text(), QStringLiteral("0,081"));
  EXPECT_EQ(verdict->text(), QStringLiteral("Nachweis nicht erfüllt"));
  EXPECT_TRUE(verdict->styleSheet().contains("#FF4444"));
  // "Fc" is only open for a value of one's own (the first kind); a chosen kind sets and locks it.
  EXPECT_TRUE(fc->isReadOnly());
  kind->setCurrentIndex(7);  // outside blinds
  emit kind->activated(7);
  QApplication::processEvents();
  EXPECT_NEAR(r.t.RaumTabelle.FieldByName("Fc1").AsFloat(), 0.25, 1e-6);
  EXPECT_TRUE(fc->isReadOnly());
  EXPECT_EQ(svorh->text(), QStringLiteral("0,030"));
  EXPECT_EQ(verdict->text(), QStringLiteral("Nachweis erfüllt"));
  EXPECT_TRUE(verdict->styleSheet().contains("#33BB33"));
}

TEST(SommerSeite, ChartWindowDrawsBothCurvesAndSavesThePictures) {
  QTemporaryDir curves, pictures;
  auto write = [&](const char* name, const QByteArray& text) {
    QFile f(curves.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  write("grafik1.csv", "Tag;Temperatur\n1; 21.5 ;\n2;26.5;\n");
  write("grafik2.csv", "Tag;A1;A2;B1;B2;C1;C2\n1;0;0;10;5;0;0\n2;0;0;20;5;0;0\n");
  TfrmDKChart w;
  w.imaxU = 1200;
  w.iKlimaregion = 2;
  w.bNWG = false;
  w.Start(curves.path(), pictures.path());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("thermische Simulation"));
  EXPECT_EQ(w.Pages()->tabText(0), QStringLiteral("Raumtemperatur"));
  EXPECT_EQ(w.Pages()->tabText(1), QStringLiteral("Übertemperaturstunden"));
  const chart::TChart& c1 = w.TemperaturChart()->Chart();
  ASSERT_EQ(c1.Series.size(), 2);
  EXPECT_DOUBLE_EQ(c1.Series[0].Points.value(0).Value, 21.5);
  EXPECT_DOUBLE_EQ(c1.Series[1].Points.value(1).Value, 26.0);  // the limit of region 2
  const chart::TChart& c2 = w.GradstundenChart()->Chart();
  ASSERT_EQ(c2.Series.size(), 2);
  EXPECT_DOUBLE_EQ(c2.Series[0].Points.value(0).Value, 1200);
  EXPECT_DOUBLE_EQ(c2.Series[1].Points.value(1).Value, 25);  // fields 4 + 5 of a residential project
  for (const char* name : {"C1.png", "C2.png"}) {
    const QImage image(pictures.filePath(name));
    EXPECT_EQ(image.size(), QSize(800, 500)) << name;
  }
  // A missing curve file is an error; the pictures already written stay.
  QFile::remove(curves.filePath("grafik2.csv"));
  EXPECT_ANY_THROW(w.Start(curves.path(), pictures.path()));
  EXPECT_TRUE(QFile::exists(pictures.filePath("C1.png")));
}

// The simulation run of the project window with a stand-in program beside the executable: the
// result file in the page's text box, the room's values, and with charts asked for, the pictures
// in the window's temporary folder.
TEST_F(MainWindowTest, SummerSimulationFillsTheTextBoxAndMakesTheCharts) {
  StartMain();
  auto* w = NewProject();
  ASSERT_NE(w, nullptr);
  const QString dki = AppFolders().AppPath + "DKI/";
  QDir().mkpath(dki);
  QFile script(dki + "dki");
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\nd=\"$2\"\nfor i in 1 2 3 4 5 6 7 8 9 10 11 12; do echo \"Zeile $i\" >> \"$d/swserg.txt\"; done\n"
               "printf 'vorh\\t812.5\\nzul\\t1200\\n' >> \"$d/swserg.txt\"\n"
               "printf 'Tag;T\\n1;22.5\\n2;27.0\\n' > \"$d/grafik1.csv\"\n"
               "printf 'Tag;A1;A2;B1;B2;C1;C2\\n1;0;0;10;5;0;0\\n' > \"$d/grafik2.csv\"\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  TfrmDKChart chart;
  frmDKChart = &chart;
  QTemporaryDir run;
  double vorh = -1, max = -1;
  EXPECT_TRUE(CalcSoWSSimulation(*w, run.path(), "Wohnen", vorh, max, false, true, false));
  frmDKChart = nullptr;
  EXPECT_EQ(vorh, 812.5);
  EXPECT_EQ(max, 1200);
  auto* memo = w->findChild<QPlainTextEdit*>("soWSMemo");
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->toPlainText().contains("vorh\t812.5"));
  EXPECT_EQ(chart.imaxU, 1200);
  EXPECT_FALSE(chart.bNWG);
  EXPECT_EQ(QImage(QDir(w->TempDir()).filePath("C1.png")).size(), QSize(800, 500));
  EXPECT_EQ(QImage(QDir(w->TempDir()).filePath("C2.png")).size(), QSize(800, 500));
}
