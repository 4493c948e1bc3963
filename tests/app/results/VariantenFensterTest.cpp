// Variants in the running project window: the house calculated in the master data, a variant
// made of it through the variant menu, its wall build-up changed in the build-up editor; the
// page shows the difference, the variant calculates to another primary energy, and back in the
// master data the line lists the variant.
#include "HouseProjectFixture.h"

#include <QToolTip>

#include <QComboBox>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QFile>
#include <QLineEdit>

#include "app/project/ProjektImporte.h"
#include "project/variants/VarName.h"
#include "app/project/SynchronWarnung.h"
#include "app/variants/VariantenDialoge.h"
#include "app/variants/VariantenKommandos.h"
#include "dataui/DataGrid.h"
#include "memtable/MemTableModel.h"
#include "memtable/MemDataSource.h"

namespace {

class VariantenFenster : public ProjektErgebnisse {
protected:
  void TearDown() override {
    VariantenDialogAnswer = nullptr;
    VariantenBoxAnswer = nullptr;
    VarSaveAsFileName = nullptr;
    ProjektErgebnisse::TearDown();
  }
  QLabel* Label(TfrmProjekt& w, const char* name) { return w.findChild<QLabel*>(QLatin1String(name)); }
  // "Neue Variante..." named "Variante 1", and the calculation it starts.
  using MainWindowTest::NewVariant;
  void NewVariant(TfrmProjekt& w) {
    NewVariant();
    Settle(w);
  }
  // The calculated house project with "Variante 1" made and active; null (with a failure) where
  // either did not come about.
  TfrmProjekt* HouseInVariant() {
    TfrmProjekt* w = NewHouseProject();
    if (!w) return nullptr;
    Settle(*w);
    NewVariant(*w);
    EXPECT_EQ(w->Zustand().AktiveVariante(), 1);
    return w->Zustand().AktiveVariante() == 1 ? w : nullptr;
  }
};

TEST_F(VariantenFenster, NewVariantWithAChangedWallShowsItsDifferenceAndCalculates) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  z.CalcBauteileVar(0);
  w->ModifiedTimerTimer();
  Settle(*w);
  const float qpMaster = w->Stores().PCommonDaten[0].Qp;
  ASSERT_GT(qpMaster, 0) << main->findChild<TMessagePanel*>()->Lines().join("\n").toStdString();

