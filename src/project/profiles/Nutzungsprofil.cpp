/*
 * Splits a zone's yearly usage time into day and night hours from the sun's position, checks a
 * user-defined usage profile and copies its values between the library and the zone. AnnualOpHours
 * works on plain numbers: for each month it derives sunrise and sunset from the solar functions
 * and adds up weighted hours. The profile functions work on the zone's current record, and both
 * copy directions walk the same field list. The last two functions lead from the project table to
 * the name of a residential profile.
 */
#include "project/profiles/Nutzungsprofil.h"

#include <algorithm>
#include <cmath>

#include "memtable/MemField.h"
#include "memtable/MemTable.h"

namespace {

constexpr int kTagImMonat[] = {15, 46, 74, 105, 135, 166, 196, 227, 258, 288, 319, 349};
constexpr int kMonatsTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

double Rad(double deg) { return deg * M_PI / 180.0; }
double CosD(double deg) { return std::cos(Rad(deg)); }

// A time field in hours; empty gives `def`.
double Hours(const TMemTable& t, const char* name, double def) {
  const TMemField* f = t.FindField(QString::fromLatin1(name));
  if (!f || !t.Active() || f->IsNull()) return def;
  const QVariant v = f->Value();
  // 05:30 is 19,800,000 ms and gives 5.5; what is no valid time falls through to the next line,
  // where 0.75 gives 18.
  if (v.canConvert<QTime>() && v.toTime().isValid()) return v.toTime().msecsSinceStartOfDay() / 3600000.0;
  return v.toDouble() * 24;  // a day fraction
}

}  // namespace

double SolarDeclination(double x) { return 0.3948 - 23.2559 * CosD(x + 9.1) - 0.3915 * CosD(2 * x + 5.4) - 0.1764 * CosD(3 * x + 26.0); }

double EquationOfTime(double x) {
  return 0.0066 + 7.3525 * CosD(x + 85.9) + 9.9359 * CosD(2 * x + 108.9) + 0.3387 * CosD(3 * x + 105.2);
}

double SunriseHourAngle(double breite, double declination) {
  const double den = CosD(breite) * CosD(declination);
  // At a pole the quotient would divide by almost zero, so the sine product decides: above zero
  // gives −1 (180 degrees, sun up all day), otherwise 1 (0 degrees, no sunrise).
  double a = std::abs(den) < 1e-12 ? (std::sin(Rad(breite)) * std::sin(Rad(declination)) > 0 ? -1.0 : 1.0)
                                   : -std::sin(Rad(breite)) * std::sin(Rad(declination)) / den;
  a = std::clamp(a, -1.0, 1.0);
  return std::acos(a) * 180.0 / M_PI;
}

TNutzungsstunden AnnualOpHours(double tb, double te, int tage, double breite) {
  TNutzungsstunden r;
  // Begin 0 with end 0 thus means the full day, while 8 to 8 gives no hours.
  if (te == 0) te = 24;
  if (tb == te) return r;
  const double f = tage / 365.0;
  for (int m = 0; m < 12; ++m) {
    const double x = kTagImMonat[m] * 360.0 / 365.0;
    const double w = SunriseHourAngle(breite, SolarDeclination(x));
    const double E = EquationOfTime(x);
    // The hour angle runs 15 degrees an hour and E is in minutes: w = 90 with E = 0 gives sunrise
    // at 6 and sunset at 18.
    const double tr = 12 - w / 15 - E / 60, ts = 12 + w / 15 - E / 60;
    const double n = kMonatsTage[m] * f;
    if (te > tb) {
      double h = std::max(tr - tb, 0.0) + std::max(te - ts, 0.0);
      // A begin after sunset must not count the time from sunset to begin: 18 to 22 with sunset at
      // 16 gives 6, less 2 leaves 4 night hours.
      if (tb > ts) h -= tb - ts;
      r.Tag += (te - tb - h) * n;
      r.Nacht += h * n;
    } else {
      // Here the usage runs over midnight and h holds the daylight part: 22 to 6 with sunrise at 5
      // gives h = 1 and 6 + 24 − 22 − 1 = 7 night hours.
      const double h = std::max(te - tr, 0.0) + std::max(ts - tb, 0.0);
      r.Tag += h * n;
      r.Nacht += (te + 24 - tb - h) * n;
    }
  }
  return r;
}

