#pragma once
// "Drucken" of the library windows: a print preview of the grid as it is shown — the visible
// columns in their shown order under their captions, every row's texts.

#include <QString>
#include <memory>

class QTableView;
class QTextDocument;
class QWidget;

// The grid as a printable document: the title, then one table with a header row over the page's
// width, its columns in the proportions of the shown ones; a cell breaks between words only.
std::unique_ptr<QTextDocument> GridPrintDocument(const QTableView& grid, const QString& title);
// Lists of more columns than a portrait page takes readably print on landscape pages.
bool GridPrintLandscape(const QTableView& grid);
// Opens the print preview of that document (modal); printing from it goes to the chosen printer.
void ShowGridPrintPreview(QWidget* parent, const QTableView& grid, const QString& title);
