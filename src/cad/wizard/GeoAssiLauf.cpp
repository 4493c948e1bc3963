#include "cad/wizard/GeoAssiLauf.h"

#include <cmath>

#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/formula/Berechnungstabelle.h"
#include "project/state/ProjektZustand.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"
#include "project/zonen/ZonenBaum.h"
#include "memtable/MemCsv.h"
#include "shared/Paths.h"

#include <QFile>

namespace {

const QString kID = QStringLiteral("ID");

struct TFormel {
  std::array<int, 6> Index{};
  QString Text;
};

// Decodes a shape formula cell; false for an empty cell. `x` replaces the height code "x".
bool Decode(const QString& cell, QChar x, int digits, TFormel& f) {
  if (cell.trimmed().isEmpty()) return false;
  QString head = cell.left(6);
  if (!x.isNull()) head.replace(QLatin1Char('x'), x);
  for (int k = 0; k < 6; ++k) {
    const int v = k < digits && k < head.size() ? HexDigitValue(head[k]) : 0;
    f.Index[size_t(k)] = v < 0 ? 0 : v;
  }
  f.Text = cell.mid(7).trimmed();
  return true;
}

QString Text(const QHash<QString, QVariant>& row, const QString& field) { return row.value(field).toString(); }
bool Flag(const QHash<QString, QVariant>& row, const char* field) {
  const QVariant v = row.value(QLatin1String(field));
  return v.toString().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || v.toBool();
}

class TLauf {
public:
  TLauf(TProjektZustand& z, TGeoAssiEingabe& in, TMemTable& flaechen)
      : z_(z), in_(in), flaechen_(flaechen), s_(*z.Slots.Slot(0)), eval_(z.BauteilKontext.ParameterListe) {}

  TGeoAssiErgebnis Run();
  void Rollback();

private:
  // The six variable texts of the current formula (the parser's values; unbound ones keep theirs).
  void ParamText(const TFormel& f) {
    for (int k = 0; k < 6; ++k) {
      const int i = f.Index[size_t(k)];
      if (i >= 1 && i <= 17) values_[size_t(k)] = Format(QStringLiteral("%.4f"), {double(in_.InValues[size_t(i)])});
    }
  }
  float Evaluate(const TFormel& f, const QString& formel) {
    ParamText(f);
    TBerechnungsZeile row;
    row.X = values_[0], row.Y = values_[1], row.Z = values_[2], row.T = values_[3], row.U = values_[4], row.V = values_[5];
    row.Formel = formel;
    float v = 0;
    eval_.Zeile(row, QStringLiteral("Geometrieassistent"), v);
    return v;
  }
  QString Cell(const TFormel& f, int k) const {
    const int i = f.Index[size_t(k)];
    if (i < 1 || i > 17 || std::fabs(in_.InValues[size_t(i)]) <= 1e-5f) return {};
    return in_.UseParameter ? GeoAssiParamName(i) : Format(QStringLiteral("%.3f"), {double(in_.InValues[size_t(i)])});
  }
  QString SpreadLine(const TFormel& f, const QString& formel, float value, int k, const QString& text) const {
    const QString s = QStringLiteral(";");
    return Cell(f, 0) + s + Cell(f, 1) + s + Cell(f, 2) + s + Cell(f, 3) + s + Format(QStringLiteral("%.3f"), {double(value)}) + s +
           text + QLatin1Char(' ') + QString::number(k) + s + formel + s + Cell(f, 4) + s + Cell(f, 5) + s + QStringLiteral("\r\n");
  }
  void AppendMemo(TMemTable& t, const char* memo, const char* used, const QString& line) {
    TMemField& m = t.FieldByName(QLatin1String(memo));
    m.SetAsString(m.AsString() + line);
    t.FieldByName(QLatin1String(used)).SetAsBoolean(true);
  }
  static void EditRow(TMemTable& t) {
    if (t.State() != dsEdit && t.State() != dsInsert) t.Edit();
  }

