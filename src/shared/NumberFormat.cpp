#include "shared/NumberFormat.h"

#include "shared/Exceptions.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace numfmt {
namespace {
QChar gThousandSeparator = QLatin1Char('.');
}
QChar ThousandSeparator() { return gThousandSeparator; }
void SetThousandSeparator(QChar sep) { gThousandSeparator = sep; }
}  // namespace numfmt

namespace {

// A finite number as decimal digits: value = 0.d1d2d3... x 10^exponent. Empty digits mean zero.
struct TDecimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

constexpr int kPrecision = 15;  // Delphi's precision for doubles
// Widest field and most digits a format may ask for (a page line holds far fewer characters).
constexpr int kMaxFormatField = 255;

TDecimal ToDecimal(double value, int precision = kPrecision) {
  TDecimal d;
  if (value == 0 || !std::isfinite(value)) return d;
  d.negative = value < 0;
  // Correctly rounded like printf's "%.*e": d.ddd…e±xx
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, precision - 1);
  const char* e = std::find(static_cast<const char*>(buf), static_cast<const char*>(r.ptr), 'e');
  d.digits.assign(1, buf[0]);
  if (precision > 1 && e - buf > 2) d.digits.append(buf + 2, static_cast<std::size_t>(e - buf - 2));
  const char* x = e + 1;
  if (x < r.ptr && *x == '+') ++x;
  int exponent = 0;
  std::from_chars(x, r.ptr, exponent);
  d.exponent = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.negative = false;
  return d;
}

// Keeps `keep` leading digits, rounding half away from zero.
void RoundDigitCount(TDecimal& d, int keep) {
  if (d.digits.empty()) return;
  if (keep < 0) {
    d.digits.clear();
  } else if (keep < static_cast<int>(d.digits.size())) {
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
      int i = keep - 1;
      while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
      if (i >= 0) {
        ++d.digits[i];
      } else {
        d.digits.insert(d.digits.begin(), '1');
        d.exponent++;
      }
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.negative = false;
}

void RoundDecimals(TDecimal& d, int decimals) { RoundDigitCount(d, d.exponent + decimals); }

char DigitAt(const TDecimal& d, int pos) {
  return pos >= 0 && pos < static_cast<int>(d.digits.size()) ? d.digits[pos] : '0';
}

QString GroupThousands(const QString& intPart, QChar sep) {
  if (sep.isNull() || intPart.size() <= 3) return intPart;
  QString out;
  const int n = intPart.size();
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += sep;
    out += intPart[i];
  }
  return out;
}

// Fixed notation of an already rounded decimal, with at least minInt integer digits.
QString FixedText(const TDecimal& d, int decimals, QChar decSep, QChar thouSep, int minInt = 1) {
  const int intDigits = std::max(d.exponent, 0);
  QString intPart;
  intPart.reserve(std::max(intDigits, minInt));
  for (int i = intDigits; i < minInt; ++i) intPart += QLatin1Char('0');
  for (int i = 0; i < intDigits; ++i) intPart += QLatin1Char(DigitAt(d, i));
  QString out = GroupThousands(intPart, thouSep);
  if (decimals > 0) {
    out.reserve(out.size() + 1 + decimals);
    out += decSep;
    for (int i = 0; i < decimals; ++i) out += QLatin1Char(DigitAt(d, d.exponent + i));
  }
  return out;
}

QString FixedNumber(double value, int decimals, QChar decSep, QChar thouSep) {
  TDecimal d = ToDecimal(value);
  RoundDecimals(d, decimals);
  QString s = FixedText(d, decimals, decSep, thouSep);
  return d.negative ? QLatin1Char('-') + s : s;
}

// General format (Delphi ffGeneral): fixed unless the exponent is out of range.
QString GeneralNumber(double value, int precision, QChar decSep) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  TDecimal d = ToDecimal(value, precision);
  if (d.digits.empty()) return QStringLiteral("0");
  QString out = d.negative ? QStringLiteral("-") : QString();
  if (d.exponent > precision || d.exponent < -3) {
    out += QLatin1Char(d.digits[0]);
    if (d.digits.size() > 1) out += decSep + QString::fromLatin1(d.digits.substr(1).c_str());
    out += QLatin1Char('E') + QString::number(d.exponent - 1);
    return out;
  }
  const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
  return out + FixedText(d, decimals, decSep, QChar());
}

