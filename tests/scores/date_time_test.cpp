/*
 * Tests the conversion between a record's date, a count of days with the time of day as its
 * fraction, and a local QDateTime, including how values that are out of range or not numbers are
 * handled.
 */
#include <gtest/gtest.h>

#include <limits>

#include "DateTime.h"
#include "ScoreTestSupport.h"

namespace scores {
namespace {

struct DateCase {
  double dateTime;
  QDateTime local;
  bool roundTrips;
};

class RecordDateTime : public testing::TestWithParam<DateCase> {};

TEST_P(RecordDateTime, CountsDaysSinceTheEndOf1899) {
  const auto& c = GetParam();
  // The whole part picks the day and the fraction's size gives the time: -1.25 is the day before
  // day zero at 06:00, and the test checks that this value round-trips.
  EXPECT_EQ(FromDateTime(c.dateTime), c.local);
  // NaN and infinity fall back to day zero, and ±1e300 clamp to the first and last representable
  // moments, so none of these round-trips.
  if (c.roundTrips) {
    EXPECT_DOUBLE_EQ(ToDateTime(c.local), c.dateTime);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, RecordDateTime,
    testing::Values(
        DateCase{0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0)), true},
        DateCase{test::May12At2105, QDateTime(QDate(2001, 5, 12), QTime(21, 5)), true},
        DateCase{32850.0, QDateTime(QDate(1989, 12, 8), QTime(0, 0)), true},
        DateCase{-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0)), true},
        DateCase{std::numeric_limits<double>::quiet_NaN(),
                 QDateTime(QDate(1899, 12, 30), QTime(0, 0)), false},
        DateCase{std::numeric_limits<double>::infinity(),
                 QDateTime(QDate(1899, 12, 30), QTime(0, 0)), false},
        DateCase{1e300, QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)), false},
        DateCase{-1e300, QDateTime(QDate(1, 1, 1), QTime(0, 0)), false}));

}  // namespace
}  // namespace scores
