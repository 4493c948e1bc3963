#include "richtext/SpellChecker.h"

#include "fileio/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextTable>
#include <algorithm>
#include <cstdlib>
#include <future>
#include <hunspell.hxx>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace richtext {

namespace {

struct TDictionaryFiles {
  QString aff, dic;
};

TDictionaryFiles FindDictionary(const QString& language) {
  for (const char* folder : {"/usr/share/hunspell/", "/usr/share/myspell/", "/usr/share/myspell/dicts/"}) {
    const QString aff = QString::fromLatin1(folder) + language + QStringLiteral(".aff");
    const QString dic = QString::fromLatin1(folder) + language + QStringLiteral(".dic");
    if (QFileInfo::exists(aff) && QFileInfo::exists(dic)) return {aff, dic};
  }
  return {};
}

// Hunspell keeps tables that all its instances share in globals: instances are made and destroyed
// one at a time.
std::mutex& HunspellLock() {
  static std::mutex lock;
  return lock;
}

bool IsCapitalised(const QString& w) {
  if (w.isEmpty() || !w[0].isUpper()) return false;
  for (qsizetype i = 1; i < w.size(); ++i)
    if (!w[i].isLower()) return false;
  return true;
}

bool IsAllCapitals(const QString& w) {
  for (const QChar c : w)
    if (!c.isUpper()) return false;
  return !w.isEmpty();
}

// A dictionary with the program's word list, loaded once and then only read (under its lock:
// Hunspell's lookups are not safe to run at the same time).
class TDictionary {
 public:
  TDictionary(const TDictionaryFiles& files, const QString& wordList) {
    if (files.aff.isEmpty()) return;
    {
      const std::lock_guard<std::mutex> hold(HunspellLock());
      hunspell_.reset(new Hunspell(QFile::encodeName(files.aff).constData(), QFile::encodeName(files.dic).constData()));
    }
    utf8_ = QString::fromStdString(hunspell_->get_dict_encoding()).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
    AddWordList(wordList);
  }
  ~TDictionary() {
    const std::lock_guard<std::mutex> hold(HunspellLock());
    hunspell_.reset();
  }
  TDictionary(const TDictionary&) = delete;
  TDictionary& operator=(const TDictionary&) = delete;

  bool IsValid() const { return hunspell_ != nullptr; }

  // The dictionary's answer, or else a compound of two words it knows.
  bool Knows(const QString& word) const {
    const std::lock_guard<std::mutex> hold(lock_);
    const auto known = answers_.constFind(word);
    if (known != answers_.cend()) return *known;
    const bool ok = Spell(word) || IsCompound(word);
    Remember(word, ok);
    return ok;
  }

  QStringList Suggest(const QString& word) const {
    const std::lock_guard<std::mutex> hold(lock_);
    QStringList out;
    for (const std::string& s : hunspell_->suggest(Encode(word))) out.append(Decode(s));
    return out;
  }

 private:
  static constexpr int kMaxAnswers = 200000;
  static constexpr int kMaxListWords = 100000;

  void AddWordList(const QString& path) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return;
    int count = 0;
    while (!f.atEnd() && count < kMaxListWords) {
      const QString line = QString::fromUtf8(f.readLine(256)).trimmed();
      if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
      ++count;
      const qsizetype slash = line.indexOf(QLatin1Char('/'));
      const QString word = slash < 0 ? line : line.left(slash);
      if (word.isEmpty()) continue;
      // add_with_affix gives non-zero when the dictionary does not hold the model.
      if (slash < 0 || hunspell_->add_with_affix(Encode(word), Encode(line.mid(slash + 1))) != 0) hunspell_->add(Encode(word));
    }
  }

  bool Spell(const QString& word) const { return hunspell_->spell(Encode(word)); }
  bool SpellPart(const QString& part) const {
    const auto known = answers_.constFind(part);
    if (known != answers_.cend()) return *known;
    const bool ok = Spell(part);
    Remember(part, ok);
    return ok;
  }
  void Remember(const QString& word, bool ok) const {
    if (answers_.size() >= kMaxAnswers) answers_.clear();
    answers_.insert(word, ok);
  }

