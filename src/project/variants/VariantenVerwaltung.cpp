#include "project/variants/VariantenVerwaltung.h"

#include "memtable/MemField.h"
#include "memtable/MemStore.h"
#include "project/state/ProjektZustand.h"
#include "project/storage/SideFiles.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "shared/Exceptions.h"

#include <algorithm>

namespace {

const QString kNr = QStringLiteral("Nr");

// The variant-row fields every new variant takes from its base.
const QStringList& AlwaysCopied() {
  static const QStringList f = [] {
    QStringList l = {"DENAHID", "DENAETR", "Dichtheit", "UseEp", "DENAerhLW", "DENAAnlagenKurz", "Ep", "Anc", "WBKfW",
                     "DKategorie", "n50", "Ewind", "Fwind", "HRoom", "LK", "Bk", "hg", "NG", "GeoMemo", "GeoMemoUsed",
                     "UseOwnBiogas", "aBiogas", "EG_DistrictHeating", "bUseGroundWater", "bUseDIN13370",
                     "GroundPlateIsolation", "PerimeterIsolation", "LCANumLowVoltageSystems", "LCAVideoSurveilledArea",
                     "LCARoofHorizontalArea", "LCAFWPENRT", "LCAFWGWP", "UseStromSondertarif"};
    for (int i = 1; i <= 5; ++i) l << QStringLiteral("LCAUsage%1").arg(i) << QStringLiteral("LCAUsage%1Fraction").arg(i);
    for (int i = 6; i <= 9; ++i) l << QStringLiteral("LCAFW%1").arg(i) << QStringLiteral("LCAFWFraction%1").arg(i);
    return l;
  }();
  return f;
}

// The fields a copy of a variant takes besides; a copy of the master data starts without them.
const QStringList& VariantOnly() {
  static const QStringList f = [] {
    QStringList l = {"Investition", "Investition Technik", "Wartungsanteil", "Zuschuss einmalig", "Zuschuss jaehrlich",
                     "Zuschuss Laufzeit", "VReferenz", "InvestTechnikMemoUsed", "InvestBauMemoUsed", "Beschreibung",
                     "InvestTechnikMemo", "InvestBauMemo", "iSFPKfWEffHaus", "iSFPLueft_eff_Klasse", "iSFPEEKLasse"};
    for (int i = 1; i <= 8; ++i) l << QStringLiteral("KBesch%1").arg(i);
    return l;
  }();
  return f;
}

void EditRow(TMemTable& t) {
  if (t.State() != dsEdit && t.State() != dsInsert) t.Edit();
}

// The table kinds of a slot in the order the copy runs; 13 are the window life-cycle positions.
constexpr int kCopyOrder[] = {kindFlaechen, kindAufbau, kindFenster, kindFAufbau, kindQNGF, kindEnergie,
                              kindWBruecken, kindRaum, kindRoom, kindBeleuchtung, kindZonen, kindQNG};

}  // namespace

void CopyTableRows(TMemTable& source, TMemTable& dest) {
  const TMemStore& from = source.Store();
  const TMemStore& to = dest.Store();
  // Store columns of dest by source column; the layouts are normally the same.
  std::vector<int> map(to.Columns().size(), -1);
  for (size_t c = 0; c < to.Columns().size(); ++c) map[c] = from.ColumnIndex(to.Columns()[c].Name);
  std::vector<TMemRow> rows;
  const std::vector<TMemRecord*> records = source.OrderedRecords(true);
  rows.reserve(records.size());
  for (const TMemRecord* r : records) {
    TMemRow values(map.size());
    for (size_t c = 0; c < map.size(); ++c)
      if (map[c] >= 0) values[c] = r->Values[size_t(map[c])];
    rows.push_back(std::move(values));
  }
  if (dest.State() == dsEdit || dest.State() == dsInsert) dest.Cancel();
  dest.EmptyTable();
  dest.AppendLoadedRecords(std::move(rows));
  dest.CheckPoint();
  dest.First();
}

// ---- registry ----

bool TVariantenVerwaltung::IsRegistered(const QString& name) const {
  const QString n = name.trimmed();
  return std::any_of(z_.Daten.VariantenListe.begin(), z_.Daten.VariantenListe.end(),
                     [&](const QString& v) { return v.compare(n, Qt::CaseInsensitive) == 0; });
}

void TVariantenVerwaltung::RegisterVariante(const QString& name, int nr, const QString& heading) {
  z_.Daten.ProjektIniFile.WriteString(kVariantenSection, name, QString::number(nr) + QLatin1Char('/') + heading);
  z_.Daten.RebuildVariantLists();
}

