#include "app/tables/ProjektTabellenModul.h"

#include <QTextDocument>

#include "app/project/Projekt.h"
#include "app/project/ProjektAuswertungen.h"
#include "app/settings/Einstellungen.h"
#include "app/threads/ETRArrays.h"
#include "calc/economics/VerbrauchRechnung.h"
#include "components/library/Datenmodul.h"
#include "components/physics/FensterTabellen.h"
#include "memtable/MemField.h"
#include "project/tables/PrjTables2.h"
#include "report/tables/LibraryTables.h"
#include "report/writer/AusgabeWriter.h"
#include "richtext/RichDocument.h"
#include "shared/Exceptions.h"

namespace {

const TMemField* Field(const TMemTable& t, const char* name) {
  return t.Active() && !t.IsEmpty() ? t.FindField(QString::fromLatin1(name)) : nullptr;
}

}  // namespace

TTableCatalogueContext ProjektTableCatalogueContext(TfrmProjekt& w) {
  TProjektZustand& z = w.Zustand();
  const TMemTable& p = z.PTabellen.ProjektTabelle;
  TTableCatalogueContext c;
  c.Base.Stores = &w.Stores();
  c.Base.Tables = [&z](int v) { return z.Slots.Slot(v); };
  c.Base.NonResidential = z.PrjMode() == prjNWG;
  const TMemField* isfp = Field(p, "UseISFP");
  c.Base.UseISFP = isfp && isfp->AsBoolean();
  c.Base.CarrierNames.append(QString());
  for (int i = 1; i < kETRCount; ++i) {
    c.Base.CarrierNames.append(ETRName[i]);
    c.Base.Hi[i] = ETRHi[i];
    c.fHsHi[i] = ETRfHsHi[i];
    c.Einheit[i] = ETREinheit[i];
  }
  c.Base.WindowUw = [&z](int v, int id) -> double {
    TPrjTables2* t = z.Slots.Slot(v);
    if (!t || !t->CalcFensterTabelle.Active() || !t->CalcFensterTabelle.Locate(QStringLiteral("ID"), id))
      throw EInternException(QStringLiteral("Interner Fehler: Fenster %1 nicht gefunden.").arg(id));
    return GetCurrentFensterUw(t->CalcFensterTabelle, t->CalcFAufbauTabelle);
  };
  const int modus = z.Daten.Modus;
  c.Base.ReferenceModes = modus == modeGEG || modus == modeKfW || (modus == modeExistingBuilding && z.Daten.Optionen.EAWBedarf);
  c.BTRechnung = &z.BTRechnung;
  for (const QString& name : z.Daten.VariantenListe) c.Variants << TChartVariantEntry{z.VNrOf(name), z.VIsActive(name)};
  c.Heading = [&z](int v) { return z.VUeberschrift(v); };
  c.Modus = modus;
  c.EAWBedarf = z.Daten.Optionen.EAWBedarf;
  const TMemField* denkmal = Field(p, "Baudenkmal");
  c.Baudenkmal = denkmal ? denkmal->AsInteger() : 0;
  TVerbrauchRechnung& verbrauch = w.Auswertungen().Verbrauch();
  c.Verbrauch = &verbrauch.EVerbrauch;
  c.Base.EVFaktor = verbrauch.EVFaktor;
  c.ElementType = [](int typ) -> std::optional<TElementTypeISFP> {
    if (!Data) return std::nullopt;
    TMemTable& t = Data->BauteilTypTabelle;
    if (!t.Active() || !t.Locate(QStringLiteral("Nr."), typ)) return std::nullopt;
    TElementTypeISFP e;
    e.EnEV = t.FieldByName(QStringLiteral("fiSFP_EnEV")).AsFloat();
    e.KfW = t.FieldByName(QStringLiteral("fiSFP_KfW")).AsFloat();
    return e;
  };
  return c;
}

bool WriteProjektTableModule(TfrmProjekt& w, TAusgabeWriter& writer, int varNr, int varNr2, int tableIndex,
                             const QString& name) {
  if (!Data) return false;
  const TTableValueCatalogue catalogue(ProjektTableCatalogueContext(w));
  const TLibraryTables library(*Data);
  return WriteTableModule(writer.OutputMode, writer, library.Context(&catalogue), varNr, varNr2, tableIndex, name);
}

QString ProjektTableModuleHtml(TfrmProjekt& w, int varNr, const QString& name) {
  TAusgabeWriter writer(outWP);
  if (frmEinstellungen) writer.Settings = frmEinstellungen->AusgabeSettings();
  WriteProjektTableModule(w, writer, varNr, 0, 0, name);
  return writer.TextMemo().Body()->toHtml();
}
