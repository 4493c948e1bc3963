#include "app/project/FlaechenRaster.h"

#include "app/project/Projekt.h"
#include "app/project/SpaltenTitel.h"
#include "dataui/DataGrid.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/tables/PrjTables2.h"
#include "project/tables/ProjektTabellenKinds.h"
#include "shared/NumberFormat.h"

namespace {

const QString kID = QStringLiteral("ID");
const QString kAufbauID = QStringLiteral("AufbauID");

TPrjTables2* Aktiv(TfrmProjekt& w) { return w.Zustand().Slots.Slot(w.Zustand().AktiveVariante()); }

double Zahl(const QVariant& v) {
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? d : 0;
}

// ---- elements ----

// Net area × the construction's value per m² and year; nothing when the construction is missing.
std::optional<double> ElementJahreswert(TPrjTables2& s, const QVariant& aufbauID, double anetto, const QString& field) {
  TMemTable& c = s.CalcAufbauTabelle;
  if (!c.Active() || aufbauID.isNull() || c.Lookup(kID, {aufbauID}, kID).isNull()) return std::nullopt;
  return anetto * Zahl(c.Lookup(kID, {aufbauID}, field));
}

void ElementGrid(TfrmProjekt& w, TDataGrid& g) {
  struct TSpalte {
    const char* name;
    const char* field;
    const char* unit;
  };
  for (const TSpalte& sp : {TSpalte{"GWP [kg/a]", "GWP", " kg/a"}, TSpalte{"Qp,ne [kWh/a]", "PENRT", " kWh/a"}}) {
    const QString field = QLatin1String(sp.field), unit = QLatin1String(sp.unit);
    g.AddShownColumn(QString::fromUtf8(sp.name), QString::fromUtf8(sp.name),
                     [&w, field](const TMemTable& view, int row) -> std::optional<QString> {
                       TPrjTables2* s = Aktiv(w);
                       const double v = s ? ElementJahreswert(*s, view.RowValue(row, kAufbauID), Zahl(view.RowValue(row, QStringLiteral("Anetto"))), field)
                                                .value_or(0)
                                          : 0;
                       return Format(QStringLiteral("%.1f"), {v});
                     });
    g.SetFooter(QString::fromUtf8(sp.name), [&w, field, unit](const TMemTable& view) {
      TPrjTables2* s = Aktiv(w);
      double sum = 0;
      for (int r = 0; s && r < view.RecordCount(); ++r)
        sum += ElementJahreswert(*s, view.RowValue(r, kAufbauID), Zahl(view.RowValue(r, QStringLiteral("Anetto"))), field).value_or(0);
      return Format(QStringLiteral("%.1n"), {sum}) + unit;
    });
  }
  g.SetFooterCount(QStringLiteral("Bauteilname"), [](int n) { return FormatFloat(QStringLiteral("0\" Bauteile\""), n); });
  for (const char* f : {"Flaeche", "Anetto"})
    g.SetFooterSum(QLatin1String(f), [](double sum) { return FormatFloat(QStringLiteral("0.00\" m²\""), sum); });
}

// ---- windows ----

// The window construction of a window that takes its data from it ("Fensterdaten Aufbau
// verwenden"); null when the window keeps its own values.
struct TFensterAufbau {
  bool Verwendet = false;  // the window uses the construction's data
  bool Vorhanden = false;  // and the construction exists
  int FlaechenTyp = 0;
  double Flaeche = 0, Uw = 0;
};

// The variant whose window table a view is (the active one unless the view belongs to another).
TPrjTables2* VarianteDerFenster(TfrmProjekt& w, const TMemTable* view) {
  if (view)
    for (int v = 0; v < 30; ++v)
      if (TPrjTables2* s = w.Zustand().Slots.Slot(v); s && (&s->FensterTabelle == view || &s->CalcFensterTabelle == view)) return s;
  return Aktiv(w);
}

TFensterAufbau AufbauDesFensters(TfrmProjekt& w, bool useStandardUw, const QVariant& aufbauID, const TMemTable* view = nullptr) {
  TFensterAufbau a;
  a.Verwendet = useStandardUw;
  TPrjTables2* s = VarianteDerFenster(w, view);
  if (!useStandardUw || !s || !s->CalcFAufbauTabelle.Active() || aufbauID.isNull()) return a;
  const QVariant v = s->CalcFAufbauTabelle.Lookup(kID, {aufbauID}, QStringLiteral("CalcFlaechenType;Flaeche;Uw"));
  const QVariantList l = v.toList();
  if (v.isNull() || l.size() < 3) return a;
  a.Vorhanden = true;
  a.FlaechenTyp = l[0].toInt();
  a.Flaeche = Zahl(l[1]);
  a.Uw = Zahl(l[2]);
  return a;
}

TFensterAufbau AufbauDerZeile(TfrmProjekt& w, const TMemTable& view, int row) {
  return AufbauDesFensters(w, view.RowValue(row, QStringLiteral("UseStandardUw")).toBool(), view.RowValue(row, kAufbauID));
}

// Total area a window row adds to the footer.
double FensterGesamt(TfrmProjekt& w, const TMemTable& view, int row) {
  const TFensterAufbau a = AufbauDerZeile(w, view, row);
  const double eigene = Zahl(view.RowValue(row, QStringLiteral("Gesamtflaeche")));
  if (!a.Verwendet) return eigene;
  if (!a.Vorhanden) return 0;
  return a.FlaechenTyp == 2 ? a.Flaeche * Zahl(view.RowValue(row, QStringLiteral("Faktor"))) : eigene;
}

QString Fest2(double v) { return Format(QStringLiteral("%.2f"), {v}); }

void FensterGrid(TfrmProjekt& w, TDataGrid& g) {
  g.SetHeaders({{QStringLiteral("Bauteilname"), QStringLiteral("Fenster")},
                {QStringLiteral("Flaeche"), QStringLiteral("Fläche [m²]")},
                {QStringLiteral("Gesamtflaeche"), QStringLiteral("Gesamt [m²]")},
                {QStringLiteral("Uw"), QStringLiteral("Uw [W/(m²K)]")},
                {QStringLiteral("Zone Von"), QStringLiteral("Zone innen")},
                {QStringLiteral("Zone Zu"), QStringLiteral("Zone außen")},
                {QStringLiteral("BauteilNr"), QStringLiteral("zug. Bauteil")},
                {QStringLiteral("RoomID"), QStringLiteral("Raum")},
                {kAufbauID, QStringLiteral("Aufbau")},
                {QStringLiteral("Comment"), QStringLiteral("Kommentar")},
                {QStringLiteral("GWP"), QStringLiteral("GWP [kg/a]")},
                {QStringLiteral("PENRT"), QStringLiteral("Qp,ne [kWh/a]")}});
  const QStringList spalten = {QStringLiteral("Bauteilname"), QStringLiteral("Flaeche"), QStringLiteral("Faktor"), QStringLiteral("Gesamtflaeche"),
                               QStringLiteral("Uw"), QStringLiteral("Ausrichtung"), QStringLiteral("Zone Von"), QStringLiteral("Zone Zu"),
                               QStringLiteral("BauteilNr"), QStringLiteral("RoomID"), kAufbauID, QStringLiteral("SortOrder"), kID,
                               QStringLiteral("UseStandardUw"), QStringLiteral("Comment"), QStringLiteral("GWP"), QStringLiteral("PENRT")};
  g.SetLeadingColumns(spalten);
  // The grid has these columns only (identity, order and construction switch hidden); the
  // window's other fields are edited beside it and stay stored.
  const QStringList verborgen = {QStringLiteral("SortOrder"), kID, QStringLiteral("UseStandardUw")};
  g.InternalField = [spalten, verborgen](const TMemField& f) {
    return !spalten.contains(f.FieldName(), Qt::CaseInsensitive) || verborgen.contains(f.FieldName(), Qt::CaseInsensitive);
  };
  g.SetHiddenFields(g.HiddenFields());
  g.SetEmptyText(QStringLiteral("<Keine Fenster vorhanden>"));
  // A window's own areas show to the decimals of areas, as in the other grids.
  g.SetDisplayText(QStringLiteral("Flaeche"), [&w](const TMemTable& view, int row) -> std::optional<QString> {
    const TFensterAufbau a = AufbauDerZeile(w, view, row);
    if (!a.Verwendet) return GerundeterWert(view, row, QStringLiteral("Flaeche"));
    if (!a.Vorhanden) return QString(QLatin1String(""));
    return a.FlaechenTyp == 2 ? std::optional<QString>(Fest2(a.Flaeche)) : GerundeterWert(view, row, QStringLiteral("Flaeche"));
  });
  g.SetDisplayText(QStringLiteral("Gesamtflaeche"), [&w](const TMemTable& view, int row) -> std::optional<QString> {
    const TFensterAufbau a = AufbauDerZeile(w, view, row);
    if (!a.Verwendet) return GerundeterWert(view, row, QStringLiteral("Gesamtflaeche"));
    if (!a.Vorhanden) return QString(QLatin1String(""));
    return a.FlaechenTyp == 2 ? std::optional<QString>(Fest2(a.Flaeche * Zahl(view.RowValue(row, QStringLiteral("Faktor")))))
                              : GerundeterWert(view, row, QStringLiteral("Gesamtflaeche"));
  });
  g.SetDisplayText(QStringLiteral("Uw"), [&w](const TMemTable& view, int row) -> std::optional<QString> {
    const TFensterAufbau a = AufbauDerZeile(w, view, row);
    if (!a.Verwendet) return std::nullopt;
    return a.Vorhanden ? Fest2(a.Uw) : QString(QLatin1String(""));
  });
  // The Uw column sorts by the Uw it shows.
  g.SetSortValue(QStringLiteral("Uw"), [&w](const TMemTable& view, const TMemRow& values) -> QVariant {
    const bool useStd = view.ValueIn(values, QStringLiteral("UseStandardUw")).toBool();
    if (!useStd) return view.ValueIn(values, QStringLiteral("Uw"));
    const TFensterAufbau a = AufbauDesFensters(w, true, view.ValueIn(values, kAufbauID), &view);
    return a.Vorhanden ? QVariant(a.Uw) : QVariant();
  });
  g.SetFooterCount(QStringLiteral("Bauteilname"), [](int n) { return FormatFloat(QStringLiteral("0\" Fenstertypen\""), n); });
  g.SetFooterSum(QStringLiteral("Faktor"), [](double sum) { return FormatFloat(QStringLiteral("0"), sum); });
  g.SetFooter(QStringLiteral("Gesamtflaeche"), [&w](const TMemTable& view) {
    double sum = 0;
    for (int r = 0; r < view.RecordCount(); ++r) sum += FensterGesamt(w, view, r);
    return Format(QStringLiteral("%.1n m²"), {sum});
  });
  // As the element grid's sums: "0,0 kg/a" for nothing (a '#.0' picture would show ",0").
  g.SetFooterSum(QStringLiteral("GWP"), [](double sum) { return Format(QStringLiteral("%.1n kg/a"), {sum}); });
  g.SetFooterSum(QStringLiteral("PENRT"), [](double sum) { return Format(QStringLiteral("%.1n kWh/a"), {sum}); });
}

}  // namespace

void InstallFlaechenRaster(TfrmProjekt& w) {
  if (TDataGrid* g = w.Grid(kindFlaechen)) ElementGrid(w, *g);
  if (TDataGrid* g = w.Grid(kindFenster)) FensterGrid(w, *g);
}
