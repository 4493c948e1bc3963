#pragma once
// "Drucken" of the library windows: a print preview of the grid as it is shown — the visible
// columns in their shown order under their captions, every row's texts.

#include <QString>
#include <memory>

class QTableView;
class QTextDocument;
class QWidget;

// The grid as a printable document: the title, then one table with a header row.
std::unique_ptr<QTextDocument> GridPrintDocument(const QTableView& grid, const QString& title);
// Opens the print preview of that document (modal); printing from it goes to the chosen printer.
void ShowGridPrintPreview(QWidget* parent, const QTableView& grid, const QString& title);
