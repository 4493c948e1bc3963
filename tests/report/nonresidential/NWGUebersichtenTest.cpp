// The overview chapters of the non-residential report: thermal bridges, services protocols, rooms
// and lighting areas, written into a report run's document from tables and a kernel building of
// their own.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextTable>

#include "calc/driver/CalcStores.h"
#include "kernel/model/KernelBuilding.h"
#include "project/state/ProjektZustand.h"
#include "report/body/ChapterWriters.h"
#include "report/nonresidential/NWGKapitel.h"
#include "report/run/Ausgabe.h"
#include "richtext/RichDocument.h"
#include "shared/OutputFlag.h"

namespace {

class TProjekt : public IAusgabeProjekt {
 public:
  TProjektZustand z{prjNWG};
  TCalcStores stores;
  TProjektZustand& Zustand() override { return z; }
  TCalcStores& Stores() override { return stores; }
  void CalcBauteile(int) override {}
  void CalcProjekt(int, TCalcMode) override {}
  void SetAusgabeTerminated(bool) override {}
};

void Fields(TMemTable& t, const QList<QPair<const char*, TFieldType>>& defs) {
  for (const auto& [name, type] : defs) t.AddFieldDef({QString::fromLatin1(name), type});
  t.CreateTable();
}

void Row(TMemTable& t, const QVariantMap& values) {
  t.Append();
  for (auto it = values.begin(); it != values.end(); ++it) t.FieldByName(it.key()).SetValue(it.value());
  t.Post();
}

QString U(const char* s) { return QString::fromUtf8(s); }

class NWGUebersichten : public ::testing::Test {
 protected:
  void SetUp() override {
    A = std::make_unique<TAusgabe>(amBericht, p, QString(), QString(), outWP, 0);
    Fields(A->ZonenTabelle, {{"ID", ftInteger}, {"Bezeichnung", ftWideString}, {"WBZuschlag", ftInteger}});
    Row(A->ZonenTabelle, {{"ID", 0}, {"Bezeichnung", U("Außenluft")}, {"WBZuschlag", 0}});
    Row(A->ZonenTabelle, {{"ID", 4}, {"Bezeichnung", U("Büro")}, {"WBZuschlag", 0}});
    Row(A->ZonenTabelle, {{"ID", 5}, {"Bezeichnung", U("Lager")}, {"WBZuschlag", 5}});
  }
  QString Text() const { return A->TextMemo().Body()->toPlainText(); }
  QTextTable* Table(const QString& name) const { return richtext::FindTable(A->TextMemo().Body(), name); }
  static QString Cell(QTextTable* t, int c, int r) {
    const QTextTableCell cell = t->cellAt(r, c);
    QTextCursor cur(t->document());
    cur.setPosition(cell.firstPosition());
    cur.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return cur.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  }

