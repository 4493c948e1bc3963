#include "project/state/ProjektZustand.h"

#include "base/Cp1252.h"

#include <QStringDecoder>

#include "components/physics/FensterTabellen.h"
#include "project/profiles/Nutzungsprofil.h"
#include "project/state/BerichtAuswahl.h"
#include "memtable/MemField.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/tables/PrjTables2.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"
#include "shared/NumberFormat.h"
#include "project/tables/ProjektTabellenKinds.h"

#include <QDateTime>
#include <QFile>

TProjektZustand::TProjektZustand(TPrjMode mode) : TProjektTabellenHost(PTabellen, Slots, Daten) {
  Daten.PrjMode = mode;
  Slots.PrjMode = mode;
  Daten.Optionen.Wohngeb = mode == prjWG;
  VarIsDirty.fill(true);
  // The lookup of the variant rows is a second cursor over the same rows.
  PTabellen.VariantenLookup.Close();
  PTabellen.VariantenLookup.AttachTo(PTabellen.VariantenTabelle);
  PTabellen.VariantenLookup.AddIndex(QStringLiteral("VNr"), QStringLiteral("Nr"));
  PTabellen.VariantenLookup.SetIndexName(QStringLiteral("VNr"));
}

bool TProjektZustand::SetPrjMode(TPrjMode mode) {
  if (mode == Daten.PrjMode) return false;
  Daten.PrjMode = mode;
  Slots.PrjMode = mode;
  Daten.Optionen.Wohngeb = mode == prjWG;
  const bool nwg = mode == prjNWG;
  for (int v = 0; v < kSlots; ++v) {
    TPrjTables2* t = Slots.Slot(v);
    if (!t) continue;
    for (TMemTable* f : {&t->FAufbauTabelle, &t->CalcFAufbauTabelle})
      if (TMemField* d = f->FindField(QStringLiteral("tD65"))) d->SetRequired(nwg);
    for (TMemTable* f : {&t->FensterTabelle, &t->CalcFensterTabelle})
      if (TMemField* fv = f->FindField(QStringLiteral("Fv"))) fv->SetDefaultExpression(nwg ? QStringLiteral("0,9") : QStringLiteral("1,0"));
  }
  return true;
}

void TProjektZustand::SetModified(bool on) {
  Daten.Modified = on;
  if (OnModifiedChanged) OnModifiedChanged(on);
}

void TProjektZustand::CalcProjekt(int varNr, int calcMode) {
  if (Daten.NoCalcFlag || !CalcProjektHook) return;
  CalcProjektHook(varNr, calcMode);
}

TMemTable* TProjektZustand::ActiveTable(int kind) const { return Slots.GetVarTable(AktiveVariante(), kind); }
TMemTable* TProjektZustand::ActiveCalcTable(int kind) const { return Slots.GetCalcTable(AktiveVariante(), kind); }

int TProjektZustand::NumberAt(int position) const {
  const QString line = Daten.VarIndexListe.value(position);
  const QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1);
  bool ok = false;
  const int n = value.section(QLatin1Char('/'), 0, 0).toInt(&ok);
  return ok ? n : -1;
}

int TProjektZustand::VIndexOf(int varNr) const {
  int found = -1;
  for (int i = 0; i < Daten.VariantenListe.size(); ++i)
    if (NumberAt(i) == varNr) found = i;
  if (found < 0) throw EInternException(QStringLiteral("Interner Fehler! VIndexOf findet keinen Eintrag!"));
  return found;
}

bool TProjektZustand::VIsValid(int varNr) const {
  for (int i = 0; i < Daten.VariantenListe.size(); ++i)
    if (NumberAt(i) == varNr) return true;
  return false;
}

namespace {
bool ActiveOfRow(TMemTable& lookup, int varNr) {
  if (!lookup.Active()) return false;
  const QVariant v = lookup.Lookup(QStringLiteral("Nr"), {varNr}, QStringLiteral("Active"));
  return v.isValid() && v.toBool();
}
}  // namespace

bool TProjektZustand::VIsActive(int varNr) const {
  if (varNr <= 0) return true;
  if (!VIsValid(varNr)) return false;
  return ActiveOfRow(const_cast<TMemTable&>(PTabellen.VariantenLookup), varNr);
}

