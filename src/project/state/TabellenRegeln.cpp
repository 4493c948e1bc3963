#include "project/state/TabellenRegeln.h"

#include "components/physics/AufbauRegeln.h"
#include "components/physics/PsiInterpolation.h"

#include "components/library/DataSetAccess.h"
#include "components/library/Datenmodul.h"
#include "components/library/RecordOperations.h"
#include "components/physics/FensterTabellen.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/formula/Berechnungstabelle.h"
#include "project/profiles/Nutzungsprofil.h"
#include "project/state/FlaechenZuordnung.h"
#include "project/state/LCAPositionen.h"
#include "project/state/ProjektZustand.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/tables/PrjTables2.h"
#include "shared/Abort.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"

#include <QStringList>
#include <cmath>
#include <utility>

namespace {

const QString kID = QStringLiteral("ID");
// The element table's default tilt, the one a new element holds until it has its own.
constexpr double kNeigungVorgabe = 90.0;

QVariant Val(const TMemTable& t, const char* field) {
  const TMemField* f = t.FindField(QLatin1String(field));
  return f ? f->Value() : QVariant();
}
int Int(const TMemTable& t, const char* field) { return Val(t, field).toInt(); }
bool IsNull(const TMemTable& t, const char* field) { return !Val(t, field).isValid(); }
void Set(TMemTable& t, const char* field, const QVariant& v) {
  if (TMemField* f = t.FindField(QLatin1String(field))) f->SetValue(v);
}
// Writes a calculated value without its field's change handler.
void SetQuiet(TMemTable& t, const char* field, const QVariant& v) {
  TMemField* f = t.FindField(QLatin1String(field));
  if (!f) return;
  TFieldNotifyEvent h = std::move(f->OnChange);
  f->OnChange = nullptr;
  try {
    f->SetValue(v);
  } catch (...) {
    f->OnChange = std::move(h);
    throw;
  }
  f->OnChange = std::move(h);
}
bool Editing(const TMemTable& t) { return t.State() == dsEdit || t.State() == dsInsert; }

// A row of `t` with this "ID" exists (searched without moving `t`).
bool HasID(const TMemTable& t, int id) {
  return t.Active() && t.Lookup(kID, {id}, kID).isValid();
}

// Keeps a view's after-scroll handler away while the block runs.
class TNoScroll {
public:
  explicit TNoScroll(TMemTable& t) : t_(t), saved_(t.AfterScroll) { t_.AfterScroll = nullptr; }
  ~TNoScroll() { t_.AfterScroll = saved_; }

private:
  TMemTable& t_;
  TDataSetNotifyEvent saved_;
};

bool InGeneratorSet(int s) {
  return (s >= 1 && s <= 5) || (s >= 7 && s <= 11) || (s >= 15 && s <= 21) || (s >= 23 && s <= 27);
}

}  // namespace

void LocateByID(int id, TMemTable& table) {
  if (id <= 0 || !table.Active()) return;
  if (Int(table, "ID") != id || table.IsEmpty()) table.Locate(kID, id);
}

// ---- texts ----

QString TTabellenRegeln::KindWord(int kind, bool deleted) {
  switch (kind) {
    case kindZonen: return QStringLiteral("Zone");
    case kindFlaechen: return QStringLiteral("Bauteil");
    case kindFenster: return QStringLiteral("Fenster");
    case kindEnergie: return QStringLiteral("Technik");
    case kindWBruecken: return QStringLiteral("Wärmebrücke");
    case kindRaum: return QStringLiteral("sommerlicher WS Raum");
    case kindBeleuchtung: return QStringLiteral("Beleuchtungsbereich");
    case kindAufbau: return QStringLiteral("Bauteilaufbau");
    case kindRoom: return deleted ? QStringLiteral("Raum") : QStringLiteral("Raum/Raumgruppe");
    case kindFAufbau: return QStringLiteral("Fensteraufbau");
    default: return {};
  }
}

QString TTabellenRegeln::NameField(int kind) {
  switch (kind) {
    case kindZonen: case kindEnergie: case kindWBruecken: case kindBeleuchtung: case kindQNG:
      return QStringLiteral("Bezeichnung");
    default:
      return QStringLiteral("Bauteilname");
  }
}

QString TTabellenRegeln::UndoDescription(int kind, const QString& name, int id, bool deleted) {
  const QString word = KindWord(kind, deleted);
  if (word.isEmpty()) return {};
  return word + QStringLiteral(" \"") + name + (deleted ? QStringLiteral("\" gelöscht;") : QStringLiteral("\" geändert;")) +
         QString::number(id);
}

int TTabellenRegeln::HeatingToDHWSubTyp(int s) {
  switch (s) {
    case 1: case 2: case 3: case 4: case 17: case 18: case 27: return 1;
    case 8: case 9: case 10: case 15: case 16: case 19: case 20: case 21: case 22: case 23: case 25: return 19;
    case 7: case 24: return 20;
    case 11: return 9;
    case 26: return 21;
    default: return 0;
  }
}

// ---- helpers ----

void TTabellenRegeln::Refuse(const QString& text) {
  z_.ShowError(text);
  throw EAbort();
}

bool TTabellenRegeln::IsCalcCopy(const TMemTable& t) const {
  return z_.ActiveCalcTable(t.Tag) == &t && z_.ActiveTable(t.Tag) != &t;
}

bool TTabellenRegeln::HasVariants() const { return z_.Daten.VariantenListe.size() > 1; }

int TTabellenRegeln::SyncOption() const {
  const int o = z_.Daten.Optionen.SyncMode;
  return o == 1 || o == 3 ? o : 2;
}

bool TTabellenRegeln::TakesPart(TSyncMode mode, int position) const {
  if (mode == symNone) return false;
  if (mode == symAll || mode == symAllNoChange) return true;
  return position >= 0 && position < int(VarSyncArray.size()) && VarSyncArray[size_t(position)];
}

void TTabellenRegeln::CheckUnique(TMemTable& t, const QString& field, const QString& text) {
  TMemTable* calc = z_.ActiveCalcTable(t.Tag);
  if (!calc || !t.FindField(field)) return;
  const QString name = t.FieldByName(field).AsString();
  // The first row with exactly this name (case included) in the copy's order.
  for (int r = 0; r < calc->RecordCount(); ++r) {
    const TMemField* f = calc->FindField(field);
    if (!f || calc->RowValue(r, f->Index()).toString() != name) continue;
    if (calc->RowValue(r, calc->FieldByName(kID).Index()).toInt() != Int(t, "ID")) Refuse(text);
    return;
  }
}

void TTabellenRegeln::RecalcElement(int v, int id) {
  if (id <= 0) return;
  z_.RecalcElement(v, id);
}

// ---- hooking ----

