/*
 * Steers a wizard for building services equipment through its pages and then writes the chosen
 * components as rows of a table. NextPage and PriorPage choose the page from the mode and the
 * ticked options, and PVSeiteVerlassen checks the photovoltaic input. ErzeugeKomponenten hands the
 * finished selection to a TWriter, which has one method per mode. Each of these writes parent rows
 * first, because the identifier that Add returns is what the dependent rows store in SBNr, UID or
 * EEH1ID. The zones are read once when the writer is built, and they decide which transfers and
 * pipe runs the reference building gets.
 */
#include "services/AnlagenAssistent.h"

#include <algorithm>

#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/state/TabellenRegeln.h"
#include "services/TechnikZeilen.h"
#include "shared/NumberFormat.h"

#include <QSet>
#include <QVariantMap>

using technikzeilen::ETypLang;
using technikzeilen::ZoneListText;

// ---- pages ----

namespace {

// Each of the four areas owns two neighbouring pages: the circuit page returned here and, one
// higher, the page of the generation unit. Hot water, for instance, has 5 and 6. Modes without
// such a pair yield -1, which NextPage tests before it computes a target.
int CircuitPage(TAssistentModus m) {
  switch (m) {
    case amH: return 3;
    case amTW: return 5;
    case amRLT: return 7;
    case amK: return 9;
    default: return -1;
  }
}

}  // namespace

// The reference mode falls to the default and counts as empty, so DeleteAllOfType would do nothing
// for it; Referenz clears the table by itself.
bool TAssistentAuswahl::AreaIsEmpty() const {
  switch (Modus) {
    case amH: return EHIsEmpty;
    case amTW: return ETWIsEmpty;
    case amRLT: return ERLTIsEmpty;
    case amK: return EKIsEmpty;
    case amPV: return EPVIsEmpty;
    default: return true;
  }
}

// The page of existing entries is visited only when the area already has some. Returning the
// current page means "stay", which happens on the component page as long as neither a circuit nor
// a generation unit is ticked. Example for hot water with only the unit ticked: the component page
// leads to 5 + 1 = 6, and 6 leads to the exit. With both ticked the way is 5, 6, exit.
int NextPage(int current, const TAssistentAuswahl& a) {
  const int cp = CircuitPage(a.Modus);
  switch (current) {
    case kSeiteEintrag:
      if (a.Modus == amReferenz) return kSeiteExit;
      if (a.Modus == amPV) return a.EPVIsEmpty ? kSeitePV : kSeiteBestand;
      return a.AreaIsEmpty() ? kSeiteKomponenten : kSeiteBestand;
    case kSeiteBestand:
      return a.Modus == amPV ? kSeitePV : kSeiteKomponenten;
    case kSeiteKomponenten:
      if (cp < 0) return kSeiteKomponenten;
      if (a.Kreis) return cp;
      if (a.Erzeugungseinheit) return cp + 1;
      return kSeiteKomponenten;
    case 3: case 5: case 7: case 9:
      return a.Erzeugungseinheit ? current + 1 : kSeiteExit;
    case 4: case 6: case 8: case 10: case kSeitePV:
      return kSeiteExit;
    default:
      return current;
  }
}

// Undoes NextPage under the same selection, so a condition changed in one of the two has to change
// in the other. From the exit the way back leads to the last page that was shown: for heating that
// is 4 with a generation unit and 3 with a circuit alone.
int PriorPage(int current, const TAssistentAuswahl& a) {
  const int cp = CircuitPage(a.Modus);
  switch (current) {
    case kSeiteBestand: return kSeiteEintrag;
    case kSeiteKomponenten: return a.AreaIsEmpty() ? kSeiteEintrag : kSeiteBestand;
    case 3: case 5: case 7: case 9: return kSeiteKomponenten;
    case 4: case 6: case 8: case 10: return a.Kreis ? current - 1 : kSeiteKomponenten;
    case kSeitePV: return a.EPVIsEmpty ? kSeiteEintrag : kSeiteBestand;
    case kSeiteExit:
      if (a.Modus == amReferenz) return kSeiteEintrag;
      if (a.Modus == amPV) return kSeitePV;
      return a.Erzeugungseinheit ? cp + 1 : cp;
    default: return current;
  }
}

QString PVSeiteVerlassen(const TAssistentAuswahl& a, bool forward) {
  if (forward) {
    const int count = StrToIntDef(a.ModuleCount.trimmed(), 0);
    const double area = StrToFloatDef(a.ModuleArea.trimmed(), 0);
    if (count < 1 || area < 0.0001) return QStringLiteral("Die Daten für die PV-Anlage sind unvollständig, bitte ergänzen Sie die Eingabe.");
  }
  if (a.PVSpeicher && StrToFloatDef(a.PVCapacity.trimmed(), 0) < 0.0001)
    return QStringLiteral("Die Daten für den PV-Speicher sind unvollständig, bitte ergänzen Sie die Eingabe.");
  return {};
}

QString AreaPrefix(const TAssistentAuswahl& a) {
  switch (a.Modus) {
    case amH: return QStringLiteral("H");
    case amTW: return QStringLiteral("TW");
    // Ventilation is the one area whose prefix depends on the building: houses use WLA, other
    // buildings RLT. Lueftung and Heizung build their row names with the same distinction.
    case amRLT: return a.Wohngebaeude ? QStringLiteral("WLA") : QStringLiteral("RLT");
    case amK: return QStringLiteral("K");
    default: return {};
  }
}

// ---- names ----

