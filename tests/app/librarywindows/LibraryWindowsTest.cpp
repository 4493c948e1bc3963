// The library windows as a consultant uses them in the real program: started as main() starts it,
// the window library opened from "Datenbanken", a window entered in its input panel, saved,
// changed, deleted, the grid layout kept over closing and opening. ctest runs it under Xvfb in the
// German locale; a screenshot of the window is left in the build folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>

#include "ProgramRun.h"
#include "app/AppStart.h"
#include "app/FolderLayout.h"
#include "app/Main.h"
#include "app/StartHooks.h"
#include "app/StartSequence.h"
#include "app/Welcome.h"
#include "app/familylib/LibGridDB.h"
#include "app/familylib/LibRecordPanel.h"
#include <QTabBar>
#include "app/project/AufbauSchnitt.h"
#include "app/project/BauteilDB.h"
#include "app/project/FensterDB.h"
#include "components/library/Datenmodul.h"
#include "librarydb/LibTable.h"
#include "os/InstanceGuard.h"
#include "shared/AppFolders.h"

namespace {

// Message boxes are noted and answered with their default button (the deletion question: Yes).
class TBoxes {
public:
  TBoxes() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
        Texts << box->text();
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        if (yes) yes->click();
        else box->done(box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::Ok);
      }
    });
    timer_.start(30);
  }
  QStringList Texts;

private:
  QTimer timer_;
};

QAction* LibraryCommand(TfrmMain& main, const QString& caption) {
  for (QAction* m : main.menuBar()->actions())
    if (m->text() == QStringLiteral("&Datenbanken") && m->menu())
      for (QAction* a : m->menu()->actions())
        if (a->text() == caption) return a;
  return nullptr;
}

TfrmFensterDB* OpenWindowLibrary(TfrmMain& main) {
  QAction* a = LibraryCommand(main, QStringLiteral("&Fenster"));
  EXPECT_NE(a, nullptr);
  if (!a) return nullptr;
  a->trigger();
  QApplication::processEvents();
  QMdiSubWindow* sub = main.MdiArea()->activeSubWindow();
  return sub ? qobject_cast<TfrmFensterDB*>(sub->widget()) : nullptr;
}

int RowOf(QTableWidget* g, const QString& name) {
  for (int r = 0; r < g->rowCount(); ++r)
    if (g->item(r, 0) && g->item(r, 0)->text() == name) return r;
  return -1;
}

}  // namespace

