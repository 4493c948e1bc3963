// The energy certificate as a user gets it: the calculated house in a new residential project,
// the certificate command of the frame, the pages in the certificate window, saved as PDF.
#include "HouseProjectFixture.h"

#include <QCheckBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include "app/certificate/CertificateWriters.h"
#include "app/certificate/EAWArchivFenster.h"
#include "app/certificate/EnergieausweisFenster.h"
#include "app/threads/ETRArrays.h"
#include "app/options/EnergieausweisSeite.h"
#include "app/variants/VariantenDialoge.h"
#include "app/report/AusgabeBefehle.h"
#include "canvas/PageCanvas.h"
#include "shared/NumberFormat.h"

namespace {

// The certificate's delivered files into the program's resource folder.
void CopyCertificateResources(const QString& to) {
  const QDir from(QStringLiteral(KALORAD_SOURCE_RESOURCES));
  QDir().mkpath(to + QStringLiteral("/BMP"));
  for (const QString& f : from.entryList({QStringLiteral("eaw*.adb"), QStringLiteral("EAWLayout.rtf"), QStringLiteral("styles.css")}, QDir::Files))
    QFile::copy(from.filePath(f), to + '/' + f);
  for (const QString& f : QDir(from.filePath(QStringLiteral("BMP"))).entryList(QDir::Files))
    QFile::copy(from.filePath(QStringLiteral("BMP/") + f), to + QStringLiteral("/BMP/") + f);
}

class Energieausweis : public ProjektErgebnisse {
protected:
  // The house in a new project, calculated, with the certificate's files and writers in place.
  TfrmProjekt* CalculatedHouse() {
    CopyCertificateResources(roots.ResourceDir);
    InstallCertificateWriters();
    TfrmProjekt* w = NewHouseProject();
    if (!w) return nullptr;
    w->Zustand().CalcBauteileVar(0);
    w->ModifiedTimerTimer();
    Settle(*w);
    return w;
  }
};

}  // namespace

