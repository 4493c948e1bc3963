// The project window as a user drives it: a new residential project edited through the grids,
// saved, closed and opened again; the modified mark, undo and the close question.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <clocale>
#include <string>

#include "../frame/FrameFixture.h"
#include "TestSupport.h"
#include "app/Main.h"
#include "app/ContextHints.h"
#include "app/project/Projekt.h"
#include "app/project/ProjektFensterZustand.h"
#include "app/project/TextBausteinKontext.h"
#include "app/project/dialogs/ProjektDialoge.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "components/library/Datenmodul.h"
#include "components/library/ReferenceTables.h"
#include <QTableWidget>
#include <QTextDocument>
#include "project/state/BerichtAuswahl.h"
#include "shared/AppFolders.h"
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include "app/indicators/IndicatorPanels.h"
#include "dataui/DataGrid.h"
#include "dataui/DataGridModel.h"
#include "dataui/DBControls.h"
#include "dataui/DBNavigator.h"
#include "memtable/MemField.h"
#include "memtable/MemTableModel.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/tables/PrjTables2.h"
#include "project/storage/ProjektDatei.h"
#include "shared/Globals.h"

namespace {

class ProjektWindow : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    StartMain();
    // Every message box is noted and answered with its default button.
    AnswerBoxes(QMessageBox::NoButton, 20);
  }
  static TProjektFensterZustand& State(TfrmProjekt& w) { return static_cast<TProjektFensterZustand&>(w.Zustand()); }

  // Types a value into the cell of a field of a grid row, as the in-place editor does.
  static bool Type(TDataGrid& grid, int row, const QString& field, const QVariant& value) {
    return grid.Model()->setData(grid.Model()->index(row, grid.ColumnOfField(field)), value, Qt::EditRole);
  }
  // Appends a row through the navigator, fills it in the grid's new row and posts it.
  void AddRow(TfrmProjekt& w, int kind, const QVariantMap& values) {
    TDataGrid* grid = w.Grid(kind);
    ASSERT_NE(grid->Model(), nullptr);
    w.Navigator(kind)->Append();
    const int row = grid->Model()->rowCount() - 1;
    for (auto it = values.begin(); it != values.end(); ++it) ASSERT_TRUE(Type(*grid, row, it.key(), it.value()))
          << it.key().toStdString() << static_cast<TDataGridModel*>(grid->Model())->ErrorText(row).toStdString() << boxes.join("|").toStdString();
    w.Navigator(kind)->PostRecord();
    ASSERT_EQ(grid->DataSet()->State(), dsBrowse) << boxes.join("|").toStdString();
  }
  static QVariant Value(TMemTable& t, const QString& key, const QVariant& id, const QString& field) {
    return t.Lookup(key, {id}, field);
  }

};

