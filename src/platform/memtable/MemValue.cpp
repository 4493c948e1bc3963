#include "memtable/MemValue.h"

#include "memtable/GermanCollation.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace memvalue {

namespace {

EMemTableError ConvertError(const QVariant& value, const QString& fieldName) {
  return EMemTableError(QStringLiteral("'%1' ist kein gültiger Wert für das Feld '%2'.")
                            .arg(value.toString(), fieldName));
}

// "1.250.000": more than one point and groups of three digits after the first are thousands
// separators. A single point stays a decimal point ("0.035"), as typed by users who write one.
bool OnlyThousandsPoints(const QString& t) {
  const QStringList groups = t.split(QLatin1Char('.'));
  if (groups.size() < 3 || groups.front().isEmpty() || groups.front().size() > 4) return false;
  for (qsizetype i = 1; i < groups.size(); ++i) {
    if (groups[i].size() != 3) return false;
    for (const QChar c : groups[i])
      if (!c.isDigit()) return false;
  }
  return true;
}

bool ParseLocalFloat(QString t, double& value) {
  t = t.trimmed();
  if (t.isEmpty()) return false;
  if (t.contains(QLatin1Char(','))) {
    if (t.contains(QLatin1Char('.'))) t.remove(QLatin1Char('.'));  // "1.234,5"
    t.replace(QLatin1Char(','), QLatin1Char('.'));
  } else if (OnlyThousandsPoints(t)) {
    t.remove(QLatin1Char('.'));
  }
  return ParseDotFloat(t, value);
}

bool ParseDate(const QString& text, QDate& date) {
  const QString t = text.trimmed();
  for (const char* f : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd", "dd/MM/yyyy", "d/M/yyyy"}) {
    date = QDate::fromString(t, QLatin1String(f));
    if (date.isValid()) return true;
  }
  return false;
}

bool ParseTime(const QString& text, QTime& time) {
  const QString t = text.trimmed();
  for (const char* f : {"H:mm:ss", "H:mm", "HH:mm:ss.zzz"}) {
    time = QTime::fromString(t, QLatin1String(f));
    if (time.isValid()) return true;
  }
  return false;
}

bool ParseDateTime(const QString& text, QDateTime& dt) {
  const QString t = text.trimmed();
  const int blank = t.indexOf(QLatin1Char(' '));
  QDate d;
  QTime tm(0, 0);
  if (blank < 0) {
    if (!ParseDate(t, d)) return false;
  } else if (!ParseDate(t.left(blank), d) || !ParseTime(t.mid(blank + 1), tm)) {
    const QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
    if (!iso.isValid()) return false;
    dt = QDateTime(iso.date(), iso.time(), Qt::UTC);
    return true;
  }
  dt = QDateTime(d, tm, Qt::UTC);
  return true;
}

bool ParseInt(const QString& text, qlonglong& value) {
  bool ok = false;
  value = text.trimmed().toLongLong(&ok);
  if (ok) return true;
  double d;
  if (ParseLocalFloat(text, d) && d == std::floor(d) && std::fabs(d) < 9.2e18) {
    value = static_cast<qlonglong>(d);
    return true;
  }
  return false;
}

bool ToBool(const QVariant& value, bool& b) {
  if (value.typeId() == QMetaType::QString) {
    const QString t = value.toString().trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1")) {
      b = true;
      return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0")) {
      b = false;
      return true;
    }
    return false;
  }
  if (value.canConvert<bool>()) {
    b = value.toBool();
    return true;
  }
  return false;
}

}  // namespace

bool ParseDotFloat(QStringView text, double& value) {
  text = text.trimmed();
  if (text.isEmpty() || text.size() > 60) return false;
  char buf[64];
  int n = 0;
  for (QChar ch : text) {
    const char c = static_cast<char>(ch.unicode() < 128 ? ch.unicode() : 0);
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
    buf[n++] = c;
  }
  // std::from_chars ignores the C library's locale: QApplication sets the user's (de_DE: decimal
  // comma), and stored values are always written with a point. It takes no leading '+'.
  const char* first = buf;
  if (n > 1 && buf[0] == '+' && buf[1] != '-' && buf[1] != '+') ++first;
  double v = 0;
  const auto res = std::from_chars(first, buf + n, v, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != buf + n || !std::isfinite(v)) return false;
  value = v;
  return true;
}