namespace {
struct TFormelFeld {
  int kind;
  const char *value, *memo, *flag;
};
// The value fields whose typed value meets a calculation table.
constexpr TFormelFeld kFormelFelder[] = {
    {kindZonen, "Wohnflaeche", "FMemo", "FMemoUsed"},      {kindZonen, "ANGF", "ANGFMemo", "ANGFMemoUsed"},
    {kindZonen, "Volumen", "VMemo", "VMemoUsed"},          {kindZonen, "LVolumen", "LMemo", "LMemoUsed"},
    {kindZonen, "Glasflaeche", "WGFMemo", "WGFMemoUsed"},  {kindFlaechen, "Flaeche", "FMemo", "MemoUsed"},
    {kindFlaechen, "Investition", "InvestMemo", "InvestMemoUsed"},
    {kindFlaechen, "InvestitionG", "InvestMemoG", "InvestMemoUsedG"},
    {kindFlaechen, "A5m", "A5mMemo", "A5mMemoUsed"},       {kindFenster, "Flaeche", "FMemo", "MemoUsed"},
    {kindFenster, "Faktor", "FaktorMemo", "FaktorMemoUsed"}, {kindFenster, "Rahmenanteil", "RAMemo", "RAMemoUsed"},
    {kindFenster, "Paneelanteil", "PAMemo", "PAMemoUsed"},  {kindFenster, "Investition", "InvestMemo", "InvestMemoUsed"},
    {kindFenster, "InvestitionG", "InvestMemoG", "InvestMemoUsedG"}, {kindFenster, "lg", "lgMemo", "lgMemoUsed"},
    {kindFenster, "lp", "lpMemo", "lpMemoUsed"},           {kindEnergie, "Investition", "InvestMemo", "InvestMemoUsed"},
    {kindEnergie, "InvestitionG", "InvestMemoG", "InvestMemoUsedG"}, {kindWBruecken, "Laenge", "LMemo", "MemoUsed"},
    {kindWBruecken, "Investition", "InvestMemo", "InvestMemoUsed"},
    {kindWBruecken, "InvestitionG", "InvestMemoG", "InvestMemoUsedG"}, {kindRaum, "Flaeche", "FMemo", "FMemoUsed"},
    {kindBeleuchtung, "Flaeche", "FMemo", "MemoUsed"},     {kindBeleuchtung, "Investition", "InvestMemo", "InvestMemoUsed"},
    {kindBeleuchtung, "InvestitionG", "InvestMemoG", "InvestMemoUsedG"}, {kindRoom, "ANGF", "FMemo", "FMemoUsed"},
    {kindRoom, "Volumen", "VMemo", "VMemoUsed"},           {kindRoom, "LVolumen", "LMemo", "LMemoUsed"},
};
// Shares whose stored value is an area of their own ("Rahmenanteil" is kept as "RAFlaeche").
const char* AreaOfShare(const QString& f) {
  if (f.compare(QLatin1String("Rahmenanteil"), Qt::CaseInsensitive) == 0) return "RAFlaeche";
  if (f.compare(QLatin1String("Paneelanteil"), Qt::CaseInsensitive) == 0) return "PAFlaeche";
  return nullptr;
}
}  // namespace

bool TTabellenRegeln::FormulaOf(int kind, const QString& valueField, QString& memo, QString& flag) {
  for (const TFormelFeld& f : kFormelFelder)
    if (f.kind == kind && valueField.compare(QLatin1String(f.value), Qt::CaseInsensitive) == 0) {
      memo = QLatin1String(f.memo);
      flag = QLatin1String(f.flag);
      return true;
    }
  return false;
}

void TTabellenRegeln::SpreadFlaecheChange(TMemField& field) {
  TMemTable& t = field.DataSet();
  QString memoName, flagName;
  if (!FormulaOf(t.Tag, field.FieldName(), memoName, flagName)) return;
  TMemField* memo = t.FindField(memoName);
  TMemField* flag = t.FindField(flagName);
  if (!memo || !flag) return;
  if (flag->AsBoolean()) {
    flag->SetAsBoolean(false);
    if (z_.AskYesNo(QStringLiteral("Es sind Daten in die Tabelle eingetragen.\r\nSoll die Tabelle wirklich gelöscht werden?"))) {
      memo->Clear();
    } else {
      // The table stays: its sum replaces the typed value.
      const float sum = TBerechnungstabelle(z_.BauteilKontext.ParameterListe).Summe(memo->AsString(), field.FieldName());
      const char* area = AreaOfShare(field.FieldName());
      TMemField* target = area ? t.FindField(QLatin1String(area)) : &field;
      if (target) {
        const TFieldNotifyEvent h = target->OnChange;
        target->OnChange = nullptr;
        target->SetValue(target->DataType() == ftFloat ? QVariant(double(sum)) : QVariant(int(std::lround(sum))));
        target->OnChange = h;
      }
      flag->SetAsBoolean(true);
    }
  }
  const bool cost = field.FieldName().startsWith(QLatin1String("Investition"), Qt::CaseInsensitive);
  TPrjTables2* slot = z_.Slots.Slot(z_.AktiveVariante());
  if (t.Tag == kindFenster && !cost && slot && &t == &slot->FensterTabelle) {
    const auto write = [&](const char* name, double v) {
      TMemField* f = t.FindField(QLatin1String(name));
      if (!f || (!f->IsNull() && std::abs(f->AsFloat() - v) <= 1e-5)) return;
      const TFieldNotifyEvent h = f->OnChange;
      f->OnChange = nullptr;
      f->SetAsFloat(v);
      f->OnChange = h;
    };
    // Recalculated quietly while the row is typed: what it still lacks (its construction, shares
    // within 100 %) is reported once, by the same recalculation when the row is posted.
    struct TQuiet {
      const bool was = NoMessages();
      TQuiet() { SetNoMessages(true); }
      ~TQuiet() { SetNoMessages(was); }
    } quiet;
    write("Paneelanteil", z_.FensterPA(t));
    write("Rahmenanteil", z_.FensterRA(t));
    write("Uw", z_.FensterUw(t, slot->CalcFAufbauTabelle));
  }
}

void TTabellenRegeln::HookTableEvents(TMemTable& t, bool hook) {
  // The value fields of calculation tables and the thermal bridges' loss.
  for (const TFormelFeld& f : kFormelFelder)
    if (f.kind == t.Tag)
      if (TMemField* x = t.FindField(QLatin1String(f.value)))
        x->OnChange = hook ? TFieldNotifyEvent([this](TMemField& fld) { SpreadFlaecheChange(fld); }) : TFieldNotifyEvent();
  if (t.Tag == kindWBruecken)
    for (const char* n : {"Anzahl", "Laenge"})
      if (TMemField* x = t.FindField(QLatin1String(n))) {
        const bool laenge = QLatin1String(n) == QLatin1String("Laenge");
        x->OnChange = hook ? TFieldNotifyEvent([this, laenge](TMemField& fld) {
          z_.WbrueckenVerlust(fld.DataSet());
          if (laenge) SpreadFlaecheChange(fld);
        })
                           : TFieldNotifyEvent();
      }
  // The protection of calculated window values: typing over them asks before the calculation
  // data go, a new construction recalculates the window's Uw.
  const auto attach = [&](const char* name, std::function<void(TMemTable&, TPrjTables2&)> handler) {
    TMemField* x = t.FindField(QLatin1String(name));
    if (!x) return;
    x->OnChange = hook ? TFieldNotifyEvent([this, handler](TMemField& fld) {
      if (TPrjTables2* slot = z_.Slots.Slot(z_.AktiveVariante())) handler(fld.DataSet(), *slot);
    })
                       : TFieldNotifyEvent();
  };
  const TBestaetigung frage = [this](const QString& q) { return z_.AskYesNo(q); };
  if (t.Tag == kindFlaechen) {
    // A new element's tilt follows the kind of its construction (roof, floor slab, wall).
    attach("AufbauID", [this](TMemTable& x, TPrjTables2& s) {
      if (!neigungVorgabe_ || !Editing(x) || Int(x, "ID") != neigungID_) return;
      neigungVorgabe_ = ElementAufbauGewaehlt(s, x, *neigungVorgabe_);
    });
  } else if (t.Tag == kindFenster) {
    attach("Uw", [frage](TMemTable& x, TPrjTables2& s) { ::UwChange(x, s.CalcFAufbauTabelle, frage); });
    attach("AufbauID", [](TMemTable& x, TPrjTables2& s) { ::FAufbauChange(x, s.CalcFAufbauTabelle); });
  } else if (t.Tag == kindWBruecken) {
    attach("WBVFaktor", [frage](TMemTable& x, TPrjTables2&) { ::PsiChange(x, frage); });
  } else if (t.Tag == kindAufbau) {
    attach("UWert", [this, frage](TMemTable& x, TPrjTables2&) {
      z_.BauteilKontext.Aenderung = z_.Daten.Optionen.Aenderung;
      ::UChange(x, z_.BauteilKontext, frage);
    });
  } else if (t.Tag == kindFAufbau) {
    attach("Uw", [frage](TMemTable& x, TPrjTables2&) { ::Uw2Change(x, frage); });
    attach("gtot", [frage](TMemTable& x, TPrjTables2&) { ::GtotChange(x, frage); });
  } else if (t.Tag == kindQNG) {
    attach("Typ", [](TMemTable& x, TPrjTables2&) { QNGPositionsTypChange(x); });
    attach("GUID", [](TMemTable& x, TPrjTables2&) { QNGPositionsGUIDChange(x, Data ? &Data->QNGMaterialTabelle : nullptr); });
  }
  if (t.Tag == kindEnergie)
    for (const char* n : {"Typ", "Funktion", "SubTyp"})
      if (TMemField* x = t.FindField(QLatin1String(n)))
        x->OnChange = hook ? TFieldNotifyEvent([this](TMemField& fld) { NewServicesRowKind(fld.DataSet()); }) : TFieldNotifyEvent();
  if (!hook) {
    t.BeforeInsert = t.OnNewRecord = t.BeforeEdit = t.BeforePost = t.AfterPost = t.AfterCancel = t.BeforeDelete =
        t.AfterDelete = t.AfterScroll = nullptr;
    return;
  }
  t.BeforeInsert = [this](TMemTable& x) { TabelleBeforeInsert(x); };
  t.OnNewRecord = [this](TMemTable& x) { TabelleNewRecord(x); };
  t.BeforeEdit = [this](TMemTable& x) { TabelleBeforeChange(x); };
  t.BeforePost = [this](TMemTable& x) {
    TabelleBeforePost(x);
    PostedID = Int(x, "ID");
    postedTable_ = &x;
  };
  t.AfterPost = [this](TMemTable& x) { TabelleAfterPost(x); };
  t.AfterCancel = [this](TMemTable& x) { TabelleAfterCancel(x); };
  t.BeforeDelete = [this](TMemTable& x) { TabelleBeforeDelete(x); };
  t.AfterDelete = [this](TMemTable& x) { TabelleAfterDelete(x); };
  t.AfterScroll = [this](TMemTable& x) { TabelleAfterScroll(x); };
}

