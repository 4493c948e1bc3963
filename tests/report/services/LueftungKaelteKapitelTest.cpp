// The air-handling and cooling chapters over the five-zone office with an air-handling unit whose
// cooling coil is fed by a cold-water circuit of a chiller, calculated from its services rows.
#include "../../calc/driver/DriverProject.h"

#include "calc/technik/TechnikModell.h"
#include "report/services/ErgebnisZeile.h"
#include "report/services/TechnikKapitel.h"
#include "shared/NumberFormat.h"

#include <gtest/gtest.h>

using namespace driverfixture;
using namespace technikbericht;

TEST(LueftungKaelteKapitel, OfficeUnitCircuitsAndChillerUnderTheirHeadings) {
  TProject p;
  OfficeTables(p);
  TMemTable& zones = p.Tables(0).ZonenTabelle;
  ASSERT_TRUE(zones.Locate(QStringLiteral("ID"), 101));
  Set(zones, {{"AirConditioning", 3}, {"VentilationType", 2}, {"nmechzul", 1.0}, {"bCalculateContribution", true}});
  ServicesRow(p, 0, 80, 2, 2, 2, "RLT-Gerät", {{"I1", 1}, {"W13", 0.75}, {"W14", 18}, {"I2", 1}, {"B1", true}, {"B2", true}, {"bMonthlyValues", true}});
  ServicesRow(p, 0, 81, 2, 1, 1, "Luftkreis", {{"EEH1ID", 80}, {"EEH1D", 100}});
  ServicesRow(p, 0, 82, 2, 3, 1, "Zuluft Büro", {{"SBNr", 81}, {"Zone", 101}, {"UDeckung", 100}});
  ServicesRow(p, 0, 60, 4, 2, 1, "Kälte", {{"I1", 0}});
  ServicesRow(p, 0, 61, 4, 1, 1, "Kaltwasserkreis", {{"EEH1ID", 60}, {"EEH1D", 100}, {"bMonthlyValues", true}});
  ServicesRow(p, 0, 62, 4, 3, 3, "Kühldecke", {{"SBNr", 61}, {"Zone", 102}, {"UDeckung", 100}, {"I1", 0}});
  ServicesRow(p, 0, 63, 4, 6, 1, "Kältemaschine", {{"SBNr", 60}, {"W1", 3.5}, {"I1", 1}, {"I2", 0}});
  ServicesRow(p, 0, 65, 4, 1, 2, "Kühlregisterkreis", {{"EEH1ID", 60}, {"EEH1D", 100}});
  ServicesRow(p, 0, 68, 4, 3, 1, "Kühlregister", {{"SBNr", 65}, {"UID", 80}, {"UDeckung", 100}});
  ServicesRow(p, 0, 66, 3, 1, 2, "Heizregisterkreis", {{"EEH1ID", 1}, {"EEH1D", 100}});
  ServicesRow(p, 0, 67, 3, 3, 8, "Heizregister", {{"SBNr", 66}, {"UID", 80}, {"UDeckung", 100}});
  TTechnikModell model(p.daten, p.tabSlots, p.stores);
  model.Varianten = &p.ptab.VariantenTabelle;
  p.steps.CalcProjektTechnik = [&](int V) {
    BoilerForAllZones(*p.stores.m_Building[V]);
    FullCoverage(p, V);
    model.CalcProjektTechnik(V);
  };
  p.Driver().CalcProjekt(0, calcAll);
  ASSERT_FALSE(p.messages.Has(QStringLiteral("FEHLER"))) << p.messages.lines.join(QStringLiteral("\n")).toStdString();

  TAusgabeWriter A(outWP);
  TTechnikKontext k(A, p.stores, &p.Tables(0));
  k.PrjMode = prjNWG;
  WriteTechnikKapitel(k, *p.stores.m_Building[0], false);
  const QString t = A.TextMemo().Body()->toPlainText();
  for (const char* h : {"Lüftung Systemeinheit: RLT-Gerät", "Kühlung Kältekreis: Kaltwasserkreis", "Kühlung Erzeugungseinheit: Kälte", "Kühlung Kältekreis für RLT-Systemeinheit: Kühlregisterkreis",
                        "Kühlung Kälteerzeuger Kompressionskältemaschine wassergekühlt: Kältemaschine"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(h))) << h << "\n" << t.toStdString();
  const kernel::TKernelObject& unit = *p.stores.m_Building[0]->FindBelow({QStringLiteral("unitAC_")}, QStringLiteral("unitAC_80")).value(0);
  const kernel::TKernelObject& ur = unit.Sub(QStringLiteral("Results"));
  EXPECT_TRUE(t.contains(QStringLiteral("Energiebedarf Kühlung über RLT:\t") + Format(QStringLiteral("%.0n"), {S(ur.Sub(QStringLiteral("Cooling")), "fTotal")})));
  const kernel::TKernelObject& cr = p.stores.m_Building[0]->FindBelow({QStringLiteral("circC_")}, QStringLiteral("circC_61")).value(0)->Sub(QStringLiteral("Results"));
  EXPECT_TRUE(t.contains(QStringLiteral("Nutzenergiebedarf Qc,b:\t") + Format(QStringLiteral("%.0n"), {S(cr.Sub(QStringLiteral("Stage1")), "fb")})));
  EXPECT_TRUE(t.contains(QStringLiteral("Nennkälteleistungszahl EER:\t3,50")));
  // Use time and non-use time of the unit, and the circuit's cooling stages month by month.
  int tables = 0;
  QStringList names;
  for (QTextFrame* f : A.TextMemo().Body()->rootFrame()->childFrames())
    if (auto* tab = qobject_cast<QTextTable*>(f)) {
      ++tables;
      names << richtext::TableName(tab);
    }
  ASSERT_EQ(tables, 3) << names.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(names[0].startsWith(QStringLiteral("TBL_tab0_unitAC_80_0_")));
  EXPECT_TRUE(names[2].startsWith(QStringLiteral("TBL_tab_circC_61_0_")));
  EXPECT_TRUE(t.contains(QStringLiteral("Ergebnisse RLT Nichtnutzungszeit")));
}
