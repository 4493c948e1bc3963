#include "app/familylib/LibraryGrid.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QPalette>
#include <QSettings>
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>

#include "app/settings/Einstellungen.h"
#include "librarydb/LibTable.h"
#include "shared/AppFolders.h"

namespace {

const QString kSection = QStringLiteral("Grid");

}  // namespace

void ApplyLibraryStriping(QTableView* grid, bool striped) {
  if (!grid) return;
  QPalette p = grid->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::AlternateBase, QColor::fromRgb(kLibraryStripeRgb));
  grid->setPalette(p);
  grid->setAlternatingRowColors(striped);
}

void ApplyLibraryStriping(QTableView* grid) { ApplyLibraryStriping(grid, frmEinstellungen && frmEinstellungen->Bool(eixStriped)); }

QString LibraryGridLayoutFile(const QString& name) {
  const QString folder = AppFolders().UserConfigPath;
  return folder.isEmpty() || name.isEmpty() ? QString() : QDir(folder).filePath(name);
}

bool RestoreLibraryGridLayout(QTableView* grid, const QString& name) {
  const QString file = LibraryGridLayoutFile(name);
  if (!grid || file.isEmpty() || !QFileInfo(file).isFile()) return false;
  // Never more than a layout: a file of another kind is ignored.
  if (QFileInfo(file).size() > 1024 * 1024) return false;
  QSettings ini(file, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) return false;
  ini.beginGroup(kSection);
  const QByteArray state = QByteArray::fromBase64(ini.value(QStringLiteral("Header")).toByteArray());
  const int columns = ini.value(QStringLiteral("Columns"), -1).toInt();
  ini.endGroup();
  QHeaderView* h = grid->horizontalHeader();
  // A layout of another column set (an older program) does not fit.
  if (state.isEmpty() || columns != h->count()) return false;
  return h->restoreState(state);
}

void SaveLibraryGridLayout(const QTableView* grid, const QString& name) {
  const QString file = LibraryGridLayoutFile(name);
  if (!grid || file.isEmpty()) return;
  QDir().mkpath(QFileInfo(file).absolutePath());
  QSettings ini(file, QSettings::IniFormat);
  ini.beginGroup(kSection);
  ini.setValue(QStringLiteral("Columns"), grid->horizontalHeader()->count());
  ini.setValue(QStringLiteral("Header"), grid->horizontalHeader()->saveState().toBase64());
  ini.endGroup();
  ini.sync();
}

void CallOnClose(QWidget* window, std::function<void()> action) {
  struct TOnClose : QObject {
    std::function<void()> action;
    TOnClose(QObject* p, std::function<void()> a) : QObject(p), action(std::move(a)) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Close && action) action();
      return false;
    }
  };
  if (window) window->installEventFilter(new TOnClose(window, std::move(action)));
}

namespace {
constexpr int kSortRole = Qt::UserRole + 1;

bool IsNumber(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Int: case QMetaType::LongLong:
    case QMetaType::UInt: case QMetaType::ULongLong: case QMetaType::Bool:
      return true;
    default:
      return false;
  }
}
}  // namespace

TLibraryGridItem::TLibraryGridItem(const QString& text, const QVariant& sortValue) : QTableWidgetItem(text) {
  setData(kSortRole, sortValue);
}

bool TLibraryGridItem::operator<(const QTableWidgetItem& other) const {
  const QVariant a = data(kSortRole), b = other.data(kSortRole);
  const bool na = IsNumber(a), nb = IsNumber(b);
  if (na && nb) return a.toDouble() < b.toDouble();
  if (na != nb) return na;
  return QString::localeAwareCompare(text(), other.text()) < 0;
}

void EnableLibraryGridSort(QTableWidget* grid, std::function<void()> sorted) {
  for (int c = 0; c < grid->columnCount(); ++c)
    if (QTableWidgetItem* h = grid->horizontalHeaderItem(c)) h->setData(Qt::InitialSortOrderRole, int(Qt::AscendingOrder));
  QHeaderView* header = grid->horizontalHeader();
  header->setSectionsClickable(true);
  header->setSortIndicator(-1, Qt::AscendingOrder);
  header->setSortIndicatorShown(true);
  QObject::connect(header, &QHeaderView::sortIndicatorChanged, grid, [grid, sorted] {
    SortLibraryGrid(grid);
    if (sorted) sorted();
  });
}

void SortLibraryGrid(QTableWidget* grid) {
  const QHeaderView* header = grid->horizontalHeader();
  if (header->sortIndicatorSection() < 0 || header->sortIndicatorSection() >= grid->columnCount()) return;
  const QSignalBlocker block(grid);
  grid->sortItems(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

bool KeepRestoredSortColumn(QTableWidget* grid) {
  QHeaderView* header = grid->horizontalHeader();
  if (header->isSortIndicatorShown()) return true;
  const QSignalBlocker quiet(header);
  header->setSortIndicator(-1, Qt::AscendingOrder);
  header->setSortIndicatorShown(true);
  return false;
}

bool RestoreSortedLibraryGrid(QTableWidget* grid, const QString& name, const std::function<void()>& fill,
                              const std::function<void()>& reselect) {
  if (!RestoreLibraryGridLayout(grid, name)) return false;
  if (KeepRestoredSortColumn(grid)) {
    SortLibraryGrid(grid);
    reselect();
  } else {
    fill();
  }
  return true;
}

void SelectLibraryGridRecord(TLibTable& t, QTableWidget* grid, qint64 bookmark) {
  if (bookmark < 0 || !t.GotoBookmark(bookmark)) t.First();
  const qint64 at = t.IsEmpty() ? -1 : t.Bookmark();
  for (int r = 0; r < grid->rowCount(); ++r)
    if (grid->item(r, 0)->data(Qt::UserRole).toLongLong() == at) {
      const QSignalBlocker block(grid);
      grid->setCurrentCell(r, 0);
    }
}
