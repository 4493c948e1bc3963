/*
 * Builds and drives the project window's report page: a tree of available modules on the left, the
 * report list's grid on the right, and the commands that carry modules between them. The list
 * itself lives in the project state; the page holds widgets and asks for the active variant afresh
 * whenever it needs it. Fill rebuilds the tree and the choices that depend on it, while
 * UpdateButtons follows the list, both through direct calls and through the data source's
 * DataChanged. The free functions at the end find the page by its type below the project window,
 * so their callers need no pointer to it.
 */
#include "app/project/BerichtSeite.h"

#include "app/Main.h"
#include "app/chartlib/OpenGrafikDB.h"
#include "app/tablelib/OpenTabellenDB.h"
#include "app/editor/Editor.h"
#include "app/project/Projekt.h"
#include "app/project/dialogs/BerichtDialoge.h"
#include "components/library/Datenmodul.h"
#include "dataui/DataGrid.h"
#include "dataui/DBControls.h"
#include "dataui/DBNavigator.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "project/bericht/BerichtModul.h"
#include "project/state/BerichtAuswahl.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "shared/AppFolders.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDropEvent>
#include <QEventLoop>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>

#include "app/report/AusgabeBefehle.h"
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Kinds of report modules ("Typ" of the report list).
enum { icText = 0, icGrafik = 1, icTabelle = 2, icFormular = 3, icVariante = 4, icFile = 5 };

// Include and Vorschau recognise this module by its caption alone, so the text must equal the name
// in the tree exactly.
const QString kInhalt = QStringLiteral("Inhaltsverzeichnis");
// Both roles are stored in column 0 of the tree. Module items leave kGroupRole unset, which toBool
// reads as false, so only the headings count as groups.
constexpr int kKindRole = Qt::UserRole;
constexpr int kGroupRole = Qt::UserRole + 1;

// There is no Q_OBJECT here: the page declares no signals or slots of its own and connects to
// lambdas instead, with the page as context in nearly all cases so that those connections end with
// it. The child widgets belong to their Qt parents, hence the plain pointers.
class TBerichtSeite : public QWidget {
public:
  TBerichtSeite(TfrmProjekt& w, QWidget* gridPage);

  void Fill();
  void UpdateButtons();
  void Include();
  void Exclude();
  void ExcludeAll();
  void InsertFile();
  void EditItem();
  void FormatItem();
  void LoadFromDialog();
  void SaveToDialog();
  void LoadNamed();
  void FillSelectionFiles();
  void FillVariantChoices();
  // The variants a row's module may show: the master data when it is valid there, every variant
  // when it is valid in variants, else only the row's own.
  QList<QPair<QVariant, QString>> VariantChoices(int row);
  void ClearVorgabe() { vorgabe_->setChecked(false); }
  // "Vorschau": the module chosen in the tree or the one row selected in the list.
  void Vorschau(bool fromTree);
  bool VorgabeChecked() const { return vorgabe_->isChecked(); }
  // Widens the list's name column to the names it shows.
  void FitNames();

protected:
  // Modules dragged from the tree onto the list are added where they are dropped; rows of the
  // list dragged onto the tree are removed.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // A negative active variant counts as 0, the master data, so callers can store the result or
  // compare it with 0 directly.
  int Active() const { return std::max(0, w_.Zustand().AktiveVariante()); }
  // The table is shared through the project state. A cursor moved here, as Exclude does with
  // Locate, is moved for every other user of the table too.
  TMemTable& Liste() const { return w_.Zustand().PTabellen.BerichtTabelle; }
  bool ListHolds(const QString& name) const;
  QTreeWidgetItem* Group(const QString& caption, int kind);
  // next is called before the first row is read, steps to the following row and returns false at
  // the end; value reads a field of the row it stopped at. The two callbacks let one loop serve
  // library tables of different classes.
  void AddLibrary(QTreeWidgetItem* group, int kind, const QString& nameField, const std::function<bool()>& next,
                  const std::function<QVariant(const QString&)>& value);

  TfrmProjekt& w_;
  QTreeWidget* srcList_ = nullptr;
  QComboBox* cbBericht_ = nullptr;
  QCheckBox* vorgabe_ = nullptr;
  QPushButton *include_ = nullptr, *exclude_ = nullptr, *excludeAll_ = nullptr;
};

// The object name is more than a label: the constructor fetches btnAddFile again through findChild
// by this name.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QLayout* l) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  l->addWidget(b);
  return b;
}

