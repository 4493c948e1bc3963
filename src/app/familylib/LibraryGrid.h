#pragma once
// What the grids of the library windows share: rows striped while "zweifarbige Tabellen verwenden"
// is on, and a per-user layout file (column order, widths, hidden columns, sort column) in the
// configuration folder, read when the window is created and written when it closes. A missing or
// unreadable layout file leaves the grid as designed.

#include <QString>
#include <QTableWidgetItem>
#include <functional>

class QWidget;

class QTableView;
class QTableWidget;
class TLibTable;

// A cell that sorts by a stored value: numbers as numbers, texts in the German order, empty
// cells last.
class TLibraryGridItem : public QTableWidgetItem {
public:
  TLibraryGridItem(const QString& text, const QVariant& sortValue);
  bool operator<(const QTableWidgetItem& other) const override;
};

// A click on a column header sorts the list by it, a second click the other way round; `sorted`
// runs after each such sort (to select the current record's row). Until a header is clicked the
// rows keep the table's order.
void EnableLibraryGridSort(QTableWidget* grid, std::function<void()> sorted);
// Orders the rows by the header's sort column, if there is one (after the rows were filled).
void SortLibraryGrid(QTableWidget* grid);
// After a layout was restored: false (and no sort column) for a layout stored before the list
// could be sorted, whose rows must then keep the table's order.
bool KeepRestoredSortColumn(QTableWidget* grid);
// Restores the layout file of a list that `fill` fills: its rows ordered by the stored sort
// column and `reselect` showing the current record again, or, for a layout stored before the list
// could be sorted, filled again in the table's order. False when no layout was stored.
bool RestoreSortedLibraryGrid(QTableWidget* grid, const QString& name, const std::function<void()>& fill,
                              const std::function<void()>& reselect);

// Moves the table to the record of `bookmark` (to its first record where there is no such one) and
// makes that record's row current in the grid, whose first column holds each row's bookmark under
// Qt::UserRole; the grid's signals are blocked meanwhile.
void SelectLibraryGridRecord(TLibTable& t, QTableWidget* grid, qint64 bookmark);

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
