// Evaluation of the measured consumption against a hand calculation.
#include <gtest/gtest.h>

#include "../driver/DriverProject.h"
#include "shared/Exceptions.h"
#include "calc/economics/VerbrauchRechnung.h"

using namespace driverfixture;

namespace {

struct TVerbrauchProjekt {
  TProject p;
  TMemTable klima{QStringLiteral("KlimaTabelle")};
  TMemTable typen{QStringLiteral("NWGTypTabelleGEG")};
  std::unique_ptr<TVerbrauchRechnung> r;

  TVerbrauchProjekt() {
    klima.AddFieldDef(TMemFieldDef(QStringLiteral("PLZ"), ftInteger));
    klima.AddFieldDef(TMemFieldDef(QStringLiteral("VonDatum"), ftString, 4));
    klima.AddFieldDef(TMemFieldDef(QStringLiteral("Faktor"), ftFloat));
    klima.CreateTable();
    for (auto [month, f] : {std::pair{"2201", 1.0}, {"2301", 1.1}, {"2401", 1.2}})
      Row(klima, [&](TMemTable& t) {
        t.FieldByName("PLZ").SetAsInteger(10115);
        t.FieldByName("VonDatum").SetAsString(QString::fromLatin1(month));
        t.FieldByName("Faktor").SetAsFloat(f);
      });
    TVerbrauchQuellen q;
    q.CarrierName = [](int k) { return k == 2 ? QStringLiteral("Erdgas") : QStringLiteral("ETR %1").arg(k); };
    q.KlimaTabelle = &klima;
    q.NWGTypTabelle = &typen;
    q.Heute = [] { return QDate(2025, 6, 15); };
    r = std::make_unique<TVerbrauchRechnung>(p.Driver(), q);
    p.daten.Optionen.EAWVerbrauch = true;
    // Gas, 36 months from January 2022: 60 000 kWh in total, 9 000 kWh of them hot water;
    // vacancy 10 % of the heating.
    Set(p.ptab.ProjektTabelle, {{"PLZ", QStringLiteral("10115")}, {"VETR1", 2}, {"VGes1", 60000}, {"VTW1", 9000},
                                {"VStart1", QDateTime(QDate(2022, 1, 1), QTime(0, 0))}, {"VModus4Dauer", 36},
                                {"VerbrauchModus", 0}, {"VLeerH1", 0.1}, {"VLeerTW1", 0.0}});
    TCarrierFactors& f = p.stores.CarrierFactors[0];
    f.fp[2] = 1.1f;
    f.CO2[2] = 240;
    f.fHsHi[2] = 1.11f;
    f.Hi[2] = 10;
    p.stores.PCommonDaten[0].An = 100;
  }
  TPCommonDaten& C() { return p.stores.PCommonDaten[0]; }
  QString Refusal() {
    try {
      r->CalcVerbrauch(0);
    } catch (const EGUIException& e) {
      return e.Message();
    }
    return QString();
  }
};

}  // namespace

// Climate factor = mean of the factors of the three 12-month periods (2201, 2301, 2401) = 1,1.
//   heating          (60 000 − 9 000) × 1,1 = 56 100 kWh, hot water 9 000 kWh; a = 12 / 36
//   per m²           heating 56 100 / 3 / 100 = 187, hot water 30, total 217 kWh/(m²a); × fp 1,1 = 238,7
//   without climate  heating 170, total 200
//   CO2              217 × 240 × 100 / 1000 = 5 208 kg/a
//   vacancy          E_vhb = 187, f_evhb = 187 × −0,0028 + 0,9147 = 0,3911
//                    surcharge 56 100 × 0,1 × 0,3911 = 2 194,07 kWh → 2 194,07 / (36 × 100 / 12) = 7,3136
TEST(Verbrauch, ThirtySixMonthsWithVacancy) {
  TVerbrauchProjekt t;
  t.r->CalcVerbrauch(0);
  const TEVerbrauch& e = t.r->EVerbrauch.E[1];
  EXPECT_NEAR(e.KlimaF, 1.1, 1e-6);
  EXPECT_EQ(e.Bis, QStringLiteral("31.12.2024"));
  EXPECT_NEAR(e.aEVKH, 187, 1e-3);
  EXPECT_NEAR(e.aEVKWW, 30, 1e-4);
  EXPECT_NEAR(e.aEVKP, 238.7, 1e-3);
  EXPECT_NEAR(t.C().NoKEVKH, 170, 1e-3);
  EXPECT_NEAR(t.C().EVCO2, 5208 + 7.31357 * 240 * 100 / 1000.0, 0.05);
  EXPECT_NEAR(t.r->EVerbrauch.f_evhb, 0.3911, 1e-5);
  ASSERT_EQ(t.r->EVerbrauch.Count, 2);
  const TEVerbrauch& z = t.r->EVerbrauch.E[2];
  EXPECT_EQ(z.Etr, QStringLiteral("Leerstandszuschlag Wärme"));
  EXPECT_NEAR(z.EVerbrauchG, 2194.07, 0.01);
  EXPECT_NEAR(z.KlimaF, 1.1, 1e-5);
  EXPECT_NEAR(t.C().EVK, 217 + 7.31357, 1e-3);
  EXPECT_NEAR(t.C().NoKEVK, 200 + 2194.07 / 300, 1e-3);  // the surcharge counts with its whole quantity
}

