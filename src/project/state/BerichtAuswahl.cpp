/*
 * Loads, saves, clears and renames the report modules of one variant, where number 0 stands for
 * the master data. A selection file is read in bounded size, parsed into the scratch table
 * LoadBerichtTabelle and checked there; only then are the old rows deleted and the new ones
 * appended. Deleting, counting and renaming go through CalcBerichtTabelle, appending through
 * BerichtTabelle, so the tables are refreshed between the steps. The column VarFilter tells whose
 * list a row belongs to. Loading and saving share the scratch table and leave it empty.
 */
#include "project/state/BerichtAuswahl.h"

#include "base/Cp1252.h"
#include "fileio/SafeFile.h"
#include "memtable/MemCsv.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/state/ProjektZustand.h"
#include "shared/AppFolders.h"
#include "shared/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const QString kInhalt = QStringLiteral("Inhaltsverzeichnis");
constexpr int kVariantModule = 4;  // icVariante
constexpr int kMaxTyp = 5;         // icFile

// The columns of a selection file, in the order they are written.
const QStringList& Columns() {
  // This list is also the set of header names a file may use and the set of fields copied in both
  // directions, so a new column must exist in all the tables involved.
  static const QStringList c = {QStringLiteral("ID"),        QStringLiteral("Typ"),       QStringLiteral("Baustein"),
                                QStringLiteral("Bezeichnung"), QStringLiteral("Variante"), QStringLiteral("SortOrder"),
                                QStringLiteral("Filename"),  QStringLiteral("Format"),    QStringLiteral("VarFilter")};
  return c;
}

QByteArray ReadBounded(const QString& file, const QString& what) {
  QFile f(file);
  if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly))
    throw EGUIException(QStringLiteral("%1 \"%2\" kann nicht gelesen werden.").arg(what, file));
  // The size is tested before reading, so an oversized file never gets into memory; exactly
  // 1,048,576 bytes still pass.
  if (f.size() > TBerichtAuswahl::kMaxFileBytes)
    throw EGUIException(QStringLiteral("%1 \"%2\" ist zu groß (mehr als %3 KB).").arg(what, file).arg(TBerichtAuswahl::kMaxFileBytes / 1024));
  return f.readAll();
}

// The column names of the header line (quotes removed, empty trailing field dropped).
QStringList HeaderNames(const QString& text) {
  const int end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  QStringList names = text.left(end < 0 ? text.size() : end).split(QLatin1Char(','));
  // A header such as "ID","Typ", with a closing comma splits into three parts, the last one empty;
  // only that one is dropped, and an empty name further inside is refused later as unknown.
  if (!names.isEmpty() && names.last().trimmed().isEmpty()) names.removeLast();
  for (QString& n : names) {
    n = n.trimmed();
    if (n.size() >= 2 && n.startsWith(QLatin1Char('"')) && n.endsWith(QLatin1Char('"'))) n = n.mid(1, n.size() - 2);
  }
  return names;
}

// A negative active variant falls back to 0, the master data.
int ShownVariant(const TProjektZustand& z) { return std::max(0, z.AktiveVariante()); }

bool InVariant(const TMemTable& t, int varNr) {
  const TMemField& f = t.FieldByName(QStringLiteral("VarFilter"));
  // Rows without a VarFilter belong to the master data.
  return (f.IsNull() ? 0 : f.AsInteger()) == varNr;
}

void RefreshViews(TProjektZustand& z) {
  if (z.PTabellen.BerichtTabelle.Active()) z.PTabellen.BerichtTabelle.Refresh();
}

}  // namespace