// The layout of the right half takes gridPage over as a child widget. w is kept by reference and
// has to outlive the page.
TBerichtSeite::TBerichtSeite(TfrmProjekt& w, QWidget* gridPage) : w_(w) {
  auto* l = new QVBoxLayout(this);
  auto* split = new QSplitter(Qt::Horizontal, this);
  l->addWidget(split, 1);

  srcList_ = new QTreeWidget(split);
  srcList_->setObjectName(QStringLiteral("srcList"));
  srcList_->setHeaderHidden(true);
  // Names that begin alike ("Variantenvergleich CO2 …", "Variantenvergleich Endenergie …") are
  // shown whole, the tree scrolls sideways where the page leaves it too narrow for them.
  srcList_->header()->setStretchLastSection(false);
  srcList_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  // Include works on the tree's current item, which the double click has just set, and ignores
  // headings, so double-clicking a group adds nothing.
  connect(srcList_, &QTreeWidget::itemDoubleClicked, this, [this] { Include(); });
  srcList_->setDragEnabled(true);
  srcList_->setAcceptDrops(true);
  srcList_->setDragDropMode(QAbstractItemView::DragDrop);
  // Item views receive drag and drop events at their viewport, so the filter has to sit there and
  // not on the tree widget.
  srcList_->viewport()->installEventFilter(this);
  srcList_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(srcList_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(srcList_);
    menu.setObjectName(QStringLiteral("pmSrcList"));
    menu.addAction(QStringLiteral("Vorschau ..."), this, [this] { Guarded([this] { Vorschau(true); }); });
    menu.exec(srcList_->viewport()->mapToGlobal(at));
  });
  split->addWidget(srcList_);

  auto* right = new QWidget(split);
  auto* rl = new QVBoxLayout(right);
  rl->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QHBoxLayout;
  include_ = Button(right, "IncludeBtn", QStringLiteral("Hinzufügen"), buttons);
  exclude_ = Button(right, "ExcludeBtn", QStringLiteral("Entfernen"), buttons);
  excludeAll_ = Button(right, "ExclAllBtn", QStringLiteral("Löschen"), buttons);
  Button(right, "btnAddFile", QStringLiteral("Datei einfügen"), buttons);
  connect(Button(right, "btnBerichtBearbeiten", QStringLiteral("Bearbeiten"), buttons), &QPushButton::clicked, this,
          [this] { EditItem(); });
  connect(Button(right, "btnFormat", QStringLiteral("Format"), buttons), &QPushButton::clicked, this, [this] { FormatItem(); });
  // "Vorschau" previews from the tree or the list, whichever has the focus: the button takes none.
  QPushButton* vorschau = Button(right, "btnVorschau", QStringLiteral("Vorschau"), buttons);
  vorschau->setFocusPolicy(Qt::NoFocus);
  connect(vorschau, &QPushButton::clicked, this, [this] { Guarded([this] { Vorschau(srcList_->hasFocus()); }); });
  buttons->addStretch();
  rl->addLayout(buttons);
  rl->addWidget(gridPage, 1);

  auto* sel = new QHBoxLayout;
  QPushButton* laden = Button(right, "btnBerichtLaden", QStringLiteral("Laden"), sel);
  QPushButton* speichern = Button(right, "btnBerichtSpeichern", QStringLiteral("Speichern"), sel);
  cbBericht_ = new QComboBox(right);
  cbBericht_->setObjectName(QStringLiteral("cbBericht"));
  cbBericht_->setToolTip(QStringLiteral("Liste vorhandener Berichtauswahlen"));
  cbBericht_->setMinimumContentsLength(20);
  sel->addWidget(cbBericht_, 1);
  QPushButton* hole = Button(right, "btnHoleBericht", QStringLiteral("Laden"), sel);
  hole->setToolTip(QStringLiteral("ausgewählte Berichtauswahl laden"));
  vorgabe_ = new QCheckBox(QStringLiteral("als Vorgabe speichern"), right);
  vorgabe_->setObjectName(QStringLiteral("cbVorgabe"));
  sel->addWidget(vorgabe_);
  sel->addWidget(new QLabel(QStringLiteral("erste Seitennummer"), right));
  auto* first = new TDBEdit(right);
  first->setObjectName(QStringLiteral("dbedtFirstpage"));
  first->setMaximumWidth(60);
  first->Bind(w.ProjektDataSource, QStringLiteral("Firstpage"));
  connect(first, &TDBEdit::Left, &w, [&w](QWidget* s) { w.ModifiedEvent(s); });
  sel->addWidget(first);
  rl->addLayout(sel);
  split->addWidget(right);
  split->setStretchFactor(1, 1);

  connect(include_, &QPushButton::clicked, this, [this] { Include(); });
  connect(exclude_, &QPushButton::clicked, this, [this] { Exclude(); });
  connect(excludeAll_, &QPushButton::clicked, this, [this] { ExcludeAll(); });
  connect(findChild<QPushButton*>(QStringLiteral("btnAddFile")), &QPushButton::clicked, this, [this] { InsertFile(); });
  connect(laden, &QPushButton::clicked, this, [this] { LoadFromDialog(); });
  connect(speichern, &QPushButton::clicked, this, [this] { SaveToDialog(); });
  connect(hole, &QPushButton::clicked, this, [this] { LoadNamed(); });

  // The list shows the module's name and the variant whose data it shows; the list grows only
  // through the page's commands.
  if (TDBNavigator* nav = w.Navigator(kindBericht)) nav->setVisible(false);
  if (TDataGrid* g = w.Grid(kindBericht)) {
    // Hidden fields still do work: Exclude finds its rows by ID, EditItem reads Filename, and
    // Include writes VarFilter. Only their columns are kept out of sight.
    g->SetHiddenFields({QStringLiteral("ID"), QStringLiteral("Baustein"), QStringLiteral("SortOrder"), QStringLiteral("Filename"),
                        QStringLiteral("Format"), QStringLiteral("VarFilter")});
    // Variante is left out here on purpose of use: it stays editable in the list, and RowChoices
    // below narrows what a row offers for it.
    g->SetReadOnlyFields({QStringLiteral("ID"), QStringLiteral("Typ"), QStringLiteral("Bezeichnung")});
    // The visible heading "Baustein" belongs to the field Bezeichnung; the field that is itself
    // called Baustein is among the hidden ones.
    g->SetHeaders({{QStringLiteral("Bezeichnung"), QStringLiteral("Baustein")}});
    g->SetEmptyText(QStringLiteral("Kein Bericht ausgewählt"));
    g->SetPickList(QStringLiteral("Typ"), {{icText, QStringLiteral("Text")},       {icGrafik, QStringLiteral("Grafik")},
                                           {icTabelle, QStringLiteral("Tabelle")}, {icFormular, QStringLiteral("Formular")},
                                           {icVariante, QStringLiteral("Variante")}, {icFile, QStringLiteral("Datei")}});
    g->viewport()->installEventFilter(this);
    // Double click previews the row; the pop-up menu edits, formats, previews and deletes.
    connect(g, &QAbstractItemView::doubleClicked, this, [this] { Guarded([this] { Vorschau(false); }); });
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint& at) {
      QMenu menu(g);
      menu.setObjectName(QStringLiteral("pmBericht"));
      menu.addAction(QStringLiteral("Text bearbeiten ..."), this, [this] { EditItem(); });
      menu.addAction(QStringLiteral("Format bearbeiten ..."), this, [this] { FormatItem(); });
      menu.addAction(QStringLiteral("Vorschau ..."), this, [this] { Guarded([this] { Vorschau(false); }); });
      menu.addSeparator();
      // The menu copies its enabled states from the buttons, so both agree as long as
      // UpdateButtons has run after the last change of the list.
      menu.addAction(QStringLiteral("Löschen"), this, [this] { Exclude(); })->setEnabled(exclude_->isEnabled());
      menu.addAction(QStringLiteral("Alles Löschen"), this, [this] { ExcludeAll(); })->setEnabled(excludeAll_->isEnabled());
      menu.exec(g->viewport()->mapToGlobal(at));
    });
    // Asked for a single row, in contrast to the column-wide pick list set by FillVariantChoices.
    // Fields other than Variante get an empty list.
    g->RowChoices = [this](int row, const QString& field) {
      return field.compare(QLatin1String("Variante"), Qt::CaseInsensitive) == 0 ? VariantChoices(row)
                                                                                : QList<QPair<QVariant, QString>>();
    };
  }
  if (TMemDataSource* s = w.BerichtDataSource) connect(s, &TMemDataSource::DataChanged, this, [this] { UpdateButtons(); });
  // A variant chosen for a row in the list is a change of the project.
  w.Zustand().PTabellen.BerichtTabelle.AfterPost = [&w](TMemTable&) { w.SetModified(true); };
}

