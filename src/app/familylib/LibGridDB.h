#pragma once
// The common frame of the simpler library windows: a read-only grid over one library table, an
// input panel of the record's fields below it, a navigator (insert, delete, post, cancel), the
// list search over the name column and, where the library allows it, a copy command. Each member
// names its caption, columns and input fields; enabling rules tie fields to a check box.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QTabBar;
class QLineEdit;
class QTableWidget;
class TLibRecordPanel;
class TLibTable;
class TfrmMain;

struct TLibGridSpalte {
  QString Caption, Field;
  std::function<QString(const QVariant&)> Text;  // default: the value as stored
};

struct TLibGridEingabe {
  QString Caption, Field;
};

// While `Schalter` is ticked, the fields of `An` are enabled and those of `Aus` disabled.
struct TLibGridRegel {
  QString Schalter;
  QStringList An, Aus;
};

class TfrmLibGridDB;

struct TLibGridDef {
  QString ObjectName, Caption, NameField, SuchLabel, Placement;
  std::vector<TLibGridSpalte> Spalten;
  std::vector<TLibGridEingabe> Eingaben;
  std::vector<TLibGridRegel> Regeln;
  bool Kopieren = false;
  bool PostOnLeave = false;  // leaving the window posts the record being edited
  QString LayoutFile;        // per-user grid layout ("dbbaustoff.ini"); empty: none
  int EingabePaare = 2;      // label/input pairs per row of the input panel
  // Member-specific inputs and sections, added after the common inputs.
  std::function<void(TfrmLibGridDB&)> Extend;
  // A search of its own in place of the list search; true when the table moved.
  std::function<bool(TfrmLibGridDB&)> Search;
  // The count under the grid ("%1" the rows) and the text of an empty grid.
  QString Zaehler, Leer;
};

class TfrmLibGridDB : public QWidget {
  Q_OBJECT
public:
  TfrmLibGridDB(TLibTable& table, TLibGridDef def, QWidget* parent = nullptr);
  ~TfrmLibGridDB() override;

  void Navigate(int how);  // 3 insert, 4 delete, 5 post, 6 cancel
  void Suchen();
  void Kopieren();
  void PostIfEditing();
  // Closing: a pending edit is posted, the layout stored and the member's own hooks removed.
  void Closing();
  const TLibGridDef& Def() const { return def_; }
  TLibTable& Table() const { return t_; }
  TLibRecordPanel* Panel() const { return panel_; }
  // A section below the input panel (member-specific).
  void AddSection(QWidget* w);
  // Runs when the window closes (before the layout is stored).
  std::function<void()> OnClosing;
  // Shows the table's rows again (after a change made outside the grid).
  void Refresh() { Fill(); }

  QTableWidget* Grid() const { return grid_; }
  QWidget* Eingabe(const QString& field) const;
  QTabBar* Tabs() const { return tabs_; }

signals:
  // The current record was shown (after moving, posting or cancelling).
  void RecordShown();

private:
  void Fill();
  // Orders the rows by the header's sort column (if any) and selects the current record's row.
  void SortRows();
  void ShowRecord();
  void ApplyRules();
  void UpdateDayNightHours();
  void ApplyTabFilter();
  TLibTable& t_;
  TLibGridDef def_;
  QTableWidget* grid_ = nullptr;
  QLabel* count_ = nullptr;
  QTabBar* tabs_ = nullptr;
  TLibRecordPanel* panel_ = nullptr;
  bool closed_ = false;
};

// The members of the family opened from the main window's library menu, by their tag:
// 1 materials, 5 thermal bridges, 6 energy tariffs, 10 usage profiles, 11 special proofs.
TLibGridDef LibGridDefinition(int tag);
void OpenLibGridDB(TfrmMain& main, int tag);
