#include "project/imports/TavikImport.h"

#include "memtable/MemTable.h"
#include "project/imports/TavikFile.h"
#include "project/imports/XmlInput.h"
#include "project/profiles/Nutzungsprofil.h"
#include "shared/Exceptions.h"

#include <QFileInfo>
#include <cmath>
#include <functional>
#include <set>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The number of equal elements: absent, malformed or below one counts as one (a negative count
// would make the windows' area negative and add it to the wall they are set into).
int ElementCount(const TTavikAttributes& a) {
  bool ok = false;
  const int n = a("Count").toInt(&ok);
  return ok && n >= 1 ? n : 1;
}

bool LocateGUID(TMemTable& t, const QString& guid) {
  if (guid.isEmpty()) return false;
  for (t.First(); !t.Eof(); t.Next())
    if (t.FieldByName(S("GUID")).AsString().compare(guid, Qt::CaseInsensitive) == 0) return true;
  return false;
}
bool LocateID(TMemTable& t, int id) {
  for (t.First(); !t.Eof(); t.Next())
    if (!t.FieldByName(S("ID")).IsNull() && t.FieldByName(S("ID")).AsInteger() == id) return true;
  return false;
}
int ID(TMemTable& t) { return t.FieldByName(S("ID")).AsInteger(); }
void Set(TMemTable& t, const char* field, const QVariant& v) { t.FieldByName(QLatin1String(field)).SetValue(v); }
void SetText(TMemTable& t, const char* field, const QString& text) { t.FieldByName(QLatin1String(field)).SetAsString(text); }

bool OutsideOpposite(const QString& o) {
  return o == S("aussenluft") || o == S("erdreich") || o == S("unbeheizt") || o == S("dachraum gedämmt") || o == S("dachraum ungedämmt");
}

std::optional<int> OrientationCode(const QString& o) {
  static const std::pair<const char*, int> codes[] = {{"H", 0},   {"S", 1},   {"SE", 2}, {"SSE", 2}, {"SW", 3}, {"SSW", 3},
                                                      {"E", 4},   {"SEE", 4}, {"W", 5},  {"SWW", 5}, {"NW", 6}, {"NWW", 6},
                                                      {"NE", 7},  {"NEE", 7}, {"N", 8},  {"NNE", 8}, {"NNW", 8}};
  for (const auto& [text, code] : codes)
    if (o == QLatin1String(text)) return code;
  return std::nullopt;
}

