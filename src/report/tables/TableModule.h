#pragma once
// Table modules: a table of the table library written for one variant (optionally against a
// comparison variant) from the table value catalogue. The report items of kind table, the
// "{{#T" placeholders of text blocks and the live table of the main window write them.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

#include "report/tables/TableDefinition.h"
#include "shared/Enums.h"

class TAusgabeWriter;

// The rows and values of the table value catalogue. For one (row type, variant, comparison
// variant) both walk the same rows in the same order.
class ITableValues {
 public:
  virtual ~ITableValues() = default;
  // The number of rows; `labels` gets one label per row appended.
  virtual int GetTableRowInfo(int rowType, int varNr, int varNr2, QStringList& labels) const = 0;
  // One value per row for the value code; every entry is first set to null (an empty cell).
  virtual void GetTableCellValue(int rowType, int code, int varNr, int varNr2, QVariantList& cellValues) const = 0;
};

struct TTableModuleContext {
  const ITableValues* Values = nullptr;
  // The definition of a name ("Bezeichnung"); none when the library lacks it.
  std::function<std::optional<TTableDefinition>(const QString& name)> FindDefinition;
  const TTableValueEntries* Entries = nullptr;
  std::function<void(int mode, const QString& text)> Message;
};

// Writes table module `tableName` for `varNr` (against `varNr2`) at the writer's position in the
// back end `mode`. A refusal (unknown name, not valid for the master data or for variants, no
// rows) writes a warning and nothing else. True only when the office back end wrote the table.
bool WriteTableModule(TOutputMode mode, TAusgabeWriter& w, const TTableModuleContext& ctx, int varNr, int varNr2,
                      int tableIndex, const QString& tableName);
