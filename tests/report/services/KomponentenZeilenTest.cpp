// Result lines of single components over hand-made kernel objects: the lines a writer leaves
// out or adds by the component's codes and switches.
#include "kernel/Kernel.h"
#include "report/services/HeizungKapitel.h"
#include "report/services/StromKapitel.h"
#include "report/services/WarmwasserKapitel.h"

#include <gtest/gtest.h>

using namespace technikbericht;

namespace {

struct TLauf {
  kernel::TDIN18599BuildingPtr b = kernel::TDIN18599Building::New(nullptr);
  TAusgabeWriter A{outWP};
  TCalcStores stores;
  TTechnikKontext k{A, stores};
  QString Text() { return A.TextMemo().Body()->toPlainText(); }
};

}  // namespace

TEST(KomponentenZeilen, SolarPumpLinesOnlyWithTypeDataThatAsksForThem) {
  struct Case {
    int type;  // 0 none, 1 standard pump (true), 2 own pump values (false)
    bool months;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
    TLauf l;
    auto unit = l.b->Create("unitDHW_", "unitDHW_1", "TW");
    auto solar = unit->Create("wgen4_", "wgen4_2", "Solar");
    kernel::TKernelObjectPtr type;
    if (c.type) {
      type = l.b->Create("wgen4Type_", "wgen4Type_2", "Solar");
      type->SetBool("bStandardSolarPump", c.type == 1);
    }
    WriteDHWSolar(l.k, *solar, type.get());
    const QString t = l.Text();
    EXPECT_EQ(t.contains(QStringLiteral("monatliche Betriebsdauer Solarpumpe")), c.months) << c.type;
    EXPECT_EQ(t.count(QStringLiteral(" h\n")), c.months ? 12 : 0) << c.type;
    EXPECT_FALSE(t.contains(QStringLiteral("externe Simulationsrechnung")));
  }
}

