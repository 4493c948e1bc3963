#include "dataui/DataGrid.h"

#include <algorithm>
#include <utility>

#include "dataui/DataGridModel.h"
#include "dataui/DBControls.h"
#include "dataui/TypedNumber.h"
#include "memtable/MemField.h"

#include "memtable/MemDataSource.h"
#include "memtable/MemTable.h"
#include "memtable/MemTableModel.h"
#include "memtable/MemValue.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDataStream>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

// The summary line under a grid's columns: each text drawn under its column, following widths,
// order, hidden columns and horizontal scrolling. Texts are computed when painted, so every
// change of the rows shows at the next paint.
class TDataGridFooter : public QWidget {
public:
  explicit TDataGridFooter(TDataGrid* grid) : QWidget(grid->parentWidget()), grid_(grid) {
    setObjectName(grid->objectName() + QStringLiteral("Footer"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  QSize sizeHint() const override { return {100, fontMetrics().height() + 8}; }
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    const QAbstractItemModel* m = grid_->model();
    if (!m) return;
    const int offset = grid_->geometry().x() + grid_->viewport()->geometry().x() - geometry().x();
    for (int c = 0; c < m->columnCount(); ++c) {
      if (grid_->isColumnHidden(c)) continue;
      const QString text = grid_->FooterText(grid_->FieldOfColumn(c));
      if (text.isEmpty()) continue;
      const QRect r(offset + grid_->columnViewportPosition(c) + 3, 0, grid_->columnWidth(c) - 6, height());
      if (r.right() < offset || r.left() > offset + grid_->viewport()->width()) continue;
      p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, p.fontMetrics().elidedText(text, Qt::ElideRight, r.width()));
    }
  }

private:
  TDataGrid* grid_;
};

// Editors by field kind: a choice list for lookup and pick-list columns, a line edit otherwise
// (numbers keep the decimal comma the model shows); Booleans are check boxes of the model.
class TDataGridDelegate : public QStyledItemDelegate {
public:
  explicit TDataGridDelegate(TDataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const QString field = grid_->FieldOfColumn(index.column());
    if (grid_->IsReadOnlyField(field)) return nullptr;
    if (grid_->LookupOf(field)) {
      auto* box = new QComboBox(parent);
      box->addItem(QString(), QVariant());
      auto items = grid_->RowChoices ? grid_->RowChoices(index.row(), field) : QList<QPair<QVariant, QString>>();
      if (items.isEmpty()) items = grid_->Choices(field);
      for (const auto& [key, text] : items) box->addItem(text, key);
      return box;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    return edit;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QVariant v = index.data(Qt::EditRole);
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      int at = 0;
      for (int i = 1; i < box->count(); ++i)
        if (v.isValid() && box->itemData(i).toString() == v.toString()) at = i;
      box->setCurrentIndex(at);
      return;
    }
    auto* edit = static_cast<QLineEdit*>(editor);
    const TMemTable* t = grid_->DataSet();
    if (t && index.column() < t->FieldCount() && t->Fields(index.column()).DataType() != ftFloat)
      edit->setText(memvalue::ToDisplayText(t->Fields(index.column()).DataType(), v));
    else
      edit->setText(v.toString());
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    QVariant value;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      value = box->currentData();
    } else {
      const QString text = static_cast<QLineEdit*>(editor)->text();
      if (text == index.data(Qt::EditRole).toString() ||
          text == index.data(Qt::DisplayRole).toString())
        return;  // unchanged: no post
      if (!text.isEmpty()) value = text;
    }
    const QString field = grid_->FieldOfColumn(index.column());
    const QString caption = model->headerData(index.column(), Qt::Horizontal).toString();
    if (value.typeId() == QMetaType::QString)
      if (const TMemField* f = grid_->DataSet() ? grid_->DataSet()->FindField(field) : nullptr) {
        try {
          value = TypedFieldValue(*f, value.toString(), caption);
        } catch (const std::exception& e) {
          emit grid_->EditRefused(NameFieldByCaption(QString::fromUtf8(e.what()), field, caption));
          return;
        }
      }
    if (value == index.data(Qt::EditRole)) return;
    if (!model->setData(index, value, Qt::EditRole))
      emit grid_->EditRefused(NameFieldByCaption(static_cast<TDataGridModel*>(grid_->Model())->ErrorText(index.row()), field, caption));
  }

  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const QString field = grid_->FieldOfColumn(index.column());
    if (grid_->LookupOf(field)) option->text = grid_->DisplayText(field, index.data(Qt::EditRole));
    if (const std::optional<QString> shown = grid_->ShownText(field, index.row())) option->text = *shown;
    if (grid_->CellColor) {
      const QColor c = grid_->CellColor(index.row(), field);
      if (c.isValid()) option->palette.setColor(QPalette::Text, c);
    }
  }

