#include "memtable/MemCsv.h"

#include "memtable/MemStore.h"
#include "memtable/MemTable.h"
#include "memtable/MemValue.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

// ---- blob text ----
// Bytes form one bit stream, each byte least significant bit first; every group of 6 bits is
// written as the character 32 + value, the last group padded with zero bits. One more character
// follows that holds the bits left over after the groups, which is always none: " ".

QByteArray BlobToText(const QByteArray& bytes) {
  QByteArray out;
  out.reserve((bytes.size() * 4 + 2) / 3 + 1);
  unsigned acc = 0;
  int bits = 0;
  for (char ch : bytes) {
    acc |= static_cast<unsigned>(static_cast<unsigned char>(ch)) << bits;
    bits += 8;
    while (bits >= 6) {
      out += static_cast<char>(32 + (acc & 63));
      acc >>= 6;
      bits -= 6;
    }
  }
  if (bits > 0) {
    out += static_cast<char>(32 + (acc & 63));
    acc = 0;
  }
  out += static_cast<char>(32 + acc);
  return out;
}

bool TextToBlob(const QByteArray& text, QByteArray& bytes) {
  bytes.clear();
  if (text.isEmpty()) return true;
  const qsizetype groups = text.size() - 1;
  if (text.back() != ' ') return false;
  const qsizetype count = groups * 6 / 8;
  if ((count * 4 + 2) / 3 != groups) return false;
  bytes.reserve(count);
  unsigned acc = 0;
  int bits = 0;
  for (qsizetype i = 0; i < groups; ++i) {
    const int v = static_cast<unsigned char>(text[i]) - 32;
    if (v < 0 || v > 63) return false;
    acc |= static_cast<unsigned>(v) << bits;
    bits += 6;
    if (bits >= 8) {
      if (bytes.size() < count) bytes += static_cast<char>(acc & 0xFF);
      acc >>= 8;
      bits -= 8;
    }
  }
  if (bytes.size() != count || acc != 0) return false;  // padding bits must be zero
  return true;
}

namespace {

// Windows-1252 in 0x80..0x9F; the five unassigned codes map to themselves.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString DecodeAnsi(const char* bytes, qsizetype size) {
  QString out(size, Qt::Uninitialized);
  QChar* d = out.data();
  for (qsizetype i = 0; i < size; ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    d[i] = QChar(c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : char16_t(c));
  }
  return out;
}

QByteArray EncodeAnsi(const QByteArray& utf8) {
  const QString text = QString::fromUtf8(utf8);
  QByteArray out;
  out.reserve(text.size());
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      out += static_cast<char>(u);
      continue;
    }
    char c = '?';
    for (int i = 0; i < 32; ++i)
      if (kCp1252High[i] == u) c = static_cast<char>(0x80 + i);
    out += c;
  }
  return out;
}

void AppendQuoted(QByteArray& out, const QString& text, bool escape) {
  out += '"';
  const QByteArray u = text.toUtf8();
  for (char c : u) {
    switch (c) {
      case '"': out += "\"\""; break;
      case '\r': if (escape) out += "%c"; else out += c; break;
      case '\n': if (escape) out += "%n"; else out += c; break;
      case '%': if (escape) out += "%%"; else out += c; break;
      case '\0': if (escape) out += "%0"; else out += c; break;
      default: out += c;
    }
  }
  out += '"';
}