QString CheckUserProfile(const TMemTable& zone, bool nwg) {
  const TMemField* name = zone.FindField(QStringLiteral("UPUserProfile"));
  if (!name || name->AsString().trimmed().isEmpty()) return QStringLiteral("Das eingetragenen Nutzungsprofil muss einen Namen haben.");
  const double vb = Hours(zone, "UPBeginV", 5), ve = Hours(zone, "UPEndV", 18);
  // An end of 0 stands for midnight and passes with any begin; 22 to 6 is refused. An empty field
  // is compared with its default.
  if (ve != 0 && vb > ve)
    return nwg ? QStringLiteral("Das Ende der eingetragenen Betriebszeit RLT liegt vor dem Anfang.")
               : QStringLiteral("Das Ende der eingetragenen Betriebszeit der WLA liegt vor dem Anfang.");
  const double hb = Hours(zone, "UPBeginH", 5), he = Hours(zone, "UPEndH", 18);
  if (he != 0 && hb > he)
    return nwg ? QStringLiteral("Das Ende der eingetragenen Betriebszeit Heizung liegt vor dem Anfang.")
               : QStringLiteral("Das Ende der eingetragenen Betriebszeit der Heizung liegt vor dem Anfang.");
  return {};
}

const QStringList& UserProfileFields() {
  static const QStringList fields = {
      "UPBeginNutz", "UPEndNutz",   "UPAnnualOpDays", "UPAnnualOpHoursDay", "UPAnnualOpHoursNight", "UPBeginV",
      "UPEndV",      "UPAnnualOpDaysHVC", "UPBeginH", "UPEndH",        "UPTempHSoll",          "UPTempCSoll",
      "UPTempHMin",  "UPTempCMax",  "UPDeltaTempNA",  "UPHumiRequ",     "UPVa",                 "UPVaGeb",
      "UPFRLT",      "UPcRLT",      "UPEm",           "UPHNe",          "UPKa",                 "UPCam",
      "UPk",         "UPFtn",       "UPOccupancy",    "UPQip",          "UPQifac"};
  return fields;
}

void CopyUserProfileDatabase(const std::function<QVariant(const QString&)>& library, TMemTable& zone) {
  // The record is left in edit state; posting it is up to the caller.
  if (zone.State() != dsEdit && zone.State() != dsInsert) zone.Edit();
  zone.FieldByName(QStringLiteral("UPUserProfile")).SetAsString(library(QStringLiteral("Bezeichnung")).toString());
  for (const QString& f : UserProfileFields())
    if (TMemField* to = zone.FindField(f)) {
      const QVariant v = library(f);
      // An invalid variant leaves the zone's own value in place.
      if (v.isValid()) to->SetValue(v);
    }
}

QVariantMap UserProfileRecord(const TMemTable& zone) {
  QVariantMap r;
  const QString name = zone.FieldByName(QStringLiteral("UPUserProfile")).AsString();
  if (name.trimmed().isEmpty()) return r;
  r.insert(QStringLiteral("Bezeichnung"), name);
  for (const QString& f : UserProfileFields())
    if (const TMemField* from = zone.FindField(f)) r.insert(f, from->Value());
  return r;
}

QString Gebaeudetyp(TMemTable& projekt) {
  projekt.First();
  const TMemField* f = projekt.FindField(QStringLiteral("Gebaeudetyp"));
  return f && !projekt.IsEmpty() ? f->AsString() : QString();
}

QString WohnNutzungsprofil(const QString& gebaeudetyp) {
  return gebaeudetyp.contains(QStringLiteral("mehrfamilien"), Qt::CaseInsensitive) ? QStringLiteral("w02_ResidentialBuilding_MFH")
                                                                                    : QStringLiteral("w01_ResidentialBuilding_EFH");
}
