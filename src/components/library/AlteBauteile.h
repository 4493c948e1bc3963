#pragma once
// Components of the older column layout: up to 16 layers in numbered columns ("A"+j section width
// in cm, "B"+j material name, "D"+j thickness in cm, the material's values in further columns),
// turned into a layer list. Homogeneous components and components of two sections (studs in
// insulation) are converted, materials the library lacks are taken over or replaced on the way;
// other components keep only their U-value. Used by the conversion of older project files and by
// the library import.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

struct TLegacyMaterial {
  QString GUID;
  QString Abkuerzung;
};

// The material and component-type libraries as the conversion needs them. The defaults answer
// like a library that holds nothing and a user who declines everything.
class ILegacyLibrary {
public:
  virtual ~ILegacyLibrary() = default;
  // The library material of exactly this name ("Baustoff").
  virtual std::optional<TLegacyMaterial> MaterialByName(const QString& /*name*/) { return std::nullopt; }
  // The library material of this GUID (without regard to case).
  virtual std::optional<TLegacyMaterial> MaterialByGUID(const QString& /*guid*/) { return std::nullopt; }
  // GUID of the material whose name comes nearest to the text (preset of the replacement dialog).
  virtual QString NearestMaterialGUID(const QString& /*name*/) { return {}; }
  // Appends a material with these fields and the given GUID.
  virtual void AddMaterial(const QString& /*guid*/, const QMap<QString, QVariant>& /*fields*/) {}
  // Name ("Bauteiltyp") and abbreviation ("Abkuerzung") of the component type with that "Nr.".
  virtual QString ComponentTypeName(int /*nr*/) { return {}; }
  virtual QString ComponentTypeAbbreviation(int /*nr*/) { return {}; }
  // The replacement dialog for a material the library lacks: 1 take it over, 6 replace it by
  // `chosen`, anything else leaves it unresolved.
  virtual int AskMaterialReplacement(const QString& /*name*/, const QString& /*preset*/, QString& /*chosen*/) { return 0; }
};

struct TAltesBauteilOptionen {
  bool SchichtenUmsetzen = true;   // otherwise the component gets no layers
  bool ImmerUebernehmen = false;   // missing materials are taken over without asking
  bool AutoName = true;            // a component with layers is named after them
  int NameLaenge = 0;              // the destination's name size; 0: uncut
  QString NameInMeldungen;         // the name the thickness message shows
  std::function<void(const QString&)> Meldung;
};

struct TAltesBauteil {
  QString Name;
  QString BSTMemo;  // older layer text, one line per layer; empty without layers
  bool HatSchichten = false;
};

// `value` reads a column of the component (null for a column it lacks); `replacements` holds
// "name=GUID" entries shared by one whole conversion or import.
TAltesBauteil AltesBauteilUmsetzen(const std::function<QVariant(const QString&)>& value, ILegacyLibrary& library,
                                   QStringList& replacements, const TAltesBauteilOptionen& options);

// The columns a component of the current layout takes over from an older one as they stand.
QStringList AltesBauteilFelder();
