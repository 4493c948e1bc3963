// The run state and the wiring shared by the handlers: zones, the distribution a pipe joins, the
// geometry a pipe takes over, heat-pump performance maps, coverage of circuits, design temperatures.

#include <QVariant>
#include <cmath>

#include "calc/kernelinput/CalcRecords.h"
#include "calc/technik/TechnikLauf.h"
#include "kernel/model/KernelError.h"
#include "kernel/model/KernelOperations.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

namespace technik {

QString CarrierId(int energie) {
  try {
    return ::GetStrETRID(energie, QString(), entNormal);
  } catch (const std::exception&) {
    return {};
  }
}

QString TLauf::GetStrETRID(int energie, const QString& strError, TEEnergyType use) {
  const QString who = strError.isEmpty() ? Prefix(QStringLiteral("Erzeuger")) : strError;
  if (energie < 0 || energie > 22 || energie == 21 || energie == 22)
    Fail(who + QStringLiteral(": ungültiger Energieträger (%1)").arg(energie));
  TETRKontext k;
  // A factor of 0,001 or less counts as not entered.
  k.OwnDistrictHeatingFactor = DistrictHeatFactor() > 0.001;
  k.UseOwnBiogas = VariantValue(QStringLiteral("UseOwnBiogas")).toBool();
  if (!S.strForValidIDElectrical.isEmpty()) k.strForValidIDElectrical = S.strForValidIDElectrical;
  k.bBioGasUsed = &Common().bBioGasUsed;
  k.bBioGasLiquidUsed = &Common().bBioGasLiquidUsed;
  QString id = ::GetStrETRID(energie, who, use, k);
  // The variant's own carriers exist only where the calculation defined them in the building.
  if (id.startsWith(QLatin1String("id_User")) && !B.HasEnergySource(id)) id = CarrierId(energie);
  return id;
}

TIni ParseIni(const QString& text) {
  TIni ini;
  QString section;
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      section = line.mid(1, line.size() - 2).toUpper();
      ini[section];
    } else if (const int eq = line.indexOf(QLatin1Char('=')); eq > 0 && !section.isEmpty()) {
      ini[section].insert(line.left(eq).trimmed().toUpper(), line.mid(eq + 1).trimmed());
    }
  }
  return ini;
}