  void Volumen();
  int Aufbau();
  void AddBauteil(const QString& suffix);
  void Summe(int kind, const char* prefix, const QString& fields, int digits, QChar x, bool neigung0, const QString& bez);
  void ProSeite(int kind, QChar x, const QString& bez);
  void Giebel();
  void DachNeigung();
  double Grundflaeche();

  TProjektZustand& z_;
  TGeoAssiEingabe& in_;
  TMemTable& flaechen_;
  TPrjTables2& s_;
  TBerechnungstabelle eval_;
  std::array<QString, 6> values_;
  TGeoAssiErgebnis result_;
  QVariant zoneID_;
  QVariantList zoneBefore_;  // Volumen, VMemo, VMemoUsed
};

const char* const kZoneFields[] = {"Volumen", "VMemo", "VMemoUsed"};

void TLauf::Volumen() {
  TMemTable& zonen = s_.ZonenTabelle;
  if (!zonen.Locate(QStringLiteral("Bezeichnung"), in_.ZoneName))
    throw EGUIException(QStringLiteral("Die Zone \"%1\" ist nicht vorhanden.").arg(in_.ZoneName));
  zoneID_ = zonen.FieldByName(kID).Value();
  for (const char* f : kZoneFields) zoneBefore_ << zonen.FieldByName(QLatin1String(f)).Value();
  TMemField& vol = zonen.FieldByName(QStringLiteral("Volumen"));
  const TFieldNotifyEvent handler = vol.OnChange;
  vol.OnChange = nullptr;
  try {
    if (vol.AsFloat() > 0.01 && !zonen.FieldByName(QStringLiteral("VMemoUsed")).AsBoolean()) {
      EditRow(zonen);
      const double v = vol.AsFloat();
      zonen.FieldByName(QStringLiteral("VMemoUsed")).SetAsBoolean(true);
      if (in_.VolumenErsetzen) {
        vol.SetAsFloat(0);
        zonen.FieldByName(QStringLiteral("VMemo")).SetAsString(QString());
      } else {
        zonen.FieldByName(QStringLiteral("VMemo"))
            .SetAsString(Format(QStringLiteral("%.2f;;;;%.2f;gesondert ermitteltes Volumen;X\r\n"), {v, v}));
      }
      zonen.Post();
    }
    const QString abschnitt = in_.Abschnitt;
    const bool dachraum = Flag(in_.Dach, "VDachraum");
    for (int i = 1; i <= 4; ++i) {
      TFormel f;
      if (!Decode(Text(in_.Typ, QStringLiteral("FAG%1").arg(i)), QChar(), 5, f)) continue;
      for (int j = 10; j <= 17; ++j) {
        const bool takes = j <= 13 || (j == 14 && dachraum) || ((j == 16 || j == 17) && in_.UGbeh);
        if (!takes || in_.InValues[size_t(j)] <= 0.01f) continue;
        f.Index[5] = j;
        const QString formel = f.Text + QStringLiteral("*V");
        const float v = Evaluate(f, formel);
        EditRow(zonen);
        vol.SetAsFloat(SingleToDouble(float(vol.AsFloat()) + v));
        AppendMemo(zonen, "VMemo", "VMemoUsed",
                   SpreadLine(f, formel, v, i, QStringLiteral("Volumen ") + abschnitt + QStringLiteral(" Höhe ") + GeoAssiParamName(j)));
        zonen.Post();
      }
    }
    if (dachraum)
      for (int i = 1; i <= 4; ++i) {
        TFormel f;
        if (!Decode(Text(in_.Dach, QStringLiteral("VD%1").arg(i)), QChar(), 6, f)) continue;
        const float v = Evaluate(f, f.Text);
        EditRow(zonen);
        vol.SetAsFloat(SingleToDouble(float(vol.AsFloat()) + v));
        AppendMemo(zonen, "VMemo", "VMemoUsed", SpreadLine(f, f.Text, v, i, QStringLiteral("Volumen ") + abschnitt + QStringLiteral(" Dachraum ")));
        zonen.Post();
      }
  } catch (...) {
    vol.OnChange = handler;
    throw;
  }
  vol.OnChange = handler;
}

// The construction of the wizard's current component row: its own, an equal one of the master
// data, or a new one.
int TLauf::Aufbau() {
  if (const int id = flaechen_.FieldByName(QStringLiteral("AufbauID")).AsInteger(); id > 0) return id;
  TMemTable& a = s_.CalcAufbauTabelle;
  const int typ = flaechen_.FieldByName(QStringLiteral("Bauteiltyp")).AsInteger();
  const QString layers = flaechen_.FieldByName(QStringLiteral("BSTMemo")).AsString();
  const double rPauschal = flaechen_.FieldByName(QStringLiteral("RWert pauschal")).AsFloat();
  // Equal build-ups: the same element type, the same layers and the same flat resistance.
  for (a.First(); !a.Eof(); a.Next())
    if (a.FieldByName(QStringLiteral("Bauteiltyp")).AsInteger() == typ &&
        a.FieldByName(QStringLiteral("BSTMemo")).AsString() == layers &&
        std::fabs(a.FieldByName(QStringLiteral("RWert pauschal")).AsFloat() - rPauschal) < 1e-6)
      return a.FieldByName(kID).AsInteger();
  const QString base = QStringLiteral("Aufbau ") + flaechen_.FieldByName(QStringLiteral("Bauteilname")).AsString();
  QString name = base;
  for (int n = 1; a.Locate(QStringLiteral("Bauteilname"), name); ++n) name = base + QLatin1Char(' ') + QString::number(n);
  const int id = z_.GetNewID();
  a.Append();
  a.FieldByName(kID).SetAsInteger(id);
  a.FieldByName(QStringLiteral("Bauteilname")).SetAsString(name);
  a.FieldByName(QStringLiteral("Bauteiltyp")).SetAsInteger(typ);
  a.FieldByName(QStringLiteral("UWert")).SetAsFloat(0.3);
  for (const char* f : {"Name", "Feuchte", "DruckTAV", "BSTMemo", "RWert pauschal"})
    if (const TMemField* src = flaechen_.FindField(QLatin1String(f)); src && !src->IsNull())
      a.FieldByName(QLatin1String(f)).SetValue(src->Value());
  a.FieldByName(QStringLiteral("UMemoUsed")).SetAsBoolean(true);
  if (layers.trimmed().isEmpty() && rPauschal < 1e-4 && in_.TypTabelle) {
    const QVariant ref = GeoAssiRefUWert(*in_.TypTabelle, typ);
    if (ref.isValid() && !ref.isNull()) {
      a.FieldByName(QStringLiteral("UMemoUsed")).SetAsBoolean(false);
      a.FieldByName(QStringLiteral("UWert")).SetAsFloat(ref.toDouble());
    }
  }
  a.Post();
  result_.Aufbauten << id;
  return id;
}

void TLauf::AddBauteil(const QString& suffix) {
  const int aufbau = Aufbau();
  QString name = flaechen_.FieldByName(QStringLiteral("Bauteilname")).AsString();
  if (!suffix.trimmed().isEmpty()) name += QLatin1Char(' ') + suffix.trimmed();
  TMemTable& e = s_.FlaechenTabelle;
  e.Append();
  if (e.FieldByName(kID).IsNull()) e.FieldByName(kID).SetAsInteger(z_.GetNewID());
  e.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(0);
  e.FieldByName(QStringLiteral("Bauteilname")).SetAsString(QStringLiteral("X"));
  e.FieldByName(QStringLiteral("AufbauID")).SetAsInteger(aufbau);
  e.FieldByName(QStringLiteral("Bauteiltyp")).SetAsInteger(flaechen_.FieldByName(QStringLiteral("Bauteiltyp")).AsInteger());
  e.FieldByName(QStringLiteral("Zone innen")).SetValue(flaechen_.FieldByName(QStringLiteral("Zone innen")).Value());
  e.FieldByName(QStringLiteral("Zone aussen")).SetValue(flaechen_.FieldByName(QStringLiteral("Zone aussen")).Value());
  e.Post();
  const int id = e.FieldByName(kID).AsInteger();
  result_.Elemente << id;
  EditRow(flaechen_);
  flaechen_.FieldByName(kID).SetAsInteger(id);
  flaechen_.FieldByName(QStringLiteral("AufbauID")).SetAsInteger(aufbau);
  flaechen_.Post();
  // A unique name among the elements: the first free "name (n)", the number after the name itself
  // (a third run for the same names gave "name (2) (3)").
  TMemTable& c = s_.CalcFlaechenTabelle;
  const QString base = name;
  for (int n = 2; c.Locate(QStringLiteral("Bauteilname"), name); ++n) name = base + QStringLiteral(" (%1)").arg(n);
  if (!e.Locate(kID, id)) throw EInternException(QStringLiteral("Interner Fehler: das neue Bauteil fehlt."));
  e.Edit();
  e.FieldByName(QStringLiteral("Bauteilname")).SetAsString(name);
  e.Post();
}

void TLauf::Summe(int kind, const char* prefix, const QString& fields, int digits, QChar x, bool neigung0, const QString& bez) {
  BauteilAnlegen(flaechen_, kind, in_.Kontext);
  AddBauteil(QString());
  TMemTable& e = s_.FlaechenTabelle;
  const QHash<QString, QVariant>& src = QLatin1String(prefix).startsWith(QLatin1String("FA")) ? in_.Typ : in_.Dach;
  for (int i = 1; i <= 4; ++i) {
    TFormel f;
    if (!Decode(Text(src, fields.arg(i)), x, digits, f)) continue;
    const float v = Evaluate(f, f.Text);
    EditRow(e);
    e.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(SingleToDouble(float(e.FieldByName(QStringLiteral("Flaeche")).AsFloat()) + v));
    AppendMemo(e, "FMemo", "MemoUsed", SpreadLine(f, f.Text, v, i, bez));
    e.Post();
  }
  if (neigung0) {
    EditRow(e);
    e.FieldByName(QStringLiteral("Neigung")).SetAsFloat(0);
    e.Post();
  }
}

void TLauf::ProSeite(int kind, QChar x, const QString& bez) {
  BauteilAnlegen(flaechen_, kind, in_.Kontext);
  TMemTable& e = s_.FlaechenTabelle;
  for (int j = 1; j <= 4; ++j) {
    const int ori = in_.Ori2[size_t(j)];
    const QString oriName = AusrichtungText(ori);
    AddBauteil(oriName);
    EditRow(e);
    e.FieldByName(QStringLiteral("Ausrichtung")).SetAsInteger(ori);
    TFormel f;
    if (Decode(Text(in_.Typ, QStringLiteral("FA%1").arg(j)), x, 6, f)) {
      const float v = Evaluate(f, f.Text);
      e.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(SingleToDouble(v));
      AppendMemo(e, "FMemo", "MemoUsed", SpreadLine(f, f.Text, v, j, bez + QLatin1Char(' ') + oriName));
    }
    e.Post();
  }
}

void TLauf::Giebel() {
  TMemTable& e = s_.FlaechenTabelle;
  for (int i = 1; i <= 4; ++i) {
    TFormel f;
    if (!Decode(Text(in_.Dach, QStringLiteral("FG%1").arg(i)), QChar(), 6, f)) continue;
    BauteilAnlegen(flaechen_, 11, in_.Kontext);
    const int ori = in_.Ori2[size_t(i)];
    AddBauteil(AusrichtungText(ori));
    const float v = Evaluate(f, f.Text);
    EditRow(e);
    e.FieldByName(QStringLiteral("Flaeche")).SetAsFloat(SingleToDouble(v));
    e.FieldByName(QStringLiteral("Ausrichtung")).SetAsInteger(ori);
    AppendMemo(e, "FMemo", "MemoUsed",
               SpreadLine(f, f.Text, v, i, QStringLiteral("Giebelwand ") + in_.Abschnitt + QLatin1Char(' ') + AusrichtungText(ori)));
    e.Post();
  }
}

double TLauf::Grundflaeche() {
  double a = 0;
  for (int i = 1; i <= 4; ++i) {
    TFormel f;
    if (Decode(Text(in_.Typ, QStringLiteral("FAG%1").arg(i)), QChar(), 5, f)) a += double(Evaluate(f, f.Text));
  }
  return a;
}

// A pitched roof over the whole plan: its tilt from the plan area and the roof area (without it
// the element would keep the tilt of a wall), to a tenth of a degree as a tilt is entered and
// printed (42,4° rather than 42,4362292526698°). Its slopes face several sides, so the one
// element has no orientation ("keine").
void TLauf::DachNeigung() {
  TMemTable& e = s_.FlaechenTabelle;
  const double roof = e.FieldByName(QStringLiteral("Flaeche")).AsFloat(), plan = Grundflaeche();
  if (roof <= 0.01 || plan <= 0.01) return;
  EditRow(e);
  const double degrees = std::acos(std::min(1.0, plan / roof)) * 180 / 3.14159265358979323846;
  e.FieldByName(QStringLiteral("Neigung")).SetAsFloat(std::round(degrees * 10) / 10);
  e.FieldByName(QStringLiteral("Ausrichtung")).SetAsInteger(9);
  e.Post();
}

TGeoAssiErgebnis TLauf::Run() {
  Volumen();
  TMemField& flaeche = s_.FlaechenTabelle.FieldByName(QStringLiteral("Flaeche"));
  const TFieldNotifyEvent handler = flaeche.OnChange;
  flaeche.OnChange = nullptr;
  try {
    const QString a = in_.Abschnitt;
    Summe(1, "FAG", QStringLiteral("FAG%1"), 5, QChar(), true, QStringLiteral("Grundfläche ") + a);
    if (in_.UGbeh) {
      Summe(2, "FA", QStringLiteral("FA%1"), 6, QLatin1Char('g'), false, QStringLiteral("Abwicklung Kellerwände ") + a);
      if (in_.H8) ProSeite(3, QLatin1Char('h'), QStringLiteral("Ansicht Gebäudesockel ") + a);
    }
    static const char letters[] = {'a', 'b', 'c', 'd', 'e'};
    for (int i = 10; i <= 14; ++i) {
      if (i == 14 && !Flag(in_.Dach, "VDachraum")) continue;
      if (in_.InValues[size_t(i)] <= 0.01f) continue;
      ProSeite(i - 6, QLatin1Char(letters[i - 10]), QStringLiteral("Ansicht Fassade ") + a);
    }
    if (Flag(in_.Dach, "VDachraum")) Giebel();
    if (Flag(in_.Dach, "FDach")) {
      Summe(9, "FD", QStringLiteral("FD%1"), 6, QChar(), false, QStringLiteral("Dachfläche ") + a);
      DachNeigung();
    }
    if (Flag(in_.Dach, "Flachdach"))
      Summe(10, "FAG", QStringLiteral("FAG%1"), 5, QChar(), true, QStringLiteral("Grundfläche Flachdach") + a);
    if (Flag(in_.Dach, "FSpitzboden"))
      Summe(10, "FU", QStringLiteral("FU%1"), 6, QChar(), true, QStringLiteral("Grundfläche Spitzboden") + a);
  } catch (...) {
    flaeche.OnChange = handler;
    throw;
  }
  flaeche.OnChange = handler;
  return result_;
}

void TLauf::Rollback() {
  for (TMemTable* t : {&s_.FlaechenTabelle, &s_.ZonenTabelle, &s_.AufbauTabelle})
    if (t->State() == dsEdit || t->State() == dsInsert) t->Cancel();
  TMemTable& e = s_.CalcFlaechenTabelle;
  for (int id : result_.Elemente)
    if (e.Locate(kID, id)) e.Delete();
  TMemTable& a = s_.CalcAufbauTabelle;
  for (int id : result_.Aufbauten)
    if (a.Locate(kID, id)) a.Delete();
  TMemTable& zonen = s_.CalcZonenTabelle;
  if (zoneID_.isValid() && zonen.Locate(kID, zoneID_)) {
    zonen.Edit();
    for (int i = 0; i < zoneBefore_.size(); ++i) zonen.FieldByName(QLatin1String(kZoneFields[i])).SetValue(zoneBefore_[i]);
    zonen.Post();
  }
}

}  // namespace

