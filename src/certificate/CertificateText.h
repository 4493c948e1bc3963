#pragma once
// The page text file of a certificate edition: plain text lines addressed by number, checked
// against the digest the program carries for the delivered file.

#include <QString>
#include <QStringList>

#include "certificate/CertificateContext.h"

namespace certificate {

// Lines of a text file: a byte-order mark selects UTF-8 or UTF-16, otherwise Windows-1252; lines
// end at CR LF, CR or LF. Throws EOutputException when the file cannot be read.
QStringList LoadTextLines(const QString& path);
// The digest of the lines, each followed by CR LF (so line ends do not matter).
QString TextDigest(const QStringList& lines);
// The digest expected of an edition's delivered file.
QString ExpectedDigest(TEdition e);
// Loads the edition's file from the resource folder and checks it; a differing digest raises
// EInternException "Interner Fehler! Hash von \"<file>\" ist nicht korrekt!".
QStringList LoadCertificateText(TEdition e, const QString& path);

}  // namespace certificate
