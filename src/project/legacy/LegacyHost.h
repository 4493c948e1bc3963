#pragma once
// What the conversion of project files of the earlier program generation needs of the program:
// its boxes and save dialog, its folders, and the material and component-type libraries. The
// defaults answer like a user who declines everything; tests and the program override them.

#include "components/library/AlteBauteile.h"
#include "project/storage/ProjektHost.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

// AskYesNo (caption "Bestätigung") and ShowError (caption "Fehler") come from IProjektDialogs.
class ILegacyHost : public IProjektDialogs {
public:
  // Box captioned "Hinweis" with OK.
  virtual void ShowHint(const QString& /*text*/) {}
  // Plain box with OK.
  virtual void ShowMessage(const QString& /*text*/) {}
  // The save dialog "Projekt speichern" ("Projekte (*.prj)|*.prj", asks before overwriting) in
  // the folder; empty when cancelled.
  virtual QString ChooseSaveFile(const QString& /*folder*/) { return {}; }
  virtual QString BackPath() const { return {}; }
  virtual QString TempDir() const { return {}; }
  // "BMP/white.jpg" of the resource folder; empty: a white picture is made.
  virtual QString WhitePicturePath() const { return {}; }
  virtual ILegacyLibrary& Library() { return library_; }

private:
  ILegacyLibrary library_;
};