QString GeoAssiParamName(int n) {
  static const char* const names[] = {"", "b1", "b2", "b3", "a1", "a2", "a3", "e", "h6", "hdg",
                                      "h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8"};
  return n >= 1 && n <= 17 ? QLatin1String(names[n]) : QString();
}

int HexDigitValue(QChar c) {
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0';
  if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) return c.unicode() - 87;
  return -1;
}

void CreateGeoAssiFlaechenTabelle(TMemTable& t) {
  t.AddFieldDef({QStringLiteral("ID"), ftInteger});
  t.AddFieldDef({QStringLiteral("Bauteilname"), ftWideString, 120});
  t.AddFieldDef({QStringLiteral("Name"), ftWideString, 120});
  t.AddFieldDef({QStringLiteral("Bauteiltyp"), ftInteger});
  t.AddFieldDef({QStringLiteral("Zone innen"), ftInteger});
  t.AddFieldDef({QStringLiteral("Zone aussen"), ftInteger});
  t.AddFieldDef({QStringLiteral("UWert"), ftFloat});
  t.AddFieldDef({QStringLiteral("Flaeche"), ftFloat});
  t.AddFieldDef({QStringLiteral("AufbauID"), ftInteger});
  t.AddFieldDef({QStringLiteral("Feuchte"), ftBoolean});
  t.AddFieldDef({QStringLiteral("DruckTAV"), ftBoolean});
  t.AddFieldDef({QStringLiteral("BSTMemo"), ftWideMemo});
  t.AddFieldDef({QStringLiteral("RWert pauschal"), ftFloat});
  // What the build-up editor reads and writes on the row.
  t.AddFieldDef({QStringLiteral("Ai"), ftFloat});
  t.AddFieldDef({QStringLiteral("Aa"), ftFloat});
  t.AddFieldDef({QStringLiteral("UMemoUsed"), ftBoolean});
  t.CreateTable();
}

