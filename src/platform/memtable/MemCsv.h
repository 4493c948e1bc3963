#pragma once
// CSV stream format of the project tables.
//
// Writing: UTF-8 without byte-order mark; a header line of the quoted names of all stored
// columns (calculated fields left out); one line per record in the view's order; "," between
// fields and after the last one; CR LF after every line. Non-empty values are quoted with inner
// quotes doubled, null values written as nothing. In text and memo values CR, LF, "%" and NUL
// are written as "%c", "%n", "%%" and "%0". Booleans "True"/"False", numbers with "." and at
// most 15 significant digits, dates "dd/mm/yyyy", times "HH:nn:ss", date-times
// "dd/mm/yyyy HH:nn:ss" (the time left out at midnight), blobs in the 6-bit text encoding
// (BlobToText).
//
// Reading: a line ends at CR, LF or NUL; a quoted value may span lines (joined by LF); columns
// are matched by name without regard to case; a column the table lacks is ignored, a column the
// file lacks stays null; only "True" is true; "INF", "NAN" and their negatives read as null.
// A value that cannot be converted, a line with the wrong number of fields or undecodable blob
// text raises EMemTableError naming the table and the line, and nothing of the file is loaded.

#include "memtable/MemTypes.h"

#include "memtable/MemCell.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Records read from a file, each with one value per store column, not yet in a table.
using TMemCsvRows = std::vector<TMemRow>;

// What the reader needs of a table: its fields with their store columns. Taken on the table's
// thread; a copy can then be used on any thread.
struct TMemCsvColumns {
  struct TField {
    QString Name;
    TFieldKind Kind = fkData;
    TFieldType Type = ftUnknown;
    int Column = -1;
    bool operator==(const TField&) const = default;
  };
  QString TableName;
  size_t Width = 0;  // columns of the store
  std::vector<TField> Fields;

  bool UniqueNames = true;  // no two fields share a name without regard to case

  static TMemCsvColumns Of(const TMemTable& table);
  // The first field of that name without regard to case, as TMemTable::FindField; tried first at
  // position `hint`.
  const TField* Find(const QString& name, size_t hint = 0) const;
  // The table has these fields in these columns (its name aside).
  bool Fit(const TMemTable& table) const;
};

// The long memo texts of the files of one load: a text whose bytes were read before is the string
// made then (the variants of a project hold copies of the same construction memos). It is decoded
// once, the tables share its characters, and a reader of the tables knows equal memos by their
// address. Parses on several threads may use one store.
class TMemCsvTexte {
public:
  // Shorter texts are decoded where they stand.
  static constexpr std::size_t kAbLaenge = 256;
  // The text of a memo cell's file bytes (UTF-8 with the dialect's escapes).
  QString Text(std::string_view bytes);

private:
  struct THash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const;
  };
  std::mutex m_mutex;
  std::unordered_map<std::string, QString, THash, std::equal_to<>> m_texte;
};

class TMemCsvFormat {
public:
  // Where long memo texts are shared beyond one file (null: within the file only). Used by Load
  // and Parse, never by Save; for UTF-8 files only.
  TMemCsvTexte* Texte = nullptr;
  // Write the records that the view's filter hides as well (the range still applies).
  bool SaveFiltered = false;
  // Refuse a header naming a column the table does not have (default: ignore it).
  bool RejectUnknownColumns = false;
  // Text in the Windows ANSI code page (Windows-1252) instead of UTF-8, for delivered reference
  // files; characters the code page lacks are written as "?".
  bool AnsiText = false;

  QByteArray Save(const TMemTable& table) const;
  // Appends the file's records to the table (through its store, without events). `sourceName`
  // names the file in error texts (default: the table's name).
  void Load(TMemTable& table, const QByteArray& data, const QString& sourceName = QString()) const;
  // Load without the table: the file's records for a table of these columns, or nothing for an
  // empty file, with the same errors as Load. Touches no table, so it may run on another thread;
  // the records go in with TMemTable::AppendLoadedRecords.
  std::optional<TMemCsvRows> Parse(const TMemCsvColumns& columns, const QByteArray& data,
                                   const QString& sourceName = QString()) const;
};

// The 6-bit printable encoding of raw bytes used for blob values, and its inverse (false when
// the text is not a valid encoding).
QByteArray BlobToText(const QByteArray& bytes);
bool TextToBlob(const QByteArray& text, QByteArray& bytes);
