// The expression language of the calculation tables and the tables' row format.
#include <gtest/gtest.h>

#include "MessageLines.h"
#include "TestSupport.h"
#include "mathparser/MathParser.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/formula/Berechnungstabelle.h"
#include "shared/MessageOutput.h"

#include <cmath>

namespace {

struct TCase {
  const char* expr;
  double value;   // expected value on success
  int syntax;     // expected syntax error, 0 none
  TMathEvalError eval;
};

TEST(MathParser, GrammarPrecedenceFunctionsAndErrors) {
  const TCase cases[] = {
      {"1+2*3", 7, 0, TMathEvalError::None},
      {"(1+2)*3", 9, 0, TMathEvalError::None},
      {"10-4-3", 3, 0, TMathEvalError::None},
      {"12/3/2", 2, 0, TMathEvalError::None},
      {"2*3^2", 18, 0, TMathEvalError::None},
      {"2^3^2", 512, 0, TMathEvalError::None},  // from the right
      {"2^0.5", std::sqrt(2.0), 0, TMathEvalError::None},
      {"-3*2", -6, 0, TMathEvalError::None},
      {"2*-3", -6, 0, TMathEvalError::None},
      {"-(2+1)", -3, 0, TMathEvalError::None},
      {" .5 + 1.5E1 ", 15.5, 0, TMathEvalError::None},
      {"SIN(90)", 1, 0, TMathEvalError::None},
      {"cos(0)", 1, 0, TMathEvalError::None},
      {"ATAN(1)", 45, 0, TMathEvalError::None},
      {"ROUND(2.5)+ROUND(3.5)", 6, 0, TMathEvalError::None},  // halves to even
      {"TRUNC(-2.7)", -2, 0, TMathEvalError::None},
      {"SQR(3)+SQRT(16)+ABS(-1)", 14, 0, TMathEvalError::None},
      {"LOG(1000)+LN(EXP(2))", 5, 0, TMathEvalError::None},
      {"X*Y", 6, 0, TMathEvalError::None},
      // a leading minus belongs to the base, which must be positive
      {"-2^2", 0, 0, TMathEvalError::InvalidPower},
      {"(-2)^2", 0, 0, TMathEvalError::InvalidPower},
      {"(-2)^0.5", 0, 0, TMathEvalError::InvalidPower},
      {"0^2", 0, 0, TMathEvalError::InvalidPower},
      {"1/0", 0, 0, TMathEvalError::DivisionByZero},
      {"LN(0)", 0, 0, TMathEvalError::InvalidLogarithm},
      {"LOG(-1)", 0, 0, TMathEvalError::InvalidLogarithm},
      {"SQRT(-1)", 0, 0, TMathEvalError::NegativeRoot},
      {"EXP(20000)", 0, 0, TMathEvalError::OutOfRange},
      {"10^5000", 0, 0, TMathEvalError::OutOfRange},
      {"ROUND(2E9)", 0, 0, TMathEvalError::OutOfRange},
      {"2!", 0, 0, TMathEvalError::InvalidCharacter},
      {"Q*2", 0, 3, TMathEvalError::None},
      {"--2", 0, 3, TMathEvalError::None},
      {".", 0, 3, TMathEvalError::None},
      {"2*", 0, 3, TMathEvalError::None},
      {"2,5*X", 0, 4, TMathEvalError::None},
      {"2 3", 0, 4, TMathEvalError::None},
      {"SIN 3", 0, 5, TMathEvalError::None},
      {"(1+2", 0, 6, TMathEvalError::None},
      {"SQRT(4", 0, 6, TMathEvalError::None},
      {"((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))", 0, 1, TMathEvalError::None},
  };
  TMathParser p;
  p.OnGetVar = [](const QString& name, double& v) {
    if (name == "X") v = 2;
    else if (name == "Y") v = 3;
    else return false;
    return true;
  };
  for (const TCase& c : cases) {
    double v = -1;
    const bool ok = p.Evaluate(QString::fromLatin1(c.expr), v);
    const bool expectOk = c.syntax == 0 && c.eval == TMathEvalError::None;
    EXPECT_EQ(ok, expectOk) << c.expr;
    EXPECT_NEAR(v, expectOk ? c.value : 0.0, 1e-12) << c.expr;
    EXPECT_EQ(p.ParseError(), c.syntax) << c.expr;
    EXPECT_EQ(p.EvalError(), c.eval) << c.expr;
  }
}

class Berechnung : public ::testing::Test {
protected:
  void SetUp() override { SetMessageTarget(&sink); }
  void TearDown() override { SetMessageTarget(nullptr); }
  TMessageLines sink;
};

TEST_F(Berechnung, RowsOfEveryFormWithParametersAndHints) {
  const TBerechnungstabelle tab({"b1=4,5", "h1=2,5"});
  QStringList rows;
  const QString memo = QStringLiteral(
      "b1;h1;1;1;0,00;Fenster;X*Y*Z*T;;;\r\n"  // parameters as variables: 11,25
      "2;3;1;1;6,00;Alt mit Formel;X*Y\r\n"     // before U and V existed
      "2;2;2;1;0;Alt ohne Formel\r\n"           // before the formula existed: X*Y*Z*T
      "1;1;1;1;0;Fehler;X/0;;;\r\n"             // evaluation error: counts 0, hint names the field
      "1;1;1;1;0;Syntax;2,5*X;;;\r\n"           // syntax error 4
      ",5;1;1;1;0;Komma;X+U;1;;");             // ",5" is stored as "0,5"
  EXPECT_FLOAT_EQ(tab.Summe(memo, "Flaeche", &rows), 11.25f + 6 + 8 + 1.5f);
  ASSERT_EQ(rows.size(), 6);
  EXPECT_EQ(rows[0], "b1;h1;1;1;11,25;Fenster;X*Y*Z*T;;;");
  EXPECT_EQ(rows[1], "2;3;1;1;6,00;Alt mit Formel;X*Y;;;");
  EXPECT_EQ(rows[2], "2;2;2;1;8,00;Alt ohne Formel;X*Y*Z*T;;;");
  EXPECT_EQ(rows[3], "1;1;1;1;0;Fehler;X/0;;;");  // a failed row stays as it was
  EXPECT_EQ(rows[5], "0,5;1;1;1;1,50;Komma;X+U;1;;");
  ASSERT_EQ(sink.lines.size(), 2);
  EXPECT_TRUE(sink.lines[0].contains("\"X/0\"") && sink.lines[0].contains("\"Flaeche\"") &&
              sink.lines[0].contains("Division durch 0"))
      << sink.lines[0].toStdString();
  EXPECT_TRUE(sink.lines[1].endsWith("Fehler beim Auswerten eines Ausdrucks: 4")) << sink.lines[1].toStdString();
}

TEST_F(Berechnung, RecalcWritesOnlyAChangedSum) {
  TMemTable t("FlaechenTabelle");
  t.AddFieldDef({"Flaeche", ftFloat});
  t.AddFieldDef({"FMemo", ftWideMemo});
  t.CreateTable();
  t.Append();
  t.FieldByName("Flaeche").SetAsFloat(6.00005);
  t.FieldByName("FMemo").SetAsString("2;3;1;1;5;Wand;X*Y*Z*T");
  t.Post();
  t.CheckPoint();
  EXPECT_FALSE(RecalcSpreadsheet(t, "FMemo", "Flaeche", {}));  // within 1e-4: nothing, not even the text
  EXPECT_EQ(t.FieldByName("FMemo").AsString(), "2;3;1;1;5;Wand;X*Y*Z*T");
  t.Edit();
  t.FieldByName("FMemo").SetAsString("b;3;1;1;5;Wand;X*Y*Z*T");
  t.Post();
  EXPECT_TRUE(RecalcSpreadsheet(t, "FMemo", "Flaeche", {"b=4"}));
  EXPECT_DOUBLE_EQ(t.FieldByName("Flaeche").AsFloat(), 12);
  EXPECT_EQ(t.FieldByName("FMemo").AsString(), "b;3;1;1;12,00;Wand;X*Y*Z*T;;;");
  EXPECT_EQ(t.State(), dsBrowse);
}

}  // namespace
