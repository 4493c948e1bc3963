#include "project/imports/FotoImport.h"

#include "memtable/MemTable.h"
#include "memtable/MemValue.h"
#include "project/imports/XmlInput.h"
#include "project/profiles/Nutzungsprofil.h"
#include "shared/Exceptions.h"

#include <QDomElement>
#include <algorithm>
#include <limits>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

struct Window {
  int id = 0;
  QString name, flaeche, faktor;
  int node = -1;
};
struct Element {
  int id = 0;
  QString name, flaeche;
  double neigung = 90;
  int ausrichtung = 9;
  int node = -1;
  std::vector<Window> windows;
};
struct Zone {
  int fileID = 0, id = 0;
  QString name;
  int node = -1;
  std::vector<Element> elements;
};

const std::pair<const char*, const char*> kProjectAttributes[] = {
    {"prjNummer", "ID"}, {"prjBezeichnung", "Projektbezeichnung"}, {"prjAktenzeichen", "Aktenzeichen"}, {"prjDatum", "Ers_Datum"},
    {"prjBearbeiter", "Bearbeiter"}, {"objGebaeudeteil", "Gebaeudeteil"}, {"objAnzWohneinheiten", "AnzWE"}, {"objStrasse", "Straße"},
    {"objPlz", "PLZ"}, {"objOrt", "Ort"}, {"objBaujahr", "Baujahr"}, {"objBaujahrheizung", "BjAnlage"}, {"objBaujahrklima", "BJKlima"},
    {"objHnf", "HNF"}, {"objNf", "NF"}, {"objBgf", "BGF"}, {"objFlurnummer", "Flurnummer"}, {"objGemarkung", "Gemarkung"},
    {"bhAnrede", "BHAnrede"}, {"bhVorname", "BHVorname"}, {"bhName", "BHName"}, {"bhFirma", "BHBüro"}, {"bhStrasse", "BHStraße"},
    {"bhPlz", "BHPLZ"}, {"bhOrt", "BHOrt"}, {"bhTelefon", "BHTelefon"}, {"bhFax", "BHFax"}, {"bhEmail", "BHEMail"}};
const std::pair<const char*, const char*> kVariantAttributes[] = {{"objHoeheVollgeschoss", "hg"}, {"objCharlaenge", "LK"}, {"objCharbreite", "Bk"}};

bool IsConstructionYear(const char* field) {
  return QLatin1String(field) == QLatin1String("Baujahr") || QLatin1String(field) == QLatin1String("BjAnlage") ||
         QLatin1String(field) == QLatin1String("BJKlima");
}

// The value a field would take from the text; throws EGUIException naming the field.
QVariant Converted(TMemTable& t, const QString& field, const QString& text) {
  TMemField& f = t.FieldByName(field);
  if (text.isEmpty()) return QVariant();
  try {
    return memvalue::ToCanonical(f.DataType(), text, field);
  } catch (const std::exception&) {
    throw EGUIException(S("Der Wert \"") + text + S("\" kann nicht in das Feld \"") + field + S("\" übernommen werden."));
  }
}

// The numbers of the zones a project's own zone tables show; 0 to 3 are the built-in ones.
constexpr int kFirstProjectZone = 4, kLastProjectZone = 10000000;

// Identifiers of elements and windows become record identifiers: the project's counter has to
// stay above them.
int RecordID(const QString& text, const QString& what) {
  const int id = StrictInteger(text, what);
  if (id < 1 || id == std::numeric_limits<int>::max())
    throw EGUIException(S("Die Nummer \"") + text + S("\" der Datei ist ungültig (") + what + S(")."));
  return id;
}

// An area or a count of the file as its field takes it; a negative one is refused (a window's
// negative area would be added to the wall it is set into).
void CheckNotNegative(TMemTable& t, const QString& field, const QString& text, const QString& what) {
  const QVariant v = Converted(t, field, text);
  if (v.isValid() && v.toDouble() < 0)
    throw EGUIException(S("Der Wert \"") + text + S("\" (") + what + S(") darf nicht negativ sein."));
}

bool Locate(TMemTable& t, int id) {
  for (t.First(); !t.Eof(); t.Next())
    if (!t.FieldByName(S("ID")).IsNull() && t.FieldByName(S("ID")).AsInteger() == id) return true;
  return false;
}

}  // namespace

int FotoOrientation(const QString& text) {
  static const char* codes[] = {"s", "so", "sw", "o", "w", "nw", "no", "n"};
  for (int i = 0; i < 8; ++i)
    if (text.compare(QLatin1String(codes[i]), Qt::CaseInsensitive) == 0) return i + 1;
  return 9;
}

bool FotoImportAllowed(int variantCount, IProjektDialogs& dialogs) {
  if (variantCount < 2) return true;
  dialogs.ShowError(S("Das Importieren von Nuvex Fotomira bei existierenden Varianten ist nicht mehr möglich."));
  return false;
}