// Serves the viewports of both the tree and the grid. Returning true ends the event here, so the
// view's own drop handling does not run; returning false passes the event on to the view.
bool TBerichtSeite::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (t != QEvent::DragEnter && t != QEvent::DragMove && t != QEvent::Drop) return QWidget::eventFilter(watched, event);
  // The cast holds for all three types let through above, because QDragEnterEvent and
  // QDragMoveEvent both derive from QDropEvent.
  auto* e = static_cast<QDropEvent*>(event);
  TDataGrid* g = w_.Grid(kindBericht);
  if (!g) return false;
  if (watched == srcList_->viewport()) {
    // Only rows of the list are taken here; the tree itself is not rearranged.
    if (e->source() != g) {
      e->ignore();
      return true;
    }
    // A source view removes the dragged rows itself when the drag ends as a move. Reporting
    // IgnoreAction prevents that and leaves the deletion to Exclude, which goes by the grid's
    // selection.
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    if (t == QEvent::Drop) Exclude();
    return true;
  }
  if (watched != g->viewport() || e->source() != srcList_) return false;
  // The dragged module is taken to be the tree's current item, the same one Include will read.
  // Headings are refused already while dragging.
  QTreeWidgetItem* node = srcList_->currentItem();
  if (!node || node->data(0, kGroupRole).toBool()) {
    e->ignore();
    return true;
  }
  e->setDropAction(Qt::IgnoreAction);
  e->accept();
  if (t == QEvent::Drop) {
    // The target row is read before Include changes the list. With 5 rows and a drop on row 2,
    // Include makes it 6 and the new row 5 is moved to 2. Below the last row rowAt gives -1 and
    // the module stays at the end; if Include adds nothing the count stays 5 and no row is moved.
    const int target = g->rowAt(e->position().toPoint().y());
    TMemTable& b = Liste();
    const int before = b.RecordCount();
    Include();
    if (target >= 0 && b.RecordCount() == before + 1) w_.ReorderRows(kindBericht, b.RecordCount() - 1, target);
  }
  return true;
}

// The item belongs to the tree and goes with the next clear(). The kGroupRole mark is what makes
// Include, Vorschau and dragging pass over it.
QTreeWidgetItem* TBerichtSeite::Group(const QString& caption, int kind) {
  auto* g = new QTreeWidgetItem(srcList_, {caption});
  g->setData(0, kKindRole, kind);
  g->setData(0, kGroupRole, true);
  return g;
}

