#include "components/library/LibraryExchange.h"

#include "components/library/DataPacket.h"
#include "components/library/Datenmodul.h"
#include "components/library/LibraryContent.h"
#include "librarydb/LibTable.h"

namespace {

bool HasGUID(TLibTable& t, const QString& guid) {
  if (guid.isEmpty() || t.FindField(QStringLiteral("GUID")) < 0) return false;
  TLibLocateOptions o;
  o.CaseInsensitive = true;
  return t.Locate(QStringLiteral("GUID"), {guid}, o);
}

}  // namespace

TLibraryImportResult ImportLibraryRows(TData& data, TLibTable& target, const TDataPacket& source, const QString& dataField,
                                       bool checkGUID, bool copyAll, bool silent, const TLibraryImportAsk& ask) {
  TLibraryImportResult r;
  const int nameCol = source.FindField(dataField);
  const int guidCol = source.FindField(QStringLiteral("GUID"));
  if (nameCol < 0) return r;
  // First pass: the candidates, in the source's order.
  QList<int> candidates;
  TLibraryImportChoice choice;
  for (int row = 0; row < source.Rows.size(); ++row) {
    const QString name = source.Rows[row].value(nameCol).toString();
    bool candidate = copyAll || !target.Locate(dataField, {name});
    if (candidate && checkGUID && guidCol >= 0 && HasGUID(target, source.Rows[row].value(guidCol).toString())) candidate = false;
    if (!candidate) continue;
    candidates << row;
    choice.Names << name;
    choice.Ticked << silent;
  }
  r.Candidates = candidates.size();
  if (candidates.isEmpty()) return r;
  choice.ShowReplace = copyAll;
  choice.Replace = silent;
  choice.Label = QStringLiteral("Die zu importierende Datenbank enthält %1 neue Einträge. (von insgesamt %2 vorhandenen Einträgen)\r\n"
                                "Bitte wählen Sie die zu importierenden Daten aus.")
                     .arg(candidates.size())
                     .arg(source.Rows.size());
  if (!silent && !(ask && ask(choice))) return r;
  // Second pass: the n-th candidate belongs to the n-th entry.
  TDataPacketAccess access(source);
  for (int n = 0; n < candidates.size(); ++n) {
    if (!choice.Ticked.value(n)) continue;
    const int row = candidates[n];
    access.SetRow(row);
    const QString name = source.Rows[row].value(nameCol).toString();
    if (target.Locate(dataField, {name})) {
      if (!choice.Replace) continue;
      data.CopyRecord(&access, &target, false, QLatin1Char('E'));
    } else {
      data.CopyRecord(&access, &target, true, QLatin1Char('A'));  // a new "GUID" when the target holds it
    }
    ++r.Imported;
  }
  return r;
}

TDataPacket CsvAsPacket(TLibTable& target, const QString& csvFile) {
  TDataPacket p;
  for (int i = 0; i < target.FieldCount(); ++i) {
    TPacketField f;
    f.Name = target.Field(i).Name;
    p.Fields << f;
  }
  p.Rows = ReadDeliveredRows(target.Layout(), csvFile);
  return p;
}

QString LibraryImportMessage(const QString& dataName, const TLibraryImportResult& r, bool fromPacket) {
  if (r.Candidates == 0) return QStringLiteral("Es wurden keine neuen %1 in der Datenbank gefunden.").arg(dataName);
  if (r.Imported == 0)
    return fromPacket ? QStringLiteral("Es wurden keine neuen %1 in die Datenbank importiert.").arg(dataName)
                      : QStringLiteral("Es wurden keine %1 in die Datenbank importiert.").arg(dataName);
  return QStringLiteral("Es wurden %1 %2 in die Datenbank importiert.").arg(r.Imported).arg(dataName);
}
