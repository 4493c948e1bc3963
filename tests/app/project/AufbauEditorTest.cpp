// The build-up editor as a user fills it: layers added, materials typed by name, thicknesses in
// mm; the U-value, the moisture result and the cross-section follow at once and survive a reopen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <QKeyEvent>

#include "TestSupport.h"
#include "app/project/AufbauDialoge.h"
#include "app/project/AufbauEditor.h"
#include "components/physics/BauteilRechnung.h"
#include "shared/NumberFormat.h"

namespace {

class Baustoffe : public IBaustoffQuelle {
public:
  void Add(const QString& guid, const QString& name, double lamda, double rho, int mu) {
    TBaustoffZeile z;
    z.GUID = guid;
    z.Baustoff = name;
    z.Waermeleitfaehigkeit = lamda;
    z.Dichte = rho;
    z.Waermekapazitaet = 1;
    z.Diffusionmin = z.Diffusionmax = mu;
    rows_[guid.toLower()] = z;
    names_.push_back({guid, name, {}});
  }
  bool LocateBSTGUID(const QString& guid, TBaustoffZeile& row) const override {
    auto it = rows_.find(guid.toLower());
    if (it == rows_.end()) return false;
    row = *it;
    return true;
  }
  std::vector<TBaustoffName> names_;

private:
  QMap<QString, TBaustoffZeile> rows_;
};

class AufbauEditor : public ::testing::Test {
protected:
  void SetUp() override {
    lib.Add("{G}", "Gipsputz", 0.51, 1200, 10);
    lib.Add("{KS}", "Kalksandstein 1800", 0.99, 1800, 15);
    lib.Add("{EPS}", "EPS 035", 0.035, 20, 30);
    lib.Add("{KZ}", "Kalkzementputz", 1.0, 1800, 20);
  }
  static void Type(TfrmBauteilBearbeiten& dlg, int row, const QString& name, const QString& mm) {
    auto* grid = dlg.findChild<QTableWidget*>("gridSchichten");
    grid->item(row, 0)->setText(name);
    grid->item(row, 1)->setText(mm);
  }
  static QString Label(TfrmBauteilBearbeiten& dlg, const char* name) { return dlg.findChild<QLabel*>(name)->text(); }
  Baustoffe lib;
};

// "Neu" and "Einfügen" leave the cursor in the new row's material cell: the material is typed at
// once, key by key to where the focus is, as a user does.
TEST_F(AufbauEditor, MaterialTypedRightAfterNewOrInsert) {
  TfrmBauteilBearbeiten dlg(TAufbauZeile{}, lib, lib.names_);
  dlg.show();
  dlg.activateWindow();
  QApplication::processEvents();
  auto type = [](const QString& text) {
    TypeToFocus(text);
    KeyToFocus(Qt::Key_Return);
  };
  dlg.findChild<QPushButton*>("btnAddLayer")->click();
  type(QStringLiteral("Kalksandstein 1800"));
  dlg.findChild<QPushButton*>("btnInsertLayer")->click();
  type(QStringLiteral("Gipsputz"));
  ASSERT_EQ(dlg.Layers().size(), 2u);
  EXPECT_EQ(dlg.Layers()[0].BSTData[0].GUID, "{G}");
  EXPECT_EQ(dlg.Layers()[1].BSTData[0].GUID, "{KS}");
}

TEST_F(AufbauEditor, LayersTypedByNameGiveTheCalculatedUValue) {
  TfrmBauteilBearbeiten dlg(TAufbauZeile{}, lib, lib.names_);
  dlg.show();
  EXPECT_EQ(Label(dlg, "lblUWert"), "U-Wert: -");
  auto* add = dlg.findChild<QPushButton*>("btnAddLayer");
  const struct {
    const char* typed;
    const char* mm;
    const char* guid;
  } rows[] = {{"gipsputz", "10", "{G}"}, {"Kalksand", "175", "{KS}"}, {"EPS", "160", "{EPS}"}, {"Kalkzementputz", "15", "{KZ}"}};
  QStringList shown;
  for (int r = 0; r < 4; ++r) {
    add->click();
    Type(dlg, r, rows[r].typed, rows[r].mm);
    EXPECT_EQ(dlg.Layers()[size_t(r)].BSTData[0].GUID, rows[r].guid);
    shown << Label(dlg, "lblUWert");
  }
  // every layer changes the value shown
  EXPECT_EQ(shown.removeDuplicates(), 0) << shown.join(" | ").toStdString();

  // hand value: 0,13 + 0,01/0,51 + 0,175/0,99 + 0,16/0,035 + 0,015/1,0 + 0,04 = 4,9528 m²K/W
  TBTDaten bt;
  TAufbauOptionen opt;
  opt.Layers = dlg.Layers();
  const double u = CalcAufbau(TAufbauZeile{}, bt, opt, lib);
  EXPECT_NEAR(u, 1 / 4.95280, 0.0005);
  EXPECT_EQ(Label(dlg, "lblUWert"), "U-Wert: " + FormatFloat("0.000", bt.UWert) + " W/(m²K)");
  EXPECT_EQ(Label(dlg, "lblUWert"), "U-Wert: 0,202 W/(m²K)");
  EXPECT_TRUE(Label(dlg, "lblFeuchte").startsWith("Tauwasser: ")) << Label(dlg, "lblFeuchte").toStdString();
  EXPECT_TRUE(Label(dlg, "lblFehler").isEmpty());

  // The cross-section is the drawing of the build-up at the picture's size: hatched courses,
  // more than the plain colour bands.
  const QImage section = dlg.Schnittbild();
  ASSERT_FALSE(section.isNull());
  EXPECT_EQ(section.size(), dlg.findChild<QWidget*>("imgAufbau")->size());
  QSet<QRgb> colours;
  for (int y = 0; y < section.height(); y += 2)
    for (int x = 0; x < section.width(); x += 2) colours.insert(section.pixel(x, y));
  EXPECT_GT(colours.size(), 8);

  QDir().mkpath(QCoreApplication::applicationDirPath() + "/artifacts");
  dlg.grab().save(QCoreApplication::applicationDirPath() + "/artifacts/AufbauEditor.png");

  // stored and reopened: the same layers and the same value
  // stored as the component calculation stores it: rounded to two decimals, without float noise
  const TAufbauZeile stored = dlg.Zeile();
  EXPECT_EQ(stored.UWert, RoundUWert(u));
  TfrmBauteilBearbeiten again(stored, lib, lib.names_);
  EXPECT_EQ(LayersToJSON(again.Layers()), stored.BSTMemo);
  EXPECT_EQ(Label(again, "lblUWert"), "U-Wert: 0,202 W/(m²K)");
  auto* grid = again.findChild<QTableWidget*>("gridSchichten");
  EXPECT_EQ(grid->item(2, 0)->text(), "EPS 035");
  EXPECT_EQ(grid->item(2, 1)->text(), "160");
}

// A row opened in the editor is calculated from the layers typed there, also when it comes
// without the layer flag: a new construction row (U 0) or the geometry wizard's row (U preset to
// 1/(Rsi + Rse)). Hand values R = Rsi + Σ d/λ + Rse with the resistances of the flow direction.
TEST_F(AufbauEditor, RowsWithoutTheLayerFlagAreCalculatedFromTheirLayers) {
  lib.Add("{STB}", "Stahlbeton", 2.5, 2400, 80);
  struct TCase {
    const char* what;
    double uVorher, rsi, rse;
    std::vector<std::pair<const char*, const char*>> layers;  // material, mm
    double r;
    const char* shown;
  };
  const TCase cases[] = {
      {"new construction, wall", 0, 0.13, 0.04, {{"Kalksandstein 1800", "175"}}, 0.13 + 0.175 / 0.99 + 0.04, "U-Wert: 2,884 W/(m²K)"},
      {"wizard row, flat roof", 1 / 0.14, 0.10, 0.04, {{"Stahlbeton", "200"}, {"EPS 035", "240"}}, 0.10 + 0.2 / 2.5 + 0.24 / 0.035 + 0.04,
       "U-Wert: 0,141 W/(m²K)"},
  };
  for (const TCase& c : cases) {
    TAufbauZeile z;
    z.UMemoUsed = false;
    z.UWert = c.uVorher;
    z.Ai = c.rsi;
    z.Aa = c.rse;
    TfrmBauteilBearbeiten dlg(z, lib, lib.names_);
    auto* add = dlg.findChild<QPushButton*>("btnAddLayer");
    for (int r = 0; r < int(c.layers.size()); ++r) {
      add->click();
      Type(dlg, r, c.layers[size_t(r)].first, c.layers[size_t(r)].second);
    }
    EXPECT_EQ(Label(dlg, "lblUWert"), c.shown) << c.what;
    // the next row added, still without a material, is no unknown material
    add->click();
    EXPECT_EQ(Label(dlg, "lblUWert"), c.shown) << c.what;
    EXPECT_TRUE(Label(dlg, "lblFehler").isEmpty()) << c.what;
    EXPECT_TRUE(dlg.Berechnet()) << c.what;
    const TAufbauZeile stored = dlg.Zeile();
    EXPECT_TRUE(stored.UMemoUsed) << c.what;
    EXPECT_EQ(stored.UWert, RoundUWert(1 / c.r)) << c.what;
  }
}

// A layer turned inhomogeneous before its rib material is typed is no unknown material: the editor
// goes on showing the layer as it stood, and the U-value of both materials once the rib is there.
TEST_F(AufbauEditor, InhomogeneousLayerBeforeItsRibMaterialIsChosen) {
  lib.Add("{MW}", "Mineralwolle 035", 0.035, 20, 1);
  lib.Add("{NH}", "Nadelholz", 0.12, 450, 20);
  TAufbauZeile z;
  z.Ai = 0.10;
  z.Aa = 0.04;
  TfrmBauteilBearbeiten dlg(z, lib, lib.names_);
  dlg.show();
  dlg.findChild<QPushButton*>("btnAddLayer")->click();
  Type(dlg, 0, "Mineralwolle 035", "200");
  const QString homogeneous = Label(dlg, "lblUWert");
  EXPECT_EQ(homogeneous, "U-Wert: " + FormatFloat("0.000", 1 / (0.14 + 0.2 / 0.035)) + " W/(m²K)");
  auto* grid = dlg.findChild<QTableWidget*>("gridSchichten");
  auto* typ = qobject_cast<QComboBox*>(grid->cellWidget(0, 2));
  ASSERT_NE(typ, nullptr);
  typ->setCurrentIndex(int(ltInhomogenSenkrecht));
  emit typ->activated(int(ltInhomogenSenkrecht));
  EXPECT_EQ(Label(dlg, "lblUWert"), homogeneous);
  EXPECT_TRUE(Label(dlg, "lblFehler").isEmpty()) << Label(dlg, "lblFehler").toStdString();
  // the rib (default width and spacing 60 / 625 mm): the mean of the two bounds of the standard
  grid->item(0, 3)->setText(QStringLiteral("Nadelholz"));
  const double fa = (625.0 - 60.0) / 625.0, fb = 60.0 / 625.0;
  const double upper = 1 / (fa / (0.14 + 0.2 / 0.035) + fb / (0.14 + 0.2 / 0.12));
  const double lower = 0.14 + 0.2 / (fa * 0.035 + fb * 0.12);
  EXPECT_EQ(Label(dlg, "lblUWert"), "U-Wert: " + FormatFloat("0.000", 2 / (upper + lower)) + " W/(m²K)");
  EXPECT_TRUE(Label(dlg, "lblFehler").isEmpty());
}

TEST_F(AufbauEditor, RowLimitUnknownMaterialAndRejectedInput) {
  TLayerList layers(3);
  layers[0].BSTData[0].GUID = "{KS}";
  layers[0].Dicke = 175;
  layers[1].BSTData[0].GUID = "{GONE}";
  layers[1].Dicke = 20;
  layers[2].BSTData[0].GUID = "{EPS}";
  layers[2].Dicke = 100;
  TAufbauZeile z;
  z.BSTMemo = LayersToJSON(layers);
  TfrmBauteilBearbeiten dlg(z, lib, lib.names_);
  auto* grid = dlg.findChild<QTableWidget*>("gridSchichten");
  // a material missing from the library keeps its row and GUID
  EXPECT_EQ(grid->item(1, 0)->text(), "unbekannter Baustoff");
  EXPECT_EQ(dlg.Zeile().BSTMemo, z.BSTMemo);

  // ambiguous or unknown names and bad thicknesses leave the layer as it was
  const QString before = LayersToJSON(dlg.Layers());
  for (const auto& [name, mm] : {std::pair{"Kalk", "175"}, {"Beton", "175"}, {"Kalksandstein 1800", "-5"},
                                 {"Kalksandstein 1800", "abc"}, {"Kalksandstein 1800", "20000"}}) {
    Type(dlg, 0, name, mm);
    EXPECT_EQ(LayersToJSON(dlg.Layers()), before) << name << " " << mm;
  }
  EXPECT_EQ(grid->item(0, 0)->text(), "Kalksandstein 1800");
  EXPECT_EQ(grid->item(0, 1)->text(), "175");

  // at most 20 layers
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  int added = 0;
  while (added < 30 && dlg.AddLayer()) ++added;
  EXPECT_EQ(added, TfrmBauteilBearbeiten::kMaxSchichten - 3);
  EXPECT_EQ(int(dlg.Layers().size()), TfrmBauteilBearbeiten::kMaxSchichten);
  EXPECT_EQ(grid->rowCount(), TfrmBauteilBearbeiten::kMaxSchichten);
}

// "Autoname" names the build-up from the type and its layers; a material's abbreviation is asked
// for once, a lump-sum old-building construction keeps its name.
TEST_F(AufbauEditor, AutonameFromTypeAndLayers) {
  TLayerList layers(2);
  layers[0].BSTData[0].GUID = "{KS}";
  layers[0].Dicke = 175;
  layers[1].BSTData[0].GUID = "{EPS}";
  layers[1].Dicke = 160;
  TAufbauZeile z;
  z.Name = "alt";
  z.Bauteilname = "Wand Nord";
  z.BSTMemo = LayersToJSON(layers);
  for (const auto& [kategorie, expected] : {std::pair{0, "AW 17,5 KS; 16 EPS; "}, {3, "alt"}}) {
    TfrmBauteilBearbeiten dlg(z, lib, lib.names_);
    QStringList asked;
    dlg.SetzeAutoname({"AW", kategorie, 80, [&](const QString& guid) {
                         asked << guid;
                         return guid.mid(1, guid.size() - 2);
                       }});
    auto* button = dlg.findChild<QPushButton*>("btnAutoname");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), "Bauteilnamen automatisch erzeugen");
    button->click();
    button->click();
    EXPECT_EQ(dlg.findChild<QLineEdit*>("edtName")->text(), expected);
    // the build-up's name; the construction keeps its own
    EXPECT_EQ(dlg.Zeile().Name, expected);
    EXPECT_EQ(dlg.Zeile().Bauteilname, "Wand Nord");
    EXPECT_EQ(asked.size(), kategorie == 3 ? 0 : 2) << asked.join(",").toStdString();
    if (kategorie == 3) continue;
    // another material takes its own abbreviation
    Type(dlg, 1, "Kalkzementputz", "15");
    button->click();
    EXPECT_EQ(dlg.Zeile().Name, "AW 17,5 KS; 1,5 KZ; ");
  }
}

