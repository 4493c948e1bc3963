// The lines of the services calculation form that print "nicht berechnet" over the three
// calculated buildings: only those whose value needs a standard table this system does not hold,
// or a part of the calculation it does not apply, remain (the README names them).
#include "BerichtFixtures.h"

#include "report/services/AnlagenBerechnung.h"

#include <gtest/gtest.h>


using namespace berichtfixtures;
using namespace technikbericht;

namespace {

// The labels of the lines without a value, in the order written.
QStringList OhneWert(const QString& text) {
  QStringList labels;
  for (const QString& line : text.split(QLatin1Char('\n')))
    if (line.endsWith(QStringLiteral("\tnicht berechnet"))) labels << line.section(QLatin1Char('\t'), 0, 0);
  return labels;
}

}  // namespace

TEST(NichtBerechnet, OnlyTheLinesOfUnheldStandardTablesRemain) {
  // What remains, and why: the temperature variation of a transfer (a table of the standard); the
  // storages' charging pumps and the heating-circuit pump's method, which this kernel does not
  // apply; humidification and the cold storage's efficiency, which it does not calculate; the
  // efficiencies and fan factors of air transfer (a table of the standard). The README names them.
  const QString dTheta = QStringLiteral("Durch alle Verluste verursachte Temperaturschwankung Δϑce:");
  const QStringList storage = {QStringLiteral("Nennleistung Speicherladepumpe PPumpe:"), QStringLiteral("Laufzeit Speicherladepumpe tP:")};
  const QStringList buffer = {QStringLiteral("Nennleistung Speicherladepumpe PPump:"), QStringLiteral("Laufzeit Speicherladepumpe tP:")};
  const QStringList heatingPump = {QStringLiteral("Differenzdruck Wärmeerzeuger ΔpWE:"), QStringLiteral("Differenzdruck im Auslegungspunkt Δp:"),
                                   QStringLiteral("Aufwandszahl für Betrieb der Heizungspumpe eh,d,aux:")};
  const QStringList humidification = {QStringLiteral("Nutzenergiebedarf Befeuchtung Qm,b:"), QStringLiteral("Hilfsenergiebedarf Befeuchtung Wm:"),
                                      QStringLiteral("Energiebedarf Befeuchtung:")};
  const QString fan = QStringLiteral("Faktor für spez. Energiebedarf der Übergabe (Ventilatoren) fc,ce,aux:");
  const QStringList airTransfer = {QStringLiteral("Nutzungsgrad Übergabe Wärme an den Raum - Luftführung Heizen ηvh,ce:"), fan,
                                   QStringLiteral("Nutzungsgrad Übergabe Kälte an den Raum - Luftführung Kühlen ηvh,ce:"), fan};

  TBerichtProjekt boiler, heatPump, office;
  Haus(boiler, corefixtures::AddServices);
  HausZeilen(boiler.p, false);
  Haus(heatPump, corefixtures::AddHeatPumpServices);
  HausZeilen(heatPump.p, true);
  TTechnikModell model(office.p.daten, office.p.tabSlots, office.p.stores);
  Buero(office, model);
  const struct {
    TBerichtProjekt* fixture;
    const char* name;
    QStringList expected;
  } cases[] = {
      {&boiler, "Haus mit Kessel", storage + QStringList{dTheta}},
      {&heatPump, "Haus mit Wärmepumpe", storage + QStringList{dTheta} + heatingPump + buffer},
      {&office, "Büro", humidification + airTransfer + QStringList{QStringLiteral("Speichernutzungsgrad ηC,s:")}},
  };
  for (const auto& c : cases) {
    WriteAnlagenberechnung(*c.fixture->k, c.fixture->B());
    EXPECT_EQ(OhneWert(c.fixture->Text()), c.expected) << c.name << "\n" << c.fixture->Text().toStdString();
  }
}
