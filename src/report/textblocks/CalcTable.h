#pragma once
// Calculation tables: the quantity lists the users enter as formulas for areas and volumes, printed
// as a three-column table (description, formula with the quantities put in, value) with a sum row.

#include <QString>
#include <QStringList>

class TAusgabeWriter;

// One line of a calculation memo as the table reads it: "X;Y;Z;T;value;label;formula;U;V;".
struct TCalcTableLine {
  QString X, Y, Z, T, Value, Label, Formula, U, V;
};
TCalcTableLine ParseCalcTableLine(const QString& line);

// The formula of a line with the project parameters' values and the quantities put in.
QString CalcTableFormulaText(const TCalcTableLine& line, const QStringList& parameterListe);

// Writes the table `TabName` at the writer's position: the title `C1`, one row per line whose
// value exceeds 0.0001 in magnitude, and, under more than one row, the row `C2` with the sum.
// Values are formatted with `FString`. A value that is not a number raises EOutputException.
void InsertCalcTable(TAusgabeWriter& w, const QString& Memo, const QString& C1, const QString& C2, const QString& TabName,
                     const QString& FString, const QStringList& parameterListe);
