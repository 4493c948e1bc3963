// The certificate pages of a calculated house: what each page says, in which order and size the
// pages come, the draft form and the check of the page text file.
#include "../calc/driver/DriverProject.h"
#include "../platform/kernel/core/ModelFixtures.h"

#include "canvas/PageOutput.h"
#include "certificate/CarrierRows.h"
#include "kernel/model/KernelBuilding.h"
#include "certificate/CertificateRun.h"
#include "certificate/CertificateText.h"
#include "certificate/Recommendations.h"
#include "certificate/ReportPages.h"
#include "report/writer/AusgabeWriter.h"
#include "shared/Exceptions.h"
#include "shared/NumberFormat.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace certificate;
using namespace driverfixture;

namespace {

QString Resource(const QString& relative) { return QDir(QStringLiteral(KALORAD_SOURCE_RESOURCES)).filePath(relative); }

struct TRecorder : ICertificateOutput {
  QStringList captions;
  std::vector<std::unique_ptr<canvas::TPageCanvas>> pages;
  int gauge = 0;
  void Caption(const QString& t) override { captions << t; }
  void InsertPage(std::unique_ptr<canvas::TPageCanvas> p) override { pages.push_back(std::move(p)); }
  void IncGauge(int s) override { gauge += s; }
  QString Text(int page) const { return pages[size_t(page)]->Texts().join(QLatin1Char('|')); }
};

struct THouse {
  TProject p;
  TCertificateContext ctx;
  THouse() {
    HouseTables(p);
    p.steps.CalcProjektTechnik = [this](int V) {
      corefixtures::AddServices(*p.stores.m_Building[V]);
      FullCoverage(p, V);
    };
    p.Driver().CalcProjekt(0, calcAll);
    Set(p.ptab.ProjektTabelle, {{"Straße", QString::fromUtf8("Lindenweg 7")},
                                {"PLZ", "12345"},
                                {"Ort", "Musterstadt"},
                                {"Gebaeudetyp", "Einfamilienhaus"},
                                {"Baujahr", 1978},
                                {"Lueftungskonzept", 9},
                                {"Anlass", 3},
                                {"RegNr", "BE-2024-000123"},
                                {"EAW_Date", QDateTime(QDate(2024, 2, 29), QTime(10, 0))}});
    ctx.Tables = &p.ptab;
    ctx.Stores = &p.stores;
    ctx.V = 0;
    ctx.PrjMode = prjWG;
    ctx.Modus = modeGEG;
    ctx.Resource = Resource;
    ctx.CarrierNames = QStringList(23, QString());
    ctx.CarrierNames[1] = QStringLiteral("Erdgas");
    ctx.CarrierNames[10] = QStringLiteral("Strom");
    ctx.Issuer.Vorname = QStringLiteral("Erika");
    ctx.Issuer.Name = QStringLiteral("Beispiel");
  }
  const TPCommonDaten& R() const { return p.stores.PCommonDaten[0]; }
};

QString PdfText(const QString& pdf) {
  QProcess proc;
  proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  proc.waitForFinished(30000);
  return QString::fromUtf8(proc.readAllStandardOutput());
}

}  // namespace

TEST(CertificatePages, ResidentialPagesOfACalculatedHouse) {
  THouse h;
  ASSERT_GT(h.R().Qe, 0.0f) << h.p.messages.lines.join(QStringLiteral("\n")).toStdString();
  ASSERT_GT(h.R().An, 0.0f);
  TRecorder out;
  TCertificateRun run(h.ctx, out);
  run.DrawCertificateWG2023(false);
  ASSERT_EQ(out.pages.size(), 5u);  // no annex: nothing overflowed, no explanations
  EXPECT_EQ(out.captions.first(), QStringLiteral("Energieausweis WG Seite 1"));
  EXPECT_EQ(out.gauge, 5 * 1960);
  for (const auto& pg : out.pages) EXPECT_EQ(QSizeF(pg->Width(), pg->Height()), QSizeF(175, 265));

  // Page 1: the building, ten years' validity from 29 February (28 February), the issuer.
  const QString p1 = out.Text(0);
  for (const char* s : {"Lindenweg 7", "12345 Musterstadt", "Einfamilienhaus", "1978", "Gültig bis: 28.02.2034",
                        "BE-2024-000123", "Erika Beispiel", "Ausstellungsdatum   29.02.2024",
                        "|gemäß den §§ 79 ff. Gebäudeenergiegesetz (GEG) vom|"})
    EXPECT_TRUE(p1.contains(QString::fromUtf8(s))) << s << "\n" << p1.toStdString();
  EXPECT_TRUE(p1.contains(Format(QStringLiteral("%.0n m²"), {h.R().An})));

  // Page 2: final energy with decimal comma in the band and beside the arrow, its class
  // enlarged and in bold, the primary energy below the scale.
  const double qe = h.R().Qe / h.R().An, qp = h.R().Qp / h.R().An;
  const QString p2 = out.Text(1);
  const QString qeText = Format(QStringLiteral("%.1n kWh/(m²a)"), {qe});
  EXPECT_TRUE(qeText.contains(QLatin1Char(','))) << qeText.toStdString();
  EXPECT_TRUE(p2.contains(qeText)) << p2.toStdString();
  EXPECT_TRUE(p2.contains(Format(QStringLiteral("%.1n"), {qp})));
  EXPECT_TRUE(p2.contains(QStringLiteral("Primärenergiebedarf dieses Gebäudes")));
  // The final energy is the one on the net calorific value, as the consumption page gives it;
  // for the gas boiler the gross value lies 11 % above it.
  const auto& results = h.p.stores.m_Building[0]->Sub("Results");
  const double net = results.GetSingle("fQ_f_Hi") / h.R().An, gross = results.GetSingle("fQ_f") / h.R().An;
  ASSERT_GT(gross, net * 1.05);
  EXPECT_EQ(qeText, Format(QStringLiteral("%.1n kWh/(m²a)"), {net}));
  EXPECT_FALSE(p2.contains(Format(QStringLiteral("%.1n kWh/(m²a)"), {gross})));
  const QString cls = TEfficiencyClasses::ClassOf(qe);
  int bold = 0;
  for (const canvas::TPrimitive& t : out.pages[1]->Primitives())
    if (t.kind == canvas::TPrimitiveKind::Text && TEfficiencyClasses::Labels().contains(t.text) && t.font.bold) {
      EXPECT_EQ(t.text, cls);
      ++bold;
    }
  EXPECT_EQ(bold, 1);

  // The whole certificate as PDF: the page text is there, numbers with decimal comma.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("ea.pdf"));
  QList<const canvas::TPageCanvas*> pages;
  for (const auto& pg : out.pages) pages << pg.get();
  ASSERT_TRUE(canvas::WritePagesPdf(file, pages));
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
  const QString pdf = PdfText(file);
  EXPECT_TRUE(pdf.contains(QStringLiteral("Berechneter Energiebedarf des Gebäudes")));
  EXPECT_TRUE(pdf.contains(qeText)) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("Empfehlungen des Ausstellers")));
}

