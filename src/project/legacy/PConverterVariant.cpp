// The streams of one variant of a legacy project file, converted into the variant's members.

#include "archive/ZipWriter.h"
#include "components/physics/LayerData.h"
#include "memtable/MemCsv.h"
#include "project/legacy/LegacyTables.h"
#include "project/legacy/PConverterState.h"
#include "project/tables/ProjektTabellenSchema.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

using namespace legacyconv;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

int NewOrientation(int old) {
  static const int map[] = {9, 8, 7, 4, 2, 1, 3, 5, 6};
  return old >= 0 && old <= 8 ? map[old] : 0;
}

std::optional<TBookmark> FindFirst(TMemTable& t, const std::function<bool(const TMemTable&)>& match) {
  for (int row = 0; row < t.RecordCount(); ++row) {
    const TBookmark mark = t.RowBookmark(row);
    t.GotoBookmark(mark);
    if (match(t)) return mark;
  }
  return std::nullopt;
}

bool Is(const TMemTable& t, int typ, int funktion, int subTyp) {
  return Int(t, S("Typ")) == typ && Int(t, S("Funktion")) == funktion && Int(t, S("SubTyp")) == subTyp;
}

bool ValuesEqual(const TMemField& a, const TMemField& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
  if (a.DataType() == ftFloat || b.DataType() == ftFloat) return std::abs(a.AsFloat() - b.AsFloat()) <= 0.0001;
  return a.AsString() == b.AsString();
}

// The first record of `derived` whose fields (those `source` has too, less the excluded ones)
// equal the source's current record.
std::optional<int> MatchingRecord(TMemTable& derived, const TMemTable& source, const QStringList& skipDerived,
                                  const QStringList& skipSource) {
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < derived.FieldCount(); ++i) {
    const QString& name = derived.Fields(i).FieldName();
    if (skipDerived.contains(name, Qt::CaseInsensitive) || skipSource.contains(name, Qt::CaseInsensitive)) continue;
    if (const TMemField* f = source.FindField(name)) pairs.emplace_back(i, f->Index());
  }
  for (derived.First(); !derived.Eof(); derived.Next()) {
    bool equal = true;
    for (const auto& [d, s] : pairs) equal = equal && ValuesEqual(derived.Fields(d), source.Fields(s));
    if (equal) return Int(derived, S("ID"));
  }
  return std::nullopt;
}

void StoreStream(TConverterRun& run, const QString& name, const TMemTable& table) {
  if (run.KdS.HasStream(name)) return;
  TMemCsvFormat format;
  format.AnsiText = true;
  run.KdS.AddStream(name, format.Save(table));
}

void NoteIDs(TConverterRun& run, TMemTable& t) {
  if (!t.FindField(S("ID"))) return;
  for (t.First(); !t.Eof(); t.Next()) run.NoteID(Int(t, S("ID")));
}

void Write(TConverterRun& run, TMemTable& t, const QString& member) {
  NoteIDs(run, t);
  run.Archive.Add(member, CsvMember(t));
}

// Old element layout: elements with the construction's fields and layer columns inline.
std::unique_ptr<TMemTable> OldElementTable() {
  auto layout = OldAufbauTable();
  TMemFieldDefs extra = layout->FieldDefs();
  extra.emplace_back(S("BBoden"), ftFloat);
  return WorkTable(S("FlaechenTabelle"), extra);
}

// Sets a zone reference to its moved identifier.
void MoveZoneReferences(TMemTable& t, const QStringList& fields, const std::map<int, int>& moved) {
  EachRecord(t, [&](TMemTable& r) {
    for (const QString& f : fields) {
      if (Val(r, f).isNull()) continue;
      const auto it = moved.find(Int(r, f));
      if (it != moved.end()) Put(r, f, it->second);
    }
  });
}

