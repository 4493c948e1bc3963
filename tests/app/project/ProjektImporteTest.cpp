// The import and export commands of the project window as the main window's entries run them:
// the file dialog answered, the choice dialog confirmed, the rows in the project's tables.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "../frame/FrameFixture.h"
#include "app/ContextHints.h"
#include "app/Main.h"
#include "app/project/Projekt.h"
#include "app/project/ProjektImporte.h"
#include "dataui/DBControls.h"
#include "app/kernel/KernelStart.h"
#include "shared/AppFolders.h"
#include "shared/KernelObjects.h"
#include "memtable/MemField.h"
#include "project/tables/PrjTables2.h"
#include "calc/driver/CalcStores.h"
#include "xml/XsdValidator.h"

#include <QTemporaryDir>

namespace {

const QByteArray kFotoFile =
    "<Projekt prjBezeichnung=\"Haus am See\">"
    " <Zone ID=\"702\" Bezeichnung=\"Wohnen\">"
    "  <B ID=\"710\" Bezeichnung=\"Wand Süd\" Flaeche=\"12,5\" Neigung=\"90\" Orientierung=\"S\">"
    "   <F ID=\"920\" Bezeichnung=\"Fenster 1\" Flaeche=\"2\" Faktor=\"1\"/>"
    "  </B>"
    " </Zone>"
    "</Projekt>";

class ProjektImporte : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    StartMain();
    savedDialog_ = ProjektFileDialog();
    // Message boxes are noted and closed; the import choice is confirmed as shown.
    AnswerModals([this](QWidget* modal) {
      if (AnswerBox(modal, QMessageBox::NoButton)) return;
      if (auto* dlg = qobject_cast<QDialog*>(modal); dlg && dlg->objectName() == "frmImportAuswahl") {
        auto* tree = dlg->findChild<QTreeView*>("tvImport");
        shownRows = tree && tree->model() ? tree->model()->rowCount(tree->model()->index(0, 0)) : -1;
        dlg->accept();
      }
    }, 20);
    w = NewProject();
  }
  void TearDown() override {
    ProjektFileDialog() = savedDialog_;
    MainWindowTest::TearDown();
  }
  // The photo-measurement file written into the home folder.
  QString FotoFile() {
    const QString file = home.filePath("foto.xml");
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kFotoFile);
    return file;
  }
  // The file dialogs answer with this file and note their titles.
  void Answer(const QString& file) {
    ProjektFileDialog() = [this, file](bool save, const QString& title, const QString& folder, const QString&) {
      dialogs << QString(save ? "save: " : "open: ") + title;
      folders << folder;
      return file;
    };
  }

  TfrmProjekt* w = nullptr;
  QStringList dialogs, folders;
  int shownRows = -2;

private:
  TProjektFileDialog savedDialog_;
};

TEST_F(ProjektImporte, PhotoImportThroughTheMenuWritesTheMasterData) {
  ASSERT_NE(w, nullptr);
  const QString file = FotoFile();
  Answer(file);
  EXPECT_FALSE(w->Modified());
  QAction* entry = main->Action("mmFotoImport");
  ASSERT_TRUE(entry && entry->isEnabled());
  entry->trigger();
  QApplication::processEvents();

  EXPECT_EQ(dialogs, QStringList({"open: Import Gebäudemodell"}));
  EXPECT_EQ(shownRows, 1) << "the file's zone under the root";
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  EXPECT_EQ(s.ZonenTabelle.Lookup("ID", {702}, "Bezeichnung").toString(), "Wohnen");
  EXPECT_EQ(s.FlaechenTabelle.Lookup("ID", {710}, "Bauteilname").toString(), "Wand Süd");
  EXPECT_EQ(s.FensterTabelle.Lookup("ID", {920}, "BauteilNr").toInt(), 710);
  EXPECT_TRUE(w->Modified());
  // New records get identifiers above those the file brought.
  EXPECT_GT(w->GetNewID(), 920);
  EXPECT_TRUE(boxes.join("|").contains("neue Zonen")) << boxes.join("|").toStdString();

  // A cancelled dialog changes nothing.
  Answer(QString());
  const int zones = s.ZonenTabelle.RecordCount();
  main->Action("mmFotoImport")->trigger();
  EXPECT_EQ(s.ZonenTabelle.RecordCount(), zones);
}

