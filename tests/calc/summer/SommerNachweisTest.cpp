// Summer heat protection by the sun-input method and the sun-protection factor of a window slot.
#include <gtest/gtest.h>

#include "calc/summer/SommerNachweis.h"
#include "memtable/MemTable.h"
#include "project/tables/PrjTables2.h"
#include "shared/Exceptions.h"

namespace {

struct TRoom {
  TPrjTables2 t;
  TMemTable& raum = t.RaumTabelle;

  TRoom(double flaeche = 20, int nLuft = 0, int bauart = 2) {
    raum.Append();
    raum.FieldByName("ID").SetAsInteger(500);
    raum.FieldByName("Bauteilname").SetAsString(QStringLiteral("Wohnen"));
    raum.FieldByName("Flaeche").SetAsFloat(flaeche);
    raum.FieldByName("NLuft2").SetAsInteger(nLuft);
    raum.FieldByName("Bauteiltyp").SetAsInteger(bauart);
    raum.Post();
  }
  // A window of area aw in slot `slot`, in an element of tilt and orientation, glazing g.
  void Window(int slot, double aw, double g, double neigung, int ausrichtung, double fc = 1, int glazing = 1) {
    const int id = 100 + slot;
    t.FlaechenTabelle.Append();
    t.FlaechenTabelle.FieldByName("ID").SetAsInteger(id + 10);
    t.FlaechenTabelle.FieldByName("Bauteilname").SetAsString(QStringLiteral("Wand %1").arg(slot));
    t.FlaechenTabelle.FieldByName("Flaeche").SetAsFloat(12);
    t.FlaechenTabelle.FieldByName("Neigung").SetAsFloat(neigung);
    t.FlaechenTabelle.FieldByName("Ausrichtung").SetAsInteger(ausrichtung);
    t.FlaechenTabelle.Post();
    t.FAufbauTabelle.Append();
    t.FAufbauTabelle.FieldByName("ID").SetAsInteger(id + 20);
    t.FAufbauTabelle.FieldByName("Bauteilname").SetAsString(QStringLiteral("Verglasung %1").arg(slot));
    t.FAufbauTabelle.FieldByName("G").SetAsFloat(g);
    t.FAufbauTabelle.FieldByName("tD65").SetAsFloat(0.8);
    t.FAufbauTabelle.FieldByName("ENEVGlazingType").SetAsInteger(glazing);
    t.FAufbauTabelle.Post();
    t.FensterTabelle.Append();
    t.FensterTabelle.FieldByName("ID").SetAsInteger(id);
    t.FensterTabelle.FieldByName("Bauteilname").SetAsString(QStringLiteral("Fenster %1").arg(slot));
    t.FensterTabelle.FieldByName("Flaeche").SetAsFloat(aw);
    t.FensterTabelle.FieldByName("BauteilNr").SetAsInteger(id + 10);
    t.FensterTabelle.FieldByName("AufbauID").SetAsInteger(id + 20);
    t.FensterTabelle.Post();
    raum.Edit();
    raum.FieldByName(QStringLiteral("FID%1").arg(slot)).SetAsInteger(id);
    raum.FieldByName(QStringLiteral("Aw%1").arg(slot)).SetAsFloat(aw);
    raum.FieldByName(QStringLiteral("Fc%1").arg(slot)).SetAsFloat(fc);
    raum.Post();
  }
  std::pair<double, double> Calc(int region = 2, TPrjMode mode = prjWG, TSommerAnteile* s = nullptr) {
    double sv = -1, sm = -1;
    CalcSommer(raum, t.CalcFlaechenTabelle, t.CalcFensterTabelle, t.CalcFAufbauTabelle, mode, region, sv, sm, s);
    return {sv, sm};
  }
};

}  // namespace

