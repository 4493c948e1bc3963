#pragma once
// The file of a text block: a bare file name inside the text folder. What may be typed into the
// name, whether a chosen file lies in the text folder itself, and the file's path (never outside
// the folder, whatever a stored name holds).

#include <QChar>
#include <QString>

namespace baustein {

// Characters the file-name field accepts: control keys backspace, tab and return, "-", ".", "_",
// digits, A-Z, a-z and the German letters.
bool DateinameZeichen(QChar c);

// The chosen file's folder (fully expanded) is the text folder, ignoring letter case.
bool ImTextOrdner(const QString& chosenFile, const QString& txtPath);

// The block's file in the text folder (only the name part of `fileName` counts); empty for an
// empty or unusable name.
QString Pfad(const QString& txtPath, const QString& fileName);

// Creates an empty file at `path` when there is none; true when it was created.
bool LeereDateiAnlegen(const QString& path);

}  // namespace baustein
