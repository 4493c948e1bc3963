// The report bodies: one report item (text block, chart, table or numbered report form) of a
// residential or non-residential project at the end of the report document, with its page breaks,
// its table-of-contents entry and its progress step. The forms are dispatched by number to their
// chapters (ChapterWriters); the residential body differs from the non-residential one in the forms
// listed in FormHeadingWG and WriteForm.

#include <QFileInfo>
#include <optional>

#include "calc/driver/CalcStores.h"
#include "components/library/Datenmodul.h"
#include "project/bericht/BerichtModul.h"
#include "project/state/ProjektZustand.h"
#include "report/body/ChapterWriters.h"
#include "report/chart/ChartValueCatalogue.h"
#include "report/chart/LibraryCharts.h"
#include "report/run/Ausgabe.h"
#include "report/body/ReportChart.h"
#include "shared/Exceptions.h"
#include "shared/MessageOutput.h"
#include "shared/OutputFlag.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// A chapter that this system does not hold: one hint line, nothing in the document.
void Missing(const QString& heading) {
  MOut(1, QStringLiteral("Formular \"%1\" ist in diesem System nicht enthalten.").arg(heading));
}

void Run(const TChapterWriter& w, TAusgabe& A, int V, int id, const QString& heading) {
  if (w) w(A, V, id);
  else Missing(heading);
}

bool IsExistingByConsumption(const TProjektZustand& z) {
  return z.Daten.Modus == modeExistingBuilding && !z.Daten.Optionen.EAWBedarf;
}

}  // namespace

// The chart of a chart module as the report inserts it.
bool ReportChartPicture(TAusgabe& A, int V, int refV, const QString& name, QByteArray& picture) {
  if (!Data) return false;
  TProjektZustand& z = A.Zustand();
  TChartCatalogueContext cc;
  cc.Stores = &A.Stores();
  cc.Tables = [&z](int v) { return z.Slots.Slot(v); };
  cc.NonResidential = z.PrjMode() == prjNWG;
  const int modus = z.Daten.Modus;
  cc.ReferenceModes = modus == modeGEG || modus == modeKfW || (modus == modeExistingBuilding && z.Daten.Optionen.EAWBedarf);
  if (const TMemField* f = z.PTabellen.ProjektTabelle.Active() ? z.PTabellen.ProjektTabelle.FindField(QStringLiteral("UseISFP")) : nullptr)
    cc.UseISFP = f->AsBoolean();
  const TChartValueCatalogue catalogue(cc);
  TLibraryCharts library(*Data);
  TChartModuleContext ctx = library.Context(&catalogue);
  for (const QString& n : z.Daten.VariantenListe) ctx.Variants << TChartVariantEntry{z.VNrOf(n), z.VIsActive(n)};
  ctx.Heading = [&z](int v) { return z.VUeberschrift(v); };
  ctx.Message = [](int mode, const QString& text) { MOut(mode, text); };
  ctx.NoStammdaten = A.Settings.NoStammdaten;
  ctx.WithBorder = A.Settings.OutputGraphicWithBorder;
  ctx.Background = WinColor(A.Settings.ChartBackground);
  chart::TChart chart;
  return WriteChartModule(ctx, V, refV, name, EmptyChartTemplate(), chart, A.Settings.OutputGraphAsPNG, picture);
}

void TAusgabe::MergeBlock(int V, int uniqueID, const QString& name, bool placeholders) {
  TChapterWriters& w = ChapterWriters();
  if (placeholders && w.MergePlaceholders) w.MergePlaceholders(*this, V, uniqueID);
  if (w.MergeFormulas) w.MergeFormulas(*this, V, name);
}

void TAusgabe::WriteReportItemWG(const QString& aBaustein, int aVariante, int aRefVariante, int aUniqueID) {
  WriteReportItemBody(true, aBaustein, aVariante, aRefVariante, aUniqueID);
}

void TAusgabe::WriteReportItemNWG(const QString& aBaustein, int aVariante, int aRefVariante, int aUniqueID) {
  WriteReportItemBody(false, aBaustein, aVariante, aRefVariante, aUniqueID);
}

void TAusgabe::WriteReportItem(const QString& aBaustein, int aVariante, int aRefVariante, int aUniqueID) {
  if (Zustand().PrjMode() == prjNWG) WriteReportItemNWG(aBaustein, aVariante, aRefVariante, aUniqueID);
  else WriteReportItemWG(aBaustein, aVariante, aRefVariante, aUniqueID);
}

