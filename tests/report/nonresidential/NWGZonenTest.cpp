// The zone calculations of the non-residential report over a kernel building of its own: the
// attribute lines by conditioning, the tables by zone kind and their names, the day sums of the
// balance titles.
#include <gtest/gtest.h>

#include <QDir>

#include "calc/driver/CalcStores.h"
#include "kernel/model/KernelBuilding.h"
#include "project/state/ProjektZustand.h"
#include "report/body/ChapterWriters.h"
#include "report/run/Ausgabe.h"
#include "richtext/RichDocument.h"
#include "shared/AppFolders.h"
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

QString U(const char* s) { return QString::fromUtf8(s); }

TEST(NWGZonen, ZoneBlocksByConditioning) {
  const TAppFolders saved = AppFolders();
  TAppFolders folders = saved;
  folders.ResPath = QStringLiteral(KALORAD_SOURCE_RESOURCES "/");
  folders.ResOverlayPath = QStringLiteral("/nonexistent/overlay/");
  SetAppFolders(folders);
  struct TRestore {
    TAppFolders f;
    ~TRestore() { SetAppFolders(f); }
  } restore{saved};
  TProjekt p;
  auto b = kernel::TDIN18599Building::New(nullptr);
  auto office = b->AddZone(QStringLiteral("z_4"), U("Büro"));
  auto& st = office->Sub(QStringLiteral("Status"));
  st.SetResultBool(QStringLiteral("bHeated"), true);
  st.SetResultBool(QStringLiteral("bCooled"), true);
  st.SetResultBool(QStringLiteral("bUnconditioned"), false);
  auto& r = office->Sub(QStringLiteral("Results"));
  r.SetResultSingle(QStringLiteral("fQ_w_b"), 0.01);  // not above 0,01: no hot water
  r.SetResultSingle(QStringLiteral("fC_wirk"), 12345.0);
  r.SetArray(QStringLiteral("afDaysUsage"), QVector<float>{21, 20, 22, 20, 21, 20, 22, 21, 21, 22, 20, 20});
  r.SetArray(QStringLiteral("afDaysNonUsage"), QVector<float>{10, 8, 9, 10, 10, 10, 9, 10, 9, 9, 10, 11});
  office->SetInteger(QStringLiteral("iHeatCapacityMode"), 2);
  office->Create(QStringLiteral("ld_"), QStringLiteral("ld_9"), QStringLiteral("Licht"));
  b->AddUnconditionedZone(QStringLiteral("z_5"), QStringLiteral("Lager"));
  p.stores.m_Building[0] = b;

  TAusgabe A(amBericht, p, QString(), QString(), outWP, 0);
  TMemTable& zones = A.ZonenTabelle;
  zones.AddFieldDef({QStringLiteral("ID"), ftInteger});
  zones.AddFieldDef({QStringLiteral("Bezeichnung"), ftWideString});
  zones.CreateTable();
  for (const auto& [id, name] : QList<QPair<int, QString>>{{0, U("Außenluft")}, {4, U("Büro")}, {5, "Lager"}}) {
    zones.Append();
    zones.FieldByName("ID").SetAsInteger(id);
    zones.FieldByName("Bezeichnung").SetAsString(name);
    zones.Post();
  }
  ChapterWriters().FormNWG[ofZonen](A, 0, 31);
  const QString text = A.TextMemo().Body()->toPlainText();

  EXPECT_TRUE(text.contains(U("Zone: Büro\n\n- diese Zone ist beheizt\n- diese Zone ist gekühlt\n"
                              "- diese Zone hat Energiebedarf für Beleuchtung\n"
                              "- Korrekturfaktor fließendes Grundwasser Gw (DIN 13370 Anhang H): 0,00\n")))
      << text.toStdString();
  EXPECT_FALSE(text.contains("Warmwasser"));
  EXPECT_FALSE(text.contains("Fensterflächenanteil"));
  EXPECT_TRUE(text.contains(U("- Wärmekapazität der Zone: 12.345 Wh/K\n  (mittlere Gebäudezone 90 Wh/(m²K))")));
  EXPECT_TRUE(text.contains(U("Die Zone hat keine wärmeübertragenden Bauteile.")));
  EXPECT_FALSE(text.contains("Zusammenfassung der Transmission"));  // no heat-transferring area
  QTextDocument* doc = A.TextMemo().Body();
  for (const char* name : {"ZBBT1b_31_z_4", "ZBBT1c_31_z_4", "ZBCTH0aH_31_4", "ZBCTH3H_31_4", "ZBCTC0C_31_4", "ZBCTC3C_31_4",
                           "ZBUCT0_31_5"})
    EXPECT_NE(richtext::FindTable(doc, QString::fromLatin1(name)), nullptr) << name;
  EXPECT_EQ(richtext::FindTable(doc, QStringLiteral("ZBBT1_31_z_4")), nullptr);
  EXPECT_TRUE(text.contains(U("Wärmebilanz Heizung für die Nutzungszeit (250,0 Tage)")));
  EXPECT_TRUE(text.contains(U("Wärmebilanz Heizung für die Nichtnutzungszeit (115,0 Tage)")));
  EXPECT_TRUE(text.contains(U("Nutzenergiebedarf Beleuchtung Q")));
  EXPECT_TRUE(text.contains(U("Zone: Lager\n\nZone ist nicht beheizt und nicht gekühlt.\n")));
}

}  // namespace
