#pragma once
// The generator library window "Erzeuger-Datenbank DIN 18599": the library's building-services
// components in a read-only grid; the current record is edited in a panel whose value fields,
// labels, limits and further inputs come from the description rows of the building services, the
// same rows that drive the services page of a project.

#include <QWidget>
#include <array>

#include "memtable/MemDataSource.h"
#include "memtable/MemTable.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TDBCheckBox;
class TDBEdit;
class TDBLookupCombo;
class TDBSpin;
class TData;
class TLibTable;
class TfrmMain;

class TfrmAnlagenDB : public QWidget {
  Q_OBJECT
public:
  explicit TfrmAnlagenDB(TData& data, QWidget* parent = nullptr);
  ~TfrmAnlagenDB() override;

  // Navigator: insert, delete, post, cancel.
  void Neu();
  void Loeschen();
  bool Speichern();
  void Abbrechen();
  void Suchen();
  void Kopieren();
  void COPClick();

  // The panel update after a change of `changed` (the kind, function or sub-type control, or
  // nullptr when the current record changed).
  void ShowComponentValues(QWidget* changed);

  // For tests and the main window.
  QTableWidget* Grid() const { return grid_; }
  TDBLookupCombo* TypBox() const { return cbTyp_; }
  TDBLookupCombo* FunktionBox() const { return cbFunktion_; }
  TDBLookupCombo* SubTypBox() const { return cbSubTyp_; }
  QWidget* InputPanel() const { return eInputPanel; }
  QPushButton* COPButton() const { return btnCOP_; }
  QString Seite() const { return page_; }
  TMemTable& Record() { return buf_; }
  // Value rows 1..12 as shown: (visible, caption, bound field).
  struct TWertZeile {
    bool Visible;
    QString Caption, Field;
  };
  TWertZeile Wertzeile(int pos) const;
  bool Editing() const;
  bool HasRecord() const;

private:
  TLibTable& Table() const;
  void Fill();
  void Select(qint64 bookmark);
  void LoadRecord();
  void Enable();

  TData& data_;
  TMemTable buf_{QStringLiteral("AnlagenDBRecord")};
  TMemDataSource src_;
  TMemTable PAnlagen2Lookup{QStringLiteral("PAnlagen2Lookup")};
  TMemTable details_{QStringLiteral("AnlagenDBDetails")};
  TMemTable inputs_{QStringLiteral("AnlagenDBInputs")};
  QWidget* eInputPanel = nullptr;
  bool bNoChange = false;
  bool inserting_ = false;
  QString page_ = QStringLiteral("00");

  QTableWidget* grid_ = nullptr;
  QWidget* host_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* info_ = nullptr;
  TDBEdit* bezeichnung_ = nullptr;
  TDBLookupCombo* cbTyp_ = nullptr;
  TDBLookupCombo* cbFunktion_ = nullptr;
  TDBLookupCombo* cbSubTyp_ = nullptr;
  QLabel* lblSubTyp_ = nullptr;
  TDBSpin* baujahr_ = nullptr;
  QLabel* lblBaujahr_ = nullptr;
  TDBCheckBox* useWPData_ = nullptr;
  QPushButton* btnCOP_ = nullptr;
  struct TZeile {
    QLabel* lbl = nullptr;
    TDBEdit* edt = nullptr;
    QString field;
  };
  std::array<TZeile, 12> rows_{};
};

// "&Anlagendaten DIN 18599" of the main window's library menu: opens the window once, or brings
// the open one to the front.
void OpenAnlagenDB(TfrmMain& main);