// Tells UTF-8 from ANSI by checking each multi-byte sequence. Pure ASCII gives false, which does
// no harm because both decodings read it alike.
bool IsUtf8WithNonAscii(const QByteArray& bytes) {
  bool nonAscii = false;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n;) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    nonAscii = true;
    int follow = 0;
    unsigned cp = 0;
    // The lead byte sets the number of following bytes and the first bits of the code point. C0,
    // C1 and F5 upwards can never start a valid sequence.
    if (c >= 0xC2 && c <= 0xDF) follow = 1, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) follow = 2, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) follow = 3, cp = c & 0x07;
    else return false;
    // Each following byte adds six bits: C3 BC gives 3, then (3 << 6) | 3C = FC, the letter ü. A
    // lone FC, which is ü in the ANSI code page, has already failed as a lead byte.
    for (int k = 1; k <= follow; ++k) {
      if (i + k >= n || (p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values beyond the last code point are not UTF-8.
    if ((follow == 2 && cp < 0x800) || (follow == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += follow + 1;
  }
  return nonAscii;
}

QString TBerichtAuswahl::VorgabeName(int digit) { return QStringLiteral("bervor%1.sel").arg(digit); }

void TBerichtAuswahl::ClearBerichtAuswahl(int varNr) {
  TMemTable& b = z_.PTabellen.CalcBerichtTabelle;
  if (!b.Active()) return;
  b.Refresh();
  b.First();
  while (!b.Eof()) {
    // The loop relies on Delete leaving the cursor on the following row; a Next after it would
    // skip one.
    if (InVariant(b, varNr)) b.Delete();
    else b.Next();
  }
  RefreshViews(z_);
}

void TBerichtAuswahl::LoadBerichtAuswahl(const QString& file, int varNr) {
  const QByteArray data = ReadBounded(file, QStringLiteral("Die Berichtauswahl"));
  const bool ansi = !IsUtf8WithNonAscii(data);
  // Only builds the exception; the callers throw it, after emptying the scratch table where it has
  // been filled.
  auto refuse = [&](const QString& why) {
    return EGUIException(QStringLiteral("Die Datei \"%1\" ist keine gültige Berichtauswahl: %2").arg(file, why));
  };
  // The header must name the columns of the report list, each once.
  const QString head = ansi ? cp1252::Decode(data.left(512)) : QString::fromUtf8(data.left(512));
  const QStringList names = HeaderNames(head);
  QSet<QString> seen;
  for (const QString& n : names) {
    // The match ignores case, and the set keeps the spelling of Columns(), so "typ" next to "Typ"
    // counts as a duplicate.
    const auto it = std::find_if(Columns().begin(), Columns().end(), [&](const QString& c) { return c.compare(n, Qt::CaseInsensitive) == 0; });
    if (it == Columns().end()) throw refuse(QStringLiteral("unbekannte Spalte \"%1\".").arg(n.left(40)));
    if (seen.contains(*it)) throw refuse(QStringLiteral("Spalte \"%1\" doppelt.").arg(*it));
    seen.insert(*it);
  }
  for (const char* needed : {"Typ", "Bezeichnung"})
    if (!seen.contains(QLatin1String(needed))) throw refuse(QStringLiteral("Spalte \"%1\" fehlt.").arg(QLatin1String(needed)));

  TMemTable& load = z_.PTabellen.LoadBerichtTabelle;
  load.EmptyTable();
  TMemCsvFormat format;
  // The parser must decode the data the same way as the header check above.
  format.AnsiText = ansi;
  format.RejectUnknownColumns = true;
  try {
    format.Load(load, data, QFileInfo(file).fileName());
  } catch (const std::exception& e) {
    load.EmptyTable();
    throw refuse(QString::fromUtf8(e.what()));
  }
  load.Refresh();
  // Exactly 2000 rows are still accepted.
  if (load.RecordCount() > kMaxRows) {
    load.EmptyTable();
    throw refuse(QStringLiteral("mehr als %1 Bausteine.").arg(kMaxRows));
  }
  // Every row must be a module this program knows.
  load.SortOn(QStringLiteral("SortOrder"));
  // The message counts modules in SortOrder, not in file order: line starts at 1 and is raised
  // before the check, so line - 1 is 1 for the first module.
  int line = 1;
  for (load.First(); !load.Eof(); load.Next()) {
    ++line;
    const TMemField& typ = load.FieldByName(QStringLiteral("Typ"));
    const QString name = load.FieldByName(QStringLiteral("Bezeichnung")).AsString();
    // A module passes with a kind from 0 to 5, a name that is not blank and has at most 120
    // characters, and a file name of at most 255.
    QString why;
    if (typ.IsNull() || typ.AsInteger() < 0 || typ.AsInteger() > kMaxTyp) why = QStringLiteral("unbekannte Bausteinart");
    else if (name.trimmed().isEmpty()) why = QStringLiteral("Baustein ohne Bezeichnung");
    else if (name.size() > 120 || load.FieldByName(QStringLiteral("Filename")).AsString().size() > 255)
      why = QStringLiteral("Bezeichnung oder Dateiname zu lang");
    if (!why.isEmpty()) {
      load.EmptyTable();
      throw refuse(QStringLiteral("%1 (Baustein %2).").arg(why).arg(line - 1));
    }
  }

  // The file is sound: its modules replace the variant's selection.
  ClearBerichtAuswahl(varNr);
  TMemTable& b = z_.PTabellen.BerichtTabelle;
  // The handler for new records is set aside so that Append does not run it on the copied rows. It
  // has to be put back on the normal path and on the error path.
  auto onNew = std::move(b.OnNewRecord);
  // A moved-from object need not be empty, hence the explicit reset.
  b.OnNewRecord = nullptr;
  try {
    for (load.First(); !load.Eof(); load.Next()) {
      const QString name = load.FieldByName(QStringLiteral("Bezeichnung")).AsString();
      if (varNr > 0 && name == kInhalt) continue;  // variant reports have no table of contents
      const TMemField& variante = load.FieldByName(QStringLiteral("Variante"));
      int shows = varNr;
      // In the master data a row with Variante 3 keeps 3 if variant 3 is valid and otherwise gets
      // 0; for varNr 2 every row gets 2.
      if (varNr == 0) shows = !variante.IsNull() && z_.VIsValid(variante.AsInteger()) ? variante.AsInteger() : 0;
      b.Append();
      for (const QString& c : Columns()) {
        const TMemField& from = load.FieldByName(c);
        if (!from.IsNull()) b.FieldByName(c).SetValue(from.Value());
      }
      // These three fields are set after the copy loop because it has just filled them with the
      // file's values.
      b.FieldByName(QStringLiteral("ID")).SetAsInteger(z_.GetNewID());
      b.FieldByName(QStringLiteral("Variante")).SetAsInteger(shows);
      b.FieldByName(QStringLiteral("VarFilter")).SetAsInteger(varNr);
      b.Post();
    }
  } catch (...) {
    // A half-filled row is discarded before the handler returns and the exception goes on.
    if (b.State() == dsInsert) b.Cancel();
    b.OnNewRecord = std::move(onNew);
    load.EmptyTable();
    throw;
  }
  b.OnNewRecord = std::move(onNew);
  load.EmptyTable();
  if (const QString list = ResourceFile(QStringLiteral("bchange.adt")); !list.isEmpty()) RenameBerichtItems(list, varNr);
  z_.SetModified(true);
}

int TBerichtAuswahl::LoadVorgabeWhereEmpty(int varNr, bool ownReport) {
  TMemTable& b = z_.PTabellen.CalcBerichtTabelle;
  if (!b.Active() || !z_.VIsValid(varNr)) return 0;
  // Counts the rows of v's list and collects the variants of its groups. A row counts as a group
  // when its name is in VariantenListe and its Variante is set.
  auto rowsOf = [&](int v) {
    QList<int> groups;  // the variants whose reports the groups of v's report take in
    int rows = 0;
    b.Refresh();
    for (b.First(); !b.Eof(); b.Next()) {
      if (!InVariant(b, v)) continue;
      ++rows;
      const TMemField& variante = b.FieldByName(QStringLiteral("Variante"));
      if (z_.Daten.VariantenListe.contains(b.FieldByName(QStringLiteral("Bezeichnung")).AsString()) && !variante.IsNull())
        groups << variante.AsInteger();
    }
    return std::make_pair(rows, groups);
  };
  // LoadBerichtAuswahl sets the changed flag, so its old value is kept here and restored on both
  // ways out.
  const bool modified = z_.Modified();
  int filled = 0;
  auto fill = [&](int v) {
    const QString vorgabe = ResourceFile(VorgabeName(v > 0 ? 2 : 3));
    // Without a default file the list stays empty and is not counted as filled.
    if (vorgabe.isEmpty()) return;
    LoadBerichtAuswahl(vorgabe, v);
    ++filled;
  };
  try {
    // A list the report page has shown is the user's, even when empty.
    const auto never = [&](int v) { return v >= 0 && v < TProjektZustand::kSlots && !z_.BerichtGezeigt[size_t(v)]; };
    if (ownReport && never(varNr) && rowsOf(varNr).first == 0) fill(varNr);
    // Read after the own report may have been filled, so groups from the default file count too.
    // Only this one level is followed, not the groups of a filled report.
    const QList<int> groups = rowsOf(varNr).second;
    // A group listed twice is not loaded again once its first fill has brought rows, because
    // rowsOf then finds them.
    for (const int g : groups)
      if (g != varNr && z_.VIsValid(g) && never(g) && rowsOf(g).first == 0) fill(g);
  } catch (...) {
    z_.SetModified(modified);
    throw;
  }
  z_.SetModified(modified);
  return filled;
}

void TBerichtAuswahl::SaveBerichtAuswahlFile(const QString& file) {
  TMemTable& b = z_.PTabellen.CalcBerichtTabelle;
  TMemTable& out = z_.PTabellen.LoadBerichtTabelle;
  out.EmptyTable();
  const int v = ShownVariant(z_);
  b.Refresh();
  for (b.First(); !b.Eof(); b.Next()) {
    if (!InVariant(b, v)) continue;
    const TMemField& typ = b.FieldByName(QStringLiteral("Typ"));
    // Rows without a kind are still written.
    if (!typ.IsNull() && typ.AsInteger() == kVariantModule) continue;
    out.Append();
    for (const QString& c : Columns())
      if (!b.FieldByName(c).IsNull()) out.FieldByName(c).SetValue(b.FieldByName(c).Value());
    out.Post();
  }
  out.SortOn(QStringLiteral("SortOrder"));
  const QByteArray data = TMemCsvFormat().Save(out);
  // The data is already in memory, so the scratch table is emptied before a failed write can
  // throw.
  out.EmptyTable();
  QString reason;
  if (!fileio::WriteFileSafely(file, data, &reason))
    throw EGUIException(QStringLiteral("Die Berichtauswahl \"%1\" kann nicht geschrieben werden: %2").arg(file, reason));
}

void TBerichtAuswahl::RenameBerichtItems() {
  const QString list = ResourceFile(QStringLiteral("bchange.adt"));
  if (!list.isEmpty()) RenameBerichtItems(list);
}

void TBerichtAuswahl::RenameBerichtItems(const QString& listFile) { RenameBerichtItems(listFile, ShownVariant(z_)); }

void TBerichtAuswahl::RenameBerichtItems(const QString& listFile, int v) {
  const QByteArray data = ReadBounded(listFile, QStringLiteral("Die Liste"));
  const QString text = IsUtf8WithNonAscii(data) ? QString::fromUtf8(data) : cp1252::Decode(data);
  QList<QPair<QString, QString>> renames;
  for (const QString& raw : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
    const int eq = raw.indexOf(QLatin1Char('='));
    // Skips lines without "=" and lines with nothing before it.
    if (eq <= 0) continue;
    // The first "=" separates, so A=B=C renames A to "B=C". The new name is cut to the 120
    // characters that loading accepts.
    renames.append({raw.left(eq), raw.mid(eq + 1).left(120)});
  }
  if (renames.isEmpty()) return;
  TMemTable& b = z_.PTabellen.CalcBerichtTabelle;
  if (!b.Active()) return;
  bool changed = false;
  b.Refresh();
  for (b.First(); !b.Eof(); b.Next()) {
    if (!InVariant(b, v)) continue;
    TMemField& name = b.FieldByName(QStringLiteral("Bezeichnung"));
    QString n = name.AsString();
    for (const auto& [from, to] : renames)
      if (n == from) n = to;
    // Compares the end result: with A=B followed by B=A the name A returns to itself, and the row
    // is not edited.
    if (n == name.AsString()) continue;
    b.Edit();
    name.SetAsString(n);
    b.Post();
    changed = true;
  }
  if (changed) RefreshViews(z_);
}