bool TProjektZustand::VIsActive(const QString& name) const {
  if (name == QLatin1String("Stammdaten")) return true;
  return ActiveOfRow(const_cast<TMemTable&>(PTabellen.VariantenLookup), VNrOf(name));
}

int TProjektZustand::VNrOf(const QString& name) const {
  // Names compare without regard to case, as the registry lists do.
  int n = -1;
  for (int i = 0; i < Daten.VariantenListe.size(); ++i)
    if (Daten.VariantenListe[i].compare(name, Qt::CaseInsensitive) == 0) {
      n = NumberAt(i);
      break;
    }
  if (n == -1) throw EInternException(QStringLiteral("Interner Fehler! VNrOf findet keinen Eintrag!"));
  return n;
}

QString TProjektZustand::VUeberschrift(int varNr) const {
  const QString line = Daten.VarIndexListe.value(VIndexOf(varNr));
  const QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1);
  const int slash = value.indexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : value.mid(slash + 1);
}

int TProjektZustand::NewVarNr() const {
  int n = 1;
  while (VIsValid(n)) ++n;
  if (n > 29) throw EInternException(QStringLiteral("Fehler bei Suche nach neuer Var-Nr."));
  return n;
}

QList<int> TProjektZustand::VariantNumbers() const {
  QList<int> out;
  for (int i = 0; i < Daten.VariantenListe.size(); ++i) out << NumberAt(i);
  return out;
}

void TProjektZustand::InitNewProjekt(const QString& reportVariablesFile) {
  TMemTable& p = PTabellen.ProjektTabelle;
  if (p.IsEmpty()) p.Append();
  else {
    p.First();
    p.Edit();
  }
  p.FieldByName(QStringLiteral("Ers_Datum")).SetValue(QDate::currentDate());
  if (!reportVariablesFile.isEmpty()) {
    QFile f(reportVariablesFile);
    if (TMemField* v = p.FindField(QStringLiteral("Variablen")); v && f.open(QIODevice::ReadOnly))
    {
      // The default set is written in the ANSI code page; a UTF-8 copy is read as such.
      const QByteArray bytes = f.read(1 << 20);
      QStringDecoder utf8(QStringDecoder::Utf8);
      const QString text = utf8(bytes);
      v->SetAsString(utf8.hasError() ? cp1252::Decode(bytes) : text);
    }
  }
  p.Post();
  if (PTabellen.ProjektTabelle2.IsEmpty()) {
    PTabellen.ProjektTabelle2.Append();
    PTabellen.ProjektTabelle2.Post();
  }
  Daten.RebuildVariantLists();
  TMemTable& v = PTabellen.VariantenTabelle;
  for (int nr = 0; nr < kSlots; ++nr) {
    v.Append();
    v.FieldByName(QStringLiteral("Nr")).SetAsInteger(nr);
    v.Post();
  }
  OpenVarianteTables(0);
  if (Daten.PrjMode != prjNWG) {
    TMemTable& z = Slots.Slot(0)->ZonenTabelle;
    z.Append();
    z.FieldByName(QStringLiteral("ID")).SetAsInteger(5);
    z.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Wohnbereich"));
    z.FieldByName(QStringLiteral("NAMode")).SetAsBoolean(true);
    z.FieldByName(QStringLiteral("UserProfile")).SetAsString(WohnNutzungsprofil(p.FieldByName(QStringLiteral("Gebaeudetyp")).AsString()));
    z.Post();
    z.CheckPoint();
  }
}

void TProjektZustand::RenameBerichtItems() { TBerichtAuswahl(*this).RenameBerichtItems(); }

// ---- components ----

TBauteilTabellen TProjektZustand::BauteilTabellen(int varNr) const {
  TBauteilTabellen t;
  TPrjTables2* s = Slots.Slot(varNr);
  if (!s) return t;
  t.CalcFlaechenTabelle = &s->CalcFlaechenTabelle;
  t.CalcAufbauTabelle = &s->CalcAufbauTabelle;
  t.FlaechenLookup = &s->FlaechenLookup;
  t.CalcFensterTabelle = &s->CalcFensterTabelle;
  t.CalcFAufbauTabelle = &s->CalcFAufbauTabelle;
  t.FlaechenTabelle = &s->FlaechenTabelle;
  t.FensterTabelle = &s->FensterTabelle;
  return t;
}

