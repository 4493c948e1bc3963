#pragma once
// The vapour-pressure diagram of the period method of DIN 4108-3 for one calculation row of a
// build-up: the dew period (winter) or the evaporation period (summer), as a picture of
// 1700 × 1050 pixels. The horizontal axis is the diffusion-equivalent air-layer thickness relative
// to the build-up's total, the vertical axis the vapour pressure (0 to 3000 Pa).

#include <QByteArray>
#include <QString>

#include "canvas/PageCanvas.h"
#include "components/physics/BTDaten.h"
#include "components/physics/DiffKlima.h"

namespace bauteilbericht {

constexpr int kGlaserBreite = 1700;
constexpr int kGlaserHoehe = 1050;

// Draws the diagram onto a page of 1700 × 1050 units (one unit a pixel). `mode` 0 is the dew
// period, any other value the evaporation period; `section` 1..4 selects the calculation row,
// any other number leaves the page empty. `fontName` is the report font.
void DrawGlaserDiagram(canvas::TPageCanvas& page, const TDiffKlima& klima, int mode, int section, const TBTDaten& bt,
                       const QString& fontName);

// The same diagram as a PNG picture.
QByteArray GlaserDiagramPng(const TDiffKlima& klima, int mode, int section, const TBTDaten& bt, const QString& fontName);

}  // namespace bauteilbericht