void TBerichtSeite::AddLibrary(QTreeWidgetItem* group, int kind, const QString& nameField, const std::function<bool()>& next,
                               const std::function<QVariant(const QString&)>& value) {
  const bool master = Active() == 0;
  // The project's mode decides which flag column must be true. A column the table lacks comes back
  // from value as an invalid QVariant, which toBool reads as false, so such a table contributes no
  // modules.
  const QString kindField = w_.Zustand().PrjMode() == prjNWG ? QStringLiteral("18599Valid") : QStringLiteral("WG18599Valid");
  while (next()) {
    const bool sValid = value(QStringLiteral("SValid")).toBool();
    const bool vValid = value(QStringLiteral("VValid")).toBool();
    // A variant's tree also demands VValid, the master data's tree does not. A module with SValid
    // false and VValid true is therefore in both trees, in italics in the master data's; one with
    // SValid true and VValid false is missing from a variant's tree.
    if (!(master || vValid) || !value(kindField).toBool()) continue;
    const QString name = value(nameField).toString();
    if (name.isEmpty()) continue;
    auto* item = new QTreeWidgetItem(group, {name});
    item->setData(0, kKindRole, kind);
    if (master && !sValid && vValid) {
      // Valid only in variants: marked in the master data's tree.
      QFont f = item->font(0);
      f.setItalic(true);
      item->setFont(0, f);
      item->setToolTip(0, QStringLiteral("nur in Varianten gültig"));
    }
  }
}

// Starts from an empty tree, so the current item and any item pointers are gone afterwards. The
// four headings appear even when no library is loaded. UpdateButtons comes last because it counts
// the modules under the headings.
void TBerichtSeite::Fill() {
  srcList_->clear();
  QTreeWidgetItem* forms = Group(QStringLiteral("Formulare"), icFormular);
  QTreeWidgetItem* texts = Group(QStringLiteral("Textbausteine"), icText);
  QTreeWidgetItem* charts = Group(QStringLiteral("Grafiken"), icGrafik);
  QTreeWidgetItem* tables = Group(QStringLiteral("Tabellen"), icTabelle);
  if (Data) {
    auto libraryRows = [](TLibTable& t) {
      // The flag is on the heap because the returned function outlives this call and may be copied
      // into a std::function, whose copies must share one position. The first call goes to the
      // first row, later ones step on, and Eof is tested after either, so an empty table ends at
      // once.
      auto first = std::make_shared<bool>(true);
      return [&t, first]() {
        if (!t.Active()) return false;
        if (*first) {
          *first = false;
          t.First();
        } else {
          t.Next();
        }
        return !t.Eof();
      };
    };
    auto libraryValue = [](TLibTable& t) {
      // Looks the field up before reading it, so a table without it yields an empty QVariant,
      // which counts as "not valid" in AddLibrary.
      return [&t](const QString& f) { return t.FindField(f) >= 0 ? t.Value(f) : QVariant(); };
    };
    try {
      TMemTable& formTable = Data->FormTabelle;
      if (formTable.Active()) {
        bool first = true;
        AddLibrary(
            forms, icFormular, QStringLiteral("Name"),
            [&] {
              // Runs on until a row has Typ 3, so AddLibrary sees only those rows and value reads
              // the row the loop stopped at. Without a Typ field nothing matches and the loop ends
              // at Eof. Capturing first by reference is enough, since AddLibrary has finished
              // before it goes out of scope.
              for (;;) {
                if (first) {
                  formTable.First();
                  first = false;
                } else {
                  formTable.Next();
                }
                if (formTable.Eof()) return false;
                const TMemField* typ = formTable.FindField(QStringLiteral("Typ"));
                if (typ && typ->AsInteger() == 3) return true;
              }
            },
            [&](const QString& f) { return formTable.FindField(f) ? formTable.FieldByName(f).Value() : QVariant(); });
      }
      AddLibrary(texts, icText, QStringLiteral("Baustein"), libraryRows(Data->BausteinTabelle), libraryValue(Data->BausteinTabelle));
      AddLibrary(charts, icGrafik, QStringLiteral("Bezeichnung"), libraryRows(Data->GrafikTabelle), libraryValue(Data->GrafikTabelle));
      AddLibrary(tables, icTabelle, QStringLiteral("Bezeichnung"), libraryRows(Data->TabellenTabelle), libraryValue(Data->TabellenTabelle));
    } catch (const std::exception& e) {
      // A failing table does not stop the page: groups filled before it keep their modules, and
      // the variants, choices and buttons below are still set up.
      MOut(2, ExceptionText(e));
    }
  }
  if (Active() == 0) {
    QTreeWidgetItem* variants = Group(QStringLiteral("Varianten"), icVariante);
    const QStringList& names = w_.Zustand().Daten.VariantenListe;
    // Entry 0 of the list is the master data, so the variants begin at 1: three names give two
    // items.
    for (int i = 1; i < names.size(); ++i) {
      auto* item = new QTreeWidgetItem(variants, {names[i]});
      item->setData(0, kKindRole, icVariante);
    }
  }
  // Sorts the headings as well as the modules below them, so the order of creation above does not
  // show: Formulare, Grafiken, Tabellen, Textbausteine, Varianten.
  srcList_->sortItems(0, Qt::AscendingOrder);
  FillSelectionFiles();
  FillVariantChoices();
  UpdateButtons();
}

