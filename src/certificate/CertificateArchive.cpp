#include "certificate/CertificateArchive.h"

#include "memtable/MemTable.h"

namespace certificate {

void AddArchiveEntry(TMemTable& archiv, const TArchiveEntry& entry) {
  archiv.Append();
  archiv.FieldByName(QStringLiteral("Time")).SetValue(entry.Time);
  archiv.FieldByName(QStringLiteral("Variante")).SetAsInteger(entry.Variante);
  archiv.FieldByName(QStringLiteral("RegNr")).SetAsString(entry.RegNr.left(30));
  archiv.FieldByName(QStringLiteral("KontrollXML")).SetAsString(entry.KontrollXML);
  archiv.FieldByName(QStringLiteral("ArchivPDF")).SetAsBytes(entry.ArchivPDF);
  archiv.FieldByName(QStringLiteral("ArchivRTF")).SetAsString(entry.ArchivRTF);
  archiv.Post();
}

QList<TArchiveEntry> ArchiveEntries(TMemTable& archiv) {
  QList<TArchiveEntry> list;
  if (!archiv.Active()) return list;
  for (archiv.First(); !archiv.Eof(); archiv.Next()) {
    TArchiveEntry e;
    e.Time = archiv.FieldByName(QStringLiteral("Time")).AsDateTime();
    e.Variante = archiv.FieldByName(QStringLiteral("Variante")).AsInteger();
    e.RegNr = archiv.FieldByName(QStringLiteral("RegNr")).AsString();
    e.KontrollXML = archiv.FieldByName(QStringLiteral("KontrollXML")).AsString();
    e.ArchivPDF = archiv.FieldByName(QStringLiteral("ArchivPDF")).AsBytes();
    e.ArchivRTF = archiv.FieldByName(QStringLiteral("ArchivRTF")).AsString();
    list << e;
  }
  return list;
}

int ClearArchive(TMemTable& archiv) {
  if (!archiv.Active()) return 0;
  int n = 0;
  archiv.First();
  while (!archiv.IsEmpty()) {
    archiv.Delete();
    ++n;
  }
  return n;
}

}  // namespace certificate