TEST(CertificatePages, DraftAndOlderEditionAndNoDemandCase) {
  THouse h;
  h.ctx.Modus = modeFree;  // no demand values on the pages
  TRecorder out;
  TCertificateRun(h.ctx, out).DrawCertificateWG2020(true);
  ASSERT_EQ(out.pages.size(), 5u);
  EXPECT_EQ(QSizeF(out.pages[0]->Width(), out.pages[0]->Height()), QSizeF(170, 260));
  const QString p1 = out.Text(0);
  EXPECT_FALSE(p1.contains(QStringLiteral("BE-2024-000123")));
  EXPECT_TRUE(p1.contains(QStringLiteral("VORABZUG")));
  EXPECT_TRUE(p1.contains(QStringLiteral("Registriernummer")));
  const QString p2 = out.Text(1);
  // Outside the demand case: no value, no arrow caption, no class letters on page 2.
  for (const QString& t : out.pages[1]->Texts()) {
    EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("^[0-9.]+,[0-9]")))) << t.toStdString();
    EXPECT_FALSE(t.endsWith(QStringLiteral("dieses Gebäudes")) && !t.startsWith(QStringLiteral("End"))) << t.toStdString();
    EXPECT_FALSE(TEfficiencyClasses::Labels().mid(0, 9).contains(t)) << t.toStdString();
  }
  // The 2020 law date follows the project's law edition.
  EXPECT_TRUE(p1.contains(QStringLiteral("28.07.2022")));
}

TEST(CertificatePages, TextFileMustBeTheDeliveredOne) {
  THouse h;
  QTemporaryDir dir;
  // Other line ends pass; a changed character does not, and no page is drawn.
  QStringList lines = LoadTextLines(Resource(QStringLiteral("eawwg3.adb")));
  QFile lf(dir.filePath(QStringLiteral("eawwg3.adb")));
  ASSERT_TRUE(lf.open(QIODevice::WriteOnly));
  lf.write(lines.join(QLatin1Char('\n')).toUtf8().prepend("\xEF\xBB\xBF"));
  lf.close();
  h.ctx.Resource = [&](const QString& rel) {
    return rel.endsWith(QStringLiteral(".adb")) ? dir.filePath(rel) : Resource(rel);
  };
  TRecorder ok;
  TCertificateRun(h.ctx, ok).DrawCertificateWG2023(false);
  EXPECT_EQ(ok.pages.size(), 5u);

  lines[3] += QLatin1Char('.');
  ASSERT_TRUE(lf.open(QIODevice::WriteOnly | QIODevice::Truncate));
  lf.write(lines.join(QStringLiteral("\r\n")).toUtf8());
  lf.close();
  TRecorder bad;
  try {
    TCertificateRun(h.ctx, bad).DrawCertificateWG2023(false);
    FAIL() << "no digest error";
  } catch (const EInternException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Interner Fehler! Hash von \"eawwg3.adb\" ist nicht korrekt!"));
  }
  EXPECT_TRUE(bad.pages.empty());
  // Every delivered file is the one the program expects.
  for (TEdition e : {TEdition::WG2020, TEdition::NWG2020, TEdition::WG2023, TEdition::NWG2023})
    EXPECT_NO_THROW(LoadCertificateText(e, Resource(TextFileName(e)))) << TextFileName(e).toStdString();
}

TEST(CertificatePages, EfficiencyClassBounds) {
  const std::pair<double, const char*> cases[] = {{0, "A+"},  {29.99, "A+"}, {30, "A"},  {49.9, "A"}, {75, "C"},
                                                  {129.9, "D"}, {199.9, "F"}, {250, "H"}, {300, "H"}};
  for (const auto& [v, c] : cases) EXPECT_EQ(TEfficiencyClasses::ClassOf(v), QString::fromUtf8(c)) << v;
  EXPECT_EQ(TCertificateRun::ValidUntil(QDate(2024, 2, 29)), QDate(2034, 2, 28));
  EXPECT_EQ(TCertificateRun::ValidUntil(QDate(2024, 3, 1)), QDate(2034, 3, 1));
}

namespace {

struct TOffice {
  TProject p;
  TCertificateContext ctx;
  TOffice() {
    OfficeTables(p);
    p.steps.CalcProjektTechnik = [this](int V) {
      BoilerForAllZones(*p.stores.m_Building[V]);
      FullCoverage(p, V);
    };
    p.Driver().CalcProjekt(0, calcAll);
    ctx.Tables = &p.ptab;
    ctx.Stores = &p.stores;
    ctx.PrjMode = prjNWG;
    ctx.Modus = modeGEG;
    ctx.Resource = Resource;
    ctx.CategoryName = [](const QString& id) { return id == QStringLiteral("1.1") ? QStringLiteral("Bürogebäude") : QString(); };
  }
};

}  // namespace

