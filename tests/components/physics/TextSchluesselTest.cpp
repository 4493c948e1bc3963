// Long memo texts as keys of the component run's shared layers.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "components/physics/TextMenge.h"
#include "components/physics/TextSchluessel.h"

// Equal characters in separate strings are one key; a difference anywhere, also at the seams of
// the blocks a long text is read in and among its last characters, is another key.
TEST(TextSchluessel, EqualTextsAreOneKeyAndEveryDifferenceAnother) {
  QString lang;
  for (int i = 0; lang.size() < 12001; ++i) lang += QStringLiteral("    \"D\": \"%1.0\",\n").arg(i % 97);
  for (const qsizetype n : {0, 1, 7, 8, 9, 31, 32, 33, 1535, 1536, 1537, 12001}) {
    SCOPED_TRACE(n);
    const QString text = lang.left(n);
    const QString kopie(text.constData(), text.size());  // the same characters elsewhere
    if (n > 0) {
      ASSERT_NE(text.constData(), kopie.constData());
    }
    EXPECT_TRUE(GleicherText(text, kopie));
    EXPECT_EQ(TextHash(text), TextHash(kopie));
    for (const qsizetype stelle : {qsizetype{0}, n / 2, qsizetype{511}, qsizetype{512}, qsizetype{1023}, qsizetype{1024},
                                   n - 9, n - 2, n - 1}) {
      if (stelle < 0 || stelle >= n) continue;
      SCOPED_TRACE(stelle);
      QString anders = kopie;
      anders[stelle] = QChar(static_cast<char16_t>(anders[stelle].unicode() ^ 0x0100));
      EXPECT_FALSE(GleicherText(text, anders));
      EXPECT_NE(TextHash(text), TextHash(anders));
      EXPECT_EQ(ErsteAbweichung(text, anders), stelle);
    }
    EXPECT_EQ(ErsteAbweichung(text, kopie), n);
    if (n > 0) {
      EXPECT_FALSE(GleicherText(text, text.left(n - 1)));
      EXPECT_EQ(ErsteAbweichung(text, text.left(n - 1)), n - 1);
    }
  }
}

// The set of distinct texts answers as a map of the texts would, also for many texts of one
// length that differ in a character or two anywhere (the same place with other bits, the first
// and last characters, one text each place along the text), in any order of adding and looking up,
// and whichever difference to the candidate a text is added with.
TEST(TextSchluessel, TextSetKnowsEachTextByItsCharacters) {
  QString basis;
  for (int i = 0; basis.size() < 3000; ++i) basis += QStringLiteral("    \"D\": \"%1.0\",\n").arg(i % 97);
  std::vector<QString> texte;
  auto variante = [&](std::initializer_list<std::pair<qsizetype, char16_t>> aenderungen, qsizetype laenge = 3000) {
    QString t = basis.left(laenge);
    for (const auto& [stelle, bits] : aenderungen) t[stelle] = QChar(static_cast<char16_t>(t[stelle].unicode() ^ bits));
    texte.push_back(t);
  };
  variante({});
  for (int a = 0; a < 16; ++a) {  // one place, other bits (each one, each two)
    variante({{0, static_cast<char16_t>(1u << a)}});
    variante({{2999, static_cast<char16_t>(1u << a)}});
    for (int b = a; b < 16; ++b) variante({{1500, static_cast<char16_t>((1u << a) | (1u << b))}});
  }
  for (qsizetype stelle = 0; stelle < 3000; stelle += 10) variante({{stelle, 0x0004}});  // one text each place
  std::mt19937 zufall(5);
  std::uniform_int_distribution<qsizetype> ort(0, 2999);
  std::uniform_int_distribution<int> bit(0, 15);
  for (int i = 0; i < 300; ++i)
    variante({{ort(zufall), static_cast<char16_t>(1u << bit(zufall))}, {ort(zufall), static_cast<char16_t>(1u << bit(zufall))}},
             i % 3 == 0 ? 3000 : 2999);
  variante({}, 0);
  variante({}, 1);
  std::shuffle(texte.begin(), texte.end(), zufall);

  TTextMenge menge;
  std::map<QString, int> erwartet;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const QString text(texte[i].constData(), texte[i].size());  // the characters in a string of their own
    const auto it = erwartet.find(text);
    ASSERT_EQ(menge.Finde(text), it == erwartet.end() ? -1 : it->second) << i;
    // Added the way the component run adds: the candidate found, then a difference to it (the
    // first or the last).
    const TTextMenge::TKandidat kandidat = menge.Kandidat(text);
    qsizetype abweichung = kandidat.Nummer < 0 ? -1 : ErsteAbweichung(text, menge.Text(kandidat.Nummer));
    if (i % 2 == 1 && abweichung >= 0 && abweichung < text.size())
      for (qsizetype j = text.size() - 1; j >= 0; --j)
        if (text[j] != menge.Text(kandidat.Nummer)[j]) {
          abweichung = j;
          break;
        }
    if (i % 7 == 0) menge.Fuege(basis.left(1500));  // the set changed since: the hint is not used
    const int nummer = menge.Fuege(text, kandidat, abweichung);
    erwartet.emplace(text, nummer);
    if (i % 7 == 0) erwartet.emplace(basis.left(1500), menge.Finde(basis.left(1500)));
    ASSERT_EQ(nummer, erwartet.at(text)) << i;
    ASSERT_EQ(menge.Anzahl(), static_cast<int>(erwartet.size())) << i;
  }
  for (const auto& [text, nummer] : erwartet) {
    EXPECT_EQ(menge.Finde(QString(text.constData(), text.size())), nummer);
    EXPECT_EQ(menge.Text(nummer), text);
  }
  QString fremd = basis;
  fremd[1234] = QLatin1Char('#');
  EXPECT_EQ(menge.Finde(fremd), -1);
  EXPECT_EQ(menge.Finde(basis + QLatin1Char(' ')), -1);
  menge.Leere();
  EXPECT_EQ(menge.Finde(basis), -1);
  EXPECT_EQ(menge.Fuege(basis), 0);

  // A text added between the look-up and the adding that is nearer to the new one than the
  // candidate was: both stay found.
  QString nah = basis, neu = basis;
  nah[100] = neu[100] = QLatin1Char('#');
  neu[2000] = QLatin1Char('#');
  const TTextMenge::TKandidat kandidat = menge.Kandidat(neu);
  const qsizetype abweichung = ErsteAbweichung(neu, menge.Text(kandidat.Nummer));
  const int n1 = menge.Fuege(nah);
  const int n2 = menge.Fuege(neu, kandidat, abweichung);
  EXPECT_EQ(menge.Finde(nah), n1);
  EXPECT_EQ(menge.Finde(neu), n2);
  EXPECT_EQ(menge.Finde(basis), 0);
}
