#include "report/services/AnlagenBerechnung.h"

#include "report/services/AnlagenZeilen.h"
#include "report/services/HeizungKapitel.h"
#include "report/services/LueftungKaelteKapitel.h"
#include "report/services/TechnikKapitel.h"

#include <algorithm>

namespace technikbericht {

namespace {

using kernel::TKernelObjectPtr;

struct TZeile {
  int ID = 0, Typ = 0, Funktion = 0, SubTyp = 0, SBNr = 0, I1 = 0;
  QString Bezeichnung;
};

int Feld(const TMemTable& t, const char* name) {
  const TMemField* f = t.FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The section a row writes: a heading literal and its lines.
struct TAbschnitt {
  QString Heading;
  std::function<void()> Write;
  int LineEnds = 1;  // the air transfer of an air circuit leaves one empty line more
};

// How a row is written: by the chapter's own dispatch, not at all, or as the section of the kernel
// component the row created.
enum class TWeg { Eigen, Nichts, Komponente };

class TZeilenWeg {
 public:
  TZeilenWeg(TTechnikKontext& k, const kernel::TDIN18599Building& b) : k_(k), b_(b), nwg_(k.PrjMode == prjNWG) {}

  TWeg Dispatch(const TZeile& r, TAbschnitt& s) {
    switch (r.Typ) {
      case 1: return Warmwasser(r, s);
      case 2: return Lueftung(r, s);
      case 3: return Heizung(r, s);
      case 4: return Kuehlung(r, s);
      default: return TWeg::Komponente;
    }
  }

 private:
  // An object of the building by its name (names carry the row's ID and are unique), or null.
  TKernelObjectPtr Named(const QString& name) const {
    // Result records may carry a component's name too: the component is the object of a kind
    // whose prefix begins the name.
    for (const TKernelObjectPtr& o : b_.FindNamed({}, name))
      if (!o->Kind().Prefix.isEmpty() && name.startsWith(o->Kind().Prefix)) return o;
    return nullptr;
  }
  TKernelObjectPtr Named(const char* prefix, int number) const { return Named(QString::fromLatin1(prefix) + QString::number(number)); }
  // An object of the parent by its name, or null.
  TKernelObjectPtr In(const TKernelObjectPtr& parent, const char* prefix, int number) const {
    const TKernelObjectPtr o = Named(prefix, number);
    return o && o->Owner() == parent ? o : nullptr;
  }

  TWeg Eigen(TAbschnitt& s, const char* heading, std::function<void()> write, int lineEnds = 1) {
    s.Heading = QString::fromUtf8(heading);
    s.Write = std::move(write);
    s.LineEnds = lineEnds;
    return TWeg::Eigen;
  }
  TWeg KeineWeiteren(TAbschnitt& s, const char* heading) {
    return Eigen(s, heading, [this] { k_.A.TAdd(QStringLiteral("(keine weiteren Berechnungen)\r")); });
  }

  TWeg Warmwasser(const TZeile& r, TAbschnitt& s) {
    if (r.Funktion != 6) return TWeg::Komponente;
    switch (r.SubTyp) {
      case 3: {
        const TKernelObjectPtr g = Named("wgen3_", r.ID);
        if (!g) return TWeg::Nichts;
        const TKernelObjectPtr type = Named("wgen3Type_", r.ID);
        return Eigen(s, "#FWarmwasser direkt gasbeheizter Speicher: ", [this, g, type] { WriteDHWGasStorageLines(k_, *g, type.get()); });
      }
      case 5: case 6: case 7: case 10: case 11: {
        const TKernelObjectPtr g = Named("wgen5_", r.ID);
        if (!g) return TWeg::Nichts;
        static const QHash<int, const char*> headings = {{5, "#FWarmwasser Standardkessel: "},
                                                         {6, "#FTW Niedertemperaturkessel: "},
                                                         {7, "#FWarmwasser Brennwertkessel: "},
                                                         {10, "#FTW Kombikessel Niedertemperatur: "},
                                                         {11, "#FTW Kombikessel Brennwert: "}};
        return Eigen(s, headings.value(r.SubTyp), [this, g] { WriteDHWBoilerLines(k_, *g); });
      }
      case 9:
        if (nwg_) return TWeg::Komponente;
        if (const TKernelObjectPtr g = Named("wgen9_", r.ID))
          return Eigen(s, "#FWarmwasser Nah- und Fernwärme: ", [this, g] { WriteDHWDistrictHeatLines(k_, *g); });
        return TWeg::Nichts;
      case 12: case 13: case 14: case 15: case 16: case 22: {
        if (r.SubTyp == 22 && nwg_) return TWeg::Nichts;
        const TKernelObjectPtr g = Named("wgen6_", r.ID);
        if (!g) return TWeg::Nichts;
        const TKernelObjectPtr type = Named("wgen6Type_", r.ID);
        const bool pruefstand = r.SubTyp <= 14;
        return Eigen(s, "#FElektrowärmepumpe TW: ", [this, g, type, pruefstand] { WriteDHWHeatPumpLines(k_, *g, type.get(), pruefstand); });
      }
      case 17:
        return nwg_ ? TWeg::Nichts : TWeg::Komponente;
      case 19: case 20: case 21:
        return TWeg::Nichts;
      default:
        return TWeg::Komponente;
    }
  }

  TWeg Lueftung(const TZeile& r, TAbschnitt& s) {
    switch (r.Funktion) {
      case 1: {
        if (r.SubTyp != 1) return TWeg::Nichts;
        const TKernelObjectPtr c = Named("circACH_", r.ID);
        if (!c) return TWeg::Nichts;
        if (nwg_) return Eigen(s, "#FLüftung Warmluftkreis: ", [this, c] { WriteWarmAirCircuit(k_, *c); });
        return Eigen(s, "#FLüftung Warmluftkreis: ", [this, c] { WriteResidentialAirCircuitLines(k_, b_, *c); });
      }
      case 2: {
        // The residential ventilation unit and the air-handling unit share their name prefix.
        const TKernelObjectPtr u = Named("unitAC_", r.ID);
        if (!u) return TWeg::Nichts;
        if (u->KindKey() == QLatin1String("_ResidentialVentilationUnit"))
          return nwg_ ? TWeg::Nichts : Eigen(s, "#FLüftung WLA-Systemeinheit: ", [this, u] { WriteResidentialUnitLines(k_, *u); });
        return nwg_ ? Eigen(s, "#FLüftung Systemeinheit: ", [this, u] { WriteAirHandlingUnit(k_, *u); }) : TWeg::Nichts;
      }
      case 3: {
        const TKernelObjectPtr c = Named("circACH_", r.SBNr);
        const TKernelObjectPtr e = c ? In(c, "emisACH_", r.ID) : nullptr;
        if (!e) return TWeg::Nichts;
        if (nwg_) return Eigen(s, "#FLüftung Luftübergabe: ", [this, e] { WriteAirEmissionLines(k_, *e); }, 2);
        return Eigen(s, "#FLüftung Warmluftübergabe: ", [this, e] { WriteResidentialAirEmissionLines(k_, *e); });
      }
      case 4: {
        if (r.SubTyp != 1) return TWeg::Nichts;
        const TKernelObjectPtr c = Named("circACH_", r.SBNr);
        const TKernelObjectPtr d = c ? In(c, "distACH_", r.ID) : nullptr;
        if (!d) return TWeg::Nichts;
        if (nwg_) return Eigen(s, "#FLüftung Warmluftkanal: ", [this, d] { WriteAirDuctLines(k_, *d); });
        return KeineWeiteren(s, "#FLüftung Luftkanal: ");
      }
      case 6: {
        if (r.SubTyp < 1 || r.SubTyp > 3 || (!nwg_ && r.SubTyp != 1)) return TWeg::Nichts;
        if (r.SubTyp == 1 && nwg_ && r.I1 >= 3)
          return Eigen(s, "#FLüftung Wärmerückgewinnung: ", [this] { WriteHeatRecoveryLines(k_, nullptr, 3); });
        const TKernelObjectPtr u = Named("unitAC_", r.SBNr);
        if (!u) return TWeg::Nichts;
        if (r.SubTyp == 1) {
          if (!nwg_) return KeineWeiteren(s, "#FLüftung Wärmerückgewinnung: ");
          const int kind = r.I1;
          return Eigen(s, "#FLüftung Wärmerückgewinnung: ", [this, u, kind] { WriteHeatRecoveryLines(k_, u.get(), kind); });
        }
        if (r.SubTyp == 2)
          return Eigen(s, "#FLüftung Dampfbefeuchtung: ", [this, u] { WriteSteamHumidifierLines(k_, u->Sub(QStringLiteral("SteamHumidifier"))); });
        return Eigen(s, "#FLüftung Wasserbefeuchtung: ", [this, u] { WriteWaterHumidifierLines(k_, u->Sub(QStringLiteral("WaterHumidifier"))); });
      }
      default:
        return TWeg::Nichts;
    }
  }

  TWeg Heizung(const TZeile& r, TAbschnitt& s) {
    if (r.Funktion == 1 && r.SubTyp == 2) {
      const TKernelObjectPtr c = Named("circHAC_", r.ID);
      if (!c) return TWeg::Nichts;
      if (nwg_) return Eigen(s, "#FHeizung Heizkreis für RLT-Erzeugungseinheit: ", [this, c] { WriteHeatingCircuitRLT(k_, *c); });
      return Eigen(s, "#FHeizung Heizkreis für RLT-Erzeugungseinheit: ", [this, c] { WriteRegisterCircuitLines(k_, *c); });
    }
    if (r.Funktion == 1 && r.SubTyp == 3) {
      const TKernelObjectPtr c = Named("circHC_", r.ID);
      if (!c) return TWeg::Nichts;
      return Eigen(s, "#FHeizkreis für Absorptionskältemaschine: ", [this, c] { WriteAbsorptionCircuitLines(k_, *c); });
    }
    if (r.Funktion == 3 && (r.SubTyp == 8 || r.SubTyp == 9)) return TWeg::Nichts;
    if (r.Funktion == 6 && (r.SubTyp == 5 || (r.SubTyp == 14 && !nwg_) || ((r.SubTyp == 20 || r.SubTyp == 21) && !nwg_) ||
                            (r.SubTyp == 25 && nwg_)))
      return TWeg::Nichts;
    return TWeg::Komponente;
  }

  TWeg Kuehlung(const TZeile& r, TAbschnitt& s) {
    switch (r.Funktion) {
      case 1:
        // Residential projects write their own cooling circuits only.
        if (!nwg_ && r.SubTyp != 3) return TWeg::Nichts;
        if (nwg_ && r.SubTyp == 3) return TWeg::Nichts;
        return TWeg::Komponente;
      case 3: {
        if (!nwg_) {
          if (r.SubTyp < 4 || r.SubTyp > 6) return TWeg::Nichts;
          const TKernelObjectPtr c = Named("circC_", r.SBNr);
          const TKernelObjectPtr e = c ? In(c, "emisC_", r.ID) : nullptr;
          if (!e) return TWeg::Nichts;
          return Eigen(s, "#FKühlung Übergabe Wohnungskühlung: ", [this, e] { WriteResidentialColdEmissionLines(k_, *e); });
        }
        static const char* const headings[] = {nullptr, "#FKühlung Übergabe an RLT-Systemeinheit: ", "#FKühlung Übergabe (direkt): ",
                                               "#FKühlung Übergabe (indirekt): "};
        if (r.SubTyp < 1 || r.SubTyp > 3) return TWeg::Nichts;
        const TKernelObjectPtr c = Named(r.SubTyp == 1 ? "circCAC_" : "circC_", r.SBNr);
        if (!c || !In(c, "emisC_", r.ID)) return TWeg::Nichts;
        return KeineWeiteren(s, headings[r.SubTyp]);
      }
      case 4:
        if (r.SubTyp == 1) {
          const TKernelObjectPtr c = Named("circCAC_", r.SBNr);
          if (!c || !In(c, "cdistAC_", r.ID)) return TWeg::Nichts;
          return KeineWeiteren(s, "#FKühlung Verteilung an RLT-Systemeinheit: ");
        }
        if (r.SubTyp == 2) {
          const TKernelObjectPtr c = Named("circC_", r.SBNr);
          if (!c || !In(c, "cdist_", r.ID)) return TWeg::Nichts;
          return Eigen(s, "#FKühlung Verteilung (direkt): ", [this, c] { WriteCoolingCircuit(k_, *c); });
        }
        if ((r.SubTyp == 5 || r.SubTyp == 6) && !nwg_) return TWeg::Nichts;
        return TWeg::Komponente;
      default:
        return TWeg::Komponente;
    }
  }

  TTechnikKontext& k_;
  const kernel::TDIN18599Building& b_;
  bool nwg_;
};

// The kernel components a row created: the objects whose name is a kind prefix of the row's
// service followed by the row's ID.
QVector<kernel::TKernelObjectPtr> Komponenten(const kernel::TDIN18599Building& building, const TZeile& row) {
  QVector<kernel::TKernelObjectPtr> found;
  for (const kernel::TKernelObjectPtr& o : building.FindBelow({})) {
    const QString prefix = o->Kind().Prefix;
    if (prefix.isEmpty() || o->Name() != prefix + QString::number(row.ID)) continue;
    if (Dienst(prefix) == row.Typ) found << o;
  }
  return found;
}

}  // namespace

int WriteAnlagenberechnung(TTechnikKontext& k, const kernel::TDIN18599Building& building) {
  TMemTable* table = k.EnergieTabelle();
  if (!table || table->IsEmpty()) return 0;
  QVector<TZeile> rows;
  for (table->First(); !table->Eof(); table->Next())
    rows.append({Feld(*table, "ID"), Feld(*table, "Typ"), Feld(*table, "Funktion"), Feld(*table, "SubTyp"), Feld(*table, "SBNr"),
                 Feld(*table, "I1"), table->FieldByName(QStringLiteral("Bezeichnung")).AsString()});
  std::stable_sort(rows.begin(), rows.end(), [](const TZeile& a, const TZeile& b) {
    return std::tie(a.Typ, a.Funktion, a.SubTyp) < std::tie(b.Typ, b.Funktion, b.SubTyp);
  });
  static const char* const kDienste[] = {"", "Warmwasser", "Lüftung", "Heizung", "Kühlung", "Strom aus regenerativer Energie"};
  bool heading[6] = {false, true, true, true, true, true};
  TZeilenWeg weg(k, building);
  int written = 0;
  auto section = [&](const TZeile& row, const TAbschnitt& s) {
    // The writers read the row's monthly switch.
    k.OhneDatensatz = !table->Locate(QStringLiteral("ID"), row.ID);
    k.A.TAdd(s.Heading + row.Bezeichnung + QStringLiteral("\r"));
    s.Write();
    for (int i = 0; i < s.LineEnds; ++i) k.A.TAddX();
    ++written;
  };
  for (const TZeile& row : rows) {
    if (row.Typ >= 1 && row.Typ <= 5 && heading[row.Typ]) {
      heading[row.Typ] = false;
      k.A.TFastAddF(11, afsBold, QString::fromUtf8(kDienste[row.Typ]) + QStringLiteral("\r"), {});
      k.A.TAddX();
    }
    if (row.Typ < 1 || row.Typ > 5 || row.Funktion == 0) continue;
    TAbschnitt own;
    const TWeg how = weg.Dispatch(row, own);
    if (how == TWeg::Nichts) continue;
    if (how == TWeg::Eigen) {
      section(row, own);
      continue;
    }
    for (const kernel::TKernelObjectPtr& o : Komponenten(building, row)) {
      TAbschnitt s;
      if (!Abschnitt(k, *o, s.Heading, s.Write)) continue;
      section(row, s);
    }
  }
  return written;
}

}  // namespace technikbericht