TEST_F(ProjektWindow, NewResidentialProjectEditedSavedAndReopened) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  TPrjTables2& slot = *w->Zustand().Slots.Slot(0);
  EXPECT_EQ(Value(slot.ZonenTabelle, "Bezeichnung", "Wohnbereich", "ID").toInt(), 5);
  EXPECT_EQ(w->windowTitle(), "Neues Projekt DIN18599 (Stammdaten)");
  EXPECT_FALSE(w->Modified());
  EXPECT_TRUE(main->Action("mmSpeichernUnterProjekt")->isEnabled());

  // The client on the master data page.
  const QList<QPair<QString, QString>> kunde = {{"BHAnrede", "Frau"}, {"BHVorname", "Erika"}, {"BHName", "Mustermann"},
                                                {"BHStraße", "Lindenweg 3"}, {"BHTelefon", "0761 12345"},
                                                {"BHEMail", "erika@example.org"}};
  for (const auto& [field, text] : kunde) {
    auto* e = w->findChild<TDBEdit*>("dbedt" + field);
    ASSERT_NE(e, nullptr) << field.toStdString();
    EXPECT_TRUE(e->isVisibleTo(w));
    e->setText(text);
    e->setModified(true);
    emit e->returnPressed();
  }
  w->PageSelectPMClick(5);  // Bauteile, sub-page "Aufbauten"
  AddRow(*w, kindAufbau, {{"Bauteilname", "Außenwand"}, {"UWert", "0,24"}});
  const int aufbau = slot.AufbauTabelle.FieldByName("ID").AsInteger();
  static_cast<QTabWidget*>(w->ProjektNotebook->currentWidget())->setCurrentIndex(1);
  AddRow(*w, kindFlaechen, {{"Bauteilname", "Wand Süd"}, {"Flaeche", "12,5"}, {"AufbauID", aufbau}, {"Ausrichtung", 1}});
  const int wand = slot.FlaechenTabelle.FieldByName("ID").AsInteger();
  w->PageSelectPMClick(6);  // Fenster
  AddRow(*w, kindFAufbau, {{"Bauteilname", "Zweifach"}, {"Ug", "1,1"}, {"G", "0,6"}, {"Uf", "1,3"}});
  const int fAufbau = slot.FAufbauTabelle.FieldByName("ID").AsInteger();
  static_cast<QTabWidget*>(w->ProjektNotebook->currentWidget())->setCurrentIndex(1);
  AddRow(*w, kindFenster, {{"Bauteilname", "Fenster 1"}, {"Flaeche", "2,25"}, {"AufbauID", fAufbau}, {"BauteilNr", wand}});
  // The window took its orientation from the element.
  EXPECT_EQ(slot.FensterTabelle.FieldByName("Ausrichtung").AsInteger(), 1);
  EXPECT_TRUE(w->Modified());
  EXPECT_EQ(main->StatusPanel(1)->text(), "M");

  const QString file = home.filePath("Haus.prj");
  w->AskSaveFileName = [&] { return file; };
  main->Action("mmSpeichernProjekt")->trigger();
  EXPECT_TRUE(QFileInfo(file).isFile());
  EXPECT_FALSE(w->Modified());
  EXPECT_EQ(w->windowTitle(), QDir::cleanPath(home.filePath("Haus")) + " (Stammdaten)");
  main->MdiArea()->closeAllSubWindows();
  QApplication::processEvents();
  EXPECT_TRUE(main->MdiArea()->subWindowList().isEmpty());
  EXPECT_EQ(main->MRUList.Items().value(0), QFileInfo(file).absoluteFilePath());
  EXPECT_FALSE(main->Action("mmSpeichernUnterProjekt")->isEnabled());

  main->OpenFile(file);
  TfrmProjekt* r = ActiveProject();
  ASSERT_NE(r, nullptr);
  TPrjTables2& s = *r->Zustand().Slots.Slot(0);
  EXPECT_FALSE(r->Modified());
  EXPECT_EQ(Value(s.ZonenTabelle, "ID", 5, "Bezeichnung").toString(), "Wohnbereich");
  EXPECT_EQ(Value(s.AufbauTabelle, "ID", aufbau, "Bauteilname").toString(), "Außenwand");
  EXPECT_DOUBLE_EQ(Value(s.AufbauTabelle, "ID", aufbau, "UWert").toDouble(), 0.24);
  EXPECT_EQ(Value(s.FlaechenTabelle, "ID", wand, "Bauteilname").toString(), "Wand Süd");
  EXPECT_DOUBLE_EQ(Value(s.FlaechenTabelle, "ID", wand, "Flaeche").toDouble(), 12.5);
  EXPECT_EQ(Value(s.FlaechenTabelle, "ID", wand, "AufbauID").toInt(), aufbau);
  EXPECT_DOUBLE_EQ(Value(s.FAufbauTabelle, "ID", fAufbau, "Ug").toDouble(), 1.1);
  EXPECT_EQ(Value(s.FensterTabelle, "Bauteilname", "Fenster 1", "BauteilNr").toInt(), wand);
  EXPECT_DOUBLE_EQ(Value(s.FensterTabelle, "Bauteilname", "Fenster 1", "Flaeche").toDouble(), 2.25);
  for (const auto& [field, text] : kunde)
    EXPECT_EQ(r->Zustand().PTabellen.ProjektTabelle.FieldByName(field).AsString(), text) << field.toStdString();
}

