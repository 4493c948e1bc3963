// The visible columns of the project window's grids carry German captions: the delivered samples
// and the reference projects opened as a user opens them, each grid bound to its table, and no
// shown header is the stored field name unless that name is its caption, no two columns of a grid
// share a caption and every caption fits its column. Fields shown beside a control of the window
// take that control's caption. A column that links to another record shows that record's name.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>

#include "../frame/FrameFixture.h"
#include "TestSupport.h"
#include "app/Main.h"
#include "app/project/Projekt.h"
#include "app/project/SpaltenTitel.h"
#include "dataui/DataGrid.h"
#include "memtable/MemTableModel.h"
#include "project/tables/ProjektTabellenKinds.h"

namespace {

class GridCaptions : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GridCaptions, EveryShownColumnHasAGermanCaption) {
  StartMain();
  AnswerModals([](QWidget* modal) {
    if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
  }, 50);
  const QString prj = home.filePath("Projekt.prj");
  ASSERT_TRUE(QFile::copy(QString::fromUtf8(GetParam()), prj));
  main->OpenFile(prj);
  auto* w = ActiveProject();
  ASSERT_NE(w, nullptr);
  QStringList raw, cut, twice, numbers;
  for (TDataGrid* grid : w->findChildren<TDataGrid*>()) {
    if (!grid->Model())
      if (auto* source = qobject_cast<TMemDataSource*>(grid->property("PageSource").value<QObject*>())) grid->SetDataSource(source);
    if (!grid->Model()) continue;
    QHash<QString, QString> seen;  // caption -> field
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    for (int c = 0; c < grid->Model()->columnCount(); ++c) {
      if (grid->isColumnHidden(c)) continue;
      const QString field = grid->FieldOfColumn(c);
      const QString header = grid->Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
      // Two columns never share a caption (the special proofs' sheets name their fields alike).
      if (seen.contains(header)) twice << QStringLiteral("%1 %2: %3, %4").arg(grid->objectName(), header, seen.value(header), field);
      seen.insert(header, field);
      // A caption reads whole at its column's width.
      if (fm.horizontalAdvance(header) + 6 > grid->horizontalHeader()->sectionSize(c))
        cut << QStringLiteral("%1 %2 (%3 px)").arg(grid->objectName(), header).arg(fm.horizontalAdvance(header));
      // A field named by its own caption shows it as it stands ("Bezeichnung", "Zone").
      if (header == field && (!grid->DefaultHeader || grid->DefaultHeader(field) != field)) raw << QStringLiteral("%1 %2").arg(grid->objectName(), field);
      // A column that links to another record shows that record's name, not its number.
      const bool link = field == QLatin1String("Zone") || field.startsWith(QLatin1String("Zone ")) || field == QLatin1String("AirZoneLink") ||
                        field == QLatin1String("BauteilNr") || (field.endsWith(QLatin1String("ID")) && field != QLatin1String("ID") && !field.endsWith(QLatin1String("UID")));
      if (!link) continue;
      const int f = grid->DataSet()->FieldByName(field).Index();
      for (int row = 0; row < grid->Model()->rowCount(); ++row) {
        const QVariant stored = grid->DataSet()->RowValue(row, f);
        if (stored.isNull() || stored.toInt() == 0) continue;
        if (grid->CellText(row, field) == stored.toString())
          numbers << QStringLiteral("%1 %2: %3").arg(grid->objectName(), field, stored.toString());
      }
    }
  }
  // The project record's own fields take the captions of the project page's controls.
  TDataGrid* projekt = w->Grid(101);
  ASSERT_NE(projekt, nullptr);
  const int kapital = projekt->ColumnOfField(QStringLiteral("Eigenkapital"));
  ASSERT_GE(kapital, 0);
  EXPECT_EQ(projekt->Model()->headerData(kapital, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Eigenkapital [€]"));
  // Residential and non-residential profile dialogs name the profile's values differently; the
  // value fields of a services row (their meaning depends on the row's kind) stay hidden.
  TDataGrid* zonen = w->Grid(kindZonen);
  ASSERT_NE(zonen, nullptr);
  const int em = zonen->ColumnOfField(QStringLiteral("UPEm"));
  ASSERT_GE(em, 0);
  const bool wohnen = QString::fromUtf8(GetParam()).contains(QStringLiteral("infamilienhaus"));
  EXPECT_EQ(zonen->Model()->headerData(em, Qt::Horizontal, Qt::DisplayRole).toString(),
            wohnen ? QStringLiteral("Nutzerstrombedarf [Wh/m²d]") : QStringLiteral("Wartungswert der Beleuchtungsstärke [lx]"));
  if (TDataGrid* technik = w->Grid(kindEnergie); technik && technik->Model()) {
    const int w1 = technik->ColumnOfField(QStringLiteral("W1"));
    EXPECT_TRUE(w1 < 0 || technik->isColumnHidden(w1));
  }
  // A thermal bridge belongs to an element, which its column "Zone" holds and offers.
  if (TDataGrid* wb = w->Grid(kindWBruecken); wb && wb->Model()) {
    const int c = wb->ColumnOfField(QStringLiteral("Zone"));
    ASSERT_GE(c, 0);
    EXPECT_EQ(wb->Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("zug. Bauteil"));
  }
  EXPECT_TRUE(twice.isEmpty()) << twice.join("\n").toStdString();
  EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
  EXPECT_TRUE(raw.isEmpty()) << raw.size() << "\n" << raw.join("\n").toStdString();
  numbers.removeDuplicates();
  EXPECT_TRUE(numbers.isEmpty()) << numbers.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Projekte, GridCaptions,
                         ::testing::Values(KALORAD_FIXTURES "/projects/einfamilienhaus.prj", KALORAD_FIXTURES "/projects/buero-10-zonen.prj",
                                           KALORAD_SOURCE_RESOURCES "/Projekte/Bürogebäude.prj",
                                           KALORAD_SOURCE_RESOURCES "/Projekte/Einfamilienhaus Gas-Brennwertkessel.prj",
                                           KALORAD_SOURCE_RESOURCES "/Projekte/Einfamilienhaus Luft-Wasser-Wärmepumpe.prj"));

}  // namespace
