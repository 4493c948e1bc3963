#include "report/textblocks/UserVariables.h"

#include "base/Cp1252.h"
#include "fileio/SafeFile.h"
#include "shared/Exceptions.h"


TUserVariable ParseUserVariable(const QString& line) {
  TUserVariable v;
  const int eq = line.indexOf(QLatin1Char('='));
  const int semi = line.indexOf(QLatin1Char(';'));
  if (eq > 0) v.Name = line.left(eq);
  if (semi >= 0) {
    if (semi - eq - 1 > 0) v.Value = line.mid(eq + 1, semi - eq - 1);
    v.Unit = line.mid(semi + 1, 10000);
  } else {
    v.Unit = line.left(10000);
  }
  return v;
}

QString UserVariableText(const TUserVariable& v) { return v.Name + QLatin1Char('=') + v.Value + QLatin1Char(';') + v.Unit; }

QList<TUserVariable> UserVariablesOf(const QString& memo) {
  QList<TUserVariable> rows;
  QStringList lines = memo.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QString line : lines) {
    if (rows.size() == kUserVariableCount) break;
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    rows << ParseUserVariable(line);
  }
  return rows;
}

QString UserVariablesMemo(const QList<TUserVariable>& rows) {
  QStringList lines;
  for (const TUserVariable& v : rows) lines << UserVariableText(v);
  return lines.join(QStringLiteral("\r\n"));
}

QChar UserVariableKey(QChar typed) {
  if (typed == QLatin1Char('.')) return QLatin1Char(',');
  if (typed == QLatin1Char('#') || typed == QLatin1Char(';') || typed == QLatin1Char('=')) return {};
  return typed;
}

QString UserVariableDefaultsFile(TPrjMode mode) {
  return mode == prjNWG ? QStringLiteral("bvvor2.adb") : QStringLiteral("bvvor3.adb");
}

void SaveUserVariableDefaults(const QString& file, const QList<TUserVariable>& rows) {
  QString text;
  for (int i = 0; i < kUserVariableCount; ++i) {
    const TUserVariable v = i < rows.size() ? rows[i] : TUserVariable{};
    text += v.Name + QStringLiteral("=;") + v.Unit + QStringLiteral("\r\n");
  }
  QString reason;
  if (!fileio::WriteFileSafely(file, cp1252::Encode(text), &reason))
    throw EGUIException(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(file, reason));
}
