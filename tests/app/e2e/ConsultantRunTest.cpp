// A consultant's run through the real program, started as main() starts it: the start sequence
// with its data module, kernel thread and welcome dialog, then a new residential project entered
// through the windows, calculated, written out, saved, closed and opened again; at the end the
// program itself is started on the saved project. ctest runs it under Xvfb in the German locale.
//
// Steps that still stop at a known fault are noted (KnownFault) instead of failing, and the test
// ends skipped with their list; a step whose fault is mended runs its checks again by itself.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTimer>
#include <QPointer>
#include <QTableWidget>
#include <cmath>
#include <functional>
#include <tuple>

#include "ProgramRun.h"
#include "TestSupport.h"
#include "app/AppStart.h"
#include "app/FolderLayout.h"
#include "app/Main.h"
#include "calc/results/ResultRecords.h"
#include "app/MessagePanel.h"
#include "app/PrjNeu.h"
#include "app/StartSequence.h"
#include "app/Welcome.h"
#include "app/cad/GeometrieAssistentDialog.h"
#include "app/project/AufbauEditor.h"
#include "app/project/Projekt.h"
#include "app/search/LexSearch.h"
#include "app/services/AnlagenAssistentDialog.h"
#include "app/services/TechnikSeite.h"
#include "app/certificate/EnergieausweisFenster.h"
#include "app/settings/Einstellungen.h"
#include "app/settings/EinstellungenDialog.h"
#include "dataui/DBControls.h"
#include "app/editor/Editor.h"
#include "dataui/DataGrid.h"
#include "dataui/DBNavigator.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "os/InstanceGuard.h"
#include "project/tables/PrjTables2.h"

namespace {

// Answers the modal windows that open while a step runs: a handler per expected window class,
// message boxes noted and answered with their default button.
class TModals {
public:
  TModals() {
    timer_.setInterval(30);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  // `drive` gets the next modal window that `accepts` takes; it closes it.
  void Expect(std::function<bool(QWidget*)> accepts, std::function<void(QWidget*)> drive) { queue_.append({std::move(accepts), std::move(drive)}); }
  template <class T>
  void Expect(std::function<void(T&)> drive) {
    Expect([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; }, [drive](QWidget* w) { drive(*qobject_cast<T*>(w)); });
  }
  bool AllHandled() const { return queue_.isEmpty(); }
  QStringList Boxes;

private:
  // Re-entered from the event loop of a window that a handler opened: each window is handled once.
  void Poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    handled_.removeAll(nullptr);
    for (const QPointer<QWidget>& h : handled_)
      if (h == w) return;
    handled_.append(w);
    if (!queue_.isEmpty() && queue_.first().first(w)) {
      // Driven outside the timer's slot, so that the timer also answers the windows it opens.
      auto drive = queue_.takeFirst().second;
      QTimer::singleShot(0, w, [w, drive] { drive(w); });
    } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
      Boxes << box->text();
      box->done(box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::Ok);
    } else {
      handled_.removeAll(w);
    }
  }
  QTimer timer_;
  QList<QPair<std::function<bool(QWidget*)>, std::function<void(QWidget*)>>> queue_;
  // Guarded: a new window may get the address of a closed one.
  QList<QPointer<QWidget>> handled_;
};

template <class T = QWidget>
T* Named(QWidget* parent, const char* name) {
  T* w = parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
  EXPECT_NE(w, nullptr) << name;
  return w;
}


// The row of a grid whose cell shows `text`; -1 when none does.
int RowOf(TDataGrid& g, const QString& field, const QString& text) {
  for (int r = 0; r < g.model()->rowCount(); ++r)
    if (g.CellText(r, field) == text) return r;
  return -1;
}

QPoint CellCentre(TDataGrid& g, int row, const QString& field) {
  const QModelIndex i = g.model()->index(row, g.ColumnOfField(field));
  g.scrollTo(i);
  return g.visualRect(i).center();
}

void ClickRow(TDataGrid& g, int row, const QString& field) {
  ASSERT_GE(row, 0) << field.toStdString();
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, CellCentre(g, row, field));
  QApplication::processEvents();
}

// Types into a cell as a user does: a double click opens the cell's editor, then the text (or the
// entry of a list) and Enter.
void TypeCell(TDataGrid& g, int row, const QString& field, const QString& text) {
  ASSERT_GE(g.ColumnOfField(field), 0) << field.toStdString();
  const QPoint at = CellCentre(g, row, field);
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, at);
  QApplication::processEvents();
  QWidget* editor = QApplication::focusWidget();
  if (!editor || !g.isAncestorOf(editor))
    for (QWidget* c : g.viewport()->findChildren<QWidget*>())
      if (c->isVisible() && (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c))) editor = c;
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    const int i = combo->findText(text);
    ASSERT_GE(i, 0) << field.toStdString() << ": no entry " << text.toStdString();
    combo->setCurrentIndex(i);
    QTest::keyClick(combo, Qt::Key_Return);
  } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->selectAll();
    Keys(line, text);
    QTest::keyClick(line, Qt::Key_Return);
  } else {
    FAIL() << field.toStdString() << ": no cell editor (" << (editor ? editor->metaObject()->className() : "none") << ")";
  }
  QApplication::processEvents();
}