void TProjektZustand::CalcBauteileVar(int varNr) {
  if (!Slots.Slot(varNr)) return;
  BauteilKontext.Aenderung = Daten.Optionen.Aenderung;
  ::CalcBauteile(BTRechnung.Slot(varNr), BauteilTabellen(varNr), BauteilKontext);
}

void TProjektZustand::RecalcElement(int varNr, int id) {
  TPrjTables2* s = Slots.Slot(varNr);
  if (!s || id <= 0 || !s->CalcFlaechenTabelle.Locate(QStringLiteral("ID"), id)) return;
  TBTDaten bt;
  TAufbauOptionen opt;
  BauteilKontext.Aenderung = Daten.Optionen.Aenderung;
  opt.DiffKlima = BauteilKontext.DiffKlima;
  opt.DiffKlima2 = BauteilKontext.DiffKlima2;
  opt.bBestand = BauteilKontext.Aenderung;
  opt.LCAVersion = BauteilKontext.LCAVersion;
  opt.UsedBaustoffe = BauteilKontext.UsedBaustoffe;
  try {
    CalcBTDaten(BauteilTabellen(varNr), bt, BauteilKontext, opt, true);
  } catch (const std::exception& e) {
    // The element's record says it failed (as a run over the whole variant marks it), so the
    // variant's calculation refuses the element and names the reason after it has cleared the
    // messages, instead of going on with the U-value the element had before (a library material
    // deleted since, for example).
    const QString fehler = ExceptionText(e);
    MOut(2, fehler);
    const int index = BTRechnung.GetBTIndex(varNr, id, [&] { CalcBauteileVar(varNr); });
    TBTDaten failed = BTRechnung.GetBTRechnung(varNr, id);
    failed.bUngueltig = true;
    failed.Fehler = fehler;
    failed.Rechenstand = 0;  // never kept by the next run over the variant
    BTRechnung.SetBTRechnung(varNr, index, failed);
    return;
  }
  const int index = BTRechnung.GetBTIndex(varNr, id, [&] { CalcBauteileVar(varNr); });
  BTRechnung.SetBTRechnung(varNr, index, bt);
  TMemTable& el = s->CalcFlaechenTabelle;
  if (el.Locate(QStringLiteral("ID"), id) && el.FindField(QStringLiteral("Anetto"))) {
    el.Edit();
    el.FieldByName(QStringLiteral("Anetto")).SetAsFloat(SingleToDouble(bt.Flaeche));
    el.Post();
  }
}

void TProjektZustand::DropBTRechnung(int varNr, int id) {
  try {
    BTRechnung.DeleteBTRechnung(varNr, id);
  } catch (const EInternException&) {
    // the element was never calculated
  }
}

void TProjektZustand::CalcFensterVar(int varNr, int aufbauID) {
  TPrjTables2* s = Slots.Slot(varNr);
  if (!s) return;
  ::CalcFenster(s->CalcFensterTabelle, s->CalcFAufbauTabelle, aufbauID, &s->FensterTabelle);
}

double TProjektZustand::FensterRA(const TMemTable& fenster) const { return ::CalcRA(fenster); }
double TProjektZustand::FensterPA(const TMemTable& fenster) const { return ::CalcPA(fenster); }
double TProjektZustand::FensterUw(const TMemTable& fenster, TMemTable& calcFAufbau) const {
  return SingleToDouble(::CalcUW2(fenster, calcFAufbau));
}
double TProjektZustand::FAufbauGtot(const TMemTable& fAufbau) const { return SingleToDouble(::Calcgtot(fAufbau)); }

void TProjektZustand::WbrueckenVerlust(TMemTable& wb) const {
  TMemField* v = wb.FindField(QStringLiteral("Verlust"));
  if (!v) return;
  const auto num = [&](const char* f) {
    const TMemField* x = wb.FindField(QLatin1String(f));
    return x && !x->IsNull() ? x->AsFloat() : 0.0;
  };
  v->SetAsFloat(num("Laenge") * num("Anzahl") * num("WBVFaktor"));
}

