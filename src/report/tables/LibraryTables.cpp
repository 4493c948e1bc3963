/*
 * Joins the table writer to the open library: the value catalogue is copied once at construction,
 * while a definition is looked up in the live table each time the writer asks for one.
 */
#include "report/tables/LibraryTables.h"

#include "components/library/Datenmodul.h"
#include "librarydb/LibTable.h"
#include "shared/MessageOutput.h"

TLibraryTables::TLibraryTables(TData& data) : data_(data), entries_(ReadTableValueEntries(data.TabellenWerteTabelle)) {}

TTableModuleContext TLibraryTables::Context(const ITableValues* values) const {
  TTableModuleContext c;
  c.Values = values;
  // Points into this object, so the context must not outlive it.
  c.Entries = &entries_;
  TData* data = &data_;
  c.FindDefinition = [data](const QString& name) -> std::optional<TTableDefinition> {
    TLibTable& t = data->TabellenTabelle;
    if (!t.Active() || t.State() != TLibState::Browse) return std::nullopt;
    // An empty table has no record to return to; -1 then skips the jump back below.
    const qint64 here = t.RecordCount() > 0 ? t.Bookmark() : -1;
    std::optional<TTableDefinition> d;
    if (t.Locate(QStringLiteral("Bezeichnung"), {name})) d = ReadTableDefinition(t);
    if (here >= 0) t.GotoBookmark(here);
    return d;
  };
  c.Message = [](int mode, const QString& text) { MOut(mode, text); };
  return c;
}
