// The element and window grids and their detail panels as a user sees them: the life-cycle
// columns and footers of the elements, windows shown with their construction's data, the
// assignment lists filtered while open, a chosen room moving the element and its windows, and
// what the panels lock or show for the current row.
#include <QApplication>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QSplitter>
#include <QScrollArea>
#include <QTimer>

#include "../frame/FrameFixture.h"
#include "app/Main.h"
#include "app/project/Projekt.h"
#include "app/variants/VariantenDialoge.h"
#include "dataui/DBControls.h"
#include "dataui/DataGrid.h"
#include "memtable/MemField.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "shared/Enums.h"
#include "shared/NumberFormat.h"
#include "shared/SharedHelpers.h"

namespace {

class FlaechenSeite : public MainWindowTest {
protected:
  void Open(const char* action) {
    StartMain();
    AnswerModals([this](QWidget* modal) {
      if (!AnswerBox(modal, QMessageBox::No)) RejectDialog(modal, boxes);
    }, 50);
    w = NewProject(action);
    ASSERT_NE(w, nullptr);
    s = w->Zustand().Slots.Slot(0);
  }
  void Row(TMemTable& t, const QVariantMap& values) {
    try {
      t.Append();
      for (auto it = values.begin(); it != values.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
      t.Post();
    } catch (...) {
      ADD_FAILURE() << t.Name.toStdString() << ": " << boxes.join("|").toStdString();
      t.Cancel();
    }
  }
  // Sets values without the table events (what another program step would have left).
  void Set(TMemTable& calc, int id, const QVariantMap& values) {
    ASSERT_TRUE(calc.Locate("ID", id));
    calc.Edit();
    for (auto it = values.begin(); it != values.end(); ++it) calc.FieldByName(it.key()).SetValue(it.value());
    calc.Post();
  }
  void Tab(int page, int sub) {
    w->ShowPage(page);
    qobject_cast<QTabWidget*>(w->ProjektNotebook->widget(page))->setCurrentIndex(sub);
    QApplication::processEvents();
  }
  int RowOf(TMemTable& t, int id) {
    for (int r = 0; r < t.RecordCount(); ++r)
      if (t.RowValue(r, "ID").toInt() == id) return r;
    return -1;
  }
  template <class T>
  T* Find(const char* name) {
    T* c = w->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  TfrmProjekt* w = nullptr;
  TPrjTables2* s = nullptr;
};

TEST_F(FlaechenSeite, ElementGridShowsLifeCycleValuesAndFooters) {
  Open("NeuProjektWG");
  Row(s->AufbauTabelle, {{"ID", 30}, {"Bauteilname", "Wand"}, {"UWert", 0.3}, {"GWP", 2.0}, {"PENRT", 10.0}});
  Row(s->AufbauTabelle, {{"ID", 31}, {"Bauteilname", "Dach"}, {"UWert", 0.2}, {"GWP", 1.5}, {"PENRT", 4.0}});
  Row(s->FlaechenTabelle, {{"ID", 40}, {"Bauteilname", "Wand Süd"}, {"Flaeche", 10.0}, {"AufbauID", 30}});
  Row(s->FlaechenTabelle, {{"ID", 41}, {"Bauteilname", "Dach"}, {"Flaeche", 1234.5}, {"AufbauID", 31}});
  Row(s->FlaechenTabelle, {{"ID", 42}, {"Bauteilname", "Alt"}, {"Flaeche", 3.0}, {"AufbauID", 30}});
  // Net areas as the element calculation leaves them (it needs the library's component types).
  Set(s->CalcFlaechenTabelle, 40, {{"Anetto", 10.0}});
  Set(s->CalcFlaechenTabelle, 41, {{"Anetto", 1234.5}});
  Set(s->CalcFlaechenTabelle, 42, {{"Anetto", 3.0}, {"AufbauID", 999}});  // its construction is gone
  Tab(6, 1);
  TDataGrid* g = w->Grid(kindFlaechen);
  ASSERT_NE(g->DataSet(), nullptr);
  TMemTable& t = *g->DataSet();
  EXPECT_EQ(g->CellText(RowOf(t, 40), "GWP [kg/a]"), "20,0");
  EXPECT_EQ(g->CellText(RowOf(t, 41), "Qp,ne [kWh/a]"), "4938,0");
  EXPECT_EQ(g->CellText(RowOf(t, 42), "GWP [kg/a]"), "0,0");
  EXPECT_EQ(g->FooterText("GWP [kg/a]"), Format("%.1n", {1871.75}) + " kg/a");  // 20 + 1851,75; the element without construction adds nothing
  EXPECT_EQ(g->FooterText("Qp,ne [kWh/a]"), Format("%.1n", {5038.0}) + " kWh/a");
  EXPECT_TRUE(Format("%.1n", {5038.0}).endsWith("038,0"));
  EXPECT_EQ(g->FooterText("Bauteilname"), "3 Bauteile");
  EXPECT_EQ(g->FooterText("Flaeche"), "1247,50 m²");
  // The stored values stay; an edit shows in the footer at once.
  ASSERT_TRUE(s->FlaechenTabelle.Locate("ID", 40));
  s->FlaechenTabelle.Edit();
  s->FlaechenTabelle.FieldByName("Flaeche").SetAsFloat(20.0);
  s->FlaechenTabelle.Post();
  Set(s->CalcFlaechenTabelle, 40, {{"Anetto", 20.0}});
  EXPECT_EQ(g->FooterText("GWP [kg/a]"), Format("%.1n", {1891.75}) + " kg/a");
  EXPECT_EQ(g->FooterText("Anetto"), "1257,50 m²");

  // An area a formula or the room drawing computed shows to two decimals in grid and panel (the
  // edit shows it whole while the user is in it); the stored value keeps its precision.
  ASSERT_TRUE(s->FlaechenTabelle.Locate("ID", 42));
  s->FlaechenTabelle.Edit();
  s->FlaechenTabelle.FieldByName("Flaeche").SetAsFloat(71.7286553617172);
  s->FlaechenTabelle.Post();
  Set(s->CalcFlaechenTabelle, 42, {{"Anetto", 71.7286553617172}});
  ASSERT_TRUE(s->FlaechenTabelle.Locate("ID", 42));
  QApplication::processEvents();
  EXPECT_EQ(g->CellText(RowOf(t, 42), "Flaeche"), "71,73");
  EXPECT_EQ(g->CellText(RowOf(t, 42), "Anetto"), "71,73");
  EXPECT_EQ(g->CellText(RowOf(t, 41), "Flaeche"), "1234,5");
  EXPECT_EQ(Find<TDBButtonEdit>("dbceFlaechenFlaeche")->Edit->text(), "71,73");
  EXPECT_DOUBLE_EQ(s->FlaechenTabelle.Lookup("ID", {42}, "Flaeche").toDouble(), 71.7286553617172);
}

TEST_F(FlaechenSeite, WindowsUsingTheirConstructionShowItsValues) {
  Open("NeuProjektWG");
  Row(s->AufbauTabelle, {{"ID", 30}, {"Bauteilname", "Wand"}, {"UWert", 0.3}});
  Row(s->FlaechenTabelle, {{"ID", 31}, {"Bauteilname", "Wand Süd"}, {"Flaeche", 40.0}, {"AufbauID", 30}, {"Ausrichtung", 2}});
  const QVariantMap verglasung = {{"Ug", 1.1}, {"G", 0.6}, {"Uf", 1.3}, {"Psig", 0.06}, {"tD65", 0.7},
                                  {"taueB", 0.0}, {"rhoeB", 0.0}, {"PosShading", 0}, {"OpeningShading", 0}};
  QVariantMap a2 = verglasung, a0 = verglasung;
  a2.insert({{"ID", 50}, {"Bauteilname", "Typ 2"}});
  a0.insert({{"ID", 51}, {"Bauteilname", "Typ 0"}});
  Row(s->FAufbauTabelle, a2);
  Row(s->FAufbauTabelle, a0);
  Set(s->CalcFAufbauTabelle, 50, {{"CalcFlaechenType", 2}, {"Flaeche", 1.5}, {"Uw", 1.1}});
  Set(s->CalcFAufbauTabelle, 51, {{"CalcFlaechenType", 0}, {"Uw", 0.9}});
  auto fenster = [&](int id, int aufbau, bool std, double flaeche, double uw) {
    Row(s->FensterTabelle, {{"ID", id}, {"BauteilNr", 31}, {"Bauteilname", QString("F%1").arg(id)}, {"AufbauID", aufbau},
                            {"Flaeche", flaeche}, {"Faktor", 2}, {"Rahmenanteil", 30.0}});
    Set(s->CalcFensterTabelle, id, {{"UseStandardUw", std}, {"Uw", uw}, {"Flaeche", flaeche}, {"Gesamtflaeche", flaeche * 2}});
  };
  fenster(60, 50, true, 1.0, 1.4);   // area and Uw from the construction
  fenster(61, 51, true, 2.0, 1.4);   // own area, the construction's Uw
  fenster(62, 51, false, 1.25, 1.3);  // own values
  Set(s->CalcFensterTabelle, 62, {{"Rahmenanteil", 30.8333337306976}});  // from a frame area of 3,7 m² on 12 m²
  fenster(63, 50, true, 1.0, 0.8);   // construction deleted below
  Set(s->CalcFensterTabelle, 63, {{"AufbauID", 999}});
  // Posted without an area of its own, it takes the construction's.
  Row(s->FensterTabelle, {{"ID", 64}, {"BauteilNr", 31}, {"Bauteilname", "F64"}, {"AufbauID", 50}, {"UseStandardUw", true},
                          {"Rahmenanteil", 30.0}});
  EXPECT_DOUBLE_EQ(s->FensterTabelle.Lookup("ID", {64}, "Flaeche").toDouble(), 1.5);
  ASSERT_TRUE(s->FensterTabelle.Locate("ID", 64));
  s->FensterTabelle.Delete();
  Tab(7, 1);
  TDataGrid* g = w->Grid(kindFenster);
  ASSERT_NE(g->DataSet(), nullptr);
  TMemTable& t = *g->DataSet();
  struct TFall {
    int id;
    const char *flaeche, *gesamt, *uw;
  };
  for (const TFall& f : {TFall{60, "1,50", "3,00", "1,10"}, TFall{61, "2", "4", "0,90"}, TFall{62, "1,25", "2,5", "1,3"},
                         TFall{63, "", "", ""}}) {
    const int r = RowOf(t, f.id);
    EXPECT_EQ(g->CellText(r, "Flaeche"), f.flaeche) << f.id;
    EXPECT_EQ(g->CellText(r, "Gesamtflaeche"), f.gesamt) << f.id;
    EXPECT_EQ(g->CellText(r, "Uw"), f.uw) << f.id;
  }
  EXPECT_EQ(g->CellText(RowOf(t, 62), "Rahmenanteil"), "30,8");
  EXPECT_EQ(g->CellText(RowOf(t, 60), "Rahmenanteil"), "30");
  EXPECT_DOUBLE_EQ(t.Lookup("ID", {60}, "Flaeche").toDouble(), 1.0);  // stored value untouched
  EXPECT_EQ(g->FooterText("Gesamtflaeche"), "9,5 m²");            // 3 + 4 + 2,5 + 0
  EXPECT_EQ(g->FooterText("Bauteilname"), "4 Fenstertypen");
  // The column is wide enough for its summary below it.
  EXPECT_GE(g->columnWidth(g->ColumnOfField("Bauteilname")) - 6, g->fontMetrics().horizontalAdvance("14 Fenstertypen"));
  EXPECT_EQ(g->FooterText("Faktor"), "8");
  EXPECT_EQ(g->model()->headerData(g->ColumnOfField("Uw"), Qt::Horizontal).toString(), "Uw [W/(m²K)]");
  // The window columns lead in their fixed order, identity and construction switch are hidden.
  EXPECT_EQ(g->horizontalHeader()->visualIndex(g->ColumnOfField("Bauteilname")), 0);
  EXPECT_EQ(g->horizontalHeader()->visualIndex(g->ColumnOfField("Uw")), 4);
  EXPECT_EQ(g->horizontalHeader()->visualIndex(g->ColumnOfField("PENRT")), 16);
  EXPECT_TRUE(g->isColumnHidden(g->ColumnOfField("ID")));
  EXPECT_TRUE(g->isColumnHidden(g->ColumnOfField("UseStandardUw")));
  // Only the grid's own columns show: the window's other fields (the room drawing's coordinates,
  // the frame share edited beside the grid) stay stored but are no columns of it.
  int shown = 0;
  for (int c = 0; c < t.FieldCount(); ++c) shown += g->isColumnHidden(c) ? 0 : 1;
  EXPECT_EQ(shown, 13);  // 14 with the non-residential "Raum"
  for (const char* f : {"X1", "Y1", "IsOwnedByRoom", "Rahmenanteil", "ENEVFenestrationType", "InvestitionG"})
    EXPECT_TRUE(g->isColumnHidden(g->ColumnOfField(QLatin1String(f)))) << f;
  // Life-cycle sums of windows without values read "0,0" with their units.
  EXPECT_EQ(g->FooterText("GWP"), "0,0 kg/a");
  EXPECT_EQ(g->FooterText("PENRT"), "0,0 kWh/a");
  // Sorting by Uw follows the shown values: the deleted construction first, then 0,90, 1,10, 1,3.
  emit g->ColumnHeaderClicked(g->ColumnOfField("Uw"), "Uw");
  QList<int> order;
  for (int r = 0; r < t.RecordCount(); ++r) order << t.RowValue(r, "ID").toInt();
  EXPECT_EQ(order, (QList<int>{63, 61, 60, 62}));

  // The element and construction grids keep their columns but not the program's internals.
  const struct {
    int page, tab, kind;
    const char* field;
  } internals[] = {{6, 1, kindFlaechen, "X1"}, {6, 1, kindFlaechen, "IsOwnedByRoom"}, {6, 0, kindAufbau, "BTNachweisTyp"},
                   {7, 0, kindFAufbau, "BTNachweisTyp"}, {7, 0, kindFAufbau, "LCAGlasGUID"}};
  for (const auto& x : internals) {
    Tab(x.page, x.tab);
    TDataGrid* other = w->Grid(x.kind);
    ASSERT_NE(other->DataSet(), nullptr) << x.field;
    EXPECT_TRUE(other->isColumnHidden(other->ColumnOfField(QLatin1String(x.field)))) << x.field;
    EXPECT_FALSE(other->isColumnHidden(other->ColumnOfField("Bauteilname"))) << x.field;
  }

  // The construction's LCA button: red without life-cycle positions, blue with.
  Tab(7, 0);
  auto* lca = Find<QPushButton>("btnLCAFenster");
  TMemTable& fa = *w->DataSource(kindFAufbau)->DataSet();
  ASSERT_TRUE(fa.Locate("ID", 51));
  ASSERT_TRUE(fa.Locate("ID", 50));
  QApplication::processEvents();
  EXPECT_EQ(lca->palette().color(QPalette::ButtonText), QColor(Qt::red));
  Row(s->QNGFPositions, {{"ID", 90}, {"AufbauID", 50}, {"Typ", 22}});
  ASSERT_TRUE(fa.Locate("ID", 51));
  ASSERT_TRUE(fa.Locate("ID", 50));
  QApplication::processEvents();
  EXPECT_EQ(lca->palette().color(QPalette::ButtonText), QColor(Qt::blue));
  Tab(7, 1);
  ASSERT_TRUE(t.Locate("ID", 60));

  // The panel shows the orientation of the window's element.
  ASSERT_TRUE(t.Locate("ID", 61));
  QApplication::processEvents();
  EXPECT_EQ(Find<QLineEdit>("edtBTAusrichtung")->text(), "SO");

  // A room's own window keeps its name; its area is locked for glazing types 1, 2, 3 and 5.
  Set(s->CalcFensterTabelle, 61, {{"IsOwnedByRoom", true}});
  auto* flaeche = Find<TDBButtonEdit>("dbceFensterFlaeche");
  for (auto [glazing, gesperrt] : {std::pair{3, true}, std::pair{4, false}}) {
    Set(s->CalcFAufbauTabelle, 51, {{"ENEVGlazingType", glazing}});
    ASSERT_TRUE(t.Locate("ID", 60));
    ASSERT_TRUE(t.Locate("ID", 61));
    QApplication::processEvents();
    EXPECT_EQ(flaeche->Edit->isEnabled(), !gesperrt) << glazing;
    EXPECT_FALSE(Find<QWidget>("dbedtFenster")->isEnabled());
  }
  ASSERT_TRUE(t.Locate("ID", 60));
  QApplication::processEvents();
  EXPECT_TRUE(Find<QWidget>("dbedtFenster")->isEnabled());
}

// A floor slab borders the ground and a wall the outside air: the outer zone's choice offers the
// four boundary zones beside the project's zones, in the panel and in the grids; the inner zone
// only the project's zones.
TEST_F(FlaechenSeite, OuterZoneOffersOutsideAirAndGround) {
  Open("NeuProjektNWG");
  Row(s->ZonenTabelle, {{"ID", 50}, {"Bezeichnung", "Büro"}});
  Row(s->AufbauTabelle, {{"ID", 33}, {"Bauteilname", "Bodenplatte"}, {"UWert", 0.35}, {"Bauteiltyp", 19}});
  Row(s->FlaechenTabelle, {{"ID", 42}, {"Bauteilname", "Platte"}, {"Flaeche", 80.0}, {"AufbauID", 33},
                           {"Zone innen", 50}, {"Zone aussen", 1}});
  Row(s->FAufbauTabelle, {{"ID", 51}, {"Bauteilname", "Verglasung"}, {"Ug", 1.1}, {"G", 0.6}, {"Uf", 1.3}, {"Psig", 0.06},
                          {"tD65", 0.7}, {"taueB", 0.0}, {"rhoeB", 0.0}, {"PosShading", 0}, {"OpeningShading", 0}});
  Row(s->FensterTabelle, {{"ID", 80}, {"BauteilNr", 42}, {"Bauteilname", "F1"}, {"AufbauID", 51}, {"Flaeche", 2.0}});
  Tab(6, 1);
  ASSERT_TRUE(s->FlaechenTabelle.Locate("ID", 42));
  QApplication::processEvents();
  auto* aussen = Find<TDBLookupCombo>("dblcbFlaechenZoneZu");
  auto* innen = Find<TDBLookupCombo>("dblcbFlaechenZoneVon");
  ASSERT_TRUE(aussen && innen);
  EXPECT_EQ(aussen->currentText(), "Erdreich");
  for (const char* zone : {"Außenluft", "Erdreich", "Unbeheizt (extern)", "Beheizt (extern)", "Büro"})
    EXPECT_GE(aussen->findText(QString::fromUtf8(zone)), 0) << zone;
  EXPECT_LT(innen->findText(QStringLiteral("Erdreich")), 0);
  aussen->setCurrentIndex(aussen->findText(QString::fromUtf8("Außenluft")));
  emit aussen->activated(aussen->currentIndex());
  QApplication::processEvents();
  EXPECT_EQ(s->FlaechenTabelle.FieldByName("Zone aussen").AsInteger(), 0);
  s->FlaechenTabelle.Cancel();
  TDataGrid* g = w->Grid(kindFlaechen);
  EXPECT_EQ(g->CellText(RowOf(*g->DataSet(), 42), "Zone aussen"), "Erdreich");
  Tab(7, 1);
  TDataGrid* f = w->Grid(kindFenster);
  ASSERT_NE(f->DataSet(), nullptr);
  EXPECT_EQ(f->CellText(RowOf(*f->DataSet(), 80), "Zone Zu"), "Erdreich");  // taken from its element
}

// A new element whose construction is chosen on the panel takes the tilt of its kind: a floor slab
// lies flat, a wall stands upright.
TEST_F(FlaechenSeite, NewElementTakesTheTiltOfItsConstruction) {
  Open("NeuProjektWG");
  Row(s->AufbauTabelle, {{"ID", 33}, {"Bauteilname", "Bodenplatte"}, {"UWert", 0.35}, {"Bauteiltyp", 19}});
  Row(s->AufbauTabelle, {{"ID", 34}, {"Bauteilname", "Außenwand"}, {"UWert", 0.24}, {"Bauteiltyp", 1}});
  Tab(6, 1);
  s->FlaechenTabelle.Append();
  QApplication::processEvents();
  auto* aufbau = Find<TDBLookupCombo>("dblcbBauteilaufbau");
  auto* neigung = Find<TDBEdit>("dbedtFlaechenNeigung");
  ASSERT_TRUE(aufbau && neigung);
  EXPECT_EQ(neigung->text(), "90");
  auto choose = [&](const char* name) {
    aufbau->setCurrentIndex(aufbau->findText(QString::fromUtf8(name)));
    emit aufbau->activated(aufbau->currentIndex());
    QApplication::processEvents();
  };
  choose("Bodenplatte");
  EXPECT_EQ(neigung->text(), "0");
  choose("Außenwand");
  EXPECT_EQ(neigung->text(), "90");
  choose("Bodenplatte");
  s->FlaechenTabelle.FieldByName("Bauteilname").SetAsString("Platte");
  s->FlaechenTabelle.FieldByName("Flaeche").SetAsFloat(80);
  s->FlaechenTabelle.Post();
  EXPECT_EQ(s->FlaechenTabelle.FieldByName("Neigung").AsFloat(), 0);
}

// The detail panels beside the grids open wide enough for their fields (441 pixels, the input area
// of the services page as wide as a double click opens it), also in a window that leaves room to
// spare, and keep that width when the window grows.
TEST_F(FlaechenSeite, DetailPanelsOpenWideEnoughForTheirFields) {
  Open("NeuProjektNWG");
  main->resize(1900, 1050);
  if (QMdiSubWindow* sub = main->MdiArea()->activeSubWindow()) sub->showMaximized();
  QApplication::processEvents();
  const struct {
    int page, sub;
    const char* what;
  } cases[] = {{6, 0, "Aufbauten"}, {6, 1, "Bauteile"}, {7, 0, "Fensteraufbauten"}, {7, 1, "Fenster"}, {8, -1, "Technik"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.sub >= 0) Tab(c.page, c.sub);
    else w->ShowPage(c.page);
    QApplication::processEvents();
    QWidget* page = w->ProjektNotebook->widget(c.page);
    if (auto* tabs = qobject_cast<QTabWidget*>(page); tabs && c.sub >= 0) page = tabs->widget(c.sub);
    auto* split = qobject_cast<QSplitter*>(page) ? qobject_cast<QSplitter*>(page) : page->findChild<QSplitter*>();
    ASSERT_NE(split, nullptr);
    const int index = c.sub >= 0 ? 1 : 0;
    auto* scroll = qobject_cast<QScrollArea*>(split->widget(index));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->width(), ScaleDPI(c.sub >= 0 ? 441 : 680));
    EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
  }
}

TEST_F(FlaechenSeite, ElementPanelFiltersRoomsAndRules) {
  Open("NeuProjektNWG");
  Row(s->ZonenTabelle, {{"ID", 50}, {"Bezeichnung", "Büro"}});
  Row(s->ZonenTabelle, {{"ID", 60}, {"Bezeichnung", "Lager"}});
  Row(s->AufbauTabelle, {{"ID", 30}, {"Bauteilname", "Wand"}, {"UWert", 0.3}});
  Row(s->AufbauTabelle, {{"ID", 33}, {"Bauteilname", "Bodenplatte"}, {"UWert", 0.3}, {"Bauteiltyp", 19}});
  Row(s->AufbauTabelle, {{"ID", 34}, {"Bauteilname", "Tor"}, {"UWert", 1.8}, {"Bauteiltyp", 27}});
  Row(s->FlaechenTabelle, {{"ID", 40}, {"Bauteilname", "Wand 1"}, {"Flaeche", 30.0}, {"AufbauID", 30}, {"Zone innen", 50}});
  Row(s->FlaechenTabelle, {{"ID", 41}, {"Bauteilname", "Wand 2"}, {"Flaeche", 30.0}, {"AufbauID", 30}, {"Zone innen", 60}});
  Row(s->FlaechenTabelle, {{"ID", 42}, {"Bauteilname", "Platte"}, {"Flaeche", 80.0}, {"AufbauID", 33}, {"Zone innen", 50}});
  Row(s->FlaechenTabelle, {{"ID", 43}, {"Bauteilname", "Tor"}, {"Flaeche", 12.0}, {"AufbauID", 34}, {"Zone innen", 4}});
  Row(s->RoomTabelle, {{"ID", 70}, {"Bauteilname", "Raum Lager"}, {"Zone", 60}});
  Row(s->RoomTabelle, {{"ID", 71}, {"Bauteilname", "Raum gezeichnet"}, {"Zone", 50}, {"UseConstructions", true}});
  Row(s->FAufbauTabelle, {{"ID", 50}, {"Bauteilname", "Verglasung"}, {"Ug", 1.1}, {"G", 0.6}, {"Uf", 1.3}, {"Psig", 0.06},
                          {"tD65", 0.7}, {"taueB", 0.0}, {"rhoeB", 0.0}, {"PosShading", 0}, {"OpeningShading", 0}});
  Row(s->FensterTabelle, {{"ID", 80}, {"BauteilNr", 40}, {"Bauteilname", "F1"}, {"AufbauID", 50}, {"Flaeche", 2.0}});
  Row(s->FensterTabelle, {{"ID", 81}, {"BauteilNr", 40}, {"Bauteilname", "F2"}, {"AufbauID", 50}, {"Flaeche", 2.0}});
  Tab(6, 1);
  TMemTable& t = s->FlaechenTabelle;
  auto* abzug = Find<TDBLookupCombo>("dblcbFlaechenzugBauteil");
  auto* raum = Find<TDBLookupCombo>("dblcbZugRoom");
  auto* zone = Find<TDBLookupCombo>("dblcbFlaechenZoneVon");
  ASSERT_TRUE(abzug && raum && zone);

  // While open, the deduction list offers the elements of the inner zone only; the full list
  // comes back after it closed. An element of zone 4 or below sees every element.
  ASSERT_TRUE(t.Locate("ID", 40));
  const int alle = abzug->count();
  abzug->showPopup();
  EXPECT_EQ(abzug->count(), 1 + 2);  // empty entry, "Wand 1", "Platte"
  abzug->hidePopup();
  QApplication::processEvents();
  EXPECT_EQ(abzug->count(), alle);
  ASSERT_TRUE(t.Locate("ID", 43));
  abzug->showPopup();
  EXPECT_EQ(abzug->count(), alle);
  abzug->hidePopup();
  QApplication::processEvents();
  // Rooms with constructions of their own are not offered to an ordinary element.
  raum->showPopup();
  EXPECT_EQ(raum->count(), 1 + 1);
  raum->hidePopup();
  QApplication::processEvents();

  // Choosing the room moves the element and both of its windows to the room's zone and locks the
  // inner-zone choice; removing the room opens it again.
  ASSERT_TRUE(t.Locate("ID", 40));
  QApplication::processEvents();
  raum->setCurrentIndex(raum->findData(70));
  emit raum->activated(raum->currentIndex());
  QApplication::processEvents();
  EXPECT_EQ(t.FieldByName("Zone innen").AsInteger(), 60);
  EXPECT_FALSE(zone->isEnabled());
  t.Post();
  for (int id : {80, 81}) {
    EXPECT_EQ(s->FensterTabelle.Lookup("ID", {id}, "RoomID").toInt(), 70) << id;
    EXPECT_EQ(s->FensterTabelle.Lookup("ID", {id}, "Zone Von").toInt(), 60) << id;
  }
  raum->setFocus();
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(raum, &del);
  QApplication::processEvents();
  EXPECT_TRUE(t.FieldByName("RoomID").IsNull());
  EXPECT_TRUE(zone->isEnabled());
  t.Post();

  // The slab's edge inputs for floor slabs; doors as rooflights only in the funding proof.
  auto* a5m = Find<QWidget>("dbedtA5m");
  auto* tuer = Find<QWidget>("dbcbDoorAsRooflight");
  struct TFall {
    int id, modus;
    bool rand, tuer;
  };
  for (const TFall& f : {TFall{42, modeGEG, true, false}, TFall{40, modeGEG, false, false}, TFall{43, modeGEG, false, false},
                         TFall{43, modeKfW, false, true}}) {
    w->Zustand().Daten.Modus = f.modus;
    ASSERT_TRUE(t.Locate("ID", f.id == 40 ? 42 : 40));  // scroll away and back
    ASSERT_TRUE(t.Locate("ID", f.id));
    QApplication::processEvents();
    EXPECT_EQ(a5m->isVisibleTo(w), f.rand) << f.id;
    EXPECT_EQ(tuer->isVisibleTo(w), f.tuer) << f.id << " " << f.modus;
  }

  // A room's own element keeps its name, area, orientation, tilt, zone and lighting area.
  Set(s->CalcFlaechenTabelle, 41, {{"IsOwnedByRoom", true}, {"RoomID", 71}});
  ASSERT_TRUE(t.Locate("ID", 41));
  QApplication::processEvents();
  for (const char* name : {"dbedtBauteil", "dbcbAusrichtung", "dbedtFlaechenNeigung", "dblcbFlaechenZoneVon", "dblcbZugBeleuchtung"})
    EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name;
  ASSERT_TRUE(t.Locate("ID", 42));
  QApplication::processEvents();
  EXPECT_TRUE(Find<QWidget>("dbedtBauteil")->isEnabled());

  // The copy button leaves the copy current with the focus in its name.
  w->activateWindow();
  Find<QPushButton>("btnBTKopieren")->click();
  QApplication::processEvents();
  EXPECT_EQ(t.FieldByName("Bauteilname").AsString(), "Platte (Kopie)");
  EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("dbedtBauteil"));
  EXPECT_EQ(Find<QLineEdit>("dbedtBauteil")->text(), "Platte (Kopie)");
}

// In a variant, the element panel shows in the difference colour what differs from the master data.
TEST_F(FlaechenSeite, VariantElementShowsItsDifferencesOnThePanel) {
  Open("NeuProjektWG");
  Row(s->AufbauTabelle, {{"ID", 30}, {"Bauteilname", "Wand"}, {"UWert", 0.3}});
  Row(s->FlaechenTabelle, {{"ID", 40}, {"Bauteilname", "Wand Süd"}, {"Flaeche", 10.0}, {"AufbauID", 30}, {"Neigung", 90.0}});
  NewVariant();
  QApplication::processEvents();
  ASSERT_EQ(w->Zustand().AktiveVariante(), 1);
  Tab(6, 1);
  TMemTable& t = *w->DataSource(kindFlaechen)->DataSet();
  ASSERT_TRUE(t.Locate("ID", 40));
  t.Edit();
  t.FieldByName("Neigung").SetAsFloat(45.0);
  t.Post();
  QApplication::processEvents();
  EXPECT_TRUE(Find<QWidget>("dbedtFlaechenNeigung")->property("DiffColored").toBool());
  EXPECT_FALSE(Find<QWidget>("dbedtBauteil")->property("DiffColored").toBool());
}

}  // namespace