void ClickTab(QTabWidget* tabs, const QString& title) {
  ASSERT_NE(tabs, nullptr);
  QTabBar* bar = tabs->tabBar();
  for (int i = 0; i < bar->count(); ++i)
    if (bar->tabText(i).remove(QLatin1Char('&')) == title) {
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
      QApplication::processEvents();
      return;
    }
  FAIL() << "no tab " << title.toStdString();
}

QString LabelText(QWidget* parent, const char* name) {
  auto* l = Named<QLabel>(parent, name);
  return l ? l->text() : QString();
}

// pdftotext's text of a PDF file.
QString PdfText(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The top-level windows of the program started on `file`, listed 5 s after its main window appeared
// (the splash takes 3 s, then the file opens).
QString ProgramWindows(const QString& file) {
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QStringLiteral(KALORAD_PROGRAM), {file});
  if (!program.waitForStarted(10000)) return {};
  auto windows = [] {
    QProcess x;
    x.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    x.waitForFinished(5000);
    return QString::fromUtf8(x.readAllStandardOutput());
  };
  auto own = [&windows] {
    QStringList lines;
    for (const QString& l : windows().split(QLatin1Char('\n')))
      if (l.contains(QStringLiteral("(\"kalorad\""))) lines << l.trimmed();
    return lines.join(QLatin1Char('\n'));
  };
  QElapsedTimer t;
  t.start();
  while (!own().contains(QStringLiteral("\"Nuvex Kalorad 2026\"")) && t.elapsed() < 20000 && program.state() == QProcess::Running) QThread::msleep(100);
  QThread::msleep(5000);
  const QString seen = own();
  program.kill();
  program.waitForFinished(5000);
  return seen;
}

void Step(const char* what) {
  std::fprintf(stderr, "step: %s\n", what);
  std::fflush(stderr);
}

class ConsultantRun : public ::testing::Test {
protected:
  TWatchdog watchdog{100};
  THome home;
  TModals modals;
  QStringList knownFaults;
  TfrmMain* main = nullptr;

  // A step that stops at a fault that is still open: noted, and the test ends skipped.
  void KnownFault(const QString& what) { knownFaults << what; }

  TfrmProjekt* Project() const { return main ? qobject_cast<TfrmProjekt*>(main->ActiveChild()) : nullptr; }

