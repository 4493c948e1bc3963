#include "app/tablelib/OpenTabellenDB.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/Main.h"
#include "app/tablelib/TabellenDB.h"
#include "app/widgets/FormPlacement.h"
#include "components/library/Datenmodul.h"

namespace {

const QString kSection = QStringLiteral("TabllenDB");

// Keeps the window's place in the per-user section when it closes.
class TPlaceOnClose : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Close) TFormPlacement::Save(static_cast<QWidget*>(o), kSection);
    return false;
  }
};

}  // namespace

void OpenTabellenDB(TfrmMain& main) {
  for (QMdiSubWindow* w : main.MdiArea()->subWindowList())
    if (auto* open = qobject_cast<TfrmTabellenDB*>(w->widget())) {
      if (w->isMinimized()) w->showNormal();
      main.MdiArea()->setActiveSubWindow(w);
      open->Refresh();
      return;
    }
  main.WaitForDatabase();
  if (!Data) return;
  QMdiSubWindow* sub = main.AddChild(new TfrmTabellenDB(*Data));
  TFormPlacement::Restore(sub, kSection);
  sub->installEventFilter(new TPlaceOnClose(sub));
}