private:
  TDataGrid* grid_;
};

TDataGrid::TDataGrid(QWidget* parent) : QTableView(parent) {
  setItemDelegate(new TDataGridDelegate(this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  horizontalHeader()->setSectionsMovable(true);
  horizontalHeader()->setSectionsClickable(true);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { emit ColumnHeaderClicked(column, FieldOfColumn(column)); });
  auto repaintFooter = [this] {
    if (footerWidget_) footerWidget_->update();
  };
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, repaintFooter);
  connect(horizontalHeader(), &QHeaderView::sectionMoved, this, repaintFooter);
  connect(horizontalHeader(), &QHeaderView::geometriesChanged, this, repaintFooter);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, repaintFooter);
}

TDataGrid::~TDataGrid() {
  setModel(nullptr);
  delete footerWidget_.data();
}

TMemTable* TDataGrid::DataSet() const { return source_ ? source_->DataSet() : nullptr; }

void TDataGrid::SetDataSource(TMemDataSource* source) {
  if (source_ == source) return;
  if (source_) disconnect(source_, nullptr, this, nullptr);
  source_ = source;
  if (source_) connect(source_, &TMemDataSource::DataSetChanged, this, [this] { Rebind(); });
  Rebind();
}

void TDataGrid::Rebind() {
  TMemTableModel* old = model_;
  model_ = nullptr;
  TMemTable* table = DataSet();
  if (table && table->Active()) {
    ApplySortValues();
    auto* m = new TDataGridModel(table, this);
    model_ = m;
    for (int c = 0; c < table->FieldCount(); ++c) {
      const QString f = table->Fields(c).FieldName();
      if (headers_.contains(f)) {
        model_->SetHeader(c, headers_.value(f));
      } else if (DefaultHeader) {
        const QString caption = DefaultHeader(f);
        if (!caption.isEmpty()) model_->SetHeader(c, caption);
      }
    }
    for (const TShownColumn& c : shownColumns_) m->ExtraHeaders << c.header;
    m->ExtraData = [this](int row, int column, int role) -> QVariant {
      if (role != Qt::DisplayRole || column >= shownColumns_.size() || !DataSet()) return {};
      return shownColumns_[column].text(*DataSet(), row).value_or(QString());
    };
  }
  setModel(model_);
  delete old;
  if (footerWidget_) footerWidget_->update();
  if (!model_) return;
  ApplyLeadingColumns();
  FitCaptionWidths();
  auto repaintFooter = [this] {
    if (footerWidget_) footerWidget_->update();
  };
  connect(model_, &QAbstractItemModel::modelReset, this, repaintFooter);
  connect(model_, &QAbstractItemModel::layoutChanged, this, repaintFooter);
  connect(model_, &QAbstractItemModel::dataChanged, this, repaintFooter);
  connect(model_, &QAbstractItemModel::rowsInserted, this, repaintFooter);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, repaintFooter);
  ApplyHiddenFields();
  connect(model_, &TMemTableModel::CurrentRowChanged, this, [this] { SyncSelectionToCursor(); });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { SyncSelectionToCursor(); });
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { OnCurrentChanged(current); });
  SyncSelectionToCursor();
}

