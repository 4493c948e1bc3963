#pragma once
// Table modules of a project window: the table value catalogue over the window's calculated
// state, the table library, and the call by which report writers, text-block placeholders and
// the live table write a module.

#include <QString>

#include "report/tables/TableValueCatalogue.h"

class TAusgabeWriter;
class TfrmProjekt;

// The catalogue context of the project window (results, tables, consumption, carriers).
TTableCatalogueContext ProjektTableCatalogueContext(TfrmProjekt& w);

// Writes table module `name` for `varNr` against `varNr2` at the writer's position, in the
// writer's back end. Warnings go to the message panel. True only when an office document got
// the table.
bool WriteProjektTableModule(TfrmProjekt& w, TAusgabeWriter& writer, int varNr, int varNr2, int tableIndex,
                             const QString& name);

// The module written into a rich-text document of its own, as HTML for the live table.
QString ProjektTableModuleHtml(TfrmProjekt& w, int varNr, const QString& name);
