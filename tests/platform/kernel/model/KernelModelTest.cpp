/*
 * Checks the kernel's object model through its public calls: objects are made by kind key, filled
 * by property name, and read back directly, through links, lists and sub-objects, or from a copy
 * of the building. Tests that need a building connect a navigator first and take the building from
 * it; zones, walls and other children then hang below that building. The kind registry is shared
 * by the whole process, so a kind declared by one test stays there for the tests after it. A local
 * factory builds whatever chain of owners a kind needs, for the tests that run over the registry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "kernel/Kernel.h"

using namespace kernel;

namespace {

// Create refuses a name that does not fit the kind's prefix ("zone6" under "z_" fails below), so
// names are built from the prefix: "b_" and 1 give "b_1". A kind without a prefix gets its key and
// an underscore instead.
QString NameFor(const TKindDef& k, int n = 1) { return (k.Prefix.isEmpty() ? k.Key + QStringLiteral("_") : k.Prefix) + QString::number(n); }

// Builds (or reuses) an object of the owner kind inside the building, creating its own owners
// first; sub-object kinds are reached through a kind that hands them out.
class TOwnerFactory {
public:
  explicit TOwnerFactory(const TDIN18599BuildingPtr& b) : mB(b) {}

  // Works upwards by recursion: an owner is made before the object below it, until the building or
  // a standalone kind ends the chain. Returns nullptr if no way to the kind is found; the pointer
  // does not own the object.
  TKernelObject* Instance(const QString& key, int depth = 0) {
    // Kinds may own each other in a circle, so the depth is bounded; a branch that runs too deep
    // gives nullptr and the caller tries its next owner.
    if (depth > 12) return nullptr;
    if (key == kBuildingKind) return mB.get();
    // Reuse is needed as well as quick: a second Create with the same name under the same owner
    // would be refused as a duplicate.
    if (mMade.contains(key)) return mMade.value(key);
    const auto& reg = TKindRegistry::Instance();
    const TKindDef& k = reg.Get(key);
    TKernelObject* made = nullptr;
    // Nothing owns a standalone object, so mKeep has to hold it or it would be gone on return.
    if (k.Owners.isEmpty() && k.Standalone) {
      // Numbers from 900 keep the factory's objects clear of the number 1 that the tests use; at
      // depth 2 the number is 902.
      mKeep.append(TKernelObject::New(key, NameFor(k, 900 + depth)));
      made = mKeep.last().get();
    } else if (!k.Owners.isEmpty()) {
      // The first owner that can be made is enough here; the test itself goes through the other
      // owners.
      for (const QString& owner : k.Owners) {
        TKernelObject* o = Instance(owner, depth + 1);
        if (!o) continue;
        // Only the raw pointer is kept, so the object lives on because its owner holds it.
        made = o->Create(key, NameFor(k, 900 + depth)).get();
        break;
      }
    } else {
      // A kind with neither owners nor the standalone mark exists only as a part of another
      // object, so the registry is searched for a kind that declares it as a sub-object.
      for (const QString& other : reg.Keys()) {
        for (const auto& s : reg.Get(other).SubObjects) {
          // A kind that contains itself is skipped, since asking for it again would lead nowhere.
          if (s.Kind != key || other == key) continue;
          TKernelObject* holder = Instance(other, depth + 1);
          if (holder) made = &holder->Sub(s.Role);
          // Leaves only the loop over this kind's sub-objects. If the holder could not be made,
          // the outer loop goes on with the next kind.
          break;
        }
        if (made) break;
      }
    }
    // Failures are not remembered: a kind given up at the depth limit may still be reached when
    // asked for from higher up.
    if (made) mMade.insert(key, made);
    return made;
  }

private:
  // Holding the building keeps the raw pointers to its objects in mMade valid while the factory
  // lives.
  TDIN18599BuildingPtr mB;
  // Does not own: the objects belong to the building, to their holder or to mKeep.
  QHash<QString, TKernelObject*> mMade;
  QVector<TKernelObjectPtr> mKeep;
};

}  // namespace

// Goes through the registry rather than a fixed list, so a newly declared kind is covered without
// a change here. Each kind takes one of three ways: under its owners, standalone, or as a
// sub-object of another kind.
TEST(KernelModel, EveryDeclaredKindCanBeCreatedUnderItsOwnerAndFoundAgain) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = nav.NewBuilding();
  TOwnerFactory owners(b);
  const auto& reg = TKindRegistry::Instance();
  int created = 0;
  for (const QString& key : reg.Keys()) {
    const TKindDef& k = reg.Get(key);
    SCOPED_TRACE(key.toStdString());
    if (!k.Owners.isEmpty()) {
      // Each declared owner is tried, with the same name every time, which works because a name
      // has to be unique only under one owner.
      for (const QString& ownerKey : k.Owners) {
        TKernelObject* owner = owners.Instance(ownerKey);
        // Must stop the test, as the owner is dereferenced right after.
        ASSERT_NE(owner, nullptr) << ownerKey.toStdString();
        const QString name = NameFor(k, 1);
        auto o = owner->Create(key, name, QStringLiteral("Beschreibung"));
        EXPECT_EQ(owner->Find(key, name), o);
        EXPECT_EQ(o->Owner().get(), owner);
        EXPECT_EQ(o->Building(), b.get());
        EXPECT_EQ(o->Description(), QStringLiteral("Beschreibung"));
        ++created;
      }
    } else if (k.Standalone) {
      auto o = TKernelObject::New(key, NameFor(k));
      EXPECT_EQ(o->KindKey(), key);
      ++created;
    } else if (key != kBuildingKind) {
      EXPECT_NE(owners.Instance(key), nullptr) << "no kind hands out " << key.toStdString();
    }
  }
  // Guards against a registry that is empty or nearly so, where the loop would pass without having
  // checked much.
  EXPECT_GT(created, 20);
}

// Writes a value through each kind of accessor and reads it back, together with the conversions
// and limits that belong to the type.
TEST(KernelModel, SetAndGetRoundTripForEachPropertyType) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = nav.NewBuilding();
  auto z = b->AddZone("z_5", "Büro");
  z->SetInteger("iStaticSystem", 3);
  EXPECT_EQ(z->GetInteger("iStaticSystem"), 3);
  z->SetBool("bAdaptiveSetback", true);
  EXPECT_TRUE(z->GetBool("bAdaptiveSetback"));
  // The raw form of true is -1, not 1, so code reading the raw value must compare with 0 and not
  // with 1.
  EXPECT_EQ(z->GetBoolRaw("bAdaptiveSetback"), -1);
  z->SetBool("bAdaptiveSetback", false);
  EXPECT_EQ(z->GetBoolRaw("bAdaptiveSetback"), 0);
  // Whole numbers stay exact beyond the 24 bits of a Single.
  for (int whole : {16777217, -2147483647}) {
    // 16777217 is 2^24 + 1; kept as a Single it would come back as 16777216. The number goes in as
    // the fourth argument and is read as iReserved.
    auto carrier = b->CreateUserEnergySource(QStringLiteral("id_Test%1").arg(whole), "Test", 0, whole, 1, 1, 1);
    EXPECT_EQ(carrier->GetInteger("iReserved"), whole);
  }
  // Singles are stored with float precision, so the value read back is compared with 123.456f and
  // not with the double.
  z->Sub("Geometry").SetSingle("fA_NGF", 123.456);
  EXPECT_FLOAT_EQ(z->Sub("Geometry").GetSingle("fA_NGF"), 123.456f);
  b->SetIdentifier("P-17");
  EXPECT_EQ(b->GetText("strID"), QStringLiteral("P-17"));
  auto mv = CoP0MonthlyValue();
  mv->SetItem(0, 1.5);
  mv->SetItem(11, 2.5);
  EXPECT_FLOAT_EQ(mv->Item(0), 1.5f);
  EXPECT_FLOAT_EQ(mv->Item(5), 0.0f);
  // Items 0 and 11 hold 1.5 and 2.5 and the others 0, which gives 4. Once fSum is set explicitly,
  // the stored value wins over the sum, as the 10 below shows.
  EXPECT_FLOAT_EQ(mv->GetSingle("fSum"), 4.0f);  // unset total: the sum of the items
  mv->SetSingle("fSum", 10);
  EXPECT_FLOAT_EQ(mv->GetSingle("fSum"), 10.0f);
  // Months are counted from 0 to 11, so 12 is the first index outside.
  EXPECT_THROW(mv->SetItem(12, 1), EKernelFailure);
  auto c = CoP10ClimaticZone("c_RefClimate_Dtl_Test");
  c->SetArray("afTemperature", QVector<float>(12, 5.0f));
  EXPECT_EQ(c->GetArray("afTemperature").size(), 12);
  // The length is part of the declaration: an array of 11 is refused as a whole instead of being
  // filled up.
  EXPECT_THROW(c->SetArray("afTemperature", QVector<float>(11, 5.0f)), EKernelFailure);
  // Has to come before the link below, since SetLink refuses a name that the building does not
  // hold.
  b->CreateConstruction("aufbau_7", "Wand", 0.24);
  auto e = z->Create("b_", "b_8", "Wand Süd");
  e->SetLink("refConstruction", "aufbau_7");
  EXPECT_EQ(e->GetLink("refConstruction"), QStringLiteral("aufbau_7"));
  EXPECT_FLOAT_EQ(e->LinkTarget("refConstruction")->GetSingle("fU"), 0.24f);
  auto wb = CoP2LinearThermalBridge("wb_3", "Ecke");
  // Adding to the list also hands the bridge over: from here on the wall is its owner.
  e->AddToList("lstLinearThermalBridges", wb);
  EXPECT_EQ(wb->Owner().get(), e.get());
  EXPECT_EQ(e->GetList("lstLinearThermalBridges").size(), 1);
  b->AssignClimate(c);
  EXPECT_EQ(b->Climate(), c);
}

// Values live by the position of their property; an object's room grows when a later property is
// set (also one its kind declares afterwards). Whatever the order of setting, each value, its "set"
// mark and the defaults of the others must read back the same.
TEST(KernelModel, ValuesReadBackAlikeWhateverOrderTheyWereSetIn) {
  const QString key = QStringLiteral("tstCells_");
  auto& reg = TKindRegistry::Instance();
  // Enough properties to have positions on both sides of 32 and of 64, which the chosen indices 31
  // to 33, 63 and 64 then touch.
  constexpr int kDeclared = 70;
  auto name = [](int i) { return QStringLiteral("p%1").arg(i); };
  // The registry outlives the test, so a repeated run in the same process finds the kind already
  // declared.
  if (!reg.Find(key)) {
    TKindBuilder k = reg.Declare(key, QStringLiteral("Prüfobjekt")).Prefix(key).Standalone();
    // The remainder by 4 picks the type, so neighbours always differ: 64 is a Single, 33 an Int, 2
    // a Bool and 63 a Text.
    for (int i = 0; i < kDeclared; ++i) {
      if (i % 4 == 0) k.Single(name(i), 0.5);
      if (i % 4 == 1) k.Int(name(i), 7);
      if (i % 4 == 2) k.Bool(name(i), true);
      if (i % 4 == 3) k.Text(name(i), QStringLiteral("leer"));
    }
  }
  // Each value written differs from the default of its property, so a lost write cannot pass as a
  // default: p0 gets 0.25 against 0.5, p33 gets -33 against 7.
  auto set = [&](TKernelObject& o, int i) {
    if (i % 4 == 0) o.SetSingle(name(i), i + 0.25);
    if (i % 4 == 1) o.SetInteger(name(i), -i);
    if (i % 4 == 2) o.SetBool(name(i), false);
    if (i % 4 == 3) o.SetText(name(i), QStringLiteral("t%1").arg(i));
  };
  // One object is filled in this order, jumping from 0 to 69 and then filling in between; the
  // other goes strictly down from 69. Both must end up alike.
  const QVector<int> setOnes = {0, 69, 33, 1, 31, 32, 2, 63, 64, 3, 40};
  const TKernelObjectPtr forward = TKernelObject::New(key, key + QStringLiteral("1"));
  const TKernelObjectPtr backward = TKernelObject::New(key, key + QStringLiteral("2"));
  QVector<int> ascending = setOnes;
  std::sort(ascending.begin(), ascending.end());
  for (int i : setOnes) set(*forward, i);
  for (auto it = ascending.crbegin(); it != ascending.crend(); ++it) set(*backward, *it);
  for (int i = 0; i < kDeclared; ++i) {
    SCOPED_TRACE(i);
    const bool isSet = setOnes.contains(i);
    EXPECT_EQ(forward->IsSet(name(i)), isSet);
    EXPECT_EQ(backward->IsSet(name(i)), isSet);
  }
  // The two objects have different names, so the comparison also relies on a dump leaving the
  // object's own name out.
  EXPECT_EQ(forward->Dump(), backward->Dump());
  // Properties 4 to 7 were never set and lie between set ones, one of each type; they must show
  // their defaults and not a neighbour's value.
  EXPECT_FLOAT_EQ(forward->GetSingle(name(4)), 0.5f);
  EXPECT_FLOAT_EQ(forward->GetSingle(name(64)), 64.25f);
  EXPECT_EQ(forward->GetInteger(name(5)), 7);
  EXPECT_EQ(forward->GetInteger(name(33)), -33);
  EXPECT_TRUE(forward->GetBool(name(6)));
  EXPECT_FALSE(forward->GetBool(name(2)));
  EXPECT_EQ(forward->GetText(name(7)), QStringLiteral("leer"));
  EXPECT_EQ(forward->GetText(name(63)), QStringLiteral("t63"));

  // A property declared later, set on an object made before it.
  const QString late = QStringLiteral("pLate");
  // Extends the kind while objects of it exist. The check keeps a repeated run from declaring the
  // property twice.
  if (!reg.Get(key).Property(late)) reg.Extend(key).Single(late, 2);
  // Read before anything is stored for it: an object older than the property must answer with the
  // default.
  EXPECT_FLOAT_EQ(forward->GetSingle(late), 2.0f);
  forward->SetSingle(late, 9);
  EXPECT_FLOAT_EQ(forward->GetSingle(late), 9.0f);
  EXPECT_TRUE(forward->IsSet(late));
  // Making room for the new value must carry over the earlier values and their marks.
  for (int i : setOnes) EXPECT_TRUE(forward->IsSet(name(i))) << i;
  EXPECT_EQ(forward->GetText(name(3)), QStringLiteral("t3"));
  // The declaration is shared by both objects, the mark is not.
  EXPECT_FALSE(backward->IsSet(late));
}

// Items of an array are written in place once the array is set: each must still be checked
// against the range, a refused item must change nothing, and arrays read earlier keep their values.
TEST(KernelModel, ArrayItemsAreCheckedAndWrittenOneByOne) {
  auto c = CoP10ClimaticZone("c_RefClimate_Dtl_Items");
  EXPECT_THROW(c->SetArrayItem("afTemperature", 0, 70), EKernelFailure);
  // The refused first item must not leave an array of zeros behind that counts as set.
  EXPECT_FALSE(c->IsSet("afTemperature"));
  c->SetArrayItem("afTemperature", 1, 4.5);
  c->SetArrayItem("afTemperature", 2, -12.25);
  // Taken before the next write on purpose: QVector shares its data between copies, so writing in
  // place must not show through in this one.
  const QVector<float> before = c->GetArray("afTemperature");
  c->SetArrayItem("afTemperature", 2, 7);
  // One value above the range, one below, and NaN, which compares false with any limit and so
  // slips through a plain "less than or greater than" check. Item 3 must still be 0 afterwards.
  for (double bad : {70.0, -60.5, std::nan("")}) EXPECT_THROW(c->SetArrayItem("afTemperature", 3, bad), EKernelFailure) << bad;
  EXPECT_THROW(c->SetArrayItem("afTemperature", 12, 1), EKernelFailure);
  const QVector<float> after = c->GetArray("afTemperature");
  // Items without a value of their own read 0 once the array exists.
  EXPECT_EQ(before, (QVector<float>{0, 4.5f, -12.25f, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(after, (QVector<float>{0, 4.5f, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(c->GetArrayItem("afTemperature", 2), 7.0f);
  EXPECT_FLOAT_EQ(c->GetArrayItem("afTemperature", 3), 0.0f);
}

TEST(KernelModel, UnsetValuesReadBackTheKernelDefault) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = nav.NewBuilding();
  auto z = b->AddZone("z_5", "Büro");
  // IsSet tells an unset property from one set to its default; the value alone cannot, since both
  // read 0 here.
  EXPECT_FALSE(z->IsSet("iHeatCapacityMode"));
  EXPECT_EQ(z->GetInteger("iHeatCapacityMode"), 0);
  EXPECT_FLOAT_EQ(z->Sub("Ventilation").GetSingle("fWind_f"), 15.0f);
  // Made without a building: the default comes from the declaration of the kind.
  auto p = CoP10UserProfile();
  EXPECT_FLOAT_EQ(p->GetSingle("fTheta_H_soll"), 21.0f);
}

TEST(KernelModel, FailuresCarryTheKernelText) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = nav.NewBuilding();
  auto z = b->AddZone("z_5", "Büro");
  // Compares only a part of the message, so the wording around it may change. A missing failure is
  // recorded without ending the test, and the remaining calls still run; an exception of another
  // type is not caught here.
  auto expectFailure = [](const std::function<void()>& call, const QString& part) {
    try {
      call();
      ADD_FAILURE() << "no failure, expected: " << part.toStdString();
    } catch (const EKernelFailure& e) {
      EXPECT_TRUE(e.Message().contains(part)) << e.Message().toStdString();
    }
  };
  // 4 is the first value beyond the range; 3 is accepted in the round-trip test.
  expectFailure([&] { z->SetInteger("iStaticSystem", 4); }, "außerhalb des zulässigen Bereichs");
  // Messages name an object by the user's name of its record and a value by its caption.
  expectFailure([&] { z->Create("b_", "b_117", "Wand Süd")->SetSingle("fA", -5); },
                "Der Wert -5 für \"Fläche\" des Objekts \"Wand Süd\"");
  expectFailure([&] { z->Create("b_", "b_118", "Dach")->SetSingle("fTilt", 120); }, "Der Wert 120 für \"Neigung\" des Objekts \"Dach\"");
  expectFailure([&] { z->Create("b_", "b_119", "Wand West")->SetSingle("fA", std::nan("")); }, "Ungültiger Wert für \"Fläche\"");
  // 1 would be within the range, so it is the accessor's type that is refused.
  expectFailure([&] { z->SetSingle("iStaticSystem", 1); }, "ist vom Typ Ganzzahl");
  expectFailure([&] { z->SetSingle("fNoSuchValue", 1); }, "hat keine Eigenschaft \"fNoSuchValue\"");
  expectFailure([&] { z->Sub("NoSuchRole"); }, "kein Unterobjekt");
  expectFailure([&] { b->AddZone("z_5", "doppelt"); }, "existiert bereits");
  expectFailure([&] { b->Create("z_", "zone6"); }, "passt nicht zur Objektart");
  expectFailure([&] { z->Create("z_", "z_7"); }, "kann nicht unter");
  expectFailure([&] { z->Create("b_", "b_8")->SetLink("refConstruction", "aufbau_99"); }, "\"aufbau_99\", das im Gebäude nicht vorhanden ist");
  expectFailure([&] { z->Invoke("NoSuchOperation"); }, "kennt die Operation");
  // Results are written by the calculation only; a caller may read them but not set them.
  expectFailure([&] { z->Sub("Status").SetBool("bCooled", true); }, "ist ein Ergebnis");
  // Neither object exists, and the message expected is the one for the generation unit.
  expectFailure([&] { b->CreateSupplyRelation("unitH_1", "circH_2", 1.0); }, "Erzeugungseinheit \"unitH_1\" ist im Gebäude nicht vorhanden");
  expectFailure([&] { b->EnergySource("id_NoSuchCarrier"); }, "\"id_NoSuchCarrier\" ist im Gebäude nicht definiert");
  expectFailure([&] { TKernelNavigator2018 n; n.Connect(); n.GetMethodParameters().FindClimate("c_Atlantis"); }, "\"c_Atlantis\" ist dem Rechenkern nicht bekannt");
  // A zone needs an owner, so it can only come from Create or AddZone and not from New.
  expectFailure([&] { TKernelObject::New("z_", "z_1"); }, "nicht einzeln angelegt");
}

// Reads the cases as a table: iStaticSystem 0 gives neither heating nor cooling, 1 heating, 2
// cooling, 3 both. The last row shows that the residential mark alone does not make an
// unconditioned zone a living area.
TEST(KernelModel, ZoneStatusFlagsRightAfterPreparation) {
  struct Case {
    bool unconditionedZone;
    int staticSystem;
    bool residential;
    // Expected flags. In each row, unconditioned is true exactly when the zone is neither heated
    // nor cooled.
    bool heated, cooled, unconditioned, livingArea;
  };
  const Case cases[] = {
      {false, 0, false, false, false, true, false},
      {false, 1, false, true, false, false, false},
      {false, 2, false, false, true, false, false},
      {false, 3, true, true, true, false, true},
      {true, 0, true, false, false, true, false},
  };
  TKernelNavigator nav;
  nav.Connect();
  auto b = nav.NewBuilding();
  int n = 10;
  for (const auto& c : cases) {
    // Counting on gives z_10 to z_14; a repeated name would be refused in the same building.
    const QString name = QStringLiteral("z_%1").arg(n++);
    auto z = c.unconditionedZone ? b->AddUnconditionedZone(name, name) : b->AddZone(name, name);
    z->SetInteger("iStaticSystem", c.staticSystem);
    z->Sub("Ventilation").SetBool("bResidentialZone", c.residential);
    // The status flags are results derived from the inputs above, so the inputs must be set before
    // this call and the flags read after it.
    z->Invoke("Prepare");
    const auto& s = z->Sub("Status");
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(s.GetBool("bHeated"), c.heated);
    EXPECT_EQ(s.GetBool("bCooled"), c.cooled);
    EXPECT_EQ(s.GetBool("bUnconditioned"), c.unconditioned);
    EXPECT_EQ(s.GetBool("bLivingArea"), c.livingArea);
  }
}

TEST(KernelModel, StandardProfilesAreFoundByNameOrCode) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = nav.NewBuilding();
  auto z = b->AddZone("z_1", "Büro");
  auto& bc = z->Sub("BoundaryCondition");
  bc.SetLink("refProfile", "u01_Single_Office");
  EXPECT_TRUE(bc.LinkTarget("refProfile")->GetBool("bStandardProfile"));
  bc.SetLink("refProfile", "u08_Klassenzimmer");  // another wording of the same code
  // The link resolves to the profile's registered name, not to the wording that was given.
  EXPECT_EQ(bc.LinkTarget("refProfile")->Name(), QStringLiteral("u08_classroom_school"));
  auto p = CoP10UserProfile();
  // The name has to be given before the hand-over in the next line; afterwards a change is
  // refused, as links find the profile by it.
  p->SetName("UserProfile_1");
  b->AddToList("lstUserProfiles", p);
  bc.SetLink("refProfile", "UserProfile_1");
  EXPECT_EQ(bc.LinkTarget("refProfile"), p);
  // Neither a standard code nor the name of a profile in the building.
  EXPECT_THROW(bc.SetLink("refProfile", "Kantinenprofil"), EKernelFailure);
  EXPECT_THROW(p->SetName("UserProfile_2"), EKernelFailure);  // already handed to the building
}

// Covers calls made in a state that cannot give a result: no zone, no connection, or an engine
// that was shut down.
TEST(KernelModel, CalculationsRefuseUnusableCalls) {
  TKernelNavigator nav;
  nav.Connect();
  TKernelGEG24 geg;
  geg.Connect();
  // Lets the calculation report through the same event handling as the navigator.
  geg.ReplaceEventHandler(nav.GetEventHandling());
  auto b = nav.NewBuilding();
  try {
    geg.CalculateForGEG24(*b);
    FAIL();
  } catch (const EKernelFailure& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("GEG 2024: Das Gebäude enthält keine Zone."));
  }
  // With a zone present, the refusal below comes from the missing Connect and not from an empty
  // building.
  b->AddZone("z_1", "Büro");
  TKernelGEG20 unconnected;
  EXPECT_THROW(unconnected.CalculateForGEG20(*b), EKernelFailure);
  nav.ExitEngine();
  EXPECT_THROW(nav.NewBuilding(), EKernelFailure);
}

// Objects store only the values that were set and make their sub-objects when first asked for;
// values set in any order, defaults and sub-objects must read back the same, also in a copy.
TEST(KernelModel, ValuesAndSubObjectsReadBackAlikeInTheBuildingAndItsCopy) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = nav.NewBuilding();
  auto zone = b->AddZone("z_7", "Zone");
  const TKindDef& kind = zone->Kind();
  QVector<QPair<QString, double>> set;
  // Going backwards sets the last property first, against the order of declaration.
  for (int i = kind.Properties.size() - 1; i >= 0; --i) {  // from the last one
    const TPropertyDef& p = kind.Properties[i];
    // Left out are results, which cannot be set from outside, properties that depend on a standard
    // switch, and other types than Single.
    if (p.IsResult || !p.StandardSwitch.isEmpty() || p.Type != TValueType::Single) continue;
    // Picks a value inside the range from whichever limit exists: a minimum of 0 gives 1, a
    // maximum of 10 without a minimum gives 9. Without limits, 3 + i differs for each property, so
    // mixed-up values would show.
    const double v = std::isfinite(p.Min) ? p.Min + 1 : std::isfinite(p.Max) ? p.Max - 1 : 3 + i;
    zone->SetSingle(p.Name, v);
    set.append({p.Name, v});
  }
  // One value alone has no order to test.
  ASSERT_GE(set.size(), 2);
  ASSERT_FALSE(kind.SubObjects.isEmpty());
  const QString role = kind.SubObjects.first().Role;
  const QStringList untouched = zone->Sub(role).Dump();  // made on this first use, all defaults
  zone->Sub("Geometry").SetSingle("fA_NGF", 250);
  auto copy = b->Copy();
  auto zone2 = copy->FindZone("z_7");
  ASSERT_NE(zone2, nullptr);
  EXPECT_EQ(zone2->Dump(), zone->Dump());
  for (const auto& [name, v] : set) {
    // Compared exactly, after the same rounding to float that storing applies; a tolerance would
    // hide a changed value.
    EXPECT_EQ(zone->GetSingle(name), static_cast<float>(v)) << name.toStdString();
    EXPECT_EQ(zone2->GetSingle(name), static_cast<float>(v)) << name.toStdString();
  }
  EXPECT_EQ(zone2->Sub(role).Dump(), zone->Sub(role).Dump());
  EXPECT_EQ(zone2->Sub("Geometry").GetSingle("fA_NGF"), 250.0f);
  for (const auto& s : kind.SubObjects) EXPECT_EQ(zone2->Sub(s.Role).Dump(), zone->Sub(s.Role).Dump()) << s.Role.toStdString();
  // Geometry got its floor area after the dump was taken, so the earlier dump holds only for
  // another role.
  if (role != QStringLiteral("Geometry")) {
    EXPECT_EQ(zone2->Sub(role).Dump(), untouched);
  }
  zone2->Sub("Geometry").SetSingle("fA_NGF", 300);
  EXPECT_EQ(zone->Sub("Geometry").GetSingle("fA_NGF"), 250.0f);
  // Sub must hand out the same object on each call, or references kept by callers would lose later
  // changes.
  EXPECT_EQ(&zone->Sub("Geometry"), &zone->Sub("Geometry"));
  EXPECT_EQ(zone->Sub("Geometry").Owner(), zone);
}

// A building's objects share its memory: an object still held after its building is released
// keeps its values, also when later buildings take the memory given back; a copy holds every kind
// of value on its own and outlives the original.
TEST(KernelModel, ObjectsOutliveTheirBuildingAndACopyHoldsItsOwnValues) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = nav.NewBuilding();
  b->SetIdentifier("P-1");
  auto climate = CoP10ClimaticZone("c_RefClimate_Dtl_Test");
  climate->SetArray("afTemperature", QVector<float>(12, 5.0f));
  b->AssignClimate(climate);
  b->CreateConstruction("aufbau_7", "Wand", 0.24);
  auto zone = b->AddZone("z_5", "Büro");
  zone->Sub("Geometry").SetSingle("fA_NGF", 123.5);
  auto wall = zone->Create("b_", "b_8", "Wand Süd");
  wall->SetLink("refConstruction", "aufbau_7");
  // Has its link set and then emptied, so that the copy is also tested on a value that was taken
  // back.
  auto cleared = zone->Create("b_", "b_9", "Wand Nord");
  cleared->SetLink("refConstruction", "aufbau_7");
  cleared->SetLink("refConstruction", "");
  auto bridge = CoP2LinearThermalBridge("wb_3", "Ecke");
  bridge->SetSingle("fPsi", 0.05);
  wall->AddToList("lstLinearThermalBridges", bridge);
  QVector<float> days(12);
  // Gives each month its own value, 3.5 for index 3 and 4.5 for index 4, so a shifted item would
  // be noticed.
  for (int m = 0; m < 12; ++m) days[m] = m + 0.5f;
  zone->Sub("Results").SetArray("afDaysUsage", days);

  auto copy = b->Copy();
  auto zone2 = copy->FindZone("z_5");
  ASSERT_NE(zone2, nullptr);
  auto wall2 = zone2->Find("b_", "b_8");
  ASSERT_NE(wall2, nullptr);
  EXPECT_NE(wall2, wall);
  EXPECT_EQ(copy->GetText("strID"), QStringLiteral("P-1"));
  // The link must lead to the copy's own construction; one still pointing into the original would
  // break once that is released.
  EXPECT_EQ(wall2->LinkTarget("refConstruction"), copy->FindAnywhere("aufbau_", "aufbau_7"));
  auto cleared2 = zone2->Find("b_", "b_9");
  ASSERT_NE(cleared2, nullptr);
  EXPECT_EQ(cleared2->Description(), QStringLiteral("Wand Nord"));
  // An emptied link reads as an empty text, has no target and counts as not set, in the copy too.
  EXPECT_EQ(cleared2->GetLink("refConstruction"), QString());
  EXPECT_EQ(cleared2->LinkTarget("refConstruction"), nullptr);
  EXPECT_FALSE(cleared2->IsSet("refConstruction"));
  ASSERT_EQ(wall2->GetList("lstLinearThermalBridges").size(), 1);
  TKernelObjectPtr bridge2 = wall2->GetList("lstLinearThermalBridges").first();
  EXPECT_NE(bridge2, bridge);
  EXPECT_EQ(bridge2->Owner(), wall2);
  bridge2->SetSingle("fPsi", 0.1);
  EXPECT_FLOAT_EQ(bridge->GetSingle("fPsi"), 0.05f);
  ASSERT_NE(copy->Climate(), nullptr);
  EXPECT_NE(copy->Climate(), climate);
  EXPECT_EQ(copy->Climate()->GetArray("afTemperature"), climate->GetArray("afTemperature"));
  TKernelObject& results2 = zone2->Sub("Results");
  // Writes to one item of the copy; the original must keep its 3.5, and the next item in the copy
  // its 4.5.
  results2.SetArrayItem("afDaysUsage", 3, 9);
  EXPECT_FLOAT_EQ(zone->Sub("Results").GetArrayItem("afDaysUsage", 3), 3.5f);
  EXPECT_FLOAT_EQ(results2.GetArrayItem("afDaysUsage", 4), 4.5f);

  // Release the original but keep its zone and wall; fill the memory given back with others.
  const QStringList zoneValues = zone->Dump();
  const QStringList geometry = zone->Sub("Geometry").Dump();
  // Drops the test's hold on the original building. Its zone, walls, bridge and climate are still
  // held by their own pointers.
  b.reset();
  // Three buildings with 300 zones each, released one after the other. Their area of 7 differs
  // from the 123.5 kept above, so memory reused too early would change the dumps.
  for (int n = 0; n < 3; ++n) {
    auto other = nav.NewBuilding();
    for (int i = 0; i < 300; ++i) {
      auto z = other->AddZone(QStringLiteral("z_%1").arg(100 + i), QStringLiteral("Zone %1").arg(i));
      z->Sub("Geometry").SetSingle("fA_NGF", 7);
      z->Create("b_", QStringLiteral("b_%1").arg(i), "Wand");
    }
  }
  EXPECT_EQ(zone->Dump(), zoneValues);
  EXPECT_EQ(zone->Sub("Geometry").Dump(), geometry);
  EXPECT_FLOAT_EQ(zone->Sub("Geometry").GetSingle("fA_NGF"), 123.5f);
  EXPECT_EQ(wall->GetLink("refConstruction"), QStringLiteral("aufbau_7"));
  EXPECT_EQ(wall->Owner(), zone);
  // A child does not keep its owner alive; with the building released, Owner gives null instead of
  // a dangling pointer.
  EXPECT_EQ(zone->Owner(), nullptr);  // its building is gone
  EXPECT_EQ(zone->Sub("Results").GetArray("afDaysUsage"), days);
  EXPECT_FLOAT_EQ(bridge->GetSingle("fPsi"), 0.05f);

  // The copy lives on its own.
  zone.reset();
  wall.reset();
  EXPECT_FLOAT_EQ(zone2->Sub("Geometry").GetSingle("fA_NGF"), 123.5f);
  EXPECT_FLOAT_EQ(results2.GetArrayItem("afDaysUsage", 3), 9.0f);
  EXPECT_EQ(wall2->GetLink("refConstruction"), QStringLiteral("aufbau_7"));

  // Once nobody holds the copy, the objects it was handed go with it.
  const std::weak_ptr<TKernelObject> handed = bridge2, climate2 = copy->Climate(), construction2 = wall2->LinkTarget("refConstruction");
  // The bridge stays alive, as the list of its wall still holds it.
  bridge2.reset();
  EXPECT_FALSE(handed.expired());
  // The remaining handles must go first, since each keeps its object alive. results2 refers into
  // zone2's object and must not be used from here on.
  for (TKernelObjectPtr* held : {&zone2, &wall2, &cleared2}) held->reset();
  copy.reset();
  EXPECT_TRUE(handed.expired());
  EXPECT_TRUE(climate2.expired());
  EXPECT_TRUE(construction2.expired());
  EXPECT_FALSE(climate->GetArray("afTemperature").isEmpty());  // the original's climate is its own
}

// A search for some kinds leaves out what their declarations say cannot hold them; it must find
// what a walk of everything finds, in the same order, also for a kind declared after a search.
TEST(KernelModel, ASearchForSomeKindsFindsWhatTheWholeWalkFinds) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = nav.NewBuilding();
  TOwnerFactory owners(b);
  auto& reg = TKindRegistry::Instance();
  // Puts an object of each kind the factory can reach into the tree or beside it, so that the
  // searches below have something to find.
  for (const QString& key : reg.Keys()) owners.Instance(key);
  // Every sub-object two levels down, and a standalone object handed to each property that takes one.
  for (int level = 0; level < 2; ++level)
    for (const TKernelObjectPtr& o : b->FindBelow({}))
      for (const TSubObjectDef& s : o->Kind().SubObjects) o->Sub(s.Role);
  int handed = 0;
  // The search returns a finished list, so objects handed over inside the loop do not disturb it
  // and are not visited themselves.
  for (const TKernelObjectPtr& o : b->FindBelow({})) {
    for (const TPropertyDef& p : o->Kind().Properties) {
      if (p.Type != TValueType::Object && p.Type != TValueType::ObjectList) continue;
      // A property that names no target kinds is given a thermal bridge.
      for (const QString& target : p.TargetKinds.isEmpty() ? QStringList{QStringLiteral("wb_")} : p.TargetKinds) {
        const TKindDef* k = reg.Find(target);
        // Only standalone kinds can be made by New, and a property that already holds something is
        // left as it is.
        if (!k || !k->Standalone || o->IsSet(p.Name)) continue;
        const TKernelObjectPtr h = TKernelObject::New(target, NameFor(*k, 700 + handed++));
        p.Type == TValueType::Object ? o->SetObject(p.Name, h) : o->AddToList(p.Name, h);
        break;
      }
    }
  }
  // Without some objects held by properties, the search through properties would go untested.
  ASSERT_GT(handed, 3);

  // An empty list of kinds means the whole walk; its result is the yardstick for the searches
  // below.
  const QVector<TKernelObjectPtr> all = b->FindBelow({});
  // Filters the full walk and keeps its order, so a comparison with it checks the order as well as
  // the content.
  auto expected = [&all](const QStringList& kinds, const QString& name = {}) {
    QVector<TKernelObjectPtr> out;
    for (const TKernelObjectPtr& o : all)
      if (kinds.contains(o->KindKey()) && (name.isEmpty() || o->Name() == name)) out.append(o);
    return out;
  };
  int found = 0;
  for (const QString& key : reg.Keys()) {
    SCOPED_TRACE(key.toStdString());
    const QVector<TKernelObjectPtr> some = b->FindBelow({key});
    EXPECT_EQ(some, expected({key}));
    found += some.size();
  }
  // Each object has one kind, so the separate searches must add up to the full walk, with nothing
  // missed or found twice.
  EXPECT_EQ(found, all.size());
  const QStringList several = {QStringLiteral("emisH1_"), QStringLiteral("_P0MonthlyValue"), QStringLiteral("wb_"), QStringLiteral("f_")};
  EXPECT_EQ(b->FindBelow(several), expected(several));
  const TKernelObjectPtr zone = b->Zones().value(0);
  ASSERT_NE(zone, nullptr);
  // Naming the building's kind adds nothing, as the search only returns what lies below the
  // building.
  EXPECT_EQ(b->FindBelow({kBuildingKind, QStringLiteral("z_")}, zone->Name()), expected({QStringLiteral("z_")}, zone->Name()));

  // A kind declared now, under a kind that could hold nothing of it before.
  const QString late = QStringLiteral("tstLate_");
  // The searches above have already run, so anything concluded from the declarations at that time
  // must not hide the new kind.
  if (!reg.Find(late)) reg.Declare(late, QStringLiteral("Prüfobjekt")).Prefix(late).Owners({QStringLiteral("f_")});
  const TKernelObjectPtr window = b->FindBelow({QStringLiteral("f_")}).value(0);
  ASSERT_NE(window, nullptr);
  const TKernelObjectPtr made = window->Create(late, late + QStringLiteral("1"));
  EXPECT_EQ(b->FindBelow({late}), QVector<TKernelObjectPtr>{made});
}

// Children are found by kind and name whether they are few or many (and indexed), also after some
// were removed; each operation counts its own runs.
TEST(KernelModel, ChildrenAreFoundByKindAndNameFewOrManyAndOperationsCountApart) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = nav.NewBuilding();
  auto z = b->AddZone("z_1", "Zone");
  auto name = [](int i) { return QStringLiteral("b_%1").arg(i); };
  QVector<TKernelObjectPtr> walls;
  for (int i = 0; i < 20; ++i) {
    walls.append(z->Create("b_", name(i), "Wand"));
    // Looks up each earlier wall after each addition, so the change to an index is crossed
    // wherever it lies within the 20.
    for (int j = 0; j <= i; ++j) ASSERT_EQ(z->Find("b_", name(j)), walls[j]) << i << " " << j;
    EXPECT_EQ(z->Find("b_", name(i + 1)), nullptr);
    // The name exists, but under another kind: both must match.
    EXPECT_EQ(z->Find("ld_", name(i)), nullptr);
  }
  const TKernelObjectPtr light = z->Create("ld_", "ld_1", "Licht");
  EXPECT_EQ(z->Find("ld_", "ld_1"), light);
  EXPECT_ANY_THROW(z->Create("b_", name(3), "noch einmal"));
  for (int i = 0; i < 20; i += 2) EXPECT_TRUE(z->RemoveChild(walls[i]));
  // A second removal of the same child reports false and does not fail.
  EXPECT_FALSE(z->RemoveChild(walls[0]));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(z->Find("b_", name(i)), i % 2 ? walls[i] : nullptr) << i;
  const TKernelObjectPtr again = z->Create("b_", name(4), "neu");
  EXPECT_EQ(z->Find("b_", name(4)), again);
  // Ten walls with odd numbers remain, plus the new b_4; the light is of another kind and not
  // counted.
  EXPECT_EQ(z->Children("b_").size(), 11);

  // Taken as a starting point, because making the building may already have run these operations;
  // only the increase is checked.
  const int init = b->InvokeCount("InitBuilding"), services = b->InvokeCount("InitServices");
  b->Invoke("InitServices");
  b->Invoke("InitServices");
  EXPECT_EQ(b->InvokeCount("InitServices"), services + 2);
  EXPECT_EQ(b->InvokeCount("InitBuilding"), init);
  EXPECT_EQ(b->InvokeCount("StartCalculation"), 0);
  // The copy takes over the counts reached so far.
  EXPECT_EQ(b->Copy()->InvokeCount("InitServices"), services + 2);
}

// The building's name index: objects of one name under different owners are all found, the one
// made last first (a copy alike); a removed object is found no more, its namesakes still are.
TEST(KernelModel, NamesakesAreFoundNewestFirstUntilRemoved) {
  TKernelNavigator nav;
  nav.Connect();
  auto b = nav.NewBuilding();
  auto z1 = b->AddZone("z_1", "Zone 1");
  auto z2 = b->AddZone("z_2", "Zone 2");
  auto z3 = b->AddZone("z_3", "Zone 3");
  // The three walls may share the name b_8 because each has a different zone as its owner.
  const auto w1 = z1->Create("b_", "b_8", "Wand 1");
  const auto w2 = z2->Create("b_", "b_8", "Wand 2");
  const auto w3 = z3->Create("b_", "b_8", "Wand 3");
  const auto lone = z1->Create("b_", "b_9", "Wand 4");
  EXPECT_EQ(b->FindNamed({"b_"}, "b_8"), (QVector<TKernelObjectPtr>{w3, w2, w1}));
  // An empty list of kinds lets any kind match.
  EXPECT_EQ(b->FindNamed({}, "b_9"), QVector<TKernelObjectPtr>{lone});
  EXPECT_TRUE(b->FindNamed({"z_"}, "b_8").isEmpty());
  EXPECT_TRUE(b->FindNamed({}, "b_7").isEmpty());

  auto copy = b->Copy();
  const QVector<TKernelObjectPtr> copies = copy->FindNamed({"b_"}, "b_8");
  ASSERT_EQ(copies.size(), 3);
  EXPECT_EQ(copies[0]->Description(), "Wand 3");
  EXPECT_EQ(copies[2]->Description(), "Wand 1");

  // Removes the middle one first, then the newest, then the oldest, so an entry is taken from each
  // position.
  EXPECT_TRUE(z2->RemoveChild(w2));
  EXPECT_EQ(b->FindNamed({}, "b_8"), (QVector<TKernelObjectPtr>{w3, w1}));
  EXPECT_TRUE(z3->RemoveChild(w3));
  EXPECT_TRUE(z1->RemoveChild(w1));
  EXPECT_TRUE(b->FindNamed({}, "b_8").isEmpty());
  EXPECT_EQ(b->FindNamed({}, "b_9"), QVector<TKernelObjectPtr>{lone});
  // The name must be usable again after its last holder was removed, without bringing back the old
  // entries.
  const auto again = z2->Create("b_", "b_8", "Wand 5");
  EXPECT_EQ(b->FindNamed({}, "b_8"), QVector<TKernelObjectPtr>{again});
  // The copy keeps its own.
  EXPECT_EQ(copy->FindNamed({"b_"}, "b_8").size(), 3);
}
