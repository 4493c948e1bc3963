#include "components/physics/TextMenge.h"

#include "components/physics/TextSchluessel.h"

std::int32_t* TTextMenge::Weg(std::int32_t& wurzel, QStringView text) {
  std::int32_t* p = &wurzel;
  while (*p >= 0) {
    TKnoten& k = m_knoten[static_cast<std::size_t>(*p)];
    p = &k.Kind[Richtung(k.Maske, text[k.Stelle].unicode())];
  }
  return p;
}

TTextMenge::TKandidat TTextMenge::Kandidat(QStringView text) const {
  TKandidat k;
  k.Stand = m_stand;
  const auto it = m_wurzel.find(text.size());
  if (it == m_wurzel.end()) return k;
  std::int32_t p = it->second;
  while (p >= 0) {
    const TKnoten& knoten = m_knoten[static_cast<std::size_t>(p)];
    k.Stelle = knoten.Stelle;
    p = knoten.Kind[Richtung(knoten.Maske, text[knoten.Stelle].unicode())];
  }
  k.Nummer = ~p;
  return k;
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
  // Every stored text's way ends at its own place, so the text found there is the only one whose
  // way the new branch lies on: any place where the new text differs from it tells the two apart.
  std::int32_t* wo = Weg(wurzel->second, text);
  const int blatt = ~*wo;
  if (kandidat.Stand != m_stand || kandidat.Nummer != blatt || abweichung < 0 || abweichung >= text.size() ||
      Text(blatt)[abweichung] == text[abweichung]) {
    abweichung = ErsteAbweichung(text, Text(blatt));
    if (abweichung >= text.size()) return blatt;  // stored already
  }
  const char16_t c = Text(blatt)[abweichung].unicode();
  char16_t bit = static_cast<char16_t>(c ^ text[abweichung].unicode());
  while (bit & (bit - 1)) bit = static_cast<char16_t>(bit & (bit - 1));  // the highest
  TKnoten knoten;
  knoten.Stelle = abweichung;
  knoten.Maske = static_cast<char16_t>(~bit);
  const int richtung = Richtung(knoten.Maske, c);
  knoten.Kind[richtung] = ~blatt;
  knoten.Kind[1 - richtung] = ~nummer;
  *wo = static_cast<std::int32_t>(m_knoten.size());  // before the vector grows: `wo` may point into it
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