TEST_F(Energieausweis, CertificateOfTheCalculatedHouse) {
  CopyCertificateResources(roots.ResourceDir);
  InstallCertificateWriters();
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  TMemTable& p = z.PTabellen.ProjektTabelle;
  p.Edit();
  p.FieldByName(QString::fromUtf8("Straße")).SetAsString(QStringLiteral("Am Hang 3"));
  p.FieldByName("PLZ").SetAsString("54321");
  p.FieldByName("Ort").SetAsString("Bergdorf");
  p.FieldByName("Anlass").SetAsInteger(1);
  p.Post();
  z.CalcBauteileVar(0);
  w->ModifiedTimerTimer();
  Settle(*w);
  const TPCommonDaten& r = w->Stores().PCommonDaten[0];
  ASSERT_GT(r.Qe, 0) << main->findChild<TMessagePanel*>()->Lines().join("\n").toStdString();

  QAction* command = main->Action("mmEnergieausweis");
  ASSERT_TRUE(command->isEnabled());
  command->trigger();
  QApplication::processEvents();
  auto* eaw = w->findChild<TfrmEAW*>(QStringLiteral("frmEAW"));
  ASSERT_NE(eaw, nullptr) << boxes.join("|").toStdString();
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
  // The window fits the screen (the pages scroll inside it).
  ASSERT_NE(eaw->screen(), nullptr);
  EXPECT_LE(eaw->height(), eaw->screen()->availableGeometry().height());
  EXPECT_LE(eaw->width(), eaw->screen()->availableGeometry().width());
  // Five pages; the 2023 form (175 x 265 mm) for the law edition 2024, else the 2020 form.
  ASSERT_EQ(eaw->Pages().size(), 5u);
  EXPECT_DOUBLE_EQ(eaw->Pages()[0]->Height(), z.Daten.Optionen.GEGMode == 5 ? 265 : 260);
  const QStringList p1 = eaw->Pages()[0]->Texts();
  EXPECT_TRUE(p1.contains(QStringLiteral("Am Hang 3")));
  EXPECT_TRUE(p1.contains(QStringLiteral("54321 Bergdorf")));
  const QString qe = Format(QStringLiteral("%.1n kWh/(m²a)"), {r.Qe / r.An});
  EXPECT_TRUE(eaw->Pages()[1]->Texts().contains(qe)) << qe.toStdString();
  // The window's pages are those of the certificate document its report run wrote.
  QFile rtf(eaw->Document());
  ASSERT_TRUE(rtf.open(QIODevice::ReadOnly)) << eaw->Document().toStdString();
  EXPECT_EQ(rtf.readAll().count("\\pict"), 5);
  EXPECT_TRUE(QFileInfo(eaw->Document()).fileName().startsWith(QStringLiteral("Energieausweis von ")));
  Screenshot(*eaw, QStringLiteral("Energieausweis.png"));

  // The draft leaves the registration number out.
  eaw->findChild<QCheckBox*>(QStringLiteral("cbVorabzug"))->setChecked(true);
  ASSERT_TRUE(eaw->CreateEAWClick());
  EXPECT_TRUE(eaw->Pages()[0]->Texts().contains(QStringLiteral("VORABZUG")));
  EXPECT_FALSE(eaw->Pages()[0]->Texts().contains(QStringLiteral("noch nicht beantragt")));

  // The name typed without an extension gets the one of the dialog's file type.
  const QString typed = home.filePath(QStringLiteral("Energieausweis"));
  const QString pdf = typed + QStringLiteral(".pdf");
  eaw->AskPdfFileName = [&] { return typed; };
  eaw->SavePdfClick();
  ASSERT_TRUE(QFileInfo(pdf).size() > 0);
  EXPECT_FALSE(QFileInfo::exists(typed));
  // Typed again, the completed name is a certificate already written: it is replaced only on "Ja".
  const auto answer = [this](QMessageBox::StandardButton button) {
    boxes.clear();
    AnswerModals([this, button](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(button)) {
        boxes << box->text();
        box->button(button)->click();
      }
    }, 20);
  };
  ASSERT_TRUE(QFile::resize(pdf, 7));
  answer(QMessageBox::No);
  eaw->SavePdfClick();
  EXPECT_EQ(boxes, QStringList{QStringLiteral("Die Datei \"Energieausweis.pdf\" ist bereits vorhanden. Soll sie ersetzt werden?")});
  EXPECT_EQ(QFileInfo(pdf).size(), 7);
  answer(QMessageBox::Yes);
  eaw->SavePdfClick();
  EXPECT_EQ(boxes.size(), 1);
  ASSERT_GT(QFileInfo(pdf).size(), 7);
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  text.waitForFinished(30000);
  const QString out = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(out.contains(QStringLiteral("Am Hang 3")));
  EXPECT_TRUE(out.contains(qe)) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("Erläuterungen")));
}

TEST_F(Energieausweis, CertificateRunOfTheReportWindow) {
  TfrmProjekt* w = CalculatedHouse();
  ASSERT_NE(w, nullptr);
  QStringList errors;
  AusgabeTestHooks().ShowError = [&](const QString& t) { errors << t; };
  const QString file = CreateAusgabe(*w, QStringLiteral("Energieausweis von "), amEnergieausweis14, QStringLiteral("Energieausweis"), -1, false);
  AusgabeTestHooks() = TAusgabeTestHooks();
  EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
  ASSERT_FALSE(file.isEmpty()) << boxes.join("|").toStdString();
  QFile rtf(file);
  ASSERT_TRUE(rtf.open(QIODevice::ReadOnly)) << file.toStdString();
  const QByteArray text = rtf.readAll();
  EXPECT_EQ(text.count("\\pict"), 5);  // the five pages, one picture each
}

