/*
 * Replaces the fields of a text block inside the writer's document. Install hooks the two merges
 * into the writer: MergeFormulas computes bracketed formula fields and then swaps variables for
 * text, while MergePlaceholders removes each chart, table or form placeholder and has the content
 * written at the writer's caret. Both walk a document with a search cursor that moves on behind
 * what was put in. Bad formulas and variable numbers leave a marker in the text; unknown variants
 * and forms are reported through MOut, and the run goes on.
 */
#include "report/textblocks/TextBlockMerge.h"

#include "mathparser/MathParser.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/state/ProjektZustand.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"
#include "shared/SharedHelpers.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

const QString kFehlerFormel = QStringLiteral("[Fehler Formel]");
const QString kFehlerVariable = QStringLiteral("[Fehler Variable]");

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// Three digits after "#V"; -1 when they are no number.
int VariableNumber(const QString& digits) {
  if (digits.size() != 3) return -1;
  bool ok = false;
  const int n = digits.toInt(&ok);
  // The length test alone would let "-12" through; the sign check turns it down.
  return ok && n >= 0 ? n : -1;
}

// A placeholder that forms insert into themselves would never end.
constexpr int kMaxPlaceholderDepth = 8;
// Counts nested MergePlaceholders calls per thread, not per object, so nesting that runs through
// another TTextBlockMerge is counted as well.
thread_local int placeholderDepth = 0;

// Sets a flag for a scope; a nested scope leaves it as the outer one had it.
struct TFlagScope {
  bool& flag;
  bool before;
  explicit TFlagScope(bool& f) : flag(f), before(f) { flag = true; }
  ~TFlagScope() { flag = before; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;
};

}  // namespace

QString FormulaVariableText(const TTextVariableContext& ctx, int number, int varNr) {
  QVariant value;
  QString unit;
  int precision = 5;
  GetTextVariable(ctx, number, varNr, value, unit, precision);
  // The unit and decimals looked up above are dropped. A unit would get into the expression, and
  // two table decimals would cut 0.12345 to 0.12 before the calculation.
  return FormatVariableValue(value, 5, QString());
}

TTextBlockMerge::TTextBlockMerge(TAusgabeWriter& writer, TTextBlockMergeContext context)
    : w_(writer), c_(std::move(context)) {
  // InsertPlaceholder calls Random without testing it, unlike the other callbacks, so it needs a
  // default here.
  if (!c_.Random) c_.Random = [](int below) { return int(QRandomGenerator::global()->bounded(below)); };
}

// Both hooks capture this object, so it must outlive the writer's use of them. The first hook
// receives block name and variant in the opposite order to MergeFormulas.
void TTextBlockMerge::Install() {
  w_.MergeFields = [this](TMergePart part, const QString& blockName, int varNr) { MergeFormulas(part, varNr, blockName); };
  w_.ReplacePlaceholders = [this](int varNr, int uniqueId) { MergePlaceholders(varNr, uniqueId); };
}

// The first parameter of that name decides: if its value is no number the lookup fails, leaves
// `value` alone and tries no later line.
bool TTextBlockMerge::CalcParserGetVar(const QString& name, double& value) const {
  for (const QString& line : c_.ParameterListe) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0 || line.left(eq).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) != 0) continue;
    double v = 0;
    if (!TryStrToFloat(line.mid(eq + 1).trimmed(), v)) return false;
    value = v;
    return true;
  }
  return false;
}

// Follows the VReferenz name in the record of `varNr` to a variant number. Missing tables, an
// unknown name and exceptions all end in 0, so REFVAR does not yield the -1 that FieldVariant
// gives for an unknown name.
int TTextBlockMerge::ReferenceVariant(int varNr) const {
  TMemTable* t = c_.Variables.VariantenTabelle;
  if (!t && c_.Variables.Projekt) t = &c_.Variables.Projekt->PTabellen.VariantenTabelle;
  if (!t || !t->Active() || !c_.Variables.Projekt) return 0;
  try {
    const QVariant here = t->IsEmpty() ? QVariant() : t->FieldByName(QStringLiteral("Nr")).Value();
    QString ref;
    if (t->Locate(QStringLiteral("Nr"), varNr)) ref = t->FieldByName(QStringLiteral("VReferenz")).AsString();
    // The table is shared with other readers of the project, so its cursor goes back to the record
    // it stood on.
    if (here.isValid()) t->Locate(QStringLiteral("Nr"), here);
    const int nr = c_.Variables.Projekt->Daten.VNrOf(ref.trimmed());
    return nr < 0 ? 0 : nr;
  } catch (...) {
    return 0;
  }
}

