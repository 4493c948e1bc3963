// The air-handling and cooling chapters over the five-zone office with an air-handling unit whose
// cooling coil is fed by a cold-water circuit of a chiller, calculated from its services rows.
#include "BerichtFixtures.h"

#include "report/services/AnlagenBerechnung.h"
#include "report/services/ErgebnisZeile.h"
#include "shared/NumberFormat.h"

#include <gtest/gtest.h>

using namespace berichtfixtures;
using namespace technikbericht;

TEST(LueftungKaelteKapitel, OfficeUnitCircuitsAndChillerUnderTheirHeadings) {
  TBerichtProjekt o;
  TTechnikModell model(o.p.daten, o.p.tabSlots, o.p.stores);
  Buero(o, model);
  TProject& p = o.p;
  ASSERT_FALSE(p.messages.Has(QStringLiteral("FEHLER"))) << p.messages.lines.join(QStringLiteral("\n")).toStdString();
  TAusgabeWriter& A = o.A;
  o.k->AktiveVariante = 0;
  WriteAnlagenberechnung(*o.k, *p.stores.m_Building[0]);
  const QString t = A.TextMemo().Body()->toPlainText();
  for (const char* h : {"Lüftung Systemeinheit: RLT-Gerät", "Kühlung Kältekreis: Kaltwasserkreis", "Kühlung Erzeugungseinheit: Kälte", "Kühlung Kältekreis für RLT-Systemeinheit: Kühlregisterkreis",
                        "Kühlung Kälteerzeuger Kompressionskältemaschine wassergekühlt: Kältemaschine"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(h))) << h << "\n" << t.toStdString();
  const kernel::TKernelObject& unit = *p.stores.m_Building[0]->FindBelow({QStringLiteral("unitAC_")}, QStringLiteral("unitAC_80")).value(0);
  const kernel::TKernelObject& ur = unit.Sub(QStringLiteral("Results"));
  EXPECT_TRUE(t.contains(QStringLiteral("Energiebedarf Kühlung über RLT:\t") + Format(QStringLiteral("%.0n"), {S(ur.Sub(QStringLiteral("Cooling")), "fTotal")})));
  // The unit humidifies (evaporative), which the kernel does not calculate: no 0 in its place.
  EXPECT_TRUE(t.contains(QStringLiteral("Energiebedarf Befeuchtung:\tnicht berechnet"))) << t.toStdString();
  const kernel::TKernelObject& cr = p.stores.m_Building[0]->FindBelow({QStringLiteral("circC_")}, QStringLiteral("circC_61")).value(0)->Sub(QStringLiteral("Results"));
  EXPECT_TRUE(t.contains(QStringLiteral("Nutzenergiebedarf Qc,b:\t") + Format(QStringLiteral("%.0n"), {S(cr.Sub(QStringLiteral("Stage1")), "fb")})));
  EXPECT_TRUE(t.contains(QStringLiteral("Nennkälteleistungszahl EER:\t3,50")));
  // A cooling circuit's design temperatures are those of its cold medium, flow and return.
  EXPECT_TRUE(t.contains(QString::fromUtf8("Rücklauftemperatur Kältemedium bei Auslegungsbedingungen"))) << t.toStdString();
  // The air circuit and the register circuit carry the heat of the unit's heating coil.
  const QString coil = Format(QStringLiteral("%.0n"), {S(ur.Sub(QStringLiteral("Heating")), "fb")});
  ASSERT_GT(S(ur.Sub(QStringLiteral("Heating")), "fb"), 0.0);
  EXPECT_TRUE(t.contains(QStringLiteral("Nutzenergiebedarf Heizen Qh*,b:\t") + coil)) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Wärmeenergiebedarf Heizen Qvh,b:\t") + coil));
  EXPECT_TRUE(t.contains(QStringLiteral("Nutzenergiebedarf Qh,b:\t") + coil));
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
