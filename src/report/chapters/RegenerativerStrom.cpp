#include "report/chapters/RegenerativerStrom.h"

#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"
#include "shared/SharedHelpers.h"

namespace {

const QString kEdition = QStringLiteral("2018-09");

void TabStops(TAusgabeWriter& w) { w.SetTabStops({15, 15.15}, {tkRight, tkLeft}); }

}  // namespace

void WriteRenewableElectricity(TKapitelKontext& k, int V, int itemId) {
  TAusgabeWriter& w = k.W;
  const TPCommonDaten& r = k.Results(V);
  const bool nwg = k.Daten.PrjMode == prjNWG;
  const bool monthly = r.bRegEnergyMonthly;
  const bool battery = r.bRegEnergyStorageIsConsidered;
  const bool exceeding = r.BRegEnergyIsExceedingMinimumRequirements;
  TabStops(w);
  if (r.PV_TotalNominalPower <= 0.01) {
    MOut(2, QStringLiteral("Für die Anrechnung von regenerativ erzeugtem Strom liegt keine gültige Berechnung vor."));
  } else {
    if (monthly) {
      w.TAddB(QStringLiteral("Stromertrag aus Berechnung nach DIN V 18599-9:") + kEdition + QStringLiteral("\r"));
      w.TAdd(QStringLiteral("\r"));
      const QString start = QStringLiteral("Die Berechnung erfolgt nach DIN V 18599-9:") + kEdition;
      if (k.Daten.Modus == modeFree) {
        w.TAdd(start + QStringLiteral(". Für die solare Einstrahlung wird die Strahlungsstärke der Klimadaten ") +
               (k.KDat ? k.KDat->Ort : QString()) + QStringLiteral(" unter Verwendung von Neigung und Ausrichtung angesetzt.\r"));
      } else {
        w.TAdd(start + QStringLiteral(". Für die solare Einstrahlung wird die Strahlungsstärke des Referenzklimas Potsdam unter "
                                      "Verwendung von Neigung und Ausrichtung angesetzt. Der Peakleistungskoeffizienten der "
                                      "PV-Module wird (sofern vorhanden) nach DIN 18599-9 Anhang B Tabelle B.2 angesetzt.\r"));
        if (k.Daten.Modus == modeKfW)
          w.TAdd(QStringLiteral("Für einen Nachweis nach BEG ist immer das detaillierte Verfahren nach GEG §23 (4) anzuwenden. Für "
                                "den Nachweis der EE-Klasse kann die Hilfsenergie nicht herangezogen werden.\r"));
      }
      w.TAdd(QStringLiteral("\r"));
    } else {
      w.TAddB(QStringLiteral("Stromertrag aus Berechnung nach GEG 2020 § 23\r"));
      w.TAdd(QStringLiteral("\r"));
      w.TAdd(QStringLiteral("Die Berechnung erfolgt nach den pauschalen Ansätzen des GEG § 23.\r"));
      if (battery)
        w.TAddF(QStringLiteral("Es wurde ein Stromspeicher mit einer Nennkapazität von %.1f kWh bei der Berechnung berücksichtigt.\r"),
                {double(r.PV_StorageCapacity)});
      if (exceeding) {
        if (nwg)
          w.TAddF(QStringLiteral("Die Nennleistung der PV-Anlage übersteigt 0,01kW * A|DN|DG|DF = %.2f kW. (GEG §23 Abs. 3)"),
                  {0.01 * r.An});
        else  // a variant without storeys shows the power per storey as 0
          w.TAddF(QStringLiteral("Die Nennleistung der PV-Anlage übersteigt 0,03kW * A|Dn / n|Dg = %.2f kW. (GEG §23 Abs. 2)"),
                  {r.nG > 0 ? 0.03 * r.An / r.nG : 0.0});
      }
      w.TAdd(QStringLiteral("\r\r"));
    }
    w.TAdd(QStringLiteral("gesamte Peakleistung/Nennleistung der PV-Anlagen\t"));
    w.TAddF(QStringLiteral("%.2n\tkW\r"), {r.PV_TotalNominalPower / 1000.0});
    w.TAdd(QStringLiteral("\r"));
    if (monthly) {
      InsertKapitelTabelle(w, QStringLiteral("pvt2"), QStringLiteral("PVT2x"), QStringLiteral("PVT2_") + QString::number(itemId));
      double sums[4] = {0, 0, 0, 0};
      for (int m = 0; m < 12; ++m) {
        const double v[4] = {r.Qpv_inv[m], r.Qstrom_WK[m], double(r.Qstrom[m]) - r.Qstrom_WK[m], r.Qpv_GEG[m]};
        for (int c = 0; c < 4; ++c) {
          CellF(w, c + 1, m + 3, QStringLiteral("%.0n"), {v[c]});
          sums[c] += v[c];
        }
      }
      for (int c = 0; c < 4; ++c) CellF(w, c + 1, 15, QStringLiteral("%.0n"), {sums[c]});
      w.GotoTableEnd(false);
    }
  }
  TabStops(w);
  w.TAddF(QStringLiteral("gesamter Strombedarf (Endenergie/Hilfsenergie) des Gebäudes:\t%.0n\tkWh/a\r"), {double(r.Qbstrom)});
  const double pvYield = SumMonthlyValues(r.Qpv_inv);
  if (monthly) {
    w.TAddF(QStringLiteral("durch regenerativ erzeugten Strom gedeckter Bedarf (Endenergie):\t%.0n\tkWh/a\r"),
            {r.Qp_pv / k.PrimaryEnergyFactorElectricity});
    w.TAddF(QStringLiteral("Deckungsanteil regenerativer Strom am gesamten Strombedarf:\t%.1n\t%%\r"), {r.AnteilPV * 100.0});
    w.TAddF(QStringLiteral("ins Netz eingespeister Strom:\t%.0n\tkWh/a\r"), {pvYield - SumMonthlyValues(r.Qpv_GEG)});
  } else {
    const double base = battery ? 200 : 150, share = battery ? 1.0 : 0.7, maxShare = battery ? 0.45 : 0.3;
    w.TAddF(QStringLiteral("anrechenbarer Grundanteil von %.0f kWh Primärenergie/a je kW-Peak PV-Anlage:\t%.0n\tkWh/a\r"),
            {base, base * r.PV_TotalNominalPower / 1000});
    if (exceeding)
      w.TAddF(QStringLiteral("anrechenbarer Anteil (%.2f) des Strombedarfes (als Primärenergie):\t%.0n\tkWh/a\r"), {share, share * r.Qbstrom});
    w.TAddF(QStringLiteral("Maximalwert der Anrechnung aus %.0f%% der Primärenergie des Referenzgebäudes:\t%.0n\tkWh/a\r"),
            {maxShare * 100, maxShare * r.Ref_Qp * 0.75});
    // The kernel credits at most the yield valued with the primary energy factor of grid electricity.
    if (nwg)
      w.TAddF(QStringLiteral("Maximalwert der Anrechnung aus dem 1,8-fachen des Ertrages der PV-Anlage:\t%.0n\tkWh/a\r"),
              {float(k.PrimaryEnergyFactorElectricity * pvYield)});
  }
  w.TAddF(QStringLiteral("gesamte angerechnete Primärenergie aus regenerativ erzeugtem Strom:\t%.0n\tkWh/a\r"), {double(r.Qp_pv)});
  w.TAdd(QStringLiteral("\r"));
}
