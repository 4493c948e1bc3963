// The services rows of the single-family house through the services model into the kernel and its
// calculation: kernel objects, links, protocol blocks with marker lines, plant records, and the
// refusals of the rows' checks.

#include "DriverFixture.h"

#include "calc/technik/KreisTemperaturen.h"
#include "calc/technik/TechnikModell.h"
#include "kernel/core/ModelInput.h"
#include "services/Komponentenwerte.h"

#include <gtest/gtest.h>

#include <QFile>
#include <map>
#include <memory>
#include <cmath>

using namespace driverfixture;

namespace {

// Radiators 55/45 with thermostatic valves (P-controller 1 K) at outside walls, a distribution
// line in unheated space, a circuit pump, a 100 l buffer in the zone and a gas condensing boiler;
// central hot water with circulation (16 h a day), a 200 l storage in unheated space and a gas
// condensing boiler of its own.
void HouseServiceRows(TProject& p, int V = 0, int heatingGenerator = 3, const QVariantMap& generatorValues = {}) {
  ServicesRow(p, V, 10, 3, 2, 1, "Heizung", {{"W1", 55}, {"W2", 45}});
  ServicesRow(p, V, 11, 3, 1, 1, "Heizkreis", {{"EEH1ID", 10}, {"EEH1D", 100}, {"W1", 55}, {"W2", 45}, {"I1", 1}, {"I2", 2}, {"I5", 2}});
  ServicesRow(p, V, 12, 3, 3, 1, "Heizkörper", {{"SBNr", 11}, {"Zone", 101}, {"UDeckung", 100}, {"I1", 3}, {"I2", 1}, {"I4", 8}});
  ServicesRow(p, V, 13, 3, 4, 1, "Verteilleitung Keller", {{"SBNr", 11}, {"ZoneList", ";2;"}});
  ServicesRow(p, V, 14, 3, 4, 4, "Heizkreispumpe", {{"SBNr", 11}, {"I1", 1}, {"I2", 2}});
  ServicesRow(p, V, 15, 3, 5, 1, "Puffer", {{"SBNr", 10}, {"Zone", 101}, {"W2", 100}});
  QVariantMap gen = {{"SBNr", 10}, {"Energie", 2}, {"Zone", 101}};
  for (auto it = generatorValues.begin(); it != generatorValues.end(); ++it) gen.insert(it.key(), it.value());
  ServicesRow(p, V, 16, 3, 6, heatingGenerator, "Wärmeerzeuger", gen);
  ServicesRow(p, V, 20, 1, 2, 1, "TW-Erzeugung", {});
  ServicesRow(p, V, 21, 1, 1, 1, "TW-Kreis", {{"EEH1ID", 20}, {"EEH1D", 100}, {"I1", 0}, {"W1", 16}});
  ServicesRow(p, V, 22, 1, 3, 1, "Zapfstellen", {{"SBNr", 21}, {"Zone", 101}, {"UDeckung", 100}});
  ServicesRow(p, V, 23, 1, 4, 4, "Zirkulationspumpe", {{"SBNr", 21}, {"I1", 1}, {"I2", 1}});
  ServicesRow(p, V, 24, 1, 5, 1, "TW-Speicher", {{"SBNr", 20}, {"Zone", 2}, {"W1", 200}});
  ServicesRow(p, V, 25, 1, 6, 7, "TW-Brennwertkessel", {{"SBNr", 20}, {"Energie", 2}, {"Zone", 101}});
}

QString Joined(const QStringList& l) { return l.join(QStringLiteral("\n")); }

}  // namespace

TEST(TechnikModell, HouseFromServiceRowsCalculatesTheWholeChain) {
  TProject p;
  HouseTables(p);
  HouseServiceRows(p);
  TTechnikModell model(p.daten, p.tabSlots, p.stores);
  p.steps.CalcProjektTechnik = model.Step();
  p.Driver().CalcProjekt(0, calcAll);
  ASSERT_FALSE(p.messages.Has(QStringLiteral("FEHLER"))) << Joined(p.messages.lines).toStdString();
  const kernel::TDIN18599Building& b = *p.stores.m_Building[0];

  // Objects by their rows, the circuits' supply by their units.
  auto unit = b.Find("unitH_", "unitH_10");
  ASSERT_TRUE(unit);
  EXPECT_TRUE(unit->Find("hgen3_", "hgen3_16"));
  EXPECT_TRUE(unit->Find("hstor_", "hstor_15"));
  auto circuit = b.Find("circH_", "circH_11");
  ASSERT_TRUE(circuit);
  auto dist = circuit->Find("distH_", "distH_11");
  ASSERT_TRUE(dist);
  EXPECT_EQ(dist->Find("pipeHV_", "pipeHV_13")->Sub("Location").GetInteger("iLocation"), 1);  // unheated
  EXPECT_EQ(circuit->Find("emisH1_", "emisH1_12")->ZoneLinks().value(0).ZoneName, QStringLiteral("z_101"));
  ASSERT_EQ(b.SuppliesOf("circH_11").size(), 1);
  ASSERT_EQ(b.SuppliesOf("circDHW_21").size(), 1);
  EXPECT_FLOAT_EQ(b.Find("circDHW_", "circDHW_21")->Find("distDHW_", "distDHW_21")->GetSingle("fRunningTime"), 16.0f);
  EXPECT_EQ(b.Find("unitDHW_", "unitDHW_20")->Find("wstor_", "wstor_24")->Sub("Location").GetInteger("iLocation"), 1);

  // Records of the variant.
  const TPCommonDaten& c = p.stores.PCommonDaten[0];
  EXPECT_TRUE(c.bWWZirkulation);
  EXPECT_TRUE(c.bHeizungAussen);  // the storage stands in unheated space
  EXPECT_EQ(c.MaxHKTemp, 1);
  ASSERT_EQ(c.XMLHeizanlagenDaten.size(), 1u);
  EXPECT_EQ(c.XMLHeizanlagenDaten[0].Bauweise, 14);
  EXPECT_EQ(c.XMLHeizanlagenDaten[0].strObjectID, QStringLiteral("hgen3_16"));
  ASSERT_EQ(c.XMLWarmwasseranlagenDaten.size(), 1u);
  EXPECT_EQ(c.XMLWarmwasseranlagenDaten[0].Bauweise, 14);
  EXPECT_EQ(p.stores.PDaten2[0].ZDaten[0].CoverStaticHeating, 100);
  EXPECT_EQ(p.stores.PDaten2[0].ZDaten[0].CoverWarmWater, 100);

  // Protocol blocks: heading, lines, closing marker line of each row.
  const QStringList& h = p.stores.HBerechnung[0];
  EXPECT_TRUE(h.contains(QStringLiteral("#FHeizung Brennwertkessel: Wärmeerzeuger"))) << Joined(h).toStdString();
  EXPECT_TRUE(h.contains(QStringLiteral("@:H;E;003;16")));
  EXPECT_TRUE(h.contains(QStringLiteral("@:H;U;001;12")));
  EXPECT_TRUE(h.contains(QStringLiteral("Bedarfsdeckung durch Erzeugungseinheit \"Heizung\":\t100 %")));
  EXPECT_TRUE(h.contains(QStringLiteral("Art der Regelung:\tP-Regler 1K")));
  EXPECT_TRUE(h.contains(QStringLiteral("- Verteilung liegt in einer unbeheizten Zone (extern)")));
  EXPECT_TRUE(h.contains(QStringLiteral("- hydraulischer Abgleich erfolgt")));
  const QStringList& w = p.stores.TWBerechnung[0];
  // Rows sorted by service, role and kind: the circuit's block comes first.
  EXPECT_EQ(w.first(), QStringLiteral("#FWarmwasser Kreis für zentrale TW-Verteilung: TW-Kreis")) << Joined(w).toStdString();
  EXPECT_EQ(w.mid(1, 5), (QStringList{"Bedarfsdeckung durch Erzeugungseinheit \"TW-Erzeugung\":\t100 %", "Verteilung mit Zirkulationsleitungen",
                                      "Netztyp I: Steigstrangtyp", "Gruppe 1: Wohnen", ""}));
  EXPECT_EQ(w[6], QStringLiteral("@:T;k;001;21"));
  EXPECT_TRUE(w.contains(QStringLiteral("Speicher liegt in Zone: Unbeheizt (extern)")));
  EXPECT_TRUE(w.contains(QStringLiteral("Deckungsanteil TW an Zone \"Wohnbereich\":\t100 %")));
  EXPECT_EQ(w.last(), QStringLiteral("@:T;E;007;25"));

  // The kernel calculated heating and hot water of the zone with these generators.
  auto zone = b.FindZone("z_101");
  EXPECT_GT(zone->Sub("H1").GetSingle("ff"), 0.0f);
  EXPECT_GT(zone->Sub("W").GetSingle("ff"), 0.0f);
  const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(b);
  ASSERT_EQ(in.input.hotWaterUnits.size(), 1u);
  EXPECT_DOUBLE_EQ(in.input.hotWaterUnits[0].circulationHours, 16.0);
  EXPECT_FALSE(in.input.hotWaterUnits[0].storageInHeatedSpace);
  ASSERT_EQ(in.input.heatingUnits.size(), 1u);
  EXPECT_TRUE(in.input.heatingUnits[0].storage.present);
}