// Consultants run the program under de_DE.UTF-8, where the C library reads "1.5" as 1 and stops:
// a new project, its typed values and the saved file must not depend on it.
TEST_F(ProjektWindow, GermanLocaleCreatesSavesAndReopensAProject) {
  struct TLocale {
    std::string before = std::setlocale(LC_ALL, nullptr);
    ~TLocale() { std::setlocale(LC_ALL, before.c_str()); }
  } restore;
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "locale de_DE.UTF-8 missing: run scripts/setup";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");

  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  TPrjTables2& slot = *w->Zustand().Slots.Slot(0);
  EXPECT_DOUBLE_EQ(w->Zustand().PTabellen.ProjektTabelle.FieldByName("GroundLamda").AsFloat(), 1.5);
  EXPECT_DOUBLE_EQ(Value(slot.ZonenTabelle, "ID", 5, "Luftwechsel").toDouble(), 0.7);
  w->PageSelectPMClick(5);
  AddRow(*w, kindAufbau, {{"Bauteilname", "Außenwand"}, {"UWert", "1,5"}});
  const int aufbau = slot.AufbauTabelle.FieldByName("ID").AsInteger();
  static_cast<QTabWidget*>(w->ProjektNotebook->currentWidget())->setCurrentIndex(1);
  AddRow(*w, kindFlaechen, {{"Bauteilname", "Wand"}, {"Flaeche", "0,7"}, {"AufbauID", aufbau}, {"Ausrichtung", 1}});
  const int wand = slot.FlaechenTabelle.FieldByName("ID").AsInteger();

  const QString file = home.filePath("Haus.prj");
  w->AskSaveFileName = [&] { return file; };
  main->Action("mmSpeichernProjekt")->trigger();
  ASSERT_FALSE(w->Modified()) << boxes.join("|").toStdString();
  main->MdiArea()->closeAllSubWindows();
  QApplication::processEvents();

  main->OpenFile(file);
  TfrmProjekt* r = ActiveProject();
  ASSERT_NE(r, nullptr) << boxes.join("|").toStdString();
  TPrjTables2& s = *r->Zustand().Slots.Slot(0);
  EXPECT_DOUBLE_EQ(r->Zustand().PTabellen.ProjektTabelle.FieldByName("GroundLamda").AsFloat(), 1.5);
  EXPECT_DOUBLE_EQ(Value(s.ZonenTabelle, "ID", 5, "Luftwechsel").toDouble(), 0.7);
  EXPECT_DOUBLE_EQ(Value(s.AufbauTabelle, "ID", aufbau, "UWert").toDouble(), 1.5);
  EXPECT_DOUBLE_EQ(Value(s.FlaechenTabelle, "ID", wand, "Flaeche").toDouble(), 0.7);
  EXPECT_TRUE(boxes.filter("Fehler").isEmpty()) << boxes.join("|").toStdString();
}

// Grids name their columns in German and keep stored internals (formula memos, switches) hidden.
TEST_F(ProjektWindow, GridColumnsCarryCaptionsAndHideInternals) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  TDataGrid* g = w->Grid(kindZonen);
  ASSERT_NE(g->Model(), nullptr);
  auto header = [g](const char* field) { return g->Model()->headerData(g->ColumnOfField(field), Qt::Horizontal).toString(); };
  EXPECT_EQ(header("Wohnflaeche"), "Wohnfläche [m²]");
  EXPECT_EQ(header("Bezeichnung"), "Bezeichnung");
  for (const char* internal : {"FMemo", "FMemoUsed", "GUID"}) {
    ASSERT_GE(g->ColumnOfField(internal), 0) << internal;
    EXPECT_TRUE(g->isColumnHidden(g->ColumnOfField(internal))) << internal;
  }
  EXPECT_FALSE(g->isColumnHidden(g->ColumnOfField("Wohnflaeche")));
}