// The row operations keep the order and the 20 rows; "th. Grenzen" adds the boundaries missing.
TEST_F(AufbauEditor, RowOperationsAndThermalBoundaries) {
  TLayerList layers(2);
  layers[0].BSTData[0].GUID = "{KS}";
  layers[0].Dicke = 175;
  layers[1].BSTData[0].GUID = "{EPS}";
  layers[1].Dicke = 160;
  TAufbauZeile z;
  z.BSTMemo = LayersToJSON(layers);
  TfrmBauteilBearbeiten dlg(z, lib, lib.names_);
  auto typen = [&] {
    QString t;
    for (const TLayerData& l : dlg.Layers()) t += l.Typ == ltThermischeGrenze ? 'G' : l.BSTData[0].GUID == "{KS}" ? 'K' : l.BSTData[0].GUID == "{EPS}" ? 'E' : 'N';
    return t;
  };
  dlg.SetCurrentLayer(1);
  dlg.MoveLayer(-1);
  EXPECT_EQ(typen(), "EK");
  dlg.MoveLayer(-1);  // nothing above the first row
  EXPECT_EQ(typen(), "EK");
  dlg.SetCurrentLayer(1);
  EXPECT_TRUE(dlg.InsertLayer());
  EXPECT_EQ(typen(), "ENK");
  EXPECT_FLOAT_EQ(dlg.Layers()[1].Dicke, 10);
  dlg.DeleteLayer();
  EXPECT_EQ(typen(), "EK");
  dlg.ThermischeGrenzen();
  EXPECT_EQ(typen(), "GEKG");
  dlg.ThermischeGrenzen();  // two already: none added
  EXPECT_EQ(typen(), "GEKG");
  dlg.SetCurrentLayer(0);
  dlg.DeleteLayer();
  dlg.ThermischeGrenzen();  // one: only the inner one
  EXPECT_EQ(typen(), "GEKG");

  // At 20 rows neither "Einfügen" nor "th. Grenzen" adds one.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  closer.start(20);
  dlg.AllesLoeschen();
  EXPECT_TRUE(dlg.Layers().empty());
  while (dlg.AddLayer()) {
  }
  dlg.SetCurrentLayer(3);
  EXPECT_FALSE(dlg.InsertLayer());
  dlg.ThermischeGrenzen();
  EXPECT_EQ(int(dlg.Layers().size()), TfrmBauteilBearbeiten::kMaxSchichten);
}