// An import is one undo step: undoing it keeps the edit made before it, and the redo brings the
// imported rows back (the undo went back past the import, and the redo came without it).
TEST_F(ProjektImporte, ImportIsOneUndoStep) {
  ASSERT_NE(w, nullptr);
  const QString file = FotoFile();
  auto zone = [this](int id) { return w->Zustand().Slots.Slot(0)->ZonenTabelle.Lookup("ID", {id}, "Bezeichnung").toString(); };
  TMemTable& zonen = w->Zustand().Slots.Slot(0)->ZonenTabelle;
  ASSERT_TRUE(zonen.Locate("ID", 5));
  zonen.Edit();
  zonen.FieldByName("Bezeichnung").SetAsString("Wohnen EG");
  zonen.Post();
  const int before = w->Undo().Count();
  ASSERT_GE(before, 2) << "the edit is an undo step";

  Answer(QString());  // no file chosen: no step
  main->Action("mmFotoImport")->trigger();
  EXPECT_EQ(w->Undo().Count(), before);
  Answer(file);
  main->Action("mmFotoImport")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(zone(702), "Wohnen");
  ASSERT_EQ(w->Undo().Count(), before + 1);
  EXPECT_EQ(UndoCommandHint(w->Undo(), false, true), "Rückgängig: Import Nuvex Fotomira");

  main->Action("btnUndo")->trigger();
  EXPECT_EQ(zone(702), "");
  EXPECT_EQ(zone(5), "Wohnen EG");
  main->Action("btnRedo")->trigger();
  EXPECT_EQ(zone(702), "Wohnen");
  EXPECT_EQ(zone(5), "Wohnen EG");
}

// A room of a building model in a non-residential project: its page shows the zone the import
// gave it (the zone's choice listed only the zones from before the import).
TEST_F(ProjektImporte, ImportedRoomShowsItsZone) {
  auto* nwg = NewProject("NeuProjektNWG");
  ASSERT_NE(nwg, nullptr);
  ASSERT_NE(nwg, w);
  const QString file = home.filePath("halle.xml");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"(<?xml version="1.0"?>
<Model><Creator Product="TAVIKCAD 5"/><Project><Buildings><Building UID="B">
  <Zones><Zone Description="Halle" UID="Z1" Bruttovolumen="100" Luftvolumen="80" Nettogrundflaeche="20">
    <Utilization FormOfUse="[5] Schalterhalle" Heating="2" Category="non-residential"/>
    <Faces><F Type="wall" Opposite="aussenluft" Code="W" CadElem="C1" Room="R1" Area="10" RefUvalue="U1" Neigungswinkel="90" Orientation="S"/></Faces>
  </Zone></Zones>
  <Floors/>
  <Rooms><Room Description="Kasse" UID="R1" RefZone="Z1" Bruttovolumen="60" Luftvolumen="50" Nettogrundflaeche="20"/></Rooms>
  <Geometry LG="10" BG="8" Floorheight="5" Floorcount="1"/>
</Building></Buildings><UValueGroups><G><U Uvalue="0.3" Description="Wand" UID="U1"/></G></UValueGroups></Project></Model>)");
  f.close();
  Answer(file);
  main->Action("mmTavikImport")->trigger();
  QApplication::processEvents();
  TPrjTables2& s = *nwg->Zustand().Slots.Slot(0);
  ASSERT_EQ(s.RoomTabelle.RecordCount(), 1);
  const int zone = s.RoomTabelle.FieldByName("Zone").AsInteger();
  EXPECT_EQ(s.ZonenTabelle.Lookup("ID", {zone}, "Bezeichnung").toString(), "Halle");
  auto* choice = nwg->findChild<TDBLookupCombo*>("dblcbRoomZone");
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->currentText(), "Halle");
}