TEST(CertificatePages, NonResidentialPagesAnnexAndNotices) {
  TOffice o;
  const TPCommonDaten& r = o.p.stores.PCommonDaten[0];
  ASSERT_GT(r.An, 0.0f) << o.p.messages.lines.join(QStringLiteral("\n")).toStdString();
  Set(o.p.ptab.ProjektTabelle, {{"AushangpflichtNWG", true}});
  // A new building with the display obligation: five pages and the demand notice.
  TRecorder out;
  TCertificateRun(o.ctx, out).DrawCertificateNWG2023(false);
  ASSERT_EQ(out.pages.size(), 6u) << out.captions.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(out.captions.last(), QStringLiteral("Energieausweis NWG Aushang 1"));
  EXPECT_EQ(out.pages[1]->Height(), 270);
  EXPECT_EQ(out.pages[2]->Height(), 265);
  EXPECT_EQ(out.gauge, 6 * 1400);
  const QStringList p2 = out.pages[1]->Texts();
  EXPECT_TRUE(p2.contains(QString::fromUtf8("Büro")));  // the zone list
  EXPECT_TRUE(out.Text(5).contains(QStringLiteral("Aufteilung Energiebedarf")));
  EXPECT_TRUE(out.Text(5).contains(QStringLiteral("Aushang")));
  EXPECT_TRUE(out.Text(0).contains(QStringLiteral("Hauptnutzung/Gebäudekategorie")));

  // An existing building certified on demand and on consumption: both notices, demand first.
  o.ctx.Modus = modeExistingBuilding;
  o.ctx.Optionen.EAWBedarf = o.ctx.Optionen.EAWVerbrauch = true;
  TRecorder both;
  TCertificateRun(o.ctx, both).DrawCertificateNWG2020(false);
  ASSERT_EQ(both.pages.size(), 7u) << both.captions.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(both.captions[5], QStringLiteral("Energieausweis NWG Aushang 1"));
  EXPECT_EQ(both.captions[6], QStringLiteral("Energieausweis NWG Aushang 2"));
  EXPECT_EQ(both.pages[1]->Height(), 260);

  // Without the display obligation no notice, whatever the mode.
  Set(o.p.ptab.ProjektTabelle, {{"AushangpflichtNWG", false}, {"Anlass", 3}});
  TRecorder none;
  TCertificateRun(o.ctx, none).DrawCertificateNWG2023(false);
  EXPECT_EQ(none.pages.size(), 5u);
}

TEST(CertificatePages, ResidentialAnnexForTheRenewableExplanations) {
  THouse h;
  Set(h.p.ptab.ProjektTabelle2, {{"EAWEEText", QStringLiteral("   ")}});
  TRecorder blank;
  TCertificateRun(h.ctx, blank).DrawCertificateWG2023(false);
  EXPECT_EQ(blank.pages.size(), 5u);  // blanks only count as empty
  Set(h.p.ptab.ProjektTabelle2, {{"EAWEEText", QStringLiteral("Solarthermie auf dem Garagendach.")}});
  TRecorder annex;
  TCertificateRun(h.ctx, annex).DrawCertificateWG2023(false);
  ASSERT_EQ(annex.pages.size(), 6u);
  EXPECT_EQ(annex.captions.last(), QStringLiteral("Energieausweis WG Anlage"));
  EXPECT_TRUE(annex.pages[5]->Texts().contains(QStringLiteral("Anlage")));
  EXPECT_TRUE(annex.pages[5]->Texts().contains(QStringLiteral("Solarthermie auf dem Garagendach.")));
  // The 2020 residential form never has an annex.
  TRecorder old;
  TCertificateRun(h.ctx, old).DrawCertificateWG2020(false);
  EXPECT_EQ(old.pages.size(), 5u);
}

TEST(CertificatePages, IntoTheReportDocument) {
  THouse h;
  h.ctx.Optionen.GEGMode = 5;
  TAusgabeWriter writer(outWP, amEnergieausweis14);
  QStringList captions;
  int gauge = 0;
  RunEnergyCertificate(writer, h.ctx, false, [&](const QString& c) { captions << c; }, [&](int s) { gauge += s; });
  EXPECT_EQ(writer.TextMemo().Images().size(), 5);
  EXPECT_EQ(captions.size(), 5);
  EXPECT_EQ(gauge, 5 * 1960);
}