void TVariantenVerwaltung::UnregisterVariante(const QString& name) {
  z_.Daten.ProjektIniFile.DeleteKey(kVariantenSection, name);
  z_.Daten.RebuildVariantLists();
}

QList<QPair<int, QString>> TVariantenVerwaltung::ReportVariantItems() const {
  QList<QPair<int, QString>> items;
  for (const QString& name : z_.Daten.VariantenListe) {
    try {
      items.append({z_.VNrOf(name), name});
    } catch (const EInternException&) {
      // a line without a number offers no item
    }
  }
  return items;
}

const QStringList& TVariantenVerwaltung::TippFelder() {
  static const QStringList f = {"VTipp1", "VTipp2", "VTippA", "VTippB", "VTippC", "VTippD", "VTippE"};
  return f;
}

TMemTable& TVariantenVerwaltung::VarRow(int nr) {
  TMemTable& v = z_.PTabellen.VariantenTabelle;
  if (v.State() == dsEdit || v.State() == dsInsert) v.Post();
  if (!v.Locate(kNr, nr)) {
    v.Append();
    v.FieldByName(kNr).SetAsInteger(nr);
    v.Post();
  }
  return v;
}

// ---- creating ----

void TVariantenVerwaltung::CreateVariante(int source, int dest) {
  TPrjTables2* s = z_.Slots.Slot(source);
  if (!s) throw EInternException(QStringLiteral("Interner Fehler! Die Variante %1 hat keine Tabellen.").arg(source));
  z_.OpenVarianteTables(dest);
  TPrjTables2* d = z_.Slots.Slot(dest);
  for (int kind : kCopyOrder) {
    if (kind == kindZonen) {
      // The four built-in zones come along from the unranged view.
      for (TMemTable* t : {&d->ZonenTabelle, &d->ZonenLookup1, &d->ZonenLookup3, &d->CalcZonenTabelle}) t->CancelRange();
      CopyTableRows(s->ZonenLookup2, d->ZonenTabelle);
      for (TMemTable* t : {&d->ZonenTabelle, &d->ZonenLookup1, &d->CalcZonenTabelle}) t->SetRange({4}, {10000000});
      d->ZonenLookup3.SetRange({2}, {10000000});
      d->ZonenTabelle.CheckPoint();
      continue;
    }
    TMemTable* from = s->LiveTable(kind);
    TMemTable* to = d->LiveTable(kind);
    if (from && to) CopyTableRows(*from, *to);
  }

  // The variant row.
  TMemTable& lookup = z_.PTabellen.VariantenLookup;
  if (!lookup.Locate(kNr, source))
    throw EInternException(QStringLiteral("Interner Fehler! Die Variante %1 hat keine Zeile in der Varianten-Tabelle.").arg(source));
  QList<QPair<QString, QVariant>> values;
  auto take = [&](const QString& field) {
    if (lookup.FindField(field)) values.append({field, lookup.FieldByName(field).Value()});
  };
  for (const QString& f : AlwaysCopied()) take(f);
  if (const TMemField* fp = lookup.FindField(QStringLiteral("FPDistrictHeating")); fp && !fp->IsNull() && fp->AsFloat() > 0.01)
    take(QStringLiteral("FPDistrictHeating"));
  if (source > 0)
    for (const QString& f : VariantOnly()) take(f);
  bool ok = false;
  const int wbMode = lookup.FieldByName(QStringLiteral("WBMode")).AsString().trimmed().toInt(&ok);

  TMemTable& row = VarRow(dest);
  EditRow(row);
  row.FieldByName(QStringLiteral("WBMode")).SetAsString(QString::number(ok ? wbMode : 1));
  for (const auto& [field, value] : values)
    if (TMemField* f = row.FindField(field)) f->SetValue(value);
  row.FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
  row.Post();
  row.CheckPoint();
  CopyVariantePV(source, dest);

  for (int kind = 1; kind <= kSortKinds; ++kind) z_.Daten.PrjSortInfo.At(dest, kind) = z_.Daten.PrjSortInfo.At(source, kind);
  z_.VarIsDirty[size_t(dest)] = true;
}

void TVariantenVerwaltung::CopyVariantePV(int source, int dest) {
  TMemTable& lookup = z_.PTabellen.VariantenLookup;
  if (!lookup.Locate(kNr, source)) return;
  QList<QPair<QString, QVariant>> values;
  for (const char* f : {"PVValidSimulation", "PVModuleCount1", "PVOrientation1", "PVIncline1", "PVRearVentilation1",
                        "PVModuleTracking1", "PVSoilingFactor1", "PVKpkExtern"})
    if (const TMemField* x = lookup.FindField(QLatin1String(f))) values.append({QLatin1String(f), x->Value()});
  TMemTable& row = VarRow(dest);
  EditRow(row);
  for (auto [field, value] : values) {
    if (field == QLatin1String("PVKpkExtern") && value.isValid() && !value.isNull())
      value = std::min(value.toDouble(), 1.9999999999);
    if (TMemField* f = row.FindField(field)) f->SetValue(value);
  }
  row.Post();
  row.CheckPoint();
}

