// Ventilation rows: air circuits, residential ventilation units, air-handling units with their
// heat recovery and humidifiers, air transfer into the zones, residential ducts and fans.

#include <QVariant>

#include "calc/technik/TechnikLauf.h"
#include "kernel/model/KernelError.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"

namespace technik {

namespace {

void ChoiceLine(QStringList& p, int value, std::initializer_list<const char*> texts) {
  if (value < 0 || value >= static_cast<int>(texts.size())) return;
  p << QString::fromUtf8(texts.begin()[value]);
}

QString F(const char* format, double v) { return Format(QString::fromUtf8(format), {v}); }

// The residential unit holds the classes as passed (air tightness 3 or 2, heat loss 4, 3 or 2);
// the protocol names them by the class read back: 0 the lower, 1 the higher air tightness; 0 low,
// 1 medium, 2 high heat losses.
int AirTightnessRead(const TKernelObject& u) { return 3 - u.GetInteger(QStringLiteral("iAirTightnessClass")); }
int HeatLossRead(const TKernelObject& u) { return 4 - u.GetInteger(QStringLiteral("iHeatLossClass")); }

}  // namespace

void TLauf::Ventilation() {
  switch (Funktion) {
    case 1: if (SubTyp == 1) AirCircuit(); break;
    case 2:
      if (SubTyp == 1) ResidentialVentilationUnit();
      else if (SubTyp == 2) AirHandlingUnit();
      break;
    case 3: if (SubTyp == 1 || SubTyp == 2) AirTransfer(); break;
    case 4:
      if (SubTyp == 1) AirDuct();
      else if (SubTyp == 5) ResidentialFans();
      else if (SubTyp >= 2 && SubTyp <= 6) ResidentialDuct();
      break;
    case 6: if (SubTyp >= 1 && SubTyp <= 3) AirHandlingComponent(); break;
    default: break;
  }
}

void TLauf::AirCircuit() {
  TKernelObjectPtr circuit;
  if (NWG()) {
    circuit = B.Create(QStringLiteral("circACH_"), QStringLiteral("circACH_") + ID, Bezeichnung);
    Line(QStringLiteral("#FLüftung Luftkreis: ") + Bezeichnung);
  } else {
    circuit = B.Create(QStringLiteral("_ResidentialWarmAirCircuit"), QStringLiteral("circACH_") + ID, Bezeichnung);
    Line(QStringLiteral("#FWohnungslüftungsanlage Warmluftkreis: ") + Bezeichnung);
  }
  circuit->SetBool(QStringLiteral("bSwitch"), true);
  for (int k = 1; k <= 3; ++k) {
    const int unit = In(Rows, QStringLiteral("EEH%1ID").arg(k).toUtf8().constData());
    if (unit <= 0 || !Look.Locate(QStringLiteral("ID"), unit)) continue;
    Line(QStringLiteral("Bedarfsdeckung durch Erzeugungseinheit ") + Quoted(St(Look, "Bezeichnung")) + QStringLiteral(":\t") +
         F("%.0f", Fl(Rows, QStringLiteral("EEH%1D").arg(k).toUtf8().constData())) + QStringLiteral(" %"));
    // A central residential unit feeds its ducts and fans through the circuit's distribution.
    if (k == 1 && !NWG() && In(Look, "I1") == 0)
      circuit->Create(QStringLiteral("distACH_"), QStringLiteral("distACH_") + ID, Bezeichnung);
  }
  Line(QString());
}

void TLauf::ResidentialVentilationUnit() {
  const TKernelObjectPtr unit = B.Create(QStringLiteral("_ResidentialVentilationUnit"), QStringLiteral("unitAC_") + ID, Bezeichnung);
  TKernelObject& u = *unit;
  TPDaten18599& daten = S.PDaten2[V];
  u.SetBool(QStringLiteral("bSwitch"), true);
  u.SetInteger(QStringLiteral("iConstructionYear"), std::clamp(Baujahr(), 1800, 2200));
  if (u.GetInteger(QStringLiteral("iConstructionYear")) <= 1999) u.SetBool(QStringLiteral("bOldUnit"), true);
  u.SetInteger(QStringLiteral("iFanType"), std::clamp(I(2), 0, 1));
  if (I(4) == 0) u.SetInteger(QStringLiteral("iAirTightnessClass"), 3);
  else if (I(4) == 1) u.SetInteger(QStringLiteral("iAirTightnessClass"), 2);
  if (I(5) >= 0 && I(5) <= 2) u.SetInteger(QStringLiteral("iHeatLossClass"), 4 - I(5));
  const int frost = I(7);
  if (frost >= 0 && frost <= 4) {
    static const int first[] = {1, 2, 3, 2, 2};
    const int b3 = Bx(3) ? 1 : 0;
    const int second[] = {0, 1 + b3, 0, 5, 3 + b3};
    u.SetInteger(QStringLiteral("iFrostProtection1"), first[frost]);
    u.SetInteger(QStringLiteral("iFrostProtection2"), second[frost]);
  }
  u.SetInteger(QStringLiteral("iSetting6"), std::clamp(I(6) + 2, 0, 20));
  u.SetBool(QStringLiteral("bFurther1"), true);
  u.SetBool(QStringLiteral("bFurther2"), true);
  u.SetBool(QStringLiteral("bElectricPreheating"), Bx(1));
  u.SetBool(QStringLiteral("bImprovedHeatRecoveryDefault"), Bx(2));
  u.SetBool(QStringLiteral("bSummerBypass"), Bx(3));
  u.SetInteger(QStringLiteral("iOperationAllYear"), Bx(4) ? 2 : 1);
  u.SetBool(QStringLiteral("bUnheatedArea"), Bx(5));
  u.SetBool(QStringLiteral("bHeatRecovery"), Bx(6));
  const bool recovery = u.GetBool(QStringLiteral("bHeatRecovery"));
  if (recovery) daten.Wirkungsgrad_Lueftungsanlage = Bx(2) ? 0.8f : 0.6f;
  u.SetSingle(QStringLiteral("fTheta_supply_design"), 35.0 + 10.0 * I(3));
  u.SetSingle(QStringLiteral("fTheta_frost"), W(4));
  if (HasW(1)) u.SetUserValue(QStringLiteral("fValue1"), W(1));
  if (HasW(2)) u.SetUserValue(QStringLiteral("fValue2"), W(2));
  if (HasW(3)) u.SetSingle(QStringLiteral("fValue3"), W(3));
  if (HasW(5) && recovery) {
    u.SetUserValue(QStringLiteral("feta_HR"), W(5));
    daten.Wirkungsgrad_Lueftungsanlage = static_cast<float>(W(5));
  }
  u.SetBool(QStringLiteral("bFurther3"), true);
  u.SetBool(QStringLiteral("bFurther4"), true);

  QStringList& p = Protokoll();
  Line(QStringLiteral("#FErzeugungseinheit Wohnungslüftungsanlage: ") + Bezeichnung);
  if (Bx(6)) Line(QStringLiteral("- WLA wird mit Wärmerückgewinnung betrieben"));
  if (Bx(6) && Bx(2) && u.UsesStandard(QStringLiteral("feta_HR"))) Line(QStringLiteral("- verbesserter Standardwert WRG"));
  if (Bx(1)) Line(QStringLiteral("- mit elektrischer Vorerwärmung"));
  if (Bx(3)) Line(QStringLiteral("- Sommer-Bypass vorhanden"));
  if (Bx(4)) Line(QStringLiteral("- WLA wird ganzjährig betrieben"));
  if (Bx(5)) Line(QStringLiteral("- WLA-Gerät liegt im unbeheizten Bereich"));
  ChoiceLine(p, AirTightnessRead(u),
             {"- geringere Luftdichtheit - Leckage < 5% * V´mech,m bei Über-/Unterdruck von 100 Pa",
              "- hohe Luftdichtheit - Leckage < 2,5% * V´mech,m bei Über-/Unterdruck von 100 Pa"});
  ChoiceLine(p, HeatLossRead(u),
             {"- geringe Wärmeverluste - Aufstellung im beheizten Bereich", "- mittlere Wärmeverluste - Aufstellung im unbeheizten Bereich mit R >= 0,5 m2K/W",
              "- hohe Wärmeverluste - Aufstellung im unbeheizten Bereich mit R < 0,5 m2K/W"});
  Line(QStringLiteral("  (R = Wärmeleitwiderstand des Gehäuses des Lüftungsgerätes)"));
  ChoiceLine(p, frost,
             {"- Abschaltung Zuluft", "- Vorheizung mit Erdreich-Zuluft-WÜT", "- Vorheizung mit Heizregister", "- Vorheizung mit Erdreich-Sole-Zuluft-WÜT",
              "- Vorheizung mit Solar-Zuluft-Kollektoren"});
  ChoiceLine(p, I(1), {"Art der Lüftungsanlage\tzentral", "Art der Lüftungsanlage\tdezentral"});
  ChoiceLine(p, I(2), {"Ventilatortyp\tWechselstrom (AC)", "Ventilatortyp\tGleichstrom (DC)"});
  Line(F("Auslegungstemperatur Zuluft (bei Heizung über WLA):\t%.0f °C", u.GetSingle(QStringLiteral("fTheta_supply_design"))));
  Line(F("Temperatur für Aktivierung des Frostschutzbetriebs:\t%.0f °C", u.GetSingle(QStringLiteral("fTheta_frost"))));
  Line(QString());
}

void TLauf::AirHandlingUnit() {
  const QString kind = QStringLiteral("RLT-Erzeugungseinheit ") + Quoted(Bezeichnung);
  const TKernelObjectPtr unit = B.Create(QStringLiteral("unitAC_"), QStringLiteral("unitAC_") + ID, Bezeichnung);
  TKernelObject& u = *unit;
  u.SetBool(QStringLiteral("bSwitch"), true);
  u.SetBool(QStringLiteral("bSwitch2"), false);
  if (I(1) > 0 && W(13) < 0.00001) Fail(kind + QStringLiteral(": Es muss ein Wärmerückgewinnungsgrad eingegeben werden."));
  u.SetSingle(QStringLiteral("feta_HR"), W(13));
  TKernelObject& monthly = u.Sub(QStringLiteral("SupplyTemperatures"));
  double supply = W(14);
  if (supply < 12.0 || supply > 27.0) {
    supply = 18.0;
    MOut(mmWarning, kind + QStringLiteral(": Es wurde keine Soll-Zulufttemperatur eingetragen. Die Berechnung erfolgt mit 18°C. (Zulufttemperatur Referenzgebäude)"));
  }
  u.SetSingle(QStringLiteral("fTheta_supply"), supply);
  for (int m = 0; m < 12; ++m) monthly.SetItem(m, supply);
  u.SetInteger(QStringLiteral("iHeatRecoveryKind"), std::clamp(I(1), 0, 2));
  u.SetInteger(QStringLiteral("iHumidificationKind"), std::clamp(I(2) - 1, -1, 2));
  u.SetInteger(QStringLiteral("iFurther"), I(3));
  u.SetBool(QStringLiteral("bOffInNonUseTime"), Bx(1));
  u.SetBool(QStringLiteral("bConstantVolume"), Bx(2));
  u.SetBool(QStringLiteral("bSurchargeHEPA"), (I(4) & 1) != 0);
  u.SetBool(QStringLiteral("bSurchargeGasFilter"), (I(4) & 2) != 0);
  u.SetBool(QStringLiteral("bSurchargeH1H2"), (I(4) & 4) != 0);
  if (u.GetInteger(QStringLiteral("iFurther")) > 0) u.SetBool(QStringLiteral("bFurtherSwitch"), true);
  auto withDefault = [&](const char* p, double def, int w) { u.SetSingle(QString::fromLatin1(p), HasW(w) ? W(w) : def); };
  withDefault("fValueA", 1200, 1);
  withDefault("fValueB", 1200, 2);
  withDefault("fValueC", 0.6, 3);
  withDefault("fValueD", 0.6, 4);
  if (HasW(5)) u.SetSingle(QStringLiteral("fDeltaP_exhaust"), W(5));
  if (HasW(6)) u.SetSingle(QStringLiteral("fDeltaP_supply"), W(6));
  if (HasW(7)) u.SetSingle(QStringLiteral("fValue7"), W(7));
  if (HasW(8)) u.SetSingle(QStringLiteral("fValue8"), W(8));
  withDefault("fValueE", 24, 9);
  withDefault("fValueF", 20, 10);
  u.SetSingle(QStringLiteral("fV_min"), W(11));
  u.SetSingle(QStringLiteral("fV_exhaust_area"), W(12));

  QStringList& p = Protokoll();
  Line(QStringLiteral("#FRLT-Erzeugungseinheit: ") + Bezeichnung);
  const int hr = u.GetInteger(QStringLiteral("iHeatRecoveryKind"));
  ChoiceLine(p, hr, {"- keine Wärmerückgewinnung", "- Wärmerückgewinnung ohne Feuchte- und Stoffaustausch", "- Wärmerückgewinnung mit Feuchte- und Stoffaustausch"});
  ChoiceLine(p, u.GetInteger(QStringLiteral("iHumidificationKind")) + 1,
             {"- keine Befeuchtung", "- Verdunstungsbefeuchtung unkontrolliert", "- Verdunstungsbefeuchtung kontrolliert", "- Dampfbefeuchtung"});
  if (hr > 0) Line(F("Wärmerückgewinnungsgrad |SF|Dr|De|Dc:\t%.2f", u.GetSingle(QStringLiteral("feta_HR"))));
  if (u.GetBool(QStringLiteral("bOffInNonUseTime"))) Line(QStringLiteral("- Lüftungsanlage ist während der Nichtnutzungszeit abgeschaltet"));
  Line(u.GetBool(QStringLiteral("bConstantVolume")) ? QStringLiteral("- Lüftungsanlage ist eine Konstantvolumenanlage")
                                                    : QStringLiteral("- Lüftungsanlage ist eine Anlage mit variablem Volumenstrom (VVS)"));
  if (u.GetBool(QStringLiteral("bSurchargeHEPA")))
    Line(QStringLiteral("- Im Referenzgebäude wird ein Zuschlag zur spezifischen Ventilatorleistung von 1,0kW/(m³/s)\r  nach DIN EN 16798-3 für HEPA-Filter angesetzt."));
  if (u.GetBool(QStringLiteral("bSurchargeGasFilter")))
    Line(QStringLiteral("- Im Referenzgebäude wird ein Zuschlag zur spezifischen Ventilatorleistung von 0,3kW/(m³/s)\r  nach DIN EN 16798-3 für Gas-Filter angesetzt."));
  if (u.GetBool(QStringLiteral("bSurchargeH1H2")))
    Line(QStringLiteral("- Im Referenzgebäude wird ein Zuschlag zur spezifischen Ventilatorleistung von 0,3kW/(m³/s)\r  nach DIN EN 16798-3 für "
                        "Wärmerückführungsklasse H1/H2 angesetzt."));
  Line(F("Zulufttemperatur Sollwert |SJ|DS|DU|DP:\t%.1f °C", monthly.Item(0)));
  Line(F("konstanter Druckverlustanteil Abluftkanalnetz |SDp|Dk|Do|Dn|Ds|Dt|D,|DE|DT|DA:\t%.0f Pa", u.GetSingle(QStringLiteral("fDeltaP_exhaust"))));
  Line(F("konstanter Druckverlustanteil Zuluftkanalnetz |SDp|Dk|Do|Dn|Ds|Dt|D,|DS|DU|DP:\t%.0f Pa", u.GetSingle(QStringLiteral("fDeltaP_supply"))));
  Line(F("Anlagentechnisch bedingter Mindestvolumenstrom V|Dm|D,|Dm|Di|Dn:\t%.1f m³/h", u.GetSingle(QStringLiteral("fV_min"))));
  Line(F("flächenbezogener Abluftvolumenstrom V|DE|DT|DA:\t%.1f m³/m²h", u.GetSingle(QStringLiteral("fV_exhaust_area"))));
  Line(QString());
}

void TLauf::AirHandlingComponent() {
  static const char* const kinds[] = {nullptr, "Wärmerückgewinnung ", "Dampfbefeuchtung ", "Wasserbefeuchtung "};
  const QString kind = QString::fromUtf8(kinds[SubTyp]) + Quoted(Bezeichnung);
  const TKernelObjectPtr unit = FindOrNull(QStringLiteral("unitAC_"), QStringLiteral("unitAC_%1").arg(SBNr));
  if (!unit) Fail(kind + QStringLiteral(": Es wurde keine passende RLT-Systemeinheit zugeordnet!"));
  if (SubTyp == 1) {
    if (I(1) < 3) unit->Sub(QStringLiteral("HeatRecovery")).SetInteger(QStringLiteral("iKind"), std::max(0, I(1)));
    if (I(1) < 2) unit->SetBool(QStringLiteral("bSwitch2"), true);
    Line(QStringLiteral("#FRLT-Erzeugungseinheit Wärmerückgewinnung: ") + Bezeichnung);
    Line(QString());
    return;
  }
  if (SubTyp == 3) {
    TKernelObject& h = unit->Sub(QStringLiteral("WaterHumidifier"));
    h.SetInteger(QStringLiteral("iValue1"), I(1));
    h.SetInteger(QStringLiteral("iValue2"), I(2));
    h.SetInteger(QStringLiteral("iValue3"), I(3));
    Line(QStringLiteral("#FRLT-Erzeugungseinheit Wasserbefeuchtung: ") + Bezeichnung);
    Line(QString());
    return;
  }
  Line(QStringLiteral("#FRLT-Erzeugungseinheit Dampfbefeuchtung: ") + Bezeichnung);
  TKernelObject& h = unit->Sub(QStringLiteral("SteamHumidifier"));
  struct TCarrier {
    int cls;
    const char* id;
    const char* line;
  };
  static const TCarrier carriers[] = {{0, "id_Electrical", "Energieträger:\tStrom"},       {1, "id_NaturalGas", "Energieträger:\tErdgas H"},
                                      {1, "id_OwnNaturalGasL", "Energieträger:\tErdgas L"}, {1, "id_LiquidGas", "Energieträger:\tFlüssiggas"},
                                      {2, "id_FuelOil", "Energieträger:\tHeizöl EL"},       {2, "id_FuelOilS", "Energieträger:\tHeizöl S"}};
  const int c = I(1);
  if (c >= 0 && c <= 5) {
    h.SetInteger(QStringLiteral("iCarrierClass"), carriers[c].cls);
    h.SetLink(QStringLiteral("refEnergyCarrier"), QString::fromLatin1(carriers[c].id));
    Line(QString::fromUtf8(carriers[c].line));
  } else if (c == 6 || c == 7) {
    const QString prefix = QStringLiteral("Dampfbefeuchtung ") + Quoted(Bezeichnung);
    const QString id = GetStrETRID(Energie(), prefix);
    h.SetInteger(QStringLiteral("iCarrierClass"), c == 6 ? 3 : 4);
    h.SetLink(QStringLiteral("refEnergyCarrier"), id);
    Line(QStringLiteral("Energieträger:\t") + CarrierName(B, id));
    CheckDistrictHeatFactor(Energie(), prefix);
  }
  Line(QString());
}

void TLauf::AirTransfer() {
  const QString kind = QStringLiteral("Luftübergabe ") + Quoted(Bezeichnung);
  const QString circuitName = QStringLiteral("circACH_%1").arg(SBNr);
  const bool residential = SubTyp == 2;
  const TKernelObjectPtr circuit = FindOrNull(residential ? QStringLiteral("_ResidentialWarmAirCircuit") : QStringLiteral("circACH_"), circuitName);
  if (!circuit) Fail(kind + QStringLiteral(": Es wurde kein passender Luftkreis zugeordnet!"));
  const QString typeName = QStringLiteral("emistypeACH_") + ID;
  const TKernelObjectPtr type =
      B.Create(residential ? QStringLiteral("_ResidentialAirEmissionType") : QStringLiteral("emistypeACH_"), typeName, Bezeichnung);
  const TKernelObjectPtr emission =
      circuit->Create(residential ? QStringLiteral("_ResidentialAirEmission") : QStringLiteral("emisACH_"), QStringLiteral("emisACH_") + ID, Bezeichnung);
  emission->SetLink(QStringLiteral("refType"), typeName);
  const int zone = Zone();
  const int share = In(Rows, "UDeckung");
  if (!residential) {
    if (HasW(1)) type->SetUserValue(QStringLiteral("fValue"), W(1));
    if (HasW(2)) emission->SetUserValue(QStringLiteral("fValue"), W(2));
  } else {
    type->SetInteger(QStringLiteral("iOutletLocation"), std::clamp(I(1), 0, 1));
    type->SetInteger(QStringLiteral("iTemperatureControl"), std::clamp(I(2), 0, 5));
  }
  try {
    emission->LinkZone(QStringLiteral("z_%1").arg(zone), share / 100.0);
  } catch (const kernel::EKernelFailure&) {
    Fail(kind + QStringLiteral(": Es wurde keine Zone zugeordnet!"));
  }
  // The zone's room-ventilation domain exists only when the zone is set to a ventilation unit.
  if (residential) try {
      emission->SetLink(QStringLiteral("refRVDomain"), QStringLiteral("RVDomain_%1").arg(zone));
    } catch (const kernel::EKernelFailure&) {
      const QString name = Zones.Locate(QStringLiteral("ID"), zone) ? St(Zones, "Bezeichnung") : QString::number(zone);
      Fail(kind + QStringLiteral(": In der Zone ") + Quoted(name) +
           QStringLiteral(" ist keine Wohnungslüftungsanlage eingestellt (\"keine WLA vorhanden\")."));
    }
  if (residential && Zones.Locate(QStringLiteral("ID"), zone)) {
    const int ventilation = In(Zones, "VentilationType");
    if (ventilation == 0 || ventilation == 1) type->SetBool(QStringLiteral("bSwitch"), false);
  }
  QStringList& p = Protokoll();
  Line(QStringLiteral("#FLuft-Übergabe: ") + Bezeichnung);
  TPZDaten18599& record = ZoneRecord(zone);
  Line(QStringLiteral("Deckungsanteil Luft an Zone ") + Quoted(record.Name) + QStringLiteral(":\t") + QString::number(share) + QStringLiteral(" %"));
  if (residential) {
    Line(QStringLiteral("Lage der Luftauslässe"));
    ChoiceLine(p, I(1), {"- Außenwand-Luftauslässe", "- Innenwand-Luftauslässe"});
    Line(QStringLiteral("Art der Temperaturregelung"));
    ChoiceLine(p, I(2),
               {"- Einzelraumregelung PI-Regler (mit Optimierungsfunktion)", "- Einzelraumregelung P-Regler (1 K)", "- Zonenregelung P-Regler (1 K)",
                "- Abluft-Zuluft-WP ohne Einzelraumregelung (mit zentraler Vorregelung und Pilotraumregelung)\r\n   einschließlich Ergänzungsheizung mit "
                "Einzelraumregelung P-Regler (1 K)",
                "- Abluft-Zuluft-WP ohne Einzelraumregelung (mit zentraler Vorregelung und Pilotraumregelung) nur für den WP-Anteil",
                "- Abluft-Zuluft-WP ohne Einzelraumregelung (ohne zentrale Vorregelung) nur für den WP-Anteil"});
  }
  record.CoverAir += share;
  Line(QString());
}

void TLauf::AirDuct() {
  KomponentenText = QStringLiteral("RLT Luftkanal (Verteilung) ") + Quoted(Bezeichnung);
  const TKernelObjectPtr circuit = FindOrNull(QStringLiteral("circACH_"), QStringLiteral("circACH_%1").arg(SBNr));
  if (!circuit) Fail(KomponentenText + QStringLiteral(": Es wurde kein passender Luftkreis zugeordnet!"));
  const TKernelObjectPtr dist = circuit->Create(QStringLiteral("distACH_"), QStringLiteral("distACH_") + ID, Bezeichnung);
  VerteilungZonenText(*dist, KomponentenText);
  if (HasW(1)) dist->SetSingle(QStringLiteral("fValue"), W(1));
  Line(QStringLiteral("#FRLT-Erzeugungseinheit Luftkanal (Verteilung): ") + Bezeichnung);
  Line(LageText);
  Line(QString());
}

TKernelObjectPtr TLauf::WarmAirDistribution() {
  const TKernelObjectPtr circuit = FindOrNull(QStringLiteral("_ResidentialWarmAirCircuit"), QStringLiteral("circACH_%1").arg(SBNr));
  const TKernelObjectPtr dist = FindIn(circuit, QStringLiteral("distACH_"), QStringLiteral("distACH_%1").arg(SBNr));
  if (!circuit || !dist)
    Fail(KomponentenText + QStringLiteral(": Es wurde kein passender Luftkreis zugeordnet oder die WLA wurde als ") + Quoted(QStringLiteral("dezentral")) +
         QStringLiteral(" definiert!"));
  return dist;
}

void TLauf::ResidentialDuct() {
  struct TDuct {
    const char* kindText;
    const char* object;
    const char* heading;
    int section, exhaust;
  };
  static const TDuct ducts[] = {{}, {},
                                {"WLA Strangkanal (Verteilung) ", "pipeWLAS_", "#FWLA Strangkanäle: ", 1, 0},
                                {"WLA Anbindekanal (Verteilung) ", "pipeWLAA_", "#FWLA Anbindekanäle: ", 2, 0},
                                {"WLA Abluftkanal (Verteilung) ", "pipeWLAAb_", "#FWLA Abluftkanäle: ", 0, 1},
                                {}, {"WLA Verteilerkanal (Verteilung) ", "pipeWLAV_", "#FWLA Verteilerkanäle: ", 0, 0}};
  const TDuct& d = ducts[SubTyp];
  KomponentenText = QString::fromUtf8(d.kindText) + Quoted(Bezeichnung);
  const TKernelObjectPtr dist = WarmAirDistribution();
  const QString typeName = QStringLiteral("pipeWLAType_") + ID;
  const TKernelObjectPtr type = B.Create(QStringLiteral("pipeWLAType_"), typeName, Bezeichnung);
  const TKernelObjectPtr duct = dist->Create(QString::fromLatin1(d.object), QString::fromLatin1(d.object) + ID, Bezeichnung);
  duct->SetInteger(QStringLiteral("iPipeKind"), d.section);
  duct->SetInteger(QStringLiteral("iExhaustAir"), d.exhaust);
  TKernelObject& location = duct->Sub(QStringLiteral("Location"));
  location.SetInteger(QStringLiteral("iLocation"), 2);
  VerteilungLageText(location, KomponentenText);
  duct->SetLink(QStringLiteral("refType"), typeName);
  duct->SetBool(QStringLiteral("bSwitch"), true);
  if (HasW(1)) duct->SetUserValue(QStringLiteral("fLength"), W(1));
  if (HasW(2)) {
    type->SetSingle(QStringLiteral("fValue"), W(2));
    duct->SetUserValue(QStringLiteral("fValue2"), W(2));
  }
  Line(QString::fromUtf8(d.heading) + Bezeichnung);
  Line(LageText);
  Line(QString());
}

void TLauf::ResidentialFans() {
  KomponentenText = QStringLiteral("WLA Ventilatoren ") + Quoted(Bezeichnung);
  const TKernelObjectPtr dist = WarmAirDistribution();
  const QString typeName = QStringLiteral("pumpWLAType_") + ID;
  B.Create(QStringLiteral("pumpWLAType_"), typeName, Bezeichnung);
  const TKernelObjectPtr fans = dist->Create(QStringLiteral("pumpWLA_"), QStringLiteral("pumpWLA_") + ID, Bezeichnung);
  fans->SetBool(QStringLiteral("bSwitch"), true);
  fans->SetInteger(QStringLiteral("iMotorKind"), std::clamp(I(1), 0, 1));
  fans->UseStandard(QStringLiteral("fValue"), true);
  fans->SetInteger(QStringLiteral("in_Fans"), std::clamp(I(2), 0, 100000));
  fans->SetLink(QStringLiteral("refType"), typeName);
  fans->SetBool(QStringLiteral("bFurtherSwitch"), true);
  if (HasW(1)) fans->SetUserValue(QStringLiteral("fValue"), W(1));
  QStringList& p = Protokoll();
  Line(QStringLiteral("#FWLA Ventilatoren: ") + Bezeichnung);
  Line(QStringLiteral("Art der Ventilatormotoren"));
  ChoiceLine(p, I(1), {"- Wechselstrom (AC)", "- Gleichstrom (DC)"});
  Line(QStringLiteral("Anzahl der Ventilatoren:\t") + QString::number(fans->GetInteger(QStringLiteral("in_Fans"))));
  Line(QString());
}

}  // namespace technik
