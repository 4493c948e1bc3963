#include "report/services/LueftungKaelteKapitel.h"

#include "kernel/core/ModelInput.h"
#include "report/services/MonatsTabelle.h"

namespace technikbericht {

namespace {

TMonatsSpalte Spalte(const QString& label, const QVector<float>& v) {
  TMonatsSpalte s;
  s.Label = label;
  s.Unit = QStringLiteral("kWh");
  s.Sum = true;
  s.Width = 2.0;
  for (int m = 0; m < 12 && m < v.size(); ++m) s.Werte[m] = v[m];
  return s;
}

void Betriebsmonate(TTechnikKontext& k, const TKernelObject& unit, const TKernelObject& r, const char* period, const QString& title) {
  TMonatsTabelle t;
  t.Name = QStringLiteral("tab0_") + unit.Name() + QLatin1Char('_') + QString::number(k.AktiveVariante);
  t.Title = title;
  const QString p = QString::fromLatin1(period);
  t.Spalten << Spalte(QStringLiteral("Q|Dh|D,|Da|Dc|D,|Db"), r.GetArray(QStringLiteral("afHeating") + p))
            << Spalte(QStringLiteral("Q|Dc|D,|Da|Dc|D,|Db"), r.GetArray(QStringLiteral("afCooling") + p))
            << Spalte(QStringLiteral("Q|Dm|D,|Da|Dc|D,|Db"), r.GetArray(QStringLiteral("afHumidification") + p))
            << Spalte(QStringLiteral("W|Dv|D,|DE|DT|DA"), r.GetArray(QStringLiteral("afFanExhaust") + p))
            << Spalte(QStringLiteral("W|Dv|D,|DS|DU|DP"), r.GetArray(QStringLiteral("afFanSupply") + p))
            << Spalte(QStringLiteral("W|Dv"), r.GetArray(QStringLiteral("afFans") + p));
  SchreibeMonatsTabelle(k, t);
}

void KreisTemperaturen(TTechnikKontext& k, const TKernelObject& op) {
  Zeile(k.A, QStringLiteral("Vorlauftemperatur Kältemedium bei Auslegungsbedingungen |SJ|DV|DA:\t%.0n °C\r"), S(op, "fTheta_VL"));
  Zeile(k.A, QStringLiteral("Rücklauftemperatur Kältemedium bei Auslegungsbedingungen |SJ|DR|DA:\t%.0n °C\r"), S(op, "fTheta_RL"));
}

// The specific fan power of the kernel is in W/(m³/s).
TWert Ventilator(const TKernelObject& unit, const char* property) {
  if (!unit.Kind().Property(QString::fromLatin1(property))) return std::nullopt;
  return S(unit, property) / 1000.0;
}

}  // namespace

void WriteAirHandlingUnit(TTechnikKontext& k, const TKernelObject& unit) {
  const TKernelObject& r = unit.Sub(QStringLiteral("Results"));
  Zeile(k.A, QStringLiteral("mittlerer monatlicher Zuluftvolumenstrom V|Dm|De|Dc|Dh:\t%.0n m³/h\r"), S(r, "fV_air"));
  // The kernel calculates no humidification: a unit that humidifies shows "nicht berechnet", not 0.
  TWert hum = S(r.Sub(QStringLiteral("Humidification")), "fTotal") + Jahr(r.Sub(QStringLiteral("HumidificationAux")));
  if (kernel::core::AirHandlingUnitHumidifies(unit)) hum = std::nullopt;
  Zeile(k.A, QStringLiteral("Energiebedarf Befeuchtung:\t%.0n kWh/a\r"), hum);
  Zeile(k.A, QStringLiteral("Energiebedarf Heizung über RLT:\t%.0n kWh/a\r"), S(r.Sub(QStringLiteral("Heating")), "fTotal"));
  Zeile(k.A, QStringLiteral("Energiebedarf Kühlung über RLT:\t%.0n kWh/a\r"), S(r.Sub(QStringLiteral("Cooling")), "fTotal"));
  const TWert supply = Ventilator(unit, "fValueA"), exhaust = Ventilator(unit, "fValueB");
  if (supply && *supply > 0) Zeile(k.A, QStringLiteral("spezifische Ventilatorleistung Zuluft:\t%.2n kW/(m³/s)\r"), supply);
  if (exhaust && *exhaust > 0) Zeile(k.A, QStringLiteral("spezifische Ventilatorleistung Abluft:\t%.2n kW/(m³/s)\r"), exhaust);
  Zeile(k.A, QStringLiteral("Hilfsenergiebedarf Wärmerückgewinnung:\t%.0n kWh/a\r"), S(r, "fHeatRecoveryAux"));
  if (!MonatsWerte(k)) return;
  Betriebsmonate(k, unit, r, "_U", QStringLiteral("Ergebnisse RLT Nutzungszeit"));
  Betriebsmonate(k, unit, r, "_N", QStringLiteral("Ergebnisse RLT Nichtnutzungszeit"));
}

void WriteWarmAirCircuit(TTechnikKontext& k, const TKernelObject& circuit) {
  // The heat the circuit's air brings to its zones; the kernel holds no duct or air-transfer losses
  // (they are 0), and it does not calculate humidification.
  const TWert b = KJahr(circuit, "HeatOutput"), d = KJahr(circuit, "HeatLosses");
  const TWert ce = Komponente(circuit) ? TWert(0.0) : std::nullopt;
  Zeile(k.A, QStringLiteral("Nutzenergiebedarf Heizen Q|Dh|U*|D,|Db:\t%.0n kWh/a\r"), b);
  Zeile(k.A, QStringLiteral("Verteilungsverluste Heizen Q|Dv|Dh|D,|Dd:\t%.0n kWh/a\r"), d);
  Zeile(k.A, QStringLiteral("Übergabeverluste Heizen Q|Dv|Dh|D,|Dc|De:\t%.0n kWh/a\r"), ce);
  Zeile(k.A, QStringLiteral("Wärmeenergiebedarf Heizen Q|Dv|Dh|D,|Db:\t%.0n kWh/a\r"), Plus(Plus(b, d), ce));
  Zeile(k.A, QStringLiteral("Nutzenergiebedarf Befeuchtung Q|Dm|D,|Db:\t%.0n kWh/a\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Hilfsenergiebedarf Befeuchtung W|Dm:\t%.0n kWh/a\r"), std::nullopt);
}

void WriteCoolingCircuit(TTechnikKontext& k, const TKernelObject& circuit) {
  const TKernelObject& c = circuit.Sub(QStringLiteral("Results"));
  KreisTemperaturen(k, circuit.Sub(QStringLiteral("OperatingData")));
  Zeile(k.A, QStringLiteral("Nutzenergiebedarf Q|Dc|D,|Db:\t%.0n kWh/a\r"), S(c.Sub(QStringLiteral("Stage1")), "fb"));
  Zeile(k.A, QStringLiteral("Hilfsenergiebedarf W|Dc:\t%.0n kWh/a\r"), Jahr(c.Sub(QStringLiteral("Aux1"))));
  if (MonatsWerte(k)) WriteMonthlyCooling(k, MonatsListe(c), TabellenName(k, circuit));
}

void WriteCoolingCircuitRLT(TTechnikKontext& k, const TKernelObject& circuit) {
  const TKernelObject& c = circuit.Sub(QStringLiteral("Results"));
  KreisTemperaturen(k, circuit.Sub(QStringLiteral("OperatingData")));
  Zeile(k.A, QStringLiteral("Nutzenergiebedarf Q|Dc|D,|Db:\t%.0n kWh/a\r"), S(c.Sub(QStringLiteral("Stage2")), "fb"));
  Zeile(k.A, QStringLiteral("Hilfsenergiebedarf W|Dc:\t%.0n kWh/a\r"), Jahr(c.Sub(QStringLiteral("Aux1"))));
}

void WriteResidentialCoolingCircuit(TTechnikKontext& k, const TKernelObject& circuit) {
  const TKernelObject& r = circuit.Sub(QStringLiteral("Results"));
  const TKernelObject& op = circuit.Sub(QStringLiteral("OperatingData"));
  const TKernelObject& s3 = r.Sub(QStringLiteral("Stage3"));
  KreisTemperaturen(k, op);
  Zeile(k.A, QStringLiteral("Nutzenergiebedarf Q|Dr|Dc|D,|Db:\t%.0n kWh/a\r"), S(s3, "fb"));
  Zeile(k.A, QStringLiteral("Ankühlfaktor f|Dc|D,|Dl|Di|Dm|Di|Dt:\t%.3n\r"), S(op, "fCoolingDownFactor"));
  Zeile(k.A, QStringLiteral("Teilkühlfaktor f|Dc|D,|Dp|Da|Dr|Dt:\t%.3n\r"), S(op, "fPartCoolingFactor"));
  Zeile(k.A, QStringLiteral("Bedarfszeit Kühlung:\t%.1n h/a\r"), S(op, "ft_demand"));
  Zeile(k.A, QStringLiteral("Kälteabgabe ans Gebäude Q|Dr|Dc|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), S(s3, "foutg"));
  Zeile(k.A, QStringLiteral("Hilfsenergiebedarf W|Dr|Dc:\t%.0n kWh/a\r"), Jahr(r.Sub(QStringLiteral("Aux2"))));
  if (MonatsWerte(k)) WriteMonthlyCooling(k, MonatsListe(r), TabellenName(k, circuit));
}

void WriteCoolingPump(TTechnikKontext& k, const TKernelObject& pump) {
  if (pump.Kind().Property(QStringLiteral("fV_ratio")) && pump.IsSet(QStringLiteral("fV_ratio")))
    Zeile(k.A, QStringLiteral("Verhältnis minimaler Volumenstrom zu Auslegungsvolumenstrom V|Dz|D,|Dm|Di|Dn/V|Dz:\t%.2n\r"), S(pump, "fV_ratio"));
  Zeile(k.A, QStringLiteral("maximale Rohrleitungslänge im Verteilkreis L|Dm|Da|Dx:\t%.2n m\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Entfernung Kältemaschine zu Wärmeübergabekomponenten L:\t%.2n m\r"),
        pump.Kind().Property(QStringLiteral("fDistance")) != nullptr ? Gesetzt(pump, "fDistance") : std::nullopt);
  Zeile(k.A, QStringLiteral("Volumenstrom im Auslegungspunkt V|Dz:\t%.2n m³/h\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Kälteleistung der Kälteversorgungseinheit im Auslegungsfall Q|Dz:\t%.2n kW\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Temperaturspreizung im Auslegungspunkt (Vorlauf/Rücklauf) |SDH|Dz|D,|Dc|Dl:\t%.1n K\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Differenzdruck im Auslegungspunkt |SDp|Dz:\t%.2n kPa\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Hydraulische Leistung der Pumpe im Auslegungspunkt P|Dd|D,|Dh|Dy|Dd|Dr:\t%.1n W\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Effizienzfaktor der Pumpe f|De:\t%.3n\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Hilfsenergie Pumpe W|Dz|D,|Dd|D,|Da|Du|Dx:\t%.1n W\r"), std::nullopt);
}

void WriteCoolingUnit(TTechnikKontext& k, const TKernelObject& unit) {
  Zeile(k.A, QStringLiteral("Vorlauftemperatur Primärkreis |SJ|DV|DL:\t%.1f °C\r"), S(unit, "fTheta_VL_primary"));
  Zeile(k.A, QStringLiteral("Rücklauftemperatur Primärkreis |SJ|DR|DL:\t%.1f °C\r"), S(unit, "fTheta_RL_primary"));
  Zeile(k.A, QStringLiteral("Vorlauftemperatur Rückkühlkreis |SJ|DV|DL|D,|DR|DK|DK:\t%.1f °C\r"), S(unit, "fTheta_VL_recooling"));
  Zeile(k.A, QStringLiteral("Rücklauftemperatur Rückkühlkreis |SJ|DR|DL|D,|DR|DK|DK:\t%.1f °C\r"), S(unit, "fTheta_RL_recooling"));
  Zeile(k.A, QStringLiteral("Speichernutzungsgrad |Sh|DC|D,|Ds:\t%.2f\r"), std::nullopt);
}

void WriteChiller(TTechnikKontext& k, const TKernelObject& chiller) {
  Zeile(k.A, QStringLiteral("Erzeugernutzkälteabgabe Kälte Q|Dc|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), KJahr(chiller, "ColdOutput"));
  Zeile(k.A, QStringLiteral("Nennkälteleistungszahl EER:\t%.2n\r"), B(chiller, "bEEREntered") ? TWert(S(chiller, "fEER")) : std::nullopt);
  // Without an entered PLV_AV the calculation takes the EER at full load (1).
  Zeile(k.A, QStringLiteral("Teillastfaktor PLV|DA|DV:\t%.2n\r"), B(chiller, "bPLVEntered") ? TWert(S(chiller, "fPLV_AV")) : KWert(chiller, "fPLV_AV"));
  // A chiller without an entered EER gets no final energy (the standard values are not held): its
  // SEER is not calculated.
  const TWert seer = KJahr(chiller, "SEER");
  Zeile(k.A, QStringLiteral("Jahreskälteleistungszahl SEER:\t%.2n kW/kW\r"), seer && *seer > 0.0 ? seer : std::nullopt);
}

void WriteGroundwaterCooling(TTechnikKontext& k, const TKernelObject& generator) {
  Zeile(k.A, QStringLiteral("genehmigte Grundwasserentnahmemenge m|DG|DW:\t%.1n kg/h\r"), S(generator, "fGroundWaterExtraction"));
  Zeile(k.A, QStringLiteral("genehmigte Rückführtemperatur Wasser |SJ|DW|D,|DR|Dü|Dc|Dk:\t%.1n °C\r"), S(generator, "fTheta_Return"));
  Zeile(k.A, QStringLiteral("Regenerative Kälte aus Grundwasser Q|Dc|D,|Dr|De|Dg|D,|DG|DW:\t%.0n kWh/a\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Erzeugernutzkälteabgabe Kälte Q|Dc|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), std::nullopt);
}

void WriteBoreholeCooling(TTechnikKontext& k, const TKernelObject& generator) {
  Zeile(k.A, QStringLiteral("Bohrtiefe der Erdsonden lt|DE|DS:\t%.0n m\r"), S(generator, "fBoreholeDepth"));
  Zeile(k.A, QStringLiteral("Anzahl der Erdsonden n|DE|DS:\t%.0n\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("spezifische Entzugsleistung der Erdsonden q|DE|DS:\t%.1n W/m\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Regenerative Kälte aus Grundwasser Q|Dc|D,|Dr|De|Dg|D,|DG|DW:\t%.0n kWh/a\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Erzeugernutzkälteabgabe Kälte Q|Dc|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), std::nullopt);
}

void WriteResidentialCoolingGenerator(TTechnikKontext& k, const TKernelObject& generator) {
  Zeile(k.A, QStringLiteral("Ankühlfaktor f|Dc|D,|Dl|Di|Dm|Di|Dt:\t%.3n\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Ankühlfaktor durch Leistungsbegrenzung Übergabe f|Dc|D,|Dl|Di|Dm|Di|Dt|D,|Dc|De|Dd:\t%.3n\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Ankühlfaktor durch Leistungsbegrenzung Erzeuger f|Dc|D,|Dl|Di|Dm|Di|Dt|D,|Dg:\t%.3n\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Nennkälte-Leistungszahl EER|DB:\t%.3n\r"), B(generator, "bEEREntered") ? TWert(S(generator, "fEER")) : std::nullopt);
  Zeile(k.A, QStringLiteral("Teillastfaktor Kälteerzeugung PLV|Da|Dv:\t%.3n\r"), B(generator, "bPLVEntered") ? TWert(S(generator, "fPLV_AV")) : std::nullopt);
  Zeile(k.A, QStringLiteral("Erzeugernutzkälteabgabe Kälte Q|Dr|Dc|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Wärmeverlustfaktor Kühlung f|Dg|D,|Dc|Du:\t%.0n kWh/a\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Wärmeverlust Kühlung Q|Dr|Dc|D,|Dg:\t%.0n kWh/a\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Endenergiebedarf Strom Q|Dr|Dc|D,|Df:\t%.0n kWh/a\r"), std::nullopt);
}

}  // namespace technikbericht