// ---- creation and checks ----

void TTabellenRegeln::TabelleNewRecord(TMemTable& t) {
  const int id = z_.GetNewID();
  Set(t, "ID", id);
  WasDsInsert = true;
  newRowID_ = id;
  switch (t.Tag) {
    case kindEnergie:
      newRowDefaultYear_ = newRowServicesYear_ = Val(t, "Baujahr");
      try {
        const QVariant bj = Val(z_.PTabellen.ProjektTabelle, "BjAnlage");
        if (bj.isValid() && bj.toInt() >= 1950) {
          Set(t, "Baujahr", bj.toInt());
          newRowServicesYear_ = bj.toInt();
        }
      } catch (const std::exception&) {
      }
      break;
    case kindZonen:
      Set(t, "DHWIsCoveredID", id);
      // A residential zone starts with the standard profile of the building type.
      if (z_.PrjMode() == prjWG) {
        const TMemTable& p = z_.PTabellen.ProjektTabelle;
        const TMemField* typ = p.Active() && !p.IsEmpty() ? p.FindField(QStringLiteral("Gebaeudetyp")) : nullptr;
        Set(t, "UserProfile", WohnNutzungsprofil(typ ? p.RowValue(0, typ->Index()).toString() : QString()));
      }
      break;
    case kindBericht:
      Set(t, "SortOrder", t.RecordCount());
      break;
    case kindFlaechen:
      NeueNeigung(t);
      break;
    default:
      break;
  }
}

void TTabellenRegeln::NeueNeigung(const TMemTable& t) {
  neigungID_ = Int(t, "ID");
  const QVariant n = Val(t, "Neigung");
  neigungVorgabe_ = n.isValid() ? n.toDouble() : kNeigungVorgabe;
}

bool IstPVAnlage(int typ, int funktion, int subTyp) { return typ == 5 && funktion == 6 && subTyp == 1; }

// A new row takes the project's services year, which is the heating's and, left empty, the
// building's own. A photovoltaic system entered now is of today's modules: rated by that year it
// got the smaller peak power of modules made before 2017. It keeps the column's own year instead,
// until the user enters another; a row whose kind is chosen again gets the year of its new kind.
void TTabellenRegeln::NewServicesRowKind(TMemTable& t) {
  if (t.State() != dsInsert || newRowID_ == 0 || Int(t, "ID") != newRowID_) return;
  TMemField* bj = t.FindField(QStringLiteral("Baujahr"));
  if (!bj) return;
  const QVariant now = bj->Value();
  const QVariant want = IstPVAnlage(Int(t, "Typ"), Int(t, "Funktion"), Int(t, "SubTyp")) ? newRowDefaultYear_ : newRowServicesYear_;
  const auto same = [](const QVariant& a, const QVariant& b) { return a.isNull() == b.isNull() && (a.isNull() || a.toInt() == b.toInt()); };
  if (same(now, want) || !(same(now, newRowServicesYear_) || same(now, newRowDefaultYear_))) return;
  bj->SetValue(want);
}

void TTabellenRegeln::TabelleBeforeInsert(TMemTable& t) {
  const int v = z_.AktiveVariante();
  TPrjTables2* slot = z_.Slots.Slot(v);
  switch (t.Tag) {
    case kindZonen:
      if (v > 0)
        Refuse(QStringLiteral("Das Anfügen weiterer Zonen in den Varianten ist nicht zulässig!\n\rNeue Zonen können nur in den Stammdaten hinzugefügt werden."));
      if (z_.PrjMode() == prjNWG && z_.Daten.Optionen.NWGVereinfacht && t.RecordCount() > 0)
        Refuse(QStringLiteral("Das Anfügen weiterer Zonen ist nicht zulässig,\n\rweil das vereinfachte 1-Zonen-Modell eingestellt wurde."));
      break;
    case kindFlaechen:
      if (slot && slot->CalcAufbauTabelle.IsEmpty())
        Refuse(QStringLiteral("Bitte zuerst mindestens ein Bauteilaufbau eingeben!\n\rNeue Bauteile müssen immer einem Bauteilaufbau zugeordnet werden."));
      break;
    case kindFenster:
      if (slot && slot->CalcFAufbauTabelle.IsEmpty())
        Refuse(QStringLiteral("Bitte zuerst mindestens ein Fensteraufbau eingeben!\n\rNeue Fenster müssen immer einem Fensteraufbau zugeordnet werden."));
      if (slot && slot->CalcFlaechenTabelle.IsEmpty())
        Refuse(QStringLiteral("Bitte zuerst mindestens ein Bauteil eingeben!\n\rNeue Fenster müssen immer einem Bauteil zugeordnet werden."));
      break;
    default:
      break;
  }
  OldBauteilNr = 0;
  ChangedGeneratorSubType = 0;
}

void TTabellenRegeln::TabelleBeforeChange(TMemTable& t) {
  if (t.Tag == kindFenster || t.Tag == kindFlaechen) OldBauteilNr = Int(t, "BauteilNr");
  // An element that never had a construction and still holds the column's default tilt has no
  // tilt of its own. One with another tilt keeps it: the photo-measurement import writes the
  // measured pitch of a roof, but no construction.
  neigungVorgabe_.reset();
  if (t.Tag == kindFlaechen && IsNull(t, "AufbauID") &&
      (IsNull(t, "Neigung") || std::abs(Val(t, "Neigung").toDouble() - kNeigungVorgabe) < 1e-9))
    NeueNeigung(t);
  if (&t == z_.ActiveTable(kindEnergie)) {
    OldBauteilNr = Int(t, "UID");
    ChangedGeneratorSubType = Int(t, "SubTyp");
  }
}