// The building model's drawing beside the file becomes the project's once the file is imported:
// a refused file changed it all the same. The dialog of a project never saved starts in the
// documents folder (it started in the program's working folder).
TEST_F(ProjektImporte, DrawingOfTheBuildingModelIsTakenWhenTheFileIsImported) {
  ASSERT_NE(w, nullptr);
  const QString model = R"(<?xml version="1.0"?>
<Model><Creator Product="TAVIK 24"/><Project><Buildings><Building UID="B">
  <Zones><Zone Description="Wohnen" UID="Z1" Bruttovolumen="100" Luftvolumen="80" Nettogrundflaeche="30">
    <Utilization FormOfUse="Wohngebäude EFH" Heating="1" Category="residential"/>
    <Faces><F Type="wall" Opposite="aussenluft" Code="W" CadElem="C1" Area="%1" RefUvalue="U1" Neigungswinkel="90" Orientation="S"/></Faces>
  </Zone></Zones>
  <Floors/><Rooms/><Geometry LG="10" BG="8" Floorheight="3" Floorcount="1"/>
</Building></Buildings><UValueGroups><G><U Uvalue="0.3" Description="Wand" UID="U1"/></G></UValueGroups></Project></Model>)";
  auto write = [this](const QString& name, const QByteArray& bytes) {
    QFile f(home.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  write("Haus.xml", model.arg("-10").toUtf8());
  write("Haus.cad", "drawing");
  TMemTable& p2 = w->Zustand().PTabellen.ProjektTabelle2;
  auto drawing = [&p2] {
    p2.First();
    return p2.IsEmpty() ? QString() : p2.FieldByName("TavikFileName").AsString();
  };
  Answer(home.filePath("Haus.xml"));
  main->Action("mmTavikImport")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(boxes.join("|").contains("ist negativ")) << boxes.join("|").toStdString();
  EXPECT_EQ(drawing(), "");
  EXPECT_EQ(folders, QStringList({AppFolders().UserPath}));

  write("Haus.xml", model.arg("10").toUtf8());
  main->Action("mmTavikImport")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(drawing(), home.filePath("Haus.cad"));
  EXPECT_EQ(w->Zustand().Slots.Slot(0)->FlaechenTabelle.Lookup("TavikCadElemGUID", {"C1"}, "Flaeche").toDouble(), 10);
}

TEST_F(ProjektImporte, KernelExportWritesTheBuildingAndItsReference) {
  ASSERT_NE(w, nullptr);
  QTemporaryDir out;
  const QString file = out.filePath("Haus.xml");
  Answer(file);
  // Without a calculated building the export refuses before asking for a file.
  w->Stores().m_Building[0].reset();
  main->Action("mmKernelXML")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(dialogs.isEmpty());
  EXPECT_FALSE(QFile::exists(file));

  w->Stores().m_Building[0] = kernel::TDIN18599Building::New(nullptr);
  w->Stores().m_RefBuilding[0] = kernel::TDIN18599Building::New(nullptr);
  main->Action("mmKernelXML")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(dialogs, QStringList({"save: Projekt als XML-Datei exportieren"}));
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_TRUE(QFile::exists(out.filePath("Referenz_Haus.xml")));

  // Again: the overwrite question comes once for both files.
  boxes.clear();
  main->Action("mmKernelXML")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(boxes.size(), 1) << boxes.join("|").toStdString();
}

TEST_F(ProjektImporte, CommandsFollowTheActiveWindow) {
  ASSERT_NE(w, nullptr);
  for (const char* name : {"mmFotoImport", "mmTavikImport", "mmBrikolonImport", "mmKernelXML", "mmDKIExport", "mmExportSupplement3", "btnTavik"})
    EXPECT_TRUE(main->Action(name)->isEnabled()) << name;
  w->AskSaveChanges = [](const QString&) { return int(QMessageBox::No); };
  main->MdiArea()->closeAllSubWindows();
  QApplication::processEvents();
  for (const char* name : {"mmFotoImport", "mmKernelXML", "btnTavik"}) {
    EXPECT_FALSE(main->Action(name)->isEnabled()) << name;
    EXPECT_FALSE(main->IsBound(name)) << name;
  }
}

}  // namespace

