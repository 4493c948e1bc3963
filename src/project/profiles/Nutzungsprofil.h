#pragma once
// The rules of the user-defined usage profiles of a zone: the annual usage hours by day and by
// night from the daily usage time, the usage days and the latitude, the closing checks of the
// profile dialogs, and the fields a profile copies between the library and the zone.

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class TMemTable;

struct TNutzungsstunden {
  double Tag = 0;
  double Nacht = 0;
};

// `beginH`, `endH`: the daily usage in hours (an end of 0 counts as 24); `tage`: usage days a
// year; `breite`: latitude in degrees. Sunrise and sunset of each month's representative day
// split the usage into day and night; where the sun does not rise or set that day (polar night
// or day) the whole usage counts as night or as day.
TNutzungsstunden AnnualOpHours(double beginH, double endH, int tage, double breite);

double SolarDeclination(double x);
double EquationOfTime(double x);
// Hour angle of sunrise in degrees, 0 to 180 (the cosine is held within −1 and 1).
double SunriseHourAngle(double breite, double declination);

// The closing checks of the usage dialogs: the first failed check's text (empty when all pass).
// `nwg`: the texts of the non-residential dialog.
QString CheckUserProfile(const TMemTable& zone, bool nwg);

// The 29 fields copied between the usage-profile library and a zone (besides the name).
const QStringList& UserProfileFields();
// Copies a library record into the zone's record (its "Bezeichnung" into "UPUserProfile").
// `library`: the value of a field of the library record.
void CopyUserProfileDatabase(const std::function<QVariant(const QString&)>& library, TMemTable& zone);
// The values of a new library record from the zone's profile ("Bezeichnung" and the 29 fields);
// empty (nothing to store) without a name.
QVariantMap UserProfileRecord(const TMemTable& zone);

// The standard usage profile a residential zone takes from the project's building type (the free
// text "Gebaeudetyp"): a multi-family house the multi-family profile, every other residential
// building (also an empty type) the single-family one.
QString WohnNutzungsprofil(const QString& gebaeudetyp);
// The project's building type: "Gebaeudetyp" of the project table's first record, to which the
// table moves (empty in an empty table or one without the field).
QString Gebaeudetyp(TMemTable& projekt);
