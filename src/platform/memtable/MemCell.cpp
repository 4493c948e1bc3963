#include "memtable/MemCell.h"

bool TMemCell::SetInline(const QVariant& v) {
  if (!v.isValid()) {
    m_kind = kNull;
    return true;
  }
  // A value of a known type that calls itself null keeps that state only in a QVariant.
  if (v.isNull()) return false;
  const void* p = v.constData();
  switch (v.typeId()) {
    case QMetaType::Int:
      m_bits = *static_cast<const int*>(p);
      m_kind = kInt;
      return true;
    case QMetaType::LongLong:
      m_bits = *static_cast<const qlonglong*>(p);
      m_kind = kLongLong;
      return true;
    case QMetaType::Double:
      std::memcpy(&m_bits, p, sizeof m_bits);
      m_kind = kDouble;
      return true;
    case QMetaType::Bool:
      m_bits = *static_cast<const bool*>(p) ? 1 : 0;
      m_kind = kBool;
      return true;
    case QMetaType::QDate: {
      const QDate& d = *static_cast<const QDate*>(p);
      if (!d.isValid()) return false;
      m_bits = d.toJulianDay();
      m_kind = kDate;
      return true;
    }
    case QMetaType::QTime: {
      const QTime& t = *static_cast<const QTime*>(p);
      if (!t.isValid()) return false;
      m_bits = t.msecsSinceStartOfDay();
      m_kind = kTime;
      return true;
    }
    default:
      return false;
  }
}

QVariant TMemCell::Variant() const {
  switch (m_kind) {
    case kNull: break;
    case kInt: return QVariant(Int());
    case kLongLong: return QVariant::fromValue<qlonglong>(m_bits);
    case kDouble: return QVariant(Double());
    case kBool: return QVariant(m_bits != 0);
    case kDate: return QVariant(QDate::fromJulianDay(m_bits));
    case kTime: return QVariant(QTime::fromMSecsSinceStartOfDay(static_cast<int>(m_bits)));
    case kBoxed: return m_box->Value;
  }
  return {};
}

int TMemCell::TypeId() const {
  switch (m_kind) {
    case kNull: break;
    case kInt: return QMetaType::Int;
    case kLongLong: return QMetaType::LongLong;
    case kDouble: return QMetaType::Double;
    case kBool: return QMetaType::Bool;
    case kDate: return QMetaType::QDate;
    case kTime: return QMetaType::QTime;
    case kBoxed: return m_box->Value.typeId();
  }
  return QMetaType::UnknownType;
}

TMemRow MemRowOf(std::vector<QVariant>&& values) {
  TMemRow row;
  row.reserve(values.size());
  for (QVariant& v : values) row.emplace_back(std::move(v));
  return row;
}
