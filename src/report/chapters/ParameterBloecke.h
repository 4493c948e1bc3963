#pragma once
// The blocks that the residential and the non-residential calculation parameters chapters write
// alike: the air tightness of the variant, the boundary conditions of the ground-contact
// temperature correction factors, the credited biogas and the conditions of the law proof or of
// the energy certificate of an existing building. The two chapters differ in data only: the kind
// of building named and whether a blank line leads the law proof's conditions.

#include <QString>
#include <QVariant>

class TAusgabeWriter;
class TMemTable;

// A field of the table's current row; a table without rows or without the field reads as null.
QVariant ParameterField(const TMemTable& t, const char* name);

struct TProofConditions {
  int Modus = 0;             // TBerechnungsModus of the project
  QString Building;          // "Wohngebäude" or "Nichtwohngebäude"
  bool LeadingLine = false;  // a blank line before the law proof's heading
  QString LawVersion;        // strLawVersion
  bool Aenderung = false;    // the project changes an existing building
  double QpPV = 0, An = 0;   // credited renewable electricity, kWh/a, and A_N, m²
};
// The conditions of the law proof (modeGEG) or of the certificate of an existing building with the
// simplifications of the data capture ticked in the project record `projekt`; nothing otherwise.
void WriteProofConditions(TAusgabeWriter& w, const TProofConditions& c, const TMemTable& projekt);

// `variant`: the variant's row (when `located`); `projectVariants`: the project's variant table
// on the variant's row.
void WriteAirTightness(TAusgabeWriter& w, const TMemTable& variant, bool located);
void WriteGroundConditionsAndBiogas(TAusgabeWriter& w, const TMemTable& projectVariants);
