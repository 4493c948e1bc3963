#include "app/widgets/RecordTreeChoice.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTreeWidget>
#include <QVBoxLayout>

std::optional<qint64> ChooseRecordInTree(QDialog& dlg, QTreeWidget* tree) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  QObject::connect(tree, &QTreeWidget::itemDoubleClicked, &dlg, [&dlg](QTreeWidgetItem* i) {
    if (i->parent()) dlg.accept();
  });
  auto* l = new QVBoxLayout(&dlg);
  l->addWidget(tree);
  l->addWidget(buttons);
  if (dlg.exec() != QDialog::Accepted || !tree->currentItem() || !tree->currentItem()->parent()) return std::nullopt;
  return tree->currentItem()->data(0, Qt::UserRole).toLongLong();
}