struct VariantTables {
  std::unique_ptr<TMemTable> elements = WorkTable(S("FlaechenTabelle"));
  std::unique_ptr<TMemTable> windows = WorkTable(S("FensterTabelle"));
  std::unique_ptr<TMemTable> bridges = WorkTable(S("WbrueckenTabelle"));
  std::unique_ptr<TMemTable> zones = WorkTable(S("ZonenTabelle"));
  std::unique_ptr<TMemTable> services = WorkTable(S("EnergieTabelle"));
  std::unique_ptr<TMemTable> sows = WorkTable(S("RaumTabelle"));
  std::unique_ptr<TMemTable> aufbau = WorkTable(S("AufbauTabelle"));
  std::unique_ptr<TMemTable> faufbau = WorkTable(S("FAufbauTabelle"));
  std::unique_ptr<TMemTable> qng = WorkTable(S("QNGPositions"));
  std::unique_ptr<TMemTable> qngf = WorkTable(S("QNGFPositions"));
  std::unique_ptr<TMemTable> rooms = WorkTable(S("RoomTabelle"));
  std::unique_ptr<TMemTable> lightings = WorkTable(S("BeleuchtungTabelle"));
};

QByteArray ElementStream(TConverterRun& run, int n) {
  QByteArray s = run.KdS.GetStream(QStringLiteral("F%1").arg(n));
  s = RenameColumn(s, S("Fläche"), S("Flaeche"));
  return RenameColumn(s, S("Abzugsfläche 5m-Regel"), S("A5m"));
}

void ConvertZones(TConverterRun& run, VariantTables& t, int n, bool oldZoneRenumbering) {
  TMemTable& zones = *t.zones;
  ReadLegacyCsv(zones, RenameColumn(run.KdS.GetStream(QStringLiteral("Z%1").arg(n)), S("Fläche"), S("Wohnflaeche")),
                QStringLiteral("Z%1").arg(n));
  std::set<int> used;
  for (zones.First(); !zones.Eof(); zones.Next()) used.insert(Int(zones, S("ID")));
  std::map<int, int> moved;
  if (oldZoneRenumbering) {
    for (int id : {2, 3, 4}) moved[id] = id + 10;
  } else {
    // Zones of the file below the first user zone would be hidden behind the four built-in
    // zones: 3 and 2 move to 5 and 4 (or a free identifier) together with their references;
    // others get new identifiers.
    for (int id : {3, 2}) {
      if (!used.count(id)) continue;
      int target = id + 2;
      if (used.count(target)) target = run.NewID();
      used.insert(target);
      moved[id] = target;
    }
  }
  EachRecord(zones, [&](TMemTable& z) {
    const int id = Int(z, S("ID"));
    const auto it = moved.find(id);
    if (it != moved.end())
      Put(z, S("ID"), it->second);
    else if (id < 4 || id > 10000000)
      Put(z, S("ID"), run.NewID());
  });
  if (!moved.empty()) {
    MoveZoneReferences(*t.elements, {S("Zone innen"), S("Zone aussen")}, moved);
    MoveZoneReferences(*t.windows, {S("Zone Von"), S("Zone Zu")}, moved);
    if (!oldZoneRenumbering) MoveZoneReferences(*t.bridges, {S("Zone")}, moved);
  }
  const bool wg = run.PrjMode == prjWG, nwg = run.PrjMode == prjNWG;
  if (wg && run.OldPrjVersion < 2000)
    EachRecord(zones, [](TMemTable& z) {
      if (Int(z, S("AirConditioning")) == 0 && Int(z, S("VentilationType")) != 4) Put(z, S("VentilationType"), 4);
    });
  if (nwg && run.OldPrjVersion < 2000) {
    static const char* maxFields[] = {"etaWRG", "dpZUL", "dpABL", "dpCONSTZUL", "dpCONSTABL", "etaZUL", "etaABL",
                                      "thetaZULsod", "thetaZULwid", "Vabl", "Vmechmin", "WRGType", "HumiType"};
    EachRecord(zones, [&](TMemTable& z) {
      const int vt = Int(z, S("VentilationType"));
      if (vt > 2) Put(z, S("bCalculateContribution"), false);
      if (vt == 3 || vt == 7) {
        Put(z, S("VentilationType"), vt == 3 ? 2 : 0);
        Put(z, S("bCalculateContribution"), true);
      }
      const int vf = Int(z, S("VolumeFlow"));
      if (vf == 1 || vf == 2) Put(z, S("bIncreasedVolumeFlowforCooling"), true);
      const int ac = Int(z, S("AirConditioning"));
      if (ac > 0) {
        run.Aggregates.AirHandling = true;
        if (ac == 1) {
          run.Aggregates.CentralAirHandling = true;
          run.Aggregates.ZoneIDs.append(Int(z, S("ID")));
        }
        for (const char* f : maxFields) {
          double& m = run.Aggregates.Max[QLatin1String(f)];
          m = std::max(m, Num(z, QLatin1String(f)));
        }
      }
      Put(z, S("RLTOff"), Int(z, S("HumiType")) > 0);
    });
  }
  if (nwg)
    EachRecord(zones, [](TMemTable& z) {
      if (Str(z, S("UserProfile")) == S("u22_workshop_assembly_production"))
        Put(z, S("UserProfile"), S("u22_2_CommercialAndIndustrialHall_MediumWork"));
    });
  Write(run, zones, QStringLiteral("Zones%1.csv").arg(n));
}

