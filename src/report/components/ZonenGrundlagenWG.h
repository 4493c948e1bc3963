#pragma once
// The overview of the zone basics in the residential report (form 13): per zone its volumes and
// areas, thermal-bridge surcharge, usage profile, heating and ventilation, air tightness, the
// ground data and the formula tables of its volumes and areas.

#include <QString>

class TAusgabe;
class TMemTable;

namespace bauteilbericht {

void WriteZoneBasicsWG(TAusgabe& A, int V, int UniqueID);

// Shared with the non-residential overview: the text of a zone's thermal-bridge surcharge kind,
// and the formula tables of the zone row's volumes and areas (the residential one also has the
// living area and the net floor area apart).
QString WBZuschlagText(int kind, double wbKfW);
// The name of a library profile by its kernel identifier; the identifier itself when unknown.
QString ProfileName(const TMemTable* profiles, const QString& id);
// The item text of a heating mode in or outside the usage time ("ModeOpTime", "ModeNonOpTime").
QString OperatingModeText(int mode);
// The share of the shower's heat recovery of the zone row, or that there is none.
QString ShowerHeatRecoveryText(const TMemTable& zonen);
void WriteZoneFormulaTables(TAusgabe& A, const TMemTable& zonen, const QString& key, bool residential);

}  // namespace bauteilbericht
