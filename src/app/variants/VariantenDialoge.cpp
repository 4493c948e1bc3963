#include "app/variants/VariantenDialoge.h"

#include "project/variants/VarName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QValidator>
#include <QVBoxLayout>

std::function<int(QDialog&)> VariantenDialogAnswer;

int ShowVariantenDialog(QDialog& dialog) {
  if (VariantenDialogAnswer) return VariantenDialogAnswer(dialog);
  return dialog.exec();
}

namespace {

// Drops the refused characters from whatever reaches the field, and says so at the field: a
// character that vanishes without a word ("0,9" in a name becoming "09") would go unnoticed.
class TVarNameValidator : public QValidator {
public:
  TVarNameValidator(bool heading, QLineEdit* edit) : QValidator(edit), heading_(heading), edit_(edit) {}
  State validate(QString& input, int& pos) const override {
    const QString filtered = FilterVarName(input, 0, heading_);
    if (filtered != input) {
      pos = std::max(0, int(pos - (input.size() - filtered.size())));
      input = filtered;
      QToolTip::showText(edit_->mapToGlobal(QPoint(0, edit_->height())), VarNameCharsHint(heading_), edit_);
    }
    return Acceptable;
  }

private:
  bool heading_;
  QLineEdit* edit_;
};

QDialogButtonBox* OkCancel(QDialog* d, bool cancel = true) {
  auto* b = new QDialogButtonBox(cancel ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel : QDialogButtonBox::Ok, d);
  if (cancel) b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbruch"));
  QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
  QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
  return b;
}

QListWidget* CheckList(QWidget* parent, const QStringList& names, const QString& objectName) {
  auto* l = new QListWidget(parent);
  l->setObjectName(objectName);
  for (const QString& n : names) {
    auto* item = new QListWidgetItem(n, l);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  return l;
}

// Leaving the name field copies the name into an empty heading.
void CopyNameToHeading(QLineEdit* name, QLineEdit* heading) {
  QObject::connect(name, &QLineEdit::editingFinished, heading, [name, heading] {
    if (heading->text().trimmed().isEmpty()) heading->setText(name->text().trimmed().left(kVarHeadingMax));
  });
}

// The list of the order dialog: a drop moves the dragged row to the row under the drop point.
class TSortList : public QListWidget {
public:
  TfrmVarSort* dialog = nullptr;
  using QListWidget::QListWidget;

protected:
  void dropEvent(QDropEvent* e) override {
    const int from = currentRow();
    QListWidgetItem* target = itemAt(e->position().toPoint());
    const int to = target ? row(target) : count() - 1;
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    if (dialog && from >= 0) dialog->MoveRow(from, to);
  }
};

// An edit wide enough to show a name of its full length (longer texts up to 60 characters); a
// digit is about as wide as the letters of a mixed text on average.
void WideForText(QLineEdit* e, int characters) {
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * std::min(characters, 60) + 16);
}

}  // namespace

QLineEdit* NewVarNameEdit(QWidget* parent, int maxLength, const QString& objectName, bool heading) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(objectName);
  e->setMaxLength(maxLength);
  e->setValidator(new TVarNameValidator(heading, e));
  e->setToolTip(VarNameCharsHint(heading));
  e->setContextMenuPolicy(Qt::PreventContextMenu);
  WideForText(e, maxLength);
  return e;
}

namespace {

// A short text of the variant's report lines: any text up to its length.
QLineEdit* NewKurzTextEdit(QWidget* parent, const QString& objectName) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(objectName);
  e->setMaxLength(kVarKurzTextMax);
  WideForText(e, kVarKurzTextMax);
  return e;
}

}  // namespace

void CheckAll(QListWidget* list, bool on) {
  for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

QList<int> CheckedRows(const QListWidget* list) {
  QList<int> rows;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->checkState() == Qt::Checked) rows << i;
  return rows;
}

// ---- new variant ----

