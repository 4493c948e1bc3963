#pragma once
// Long texts as keys of a hash table (the layer memos of the constructions, some 12 000 characters
// each): a hash that reads the characters about as fast as the memory delivers them, and an
// equality test of the characters as stored.

#include <QStringView>
#include <cstddef>

// A seeded hash of the text's characters; equal texts have equal hashes within one process.
std::size_t TextHash(QStringView text);

// The same characters (what QString's == tells, without its slower comparison).
bool GleicherText(QStringView a, QStringView b);

// The first place where the two texts differ; the shorter one's length when one begins with the
// other (so equal texts give their length).
qsizetype ErsteAbweichung(QStringView a, QStringView b);
