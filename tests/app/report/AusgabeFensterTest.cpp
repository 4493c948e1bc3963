// The report commands as a user runs them: a fixture project opened in the program, its report
// list written through "Auswertung" → "Bericht" into an editor window that shows the chapters and
// saves them as RTF, ODT and PDF; the component sheet of the current construction; the refusal of
// an empty report list.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTabWidget>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

#include "../frame/FrameFixture.h"
#include "app/Main.h"
#include "app/editor/Editor.h"
#include "app/project/Projekt.h"
#include "app/project/dialogs/BerichtDialoge.h"
#include "app/project/dialogs/ProjektDialoge.h"
#include "app/report/AusgabeBefehle.h"
#include "dataui/DataGrid.h"
#include "memtable/MemTableModel.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "report/textblocks/BausteinFormat.h"
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include "components/library/Datenmodul.h"
#include "components/library/ReferenceTables.h"
#include "project/state/BerichtAuswahl.h"
#include "project/state/ProjektZustand.h"
#include "richtext/RichDocument.h"
#include "richtext/RtfReader.h"

namespace {

class AusgabeFenster : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    QFile::copy(QStringLiteral(KALORAD_SOURCE_RESOURCES "/template.adb"), roots.ResourceDir + "/template.adb");
    // The form catalogue outlives the windows, which keep lists of its tables.
    static TData& library = *[] {
      auto* d = new TData;
      d->LoadReferenceTable(*FindReferenceTableDef(QStringLiteral("Form.adb")), QStringLiteral(KALORAD_SOURCE_RESOURCES "/Form.adb"));
      return d;
    }();
    saved_ = Data;
    Data = &library;
    StartMain();
    AusgabeTestHooks().ShowError = [this](const QString& t) { boxes << t; };
    AnswerBoxes(QMessageBox::Ok, 20);
  }
  void TearDown() override {
    for (QMdiSubWindow* w : main->MdiArea()->subWindowList())
      if (auto* e = qobject_cast<TfrmEditor*>(w->widget())) e->SetModified(false);
    CloseMain();
    AusgabeTestHooks() = TAusgabeTestHooks();
    Data = saved_;
    MainWindowTest::TearDown();
  }
  TfrmProjekt* Open() {
    const QString file = home.filePath("Einfamilienhaus.prj");
    QFile::copy(QStringLiteral(KALORAD_FIXTURES "/projects/einfamilienhaus.prj"), file);
    main->OpenFile(file);
    QApplication::processEvents();
    return qobject_cast<TfrmProjekt*>(main->ActiveChild());
  }
  int Editors() {
    QApplication::processEvents();
    int n = 0;
    for (QMdiSubWindow* w : main->MdiArea()->subWindowList())
      if (qobject_cast<TfrmEditor*>(w->widget())) ++n;
    return n;
  }
  TfrmEditor* Editor() {
    QApplication::processEvents();
    for (QMdiSubWindow* w : main->MdiArea()->subWindowList())
      if (auto* e = qobject_cast<TfrmEditor*>(w->widget())) return e;
    return nullptr;
  }
  static void Add(TfrmProjekt& w, const QString& name) {
    TMemTable& b = w.Zustand().PTabellen.BerichtTabelle;
    b.Append();
    b.FieldByName("Typ").SetAsInteger(icFormular);
    b.FieldByName("Bezeichnung").SetAsString(name);
    b.FieldByName("Variante").SetAsInteger(0);
    b.FieldByName("VarFilter").SetAsInteger(0);
    b.Post();
  }

  TData* saved_ = nullptr;
};

