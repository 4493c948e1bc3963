// The spell check: the dictionary with the program's word list (compounds and abbreviations of its
// texts known, misspellings still found), formula symbols and divided words in paragraphs, and the
// user dictionary file shared by every checker that uses it.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <thread>

#include "richtext/SpellChecker.h"

namespace {

QStringList WordsInFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList words;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (!line.trimmed().isEmpty()) words << QString::fromUtf8(line.trimmed());
  return words;
}

void WriteFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

// A word list as the program delivers one: words with a model to inflect them by, and plain ones.
struct TWordList {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("fach.dic"));
  TWordList() {
    WriteFile(path, "# Fachwörter\nPrimärenergie/Energie\nHüllfläche/Fläche\nopak/transparent\nbauphysikalisch/physikalisch\n"
                    "Kaloradwurz/Qqqqq\nKfW\nzul.\n");
  }
};

QStringList Unknown(const QTextDocument& doc, const richtext::TSpellChecker& spell) {
  QStringList out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (const richtext::TWordSpan& w : richtext::UnknownWordsOf(b, spell)) out << b.text().mid(w.start, w.length);
  return out;
}

}  // namespace

TEST(SpellChecker, ProgramWordsCompoundsAndAbbreviationsPassMisspellingsDoNot) {
  const TWordList list;
  const richtext::TSpellChecker spell(QStringLiteral("de_DE"), QString(), list.path);
  if (!spell.IsValid()) GTEST_SKIP() << "no German dictionary installed";
  const struct {
    const char* word;
    bool right;
  } cases[] = {
      {"Primärenergiebedarf", true},  // from the list's "Primärenergie", compounded as "Energie"
      {"Primärenergiebedarfs", true},
      {"Hüllflächen", true},
      {"opaken", true},
      {"Bauphysikalische", true},
      {"Kaloradwurz", true},  // its model is no word of the dictionary: taken as it stands
      {"KfW", true},
      {"zul.", true},
      {"GEG", true},  // capitals of up to five letters: an abbreviation
      {"DIN", true},
      {"TW-Kreis", true},  // each part right
      {"Zirkulationspumpe", true},  // two known nouns, joined with "s"
      {"Transmissionswärmeverlust", true},
      {"Verschattungsfaktor", false},  // "Verschattung" is no word of the dictionary
      {"Primärenergiebedraf", false},
      {"Fennster", false},
      {"Wärmedämung", false},
      {"Zirkulationspumppe", false},
      {"Siedaher", false},  // parts of fewer than four letters are not joined
      {"Dasistfalsch", false},
      {"GEBÄUDEHÜLLLE", false},  // longer words in capitals are checked
      {"TW-Kreiss", false},
      {"kfw", false},
  };
  for (const auto& c : cases) EXPECT_EQ(spell.Check(QString::fromUtf8(c.word)), c.right) << c.word;

  // Without the list the dictionary alone does not know the program's words.
  const richtext::TSpellChecker plain(QStringLiteral("de_DE"));
  EXPECT_FALSE(plain.Check(QStringLiteral("Hüllflächen")));
  EXPECT_FALSE(plain.Check(QStringLiteral("opaken")));
  EXPECT_FALSE(plain.Check(QStringLiteral("KfW")));
  // "Großschreibung ignorieren" lets every word in capitals pass.
  richtext::TSpellChecker upper(QStringLiteral("de_DE"), QString(), list.path);
  upper.SetIgnoreUpperCase(true);
  EXPECT_TRUE(upper.Check(QStringLiteral("GEBÄUDEHÜLLLE")));
  EXPECT_FALSE(upper.Check(QStringLiteral("Fennster")));
}

TEST(SpellChecker, SymbolsAndDividedWordsInParagraphs) {
  const TWordList list;
  const richtext::TSpellChecker spell(QStringLiteral("de_DE"), QString(), list.path);
  if (!spell.IsValid()) GTEST_SKIP() << "no German dictionary installed";
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextCharFormat sub;
  sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  // Symbols with an index set as subscript or written with "_" are no words.
  c.insertText(QStringLiteral("Nutzenergiebedarf Q"));
  c.insertText(QStringLiteral("h,outg"), sub);
  c.insertText(QStringLiteral(" und Q_T,sink sowie Fennster."), QTextCharFormat());
  // Abbreviations with their full stop; a hyphen before a line break divides a word.
  c.insertBlock();
  c.insertText(QStringLiteral("Nr. 3 nach Abs. 8, zul. Wert, Beleuch-\u2028tung und Luftför-\u2028derung, aber Fenn-\u2028ster, Heiz- und Kühllast"));
  // A word divided over two rows of a table head.
  c.insertBlock();
  QTextTable* t = c.insertTable(2, 2);
  t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Gesamt-"));
  t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Energie-"));
  t->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("investition"));
  t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("bedraf"));
  EXPECT_EQ(Unknown(doc, spell), QStringList({QStringLiteral("Fennster"), QStringLiteral("Fenn"), QStringLiteral("ster"),
                                              QStringLiteral("bedraf")}));
}