// Remembers the chosen text across the refill and selects it again. If that file is gone, findText
// gives -1 and the first entry is taken; with no files at all currentText stays empty, which
// LoadNamed checks.
void TBerichtSeite::FillSelectionFiles() {
  const QString current = cbBericht_->currentText();
  cbBericht_->clear();
  const QString folder = AppFolders().SelPath;
  // completeBaseName strips only the last suffix, so "a.b.sel" is listed as "a.b" and LoadNamed
  // gets the file name back by appending ".sel".
  if (!folder.isEmpty())
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.sel")}, QDir::Files, QDir::Name))
      cbBericht_->addItem(f.completeBaseName());
  cbBericht_->setCurrentIndex(std::max(0, cbBericht_->findText(current)));
}

void TBerichtSeite::FillVariantChoices() {
  TDataGrid* g = w_.Grid(kindBericht);
  if (!g) return;
  QList<QPair<QVariant, QString>> items;
  TProjektZustand& z = w_.Zustand();
  // Rows store a variant's number, whereas VariantenListe is ordered by position, so each number
  // is turned into an index before its name is read.
  for (int nr : z.VariantNumbers()) items.append({nr, z.Daten.VariantenListe.value(z.VIndexOf(nr))});
  g->SetPickList(QStringLiteral("Variante"), items);
}

namespace {
// Where a module may appear: in the master data's report, in variants' reports, as the module
// lookup says with the validity and proof-mode checks of the project; an external file whose file
// exists appears everywhere.
std::pair<bool, bool> ModuleValidity(const TProjektZustand& z, int kind, const QString& name, const QString& filename) {
  if (kind == icFile) {
    const bool ok = !filename.isEmpty() && QFileInfo(filename).isFile();
    return {ok, ok};
  }
  // Without a library neither place is valid, and VariantChoices then falls back to the row's own
  // variant.
  if (!Data) return {false, false};
  TBerichtModul m;
  const QString texts = AppFolders().TxtPath;
  // The two lookups differ only in the argument 0 for the master data and 1 for the variants. m
  // merely receives the module found and is dropped.
  return {GetData(Data, z, texts, name, m, 0, false), GetData(Data, z, texts, name, m, 1, false)};
}
}  // namespace

QList<QPair<QVariant, QString>> TBerichtSeite::VariantChoices(int row) {
  TMemTable& b = Liste();
  QList<QPair<QVariant, QString>> items;
  if (!b.Active() || row < 0 || row >= b.RecordCount()) return items;
  // Reads from the row that was asked for, which need not be the table's current record.
  auto at = [&](const char* field) { return b.RowValue(row, b.FieldByName(QLatin1String(field)).Index()); };
  TProjektZustand& z = w_.Zustand();
  const auto [master, variants] = ModuleValidity(z, at("Typ").toInt(), at("Bezeichnung").toString(), at("Filename").toString());
  const QList<int> numbers = z.VariantNumbers();
  // Position 0 is the master data and the rest are variants. With the numbers 0, 3 and 7 and a
  // module valid in variants only, 3 and 7 are offered.
  for (int i = 0; i < numbers.size(); ++i)
    if ((i == 0 && master) || (i > 0 && variants)) items.append({numbers[i], z.Daten.VariantenListe.value(i)});
  // The list offered for an existing row is never empty. VIsValid is asked before the index is
  // looked up; a number that is no longer valid is shown as its digits, so 7 appears as "7".
  if (items.isEmpty()) {
    const int own = at("Variante").toInt();
    items.append({own, z.VIsValid(own) ? z.Daten.VariantenListe.value(z.VIndexOf(own)) : QString::number(own)});
  }
  return items;
}

// Adding needs at least one module under any heading. Removing depends on the list having rows,
// not on a selection, so Exclude must cope with nothing being selected.
void TBerichtSeite::UpdateButtons() {
  bool modules = false;
  for (int i = 0; i < srcList_->topLevelItemCount() && !modules; ++i) modules = srcList_->topLevelItem(i)->childCount() > 0;
  include_->setEnabled(modules);
  const bool rows = Liste().Active() && !Liste().IsEmpty();
  exclude_->setEnabled(rows);
  excludeAll_->setEnabled(rows);
  FitNames();
}

void TBerichtSeite::FitNames() {
  // Several forms begin alike ("Übersicht transparente Bauteile", "Übersicht Anlagentechnik"):
  // the list widens its name column to the longest name (within bounds); a width the user dragged
  // wider stays.
  constexpr int kWidestName = 480;
  if (TDataGrid* g = w_.Grid(kindBericht); g && g->model()) {
    const int c = g->ColumnOfField(QStringLiteral("Bezeichnung"));
    QHeaderView* h = g->horizontalHeader();
    if (c >= 0 && g->model()->rowCount() > 0) {
      int need = 0;
      for (int r = 0; r < g->model()->rowCount(); ++r)
        need = std::max(need, g->fontMetrics().horizontalAdvance(g->CellText(r, QStringLiteral("Bezeichnung"))));
      // The text width gets the focus margin on both sides plus 12 pixels, then the cap. With a
      // margin of 3, a text of 300 pixels asks for 318 and one of 600 for the limit of 480. The
      // column is resized only if that is wider than it is now.
      need = std::min(need + 2 * g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 12, kWidestName);
      if (need > h->sectionSize(c)) h->resizeSection(c, need);
    }
  }
}

// Searches CalcBerichtTabelle, not the table behind Liste(), and compares names exactly. The
// search leaves that table's cursor on the hit or at the end.
bool TBerichtSeite::ListHolds(const QString& name) const {
  TMemTable& all = w_.Zustand().PTabellen.CalcBerichtTabelle;
  all.Refresh();
  for (all.First(); !all.Eof(); all.Next())
    if (all.FieldByName(QStringLiteral("Bezeichnung")).AsString() == name) return true;
  return false;
}

