#include "app/familylib/LibRecordPanel.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "librarydb/LibTable.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"

namespace {

// Stored colours are blue-green-red integers.
QColor FromBgr(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
int ToBgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace

TLibRecordPanel::TLibRecordPanel(TLibTable& table, int pairsPerRow, QWidget* parent)
    : QWidget(parent), t_(table), grid_(new QGridLayout(this)), pairsPerRow_(std::max(1, pairsPerRow)) {
  grid_->setContentsMargins(0, 0, 0, 0);
}

QVariant TLibRecordPanel::Stored(const QString& text, int type) {
  if (text.trimmed().isEmpty()) return {};
  bool ok = false;
  switch (TLibFieldType(type)) {
    case TLibFieldType::Double: {
      const double d = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
      return ok ? QVariant(d) : QVariant();
    }
    case TLibFieldType::Integer:
    case TLibFieldType::SmallInt: {
      const int i = text.trimmed().toInt(&ok);
      return ok ? QVariant(i) : QVariant();
    }
    default: return text;
  }
}

QString TLibRecordPanel::Shown(const QVariant& v, int type) {
  if (v.isNull()) return {};
  if (TLibFieldType(type) == TLibFieldType::Double) return QString::number(v.toDouble(), 'g', 12).replace(QLatin1Char('.'), QLatin1Char(','));
  return v.toString();
}

void TLibRecordPanel::Place(QWidget* label, QWidget* input) {
  const int row = placed_ / pairsPerRow_, col = (placed_ % pairsPerRow_) * 2;
  ++placed_;
  if (label) {
    grid_->addWidget(label, row, col);
    grid_->addWidget(input, row, col + 1);
  } else {
    grid_->addWidget(input, row, col, 1, 2);
  }
}

void TLibRecordPanel::AddWide(QWidget* w) {
  if (placed_ % pairsPerRow_) placed_ += pairsPerRow_ - placed_ % pairsPerRow_;
  grid_->addWidget(w, placed_ / pairsPerRow_, 0, 1, pairsPerRow_ * 2);
  placed_ += pairsPerRow_;
}

QLineEdit* TLibRecordPanel::AddEdit(const QString& caption, const QString& field, const QString& hint) {
  const int idx = t_.FindField(field);
  if (idx < 0) return nullptr;
  const int type = int(t_.Field(idx).Type);
  auto* label = new QLabel(caption, this);
  auto* e = new QLineEdit(this);
  e->setObjectName(QStringLiteral("dbedt") + field);
  e->setToolTip(hint);
  if (t_.Field(idx).Size > 0) e->setMaxLength(t_.Field(idx).Size);
  label->setBuddy(e);
  connect(e, &QLineEdit::textEdited, this, [this, field, type](const QString& v) { SetField(field, Stored(v, type), false); });
  Place(label, e);
  inputs_.push_back({field, e});
  return e;
}

QCheckBox* TLibRecordPanel::AddCheck(const QString& caption, const QString& field, const QString& hint, bool postAtOnce) {
  if (t_.FindField(field) < 0) return nullptr;
  auto* c = new QCheckBox(caption, this);
  c->setObjectName(QStringLiteral("dbcb") + field);
  c->setToolTip(hint);
  connect(c, &QCheckBox::clicked, this, [this, field, postAtOnce](bool on) { SetField(field, on, postAtOnce); });
  Place(nullptr, c);
  inputs_.push_back({field, c});
  return c;
}

QComboBox* TLibRecordPanel::AddChoice(const QString& caption, const QString& field, const TChoices& choices, const QString& hint,
                                      bool postAtOnce, const QList<QIcon>& icons) {
  if (t_.FindField(field) < 0) return nullptr;
  auto* label = new QLabel(caption, this);
  auto* c = new QComboBox(this);
  c->setObjectName(QStringLiteral("dblcb") + field);
  c->setToolTip(hint);
  for (int i = 0; i < choices.size(); ++i) {
    if (i < icons.size()) c->addItem(icons[i], choices[i].second, choices[i].first);
    else c->addItem(choices[i].second, choices[i].first);
  }
  if (!icons.isEmpty()) c->setIconSize(icons.first().availableSizes().value(0, QSize(48, 16)));
  label->setBuddy(c);
  connect(c, &QComboBox::activated, this, [this, c, field, postAtOnce](int i) { SetField(field, c->itemData(i), postAtOnce); });
  Place(label, c);
  inputs_.push_back({field, c});
  return c;
}

QPushButton* TLibRecordPanel::AddColor(const QString& caption, const QString& field) {
  if (t_.FindField(field) < 0) return nullptr;
  auto* label = new QLabel(caption, this);
  auto* b = new QPushButton(this);
  b->setObjectName(QStringLiteral("dbcol") + field);
  connect(b, &QPushButton::clicked, this, [this, b, field] {
    const QColor now = FromBgr(b->property("bgr").toInt());
    const QColor c = QColorDialog::getColor(now, this, QStringLiteral("Farbe"));
    if (!c.isValid()) return;
    SetField(field, ToBgr(c), true);
    ShowColor(b, ToBgr(c));
  });
  Place(label, b);
  inputs_.push_back({field, b});
  return b;
}

void TLibRecordPanel::ShowColor(QPushButton* b, const QVariant& v) {
  b->setProperty("bgr", v.isNull() ? 0xFFFFFF : v.toInt());
  const QColor c = v.isNull() ? QColor(Qt::white) : FromBgr(v.toInt());
  b->setStyleSheet(QStringLiteral("background-color: %1; min-width: 48px;").arg(c.name()));
}

QWidget* TLibRecordPanel::Input(const QString& field) const {
  for (const TInput& i : inputs_)
    if (i.field == field) return i.w;
  return nullptr;
}

void TLibRecordPanel::ShowRecord() {
  loading_ = true;
  const bool has = t_.Active() && (t_.RecordCount() > 0 || t_.State() == TLibState::Insert);
  for (const TInput& in : inputs_) {
    const int idx = t_.FindField(in.field);
    const QVariant v = has && idx >= 0 ? t_.Value(idx) : QVariant();
    if (auto* c = qobject_cast<QCheckBox*>(in.w)) {
      c->setChecked(has && t_.AsBoolean(in.field));
    } else if (auto* e = qobject_cast<QLineEdit*>(in.w)) {
      e->setText(Shown(v, int(t_.Field(idx).Type)));
    } else if (auto* cb = qobject_cast<QComboBox*>(in.w)) {
      int at = -1;
      for (int i = 0; i < cb->count() && at < 0; ++i) {
        const QVariant d = cb->itemData(i);
        if (v.isNull() || d.isNull()) {
          if (v.isNull() && d.isNull()) at = i;
        } else if (d.typeId() == QMetaType::QString) {
          if (d.toString().compare(v.toString(), Qt::CaseInsensitive) == 0) at = i;
        } else if (d.toInt() == v.toInt()) {
          at = i;
        }
      }
      cb->setCurrentIndex(at);
    } else if (auto* b = qobject_cast<QPushButton*>(in.w)) {
      ShowColor(b, v);
    }
    in.w->setProperty("hasRecord", has);
  }
  loading_ = false;
}

void TLibRecordPanel::SetField(const QString& field, const QVariant& value, bool post) {
  if (loading_ || !t_.Active()) return;
  if (t_.State() == TLibState::Browse) {
    if (t_.RecordCount() == 0) {
      if (!AppendWhenEmpty || !t_.Append()) return;
    } else if (!t_.Edit()) {
      return;
    }
  }
  t_.SetValue(field, value);
  if (Changed) Changed(field);
  if (post && t_.State() != TLibState::Browse && t_.Post() && Posted) Posted();
}

TLibRecordPanel::TChoices TLibRecordPanel::ChoicesOf(const TMemTable& t, const char* key, const char* text) {
  TChoices c;
  const TMemField* k = t.Active() ? t.FindField(QLatin1String(key)) : nullptr;
  const TMemField* x = t.Active() ? t.FindField(QLatin1String(text)) : nullptr;
  for (int r = 0; k && x && r < t.RecordCount(); ++r) c.append({t.RowValue(r, k->Index()), t.RowValue(r, x->Index()).toString()});
  return c;
}