// One dictionary serves every checker of the program run, read by several threads at once.
TEST(SpellChecker, OneDictionaryReadByCheckersInSeveralThreads) {
  const TWordList list;
  richtext::TSpellChecker::LoadAhead(QStringLiteral("de_DE"), list.path);
  richtext::TSpellChecker::LoadAhead(QStringLiteral("de_DE"), list.path);  // on its way already
  const richtext::TSpellChecker first(QStringLiteral("de_DE"), QString(), list.path);
  if (!first.IsValid()) GTEST_SKIP() << "no German dictionary installed";
  const QStringList words = {QStringLiteral("Primärenergiebedarf"), QStringLiteral("Zirkulationspumpe"), QStringLiteral("Fennster"),
                             QStringLiteral("Wärmedämmung"), QStringLiteral("Heizungsanlge"), QStringLiteral("Dachflächenfenster")};
  QList<bool> expected;
  for (const QString& w : words) expected << first.Check(w);
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int n = 0; n < 4; ++n)
    threads.emplace_back([&, n] {
      const richtext::TSpellChecker own(QStringLiteral("de_DE"), QString(), list.path);
      for (int round = 0; round < 50; ++round)
        for (int i = 0; i < words.size(); ++i) {
          // Words of this round that no thread asked before, so the dictionary is read, not only its answers.
          const QString fresh = words[i] + QString(round % 3, QLatin1Char('x'));
          if (own.Check(words[i]) != expected[i]) ++wrong[n];
          own.Check(fresh);
        }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

// The user dictionary file is shared by every editor window: a word one adds counts in the others
// at once, and what one window adds or removes survives another saving later.
TEST(SpellChecker, UserWordsAreSharedByTheCheckersOfOneFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString dic = dir.filePath(QStringLiteral("user.dic"));
  WriteFile(dic, "Xaltwort\nDämmwerk\nkaloradwurz\n");
  {
    richtext::TSpellChecker first(QStringLiteral("de_DE"), dic);
    richtext::TSpellChecker second(QStringLiteral("de_DE"), dic);
    first.AddWord(QStringLiteral("Wärmebrückenzuschlag"));
    first.RemoveWord(QStringLiteral("Xaltwort"));
    if (first.IsValid()) {
      // As the dictionary takes its own words: a small word also capitalised and in capitals.
      for (const char* w : {"Kaloradwurz", "KALORADWURZ", "Dämmwerk", "DÄMMWERK"}) EXPECT_TRUE(second.Check(QString::fromUtf8(w))) << w;
      EXPECT_FALSE(second.Check(QStringLiteral("dämmwerk")));
      EXPECT_FALSE(second.Check(QStringLiteral("Xaltwort")));
    }
    first.SaveUserDic();
    // Another program wrote the file meanwhile: its word stays.
    WriteFile(dic, "Dämmwerk\nFremdwort\nWärmebrückenzuschlag\nkaloradwurz\n");
    second.AddWord(QStringLiteral("Kaloradwort"));
    richtext::TSpellChecker third(QStringLiteral("de_DE"), dic);  // opened while the others are open
    if (third.IsValid()) {
      EXPECT_TRUE(third.Check(QStringLiteral("Kaloradwort")));
    }
    EXPECT_EQ(third.UserWords(), second.UserWords());
    second.SaveUserDic();
    EXPECT_EQ(WordsInFile(dic), QStringList({"Dämmwerk", "Fremdwort", "Kaloradwort", "Wärmebrückenzuschlag", "kaloradwurz"}));
    third.RemoveWord(QStringLiteral("Dämmwerk"));
  }
  // The last window saves nothing; the next one reads the file as the first saved it.
  richtext::TSpellChecker later(QStringLiteral("de_DE"), dic);
  EXPECT_EQ(later.UserWords(), QStringList({"Dämmwerk", "Fremdwort", "Kaloradwort", "Wärmebrückenzuschlag", "kaloradwurz"}));
  // A checker without a file keeps its words to itself.
  richtext::TSpellChecker own(QStringLiteral("de_DE")), other(QStringLiteral("de_DE"));
  own.AddWord(QStringLiteral("Wärmedämmunk"));
  if (own.IsValid()) {
    EXPECT_TRUE(own.Check(QStringLiteral("Wärmedämmunk")));
    EXPECT_FALSE(other.Check(QStringLiteral("Wärmedämmunk")));
  }
}

// The user's own words are offered for a word a typing slip away from them, before the
// dictionary's suggestions; words further off are not.
TEST(SpellChecker, SuggestionsOfferTheUsersOwnWords) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString dic = dir.filePath(QStringLiteral("user.dic"));
  WriteFile(dic, "Kaloradwurz\nkaloradhaus\nXq\n");
  richtext::TSpellChecker spell(QStringLiteral("de_DE"), dic);
  if (!spell.IsValid()) GTEST_SKIP() << "no German dictionary installed";
  spell.AddWord(QStringLiteral("Dämmwerk"));
  const struct {
    const char* typed;
    const char* first;  // the first suggestion; null: none of the user's words
  } cases[] = {
      {"Kaloradwruz", "Kaloradwurz"},  // two letters swapped
      {"Kalorawurz", "Kaloradwurz"},   // one missing
      {"kaloradwurzz", "Kaloradwurz"}, // one too many, small at the start
      {"Kaloradhuas", "Kaloradhaus"},  // a small word, capitalised as typed
      {"Dämwerk", "Dämmwerk"},         // added in this run
      {"Kaloradgarten", nullptr},      // too far off
      {"Dmwrk", nullptr},              // three letters short
      {"Xqq", "Xq"},                   // a short word: one slip
  };
  for (const auto& c : cases) {
    const QStringList s = spell.Suggest(QString::fromUtf8(c.typed));
    const QStringList own = s.filter(QStringLiteral("aloradwurz")) + s.filter(QStringLiteral("aloradhaus")) + s.filter(QStringLiteral("Dämmwerk"));
    if (c.first) {
      EXPECT_EQ(s.value(0), QString::fromUtf8(c.first)) << c.typed << ": " << s.join(", ").toStdString();
    }
    else EXPECT_TRUE(own.isEmpty()) << c.typed << ": " << s.join(", ").toStdString();
  }
}
