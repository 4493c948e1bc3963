#pragma once
// The component library window ("Datenbank Bauteile"): the library's layer build-ups in a
// read-only grid with the current component's layers, and the commands that edit a component in
// the build-up editor, copy, delete and search it.

#include <QWidget>

#include "components/physics/LayerData.h"

class QLabel;
class TAufbauSchnitt;
class QTableWidget;
class TLibTable;
class TfrmMain;

class TfrmBauteilDB : public QWidget {
  Q_OBJECT
public:
  explicit TfrmBauteilDB(TLibTable& bauteile, QWidget* parent = nullptr);
  ~TfrmBauteilDB() override;
  // "Bearbeiten" (also a double click): the build-up editor on the current component.
  void Bearbeiten();
  // "Neu": a new component, edited at once; cancelled, nothing stays.
  void Neu();
  // "Kopieren": a copy named " (Kopie)" with a new GUID, without opening the editor.
  void Kopieren();
  // "Löschen": the current component, after the user confirms.
  void Loeschen();
  void Suchen();
  QTableWidget* Grid() const { return grid_; }
  QTableWidget* Schichten() const { return layers_; }
  const TAufbauSchnitt* Schnitt() const { return schnitt_; }

private:
  void Fill();
  void ShowLayers();
  void Select(qint64 bookmark);
  void ShowSchnitt(const TLayerList& layers);
  TLibTable& t_;
  int cmFaktor_ = 1;
  QTableWidget* grid_ = nullptr;
  QTableWidget* layers_ = nullptr;
  QLabel* lblTyp_ = nullptr;
  TAufbauSchnitt* schnitt_ = nullptr;
};

// "&Bauteile" of the main window's library menu: opens the window once, or brings it to the front.
void OpenBauteilDB(TfrmMain& main);
