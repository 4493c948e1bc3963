#include "app/search/LexSearch.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include "app/widgets/DialogButtons.h"
#include "app/widgets/FormPlacement.h"

#include "memtable/GermanCollation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "memtable/MemValue.h"

std::unique_ptr<TMemTable> CopyTable(TMemTable& source, const QString& name) {
  auto copy = std::make_unique<TMemTable>(name);
  TMemFieldDefs defs = source.FieldDefs();
  for (auto& d : defs) {
    d.Required = false;
    d.Kind = fkData;
    d.DefaultExpression.clear();
  }
  copy->SetFieldDefs(defs);
  copy->CreateTable();
  const TBookmark here = source.RecordCount() > 0 ? source.GetBookmark() : 0;
  for (int row = 0; row < source.RecordCount(); ++row) {
    copy->Append();
    for (int f = 0; f < copy->FieldCount() && f < source.FieldCount(); ++f) copy->Fields(f).SetValue(source.RowValue(row, f));
    copy->Post();
  }
  if (source.RecordCount() > 0) source.GotoBookmark(here);
  return copy;
}

namespace {
int FieldIndex(const TMemTable& t, const QString& name) {
  const QStringList names = t.FieldNames();
  for (int i = 0; i < names.size(); ++i)
    if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}
}  // namespace

// --- list -------------------------------------------------------------------------------

TLexSuchLogic::TLexSuchLogic(TMemTable& LexikonTabelle, QString LexikonFeld) : source_(LexikonTabelle), field_(std::move(LexikonFeld)) {}

void TLexSuchLogic::Activate() {
  lookup_ = CopyTable(source_, QStringLiteral("LookupTable"));
  lookup_->AddIndex(QStringLiteral("Idx"), field_, ixCaseInsensitive);
  lookup_->SetIndexName(QStringLiteral("Idx"));
  fieldIndex_ = FieldIndex(*lookup_, field_);
}

int TLexSuchLogic::Count() const { return lookup_ ? lookup_->RecordCount() : 0; }

QString TLexSuchLogic::EntryName(int row) const {
  if (!lookup_ || fieldIndex_ < 0 || row < 0 || row >= Count()) return {};
  return lookup_->RowValue(row, fieldIndex_).toString();
}

int TLexSuchLogic::NearestRow(const QString& text) const {
  // The list is sorted in the tables' German order, so the walk compares in that order too.
  int best = 0;
  for (int row = 0; row < Count(); ++row) {
    const int c = GermanCompare(EntryName(row), text, true);
    if (c == 0) return row;
    if (c < 0) best = row;
    else break;
  }
  return best;
}

bool TLexSuchLogic::Choose(const QString& name) { return source_.Locate(field_, name); }

// --- tree -------------------------------------------------------------------------------

TLexTreeLogic::TLexTreeLogic(TMemTable& InputDataSet) : source_(InputDataSet) {}

void TLexTreeLogic::Activate() {
  search_ = CopyTable(source_, QStringLiteral("SearchTable"));
  search_->AddIndex(QStringLiteral("Search"), SearchFieldName);
  search_->SetIndexName(QStringLiteral("Search"));
}

void TLexTreeLogic::SetFilterIndex(int index) {
  if (!search_ || FilterFieldName.isEmpty()) return;
  if (index <= 0 || index >= FilterValues.size()) {
    search_->SetFiltered(false);
    return;
  }
  QString value = FilterValues[index];
  value.replace(QLatin1Char('\''), QStringLiteral("''"));
  search_->SetFilter(FilterFieldName + QStringLiteral("='") + value + QLatin1Char('\''));
  search_->SetFiltered(true);
}

QList<TLexTreeGroup> TLexTreeLogic::Build() const {
  QList<TLexTreeGroup> groups;
  if (!search_) return groups;
  const int key = FieldIndex(*search_, SearchFieldName);
  const int root = FieldIndex(*search_, RootFieldName);
  const int display = DisplayFieldName.isEmpty() ? -1 : FieldIndex(*search_, DisplayFieldName);
  for (int row = 0; row < search_->RecordCount(); ++row) {
    bool ok = false;
    const int g = root >= 0 ? search_->RowValue(row, root).toInt(&ok) : -1;
    const QString caption = ok && g >= 0 && g < RootStrings.size() ? RootStrings[g] : QString();
    auto it = std::find_if(groups.begin(), groups.end(), [&](const TLexTreeGroup& x) { return x.Caption == caption; });
    if (it == groups.end()) {
      groups.append({caption, {}});
      it = groups.end() - 1;
    }
    it->Entries.append({key >= 0 ? search_->RowValue(row, key).toString() : QString(),
                        display >= 0 ? search_->RowValue(row, display).toString() : QStringLiteral(" ")});
  }
  return groups;
}

