#pragma once
// In-memory tables.
//
// A TMemTable is a view on a record store. The table that creates the store (CreateTable) and
// every table attached to it (AttachTo) share the same records, but each view has its own
// cursor, current index, range, filter, edit buffer and events. An edit posted through one view
// is seen by all of them; moving the cursor of one moves no other.
//
// Usage:
//
//   TMemTable zones("ZonenTabelle");
//   zones.AddFieldDef({"ID", ftInteger});
//   zones.AddFieldDef({"Bezeichnung", ftWideString, 60, /*required*/ true});
//   TMemFieldDef lw("Luftwechsel", ftFloat); lw.DefaultExpression = "0,7";
//   zones.AddFieldDef(lw);
//   zones.CreateTable();                       // open with an empty store
//   zones.AddIndex("ID", "ID");
//   zones.SetIndexName("ID");
//
//   zones.Append();                            // new record, defaults applied, OnNewRecord runs
//   zones.FieldByName("ID").SetAsInteger(4);
//   zones.FieldByName("Bezeichnung").SetAsString("Wohnen");
//   zones.Post();                              // required fields checked, AfterPost runs
//
//   TMemTable calc("CalcZonenTabelle");
//   calc.AttachTo(zones);                      // same records, own cursor
//   if (calc.Locate("ID", 4)) { calc.Edit(); calc.FieldByName("Luftwechsel").SetAsFloat(0.5); calc.Post(); }
//
//   zones.SetFilter("(ID>=4) and (Bezeichnung='Wohnen')"); zones.SetFiltered(true);
//   for (zones.First(); !zones.Eof(); zones.Next()) { ... }
//   zones.SetRange({4}, {10000000});           // on the fields of the current index
//
// Change log: while versioning is on (the default) the store keeps, for every record changed
// since the last CheckPoint, its values as of that check point; a TMemDeltaHandler attached to a
// view (SetDeltaHandler) walks those records in Resolve. CheckPoint makes the current values the
// new old values.
//
// Attached views are always current: a view re-reads the shared records when it is next used
// after another view changed them, so nothing needs to be suspended or refreshed by hand.
// Refresh() only re-applies sort, range and filter at once.
//
// Files: TMemCsvFormat (MemCsv.h) reads and writes the CSV dialect of the project tables;
// TMemTableModel (MemTableModel.h) shows a view in Qt item views; TMemDataSource
// (MemDataSource.h) links controls to a view and can be rebound to another one.
//
// Errors (wrong state, unknown field, missing required value, out-of-range value, corrupt
// file) raise EMemTableError with a German text. A table and its views belong to one thread.

#include "memtable/MemCell.h"
#include "memtable/MemField.h"
#include "memtable/MemFieldDef.h"
#include "memtable/MemTypes.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class TMemStore;
struct TMemRecord;
class TMemDeltaHandler;
class TMemFilter;

class TMemTable {
public:
  explicit TMemTable(QString name = {});
  ~TMemTable();
  TMemTable(const TMemTable&) = delete;
  TMemTable& operator=(const TMemTable&) = delete;

  QString Name;
  // The table kind of the project tables; events, synchronisation and copying dispatch on it.
  int Tag = 0;

  // ---- structure ----
  // Field definitions are fixed while the table is open. An attached view may define a subset
  // of the master's columns (matched by name) with its own required flags and defaults; without
  // definitions it takes the master's.
  void AddFieldDef(const TMemFieldDef& def);
  void SetFieldDefs(const TMemFieldDefs& defs);
  const TMemFieldDefs& FieldDefs() const { return m_defs; }
  // Opens the table with a new, empty record store of its own.
  void CreateTable();
  // Opens the table as a view on the records of `master` (which must be open).
  void AttachTo(TMemTable& master);
  TMemTable* AttachedTo() const { return m_master; }
  // Opens a closed table: a master gets a new empty store, an attached view re-attaches.
  void Open();
  // Closes the view; closing the master of a store discards all shared records.
  void Close();
  bool Active() const { return m_state != dsInactive; }
  TDataSetState State() const { return m_state; }

