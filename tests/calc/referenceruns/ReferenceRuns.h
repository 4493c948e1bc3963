#pragma once
// Whole-project reference runs: a project file of tests/fixtures/projects is opened, every variant
// is calculated, and its key results are compared with the project's "<name>.expected.csv".
//
// The expected file holds one line per variant and quantity ("variant;name;quantity;value"), so
// that a change of one result is one changed line. Values are compared within kRelTolerance of the
// expected value (kAbsTolerance near zero).

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "calc/results/ResultRecords.h"
#include "project/storage/ProjektDaten.h"
#include "project/storage/ProjektTabellenHost.h"
#include "project/tables/PrjTables.h"
#include "project/tables/ProjektTabellenSlots.h"

namespace kernel {
class TDIN18599Building;
}

constexpr double kRelTolerance = 1e-6;
constexpr double kAbsTolerance = 1e-6;

struct TReferenceValue {
  int Variant = 0;
  QString VariantName;
  QString Quantity;  // "Ve", "An", "H_T", ...
  double Value = 0;
};
using TReferenceResults = std::vector<TReferenceValue>;

// An opened project, with the real table model.
struct TReferenceProject {
  TPrjTables Tables;
  TProjektTabellenSlots Slots;
  TProjektDaten Daten;
  TProjektTabellenHost Host{Tables, Slots, Daten};

  // Opens the file; throws when it cannot be read.
  explicit TReferenceProject(const QString& file);
  // The variants in list order, the master data first: number and name.
  std::vector<std::pair<int, QString>> Variants() const;
};

// The fixture projects: "<folder>/<name>.prj", sorted by name.
QStringList ReferenceProjects(const QString& folder);
// "<name>.expected.csv" beside the project.
QString ExpectedFileOf(const QString& projectFile);

// The key results of a calculated variant, read from the kernel building: its results and the
// net air volume V of its zones.
TReferenceResults ReadKeyResults(const kernel::TDIN18599Building& building, int variant, const QString& variantName);

// Whether the calculation is part of the build (the test only opens the projects without it).
bool ReferenceCalculationAvailable();
// Calculates every variant of the project and reads its key results; throws with the message
// lines when a variant is not calculated.
TReferenceResults CalculateReferenceRun(TReferenceProject& project);

// One variant calculated through the driver with the requirement evaluation of its proof (the
// project's mode and law edition as set in `project`): the variant's record of requirement values
// and verdict, its building and reference building as calculated, and the message lines.
struct TProofRun {
  TPCommonDaten common;
  std::shared_ptr<kernel::TDIN18599Building> building, reference;
  QStringList lines;
};
TProofRun CalculateProofRun(TReferenceProject& project, int variant);

// Reading and writing the expected file (throws when it cannot be read or is malformed).
TReferenceResults ReadExpected(const QString& file);
void WriteExpected(const QString& file, const TReferenceResults& results);

// One text line per value outside the tolerance, missing or unexpected ("" when they agree).
QStringList CompareResults(const TReferenceResults& expected, const TReferenceResults& actual);