  // "Neue Variante..." of the project menu, the dialog filled in as a user does.
  ASSERT_TRUE(main->Action("mmProjektNeueVar")->isEnabled());
  NewVariant(QStringLiteral("Variante 1"), QStringLiteral("Außenwand U 0,15"));
  Settle(*w);
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
  ASSERT_EQ(z.AktiveVariante(), 1);
  EXPECT_EQ(z.PTabellen.VariantenTabelle.Lookup(QStringLiteral("Nr"), {1}, QStringLiteral("KBesch1")).toString(),
            QStringLiteral("Außenwand U 0,15"));
  EXPECT_EQ(z.VUeberschrift(1), QStringLiteral("Variante 1"));
  EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("(Variante 1)")));
  EXPECT_EQ(main->VarCombo()->currentText(), QStringLiteral("Variante 1"));
  EXPECT_EQ(main->VarCombo()->count(), 2);
  EXPECT_NEAR(w->Stores().PCommonDaten[1].Qp, qpMaster, qpMaster * 1e-6);  // the copy calculates alike

  // The wall's build-up in the variant: 200 mm of insulation typed in the build-up editor.
  w->ShowPage(w->ProjektNotebook->indexOf(w->findChild<QWidget*>(QStringLiteral("btnAufbauBearbeiten"))->parentWidget()->parentWidget()->parentWidget()));
  ASSERT_TRUE(w->DataSource(kindAufbau)->DataSet()->Locate(QStringLiteral("ID"), 1));
  Settle(*w);
  EXPECT_EQ(Label(*w, "lblAufbauInfo")->text(), QStringLiteral("Dieser Bauteilaufbau ist gegenüber den Stammdaten unverändert."));
  EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("btnAufbauSync"))->isEnabled());
  bool edited = false;
  OnDialog = [&](QWidget* d) {
    auto* editor = qobject_cast<TfrmBauteilBearbeiten*>(d);
    if (!editor) return false;
    editor->findChild<QTableWidget*>("gridSchichten")->item(1, 1)->setText(QStringLiteral("200"));
    editor->findChild<QPushButton*>("btnOK")->click();
    edited = true;
    return true;
  };
  w->findChild<QPushButton*>(QStringLiteral("btnAufbauBearbeiten"))->click();
  Settle(*w);
  ASSERT_TRUE(edited);
  Screenshot(*main, QStringLiteral("VariantChangedWall.png"));

  // The difference: the info line, the synchronisation button and the coloured cells.
  EXPECT_EQ(Label(*w, "lblAufbauInfo")->text(), QStringLiteral("Dieser Bauteilaufbau ist gegenüber den Stammdaten verändert."));
  EXPECT_TRUE(Label(*w, "lblAufbauInfo")->isVisible());
  EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("btnAufbauSync"))->isEnabled());
  TDataGrid* grid = w->Grid(kindAufbau);
  TMemTable* shown = grid->DataSet();
  int row = -1;
  for (int r = 0; r < shown->RecordCount(); ++r)
    if (shown->RowValue(r, shown->FieldByName(QStringLiteral("ID")).Index()).toInt() == 1) row = r;
  ASSERT_GE(row, 0);
  EXPECT_TRUE(grid->CellColor(row, QStringLiteral("BSTMemo")).isValid());
  EXPECT_FALSE(grid->CellColor(row, QStringLiteral("Bauteilname")).isValid());

  // The variant calculated with the thicker insulation: less primary energy than the master data.
  const float qpVariant = w->Stores().PCommonDaten[1].Qp;
  EXPECT_GT(qpVariant, 0);
  EXPECT_LT(qpVariant, qpMaster * 0.99);
  EXPECT_NEAR(w->Stores().PCommonDaten[0].Qp, qpMaster, qpMaster * 1e-6);

  // Back in the master data the construction's line names the variant.
  main->Action("btnVarAus")->trigger();
  Settle(*w);
  ASSERT_EQ(z.AktiveVariante(), 0);
  ASSERT_TRUE(w->DataSource(kindAufbau)->DataSet()->Locate(QStringLiteral("ID"), 1));
  Settle(*w);
  EXPECT_TRUE(Label(*w, "lblAufbauVari")->isVisible());
  EXPECT_EQ(Label(*w, "lblAufbauVari")->text(), QStringLiteral("Variante 1; "));
  EXPECT_EQ(Label(*w, "lblAufbauSynchron")->text(), QStringLiteral("Dieser Bauteilaufbau ist in den folgenden Varianten verändert:"));
  EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("btnAufbauSync"))->isVisible());
  Screenshot(*main, QStringLiteral("MasterListsVariant.png"));

  // Renaming is refused for the master data; deleting the variant after its question.
  VariantenBoxAnswer = [this](const QString&, const QString& text) {
    boxes << text;
    return int(QMessageBox::Yes);
  };
  main->Action("mmProjektVarUmbenennen")->trigger();
  EXPECT_EQ(boxes.value(0), QStringLiteral("Die Stammdaten können nicht umbenannt werden."));
  main->Action("mmProjektVarEin")->trigger();  // the choice dialog answered by cancelling
  EXPECT_EQ(z.AktiveVariante(), 0);
  z.Daten.AktiveVariante = 0;
  w->SetAktiveVariante(1);
  main->Action("mmProjektVarLoeschen")->trigger();
  Settle(*w);
  EXPECT_EQ(boxes.value(1), QStringLiteral("Soll die Variante Variante 1 wirklich gelöscht werden?"));
  EXPECT_EQ(z.AktiveVariante(), 0);
  EXPECT_EQ(z.Daten.VariantenListe, QStringList{QStringLiteral("Stammdaten")});
  EXPECT_EQ(main->VarCombo()->count(), 1);
}

