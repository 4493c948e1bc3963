#include "app/results/ProjektErgebnisse.h"

#include "app/Main.h"
#include "app/indicators/IndicatorPanels.h"
#include "app/project/Projekt.h"
#include "app/project/ProjektAuswertungen.h"
#include "app/results/ResultDetailsWindow.h"
#include "app/results/ResultViewApply.h"
#include "app/settings/Einstellungen.h"
#include "app/tables/ProjektTabellenModul.h"
#include "dataui/DBControls.h"
#include "dataui/DataGrid.h"
#include "librarydb/LibTable.h"
#include "memtable/MemDataSource.h"
#include "calc/economics/VerbrauchRechnung.h"
#include "components/library/Datenmodul.h"
#include "memtable/MemField.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "project/tables/PrjTables2.h"
#include "report/chart/ChartValueCatalogue.h"
#include "report/chart/LibraryCharts.h"
#include "report/writer/AusgabeWriter.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Typed reads of the current record of a table; a missing field or an empty table reads as empty.
const TMemField* Field(const TMemTable& t, const char* name) {
  return t.Active() && !t.IsEmpty() ? t.FindField(QString::fromLatin1(name)) : nullptr;
}
QString Str(const TMemTable& t, const char* name) {
  const TMemField* f = Field(t, name);
  return f ? f->AsString() : QString();
}
bool Bool(const TMemTable& t, const char* name) {
  const TMemField* f = Field(t, name);
  return f && f->AsBoolean();
}
double Float(const TMemTable& t, const char* name) {
  const TMemField* f = Field(t, name);
  return f ? f->AsFloat() : 0.0;
}
int Int(const TMemTable& t, const char* name) {
  const TMemField* f = Field(t, name);
  return f ? f->AsInteger() : 0;
}

TSonderNachweis Sonder(const TMemTable& p, int k) {
  const QByteArray s = k == 1 ? QByteArray() : QByteArray("2");
  auto n = [&](const char* base) { return QByteArray(base) + s; };
  TSonderNachweis r;
  r.Bezeichnung = Str(p, n("SonderBezeichnung"));
  r.Ht = Bool(p, n("SonderHt"));
  r.Qp = Bool(p, n("SonderQp"));
  r.HtRef = Bool(p, n("SonderHtRef"));
  r.NoEnEV = Bool(p, n("SonderNoEnEV"));
  r.KfW = Bool(p, k == 1 ? "SonderKfW" : "SonderKfW2");
  r.Umean = Bool(p, n("SonderUmean"));
  r.HtMax = Float(p, n("SonderHtMax"));
  r.QpMax = Float(p, n("SonderQpMax"));
  r.HtEnEV = Int(p, n("SonderHtEnEV"));
  r.QpEnEV = Int(p, n("SonderQpEnEV"));
  for (int i = 0; i < 8; ++i) r.U[i] = Float(p, QByteArray("SonderU") + QByteArray::number(k * 10 + i + 1));
  return r;
}

// The live panels of the main window when it shows this window's project.
TfrmMain* MainOf(TfrmProjekt& w) {
  TfrmMain* m = w.MainForm();
  return m && m == frmMain ? m : nullptr;
}

bool DockVisible(TfrmMain& m, const char* name) {
  const QDockWidget* d = m.Dock(QString::fromLatin1(name));
  return d && d->isVisible();
}

// The names of a chart or table library, with an empty entry for "none".
QList<QPair<QVariant, QString>> LibraryNames(TLibTable* t) {
  QList<QPair<QVariant, QString>> items{{QString(), QString()}};
  if (!t || !t->Active()) return items;
  const qint64 mark = t->Bookmark();
  QStringList names;
  for (t->First(); !t->Eof(); t->Next()) names << t->AsString(QStringLiteral("Bezeichnung"));
  t->GotoBookmark(mark);
  names.removeDuplicates();
  names.sort(Qt::CaseInsensitive);
  for (const QString& n : names)
    if (!n.trimmed().isEmpty()) items.append({n, n});
  return items;
}

// The main window's choice boxes of the live chart and table on the project record of `w`;
// without a window they are unbound and disabled.
void BindLiveChoices(TfrmMain& m, TfrmProjekt* w) {
  const struct {
    TDBLookupCombo* box;
    const char* field;
    TLibTable* library;
  } choices[] = {{m.LiveChartChoice(), "GrafikName", Data ? &Data->GrafikTabelle : nullptr},
                 {m.LiveTableChoice(), "TabelleName", Data ? &Data->TabellenTabelle : nullptr}};
  for (const auto& c : choices) {
    if (!c.box) continue;
    QObject::disconnect(c.box, &TDBLookupCombo::Left, nullptr, nullptr);
    if (!w) {
      c.box->Bind(nullptr, QString::fromLatin1(c.field));
      c.box->SetItems({});
      continue;
    }
    c.box->SetItems(LibraryNames(c.library));
    c.box->Bind(w->ProjektDataSource, QString::fromLatin1(c.field));
    QObject::connect(c.box, &TDBLookupCombo::Left, w, [w](QWidget* sender) { w->ModifiedEvent(sender); });
  }
}

}  // namespace

