#pragma once
// The record store shared by a table and the views attached to it, with its change log.

#include "memtable/MemCell.h"
#include "memtable/MemFieldDef.h"
#include "memtable/MemTypes.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

struct TMemRecord {
  TBookmark Serial = 0;
  double Order = 0;  // natural order (insertion position)
  TMemRow Values;
  TUpdateStatus Status = usUnmodified;
  // Values as of the last check point; set on the first change of an unmodified record.
  std::unique_ptr<TMemRow> Orig;
};

class TMemStore {
public:
  explicit TMemStore(const TMemFieldDefs& columns);

  const TMemFieldDefs& Columns() const { return m_columns; }
  int ColumnIndex(const QString& name) const;  // without regard to case; -1 when missing
  // The same, tried first at the column `hint` (where a view's fields usually lie).
  int ColumnIndex(const QString& name, int hint) const;

  // Records in natural order.
  const std::vector<std::unique_ptr<TMemRecord>>& Records() const { return m_records; }
  // Records deleted since the last check point (versioning on).
  const std::vector<std::unique_ptr<TMemRecord>>& DeletedRecords() const { return m_deleted; }
  TMemRecord* FindBySerial(TBookmark serial) const;

  // Adds a record; before == nullptr appends.
  TMemRecord* Add(TMemRow&& values, const TMemRecord* before);
  // Writes new values into a record, keeping its check-point version when versioning is on.
  void Update(TMemRecord* rec, TMemRow&& values);
  void Remove(TMemRecord* rec);
  void Clear();
  void CheckPoint();

  bool Versioning = true;
  bool DataModified = false;
  // Changes with every change of the records; unique over all stores of the process, so one
  // version names one state of one store (a snapshot can tell an unchanged table by it).
  std::uint64_t Version = NextVersion();

  std::vector<TMemTable*> Views;
  void AddView(TMemTable* view);
  void RemoveView(TMemTable* view);
  // Bumps the version and tells every view except `origin` (which updates itself).
  void Changed(TMemTable* origin);

private:
  static std::uint64_t NextVersion();
  void Touch() { Version = NextVersion(); }
  void Renumber();

  TMemFieldDefs m_columns;
  // Lower-case name -> column, made on the first look-up that needs it.
  mutable QHash<QString, int> m_columnIndex;
  mutable bool m_columnIndexBuilt = false;
  bool m_uniqueNames = true;  // no two columns share a name without regard to case
  std::vector<std::unique_ptr<TMemRecord>> m_records;
  std::vector<std::unique_ptr<TMemRecord>> m_deleted;
  QHash<TBookmark, TMemRecord*> m_bySerial;
  TBookmark m_nextSerial = 1;
};