// The page "LCA": a life-cycle position chooses its process by name from the library's processes
// (it is stored by its identifier, which the consultant never sees) and takes the process's unit
// and service life; its kind is chosen by name too.
TEST_F(ProjektWindow, LifeCyclePositionChoosesItsProcessByName) {
  TData d;
  for (const char* f : {"QNGMaterial.adb", "QNGTypes.adb"})
    d.LoadReferenceTable(*FindReferenceTableDef(f), QDir(QStringLiteral(KALORAD_SOURCE_RESOURCES)).filePath(f));
  struct TBack {
    TData* saved = Data;
    ~TBack() { Data = saved; }
  } back;
  Data = &d;
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  w->Zustand().Daten.Optionen.QNG_LCA = true;
  w->ShowPage(12);  // "LCA"
  QApplication::processEvents();
  TDataGrid* g = w->Grid(kindQNG);
  ASSERT_NE(g->Model(), nullptr);
  const int process = g->ColumnOfField("GUID");
  ASSERT_GE(process, 0);
  EXPECT_FALSE(g->isColumnHidden(process));
  EXPECT_EQ(g->Model()->headerData(process, Qt::Horizontal).toString(), "Prozess");
  const QVariant beschlag = d.QNGMaterialTabelle.Lookup("Bezeichnung", {"Fensterbeschlag"}, "GUID");
  ASSERT_TRUE(beschlag.isValid());
  w->Navigator(kindQNG)->Append();
  const int row = g->Model()->rowCount() - 1;
  ASSERT_TRUE(Type(*g, row, "Bezeichnung", "Beschläge Haustür"));
  ASSERT_TRUE(Type(*g, row, "Typ", 25));
  ASSERT_TRUE(Type(*g, row, "GUID", beschlag));
  w->Navigator(kindQNG)->PostRecord();
  TMemTable& p = *g->DataSet();
  ASSERT_EQ(p.State(), dsBrowse) << boxes.join("|").toStdString();
  EXPECT_EQ(p.FieldByName("GUID").AsString(), beschlag.toString());
  EXPECT_EQ(p.FieldByName("Einheit").AsString(), "Stück");
  EXPECT_EQ(p.FieldByName("ND").AsInteger(), 30);
  EXPECT_EQ(g->CellText(row, "GUID"), "Fensterbeschlag");
  EXPECT_EQ(g->CellText(row, "Typ"), "Beschläge");
  // The positions of the window constructions show their process by name alike.
  TDataGrid* f = w->Grid(kindQNGF);
  ASSERT_NE(f->Model(), nullptr);
  EXPECT_FALSE(f->isColumnHidden(f->ColumnOfField("GUID")));
  EXPECT_EQ(f->Model()->headerData(f->ColumnOfField("GUID"), Qt::Horizontal).toString(), "Prozess");
}

TEST_F(ProjektWindow, EditMarksModifiedAndUndoRestoresValueAndMark) {
  TfrmProjekt* w = NewProject("NeuProjektNWG");
  ASSERT_NE(w, nullptr);
  w->PageSelectPMClick(3);  // Zonen
  AddRow(*w, kindZonen, {{"Bezeichnung", "Büro"}});
  TMemTable& zonen = w->Zustand().Slots.Slot(0)->ZonenTabelle;
  const int id = zonen.FieldByName("ID").AsInteger();
  w->AskSaveFileName = [] { return QString(); };
  main->Action("mmSpeichernUnterProjekt")->trigger();  // no name chosen: nothing happens
  EXPECT_TRUE(w->Modified());
  w->AskSaveFileName = [&] { return home.filePath("Buero.prj"); };
  ASSERT_TRUE(w->Save());
  EXPECT_FALSE(w->Modified());

  TDataGrid* grid = w->Grid(kindZonen);
  ASSERT_TRUE(Type(*grid, grid->DataSet()->RecNo() - 1, "Bezeichnung", "Besprechung"));
  EXPECT_TRUE(w->Modified());
  EXPECT_TRUE(main->Action("btnUndo")->isEnabled());
  main->Action("btnUndo")->trigger();
  TMemTable& restored = w->Zustand().Slots.Slot(0)->ZonenTabelle;
  EXPECT_EQ(Value(restored, "ID", id, "Bezeichnung").toString(), "Büro");
  EXPECT_FALSE(w->Modified());
  // The hint of the undo button names the change it would undo (the text before ";").
  QToolButton* undoButton = nullptr;
  for (QToolButton* b : main->findChildren<QToolButton*>())
    if (b->defaultAction() == main->Action("btnUndo")) undoButton = b;
  ASSERT_NE(undoButton, nullptr);
  QString hint = "Undo";
  EXPECT_EQ(UndoCommandHint(w->Undo(), true, main->Action("btnRedo")->isEnabled()).left(18), "Wiederherstellen: ");
  main->Action("btnRedo")->trigger();
  EXPECT_EQ(Value(w->Zustand().Slots.Slot(0)->ZonenTabelle, "ID", id, "Bezeichnung").toString(), "Besprechung");
  EXPECT_TRUE(w->Modified());
  ASSERT_TRUE(AdjustContextHint(undoButton, hint));
  EXPECT_TRUE(hint.startsWith("Rückgängig: ")) << hint.toStdString();
  EXPECT_FALSE(hint.contains(';'));
}

