#pragma once
// The table library window "Datenbank Tabellen": edits one table definition of the library
// (TabellenTabelle of TData) at a time, with a preview of the table as a report lays it out, and
// the commands search, copy and back-to-standard.

#include <QWidget>
#include <array>
#include <memory>

#include "report/tables/TableDefinition.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QTextEdit;
class TAusgabeWriter;
class TData;
class TLibTable;

class TfrmTabellenDB : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmTabellenDB(TData& data, QWidget* parent = nullptr);
  ~TfrmTabellenDB() override;

  // Shows the library's current record (after it was moved from outside).
  void Refresh() { TabellenDataSourceDataChange(); }

  // The preview as shown (for tests).
  QTextEdit* PreviewView() const { return preview_; }

  void btnKopierenClick();
  void btnStandardClick();
  void btnSaveStandardClick();
  void btnSuchenClick();
  void Navigate(int how);  // 1 prior, 2 next, 3 insert, 4 delete, 5 post, 6 cancel

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TLibTable& Table() const;
  TTableDefinition Current() const;
  void TabellenDataSourceDataChange();
  void FillValueLists(int rowType);
  void dataChange();
  void dbedtUeberschriftEnter();
  void EditRecord();
  void PostIfEditing();
  void SetField(const QString& field, const QVariant& value, bool post);

  TData& data_;
  TTableValueEntries entries_;
  bool loading_ = false;
  bool NoDataChange = false;

  QLineEdit* bezeichnung_ = nullptr;
  QLineEdit* ueberschrift_ = nullptr;
  QLineEdit* ueberschrift2_ = nullptr;
  std::array<QLineEdit*, 4> footer_{};
  QComboBox* rowType_ = nullptr;
  std::array<QComboBox*, 8> ori_{};       // 1..7
  std::array<QComboBox*, 8> value_{};     // 2..7
  std::array<QDoubleSpinBox*, 8> width_{};
  std::array<QCheckBox*, 8> sum_{};
  std::array<std::array<QCheckBox*, 8>, 4> foot_{};
  QCheckBox* sValid_ = nullptr;
  QCheckBox* vValid_ = nullptr;
  QCheckBox* nwg_ = nullptr;
  QCheckBox* wg_ = nullptr;
  QCheckBox* headline_ = nullptr;
  QCheckBox* update_ = nullptr;
  QAction* standard_ = nullptr;
  QTextEdit* preview_ = nullptr;
  std::unique_ptr<TAusgabeWriter> previewDoc_;
};
