#include "app/project/dialogs/BerichtDialoge.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/Main.h"
#include "app/project/Projekt.h"
#include "app/project/dialogs/ProjektDialoge.h"
#include "components/library/Datenmodul.h"
#include "librarydb/LibTable.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/bericht/BerichtModul.h"
#include "project/state/ProjektZustand.h"
#include "report/textblocks/BausteinFormat.h"
#include "settings/RegIniFile.h"
#include "shared/AppFolders.h"
#include "shared/Exceptions.h"

namespace {

TRegIniFile* Ini() { return frmMain ? frmMain->RegIniFile : nullptr; }

int Run(QDialog& d) { return ProjektDialogAnswer ? ProjektDialogAnswer(d) : d.exec(); }

QPushButton* DialogButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setToolTip(hint);
  return b;
}

// Every key typed into a cell passes the user-variable key rule first.
class TKeyRule : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->text().size() != 1) return false;
    const QChar typed = k->text()[0];
    const QChar c = UserVariableKey(typed);
    if (c == typed) return false;
    if (!c.isNull()) {
      QKeyEvent other(QEvent::KeyPress, Qt::Key_Comma, k->modifiers(), QString(c));
      QApplication::sendEvent(o, &other);
    }
    return true;
  }
};

class TKeyRuleDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QWidget* w = QStyledItemDelegate::createEditor(parent, o, i);
    if (w) w->installEventFilter(new TKeyRule(w));
    return w;
  }
};

// What the key rule lets through, also for pasted text.
QString Cleaned(QString s) {
  QString out;
  for (QChar c : s)
    if (const QChar k = UserVariableKey(c); !k.isNull()) out += k;
  return out;
}

void DataEdit(TMemTable& t) {
  if (t.State() == dsEdit || t.State() == dsInsert) return;
  if (t.IsEmpty()) t.Append();
  else t.Edit();
}

}  // namespace

// ---- TfrmBausteinFormat ----

