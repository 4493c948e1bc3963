#pragma once
// Number and date conversion with the program's conventions: German display (decimal comma,
// "dd.MM.yyyy"), "." for files that use it, and the semantics of Delphi's Format, FormatFloat,
// FloatToStr and Round, on which many stored texts and report outputs rely.
// Nothing here ever changes a process-wide locale or decimal separator.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <cstdint>

namespace numfmt {

// Thousands separator used by "%n" and by FormatFloat patterns with ","; either '.' or none
// (QChar()). Set from the settings ("Allgemein"/"SEPARATOR"); default '.'.
QChar ThousandSeparator();
void SetThousandSeparator(QChar sep);

// Reports and the result display always group with "." whatever the setting says; the setting's
// separator is back when the scope ends.
class TGroupedWithPoint {
 public:
  TGroupedWithPoint() : before_(ThousandSeparator()) { SetThousandSeparator(QLatin1Char('.')); }
  ~TGroupedWithPoint() { SetThousandSeparator(before_); }
  TGroupedWithPoint(const TGroupedWithPoint&) = delete;
  TGroupedWithPoint& operator=(const TGroupedWithPoint&) = delete;

 private:
  QChar before_;
};

}  // namespace numfmt

// Round half to even, like Delphi's Round: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
std::int64_t Round(double value);
// Round half away from zero to a number of decimals (on the 15-digit decimal value).
double RoundTo(double value, int decimals);
// A single-precision result widened to the decimal it stands for (0.35f gives 0.35, not
// 0.349999994039536), for writing it to a double field that users see and files keep.
double SingleToDouble(float value);

// Delphi Format: %d %u %x %s %f %n %e %g %m with [index:][-][width][.precision]; "*" takes the
// width or precision from the arguments. Decimal comma; %n inserts the thousands separator.
// Floats are rounded half away from zero on their 15-digit decimal value. A missing argument or
// one of the wrong kind (text for a number) raises EOutputException.
QString Format(const QString& format, const QVariantList& args);

// Delphi FormatFloat: "0" "#" "." "," "E+" "E-" quoted literals and up to three sections
// (positive;negative;zero). Decimal comma in the output.
QString FormatFloat(const QString& pattern, double value);
// The same with "." as decimal separator and no thousands separator (files).
QString FormatFloatDot(const QString& pattern, double value);

// Delphi FloatToStr: general format with 15 significant digits, decimal comma.
QString FloatToStr(double value);
// Shortest text with "." (files and formulas).
QString FloatToStrDot(double value);
// Fixed decimals with comma, no thousands separator ("%.Nf").
QString FloatToStrF(double value, int decimals);

// Parse with decimal comma (a "." is accepted as well when there is no comma). Blanks around
// the number are ignored; the whole text must be a number.
bool TryStrToFloat(const QString& text, double& value);
double StrToFloatDef(const QString& text, double def);
// Parse with "." as decimal separator only (files).
bool TryStrToFloatDot(const QString& text, double& value);
double StrToFloatDotDef(const QString& text, double def);
bool TryStrToInt(const QString& text, std::int64_t& value);
int StrToIntDef(const QString& text, int def);

// Dates and times for display: "dd.MM.yyyy", "hh:mm", "hh:mm:ss".
QString DateToStr(const QDate& date);
QString TimeToStr(const QTime& time);
QString ShortTimeToStr(const QTime& time);
QString DateTimeToStr(const QDateTime& dateTime);
QDate StrToDateDef(const QString& text, const QDate& def);
