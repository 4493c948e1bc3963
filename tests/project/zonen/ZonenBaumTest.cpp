// The zone and lighting trees built from a variant's tables, and the enabling rules of the zone
// and lighting record editors.
#include <gtest/gtest.h>

#include "memtable/MemField.h"
#include "project/state/ProjektZustand.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/zonen/Geschosse.h"
#include "project/zonen/ZonenBaum.h"
#include "project/zonen/ZonenSteuerung.h"
#include "project/zonen/ZonenDialogRegeln.h"
#include "project/zonen/CharakteristischeMasse.h"
#include "inilist/IniList.h"

namespace {

// Holds one fresh in-memory project per test. The tests write records into the tables of variant 0
// and hand those tables to the tree builders, so no file or window is involved. InitNewProjekt
// runs in the constructor, after z has received the project mode, because the records a new
// project starts with come from that call.
class Baum : public ::testing::Test {
protected:
  explicit Baum(TPrjMode mode = prjWG) : z(mode) { z.InitNewProjekt({}); }
  TPrjTables2& S() { return *z.Slots.Slot(0); }
  // Appends one record to the table of the given kind in variant 0 and returns its ID, which the
  // caller stores in link columns such as "Zone" or "BauteilNr". One counter serves the different
  // kinds, so a zone, a room and a wall added here have different IDs and a link read from the
  // wrong column cannot match by accident. The keys of values must be field names of that table.
  int Add(int kind, const QVariantMap& values) {
    TMemTable& t = *z.Slots.GetVarTable(0, kind);
    t.Append();
    t.FieldByName("ID").SetAsInteger(next);
    for (auto it = values.begin(); it != values.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
    t.Post();
    return next++;
  }
  // Writes the storey count into the variant record with Nr 0. The ASSERT leaves only this helper,
  // not the calling test, which is why the caller checks the count again through AnzahlGeschosse.
  void SetNG(int ng) {
    TMemTable& v = z.PTabellen.VariantenTabelle;
    ASSERT_TRUE(v.Locate("Nr", 0));
    v.Edit();
    v.FieldByName("NG").SetAsInteger(ng);
    v.Post();
  }
  // Searches the direct children only, by the text in column 0. The pointer refers into the tree
  // itself, so it is valid as long as the node list it came from is alive and unchanged.
  const TBaumKnoten* Child(const TBaumKnoten& k, const QString& text) {
    for (const TBaumKnoten& c : k.Kinder)
      if (c.Wert(0).toString() == text) return &c;
    return nullptr;
  }
  TProjektZustand z;
  int next = 100;
};

class BaumNWG : public Baum {
protected:
  BaumNWG() : Baum(prjNWG) {}
};

TEST_F(Baum, ResidentialAirVolumeByStoreys) {
  TMemTable& zonen = S().ZonenTabelle;
  // This zone is not added by the test: it is part of what InitNewProjekt creates for a
  // residential project.
  ASSERT_TRUE(zonen.Locate("Bezeichnung", "Wohnbereich"));
  zonen.Edit();
  zonen.FieldByName("Volumen").SetAsFloat(500);
  zonen.FieldByName("LVolumen").SetAsFloat(350);
  zonen.Post();
  struct {
    int ng;
    bool buildingAir;
    // The gross volume is 500. Four storeys give 500 x 0,8 = 400 and three give 500 x 0,76 = 380.
    // With the building air volume switched on the factor no longer applies and the stored
    // LVolumen of 350 is shown, even with four storeys.
    double v;
  } cases[] = {{4, false, 400}, {3, false, 380}, {4, true, 350}};
  for (const auto& c : cases) {
    SetNG(c.ng);
    EXPECT_EQ(AnzahlGeschosse(z.PTabellen, 0), c.ng);
    TZonenBaumEingabe in;
    in.NG = AnzahlGeschosse(z.PTabellen, 0);
    in.CalcBuildingAirVolume = c.buildingAir;
    const auto nodes = BuildZonenTree(S(), in);
    ASSERT_EQ(nodes.size(), 1u);
    // The factor makes this a rounded floating-point product, hence the tolerance. The gross
    // volume below is passed through unchanged and can be compared exactly.
    EXPECT_NEAR(nodes[0].Wert(tlV).toDouble(), c.v, 1e-9) << c.ng;
    EXPECT_EQ(nodes[0].Wert(tlVe).toDouble(), 500);
    // A heated residential zone: heating and hot water symbols, ventilation unless "keine WLA".
    EXPECT_EQ(nodes[0].Wert(tlH).toInt(), 1);
    EXPECT_EQ(nodes[0].Wert(tlTW).toInt(), 2);
  }
}

TEST_F(BaumNWG, ZoneChildrenAndVolumesOfRooms) {
  const int zone = Add(kindZonen, {{"Bezeichnung", "Büro"}, {"Volumen", 300.0}, {"LVolumen", 240.0}, {"ANGF", 100.0},
                                   {"StaticSystem", 0}, {"AirConditioning", 3}});
  Add(kindZonen, {{"Bezeichnung", "Lager"}, {"Volumen", 100.0}, {"LVolumen", 80.0}, {"ANGF", 30.0}});
  Add(kindRoom, {{"Bauteilname", "R1"}, {"Zone", zone}, {"UseGeometry", true}, {"Volumen", 50.0}, {"LVolumen", 40.0}, {"ANGF", 20.0}});
  Add(kindRoom, {{"Bauteilname", "R2"}, {"Zone", zone}, {"UseGeometry", true}, {"Volumen", 25.0}, {"LVolumen", 20.0}, {"ANGF", 10.0}});
  // R3 has UseGeometry off. Its 999 must stay out of the sums, yet the room still has to appear
  // among the rooms of the zone.
  Add(kindRoom, {{"Bauteilname", "R3"}, {"Zone", zone}, {"UseGeometry", false}, {"Volumen", 999.0}});
  const int wall = Add(kindFlaechen, {{"Bauteilname", "Wand Süd"}, {"Zone innen", zone}, {"Flaeche", 1234.5}});
  // A window has no zone of its own here. It reaches the tree through BauteilNr, as a child of its
  // wall.
  Add(kindFenster, {{"Bauteilname", "F1"}, {"BauteilNr", wall}, {"Flaeche", 2.0}});
  const int licht = Add(kindBeleuchtung, {{"Bezeichnung", "Büro hell"}, {"Zone", zone}, {"Flaeche", 80.0}});
  TMemTable& f = S().FlaechenTabelle;
  // The wall was added before the lighting area existed, so its BeleuchtungID can only be filled
  // in afterwards, by editing the record.
  ASSERT_TRUE(f.Locate("ID", wall));
  f.Edit();
  f.FieldByName("BeleuchtungID").SetAsInteger(licht);
  f.Post();

  TZonenBaumEingabe in;
  // The builder receives the project mode through its input, apart from the tables, so a
  // non-residential test has to set it here as well as in the fixture.
  in.PrjMode = prjNWG;
  const auto nodes = BuildZonenTree(S(), in);
  ASSERT_EQ(nodes.size(), 2u);
  const TBaumKnoten& buero = nodes[0];
  EXPECT_EQ(buero.Data.toInt(), zone);
  EXPECT_EQ(buero.Wert(tlVe).toDouble(), 375);  // zone + the two rooms with geometry
  // This is the air volume 240 + 40 + 20 from LVolumen, not the zone's own gross volume, which
  // happens to be 300 too. The floor area adds up the same way: 100 + 20 + 10 = 130.
  EXPECT_EQ(buero.Wert(tlV).toDouble(), 300);
  EXPECT_EQ(buero.Wert(tlAngf).toDouble(), 130);
  EXPECT_EQ(buero.Wert(tlH).toInt(), 1);    // air conditioning with heating
  EXPECT_EQ(buero.Wert(tlRLT).toInt(), 3);
  EXPECT_EQ(buero.Wert(tlK).toInt(), 4);
  const TBaumKnoten* rooms = Child(buero, "enthaltene Räume");
  ASSERT_TRUE(rooms);
  // All three rooms are listed, R3 included: UseGeometry decides about the sums, not about
  // membership.
  EXPECT_EQ(rooms->Kinder.size(), 3u);
  const TBaumKnoten* elements = Child(buero, "Bauteile und Fenster");
  ASSERT_TRUE(elements);
  // One entry, because the window hangs below the wall and not beside it. The wall's area is a
  // finished German text with thousands point and two decimals.
  ASSERT_EQ(elements->Kinder.size(), 1u);
  EXPECT_EQ(elements->Kinder[0].Wert(tlInfo).toString(), "1.234,50");
  ASSERT_EQ(elements->Kinder[0].Kinder.size(), 1u);
  EXPECT_EQ(elements->Kinder[0].Kinder[0].Wert(0).toString(), "F1");
  const TBaumKnoten* areas = Child(buero, "Beleuchtungsbereiche");
  ASSERT_TRUE(areas);
  ASSERT_EQ(areas->Kinder.size(), 1u);
  // The lighting area has one child, matching the one element whose BeleuchtungID points to it.
  EXPECT_EQ(areas->Kinder[0].Kinder.size(), 1u);
  const TBaumKnoten* technik = Child(buero, "Technik");
  ASSERT_TRUE(technik);
  EXPECT_EQ(technik->Kinder.size(), 4u);
  // Only zone nodes carry the zone mark the footer counts.
  EXPECT_EQ(buero.Wert(tlIsZone).toInt(), 1);
  // Other nodes leave the column unset instead of storing 0, so the test asks for an invalid
  // value.
  EXPECT_FALSE(rooms->Wert(tlIsZone).isValid());
}

TEST_F(BaumNWG, LightingTreeFilterAndRoomWiseArea) {
  const int zone = Add(kindZonen, {{"Bezeichnung", "Büro"}});
  const int other = Add(kindZonen, {{"Bezeichnung", "Flur"}});
  const int room = Add(kindRoom, {{"Bauteilname", "R1"}, {"Zone", zone}, {"ANGF", 22.5}});
  // In operation mode 3 the area comes from the linked room, so 22,5 has to win over the 99
  // entered in the record itself.
  Add(kindBeleuchtung, {{"Bezeichnung", "B"}, {"Zone", zone}, {"OperationMode", 3}, {"RoomID", room}, {"Flaeche", 99.0}});
  Add(kindBeleuchtung, {{"Bezeichnung", "A"}, {"Zone", zone}, {"Flaeche", 12.0}});
  Add(kindBeleuchtung, {{"Bezeichnung", "C"}, {"Zone", other}, {"Flaeche", 5.0}});
  // No room has the ID 9999. The record must stay in the tree with an area of 0,00 and must not
  // fall back to another value.
  Add(kindBeleuchtung, {{"Bezeichnung", "D"}, {"Zone", zone}, {"OperationMode", 3}, {"RoomID", 9999}});

  // A zone ID of 0 means no filter, so both zones appear. The records were added as B, A, C, D;
  // below "Büro" they come out as A, B, D, with C under "Flur".
  auto all = BuildBeleuchtungTree(S(), 0);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].Wert(tlLightBezeichnung).toString(), "Zone Büro");
  // The zone nodes only group the lighting areas here and are therefore not enabled.
  EXPECT_FALSE(all[0].Enabled);
  ASSERT_EQ(all[0].Kinder.size(), 3u);
  EXPECT_EQ(all[0].Kinder[0].Wert(0).toString(), "A");  // sorted by name
  EXPECT_EQ(all[0].Kinder[1].Wert(tlLightFlaeche).toString(), "22,50");  // the room's net floor area
  EXPECT_EQ(all[0].Kinder[2].Wert(tlLightFlaeche).toString(), "0,00");   // its room is gone
  EXPECT_EQ(all[0].Kinder[0].Wert(tlLightIntTyp).toInt(), int(lkBereich));