// A change of the master data carried into the variants with the dialog's preset "Nur
// Datenfelder übertragen, die in der Variante noch nicht geändert wurden" leaves the value a
// variant changed and carries the other changed field.
TEST_F(VariantenFenster, MasterDataChangeKeepsWhatAVariantChanged) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  NewVariant(*w);
  ASSERT_EQ(z.AktiveVariante(), 1);
  const auto post = [&](const char* field, double value) {
    TMemTable* t = w->DataSource(kindAufbau)->DataSet();
    ASSERT_TRUE(t->Locate(QStringLiteral("ID"), 1));
    t->Edit();
    t->FieldByName(QLatin1String(field)).SetAsFloat(value);
    t->Post();
    Settle(*w);
  };
  post("Absorption", 0.6);  // the variant's own wall surface
  main->Action("btnVarAus")->trigger();
  Settle(*w);
  ASSERT_EQ(z.AktiveVariante(), 0);

  QStringList asked;
  OnDialog = [&](QWidget* d) {
    auto* sync = qobject_cast<TfrmSynchronWarnung*>(d);
    if (!sync) return false;
    asked << sync->windowTitle();
    sync->accept();  // as preset: all variants, only fields the variant kept
    return true;
  };
  TMemTable* t = w->DataSource(kindAufbau)->DataSet();
  ASSERT_TRUE(t->Locate(QStringLiteral("ID"), 1));
  t->Edit();
  t->FieldByName(QStringLiteral("Absorption")).SetAsFloat(0.7);
  t->FieldByName(QStringLiteral("Abstrahlung")).SetAsFloat(0.8);
  t->Post();
  Settle(*w);
  EXPECT_EQ(asked, QStringList{QStringLiteral("Synchronisation mit den Varianten")});
  TMemTable* variant = z.Slots.GetCalcTable(1, kindAufbau);
  ASSERT_TRUE(variant->Locate(QStringLiteral("ID"), 1));
  EXPECT_DOUBLE_EQ(variant->FieldByName(QStringLiteral("Absorption")).AsFloat(), 0.6);
  EXPECT_DOUBLE_EQ(variant->FieldByName(QStringLiteral("Abstrahlung")).AsFloat(), 0.8);
}

// A new element added in the master data and carried into the variant through the question
// "Synchronisation mit den Varianten": the master data's line, shown right after the post, and
// the variant's info line agree that the variant holds it unchanged (the line was written while
// the question was open, before the element reached the variant, and read "(fehlt)").
TEST_F(VariantenFenster, NewMasterElementIsUnchangedInTheVariantFromBothSides) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  NewVariant(*w);
  main->Action("btnVarAus")->trigger();
  Settle(*w);
  ASSERT_EQ(z.AktiveVariante(), 0);
  OnDialog = [&](QWidget* d) {
    auto* sync = qobject_cast<TfrmSynchronWarnung*>(d);
    if (!sync) return false;
    sync->accept();  // as preset: all variants
    return true;
  };
  TMemTable* t = w->DataSource(kindFlaechen)->DataSet();
  t->Append();
  t->FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("Gaube"));
  t->FieldByName(QStringLiteral("Flaeche")).SetAsFloat(4.5);
  t->FieldByName(QStringLiteral("AufbauID")).SetAsInteger(1);
  t->Post();
  Settle(*w);
  const int id = t->FieldByName(QStringLiteral("ID")).AsInteger();
  ASSERT_TRUE(z.Slots.GetCalcTable(1, kindFlaechen)->Locate(QStringLiteral("ID"), id));
  EXPECT_EQ(Label(*w, "lblFlaechenVari")->text(), QStringLiteral("(keine Änderung in den Varianten)"));

  w->SetAktiveVariante(1);
  Settle(*w);
  ASSERT_EQ(z.AktiveVariante(), 1);
  t = w->DataSource(kindFlaechen)->DataSet();
  ASSERT_TRUE(t->Locate(QStringLiteral("ID"), id));
  Settle(*w);
  EXPECT_EQ(Label(*w, "lblFlaechenInfo")->text(), QStringLiteral("Dieses Bauteil ist gegenüber den Stammdaten unverändert."));
}

// Thermal bridges imported into a variant: the page's line says that the master data lacks them
// (it was written before the import and read "unverändert").
TEST_F(VariantenFenster, BridgesImportedIntoAVariantAreNotInTheMasterData) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  NewVariant(*w);
  ASSERT_EQ(w->Zustand().AktiveVariante(), 1);
  QTemporaryDir dir;
  QFile f(dir.filePath("wb.xml"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"(<r><b name="Traufe" guid="{B-1}" psi="0.031" length="25" description=""/></r>)");
  f.close();
  const TProjektFileDialog saved = ProjektFileDialog();
  ProjektFileDialog() = [&](bool, const QString&, const QString&, const QString&) { return f.fileName(); };
  OnDialog = [](QWidget* d) {
    auto* choice = qobject_cast<QDialog*>(d);
    if (!choice || choice->objectName() != QLatin1String("frmImportAuswahl")) return false;
    choice->accept();
    return true;
  };
  main->Action("mmBrikolonImport")->trigger();
  Settle(*w);
  ProjektFileDialog() = saved;
  ASSERT_EQ(w->Zustand().Slots.GetCalcTable(1, kindWBruecken)->RecordCount(), 1);
  EXPECT_EQ(Label(*w, "lblWBrueckenInfo")->text(), QStringLiteral("Diese Wärmebrücke ist in den Stammdaten nicht vorhanden."));
  EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("btnWBSync"))->isEnabled());
}