void AppendService(TMemTable& s, std::initializer_list<std::pair<const char*, QVariant>> values) {
  s.Append();
  for (const auto& [f, v] : values) Put(s, QLatin1String(f), v);
  s.Post();
}

void ConvertServices(TConverterRun& run, VariantTables& t, int n) {
  TMemTable& s = *t.services;
  const int version = run.OldPrjVersion;
  if (run.OldPrjMode == prjNWG || run.OldPrjMode == prjWG)
    ReadLegacyCsv(s, run.KdS.GetStream(QStringLiteral("E%1").arg(n)), QStringLiteral("E%1").arg(n));
  if (version < 2000)
    EachRecord(s, [](TMemTable& r) {
      const int st = Int(r, S("SubTyp"));
      if (Int(r, S("Typ")) == 3 && Int(r, S("Funktion")) == 6 && ((st >= 8 && st <= 10) || (st >= 19 && st <= 22)) &&
          Num(r, S("W12")) < 40) {
        Put(r, S("W14"), Val(r, S("W12")));
        Put(r, S("W12"), QVariant());
      }
    });
  if (version < 1700 && FindFirst(*run.Varianten, [&](const TMemTable& v) { return Int(v, S("Nr")) == n; }) &&
      Bool(*run.Varianten, S("PVValidSimulation"))) {
    TMemTable& v = *run.Varianten;
    const int strom = run.NewID();
    AppendService(s, {{"ID", strom}, {"Typ", 5}, {"Funktion", 2}, {"SubTyp", 1}, {"Bezeichnung", S("regenerativer Strom")}});
    AppendService(s, {{"ID", run.NewID()}, {"Typ", 5}, {"Funktion", 6}, {"SubTyp", 1}, {"SBNr", strom}, {"Bezeichnung", S("PV-Anlage")},
                      {"I1", Int(v, S("PVRearVentilation1")) - 1}, {"I2", Val(v, S("PVModuleTracking1"))},
                      {"I3", Val(v, S("PVModuleCount1"))}, {"I4", Val(v, S("PVOrientation1"))}, {"I5", Val(v, S("PVIncline1"))},
                      {"W1", Val(v, S("PVSoilingFactor1"))}});
  }
  if (run.PrjMode == prjWG && version < 2000 && !t.zones->IsEmpty()) {
    TMemTable& z = *t.zones;
    z.Last();
    if (FindFirst(s, [](const TMemTable& r) { return Is(r, 2, 2, 1); }))
      EditRecord(s, [&](TMemTable& r) {
        Put(r, S("B2"), Val(z, S("bRVImprovedStandard")));
        Put(r, S("B4"), Val(z, S("bRVIsRunningContinuous")));
        Put(r, S("B6"), Int(z, S("WRGType")) > 0);
        Put(r, S("I4"), Val(z, S("RVAirTightnessVentilation")));
        Put(r, S("I5"), Val(z, S("RVHeatLossVentilation")));
        Put(r, S("I6"), Val(z, S("RVSwitchOffSupplyFan")));
        Put(r, S("I7"), Val(z, S("RVDefrostingOperation")));
        if (Num(z, S("etaWRG")) > 0.001) Put(r, S("W5"), Val(z, S("etaWRG")));
      });
  }
  if (run.PrjMode == prjNWG && version < 2000) {
    EachRecord(s, [](TMemTable& r) {
      const int f = Int(r, S("Funktion"));
      if (Int(r, S("Typ")) == 2 && (f == 1 || f == 3 || f == 4) && Int(r, S("SubTyp")) == 2) Put(r, S("SubTyp"), 1);
    });
    TServicesAggregates& a = run.Aggregates;
    if (a.AirHandling) {
      // The automatic records take their identifiers from the project's counter, so they never
      // meet identifiers of the file.
      int kreis = 0;
      bool haveUnit = false;
      if (a.CentralAirHandling) {
        kreis = run.NewID();
        const int unit = run.NewID();
        AppendService(s, {{"ID", kreis}, {"Typ", 2}, {"Funktion", 1}, {"SubTyp", 1}, {"EEH1ID", unit}, {"EEH1D", 100},
                          {"Bezeichnung", S("Luftkreis (autom.)")}});
        AppendService(s, {{"ID", unit}, {"Typ", 2}, {"Funktion", 2}, {"SubTyp", 1}, {"Bezeichnung", S("Erzeugungseinheit RLT (autom.)")}});
        haveUnit = bool(FindFirst(s, [&](const TMemTable& r) { return Int(r, S("ID")) == unit; }));
      } else {
        haveUnit = bool(FindFirst(s, [](const TMemTable& r) { return Is(r, 2, 2, 1); }));
      }
      if (haveUnit)
        EditRecord(s, [&](TMemTable& r) {
          auto max = [&](const char* f) { return a.Max[QLatin1String(f)]; };
          const std::pair<const char*, const char*> above[] = {{"W1", "dpABL"}, {"W2", "dpZUL"}, {"W3", "etaABL"},
                                                               {"W4", "etaZUL"}, {"W9", "thetaZULsod"}, {"W10", "thetaZULwid"}};
          for (const auto& [w, f] : above)
            if (max(f) > 0.00001) Put(r, QLatin1String(w), max(f));
          Put(r, S("W5"), max("dpCONSTABL"));
          Put(r, S("W6"), max("dpCONSTZUL"));
          Put(r, S("W11"), max("Vmechmin"));
          Put(r, S("W12"), max("Vabl"));
          Put(r, S("W13"), max("etaWRG"));
          Put(r, S("W14"), 18);
          Put(r, S("I1"), int(max("WRGType")));
          Put(r, S("I2"), int(max("HumiType")));
        });
      if (a.CentralAirHandling)
        for (int zone : a.ZoneIDs)
          if (!FindFirst(s, [&](const TMemTable& r) { return Is(r, 2, 3, 1) && Int(r, S("Zone")) == zone; }))
            AppendService(s, {{"ID", run.NewID()}, {"Typ", 2}, {"Funktion", 3}, {"SubTyp", 1}, {"SBNr", kreis}, {"Zone", zone},
                              {"Deckung", 100}, {"Bezeichnung", S("Übergabe RLT (autom.)")}});
    }
  }
  run.Aggregates.ZoneIDs.clear();

  // Combined units: solar units linked both ways, and hot-water units that also heat split in two.
  std::vector<TBookmark> originals;
  for (int row = 0; row < s.RecordCount(); ++row) originals.push_back(s.RowBookmark(row));
  for (TBookmark mark : originals) {
    if (!s.GotoBookmark(mark)) continue;
    if (Is(s, 1, 6, 9)) {
      const int sb = Int(s, S("SBNr"));
      if (FindFirst(s, [](const TMemTable& r) { return Is(r, 3, 6, 11); })) {
        const int otherID = Int(s, S("ID"));
        EditRecord(s, [&](TMemTable& r) { Put(r, S("UID"), sb); });
        s.GotoBookmark(mark);
        EditRecord(s, [&](TMemTable& r) { Put(r, S("UID"), otherID); });
      }
      continue;
    }
    const int st = Int(s, S("SubTyp"));
    const bool dual = st == 5 || (st >= 7 && st <= 10) || (st >= 15 && st <= 21) || (st >= 23 && st <= 27);
    if (Int(s, S("Typ")) != 3 || Int(s, S("Funktion")) != 6 || !dual || Int(s, S("UID")) < 1) continue;
    const int g = Int(s, S("UID")), h = Int(s, S("ID")), m = Int(s, S("SBNr"));
    const QString name = Str(s, S("Bezeichnung"));
    const QVariant baujahr = Val(s, S("Baujahr"));
    if (st == 5) {
      EditRecord(s, [&](TMemTable& r) {
        Put(r, S("Typ"), 1);
        Put(r, S("SubTyp"), 4);
        Put(r, S("SBNr"), g);
        Put(r, S("UID"), m);
      });
      const int e = h == run.PrevHIDSolar ? run.NewHIDSolar : run.NewID();
      run.PrevHIDSolar = h;
      run.NewHIDSolar = e;
      s.Insert();
      for (const auto& [f, v] : {std::pair<const char*, QVariant>{"ID", e}, {"Bezeichnung", name + S(" (TW)")}, {"Typ", 3}, {"Funktion", 6},
                                 {"SubTyp", 5}, {"SBNr", m}, {"UID", h}, {"Baujahr", baujahr}})
        Put(s, QLatin1String(f), v);
      s.Post();
    } else {
      int b = 1;
      if (st == 7 || st == 24) b = 20;
      else if ((st >= 8 && st <= 10) || st == 15 || st == 16 || (st >= 19 && st <= 21) || st == 23 || st == 25) b = 19;
      else if (st == 26) b = 21;
      const int c = (h == run.PrevHIDGenerator && st == run.PrevHSubTypeGenerator) ? run.NewHIDGenerator : run.NewID();
      run.PrevHIDGenerator = h;
      run.PrevHSubTypeGenerator = st;
      run.NewHIDGenerator = c;
      s.Insert();
      for (const auto& [f, v] : {std::pair<const char*, QVariant>{"ID", c}, {"Bezeichnung", name + S(" (Heizung)")}, {"Typ", 1},
                                 {"Funktion", 6}, {"SubTyp", b}, {"SBNr", g}, {"UID", h}, {"Baujahr", baujahr}})
        Put(s, QLatin1String(f), v);
      s.Post();
    }
  }
  Write(run, s, QStringLiteral("EnergySystems%1.csv").arg(n));
}

