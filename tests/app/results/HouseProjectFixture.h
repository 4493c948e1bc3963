#pragma once
// A main window with the delivered libraries and the kernel, and the single-family house entered
// into a new residential project: its zone, constructions, elements, windows and services.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include "../frame/FrameFixture.h"
#include "app/Main.h"
#include "app/MessagePanel.h"
#include "app/kernel/KernelStart.h"
#include "app/project/Projekt.h"
#include "app/indicators/IndicatorPanels.h"
#include "dataui/DBControls.h"
#include "app/indicators/ScaleBar.h"
#include "app/project/AufbauEditor.h"
#include "app/results/ProjektErgebnisse.h"
#include "components/physics/LayerData.h"
#include "components/library/Datenmodul.h"
#include "components/library/LibraryContent.h"
#include "components/library/LibraryDialogs.h"
#include "components/library/LibraryLayouts.h"
#include "components/library/ReferenceTables.h"
#include "librarydb/LibTable.h"
#include "memtable/MemField.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/tables/PrjTables2.h"
#include "project/variants/VariantenVerwaltung.h"
#include "SilentLibraryDialogs.h"

namespace {

// The delivered libraries (charts, value catalogue, element types) as the program's data module.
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
    const std::pair<const char*, TMemTable*> references[] = {
        {"Werte.adb", &D->GrafikwerteTabelle}, {"Werte2.adb", &D->TabellenWerteTabelle}, {"Typ.adb", &D->BauteilTypTabelle}};
    for (const auto& [name, table] : references)
      LoadReferenceTable(*table, *FindReferenceTableDef(QString::fromLatin1(name)), QDir(res).filePath(QString::fromLatin1(name)));
  }
};