// Delphi %e: d.ddd...E+ddd with `precision` significant digits and a three-digit exponent.
QString ScientificNumber(double value, int precision, QChar decSep) {
  TDecimal d = ToDecimal(value, std::clamp(precision, 1, 17));
  QString out = d.negative ? QStringLiteral("-") : QString();
  const int exp = d.digits.empty() ? 0 : d.exponent - 1;
  out += QLatin1Char(DigitAt(d, 0));
  if (precision > 1) {
    out += decSep;
    for (int i = 1; i < precision; ++i) out += QLatin1Char(DigitAt(d, i));
  }
  out += QLatin1Char('E');
  out += exp < 0 ? QLatin1Char('-') : QLatin1Char('+');
  out += QStringLiteral("%1").arg(std::abs(exp), 3, 10, QLatin1Char('0'));
  return out;
}

double ToDouble(const QVariant& v) {
  if (v.typeId() == QMetaType::QString) return StrToFloatDef(v.toString(), 0);
  return v.toDouble();
}

// ---- FormatFloat ----

struct TPatternSection {
  QString prefix;   // literals before the number
  QString suffix;   // literals after (and between) the placeholders
  int minInt = 0;
  bool hasDigits = false;
  bool thousands = false;
  int minDec = 0;
  int maxDec = 0;
  bool scientific = false;
  bool expPlus = false;
  int expDigits = 0;
};

QStringList SplitSections(const QString& pattern) {
  QStringList out;
  QString cur;
  QChar quote;
  for (QChar c : pattern) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      cur += c;
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      quote = c;
      cur += c;
    } else if (c == QLatin1Char(';')) {
      out << cur;
      cur.clear();
    } else {
      cur += c;
    }
  }
  out << cur;
  return out;
}

TPatternSection ParseSection(const QString& s) {
  TPatternSection p;
  bool started = false, afterPoint = false;
  QString* lit = &p.prefix;
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      int j = s.indexOf(c, i + 1);
      if (j < 0) j = s.size();
      *lit += s.mid(i + 1, j - i - 1);
      i = j;
      continue;
    }
    if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && started && i + 1 < s.size() &&
        (s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-'))) {
      p.scientific = true;
      p.expPlus = s[i + 1] == QLatin1Char('+');
      i += 2;
      while (i < s.size() && s[i] == QLatin1Char('0')) {
        p.expDigits++;
        i++;
      }
      i--;
      continue;
    }
    if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
      started = true;
      p.hasDigits = true;
      lit = &p.suffix;
      if (afterPoint) {
        p.maxDec++;
        if (c == QLatin1Char('0')) p.minDec = p.maxDec;
      } else if (c == QLatin1Char('0')) {
        p.minInt++;
      }
      continue;
    }
    if (c == QLatin1Char('.') && !afterPoint) {
      started = true;
      afterPoint = true;
      lit = &p.suffix;
      continue;
    }
    if (c == QLatin1Char(',') && !afterPoint) {
      p.thousands = true;
      continue;
    }
    *lit += c;
  }
  return p;
}

QString FormatSection(const TPatternSection& p, double absValue, QChar decSep, QChar thouSep) {
  QString number;
  if (p.scientific) {
    const int intDigits = std::max(1, p.minInt);
    TDecimal d = ToDecimal(absValue);
    int exp = 0;
    if (!d.digits.empty()) {
      exp = d.exponent - intDigits;
      d.exponent = intDigits;
    }
    RoundDecimals(d, p.maxDec);
    if (d.exponent > intDigits) {  // rounding carried into a new digit
      d.exponent--;
      exp++;
    }
    int decimals = p.maxDec;
    while (decimals > p.minDec && DigitAt(d, d.exponent + decimals - 1) == '0') decimals--;
    number = FixedText(d, decimals, decSep, QChar(), intDigits);
    QString e = QString::number(std::abs(exp)).rightJustified(p.expDigits, QLatin1Char('0'));
    number += QLatin1Char('E') + (exp < 0 ? QStringLiteral("-") : (p.expPlus ? QStringLiteral("+") : QString())) + e;
  } else {
    TDecimal d = ToDecimal(absValue);
    RoundDecimals(d, p.maxDec);
    int decimals = p.maxDec;
    while (decimals > p.minDec && DigitAt(d, d.exponent + decimals - 1) == '0') decimals--;
    number = FixedText(d, decimals, decSep, p.thousands ? thouSep : QChar(), p.minInt);
  }
  return p.prefix + number + p.suffix;
}