std::optional<TBauteilTypInfo> FindGeoAssiBauteilTyp(const TMemTable& typen, const QString& name) {
  const QVariant nr = typen.Lookup(QStringLiteral("Bauteiltyp"), {name}, QStringLiteral("Nr."));
  if (!nr.isValid() || nr.isNull()) return std::nullopt;
  TBauteilTypInfo info;
  info.Nr = nr.toInt();
  info.Abkuerzung = typen.Lookup(QStringLiteral("Nr."), {nr}, QStringLiteral("Abkuerzung")).toString();
  info.Innen = typen.Lookup(QStringLiteral("Nr."), {nr}, QStringLiteral("Innen")).toDouble();
  info.Aussen = typen.Lookup(QStringLiteral("Nr."), {nr}, QStringLiteral("Aussen")).toDouble();
  return info;
}

QVariant GeoAssiRefUWert(const TMemTable& typen, int nr) {
  return typen.Lookup(QStringLiteral("Nr."), {nr}, QStringLiteral("RefUWert"));
}

double GeoAssiGetipptesVolumen(TProjektZustand& z, const QString& zoneName) {
  TPrjTables2* s = z.Slots.Slot(0);
  if (!s || !s->ZonenTabelle.Active()) return 0;
  const TMemTable& zonen = s->ZonenTabelle;
  const QVariant used = zonen.Lookup(QStringLiteral("Bezeichnung"), {zoneName}, QStringLiteral("VMemoUsed"));
  const double v = zonen.Lookup(QStringLiteral("Bezeichnung"), {zoneName}, QStringLiteral("Volumen")).toDouble();
  return v > 0.01 && !used.toBool() ? v : 0;
}