// A storage without an entered volume or standby loss: the house's indirectly heated hot-water
// storage takes the table method's standard volume for its 130 m² (named in the protocol), a
// bivalent solar storage (the services wizard's reference technology has one) the storage of the
// table method's solar system; the heating buffer, for which no public standard volume is at
// hand, is calculated without volume. Every calculation says which.
TEST(TechnikModell, StorageWithoutVolumeIsNamed) {
  const struct {
    const char* name;
    int row;
    const char* field;
    const char* warned;
    double hotWaterVolume;
    int subTyp = 0;
  } cases[] = {{"volumes entered", 0, "", nullptr, 200},
               {"bivalent solar storage", 24, "W1",
                "Speicher \"TW-Speicher\": Es wurde kein Speichervolumen eingegeben. Angesetzt ist mangels öffentlich verfügbarer "
                "Auslegung nach DIN V 18599-8 das Volumen des bivalenten Solarspeichers der Solaranlage nach dem Tabellenverfahren "
                "der DIN V 18599-12 (mit Zirkulation, Verteilung im beheizten Bereich) für A_NGF 130,0 m²: 380,0 l.",
                380, 2},
               {"hot-water storage", 24, "W1",
                "Speicher \"TW-Speicher\": Es wurde kein Speichervolumen eingegeben. Angesetzt ist mangels öffentlich verfügbarer "
                "Auslegung nach DIN V 18599-8 das Volumen eines indirekt beheizten Speichers nach dem Tabellenverfahren der "
                "DIN V 18599-12 (Tabelle 54) für A_NGF 130,0 m²: 134,6 l.",
                134.6},
               {"heating buffer", 15, "W2",
                "Speicher \"Puffer\": Es wurde kein Speichervolumen eingegeben. Ein Standardvolumen für einen Speicher unbekannter Größe "
                "steht in diesem Rechenkern nicht zur Verfügung",
                200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TProject p;
    HouseTables(p);
    HouseServiceRows(p);
    TMemTable& rows = p.Tables(0).EnergieTabelle;
    if (c.row > 0) {
      ASSERT_TRUE(rows.Locate(QStringLiteral("ID"), c.row));
      rows.Edit();
      rows.FieldByName(QString::fromLatin1(c.field)).Clear();
      if (c.subTyp > 0) rows.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(c.subTyp);
      rows.Post();
    }
    TTechnikModell model(p.daten, p.tabSlots, p.stores);
    p.steps.CalcProjektTechnik = model.Step();
    p.Driver().CalcProjekt(0, calcAll);
    ASSERT_FALSE(p.messages.Has(QStringLiteral("FEHLER"))) << Joined(p.messages.lines).toStdString();
    EXPECT_EQ(p.messages.Has(QStringLiteral("Es wurde kein Speichervolumen eingegeben")), c.warned != nullptr)
        << Joined(p.messages.lines).toStdString();
    if (c.warned) {
      EXPECT_TRUE(p.messages.Has(QString::fromUtf8(c.warned))) << Joined(p.messages.lines).toStdString();
    }
    const kernel::TKernelObject& unit = p.stores.m_Building[0]->Find(QStringLiteral("unitDHW_"), QStringLiteral("unitDHW_20"))->Sub(QStringLiteral("Results"));
    EXPECT_NEAR(unit.GetSingle(QStringLiteral("fV_S")), c.hotWaterVolume, 1e-3);
    EXPECT_EQ(unit.GetBool(QStringLiteral("bV_S_Standard")), c.hotWaterVolume != 200);
  }
}

// What the panel shows beside an empty input is what the calculation took for it, not the empty
// property's 0: the table method's store volume and its standby loss, a buffer's standby loss, the
// pipe length from the building's dimensions, the circuit pump's power, the boiler's efficiencies
// and sized output, the circulation pump's design values.
TEST(TechnikModell, ValuesBesideEmptyInputsAreTheOnesTheCalculationTook) {
  TProject p;
  HouseTables(p);
  HouseServiceRows(p);
  TMemTable& rows = p.Tables(0).EnergieTabelle;
  ASSERT_TRUE(rows.Locate(QStringLiteral("ID"), 24));
  rows.Edit();
  rows.FieldByName(QStringLiteral("W1")).Clear();
  rows.Post();
  TTechnikModell model(p.daten, p.tabSlots, p.stores);
  p.steps.CalcProjektTechnik = model.Step();
  p.Driver().CalcProjekt(0, calcAll);
  ASSERT_FALSE(p.messages.Has(QStringLiteral("FEHLER"))) << Joined(p.messages.lines).toStdString();
  const kernel::TDIN18599Building& b = *p.stores.m_Building[0];
  auto values = [&](int id) {
    EXPECT_TRUE(rows.Locate(QStringLiteral("ID"), id));
    return GetEDefaultValues18599(rows, &b, &p.Tables(0).EnergieLookup, false);
  };
  auto result = [](const kernel::TKernelObjectPtr& o, const char* property) {
    return o ? o->Sub(QStringLiteral("Results")).GetSingle(QString::fromLatin1(property)) : -1.0f;
  };

  const TEResults store = values(24);
  EXPECT_NEAR(store[0], 134.6, 0.05);
  EXPECT_NEAR(store[1], 0.8 + 0.02 * std::pow(134.6, 0.77), 0.01);
  const TEResults buffer = values(15);  // 100 l entered, its loss left to the calculation
  EXPECT_FLOAT_EQ(buffer[1], 100.0f);
  EXPECT_NEAR(buffer[0], 0.8 + 0.02 * std::pow(100.0, 0.77), 0.01);

  const auto dist = b.Find("circH_", "circH_11")->Find("distH_", "distH_11");
  const TEResults pipe = values(13);
  EXPECT_GT(pipe[0], 1.0f);
  EXPECT_FLOAT_EQ(pipe[0], result(dist->Find("pipeHV_", "pipeHV_13"), "fLength"));
  const TEResults pump = values(14);
  EXPECT_GT(pump[0], 10.0f);  // 10 W + 0,1 W per m² served
  EXPECT_FLOAT_EQ(pump[0], result(dist->Find("pumpH_", "pumpH_14"), "fP_pump"));

  const auto boiler = b.Find("unitH_", "unitH_10")->Find("hgen3_", "hgen3_16");
  const TEResults gen = values(16);
  EXPECT_GT(gen[7], 1.0f);  // rated output sized from the design load, kW
  EXPECT_FLOAT_EQ(gen[7], result(boiler, "fQ_n"));
  EXPECT_NEAR(gen[3], 100.0 * result(boiler, "fEta100"), 1e-3);  // per cent, as entered
  EXPECT_GT(gen[3], 90.0f);
  EXPECT_GT(gen[2], gen[3]);  // a condensing boiler at part load
  EXPECT_GT(gen[0], 0.0f);

  const TEResults circulation = values(23);
  EXPECT_FLOAT_EQ(circulation[1], 1.0f);  // the water heater's pressure difference with a store
  EXPECT_GT(circulation[3], 10.0f);       // maximum pipe length from the building's dimensions
  const TEResults circuit = values(21);
  EXPECT_FLOAT_EQ(circuit[0], 16.0f);  // entered
}

TEST(TechnikModell, HeatPumpWithBoilerInTheUnit) {
  TProject p;
  HouseTables(p);
  // Air-to-water heat pump bivalent parallel (mode 4) with the condensing boiler of the unit.
  HouseServiceRows(p, 0, 8, {{"I1", 4}, {"W11", 8}});
  ServicesRow(p, 0, 17, 3, 6, 3, "Spitzenlastkessel", {{"SBNr", 10}, {"Energie", 2}, {"Zone", 101}});
  TTechnikModell model(p.daten, p.tabSlots, p.stores);
  p.steps.CalcProjektTechnik = model.Step();
  p.Driver().CalcProjekt(0, calcAll);
  const kernel::TDIN18599Building& b = *p.stores.m_Building[0];
  auto pump = b.Find("unitH_", "unitH_10")->Find("hgen8_", "hgen8_16");
  ASSERT_TRUE(pump) << Joined(p.messages.lines).toStdString();
  EXPECT_TRUE(pump->GetBool("bSecondGeneratorHeating"));
  EXPECT_EQ(pump->GetInteger("iBivalenceMode"), 0);
  EXPECT_EQ(pump->GetLink("refBufferStorage"), QStringLiteral("hstor_15"));
  const TPCommonDaten& c = p.stores.PCommonDaten[0];
  EXPECT_EQ(c.strRegEnergieArt, QStringLiteral("Umweltwärme"));
  EXPECT_EQ(c.strRegEnergieVerwendung, QStringLiteral("Heizung"));
  ASSERT_EQ(c.XMLHeizanlagenDaten.size(), 2u);  // boiler (kind 3) before the heat pump (kind 8)
  EXPECT_EQ(c.XMLHeizanlagenDaten[1].strObjectID, QStringLiteral("hgen8_16"));
  EXPECT_EQ(c.XMLHeizanlagenDaten[1].Bauweise, 18);
  EXPECT_DOUBLE_EQ(c.XMLHeizanlagenDaten[1].Nennleistung, 8.0);
  // Condensing boilers in parallel take positions 0, 1 in their unit.
  EXPECT_EQ(b.Find("unitH_", "unitH_10")->Find("hgen3_", "hgen3_17")->GetInteger("iPosition"), 0);
  EXPECT_TRUE(p.stores.HBerechnung[0].contains(QStringLiteral("#FElektrowärmepumpe Heizung: Wärmeerzeuger")));
  EXPECT_TRUE(p.stores.HBerechnung[0].contains(QStringLiteral("Typ:\tLuft-Wasser")));
  // Bivalent parallel: the boiler takes what the heat pump cannot give below its bivalence point
  // (−5 °C), a small part of the heat; the heat pump the rest.
  std::map<QString, double> heat;
  for (const auto& g : b.Find("unitH_", "unitH_10")->Sub("Results").GetList("lstGenerators"))
    heat[g->GetText("strGenerator")] = g->GetSingle("fQ_outg");
  EXPECT_GT(heat["hgen3_17"], 0.0);
  EXPECT_LT(heat["hgen3_17"], 0.1 * heat["hgen8_16"]);
}

// Each row change against the house gives the check's refusal (shown as the variant's error line).
TEST(TechnikModell, RefusalsOfTheRows) {
  struct TCase {
    const char* what;
    std::function<void(TProject&)> change;
    const char* text;
  };
  const TCase cases[] = {
      {"kind not chosen", [](TProject& p) { ServicesRow(p, 0, 30, 3, 6, 0, "Neu", {}); },
       "Variante \"Stammdaten\": Technik-Komponente \"Neu\": Art/Typ dieser Komponente wurde noch nicht festgelegt."},
      {"transfer without circuit", [](TProject& p) { ServicesRow(p, 0, 31, 3, 3, 1, "HK2", {{"SBNr", 99}, {"Zone", 101}}); },
       "freie Heizflächen (Übergabe) \"HK2\": Es wurde kein passender Heizkreis zugeordnet!"},
      {"transfer without zone", [](TProject& p) { ServicesRow(p, 0, 31, 3, 3, 1, "HK2", {{"SBNr", 11}, {"Zone", 3}}); },
       "freie Heizflächen (Übergabe) \"HK2\": Es wurde keine Zone zugeordnet!"},
      {"pipe without circuit", [](TProject& p) { ServicesRow(p, 0, 31, 1, 4, 1, "L", {{"SBNr", 99}, {"ZoneList", ";1;"}}); },
       "TW-Verteilerleitung (Verteilung) \"L\": Es wurde kein passender Heizkreis zugeordnet!"},
      {"pipe without zone", [](TProject& p) { ServicesRow(p, 0, 31, 3, 4, 2, "S", {{"SBNr", 11}, {"ZoneList", ";"}}); },
       "H-Verteilerleitungen (Verteilung) \"S\": Es wurde keine gültige Zone zugeordnet!"},
      {"storage without unit", [](TProject& p) { ServicesRow(p, 0, 31, 1, 5, 1, "Sp", {{"SBNr", 21}, {"Zone", 2}}); },
       "indirekt beheizter TW-Speicher \"Sp\": Es wurde keine passende TW-Erzeugungseinheit zugeordnet!"},
      {"generator without unit", [](TProject& p) { ServicesRow(p, 0, 31, 3, 6, 3, "K2", {{"SBNr", 99}, {"Energie", 2}}); },
       "H-Brennwertkessel \"K2\": Es wurde keine passende H-Erzeugungseinheit zugeordnet!"},
      {"flow not above return", [](TProject& p) { ServicesRow(p, 0, 31, 3, 2, 1, "E2", {{"W1", 40}, {"W2", 40}}); },
       "Erzeugungseinheit \"E2\": die Vorlauftemperatur muss größer sein als die Rücklauftemperatur."},
      {"circuit flow not above return", [](TProject& p) { ServicesRow(p, 0, 31, 3, 1, 1, "HK2", {{"W1", 45}, {"W2", 55}, {"EEH1ID", 10}, {"EEH1D", 100}}); },
       "Heizkreis \"HK2\": die Vorlauftemperatur muss größer sein als die Rücklauftemperatur."},
      {"coverage not 100", [](TProject& p) { ServicesRow(p, 0, 31, 1, 1, 1, "TW2", {{"EEH1ID", 20}, {"EEH1D", 50}, {"EEH2ID", 20}, {"EEH2D", 49}}); },
       "TW-Kreis \"TW2\": Die Summe der Deckungen aus den Erzeugungseinheiten ist nicht 100%."},
      {"circuit without unit", [](TProject& p) { ServicesRow(p, 0, 31, 3, 1, 1, "HK2", {{"EEH1ID", 99}, {"EEH1D", 100}}); },
       "H-Kreis \"HK2\": Es wurde keine Erzeugungseinheit zugeordnet."},
      {"combination boiler after 1994", [](TProject& p) { ServicesRow(p, 0, 31, 3, 6, 17, "KK", {{"SBNr", 10}, {"Energie", 2}, {"I1", 0}, {"Baujahr", 2000}}); },
       "Kombikessel Niedertemperatur \"KK\": Umlaufwasserheizer sind nur bis zum Baujahr 1994 zulässig."},
      {"pellet boiler burns pellets", [](TProject& p) { ServicesRow(p, 0, 31, 3, 6, 4, "PK", {{"SBNr", 10}, {"Energie", 11}, {"I3", 0}}); },
       "H-Biomassekessel \"PK\": Bei Kesseltyp \"Pellet\" muss auch der Energieträger Pellets ausgewählt werden."},
      {"invalid carrier", [](TProject& p) { ServicesRow(p, 0, 31, 3, 6, 3, "K2", {{"SBNr", 10}, {"Energie", 23}}); }, "ungültiger Energieträger"},
      {"overflow valves need the ratio", [](TProject& p) { ServicesRow(p, 0, 31, 3, 4, 4, "P2", {{"SBNr", 11}, {"B3", true}}); },
       "Heizung Heizkreispumpe (Verteilung) \"P2\": Bei Überströmventilen muss der Verhältniswert Vmin/aVar angegeben werden."},
      {"heat pump alone with a second generator",
       [](TProject& p) {
         ServicesRow(p, 0, 40, 3, 2, 1, "WP-Einheit", {{"W1", 35}, {"W2", 28}});
         ServicesRow(p, 0, 41, 3, 6, 8, "WP", {{"SBNr", 40}, {"I1", 6}});
       },
       "Elektrowärmepumpe Heizung (Erzeugung) \"WP\": Wenn die Wärmepumpe der einzige Erzeuger in der Erzeugungseinheit ist, dann muss die Betriebsart "
       "\"monovalent\" oder \"mit integrierter Nachheizung\" sein."},
      {"exhaust-air heat pump alone without its heater",
       [](TProject& p) {
         ServicesRow(p, 0, 40, 3, 2, 1, "WP-Einheit", {{"W1", 35}, {"W2", 28}});
         ServicesRow(p, 0, 41, 3, 6, 25, "AWP", {{"SBNr", 40}, {"B1", false}});
       },
       "Elektrowärmepumpe Heizung (Erzeugung) \"AWP\": Wenn die Wärmepumpe ohne integrierte Nachheizung konfiguriert wird, dann ist ein zweiter "
       "Spitzenlasterzeuger einzugeben."},
      {"gas-engine heat pump alone with a second generator",
       [](TProject& p) {
         ServicesRow(p, 0, 40, 3, 2, 1, "WP-Einheit", {{"W1", 35}, {"W2", 28}});
         ServicesRow(p, 0, 41, 3, 6, 15, "GWP", {{"SBNr", 40}, {"I1", 4}, {"Energie", 2}});
       },
       "gasmotorische Wärmepumpe Heizung (Erzeugung) \"GWP\": Wenn die Wärmepumpe der einzige Erzeuger in der Erzeugungseinheit ist, dann muss die "
       "Betriebsart \"monovalent\" oder \"mit integrierter Nachheizung\" sein."},
      {"gas-heated storage generator without its storage",
       [](TProject& p) { ServicesRow(p, 0, 41, 1, 6, 3, "GS", {{"SBNr", 20}, {"Energie", 2}, {"Zone", 101}}); },
       "direkt gasbeheizter TW-Speicher (Erzeugung) \"GS\": Es wurde kein gasbeheizter TW-Speicher eingetragen."},
      {"bivalence below the cut-off",
       [](TProject& p) { ServicesRow(p, 0, 41, 3, 6, 8, "WP", {{"SBNr", 10}, {"I1", 0}, {"W9", -5}, {"W10", -10}}); },
       "Elektrowärmepumpe Heizung (Erzeugung) \"WP\": Der Bivalenzpunkt muss über der Einsatzgrenze liegen."},
  };
  for (const TCase& k : cases) {
    TProject p;
    HouseTables(p);
    HouseServiceRows(p);
    k.change(p);
    TTechnikModell model(p.daten, p.tabSlots, p.stores);
    p.steps.CalcProjektTechnik = model.Step();
    p.Driver().CalcProjekt(0, calcAll);
    EXPECT_TRUE(p.messages.Has(QString::fromUtf8(k.text))) << k.what << "\n" << Joined(p.messages.lines).toStdString();
  }
}

TEST(TechnikModell, EmptyServicesAndTheRenewableList) {
  TProject p;
  HouseTables(p);
  TTechnikModell model(p.daten, p.tabSlots, p.stores);
  p.steps.CalcProjektTechnik = model.Step();
  p.Driver().CalcProjekt(0, calcAll);
  EXPECT_TRUE(p.messages.Has(QStringLiteral("Es wurde noch keine Technik eingegeben.")));
  p.daten.Optionen.Anbau = true;  // an extension without services goes on
  p.messages.lines.clear();
  p.Driver().CalcProjekt(0, calcAll);
  EXPECT_FALSE(p.messages.Has(QStringLiteral("Es wurde noch keine Technik eingegeben.")));
  EXPECT_TRUE(p.stores.HBerechnung[0].isEmpty());

  QString list;
  for (const char* w : {"Heizung", "TW", "Heizung"}) TTechnikModell::AddStringToList(list, QString::fromUtf8(w));
  EXPECT_EQ(list, QStringLiteral("Heizung, TW"));
}

// Hot water by hand (DIN V 18599-8), through the services rows: a 200 l storage in unheated space,
// circulation 16 h a day, an electric heater; standard lengths of Table 10 (riser type, group 1) from
// the house's net floor area 130 m² and n_G 2:
//   L_V = 0,11·65^1,24 = 19,47176 m (U 0,200), L_S = 0,005·130^1,38 = 4,132490 m, L_SL = 0,09·130 = 11,7 m
//   (U 0,255 W/(mK)), all in the heated zone at 20 °C.
//   Circulated lines: 57,5 °C for 16 h, then 25·U^−0,2 over half the length for 8 h (Table 6); branch
//   lines at 25·U^−0,2 all day (32,85731 °C for U 0,255):
//   Q_w,d = Σ U·L·(θ_w,av − θ_i)·t: January 129,2539 kWh, year 1521,860 kWh (before: the lengths from
//   the characteristic dimensions, 21 + 33 + 12 m, 3526,382 kWh a year).
//   Storage: q_B,S = 0,8 + 0,02·V^0,77 = 1,982560 kWh/d at 45 K, in unheated space at 13 °C, θ_s,av 55 °C
//   (Table 6; 60 °C before): Q_w,s = q_B,S·(55 − 13)/45·d: January 57,36187 kWh, year 675,3920 kWh.
//   Q_w,b: one dwelling of 130 m², q_w,b = max(16,5 − 0,05·130; 8,5) = 10 kWh/(m²a); January
//   10·130·31/365 = 110,4110 kWh; electric heater Q_w,f = Q_w,b + Q_w,d + Q_w,s = 297,0268 kWh in January. Controlled circulation pump by equations 16 to 24: P_w,d,A 185,5552 W,
//   Δp 16,6 kPa, P_hydr 0,1488146 W, f_e 37,90998: W_w,d = P_hydr/1000·16·365·f_e·1,13 = 37,22977 kWh/a
//   (before: 25 W·8760 h·16/24 = 146,0 kWh/a).
TEST(TechnikModell, HotWaterByHandStorageUnheatedCirculation16hElectric) {
  TProject p;
  HouseTables(p);
  HouseServiceRows(p);
  // The hot-water unit's boiler row becomes an electric heater.
  TMemTable& rows = p.Tables(0).EnergieTabelle;
  ASSERT_TRUE(rows.Locate("ID", 25));
  Set(rows, {{"SubTyp", 2}, {"Energie", 10}});
  TTechnikModell model(p.daten, p.tabSlots, p.stores);
  p.steps.CalcProjektTechnik = model.Step();
  p.Driver().CalcProjekt(0, calcAll);
  ASSERT_FALSE(p.messages.Has(QStringLiteral("FEHLER"))) << Joined(p.messages.lines).toStdString();
  const kernel::TKernelObject& w = p.stores.m_Building[0]->FindZone("z_101")->Sub("W");
  auto sig4 = [](double actual, double expected, const char* what) { EXPECT_NEAR(actual, expected, std::fabs(expected) * 5e-5) << what; };
  sig4(w.GetSingle("fb"), 1300, "Q_w,b");
  sig4(w.GetSingle("fd"), 1521.860, "Q_w,d year");
  sig4(w.GetSingle("fs"), 675.3920, "Q_w,s year");
  sig4(w.GetArray("aff")[0], 297.0268, "Q_w,f January");
  sig4(w.GetSingle("fAux"), 37.22977, "W_w,d");
  EXPECT_TRUE(p.stores.TWBerechnung[0].contains(QStringLiteral("#FWarmwasser elektrische Erzeugung: TW-Brennwertkessel")));
  EXPECT_TRUE(p.stores.TWBerechnung[0].contains(QStringLiteral("Energieträger:\tStrom")));
}

// The services protocol of the house (heating and hot water blocks with their marker lines) as
// reviewed once by hand; KALORAD_UPDATE_GOLDEN=1 rewrites the file.
TEST(TechnikModell, HouseProtocolGolden) {
  TProject p;
  HouseTables(p);
  HouseServiceRows(p);
  TTechnikModell model(p.daten, p.tabSlots, p.stores);
  p.steps.CalcProjektTechnik = model.Step();
  p.Driver().CalcProjekt(0, calcAll);
  const QString text = Joined(p.stores.HBerechnung[0]) + QStringLiteral("\n----\n") + Joined(p.stores.TWBerechnung[0]) + QLatin1Char('\n');
  QFile file(QStringLiteral(KALORAD_FIXTURES "/technik/einfamilienhaus.protokoll.txt"));
  if (qEnvironmentVariableIsSet("KALORAD_UPDATE_GOLDEN")) {
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    return;
  }
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  EXPECT_EQ(text, QString::fromUtf8(file.readAll()));
}

namespace {

// The house with one change, calculated through the services model with the project tables.
struct TChangedHouse {
  TProject p;
  explicit TChangedHouse(const std::function<void(TProject&)>& change, int heatingGenerator = 3) {
    HouseTables(p);
    HouseServiceRows(p, 0, heatingGenerator);
    change(p);
    TTechnikModell model(p.daten, p.tabSlots, p.stores);
    model.PTabellen = &p.ptab;
    model.Varianten = &p.ptab.VariantenTabelle;
    p.steps.CalcProjektTechnik = model.Step();
    p.Driver().CalcProjekt(0, calcAll);
  }
  QString Messages() const { return Joined(p.messages.lines); }
  const kernel::TDIN18599Building& B() const { return *p.stores.m_Building[0]; }
};

void SetRow(TProject& p, int id, const QVariantMap& values) {
  TMemTable& rows = p.Tables(0).EnergieTabelle;
  ASSERT_TRUE(rows.Locate("ID", id));
  Set(rows, values);
}

void DeleteRow(TProject& p, int id) {
  TMemTable& rows = p.Tables(0).EnergieTabelle;
  ASSERT_TRUE(rows.Locate("ID", id));
  rows.Delete();
}

const QVariantMap kCollector = {{"SBNr", 20}, {"W1", 6}, {"W5", 0.8}, {"W6", 3.5}, {"I1", 45}, {"I2", 0}, {"I3", 0}};

}  // namespace

// The refusals of the generators that join two services or share a unit with a peak generator.
TEST(TechnikModell, RefusalsOfCHPDistrictHeatSolarAndTransfers) {
  struct TCase {
    const char* what;
    std::function<void(TProject&)> change;
    const char* text;
  };
  const TCase cases[] = {
      {"hot-water CHP alone without kappa 1",
       [](TProject& p) {
         DeleteRow(p, 25);
         ServicesRow(p, 0, 30, 1, 6, 8, "BHKW", {{"SBNr", 20}, {"Energie", 2}, {"Zone", 101}, {"W1", 0.9}});
       },
       "Blockheizkraftwerk (Erzeugung) \"BHKW\": Wenn die KWK der einzige Erzeuger in der Erzeugungseinheit TW ist, muss der Belastungsgrad kappa = 1 eingegeben werden."},
      {"heating CHP alone without kappa 1",
       [](TProject& p) {
         DeleteRow(p, 16);
         ServicesRow(p, 0, 30, 3, 6, 7, "BHKW", {{"SBNr", 10}, {"Energie", 2}, {"Zone", 101}});
       },
       "Blockheizkraftwerk (Erzeugung) \"BHKW\": Wenn die KWK der einzige Erzeuger in der Erzeugungseinheit H ist, muss der Belastungsgrad kappa = 1 eingegeben werden."},
      {"micro CHP alone", [](TProject& p) { DeleteRow(p, 16); ServicesRow(p, 0, 30, 3, 6, 24, "Mikro", {{"SBNr", 10}, {"Energie", 2}, {"Zone", 101}, {"W1", 1}}); },
       "Blockheizkraftwerk (Erzeugung) \"Mikro\": Bei Mikro-KWK-Systemen muss immer ein Spitzenlastkessel H eingetragen werden."},
      {"fuel cell alone", [](TProject& p) { DeleteRow(p, 16); ServicesRow(p, 0, 30, 3, 6, 26, "BZ", {{"SBNr", 10}, {"Energie", 2}, {"Zone", 101}}); },
       "Brennstoffzelle (Erzeugung) \"BZ\": Für die vollständige Bedarfsdeckung ist noch ein Spitzenlastkessel einzutragen."},
      {"hot-water district heat without heating row",
       [](TProject& p) { ServicesRow(p, 0, 30, 1, 6, 9, "FW", {{"SBNr", 20}, {"UID", 999}, {"Zone", 101}}); },
       "Warmwasser Nah- und Fernwärme (Erzeugung) \"FW\": Es wurde keine passende Nah-/Fernwärme Heizung zugeordnet!"},
      {"district-heat factor below 0,2",
       [](TProject& p) {
         Set(p.VariantRow(0), {{"FPDistrictHeating", 0.19}});
         ServicesRow(p, 0, 30, 3, 6, 11, "FW", {{"SBNr", 10}, {"Energie", 8}, {"Zone", 101}});
       },
       "Heizung Nah- und Fernwärme (Erzeugung) \"FW\": Der eingetragene Primärenergiefaktor für Nah-/Fernwärme nach GEG ist zu klein. (siehe GEG §22 (3))"},
      {"renewable heating plant without a factor",
       [](TProject& p) { ServicesRow(p, 0, 30, 3, 6, 11, "FW", {{"SBNr", 10}, {"Energie", 9}, {"Zone", 101}}); },
       "Heizung Nah- und Fernwärme (Erzeugung) \"FW\": Für den Energieträger \"Heizwerk (regenerativ)\" muss immer ein Primärenergiefaktor eingegeben werden, "
       "da dieser in DIN 18599 nicht festgelegt ist."},
      {"exhaust-air heat pump alone without reheating",
       [](TProject& p) { DeleteRow(p, 25); ServicesRow(p, 0, 30, 1, 6, 17, "WP", {{"SBNr", 20}, {"Zone", 101}, {"B1", false}}); },
       "Elektrowärmepumpe TW (Erzeugung) \"WP\": Wenn die Wärmepumpe ohne integrierte Nachheizung konfiguriert wird, dann ist ein zweiter Spitzenlasterzeuger einzugeben."},
      {"hot water by a heating boiler that is a heat pump",
       [](TProject& p) {
         ServicesRow(p, 0, 40, 3, 6, 8, "WP", {{"SBNr", 10}, {"Zone", 101}, {"I1", 4}});
         ServicesRow(p, 0, 30, 1, 6, 1, "K", {{"SBNr", 20}, {"UID", 40}});
       },
       "Heizungs-Kessel für TW-Bereitung \"K\": Es können nur Heizungs-Kessel als Erzeuger zugeordnet werden!"},
      {"hot water by a heating heat pump that is a room-air heat pump",
       [](TProject& p) {
         ServicesRow(p, 0, 40, 3, 6, 22, "Raumluft-WP", {{"SBNr", 10}, {"Zone", 101}});
         ServicesRow(p, 0, 30, 1, 6, 19, "WP-TW", {{"SBNr", 20}, {"UID", 40}});
       },
       "Heizungs-Wärmepumpe für TW-Bereitung \"WP-TW\": Es können nur Heizungs-Wärmepumpen als Erzeuger zugeordnet werden!"},
      {"second solar system",
       [](TProject& p) {
         ServicesRow(p, 0, 30, 1, 6, 4, "Solar 1", kCollector);
         ServicesRow(p, 0, 31, 1, 6, 4, "Solar 2", kCollector);
       },
       "TW-Solaranlage (Erzeugung) \"Solar 2\": Es kann in der Technik nur eine Solaranlage eingetragen werden!"},
      {"solar system without a storage",
       [](TProject& p) {
         DeleteRow(p, 24);
         ServicesRow(p, 0, 30, 1, 6, 4, "Solar", kCollector);
       },
       "TW-Solaranlage (Erzeugung) \"Solar\": Es wurde kein gültiger TW-Speicher eingetragen."},
      {"fresh-water station without heating circuit",
       [](TProject& p) { ServicesRow(p, 0, 30, 1, 6, 18, "FWS", {{"SBNr", 20}, {"EEH1ID", 99}}); },
       "Frischwasserstation TW (Erzeugung) \"FWS\": Es wurde kein passender H-Kreis zugeordnet!"},
      {"register transfer without circuit", [](TProject& p) { ServicesRow(p, 0, 30, 3, 3, 8, "Register", {{"SBNr", 99}, {"UID", 1}}); },
       "Wärmeübergabe an WLA-Heizregister \"Register\": Es wurde kein passender Heizkreis zugeordnet!"},
      {"chiller transfer without circuit", [](TProject& p) { ServicesRow(p, 0, 30, 3, 3, 9, "KM", {{"SBNr", 99}, {"UID", 1}}); },
       "Wärmeübergabe an Kältemaschine \"KM\": Es wurde kein passender Heizkreis zugeordnet!"},
      {"cold transfer to an air-handling unit without circuit",
       [](TProject& p) { ServicesRow(p, 0, 30, 4, 3, 1, "K-RLT", {{"SBNr", 99}, {"UID", 1}}); },
       "Kälte Übergabe an RLT-Systemeinheit \"K-RLT\": Es wurde kein passender Kältekreis zugeordnet!"},
  };
  for (const TCase& k : cases) {
    const TChangedHouse h(k.change);
    EXPECT_TRUE(h.p.messages.Has(QString::fromUtf8(k.text))) << k.what << "\n" << h.Messages().toStdString();
  }
}

// A solar system for the hot water of the house (6 m² flat plate on the 200 l storage of its unit):
// objects, protocol, renewable lists, plant record, and less final energy for the hot water.
TEST(TechnikModell, HouseWithSolarHotWater) {
  const TChangedHouse without([](TProject&) {});
  const TChangedHouse with([](TProject& p) { ServicesRow(p, 0, 30, 1, 6, 4, "Solar", kCollector); });
  ASSERT_FALSE(with.p.messages.Has(QStringLiteral("FEHLER"))) << with.Messages().toStdString();
  auto gen = with.B().Find("unitDHW_", "unitDHW_20")->Find("wgen4_", "wgen4_30");
  ASSERT_TRUE(gen);
  EXPECT_EQ(gen->GetLink("refStorage"), QStringLiteral("wstor_24"));
  EXPECT_FLOAT_EQ(gen->GetSingle("fA_aperture"), 6.0f);
  const QStringList& w = with.p.stores.TWBerechnung[0];
  EXPECT_TRUE(w.contains(QStringLiteral("#FWarmwasser solare TW-Erwärmung: Solar"))) << Joined(w).toStdString();
  EXPECT_TRUE(w.contains(QStringLiteral("Art des Kollektors:\tFlachkollektor")));
  EXPECT_TRUE(w.contains(QStringLiteral("Neigung des Kollektorfeldes (horizontal = 0°)\t45 °")));
  const TPCommonDaten& c = with.p.stores.PCommonDaten[0];
  EXPECT_EQ(c.strRegEnergieArtTW, QStringLiteral("Solar"));
  EXPECT_TRUE(c.SolaranlageFlachkollektor);
  ASSERT_EQ(c.XMLWarmwasseranlagenDaten.size(), 2u);
  EXPECT_EQ(c.XMLWarmwasseranlagenDaten[1].Bauweise, 27);
  const float before = without.B().FindZone("z_101")->Sub("W").GetSingle("ff");
  const float after = with.B().FindZone("z_101")->Sub("W").GetSingle("ff");
  EXPECT_GT(after, 0.0f);
  EXPECT_LT(after, 0.8f * before);
}

// The same field as a combined system of the heating unit: the heating's final energy falls as well,
// and the collector's heat to the heating reaches the unit's results.
TEST(TechnikModell, HouseWithCombinedSolarSystem) {
  QVariantMap combined = kCollector;
  combined.insert("UID", 10);
  const TChangedHouse water([](TProject& p) { ServicesRow(p, 0, 30, 1, 6, 4, "Solar", kCollector); });
  const TChangedHouse both([&](TProject& p) { ServicesRow(p, 0, 30, 1, 6, 4, "Solar", combined); });
  ASSERT_FALSE(both.p.messages.Has(QStringLiteral("FEHLER"))) << both.Messages().toStdString();
  ASSERT_TRUE(both.B().Find("unitH_", "unitH_10")->Find("hgen5_", "hgen5_30"));
  const float heatingBefore = water.B().FindZone("z_101")->Sub("H1").GetSingle("ff");
  const float heatingAfter = both.B().FindZone("z_101")->Sub("H1").GetSingle("ff");
  EXPECT_GT(heatingAfter, 0.0f);
  EXPECT_LT(heatingAfter, heatingBefore);
  const kernel::TKernelObject& results = both.B().Find("unitDHW_", "unitDHW_20")->Sub("Results");
  EXPECT_GT(results.GetSingle("fQ_h_sol"), 0.0f);
  EXPECT_LT(both.B().Sub("Results").GetSingle("fQ_p"), water.B().Sub("Results").GetSingle("fQ_p"));
}

// A distribution whose zone list names a zone that no longer exists warns, quoting the component
// once, and lies in the zones that remain.
TEST(TechnikModell, DistributionInARemovedZoneWarnsAndKeepsTheOthers) {
  const TChangedHouse h([](TProject& p) { SetRow(p, 13, {{"ZoneList", ";999;101;"}}); });
  EXPECT_TRUE(h.p.messages.Has(QStringLiteral("H-Verteilerleitungen (Verteilung) \"Verteilleitung Keller\": Es ist eine Zone zugeordnet, "
                                              "die nicht mehr existiert. Bitte die Zuordnung überprüfen.")))
      << h.Messages().toStdString();
  EXPECT_TRUE(h.p.stores.HBerechnung[0].contains(QStringLiteral("- Verteilung liegt in den Zonen: Wohnbereich"))) << Joined(h.p.stores.HBerechnung[0]).toStdString();
}

// CHP in the heating unit beside the condensing boiler, district heat for the hot water with the
// variant's own factor, a hall heater: objects, codes and plant records.
TEST(TechnikModell, CHPDistrictHeatAndHallHeating) {
  const TChangedHouse h([](TProject& p) {
    Set(p.VariantRow(0), {{"FPDistrictHeating", 0.35}});
    ServicesRow(p, 0, 30, 3, 6, 7, "BHKW", {{"SBNr", 10}, {"Energie", 2}, {"Zone", 101}, {"W1", 0.6}, {"W2", 0.5}, {"W3", 0.9}});
    ServicesRow(p, 0, 31, 3, 6, 11, "Fernwärme H", {{"SBNr", 10}, {"Energie", 8}, {"Zone", 101}, {"I1", 1}, {"I2", 2}, {"B1", true}});
    DeleteRow(p, 25);
    ServicesRow(p, 0, 32, 1, 6, 9, "Fernwärme TW", {{"SBNr", 20}, {"UID", 31}, {"Zone", 101}});
    ServicesRow(p, 0, 33, 3, 6, 14, "Hellstrahler", {{"SBNr", 10}, {"Energie", 2}, {"Zone", 101}, {"I1", 1}, {"I3", 1}});
  });
  const auto unit = h.B().Find("unitH_", "unitH_10");
  auto chp = unit->Find("hgen7_", "hgen7_30");
  ASSERT_TRUE(chp) << h.Messages().toStdString();
  EXPECT_FLOAT_EQ(chp->GetSingle("fKappa"), 0.6f);
  EXPECT_FALSE(chp->GetBool("bDerivedValue1"));
  auto dh = unit->Find("hgen11_", "hgen11_31");
  auto dhw = h.B().Find("unitDHW_", "unitDHW_20")->Find("wgen9_", "wgen9_32");
  ASSERT_TRUE(dh && dhw);
  EXPECT_EQ(dh->GetLink("refPartner"), dhw->Name());
  EXPECT_EQ(dhw->GetLink("refPartner"), dh->Name());
  EXPECT_EQ(h.B().Find("hgen14Type_", "hgen14Type_33")->GetInteger("iOutputControl"), 5);
  const TPCommonDaten& c = h.p.stores.PCommonDaten[0];
  EXPECT_TRUE(c.bDistricHeatingUsed);
  QHash<QString, const THeizanlageDaten*> plants;
  for (const THeizanlageDaten& r : c.XMLHeizanlagenDaten) plants.insert(r.strObjectID, &r);
  ASSERT_TRUE(plants.contains("hgen7_30") && plants.contains("hgen11_31") && plants.contains("hgen14_33"));
  EXPECT_EQ(plants["hgen7_30"]->Bauweise, 17);
  EXPECT_EQ(plants["hgen11_31"]->Bauweise, 16);
  EXPECT_FLOAT_EQ(plants["hgen11_31"]->fp, 0.35f);  // the variant's own factor
  EXPECT_EQ(plants["hgen14_33"]->Bauweise, 31);
  const QStringList& hp = h.p.stores.HBerechnung[0];
  EXPECT_TRUE(hp.contains(QStringLiteral("- Leistungsregelung: mehrstufig/ modulierend mit Anpassung der Verbrennungsluftmenge"))) << Joined(hp).toStdString();
  EXPECT_TRUE(hp.contains(QStringLiteral("- Wasser, hohe Temperatur")));
  EXPECT_TRUE(hp.contains(QStringLiteral("- Klasse 2/3")));
  EXPECT_TRUE(hp.contains(QStringLiteral("- Vorlauftemperaturregelung in der Hauszentrale der Hausstation")));
}

// A micro CHP without κ beside the house's boiler runs up to its entered thermal power of 3 kW:
// the core limits its heat in every month, the boiler takes the rest.
TEST(TechnikModell, MicroChpRunsUpToItsThermalPower) {
  const TChangedHouse h([](TProject& p) {
    ServicesRow(p, 0, 30, 3, 6, 24, "Mikro-KWK", {{"SBNr", 10}, {"Energie", 2}, {"Zone", 101}, {"I1", 0}, {"W2", 0.3}, {"W3", 0.9}, {"W6", 3.0}});
  });
  ASSERT_TRUE(h.B().Find("unitH_", "unitH_10")->Find("hgen7_", "hgen7_30")) << h.Messages().toStdString();
  EXPECT_TRUE(h.p.stores.HBerechnung[0].contains(QStringLiteral("- Mikro-KWK-Anlage <= 20 kW berechnet nach DIN V 18599-9:2011 Abs. 5.1.3")))
      << Joined(h.p.stores.HBerechnung[0]).toStdString();
  const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(h.B());
  ASSERT_FALSE(in.input.heatingUnits.empty());
  const auto& gens = in.input.heatingUnits[0].generators;
  int chp = -1;
  for (std::size_t i = 0; i < gens.size(); ++i)
    if (gens[i].kind == kernel::core::genCHP) chp = static_cast<int>(i);
  ASSERT_GE(chp, 0);
  EXPECT_TRUE(gens[chp].limitedByPower);
  EXPECT_DOUBLE_EQ(gens[chp].nominalPower, 3.0);
  const kernel::core::TBuildingResult r = kernel::core::CalculateBuilding(in.input);
  double chpHeat = 0, other = 0;
  for (int m = 0; m < kernel::core::kMonths; ++m) {
    const auto& mo = r.heatingUnits[0].months[m];
    if (mo.generators.empty()) continue;
    EXPECT_LE(mo.generators[chp].heat, 3.0 * 24 * 31 + 1e-6);
    chpHeat += mo.generators[chp].heat;
    for (std::size_t i = 0; i < mo.generators.size(); ++i)
      if (static_cast<int>(i) != chp) other += mo.generators[i].heat;
  }
  EXPECT_GT(chpHeat, 0.0);
  EXPECT_GT(other, 0.0);
}

// The kernel carrier of a generator follows the variant: purchased biogas burnt in a condensing
// boiler, biogas of the variant's own production, the district-heat carriers of an entered factor;
// carriers without a kernel identifier and biogas beside bio liquid gas are refused.
TEST(TechnikModell, GeneratorCarriersFollowTheVariant) {
  struct TCase {
    const char* what;
    std::function<void(TProject&)> change;
    const char* heating;  // carrier expected on the heating boiler, or the refusal
    bool refused;
  };
  const TCase cases[] = {
      {"purchased biogas in a condensing boiler", [](TProject& p) { SetRow(p, 16, {{"Energie", 18}}); },
       "id_UserBiomass_BioGasBW", false},
      {"own biogas",
       [](TProject& p) {
         Set(p.VariantRow(0), {{"UseOwnBiogas", true}});
         SetRow(p, 16, {{"Energie", 18}});
       },
       "id_Biomass_BioGas", false},
      {"district-heat factor entered", [](TProject& p) {
         Set(p.VariantRow(0), {{"FPDistrictHeating", 0.4}});
         SetRow(p, 16, {{"Energie", 6}});
       },
       "id_UserCoGen_Fossil", false},
      {"self-defined carrier", [](TProject& p) { SetRow(p, 16, {{"Energie", 14}}); },
       "H-Brennwertkessel \"Wärmeerzeuger\": Es wurde kein Energieträger ausgewählt!", true},
      {"biogas beside bio liquid gas",
       [](TProject& p) {
         SetRow(p, 16, {{"Energie", 18}});
         SetRow(p, 25, {{"Energie", 20}});
       },
       "Es wurden Bio-Gas und Bio-Flüssiggas gleichzeitig verwendet, dies ist nicht zulässig.", true},
  };
  for (const TCase& k : cases) {
    const TChangedHouse h(k.change);
    if (k.refused) {
      EXPECT_TRUE(h.p.messages.Has(QString::fromUtf8(k.heating))) << k.what << "\n" << h.Messages().toStdString();
      continue;
    }
    const auto gen = h.B().Find("unitH_", "unitH_10")->Find("hgen3_", "hgen3_16");
    ASSERT_TRUE(gen) << k.what << "\n" << h.Messages().toStdString();
    EXPECT_EQ(gen->GetLink("refEnergyCarrier"), QString::fromUtf8(k.heating)) << k.what;
  }
}

// A heat pump that leaves its hot-water link empty while a hot-water row takes its heat from it gets
// that row's unit, and the link is kept in its row.
TEST(TechnikModell, HeatPumpNamedByAHotWaterRowKeepsItsUnit) {
  const TChangedHouse h(
      [](TProject& p) {
        DeleteRow(p, 25);
        ServicesRow(p, 0, 26, 1, 6, 19, "TW durch Wärmepumpe", {{"SBNr", 20}, {"UID", 16}});
      },
      8);
  const auto pump = h.B().Find("unitH_", "unitH_10")->Find("hgen8_", "hgen8_16");
  ASSERT_TRUE(pump) << h.Messages().toStdString();
  EXPECT_EQ(pump->GetLink("refDHWUnit"), QStringLiteral("unitDHW_20"));
  TMemTable& rows = const_cast<TProject&>(h.p).Tables(0).EnergieTabelle;
  ASSERT_TRUE(rows.Locate("ID", 16));
  EXPECT_EQ(rows.FieldByName("UID").AsInteger(), 20);
  EXPECT_EQ(rows.State(), dsBrowse);
}

// The values shown beside the inputs are read from the objects the model built: what the user
// entered comes back, and an empty value shows the kernel's own.
TEST(TechnikModell, ValuesBesideTheInputsComeFromTheModelsObjects) {
  const TChangedHouse h([](TProject& p) {
    ServicesRow(p, 0, 30, 1, 6, 4, "Solar", kCollector);
    ServicesRow(p, 0, 31, 3, 6, 7, "BHKW", {{"SBNr", 10}, {"Energie", 2}, {"Zone", 101}, {"W1", 0.6}, {"W2", 0.5}, {"W3", 0.9}});
    ServicesRow(p, 0, 32, 1, 6, 12, "TW-Wärmepumpe", {{"SBNr", 20}, {"Zone", 101}, {"W11", 2.5}});
  });
  ASSERT_FALSE(h.p.messages.Has(QStringLiteral("FEHLER"))) << h.Messages().toStdString();
  TProject& p = const_cast<TProject&>(h.p);
  TMemTable& rows = p.Tables(0).EnergieTabelle;
  auto values = [&](int id) {
    EXPECT_TRUE(rows.Locate("ID", id));
    return GetEDefaultValues18599(rows, p.stores.m_Building[0].get(), &p.Tables(0).EnergieLookup, false);
  };
  const TEResults solar = values(30);
  EXPECT_FLOAT_EQ(solar[0], 6.0f);   // aperture area
  EXPECT_FLOAT_EQ(solar[4], 0.8f);   // zero-loss efficiency
  EXPECT_FLOAT_EQ(solar[5], 3.5f);   // loss coefficient
  const TEResults chp = values(31);
  EXPECT_FLOAT_EQ(chp[0], 0.6f);
  EXPECT_FLOAT_EQ(chp[1], 0.5f);
  EXPECT_FLOAT_EQ(chp[2], 0.9f);
  const TEResults pump = values(32);
  EXPECT_FLOAT_EQ(pump[10], 2.5f);
  EXPECT_FLOAT_EQ(pump[11], 60.0f);  // maximum flow temperature when none is entered
  EXPECT_GT(pump[0], 0.0f);          // the kernel's test-bench temperature difference
}

// The heating heat pump's circuit values: the primary side only for brine and water heat pumps, the
// secondary side for all but the outdoor-air-to-room-air heat pump; a given value leaves the standard.
TEST(TechnikModell, HeatPumpCircuitValuesByKind) {
  const QVariantMap values = {{"W1", 4.0}, {"W2", 150.0}, {"W3", 60.0}, {"W6", 2.5}, {"W7", 1.2}};
  const TChangedHouse brine([&](TProject& p) { SetRow(p, 16, values); }, 9);
  const TChangedHouse air([&](TProject& p) { SetRow(p, 16, values); }, 8);
  const auto b = brine.B().Find("hgen8Type_", "hgen8Type_16");
  const auto a = air.B().Find("hgen8Type_", "hgen8Type_16");
  ASSERT_TRUE(a && b) << brine.Messages().toStdString() << air.Messages().toStdString();
  EXPECT_FLOAT_EQ(b->GetSingle("fDeltaTheta_M"), 4.0f);
  EXPECT_FLOAT_EQ(b->GetSingle("fP_primary"), 150.0f);
  EXPECT_FALSE(b->UsesStandard("fP_primary"));
  EXPECT_FLOAT_EQ(b->GetSingle("fV_primary"), 2.5f);
  EXPECT_FLOAT_EQ(b->GetSingle("fP_secondary"), 60.0f);
  EXPECT_FLOAT_EQ(b->GetSingle("fV_secondary"), 1.2f);
  EXPECT_TRUE(a->UsesStandard("fP_primary"));  // an air heat pump ignores the primary side
  EXPECT_TRUE(a->UsesStandard("fV_primary"));
  EXPECT_FALSE(a->UsesStandard("fP_secondary"));
}

// A circuit left without design temperatures runs at those of the unit that supplies it: a heat
// pump laid out for 35/28 °C is not rated at the kernel's 55/45 °C. The panel shows the pair the
// calculation took; without temperatures at the unit either, the kernel's own pair stays.
TEST(TechnikModell, CircuitWithoutTemperaturesTakesThoseOfItsUnit) {
  const auto run = [](const QVariantMap& unit, const QVariantMap& circuit) {
    return std::make_unique<TChangedHouse>([&](TProject& p) {
      SetRow(p, 10, unit);
      SetRow(p, 11, circuit);
    }, 8);
  };
  const QVariantMap none = {{"W1", QVariant()}, {"W2", QVariant()}};
  const QVariantMap floor = {{"W1", 35}, {"W2", 28}};
  const auto fromUnit = run(floor, none);
  const auto entered = run(floor, {{"W1", 55}, {"W2", 45}});
  const auto neither = run(none, none);
  for (const TChangedHouse* h : {fromUnit.get(), entered.get(), neither.get()})
    ASSERT_FALSE(h->p.messages.Has(QStringLiteral("FEHLER"))) << h->Messages().toStdString();
  const auto circuit = [](const TChangedHouse& h) { return h.B().Find("circH_", "circH_11"); };
  EXPECT_FLOAT_EQ(circuit(*fromUnit)->GetSingle("fTheta_VL"), 35.0f);
  EXPECT_FLOAT_EQ(circuit(*fromUnit)->GetSingle("fTheta_RL"), 28.0f);
  EXPECT_FLOAT_EQ(circuit(*entered)->GetSingle("fTheta_VL"), 55.0f);  // the circuit's own pair holds
  EXPECT_FLOAT_EQ(circuit(*neither)->GetSingle("fTheta_VL"), 55.0f);
  EXPECT_FLOAT_EQ(circuit(*neither)->GetSingle("fTheta_RL"), 45.0f);

  TMemTable& rows = const_cast<TChangedHouse&>(*fromUnit).p.Tables(0).EnergieTabelle;
  ASSERT_TRUE(rows.Locate(QStringLiteral("ID"), 11));
  const TEResults shown = GetEDefaultValues18599(rows, &fromUnit->B(), &fromUnit->p.Tables(0).EnergieLookup, false);
  EXPECT_FLOAT_EQ(shown[0], 35.0f);
  EXPECT_FLOAT_EQ(shown[1], 28.0f);

  // The heat pump works against the lower flow temperature and needs less final energy.
  const auto heating = [](const TChangedHouse& h) { return h.B().FindZone("z_101")->Sub("H1").GetSingle("ff"); };
  EXPECT_LT(heating(*fromUnit), 0.97f * heating(*entered));

  // The protocol of an opened project names the circuit that took its unit's pair, once for the
  // variants it holds for; circuits with a pair of their own, or none anywhere, are not named.
  const auto rowsOf = [](const TChangedHouse& h) { return &const_cast<TChangedHouse&>(h).p.Tables(0).EnergieTabelle; };
  const QStringList lines = KreisTemperaturHinweise({{"Stammdaten", rowsOf(*fromUnit)}, {"Sanierung", rowsOf(*fromUnit)}});
  ASSERT_EQ(lines.size(), 1) << lines.join("\n").toStdString();
  const QString circuitName = rows.Lookup("ID", {11}, "Bezeichnung").toString(), unitName = rows.Lookup("ID", {10}, "Bezeichnung").toString();
  EXPECT_EQ(lines[0], QStringLiteral("Heizkreis \"%1\" (Stammdaten, Sanierung): ohne eigene Auslegungstemperaturen, es gelten die der "
                                     "Erzeugungseinheit \"%2\" (Vorlauf 35 °C, Rücklauf 28 °C) statt 55/45 °C.").arg(circuitName, unitName));
  EXPECT_EQ(KreisTemperaturHinweise({{"Stammdaten", rowsOf(*fromUnit)}}).value(0).indexOf(QStringLiteral("Heizkreis \"") + circuitName + "\": "), 0);
  EXPECT_TRUE(KreisTemperaturHinweise({{"Stammdaten", rowsOf(*entered)}, {"Sanierung", rowsOf(*neither)}}).isEmpty());
}

// The gas-engine, sorption and exhaust-air heat pumps beside the house's boiler: their objects,
// protocol blocks and plant records; the sorption pairings bounded by their count.
TEST(TechnikModell, GasSorptionAndExhaustAirHeatPumps) {
  const TChangedHouse h([](TProject& p) {
    ServicesRow(p, 0, 30, 3, 6, 15, "Gasmotor-WP",
                {{"SBNr", 10}, {"Energie", 2}, {"I1", 4}, {"W8", 0.2}, {"W2", 60}, {"UseWPData", true},
                 {"WPData", "[SingleStage]\nSINKCOUNT=2\nSOURCECOUNT=2\nSINK1=35\nSINK2=55\nSOURCE1=-7\nSOURCE2=7\n"
                            "[SingleStage_SINK1_SOURCE1]\nCOP=1,3\nPHI=0,8\n[SingleStage_SINK1_SOURCE2]\nCOP=1,6\nPHI=0,9\n"
                            "[SingleStage_SINK2_SOURCE1]\nCOP=1,1\nPHI=0,8\n[SingleStage_SINK2_SOURCE2]\nCOP=1,3\nPHI=0,9\n"}});
    ServicesRow(p, 0, 33, 3, 6, 15, "Gasmotor-WP ohne Daten", {{"SBNr", 10}, {"Energie", 2}, {"I1", 4}});
    ServicesRow(p, 0, 31, 3, 6, 23, "Sorptions-WP",
                {{"SBNr", 10}, {"Energie", 2}, {"I1", 1}, {"UseWPData", true},
                 {"WPData", "[SORPTION]\nVCOUNT=3\nVL1=35\nRL1=28\nETA1=1,4\nVL3=55\nRL3=45\nETA3=1,1\nETADHW=0,9\n"}});
    ServicesRow(p, 0, 32, 3, 6, 25, "Abluft-WP", {{"SBNr", 10}, {"B1", true}, {"I3", 0}});
  });
  const QString protocol = h.p.stores.HBerechnung[0].join(QStringLiteral("\n"));
  const auto unit = h.B().Find("unitH_", "unitH_10");
  ASSERT_TRUE(unit) << h.Messages().toStdString();
  const auto gas = unit->Find("hgen15_", "hgen15_30");
  ASSERT_TRUE(gas) << h.Messages().toStdString();
  EXPECT_EQ(h.B().Find("hgen15Type_", "hgen15Type_30")->GetInteger("iDriveKind"), 1);
  EXPECT_FLOAT_EQ(h.B().Find("hgen15Type_", "hgen15Type_30")->GetSingle("fValue8"), 0.2f);
  EXPECT_TRUE(gas->GetBool("bSecondGeneratorHeating"));
  EXPECT_TRUE(protocol.contains(QStringLiteral("#Fgasmotorische Wärmepumpe Heizung: Gasmotor-WP\nTyp Außenluft-Wasser\nEnergieträger:\t")));

  const auto sorptionType = h.B().Find("hgen23Type_", "hgen23Type_31");
  ASSERT_TRUE(sorptionType && unit->Find("hgen23_", "hgen23_31"));
  QStringList points;
  for (const auto& c : sorptionType->Children()) points << c->Name();
  EXPECT_EQ(points, QStringList({"heat_1", "heat_2", "heat_3", "dhw_4"}));
  EXPECT_FLOAT_EQ(sorptionType->Find("heat_", "heat_1")->GetSingle("fETA"), 1.4f);
  EXPECT_FLOAT_EQ(sorptionType->Find("heat_", "heat_2")->GetSingle("fETA"), 1.3f);  // reader default
  EXPECT_TRUE(protocol.contains(QStringLiteral("Typ der Sorptions-Gaswärmepumpe:\tAbsorption (Außenluft)")));
  // The core calculates the sorption heat pump by its points and the gas-engine heat pump by its
  // map with the entered pump power; without entered data the gas-engine heat pump is refused.
  EXPECT_FALSE(h.p.messages.Has(QStringLiteral("\"Sorptions-WP\": Diese Erzeugerart"))) << h.Messages().toStdString();
  const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(h.B());
  bool sorption = false, engine = false;
  for (const auto& g : in.input.heatingUnits[0].generators) {
    if (g.kind == kernel::core::genSorptionHeatPump) sorption = g.sorptionPoints.size() == 3 && g.sorptionPoints[0].pb > 0.0;
    if (g.kind == kernel::core::genGasEngineHeatPump) {
      engine = g.gasPoints.size() == 4 && g.carrier == "id_NaturalGas" && g.secondGenerator;
      EXPECT_DOUBLE_EQ(g.auxFull, 60.0);
      EXPECT_NEAR(kernel::core::GasEngineRatio(g, 0.0, 45.0), (1.45 + 1.2) / 2.0, 1e-6);
    }
  }
  EXPECT_TRUE(sorption);
  EXPECT_TRUE(engine);
  EXPECT_EQ(in.errors.join("\n"),
            QStringLiteral("Erzeuger \"Gasmotor-WP ohne Daten\": Ohne eingegebene Leistungsdaten berechnet dieser Rechenkern die gasmotorische Wärmepumpe nicht "
                           "(die Standarddaten sind nicht hinterlegt)."));

  const auto exhaust = unit->Find("hgen25_", "hgen25_32");
  ASSERT_TRUE(exhaust);
  EXPECT_TRUE(exhaust->GetBool("bIntegratedBackupHeater"));
  EXPECT_EQ(exhaust->GetInteger("iTransferCode"), 3);  // the unit has a buffer
  EXPECT_TRUE(protocol.contains(QStringLiteral("Typ:\tAbluft-Wasser\nIntegrierte elektrische Nachheizung:\tJa\nArt der Wärmeübergabe:\tRadiatoren")));
  EXPECT_TRUE(h.p.stores.PCommonDaten[0].bHasAbluft_WP);

  std::map<QString, int> codes;
  for (const THeizanlageDaten& r : h.p.stores.PCommonDaten[0].XMLHeizanlagenDaten) codes[r.strObjectID] = r.Bauweise;
  EXPECT_EQ(codes[QStringLiteral("hgen15_30")], 23);
  EXPECT_EQ(codes[QStringLiteral("hgen23_31")], 25);
  EXPECT_EQ(codes[QStringLiteral("hgen25_32")], 21);
}

TEST(TechnikModell, SorptionPairingsAreBounded) {
  const TChangedHouse h([](TProject& p) {
    ServicesRow(p, 0, 31, 3, 6, 23, "Sorptions-WP", {{"SBNr", 10}, {"Energie", 2}, {"UseWPData", true}, {"WPData", "[SORPTION]\nVCOUNT=5000\n"}});
  });
  const auto type = h.B().Find("hgen23Type_", "hgen23Type_31");
  ASSERT_TRUE(type) << h.Messages().toStdString();
  EXPECT_EQ(type->Children().size(), 11);  // ten heating points and the hot-water point
  EXPECT_TRUE(type->Find("_SorptionDHWPoint", "dhw_11"));
  EXPECT_TRUE(h.p.messages.Has(QStringLiteral("Sorptions-Gaswärmepumpe Heizung (Erzeugung) \"Sorptions-WP\": Die Anzahl der Betriebspunkte (VCOUNT = 5000) "
                                              "liegt außerhalb von 0 bis 10; es werden 10 Betriebspunkte übernommen.")))
      << h.Messages().toStdString();
}

// The energy stages on the units and circuits of the house: the months add up to the year, the
// stages to the heat given off (outg = b + ce + d + s) and, for the boilers, the final energy on
// H_s to outg + g; the one circuit of each unit carries all of it. The circuit's operating data are
// its design temperatures.
TEST(TechnikModell, EnergyStagesOnUnitsAndCircuits) {
  const TChangedHouse h([](TProject&) {});
  ASSERT_FALSE(h.p.messages.Has(QStringLiteral("FEHLER"))) << h.Messages().toStdString();
  struct TPlace {
    const char* kind;
    const char* name;
    const char* sub;
    const char* stages;  // the sub-record of the energy stages
  };
  const TPlace places[] = {{"unitH_", "unitH_10", "EnergyHeat", "Heating"}, {"circH_", "circH_11", "EnergyHeat", "Heating"},
                           {"unitDHW_", "unitDHW_20", "EnergyDHW", "Energy"}, {"circDHW_", "circDHW_21", "EnergyDHW", "Energy"}};
  std::map<std::string, double> finalOf;
  for (const TPlace& pl : places) {
    SCOPED_TRACE(pl.name);
    const auto owner = h.B().Find(pl.kind, pl.name);
    ASSERT_TRUE(owner);
    const kernel::TKernelObject& results = owner->Sub(pl.sub);
    const kernel::TKernelObject& year = results.Sub("Year").Sub(pl.stages);
    const auto months = results.GetList("lstMonths");
    ASSERT_EQ(months.size(), 12);
    double b = 0, f = 0;
    for (const auto& m : months) {
      b += m->Sub(pl.stages).GetSingle("fb");
      f += m->Sub(pl.stages).GetSingle("ff");
    }
    EXPECT_GT(year.GetSingle("fb"), 100.0f);
    EXPECT_NEAR(year.GetSingle("fb"), b, 1e-3 * b);
    EXPECT_NEAR(year.GetSingle("ff"), f, 1e-3 * f);
    const double outg = year.GetSingle("fb") + year.GetSingle("fce") + year.GetSingle("fd") + year.GetSingle("fs");
    EXPECT_NEAR(year.GetSingle("foutg"), outg, 1e-3 * outg);
    EXPECT_NEAR(year.GetSingle("ff"), year.GetSingle("foutg") + year.GetSingle("fg"), 1e-3 * outg);
    const char* aux = std::string(pl.sub) == "EnergyHeat" ? "AuxHeating" : "Aux";
    EXPECT_GT(results.Sub("Year").Sub(aux).GetSingle("fTotal"), 0.0f);
    finalOf[pl.kind] = year.GetSingle("ff");
  }
  EXPECT_NEAR(finalOf["unitH_"], finalOf["circH_"], 1e-3 * finalOf["unitH_"]);
  EXPECT_NEAR(finalOf["unitDHW_"], finalOf["circDHW_"], 1e-3 * finalOf["unitDHW_"]);
  const kernel::TKernelObject& op = h.B().Find("circH_", "circH_11")->Sub("OperatingData");
  EXPECT_FLOAT_EQ(op.GetSingle("fTheta_VL"), 55.0f);
  EXPECT_FLOAT_EQ(op.GetSingle("fTheta_RL"), 45.0f);
  EXPECT_FLOAT_EQ(op.GetSingle("fTheta_m"), 50.0f);
  EXPECT_FLOAT_EQ(op.GetSingle("fDeltaTheta_m"), 30.0f);
}

// Heat pumps drawing air from inside the building: the exhaust-air kinds take the extract air at
// room temperature, the cellar-air kind its source's temperature; outdoor-air kinds keep the
// outdoor temperature of the month.
TEST(TechnikModell, HeatPumpSourcesInsideTheBuilding) {
  struct TKind {
    int subTyp;
    double source;  // NaN: outdoor air
  };
  const TKind kinds[] = {{8, std::nan("")}, {19, 15.0}, {20, 20.0}, {21, 20.0}};
  // A cellar-air heat pump whose source is the heated area outside the zones warns.
  const TChangedHouse heated([](TProject& p) { SetRow(p, 16, {{"I4", 3}, {"W11", 8}}); }, 19);
  EXPECT_TRUE(heated.p.messages.Has(QStringLiteral("Elektrowärmepumpe Kellerluft-Wasser (Erzeugung) \"Wärmeerzeuger\": Als Wärmequelle wurde eine beheizte Zone angegeben.")))
      << heated.Messages().toStdString();
  for (const TKind& k : kinds) {
    SCOPED_TRACE(k.subTyp);
    const TChangedHouse h([](TProject& p) { SetRow(p, 16, {{"I4", 101}, {"W11", 8}}); }, k.subTyp);
    ASSERT_FALSE(h.p.messages.Has(QStringLiteral("FEHLER"))) << h.Messages().toStdString();
    const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(h.B());
    ASSERT_EQ(in.input.heatingUnits.size(), 1u);
    const double source = in.input.heatingUnits[0].generators[0].sourceTemperature;
    if (std::isnan(k.source)) {
      EXPECT_TRUE(std::isnan(source));
    }
    else EXPECT_DOUBLE_EQ(source, k.source);
  }
}

// The exhaust-air heat pump for hot water beside the house's hot-water boiler: its integrated
// reheater (B1) takes the lift above its sink temperature of its part; without one the boiler takes
// the lift of all the unit's heat.
TEST(TechnikModell, ExhaustAirHotWaterHeatPumpWithAndWithoutReheater) {
  for (const bool reheater : {true, false}) {
    SCOPED_TRACE(reheater);
    const TChangedHouse h([reheater](TProject& p) { ServicesRow(p, 0, 30, 1, 6, 17, "Abluft-WP", {{"SBNr", 20}, {"Zone", 101}, {"B1", reheater}}); });
    ASSERT_FALSE(h.p.messages.Has(QStringLiteral("FEHLER"))) << h.Messages().toStdString();
    const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(h.B());
    ASSERT_EQ(in.input.hotWaterUnits.size(), 1u);
    const auto& gens = in.input.hotWaterUnits[0].generators;
    int hp = -1;
    for (std::size_t i = 0; i < gens.size(); ++i)
      if (gens[i].hotWaterLift) hp = static_cast<int>(i);
    ASSERT_GE(hp, 0);
    EXPECT_EQ(gens[hp].backupHeater, reheater);
    const kernel::core::TBuildingResult r = kernel::core::CalculateBuilding(in.input);
    const auto& mo = r.hotWaterUnits[0].months[0];
    const double lift = kernel::core::LiftShare(in.input.hotWaterUnits[0].storageTheta);
    EXPECT_NEAR(mo.generators[hp].backup, reheater ? lift * mo.generators[hp].heat : 0.0, 1e-6);
    // With its reheater it shares the unit's heat with the boiler as before; without one it
    // carries all but the lift.
    if (!reheater && lift > 0.0) {
      EXPECT_NEAR(mo.generators[hp].heat, (1.0 - lift) * mo.qoutg, 1e-6);
    }
    double all = 0;
    for (const auto& g : mo.generators) all += g.heat;
    EXPECT_NEAR(all, mo.qoutg, 1e-6);
  }
  // An electric hot-water heat pump with a maximum flow temperature of 45 °C beside the boiler
  // leaves it the lift to the storage's 55 °C.
  const TChangedHouse h([](TProject& p) { ServicesRow(p, 0, 30, 1, 6, 12, "TW-WP", {{"SBNr", 20}, {"Zone", 101}, {"W12", 45}}); });
  ASSERT_FALSE(h.p.messages.Has(QStringLiteral("FEHLER"))) << h.Messages().toStdString();
  const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(h.B());
  const auto& gens = in.input.hotWaterUnits[0].generators;
  int hp = -1;
  for (std::size_t i = 0; i < gens.size(); ++i)
    if (gens[i].hotWaterLift) hp = static_cast<int>(i);
  ASSERT_GE(hp, 0);
  EXPECT_DOUBLE_EQ(gens[hp].sinkMax, 45.0);
  const kernel::core::TBuildingResult r = kernel::core::CalculateBuilding(in.input);
  const auto& mo = r.hotWaterUnits[0].months[0];
  EXPECT_NEAR(mo.generators[hp].heat, (1.0 - kernel::core::LiftShare(in.input.hotWaterUnits[0].storageTheta, 45.0)) * mo.qoutg, 1e-6);
}

// The directly gas-heated storage as generator: linked to the gas-heated storage of its unit, with
// its block and the plant record 24 of its carrier.
TEST(TechnikModell, GasHeatedStorageAsGenerator) {
  const TChangedHouse h([](TProject& p) {
    ServicesRow(p, 0, 40, 1, 5, 4, "Gasspeicher", {{"SBNr", 20}, {"Zone", 101}, {"W1", 150}});
    ServicesRow(p, 0, 41, 1, 6, 3, "GS", {{"SBNr", 20}, {"Energie", 2}, {"Zone", 101}, {"W1", 0.9}});
  });
  const auto gen = h.B().Find("unitDHW_", "unitDHW_20")->Find("wgen3_", "wgen3_41");
  ASSERT_TRUE(gen) << h.Messages().toStdString();
  EXPECT_EQ(gen->GetLink("refStorage"), QStringLiteral("wstor_40"));
  EXPECT_FLOAT_EQ(h.B().Find("wgen3Type_", "wgen3Type_41")->GetSingle("fValue1"), 0.9f);
  EXPECT_TRUE(h.p.stores.TWBerechnung[0].join("\n").contains(QStringLiteral("#FWarmwasser direkt gasbeheizter Speicher: GS\nErzeuger liegt in Zone: ")));
  bool record = false;
  for (const TWarmwasseranlageDaten& r : h.p.stores.PCommonDaten[0].XMLWarmwasseranlagenDaten)
    if (r.strObjectID == QStringLiteral("wgen3_41")) record = r.Bauweise == 24 && r.Energietraeger == 2;
  EXPECT_TRUE(record);
}

// A heating heat pump that also heats the water works there by its hot-water switches: with a
// second generator (I2 = 2) the unit's boiler takes the cold hours, with its heater (I2 = 1) not.
TEST(TechnikModell, HeatPumpHeatsWaterByItsHotWaterSwitches) {
  for (int dhw : {1, 2}) {
    SCOPED_TRACE(dhw);
    const TChangedHouse h(
        [dhw](TProject& p) {
          SetRow(p, 16, {{"I1", 4}, {"I2", dhw}, {"W11", 8}});
          ServicesRow(p, 0, 17, 3, 6, 3, "Spitzenlastkessel", {{"SBNr", 10}, {"Energie", 2}, {"Zone", 101}});
          ServicesRow(p, 0, 26, 1, 6, 19, "TW durch Wärmepumpe", {{"SBNr", 20}, {"UID", 16}});
        },
        8);
    ASSERT_FALSE(h.p.messages.Has(QStringLiteral("FEHLER"))) << h.Messages().toStdString();
    const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(h.B());
    ASSERT_EQ(in.input.hotWaterUnits.size(), 1u);
    const kernel::core::TGeneratorInput* pump = nullptr;
    for (const auto& g : in.input.hotWaterUnits[0].generators)
      if (kernel::core::IsHeatPump(g.kind)) pump = &g;
    ASSERT_TRUE(pump);
    EXPECT_EQ(pump->secondGenerator, dhw == 2);
    EXPECT_EQ(pump->backupHeater, dhw == 1);
    for (const auto& g : in.input.heatingUnits[0].generators)
      if (kernel::core::IsHeatPump(g.kind)) {
        EXPECT_TRUE(g.secondGenerator);  // heating: mode 4
      }
  }
}

// Hot-water pipe rows without an entered U-value: the standard insulation "after 1995" (I1 0) keeps
// the U-value of its kind (DIN V 18599-8 Table 8: 0,255 W/(mK) for risers and branch lines), not the
// pipe type's default 0,2; an entered U-value (W2) is used as given.
TEST(TechnikModell, HotWaterPipesKeepTheUValueOfTheirKind) {
  TProject p;
  HouseTables(p);
  HouseServiceRows(p);
  ServicesRow(p, 0, 26, 1, 4, 2, "Strangleitung", {{"SBNr", 21}, {"I1", 0}, {"ZoneList", ";101;"}});
  ServicesRow(p, 0, 27, 1, 4, 3, "Stichleitung", {{"SBNr", 21}, {"I1", 0}, {"W2", 0.3}, {"ZoneList", ";101;"}});
  TTechnikModell model(p.daten, p.tabSlots, p.stores);
  p.steps.CalcProjektTechnik = model.Step();
  p.Driver().CalcProjekt(0, calcAll);
  ASSERT_FALSE(p.messages.Has(QStringLiteral("FEHLER"))) << Joined(p.messages.lines).toStdString();
  const kernel::core::TModelInput in = kernel::core::ReadBuildingModel(*p.stores.m_Building[0]);
  ASSERT_EQ(in.input.hotWaterUnits.size(), 1u);
  const auto& pipes = in.input.hotWaterUnits[0].pipes;
  ASSERT_EQ(pipes.size(), 3u);
  EXPECT_DOUBLE_EQ(pipes[0].uPerLength, 0.2);
  EXPECT_DOUBLE_EQ(pipes[1].uPerLength, 0.255);
  EXPECT_NEAR(pipes[2].uPerLength, 0.3, 1e-6);
  EXPECT_DOUBLE_EQ(in.input.hotWaterUnits[0].circulationHours, 16.0);
  EXPECT_TRUE(in.input.hotWaterUnits[0].circulationPump.controlled);
}