// The correction value: refused without an insulation outside, calculated from the dialog's
// air-gap level otherwise; its label turns blue.
TEST_F(AufbauEditor, CorrectionDialogGivesTheAirGapCorrection) {
  QStringList seen;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(m)) {
      seen << box->text();
      box->accept();
    } else if (auto* d = qobject_cast<TfrmDeltaU*>(m)) {
      seen << d->windowTitle();
      d->cbUg->setChecked(true);
      d->cbStufe->setCurrentIndex(2);
      d->accept();
    }
  });
  closer.start(20);
  // A plaster outside is no insulation; an insulation layer counts from a resistance above 1.
  for (const char* aussen : {"{G}", "{EPS}"}) {
    TLayerList l(2);
    l[0].BSTData[0].GUID = "{KS}";
    l[0].Dicke = 175;
    l[1].BSTData[0].GUID = aussen;
    l[1].Dicke = 10;
    TAufbauZeile z;
    z.BSTMemo = LayersToJSON(l);
    TfrmBauteilBearbeiten dlg(z, lib, lib.names_);
    seen.clear();
    dlg.KorrekturClick();
    EXPECT_EQ(seen, QStringList{"Die äußerste Schicht ist keine homogene Dämmung, ein Korrekturwert kann nicht berechnet werden."});
  }
  TAufbauZeile z;
  TLayerList layers(2);
  layers[0].BSTData[0].GUID = "{KS}";
  layers[0].Dicke = 175;
  layers[1].BSTData[0].GUID = "{EPS}";
  layers[1].Dicke = 160;
  z.BSTMemo = LayersToJSON(layers);
  TfrmBauteilBearbeiten dlg(z, lib, lib.names_);
  const double ohne = dlg.Ergebnis().UWert;
  seen.clear();
  dlg.KorrekturClick();
  EXPECT_EQ(seen, QStringList{"Korrekturwert des Wärmedurchgangskoeffizienten"});
  const TBTDaten& bt = dlg.Ergebnis();
  const double expected = 0.04 * (bt.R1 / bt.R0) * (bt.R1 / bt.R0);
  EXPECT_NEAR(dlg.Zeile().kkorr, expected, 1e-6);
  EXPECT_TRUE(dlg.Zeile().UseDeltaUg);
  EXPECT_GT(dlg.Ergebnis().UWert, ohne);
  EXPECT_TRUE(dlg.findChild<QLabel*>("lblKorrektur")->styleSheet().contains("blue"));
}

