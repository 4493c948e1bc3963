#pragma once
// Spell checking over Hunspell with an installed dictionary (German by default) and a user
// dictionary file of one word per line, plus a highlighter that marks misspelt words.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextLayout>
#include <memory>

namespace richtext {

class TSpellChecker {
 public:
  // Loads "<language>.aff"/".dic" from the system's dictionary folders; `userDic` may be empty.
  explicit TSpellChecker(const QString& language = QStringLiteral("de_DE"), const QString& userDic = QString());
  ~TSpellChecker();
  // Starts loading the dictionary of `language` in a thread of its own; the next checker of that
  // language takes it instead of loading its own (each checker still has a dictionary of its own).
  static void LoadAhead(const QString& language = QStringLiteral("de_DE"));
  bool IsValid() const;
  bool Check(const QString& word) const;
  QStringList Suggest(const QString& word) const;
  // Adds a word to the user dictionary (kept in memory and written by SaveUserDic).
  void AddWord(const QString& word);
  void RemoveWord(const QString& word);
  QStringList UserWords() const;  // sorted
  void SaveUserDic() const;
  // Words written in capitals only (abbreviations) pass unchecked.
  void SetIgnoreUpperCase(bool on);
  bool IgnoreUpperCase() const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

// Marks misspelt words as the user types (block by block, as the highlighter is told of changes).
// A whole document is marked in one pass: the marks of every block are set first and the
// document is laid out once, where marking block by block would lay it out again for each block.
class TSpellHighlighter : public QSyntaxHighlighter {
 public:
  TSpellHighlighter(QTextDocument* doc, const TSpellChecker& checker);
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }

  // While deferred, changed blocks are not checked: a document is being put in; MarkDocument()
  // follows.
  void SetDeferred(bool on) { deferred_ = on; }
  // Checks every block of the document in one pass (or clears the marks when disabled).
  void MarkDocument();

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QList<QTextLayout::FormatRange> Misspelt(const QString& text) const;

  const TSpellChecker& checker_;
  bool enabled_ = true;
  bool deferred_ = false;
};

}  // namespace richtext
