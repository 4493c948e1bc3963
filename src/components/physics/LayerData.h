#pragma once
// Layer records of a building component's construction ("Bauteilaufbau") and the two text forms
// in which layer lists are stored: the layer JSON of the memo "BSTMemo" (written today) and the
// older one-line-per-layer text (read by the converter of earlier project files and the import).
// Layer lists run from the inside to the outside; thicknesses are in millimetres.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "shared/SharedHelpers.h"  // GetDelimitedField

enum TLayerTyp : std::uint8_t {
  ltHomogen = 0,              // one material (entry 0)
  ltVariabel = 1,             // tapered insulation: base thickness plus wedge pieces (entry 0)
  ltInhomogenSenkrecht = 2,   // vertical battens: entry 0 fills, entry 1 forms the battens
  ltInhomogenWagrecht = 3,    // horizontal battens, same two materials
  ltThermischeGrenze = 4      // thermal border: pseudo-layer without material
};

// One material entry of a layer.
struct TBSTData {
  QString GUID;               // library material, at most 80 characters; empty: no material
  QString Anzeigename;        // display name, filled when a window needs it; never stored
  std::int32_t Schraffur = 0; // hatch type, filled by the calculation before drawing
  std::int32_t Color = 0;     // colour, likewise
  QString QNG_GUID1;          // first life-cycle data set (80)
  QString QNG_GUID2;          // second life-cycle data set (80)
  // An entry read without life-cycle data keeps these defaults: with factor or service life 0
  // its life-cycle quantities would vanish without notice.
  float QNG_F1 = 1;           // quantity factors
  float QNG_F2 = 1;
  std::int32_t QNG_ND1 = 50;  // service lives in years
  std::int32_t QNG_ND2 = 50;
  float QNG_Fract = 0;        // volume share of the second data set
  QString QNG_NDAbweichung;   // justification of a deviating service life (120)
  bool QNG_ExistingLayer = false;
};

// One wedge piece of a tapered layer.
struct TBSTKeil {
  std::int32_t Typ = 0;  // 0 "Rechteck", 1 "Dreieck Spitze dick", 2 "Dreieck Basis dick"
  std::int32_t D = 0;    // maximum thickness above the base thickness, mm
  double A = 0;          // area, m² (below 0.0001 counts as 1)
};

struct TLayerData {
  TLayerTyp Typ = ltHomogen;
  float Dicke = 0;                 // mm; for ltVariabel the base thickness
  std::int32_t Breite = 0;         // batten width, mm
  std::int32_t Abstand = 0;        // batten spacing centre to centre, mm
  std::int32_t Versatz = 0;        // offset of the batten centre, mm
  std::int32_t InhomogenOrder = 0; // working field of the U-value calculation; not stored
  std::array<TBSTData, 2> BSTData;
  std::vector<TBSTKeil> VariableInsolation;
};

using TLayerList = std::vector<TLayerData>;

// The whole list as layer JSON (object with the array "Layers", pretty-printed, indent 4).
QString LayersToJSON(const TLayerList& layers);
// Fills `layer` with layer `Index` (0-based) of a layer JSON text. Without a "Layers" array the
// record stays empty. Raises ECalcException for texts that are no JSON object, a missing required
// key or an index beyond the array.
void GetLayerFromJSON(const QString& json, int Index, TLayerData& layer);
// Number of layers; 0 for an empty text, a text that is no JSON or has no "Layers" array.
// Raises ECalcException when the JSON is an array or a scalar.
int GetLayerCountJSON(const QString& json);
// All layers of a layer JSON text at once (same rules as GetLayerFromJSON).
TLayerList GetLayersFromJSON(const QString& json);

// One line of the older layer text ("pos;typ;guid0;guid1;dicke;breite;abstand;versatz;...").
void LayerFromText(const QString& line, TLayerData& layer);
// A memo of the older layer text (one line per layer) as layer JSON; a memo that already holds
// layer JSON with a "Layers" array is returned as it is.
QString LayerTextAsJSON(const QString& memo);
bool HoldsLayerJSON(const QString& memo);
// The line the converter writes for a layer: "%d;%d;%s;%s;%.1f;%d;%d;%d;" with a decimal comma.
QString LayerToText(int position, const TLayerData& layer);

// Cuts a text to a fixed maximum length (the string fields of the stored records).
inline QString CutText(const QString& s, int maxLength) { return s.size() > maxLength ? s.left(maxLength) : s; }