void DeriveConstructions(TConverterRun& run, VariantTables& t, int n) {
  auto old = OldElementTable();
  ReadLegacyCsv(*old, ElementStream(run, n), QStringLiteral("F%1").arg(n));
  if (!run.DerivedAufbau) run.DerivedAufbau = OldAufbauTable();
  TMemTable& derived = *run.DerivedAufbau;
  static const QStringList skipDerived = {S("ID"), S("Bauteilname"), S("Name"), S("Dummy"), S("Drucken"), S("Feuchte"), S("DruckRmin"),
                                          S("DruckTAV"), S("Utypisch"), S("RWert"), S("SortOrder"), S("GUID")};
  static const QStringList skipSource = {S("Name"), S("Investition"), S("Dummy"), S("Drucken"), S("Feuchte"), S("InvestMemo"),
                                         S("InvestMemoUsed"), S("DruckRmin"), S("DruckTAV"), S("Utypisch"), S("Anetto"), S("RWert"),
                                         S("SortOrder"), S("GUID")};
  int c = 0;
  for (old->First(); !old->Eof(); old->Next()) {
    std::optional<int> id = MatchingRecord(derived, *old, skipDerived, skipSource);
    double bBoden = Num(*old, S("BBoden"));
    bool newOne = false;
    if (!id) {
      newOne = true;
      derived.Append();
      Put(derived, S("UWert"), Val(*old, S("UWert")));
      Put(derived, S("Bauteilname"), S("X"));
      CopyByName(*old, derived);
      id = run.NewID();
      Put(derived, S("ID"), *id);
      Put(derived, S("Bauteilname"),
          QStringLiteral("Bauteilaufbau %1 %2").arg(++c).arg(run.Host.Library().ComponentTypeName(Int(derived, S("Bauteiltyp")))));
      Put(derived, S("UWert"), Val(*old, S("UWert")));
      derived.Post();
    }
    const int elementID = Int(*old, S("ID"));
    if (FindFirst(*t.elements, [&](const TMemTable& e) { return Int(e, S("ID")) == elementID; }))
      EditRecord(*t.elements, [&](TMemTable& e) {
        Put(e, S("AufbauID"), *id);
        if (newOne) Put(e, S("BStrich"), bBoden);
      });
  }
  StoreStream(run, QStringLiteral("A%1").arg(n), derived);
}