void TAusgabe::WriteReportItemBody(bool wg, const QString& aBaustein, int V, int aRefVariante, int aUniqueID) {
  TProjektZustand& z = Zustand();
  BausteinVariante = V;
  TBerichtModul m;
  if (!LookupModule(aBaustein, V, true, m)) return;

  // The report list's own format of the entry replaces the module's.
  TMemTable& list = z.PTabellen.CalcBerichtTabelle;
  if (CurrentReportRowID >= 0 && list.Active() && list.FindField(QStringLiteral("Format"))) {
    const QVariant f = list.Lookup(QStringLiteral("ID"), {CurrentReportRowID}, QStringLiteral("Format"));
    if (!f.isNull()) m.Format = f.toInt() & 0xFFFF;
  }
  const int nr = m.Typ == icFormular ? m.OutputFlag : 0;
  const bool before = (m.Format & 16) || (Settings.BTNewPage && nr == ofBauteil) ||
                      (Settings.ZoneNewPage && (nr == ofZonen || nr == ofZonentext));
  if (!LastPageBreak && before) InsertPageBreak();
  LastPageBreak = false;
  if (m.Typ != icText && m.Typ != icFile) Label(3, m.Filename);
  if (ProcessMessages) ProcessMessages();
  Step();

  const bool contents = !bInsertGTF && (m.Format & 8);
  if (contents) {
    const QString entry = V > 0 ? z.VUeberschrift(V) + QStringLiteral(": ") + m.Headline : m.Headline;
    AddInhaltEntry(entry);
  }
  GotoDocEnd();

  TChapterWriters& w = ChapterWriters();
  switch (m.Typ) {
    case icText:
    case icFile: {
      Label(2, QStringLiteral("Textbaustein:"));
      QString shown = QFileInfo(m.Filename).fileName();
      if (const int dot = shown.indexOf(QLatin1Char('.')); dot >= 0) shown = shown.left(dot);
      Label(3, shown);
      try {
        InsertFile(m.Filename);
      } catch (const std::exception&) {
        if (ShowError)
          ShowError(Q("Die Einträge in der Textbaustein-Datenbank sind fehlerhaft!\r\n Überprüfen Sie die Existenz der Textdatei ") +
                    m.Filename.toUpper() + QStringLiteral("!"));
        break;
      }
      MergeBlock(V, aUniqueID, aBaustein, true);
      GotoDocEnd();
      TAddX();
      break;
    }
    case icGrafik: {
      Label(2, QStringLiteral("Grafik:"));
      QByteArray picture;
      if (ReportChartPicture(*this, V, aRefVariante, aBaustein, picture)) {
        PictureStream = picture;
        InsertMetafile(Settings.OutputGraphAsPNG ? QStringLiteral("png") : QStringLiteral("svg"), true, CMtoTWIPS(17), 0, &PictureStream);
        PictureStream.clear();
        TAddX();
      }
      break;
    }
    case icTabelle:
      Label(2, QStringLiteral("Tabelle:"));
      if (w.WriteTableModule) w.WriteTableModule(*this, V, aRefVariante, aUniqueID, aBaustein);
      else if (!Projekt.WriteTableModule(*this, V, aRefVariante, aUniqueID, aBaustein)) Missing(m.Headline);
      MergeBlock(V, aUniqueID, aBaustein, false);
      TAddX();
      break;
    case icFormular:
      Label(2, QStringLiteral("Formular:"));
      if (!WriteForm(wg, nr, V, aUniqueID)) {
        // Ended without the closing steps: no contents entry.
        if (contents && !Inhalt.isEmpty()) Inhalt.removeLast();
        return;
      }
      break;
    default: break;
  }

  if ((m.Format & 32) && nr != ofBauteil && AusgabeModus != amSondernachweis) {
    InsertPageBreak();
    LastPageBreak = true;
  }
  Step();
}

