// The services wizard without its window: the order of its pages, the photovoltaic page's checks,
// the unique-name rule and the rows of the reference technology.

#include "ServicesFixture.h"
#include "services/AnlagenAssistent.h"

#include <gtest/gtest.h>

using namespace servicesfixture;

TEST(AnlagenAssistent, PageOrder) {
  TAssistentAuswahl a;
  a.Modus = amH;
  EXPECT_EQ(NextPage(0, a), 2);  // no heating rows yet
  EXPECT_EQ(PriorPage(2, a), 0);
  EXPECT_EQ(NextPage(2, a), 2);  // neither box checked
  a.Kreis = true;
  EXPECT_EQ(NextPage(2, a), 3);
  EXPECT_EQ(NextPage(3, a), 12);
  EXPECT_EQ(PriorPage(12, a), 3);
  a.Erzeugungseinheit = true;
  EXPECT_EQ(NextPage(3, a), 4);
  EXPECT_EQ(PriorPage(4, a), 3);
  EXPECT_EQ(PriorPage(12, a), 4);
  a.EHIsEmpty = false;
  EXPECT_EQ(NextPage(0, a), 1);
  EXPECT_EQ(PriorPage(2, a), 1);
  a.Modus = amReferenz;
  EXPECT_EQ(NextPage(0, a), 12);
  EXPECT_EQ(PriorPage(12, a), 0);
  a.Modus = amPV;
  a.EPVIsEmpty = false;
  EXPECT_EQ(NextPage(0, a), 1);
  EXPECT_EQ(NextPage(1, a), 11);
  EXPECT_EQ(PriorPage(11, a), 1);
  a.Modus = amRLT;
  a.Wohngebaeude = true;
  EXPECT_EQ(AreaPrefix(a), QStringLiteral("WLA"));
}

TEST(AnlagenAssistent, PhotovoltaicPageKeepsTheUserOnIncompleteData) {
  TAssistentAuswahl a;
  a.ModuleCount = QStringLiteral("0");
  a.ModuleArea = QStringLiteral("1,6");
  EXPECT_TRUE(PVSeiteVerlassen(a, true).contains(QStringLiteral("PV-Anlage sind unvollständig, bitte ergänzen")));
  EXPECT_TRUE(PVSeiteVerlassen(a, false).isEmpty());
  a.ModuleCount = QStringLiteral("12");
  EXPECT_TRUE(PVSeiteVerlassen(a, true).isEmpty());
  a.PVSpeicher = true;
  a.PVCapacity = QStringLiteral("0");
  EXPECT_TRUE(PVSeiteVerlassen(a, false).contains(QStringLiteral("PV-Speicher")));
}

TEST(AnlagenAssistent, UniqueNamesGiveEveryRenamedRowAFreeSuffix) {
  TPrjTables2 s;
  Row(s, 100, 3, 2, 1, QStringLiteral("H - Erzeugungseinheit"));
  EXPECT_EQ(FindOrAddTechnikEntry(s.CalcEnergieTabelle, QStringLiteral("H - Erzeugungseinheit")), QStringLiteral("H - Erzeugungseinheit 2"));
  EXPECT_EQ(Value(s.CalcEnergieTabelle, QStringLiteral("H - Erzeugungseinheit 1"), "ID").toInt(), 100);
  Row(s, 101, 3, 2, 1, QStringLiteral("H - Erzeugungseinheit 2"));
  // The name is free again.
  EXPECT_EQ(FindOrAddTechnikEntry(s.CalcEnergieTabelle, QStringLiteral("H - Erzeugungseinheit")), QStringLiteral("H - Erzeugungseinheit"));
  Row(s, 102, 3, 2, 1, QStringLiteral("H - Erzeugungseinheit"));
  // "… 1" and "… 2" are taken: the renamed row gets "… 3", the new one "… 4".
  EXPECT_EQ(FindOrAddTechnikEntry(s.CalcEnergieTabelle, QStringLiteral("H - Erzeugungseinheit")), QStringLiteral("H - Erzeugungseinheit 4"));
  EXPECT_EQ(Value(s.CalcEnergieTabelle, QStringLiteral("H - Erzeugungseinheit 3"), "ID").toInt(), 102);
}

