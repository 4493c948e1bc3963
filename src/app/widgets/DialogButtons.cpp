#include "app/widgets/DialogButtons.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* OkAbbruchButtons(QDialog* dialog) {
  auto* box = new QDialogButtonBox(dialog);
  box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  box->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole);
  QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return box;
}

QDialogButtonBox* OkAbbruchButtonsWithTips(QDialog* dialog) {
  QDialogButtonBox* box = OkAbbruchButtons(dialog);
  for (QAbstractButton* b : box->buttons())
    b->setToolTip(box->buttonRole(b) == QDialogButtonBox::AcceptRole ? QStringLiteral("Eingaben übernehmen und Fenster schließen")
                                                                      : QStringLiteral("Eingaben verwerfen und Fenster schließen"));
  return box;
}