// In a variant the zone whose floor area was changed shows it on the zone page: the info line, the
// synchronisation button and the area's edit in the difference colour, the volume's not.
TEST_F(VariantenFenster, ChangedZoneShowsOnTheZonePanel) {
  TfrmProjekt* w = HouseInVariant();
  ASSERT_NE(w, nullptr);
  w->PageSelectPMClick(3);
  TMemTable& zones = *w->DataSource(kindZonen)->DataSet();
  ASSERT_TRUE(zones.Locate(QStringLiteral("Bezeichnung"), QStringLiteral("Wohnbereich")));
  zones.Edit();
  zones.FieldByName("ANGF").SetAsFloat(zones.FieldByName("ANGF").AsFloat() + 10);
  zones.Post();
  Settle(*w);
  EXPECT_EQ(Label(*w, "lblZonenInfo")->text(), QStringLiteral("Diese Zone ist gegenüber den Stammdaten verändert."));
  EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("btnZoneSync"))->isEnabled());
  EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("dbceZoneANGF"))->property("DiffColored").toBool());
  EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("dbceZoneVolumen"))->property("DiffColored").toBool());
}

// The name typed into the construction panel of a variant, then "Stammdaten ein" from the
// toolbar (which leaves the focus in the field): the value belongs to the variant, and the master
// data's construction keeps its own also when the field is left afterwards.
TEST_F(VariantenFenster, ValueTypedBeforeSwitchingStaysInItsVariant) {
  TfrmProjekt* w = HouseInVariant();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  auto nameOf = [&](int variant) {
    TMemTable* t = &z.Slots.Slot(variant)->AufbauTabelle;
    return t->Locate(QStringLiteral("ID"), 1) ? t->FieldByName(QStringLiteral("Bauteilname")).AsString() : QStringLiteral("?");
  };
  const QString nameMaster = nameOf(0);
  ASSERT_NE(nameMaster, QStringLiteral("Wand neu"));

  w->ShowPage(w->ProjektNotebook->indexOf(w->findChild<QWidget*>(QStringLiteral("btnAufbauBearbeiten"))->parentWidget()->parentWidget()->parentWidget()));
  ASSERT_TRUE(w->DataSource(kindAufbau)->DataSet()->Locate(QStringLiteral("ID"), 1));
  Settle(*w);
  TDBEdit* edit = nullptr;
  for (TDBEdit* e : w->findChildren<TDBEdit*>())
    if (e->Link.DataField == QLatin1String("Bauteilname") && e->Link.DataSource() == w->DataSource(kindAufbau)) edit = e;
  ASSERT_NE(edit, nullptr);
  main->show();
  QApplication::setActiveWindow(main.get());
  edit->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(edit->hasFocus());
  edit->selectAll();
  for (const QChar c : QStringLiteral("Wand neu")) {  // typed key by key
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &press);
  }
  ASSERT_EQ(edit->text(), QStringLiteral("Wand neu"));
  main->Action("btnVarAus")->trigger();
  Settle(*w);
  ASSERT_EQ(z.AktiveVariante(), 0);
  EXPECT_EQ(nameOf(1), QStringLiteral("Wand neu"));
  EXPECT_EQ(edit->text(), nameMaster);  // the master data's value is shown

  // Leaving the field now writes nothing into the master data.
  w->findChild<QPushButton*>(QStringLiteral("btnAufbauBearbeiten"))->setFocus();
  QApplication::processEvents();
  Settle(*w);
  EXPECT_EQ(nameOf(0), nameMaster);
  EXPECT_EQ(w->DataSource(kindAufbau)->DataSet()->State(), dsBrowse);
}

// Undo and redo show what they restore: redoing a changed construction shows the build-up tab
// with that construction, wherever the user was meanwhile.
double z0U(TfrmProjekt& w) {
  TMemTable& t = w.Zustand().Slots.Slot(0)->AufbauTabelle;
  return t.Locate(QStringLiteral("ID"), 2) ? t.FieldByName(QStringLiteral("UWert")).AsFloat() : -1;
}