void FotoImport(const QByteArray& xml, TFotoTables& tb, IImportDialog& dialog, IImportHost& host) {
  struct Modified {
    IImportHost& h;
    ~Modified() { h.SetModified(); }
  } modified{host};

  const QDomDocument doc = LoadXmlDocument(xml);
  const QDomElement root = doc.documentElement();
  if (root.isNull()) return;

  // Read and check everything first.
  std::vector<Zone> zones;
  for (QDomElement z = root.firstChildElement(); !z.isNull(); z = z.nextSiblingElement()) {
    Zone zone;
    zone.fileID = StrictInteger(z.attribute(S("ID")), S("ID der Zone"));
    zone.name = z.attribute(S("Bezeichnung"));
    for (QDomElement e = z.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
      Element el;
      el.id = RecordID(e.attribute(S("ID")), S("ID des Bauteils"));
      el.name = e.attribute(S("Bezeichnung"));
      el.flaeche = e.attribute(S("Flaeche"));
      CheckNotNegative(tb.Flaechen, S("Flaeche"), el.flaeche, S("Fläche des Bauteils \"") + el.name + S("\""));
      bool ok = false;
      const double n = QString(e.attribute(S("Neigung"))).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
      el.neigung = ok ? n : 90;
      el.ausrichtung = FotoOrientation(e.attribute(S("Orientierung")));
      for (QDomElement w = e.firstChildElement(); !w.isNull(); w = w.nextSiblingElement()) {
        Window win;
        win.id = RecordID(w.attribute(S("ID")), S("ID des Fensters"));
        win.name = w.attribute(S("Bezeichnung"));
        win.flaeche = w.attribute(S("Flaeche"));
        win.faktor = w.attribute(S("Faktor"));
        CheckNotNegative(tb.Fenster, S("Flaeche"), win.flaeche, S("Fläche des Fensters \"") + win.name + S("\""));
        CheckNotNegative(tb.Fenster, S("Faktor"), win.faktor, S("Anzahl des Fensters \"") + win.name + S("\""));
        el.windows.push_back(win);
      }
      zone.elements.push_back(el);
    }
    zones.push_back(zone);
  }
  tb.Projekt.First();
  std::vector<std::pair<QString, QVariant>> projectValues;
  for (const auto& [attribute, field] : kProjectAttributes) {
    const QString text = root.attribute(QLatin1String(attribute));
    if (text.isEmpty() || !tb.Projekt.FieldByName(S(field)).IsNull()) continue;
    try {
      projectValues.emplace_back(S(field), Converted(tb.Projekt, S(field), text));
    } catch (const EGUIException&) {
      if (!IsConstructionYear(field)) throw;  // construction years that do not convert are left out
    }
  }
  std::vector<std::pair<QString, QVariant>> variantValues;
  const bool haveMaster = [&] {
    for (tb.Varianten.First(); !tb.Varianten.Eof(); tb.Varianten.Next())
      if (tb.Varianten.FieldByName(S("Nr")).AsInteger() == 0) return true;
    return false;
  }();
  for (const auto& [attribute, field] : kVariantAttributes) {
    const QString text = root.attribute(QLatin1String(attribute));
    if (haveMaster && !text.isEmpty() && tb.Varianten.FieldByName(S(field)).IsNull())
      variantValues.emplace_back(S(field), Converted(tb.Varianten, S(field), text));
  }

  TImportAuswahl choice;
  choice.Label = S("Bitte die aus dem Nuvex Fotomira zu importierenden Einträge in der Liste auswählen. Bereits bestehende Einträge "
                   "werden in roter Schrift angezeigt.");
  choice.cbReplace = ImportOption(S("bestehende Einträge durch Importierte ersetzen"), true, true);
  choice.ExpandButtons = true;
  choice.ShowNutzung = choice.ShowZone = choice.ShowRoom = false;
  for (Zone& z : zones) {
    z.node = choice.Add(0, ImportNode(S("Zone: ") + z.name));
    choice.Node(z.node).Exists = Locate(tb.Zonen, z.fileID);
    for (Element& e : z.elements) {
      e.node = choice.Add(z.node, ImportNode(S("Bauteil: ") + e.name));
      choice.Node(e.node).Exists = Locate(tb.Flaechen, e.id);
      for (Window& w : e.windows) {
        w.node = choice.Add(e.node, ImportNode(S("Fenster: ") + w.name));
        choice.Node(w.node).Exists = Locate(tb.Fenster, w.id);
      }
    }
  }
  if (!dialog.Execute(choice)) return;
  const bool replace = choice.cbReplace.Checked;

  tb.Projekt.First();
  tb.Projekt.Edit();
  for (const auto& [field, value] : projectValues) tb.Projekt.FieldByName(field).SetValue(value);
  tb.Projekt.Post();
  if (!variantValues.empty() && haveMaster) {
    for (tb.Varianten.First(); tb.Varianten.FieldByName(S("Nr")).AsInteger() != 0; tb.Varianten.Next()) {
    }
    tb.Varianten.Edit();
    for (const auto& [field, value] : variantValues) tb.Varianten.FieldByName(field).SetValue(value);
    tb.Varianten.Post();
  }

  int newZones = 0, newElements = 0, newWindows = 0;
  const auto write = [&](TMemTable& t, bool exists, int id, int& counter, const std::function<void(TMemTable&)>& fill) {
    if (exists) {
      Locate(t, id);
      t.Edit();
    } else {
      t.Append();
      ++counter;
    }
    t.FieldByName(S("ID")).SetAsInteger(id);
    fill(t);
    t.Post();
    host.NoteUsedID(id);
  };
  for (Zone& z : zones) {
    int zid = z.fileID == 2 ? 5 : z.fileID == 3 ? 1000000 : z.fileID;
    bool exists = Locate(tb.Zonen, zid);
    if (!exists) {
      for (tb.Zonen.First(); !tb.Zonen.Eof(); tb.Zonen.Next())
        if (tb.Zonen.FieldByName(S("Bezeichnung")).AsString() == z.name) {
          zid = tb.Zonen.FieldByName(S("ID")).AsInteger();
          exists = true;
          break;
        }
    }
    // A number below the project's own zones would stand behind outside air, ground and the
    // unheated and heated outside zones (and be dropped when saving); one above them is not
    // shown either. Such a zone gets a number of the project.
    if (!exists && (zid < kFirstProjectZone || zid > kLastProjectZone)) zid = host.GetNewID();
    // An unchecked new zone (element) is written for the chosen elements (windows) under it only:
    // with nothing chosen every zone with elements and every element with windows came in.
    const auto windowChosen = [&](const Element& e) {
      return std::any_of(e.windows.begin(), e.windows.end(), [&](const Window& w) { return choice.Node(w.node).Checked; });
    };
    const bool below = std::any_of(z.elements.begin(), z.elements.end(),
                                   [&](const Element& e) { return choice.Node(e.node).Checked || windowChosen(e); });
    const bool checked = choice.Node(z.node).Checked;
    if (!(exists && !replace) && (checked || (!exists && below)))
      write(tb.Zonen, exists, zid, newZones, [&](TMemTable& t) {
        t.FieldByName(S("Bezeichnung")).SetAsString(z.name);
        // A new residential zone has the standard profile of the building type, as one entered
        // by hand: without one the calculation stopped at it.
        if (!exists && tb.Mode == prjWG && t.FieldByName(S("UserProfile")).AsString().isEmpty())
          t.FieldByName(S("UserProfile")).SetAsString(WohnNutzungsprofil(Gebaeudetyp(tb.Projekt)));
      });
    for (Element& e : z.elements) {
      const bool eExists = Locate(tb.Flaechen, e.id);
      const bool eChecked = choice.Node(e.node).Checked;
      if (!(eExists && !replace) && (eChecked || (!eExists && windowChosen(e))))
        write(tb.Flaechen, eExists, e.id, newElements, [&](TMemTable& t) {
          t.FieldByName(S("Zone innen")).SetAsInteger(zid);
          t.FieldByName(S("Zone aussen")).SetAsInteger(0);
          t.FieldByName(S("Bauteilname")).SetAsString(e.name);
          t.FieldByName(S("Flaeche")).SetValue(Converted(t, S("Flaeche"), e.flaeche));
          t.FieldByName(S("Neigung")).SetAsFloat(e.neigung);
          t.FieldByName(S("Ausrichtung")).SetAsInteger(e.ausrichtung);
        });
      for (Window& w : e.windows) {
        const bool wExists = Locate(tb.Fenster, w.id);
        if ((wExists && !replace) || !choice.Node(w.node).Checked) continue;
        write(tb.Fenster, wExists, w.id, newWindows, [&](TMemTable& t) {
          t.FieldByName(S("Zone Von")).SetAsInteger(zid);
          t.FieldByName(S("BauteilNr")).SetAsInteger(e.id);
          t.FieldByName(S("Bauteilname")).SetAsString(w.name);
          t.FieldByName(S("Flaeche")).SetValue(Converted(t, S("Flaeche"), w.flaeche));
          t.FieldByName(S("Faktor")).SetValue(Converted(t, S("Faktor"), w.faktor));
          t.FieldByName(S("Neigung")).SetAsFloat(e.neigung);
          t.FieldByName(S("Ausrichtung")).SetAsInteger(e.ausrichtung);
          t.FieldByName(S("Uw")).SetAsFloat(1.3);
          t.FieldByName(S("Rahmenanteil")).SetAsFloat(tb.Aenderung ? 40 : 30);
        });
      }
    }
  }
  host.ShowInfo(S("Hinweis"), QStringLiteral("Es wurden %1 neue Zonen, %2 neue Bauteile und %3 neue Fenster angelegt.")
                                  .arg(newZones).arg(newElements).arg(newWindows));
}
