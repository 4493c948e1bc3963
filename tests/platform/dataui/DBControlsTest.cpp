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
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

TEST(DBControls, RefusedTextIsShownWithTheFieldsCaption) {
  TMemTable t("FensterTabelle");
  t.AddFieldDef({"Flaeche", ftFloat});
  t.CreateTable();
  t.Append();
  t.FieldByName("Flaeche").SetAsFloat(2);
  t.Post();
  TMemDataSource source;
  source.SetDataSet(&t);
  QWidget page;
  auto* form = new QFormLayout(&page);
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
TEST(DBControls, WheelOverAnUnfocusedControlChangesNoValue) {
  TMemTable t("ZonenTabelle");
  t.AddFieldDef({"VentilationType", ftInteger});
  t.AddFieldDef({"Erstellt", ftDate});
  t.CreateTable();
  t.Append();
  t.FieldByName("VentilationType").SetAsInteger(0);
  t.FieldByName("Erstellt").SetAsDateTime(QDateTime(QDate(2026, 12, 28), QTime(0, 0), Qt::UTC));
  t.Post();
  TMemDataSource source;
  source.SetDataSet(&t);
  QWidget page;
  auto* form = new QFormLayout(&page);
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
TEST(DBControls, EmptyDateStaysEmpty) {
  TMemTable t("ProjektTabelle");
  t.AddFieldDef({"Erstellt", ftDate});
  t.CreateTable();
  t.Append();
  t.Post();
  TMemDataSource source;
  source.SetDataSet(&t);
  QWidget page;
  auto* form = new QFormLayout(&page);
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
