/*
 * Writes the materials chapter of a life-cycle report: which data set each building layer, window
 * part and device is matched to, and the GWP and non-renewable primary energy that follow, split
 * into modules. WriteLCAMaterials checks the variant and runs one TLCAKapitel, whose Run calls the
 * sections in their printed order. A section walks the variant's tables, looks up each data set in
 * the shared material table, collects rows in a TTabelle and sends it to the report writer. The
 * tables keep one cursor each, and their filters and sorting outlast a section, so lookups and
 * sections depend on their order.
 */
#include "report/lca/LCAMaterialien.h"

#include "components/physics/Aufbau.h"
#include "components/physics/LayerData.h"
#include "kernel/model/KernelBuilding.h"
#include "report/tables/ValueTable.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

namespace {

// A filter set on a table for one walk, switched off again at the end.
struct TFilterWalk {
  // Held by reference, so the table must outlive the walk.
  TMemTable& t;
  TFilterWalk(TMemTable& table, const QString& expression) : t(table) {
    // The old filter goes off before the expression is replaced, and the new one takes effect only
    // with the last call.
    t.SetFiltered(false);
    t.SetFilter(expression);
    t.SetFiltered(true);
  }
  // The filter ends with the enclosing block. That is why the walks below stand in their own
  // braces: code after the block sees the table unfiltered again, even when the walk ends with an
  // exception.
  ~TFilterWalk() { t.SetFiltered(false); }
};

// Reads a field of the row the cursor stands on. A field that does not exist and a field that is
// null both give an empty string, so a misspelt field name shows up as a blank and not as an
// error. Num, Int and Bool follow the same rule with 0 and false.
QString Str(const TMemTable& t, const char* f) {
  const TMemField* x = t.FindField(QString::fromLatin1(f));
  return x && !x->IsNull() ? x->AsString() : QString();
}
double Num(const TMemTable& t, const char* f) {
  const TMemField* x = t.FindField(QString::fromLatin1(f));
  return x && !x->IsNull() ? x->AsFloat() : 0.0;
}
int Int(const TMemTable& t, const char* f) {
  const TMemField* x = t.FindField(QString::fromLatin1(f));
  return x && !x->IsNull() ? x->AsInteger() : 0;
}
bool Bool(const TMemTable& t, const char* f) {
  const TMemField* x = t.FindField(QString::fromLatin1(f));
  return x && !x->IsNull() && x->AsBoolean();
}

// Number of replacements in 50 years, by integer division. Taking 49 instead of 50 keeps a
// replacement due exactly at the end from counting: a life of 50 years gives 0, 25 gives 1, 20
// gives 2 and 10 gives 4. A life of 0 counts as 50 and avoids a division by zero.
int Zyklen(int nd) { return 49 / (nd == 0 ? 50 : nd); }

// A value table of the chapter, collected row by row.
struct TTabelle {
  // The column lists run in parallel: entry c of Heads, Units, Widths, Aligns, Decimals, Sums,
  // Greys and Cols describes the same column. Whoever inserts a column by hand must touch all
  // eight.
  QString Name, Heading, Caption, LabelHead;
  QStringList Heads, Units;
  QList<double> Widths;
  QList<int> Aligns, Decimals;
  QList<bool> Sums, Greys;
  QStringList Rows;
  QList<VArray> Cols;

  // Declare all columns before the first Zeile. A column added later starts empty and would be
  // shorter than Rows.
  void Spalte(const QString& head, const QString& unit, int decimals, bool sum, double width, int align = 1, bool grey = false) {
    Heads << head;
    Units << unit;
    Decimals << decimals;
    Sums << sum;
    Widths << width;
    Aligns << align;
    Greys << grey;
    Cols << VArray();
  }
  void Zeile(const QString& label, const QVariantList& values) {
    Rows << label;
    // Missing values are filled with an empty QVariant, so every column stays as long as Rows;
    // values beyond the last column are dropped.
    for (int c = 0; c < Cols.size(); ++c) Cols[c] << (c < values.size() ? values[c] : QVariant());
  }
  void Schreiben(TAusgabeWriter& A) const {
    WriteValueTable(A.OutputMode, A, Name, Heading, {}, Caption, LabelHead, Heads, Units, Widths, Aligns, Rows, Cols, Decimals, Sums,
                    Greys, true);
  }
};

class TLCAKapitel {
 public:
  TLCAKapitel(TLCAKontext& k, int V, int item) : k_(k), A_(k.A), V_(V), item_(QString::number(item)) {
    // The caller has to set every pointer in Tabellen, as TTabellen::Von does, because the
    // sections dereference them directly. The types table and the energy-carrier table are
    // optional and are tested where they are used.
    if (!k.Tabellen || !k.Tabellen->Aufbau || !k.Tabellen->QNGMaterials) throw EInternException(QStringLiteral("Interner Fehler: die Tabellen der Variante fehlen"));
    if (!k.QNGMaterialTabelle) throw EInternException(QStringLiteral("Interner Fehler: die QNG-Materialtabelle fehlt"));
    // Points into the stores, which must therefore outlive the chapter. V is used as an index
    // here, so its range has to be checked before construction.
    l_ = &k.Stores.PCommonDaten[V].LCADaten;
  }

  void Run();

 private:
  TLCAKontext& k_;
  TAusgabeWriter& A_;
  int V_;
  QString item_;
  const TLCADaten* l_ = nullptr;

