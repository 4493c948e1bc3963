#pragma once
// Column captions of the project window's grids: the German caption of a stored field name and
// which fields are stored internals (formula memos, their switches, GUIDs, the room drawing's
// coordinates, keys the program keeps for itself) that no grid shows.

#include <QString>
#include <functional>
#include <optional>

class QWidget;
class TDataGrid;
class TMemField;
class TMemTable;

// The caption of a field; empty when the field name is its own caption.
QString SpaltenTitel(const QString& field);
// The same in the grid of a kind of table (ProjektTabellenKinds or the project grids of
// SpaltenTitelTabellen.h), whose own captions come first; `wohnen` for a residential project.
QString SpaltenTitel(const QString& field, int kind, bool wohnen = false);
bool IstInterneSpalte(const TMemField& field);
// The same for the grid of a kind of table (ProjektTabellenKinds), with that table's own internals.
bool IstInterneSpalte(const TMemField& field, int kind);
// A stored number of a row shown to the decimals of its field in the grids (areas to two, frame and
// panel shares to one, Uw and gtot to two decimals); nothing for fields shown as stored.
std::optional<QString> GerundeterWert(const TMemTable& view, int row, const QString& field);
// Gives a grid of a kind of table these captions and hides the internals; `wohnen` tells at
// binding time whether the project is residential.
void StandardSpalten(TDataGrid& grid, int kind, std::function<bool()> wohnen = {});
// Fields the captions above do not name take the caption the window's own controls show beside
// the same field of the same data source (the detail panels, the option and economics pages).
void SpaltenTitelDerSteuerelemente(TDataGrid& grid, const QWidget& fenster);
