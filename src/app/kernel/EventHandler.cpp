#include "app/kernel/EventHandler.h"

#include "shared/Enums.h"
#include "shared/Exceptions.h"
#include "shared/KernelObjects.h"
#include "shared/MessageOutput.h"

namespace {

const QChar kQuote = QLatin1Char('"');

QString Quoted(const QString& s) { return kQuote + s + kQuote; }

// Replaces every occurrence of prefix + digits (the whole number) by the replacement.
QString ReplaceReference(const QString& text, const QString& reference, const QString& replacement) {
  QString out;
  int pos = 0;
  while (true) {
    const int at = text.indexOf(reference, pos);
    if (at < 0) break;
    const int end = at + reference.size();
    // "f_12" must not take the first digits of "f_123".
    if (end < text.size() && text[end].isDigit()) {
      out += text.mid(pos, end - pos);
      pos = end;
      continue;
    }
    out += text.mid(pos, at - pos) + replacement;
    pos = end;
  }
  return out + text.mid(pos);
}

QString TranslateReferences(QString m) {
  struct TReference {
    const char* Prefix;
    const char* Text;
  };
  static const TReference refs[] = {
      {"f_", "unbekanntes Fenster"},
      {"b_", "unbekanntes Bauteil"},
      {"z_", "unbekannte Zone"},
      {"ld_", "unbekannter Beleuchtungsbereich"},
  };
  for (const auto& r : refs) {
    const QString prefix = QString::fromLatin1(r.Prefix);
    // Each round removes at least the first occurrence of the prefix.
    while (m.contains(prefix)) {
      const int at = m.indexOf(prefix) + prefix.size();
      int end = at;
      while (end < m.size() && m[end].isDigit()) ++end;
      if (end > at) {
        m = ReplaceReference(m, prefix + m.mid(at, end - at), Quoted(QString::fromUtf8(r.Text)));
      } else {
        m.replace(prefix, prefix.left(prefix.size() - 1));
      }
    }
  }
  return m;
}

}  // namespace

QString TEventHandler::TranslateKernelTerms(const QString& message) {
  QString m = TranslateReferences(message);
  static const char* const terms[][2] = {
      {"fP_FloorToGround", "Umfang der Bodenplatte im Erdreich"},
      {"fP_Elevated_Floor", "Umfang der aufgeständerten Bodenplatte"},
      {"fP_Basement", "Umfang des Kellergeschosses"},
      {"in Lighting Domain", "im Beleuchtungsbereich"},
      {"fV_dot_a_Gebdesign", "Va,Geb"},
      {"fF_RLT_design", "Ft,RLT"},
      {"Simple2D", "Berechnungsmodus \"Lichtband\""},
      {"SingleStage_HeatingOnly", "Heizung einstufig"},
      {"MultiStageMin_HeatingOnly", "Heizung minimale Leistung"},
      {"MultiStageMax_HeatingOnly", "Heizung maximale Leistung"},
      {"MultiStageOptimal_HeatingOnly", "Heizung optimale Leistung"},
      {"CombinedMode", "Heizung Simultanbetrieb"},
      {"DHW", "Warmwasser"},
      {"cooling", "Kühlung"},
      {"heating", "Heizung"},
      {"static", "statische"},
      {"by rc-system", "durch WLA"},
      {"demand", "Bedarf"},
      {"(no ", "(kein "},
      {"in linked zone with ID", "in der angeschlossenen Zone"},
      {"()", ""},
  };
  for (const auto& t : terms) m.replace(QString::fromLatin1(t[0]), QString::fromUtf8(t[1]), Qt::CaseSensitive);
  return m;
}

QString TEventHandler::MessageText(const kernel::TKernelEventArg& pArg) {
  // A message of the building itself carries no object name.
  QString m = pArg.Object.isEmpty() ? pArg.Text : pArg.Object + QStringLiteral(": ") + pArg.Text;
  if (!pArg.Detail.isEmpty() && pArg.Detail != pArg.Text) m += QStringLiteral(" (") + pArg.Detail + QLatin1Char(')');
  return TranslateKernelTerms(m);
}

QString TEventHandler::IdCategory(const QString& id) { return id.left(qMax(0, id.size() - 5)); }

int TEventHandler::IdNumber(const QString& id) {
  bool ok = false;
  const int n = id.right(4).toInt(&ok);
  return ok ? n : 0;
}

void TEventHandler::Invoke(int dispId, const kernel::TKernelEventArg& arg) {
  if (dispId == kernel::dispWarning)
    DoOnDIN18599KernelWarning(arg);
  else if (dispId == kernel::dispError)
    DoOnDIN18599KernelError(arg);
}

void TEventHandler::DoOnDIN18599KernelWarning(const kernel::TKernelEventArg& pArg) {
  if (NoKernelEvents) return;
  const QString category = IdCategory(pArg.Id);
  const int number = IdNumber(pArg.Id);
  if (category == QStringLiteral("P58_Calculator_Warning") && number == 1) return;
  if (category == QStringLiteral("P2_Calculator_Warning") && (number == 22 || number == 30)) return;
  if (category == QStringLiteral("P1_Calculator_Warning") && (number == 6 || number == 7)) return;
  if (pArg.Text.trimmed().isEmpty()) return;
  const QString m = MessageText(pArg);
  if (pArg.Id == QStringLiteral("general_error_0002")) throw EKernelException(m);
  MOut(mmWarning, m);
}

void TEventHandler::DoOnDIN18599KernelError(const kernel::TKernelEventArg& pArg) {
  if (NoKernelEvents) return;
  const QString category = IdCategory(pArg.Id);
  if (category == QStringLiteral("P7_DataModel_Error")) return;
  const bool exceptionText = pArg.Text.startsWith(QStringLiteral("Eine Exception"));
  if (category == QStringLiteral("P0_DataModel_Error")) {
    if (!exceptionText) throw EKernelException(MessageText(pArg));
    return;
  }
  if (exceptionText || pArg.Text.startsWith(QStringLiteral("Das Objekt ("))) return;
  MOut(mmError, MessageText(pArg));
  KernelErrorFlag = true;
}