int TTextBlockMerge::FieldVariant(const QString& text, int varNr) const {
  // The two keywords are tested before the variant names, so a variant that bears one of them
  // cannot be reached by name.
  if (text.compare(QLatin1String("VARIANTE"), Qt::CaseInsensitive) == 0) return varNr;
  if (text.compare(QLatin1String("REFVAR"), Qt::CaseInsensitive) == 0) return ReferenceVariant(varNr);
  if (!c_.Variables.Projekt) return -1;
  return c_.Variables.Projekt->Daten.VNrOf(text);
}

// Splits the field, puts variables in as numbers, then formats or computes.
// "[[#V101*2;REFVAR;%.1n]]" gives the expression "#V101*2", the reference variant and the format
// "%.1n"; if the variable is 1234.5, the parser gets "1234.50000*2" and 2469 is formatted.
QString TTextBlockMerge::EvaluateFormulaField(const QString& field, int varNr, const QString& blockName) const {
  QString inner = field.mid(2, field.size() - 4);
  QString format = QStringLiteral("%.2n");
  if (w_.OutputMode == outWP) {
    // Rich text: a backslash and what follows it up to the next blank are control words.
    for (int i = inner.indexOf(QLatin1Char('\\')); i >= 0; i = inner.indexOf(QLatin1Char('\\'), i)) {
      const int blank = inner.indexOf(QLatin1Char(' '), i);
      // The index stays put because the following text moves up to it. "\b #V101" becomes "#V101";
      // without a blank only the backslash goes.
      inner.remove(i, blank < 0 ? 1 : blank - i + 1);
    }
  }
  QString expression = inner;
  int v = varNr;
  QString result;
  const int semi = inner.indexOf(QLatin1Char(';'));
  if (semi >= 0) {
    expression = inner.left(semi);
    QString variant = inner.mid(semi + 1).trimmed();
    // Without a second ";" the default format "%.2n" holds.
    const int semi2 = variant.indexOf(QLatin1Char(';'));
    if (semi2 >= 0) {
      format = variant.mid(semi2 + 1);
      variant = variant.left(semi2).trimmed();
    }
    v = FieldVariant(variant, varNr);
    if (v < 0) {
      MOut(1, QStringLiteral("Ausgabe: Textbaustein ") + Quoted(blockName) + QStringLiteral(" Referenz ") + Quoted(variant) +
                  QStringLiteral(" in Formel ") + Quoted(field) + QStringLiteral(" ist ungültig. Variante existiert nicht."));
      // The marker in `result` keeps the failure branches below from reporting the same field a
      // second time.
      result = kFehlerFormel;
      expression.clear();
      v = varNr;
    }
  }
  // Variables, left to right, as plain numbers for the parser.
  for (int i = expression.indexOf(QLatin1String("#V")); i >= 0; i = expression.indexOf(QLatin1String("#V"), i)) {
    const int n = VariableNumber(expression.mid(i + 2, 3));
    const QString text = n < 0 ? kFehlerVariable : FormulaVariableText(c_.Variables, n, v);
    // The limit covers a "#V" with fewer than three characters behind it. Stepping over the
    // inserted text keeps it from being scanned again.
    expression.replace(i, std::min<int>(5, expression.size() - i), text);
    i += text.size();
  }
  try {
    // A lone number needs no parser, and with an empty format or "%s" it is returned exactly as it
    // stands.
    if (IsFloatStr(expression.trimmed())) {
      if (format.isEmpty() || format == QLatin1String("%s")) return expression;
      return Format(format, {StrToFloatDef(expression.trimmed(), 0)});
    }
    QString plain = expression;
    // Dots are thousands separators here and the comma is the decimal sign, so both are turned
    // into the parser's notation. Constants typed in a field follow the same rule: "1.5*2" reaches
    // the parser as "15*2", "1,5*2" as "1.5*2".
    plain.remove(QLatin1Char('.'));
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    if (format == QLatin1String("%s")) return plain;
    TMathParser parser;
    parser.OnGetVar = [this](const QString& name, double& value) { return CalcParserGetVar(name, value); };
    double value = 0;
    if (parser.Evaluate(plain, value)) return Format(format, {value});
    if (result != kFehlerFormel)
      MOut(1, QStringLiteral("Ausgabe: Textbaustein ") + Quoted(blockName) + QStringLiteral(" Formel ") + Quoted(field) +
                  QStringLiteral(" erzeugt Fehler bei der Auswertung. (") + plain + QLatin1Char(')'));
  } catch (const std::exception&) {
    // A format the value does not fit is a formula error of the text block, not of the report.
    if (result != kFehlerFormel)
      MOut(1, QStringLiteral("Ausgabe: Textbaustein ") + Quoted(blockName) + QStringLiteral(" Formel ") + Quoted(field) +
                  QStringLiteral(" erzeugt Fehler bei der Auswertung. (") + format + QLatin1Char(')'));
  }
  return kFehlerFormel;
}

