#pragma once
// A set of distinct long texts (the layer memos of the constructions, some 12 000 characters
// each), each known by its number in the order added. The texts of one length stand in a tree
// whose branches each test one bit of one character where two stored texts differ: a look-up
// reads only the few characters its way tests, which lead to the one stored text it can be, and
// then compares the text with that one. So a text is read once, however many stored texts share
// its length and most of its characters; a look-up costs at most one character per stored text of
// its length on top.

#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

class TTextMenge {
public:
  // The stored text a look-up of a text leads to, with the set's state then.
  struct TKandidat {
    int Nummer = -1;      // -1: no stored text has the length
    qsizetype Stelle = -1;  // the place the last branch on the way tested (-1: none)
    std::uint64_t Stand = 0;
  };
  // The one stored text `text` can be; it is that text when their characters are the same.
  TKandidat Kandidat(QStringView text) const;
  // The number of the stored text equal to `text`, -1 when none.
  int Finde(QStringView text) const;
  // Adds `text` unless an equal one is stored, and gives its number. `kandidat` and `abweichung`
  // (a place where the text and the candidate differ) spare reading the text again when the set
  // has not changed since the candidate was found.
  int Fuege(const QString& text, TKandidat kandidat, qsizetype abweichung);
  int Fuege(const QString& text) { return Fuege(text, TKandidat{}, -1); }

  const QString& Text(int nummer) const { return m_texte[static_cast<std::size_t>(nummer)]; }
  int Anzahl() const { return static_cast<int>(m_texte.size()); }
  void Leere();

private:
  // A branch on one bit of the character at `Stelle`: Maske has every bit set but that one.
  struct TKnoten {
    qsizetype Stelle = 0;
    char16_t Maske = 0;
    std::int32_t Kind[2] = {0, 0};  // ≥ 0: a branch, < 0: the text ~Kind
  };
  static int Richtung(char16_t maske, char16_t c) { return (1 + (maske | c)) >> 16; }
  // The place of the branch or text `text` leads to from `wurzel`.
  std::int32_t* Weg(std::int32_t& wurzel, QStringView text);

  std::vector<QString> m_texte;
  std::vector<TKnoten> m_knoten;
  std::unordered_map<qsizetype, std::int32_t> m_wurzel;  // by length
  std::uint64_t m_stand = 1;
};
