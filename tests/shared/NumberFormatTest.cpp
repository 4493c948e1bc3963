#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

namespace {

struct RoundCase { double in; long long out; };

TEST(NumberFormat, RoundIsBankers) {
  const RoundCase cases[] = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {12.5, 12}, {-0.4, 0}};
  for (const auto& c : cases) EXPECT_EQ(Round(c.in), c.out) << c.in;
}

struct FormatCase { const char* fmt; QVariantList args; const char* out; };

TEST(NumberFormat, DelphiFormat) {
  numfmt::SetThousandSeparator(QLatin1Char('.'));
  const FormatCase cases[] = {
      {"%.1n", {12345.67}, "12.345,7"},
      {"%.2n", {-1234567.891}, "-1.234.567,89"},
      {"%.0n", {999.5}, "1.000"},
      {"%.2f", {2.675}, "2,68"},          // rounded on the 15-digit value, half away from zero
      {"%.1f", {0.15}, "0,2"},
      {"%.1f", {-0.04}, "0,0"},
      {"%f", {1.0}, "1,00"},
      {"%d Stück", {42}, "42 Stück"},
      {"%3d|%-3d|", {7, 7}, "  7|7  |"},
      {"%.3d", {5}, "005"},
      {"%s: %s", {QStringLiteral("Zone"), QStringLiteral("A")}, "Zone: A"},
      {"%x", {255}, "FF"},
      {"100 %%", {}, "100 %"},
      {"%1:s %0:s", {QStringLiteral("b"), QStringLiteral("a")}, "a b"},
      {"%*d", {4, 3}, "   3"},
      {"%e", {1234.5}, "1,23450000000000E+003"},
      {"%g", {0.5}, "0,5"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(QString::fromUtf8(c.fmt), c.args), QString::fromUtf8(c.out)) << c.fmt;
  numfmt::SetThousandSeparator(QChar());
  EXPECT_EQ(Format(QStringLiteral("%.1n"), {12345.67}), QStringLiteral("12345,7"));
  numfmt::SetThousandSeparator(QLatin1Char('.'));
}

// Arguments that do not match the format raise instead of giving a half-formatted text.
TEST(NumberFormat, MismatchedArgumentsRaise) {
  const FormatCase cases[] = {
      {"%d", {}, "missing argument"},
      {"%s und %s", {QStringLiteral("a")}, "second argument missing"},
      {"%d Stück", {QStringLiteral("zwei")}, "text for %d"},
      {"%.1f", {QStringLiteral("1,5")}, "text for %f, even when it reads as a number"},
      {"%*d", {3}, "width taken from the arguments, value missing"},
      {"%1:s", {QStringLiteral("a")}, "index beyond the arguments"},
      // Widths and precisions that would only build gigabytes of padding.
      {"%999999999d", {1}, "width beyond the bound"},
      {"%.999999999f", {1.5}, "precision beyond the bound"},
      {"%99999999999999999999d", {1}, "width beyond an int"},
      {"%*d", {100000, 1}, "width from the arguments beyond the bound"},
      {"%256s", {QStringLiteral("a")}, "first width beyond the bound"},
  };
  for (const auto& c : cases) EXPECT_THROW(Format(QString::fromUtf8(c.fmt), c.args), EOutputException) << c.out;
  EXPECT_EQ(Format(QStringLiteral("%s"), {3}), QStringLiteral("3"));  // a number for %s is fine
  EXPECT_EQ(Format(QStringLiteral("%255d"), {7}).size(), 255);
  EXPECT_EQ(Format(QStringLiteral("%.255f"), {0.5}).size(), 257);
  EXPECT_EQ(Format(QStringLiteral("50 % Anteil"), {}), QStringLiteral("50 % Anteil"));  // no conversion
}

struct FloatCase { const char* pattern; double value; const char* out; };

TEST(NumberFormat, FormatFloatPatterns) {
  numfmt::SetThousandSeparator(QLatin1Char('.'));
  const FloatCase cases[] = {
      {"0.00", 1.005, "1,01"},
      {"0.00", 0, "0,00"},
      {"#,##0.0", 1234567.25, "1.234.567,3"},
      {"#,##0", -1234.5, "-1.235"},
      {"0.0#", 1.2, "1,2"},
      {"0.0#", 1.234, "1,23"},
      {"#0.###", 0.1, "0,1"},
      {"0", 2.5, "3"},
      {"00", 3, "03"},
      {"0.0 'kWh/m²a'", 55.55, "55,6 kWh/m²a"},
      {"0.0;(0.0);'null'", -2.25, "(2,3)"},
      {"0.0;(0.0);'null'", 0.01, "null"},
      {"0.00E+00", 12345, "1,23E+04"},
      {"0.0E-0", 0.00123, "1,2E-3"},
      {"", 0.1, "0,1"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.out)) << c.pattern << " " << c.value;
  EXPECT_EQ(FormatFloatDot(QStringLiteral("#,##0.00"), 1234.5), QStringLiteral("1234.50"));
}

TEST(NumberFormat, FloatToStrGeneral) {
  EXPECT_EQ(FloatToStr(0.1), QStringLiteral("0,1"));
  EXPECT_EQ(FloatToStr(1.0 / 3), QStringLiteral("0,333333333333333"));
  EXPECT_EQ(FloatToStr(100), QStringLiteral("100"));
  EXPECT_EQ(FloatToStr(-2.5e-7), QStringLiteral("-2,5E-7"));
  EXPECT_EQ(FloatToStr(1.5e20), QStringLiteral("1,5E20"));
  EXPECT_EQ(FloatToStrDot(0.25), QStringLiteral("0.25"));
  EXPECT_DOUBLE_EQ(RoundTo(2.675, 2), 2.68);
  EXPECT_DOUBLE_EQ(RoundTo(-2.5, 0), -3);
}

// A single-precision value widened for a double field shows the decimal it stands for.
TEST(NumberFormat, SingleToDoubleKeepsTheDecimal) {
  struct TCase {
    float in;
    double out;
  };
  for (const TCase c : {TCase{0.35f, 0.35}, TCase{12.3f, 12.3}, TCase{-1.1f, -1.1}, TCase{0.0f, 0.0},
                        TCase{1.0e-7f, 1.0e-7}, TCase{123456.7f, 123456.7}, TCase{3.4e38f, 3.4e38}})
    EXPECT_EQ(SingleToDouble(c.in), c.out) << c.in;
  EXPECT_EQ(FloatToStr(SingleToDouble(0.35f)), QStringLiteral("0,35"));
  EXPECT_TRUE(std::isinf(SingleToDouble(std::numeric_limits<float>::infinity())));
}

// The significant digits of every format come from one decimal conversion; it must give exactly
// what printf gives, ties and the ends of the double range included.
TEST(NumberFormat, DecimalDigitsAreThoseOfPrintf) {
  std::mt19937_64 zufall(18599);
  std::vector<double> werte = {0.125, 2.675, 1e-300, 4.9e-324, 1.7976931348623157e308, 0.5, 9.999999999999995,
                               123456789012345.5, 1e15, 0.015};
  for (int i = 0; i < 20000; ++i) {
    const double mantisse = std::uniform_real_distribution<double>(1, 10)(zufall);
    const int exponent = std::uniform_int_distribution<int>(-30, 30)(zufall);
    werte.push_back((i % 2 ? -1 : 1) * mantisse * std::pow(10.0, exponent));
  }
  for (double v : werte) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    // d.dddddddddddddde±xx as Delphi writes it: decimal comma, three exponent digits.
    QString erwartet = QString::fromLatin1(buf);
    const int e = erwartet.indexOf(QLatin1Char('e'));
    const int exp = erwartet.mid(e + 1).toInt();
    erwartet = erwartet.left(e).replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char('E') +
               (exp < 0 ? QLatin1Char('-') : QLatin1Char('+')) + QStringLiteral("%1").arg(std::abs(exp), 3, 10, QLatin1Char('0'));
    ASSERT_EQ(Format(QStringLiteral("%.15e"), {v}), erwartet) << buf;
  }
}

