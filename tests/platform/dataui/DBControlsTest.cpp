// Refusals of data-aware controls reach the user: named by the caption the user sees, shown in a
// box when the program does not take them itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QWheelEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "dataui/DBControls.h"
#include "dataui/DataGrid.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

// The controls of a test stand on a form page, bound to a table of one record.
class DBControls : public ::testing::Test {
protected:
  // `t` named `name` with `fields` and one posted record of `values`; `source` on it.
  void OneRecord(const QString& name, std::initializer_list<TMemFieldDef> fields, const QVariantMap& values = {}) {
    t.Name = name;
    for (const TMemFieldDef& f : fields) t.AddFieldDef(f);
    t.CreateTable();
    t.Append();
    for (auto it = values.begin(); it != values.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
    t.Post();
    source.SetDataSet(&t);
  }

  TMemTable t;
  TMemDataSource source;
  QWidget page;
  QFormLayout* form = new QFormLayout(&page);
};

TEST_F(DBControls, RefusedTextIsShownWithTheFieldsCaption) {
  OneRecord("FensterTabelle", {{"Flaeche", ftFloat}}, {{"Flaeche", 2.0}});
  auto* edit = new TDBEdit(&page);
  edit->Bind(&source, "Flaeche");
  form->addRow("Fläche [m²]:", edit);

  QStringList boxes;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&boxes] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes << box->windowTitle() + ": " + box->text();
      box->done(QMessageBox::Ok);
    }
  });
  closer.start(20);
  auto type = [edit](const QString& text) {
    edit->setText(text);
    edit->setModified(true);
    emit edit->returnPressed();
  };
  type("abc");  // nobody takes the refusal: the control shows it
  EXPECT_EQ(boxes, QStringList{"Fehler: 'abc' ist kein gültiger Wert für das Feld 'Fläche [m²]'."});
  EXPECT_EQ(edit->text(), "2");

  QStringList taken;
  QObject::connect(&edit->Link, &TDBLink::Refused, [&taken](const QString& text) { taken << text; });
  type("x");
  EXPECT_EQ(taken, QStringList{"'x' ist kein gültiger Wert für das Feld 'Fläche [m²]'."});
  EXPECT_EQ(boxes.size(), 1);
  type("3,5");
  EXPECT_DOUBLE_EQ(t.FieldByName("Flaeche").AsFloat(), 3.5);
  EXPECT_EQ(NameFieldByCaption("Feld 'GroundLamda' fehlt", "GroundLamda", "&λ Erdreich:"), "Feld 'λ Erdreich' fehlt");
}

// Scrolling a page with the mouse wheel over a choice or date control scrolls the page; only a
// control the user is working in (focused) takes the wheel.
TEST_F(DBControls, WheelOverAnUnfocusedControlChangesNoValue) {
  OneRecord("ZonenTabelle", {{"VentilationType", ftInteger}, {"Erstellt", ftDate}},
            {{"VentilationType", 0}, {"Erstellt", QDateTime(QDate(2026, 12, 28), QTime(0, 0), Qt::UTC)}});
  auto* other = new QLineEdit(&page);
  auto* combo = new TDBLookupCombo(&page);
  combo->SetItems({{0, "reine Abluftanlage"}, {1, "Zu- und Abluftanlage"}, {4, "keine WLA vorhanden"}});
  combo->Bind(&source, "VentilationType");
  auto* date = new TDBDateEdit(&page);
  date->Bind(&source, "Erstellt");
  form->addRow("andere", other);
  form->addRow("Wohnungslüftungsanlage", combo);
  form->addRow("Erstellt am", date);
  page.show();
  QApplication::setActiveWindow(&page);
  other->setFocus();
  QApplication::processEvents();

  auto wheel = [](QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
  };
  for (int i = 0; i < 3; ++i) {
    wheel(combo);
    wheel(date);
  }
  other->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(combo->currentText(), "reine Abluftanlage");
  EXPECT_EQ(t.FieldByName("VentilationType").AsInteger(), 0);
  EXPECT_EQ(t.FieldByName("Erstellt").AsDateTime().date(), QDate(2026, 12, 28));
  EXPECT_FALSE(combo->hasFocus());

  // In the control the user works in, the wheel still chooses.
  combo->setFocus();
  QApplication::processEvents();
  if (combo->hasFocus()) {
    wheel(combo);
    EXPECT_EQ(t.FieldByName("VentilationType").AsInteger(), 1);
  }
}

// A date never entered shows as empty and stays empty when the user passes through the control;
// a date typed into it is stored.
TEST_F(DBControls, EmptyDateStaysEmpty) {
  OneRecord("ProjektTabelle", {{"Erstellt", ftDate}});
  auto* other = new QLineEdit(&page);
  auto* date = new TDBDateEdit(&page);
  date->Bind(&source, "Erstellt");
  form->addRow("andere", other);
  form->addRow("Erstellt am", date);
  page.show();
  QApplication::setActiveWindow(&page);
  QApplication::processEvents();
  EXPECT_EQ(date->text().trimmed(), "");
  date->setFocus();
  QApplication::processEvents();
  other->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(t.FieldByName("Erstellt").IsNull()) << t.FieldByName("Erstellt").AsString().toStdString();

  date->setFocus();
  QApplication::processEvents();
  date->setDate(QDate(2026, 12, 28));
  other->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(t.FieldByName("Erstellt").AsDateTime().date(), QDate(2026, 12, 28));
  EXPECT_EQ(date->text(), "28.12.2026");
}

