#include "app/services/TechnikWidgets.h"

#include "app/MainServices.h"
#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "project/tables/PrjTables2.h"
#include "services/EingabePanel.h"
#include <QTimer>
#include <QLabel>
#include "memtable/MemTable.h"
#include "services/TechnikBaum.h"
#include "services/TechnikZeilen.h"
#include "shared/SharedHelpers.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

// ---- TDBSpin ----

TDBSpin::TDBSpin(QWidget* parent) : QSpinBox(parent), Link(this) {
  setRange(-2147483647, 2147483647);
  connect(&Link, &TDBLink::Changed, this, [this] { Show(); });
  connect(this, &QSpinBox::editingFinished, this, [this] {
    if (!Link.Reading()) Link.Write(value());
  });
}

void TDBSpin::Bind(TMemDataSource* source, const QString& field) {
  Link.DataField = field;
  Link.SetDataSource(source);
  Show();
}

void TDBSpin::SetRange(int lo, int hi) {
  if (lo == 0 && hi == 0) setRange(-2147483647, 2147483647);
  else setRange(lo, hi);
}

void TDBSpin::Show() {
  const QSignalBlocker block(this);
  TMemField* f = Link.Field();
  setEnabled(f != nullptr);
  setValue(f && !f->IsNull() ? f->AsInteger() : 0);
}

// ---- TDBMultiChoice ----

TDBMultiChoice::TDBMultiChoice(QWidget* parent) : QToolButton(parent), Link(this) {
  setPopupMode(QToolButton::InstantPopup);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setMenu(new QMenu(this));
  connect(&Link, &TDBLink::Changed, this, [this] { Show(); });
}

void TDBMultiChoice::Bind(TMemDataSource* source, const QString& field) {
  Link.DataField = field;
  Link.SetDataSource(source);
  Show();
}

void TDBMultiChoice::SetItems(const QList<QPair<QString, QString>>& items) {
  items_ = items;
  menu()->clear();
  for (int i = 0; i < items.size(); ++i) {
    QAction* a = menu()->addAction(items[i].first);
    a->setCheckable(true);
    connect(a, &QAction::toggled, this, [this, i](bool on) {
      if (Link.Reading()) return;
      TMemField* f = Link.Field();
      int bits = f && !f->IsNull() ? f->AsInteger() : 0;
      bits = on ? bits | (1 << i) : bits & ~(1 << i);
      Link.Write(bits);  // posted at once
      if (TMemDataSource* s = Link.DataSource(); s && s->DataSet() && s->DataSet()->State() != dsBrowse) s->DataSet()->Post();
      Show();
    });
  }
  Show();
}

void TDBMultiChoice::Show() {
  TMemField* f = Link.Field();
  setEnabled(f != nullptr);
  const int bits = f && !f->IsNull() ? f->AsInteger() : 0;
  const QList<QAction*> actions = menu()->actions();
  for (int i = 0; i < actions.size(); ++i) {
    const QSignalBlocker block(actions[i]);
    actions[i]->setChecked(bits & (1 << i));
  }
  QStringList parts;
  for (int i = 0; i < items_.size() && i < 31; ++i)
    if (bits & (1 << i)) parts << items_[i].first;
  setText(parts.isEmpty() ? QStringLiteral("kein Zuschlag") : parts.join(QStringLiteral(" + ")));
}

// ---- TStrKreisCombo ----

TStrKreisCombo::TStrKreisCombo(QWidget* parent) : TDBLookupCombo(parent) {}

void TStrKreisCombo::showPopup() {
  if (List) {
    try {
      int t = 0, f = 0;
      if (TypFunktion) std::tie(t, f) = TypFunktion();
      const QString filter = technikzeilen::LookupFilter(TagOf(this), t, f);
      List->SetFiltered(false);
      List->SetFilter(filter);
      List->SetFiltered(!filter.isEmpty());
    } catch (const std::exception&) {
      // The list shows unfiltered.
    }
    Reload();
  }
  TDBLookupCombo::showPopup();
}