// One report form; false when the item ends without its closing steps.
bool TAusgabe::WriteForm(bool wg, int nr, int V, int id) {
  TProjektZustand& z = Zustand();
  TChapterWriters& w = ChapterWriters();
  const int modus = z.Daten.Modus;
  const auto& forms = wg ? w.FormWG : w.FormNWG;
  auto form = [&](const QString& heading) {
    AddHeading(heading, V);
    Run(forms[size_t(nr)], *this, V, id, heading);
  };
  auto named = [&](const QString& heading, const TChapterWriter& writer) {
    AddHeading(heading, V);
    Run(writer, *this, V, id, heading);
  };
  auto picture = [&](int service) {
    if (!w.DrawSystemDiagram) {
      Missing(QStringLiteral("Anlagenschema"));
      return;
    }
    // The diagram comes as pixels; its PNG is encoded while the report goes on.
    QImage picture;
    w.DrawSystemDiagram(*this, service, V, picture);
    if (!picture.isNull()) InsertDrawnPicture(picture, true, CMtoTWIPS(17), 0);
  };
  auto noChapter = [&](const TChapterWriter& writer, const QString& name) { Run(writer, *this, V, id, name); };

  switch (nr) {
    case ofBauteil: form(Q("Bauphysikalische Berechnungen der Bauteilaufbauten")); break;
    case ofBautext: form(Q("Übersicht der opaken Bauteile")); break;
    case ofFenstertext: form(Q("Übersicht der transparenten Bauteile")); break;
    case ofPrBeschr: case ofVarBeschr: case ofExBeschr: case ofVarKurz:
    case ofBild1: case ofBild2: case ofBild3: case ofBild4: case ofBild5: case ofBild6:
    case ofBild7: case ofBild8: case ofBild9: case ofBild10:
      WriteSmallForm(wg, nr, V, id);
      break;
    case ofInhalt:
      InsertContentIndex();
      GotoDocEnd();
      TAdd(QStringLiteral("\r\r\r"));
      break;
    case ofZonen:
      if (IsExistingByConsumption(z)) {
        MOut(1, Q("Berechnungen der einzelnen Zonen können bei Berechnungsmodus \"Energieausweis verbrauchsorientiert\" nicht verwendet werden."));
        break;
      }
      form(Q("Berechnungen der einzelnen Zonen"));
      break;
    case ofEnertext: form(Q("Übersicht der Anlagentechnik ") + strDINVersion()); break;
    case ofOekonomie: named(Q("Übersicht der ökonomischen Grundlagen"), w.WriteEconomicsBasis); break;
    case ofZonentext: form(Q("Übersicht der Grundlagen der Zonen")); break;
    case ofBauteilaufbau: form(Q("Übersicht über die Bauteilaufbauten")); break;
    case ofEnergie: form(Q("Berechnung der Anlage nach ") + strDINVersion()); break;
    case ofGEG:
      // A free calculation has no law proof to write, whatever a form catalogue of the user's says.
      if (modus == modeFree) {
        MOut(1, Q("Formular \"Nachweis GEG\" ist in diesem Berechnungsmodus nicht möglich."));
        break;
      }
      form(Q("Nachweis nach ") + strLawVersion() + (wg ? Q(" für Wohngebäude") : Q(" für Nichtwohngebäude")));
      break;
    case ofKlima:
      if (modus != modeFree) MOut(2, Q("\"Klimatabelle\" wird ausgegeben, aber in der Berechnung nicht berücksichtigt."));
      named(Q("Mittelwerte der Strahlungsintensitäten und Außenlufttemperaturen"), w.WriteClimateData);
      break;
    case ofPrjText: form(Q("Übersicht der Berechnungsparameter des Projektes")); break;
    case ofFenster: form(Q("Bauphysikalische Berechnungen der Fenster")); break;
    case ofInvest: named(Q("Übersicht der Investitionen"), w.WriteInvestmentOverview); break;
    case ofSommer: WriteSummerForm(wg, V, id); break;
    case ofKurz:
      if (IsExistingByConsumption(z)) {
        MOut(1, Q("Kurzergebnisse können bei Berechnungsmodus \"Energieausweis verbrauchsorientiert\" nicht verwendet werden."));
        break;
      }
      form(Q("Kurzergebnisse"));
      break;
    case ofWBText: form(Q("Übersicht der Wärmebrücken")); break;
    case ofNutzBedarf:
      if (!wg) form(Q("Berechnung des Nutzenergiebedarfes des Gebäudes"));
      break;
    case ofBeleuchtungText:
      if (!wg) form(Q("Übersicht der Beleuchtungsbereiche"));
      break;
    case ofRoomText:
      if (!wg) form(Q("Übersicht der Räume/Raumgruppen"));
      break;
    case ofBeleuchtung:
      if (!wg) form(Q("Berechnungen der Beleuchtungsbereiche"));
      break;
    case ofRefBerechnung:
      // Nor a reference building.
      if (modus == modeFree) {
        MOut(1, Q("Formular \"Referenzgebäude\" ist in diesem Berechnungsmodus nicht möglich."));
        break;
      }
      form(Q("Berechnung des Referenzgebäudes"));
      break;
    case ofSondernachweis:
      if (modus != modeGEG && modus != modeKfW) {
        MOut(1, Q("Formular \"Sondernachweise\" ist in diesem Berechnungsmodus nicht möglich."));
        break;
      }
      form(Q("Sondernachweise"));
      break;
    case ofPVStrom:
      // Without a law edition (a free calculation) the heading names none.
      named(strLawVersion().isEmpty() ? Q("Strom aus erneuerbaren Energien") : Q("Strom aus erneuerbaren Energien gemäß ") + strLawVersion(),
            w.WriteRenewableElectricity);
      break;
    case ofTechChartH: picture(3); break;
    case ofTechChartTW: picture(1); break;
    case ofTechChartL: picture(2); break;
    case ofTechChartK: picture(4); break;
    case ofScaleQp: noChapter(w.DrawPrimaryEnergyScale, Q("Energieeffizienzskala")); break;
    case ofScaleQe: noChapter(w.DrawFinalEnergyScale, Q("Energieeffizienzskala")); break;
    case ofScaleQeQp: noChapter(w.DrawFinalPrimaryEnergyScale, Q("Energieeffizienzskala")); break;
    case ofBauteilnachweis:
      if (modus == modeGEGElements) {
        AddHeading(Q("Bauteilnachweis für bestehende Bauteile"), V);
        TAddB(Q("Nachweis gemäß GEG § 48 und Anlage 7\r"));
        TAddX();
        Run(w.WriteComponentProof, *this, V, id, Q("Bauteilnachweis"));
      } else if (modus == modeElementsKfW) {
        named(Q("Bauteilnachweis für BEG Einzelmaßnahmen"), w.WriteComponentProof);
      } else {
        MOut(1, Q("Formular \"Bauteilnachweis\" ist nur bei Berechnungsmodus Bauteilnachweis möglich."));
      }
      break;
    case ofHeizlast:
      if (wg) {
        AddHeading(Q("Berechnung der Gebäudeheizlast"), V);
        TAddB(Q("Berechnung nach dem vereinfachten Verfahren der DIN EN 12831-1:2017-09 Abs. 8\r"));
        Run(w.WriteHeatingLoad, *this, V, id, Q("Berechnung der Gebäudeheizlast"));
      }
      break;
    case ofBaustoffliste: named(Q("Liste der verwendeten Baustoffe"), w.WriteMaterialList); break;
    case ofLueftungskonzept: named(Q("Lüftungskonzept DIN 1946-6"), w.WriteVentilationConcept); break;
    case ofLCA:
    case ofLCASum:
    case ofLCARequirement: {
      const int law = z.Daten.Optionen.GEGMode;
      if ((law != 4 && law != 5) || modus != modeKfW) {
        static const char* const hintsNWG[] = {"Berechnung LCA", "Nachweis LCA", "Anforderungen LCA"};
        static const char* const hintsWG[] = {"Berechnung LCA", "Nachweis LCA", "Anforderung LCA"};
        const int k = nr - ofLCA;
        MOut(1, QStringLiteral("Formular \"%1\" ist nur für eine %2Berechnung nach GEG 2023/24 möglich.")
                    .arg(Q(wg ? hintsWG[k] : hintsNWG[k]), wg ? Q("BEG-") : QString()));
        return false;
      }
      static const char* const second[] = {"Berechnungen LCA", "Nachweis LCA", "Anforderung LCA"};
      if (!z.Daten.Optionen.QNG_LCA) {
        MOut(1, QStringLiteral("Formular \"%1\": Berechnung mit LCA wurde in den Einstellungen nicht aktiviert.").arg(Q(second[nr - ofLCA])));
        break;
      }
      if (nr == ofLCA) named(Q("Berechnungen LCA"), w.WriteLCAMaterials);
      else if (nr == ofLCASum) named(Q("Nachweis LCA"), w.WriteLCASummary);
      else if (!wg) named(Q("Anforderungsniveau LCA"), w.WriteLCARequirements);
      else WriteLCARequirementLinesWG(V);
      break;
    }
    default: break;  // forms without content, and numbers outside 3..69
  }
  return true;
}

