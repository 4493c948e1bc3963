// Table modules written for the calculated house of the driver tests (master data and a variant
// with a better outer wall and a changed window), and the catalogue's values from bare records.
#include "../../calc/driver/DriverProject.h"
#include "../../platform/kernel/core/ModelFixtures.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextTable>
#include <tuple>

#include "calc/economics/VerbrauchRechnung.h"
#include "components/physics/FensterTabellen.h"
#include "report/tables/TableModule.h"
#include "report/tables/TableValueCatalogue.h"
#include "report/writer/AusgabeWriter.h"
#include "richtext/RichDocument.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

using namespace driverfixture;

namespace {

QString CellText(QTextTable* t, int col, int row) {
  const QTextTableCell cell = t->cellAt(row, col);
  QTextCursor c = cell.firstCursorPosition();
  c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return c.selectedText().replace(QChar(0x2029), QLatin1Char('/'));
}

// The table row whose label column reads `label` (-1 when none).
int RowOf(QTextTable* t, const QString& label) {
  for (int r = 0; r < t->rows(); ++r)
    if (CellText(t, 0, r) == label) return r;
  return -1;
}

QTextTable* OnlyTable(TAusgabeWriter& w) {
  const QList<QTextTable*> all = richtext::AllTables(w.TextMemo().Body());
  return all.size() == 1 ? all[0] : nullptr;
}

struct ThousandsDot {
  QChar before = numfmt::ThousandSeparator();
  ThousandsDot() { numfmt::SetThousandSeparator(QLatin1Char('.')); }
  ~ThousandsDot() { numfmt::SetThousandSeparator(before); }
};

TTableValueEntries Entries() {
  TTableValueEntries e;
  auto add = [&](int code, const char* h1, const char* h2, const char* unit, int precision) {
    TTableValueEntry v;
    v.Wert = code;
    v.Head[1] = QString::fromUtf8(h1);
    v.Head[2] = QString::fromUtf8(h2);
    v.Einheit = QString::fromUtf8(unit);
    v.Precision = precision;
    e.insert(code, v);
  };
  add(5004, "Fläche", "", "m²", 2);
  add(5001, "U-Wert", "", "W/(m²K)", 3);
  add(5000, "U-Wert", "Stammdaten", "W/(m²K)", 3);
  add(5005, "Fläche", "", "m²", 1);
  add(3007, "H'T", "", "W/(m²K)", 3);
  add(3005, "CO2-", "Einsparung", "kg/a", 0);
  return e;
}

TTableDefinition Definition(const char* name, int rowType, std::initializer_list<int> codes) {
  TTableDefinition d;
  d.Bezeichnung = QString::fromUtf8(name);
  d.Ueberschrift = QStringLiteral("Titel ") + d.Bezeichnung;
  d.RowTypeSet = true;
  d.RowType = rowType;
  int k = 2;
  for (int code : codes) d.Column[k++] = code;
  for (int i = 2; i <= 7; ++i) d.Width[i] = 2;
  return d;
}

struct THouse {
  TProject p;
  TTableValueEntries entries = Entries();
  QList<TTableDefinition> defs;
  QStringList messages;
  int modus = modeGEG;

  THouse() {
    HouseTables(p);
    p.AddVariant(1, QStringLiteral("Dämmung"));
    p.tabSlots.OpenVarianteTables(1);
    HouseTables(p, 1);
    TMemTable& aufbau = p.Tables(1).AufbauTabelle;
    aufbau.Locate(QStringLiteral("ID"), 1);
    Set(aufbau, {{"UWert", 0.15}});
    for (TBTDaten& r : p.bt.Slot(1).BT)
      if (r.AufbauID == 1) r.UWert = 0.15f;
    TMemTable& fenster = p.Tables(1).FensterTabelle;
    fenster.Locate(QStringLiteral("ID"), 201);
    Set(fenster, {{"Faktor", 3}, {"Uw", 0.8}});
    p.steps.CalcProjektTechnik = [this](int V) {
      corefixtures::AddServices(*p.stores.m_Building[V]);
      FullCoverage(p, V);
    };
    p.Driver().CalcProjekt(0, calcAll);
    p.Driver().CalcProjekt(1, calcAll);
  }