// Appends the tree's current item to the list. Headings, and a table of contents that is already
// held, are passed over without a message; the drop handler notices this by the unchanged record
// count.
void TBerichtSeite::Include() {
  QTreeWidgetItem* node = srcList_->currentItem();
  if (!node || node->data(0, kGroupRole).toBool()) return;
  const QString name = node->text(0);
  if (name == kInhalt && ListHolds(kInhalt)) return;
  const int kind = node->data(0, kKindRole).toInt();
  TProjektZustand& z = w_.Zustand();
  try {
    // An item under "Varianten" stands for a variant, whose number is found by its name; other
    // modules show the active one. The lookup comes before SetModified and Append, so if it
    // throws, neither the list nor the modified flag has been touched.
    const int shows = kind == icVariante ? z.VNrOf(name) : Active();
    w_.SetModified(true);
    TMemTable& b = Liste();
    b.Append();
    b.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(name);
    b.FieldByName(QStringLiteral("Typ")).SetAsInteger(kind);
    b.FieldByName(QStringLiteral("Variante")).SetAsInteger(shows);
    // Variante says whose data the row shows, VarFilter under which variant it was added. A
    // variant added to the master data's report has its own number in the first and 0 in the
    // second.
    b.FieldByName(QStringLiteral("VarFilter")).SetAsInteger(Active());
    b.Post();
  } catch (const std::exception& e) {
    // An exception between Append and Post leaves a half-filled record in insert state; Cancel
    // drops it. The state is checked because the failure may have come before Append.
    if (Liste().State() == dsInsert) Liste().Cancel();
    QMessageBox::critical(&w_, QStringLiteral("Fehler"), ExceptionText(e));
  }
  UpdateButtons();
}

void TBerichtSeite::Vorschau(bool fromTree) {
  QString name;
  int variante = Active();
  // Stays -1 for a module previewed from the tree, since no row of the list stands behind it.
  int rowID = -1;
  if (fromTree) {
    QTreeWidgetItem* node = srcList_->currentItem();
    if (!node || node->data(0, kGroupRole).toBool() || node->data(0, kKindRole).toInt() == icVariante) return;
    name = node->text(0);
  } else {
    TDataGrid* g = w_.Grid(kindBericht);
    TMemTable& b = Liste();
    // A missing grid or a closed table gives no rows, and so ends in the same message as an empty
    // or multiple selection.
    const QList<int> rows = g && b.Active() ? g->SelectedRows() : QList<int>();
    if (rows.size() != 1) {
      QMessageBox::critical(&w_, QStringLiteral("Fehler"), QStringLiteral("Es muss genau ein Baustein\r\nfür die Vorschau selektiert sein!"));
      return;
    }
    name = b.RowValue(rows[0], QStringLiteral("Bezeichnung")).toString();
    variante = b.RowValue(rows[0], QStringLiteral("Variante")).toInt();
    rowID = b.RowValue(rows[0], QStringLiteral("ID")).toInt();
  }
  if (name == kInhalt) {
    QMessageBox::information(&w_, QStringLiteral("Hinweis"), QStringLiteral("Dieser Baustein kann nicht als Vorschau angezeigt werden."));
    return;
  }
  CreateAusgabe(w_, QStringLiteral("Kalorad Vorschau von "), amVorschau, name, variante, false, rowID);
}

void TBerichtSeite::Exclude() {
  TDataGrid* g = w_.Grid(kindBericht);
  TMemTable& b = Liste();
  if (!g || !b.Active()) return;
  // The IDs first: deleting moves the rows below up.
  QList<QVariant> ids;
  const int col = b.FieldByName(QStringLiteral("ID")).Index();
  for (int row : g->SelectedRows()) ids << b.RowValue(row, col);
  for (const QVariant& id : ids)
    if (b.Locate(QStringLiteral("ID"), id)) b.Delete();
  if (!ids.isEmpty()) w_.SetModified(true);
  // A selection kept by position could now rest on rows that moved up, and the next Exclude would
  // take those.
  if (g->selectionModel()) g->selectionModel()->clearSelection();
  UpdateButtons();
}