// Living room of 20 m² in region B, no increased night ventilation, medium construction, one
// south window of 4 m² with g = 0,6. Hand calculation after DIN 4108-2:2013-02, 8.3:
// S_vorh = A_w · g · F_c / A_G; f_WG = 4 / 20 = 0,2; S1 = 0,067; S2 = 0,060 − 0,231 · 0,2 = 0,0138;
// S3..S6 = 0; S_zul = 0,0808.
TEST(CalcSommer, SouthRoomWithAndWithoutExternalBlinds) {
  TRoom without;
  without.Window(1, 4, 0.6, 90, 1, 1.0);
  auto [sv, sm] = without.Calc();
  EXPECT_NEAR(sv, 0.12, 1e-6);
  EXPECT_NEAR(sm, 0.0808, 1e-6);
  EXPECT_GT(sv, sm);  // not fulfilled

  TRoom blinds;
  blinds.Window(1, 4, 0.6, 90, 1, 1.0);
  // "außen, Jalousien" on glazing with g > 0,40: Fc 0,25 without correction.
  blinds.raum.Edit();
  ASSERT_TRUE(SonnenschutzGewaehlt(blinds.raum, 1, 7, blinds.t.CalcFensterTabelle, blinds.t.CalcFAufbauTabelle));
  blinds.raum.Post();
  EXPECT_NEAR(blinds.raum.FieldByName("Fc1").AsFloat(), 0.25, 1e-6);
  auto [sv2, sm2] = blinds.Calc();
  EXPECT_NEAR(sv2, 0.03, 1e-6);
  EXPECT_NEAR(sm2, 0.0808, 1e-6);
  EXPECT_LE(sv2, sm2);  // fulfilled

  const TSommerAnzeige a = SommerRaumAnzeige(blinds.raum, blinds.t.CalcFlaechenTabelle, blinds.t.CalcFensterTabelle,
                                             blinds.t.CalcFAufbauTabelle, prjWG, 2);
  EXPECT_EQ(a.Svorh, QStringLiteral("0,030"));
  EXPECT_EQ(a.Smax, QStringLiteral("0,081"));
  EXPECT_EQ(a.Verdict, QStringLiteral("Nachweis erfüllt"));
}

TEST(CalcSommer, SharesOfThePermissibleValue) {
  {  // no windows: S1 + S2 only, passive cooling adds S6
    TRoom r(20, 1, 2);
    r.raum.Edit();
    r.raum.FieldByName("bPassiveCooling").SetAsBoolean(true);
    r.raum.Post();
    TSommerAnteile s;
    auto [sv, sm] = r.Calc(2, prjWG, &s);
    EXPECT_EQ(sv, 0);
    EXPECT_NEAR(s.S1, 0.103, 1e-6);
    EXPECT_NEAR(s.S2, 0.06, 1e-9);
    EXPECT_EQ(s.S4, 0);
    EXPECT_EQ(s.S5, 0);
    EXPECT_NEAR(s.S6, 0.04, 1e-9);
    EXPECT_NEAR(sm, 0.103 + 0.06 + 0.04, 1e-6);
  }
  {  // roof window facing north counts as tilted, vertical north window as north; g 0,40 for S3
    TRoom r;
    r.Window(1, 2, 0.40, 45, 8);
    r.Window(2, 2, 0.41, 90, 8);
    TSommerAnteile s;
    r.Calc(2, prjWG, &s);
    EXPECT_NEAR(s.S3, 0.03 * 0.5, 1e-6);
    EXPECT_NEAR(s.S4, -0.035 * 0.5, 1e-6);
    EXPECT_NEAR(s.S5, 0.1 * 0.5, 1e-6);
  }
  {  // no climate region: no S1; non-residential S2 and S1 table
    TRoom r;
    r.Window(1, 4, 0.6, 90, 1);
    TSommerAnteile s;
    r.Calc(0, prjNWG, &s);
    EXPECT_EQ(s.S1, 0);
    EXPECT_NEAR(s.S2, 0.03 - 0.115 * 0.2, 1e-6);
    EXPECT_NEAR(SommerS1(false, 3, 0, 1), 0.0, 1e-9);
    EXPECT_NEAR(SommerS1(false, 1, 2, 3), 0.170, 1e-6);
  }
}