// The wedge dialog: U per piece and the mean; two pieces need both areas before OK.
TEST_F(AufbauEditor, WedgeDialogShowsPiecesAndRefusesMissingAreas) {
  TfrmVariableIsolation dlg(2, 0.04, 50, 1);
  dlg.SetKeile({{0, 100, 10}, {2, 80, 0}});
  EXPECT_EQ(dlg.Grid->item(0, 3)->text(), "0,324");
  EXPECT_EQ(dlg.FooterU(), "0,324");
  QStringList seen;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen << box->text();
      box->accept();
    }
  });
  closer.start(20);
  dlg.accept();
  EXPECT_EQ(dlg.result(), 0);
  EXPECT_EQ(seen.size(), 1);
  dlg.Grid->item(1, 2)->setText("5");
  dlg.accept();
  EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
  const std::vector<TBSTKeil> k = dlg.Keile();
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(k[1].Typ, 2);
  EXPECT_EQ(k[1].D, 80);
  EXPECT_DOUBLE_EQ(k[1].A, 5);
}

// Typing in a material cell lists the library names beginning with the text.
TEST_F(AufbauEditor, MaterialCellOffersMatchingNames) {
  TfrmBauteilBearbeiten dlg(TAufbauZeile{}, lib, lib.names_);
  dlg.show();
  ASSERT_TRUE(dlg.AddLayer());
  auto* grid = dlg.findChild<QTableWidget*>("gridSchichten");
  grid->setCurrentCell(0, 0);
  grid->editItem(grid->item(0, 0));
  QApplication::processEvents();
  auto* e = grid->findChild<QLineEdit*>("edBaustoff");
  ASSERT_NE(e, nullptr);
  e->setText("ka");
  emit e->textEdited("ka");
  ASSERT_NE(e->completer(), nullptr);
  QAbstractItemModel* m = e->completer()->model();
  ASSERT_EQ(m->rowCount(), 2);
  EXPECT_EQ(m->index(0, 0).data().toString(), "Kalksandstein 1800");
  EXPECT_EQ(m->index(1, 0).data().toString(), "Kalkzementputz");

  // In a narrow cell the offered names are still readable whole.
  grid->setColumnWidth(0, 50);
  e->resize(50, e->height());
  e->setText("ka");
  emit e->textEdited("ka");
  QApplication::processEvents();
  QWidget* popup = e->completer()->popup();
  ASSERT_TRUE(popup->isVisible());
  EXPECT_GT(popup->width(), QFontMetrics(popup->font()).horizontalAdvance("Kalksandstein 1800"));
  // Typed key by key, as a user types, the list keeps that width.
  popup->hide();
  e->clear();
  e->setFocus();
  for (const char ch : {'k', 'a', 'l', 'k', 's'}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (ch - 'a'), Qt::NoModifier, QString(QLatin1Char(ch)));
    QApplication::sendEvent(e, &press);
    QApplication::processEvents();
  }
  ASSERT_EQ(e->text(), "kalks");
  ASSERT_TRUE(popup->isVisible());
  EXPECT_GT(popup->width(), QFontMetrics(popup->font()).horizontalAdvance("Kalksandstein 1800"));
}