TEST(CertificatePages, ConsumptionPageAndRecommendations) {
  THouse h;
  TPCommonDaten& r = h.p.stores.PCommonDaten[0];
  r.EVK = 300;  // beyond the scale: the arrow stands in the end field, class H
  r.EVKP = 330;
  r.EVCO2 = 50 * r.An;
  TEVerbrauchListe list;
  list.E[1].Etr = QStringLiteral("Erdgas");
  list.E[1].VonDate = QDate(2021, 1, 1);
  list.E[1].BisDate = QDate(2021, 12, 31);
  list.E[1].EVfp = 1.1f;
  list.E[1].NoKEVerbrauchG = 10000;
  list.E[1].EVerbrauchWW = 2000;
  list.E[1].KlimaF = 1.12f;
  list.E[3].Etr = QStringLiteral("Leerstandszuschlag Wärme");
  list.E[3].KlimaF = 1.05f;
  list.E[3].NoKEVerbrauchG = 500;
  h.ctx.Modus = modeExistingBuilding;
  h.ctx.Optionen.EAWVerbrauch = true;
  h.ctx.EVerbrauch = &list;
  // Six recommendation lines: the 2023 form has five rows.
  for (int i = 0; i < 6; ++i) {
    TRecommendation rec;
    rec.Bauteil = QStringLiteral("Bauteil %1").arg(i + 1);
    rec.Beschreibung = QStringLiteral("Maßnahme %1").arg(i + 1);
    rec.Amortisation = i == 0 ? 0.1 : i == 1 ? 0.11 : 12;
    rec.Kosten = i == 0 ? 0.12 : i == 1 ? -0.05 : 0.0005;
    rec.Kombi = i == 0;
    h.ctx.Recommendations << rec;
  }
  TRecorder out;
  TCertificateRun(h.ctx, out).DrawCertificateWG2023(false);
  ASSERT_EQ(out.pages.size(), 5u);

  const canvas::TPageCanvas& p3 = *out.pages[2];
  const QStringList t3 = p3.Texts();
  EXPECT_TRUE(t3.contains(QStringLiteral("300,0 kWh/(m²a)")));
  EXPECT_TRUE(t3.contains(QStringLiteral("01.01.2021")));
  EXPECT_TRUE(t3.contains(QStringLiteral("8.000")));  // heating share with the thousands separator
  EXPECT_TRUE(t3.contains(QStringLiteral("1,12")));
  // The vacancy surcharge is shown climate-corrected, in its own row (entry 3), without factor.
  EXPECT_EQ(p3.TextsNear(33, 129.1 + 8, 0.8), QStringList{QStringLiteral("Leerstandszuschlag (witterungsbereinigt)")});
  EXPECT_TRUE(p3.TextsNear(33, 129.1 + 4, 0.8).isEmpty());  // entry 2 is empty: its row stays empty
  EXPECT_EQ(list.E[3].Etr, QStringLiteral("Leerstandszuschlag (witterungsbereinigt)"));
  EXPECT_EQ(list.E[3].KlimaF, 0.0f);
  EXPECT_FALSE(t3.contains(QStringLiteral("1,05")));
  int bold = 0;
  for (const canvas::TPrimitive& t : p3.Primitives())
    if (t.kind == canvas::TPrimitiveKind::Text && t.font.bold && t.text == QStringLiteral("H")) ++bold;
  EXPECT_EQ(bold, 1);

  const QStringList t4 = out.pages[3]->Texts();
  EXPECT_TRUE(t4.contains(QStringLiteral("12 Ct/kWh")));
  EXPECT_TRUE(t4.contains(QStringLiteral("-5 Ct/kWh")));
  EXPECT_TRUE(t4.contains(QStringLiteral("0 Jahre")));
  EXPECT_TRUE(t4.contains(QStringLiteral("Bauteil 5")));
  EXPECT_FALSE(t4.contains(QStringLiteral("Bauteil 6")));
  EXPECT_EQ(t4.count(QStringLiteral("12 Jahre")), 3);  // rows 3 to 5; the cost 0,0005 leaves its cell empty
}

TEST(CertificatePages, VariantWithoutReferenceAreaDrawsNoValues) {
  THouse h;
  h.p.stores.PCommonDaten[0].An = 0;  // not calculated as far as the area
  TRecorder out;
  TCertificateRun(h.ctx, out).DrawCertificateWG2023(false);
  ASSERT_EQ(out.pages.size(), 5u);
  EXPECT_TRUE(out.pages[1]->Texts().contains(QStringLiteral("0,0 kWh/(m²a)")));
  for (const QString& t : out.pages[1]->Texts()) EXPECT_FALSE(t.contains(QStringLiteral("INF")) || t.contains(QStringLiteral("NAN"))) << t.toStdString();
}

TEST(CertificatePages, PageOneCarriersAndPhoto) {
  THouse h;
  TOekoDaten& oeko = h.p.stores.OekoDaten[0];
  oeko = TOekoDaten{};
  oeko.ETRUsedH[6] = oeko.ETRUsedH[8] = oeko.ETRUsedH[14] = true;
  oeko.ETRUsedTW[1] = true;
  h.p.stores.PCommonDaten[0].strSonderETR = QStringLiteral("Holz");
  h.ctx.CarrierNames[14] = QStringLiteral("Sonderträger");
  auto pageOne = [&] {
    TRecorder out;
    TCertificateRun(h.ctx, out).DrawCertificateWG2023(false);
    return std::move(out.pages[0]);
  };
  // District heating by its project name, twice; carrier 14 never; the extra carrier first and
  // only for heating.
  auto p1 = pageOne();
  EXPECT_EQ(p1->TextsNear(57, 87), QStringList{QString::fromUtf8("Holz, Fernwärme, Fernwärme")});
  EXPECT_EQ(p1->TextsNear(57, 91.5), QStringList{QStringLiteral("Erdgas")});
  Set(h.p.ptab.ProjektTabelle, {{"EAW_Fernwaerme", QString()}});
  EXPECT_EQ(pageOne()->TextsNear(57, 87),
            QStringList{QString::fromUtf8("Holz, Nah-/Fernwärme aus KWK, Nah-/Fernwärme aus Heizwerk")});

  auto photoRect = [](const canvas::TPageCanvas& p) {
    for (const canvas::TPrimitive& t : p.Primitives())
      if (t.kind == canvas::TPrimitiveKind::Image && t.rect.left() >= 133 - 1e-6) return t;
    return canvas::TPrimitive{};
  };
  h.ctx.Photo = QImage(4000, 3000, QImage::Format_RGB32);
  h.ctx.Photo.fill(Qt::blue);
  const canvas::TPrimitive big = photoRect(*pageOne());
  ASSERT_EQ(big.kind, canvas::TPrimitiveKind::Image);
  EXPECT_EQ(big.image.width(), 1000);  // reduced to 1000 pixels wide
  EXPECT_NEAR(big.rect.width(), 36, 1e-6);  // the full width of the box, centred vertically
  EXPECT_NEAR(big.rect.center().y(), (42 + 85.5) / 2, 1e-6);
  h.ctx.Photo = QImage(50, 50, QImage::Format_RGB32);
  EXPECT_NE(photoRect(*pageOne()).kind, canvas::TPrimitiveKind::Image);  // too small: not drawn
}