TEST(NumberFormat, ParsingKeepsConventions) {
  double v = 0;
  EXPECT_TRUE(TryStrToFloat(QStringLiteral(" 1,5 "), v));
  EXPECT_DOUBLE_EQ(v, 1.5);
  EXPECT_TRUE(TryStrToFloat(QStringLiteral("2.25"), v));
  EXPECT_DOUBLE_EQ(v, 2.25);
  EXPECT_FALSE(TryStrToFloat(QStringLiteral("1.234,5"), v));
  EXPECT_FALSE(TryStrToFloat(QStringLiteral("abc"), v));
  EXPECT_FALSE(TryStrToFloat(QStringLiteral("inf"), v));
  EXPECT_FALSE(TryStrToFloatDot(QStringLiteral("1,5"), v));
  EXPECT_TRUE(TryStrToFloatDot(QStringLiteral("-1e3"), v));
  EXPECT_DOUBLE_EQ(v, -1000);
  EXPECT_EQ(StrToIntDef(QStringLiteral("12x"), -1), -1);
  EXPECT_EQ(StrToIntDef(QStringLiteral(" 12 "), -1), 12);
  EXPECT_EQ(DateToStr(QDate(2026, 3, 7)), QStringLiteral("07.03.2026"));
  EXPECT_EQ(StrToDateDef(QStringLiteral("7.3.2026"), QDate()), QDate(2026, 3, 7));
}

}  // namespace
