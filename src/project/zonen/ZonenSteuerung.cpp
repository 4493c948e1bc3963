#include "project/zonen/ZonenSteuerung.h"

#include "kernel/core/UseProfiles.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "shared/NumberFormat.h"

namespace {
int PositionOf(const int* values, int count, int value) {
  for (int i = 0; i < count; ++i)
    if (values[i] == value) return i;
  return -1;
}
constexpr int kStaticWG[] = {0, 1, 3};
constexpr int kVentWG[] = {4, 0, 1, 2, 3};
constexpr int kKunstlicht[] = {1, 0, 3};
}  // namespace

int StaticSystemWGWert(int p) { return p >= 0 && p < 3 ? kStaticWG[p] : -1; }
int VentilationTypeWGWert(int p) { return p >= 0 && p < 5 ? kVentWG[p] : -1; }
int StaticSystemWGPosition(int v) { return PositionOf(kStaticWG, 3, v); }
int VentilationTypeWGPosition(int v) { return PositionOf(kVentWG, 5, v); }
int ArtificialLightingModeWert(int p) { return p >= 0 && p < 3 ? kKunstlicht[p] : -1; }
int ArtificialLightingModePosition(int v) { return PositionOf(kKunstlicht, 3, v); }

TZonenFreigabe ZoneConditionChange(const TZonenWahl& w) {
  TZonenFreigabe f;
  const bool freeProof = w.Modus == modeFree || w.Modus == modeExistingBuilding;
  // A list without a choice (-1) stands on another position than 0 as well.
  const bool cond = w.StaticSystem != 0 || w.AirConditioning != 0;
  f.Conditioned = cond;
  f.TypeUnconditioned = !cond;
  f.OpTimeModesSet = !cond || freeProof;

  const bool ac = w.AirConditioning > 0;
  f.TabRLTVisible = ac && w.PrjMode == prjNWG;
  f.SwitchToCondition = !f.TabRLTVisible && w.PrjMode == prjNWG;
  f.Zuluft = (w.VentilationType == 0 || w.VentilationType == 2) && ac;
  f.Abluft = (w.VentilationType == 1 || w.VentilationType == 2) && ac;
  f.AirZoneLink = !(w.VentilationType == 2 && ac);
  if (f.AirZoneLink)
    f.AirZoneLinkCaption = w.VentilationType == 0 ? QStringLiteral("Luftüberströmung in Zone") : QStringLiteral("Luftüberströmung von Zone");

  const bool wgCond = w.StaticSystemWG != 0 || w.VentilationTypeWG != 0;
  f.TypeUnconditionedWG = !wgCond;
  f.OpTimeModusWGSet = !wgCond || freeProof;
  f.OpTimeModusWG = wgCond;
  f.AncZone = w.StaticSystemWG == 2;     // "Zone wird beheizt und gekühlt"
  f.Ak = w.VentilationTypeWG != 0;       // not "keine WLA vorhanden"
  const bool wlaHeating = w.VentilationTypeWG == 3;  // "Zu-/Abluftanlage mit Heizfunktion"
  f.RVContrib = wlaHeating;
  f.CalcWLAHeating = wlaHeating;
  f.RVContribSpin = wlaHeating && !w.CalcWLAHeating;
  return f;
}

double NettoLuftvolumen(double volumen, int storeys) { return volumen * (storeys > 3 ? 0.8 : 0.76); }

QString NettoVolumenAnzeige(bool nwg, bool calcBuildingAirVolume, int storeys, double volumen) {
  if (nwg || calcBuildingAirVolume) return QString();
  return Format(QStringLiteral("%.1f"), {NettoLuftvolumen(volumen, storeys)});
}

QString NmechVorgabe(bool demandDepending) { return demandDepending ? QStringLiteral("0,35") : QStringLiteral("0,40"); }

QString NmechVorgabeRLT(const TMemTable& zone, const TMemTable& rooms) {
  if (!zone.Active() || zone.IsEmpty()) return {};
  const auto num = [](const TMemTable& t, const char* f) {
    const TMemField* x = t.FindField(QLatin1String(f));
    return x ? x->AsFloat() : 0.0;
  };
  const TMemField* own = zone.FindField(QStringLiteral("UseUserProfile"));
  double va = 0;
  if (own && own->AsBoolean()) {
    va = num(zone, "UPVa");
  } else if (const TMemField* name = zone.FindField(QStringLiteral("UserProfile"))) {
    if (const kernel::core::TUseProfile* p = kernel::core::FindStandardProfile(name->AsString().toStdString())) va = p->va;
  }
  double area = num(zone, "ANGF"), volume = num(zone, "LVolumen");
  const int id = zone.FieldByName(QStringLiteral("ID")).AsInteger();
  if (rooms.Active())
    for (int r = 0; r < rooms.RecordCount(); ++r) {
      const auto at = [&](const char* f) {
        const TMemField* x = rooms.FindField(QLatin1String(f));
        return x ? rooms.RowValue(r, x->Index()) : QVariant();
      };
      if (at("Zone").toInt() != id || !at("UseGeometry").toBool()) continue;
      area += at("ANGF").toDouble();
      volume += at("LVolumen").toDouble();
    }
  if (!(va > 0) || !(area > 0) || !(volume > 0)) return {};
  return Format(QStringLiteral("%.2f"), {va * area / volume});
}

TLichtModusFreigabe OperationModeChange(int p) {
  TLichtModusFreigabe f;
  switch (p) {
    case 0: f.Tiefe = true; f.SturzBruestung = true; f.Flaeche = true; break;
    case 1:
    case 2: f.Tiefe = true; f.Raumhoehe = true; f.Flaeche = true; break;
    case 3: f.RaumLookup = true; break;
    default: break;
  }
  return f;
}

TKunstlichtFreigabe ArtificialLightingModeChange(int p) {
  TKunstlichtFreigabe f;
  if (p < 0 || p > 2) return f;
  f.Aendern = true;
  if (p == 0) {
    f.LampType = true;
    return f;
  }
  f.Extern = true;
  f.LampReading = p == 2;
  f.PExternHint = p == 1 ? QStringLiteral("spezifische elektrischen Bewertungsleistung [W/m²]")
                         : QStringLiteral("spezifische Lampenleistung im Bestand [W/m²]");
  f.PExternIndex = p == 1 ? QStringLiteral("ext") : QStringLiteral("ist");
  return f;
}

QList<QPair<QVariant, QString>> WBZuschlagAuswahl() {
  return {{1, QStringLiteral("0,10 W/m²K")},
          {2, QStringLiteral("0,05 W/m²K (Kat. A)")},
          {3, QStringLiteral("detaillierte Berechnung")},
          {4, QStringLiteral("0,15 W/m²K (Innendämmung)")},
          {5, QStringLiteral("externer WB-Zuschlag")},
          {6, QStringLiteral("0,03 W/m²K (Kat. B)")}};
}