TEST(CalcSommer, Refusals) {
  {
    TRoom r;
    r.Window(1, 4, 0.6, 90, 1);
    r.t.FAufbauTabelle.First();
    r.t.FAufbauTabelle.Delete();
    try {
      r.Calc();
      FAIL();
    } catch (const EGUIException& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("sommerlicher WS Raum \"Wohnen\": Fenster Fenster 1 ist kein Aufbau zugeordnet!"));
    }
  }
  {  // windows but no floor area: refused, not S_vorh = 0
    TRoom r(0);
    r.Window(1, 4, 0.6, 90, 1);
    try {
      r.Calc();
      FAIL();
    } catch (const EGUIException& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Raum \"Wohnen\": Die Nettofläche muss sinnvoll eingegeben werden."));
    }
  }
  {  // outside the S1 table
    TRoom r(20, 3, 2);
    EXPECT_THROW(r.Calc(), EGUIException);
    TRoom r2;
    EXPECT_THROW(r2.Calc(4), EGUIException);
  }
  {  // the display shows the failure and no verdict
    TRoom r(0);
    r.Window(1, 4, 0.6, 90, 1);
    const TSommerAnzeige a = SommerRaumAnzeige(r.raum, r.t.CalcFlaechenTabelle, r.t.CalcFensterTabelle, r.t.CalcFAufbauTabelle, prjWG, 2);
    EXPECT_FALSE(a.HasVerdict);
    EXPECT_TRUE(a.Verdict.isEmpty());
    EXPECT_TRUE(a.Fehler.contains(QStringLiteral("Nettofläche")));
  }
}

// A window linked by its ID alone: its area comes from the window record; a window that would let
// no sun in (no area, no g, Fc 0) is refused instead of proving the room by S_vorh = 0.
TEST(CalcSommer, WindowLinkedByIDAlone) {
  {
    TRoom r;
    r.Window(1, 4, 0.6, 90, 1, 1.0);
    r.raum.Edit();
    r.raum.FieldByName("Aw1").Clear();
    r.raum.Post();
    auto [sv, sm] = r.Calc();
    EXPECT_NEAR(sv, 4 * 0.6 / 20, 1e-6);
    EXPECT_NEAR(sm, 0.0808, 1e-6);
  }
  struct TCase {
    const char* what;
    double aw, g, fc;
    const char* text;
  } cases[] = {{"no area", 0, 0.6, 1, "Fenster Fenster 1 hat keine Fensterfläche."},
               {"no g", 4, 0, 1, "Fenster Fenster 1: Für den Fensteraufbau ist kein g-Wert eingetragen."},
               {"Fc 0", 4, 0.6, 0, "Fenster Fenster 1: Der Abminderungsfaktor Fc muss größer als 0 und höchstens 1 sein."}};
  for (const TCase& c : cases) {
    TRoom r;
    r.Window(1, c.aw, c.g, 90, 1, c.fc);
    const TSommerAnzeige a = SommerRaumAnzeige(r.raum, r.t.CalcFlaechenTabelle, r.t.CalcFensterTabelle, r.t.CalcFAufbauTabelle, prjWG, 2);
    EXPECT_FALSE(a.HasVerdict) << c.what;
    EXPECT_TRUE(a.Verdict.isEmpty()) << c.what;
    EXPECT_EQ(a.Fehler, QStringLiteral("sommerlicher WS Raum \"Wohnen\": ") + QString::fromUtf8(c.text)) << c.what;
  }
}

