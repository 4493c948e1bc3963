#include "dataui/DBControls.h"

#include "dataui/TypedNumber.h"

#include "memtable/MemDataSource.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "memtable/MemValue.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMetaMethod>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QTimer>
#include <cmath>

// While a control shows the field, its own change signals write nothing back.
class TDBReadGuard {
public:
  explicit TDBReadGuard(TDBLink& link) : link_(link) { link_.reading_ = true; }
  ~TDBReadGuard() { link_.reading_ = false; }

private:
  TDBLink& link_;
};

TDBLink::TDBLink(QWidget* control) : QObject(control), control_(control) {}

void TDBLink::SetAllowed(bool on) {
  allowed_ = on;
  control_->setEnabled(on && Field() != nullptr);
}

void TDBLink::SetDataSource(TMemDataSource* source) {
  if (source_) disconnect(source_, nullptr, this, nullptr);
  source_ = source;
  if (source_) {
    connect(source_, &TMemDataSource::DataChanged, this, &TDBLink::Changed);
    connect(source_, &TMemDataSource::DataSetChanged, this, [this] {
      emit Rebound();
      emit Changed();
    });
  }
  emit Rebound();
  emit Changed();
}

TMemField* TDBLink::Field() const {
  if (!source_ || !source_->DataSet() || !source_->DataSet()->Active()) return nullptr;
  TMemTable* t = source_->DataSet();
  if (t->IsEmpty() && t->State() != dsInsert) return nullptr;
  return t->FindField(DataField);
}

bool TDBLink::Write(const QVariant& value) { return WriteValue(value, false); }

bool TDBLink::WriteTyped(const QString& text) { return WriteValue(text.isEmpty() ? QVariant() : QVariant(text), true); }

QString TDBLink::Caption() const {
  QString caption = control_->property("Caption").toString();
  if (!caption.isEmpty() || !control_->parentWidget()) return caption;
  // The form holding the control may sit inside another layout of its widget.
  for (const QFormLayout* form : control_->parentWidget()->findChildren<QFormLayout*>())
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(control_))) return label->text();
  return caption;
}

bool TDBLink::WriteValue(const QVariant& value, bool typed) {
  TMemField* f = Field();
  if (!f || reading_) return false;
  try {
    const QVariant v = typed && value.isValid() ? TypedFieldValue(*f, value.toString(), Caption()) : value;
    if (f->Value() == v || (!f->Value().isValid() && v.toString().isEmpty())) return true;
    source_->Edit();
    f->SetValue(v);
    return true;
  } catch (const std::exception& e) {
    const QString text = NameFieldByCaption(QString::fromUtf8(e.what()), DataField, Caption());
    if (isSignalConnected(QMetaMethod::fromSignal(&TDBLink::Refused)))
      emit Refused(text);
    else if (!text.isEmpty())  // empty: the silent abort, whose box was shown
      QMessageBox::critical(control_->window(), QStringLiteral("Fehler"), text);
    emit Changed();
    return false;
  }
}

QString NameFieldByCaption(const QString& text, const QString& field, QString caption) {
  caption.remove(QLatin1Char('&'));
  caption = caption.trimmed();
  if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  if (caption.isEmpty() || field.isEmpty()) return text;
  QString out = text;
  return out.replace(QLatin1Char('\'') + field + QLatin1Char('\''), QLatin1Char('\'') + caption + QLatin1Char('\''),
                     Qt::CaseInsensitive);
}

void CommitFocusedInput(const QWidget* window) {
  QWidget* w = QApplication::focusWidget();
  if (!w || !window || !window->isAncestorOf(w)) return;
  if (auto* e = qobject_cast<TDBEdit*>(w)) e->Commit();
  else if (auto* m = qobject_cast<TDBMemo*>(w)) m->Commit();
  else if (auto* d = qobject_cast<TDBDateEdit*>(w)) d->Commit();
  else if (auto* inner = qobject_cast<TDBDateEdit*>(w->parentWidget())) inner->Commit();  // its line edit
}

void SetTag(QWidget* control, int tag) { control->setProperty("Tag", tag); }
int TagOf(const QObject* control) { return control ? control->property("Tag").toInt() : 0; }

// ---- TDBEdit ----

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), Link(this) {
  connect(&Link, &TDBLink::Rebound, this, [this] { setModified(false); });
  connect(&Link, &TDBLink::Changed, this, [this] { Show(); });
  connect(this, &QLineEdit::returnPressed, this, [this] { Commit(); });
}