  auto filtered = BuildBeleuchtungTree(S(), other);
  ASSERT_EQ(filtered.size(), 1u);
  EXPECT_EQ(filtered[0].Wert(0).toString(), "Zone Flur");
}

TEST(ZonenSteuerung, ConditioningRules) {
  // The same selection is carried through the whole test and changed a field at a time, so each
  // block also depends on what the earlier ones left in it. With neither a static system nor air
  // conditioning the zone counts as unconditioned.
  TZonenWahl w;
  w.PrjMode = prjNWG;
  w.Modus = modeGEG;
  w.StaticSystem = 0;
  w.AirConditioning = 0;
  w.VentilationType = 0;
  TZonenFreigabe f = ZoneConditionChange(w);
  EXPECT_TRUE(f.TypeUnconditioned);
  EXPECT_FALSE(f.Conditioned);
  EXPECT_FALSE(f.TabRLTVisible);
  EXPECT_TRUE(f.SwitchToCondition);

  w.AirConditioning = 3;
  // Ventilation type 1 is extract air only. The supply air then has to flow over from another
  // zone, so the link to that zone is enabled with its own caption. Type 2 has both air streams
  // and needs no link.
  w.VentilationType = 1;
  f = ZoneConditionChange(w);
  EXPECT_TRUE(f.TabRLTVisible);
  EXPECT_FALSE(f.Zuluft);
  EXPECT_TRUE(f.Abluft);
  EXPECT_TRUE(f.AirZoneLink);
  EXPECT_EQ(f.AirZoneLinkCaption, "Luftüberströmung von Zone");
  EXPECT_FALSE(f.OpTimeModesSet);  // a law proof leaves the operating-time modes as they are
  w.VentilationType = 2;
  f = ZoneConditionChange(w);
  EXPECT_TRUE(f.Zuluft && f.Abluft);
  EXPECT_FALSE(f.AirZoneLink);
  w.Modus = modeFree;
  EXPECT_TRUE(ZoneConditionChange(w).OpTimeModesSet);

  // Residential: never the ventilation tab; the storey-free rules of the residential lists.
  w.PrjMode = prjWG;
  // The residential fields hold list positions, not stored values, so the stored 3 and 2 are
  // converted first. AirConditioning is still 3 from above, which shows that the ventilation tab
  // stays hidden in a residential project despite it.
  w.StaticSystemWG = StaticSystemWGPosition(3);
  w.VentilationTypeWG = VentilationTypeWGPosition(2);
  f = ZoneConditionChange(w);
  EXPECT_FALSE(f.TabRLTVisible);
  EXPECT_FALSE(f.SwitchToCondition);
  EXPECT_TRUE(f.AncZone);
  EXPECT_TRUE(f.Ak);
  EXPECT_TRUE(f.RVContrib && f.RVContribSpin);
  // Calculating the heating by the ventilation system takes away the entry of the contribution,
  // though the ventilation type is unchanged.
  w.CalcWLAHeating = true;
  EXPECT_FALSE(ZoneConditionChange(w).RVContribSpin);
  w.VentilationTypeWG = VentilationTypeWGPosition(4);
  EXPECT_FALSE(ZoneConditionChange(w).Ak);
}