void TAusgabe::WriteLCARequirementLinesWG(int V) {
  AddHeading(Q("Anforderungsniveau LCA"), V);
  TMemTable& p2 = Zustand().PTabellen.ProjektTabelle2;
  const TMemField* f = p2.Active() ? p2.FindField(QStringLiteral("QNGModus")) : nullptr;
  switch (f && !f->IsNull() ? f->AsInteger() : -1) {
    case 0:
      TAdd(Q("Anforderungen Wohngebäude \"Klimafreundlicher Neubau\" (KfN):\r"));
      TAdd(Q("GWP <= 24,0 kg/(m²a)\r"));
      TAdd(Q("Qp,ne keine Anforderungen\r"));
      break;
    case 1:
      TAdd(Q("Anforderungen Wohngebäude QNG PLUS:\r"));
      TAdd(Q("GWP <= 24,0 kg/(m²a)\r"));
      TAdd(Q("Qp,ne <= 96,0 kWh/(m²a)\r"));
      break;
    case 2:
      TAdd(Q("Anforderungen Wohngebäude QNG PREMIUM:\r"));
      TAdd(Q("GWP <= 20,0 kg/(m²a)\r"));
      TAdd(Q("Qp,ne <= 64,0 kWh/(m²a)\r"));
      break;
    default: break;
  }
}