  TTableCatalogueContext Catalogue() {
    TTableCatalogueContext c;
    c.Base.Stores = &p.stores;
    c.Base.Tables = [this](int v) { return p.tabSlots.PrjTabellen[v] ? &p.Tables(v) : nullptr; };
    c.Base.WindowUw = [this](int v, int id) {
      TPrjTables2& t = p.Tables(v);
      if (!t.CalcFensterTabelle.Locate(QStringLiteral("ID"), id)) throw EInternException(QStringLiteral("fehlt"));
      return GetCurrentFensterUw(t.CalcFensterTabelle, t.CalcFAufbauTabelle);
    };
    c.BTRechnung = &p.bt;
    c.Variants = {{0, true}, {1, true}};
    c.Heading = [](int v) { return v == 0 ? QStringLiteral("Stammdaten") : QStringLiteral("Dämmung"); };
    c.Modus = modus;
    return c;
  }

  // Writes a module in `mode` and returns the writer's only table (null when none).
  QTextTable* Write(TAusgabeWriter& w, int v, const QString& name, bool* result = nullptr) {
    const TTableValueCatalogue cat(Catalogue());
    TTableModuleContext ctx;
    ctx.Values = &cat;
    ctx.Entries = &entries;
    ctx.FindDefinition = [this](const QString& n) -> std::optional<TTableDefinition> {
      for (const TTableDefinition& d : defs)
        if (d.Bezeichnung == n) return d;
      return std::nullopt;
    };
    ctx.Message = [this](int mode, const QString& text) { messages << QString::number(mode) + QStringLiteral(":") + text; };
    const bool r = WriteTableModule(w.OutputMode, w, ctx, v, 0, 3, name);
    if (result) *result = r;
    return OnlyTable(w);
  }
};

}  // namespace