QString DateText(const QDate& d) {
  return QStringLiteral("%1/%2/%3").arg(d.day(), 2, 10, QLatin1Char('0')).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString TimeText(const QTime& t) { return t.toString(QStringLiteral("HH:mm:ss")); }

// File text of a non-null value, before quoting.
QString ValueText(TFieldType type, const QVariant& v) {
  switch (type) {
    case ftFloat: return memvalue::GeneralFloatText(v.toDouble(), QLatin1Char('.'));
    case ftBoolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case ftDate: return DateText(v.toDate());
    case ftTime: return TimeText(v.toTime());
    case ftDateTime: {
      const QDateTime dt = v.toDateTime();
      if (dt.time() == QTime(0, 0)) return DateText(dt.date());
      return DateText(dt.date()) + QLatin1Char(' ') + TimeText(dt.time());
    }
    case ftSmallint:
    case ftInteger:
    case ftLargeint: return QString::number(v.toLongLong());
    default: return v.toString();
  }
}

void AppendTwoDigits(QByteArray& out, int v) {
  out += static_cast<char>('0' + v / 10);
  out += static_cast<char>('0' + v % 10);
}

// The file text of a date, time, Boolean or time stamp as ValueText gives it, written as bytes.
void AppendValueBytes(QByteArray& out, TFieldType type, const QVariant& v) {
  auto date = [&out](const QDate& d) {
    if (!d.isValid() || d.year() < 1000 || d.year() > 9999) {
      out += DateText(d).toLatin1();
      return;
    }
    AppendTwoDigits(out, d.day());
    out += '/';
    AppendTwoDigits(out, d.month());
    out += '/';
    char year[4];
    std::to_chars(year, year + 4, d.year());
    out.append(year, 4);
  };
  auto time = [&out](const QTime& t) {
    if (!t.isValid()) {
      out += TimeText(t).toLatin1();
      return;
    }
    AppendTwoDigits(out, t.hour());
    out += ':';
    AppendTwoDigits(out, t.minute());
    out += ':';
    AppendTwoDigits(out, t.second());
  };
  switch (type) {
    case ftBoolean: out += v.toBool() ? "True" : "False"; break;
    case ftDate: date(v.toDate()); break;
    case ftTime: time(v.toTime()); break;
    default: {
      const QDateTime dt = v.toDateTime();
      date(dt.date());
      if (dt.time() != QTime(0, 0)) {
        out += ' ';
        time(dt.time());
      }
    }
  }
}

bool ParseFileDate(const QString& s, QDate& d) {
  const QStringList p = s.split(QLatin1Char('/'));
  if (p.size() != 3) return false;
  bool ok1, ok2, ok3;
  const int day = p[0].toInt(&ok1), month = p[1].toInt(&ok2), year = p[2].toInt(&ok3);
  if (!ok1 || !ok2 || !ok3) return false;
  d = QDate(year, month, day);
  return d.isValid();
}

bool ParseFileTime(const QString& s, QTime& t) {
  const QStringList p = s.split(QLatin1Char(':'));
  if (p.size() < 2 || p.size() > 3) return false;
  bool ok1, ok2, ok3 = true;
  const int h = p[0].toInt(&ok1), m = p[1].toInt(&ok2);
  const int sec = p.size() == 3 ? p[2].toInt(&ok3) : 0;
  if (!ok1 || !ok2 || !ok3) return false;
  t = QTime(h, m, sec);
  return t.isValid();
}

bool IsNonFinite(const QString& s) {
  const QStringView t = QStringView(s).trimmed();
  if (t.isEmpty() || t.back().isDigit() || t.back() == '.') return false;
  const QString u = t.toString().toUpper();
  return u == QLatin1String("INF") || u == QLatin1String("-INF") || u == QLatin1String("NAN") ||
         u == QLatin1String("-NAN") || u == QLatin1String("+INF");
}

QString Unescape(const QString& s) {
  if (!s.contains(QLatin1Char('%'))) return s;
  QString out;
  out.reserve(s.size());
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c == '%' && i + 1 < s.size()) {
      const QChar n = s[i + 1];
      if (n == 'c') { out += QLatin1Char('\r'); ++i; continue; }
      if (n == 'n') { out += QLatin1Char('\n'); ++i; continue; }
      if (n == '%') { out += QLatin1Char('%'); ++i; continue; }
      if (n == '0') { out += QChar(0); ++i; continue; }
    }
    out += c;
  }
  return out;
}

bool StartsWithBom(const char* p, qsizetype n) {
  return n >= 3 && static_cast<unsigned char>(p[0]) == 0xEF && static_cast<unsigned char>(p[1]) == 0xBB &&
         static_cast<unsigned char>(p[2]) == 0xBF;
}

