#include "app/project/SpaltenTitel.h"

#include "app/project/SpaltenTitelTabellen.h"

#include "dataui/DBControls.h"
#include "dataui/DataGrid.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "shared/NumberFormat.h"

#include <QAbstractButton>
#include <QHash>
#include <array>
#include <cmath>
#include <optional>

namespace {

const QHash<QString, QString>& Titel() {
  static const QHash<QString, QString> titel = {
      {QStringLiteral("Bauteilname"), QStringLiteral("Bezeichnung")},
      {QStringLiteral("Flaeche"), QStringLiteral("Fläche [m²]")},
      {QStringLiteral("Anetto"), QStringLiteral("Nettofläche [m²]")},
      {QStringLiteral("Gesamtflaeche"), QStringLiteral("Gesamt [m²]")},
      {QStringLiteral("Wohnflaeche"), QStringLiteral("Wohnfläche [m²]")},
      {QStringLiteral("ANGF"), QStringLiteral("Nettogrundfläche [m²]")},
      {QStringLiteral("Volumen"), QStringLiteral("Volumen [m³]")},
      {QStringLiteral("Luftwechsel"), QStringLiteral("Luftwechsel [1/h]")},
      {QStringLiteral("UWert"), QStringLiteral("U-Wert [W/(m²K)]")},
      {QStringLiteral("Uw"), QStringLiteral("Uw [W/(m²K)]")},
      {QStringLiteral("Ug"), QStringLiteral("Ug [W/(m²K)]")},
      {QStringLiteral("Uf"), QStringLiteral("Uf [W/(m²K)]")},
      {QStringLiteral("G"), QStringLiteral("g")},
      {QStringLiteral("Rahmenanteil"), QStringLiteral("Rahmenanteil [%]")},
      {QStringLiteral("Neigung"), QStringLiteral("Neigung [°]")},
      {QStringLiteral("Faktor"), QStringLiteral("Anzahl")},
      {QStringLiteral("Zone aussen"), QStringLiteral("Zone außen")},
      {QStringLiteral("Zone Von"), QStringLiteral("Zone innen")},
      {QStringLiteral("Zone Zu"), QStringLiteral("Zone außen")},
      {QStringLiteral("BauteilNr"), QStringLiteral("zug. Bauteil")},
      {QStringLiteral("AufbauID"), QStringLiteral("Aufbau")},
      {QStringLiteral("Comment"), QStringLiteral("Kommentar")},
      {QStringLiteral("SortOrder"), QStringLiteral("Reihenfolge")},
      {QStringLiteral("Drucken"), QStringLiteral("drucken")},
      {QStringLiteral("Investition"), QStringLiteral("Investition [€]")},
      {QStringLiteral("Investition Technik"), QStringLiteral("Investition Technik [€]")},
      {QStringLiteral("Wartungsanteil"), QStringLiteral("Wartung [€/a]")},
      {QStringLiteral("Zuschuss einmalig"), QStringLiteral("Zuschuss einmalig [€]")},
      {QStringLiteral("Zuschuss jaehrlich"), QStringLiteral("Zuschuss jährlich [€/a]")},
      {QStringLiteral("Zuschuss Laufzeit"), QStringLiteral("Zuschuss Laufzeit [a]")},
      {QStringLiteral("Kapitalzins"), QStringLiteral("Kapitalzins [%]")},
      {QStringLiteral("KalkZins"), QStringLiteral("kalkulatorischer Zins [%]")},
      {QStringLiteral("GroundLamda"), QStringLiteral("Wärmeleitfähigkeit Erdreich [W/(mK)]")},
      {QStringLiteral("GroundRho"), QStringLiteral("Wärmekapazität Erdreich [kJ/(m³K)]")},
      {QStringLiteral("GroundV"), QStringLiteral("Windgeschwindigkeit [m/s]")},
      {QStringLiteral("Ers_Datum"), QStringLiteral("Erstellt am")},
      {QStringLiteral("Aend_Datum"), QStringLiteral("Geändert am")},
      {QStringLiteral("Baujahr"), QStringLiteral("Baujahr")},
      {QStringLiteral("BHName"), QStringLiteral("Name Kunde")},
      {QStringLiteral("BHVorname"), QStringLiteral("Vorname Kunde")},
      {QStringLiteral("BHPLZ"), QStringLiteral("PLZ Kunde")},
      {QStringLiteral("BHOrt"), QStringLiteral("Ort Kunde")},
      {QStringLiteral("BHStraße"), QStringLiteral("Straße Kunde")},
      {QStringLiteral("Psi"), QStringLiteral("Psi [W/(mK)]")},
      {QStringLiteral("Laenge"), QStringLiteral("Länge [m]")},
      // Constructions: surface resistances, radiation, the U-value corrections and the checks.
      {QStringLiteral("Ai"), QStringLiteral("Rsi [m²K/W]")},
      {QStringLiteral("Aa"), QStringLiteral("Rse [m²K/W]")},
      {QStringLiteral("Absorption"), QStringLiteral("Absorptionsgrad")},
      {QStringLiteral("Abstrahlung"), QStringLiteral("Emissionsgrad")},
      {QStringLiteral("RWert"), QStringLiteral("R-Wert [m²K/W]")},
      {QStringLiteral("RWert pauschal"), QStringLiteral("R-Wert pauschal [m²K/W]")},
      {QStringLiteral("R"), QStringLiteral("R [m²K/W]")},
      {QStringLiteral("RDIN"), QStringLiteral("Rmin DIN 4108-2 [m²K/W]")},
      {QStringLiteral("kkorr"), QStringLiteral("U-Korrektur [W/(m²K)]")},
      {QStringLiteral("Bauteiltyp"), QStringLiteral("Bauteiltyp")},
      {QStringLiteral("Kategorie"), QStringLiteral("Kategorie")},
      {QStringLiteral("Name"), QStringLiteral("Name")},
      {QStringLiteral("Feuchte"), QStringLiteral("Feuchteschutz (Glaser)")},
      {QStringLiteral("Feuchte13788"), QStringLiteral("Feuchteschutz DIN EN ISO 13788")},
      {QStringLiteral("DruckRmin"), QStringLiteral("Rmin drucken")},
      {QStringLiteral("DruckTAV"), QStringLiteral("Temperaturamplitudenverhältnis drucken")},
      {QStringLiteral("Utypisch"), QStringLiteral("typischer U-Wert")},
      {QStringLiteral("UseForRefU"), QStringLiteral("für Referenz-U-Wert")},
      {QStringLiteral("BTNachweisNiedrig"), QStringLiteral("niedrige Innentemperatur")},
      {QStringLiteral("Fri"), QStringLiteral("Rahmenanteil TWD")},
      {QStringLiteral("Anteil FH"), QStringLiteral("Anteil Fußbodenheizung")},
      {QStringLiteral("UseDeltaUg"), QStringLiteral("Korrektur Luftspalte")},
      {QStringLiteral("UseDeltaUf"), QStringLiteral("Korrektur Befestiger")},
      {QStringLiteral("UseDeltaUr"), QStringLiteral("Korrektur Umkehrdach")},
      {QStringLiteral("DeltaUss"), QStringLiteral("Stufe Luftspalte")},
      {QStringLiteral("LamdaF"), QStringLiteral("λ Befestiger [W/(mK)]")},
      {QStringLiteral("Nf"), QStringLiteral("Befestiger je m²")},
      {QStringLiteral("Af"), QStringLiteral("Querschnitt Befestiger")},
      {QStringLiteral("d1"), QStringLiteral("Länge Befestiger in Dämmschicht")},
      {QStringLiteral("KG"), QStringLiteral("Kostengruppe")},
      {QStringLiteral("GWP"), QStringLiteral("GWP")},
      {QStringLiteral("PENRT"), QStringLiteral("PENRT")},
      // Thermal bridges (the captions their columns once carried).
      {QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung")},
      {QStringLiteral("Anzahl"), QStringLiteral("Anzahl")},
      {QStringLiteral("Zone"), QStringLiteral("Zone")},
      {QStringLiteral("Zone innen"), QStringLiteral("Zone innen")},
      {QStringLiteral("Verlust"), QStringLiteral("Verlust [W/K]")},
      {QStringLiteral("WBVFaktor"), QStringLiteral("Psi [W/(mK)]")},
      {QStringLiteral("Psi2"), QStringLiteral("Psi 2 [W/(mK)]")},
      {QStringLiteral("Typ1"), QStringLiteral("Typ 1")},
      {QStringLiteral("Typ2"), QStringLiteral("Typ 2")},
      {QStringLiteral("WBDataUsed"), QStringLiteral("Wärmebrückenberechnung verwenden")},
      {QStringLiteral("InvestitionG"), QStringLiteral("Gesamtkosten [€]")},
      {QStringLiteral("ID"), QStringLiteral("ID")},
      {QStringLiteral("Ausrichtung"), QStringLiteral("Ausrichtung")},
      {QStringLiteral("Typ"), QStringLiteral("Typ")},
      {QStringLiteral("Variante"), QStringLiteral("Variante")},
  };
  return titel;
}

// Values computed from areas and lengths are shown as the reports print them: areas (a formula's
// result, a room drawing's) to two decimals, the frame and panel shares to a tenth, Uw and gtot to
// two decimals (the stored values keep their precision).
struct TGerundet {
  const char* feld;
  const char* format;
};
constexpr std::array<TGerundet, 7> kGerundet = {{{"Flaeche", "0.##"}, {"Anetto", "0.##"}, {"Gesamtflaeche", "0.##"},
                                                  {"Rahmenanteil", "0.#"}, {"Paneelanteil", "0.#"}, {"Uw", "0.##"},
                                                  {"gtot", "0.##"}}};

}  // namespace

QString SpaltenTitel(const QString& field) { return Titel().value(field); }

QString SpaltenTitel(const QString& field, int kind, bool wohnen) {
  QString caption = kind > 100 ? ProjektSpaltenTitel(field, kind) : ModellSpaltenTitel(field, kind, wohnen);
  return caption.isEmpty() ? SpaltenTitel(field) : caption;
}

std::optional<QString> GerundeterWert(const TMemTable& view, int row, const QString& field) {
  for (const auto& [feld, format] : kGerundet) {
    if (field.compare(QLatin1String(feld), Qt::CaseInsensitive) != 0) continue;
    bool ok = false;
    const double v = view.RowValue(row, field).toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return FormatFloat(QString::fromLatin1(format), v);
  }
  return std::nullopt;
}

bool IstInterneSpalte(const TMemField& field) {
  if (IsBlobType(field.DataType()) || IsMemoType(field.DataType())) return true;
  const QString& n = field.FieldName();
  return n.endsWith(QLatin1String("MemoUsed"), Qt::CaseInsensitive) || n.endsWith(QLatin1String("MemoUsedG"), Qt::CaseInsensitive) ||
         n.compare(QLatin1String("GUID"), Qt::CaseInsensitive) == 0 || n.startsWith(QLatin1String("Tavik"), Qt::CaseInsensitive);
}

bool IstInterneSpalte(const TMemField& field, int kind) {
  if (IstInterneSpalte(field)) return true;
  if (kind > 100 ? ProjektSpalteIntern(field.FieldName(), kind) : ModellSpalteIntern(field.FieldName(), kind)) return true;
  // What the room drawing writes into the elements it makes (their line and room), the change
  // marker, the key of the requirement case (chosen by its name on the page), the library
  // references of the life-cycle dialog and the construction wizard's own switches.
  static const QStringList elemente = {QStringLiteral("X1"), QStringLiteral("Y1"), QStringLiteral("X2"), QStringLiteral("Y2"),
                                       QStringLiteral("HRoom"), QStringLiteral("IsOwnedByRoom"), QStringLiteral("RoomSortOrder"),
                                       QStringLiteral("Modified")};
  static const QStringList aufbauten = {QStringLiteral("BTNachweisTyp")};
  static const QStringList fensterAufbauten = {
      QStringLiteral("BTNachweisTyp"),  QStringLiteral("LCAGlasGUID"), QStringLiteral("LCAFrame1GUID"),
      QStringLiteral("LCAFrame2GUID"),  QStringLiteral("LCASunprotectionGUID"), QStringLiteral("LCABeschlagGuid"),
      QStringLiteral("LCAFugeGUID"),    QStringLiteral("CalcFlaechenType"), QStringLiteral("bFixedPfosten")};
  const QStringList* intern = kind == kindFlaechen ? &elemente : kind == kindAufbau ? &aufbauten : kind == kindFAufbau ? &fensterAufbauten : nullptr;
  return intern && intern->contains(field.FieldName(), Qt::CaseInsensitive);
}

void StandardSpalten(TDataGrid& grid, int kind, std::function<bool()> wohnen) {
  grid.DefaultHeader = [kind, wohnen](const QString& field) { return SpaltenTitel(field, kind, wohnen && wohnen()); };
  grid.InternalField = [kind](const TMemField& f) { return IstInterneSpalte(f, kind); };
  for (const auto& [feld, format] : kGerundet)
    grid.SetDisplayText(QLatin1String(feld), [f = QString::fromLatin1(feld)](const TMemTable& view, int row) {
      return GerundeterWert(view, row, f);
    });
}

void SpaltenTitelDerSteuerelemente(TDataGrid& grid, const QWidget& fenster) {
  TMemDataSource* source = grid.DataSource();
  if (!source) source = qobject_cast<TMemDataSource*>(grid.property("PageSource").value<QObject*>());
  if (!source) return;
  QHash<QString, QString> titel;
  for (const TDBLink* link : fenster.findChildren<TDBLink*>()) {
    if (link->DataSource() != source || link->DataField.isEmpty() || titel.contains(link->DataField)) continue;
    QString caption = link->Caption();
    if (caption.isEmpty())
      if (auto* box = qobject_cast<const QAbstractButton*>(link->parent())) caption = box->text();
    caption = caption.remove(QLatin1Char('&')).trimmed();
    if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    caption = caption.simplified();
    if (!caption.isEmpty() && caption != link->DataField) titel.insert(link->DataField, caption);
  }
  if (titel.isEmpty()) return;
  auto vorher = grid.DefaultHeader;
  grid.DefaultHeader = [vorher, titel](const QString& field) {
    const QString caption = vorher ? vorher(field) : QString();
    return caption.isEmpty() ? titel.value(field) : caption;
  };
  // A grid bound already takes the captions at once.
  if (TMemDataSource* bound = grid.DataSource()) {
    grid.SetDataSource(nullptr);
    grid.SetDataSource(bound);
  }
}