  // German joins nouns freely; the dictionary derives compounds only of the words it marks for
  // that ("Zirkulation" + "pumpe" is not among them). A noun of two known words of four letters or
  // more, the first perhaps with the joining "s", is taken as a compound.
  bool IsCompound(const QString& word) const {
    constexpr int kMinPart = 4;
    if (word.size() < 2 * kMinPart || !IsCapitalised(word)) return false;
    for (qsizetype split = kMinPart; split <= word.size() - kMinPart; ++split) {
      const QString head = word.left(split);
      if (!SpellPart(head) && !(head.endsWith(QLatin1Char('s')) && head.size() > kMinPart && SpellPart(head.chopped(1)))) continue;
      QString tail = word.mid(split);
      tail[0] = tail[0].toUpper();
      if (SpellPart(tail)) return true;
    }
    return false;
  }

  std::string Encode(const QString& w) const { return utf8_ ? w.toStdString() : w.toLatin1().toStdString(); }
  QString Decode(const std::string& s) const { return utf8_ ? QString::fromStdString(s) : QString::fromLatin1(s.c_str()); }

  std::unique_ptr<Hunspell> hunspell_;
  bool utf8_ = true;
  mutable std::mutex lock_;
  mutable QHash<QString, bool> answers_;  // a report repeats its words many times
};

using TDictionaryRef = std::shared_ptr<const TDictionary>;

// The dictionaries of this program run by files and word list, kept to its end.
struct TDictionaries {
  TDictionaries() { HunspellLock(); }  // made first: still there when the dictionaries go
  std::mutex lock;
  QHash<QString, std::shared_future<TDictionaryRef>> loaded;

  std::shared_future<TDictionaryRef> Get(const QString& language, const QString& wordList, bool ahead) {
    const TDictionaryFiles files = FindDictionary(language);
    const QString key = files.aff + QLatin1Char('\n') + files.dic + QLatin1Char('\n') + wordList;
    const std::lock_guard<std::mutex> hold(lock);
    std::shared_future<TDictionaryRef>& entry = loaded[key];
    if (entry.valid()) return entry;
    const auto load = [files, wordList] { return TDictionaryRef(std::make_shared<TDictionary>(files, wordList)); };
    try {
      entry = std::async(ahead && !files.aff.isEmpty() ? std::launch::async : std::launch::deferred, load).share();
    } catch (const std::system_error&) {
      entry = std::async(std::launch::deferred, load).share();  // no thread to spare: loaded when first asked for
    }
    return entry;
  }
};

TDictionaries& Dictionaries() {
  static TDictionaries d;
  return d;
}

// The number of typing slips between two words (optimal string alignment: a letter replaced,
// inserted or deleted, two neighbours swapped); stops counting above `limit`.
int SlipDistance(const QString& a, const QString& b, int limit) {
  const int n = int(a.size()), m = int(b.size());
  std::vector<int> before(m + 1), prev(m + 1), cur(m + 1);
  for (int j = 0; j <= m; ++j) prev[j] = j;
  for (int i = 1; i <= n; ++i) {
    cur[0] = i;
    int rowMin = cur[0];
    for (int j = 1; j <= m; ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) cur[j] = std::min(cur[j], before[j - 2] + 1);
      rowMin = std::min(rowMin, cur[j]);
    }
    if (rowMin > limit) return limit + 1;
    std::swap(before, prev);
    std::swap(prev, cur);
  }
  return prev[m];
}

// The words of one user dictionary file, shared by the checkers that use it. What was changed
// since the file was read or last written is kept apart: another program may have written the
// file meanwhile, so a save applies the changes to the file's words as they stand then.
class TUserWords {
 public:
  explicit TUserWords(const QString& path) : path_(path) {
    for (const QString& w : ReadFile()) Insert(w);
  }

