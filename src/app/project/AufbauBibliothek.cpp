#include "app/project/AufbauBibliothek.h"

#include <QMessageBox>
#include <cmath>

#include "app/project/AufbauSeite.h"
#include "app/project/BSTAbkuerzungDialog.h"
#include "app/project/BaustoffNeuDialog.h"
#include "app/search/LexSearch.h"
#include "app/settings/Einstellungen.h"
#include "components/library/Datenmodul.h"
#include "components/physics/DataBaustoffQuelle.h"
#include "components/physics/DataQNGMaterialQuelle.h"
#include "librarydb/LibTable.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "shared/NumberFormat.h"

TLCAQuelle LCAQuelle(int version);  // AufbauSeite.cpp

namespace {

const QString kName = QStringLiteral("Name");

QString MaterialKategorie(int nr) {
  if (!Data || !Data->BSTTypTabelle.Active()) return {};
  const QVariant v = Data->BSTTypTabelle.Lookup(QStringLiteral("Nr"), {nr}, QStringLiteral("Typ"));
  return v.isNull() ? QString() : v.toString();
}

// The abbreviation of a library material, asked for (and stored) when it has none.
QString Abkuerzung(QWidget* parent, const QString& guid) {
  if (!Data || guid.isEmpty() || !Data->LocateBSTGUID(guid)) return {};
  TLibTable& t = Data->BSTLookup;
  QString abk = t.AsString(QStringLiteral("Abkuerzung"));
  if (!abk.isEmpty()) return abk;
  TfrmBSTAbkuerzung dlg(t.AsString(QStringLiteral("Baustoff")), parent);
  if (dlg.exec() != QDialog::Accepted) return {};
  abk = dlg.Abkuerzung();
  if (!abk.isEmpty() && t.Edit()) {
    t.SetValue(QStringLiteral("Abkuerzung"), abk);
    t.Post();
  }
  return abk;
}

}  // namespace

std::vector<TBaustoffName> BibliotheksBaustoffe() {
  std::vector<TBaustoffName> names;
  if (!Data || !Data->BSTLookup.Active()) return names;
  TLibTable& t = Data->BSTLookup;
  const qint64 mark = t.Bookmark();
  auto zahl = [&](const char* f) { return FloatToStr(t.AsFloat(QLatin1String(f))); };
  auto ja = [&](const char* f) { return t.AsBoolean(QLatin1String(f)) ? QStringLiteral("Ja") : QStringLiteral("Nein"); };
  for (t.First(); !t.Eof(); t.Next()) {
    const int typ = t.AsInteger(QStringLiteral("Typ"));
    names.push_back({t.AsString(QStringLiteral("GUID")), t.AsString(QStringLiteral("Baustoff")),
                     {zahl("Waermeleitfaehigkeit"), zahl("Dichte"), zahl("Waermekapazitaet"),
                      QString::number(t.AsInteger(QStringLiteral("Diffusion min."))),
                      QString::number(t.AsInteger(QStringLiteral("Diffusion max."))), ja("LAM verwenden"), zahl("Waermewiderstand"),
                      ja("TWD"), zahl("gTWD"), ja("Sd verwenden"), zahl("Sd (const.)"), t.AsString(QStringLiteral("Abkuerzung")),
                      MaterialKategorie(t.AsInteger(QStringLiteral("Kategorie"))),
                      typ == 1 ? QStringLiteral("DIN-Baustoffe") : typ == 0 ? QStringLiteral("eigene Baustoffe") : QString::number(typ)}});
  }
  t.GotoBookmark(mark);
  return names;
}

