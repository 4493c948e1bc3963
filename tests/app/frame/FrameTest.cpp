#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCloseEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QTimer>
#include <QToolBar>
#include <QComboBox>
#include <QListWidget>
#include <QFileInfo>
#include <QThread>

#include "FrameFixture.h"
#include "TestSupport.h"
#include "app/FlowPanel.h"
#include "app/Main.h"
#include "app/MainServices.h"
#include "app/MessagePanel.h"
#include "app/widgets/ToolbarAnpassen.h"
#include "app/indicators/IndicatorPanels.h"
#include "app/indicators/ScaleBar.h"
#include "app/project/Projekt.h"

class Frame : public FrameTest {
protected:
  std::unique_ptr<TfrmMain> Make() {
    auto m = std::make_unique<TfrmMain>(roots, nullptr);
    m->InitMain({});
    m->show();
    QApplication::processEvents();
    return m;
  }
};

TEST_F(Frame, FoldersFollowTheProductAndBrand) {
  auto m = Make();
  EXPECT_EQ(m->windowTitle(), "Nuvex Kalorad 2026");
  EXPECT_EQ(AppFolders().UserAppDataPath, roots.Documents + "/Nuvex/Kalorad 2026/");
  EXPECT_EQ(AppFolders().MachineAppDataPath, roots.SharedData + "/Nuvex/Kalorad 2026/");
  EXPECT_TRUE(QDir(AppFolders().UserConfigPath).exists());
  EXPECT_TRUE(QDir(AppFolders().BackPath).exists());
  EXPECT_TRUE(QDir(AppFolders().TempDir).exists());
}