TEST_F(ProjektWindow, CancelledOrFailedSaveOnCloseKeepsWindowAndEdits) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  auto* edit = w->findChild<TDBEdit*>("dbedtProjektbezeichnung");
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  edit->setText("Haus Müller");
  edit->setModified(true);
  edit->clearFocus();
  QApplication::processEvents();
  QStringList asked;
  // Cancel on the question; then Yes with the name dialog cancelled; then Yes with a folder
  // that cannot be written.
  const QList<std::pair<int, QString>> cases = {
      {QMessageBox::Cancel, QString()}, {QMessageBox::Yes, QString()}, {QMessageBox::Yes, "/proc/kalorad/x.prj"}};
  for (const auto& [answer, name] : cases) {
    w->AskSaveChanges = [&, answer](const QString& text) {
      asked << text;
      return answer;
    };
    w->AskSaveFileName = [name] { return name; };
    main->MdiArea()->activeSubWindow()->close();
    QApplication::processEvents();
    ASSERT_EQ(main->MdiArea()->subWindowList().size(), 1) << answer << name.toStdString();
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->Zustand().PTabellen.ProjektTabelle.FieldByName("Projektbezeichnung").AsString(), "Haus Müller");
  }
  EXPECT_EQ(asked.value(0), "Änderungen im Projekt Neues Projekt DIN18599 speichern?");  // as the title names it
  const QString temp = w->TempDir();
  EXPECT_TRUE(QDir(temp).exists());
  w->AskSaveChanges = [](const QString&) { return int(QMessageBox::No); };
  main->MdiArea()->activeSubWindow()->close();
  QApplication::processEvents();
  EXPECT_TRUE(main->MdiArea()->subWindowList().isEmpty());
  EXPECT_FALSE(QDir(temp).exists());
}

// A file of an earlier version, opened and saved under a new name at the question that follows
// the reading: the window holds the new file, and its next save leaves the old file as it was.
TEST_F(ProjektWindow, OlderFileSavedUnderANewNameWhileOpeningKeepsThatName) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  const QString old = home.filePath("alt.prj");
  w->AskSaveFileName = [&] { return old; };
  ASSERT_TRUE(w->SaveAsClick());
  main->MdiArea()->closeAllSubWindows();
  QApplication::processEvents();
  {
    const TZipReader current = TZipReader::FromFile(old);
    QFile out(old);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    TZipWriter zip(&out);
    for (const TZipEntry& e : current.Entries()) {
      QByteArray data = current.Read(e.Name);
      if (e.Name == "PrjVerInfo.xml") data.replace("<Version>2600</Version>", "<Version>2500</Version>");
      zip.Add(e.Name, data);
    }
    zip.Close();
  }
  const QByteArray oldBytes = ReadFileBytes(old);
  const QString renamed = home.filePath("neu.prj");
  QStringList asked;
  // The name dialog of the window being opened answers with the new name.
  AnswerModals(
      [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        asked << box->text();
        if (auto* opening = qobject_cast<TfrmProjekt*>(box->parentWidget())) opening->AskSaveFileName = [&] { return renamed; };
        box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->done(QMessageBox::Ok);
      },
      20);
  main->OpenFile(old);
  TfrmProjekt* r = ActiveProject();
  ASSERT_NE(r, nullptr) << asked.join("|").toStdString();
  ASSERT_EQ(asked.size(), 2) << asked.join("|").toStdString();
  EXPECT_TRUE(asked[1].startsWith("Diese Datei kann nach dem Speichern von der früheren Version nicht mehr geöffnet werden."));
  ASSERT_TRUE(QFileInfo(renamed).isFile());
  EXPECT_TRUE(IsSameProjektFile(r->Zustand().Daten.MeinFile, renamed)) << r->Zustand().Daten.MeinFile.toStdString();
  EXPECT_EQ(r->windowTitle(), QDir::cleanPath(home.filePath("neu")) + " (Stammdaten)");

  r->PageSelectPMClick(5);  // Bauteile, sub-page "Aufbauten"
  AddRow(*r, kindAufbau, {{"Bauteilname", "Innenwand Müller"}, {"UWert", "1,5"}});
  ASSERT_TRUE(r->Modified());
  main->Action("mmSpeichernProjekt")->trigger();
  EXPECT_FALSE(r->Modified());
  EXPECT_EQ(ReadFileBytes(old), oldBytes);
  EXPECT_FALSE(QFileInfo(home.filePath("alt.bak")).exists());
  EXPECT_TRUE(TZipReader::FromFile(renamed).Read("Constructions0.csv").contains("Innenwand Müller"));
}

