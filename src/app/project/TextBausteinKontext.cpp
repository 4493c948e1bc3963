#include "app/project/TextBausteinKontext.h"

#include "app/project/Projekt.h"
#include "app/project/ProjektAuswertungen.h"
#include "app/settings/Einstellungen.h"
#include "app/tables/ProjektTabellenModul.h"
#include "app/threads/ETRArrays.h"
#include "calc/economics/VerbrauchRechnung.h"
#include "components/library/Datenmodul.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/options/ProjektOptionen.h"
#include "project/state/ProjektZustand.h"
#include "report/chart/ChartModule.h"
#include "report/chart/ChartValueCatalogue.h"
#include "report/chart/LibraryCharts.h"
#include "shared/MessageOutput.h"

#include <QCoreApplication>
#include <memory>

TTextBlockMergeContext TextBlockMergeContext(TfrmProjekt& w) {
  TProjektZustand& z = w.Zustand();
  TTextBlockMergeContext c;
  TTextVariableContext& v = c.Variables;
  v.VarTabelle = Data ? &Data->VarTabelle : nullptr;
  v.Projekt = &z;
  v.Stores = &w.Stores();
  v.EVFaktor = w.Auswertungen().Verbrauch().EVFaktor;
  v.LawVersion = LawVersionText(z.Daten.Optionen.GEGMode);
  v.LawDate = LawDateText(z.Daten.Optionen.GEGMode);
  v.DINVersion = w.Stores().strDINVersion;
  for (int k = 1; k < int(v.Hi.size()) && k < int(ETRHi.size()); ++k) v.Hi[size_t(k)] = ETRHi[size_t(k)];
  if (frmEinstellungen)
    for (int k = 0; k < 6; ++k) v.Kopf[size_t(k)] = frmEinstellungen->Str(TEinstellungRow(eixKopf1 + k));
  v.ProgramVersion = QCoreApplication::applicationVersion();
  v.KernelVersion = QCoreApplication::applicationVersion();  // the kernel is built into the program
  c.ParameterListe = z.BauteilKontext.ParameterListe;

  // Charts of the chart library, built for the variant as the live chart builds them.
  c.BuildChart = [&w](int varNr, const QString& name, QByteArray& picture, QString& kind) {
    if (!Data) return false;
    TProjektZustand& z = w.Zustand();
    const TMemTable& p = z.PTabellen.ProjektTabelle;
    TChartCatalogueContext cc;
    cc.Stores = &w.Stores();
    cc.Tables = [&z](int v) { return z.Slots.Slot(v); };
    cc.NonResidential = z.PrjMode() == prjNWG;
    const int modus = z.Daten.Modus;
    cc.ReferenceModes = modus == modeGEG || modus == modeKfW || (modus == modeExistingBuilding && z.Daten.Optionen.EAWBedarf);
    if (const TMemField* f = p.FindField(QStringLiteral("UseISFP")); f && !p.IsEmpty()) cc.UseISFP = f->AsBoolean();
    cc.EVFaktor = w.Auswertungen().Verbrauch().EVFaktor;
    const TChartValueCatalogue catalogue(cc);
    const TLibraryCharts library(*Data);
    TChartModuleContext ctx = library.Context(&catalogue);
    for (const QString& n : z.Daten.VariantenListe) ctx.Variants << TChartVariantEntry{z.VNrOf(n), z.VIsActive(n)};
    ctx.Heading = [&z](int v) { return z.VUeberschrift(v); };
    ctx.Message = [](int mode, const QString& text) { MOut(mode, text); };
    bool png = false;
    if (frmEinstellungen) {
      ctx.NoStammdaten = frmEinstellungen->Bool(eixNoStammdaten);
      ctx.WithBorder = frmEinstellungen->Bool(eixOutputGraphicWithBorder);
      ctx.Background = WinColor(frmEinstellungen->Colors[10]);
      png = frmEinstellungen->Bool(eixOutputGraphAsPNG);
    }
    chart::TChart built;
    if (!WriteChartModule(ctx, varNr, 0, name, EmptyChartTemplate(), built, png, picture)) return false;
    kind = png ? QStringLiteral("png") : QStringLiteral("svg");
    return true;
  };
  c.FormExists = [](const QString& name) {
    return Data && Data->FormTabelle.Active() && Data->FormTabelle.Locate(QStringLiteral("Name"), name);
  };
  return c;
}

std::unique_ptr<TTextBlockMerge> InstallTextBlockMerge(TfrmProjekt& w, TAusgabeWriter& writer, TMemTable* variantenView) {
  TTextBlockMergeContext c = TextBlockMergeContext(w);
  c.Variables.VariantenTabelle = variantenView;
  TAusgabeWriter* target = &writer;
  c.WriteTable = [&w, target](int varNr, int uniqueId, const QString& name) {
    WriteProjektTableModule(w, *target, varNr, 0, uniqueId, name);
  };
  auto merge = std::make_unique<TTextBlockMerge>(writer, std::move(c));
  merge->Install();
  return merge;
}