void ShowNoProjektResults(TfrmProjekt& w) {
  // The economics page's costs and correction factor are results of the calculation too.
  for (const QString& name : EconomicsCostEdits() + QStringList{QStringLiteral("edtKorrekturfaktor")})
    if (auto* e = w.findChild<QLineEdit*>(name)) e->clear();
  TfrmMain* m = MainOf(w);
  if (!m) return;
  m->ClearToolEdt();
  // The bars read "--" as before any calculation: a 0 would look like a calculated result.
  if (TIndicatorPanels* p = m->Indicators()) p->ResetResults();
  ShowProjektLiveResults(w, w.Zustand().AktiveVariante());
}

void ShowProjektResults(TfrmProjekt& w, int V) {
  TfrmMain* m = MainOf(w);
  if (!m) return;
  TProjektZustand& z = w.Zustand();
  HookLiveResultFields(w);
  // The variant's last calculation failed (also when the window is activated again later): its
  // records are no result.
  if (V >= 0 && V < TCalcStores::kSlots && w.Stores().ResultsInvalid[size_t(V)]) {
    if (V == z.AktiveVariante()) ShowNoProjektResults(w);
    return;
  }
  const TMemTable& p = z.PTabellen.ProjektTabelle;
  TResultDisplayInput in;
  in.V = V;
  in.AktiveVariante = z.AktiveVariante();
  in.PrjMode = z.PrjMode();
  in.Modus = z.Daten.Modus;
  in.GEGMode = z.Daten.Optionen.GEGMode;
  in.EAWBedarf = z.Daten.Optionen.EAWBedarf;
  in.QNG_LCA = z.Daten.Optionen.QNG_LCA;
  in.Aenderung = z.Daten.Optionen.Aenderung;
  in.Anbau = z.Daten.Optionen.Anbau;
  in.Stores = &w.Stores();
  in.EVFaktor = w.Auswertungen().Verbrauch().EVFaktor;  // the master data show the project's factor
  in.AnzWE = Int(p, "AnzWE");
  in.UGBeheizt = Bool(p, "UGBeheizt");
  in.UseISFP = Bool(p, "UseISFP");
  in.SonderNoEnEV = Bool(p, "SonderNoEnEV");
  in.Sonder = {Sonder(p, 1), Sonder(p, 2)};
  const TMemTable& var = z.PTabellen.VariantenTabelle;
  auto varValue = [&](const char* field) {
    return var.Active() && var.FindField(QString::fromLatin1(field))
               ? var.Lookup(QStringLiteral("Nr"), {V}, QString::fromLatin1(field))
               : QVariant();
  };
  in.iSFPKfWEffHaus = varValue("iSFPKfWEffHaus").toInt();
  in.iSFPEEKLasse = varValue("iSFPEEKLasse").toBool();
  in.iSFPLueft_eff_Klasse = varValue("iSFPLueft_eff_Klasse").toInt();
  // The variant's economics record, as its calculation left it.
  if (V >= 0 && V < TCalcStores::kSlots) {
    const TOekoDaten& o = w.Stores().OekoDaten[V];
    in.Economics.ConstructionExtra = o.MehrkostenBau;
    in.Economics.ServicesExtra = o.MehrkostenTechnik;
    in.Economics.Total = o.Gesamtkosten;
    in.Economics.EnergyDifference = o.EinsparungQe;
    in.Economics.ExtraAfterSubsidies = o.InvestGesamt;
    in.Economics.SubsidyTotal = o.ZuschussGesamt;
    in.Economics.Annuity = o.Annuitaet;
    in.Economics.Payback = o.Amortisationszeit;
    in.Economics.Saving = o.EKEinsparung;
    in.Economics.EnergyCosts = o.EKostenDyn;
  }
  in.ShowLiveResults = [&w](int v) { ShowProjektLiveResults(w, v); };
  in.CalcProjektAuswertung = [&w](int v) { w.CalcProjektAuswertung(v); };
  TResultView view;
  try {
    ShowResults(in, view);
  } catch (...) {
    // What was computed before the failure is shown; the caller reports the failure.
    ApplyResultView(*m, view, [&w](const QString& field, const QString& text) {
      if (auto* e = w.findChild<QLineEdit*>(field)) e->setText(text);
    });
    throw;
  }
  ApplyResultView(*m, view, [&w](const QString& field, const QString& text) {
    if (auto* e = w.findChild<QLineEdit*>(field)) e->setText(text);
  });
}