TEST(TableModule, HouseElementsWindowsAndVariants) {
  ThousandsDot dot;
  THouse h;
  ASSERT_FALSE(h.p.stores.VarIsDirty[1]) << h.p.messages.lines.join(QStringLiteral("\n")).toStdString();
  // All elements: a blank second column (code 0 between used ones), then area with its sum, the
  // variant's and the master data's U-value, and footnote 1 on the area.
  TTableDefinition all = Definition("Bauteile", trtAlleBauteile, {5004, 0, 5001, 5000});
  all.Sum[2] = true;
  all.Ori[2] = 2;
  all.Footer[1] = QStringLiteral(" Nettofläche ");
  all.FootMark[1][2] = true;
  h.defs << all << Definition("Geänderte", trtGeaenderteBauteile, {5001, 5000})
         << Definition("Fenster", trtAlleFenster, {5005}) << Definition("Geänderte Fenster", trtGeaenderteFenster, {5005})
         << Definition("Varianten", trtVarianten, {3007, 3005});
  {
    TAusgabeWriter w(outWP);
    QTextTable* t = h.Write(w, 1, QStringLiteral("Bauteile"));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(richtext::TableName(t).startsWith(QStringLiteral("TBL_Bauteile_")));
    EXPECT_EQ(t->columns(), 5);
    EXPECT_EQ(t->rows(), 6 + 5 + 1);
    EXPECT_EQ(CellText(t, 0, 0), QStringLiteral("Titel Bauteile/"));
    EXPECT_EQ(CellText(t, 1, 1), QStringLiteral("Fläche 1)"));
    EXPECT_EQ(CellText(t, 1, 4), QStringLiteral("[m²]/"));
    EXPECT_EQ(CellText(t, 2, 1), QString());  // the blank column
    EXPECT_EQ(CellText(t, 0, 5), QStringLiteral("1 AW S"));
    EXPECT_EQ(CellText(t, 1, 5), QStringLiteral("43,00"));
    EXPECT_EQ(CellText(t, 3, 5), QStringLiteral("0,150"));
    EXPECT_EQ(CellText(t, 4, 5), QStringLiteral("0,240"));
    EXPECT_EQ(CellText(t, 3, 9), QStringLiteral("0,180"));
    EXPECT_EQ(CellText(t, 0, 11), QStringLiteral("Summe"));
    EXPECT_EQ(CellText(t, 1, 11), QStringLiteral("334,00"));
    EXPECT_EQ(CellText(t, 3, 11), QString());
    EXPECT_EQ(t->cellAt(5, 1).firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(w.TextMemo().Body()->toPlainText().contains(QStringLiteral("1) Nettofläche")));
  }
  {
    // Only the walls got the better construction; the changed elements compare with the master data.
    TAusgabeWriter w(outWP);
    QTextTable* t = h.Write(w, 1, QStringLiteral("Geänderte"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 4 + 5);
    EXPECT_EQ(CellText(t, 0, 8), QStringLiteral("4 AW W"));
    EXPECT_EQ(CellText(t, 2, 8), QStringLiteral("0,240"));
  }
  {
    // The window of three equal panes: factor × area among all windows, its own area among the changed.
    TAusgabeWriter a(outWP), c(outWP);
    QTextTable* ta = h.Write(a, 1, QStringLiteral("Fenster"));
    QTextTable* tc = h.Write(c, 1, QStringLiteral("Geänderte Fenster"));
    ASSERT_TRUE(ta && tc);
    EXPECT_EQ(CellText(ta, 1, RowOf(ta, QStringLiteral("F S"))), QStringLiteral("36,0"));
    EXPECT_EQ(tc->rows(), 1 + 5);
    EXPECT_EQ(CellText(tc, 0, 5), QStringLiteral("F S"));
    EXPECT_EQ(CellText(tc, 1, 5), QStringLiteral("12,0"));
  }
  {
    // Variants in the office back end; the emission saving of each row against the table's variant.
    TAusgabeWriter w(outOO);
    bool written = false;
    QTextTable* t = h.Write(w, 1, QStringLiteral("Varianten"), &written);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(written);
    EXPECT_TRUE(richtext::TableName(t).startsWith(QStringLiteral("TBL_")));
    EXPECT_FALSE(richtext::TableName(t).contains(QStringLiteral("Varianten")));
    EXPECT_EQ(CellText(t, 0, 5), QStringLiteral("Stammdaten"));
    EXPECT_EQ(CellText(t, 0, 6), QStringLiteral("Dämmung"));
    const TPCommonDaten* r = h.p.stores.PCommonDaten.data();
    EXPECT_EQ(CellText(t, 1, 5), Format(QStringLiteral("%.3n"), {double(r[0].Ht) / r[0].AHuelle}));
    EXPECT_EQ(CellText(t, 2, 5), Format(QStringLiteral("%.0n"), {double(r[1].EmCO) - r[0].EmCO}));
    EXPECT_EQ(CellText(t, 2, 6), QStringLiteral("0"));
  }
  {
    // An element proof has no H'T of its own: the integer 0.
    h.modus = modeGEGElements;
    TAusgabeWriter w(outWP);
    QTextTable* t = h.Write(w, 1, QStringLiteral("Varianten"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(CellText(t, 1, 5), QStringLiteral("0"));
  }
  EXPECT_TRUE(h.messages.isEmpty()) << h.messages.join(QStringLiteral("\n")).toStdString();
}

TEST(TableModule, RefusalsWriteAWarningAndNothingElse) {
  THouse h;
  TTableDefinition masterOff = Definition("Nur Varianten", trtAlleBauteile, {5004});
  masterOff.SValid = false;
  TTableDefinition variantsOff = Definition("Nur Stammdaten", trtAlleBauteile, {5004});
  variantsOff.VValid = false;
  TTableDefinition noRowType = Definition("Ohne Zeilen", trtAlleBauteile, {5004});
  noRowType.RowTypeSet = false;
  h.defs << masterOff << variantsOff << noRowType << Definition("Zonen", trtZonen, {1009});
  const struct {
    const char* name;
    int v;
    const char* warning;
  } cases[] = {
      {"Fehlt", 1, "2:Tabelle \"Fehlt\" wurde in der Datenbank nicht gefunden."},
      {"Ohne Zeilen", 1, "2:Tabelle \"Ohne Zeilen\" wurde in der Datenbank nicht gefunden."},
      {"Nur Varianten", 0, "2:Tabelle \"Nur Varianten\" ist nur in den Varianten möglich."},
      {"Nur Stammdaten", 1, "2:Tabelle \"Nur Stammdaten\" ist nur in den Stammdaten möglich."},
      {"Zonen", 0, "2:Tabelle \"Zonen\" hat keinen Inhalt."},  // zones of a residential project
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    h.messages.clear();
    TAusgabeWriter w(outOO);
    bool written = true;
    EXPECT_EQ(h.Write(w, c.v, QString::fromUtf8(c.name), &written), nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(h.messages, QStringList{QString::fromUtf8(c.warning)});
  }
}

TEST(TableValueCatalogue, CarriersConsumptionAndRoadmapFactor) {
  auto stores = std::make_unique<TCalcStores>();
  stores->OekoDaten[1].QeETR[2] = 18000;  // gas in the variant
  stores->OekoDaten[1].QeETR[10] = 0;
  stores->OekoDaten[0].QeETR[10] = 3000;  // electricity only in the comparison variant
  stores->PCommonDaten[0].Qe = 1000;
  stores->PCommonDaten[1].Qe = 1000;
  stores->PCommonDaten[1].iSFP_fv = 0.8f;
  TEVerbrauchListe verbrauch;
  verbrauch.E[1].Etr = QStringLiteral("Erdgas");
  verbrauch.E[1].EVerbrauchG = 15000;
  verbrauch.E[1].VonDate = QDate(2023, 1, 1);
  verbrauch.E[2].Etr = QStringLiteral("Strom");
  verbrauch.E[3].Etr = QStringLiteral("  ");
  verbrauch.E[4].Etr = QStringLiteral("Holz");
  verbrauch.E[4].EVerbrauchG = 4000;
  TTableCatalogueContext c;
  c.Base.Stores = stores.get();
  c.Base.UseISFP = true;
  c.Base.EVFaktor = 0.9;
  c.Base.CarrierNames = QStringList(23, QString());
  c.Base.CarrierNames[2] = QStringLiteral("Erdgas");
  c.Base.CarrierNames[10] = QStringLiteral("Strom");
  c.Variants = {{0, true}, {1, true}, {2, false}};
  c.Heading = [](int v) { return QStringLiteral("V%1").arg(v); };
  c.Verbrauch = &verbrauch;
  const TTableValueCatalogue cat(c);
  auto column = [&](int rowType, int code, int v, int v2) {
    QStringList labels;
    QVariantList values;
    for (int i = cat.GetTableRowInfo(rowType, v, v2, labels); i > 0; --i) values.append(QStringLiteral("alt"));
    cat.GetTableCellValue(rowType, code, v, v2, values);
    return std::make_pair(labels, values);
  };
  // Carriers of the variant or of the comparison variant.
  auto [carriers, amounts] = column(trtEnergietraeger, 1005, 1, 0);
  EXPECT_EQ(carriers, (QStringList{QStringLiteral("Erdgas"), QStringLiteral("Strom")}));
  EXPECT_EQ(amounts, (QVariantList{18000.0, 0.0}));
  EXPECT_EQ(column(trtEnergietraeger, 1007, 1, 0).second, (QVariantList{-18000.0, 3000.0}));
  EXPECT_EQ(column(trtEnergietraeger, 4711, 1, 0).second, (QVariantList{QVariant(), QVariant()}));  // unknown code
  // Consumption entries with a name, their values from the same entries.
  auto [entries, consumption] = column(trtVerbrauch, 4003, 0, 0);
  EXPECT_EQ(entries, (QStringList{QStringLiteral("Erdgas"), QStringLiteral("Strom"), QStringLiteral("Holz")}));
  EXPECT_EQ(consumption, (QVariantList{15000.0, 0.0, 4000.0}));
  EXPECT_EQ(column(trtVerbrauch, 4001, 0, 0).second.value(0), QVariant(QStringLiteral("01.01.23")));
  // Active variants; the master data's row uses the consumption factor, the variant its own factor.
  auto [variants, adjusted] = column(trtVarianten, 1001, 1, 0);
  EXPECT_EQ(variants, (QStringList{QStringLiteral("V0"), QStringLiteral("V1")}));
  EXPECT_DOUBLE_EQ(adjusted.value(0).toDouble(), 900.0);
  EXPECT_NEAR(adjusted.value(1).toDouble(), 800.0, 1e-3);
  EXPECT_EQ(column(trtVariantenOhneStammdaten, 1001, 1, 0).first, QStringList{QStringLiteral("V1")});
  // A division by an empty area leaves the cell empty.
  EXPECT_EQ(column(trtVarianten, 3002, 1, 0).second.value(0), QVariant());
  EXPECT_EQ(column(12, 1001, 1, 0).first, QStringList());
  // A variant whose last calculation failed shows no figure, neither in its own row nor in a
  // comparison with it; the row itself stays.
  stores->ResultsInvalid[1] = true;
  EXPECT_EQ(column(trtVarianten, 1001, 0, 0), std::make_pair(variants, QVariantList{900.0, QVariant()}));
  EXPECT_EQ(column(trtVarianten, 3005, 1, 0).second, (QVariantList{QVariant(), QVariant()}));
  EXPECT_EQ(column(trtEnergietraeger, 1007, 0, 1).second, (QVariantList{QVariant(), QVariant()}));
  EXPECT_EQ(column(trtMonate, 1001, 1, 1).second, QVariantList(12, QVariant()));
  EXPECT_EQ(column(trtVerbrauch, 4003, 1, 0).second, consumption);  // billing data is no result
}

// The final energy of the five services adds every heating part and the heating's auxiliary energy
// once: Wh already holds the residential ventilation's fans, which air heating does not add again,
// and the third heating part counts with air heating as in the months, for the building and a zone.
TEST(TableValueCatalogue, ServicesCountEachHeatingPartAndTheFansOnce) {
  auto stores = std::make_unique<TCalcStores>();
  stores->m_Building[0] = kernel::TDIN18599Building::New(nullptr);
  kernel::TKernelObject& r = stores->m_Building[0]->Sub(QStringLiteral("Results"));
  for (const auto& [name, value] : {std::pair{"fQ_f_H1", 1000.0}, {"fQ_f_H2", 200.0}, {"fQ_f_H3", 50.0}, {"fW_H", 300.0},
                                    {"fW_H_V", 80.0}, {"fQ_f_C", 400.0}, {"fQ_f_C1", 400.0}})
    r.SetResultSingle(QString::fromLatin1(name), value);
  TTableCatalogueContext c;
  c.Base.Stores = stores.get();
  c.Variants = {{0, true}};
  c.Heading = [](int v) { return QStringLiteral("V%1").arg(v); };
  // The first row's value of `code` in the rows of `rowType`.
  auto first = [](const TTableValueCatalogue& cat, int rowType, int code) {
    QStringList labels;
    QVariantList values;
    for (int i = cat.GetTableRowInfo(rowType, 0, 0, labels); i > 0; --i) values.append(QVariant());
    cat.GetTableCellValue(rowType, code, 0, 0, values);
    return values.value(0).toDouble();
  };
  const TTableValueCatalogue cat(c);
  auto value = [&](int code) { return first(cat, trtVarianten, code); };
  EXPECT_DOUBLE_EQ(value(1017), 1000.0 + 300.0);  // first heating part with all of Wh
  EXPECT_DOUBLE_EQ(value(1019), 200.0 + 50.0);
  double heating = 0;
  for (int code = 1017; code <= 1021; ++code) heating += value(code);
  EXPECT_DOUBLE_EQ(heating, 1000.0 + 200.0 + 50.0 + 300.0 + 400.0);

  // A zone's air heating holds its second and third heating parts, each with its auxiliary energy.
  TPrjTables2 tables;
  tables.ZonenTabelle.Append();
  tables.ZonenTabelle.FieldByName(QStringLiteral("ID")).SetAsInteger(5);
  tables.ZonenTabelle.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QStringLiteral("Büro"));
  tables.ZonenTabelle.Post();
  const kernel::TKernelObjectPtr zone = stores->m_Building[0]->AddZone(QStringLiteral("z_5"), QStringLiteral("Büro"));
  for (const auto& [part, f, aux] : {std::tuple{"H1", 600.0, 10.0}, {"H2", 120.0, 5.0}, {"H3", 30.0, 2.0}}) {
    zone->Sub(QString::fromLatin1(part)).SetResultSingle(QStringLiteral("ff"), f);
    zone->Sub(QString::fromLatin1(part)).SetResultSingle(QStringLiteral("fAux"), aux);
  }
  c.Base.NonResidential = true;
  c.Base.Tables = [&tables](int) { return &tables; };
  const TTableValueCatalogue zones(c);
  EXPECT_DOUBLE_EQ(first(zones, trtZonen, 1017), 610.0);
  EXPECT_DOUBLE_EQ(first(zones, trtZonen, 1019), 125.0 + 32.0);
}