TEST_F(Frame, SampleProjectsAreInstalledOnceAndOpenInTheFileManager) {
  WriteFileBytes(roots.ResourceDir + "/Projekte/Haus.prj", "geliefert");
  WriteFileBytes(roots.ResourceDir + "/Projekte/Buero.prj", "geliefert");
  WriteFileBytes(roots.ResourceDir + "/Projekte/Notiz.txt", "nicht kopiert");
  const QString samples = roots.SharedData + "/Nuvex/Kalorad 2026/Projekte/";
  WriteFileBytes(samples + "Buero.prj", "vom Benutzer geändert");
  // The desktop's opener records what it was asked to open.
  const QString bin = home.filePath("bin"), opened = home.filePath("opened.txt");
  WriteFileBytes(bin + "/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + opened.toUtf8() + "'\n");
  QFile::setPermissions(bin + "/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.toUtf8() + ":" + path);
  auto m = Make();
  EXPECT_EQ(ReadFileBytes(samples + "Haus.prj"), "geliefert");
  EXPECT_EQ(QString::fromUtf8(ReadFileBytes(samples + "Buero.prj")), "vom Benutzer geändert");
  EXPECT_FALSE(QFile::exists(samples + "Notiz.txt"));
  EXPECT_TRUE(QFileInfo(samples + "Haus.prj").isWritable());
  m->Action("btnBeispielprojekte")->trigger();
  qputenv("PATH", path);
  for (int i = 0; i < 250 && ReadFileBytes(opened).isEmpty(); ++i) QThread::msleep(20);
  EXPECT_EQ(QString::fromUtf8(ReadFileBytes(opened)), QDir::cleanPath(samples));
}

TEST_F(Frame, LayoutPanelsAndRecentListRoundTrip) {
  WriteFileBytes(home.filePath("a.prj"), "x");
  {
    auto m = Make();
    m->Action("btnLiveChart")->trigger();  // hides the live chart
    EXPECT_FALSE(m->Action("mmLiveChart")->isChecked());
    EXPECT_TRUE(m->Dock("dxDockPanelLiveChart")->isHidden());
    m->ResultPanels()->PopupItemClick(2, false);  // hides "pnlVe"
    m->ProofPanels()->MovePanel(m->ProofPanels()->PanelByName("pnlBEG"), 0);
    m->MRUList.AddItem(home.filePath("a.prj"));
    m->close();
  }
  for (const char* f : {"Layout.dat", "Toolbar1.dat", "panels.ini", "MRUList.dat"})
    EXPECT_TRUE(QFile::exists(Config(f))) << f;
  auto m = Make();
  EXPECT_TRUE(m->Dock("dxDockPanelLiveChart")->isHidden());
  EXPECT_FALSE(m->Action("btnLiveChart")->isChecked());
  EXPECT_FALSE(m->Action("mmLiveChart")->isChecked());
  EXPECT_FALSE(m->Dock("dxDockPanelMessages")->isHidden());
  EXPECT_TRUE(m->ResultPanels()->PanelByName("pnlVe")->isHidden());
  EXPECT_FALSE(m->ResultPanels()->PanelByName("pnlAn")->isHidden());
  EXPECT_EQ(m->ProofPanels()->Panels().first()->objectName(), "pnlBEG");
  bool vePopupChecked = true;
  for (QAction* a : m->ResultPanels()->PopupMenu()->actions())
    if (a->text() == "Ve") vePopupChecked = a->isChecked();
  EXPECT_FALSE(vePopupChecked);
  EXPECT_EQ(m->MRUList.Items(), QStringList({home.filePath("a.prj")}));
}

TEST_F(Frame, RefusingChildKeepsTheProgramAndWritesNothing) {
  auto m = Make();
  struct Refusing : QWidget {
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
  };
  m->AddChild(new Refusing);
  QCloseEvent e;
  QApplication::sendEvent(m.get(), &e);
  EXPECT_FALSE(e.isAccepted());
  EXPECT_FALSE(QFile::exists(Config("Layout.dat")));
  EXPECT_FALSE(QFile::exists(Config("MRUList.dat")));
  EXPECT_FALSE(QFile::exists(Config("panels.ini")));
}

TEST_F(Frame, TempFolderIsEmptiedAtStartAndEnd) {
  WriteFileBytes(roots.Documents + "/Nuvex/Kalorad 2026/Temp/alt/rest.tmp", "x");
  auto m = Make();
  EXPECT_FALSE(QFile::exists(AppFolders().TempDir + "alt/rest.tmp"));
  WriteFileBytes(AppFolders().TempDir + "neu.tmp", "x");
  m->close();
  EXPECT_FALSE(QFile::exists(AppFolders().TempDir + "neu.tmp"));
}

TEST_F(Frame, PanelButtonsStayPairedAndZoomStopsAt10) {
  auto m = Make();
  m->Action("mmLiveTab")->trigger();
  EXPECT_FALSE(m->Action("btnLiveTab")->isChecked());
  EXPECT_TRUE(m->Dock("dxDockPanelLiveTab")->isHidden());
  m->Action("btnLiveTab")->trigger();
  EXPECT_TRUE(m->Action("mmLiveTab")->isChecked());
  EXPECT_FALSE(m->Dock("dxDockPanelLiveTab")->isHidden());
  // Closing the panel itself releases both buttons.
  m->Dock("dxDockPanelLiveTab")->close();
  EXPECT_FALSE(m->Action("btnLiveTab")->isChecked());
  EXPECT_FALSE(m->Action("mmLiveTab")->isChecked());
  for (int i = 0; i < 15; ++i) m->btnZoomOutClick();
  EXPECT_EQ(m->LiveTabZoom(), 10);
  for (int i = 0; i < 30; ++i) m->btnZoomInClick();
  EXPECT_EQ(m->LiveTabZoom(), 310);
  m->btnZoom100Click();
  EXPECT_EQ(m->LiveTabZoom(), 100);
}

TEST_F(Frame, PanelsMoveOnlyWithinTheirOwnRow) {
  auto m = Make();
  TFlowPanel* results = m->ResultPanels();
  TFlowPanel* proofs = m->ProofPanels();
  QWidget* qh = results->PanelByName("pnlQh");
  QWidget* an = results->PanelByName("pnlAn");
  EXPECT_FALSE(proofs->AcceptsDrop(qh, proofs->PanelByName("pnlQp")));
  EXPECT_FALSE(proofs->DropPanel(qh, proofs->PanelByName("pnlQp")));
  // Dropped on a control inside a panel, it takes that panel's place.
  ASSERT_TRUE(results->DropPanel(qh, m->ResultField("tooledtAn")));
  EXPECT_EQ(results->Panels().indexOf(qh), 0);
  EXPECT_EQ(results->Panels().indexOf(an), 1);
  // A checked popup entry puts its panel last and shows it.
  results->PopupItemClick(1, false);
  EXPECT_TRUE(an->isHidden());
  results->PopupItemClick(1, true);
  EXPECT_FALSE(an->isHidden());
  EXPECT_EQ(results->Panels().last(), an);
  results->PopupItemClick(999, true);  // no such panel: nothing
}

TEST_F(Frame, RecentProjectThatIsGoneLeavesTheList) {
  auto m = Make();
  m->MRUList.AddItem(home.filePath("weg.prj"));
  QStringList boxes;
  m->ErrorBoxHook = [&](const QString& caption, const QString& text) { boxes << caption + "|" + text; };
  m->dxBarMRUListItemClick(0);
  EXPECT_EQ(boxes, QStringList({"Fehler|Datei \"" + home.filePath("weg.prj") + "\" existiert nicht!"}));
  EXPECT_TRUE(m->MRUList.IsEmpty());
}

TEST_F(Frame, ClearToolEdtEmptiesTheResultFields) {
  auto m = Make();
  m->ResultField("tooledtQh")->setText("12,3");
  m->ResultField("tooledtLCAMass")->setText("4");
  m->ClearToolEdt();
  EXPECT_TRUE(m->ResultField("tooledtQh")->text().isEmpty());
  EXPECT_TRUE(m->ResultField("tooledtLCAMass")->text().isEmpty());
}

TEST_F(Frame, IndicatorLabelColoursAtBelowAndAboveTheLimit) {
  auto m = Make();
  TIndicatorPanels* ind = m->Indicators();
  // Nothing calculated yet: no values, only "--".
  EXPECT_EQ(ind->Label("lblZulQp")->text(), "qp = -- kWh/(m²a)");
  EXPECT_EQ(ind->Label("lblZulHt")->text(), "Ht' = -- W/(m²K)");
  ind->SetCalculated(true);
  EXPECT_EQ(ind->Label("lblZulQp")->text(), "qp = 0,0 kWh/(m²a)");
  ind->SettoolEnEV(true);
  ind->SettoolZulQp(100);
  struct Case {
    float qp;
    QColor colour;
  } cases[] = {{99, QColor(0, 119, 0)}, {100, QColor(0, 119, 0)}, {101, QColor(119, 0, 0)}};
  for (const Case& c : cases) {
    ind->SettoolQp(c.qp);
    EXPECT_EQ(ind->Label("lblZulQp")->palette().color(QPalette::WindowText), c.colour) << c.qp;
  }
  EXPECT_EQ(ind->Bar("pbVorhQp")->Text(), "101,0 (+1,0 %)");
  EXPECT_TRUE(ind->Bar("pbVorhQp")->OverloadShown());
  // A limit label beside a marker near either edge is shown whole inside its panel.
  for (const double zulHt : {0.31, 0.02, 0.399}) {
    ind->SettoolZulHt(zulHt);
    ind->SettoolHt(0.32);
    QLabel* l = ind->Label("lblZulHt");
    EXPECT_TRUE(l->text().startsWith("zul. Ht' = ")) << l->text().toStdString();
    const int textWidth = l->fontMetrics().horizontalAdvance(l->text());
    const int textLeft = (l->alignment() & Qt::AlignRight) ? l->x() + l->width() - textWidth : l->x();
    EXPECT_GE(textLeft, 0) << zulHt;
    EXPECT_LE(textLeft + textWidth, l->parentWidget()->width()) << zulHt;
    EXPECT_GE(l->width(), textWidth) << zulHt;
  }
  // The efficiency-house row turns on with a funding proof.
  ind->SettoolKfWNWGStatus(-1);  // residential
  ind->SettoolKfW(true);
  ind->SettoolRefHt(0.5);
  ind->SettoolHt(0.35);
  ind->SettoolQp(55);
  EXPECT_EQ(PanelColor(ind->Panel("pnlEH55")), QColor(51, 187, 51));
  EXPECT_EQ(PanelColor(ind->Panel("pnlEH40")), QColor(255, 68, 68));
  ind->SetSonderStatus(0, sostKfW);
  EXPECT_EQ(static_cast<QLabel*>(ind->Panel("pnlSonder1"))->text(), "EH 55");
  ind->SetSonderStatus(1, sostNone);
  EXPECT_EQ(ind->Panel("pnlSonder2")->toolTip(), "kein Sondernachweis");
  // Mean U-values: at the permitted value green, above red, zero neutral.
  ind->FMeanUValues = {0.35, 1.4, 0, 0, 0, 0, 0, 0};
  ind->FMaxUValues = {0.35, 1.3, 1.5, 2.5, 0, 0, 0, 0};
  ind->ApplyMeanUValues();
  EXPECT_EQ(PanelColor(ind->Panel("pnlU1AW")), QColor(51, 187, 51));
  EXPECT_EQ(PanelColor(ind->Panel("pnlU1Fe")), QColor(255, 68, 68));
  EXPECT_TRUE(ind->Panel("pnlU1AW")->toolTip().contains("vorhandener mittlerer U-Wert 0,35"));
  // The remark on the funding proof only where the panel shows one, not in a law proof.
  EXPECT_TRUE(ind->Panel("pnlU1AW")->toolTip().contains("besseren KfW-Nachweis"));
  ind->SettoolKfW(false);
  ind->ApplyMeanUValues();
  EXPECT_FALSE(ind->Panel("pnlU1AW")->toolTip().contains("KfW")) << ind->Panel("pnlU1AW")->toolTip().toStdString();
}

// The scale under a bar reads whole up to its last number (the panel was narrower than the last
// label, so "|100" read "|1" and "|0,50" read "|0,").
TEST_F(Frame, ScaleNumbersShowWholeInTheirPanels) {
  auto m = Make();
  TIndicatorPanels* ind = m->Indicators();
  ind->SetCalculated(true);
  ind->SettoolEnEV(true);
  ind->SettoolZulQp(61.1f);
  ind->SettoolQp(53.9f);
  ind->SettoolZulHt(0.36f);
  ind->SettoolHt(0.321f);
  ind->SettoolRefHt(0.36f);
  for (const char* scale : {"lblQpScale", "lblHtScale", "lblRefHtScale"})
    for (int i = 1; i <= 5; ++i) {
      QLabel* l = ind->Label(QString::fromLatin1(scale) + QString::number(i));
      ASSERT_NE(l, nullptr) << scale << i;
      const int textWidth = l->fontMetrics().horizontalAdvance(l->text());
      EXPECT_LE(l->x() + textWidth, l->parentWidget()->width()) << scale << i << " " << l->text().toStdString();
      EXPECT_LE(textWidth, l->width()) << scale << i;
    }
  EXPECT_EQ(ind->Label("lblQpScale5")->text(), "|100");
  EXPECT_EQ(ind->Label("lblHtScale5")->text(), "|0,50");
}

// The funding-level cells keep their widths and show their captions whole ("EH 160" read "H 16(").
TEST_F(Frame, FundingLevelCellsShowTheirCaptionsWhole) {
  auto m = Make();
  TIndicatorPanels* ind = m->Indicators();
  for (const char* name : {"pnlEH40", "pnlEH55", "pnlEH70", "pnlEH85", "pnlEH160", "pnlEE"}) {
    auto* cell = m->findChild<QLabel*>(QLatin1String(name));
    ASSERT_NE(cell, nullptr) << name;
    EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->text()), cell->contentsRect().width()) << name;
  }
  (void)ind;
}

