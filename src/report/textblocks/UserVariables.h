#pragma once
// The project's 20 user-defined variables as the dialog "Benutzerdefinierte Variablen" edits them:
// one memo line per variable, name + "=" + value + ";" + unit, and the default sets of names and
// units for new projects ("bvvor2.adb" non-residential, "bvvor3.adb" residential).

#include <QChar>
#include <QList>
#include <QString>

#include "shared/Enums.h"

struct TUserVariable {
  QString Name, Value, Unit;
  bool operator==(const TUserVariable&) const = default;
};

inline constexpr int kUserVariableCount = 20;

// One memo line into its parts: the name before the first "=", the value up to the first ";",
// the unit after it. A line without "=" has no name; a line without ";" no value, and the whole
// line is its unit.
TUserVariable ParseUserVariable(const QString& line);
QString UserVariableText(const TUserVariable& v);

// The memo's lines into rows (at most 20) and rows back into the memo (one line per row).
QList<TUserVariable> UserVariablesOf(const QString& memo);
QString UserVariablesMemo(const QList<TUserVariable>& rows);

// What a key typed into the grid becomes: "." a ",", and "#", ";" and "=" nothing (a null QChar),
// so that no entry can break the line format or the variable syntax of text blocks.
QChar UserVariableKey(QChar typed);

// "bvvor2.adb" for non-residential projects, "bvvor3.adb" for residential ones.
QString UserVariableDefaultsFile(TPrjMode mode);
// Writes the default set: 20 lines name + "=;" + unit in the ANSI code page. Raises EGUIException
// when the file cannot be written.
void SaveUserVariableDefaults(const QString& file, const QList<TUserVariable>& rows);