namespace {

// A table without the name column yields an empty set, and then every name counts as free.
QSet<QString> NamesOf(const TMemTable& rows) {
  QSet<QString> names;
  const TMemField* f = rows.FindField(QStringLiteral("Bezeichnung"));
  if (f)
    for (int r = 0; r < rows.RecordCount(); ++r) names.insert(rows.RowValue(r, f->Index()).toString());
  return names;
}

}  // namespace

// Returns a name for a new row and may rename an existing row on the way. A free name comes back
// unchanged. If "H - Kreis" is taken and no numbered one exists, the old row becomes "H - Kreis 1"
// and the caller gets "H - Kreis 2". The new row itself is not added here; the caller has to do
// that.
QString FindOrAddTechnikEntry(TMemTable& rows, const QString& name) {
  QSet<QString> names = NamesOf(rows);
  if (!names.contains(name)) return name;
  // Reads the set by reference, so it sees the changes made to it further down. The loop ends
  // because the set is finite.
  auto freeName = [&](int from) {
    for (int n = from;; ++n) {
      const QString s = name + QLatin1Char(' ') + QString::number(n);
      if (!names.contains(s)) return s;
    }
  };
  // The row that holds the name gives it up for the first free number.
  const bool filtered = rows.Filtered();
  // The row holding the name may be hidden by the filter, so the filter is lifted for the search
  // and put back afterwards.
  rows.SetFiltered(false);
  if (rows.Locate(QStringLiteral("Bezeichnung"), name)) {
    const QString renamed = freeName(1);
    rows.Edit();
    rows.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(renamed);
    rows.Post();
    names.remove(name);
    // The number just given away must be in the set before the second search. With "X" and "X 1"
    // present, the old row becomes "X 2"; without this insert the new row would be offered "X 2"
    // as well instead of "X 3".
    names.insert(renamed);
  }
  rows.SetFiltered(filtered);
  return freeName(2);
}

// ---- rows ----

namespace {

// Snapshot of the zone columns that the writer needs, detached from the table so that later edits
// don't affect it.
struct TZonenInfo {
  int ID = 0;
  QString Name;
  int StaticSystem = 1, VentilationType = 0, DHWIsCoveredID = 0;
  QString DHWProfile;
  bool UseDHWProfile = false;
};

QList<TZonenInfo> ReadZones(const TMemTable& z) {
  QList<TZonenInfo> zones;
  // A missing column gives index -1, which the reader below turns into a null value. Missing
  // columns and empty cells therefore end up with the same defaults.
  auto idx = [&](const char* f) {
    const TMemField* x = z.FindField(QString::fromLatin1(f));
    return x ? x->Index() : -1;
  };
  const int iID = idx("ID"), iB = idx("Bezeichnung"), iS = idx("StaticSystem"), iV = idx("VentilationType"), iP = idx("DHWProfile"),
            iU = idx("UseDHWProfile"), iC = idx("DHWIsCoveredID");
  auto v = [&](int r, int i) { return i < 0 ? QVariant() : z.RowValue(r, i); };
  for (int r = 0; r < z.RecordCount(); ++r) {
    TZonenInfo i;
    i.ID = v(r, iID).toInt();
    i.Name = v(r, iB).toString();
    // The defaults have consequences: an empty StaticSystem becomes 1, which Static accepts, an
    // empty profile means no demand, and a zone without a covering zone covers itself. An empty
    // VentilationType becomes 0, which Referenz treats as a system to supply.
    i.StaticSystem = v(r, iS).isNull() ? 1 : v(r, iS).toInt();
    i.VentilationType = v(r, iV).toInt();
    i.DHWProfile = v(r, iP).isNull() ? QStringLiteral("dhw00_NoDemand") : v(r, iP).toString();
    i.UseDHWProfile = v(r, iU).toBool();
    i.DHWIsCoveredID = v(r, iC).isNull() ? i.ID : v(r, iC).toInt();
    zones << i;
  }
  return zones;
}

// Zones with an identifier up to 4 are excluded whatever their heating system says; NeedsHotWater
// and the ventilation test in Referenz keep the same limit.
bool Static(const TZonenInfo& z) { return z.ID > 4 && (z.StaticSystem == 1 || z.StaticSystem == 3); }

// A zone that needs hot water: in a house a statically heated one, else one with a hot-water demand.
bool NeedsHotWater(const TZonenInfo& z, bool wg) {
  // In a house the demand profile plays no part. Elsewhere either a profile other than the
  // no-demand one or the UseDHWProfile flag is enough.
  return wg ? Static(z) : z.ID > 4 && (z.DHWProfile != QLatin1String("dhw00_NoDemand") || z.UseDHWProfile);
}

// Writes the rows of one wizard run. Selection and tables are held by reference and must outlive
// the writer, while the zones are its own copy.
class TWriter {
public:
  TWriter(const TAssistentAuswahl& a, TAssistentTabellen& t) : a(a), t(t), zones(ReadZones(t.Zonen)) {}

  const TAssistentAuswahl& a;
  TAssistentTabellen& t;
  const QList<TZonenInfo> zones;
  bool referenz = false;