double IniNumber(const TIni& ini, const QString& section, const QString& key, double def) {
  bool ok = false;
  const double v = QString(ini.value(section).value(key)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok ? v : def;
}

TLauf::TLauf(TProjektDaten& daten, TPrjTables2& tabellen, TCalcStores& stores, int v, const QString& variantName)
    : Daten(daten), T(tabellen), S(stores), V(v), VariantName(variantName), Rows(tabellen.CalcEnergieTabelle),
      Look(tabellen.EnergieLookup), Zones(tabellen.CalcZonenTabelle), B(*stores.m_Building[v]) {}

void TLauf::ReadRow() {
  Typ = In(Rows, "Typ");
  Funktion = In(Rows, "Funktion");
  SubTyp = In(Rows, "SubTyp");
  SBNr = In(Rows, "SBNr");
  ID = QString::number(In(Rows, "ID"));
  Bezeichnung = St(Rows, "Bezeichnung");
}

void TLauf::ClearReferences() {
  CircDHW.reset();
  UnitDHW.reset();
  Dist.reset();
  CircH.reset();
  CircHAC.reset();
  CircHC.reset();
  CircHACRes.reset();
  UnitH.reset();
  CopyCircuit.reset();
}

double TLauf::W(int n) const {
  const TMemField* f = Rows.FindField(QStringLiteral("W%1").arg(n));
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

bool TLauf::HasW(int n) const {
  const TMemField* f = Rows.FindField(QStringLiteral("W%1").arg(n));
  return f && !f->IsNull();
}

QStringList& TLauf::Protokoll() {
  switch (Typ) {
    case 1: return S.TWBerechnung[V];
    case 2: return S.LBerechnung[V];
    case 3: return S.HBerechnung[V];
    case 4: return S.KBerechnung[V];
    default: return S.RBerechnung[V];
  }
}

void TLauf::Fail(const QString& text) const { throw EGUIException(text); }

QVariant TLauf::VariantValue(const QString& field) const {
  if (!Varianten || !Varianten->FindField(field)) return {};
  return Varianten->Lookup(QStringLiteral("Nr"), {V}, field);
}

TPZDaten18599& TLauf::ZoneRecord(int zoneId) {
  const int i = GetZDatenIndex(S.PDaten2[V].ZDaten, S.PCommonDaten[V].ZCount, zoneId);
  return S.PDaten2[V].ZDaten.at(static_cast<std::size_t>(i));
}

QString TLauf::DesignationOfRow(int id) {
  const QVariant v = Look.Lookup(QStringLiteral("ID"), {id}, QStringLiteral("Bezeichnung"));
  return v.isNull() ? QString() : v.toString();
}

TKernelObjectPtr TLauf::FindOrNull(const QString& kind, const QString& name) const {
  try {
    return B.Find(kind, name);
  } catch (const kernel::EKernelFailure&) {
    return nullptr;
  }
}

TKernelObjectPtr TLauf::FindIn(const TKernelObjectPtr& owner, const QString& kind, const QString& name) const {
  if (!owner) return nullptr;
  try {
    return owner->Find(kind, name);
  } catch (const kernel::EKernelFailure&) {
    return nullptr;
  }
}

void TLauf::CheckZoneZuordnung(const QString& kind) {
  ZonenListe.clear();
  LageText.clear();
  QString rest = St(Rows, "ZoneList").mid(1, 20000);
  int pos;
  while ((pos = rest.indexOf(QLatin1Char(';'))) >= 0) {
    bool ok = false;
    int code = rest.left(pos).toInt(&ok);
    if (!ok) code = 0;
    rest = rest.mid(pos + 1);
    if (code > 2 && !Zones.Locate(QStringLiteral("ID"), code)) {
      MOut(mmWarning, kind + QStringLiteral(": Es ist eine Zone zugeordnet, die nicht mehr existiert. Bitte die Zuordnung überprüfen."));
      continue;
    }
    ZonenListe << QString::number(code);
  }
  if (ZonenListe.isEmpty()) Fail(kind + QStringLiteral(": Es wurde keine gültige Zone zugeordnet!"));
}

void TLauf::VerteilungZonenText(TKernelObject& object, const QString& kind) {
  CheckZoneZuordnung(kind);
  if (ZonenListe.first().toInt() <= 2) return;
  LageText = QStringLiteral("- Verteilung liegt in den Zonen: ");
  for (int i = 0; i < ZonenListe.size(); ++i) {
    object.LinkZone(QStringLiteral("z_") + ZonenListe[i]);
    if (Zones.Locate(QStringLiteral("ID"), ZonenListe[i].toInt())) {
      LageText += St(Zones, "Bezeichnung");
      if (i < ZonenListe.size() - 1) LageText += QStringLiteral(", ");
    }
  }
}

void TLauf::VerteilungLageText(TKernelObject& location, const QString& kind) {
  CheckZoneZuordnung(kind);
  const QString first = ZonenListe.first();
  if (first == QLatin1String("1")) {
    location.SetInteger(QStringLiteral("iLocation"), 0);
    LageText = QStringLiteral("- Verteilung liegt in einer beheizten Zone (extern)");
  } else if (first == QLatin1String("2")) {
    location.SetInteger(QStringLiteral("iLocation"), 1);
    LageText = QStringLiteral("- Verteilung liegt in einer unbeheizten Zone (extern)");
  }
  if (first.toInt() <= 2) return;
  LageText = QStringLiteral("- Verteilung liegt in den Zonen: ");
  for (int i = 0; i < ZonenListe.size(); ++i) {
    location.SetInteger(QStringLiteral("iLocation"), 2);
    location.LinkZone(QStringLiteral("z_") + ZonenListe[i]);
    if (Zones.Locate(QStringLiteral("ID"), ZonenListe[i].toInt())) {
      LageText += St(Zones, "Bezeichnung");
      if (i < ZonenListe.size() - 1) LageText += QStringLiteral(", ");
    }
  }
}

void TLauf::LinkKreisZone(int code, TKernelObject& location, const QString& kind) {
  if (code == 2) {
    location.SetInteger(QStringLiteral("iLocation"), 1);
    Common().bHeizungAussen = true;
  } else if (code == 3) {
    location.SetInteger(QStringLiteral("iLocation"), 0);
  } else if (code > 3) {
    location.SetInteger(QStringLiteral("iLocation"), 2);
    LinkUebergabeZone(code, location, kind);
  }
}

void TLauf::LinkUebergabeZone(int code, TKernelObject& object, const QString& kind) {
  if (code <= 3) return;
  const QString zone = QStringLiteral("z_%1").arg(code);
  if (!B.HoldsZone(zone)) Fail(kind + QStringLiteral(": Es wurde keine gültige Zone zugeordnet!"));
  object.LinkZone(zone);
}

void TLauf::WireDHWKreis(const QString& n) {
  CircDHW.reset();
  UnitDHW.reset();
  Dist.reset();
  CopyCircuit.reset();
  const TKernelObjectPtr circuit = FindOrNull(QStringLiteral("circDHW_"), QStringLiteral("circDHW_") + n);
  const TKernelObjectPtr dist = FindIn(circuit, QStringLiteral("distDHW_"), QStringLiteral("distDHW_") + n);
  if (circuit && dist) {
    CircDHW = circuit;
    Dist = dist;
    CopyCircuit = circuit;
    return;
  }
  UnitDHW = FindOrNull(QStringLiteral("unitDHW_"), QStringLiteral("unitDHW_") + n);
  Dist = FindIn(UnitDHW, QStringLiteral("udistDHW_"), QStringLiteral("udistDHW_") + n);
}

void TLauf::WireHKreis(const QString& n) {
  Dist.reset();
  CircH.reset();
  CircHAC.reset();
  CircHC.reset();
  CircHACRes.reset();
  UnitH.reset();
  CopyCircuit.reset();
  struct TTry {
    const char* circuitKind;
    const char* prefix;
    const char* distKind;
    TKernelObjectPtr* ref;
  };
  const TTry order[] = {{"circH_", "circH_", "distH_", &CircH},
                        {"circHAC_", "circHAC_", "distHAC_", &CircHAC},
                        {"circHC_", "circHC_", "distHC_", &CircHC},
                        {"_ResidentialRegisterCircuit", "circHAC_", "distHAC_", &CircHACRes}};
  for (const TTry& t : order) {
    const TKernelObjectPtr c = FindOrNull(QString::fromLatin1(t.circuitKind), QString::fromLatin1(t.prefix) + n);
    if (!c) continue;
    *t.ref = c;
    Dist = FindIn(c, QString::fromLatin1(t.distKind), QString::fromLatin1(t.distKind) + n);
    CopyCircuit = c;
    return;
  }
  UnitH = FindOrNull(QStringLiteral("unitH_"), QStringLiteral("unitH_") + n);
  Dist = FindIn(UnitH, QStringLiteral("udistH_"), QStringLiteral("udistH_") + n);
}

void TLauf::CopyObjectSettings(TKernelObject* target) {
  if (!target) return;
  target->SetBool(QStringLiteral("bUseBuildingGeometry"), true);
  if (!CopyCircuit || CopyCircuit->GetBool(QStringLiteral("bUseBuildingGeometry"))) return;
  const TKernelObject& from = CopyCircuit->Sub(QStringLiteral("Geometry"));
  TKernelObject& to = target->Sub(QStringLiteral("Geometry"));
  to.SetSingle(QStringLiteral("fL_char"), from.GetSingle(QStringLiteral("fL_char")));
  to.SetSingle(QStringLiteral("fB_char"), from.GetSingle(QStringLiteral("fB_char")));
  to.SetSingle(QStringLiteral("fh_G"), from.GetSingle(QStringLiteral("fh_G")));
  to.SetInteger(QStringLiteral("in_G"), from.GetInteger(QStringLiteral("in_G")));
  to.SetSingle(QStringLiteral("fA_NGF"), from.GetSingle(QStringLiteral("fA_NGF")));
  target->SetBool(QStringLiteral("bUseBuildingGeometry"), false);
}

void TLauf::SetWaermepumpenKennfeld(TKernelObject& type, int stage, const QString& cls, const QString& iniText) {
  const TIni ini = ParseIni(iniText);
  const QString key = cls.toUpper();
  if (!ini.contains(key)) return;
  auto integer = [&](const QString& s, const QString& k, int def) {
    bool ok = false;
    const int v = ini.value(s).value(k).toInt(&ok);
    return ok ? v : def;
  };
  auto real = [&](const QString& s, const QString& k, double def) { return IniNumber(ini, s, k, def); };
  int sinks = integer(key, QStringLiteral("SINKCOUNT"), 2), sources = integer(key, QStringLiteral("SOURCECOUNT"), 2);
  // The map holds at most 3 sink and 5 source temperatures.
  if (sinks < 1 || sinks > 3 || sources < 1 || sources > 5) {
    MOut(mmWarning, KomponentenText + QStringLiteral(": Das Kennfeld der Wärmepumpe hat ungültige Anzahlen von Senken- oder "
                                                     "Quellentemperaturen, es wird auf 1 bis 3 Senken und 1 bis 5 Quellen begrenzt."));
    sinks = std::clamp(sinks, 1, 3);
    sources = std::clamp(sources, 1, 5);
  }
  const int sinkDefaults[] = {35, 50, 60}, sourceDefaults[] = {-7, 2, 7, 15, 20};
  int sink[3], source[5];
  for (int i = 0; i < 3; ++i) sink[i] = integer(key, QStringLiteral("SINK%1").arg(i + 1), sinkDefaults[i]);
  for (int j = 0; j < 5; ++j) source[j] = integer(key, QStringLiteral("SOURCE%1").arg(j + 1), sourceDefaults[j]);
  kernel::PreparePerformanceMap(type, stage);
  for (int i = 1; i <= sinks; ++i) {
    for (int j = 1; j <= sources; ++j) {
      const QString s = key + QStringLiteral("_SINK%1_SOURCE%2").arg(i).arg(j);
      const double cop = real(s, QStringLiteral("COP"), 3), phi = real(s, QStringLiteral("PHI"), 0.6);
      if (type.GetBool(QStringLiteral("bRelativeCapacities")) && phi > 1.00001)
        Fail(QStringLiteral("Wärmepumpe (Erzeugung): Die relative Heizleistung kann nicht größer als 1 sein."));
      const QString ij = QString::number(i) + QString::number(j);
      if (stage == kernel::stDHW)
        kernel::AddPerformancePointDHW(type, QStringLiteral("data_DHW") + ij, QStringLiteral("Daten DHW") + ij, source[j - 1], sink[i - 1], cop, phi, 49);
      else
        kernel::AddPerformancePoint(type, stage, QStringLiteral("data_H") + ij, QStringLiteral("Daten H") + ij, source[j - 1], sink[i - 1], cop, phi);
    }
  }
}

// The performance data of the earlier layout: one hot-water point, then the heating section as the
// single-stage class; counts beyond its three sinks and five sources are limited to them.
void TLauf::OlderLayoutPerformanceMap(TKernelObject& type, const QString& data) {
  const TIni ini = ParseIni(data);
  const QString dhw = QStringLiteral("DHW");
  const int source = std::min(9, static_cast<int>(IniNumber(ini, dhw, QStringLiteral("SOURCE"), 0)));
  kernel::AddPerformancePointDHW(type, QStringLiteral("data_DHW"), QStringLiteral("Daten DHW"), source,
                                 static_cast<int>(IniNumber(ini, dhw, QStringLiteral("SINK"), 50)), IniNumber(ini, dhw, QStringLiteral("COP"), 3.0),
                                 IniNumber(ini, dhw, QStringLiteral("PHI"), 1.0), static_cast<int>(IniNumber(ini, dhw, QStringLiteral("PEL"), 50)));
  const QString heating = QStringLiteral("HEATING");
  const int sinks = std::clamp(static_cast<int>(IniNumber(ini, heating, QStringLiteral("SINKCOUNT"), 2)), 1, 3);
  const int sources = std::clamp(static_cast<int>(IniNumber(ini, heating, QStringLiteral("SOURCECOUNT"), 2)), 1, 5);
  const int sinkDefaults[] = {35, 50, 60}, sourceDefaults[] = {-7, 2, 7, 15, 20};
  for (int i = 1; i <= sinks; ++i) {
    for (int j = 1; j <= sources; ++j) {
      const QString sec = QStringLiteral("SINK%1SOURCE%2").arg(i).arg(j);
      const QString ij = QString::number(i) + QString::number(j);
      // Source temperature j and sink temperature i of the point.
      kernel::AddPerformancePoint(type, kernel::stSingleStage, QStringLiteral("data_H") + ij, QStringLiteral("Daten H") + ij,
                                  static_cast<int>(IniNumber(ini, heating, QStringLiteral("SOURCE%1").arg(j), sourceDefaults[j - 1])),
                                  static_cast<int>(IniNumber(ini, heating, QStringLiteral("SINK%1").arg(i), sinkDefaults[i - 1])),
                                  IniNumber(ini, sec, QStringLiteral("COP"), 3.0), IniNumber(ini, sec, QStringLiteral("PHI"), 0.6));
    }
  }
}

bool TLauf::CountGeneratorsOfUnit(int unitId, int n) {
  int count = 0;
  for (Look.First(); !Look.Eof(); Look.Next())
    if (In(Look, "Funktion") == 6 && In(Look, "SBNr") == unitId) ++count;
  return count == n;
}

void TLauf::CheckDeckung(const QString& kind, const QString& unitPrefix, const QString& circuitPrefix) {
  bool linked = false;
  double sum = 0;
  for (int k = 1; k <= 3; ++k) {
    const int unit = In(Rows, QStringLiteral("EEH%1ID").arg(k).toUtf8().constData());
    const double share = Fl(Rows, QStringLiteral("EEH%1D").arg(k).toUtf8().constData());
    if (unit <= 0) continue;
    try {
      B.CreateSupplyRelation(unitPrefix + QString::number(unit), circuitPrefix + ID, share / 100.0);
      linked = true;
      sum += share;
    } catch (const kernel::EKernelFailure&) {
    }
  }
  if (!linked) Fail(kind + QLatin1Char(' ') + Quoted(Bezeichnung) + QStringLiteral(": Es wurde keine Erzeugungseinheit zugeordnet."));
  if (std::fabs(100.0 - sum) > 0.001)
    Fail(kind + QLatin1Char(' ') + Quoted(Bezeichnung) + QStringLiteral(": Die Summe der Deckungen aus den Erzeugungseinheiten ist nicht 100%."));
}

void TLauf::CheckTemperaturen(int unitId, bool condensing, bool heatPump) {
  if (!Look.Locate(QStringLiteral("ID"), unitId)) return;
  VorlaufTemp = Nu(Look, "W1") ? 70.0 : Fl(Look, "W1");
  RuecklaufTemp = Nu(Look, "W2") ? 55.0 : Fl(Look, "W2");
  if (RuecklaufTemp >= VorlaufTemp)
    Fail(QStringLiteral("Erzeugungseinheit ") + Quoted(St(Look, "Bezeichnung")) +
         QStringLiteral(": die Vorlauftemperatur muss größer sein als die Rücklauftemperatur."));
  if (condensing && (VorlaufTemp > 55.0001 || RuecklaufTemp > 45.0001))
    MOut(mmHint, KomponentenText + QStringLiteral(": Vor- und/oder Rücklauftemperatur sind für Brennwerttechnik sehr hoch, bitte Temperaturen überprüfen."));
  if (heatPump && (VorlaufTemp > 45.0001 || RuecklaufTemp > 35.0001))
    MOut(mmHint, KomponentenText + QStringLiteral(": Vor- und/oder Rücklauftemperatur sind für Wärmepumpen sehr hoch, bitte Temperaturen überprüfen."));
}

void TLauf::CoverageLines() {
  for (int k = 1; k <= 3; ++k) {
    const int unit = In(Rows, QStringLiteral("EEH%1ID").arg(k).toUtf8().constData());
    if (unit <= 0 || !Look.Locate(QStringLiteral("ID"), unit)) continue;
    Line(QStringLiteral("Bedarfsdeckung durch Erzeugungseinheit ") + Quoted(St(Look, "Bezeichnung")) + QStringLiteral(":\t") +
         Format(QStringLiteral("%.0f"), {Fl(Rows, QStringLiteral("EEH%1D").arg(k).toUtf8().constData())}) + QStringLiteral(" %"));
  }
}

void TLauf::OwnGeometry(TKernelObject& circuit) {
  if (Bo(Rows, "UseGeometry")) {
    TKernelObject& g = circuit.Sub(QStringLiteral("Geometry"));
    g.SetSingle(QStringLiteral("fL_char"), Fl(Rows, "L"));
    g.SetSingle(QStringLiteral("fB_char"), Fl(Rows, "B"));
    g.SetSingle(QStringLiteral("fh_G"), Fl(Rows, "hg"));
    g.SetInteger(QStringLiteral("in_G"), In(Rows, "ng"));
    g.SetSingle(QStringLiteral("fA_NGF"), Fl(Rows, "Angf"));
    circuit.SetBool(QStringLiteral("bUseBuildingGeometry"), false);
  } else {
    circuit.SetBool(QStringLiteral("bUseBuildingGeometry"), true);
  }
}

void TLauf::GeometryLines(const TKernelObject& circuit) {
  if (!Bo(Rows, "UseGeometry")) return;
  const TKernelObject& g = circuit.Sub(QStringLiteral("Geometry"));
  Line(QStringLiteral("vom Gebäude abweichende geometrische Daten:"));
  Line(Format(QStringLiteral("charakteristische Länge L:\t%.2f m"), {g.GetSingle(QStringLiteral("fL_char"))}));
  Line(Format(QStringLiteral("charakteristische Breite B:\t%.2f m"), {g.GetSingle(QStringLiteral("fB_char"))}));
  Line(Format(QStringLiteral("Geschosshöhe h|Dg:\t%.2f m"), {g.GetSingle(QStringLiteral("fh_G"))}));
  Line(Format(QStringLiteral("Anzahl Geschosse n|Dg:\t%d"), {g.GetInteger(QStringLiteral("in_G"))}));
  Line(Format(QStringLiteral("Nettogrundfläche A|DN|DG|DF:\t%.2f m²"), {g.GetSingle(QStringLiteral("fA_NGF"))}));
}

}  // namespace technik
