#pragma once
// A grid over the view of a data source: one row per shown record, one column per field, with
// in-place editors by field kind (text and numbers typed with a decimal comma, check boxes for
// Booleans, choice lists for lookup and pick-list columns). Selecting a row moves the view's
// cursor; moving the cursor selects the row. Rebinding the data source (another variant's table)
// rebinds the grid.
//
// A refused edit leaves the record as it was and reports the table's text through EditRefused;
// an empty text is a refusal whose message was shown already.

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <optional>

#include "memtable/MemDataSource.h"
#include "memtable/MemTable.h"
class TMemTableModel;
class TDataGridFooter;

class TDataGrid : public QTableView {
  Q_OBJECT
public:
  explicit TDataGrid(QWidget* parent = nullptr);
  ~TDataGrid() override;

  void SetDataSource(TMemDataSource* source);
  TMemDataSource* DataSource() const { return source_; }
  TMemTable* DataSet() const;
  TMemTableModel* Model() const { return model_; }

  // A column whose value is the key of a record of `lookup`, chosen and shown by `listField`.
  void SetLookup(const QString& field, TMemTable* lookup, const QString& keyField, const QString& listField);
  // A column chosen from fixed values (stored as typed) shown by their texts.
  void SetPickList(const QString& field, const QList<QPair<QVariant, QString>>& items);
  // The choices the editor of one cell of a lookup or pick-list column offers, asked each time it
  // opens; unset or empty: the column's own.
  std::function<QList<QPair<QVariant, QString>>(int row, const QString& field)> RowChoices;
  // Columns that are shown but not edited.
  void SetReadOnlyFields(const QStringList& fields) { readOnly_ = fields; }
  bool IsReadOnlyField(const QString& field) const;
  // Headers by field name (default: DefaultHeader's text, else the field name).
  void SetHeaders(const QHash<QString, QString>& headers);
  // The caption of a field that SetHeaders does not name; empty: the field name. Set before binding.
  std::function<QString(const QString& field)> DefaultHeader;
  // Fields that are never shown (stored internals such as formula memos), besides SetHiddenFields.
  std::function<bool(const TMemField& field)> InternalField;

  // Columns shown first, in this order (the others follow); a restored layout keeps its own.
  void SetLeadingColumns(const QStringList& columns);
  // Text shown in an empty grid.
  void SetEmptyText(const QString& text);

  // Columns kept hidden whatever table is bound (fields that do not apply to the project).
  void SetHiddenFields(const QStringList& fields);
  const QStringList& HiddenFields() const { return hidden_; }

  int ColumnOfField(const QString& field) const;
  QString FieldOfColumn(int column) const;
  // Rows selected (several with Ctrl or Shift), ascending.
  QList<int> SelectedRows() const;

  // Text colour of a cell; an invalid colour draws normally (difference colouring).
  std::function<QColor(int row, const QString& field)> CellColor;
  // Text of a lookup or pick-list cell.
  QString DisplayText(const QString& field, const QVariant& value) const;

  // ---- shown values (the stored values stay as they are) ----
  // What a column shows for a row instead of its stored value; no value shows it as usual.
  using TCellText = std::function<std::optional<QString>(const TMemTable& view, int row)>;
  void SetDisplayText(const QString& column, TCellText text);
  // A read-only column after the fields that shows a value of its own.
  void AddShownColumn(const QString& name, const QString& header, TCellText text);
  // What the rows are ordered by when the program sorts the view on this field (set on every
  // table the grid shows).
  void SetSortValue(const QString& field, TMemTable::TOrderKey key);
  // The text a cell shows (lookup, shown value or stored value).
  QString CellText(int row, const QString& column) const;
  // Keyboard focus on the cell of `field` in the cursor's row (the new record while one is
  // entered), so that what is typed next goes into that cell; false when the column is not shown.
  bool FocusField(const QString& field);

  // ---- footer: one line of summaries under the columns, recalculated when the rows change ----
  // The footer sits below the grid in the grid's box layout.
  using TFooterText = std::function<QString(const TMemTable& view)>;
  void SetFooter(const QString& column, TFooterText text);
  // The number of shown rows, and the sum of a field's stored values over them.
  void SetFooterCount(const QString& column, std::function<QString(int count)> format);
  void SetFooterSum(const QString& field, std::function<QString(double sum)> format);
  QString FooterText(const QString& column) const;
  QWidget* Footer() const;

  // Column widths, order and hidden columns.
  QByteArray SaveLayout() const;
  bool RestoreLayout(const QByteArray& layout);

  // Row dragging: on while set; the drop is reported, the program reorders.
  void SetRowDragging(bool on);

signals:
  void EditRefused(const QString& text);
  void ColumnHeaderClicked(int column, const QString& field);
  void RowDropped(int sourceRow, int destRow);

protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void startDrag(Qt::DropActions supported) override;

private:
  friend class TDataGridDelegate;
  friend class TDataGridFooter;
  struct TLookup {
    QPointer<QObject> guard;
    TMemTable* table = nullptr;
    QString keyField, listField;
    QList<QPair<QVariant, QString>> items;  // pick list when table is null
  };
  void Rebind();
  void SyncSelectionToCursor();
  void OnCurrentChanged(const QModelIndex& current);
  bool AcceptsDrop(const QPoint& pos, int* destRow) const;
  QList<QPair<QVariant, QString>> Choices(const QString& field) const;
  const TLookup* LookupOf(const QString& field) const;

  QPointer<TMemDataSource> source_;
  TMemTableModel* model_ = nullptr;
  QHash<QString, TLookup> lookups_;
  QHash<QString, QString> headers_;
  QStringList readOnly_;
  QStringList hidden_;
  void ApplyHiddenFields();
  void FitCaptionWidths();
  void ApplySortValues();
  void ApplyLeadingColumns();
  QStringList leading_;
  QString emptyText_;
  TDataGridFooter* EnsureFooter();
  std::optional<QString> ShownText(const QString& column, int row) const;
  QHash<QString, TCellText> shown_;  // by lower-case column name
  struct TShownColumn {
    QString name, header;
    TCellText text;
  };
  QList<TShownColumn> shownColumns_;
  QHash<QString, TMemTable::TOrderKey> sortValues_;
  QHash<QString, TFooterText> footer_;  // by lower-case column name
  QPointer<TDataGridFooter> footerWidget_;
  bool syncing_ = false;
  int dragRow_ = -1;
};