// "Erfüllung der 65%-EE-Regel auf Grundlage einer Berechnung im Einzelfall" claims the rule is met:
// never at a renewable share below 65 % or when a flat-rate option meets it.
TEST(CertificatePages, SixtyFivePercentRuleTickedOnlyWhenTheCalculationMeetsIt) {
  struct TCase {
    bool required;
    std::uint16_t flatRate;
    float shareA, shareB;
    bool ticked;
  } cases[] = {{true, 0, 0.0f, 0.0f, false},  // gas boiler alone
               {true, 0, 0.40f, 0.20f, false}, {true, 0, 0.45f, 0.20f, true}, {true, 0, 0.70f, 0.0f, true},
               {true, 1 << 3, 0.70f, 0.0f, false},  // met by the heat-pump option instead
               {false, 0, 0.80f, 0.0f, false}};
  for (const TCase& c : cases) {
    TPCommonDaten r;
    r.b65EERequired = c.required;
    r.i65EEPauschaleErfüllung = c.flatRate;
    r.EEDaten[0].Used = r.EEDaten[1].Used = true;
    r.EEDaten[0].DeckungAnteil_EE = c.shareA;
    r.EEDaten[1].DeckungAnteil_EE = c.shareB;
    EXPECT_EQ(SixtyFivePercentRuleMetByCalculation(r), c.ticked) << c.shareA << " + " << c.shareB << ", options " << c.flatRate;
  }
}

TEST(CertificatePages, RequirementValueWithAndWithoutThePermittedPrimaryEnergy) {
  // A calculated house and office, once with the permitted primary energy and once without it (as
  // long as the kernel's reference buildings lack services): the pages say so instead of printing 0.
  THouse h;
  TOffice o;
  struct TCase {
    const char* what;
    bool office, e2023, available;
  } const cases[] = {{"Wohngebäude 2023", false, true, false}, {"Wohngebäude 2020", false, false, false},
                     {"Wohngebäude 2023 mit Wert", false, true, true}, {"Nichtwohngebäude 2023", true, true, false},
                     {"Nichtwohngebäude 2020", true, false, false}, {"Nichtwohngebäude 2023 mit Wert", true, true, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TProject& p = c.office ? o.p : h.p;
    TPCommonDaten& r = p.stores.PCommonDaten[0];
    if (c.available) {
      r.zulQpVerfuegbar = true;
      r.zulQpGrund.clear();
      r.zulQA = r.zulQANeubau = 60;
      r.zulQAAltbau = 84;
    } else {
      r.zulQpVerfuegbar = false;
      r.zulQpGrund = QStringLiteral("Der zulässige Jahres-Primärenergiebedarf ist nicht verfügbar.");
      r.zulQA = r.zulQANeubau = r.zulQAAltbau = r.zulQp = 0;
    }
    TRecorder out;
    TCertificateRun run(c.office ? o.ctx : h.ctx, out);
    if (c.office) c.e2023 ? run.DrawCertificateNWG2023(false) : run.DrawCertificateNWG2020(false);
    else c.e2023 ? run.DrawCertificateWG2023(false) : run.DrawCertificateWG2020(false);
    const QString p2 = out.Text(1);
    EXPECT_EQ(p2.contains(QStringLiteral("nicht verfügbar")), !c.available) << p2.toStdString();
    EXPECT_FALSE(p2.contains(QStringLiteral("Anforderungswert  0.0 kWh")));
    EXPECT_FALSE(p2.contains(QStringLiteral("Anforderungswert  0,0 kWh")));
    if (c.office) {
      // The scale's comparison markers stand only with the values.
      EXPECT_EQ(p2.contains(QStringLiteral("Neubau (Vergleichswert)")), c.available);
      EXPECT_EQ(p2.contains(QStringLiteral("Vergleichswerte nicht verfügbar")), !c.available);
    }
  }
}

TEST(CertificatePages, RecommendationLinesFromTheSheetAndTheRecommendedVariants) {
  // Two lines of the issuer's own (the first with typed figures, the second without), a
  // recommended combination (variant 1), three single measures
  // (variants 2 to 4, the first of them part of the combination), a variant named twice and a
  // name that names no variant.
  TProject p;
  p.AddVariant(0, QStringLiteral("Stammdaten"), {});
  p.AddVariant(1, QStringLiteral("Gesamtsanierung"), {{"KBesch1", "Hülle und Heizung"}, {"KBesch2", "Dämmung, Fenster, Wärmepumpe"}});
  p.AddVariant(2, QStringLiteral("Dach"), {{"KBesch1", "Dach"}, {"KBesch2", "20 cm Dämmung"}});
  p.AddVariant(3, QStringLiteral("Fenster"), {});
  p.AddVariant(4, QStringLiteral("Keller"), {{"KBesch1", "Kellerdecke"}});
  Set(p.ptab.ProjektTabelle, {{"ModBau1", "Heizung"}, {"ModBesch1", "hydraulischer Abgleich"}, {"ModKombi1", true},
                              {"ModAmortisation1", 12.4}, {"ModKosten1", 0.042},
                              {"ModBesch3", "Thermostatventile"},
                              {"VTipp1", "Gesamtsanierung"}, {"VTippA", "Dach"}, {"VTippB", "Fenster"},
                              {"VTippC", "Keller"}, {"VTippD", "Dach"}, {"VTippE", "Garage"}, {"Kombi1A", true}});
  TCalcStores::TSlots<TOekoDaten> oeko{};
  oeko[1] = {};
  oeko[2].Amortisationszeit = 14.6f;
  oeko[2].EinsparungQe = 3000;
  oeko[2].AnnProEnergieDiff = 0.087f;
  oeko[3].Amortisationszeit = 0;
  oeko[3].EinsparungQe = 0;           // no saving: the evaluation holds the annual costs
  oeko[3].AnnProEnergieDiff = 950;
  oeko[4].Amortisationszeit = 31;
  oeko[4].EinsparungQe = -500;        // more final energy than the reference
  oeko[4].AnnProEnergieDiff = -0.2f;
  const QMap<QString, int> numbers{{"Gesamtsanierung", 1}, {"Dach", 2}, {"Fenster", 3}, {"Keller", 4}};
  const QList<TRecommendation> lines = RecommendationLines(p.ptab.ProjektTabelle, p.ptab.VariantenTabelle, oeko,
                                                           [&](const QString& n) { return numbers.value(n, -1); });
  struct TLine {
    const char* bauteil;
    const char* beschreibung;
    bool kombi;
    double amortisation, kosten;
  } const expected[] = {{"Heizung", "hydraulischer Abgleich", true, 12.4, 0.042},
                        {"", "Thermostatventile", false, 0, 0},
                        {"Hülle und Heizung", "Dämmung, Fenster, Wärmepumpe", true, 0, 0},
                        {"Dach", "20 cm Dämmung", true, 14.6, 0.087},
                        {"Fenster", "", false, 0, 0},
                        {"Kellerdecke", "", false, 31, -0.2}};
  ASSERT_EQ(lines.size(), int(std::size(expected)));
  for (int i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i].Bauteil, QString::fromUtf8(expected[i].bauteil));
    EXPECT_EQ(lines[i].Beschreibung, QString::fromUtf8(expected[i].beschreibung));
    EXPECT_EQ(lines[i].Kombi, expected[i].kombi);
    EXPECT_NEAR(lines[i].Amortisation, expected[i].amortisation, 1e-5);
    EXPECT_NEAR(lines[i].Kosten, expected[i].kosten, 1e-5);
  }

  // The 2020 form prints all six (eight rows), the 2023 form the first five.
  THouse h;
  h.ctx.Modus = modeExistingBuilding;
  h.ctx.Recommendations = lines;
  for (bool e2023 : {false, true}) {
    TRecorder out;
    TCertificateRun run(h.ctx, out);
    e2023 ? run.DrawCertificateWG2023(false) : run.DrawCertificateWG2020(false);
    const QStringList t4 = out.pages[3]->Texts();
    EXPECT_TRUE(t4.contains(QStringLiteral("15 Jahre")));
    EXPECT_TRUE(t4.contains(QStringLiteral("9 Ct/kWh")));
    EXPECT_TRUE(t4.contains(QStringLiteral("12 Jahre")));  // the typed line
    EXPECT_TRUE(t4.contains(QStringLiteral("4 Ct/kWh")));
    EXPECT_EQ(t4.contains(QStringLiteral("Kellerdecke")), !e2023);
    EXPECT_EQ(t4.contains(QStringLiteral("6")), !e2023);
  }
}

