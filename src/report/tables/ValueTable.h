#pragma once
// The report's generic tables of computed figures: a label column, value columns, three head
// rows (title, column headings, units), one row per label and an optional "Summe" row. The
// building-services, life-cycle and non-residential chapters write their tables through them.
// Plain functions over the report's writer; they keep no state between calls.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "shared/Enums.h"
#include "shared/SharedHelpers.h"

class TAusgabeWriter;

// One value column: one value per data row. Numbers (integer or floating point) are formatted,
// texts written as they stand, anything else leaves the cell empty.
using VArray = QVariantList;

// Arguments in the order of the original procedures; the rich-text control and the report
// window are one writer here. Every per-column list holds at least one entry per heading (its
// length sets the number of value columns); entries beyond are ignored. Headings and units use
// the report markup ("Q|Dw|D,|Db"), units are written "[" + unit + "]", widths are cm,
// alignments 0 left, 1 centre, 2 right; grey applies to rich text only. The table is written at
// the writer's position in the back end `mode` (the writer's own; any other value writes nothing)
// and named "TBL_" + `tableName`, with "_" + a random number from 1 to 100000 appended when
// `unique` is set; the position is left behind it.
void WriteValueTable(TOutputMode mode, TAusgabeWriter& w, const QString& tableName, const QString& title,
                     const QString& subTitle, const QString& firstColHeader, const QString& firstColUnit,
                     const QStringList& headers, const QStringList& units, const QList<double>& widths,
                     const QList<int>& alignments, const QStringList& rowLabels, const QList<VArray>& columns,
                     const QList<int>& decimals, const QList<bool>& sumFlags, const QList<bool>& grayFlags, bool unique);

// WriteValueTable with the twelve months as rows ("Monat", "Januar" .. "Dezember"), one series
// per value column.
void WriteMonthlyTable(TOutputMode mode, TAusgabeWriter& w, const QString& tableName, const QString& title,
                       const QString& subTitle, const QStringList& headers, const QStringList& units,
                       const QList<double>& widths, const QList<int>& alignments, const QList<TfMonthlyValues>& values,
                       const QList<int>& decimals, const QList<bool>& sumFlags, const QList<bool>& grayFlags,
                       bool unique);

// Rich text only: row colours of the settings' table colours and the lines above the first data
// row, above the sum row and under the table, on the writer's current table.
void ColorWPTable(TOutputMode mode, TAusgabeWriter& w, int headerRows, int dataRows, bool titleRow, bool sumRow,
                  bool lines);

// The German month names, January first.
const QStringList& MonthNames();

// The text colour of grey table text.
void GreyCellText(TAusgabeWriter& w, int col, int row);