// The renewable-heat panel names a flat-rate option when the calculation found one, whichever of
// the values the result display hands over first (it hands them over sorted by name).
TEST_F(Frame, RenewableHeatLabelFollowsTheFlatRateFlag) {
  auto m = Make();
  TIndicatorPanels* ind = m->Indicators();
  QLabel* label = ind->Label("lblEEWG");
  ind->SettoolEEWG(1.538f);
  ind->SettoolEE_Deckung(1.0f);
  EXPECT_EQ(label->text(), "Nachweis EE zu 153,8 % erfüllt");
  ind->SettoolEE_Pausch(true);  // the same shares, now by a flat-rate option
  EXPECT_EQ(label->text(), "EE pauschale Erfüllungsoption");
  ind->SettoolEE_Pausch(false);
  EXPECT_EQ(label->text(), "Nachweis EE zu 153,8 % erfüllt");
}

// A special proof's verdict shows as the result display hands it over, in a fresh window too
// (where the panels start in their designed look), and it stays when a new result redraws the
// efficiency-house row of a law proof.
TEST_F(Frame, SpecialProofVerdictStaysOnItsPanel) {
  auto m = Make();
  TIndicatorPanels* ind = m->Indicators();
  auto caption = [&](const char* name) { return static_cast<QLabel*>(ind->Panel(name))->text(); };
  ind->SetSonderLabel(0, "Förderung Land");
  ind->SetSonderStatus(0, sostNotOK);
  EXPECT_EQ(PanelColor(ind->Panel("pnlSonder1")), QColor(255, 68, 68));
  EXPECT_EQ(caption("pnlSonder1"), "Förderung Land");
  ind->SetSonderLabel(1, "Schulbau");
  ind->SetSonderStatus(1, sostOK);
  ind->SettoolEnEV(true);  // a law proof, no funding proof
  ind->SettoolZulQp(100);
  ind->SettoolQp(80);
  ind->SettoolHt(0.4f);
  EXPECT_EQ(PanelColor(ind->Panel("pnlSonder1")), QColor(255, 68, 68));
  EXPECT_EQ(caption("pnlSonder1"), "Förderung Land");
  EXPECT_EQ(PanelColor(ind->Panel("pnlSonder2")), QColor(51, 187, 51));
  EXPECT_EQ(caption("pnlSonder2"), "Schulbau");
  // Without a proof the panel reads "kein Sondernachweis", also after a redraw.
  ind->SetSonderStatus(1, sostNone);
  ind->SettoolQp(90);
  EXPECT_EQ(caption("pnlSonder2"), "kein Sondernachweis");
  EXPECT_NE(PanelColor(ind->Panel("pnlSonder2")), QColor(51, 187, 51));
}

