// Long memo texts as keys of the component run's shared layers.
#include <gtest/gtest.h>

#include "components/physics/TextSchluessel.h"

// Equal characters in separate strings are one key; a difference anywhere, also at the seams of
// the blocks a long text is read in and among its last characters, is another key.
TEST(TextSchluessel, EqualTextsAreOneKeyAndEveryDifferenceAnother) {
  QString lang;
  for (int i = 0; lang.size() < 12001; ++i) lang += QStringLiteral("    \"D\": \"%1.0\",\n").arg(i % 97);
  for (const qsizetype n : {0, 1, 7, 8, 9, 31, 32, 33, 1535, 1536, 1537, 12001}) {
    SCOPED_TRACE(n);
    const QString text = lang.left(n);
    const QString kopie(text.constData(), text.size());  // the same characters elsewhere
    if (n > 0) {
      ASSERT_NE(text.constData(), kopie.constData());
    }
    EXPECT_TRUE(GleicherText(text, kopie));
    EXPECT_EQ(TextHash(text), TextHash(kopie));
    for (const qsizetype stelle : {qsizetype{0}, n / 2, qsizetype{511}, qsizetype{512}, qsizetype{1023}, qsizetype{1024},
                                   n - 9, n - 2, n - 1}) {
      if (stelle < 0 || stelle >= n) continue;
      SCOPED_TRACE(stelle);
      QString anders = kopie;
      anders[stelle] = QChar(static_cast<char16_t>(anders[stelle].unicode() ^ 0x0100));
      EXPECT_FALSE(GleicherText(text, anders));
      EXPECT_NE(TextHash(text), TextHash(anders));
    }
    if (n > 0) {
      EXPECT_FALSE(GleicherText(text, text.left(n - 1)));
    }
  }
}