namespace {

struct TRun {
  TPrjTables2 s;
  int next = 1000;
  int anzWE = 1;
  QStringList questions;
  bool answer = true;
  void Run(const TAssistentAuswahl& a) {
    TAssistentTabellen t{s.EnergieTabelle, s.CalcEnergieTabelle, s.ZonenLookup1, anzWE, 0, [this] { return next++; },
                         [this](const QString& q) {
                           questions << q;
                           return answer;
                         }};
    ErzeugeKomponenten(a, t);
  }
  int Count(int typ) {
    int n = 0;
    for (int r = 0; r < s.CalcEnergieTabelle.RecordCount(); ++r)
      if (s.CalcEnergieTabelle.RowValue(r, s.CalcEnergieTabelle.FieldByName(QStringLiteral("Typ")).Index()).toInt() == typ) ++n;
    return n;
  }
};

}  // namespace

TEST(AnlagenAssistent, ResidentialReferenceTechnology) {
  TRun r;
  r.anzWE = 3;
  Zone(r.s, 500, QStringLiteral("Wohnen"), {{"StaticSystem", 1}});
  Zone(r.s, 501, QStringLiteral("Keller"), {{"StaticSystem", 0}});
  Row(r.s, 90, 4, 2, 1, QStringLiteral("Kälte"));
  TAssistentAuswahl a;
  a.Modus = amReferenz;
  a.Wohngebaeude = true;
  r.Run(a);
  TMemTable& t = r.s.CalcEnergieTabelle;
  EXPECT_TRUE(r.questions.isEmpty());
  EXPECT_EQ(r.Count(4), 0);  // the whole table was emptied
  EXPECT_EQ(t.RecordCount(), 22);
  EXPECT_EQ(Value(t, QStringLiteral("H - Erzeuger"), "Zone").toInt(), 2);  // more than two dwellings
  EXPECT_EQ(Value(t, QStringLiteral("H - Erzeuger"), "Energie").toInt(), 2);  // natural gas, as the law's reference building
  EXPECT_EQ(Value(t, QStringLiteral("TW - Speicher"), "Zone").toInt(), 500);
  EXPECT_EQ(Value(t, QStringLiteral("H - Verteilung S"), "ZoneList").toString(), QStringLiteral(";500;"));
  EXPECT_EQ(Value(t, QStringLiteral("TW - Erzeuger"), "UID"), Value(t, QStringLiteral("H - Erzeuger"), "ID"));
  EXPECT_TRUE(Value(t, QStringLiteral("H - Übergabe Wohnen"), "ID").isValid());
  EXPECT_FALSE(Value(t, QStringLiteral("H - Übergabe Keller"), "ID").isValid());
  EXPECT_TRUE(Value(t, QStringLiteral("TW - Zirkulationspumpe"), "ID").isValid());
  EXPECT_TRUE(Value(t, QStringLiteral("WLA - Übergabe Keller"), "ID").isValid());
  for (int row = 0; row < t.RecordCount(); ++row) EXPECT_EQ(t.RowValue(row, t.FieldByName(QStringLiteral("Baujahr")).Index()).toInt(), 2026);

  // A house whose zones have no ventilation system gets no ventilation unit and circuit: the
  // circuit without a transfer stopped the calculation.
  TRun none;
  Zone(none.s, 500, QStringLiteral("Wohnen"), {{"StaticSystem", 1}, {"VentilationType", 4}});
  none.Run(a);
  EXPECT_EQ(none.Count(2), 0);
  EXPECT_TRUE(Value(none.s.CalcEnergieTabelle, QStringLiteral("H - Übergabe Wohnen"), "ID").isValid());
}