void TStrKreisCombo::hidePopup() {
  TDBLookupCombo::hidePopup();
  // The list goes back to all rows only after the box has reported the row clicked in the shown
  // list: reloaded at once, the box reported the row it showed before and the choice was lost.
  if (List)
    QTimer::singleShot(0, this, [this] {
      if (!List) return;
      try {
        List->SetFiltered(false);
      } catch (const std::exception&) {
      }
      Reload();
    });
}

void TStrKreisCombo::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Delete) {
    Link.Write(QVariant());
    emit Left(this);
    e->accept();
    return;
  }
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_F4) {
    TDBLookupCombo::keyPressEvent(e);
    return;
  }
  e->accept();  // typing never changes the choice
}

// ---- TTechnikTree ----

class TTechnikTree::TIndicator : public QWidget {
public:
  explicit TIndicator(TTechnikTree* tree) : QWidget(tree), tree_(tree) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QList<QTreeWidgetItem*> flat = tree_->FlatItems();
    std::vector<std::pair<int, int>> keys;
    std::vector<int> selected;
    for (int i = 0; i < flat.size(); ++i) {
      keys.emplace_back(flat[i]->data(5, Qt::DisplayRole).toInt(), flat[i]->data(7, Qt::DisplayRole).toInt());
      if (flat[i]->isSelected()) selected.push_back(i);
    }
    const std::vector<int> connected = ConnectedRows(keys, selected);
    const int first = connected.empty() ? -1 : connected.front(), last = connected.empty() ? -1 : connected.back();
    const int top = 0;  // the strip stands level with the viewport
    QTreeWidgetItemIterator it(tree_);
    int position = 0;
    for (; *it; ++it, ++position) {
      QTreeWidgetItem* item = *it;
      const QRect r = tree_->visualItemRect(item);
      if (!r.isValid()) continue;
      const QRect cell(0, r.top() + top, width(), r.height());
      p.fillRect(cell, (position + 1) % 2 ? QColor(255, 255, 255) : QColor(240, 251, 255));
      p.fillRect(QRect(4, cell.top(), 6, cell.height()), technikzeilen::ETypFarbe(item->data(6, Qt::DisplayRole).toInt()));
      const int index = flat.indexOf(item);
      if (first < 0 || index < 0 || index < first || index > last) continue;
      const QColor grey(128, 128, 128);
      const int mid = cell.top() + cell.height() / 2;
      const bool isConnected = std::find(connected.begin(), connected.end(), index) != connected.end();
      if (isConnected) p.fillRect(QRect(14, mid - 1, 8, 2), grey);
      if (index == first) p.fillRect(QRect(14, mid, 2, cell.bottom() - mid + 1), grey);
      else if (index == last) p.fillRect(QRect(14, cell.top(), 2, mid - cell.top()), grey);
      else p.fillRect(QRect(14, cell.top(), 2, cell.height()), grey);
    }
  }

private:
  TTechnikTree* tree_;
};

TTechnikTree::TTechnikTree(QWidget* parent) : QTreeWidget(parent), indicator_(new TIndicator(this)) {
  setColumnCount(8);
  setHeaderLabels({QStringLiteral("Bezeichnung"), QStringLiteral("Typ"), QStringLiteral("Funktion"), QStringLiteral("Deckung"),
                   QStringLiteral("Zone/Einheit"), QString(), QString(), QString()});
  const int widths[] = {180, 50, 100, 100, 103};
  for (int c = 0; c < 5; ++c) setColumnWidth(c, ScaleDPI(widths[c]));
  for (int c = 5; c < 8; ++c) setColumnHidden(c, true);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setIndentation(ScaleDPI(12));
  setAlternatingRowColors(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
}

QList<QTreeWidgetItem*> TTechnikTree::FlatItems() const {
  QList<QTreeWidgetItem*> out;
  std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int level) {
    if (level > 3) return;
    out << item;
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), level + 1);
  };
  for (int i = 0; i < topLevelItemCount(); ++i) walk(topLevelItem(i), 1);
  return out;
}

QTreeWidgetItem* TTechnikTree::ItemOfID(int id) const {
  for (QTreeWidgetItem* i : FlatItems())
    if (i->text(5) == QString::number(id)) return i;
  return nullptr;
}

