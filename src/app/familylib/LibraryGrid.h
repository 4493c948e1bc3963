#pragma once
// What the grids of the library windows share: rows striped while "zweifarbige Tabellen verwenden"
// is on, and a per-user layout file (column order, widths, hidden columns, sort column) in the
// configuration folder, read when the window is created and written when it closes. A missing or
// unreadable layout file leaves the grid as designed.

#include <QString>
#include <functional>

class QWidget;

class QTableView;

// The light blue of striped rows ($FFFBF0 in blue-green-red notation).
inline constexpr unsigned kLibraryStripeRgb = 0xF0FBFF;

// Stripes every second row when the setting is on (white rows otherwise).
void ApplyLibraryStriping(QTableView* grid);
void ApplyLibraryStriping(QTableView* grid, bool striped);

// The layout file of that name in the per-user configuration folder; empty without that folder.
QString LibraryGridLayoutFile(const QString& name);
// True when a stored layout was applied.
bool RestoreLibraryGridLayout(QTableView* grid, const QString& name);
void SaveLibraryGridLayout(const QTableView* grid, const QString& name);

// Runs `action` when the window (an MDI sub-window) is asked to close.
void CallOnClose(QWidget* window, std::function<void()> action);
