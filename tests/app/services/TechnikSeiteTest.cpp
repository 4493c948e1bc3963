// The services page of a new residential project as a user drives it: the empty page, the wizard
// run through for an air-to-water heat pump and a ventilation unit, the trees it fills and the
// input panel of the heat pump with the kernel's values in green. Screenshots of each step are kept
// under the build folder ("artefacts/").

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QAbstractItemView>
#include <QMouseEvent>
#include <QToolButton>
#include <QElapsedTimer>
#include <tuple>

#include "../frame/FrameFixture.h"
#include "app/ContextHints.h"
#include "app/Main.h"
#include "app/MessagePanel.h"
#include "app/project/Projekt.h"
#include "app/project/dialogs/ProjektDialoge.h"
#include "app/services/AnlagenAssistentDialog.h"
#include "app/services/TechnikSeite.h"
#include "app/services/TechnikWidgets.h"
#include "app/kernel/KernelStart.h"
#include "components/library/Datenmodul.h"
#include "components/library/LibraryContent.h"
#include "components/library/LibraryDialogs.h"
#include "components/library/LibraryLayouts.h"
#include "components/library/ReferenceTables.h"
#include "dataui/DBNavigator.h"
#include "memtable/MemField.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/tables/PrjTables2.h"
#include "services/EingabePanel.h"
#include "librarydb/LibTable.h"
#include "services/ErzeugerBibliothek.h"
#include "SilentLibraryDialogs.h"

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
    for (const char* name : {"Typ.adb", "anlagen2.adb", "anlagen2input.adb", "anlagen2detail.adb"})
      D->LoadReferenceTable(*FindReferenceTableDef(QString::fromLatin1(name)), QDir(res).filePath(QString::fromLatin1(name)));
  }
};

void Row(TMemTable& t, const QVariantMap& values) {
  t.Append();
  for (auto it = values.begin(); it != values.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
  t.Post();
}

// The residential house: zone, constructions, elements and windows of the master data.
void House(TProjektZustand& z) {
  TPrjTables2& s = *z.Slots.Slot(0);
  const int zone = s.ZonenTabelle.Lookup("Bezeichnung", {"Wohnbereich"}, "ID").toInt();
  s.ZonenTabelle.Locate(QStringLiteral("ID"), zone);
  s.ZonenTabelle.Edit();
  const QVariantMap zv = {{"StaticSystem", 1}, {"CWMode", 2}, {"ModeNonOpTime", 1}, {"WBZuschlag", 2}, {"ZoneUseDichtheit", true},
                          {"ZoneDKategorie", 5}, {"ZoneN50", 3.0}, {"ANGF", 130}, {"LVolumen", 334.4}, {"Volumen", 440},
                          {"Wohnflaeche", 118}, {"UserProfile", "w01_single_family_house"}, {"VentilationType", 0}, {"AirConditioning", 0}};
  for (auto it = zv.begin(); it != zv.end(); ++it) s.ZonenTabelle.FieldByName(it.key()).SetValue(it.value());
  s.ZonenTabelle.Post();
  for (auto [id, name, type, u] : {std::tuple{1, "Außenwand", 1, 0.24}, {2, "Oberste Geschossdecke", 4, 0.18}, {3, "Bodenplatte", 19, 0.3}})
    Row(s.AufbauTabelle, {{"ID", id}, {"Bauteilname", name}, {"Bauteiltyp", type}, {"UWert", u}, {"Absorption", 0.5}, {"Abstrahlung", 0.9}});
  auto element = [&](int id, const char* name, int aufbau, int out, double area, int ori, double tilt) {
    Row(s.FlaechenTabelle, {{"ID", id}, {"Bauteilname", name}, {"Flaeche", area}, {"AufbauID", aufbau}, {"Zone innen", zone},
                            {"Zone aussen", out}, {"Ausrichtung", ori}, {"Neigung", tilt}});
  };
  element(200, "1 AW S", 1, 0, 43, 1, 90);
  element(202, "2 AW N", 1, 0, 51, 8, 90);
  element(208, "5 OGD", 2, 0, 80, 0, 0);
  element(209, "6 Bodenplatte", 3, 1, 80, 0, 0);
  s.FlaechenTabelle.Edit();
  s.FlaechenTabelle.FieldByName("BStrich").SetAsFloat(4.0);
  s.FlaechenTabelle.Post();
  Row(s.FAufbauTabelle, {{"ID", 40}, {"Bauteilname", "Fenster 2-fach"}, {"G", 0.5}, {"Ug", 1.1}, {"Uf", 1.3}});
  Row(s.FensterTabelle, {{"ID", 201}, {"Bauteilname", "F 201"}, {"BauteilNr", 200}, {"AufbauID", 40}, {"Flaeche", 12.0}, {"Uw", 1.1},
                         {"Rahmenanteil", 30}, {"Fv", 0.9}});
  TMemTable& var = z.PTabellen.VariantenTabelle;
  var.Locate(QStringLiteral("Nr"), 0);
  var.Edit();
  for (auto [f, v] : {std::pair{"LK", QVariant(10)}, {"Bk", 8}, {"hg", 2.75}, {"NG", 2}}) var.FieldByName(f).SetValue(v);
  var.Post();
}

QString Artefact(const QString& name) {
  QDir().mkpath(QStringLiteral("artefacts"));
  return QDir(QStringLiteral("artefacts")).absoluteFilePath(name);
}

class TechnikSeiteTest : public MainWindowTest {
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
    ShowMain({1500, 950});
    AnswerBoxes(QMessageBox::Ok, 50);
  }
  void TearDown() override {
    CloseMain();
    ExitKernel();
    KernelObjects() = TKernelObjects();
    Data = savedData;
    lib.reset();
    MainWindowTest::TearDown();
  }
  // Runs the wizard with `drive` answering its pages.
  void Wizard(TTechnikSeite& page, const std::function<void(TfrmAnlagenAssistent2&)>& drive) {
    QTimer::singleShot(100, [&] {
      auto* d = qobject_cast<TfrmAnlagenAssistent2*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      drive(*d);
    });
    page.findChild<QPushButton*>(QStringLiteral("btnTechAss"))->click();
    QApplication::processEvents();
  }

  std::unique_ptr<TLibrary> lib;
  TData* savedData = nullptr;
};