void ShowProjektLiveResults(TfrmProjekt& w, int V) {
  TfrmMain* m = MainOf(w);
  if (!m) return;
  try {
    TProjektZustand& z = w.Zustand();
    const TMemTable& p = z.PTabellen.ProjektTabelle;
    TLiveResultsInput in;
    in.V = V;
    in.AktiveVariante = z.AktiveVariante();
    in.Modus = z.Daten.Modus;
    in.EAWBedarf = z.Daten.Optionen.EAWBedarf;
    in.ChartVisible = DockVisible(*m, "dxDockPanelLiveChart");
    in.TableVisible = DockVisible(*m, "dxDockPanelLiveTab");
    in.GrafikName = Str(p, "GrafikName");
    in.TabelleName = Str(p, "TabelleName");
    in.Stores = &w.Stores();
    in.TableModule = [&w, V](const QString& name) { return ProjektTableModuleHtml(w, V, name); };

    TChartCatalogueContext cc;
    cc.Stores = &w.Stores();
    cc.Tables = [&z](int v) { return z.Slots.Slot(v); };
    cc.NonResidential = z.PrjMode() == prjNWG;
    const int modus = z.Daten.Modus;
    cc.ReferenceModes = modus == modeGEG || modus == modeKfW || (modus == modeExistingBuilding && z.Daten.Optionen.EAWBedarf);
    cc.UseISFP = Bool(p, "UseISFP");
    cc.EVFaktor = w.Auswertungen().Verbrauch().EVFaktor;
    const TChartValueCatalogue catalogue(cc);
    std::optional<TLibraryCharts> library;
    TChartModuleContext ctx;
    if (Data && !in.GrafikName.trimmed().isEmpty()) {
      library.emplace(*Data);
      ctx = library->Context(&catalogue);
      for (const QString& name : z.Daten.VariantenListe) ctx.Variants << TChartVariantEntry{z.VNrOf(name), z.VIsActive(name)};
      ctx.Heading = [&z](int v) { return z.VUeberschrift(v); };
      ctx.Message = [](int mode, const QString& text) { MOut(mode, text); };
      if (frmEinstellungen) {
        ctx.NoStammdaten = frmEinstellungen->Bool(eixNoStammdaten);
        ctx.WithBorder = frmEinstellungen->Bool(eixOutputGraphicWithBorder);
        ctx.Background = WinColor(frmEinstellungen->Colors[10]);
      }
      if (QLabel* picture = m->LiveChartPicture()) ctx.ChartWidth = std::max(picture->width(), 100);
      in.Charts = &ctx;
    }
    const TLiveResultsOutput out = ShowLiveResults(in);
    ApplyLiveResults(*m, out);
  } catch (...) {
    // The live panels keep what they showed.
  }
}

void HookLiveResultFields(TfrmProjekt& w) {
  TMemTable& p = w.Zustand().PTabellen.ProjektTabelle;
  if (!p.Active()) return;
  for (const char* name : {"GrafikName", "TabelleName"})
    if (TMemField* f = p.FindField(QString::fromLatin1(name)))
      f->OnChange = [&w](TMemField&) {
        TProjektZustand& z = w.Zustand();
        if (!z.Daten.NoCalcFlag) ShowProjektLiveResults(w, z.AktiveVariante());
      };
}

void BindResultCommands(TfrmProjekt& w) {
  TfrmMain* m = MainOf(w);
  if (!m) return;
  m->BindCommand(QStringLiteral("mmAuswertungDetail"), [&w] { AuswDetailClick(w); }, true);
  HookLiveResultFields(w);
  BindLiveChoices(*m, &w);
  try {
    ShowProjektResults(w, w.Zustand().AktiveVariante());
  } catch (...) {
    // the window is activated without the display
  }
}

void UnbindResultCommands(TfrmProjekt& w) {
  TfrmMain* m = MainOf(w);
  if (!m) return;
  m->UnbindCommand(QStringLiteral("mmAuswertungDetail"), true);
  BindLiveChoices(*m, nullptr);
  // No project shown: the white picture and an empty live table.
  TLiveResultsOutput none;
  none.Changed = true;
  ApplyLiveResults(*m, none);
}

void AuswDetailClick(TfrmProjekt& w) {
  TProjektZustand& z = w.Zustand();
  const int V = z.AktiveVariante();
  if (V < 0 || V >= TCalcStores::kSlots) return;
  const TCalcStores& s = w.Stores();
  const bool nwg = z.PrjMode() == prjNWG;
  QWidget* zones = w.Grid(kindZonen);
  QWidget* page = w.ProjektNotebook ? w.ProjektNotebook->currentWidget() : nullptr;
  if (zones && page && page->isAncestorOf(zones)) {
    TMemTable* t = z.ActiveTable(kindZonen);
    if (!t || !t->Active() || t->IsEmpty()) return;
    AuswDetail(&w, s.m_Building[V], s.m_RefBuilding[V], nwg, Str(*t, "ID"), Str(*t, "Bezeichnung"));
    return;
  }
  AuswDetail(&w, s.m_Building[V], s.m_RefBuilding[V], nwg);
}
