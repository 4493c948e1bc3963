#pragma once
// The lookup of a report module by its name: the text-block library, then the chart library, the
// table library, the report-form catalogue and last the external files of the report list. It
// tells the report run, the report page and the variant choice what kind of module a name is,
// where its text lies, how it is formatted, and whether it may be written for the master data or
// for variants in the project's proof mode.

#include <QString>

#include "shared/Enums.h"

class TData;
class TProjektZustand;

struct TBerichtModul {
  TBausteinIcon Typ = icText;
  QString Filename;   // text block: text folder + file; external file: its path; chart/table/form: heading
  int OutputFlag = 0; // the form number
  int Format = 0;     // 1 page number, 2 page count, 4 heading, 8 contents entry, 16/32 page break before/after
  QString Headline;
  int GNum = 1;       // progress steps (the form catalogue's "GNum")
};

// `Vari` 0 checks validity for the master data, a positive value for variants, a negative value
// nothing. With `ShowMessages` a refusal is written as a hint line. `textFolder` is the text-block
// folder (with a trailing separator).
bool GetData(TData* data, const TProjektZustand& z, const QString& textFolder, const QString& Entry, TBerichtModul& out,
             int Vari, bool ShowMessages);