// Enter in the layer grid or a header field presses no button: before, it pressed "Datenbank",
// whose choice replaces the layers typed so far.
TEST_F(AufbauEditor, EnterPressesNoButton) {
  TfrmBauteilBearbeiten dlg(TAufbauZeile{}, lib, lib.names_);
  int gesucht = 0;
  dlg.SucheBauteil = [&] {
    ++gesucht;
    return std::optional<TBibliotheksBauteil>();
  };
  dlg.show();
  ASSERT_TRUE(dlg.AddLayer());
  Type(dlg, 0, "Kalksandstein 1800", "175");
  auto* grid = dlg.findChild<QTableWidget*>("gridSchichten");
  for (QWidget* w : {static_cast<QWidget*>(grid), static_cast<QWidget*>(dlg.findChild<QLineEdit*>("edtName"))}) {
    ASSERT_NE(w, nullptr);
    w->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::processEvents();
  }
  EXPECT_EQ(gesucht, 0);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), 0);
  EXPECT_EQ(dlg.Layers().size(), 1u);
}

// Life-cycle data of a layer: a chosen material brings its library process, the cell's colour tells
// the state, and the dialog writes its processes back (a share above 0,99999 refused).
TEST_F(AufbauEditor, LayerLifeCycleDataAndItsDialog) {
  TfrmBauteilBearbeiten dlg(TAufbauZeile{}, lib, lib.names_);
  TLCAQuelle q;
  q.Prozesse = {{"{P1}", "1.1.01", "Kalksandstein", "m³", 50, 1800, 0}, {"{P2}", "2.01", "Stahl", "t", 40, 0, 0}};
  q.Vorgabe = [](const QString& g) -> std::optional<TBSTLCAVorgabe> {
    if (g != "{KS}") return std::nullopt;
    TBSTLCAVorgabe v;
    v.GUID1 = "{P1}";
    v.ND1 = 80;
    return v;
  };
  q.KeineLCADaten = [](const QString& g) { return g == "{G}"; };
  dlg.SetzeLCA(q);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(dlg.AddLayer());
  Type(dlg, 0, "Kalksandstein 1800", "175");
  Type(dlg, 1, "Gipsputz", "10");
  Type(dlg, 2, "EPS 035", "100");
  EXPECT_EQ(dlg.Layers()[0].BSTData[0].QNG_GUID1, "{P1}");
  EXPECT_EQ(dlg.Layers()[0].BSTData[0].QNG_ND1, 80);
  EXPECT_EQ(dlg.LCAStatus(0, 0), QColor(Qt::darkGreen));
  EXPECT_EQ(dlg.LCAStatus(1, 0), QColor(Qt::darkGreen));  // needs no life-cycle data
  EXPECT_EQ(dlg.LCAStatus(2, 0), QColor(Qt::red));

  QStringList seen;
  QTimer closer;
  bool imDialog = false;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(m)) {
      seen << box->text();
      box->accept();
    } else if (auto* d = qobject_cast<TfrmBSTLCAData*>(m); d && !imDialog) {
      imDialog = true;
      // Outside the timer's own call, so that the timer can close the refusal box.
      QTimer::singleShot(0, d, [&seen, d] {
        d->cbProzess1->setCurrentIndex(2);
        emit d->cbProzess1->activated(2);
        seen << d->lblInfo1->text();
        d->edFract->setText("1,5");
        d->accept();
        d->edFract->setText("0,2");
        d->accept();
      });
    }
  });
  closer.start(20);
  dlg.LCAClick(0, 0);
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[0], "Der Baustoff kann nicht in kg/m² umgerechnet werden. Der Faktor muss die Menge in [kg/m²] festlegen.");
  EXPECT_TRUE(seen[1].startsWith("Der Volumenanteil des zusätzlichen Baustoffes liegt außerhalb gültiger Grenzen."));
  const TBSTData& b = dlg.Layers()[0].BSTData[0];
  EXPECT_EQ(b.QNG_GUID1, "{P2}");
  EXPECT_EQ(b.QNG_ND1, 40);
  EXPECT_FLOAT_EQ(b.QNG_Fract, 0.2f);
  EXPECT_EQ(dlg.LCAStatus(0, 0), QColor(Qt::blue));  // differs from the library's default
}

}  // namespace