TEST(Verbrauch, PeriodVacancyAndAgeRules) {
  struct Case {
    QVariantMap set;
    const char* refusal;  // part of the refusal, or "" when accepted
  } cases[] = {
      {{{"VModus4Dauer", 35}}, "mindestens 36 Monate"},
      {{{"VLeerH1", 0.3002}}, "zu hoher Leerstandsfaktor"},
      {{{"VLeerH1", 0.30}}, ""},
      {{{"VStart1", QDateTime(QDate(2008, 1, 1), QTime(0, 0))}}, "ab 1. Februar 2008"},
      {{{"PLZ", QStringLiteral("1O115")}}, "Postleitzahl ist ungültig"},
      {{{"VGes1", 0}}, "Energieträger 1: Für die angegebene Verbrauchsperiode ab 01.2022 wurde kein Energieverbrauch"},
      // 41 months use three climate factors, 42 months four (the fourth, 2101, is missing)
      {{{"VStart1", QDateTime(QDate(2021, 8, 1), QTime(0, 0))}, {"VModus4Dauer", 41}}, ""},
      {{{"VStart1", QDateTime(QDate(2021, 7, 1), QTime(0, 0))}, {"VModus4Dauer", 42}}, "ab 01.2021 kann kein Klimakorrekturfaktor"},
  };
  for (const Case& c : cases) {
    TVerbrauchProjekt t;
    Set(t.p.ptab.ProjektTabelle, c.set);
    const QString r = t.Refusal();
    if (*c.refusal) {
      EXPECT_TRUE(r.contains(QString::fromUtf8(c.refusal))) << r.toStdString();
    }
    else EXPECT_TRUE(r.isEmpty()) << r.toStdString();
  }
  {  // 5 % vacancy is neglected with a hint, 5,02 % stays
    TVerbrauchProjekt t;
    Set(t.p.ptab.ProjektTabelle, {{"VLeerH1", 0.05}});
    t.r->CalcVerbrauch(0);
    EXPECT_EQ(t.r->EVerbrauch.E[1].fleer, 0.0f);
    EXPECT_TRUE(t.p.messages.Has(QStringLiteral("Leerstand Heizung vernachlässigt")));
    TVerbrauchProjekt u;
    Set(u.p.ptab.ProjektTabelle, {{"VLeerH1", 0.0502}});
    u.r->CalcVerbrauch(0);
    EXPECT_NEAR(u.r->EVerbrauch.E[1].fleer, 0.0502, 1e-6);
  }
  {  // older than 18 months: a hint, or a refusal while the certificate is made
    for (auto [today, old] : {std::pair{QDate(2026, 7, 4), false}, {QDate(2026, 8, 1), true}}) {
      TVerbrauchProjekt t;  // end of the period 2025-01-01; 2026-07-01 is 546 days later, 2026-08-01 577
      Set(t.p.ptab.ProjektTabelle, {{"VStart1", QDateTime(QDate(2022, 1, 1), QTime(0, 0))}});
      TVerbrauchQuellen q;
      q.CarrierName = [](int) { return QStringLiteral("Erdgas"); };
      q.KlimaTabelle = &t.klima;
      q.Heute = [d = today] { return d; };
      t.r = std::make_unique<TVerbrauchRechnung>(t.p.Driver(), q);
      t.p.stores.OnVerbrauchExceptionRaise = true;
      EXPECT_EQ(t.Refusal().contains(QStringLiteral("älter als 18 Monate")), old);
    }
  }
}

TEST(Verbrauch, NoConsumptionLeavesTheFactorsAtOne) {
  TVerbrauchProjekt t;
  t.p.daten.Optionen.EAWVerbrauch = false;
  Set(t.p.ptab.ProjektTabelle, {{"VGes1", 0}, {"VETR1", 0}});
  t.r->EVFaktor = 3;
  t.r->CalcVerbrauch(0);
  EXPECT_EQ(t.r->EVFaktor, 1.0f);
  EXPECT_EQ(t.C().iSFP_fv, 1.0f);
  EXPECT_EQ(t.r->EVerbrauch.Count, 0);
}

TEST(Verbrauch, HotWaterEstimateIsCancelledWhenTheEvaluationFails) {
  TVerbrauchProjekt t;
  t.C().Awohn = 100;
  Set(t.p.ptab.ProjektTabelle, {{"VWWAprox", true}, {"AnzWE", 1}});
  t.r->CalcVerbrauch(0);
  // fewer than three dwellings: An × 20 kWh/(m²a) over 36 months
  EXPECT_EQ(t.p.ptab.ProjektTabelle.FieldByName("VTW1").AsInteger(), 6000);
  Set(t.p.ptab.ProjektTabelle, {{"VTW1", 9000}, {"VLeerH1", 0.4}});
  EXPECT_FALSE(t.Refusal().isEmpty());
  EXPECT_EQ(t.p.ptab.ProjektTabelle.FieldByName("VTW1").AsInteger(), 9000);
  EXPECT_EQ(t.p.ptab.ProjektTabelle.State(), dsBrowse);
}