TEST_F(VariantenFenster, UndoAndRedoShowTheRestoredEntry) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  Settle(*w);
  const int bauteile = w->ProjektNotebook->indexOf(
      w->findChild<QWidget*>(QStringLiteral("btnAufbauBearbeiten"))->parentWidget()->parentWidget()->parentWidget());
  auto* tabs = qobject_cast<QTabWidget*>(w->ProjektNotebook->widget(bauteile));
  ASSERT_NE(tabs, nullptr);
  w->ShowPage(bauteile);
  tabs->setCurrentIndex(0);
  const double before = z0U(*w);
  ASSERT_NEAR(before, 0.18, 1e-9);
  // Saved first: undoing back to here reaches the file's state.
  w->AskSaveFileName = [this] { return home.filePath(QStringLiteral("Haus.prj")); };
  ASSERT_TRUE(w->Save());
  TMemTable& aufbau = *w->DataSource(kindAufbau)->DataSet();
  ASSERT_TRUE(aufbau.Locate(QStringLiteral("ID"), 2));
  aufbau.Edit();
  aufbau.FieldByName(QStringLiteral("UWert")).SetAsFloat(0.14);
  aufbau.Post();
  Settle(*w);
  ASSERT_TRUE(main->Action("btnUndo")->isEnabled());
  main->Action("btnUndo")->trigger();
  Settle(*w);
  EXPECT_NEAR(z0U(*w), before, 1e-9);
  // Back at the saved state: nothing to save, and the status line and the save command say so.
  EXPECT_FALSE(w->Zustand().Daten.Modified);
  EXPECT_FALSE(main->Action("btnPSave")->isEnabled());
  EXPECT_EQ(main->StatusPanel(1)->text(), QString());
  // Elsewhere again before the redo.
  ASSERT_TRUE(w->DataSource(kindAufbau)->DataSet()->Locate(QStringLiteral("ID"), 1));
  tabs->setCurrentIndex(1);
  w->ShowPage(0);
  main->Action("btnRedo")->trigger();
  Settle(*w);
  EXPECT_EQ(w->ProjektNotebook->currentIndex(), bauteile);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(w->DataSource(kindAufbau)->DataSet()->FieldByName(QStringLiteral("ID")).AsInteger(), 2);
  EXPECT_NEAR(w->DataSource(kindAufbau)->DataSet()->FieldByName(QStringLiteral("UWert")).AsFloat(), 0.14, 1e-9);
  // The change is back and unsaved: the save command and the status line say so.
  EXPECT_TRUE(w->Zustand().Daten.Modified);
  EXPECT_TRUE(main->Action("btnPSave")->isEnabled());
  EXPECT_EQ(main->StatusPanel(1)->text(), QStringLiteral("M"));
}

// A name reaches the index without the characters that would break its line, whether typed or
// pasted; "save as project" refuses the file of an open project window.
TEST_F(VariantenFenster, NamesAreFilteredAndAnOpenProjectIsNotOverwritten) {
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TfrmVarNeu dlg(w->Zustand().Daten.VariantenListe, w);
  dlg.edtVarNeu->insert(QStringLiteral("Dach=neu/[2];"));  // as a paste does
  EXPECT_EQ(dlg.edtVarNeu->text(), QStringLiteral("Dachneu2"));
  // The field says why: the dropped characters do not vanish without a word.
  EXPECT_EQ(QToolTip::text(), VarNameCharsHint(false));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("andere Zeichen werden nicht übernommen")));
  dlg.edtVarName->setText(QString(70, QLatin1Char('x')));
  EXPECT_EQ(dlg.edtVarName->text().size(), 60);
  // A decimal comma survives in the heading; the short texts go to the variants table as typed.
  dlg.edtVarName->clear();
  dlg.edtVarName->insert(QStringLiteral("Fenster Uw 0,9"));
  EXPECT_EQ(dlg.edtVarName->text(), QStringLiteral("Fenster Uw 0,9"));
  const QString kurz = QStringLiteral("Fenster Uw 0,9 W/(m²K); g = 0,5 [3-fach]");
  dlg.edtKurz1->insert(kurz);
  dlg.edtKurz2->insert(kurz);
  EXPECT_EQ(dlg.edtKurz1->text(), kurz);
  EXPECT_EQ(dlg.edtKurz2->text(), kurz);

  const QString file = home.filePath(QStringLiteral("Haus.prj"));
  w->AskSaveFileName = [&] { return file; };
  ASSERT_TRUE(w->Save());
  const QByteArray saved = [&] {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  VarSaveAsFileName = [&] { return home.filePath(QStringLiteral("Haus")); };  // ".prj" is added
  VariantenBoxAnswer = [this](const QString&, const QString& text) {
    boxes << text;
    return int(QMessageBox::Ok);
  };
  main->Action("mmVarSpeichernAls")->trigger();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0].contains(QStringLiteral("ist geöffnet und kann nicht überschrieben werden"))) << boxes[0].toStdString();
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), saved);
  // Another name is written.
  VarSaveAsFileName = [&] { return home.filePath(QStringLiteral("Variante.prj")); };
  main->Action("mmVarSpeichernAls")->trigger();
  EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("Variante.prj"))));
  VarSaveAsFileName = nullptr;
}

}  // namespace