void TDBEdit::Bind(TMemDataSource* source, const QString& field) {
  Link.DataField = field;
  Link.SetDataSource(source);
}

void TDBEdit::Show() {
  if (hasFocus() && isModified()) return;  // the user is typing
  TDBReadGuard guard(Link);
  TMemField* f = Link.Field();
  setEnabled(f != nullptr && Link.Allowed());
  if (!f) {
    clear();
    return;
  }
  if (f->DataType() != ftFloat || f->IsNull()) {
    setText(f->AsString());
  } else {
    double v = f->AsFloat();
    if (decimals_ >= 0 && std::isfinite(v) && !(hasFocus() && !isReadOnly())) {
      const double scale = std::pow(10.0, decimals_);
      v = std::round(v * scale) / scale;
    }
    setText(memvalue::GeneralFloatText(v, ','));
  }
  setModified(false);
}

void TDBEdit::SetDisplayDecimals(int decimals) {
  decimals_ = decimals;
  Show();
}

void TDBEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (decimals_ >= 0 && !isModified()) Show();
}

void TDBEdit::Commit() {
  if (!isModified()) return;
  setModified(false);
  Link.WriteTyped(text());
  Show();
}

void TDBEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  Commit();
  if (decimals_ >= 0) Show();
  emit Left(this);
}

// ---- TDBCheckBox ----

TDBCheckBox::TDBCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent), Link(this) {
  connect(&Link, &TDBLink::Changed, this, [this] { Show(); });
  connect(this, &QCheckBox::toggled, this, [this](bool on) {
    if (Link.Reading()) return;
    Link.Write(on);
    emit Left(this);
  });
}

void TDBCheckBox::Bind(TMemDataSource* source, const QString& field) {
  Link.DataField = field;
  Link.SetDataSource(source);
}

void TDBCheckBox::Show() {
  TDBReadGuard guard(Link);
  TMemField* f = Link.Field();
  setEnabled(f != nullptr && Link.Allowed());
  setChecked(f && f->AsBoolean());
}

// ---- TDBLookupCombo ----

TDBLookupCombo::TDBLookupCombo(QWidget* parent) : QComboBox(parent), Link(this) {
  setFocusPolicy(Qt::StrongFocus);
  connect(&Link, &TDBLink::Changed, this, [this] { Show(); });
  connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
    if (Link.Reading() || filling_) return;
    Link.Write(itemData(index));
    emit Left(this);
  });
}

void TDBLookupCombo::Bind(TMemDataSource* source, const QString& field) {
  Link.DataField = field;
  Link.SetDataSource(source);
}

void TDBLookupCombo::SetLookup(TMemTable* lookup, const QString& keyField, const QString& listField) {
  lookup_ = lookup;
  keyField_ = keyField;
  listField_ = listField;
  Reload();
}

void TDBLookupCombo::SetItems(const QList<QPair<QVariant, QString>>& items) {
  lookup_ = nullptr;
  filling_ = true;
  clear();
  for (const auto& [k, t] : items) addItem(t, k);
  filling_ = false;
  Show();
}

void TDBLookupCombo::Reload() {
  if (!lookup_) return;
  filling_ = true;
  clear();
  addItem(QString(), QVariant());
  const TMemField* key = lookup_->Active() ? lookup_->FindField(keyField_) : nullptr;
  const TMemField* list = lookup_->Active() ? lookup_->FindField(listField_) : nullptr;
  if (key && list)
    for (int r = 0; r < lookup_->RecordCount(); ++r)
      addItem(lookup_->RowValue(r, list->Index()).toString(), lookup_->RowValue(r, key->Index()));
  filling_ = false;
  Show();
}

void TDBLookupCombo::showPopup() {
  if (BeforePopup) BeforePopup();
  if (lookup_) Reload();
  QComboBox::showPopup();
}

void TDBLookupCombo::hidePopup() {
  QComboBox::hidePopup();
  // The choice is taken from the shown list first (it is reported right after the list closes).
  if (AfterPopup)
    QTimer::singleShot(0, this, [this] {
      if (AfterPopup) AfterPopup();
      Reload();
    });
}

void TDBLookupCombo::keyPressEvent(QKeyEvent* e) {
  if (DeleteClears && e->key() == Qt::Key_Delete && Link.Field() && Link.Allowed()) {
    if (Link.Write(QVariant())) emit Left(this);
    Show();
    return;
  }
  QComboBox::keyPressEvent(e);
}