QString Dim(double v) { return std::abs(v) > 0.00000001 ? QString::number(v, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')) : QString(); }
QString Comma3(double v) { return QString::number(v, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')); }

bool WrongCategory(const TTavikZone& z, TPrjMode mode) {
  return (z.category == S("non-residential") && mode != prjNWG) || (z.category == S("residential") && mode == prjNWG);
}

class Writer {
public:
  Writer(TTavikModel& m, TTavikTables& t, TImportAuswahl& c, IImportHost& h) : m_(m), t_(t), c_(c), h_(h) {}
  void Run();

private:
  struct Face {  // working values of the face being written
    int zoneID = 0, areaID = 0, aufbauID = 0, typeCode = 1, roomID = -1;
    QString name;
    QVariant zoneAussen, neigung, ausrichtung;
  };
  void Zones(TTavikBuilding& b);
  void RoomsAndLighting(TTavikBuilding& b);
  void Faces(TTavikBuilding& b);
  void Interior(TTavikBuilding& b);
  void Relink(TTavikBuilding& b);
  void DeleteUnused();
  void AssignConstruction(const QString& refUvalue, Face& f);
  void WriteFaceRecord(bool exists, const TTavikAttributes& node, const TTavikGeometry& geometry, const TTavikAttributes* face,
                       double faceArea, const QString& key, Face& f);
  void WriteAreaFormula(const TTavikGeometry& g, TMemTable& target, bool isArea, int count, double faceArea);
  void WriteRoomGeometry(const TTavikRoom& r);
  QVariant ZoneAussen(const QString& opposite, const TTavikAttributes& a, int ownZone);
  bool FromThisFile(const QString& guid) const;
  bool AnythingChosenIn(const TTavikZone& zone) const;

  TTavikModel& m_;
  TTavikTables& t_;
  TImportAuswahl& c_;
  IImportHost& h_;
  int newZones = 0, newAreas = 0, newWindows = 0, newAufbau = 0, newFAufbau = 0, newRooms = 0, newLightings = 0, deletedAreas = 0,
      deletedWindows = 0;
  // Areas the file still holds that were not chosen: they are not "no longer in the import", so
  // a re-import with nothing chosen deleted every area it had written before.
  std::set<int> held_;
  bool nwg() const { return t_.Mode == prjNWG; }
  bool replace() const { return c_.cbReplace.Checked; }
};

void Writer::Run() {
  if (c_.cbDeleteFaces.Checked) {
    t_.Fenster.EmptyTable();
    t_.Flaechen.EmptyTable();
  }
  for (t_.Flaechen.First(); !t_.Flaechen.Eof(); t_.Flaechen.Next()) {
    t_.Flaechen.Edit();
    Set(t_.Flaechen, "Modified", 0);
    t_.Flaechen.Post();
  }
  t_.Projekt.First();
  t_.Projekt.Edit();
  if (t_.Projekt.FieldByName(S("GUID")).AsString().isEmpty()) SetText(t_.Projekt, "GUID", m_.projectUID);
  t_.Projekt.Post();
  t_.Varianten.Edit();
  for (const auto& [field, attribute] : {std::pair{"LK", "LG"}, std::pair{"Bk", "BG"}, std::pair{"hg", "Floorheight"}, std::pair{"NG", "Floorcount"}})
    if (t_.Varianten.FieldByName(QLatin1String(field)).IsNull() && !m_.buildings.back().geometry(attribute).isEmpty())
      SetText(t_.Varianten, field, m_.buildings.back().geometry(attribute));
  t_.Varianten.Post();

  for (TTavikBuilding& b : m_.buildings) {
    Zones(b);
    if (nwg() && (c_.cbRoomImport.Checked || c_.cbLightingImport.Checked)) RoomsAndLighting(b);
  }
  for (TTavikBuilding& b : m_.buildings) {
    Faces(b);
    if (c_.cbInteriorImport.Checked) Interior(b);
    Relink(b);
  }
  if (c_.cbDeleteUnusedFaces.Checked) DeleteUnused();

  QStringList lines = {QStringLiteral("Es wurden %1 neue Zonen, %2 neue Bauteile und %3 neue Fenster angelegt.").arg(newZones).arg(newAreas).arg(newWindows),
                       QStringLiteral("Es wurden %1 neue Bauteilaufbauten und %2 neue Fensteraufbauten eingetragen.").arg(newAufbau).arg(newFAufbau)};
  if (nwg()) lines << QStringLiteral("Zudem wurden %1 neue Räume und %2 neue Beleuchtungsbereiche eingetragen.").arg(newRooms).arg(newLightings);
  if (deletedAreas > 0)
    lines << QStringLiteral("Es wurden %1 Bauteile und %2 Fenster gelöscht, weil die Bauteile im Import nicht mehr vorhanden waren.")
                 .arg(deletedAreas)
                 .arg(deletedWindows);
  h_.ShowInfo(S("Hinweis"), lines.join(S("\r\n")));
}

void Writer::Zones(TTavikBuilding& b) {
  TMemTable& z = t_.Zonen;
  for (TTavikZone& zone : b.zones) {
    if (WrongCategory(zone, t_.Mode)) continue;
    const bool exists = LocateGUID(z, zone.a("UID"));
    const bool checked = c_.Chosen(zone.node);
    // An unchecked new zone is written for the chosen faces under it only: with nothing chosen
    // it came in all the same.
    if ((exists && !replace()) || (!checked && exists) || (!checked && !AnythingChosenIn(zone))) continue;
    if (exists) {
      z.Edit();
    } else {
      z.Append();
      Set(z, "ID", h_.GetNewID());
      ++newZones;
    }
    SetText(z, "GUID", zone.a("UID"));
    SetText(z, "Bezeichnung", zone.a("Description"));
    if (!(nwg() && c_.cbRoomImport.Checked)) {
      SetText(z, "Volumen", zone.a("Bruttovolumen"));
      SetText(z, "LVolumen", zone.a("Luftvolumen"));
      SetText(z, "Wohnflaeche", zone.a("Nettogrundflaeche"));
      SetText(z, "ANGF", zone.a("Nettogrundflaeche"));
    }
    const QString use = zone.formOfUse.toLower();
    if (nwg()) {
      QString number = use.mid(1, use.indexOf(QLatin1Char(']')) - 1);
      if (number.size() == 1) number.prepend(QLatin1Char('0'));
      bool found = false;
      if (t_.UserProfiles && !number.isEmpty())
        for (t_.UserProfiles->First(); !t_.UserProfiles->Eof(); t_.UserProfiles->Next())
          if (t_.UserProfiles->FieldByName(S("strName")).AsString().startsWith(number)) {
            SetText(z, "UserProfile", t_.UserProfiles->FieldByName(S("strObjectID")).AsString());
            found = true;
            break;
          }
      if (!found)
        h_.Hint(S("Import Zone \"") + zone.a("Description") + S("\": Die Nutzung \"") + zone.formOfUse +
                S("\" wurde in den Nutzungsprofilen nicht gefunden; die Zone erhält kein Nutzungsprofil aus dem Import."));
      if (zone.heating == S("0")) {
        Set(z, "TypeUnconditioned", 0);
        Set(z, "StaticSystem", 0);
      } else if (zone.heating == S("1")) {
        Set(z, "StaticSystem", 1);
      } else if (zone.heating == S("2")) {
        Set(z, "DIN", true);
        Set(z, "StaticSystem", 1);
      }
    } else {
      if (use.size() >= 13 && use[12] == QLatin1Char('e')) SetText(z, "UserProfile", S("w01_ResidentialBuilding_EFH"));
      if (use.size() >= 13 && use[12] == QLatin1Char('m')) SetText(z, "UserProfile", S("w02_ResidentialBuilding_MFH"));
      // An unheated zone comes in without heating, as in non-residential projects (the zone's
      // default is "heated", so it came in heated).
      if (zone.heating == S("0")) {
        Set(z, "TypeUnconditioned", 0);
        Set(z, "StaticSystem", 0);
      } else if (zone.heating == S("1") || zone.heating == S("2")) {
        Set(z, "StaticSystem", 1);
      }
      // A usage text that names no building type leaves the zone with the standard profile of
      // the project's building type, as a zone entered by hand gets; without one the calculation
      // stops at the zone.
      if (z.FieldByName(S("UserProfile")).AsString().isEmpty()) SetText(z, "UserProfile", WohnNutzungsprofil(Gebaeudetyp(t_.Projekt)));
    }
    z.Post();
  }
}

// Whether a face, element or interior component of the zone is chosen and would be written.
bool Writer::AnythingChosenIn(const TTavikZone& zone) const {
  const std::function<bool(int)> below = [&](int node) {
    for (int child : c_.Node(node).Children)
      if (c_.Chosen(child) || below(child)) return true;
    return false;
  };
  if (c_.cbInteriorImport.Checked) return zone.node >= 0 && below(zone.node);
  for (const TTavikFace& face : zone.faces) {
    if (!OutsideOpposite(face.a("Opposite").toLower())) continue;
    if (c_.Chosen(face.node)) return true;
    for (const TTavikElement& e : face.elements)
      if (c_.Chosen(e.node)) return true;
  }
  return false;
}

void Writer::RoomsAndLighting(TTavikBuilding& b) {
  for (TTavikRoom& r : b.rooms) {
    for (const TTavikZone& zone : b.zones)
      if (zone.a("UID") == r.a("RefZone") && LocateGUID(t_.Zonen, zone.a("UID"))) r.zid = ID(t_.Zonen);
    for (TTavikLighting& l : b.lightings)
      if (l.uid == r.a("LightingZone")) {
        if (l.zid < 1 || l.zid == r.zid) {
          l.a += r.angf;
          l.zid = r.zid;
        } else {
          h_.Hint(S("Import Beleuchtungsbereich ") + l.description + S(": Es wurden Räume von verschiedenen Zonen zugeordnet!"));
        }
        break;
      }
    if (!c_.cbRoomImport.Checked) continue;
    TMemTable& rt = t_.Rooms;
    const bool exists = LocateGUID(rt, r.a("UID"));
    if (exists && !replace()) continue;
    if (exists) {
      rt.Edit();
    } else {
      rt.Append();
      Set(rt, "ID", h_.GetNewID());
      ++newRooms;
    }
    r.id = ID(rt);
    SetText(rt, "GUID", r.a("UID"));
    SetText(rt, "Bauteilname", r.name);
    Set(rt, "Volumen", r.volBrut);
    Set(rt, "LVolumen", r.volNet);
    Set(rt, "ANGF", r.angf);
    Set(rt, "UseGeometry", true);
    Set(rt, "Zone", r.zid);
    WriteRoomGeometry(r);
    rt.Post();
  }
  for (TTavikLighting& l : b.lightings) {
    TMemTable& lt = t_.Beleuchtung;
    const bool exists = LocateGUID(lt, l.uid);
    if (exists && !replace()) continue;
    if (exists) {
      lt.Edit();
    } else {
      lt.Append();
      Set(lt, "ID", h_.GetNewID());
      ++newLightings;
    }
    SetText(lt, "Bezeichnung", l.description.trimmed().isEmpty() ? S("Beleuchtungsbereich") : l.description.trimmed());
    SetText(lt, "GUID", l.uid);
    Set(lt, "Flaeche", l.a);
    Set(lt, "Zone", l.zid);
    lt.Post();
  }
}

void Writer::WriteRoomGeometry(const TTavikRoom& r) {
  if (!r.hasPolygon) return;
  const size_t n = r.polygon.size();
  std::vector<TTavikPoint> p;
  double minX = 1000000, minY = 1000000;
  for (const TTavikPoint& q : r.polygon) {
    p.push_back({q.x, -q.y});
    minX = std::min(minX, q.x);
    minY = std::min(minY, -q.y);
  }
  for (TTavikPoint& q : p) {
    q.x = q.x - minX + 1;
    q.y = q.y - minY + 1;
  }
  const double height = r.bgf > 0.00001 ? r.volBrut / r.bgf : 0;
  auto f3 = [](double v) { return Comma3(v); };
  QStringList lines = {S("[Room]"), S("Height=") + f3(height), QStringLiteral("WallNumber=%1").arg(n), S("FenestrationNumber=0"),
                       S("Area=0,000"), S("AreaInner=0,000"), S("AreaOuter=0,000"), S("Notes=") + r.a("Description"), QString()};
  QStringList all;
  for (const TTavikPoint& q : p) all << f3(q.x) + QLatin1Char(';') + f3(q.y);
  for (size_t k = 0; k < n; ++k) {
    const TTavikPoint a = p[k], e = p[(k + 1) % n];
    const double length = std::hypot(e.x - a.x, e.y - a.y);
    lines << QStringLiteral("[Wall%1]").arg(k + 1) << QStringLiteral("Nr=%1").arg(k + 1) << QStringLiteral("ID=%1").arg(h_.GetNewID())
          << S("d=0.000") << S("Typ=0") << S("Length=") + f3(length)
          << S("Points=") + f3(a.x) + QLatin1Char(';') + f3(a.y) + QLatin1Char('|') + f3(e.x) + QLatin1Char(';') + f3(e.y)
          << S("Area=") + f3(length * height) << S("Notes=") << QString();
  }
  for (int k = 1; k <= 2; ++k)
    lines << QStringLiteral("[Wall%1]").arg(n + k) << QStringLiteral("Nr=%1").arg(k == 1 ? -1 : 0) << QStringLiteral("ID=%1").arg(h_.GetNewID())
          << S("d=0.000") << S("Typ=0") << S("Length=0.000") << S("Points=") + all.join(QLatin1Char('|')) << S("Area=") + f3(r.bgf)
          << S("Notes=") << QString();
  SetText(t_.Rooms, "Geometrie", lines.join(S("\r\n")));
}

void Writer::AssignConstruction(const QString& refUvalue, Face& f) {
  const int i = m_.URef(refUvalue);
  if (i < 0) return;
  TTavikURef& u = m_.urefs[size_t(i)];
  u.used = true;
  if (u.id == 0) {
    TMemTable& a = t_.Aufbau;
    a.Append();
    u.id = h_.GetNewID();
    Set(a, "ID", u.id);
    SetText(a, "GUID", u.uid);
    SetText(a, "Bauteilname", u.description);
    Set(a, "UWert", u.value);
    Set(a, "Bauteiltyp", f.typeCode);
    a.Post();
    ++newAufbau;
  }
  f.aufbauID = u.id;
}

QVariant Writer::ZoneAussen(const QString& opposite, const TTavikAttributes& a, int ownZone) {
  if (opposite == S("erdreich")) return 1;
  if (opposite == S("unbeheizt")) return 2;
  if (opposite == S("nachbargebaeude")) return ownZone;
  if (opposite == S("raum")) {
    if (LocateGUID(t_.Zonen, a("RefOppositeZone"))) return ID(t_.Zonen);
    return ownZone;
  }
  return 0;
}

void Writer::WriteFaceRecord(bool exists, const TTavikAttributes& node, const TTavikGeometry& geometry, const TTavikAttributes* face,
                             double faceArea, const QString& key, Face& f) {
  TMemTable& t = t_.Flaechen;
  if (exists) {
    t.Edit();
    Set(t, "Modified", t.FieldByName(S("Modified")).AsInteger() + 1);
  } else {
    t.Append();
    Set(t, "ID", h_.GetNewID());
    Set(t, "Modified", 1);
    ++newAreas;
  }
  Set(t, "AufbauID", f.aufbauID);
  Set(t, "Zone innen", f.zoneID);
  Set(t, "Bauteiltyp", f.typeCode);
  Set(t, "Zone aussen", 0);
  SetText(t, "Bauteilname", f.name);
  if (node.Has("refNum")) Set(t, "TavikRefNr", StrictInteger(node("refNum"), S("refNum")));
  if (node.Has("CadElem")) SetText(t, "TavikCadElemGUID", node("CadElem"));
  int count = 1;
  QString orientation;
  SetText(t, "GUID", key);
  if (face) {
    Set(t, "BauteilNr", f.areaID);
    SetText(t, "Neigung", (*face)("Neigungswinkel"));
    count = ElementCount(node);
    orientation = (*face)("Orientation").trimmed().toUpper();
  } else {
    SetText(t, "Neigung", node("Neigungswinkel"));
    orientation = node("Orientation").trimmed().toUpper();
  }
  const double area = (face ? NumberOr(node("Area"), 0) : faceArea) * count;
  const int modified = t.FieldByName(S("Modified")).AsInteger();
  Set(t, "Flaeche", modified == 1 ? area : t.FieldByName(S("Flaeche")).AsFloat() + area);
  if (f.roomID >= 0) Set(t, "RoomID", f.roomID);
  if (c_.cbSegmentation.Checked) WriteAreaFormula(geometry, t, true, count, faceArea);
  Set(t, "Zone aussen", ZoneAussen(node("Opposite").toLower(), node, f.zoneID));
  if (const std::optional<int> code = OrientationCode(orientation)) Set(t, "Ausrichtung", *code);
  if (!face) f.areaID = ID(t);
  t.Post();
  if (!face) {
    f.zoneAussen = t.FieldByName(S("Zone aussen")).Value();
    f.neigung = t.FieldByName(S("Neigung")).Value();
    f.ausrichtung = t.FieldByName(S("Ausrichtung")).Value();
  }
}

void Writer::WriteAreaFormula(const TTavikGeometry& g, TMemTable& target, bool isArea, int count, double faceArea) {
  QStringList lines;
  if (isArea && target.FieldByName(S("Modified")).AsInteger() > 1)
    lines = target.FieldByName(S("FMemo")).AsString().split(S("\r\n"), Qt::SkipEmptyParts);
  if (!g.present) return;
  auto line = [](const QString& x, const QString& y, const QString& z, const QString& t, const QString& result, const QString& desc,
                 const QString& formula, const QString& u, const QString& v) {
    return QStringList{x, y, z, t, result, desc, formula, u, v}.join(QLatin1Char(';')) + QLatin1Char(';');
  };
  if (g.segments.empty()) {
    if (!g.hasFormula) {
      h_.Hint(S("In der importierten Tavik-Datei sind keine Flächenansätze vorhanden."));
      return;
    }
    QString formula = g.formula;
    formula.replace(QLatin1Char(','), QLatin1Char('.')).remove(QLatin1Char(' '));
    lines << line({}, {}, {}, {}, Comma3(faceArea), S("Flächenformel ") + QString::number(lines.size() + 1), formula, {}, {});
  } else {
    try {
      for (const TTavikSegment& s : g.segments) {
        const double area = StrictNumber(s.area, S("Area"));
        const int shape = StrictInteger(s.shape, S("Shape"));
        const double w = NumberOr(s.width, 0), h = NumberOr(s.height, 0);
        QString x, y, z, t, u, formula;
        if (shape == 0 || shape == 1) {
          formula = S("X*Y");
          x = Dim(w);
          y = Dim(h);
        } else if (shape == 2) {
          formula = S("(X+Y)/2*Z");
          x = Dim(w);
          z = Dim(h);
          y = Dim(h != 0 ? area / h * 2 - w : 0);
        } else if (shape == 3) {
          formula = S("X*Y*0.5");
          x = Dim(w);
          y = Dim(h);
        }
        if (s.isHole == S("1")) {
          formula += S("*T");
          t = S("-1");
        }
        if (count != 1) {
          formula += S("*U");
          u = QString::number(count);
        }
        lines << line(x, y, z, t, Comma3(area), S("Fläche ") + QString::number(lines.size() + 1), formula, u, {});
      }
    } catch (const EGUIException&) {
      return;  // the target keeps what it had
    }
  }
  SetText(target, "FMemo", lines.join(S("\r\n")));
  Set(target, "MemoUsed", true);
}

void Writer::Faces(TTavikBuilding& b) {
  for (TTavikZone& zone : b.zones) {
    if (WrongCategory(zone, t_.Mode) || !LocateGUID(t_.Zonen, zone.a("UID"))) continue;
    const int zoneID = ID(t_.Zonen);
    for (TTavikFace& face : zone.faces) {
      // Working values start afresh for every face.
      Face f;
      f.zoneID = zoneID;
      const TFaceName fn = GetFaceName(face.a, m_, b, c_.cbUseRefNr.Checked);
      f.name = fn.name;
      f.typeCode = fn.typeCode;
      if (!c_.cbInteriorImport.Checked && !OutsideOpposite(fn.opposite)) continue;
      if (nwg() && c_.cbRoomImport.Checked) {
        if (face.a.Has("Room")) {
          for (TTavikRoom& r : b.rooms)
            if (r.a("UID") == face.a("Room")) {
              r.used = true;
              f.roomID = r.id;
              break;
            }
        } else {
          h_.Hint(S("Import Bauteil ") + f.name + S(": Die Fläche hat keine Raumzuordnung!"));
        }
      }
      const QString key = FaceKey(face.a, zone.a("UID"), fn);
      TMemTable& t = t_.Flaechen;
      const bool exists = LocateGUID(t, key);
      if ((exists && !replace()) || !c_.Chosen(face.node)) {
        if (exists) {
          f.areaID = ID(t);
          f.zoneAussen = t.FieldByName(S("Zone aussen")).Value();
          f.neigung = t.FieldByName(S("Neigung")).Value();
          f.ausrichtung = t.FieldByName(S("Ausrichtung")).Value();
          if (c_.Chosen(face.node)) {
            t.Edit();
            Set(t, "Modified", 1);
            t.Post();
          }
          held_.insert(f.areaID);
        }
      } else {
        // The build-up is entered for a face that is written only.
        AssignConstruction(face.a("RefUvalue"), f);
        WriteFaceRecord(exists, face.a, face.geometry, nullptr, face.area, key, f);
      }
      for (TTavikElement& e : face.elements) {
        const QString kind = GetElementKind(e.a);
        Face ef = f;
        ef.aufbauID = 0;
        ef.name = GetElementName(e.a, m_, b);
        const QString opposite = e.a("Opposite").toLower();
        const QString elementKey = face.a("CadElem") + e.a("UID");
        if (kind == S("Fenster") || (kind == S("Türe") && !c_.cbDoorsToWalls.Checked)) {
          TMemTable& w = t_.Fenster;
          const bool wExists = LocateGUID(w, elementKey);
          if ((wExists && !replace()) || !c_.Chosen(e.node)) continue;
          const int ui = m_.URef(e.a("RefUvalue"));
          int aufbau = 0;
          if (ui >= 0) {
            TTavikURef& u = m_.urefs[size_t(ui)];
            u.used = true;
            if (u.id == 0) {
              TMemTable& fa = t_.FAufbau;
              fa.Append();
              u.id = h_.GetNewID();
              Set(fa, "ID", u.id);
              SetText(fa, "GUID", u.uid);
              SetText(fa, "Bauteilname", u.description);
              Set(fa, "G", 0.6);
              Set(fa, "tD65", 0.75);
              Set(fa, "Uw", u.value);
              fa.Post();
              ++newFAufbau;
            }
            aufbau = u.id;
          }
          if (wExists) {
            w.Edit();
          } else {
            w.Append();
            Set(w, "ID", h_.GetNewID());
            ++newWindows;
          }
          Set(w, "AufbauID", aufbau);
          if (w.FieldByName(S("ENEVFenestrationType")).IsNull()) Set(w, "ENEVFenestrationType", 0);
          SetText(w, "GUID", elementKey);
          SetText(w, "TavikCadElemGUID", e.a("UID"));
          if (face.a.Has("refNum")) Set(w, "TavikRefNr", face.a("refNum").toInt());
          Set(w, "Zone Von", f.zoneID);
          Set(w, "Zone Zu", f.zoneAussen);
          Set(w, "BauteilNr", f.areaID);
          SetText(w, "Bauteilname", ef.name);
          SetText(w, "Flaeche", e.a("Area"));
          // A window or door without its own U-value takes that of its U-value entry, as its
          // window construction does: it had none, and the calculation stopped at it.
          if (e.a("Uvalue").trimmed().isEmpty() && ui >= 0)
            Set(w, "Uw", m_.urefs[size_t(ui)].value);
          else
            SetText(w, "Uw", e.a("Uvalue"));
          if (nwg()) {
            SetText(w, "hBr", e.a("BRH"));
            SetText(w, "HFe", e.a("Height"));
          }
          const int count = ElementCount(e.a);
          Set(w, "Faktor", count);
          Set(w, "Neigung", f.neigung);
          Set(w, "Ausrichtung", f.ausrichtung);
          Set(w, "Rahmenanteil", t_.Aenderung ? 40 : 30);
          if (c_.cbSegmentation.Checked) WriteAreaFormula(e.geometry, w, false, count, face.area);
          w.Post();
        } else {
          if (kind == S("Türe")) ef.typeCode = opposite == S("unbeheizt") ? 26 : opposite == S("raum") ? 6 : 24;
          const bool aExists = LocateGUID(t, elementKey);
          if ((aExists && !replace()) || !c_.Chosen(e.node)) {
            if (aExists) held_.insert(ID(t));
            continue;
          }
          AssignConstruction(e.a("RefUvalue"), ef);
          WriteFaceRecord(aExists, e.a, e.geometry, &face.a, face.area, elementKey, ef);
        }
      }
    }
  }
}

void Writer::Interior(TTavikBuilding& b) {
  std::set<QString> done;
  for (TTavikRoom& r : b.rooms) {
    if (!LocateGUID(t_.Zonen, r.a("RefZone"))) continue;
    Face f;
    f.zoneID = ID(t_.Zonen);
    f.typeCode = 99;
    const int zoneNode = c_.FindGUID(r.a("RefZone"));
    if (!r.hasFaces || zoneNode < 0) continue;
    for (TTavikFace& face : r.faces) {
      if (face.a("Opposite").toLower() != S("raum") || face.a("RefOppositeZone") != r.a("RefZone") || m_.URef(face.a("RefUvalue")) < 0 ||
          done.count(face.a("GUID")))
        continue;
      done.insert(face.a("GUID"));
      f.aufbauID = 0;
      const QString d = m_.urefs[size_t(m_.URef(face.a("RefUvalue")))].description.trimmed();
      f.name = d.isEmpty() ? S("ohne Beschreibung") : d;
      const QString guid = face.a("RefUvalue");
      TMemTable& t = t_.Flaechen;
      const bool exists = LocateGUID(t, guid);
      const int node = c_.FindGUID(guid);
      if ((exists && !replace()) || !c_.Chosen(node)) {
        if (exists) {
          f.areaID = ID(t);
          if (c_.Chosen(node)) {
            t.Edit();
            Set(t, "Modified", 1);
            t.Post();
          }
          held_.insert(f.areaID);
        }
        continue;
      }
      AssignConstruction(face.a("RefUvalue"), f);
      WriteFaceRecord(exists, face.a, face.geometry, nullptr, face.area, guid, f);
      LocateID(t, f.areaID);
      t.Edit();
      SetText(t, "GUID", guid);
      Set(t, "Zone aussen", f.zoneID);
      t.Post();
    }
  }
}

void Writer::Relink(TTavikBuilding& b) {
  for (TTavikZone& zone : b.zones) {
    if (!(zone.heating == S("0") || c_.cbInteriorImport.Checked)) continue;
    for (TTavikFace& face : zone.faces) {
      const QString opposite = face.a("Opposite").toLower();
      if (!face.a.Has("RefOppositeZone") || !(opposite == S("nachbargebaeude") || opposite == S("raum"))) continue;
      // The area is found by its full key (orientation and inclination included).
      const QString key = FaceKey(face.a, zone.a("UID"), GetFaceName(face.a, m_, b, c_.cbUseRefNr.Checked));
      if (!LocateGUID(t_.Flaechen, key) || !LocateGUID(t_.Zonen, face.a("RefOppositeZone"))) continue;
      const int other = ID(t_.Zonen);
      LocateGUID(t_.Flaechen, key);
      t_.Flaechen.Edit();
      Set(t_.Flaechen, "Zone aussen", other);
      t_.Flaechen.Post();
    }
  }
}

bool Writer::FromThisFile(const QString& guid) const {
  for (const TTavikBuilding& b : m_.buildings) {
    for (const TTavikZone& z : b.zones) {
      if (!z.a("UID").isEmpty() && guid.contains(z.a("UID"), Qt::CaseInsensitive)) return true;
      for (const TTavikFace& f : z.faces)
        if (!f.a("CadElem").isEmpty() && guid.startsWith(f.a("CadElem"), Qt::CaseInsensitive)) return true;
    }
  }
  for (const TTavikURef& u : m_.urefs)
    if (!u.uid.isEmpty() && guid.compare(u.uid, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void Writer::DeleteUnused() {
  TMemTable& t = t_.Flaechen;
  bool again = true;
  while (again) {
    again = false;
    for (t.First(); !t.Eof(); t.Next()) {
      const QString guid = t.FieldByName(S("GUID")).AsString();
      // Only areas that an import of this building model wrote are taken away.
      if (t.FieldByName(S("Modified")).AsInteger() != 0 || guid.isEmpty() || !FromThisFile(guid) || held_.count(ID(t))) continue;
      const int id = ID(t);
      t.Delete();
      ++deletedAreas;
      TMemTable& w = t_.Fenster;
      bool more = true;
      while (more) {
        more = false;
        for (w.First(); !w.Eof(); w.Next())
          if (!w.FieldByName(S("BauteilNr")).IsNull() && w.FieldByName(S("BauteilNr")).AsInteger() == id) {
            w.Delete();
            ++deletedWindows;
            more = true;
            break;
          }
      }
      again = true;
      break;
    }
  }
}

void BuildTree(TTavikModel& m, TTavikTables& t, TImportAuswahl& c, IImportHost& h) {
  const bool nwg = t.Mode == prjNWG;
  for (TTavikBuilding& b : m.buildings) {
    for (TTavikZone& zone : b.zones) {
      h.ProgressStep();
      if (zone.category == S("non-residential") && !nwg) {
        h.Hint(S("Die Zone \"") + zone.a("Description") + S("\" ist als Nichtwohngebäude definiert und wird daher nicht importiert. (Projekt ist ein Wohngebäude.)"));
        continue;
      }
      if (zone.category == S("residential") && nwg) {
        h.Hint(S("Die Zone \"") + zone.a("Description") + S("\" ist als Wohngebäude definiert und wird daher nicht importiert. (Projekt ist ein Nichtwohngebäude.)"));
        continue;
      }
      TImportNode zn = ImportNode(S("Zone: ") + zone.a("Description"));
      zn.Nutzung = zone.formOfUse;
      zn.GUID = zone.a("UID");
      zn.Exists = LocateGUID(t.Zonen, zone.a("UID"));
      zone.node = c.Add(0, zn);
      for (TTavikFace& face : zone.faces) {
        h.ProgressStep();
        const TFaceName fn = GetFaceName(face.a, m, b, c.cbUseRefNr.Checked);
        TImportNode fnode = ImportNode(S("Bauteil: ") + fn.name);
        fnode.Type = face.a("Code");
        fnode.Exists = LocateGUID(t.Flaechen, FaceKey(face.a, zone.a("UID"), fn));
        if (face.a.Has("RefOppositeZone")) {
          const TTavikZone* other = m.Zone(b, face.a("RefOppositeZone"));
          fnode.Zone = other ? other->a("Description") : QString();
          if (zone.heating != S("0")) {
            fnode.Interior = true;
            fnode.Enabled = false;
          }
        } else if (fn.opposite == S("aussenluft")) {
          fnode.Zone = S("Außenluft");
        } else if (fn.opposite == S("erdreich")) {
          fnode.Zone = S("Erdreich");
        } else if (fn.opposite == S("unbeheizt") || fn.opposite == S("dachraum gedämmt") || fn.opposite == S("dachraum ungedämmt")) {
          fnode.Zone = S("Unbeheizt");
        }
        if (nwg && face.a.Has("Room"))
          if (const TTavikRoom* r = m.Room(b, face.a("Room"))) fnode.Room = r->name;
        face.node = c.Add(zone.node, fnode);
        for (TTavikElement& e : face.elements) {
          h.ProgressStep();
          const QString kind = GetElementKind(e.a);
          TImportNode en = ImportNode(kind + S(": ") + GetElementName(e.a, m, b));
          const QString key = face.a("CadElem") + e.a("UID");
          en.Exists = (kind == S("Fenster") || kind == S("Türe")) ? LocateGUID(t.Fenster, key) : LocateGUID(t.Flaechen, key);
          en.Interior = fnode.Interior;
          en.Enabled = fnode.Enabled;
          e.node = c.Add(face.node, en);
        }
      }
    }
    for (TTavikRoom& r : b.rooms) {
      const int zoneNode = c.FindGUID(r.a("RefZone"));
      if (r.hasFaces) h.ProgressStep();
      if (!r.hasFaces || zoneNode < 0) continue;
      for (TTavikFace& face : r.faces) {
        const int ui = m.URef(face.a("RefUvalue"));
        if (face.a("Opposite").toLower() != S("raum") || face.a("RefOppositeZone") != r.a("RefZone") || ui < 0) continue;
        int node = c.FindGUID(face.a("RefUvalue"));
        if (node < 0) {
          const QString d = m.urefs[size_t(ui)].description.trimmed();
          TImportNode in = ImportNode(S("Innenbauteil: ") + (d.isEmpty() ? S("ohne Beschreibung") : d));
          in.Type = face.a("Code");
          in.GUID = face.a("RefUvalue");
          in.Interior = true;
          in.Enabled = false;
          node = c.Add(zoneNode, in);
        }
        c.Node(node).Exists = LocateGUID(t.Flaechen, face.a("RefUvalue"));
      }
    }
  }
}

}  // namespace

bool TavikImportAllowed(int variantCount, IProjektDialogs& dialogs) {
  if (variantCount < 2) return true;
  dialogs.ShowError(S("Das Importieren von Nuvex Tavik bei existierenden Varianten ist nicht mehr möglich."));
  return false;
}

QString TavikDrawingPath(const QString& xmlFile) {
  const QFileInfo info(xmlFile);
  const QString cad = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + S(".cad");
  return QFileInfo(cad).isFile() ? cad : QString();
}

bool TavikImport(const QByteArray& xml, TTavikTables& t, IImportDialog& dialog, IImportHost& host) {
  struct Modified {
    IImportHost& h;
    ~Modified() { h.SetModified(); }
  } modified{host};
  const bool nwg = t.Mode == prjNWG;
  TImportAuswahl c;
  c.cbDeleteFaces = ImportOption(S("bestehende Bauteile und Fenster komplett löschen "), true, false);
  c.cbReplace = ImportOption(S("bestehende Einträge durch Importierte ersetzen"), true, true);
  c.cbDeleteUnusedFaces = ImportOption(S("bei Reimport nicht mehr vorkommende Flächen und Fenster löschen"), true, true);
  c.cbRoomImport = ImportOption(S("Räume importieren"), nwg, nwg);
  c.cbLightingImport = ImportOption(S("Beleuchtungsbereiche importieren"), nwg, nwg);
  c.cbSegmentation = ImportOption(S("Flächenberechnung importieren"), true, true);
  c.cbInteriorImport = ImportOption(S("Innenbauteile beheizter Zonen importieren"), true, false);
  c.cbDoorsToWalls = ImportOption(S("Außentüren bei den Bauteilen importieren"), true, false);
  c.cbUseRefNr = ImportOption(S("Referenznummern im Namen verwenden"), true, true);
  int top = 0;
  for (TImportOption* o : {&c.cbDeleteFaces, &c.cbReplace, &c.cbDeleteUnusedFaces, &c.cbRoomImport, &c.cbLightingImport, &c.cbSegmentation,
                           &c.cbInteriorImport, &c.cbDoorsToWalls, &c.cbUseRefNr}) {
    o->Top = top;
    top += 22;
  }
  if (!nwg)
    for (TImportOption* o : {&c.cbSegmentation, &c.cbInteriorImport, &c.cbDoorsToWalls, &c.cbUseRefNr}) o->Top -= 44;
  c.ExpandButtons = true;
  c.Label = S("Bitte die aus Tavik zu importierenden Einträge in der Liste auswählen. Bereits bestehende Einträge werden in roter Schrift "
              "angezeigt.");
  c.ColNutzung = S("Nutzung");
  c.ColZone = S("Zone außen");
  c.ColRoom = S("Raum");

  TTavikModel model;
  // The progress window from the start of the reading until the choice dialog is shown.
  struct Progress {
    IImportHost& h;
    bool shown = false;
    void End() {
      if (shown) h.ProgressEnd();
      shown = false;
    }
    ~Progress() { End(); }
  } progress{host};
  const auto start = [&](int steps) {
    progress.shown = true;
    host.ProgressStart(S("Import"), S("Gebäude einlesen..."), steps);
  };
  switch (ReadTavikFile(xml, nwg, model, start, [&host] { host.ProgressStep(); })) {
    case TTavikRead::Empty: return false;
    case TTavikRead::NotTavik: host.ShowError(S("Die Datei ist keine gültige Tavik-Datei!")); return false;
    case TTavikRead::NoBuilding: host.ShowError(S("Die XML-Datei enthält kein Gebäude!")); return false;
    case TTavikRead::Ok: break;
  }
  for (TTavikURef& u : model.urefs) {
    if (LocateGUID(t.Aufbau, u.uid)) u.id = ID(t.Aufbau);
    if (LocateGUID(t.FAufbau, u.uid)) u.id = ID(t.FAufbau);
  }
  int treeSteps = 0;
  for (const TTavikBuilding& b : model.buildings) {
    for (const TTavikZone& z : b.zones) {
      treeSteps += 1 + int(z.faces.size());
      for (const TTavikFace& f : z.faces) treeSteps += int(f.elements.size());
    }
    for (const TTavikRoom& r : b.rooms) treeSteps += r.hasFaces ? 1 : 0;
  }
  start(treeSteps);
  BuildTree(model, t, c, host);
  progress.End();
  if (!dialog.Execute(c)) return false;
  Writer(model, t, c, host).Run();
  return true;
}