int TVariantenVerwaltung::NeueVariante(const TNeueVarEingabe& e) {
  const QString name = e.Name.trimmed();
  if (z_.Daten.VariantenListe.size() > kMaxVarianten)
    throw EGUIException(QStringLiteral("Es können max. %1 Varianten definiert werden!").arg(kMaxVarianten));
  if (!z_.VIsValid(e.SourceVariante)) throw EInternException(QStringLiteral("Interner Fehler!\r\n(ProjektIni)"));
  if (IsRegistered(name)) throw EGUIException(QStringLiteral("Diese Variante existiert schon!"));
  const int n = z_.NewVarNr();
  z_.Daten.NoCalcFlag = true;
  bool registered = false;
  try {
    RegisterVariante(name, n, e.Bezeichnung.trimmed());
    registered = true;
    if (PostAllTables) PostAllTables();
    if (SaveBerichtAuswahl) SaveBerichtAuswahl();
    CreateVariante(e.SourceVariante, n);
    TMemTable& row = VarRow(n);
    EditRow(row);
    row.FieldByName(QStringLiteral("KBesch1")).SetAsString(e.Kurz1.trimmed());
    row.FieldByName(QStringLiteral("KBesch2")).SetAsString(e.Kurz2.trimmed());
    row.Post();
    // No construction or window of a new variant is marked for printing.
    TPrjTables2* slot = z_.Slots.Slot(n);
    for (TMemTable* t : {&slot->CalcAufbauTabelle, &slot->CalcFensterTabelle}) {
      const TMemField* drucken = t->FindField(QStringLiteral("Drucken"));
      if (!drucken) continue;
      for (t->First(); !t->Eof(); t->Next())
        if (drucken->AsBoolean()) {
          t->Edit();
          t->FieldByName(QStringLiteral("Drucken")).SetAsBoolean(false);
          t->Post();
        }
      t->CheckPoint();
    }
  } catch (...) {
    z_.Daten.NoCalcFlag = false;
    if (registered) UnregisterVariante(name);
    throw;
  }
  z_.Daten.NoCalcFlag = false;
  z_.SetModified(true);
  return n;
}

// ---- deleting ----

void TVariantenVerwaltung::DeleteVariante(int nr) {
  const QString name = z_.Daten.VariantenListe.value(z_.VIndexOf(nr));
  UnregisterVariante(name);
  if (nr > 0 && nr < TProjektTabellenSlots::kSlotCount && z_.Slots.PrjTabellen[size_t(nr)]) {
    for (TMemTable* t : z_.Slots.PrjTabellen[size_t(nr)]->AllTables())
      if (z_.Slots.HookTableEvents) z_.Slots.HookTableEvents(t, false);
    z_.Slots.PrjTabellen[size_t(nr)].reset();
  }
  z_.VarIsDirty[size_t(nr)] = true;
  // A new variant under this number starts with the default selection again.
  if (nr >= 0 && nr < TProjektZustand::kSlots) z_.BerichtGezeigt[size_t(nr)] = false;
  // The variant's report module list and every module that reports on it.
  TMemTable& b = z_.PTabellen.CalcBerichtTabelle;
  if (b.Active()) {
    b.Refresh();
    for (const char* field : {"Variante", "VarFilter"}) {
      const TMemField* f = b.FindField(QLatin1String(field));
      if (!f) continue;
      b.First();
      while (!b.Eof()) {
        if (!f->IsNull() && f->AsInteger() == nr) b.Delete();
        else b.Next();
      }
    }
    if (z_.PTabellen.BerichtTabelle.Active()) z_.PTabellen.BerichtTabelle.Refresh();
  }
}

void TVariantenVerwaltung::VarianteLoeschen(int nr) {
  const QString name = z_.Daten.VariantenListe.value(z_.VIndexOf(nr));
  TMemTable& row = VarRow(nr);
  row.Edit();
  for (int i = 0; i < row.FieldCount(); ++i) {
    TMemField& f = row.Fields(i);
    if (f.FieldKind() == fkData && f.FieldName() != kNr && !f.ReadOnly()) f.Clear();
  }
  row.Post();
  z_.SetModified(true);
  DeleteVariante(nr);
  ReplaceVariantReferences(name, QString(), kKeineVariante, QStringLiteral("Stammdaten"));
}