TEST(KomponentenZeilen, StorageVolumesPipeDevicesAndBattery) {
  TLauf l;
  auto unit = l.b->Create("unitDHW_", "unitDHW_1", "TW");
  auto storage = unit->Create("wstor_", "wstor_3", "Speicher");
  auto type = l.b->Create("wstorType_", "wstorType_3", "Speicher");
  type->SetInteger("iKindCode", 1);
  storage->SetUserValue("fV_standby", 120);
  storage->SetUserValue("fV_solar", 180);
  WriteDHWStorage(l.k, *storage, type.get());
  EXPECT_TRUE(l.Text().contains(QStringLiteral("Speichervolumen Bereitschaftsteil VS,aux:\t120 l")));
  EXPECT_TRUE(l.Text().contains(QStringLiteral("Speichervolumen Solarteil VS,sol:\t180 l")));
  EXPECT_FALSE(l.Text().contains(QStringLiteral("Speichervolumen VS:")));
  // A storage without an entered volume is not printed as one of 0 l.
  for (double v : {0.0, 300.0}) {
    TLauf s;
    auto u = s.b->Create("unitDHW_", "unitDHW_1", "TW");
    auto st = u->Create("wstor_", "wstor_3", "Speicher");
    auto ty = s.b->Create("wstorType_", "wstorType_3", "Speicher");
    st->SetUserValue("fV_S", v);
    WriteDHWStorage(s.k, *st, ty.get());
    EXPECT_TRUE(s.Text().contains(v > 0 ? QStringLiteral("Speichervolumen VS:\t300 l") : QStringLiteral("Speichervolumen VS:\tnicht eingegeben")))
        << s.Text().toStdString();
    EXPECT_FALSE(s.Text().contains(QStringLiteral("\t0 l")));
  }
  // The standard volume the calculation took for it is printed as such, for a bivalent solar
  // storage too (as one volume: the calculation takes no parts).
  for (const auto& [kind, line] : {std::pair{0, "Speichervolumen VS:\t135 l (Standardwert nach DIN V 18599-12 Tabelle 54)"},
                                   std::pair{1, "Speichervolumen VS:\t135 l (Standardwert: bivalenter Solarspeicher nach dem Tabellenverfahren der DIN V 18599-12)"}}) {
    TLauf s;
    auto u = s.b->Create("unitDHW_", "unitDHW_1", "TW");
    auto st = u->Create("wstor_", "wstor_3", "Speicher");
    auto ty = s.b->Create("wstorType_", "wstorType_3", "Speicher");
    ty->SetInteger("iKindCode", kind);
    u->Sub("Results").SetResultSingle("fV_S", 134.6);
    u->Sub("Results").SetResultBool("bV_S_Standard", true);
    WriteDHWStorage(s.k, *st, ty.get());
    EXPECT_TRUE(s.Text().contains(QString::fromUtf8(line))) << s.Text().toStdString();
    EXPECT_FALSE(s.Text().contains(QStringLiteral("Solarteil"))) << s.Text().toStdString();
  }

  // The device count only for branch pipes of a decentral distribution.
  for (int central : {0, 1}) {
    TLauf p;
    auto c = p.b->Create("circDHW_", "circDHW_4", "Kreis");
    auto d = c->Create("distDHW_", "distDHW_4", "Verteilung");
    d->SetInteger("iCentral", central);
    auto pipe = d->Create("pipeDHWA_", "pipeDHWA_5", "Stich");
    pipe->SetInteger("iPipeKind", 2);
    pipe->SetUserValue("in_Devices", 6);
    pipe->SetUserValue("fLength", 12.5);
    WriteDHWPipe(p.k, *pipe, *d);
    EXPECT_EQ(p.Text().contains(QStringLiteral("Anzahl der dezentralen Geräte ndez:\t6")), central == 1);
    EXPECT_TRUE(p.Text().contains(QStringLiteral("Länge der Leitung L:\t12,5 m")));
  }

  // The battery: the other capacity when the effective one is 0; the notice outside free calculations.
  struct Case {
    double c1;
    TBerechnungsModus modus;
    const char* capacity;
    bool notice;
  };
  for (const Case c : {Case{0, modeGEG, "7,5", true}, Case{0.0002, modeFree, "0,0", false}}) {
    TLauf r;
    auto bat = r.b->Create("Bat_", "Bat_9", "Akku");
    bat->SetSingle("fValue1", c.c1);
    bat->SetSingle("fValue2", 7.5);
    r.k.Modus = c.modus;
    WriteBattery(r.k, *bat);
    EXPECT_TRUE(r.Text().contains(QStringLiteral("effektive Nutzungskapazität des Akkumulators Ceff:\t") + QLatin1String(c.capacity)))
        << r.Text().toStdString();
    EXPECT_EQ(r.Text().contains(QStringLiteral("Hinweis: Ein Stromspeicher wirkt sich")), c.notice);
  }
}

TEST(KomponentenZeilen, FuelCellWritesSevenLinesAndConstantsOfTheCHPPlant) {
  for (int kind : {4, 0}) {
    TLauf l;
    auto unit = l.b->Create("unitH_", "unitH_1", "H");
    auto chp = unit->Create("hgen7_", "hgen7_2", "KWK");
    chp->SetInteger("iCHPKind", kind);
    l.k.Tabellen = nullptr;
    WriteCHP(l.k, *chp);
    const QString t = l.Text();
    if (kind == 4) {
      EXPECT_EQ(t.count(QLatin1Char('\n')), 7) << t.toStdString();
      EXPECT_TRUE(t.contains(QStringLiteral("berechneter Primärenergiefaktor der Brennstoffzelle")));
    } else {
      EXPECT_TRUE(t.contains(QStringLiteral("Primärenergiefaktor Verdrängungsstrom fp:\t2,80")));
      EXPECT_TRUE(t.contains(QStringLiteral("Emissionsfaktor Verdrängungsstrom:\t860 g/kWh")));
      EXPECT_FALSE(t.contains(QStringLiteral("Mikro-KWK")));
    }
  }
}