namespace {

// Whether the check box drawn left of a page-1 label carries its cross (two diagonal strokes
// within the few millimetres before the label).
bool Ticked(const canvas::TPageCanvas& page, const QString& label) {
  for (const canvas::TPrimitive& t : page.Primitives()) {
    if (t.kind != canvas::TPrimitiveKind::Text || t.text != label) continue;
    int strokes = 0;
    for (const canvas::TPrimitive& l : page.Primitives())
      if (l.kind == canvas::TPrimitiveKind::Line && l.p1.x() != l.p2.x() && l.p1.y() != l.p2.y() &&
          l.p1.x() > t.rect.left() - 5 && l.p2.x() < t.rect.left() + 0.1 && std::abs(l.p1.y() - t.rect.center().y()) < 3)
        ++strokes;
    return strokes >= 2;
  }
  ADD_FAILURE() << "no label " << label.toStdString();
  return false;
}

}  // namespace

TEST_F(Energieausweis, ReasonAndVentilationReachPageOne) {
  // What a consultant chooses on the sheet "Energieausweis" is ticked on page 1.
  TfrmProjekt* w = CalculatedHouse();
  ASSERT_NE(w, nullptr);

  auto* sheet = w->findChild<QWidget*>(QStringLiteral("TSEnergieausweis"));
  ASSERT_NE(sheet, nullptr);
  auto* anlass = sheet->findChild<TDBLookupCombo*>(QStringLiteral("dblcbAnlass"));
  ASSERT_NE(anlass, nullptr);
  EXPECT_EQ(anlass->findText(QStringLiteral("Aushangpflicht (Nichtwohngebäude)")), -1);  // a residential project
  anlass->setCurrentIndex(1);
  emit anlass->activated(1);
  EXPECT_EQ(anlass->currentText(), QStringLiteral("Neubau"));
  auto* wrg = sheet->findChild<QCheckBox*>(QStringLiteral("cbLueftung3"));
  ASSERT_NE(wrg, nullptr);
  wrg->click();
  TMemTable& p = w->Zustand().PTabellen.ProjektTabelle;
  if (p.State() == dsEdit) p.Post();
  EXPECT_EQ(p.FieldByName("Anlass").AsInteger(), 1);
  EXPECT_EQ(p.FieldByName("Lueftungskonzept").AsInteger(), 8);
  sheet->resize(900, 600);
  Screenshot(*sheet, QStringLiteral("EnergieausweisBlatt.png"));

  QAction* command = main->Action("mmEnergieausweis");
  command->trigger();
  QApplication::processEvents();
  auto* eaw = w->findChild<TfrmEAW*>(QStringLiteral("frmEAW"));
  ASSERT_NE(eaw, nullptr);
  ASSERT_FALSE(eaw->Pages().empty()) << boxes.join("|").toStdString();
  const canvas::TPageCanvas& p1 = *eaw->Pages()[0];
  EXPECT_TRUE(Ticked(p1, QStringLiteral("Neubau")));
  EXPECT_FALSE(Ticked(p1, QStringLiteral("Modernisierung")));
  EXPECT_TRUE(Ticked(p1, QString::fromUtf8("Lüftungsanlage mit Wärmerückgewinnung")));
  EXPECT_FALSE(Ticked(p1, QString::fromUtf8("Fensterlüftung")));
  // Years of construction never entered stay empty instead of printing 0.
  EXPECT_TRUE(p1.TextsNear(57, 65, 1.5).isEmpty()) << p1.TextsNear(57, 65, 1.5).join('|').toStdString();
  Screenshot(*eaw, QStringLiteral("EnergieausweisSeite1.png"));

  // The sheet shows the stored choices again after the project record was read anew.
  wrg->setChecked(false);
  auto* seite = qobject_cast<TEnergieausweisSeite*>(sheet);
  ASSERT_NE(seite, nullptr);
  seite->Reload();
  EXPECT_TRUE(wrg->isChecked());
}

