#pragma once
// Moving library records between installations: a whole library table written as an XML data
// packet, and the records of a packet or CSV file the user chooses added to a library table,
// optionally replacing records of the same name.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TData;
class TDataPacket;
class TLibTable;

// What the selection dialog shows and returns.
struct TLibraryImportChoice {
  QString Label;
  QStringList Names;     // the candidates, by the name column
  bool ShowReplace = false;
  bool Replace = false;  // "bestehende Einträge durch Importierte ersetzen"
  QList<bool> Ticked;    // one per name, unticked when shown
};
// Shows the choice; false when it was not confirmed.
using TLibraryImportAsk = std::function<bool(TLibraryImportChoice&)>;

struct TLibraryImportResult {
  int Candidates = 0, Imported = 0;
};

// Imports the rows of `source` into `target`. A row is a candidate when the target has no record
// with the same `dataField` value, or always with `copyAll`; with `checkGUID` a candidate whose
// "GUID" the target holds already (ignoring case) is dropped. `silent` takes every candidate and
// replaces without asking.
TLibraryImportResult ImportLibraryRows(TData& data, TLibTable& target, const TDataPacket& source, const QString& dataField,
                                       bool checkGUID, bool copyAll, bool silent, const TLibraryImportAsk& ask);

// The rows of a CSV file of the reference-table dialect in the target's columns.
TDataPacket CsvAsPacket(TLibTable& target, const QString& csvFile);

// The closing message of an import ("Import" box).
QString LibraryImportMessage(const QString& dataName, const TLibraryImportResult& r, bool fromPacket);
