#pragma once
// What the material window ("Baustoffe") adds to the library window frame: category, standard,
// hatch and colour inputs, the tree search by category, and the life-cycle panel with one tab per
// life-cycle data version, showing the current material's row of that version.

#include <QIcon>
#include <QString>
#include <QVariant>

class TfrmLibGridDB;

QString BaustoffKategorieText(const QVariant& nr);
void ErweitereBaustoffDB(TfrmLibGridDB& w);
bool SucheBaustoff(TfrmLibGridDB& w);
// The picture of hatch 0 to 8, as the cross-section draws it.
QIcon SchraffurBild(int schraffur);
