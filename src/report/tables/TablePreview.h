#pragma once
// The preview of a table definition in the table library window: the table as a report lays it
// out, with sample rows of the row type and sample numbers.

#include <QStringList>

#include "report/tables/TableDefinition.h"

class TAusgabeWriter;

// Heading of the label column and the six sample labels of a row type (empty for an unknown one).
QString TablePreviewHeading(int rowType);
QStringList TablePreviewLabels(int rowType);

// The catalogue filter of a row type's values ("Vari = 1", ...; empty for an unknown one).
QString TableValueFilter(int rowType);

// Writes the preview into the (rich-text) writer. Nothing for a definition without a row type.
void WriteTablePreview(TAusgabeWriter& w, const TTableDefinition& d, const TTableValueEntries& entries);