TEST(FrameServices, LabelMarkupFileNamesAndHints) {
  EXPECT_EQ(BuildLabelText("U|D1"), "U[SUB]1[/SUB]");
  EXPECT_EQ(BuildLabelText("|Sl"), "[FONT=Symbol]l[/FONT]");
  EXPECT_EQ(BuildLabelText("a|Xb"), "ab");
  EXPECT_EQ(BuildLabelText("|D|Sq"), "[FONT=Symbol][SUB]q[/FONT][/SUB]");
  QTemporaryDir dir;
  const QString base = dir.filePath("Bericht");
  EXPECT_EQ(CreateNewFileName(base, ".rtf", true), base + "1.rtf");
  EXPECT_EQ(CreateNewFileName(base, ".rtf", false), base + ".rtf");
  WriteFileBytes(base + ".rtf", "x");
  WriteFileBytes(base + "1.rtf", "x");
  EXPECT_EQ(CreateNewFileName(base, ".rtf", false), base + "2.rtf");
  EXPECT_EQ(GetFileSize(dir.filePath("fehlt.dat")), 0);
  EXPECT_EQ(GetFileSize(base + "*.rtf"), 1);
  EXPECT_EQ(StatusHintText("Projekt öffnen|Öffnet ein Projekt"), " Projekt öffnen");
  EXPECT_EQ(StatusHintText("Zeile 1\rZeile 2"), " Zeile 1");
}