void Row(TMemTable& t, const QVariantMap& values) {
  t.Append();
  for (auto it = values.begin(); it != values.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
  t.Post();
}

class ProjektErgebnisse : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    lib = std::make_unique<TLibrary>();
    savedData = Data;
    Data = lib->D.get();
    MakeMain();
    bKernelLoaded.store(false);
    KernelObjects() = TKernelObjects();
    StartKernelThread();
    WaitForKernel();
    ShowMain({1400, 900});
    AnswerModals([this](QWidget* modal) {
      if (OnDialog && OnDialog(modal)) return;
      if (!AnswerBox(modal, QMessageBox::Ok)) RejectDialog(modal, dialogs);
    }, 50);
  }
  void TearDown() override {
    CloseMain();
    ExitKernel();
    KernelObjects() = TKernelObjects();
    Data = savedData;
    lib.reset();
    MainWindowTest::TearDown();
  }
  QString Field(const char* name) const { return main->ResultField(QString::fromLatin1(name))->text(); }

  // The house's zone, constructions, elements and windows in the master data.
  static void House(TPrjTables2& s, int zone) {
    s.ZonenTabelle.Locate(QStringLiteral("ID"), zone);
    s.ZonenTabelle.Edit();
    const QVariantMap z = {{"StaticSystem", 1}, {"CWMode", 2}, {"ModeNonOpTime", 1}, {"WBZuschlag", 2},
                           {"ZoneUseDichtheit", true}, {"ZoneDKategorie", 5}, {"ZoneN50", 3.0}, {"ANGF", 130},
                           {"LVolumen", 334.4}, {"Volumen", 440}, {"Wohnflaeche", 118},
                           {"UserProfile", "w01_single_family_house"}, {"VentilationType", 4}, {"AirConditioning", 0}};
    for (auto it = z.begin(); it != z.end(); ++it) s.ZonenTabelle.FieldByName(it.key()).SetValue(it.value());
    s.ZonenTabelle.Post();
    const QVariantMap layer = {{"Absorption", 0.5}, {"Abstrahlung", 0.9}};
    auto construction = [&](int id, const char* name, int type, double u) {
      QVariantMap v = layer;
      v.insert({{"ID", id}, {"Bauteilname", name}, {"Bauteiltyp", type}, {"UWert", u}});
      Row(s.AufbauTabelle, v);
    };
    construction(1, "Außenwand", 1, 0.24);
    construction(2, "Oberste Geschossdecke", 4, 0.18);
    construction(3, "Bodenplatte", 19, 0.3);
    auto element = [&](int id, const char* name, int aufbau, int out, double area, int ori, double tilt) {
      Row(s.FlaechenTabelle, {{"ID", id}, {"Bauteilname", name}, {"Flaeche", area}, {"AufbauID", aufbau},
                              {"Zone innen", zone}, {"Zone aussen", out}, {"Ausrichtung", ori}, {"Neigung", tilt}});
    };
    element(200, "1 AW S", 1, 0, 43, 1, 90);
    element(202, "2 AW N", 1, 0, 51, 8, 90);
    element(204, "3 AW O", 1, 0, 40, 4, 90);
    element(206, "4 AW W", 1, 0, 40, 5, 90);
    element(208, "5 OGD", 2, 0, 80, 0, 0);
    element(209, "6 Bodenplatte", 3, 1, 80, 0, 0);
    s.FlaechenTabelle.Edit();
    s.FlaechenTabelle.FieldByName("BStrich").SetAsFloat(4.0);
    s.FlaechenTabelle.Post();
    Row(s.FAufbauTabelle, {{"ID", 40}, {"Bauteilname", "Fenster 2-fach"}, {"G", 0.5}, {"Ug", 1.1}, {"Uf", 1.3}});
    for (auto [id, el, area] : {std::tuple{201, 200, 12.0}, {203, 202, 4.0}, {205, 204, 4.0}, {207, 206, 4.0}})
      Row(s.FensterTabelle, {{"ID", id}, {"Bauteilname", QStringLiteral("F %1").arg(id)}, {"BauteilNr", el},
                             {"AufbauID", 40}, {"Flaeche", area}, {"Uw", 1.1}, {"Rahmenanteil", 30}, {"Fv", 0.9}});
  }

  // The services of the house: radiators with a gas condensing boiler, central hot water with
  // circulation and a storage in unheated space.
  static void HouseServices(TPrjTables2& s, int zone) {
    auto row = [&](int id, int typ, int funktion, int subTyp, const char* name, const QVariantMap& values) {
      QVariantMap v = values;
      v.insert({{"ID", id}, {"Typ", typ}, {"Funktion", funktion}, {"SubTyp", subTyp}, {"Bezeichnung", QString::fromUtf8(name)}});
      Row(s.EnergieTabelle, v);
    };
    row(10, 3, 2, 1, "Heizung", {{"W1", 55}, {"W2", 45}});
    row(11, 3, 1, 1, "Heizkreis", {{"EEH1ID", 10}, {"EEH1D", 100}, {"W1", 55}, {"W2", 45}, {"I1", 1}, {"I2", 2}, {"I5", 2}});
    row(12, 3, 3, 1, "Heizkörper", {{"SBNr", 11}, {"Zone", zone}, {"UDeckung", 100}, {"I1", 3}, {"I2", 1}, {"I4", 8}});
    row(14, 3, 4, 4, "Heizkreispumpe", {{"SBNr", 11}, {"I1", 1}, {"I2", 2}});
    row(16, 3, 6, 3, "Wärmeerzeuger", {{"SBNr", 10}, {"Energie", 2}, {"Zone", zone}});
    row(20, 1, 2, 1, "TW-Erzeugung", {});
    row(21, 1, 1, 1, "TW-Kreis", {{"EEH1ID", 20}, {"EEH1D", 100}, {"I1", 0}, {"W1", 16}});
    row(22, 1, 3, 1, "Zapfstellen", {{"SBNr", 21}, {"Zone", zone}, {"UDeckung", 100}});
    row(24, 1, 5, 1, "TW-Speicher", {{"SBNr", 20}, {"Zone", 2}, {"W1", 200}});
    row(25, 1, 6, 7, "TW-Brennwertkessel", {{"SBNr", 20}, {"Energie", 2}, {"Zone", zone}});
  }

  // Lets events through until the window's timer has fired and no calculation runs.
  static void Settle(TfrmProjekt& w) {
    QElapsedTimer t;
    t.start();
    do {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    } while ((w.ModifiedTimer.isActive() || w.Zustand().CalcRunning) && t.elapsed() < 10000);
  }

  static void Screenshot(QWidget& w, const QString& name) {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts");
    QDir().mkpath(folder);
    w.grab().save(folder + QLatin1Char('/') + name);
  }

  // A new residential project holding the house with its services and an outer wall of the
  // library's sand-lime brick with 20 mm of mineral wool; null (with a failure) when it did not open.
  TfrmProjekt* NewHouseProject() {
    auto* w = NewProject();
    if (!w) {
      ADD_FAILURE() << boxes.join("|").toStdString();
      return nullptr;
    }
    TProjektZustand& z = w->Zustand();
    TPrjTables2& s = *z.Slots.Slot(0);
    const int zone = s.ZonenTabelle.Lookup("Bezeichnung", {"Wohnbereich"}, "ID").toInt();
    House(s, zone);
    HouseServices(s, zone);
    TLayerList layers(2);
    layers[0].BSTData[0].GUID = QStringLiteral("{9567FC97-3E35-581D-BB4E-1BD287F5470E}");
    layers[0].Dicke = 175;
    layers[1].BSTData[0].GUID = QStringLiteral("{2E575075-5605-5F3C-974C-C5EAE16A4BC0}");
    layers[1].Dicke = 20;
    s.AufbauTabelle.Locate(QStringLiteral("ID"), 1);
    s.AufbauTabelle.Edit();
    s.AufbauTabelle.FieldByName("UMemoUsed").SetAsBoolean(true);
    s.AufbauTabelle.FieldByName("BSTMemo").SetAsString(LayersToJSON(layers));
    s.AufbauTabelle.Post();
    TMemTable& var = z.PTabellen.VariantenTabelle;
    var.Locate(QStringLiteral("Nr"), 0);
    var.Edit();
    for (auto [f, v] : {std::pair{"LK", QVariant(10)}, {"Bk", 8}, {"hg", 2.75}, {"NG", 2}}) var.FieldByName(f).SetValue(v);
    var.Post();
    return w;
  }

  // A new variant of the project's master data, made and activated as the variant command does;
  // its number.
  static int NewActiveVariant(TfrmProjekt& w, const QString& name) {
    TVariantenVerwaltung verw(w.Zustand());
    verw.PostAllTables = [&w] { w.PostAllTables(); };
    TNeueVarEingabe e;
    e.Name = name;
    const int nr = verw.NeueVariante(e);
    w.ActivateVariante(nr);
    return nr;
  }

  // Takes every window out of a variant: its next calculation is refused ("noch keine Fenster")
  // before the kernel runs.
  static void RemoveAllWindows(TProjektZustand& z, int nr) {
    TMemTable& fenster = z.Slots.Slot(nr)->FensterTabelle;
    while (!fenster.IsEmpty()) {
      fenster.First();
      fenster.Delete();
    }
  }

  std::function<bool(QWidget*)> OnDialog;
  std::unique_ptr<TLibrary> lib;
  TData* savedData = nullptr;
  QStringList dialogs;
};

}  // namespace