void TTabellenRegeln::TabelleBeforePost(TMemTable& t) {
  z_.SetModified(true);
  const int v = z_.AktiveVariante();
  TPrjTables2* slot = z_.Slots.Slot(v);
  if (!slot) return;
  const bool calcCopy = IsCalcCopy(t);
  // The post rebuilds the grid's rows, which drops the view's selection: the rows chosen for a
  // multi-row edit are taken now.
  if (!calcCopy && (t.Tag == kindFlaechen || t.Tag == kindFenster || t.Tag == kindWBruecken))
    selectedAtPost_ = SelectedIDs && &t == z_.ActiveTable(t.Tag) ? SelectedIDs(t.Tag) : QList<int>();
  switch (t.Tag) {
    case kindEnergie: {
      if (!calcCopy) CheckUnique(t, QStringLiteral("Bezeichnung"), QStringLiteral("Die Bezeichnung der Komponente muss eindeutig sein!"));
      const QString typ = Val(t, "Typ").toString(), fn = Val(t, "Funktion").toString();
      if (typ == QLatin1String("0") || typ.isEmpty() || fn == QLatin1String("0"))
        Refuse(QStringLiteral("Bitte wählen Sie Typ und Funktion der Anlage aus!"));
      const int f = fn.toInt();
      if (typ.toInt() == 5 && (f == 1 || f == 3 || f == 4))
        Refuse(QStringLiteral("Für regenerative Stromerzeugung kann nur eine Erzeugungseinheit und zugehörige Erzeuger mit Speicher eingegeben werden."));
      if (Int(t, "Zone") > 4 && !HasID(slot->CalcZonenTabelle, Int(t, "Zone"))) Set(t, "Zone", QVariant());
      for (const char* link : {"UID", "EEH1ID", "EEH2ID", "EEH3ID"})
        if (Int(t, link) > 0 && !HasID(slot->CalcEnergieTabelle, Int(t, link))) Set(t, link, QVariant());
      break;
    }
    case kindFlaechen: {
      if (!calcCopy) CheckUnique(t, QStringLiteral("Bauteilname"), QStringLiteral("Die Bezeichnung des Bauteils muss eindeutig sein!"));
      const int parent = Int(t, "BauteilNr");
      if (parent > 0) {
        const QVariant grand = slot->CalcFlaechenTabelle.Lookup(kID, {parent}, QStringLiteral("BauteilNr"));
        if (grand.isValid() && grand.toInt() > 0)
          Refuse(QStringLiteral("Das zugeordnete Bauteil ist bereits einem anderen Bauteil zugeordnet, dies ist nicht zulässig!"));
        if (slot->CalcFlaechenTabelle.Lookup(QStringLiteral("BauteilNr"), {Int(t, "ID")}, kID).isValid())
          Refuse(QStringLiteral("Das Bauteil kann nicht mehr zugeordnet werden, da bereits andere Bauteile abgezogen wurden!"));
      }
      break;
    }
    case kindZonen:
      if (!calcCopy) CheckUnique(t, QStringLiteral("Bezeichnung"), QStringLiteral("Die Bezeichnung der Zone muss eindeutig sein!"));
      break;
    case kindRaum:
      if (!calcCopy) {
        CheckUnique(t, QStringLiteral("Bauteilname"), QStringLiteral("Die Bezeichnung des Raumes muss eindeutig sein!"));
        if (BeforePostPage) BeforePostPage(t);
      }
      break;
    case kindRoom:
      if (!calcCopy) CheckUnique(t, QStringLiteral("Bauteilname"), QStringLiteral("Die Bezeichnung des Raumes muss eindeutig sein!"));
      break;
    case kindAufbau: {
      if (!calcCopy) {
        CheckUnique(t, QStringLiteral("Bauteilname"), QStringLiteral("Die Bezeichnung des Bauteilaufbaus muss eindeutig sein!"));
        if (IsNull(t, "BSTMemo")) Set(t, "BSTMemo", QStringLiteral(" "));
      }
      const QVariant rp = Val(t, "RWert pauschal");
      if (!Val(t, "UMemoUsed").toBool() || (rp.isValid() && rp.toDouble() >= 0.00001)) {
        bool wasOn = false;
        for (const char* o : {"Feuchte", "Feuchte13788", "DruckTAV"}) {
          if (Val(t, o).toBool()) wasOn = true;
          if (t.FindField(QLatin1String(o))) Set(t, o, false);
        }
        if (wasOn)
          MOut(1, QStringLiteral("Bauteilaufbau \"") + Val(t, "Bauteilname").toString() +
                      QStringLiteral("\": Tauwasseranfall, Cwirk ud TAV können nicht berechnet werden, da ein pauschaler R-Wert eingetragen wurde."));
      }
      break;
    }
    case kindWBruecken: {
      if (&t == &slot->WbrueckenTabelle) z_.WbrueckenVerlust(t);
      if (!calcCopy) CheckUnique(t, QStringLiteral("Bezeichnung"), QStringLiteral("Die Bezeichnung der Wärmebrücke muss eindeutig sein!"));
      const int e = Int(t, "Zone");
      if (IsNull(t, "Zone") || !HasID(slot->CalcFlaechenTabelle, e))
        Refuse(QStringLiteral("Bitte wählen Sie für die Wärmebrücke ein zugehöriges Bauteil aus!"));
      Set(t, "Zone innen", slot->CalcFlaechenTabelle.Lookup(kID, {e}, QStringLiteral("Zone innen")));
      Set(t, "Zone aussen", slot->CalcFlaechenTabelle.Lookup(kID, {e}, QStringLiteral("Zone aussen")));
      break;
    }
    case kindFenster: {
      if (&t == &slot->FensterTabelle) {
        // A window that takes its area from its construction (area type 2) needs none of its own.
        if (Val(t, "UseStandardUw").toBool() && IsNull(t, "Flaeche") && slot->CalcFAufbauTabelle.Active()) {
          const QVariantList a =
              slot->CalcFAufbauTabelle.Lookup(kID, {Val(t, "AufbauID")}, QStringLiteral("CalcFlaechenType;Flaeche")).toList();
          if (a.size() == 2 && a[0].toInt() == 2) Set(t, "Flaeche", a[1].isValid() ? a[1].toDouble() : 1.0);
        }
        const auto write = [&](const char* field, double value) {
          const QVariant old = Val(t, field);
          if (!old.isValid() || std::abs(old.toDouble() - value) > 0.00001) SetQuiet(t, field, value);
        };
        write("Rahmenanteil", z_.FensterRA(t));
        write("Paneelanteil", z_.FensterPA(t));
        write("Uw", z_.FensterUw(t, slot->CalcFAufbauTabelle));
        const QVariant et = Val(t, "EnEVFenestrationType");
        if (et.isValid() && t.FindField(QStringLiteral("FTyp"))) {
          switch (et.toInt()) {
            case 0: Set(t, "FTyp", 0); break;
            case 1: case 2: case 3: Set(t, "FTyp", 2); break;
            case 4: Set(t, "FTyp", 1); break;
            case 5: Set(t, "FTyp", 3); break;
            default: break;
          }
        }
      }
      if (!calcCopy) CheckUnique(t, QStringLiteral("Bauteilname"), QStringLiteral("Die Bezeichnung des Fensters muss eindeutig sein!"));
      // A negative window area would be summed into the envelope and subtracted from its element.
      if (!calcCopy && !IsNull(t, "Flaeche") && Val(t, "Flaeche").toDouble() < 0)
        Refuse(QStringLiteral("Fenster \"%1\": Die Fläche darf nicht negativ sein.").arg(Val(t, "Bauteilname").toString()));
      const int e = Int(t, "BauteilNr");
      if (IsNull(t, "BauteilNr") || !HasID(slot->CalcFlaechenTabelle, e))
        Refuse(QStringLiteral("Bitte wählen Sie für das Fenster ein zugehöriges Bauteil aus!"));
      TMemTable& el = slot->CalcFlaechenTabelle;
      Set(t, "Zone Von", el.Lookup(kID, {e}, QStringLiteral("Zone innen")));
      Set(t, "Zone Zu", el.Lookup(kID, {e}, QStringLiteral("Zone aussen")));
      Set(t, "Ausrichtung", el.Lookup(kID, {e}, QStringLiteral("Ausrichtung")));
      Set(t, "Neigung", el.Lookup(kID, {e}, QStringLiteral("Neigung")));
      break;
    }
    case kindBeleuchtung:
      if (!calcCopy && Int(t, "OperationMode") == 3) {
        const QVariant zone = slot->CalcRoomTabelle.Lookup(kID, {Int(t, "RoomID")}, QStringLiteral("Zone"));
        if (HasID(slot->CalcRoomTabelle, Int(t, "RoomID"))) Set(t, "Zone", zone);
      }
      break;
    case kindFAufbau:
      if (!calcCopy) {
        // The store's own refusal would name the stored field ("Feld 'G' ..."), which the panel
        // does not show: say what is missing and where it is typed.
        const QString name = QStringLiteral("Fensteraufbau \"") + Val(t, "Bauteilname").toString() + QStringLiteral("\": ");
        if (IsNull(t, "G"))
          Refuse(name + QStringLiteral("Bitte den Gesamtenergiedurchlassgrad g der Verglasung eingeben (Spalte \"g\" der "
                                       "Tabelle oder Fenster \"Berechnung gtot\" über die Schaltfläche \"...\" neben gtot)."));
        if (IsNull(t, "tD65") && t.FieldByName(QStringLiteral("tD65")).Required())
          Refuse(name + QStringLiteral("Bitte den Lichttransmissionsgrad τv der Verglasung eingeben (Spalte \"tD65\" der "
                                       "Tabelle oder Fenster \"Berechnung gtot\" über die Schaltfläche \"...\" neben gtot)."));
      }
      if (&t == &slot->FAufbauTabelle) SetQuiet(t, "gtot", z_.FAufbauGtot(t));
      if (!calcCopy) CheckUnique(t, QStringLiteral("Bauteilname"), QStringLiteral("Die Bezeichnung des Fensteraufbaus muss eindeutig sein!"));
      break;
    default:
      break;
  }
}