bool TLexTreeLogic::Choose(const QString& key) { return source_.Locate(SearchFieldName, key); }

QString TLexTreeLogic::CurrentKey() const {
  if (source_.IsEmpty() || SearchFieldName.isEmpty() || !source_.FindField(SearchFieldName)) return {};
  return source_.FieldByName(SearchFieldName).AsString();
}

// --- dialogs ----------------------------------------------------------------------------

TfrmLexSuch::TfrmLexSuch(QWidget* parent, TMemTable& LexikonTabelle, const QString& LexikonFeld, const QString& label)
    : QDialog(parent), logic_(LexikonTabelle, LexikonFeld) {
  setObjectName(QStringLiteral("frmLexSuch"));
  setWindowTitle(QStringLiteral("Eintrag suchen"));
  setMinimumWidth(394);
  auto* layout = new QVBoxLayout(this);
  EintragLabel = new QLabel(label, this);
  LexikonSucheingabe = new QLineEdit(this);
  LexikonSucheingabe->setToolTip(QStringLiteral("Sucheingabe"));
  LexikonSucheingabe->setMaxLength(40);
  LexikonLookupGrid = new QListWidget(this);
  LexikonLookupGrid->setToolTip(QStringLiteral("Liste der verfügbaren Einträge"));
  layout->addWidget(EintragLabel);
  layout->addWidget(LexikonSucheingabe);
  layout->addWidget(LexikonLookupGrid);
  layout->addWidget(OkAbbruchButtonsWithTips(this));
  logic_.Activate();
  for (int i = 0; i < logic_.Count(); ++i) LexikonLookupGrid->addItem(logic_.EntryName(i));
  connect(LexikonSucheingabe, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString upper = t.toUpper();
    if (upper != t) {
      const int pos = LexikonSucheingabe->cursorPosition();
      LexikonSucheingabe->setText(upper);
      LexikonSucheingabe->setCursorPosition(pos);
    }
    if (logic_.Count() > 0) LexikonLookupGrid->setCurrentRow(logic_.NearestRow(upper));
  });
  connect(LexikonLookupGrid, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!LexikonLookupGrid->hasFocus()) return;
    const QString name = logic_.EntryName(row);
    if (name != LexikonSucheingabe->text()) LexikonSucheingabe->setText(name);
  });
  connect(LexikonLookupGrid, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    LexikonSucheingabe->setText(item->text());
    accept();
  });
  LexikonSucheingabe->setFocus();
  if (!TFormPlacement::Restore(this, QStringLiteral("LexSuch")))
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
}

void TfrmLexSuch::done(int r) {
  TFormPlacement::Save(this, QStringLiteral("LexSuch"));
  QDialog::done(r);
}

void TfrmLexSuch::accept() {
  const int row = LexikonLookupGrid->currentRow();
  if (row >= 0) logic_.Choose(logic_.EntryName(row));
  QDialog::accept();
}

