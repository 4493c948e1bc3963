#pragma once
// The search dialog of a library window: its records under group nodes, one chosen by OK or a
// double click.

#include <QtGlobal>
#include <optional>

class QDialog;
class QTreeWidget;

// Lays `tree` out in `dlg` with "OK" and "Abbrechen" and runs the dialog. The records are the
// items below the top-level group nodes, each with its bookmark under Qt::UserRole; a double click
// on one chooses it. The chosen record's bookmark, none where the dialog was cancelled or a group
// node was current.
std::optional<qint64> ChooseRecordInTree(QDialog& dlg, QTreeWidget* tree);