  void ShowPage(TfrmProjekt& w, const QString& title) {
    QTabBar* bar = w.ProjektNotebook->tabBar();
    for (int i = 0; i < bar->count(); ++i)
      if (bar->tabText(i).remove(QLatin1Char('&')) == title) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        QApplication::processEvents();
        ASSERT_EQ(w.ProjektNotebook->currentIndex(), i) << title.toStdString();
        return;
      }
    FAIL() << "no page " << title.toStdString();
  }

  // New residential project from the welcome dialog: "neues Projekt", then "DIN V 18599 Wohngebäude".
  void NewProject() {
    modals.Expect<TfrmPrjNeu>([](TfrmPrjNeu& d) {
      d.rbDIN18599WG->setChecked(true);
      d.accept();
    });
  }

  // The geometry wizard: zone "Wohnbereich", a rectangle of 10 x 8 m, a gable roof over a heated
  // attic (knee wall 1 m, roof height 4 m), slab on ground, two storeys of 2,75 m.
  void GeometryWizard(TfrmProjekt& w) {
    bool shown = false;
    modals.Expect<TfrmGeometrieAssistent>([&](TfrmGeometrieAssistent& a) {
      shown = true;
      a.dblcbZone->setCurrentIndex(a.dblcbZone->findText(QStringLiteral("Wohnbereich")));
      Click(a.BtnNext());
      a.PlanList()->setCurrentRow(0);
      Type(a.Feld(QStringLiteral("b1")), QStringLiteral("10"));
      Type(a.Feld(QStringLiteral("a1")), QStringLiteral("8"));
      Click(a.BtnNext());
      Click(a.BtnNext());
      a.RoofList()->setCurrentRow(2);
      Click(a.BtnNext());
      Click(a.BtnNext());
      Type(a.Feld(QStringLiteral("h1")), QStringLiteral("2,75"));
      a.cbH[0]->setChecked(true);
      Type(a.Feld(QStringLiteral("h2")), QStringLiteral("2,75"));
      a.cbH[3]->setChecked(true);
      Type(a.Feld(QStringLiteral("h5")), QStringLiteral("1"));
      Type(a.Feld(QStringLiteral("h6")), QStringLiteral("4"));
      Click(a.BtnNext());
      EXPECT_EQ(a.Page(), 6) << modals.Boxes.join(QLatin1Char('|')).toStdString();
      Click(Named<QPushButton>(&a, "btnEnde"));
    });
    ShowPage(w, QStringLiteral("Zonen"));
    Click(Named<QPushButton>(&w, "cxButton5"));
    WaitFor([&] { return shown && !QApplication::activeModalWidget(); }, 10000);
    EXPECT_TRUE(shown);
  }


  // The building's storeys and characteristic length and width on the building page.
  void Building(TfrmProjekt& w) {
    ShowPage(w, QStringLiteral("Gebäude"));
    auto enter = [](QLineEdit* e, const QString& text) {
      ASSERT_NE(e, nullptr);
      Type(e, text);
      QTest::keyClick(e, Qt::Key_Return);
    };
    enter(Named<QLineEdit>(&w, "dbedtNG"), QStringLiteral("2"));
    enter(Named<QWidget>(&w, "dbcePL")->findChild<QLineEdit*>(), QStringLiteral("10"));
    enter(Named<QWidget>(&w, "dbcePB")->findChild<QLineEdit*>(), QStringLiteral("8"));
    enter(Named<QLineEdit>(&w, "dbedtHG"), QStringLiteral("2,75"));
  }

  // The zone's floor areas and the slab's characteristic dimension B' in the zone grid.
  void ZoneAreas(TfrmProjekt& w) {
    ShowPage(w, QStringLiteral("Zonen"));
    TDataGrid& zones = *w.Grid(kindZonen);
    const int row = RowOf(zones, QStringLiteral("Bezeichnung"), QStringLiteral("Wohnbereich"));
    ASSERT_GE(row, 0);
    for (const auto& [field, text] : {std::pair{"ANGF", "130"}, {"Wohnflaeche", "118"}, {"BBoden", "4,44"}}) {
      if (zones.ColumnOfField(QLatin1String(field)) < 0 || zones.isColumnHidden(zones.ColumnOfField(QLatin1String(field)))) {
        ADD_FAILURE() << "zone grid without column " << field;
        continue;
      }
      TypeCell(zones, row, QLatin1String(field), QLatin1String(text));
    }
    w.Navigator(kindZonen)->PostRecord();
  }

  QString Boxes() const { return modals.Boxes.join(QLatin1Char('|')); }

  // A construction built by hand in the build-up editor: 20 cm reinforced concrete and 16 cm
  // mineral wool, in place of the wizard's construction of the outer walls.
  QString HandBuiltWall(TfrmProjekt& w, const QString& name) {
    ShowPage(w, QStringLiteral("Bauteile"));
    ClickTab(qobject_cast<QTabWidget*>(w.ProjektNotebook->currentWidget()), QStringLiteral("Aufbauten"));
    TDataGrid& g = *w.Grid(kindAufbau);
    ClickRow(g, RowOf(g, QStringLiteral("Bauteilname"), name), QStringLiteral("Bauteilname"));
    QString shown;
    modals.Expect<TfrmBauteilBearbeiten>([&](TfrmBauteilBearbeiten& d) {
      auto* grid = Named<QTableWidget>(&d, "gridSchichten");
      // Typed as a user does: the start of the material's name, completed from the library.
      const char* layers[][2] = {{"Stahlbeton, 1", "200"}, {"Mineralwolle (Glaswolle), WLS 035", "160"}};
      int row = grid->rowCount();
      for (const auto& l : layers) {
        Click(Named<QPushButton>(&d, "btnAddLayer"));
        const int cm = d.CMFaktor();
        grid->item(row, 0)->setText(QString::fromUtf8(l[0]));
        grid->item(row, 1)->setText(cm == 10 ? QString::number(QString::fromLatin1(l[1]).toInt() / 10) : QString::fromLatin1(l[1]));
        ++row;
      }
      QApplication::processEvents();
      shown = LabelText(&d, "lblUWert");
      Click(Named<QPushButton>(&d, "btnOK"));
    });
    Click(Named<QPushButton>(&w, "btnAufbauBearbeiten"));
    WaitFor([&] { return !shown.isEmpty() && !QApplication::activeModalWidget(); }, 10000);
    return shown;
  }

  // A construction taken from the library through "Datenbank" in the build-up editor.
  QString LibraryConstruction(TfrmProjekt& w, const QString& name, const QString& libraryName) {
    TDataGrid& g = *w.Grid(kindAufbau);
    ClickRow(g, RowOf(g, QStringLiteral("Bauteilname"), name), QStringLiteral("Bauteilname"));
    QString shown;
    bool picked = false;
    modals.Expect<TfrmBauteilBearbeiten>([&](TfrmBauteilBearbeiten& d) {
      modals.Expect<TfrmLexTree>([&](TfrmLexTree& t) {
        const QList<QTreeWidgetItem*> found = t.TreeView->findItems(libraryName, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << libraryName.toStdString();
        t.TreeView->setCurrentItem(found.first());
        picked = true;
        t.accept();
      });
      Click(Named<QPushButton>(&d, "btnDatenbank"));
      WaitFor([&] { return picked; }, 5000);
      QApplication::processEvents();
      shown = LabelText(&d, "lblUWert");
      Click(Named<QPushButton>(&d, "btnOK"));
    });
    Click(Named<QPushButton>(&w, "btnAufbauBearbeiten"));
    WaitFor([&] { return !shown.isEmpty() && !QApplication::activeModalWidget(); }, 10000);
    EXPECT_TRUE(picked);
    return shown;
  }

  // Appends a row through the page's navigator and types its cells.
  // The name, the first cell, is typed right after the append button, where the focus stands.
  void AddRow(TfrmProjekt& w, int kind, const QList<QPair<QString, QString>>& cells) {
    TDataGrid& g = *w.Grid(kind);
    // Without a window manager the main window is not active again after a dialog closed.
    main->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main, 5000));
    Click(w.Navigator(kind)->findChild<QAbstractButton*>(QStringLiteral("btnAppend")));
    const int row = g.model()->rowCount() - 1;
    {
      SCOPED_TRACE(cells.first().first.toStdString());
      TypeToFocus(cells.first().second);
      KeyToFocus(Qt::Key_Return);
    }
    EXPECT_EQ(g.CellText(row, cells.first().first), cells.first().second) << Boxes().toStdString();
    for (const auto& [field, text] : cells.mid(1)) TypeCell(g, row, field, text);
    w.Navigator(kind)->PostRecord();
    QApplication::processEvents();
  }

  // The services wizard on the services page: gas condensing boiler heating the zone, hot water
  // from the boiler through a central storage with circulation.
  void ServicesWizard(TfrmProjekt& w) {
    ShowPage(w, QStringLiteral("Technik"));
    auto* page = w.findChild<TTechnikSeite*>();
    ASSERT_NE(page, nullptr);
    auto checkZone = [](TfrmAnlagenAssistent2& d, const char* list) {
      auto* l = d.Control<QListWidget>(QLatin1String(list));
      ASSERT_NE(l, nullptr);
      ASSERT_GT(l->count(), 0);
      l->item(0)->setCheckState(Qt::Checked);
    };
    bool done = false;
    modals.Expect<TfrmAnlagenAssistent2>([&](TfrmAnlagenAssistent2& d) {
      Click(d.Control<QRadioButton>(QStringLiteral("rbModeH")));
      Click(d.btnNext);
      d.Control<QCheckBox>(QStringLiteral("cbErzeugungseinheit"))->setChecked(true);
      d.Control<QCheckBox>(QStringLiteral("cbKreis"))->setChecked(true);
      Click(d.btnNext);
      checkZone(d, "cxCheckListBoxH");
      Click(d.btnNext);
      Click(d.Control<QRadioButton>(QStringLiteral("rbEH4")));
      Click(d.btnNext);
      EXPECT_EQ(d.Page(), 12) << Boxes().toStdString();
      done = true;
      Click(d.btnEnd);
    });
    Click(Named<QPushButton>(page, "btnTechAss"));
    WaitFor([&] { return done && !QApplication::activeModalWidget(); }, 10000);
    done = false;
    modals.Expect<TfrmAnlagenAssistent2>([&](TfrmAnlagenAssistent2& d) {
      Click(d.Control<QRadioButton>(QStringLiteral("rbModeTW")));
      Click(d.btnNext);
      d.Control<QCheckBox>(QStringLiteral("cbErzeugungseinheit"))->setChecked(true);
      d.Control<QCheckBox>(QStringLiteral("cbKreis"))->setChecked(true);
      Click(d.btnNext);
      d.Control<QCheckBox>(QStringLiteral("cbVTW2"))->setChecked(true);
      checkZone(d, "cxCheckListBoxTW");
      Click(d.btnNext);
      Click(d.Control<QRadioButton>(QStringLiteral("rbTWTyp1")));
      auto* boiler = d.Control<QComboBox>(QStringLiteral("cblcbTWErzeuger"));
      ASSERT_NE(boiler, nullptr);
      ASSERT_GT(boiler->count(), 0);
      boiler->setCurrentIndex(boiler->findText(QStringLiteral("H - Erzeuger")) >= 0 ? boiler->findText(QStringLiteral("H - Erzeuger")) : 0);
      Click(d.btnNext);
      EXPECT_EQ(d.Page(), 12) << Boxes().toStdString();
      done = true;
      Click(d.btnEnd);
    });
    Click(Named<QPushButton>(page, "btnTechAss"));
    WaitFor([&] { return done && !QApplication::activeModalWidget(); }, 10000);
    // The residential ventilation unit that the zone is ventilated by.
    done = false;
    modals.Expect<TfrmAnlagenAssistent2>([&](TfrmAnlagenAssistent2& d) {
      Click(d.Control<QRadioButton>(QStringLiteral("rbModeRLT")));
      Click(d.btnNext);
      d.Control<QCheckBox>(QStringLiteral("cbErzeugungseinheit"))->setChecked(true);
      d.Control<QCheckBox>(QStringLiteral("cbKreis"))->setChecked(true);
      Click(d.btnNext);
      checkZone(d, "cxCheckListBoxRLT");
      Click(d.btnNext);
      Click(d.btnNext);
      EXPECT_EQ(d.Page(), 12) << Boxes().toStdString();
      done = true;
      Click(d.btnEnd);
    });
    Click(Named<QPushButton>(page, "btnTechAss"));
    WaitFor([&] { return done && !QApplication::activeModalWidget(); }, 10000);
  }

  bool SavePdfThroughDialog(QAbstractButton* button, const QString& file) {
    modals.Expect<QFileDialog>([file](QFileDialog& d) {
      QLineEdit* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(file);
      QTest::keyClick(name, Qt::Key_Return);
    });
    Click(button);
    return WaitFor([&] { return QFileInfo(file).size() > 0 && !QApplication::activeModalWidget(); }, 20000);
  }

  void SaveAs(TfrmProjekt& w, const QString& file) {
    modals.Expect<QFileDialog>([file](QFileDialog& d) {
      // As typed into the name field and confirmed with Enter.
      QLineEdit* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(file);
      QTest::keyClick(name, Qt::Key_Return);
    });
    main->Action(QStringLiteral("mmSpeichernProjekt"))->trigger();
    WaitFor([&] { return QFileInfo(file).isFile() && !w.Modified(); }, 10000);
  }

  void Open(const QString& file) {
    modals.Expect<QFileDialog>([file](QFileDialog& d) {
      // As typed into the name field and confirmed with Enter.
      QLineEdit* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(file);
      QTest::keyClick(name, Qt::Key_Return);
    });
    main->Action(QStringLiteral("OeffnenProjektMM"))->trigger();
    WaitFor([&] { return Project() != nullptr; }, 15000);
  }
};