// A non-residential building gets the hot-water plant only when a zone has a hot-water demand: a
// circuit without a transfer stopped the calculation.
TEST(AnlagenAssistent, NonResidentialReferenceTechnologyWritesHotWaterForZonesThatNeedIt) {
  TAssistentAuswahl a;
  a.Modus = amReferenz;
  TRun none;
  Zone(none.s, 500, QStringLiteral("Büro"), {{"StaticSystem", 1}, {"DHWProfile", "dhw00_NoDemand"}});
  none.Run(a);
  EXPECT_EQ(none.Count(1), 0);
  EXPECT_TRUE(Value(none.s.CalcEnergieTabelle, QStringLiteral("H - Übergabe Büro"), "ID").isValid());

  TRun one;
  Zone(one.s, 500, QStringLiteral("Büro"), {{"StaticSystem", 1}, {"DHWProfile", "dhw00_NoDemand"}});
  Zone(one.s, 501, QStringLiteral("Kantine"), {{"StaticSystem", 1}, {"DHWProfile", "dhw11_Canteen"}});
  one.Run(a);
  TMemTable& t = one.s.CalcEnergieTabelle;
  EXPECT_EQ(one.Count(1), 10);
  EXPECT_EQ(Value(t, QStringLiteral("TW - Übergabe Kantine"), "Zone").toInt(), 501);
  EXPECT_EQ(Value(t, QStringLiteral("TW - Übergabe Kantine"), "SBNr"), Value(t, QStringLiteral("TW - Kreis"), "ID"));
  EXPECT_FALSE(Value(t, QStringLiteral("TW - Übergabe Büro"), "ID").isValid());
}

TEST(AnlagenAssistent, CoolingTransfersAndDeletionQuestion) {
  TRun r;
  Zone(r.s, 500, QStringLiteral("Büro"));
  TAssistentAuswahl a;
  a.Modus = amK;
  a.Kreis = true;
  a.Cool = 2;
  a.Direkt = false;
  a.IndirektArt = 2;
  a.ZonenK = {{500, QStringLiteral("Büro"), true}};
  r.Run(a);
  r.Run(a);
  TMemTable& t = r.s.CalcEnergieTabelle;
  EXPECT_EQ(Value(t, QStringLiteral("Übergabe Büro 1"), "I1").toInt(), 1);
  // Each circuit's pump drives the distribution made with it.
  EXPECT_EQ(Value(t, QStringLiteral("K - Pumpe 1"), "UID"), Value(t, QStringLiteral("K - Verteilung 1"), "ID"));
  EXPECT_EQ(Value(t, QStringLiteral("K - Pumpe 2"), "UID"), Value(t, QStringLiteral("K - Verteilung 2"), "ID"));
  {
    // The circuit of an air-handling unit's cooling coil.
    TRun coil;
    TAssistentAuswahl k = a;
    k.Cool = 1;
    coil.Run(k);
    TMemTable& rows = coil.s.CalcEnergieTabelle;
    ASSERT_TRUE(Value(rows, QStringLiteral("K - Verteilung"), "ID").isValid());
    EXPECT_EQ(Value(rows, QStringLiteral("K - Pumpe"), "UID"), Value(rows, QStringLiteral("K - Verteilung"), "ID"));
  }
  EXPECT_TRUE(Value(t, QStringLiteral("Übergabe Büro 2"), "ID").isValid());
  EXPECT_TRUE(Value(t, QStringLiteral("K - Kreis 2"), "ID").isValid());
  a.EKIsEmpty = false;
  a.Loeschen = true;
  r.answer = false;
  r.Run(a);
  ASSERT_EQ(r.questions.size(), 1);
  EXPECT_EQ(r.questions[0], QStringLiteral("Sollen alle Einträge des Typs \"Kälte\" wirklich gelöscht werden?"));
  EXPECT_EQ(r.Count(4), 12);  // "Nein" keeps the rows, the new ones come all the same
  r.answer = true;
  r.Run(a);
  EXPECT_EQ(r.Count(4), 4);
}