void TDataGrid::SyncSelectionToCursor() {
  if (!model_ || syncing_) return;
  const int insertRow = static_cast<TDataGridModel*>(model_)->InsertRow();
  const int row = insertRow >= 0 ? insertRow : model_->CurrentRow();
  if (row < 0 || row >= model_->rowCount()) return;
  if (currentIndex().isValid() && currentIndex().row() == row) return;
  syncing_ = true;
  const int column = currentIndex().isValid() ? currentIndex().column() : 0;
  selectionModel()->setCurrentIndex(model_->index(row, column),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  syncing_ = false;
}

void TDataGrid::OnCurrentChanged(const QModelIndex& current) {
  TMemTable* t = DataSet();
  if (syncing_ || !t || !current.isValid() || !t->Active()) return;
  if (current.row() == static_cast<TDataGridModel*>(model_)->InsertRow()) return;
  if (t->State() != dsInsert && t->RecNo() == current.row() + 1) return;
  syncing_ = true;
  try {
    t->SetRecNo(current.row() + 1);
  } catch (const std::exception& e) {
    // The pending edit could not be posted: the cursor stays on its record.
    emit EditRefused(QString::fromUtf8(e.what()));
  }
  syncing_ = false;
  SyncSelectionToCursor();
}

void TDataGrid::SetLookup(const QString& field, TMemTable* lookup, const QString& keyField, const QString& listField) {
  TLookup l;
  l.table = lookup;
  l.keyField = keyField;
  l.listField = listField;
  lookups_.insert(field.toLower(), l);
}

void TDataGrid::SetPickList(const QString& field, const QList<QPair<QVariant, QString>>& items) {
  TLookup l;
  l.items = items;
  lookups_.insert(field.toLower(), l);
}

const TDataGrid::TLookup* TDataGrid::LookupOf(const QString& field) const {
  auto it = lookups_.constFind(field.toLower());
  return it == lookups_.constEnd() ? nullptr : &it.value();
}

QList<QPair<QVariant, QString>> TDataGrid::Choices(const QString& field) const {
  const TLookup* l = LookupOf(field);
  if (!l) return {};
  if (!l->table) return l->items;
  QList<QPair<QVariant, QString>> out;
  TMemTable* t = l->table;
  if (!t->Active()) return out;
  const TMemField* key = t->FindField(l->keyField);
  const TMemField* list = t->FindField(l->listField);
  if (!key || !list) return out;
  for (int r = 0; r < t->RecordCount(); ++r)
    out.append({t->RowValue(r, key->Index()), t->RowValue(r, list->Index()).toString()});
  return out;
}

QString TDataGrid::DisplayText(const QString& field, const QVariant& value) const {
  const TLookup* l = LookupOf(field);
  if (!l || !value.isValid()) return value.toString();
  if (!l->table) {
    for (const auto& [k, text] : l->items)
      if (k.toString() == value.toString()) return text;
    return value.toString();
  }
  if (!l->table->Active() || !l->table->FindField(l->keyField) || !l->table->FindField(l->listField))
    return value.toString();
  const QVariant v = l->table->Lookup(l->keyField, {value}, l->listField);
  return v.isValid() ? v.toString() : QString();
}

bool TDataGrid::IsReadOnlyField(const QString& field) const { return readOnly_.contains(field, Qt::CaseInsensitive); }

void TDataGrid::SetHeaders(const QHash<QString, QString>& headers) {
  headers_ = headers;
  Rebind();
}

int TDataGrid::ColumnOfField(const QString& field) const {
  const TMemTable* t = DataSet();
  if (!t || !model_) return -1;
  if (const TMemField* f = t->FindField(field)) return f->Index();
  for (int i = 0; i < shownColumns_.size(); ++i)
    if (shownColumns_[i].name.compare(field, Qt::CaseInsensitive) == 0) return t->FieldCount() + i;
  return -1;
}

QString TDataGrid::FieldOfColumn(int column) const {
  const TMemTable* t = DataSet();
  if (!t || !model_ || column < 0) return {};
  if (column < t->FieldCount()) return t->Fields(column).FieldName();
  return column - t->FieldCount() < shownColumns_.size() ? shownColumns_[column - t->FieldCount()].name : QString();
}

// ---- shown values ----

void TDataGrid::SetDisplayText(const QString& column, TCellText text) {
  if (text) shown_.insert(column.toLower(), std::move(text));
  else shown_.remove(column.toLower());
  viewport()->update();
}

void TDataGrid::AddShownColumn(const QString& name, const QString& header, TCellText text) {
  shownColumns_.append({name, header, std::move(text)});
  Rebind();
}

void TDataGrid::SetSortValue(const QString& field, TMemTable::TOrderKey key) {
  sortValues_.insert(field, std::move(key));
  ApplySortValues();
}

void TDataGrid::ApplySortValues() {
  TMemTable* t = DataSet();
  if (!t || !t->Active()) return;
  for (auto it = sortValues_.cbegin(); it != sortValues_.cend(); ++it)
    if (t->FindField(it.key())) t->SetOrderKey(it.key(), it.value());
}

std::optional<QString> TDataGrid::ShownText(const QString& column, int row) const {
  const TMemTable* t = DataSet();
  if (!t || !model_ || row == static_cast<TDataGridModel*>(model_)->InsertRow()) return std::nullopt;
  const auto it = shown_.constFind(column.toLower());
  if (it != shown_.constEnd()) return it.value()(*t, row);
  for (const TShownColumn& c : shownColumns_)
    if (c.name.compare(column, Qt::CaseInsensitive) == 0) return c.text(*t, row).value_or(QString());
  return std::nullopt;
}

QString TDataGrid::CellText(int row, const QString& column) const {
  if (const std::optional<QString> shown = ShownText(column, row)) return *shown;
  const int c = ColumnOfField(column);
  if (c < 0 || row < 0 || row >= model_->rowCount()) return {};
  const QModelIndex i = model_->index(row, c);
  if (LookupOf(column)) return DisplayText(column, i.data(Qt::EditRole));
  return i.data(Qt::DisplayRole).toString();
}

bool TDataGrid::FocusField(const QString& field) {
  const int column = ColumnOfField(field);
  if (!model_ || column < 0 || isColumnHidden(column)) return false;
  const int insertRow = static_cast<TDataGridModel*>(model_)->InsertRow();
  const int row = insertRow >= 0 ? insertRow : model_->CurrentRow();
  if (row < 0 || row >= model_->rowCount()) return false;
  setFocus();
  const QModelIndex at = model_->index(row, column);
  selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(at);
  return true;
}

// ---- footer ----

TDataGridFooter* TDataGrid::EnsureFooter() {
  if (footerWidget_) return footerWidget_;
  footerWidget_ = new TDataGridFooter(this);
  if (auto* box = parentWidget() ? qobject_cast<QBoxLayout*>(parentWidget()->layout()) : nullptr) {
    const int at = box->indexOf(this);
    if (at >= 0) box->insertWidget(at + 1, footerWidget_);
  }
  return footerWidget_;
}

QWidget* TDataGrid::Footer() const { return footerWidget_; }

void TDataGrid::SetFooter(const QString& column, TFooterText text) {
  footer_.insert(column.toLower(), std::move(text));
  EnsureFooter()->update();
}

void TDataGrid::SetFooterCount(const QString& column, std::function<QString(int)> format) {
  SetFooter(column, [format](const TMemTable& view) { return format(view.RecordCount()); });
}

void TDataGrid::SetFooterSum(const QString& field, std::function<QString(double)> format) {
  SetFooter(field, [field, format](const TMemTable& view) {
    const TMemField* f = view.FindField(field);
    double sum = 0;
    if (f)
      for (int r = 0; r < view.RecordCount(); ++r) sum += view.RowValue(r, f->Index()).toDouble();
    return format(sum);
  });
}

QString TDataGrid::FooterText(const QString& column) const {
  const TMemTable* t = DataSet();
  const auto it = footer_.constFind(column.toLower());
  if (!t || !t->Active() || it == footer_.constEnd()) return {};
  return it.value()(*t);
}

void TDataGrid::SetLeadingColumns(const QStringList& columns) {
  leading_ = columns;
  ApplyLeadingColumns();
}

void TDataGrid::ApplyLeadingColumns() {
  if (!model_) return;
  QHeaderView* h = horizontalHeader();
  int at = 0;
  for (const QString& f : leading_) {
    const int c = ColumnOfField(f);
    if (c < 0) continue;
    h->moveSection(h->visualIndex(c), at++);
  }
}

void TDataGrid::SetEmptyText(const QString& text) {
  emptyText_ = text;
  viewport()->update();
}

void TDataGrid::paintEvent(QPaintEvent* e) {
  QTableView::paintEvent(e);
  if (emptyText_.isEmpty() || (model_ && model_->rowCount() > 0)) return;
  QPainter p(viewport());
  p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
  p.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop, emptyText_);
}