void TTabellenRegeln::TabelleAfterCancel(TMemTable& t) {
  WasDsInsert = false;
  PostedID = 0;
  postedTable_ = nullptr;
  t.CheckPoint();
}

// ---- after post ----

void TTabellenRegeln::TabelleAfterPost(TMemTable& t) {
  const int v = z_.AktiveVariante();
  const int kind = t.Tag;
  // A posted row that the table's filter no longer shows has left the cursor on another row:
  // the posted row is the one before-post saw, read through the calculation copy.
  int id = Int(t, "ID");
  TMemTable* posted = &t;
  if (postedTable_ == &t && PostedID > 0 && PostedID != id) {
    if (TMemTable* c = z_.ActiveCalcTable(kind); c && c->Locate(kID, PostedID)) {
      id = PostedID;
      posted = c;
    }
  }
  PostedID = 0;
  postedTable_ = nullptr;
  // A post that stores a new row lists no changed fields (the recorder reports only edits), but
  // the new zone, element or window changes the building all the same. Only the post of that
  // very row counts (rows appended with this table's events detached leave the flag set).
  const bool inserted = WasDsInsert && newRowID_ == id;
  newRowID_ = 0;
  QString description;
  if (DisableTableControls) DisableTableControls();
  struct TFinally {
    TTabellenRegeln& r;
    ~TFinally() {
      r.OldBauteilNr = r.NewBauteilNr = r.ChangedGeneratorSubType = 0;
      if (r.EnableTableControls) r.EnableTableControls();
    }
  } finally{*this};
  {
    TNoScroll noScroll(t);
    // The posted record's changes since the table's last check point.
    z_.Slots.DeltaList.clear();
    DeltaRecordID = id;
    if (t.DeltaHandler()) t.DeltaHandler()->Resolve();

    if (&t == z_.ActiveTable(kindEnergie)) ServiceCompanions(*posted, id);
  }
  if (t.RecordCount() == 1) {
    TabelleAfterScroll(t);
    LocateByID(id, t);
  }
  // The copy's cursor moves in the steps below: it is put back on the posted row before each.
  auto postedRow = [&]() -> TMemTable& {
    if (posted != &t) posted->Locate(kID, id);
    return *posted;
  };
  MultiRowEdit(t, kind, id);
  AfterPostByKind(postedRow(), kind, id);
  postedRow();
  description = UndoDescription(kind, Val(*posted, NameField(kind).toLatin1().constData()).toString(), id, false);

  // A master-data change goes into the variants.
  if (v == 0 && HasVariants()) {
    TSyncMode mode = symNone;
    if (kind == kindZonen && inserted) {
      mode = symAll;
      WasDsInsert = false;
      if (ShowInfo) ShowInfo(QStringLiteral("Hinweis"), QStringLiteral("Neue Zonen werden immer in alle Varianten übertragen."));
    } else {
      mode = ChooseSyncMode(kind, false);
    }
    SyncToVariants(postedRow(), kind, mode);
  }
  WasDsInsert = false;

  if (kind != kindRaum) {
    if (inserted || DeltaListNeedsCalculation(z_.Slots.DeltaList)) {
      try {
        z_.CalcProjekt(v, calcAll);
      } catch (const std::exception& e) {
        MOut(2, ExceptionText(e));
      }
    } else {
      z_.VarIsDirty[size_t(v)] = true;
    }
  }
  {
    TNoScroll noScroll(t);
    t.CheckPoint();
  }
  LocateByID(id, t);
  if (AfterPostPage) AfterPostPage(t, id);
  if (CreateUndoStream) CreateUndoStream(description);
}

void TTabellenRegeln::ServiceCompanions(TMemTable& t, int id) {
  TPrjTables2* slot = z_.Slots.Slot(z_.AktiveVariante());
  if (!slot) return;
  TMemTable& c = slot->CalcEnergieTabelle;
  // Read first: `t` may be the calculation copy itself, whose cursor the steps below move.
  const int typ = Int(t, "Typ"), fn = Int(t, "Funktion"), sub = Int(t, "SubTyp"), u = Int(t, "UID");
  const QString bezeichnung = Val(t, "Bezeichnung").toString();
  const QVariant baujahr = Val(t, "Baujahr"), sbnr = Val(t, "SBNr");
  const int s0 = ChangedGeneratorSubType, u0 = OldBauteilNr;
  const QString key = QStringLiteral("Typ;Funktion;SubTyp;SBNr");
  const auto del = [&](int a, int b, int s, int n) {
    if (c.Locate(key, {a, b, s, n})) c.Delete();
  };
  const auto upsert = [&](int a, int b, int s, int n, const QString& suffix) {
    const QString name = bezeichnung + suffix;
    if (c.Locate(key, {a, b, s, n})) {
      c.Edit();
    } else {
      c.Append();
      Set(c, "ID", z_.GetNewID());
      Set(c, "Typ", a);
      Set(c, "Funktion", b);
      Set(c, "SubTyp", s);
      Set(c, "SBNr", n);
    }
    Set(c, "Bezeichnung", name);
    Set(c, "Baujahr", baujahr);
    Set(c, "UID", id);
    c.Post();
  };
  z_.NoDetailFlag = true;
  struct TReset {
    TProjektZustand& z;
    TMemTable& t;
    ~TReset() {
      z.NoDetailFlag = false;
      t.Refresh();
    }
  } reset{z_, t};
  if (typ == 3 && fn == 6 && sub != s0 && InGeneratorSet(s0)) del(1, 6, HeatingToDHWSubTyp(s0), u0);
  if (typ == 1 && fn == 6 && sub != s0 && s0 == 4) del(3, 6, 5, u0);
  if (typ == 3 && fn == 6 && InGeneratorSet(sub)) {
    const int s = HeatingToDHWSubTyp(sub);
    if (u < 1) {
      if (u0 >= 1) del(1, 6, s, u0);
    } else {
      upsert(1, 6, s, u, QStringLiteral(" (Heizung)"));
      if (u0 != u) del(1, 6, s, u0);
    }
  }
  if (typ == 1 && fn == 6 && sub == 4) {
    if (u > 0) {
      upsert(3, 6, 5, u, QStringLiteral(" (TW)"));
      if (u0 != u) del(3, 6, 5, u0);
    } else if (u0 > 0) {
      del(3, 6, 5, u0);
    }
  }
  const bool links = (typ == 1 && fn == 6 && (sub == 1 || sub == 9 || sub == 19 || sub == 20 || sub == 21)) ||
                     (typ == 3 && fn == 6 && sub == 5);
  if (links && u > 0 && u != u0) {
    if (c.Locate(kID, u)) {
      c.Edit();
      Set(c, "UID", sbnr);
      c.Post();
    }
    if (u0 > 0 && c.Locate(kID, u0)) {
      c.Edit();
      Set(c, "UID", 0);
      c.Post();
    }
  }
}

