// The grid's shown values: texts in place of stored values, columns of their own, ordering by a
// shown value, and the footer summaries following every change of the rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include "dataui/DataGrid.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

namespace {

void Add(TMemTable& t, int id, double wert, bool eigen) {
  t.Append();
  t.FieldByName("ID").SetAsInteger(id);
  t.FieldByName("Wert").SetAsFloat(wert);
  t.FieldByName("Eigen").SetAsBoolean(eigen);
  t.Post();
}

QList<int> Ids(TMemTable& t) {
  QList<int> ids;
  for (int r = 0; r < t.RecordCount(); ++r) ids << t.RowValue(r, "ID").toInt();
  return ids;
}

}  // namespace

TEST(DataGrid, ShownValuesSortValuesAndFooters) {
  TMemTable t("Werte");
  t.AddFieldDef({"ID", ftInteger});
  t.AddFieldDef({"Wert", ftFloat});
  t.AddFieldDef({"Eigen", ftBoolean});
  t.CreateTable();
  // Rows marked "Eigen" show and sort by ten times their value.
  Add(t, 1, 3.0, false);
  Add(t, 2, 0.5, true);
  Add(t, 3, 4.0, false);

  QWidget page;
  auto* l = new QVBoxLayout(&page);
  auto* grid = new TDataGrid(&page);
  l->addWidget(grid);
  TMemDataSource src;
  src.SetDataSet(&t);
  grid->SetDataSource(&src);
  auto zehnfach = [](const TMemTable& v, int row) -> std::optional<QString> {
    if (!v.RowValue(row, "Eigen").toBool()) return std::nullopt;
    return QString::number(v.RowValue(row, "Wert").toDouble() * 10);
  };
  grid->SetDisplayText("Wert", zehnfach);
  grid->AddShownColumn("Doppelt", "Doppelt [-]", [](const TMemTable& v, int row) -> std::optional<QString> {
    return QString::number(v.RowValue(row, "Wert").toDouble() * 2);
  });
  grid->SetSortValue("Wert", [](const TMemTable& v, const TMemRow& values) -> QVariant {
    const double w = v.ValueIn(values, "Wert").toDouble();
    return v.ValueIn(values, "Eigen").toBool() ? w * 10 : w;
  });
  grid->SetFooterCount("ID", [](int n) { return QString::number(n) + " Zeilen"; });
  grid->SetFooterSum("Wert", [](double s) { return QString::number(s); });
  grid->SetFooter("Doppelt", [](const TMemTable& v) { return QString::number(v.RecordCount() * 2); });
  page.show();

  // Texts: the hook where it answers, the stored value elsewhere; the stored value is untouched.
  EXPECT_EQ(grid->CellText(1, "Wert"), "5");
  EXPECT_EQ(grid->CellText(0, "Wert"), "3");
  EXPECT_DOUBLE_EQ(t.RowValue(1, "Wert").toDouble(), 0.5);
  // The own column comes after the fields, read-only, with its header.
  const int c = grid->ColumnOfField("Doppelt");
  EXPECT_EQ(c, t.FieldCount());
  EXPECT_EQ(grid->FieldOfColumn(c), "Doppelt");
  EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), "Doppelt [-]");
  EXPECT_EQ(grid->CellText(2, "Doppelt"), "8");
  EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, c)) & Qt::ItemIsEditable);

  // Ordered by the shown value (5 for row 2), also for a record posted into the sorted view,
  // and a search on the field still finds its record.
  t.SortOn("Wert");
  EXPECT_EQ(Ids(t), (QList<int>{1, 3, 2}));
  Add(t, 4, 0.45, true);  // shows 4,5
  EXPECT_EQ(Ids(t), (QList<int>{1, 3, 4, 2}));
  EXPECT_TRUE(t.Locate("Wert", 0.5));
  EXPECT_EQ(t.FieldByName("ID").AsInteger(), 2);
  t.SortOn("Wert", ixDescending);
  EXPECT_EQ(Ids(t), (QList<int>{2, 4, 3, 1}));

  // The footer sits under the grid and follows appends, edits and filters.
  ASSERT_NE(grid->Footer(), nullptr);
  EXPECT_EQ(l->indexOf(grid->Footer()), l->indexOf(grid) + 1);
  EXPECT_EQ(grid->FooterText("ID"), "4 Zeilen");
  EXPECT_EQ(grid->FooterText("Wert"), "7.95");
  EXPECT_EQ(grid->FooterText("Doppelt"), "8");
  ASSERT_TRUE(t.Locate("ID", 1));
  t.Edit();
  t.FieldByName("Wert").SetAsFloat(1.0);
  t.Post();
  EXPECT_EQ(grid->FooterText("Wert"), "5.95");
  t.SetFilter("ID < 3");
  t.SetFiltered(true);
  EXPECT_EQ(grid->FooterText("ID"), "2 Zeilen");
  EXPECT_TRUE(grid->FooterText("Eigen").isEmpty());
}