// One cell as bytes of the file: a piece of it, or for a quoted cell with doubled quotes or line
// breaks the decoded bytes in `Own`.
struct TByteCell {
  const char* Data = nullptr;
  qsizetype Size = 0;
  bool Quoted = false;
  bool Owned = false;
  std::string Own;

  std::string_view View() const { return Owned ? std::string_view(Own) : std::string_view(Data, static_cast<size_t>(Size)); }
  bool Empty() const { return Owned ? Own.empty() : Size == 0; }
  void Append(const char* p, qsizetype n) {
    if (!Owned && Size == 0) {
      Data = p;
      Size = n;
      return;
    }
    MakeOwned();
    Own.append(p, static_cast<size_t>(n));
  }
  void AppendChar(char c) {
    MakeOwned();
    Own += c;
  }

private:
  void MakeOwned() {
    if (Owned) return;
    Own.assign(Data ? Data : "", static_cast<size_t>(Size));
    Owned = true;
  }
};

// Splits the file bytes into lines of cells, as TCsvReader does with its text: the delimiters are
// ASCII, which no multi-byte UTF-8 sequence and no ANSI byte other than themselves contains.
class TCsvByteReader {
public:
  // A UTF-8 file may begin with one or two byte order marks (the decoder took one, the text reader
  // the next).
  TCsvByteReader(const char* data, qsizetype size, bool utf8) : m_s(data), m_size(size) {
    if (!utf8) return;
    for (int i = 0; i < 2 && StartsWithBom(m_s + m_pos, m_size - m_pos); ++i) m_pos += 3;
  }

  bool ReadRecord(std::vector<TByteCell>& cells, int& count, int& startLine) {
    count = 0;
    auto next = [&cells, &count]() -> TByteCell& {
      if (count == static_cast<int>(cells.size())) cells.emplace_back();
      TByteCell& c = cells[count++];
      c.Data = nullptr;
      c.Size = 0;
      c.Quoted = false;
      c.Owned = false;
      c.Own.clear();
      return c;
    };
    for (;;) {
      if (m_pos >= m_size) return false;
      if (IsLineEnd(m_s[m_pos])) {
        SkipLineEnd();
        continue;
      }
      break;
    }
    startLine = m_line;
    TByteCell* cell = &next();
    for (;;) {
      if (m_pos >= m_size) return true;
      const char c = m_s[m_pos];
      if (IsLineEnd(c)) {
        SkipLineEnd();
        return true;
      }
      if (c == ',') {
        ++m_pos;
        cell = &next();
        continue;
      }
      if (c == '"' && cell->Empty() && !cell->Quoted) {
        ++m_pos;
        cell->Quoted = true;
        ReadQuoted(*cell);
        continue;
      }
      qsizetype end = m_pos;
      while (end < m_size && m_s[end] != ',' && !IsLineEnd(m_s[end])) ++end;
      cell->Append(m_s + m_pos, end - m_pos);
      m_pos = end;
    }
  }

  bool m_unterminated = false;

private:
  static bool IsLineEnd(char c) { return c == '\r' || c == '\n' || c == '\0'; }

  void SkipLineEnd() {
    const char c = m_s[m_pos++];
    if (c == '\r' && m_pos < m_size && m_s[m_pos] == '\n') ++m_pos;
    ++m_line;
  }

  void ReadQuoted(TByteCell& out) {
    while (m_pos < m_size) {
      qsizetype end = m_pos;
      while (end < m_size && m_s[end] != '"' && m_s[end] != '\r' && m_s[end] != '\n') ++end;
      if (end > m_pos) {
        out.Append(m_s + m_pos, end - m_pos);
        m_pos = end;
        continue;
      }
      const char c = m_s[m_pos];
      if (c == '"') {
        if (m_pos + 1 < m_size && m_s[m_pos + 1] == '"') {
          out.AppendChar('"');
          m_pos += 2;
          continue;
        }
        ++m_pos;
        return;
      }
      SkipLineEnd();
      out.AppendChar('\n');
    }
    m_unterminated = true;
  }

