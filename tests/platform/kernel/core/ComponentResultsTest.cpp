// What each component of the heating and hot-water chains keeps of the run: its series add up to
// the units' stages and, per carrier and month, to the building's final energy.
#include "ModelFixtures.h"
#include "kernel/Kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

using namespace kernel;
using namespace corefixtures;

namespace {

const TKernelObject& Series(const TKernelObject& component, const char* name) {
  return component.Sub(QStringLiteral("Results")).Sub(QString::fromLatin1(name));
}

double Year(const TKernelObject& component, const char* name) { return Series(component, name).GetSingle(QStringLiteral("fSum")); }

void ExpectClose(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, std::max(1e-3, std::fabs(expected) * 1e-4)) << what;
}

TDIN18599BuildingPtr Calculated(TKernelNavigator& nav, void (*services)(TDIN18599Building&)) {
  TKernelNavigator2018 din;
  din.Connect();
  auto b = HouseModel(nav);
  services(*b);
  EXPECT_TRUE(din.CalculateForDIN18599Ver2018(*b));
  return b;
}

// The component of that name (not the generator records of its unit, which carry its name too).
const TKernelObject& Component(const TDIN18599Building& b, const char* name) {
  for (const TKernelObjectPtr& o : b.FindBelow({}, QString::fromLatin1(name)))
    if (o->HasSub(QStringLiteral("Results"))) return *o;
  throw std::runtime_error(name);
}

QVector<TKernelObjectPtr> Below(const TDIN18599Building& b, const QString& prefix) {
  QVector<TKernelObjectPtr> out;
  for (const TKernelObjectPtr& o : b.FindBelow({}))
    if (o->KindKey().startsWith(prefix) && !o->KindKey().contains(QStringLiteral("Type")) && o->HasSub(QStringLiteral("Results")))
      out << o;
  return out;
}

// Σ of a series over the components of some kinds, one month.
double Total(const TDIN18599Building& b, const QStringList& prefixes, const char* series, int m,
             const std::function<bool(const TKernelObject&)>& take = {}) {
  double sum = 0;
  for (const QString& p : prefixes)
    for (const TKernelObjectPtr& o : Below(b, p))
      if (!take || take(*o)) sum += Series(*o, series).Item(m);
  return sum;
}

QString CarrierOf(const TKernelObject& generator) {
  const QString id = generator.GetLink(QStringLiteral("refEnergyCarrier"));
  return id.isEmpty() ? QStringLiteral("id_Electrical") : id;
}

// Per carrier and month: the generators' final energy, and for electricity also the auxiliary energy
// of every component, equal the building's final energy of that carrier.
void ExpectCarrierSums(const TDIN18599Building& b) {
  const QStringList generators = {QStringLiteral("hgen"), QStringLiteral("wgen")};
  const QStringList auxiliary = {QStringLiteral("hgen"), QStringLiteral("wgen"), QStringLiteral("distH_"), QStringLiteral("distDHW_"),
                                 QStringLiteral("emisH"), QStringLiteral("emisDHW_"), QStringLiteral("hstor_"), QStringLiteral("wstor_")};
  const QVector<TKernelObjectPtr> carriers = b.Sub(QStringLiteral("Results")).GetList(QStringLiteral("lstCarriers"));
  ASSERT_FALSE(carriers.isEmpty());
  for (const TKernelObjectPtr& c : carriers) {
    const QString id = c->GetText(QStringLiteral("strCarrier"));
    const QVector<float> monthly = c->GetArray(QStringLiteral("afQ_f"));
    for (int m = 0; m < 12; ++m) {
      double sum = Total(b, generators, "FinalEnergy", m, [&](const TKernelObject& g) { return CarrierOf(g) == id; });
      if (id == QStringLiteral("id_Electrical")) sum += Total(b, auxiliary, "AuxEnergy", m);
      ExpectClose(sum, monthly[m], (id + QStringLiteral(" month %1").arg(m + 1)).toStdString());
    }
  }
}