TEST_F(Frame, DroppedFilesOpenFoldersDoNot) {
  auto m = Make();
  WriteFileBytes(home.filePath("Haus.prj"), "x");
  QDir().mkpath(home.filePath("Ordner"));
  QStringList opened;
  m->ErrorBoxHook = [](const QString&, const QString&) {};
  QObject::connect(m.get(), &TfrmMain::FileOpenRequested, [&](const QString& f) { opened << f; });
  m->OpenDroppedFiles({QUrl::fromLocalFile(home.filePath("Ordner")), QUrl::fromLocalFile(home.filePath("Haus.prj")),
                       QUrl("https://example.org/x.prj")});
  EXPECT_EQ(opened, QStringList({home.filePath("Haus.prj")}));
}

TEST_F(Frame, DebugCommandsOnlyInDebugMode) {
  auto m = std::make_unique<TfrmMain>(roots, nullptr);
  m->InitMain({});
  EXPECT_FALSE(m->Action("btnValidierung")->isVisible());
  m->InitMain({"/d"});
  EXPECT_TRUE(m->Action("btnValidierung")->isVisible());
  EXPECT_TRUE(m->Action("btnGG18599")->isVisible());
  m->InitMain({});
  // Commands whose subsystem is missing are present but disabled, their target named.
  EXPECT_FALSE(m->Action("btnINIExport")->isEnabled());
  EXPECT_FALSE(m->Action("btnINIExport")->property("target").toString().isEmpty());
}