  // Appends one row with a unique (or the given) name and returns its identifier.
  int Add(int typ, int fn, int sub, const QString& name, const QVariantMap& fields = {}, bool unique = true) {
    // The name is settled before the append begins, because finding a free one may edit and post
    // another row.
    const QString n = unique ? FindOrAddTechnikEntry(t.Rows, name) : name;
    TMemTable& e = t.Edit;
    e.Append();
    TMemField& id = e.FieldByName(QStringLiteral("ID"));
    // An identifier that the new row already has is kept; the callback is asked only when the
    // field is still null.
    if (id.IsNull() && t.NewID) id.SetAsInteger(t.NewID());
    e.FieldByName(QStringLiteral("Typ")).SetAsInteger(typ);
    e.FieldByName(QStringLiteral("Funktion")).SetAsInteger(fn);
    e.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(sub);
    e.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(n);
    // The reference technology has a fixed year. Other rows take the building's year only from
    // 1950 on, and photovoltaic rows are left without one from here.
    if (referenz) e.FieldByName(QStringLiteral("Baujahr")).SetAsInteger(2026);
    else if (t.Baujahr >= 1950 && !IstPVAnlage(typ, fn, sub)) e.FieldByName(QStringLiteral("Baujahr")).SetAsInteger(t.Baujahr);
    // These come last, so a caller's value wins over the ones set above. Invalid variants are
    // skipped, which lets callers pass an optional link as an empty QVariant and leave the field
    // as the append made it.
    for (auto it = fields.begin(); it != fields.end(); ++it)
      if (it.value().isValid()) e.FieldByName(it.key()).SetValue(it.value());
    const int result = id.AsInteger();
    e.Post();
    return result;
  }

  QString StaticList() const {
    QList<int> tags;
    for (const TZonenInfo& z : zones)
      if (Static(z)) tags << z.ID;
    return ZoneListText(tags);
  }
  // Without a chosen zone the list form falls back to zone 2, whereas UnitZone, the single-value
  // form, returns an invalid variant and so leaves the field unset in Add.
  QString UnitZoneList() const { return a.EEHZone > 0 ? ZoneListText({a.EEHZone}) : QStringLiteral(";2;"); }
  static QString CheckedList(const QList<TZonenWahl>& l) {
    QList<int> tags;
    for (const TZonenWahl& z : l)
      if (z.Checked) tags << z.Tag;
    return ZoneListText(tags);
  }
  QVariant UnitZone() const { return a.EEHZone > 0 ? QVariant(a.EEHZone) : QVariant(); }
  // The zones of the transfers of every circuit that the generation unit `unit` supplies, in row
  // order; where it supplies none, where the wizard's unit components stand.
  QString ServedZoneList(int unit) const {
    TMemTable& r = t.Rows;
    const bool filtered = r.Filtered();
    r.SetFiltered(false);
    auto at = [&](int row, const char* f) { return r.RowValue(row, QString::fromLatin1(f)).toInt(); };
    QSet<int> circuits;
    for (int row = 0; unit > 0 && row < r.RecordCount(); ++row)
      if (at(row, "Funktion") == 1 && (at(row, "EEH1ID") == unit || at(row, "EEH2ID") == unit || at(row, "EEH3ID") == unit))
        circuits.insert(at(row, "ID"));
    QList<int> tags;
    for (int row = 0; row < r.RecordCount(); ++row) {
      const int zone = at(row, "Zone");
      if (at(row, "Funktion") == 3 && circuits.contains(at(row, "SBNr")) && zone > 3 && !tags.contains(zone)) tags << zone;
    }
    r.SetFiltered(filtered);
    return tags.isEmpty() ? UnitZoneList() : ZoneListText(tags);
  }
  QString EditName(const QString& typed, const QString& def) const {
    const QString s = typed.trimmed();
    return s.isEmpty() ? def : s;
  }

  // Deletes only if the area has entries, deletion was ticked, a confirmation callback is set and
  // the user agrees. A refusal doesn't stop the run: the callers go on and add their rows beside
  // the old ones. The filter is lifted so that hidden rows of the type go too.
  void DeleteAllOfType(int typ) {
    if (a.AreaIsEmpty() || !a.Loeschen || !t.ConfirmDelete) return;
    const QString text = QStringLiteral("Sollen alle Einträge des Typs \"") + ETypLang(typ) + QStringLiteral("\" wirklich gelöscht werden?");
    if (!t.ConfirmDelete(text)) return;
    TMemTable& r = t.Rows;
    const bool filtered = r.Filtered();
    r.SetFiltered(false);
    while (r.Locate(QStringLiteral("Typ"), typ)) r.Delete();
    r.SetFiltered(filtered);
  }