template <class T>
T* C(TfrmAnlagenAssistent2& d, const char* name) {
  T* c = d.Control<T>(QLatin1String(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

void CheckZone(TfrmAnlagenAssistent2& d, const char* list) {
  auto* l = C<QListWidget>(d, list);
  ASSERT_GT(l->count(), 0);
  l->item(0)->setCheckState(Qt::Checked);
}

}  // namespace

TEST_F(TechnikSeiteTest, WizardHeatPumpAndVentilationThenTheHeatPumpPanelWithKernelValues) {
  auto* w = NewProject();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  TProjektZustand& z = w->Zustand();
  House(z);
  auto* page = w->findChild<TTechnikSeite*>();
  ASSERT_NE(page, nullptr);
  w->ProjektNotebook->setCurrentWidget(page);
  QApplication::processEvents();
  EXPECT_EQ(page->KreisTree()->topLevelItemCount(), 0);
  EXPECT_EQ(page->ErzeugerTree()->topLevelItemCount(), 0);
  EXPECT_TRUE(w->window()->grab().save(Artefact(QStringLiteral("technik-1-leer.png"))));

  // Heating: a unit with an air-to-water heat pump and a circuit for the zone.
  Wizard(*page, [&](TfrmAnlagenAssistent2& d) {
    C<QRadioButton>(d, "rbModeH")->setChecked(true);
    d.Next();
    EXPECT_EQ(d.Page(), 2);
    C<QCheckBox>(d, "cbErzeugungseinheit")->setChecked(true);
    C<QCheckBox>(d, "cbKreis")->setChecked(true);
    EXPECT_EQ(C<QLineEdit>(d, "edtEEH")->text(), QStringLiteral("H - Erzeugungseinheit"));
    d.Next();
    EXPECT_EQ(d.Page(), 3);
    CheckZone(d, "cxCheckListBoxH");
    d.Next();
    EXPECT_EQ(d.Page(), 4);
    C<QRadioButton>(d, "rbEH8")->setChecked(true);
    C<QComboBox>(d, "cbWP")->setCurrentIndex(0);
    d.Next();
    EXPECT_EQ(d.Page(), 12);
    EXPECT_EQ(d.btnEnd->text(), QStringLiteral("Fertig"));
    EXPECT_TRUE(d.Control<QLabel>(QStringLiteral("lblReferenzSolar"))->isHidden());  // the reference technology's note
    d.grab().save(Artefact(QStringLiteral("technik-2-assistent.png")));
    d.btnEnd->click();
  });
  // Ventilation: residential unit and circuit.
  Wizard(*page, [&](TfrmAnlagenAssistent2& d) {
    C<QRadioButton>(d, "rbModeRLT")->setChecked(true);
    d.Next();
    EXPECT_EQ(d.Page(), 2);
    C<QCheckBox>(d, "cbErzeugungseinheit")->setChecked(true);
    C<QCheckBox>(d, "cbKreis")->setChecked(true);
    EXPECT_EQ(C<QLineEdit>(d, "edtKreis")->text(), QStringLiteral("WLA - Kreis"));
    d.Next();
    EXPECT_EQ(d.Page(), 7);
    CheckZone(d, "cxCheckListBoxRLT");
    d.Next();
    d.Next();
    EXPECT_EQ(d.Page(), 12);
    d.btnEnd->click();
  });
  QApplication::processEvents();
  TMemTable& rows = z.Slots.Slot(0)->CalcEnergieTabelle;
  const QVariant pump = rows.Lookup(QStringLiteral("Bezeichnung"), {QStringLiteral("H - Erzeuger")}, QStringLiteral("ID"));
  ASSERT_TRUE(pump.isValid()) << boxes.join("|").toStdString();
  EXPECT_EQ(rows.Lookup(QStringLiteral("Bezeichnung"), {QStringLiteral("H - Erzeuger")}, QStringLiteral("SubTyp")).toInt(), 8);
  EXPECT_TRUE(rows.Lookup(QStringLiteral("Bezeichnung"), {QStringLiteral("WLA - Übergabe Wohnbereich")}, QStringLiteral("ID")).isValid());
  // The trees: two circuits with their units; the second tree the two units.
  EXPECT_EQ(page->ErzeugerTree()->topLevelItemCount(), 2);
  QTreeWidgetItem* item = page->KreisTree()->ItemOfID(pump.toInt());
  ASSERT_NE(item, nullptr);

  // The heat pump's panel: the kernel's values at the value positions, in green.
  page->KreisTree()->setCurrentItem(item);
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(page->SeitenTitel(), QStringLiteral("Komponente Erzeuger Heizung"));
  ASSERT_NE(page->InputPanel(), nullptr);
  EXPECT_NE(page->InputPanel()->findChild<QWidget*>(QStringLiteral("cbWPBetrieb")), nullptr);
  EXPECT_TRUE(page->DefaultVisible(4));  // maximum flow temperature
  EXPECT_EQ(page->DefaultText(4), QStringLiteral("60,0")) << main->MessagePanel()->Editor()->toPlainText().toStdString();
  auto* edt = page->findChild<QLineEdit*>(QStringLiteral("edtPos4"));
  ASSERT_NE(edt, nullptr);
  EXPECT_EQ(edt->palette().color(QPalette::Text), QColor(0, 128, 0));
  EXPECT_TRUE(page->findChild<QPushButton*>(QStringLiteral("btnCOP"))->isEnabled());
  EXPECT_TRUE(w->window()->grab().save(Artefact(QStringLiteral("technik-3-waermepumpe.png"))));

  // On a 1360 × 850 screen the heat pump's three lines of value positions show without scrolling,
  // below its inputs and clear of the buttons; the function box shows its longest item whole.
  main->resize(1360, 850);
  QApplication::processEvents();
  auto* area = page->findChild<QScrollArea*>(QStringLiteral("cxScrollBoxEnergie"));
  ASSERT_NE(area, nullptr);
  QWidget* panel = area->widget();
  auto rectIn = [panel](const QWidget* c) { return QRect(c->mapTo(panel, QPoint(0, 0)), c->size()); };
  int inputsBottom = 0;
  for (const QWidget* c : page->InputPanel()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (c->isVisibleTo(panel)) inputsBottom = std::max(inputsBottom, rectIn(c).bottom());
  auto* ninth = page->findChild<QWidget*>(QStringLiteral("pnlPos9"));
  ASSERT_TRUE(ninth->isVisibleTo(panel));
  EXPECT_LE(rectIn(ninth).bottom(), area->viewport()->height()) << "viewport " << area->viewport()->height();
  for (int i = 1; i <= 12; ++i) {
    auto* pos = page->findChild<QWidget*>(QStringLiteral("pnlPos%1").arg(i));
    if (!pos->isVisibleTo(panel)) continue;
    EXPECT_GT(rectIn(pos).top(), inputsBottom) << i;
    for (const char* b : {"btnCOP", "btnSolar", "btnEnergieGeometrie", "btnGeneratorStore", "btnGeneratorFetch"})
      EXPECT_FALSE(rectIn(pos).intersects(rectIn(page->findChild<QPushButton*>(QLatin1String(b))))) << i << " " << b;
  }
  auto* function = page->findChild<QComboBox*>(QStringLiteral("cbFunktion"));
  EXPECT_GE(function->width(), function->sizeHint().width());
}

// Every caption of the delivered value descriptions reads whole with its unit at a value position
// ("Bereitschaftsverlust [kWh/d]", "spez. Ventilatorleistung [W/(m³/h)]").
TEST_F(TechnikSeiteTest, EveryDeliveredValueCaptionReadsWhole) {
  auto* w = NewProject();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  auto* page = w->findChild<TTechnikSeite*>();
  ASSERT_NE(page, nullptr);
  auto* caption = page->findChild<QLabel*>(QStringLiteral("wplblPos4"));
  ASSERT_NE(caption, nullptr);
  const QFontMetrics fm(caption->font());
  // The value descriptions follow the library's component kind.
  TMemTable& kinds = lib->D->Anlagen2Tabelle;
  int checked = 0;
  for (kinds.First(); !kinds.Eof(); kinds.Next()) {
    const int typ = kinds.FieldByName(QStringLiteral("Typ")).AsInteger(), f = kinds.FieldByName(QStringLiteral("Funktion")).AsInteger();
    for (const TWertPosition& p : WertPositionen(lib->D->AnlagenDetailTabelle, typ, f, kinds.FieldByName(QStringLiteral("SubTyp")).AsInteger())) {
      const QRect r = fm.boundingRect(QRect(0, 0, caption->width(), 1000), Qt::TextWordWrap, p.Caption);
      EXPECT_LE(r.width(), caption->width()) << p.Caption.toStdString();
      EXPECT_LE(r.height(), caption->height()) << p.Caption.toStdString();
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

// A photovoltaic system entered on the page of a house of 1962 whose services year followed the
// building: it shows and stores the year of new modules; a heating row still takes 1962.
TEST_F(TechnikSeiteTest, NewPhotovoltaicRowTakesTheYearOfNewModules) {
  auto* w = NewProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  TMemTable& p = z.PTabellen.ProjektTabelle;
  p.Edit();
  p.FieldByName("BjAnlage").SetAsInteger(1962);
  p.Post();
  auto* page = w->findChild<TTechnikSeite*>();
  ASSERT_NE(page, nullptr);
  w->ProjektNotebook->setCurrentWidget(page);
  QApplication::processEvents();
  TMemTable& t = z.Slots.Slot(0)->EnergieTabelle;
  auto choose = [page](const char* name, int value) {
    auto* c = page->findChild<QComboBox*>(QLatin1String(name));
    ASSERT_NE(c, nullptr) << name;
    const int i = c->findData(value);
    ASSERT_GE(i, 0) << name;
    c->setCurrentIndex(i);
    emit c->activated(i);
    QApplication::processEvents();
  };
  // Typ, Funktion and the component as the user picks them: "Reg", "Erzeugung g" and the
  // photovoltaic system (it stays picked) or the wind turbine, then a gas condensing boiler.
  for (auto [typ, sub, year] : {std::tuple{5, 1, 2024}, {5, 2, 1962}, {3, 3, 1962}}) {
    t.Append();
    QApplication::processEvents();
    choose("cbTyp", typ);
    choose("cbFunktion", 6);
    choose("dblcbEH", sub);
    EXPECT_EQ(t.FieldByName("SubTyp").AsInteger(), sub) << typ;
    EXPECT_EQ(t.FieldByName("Baujahr").AsInteger(), year) << typ << " " << sub;
    t.Cancel();
  }
}

TEST_F(TechnikSeiteTest, UnknownKindZoneListAndGeneratorLibrary) {
  auto* w = NewProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  auto* page = w->findChild<TTechnikSeite*>();
  w->ProjektNotebook->setCurrentWidget(page);
  QApplication::processEvents();
  TMemTable& t = z.Slots.Slot(0)->EnergieTabelle;
  auto row = [&](const QVariantMap& v) {
    t.Append();
    for (auto it = v.begin(); it != v.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
    t.Post();
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 50);
  };
  row({{"Typ", 3}, {"Funktion", 2}, {"SubTyp", 1}, {"Bezeichnung", "Einheit"}});
  const int unit = t.FieldByName("ID").AsInteger();
  // A component type the library does not hold: the empty panel, not another type's fields.
  row({{"Typ", 3}, {"Funktion", 6}, {"SubTyp", 99}, {"Bezeichnung", "Unbekannt"}, {"SBNr", unit}});
  EXPECT_TRUE(page->InputPanel() == nullptr || !page->InputPanel()->isVisible());
  // A distribution shows the zone check list; showing it writes nothing, a click writes.
  row({{"Typ", 3}, {"Funktion", 4}, {"SubTyp", 1}, {"Bezeichnung", "Leitung"}, {"SBNr", unit}});
  auto* zones = page->findChild<QListWidget*>(QStringLiteral("cxDBCheckListBoxZones"));
  ASSERT_TRUE(zones->isVisible()) << page->SeitenTitel().toStdString() << " sub " << t.FieldByName("SubTyp").AsInteger() << " typ "
                                  << t.FieldByName("Typ").AsInteger() << " f " << t.FieldByName("Funktion").AsInteger() << " state " << int(t.State())
                                  << " panel " << (page->InputPanel() != nullptr);
  EXPECT_TRUE(t.FieldByName("ZoneList").IsNull());
  EXPECT_EQ(t.State(), dsBrowse);
  zones->item(1)->setCheckState(Qt::Checked);
  EXPECT_EQ(t.FieldByName("ZoneList").AsString(), QStringLiteral(";2;"));
  zones->item(2)->setCheckState(Qt::Checked);
  EXPECT_EQ(t.FieldByName("ZoneList").AsString(), QStringLiteral(";") + QString::number(zones->item(2)->data(Qt::UserRole).toInt()) + ";");
  t.Post();

  // A stored generator keeps what was entered; an empty value leaves the fetching row's own.
  TLibTable& lib = Data->AnlagenDBTabelle;
  lib.SetFiltered(false);
  const int before = lib.RecordCount();
  t.Locate("ID", unit);
  row({{"Typ", 3}, {"Funktion", 6}, {"SubTyp", 8}, {"Bezeichnung", "WP Bibliothek"}, {"SBNr", unit}, {"W11", 9.5}, {"UseWPData", true},
       {"WPData", "[DHW]\r\nSINKCOUNT=2\r\n"}});
  SpeichereErzeuger(t, lib);
  SpeichereErzeuger(t, lib);
  EXPECT_EQ(lib.RecordCount(), before + 2);
  lib.Last();
  const QString guid = lib.AsString("GUID");
  lib.Prior();
  EXPECT_NE(lib.AsString("GUID"), guid);
  EXPECT_TRUE(lib.Value("W3").isNull());
  EXPECT_EQ(lib.AsFloat("W11"), 9.5);
  t.Edit();
  t.FieldByName("W3").SetAsFloat(12);
  t.FieldByName("W11").SetValue(QVariant());
  HoleErzeuger(lib, t);
  EXPECT_EQ(t.FieldByName("W3").AsFloat(), 12.0);
  EXPECT_EQ(t.FieldByName("W11").AsFloat(), 9.5);
  EXPECT_EQ(t.FieldByName("WPData").AsString(), QStringLiteral("[DHW]\r\nSINKCOUNT=2\r\n"));
  t.Post();
}

// Every generator kind the services model calculates has a component type with its input page; the
// pages bind fields of the services rows, offer their choice lists and keep their controls apart.
// A value entered as monthly values goes through the monthly-values dialog.
TEST_F(TechnikSeiteTest, GeneratorKindsHaveTheirPagesAndMonthlyValuesAreEntered) {
  auto* w = NewProject();
  ASSERT_NE(w, nullptr);
  TMemTable& t = w->Zustand().Slots.Slot(0)->EnergieTabelle;

  const std::pair<int, std::vector<int>> handled[] = {
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
      {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 24, 26, 27}}, {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
  TMemTable& kinds = Data->Anlagen2Tabelle;
  for (const auto& [typ, subs] : handled)
    for (int s : subs) EXPECT_TRUE(kinds.Locate(QStringLiteral("Typ;Funktion;SubTyp"), {typ, 6, s})) << typ << "/" << s;
  // A ventilation unit is found by its name: the residential unit in residential projects, the
  // air-handling unit in non-residential ones.
  for (const auto& [filter, sub] : {std::pair{"bForWG=1", 1}, {"bForNWG=1", 2}}) {
    kinds.SetFilter(QString::fromLatin1(filter));
    kinds.SetFiltered(true);
    ASSERT_TRUE(kinds.Locate(QStringLiteral("Name"), QStringLiteral("gL")));
    EXPECT_EQ(kinds.FieldByName("SubTyp").AsInteger(), sub) << filter;
    kinds.SetFiltered(false);
  }
  QStringList names;
  for (int i = 0; i <= 22; ++i) names << QStringLiteral("Träger %1").arg(i);
  for (kinds.First(); !kinds.Eof(); kinds.Next()) {
    const QString kind = kinds.FieldByName("Name").AsString();
    const TPanelLayout l = BuildPanelLayout(Data->EnergieInputTabelle2, kinds.FieldByName("DataPage").AsString(),
                                            kinds.FieldByName("ComboData").AsString(), 137, 96, false, kinds.FieldByName("UseE").AsBoolean(),
                                            kinds.FieldByName("ETR").AsString(), names);
    for (std::size_t i = 0; i < l.Controls.size(); ++i) {
      const TPanelControl& c = l.Controls[i];
      EXPECT_NE(t.FindField(c.Field), nullptr) << kind.toStdString() << " " << c.Field.toStdString();
      if (c.Kind == pkCombo) {
        EXPECT_GE(c.Items.size(), 2) << kind.toStdString() << " " << c.IniSection.toStdString();
      }
      if (c.Kind == pkLookup) {
        EXPECT_TRUE(c.ListSource == 2 || c.ListSource == 4) << kind.toStdString() << " " << c.Field.toStdString();
      }
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(c.Geometry.intersects(l.Controls[j].Geometry)) << kind.toStdString() << " " << c.Field.toStdString() << " / "
                                                                     << l.Controls[j].Field.toStdString();
    }
  }
  // Of the electric heat pumps only the brine one asks for its ground source ("I4"); for the
  // others the field holds a source zone or a room-air kind, or is not read.
  for (int s : {8, 9, 10, 19, 20, 21, 22}) {
    ASSERT_TRUE(kinds.Locate(QStringLiteral("Typ;Funktion;SubTyp"), {3, 6, s}));
    const TPanelLayout l = BuildPanelLayout(Data->EnergieInputTabelle2, kinds.FieldByName("DataPage").AsString(),
                                            kinds.FieldByName("ComboData").AsString(), 137, 96, false, false, QString(), names);
    const bool source = std::any_of(l.Controls.begin(), l.Controls.end(), [](const TPanelControl& c) { return c.Field == "I4"; });
    EXPECT_EQ(source, s == 9) << s;
    EXPECT_EQ(l.Controls.size(), s == 9 ? 7u : 6u) << s;
  }

  auto* page = w->findChild<TTechnikSeite*>();
  w->ProjektNotebook->setCurrentWidget(page);
  QApplication::processEvents();
  auto row = [&](const QVariantMap& v) {
    t.Append();
    for (auto it = v.begin(); it != v.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
    t.Post();
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 50);
  };
  row({{"Typ", 1}, {"Funktion", 2}, {"SubTyp", 1}, {"Bezeichnung", "TW-Einheit"}});
  const int unit = t.FieldByName("ID").AsInteger();
  row({{"Typ", 1}, {"Funktion", 6}, {"SubTyp", 4}, {"Bezeichnung", "Solar"}, {"SBNr", unit}});
  // The pump's running time (value 4, third position) is entered month by month.
  auto* edit = page->findChild<QLineEdit*>(QStringLiteral("edtPos3"));
  ASSERT_NE(edit, nullptr);
  auto* button = edit->findChild<QToolButton*>();
  ASSERT_TRUE(button && !button->isHidden());
  ProjektDialogAnswer = [](QDialog& d) {
    auto* m = qobject_cast<TfrmInputMonthlyValues*>(&d);
    EXPECT_NE(m, nullptr);
    if (!m) return int(QDialog::Rejected);
    for (int i = 0; i < 12; ++i) m->Grid->item(i, 0)->setText(QString::number(30 + i));
    m->Ok();
    return m->result();
  };
  button->click();
  ProjektDialogAnswer = nullptr;
  EXPECT_EQ(t.FieldByName("W4").AsFloat(), 1.0);
  EXPECT_TRUE(t.FieldByName("MonthlyValuesList").AsString().contains(QStringLiteral("M12=41")));
  EXPECT_EQ(edit->text(), QStringLiteral("Werte..."));
  t.Post();
}

// "Geometrie" of a heating circuit opens the zone geometry dialog in its circuit form; "Solarsimulation"
// of a solar plant opens the yields dialog and leaves the row in editing however it was closed.
TEST_F(TechnikSeiteTest, CircuitGeometryAndSolarYieldDialogs) {
  auto* w = NewProject();
  ASSERT_NE(w, nullptr);
  TMemTable& t = w->Zustand().Slots.Slot(0)->EnergieTabelle;
  auto* page = w->findChild<TTechnikSeite*>();
  w->ProjektNotebook->setCurrentWidget(page);
  QApplication::processEvents();
  auto row = [&](const QVariantMap& v) {
    t.Append();
    for (auto it = v.begin(); it != v.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
    t.Post();
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 50);
  };
  row({{"Typ", 3}, {"Funktion", 1}, {"SubTyp", 1}, {"Bezeichnung", "Heizkreis"}});
  auto* geometry = page->findChild<QPushButton*>(QStringLiteral("btnEnergieGeometrie"));
  ASSERT_TRUE(geometry && geometry->isEnabled());
  bool seen = false;
  QTimer::singleShot(100, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), QStringLiteral("frmZoneGeometry"));
    auto* use = d->findChild<QCheckBox*>(QStringLiteral("dbcbUseGeometry"));
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->text(), QStringLiteral("für Kreis eigene Geometriedaten verwenden"));
    EXPECT_TRUE(d->findChild<QWidget*>(QStringLiteral("dbedtI1"))->isHidden());  // no room height for a circuit
    EXPECT_NE(d->findChild<QWidget*>(QStringLiteral("dbedtANGF")), nullptr);
    use->setChecked(true);
    seen = true;
    d->accept();
  });
  geometry->click();
  ASSERT_TRUE(seen);
  EXPECT_TRUE(t.FieldByName("UseGeometry").AsBoolean());
  if (t.State() != dsBrowse) t.Post();

  row({{"Typ", 1}, {"Funktion", 2}, {"SubTyp", 1}, {"Bezeichnung", "TW-Einheit"}});
  const int unit = t.FieldByName("ID").AsInteger();
  row({{"Typ", 1}, {"Funktion", 6}, {"SubTyp", 4}, {"Bezeichnung", "Solar"}, {"SBNr", unit}, {"WPData", "[DHW]\r\nGAIN6=120\r\n"}});
  auto* solar = page->findChild<QPushButton*>(QStringLiteral("btnSolar"));
  ASSERT_TRUE(solar && solar->isEnabled());
  seen = false;
  QTimer::singleShot(100, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), QStringLiteral("frmSolarData"));
    auto* grid = d->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->item(5, 1)->text(), QStringLiteral("120"));
    seen = true;
    d->reject();
  });
  solar->click();
  ASSERT_TRUE(seen);
  EXPECT_EQ(t.State(), dsEdit);
  EXPECT_EQ(t.FieldByName("WPData").AsString(), QStringLiteral("[DHW]\r\nGAIN6=120\r\n"));
  t.Post();
}

