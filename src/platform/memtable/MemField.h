#pragma once
// One field of a view. Reading takes the value of the view's current record (or of its edit
// buffer while the view edits or inserts); writing needs the edit or insert state.

#include "memtable/MemCell.h"
#include "memtable/MemFieldDef.h"
#include "memtable/MemTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <vector>

class TMemField {
public:
  const QString& FieldName() const { return m_def.Name; }
  TFieldType DataType() const { return m_def.DataType; }
  int Size() const { return m_def.Size; }
  TFieldKind FieldKind() const { return m_def.Kind; }
  bool Required() const { return m_def.Required; }
  void SetRequired(bool required) { m_def.Required = required; }
  const QString& DefaultExpression() const { return m_def.DefaultExpression; }
  void SetDefaultExpression(const QString& expression);
  int Tag() const { return m_def.Tag; }
  void SetTag(int tag) { m_def.Tag = tag; }
  bool ReadOnly() const { return m_def.ReadOnly; }
  void SetReadOnly(bool readOnly) { m_def.ReadOnly = readOnly; }
  bool HasRange() const { return m_def.HasRange; }
  double MinValue() const { return m_def.MinValue; }
  double MaxValue() const { return m_def.MaxValue; }
  void SetValueRange(double minValue, double maxValue);
  const TMemFieldDef& Def() const { return m_def; }
  // Position in the view's field list.
  int Index() const { return m_index; }
  TMemTable& DataSet() const { return *m_table; }

  QVariant Value() const;
  void SetValue(const QVariant& value);
  bool IsNull() const;
  void Clear() { SetValue(QVariant()); }

  // Delphi-style typed access; a null value reads as "", 0, false or an invalid date.
  QString AsString() const;
  void SetAsString(const QString& text);
  double AsFloat() const;
  void SetAsFloat(double value) { SetValue(value); }
  int AsInteger() const;
  void SetAsInteger(int value) { SetValue(value); }
  qint64 AsLargeInt() const;
  void SetAsLargeInt(qint64 value) { SetValue(QVariant::fromValue<qlonglong>(value)); }
  bool AsBoolean() const;
  void SetAsBoolean(bool value) { SetValue(value); }
  // The same conversions of this field's value read in place from a record's values
  // (TMemTable::CurrentValues, RowValues): a loop over many rows reads its fields without asking
  // the table for each one.
  const TMemCell& In(const TMemRow& values) const { return values[static_cast<std::size_t>(m_column)]; }
  QString StringOf(const TMemCell& v) const;
  double FloatOf(const TMemCell& v) const;
  int IntegerOf(const TMemCell& v) const;
  bool BooleanOf(const TMemCell& v) const;
  // The same of a value given as a QVariant.
  QString StringOf(const QVariant& v) const;
  double FloatOf(const QVariant& v) const;
  int IntegerOf(const QVariant& v) const;
  bool BooleanOf(const QVariant& v) const;
  QDateTime AsDateTime() const;
  void SetAsDateTime(const QDateTime& value) { SetValue(value); }
  QByteArray AsBytes() const;
  void SetAsBytes(const QByteArray& value) { SetValue(value); }

  // Runs after a value was set through this field.
  TFieldNotifyEvent OnChange;

private:
  friend class TMemTable;
  TMemField(TMemTable* table, TMemFieldDef def, int index, int column)
      : m_table(table), m_def(std::move(def)), m_index(index), m_column(column) {}

  TMemTable* m_table;
  TMemFieldDef m_def;
  int m_index;
  int m_column;  // column of the shared record store
  QVariant m_defaultValue;
  bool m_defaultParsed = false;
};