// The editor's own type choice, entry in cm, the library material grid, "Datenbank" and
// "Kopie in DB", and closing: a build-up that cannot be calculated keeps the window open.
TEST_F(AufbauEditor, TypeChoiceCmEntryLibraryGridAndExchange) {
  QStringList boxes;
  QTimer closer;
  QString kategorie;  // the category chosen for "Kopie in DB", empty: cancelled
  QStringList angeboten;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes << box->text();
      if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
      else box->accept();
    } else if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
      angeboten << input->textValue();
      if (kategorie.isEmpty()) {
        input->reject();
      } else {
        input->setTextValue(kategorie);
        input->accept();
      }
    }
  });
  closer.start(20);
  TLayerList layers(1);
  layers[0].BSTData[0].GUID = "{KS}";
  layers[0].Dicke = 17.5;
  TAufbauZeile z;
  z.Bauteilname = "Wand";
  z.Bauteiltyp = 1;
  z.BSTMemo = LayersToJSON(layers);
  TfrmBauteilBearbeiten dlg(z, lib, lib.names_);
  dlg.SetzeTypen({{1, "Außenwand", 0.13, 0.04, 1.2, "AW", false}, {4, "Dach gegen Außenluft", 0.10, 0.04, 1.2, "D", false}});
  EXPECT_FALSE(dlg.findChild<QComboBox*>("cbKategorie")->isVisibleTo(&dlg));
  EXPECT_TRUE(dlg.findChild<QPushButton*>("btnKopieDB")->isVisibleTo(&dlg));
  dlg.SetzeAutoname({"AW", 0, 80, [](const QString& guid) { return guid.mid(1, guid.size() - 2); }});

  // type: its resistances and its abbreviation for the name
  auto* typ = dlg.findChild<QComboBox*>("cbBauteiltyp");
  typ->setCurrentIndex(1);
  emit typ->activated(1);
  EXPECT_EQ(dlg.Zeile().Bauteiltyp, 4);
  EXPECT_DOUBLE_EQ(dlg.Zeile().Ai, 0.10);
  EXPECT_EQ(Label(dlg, "lblRsi"), "Rsi 0,10");
  dlg.Autoname();
  EXPECT_EQ(dlg.Zeile().Name, "D 1,75 KS; ");

  // cm: 17,5 mm show as 1,75; 16 typed are 160 mm
  auto* grid = dlg.findChild<QTableWidget*>("gridSchichten");
  dlg.SetzeCMFaktor(10);
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Dicke [cm]");
  EXPECT_EQ(grid->item(0, 1)->text(), "1,75");
  dlg.AddLayer();
  Type(dlg, 1, "EPS 035", "16");
  EXPECT_FLOAT_EQ(dlg.Layers()[1].Dicke, 160);
  grid->item(1, 1)->setText("0,005");  // below 0,01 cm: refused
  EXPECT_FLOAT_EQ(dlg.Layers()[1].Dicke, 160);

  // the library material grid: a double click puts the material into the active cell
  auto* bst = dlg.findChild<QTableWidget*>("gridBaustoffDB");
  ASSERT_EQ(bst->rowCount(), 4);
  EXPECT_EQ(dlg.findChild<QLabel*>("lblBaustoffAnzahl")->text(), "4 Baustoffe");
  EXPECT_EQ(bst->item(2, 1)->text(), "0,035");  // λ of EPS 035
  grid->setCurrentCell(1, 0);
  dlg.BaustoffUebernehmen(3);
  EXPECT_EQ(dlg.Layers()[1].BSTData[0].GUID, "{KZ}");
  grid->setCurrentCell(1, 1);  // a thickness cell: nothing
  dlg.BaustoffUebernehmen(2);
  EXPECT_EQ(dlg.Layers()[1].BSTData[0].GUID, "{KZ}");

  // "Kopie in DB": asked, its category chosen (offered "eigene Bauteile"), named under AUTONAME,
  // stored with the layers; cancelling the category stores nothing
  std::vector<TBibliotheksBauteil> stored;
  dlg.InBibliothek = [&](const TBibliotheksBauteil& b) { stored.push_back(b); };
  dlg.SetzeAutonameImmer(true);
  dlg.KopieInDBClick();
  EXPECT_TRUE(stored.empty());
  EXPECT_EQ(angeboten, QStringList{"eigene Bauteile"});
  kategorie = "Sanierung";
  dlg.KopieInDBClick();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Kategorie, 2);
  EXPECT_EQ(stored[0].Name, "D 1,75 KS; 16 KZ; ");
  EXPECT_EQ(stored[0].Bauteiltyp, 4);
  EXPECT_EQ(stored[0].BSTMemo, LayersToJSON(dlg.Layers()));
  EXPECT_NEAR(stored[0].UWert, RoundUWert(dlg.Ergebnis().UWert), 1e-9);  // stored with two decimals

  // "Datenbank": the library component replaces the build-up; its type's resistances win and a
  // lump-sum R is pointed out
  TBibliotheksBauteil b;
  b.Name = "AW Bibliothek";
  b.Bauteiltyp = 1;
  b.Ai = 0.25;
  b.Aa = 0.04;
  b.HatRWertPauschal = true;
  b.RWertPauschal = 0.5;
  TLayerList l2(1);
  l2[0].BSTData[0].GUID = "{EPS}";
  l2[0].Dicke = 100;
  b.BSTMemo = LayersToJSON(l2);
  dlg.SucheBauteil = [&] { return std::optional<TBibliotheksBauteil>(b); };
  boxes.clear();
  dlg.DatenbankClick();
  EXPECT_EQ(dlg.Zeile().Name, "AW Bibliothek");
  EXPECT_DOUBLE_EQ(dlg.Zeile().Ai, 0.13);
  EXPECT_DOUBLE_EQ(dlg.Zeile().RWertPauschal, 0.5);
  ASSERT_EQ(dlg.Layers().size(), 1u);
  EXPECT_EQ(grid->item(0, 1)->text(), "10,00");
  EXPECT_TRUE(boxes.join("|").contains("pauschaler R-Wert")) << boxes.join("|").toStdString();

  // closing: names it, drops rows without material, refuses what cannot be calculated
  dlg.AddLayer();
  EXPECT_EQ(dlg.Layers().size(), 2u);
  EXPECT_TRUE(dlg.Schliessen());
  EXPECT_EQ(dlg.Layers().size(), 1u);
  EXPECT_EQ(dlg.Zeile().Name, "AW 10 EPS; ");
  dlg.Speichern = [](const TfrmBauteilBearbeiten&) { return QStringLiteral("abgelehnt"); };
  boxes.clear();
  EXPECT_FALSE(dlg.Schliessen());
  EXPECT_EQ(boxes, QStringList{"abgelehnt"});

  // library mode: category shown, the project's exchange buttons hidden, category 3 never named
  TfrmBauteilBearbeiten libDlg(z, lib, lib.names_);
  libDlg.SetzeModus(TfrmBauteilBearbeiten::modeBibliothek);
  EXPECT_TRUE(libDlg.findChild<QComboBox*>("cbKategorie")->isVisibleTo(&libDlg));
  for (const char* n : {"btnDatenbank", "btnKopieDB", "btnBeschreibung"}) EXPECT_FALSE(libDlg.findChild<QPushButton*>(n)->isVisibleTo(&libDlg)) << n;
  auto* kat = libDlg.findChild<QComboBox*>("cbKategorie");
  kat->setCurrentIndex(3);
  emit kat->activated(3);
  libDlg.SetzeAutonameImmer(true);
  EXPECT_TRUE(libDlg.Schliessen());
  EXPECT_EQ(libDlg.Zeile().Kategorie, 3);
  EXPECT_TRUE(libDlg.Zeile().Name.isEmpty());
}

