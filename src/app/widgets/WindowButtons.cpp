#include "app/widgets/WindowButtons.h"

#include <QBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>

QPushButton* Knopf(QWidget* parent, QBoxLayout* l, const char* name, const QString& caption, const QString& hint) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  if (!hint.isEmpty()) b->setToolTip(hint);
  l->addWidget(b);
  return b;
}

void CloseWithFrame(QWidget* window) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->close();
  else window->close();
}
