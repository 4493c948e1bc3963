#pragma once
// The tree search of the library windows: the records of a library table grouped under the names
// of a category list, searched by name, with a second column beside each entry. Choosing an entry
// positions the library table on it.

#include <QString>
#include <QStringList>

class QWidget;
class TLibTable;
class TMemTable;

// Group names by number (index = the category's number): walking the categories in table order,
// every number missing before a category's is filled with "Unbekannt" (filling stops at 100).
QStringList GruppenNachNummer(const TMemTable& kategorien, const QString& nrField, const QString& nameField, int start = 0);

struct TLibraryTreeSearch {
  QString Caption, GroupField, NameField, ShownField;
  QStringList Groups;
  // Formats the shown column (default: the value as stored, numbers with a decimal comma).
  QString ShownFormat;  // FormatFloat pattern, empty: as stored
};
// True when the user chose an entry (the table stands on it).
bool LibraryTreeSearch(QWidget* owner, TLibTable& table, const TLibraryTreeSearch& search);
