#include "memtable/MemField.h"

#include "memtable/MemTable.h"
#include "memtable/MemValue.h"

#include <algorithm>
#include <cmath>

void TMemField::SetDefaultExpression(const QString& expression) {
  m_def.DefaultExpression = expression;
  m_defaultParsed = false;
}

void TMemField::SetValueRange(double minValue, double maxValue) {
  m_def.HasRange = true;
  m_def.MinValue = minValue;
  m_def.MaxValue = maxValue;
}

QVariant TMemField::Value() const { return m_table->CurrentValue(*this); }

void TMemField::SetValue(const QVariant& value) { m_table->SetCurrentValue(*this, value); }

bool TMemField::IsNull() const { return m_table->CurrentCell(*this).IsNull(); }

QString TMemField::AsString() const { return StringOf(m_table->CurrentCell(*this)); }

// The cell readers take the numbers and texts a cell holds as they are (what the QVariant's
// conversions give) and hand every other value to the QVariant readers.
QString TMemField::StringOf(const TMemCell& v) const {
  if (!v.IsValid()) return {};
  if (const QVariant* box = v.Boxed()) return StringOf(*box);
  return StringOf(v.Variant());
}

double TMemField::FloatOf(const TMemCell& v) const {
  switch (v.Kind()) {
    case TMemCell::kNull: return 0;
    case TMemCell::kDouble: return v.Double();
    case TMemCell::kInt: return v.Int();
    case TMemCell::kBoxed: return FloatOf(*v.Boxed());
    default: return FloatOf(v.Variant());
  }
}

int TMemField::IntegerOf(const TMemCell& v) const {
  switch (v.Kind()) {
    case TMemCell::kNull: return 0;
    case TMemCell::kInt:
      if (m_def.DataType != ftFloat) return v.Int();
      break;
    case TMemCell::kDouble:
      if (m_def.DataType == ftFloat)  // banker's rounding, limited to the integer range
        return static_cast<int>(std::clamp(std::nearbyint(v.Double()), -2147483648.0, 2147483647.0));
      break;
    case TMemCell::kBoxed: return IntegerOf(*v.Boxed());
    default: break;
  }
  return IntegerOf(v.Variant());
}

bool TMemField::BooleanOf(const TMemCell& v) const {
  switch (v.Kind()) {
    case TMemCell::kNull: return false;
    case TMemCell::kBool: return v.ToBool();
    case TMemCell::kBoxed: return BooleanOf(*v.Boxed());
    default: return BooleanOf(v.Variant());
  }
}

QString TMemField::StringOf(const QVariant& v) const { return memvalue::ToDisplayText(m_def.DataType, v); }

void TMemField::SetAsString(const QString& text) {
  if (text.isEmpty() && !IsTextType(m_def.DataType)) {
    SetValue(QVariant());
    return;
  }
  SetValue(text);
}

double TMemField::AsFloat() const { return FloatOf(m_table->CurrentCell(*this)); }

double TMemField::FloatOf(const QVariant& v) const {
  if (!v.isValid()) return 0;
  if (v.typeId() == QMetaType::QString) {
    try {
      return memvalue::ToCanonical(ftFloat, v, m_def.Name).toDouble();
    } catch (const EMemTableError&) {
      return 0;
    }
  }
  return v.toDouble();
}

int TMemField::AsInteger() const { return IntegerOf(m_table->CurrentCell(*this)); }

int TMemField::IntegerOf(const QVariant& v) const {
  if (!v.isValid()) return 0;
  if (m_def.DataType == ftFloat)  // banker's rounding, limited to the integer range
    return static_cast<int>(std::clamp(std::nearbyint(v.toDouble()), -2147483648.0, 2147483647.0));
  if (v.typeId() == QMetaType::QString) {
    try {
      return memvalue::ToCanonical(ftInteger, v, m_def.Name).toInt();
    } catch (const EMemTableError&) {
      return 0;
    }
  }
  return v.toInt();
}

qint64 TMemField::AsLargeInt() const {
  QVariant scratch;
  const QVariant& v = m_table->CurrentCell(*this).Ref(scratch);
  if (!v.isValid()) return 0;
  if (m_def.DataType == ftFloat)
    return static_cast<qint64>(std::clamp(std::nearbyint(v.toDouble()), -9.2e18, 9.2e18));
  return v.toLongLong();
}

bool TMemField::AsBoolean() const { return BooleanOf(m_table->CurrentCell(*this)); }

bool TMemField::BooleanOf(const QVariant& v) const {
  if (!v.isValid()) return false;
  if (v.typeId() == QMetaType::QString) return v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
  return v.toBool();
}

QDateTime TMemField::AsDateTime() const {
  const QVariant v = Value();
  if (!v.isValid()) return {};
  switch (m_def.DataType) {
    case ftDate:
      return QDateTime(v.toDate(), QTime(0, 0), Qt::UTC);
    case ftTime:
      return QDateTime(QDate(1899, 12, 30), v.toTime(), Qt::UTC);
    default:
      return v.toDateTime();
  }
}

QByteArray TMemField::AsBytes() const {
  const QVariant v = Value();
  if (v.typeId() == QMetaType::QString) return v.toString().toUtf8();
  return v.toByteArray();
}