// The explanation texts of the page text files are justified into their columns: no word of a
// line lies over its neighbour on any page of the four editions (a line broken for a wider
// column than its box draws its words over each other).
TEST(CertificatePages, NoWordOfAPageLiesOverAnother) {
  THouse h;
  TOffice o;
  for (TCertificateContext* c : {&h.ctx, &o.ctx}) {
    c->Modus = modeExistingBuilding;
    c->Optionen.EAWBedarf = c->Optionen.EAWVerbrauch = true;
  }
  const struct {
    const char* name;
    TCertificateContext* ctx;
    void (TCertificateRun::*draw)(bool);
  } editions[] = {{"WG 2020", &h.ctx, &TCertificateRun::DrawCertificateWG2020},
                  {"WG 2023", &h.ctx, &TCertificateRun::DrawCertificateWG2023},
                  {"NWG 2020", &o.ctx, &TCertificateRun::DrawCertificateNWG2020},
                  {"NWG 2023", &o.ctx, &TCertificateRun::DrawCertificateNWG2023}};
  for (const auto& e : editions) {
    TRecorder out;
    (TCertificateRun(*e.ctx, out).*e.draw)(false);
    ASSERT_GE(out.pages.size(), 5u) << e.name;
    for (size_t page = 0; page < out.pages.size(); ++page) {
      std::vector<const canvas::TPrimitive*> words;
      for (const canvas::TPrimitive& t : out.pages[page]->Primitives())
        // (A text with a gap of blanks leaves room for a value drawn into it.)
        if (t.kind == canvas::TPrimitiveKind::Text && !t.text.trimmed().isEmpty() && !t.text.contains(QStringLiteral("  ")))
          words.push_back(&t);
      for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j) {
          const canvas::TPrimitive &a = *words[i], &b = *words[j];
          // Words of one line: the same baseline and font.
          if (std::abs(a.p1.y() - b.p1.y()) > 0.01 || a.font.sizeMm != b.font.sizeMm) continue;
          const double overlap = std::min(a.rect.right(), b.rect.right()) - std::max(a.rect.left(), b.rect.left());
          EXPECT_LT(overlap, 0.1) << e.name << ", page " << page + 1 << ": \"" << a.text.toStdString() << "\" and \""
                                  << b.text.toStdString() << "\"";
        }
    }
  }
}

// A per-carrier result of the kernel with the given values.
static void AddCarrierResult(kernel::TKernelObject& results, const char* id, std::initializer_list<std::pair<const char*, double>> values) {
  auto c = kernel::TKernelObject::New(QStringLiteral("_P1CarrierResult"), QString::fromLatin1(id));
  c->SetText(QStringLiteral("strCarrier"), QString::fromLatin1(id));
  for (const auto& [field, v] : values) c->SetResultSingle(QString::fromLatin1(field), v);
  results.AddToList(QStringLiteral("lstCarriers"), c);
}