  // As Hunspell takes its own words: also capitalised at the start of a sentence when written
  // small, and in capitals throughout.
  bool Accepts(const QString& w) const {
    const std::lock_guard<std::mutex> hold(lock_);
    if (words_.isEmpty()) return false;
    if (words_.contains(w)) return true;
    if (IsCapitalised(w) && words_.contains(w.toLower())) return true;
    return IsAllCapitals(w) && capitals_.contains(w);
  }
  void Add(const QString& w) {
    const std::lock_guard<std::mutex> hold(lock_);
    Insert(w);
    added_.insert(w);
    removed_.remove(w);
  }
  void Remove(const QString& w) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (!words_.remove(w)) return;
    removed_.insert(w);
    added_.remove(w);
    capitals_.clear();
    for (const QString& k : std::as_const(words_)) capitals_.insert(k.toUpper());
  }
  // The user's words near a misspelt one, the nearest first: those a typing slip away (a letter
  // wrong, missing, extra or two letters swapped; two slips for words of five letters and more),
  // compared without regard to case. Capitalised like the misspelt word at its start.
  QStringList Near(const QString& word, int maxCount) const {
    const QString key = word.toLower();
    const int allowed = key.size() >= 5 ? 2 : 1;
    QList<QPair<int, QString>> found;
    {
      const std::lock_guard<std::mutex> hold(lock_);
      for (const QString& w : words_) {
        if (std::abs(int(w.size() - key.size())) > allowed) continue;
        const int d = SlipDistance(key, w.toLower(), allowed);
        if (d <= allowed) found.append({d, w});
      }
    }
    std::sort(found.begin(), found.end());
    QStringList out;
    for (const auto& [d, w] : found) {
      if (out.size() >= maxCount) break;
      QString s = w;
      if (IsCapitalised(word) && !s.isEmpty() && s[0].isLower()) s[0] = s[0].toUpper();
      if (!out.contains(s) && s != word) out << s;
    }
    return out;
  }
  QStringList Sorted() const {
    const std::lock_guard<std::mutex> hold(lock_);
    QStringList words(words_.begin(), words_.end());
    words.sort();
    return words;
  }
  void Save() {
    const std::lock_guard<std::mutex> hold(lock_);
    if (path_.isEmpty() || (added_.isEmpty() && removed_.isEmpty())) return;
    QSet<QString> merged = ReadFile();
    for (const QString& w : std::as_const(removed_)) merged.remove(w);
    for (const QString& w : std::as_const(added_)) merged.insert(w);
    QStringList words(merged.begin(), merged.end());
    words.sort();
    QByteArray bytes;
    for (const QString& w : words) bytes += w.toUtf8() + '\n';
    // Kept for the next save when the list could not be written whole.
    if (!fileio::WriteFileSafely(path_, bytes)) return;
    added_.clear();
    removed_.clear();
  }

 private:
  static constexpr int kMaxWords = 100000;
  QSet<QString> ReadFile() const {
    QSet<QString> words;
    QFile f(path_);
    if (path_.isEmpty() || !f.open(QIODevice::ReadOnly)) return words;
    for (const QByteArray& line : f.readAll().split('\n')) {
      const QString w = QString::fromUtf8(line).trimmed();
      if (!w.isEmpty() && words.size() < kMaxWords) words.insert(w);
    }
    return words;
  }
  void Insert(const QString& w) {
    words_.insert(w);
    capitals_.insert(w.toUpper());
  }

  const QString path_;
  mutable std::mutex lock_;
  QSet<QString> words_, capitals_, added_, removed_;
};

// One set of words per user dictionary file while a checker uses it; a checker without a file has
// words of its own.
std::shared_ptr<TUserWords> UserWordsOf(const QString& path) {
  if (path.isEmpty()) return std::make_shared<TUserWords>(path);
  static std::mutex lock;
  static QHash<QString, std::weak_ptr<TUserWords>> open;
  const std::lock_guard<std::mutex> hold(lock);
  std::shared_ptr<TUserWords> words = open.value(path).lock();
  if (!words) {
    words = std::make_shared<TUserWords>(path);
    open.insert(path, words);
  }
  return words;
}

}  // namespace

struct TSpellChecker::TImpl {
  TDictionaryRef dictionary;
  std::shared_ptr<TUserWords> user;
  bool ignoreUpper = false;
};

void TSpellChecker::LoadAhead(const QString& language, const QString& wordList) { Dictionaries().Get(language, wordList, true); }

TSpellChecker::TSpellChecker(const QString& language, const QString& userDic, const QString& wordList)
    : impl_(std::make_unique<TImpl>()) {
  impl_->dictionary = Dictionaries().Get(language, wordList, false).get();
  impl_->user = UserWordsOf(userDic);
}

TSpellChecker::~TSpellChecker() = default;

bool TSpellChecker::IsValid() const { return impl_->dictionary->IsValid(); }