void TTabellenRegeln::MultiRowEdit(TMemTable& t, int kind, int id) {
  if (kind != kindFlaechen && kind != kindFenster && kind != kindWBruecken) return;
  const int v = z_.AktiveVariante();
  if (v == 0 && HasVariants()) return;
  if (&t != z_.ActiveTable(kind)) return;
  const QList<int> ids = std::exchange(selectedAtPost_, {});
  if (ids.size() <= 1) return;
  TMemTable* copy = z_.ActiveCalcTable(kind);
  if (!copy) return;
  for (int other : ids) {
    if (other == id || !copy->Locate(kID, other)) continue;
    copy->Edit();
    for (const TDeltaList& d : z_.Slots.DeltaList) {
      if (d.FieldName.isEmpty()) continue;
      TMemField* f = copy->FindField(d.FieldName);
      if (f && !f->ReadOnly() && f->FieldName() != kID) f->SetValue(d.NewValue);
    }
    TabelleBeforePost(*copy);
    if (Editing(*copy)) copy->Post();
    if (kind == kindFlaechen) RecalcElement(v, other);
  }
  t.Refresh();
  LocateByID(id, t);
}

void TTabellenRegeln::AfterPostByKind(TMemTable& t, int kind, int id) {
  const int v = z_.AktiveVariante();
  TPrjTables2* slot = z_.Slots.Slot(v);
  if (!slot) return;
  switch (kind) {
    case kindZonen: {
      TNoScroll noScroll(t);
      for (TMemTable* x : {&slot->ZonenLookup1, &slot->ZonenLookup2, &slot->ZonenLookup3, &slot->RoomTabelle,
                           &slot->FlaechenTabelle, &slot->FensterTabelle, &slot->BeleuchtungTabelle})
        x->Refresh();
      LocateByID(id, t);
      break;
    }
    case kindFlaechen: {
      RecalcElement(v, id);
      NewBauteilNr = Int(t, "BauteilNr");
      if (NewBauteilNr != OldBauteilNr) RecalcElement(v, OldBauteilNr);
      RecalcElement(v, NewBauteilNr);
      // The windows in the element take its zones, orientation and tilt.
      TMemTable& el = slot->CalcFlaechenTabelle;
      TMemTable& w = slot->CalcFensterTabelle;
      if (el.Locate(kID, id)) {
        for (w.First(); !w.Eof(); w.Next()) {
          if (Int(w, "BauteilNr") != id) continue;
          w.Edit();
          Set(w, "Zone Von", Val(el, "Zone innen"));
          Set(w, "Zone Zu", Val(el, "Zone aussen"));
          Set(w, "Ausrichtung", Val(el, "Ausrichtung"));
          Set(w, "Neigung", Val(el, "Neigung"));
          w.Post();
        }
      }
      LocateByID(id, t);
      break;
    }
    case kindFenster:
      NewBauteilNr = Int(t, "BauteilNr");
      slot->CalcFensterTabelle.SetIndexFieldNames(QString());
      if (OldBauteilNr != NewBauteilNr) RecalcElement(v, OldBauteilNr);
      RecalcElement(v, NewBauteilNr);
      LocateByID(id, t);
      break;
    case kindAufbau:
      z_.CalcBauteileVar(v);
      LocateByID(id, t);
      break;
    case kindRoom:
      if (CreateRoomElements) CreateRoomElements(id, v);
      slot->FlaechenTabelle.Refresh();
      slot->FensterTabelle.Refresh();
      LocateByID(id, t);
      break;
    case kindFAufbau:
      z_.CalcFensterVar(v, id);
      LocateByID(id, t);
      break;
    default:
      LocateByID(id, t);
      break;
  }
}

TSyncMode TTabellenRegeln::ChooseSyncMode(int /*kind*/, bool forDeletion) {
  const int o = SyncOption();
  if (o == 2) return AskSyncMode ? AskSyncMode(forDeletion) : symNone;
  if (o == 3) {
    if (forDeletion) return symAll;
    return Val(z_.PTabellen.ProjektTabelle, "NoChange").toBool() ? symAllNoChange : symAll;
  }
  return symNone;
}

void TTabellenRegeln::SyncToVariants(TMemTable& t, int kind, TSyncMode mode) {
  if (mode == symNone) return;
  const int id = Int(t, "ID");
  const QStringList& names = z_.Daten.VariantenListe;
  for (int i = 1; i < names.size(); ++i) {
    if (!TakesPart(mode, i)) continue;
    const int nr = z_.VNrOf(names[i]);
    TMemTable* target = z_.Slots.GetVarTable(nr, kind);
    if (!target) continue;
    // Written through the calculation copy: no table events run in the other variant.
    TMemTable* dest = z_.Slots.GetCalcTable(nr, kind == kindZonen ? kindZonen : kind);
    if (kind == kindZonen) dest = &z_.Slots.Slot(nr)->CalcZonenTabelle;
    if (!dest) dest = target;
    TMemTableAccess src(t), dst(*dest);
    const bool present = dest->Locate(kID, id);
    if (kind == kindEnergie) {
      const int fn = Int(t, "Funktion");
      if (fn == 1 || fn == 2) {
        if (present) {
          ::CopyRecord(&src, &dst, false, QLatin1Char('E'));
        } else {
          z_.ShowError((fn == 2 ? QStringLiteral("Erzeugungseinheit") : QStringLiteral("Kreis")) + QStringLiteral(" \"") +
                       Val(t, "Bezeichnung").toString() + QStringLiteral("\" ist in der Variante \"") + names[i] +
                       QStringLiteral("\" nicht vorhanden.\r\nKreise und Erzeugungseinheiten können nicht in Varianten übertragen werden."));
          continue;
        }
      } else if (present) {
        const QVariant sb = Val(*dest, "SBNr");
        ::CopyRecord(&src, &dst, false, QLatin1Char('E'));
        if (dest->Locate(kID, id)) {
          dest->Edit();
          Set(*dest, "SBNr", sb);
          dest->Post();
        }
      } else {
        const int sb = Int(t, "SBNr");
        bool parent = false;
        for (int r = 0; r < dest->RecordCount() && !parent; ++r)
          parent = dest->RowValue(r, dest->FieldByName(kID).Index()).toInt() == sb &&
                   (dest->RowValue(r, dest->FieldByName(QStringLiteral("Funktion")).Index()).toInt() == 1 ||
                    dest->RowValue(r, dest->FieldByName(QStringLiteral("Funktion")).Index()).toInt() == 2);
        if (parent) {
          ::CopyRecord(&src, &dst, false, QLatin1Char('A'));
        } else {
          z_.ShowError(QStringLiteral("Anlage \"") + Val(t, "Bezeichnung").toString() +
                       QStringLiteral("\": Der zugehörige Kreis/Erzeugungseinheit konnte in der Variante \"") + names[i] +
                       QStringLiteral("\" nicht gefunden werden."));
          continue;
        }
      }
    } else if (present) {
      if (mode == symAll || mode == symList) {
        ::CopyRecord(&src, &dst, false, QLatin1Char('E'));
      } else {
        dest->Edit();
        for (const TDeltaList& d : z_.Slots.DeltaList) {
          if (d.FieldName.isEmpty()) continue;
          TMemField* f = dest->FindField(d.FieldName);
          if (!f || f->ReadOnly()) continue;
          const QVariant cur = f->Value();
          if (cur == d.OldValue || (!cur.isValid() && !d.OldValue.isValid())) f->SetValue(d.NewValue);
        }
        if (kind == kindFenster) {
          TPrjTables2* s = z_.Slots.Slot(nr);
          Set(*dest, "Rahmenanteil", z_.FensterRA(*dest));
          Set(*dest, "Paneelanteil", z_.FensterPA(*dest));
          Set(*dest, "Uw", z_.FensterUw(*dest, s->CalcFAufbauTabelle));
        }
        dest->Post();
      }
    } else {
      ::CopyRecord(&src, &dst, false, QLatin1Char('A'));
    }
    if (kind == kindFAufbau) z_.CopyQNGFPositions(0, nr, id);
    if (kind == kindRoom && CreateRoomElements) CreateRoomElements(id, nr);
    z_.VarIsDirty[size_t(nr)] = true;
  }
}