namespace {

TEST_F(ProjektImporte, FundingAndLifeCycleExportsOfTheOpenedHouse) {
  // The calculation kernel as the program starts it, so that opening calculates the house.
  StartKernelThread();
  WaitForKernel();
  struct TKernelBack {
    ~TKernelBack() { KernelObjects() = TKernelObjects(); }
  } kernelBack;
  QFile::copy(QStringLiteral(KALORAD_SOURCE_RESOURCES "/eLCA.xsd"), roots.ResourceDir + "/eLCA.xsd");
  const QString prj = home.filePath("Einfamilienhaus.prj");
  QFile::copy(QStringLiteral(KALORAD_FIXTURES "/projects/einfamilienhaus.prj"), prj);
  main->OpenFile(prj);
  QApplication::processEvents();
  auto* house = qobject_cast<TfrmProjekt*>(main->ActiveChild());
  ASSERT_NE(house, nullptr) << boxes.join("|").toStdString();
  ASSERT_TRUE(house->Stores().m_Building[0]) << "opening calculates the master data";

  // Without results of the calculation the export refuses before asking for a file.
  dialogs.clear();
  main->Action("mmeLCAExport")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(dialogs.isEmpty());
  EXPECT_TRUE(boxes.join("|").contains("Es sind noch keine sinnvollen Ergebnisse")) << boxes.join("|").toStdString();
  // This test home has no material library, so the house's results are set as a complete
  // calculation leaves them.
  house->Stores().PCommonDaten[0].Qe = 12000;
  house->Stores().PCommonDaten[0].An = 140.8;

  // The funding bank's and the roadmap's files have no description: a box, no dialog, no file.
  for (const char* entry : {"mmKfWExport", "mmExportiSFP", "btniSFP"}) {
    boxes.clear();
    dialogs.clear();
    ASSERT_TRUE(main->Action(entry)->isEnabled()) << entry;
    main->Action(entry)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(boxes.size(), 1) << entry;
    EXPECT_TRUE(boxes[0].contains("ist in diesem System nicht verfügbar")) << boxes[0].toStdString();
    EXPECT_TRUE(dialogs.isEmpty());
  }

  QTemporaryDir out;
  const QString file = out.filePath("Haus_eLCA.xml");
  Answer(file);
  ASSERT_TRUE(main->Action("mmeLCAExport")->isEnabled());
  main->Action("mmeLCAExport")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(dialogs, QStringList({"save: eLCA-Export der aktiven Variante"}));
  ASSERT_TRUE(QFile::exists(file)) << boxes.join("|").toStdString();
  const xmlv::TValidationResult check = xmlv::ValidateFile(file, QStringLiteral(KALORAD_SOURCE_RESOURCES "/eLCA.xsd"));
  EXPECT_TRUE(check.valid) << check.reason.toStdString();
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray xml = f.readAll();
  // Every element of the house, and the final energy of its carriers.
  EXPECT_EQ(xml.count("<element "), house->Zustand().Slots.Slot(0)->CalcFlaechenTabelle.RecordCount()) << xml.toStdString();
  EXPECT_TRUE(xml.contains("ngfEnEv=\"140.8\"")) << xml.toStdString();

  // The second window of a non-residential project has the eLCA export only.
  main->Action("NeuProjektNWG")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(main->Action("mmeLCAExport")->isEnabled());
  EXPECT_FALSE(main->Action("mmKfWExport")->isEnabled());
  EXPECT_FALSE(main->Action("mmExportiSFP")->isEnabled());
  EXPECT_FALSE(main->Action("btniSFP")->isEnabled());
}

}  // namespace

// A name typed without an extension in a save dialog takes the chosen type's one: the exports
// tell their format by it, and the kernel export wrote nothing for "Haus" alone.
TEST(ProjektFileDialog, NameWithoutExtensionTakesTheChosenType) {
  const struct {
    const char *file, *filter, *expected;
  } cases[] = {{"/p/Haus", "eLCA-Export (*.xml)", "/p/Haus.xml"},
               {"/p/Haus", "SOAP-Export (*.soap)", "/p/Haus.soap"},
               {"/p/Haus.xml", "SOAP-Export (*.soap)", "/p/Haus.xml"},  // an extension typed stays
               {"/p/Haus.v2/Export", "DKI-Export (*.xdki)", "/p/Haus.v2/Export.xdki"},
               {"", "eLCA-Export (*.xml)", ""},                          // cancelled
               {"/p/Haus", "Alle Dateien (*)", "/p/Haus"}};
  for (const auto& c : cases)
    EXPECT_EQ(SaveNameWithType(QString::fromUtf8(c.file), QString::fromUtf8(c.filter)), QString::fromUtf8(c.expected)) << c.file << " " << c.filter;
}
