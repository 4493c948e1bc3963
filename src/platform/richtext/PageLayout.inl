#pragma once
#include <QTextBlock>
#include <QTextCursor>

namespace richtext {

template <typename F>
QList<TFieldText> FieldTexts(QTextDocument* doc, F&& value) {
  QList<TFieldText> texts;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid()) continue;
      const QTextCharFormat cf = fr.charFormat();
      const int kind = cf.intProperty(PropFieldKind);
      if (kind == 0) continue;
      const QString text = value(static_cast<TFieldKind>(kind), cf.stringProperty(PropFieldArg), fr.position());
      if (text.isNull() || text == fr.text()) continue;
      texts.append({fr.position(), fr.length(), cf, text});
    }
  }
  return texts;
}

template <typename F>
bool ReplaceFieldTexts(QTextDocument* doc, F&& value) {
  const QList<TFieldText> texts = FieldTexts(doc, value);
  PutFieldTexts(doc, texts);
  return !texts.isEmpty();
}

}  // namespace richtext