// The losses of the components equal the unit's stages of the year.
void ExpectStageSums(const TDIN18599Building& b, const QString& unitName, const char* stages, const QStringList& distributions,
                     const QString& transfers, const QString& storages) {
  const TKernelObject& unit = *b.FindBelow({}, unitName).value(0);
  const TKernelObject& year = unit.Sub(QString::fromLatin1(stages).section('/', 0, 0))
                                  .Sub(QStringLiteral("Year"))
                                  .Sub(QString::fromLatin1(stages).section('/', 1, 1));
  double d = 0, ce = 0, s = 0;
  for (int m = 0; m < 12; ++m) {
    d += Total(b, distributions, "HeatLosses", m);
    ce += Total(b, {transfers}, "HeatLosses", m);
    s += Total(b, {storages}, "HeatLosses", m);
  }
  ExpectClose(d, year.GetSingle(QStringLiteral("fd")), "distribution losses");
  ExpectClose(ce, year.GetSingle(QStringLiteral("fce")), "transfer losses");
  ExpectClose(s, year.GetSingle(QStringLiteral("fs")), "storage losses");
}

// The generators' losses equal the generation stage of all units.
void ExpectGenerationLosses(const TDIN18599Building& b) {
  double stage = 0, losses = 0;
  for (const TKernelObjectPtr& u : b.Children(QStringLiteral("unitH_")))
    stage += u->Sub(QStringLiteral("EnergyHeat")).Sub(QStringLiteral("Year")).Sub(QStringLiteral("Heating")).GetSingle(QStringLiteral("fg"));
  for (const TKernelObjectPtr& u : b.Children(QStringLiteral("unitDHW_")))
    stage += u->Sub(QStringLiteral("EnergyDHW")).Sub(QStringLiteral("Year")).Sub(QStringLiteral("Energy")).GetSingle(QStringLiteral("fg"));
  for (int m = 0; m < 12; ++m) losses += Total(b, {QStringLiteral("hgen"), QStringLiteral("wgen")}, "HeatLosses", m);
  ExpectClose(losses, stage, "generation losses");
}

}  // namespace

TEST(ComponentResults, HouseWithBoilerAddsUpToTheUnitsAndTheCarriers) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = Calculated(nav, AddServices);
  ExpectCarrierSums(*b);
  ExpectStageSums(*b, QStringLiteral("unitH_1"), "EnergyHeat/Heating", {QStringLiteral("distH_")}, QStringLiteral("emisH"), QStringLiteral("hstor_"));
  ExpectStageSums(*b, QStringLiteral("unitDHW_5"), "EnergyDHW/Energy", {QStringLiteral("distDHW_")}, QStringLiteral("emisDHW_"),
                  QStringLiteral("wstor_"));
  ExpectGenerationLosses(*b);

  // The boiler serves heating and hot water: both outputs, its losses, efficiency and daily loss.
  const TKernelObject& boiler = Component(*b, "hgen3_2");
  const double heating = Year(boiler, "HeatOutputH"), water = Year(boiler, "HeatOutputW");
  EXPECT_GT(heating, 1000.0);
  EXPECT_GT(water, 1000.0);
  ExpectClose(Year(boiler, "HeatOutput"), heating + water, "output");
  ExpectClose(Year(boiler, "FinalEnergy"), heating + water + Year(boiler, "HeatLosses"), "final = output + losses");
  ExpectClose(Year(boiler, "Expenditure"), Year(boiler, "FinalEnergy") / Year(boiler, "HeatOutput"), "expenditure");
  ExpectClose(Year(boiler, "DailyLoss"), Year(boiler, "HeatLosses") / 365.0, "daily loss");
  EXPECT_GT(Year(boiler, "AuxEnergy"), 0.0);
  EXPECT_GT(Year(boiler, "RunningTime"), 1000.0);
  const double beta = Year(boiler, "LoadFactor");
  EXPECT_GT(beta, 0.0);
  EXPECT_LE(beta, 1.0);
  // Its rated output is the one the heating ran with (the services page shows it for the boiler),
  // not the hot-water side's charging power of the 200 l storage.
  const QVector<TKernelObjectPtr> heatingGenerators =
      b->Find(QStringLiteral("unitH_"), QStringLiteral("unitH_1"))->Sub(QStringLiteral("Results")).GetList(QStringLiteral("lstGenerators"));
  ASSERT_EQ(heatingGenerators.size(), 1);
  const double heatingPower = heatingGenerators[0]->GetSingle(QStringLiteral("fQ_n"));
  ExpectClose(boiler.Sub(QStringLiteral("Results")).GetSingle(QStringLiteral("fQ_n")), heatingPower, "rated output");
  // The circulation pump's energy and running time; the storage's loss is regained inside.
  const TKernelObject& pump = Component(*b, "pumpDHW_9");
  EXPECT_GT(Year(pump, "AuxEnergy"), 0.0);
  EXPECT_GT(Year(pump, "RunningTime"), 0.0);
  const TKernelObject& storage = Component(*b, "wstor_7");
  EXPECT_GT(Year(storage, "HeatLosses"), 0.0);
  ExpectClose(Year(storage, "RecoverableLosses"), Year(storage, "HeatLosses"), "storage inside the heated space");

  // A second run does not add to the first.
  TKernelNavigator2018 din;
  din.Connect();
  ASSERT_TRUE(din.CalculateForDIN18599Ver2018(*b));
  ExpectClose(Year(boiler, "HeatOutputH"), heating, "second run");
}