TfrmLexTree::TfrmLexTree(QWidget* parent, TLexTreeLogic& logic, bool showFilter) : QDialog(parent), logic_(logic) {
  setObjectName(QStringLiteral("frmLexTree"));
  setWindowTitle(QStringLiteral("Eintrag suchen"));
  setMinimumWidth(394);
  auto* layout = new QVBoxLayout(this);
  auto* filterRow = new QWidget(this);
  auto* fl = new QHBoxLayout(filterRow);
  fl->addWidget(new QLabel(QStringLiteral("Filter"), filterRow));
  cbFilter = new QComboBox(filterRow);
  fl->addWidget(cbFilter);
  filterRow->setVisible(showFilter);
  FindPanel = new QLineEdit(this);
  FindPanel->setPlaceholderText(QStringLiteral("Eintrag suchen..."));
  TreeView = new QTreeWidget(this);
  auto* expand = new QPushButton(QStringLiteral("Ansicht expandieren"), this);
  auto* collapse = new QPushButton(QStringLiteral("Ansicht kollabieren"), this);
  layout->addWidget(filterRow);
  layout->addWidget(FindPanel);
  layout->addWidget(TreeView);
  auto* row = new QHBoxLayout;
  row->addWidget(expand);
  row->addWidget(collapse);
  layout->addLayout(row);
  layout->addWidget(OkAbbruchButtonsWithTips(this));
  logic_.Activate();
  const bool display = !logic_.DisplayFieldName.isEmpty();
  TreeView->setColumnCount(display ? 2 : 1);
  TreeView->setHeaderLabels({logic_.SearchFieldName, logic_.DisplayHeaderName.isEmpty() ? logic_.DisplayFieldName : logic_.DisplayHeaderName});
  if (showFilter) {
    cbFilter->addItems(logic_.FilterItems);
    connect(cbFilter, &QComboBox::currentIndexChanged, this, [this](int i) {
      logic_.SetFilterIndex(i);
      Fill(true);
    });
  }
  connect(expand, &QPushButton::clicked, TreeView, &QTreeWidget::expandAll);
  connect(collapse, &QPushButton::clicked, TreeView, &QTreeWidget::collapseAll);
  findDelay_ = new QTimer(this);
  findDelay_->setSingleShot(true);
  findDelay_->setInterval(kFindDelayMs);
  connect(findDelay_, &QTimer::timeout, this, &TfrmLexTree::ApplyFind);
  connect(FindPanel, &QLineEdit::textChanged, findDelay_, qOverload<>(&QTimer::start));
  Fill(false);
  SelectKey(logic_.CurrentKey());
  TreeView->viewport()->installEventFilter(this);
  AdjustColumns();
  if (!TFormPlacement::Restore(this, QStringLiteral("LexTree")) && parent)
    move(parent->window()->geometry().center() - rect().center());
}

void TfrmLexTree::ApplyFind() {
  const QString t = FindPanel->text();
  {
    for (int g = 0; g < TreeView->topLevelItemCount(); ++g) {
      QTreeWidgetItem* group = TreeView->topLevelItem(g);
      bool any = false;
      for (int i = 0; i < group->childCount(); ++i) {
        const bool hit = t.isEmpty() || group->child(i)->text(0).contains(t, Qt::CaseInsensitive);
        group->child(i)->setHidden(!hit);
        any = any || hit;
      }
      group->setHidden(!any);
    }
    TreeView->expandAll();
  }
}

void TfrmLexTree::SelectKey(const QString& key) {
  if (key.isEmpty()) return;
  for (int g = 0; g < TreeView->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = TreeView->topLevelItem(g);
    for (int i = 0; i < group->childCount(); ++i)
      if (group->child(i)->text(0) == key) {
        TreeView->setCurrentItem(group->child(i));
        TreeView->scrollToItem(group->child(i));
        return;
      }
  }
}

void TfrmLexTree::AdjustColumns() {
  const int width = TreeView->viewport()->width();
  TreeView->header()->setStretchLastSection(TreeView->columnCount() == 1);
  if (TreeView->columnCount() > 1) {
    TreeView->setColumnWidth(0, std::max(50, width - 50));
    TreeView->setColumnWidth(1, 50);
  } else {
    TreeView->setColumnWidth(0, width);
  }
}

void TfrmLexTree::resizeEvent(QResizeEvent* e) { QDialog::resizeEvent(e); }

bool TfrmLexTree::eventFilter(QObject* o, QEvent* e) {
  if (o == TreeView->viewport() && e->type() == QEvent::Resize) AdjustColumns();
  return QDialog::eventFilter(o, e);
}

void TfrmLexTree::done(int r) {
  TFormPlacement::Save(this, QStringLiteral("LexTree"));
  QDialog::done(r);
}

void TfrmLexTree::Fill(bool expand) {
  TreeView->clear();
  for (const TLexTreeGroup& g : logic_.Build()) {
    auto* group = new QTreeWidgetItem(TreeView, {g.Caption});
    for (const auto& e : g.Entries) new QTreeWidgetItem(group, {e.first, e.second});
  }
  if (expand) TreeView->expandAll();
  else TreeView->collapseAll();
}

void TfrmLexTree::accept() {
  if (QTreeWidgetItem* item = TreeView->currentItem()) logic_.Choose(item->text(0));
  QDialog::accept();
}
