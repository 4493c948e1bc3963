// The services chapters reached through the report run: the services calculation form and the
// system diagram of the house, its kernel building calculated with a boiler and hot water.
#include "../../platform/kernel/core/ModelFixtures.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "ReportRun.h"

TEST(BerichtLauf, ServicesFormAndSystemDiagramThroughTheRun) {
  QTemporaryDir dir;
  reportrun::TReportLibrary library(dir);
  reportrun::TProjekt p(prjWG);
  OpenFixtureProject(p.z, "einfamilienhaus.prj", dir, QStringLiteral("haus.prj"));
  // The services rows of the kernel fixture's house (the chapter writes the rows' components).
  TMemTable& rows = p.z.Slots.Slot(0)->EnergieTabelle;
  rows.EmptyTable();
  const struct {
    int id, typ, funktion, subTyp;
    const char* name;
  } services[] = {{1, 3, 2, 1, "Heizung"}, {2, 3, 6, 3, "Gas-Brennwertkessel"}, {3, 3, 1, 1, "Heizkreis"},
                  {4, 3, 3, 1, "Heizkörper"}, {5, 1, 2, 1, "Trinkwarmwasser"}, {6, 1, 6, 1, "TW über Kessel"},
                  {7, 1, 5, 1, "Speicher"}, {8, 1, 1, 1, "TW-Kreis"}, {9, 1, 4, 4, "Zirkulationspumpe"},
                  {10, 1, 3, 1, "Zapfstellen"}};
  for (const auto& r : services) {
    rows.Append();
    rows.FieldByName(QStringLiteral("ID")).SetAsInteger(r.id);
    rows.FieldByName(QStringLiteral("Typ")).SetAsInteger(r.typ);
    rows.FieldByName(QStringLiteral("Funktion")).SetAsInteger(r.funktion);
    rows.FieldByName(QStringLiteral("SubTyp")).SetAsInteger(r.subTyp);
    rows.FieldByName(QStringLiteral("Bezeichnung")).SetAsString(QString::fromUtf8(r.name));
    rows.Post();
  }
  kernel::TKernelNavigator nav;
  nav.Connect();
  kernel::TKernelNavigator2018 din;
  din.Connect();
  din.ReplaceEventHandler(nav.GetEventHandling());
  p.stores.m_Building[0] = corefixtures::HouseModel(nav);
  corefixtures::AddServices(*p.stores.m_Building[0]);
  ASSERT_TRUE(din.CalculateForDIN18599Ver2018(*p.stores.m_Building[0]));

  auto run = [&](const char* module) {
    auto a = reportrun::NewReport(p, dir, amVorschau, QString::fromUtf8(module), outWP, 0, QStringLiteral("X "));
    a->Initial();
    return a;
  };
  auto a = run("Anlagenberechnung");
  const QString text = a->TextMemo().Body()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Heizung Brennwertkessel: Gas-Brennwertkessel"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Warmwasser Erzeugungseinheit: Trinkwarmwasser")));
  EXPECT_FALSE(text.contains(QStringLiteral("nicht enthalten")));
  // Sorted by service, role and kind: hot water before heating, each under its heading once.
  EXPECT_EQ(text.count(QStringLiteral("Berechnung der Anlage nach ")), 1) << text.toStdString();
  const int dhw = text.indexOf(QStringLiteral("\nWarmwasser\n")), heating = text.indexOf(QStringLiteral("\nHeizung\n"));
  EXPECT_GT(dhw, 0) << text.toStdString();
  EXPECT_GT(heating, dhw);
  EXPECT_LT(text.indexOf(QStringLiteral("Warmwasser Kreis zentral: TW-Kreis")), text.indexOf(QStringLiteral("Warmwasser Erzeugungseinheit")));
  EXPECT_GT(text.indexOf(QStringLiteral("Heizung Erzeugungseinheit: Heizung")), heating);
  // Through the run as written directly: only the storage's charging pump and the transfer's
  // temperature variation stay without a value (NichtBerechnetTest names them).
  EXPECT_EQ(text.count(QStringLiteral("\tnicht berechnet")), 3) << text.toStdString();
  auto d = run("Anlagenschema Heizung");
  EXPECT_TRUE(d->TextMemo().Body()->toHtml().contains(QStringLiteral("<img"))) << d->TextMemo().Body()->toPlainText().toStdString();
}
