#pragma once
// The two dialogs of the report modules: "Baustein-Format" (the format bits of one entry of the
// report list, optionally stored as the module's default) and "Benutzerdefinierte Variablen"
// (the project's 20 user variables, optionally stored as the default set for new projects), and
// the project-window commands that open them.

#include <QDialog>
#include <QList>

#include "report/textblocks/UserVariables.h"
#include "shared/Enums.h"

class QCheckBox;
class QPushButton;
class QTableWidget;
class TfrmProjekt;
class TMemTable;

class TfrmBausteinFormat : public QDialog {
  Q_OBJECT
 public:
  TfrmBausteinFormat(QWidget* owner, int format, TBausteinIcon typ, const QString& file);

  int Format = 0;
  TBausteinIcon Typ = icText;
  QString Filename;
  QCheckBox *LinecontCheckBox, *NewBeforeCheckBox, *NewAfterCheckBox, *HeadlineCheckBox, *cbVorgabe;
  QPushButton *btnOK, *btnCancel;

  void done(int r) override;
};

class TfrmBVariablen : public QDialog {
  Q_OBJECT
 public:
  TfrmBVariablen(QWidget* owner, TPrjMode ownerMode);

  QTableWidget* StringGrid;
  QCheckBox* cbVorgabe;
  QPushButton *btnClose, *btnCancel;

  void SetRows(const QList<TUserVariable>& rows);
  QList<TUserVariable> Rows() const;  // rows 1 to 20
  void done(int r) override;

 private:
  TPrjMode mode_;
};

// "Benutzervariablen" on the project page: the memo "Variablen" of the project record in the
// dialog; on OK every grid row is written back.
void btnBVariablenClick(TfrmProjekt& w);

// "Format" on the report page for the report list's current row (`selected`: how many rows are
// selected).
void FormatBerichtItem(TfrmProjekt& w, TMemTable& liste, int selected);
