#include "app/familylib/LibrarySearch.h"

#include "app/search/LexSearch.h"
#include "librarydb/LibTable.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "shared/NumberFormat.h"

QStringList GruppenNachNummer(const TMemTable& k, const QString& nrField, const QString& nameField, int start) {
  QStringList g;
  const TMemField* nr = k.Active() ? k.FindField(nrField) : nullptr;
  const TMemField* name = k.Active() ? k.FindField(nameField) : nullptr;
  if (!nr || !name) return g;
  int i = 0;
  for (; i < start; ++i) g << QStringLiteral("Unbekannt");
  for (int r = 0; r < k.RecordCount(); ++r) {
    const int n = k.RowValue(r, nr->Index()).toInt();
    while (i != n && i < 100) {
      g << QStringLiteral("Unbekannt");
      ++i;
    }
    g << k.RowValue(r, name->Index()).toString();
    ++i;
  }
  return g;
}

bool LibraryTreeSearch(QWidget* owner, TLibTable& t, const TLibraryTreeSearch& s) {
  if (!t.Active()) return false;
  // The dialog searches a copy of the three columns; each entry keeps its record's bookmark.
  TMemTable copy(QStringLiteral("Suche"));
  copy.SetFieldDefs({{s.NameField, ftString, 255}, {s.GroupField, ftInteger, 0}, {s.ShownField, ftString, 40}, {QStringLiteral("Marke"), ftLargeint, 0}});
  copy.CreateTable();
  copy.Open();
  const qint64 start = t.IsEmpty() ? -1 : t.Bookmark();
  for (t.First(); !t.Eof(); t.Next()) {
    copy.Append();
    copy.FieldByName(s.NameField).SetAsString(t.AsString(s.NameField));
    copy.FieldByName(s.GroupField).SetAsInteger(t.AsInteger(s.GroupField));
    const QVariant v = t.Value(s.ShownField);
    copy.FieldByName(s.ShownField).SetAsString(v.isNull() ? QString()
                                               : !s.ShownFormat.isEmpty() ? FormatFloat(s.ShownFormat, v.toDouble())
                                                                          : v.toString());
    copy.FieldByName(QStringLiteral("Marke")).SetAsLargeInt(t.Bookmark());
    copy.Post();
  }
  if (start >= 0) t.GotoBookmark(start);
  copy.First();
  TLexTreeLogic logic(copy);
  logic.RootStrings = s.Groups;
  logic.RootFieldName = s.GroupField;
  logic.SearchFieldName = s.NameField;
  logic.DisplayFieldName = s.ShownField;
  TfrmLexTree d(owner, logic, false);
  d.setWindowTitle(s.Caption);
  if (d.exec() != QDialog::Accepted || copy.IsEmpty()) return false;
  return t.GotoBookmark(copy.FieldByName(QStringLiteral("Marke")).AsLargeInt());
}
