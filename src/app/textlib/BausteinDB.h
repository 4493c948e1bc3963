#pragma once
// The text-block library window: the library's text blocks in a read-only grid, the record's
// name, file, table-of-contents entry and where the block is offered, and the block's file in
// the rich-text editor.

#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class TLibTable;
class TfrmMain;

class TfrmBausteinDB : public QWidget {
  Q_OBJECT
public:
  TfrmBausteinDB(TLibTable& table, const QString& txtPath, QWidget* parent = nullptr);

  void Navigate(int how);  // 3 insert, 4 delete, 5 post, 6 cancel
  void btnSuchenClick();
  void btnBearbeitenClick();
  // The file choice; `chosen` stands in for the dialog in tests (empty: the dialog runs).
  void cxdbedtFilenameButtonClick(const QString& chosen = {});
  void dbedFilenameExit();
  void PostIfEditing();
  // Boxes shown, for tests ("caption: text"); when `quiet`, no box is shown.
  QStringList Boxes;
  bool quiet = false;
  // Opens the editor on a file (replaceable in tests).
  std::function<void(const QString& path)> OpenEditor;

  QTableWidget* Grid() const { return grid_; }
  QLineEdit* FilenameEdit() const { return filename_; }
  QCheckBox* UpdateBox() const { return update_; }

protected:
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void Fill();
  void ShowRecord();
  void SetField(const QString& field, const QVariant& value);
  void Box(const QString& caption, const QString& text, bool error);
  TLibTable& t_;
  QString txtPath_;
  bool loading_ = false;
  QTableWidget* grid_ = nullptr;
  QLabel* count_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* filename_ = nullptr;
  QLineEdit* content_ = nullptr;
  QPlainTextEdit* comment_ = nullptr;
  QCheckBox* update_ = nullptr;
  std::vector<std::pair<QCheckBox*, QString>> checks_;
};

// "Te&xtbausteine" of the main window's library menu.
void OpenBausteinDB(TfrmMain& main);