TGeoAssiErgebnis GeoAssiRun(TProjektZustand& z, TGeoAssiEingabe& in, TMemTable& flaechen) {
  TLauf lauf(z, in, flaechen);
  try {
    return lauf.Run();
  } catch (...) {
    lauf.Rollback();
    throw;
  }
}

QStringList GeoAssiParameterWerte(const TGeoAssiEingabe& in, const std::array<bool, 5>& h) {
  QStringList out;
  auto add = [&](const char* name, int nr) { out << QLatin1String(name) + QLatin1Char('=') + FloatToStr(double(in.InValues[size_t(nr)])); };
  static const char* const dims[] = {"b1", "b2", "b3", "a1", "a2", "a3"};
  for (int i = 0; i < 6; ++i)
    if (Flag(in.Typ, dims[i])) add(dims[i], i + 1);
  const bool dachraum = Flag(in.Dach, "VDachraum");
  if (Flag(in.Dach, "e")) add("e", 7);
  add("h1", 10);
  if (h[0]) add("h2", 11);
  if (h[1]) add("h3", 12);
  if (h[2]) add("h4", 13);
  if (dachraum && h[3]) add("h5", 14);
  if (dachraum) add("h6", 15);
  if (in.UGbeh) add("h7", 16);
  if (in.UGbeh && h[4]) add("h8", 17);
  if (Flag(in.Dach, "FSpitzboden")) add("hDG", 9);
  return out;
}