TEST_F(Frame, RichTextFilesOpenInAnEditorChild) {
  auto m = Make();
  WriteFileBytes(home.filePath("Brief.rtf"), "{\\rtf1 Sehr geehrte Damen und Herren}");
  m->OpenFile(home.filePath("Brief.rtf"));
  ASSERT_EQ(m->MdiArea()->subWindowList().size(), 1);
  m->close();  // an unchanged editor closes with the frame
  QApplication::processEvents();
  EXPECT_TRUE(QFile::exists(Config("Layout.dat")));
}

// A handed-over name of the longest length goes into the box shortened, the file name kept.
TEST_F(Frame, LongFileNamesAreShortenedInTheBox) {
  auto m = Make();
  QStringList boxes;
  m->ErrorBoxHook = [&](const QString& caption, const QString& text) { boxes << caption + "|" + text; };
  const QString name = "/" + QString(4000, 'o') + "/Datei.xyz";
  m->WMCopyData(name);
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_LT(boxes[0].size(), 400);
  EXPECT_TRUE(boxes[0].startsWith("Fehler|Datei \"")) << boxes[0].toStdString();
  EXPECT_TRUE(boxes[0].contains(QString(QChar(0x2026)) + "ooo")) << boxes[0].toStdString();
  EXPECT_TRUE(boxes[0].endsWith("/Datei.xyz\" ist nicht gültig.")) << boxes[0].toStdString();
}