QByteArray GeneralFloatBytes(double value, char decSep) {
  if (std::isnan(value)) return QByteArrayLiteral("NAN");
  if (std::isinf(value)) return value > 0 ? QByteArrayLiteral("INF") : QByteArrayLiteral("-INF");
  if (value == 0) return QByteArrayLiteral("0");
  char buf[64];
  // d.dddddddddddddde[+-]xx: 15 significant digits, correctly rounded.
  const auto res = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific, 14);
  *res.ptr = 0;
  const char* p = buf;
  const bool negative = *p == '-';
  if (negative) ++p;
  char digits[20];
  int nd = 0;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9' && nd < 17) digits[nd++] = *p;
  const int exp10 = std::atoi(p + 1);
  while (nd > 1 && digits[nd - 1] == '0') --nd;
  QByteArray out;
  out.reserve(24);
  if (negative) out += '-';
  if (exp10 >= 15 || exp10 < -4) {  // Delphi ffGeneral with precision 15
    out += digits[0];
    if (nd > 1) {
      out += decSep;
      out.append(digits + 1, nd - 1);
    }
    out += 'E';
    out += QByteArray::number(exp10);
    return out;
  }
  if (exp10 < 0) {
    out += '0';
    out += decSep;
    out.append(-exp10 - 1, '0');
    out.append(digits, nd);
    return out;
  }
  const int intDigits = exp10 + 1;
  if (nd <= intDigits) {
    out.append(digits, nd);
    out.append(intDigits - nd, '0');
  } else {
    out.append(digits, intDigits);
    out += decSep;
    out.append(digits + intDigits, nd - intDigits);
  }
  return out;
}

QString GeneralFloatText(double value, QChar decSep) {
  return QString::fromLatin1(GeneralFloatBytes(value, static_cast<char>(decSep.unicode())));
}

QVariant ToCanonical(TFieldType type, const QVariant& value, const QString& fieldName) {
  if (!value.isValid() || value.isNull()) return {};
  const bool isText = value.typeId() == QMetaType::QString;
  if (isText && value.toString().isEmpty() && !IsTextType(type)) return {};
  switch (type) {
    case ftString:
    case ftWideString:
    case ftMemo:
    case ftWideMemo:
    case ftGuid:
      if (value.typeId() == QMetaType::Double) return GeneralFloatText(value.toDouble(), ',');
      if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
      return value.toString();
    case ftSmallint:
    case ftInteger:
    case ftLargeint: {
      qlonglong v = 0;
      if (isText) {
        if (!ParseInt(value.toString(), v)) throw ConvertError(value, fieldName);
      } else if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) throw ConvertError(value, fieldName);
        v = static_cast<qlonglong>(std::nearbyint(d));  // banker's rounding, as the program's Round
      } else {
        bool ok = false;
        v = value.toLongLong(&ok);
        if (!ok) throw ConvertError(value, fieldName);
      }
      if (type == ftLargeint) return QVariant::fromValue<qlonglong>(v);
      const qlonglong lo = type == ftSmallint ? -32768 : std::numeric_limits<int>::min();
      const qlonglong hi = type == ftSmallint ? 32767 : std::numeric_limits<int>::max();
      if (v < lo || v > hi) throw ConvertError(value, fieldName);
      return QVariant(static_cast<int>(v));
    }
    case ftFloat: {
      double d = 0;
      if (isText) {
        if (!ParseLocalFloat(value.toString(), d)) throw ConvertError(value, fieldName);
      } else {
        bool ok = false;
        d = value.toDouble(&ok);
        if (!ok) throw ConvertError(value, fieldName);
      }
      if (!std::isfinite(d)) return {};
      return QVariant(d);
    }
    case ftBoolean: {
      bool b = false;
      if (!ToBool(value, b)) throw ConvertError(value, fieldName);
      return QVariant(b);
    }
    case ftDate: {
      if (value.typeId() == QMetaType::QDate) return value;
      if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().date();
      QDate d;
      if (!isText || !ParseDate(value.toString(), d)) throw ConvertError(value, fieldName);
      return d;
    }
    case ftTime: {
      if (value.typeId() == QMetaType::QTime) return value;
      if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().time();
      QTime t;
      if (!isText || !ParseTime(value.toString(), t)) throw ConvertError(value, fieldName);
      return t;
    }
    case ftDateTime: {
      if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        return QDateTime(dt.date(), dt.time(), Qt::UTC);
      }
      if (value.typeId() == QMetaType::QDate) return QDateTime(value.toDate(), QTime(0, 0), Qt::UTC);
      QDateTime dt;
      if (!isText || !ParseDateTime(value.toString(), dt)) throw ConvertError(value, fieldName);
      return dt;
    }
    case ftBlob:
    case ftGraphic:
      if (value.typeId() == QMetaType::QString) return value.toString().toUtf8();
      return value.toByteArray();
    case ftUnknown:
      break;
  }
  throw ConvertError(value, fieldName);
}

QVariant FromDefaultExpression(TFieldType type, const QString& expression, const QString& fieldName) {
  QString e = expression.trimmed();
  if (e.isEmpty()) return {};
  if (e.size() >= 2 && ((e.startsWith('\'') && e.endsWith('\'')) || (e.startsWith('"') && e.endsWith('"'))))
    e = e.mid(1, e.size() - 2);
  return ToCanonical(type, e, fieldName);
}