// The sub-types offered for a component are those of the project's kind of building, and follow a
// change of the kind while the page shows the component.
TEST_F(TechnikSeiteTest, OfferedSubTypesFollowTheKindOfBuilding) {
  auto* w = NewProject();
  ASSERT_NE(w, nullptr);
  TMemTable& t = w->Zustand().Slots.Slot(0)->EnergieTabelle;
  auto* page = w->findChild<TTechnikSeite*>();
  w->ProjektNotebook->setCurrentWidget(page);
  QApplication::processEvents();
  auto settle = [] {
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 50);
  };
  t.Append();
  for (auto [f, v] : {std::pair{"Typ", 3}, {"Funktion", 3}, {"SubTyp", 1}}) t.FieldByName(f).SetValue(v);
  t.FieldByName("Bezeichnung").SetAsString(QStringLiteral("Übergabe"));
  t.Post();
  settle();
  auto* combo = page->findChild<QComboBox*>(QStringLiteral("dblcbEH"));
  ASSERT_NE(combo, nullptr);
  auto offered = [&] {
    QStringList l;
    for (int i = 0; i < combo->count(); ++i) l << combo->itemText(i);
    return l;
  };
  auto expected = [](const char* filter) {
    TMemTable kinds(QStringLiteral("Arten"));
    kinds.AttachTo(Data->Anlagen2Tabelle);
    kinds.SetFilter(QString::fromLatin1(filter) + QStringLiteral(" and Typ=3 and Funktion=3"));
    kinds.SetFiltered(true);
    kinds.SetIndexFieldNames(QStringLiteral("OrderNr"));
    QStringList l;
    for (kinds.First(); !kinds.Eof(); kinds.Next()) l << kinds.FieldByName("Beschreibung").AsString();
    return l;
  };
  const QStringList wg = expected("bForWG=1"), nwg = expected("bForNWG=1");
  ASSERT_NE(wg, nwg) << "the library offers the same heat emitters to both kinds";
  EXPECT_EQ(offered(), wg);
  w->SetPrjMode(prjNWG);
  settle();
  EXPECT_EQ(offered(), nwg);
  w->SetPrjMode(prjWG);
  settle();
  EXPECT_EQ(offered(), wg);
}