void TBerichtSeite::ExcludeAll() {
  if (QMessageBox::question(&w_, QStringLiteral("Bestätigung"), QStringLiteral("Soll die ganze Berichtauswahl wirklich gelöscht werden?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  // Clears by variant and not by selection: the active variant's report goes, whichever rows are
  // marked.
  TBerichtAuswahl(w_.Zustand()).ClearBerichtAuswahl(Active());
  w_.SetModified(true);
  UpdateButtons();
}

void TBerichtSeite::InsertFile() {
  const QString file = QFileDialog::getOpenFileName(&w_, QStringLiteral("Textfile in Bericht einfügen"), w_.DialogFolder(),
                                                    QStringLiteral("Rich Text Format-Dateien (*.rtf);;Textdateien (*.txt)"));
  if (file.isEmpty()) return;
  // The dialog's filter does not bind a name typed by hand, so the suffix is tested again, in
  // lower case so that "TEXT.RTF" passes.
  const QString ext = QFileInfo(file).suffix().toLower();
  if (ext != QLatin1String("rtf") && ext != QLatin1String("txt")) {
    QMessageBox::critical(&w_, QStringLiteral("Fehler"), QStringLiteral("Nur Textfiles (*.txt) oder RTF-Dateien (*.rtf) sind zugelassen!"));
    return;
  }
  if (!QFileInfo(file).isFile()) {
    QMessageBox::critical(&w_, QStringLiteral("Fehler"), QStringLiteral("Textdatei existiert nicht!"));
    return;
  }
  w_.SetModified(true);
  TMemTable& b = Liste();
  b.Append();
  // The list shows the bare file name, while Filename takes the absolute path that EditItem and
  // ModuleValidity read back.
  b.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QFileInfo(file).fileName().left(120));
  b.FieldByName(QStringLiteral("Filename")).SetAsString(QFileInfo(file).absoluteFilePath().left(255));
  b.FieldByName(QStringLiteral("Typ")).SetAsInteger(icFile);
  b.FieldByName(QStringLiteral("Variante")).SetAsInteger(Active());
  b.FieldByName(QStringLiteral("VarFilter")).SetAsInteger(Active());
  b.Post();
  UpdateButtons();
}

void TBerichtSeite::FormatItem() {
  TDataGrid* g = w_.Grid(kindBericht);
  const int selected = g ? int(g->SelectedRows().size()) : 0;
  try {
    FormatBerichtItem(w_, Liste(), selected);
  } catch (const std::exception& e) {
    QMessageBox::critical(&w_, QStringLiteral("Fehler"), ExceptionText(e));
  }
}

// Works on the table's current record, not on the grid's selection, and branches by kind. Texts
// and files are opened in an editor, charts and tables in their library windows, anything else
// goes to FormatItem. A chart or table whose library is not open also falls through to FormatItem.
void TBerichtSeite::EditItem() {
  TMemTable& b = Liste();
  if (!b.Active() || b.IsEmpty()) return;
  const QString name = b.FieldByName(QStringLiteral("Bezeichnung")).AsString();
  const int kind = b.FieldByName(QStringLiteral("Typ")).AsInteger();
  QString file;
  // If the library does not know the text, no later branch fits icText either; file stays empty
  // and the "nicht gefunden" message follows.
  if (kind == icText && Data && Data->BausteinTabelle.Active() &&
      Data->BausteinTabelle.Locate(QStringLiteral("Baustein"), {name}))
    file = AppFolders().TxtPath + Data->BausteinTabelle.AsString(QStringLiteral("Filename"));
  else if (kind == icFile)
    file = b.FieldByName(QStringLiteral("Filename")).AsString();
  else if (kind == icGrafik && Data && Data->GrafikTabelle.Active() && frmMain) {
    // Locate runs before the window opens, so the library table already stands on the module's row
    // by then.
    Data->GrafikTabelle.Locate(QStringLiteral("Bezeichnung"), {name});
    OpenGrafikDB(*frmMain);
    return;
  } else if (kind == icTabelle && Data && Data->TabellenTabelle.Active() && frmMain) {
    Data->TabellenTabelle.Locate(QStringLiteral("Bezeichnung"), {name});
    OpenTabellenDB(*frmMain);
    return;
  }
  if (kind != icText && kind != icFile) return FormatItem();  // a form: its format
  if (file.isEmpty() || !QFileInfo(file).isFile()) {
    QMessageBox::critical(&w_, QStringLiteral("Fehler"), QStringLiteral("Textbaustein: Datei \"") + file +
                                                             QStringLiteral("\" nicht gefunden."));
    return;
  }
  try {
    // A modal editor window of its own, saving into the module's file.
    auto* editor = new TfrmEditor(&w_, w_.Zustand().Daten.MeinID, nullptr, 0, true);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowFlag(Qt::Window, true);
    editor->setWindowModality(Qt::ApplicationModal);
    editor->LoadFile(file);
    editor->SetOpenFilename(file);
    // Loading is not an edit: the flag is cleared after the file is in place, so the editor starts
    // out unmodified.
    editor->SetModified(false);
    // Holds EditItem here until the editor is closed. Closing deletes the window because of
    // WA_DeleteOnClose, and destroyed then quits the loop; without that attribute the window would
    // only be hidden and the loop would go on. The pointer must not be used after exec.
    QEventLoop loop;
    QObject::connect(editor, &QObject::destroyed, &loop, &QEventLoop::quit);
    editor->show();
    loop.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(&w_, QStringLiteral("Fehler"), ExceptionText(e));
  }
}

void TBerichtSeite::LoadFromDialog() {
  const QString file = QFileDialog::getOpenFileName(&w_, QStringLiteral("Bericht-Auswahl laden"), AppFolders().SelPath,
                                                    QStringLiteral("Berichtauswahl (*.sel)"));
  // Needs no try block, because LoadBerichtAuswahl reports its own errors.
  if (!file.isEmpty()) LoadBerichtAuswahl(w_, file, Active());
}

void TBerichtSeite::SaveToDialog() {
  QString file = QFileDialog::getSaveFileName(&w_, QStringLiteral("Berichtauswahl speichern"), AppFolders().SelPath,
                                              QStringLiteral("Berichtauswahl (*.sel)"));
  if (file.isEmpty()) return;
  // Completes only a name without a suffix: "Standard" becomes "Standard.sel", any other suffix is
  // left as typed.
  if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".sel");
  try {
    TBerichtAuswahl(w_.Zustand()).SaveBerichtAuswahlFile(file);
  } catch (const std::exception& e) {
    QMessageBox::critical(&w_, QStringLiteral("Fehler"), ExceptionText(e));
  }
  // Refills the combo box so that a selection just saved into the folder can be chosen at once.
  FillSelectionFiles();
}

void TBerichtSeite::LoadNamed() {
  const QString text = cbBericht_->currentText();
  if (text.isEmpty()) return;
  const QString file = AppFolders().SelPath + text + QStringLiteral(".sel");
  // The combo box may be older than the folder's contents; a file removed in the meantime ends the
  // command without a question.
  if (!QFileInfo(file).isFile()) return;
  if (QMessageBox::question(&w_, QStringLiteral("Bestätigung"), QStringLiteral("Berichtauswahl \"") + text + QStringLiteral("\" laden?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  LoadBerichtAuswahl(w_, file, Active());
}

// The page carries the page name of the notebook ("TPBericht").
TBerichtSeite* PageOf(TfrmProjekt& w) {
  // findChildren cannot search for TBerichtSeite itself, as the class has no Q_OBJECT, so the
  // widgets are sifted with dynamic_cast. The result is null until the page has been placed below
  // w, and callers have to check for that.
  for (QWidget* c : w.findChildren<QWidget*>())
    if (auto* p = dynamic_cast<TBerichtSeite*>(c)) return p;
  return nullptr;
}

}  // namespace

// The page is created without a parent. The caller has to place it inside w, or PageOf will not
// find it.
QWidget* BerichtSeite(TfrmProjekt& w, QWidget* gridPage) { return new TBerichtSeite(w, gridPage); }

void FillBerichtSource(TfrmProjekt& w) {
  if (TBerichtSeite* p = PageOf(w)) p->Fill();
}

// Shows a failure to the user and returns false. The buttons are brought up to date in either
// case, as the list may have changed before the error.
bool LoadBerichtAuswahl(TfrmProjekt& w, const QString& file, int varNr) {
  bool ok = true;
  try {
    TBerichtAuswahl(w.Zustand()).LoadBerichtAuswahl(file, varNr);
  } catch (const std::exception& e) {
    QMessageBox::critical(&w, QStringLiteral("Fehler"), ExceptionText(e));
    ok = false;
  }
  if (TBerichtSeite* p = PageOf(w)) p->UpdateButtons();
  return ok;
}

void BerichtSeiteBetreten(TfrmProjekt& w) {
  TProjektZustand& z = w.Zustand();
  const QString vorgabe = ResourceFile(TBerichtAuswahl::VorgabeName(z.AktiveVariante() > 0 ? 2 : 3));
  // Only a list the page never showed takes the default: one the user emptied here stays empty.
  const int v = std::clamp(z.AktiveVariante(), 0, TProjektZustand::kSlots - 1);
  // v indexes BerichtGezeigt and is clamped for that: -1 becomes 0. The flag is read here and set
  // only afterwards, so the default is tried at most on the first visit to each slot.
  if (z.PTabellen.BerichtTabelle.IsEmpty() && !vorgabe.isEmpty() && !z.BerichtGezeigt[size_t(v)]) LoadBerichtAuswahl(w, vorgabe, v);
  z.BerichtGezeigt[size_t(v)] = true;
  // The tree is filled in either case, so that the page never shows an empty source.
  FillBerichtSource(w);
  // With the focus in the list, the "Vorschau" button previews the selected row until the user
  // moves into the tree.
  if (TDataGrid* g = w.Grid(kindBericht)) g->setFocus();
}

void BerichtVorgabenLaden(TfrmProjekt& w) {
  TProjektZustand& z = w.Zustand();
  TBerichtSeite* p = PageOf(w);
  // True only while the page is the notebook's current one; its negation is handed to
  // LoadVorgabeWhereEmpty.
  const bool shown = p && w.ProjektNotebook && w.ProjektNotebook->currentWidget() == p;
  try {
    // The buttons need refreshing only if something was loaded. Errors go to the message output
    // here, not into a dialog.
    if (TBerichtAuswahl(z).LoadVorgabeWhereEmpty(std::max(0, z.AktiveVariante()), !shown) > 0 && p) p->UpdateButtons();
  } catch (const std::exception& e) {
    MOut(2, ExceptionText(e));
  }
}

void SaveBerichtAuswahl(TfrmProjekt& w, bool leavingPage) {
  TBerichtSeite* p = PageOf(w);
  if (!p || !p->VorgabeChecked()) return;
  // When the page is being left, the notebook may already show another one, so the test for the
  // current page applies only to the other calls.
  if (!leavingPage && (!w.ProjektNotebook || w.ProjektNotebook->currentWidget() != p)) return;
  // The same choice of 2 for variants and 3 for the master data as in BerichtSeiteBetreten, so the
  // default saved here is the one looked up there.
  const int digit = w.Zustand().AktiveVariante() > 0 ? 2 : 3;
  try {
    TBerichtAuswahl(w.Zustand()).SaveBerichtAuswahlFile(ResourceWriteFile(TBerichtAuswahl::VorgabeName(digit), false));
  } catch (const std::exception& e) {
    MOut(2, ExceptionText(e));
  }
  // Reached after a failed save as well: each tick of the box stands for one attempt.
  p->ClearVorgabe();
}