QString ToDisplayText(TFieldType type, const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  switch (type) {
    case ftFloat:
      return GeneralFloatText(value.toDouble(), QLatin1Char(','));
    case ftBoolean:
      return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case ftDate:
      return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case ftTime:
      return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case ftDateTime: {
      const QDateTime dt = value.toDateTime();
      if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
      return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    case ftBlob:
    case ftGraphic:
      return QString::fromLatin1(value.toByteArray().toHex());
    default:
      // texts are stored as QString: shared without the conversion machinery
      if (value.typeId() == QMetaType::QString) return *static_cast<const QString*>(value.constData());
      return value.toString();
  }
}

namespace {
// Values are held in their canonical types, so most reads need no conversion.
template <typename T>
inline bool Is(const QVariant& v) {
  return v.metaType() == QMetaType::fromType<T>();
}
template <typename T>
inline const T& Raw(const QVariant& v) {
  return *static_cast<const T*>(v.constData());
}
inline qlonglong IntOf(const QVariant& v) {
  if (Is<int>(v)) return Raw<int>(v);
  if (Is<qlonglong>(v)) return Raw<qlonglong>(v);
  return v.toLongLong();
}
inline double FloatOf(const QVariant& v) { return Is<double>(v) ? Raw<double>(v) : v.toDouble(); }

int CompareText(const QString& a, const QString& b, bool caseInsensitive, TTextOrder textOrder) {
  int r = 0;
  switch (textOrder) {
    case TTextOrder::German:
      return GermanCompare(a, b, caseInsensitive);
    case TTextOrder::UserLocale:
      r = DefaultCollator(caseInsensitive).compare(a, b);
      break;
    case TTextOrder::Plain:
      r = a.compare(b, caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
      break;
  }
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
}  // namespace

int Compare(TFieldType type, const QVariant& a, const QVariant& b, bool caseInsensitive, TTextOrder textOrder) {
  const bool an = !a.isValid();
  const bool bn = !b.isValid();
  if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
  auto cmp = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
      return cmp(IntOf(a), IntOf(b));
    case ftFloat:
      return cmp(FloatOf(a), FloatOf(b));
    case ftBoolean:
      return cmp(int(Is<bool>(a) ? Raw<bool>(a) : a.toBool()), int(Is<bool>(b) ? Raw<bool>(b) : b.toBool()));
    case ftDate:
      return cmp(a.toDate(), b.toDate());
    case ftTime:
      return cmp(a.toTime(), b.toTime());
    case ftDateTime:
      return cmp(a.toDateTime(), b.toDateTime());
    case ftBlob:
    case ftGraphic:
      return cmp(a.toByteArray(), b.toByteArray());
    default: {
      if (Is<QString>(a) && Is<QString>(b)) return CompareText(Raw<QString>(a), Raw<QString>(b), caseInsensitive, textOrder);
      return CompareText(a.toString(), b.toString(), caseInsensitive, textOrder);
    }
  }
}

namespace {
// The integers and doubles held in cells compare as they are; anything else as QVariants.
template <typename T>
int Cmp(T x, T y) {
  return x < y ? -1 : (y < x ? 1 : 0);
}
}  // namespace

int Compare(TFieldType type, const TMemCell& a, const TMemCell& b, bool caseInsensitive, TTextOrder textOrder) {
  const bool an = !a.IsValid();
  const bool bn = !b.IsValid();
  if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
  if (IsIntegerType(type) && (a.Kind() == TMemCell::kInt || a.Kind() == TMemCell::kLongLong) &&
      (b.Kind() == TMemCell::kInt || b.Kind() == TMemCell::kLongLong))
    return Cmp(a.ToLongLong(), b.ToLongLong());
  if (type == ftFloat && a.Kind() == TMemCell::kDouble && b.Kind() == TMemCell::kDouble) return Cmp(a.Double(), b.Double());
  QVariant sa, sb;
  return Compare(type, a.Ref(sa), b.Ref(sb), caseInsensitive, textOrder);
}

int Compare(TFieldType type, const TMemCell& a, const QVariant& b, bool caseInsensitive, TTextOrder textOrder) {
  if (IsIntegerType(type) && a.Kind() == TMemCell::kInt && b.metaType() == QMetaType::fromType<int>())
    return Cmp(a.Int(), *static_cast<const int*>(b.constData()));
  if (type == ftFloat && a.Kind() == TMemCell::kDouble && b.metaType() == QMetaType::fromType<double>())
    return Cmp(a.Double(), *static_cast<const double*>(b.constData()));
  if (type == ftBoolean && a.Kind() == TMemCell::kBool && b.metaType() == QMetaType::fromType<bool>())
    return Cmp(int(a.ToBool()), int(*static_cast<const bool*>(b.constData())));
  QVariant sa;
  return Compare(type, a.Ref(sa), b, caseInsensitive, textOrder);
}

// One set per thread: a collator may be used by one thread at a time.
const QCollator& DefaultCollator(bool caseInsensitive) {
  thread_local const QCollator sensitive = [] {
    QCollator c{QLocale()};
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
  }();
  thread_local const QCollator insensitive = [] {
    QCollator c{QLocale()};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return caseInsensitive ? insensitive : sensitive;
}

}  // namespace memvalue
