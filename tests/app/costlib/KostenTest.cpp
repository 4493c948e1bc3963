#include "app/costlib/Karte.h"
#include "app/costlib/Kosten.h"

#include "components/library/Datenmodul.h"
#include "components/library/KostenKatalog.h"
#include "components/library/ReferenceTables.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QRegularExpression>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSlider>
#include <QTableWidget>

#include <memory>

namespace {

// The delivered cost catalogue and cost groups in the data module.
struct TCatalogue {
  std::unique_ptr<TData> D = std::make_unique<TData>();
  TData* previous = Data;
  TCatalogue() {
    const QString res = QStringLiteral(KALORAD_SOURCE_RESOURCES);
    for (const char* name : {"kosten.adb", "KG.adb"})
      D->LoadReferenceTable(*FindReferenceTableDef(QString::fromLatin1(name)), QDir(res).filePath(QString::fromLatin1(name)));
    Data = D.get();
  }
  ~TCatalogue() { Data = previous; }
};

QStringList Numbers(const QTableWidget* g) {
  QStringList l;
  for (int r = 0; r < g->rowCount(); ++r) l << g->item(r, 0)->text();
  return l;
}

void Choose(QComboBox* c, int index) {
  c->setCurrentIndex(index);
  emit c->activated(index);
}

}  // namespace

TEST(Kosten, CostOfAPointInTheRange) {
  EXPECT_DOUBLE_EQ(kosten::Kosten(100, 200, 50, 160.2, 1.0), 150.0);
  EXPECT_NEAR(kosten::Kosten(100, 200, 50, 169.9, 1.1), 150.0 * 169.9 / 160.2 * 1.1, 1e-9);
  EXPECT_DOUBLE_EQ(kosten::Kosten(100, 200, 0, 160.2, 1.0), 100.0);
  EXPECT_DOUBLE_EQ(kosten::Kosten(100, 200, 100, 160.2, 1.0), 200.0);
  EXPECT_EQ(kosten::NummerText(33101), QStringLiteral("331:01"));
}

TEST(Kosten, FiltersOfCostGroupAndFieldOfApplication) {
  TCatalogue c;
  const TMemTable& kg = Data->KGTabelle;
  EXPECT_EQ(kosten::Filter(kg, QStringLiteral("330 x"), 0), QStringLiteral("(Nummer>=33000) and (Nummer<34000)"));
  EXPECT_EQ(kosten::Filter(kg, QStringLiteral("331 x"), 0), QStringLiteral("(Nummer>=33100) and (Nummer<33200)"));
  EXPECT_EQ(kosten::Filter(kg, QStringLiteral("331 x"), 2), QStringLiteral("(Nummer>=33100) and (Nummer<33200) and (Typ='h')"));
  EXPECT_EQ(kosten::Filter(kg, QStringLiteral("(kein)"), 3), QStringLiteral("(Typ='w')"));
  EXPECT_EQ(kosten::Filter(kg, QStringLiteral("(kein)"), 0), QString());
  EXPECT_EQ(kosten::Filter(kg, QStringLiteral("777 unbekannt"), 0), QString());  // no such group
  // Only groups with catalogue records are listed, named under their enclosing group.
  const QStringList items = kosten::KostengruppenListe(kg, Data->KostenTabelle);
  EXPECT_EQ(items.first(), QStringLiteral("(kein)"));
  EXPECT_TRUE(items.contains(QStringLiteral("335 Außenwände/Vertikale Baukonstruktionen, außen: Außenwandbekleidungen, außen")));
  EXPECT_FALSE(items.filter(QRegularExpression(QStringLiteral("^330 "))).size());
  EXPECT_FALSE(items.filter(QRegularExpression(QStringLiteral("^332 "))).size());
}

TEST(Kosten, WindowFiltersAndComputesTheSelection) {
  TCatalogue c;
  TfrmKosten w(nullptr, 1);
  const int all = w.Grid->rowCount();
  EXPECT_EQ(all, 11);
  const int g335 = w.cbKGFilter->findText(QStringLiteral("335"), Qt::MatchStartsWith);
  ASSERT_GT(g335, 0);
  Choose(w.cbKGFilter, g335);
  EXPECT_EQ(Numbers(w.Grid), (QStringList{QStringLiteral("335:01"), QStringLiteral("335:02")}));
  Choose(w.cbTypFilter, 2);  // "Neubau/Errichtung": both are of type "a"
  EXPECT_EQ(w.Grid->rowCount(), 0);
  EXPECT_EQ(w.KGErg, 0);
  Choose(w.cbKGFilter, 0);
  Choose(w.cbTypFilter, 0);
  EXPECT_EQ(w.Grid->rowCount(), all);
  // First row: 33501, 120 to 180 euros.
  w.Grid->setCurrentCell(0, 0);
  w.edtIndex->setValue(160.2);
  w.edtRegion->setValue(1.0);
  w.cxTrackBar->setValue(50);
  EXPECT_DOUBLE_EQ(w.KGErg, 150.0);
  EXPECT_EQ(w.edtKosten->text(), QStringLiteral("150 €"));
  EXPECT_EQ(w.edtBPIFaktor->text(), QStringLiteral("1,000"));
  EXPECT_EQ(w.SelectedText(), QStringLiteral("Wärmedämmverbundsystem, Dämmstärke 16 cm"));
}

TEST(Kosten, MapWithoutPictureOpensEmpty) {
  TfrmKarte2 k(nullptr, QStringLiteral("/nonexistent/regionalfaktoren.png"));
  EXPECT_FALSE(k.HasPicture());
  k.SetDetail(true);
  EXPECT_TRUE(k.Detail());
}
