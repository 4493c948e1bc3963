#pragma once
// Thermal resistance and U-value of a layer build-up after DIN EN ISO 6946 (CalcAufbau): layers,
// material properties, inhomogeneous rows with the upper- and lower-limit method, corrections for
// air gaps, fasteners and inverted roofs, tapered insulation; on request the moisture proofs,
// dynamic values, life-cycle quantities and the cross-section strips.

#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "components/physics/BTDaten.h"
#include "components/physics/Baustoff.h"
#include "components/physics/DiffKlima.h"
#include "components/physics/LayerData.h"

// The columns of a construction row that the calculation reads.
struct TAufbauZeile {
  bool bBibliothek = false;   // the row belongs to the library's component table
  bool UMemoUsed = true;      // the U-value comes from the layers
  double UWert = 0;           // directly entered U-value
  QString Bauteilname;
  QString Name;               // name of the build-up (automatic naming writes it)
  int Bauteiltyp = 0;         // component type, "Nr." of the type table
  int Kategorie = 0;          // library category (3 "Pauschalwert Altbau" is never named automatically)
  double Ai = 0.13;           // Rsi
  double Aa = 0.04;           // Rse
  double kkorr = 0;           // stored total U correction
  double RDIN = 0;            // minimum thermal resistance
  double RWertPauschal = 0;   // "RWert pauschal": lump-sum resistance of a pseudo-layer
  QString BSTMemo;            // layer JSON
  bool hasDeltaU = true;      // the row has the column "UseDeltaUg"
  bool UseDeltaUg = false, UseDeltaUf = false, UseDeltaUr = false;
  int DeltaUss = 0;           // air-gap level 0, 1, 2
  double D1 = 0;              // length of a fastener inside the insulation, cm
  double lamdaf = 0;          // conductivity of a fastener, W/(mK)
  double Af = 0;              // cross-section of one fastener, cm²
  double nf = 0;              // fasteners per m²
};

// One strip of the cross-section drawing (AddSchicht of the drawing component).
struct TAufbauStreifen {
  int S = 0;            // strip number
  int P = 0;            // position number
  double Faktor1 = 1;   // hatch factors
  double Faktor2 = 1;
  int Schraffur = 0;
  int Color = 0;
  int Breite = 0;       // strip width in mm (0: the whole width)
  double Dicke = 0;     // mm
};

struct TAufbauZeichenOptionen {
  int Width = 0, Height = 0;
  bool fBeschriftung = false;
  bool fRahmenAnzeigen = false;
  bool fDrawUp = false;
  double fFaktorWaermepfeilLaenge = 1.8;
  double fFaktorSchriftgroesse = 2;
};

// Target of the cross-section drawing; the drawing component implements it.
class IAufbauZeichner {
public:
  virtual ~IAufbauZeichner() = default;
  virtual void Zeichne(const TAufbauZeichenOptionen& options, const std::vector<TAufbauStreifen>& streifen) = 0;
};

struct TAufbauOptionen {
  TDiffKlima DiffKlima;
  TDiffKlima2 DiffKlima2;
  bool bBestand = false;        // alteration of an existing building (life-cycle rules)
  bool bDrawAll = false, bDrawUp = false, bRahmen = false, bBeschriftung = false;
  int LCAVersion = 1;
  TLayerList Layers;            // when empty, the layers come from "BSTMemo"
  const TLayerList* MemoLayers = nullptr;  // "BSTMemo" already parsed (MemoLayersOf), else parsed here
  QStringList* UsedBaustoffe = nullptr;
  // Optional, kept by a caller that runs many build-ups into one list: the case-folded GUIDs of
  // UsedBaustoffe and the spellings already checked, so that the check needs no scan of the list.
  QSet<QString>* UsedBaustoffeIndex = nullptr;
  // Optional: receives every GUID handed to the used-material list, in order, so that a caller
  // can hand the same ones again when it reuses the results (NoteUsedBaustoff).
  std::vector<QString>* NotedBaustoffe = nullptr;
  IAufbauZeichner* Zeichner = nullptr;
  int Width = 0, Height = 0;
  bool bDuenn = false;          // thin-component rule of the effective heat capacity
  bool bMonatlich = false;      // monthly moisture balance (DIN EN ISO 13788)
  bool bGlaser = false;         // period method (DIN 4108-3)
};

// The thermal layers of one build-up and its full list.
struct TAufbauLayers {
  TLayerList Alle;
  TLayerList Thermisch;
  size_t ErsteThermisch = 0;  // index in Alle of the first thermal layer
};

// Adds a material to opt.UsedBaustoffe unless it is there already (letter case ignored).
void NoteUsedBaustoff(const TAufbauOptionen& opt, const QString& guid);

// The layers of a construction's "BSTMemo" as the calculation reads them (empty without layers).
TLayerList MemoLayersOf(const QString& bstMemo);

// Fills the full and the thermal layer list (and the life-cycle layer records of `bt`).
TAufbauLayers LoadAufbauLayers(const TAufbauZeile& zeile, const TAufbauOptionen& opt, TBTDaten& bt);

// Returns the U-value (unrounded); `bt` receives every other result. Raises ECalcException.
double CalcAufbau(const TAufbauZeile& zeile, TBTDaten& bt, const TAufbauOptionen& opt,
                  const IBaustoffQuelle& baustoffe, const IQNGMaterialQuelle* qng = nullptr);

// U of one wedge piece (DIN EN ISO 6946 Annex C): 0 rectangle, 1 thick apex, 2 thick base.
double CalcKeilU(int typ, double R1, double R0);

// The three U corrections of a construction (DIN EN ISO 6946 Annex F, DIN 4108-2): air gaps,
// mechanical fasteners and inverted roofs; a correction that is switched off is 0. `R1` is the
// resistance of the outermost insulation layer, `RT` the total resistance, `d0` that layer's
// thickness in cm.
struct TKorrekturU {
  double Ug = 0, Uf = 0, Ur = 0;
};
TKorrekturU KorrekturwerteU(const TAufbauZeile& zeile, double R1, double RT, double d0);

// Wedge pieces of a tapered layer as the wedge dialog shows them: the U of each piece (negative
// when it cannot be computed), the sum of the areas and the area-weighted mean U of the pieces
// with an area and a U (negative without).
struct TKeilStueck {
  int Typ = 0;
  double d2 = 0;  // maximum thickness of the tapered part, mm
  double A = 0;   // m²
};
struct TKeilMittel {
  std::vector<double> U;
  double SummeA = 0;
  double MittelU = -1;
};
TKeilMittel KeilMittel(const std::vector<TKeilStueck>& stuecke, double lam, double R0);
// More than one piece needs an area of at least 0.001 m² on every piece.
bool KeilFlaechenVollstaendig(const std::vector<TKeilStueck>& stuecke);
std::int64_t Gcd(std::int64_t a, std::int64_t b);
std::int64_t Lcm64(std::int64_t a, std::int64_t b);
bool IsInBatten(std::int64_t v, std::int64_t b, std::int64_t a, std::int64_t p);

// Cross-section strips of a layer list; `gesamtDicke` is the thickness of row 0 in mm.
std::vector<TAufbauStreifen> DrawAufbauLayers(const TLayerList& layers, double gesamtDicke);
double GetSchraffurFaktor(int schraffur, double layerDicke, double gesamtDicke);