TEST_F(Energieausweis, RecommendedVariantsWithTheirFiguresOnTheSheet) {
  // Two variants made through "Neue Variante...": a combination of both measures and a single
  // measure; the sheet shows each recommended variant's payback time and cost, and choosing the
  // combination ticks the measures it contains.
  TfrmProjekt* w = NewHouseProject();
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  z.CalcBauteileVar(0);
  w->ModifiedTimerTimer();
  Settle(*w);
  for (const char* name : {"Dach", "Gesamt"}) {
    NewVariant(QString::fromUtf8(name), QString::fromUtf8(name) + QStringLiteral(" dämmen"));
    Settle(*w);
  }
  ASSERT_EQ(z.VNrOf(QStringLiteral("Gesamt")), 2);
  TMemTable& v = z.PTabellen.VariantenTabelle;
  ASSERT_TRUE(v.Locate(QStringLiteral("Nr"), 2));
  v.Edit();
  v.FieldByName(QStringLiteral("KombiBit")).SetValue(qint64(1) << 1);  // "Gesamt" holds variant 1
  v.Post();
  TOekoDaten& dach = w->Stores().OekoDaten[1];
  dach.Amortisationszeit = 17.4f;
  dach.EinsparungQe = 2500;
  dach.AnnProEnergieDiff = 0.061f;

  auto* sheet = w->findChild<TEnergieausweisSeite*>(QStringLiteral("TSEnergieausweis"));
  ASSERT_NE(sheet, nullptr);
  auto choose = [&](const char* combo, const QString& name) {
    auto* c = sheet->findChild<TDBLookupCombo*>(QLatin1String(combo));
    ASSERT_NE(c, nullptr);
    sheet->TippDropDown(c);
    const int i = c->findText(name);
    ASSERT_GE(i, 0) << name.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
  };
  choose("dbcbTippA", QStringLiteral("Dach"));
  choose("dbcbTipp1", QStringLiteral("Gesamt"));
  TMemTable& p = z.PTabellen.ProjektTabelle;
  if (p.State() == dsEdit) p.Post();
  EXPECT_EQ(p.FieldByName(QStringLiteral("VTippA")).AsString(), QStringLiteral("Dach"));
  EXPECT_TRUE(p.FieldByName(QStringLiteral("Kombi1A")).AsBoolean());
  EXPECT_TRUE(sheet->findChild<QCheckBox*>(QStringLiteral("dbcbKombi1A"))->isChecked());
  // A measure chosen after the combination is ticked as well (the order a consultant fills in).
  choose("dbcbTippB", QStringLiteral("Dach"));
  if (p.State() == dsEdit) p.Post();
  EXPECT_TRUE(p.FieldByName(QStringLiteral("Kombi1B")).AsBoolean());
  EXPECT_FALSE(p.FieldByName(QStringLiteral("Kombi2B")).AsBoolean());  // no second combination chosen
  choose("dbcbTippB", QStringLiteral("(keine)"));
  if (p.State() == dsEdit) p.Post();
  EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("lblAmortisationA"))->text(), QStringLiteral("17 Jahre"));
  EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("lblKostenA"))->text(), QStringLiteral("6 Ct/kWh"));
  EXPECT_TRUE(sheet->findChild<QLabel*>(QStringLiteral("lblKostenB"))->text().isEmpty());
  sheet->resize(1000, 650);
  auto* tabs = sheet->findChild<QTabWidget*>(QStringLiteral("pcEnergieausweis"));
  tabs->setCurrentIndex(2);
  Screenshot(*sheet, QStringLiteral("Modernisierungstipps.png"));

  // Page 4 of the certificate lists both, the single measure as part of the combination.
  const QList<certificate::TRecommendation> lines = CertificateContextOf(*w, 0).Recommendations;
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0].Bauteil, QString::fromUtf8("Gesamt dämmen"));
  EXPECT_EQ(lines[1].Bauteil, QString::fromUtf8("Dach dämmen"));
  EXPECT_TRUE(lines[1].Kombi);
  EXPECT_NEAR(lines[1].Amortisation, 17.4, 1e-4);
}

