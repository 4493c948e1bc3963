#pragma once
// The format bits of a report module (the report list's field "Format", or the library's flags
// when that is null): 1 page number, 2 page count, 4 first line as heading, 8 table-of-contents
// entry, 16 new page before, 32 new page after. The format dialog edits bits 4, 8, 16 and 32 and
// can store them as the module's default in its library record.

#include <QString>
#include <QVariant>
#include <functional>

#include "shared/Enums.h"

class TLibTable;
class TMemTable;

enum TFormatBit { fbPagenum = 1, fbPagecount = 2, fbHeadline = 4, fbLinecont = 8, fbNewbefore = 16, fbNewafter = 32 };

// The bits of the flags "Pagenum", "Pagecount", "Headline", "Linecont", "Newbefore", "Newafter" of
// a library record, read through `value` (an invalid value for a flag the record lacks).
int LibraryFormatBits(const std::function<QVariant(const QString& field)>& value);

// The four boxes of the dialog for a format, and the format of four boxes (bits 1 and 2 are not
// kept).
struct TFormatBoxes {
  bool Linecont = false, NewBefore = false, NewAfter = false, Headline = false;
};
TFormatBoxes FormatBoxes(int format);
int FormatOfBoxes(const TFormatBoxes& boxes);

// Stores the four flags of `format` as the default of the module in its library record, when the
// record the module lookup left current is that module's: for a text block (`icText`) the
// text-block library's record whose "Filename" is the file name of `filename`; for a chart, table
// or form the report-form catalogue's record whose "Formular: " + "Inhalt" equals `filename`,
// after which the catalogue is saved as "Form.adb" of the per-user resource overlay. Returns false
// when nothing was stored.
bool StoreFormatDefault(int format, TBausteinIcon typ, const QString& filename, TLibTable* bausteinTabelle,
                        TMemTable* formTabelle);