void TDataGrid::showEvent(QShowEvent* e) {
  QTableView::showEvent(e);
  if (footerWidget_) footerWidget_->update();
}

QList<int> TDataGrid::SelectedRows() const {
  QList<int> rows;
  if (!selectionModel()) return rows;
  for (const QModelIndex& i : selectionModel()->selectedRows()) rows.append(i.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

QByteArray TDataGrid::SaveLayout() const { return horizontalHeader()->saveState(); }

bool TDataGrid::RestoreLayout(const QByteArray& layout) {
  const bool restored = !layout.isEmpty() && horizontalHeader()->restoreState(layout);
  ApplyHiddenFields();
  return restored;
}

void TDataGrid::FitCaptionWidths() {
  // A column is at least as wide as its caption (up to a limit), so that captions such as
  // "Nettogrundfläche [m²]" or "jährliche Nutzungsstunden zur Tageszeit [h/a]" are not cut at the
  // default width; a restored layout still wins.
  constexpr int kWidestFit = 440;
  QHeaderView* h = horizontalHeader();
  QFont bold = h->font();
  bold.setBold(true);
  const QFontMetrics fm(bold);
  const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 6;
  // The footer's summary under a column ("10 Fenstertypen") reads whole too, with room for one
  // more digit.
  const QFontMetrics footer(font());
  for (int c = 0; c < model_->columnCount(); ++c) {
    int need = fm.horizontalAdvance(model_->headerData(c, Qt::Horizontal).toString()) + margin;
    const QString sum = footer_.isEmpty() ? QString() : FooterText(FieldOfColumn(c));
    if (!sum.isEmpty()) need = std::max(need, footer.horizontalAdvance(sum + QLatin1Char('0')) + margin);
    if (need > h->sectionSize(c)) h->resizeSection(c, std::min(need, kWidestFit));
  }
}

void TDataGrid::SetHiddenFields(const QStringList& fields) {
  // Columns hidden before and no longer listed are shown again.
  const QStringList before = std::exchange(hidden_, fields);
  if (!model_) return;
  for (const QString& f : before)
    if (!hidden_.contains(f))
      if (const int c = ColumnOfField(f); c >= 0) setColumnHidden(c, false);
  ApplyHiddenFields();
}

void TDataGrid::ApplyHiddenFields() {
  if (!model_) return;
  for (const QString& f : hidden_)
    if (const int c = ColumnOfField(f); c >= 0) setColumnHidden(c, true);
  if (const TMemTable* t = DataSet(); t && InternalField)
    for (int c = 0; c < t->FieldCount(); ++c)
      if (InternalField(t->Fields(c))) setColumnHidden(c, true);
}

void TDataGrid::SetRowDragging(bool on) {
  setDragEnabled(on);
  setAcceptDrops(on);
  setDropIndicatorShown(on);
  setDragDropMode(on ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
  setDefaultDropAction(Qt::MoveAction);
}

void TDataGrid::startDrag(Qt::DropActions supported) {
  dragRow_ = currentIndex().isValid() ? currentIndex().row() : -1;
  QTableView::startDrag(supported);
  dragRow_ = -1;
}

// A drop is taken from this grid only, with one row selected, onto another data row.
bool TDataGrid::AcceptsDrop(const QPoint& pos, int* destRow) const {
  if (dragRow_ < 0 || SelectedRows().size() != 1) return false;
  const QModelIndex at = indexAt(pos);
  if (!at.isValid() || at.row() == dragRow_) return false;
  if (destRow) *destRow = at.row();
  return true;
}

void TDataGrid::dragEnterEvent(QDragEnterEvent* e) {
  if (e->source() == this) e->acceptProposedAction();
  else e->ignore();
}

void TDataGrid::dragMoveEvent(QDragMoveEvent* e) {
  if (e->source() == this && AcceptsDrop(e->position().toPoint(), nullptr)) e->acceptProposedAction();
  else e->ignore();
}

void TDataGrid::dropEvent(QDropEvent* e) {
  int dest = -1;
  const int source = dragRow_;
  if (e->source() != this || !AcceptsDrop(e->position().toPoint(), &dest)) {
    e->ignore();
    return;
  }
  e->setDropAction(Qt::IgnoreAction);  // the model is reordered by the program, not by the view
  e->accept();
  emit RowDropped(source, dest);
}