TfrmBausteinFormat::TfrmBausteinFormat(QWidget* owner, int format, TBausteinIcon typ, const QString& file)
    : QDialog(owner), Format(format), Typ(typ), Filename(file) {
  setObjectName(QStringLiteral("frmBausteinFormat"));
  setWindowTitle(QStringLiteral("Baustein-Format"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* l = new QVBoxLayout(this);
  auto box = [&](const char* name, const QString& caption) {
    auto* c = new QCheckBox(caption, this);
    c->setObjectName(QLatin1String(name));
    l->addWidget(c);
    return c;
  };
  LinecontCheckBox = box("LinecontCheckBox", QStringLiteral("in &Inhaltsverzeichnis aufnehmen"));
  NewBeforeCheckBox = box("NewBeforeCheckBox", QStringLiteral("Neue Seite &VOR Baustein beginnen"));
  NewAfterCheckBox = box("NewAfterCheckBox", QStringLiteral("Neue Seite &NACH Baustein beginnen"));
  HeadlineCheckBox = box("HeadlineCheckBox", QStringLiteral("1. Zeile als Überschrift formatieren"));
  cbVorgabe = box("cbVorgabe", QStringLiteral("als Vorgabe speichern"));
  auto* row = new QHBoxLayout;
  row->addStretch();
  btnOK = DialogButton(this, "btnOK", QStringLiteral("OK"), QStringLiteral("Eingaben übernehmen und Fenster schließen"));
  btnOK->setDefault(true);
  btnCancel = DialogButton(this, "btnCancel", QStringLiteral("Abbruch"), QStringLiteral("Eingaben verwerfen und Fenster schließen"));
  row->addWidget(btnOK);
  row->addWidget(btnCancel);
  l->addLayout(row);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  const TFormatBoxes b = FormatBoxes(Format);
  LinecontCheckBox->setChecked(b.Linecont);
  NewBeforeCheckBox->setChecked(b.NewBefore);
  NewAfterCheckBox->setChecked(b.NewAfter);
  HeadlineCheckBox->setChecked(b.Headline);
  cbVorgabe->setChecked(false);
}

void TfrmBausteinFormat::done(int r) {
  Format = FormatOfBoxes({LinecontCheckBox->isChecked(), NewBeforeCheckBox->isChecked(), NewAfterCheckBox->isChecked(),
                          HeadlineCheckBox->isChecked()});
  if (r == QDialog::Accepted && cbVorgabe->isChecked() && Data) {
    try {
      StoreFormatDefault(Format, Typ, Filename, &Data->BausteinTabelle, &Data->FormTabelle);
    } catch (const std::exception& e) {
      QMessageBox::critical(this, QStringLiteral("Fehler"), ExceptionText(e));
    }
  }
  QDialog::done(r);
}

// ---- TfrmBVariablen ----

TfrmBVariablen::TfrmBVariablen(QWidget* owner, TPrjMode ownerMode)
    : QDialog(owner), StringGrid(new QTableWidget(kUserVariableCount, 4, this)), mode_(ownerMode) {
  setObjectName(QStringLiteral("frmBVariablen"));
  setWindowTitle(QStringLiteral("Benutzerdefinierte Variablen"));
  resize(460, 560);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setHorizontalHeaderLabels(
      {QStringLiteral("Nummer"), QStringLiteral("Bezeichnung"), QStringLiteral("Wert"), QStringLiteral("Einheit")});
  StringGrid->verticalHeader()->hide();
  StringGrid->setToolTip(QStringLiteral("Liste der benutzerdefinierten Variablen\n(diese Variablen lassen sich in eigene "
                                        "Textbausteine einfügen)"));
  StringGrid->setItemDelegate(new TKeyRuleDelegate(StringGrid));
  StringGrid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                              QAbstractItemView::EditKeyPressed);
  StringGrid->horizontalHeader()->setSectionsMovable(false);
  for (int r = 0; r < kUserVariableCount; ++r) {
    auto* n = new QTableWidgetItem(QString::number(r + 1));
    n->setFlags(Qt::ItemIsEnabled);
    StringGrid->setItem(r, 0, n);
    for (int c = 1; c < 4; ++c) StringGrid->setItem(r, c, new QTableWidgetItem);
  }
  static const int defaults[] = {150, 150, 50};
  for (int c = 1; c <= 3; ++c)
    StringGrid->setColumnWidth(
        c, Ini() ? Ini()->ReadInteger(QStringLiteral("BVariablen"), QStringLiteral("ColW%1").arg(c), defaults[c - 1]) : defaults[c - 1]);
  auto* l = new QVBoxLayout(this);
  l->addWidget(StringGrid, 1);
  auto* row = new QHBoxLayout;
  cbVorgabe = new QCheckBox(QStringLiteral("als Vorgabe speichern"), this);
  cbVorgabe->setObjectName(QStringLiteral("cbVorgabe"));
  cbVorgabe->setToolTip(QStringLiteral("die eingetragenen Variablen (Bezeichnung und Einheit)\nals Vorgabe für neue Projekte speichern"));
  row->addWidget(cbVorgabe);
  row->addStretch();
  btnClose = DialogButton(this, "btnClose", QStringLiteral("OK"), QStringLiteral("Eingaben übernehmen und Fenster schließen"));
  btnClose->setDefault(true);
  btnCancel = DialogButton(this, "btnCancel", QStringLiteral("Abbruch"), QStringLiteral("Eingaben verwerfen und Fenster schließen"));
  row->addWidget(btnClose);
  row->addWidget(btnCancel);
  l->addLayout(row);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmBVariablen::SetRows(const QList<TUserVariable>& rows) {
  for (int r = 0; r < kUserVariableCount; ++r) {
    const TUserVariable v = r < rows.size() ? rows[r] : TUserVariable{};
    StringGrid->item(r, 1)->setText(v.Name);
    StringGrid->item(r, 2)->setText(v.Value);
    StringGrid->item(r, 3)->setText(v.Unit);
  }
}

QList<TUserVariable> TfrmBVariablen::Rows() const {
  QList<TUserVariable> rows;
  auto text = [this](int r, int c) { return Cleaned(StringGrid->item(r, c) ? StringGrid->item(r, c)->text() : QString()); };
  for (int r = 0; r < kUserVariableCount; ++r) rows << TUserVariable{text(r, 1), text(r, 2), text(r, 3)};
  return rows;
}

void TfrmBVariablen::done(int r) {
  if (TRegIniFile* ini = Ini())
    for (int c = 1; c <= 3; ++c) ini->WriteInteger(QStringLiteral("BVariablen"), QStringLiteral("ColW%1").arg(c), StringGrid->columnWidth(c));
  if (r == QDialog::Accepted && cbVorgabe->isChecked()) {
    try {
      SaveUserVariableDefaults(AppFolders().UserConfigPath + UserVariableDefaultsFile(mode_), Rows());
    } catch (const std::exception& e) {
      QMessageBox::critical(this, QStringLiteral("Fehler"), ExceptionText(e));
    }
  }
  QDialog::done(r);
}

// ---- commands ----

void btnBVariablenClick(TfrmProjekt& w) {
  TProjektZustand& z = w.Zustand();
  TMemTable& p = z.PTabellen.ProjektTabelle;
  if (!p.Active()) return;
  TfrmBVariablen d(&w, z.PrjMode());
  d.SetRows(UserVariablesOf(p.IsEmpty() ? QString() : p.FieldByName(QStringLiteral("Variablen")).AsString()));
  if (Run(d) != QDialog::Accepted) return;
  DataEdit(p);
  w.SetModified(true);
  p.FieldByName(QStringLiteral("Variablen")).SetAsString(UserVariablesMemo(d.Rows()));
}

void FormatBerichtItem(TfrmProjekt& w, TMemTable& liste, int selected) {
  if (selected != 1 || !liste.Active() || liste.IsEmpty()) {
    QMessageBox::critical(&w, QStringLiteral("Fehler"), QStringLiteral("Es muss genau ein Baustein\r\nzum Bearbeiten selektiert sein!"));
    return;
  }
  const QString name = liste.FieldByName(QStringLiteral("Bezeichnung")).AsString();
  TBerichtModul m;
  if (!GetData(Data, w.Zustand(), AppFolders().TxtPath, name, m, -1, false)) {
    QMessageBox::critical(&w, QStringLiteral("Fehler"), QStringLiteral("Zum Formatieren des Varianten-Berichtes bitte die Variante öffnen."));
    return;
  }
  const int kind = m.Typ;
  if (kind > icFormular && kind != icFile) {
    QMessageBox::critical(&w, QStringLiteral("Fehler"),
                          QStringLiteral("Ein Format kann nur Texten, Formularen,\n\r Grafiken und Tabellen zugewiesen werden."));
    return;
  }
  // A form's default is stored on its catalogue record, which the dialog knows by
  // "Formular: " + its content.
  QString file = m.Filename;
  if (kind == icFormular) file = QStringLiteral("Formular: ") + m.Headline;
  const int libraryFormat = m.Format;
  const TMemField& f = liste.FieldByName(QStringLiteral("Format"));
  const int format = f.IsNull() ? libraryFormat : f.AsInteger();
  TfrmBausteinFormat d(&w, format, TBausteinIcon(kind), file);
  d.HeadlineCheckBox->setEnabled(kind != icGrafik && kind != icTabelle && kind != icFormular);
  w.SetModified(true);
  if (Run(d) != QDialog::Accepted) return;
  liste.Edit();
  liste.FieldByName(QStringLiteral("Format")).SetAsInteger(d.Format);
  liste.Post();
}