// Page 2's final energy by carrier: on the net calorific value (as the page's final-energy lines),
// each use with its auxiliary energy, so that a row adds up to its total.
TEST(CertificatePages, CarrierRowsOnTheNetValueWithTheAuxiliaryEnergyOfEachUse) {
  auto b = kernel::TDIN18599Building::New(nullptr);
  kernel::TKernelObject& results = b->Sub(QStringLiteral("Results"));
  auto carrier = [&](const char* id, std::initializer_list<std::pair<const char*, double>> values) {
    AddCarrierResult(results, id, values);
  };
  // Gas on H_s 1 110 kWh/a (H_i 1 000); electricity 300 kWh/a: lighting 120, fans 100, chiller 20
  // with 10 of pumps, heating pumps 50.
  carrier("Erdgas", {{"fQ_f", 1110}, {"fQ_f_Hi", 1000}, {"fQ_f_H", 999}, {"fQ_f_W", 111}});
  carrier("elektrischer Strom", {{"fQ_f", 300}, {"fQ_f_Hi", 300}, {"fQ_f_L", 120}, {"fW_V", 100}, {"fQ_f_C", 20},
                                 {"fW_C", 10}, {"fW_H", 50}});
  carrier("Heizöl", {{"fQ_f", 0.0005}, {"fQ_f_Hi", 0.0005}});  // no row
  const QList<TCarrierRow> rows = CarrierRows(b.get(), QString());
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].Name, QStringLiteral("Erdgas"));
  EXPECT_NEAR(rows[0].Total, 1000, 1e-3);
  EXPECT_NEAR(rows[0].Heating, 900, 1e-3);
  EXPECT_NEAR(rows[0].HotWater, 100, 1e-3);
  EXPECT_EQ(rows[1].Name, QStringLiteral("Strom"));
  EXPECT_NEAR(rows[1].Total, 300, 1e-3);
  EXPECT_NEAR(rows[1].Heating, 50, 1e-3);
  EXPECT_NEAR(rows[1].Lighting, 120, 1e-3);
  EXPECT_NEAR(rows[1].Ventilation, 100, 1e-3);
  EXPECT_NEAR(rows[1].Cooling, 30, 1e-3);
  for (const TCarrierRow& r : rows) EXPECT_NEAR(r.Heating + r.HotWater + r.Lighting + r.Ventilation + r.Cooling, r.Total, 1e-3);
}

// The display notice's bar chart: the final energy of each service as the carrier rows give it, so
// that the heating coils of an air-handling unit count with heating (their primary energy is
// heating's) and ventilation shows its fans; the final bar adds up to the building's H_i total.
TEST(CertificatePages, EnergySplitOfTheDisplayNoticeCountsEachServiceWithItsAuxiliaryEnergy) {
  auto b = kernel::TDIN18599Building::New(nullptr);
  kernel::TKernelObject& results = b->Sub(QStringLiteral("Results"));
  // The building's own totals: heating coils 400 kWh/a (kept apart as "fQ_f_V"), fans 100.
  for (const auto& [field, v] : std::initializer_list<std::pair<const char*, double>>{
           {"fQ_h_b", 700}, {"fQ_w_b", 90}, {"fQ_l_b", 120}, {"fQ_c_b_C1", 60}, {"fQ_c_b_C2", 40},
           {"fQ_f_H1", 555}, {"fQ_f_V", 444}, {"fW_V", 100}, {"fQ_f_C", 20},
           {"fQ_p_H", 1150}, {"fQ_p_W", 111}, {"fQ_p_L", 216}, {"fQ_p_V", 180}, {"fQ_p_C", 54}})
    results.SetResultSingle(QString::fromLatin1(field), v);
  auto carrier = [&](const char* id, std::initializer_list<std::pair<const char*, double>> values) {
    AddCarrierResult(results, id, values);
  };
  carrier("Erdgas", {{"fQ_f", 1110}, {"fQ_f_Hi", 1000}, {"fQ_f_H", 999}, {"fQ_f_W", 111}});
  carrier("elektrischer Strom", {{"fQ_f", 300}, {"fQ_f_Hi", 300}, {"fQ_f_L", 120}, {"fW_V", 100}, {"fQ_f_C", 20},
                                 {"fW_C", 10}, {"fW_H", 50}});
  const TEnergySplit e = EnergySplit(b.get());
  const double useful[5] = {700, 90, 120, 0, 100}, final[5] = {950, 100, 120, 100, 30}, primary[5] = {1150, 111, 216, 180, 54};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(e.Useful[i], useful[i], 1e-3) << i;
    EXPECT_NEAR(e.Final[i], final[i], 1e-3) << i;
    EXPECT_NEAR(e.Primary[i], primary[i], 1e-3) << i;
  }
  EXPECT_NEAR(e.Final[0] + e.Final[1] + e.Final[2] + e.Final[3] + e.Final[4], 1300, 1e-3);
}

namespace {
// Whether two texts of a page stand on one line (sharing more than 0,2 mm of their height).
bool OnOneLine(const canvas::TPrimitive& a, const canvas::TPrimitive& b) {
  return std::min(a.rect.bottom(), b.rect.bottom()) - std::max(a.rect.top(), b.rect.top()) > 0.2;
}
// Whether they cover each other: on one line and overlapping sideways.
bool Covers(const canvas::TPrimitive& a, const canvas::TPrimitive& b) {
  return OnOneLine(a, b) && std::min(a.rect.right(), b.rect.right()) - std::max(a.rect.left(), b.rect.left()) > 0.05;
}
}  // namespace

