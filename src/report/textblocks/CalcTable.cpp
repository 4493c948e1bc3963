/*
 * Turns a memo of quantity lines into a printed table. InsertCalcTable splits the memo,
 * ParseCalcTableLine cuts each line into fields, and CalcTableFormulaText builds the formula text
 * for the middle column. That text is for display only: the printed and summed number is the
 * line's own Value field, and nothing here computes the formula or compares the two.
 */
#include "report/textblocks/CalcTable.h"

#include "report/writer/AusgabeWriter.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

#include <cmath>

namespace {

// The next ";"-terminated field; without a ";" the field is empty and the text stays as it is.
QString NextField(QString& rest) {
  const int semi = rest.indexOf(QLatin1Char(';'));
  if (semi < 0) return {};
  const QString field = rest.left(semi);
  rest.remove(0, semi + 1);
  return field;
}

// The first line with a matching name decides. A missing name and an empty value both give an
// empty string, so callers cannot tell them apart.
QString ParameterValue(const QStringList& parameterListe, const QString& name) {
  for (const QString& line : parameterListe) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq > 0 && line.left(eq).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) return line.mid(eq + 1).trimmed();
  }
  return {};
}

bool IsNumber(const QString& text) {
  double v = 0;
  return TryStrToFloat(text.trimmed(), v);
}

}  // namespace

TCalcTableLine ParseCalcTableLine(const QString& text) {
  TCalcTableLine l;
  QString rest = text;
  l.X = NextField(rest);
  l.Y = NextField(rest);
  l.Z = NextField(rest);
  l.T = NextField(rest);
  l.Value = NextField(rest);
  l.Label = NextField(rest);
  // Six fields are gone by now. From "2;3;1;1;6;Wall;x*y" the rest is "x*y", which becomes the
  // formula "X*Y" with U empty and V "0"; with a closing ";" the formula keeps its case and U and
  // V are read after it.
  const int semi = rest.indexOf(QLatin1Char(';'));
  bool lastField = false;
  if (semi < 0) {
    // a formula closing the line without its ";"
    l.Formula = rest.toUpper();
    rest.clear();
    lastField = true;
  } else {
    l.Formula = NextField(rest);
  }
  l.U = NextField(rest);
  l.V = lastField ? QStringLiteral("0") : NextField(rest);
  return l;
}

QString CalcTableFormulaText(const TCalcTableLine& line, const QStringList& parameterListe) {
  QString formula = line.Formula.trimmed().isEmpty() ? QStringLiteral("X*Y*Z*T") : line.Formula;
  // Parameters go in before the quantities, so a lone quantity letter inside a parameter's value
  // is replaced by the last loop too.
  for (const QString& p : parameterListe) {
    const int eq = p.indexOf(QLatin1Char('='));
    if (eq <= 0) continue;
    const QString name = p.left(eq).trimmed();
    if (!name.isEmpty()) formula.replace(name, p.mid(eq + 1).trimmed(), Qt::CaseSensitive);
  }
  const QString letters = QStringLiteral("XYZTUV");
  // A number stays bare and a parameter name becomes its value. Other text gets parentheses so
  // that it holds together in a product: X = "A+1" and Y = "3" turn X*Y into (A+1)*3.
  QString quantity[6];
  const QString raw[6] = {line.X, line.Y, line.Z, line.T, line.U, line.V};
  for (int i = 0; i < 6; ++i) {
    const QString q = raw[i].trimmed();
    if (IsNumber(q)) quantity[i] = q;
    else if (const QString v = ParameterValue(parameterListe, q); !q.isEmpty() && !v.isEmpty()) quantity[i] = v;
    else quantity[i] = QLatin1Char('(') + q + QLatin1Char(')');
  }
  // A letter is a quantity only where it stands alone: the letters inside function names
  // (ATAN, TRUNC, ROUND ...) stay.
  QString out;
  // The result grows in a separate string, so letters inside an inserted quantity are not replaced
  // in turn.
  for (int i = 0; i < formula.size(); ++i) {
    const QChar ch = formula[i];
    const int k = letters.indexOf(ch.toUpper());
    const bool alone = (i == 0 || !formula[i - 1].isLetter()) && (i + 1 >= formula.size() || !formula[i + 1].isLetter());
    out += k >= 0 && alone ? quantity[k] : QString(ch);
  }
  return out;
}

void InsertCalcTable(TAusgabeWriter& w, const QString& Memo, const QString& C1, const QString& C2, const QString& TabName,
                     const QString& FString, const QStringList& parameterListe) {
  QStringList lines = Memo.split(QLatin1Char('\n'));
  w.CreateTable(TabName, 3, 1, {6, 8, 3}, false);
  w.MoveToCell(0, 0);
  w.TAdd(C1 + QLatin1Char('\r'));
  int row = 0;
  double sum = 0;
  for (QString text : lines) {
    if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
    if (text.trimmed().isEmpty()) continue;
    const TCalcTableLine line = ParseCalcTableLine(text);
    double value = 0;
    if (!TryStrToFloat(line.Value.trimmed(), value))
      throw EOutputException(QStringLiteral("\"%1\" ist kein gültiger Gleitkommawert.").arg(line.Value));
    // Skipped lines take no row number and add nothing to the sum: values 6, 0 and 4 fill rows 1
    // and 2, and the sum 10 goes into row 3.
    if (std::fabs(value) <= 0.0001) continue;
    ++row;
    w.InsertRow(row);
    w.MoveToCell(0, row);
    w.TAdd(line.Label);
    w.MoveToCell(1, row);
    w.TAdd(CalcTableFormulaText(line, parameterListe));
    w.MoveToCell(2, row);
    w.TAddF(FString, {value});
    sum += value;
  }
  if (row > 1) {
    w.InsertRow(row + 1);
    w.SetTableRowTopLine(row + 1, false);
    w.MoveToCell(0, row + 1);
    w.TAdd(C2);
    w.MoveToCell(2, row + 1);
    w.TAddF(FString, {sum});
  }
  w.GotoTableEnd(true);
}