// Several windows of a variant chosen in the grid and one value typed: the posted change reaches
// every chosen window.
TEST_F(VariantenFenster, ValueOfOneWindowReachesTheOtherChosenWindows) {
  TfrmProjekt* w = HouseInVariant();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  w->PageSelectPMClick(6);
  auto* tabs = qobject_cast<QTabWidget*>(w->ProjektNotebook->currentWidget());
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentIndex(1);  // "Flächen"
  Settle(*w);
  TDataGrid* g = w->Grid(kindFenster);
  ASSERT_TRUE(g && g->Model());
  ASSERT_EQ(g->Model()->rowCount(), 4);
  g->selectionModel()->setCurrentIndex(g->Model()->index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  for (int row : {0, 1})
    g->selectionModel()->select(g->Model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  Settle(*w);
  ASSERT_EQ(g->SelectedRows().size(), 3);
  TMemTable& t = *w->DataSource(kindFenster)->DataSet();
  t.Edit();
  t.FieldByName(QStringLiteral("Uw")).SetAsFloat(0.9);
  t.Post();
  Settle(*w);
  std::vector<double> uw;
  TMemTable& s = z.Slots.Slot(1)->FensterTabelle;
  for (int id : {201, 203, 205, 207}) {
    ASSERT_TRUE(s.Locate(QStringLiteral("ID"), id));
    uw.push_back(s.FieldByName(QStringLiteral("Uw")).AsFloat());
  }
  EXPECT_EQ(uw, (std::vector<double>{0.9, 0.9, 0.9, 1.1}));
}

// The economics page of a variant: its total costs typed beside the energy-related extra costs,
// and the variant's costs shown as its calculation found them.
TEST_F(VariantenFenster, EconomicsPageShowsTheVariantsCosts) {
  TfrmProjekt* w = HouseInVariant();
  ASSERT_NE(w, nullptr);
  auto type = [&](const char* name, const QString& text) {
    auto* e = w->findChild<TDBEdit*>(QLatin1String(name));
    ASSERT_NE(e, nullptr) << name;
    e->setText(text);
    e->setModified(true);
    e->Commit();
    emit e->Left(e);
  };
  type("dbedtInvestition", QStringLiteral("8.000"));
  type("dbedtSanBWInvest", QStringLiteral("12.000"));
  w->ModifiedTimerTimer();
  Settle(*w);
  auto shown = [&](const char* name) {
    auto* e = w->findChild<QLineEdit*>(QLatin1String(name));
    return e ? e->text() : QStringLiteral("?");
  };
  EXPECT_EQ(shown("edtGesamtkosten"), QStringLiteral("12.000"));
  EXPECT_EQ(shown("edtInvestSumme"), QStringLiteral("8.000"));
  EXPECT_EQ(shown("edtInvestBau"), QStringLiteral("8.000"));
  EXPECT_EQ(shown("edtSowiesoiSFP"), QStringLiteral("4.000"));
  const QStringList lines = main->findChild<TMessagePanel*>()->Lines();
  EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("negative Sowiesokosten"))) << lines.join('\n').toStdString();
  // The assumptions are the project's, entered in the master data; the investments the variants'.
  auto enabled = [&](const char* name) {
    auto* e = w->findChild<TDBEdit*>(QLatin1String(name));
    return e && e->isEnabled();
  };
  EXPECT_FALSE(enabled("dbedtKapitalzins"));
  EXPECT_TRUE(enabled("dbedtInvestition"));
  main->Action("btnVarAus")->trigger();
  Settle(*w);
  ASSERT_EQ(w->Zustand().AktiveVariante(), 0);
  EXPECT_TRUE(enabled("dbedtKapitalzins"));
  EXPECT_TRUE(enabled("dbedtNutzung1"));
  EXPECT_FALSE(enabled("dbedtInvestition"));
  EXPECT_FALSE(enabled("dbedtSanBWInvest"));
}