namespace {
void LoadKatalog(const QString& resPath, const QString& file, TMemTable& t) {
  const QString path = FindFileNoCase(resPath, file);
  QFile f(path);
  if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
    throw EGUIException(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(file));
  TMemCsvFormat().Load(t, f.read(4 << 20), file);
  t.SetIndexFieldNames(QStringLiteral("Nr"));
  t.First();
}
}  // namespace

void LoadGeoAssiKataloge(const QString& resPath, TMemTable& typen, TMemTable& daecher) {
  const QString s = QStringLiteral("%1");
  typen.AddFieldDef({QStringLiteral("Nr"), ftInteger});
  typen.AddFieldDef({QStringLiteral("Name"), ftWideString, 60});
  typen.AddFieldDef({QStringLiteral("Bild"), ftBlob});
  typen.AddFieldDef({QStringLiteral("Memo"), ftWideMemo});
  for (const char* b : {"b1", "b2", "b3", "a1", "a2", "a3"}) typen.AddFieldDef({QLatin1String(b), ftBoolean});
  for (int i = 1; i <= 4; ++i) {
    typen.AddFieldDef({QStringLiteral("FAG%1").arg(i), ftWideString, 60});
    typen.AddFieldDef({QStringLiteral("FA%1").arg(i), ftWideString, 60});
  }
  typen.CreateTable();
  daecher.AddFieldDef({QStringLiteral("Nr"), ftInteger});
  daecher.AddFieldDef({QStringLiteral("GrundNr"), ftInteger});
  daecher.AddFieldDef({QStringLiteral("Name"), ftWideString, 60});
  daecher.AddFieldDef({QStringLiteral("Bild3d"), ftBlob});
  daecher.AddFieldDef({QStringLiteral("Memo"), ftWideMemo});
  for (const char* b : {"e", "VDachraum", "Flachdach", "FSpitzboden", "FDach"}) daecher.AddFieldDef({QLatin1String(b), ftBoolean});
  daecher.AddFieldDef({QStringLiteral("Dachgrafik"), ftWideString, 10});
  for (const char* p : {"VD", "FD", "FU", "FG"})
    for (int i = 1; i <= 4; ++i) daecher.AddFieldDef({QLatin1String(p) + QString::number(i), ftWideString, 80});
  daecher.CreateTable();
  (void)s;
  LoadKatalog(resPath, QStringLiteral("gtyp.adb"), typen);
  LoadKatalog(resPath, QStringLiteral("gdtyp.adb"), daecher);
}

QHash<QString, QVariant> CurrentRow(const TMemTable& t) {
  QHash<QString, QVariant> row;
  if (!t.Active() || t.IsEmpty()) return row;
  for (int i = 0; i < t.FieldCount(); ++i) row.insert(t.Fields(i).FieldName(), t.Fields(i).Value());
  return row;
}
