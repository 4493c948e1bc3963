#include "project/variants/VarDiff.h"

#include "memtable/MemField.h"
#include "project/state/ProjektZustand.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"

#include <cmath>

namespace {

const QString kID = QStringLiteral("ID");

bool RowsEqual(const TMemTable& a, const TMemTable& b) { return VarRowsEqual(a, b); }

// A Boolean without a value reads as false: a row copied into a variant may hold the empty value
// where the master data's row got false (a memo switch the page set), which is no change.
bool UnsetFalse(const TMemField& f) { return f.DataType() == ftBoolean && (f.IsNull() || !f.AsBoolean()); }

bool ValuesDiffer(const TMemField& a, const TMemField& b, double tolerance) {
  if (UnsetFalse(a) && UnsetFalse(b)) return false;
  if (a.IsNull() || b.IsNull()) return a.IsNull() != b.IsNull();
  if (a.DataType() == ftFloat || b.DataType() == ftFloat) return std::abs(a.AsFloat() - b.AsFloat()) > tolerance;
  return a.Value() != b.Value();
}

// The window life-cycle positions of construction `aufbauID` of slot `from` that are missing in
// slot `to` or differ there.
bool QNGFPositionsDiffer(const TProjektZustand& z, int from, int to, int aufbauID) {
  TPrjTables2* a = z.Slots.Slot(from);
  TPrjTables2* b = z.Slots.Slot(to);
  if (!a || !b) return false;
  TMemTable x, y;
  x.AttachTo(a->QNGFPositions);
  y.AttachTo(b->QNGFPositions);
  for (x.First(); !x.Eof(); x.Next()) {
    if (x.FieldByName(QStringLiteral("AufbauID")).AsInteger() != aufbauID) continue;
    if (!y.Locate(kID, x.FieldByName(kID).Value()) || !RowsEqual(x, y)) return true;
  }
  return false;
}

}  // namespace

bool VarRowsEqual(const TMemTable& a, const TMemTable& b) {
  if (!a.Active() || !b.Active() || a.IsEmpty() || b.IsEmpty()) return true;
  for (int i = 0; i < a.FieldCount(); ++i) {
    const TMemField& f = a.Fields(i);
    if (f.Tag() == 1 || f.FieldName().compare(QLatin1String("Drucken"), Qt::CaseInsensitive) == 0) continue;
    const TMemField* g = b.FindField(f.FieldName());
    if (!g) continue;
    if (UnsetFalse(f) && UnsetFalse(*g)) continue;
    if (f.IsNull() || g->IsNull()) {
      // An empty text and a missing one are the same text.
      const bool text = f.DataType() == ftString || f.DataType() == ftWideString || f.DataType() == ftMemo ||
                        f.DataType() == ftWideMemo;
      if (text ? f.AsString().trimmed() != g->AsString().trimmed() : f.IsNull() != g->IsNull()) return false;
      continue;
    }
    switch (f.DataType()) {
      case ftFloat:
        if (std::abs(f.AsFloat() - g->AsFloat()) > 1e-6) return false;
        break;
      case ftString:
      case ftWideString:
      case ftMemo:
      case ftWideMemo:
        if (f.AsString().trimmed() != g->AsString().trimmed()) return false;
        break;
      case ftBlob:
        if (f.AsBytes() != g->AsBytes()) return false;
        break;
      default:
        if (f.Value() != g->Value()) return false;
    }
  }
  return true;
}

QString DiffPhrase(int kind) {
  switch (kind) {
    case kindZonen: return QStringLiteral("Diese Zone");
    case kindFlaechen: return QStringLiteral("Dieses Bauteil");
    case kindFenster: return QStringLiteral("Dieses Fenster");
    case kindWBruecken: return QStringLiteral("Diese Wärmebrücke");
    case kindRaum:
    case kindRoom: return QStringLiteral("Dieser Raum");
    case kindBeleuchtung: return QStringLiteral("Dieser Beleuchtungsbereich");
    case kindAufbau: return QStringLiteral("Dieser Bauteilaufbau");
    case kindFAufbau: return QStringLiteral("Dieser Fensteraufbau");
    case kindQNG: return QStringLiteral("Dieser LCA-Prozess");
    case kindEnergie: return QStringLiteral("Dieser Eintrag");
    default: return {};
  }
}