void TTextBlockMerge::MergeFormulaFields(QTextDocument* doc, int varNr, const QString& blockName) {
  // The shortest match keeps two fields in one paragraph apart.
  static const QRegularExpression field(QStringLiteral("\\[\\[.+?\\]\\]"));
  QTextCursor c(doc);
  for (;;) {
    c = doc->find(field, c);
    if (c.isNull()) break;
    const QString text = c.selectedText();
    // Inserting replaces the selection and leaves the cursor behind the new text, so a result is
    // not searched again and the loop ends.
    c.insertText(EvaluateFormulaField(text, varNr, blockName));
    if (w_.ProcessMessages) w_.ProcessMessages();
  }
}

void TTextBlockMerge::MergeVariables(QTextDocument* doc, int varNr) {
  // Rich text: a word beginning with "#V"; the text after the three digits up to the word's end
  // stays. Office: "#V" and three digits as a whole word.
  static const QRegularExpression word(QStringLiteral("(?<![\\p{L}\\p{N}_])#V\\S*"));
  static const QRegularExpression whole(QStringLiteral("(?<![\\p{L}\\p{N}_])#V[0-9][0-9][0-9](?![\\p{L}\\p{N}_])"));
  const bool office = w_.OutputMode != outWP;
  QTextCursor c(doc);
  for (;;) {
    // The search goes on after each replacement: a value that itself reads "#V…" is not replaced
    // again.
    c = doc->find(office ? whole : word, c);
    if (c.isNull()) break;
    const QString text = c.selectedText();
    const int n = VariableNumber(text.mid(2, 3));
    QString replacement;
    if (n < 0) {
      // Five characters count as the variable even when they are no number: "#V12x/m" becomes the
      // marker followed by "/m".
      replacement = kFehlerVariable + text.mid(5);
    } else {
      QVariant value;
      QString unit;
      // Stays in force when the variable table has no record for the number.
      int precision = 2;
      GetTextVariable(c_.Variables, n, varNr, value, unit, precision);
      replacement = FormatVariableValue(value, precision, unit) + text.mid(5);
    }
    c.insertText(replacement);
  }
}

void TTextBlockMerge::MergeFormulas(TMergePart part, int varNr, const QString& blockName) {
  richtext::TRichDocument& d = w_.TextMemo();
  QList<QTextDocument*> docs;
  if (w_.OutputMode != outWP) docs = {d.Body(), d.Header(), d.Footer()};
  else docs = {part == TMergePart::Header ? d.Header() : part == TMergePart::Footer ? d.Footer() : d.Body()};
  for (QTextDocument* doc : docs) {
    if (!doc) continue;
    // Formula fields must go first: they read their own "#V" numbers without units. MergeVariables
    // would put display text with units into the brackets.
    MergeFormulaFields(doc, varNr, blockName);
    MergeVariables(doc, varNr);
  }
}

