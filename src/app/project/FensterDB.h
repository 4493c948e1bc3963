#pragma once
// The window library window ("Fenster-Datenbank"): the library's window glazings in a read-only
// grid with the current window's inputs below it, a navigator (insert, delete, post, cancel),
// search, copy and the window's life-cycle positions. The grid layout survives in "dbfenster.dat".

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class TLibRecordPanel;
class TLibTable;
class TMemTable;
class TfrmMain;

class TfrmFensterDB : public QWidget {
  Q_OBJECT
public:
  TfrmFensterDB(TLibTable& fenster, TLibTable& positionen, QWidget* parent = nullptr);
  ~TfrmFensterDB() override;
  void Navigate(int how);  // 3 insert, 4 delete, 5 post, 6 cancel
  void PostIfEditing();
  // Closing: a pending edit is posted and the grid layout stored.
  void Closing();
  void Suchen();
  void Kopieren();
  // "LCA-Daten...": the positions of the current window.
  void LCADaten();
  QTableWidget* Grid() const { return grid_; }
  QPushButton* LCAButton() const { return btnLCA_; }
  TLibRecordPanel* Panel() const { return panel_; }

private:
  void Fill();
  void Select(qint64 bookmark);
  void ShowLCAFarbe();
  TLibTable& t_;
  TLibTable& qng_;
  QTableWidget* grid_ = nullptr;
  QLabel* lblAnzahl_ = nullptr;
  QPushButton* btnLCA_ = nullptr;
  TLibRecordPanel* panel_ = nullptr;
};

// The search's group names by category number ("Unbekannt" for numbers no category has).
QStringList FensterKategorieGruppen(const TMemTable& kategorien);

// "&Fenster" of the main window's library menu: opens the window once, or brings it to the front.
void OpenFensterDB(TfrmMain& main);
