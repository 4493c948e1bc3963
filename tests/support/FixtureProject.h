#pragma once
// Opening a project of tests/fixtures/projects as the program opens a file.
// Header only: include it in a test program that links the project layer or one above it.

#include <QFile>
#include <QTemporaryDir>

#include "project/state/ProjektZustand.h"
#include "project/storage/ProjektDatei.h"

// Copies "<fixtures>/projects/<fixture>" into `dir` as `name` and opens it into `z`, every variant
// counted as calculated.
inline void OpenFixtureProject(TProjektZustand& z, const char* fixture, const QTemporaryDir& dir,
                               const QString& name = QStringLiteral("p.prj")) {
  const QString file = dir.filePath(name);
  QFile::remove(file);
  QFile::copy(QStringLiteral(KALORAD_FIXTURES "/projects/") + QString::fromLatin1(fixture), file);
  z.Daten.SetFileName(file);
  TProjektDatei(z, z.Daten).LoadProjekt();
  z.VarIsDirty.fill(false);
}
