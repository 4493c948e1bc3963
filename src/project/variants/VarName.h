#pragma once
// The texts a user gives a variant: its name (the key of its line "name=n/heading" in the
// project's variant index) and its report heading. Characters that would break that line ("=",
// "/", ";", brackets and the like) never get into them, whether typed, pasted or dropped. A
// heading keeps its commas: the line's value holds them safely, and "Uw 0,9" must not become
// "Uw 09". The short texts of a new variant go into the variants table, not into that line, and
// are taken as typed.

#include <QString>

constexpr int kVarNameMax = 40;
constexpr int kVarHeadingMax = 60;
constexpr int kVarKurzTextMax = 200;

// Backspace, the blank, "%", "'", "(", ")", "*", "+", "-", ".", digits, A-Z, a-z and the German
// umlauts and "ß".
bool IsVarNameChar(QChar c);
// A heading's characters: those of a name and the comma.
bool IsVarHeadingChar(QChar c);
// The text without the characters IsVarNameChar (IsVarHeadingChar for a heading) refuses, cut to
// `maxLength` (0: no limit).
QString FilterVarName(const QString& text, int maxLength = 0, bool heading = false);
// The user's note on what a name (or a heading) may hold, shown where a character was dropped.
QString VarNameCharsHint(bool heading);
// A dialog closes only with a trimmed name and heading that are not empty and a name that is
// not "Stammdaten" in any letter case.
bool VarNameAcceptable(const QString& name, const QString& heading);
