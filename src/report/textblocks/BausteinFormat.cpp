/*
 * Translates a module's format number to and from flag fields and dialog boxes, and writes four of
 * the flags back to a table record. Two lists pairing field names with bits drive this:
 * LibraryFormatBits reads through the longer one, both SetFlags overloads write through the
 * shorter. StoreFormatDefault does not search for the record, so the caller must have positioned
 * the table; it compares the current record with the module and writes nothing on a mismatch.
 */
#include "report/textblocks/BausteinFormat.h"

#include "fileio/SafeFile.h"
#include "librarydb/LibTable.h"
#include "memtable/MemCsv.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "shared/AppFolders.h"
#include "shared/Exceptions.h"

#include <QFileInfo>

namespace {

struct TFlag {
  const char* Field;
  int Bit;
};
constexpr TFlag kFlags[] = {{"Pagenum", fbPagenum},     {"Pagecount", fbPagecount}, {"Headline", fbHeadline},
                            {"Linecont", fbLinecont},   {"Newbefore", fbNewbefore}, {"Newafter", fbNewafter}};

// Lacks Pagenum and Pagecount, so storing a default leaves these two fields of the record as they
// were.
constexpr TFlag kDefaultFlags[] = {{"Linecont", fbLinecont}, {"Newbefore", fbNewbefore}, {"Newafter", fbNewafter},
                                   {"Headline", fbHeadline}};

void SetFlags(TMemTable& t, int format) {
  t.Edit();
  for (const TFlag& k : kDefaultFlags) t.FieldByName(QString::fromLatin1(k.Field)).SetAsBoolean((format & k.Bit) != 0);
  t.Post();
}

void SetFlags(TLibTable& t, int format) {
  if (!t.Edit()) return;
  for (const TFlag& k : kDefaultFlags) t.SetValue(QString::fromLatin1(k.Field), (format & k.Bit) != 0);
  t.Post();
}

}  // namespace

int LibraryFormatBits(const std::function<QVariant(const QString& field)>& value) {
  int bits = 0;
  // An invalid, null or false value leaves its bit clear; Headline and Newbefore set give 4 + 16 =
  // 20.
  for (const TFlag& k : kFlags)
    if (const QVariant v = value(QString::fromLatin1(k.Field)); v.isValid() && !v.isNull() && v.toBool()) bits |= k.Bit;
  return bits;
}

TFormatBoxes FormatBoxes(int format) {
  return {(format & fbLinecont) != 0, (format & fbNewbefore) != 0, (format & fbNewafter) != 0, (format & fbHeadline) != 0};
}

// Not a full inverse of FormatBoxes: 23 (1 + 2 + 4 + 16) comes back as 20.
int FormatOfBoxes(const TFormatBoxes& b) {
  return (b.Linecont ? fbLinecont : 0) | (b.NewBefore ? fbNewbefore : 0) | (b.NewAfter ? fbNewafter : 0) |
         (b.Headline ? fbHeadline : 0);
}

bool StoreFormatDefault(int format, TBausteinIcon typ, const QString& filename, TLibTable* bausteinTabelle,
                        TMemTable* formTabelle) {
  if (typ == icText) {
    TLibTable* t = bausteinTabelle;
    if (!t || !t->Active() || t->IsEmpty()) return false;
    if (t->AsString(QStringLiteral("Filename")) != QFileInfo(filename).fileName()) return false;
    SetFlags(*t, format);
    return true;
  }
  if (typ != icGrafik && typ != icTabelle && typ != icFormular) return false;
  TMemTable* t = formTabelle;
  if (!t || !t->Active() || t->IsEmpty()) return false;
  if (QStringLiteral("Formular: ") + t->FieldByName(QStringLiteral("Inhalt")).AsString() != filename) return false;
  SetFlags(*t, format);
  // The flags are already posted in memory at this point; if the write fails, the exception
  // reaches the caller while the table keeps them.
  TMemCsvFormat csv;
  csv.AnsiText = true;
  csv.SaveFiltered = true;
  QString reason;
  if (!fileio::WriteFileSafely(ResourceWriteFile(QStringLiteral("Form.adb"), false), csv.Save(*t), &reason))
    throw EGUIException(QStringLiteral("Die Datei \"Form.adb\" kann nicht geschrieben werden: %1").arg(reason));
  return true;
}