TEST(ComponentResults, HeatPumpWithBufferSplitsCompressorAndBackup) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = Calculated(nav, AddHeatPumpServices);
  ExpectCarrierSums(*b);
  ExpectStageSums(*b, QStringLiteral("unitH_1"), "EnergyHeat/Heating", {QStringLiteral("distH_")}, QStringLiteral("emisH"), QStringLiteral("hstor_"));
  ExpectGenerationLosses(*b);
  // The entered pipes carry the distribution's losses.
  double pipes = 0, distribution = 0;
  for (int m = 0; m < 12; ++m) {
    pipes += Total(*b, {QStringLiteral("pipeH")}, "HeatLosses", m);
    distribution += Total(*b, {QStringLiteral("distH_")}, "HeatLosses", m);
  }
  ExpectClose(pipes, distribution, "pipes");

  const TKernelObject& pump = Component(*b, "hgen8_2");
  const double hp = Year(pump, "HeatPumpHeat"), backup = Year(pump, "BackupHeat");
  EXPECT_GT(hp, 0.0);
  EXPECT_GT(backup, 0.0);  // the backup heater works in the cold months
  ExpectClose(hp + backup, Year(pump, "HeatOutput"), "heat pump + backup = output");
  ExpectClose(Year(pump, "HeatPumpElectricity") + Year(pump, "BackupElectricity"), Year(pump, "FinalEnergy"), "electricity");
  ExpectClose(Year(pump, "COP"), hp / Year(pump, "HeatPumpElectricity"), "seasonal performance factor");
  // The month's COP is the compressor's alone (the backup heater works at 1).
  const double january = Series(pump, "HeatPumpHeat").Item(0) / Series(pump, "HeatPumpElectricity").Item(0);
  ExpectClose(Series(pump, "COP").Item(0), january, "January's COP");
  EXPECT_GT(january, 1.0);
  // The entered pipes: the distribution line carries the longest run of the three.
  const TKernelObject& line = Component(*b, "pipeHV_12");
  EXPECT_GT(Year(line, "HeatLosses"), 0.0);
  const TKernelObject& circuitPump = Component(*b, "pumpH_15");
  EXPECT_GT(Year(circuitPump, "AuxEnergy"), 0.0);
  EXPECT_GT(Year(Component(*b, "hstor_11"), "HeatLosses"), 0.0);
}

