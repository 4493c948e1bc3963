#pragma once
// Text-block variables: "#V" and a three-digit number in a text block or template stands for a
// value of the project or of one of its variants. GetTextVariable resolves a number for a variant
// into a value, a unit and a number of decimals; FormatVariableValue makes the text of it. What
// each number stands for is the catalogue in VariableCatalogue.cpp; display names, units and
// decimals come from the variable table ("Var.adb").

#include <QString>
#include <QVariant>
#include <array>
#include <functional>

class TMemTable;
class TCalcStores;
class TProjektZustand;

// What a resolution reads. Everything may be missing: a number whose source is missing gives "--".
struct TTextVariableContext {
  TMemTable* VarTabelle = nullptr;          // "Name", "INum", "Einheit", "Typ", "Precision"
  TProjektZustand* Projekt = nullptr;       // project record, user variables, variant registry
  const TCalcStores* Stores = nullptr;      // result and economics records, kernel buildings
  // The report window's view of the variant table; the project's own table when null. Its
  // cursor is moved to the asked variant and put back afterwards.
  TMemTable* VariantenTabelle = nullptr;
  double EVFaktor = 1;                      // consumption/demand factor of the master data
  QString LawVersion, LawDate, DINVersion;  // strLawVersion, strLawDate, strDINVersion
  std::array<double, 23> Hi{};              // lower heating values of the carriers 1-22 (0: from the calculation)
  std::array<QString, 6> Kopf;              // the report header lines of the settings
  QString ProgramVersion, KernelVersion;    // "FileVersion" of the program and of the kernel
};

// The value of variable `number` for variant `varNr`. Value starts as "--"; a number without a
// table record leaves `unit` and `precision` as passed. Never throws, writes no message.
void GetTextVariable(const TTextVariableContext& ctx, int number, int varNr, QVariant& value, QString& unit,
                     int& precision);

// Floating-point values with `precision` decimals and thousands separators, other values as their
// plain text; a non-empty unit follows after a blank.
QString FormatVariableValue(const QVariant& value, int precision, const QString& unit);

// The value of a catalogue number (step 7 of a resolution, with the variant table positioned).
// Leaves `value` alone for numbers the catalogue does not define; may throw.
void CatalogueValue(const TTextVariableContext& ctx, int number, int varNr, QVariant& value);

// The memo line of user variable `number` (101-110: lines 0-9, 131-140: lines 10-19) and the
// unit after its first ";". Both throw when the project has no such line.
QString UserVariableLine(const TTextVariableContext& ctx, int number);
QString UserVariableUnit(const TTextVariableContext& ctx, int number);