QString FormatFloatWith(const QString& pattern, double value, QChar decSep, QChar thouSep) {
  if (pattern.isEmpty()) return GeneralNumber(value, kPrecision, decSep);
  if (!std::isfinite(value)) return GeneralNumber(value, kPrecision, decSep);
  const QStringList sections = SplitSections(pattern);
  const TPatternSection first = ParseSection(sections[0]);
  // Zero and sign are decided on the value as the first section would show it.
  TDecimal probe = ToDecimal(value);
  RoundDecimals(probe, first.scientific ? kPrecision : first.maxDec);
  const bool isZero = probe.digits.empty();
  const bool negative = value < 0 && !isZero;
  if (isZero && sections.size() >= 3 && !sections[2].isEmpty())
    return FormatSection(ParseSection(sections[2]), 0, decSep, thouSep);
  if (negative && sections.size() >= 2 && !sections[1].isEmpty())
    return FormatSection(ParseSection(sections[1]), -value, decSep, thouSep);
  QString s = FormatSection(first, std::fabs(value), decSep, thouSep);
  return negative ? QLatin1Char('-') + s : s;
}

}  // namespace

std::int64_t Round(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

double RoundTo(double value, int decimals) {
  TDecimal d = ToDecimal(value);
  RoundDecimals(d, decimals);
  if (d.digits.empty()) return 0;
  const QString text = QStringLiteral("%1%2e%3")
                           .arg(d.negative ? QStringLiteral("-0.") : QStringLiteral("0."))
                           .arg(QString::fromLatin1(d.digits.c_str()))
                           .arg(d.exponent);
  return QLocale::c().toDouble(text);
}

double SingleToDouble(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  // The shortest text that reads back as this float, read as a double.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  double out = static_cast<double>(value);
  std::from_chars(buf, r.ptr, out);
  return out;
}

QString Format(const QString& format, const QVariantList& args) {
  QString out;
  int argIndex = 0;
  const int n = format.size();
  // A format that does not match its arguments is a programming error in the caller; it raises
  // like the original formatting routine instead of writing a half-formatted text.
  auto mismatch = [&](int from, int to) {
    throw EOutputException(QStringLiteral("Format \"") + format.mid(from, to - from + 1) +
                           QStringLiteral("\" ungültig oder nicht kompatibel mit Argument"));
  };
  int specStart = 0;
  auto nextArg = [&](int idx) -> QVariant {
    if (idx < 0 || idx >= args.size() || !args[idx].isValid()) mismatch(specStart, std::min(n - 1, specStart + 1));
    return args[idx];
  };
  for (int i = 0; i < n; ++i) {
    const QChar c = format[i];
    if (c != QLatin1Char('%')) {
      out += c;
      continue;
    }
    if (i + 1 < n && format[i + 1] == QLatin1Char('%')) {
      out += QLatin1Char('%');
      ++i;
      continue;
    }
    int j = i + 1;
    specStart = i;
    // Widths and precisions come from text blocks the user writes: beyond kMaxFormatField a
    // format would only build a text of gigabytes, so it counts as not matching its argument.
    auto readNumber = [&](int& value) -> bool {
      if (j < n && format[j] == QLatin1Char('*')) {
        value = nextArg(argIndex++).toInt();
        ++j;
        if (value > kMaxFormatField) mismatch(specStart, j - 1);
        return true;
      }
      const int start = j;
      while (j < n && format[j].isDigit()) ++j;
      if (j == start) return false;
      bool ok = false;
      value = format.mid(start, j - start).toInt(&ok);
      if (!ok || value > kMaxFormatField) mismatch(specStart, j - 1);
      return true;
    };
    {  // an explicit argument index "%N:"
      int k = j;
      while (k < n && format[k].isDigit()) ++k;
      if (k > j && k < n && format[k] == QLatin1Char(':')) {
        argIndex = format.mid(j, k - j).toInt();
        j = k + 1;
      }
    }
    bool left = false;
    if (j < n && format[j] == QLatin1Char('-')) {
      left = true;
      ++j;
    }
    int width = -1, precision = -1;
    readNumber(width);
    if (j < n && format[j] == QLatin1Char('.')) {
      ++j;
      if (!readNumber(precision)) precision = 0;
    }
    if (j >= n) {
      out += format.mid(i);
      break;
    }
    const QChar type = format[j].toLower();
    if (!QStringLiteral("duxsfnmeg").contains(type)) {
      out += format.mid(i, j - i + 1);  // no conversion: copied as it stands
      i = j;
      continue;
    }
    const QVariant arg = nextArg(argIndex++);
    if (type != QLatin1Char('s')) {
      // A number is expected: text (even text that reads as a number) does not match.
      bool ok = false;
      if (arg.typeId() != QMetaType::QString && arg.typeId() != QMetaType::QByteArray) arg.toDouble(&ok);
      if (!ok) mismatch(i, j);
    }
    QString text;
    const QChar comma = QLatin1Char(',');
    switch (type.toLatin1()) {
      case 'd': {
        const qlonglong v = arg.typeId() == QMetaType::Double ? Round(arg.toDouble()) : arg.toLongLong();
        QString digits = QString::number(v < 0 ? -v : v);
        if (precision > 0) digits = digits.rightJustified(precision, QLatin1Char('0'));
        text = v < 0 ? QLatin1Char('-') + digits : digits;
        break;
      }
      case 'u':
        text = QString::number(arg.toULongLong());
        if (precision > 0) text = text.rightJustified(precision, QLatin1Char('0'));
        break;
      case 'x':
        text = QString::number(arg.toULongLong(), 16).toUpper();
        if (precision > 0) text = text.rightJustified(precision, QLatin1Char('0'));
        break;
      case 's':
        text = arg.toString();
        if (precision >= 0) text = text.left(precision);
        break;
      case 'f':
        text = FixedNumber(ToDouble(arg), precision < 0 ? 2 : precision, comma, QChar());
        break;
      case 'n':
        text = FixedNumber(ToDouble(arg), precision < 0 ? 2 : precision, comma, numfmt::ThousandSeparator());
        break;
      case 'm':
        text = FixedNumber(ToDouble(arg), precision < 0 ? 2 : precision, comma, numfmt::ThousandSeparator()) +
               QStringLiteral(" €");
        break;
      case 'e':
        text = ScientificNumber(ToDouble(arg), precision < 0 ? kPrecision : precision, comma);
        break;
      case 'g':
        text = GeneralNumber(ToDouble(arg), precision <= 0 ? kPrecision : std::min(precision, 17), comma);
        break;
      default:
        break;
    }
    if (width > text.size()) text = left ? text.leftJustified(width) : text.rightJustified(width);
    out += text;
    i = j;
  }
  return out;
}

QString FormatFloat(const QString& pattern, double value) {
  return FormatFloatWith(pattern, value, QLatin1Char(','), numfmt::ThousandSeparator());
}

QString FormatFloatDot(const QString& pattern, double value) {
  return FormatFloatWith(pattern, value, QLatin1Char('.'), QChar());
}

QString FloatToStr(double value) { return GeneralNumber(value, kPrecision, QLatin1Char(',')); }
QString FloatToStrDot(double value) { return GeneralNumber(value, kPrecision, QLatin1Char('.')); }
QString FloatToStrF(double value, int decimals) { return FixedNumber(value, decimals, QLatin1Char(','), QChar()); }

namespace {
bool ParseC(const QString& text, double& value) {
  bool ok = false;
  const double v = QLocale::c().toDouble(text, &ok);
  if (!ok || !std::isfinite(v)) return false;
  value = v;
  return true;
}
}  // namespace

bool TryStrToFloat(const QString& text, double& value) {
  QString t = text.trimmed();
  if (t.isEmpty()) return false;
  if (t.contains(QLatin1Char(','))) {
    if (t.contains(QLatin1Char('.'))) return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
  }
  return ParseC(t, value);
}

double StrToFloatDef(const QString& text, double def) {
  double v;
  return TryStrToFloat(text, v) ? v : def;
}

bool TryStrToFloatDot(const QString& text, double& value) {
  const QString t = text.trimmed();
  if (t.isEmpty() || t.contains(QLatin1Char(','))) return false;
  return ParseC(t, value);
}

double StrToFloatDotDef(const QString& text, double def) {
  double v;
  return TryStrToFloatDot(text, v) ? v : def;
}

bool TryStrToInt(const QString& text, std::int64_t& value) {
  bool ok = false;
  const QString t = text.trimmed();
  qlonglong v = t.startsWith(QLatin1Char('$')) ? t.mid(1).toLongLong(&ok, 16) : t.toLongLong(&ok, 10);
  if (ok) value = v;
  return ok;
}

int StrToIntDef(const QString& text, int def) {
  std::int64_t v;
  if (!TryStrToInt(text, v) || v < INT32_MIN || v > INT32_MAX) return def;
  return static_cast<int>(v);
}

QString DateToStr(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }
QString TimeToStr(const QTime& time) { return time.toString(QStringLiteral("hh:mm:ss")); }
QString ShortTimeToStr(const QTime& time) { return time.toString(QStringLiteral("hh:mm")); }
QString DateTimeToStr(const QDateTime& dt) {
  QString s = DateToStr(dt.date());
  if (dt.time() != QTime(0, 0)) s += QLatin1Char(' ') + TimeToStr(dt.time());
  return s;
}
QDate StrToDateDef(const QString& text, const QDate& def) {
  const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
  return d.isValid() ? d : def;
}