TEST_F(Energieausweis, ArchivedCertificateSurvivesSaveAndReopenAndIsDeletedOnlyWhenConfirmed) {
  TfrmProjekt* w = CalculatedHouse();
  ASSERT_NE(w, nullptr);
  QStringList asked, told;
  EAWArchivTestHooks().AskYesNo = [&](const QString& q) {
    asked << q;
    return asked.size() > 1;  // the first question is answered "Nein"
  };
  EAWArchivTestHooks().Inform = [&](const QString& t) { told << t; };
  struct TReset {
    ~TReset() { EAWArchivTestHooks() = TEAWArchivTestHooks(); }
  } reset;

  // Nothing archived yet: both commands are there and say so.
  QAction* archivCmd = main->Action("mmProjektArchiv");
  QAction* deleteCmd = main->Action("mmPDeleteEAW");
  ASSERT_TRUE(archivCmd->isEnabled());
  ASSERT_TRUE(deleteCmd->isEnabled());
  deleteCmd->trigger();
  EXPECT_EQ(told, QStringList{QStringLiteral("Im Projekt sind keine Energieausweise archiviert.")});
  EXPECT_TRUE(asked.isEmpty());

  // A draft is not archived; the issued certificate is.
  main->Action("mmEnergieausweis")->trigger();
  QApplication::processEvents();
  auto* eaw = w->findChild<TfrmEAW*>(QStringLiteral("frmEAW"));
  ASSERT_NE(eaw, nullptr);
  auto* archivieren = eaw->findChild<QPushButton*>(QStringLiteral("btnArchivEAW"));
  ASSERT_NE(archivieren, nullptr);
  eaw->findChild<QCheckBox*>(QStringLiteral("cbVorabzug"))->setChecked(true);
  ASSERT_TRUE(eaw->CreateEAWClick());
  EXPECT_FALSE(archivieren->isEnabled());
  EXPECT_FALSE(eaw->ArchivierenClick());
  eaw->findChild<QCheckBox*>(QStringLiteral("cbVorabzug"))->setChecked(false);
  ASSERT_TRUE(eaw->CreateEAWClick());
  ASSERT_TRUE(archivieren->isEnabled());
  archivieren->click();
  EXPECT_TRUE(w->Modified());
  eaw->close();
  // Undoing a later change keeps the archived certificate.
  w->Undo().CreateUndoStream(QStringLiteral("Bauteil \"Wand\" geändert;1"));
  main->Action("btnUndo")->trigger();
  EXPECT_EQ(w->Zustand().PTabellen.EAWArchivTabelle.RecordCount(), 1);

  const QString file = home.filePath(QStringLiteral("Archiv.prj"));
  w->AskSaveFileName = [&] { return file; };
  ASSERT_TRUE(w->Save());
  main->MdiArea()->closeAllSubWindows();
  QApplication::processEvents();
  ASSERT_TRUE(main->MdiArea()->subWindowList().isEmpty());
  main->OpenFile(file);
  QApplication::processEvents();
  TfrmProjekt* r = qobject_cast<TfrmProjekt*>(main->ActiveChild());
  ASSERT_NE(r, nullptr);
  Settle(*r);

  // "Archiv Energieausweise..." lists it and opens its PDF.
  QString opened;
  int rows = -1;
  EAWArchivTestHooks().Show = [&](TfrmEAWArchiv& d) {
    rows = d.Liste()->rowCount();
    if (rows < 1) return;
    EXPECT_EQ(d.Liste()->item(0, 1)->text(), QStringLiteral("Stammdaten"));
    EXPECT_EQ(d.Liste()->item(0, 2)->text(), QStringLiteral("noch nicht beantragt"));
    d.OpenFile = [&](const QString& f) { opened = f; };
    d.AnzeigenClick();
    d.resize(620, 300);
    Screenshot(d, QStringLiteral("ArchivEnergieausweise.png"));
  };
  main->Action("mmProjektArchiv")->trigger();
  ASSERT_EQ(rows, 1);
  QFile pdf(opened);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << opened.toStdString();
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
  const TMemTable& archiv = r->Zustand().PTabellen.EAWArchivTabelle;
  EXPECT_TRUE(archiv.FieldByName(QStringLiteral("ArchivRTF")).AsString().startsWith(QStringLiteral("{\\rtf")));

  // Deleting asks first: "Nein" keeps it, "Ja" deletes it.
  main->Action("mmPDeleteEAW")->trigger();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0], QStringLiteral("Soll der im Projekt archivierte Energieausweis gelöscht werden?"));
  EXPECT_EQ(archiv.RecordCount(), 1);
  main->Action("mmPDeleteEAW")->trigger();
  EXPECT_EQ(archiv.RecordCount(), 0);
  EXPECT_TRUE(r->Modified());
}

