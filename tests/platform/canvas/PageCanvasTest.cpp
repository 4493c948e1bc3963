#include "canvas/PageCanvas.h"
#include "canvas/PageOutput.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace canvas;

namespace {
QString PdfText(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

TEST(PageCanvas, TextPositionsFollowOriginAndAlignment) {
  TPageCanvas page(100, 50);
  const TFont font{QStringLiteral("Arial"), 5.0, false};
  page.Text(50, 10, QStringLiteral("links"), font);
  page.Text(50, 20, QStringLiteral("rechts"), font, TTextOrigin::Top, TTextAlign::Right);
  page.Text(50, 30, QStringLiteral("mitte"), font, TTextOrigin::Baseline, TTextAlign::Centre);
  ASSERT_EQ(page.Primitives().size(), 3);
  const auto& l = page.Primitives()[0];
  const auto& r = page.Primitives()[1];
  const auto& c = page.Primitives()[2];
  // Top origin: the baseline is one ascent (about 0.9 em for this family) below the given Y.
  EXPECT_NEAR(l.p1.y() - 10, TPageCanvas::Ascent(font), 1e-9);
  EXPECT_GT(TPageCanvas::Ascent(font), 4.0);
  EXPECT_LT(TPageCanvas::Ascent(font), 5.0);
  EXPECT_DOUBLE_EQ(l.p1.x(), 50);
  EXPECT_NEAR(r.p1.x() + TPageCanvas::Advance(QStringLiteral("rechts"), font), 50, 1e-9);
  EXPECT_NEAR(c.p1.x() + TPageCanvas::Advance(QStringLiteral("mitte"), font) / 2, 50, 1e-9);
  EXPECT_DOUBLE_EQ(c.p1.y(), 30);
  EXPECT_EQ(page.TextsNear(50, 10), QStringList{QStringLiteral("links")});
  // Sizes scale linearly with the em size.
  const TFont twice{QStringLiteral("Arial"), 10.0, false};
  EXPECT_NEAR(TPageCanvas::Advance(QStringLiteral("Wort"), twice), 2 * TPageCanvas::Advance(QStringLiteral("Wort"), font),
              1e-6);
  const QRectF ink = TPageCanvas::InkBounds(QStringLiteral("H"), font);
  EXPECT_GT(ink.height(), 3.0);  // cap height about 0.72 em
  EXPECT_LT(ink.height(), 4.0);
}

TEST(PageCanvas, TextInRectWrapsAndKeepsOnlyWholeLines) {
  TPageCanvas page(100, 100);
  const TFont font{QStringLiteral("Arial"), 2.5, false};
  const double line = TPageCanvas::LineSpacing(font);
  const QString text = QStringLiteral("eins zwei drei vier fünf sechs sieben acht neun zehn elf zwölf");
  page.TextInRect(QRectF(0, 0, 20, line * 2.5), text, font, rtfWrap | rtfWholeLines);
  ASSERT_EQ(page.Texts().size(), 2);  // the third line would not fit entirely
  for (const auto& p : page.Primitives()) EXPECT_LE(p.rect.width(), 20 + 1e-6);
  TPageCanvas lines(100, 100);
  lines.TextInRect(QRectF(0, 0, 50, 20), QStringLiteral("a\r\nb\nc"), font, rtfCentre);
  EXPECT_EQ(lines.Texts(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST(PageCanvas, OutputsCarryTheDrawing) {
  TPageCanvas page(170, 260);
  page.SetPen(QColor(254, 182, 22), 1.2);
  page.SetBrush(TBrush::Solid(QColor(254, 226, 152)));
  page.RoundRect(0.5, 0.5, 169.5, 20, 5.5, 5.5);
  page.Text(5, 5, QString::fromUtf8("Gebäude 123,4 kWh/(m²a)"), TFont{QStringLiteral("Arial"), 4.5, true});
  page.Rotate(-55);
  page.Text(-180, 120, QStringLiteral("GEDREHT"), TFont{QStringLiteral("Arial"), 10, true});

  const QImage img = PageToImage(page, 2.0);
  EXPECT_EQ(img.width(), 340);
  EXPECT_EQ(img.height(), 520);
  EXPECT_EQ(QColor(img.pixel(100, 20)), QColor(254, 226, 152));  // inside the filled box
  EXPECT_EQ(QColor(img.pixel(100, 300)), QColor(Qt::white));

  const QByteArray svg = PageToSvg(page);
  EXPECT_TRUE(svg.contains("<svg"));
  EXPECT_TRUE(svg.contains("GEDREHT"));

  TPageCanvas second(175, 270);
  second.Text(10, 10, QStringLiteral("Seite zwei"), TFont{});
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("p.pdf"));
  QString error;
  ASSERT_TRUE(WritePagesPdf(file, {&page, &second}, &error)) << error.toStdString();
  EXPECT_FALSE(WritePagesPdf(dir.filePath(QStringLiteral("no/such/dir/p.pdf")), {&page}, &error));
  EXPECT_FALSE(error.isEmpty());
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
  const QString text = PdfText(file);
  EXPECT_TRUE(text.contains(QString::fromUtf8("Gebäude 123,4 kWh/(m²a)"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Seite zwei")));
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), file});
  info.waitForFinished(30000);
  const QString out = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << out.toStdString();
  // Each page keeps its own size (170 x 260 mm and 175 x 270 mm, in whole points).
  EXPECT_TRUE(out.contains(QStringLiteral("482 x 737 pts"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("496 x 765 pts"))) << out.toStdString();
}