  void Referenz();
  void Heizung();
  void Warmwasser();
  void Lueftung();
  void Kuehlung();
  void PV();
};

// Replaces the whole table with the reference technology: every row of every type is removed
// without a question, then heating, hot water and ventilation are written as far as the zones call
// for them.
void TWriter::Referenz() {
  referenz = true;
  const bool wg = a.Wohngebaeude;
  // Zone for the heat generator and the hot-water storage: the first statically heated one in a
  // house, otherwise 2. The generator alone goes to zone 2 in a house with more than two
  // dwellings.
  int z = 2;
  if (wg)
    for (const TZonenInfo& zi : zones)
      if (Static(zi)) {
        z = zi.ID;
        break;
      }
  TMemTable& r = t.Rows;
  r.SetFiltered(false);
  while (!r.IsEmpty()) {
    r.First();
    r.Delete();
  }
  // The identifiers tie the plant together: the generator refers to this unit through SBNr, the
  // circuit through EEH1ID with a share of 100, and the transfers and pipes below refer to the
  // circuit through their SBNr.
  const int u = Add(3, 2, 1, QStringLiteral("H - Erzeugungseinheit"), {{"W1", 55}, {"W2", 45}});
  // The reference buildings heat with an improved condensing boiler burning natural gas (carrier 2,
  // "Erdgas H"): GEG 2020 Anlage 1 Nr. 6 and Anlage 2 Nr. 4.1, read in bundestag/gesetze,
  // g/geg/index.md at 5710c0a68afaf4ee45f127210247e9e6940126ae.
  const int g = Add(3, 6, 3, QStringLiteral("H - Erzeuger"),
                    {{"SBNr", u}, {"Zone", wg && t.AnzWE > 2 ? 2 : z}, {"I1", 1}, {"I2", 0}, {"B2", true}, {"Energie", 2}});
  const int c = Add(3, 1, 1, QStringLiteral("H - Kreis"), {{"EEH1ID", u}, {"EEH1D", 100}, {"I1", 1}, {"W1", 55}, {"W2", 45}});
  for (const TZonenInfo& zi : zones)
    if (Static(zi)) Add(3, 3, 1, QStringLiteral("H - Übergabe ") + zi.Name, {{"Zone", zi.ID}, {"SBNr", c}, {"I1", 3}, {"I2", wg ? 1 : 3}});
  const QString stat = StaticList();
  Add(3, 4, 1, QStringLiteral("H - Verteilung V"), {{"SBNr", c}, {"ZoneList", wg ? stat : UnitZoneList()}});
  Add(3, 4, 2, QStringLiteral("H - Verteilung S"), {{"SBNr", c}, {"ZoneList", stat}});
  Add(3, 4, 3, QStringLiteral("H - Verteilung A"), {{"SBNr", c}, {"ZoneList", stat}});
  Add(3, 4, 4, QStringLiteral("H - Heizkreispumpe"), {{"SBNr", c}, {"I1", 1}, {"I2", 1}, {"B1", true}, {"B2", true}, {"B4", false}});

  // The hot-water plant only where a zone needs hot water: a circuit without a transfer stops the
  // calculation ("Es wurde im Kreis keine Übergabe eingegeben!"), and the reference technology of
  // a non-residential building whose zones have no hot-water demand did not calculate.
  QList<std::pair<int, QString>> hotWater;  // zone key and zone name of each transfer
  QSet<int> done;
  for (const TZonenInfo& zi : zones) {
    if (!NeedsHotWater(zi, wg)) continue;
    // Outside houses a zone can be covered by another one, and the transfer belongs to the
    // covering zone. If zones 6 and 8 both have 6 as their covering zone, one transfer for zone 6
    // is written, bearing the name of whichever comes first in the table.
    const int key = wg ? zi.ID : zi.DHWIsCoveredID;
    if (done.contains(key)) continue;
    done.insert(key);
    hotWater.append({key, zi.Name});
  }
  if (!hotWater.isEmpty()) {
    const int tu = Add(1, 2, 1, QStringLiteral("TW - Erzeugungseinheit"));
    Add(1, 5, 2, QStringLiteral("TW - Speicher"), {{"SBNr", tu}, {"Zone", z}});
    // Hot water has no burner of its own here; UID points to the heating generator written above,
    // which is why the heating rows must come first.
    Add(1, 6, 1, QStringLiteral("TW - Erzeuger"), {{"SBNr", tu}, {"UID", g}});
    Add(1, 6, 4, QStringLiteral("TW - Solaranlage"), {{"SBNr", tu}, {"I1", 30}, {"I2", -20}});
    const int tc = Add(1, 1, 1, QStringLiteral("TW - Kreis"), {{"EEH1ID", tu}, {"EEH1D", 100}, {"I1", 0}});
    for (const auto& [key, name] : hotWater) Add(1, 3, 1, QStringLiteral("TW - Übergabe ") + name, {{"Zone", key}, {"SBNr", tc}});
    Add(1, 4, 1, QStringLiteral("TW - Verteilung V"), {{"SBNr", tc}, {"ZoneList", wg ? stat : QStringLiteral(";2;")}});
    Add(1, 4, 2, QStringLiteral("TW - Verteilung S"), {{"SBNr", tc}, {"ZoneList", stat}});
    Add(1, 4, 3, QStringLiteral("TW - Verteilung SL"), {{"SBNr", tc}, {"ZoneList", stat}, {"B1", true}});
    Add(1, 4, 4, QStringLiteral("TW - Zirkulationspumpe"), {{"SBNr", tc}, {"I1", 1}, {"I2", 1}, {"B1", !wg}, {"B2", true}});
  }
  // The ventilation unit and circuit only where a zone has a ventilation system to supply: a
  // circuit without a transfer stops the calculation ("Es wurde im Kreis keine Übergabe
  // eingegeben!"), and the reference technology of a house without one did not calculate.
  const auto ventilated = [](const TZonenInfo& zi) { return zi.ID > 4 && zi.VentilationType < 4; };
  if (wg && std::any_of(zones.begin(), zones.end(), ventilated)) {
    const int lu = Add(2, 2, 1, QStringLiteral("WLA - Erzeugungseinheit"), {{"I1", 0}, {"I2", 1}, {"B3", true}, {"B4", true}});
    const int lc = Add(2, 1, 1, QStringLiteral("WLA - Kreis"), {{"EEH1ID", lu}, {"EEH1D", 100}});
    // The set still holds the hot-water keys, which in a house are zone identifiers. Left in place
    // they would suppress the ventilation transfers of those same zones.
    done.clear();
    for (const TZonenInfo& zi : zones)
      if (ventilated(zi) && !done.contains(zi.ID)) {
        done.insert(zi.ID);
        Add(2, 3, 2, QStringLiteral("WLA - Übergabe ") + zi.Name, {{"Zone", zi.ID}, {"SBNr", lc}});
      }
  }
}

// Writes the generation unit with its generator, buffer and solar rows, then the circuit with
// transfers and pipes. Each half is optional; if both are ticked, the circuit is linked to the
// unit just made.
void TWriter::Heizung() {
  DeleteAllOfType(3);
  const bool wg = a.Wohngebaeude;
  int u = 0;
  if (a.Erzeugungseinheit) {
    u = Add(3, 2, 1, EditName(a.EEHName, QStringLiteral("H - Erzeugungseinheit")));
    const QString gen = QStringLiteral("H - Erzeuger");
    const QVariant zone = UnitZone();
    // The list position counts from 0 and the stored carrier from 1, so position 1 is written as
    // 2. The choices 5 and 6 below ignore it and set a fixed carrier, and 7 and 8 set none.
    const int energie = a.EnergiePos + 1;
    switch (a.EH) {
      case 1: Add(3, 6, 1, gen, {{"SBNr", u}, {"Zone", zone}, {"Energie", energie}}); break;
      case 2: Add(3, 6, 2, gen, {{"SBNr", u}, {"Zone", zone}, {"Energie", energie}}); break;
      // Choices 3 and 4 create the same subtype and differ only in I1.
      case 3: Add(3, 6, 3, gen, {{"SBNr", u}, {"Zone", zone}, {"Energie", energie}, {"I1", 0}}); break;
      case 4: Add(3, 6, 3, gen, {{"SBNr", u}, {"Zone", zone}, {"Energie", energie}, {"I1", 1}}); break;
      case 5: Add(3, 6, 4, gen, {{"SBNr", u}, {"Zone", zone}, {"Energie", 12}, {"B1", true}}); break;
      case 6: Add(3, 6, 11, gen, {{"SBNr", u}, {"Zone", zone}, {"Energie", 8}}); break;
      case 7: Add(3, 6, 6, gen, {{"SBNr", u}, {"Zone", zone}}); break;
      // One choice covers several subtypes, counted from 8 by the position in the second list:
      // position 2 gives subtype 10.
      case 8: Add(3, 6, 8 + a.WPPos, gen, {{"SBNr", u}, {"Zone", zone}}); break;
      default: break;
    }
    if (a.Pufferspeicher && a.EH != 7) Add(3, 5, 1, QStringLiteral("H - Speicher"), {{"SBNr", u}, {"Zone", zone}});
    if (a.HSolar) Add(3, 6, 5, QStringLiteral("H - Solaranlage"), {{"SBNr", u}, {"Zone", zone}, {"UID", a.IDSolarTW > 0 ? QVariant(a.IDSolarTW) : QVariant()}});
  }
  if (!a.Kreis) return;
  // Without a new unit both values stay invalid, so the circuit is written with no link and no
  // share.
  const QVariant eeh = u > 0 ? QVariant(u) : QVariant(), eehD = u > 0 ? QVariant(100) : QVariant();
  auto pipes = [&](int c) {
    const QString checked = CheckedList(a.ZonenH);
    // In a house the pipe zones follow from the building: the unit's zone for the first run, the
    // statically heated zones for the other two. Elsewhere all three lie in the zones ticked in
    // the wizard.
    Add(3, 4, 1, QStringLiteral("H - Verteilung V"), {{"SBNr", c}, {"ZoneList", wg ? UnitZoneList() : checked}});
    Add(3, 4, 2, QStringLiteral("H - Verteilung S"), {{"SBNr", c}, {"ZoneList", wg ? StaticList() : checked}});
    Add(3, 4, 3, QStringLiteral("H - Verteilung A"), {{"SBNr", c}, {"ZoneList", wg ? StaticList() : checked}});
    Add(3, 4, 4, QStringLiteral("H - Heizkreispumpe"), {{"SBNr", c}, {"I1", 1}, {"I2", 1}, {"B2", true}});
  };
  // The pipes of a coil's circuit run to the air-handling unit or the chiller it heats, and lie in
  // the zones that unit serves: without a zone each of them stopped the calculation ("Es wurde
  // keine gültige Zone zugeordnet!").
  auto coilPipes = [&](int c, int supplied) {
    const QString served = ServedZoneList(supplied);
    Add(3, 4, 1, QStringLiteral("H - Verteilung V"), {{"SBNr", c}, {"ZoneList", served}});
    Add(3, 4, 2, QStringLiteral("H - Verteilung S"), {{"SBNr", c}, {"ZoneList", served}});
    Add(3, 4, 3, QStringLiteral("H - Verteilung A"), {{"SBNr", c}, {"ZoneList", served}});
    Add(3, 4, 4, QStringLiteral("H - Heizkreispumpe"), {{"SBNr", c}, {"I1", 1}, {"I2", 1}, {"B2", true}});
  };
  const QString n = wg ? QStringLiteral("WLA") : QStringLiteral("RLT");
  if (a.UH == 1 || a.UH == 2) {
    const int c = Add(3, 1, 1, EditName(a.KreisName, QStringLiteral("H - Kreis")), {{"EEH1ID", eeh}, {"EEH1D", eehD}, {"I1", a.Einrohr ? 0 : 1}});
    // Picks the transfer subtype: 3 for the second kind of heating, 2 for the first kind when
    // integrated, otherwise 1. Subtypes 1 and 2 then get their own preset fields, while 3 gets
    // none.
    const int s = a.UH == 2 ? 3 : a.UHIntegriert ? 2 : 1;
    for (const TZonenWahl& z : a.ZonenH) {
      if (!z.Checked) continue;
      QVariantMap f = {{"Zone", z.Tag}, {"SBNr", c}};
      if (s == 1) {
        f.insert(QStringLiteral("I1"), 3);
        f.insert(QStringLiteral("I2"), 1);
      }
      if (s == 2) {
        f.insert(QStringLiteral("I1"), 4);
        f.insert(QStringLiteral("I3"), 1);
      }
      Add(3, 3, s, QStringLiteral("H - Übergabe ") + z.Text, f);
    }
    // Only the first kind gets pipes and a pump; the second ends with its transfers.
    if (a.UH == 1) pipes(c);
  } else if (a.UH == 3) {
    const int c = Add(3, 1, 2, EditName(a.KreisName, QStringLiteral("H - Kreis ") + n), {{"EEH1ID", eeh}, {"EEH1D", eehD}});
    // In this method IDHKreisRLT is the unit that the coil supplies and goes into UID. Lueftung
    // and Kuehlung use the same field for the opposite end, the heating circuit, and write it to
    // SBNr.
    Add(3, 3, 8, QStringLiteral("H - Übergabe ") + n, {{"SBNr", c}, {"UID", a.IDHKreisRLT > 0 ? QVariant(a.IDHKreisRLT) : QVariant()}});
    coilPipes(c, a.IDHKreisRLT);
  } else if (a.UH == 4) {
    const QString typed = a.KreisName.trimmed();
    // The final false makes Add take the name as it stands, so no number is appended and no other
    // row is renamed.
    const int c = typed.isEmpty() ? Add(3, 1, 3, QStringLiteral("Heizkreis für Absorptionskältemaschine"), {{"EEH1ID", eeh}, {"EEH1D", eehD}}, false)
                                  : Add(3, 1, 3, typed, {{"EEH1ID", eeh}, {"EEH1D", eehD}}, false);
    Add(3, 3, 9, QStringLiteral("H - Übergabe"), {{"SBNr", c}, {"UID", a.IDKKreisRLT > 0 ? QVariant(a.IDKKreisRLT) : QVariant()}});
    coilPipes(c, a.IDKKreisRLT);
  }
}

// Follows the same order as Heizung: unit, storage and generators first, then the circuit with its
// transfers and pipes. The storage row precedes the generator in each variant that has one.
void TWriter::Warmwasser() {
  DeleteAllOfType(1);
  const bool wg = a.Wohngebaeude;
  int u = 0;
  const QVariant zone = UnitZone();
  const QVariant heater = a.IDErzeugerTW > 0 ? QVariant(a.IDErzeugerTW) : QVariant();
  if (a.Erzeugungseinheit) {
    u = Add(1, 2, 1, EditName(a.EEHName, QStringLiteral("TW - Erzeugungseinheit")));
    const QString store = QStringLiteral("TW - Speicher"), gen = QStringLiteral("TW - Erzeuger"), genH = QStringLiteral("TW - Erzeuger (Heizung)");
    switch (a.TWTyp) {
      case 1:
        Add(1, 5, 1, store, {{"SBNr", u}, {"Zone", zone}});
        Add(1, 6, 1, genH, {{"SBNr", u}, {"UID", heater}});
        break;
      case 2:
        Add(1, 5, 2, store, {{"SBNr", u}, {"Zone", zone}});
        Add(1, 6, 1, genH, {{"SBNr", u}, {"UID", heater}});
        Add(1, 6, 4, QStringLiteral("TW - Solaranlage"), {{"SBNr", u}});
        break;
      case 3:
        Add(1, 5, 4, store, {{"SBNr", u}, {"Zone", zone}});
        Add(1, 6, 3, gen, {{"SBNr", u}, {"Zone", zone}});
        break;
      case 4:
        Add(1, 5, 3, store, {{"SBNr", u}, {"Zone", zone}});
        Add(1, 6, 2, gen, {{"SBNr", u}, {"Zone", zone}});
        break;
      case 5:
        Add(1, 6, 2, gen, {{"SBNr", u}, {"Zone", zone}});
        break;
      // Links both ways: the existing generator gets the new hot-water unit in its UID, and the
      // new row refers back to that generator. If the chosen generator isn't found, neither link
      // is made and the unit keeps only its storage.
      case 6: {
        Add(1, 5, 1, store, {{"SBNr", u}, {"Zone", zone}});
        TMemTable& r = t.Rows;
        const bool filtered = r.Filtered();
        r.SetFiltered(false);
        const bool found = a.IDErzeugerTW > 0 && r.Locate(QStringLiteral("ID"), a.IDErzeugerTW);
        if (found) {
          r.Edit();
          r.FieldByName(QStringLiteral("UID")).SetAsInteger(u);
          r.Post();
        }
        r.SetFiltered(filtered);
        if (found) Add(1, 6, 19, genH, {{"SBNr", u}, {"UID", heater}});
        break;
      }
      default: break;
    }
  }
  if (!a.Kreis) return;
  const QVariant eeh = u > 0 ? QVariant(u) : QVariant(), eehD = u > 0 ? QVariant(100) : QVariant();
  const bool central = a.VTW == 1;
  // A central circuit gets 0 with circulation and 1 without; a non-central one gets 3 for the
  // second choice and 1 for the others. Circulation is ignored unless the supply is central.
  const int i1 = central ? (a.Zirkulation ? 0 : 1) : a.VTW == 2 ? 3 : 1;
  const int c = Add(1, 1, central ? 1 : 2, EditName(a.KreisName, QStringLiteral("TW - Kreis")), {{"EEH1ID", eeh}, {"EEH1D", eehD}, {"I1", i1}});
  for (const TZonenWahl& z : a.ZonenTW)
    if (z.Checked) Add(1, 3, 1, QStringLiteral("TW - Übergabe ") + z.Text, {{"Zone", z.Tag}, {"SBNr", c}});
  if (central) {
    const QString checked = CheckedList(a.ZonenTW);
    Add(1, 4, 1, QStringLiteral("TW - Verteilung V"), {{"SBNr", c}, {"ZoneList", wg ? UnitZoneList() : checked}});
    Add(1, 4, 2, QStringLiteral("TW - Verteilung S"), {{"SBNr", c}, {"ZoneList", wg ? StaticList() : checked}});
    Add(1, 4, 3, QStringLiteral("TW - Verteilung SL"), {{"SBNr", c}, {"ZoneList", wg ? StaticList() : checked}});
    if (a.Zirkulation) Add(1, 4, 4, QStringLiteral("TW - Zirkulationspumpe"), {{"SBNr", c}, {"I1", 1}, {"I2", 1}, {"B2", true}});
  } else {
    // A non-central supply has this single pipe row, with neither a zone list nor a pump.
    Add(1, 4, 3, QStringLiteral("TW - Stichleitungen"), {{"SBNr", c}});
  }
}

// Besides its own type 2 rows this can add a heating and a cooling transfer, types 3 and 4, for
// the coils of the new unit. The deletion at the start covers type 2 only, so rows of those other
// types from earlier runs remain.
void TWriter::Lueftung() {
  DeleteAllOfType(2);
  const bool wg = a.Wohngebaeude;
  const QString n = wg ? QStringLiteral("WLA") : QStringLiteral("RLT");
  const QVariant zone = UnitZone();
  int u = 0;
  if (a.Erzeugungseinheit) {
    u = Add(2, 2, wg ? 1 : 2, EditName(a.EEHName, n + QStringLiteral(" - Erzeugungseinheit")));
    if (a.WRG) Add(2, 6, 1, n + QStringLiteral(" - Erzeuger"), {{"SBNr", u}, {"Zone", zone}});
    // Humidification gives one generator row: subtype 2 with its kind and a fixed carrier if steam
    // is chosen, subtype 3 otherwise.
    if (a.Feuchte && a.Dampf) Add(2, 6, 2, n + QStringLiteral(" - Erzeuger"), {{"SBNr", u}, {"I1", a.DampfArt}, {"Energie", 6}, {"Zone", zone}});
    if (a.Feuchte && !a.Dampf) Add(2, 6, 3, n + QStringLiteral(" - Erzeuger"), {{"SBNr", u}, {"Zone", zone}});
    // The coil hangs on an existing heating circuit, named in SBNr, and supplies the unit just
    // made, named in UID. Identifiers up to 99 are not taken as a circuit, and then no transfer is
    // written.
    if (a.Heizregister && a.IDHKreisRLT > 99) Add(3, 3, 8, QStringLiteral("H - Übergabe ") + n, {{"SBNr", a.IDHKreisRLT}, {"UID", u}});
    if (a.Kuehlregister && a.IDKKreisRLT > 99) Add(4, 3, 1, QStringLiteral("K - Übergabe ") + n, {{"SBNr", a.IDKKreisRLT}, {"UID", u}});
  }
  if (!a.Kreis) return;
  const int c = Add(2, 1, 1, EditName(a.KreisName, n + QStringLiteral(" - Kreis")),
                    {{"EEH1ID", u > 0 ? QVariant(u) : QVariant()}, {"EEH1D", u > 0 ? QVariant(100) : QVariant()}});
  for (const TZonenWahl& z : a.ZonenRLT)
    if (z.Checked) Add(2, 3, wg ? 2 : 1, n + QStringLiteral(" - Übergabe ") + z.Text, {{"Zone", z.Tag}, {"SBNr", c}});
}

// Writes the chiller side and the circuit side independently, like Heizung. The circuit side
// splits into a coil circuit, which returns early, and room cooling, which uses the ticked zones.
void TWriter::Kuehlung() {
  DeleteAllOfType(4);
  const QVariant zone = UnitZone();
  int u = 0;
  if (a.Erzeugungseinheit) {
    // An air-cooled chiller and a room air conditioner evaporate the refrigerant in the unit they
    // serve: the calculation takes them only on a unit of the kind "Direktverdampfer", and the
    // unit written with the default kind ("Kaltwasser") stopped it.
    const bool direktverdampfer = a.Kompression && (a.KompressArt == 2 || a.KompressArt == 3);
    u = Add(4, 2, 1, EditName(a.EEHName, QStringLiteral("K - Erzeugungseinheit")), {{"I1", direktverdampfer ? QVariant(1) : QVariant()}});
    const QString gen = QStringLiteral("K - Erzeuger"), pump = QStringLiteral("K - Pumpe");
    if (a.Kompression) {
      // The chosen compressor kind is used directly as the subtype. Only kind 1 gets the
      // additional pump of subtype 6; the absorption branch below always gets it, and the pump of
      // subtype 5 is written for both.
      Add(4, 6, a.KompressArt, gen, {{"SBNr", u}, {"Zone", zone}});
      if (a.KompressArt == 1) Add(4, 4, 6, pump, {{"SBNr", u}, {"Zone", zone}});
    } else {
      Add(4, 6, 4, gen, {{"SBNr", u}, {"Zone", zone}});
      Add(4, 4, 6, pump, {{"SBNr", u}, {"Zone", zone}});
      // An absorption chiller needs heat, so a transfer is added to the chosen heating circuit
      // with this unit as its target.
      if (a.IDHKreisRLT > 99) Add(3, 3, 9, QStringLiteral("H - Übergabe Absorptionskälte"), {{"SBNr", a.IDHKreisRLT}, {"UID", u}});
    }
    Add(4, 4, 5, pump, {{"SBNr", u}, {"Zone", zone}});
  }
  if (!a.Kreis) return;
  const int c = Add(4, 1, a.Cool == 1 ? 2 : 1, EditName(a.KreisName, QStringLiteral("K - Kreis")),
                    {{"EEH1ID", u > 0 ? QVariant(u) : QVariant()}, {"EEH1D", u > 0 ? QVariant(100) : QVariant()}});
  const QString checked = CheckedList(a.ZonenK);
  // A circuit's pump names the distribution it drives (the calculation finds it by that link, and
  // no panel offers it): made without it, every cooling circuit of the wizard stopped the calculation.
  if (a.Cool == 1) {
    // The zone list is not offered for this circuit: its distribution lies in the zones of the
    // air-handling unit whose coil it supplies (without a zone it stopped the calculation).
    const int d = Add(4, 4, 1, QStringLiteral("K - Verteilung"), {{"SBNr", c}, {"ZoneList", ServedZoneList(a.IDKKreisRLT)}});
    Add(4, 4, 3, QStringLiteral("K - Pumpe"), {{"SBNr", c}, {"UID", d}});
    Add(4, 3, 1, QStringLiteral("K - Übergabe"), {{"SBNr", c}, {"UID", a.IDKKreisRLT > 0 ? QVariant(a.IDKKreisRLT) : QVariant()}});
    return;
  }
  // Direct cooling gets no distribution and no pump, only the transfers below.
  if (!a.Direkt) {
    const int d = Add(4, 4, 2, QStringLiteral("K - Verteilung"), {{"SBNr", c}, {"ZoneList", checked}});
    Add(4, 4, 4, QStringLiteral("K - Pumpe"), {{"SBNr", c}, {"UID", d}});
  }
  // Direct and indirect transfers differ in subtype, 2 against 3, and in how the kind is stored:
  // the direct one as chosen, the indirect one reduced by 1, so that 2 is written as 1.
  for (const TZonenWahl& z : a.ZonenK)
    if (z.Checked)
      Add(4, 3, a.Direkt ? 2 : 3, QStringLiteral("Übergabe ") + z.Text,
          {{"Zone", z.Tag}, {"SBNr", c}, {"I1", a.Direkt ? a.DirektArt : a.IndirektArt - 1}});
}

void TWriter::PV() {
  DeleteAllOfType(5);
  TMemTable& r = t.Rows;
  const bool filtered = r.Filtered();
  r.SetFiltered(false);
  // Searched after the deletion, so a unit just removed can't be picked up. If one is left, the
  // new modules and the storage join it, and several runs share a single generation unit.
  int u = r.Locate(QStringLiteral("Typ;Funktion;SubTyp"), {5, 2, 1}) ? r.FieldByName(QStringLiteral("ID")).AsInteger() : 0;
  r.SetFiltered(filtered);
  if (u == 0) u = Add(5, 2, 1, QStringLiteral("Reg - Erzeugungseinheit"));
  // Count and area are parsed the same way as in PVSeiteVerlassen, with 0 as the fallback, so what
  // passed the check there is what gets stored.
  Add(5, 6, 1, QStringLiteral("Reg - PV"),
      {{"SBNr", u}, {"I1", 1}, {"I2", 1}, {"I3", StrToIntDef(a.ModuleCount.trimmed(), 0)}, {"I4", a.Ausrichtung}, {"I5", a.Neigung},
       {"W1", StrToFloatDef(a.ModuleArea.trimmed(), 0)}});
  if (a.PVSpeicher) Add(5, 5, 1, QStringLiteral("Reg - Stromspeicher"), {{"SBNr", u}, {"W1", StrToFloatDef(a.PVCapacity.trimmed(), 0)}});
}

}  // namespace

// Uses the same test as Referenz, so the answer agrees with whether that method writes a hot-water
// plant for these zones. The two must keep sharing NeedsHotWater.
bool ReferenzMitWarmwasser(bool wohngebaeude, const TMemTable& zonen) {
  const QList<TZonenInfo> zones = ReadZones(zonen);
  return std::any_of(zones.begin(), zones.end(), [wohngebaeude](const TZonenInfo& z) { return NeedsHotWater(z, wohngebaeude); });
}

// Builds a fresh writer for each call, so the zones reflect the table at that moment. The input
// isn't checked again here; the page checks have to come before.
void ErzeugeKomponenten(const TAssistentAuswahl& a, TAssistentTabellen& t) {
  TWriter w(a, t);
  switch (a.Modus) {
    case amReferenz: w.Referenz(); break;
    case amH: w.Heizung(); break;
    case amTW: w.Warmwasser(); break;
    case amRLT: w.Lueftung(); break;
    case amK: w.Kuehlung(); break;
    case amPV: w.PV(); break;
  }
}