namespace {

// The house as a consumption certificate of GEG 2024: gas billed in kWh (H_i) over 36 months,
// 60 000 kWh with 9 000 kWh hot water, postcode 54321 with the climate factor 1,10 for every
// 12-month period from four years before the billing until today.
class EnergieausweisVerbrauch : public Energieausweis {
protected:
  // Three billing years that end four months ago (within the 18 months the certificate allows).
  const QDate start = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1).addMonths(-40);

  void SetUp() override {
    Energieausweis::SetUp();
    const QString res = QStringLiteral(KALORAD_SOURCE_RESOURCES);
    LoadReferenceTable(Data->ETRTabelle, *FindReferenceTableDef(QStringLiteral("etr.adb")), QDir(res).filePath(QStringLiteral("etr.adb")));
    FillETRArrays(Data->ETRTabelle);
    TMemTable& klima = Data->KlimaTabelle;
    LoadReferenceTable(klima, *FindReferenceTableDef(QStringLiteral("Klima.adb")), QDir(res).filePath(QStringLiteral("Klima.adb")));
    for (int k = -48; k <= 40; ++k)
      Row(klima, {{"PLZ", 54321}, {"VonDatum", start.addMonths(k).toString(QStringLiteral("yyMM"))}, {"Faktor", 1.1}});
  }
  // The carrier arrays are the program's globals, filled as the database start does: restored after.
  struct TCarriers {
    decltype(ETRName) n = ETRName, i = ETRNameISFP, e = ETREinheit;
    decltype(ETRfp) fp = ETRfp, hs = ETRfHsHi, hi = ETRHi, co2 = ETRCO2;
    ~TCarriers() { ETRName = n, ETRNameISFP = i, ETREinheit = e, ETRfp = fp, ETRfHsHi = hs, ETRHi = hi, ETRCO2 = co2; }
  } saved;

  static void SetProject(TfrmProjekt& w, std::initializer_list<std::pair<const char*, QVariant>> values) {
    TMemTable& p = w.Zustand().PTabellen.ProjektTabelle;
    p.Edit();
    for (const auto& [field, value] : values) p.FieldByName(QString::fromLatin1(field)).SetValue(value);
    p.Post();
  }

  TfrmProjekt* ConsumptionHouse() {
    TfrmProjekt* w = CalculatedHouse();
    if (!w) return nullptr;
    SetProject(*w, {{"PLZ", QStringLiteral("54321")}, {"Baujahr", 1995}, {"Modus", int(modeExistingBuilding)}, {"VETR1", 2},
                    {"VGes1", 60000}, {"VTW1", 9000}, {"VStart1", QDateTime(start, QTime(0, 0))}, {"VModus4Dauer", 36},
                    {"VerbrauchModus", 2}});
    TOptions& o = w->Zustand().Daten.Optionen;
    o.GEGMode = 5;
    o.EAWBedarf = false;
    o.EAWVerbrauch = true;
    w->Zustand().CalcProjekt(0, calcAll);
    Settle(*w);
    return w;
  }