TVarChanges VarChangesText(const TProjektZustand& z, int kind) {
  TVarChanges out;
  TMemTable* m = z.Slots.GetVarTable(0, kind);
  const QStringList& names = z.Daten.VariantenListe;
  if (names.size() <= 1 || !m || !m->Active() || m->IsEmpty()) return out;
  out.Visible = true;
  const QVariant id = m->FieldByName(kID).Value();
  for (int i = 1; i < names.size(); ++i) {
    int nr = -1;
    try {
      nr = z.VNrOf(names[i]);
    } catch (const std::exception&) {
      continue;
    }
    TMemTable* v = z.Slots.GetCalcTable(nr, kind);
    if (!v) continue;
    if (!v->Locate(kID, id)) {
      out.Text += names[i] + (kind == kindEnergie ? QStringLiteral(" (Anlage fehlt); ") : QStringLiteral(" (fehlt); "));
    } else if (!RowsEqual(*v, *m) || (kind == kindFAufbau && QNGFPositionsDiffer(z, 0, nr, id.toInt()))) {
      out.Text += names[i] + QStringLiteral("; ");
    }
  }
  if (out.Text.isEmpty()) out.Text = QStringLiteral("(keine Änderung in den Varianten)");
  return out;
}

TStammdatenDiff ShowStammdatenDiff(const TProjektZustand& z, int kind) {
  TStammdatenDiff out;
  const int v = z.AktiveVariante();
  const QString phrase = DiffPhrase(kind);
  TMemTable* own = z.Slots.GetVarTable(v, kind);
  TMemTable* m = z.Slots.GetCalcTable(0, kind);
  auto unchanged = [&] {
    out.Info = phrase + QStringLiteral(" ist gegenüber den Stammdaten unverändert.");
    out.SyncEnabled = false;
  };
  if (v <= 0 || !own || !m || !own->Active()) return out;
  if (own->IsEmpty()) {
    unchanged();
    return out;
  }
  const QVariant id = own->FieldByName(kID).Value();
  if (!m->Locate(kID, id)) {
    out.Info = phrase + QStringLiteral(" ist in den Stammdaten nicht vorhanden.");
    out.SyncEnabled = true;
    out.AllFields = true;
    return out;
  }
  if (!RowsEqual(*own, *m)) {
    out.Info = phrase + QStringLiteral(" ist gegenüber den Stammdaten verändert.");
    out.SyncEnabled = true;
    for (int i = 0; i < own->FieldCount(); ++i) {
      const TMemField& f = own->Fields(i);
      if (f.FieldKind() != fkData) continue;
      if (const TMemField* g = m->FindField(f.FieldName()); g && ValuesDiffer(f, *g, 1e-5)) out.Fields.insert(f.FieldName());
    }
    return out;
  }
  if (kind == kindFAufbau && QNGFPositionsDiffer(z, v, 0, id.toInt())) {
    out.Info = phrase + QStringLiteral(" ist gegenüber den Stammdaten verändert.");
    out.SyncEnabled = true;
    return out;
  }
  unchanged();
  return out;
}

const QStringList& GebaeudeDiffFelder() {
  static const QStringList f = {"LK",      "Bk",      "hg",     "NG",     "HRoom",     "DKategorie",
                                "n50",     "Ewind",   "Fwind",  "WBKfW",  "aBiogas",   "EG_DistrictHeating",
                                "bUseGroundWater", "bUseDIN13370", "GroundPlateIsolation", "PerimeterIsolation"};
  return f;
}

QSet<QString> GebaeudeDiffs(const TProjektZustand& z) {
  QSet<QString> out;
  const int v = z.AktiveVariante();
  if (v <= 0) return out;
  TMemTable& lookup = const_cast<TMemTable&>(z.PTabellen.VariantenLookup);
  if (!lookup.Active()) return out;
  for (const QString& field : GebaeudeDiffFelder()) {
    const TMemField* f = lookup.FindField(field);
    if (!f) continue;
    const QVariant a = lookup.Lookup(QStringLiteral("Nr"), {0}, field);
    const QVariant b = lookup.Lookup(QStringLiteral("Nr"), {v}, field);
    bool differs;
    if (a.isNull() || b.isNull() || !a.isValid() || !b.isValid())
      differs = (a.isNull() || !a.isValid()) != (b.isNull() || !b.isValid());
    else if (f->DataType() == ftFloat)
      differs = std::abs(a.toDouble() - b.toDouble()) > 1e-4;
    else
      differs = a != b;
    if (differs) out.insert(field);
  }
  return out;
}