bool TSpellChecker::Check(const QString& word) const {
  if (!IsValid() || word.isEmpty()) return true;
  if (impl_->user->Accepts(word)) return true;
  if (IsAllCapitals(word) && (impl_->ignoreUpper || word.size() <= 5)) return true;
  if (impl_->dictionary->Knows(word)) return true;
  // A word joined with hyphens ("TW-Kreis") is right when each of its parts is.
  if (!word.contains(QLatin1Char('-'))) return false;
  const QStringList parts = word.split(QLatin1Char('-'), Qt::SkipEmptyParts);
  if (parts.size() < 2) return false;
  for (const QString& p : parts)
    if (!Check(p)) return false;
  return true;
}

QStringList TSpellChecker::Suggest(const QString& word) const {
  if (!IsValid()) return {};
  // The user's own words first (the dictionary does not hold them), then the dictionary's.
  QStringList out = impl_->user->Near(word, 5);
  for (const QString& s : impl_->dictionary->Suggest(word))
    if (!out.contains(s)) out << s;
  return out;
}

void TSpellChecker::AddWord(const QString& word) {
  if (!word.isEmpty()) impl_->user->Add(word);
}

void TSpellChecker::RemoveWord(const QString& word) { impl_->user->Remove(word); }

QStringList TSpellChecker::UserWords() const { return impl_->user->Sorted(); }

void TSpellChecker::SetIgnoreUpperCase(bool on) { impl_->ignoreUpper = on; }
bool TSpellChecker::IgnoreUpperCase() const { return impl_->ignoreUpper; }

void TSpellChecker::SaveUserDic() const { impl_->user->Save(); }

namespace {

bool IsScripted(const QTextCharFormat& f) {
  const auto a = f.verticalAlignment();
  return a == QTextCharFormat::AlignSubScript || a == QTextCharFormat::AlignSuperScript;
}

// Characters of a paragraph that belong to a formula symbol: those set as index or exponent and the
// runs without a space that hold a "_".
QList<bool> SymbolCharacters(const QTextBlock& block, const QString& text) {
  QList<bool> symbol(text.size(), false);
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    if (!f.isValid() || !IsScripted(f.charFormat())) continue;
    const int from = f.position() - block.position();
    for (int i = std::max(0, from); i < std::min<int>(int(text.size()), from + f.length()); ++i) symbol[i] = true;
  }
  for (int start = 0; start < text.size();) {
    int end = start;
    bool underscore = false;
    while (end < text.size() && !text[end].isSpace()) underscore |= text[end++] == QLatin1Char('_');
    if (underscore)
      for (int i = start; i < end; ++i) symbol[i] = true;
    start = end + 1;
  }
  return symbol;
}

// The paragraph a word divided at a line's end goes on in (step 1) or comes from (step -1): the
// next or previous one; in a table, the one in the same cell, else the first or last one of the
// cell below or above (table heads divide their words over two rows).
QTextBlock NeighbourLine(const QTextBlock& block, int step) {
  const QTextBlock plain = step > 0 ? block.next() : block.previous();
  QTextTable* table = QTextCursor(block).currentTable();
  if (!table) return plain;
  const QTextTableCell cell = table->cellAt(block.position());
  if (!cell.isValid()) return plain;
  const bool inCell = step > 0 ? block.position() + block.length() - 1 < cell.lastPosition() : block.position() > cell.firstPosition();
  if (inCell) return plain;
  const int row = step > 0 ? cell.row() + cell.rowSpan() : cell.row() - 1;
  if (row < 0 || row >= table->rows()) return {};
  const QTextTableCell other = table->cellAt(row, cell.column());
  if (!other.isValid()) return {};
  return step > 0 ? other.firstCursorPosition().block() : other.lastCursorPosition().block();
}

// The start of a word a paragraph ends with when a hyphen divides it there ("Beleuch-"), else empty.
QString DividedWordStart(const QTextBlock& block) {
  if (!block.isValid()) return {};
  const QString text = block.text();
  if (text.size() < 3 || !text.endsWith(QLatin1Char('-')) || !text[text.size() - 2].isLetter()) return {};
  qsizetype start = text.size() - 1;
  while (start > 0 && text[start - 1].isLetter()) --start;
  return text.mid(start, text.size() - 1 - start);
}

// The end of a divided word a paragraph starts with ("tung"), else empty.
QString DividedWordEnd(const QTextBlock& block) {
  if (!block.isValid()) return {};
  const QString text = block.text();
  qsizetype end = 0;
  while (end < text.size() && text[end].isLetter()) ++end;
  return end > 0 && text[0].isLower() ? text.left(end) : QString();
}

}  // namespace