  // Progress is optional: without a callback the step does nothing.
  void Schritt() {
    if (k_.Schritt) k_.Schritt();
  }
  // The text goes in as an argument of "%s", so a percent sign inside it is printed and not read
  // as a format.
  void Ueberschrift(const QString& text) { A_.TFastAddF(11, afsBold, QStringLiteral("%s"), {text}); }
  void Fussnote(const QString& text) { A_.TFastAddF(7, 0, QStringLiteral("%s"), {text}); }
  // Positions the material table on a data set; false when it is not there.
  bool Datensatz(const QString& guid) {
    // An empty GUID fails without a lookup. A successful call moves the cursor of the shared
    // material table, and DatensatzLabel as well as direct reads of "Dichte" or "Einheit" refer to
    // that row until the next call. Read everything needed from one data set before asking for
    // another.
    return !guid.isEmpty() && k_.QNGMaterialTabelle->Locate(QStringLiteral("GUID"), QVariant(guid), loCaseInsensitive);
  }
  QString DatensatzLabel() { return Str(*k_.QNGMaterialTabelle, "Code") + QLatin1Char(' ') + Str(*k_.QNGMaterialTabelle, "Bezeichnung"); }
  // Moves the cursor of the types table; without that table, or without a row for the type, the
  // text falls back to "unbekannt".
  QString Typtext(int typ) {
    if (k_.QNGTypesTabelle && k_.QNGTypesTabelle->Locate(QStringLiteral("Typ"), typ)) return Str(*k_.QNGTypesTabelle, "Bezeichnung");
    return QStringLiteral("unbekannt");
  }
  // Calculates the construction in the current row of the table, so the caller must position it
  // first. Without a source of building materials the calculation is skipped and just the name,
  // cut to 80 characters, and the ID are filled in.
  TBTDaten Berechne(TMemTable& aufbau) {
    TBTDaten bt;
    bt.Name = Str(aufbau, "Bauteilname").left(80);
    bt.ID = Int(aufbau, "ID");
    if (!k_.Bauteile || !k_.Bauteile->Baustoffe) return bt;
    TAufbauOptionen opt;
    opt.DiffKlima = k_.Bauteile->DiffKlima;
    opt.DiffKlima2 = k_.Bauteile->DiffKlima2;
    opt.bBestand = k_.Daten.Optionen.Aenderung;
    opt.LCAVersion = 1;
    CalcAufbau(AufbauZeileFromTable(aufbau), bt, opt, *k_.Bauteile->Baustoffe, k_.Bauteile->QNG);
    return bt;
  }
  // Creates the column set shared by the GWP and primary-energy tables: five modules, then their
  // sum. Module D is greyed because it is informative and not part of that sum. Values for a row
  // come from Module, which delivers them in the same order.
  static TTabelle Paar(bool gwp, const QString& name, const QString& labelHead, const QString& unit, int decimals) {
    TTabelle t;
    t.Name = name;
    t.Caption = gwp ? QStringLiteral("Zusammenstellung GWP") : QStringLiteral("Zusammenstellung Q|Dp|D,|Dn|De");
    t.LabelHead = labelHead;
    for (const char* m : {"A1-3", "B4", "C3", "C4", "D"})
      t.Spalte(QString::fromLatin1(m), unit, decimals, true, 1.6, 1, QLatin1String(m) == QLatin1String("D"));
    t.Spalte(gwp ? QStringLiteral("|SS GWP") : QStringLiteral("|SS Q|Dp|D,|Dn|De"), unit, decimals, true, 1.6);
    return t;
  }
  static QVariantList Module(const std::array<double, 5>& m) {
    // Appends the sum of the first four modules and leaves out D: 10, 2, 1, 3 and -4 give a sum of
    // 16, not 12.
    return {m[0], m[1], m[2], m[3], m[4], m[0] + m[1] + m[2] + m[3]};
  }