// Opening by extension: a missing or unknown file is not valid; a project already open is not
// opened twice; a recent project leaves the list only when its window opened.
TEST_F(Frame, OpenFileBoxesAndTheRecentListRule) {
  auto m = Make();
  QStringList boxes, opened;
  m->ErrorBoxHook = [&](const QString& caption, const QString& text) { boxes << caption + "|" + text; };
  bool openWorks = false;
  StartHooks().OpenProjekt = [&](const QString& f) {
    opened << f;
    if (!openWorks) throw std::runtime_error("kaputt");
    auto* w = new QWidget;
    w->setProperty("PrjFileName", f);
    m->AddChild(w);
  };
  WriteFileBytes(home.filePath("Haus.prj"), "x");
  m->OpenFile(home.filePath("fehlt.prj"));
  m->OpenFile(home.filePath("Haus.prj.txt"));
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[0], "Fehler|Datei \"" + home.filePath("fehlt.prj") + "\" ist nicht gültig.");
  EXPECT_TRUE(opened.isEmpty());

  m->MRUList.AddItem(home.filePath("Haus.prj"));
  EXPECT_THROW(m->dxBarMRUListItemClick(0), std::runtime_error);
  EXPECT_EQ(m->MRUList.Items(), QStringList({home.filePath("Haus.prj")}));  // a failed open keeps it
  openWorks = true;
  m->dxBarMRUListItemClick(0);
  EXPECT_TRUE(m->MRUList.IsEmpty());
  boxes.clear();
  m->OpenFile(home.filePath("Haus.prj"));
  EXPECT_EQ(boxes, QStringList({"Fehler|Das Projekt ist bereits geöffnet."}));
  EXPECT_EQ(opened.size(), 2);
  for (QMdiSubWindow* w : m->MdiArea()->subWindowList()) w->widget()->setProperty("PrjFileName", QVariant());
  m->MdiArea()->closeAllSubWindows();
}

TEST_F(Frame, CustomisedToolbarCommandsAreKept) {
  QStringList chosen;
  {
    auto m = Make();
    auto* bar = m->findChild<QToolBar*>(QStringLiteral("dxBarManager1Bar1"));
    ASSERT_NE(bar, nullptr);
    const int boxes = int(bar->findChildren<QComboBox*>().size());
    m->ConfigureToolbarAnswer = [&](QDialog& d) {
      auto* list = d.findChild<QListWidget*>(QStringLiteral("lbBefehle"));
      EXPECT_NE(list, nullptr);
      if (!list) return int(QDialog::Rejected);
      // Only the first two commands offered stay, in reversed order.
      for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(i < 2 ? Qt::Checked : Qt::Unchecked);
      list->setCurrentRow(1);
      static_cast<TfrmToolbarAnpassen&>(d).Move(-1);
      chosen = static_cast<TfrmToolbarAnpassen&>(d).Chosen();
      return int(QDialog::Accepted);
    };
    m->Action("btnConfigureToolbar")->trigger();
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(ToolbarCommandNames(bar), chosen);
    EXPECT_EQ(int(bar->findChildren<QComboBox*>().size()), boxes);  // the variant box stays
    m->close();
  }
  auto m = Make();
  EXPECT_EQ(ToolbarCommandNames(m->findChild<QToolBar*>(QStringLiteral("dxBarManager1Bar1"))), chosen);
}

// A first start on a 1360×850 screen: the project window's minimum size fits between the panels
// (the side panels share the right side as tabs, the messages panel gives height); on 1920×1080
// the panels stay where they are.
TEST_F(Frame, SidePanelsLeaveRoomForTheProjectWindowOnASmallScreen) {
  const int frame = 24;  // the project window's frame and title bar, the area's frame
  for (const QSize screen : {QSize(1360, 850), QSize(1920, 1080)}) {
    auto m = Make();
    m->resize(screen);
    QApplication::processEvents();
    m->FitSidePanels();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QSize area = m->MdiArea()->size();
    EXPECT_GE(area.width(), kProjektMindestgroesse.width() + frame) << screen.width();
    EXPECT_GE(area.height(), kProjektMindestgroesse.height() + frame) << screen.width();
    const bool small = screen.width() < 1500;
    EXPECT_EQ(m->dockWidgetArea(m->Dock("dxDockPanelNachweise")), small ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea) << screen.width();
    for (const char* d : {"dxDockPanelNachweise", "dxDockPanelResults", "dxDockPanelLiveTab", "dxDockPanelLiveChart"})
      EXPECT_FALSE(m->Dock(QLatin1String(d))->isHidden()) << d;
    m->close();
    QFile::remove(Config("Layout.dat"));
  }
}
