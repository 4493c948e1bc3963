// The report's scale pictures: drawn on the delivered scales, arrows where the values put them.
#include "certificate/ScalePictures.h"
#include "shared/Exceptions.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace certificate;

namespace {

TScaleInput Input(TPrjMode mode, double qe, double qp) {
  TScaleInput in;
  in.PrjMode = mode;
  in.An = 100;
  in.Qe = qe * 100;
  in.Qp = qp * 100;
  in.zulQANeubau = 60;
  in.zulQAAltbau = 84;
  in.Resource = [](const QString& rel) { return QDir(QStringLiteral(KALORAD_SOURCE_RESOURCES)).filePath(rel); };
  return in;
}

// The column where the arrow picture starts: the first dark pixel in the arrow row.
int ArrowColumn(const QImage& img, int y) {
  for (int x = 0; x < img.width(); ++x)
    if (qGray(img.pixel(x, y)) < 100) return x;
  return -1;
}

}  // namespace

TEST(ScalePictures, ResidentialAndNonResidentialArrows) {
  // Residential final energy: the arrow's left edge at Round(e × 11.36) + 274 (its shaft from 30 %
  // of its width); above the scale end it stands at the ">250" label.
  const QImage a = DrawFinalEnergyScale(Input(prjWG, 100, 120));
  const QImage b = DrawFinalEnergyScale(Input(prjWG, 300, 120));
  EXPECT_EQ(a.size(), QImage(QDir(QStringLiteral(KALORAD_SOURCE_RESOURCES)).filePath(QStringLiteral("BMP/Skala3.png"))).size());
  EXPECT_NEAR(ArrowColumn(a, 260), 1136 + 274 + 54, 2);
  EXPECT_NEAR(ArrowColumn(b, 260), 2940 + 274 + 54, 2);
  // Both scales on one picture, and the non-residential forms.
  EXPECT_FALSE(DrawFinalPrimaryEnergyScale(Input(prjWG, 100, 120)).isNull());
  EXPECT_FALSE(DrawPrimaryEnergyScale(Input(prjWG, 100, 120)).isNull());
  EXPECT_FALSE(DrawPrimaryEnergyScale(Input(prjNWG, 137, 120)).isNull());
  EXPECT_FALSE(DrawFinalPrimaryEnergyScale(Input(prjNWG, 137, 120)).isNull());
  // A missing picture ends the module with the loader's error.
  TScaleInput broken = Input(prjWG, 100, 120);
  broken.Resource = [](const QString&) { return QString(); };
  EXPECT_THROW(DrawFinalEnergyScale(broken), EOutputException);
}
