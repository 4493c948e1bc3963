#pragma once
// One stored value of a record, in 16 bytes. Integers, doubles, Booleans, valid dates and valid
// times are held in the cell itself; any other value (texts, bytes, date-times, a null text, an
// invalid date, a type the canonical forms do not know) is kept whole in a QVariant of its own.
// A cell gives back exactly the QVariant it was made of: the same type, the same value and bits,
// the same null state. An invalid QVariant is the empty cell. A kept value is never changed in
// place, so copies of a cell share it (counted as Qt counts shared texts, across threads).
//
// A record's values take half the memory of QVariants, so that a pass over many rows that reads
// their numbers touches half the cache lines. The readers (ToInt, ToDouble, ...) answer as the
// QVariant's own conversions do.

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

class TMemCell {
public:
  enum TKind : std::uint8_t { kNull, kInt, kLongLong, kDouble, kBool, kDate, kTime, kBoxed };

  TMemCell() noexcept = default;
  explicit TMemCell(const QVariant& v) { Set(v); }
  explicit TMemCell(QVariant&& v) { Set(std::move(v)); }
  TMemCell(const TMemCell& o) noexcept : m_bits(o.m_bits), m_kind(o.m_kind) {
    if (m_kind == kBoxed) m_box->Refs.fetch_add(1, std::memory_order_relaxed);
  }
  TMemCell(TMemCell&& o) noexcept : m_bits(o.m_bits), m_kind(o.m_kind) { o.m_kind = kNull; }
  TMemCell& operator=(const TMemCell& o) noexcept {
    if (this != &o) {
      TMemCell copy(o);
      *this = std::move(copy);
    }
    return *this;
  }
  TMemCell& operator=(TMemCell&& o) noexcept {
    if (this != &o) {
      Release();
      m_bits = o.m_bits;
      m_kind = o.m_kind;
      o.m_kind = kNull;
    }
    return *this;
  }
  ~TMemCell() { Release(); }

  // The cells of the values the canonical conversions make (the same as TMemCell(QVariant(v))).
  static TMemCell OfInt(int v) { return TMemCell(kInt, std::int64_t(v)); }
  static TMemCell OfLongLong(qlonglong v) { return TMemCell(kLongLong, std::int64_t(v)); }
  static TMemCell OfDouble(double v) {
    std::int64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return TMemCell(kDouble, bits);
  }
  static TMemCell OfBool(bool v) { return TMemCell(kBool, v ? 1 : 0); }

  TKind Kind() const { return m_kind; }
  // QVariant::isValid and isNull of the value.
  bool IsValid() const { return m_kind != kNull; }
  bool IsNull() const { return m_kind == kNull || (m_kind == kBoxed && m_box->Value.isNull()); }
  int TypeId() const;
  // The values held in the cell, for the kind they belong to.
  int Int() const { return static_cast<int>(m_bits); }
  double Double() const {
    double d;
    std::memcpy(&d, &m_bits, sizeof d);
    return d;
  }
  // The value kept whole; null unless Kind() is kBoxed.
  const QVariant* Boxed() const { return m_kind == kBoxed ? &m_box->Value : nullptr; }
  // The text kept whole; null unless the value is a QString.
  const QString* Text() const {
    return m_kind == kBoxed && m_box->Value.metaType() == QMetaType::fromType<QString>()
               ? static_cast<const QString*>(m_box->Value.constData())
               : nullptr;
  }

  QVariant Variant() const;
  // The value as a QVariant without a copy where the cell keeps one; otherwise made in `scratch`.
  const QVariant& Ref(QVariant& scratch) const {
    if (m_kind == kBoxed) return m_box->Value;
    scratch = Variant();
    return scratch;
  }

  // The conversions of QVariant (toInt, toLongLong, toDouble, toBool, toString).
  int ToInt() const {
    if (m_kind == kInt) return Int();
    return m_kind == kBoxed ? m_box->Value.toInt() : Variant().toInt();
  }
  qlonglong ToLongLong() const {
    if (m_kind == kInt || m_kind == kLongLong) return m_bits;
    return m_kind == kBoxed ? m_box->Value.toLongLong() : Variant().toLongLong();
  }
  double ToDouble() const {
    if (m_kind == kDouble) return Double();
    if (m_kind == kInt) return Int();
    return m_kind == kBoxed ? m_box->Value.toDouble() : Variant().toDouble();
  }
  bool ToBool() const {
    if (m_kind == kBool) return m_bits != 0;
    return m_kind == kBoxed ? m_box->Value.toBool() : Variant().toBool();
  }
  QString ToString() const {
    if (const QString* s = Text()) return *s;
    return m_kind == kBoxed ? m_box->Value.toString() : Variant().toString();
  }

  // Equality of the values as QVariant's operator== gives it.
  friend bool operator==(const TMemCell& a, const TMemCell& b) {
    if (a.m_kind == b.m_kind && a.m_kind != kBoxed && a.m_kind != kDouble) return a.m_bits == b.m_bits;
    QVariant sa, sb;
    return a.Ref(sa) == b.Ref(sb);
  }

private:
  struct TBox {
    explicit TBox(const QVariant& v) : Value(v) {}
    explicit TBox(QVariant&& v) : Value(std::move(v)) {}
    std::atomic<int> Refs{1};
    const QVariant Value;
  };

  TMemCell(TKind kind, std::int64_t bits) : m_bits(bits), m_kind(kind) {}
  void Release() noexcept {
    if (m_kind == kBoxed && m_box->Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete m_box;
    m_kind = kNull;
  }
  // Inline when the value is one of the kinds the cell holds; the kind is set last, so that a
  // failed allocation leaves an empty cell.
  bool SetInline(const QVariant& v);
  void Set(const QVariant& v) {
    if (!SetInline(v)) {
      m_box = new TBox(v);
      m_kind = kBoxed;
    }
  }
  void Set(QVariant&& v) {
    if (!SetInline(v)) {
      m_box = new TBox(std::move(v));
      m_kind = kBoxed;
    }
  }

  union {
    std::int64_t m_bits = 0;  // int, qlonglong, double bits, bool, Julian day, msecs of the day
    TBox* m_box;
  };
  TKind m_kind = kNull;
};

static_assert(sizeof(TMemCell) == 16);

// The values of one record, by store column.
using TMemRow = std::vector<TMemCell>;

// The row of these values (moved in).
TMemRow MemRowOf(std::vector<QVariant>&& values);
