#include "app/familylib/GridPrint.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVector>
#include <algorithm>

namespace {

constexpr int kPortraitColumns = 8;

// The visible columns in their shown order.
QVector<int> ShownColumns(const QTableView& grid) {
  QVector<int> columns;
  if (!grid.model()) return columns;
  for (int visual = 0; visual < grid.horizontalHeader()->count(); ++visual) {
    const int logical = grid.horizontalHeader()->logicalIndex(visual);
    if (logical >= 0 && !grid.isColumnHidden(logical)) columns << logical;
  }
  return columns;
}

}  // namespace

bool GridPrintLandscape(const QTableView& grid) { return ShownColumns(grid).size() > kPortraitColumns; }

std::unique_ptr<QTextDocument> GridPrintDocument(const QTableView& grid, const QString& title) {
  auto doc = std::make_unique<QTextDocument>();
  QFont font = doc->defaultFont();
  font.setPointSizeF(8);
  doc->setDefaultFont(font);
  // A number split over two lines reads as two numbers.
  QTextOption wrap = doc->defaultTextOption();
  wrap.setWrapMode(QTextOption::WordWrap);
  doc->setDefaultTextOption(wrap);
  const QAbstractItemModel* model = grid.model();
  const QVector<int> columns = ShownColumns(grid);
  QTextCursor c(doc.get());
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  c.insertText(title, bold);
  if (columns.isEmpty()) return doc;
  c.insertBlock();
  const int rows = model->rowCount();
  QTextTableFormat format;
  format.setBorder(0.5);
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setCellSpacing(0);
  format.setCellPadding(2);
  format.setHeaderRowCount(1);
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  double shown = 0;
  for (int column : columns) shown += std::max(1, grid.horizontalHeader()->sectionSize(column));
  QVector<QTextLength> widths;
  for (int column : columns)
    widths << QTextLength(QTextLength::PercentageLength, 100.0 * std::max(1, grid.horizontalHeader()->sectionSize(column)) / shown);
  format.setColumnWidthConstraints(widths);
  QTextTable* table = c.insertTable(rows + 1, int(columns.size()), format);
  for (int i = 0; i < columns.size(); ++i) {
    table->cellAt(0, i).firstCursorPosition().insertText(model->headerData(columns[i], Qt::Horizontal).toString(), bold);
    for (int r = 0; r < rows; ++r)
      table->cellAt(r + 1, i).firstCursorPosition().insertText(model->data(model->index(r, columns[i])).toString());
  }
  return doc;
}

void ShowGridPrintPreview(QWidget* parent, const QTableView& grid, const QString& title) {
  const std::unique_ptr<QTextDocument> doc = GridPrintDocument(grid, title);
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  printer.setPageOrientation(GridPrintLandscape(grid) ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Druckvorschau"));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&doc](QPrinter* p) { doc->print(p); });
  dialog.exec();
}