  int FieldCount() const { return static_cast<int>(m_fields.size()); }
  TMemField& Fields(int index) const;
  TMemField* FindField(const QString& name) const;  // without regard to case
  TMemField& FieldByName(const QString& name) const;  // throws when missing
  QStringList FieldNames() const;

  // ---- navigation (a pending edit is posted first) ----
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int distance);
  bool Eof() const;
  bool Bof() const;
  bool IsEmpty() const { return RecordCount() == 0; }
  // Records the view shows (range and filter applied).
  int RecordCount() const;
  // 1-based position of the current record; 0 when there is none.
  int RecNo() const;
  void SetRecNo(int recNo);

  // ---- editing ----
  void Append();  // new record after the last one
  void Insert();  // new record before the current one (natural order)
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  // True while editing or inserting once a value was set through a field (Delphi's Modified).
  bool Modified() const { return (m_state == dsEdit || m_state == dsInsert) && m_recordModified; }
  // Removes every record of the store (all views); not logged as deletions.
  void EmptyTable();
  // Re-reads the shared records (sort, range and filter applied again).
  void Refresh();

  // ---- search ----
  // Moves to the first record (in the view's order) whose fields (";"-separated) equal the
  // values. On a miss the cursor stays where it was. Options: TLocateOption flags.
  bool Locate(const QString& fieldNames, const QVariantList& values, int options = 0);
  bool Locate(const QString& fieldName, const QVariant& value, int options = 0);
  // Value(s) of `resultFields` of the first matching record without moving; null on a miss.
  QVariant Lookup(const QString& keyFields, const QVariantList& keyValues,
                  const QString& resultFields) const;

  // ---- bookmarks ----
  TBookmark GetBookmark() const;
  bool BookmarkValid(TBookmark bookmark) const;
  // False (cursor unchanged) when the record is gone or hidden.
  bool GotoBookmark(TBookmark bookmark);

  // ---- indexes and sorting ----
  // Field names separated by ";"; a field name may end in ":D" (descending) or ":C"
  // (case-insensitive). Options: TIndexOption flags.
  void AddIndex(const QString& name, const QString& fieldNames, int options = 0);
  void DeleteIndex(const QString& name);
  bool HasIndex(const QString& name) const;
  // Selects a named index as the current order; empty selects the natural order.
  void SetIndexName(const QString& name);
  QString IndexName() const { return m_indexName; }
  // Orders the view by these fields without a named index.
  void SetIndexFieldNames(const QString& fieldNames, int options = 0);
  QString IndexFieldNames() const;
  // Sorts the view (like SetIndexFieldNames; the natural order stays unchanged).
  void SortOn(const QString& fieldNames, int options = 0);
  // The value this view orders a field by, when it is not the stored one (a value shown from
  // another table): called with a record's values, compared as the field's type. An empty key
  // orders by the stored value again. Searches on such a field walk the rows. A key reads the
  // record through ValueIn, never through the view's rows (it runs while the view is sorted).
  using TOrderKey = std::function<QVariant(const TMemTable& view, const TMemRow& values)>;
  void SetOrderKey(const QString& fieldName, TOrderKey key);
  // The value of a field in a record's values (as an order key receives them).
  QVariant ValueIn(const TMemRow& values, const QString& fieldName) const;
  // Texts of indexes and sorts compare by the user's locale instead of the German collation.
  bool DefaultLocaleCollation = false;
  // Remembered sort fields (for the program; not used by the table).
  QString SortFields;

  // ---- range (on the leading fields of the current order) ----
  void SetRange(const QVariantList& low, const QVariantList& high);
  void CancelRange();
  bool HasRange() const { return m_rangeSet; }
  QVariantList RangeLow() const { return m_rangeLow; }
  QVariantList RangeHigh() const { return m_rangeHigh; }

  // ---- filter ----
  // Expression such as "VarFilter=0", "BauteilNr IS NULL", "(Nummer>=4) and (Typ='h')";
  // throws on a syntax error or an unknown field.
  void SetFilter(const QString& expression);
  const QString& Filter() const { return m_filterText; }
  void SetFiltered(bool filtered);
  bool Filtered() const { return m_filtered; }

  // ---- grids and data-aware controls ----
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return m_disableCount > 0; }
  int AddDataListener(std::function<void(TMemDataChange)> listener);
  void RemoveDataListener(int id);
  // Access to the shown records by 0-based row without moving the cursor.
  QVariant RowValue(int row, int fieldIndex) const;
  QVariant RowValue(int row, const QString& fieldName) const;
  // The same value read in place (an empty cell when there is none); valid until the table
  // changes or moves.
  const TMemCell& RowCell(int row, int fieldIndex) const;
  // All values of a shown row in place, by store column (TMemField::In reads a field of them);
  // null when there is no such row. Valid until the table changes or moves.
  const TMemRow* RowValues(int row) const;
  TBookmark RowBookmark(int row) const;
  // Row of a bookmark in the view's order, -1 when hidden or gone.
  int RowOf(TBookmark bookmark) const;

  // ---- change log ----
  void SetEnableVersioning(bool on);
  bool EnableVersioning() const;
  // Commits the change log: the current values become the old values, deletions are dropped.
  // The cursor stays on its record.
  void CheckPoint();
  // Set by every post and delete of the store (not by loading a file), cleared by ClearModified.
  bool IsDataModified() const;
  void ClearModified();
  void SetDeltaHandler(TMemDeltaHandler* handler);
  TMemDeltaHandler* DeltaHandler() const { return m_deltaHandler; }

  // ---- events ----
  TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord, BeforeEdit, AfterEdit, BeforePost,
      AfterPost, BeforeCancel, AfterCancel, BeforeDelete, AfterDelete, BeforeScroll, AfterScroll,
      OnCalcFields;
  // Removes all table events (OnCalcFields excepted, which belongs to the table's definition) and
  // every field's OnChange.
  void ClearEvents();
  // Recompute calculated fields whenever a value is set (default true).
  bool AutoCalcFields = true;

  // ---- internal (used by fields, the CSV format and the delta handler) ----
  QVariant CurrentValue(const TMemField& field) const { return CurrentCell(field).Variant(); }
  // The current value in place; valid until the table changes or moves.
  const TMemCell& CurrentCell(const TMemField& field) const;
  // All values the fields read now (the current record's, or the edit buffer's while editing), by
  // store column (TMemField::In); null when there are none. Valid until the table changes or moves.
  const TMemRow* CurrentValues() const;
  void SetCurrentValue(TMemField& field, const QVariant& value);
  TMemStore& Store() const { return *m_store; }
  // Records of the view including those its filter hides (range still applied), in view order.
  std::vector<TMemRecord*> OrderedRecords(bool includeFiltered) const;
  int ColumnOf(int fieldIndex) const;
  // Adds fully converted records to the store at once, without events and without setting the
  // modified mark (file loading).
  void AppendLoadedRecords(std::vector<TMemRow>&& rows);
  void AppendLoadedRecords(std::vector<std::vector<QVariant>>&& rows);
  void NotifyViewChanged(TMemDataChange change);