// Page 2's "H '" of the shell's heat-transfer coefficient has its index "T" as a letter of its
// own: it stands after the "H", a little lower than the heading's line, and over no other text
// (not on the row below).
TEST(CertificatePages, ShellCoefficientIndexStandsAtItsSymbol) {
  THouse h;
  TRecorder out;
  TCertificateRun(h.ctx, out).DrawCertificateWG2023(false);
  ASSERT_GE(out.pages.size(), 2u);
  const canvas::TPrimitive* index = nullptr;
  const canvas::TPrimitive* heading = nullptr;
  std::vector<const canvas::TPrimitive*> others;
  for (const canvas::TPrimitive& t : out.pages[1]->Primitives()) {
    if (t.kind != canvas::TPrimitiveKind::Text) continue;
    if (t.text == QLatin1String("T") && t.font.sizeMm < 2) index = &t;
    else if (t.text.startsWith(QStringLiteral("Energetische Qualität der Gebäudehülle"))) heading = &t;
    else others.push_back(&t);
  }
  ASSERT_NE(index, nullptr);
  ASSERT_NE(heading, nullptr);
  const QString symbol = QStringLiteral("Energetische Qualität der Gebäudehülle H");
  const double hRight = 3.0 + TCertPage::MeasureTextBounds(symbol, heading->font).width();
  EXPECT_NEAR(index->rect.left(), hRight, 0.5);
  const double lower = index->p1.y() - heading->p1.y();
  EXPECT_GT(lower, 0.1);
  EXPECT_LT(lower, 0.8);
  for (const canvas::TPrimitive* w : others) EXPECT_FALSE(Covers(*w, *index)) << "\"T\" over \"" << w->text.toStdString() << "\"";
}

// Page 3's explanation names the floor area "A" with its index "N", which the page draws as a
// letter of its own: it stands right after that "A" and lies over no word of the text.
TEST(CertificatePages, FloorAreaIndexStandsAfterItsLetter) {
  THouse h;
  TRecorder out;
  TCertificateRun(h.ctx, out).DrawCertificateWG2023(false);
  ASSERT_GE(out.pages.size(), 3u);
  const canvas::TPrimitive* index = nullptr;
  std::vector<const canvas::TPrimitive*> words;
  for (const canvas::TPrimitive& t : out.pages[2]->Primitives()) {
    if (t.kind != canvas::TPrimitiveKind::Text) continue;
    if (t.text == QLatin1String("N") && t.font.sizeMm < 2) index = &t;
    else if (t.rect.top() > 224 && t.rect.bottom() < 242) words.push_back(&t);
  }
  ASSERT_NE(index, nullptr);
  bool after = false;
  for (const canvas::TPrimitive* w : words) {
    EXPECT_FALSE(Covers(*w, *index)) << "\"N\" over \"" << w->text.toStdString() << "\"";
    if (OnOneLine(*w, *index) && w->text.endsWith(QLatin1Char('A')) && std::abs(w->rect.right() - index->rect.left()) < 0.4) after = true;
  }
  EXPECT_TRUE(after);
}

namespace {
// Where a text's letters stand on its page (not its line box).
QRectF Ink(const canvas::TPrimitive& t) {
  return canvas::TPageCanvas::InkBounds(t.text, t.font).translated(t.rect.left(), t.rect.top());
}

// The enlarged letter of class `cls` on a page with the residential scale whose upper edge is at
// `top`: inside the band, and over no text, arrow or class tick of the page.
void ExpectClassLetterClear(const canvas::TPageCanvas& page, int cls, double top, const std::string& at) {
  const canvas::TPrimitive* letter = nullptr;
  for (const canvas::TPrimitive& t : page.Primitives())
    if (t.kind == canvas::TPrimitiveKind::Text && t.font.bold && t.text == TEfficiencyClasses::Labels()[cls]) letter = &t;
  ASSERT_NE(letter, nullptr) << at;
  const QRectF ink = Ink(*letter);
  EXPECT_GE(ink.top(), top) << at;  // the arrow above ends at the band's edge
  for (const canvas::TPrimitive& p : page.Primitives()) {
    if (&p == letter) continue;
    QRectF other;
    if (p.kind == canvas::TPrimitiveKind::Text) other = Ink(p);
    else if (p.kind == canvas::TPrimitiveKind::Image && p.rect.width() < 10) other = p.rect;  // an arrow
    else if (p.kind == canvas::TPrimitiveKind::Line) other = QRectF(p.p1, p.p2).normalized().adjusted(-0.15, 0, 0.15, 0);
    else continue;
    EXPECT_FALSE(ink.intersects(other)) << at << ": \"" << letter->text.toStdString() << "\" over "
                                        << (p.kind == canvas::TPrimitiveKind::Text ? "\"" + p.text.toStdString() + "\"" : "a picture or line");
  }
}
}  // namespace

// The building's class, its letter enlarged over the scale, stands clear of the arrows, the number
// row and the class ticks: for every class from its lower boundary to its upper one on page 2 of
// both form editions, and on the consumption page.
TEST(CertificatePages, EnlargedClassLetterStandsClearOfArrowsAndNumbers) {
  THouse h;
  TPCommonDaten& r = h.p.stores.PCommonDaten[0];
  const auto& B = TEfficiencyClasses::Bounds;
  for (int i = 0; i < 9; ++i) {
    const double mid = i == 8 ? 300.0 : (B[i] + B[i + 1]) / 2;
    for (bool e2023 : {true, false})
      for (double v : {B[i] + 0.05, mid, B[i + 1] - 0.05}) {
        r.Qe = r.Qp = float(v * r.An);
        TRecorder out;
        TCertificateRun run(h.ctx, out);
        e2023 ? run.DrawCertificateWG2023(false) : run.DrawCertificateWG2020(false);
        ASSERT_GE(out.pages.size(), 2u);
        ExpectClassLetterClear(*out.pages[1], i, 65.0, (e2023 ? "2023, " : "2020, ") + std::to_string(v));
      }
    THouse c;
    TEVerbrauchListe list;
    c.ctx.Modus = modeExistingBuilding;
    c.ctx.Optionen.EAWVerbrauch = true;
    c.ctx.EVerbrauch = &list;
    c.p.stores.PCommonDaten[0].EVK = c.p.stores.PCommonDaten[0].EVKP = float(mid);
    TRecorder out;
    TCertificateRun(c.ctx, out).DrawCertificateWG2023(false);
    ASSERT_GE(out.pages.size(), 3u);
    ExpectClassLetterClear(*out.pages[2], i, 61.0, "Verbrauch, " + std::to_string(mid));
  }
}