TEST(LibraryWindows, WindowLibraryEnteredThroughItsPanel) {
  TWatchdog watchdog(60);
  THome home;
  TBoxes boxes;
  PrepareKalorad(*qApp);
  const TStartHooks savedHooks = StartHooks();
  StartHooks().StartDownloadThread = [] {};  // no update check from tests
  TRunStart start({}, SystemFolderRoots(), os::InstanceKey(home.Path("kalorad")), os::UserRuntimeFolder());
  start.Welcome = [](TfrmWelcome&) { return int(QDialog::Rejected); };  // "Schließen"
  start.Scenario = [&] {
    TfrmMain* main = start.MainWindow();
    ASSERT_NE(main, nullptr);
    main->resize(1600, 1000);
    main->activateWindow();
    main->WaitForDatabase();
    ASSERT_TRUE(WaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 10000));
    ASSERT_TRUE(Data && Data->FenstDBTabelle.Active());
    TLibTable& t = Data->FenstDBTabelle;
    const int delivered = t.RecordCount();

    TfrmFensterDB* w = OpenWindowLibrary(*main);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fenster-Datenbank"));
    EXPECT_EQ(w->Grid()->rowCount(), delivered);
    // Choosing the command again shows the same window.
    EXPECT_EQ(OpenWindowLibrary(*main), w);
    EXPECT_EQ(main->MdiArea()->subWindowList().size(), 1);

    // A new window typed into the panel, with its category, saved by the navigator.
    Click(w->findChild<QPushButton*>(QStringLiteral("btnNeu")));
    TLibRecordPanel* p = w->Panel();
    Type(qobject_cast<QLineEdit*>(p->Input(QStringLiteral("Fenster"))), QStringLiteral("Dreifach Prüfstand"));
    Type(qobject_cast<QLineEdit*>(p->Input(QStringLiteral("Ug"))), QStringLiteral("0,6"));
    Type(qobject_cast<QLineEdit*>(p->Input(QStringLiteral("g"))), QStringLiteral("0,52"));
    Type(qobject_cast<QLineEdit*>(p->Input(QStringLiteral("Uf"))), QStringLiteral("0,9"));
    auto* kategorie = qobject_cast<QComboBox*>(p->Input(QStringLiteral("Typ")));
    ASSERT_NE(kategorie, nullptr);
    ASSERT_GE(kategorie->count(), 2);
    const QString kategorieName = kategorie->itemText(1);
    kategorie->setCurrentIndex(1);
    emit kategorie->activated(1);
    Click(w->findChild<QPushButton*>(QStringLiteral("btnSpeichern")));
    EXPECT_EQ(t.RecordCount(), delivered + 1) << boxes.Texts.join(QLatin1Char('|')).toStdString();
    const int row = RowOf(w->Grid(), QStringLiteral("Dreifach Prüfstand"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(w->Grid()->item(row, 1)->text(), QStringLiteral("0,60"));
    EXPECT_EQ(w->Grid()->item(row, 3)->text(), QStringLiteral("0,52"));
    EXPECT_EQ(w->Grid()->item(row, 9)->text(), kategorieName);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblAnzahl"))->text(), QStringLiteral("%1 Fenster").arg(delivered + 1));
    // A new window has no life-cycle positions: the button says so in red.
    EXPECT_TRUE(w->LCAButton()->styleSheet().contains(QStringLiteral("red")));

    // A change typed over is dropped by "Abbrechen", kept by "Speichern".
    Type(qobject_cast<QLineEdit*>(p->Input(QStringLiteral("Ug"))), QStringLiteral("0,7"));
    Click(w->findChild<QPushButton*>(QStringLiteral("btnAbbrechen")));
    ASSERT_TRUE(t.Locate(QStringLiteral("Fenster"), {QStringLiteral("Dreifach Prüfstand")}));
    EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("Ug")), 0.6);
    EXPECT_EQ(qobject_cast<QLineEdit*>(p->Input(QStringLiteral("Ug")))->text(), QStringLiteral("0,6"));
    Type(qobject_cast<QLineEdit*>(p->Input(QStringLiteral("Ug"))), QStringLiteral("0,5"));
    Click(w->findChild<QPushButton*>(QStringLiteral("btnSpeichern")));
    ASSERT_TRUE(t.Locate(QStringLiteral("Fenster"), {QStringLiteral("Dreifach Prüfstand")}));
    EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("Ug")), 0.5);

    const QString shot = QDir::current().filePath(QStringLiteral("LibraryWindows-Fenster.png"));
    main->grab().save(shot);

    // The grid's layout survives closing and opening: a narrowed column stays narrow.
    w->Grid()->horizontalHeader()->resizeSection(1, 97);
    main->MdiArea()->activeSubWindow()->close();
    QApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(AppFolders().UserConfigPath + QStringLiteral("dbfenster.dat")));
    w = OpenWindowLibrary(*main);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Grid()->horizontalHeader()->sectionSize(1), 97);

    // The own window is deleted after the question.
    const int again = RowOf(w->Grid(), QStringLiteral("Dreifach Prüfstand"));
    ASSERT_GE(again, 0);
    w->Grid()->setCurrentCell(again, 0);
    Click(w->findChild<QPushButton*>(QStringLiteral("btnLoeschen")));
    EXPECT_EQ(t.RecordCount(), delivered) << boxes.Texts.join(QLatin1Char('|')).toStdString();
    EXPECT_LT(RowOf(w->Grid(), QStringLiteral("Dreifach Prüfstand")), 0);
    main->MdiArea()->closeAllSubWindows();
    QApplication::processEvents();

    // The material window with its life-cycle tabs, and the thermal-bridge library from the menu.
    QAction* baustoffe = LibraryCommand(*main, QStringLiteral("Bau&stoffe"));
    ASSERT_NE(baustoffe, nullptr);
    baustoffe->trigger();
    QApplication::processEvents();
    auto* material = qobject_cast<TfrmLibGridDB*>(main->MdiArea()->activeSubWindow()->widget());
    ASSERT_NE(material, nullptr);
    auto* versions = material->findChild<QTabBar*>(QStringLiteral("tcLCAVersion"));
    ASSERT_NE(versions, nullptr);
    EXPECT_EQ(versions->count(), Data->BSTLCAVersionTabelle.RecordCount());
    EXPECT_EQ(material->Grid()->rowCount(), Data->BSTTabelle.RecordCount());
    QApplication::processEvents();
    main->grab().save(QDir::current().filePath(QStringLiteral("LibraryWindows-Baustoffe.png")));
    main->MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    EXPECT_FALSE(Data->BSTLCATabelle.Filtered());

    QAction* wb = LibraryCommand(*main, QStringLiteral("&Wärmebrücken"));
    ASSERT_NE(wb, nullptr);
    wb->trigger();
    QApplication::processEvents();
    auto* bridges = qobject_cast<TfrmLibGridDB*>(main->MdiArea()->activeSubWindow()->widget());
    ASSERT_NE(bridges, nullptr);
    EXPECT_EQ(bridges->windowTitle(), QStringLiteral("Wärmebrücken-Datenbank"));
    EXPECT_EQ(bridges->Grid()->rowCount(), Data->WBTabelle.RecordCount());
    EXPECT_EQ(bridges->findChild<QLabel*>(QStringLiteral("lblAnzahl"))->text(), QStringLiteral("%1 Wärmebrücken").arg(Data->WBTabelle.RecordCount()));
    QApplication::processEvents();
    main->grab().save(QDir::current().filePath(QStringLiteral("LibraryWindows-Waermebruecken.png")));
    main->MdiArea()->closeAllSubWindows();
    QApplication::processEvents();

    // The component window: a copy of a delivered component is deleted again after the question.
    QAction* bauteile = LibraryCommand(*main, QStringLiteral("&Bauteile"));
    ASSERT_NE(bauteile, nullptr);
    bauteile->trigger();
    QApplication::processEvents();
    auto* components = qobject_cast<TfrmBauteilDB*>(main->MdiArea()->activeSubWindow()->widget());
    ASSERT_NE(components, nullptr);
    const int count = Data->BauteilTabelle.RecordCount();
    ASSERT_GT(count, 0);
    // The first component's cross-section is drawn for the picture's size once the window is laid
    // out (it was drawn before, for the smaller size the picture had then).
    auto* section = components->findChild<TAufbauSchnitt*>(QStringLiteral("imgAufbau"));
    ASSERT_NE(section, nullptr);
    // Waits for the picture instead of a fixed time: on a loaded machine the layout settles later.
    WaitFor([section] { return !section->Bild().isNull() && section->Bild().width() == section->width(); }, 10000);
    ASSERT_FALSE(section->Bild().isNull());
    EXPECT_EQ(section->Bild().width(), section->width());
    // The delivered components store U 0: the window lists the U of their layers, to two decimals.
    const QRegularExpression zweiStellen(QStringLiteral("^\\d+,\\d\\d$"));
    for (int r = 0; r < components->Grid()->rowCount(); ++r) {
      const QString u = components->Grid()->item(r, 1)->text();
      EXPECT_NE(u, QStringLiteral("0,00")) << components->Grid()->item(r, 0)->text().toStdString();
      EXPECT_TRUE(zweiStellen.match(u).hasMatch()) << u.toStdString();
    }
    components->Grid()->setCurrentCell(0, 0);
    const QString first = components->Grid()->item(0, 0)->text();
    Click(components->findChild<QPushButton*>(QStringLiteral("btnKopieren")));
    ASSERT_EQ(Data->BauteilTabelle.RecordCount(), count + 1);
    const int copy = RowOf(components->Grid(), first + QStringLiteral(" (Kopie)"));
    ASSERT_GE(copy, 0);
    components->Grid()->setCurrentCell(copy, 0);
    boxes.Texts.clear();
    Click(components->findChild<QPushButton*>(QStringLiteral("btnLoeschen")));
    EXPECT_EQ(boxes.Texts, QStringList{QString::fromUtf8("Soll das Bauteil \"%1 (Kopie)\" endgültig gelöscht werden?").arg(first)});
    EXPECT_EQ(Data->BauteilTabelle.RecordCount(), count);
    EXPECT_LT(RowOf(components->Grid(), first + QStringLiteral(" (Kopie)")), 0);
    main->grab().save(QDir::current().filePath(QStringLiteral("LibraryWindows-Bauteile.png")));
    main->MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
  };
  start.Run();
  StartHooks() = savedHooks;
}