// Closing the last project empties what the main window showed of it.
TEST_F(ProjektWindow, ClosingEmptiesTheIndicators) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  TIndicatorPanels* p = main->Indicators();
  ASSERT_NE(p, nullptr);
  p->SettoolQp(120);
  p->SettoolHt(0.4f);
  p->SettoolKfW(true);
  p->SetSonderStatus(0, sostOK);
  p->PrefixZulQp = QStringLiteral("max.");
  p->FiSFPEColors[3] = 0x00FF00;
  p->FiSFPEH = QStringLiteral("C");
  main->StatusPanel(1)->setText("M");
  w->AskSaveChanges = [](const QString&) { return int(QMessageBox::No); };
  main->MdiArea()->activeSubWindow()->close();
  QApplication::processEvents();
  ASSERT_TRUE(main->MdiArea()->subWindowList().isEmpty());
  EXPECT_EQ(p->toolQp(), 0);
  EXPECT_EQ(p->toolHt(), 0);
  EXPECT_FALSE(p->toolKfW());
  EXPECT_EQ(p->SonderStatus(0), sostNone);
  EXPECT_EQ(p->SonderStatus(1), sostNone);
  EXPECT_EQ(p->PrefixZulQp, QStringLiteral("zul."));
  EXPECT_EQ(p->FiSFPEColors[3], 0);
  EXPECT_TRUE(p->FiSFPEH.isEmpty());
  for (int i : {1, 3, 4, 5}) EXPECT_TRUE(main->StatusPanel(i)->text().isEmpty()) << i;
}

TEST_F(ProjektWindow, DraggedRowsAndHeaderClicksKeepTheirOrder) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr);
  w->PageSelectPMClick(5);  // Bauteile, "Aufbauten"
  for (const char* name : {"A", "B", "C", "D", "E"}) AddRow(*w, kindAufbau, {{"Bauteilname", name}, {"UWert", "0,3"}});
  TMemTable& t = w->Zustand().Slots.Slot(0)->AufbauTabelle;
  auto orders = [&] {
    QList<int> out;
    for (const char* name : {"A", "B", "C", "D", "E"}) out << t.Lookup("Bauteilname", {name}, "SortOrder").toInt();
    return out;
  };
  w->ReorderRows(kindAufbau, 2, 0);  // the third row onto the first
  EXPECT_EQ(orders(), (QList<int>{1, 2, 0, 3, 4}));
  w->ReorderRows(kindAufbau, 0, 2);  // now C, A, B, D, E: the first onto the third
  EXPECT_EQ(orders(), (QList<int>{0, 1, 2, 3, 4}));  // C gets 2, A 0, B 1
  const TSortInfo& info = w->Zustand().Daten.PrjSortInfo.At(0, kindAufbau);
  EXPECT_EQ(info.FieldName, "SortOrder");
  EXPECT_EQ(info.SortOrder, 1);
  w->ColumnHeaderClick(kindAufbau, "Bauteilname");
  EXPECT_EQ(info.FieldName, "Bauteilname");
  EXPECT_EQ(info.SortOrder, 1);
  w->ColumnHeaderClick(kindAufbau, "Bauteilname");
  EXPECT_EQ(info.SortOrder, 2);
  EXPECT_TRUE(w->Modified());
}

}  // namespace