void TDBLookupCombo::wheelEvent(QWheelEvent* e) {
  if (!hasFocus()) {
    e->ignore();
    return;
  }
  QComboBox::wheelEvent(e);
}

void TDBLookupCombo::Show() {
  TDBReadGuard guard(Link);
  TMemField* f = Link.Field();
  setEnabled(f != nullptr && Link.Allowed());
  int at = -1;
  if (f)
    for (int i = 0; i < count(); ++i)
      if (itemData(i).isValid() && itemData(i).toString() == f->AsString()) at = i;
  setCurrentIndex(at);
}

// ---- TDBMemo ----

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent), Link(this) {
  connect(&Link, &TDBLink::Rebound, this, [this] { document()->setModified(false); });
  connect(&Link, &TDBLink::Changed, this, [this] { Show(); });
}

void TDBMemo::Bind(TMemDataSource* source, const QString& field) {
  Link.DataField = field;
  Link.SetDataSource(source);
}

void TDBMemo::Show() {
  if (hasFocus() && document()->isModified()) return;
  TDBReadGuard guard(Link);
  TMemField* f = Link.Field();
  setEnabled(f != nullptr && Link.Allowed());
  setPlainText(f ? f->AsString() : QString());
  document()->setModified(false);
}

void TDBMemo::Commit() {
  if (!document()->isModified()) return;
  document()->setModified(false);
  Link.Write(toPlainText());
}

void TDBMemo::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  Commit();
  emit Left(this);
}

// ---- TDBDateEdit ----

TDBDateEdit::TDBDateEdit(QWidget* parent) : QDateEdit(parent), Link(this) {
  setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  setCalendarPopup(true);
  setFocusPolicy(Qt::StrongFocus);
  // An empty field shows nothing: the earliest date stands for it and is shown as a blank.
  setMinimumDate(QDate(1900, 1, 1));
  setSpecialValueText(QStringLiteral(" "));
  connect(&Link, &TDBLink::Rebound, this, [this] { rebound_ = true; });
  connect(&Link, &TDBLink::Changed, this, [this] { Show(); });
}

void TDBDateEdit::Bind(TMemDataSource* source, const QString& field) {
  Link.DataField = field;
  Link.SetDataSource(source);
}

void TDBDateEdit::Show() {
  if (hasFocus() && !rebound_) return;
  rebound_ = false;
  TDBReadGuard guard(Link);
  TMemField* f = Link.Field();
  setEnabled(f != nullptr && Link.Allowed());
  setDate(f && !f->IsNull() ? f->AsDateTime().date() : minimumDate());
}

void TDBDateEdit::wheelEvent(QWheelEvent* e) {
  if (!hasFocus()) {
    e->ignore();
    return;
  }
  QDateEdit::wheelEvent(e);
}

void TDBDateEdit::Commit() {
  TMemField* f = Link.Field();
  if (!f) return;
  const QVariant v = f->DataType() == ftDateTime ? QVariant(QDateTime(date(), QTime(0, 0), Qt::UTC)) : QVariant(date());
  if (date() == minimumDate() || (!f->IsNull() && f->AsDateTime().date() == date())) return;  // unchanged (an empty field stays empty)
  Link.Write(v);
}

void TDBDateEdit::focusOutEvent(QFocusEvent* e) {
  QDateEdit::focusOutEvent(e);
  Commit();
  emit Left(this);
}

// ---- TDBButtonEdit ----

TDBButtonEdit::TDBButtonEdit(QWidget* parent) : QWidget(parent) {
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(2);
  Edit = new TDBEdit(this);
  Button = new QPushButton(QStringLiteral("..."), this);
  Button->setFixedWidth(Button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
  l->addWidget(Edit, 1);
  l->addWidget(Button);
}

// ---- TDBBooleanLabel ----

TDBBooleanLabel::TDBBooleanLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent), Link(this) {
  connect(&Link, &TDBLink::Changed, this, [this] { Show(); });
}

void TDBBooleanLabel::Bind(TMemDataSource* source, const QString& field) {
  Link.DataField = field;
  Link.SetDataSource(source);
  Show();
}

void TDBBooleanLabel::Show() {
  const TMemField* f = Link.Field();
  wert_ = f && f->AsBoolean();
  const QColor c = wert_ ? TrueColor : FalseColor;
  setStyleSheet(c.isValid() ? QStringLiteral("color: %1;").arg(c.name()) : QString());
}