// At the editor's own size every caption of the layer grid shows whole (line by line), nothing
// needs a horizontal scroll, and the material columns keep room for a name.
TEST_F(AufbauEditor, LayerGridCaptionsShowWholeAtTheEditorsSize) {
  TfrmBauteilBearbeiten dlg(TAufbauZeile{}, lib, lib.names_);
  dlg.show();
  dlg.findChild<QPushButton*>("btnAddLayer")->click();
  Type(dlg, 0, "Kalksandstein 1800", "175");
  QApplication::processEvents();
  auto* grid = dlg.findChild<QTableWidget*>("gridSchichten");
  QHeaderView* header = grid->horizontalHeader();
  QFont bold = header->font();  // the current column's caption is set in bold
  bold.setBold(true);
  for (int c = 0; c < grid->columnCount(); ++c) {
    if (grid->isColumnHidden(c)) continue;
    const QFontMetrics fm(c == grid->currentColumn() ? bold : header->font());
    int widest = 0;
    for (const QString& line : grid->horizontalHeaderItem(c)->text().split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
    EXPECT_GE(header->sectionSize(c), widest + 4) << grid->horizontalHeaderItem(c)->text().toStdString();
  }
  EXPECT_LE(header->length(), grid->viewport()->width()) << "the layer grid scrolls sideways";
  EXPECT_GE(header->sectionSize(0), QFontMetrics(grid->font()).horizontalAdvance(QStringLiteral("Kalksandstein 1800")) + 8);
  QDir().mkpath(QCoreApplication::applicationDirPath() + "/artifacts");
  dlg.grab().save(QCoreApplication::applicationDirPath() + "/artifacts/AufbauEditorSchichten.png");
}
