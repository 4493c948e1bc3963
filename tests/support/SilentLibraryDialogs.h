#pragma once
// Library dialogs for tests: errors and notes are dropped, every question is answered "yes".
#include "components/library/LibraryDialogs.h"

class TSilentDialogs : public ILibraryDialogs {
 public:
  void Error(const QString&) override {}
  bool Confirm(const QString&) override { return true; }
  void Information(const QString&) override {}
};