// The outputs the system does not write keep their commands disabled whatever project is active,
// the report and certificate-archive commands follow the active project window;
// the evaluation menu follows the active window; debug mode shows the record IDs.
TEST_F(ProjektWindow, CommandsWithoutOutputStayDisabledAndDebugShowsIDs) {
  const QStringList reports = {"mmAuswertungBericht", "mmAuswertungBauteil", "mmAuswertungKurz", "mmAuswertungSommer",
                               "mmAuswertungSondernachweis", "btnBericht", "btnBauteil", "btnSondernachweis", "btnErgebnis",
                               "mmProjektArchiv", "mmPDeleteEAW"};
  for (const QString& name : reports) EXPECT_FALSE(main->Action(name)->isEnabled()) << name.toStdString();
  auto* auswertung = main->findChild<QMenu*>(QStringLiteral("mmAuswertung"));
  ASSERT_NE(auswertung, nullptr);
  EXPECT_FALSE(auswertung->isEnabled());
  DebugMode = true;
  TfrmProjekt* w = NewProject();
  DebugMode = false;
  ASSERT_NE(w, nullptr);
  for (const QString& name : reports) EXPECT_TRUE(main->Action(name)->isEnabled()) << name.toStdString();
  EXPECT_TRUE(auswertung->isEnabled());
  EXPECT_TRUE(main->Action("mmAuswertungDetail")->isEnabled());
  EXPECT_FALSE(main->Action("mmKernelINI")->isVisible());
  EXPECT_TRUE(main->Action("mmProjekt1")->isEnabled());

  w->PageSelectPMClick(3);
  QApplication::processEvents();
  auto* id = w->findChild<TDBEdit*>(QStringLiteral("dbedtID3"));
  ASSERT_NE(id, nullptr);
  EXPECT_TRUE(id->isVisible());
  EXPECT_EQ(id->text(), QStringLiteral("5"));  // the zone "Wohnbereich"
  EXPECT_TRUE(id->isReadOnly());
  for (const char* name : {"dbedtID", "dbedtID2", "dbedtID5", "dbedtID6", "dbedtID8", "dbedtID9"})
    EXPECT_NE(w->findChild<TDBEdit*>(QLatin1String(name)), nullptr) << name;

  w->AskSaveChanges = [](const QString&) { return int(QMessageBox::No); };
  main->MdiArea()->activeSubWindow()->close();
  QApplication::processEvents();
  EXPECT_FALSE(auswertung->isEnabled());
}

TEST_F(ProjektWindow, NewProjectAndReportPageTakeTheDefaultSelections) {
  const QByteArray header = "\"ID\",\"Typ\",\"Baustein\",\"Bezeichnung\",\"Variante\",\"SortOrder\",\"Filename\",\"Format\",\"VarFilter\",\r\n";
  auto write = [&](const QString& name, const QByteArray& rows) {
    QFile f(roots.ResourceDir + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(header + rows);
  };
  write("bervor5.sel", "\"1\",\"3\",,\"Deckblatt\",\"0\",\"0\",,,\"0\",\r\n\"2\",\"0\",,\"Inhaltsverzeichnis\",\"0\",\"1\",,,\"0\",\r\n");
  write("bervor3.sel", "\"1\",\"0\",,\"Anhang\",\"0\",\"0\",,,\"0\",\r\n");
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  TMemTable& liste = w->Zustand().PTabellen.BerichtTabelle;
  auto names = [&] {
    QStringList n;
    for (liste.First(); !liste.Eof(); liste.Next()) n << liste.FieldByName("Bezeichnung").AsString();
    return n;
  };
  EXPECT_EQ(names(), QStringList({"Deckblatt", "Inhaltsverzeichnis"}));
  EXPECT_FALSE(w->Modified());

  // Entering the report page with an empty list loads the master data's default selection.
  TBerichtAuswahl(w->Zustand()).ClearBerichtAuswahl(0);
  w->PageSelectPMClick(12);
  QApplication::processEvents();
  EXPECT_EQ(names(), QStringList({"Anhang"}));
  EXPECT_EQ(w->Grid(kindBericht)->Model()->rowCount(), 1);

  // "als Vorgabe speichern" on leaving the page: the user's copy changes, the delivered file not.
  auto* vorgabe = w->findChild<QCheckBox*>(QStringLiteral("cbVorgabe"));
  ASSERT_NE(vorgabe, nullptr);
  TBerichtAuswahl(w->Zustand()).ClearBerichtAuswahl(0);
  vorgabe->setChecked(true);
  w->PageSelectPMClick(0);
  QApplication::processEvents();
  EXPECT_FALSE(vorgabe->isChecked());
  const QString saved = ResourceFile("bervor3.sel");
  EXPECT_NE(QFileInfo(saved).absolutePath(), QFileInfo(roots.ResourceDir).absoluteFilePath());
  QFile f(saved);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), header);
  QFile delivered(roots.ResourceDir + "/bervor3.sel");
  ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
  EXPECT_TRUE(delivered.readAll().contains("Anhang"));
  w->AskSaveChanges = [](const QString&) { return int(QMessageBox::No); };
}

