#pragma once
// The table modules of the library: the definitions of "Tabelle.adt" and the table value
// catalogue "Werte2.adb" of the library data module, ready for WriteTableModule.

#include "report/tables/TableModule.h"

class TData;

class TLibraryTables {
 public:
  // Reads the value catalogue once.
  explicit TLibraryTables(TData& data);

  // FindDefinition looks the name up in the table library and leaves its current record where
  // it was; messages go to the message output.
  TTableModuleContext Context(const ITableValues* values) const;
  const TTableValueEntries& Entries() const { return entries_; }

 private:
  TData& data_;
  TTableValueEntries entries_;
};
