#pragma once
// Captions and hidden fields of the project window's grids by table: the building model's tables
// (SpaltenTitelModell.cpp) and the project and variant records (SpaltenTitelProjekt.cpp).

#include <QHash>
#include <QString>
#include <QStringList>

// Keys of the grids over the project records beside the table kinds.
enum TProjektRaster : int { kGridProjekt = 101, kGridProjekt2 = 102, kGridVarianten = 103, kGridOekonomie = 104 };

// The caption of a field in the grid of a kind of table; empty when the table names none.
// `wohnen`: a residential project, whose profile dialog names some fields otherwise.
QString ModellSpaltenTitel(const QString& field, int kind, bool wohnen);
bool ModellSpalteIntern(const QString& field, int kind);
QString ProjektSpaltenTitel(const QString& field, int kind);
bool ProjektSpalteIntern(const QString& field, int kind);