TEST_F(ProjektWindow, ReportPageRemovesExactlyTheSelectedRows) {
  TfrmProjekt* w = NewProject("NeuProjektNWG");
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  w->PageSelectPMClick(12);
  QApplication::processEvents();
  auto* entfernen = w->findChild<QPushButton*>(QStringLiteral("ExcludeBtn"));
  auto* loeschen = w->findChild<QPushButton*>(QStringLiteral("ExclAllBtn"));
  ASSERT_NE(entfernen, nullptr);
  EXPECT_FALSE(entfernen->isEnabled());
  EXPECT_FALSE(loeschen->isEnabled());

  TMemTable& liste = w->Zustand().PTabellen.BerichtTabelle;
  for (const char* name : {"A", "B", "C", "D", "E"}) {
    liste.Append();  // ID and position from the list's new-record handling
    liste.FieldByName("Bezeichnung").SetAsString(name);
    liste.FieldByName("Typ").SetAsInteger(0);
    liste.Post();
  }
  QApplication::processEvents();
  EXPECT_TRUE(entfernen->isEnabled());
  TDataGrid* g = w->Grid(kindBericht);
  ASSERT_EQ(g->Model()->rowCount(), 5);
  g->selectionModel()->clearSelection();
  for (int row : {0, 2, 4})
    g->selectionModel()->select(g->Model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  entfernen->click();
  QStringList left;
  for (liste.First(); !liste.Eof(); liste.Next()) left << liste.FieldByName("Bezeichnung").AsString();
  EXPECT_EQ(left, QStringList({"B", "D"}));
  EXPECT_TRUE(w->Modified());
  w->AskSaveChanges = [](const QString&) { return int(QMessageBox::No); };
}

TEST_F(ProjektWindow, UserVariablesReachTheTextBlockMerge) {
  TfrmProjekt* w = NewProject();
  ASSERT_NE(w, nullptr) << boxes.join("|").toStdString();
  auto* knopf = w->findChild<QPushButton*>(QStringLiteral("cxButton4"));
  ASSERT_NE(knopf, nullptr);
  ProjektDialogAnswer = [](QDialog& d) {
    auto* g = d.findChild<QTableWidget*>(QStringLiteral("StringGrid"));
    if (!g) return int(QDialog::Rejected);
    g->item(0, 1)->setText(QStringLiteral("Höhe"));
    g->item(0, 2)->setText(QStringLiteral("2,5"));
    g->item(0, 3)->setText(QStringLiteral("m"));
    return int(QDialog::Accepted);
  };
  knopf->click();
  ProjektDialogAnswer = nullptr;
  TMemTable& p = w->Zustand().PTabellen.ProjektTabelle;
  const QStringList lines = p.FieldByName(QStringLiteral("Variablen")).AsString().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 20);
  EXPECT_EQ(lines[0], QStringLiteral("Höhe=2,5;m"));
  EXPECT_EQ(lines[1], QStringLiteral("=;"));
  EXPECT_TRUE(w->Modified());
  p.FieldByName(QStringLiteral("Projektbezeichnung")).SetAsString(QStringLiteral("Haus Sonne"));
  p.Post();

  // The library data module is not loaded here: the variable table comes from the resource folder.
  TMemTable vars(QStringLiteral("VarTabelle"));
  LoadReferenceTable(vars, *FindReferenceTableDef(QStringLiteral("Var.adb")), FixturePath(QStringLiteral("../../resources/Var.adb")));
  TAusgabeWriter writer(outWP);
  TTextBlockMergeContext context = TextBlockMergeContext(*w);
  context.Variables.VarTabelle = &vars;
  TTextBlockMerge merge(writer, context);
  merge.Install();
  QTextCursor(writer.TextMemo().Body()).insertText(QStringLiteral("#V902: #V101 [[#V101*2;VARIANTE;%.1n]] #V969"));
  writer.MergeFields(TMergePart::Body, QStringLiteral("Probe"), 0);
  EXPECT_EQ(writer.TextMemo().Body()->toPlainText(), QStringLiteral("Haus Sonne: 2,5 m 5,0 Gebäudeenergiegesetz"));
  w->AskSaveChanges = [](const QString&) { return int(QMessageBox::No); };
}