TEST(ZonenSteuerung, NetVolumeDisplayAndAirChangeDefault) {
  // Residential: 0,76 of the gross volume below four storeys, 0,8 from four on; nothing where the
  // air volume is entered per zone.
  EXPECT_EQ(NettoVolumenAnzeige(false, false, 3, 1000.0), QStringLiteral("760,0"));
  EXPECT_EQ(NettoVolumenAnzeige(false, false, 4, 1000.0), QStringLiteral("800,0"));
  // Each of the two flags is set alone here, and either one is enough to leave the display empty.
  // An empty text stands for "nothing to show", unlike "0,0".
  EXPECT_EQ(NettoVolumenAnzeige(false, true, 3, 1000.0), QString());
  EXPECT_EQ(NettoVolumenAnzeige(true, false, 3, 1000.0), QString());
  EXPECT_EQ(NmechVorgabe(true), QStringLiteral("0,35"));
  EXPECT_EQ(NmechVorgabe(false), QStringLiteral("0,40"));
}

// The air-handling sheet of a non-residential zone shows the air change the calculation takes for
// an empty field: Va of the use times the net floor area over the air volume, rooms entered with
// their geometry included.
TEST_F(BaumNWG, AirHandlingDefaultIsTheOutdoorAirOfTheUse) {
  TMemTable& zonen = S().ZonenTabelle;
  TMemTable& rooms = S().CalcRoomTabelle;
  const int id = Add(kindZonen, {{"Bezeichnung", "Büro"}, {"UserProfile", "u01_Single_Office"}, {"ANGF", 100.0}, {"LVolumen", 300.0}});
  // NmechVorgabeRLT works on the current record of the zone table, so the cursor has to stand on
  // the zone before the call. Result: 4 x 100 / 300 = 1,33.
  ASSERT_TRUE(zonen.Locate("ID", id));
  EXPECT_EQ(NmechVorgabeRLT(zonen, rooms), QStringLiteral("1,33"));  // Va 4 m³/(h·m²)
  Add(kindRoom, {{"Bauteilname", "Besprechung"}, {"Zone", id}, {"UseGeometry", true}, {"ANGF", 50.0}, {"LVolumen", 100.0}});
  // UseGeometry is not set, so this room must not count. With R "Besprechung" alone the result is
  // 4 x (100 + 50) / (300 + 100) = 1,50; counting both rooms would give 2,89.
  Add(kindRoom, {{"Bauteilname", "ohne Geometrie"}, {"Zone", id}, {"ANGF", 500.0}, {"LVolumen", 500.0}});
  rooms.Refresh();
  ASSERT_TRUE(zonen.Locate("ID", id));
  EXPECT_EQ(NmechVorgabeRLT(zonen, rooms), QStringLiteral("1,50"));
  zonen.Edit();
  // The zone's own value replaces that of the profile: 6 x 150 / 400 = 2,25.
  zonen.FieldByName("UseUserProfile").SetAsBoolean(true);
  zonen.FieldByName("UPVa").SetAsFloat(6);
  zonen.Post();
  EXPECT_EQ(NmechVorgabeRLT(zonen, rooms), QStringLiteral("2,25"));
  zonen.Edit();
  // UPVa still holds 6, but with the flag off it must be ignored, and the profile name is unknown.
  // The result is an empty text, not a zero.
  zonen.FieldByName("UseUserProfile").SetAsBoolean(false);
  zonen.FieldByName("UserProfile").SetAsString("kein Profil");
  zonen.Post();
  EXPECT_EQ(NmechVorgabeRLT(zonen, rooms), QString());  // nothing known: nothing shown
}

