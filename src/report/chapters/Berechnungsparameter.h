#pragma once
// The calculation parameters of a residential or a non-residential project ("Übersicht der
// Berechnungsparameter des Projektes"): method, geometry, air volume and tightness, the conditions
// of the ground-coupled elements, biogas, the ground model and the conditions of the law proof or
// the energy certificate. The two kinds of building differ in data only (the chapter's
// TParameterArt).

#include <QString>

class TAusgabeWriter;
class TMemTable;
namespace kernel {
class TDIN18599Building;
}

enum class TParameterGebaeude { Wohngebaeude, Nichtwohngebaeude };

// What the chapter reads, besides the writer.
struct TParameterLauf {
  TAusgabeWriter& W;
  int Modus = 0;                              // TBerechnungsModus of the project
  QString DINVersion, LawVersion;             // strDINVersion, strLawVersion
  bool Aenderung = false;                     // the project changes an existing building
  bool NWGVereinfacht = false;                // the simplified one-zone model (non-residential)
  double QpPV = 0, An = 0;                    // credited renewable electricity, kWh/a, and A_N, m²
  const kernel::TDIN18599Building* Building;  // the variant's kernel building; nullptr: not calculated
  const TMemTable& Projekt;                   // the project record
  const TMemTable& Projekt2;                  // the second project record
  const TMemTable& ProjectVariants;           // the project's variant table on the variant's row
  const TMemTable& Variant;                   // the variant's own row (when `Located`)
  bool Located = false;
};

void WriteBerechnungsparameter(const TParameterLauf& l, TParameterGebaeude gebaeude);