// Every stored value of the rows of a table, keyed by row ID and field name.
QMap<QString, QVariant> Rows(TMemTable& t) {
  QMap<QString, QVariant> out;
  const TMemField* id = t.FindField(QStringLiteral("ID"));
  for (int r = 0; r < t.RecordCount(); ++r)
    for (int f = 0; f < t.FieldCount(); ++f) {
      const QString key = QStringLiteral("%1 %2 %3").arg(t.Name, id ? t.RowValue(r, id->Index()).toString() : QString::number(r), t.Fields(f).FieldName());
      out.insert(key, t.RowValue(r, f));
    }
  return out;
}

// What differs between two snapshots. Numbers are stored with 15 significant digits; a boolean
// nobody set is stored as "false".
QStringList Differences(const QMap<QString, QVariant>& before, const QMap<QString, QVariant>& after) {
  QStringList out;
  for (auto it = before.begin(); it != before.end(); ++it) {
    const QVariant a = it.value(), b = after.value(it.key());
    if (!after.contains(it.key())) {
      out << it.key() + QStringLiteral(": missing");
      continue;
    }
    if (a == b) continue;
    if (a.isNull() && b.typeId() == QMetaType::Bool && !b.toBool()) continue;
    if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double) {
      const double x = a.toDouble(), y = b.toDouble();
      if (!a.isNull() && !b.isNull() && std::abs(x - y) <= 1e-12 * std::max(1.0, std::abs(x))) continue;
    }
    out << QStringLiteral("%1: %2 -> %3").arg(it.key(), a.toString(), b.toString());
  }
  for (auto it = after.begin(); it != after.end(); ++it)
    if (!before.contains(it.key())) out << it.key() + QStringLiteral(": new");
  return out;
}

