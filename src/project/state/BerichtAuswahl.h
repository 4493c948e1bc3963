#pragma once
// The report selection of a project: the modules of the report list `BerichtTabelle` that one
// variant's report (or the master data's) contains, and the selection files "*.sel" that keep a
// selection for other projects. A selection file is the report list in the project CSV dialect
// (header and the nine columns), ordered by "SortOrder", without variant modules (kind 4).
//
// Selection files come from outside: they are bounded and checked whole before the list is
// touched, so a broken file is refused with a message and the current selection stays.

#include <QString>

class TProjektZustand;

class TBerichtAuswahl {
public:
  explicit TBerichtAuswahl(TProjektZustand& z) : z_(z) {}

  // Limits of a selection file: far above any report the libraries can offer.
  static constexpr qint64 kMaxFileBytes = 1 << 20;
  static constexpr int kMaxRows = 2000;

  // The default selection of new projects in the resource folder: "bervor" + digit + ".sel"
  // (3 the master data, 2 the variants, 5 a new residential project).
  static QString VorgabeName(int digit);

  // Replaces the selection of variant `varNr` with the file's modules: each gets a new project ID;
  // in a variant every module shows that variant and the table of contents is left out; in the
  // master data a module of a variant the project lacks shows the master data. The names are
  // then renamed by the rename list. Raises EGUIException (nothing changed) for a file that cannot
  // be read, is too large or is not a selection.
  void LoadBerichtAuswahl(const QString& file, int varNr);
  // The report of variant `varNr` and the reports its variant groups take in, each where it has
  // no module yet: filled from the default selection of the resource folder, as the report page
  // does when it is shown, so that a report written before that page was ever shown has the same
  // modules. A list the page has shown (`BerichtGezeigt`) stays as the user left it, empty too. Writing a report changes nothing the user made: the project's changed flag stays as
  // it was. With `ownReport` false only the groups' reports are filled. Returns the number of
  // reports filled; raises EGUIException for a broken default file.
  int LoadVorgabeWhereEmpty(int varNr, bool ownReport = true);
  // Writes the shown selection (the active variant's) to the file, without variant modules.
  void SaveBerichtAuswahlFile(const QString& file);
  // Deletes every module of the variant's selection.
  void ClearBerichtAuswahl(int varNr);
  // Renames the shown modules by the list "bchange.adt" of the resource folder (lines
  // old=new, applied in order, so replacements chain); no list, nothing to rename.
  void RenameBerichtItems();
  void RenameBerichtItems(const QString& listFile);

private:
  void RenameBerichtItems(const QString& listFile, int varNr);
  TProjektZustand& z_;
};

// Text of a file from outside: UTF-8 when its bytes are valid UTF-8 with at least one
// non-ASCII character, else the Windows ANSI code page.
bool IsUtf8WithNonAscii(const QByteArray& bytes);
