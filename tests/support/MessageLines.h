#pragma once
// The message output collected as lines, for tests that read what a step reported. A terminating
// message is kept as a line too. Header only: shared/MessageOutput.h is in every test program.

#include <QColor>
#include <QString>
#include <QStringList>

#include "shared/MessageOutput.h"

struct TMessageLines : IMessageTarget {
  QStringList lines;
  void ShowPanel() override {}
  void AppendLine(const QString& line, const QColor&) override { lines << line; }
  void Clear() override {}
  void Terminate(const QString& text) override { lines << text; }
};