std::optional<TBibliotheksBauteil> SucheBibliotheksBauteil(QWidget* parent, TLibTable& lib, const QString& typAbkuerzung) {
  if (!lib.Active()) return std::nullopt;
  TMemTable copy(QStringLiteral("Bauteil"));
  copy.SetFieldDefs({{kName, ftString, 200},
                     {QStringLiteral("Bauteiltyp"), ftInteger, 0},
                     {QStringLiteral("UWert"), ftString, 20},
                     {QStringLiteral("Kategorie"), ftInteger, 0},
                     {QStringLiteral("Marke"), ftLargeint, 0}});
  copy.CreateTable();
  copy.Open();
  std::optional<TDataBaustoffQuelle> baustoffe;
  if (Data) baustoffe.emplace(*Data);
  for (lib.First(); !lib.Eof(); lib.Next()) {
    copy.Append();
    copy.FieldByName(kName).SetAsString(lib.AsString(kName));
    copy.FieldByName(QStringLiteral("Bauteiltyp")).SetAsInteger(lib.AsInteger(QStringLiteral("Bauteiltyp")));
    copy.FieldByName(QStringLiteral("UWert")).SetAsString(FormatFloat(QStringLiteral("0.00"), baustoffe ? BibliotheksUWert(lib, *baustoffe) : lib.AsFloat(QStringLiteral("UWert"))));
    copy.FieldByName(QStringLiteral("Kategorie")).SetAsInteger(lib.AsInteger(QStringLiteral("Kategorie")));
    copy.FieldByName(QStringLiteral("Marke")).SetAsLargeInt(lib.Bookmark());
    copy.Post();
  }
  // The search opens on the first component named at or after the type's abbreviation.
  copy.First();
  int best = -1;
  for (int r = 0; r < copy.RecordCount(); ++r) {
    const QString n = copy.RowValue(r, copy.FieldByName(kName).Index()).toString();
    if (QString::compare(n, typAbkuerzung, Qt::CaseInsensitive) >= 0 &&
        (best < 0 || QString::compare(n, copy.RowValue(best, copy.FieldByName(kName).Index()).toString(), Qt::CaseInsensitive) < 0))
      best = r;
  }
  if (best >= 0) copy.Locate(QStringLiteral("Marke"), copy.RowValue(best, copy.FieldByName(QStringLiteral("Marke")).Index()));
  TLexTreeLogic logic(copy);
  logic.RootStrings = BauteilTypGruppen(Data ? BauteilTypen(Data->BauteilTypTabelle) : std::vector<TBauteilTyp>{});
  logic.RootFieldName = QStringLiteral("Bauteiltyp");
  logic.SearchFieldName = kName;
  logic.DisplayFieldName = QStringLiteral("UWert");
  logic.DisplayHeaderName = QStringLiteral("U-Wert");
  logic.FilterFieldName = QStringLiteral("Kategorie");
  logic.FilterItems = {QStringLiteral("(kein)"), QStringLiteral("Neubau"), QStringLiteral("Altbau"), QStringLiteral("Sanierung"),
                       QStringLiteral("Pauschalwerte Altbau"), QStringLiteral("eigene Bauteile")};
  logic.FilterValues = {QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
  TfrmLexTree d(parent, logic, true);
  d.setWindowTitle(QStringLiteral("Bauteil"));
  if (d.exec() != QDialog::Accepted || copy.IsEmpty()) return std::nullopt;
  if (!lib.GotoBookmark(copy.FieldByName(QStringLiteral("Marke")).AsLargeInt())) return std::nullopt;
  return BauteilAusBibliothek(lib);
}

void RichteEditorEin(TfrmBauteilBearbeiten& dlg, int maxNameLength) {
  const TAufbauZeile z = dlg.Zeile();
  TAutonameQuelle q;
  q.Kategorie = z.Kategorie;
  q.MaxLength = maxNameLength;
  q.Abkuerzung = [&dlg](const QString& guid) { return Abkuerzung(&dlg, guid); };
  if (Data) {
    for (const TBauteilTyp& t : BauteilTypen(Data->BauteilTypTabelle))
      if (t.Nr == z.Bauteiltyp) q.TypAbkuerzung = t.Abkuerzung;
  }
  dlg.SetzeAutoname(q);
  if (frmEinstellungen) {
    dlg.SetzeCMFaktor(frmEinstellungen->Bool(eixUseCMInLayer) ? 10 : 1);
    dlg.SetzeAutonameImmer(frmEinstellungen->Bool(eixAutoname));
  }
  if (Data) dlg.SetzeTypen(BauteilTypen(Data->BauteilTypTabelle));
  dlg.NeuerBaustoff = [&dlg] {
    const TNeuerBaustoff n = NeuerBaustoff(&dlg);
    return TBaustoffName{n.GUID, n.Name, {}};
  };
  if (dlg.Modus() != TfrmBauteilBearbeiten::modeProjekt || !Data) return;
  dlg.SucheBauteil = [&dlg]() -> std::optional<TBibliotheksBauteil> {
    QString abk;
    for (const TBauteilTyp& t : BauteilTypen(Data->BauteilTypTabelle))
      if (t.Nr == dlg.Zeile().Bauteiltyp) abk = t.Abkuerzung;
    return SucheBibliotheksBauteil(&dlg, Data->BauteilTabelle, abk);
  };
  dlg.InBibliothek = [](const TBibliotheksBauteil& b) { BauteilInBibliothek(Data->BauteilTabelle, b); };
}

bool BearbeiteBibliotheksBauteil(QWidget* parent, TLibTable& t) {
  if (!Data || !t.Active() || t.IsEmpty()) return false;
  if (t.State() == TLibState::Browse && !t.Edit()) return false;
  TAufbauZeile zeile;
  zeile.bBibliothek = true;
  const TBibliotheksBauteil b = BauteilAusBibliothek(t);
  zeile.Name = b.Name;
  zeile.Bauteiltyp = b.Bauteiltyp;
  zeile.Kategorie = b.Kategorie;
  zeile.UWert = b.UWert;
  zeile.UMemoUsed = t.AsBoolean(QStringLiteral("UMemoUsed"));
  zeile.RWertPauschal = b.RWertPauschal;
  zeile.Ai = b.Ai;
  zeile.Aa = b.Aa;
  zeile.RDIN = b.RDIN;
  zeile.kkorr = b.kkorr;
  zeile.BSTMemo = b.BSTMemo;
  zeile.hasDeltaU = false;
  TDataBaustoffQuelle baustoffe(*Data);
  TDataQNGMaterialQuelle qng(*Data);
  TfrmBauteilBearbeiten dlg(zeile, baustoffe, BibliotheksBaustoffe(), parent, &qng);
  dlg.SetzeModus(TfrmBauteilBearbeiten::modeBibliothek);
  const int laenge = t.FieldCount() > 0 && t.FindField(kName) >= 0 ? t.Field(t.FindField(kName)).Size : 200;
  RichteEditorEin(dlg, laenge > 0 ? laenge : 200);
  dlg.SetzeLCA(LCAQuelle(1));
  dlg.Speichern = [&t](const TfrmBauteilBearbeiten& e) -> QString {
    const TAufbauZeile z = e.Zeile();
    try {
      if (t.State() == TLibState::Browse && !t.Edit()) return QStringLiteral("Das Bauteil kann nicht bearbeitet werden.");
      t.SetValue(kName, z.Name);
      t.SetValue(QStringLiteral("Bauteiltyp"), z.Bauteiltyp);
      t.SetValue(QStringLiteral("Kategorie"), z.Kategorie);
      t.SetValue(QStringLiteral("Ai"), z.Ai);
      t.SetValue(QStringLiteral("Aa"), z.Aa);
      t.SetValue(QStringLiteral("RDIN"), z.RDIN);
      t.SetValue(QStringLiteral("RWert pauschal"), z.RWertPauschal);
      t.SetValue(QStringLiteral("kkorr"), z.kkorr);
      t.SetValue(QStringLiteral("BSTMemo"), z.BSTMemo);
      t.SetValue(QStringLiteral("UMemoUsed"), true);
      if (e.Berechnet()) {
        if (std::abs(t.AsFloat(QStringLiteral("UWert")) - z.UWert) > 0.00001) t.SetValue(QStringLiteral("UWert"), z.UWert);
        if (std::abs(t.AsFloat(QStringLiteral("RWert")) - e.Ergebnis().RWert) > 0.00001)
          t.SetValue(QStringLiteral("RWert"), e.Ergebnis().RWert);
        t.SetValue(QStringLiteral("GWP"), e.GWP());
        t.SetValue(QStringLiteral("PENRT"), e.PENRT());
      }
      if (!t.Post()) return QStringLiteral("Das Bauteil konnte nicht gespeichert werden.");
    } catch (const std::exception& ex) {
      return QString::fromUtf8(ex.what());
    }
    return {};
  };
  if (dlg.exec() == QDialog::Accepted) return true;
  if (t.State() != TLibState::Browse) t.Cancel();
  return false;
}