void TTabellenRegeln::FensterPositionenGeaendert(int aufbauID) {
  if (z_.AktiveVariante() != 0 || !HasVariants()) return;
  const TSyncMode mode = ChooseSyncMode(kindFAufbau, false);
  const QStringList& names = z_.Daten.VariantenListe;
  for (int i = 1; i < names.size(); ++i) {
    if (!TakesPart(mode, i)) continue;
    const int nr = z_.VNrOf(names[i]);
    const TMemTable* aufbauten = z_.Slots.GetCalcTable(nr, kindFAufbau);
    if (!aufbauten || !HasID(*aufbauten, aufbauID)) continue;
    z_.CopyQNGFPositions(0, nr, aufbauID);
    z_.VarIsDirty[size_t(nr)] = true;
  }
}

// ---- deletion ----

bool TTabellenRegeln::MultiRowDelete(TMemTable& t, int kind) {
  if (kind != kindFlaechen && kind != kindFenster && kind != kindWBruecken) return false;
  if (!SelectedIDs || (z_.AktiveVariante() == 0 && HasVariants())) return false;
  const QList<int> ids = SelectedIDs(kind);
  if (ids.size() <= 1) return false;
  if (z_.AskYesNo(QStringLiteral("Sollen die markierten Einträge gelöscht werden?"))) {
    const int v = z_.AktiveVariante();
    TPrjTables2* slot = z_.Slots.Slot(v);
    TMemTable* copy = z_.ActiveCalcTable(kind);
    for (int id : ids) {
      if (!copy->Locate(kID, id)) continue;
      if (kind != kindWBruecken && Val(*copy, "IsOwnedByRoom").toBool()) {
        if (HasID(slot->CalcRoomTabelle, Int(*copy, "RoomID")))
          z_.ShowError((kind == kindFenster ? QStringLiteral("Das Fenster \"") : QStringLiteral("Das Bauteil \"")) +
                       Val(*copy, "Bauteilname").toString() +
                       QStringLiteral("\" gehört zu einem Raum und kann nicht gelöscht werden.\n\rBitte dieses Bauteil über den zugehörigen Raum bearbeiten."));
        continue;
      }
      copy->Delete();
      z_.SetModified(true);
      if (kind == kindFlaechen) z_.DropBTRechnung(v, id);
    }
    t.Refresh();
    z_.CalcProjekt(v, calcAll);
    const QString word = kind == kindFlaechen ? QStringLiteral(" Bauteile gelöscht;")
                         : kind == kindFenster ? QStringLiteral(" Fenster gelöscht;")
                                               : QStringLiteral(" Wärmebrücken gelöscht;");
    if (CreateUndoStream) CreateUndoStream(QString::number(ids.size()) + word + QString::number(ids.last()));
  }
  return true;
}

void TTabellenRegeln::TabelleBeforeDelete(TMemTable& t) {
  const int kind = t.Tag;
  const int v = z_.AktiveVariante();
  TPrjTables2* slot = z_.Slots.Slot(v);
  if (MultiRowDelete(t, kind)) throw EAbort();
  if (!slot) return;
  const int id = Int(t, "ID");
  // Before the generator link is noted, so that a refused deletion leaves nothing behind.
  if (BeforeDeletePage) BeforeDeletePage(t);
  if (&t == &slot->EnergieTabelle) {
    const int typ = Int(t, "Typ"), fn = Int(t, "Funktion"), sub = Int(t, "SubTyp");
    if ((typ == 1 && fn == 6 && (sub == 1 || sub == 9 || sub == 19 || sub == 20 || sub == 21)) || (typ == 3 && fn == 6 && sub == 5))
      DeleteConnectionID = Int(t, "UID");
  }
  if (kind == kindEnergie) {
    const int fn = Int(t, "Funktion");
    if (fn == 1 || fn == 2) {
      TMemTable& c = slot->CalcEnergieTabelle;
      QList<int> entries;
      for (int r = 0; r < c.RecordCount(); ++r)
        if (c.RowValue(r, c.FieldByName(QStringLiteral("SBNr")).Index()).toInt() == id &&
            c.RowValue(r, c.FieldByName(QStringLiteral("Funktion")).Index()).toInt() > 2)
          entries << c.RowValue(r, c.FieldByName(kID).Index()).toInt();
      if (!entries.isEmpty()) {
        const bool yes = z_.AskYesNo(fn == 1 ? QStringLiteral("Sollen auch alle Einträge (Übergaben, Leitungen usw.) in diesem Kreis gelöscht werden?")
                                             : QStringLiteral("Sollen auch alle Einträge (Speicher, Erzeuger usw.) in dieser Erzeugungseinheit gelöscht werden?"));
        if (!yes)
          Refuse(fn == 1 ? QStringLiteral("Der Kreis kann nicht gelöscht werden,\r\nda dieser noch Einträge enthält.")
                         : QStringLiteral("Die Erzeugungseinheit kann nicht gelöscht werden,\r\nda diese noch Einträge enthält."));
        for (int e : entries)
          if (c.Locate(kID, e)) c.Delete();
      }
    }
  }
  if (kind == kindZonen && v > 0) Refuse(QStringLiteral("Zonen können in Varianten nur geändert\n\raber nicht gelöscht werden!"));
  if (kind == kindFlaechen && Val(t, "IsOwnedByRoom").toBool())
    Refuse(QStringLiteral("Das Bauteil gehört zu einem Raum und kann nicht gelöscht werden.\n\rBitte dieses Bauteil über den zugehörigen Raum bearbeiten."));
  if (kind == kindFenster && Val(t, "IsOwnedByRoom").toBool())
    Refuse(QStringLiteral("Das Fenster gehört zu einem Raum und kann nicht gelöscht werden.\n\rBitte dieses Bauteil über den zugehörigen Raum bearbeiten."));
  // Rows still used by others are not deleted: that would leave references to nothing.
  const QString users = z_.UsersOf(v, kind, id);
  if (!users.isEmpty()) Refuse(users);
  if (kind == kindBeleuchtung) {
    TMemTable& el = slot->CalcFlaechenTabelle;
    for (el.First(); !el.Eof(); el.Next())
      if (Int(el, "BeleuchtungID") == id) {
        el.Edit();
        Set(el, "BeleuchtungID", QVariant());
        el.Post();
      }
  }
  z_.SetModified(true);
  DeletedName = Val(t, NameField(kind).toLatin1().constData()).toString();
  DeletedID = id;
  DeletedBTNr = (kind == kindFlaechen || kind == kindFenster) ? Int(t, "BauteilNr") : 0;
  if (kind == kindRoom) ClearRoomReferences(id, v);
  if (v == 0 && HasVariants()) DeleteInVariants(t, kind, id);
}

void TTabellenRegeln::DeleteInVariants(TMemTable& t, int kind, int id) {
  TSyncMode mode;
  if (kind == kindZonen) {
    if (!z_.AskYesNo(QStringLiteral("Zonen werden immer in allen Varianten gelöscht.\r\nSollen die Zonen wirklich gelöscht werden?")))
      throw EAbort();
    mode = symAll;
  } else {
    mode = ChooseSyncMode(kind, true);
  }
  if (mode == symNone) return;
  (void)t;
  const QStringList& names = z_.Daten.VariantenListe;
  for (int i = 1; i < names.size(); ++i) {
    if (!TakesPart(mode, i)) continue;
    const int nr = z_.VNrOf(names[i]);
    TMemTable* dest = kind == kindZonen ? &z_.Slots.Slot(nr)->CalcZonenTabelle : z_.Slots.GetCalcTable(nr, kind);
    if (!dest) continue;
    // The same dependent handling as in the master data: a row still used in the variant stays.
    const QString users = z_.UsersOf(nr, kind, id);
    if (!users.isEmpty()) {
      z_.ShowError(QStringLiteral("Variante \"") + names[i] + QStringLiteral("\": ") + users);
      continue;
    }
    if (dest->Locate(kID, id)) {
      if (kind == kindBeleuchtung) {
        TMemTable& el = z_.Slots.Slot(nr)->CalcFlaechenTabelle;
        for (el.First(); !el.Eof(); el.Next())
          if (Int(el, "BeleuchtungID") == id) {
            el.Edit();
            Set(el, "BeleuchtungID", QVariant());
            el.Post();
          }
      }
      const int btNr = (kind == kindFlaechen || kind == kindFenster) ? Int(*dest, "BauteilNr") : 0;
      dest->Delete();
      if (kind == kindRoom) ClearRoomReferences(id, nr);
      if (kind == kindFlaechen) z_.DropBTRechnung(nr, id);
      if (kind == kindFAufbau) z_.CopyQNGFPositions(-1, nr, id);
      if (btNr > 0) z_.RecalcElement(nr, btNr);
      z_.VarIsDirty[size_t(nr)] = true;
    }
  }
}