TEST_F(AusgabeFenster, ReportOfTheListOpensInTheEditorAndSaves) {
  TfrmProjekt* w = Open();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  // An empty list: the box, no report window, no document.
  for (TMemTable& b = w->Zustand().PTabellen.BerichtTabelle; !b.IsEmpty();) {
    b.First();
    b.Delete();
  }
  ASSERT_TRUE(main->Action("mmAuswertungBericht")->isEnabled());
  main->Action("mmAuswertungBericht")->trigger();
  EXPECT_EQ(boxes, QStringList{"Es sind noch keine Berichtbausteine zum Erstellen des Berichtes ausgewählt."});
  EXPECT_EQ(Editor(), nullptr);

  boxes.clear();
  Add(*w, "Inhaltsverzeichnis");
  Add(*w, "Kurzergebnisse");
  Add(*w, QString::fromUtf8("Übersicht opake Bauteile"));
  // The delivered layout's letterhead names the client (and the consultant's lines of the settings).
  if (!Data->VarTabelle.Active())
    Data->LoadReferenceTable(*FindReferenceTableDef(QStringLiteral("Var.adb")), QStringLiteral(KALORAD_SOURCE_RESOURCES "/Var.adb"));
  TMemTable& pr = w->Zustand().PTabellen.ProjektTabelle;
  pr.Edit();
  pr.FieldByName("BHAnrede").SetAsString("Frau");
  pr.FieldByName("BHVorname").SetAsString("Erika");
  pr.FieldByName("BHName").SetAsString("Mustermann");
  pr.Post();
  main->Action("btnBericht")->trigger();
  TfrmEditor* e = Editor();
  ASSERT_NE(e, nullptr) << boxes.join("|").toStdString();
  const QString kopf = e->Document().Header()->toPlainText();
  EXPECT_TRUE(kopf.contains("Kunde: Frau Erika Mustermann")) << kopf.toStdString();
  EXPECT_FALSE(kopf.contains("#V")) << kopf.toStdString();
  const QString text = e->Document().Body()->toPlainText();
  for (const char* heading : {"Inhaltsverzeichnis", "Kurzergebnisse", "Übersicht der opaken Bauteile"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading << "\n" << text.toStdString();
  EXPECT_FALSE(e->Modified());
  // Output not to be saved: the editor holds no file name and the file is gone.
  EXPECT_TRUE(e->OpenFilename().isEmpty());
  // Its print jobs (and a PDF printed from them) are named after the project.
  EXPECT_EQ(e->PrintTitle(), w->Zustand().Daten.MeinID);
  ASSERT_FALSE(QFileInfo(w->Zustand().Daten.MeinID).fileName().isEmpty());
  EXPECT_EQ(e->JobTitle(), QStringLiteral("Nuvex Kalorad 2026: ") + QFileInfo(w->Zustand().Daten.MeinID).fileName());
  // Its save and PDF dialogs propose the place it would have been written to.
  const QFileInfo proposed(e->DialogStart(QStringLiteral(".pdf")));
  EXPECT_EQ(proposed.suffix(), "pdf");
  EXPECT_EQ(QDir(proposed.absolutePath()), QDir(w->Zustand().Daten.MeinPath)) << proposed.filePath().toStdString();

  for (const char* ext : {"rtf", "odt"}) {
    const QString path = home.filePath(QStringLiteral("Bericht.") + QLatin1String(ext));
    e->SaveAs(path);
    ASSERT_GT(QFileInfo(path).size(), 0) << ext;
  }
  richtext::TRichDocument back;
  richtext::LoadRtfFile(back, home.filePath("Bericht.rtf"));
  EXPECT_TRUE(back.Body()->toPlainText().contains("Kurzergebnisse"));
  TEditorPdfSettings pdf;
  pdf.Autostart = false;
  e->ExportPdf(home.filePath("Bericht.pdf"), pdf);
  QFile f(home.filePath("Bericht.pdf"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

// A report list never filled (its page never shown) takes the default selection, as the page
// would, and so does the list of a variant that a group of the master data's report takes in;
// writing the report leaves the project unchanged. A list the user emptied on the page stays empty.
TEST_F(AusgabeFenster, ListsNeverFilledTakeTheDefaultSelection) {
  const QByteArray head = "\"ID\",\"Typ\",\"Baustein\",\"Bezeichnung\",\"Variante\",\"SortOrder\",\"Filename\",\"Format\",\"VarFilter\",\r\n";
  for (const auto& [file, form] : {std::pair{"bervor3.sel", "Kurzergebnisse"}, std::pair{"bervor2.sel", "Übersicht opake Bauteile"}}) {
    QFile f(roots.ResourceDir + "/" + file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(head + "\"1\",\"3\",,\"" + QByteArray(form) + "\",\"0\",\"1\",,,\"0\",\r\n");
  }
  TfrmProjekt* w = Open();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  TProjektZustand& z = w->Zustand();
  auto rows = [&z](int varFilter) {
    QStringList names;
    TMemTable& all = z.PTabellen.CalcBerichtTabelle;
    all.Refresh();
    for (all.First(); !all.Eof(); all.Next())
      if (all.FieldByName("VarFilter").AsInteger() == varFilter) names << all.FieldByName("Bezeichnung").AsString();
    return names;
  };
  ASSERT_TRUE(rows(0).isEmpty() && rows(1).isEmpty());
  ASSERT_FALSE(w->Modified());
  main->Action("btnBericht")->trigger();
  TfrmEditor* e = Editor();
  ASSERT_NE(e, nullptr) << boxes.join("|").toStdString();
  EXPECT_TRUE(e->Document().Body()->toPlainText().contains("Kurzergebnisse"));
  EXPECT_EQ(rows(0), QStringList{"Kurzergebnisse"});
  EXPECT_FALSE(w->Modified());
  delete main->MdiArea()->subWindowList().last();

  // The master data's report takes in the variant "Sanierung", whose own list was never filled.
  TMemTable& b = z.PTabellen.BerichtTabelle;
  b.Append();
  b.FieldByName("Typ").SetAsInteger(icVariante);
  b.FieldByName("Bezeichnung").SetAsString("Sanierung");
  b.FieldByName("Variante").SetAsInteger(1);
  b.FieldByName("VarFilter").SetAsInteger(0);
  b.Post();
  w->SetModified(false);
  main->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
  main->Action("btnBericht")->trigger();
  e = Editor();
  ASSERT_NE(e, nullptr) << boxes.join("|").toStdString();
  EXPECT_TRUE(e->Document().Body()->toPlainText().contains(QString::fromUtf8("Übersicht der opaken Bauteile")));
  EXPECT_EQ(rows(1), QStringList{QString::fromUtf8("Übersicht opake Bauteile")});
  EXPECT_FALSE(w->Modified());
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
  delete main->MdiArea()->subWindowList().last();

  // Emptied on the page that shows it: the message, no report.
  main->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
  w->PageSelectPMClick(12);
  QApplication::processEvents();
  z.PTabellen.BerichtTabelle.SetFilter(QStringLiteral("VarFilter=0"));
  TBerichtAuswahl(z).ClearBerichtAuswahl(0);
  main->Action("btnBericht")->trigger();
  EXPECT_EQ(boxes, QStringList{"Es sind noch keine Berichtbausteine zum Erstellen des Berichtes ausgewählt."});
  EXPECT_EQ(Editor(), nullptr);
  // Still empty after the user left the page and came back, and when the report is written from
  // another page.
  boxes.clear();
  w->PageSelectPMClick(0);
  QApplication::processEvents();
  main->Action("btnBericht")->trigger();
  EXPECT_EQ(boxes, QStringList{"Es sind noch keine Berichtbausteine zum Erstellen des Berichtes ausgewählt."});
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_TRUE(rows(0).isEmpty());
  w->PageSelectPMClick(12);
  QApplication::processEvents();
  EXPECT_TRUE(rows(0).isEmpty());
}

TEST_F(AusgabeFenster, ComponentSheetOfTheCurrentConstruction) {
  TfrmProjekt* w = Open();
  ASSERT_NE(w, nullptr);
  // Another page than "Bauteile", or no summer room: no output, and a word why.
  w->PageSelectPMClick(0);
  main->Action("mmAuswertungBauteil")->trigger();
  main->Action("mmAuswertungSommer")->trigger();
  EXPECT_EQ(Editor(), nullptr);
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_TRUE(boxes[0].contains("Bitte wählen Sie zuerst die Seite \"Bauteile\"")) << boxes[0].toStdString();
  EXPECT_TRUE(boxes[1].contains("\"sommerlicher WS\"")) << boxes[1].toStdString();
  w->ShowPage(w->ProjektNotebook->indexOf(w->findChild<QWidget*>("TPSoWS")));
  for (TMemTable& r = w->Zustand().Slots.Slot(0)->RaumTabelle; !r.IsEmpty();) {
    r.First();
    r.Delete();
  }
  boxes.clear();
  main->Action("mmAuswertungSommer")->trigger();
  EXPECT_EQ(boxes, QStringList{"Es ist noch kein Raum für den sommerlichen Wärmeschutz eingegeben."});
  EXPECT_EQ(Editor(), nullptr);
  boxes.clear();

  w->PageSelectPMClick(5);
  TMemTable& aufbau = w->Zustand().Slots.Slot(0)->AufbauTabelle;
  ASSERT_TRUE(aufbau.Locate("Bauteilname", QString::fromUtf8("Außenwand")));
  main->Action("btnBauteil")->trigger();
  TfrmEditor* e = Editor();
  ASSERT_NE(e, nullptr) << boxes.join("|").toStdString();
  const QString text = e->Document().Body()->toPlainText();
  EXPECT_TRUE(text.contains("Bauphysikalische Berechnungen")) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Bauteil: Außenwand")));
  EXPECT_TRUE(text.contains(QString::fromUtf8("pauschal eingetragener U-Wert des Bauteilaufbaus (ohne Berechnung):  0,24 W/(m²K)")))
      << text.toStdString();
}

}  // namespace

TEST_F(AusgabeFenster, TextFileOfTheListIsMergedWithTheProject) {
  if (!Data->VarTabelle.Active())
    Data->LoadReferenceTable(*FindReferenceTableDef(QStringLiteral("Var.adb")), QStringLiteral(KALORAD_SOURCE_RESOURCES "/Var.adb"));
  TfrmProjekt* w = Open();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  TMemTable& b = w->Zustand().PTabellen.BerichtTabelle;
  while (!b.IsEmpty()) {
    b.First();
    b.Delete();
  }
  const QString file = home.filePath("Baustein.txt");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Projekt: #V902 nach dem #V969, Summe [[2*(1,5+#V101)]], falsch [[#V101;;]] Ende\r\n{{#F\"Kurzergebnisse\"}}\r\n");
  f.close();
  TMemTable& p = w->Zustand().PTabellen.ProjektTabelle;
  p.Edit();
  p.FieldByName("Projektbezeichnung").SetAsString("Haus Test");
  p.FieldByName("Variablen").SetAsString("Zuschlag=2;\r\n");
  p.Post();
  b.Append();
  b.FieldByName("Typ").SetAsInteger(icFile);
  b.FieldByName("Bezeichnung").SetAsString("Baustein.txt");
  b.FieldByName("Filename").SetAsString(file);
  b.FieldByName("Variante").SetAsInteger(0);
  b.FieldByName("VarFilter").SetAsInteger(0);
  b.Post();
  main->Action("btnBericht")->trigger();
  TfrmEditor* e = Editor();
  ASSERT_NE(e, nullptr) << boxes.join("|").toStdString();
  const QString text = e->Document().Body()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Projekt: Haus Test nach dem Gebäudeenergiegesetz, Summe 7,00, falsch [Fehler Formel] Ende")))
      << text.toStdString();
  // The form placeholder wrote the form and is gone.
  EXPECT_TRUE(text.contains(QStringLiteral("Kurzergebnisse"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("{{#F")));
}

TEST_F(AusgabeFenster, FormatOfAReportListRow) {
  TfrmProjekt* w = Open();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  w->PageSelectPMClick(12);
  QApplication::processEvents();
  TMemTable& b = w->Zustand().PTabellen.BerichtTabelle;
  while (!b.IsEmpty()) {
    b.First();
    b.Delete();
  }
  Add(*w, "Kurzergebnisse");
  QApplication::processEvents();
  TDataGrid* g = w->Grid(kindBericht);
  ASSERT_NE(g, nullptr);
  auto* format = w->findChild<QPushButton*>(QStringLiteral("btnFormat"));
  ASSERT_TRUE(format && format->isEnabled());
  // Nothing selected: refused.
  g->selectionModel()->clearSelection();
  format->click();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0].startsWith("Es muss genau ein Baustein"));
  g->selectionModel()->select(g->Model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  bool headlineEnabled = true;
  ProjektDialogAnswer = [&headlineEnabled](QDialog& d) {
    auto* dlg = static_cast<TfrmBausteinFormat*>(&d);
    headlineEnabled = dlg->HeadlineCheckBox->isEnabled();
    dlg->LinecontCheckBox->setChecked(false);
    dlg->NewBeforeCheckBox->setChecked(true);
    dlg->NewAfterCheckBox->setChecked(true);
    dlg->done(QDialog::Accepted);
    return int(QDialog::Accepted);
  };
  format->click();
  ProjektDialogAnswer = nullptr;
  EXPECT_FALSE(headlineEnabled);  // a form: the heading box is off
  b.First();
  EXPECT_EQ(b.FieldByName("Format").AsInteger() & ~fbHeadline, fbNewbefore | fbNewafter);
  EXPECT_TRUE(w->Modified());
}

namespace {

// The report page as a user works it: the pop-up menu of the list and of the tree, the double
// click that previews a row, and "Bearbeiten" on a form, which opens its format.
TEST_F(AusgabeFenster, PopupMenusDoubleClickAndEditingAForm) {
  TfrmProjekt* w = Open();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  w->PageSelectPMClick(12);
  QApplication::processEvents();
  TMemTable& b = w->Zustand().PTabellen.BerichtTabelle;
  while (!b.IsEmpty()) {
    b.First();
    b.Delete();
  }
  Add(*w, "Kurzergebnisse");
  QApplication::processEvents();
  TDataGrid* g = w->Grid(kindBericht);
  ASSERT_NE(g, nullptr);
  g->selectionModel()->select(g->Model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

  // "Bearbeiten" on a form: its format dialog.
  bool formatShown = false;
  ProjektDialogAnswer = [&formatShown](QDialog& d) {
    formatShown = dynamic_cast<TfrmBausteinFormat*>(&d) != nullptr;
    d.done(QDialog::Rejected);
    return int(QDialog::Rejected);
  };
  w->findChild<QPushButton*>(QStringLiteral("btnBerichtBearbeiten"))->click();
  ProjektDialogAnswer = nullptr;
  EXPECT_TRUE(formatShown);

  // The list's pop-up menu: its entries; "Vorschau ..." previews the row in an editor window.
  QStringList entries;
  auto pick = [&entries](const QString& entry) {
    QTimer::singleShot(50, [&entries, entry] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* a : menu->actions())
        if (!a->isSeparator()) entries << a->text();
      for (QAction* a : menu->actions())
        if (a->text() == entry) {
          menu->close();
          a->trigger();
          return;
        }
      menu->close();
    });
  };
  pick(QStringLiteral("Vorschau ..."));
  emit g->customContextMenuRequested(QPoint(5, 5));
  EXPECT_EQ(entries, QStringList({"Text bearbeiten ...", "Format bearbeiten ...", "Vorschau ...", QString::fromUtf8("Löschen"),
                                  QString::fromUtf8("Alles Löschen")}));
  TfrmEditor* preview = Editor();
  ASSERT_NE(preview, nullptr) << boxes.join("|").toStdString();
  EXPECT_TRUE(preview->Document().Body()->toPlainText().contains("Kurzergebnisse"));
  ASSERT_EQ(Editors(), 1);

  // A double click in the list previews as well.
  emit g->doubleClicked(g->Model()->index(0, 1));
  EXPECT_EQ(Editors(), 2) << boxes.join("|").toStdString();

  // The tree's pop-up menu previews the chosen module.
  auto* tree = w->findChild<QTreeWidget*>(QStringLiteral("srcList"));
  ASSERT_NE(tree, nullptr);
  QTreeWidgetItem* form = nullptr;
  for (int i = 0; i < tree->topLevelItemCount() && !form; ++i)
    for (int c = 0; c < tree->topLevelItem(i)->childCount(); ++c)
      if (tree->topLevelItem(i)->child(c)->text(0) == "Kurzergebnisse") form = tree->topLevelItem(i)->child(c);
  ASSERT_NE(form, nullptr);
  tree->setCurrentItem(form);
  entries.clear();
  pick(QStringLiteral("Vorschau ..."));
  emit tree->customContextMenuRequested(QPoint(5, 5));
  EXPECT_EQ(entries, QStringList({"Vorschau ..."}));
  EXPECT_EQ(Editors(), 3);
}

// The report list names its modules in full: "Übersicht transparente Bauteile" and "Übersicht
// Anlagentechnik" read alike when cut after "Übersicht", and the tree beside it shows its longest
// names whole as well (scrolling sideways where it is too narrow).
TEST_F(AusgabeFenster, ListAndTreeShowTheModulesNamesWhole) {
  TfrmProjekt* w = Open();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  w->resize(1000, 600);
  w->PageSelectPMClick(12);
  QApplication::processEvents();
  TMemTable& b = w->Zustand().PTabellen.BerichtTabelle;
  while (!b.IsEmpty()) {
    b.First();
    b.Delete();
  }
  Add(*w, QString::fromUtf8("Übersicht transparente Bauteile"));
  Add(*w, QString::fromUtf8("Übersicht Anlagentechnik"));
  QApplication::processEvents();
  TDataGrid* g = w->Grid(kindBericht);
  ASSERT_NE(g, nullptr);
  const int c = g->ColumnOfField("Bezeichnung");
  const int text = g->fontMetrics().horizontalAdvance(QString::fromUtf8("Übersicht transparente Bauteile"));
  EXPECT_GT(g->horizontalHeader()->sectionSize(c), text);

  auto* tree = w->findChild<QTreeWidget*>(QStringLiteral("srcList"));
  ASSERT_NE(tree, nullptr);
  int longest = 0;
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    for (int k = 0; k < tree->topLevelItem(i)->childCount(); ++k)
      longest = std::max(longest, tree->fontMetrics().horizontalAdvance(tree->topLevelItem(i)->child(k)->text(0)));
  ASSERT_GT(longest, 0);
  tree->expandAll();
  QApplication::processEvents();
  EXPECT_GT(tree->columnWidth(0), longest + tree->indentation());
}

}  // namespace
