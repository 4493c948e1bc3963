#include "project/variants/VarName.h"

bool IsVarNameChar(QChar c) {
  const char16_t u = c.unicode();
  if (u == 8 || u == ' ' || u == '%' || u == '\'' || u == '(' || u == ')' || u == '*' || u == '+' || u == '-' ||
      u == '.')
    return true;
  if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
  return QStringView(u"ÄÖÜßäöü").contains(c);
}

bool IsVarHeadingChar(QChar c) { return c == QLatin1Char(',') || IsVarNameChar(c); }

QString FilterVarName(const QString& text, int maxLength, bool heading) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (c.unicode() != 8 && (heading ? IsVarHeadingChar(c) : IsVarNameChar(c))) out += c;
  if (maxLength > 0 && out.size() > maxLength) out.truncate(maxLength);
  return out;
}

bool VarNameAcceptable(const QString& name, const QString& heading) {
  const QString n = name.trimmed();
  return !n.isEmpty() && !heading.trimmed().isEmpty() && n.toLower() != QLatin1String("stammdaten");
}

QString VarNameCharsHint(bool heading) {
  return (heading ? QStringLiteral("Die Bezeichnung einer Variante") : QStringLiteral("Der Name einer Variante")) +
         QStringLiteral(" kann nur Buchstaben, Ziffern, Leerzeichen und die Zeichen % ' ( ) * + ") +
         (heading ? QStringLiteral(", ") : QString()) + QStringLiteral("- . enthalten; andere Zeichen werden nicht übernommen.");
}