private:
  friend class TMemStore;
  struct TIndexDef {
    QString Name;
    QString FieldNames;
    int Options = 0;
  };
  struct TOrderField {
    int Column = -1;
    TFieldType Type = ftUnknown;
    bool Descending = false;
    bool CaseInsensitive = false;
    std::shared_ptr<const TOrderKey> Key;
  };

  void CheckActive() const;
  void CheckBrowseMode();
  void BuildFields();
  void EnsureCurrent() const;
  void Rebuild() const;
  void Invalidate();
  bool PassesRange(const TMemRecord& rec) const;
  bool PassesFilter(const TMemRecord& rec) const;
  bool Less(const TMemRecord* a, const TMemRecord* b) const;
  int CompareOrder(const TMemRecord* a, const TMemRecord* b) const;
  void SortRows(std::vector<TMemRecord*>& rows) const;
  int CompareOrderField(size_t i, const QVariant& a, const QVariant& b) const;
  int CompareOrderField(size_t i, const TMemCell& a, const TMemCell& b) const;
  int FindFirstMatch(const std::vector<int>& fields, const QVariantList& keys, int options) const;
  void SetOrder(const QString& fieldNames, int options);
  std::vector<TOrderField> ParseOrder(const QString& fieldNames, int options) const;
  TMemRecord* CurrentRecord() const;
  void StartNewRecord(bool append);
  void ApplyDefaults();
  void RunCalcFields();
  void RunCalcFieldsOn(TMemRow& values);
  void MoveTo(int row, bool fireEvents);
  void Fire(const TDataSetNotifyEvent& event);
  void DoPostInsert();
  void DoPostEdit();
  void PlaceRecord(TMemRecord* rec, bool isNew, bool wasCurrent);
  void StoreChanged();
  std::vector<int> ResolveFields(const QString& fieldNames) const;
  bool Matches(const TMemRecord& rec, const std::vector<int>& fields, const QVariantList& values,
               int options) const;

  TMemFieldDefs m_defs;
  std::vector<std::unique_ptr<TMemField>> m_fields;
  // FindField's answers by the spelling asked for (null for no such field), until the fields are
  // built again.
  mutable QHash<QString, TMemField*> m_fieldByName;
  std::shared_ptr<TMemStore> m_store;
  TMemTable* m_master = nullptr;
  TDataSetState m_state = dsInactive;

  // View state; the cached row list is rebuilt lazily when the store changed.
  mutable std::vector<TMemRecord*> m_rows;
  mutable std::uint64_t m_rowsVersion = 0;
  mutable bool m_rowsValid = false;
  mutable std::uint64_t m_rowsGeneration = 0;  // counts every change of m_rows
  // The integer keys of the first order field for the rows in their order, so that a search by
  // it runs over contiguous numbers instead of the records. Built on the second search at the same
  // rows (a post between searches would only pay for it once more).
  struct TIntKeys {
    std::uint64_t Generation = 0, Version = 0, Wanted = ~std::uint64_t(0);
    int FirstValue = 0;  // rows before it hold no value
    std::vector<std::int64_t> Keys;
  };
  mutable TIntKeys m_intKeys;
  const TIntKeys* IntKeys() const;
  // For searches by one integer field the order does not lead with: the field's values with their
  // rows, sorted by value and then row, so that the first entry of a value is the first match. Kept
  // for a few fields; built on the second search at the same rows and values (a loop that posts
  // between its searches keeps searching row by row).
  struct TKeyRows {
    int Column = -1;
    std::uint64_t Generation = 0, Version = 0;
    bool Built = false;
    std::vector<std::pair<std::int64_t, int>> Entries;
  };
  mutable std::vector<TKeyRows> m_keyRows;
  static constexpr int kNoKeyRows = -2;
  // The row of the first record whose field holds the key, -1 for none, kNoKeyRows when the field
  // has no key rows (yet).
  int FindByKeyRows(const TMemField& field, qlonglong key) const;
  mutable int m_cur = -1;  // row of the current record, -1 when there is none
  mutable TBookmark m_curSerial = 0;
  bool m_eof = true;
  bool m_bof = true;

  std::vector<TIndexDef> m_indexes;
  QString m_indexName;
  QString m_orderFieldNames;
  int m_orderOptions = 0;
  std::vector<TOrderField> m_order;
  std::vector<std::pair<QString, std::shared_ptr<const TOrderKey>>> m_orderKeys;

  bool m_rangeSet = false;
  QVariantList m_rangeLow, m_rangeHigh;
  int m_rangeFields = 0;

  QString m_filterText;
  bool m_filtered = false;
  std::unique_ptr<TMemFilter> m_filter;

  TMemRow m_buffer;  // edit or insert buffer (store columns)
  TMemRow* m_calcTarget = nullptr;
  TBookmark m_editSerial = 0;  // record being edited
  bool m_recordModified = false;
  bool m_insertAppend = false;
  TBookmark m_insertBefore = 0;

  int m_disableCount = 0;
  bool m_pendingChange = false;
  std::vector<std::pair<int, std::function<void(TMemDataChange)>>> m_listeners;
  int m_nextListenerId = 1;

  TMemDeltaHandler* m_deltaHandler = nullptr;
};
