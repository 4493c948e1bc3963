#pragma once
// "QNG Prozess-Datenbank": the delivered life-cycle processes in a read-only grid with a tree
// search grouped by the process type.

#include <QStringList>
#include <QWidget>

class QTableWidget;
class TMemTable;
class TfrmMain;

class TfrmQNGDB : public QWidget {
  Q_OBJECT
public:
  TfrmQNGDB(TMemTable& processes, TMemTable& types, QWidget* parent = nullptr);
  QTableWidget* Grid() const { return grid_; }
  void Suchen();

protected:
  // In the main window's area the frame takes the window's size when it first shows (the area
  // sizes a new frame by its contents' minimum otherwise).
  void showEvent(QShowEvent* event) override;

private:
  bool framed_ = false;
  TMemTable& p_;
  TMemTable& types_;
  QTableWidget* grid_ = nullptr;
};

// Group names by process type: index = "Typ", "Unbekannt" for numbers no type has (up to 100).
QStringList QNGTypGruppen(const TMemTable& types);

void OpenQNGDB(TfrmMain& main);