TEST(ZonenSteuerung, LightingModes) {
  EXPECT_TRUE(OperationModeChange(0).SturzBruestung);
  EXPECT_FALSE(OperationModeChange(0).Raumhoehe);
  EXPECT_TRUE(OperationModeChange(2).Raumhoehe);
  // With a room chosen, area and depth belong to that room, so both entry fields are locked and
  // the room selection opens instead.
  const TLichtModusFreigabe room = OperationModeChange(3);
  EXPECT_TRUE(room.RaumLookup);
  EXPECT_FALSE(room.Flaeche || room.Tiefe);
  EXPECT_FALSE(OperationModeChange(-1).Flaeche);

  // Stored 0 is "externe Fachplanung" at position 1: the external power with the index "ext".
  const TKunstlichtFreigabe ext = ArtificialLightingModeChange(ArtificialLightingModePosition(0));
  EXPECT_TRUE(ext.Extern);
  EXPECT_EQ(ext.PExternIndex, "ext");
  EXPECT_FALSE(ext.LampType || ext.LampReading);
  const TKunstlichtFreigabe bestand = ArtificialLightingModeChange(ArtificialLightingModePosition(3));
  EXPECT_TRUE(bestand.LampReading);
  EXPECT_EQ(bestand.PExternIndex, "ist");
  EXPECT_FALSE(ArtificialLightingModeChange(-1).Aendern);
}

}  // namespace