// A caption longer than the default column width widens its column (up to a limit), so the
// consultant reads "Nettogrundfläche [m²]" and not "togrundfläche [m"; short captions keep the
// default width, and a saved layout still restores its own widths.
TEST(DataGrid, ColumnsAreAsWideAsTheirCaptions) {
  TMemTable t("Raeume");
  t.AddFieldDef({"ID", ftInteger});
  t.AddFieldDef({"Flaeche", ftFloat});
  t.AddFieldDef({"Lang", ftString, 20});
  t.CreateTable();
  TDataGrid grid;
  TMemDataSource src;
  src.SetDataSet(&t);
  grid.SetHeaders({{"Flaeche", "Nettogrundfläche [m²]"},
                   {"Lang", "eine sehr lange Spaltenüberschrift, die über jede sinnvolle Breite hinausgeht"}});
  grid.SetDataSource(&src);
  QHeaderView* h = grid.horizontalHeader();
  QFont bold = h->font();
  bold.setBold(true);
  const int caption = QFontMetrics(bold).horizontalAdvance(QStringLiteral("Nettogrundfläche [m²]"));
  EXPECT_GT(h->sectionSize(grid.ColumnOfField("Flaeche")), caption);
  EXPECT_EQ(h->sectionSize(grid.ColumnOfField("ID")), h->defaultSectionSize());
  EXPECT_EQ(h->sectionSize(grid.ColumnOfField("Lang")), 440);
  const QByteArray layout = [&] {
    h->resizeSection(grid.ColumnOfField("Flaeche"), 60);
    return grid.SaveLayout();
  }();
  grid.SetHeaders({{"Flaeche", "Nettogrundfläche [m²]"}});  // a new binding fits the captions again
  EXPECT_GT(h->sectionSize(grid.ColumnOfField("Flaeche")), caption);
  ASSERT_TRUE(grid.RestoreLayout(layout));
  EXPECT_EQ(h->sectionSize(grid.ColumnOfField("Flaeche")), 60);
}

// A grid that allows row dragging picks up the pressed row when the mouse moves on with the
// button held (the program then moves the row where it is dropped); it does not drag-select the
// rows passed over, which left no way to reorder rows with the mouse.
TEST(DataGrid, PressedRowIsPickedUpForMoving) {
  TMemTable t("Bericht");
  t.AddFieldDef({"ID", ftInteger});
  t.AddFieldDef({"Wert", ftFloat});
  t.AddFieldDef({"Eigen", ftBoolean});
  t.CreateTable();
  for (int id = 1; id <= 3; ++id) Add(t, id, id, false);
  TDataGrid grid;
  TMemDataSource src;
  src.SetDataSet(&t);
  grid.SetDataSource(&src);
  grid.SetRowDragging(true);
  grid.resize(400, 200);
  grid.show();
  EXPECT_TRUE(grid.model()->flags(grid.model()->index(2, 0)) & Qt::ItemIsDragEnabled);

  auto send = [&grid](QEvent::Type type, int row, Qt::MouseButtons buttons) {
    const QRect cell = grid.visualRect(grid.model()->index(row, 1));
    const QPointF at = cell.center();
    QMouseEvent e(type, at, grid.viewport()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &e);
  };
  send(QEvent::MouseButtonPress, 2, Qt::LeftButton);
  send(QEvent::MouseMove, 1, Qt::LeftButton);
  send(QEvent::MouseMove, 0, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, 0, Qt::NoButton);
  EXPECT_EQ(grid.SelectedRows(), (QList<int>{2}));
}
