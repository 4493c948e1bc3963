// The verdict in the report: the proof, the short results, the reference building and the special
// proofs of both report bodies, once with the permitted primary energy and once without it. Without
// it no chapter prints a permitted value of 0, none counts the proof as failed, and each says
// "nicht verfügbar" with the reason.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ReportRun.h"

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

const char* const kGrund = "Der zulässige Jahres-Primärenergiebedarf ist nicht verfügbar: dieser Rechenkern berechnet die Prüfgröße X noch nicht.";

// The proof, short-results, reference and special-proof forms of a fixture project with the
// given result record, as plain text.
QString Report(const char* fixture, TPrjMode mode, const TPCommonDaten& r) {
  QTemporaryDir dir;
  reportrun::TResourceFolders folders(dir);
  reportrun::TReportLibrary library(dir);
  reportrun::TProjekt p(mode);
  OpenFixtureProject(p.z, fixture, dir);
  p.z.Daten.Modus = modeGEG;
  p.z.Daten.Optionen.GEGMode = 5;
  p.z.Daten.Optionen.Aenderung = p.z.Daten.Optionen.Anbau = false;
  // The special proof "EH 55" of the project record: 55 % of the permitted primary energy.
  TMemTable& pr = p.z.PTabellen.ProjektTabelle;
  pr.Edit();
  pr.FieldByName("SonderBezeichnung").SetAsString(QStringLiteral("EH 55"));
  pr.FieldByName("SonderQp").SetAsBoolean(true);
  pr.FieldByName("SonderQpEnEV").SetAsFloat(55);
  pr.Post();
  // Kernel buildings with the variant's zones and no results: the chapters read zeros.
  p.stores.m_Building[0] = reportrun::EmptyKernelBuilding(p.z);
  p.stores.m_RefBuilding[0] = reportrun::EmptyKernelBuilding(p.z);
  p.stores.PCommonDaten[0] = r;
  int id = 100;
  for (const char* name : {"Nachweis GEG", "Kurzergebnisse", "Referenzgebäude", "Sondernachweise"})
    reportrun::AddForm(p.z.PTabellen.BerichtTabelle, ++id, U8(name));
  const auto a = reportrun::RunReport(p, dir);
  EXPECT_FALSE(a->CloseFlag) << library.lines.lines.join("\n").toStdString();
  return a->TextMemo().Body()->toPlainText();
}

}  // namespace

TEST(VerdictOutputs, ReportChaptersWithAndWithoutThePermittedPrimaryEnergy) {
  struct TCase {
    const char* fixture;
    TPrjMode mode;
    bool available;
  } const cases[] = {{"einfamilienhaus.prj", prjWG, true},
                     {"einfamilienhaus.prj", prjWG, false},
                     {"buero-10-zonen.prj", prjNWG, true},
                     {"buero-10-zonen.prj", prjNWG, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + (c.available ? " mit" : " ohne"));
    TPCommonDaten r;
    r.An = 150;
    r.Qp = 7500;  // 50 kWh/(m²a)
    r.Ht = 100;
    r.RefHt = 110;
    r.AHuelle = 400;
    r.zulHt = r.zulHtNeubau = 0.3f;
    r.NachweisMeanU = true;
    r.Ref_Qp = 12000;
    r.zulQpVerfuegbar = c.available;
    if (c.available) {
      r.zulQp = 9000;
      r.zulQA = r.zulQANeubau = 60;
      r.zulQAAltbau = 84;
      r.NachweisGEG = true;
    } else {
      r.zulQpGrund = U8(kGrund);
    }
    const QString t = Report(c.fixture, c.mode, r);
    if (c.available) {
      EXPECT_TRUE(t.contains(U8("zul. qP = 60,0 kWh/(m²a)"))) << t.toStdString();
      EXPECT_TRUE(t.contains(U8("Der Nachweis wurde erfüllt!")));
      EXPECT_TRUE(t.contains(U8("Einsparung Primärenergie gegenüber Referenzgebäude:")));
      EXPECT_FALSE(t.contains(U8("nicht verfügbar")));
    } else {
      EXPECT_TRUE(t.contains(U8("zul. qP = nicht verfügbar"))) << t.toStdString();
      EXPECT_TRUE(t.contains(U8("Der Nachweis ist nicht verfügbar.")));
      EXPECT_TRUE(t.contains(U8("Einsparung Primärenergie gegenüber Referenzgebäude:\tnicht verfügbar")));
      EXPECT_TRUE(t.contains(U8("Der Sondernachweis EH 55 ist nicht verfügbar.")));
      EXPECT_TRUE(t.contains(U8(kGrund)));
      EXPECT_FALSE(t.contains(U8("zul. qP = 0,0")));
      EXPECT_FALSE(t.contains(U8("Der Nachweis wurde nicht erfüllt")));
      EXPECT_FALSE(t.contains(U8("nicht eingehalten")));
    }
  }
}