void DeriveWindowConstructions(TConverterRun& run, VariantTables& t, int n) {
  TMemFieldDefs extra = ProjektTabellenSchema(S("FAufbauTabelle")).Columns;
  extra.emplace_back(S("F"), ftFloat);
  auto old = WorkTable(S("FensterTabelle"), extra);
  ReadLegacyCsv(*old, run.KdS.GetStream(QStringLiteral("T%1").arg(n)), QStringLiteral("T%1").arg(n));
  if (!run.DerivedFAufbau) run.DerivedFAufbau = WorkTable(S("FAufbauTabelle"));
  TMemTable& derived = *run.DerivedFAufbau;
  static const QStringList skipDerived = {S("ID"), S("Bauteilname"), S("Uw"), S("Rahmenanteil"), S("Flaeche"), S("Paneelanteil"),
                                          S("lg"), S("lp"), S("UwMemoUsed"), S("SortOrder"), S("GUID")};
  static const QStringList skipSource = {S("Investition"), S("InvestMemo"), S("InvestMemoUsed"), S("Drucken"), S("Utypisch"),
                                         S("SortOrder"), S("gtot"), S("agtot"), S("Gesamtflaeche")};
  int f = 0;
  for (old->First(); !old->Eof(); old->Next()) {
    std::optional<int> id = MatchingRecord(derived, *old, skipDerived, skipSource);
    if (!id) {
      derived.Append();
      Put(derived, S("Bauteilname"), S("X"));
      Put(derived, S("G"), 0.56);
      Put(derived, S("tD65"), 0.7);
      CopyByName(*old, derived);
      id = run.NewID();
      Put(derived, S("ID"), *id);
      Put(derived, S("Bauteilname"), QStringLiteral("Fensteraufbau %1").arg(++f));
      const double fValue = Num(*old, S("F"));
      Put(derived, S("gtot"), Val(*old, S("F")));
      if (fValue < 0.9999) Put(derived, S("SolarProtection"), 1);
      derived.Post();
    }
    const int windowID = Int(*old, S("ID"));
    if (FindFirst(*t.windows, [&](const TMemTable& w) { return Int(w, S("ID")) == windowID; }))
      EditRecord(*t.windows, [&](TMemTable& w) { Put(w, S("AufbauID"), *id); });
  }
  StoreStream(run, QStringLiteral("AF%1").arg(n), derived);
}