  TfrmEAW* Certificate(TfrmProjekt& w) {
    main->Action("mmEnergieausweis")->trigger();
    QApplication::processEvents();
    return w.findChild<TfrmEAW*>(QStringLiteral("frmEAW"));
  }
};

}  // namespace

// A consumption certificate calculates no demand: the measured consumption is still evaluated
// (climate correction, per m² of A_N) and page 3 shows it with its billing row.
//   heating (60 000 − 9 000) × 1,10 = 56 100 kWh, hot water 9 000 kWh over 36 months
//   E_V = (56 100 + 9 000) / 3 / A_N kWh/(m²a)
TEST_F(EnergieausweisVerbrauch, ConsumptionCertificateShowsTheMeasuredConsumption) {
  TfrmProjekt* w = ConsumptionHouse();
  ASSERT_NE(w, nullptr);
  const TPCommonDaten& r = w->Stores().PCommonDaten[0];
  const QString log = main->findChild<TMessagePanel*>()->Lines().join("\n");
  ASSERT_GT(r.An, 0) << log.toStdString();
  const double evk = (56100.0 + 9000.0) / 3 / r.An;
  EXPECT_NEAR(r.EVK, evk, 0.01) << log.toStdString();
  EXPECT_NEAR(r.NoKEVK, 60000.0 / 3 / r.An, 0.01);

  TfrmEAW* eaw = Certificate(*w);
  ASSERT_NE(eaw, nullptr) << boxes.join("|").toStdString();
  ASSERT_EQ(eaw->Pages().size(), 5u) << boxes.join("|").toStdString();
  const QStringList p3 = eaw->Pages()[2]->Texts();
  EXPECT_TRUE(p3.contains(Format(QStringLiteral("%.1n kWh/(m²a)"), {evk}))) << p3.join("|").toStdString();
  EXPECT_TRUE(p3.contains(QStringLiteral("Erdgas H")));
  EXPECT_TRUE(p3.contains(start.toString(QStringLiteral("dd.MM.yyyy"))));
  // Consumption and heating share before the climate correction.
  EXPECT_TRUE(p3.contains(QStringLiteral("60.000"))) << p3.join("|").toStdString();
  EXPECT_TRUE(p3.contains(QStringLiteral("51.000")));
  EXPECT_TRUE(p3.contains(QStringLiteral("1,10")));
}

// At issue the billing data are checked as they stand, also when the edit calculated nothing
// (a postcode typed that the postcode list does not know): no certificate with the consumption
// of another postcode, with none at all, or with billing data older than 18 months.
TEST_F(EnergieausweisVerbrauch, ConsumptionCertificateIsRefusedWhenItsBillingCannotBeUsed) {
  TfrmProjekt* w = ConsumptionHouse();
  ASSERT_NE(w, nullptr);
  TfrmEAW* eaw = Certificate(*w);
  ASSERT_NE(eaw, nullptr);
  ASSERT_EQ(eaw->Pages().size(), 5u) << boxes.join("|").toStdString();
  const struct {
    const char* name;
    const char* field;
    QVariant value, before;
    const char* refusal;
  } cases[] = {
      {"postcode without climate factors", "PLZ", QStringLiteral("99999"), QStringLiteral("54321"),
       "Für die angegebene Postleitzahl existieren keine Klimafaktoren"},
      {"billing ended 22 months ago", "VStart1", QDateTime(start.addMonths(-18), QTime(0, 0)), QDateTime(start, QTime(0, 0)),
       "sind älter als 18 Monate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetProject(*w, {{c.field, c.value}});
    boxes.clear();
    EXPECT_FALSE(eaw->CreateEAWClick());
    EXPECT_TRUE(eaw->Pages().empty());
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.join("|").contains(QString::fromUtf8(c.refusal))) << boxes.join("|").toStdString();
    SetProject(*w, {{c.field, c.before}});
    boxes.clear();
    EXPECT_TRUE(eaw->CreateEAWClick()) << boxes.join("|").toStdString();
  }
}