void TTabellenRegeln::TabelleAfterDelete(TMemTable& t) {
  const int kind = t.Tag;
  const int v = z_.AktiveVariante();
  if (kind == kindFlaechen) z_.DropBTRechnung(v, DeletedID);
  if ((kind == kindFlaechen || kind == kindFenster) && DeletedBTNr > 0) RecalcElement(v, DeletedBTNr);
  if (kind == kindAufbau) z_.CalcBauteileVar(v);
  if (kind == kindFAufbau) z_.CopyQNGFPositions(-1, v, DeletedID);
  if (TPrjTables2* slot = z_.Slots.Slot(v); slot && &t == &slot->EnergieTabelle && DeleteConnectionID > 0) {
    TMemTable& c = slot->CalcEnergieTabelle;
    if (c.Locate(kID, DeleteConnectionID)) {
      c.Edit();
      Set(c, "UID", 0);
      c.Post();
    }
  }
  DeleteConnectionID = 0;
  if (kind != kindRaum) {
    try {
      z_.CalcProjekt(v, calcAll);
    } catch (const std::exception& e) {
      MOut(2, ExceptionText(e));
    }
  }
  if (CreateUndoStream) CreateUndoStream(UndoDescription(kind, DeletedName, DeletedID, true));
}

void TTabellenRegeln::ClearRoomReferences(int roomID, int v) {
  TPrjTables2* slot = z_.Slots.Slot(v);
  if (!slot) return;
  for (TMemTable* t : {&slot->CalcFlaechenTabelle, &slot->CalcFensterTabelle}) {
    t->First();
    while (!t->Eof()) {
      if (Int(*t, "RoomID") == roomID && !IsNull(*t, "RoomID")) {
        if (Val(*t, "IsOwnedByRoom").toBool()) {
          t->Delete();
          t->First();
          continue;
        }
        t->Edit();
        Set(*t, "RoomID", QVariant());
        t->Post();
      }
      t->Next();
    }
  }
}

// ---- after scroll ----

void TTabellenRegeln::TabelleAfterScroll(TMemTable& t) {
  if (scrolling_ || z_.NoDetailFlag) return;
  scrolling_ = true;
  struct TEnd {
    bool& f;
    ~TEnd() { f = false; }
  } end{scrolling_};
  const int v = z_.AktiveVariante();
  TPrjTables2* slot = z_.Slots.Slot(v);
  if (slot && &t == &slot->FAufbauTabelle && !t.IsEmpty()) {
    slot->QNGFPositions.SetFilter(QStringLiteral("AufbauID = ") + QString::number(Int(t, "ID")));
    slot->QNGFPositions.SetFiltered(true);
  }
  if (AfterScrollPage) AfterScrollPage(t);
}

// ---- copy ----

void TTabellenRegeln::CopyRecord(int tag) {
  static const int kinds[] = {0, kindFlaechen, kindFenster, kindRaum, kindBeleuchtung, kindAufbau, kindRoom, kindFAufbau};
  if (tag < 1 || tag > 7) return;
  if (HasVariants() && !(CopyInVariantsAllowed && CopyInVariantsAllowed())) {
    z_.ShowError(QStringLiteral("Kopieren der Einträge bei existierenden Varianten nicht mehr möglich."));
    return;
  }
  const int kind = kinds[tag];
  TMemTable* t = z_.ActiveTable(kind);
  if (!t || t->IsEmpty()) return;
  const bool noCalc = tag == 3 || tag == 5 || tag == 7;
  const bool savedNoCalc = z_.Daten.NoCalcFlag;
  if (noCalc) z_.Daten.NoCalcFlag = true;
  const int b = Int(*t, "ID");
  if (Editing(*t)) {
    t->Post();
    LocateByID(b, *t);
  }
  HookTableEvents(*t, false);
  struct TRestore {
    TTabellenRegeln& r;
    TMemTable& t;
    bool noCalc, saved;
    ~TRestore() {
      r.HookTableEvents(t, true);
      if (noCalc) r.z_.Daten.NoCalcFlag = saved;
    }
  } restore{*this, *t, noCalc, savedNoCalc};

  // The duplicate continues the source's identity at the end of the table; the source row
  // becomes the copy, so every reference to b keeps pointing at unchanged data.
  const QString nameField = NameField(kind);
  std::vector<QVariant> values;
  for (int i = 0; i < t->FieldCount(); ++i) values.push_back(t->Fields(i).Value());
  t->Append();
  for (int i = 0; i < t->FieldCount(); ++i)
    if (t->Fields(i).FieldKind() == fkData && !t->Fields(i).ReadOnly()) t->Fields(i).SetValue(values[size_t(i)]);
  if (t->FindField(QStringLiteral("GUID"))) Set(*t, "GUID", NewGUIDString());
  t->Post();
  const int n = z_.GetNewID();
  t->Locate(kID, b);
  t->Edit();
  Set(*t, "ID", n);
  if (tag == 2) Set(*t, "BauteilNr", QVariant());
  if (tag == 5) Set(*t, "Drucken", true);
  if (tag == 6) {
    QStringList lines = Val(*t, "Geometrie").toString().split(QStringLiteral("\r\n"));
    for (QString& l : lines)
      if (l.startsWith(QLatin1String("ID="))) l = QStringLiteral("ID=") + QString::number(z_.GetNewID());
    Set(*t, "Geometrie", lines.join(QStringLiteral("\r\n")));
    Set(*t, "FloorID", z_.GetNewID());
    Set(*t, "CeilingID", z_.GetNewID());
  }
  Set(*t, nameField.toLatin1().constData(), Val(*t, nameField.toLatin1().constData()).toString() + QStringLiteral(" (Kopie)"));
  t->Post();
  if (tag == 7) {
    TPrjTables2* slot = z_.Slots.Slot(z_.AktiveVariante());
    TMemTable& q = slot->QNGFPositions;
    const QString oldFilter = q.Filter();
    const bool oldFiltered = q.Filtered();
    q.SetFilter(QStringLiteral("AufbauID = ") + QString::number(b));
    q.SetFiltered(true);
    QList<std::vector<QVariant>> rows;
    for (q.First(); !q.Eof(); q.Next()) {
      std::vector<QVariant> r;
      for (int i = 0; i < q.FieldCount(); ++i) r.push_back(q.Fields(i).Value());
      rows << r;
    }
    for (const auto& r : rows) {
      q.Append();
      for (int i = 0; i < q.FieldCount(); ++i)
        if (q.Fields(i).FieldKind() == fkData) q.Fields(i).SetValue(r[size_t(i)]);
      Set(q, "ID", z_.GetNewID());
      Set(q, "AufbauID", n);
      q.Post();
    }
    q.SetFilter(oldFilter);
    q.SetFiltered(oldFiltered);
  }
  if (tag == 1) RecalcElement(z_.AktiveVariante(), n);
  t->Locate(kID, n);
  PostedID = 0;  // the copy is the current row; no earlier post's row
  postedTable_ = nullptr;
  TabelleAfterPost(*t);
  // The copy of a drawn room owns its elements in the master data as well.
  if (tag == 6 && CreateRoomElements) CreateRoomElements(n, 0);
}