void TProjektZustand::CopyQNGFPositions(int source, int target, int aufbauID) {
  TPrjTables2* t = Slots.Slot(target);
  if (!t) return;
  TMemTable& q = t->QNGFPositions;
  const QString filter = q.Filter();
  const bool filtered = q.Filtered();
  q.SetFiltered(false);
  q.First();
  while (!q.Eof()) {
    if (q.FieldByName(QStringLiteral("AufbauID")).AsInteger() == aufbauID) {
      q.Delete();
      continue;  // the next row is current now
    }
    q.Next();
  }
  TPrjTables2* s = source >= 0 ? Slots.Slot(source) : nullptr;
  if (s && s != t) {
    TMemTable src;
    src.AttachTo(s->QNGFPositions);  // own cursor, no filter
    for (src.First(); !src.Eof(); src.Next()) {
      if (src.FieldByName(QStringLiteral("AufbauID")).AsInteger() != aufbauID) continue;
      q.Append();
      for (int i = 0; i < src.FieldCount(); ++i)
        if (TMemField* f = q.FindField(src.Fields(i).FieldName()); f && f->FieldKind() == fkData)
          f->SetValue(src.Fields(i).Value());
      q.Post();
    }
  }
  q.SetFilter(filter);
  q.SetFiltered(filtered);
}

namespace {
// Names of the rows of `t` whose `field` equals id, at most a few, for a message.
QStringList Users(const TMemTable& t, const QString& field, int id, const QString& nameField) {
  QStringList out;
  const TMemField* f = t.FindField(field);
  const TMemField* n = t.FindField(nameField);
  if (!f || !n || !t.Active()) return out;
  for (int r = 0; r < t.RecordCount(); ++r) {
    const QVariant v = t.RowValue(r, f->Index());
    if (v.isValid() && v.toInt() == id) out << QStringLiteral("\"") + t.RowValue(r, n->Index()).toString() + QStringLiteral("\"");
  }
  return out;
}
QString Listed(const QStringList& names) {
  const int shown = 10;
  QString s = names.mid(0, shown).join(QStringLiteral(", "));
  if (names.size() > shown) s += QStringLiteral(" und %1 weitere").arg(names.size() - shown);
  return s;
}
}  // namespace

QString TProjektZustand::UsersOf(int varNr, int kind, int id) const {
  TPrjTables2* s = Slots.Slot(varNr);
  if (!s || id <= 0) return {};
  const QString bn = QStringLiteral("Bauteilname"), bz = QStringLiteral("Bezeichnung");
  switch (kind) {
    case kindFlaechen: {
      const QStringList w = Users(s->CalcFensterTabelle, QStringLiteral("BauteilNr"), id, bn);
      const QStringList e = Users(s->CalcFlaechenTabelle, QStringLiteral("BauteilNr"), id, bn);
      const QStringList b = Users(s->CalcWBrueckenTabelle, QStringLiteral("Zone"), id, bz);
      if (w.isEmpty() && e.isEmpty() && b.isEmpty()) return {};
      return QStringLiteral("Das Bauteil kann nicht gelöscht werden, da es noch verwendet wird von: ") + Listed(w + e + b);
    }
    case kindAufbau: {
      const QStringList e = Users(s->CalcFlaechenTabelle, QStringLiteral("AufbauID"), id, bn);
      if (e.isEmpty()) return {};
      return QStringLiteral("Der Bauteilaufbau kann nicht gelöscht werden, da er noch verwendet wird von: ") + Listed(e);
    }
    case kindFAufbau: {
      const QStringList w = Users(s->CalcFensterTabelle, QStringLiteral("AufbauID"), id, bn);
      if (w.isEmpty()) return {};
      return QStringLiteral("Der Fensteraufbau kann nicht gelöscht werden, da er noch verwendet wird von: ") + Listed(w);
    }
    case kindZonen: {
      QStringList u;
      for (const char* f : {"Zone innen", "Zone aussen"}) u += Users(s->CalcFlaechenTabelle, QLatin1String(f), id, bn);
      for (const char* f : {"Zone Von", "Zone Zu"}) u += Users(s->CalcFensterTabelle, QLatin1String(f), id, bn);
      u += Users(s->CalcRoomTabelle, QStringLiteral("Zone"), id, bn);
      u += Users(s->CalcBeleuchtungTabelle, QStringLiteral("Zone"), id, bz);
      // Services rows in the zone (transfers, generators and storages placed there): the
      // calculation stops at a row whose zone no longer exists.
      u += Users(s->CalcEnergieTabelle, QStringLiteral("Zone"), id, bz);
      u.removeDuplicates();
      if (u.isEmpty()) return {};
      return QStringLiteral("Die Zone kann nicht gelöscht werden, da sie noch verwendet wird von: ") + Listed(u);
    }
    default:
      return {};
  }
}
