// The renovation-roadmap input of the project page: on the master data a cancelled dialog leaves
// the three project tables as they were and a confirmed one posts them without a calculation; on a
// variant the dialog edits the variant row and the variant is calculated.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>

#include "../frame/FrameFixture.h"
#include "app/Main.h"
#include "app/project/Projekt.h"
#include "app/project/dialogs/ISFPDialoge.h"
#include "app/project/dialogs/ProjektDialoge.h"
#include "memtable/MemField.h"
#include "memtable/MemTable.h"
#include "project/state/ProjektZustand.h"
#include "project/variants/VariantenVerwaltung.h"

namespace {

class ISFPDialoge : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    StartMain();
    w = NewProject();
  }
  void TearDown() override {
    ProjektDialogAnswer = nullptr;
    MainWindowTest::TearDown();
  }
  TfrmProjekt* w = nullptr;
};

TEST_F(ISFPDialoge, MasterDataDialogCancelsOrPostsTheProjectTables) {
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  TMemTable& p = z.PTabellen.ProjektTabelle;
  TMemTable& p2 = z.PTabellen.ProjektTabelle2;
  int calculations = 0;
  z.CalcProjektHook = [&](int, int) { ++calculations; };
  // The project page's button reaches the command.
  auto* button = w->findChild<QPushButton*>(QStringLiteral("btniSFPDaten1"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("iSFP"));
  // The building page carries the same command and the variant's short texts.
  for (const char* name : {"btniSFPDaten2", "btnVarKurzText", "btnDIN1946"}) EXPECT_NE(w->findChild<QPushButton*>(QLatin1String(name)), nullptr) << name;

  QString title;
  auto typeAndAnswer = [&](int answer) {
    return [&, answer](QDialog& d) {
      title = d.windowTitle();
      // The three records are in edit state while the dialog shows.
      EXPECT_EQ(p.State(), dsEdit);
      EXPECT_EQ(p2.State(), dsEdit);
      EXPECT_EQ(z.PTabellen.VariantenTabelle.State(), dsEdit);
      p.FieldByName("iSFPInstandIst").SetAsInteger(1200);
      p2.FieldByName("iSFPFazit").SetAsString(QStringLiteral("Dach zuerst"));
      return answer;
    };
  };
  ProjektDialogAnswer = typeAndAnswer(QDialog::Rejected);
  button->click();
  EXPECT_EQ(title, QStringLiteral("Daten und Texte iSFP"));
  EXPECT_EQ(p.State(), dsBrowse);
  EXPECT_EQ(p2.State(), dsBrowse);
  EXPECT_TRUE(p.FieldByName("iSFPInstandIst").IsNull());
  EXPECT_EQ(p2.FieldByName("iSFPFazit").AsString(), QString());

  ProjektDialogAnswer = typeAndAnswer(QDialog::Accepted);
  button->click();
  EXPECT_EQ(p.State(), dsBrowse);
  EXPECT_EQ(p.FieldByName("iSFPInstandIst").AsInteger(), 1200);
  EXPECT_EQ(p2.FieldByName("iSFPFazit").AsString(), QStringLiteral("Dach zuerst"));
  EXPECT_EQ(calculations, 0);
}

TEST_F(ISFPDialoge, VariantDialogEditsTheVariantRowAndCalculates) {
  ASSERT_NE(w, nullptr);
  TProjektZustand& z = w->Zustand();
  TVariantenVerwaltung verw(z);
  verw.PostAllTables = [this] { w->PostAllTables(); };
  TNeueVarEingabe e;
  e.Name = QStringLiteral("Schritt 1");
  const int nr = verw.NeueVariante(e);
  w->ActivateVariante(nr);
  ASSERT_EQ(z.AktiveVariante(), nr);
  int calculations = 0;
  z.CalcProjektHook = [&](int v, int) {
    if (v == nr) ++calculations;
  };
  TMemTable& v = z.PTabellen.VariantenTabelle;
  QString title;
  ProjektDialogAnswer = [&](QDialog& d) {
    title = d.windowTitle();
    auto* dlg = qobject_cast<TfrmiSFPVar*>(&d);
    EXPECT_NE(dlg, nullptr);
    EXPECT_EQ(v.FieldByName("Nr").AsInteger(), nr);
    v.FieldByName("iSFPKfWEffHaus").SetAsInteger(6);
    return int(QDialog::Accepted);
  };
  tbiSFPClick(*w);
  EXPECT_EQ(title, QStringLiteral("iSFP Informationen zur Variante"));
  EXPECT_EQ(v.State(), dsBrowse);
  EXPECT_EQ(v.Lookup("Nr", {nr}, "iSFPKfWEffHaus").toInt(), 6);
  EXPECT_EQ(calculations, 1);
  // Cancelled: the row keeps its value and nothing is calculated.
  ProjektDialogAnswer = [&](QDialog&) {
    v.FieldByName("iSFPKfWEffHaus").SetAsInteger(7);
    return int(QDialog::Rejected);
  };
  tbiSFPClick(*w);
  EXPECT_EQ(v.Lookup("Nr", {nr}, "iSFPKfWEffHaus").toInt(), 6);
  EXPECT_EQ(calculations, 1);
}

}  // namespace
