#include "app/familylib/LibraryGrid.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QPalette>
#include <QSettings>
#include <QTableView>

#include "app/settings/Einstellungen.h"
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