  TProjekt p;
  std::unique_ptr<TAusgabe> A;
};

TEST_F(NWGUebersichten, ThermalBridgesShowLossZonesAndSkipSurchargeZones) {
  TMemTable& wb = A->WBrueckenTabelle;
  Fields(wb, {{"ID", ftInteger}, {"Bezeichnung", ftWideString}, {"Typ1", ftWideString}, {"Typ2", ftWideString},
              {"Anzahl", ftInteger}, {"Laenge", ftFloat}, {"WBVFaktor", ftFloat}, {"Zone innen", ftInteger},
              {"Zone aussen", ftInteger}, {"Bild", ftBlob}, {"MemoUsed", ftBoolean}, {"LMemo", ftWideMemo}});
  QImage img(20, 10, QImage::Format_RGB32);
  img.fill(Qt::red);
  QByteArray png;
  QBuffer buf(&png);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  Row(wb, {{"ID", 7}, {"Bezeichnung", U("Attika")}, {"Typ1", "Dach"}, {"Typ2", "Wand"}, {"Anzahl", 2}, {"Laenge", 3.5},
           {"WBVFaktor", 0.1}, {"Zone innen", 4}, {"Zone aussen", 0}, {"Bild", png}, {"MemoUsed", false}});
  Row(wb, {{"ID", 8}, {"Bezeichnung", "Sockel"}, {"Anzahl", 1}, {"Laenge", 10.0}, {"WBVFaktor", 0.05}, {"Zone innen", 5},
           {"Zone aussen", 0}, {"MemoUsed", false}});
  Row(wb, {{"ID", 9}, {"Bezeichnung", "Ecke"}, {"Anzahl", 1}, {"Laenge", 2.0}, {"WBVFaktor", 0.2}, {"Zone innen", 4},
           {"Zone aussen", 5}, {"MemoUsed", true}, {"LMemo", "0;0;0;0;1,5;Ecke Nord;1,5;;;\r\n0;0;0;0;0,5;Ecke Sued;0,5;;;"}});

  ChapterWriters().FormNWG[ofWBText](*A, 0, 77);

  QTextTable* t = Table(QStringLiteral("OWB_77_7"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->rows(), 5);  // with its picture
  EXPECT_EQ(Cell(t, 1, 1), "2");
  EXPECT_EQ(Cell(t, 3, 1), "3,50 m");
  EXPECT_EQ(Cell(t, 1, 2), "0,1000  W/(mK)");
  EXPECT_EQ(Cell(t, 3, 2), "0,70  W/K");
  EXPECT_EQ(Cell(t, 1, 3), U("Büro"));
  EXPECT_EQ(Cell(t, 3, 3), U("Außenluft"));
  EXPECT_EQ(Table(QStringLiteral("OWB_77_8")), nullptr);  // its zone takes the surcharge
  QTextTable* corner = Table(QStringLiteral("OWB_77_9"));
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->rows(), 4);
  EXPECT_EQ(Cell(corner, 3, 3), "Lager");
  EXPECT_NE(Table(QStringLiteral("TWBL_77_9")), nullptr);
  EXPECT_FALSE(Text().contains("keine detaillierten"));

  // Only bridges of surcharge zones: the chapter says none were entered.
  A = std::make_unique<TAusgabe>(amBericht, p, QString(), QString(), outWP, 0);
  SetUp();
  Fields(A->WBrueckenTabelle, {{"ID", ftInteger}, {"Zone innen", ftInteger}});
  Row(A->WBrueckenTabelle, {{"ID", 1}, {"Zone innen", 5}});
  nwgbericht::WriteThermalBridgesOverview(*A, 0, 1);
  EXPECT_TRUE(Text().contains(U("Es wurden keine detaillierten Wärmebrücken für die Berechnung eingetragen.")));
}

TEST_F(NWGUebersichten, ServicesOverviewWritesProtocolsAndMarksEmptySections) {
  Fields(A->EnergieTabelle, {{"ID", ftInteger}, {"Typ", ftInteger}, {"Funktion", ftInteger}, {"SubTyp", ftInteger}});
  p.stores.HBerechnung[2] = {"Heizkreis 1", "", "@Anlage   99", "Ende Heizung"};
  ChapterWriters().FormNWG[ofEnertext](*A, 2, 0);
  const QString text = Text();
  EXPECT_TRUE(text.contains(U("Alle mit (*) gekennzeichneten Werte sind Standardwerte gemäß ")));
  // The missing record 99 writes nothing; the empty protocol line stays an empty line.
  EXPECT_TRUE(text.contains("Heizung\n\nHeizkreis 1\n\nEnde Heizung\n")) << text.toStdString();
  EXPECT_EQ(text.count("Keine Eintragungen!"), 4);
  EXPECT_TRUE(text.contains(U("Kühlung\n\nKeine Eintragungen!\n\n")));
  EXPECT_TRUE(ChapterWriters().FormWG[ofEnertext]);  // the residential body writes it the same way
}

TEST_F(NWGUebersichten, RoomsListContributionsAndCalculations) {
  TMemTable& r = A->RoomTabelle;
  Fields(r, {{"ID", ftInteger}, {"Bauteilname", ftWideString}, {"Zone", ftInteger}, {"UseConstructions", ftBoolean},
             {"UseWindows", ftBoolean}, {"UseGeometry", ftBoolean}, {"VMemoUsed", ftBoolean}, {"VMemo", ftWideMemo},
             {"LMemoUsed", ftBoolean}, {"LMemo", ftWideMemo}, {"FMemoUsed", ftBoolean}, {"FMemo", ftWideMemo}});
  const QString memo = QStringLiteral("0;0;0;0;12,5;Teil;12,5;;;");
  Row(r, {{"ID", 3}, {"Bauteilname", "R 1.01"}, {"Zone", 4}, {"UseConstructions", true}, {"UseWindows", false},
          {"UseGeometry", true}, {"VMemoUsed", true}, {"VMemo", memo}, {"LMemoUsed", true}, {"LMemo", memo},
          {"FMemoUsed", true}, {"FMemo", memo}});
  Row(r, {{"ID", 4}, {"Bauteilname", "Flur"}, {"Zone", 4}});
  ChapterWriters().FormNWG[ofRoomText](*A, 0, 5);
  const QString text = Text();
  EXPECT_TRUE(text.contains(U("Raum: R 1.01\n\n- die Wände dieses Raumes werden bei den Bauteilen eingetragen\n")));
  EXPECT_FALSE(text.contains("Fenster dieses Raumes"));
  EXPECT_TRUE(text.contains(U("- die Geometrie dieses Raumes wird bei der Zone \"Büro\" berücksichtigt.")));
  const int ve = text.indexOf(QStringLiteral("Berechnung beheiztes Volumen"));
  const int vl = text.indexOf(QStringLiteral("Berechnung Luftvolumen"));
  const int an = text.indexOf(U("Berechnung Nettogrundfläche"));
  EXPECT_TRUE(ve > 0 && ve < vl && vl < an) << text.toStdString();
  for (const char* name : {"RVE_5_3", "RVL_5_3", "RAN_5_3"}) EXPECT_NE(Table(QString::fromLatin1(name)), nullptr) << name;
  EXPECT_TRUE(text.contains("Raum: Flur\n\n\n")) << text.toStdString();
}

TEST_F(NWGUebersichten, LightingOverviewPerZoneFromTheKernelDomains) {
  auto b = kernel::TDIN18599Building::New(nullptr);
  auto office = b->AddZone(QStringLiteral("z_4"), U("Büro"));
  b->AddZone(QStringLiteral("z_5"), QStringLiteral("Lager"));
  auto art = b->Create(QStringLiteral("artl_"), QStringLiteral("artl_11"));
  art->SetInteger(QStringLiteral("iCalculationMode"), 1);
  art->SetInteger(QStringLiteral("iLamp"), 14);
  art->SetInteger(QStringLiteral("iLighting"), 1);
  auto ld = office->Create(QStringLiteral("ld_"), QStringLiteral("ld_11"), U("Großraum"));
  ld->SetObject(QStringLiteral("objArtificialLighting"), art);
  ld->SetBool(QStringLiteral("bConstantIlluminance"), true);
  ld->SetSingle(QStringLiteral("fMaintenanceFactor"), 0.67);
  p.stores.m_Building[0] = b;
  TMemTable& l = A->BeleuchtungTabelle;
  Fields(l, {{"ID", ftInteger}, {"Zone", ftInteger}, {"PExtern", ftFloat}, {"LampType", ftInteger}, {"PraeCon", ftInteger},
             {"DaylightCon", ftInteger}});
  Row(l, {{"ID", 11}, {"Zone", 4}, {"PExtern", 0.0}, {"LampType", 0}, {"PraeCon", 1}, {"DaylightCon", 2}});
  Row(l, {{"ID", 12}, {"Zone", 4}, {"PExtern", 0.0}, {"LampType", 0}, {"PraeCon", 0}, {"DaylightCon", 0}});  // no domain
  Row(l, {{"ID", 13}, {"Zone", 5}, {"PExtern", 0.0}, {"LampType", 0}, {"PraeCon", 0}, {"DaylightCon", 0}});  // zone without domains
  ChapterWriters().FormNWG[ofBeleuchtungText](*A, 0, 0);
  const QString text = Text();
  EXPECT_TRUE(text.contains(U("Zone: Büro\n\nBeleuchtungsbereich Großraum\n\n"
                              "Berechnungsart spezifische Bewertungsleistung:\tTabellenverfahren\n"
                              "Lampenart Kunstlicht:\tLED-Lampen in LED-Leuchten\n"
                              "Beleuchtungsart Kunstlicht:\tdirekt/indirekt\n"
                              "Art des Präsenz-Kontrollsystems:\tautomatisch\n"
                              "Art des tageslichtabhängigen Kontrollsystems:\tautomatisch stufenweise An/Aus\n"
                              "Konstantlichtregelung:\tJa\nWartungsfaktor WF:\t0,67\n")))
      << text.toStdString();
  EXPECT_EQ(text.count("Beleuchtungsbereich "), 1);
  EXPECT_FALSE(text.contains("Zone: Lager"));
}

}  // namespace