void TTextBlockMerge::InsertPlaceholder(QChar kind, const QString& inner, int varNr, int uniqueId) {
  // Name-part: a delimiter, the name, the same delimiter; then ";" + variant and ";" + ignored.
  if (inner.isEmpty()) return;
  // Whatever character comes first is the delimiter. From "Costs";REFVAR in double quotes the name
  // is Costs and the variant REFVAR. ReplaceKind has already removed the placeholder, so an early
  // return here leaves nothing in its place.
  const QChar delimiter = inner[0];
  const int end = inner.indexOf(delimiter, 1);
  if (end < 0) return;
  QString name = inner.mid(1, end - 1);
  const QString rest = inner.mid(end + 1);
  int v = varNr;
  if (rest.startsWith(QLatin1Char(';'))) {
    const QString variant = rest.mid(1).section(QLatin1Char(';'), 0, 0).trimmed();
    if (!variant.isEmpty()) {
      v = FieldVariant(variant, varNr);
      if (v < 0) {
        MOut(1, QStringLiteral("Ausgabe: Referenz ") + Quoted(variant) + QStringLiteral(" in Formel ") +
                    Quoted(QStringLiteral("{{#") + kind + inner + QStringLiteral("}}")) +
                    QStringLiteral(" ist ungültig. Variante existiert nicht."));
        return;
      }
    }
  }
  if (name.isEmpty()) return;
  if (kind == QLatin1Char('G')) {
    QByteArray picture;
    QString pictureKind;
    if (c_.BuildChart && c_.BuildChart(v, name, picture, pictureKind))
      w_.InsertMetafile(pictureKind, true, TAusgabeWriter::CMtoTWIPS(17), 0, &picture);
  } else if (kind == QLatin1Char('T')) {
    if (c_.WriteTable) {
      c_.WriteTable(v, uniqueId, name);
      w_.TAddX();
    }
  } else {
    static const QRegularExpression bild(QStringLiteral("^Bild ([1-9])$"));
    const QRegularExpressionMatch m = bild.match(name);
    // "Bild 3" is looked up as "Bild 03"; "Bild 10" does not match and stays.
    if (m.hasMatch()) name = QStringLiteral("Bild 0") + m.captured(1);
    if (c_.FormExists && c_.FormExists(name)) {
      if (c_.WriteForm) {
        const int entry = c_.CurrentEntryID ? c_.CurrentEntryID() : 0;
        // The variant serves as its own reference variant. With entry 5 the unique number lies
        // between 6 and 10000005.
        c_.WriteForm(name, v, v, entry + c_.Random(10000000) + 1);
      }
    } else {
      MOut(1, QStringLiteral("Ausgabe: Formular ") + Quoted(name) + QStringLiteral(" in Formel ") +
                  Quoted(QStringLiteral("{{#F") + inner + QStringLiteral("}}")) + QStringLiteral(" existiert nicht."));
    }
  }
}

void TTextBlockMerge::ReplaceKind(QChar kind, int varNr, int uniqueId) {
  QTextDocument* doc = w_.TextMemo().Body();
  const QString open = QStringLiteral("\\{\\{#") + kind;
  // Rich text takes the shortest placeholder, office the longest within a paragraph.
  const QRegularExpression pattern(open + (w_.OutputMode == outWP ? QStringLiteral(".*?\\}\\}") : QStringLiteral(".*\\}\\}")));
  QTextCursor c(doc);
  for (;;) {
    c = doc->find(pattern, c);
    if (c.isNull()) break;
    const QString text = c.selectedText();
    // Cuts the four opening and two closing characters: {{#G"A"}} has nine, which leaves the three
    // of "A" with its quotes.
    const QString inner = text.mid(4, text.size() - 6);
    c.removeSelectedText();
    // The write position is where the placeholder stood; `c` follows what is written there.
    QTextCursor at(doc);
    at.setPosition(c.position());
    w_.Caret() = at;
    InsertPlaceholder(kind, inner, varNr, uniqueId);
    if (w_.ProcessMessages) w_.ProcessMessages();
  }
}

void TTextBlockMerge::MergePlaceholders(int varNr, int uniqueId) {
  // At the limit the placeholders simply stay in the text as written.
  if (placeholderDepth >= kMaxPlaceholderDepth) return;
  ++placeholderDepth;
  const TFlagScope gtf(w_.bInsertGTF);
  const QTextCursor saved = w_.Caret();
  try {
    // Each pass starts at the top of the body, so a form placeholder that a table brought in is
    // still found by the last pass.
    for (QChar kind : {QLatin1Char('G'), QLatin1Char('T'), QLatin1Char('F')}) ReplaceKind(kind, varNr, uniqueId);
  } catch (...) {
    // The counter has no scope guard, so both ways out must lower it; otherwise later merges on
    // this thread would reach the limit early.
    --placeholderDepth;
    w_.Caret() = saved;
    throw;
  }
  --placeholderDepth;
  w_.Caret() = saved;
}
