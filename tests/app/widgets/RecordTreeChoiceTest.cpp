// The search dialog of the library windows: a record below a group node is chosen by OK or by a
// double click; a group node or a cancel chooses nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QTreeWidget>

#include "app/widgets/RecordTreeChoice.h"

namespace {

// Runs the dialog over two groups with one record each (bookmarks 11 and 22); `user` acts on it
// once it shows.
std::optional<qint64> Choose(const std::function<void(QDialog&, QTreeWidget&)>& user) {
  QDialog dlg;
  auto* tree = new QTreeWidget(&dlg);
  for (qint64 mark : {11, 22}) {
    auto* group = new QTreeWidgetItem(tree, {QStringLiteral("Gruppe")});
    (new QTreeWidgetItem(group, {QStringLiteral("Satz %1").arg(mark)}))->setData(0, Qt::UserRole, mark);
  }
  tree->expandAll();
  QTimer::singleShot(0, &dlg, [&] { user(dlg, *tree); });
  return ChooseRecordInTree(dlg, tree);
}

}  // namespace

TEST(RecordTreeChoice, ChoosesARecordNeverAGroup) {
  const auto record = [](int group) { return [group](QTreeWidget& t) { return t.topLevelItem(group)->child(0); }; };
  EXPECT_EQ(Choose([&](QDialog& d, QTreeWidget& t) {
              t.setCurrentItem(record(1)(t));
              d.accept();
            }),
            22);
  // A double click makes the item current first, as the mouse press does.
  const auto doubleClick = [](QTreeWidget& t, QTreeWidgetItem* item) {
    t.setCurrentItem(item);
    emit t.itemDoubleClicked(item, 0);
  };
  EXPECT_EQ(Choose([&](QDialog&, QTreeWidget& t) { doubleClick(t, record(0)(t)); }), 11);
  // A double click on a group only opens or closes it; the dialog stays until it is cancelled.
  EXPECT_EQ(Choose([&](QDialog& d, QTreeWidget& t) {
              doubleClick(t, t.topLevelItem(0));
              EXPECT_TRUE(d.isVisible());
              d.reject();
            }),
            std::nullopt);
  EXPECT_EQ(Choose([](QDialog& d, QTreeWidget& t) {
              t.setCurrentItem(t.topLevelItem(1));
              d.accept();
            }),
            std::nullopt);
  EXPECT_EQ(Choose([&](QDialog& d, QTreeWidget& t) {
              t.setCurrentItem(record(0)(t));
              d.reject();
            }),
            std::nullopt);
}
