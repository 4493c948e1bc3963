#include "report/services/WarmwasserKapitel.h"

#include "report/services/MonatsTabelle.h"
#include "report/tables/ValueTable.h"

namespace technikbericht {

namespace {
const TKernelObject& JahrDHW(const TKernelObject& o) { return Pfad(o, QStringLiteral("EnergyDHW/Year")); }

// The generation unit's results (storage, solar heat) of a component below it.
const TKernelObject* EinheitErgebnis(const TKernelObject& component) {
  const kernel::TKernelObjectPtr unit = component.Owner();
  if (!unit || !unit->HasSub(QStringLiteral("Results"))) return nullptr;
  return &unit->Sub(QStringLiteral("Results"));
}

TWert Outg(const TKernelObject& generator) {
  const TKernelObject* r = GeneratorErgebnis(generator);
  return r ? TWert(S(*r, "fQ_outg")) : std::nullopt;
}

TWert Qf(const TKernelObject& generator) {
  const TKernelObject* r = GeneratorErgebnis(generator);
  return r ? TWert(S(*r, "fQ_f")) : std::nullopt;
}

}  // namespace

void WriteDHWUnit(TTechnikKontext& k, const TKernelObject& unit) {
  const TKernelObject& y = JahrDHW(unit);
  Zeile(k.A, QStringLiteral("Nutzenergiebedarf Q|Dw|D,|Db:\t%.0n kWh/a\r"), S(y.Sub(QStringLiteral("Energy")), "fb"));
  Zeile(k.A, QStringLiteral("Hilfsenergiebedarf W|Dw:\t%.0n kWh/a\r"), S(y.Sub(QStringLiteral("Aux")), "fTotal"));
  Zeile(k.A, QStringLiteral("Erzeugernutzwärme Q|Dw|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), S(y.Sub(QStringLiteral("Energy")), "foutg"));
  if (MonatsWerte(k))
    WriteMonthlyDHW(k, MonatsListe(unit.Sub(QStringLiteral("EnergyDHW"))), TabellenName(k, unit), false);
}

void WriteDHWCircuit(TTechnikKontext& k, const TKernelObject& circuit, const TKernelObject& distribution) {
  const int code = I(distribution, "iDistributionKind");
  if (code == 0 || code == 2) {
    Zeile(k.A, QStringLiteral("Laufzeit der Zirkulationspumpe/Rohrbegleitheizung z:\t%.1f h/d\r"), S(distribution, "fRunningTime"));
    Zeile(k.A, QStringLiteral("Temperaturspreizung in der Zirkulationsleitung |SDH|Dz:\t%.1f °C\r"), KWert(distribution, "fDeltaTheta_z"));
    Zeile(k.A, QStringLiteral("tägliche Nutzungsdauer t|DN|Du|Dt|Dz|D,|DT mit Temperatur |SJ|Dw|D,|Dm ohne Zirkulation:\t%.1f h/d\r"),
          KWert(distribution, "ft_uncirculated"));
    Zeile(k.A, QStringLiteral("tägliche Nutzungsdauer t|DN|Du|Dt|Dz|D,|DT mit Temperatur |SJ|Dw|D,|Dm mit Zirkulation:\t%.1f h/d\r"),
          KWert(distribution, "ft_circulated"));
    Zeile(k.A, QStringLiteral("Auslegungs-Wärmeverlustleistung im Zirkulationsnetz Q|Dw|D,|Dd:\t%.1f W\r"), KWert(distribution, "fQ_design"));
  }
  const TKernelObject& y = JahrDHW(circuit);
  Zeile(k.A, QStringLiteral("Nutzenergiebedarf TW-Kreis Q|Dw:\t%.0n kWh/a\r"), S(y.Sub(QStringLiteral("Energy")), "fb"));
  Zeile(k.A, QStringLiteral("Hilfsenergiebedarf TW-Kreis W|Dw:\t%.0n kWh/a\r"), S(y.Sub(QStringLiteral("Aux")), "fTotal"));
  if (MonatsWerte(k))
    WriteMonthlyDHW(k, MonatsListe(circuit.Sub(QStringLiteral("EnergyDHW"))), TabellenName(k, circuit), true);
}

void WriteDHWPipe(TTechnikKontext& k, const TKernelObject& pipe, const TKernelObject& distribution) {
  if (I(distribution, "iCentral") == 1 && I(pipe, "iPipeKind") == 2)
    ZeileInt(k.A, QStringLiteral("Anzahl der dezentralen Geräte n|Dd|De|Dz:\t%d\r"), I(pipe, "in_Devices"));
  Zeile(k.A, QStringLiteral("Länge der Leitung L:\t%.1f m\r"), GesetztOderGerechnet(pipe, "fLength"));
  Zeile(k.A, QStringLiteral("U-Wert der Leitung U:\t%.2f W/(mK)\r"), GesetztOderGerechnet(pipe, "fU"));
  Zeile(k.A, QStringLiteral("jährlicher Wärmeverlust der Leitung Q|Dw|D,|Dd:\t%.0n kWh/a\r"), KJahr(pipe, "HeatLosses"));
}

void WriteDHWCirculationPump(TTechnikKontext& k, const TKernelObject& pump) {
  Zeile(k.A, QStringLiteral("maximale Rohrleitungslänge L|Dm|Da|Dx:\t%.1f m\r"), GesetztOderGerechnet(pump, "fL_max"));
  Zeile(k.A, QStringLiteral("Differenzdruck Trinkwassererwärmer |SDp|Da|Dp|Dp:\t%.0n kPa\r"), KWert(pump, "fDeltaP_WE"));
  // The pump's entered pressure difference ("fDeltaP") is the water heater's, which the line above
  // shows; the design point's is always the one the pump's method calculated from it.
  Zeile(k.A, QStringLiteral("Differenzdruck im Auslegungspunkt |SDp:\t%.0n kPa\r"), KWert(pump, "fDeltaP"));
  Zeile(k.A, QStringLiteral("Pumpenleistung P|DP|Du|Dm|Dp:\t%.0n W\r"), Gesetzt(pump, "fP_pump"));
  const TWert expenditure = KJahr(pump, "Expenditure");
  Zeile(k.A, QStringLiteral("Aufwandszahl für Betrieb der Zirkulationspumpe e|Dw|D,|Dd|D,|Da|Du|Dx:\t%.2n\r"),
        expenditure && *expenditure > 0.0 ? expenditure : std::nullopt);
  Zeile(k.A, QStringLiteral("jährliche Hilfsenergie Pumpe W|Dw|D,|Dd:\t%.0n kWh/a\r"), KJahr(pump, "AuxEnergy"));
}

void WriteDHWEmission(TTechnikKontext& k, const TKernelObject& emission) {
  Zeile(k.A, QStringLiteral("Nutzenergieabgabe an die Zone Q|Dw|D,|Db:\t%.0n kWh/a\r"), ZonenAnteil(emission, "fQ_w_b"));
}

void WriteDHWStorage(TTechnikKontext& k, const TKernelObject& storage, const TKernelObject* type) {
  const TKernelObject* unit = EinheitErgebnis(storage);
  auto wert = [&](const char* own, const char* ofUnit) -> TWert {
    if (TWert v = Gesetzt(storage, own)) return v;
    if (type && type->IsSet(QString::fromLatin1(own))) return S(*type, own);
    if (unit && ofUnit) return S(*unit, ofUnit);
    return std::nullopt;
  };
  auto entered = [&](const char* own) { return Gesetzt(storage, own) || (type && type->IsSet(QString::fromLatin1(own))); };
  const bool bivalent = type && I(*type, "iKindCode") == 1;  // bivalent solar storage
  const bool standard = !entered("fV_S") && unit && unit->GetBool(QStringLiteral("bV_S_Standard"));
  if (bivalent && (entered("fV_standby") || entered("fV_solar"))) {
    Zeile(k.A, QStringLiteral("Speichervolumen Bereitschaftsteil V|DS|D,|Da|Du|Dx:\t%.0n l\r"), wert("fV_standby", nullptr));
    Zeile(k.A, QStringLiteral("Speichervolumen Solarteil V|DS|D,|Ds|Do|Dl:\t%.0n l\r"), wert("fV_solar", nullptr));
  } else if (standard) {
    // The calculation took the whole storage of the standard; it splits it into no parts.
    Zeile(k.A, bivalent ? QStringLiteral("Speichervolumen V|DS:\t%.0n l (Standardwert: bivalenter Solarspeicher nach dem Tabellenverfahren der DIN V 18599-12)\r")
                        : QStringLiteral("Speichervolumen V|DS:\t%.0n l (Standardwert nach DIN V 18599-12 Tabelle 54)\r"),
          wert("fV_S", "fV_S"));
  } else {
    VolumenZeile(k.A, QStringLiteral("Speichervolumen V|DS:\t%.0n l\r"), wert("fV_S", "fV_S"));
  }
  Zeile(k.A, QStringLiteral("Bereitschaftswärmeverlust q|DB|D,|Ds:\t%.2f kWh/d\r"), wert("fq_B_S", "fq_B_S"));
  Zeile(k.A, QStringLiteral("Nennleistung Speicherladepumpe P|DP|Du|Dm|Dp|De:\t%.1f W\r"), wert("fP_pump", nullptr));
  Zeile(k.A, QStringLiteral("Laufzeit Speicherladepumpe t|DP:\t%.1f h/a\r"), std::nullopt);
  // This kernel runs no charging pump of its own: the storage's auxiliary energy is what it keeps (0).
  Zeile(k.A, QStringLiteral("jährliche Hilfsenergie Speicher W|Dw|D,|Ds:\t%.0n kWh/a\r"), KJahr(storage, "AuxEnergy"));
}

void WriteDHWFromHeatGenerator(TTechnikKontext& k, const TKernelObject& generator) {
  const TKernelObject* r = GeneratorErgebnis(generator);
  Zeile(k.A, QStringLiteral("Nennwärmeleistung Q|Dn:\t%.1f kW\r"), r ? TWert(S(*r, "fQ_n")) : std::nullopt);
  const TWert own = KJahr(generator, "HeatOutputW");
  Zeile(k.A, QStringLiteral("vom Erzeuger gedeckte Wärmeenergie TW Q|Dw|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), own ? own : Outg(generator));
  const TETRDaten e = ETRVon(k, generator);
  Zeile(k.A, QStringLiteral("Primärenergiefaktor %s f|Dp:\t%.2f\r"), e.fp, e.Name);
  k.A.TAdd(QStringLiteral("(weitere Daten siehe zugehöriger Heizungs-Erzeuger)\r"));
}

void WriteDHWElectric(TTechnikKontext& k, const TKernelObject& generator) {
  const TWert own = KJahr(generator, "HeatOutputW");
  Zeile(k.A, QStringLiteral("vom Erzeuger gedeckte Wärmeenergie TW Q|Dw|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), own ? own : Outg(generator));
  // The final energy of the generator: all the heat it gives off plus its losses.
  const TWert qf = Komponente(generator) ? Plus(KJahr(generator, "HeatOutput"), KJahr(generator, "HeatLosses")) : Qf(generator);
  Zeile(k.A, QStringLiteral("Endenergiebedarf Strom Q|Df:\t%.0n kWh/a\r"), qf);
  const TETRDaten e = ETRVon(k, generator);
  Zeile(k.A, QStringLiteral("Primärenergiefaktor Strom f|Dp:\t%.2f\r"), e.fp);
  Zeile(k.A, QStringLiteral("Primärenergiebedarf Strom Q|Dp:\t%.0n kWh/a\r"), Mal(qf, e.fp));
}

void WriteDHWSolar(TTechnikKontext& k, const TKernelObject& solar, const TKernelObject* type) {
  const TKernelObject* unit = EinheitErgebnis(solar);
  TWert area = Gesetzt(solar, "fA_aperture");
  if (!area && unit) area = S(*unit, "fA_sol");
  Zeile(k.A, QStringLiteral("Kollektorfläche (Aperturfläche) A|Dc:\t%.1f m²\r"), area);
  if (type && !B(*type, "bStandardSolarPump")) {
    Zeile(k.A, QStringLiteral("Nennleistungsaufnahme der Solarpumpe P|DP|D,|Ds|Do|Dl:\t%.0n W\r"), S(solar, "fP_solarpump"));
    k.A.TAdd(QStringLiteral("monatliche Betriebsdauer Solarpumpe t|DP|D,|Ds|Do|Dl\r"));
    const TMonate t = Monate(solar.Sub(QStringLiteral("PumpRunningTime")));
    for (int m = 0; m < 12; ++m) k.A.TAddF(MonthNames()[m] + QStringLiteral("\t%.0f h\r"), {t[m]});
  }
  Zeile(k.A, QStringLiteral("Hilfsenergie der Solarpumpe W|Dw|D,|Ds|Do|Dl:\t%.1n kWh/a\r"), KJahr(solar, "AuxEnergy"));
  Zeile(k.A, QStringLiteral("Jahresenergieeintrag Solaranlage für Trinkwassererwärmung Q|Dw|D,|Ds|Do|Dl:\t%.0n kWh/a\r"),
        unit ? TWert(S(*unit, "fQ_w_sol")) : std::nullopt);
  Zeile(k.A, QStringLiteral("Deckungsanteil Solaranlage für Trinkwassererwärmung |Sa|Dw|D,|Ds|Do|Dl:\t%.1n %%\r"),
        Mal(KJahr(solar, "CoverageW"), 100.0));
  // Yields of an outside simulation handed to the kernel; a failed read counts as none.
  double simulated = 0;
  try {
    if (const kernel::TKernelObjectPtr g = solar.GetObject(QStringLiteral("objGainsDHW"))) simulated = Jahr(*g);
  } catch (const std::exception&) {
    simulated = 0;
  }
  if (simulated > 0)
    k.A.TAdd(QStringLiteral("Der Energieertrag der Solaranlage wurde durch eine externe Simulationsrechnung bestimmt,\r"
                            "das Ergebnis der Solarsimulation wurde in die Berechnung übernommen.\r"));
  if (MonatsWerte(k) && unit) {
    TMonatsTabelle t;
    t.Name = TabellenName(k, solar);
    TMonatsSpalte cover;
    cover.Label = QStringLiteral("Deckung TW");
    cover.Unit = QStringLiteral("%");
    cover.Decimals = 1;
    cover.Width = 3.5;
    cover.Werte = KMonate(solar, "CoverageW");
    for (double& v : cover.Werte) v *= 100.0;
    TMonatsSpalte q;
    q.Label = QStringLiteral("Q|Dw|D,|Ds|Do|Dl");
    q.Unit = QStringLiteral("kWh");
    q.Sum = true;
    q.Width = 3.5;
    const QVector<float> w = unit->GetArray(QStringLiteral("afQ_w_sol"));
    for (int m = 0; m < 12 && m < w.size(); ++m) q.Werte[m] = w[m];
    TMonatsSpalte aux;
    aux.Label = QStringLiteral("W|Dg|De|Dn");
    aux.Unit = QStringLiteral("kWh");
    aux.Decimals = 1;
    aux.Sum = true;
    aux.Width = 3.5;
    aux.Werte = KMonate(solar, "AuxEnergy");
    t.Spalten << cover << q << aux;
    SchreibeMonatsTabelle(k, t);
  }
}

void WriteFreshWaterStation(TTechnikKontext& k, const TKernelObject& station, const TKernelObject* type) {
  Zeile(k.A, QStringLiteral("Temperaturdifferenz Heizungsvorlauf zu Warmwassertemperatur |SD|SJ|DD|Di|Df|Df:\t%.0f K\r"),
        type ? Gesetzt(*type, "fValue1") : std::nullopt);
  Zeile(k.A, QStringLiteral("Nutzwärmeabgabe der Station Q|Dw|D,|Do|Du|Dt|Dg|D,|DW|DS|DT:\t%.0f kWh/a\r"), Outg(station));
  Zeile(k.A, QStringLiteral("Nutzwärmeabgabe der el. Nachheizung Q|Dw|D,|Do|Du|Dt|Dg|D,|Db|Du:\t%.0f kWh/a\r"), std::nullopt);
}

}  // namespace technikbericht