void ConvertConstructions(TConverterRun& run, VariantTables& t, int n) {
  const int version = run.OldPrjVersion;
  const int derivations = ((run.OldPrjMode == prjNone || run.OldPrjMode == prjDeprecated) && version < 1100 ? 1 : 0) + (version < 700 ? 1 : 0);
  for (int i = 0; i < derivations; ++i) DeriveConstructions(run, t, n);
  QByteArray stream = run.KdS.GetStream(QStringLiteral("A%1").arg(n));
  stream = RenameColumn(stream, S("U [W/m²K]"), S("UWert"));
  stream = RenameColumn(stream, S("R pausch"), S("RWert pauschal"));
  if (version >= 1800) {
    ReadLegacyCsv(*t.aufbau, stream, QStringLiteral("A%1").arg(n));
  } else {
    auto old = OldAufbauTable();
    ReadLegacyCsv(*old, stream, QStringLiteral("A%1").arg(n));
    run.Projekt->First();
    const bool locked = Bool(*run.Projekt, S("EAWLocked"));
    for (old->First(); !old->Eof(); old->Next()) ConvertOldAufbau(run, *old, *t.aufbau, locked);
  }
  EachRecord(*t.aufbau, [](TMemTable& a) { Put(a, S("BSTMemo"), LayerTextAsJSON(Str(a, S("BSTMemo")).trimmed())); });
  Write(run, *t.aufbau, QStringLiteral("Constructions%1.csv").arg(n));

  for (int i = 0; i < derivations; ++i) DeriveWindowConstructions(run, t, n);
  ReadLegacyCsv(*t.faufbau, run.KdS.GetStream(QStringLiteral("AF%1").arg(n)), QStringLiteral("AF%1").arg(n));
  Write(run, *t.faufbau, QStringLiteral("Fenestrations%1.csv").arg(n));
}

}  // namespace

