// The five-zone office through the tables: every zone is calculated and its net heating demand
// is there; as an extension (§ 51) under GEG 2023 its law proof is the one of the mean U-values.

#include "DriverFixture.h"

#include "calc/proofs/NachweisAuswertung.h"

#include <gtest/gtest.h>

using namespace driverfixture;

TEST(CalcDriverOffice, FiveZonesThroughTheTables) {
  TProject p;
  OfficeTables(p);
  p.steps.CalcProjektTechnik = [&p](int V) { BoilerForAllZones(*p.stores.m_Building[V]); FullCoverage(p, V); };
  p.Driver().CalcProjekt(0, calcAll);
  ASSERT_FALSE(p.stores.VarIsDirty[0]) << p.messages.lines.join(QStringLiteral("\n")).toStdString();
  const kernel::TDIN18599Building& b = *p.stores.m_Building[0];
  ASSERT_EQ(b.Zones().size(), 5);
  double sum = 0;
  for (const auto& z : b.Zones()) {
    const kernel::TKernelObject& r = z->Sub("Results");
    EXPECT_TRUE(r.GetBool("bCalculated")) << z->Name().toStdString();
    EXPECT_GT(r.GetSingle("fQ_h_b"), 0.0f) << z->Name().toStdString();
    sum += r.GetSingle("fQ_h_b");
  }
  EXPECT_NEAR(b.Sub("Results").GetSingle("fQ_h_b"), sum, sum * 1e-6);
  const TPCommonDaten& c = p.stores.PCommonDaten[0];
  EXPECT_EQ(c.ZCount, 5);
  EXPECT_EQ(c.BTCount, 20);
  const TPDaten18599& d = p.stores.PDaten2[0];
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(d.ZDaten[i].HasStaticHeating);
    EXPECT_FALSE(d.ZDaten[i].Unconditioned);
    EXPECT_EQ(d.ZDaten[i].Z_AN, d.ZDaten[i].Z_ANGF);
  }
  EXPECT_EQ(d.ZDaten[0].Name, QStringLiteral("Büro"));
  EXPECT_TRUE(p.messages.lines.contains(QStringLiteral("WARNUNG: Es wurden noch keine Beleuchtungsbereiche eingegeben!")));
  EXPECT_GT(c.HTFenster, 0.0f);
}

TEST(CalcDriverOffice, ExtensionIsProvedByTheMeanUValues) {
  const QString hint = QStringLiteral("HINWEIS: Für einen Anbau/Erweiterung nach GEG wird ein Nachweis der mittleren U-Werte geführt, Qp "
                                      "ist nicht relevant. (GEG §51)");
  // Windows of U_w 0,9 meet the transparent group's 1,9; of 2,5 they do not.
  for (const double uw : {0.9, 2.5}) {
    SCOPED_TRACE(uw);
    TProject p;
    OfficeTables(p);
    TMemTable& windows = p.Tables(0).FensterTabelle;
    for (windows.First(); !windows.Eof(); windows.Next()) Set(windows, {{"Uw", uw}});
    Set(p.ptab.ProjektTabelle, {{"Modus", modeGEG}});
    p.daten.Optionen.GEGMode = 4;
    p.daten.Optionen.Anbau = true;
    TNachweisAuswertung eval(p.daten, p.stores, [&p]() -> TMemTable& { return p.ptab.ProjektTabelle; });
    eval.SetzeIn(p.steps);
    p.steps.CalcProjektTechnik = [&p](int V) { BoilerForAllZones(*p.stores.m_Building[V]); };
    p.Driver().CalcProjekt(0, calcAll);
    const QString messages = p.messages.lines.join(QStringLiteral("\n"));
    ASSERT_FALSE(p.stores.VarIsDirty[0]) << messages.toStdString();
    EXPECT_TRUE(p.messages.lines.contains(hint)) << messages.toStdString();
    const kernel::TKernelObject& n = p.stores.m_Building[0]->Sub("GEGResults").Sub("NonResidential");
    const QVector<float> mean = n.GetArray("afMeanU"), max = n.GetArray("afMeanUMax"), count = n.GetArray("afMeanUCount");
    EXPECT_FLOAT_EQ(max[0], 0.4f);
    EXPECT_FLOAT_EQ(max[1], 1.9f);
    EXPECT_GT(count[1], 0.0f);
    EXPECT_NEAR(mean[1], uw, 1e-5);
    const TPCommonDaten& c = p.stores.PCommonDaten[0];
    EXPECT_EQ(c.NachweisMeanU, uw < 1.0);
    EXPECT_EQ(c.NachweisGEG, uw < 1.0);
    EXPECT_EQ(c.zulQp, 0.0f);
  }
}