void TVariantenVerwaltung::ReplaceVariantReferences(const QString& oldName, const QString& newName,
                                                    const QString& tippDefault, const QString& referenzDefault) {
  auto names = [&](const TMemField& f) { return !f.IsNull() && f.AsString().trimmed().compare(oldName, Qt::CaseInsensitive) == 0; };
  TMemTable& p = z_.PTabellen.ProjektTabelle;
  if (p.Active() && !p.IsEmpty()) {
    if (p.State() != dsEdit && p.State() != dsInsert) p.First();
    bool changed = false;
    for (const QString& field : TippFelder())
      if (TMemField* f = p.FindField(field); f && names(*f)) {
        EditRow(p);
        f->SetAsString(newName.isEmpty() ? tippDefault : newName);
        changed = true;
      }
    if (changed) p.Post();
  }
  TMemTable& v = z_.PTabellen.VariantenLookup;
  const TMemField* ref = v.FindField(QStringLiteral("VReferenz"));
  if (!ref) return;
  for (v.First(); !v.Eof(); v.Next())
    if (names(*ref)) {
      v.Edit();
      v.FieldByName(QStringLiteral("VReferenz")).SetAsString(newName.isEmpty() ? referenzDefault : newName);
      v.Post();
    }
}

// ---- renaming, order, on and off ----

bool TVariantenVerwaltung::RenameVariante(int nr, const QString& newNameIn, const QString& newHeadingIn) {
  const int pos = z_.VIndexOf(nr);
  const QString oldName = z_.Daten.VariantenListe.value(pos);
  const QString oldHeading = z_.VUeberschrift(nr);
  const QString newName = newNameIn.trimmed(), newHeading = newHeadingIn.trimmed();
  if (newName == oldName && newHeading == oldHeading) return false;
  // A change of the letter case alone is no duplicate of itself.
  if (newName != oldName && newName.compare(oldName, Qt::CaseInsensitive) != 0 && IsRegistered(newName))
    throw EGUIException(QStringLiteral("Diese Variante existiert schon!"));
  z_.SetModified(true);
  const QString number = QString::number(nr);
  const QString oldLine = oldName + QLatin1Char('=') + number + QLatin1Char('/') + oldHeading;
  QStringList& lines = z_.Daten.ProjektIniFile.Lines;
  const int at = int(lines.indexOf(oldLine));
  if (at >= 0) lines[at] = newName + QLatin1Char('=') + number + QLatin1Char('/') + newHeading;
  else {
    z_.Daten.ProjektIniFile.DeleteKey(kVariantenSection, oldName);
    z_.Daten.ProjektIniFile.WriteString(kVariantenSection, newName, number + QLatin1Char('/') + newHeading);
    z_.Daten.RebuildVariantLists();
    MoveVariante(int(z_.Daten.VariantenListe.size()) - 1, pos);
    WriteVariantOrder();
  }
  z_.Daten.RebuildVariantLists();
  if (z_.AktiveVariante() == nr) z_.AktiveVarName = newName;
  if (newName != oldName) ReplaceVariantReferences(oldName, newName, newName, newName);
  return true;
}

void TVariantenVerwaltung::MoveVariante(int from, int to) {
  QStringList& names = z_.Daten.VariantenListe;
  QStringList& lines = z_.Daten.VarIndexListe;
  const int last = int(names.size()) - 1;
  if (from < 1 || from > last) return;
  to = std::clamp(to, 1, last);
  if (from == to) return;
  names.move(from, to);
  lines.move(from, to);
}

void TVariantenVerwaltung::WriteVariantOrder() {
  const QStringList names = z_.Daten.VariantenListe;
  const QStringList lines = z_.Daten.VarIndexListe;
  TIniList& ini = z_.Daten.ProjektIniFile;
  for (const QString& n : names) ini.DeleteKey(kVariantenSection, n);
  for (int i = 0; i < names.size(); ++i) {
    const QString& line = lines.value(i);
    ini.WriteString(kVariantenSection, names[i], line.mid(line.indexOf(QLatin1Char('=')) + 1));
  }
  z_.Daten.RebuildVariantLists();
}

void TVariantenVerwaltung::SetVariantActive(int nr, bool on) {
  TMemTable& v = z_.PTabellen.VariantenLookup;
  if (!v.Locate(kNr, nr)) return;
  if (v.FieldByName(QStringLiteral("Active")).AsBoolean() == on) return;
  v.Edit();
  v.FieldByName(QStringLiteral("Active")).SetAsBoolean(on);
  v.Post();
  z_.SetModified(true);
}