// The air-handling unit of a non-residential project shows its own values (pressure losses,
// minimum flow), not those of a residential ventilation unit.
TEST_F(TechnikSeiteTest, AirHandlingUnitShowsItsOwnValues) {
  auto* w = NewProject();
  ASSERT_NE(w, nullptr);
  w->SetPrjMode(prjNWG);
  TMemTable& t = w->Zustand().Slots.Slot(0)->EnergieTabelle;
  auto* page = w->findChild<TTechnikSeite*>();
  w->ProjektNotebook->setCurrentWidget(page);
  QApplication::processEvents();
  t.Append();
  for (auto [f, v] : {std::pair{"Typ", 2}, {"Funktion", 2}, {"SubTyp", 2}}) t.FieldByName(f).SetValue(v);
  t.FieldByName("Bezeichnung").SetAsString(QStringLiteral("RLT-Gerät"));
  t.Post();
  QElapsedTimer wait;
  wait.start();
  while (wait.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 50);
  auto* caption = page->findChild<QLabel*>(QStringLiteral("wplblPos1"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), QStringLiteral("Druckverlust Abluft [Pa]"));
  EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("wplblPos3"))->text(), QString::fromUtf8("Mindestvolumenstrom [m³/h]"));
}

// What a stored or deleted services row does on the page: a circuit's row brings the tree of the
// whole plant to the front, a row outside the type filter lifts the filter, and the automatic
// renewables circuit cannot be deleted (the current row stays).
TEST_F(TechnikSeiteTest, StoredAndDeletedRowsOnThePage) {
  auto* w = NewProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  auto* page = w->findChild<TTechnikSeite*>();
  w->ProjektNotebook->setCurrentWidget(page);
  QApplication::processEvents();
  TMemTable& t = z.Slots.Slot(0)->EnergieTabelle;
  auto settle = [] {
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 50);
  };
  auto row = [&](const QVariantMap& v) {
    t.Append();
    for (auto it = v.begin(); it != v.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
    t.Post();
    settle();
    return t.FieldByName("ID").AsInteger();
  };
  row({{"Typ", 5}, {"Funktion", 2}, {"SubTyp", 1}, {"Bezeichnung", "PV Einheit"}});
  const int kreis = row({{"Typ", 3}, {"Funktion", 1}, {"SubTyp", 1}, {"Bezeichnung", "Heizkreis"}});
  const int transfer = row({{"Typ", 3}, {"Funktion", 3}, {"SubTyp", 1}, {"Bezeichnung", "Übergabe"}, {"SBNr", kreis}});
  // Type and function are chosen only while a row is new.
  EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("cbTyp"))->isEnabled());
  EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("cbFunktion"))->isEnabled());
  t.Append();
  EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("cbTyp"))->isEnabled());
  t.Cancel();
  EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("cbTyp"))->isEnabled());
  auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("pcEnergie"));
  tabs->setCurrentIndex(1);
  settle();
  ASSERT_TRUE(t.Locate("ID", transfer));
  t.Edit();
  t.FieldByName("Bezeichnung").SetAsString("Übergabe Heizkörper");
  t.Post();
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(t.FieldByName("ID").AsInteger(), transfer);

  auto* filter = page->findChild<QComboBox*>(QStringLiteral("cbEFilter"));
  filter->setCurrentIndex(3);  // heating only
  settle();
  ASSERT_TRUE(t.Filtered());
  const int lueftung = row({{"Typ", 2}, {"Funktion", 1}, {"SubTyp", 1}, {"Bezeichnung", "Lüftungskreis"}});
  EXPECT_FALSE(t.Filtered());
  EXPECT_EQ(filter->currentIndex(), 0);
  EXPECT_EQ(t.FieldByName("ID").AsInteger(), lueftung);

  QTreeWidgetItem* reg = nullptr;
  for (int i = 0; i < page->KreisTree()->topLevelItemCount(); ++i)
    if (page->KreisTree()->topLevelItem(i)->data(0, Qt::UserRole).toInt() == -1) reg = page->KreisTree()->topLevelItem(i);
  ASSERT_NE(reg, nullptr);
  page->KreisTree()->setCurrentItem(reg);
  settle();
  const int rows = t.RecordCount();
  TDBNavigator* nav = w->Navigator(kindEnergie);
  nav->ConfirmDelete = [] { return true; };
  boxes.clear();
  nav->Delete();
  settle();
  EXPECT_EQ(t.RecordCount(), rows);
  EXPECT_TRUE(boxes.contains(QStringLiteral("Der Kreis \"regenerativ\" ist automatisch angelegt und kann nicht gelöscht werden.")))
      << boxes.join("|").toStdString();
}