TfrmVarNeu::TfrmVarNeu(const QStringList& variants, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmVarNeu"));
  setWindowTitle(QStringLiteral("Neue Variante erzeugen"));
  auto* l = new QFormLayout(this);
  edtVarNeu = NewVarNameEdit(this, kVarNameMax, QStringLiteral("edtVarNeu"));
  VariComboBox = new QComboBox(this);
  VariComboBox->setObjectName(QStringLiteral("VariComboBox"));
  VariComboBox->addItems(variants);
  VariComboBox->setCurrentIndex(0);
  edtVarName = NewVarNameEdit(this, kVarHeadingMax, QStringLiteral("edtVarName"), true);
  edtKurz1 = NewKurzTextEdit(this, QStringLiteral("edtKurz1"));
  edtKurz2 = NewKurzTextEdit(this, QStringLiteral("edtKurz2"));
  l->addRow(QStringLiteral("Name der neuen Variante"), edtVarNeu);
  l->addRow(QStringLiteral("Grundlage"), VariComboBox);
  l->addRow(QStringLiteral("Bezeichnung der Variante im Bericht"), edtVarName);
  l->addRow(QStringLiteral("Bau-/Anlagenteile (Kurztext Zeile 1)"), edtKurz1);
  l->addRow(QStringLiteral("Beschreibung (Kurztext Zeile 2)"), edtKurz2);
  l->addRow(OkCancel(this));
  CopyNameToHeading(edtVarNeu, edtVarName);
}

void TfrmVarNeu::accept() {
  if (edtVarName->text().trimmed().isEmpty()) edtVarName->setText(edtVarNeu->text().trimmed().left(kVarHeadingMax));
  if (!VarNameAcceptable(edtVarNeu->text(), edtVarName->text())) return;  // stays open, no message
  for (QLineEdit* e : {edtVarNeu, edtVarName, edtKurz1, edtKurz2}) e->setText(e->text().trimmed());
  QDialog::accept();
}

// ---- rename ----

TfrmVarName::TfrmVarName(const QString& oldName, const QString& oldHeading, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmVarName"));
  setWindowTitle(QStringLiteral("Variante umbenennen"));
  auto* l = new QFormLayout(this);
  edtVarAlt = new QLineEdit(oldName, this);
  edtNameAlt = new QLineEdit(oldHeading, this);
  edtVarAlt->setReadOnly(true);
  edtNameAlt->setReadOnly(true);
  WideForText(edtVarAlt, kVarNameMax);
  WideForText(edtNameAlt, kVarHeadingMax);
  edtVarNeu = NewVarNameEdit(this, kVarNameMax, QStringLiteral("edtVarNeu"));
  edtNameNeu = NewVarNameEdit(this, kVarHeadingMax, QStringLiteral("edtNameNeu"), true);
  edtVarNeu->setText(oldName);
  edtNameNeu->setText(oldHeading);
  l->addRow(QStringLiteral("alter Name der Variante"), edtVarAlt);
  l->addRow(QStringLiteral("alte Bezeichnung der Variante im Bericht"), edtNameAlt);
  l->addRow(QStringLiteral("neuer Name der Variante"), edtVarNeu);
  l->addRow(QStringLiteral("neue Bezeichnung der Variante im Bericht"), edtNameNeu);
  l->addRow(OkCancel(this));
}

void TfrmVarName::accept() {
  if (!VarNameAcceptable(edtVarNeu->text(), edtNameNeu->text())) return;
  edtVarNeu->setText(edtVarNeu->text().trimmed());
  edtNameNeu->setText(edtNameNeu->text().trimmed());
  QDialog::accept();
}

// ---- choose ----

