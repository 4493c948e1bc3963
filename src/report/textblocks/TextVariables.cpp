/*
 * Resolves a variable number to a value, a unit and decimals, and turns a value into text.
 * GetTextVariable takes unit and decimals from the variable table, lets the project's memo
 * override the unit of user variables, then moves the variant table to the asked variant before
 * CatalogueValue reads from it. Exceptions end there and leave "--" as the value.
 */
#include "report/textblocks/TextVariables.h"

#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/state/ProjektZustand.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

namespace {

bool IsUserVariable(int n) { return (n >= 101 && n <= 110) || (n >= 131 && n <= 140); }

// Puts a table's cursor back on the record it stood on, whatever happens meanwhile.
class TCursorKeeper {
 public:
  TCursorKeeper(TMemTable* t) : t_(t) {
    // A closed or empty table leaves the number invalid, and the destructor then moves nothing.
    if (t_ && t_->Active() && !t_->IsEmpty()) nr_ = t_->FieldByName(QStringLiteral("Nr")).Value();
  }
  ~TCursorKeeper() {
    // An exception leaving a destructor would end the program, so it stops here.
    try {
      if (t_ && nr_.isValid()) t_->Locate(QStringLiteral("Nr"), nr_);
    } catch (...) {
    }
  }
  TCursorKeeper(const TCursorKeeper&) = delete;
  TCursorKeeper& operator=(const TCursorKeeper&) = delete;

 private:
  TMemTable* t_;
  QVariant nr_;
};

TMemTable* VariantTable(const TTextVariableContext& ctx) {
  if (ctx.VariantenTabelle) return ctx.VariantenTabelle;
  return ctx.Projekt ? &ctx.Projekt->PTabellen.VariantenTabelle : nullptr;
}

}  // namespace

QString UserVariableLine(const TTextVariableContext& ctx, int number) {
  if (!ctx.Projekt) throw EInternException(QStringLiteral("Interner Fehler! Kein Projekt."));
  const TMemTable& p = ctx.Projekt->PTabellen.ProjektTabelle;
  QStringList lines = p.FieldByName(QStringLiteral("Variablen")).AsString().split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the memo's last line break
  // Closes the gap between the ranges: 110 gives 9, 131 gives 10, 140 gives 19. Callers must keep
  // to the two ranges, as GetTextVariable does through IsUserVariable.
  const int index = number <= 110 ? number - 101 : number - 121;
  if (index < 0 || index >= lines.size()) throw EInternException(QStringLiteral("Interner Fehler! Variable fehlt."));
  QString line = lines[index];
  if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  return line;
}

QString UserVariableUnit(const TTextVariableContext& ctx, int number) {
  const QString line = UserVariableLine(ctx, number);
  const int semi = line.indexOf(QLatin1Char(';'));
  if (semi < 0) return {};
  return line.mid(semi + 1, 10000);
}

void GetTextVariable(const TTextVariableContext& ctx, int number, int varNr, QVariant& value, QString& unit,
                     int& precision) {
  value = QStringLiteral("--");
  try {
    TMemTable* vars = ctx.VarTabelle;
    if (!vars || !vars->Active() || !vars->Locate(QStringLiteral("INum"), number)) return;
    const TMemField& p = vars->FieldByName(QStringLiteral("Precision"));
    // A null field means no decimals, not the caller's default.
    precision = p.IsNull() ? 0 : p.AsInteger();
    unit = vars->FieldByName(QStringLiteral("Einheit")).AsString();
    // If the memo has no such line this throws, and the table's unit from the line above stays.
    if (IsUserVariable(number)) unit = UserVariableUnit(ctx, number);
    TMemTable* variants = VariantTable(ctx);
    // Must stand before the Locate so that it notes the old record; it also acts on the early
    // return.
    const TCursorKeeper keep(variants);
    if (variants && variants->Active()) variants->Locate(QStringLiteral("Nr"), varNr);
    if (number < 101 || number > 991) return;
    // The catalogue sets the value only once it is complete, so a failure leaves "--".
    QVariant v = value;
    CatalogueValue(ctx, number, varNr, v);
    value = v;
  } catch (...) {
    // A variable never stops a report.
  }
}

QString FormatVariableValue(const QVariant& value, int precision, const QString& unit) {
  QString text;
  const int type = value.typeId();
  // Only floating-point values use the precision; "--" passes as plain text and still gets its
  // unit, as in "-- m". A negative precision counts as 0.
  if (type == QMetaType::Double || type == QMetaType::Float)
    text = Format(QStringLiteral("%.") + QString::number(std::max(0, precision)) + QStringLiteral("n"), {value.toDouble()});
  else
    text = value.toString();
  if (!unit.isEmpty()) text += QLatin1Char(' ') + unit;
  return text;
}