void TTechnikTree::resizeEvent(QResizeEvent* e) {
  QTreeWidget::resizeEvent(e);
  updateGeometries();
}

void TTechnikTree::updateGeometries() {
  QTreeWidget::updateGeometries();
  // The indicator column stands left of the viewport and of the header.
  const int left = ScaleDPI(28), headerHeight = header()->isHidden() ? 0 : header()->sizeHint().height();
  if (viewportMargins() != QMargins(left, headerHeight, 0, 0)) setViewportMargins(left, headerHeight, 0, 0);
  const QRect v = viewport()->geometry();
  header()->setGeometry(v.left(), v.top() - headerHeight, v.width(), headerHeight);
  indicator_->setGeometry(frameWidth(), v.top(), left, v.height());
}

void TTechnikTree::scrollContentsBy(int dx, int dy) {
  QTreeWidget::scrollContentsBy(dx, dy);
  indicator_->update();
}

// ---- the input panel ----

QWidget* CreateInputPanel(QWidget* parent, const TPanelLayout& l, const TInputPanelSources& src) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QStringLiteral("EnergieInputPanel"));
  panel->setUpdatesEnabled(false);
  panel->setGeometry(l.Panel);
  panel->lower();
  TPrjTables2* slot = src.Slot;
  for (const TPanelControl& c : l.Controls) {
    QWidget* control = nullptr;
    switch (c.Kind) {
      case pkLabel: {
        auto* x = new QLabel(c.Label, panel);
        control = x;
        break;
      }
      case pkEdit: {
        auto* x = new TDBEdit(panel);
        TMemDataSource* bound = c.Tag == -1 ? src.Projekt : c.Tag == -2 ? src.Variante : src.Row;
        x->Bind(bound, c.Field);
        if (c.Tag == -1 || c.Tag == -2)
          QObject::connect(x, &TDBEdit::Left, panel, [m = src.Modified](QWidget* s) {
            if (m) m(s);
          });
        control = x;
        break;
      }
      case pkCombo: {
        auto* x = new TDBLookupCombo(panel);
        QList<QPair<QVariant, QString>> items;
        for (const auto& [text, value] : c.Items) items << qMakePair(QVariant(value), text);
        x->SetItems(items);
        x->Bind(src.Row, c.Field);
        control = x;
        break;
      }
      case pkCheck: {
        auto* x = new TDBCheckBox(QString(), panel);
        x->setText(c.Label);
        x->Bind(src.Row, c.Field);
        control = x;
        break;
      }
      case pkSpin: {
        auto* x = new TDBSpin(panel);
        x->SetRange(c.SpinMin, c.SpinMax);
        x->Bind(src.Row, c.Field);
        control = x;
        break;
      }
      case pkLookup: {
        auto* x = new TStrKreisCombo(panel);
        TMemTable* list = !slot ? nullptr : c.ListSource == 1 ? &slot->ZonenLookup2 : c.ListSource == 2 ? &slot->ZonenLookup3 : c.ListSource == 4 ? &slot->EnergieLookup : nullptr;
        x->List = list;
        x->TypFunktion = src.TypFunktion;
        if (list) x->SetLookup(list, c.KeyField, c.ListField);
        x->Bind(src.Row, c.Field);
        control = x;
        break;
      }
      case pkMulti: {
        auto* x = new TDBMultiChoice(panel);
        x->SetItems(c.Items);
        x->Bind(src.Row, c.Field);
        control = x;
        break;
      }
      default: break;
    }
    if (!control) continue;
    if (!c.Name.isEmpty()) control->setObjectName(c.Name);
    control->setGeometry(c.Geometry);
    control->setToolTip(c.Hint);
    SetTag(control, c.Tag);
    if (c.HasCaption) {
      auto* cap = new QLabel(panel);
      if (!c.Name.isEmpty()) cap->setObjectName(QStringLiteral("lbl") + c.Name);
      cap->setText(BuildLabelText(c.Label));
      cap->setGeometry(c.CaptionGeometry);
    }
  }
  panel->setUpdatesEnabled(true);
  panel->setVisible(true);
  panel->update();
  return panel;
}