  void Einleitung();
  void Aufbauten();
  void Bauteile();
  void Fensteraufbauten();
  void Fenster();
  void Projektsummen();
  void Einzelprozesse();
  void Positionen();
  void Massen();
  void Kaeltemittel();
  void Fotovoltaik();
  void Energietraeger();
};

void TLCAKapitel::Einleitung() {
  A_.TAddB(QStringLiteral("Die nachfolgenden Berechnungen und Zusammenstellungen erfolgen nach den Regeln des QNG und BEG 2023.\r"));
  A_.TAddB(QStringLiteral("Es wird hierbei die für das BEG verbindlich vorgegebene Material- und Gerätetabelle berücksichtigt.\r\r"));
  A_.TAdd(QStringLiteral("Die Werte der Modulgruppe D werden informativ ausgegeben, aber in der Summe nicht berücksichtigt.\r\r"));
  A_.TAdd(QStringLiteral("(QNG Stand Siegeldokumente vom 19.07.24; Rechenwerttabelle Version 1.3 vom 27.03.24)\r\r\r"));
  // This heading belongs to the tables of Aufbauten, which prints none of its own, so that section
  // has to follow directly.
  Ueberschrift(QStringLiteral("Materialzuordnung der Bauteilaufbauten\r"));
}

// Writes four tables for each construction in use: the layers with their matched data sets, the
// quantities, and the GWP and primary-energy values per m². The first table is built from the
// stored layers, the other three from the result of Berechne.
void TLCAKapitel::Aufbauten() {
  TMemTable& au = *k_.Tabellen->Aufbau;
  TMemTable& fl = *k_.Tabellen->Flaechen;
  if (au.IsEmpty()) return;
  for (au.First(); !au.Eof(); au.Next()) {
    const int id = Int(au, "ID");
    // Serves as a test of use: a construction that no area refers to is left out of the report.
    if (!fl.Locate(QStringLiteral("AufbauID"), id)) continue;
    const TBTDaten bt = Berechne(au);
    int kg = k_.KostengruppeTyp ? k_.KostengruppeTyp(Int(au, "Bauteiltyp")) : -1;
    // 999 and negative numbers mean that the component type gives no usable cost group; the one
    // stored with the construction is taken instead.
    if (kg == 999 || kg < 0) kg = Int(au, "KG");
    bool fussnote = false, inhomogen = false;
    // The layer memo is read once for the construction, not once per layer.
    const TLayerList layers = GetLayersFromJSON(Str(au, "BSTMemo").trimmed());
    for (const TLayerData& layer : layers)
      if (layer.Typ == ltInhomogenSenkrecht || layer.Typ == ltInhomogenWagrecht) inhomogen = true;
    TTabelle t;
    t.Name = QStringLiteral("btblca") + item_ + QLatin1Char('_') + QString::number(id);
    t.Heading = Str(au, "Bauteilname") + QStringLiteral(" (KG ") + QString::number(kg) + QLatin1Char(')');
    t.LabelHead = QStringLiteral("Baustoff");
    t.Spalte(QStringLiteral("Dicke"), QStringLiteral("cm"), 2, false, 1.6);
    // In a construction without inhomogeneous layers the width and spacing columns stay, with
    // blank heads, so that the five values of a material row keep their places.
    t.Spalte(inhomogen ? QStringLiteral("Breite") : QString(), inhomogen ? QStringLiteral("cm") : QString(), 2, false, 1.6);
    t.Spalte(inhomogen ? QStringLiteral("Abstand") : QString(), inhomogen ? QStringLiteral("cm") : QString(), 2, false, 1.6);
    t.Spalte(QStringLiteral("Zuordnung QNG Material"), QString(), 0, false, 6.0, 0);
    t.Spalte(QStringLiteral("Dichte"), QStringLiteral("kg/m³"), 0, false, 1.6);
    // Writes the row for material m of a layer (0, or 1 for the second material of an
    // inhomogeneous layer). If that material is split over two data sets, a second row without a
    // label follows for the other share.
    auto material = [&](const TLayerData& layer, int m, const QString& dicke, const QVariant& breite, const QVariant& abstand) {
      const TBSTData& d = layer.BSTData[size_t(m)];
      QString label = k_.Baustoff ? k_.Baustoff(d.GUID) : QString();
      // Existing layers are marked only outside new-building mode. The flag set here prints the
      // footnote below the table, so asterisk and footnote appear together.
      if (!k_.BEGNeubau && d.QNG_ExistingLayer) {
        label += QLatin1Char('*');
        fussnote = true;
      }
      if (Datensatz(d.QNG_GUID1)) {
        QString text = DatensatzLabel();
        // QNG_Fract is the share of the second data set. With 0.3 this row shows 70.0 Vol.% and
        // the next one 30.0 Vol.%; with a single data set no percentage is shown.
        if (!d.QNG_GUID2.isEmpty() && d.QNG_Fract > 0.00001) text += Format(QStringLiteral(" (%.1f Vol.%%)"), {(1 - d.QNG_Fract) * 100.0});
        // Must be read before the lookup of the second data set, which moves the cursor off this
        // row.
        const QString dichte = Str(*k_.QNGMaterialTabelle, "Dichte");
        t.Zeile(label, {dicke, breite, abstand, text, dichte});
        if (Datensatz(d.QNG_GUID2))
          t.Zeile(QString(), {QVariant(), QVariant(), QVariant(), DatensatzLabel() + Format(QStringLiteral(" (%.1f Vol.%%)"), {d.QNG_Fract * 100.0}),
                              Str(*k_.QNGMaterialTabelle, "Dichte")});
      } else {
        t.Zeile(label, {dicke, breite, abstand, QStringLiteral("keine Zuordnung"), QVariant()});
      }
    };
    for (const TLayerData& layer : layers) {
      // A thermal boundary is only a marker in the layer list and gets no row.
      if (layer.Typ == ltThermischeGrenze) continue;
      const bool inh = layer.Typ == ltInhomogenSenkrecht || layer.Typ == ltInhomogenWagrecht;
      // A layer of variable thickness is shown with the mean thickness from the calculation.
      // Dividing by 10 turns mm into the cm of the column head: 145 becomes 14.50.
      const double dicke = layer.Typ == ltVariabel ? bt.D_mean / 10.0 : layer.Dicke / 10.0;
      // The first material fills the gap between the members of the second. With a spacing of 625
      // and a width of 80 it is 54.50 cm wide, and the second row shows a width of 8 and a spacing
      // of 62.5.
      material(layer, 0, Format(QStringLiteral("%.2f"), {dicke}),
               inh ? QVariant(Format(QStringLiteral("%1.2f"), {(layer.Abstand - layer.Breite) / 10.0})) : QVariant(), QVariant());
      // The thickness stays empty here because both materials lie in the same layer and the row
      // above already shows it.
      if (inh) material(layer, 1, QString(), layer.Breite / 10.0, layer.Abstand / 10.0);
    }
    t.Schreiben(A_);
    if (fussnote)
      Fussnote(QStringLiteral("*) Bauteilschicht ist Bestand im Gebäude und wird bei den Modulen A1-A3 nicht berücksichtigt. Bei regenerativen "
                              "Prozessanteilen wird auch Modul C nicht berücksichtigt.\r"));
    // Quantities of the data sets and the module values per m².
    TTabelle q;
    q.Name = QStringLiteral("btblca1") + item_ + QLatin1Char('_') + QString::number(id);
    q.LabelHead = QStringLiteral("Baustoff");
    q.Spalte(QStringLiteral("Volumen"), QStringLiteral("m³/m²"), 3, false, 1.8);
    q.Spalte(QStringLiteral("Masse"), QStringLiteral("kg/m²"), 2, true, 1.8);
    q.Spalte(QStringLiteral("Nutzungsdauer"), QStringLiteral("a"), 0, false, 2.4);
    q.Spalte(QStringLiteral("Zyklen"), QStringLiteral("-"), 0, false, 1.8);
    q.Spalte(QStringLiteral("Faktor"), QStringLiteral("-"), 3, false, 1.8);
    TTabelle g = Paar(true, QStringLiteral("btblcagwp") + item_ + QLatin1Char('_') + QString::number(id), QStringLiteral("Baustoff"),
                      QStringLiteral("kg/m²"), 2);
    TTabelle p = Paar(false, QStringLiteral("btblcapenrt") + item_ + QLatin1Char('_') + QString::number(id), QStringLiteral("Baustoff"),
                      QStringLiteral("kWh/m²"), 2);
    QString gruende;
    // Bounded by both lists, since the results come from the calculation and the layers from the
    // memo, and their lengths need not agree.
    for (size_t li = 0; li < bt.QNGData.size() && li < layers.size(); ++li) {
      const TQNGLayerData& d = bt.QNGData[li];
      // Each layer has four data-set slots; empty ones and those not found in the material table
      // give no row in any of the three tables, which keeps their rows matched.
      for (int s = 0; s < 4; ++s) {
        if (d.GUID[size_t(s)].isEmpty() || !Datensatz(d.GUID[size_t(s)])) continue;
        const QString label = DatensatzLabel();
        // Volume per m² of component: a geometric share of 0.9, a thickness of 0.2 m and a
        // fraction of 0.5 give 0.09 m³/m². At a density of 500 kg/m³ the mass column then shows 45
        // kg/m².
        const double vol = double(d.GeoAnteil[size_t(s)]) * d.Dicke * d.Fract[size_t(s)];
        // 0 stands for no stated service life; the table shows the 50 years that Zyklen also
        // assumes.
        const int nd = d.ND[size_t(s)] == 0 ? 50 : d.ND[size_t(s)];
        q.Zeile(label, {vol, Num(*k_.QNGMaterialTabelle, "Dichte") * vol, nd, Zyklen(nd), double(d.Faktor[size_t(s)])});
        // The ten values hold GWP in 0 to 4 and primary energy in 5 to 9, each in the order A1-3,
        // B4, C3, C4, D.
        const auto& w = d.Werte[size_t(s)];
        g.Zeile(label, Module({w[0], w[1], w[2], w[3], w[4]}));
        p.Zeile(label, Module({w[5], w[6], w[7], w[8], w[9]}));
        // There are two reasons per layer for four slots, so they are tied to slots 0 and 2.
        // Collecting them in every round would print them twice.
        if (s == 0 && !d.NDAbweichung[0].trimmed().isEmpty()) gruende += d.NDAbweichung[0].trimmed() + QStringLiteral("\r\n");
        if (s == 2 && !d.NDAbweichung[1].trimmed().isEmpty()) gruende += d.NDAbweichung[1].trimmed() + QStringLiteral("\r\n");
      }
    }
    q.Schreiben(A_);
    if (!gruende.isEmpty()) {
      A_.TAdd(QStringLiteral("Begründungen zu Abweichungen von den Nutzungsdauern gegenüber den Vorgaben des QNG:\r\n"));
      A_.TAdd(gruende);
    }
    g.Schreiben(A_);
    p.Schreiben(A_);
  }
  Schritt();
}

// Runs over the areas twice, first for GWP in kg, then for primary energy in kWh. Each row
// multiplies the construction's values per m² by the net area.
void TLCAKapitel::Bauteile() {
  A_.TAddX();
  Ueberschrift(QStringLiteral("Zusammenstellung GWP und Q|Dp|D,|Dn|De der Bauteile\r"));
  TMemTable& au = *k_.Tabellen->Aufbau;
  TMemTable& fl = *k_.Tabellen->Flaechen;
  for (bool gwp : {true, false}) {
    TTabelle t;
    t.Name = (gwp ? QStringLiteral("bflcagwp") : QStringLiteral("bflcapenrt")) + item_;
    t.Caption = gwp ? QStringLiteral("Zusammenstellung GWP") : QStringLiteral("Zusammenstellung Q|Dp|D,|Dn|De");
    t.LabelHead = QStringLiteral("Bauteil");
    const QString unit = gwp ? QStringLiteral("kg") : QStringLiteral("kWh");
    t.Spalte(QStringLiteral("Fläche"), QStringLiteral("m²"), 2, false, 1.6);
    for (const char* m : {"A1-3", "B4", "C3", "C4", "D"})
      t.Spalte(QString::fromLatin1(m), unit, 0, true, 1.6, 1, QLatin1String(m) == QLatin1String("D"));
    t.Spalte(gwp ? QStringLiteral("|SS GWP") : QStringLiteral("|SS Q|Dp|D,|Dn|De"), unit, 0, true, 1.6);
    if (!fl.IsEmpty())
      for (fl.First(); !fl.Eof(); fl.Next()) {
        // Also positions the construction table on the row that Berechne reads next; an area
        // without a construction is skipped.
        if (!au.Locate(QStringLiteral("ID"), Int(fl, "AufbauID"))) continue;
        const TBTDaten bt = Berechne(au);
        const double a = Num(fl, "Anetto");
        const std::array<double, 5> m =
            gwp ? std::array<double, 5>{bt.SumQNGGWPA1_A3, bt.SumQNGGWPB4, bt.SumQNGGWPC3, bt.SumQNGGWPC4, bt.SumQNGGWPD}
                : std::array<double, 5>{bt.SumQNGPENRTA1_A3, bt.SumQNGPENRTB4, bt.SumQNGPENRTC3, bt.SumQNGPENRTC4, bt.SumQNGPENRTD};
        QVariantList row{a};
        // From per m² to the whole area: 12.5 kg/m² on 20 m² gives 250 kg. The sum after it again
        // leaves out module D.
        for (double v : m) row << v * a;
        row << (m[0] + m[1] + m[2] + m[3]) * a;
        t.Zeile(Str(fl, "Bauteilname"), row);
      }
    t.Schreiben(A_);
    Schritt();
  }
}

// Writes four tables for each window construction in use. Unlike the opaque constructions, nothing
// is calculated here: quantities and module values come ready from the construction's positions.
void TLCAKapitel::Fensteraufbauten() {
  A_.TAddX();
  Ueberschrift(QStringLiteral("Materialzuordnung der Fensteraufbauten\r"));
  TMemTable& fa = *k_.Tabellen->FAufbau;
  TMemTable& fe = *k_.Tabellen->Fenster;
  TMemTable& qf = *k_.Tabellen->QNGFPositions;
  qf.SortOn(QStringLiteral("Code"));
  if (!fa.IsEmpty())
    for (fa.First(); !fa.Eof(); fa.Next()) {
      const int id = Int(fa, "ID");
      if (!fe.Locate(QStringLiteral("AufbauID"), id)) continue;
      bool fussnote = false;
      // Limits the positions to this construction. The previous round leaves its filter switched
      // on, so it is taken off before the expression changes.
      qf.SetFiltered(false);
      qf.SetFilter(QStringLiteral("AufbauID = %1").arg(id));
      qf.SetFiltered(true);
      const QString caption = Format(QStringLiteral("Fensteraufbau: %s  "), {Str(fa, "Bauteilname")});
      // The description is split over two tables, both with one row per data set in the same
      // order.
      TTabelle t1, t2;
      t1.Name = QStringLiteral("falca1") + item_ + QLatin1Char('_') + QString::number(id);
      t2.Name = QStringLiteral("falca2") + item_ + QLatin1Char('_') + QString::number(id);
      t1.Caption = t2.Caption = caption;
      t1.Spalte(QStringLiteral("Typ"), QStringLiteral("-"), 0, false, 2.2);
      t1.Spalte(QStringLiteral("Einheit"), QStringLiteral("-"), 0, false, 1.8);
      t1.Spalte(QStringLiteral("Nutzungsdauer"), QStringLiteral("a"), 0, false, 2.4);
      t1.Spalte(QStringLiteral("Zyklen"), QStringLiteral("-"), 0, false, 1.8);
      t2.Spalte(QStringLiteral("Faktor"), QStringLiteral("-"), 3, false, 1.8);
      t2.Spalte(QStringLiteral("Bezugsgröße"), QStringLiteral("-"), 0, false, 3.2);
      t2.Spalte(QStringLiteral("Volumen"), QStringLiteral("m³/m²"), 0, false, 1.8);
      t2.Spalte(QStringLiteral("Masse"), QStringLiteral("kg/m²"), 0, false, 2.8);
      TTabelle g = Paar(true, QStringLiteral("fflcagwp") + item_, QStringLiteral("Baustoff"), QStringLiteral("kg/m²"), 2);
      TTabelle p = Paar(false, QStringLiteral("fflcapenrt") + item_, QStringLiteral("Baustoff"), QStringLiteral("kWh/m²"), 2);
      if (!qf.IsEmpty())
        for (qf.First(); !qf.Eof(); qf.Next()) {
          if (!Datensatz(Str(qf, "GUID"))) continue;
          const QString label = DatensatzLabel();
          const QString einheit = Str(*k_.QNGMaterialTabelle, "Einheit");
          const int typ = Int(qf, "Typ");
          QString bezug = QStringLiteral("unbekannt");
          // The reference quantity has two wordings in the types table; a non-zero
          // MassCalculationMode selects the absolute one.
          if (k_.QNGTypesTabelle && k_.QNGTypesTabelle->Locate(QStringLiteral("Typ"), typ))
            bezug = Str(*k_.QNGTypesTabelle, Int(qf, "MassCalculationMode") != 0 ? "AbsBezug" : "Bezug");
          const int nd = Int(qf, "ND") == 0 ? 50 : Int(qf, "ND");
          // As with the layers, existing parts are marked only outside new-building mode, and one
          // of them is enough to call for the footnote.
          const bool existing = !k_.BEGNeubau && Bool(qf, "ExistingLayer");
          fussnote = fussnote || existing;
          t1.Zeile(label + (existing ? QStringLiteral("*") : QString()), {Typtext(typ), einheit, nd, Zyklen(nd)});
          // Quantities below 0.0001 are printed as a dash, so a part without a volume or mass does
          // not look like a measured zero.
          const double vol = Num(qf, "Volume"), mass = Num(qf, "Mass");
          t2.Zeile(label, {Num(qf, "Faktor"), bezug, vol < 0.0001 ? QStringLiteral("-") : Format(QStringLiteral("%.3n"), {vol}),
                           mass < 0.0001 ? QStringLiteral("-") : Format(QStringLiteral("%.3n"), {mass})});
          g.Zeile(label, Module({Num(qf, "GWP_A13"), Num(qf, "GWP_B4"), Num(qf, "GWP_C3"), Num(qf, "GWP_C4"), Num(qf, "GWP_D")}));
          p.Zeile(label, Module({Num(qf, "PENRT_A13"), Num(qf, "PENRT_B4"), Num(qf, "PENRT_C3"), Num(qf, "PENRT_C4"), Num(qf, "PENRT_D")}));
        }
      t1.Schreiben(A_);
      if (fussnote) Fussnote(QStringLiteral("*) Bauteilschicht ist Bestand im Gebäude und wird bei den Modulen A1-A3 nicht berücksichtigt.\r"));
      t2.Schreiben(A_);
      g.Schreiben(A_);
      p.Schreiben(A_);
      // Refers to the two tables written just before it, so nothing may be written in between.
      Fussnote(QStringLiteral("Die Werte der beiden vorstehenden Tabellen beziehen sich jeweils auf die Fensterfläche.\r"));
    }
  Schritt();
}

// Writes one row per window, once for GWP and once for primary energy, adding up the positions of
// its construction multiplied by area and count.
void TLCAKapitel::Fenster() {
  Schritt();
  A_.TAddX();
  Ueberschrift(QStringLiteral("Zusammenstellung GWP und Q|Dp|D,|Dn|De der Fenster\r"));
  TMemTable& fa = *k_.Tabellen->FAufbau;
  TMemTable& fe = *k_.Tabellen->Fenster;
  TMemTable& qf = *k_.Tabellen->QNGFPositions;
  for (bool gwp : {true, false}) {
    TTabelle t;
    t.Name = (gwp ? QStringLiteral("bflcagwp") : QStringLiteral("bflcapenrt")) + item_;
    t.Caption = gwp ? QStringLiteral("Zusammenstellung GWP") : QStringLiteral("Zusammenstellung Q|Dp|D,|Dn|De");
    t.LabelHead = QStringLiteral("Fenster");
    const QString unit = gwp ? QStringLiteral("kg") : QStringLiteral("kWh");
    t.Spalte(QStringLiteral("Fläche"), QStringLiteral("m²"), 2, false, 1.6);
    t.Spalte(QStringLiteral("Anzahl"), QStringLiteral("-"), 0, false, 1.6);
    for (const char* m : {"A1-3", "B4", "C3", "C4", "D"})
      t.Spalte(QString::fromLatin1(m), unit, 0, true, 1.6, 1, QLatin1String(m) == QLatin1String("D"));
    t.Spalte(gwp ? QStringLiteral("|SS GWP") : QStringLiteral("|SS Q|Dp|D,|Dn|De"), unit, 0, true, 1.6);
    // The order of the field names fixes the module order of m: D has to stay last, because the
    // sum takes the first four entries.
    static const char* const gf[] = {"GWP_A13", "GWP_B4", "GWP_C3", "GWP_C4", "GWP_D"};
    static const char* const pf[] = {"PENRT_A13", "PENRT_B4", "PENRT_C3", "PENRT_C4", "PENRT_D"};
    if (!fe.IsEmpty())
      for (fe.First(); !fe.Eof(); fe.Next()) {
        if (!fa.Locate(QStringLiteral("ID"), Int(fe, "AufbauID"))) continue;
        qf.SetFiltered(false);
        // The lookup above has placed the construction table on this window's construction, whose
        // ID selects the positions.
        qf.SetFilter(QStringLiteral("AufbauID = %1").arg(Int(fa, "ID")));
        qf.SetFiltered(true);
        std::array<double, 5> m{};
        // The construction's own area replaces the window's only if the window uses the standard
        // U-value and the construction has area type 2.
        const double a = Bool(fe, "UseStandardUw") && Int(fa, "CalcFlaechenType") == 2 ? Num(fa, "Flaeche") : Num(fe, "Flaeche");
        const TMemField* f = fe.FindField(QStringLiteral("Faktor"));
        // A missing factor means one window. Reading it with Int would give 0 and wipe out the
        // window's values.
        const int n = f && !f->IsNull() ? f->AsInteger() : 1;
        if (!qf.IsEmpty())
          for (qf.First(); !qf.Eof(); qf.Next())
            for (int i = 0; i < 5; ++i) m[size_t(i)] += n * a * Num(qf, gwp ? gf[i] : pf[i]);
        QVariantList row{a, n};
        for (double v : m) row << v;
        // The addition binds tighter than the stream operator, so one value, the sum without D, is
        // appended.
        row << m[0] + m[1] + m[2] + m[3];
        t.Zeile(Str(fe, "Bauteilname"), row);
      }
    t.Schreiben(A_);
    Schritt();
  }
}

// Lists the building materials of the whole project by data set, without any multiplication: the
// materials table already holds project totals.
void TLCAKapitel::Projektsummen() {
  A_.InsertPageBreak();
  Ueberschrift(QStringLiteral("Zusammenstellung GWP und Q|Dp|D,|Dn|De Bauteile und Fenster Gesamtprojekt\r"));
  TMemTable& m = *k_.Tabellen->QNGMaterials;
  m.SortOn(QStringLiteral("Code"));
  for (bool gwp : {true, false}) {
    TTabelle t = Paar(gwp, (gwp ? QStringLiteral("lcaqnggwp") : QStringLiteral("lcaqngpenrt")) + item_, QStringLiteral("Baustoff"),
                      gwp ? QStringLiteral("kg") : QStringLiteral("kWh"), 0);
    // Puts volume and mass in front of the columns made by Paar. Each prepend lands at the front,
    // so mass goes first and volume ends up leftmost. All eight lists need both entries, and
    // before the first row is added.
    t.Heads.prepend(QStringLiteral("Masse"));
    t.Heads.prepend(QStringLiteral("Volumen"));
    t.Units.prepend(QStringLiteral("kg"));
    t.Units.prepend(QStringLiteral("m³"));
    t.Decimals.prepend(0);
    t.Decimals.prepend(2);
    for (QList<bool>* l : {&t.Sums, &t.Greys}) l->prepend(false), l->prepend(false);
    t.Widths.prepend(1.6), t.Widths.prepend(1.6);
    t.Aligns.prepend(1), t.Aligns.prepend(1);
    t.Cols.prepend(VArray()), t.Cols.prepend(VArray());
    {
      // Takes types 1 to 29. Types 30 to 50 except 40 belong to Positionen, and 99 to
      // Energietraeger.
      TFilterWalk w(m, QStringLiteral("(Typ = 1) or ((Typ >= 2) and (Typ < 30))"));
      if (!m.IsEmpty())
        for (m.First(); !m.Eof(); m.Next()) {
          if (!Datensatz(Str(m, "UUID"))) continue;
          const double vol = Num(m, "Volume"), mass = Num(m, "Mass");
          QVariantList row{vol < 0.0001 ? QStringLiteral("-") : Format(QStringLiteral("%.1n"), {vol}),
                           mass < 0.0001 ? QStringLiteral("-") : Format(QStringLiteral("%.0n"), {mass})};
          const char* const gf[] = {"GWP_A13", "GWP_B4", "GWP_C3", "GWP_C4", "GWP_D"};
          const char* const pf[] = {"PENRT_A13", "PENRT_B4", "PENRT_C3", "PENRT_C4", "PENRT_D"};
          std::array<double, 5> v{};
          for (int i = 0; i < 5; ++i) v[size_t(i)] = Num(m, gwp ? gf[i] : pf[i]);
          // Appends the six values singly, which together with volume and mass fills the eight
          // columns.
          row << Module(v);
          t.Zeile(DatensatzLabel(), row);
        }
    }
    t.Schreiben(A_);
    Schritt();
  }
}

// Lists components and further positions with amount and service life, without module values;
// those follow in Positionen.
void TLCAKapitel::Einzelprozesse() {
  A_.TAddX();
  Ueberschrift(QStringLiteral("Zusammenstellung GWP und Q|Dp|D,|Dn|De weiterer Komponenten und Positionen\r"));
  TMemTable& pos = *k_.Tabellen->QNGPositions;
  TTabelle t;
  t.Name = QStringLiteral("lcaqngpos") + item_;
  t.Caption = QStringLiteral("Übersicht Einzelprozesse");
  t.Spalte(QStringLiteral("Typ"), QStringLiteral("-"), 0, false, 2.8);
  t.Spalte(QStringLiteral("Einheit"), QStringLiteral("-"), 0, false, 1.8);
  t.Spalte(QStringLiteral("Menge"), QStringLiteral("-"), 2, false, 1.8);
  t.Spalte(QStringLiteral("Nutzungsdauer"), QStringLiteral("a"), 0, false, 2.4);
  t.Spalte(QStringLiteral("Zyklen"), QStringLiteral("-"), 0, false, 1.8);
  bool pv = false;
  {
    // Type 40 is left out because the refrigerants have their own section, Kaeltemittel.
    TFilterWalk w(pos, QStringLiteral("(Typ <= 50) and (Typ <> 40)"));
    if (!pos.IsEmpty())
      for (pos.First(); !pos.Eof(); pos.Next()) {
        const int nd = Int(pos, "ND") == 0 ? 50 : Int(pos, "ND");
        const int typ = Int(pos, "Typ");
        // A lift takes two rows, the basic unit and the storeys, and needs no data set for them.
        // Two lifts with 5 storeys each show 2 and 10 pieces.
        if (typ == 39) {
          const QString name = Str(pos, "Bezeichnung");
          t.Zeile(name + QStringLiteral(" (Grundkomponente)"), {QStringLiteral("Aufzüge"), QStringLiteral("Stück"), Num(pos, "Faktor"), nd, Zyklen(nd)});
          t.Zeile(name + QStringLiteral(" (Stockwerke)"),
                  {QStringLiteral("Aufzüge"), QStringLiteral("Stück"), Num(pos, "Faktor") * Num(pos, "ElevatorStoreys"), nd, Zyklen(nd)});
        } else if (Datensatz(Str(pos, "GUID"))) {
          QString typtext = Typtext(typ);
          // Type 36 is photovoltaics. The flag is kept beyond the loop because the note on the
          // credited share can only be printed after the table.
          if (typ == 36) {
            typtext += QLatin1Char('*');
            pv = true;
          }
          t.Zeile(Str(pos, "Bezeichnung"), {typtext, Str(pos, "Einheit"), Num(pos, "Faktor"), nd, Zyklen(nd)});
        }
      }
  }
  t.Schreiben(A_);
  Schritt();
  if (pv)
    A_.TFastAddF(7, 0, QStringLiteral("*) Der Prozess \"Fotovoltaik\" wird anteilig zum Eigennutzungsanteil des erzeugten PV-Stroms (%.1f %%) angerechnet.\r"),
                 {l_->fPVRatio * 100.0});
}

// Has the layout of Projektsummen, with the same two columns put in front, but covers the
// components. It sets no sorting itself and reads the materials in the order by code that
// Projektsummen left.
void TLCAKapitel::Positionen() {
  TMemTable& m = *k_.Tabellen->QNGMaterials;
  for (bool gwp : {true, false}) {
    TTabelle t = Paar(gwp, (gwp ? QStringLiteral("lcaqnggwppos") : QStringLiteral("lcaqngpenrtpos")) + item_, QStringLiteral("Position"),
                      gwp ? QStringLiteral("kg") : QStringLiteral("kWh"), 0);
    t.Heads.prepend(QStringLiteral("Masse"));
    t.Heads.prepend(QStringLiteral("Volumen"));
    t.Units.prepend(QStringLiteral("kg"));
    t.Units.prepend(QStringLiteral("m³"));
    t.Decimals.prepend(0);
    t.Decimals.prepend(2);
    for (QList<bool>* l : {&t.Sums, &t.Greys}) l->prepend(false), l->prepend(false);
    t.Widths.prepend(1.6), t.Widths.prepend(1.6);
    t.Aligns.prepend(1), t.Aligns.prepend(1);
    t.Cols.prepend(VArray()), t.Cols.prepend(VArray());
    {
      TFilterWalk w(m, QStringLiteral("(Typ >= 30) and (Typ <= 50) and (Typ <> 40)"));
      if (!m.IsEmpty())
        for (m.First(); !m.Eof(); m.Next()) {
          if (!Datensatz(Str(m, "UUID"))) continue;
          // For photovoltaics, volume and mass are shown only with the share of the electricity
          // used in the building: a ratio of 0.6 turns 100 kg into 60. Other types keep their full
          // amount.
          const double s = Int(m, "Typ") == 36 ? double(l_->fPVRatio) : 1.0;
          const double vol = Num(m, "Volume"), mass = Num(m, "Mass");
          // The test uses the absolute value, so negative amounts are printed and only those near
          // zero become a dash.
          QVariantList row{std::abs(vol) < 0.0001 ? QStringLiteral("-") : Format(QStringLiteral("%.1n"), {vol * s}),
                           std::abs(mass) < 0.0001 ? QStringLiteral("-") : Format(QStringLiteral("%.0n"), {mass * s})};
          const char* const gf[] = {"GWP_A13", "GWP_B4", "GWP_C3", "GWP_C4", "GWP_D"};
          const char* const pf[] = {"PENRT_A13", "PENRT_B4", "PENRT_C3", "PENRT_C4", "PENRT_D"};
          std::array<double, 5> v{};
          for (int i = 0; i < 5; ++i) v[size_t(i)] = Num(m, gwp ? gf[i] : pf[i]);
          row << Module(v);
          t.Zeile(DatensatzLabel(), row);
        }
    }
    t.Schreiben(A_);
    Schritt();
  }
}

// Prints totals that are already stored with the variant's results; nothing is added up here. The
// tab stop must be set first, as it aligns the values after the tabs.
void TLCAKapitel::Massen() {
  A_.SetTabStops({14.0}, {tkLeft});
  A_.TAddX();
  A_.TAddF(QStringLiteral("summierte Masse aller QNG-Prozesse\t%.0n kg\r"), {double(l_->fBuildingMass)});
  A_.TAddF(QStringLiteral("summierte Masse nachwachsender Rohstoffe aller QNG-Prozesse\t%.0n kg\r"), {double(l_->fRenewableBuildingMass)});
  A_.TAddX();
  A_.TAdd(QStringLiteral("Summe der Module A1-A3 (ohne Sockelbetrag):\r\n"));
  A_.TAddF(QStringLiteral("Q|Dp|D,|Dn|De\t%.2n kWh/(m²a)\r"), {double(l_->fQpne_A1A3)});
  A_.TAddF(QStringLiteral("GWP\t%.2n kg/(m²a)\r"), {double(l_->fGWP_A1A3)});
  A_.TAddX();
  A_.TAdd(QStringLiteral("Sockelbetrag:\r"));
  A_.TAddF(QStringLiteral("Q|Dp|D,|Dn|De\t%.2n kWh/(m²a)\r"), {double(l_->fQpne_Socket)});
  A_.TAddF(QStringLiteral("GWP\t%.2n kg/(m²a)\r"), {double(l_->fGWP_Socket)});
}

// Builds the refrigerant table first and writes it, heading included, only if a position with a
// known data set was found.
void TLCAKapitel::Kaeltemittel() {
  TMemTable& pos = *k_.Tabellen->QNGPositions;
  TTabelle t;
  t.Name = QStringLiteral("lcaqnggwppos") + item_;
  t.Caption = QStringLiteral("Zusammenstellung GWP F-Gase");
  t.LabelHead = QStringLiteral("Gerät");
  t.Spalte(QStringLiteral("Kältemittel"), QStringLiteral("-"), 0, false, 1.8);
  t.Spalte(QStringLiteral("GWP|D1|D0|D0"), QStringLiteral("kg CO|D2 Äqui./kg"), 0, false, 2.2);
  t.Spalte(QStringLiteral("Masse"), QStringLiteral("kg"), 2, false, 1.6);
  t.Spalte(QStringLiteral("Leckagerate"), QStringLiteral("%"), 2, false, 2.0);
  t.Spalte(QStringLiteral("Entsorgungs- rate"), QStringLiteral("%"), 2, false, 2.2);
  t.Spalte(QStringLiteral("Zyklen"), QStringLiteral("-"), 0, false, 1.6);
  t.Spalte(QStringLiteral("GWP B1"), QStringLiteral("kg"), 0, true, 1.6);
  bool any = false;
  {
    TFilterWalk w(pos, QStringLiteral("Typ = 40"));
    if (!pos.IsEmpty())
      for (pos.First(); !pos.Eof(); pos.Next()) {
        if (!Datensatz(Str(pos, "GUID"))) continue;
        any = true;
        // Yearly leakage, loss at disposal and number of device generations for device types other
        // than 41 to 46.
        double leak = 0.025, loss = 0.25;
        int cycles = 2;
        switch (Int(pos, "FTyp")) {
          case 41: leak = 0.05, loss = 0.49, cycles = 4; break;
          case 42: leak = 0.056, loss = 0.315, cycles = 3; break;
          case 43: leak = 0.0658, loss = 0.315, cycles = 3; break;
          case 44: leak = 0.0376, loss = 0.216, cycles = 2; break;
          case 45: leak = 0.0376, loss = 0.216, cycles = 3; break;
          case 46: leak = 0.025, loss = 0.352, cycles = 2; break;
          default: break;
        }
        // Read from the data set found above; the A1-A3 value serves as the refrigerant's GWP per
        // kg.
        const double gwp100 = Num(*k_.QNGMaterialTabelle, "GWP_A1-A3");
        const double mass = Num(pos, "Faktor");
        // Leakage runs over 50 years, and the disposal loss occurs once per cycle. For type 41
        // that is 0.05 * 50 + 0.49 * 4 = 4.46 times the charge, so 2 kg with a GWP of 1000 give
        // 8920 kg.
        t.Zeile(Typtext(Int(pos, "FTyp")), {Str(*k_.QNGMaterialTabelle, "Bezeichnung"), gwp100, mass, leak * 100, loss * 100, cycles,
                                            gwp100 * (leak * 50 + loss * cycles) * mass});
      }
  }
  if (any) {
    A_.TAddX();
    Ueberschrift(QStringLiteral("Zusammenstellung GWP der im Gebäude verwendeten F-Gase (Modul B1)\r"));
    t.Schreiben(A_);
  }
  Schritt();
}

// Describes each system, then the batteries, then the yearly and monthly balance. All production
// figures come from the renewable results of the variant's life-cycle building; without installed
// power or without that building the section is left out.
void TLCAKapitel::Fotovoltaik() {
  if (k_.Stores.PCommonDaten[V_].PV_TotalNominalPower <= 0.01) return;
  const kernel::TDIN18599BuildingPtr& b = k_.Stores.m_BuildingLCA[V_];
  if (!b) return;
  static const int kTage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  static const char* const kRichtung[] = {"hori.", "S", "SO", "SW", "O", "W", "NW", "NO", "N", "keine"};
  A_.TAddX();
  Ueberschrift(QStringLiteral("Berechnung des PV-Ertrages\r"));
  A_.TAddX();
  A_.TAdd(QStringLiteral("Die Berechnung der PV-Erträge erfolgt mit folgenden Parametern:\r\n"));
  A_.TAddX();
  A_.SetTabStops({12.0, 15.0}, {tkLeft, tkLeft});
  const QVector<kernel::TKernelObjectPtr> systems = b->Children(QStringLiteral("PV_"));
  const kernel::TKernelObject& rr = b->Sub(QStringLiteral("RenewableResults"));
  const QVector<float> produced = rr.GetArray(QStringLiteral("afPV_produced"));
  const QVector<float> used = rr.GetArray(QStringLiteral("afPV_credited"));
  for (const kernel::TKernelObjectPtr& pv : systems) {
    const QString name = pv->Description().isEmpty() ? pv->Name() : pv->Description();
    A_.TAddB(QStringLiteral("PV-Anlage \"") + name + QStringLiteral("\"\r"));
    const double area = pv->GetSingle(QStringLiteral("fA_total"));
    A_.TAddF(QStringLiteral("Modulfläche netto\t%.1n m²\r"), {area});
    // Peak power per m² of module area: 10 kW on 50 m² give 0.2. An area of 0 shows 0 instead of
    // dividing by it.
    A_.TAddF(QStringLiteral("flächenbezogener Peakleistungskoeffizient\t%.3n kW/m²\r"), {area > 0 ? pv->GetSingle(QStringLiteral("fP_peak")) / area : 0.0});
    A_.TAddF(QStringLiteral("Systemleistungsfaktor\t%.2f\r"), {double(pv->GetSingle(QStringLiteral("ff_perf")))});
    A_.TAddF(QStringLiteral("Anstellwinkel\t%.0f °\r"), {double(pv->GetSingle(QStringLiteral("fTilt")))});
    // Clamping keeps the index within the ten names; anything above 9 reads "keine".
    A_.TAdd(QStringLiteral("Ausrichtung\t") + QString::fromUtf8(kRichtung[std::clamp(pv->GetInteger(QStringLiteral("iOrientation")), 0, 9)]) +
            QStringLiteral("\r"));
    A_.TAddX();
    // The kernel reports the production of all systems together; a system's own months are shown
    // where it is the only one. The irradiation on the module plane is not reported.
    TTabelle t;
    t.Name = QStringLiteral("lcapv_pv12_") + item_;
    t.Caption = QStringLiteral("PV-Erträge \"") + name + QLatin1Char('"');
    t.Spalte(QStringLiteral("Anzahl Tage"), QStringLiteral("-"), 0, false, 2.5);
    // The column and its value in the month loop hang on the same condition; change both together.
    if (systems.size() == 1) t.Spalte(QStringLiteral("Q|Df|D,|Dp|Dr|Do|Dd|D,|DP|DV"), QStringLiteral("kWh/a"), 0, true, 2.5);
    for (int m = 0; m < 12; ++m) {
      QVariantList row{kTage[m]};
      // Months that the result array does not cover count as 0.
      if (systems.size() == 1) row << double(m < produced.size() ? produced[m] : 0);
      t.Zeile(MonthNames()[m], row);
    }
    t.Schreiben(A_);
    A_.TAddX();
  }
  A_.SetTabStops({12.0, 15.0}, {tkLeft, tkLeft});
  for (const kernel::TKernelObjectPtr& bat : b->Children(QStringLiteral("Bat_"))) {
    A_.TAddB(QStringLiteral("PV-Akku\"") + (bat->Description().isEmpty() ? bat->Name() : bat->Description()) + QStringLiteral("\"\r"));
    // The second value stands in when the first is practically zero.
    double c = bat->GetSingle(QStringLiteral("fValue1"));
    if (c < 0.0001) c = bat->GetSingle(QStringLiteral("fValue2"));
    A_.TAddF(QStringLiteral("Kapazität netto\t%.1n kWh\r"), {c});
    A_.TAddX();
  }
  A_.TAddB(QStringLiteral("Berechnung der PV-Bilanz:\r"));
  const double P = rr.GetSingle(QStringLiteral("fPV_produced"));
  const double U = rr.GetSingle(QStringLiteral("fPV_credited"));
  // What is not used in the building is exported.
  const double X = P - U;
  A_.TAddF(QStringLiteral("Stromproduktion PV gesamt Q|Df|D,|Dp|Dr|Do|Dd|D,|DP|DV|D,|Da\t%.0n kWh/a\t(100,0 %%)\r"), {P});
  // Without production both shares are 0 %. Otherwise 3000 of 8000 kWh used in the building give
  // 37.5 %, and the export line shows the remaining 62.5 %.
  A_.TAddF(QStringLiteral("Eigenanteil PV Q|Df|D,|Dn|Du|Dt|Dz|D,|DP|DV|D,|Da\t%.0n kWh/a\t(%.1f %%)\r"), {U, P > 0 ? U * 100 / P : 0.0});
  A_.TAddF(QStringLiteral("Exportierte Energiemenge (Modul D2) Q|Df|D,|Do|Du|Dt|D,|DP|DV|D,|Da\t%.0n kWh/a\t(%.1f %%)\r"),
           {X, P > 0 ? X * 100 / P : 0.0});
  A_.TAddX();
  TTabelle t;
  t.Name = QStringLiteral("lcapv") + item_;
  t.Caption = QStringLiteral("Bilanz der PV-Erträge");
  t.Spalte(QStringLiteral("Q|Df|D,|Dp|Dr|Do|Dd|D,|DP|DV"), QStringLiteral("kWh/a"), 0, true, 2.5);
  t.Spalte(QStringLiteral("Q|Df|D,|Dn|Du|Dt|Dz|D,|DP|DV"), QStringLiteral("kWh/a"), 0, true, 2.5);
  t.Spalte(QStringLiteral("Q|Df|D,|Do|Du|Dt|D,|DP|DV"), QStringLiteral("kWh/a"), 0, true, 2.5);
  for (int m = 0; m < 12; ++m) {
    // The export of a month is production minus own use, as for the year above.
    const double p = m < produced.size() ? produced[m] : 0, u = m < used.size() ? used[m] : 0;
    t.Zeile(MonthNames()[m], {p, u, p - u});
  }
  t.Schreiben(A_);
}

// Lists the energy carriers with final energy, primary energy and GWP per year, and adds a
// sentence with the certified factors if district heating is among them.
void TLCAKapitel::Energietraeger() {
  A_.TAddX();
  Ueberschrift(QStringLiteral("Zusammenstellung Energieträger Modul B6.1 - B6.3\r"));
  TMemTable& m = *k_.Tabellen->QNGMaterials;
  TTabelle t;
  t.Name = QStringLiteral("lcaetr") + item_;
  t.Caption = QStringLiteral("Zusammenstellung Energieträger");
  t.LabelHead = QStringLiteral("Energieträger");
  t.Spalte(QStringLiteral("Q|Df"), QStringLiteral("kWh/a"), 0, false, 2.0);
  t.Spalte(QStringLiteral("Q|Dp|D,|Dn|De"), QStringLiteral("kWh/a"), 1, true, 2.0);
  t.Spalte(QStringLiteral("GWP"), QStringLiteral("kg/a"), 1, true, 2.0);
  bool fw = false;
  double fwPenrt = 0, fwGwp = 0;
  {
    TFilterWalk w(m, QStringLiteral("Typ = 99"));
    // Changes the order of the shared materials table for good, which is harmless only because no
    // later section reads it.
    m.SortOn(QStringLiteral("Bezeichnung"));
    if (!m.IsEmpty() && k_.QNGETRTabelle)
      for (m.First(); !m.Eof(); m.Next()) {
        // Skips carriers that the energy-carrier table does not know, and places its cursor on the
        // row whose ID is tested below.
        if (!k_.QNGETRTabelle->Locate(QStringLiteral("GUID"), QVariant(Str(m, "UUID")), loCaseInsensitive)) continue;
        t.Zeile(Str(m, "Bezeichnung"), {Num(m, "Mass"), Num(m, "PENRT_B6"), Num(m, "GWP_B6")});
        // ID 114 is the district heating that the closing sentence speaks of.
        if (Int(*k_.QNGETRTabelle, "ID") == 114) {
          fw = true;
          TMemTable& var = k_.PTabellen.VariantenTabelle;
          // The factors come from the variant's own row; if it is not found, both stay 0 and are
          // printed that way.
          if (!var.IsEmpty() && var.Locate(QStringLiteral("Nr"), V_)) {
            // Converts MJ to kWh, the unit of the sentence below: 0.9 becomes 0.25. The GWP value
            // is taken over unchanged.
            fwPenrt = Num(var, "LCAFWPENRT") / 3.6;
            fwGwp = Num(var, "LCAFWGWP");
          }
        }
      }
  }
  t.Schreiben(A_);
  if (fw) {
    A_.TAddX();
    A_.TAddF(QStringLiteral("Für die Fernwärme werden zertifizierte Werte nach FW 309 Teil 6 mit Q|Dp|D,|Dn|De = %.4f kWh/kWh und GWP = %.4f kg/kWh "
                            "angesetzt.\r\n"),
             {fwPenrt, fwGwp});
  }
  Schritt();
}

// The order is more than layout: Einleitung prints the heading for Aufbauten, Positionen uses the
// sorting set by Projektsummen, and Energietraeger changes that sorting and therefore comes after
// both.
void TLCAKapitel::Run() {
  Einleitung();
  Aufbauten();
  Bauteile();
  Fensteraufbauten();
  Fenster();
  Projektsummen();
  Einzelprozesse();
  Positionen();
  Massen();
  Kaeltemittel();
  Fotovoltaik();
  Energietraeger();
}

}  // namespace

void WriteLCAMaterials(TLCAKontext& k, int V, int ItemID) {
  // Has to come before the constructor, which already indexes the stores with V.
  if (V < 0 || V >= TCalcStores::kSlots) throw EInternException(QStringLiteral("Interner Fehler: Variante %1 außerhalb der Grenzen").arg(V));
  // ItemID becomes part of the table names and so tells the tables of different report items
  // apart.
  TLCAKapitel(k, V, ItemID).Run();
}
