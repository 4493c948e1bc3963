#include "report/services/AnlagenZeilen.h"

namespace technikbericht {

namespace {

// The rated output of a generator as its unit's balance took it.
TWert Nennleistung(const TKernelObject& generator) {
  const TKernelObject* r = GeneratorErgebnis(generator);
  return r ? TWert(S(*r, "fQ_n")) : std::nullopt;
}

void Primaerenergiefaktor(TTechnikKontext& k, const TKernelObject& carrierOwner) {
  Zeile(k.A, QStringLiteral("Primärenergiefaktor f|Dp\t%.2f\r"), ETRVon(k, carrierOwner).fp);
}

void GedeckteNutzenergie(TTechnikKontext& k, const TKernelObject& generator) {
  Zeile(k.A, QStringLiteral("vom Erzeuger gedeckte Nutzenergie Q|Do|Du|Dt|Dg|D,|Dg:\t%.0n kWh/a\r"), KJahr(generator, "HeatOutput"));
}

// The year's stages of a heating circuit's part (none when the circuit keeps no heating stages).
const TKernelObject* Jahresstufen(const TKernelObject& circuit) {
  if (!circuit.HasSub(QStringLiteral("EnergyHeat")) || MonatsListe(circuit.Sub(QStringLiteral("EnergyHeat"))).isEmpty()) return nullptr;
  return &Pfad(circuit, QStringLiteral("EnergyHeat/Year"));
}

// The use energy and auxiliary energy of a heating circuit's part (register or absorption chiller).
void Kreisteil(TTechnikKontext& k, const TKernelObject& circuit, const char* part, const char* aux) {
  TWert b, w;
  if (const TKernelObject* y = Jahresstufen(circuit)) {
    b = S(y->Sub(QString::fromLatin1(part)), "fb");
    w = S(y->Sub(QString::fromLatin1(aux)), "fTotal");
  }
  Zeile(k.A, QStringLiteral("Nutzenergiebedarf Q|Dh|D,|Db:\t%.0n kWh/a\r"), b);
  Zeile(k.A, QStringLiteral("Hilfsenergiebedarf W|Dh:\t%.0n kWh/a\r"), w);
}

// The value of an air-handling unit's result record, none before a calculation.
TWert Einheit(const TKernelObject& unit, const char* property) {
  if (!unit.HasSub(QStringLiteral("Results"))) return std::nullopt;
  const TKernelObject& r = unit.Sub(QStringLiteral("Results"));
  if (!r.Kind().Property(QString::fromLatin1(property))) return std::nullopt;
  return S(r, property);
}

// The residential ventilation unit's preheating and auxiliary energy; the preheating degree-hours
// and the controls' energy are not calculated.
void Lueftungsgeraet(TTechnikKontext& k, const TKernelObject& unit, const QString& preheatSymbol) {
  Zeile(k.A, QStringLiteral("Gradtagszahl der Luftvorwärmung F|DG|Dt|D,|DV|Do|Dr|Dw:\t%.1n Kh\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Hilfsenergiebedarf der Regelung W|Dr|Dv|D,|DR|De|Dg:\t%.0n kWh/a\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Hilfsenergiebedarf der Ventilatoren W|Dr|Dv:\t%.0n kWh/a\r"), Einheit(unit, "fFans"));
  Zeile(k.A, QStringLiteral("Hilfsenergiebedarf zur Luftvorwärmung (Frostschutzbetrieb) ") + preheatSymbol + QStringLiteral(":\t%.0n kWh/a\r"),
        Einheit(unit, "fHeatRecoveryAux"));
}

}  // namespace

void WriteDHWGasStorageLines(TTechnikKontext& k, const TKernelObject& g, const TKernelObject* type) {
  (void)type;  // the type holds no efficiency the calculation takes
  Zeile(k.A, QStringLiteral("Kesselwirkungsgrad bei Nennleistung |Sh|Dk|D,|D1|D0|D0\t%.2f\r"), KWert(g, "fEta100"));
  Zeile(k.A, QStringLiteral("Tageswärmeverlust direkt beheizter Speicher im Aufheizbetrieb Q|Dw|D,|Dg|D,|D1|D0|D0\t%.1f kWh\r"), KJahr(g, "DailyLoss"));
  Zeile(k.A, QStringLiteral("Nennwärmeleistung Q|Dn:\t%.1f kW\r"), Nennleistung(g));
  GedeckteNutzenergie(k, g);
  Primaerenergiefaktor(k, g);
}

void WriteDHWBoilerLines(TTechnikKontext& k, const TKernelObject& g) {
  Zeile(k.A, QStringLiteral("Bereitschaftswärmeverlust q|DB|D,|D7|D0:\t%.3f\r"), KWert(g, "fq_P0"));
  Zeile(k.A, QStringLiteral("Nennwärmeleistung Q|Dn:\t%.1n kW\r"), Nennleistung(g));
  Zeile(k.A, QStringLiteral("Kesselwirkungsgrad bei Nennleistung |Sh|Dk|D,|DP|Dn:\t%.2f\r"), KWert(g, "fEta100"));
  Zeile(k.A, QStringLiteral("Verlustleistung Kessel im Stillstand Q|DB|Dw:\t%.2f kWh/d\r"), KJahr(g, "StandbyLoss"));
  Zeile(k.A, QStringLiteral("tägliche Erzeugungsverluste des Heizkessels Q|Dh|D,|Dg|D,|Dv:\t%.2f kWh/d\r"), KJahr(g, "DailyLoss"));
  Zeile(k.A, QStringLiteral("Leistungsaufnahme Hilfsenergie :\t%.1f kW\r"), KJahr(g, "AuxPower"));
  GedeckteNutzenergie(k, g);
  Primaerenergiefaktor(k, g);
}

void WriteDHWHeatPumpLines(TTechnikKontext& k, const TKernelObject& g, const TKernelObject* type, bool pruefstand) {
  if (pruefstand) {
    Zeile(k.A, QStringLiteral("Temperaturdifferenz bei der Prüfstandsmessung |SD|SJ|DM:\t%.1f K\r"), type ? TWert(S(*type, "fDeltaTheta_M")) : std::nullopt);
    Zeile(k.A, QStringLiteral("Druckabfall der Primärseite (Wärmequelle) |SDp|Dp|Dr|Di|Dm:\t%.0n kPa\r"), type ? TWert(S(*type, "fDeltaP_primary")) : std::nullopt);
    Zeile(k.A, QStringLiteral("Volumenstrom der Primärseite (Wärmequelle) V|Dp|Dr|Di|Dm:\t%.0n m³/h\r"), type ? Gesetzt(*type, "fV_primary") : std::nullopt);
    // The source circuit's power is held in W.
    Zeile(k.A, QStringLiteral("Leistungsbedarf des Primärkreises (Wärmequelle) P|Dp|Dr|Di|Dm|D,|Da|Du|Dx:\t%.0n W\r"),
          type ? Gesetzt(*type, "fP_primary") : std::nullopt);
  }
  Zeile(k.A, QStringLiteral("max. Vorlauftemperatur der Wärmepumpe |SJ|DV|DL|D,|Dm|Da|Dx|D,|DH|DP:\t%.0n °C\r"), S(g, "fTheta_VL_max"));
  Zeile(k.A, QStringLiteral("Erzeugernutzwärmeabgabe Gesamt TW Q|Dw|D,|Do|Du|Dt|Dg:\t%.0n kWh/a\r"), KJahr(g, "HeatOutputW"));
  Zeile(k.A, QStringLiteral("Erzeugernutzwärmeabgabe Wärmepumpe TW Q|Dw|D,|Do|Du|Dt|Dg|D,|Dg:\t%.0n kWh/a\r"), KJahr(g, "HeatPumpHeatW"));
  Zeile(k.A, QStringLiteral("Erzeugernutzwärmeabgabe Zusatzheizung TW Q|Dw|D,|Do|Du|Dt|Dg|D,|DB|DU:\t%.0n kWh/a\r"), KJahr(g, "BackupHeatW"));
  Zeile(k.A, QStringLiteral("Jahresarbeitszahl der Wärmepumpe - TW SPF|Dw:\t%.2f\r"), KJahr(g, "SPFW"));
  Primaerenergiefaktor(k, g);
}

void WriteDHWDistrictHeatLines(TTechnikKontext& k, const TKernelObject& g) {
  // The house station's characteristic values are not applied: district heat is taken without the
  // losses of its transfer station.
  Zeile(k.A, QStringLiteral("Koeffizient D|DD|DS:\t%.2f\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Koeffizient B|DD|DS:\t%.2f\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Koeffizient H|DD|DS:\t%.2f\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("mittlere Temperatur Primärseite |SJ|Dp|Dr|Di|Dm|D,|DD|DS:\t%.1f °C\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Nennleistung Fernwärme-Hausstation |SF|DD|DS:\t%.1f kW\r"), Nennleistung(g));
  GedeckteNutzenergie(k, g);
  Primaerenergiefaktor(k, g);
}

void WriteAbsorptionCircuitLines(TTechnikKontext& k, const TKernelObject& circuit) {
  // The heat the absorption chillers draw through the circuit; its auxiliary energy is kept with
  // the chillers' share of their heating units, not by circuit.
  Zeile(k.A, QStringLiteral("Nutzenergiebedarf Q|Dh|D,|Db:\t%.0n kWh/a\r"), KJahr(circuit, "HeatOutput"));
  Zeile(k.A, QStringLiteral("Hilfsenergiebedarf W|Dh:\t%.0n kWh/a\r"), std::nullopt);
}

void WriteRegisterCircuitLines(TTechnikKontext& k, const TKernelObject& circuit) {
  Zeile(k.A, QStringLiteral("Vorlauftemperatur Heizmedium bei Auslegungsbedingungen |SJ|DV|DA:\t%.0n °C\r"), S(circuit, "fTheta_VL"));
  Zeile(k.A, QStringLiteral("Rücklauftemperatur Heizmedium bei Auslegungsbedingungen |SJ|DR|DA:\t%.0n °C\r"), S(circuit, "fTheta_RL"));
  Kreisteil(k, circuit, "AirHandling", "AuxAirHandling");
}

void WriteAirEmissionLines(TTechnikKontext& k, const TKernelObject& emission) {
  // The calculation takes air transfer without losses and without a fan energy of its own; the
  // efficiencies of the standard's table for air transfer are not held.
  (void)emission;
  const TWert none = 0.0;
  const QString fan = QStringLiteral("Faktor für spez. Energiebedarf der Übergabe (Ventilatoren) f|Dc|D,|Dc|De|D,|Da|Du|Dx:\t%.3f kWh/kWh\r");
  Zeile(k.A, QStringLiteral("Nutzungsgrad Übergabe Wärme an den Raum - Luftführung Heizen |Sh|Dv|Dh|D,|Dc|De:\t%.2f\r"), std::nullopt);
  Zeile(k.A, fan, std::nullopt);
  Zeile(k.A, QStringLiteral("Wärmeverlust Luftübergabe Q|Dv|Dh|D,|Dc|De:\t%.1f kWh/a\r"), none);
  Zeile(k.A, QStringLiteral("Nutzungsgrad Übergabe Kälte an den Raum - Luftführung Kühlen |Sh|Dv|Dh|D,|Dc|De:\t%.2f\r"), std::nullopt);
  Zeile(k.A, fan, std::nullopt);
  Zeile(k.A, QStringLiteral("Kälteverlust Luftübergabe Q|Dv|Dc|D,|Dc|De:\t%.1f kWh/a\r"), none);
}

void WriteAirDuctLines(TTechnikKontext& k, const TKernelObject& duct) {
  // Air ducts lose nothing in this calculation; their loss factors (a table of the standard) are
  // not held.
  Zeile(k.A, QStringLiteral("Luftkanal-Oberfläche außerhalb der thermischen Hülle A|Dk|D,|Da:\t%.1f m²\r"), Gesetzt(duct, "fValue"));
  Zeile(k.A, QStringLiteral("Verlustfaktor Luftverteilung - Heizen f|Dv|Dh|D,|Dd:\t%.2f W/m²\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Wärmeverlust Luftverteilung Q|Dv|Dh|D,|Dd:\t%.1f kWh/a\r"), 0.0);
  Zeile(k.A, QStringLiteral("Verlustfaktor Luftverteilung - Kühlen f|Dv|Dc|D,|Dd:\t%.2f W/m²\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Kälteverlust Luftverteilung Q|Dv|Dc|D,|Dd:\t%.1f kWh/a\r"), 0.0);
}

void WriteHeatRecoveryLines(TTechnikKontext& k, const TKernelObject* unit, int kind) {
  if (kind >= 3 || !unit) {
    Zeile(k.A, QStringLiteral("elektrische Leistung Wärmetauscher P|De|Dl|D,|Da|Dv:\t%.0n W\r"), 0.0);
    return;
  }
  // The unit's heat recovery counts with its efficiency; no design flow or drive power of its own.
  Zeile(k.A, QStringLiteral("Auslegungs-Außenluftvolumenstrom der Wärmerückgewinnung V|DA|Du|Dß|De|Dn:\t%.0n m³/h\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("elektrische Leistung KVS-Pumpe oder Rotorantrieb (bei Rotationswärmetauschern) P|De|Dl|D,|Da|Dv:\t%.0n W\r"), std::nullopt);
}

void WriteSteamHumidifierLines(TTechnikKontext& k, const TKernelObject& humidifier) {
  Zeile(k.A, QStringLiteral("Endenergiefaktor Dampferzeugung f|Dm|D,|Df:\t%.2f\r"), std::nullopt);
  Primaerenergiefaktor(k, humidifier);
}

void WriteWaterHumidifierLines(TTechnikKontext& k, const TKernelObject& humidifier) {
  (void)humidifier;
  Zeile(k.A, QStringLiteral("Auslegungs-Außenluftvolumenstrom der Befeuchtung V|DA|Du|Dß|De|Dn:\t%.0n m³/h\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("spezifische Leistungsaufnahme der Pumpen der Wasserbefeuchter P|De|Dl|D,|Dm|Dh:\t%.2f W/(m³/h)\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Teillastfaktor Regelung und Befeuchtung f|Dm|Dh:\t%.2f\r"), std::nullopt);
}

void WriteResidentialAirCircuitLines(TTechnikKontext& k, const kernel::TDIN18599Building& building, const TKernelObject& circuit,
                                     bool referenz) {
  Zeile(k.A, QStringLiteral("Nutzenergiebedarf Heizen Q|Dr|Dv:\t%.0n kWh/a\r"), KJahr(circuit, "HeatOutput"));
  // The fans of the units that supply the circuit, by their share of it.
  TWert fans;
  for (const kernel::TSupplyRelation& s : building.SuppliesOf(circuit.Name()))
    if (const kernel::TKernelObjectPtr unit = s.Unit.lock()) fans = Plus(fans ? fans : TWert(0.0), Mal(Einheit(*unit, "fFans"), s.Fraction));
  Zeile(k.A, referenz ? QStringLiteral("Hilfsenergiebedarf Ventilatoren W|Dr|Dv:\t%.0n kWh/a\r")
                      : QStringLiteral("Hilfsenergiebedarf Ventilatoren W|Dv:\t%.0n kWh/a\r"),
        fans);
}

void WriteResidentialUnitLines(TTechnikKontext& k, const TKernelObject& unit) {
  // The unit's correction factors (ground heat exchanger, defrosting, heat losses, tightness) and
  // its controls are not applied by the calculation: their tables are not held.
  Zeile(k.A, QStringLiteral("Zuschlag für Erdreich-Zuluft-Wärmeübertrager f|DE|DW|DÜ|DT:\t%.2n\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Faktor zur Berücksichtigung des Abtaubetriebes des Lüftungsgerätes f|Dv|D,|De|Dx|Dc|Dh|D,|Df|Dr|Do|Ds|Dt:\t%.2n\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Faktor zur Berücksichtigung der Wärmeverluste des Lüftungsgerätes f|Dv|D,|De|Dx|Dc|Dh|D,|Dl|Do|Ds|Ds:\t%.2n\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Faktor zur Berücksichtigung der Dichtheit des Lüftungsgerätes f|Dv|D,|De|Dx|Dc|Dh|D,|Dt|Di|Dg|Dh|Dt:\t%.2n\r"), std::nullopt);
  Lueftungsgeraet(k, unit, QStringLiteral("W|Dr|Dv|D,|DV|Do|Dr|Dw"));
}

void WriteReferenceVentilationUnitLines(TTechnikKontext& k, const TKernelObject& unit) {
  Zeile(k.A, QStringLiteral("Zuschlag für Erdreich-Zuluft-Wärmeübertrager f|DE|DW|DÜ|DT:\t%.2n\r"), std::nullopt);
  Lueftungsgeraet(k, unit, QStringLiteral("Q|Dr|Dv|D,|DV|Do|Dr|Dw"));
}

void WriteResidentialAirEmissionLines(TTechnikKontext& k, const TKernelObject& emission) {
  (void)emission;
  Zeile(k.A, QStringLiteral("Gesamtnutzungsgrad für die Übergabe im Raum |Sh|Dr|Dv|D,|Dc|De:\t%.2f\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Nennleistung der Regler nach Auslegung p|DC|D,|Dr|Dv:\t%.2f W\r"), std::nullopt);
}

void WriteResidentialColdEmissionLines(TTechnikKontext& k, const TKernelObject& emission) {
  (void)emission;
  // Cold transfer is not calculated (no losses of the cold are held).
  Zeile(k.A, QStringLiteral("Nutzungsgrad für die Übergabe Kälte im Raum |Sh|Dr|Dc|D,|Dc|De:\t%.2n\r"), std::nullopt);
  Zeile(k.A, QStringLiteral("Nutzungsgrad zur Berücksichtigung ungewollter Entfeuchtung in Luftkühlern |Sh|Dr|Dc|D,|Dc|De|D,|Ds|De|Dn|Ds:\t%.2n\r"),
        std::nullopt);
  Zeile(k.A, QStringLiteral("spezifischer Energiebedarf der Sekundärluftventilatoren f|Dc|D,|Dc|De|D,|Dw:\t%.2n kWh/a\r"), std::nullopt);
}

}  // namespace technikbericht
