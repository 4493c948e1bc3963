#include "project/bericht/BerichtModul.h"

#include <QDir>
#include <QFileInfo>

#include "components/library/Datenmodul.h"
#include "project/state/ProjektZustand.h"
#include "shared/MessageOutput.h"

namespace {

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// Refusal line: kind word, blank, the name in double quotes and the reason.
bool Refuse(bool show, const char* kind, const QString& name, const QString& reason) {
  if (show) MOut(1, QString::fromUtf8(kind) + QLatin1Char(' ') + Quoted(name) + reason);
  return false;
}

// The format word of a text block or form from its six flags.
int FormatOf(const std::function<bool(const char*)>& flag) {
  int f = 0;
  if (flag("Pagenum")) f |= 1;
  if (flag("Pagecount")) f |= 2;
  if (flag("Headline")) f |= 4;
  if (flag("Linecont")) f |= 8;
  if (flag("Newbefore")) f |= 16;
  if (flag("Newafter")) f |= 32;
  return f;
}

bool ElementProof(int modus) { return modus == modeGEGElements || modus == modeElementsKfW; }

QString ModeRefusal(const char* prefix, const QString& modeName) {
  return QString::fromUtf8(prefix) + QLatin1Char(' ') + Quoted(modeName) + QStringLiteral(" nicht gültig und wird nicht ausgegeben.");
}

// Charts and report tables: found by "Bezeichnung", heading "Ueberschrift", contents flag "Headline".
bool LibraryModule(TLibTable& t, const QString& Entry, TBausteinIcon typ, const char* kind, const char* what,
                   const char* modePrefix, int modus, int Vari, bool show, TBerichtModul& out, bool& found) {
  found = t.Active() && t.Locate(QStringLiteral("Bezeichnung"), {Entry});
  if (!found) return false;
  out.Typ = typ;
  out.Headline = t.Value(QStringLiteral("Ueberschrift")).toString();
  out.Filename = out.Headline;
  out.Format = t.Value(QStringLiteral("Headline")).toBool() ? 8 : 0;
  const QString w = QString::fromUtf8(what);
  if (Vari == 0 && !t.Value(QStringLiteral("SValid")).toBool())
    return Refuse(show, kind, out.Headline, QStringLiteral(": Die %1 ist in den Stammdaten nicht gültig und wird nicht ausgegeben.").arg(w));
  if (Vari > 0 && !t.Value(QStringLiteral("VValid")).toBool())
    return Refuse(show, kind, out.Headline, QStringLiteral(": Die %1 ist in Varianten nicht gültig und wird nicht ausgegeben.").arg(w));
  if (ElementProof(modus)) return Refuse(show, kind, out.Headline, ModeRefusal(modePrefix, QStringLiteral("Bauteilnachweis")));
  return true;
}

}  // namespace