namespace {

TEST(ZonenDialogRegeln, SharesAirtightnessGeometryAndSolarYields) {
  // The three shares must add up to 100: 60 + 30 + 10 fits, 60 + 30 + 5 = 95 does not.
  EXPECT_TRUE(GebaeudetypSummeOk(60, 30, 10));
  EXPECT_FALSE(GebaeudetypSummeOk(60, 30, 5));
  EXPECT_TRUE(ObstructionUsed(false, false, true, false));
  EXPECT_FALSE(ObstructionUsed(false, false, false, false));

  // The stored number is translated before use, and the n50 field opens for the tested category
  // only. The first argument governs the category list itself: when it is false the list is
  // locked.
  EXPECT_TRUE(DichtheitFreigabe(true, DichtheitKategorie(3)).N50);  // "Dichtheitsprüfung wurde durchgeführt"
  EXPECT_FALSE(DichtheitFreigabe(true, DichtheitKategorie(0)).N50);
  EXPECT_TRUE(DichtheitFreigabe(true, 2).Kategorie);
  EXPECT_FALSE(DichtheitFreigabe(false, 5).Kategorie);

  TGeometrieEingabe g{"10", "8", "3", "2", "", ""};
  EXPECT_FALSE(GeometrieVollstaendig(g));  // the room height of a zone is missing
  g.I1 = "2,5";
  EXPECT_TRUE(GeometrieVollstaendig(g));
  // A field is required only while it is shown. Hiding the room height drops that condition, and
  // showing the net floor area adds a new one that is not yet filled.
  g.I1Shown = false;
  g.ANGFShown = true;
  EXPECT_FALSE(GeometrieVollstaendig(g));

  TIniList ini;
  ini.SetText("[DHW]\r\nGAIN1=100\r\nGAIN7=250\r\n");
  // The keys count from 1 and the list from 0, so GAIN7 lands at index 6. A missing month in an
  // existing section reads as 0, while a missing section gives an empty list, which lets a caller
  // tell "no yields" from "yields of zero".
  const QList<int> dhw = SolarErtraege(ini, "DHW");
  ASSERT_EQ(dhw.size(), 12);
  EXPECT_EQ(dhw[0], 100);
  EXPECT_EQ(dhw[1], 0);
  EXPECT_EQ(dhw[6], 250);
  EXPECT_TRUE(SolarErtraege(ini, "H").isEmpty());
  SetSolarErtraege(ini, "H", QList<int>(12, 5));
  EXPECT_EQ(ini.ReadString("H", "GAIN12"), "5");
}

TEST(CharakteristischeMasse, LengthWidthAndFloorSlabOfAnLShapedPlan) {
  // An L-shaped plan as two rectangles: 10 x 8 and 6 x 4.
  const QList<TGeoZeile> rows = FillGeoGrid({"Haupthaus|10|8|1", "Anbau|6|4"});
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[1].Faktor, "1");
  TGeoMasse m = CalcGeoSum(rows, false, 2);
  EXPECT_DOUBLE_EQ(m.L, 16);
  // The width is the total area over the total length, 104 / 16 = 6,5, so L x B gives the true
  // area of the plan again. With the flag set and a 2, the length is halved to 8.
  EXPECT_DOUBLE_EQ(m.B, (80.0 + 24.0) / 16.0);
  EXPECT_EQ(m.Lines, QStringList({"Haupthaus|10|8|1", "Anbau|6|4|1"}));
  EXPECT_DOUBLE_EQ(CalcGeoSum(rows, true, 2).L, 8);
  // Rows without a readable factor count nothing and are dropped; without a width they count in L.
  m = CalcGeoSum(FillGeoGrid({"Halle|40|20|1", "Anbau|10|8|2", "Falsch|5|5|x", "Ohne B|4||1"}), false, 0);
  // 40 x 1 + 10 x 2 + 4 x 1 = 64, and the area is 800 + 2 x 80 = 960. The row without a width adds
  // to the length but is not among the two lines kept.
  EXPECT_DOUBLE_EQ(m.L, 64);
  EXPECT_DOUBLE_EQ(m.B, 960.0 / 64.0);
  EXPECT_EQ(m.Lines.size(), 2);
  // With no rows the length is 0, and the width must come out as 0 instead of a division by zero.
  EXPECT_EQ(CalcGeoSum({}, false, 0).B, 0);
  // B' of the L: area 104 m², perimeter 2 x (10 + 8) + 2 x 4 = 44 m.
  double b = -1;
  // B' is the area over half the perimeter: 104 / 22 = 4,73. The second plan gives 100 / 20 = 5.
  ASSERT_TRUE(BStrich(104, 44, b));
  EXPECT_NEAR(b, 104 / 22.0, 1e-12);
  EXPECT_TRUE(BStrich(100, 40, b));
  EXPECT_DOUBLE_EQ(b, 5);
  // A perimeter of 1 m cannot enclose 100 m². The call reports failure and leaves b as it was,
  // which the preset 7 makes visible.
  b = 7;
  EXPECT_FALSE(BStrich(100, 1, b));
  EXPECT_EQ(b, 7);
}

}  // namespace