// "30.000" typed by a German user means thirty thousand; "0.035" and "1.5" typed with a decimal
// point stay decimals. The one reading that could be either is taken as thousands in amounts of
// money and whole numbers, and refused elsewhere, in the edits and in the grid alike.
TEST_F(DBControls, PointWithThreeDigitsIsNeverTakenSilentlyTheOtherWay) {
  OneRecord("VariantenTabelle", {{"Investition", ftFloat}, {"Flaeche", ftFloat}, {"Anzahl", ftInteger}}, {{"Flaeche", 2.0}});
  auto add = [&](const char* field, const char* caption) {
    auto* e = new TDBEdit(&page);
    e->Bind(&source, field);
    form->addRow(QString::fromUtf8(caption), e);
    return e;
  };
  TDBEdit* invest = add("Investition", "Investition Bau [€]");
  TDBEdit* flaeche = add("Flaeche", "Fläche [m²]");
  TDBEdit* anzahl = add("Anzahl", "Anzahl");
  QStringList refused;
  for (TDBEdit* e : {invest, flaeche, anzahl})
    QObject::connect(&e->Link, &TDBLink::Refused, [&refused](const QString& text) { refused << text; });
  auto type = [](TDBEdit* e, const QString& text) {
    e->setText(text);
    e->setModified(true);
    emit e->returnPressed();
  };
  const struct {
    TDBEdit* edit;
    const char* field;
    const char* typed;
    double value;
  } taken[] = {{invest, "Investition", "30.000", 30000},   {invest, "Investition", "-1.500", -1500},
               {invest, "Investition", "1.250.000", 1250000}, {invest, "Investition", "30.000,50", 30000.5},
               {invest, "Investition", "1.5", 1.5},        {invest, "Investition", "0.035", 0.035},
               {flaeche, "Flaeche", "0.035", 0.035},       {flaeche, "Flaeche", "1.5", 1.5},
               {flaeche, "Flaeche", "1.2345", 1.2345},     {flaeche, "Flaeche", "1234.567", 1234.567},
               {flaeche, "Flaeche", "1.200,5", 1200.5},    {flaeche, "Flaeche", "1,200", 1.2},
               {anzahl, "Anzahl", "2.000", 2000}};
  for (const auto& c : taken) {
    type(c.edit, c.typed);
    EXPECT_DOUBLE_EQ(t.FieldByName(c.field).AsFloat(), c.value) << c.typed;
  }
  EXPECT_TRUE(refused.isEmpty()) << refused.join("|").toStdString();

  type(flaeche, "1.200");
  EXPECT_EQ(refused, QStringList{"'1.200' ist für das Feld 'Fläche [m²]' nicht eindeutig: bitte 1200 (ohne Punkt) oder 1,2 (mit Dezimalkomma) eingeben."});
  EXPECT_DOUBLE_EQ(t.FieldByName("Flaeche").AsFloat(), 1.2);  // the value before
  EXPECT_EQ(flaeche->text(), "1,2");

  // the grid's cell editor: the column caption decides
  TDataGrid grid;
  grid.SetDataSource(&source);
  grid.SetHeaders({{"Investition", "Investition [€]"}, {"Flaeche", "Fläche [m²]"}});
  QStringList gridRefused;
  QObject::connect(&grid, &TDataGrid::EditRefused, [&gridRefused](const QString& text) { gridRefused << text; });
  auto typeCell = [&grid, this](const char* field, const QString& text) {
    const QModelIndex at = grid.model()->index(0, t.FieldByName(field).Index());
    QLineEdit editor;
    editor.setText(text);
    grid.itemDelegate()->setModelData(&editor, grid.model(), at);
  };
  typeCell("Investition", "45.000");
  EXPECT_DOUBLE_EQ(t.FieldByName("Investition").AsFloat(), 45000);
  typeCell("Flaeche", "2.500");
  EXPECT_DOUBLE_EQ(t.FieldByName("Flaeche").AsFloat(), 1.2);
  EXPECT_EQ(gridRefused, QStringList{"'2.500' ist für das Feld 'Fläche [m²]' nicht eindeutig: bitte 2500 (ohne Punkt) oder 2,5 (mit Dezimalkomma) eingeben."});
}

// A computed number is shown to its decimals; the stored value keeps its precision, and an
// editable control shows it whole while the user is in it.
TEST_F(DBControls, ComputedNumberIsShownToItsDecimals) {
  OneRecord("FAufbauTabelle", {{"Rahmenanteil", ftFloat}}, {{"Rahmenanteil", 33.3626373626374}});
  auto* other = new QLineEdit(&page);
  auto* edit = new TDBEdit(&page);
  edit->Bind(&source, "Rahmenanteil");
  form->addRow("Rahmenanteil [%]", edit);
  form->addRow("x", other);
  EXPECT_EQ(edit->text(), "33,3626373626374");
  edit->SetDisplayDecimals(1);
  EXPECT_EQ(edit->text(), "33,4");
  t.Edit();
  t.FieldByName("Rahmenanteil").SetAsFloat(40);
  t.Post();
  EXPECT_EQ(edit->text(), "40");
  t.Edit();
  t.FieldByName("Rahmenanteil").SetAsFloat(33.3626373626374);
  t.Post();

  page.show();
  QApplication::setActiveWindow(&page);
  edit->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->text(), "33,3626373626374");
  other->setFocus();  // left without typing: nothing written
  QApplication::processEvents();
  EXPECT_EQ(edit->text(), "33,4");
  EXPECT_DOUBLE_EQ(t.FieldByName("Rahmenanteil").AsFloat(), 33.3626373626374);
  edit->setText("33,36");
  edit->setModified(true);
  emit edit->returnPressed();
  EXPECT_DOUBLE_EQ(t.FieldByName("Rahmenanteil").AsFloat(), 33.36);
  edit->setReadOnly(true);
  edit->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(edit->text(), "33,4");
}
