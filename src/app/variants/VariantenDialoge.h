#pragma once
// The dialogs of the variant commands: new variant, rename, choose, order, switch on and off,
// synchronise an entry and combine variants. They only collect the user's choice; the
// commands (VariantenKommandos) and the headless cores in project/variants act on it.

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// A line edit for variant names and headings: characters that would break the variant index
// are dropped whether typed, pasted or dropped (a heading keeps its commas); no context menu.
QLineEdit* NewVarNameEdit(QWidget* parent, int maxLength, const QString& objectName, bool heading = false);

// Every entry of a check list on or off.
void CheckAll(QListWidget* list, bool on);
QList<int> CheckedRows(const QListWidget* list);

class TfrmVarNeu : public QDialog {
  Q_OBJECT
public:
  // `variants`: VariantenListe; the first entry (master data) is the preselected base.
  TfrmVarNeu(const QStringList& variants, QWidget* parent = nullptr);
  QLineEdit *edtVarNeu, *edtVarName, *edtKurz1, *edtKurz2;
  QComboBox* VariComboBox;
  void accept() override;
};

class TfrmVarName : public QDialog {
  Q_OBJECT
public:
  TfrmVarName(const QString& oldName, const QString& oldHeading, QWidget* parent = nullptr);
  QLineEdit *edtVarAlt, *edtNameAlt, *edtVarNeu, *edtNameNeu;
  void accept() override;
};

class TfrmVarOeffnen : public QDialog {
  Q_OBJECT
public:
  TfrmVarOeffnen(const QStringList& variants, QWidget* parent = nullptr);
  QListWidget* VarListBox;
};

// The list reorders itself by drag and drop; `moved(from, to)` reports each move as positions
// of the list (0 = first variant).
class TfrmVarSort : public QDialog {
  Q_OBJECT
public:
  TfrmVarSort(const QStringList& variantsWithoutMaster, QWidget* parent = nullptr);
  QListWidget* VarListBox;
  // Moves a row as a drop of the row `from` on the row `to` does (tests and the drop handler).
  void MoveRow(int from, int to);
signals:
  void moved(int from, int to);
};

class TfrmVarAktiv : public QDialog {
  Q_OBJECT
public:
  TfrmVarAktiv(const QStringList& variantsWithoutMaster, const QList<bool>& active, QWidget* parent = nullptr);
  QListWidget* cblbVarAktiv;
};

class TfrmVarSync : public QDialog {
  Q_OBJECT
public:
  // `others`: the variant names other than the active one and the master data.
  TfrmVarSync(const QStringList& others, bool services, QWidget* parent = nullptr);
  QRadioButton *rbReset, *rbTransfer;
  QListWidget* VarListBox;
  QCheckBox* cbTechnikKomplett;
};

class TfrmVarKombi : public QDialog {
  Q_OBJECT
public:
  // `variants`: VariantenListe (master data first).
  TfrmVarKombi(const QStringList& variants, QWidget* parent = nullptr);
  QListWidget* VarListBox;
  QComboBox *AnlComboBox, *PVComboBox;
  QLineEdit *edtVarNeu, *edtVarName;
  void accept() override;
};

// Tests answer the dialogs: when set, it is called instead of the modal show and returns the
// dialog's result.
extern std::function<int(QDialog&)> VariantenDialogAnswer;
int ShowVariantenDialog(QDialog& dialog);
