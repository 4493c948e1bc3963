#include "memtable/MemCell.h"

#include <QByteArray>
#include <QDateTime>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Same type, null state and value; doubles bit for bit (so -0 and NaN count).
void ExpectSameVariant(const QVariant& got, const QVariant& want, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(got.isValid(), want.isValid());
  EXPECT_EQ(got.isNull(), want.isNull());
  EXPECT_EQ(got.typeId(), want.typeId());
  if (want.typeId() == QMetaType::Double) {
    const double a = got.toDouble(), b = want.toDouble();
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  } else {
    EXPECT_EQ(got, want);
  }
}

}  // namespace

// Every kind of value a record can hold comes back exactly as it went in, through copies and
// moves, and reads as the QVariant's own conversions read it.
TEST(MemCell, EveryValueComesBackAsItWentIn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    QVariant value;
    TMemCell::TKind kind;
  } cases[] = {
      {"null", QVariant(), TMemCell::kNull},
      {"int", QVariant(-7), TMemCell::kInt},
      {"int 0", QVariant(0), TMemCell::kInt},
      {"int min", QVariant(std::numeric_limits<int>::min()), TMemCell::kInt},
      {"largeint", QVariant::fromValue<qlonglong>(-(1LL << 60)), TMemCell::kLongLong},
      {"double", QVariant(0.1 + 0.2), TMemCell::kDouble},
      {"double -0", QVariant(-0.0), TMemCell::kDouble},
      {"double subnormal", QVariant(std::numeric_limits<double>::denorm_min()), TMemCell::kDouble},
      {"double NaN", QVariant(nan), TMemCell::kDouble},
      {"double max", QVariant(std::numeric_limits<double>::max()), TMemCell::kDouble},
      {"bool true", QVariant(true), TMemCell::kBool},
      {"bool false", QVariant(false), TMemCell::kBool},
      {"date", QVariant(QDate(2026, 12, 28)), TMemCell::kDate},
      {"date before Christ", QVariant(QDate(-4713, 1, 2)), TMemCell::kDate},
      {"invalid date", QVariant(QDate()), TMemCell::kBoxed},
      {"time", QVariant(QTime(23, 59, 58, 999)), TMemCell::kTime},
      {"midnight", QVariant(QTime(0, 0)), TMemCell::kTime},
      {"invalid time", QVariant(QTime()), TMemCell::kBoxed},
      {"date-time", QVariant(QDateTime(QDate(2024, 1, 31), QTime(7, 0), Qt::UTC)), TMemCell::kBoxed},
      {"text", QVariant(QStringLiteral("Außenwand 1,5")), TMemCell::kBoxed},
      {"empty text", QVariant(QString(QLatin1String(""))), TMemCell::kBoxed},
      {"null text", QVariant(QString()), TMemCell::kBoxed},
      {"number text", QVariant(QStringLiteral("0,7")), TMemCell::kBoxed},
      {"bytes", QVariant(QByteArray("\0\1\2", 3)), TMemCell::kBoxed},
      {"empty bytes", QVariant(QByteArray()), TMemCell::kBoxed},
      {"unsigned", QVariant(4000000000u), TMemCell::kBoxed},
      {"float", QVariant(1.5f), TMemCell::kBoxed},
      {"null int", QVariant(QMetaType::fromType<int>()), TMemCell::kBoxed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TMemCell cell(c.value);
    // A default-made int is a value of its own kind where QVariant does not call it null.
    const bool nullInt = c.value.typeId() == QMetaType::Int && c.kind == TMemCell::kBoxed;
    EXPECT_EQ(cell.Kind(), nullInt && !c.value.isNull() ? TMemCell::kInt : c.kind);
    ExpectSameVariant(cell.Variant(), c.value, "read");
    TMemCell copy(cell);
    ExpectSameVariant(copy.Variant(), c.value, "copied");
    TMemCell moved(std::move(copy));
    ExpectSameVariant(moved.Variant(), c.value, "moved");
    EXPECT_FALSE(copy.IsValid());
    TMemCell assigned = TMemCell::OfInt(3);
    assigned = moved;
    ExpectSameVariant(assigned.Variant(), c.value, "assigned");
    QVariant scratch;
    ExpectSameVariant(cell.Ref(scratch), c.value, "in place");

    EXPECT_EQ(cell.IsValid(), c.value.isValid());
    EXPECT_EQ(cell.IsNull(), c.value.isNull());
    EXPECT_EQ(cell.TypeId(), c.value.typeId());
    EXPECT_EQ(cell.ToInt(), c.value.toInt());
    EXPECT_EQ(cell.ToLongLong(), c.value.toLongLong());
    EXPECT_EQ(cell.ToBool(), c.value.toBool());
    EXPECT_EQ(cell.ToString(), c.value.toString());
    EXPECT_EQ(cell.ToString().isNull(), c.value.toString().isNull());
    const double d = cell.ToDouble(), want = c.value.toDouble();
    EXPECT_EQ(std::memcmp(&d, &want, sizeof d), 0);
    EXPECT_EQ(cell == TMemCell(c.value), c.value == c.value);
  }
  // The makers of the reader give the cells of the canonical values.
  ExpectSameVariant(TMemCell::OfInt(-5).Variant(), QVariant(-5), "OfInt");
  ExpectSameVariant(TMemCell::OfLongLong(1LL << 40).Variant(), QVariant::fromValue<qlonglong>(1LL << 40), "OfLongLong");
  ExpectSameVariant(TMemCell::OfDouble(-0.0).Variant(), QVariant(-0.0), "OfDouble");
  ExpectSameVariant(TMemCell::OfBool(true).Variant(), QVariant(true), "OfBool");
  EXPECT_FALSE(TMemCell(QVariant(0)) == TMemCell());
  EXPECT_FALSE(TMemCell(QVariant(QString(QLatin1String("")))) == TMemCell());
}