void ConvertVariant(TConverterRun& run, int n) {
  VariantTables t;
  const bool deprecatedWG = run.PrjMode == prjWG && run.OldPrjMode == prjDeprecated;
  const bool oldZoneRenumbering = deprecatedWG && run.OldPrjVersion <= 1200;
  const std::map<int, int> renumbering = {{2, 12}, {3, 13}, {4, 14}};

  // 1, 2. Elements and windows (written last, with the links of the construction steps).
  ReadLegacyCsv(*t.elements, ElementStream(run, n), QStringLiteral("F%1").arg(n));
  ReadLegacyCsv(*t.windows, run.KdS.GetStream(QStringLiteral("T%1").arg(n)), QStringLiteral("T%1").arg(n));
  if (deprecatedWG) {
    t.elements->SortOn(S("ID"));
    t.windows->SortOn(S("ID"));
    if (oldZoneRenumbering) {
      MoveZoneReferences(*t.elements, {S("Zone innen"), S("Zone aussen")}, renumbering);
      MoveZoneReferences(*t.windows, {S("Zone Von"), S("Zone Zu")}, renumbering);
    }
    for (TMemTable* table : {t.elements.get(), t.windows.get()})
      EachRecord(*table, [](TMemTable& r) { Put(r, S("Ausrichtung"), NewOrientation(Int(r, S("Ausrichtung")))); });
  }
  EachRecord(*t.windows, [&](TMemTable& w) {
    const int element = Int(w, S("BauteilNr"));
    if (!FindFirst(*t.elements, [&](const TMemTable& e) { return Int(e, S("ID")) == element; })) return;
    const QVariant a = Val(*t.elements, S("Ausrichtung"));
    if (Int(w, S("Ausrichtung")) != a.toInt()) Put(w, S("Ausrichtung"), a);
  });

  // 3. Thermal bridges.
  QByteArray bridges = run.KdS.GetStream(QStringLiteral("W%1").arg(n));
  bridges = RenameColumn(bridges, S("Verlust [W/K]"), S("Verlust"));
  bridges = RenameColumn(bridges, S("Länge [m]"), S("Laenge"));
  bridges = RenameColumn(bridges, S("WBV [W/mK]"), S("WBVFaktor"));
  ReadLegacyCsv(*t.bridges, bridges, QStringLiteral("W%1").arg(n));

  // 4. Zones (they may move references of elements, windows and thermal bridges).
  ConvertZones(run, t, n, oldZoneRenumbering);
  Write(run, *t.bridges, QStringLiteral("ThermalBridges%1.csv").arg(n));

  // 5. Building services.
  ConvertServices(run, t, n);

  // 6. Summer heat protection rooms.
  ReadLegacyCsv(*t.sows, RenameColumn(run.KdS.GetStream(QStringLiteral("R%1").arg(n)), S("Fläche"), S("Flaeche")),
                QStringLiteral("R%1").arg(n));
  if (run.OldPrjVersion < 1200)
    EachRecord(*t.sows, [](TMemTable& r) {
      if (Bool(r, S("NLuft"))) Put(r, S("NLuft2"), 1);
    });
  Write(run, *t.sows, QStringLiteral("SoWSRooms%1.csv").arg(n));

  // 7, 8. Constructions and window constructions.
  ConvertConstructions(run, t, n);

  // 9, 10. Life-cycle positions.
  ReadLegacyCsv(*t.qng, run.KdS.GetStream(QStringLiteral("QNG%1").arg(n)), QStringLiteral("QNG%1").arg(n));
  Write(run, *t.qng, QStringLiteral("QNG%1.csv").arg(n));
  ReadLegacyCsv(*t.qngf, run.KdS.GetStream(QStringLiteral("QNGF%1").arg(n)), QStringLiteral("QNGF%1").arg(n));
  Write(run, *t.qngf, QStringLiteral("QNGF%1.csv").arg(n));

  // 11. Rooms and lighting areas of non-residential projects.
  if (run.PrjMode == prjNWG) {
    ReadLegacyCsv(*t.rooms, RenameColumn(run.KdS.GetStream(QStringLiteral("RG%1").arg(n)), S("Fläche"), S("ANGF")),
                  QStringLiteral("RG%1").arg(n));
    Write(run, *t.rooms, QStringLiteral("Rooms%1.csv").arg(n));
    ReadLegacyCsv(*t.lightings, run.KdS.GetStream(QStringLiteral("B%1").arg(n)), QStringLiteral("B%1").arg(n));
    Write(run, *t.lightings, QStringLiteral("Lightings%1.csv").arg(n));
  }

  // 12. Elements and windows.
  Write(run, *t.elements, QStringLiteral("Elements%1.csv").arg(n));
  Write(run, *t.windows, QStringLiteral("Windows%1.csv").arg(n));
}