bool GetData(TData* data, const TProjektZustand& z, const QString& textFolder, const QString& Entry, TBerichtModul& out,
             int Vari, bool ShowMessages) {
  out = TBerichtModul{};
  const int modus = z.Daten.Modus;

  // 1. Text blocks.
  if (data && data->BausteinTabelle.Active() && data->BausteinTabelle.Locate(QStringLiteral("Baustein"), {Entry})) {
    TLibTable& t = data->BausteinTabelle;
    auto flag = [&t](const char* f) { return t.FindField(QLatin1String(f)) >= 0 && t.Value(QLatin1String(f)).toBool(); };
    out.Typ = icText;
    // The file name cannot leave the text folder.
    const QString file = QFileInfo(t.Value(QStringLiteral("Filename")).toString()).fileName();
    out.Filename = textFolder + file;
    out.Headline = t.Value(QStringLiteral("Content")).toString();
    out.Format = FormatOf(flag);
    if (file.isEmpty() || !QFileInfo(out.Filename).isFile()) {
      if (ShowMessages)
        MOut(1, QStringLiteral("Textbaustein: Datei ") + Quoted(out.Filename) + QStringLiteral(" nicht im Verzeichnis ") +
                    Quoted(QStringLiteral("..\\") + QDir(textFolder).dirName()) + QStringLiteral(" gefunden."));
      return false;
    }
    if (Vari == 0 && !flag("SValid"))
      return Refuse(ShowMessages, "Textbaustein", out.Headline, QStringLiteral(": Der Textbaustein ist in den Stammdaten nicht gültig und wird nicht ausgegeben."));
    if (Vari > 0 && !flag("VValid"))
      return Refuse(ShowMessages, "Textbaustein", out.Headline, QStringLiteral(": Der Textbaustein ist in Varianten nicht gültig und wird nicht ausgegeben."));
    return true;
  }

  // 2. and 3. Charts and report tables.
  if (data) {
    bool found = false;
    const bool ok = LibraryModule(data->GrafikTabelle, Entry, icGrafik, "Grafik", "Grafik", ": Die Grafik ist im Berechnungsmodus", modus,
                                  Vari, ShowMessages, out, found);
    if (found) return ok;
    const bool ok2 = LibraryModule(data->TabellenTabelle, Entry, icTabelle, "Tabelle", "Tabelle", ": Die Tabelle ist im Berechnungsmodus",
                                   modus, Vari, ShowMessages, out, found);
    if (found) return ok2;
  }

  // 4. Report forms.
  if (data && data->FormTabelle.Active() && data->FormTabelle.Locate(QStringLiteral("Name"), Entry)) {
    TMemTable& f = data->FormTabelle;
    auto flag = [&f](const char* n) {
      const TMemField* field = f.FindField(QLatin1String(n));
      return field && field->AsBoolean();
    };
    auto integer = [&f](const char* n, int def) {
      const TMemField* field = f.FindField(QLatin1String(n));
      return field && !field->IsNull() ? field->AsInteger() : def;
    };
    const int typ = integer("Typ", icFormular);
    out.Typ = typ >= 0 && typ <= icFile ? TBausteinIcon(typ) : icFormular;
    out.OutputFlag = integer("OutputFlag", 0);
    out.Headline = f.FieldByName(QStringLiteral("Inhalt")).AsString();
    out.Format = FormatOf(flag);
    if (typ == 3) out.Filename = out.Headline;
    out.GNum = integer("GNum", 1);
    const char* kind = "Formular";
    if (Vari == 0 && !flag("SValid"))
      return Refuse(ShowMessages, kind, out.Headline, QStringLiteral(": Das Formular ist in den Stammdaten nicht gültig und wird nicht ausgegeben."));
    if (Vari > 0 && !flag("VValid"))
      return Refuse(ShowMessages, kind, out.Headline, QStringLiteral(": Das Formular ist in Varianten nicht gültig und wird nicht ausgegeben."));
    const char* prefix = ": Das Formular ist im Berechnungsmodus";
    if (modus == modeGEG && !flag("Modus1")) return Refuse(ShowMessages, kind, out.Headline, ModeRefusal(prefix, QStringLiteral("GEG Neubau")));
    if (modus == modeFree && !flag("Modus3")) return Refuse(ShowMessages, kind, out.Headline, ModeRefusal(prefix, QStringLiteral("freie Berechnung")));
    if (modus == modeExistingBuilding && z.Daten.Optionen.EAWBedarf && !flag("Modus4"))
      return Refuse(ShowMessages, kind, out.Headline, ModeRefusal(prefix, QStringLiteral("Energieausweis im Bestand")));
    if (ElementProof(modus) && !flag("Modus5")) return Refuse(ShowMessages, kind, out.Headline, ModeRefusal(prefix, QStringLiteral("Bauteilnachweis")));
    if (modus == modeKfW && !flag("Modus6")) return Refuse(ShowMessages, kind, out.Headline, ModeRefusal(prefix, QStringLiteral("BEG-Effizienzhaus")));
    return true;
  }

  // 5. An external file of the report list (all variants; the list's cursor stays).
  TMemTable& list = const_cast<TMemTable&>(z.PTabellen.BerichtTabelle);
  if (list.Active()) {
    TMemTable all(QStringLiteral("GetDataBerichtLookup"));
    all.AttachTo(list);
    const QString file = all.Lookup(QStringLiteral("Bezeichnung"), {Entry}, QStringLiteral("Filename")).toString();
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
      out.Typ = icFile;
      out.Filename = file;
      const int dot = Entry.lastIndexOf(QLatin1Char('.'));
      out.Headline = dot > 0 ? Entry.left(dot) : Entry;
      out.Format = 0;
      return true;
    }
  }
  return Refuse(ShowMessages, "Berichtbaustein", Entry, QStringLiteral(": Der Baustein wurde nicht gefunden und wird daher nicht ausgegeben."));
}