  const char* m_s;
  qsizetype m_size;
  qsizetype m_pos = 0;
  int m_line = 1;
};

// Fast readings of the plain forms of numbers, dates and times straight from the bytes. Each
// returns false for anything else, which then takes the text path with its full rules, so both
// paths give the same value for every input.
bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view TrimAscii(std::string_view s) {
  while (!s.empty() && IsAsciiSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsAsciiSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool AllDigits(std::string_view s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

int DigitsValue(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

bool FastFloat(std::string_view s, double& d) {
  if (s.empty() || s.size() > 60) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E')) return false;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general);
  return res.ec == std::errc() && res.ptr == s.data() + s.size() && std::isfinite(d);
}

bool FastInteger(std::string_view s, qlonglong& n) {
  if (s.empty() || s.size() > 19) return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (!((s[i] >= '0' && s[i] <= '9') || (i == 0 && s[i] == '-'))) return false;
  long long v = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return false;
  n = v;
  return true;
}

// "dd/mm/yyyy" with digits only.
bool FastDate(std::string_view s, QDate& d) {
  const size_t a = s.find('/');
  if (a == std::string_view::npos) return false;
  const size_t b = s.find('/', a + 1);
  if (b == std::string_view::npos || s.find('/', b + 1) != std::string_view::npos) return false;
  const std::string_view day = s.substr(0, a), month = s.substr(a + 1, b - a - 1), year = s.substr(b + 1);
  if (!AllDigits(day) || !AllDigits(month) || !AllDigits(year)) return false;
  d = QDate(DigitsValue(year), DigitsValue(month), DigitsValue(day));
  return d.isValid();
}

// "hh:mm" or "hh:mm:ss" with digits only.
bool FastTime(std::string_view s, QTime& t) {
  int part[3] = {0, 0, 0};
  int n = 0;
  for (;;) {
    const size_t colon = s.find(':');
    const std::string_view p = s.substr(0, colon);
    if (n == 3 || !AllDigits(p)) return false;
    part[n++] = DigitsValue(p);
    if (colon == std::string_view::npos) break;
    s.remove_prefix(colon + 1);
  }
  if (n < 2) return false;
  t = QTime(part[0], part[1], part[2]);
  return t.isValid();
}

// The text of UTF-8 bytes. The decoder drops a byte order mark at the start, which only the file's
// first one may lose: in a cell it stays.
QString Utf8Text(const char* p, qsizetype n) {
  qsizetype marks = 0;
  while (StartsWithBom(p + 3 * marks, n - 3 * marks)) ++marks;
  if (marks == 0) return QString::fromUtf8(p, n);
  return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(p + 3 * marks, n - 3 * marks);
}
// A text cell's value as the file gives it.
QString CellText(std::string_view bytes) { return Unescape(Utf8Text(bytes.data(), static_cast<qsizetype>(bytes.size()))); }
}  // namespace

// Seeded: Qt takes the processor's AES hash only with a seed.
std::size_t TMemCsvTexte::THash::operator()(std::string_view s) const {
  return qHashBits(s.data(), s.size(), QHashSeed::globalSeed());
}

QString TMemCsvTexte::Text(std::string_view bytes) {
  if (bytes.size() < kAbLaenge) return CellText(bytes);
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_texte.find(bytes);
    if (it != m_texte.end()) return it->second;
  }
  QString text = CellText(bytes);
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_texte.try_emplace(std::string(bytes), std::move(text)).first->second;  // a parse beside may have been first
}

QByteArray TMemCsvFormat::Save(const TMemTable& table) const {
  const std::vector<TMemRecord*> records = table.OrderedRecords(SaveFiltered);
  std::vector<int> cols;
  std::vector<TFieldType> types;
  QByteArray out;
  for (int i = 0; i < table.FieldCount(); ++i) {
    const TMemField& f = table.Fields(i);
    if (f.FieldKind() == fkCalculated) continue;
    cols.push_back(table.ColumnOf(i));
    types.push_back(f.DataType());
    AppendQuoted(out, f.FieldName(), false);
    out += ',';
  }
  out += "\r\n";
  // Reserve by the first records' size so that the buffer rarely grows.
  {
    qsizetype sample = 0;
    const size_t probe = std::min<size_t>(records.size(), 16);
    for (size_t i = 0; i < probe; ++i)
      for (int c : cols) {
        const QString* text = records[i]->Values[c].Text();
        sample += 4 + (text ? text->size() * 2 : 16);
      }
    if (probe) out.reserve(out.size() + sample / static_cast<qsizetype>(probe) * static_cast<qsizetype>(records.size()) * 11 / 10);
  }
  for (const TMemRecord* r : records) {
    for (size_t c = 0; c < cols.size(); ++c) {
      const TMemCell& cell = r->Values[cols[c]];
      const TFieldType t = types[c];
      if (!cell.IsNull()) {
        QVariant scratch;
        if (IsBlobType(t)) {
          const QByteArray b = cell.Ref(scratch).toByteArray();
          if (!b.isEmpty()) {
            out += '"';
            for (char ch : BlobToText(b)) {
              if (ch == '"') out += '"';
              out += ch;
            }
            out += '"';
          }
        } else if (t == ftFloat) {
          out += '"';
          out += memvalue::GeneralFloatBytes(cell.ToDouble(), '.');
          out += '"';
        } else if (IsIntegerType(t)) {
          out += '"';
          out += QByteArray::number(cell.ToLongLong());
          out += '"';
        } else if (t == ftDate || t == ftTime || t == ftBoolean || t == ftDateTime) {
          out += '"';
          AppendValueBytes(out, t, cell.Ref(scratch));
          out += '"';
        } else {
          const QString text = ValueText(t, cell.Ref(scratch));
          if (!text.isEmpty()) AppendQuoted(out, text, IsTextType(t));
        }
      }
      out += ',';
    }
    out += "\r\n";
  }
  return AnsiText ? EncodeAnsi(out) : out;
}

namespace {
// A table that was never opened has no store and no fields.
size_t StoreWidth(const TMemTable& table) {
  return table.Active() || table.FieldCount() > 0 ? table.Store().Columns().size() : 0;
}
}  // namespace

TMemCsvColumns TMemCsvColumns::Of(const TMemTable& table) {
  TMemCsvColumns out;
  out.TableName = table.Name;
  out.Width = StoreWidth(table);
  out.Fields.reserve(static_cast<size_t>(table.FieldCount()));
  for (int i = 0; i < table.FieldCount(); ++i) {
    const TMemField& f = table.Fields(i);
    out.Fields.push_back({f.FieldName(), f.FieldKind(), f.DataType(), table.ColumnOf(i)});
  }
  std::vector<const QString*> names;
  names.reserve(out.Fields.size());
  for (const TField& f : out.Fields) names.push_back(&f.Name);
  std::sort(names.begin(), names.end(), [](const QString* a, const QString* b) { return a->compare(*b, Qt::CaseInsensitive) < 0; });
  for (size_t i = 1; i < names.size() && out.UniqueNames; ++i)
    out.UniqueNames = names[i - 1]->compare(*names[i], Qt::CaseInsensitive) != 0;
  return out;
}

bool TMemCsvColumns::Fit(const TMemTable& table) const {
  if (table.FieldCount() != static_cast<int>(Fields.size())) return false;
  if (Width != StoreWidth(table)) return false;
  for (int i = 0; i < table.FieldCount(); ++i) {
    const TMemField& f = table.Fields(i);
    const TField& mine = Fields[size_t(i)];
    if (mine.Column != table.ColumnOf(i) || mine.Kind != f.FieldKind() || mine.Type != f.DataType() || mine.Name != f.FieldName())
      return false;
  }
  return true;
}

const TMemCsvColumns::TField* TMemCsvColumns::Find(const QString& name, size_t hint) const {
  // The header mostly lists the fields in their order; with unique names a match is the first.
  if (UniqueNames && hint < Fields.size() && Fields[hint].Name.compare(name, Qt::CaseInsensitive) == 0) return &Fields[hint];
  for (const TField& f : Fields)
    if (f.Name.compare(name, Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

void TMemCsvFormat::Load(TMemTable& table, const QByteArray& data, const QString& sourceName) const {
  if (std::optional<TMemCsvRows> rows = Parse(TMemCsvColumns::Of(table), data, sourceName))
    table.AppendLoadedRecords(std::move(*rows));
}

std::optional<TMemCsvRows> TMemCsvFormat::Parse(const TMemCsvColumns& columns, const QByteArray& data,
                                                const QString& sourceName) const {
  const QString name = sourceName.isEmpty() ? columns.TableName : sourceName;
  auto fail = [&](int line, const QString& what) {
    return EMemTableError(QStringLiteral("Fehler beim Lesen der Tabelle \"%1\", Zeile %2: %3").arg(name).arg(line).arg(what));
  };
  const bool ansi = AnsiText;
  auto text = [ansi](const TByteCell& c) {
    const std::string_view v = c.View();
    return ansi ? DecodeAnsi(v.data(), static_cast<qsizetype>(v.size()))
                : Utf8Text(v.data(), static_cast<qsizetype>(v.size()));
  };
  TCsvByteReader reader(data.constData(), data.size(), !ansi);
  std::vector<TByteCell> cells;
  int count = 0;
  int line = 0;
  if (!reader.ReadRecord(cells, count, line)) return std::nullopt;  // empty file: no records
  if (reader.m_unterminated) throw fail(line, QStringLiteral("Anführungszeichen ohne Ende."));
  // Every line of the dialect ends with ","; a header without it makes the records go without.
  const bool trailing = count > 1 && cells[count - 1].Empty() && !cells[count - 1].Quoted;
  if (trailing) --count;
  const int headerCount = count;
  const int expectedCells = headerCount + (trailing ? 1 : 0);
  std::vector<int> colOf(headerCount, -1);  // store column per file column
  std::vector<TFieldType> typeOf(headerCount, ftUnknown);
  std::vector<QString> nameOf(headerCount);
  size_t hint = 0;
  for (int i = 0; i < headerCount; ++i) {
    const QString col = text(cells[i]);
    nameOf[i] = col;
    const TMemCsvColumns::TField* f = columns.Find(col, hint);
    if (f) hint = size_t(f - columns.Fields.data()) + 1;
    if (!f) {
      if (RejectUnknownColumns) throw fail(line, QStringLiteral("unbekannte Spalte \"%1\".").arg(col));
      continue;
    }
    if (f->Kind == fkCalculated) continue;
    for (int j = 0; j < i; ++j)
      if (colOf[j] == f->Column) throw fail(line, QStringLiteral("Spalte \"%1\" doppelt.").arg(col));
    colOf[i] = f->Column;
    typeOf[i] = f->Type;
  }
  const size_t width = columns.Width;
  std::optional<TMemCsvTexte> dieseDatei;  // equal long memos of this file, without a store beyond it
  TMemCsvRows rows;
  while (reader.ReadRecord(cells, count, line)) {
    if (reader.m_unterminated) throw fail(line, QStringLiteral("Anführungszeichen ohne Ende."));
    const bool ends = !cells[count - 1].Quoted && cells[count - 1].Empty();
    if (count != expectedCells || (trailing && !ends))
      throw fail(line, QStringLiteral("%1 Felder statt %2.").arg(count - (trailing && ends ? 1 : 0)).arg(headerCount));
    TMemRow values(width);
    for (int i = 0; i < headerCount; ++i) {
      const int col = colOf[i];
      if (col < 0) continue;
      const TFieldType t = typeOf[i];
      const TByteCell& cell = cells[i];
      if (cell.Empty()) continue;
      const std::string_view bytes = cell.View();
      QVariant v;
      bool ok = true;
      switch (t) {
        case ftString:
        case ftWideString:
        case ftMemo:
        case ftWideMemo:
          if (!ansi && bytes.size() >= TMemCsvTexte::kAbLaenge) {
            if (!Texte && !dieseDatei) dieseDatei.emplace();
            v = (Texte ? *Texte : *dieseDatei).Text(bytes);
            break;
          }
          [[fallthrough]];
        case ftGuid:
          v = Unescape(text(cell));
          break;
        case ftBoolean:
          values[col] = TMemCell::OfBool(bytes == "True");
          break;
        case ftFloat: {
          double d;
          if (FastFloat(TrimAscii(bytes), d)) {
            values[col] = TMemCell::OfDouble(d);
            break;
          }
          const QString s = text(cell);
          if (IsNonFinite(s)) break;
          ok = memvalue::ParseDotFloat(s, d);
          if (ok) values[col] = TMemCell::OfDouble(d);
          break;
        }
        case ftSmallint:
        case ftInteger:
        case ftLargeint: {
          qlonglong n = 0;
          if (!FastInteger(TrimAscii(bytes), n)) {
            const QString s = text(cell);
            if (IsNonFinite(s)) break;
            n = QStringView(s).trimmed().toLongLong(&ok);
            if (!ok) {
              double d;
              // Whole numbers written as floats; outside the 64-bit range the conversion itself
              // would be undefined, so the range is checked first.
              ok = memvalue::ParseDotFloat(s, d) && d >= -0x1p63 && d < 0x1p63 && d == std::trunc(d);
              if (ok) n = static_cast<qlonglong>(d);
            }
          }
          if (ok && t == ftSmallint) ok = n >= -32768 && n <= 32767;
          if (ok && t == ftInteger) ok = n >= INT32_MIN && n <= INT32_MAX;
          if (ok) values[col] = t == ftLargeint ? TMemCell::OfLongLong(n) : TMemCell::OfInt(static_cast<int>(n));
          break;
        }
        case ftDate: {
          QDate d;
          ok = FastDate(TrimAscii(bytes), d) || ParseFileDate(text(cell).trimmed(), d);
          if (ok) v = d;
          break;
        }
        case ftTime: {
          QTime tm;
          ok = FastTime(TrimAscii(bytes), tm) || ParseFileTime(text(cell).trimmed(), tm);
          if (ok) v = tm;
          break;
        }
        case ftDateTime: {
          QDate d;
          QTime tm(0, 0);
          const std::string_view sb = TrimAscii(bytes);
          const size_t blank = sb.find(' ');
          ok = blank == std::string_view::npos ? FastDate(sb, d)
                                               : FastDate(sb.substr(0, blank), d) && FastTime(sb.substr(blank + 1), tm);
          if (!ok) {
            const QString st = text(cell).trimmed();
            const int sp = st.indexOf(QLatin1Char(' '));
            d = QDate();
            tm = QTime(0, 0);
            ok = ParseFileDate(sp < 0 ? st : st.left(sp), d) && (sp < 0 || ParseFileTime(st.mid(sp + 1), tm));
          }
          if (ok) v = QDateTime(d, tm, Qt::UTC);
          break;
        }
        case ftBlob:
        case ftGraphic: {
          // Only ASCII text can be blob text.
          QByteArray b;
          ok = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }) &&
               TextToBlob(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), b);
          if (ok) v = b;
          if (!ok) throw fail(line, QStringLiteral("Binärdaten der Spalte \"%1\" können nicht gelesen werden.").arg(nameOf[i]));
          break;
        }
        case ftUnknown:
          break;
      }
      if (!ok) throw fail(line, QStringLiteral("\"%1\" ist kein gültiger Wert der Spalte \"%2\".").arg(text(cell).left(80), nameOf[i]));
      if (v.isValid()) values[col] = TMemCell(std::move(v));
    }
    rows.push_back(std::move(values));
  }
  return rows;
}
