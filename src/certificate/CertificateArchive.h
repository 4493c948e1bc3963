#pragma once
// The certificates issued for a project, kept in its table "EAWArchivTabelle" (stored with the
// project as "ProjectEAW.csv"): when, for which variant, under which registration number, the
// certificate as PDF and its rich-text document.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

class TMemTable;

namespace certificate {

struct TArchiveEntry {
  QDateTime Time;
  int Variante = 0;
  QString RegNr;
  QString KontrollXML;
  QByteArray ArchivPDF;
  QString ArchivRTF;
};

// Appends one certificate and posts it; the registration number is cut to the column's 30 characters.
void AddArchiveEntry(TMemTable& archiv, const TArchiveEntry& entry);
// Every stored certificate in the table's order (by "Time").
QList<TArchiveEntry> ArchiveEntries(TMemTable& archiv);
// Deletes every stored certificate; returns how many there were.
int ClearArchive(TMemTable& archiv);

}  // namespace certificate