// The reference technology leaves the solar system's aperture area and collector values to the
// consultant: its closing page says so (not while no zone needs hot water: there is no solar
// system then), and the calculation names all three at once. Each value typed into the wizard's
// row is calculated at its first post, and with the three of them the calculation runs through.
TEST_F(TechnikSeiteTest, ReferenceTechnologyCalculatesWhatTheConsultantTypesIntoItsRows) {
  auto* w = NewProject();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  TProjektZustand& z = w->Zustand();
  TMemTable& zonen = z.Slots.Slot(0)->ZonenTabelle;
  ASSERT_TRUE(zonen.Locate(QStringLiteral("Bezeichnung"), QStringLiteral("Wohnbereich")));
  zonen.Edit();
  zonen.FieldByName(QStringLiteral("StaticSystem")).SetAsInteger(0);  // the house's one zone unheated
  zonen.Post();
  auto* page = w->findChild<TTechnikSeite*>();
  w->ProjektNotebook->setCurrentWidget(page);
  QApplication::processEvents();
  Wizard(*page, [&](TfrmAnlagenAssistent2& d) {
    C<QRadioButton>(d, "rbModeReferenz")->setChecked(true);
    d.Next();
    EXPECT_TRUE(d.Control<QLabel>(QStringLiteral("lblReferenzSolar"))->isHidden());
    d.reject();
  });
  QApplication::processEvents();
  House(z);
  QApplication::processEvents();
  TMemTable& calc = z.Slots.Slot(0)->CalcEnergieTabelle;
  const int rowsBefore = calc.RecordCount(), stepsBefore = w->Undo().UndoStackPointer();
  Wizard(*page, [&](TfrmAnlagenAssistent2& d) {
    C<QRadioButton>(d, "rbModeReferenz")->setChecked(true);
    d.Next();
    auto* solar = d.Control<QLabel>(QStringLiteral("lblReferenzSolar"));
    EXPECT_TRUE(solar && !solar->isHidden() && solar->text().contains(QStringLiteral("Aperturfläche")));
    d.btnEnd->click();
  });
  QApplication::processEvents();
  const int rowsWritten = calc.RecordCount();
  EXPECT_EQ(w->Undo().UndoStackPointer(), stepsBefore + 1);
  EXPECT_EQ(UndoCommandHint(w->Undo(), false, true), QStringLiteral("Rückgängig: Technik: Anlagenassistent"));
  auto messages = [&] { return main->MessagePanel()->Editor()->toPlainText(); };
  const QString values = QStringLiteral("der Konversionsfaktor eta0 und der Wärmedurchgangskoeffizient a1 [W/(m²K)] des Kollektors");
  const QString area = QStringLiteral("Es fehlen die Aperturfläche der Kollektoren [m²], ") + values;
  const QString collector = QStringLiteral("Es fehlen ") + values;
  EXPECT_TRUE(messages().contains(area)) << messages().toStdString();

  TMemTable& t = z.Slots.Slot(0)->EnergieTabelle;
  auto type = [&](const QVariantMap& values) {
    ASSERT_TRUE(t.Locate(QStringLiteral("Bezeichnung"), QStringLiteral("TW - Solaranlage")));
    t.Edit();
    for (auto it = values.begin(); it != values.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
    t.Post();
    QApplication::processEvents();
  };
  type({{"W1", 10.0}});
  EXPECT_FALSE(messages().contains(area)) << messages().toStdString();
  EXPECT_TRUE(messages().contains(collector)) << messages().toStdString();
  type({{"W5", 0.8}, {"W6", 3.5}});
  EXPECT_FALSE(messages().contains(QStringLiteral("FEHLER"))) << messages().toStdString();
  EXPECT_GT(z.Slots.Slot(0)->CalcEnergieTabelle.RecordCount(), 15);

  // The wizard's rows are an undo step of their own: undoing the values typed afterwards keeps
  // them, one more undo takes them away, and redo brings them back.
  ASSERT_EQ(w->Undo().UndoStackPointer(), stepsBefore + 3);
  main->Action("btnUndo")->trigger();
  main->Action("btnUndo")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(calc.RecordCount(), rowsWritten);
  ASSERT_TRUE(calc.Locate(QStringLiteral("Bezeichnung"), QStringLiteral("TW - Solaranlage")));
  EXPECT_TRUE(calc.FieldByName("W1").IsNull());
  main->Action("btnUndo")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(calc.RecordCount(), rowsBefore);
  main->Action("btnRedo")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(calc.RecordCount(), rowsWritten);
}

// A non-residential air-handling unit made by the wizard is offered when the wizard then makes the
// heating circuit of its coil (and when the cooling is made for it); the circuit's coil transfer feeds
// that unit. The pickers offered residential ventilation units only, so the coil had no heat.
TEST_F(TechnikSeiteTest, NonResidentialAirHandlingUnitIsOfferedToTheCircuitOfItsCoil) {
  auto* w = NewProject("NeuProjektNWG");
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  TPrjTables2& s = *w->Zustand().Slots.Slot(0);
  Row(s.ZonenTabelle, {{"ID", 50}, {"Bezeichnung", "Besprechung"}, {"Volumen", 195.0}, {"LVolumen", 150.0}, {"ANGF", 50.0},
                       {"StaticSystem", 1}, {"AirConditioning", 2}, {"VentilationType", 2}, {"UserProfile", "u04_meeting"}});
  auto* page = w->findChild<TTechnikSeite*>();
  ASSERT_NE(page, nullptr);
  w->ProjektNotebook->setCurrentWidget(page);
  QApplication::processEvents();
  Wizard(*page, [&](TfrmAnlagenAssistent2& d) {
    C<QRadioButton>(d, "rbModeRLT")->setChecked(true);
    d.Next();
    C<QCheckBox>(d, "cbErzeugungseinheit")->setChecked(true);
    C<QCheckBox>(d, "cbKreis")->setChecked(true);
    d.Next();
    CheckZone(d, "cxCheckListBoxRLT");
    d.Next();
    C<QCheckBox>(d, "cbWRG")->setChecked(true);
    d.Next();
    d.btnEnd->click();
  });
  TMemTable& rows = s.CalcEnergieTabelle;
  const QVariant unit = rows.Lookup(QStringLiteral("Bezeichnung"), {QStringLiteral("RLT - Erzeugungseinheit")}, QStringLiteral("ID"));
  ASSERT_TRUE(unit.isValid()) << boxes.join("|").toStdString();
  Wizard(*page, [&](TfrmAnlagenAssistent2& d) {
    for (const char* picker : {"dblcbUHRLT", "dblcbCoolingForRLT"}) {
      auto* c = C<QComboBox>(d, picker);
      ASSERT_NE(c, nullptr);
      EXPECT_GE(c->findData(unit), 0) << picker;
    }
    C<QRadioButton>(d, "rbModeH")->setChecked(true);
    d.Next();
    if (d.Page() == 1) d.Next();  // keep the existing rows
    C<QCheckBox>(d, "cbKreis")->setChecked(true);
    d.Next();
    C<QRadioButton>(d, "rbUH3")->setChecked(true);
    auto* c = C<QComboBox>(d, "dblcbUHRLT");
    c->setCurrentIndex(c->findData(unit));
    while (d.Page() != 12 && d.btnNext->isEnabled()) d.Next();
    d.btnEnd->click();
  });
  QApplication::processEvents();
  const QVariant coil = rows.Lookup(QStringLiteral("Bezeichnung"), {QStringLiteral("H - Übergabe RLT")}, QStringLiteral("UID"));
  ASSERT_TRUE(coil.isValid()) << boxes.join("|").toStdString();
  EXPECT_EQ(coil.toInt(), unit.toInt());
}

// A circuit that the wizard made without a unit (the coil circuit of an air-handling unit fed by the
// existing boiler) is connected to its generation unit on the page: its panel offers the units of
// its kind and their coverage. No panel of a circuit offered a unit, so such a circuit stayed
// without one ("Es wurde keine Erzeugungseinheit zugeordnet.").
TEST_F(TechnikSeiteTest, CircuitPanelConnectsItsGenerationUnit) {
  auto* w = NewProject("NeuProjektNWG");
  ASSERT_NE(w, nullptr);
  TMemTable& t = w->Zustand().Slots.Slot(0)->EnergieTabelle;
  auto* page = w->findChild<TTechnikSeite*>();
  w->ProjektNotebook->setCurrentWidget(page);
  QApplication::processEvents();
  auto row = [&](int typ, int funktion, int subTyp, const char* name) {
    t.Append();
    for (auto [f, v] : {std::pair{"Typ", typ}, {"Funktion", funktion}, {"SubTyp", subTyp}}) t.FieldByName(f).SetValue(v);
    t.FieldByName("Bezeichnung").SetAsString(QString::fromUtf8(name));
    t.Post();
    return t.FieldByName("ID").AsInteger();
  };
  const int unit = row(3, 2, 1, "H - Erzeugungseinheit");
  row(2, 2, 2, "RLT - Erzeugungseinheit");
  const int circuit = row(3, 1, 2, "H - Kreis RLT");
  QElapsedTimer wait;
  wait.start();
  while (wait.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 50);
  auto* units = page->findChild<QComboBox*>(QStringLiteral("dblcbKreisEEH1"));
  ASSERT_NE(units, nullptr);
  EXPECT_TRUE(units->isVisibleTo(page));
  // The open list offers the heating units only; a click on one takes it (the list went back to all
  // rows before the click was reported, so the box took the row it had shown before: none).
  units->showPopup();
  QApplication::processEvents();
  const int index = units->findData(unit);
  ASSERT_GE(index, 0);
  EXPECT_LT(units->findData(t.Lookup(QStringLiteral("Bezeichnung"), {QStringLiteral("RLT - Erzeugungseinheit")}, QStringLiteral("ID"))), 0)
      << "only heating units feed a heating circuit";
  QAbstractItemView* list = units->view();
  const QRect item = list->visualRect(list->model()->index(index, units->modelColumn()));
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, QPointF(item.center()), list->viewport()->mapToGlobal(QPointF(item.center())), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &click);
  }
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 200) QApplication::processEvents(QEventLoop::AllEvents, 20);
  units = page->findChild<QComboBox*>(QStringLiteral("dblcbKreisEEH1"));
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(units->currentText(), QStringLiteral("H - Erzeugungseinheit"));
  auto* share = page->findChild<QLineEdit*>(QStringLiteral("dbedtKreisEEH1D"));
  ASSERT_NE(share, nullptr);
  share->setText(QStringLiteral("100"));
  share->setModified(true);
  emit share->returnPressed();
  QApplication::processEvents();
  if (t.State() == dsEdit || t.State() == dsInsert) t.Post();
  EXPECT_EQ(t.Lookup(QStringLiteral("ID"), {circuit}, QStringLiteral("EEH1ID")).toInt(), unit);
  EXPECT_DOUBLE_EQ(t.Lookup(QStringLiteral("ID"), {circuit}, QStringLiteral("EEH1D")).toDouble(), 100.0);
}