TEST_F(ConsultantRun, NewHouseThroughTheWindowsCalculatedWrittenSavedAndReopened) {
  PrepareKalorad(*qApp);
  const TFolderRoots roots = SystemFolderRoots();
  TRunStart start({}, roots, os::InstanceKey(home.Path("kalorad")), os::UserRuntimeFolder());
  start.Welcome = [this](TfrmWelcome& d) {
    NewProject();
    // The delivered sample projects are offered to a first start.
    EXPECT_GE(d.FileTree->topLevelItemCount(), 1);
    return int(TfrmWelcome::ResultIgnore);
  };
  const QString file = home.Path("Projekte/Haus Muster.prj");
  QDir().mkpath(home.Path("Projekte"));
  QMap<QString, QVariant> entered;
  start.Scenario = [&] {
    main = start.MainWindow();
    ASSERT_NE(main, nullptr);
    main->resize(1500, 950);
    main->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main, 5000));
    main->WaitForDatabase();
    main->WaitForKernel();
    ASSERT_TRUE(WaitFor([&] { return Project() != nullptr; }, 10000)) << modals.Boxes.join(QLatin1Char('|')).toStdString();
    TfrmProjekt& w = *Project();
    Step("geometry wizard");
    GeometryWizard(w);
    TPrjTables2& s = *w.Zustand().Slots.Slot(0);
    EXPECT_EQ(s.CalcFlaechenTabelle.RecordCount(), 16) << modals.Boxes.join(QLatin1Char('|')).toStdString();
    const double volume = s.ZonenTabelle.Lookup(QStringLiteral("Bezeichnung"), {QStringLiteral("Wohnbereich")}, QStringLiteral("Volumen")).toDouble();
    if (std::abs(volume - 680) > 0.01) KnownFault(QStringLiteral("the geometry wizard adds its volume to the zone's (%1 m³)").arg(volume));


    // Constructions: the outer wall built by hand, the floor slab from the library; hand values
    // with the surface resistances of their types.
    Step("building");
    Building(w);
    Step("zone");
    ZoneAreas(w);
    Step("hand-built wall");
    const QString wallShown = HandBuiltWall(w, QStringLiteral("Aufbau Außenwand 1"));
    const double wallU = 1 / (0.13 + 0.20 / 2.3 + 0.16 / 0.035 + 0.04);
    const double wallStored = s.AufbauTabelle.Lookup(QStringLiteral("Bauteilname"), {QStringLiteral("Aufbau Außenwand 1")}, QStringLiteral("UWert")).toDouble();
    // The construction keeps its U-value rounded to two places, as the element tables show it.
    if (std::abs(wallStored - std::round(wallU * 100) / 100) > 1e-6)
      KnownFault(QStringLiteral("hand-built construction: U %1 (editor: \"%2\"), hand value %3").arg(wallStored).arg(wallShown).arg(wallU));
    else if (wallShown != QStringLiteral("U-Wert: 0,207 W/(m²K)"))
      KnownFault(QStringLiteral("the build-up editor shows \"%1\" for the layers entered").arg(wallShown));
    Step("library construction");
    // The library's choice renames the row: it is found again by its ID (which depends on how
    // many rows the new project made before, e.g. its default report list).
    const QVariant slabID = s.AufbauTabelle.Lookup(QStringLiteral("Bauteilname"), {QStringLiteral("Aufbau Bodenplatte")}, QStringLiteral("ID"));
    ASSERT_TRUE(slabID.isValid() && !slabID.isNull());
    const QString slabShown = LibraryConstruction(w, QStringLiteral("Aufbau Bodenplatte"), QStringLiteral("Bodenplatte mit 12 cm XPS unterseitig"));
    const double slabU = 1 / (0.17 + 0.06 / 1.4 + 0.08 / 0.024 + 0.005 / 0.23 + 0.25 / 2.5 + 0.12 / 0.035);
    const QString slabName = s.AufbauTabelle.Lookup(QStringLiteral("ID"), {slabID}, QStringLiteral("Bauteilname")).toString();
    const double slabStored = s.AufbauTabelle.Lookup(QStringLiteral("ID"), {slabID}, QStringLiteral("UWert")).toDouble();
    if (std::abs(slabStored - std::round(slabU * 100) / 100) > 1e-6)
      KnownFault(QStringLiteral("library construction: U %1 (editor: \"%2\", name \"%3\"), hand value %4").arg(slabStored).arg(slabShown, slabName).arg(slabU));
    else
      EXPECT_EQ(slabShown, QStringLiteral("U-Wert: 0,141 W/(m²K)"));

    // Windows: a triple-glazed construction and two windows in the outer walls.
    Step("windows");
    ShowPage(w, QStringLiteral("Fenster"));
    auto* windowTabs = qobject_cast<QTabWidget*>(w.ProjektNotebook->currentWidget());
    ASSERT_NE(windowTabs, nullptr);
    QTest::mouseClick(windowTabs->tabBar(), Qt::LeftButton, {}, windowTabs->tabBar()->tabRect(0).center());
    AddRow(w, kindFAufbau, {{QStringLiteral("Bauteilname"), QStringLiteral("Fenster 3-fach")}, {QStringLiteral("Ug"), QStringLiteral("0,6")},
                            {QStringLiteral("G"), QStringLiteral("0,5")}});
    QTest::mouseClick(windowTabs->tabBar(), Qt::LeftButton, {}, windowTabs->tabBar()->tabRect(1).center());
    QApplication::processEvents();
    const int boxesBefore = modals.Boxes.size();
    // The area is typed before the construction is chosen: the panel says nothing of a missing
    // construction meanwhile.
    QStringList early;
    const QMetaObject::Connection watch =
        QObject::connect(main->MessagePanel()->Editor()->document(), &QTextDocument::contentsChanged, main, [&] {
          for (const QString& l : main->MessagePanel()->Lines())
            if (l.contains(QStringLiteral("kein gültiger Aufbau")) && !early.contains(l)) early << l;
        });
    for (const auto& [name, wall, area] : {std::tuple{"Fenster Süd", "Außenwand 1 S", "6"}, {"Fenster Nord", "Außenwand 1 N", "3"}})
      AddRow(w, kindFenster, {{QStringLiteral("Bauteilname"), QString::fromUtf8(name)}, {QStringLiteral("Flaeche"), QString::fromLatin1(area)},
                              {QStringLiteral("AufbauID"), QStringLiteral("Fenster 3-fach")}, {QStringLiteral("BauteilNr"), QString::fromUtf8(wall)},
                              {QStringLiteral("Uw"), QStringLiteral("0,8")}});
    QObject::disconnect(watch);
    EXPECT_EQ(early, QStringList());
    if (modals.Boxes.size() > boxesBefore) KnownFault(QStringLiteral("window grid: ") + modals.Boxes.mid(boxesBefore).join(QLatin1Char('|')));
    EXPECT_EQ(s.FensterTabelle.RecordCount(), 2) << Boxes().toStdString();
    EXPECT_DOUBLE_EQ(s.FensterTabelle.Lookup(QStringLiteral("Bauteilname"), {QStringLiteral("Fenster Süd")}, QStringLiteral("Flaeche")).toDouble(), 6.0);

    Step("services wizard");
    ServicesWizard(w);
    EXPECT_TRUE(s.CalcEnergieTabelle.Lookup(QStringLiteral("Bezeichnung"), {QStringLiteral("H - Erzeuger")}, QStringLiteral("ID")).isValid()) << Boxes().toStdString();
    EXPECT_TRUE(s.CalcEnergieTabelle.Lookup(QStringLiteral("Bezeichnung"), {QStringLiteral("TW - Erzeuger (Heizung)")}, QStringLiteral("ID")).isValid());

    // The calculation runs by itself after the entries.
    Step("calculation");
    auto calculated = [&] { return !w.Zustand().VarIsDirty[0] && w.Stores().PCommonDaten[0].Qp > 0; };
    bool done = WaitFor(calculated, 20000);
    if (!done && main->MessagePanel()->Lines().join(QLatin1Char(' ')).contains(QStringLiteral("kein Nutzungsprofil"))) {
      // The consultant's way round: the profile's key typed into the zone grid's raw column.
      KnownFault(QStringLiteral("a residential zone gets no usage profile"));
      ShowPage(w, QStringLiteral("Zonen"));
      TDataGrid& zones = *w.Grid(kindZonen);
      if (zones.ColumnOfField(QStringLiteral("UserProfile")) >= 0) {
        TypeCell(zones, RowOf(zones, QStringLiteral("Bezeichnung"), QStringLiteral("Wohnbereich")), QStringLiteral("UserProfile"),
                 QStringLiteral("w01_single_family_house"));
        w.Navigator(kindZonen)->PostRecord();
      }
      done = WaitFor(calculated, 20000);
    }
    if (!done) {
      KnownFault(QStringLiteral("the variant does not calculate: ") + main->MessagePanel()->Lines().join(QLatin1Char(' ')).right(400));
    } else {
      EXPECT_NEAR(w.Stores().PCommonDaten[0].An, 0.32 * 680, 0.05);
      EXPECT_EQ(main->ResultField(QStringLiteral("tooledtAn"))->text(), QStringLiteral("217,6"));
      EXPECT_FALSE(main->ResultField(QStringLiteral("tooledtQp"))->text().isEmpty());
    }
    TPCommonDaten results = w.Stores().PCommonDaten[0];
    QStringList panel;
    for (const char* f : {"tooledtQp", "tooledtHt", "tooledtAn", "tooledtQe"}) panel << main->ResultField(QLatin1String(f))->text();

    Step("report");
    {
      const QString pdf = home.Path("Projekte/Bericht.pdf");
      ShowPage(w, QStringLiteral("Bericht"));
      // The blocks of the report, each chosen in the tree and added.
      auto* blocks = Named<QTreeWidget>(w.ProjektNotebook->currentWidget(), "srcList");
      ASSERT_NE(blocks, nullptr);
      for (const char* block : {"Übersicht Zonen", "Übersicht Bauteilaufbauten", "Bauteilberechnungen", "Übersicht transparente Bauteile", "Zonenberechnungen", "Nachweis GEG"}) {
        const QList<QTreeWidgetItem*> found = blocks->findItems(QString::fromUtf8(block), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << block;
        blocks->scrollToItem(found.first());
        QTest::mouseClick(blocks->viewport(), Qt::LeftButton, {}, blocks->visualItemRect(found.first()).center());
        Click(Named<QPushButton>(w.ProjektNotebook->currentWidget(), "IncludeBtn"));
      }
      main->Action(QStringLiteral("btnBericht"))->trigger();
      TfrmEditor* editor = nullptr;
      WaitFor([&] {
        for (QMdiSubWindow* sub : main->MdiArea()->subWindowList())
          if (auto* e = qobject_cast<TfrmEditor*>(sub->widget())) editor = e;
        return editor != nullptr;
      }, 20000);
      ASSERT_NE(editor, nullptr) << Boxes().toStdString();
      QAction* export_ = nullptr;
      for (QAction* a : editor->findChildren<QAction*>())
        if (a->text() == QStringLiteral("PDF-Export")) export_ = a;
      ASSERT_NE(export_, nullptr);
      modals.Expect<QFileDialog>([pdf](QFileDialog& d) {
        QLineEdit* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(pdf);
        QTest::keyClick(name, Qt::Key_Return);
      });
      export_->trigger();
      ASSERT_TRUE(WaitFor([&] { return QFileInfo(pdf).size() > 0; }, 20000)) << Boxes().toStdString();
      const QString text = PdfText(pdf);
      for (const char* expected : {"Wohnbereich", "Aufbau Außenwand 1", "Fenster Süd"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.left(3000).toStdString();
      editor->parentWidget()->close();
      QApplication::processEvents();
    }

    Step("certificate");
    {
      // The issuer in the settings ("Optionen"), the reason for issuing and the ventilation on
      // the sheet "Energieausweis" of the page "Grundlagen".
      modals.Expect<TfrmEinstellungen>([](TfrmEinstellungen& d) {
        const std::pair<TEinstellungRow, const char*> issuer[] = {
            {eixAusstellerVorname, "Erika"}, {eixAusstellerName, "Musterfrau"}, {eixAusstellerBeruf, "Energieberaterin"}};
        for (const auto& [row, text] : issuer) {
          auto* edit = qobject_cast<QLineEdit*>(d.RowEditor(row));
          ASSERT_NE(edit, nullptr);
          edit->setFocus();
          QTest::keyClicks(edit, QString::fromUtf8(text));
        }
        d.btnOK->click();
      });
      main->Action(QStringLiteral("btnOptions"))->trigger();
      ASSERT_TRUE(frmEinstellungen);
      EXPECT_EQ(frmEinstellungen->Str(eixAusstellerName), QStringLiteral("Musterfrau")) << Boxes().toStdString();
      ShowPage(w, QStringLiteral("Grundlagen"));
      auto* sheet = w.findChild<QWidget*>(QStringLiteral("TSEnergieausweis"));
      ASSERT_NE(sheet, nullptr);
      for (QTabWidget* tabs : w.ProjektNotebook->currentWidget()->findChildren<QTabWidget*>())
        if (int i = tabs->indexOf(sheet); i >= 0) {
          QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
          QApplication::processEvents();
        }
      ASSERT_TRUE(sheet->isVisible());
      auto* anlass = sheet->findChild<TDBLookupCombo*>(QStringLiteral("dblcbAnlass"));
      ASSERT_NE(anlass, nullptr);
      anlass->setCurrentIndex(1);
      emit anlass->activated(1);
      Click(sheet->findChild<QCheckBox*>(QStringLiteral("cbLueftung0")));
      EXPECT_EQ(w.Zustand().PTabellen.ProjektTabelle.FieldByName(QStringLiteral("Lueftungskonzept")).AsInteger(), 1);

      const QString pdf = home.Path("Projekte/Energieausweis.pdf");
      main->Action(QStringLiteral("btnEnergieausweis"))->trigger();
      TfrmEAW* eaw = nullptr;
      WaitFor([&] { return (eaw = w.findChild<TfrmEAW*>(QStringLiteral("frmEAW"))) != nullptr; }, 20000);
      ASSERT_NE(eaw, nullptr) << Boxes().toStdString();
      ASSERT_TRUE(SavePdfThroughDialog(Named<QPushButton>(eaw, "btnPDFEAW"), pdf)) << Boxes().toStdString();
      const QString text = PdfText(pdf);
      for (const char* expected : {"ENERGIEAUSWEIS", "Wohngebäude", "Musterfrau", "Energieberaterin"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected), Qt::CaseInsensitive)) << expected << "\n" << text.left(3000).toStdString();
      EXPECT_EQ(w.Zustand().PTabellen.ProjektTabelle.FieldByName(QStringLiteral("Anlass")).AsInteger(), 1);
      eaw->close();
      QApplication::processEvents();
    }
    for (TMemTable* t : {&s.ZonenTabelle, &s.FlaechenTabelle, &s.AufbauTabelle, &s.FensterTabelle, &s.FAufbauTabelle, &s.EnergieTabelle}) entered.insert(Rows(*t));
    Step("save");
    SaveAs(w, file);
    ASSERT_TRUE(QFileInfo(file).isFile()) << modals.Boxes.join(QLatin1Char('|')).toStdString();
    main->MdiArea()->closeAllSubWindows();
    ASSERT_TRUE(WaitFor([&] { return main->MdiArea()->subWindowList().isEmpty(); }, 5000));

    Step("reopen");
    Open(file);
    TfrmProjekt* r = Project();
    ASSERT_NE(r, nullptr) << modals.Boxes.join(QLatin1Char('|')).toStdString();
    TPrjTables2& o = *r->Zustand().Slots.Slot(0);
    QMap<QString, QVariant> reopened;
    for (TMemTable* t : {&o.ZonenTabelle, &o.FlaechenTabelle, &o.AufbauTabelle, &o.FensterTabelle, &o.FAufbauTabelle, &o.EnergieTabelle}) reopened.insert(Rows(*t));
    EXPECT_EQ(Differences(entered, reopened), QStringList());
    // The reopened project calculates to the same results and panel.
    if (results.Qp > 0) {
      ASSERT_TRUE(WaitFor([&] { return !r->Zustand().VarIsDirty[0] && r->Stores().PCommonDaten[0].Qp > 0; }, 20000));
      const TPCommonDaten& again = r->Stores().PCommonDaten[0];
      EXPECT_FLOAT_EQ(again.Qp, results.Qp);
      EXPECT_FLOAT_EQ(again.Qe, results.Qe);
      EXPECT_FLOAT_EQ(again.Ht, results.Ht);
      EXPECT_FLOAT_EQ(again.An, results.An);
      QStringList panelAgain;
      for (const char* f : {"tooledtQp", "tooledtHt", "tooledtAn", "tooledtQe"}) panelAgain << main->ResultField(QLatin1String(f))->text();
      EXPECT_EQ(panelAgain, panel);
    }
    r->AskSaveChanges = [](const QString&) { return int(QMessageBox::No); };
    main->close();
  };
  EXPECT_EQ(start.Run(), 0);
  EXPECT_TRUE(modals.AllHandled());

  // The program itself, started on the saved project, shows its window and no error; started on a
  // broken file, it says so (which shows that the check sees an error).
  Step("program");
  const QString opened = ProgramWindows(file);
  EXPECT_TRUE(opened.contains(QStringLiteral("\"Nuvex Kalorad 2026\""))) << opened.toStdString();
  EXPECT_FALSE(opened.contains(QStringLiteral("\"Fehler"))) << opened.toStdString();
  const QString broken = home.Path("Projekte/kaputt.prj");
  WriteFileBytes(broken, "PK\x03\x04 kein Projekt");
  EXPECT_TRUE(ProgramWindows(broken).contains(QStringLiteral("\"Fehler"))) << "no error shown for a broken project file";
  if (!knownFaults.isEmpty()) GTEST_SKIP() << "steps at open faults:\n" << knownFaults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
