#pragma once
// The item texts of the lighting lists as the lighting chapters print them (code = item index).

#include <QString>
#include <QStringList>

namespace nwgbericht {

inline QStringList Utf8List(std::initializer_list<const char*> items) {
  QStringList l;
  for (const char* s : items) l << QString::fromUtf8(s);
  return l;
}

inline const QStringList& LampTypes() {
  static const QStringList l = Utf8List(
      {"Glühlampen", "Halogenglühlampen", "Leuchtstofflampen stabförmig, konventionelles Vorschaltgerät",
       "Leuchtstofflampen stabförmig, verlustarmes Vorschaltgerät", "Leuchtstofflampen stabförmig, elektronisches Vorschaltgerät",
       "Leuchtstofflampen kompakt, konventionelles externes Vorschaltgerät",
       "Leuchtstofflampen kompakt, verlustarmes externes Vorschaltgerät",
       "Leuchtstofflampen kompakt, elektronisches externes Vorschaltgerät", "Metallhalogendampf-Hochdrucklampen",
       "Natriumdampf-Hochdrucklampen", "Quecksilberdampf-Hochdrucklampen", "Leuchtstofflampen kompakt, integriertes Vorschaltgerät",
       "Metallhalogendampf-Hochdrucklampen, elektronisches Vorschaltgerät", "LED-Lampen (kolbenförmig) in Retrofit-Bauart",
       "LED-Lampen in LED-Leuchten", "LED-Lampen (stabförmig) in Retrofit-Bauart", "LED-Lampen in LED-Leuchten als Lichtbänder"});
  return l;
}
inline const QStringList& LightingTypes() {
  static const QStringList l = Utf8List({"direkt", "direkt/indirekt", "indirekt"});
  return l;
}
inline const QStringList& ExistingLamps() {
  static const QStringList l = Utf8List(
      {"Niedervolt-Halogenlampen mit Transformator", "Leuchtstofflampen (stabförmig oder kompakt) mit EVG",
       "Leuchtstofflampen (stabförmig oder kompakt) mit KVG", "Metallhalogendampf-Hochdrucklampen mit KVG",
       "Natriumdampf-Hochdrucklampen mit KVG", "Quecksilberdampf-Hochdrucklampe mit KVG", "Lampen ohne Zuschlag zur Leistungsaufnahme"});
  return l;
}
inline const QStringList& PresenceControls() {
  static const QStringList l = Utf8List({"manuell", "automatisch"});
  return l;
}
inline const QStringList& DaylightControls() {
  static const QStringList l = Utf8List(
      {"manuelle Kontrolle", "automatisch An/Aus", "automatisch stufenweise An/Aus", "automatisch nur Aus",
       "automatisch gedimmt, nicht abschaltend, wiedereinschaltend", "automatisch gedimmt, abschaltend, wiedereinschaltend",
       "automatisch gedimmt, nicht abschaltend, nicht wiedereinschaltend", "automatisch gedimmt, abschaltend, nicht wiedereinschaltend"});
  return l;
}

// The text of a code; a code outside the list prints nothing.
inline QString ListText(const QStringList& list, int code) { return code >= 0 && code < list.size() ? list[code] : QString(); }

}  // namespace nwgbericht
