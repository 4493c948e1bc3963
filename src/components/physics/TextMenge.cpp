#include "components/physics/TextMenge.h"

#include "components/physics/TextSchluessel.h"

int TTextMenge::Blatt(std::int32_t wurzel, QStringView text) const {
  std::int32_t p = wurzel;
  while (p >= 0) {
    const TKnoten& k = m_knoten[static_cast<std::size_t>(p)];
    p = k.Kind[Richtung(k.Maske, text[k.Stelle].unicode())];
  }
  return ~p;
}

TTextMenge::TKandidat TTextMenge::Kandidat(QStringView text) const {
  const auto it = m_wurzel.find(text.size());
  return {it == m_wurzel.end() ? -1 : Blatt(it->second, text), m_stand};
}

int TTextMenge::Finde(QStringView text) const {
  const int nummer = Kandidat(text).Nummer;
  return nummer >= 0 && GleicherText(text, Text(nummer)) ? nummer : -1;
}

int TTextMenge::Fuege(const QString& text, TKandidat kandidat, qsizetype abweichung) {
  const auto [wurzel, neu] = m_wurzel.try_emplace(text.size(), 0);
  const std::int32_t nummer = static_cast<std::int32_t>(m_texte.size());
  if (neu) {
    wurzel->second = ~nummer;
    m_texte.push_back(text);
    ++m_stand;
    return nummer;
  }
  if (kandidat.Stand != m_stand || kandidat.Nummer < 0 || abweichung < 0) {
    kandidat = {Blatt(wurzel->second, text), m_stand};
    abweichung = ErsteAbweichung(text, Text(kandidat.Nummer));
  }
  if (abweichung >= text.size()) return kandidat.Nummer;  // stored already

  // The highest bit where the text and the candidate differ at that place.
  const char16_t c = Text(kandidat.Nummer)[abweichung].unicode();
  char16_t bit = static_cast<char16_t>(c ^ text[abweichung].unicode());
  while (bit & (bit - 1)) bit = static_cast<char16_t>(bit & (bit - 1));
  TKnoten knoten;
  knoten.Stelle = abweichung;
  knoten.Maske = static_cast<char16_t>(~bit);
  const int richtung = Richtung(knoten.Maske, c);  // the candidate's side; the new text goes to the other
  knoten.Kind[1 - richtung] = ~nummer;

  // The branch goes where the tree tells texts apart at a later bit than it.
  std::int32_t* wo = &wurzel->second;
  while (*wo >= 0) {
    TKnoten& k = m_knoten[static_cast<std::size_t>(*wo)];
    if (k.Stelle > knoten.Stelle || (k.Stelle == knoten.Stelle && k.Maske > knoten.Maske)) break;
    wo = &k.Kind[Richtung(k.Maske, text[k.Stelle].unicode())];
  }
  knoten.Kind[richtung] = *wo;
  *wo = static_cast<std::int32_t>(m_knoten.size());  // before the vector grows: `wo` points into it
  m_knoten.push_back(knoten);
  m_texte.push_back(text);
  ++m_stand;
  return nummer;
}

void TTextMenge::Leere() {
  m_texte.clear();
  m_knoten.clear();
  m_wurzel.clear();
  ++m_stand;
}