TEST(ComponentResults, PhotovoltaicSystemsShareTheBuildingsYieldAndCredit) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2018 din;
  din.Connect();
  auto b = HouseModel(nav);
  AddHeatPumpServices(*b);
  const struct {
    const char* name;
    int orientation;
    double peak;
  } systems[] = {{"PV_20", 1, 6.0}, {"PV_21", 4, 2.0}};  // south and east
  for (const auto& s : systems) {
    auto pv = b->Create("PV_", s.name, "PV");
    pv->SetInteger("iOrientation", s.orientation);
    pv->SetSingle("fTilt", 30);
    pv->SetSingle("fP_peak", s.peak);
    pv->SetSingle("ff_perf", 0.8);
  }
  auto wind = b->Create("Wind_", "Wind_22", "Windrad");
  ASSERT_TRUE(din.CalculateForDIN18599Ver2018(*b));
  // A wind turbine is not calculated (no wind speeds): it keeps no yield that would read as 0.
  EXPECT_FALSE(wind->Sub("Results").GetBool("bCalculated"));
  const TKernelObject& r = b->Sub("RenewableResults");
  const TKernelObject &south = Component(*b, "PV_20"), &east = Component(*b, "PV_21");
  for (int m = 0; m < 12; ++m) {
    const std::string month = "month " + std::to_string(m + 1);
    ExpectClose(Series(south, "Yield").Item(m) + Series(east, "Yield").Item(m), r.GetArray("afPV_produced")[m], "yield " + month);
    ExpectClose(Series(south, "OwnUse").Item(m) + Series(east, "OwnUse").Item(m), r.GetArray("afPV_credited")[m], "own use " + month);
    ExpectClose(Series(south, "OwnUse").Item(m) + Series(south, "Export").Item(m), Series(south, "Yield").Item(m), "export " + month);
  }
  // The south plane receives more than the east one; the yield follows its own irradiation.
  EXPECT_GT(Year(south, "Irradiation"), Year(east, "Irradiation"));
  ExpectClose(Year(south, "Yield"), Year(south, "Irradiation") * 6.0 * 0.8, "E_sol · P_pk · f_perf");
  EXPECT_GT(Year(south, "OwnUse"), 0.0);  // the heat pump's electricity takes part of it
}

// A run clears what the components kept from before, whether the series were made by an earlier
// run or never asked for, and a component written again reads what it read after the first run.
TEST(ComponentResults, ASecondRunClearsOldValuesAndWritesTheSameAgain) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelNavigator2018 din;
  din.Connect();
  auto b = HouseModel(nav);
  AddHeatPumpServices(*b);
  auto pv = b->Create("PV_", "PV_20", "PV");
  pv->SetInteger("iOrientation", 1);
  pv->SetSingle("fTilt", 30);
  pv->SetSingle("fP_peak", 6.0);
  pv->SetSingle("ff_perf", 0.8);
  auto wind = b->Create("Wind_", "Wind_22", "Windrad");
  ASSERT_TRUE(din.CalculateForDIN18599Ver2018(*b));
  const QVector<float> yield = Series(*pv, "Yield").GetArray("afItem");
  ASSERT_GT(Year(*pv, "Yield"), 0.0);
  // Left over as an earlier run of another input would have left them.
  TKernelObject& kept = wind->Sub("Results");
  for (int m = 0; m < 12; ++m) kept.Sub("Yield").SetItem(m, 5.0);
  kept.Sub("COP").SetResultSingle("fSum", 3.0);
  kept.SetResultBool("bCalculated", true);
  Series(*pv, "SEER");  // made, never written
  ASSERT_TRUE(din.CalculateForDIN18599Ver2018(*b));
  EXPECT_FALSE(kept.GetBool("bCalculated"));
  EXPECT_EQ(kept.Sub("Yield").GetArray("afItem"), QVector<float>(12, 0.0f));
  EXPECT_FLOAT_EQ(kept.Sub("Yield").GetSingle("fSum"), 0.0f);
  EXPECT_FLOAT_EQ(kept.Sub("COP").GetSingle("fSum"), 0.0f);
  EXPECT_FLOAT_EQ(kept.Sub("Export").GetSingle("fSum"), 0.0f);  // never made
  EXPECT_EQ(Series(*pv, "Yield").GetArray("afItem"), yield);
  EXPECT_EQ(Series(*pv, "SEER").GetArray("afItem"), QVector<float>(12, 0.0f));
  EXPECT_TRUE(pv->Sub("Results").GetBool("bCalculated"));
}