// The kinds the room holds set the slots' Fc before it is stored, also when they were chosen in the
// grid and not in the page's boxes (the room kept Fc 1,0 under "außen, Jalousien").
TEST(Sonnenschutz, KindsOfTheRoomSetFcBeforeItIsStored) {
  TRoom r;
  r.Window(1, 6, 0.5, 90, 1, 1.0);
  r.raum.Edit();
  r.raum.FieldByName("FcTyp1").SetAsInteger(8);  // "außen, Jalousien"
  r.raum.FieldByName("FcTyp2").SetAsInteger(2);  // "freie Eingabe Fc": kept
  r.raum.FieldByName("Fc2").SetAsFloat(0.42);
  r.raum.FieldByName("FcTyp3").SetAsInteger(40);  // outside the list: "ohne Sonnenschutz"
  r.raum.FieldByName("Fc3").SetAsFloat(0.5);
  SonnenschutzVorDemSpeichern(r.raum, r.t.CalcFensterTabelle, r.t.CalcFAufbauTabelle);
  r.raum.Post();
  EXPECT_DOUBLE_EQ(r.raum.FieldByName("Fc1").AsFloat(), 0.25);
  EXPECT_NEAR(r.raum.FieldByName("Fc2").AsFloat(), 0.42, 1e-6);
  EXPECT_DOUBLE_EQ(r.raum.FieldByName("Fc3").AsFloat(), 1.0);
}

TEST(SommerAnzeige, SimulationResultAndEqualSunInput) {
  TRoom r;
  r.raum.Edit();
  r.raum.FieldByName("bUseSimulation").SetAsBoolean(true);
  r.raum.FieldByName("OverTempExist").SetAsFloat(120.4);
  r.raum.FieldByName("OverTempMax").SetAsFloat(120.4);
  r.raum.Post();
  TSommerAnzeige a = SommerRaumAnzeige(r.raum, r.t.CalcFlaechenTabelle, r.t.CalcFensterTabelle, r.t.CalcFAufbauTabelle, prjWG, 2);
  EXPECT_EQ(a.Svorh, QStringLiteral("120"));
  EXPECT_TRUE(a.Erfuellt);
  EXPECT_EQ(a.Nachweis, QStringLiteral("Nachweis durch Simulation"));
}

TEST(Sonnenschutz, FcByKindAndGlazing) {
  struct Case {
    int item;
    double g;
    int glazing;
    double fc;
  } cases[] = {{7, 0.40, 1, 0.30}, {7, 0.50, 1, 0.25}, {2, 0.40, 1, 0.65}, {2, 0.60, 0, 0.65}, {2, 0.60, 5, 0.65},
               {2, 0.60, 1, 0.7},  {4, 0.60, 5, 0.85}, {4, 0.40, 5, 0.9},  {0, 0.60, 1, 1.0},  {8, 0.60, 1, 0.3}};
  for (const Case& c : cases) {
    TRoom r;
    r.Window(1, 2, c.g, 90, 1, 1.0, c.glazing);
    r.raum.Edit();
    EXPECT_TRUE(SonnenschutzGewaehlt(r.raum, 1, c.item, r.t.CalcFensterTabelle, r.t.CalcFAufbauTabelle));
    // The table's two-decimal value itself, which the page shows as "0,3" (not 0,300000011920929).
    EXPECT_DOUBLE_EQ(r.raum.FieldByName("Fc1").AsFloat(), c.fc) << c.item << " g " << c.g << " glazing " << c.glazing;
    r.raum.Cancel();
  }
  TRoom r;
  r.raum.Edit();
  r.raum.FieldByName("FID2").SetAsInteger(999);  // names no window: base value
  EXPECT_TRUE(SonnenschutzGewaehlt(r.raum, 2, 7, r.t.CalcFensterTabelle, r.t.CalcFAufbauTabelle));
  EXPECT_NEAR(r.raum.FieldByName("Fc2").AsFloat(), 0.25, 1e-6);
  r.raum.FieldByName("Fc3").SetAsFloat(0.42);
  EXPECT_FALSE(SonnenschutzGewaehlt(r.raum, 3, 1, r.t.CalcFensterTabelle, r.t.CalcFAufbauTabelle));  // free input: unlocked
  EXPECT_NEAR(r.raum.FieldByName("Fc3").AsFloat(), 0.42, 1e-6);
  r.raum.Post();
  // Not editing: the field is not written, but the edit is locked.
  EXPECT_TRUE(SonnenschutzGewaehlt(r.raum, 2, 0, r.t.CalcFensterTabelle, r.t.CalcFAufbauTabelle));
  EXPECT_NEAR(r.raum.FieldByName("Fc2").AsFloat(), 0.25, 1e-6);
}