TfrmVarOeffnen::TfrmVarOeffnen(const QStringList& variants, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmVarOeffnen"));
  setWindowTitle(QStringLiteral("Varianten"));
  auto* l = new QVBoxLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Variante wählen:"), this));
  VarListBox = new QListWidget(this);
  VarListBox->setObjectName(QStringLiteral("VarListBox"));
  VarListBox->addItems(variants);
  VarListBox->setCurrentRow(0);
  connect(VarListBox, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  l->addWidget(VarListBox);
  l->addWidget(OkCancel(this));
}

// ---- order ----

TfrmVarSort::TfrmVarSort(const QStringList& variants, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmVarSort"));
  setWindowTitle(QStringLiteral("Varianten-Reihenfolge ändern"));
  auto* l = new QVBoxLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Reihenfolge der Varianten durch ziehen mit der Maus festlegen..."), this));
  auto* list = new TSortList(this);
  list->dialog = this;
  VarListBox = list;
  VarListBox->setObjectName(QStringLiteral("VarListBox"));
  VarListBox->addItems(variants);
  VarListBox->setDragDropMode(QAbstractItemView::InternalMove);
  l->addWidget(VarListBox);
  l->addWidget(OkCancel(this, false));
}

void TfrmVarSort::MoveRow(int from, int to) {
  const int last = VarListBox->count() - 1;
  if (from < 0 || from > last) return;
  to = std::clamp(to, 0, last);
  if (from == to) return;
  QListWidgetItem* item = VarListBox->takeItem(from);
  VarListBox->insertItem(to, item);
  VarListBox->setCurrentRow(to);
  emit moved(from, to);
}

// ---- on and off ----

TfrmVarAktiv::TfrmVarAktiv(const QStringList& variants, const QList<bool>& active, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmVarAktiv"));
  setWindowTitle(QStringLiteral("Varianten aktivieren"));
  auto* l = new QVBoxLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Varianten für Bericht ein- oder ausschalten:"), this));
  cblbVarAktiv = CheckList(this, variants, QStringLiteral("cblbVarAktiv"));
  for (int i = 0; i < cblbVarAktiv->count(); ++i)
    cblbVarAktiv->item(i)->setCheckState(active.value(i) ? Qt::Checked : Qt::Unchecked);
  l->addWidget(cblbVarAktiv);
  l->addWidget(OkCancel(this));
}

// ---- synchronise an entry ----

TfrmVarSync::TfrmVarSync(const QStringList& others, bool services, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmVarSync"));
  setWindowTitle(QStringLiteral("Daten synchronisieren"));
  auto* l = new QVBoxLayout(this);
  rbReset = new QRadioButton(
      QStringLiteral("Dieser Eintrag wird wieder mit den Stammdaten synchronisiert. Änderungen in der Variante werden aufgehoben."), this);
  rbTransfer = new QRadioButton(QStringLiteral("Die Änderungen in diesem Eintrag werden in folgende Varianten übertragen:"), this);
  rbReset->setObjectName(QStringLiteral("rbReset"));
  rbTransfer->setObjectName(QStringLiteral("rbTransfer"));
  VarListBox = CheckList(this, others, QStringLiteral("VarListBox"));
  VarListBox->setEnabled(false);
  cbTechnikKomplett = new QCheckBox(QStringLiteral("Es wird die gesamte Technik (alle Einträge) wie oben angegeben synchronisiert "), this);
  cbTechnikKomplett->setObjectName(QStringLiteral("cbTechnikKomplett"));
  cbTechnikKomplett->setEnabled(services);
  connect(rbTransfer, &QRadioButton::toggled, VarListBox, &QWidget::setEnabled);
  for (QWidget* w : std::initializer_list<QWidget*>{rbReset, rbTransfer, VarListBox, cbTechnikKomplett}) l->addWidget(w);
  l->addWidget(OkCancel(this));
}

// ---- combine ----

TfrmVarKombi::TfrmVarKombi(const QStringList& variants, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmVarKombi"));
  setWindowTitle(QStringLiteral("Varianten kombinieren"));
  auto* l = new QVBoxLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Varianten, aus denen die bauphysikalischen Änderungen in die Kombination übernommen werden:"), this));
  VarListBox = CheckList(this, variants.mid(1), QStringLiteral("VarListBox"));
  l->addWidget(VarListBox);
  l->addWidget(new QLabel(QStringLiteral("Variante, aus der die Anlagentechnik in die Kombination übernommen wird:"), this));
  AnlComboBox = new QComboBox(this);
  AnlComboBox->setObjectName(QStringLiteral("AnlComboBox"));
  AnlComboBox->addItems(variants);
  l->addWidget(AnlComboBox);
  l->addWidget(new QLabel(QStringLiteral("Variante, aus der die PV-Anlage in die Kombination übernommen wird:"), this));
  PVComboBox = new QComboBox(this);
  PVComboBox->setObjectName(QStringLiteral("PVComboBox"));
  PVComboBox->addItems(variants);
  l->addWidget(PVComboBox);
  auto* form = new QFormLayout;
  edtVarNeu = NewVarNameEdit(this, kVarNameMax, QStringLiteral("edtVarNeu"));
  edtVarName = NewVarNameEdit(this, kVarHeadingMax, QStringLiteral("edtVarName"), true);
  form->addRow(QStringLiteral("Name der neuen Variante"), edtVarNeu);
  form->addRow(QStringLiteral("Bezeichnung der Variante im Bericht"), edtVarName);
  l->addLayout(form);
  l->addWidget(OkCancel(this));
  CopyNameToHeading(edtVarNeu, edtVarName);
}

void TfrmVarKombi::accept() {
  if (!edtVarNeu->text().trimmed().isEmpty() && edtVarName->text().trimmed().isEmpty())
    edtVarName->setText(edtVarNeu->text().trimmed().left(kVarHeadingMax));
  if (!VarNameAcceptable(edtVarNeu->text(), edtVarName->text())) return;
  edtVarNeu->setText(edtVarNeu->text().trimmed());
  edtVarName->setText(edtVarName->text().trimmed());
  QDialog::accept();
}