QList<TWordSpan> UnknownWordsOf(const QTextBlock& block, const TSpellChecker& checker) {
  QList<TWordSpan> out;
  const QString text = block.text();
  if (text.isEmpty() || !checker.IsValid()) return out;
  const QList<bool> symbol = SymbolCharacters(block, text);
  static const QRegularExpression pattern(QStringLiteral("[\\p{L}][\\p{L}\\-']*"));
  QList<TWordSpan> words;
  for (auto it = pattern.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    TWordSpan w{int(m.capturedStart()), int(m.capturedLength())};
    while (w.length > 0 && (text[w.start + w.length - 1] == QLatin1Char('-') || text[w.start + w.length - 1] == QLatin1Char('\''))) --w.length;
    words.append(w);
  }
  const auto wordAt = [&](qsizetype i) { return text.mid(words[i].start, words[i].length); };
  for (qsizetype i = 0; i < words.size(); ++i) {
    const int start = words[i].start, end = start + words[i].length;
    const QString w = wordAt(i);
    if (w.size() < 2) continue;
    bool isSymbol = (start > 0 && symbol[start - 1]) || (end < text.size() && symbol[end]);
    for (int k = start; k < end && !isSymbol; ++k) isSymbol = symbol[k];
    if (isSymbol || checker.Check(w)) continue;
    // Abbreviations the dictionary knows with their full stop ("Abs.").
    if (end < text.size() && text[end] == QLatin1Char('.') && checker.Check(w + QLatin1Char('.'))) continue;
    // A word divided by a hyphen at a line's end ("Beleuch-" / "tung") is right when the whole is;
    // the next line is in the same paragraph after a line break, or the next paragraph.
    if (end < text.size() && text[end] == QLatin1Char('-')) {
      QString tail;
      if (end + 1 == text.size()) tail = DividedWordEnd(NeighbourLine(block, 1));
      else if (text[end + 1] == QChar::LineSeparator && i + 1 < words.size() && words[i + 1].start == end + 2 && text[end + 2].isLower())
        tail = wordAt(i + 1);
      if (!tail.isEmpty() && checker.Check(w + tail)) continue;
    }
    if (w[0].isLower()) {
      QString head;
      if (i == 0 && start == 0) head = DividedWordStart(NeighbourLine(block, -1));
      else if (i > 0 && start >= 2 && text[start - 1] == QChar::LineSeparator && text[start - 2] == QLatin1Char('-') &&
               words[i - 1].start + words[i - 1].length == start - 2)
        head = wordAt(i - 1);
      if (!head.isEmpty() && checker.Check(head + w)) continue;
    }
    out.append(words[i]);
  }
  return out;
}

TSpellHighlighter::TSpellHighlighter(QTextDocument* doc, const TSpellChecker& checker)
    : QSyntaxHighlighter(doc), checker_(checker) {}

void TSpellHighlighter::SetEnabled(bool on) {
  enabled_ = on;
  MarkDocument();
}

QList<QTextLayout::FormatRange> TSpellHighlighter::Misspelt(const QTextBlock& block) const {
  QList<QTextLayout::FormatRange> out;
  for (const TWordSpan& w : UnknownWordsOf(block, checker_)) {
    QTextLayout::FormatRange r;
    r.start = w.start;
    r.length = w.length;
    r.format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    r.format.setUnderlineColor(Qt::red);
    out.append(r);
  }
  return out;
}

void TSpellHighlighter::highlightBlock(const QString&) {
  if (!enabled_ || deferred_) return;
  for (const QTextLayout::FormatRange& r : Misspelt(currentBlock())) setFormat(r.start, r.length, r.format);
}

void TSpellHighlighter::MarkDocument() {
  QTextDocument* doc = document();
  if (!doc) return;
  bool changed = false;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    const QList<QTextLayout::FormatRange> marks = enabled_ ? Misspelt(b) : QList<QTextLayout::FormatRange>();
    QTextLayout* layout = b.layout();
    if (layout->formats() == marks) continue;
    layout->setFormats(marks);
    changed = true;
  }
  if (changed) doc->markContentsDirty(0, doc->characterCount());
}

}  // namespace richtext
