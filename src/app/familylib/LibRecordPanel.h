#pragma once
// The input panel of a library window: data-aware inputs over the current record of one library
// table, in a grid of label/input pairs. Typing puts the record into edit state (numbers with a
// decimal comma); choices listed as "posted at once" post the record as soon as they change.

#include <QIcon>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class TLibTable;
class TMemTable;

class TLibRecordPanel : public QWidget {
  Q_OBJECT
public:
  using TChoices = QList<QPair<QVariant, QString>>;
  TLibRecordPanel(TLibTable& table, int pairsPerRow = 2, QWidget* parent = nullptr);

  // A text or number field by the column's type (nothing when the table lacks the column).
  QLineEdit* AddEdit(const QString& caption, const QString& field, const QString& hint = {});
  QCheckBox* AddCheck(const QString& caption, const QString& field, const QString& hint = {}, bool postAtOnce = false);
  // A drop-down of fixed values (stored value, shown text); icons per entry when given.
  QComboBox* AddChoice(const QString& caption, const QString& field, const TChoices& choices, const QString& hint = {},
                       bool postAtOnce = false, const QList<QIcon>& icons = {});
  // A colour box storing the colour as an integer in blue-green-red notation; posted at once.
  QPushButton* AddColor(const QString& caption, const QString& field);
  // A multi-line text shown over the whole width.
  void AddWide(QWidget* w);

  QWidget* Input(const QString& field) const;
  // Shows the current record (an empty panel when the table has none).
  void ShowRecord();
  // Typing into an empty table appends its first record (a detail table's row).
  bool AppendWhenEmpty = false;
  // Called after the user changed a field (its value is already in the edit buffer).
  std::function<void(const QString& field)> Changed;
  // Called after a field that is posted at once was posted.
  std::function<void()> Posted;

  // The value a typed text stores for a column of that type (null for text that is no number).
  static QVariant Stored(const QString& text, int libFieldType);
  static QString Shown(const QVariant& value, int libFieldType);
  // The rows of a reference table as choices (key column, text column), in table order.
  static TChoices ChoicesOf(const TMemTable& table, const char* keyField, const char* textField);

private:
  void Place(QWidget* label, QWidget* input);
  void SetField(const QString& field, const QVariant& value, bool post);
  void ShowColor(QPushButton* b, const QVariant& v);
  TLibTable& t_;
  QGridLayout* grid_;
  int pairsPerRow_;
  int placed_ = 0;
  bool loading_ = false;
  struct TInput {
    QString field;
    QWidget* w;
  };
  std::vector<TInput> inputs_;
};
