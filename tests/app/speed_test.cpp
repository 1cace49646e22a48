/*
 * Table-driven checks of ComputeFallSpeed for each mode, line count, speed adjustment and random
 * factor, plus the mapping done by RandomSpeedFactor. Each case names itself through PrintTo, so a
 * failure report shows the case name instead of raw bytes. The expected result has three parts:
 * the interval, whether the tick runs, and a limit flag that is -1 at the fast end (100), 1 at the
 * slow end (1500) and 0 otherwise.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "Speed.h"

namespace {

struct SpeedCase {
  const char* name;
  // r is the random factor and only changes mode 5; the other modes get 0.
  int mode, lines, adjust, r;
  FallSpeed expected;
};
// The test framework calls this to print a parameter, so failures read by case name.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class FallSpeedTest : public testing::TestWithParam<SpeedCase> {};

TEST_P(FallSpeedTest, IntervalAndLimit) {
  const SpeedCase& c = GetParam();
  // The interval and both flags are checked separately, so a failure shows which part is wrong.
  const FallSpeed speed = ComputeFallSpeed(c.mode, c.lines, c.adjust, c.r);
  EXPECT_EQ(speed.Interval, c.expected.Interval);
  EXPECT_EQ(speed.Enabled, c.expected.Enabled);
  EXPECT_EQ(speed.Limit, c.expected.Limit);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FallSpeedTest,
    testing::Values(
        SpeedCase{"ManualIsOff", 0, 50, 3, 0, {0, false, 0}},
        SpeedCase{"Slow", 1, 0, 0, 0, {1500, true, 0}},
        SpeedCase{"Medium", 2, 99, 0, 0, {1000, true, 0}},
        SpeedCase{"Fast", 3, 0, 0, 0, {500, true, 0}},
        SpeedCase{"AcceleratingAt0", 4, 0, 0, 0, {1000, true, 0}},
        SpeedCase{"AcceleratingAt10", 4, 10, 0, 0, {666, true, 0}},
        SpeedCase{"AcceleratingAt20JustBelowAWholeNumber", 4, 20, 0, 0, {499, true, 0}},
        SpeedCase{"AcceleratingAt40", 4, 40, 0, 0, {333, true, 0}},
        SpeedCase{"AcceleratingAt100", 4, 100, 0, 0, {166, true, 0}},
        SpeedCase{"AcceleratingAt180HitsTheLowerLimit", 4, 180, 0, 0, {100, true, -1}},
        SpeedCase{"AcceleratingAt234", 4, 234, 0, 0, {100, true, -1}},
        SpeedCase{"TournamentAt0", 6, 0, 0, 0, {999, true, 0}},
        SpeedCase{"TournamentAt10", 6, 10, 0, 0, {965, true, 0}},
        SpeedCase{"TournamentAt20", 6, 20, 0, 0, {907, true, 0}},
        SpeedCase{"TournamentAt40", 6, 40, 0, 0, {594, true, 0}},
        SpeedCase{"TournamentAt100", 6, 100, 0, 0, {152, true, 0}},
        SpeedCase{"TournamentAt180", 6, 180, 0, 0, {109, true, 0}},
        SpeedCase{"TournamentAt234HitsTheLowerLimit", 6, 234, 0, 0, {100, true, -1}},
        SpeedCase{"RandomSlowestIsLimited", 5, 10, 0, -5, {1500, true, 1}},
        SpeedCase{"RandomNeutral", 5, 10, 0, 0, {1000, true, 0}},
        SpeedCase{"RandomFastest", 5, 10, 0, 4, {714, true, 0}},
        SpeedCase{"RandomZeroDivisorIsTooSlow", 5, 20, 0, -5, {1500, true, 1}},
        SpeedCase{"RandomNegativeDivisorIsTooSlow", 5, 100, -3, -5, {1500, true, 1}},
        SpeedCase{"RandomNearZeroDivisor", 5, 19, 0, -5, {1500, true, 1}},
        SpeedCase{"RandomHugeLineCount", 5, INT_MAX, 0, 1, {100, true, -1}}));

INSTANTIATE_TEST_SUITE_P(
    Adjustment, FallSpeedTest,
    testing::Values(
        SpeedCase{"ThreeFasterOfMedium", 2, 0, 3, 0, {700, true, 0}},
        SpeedCase{"ThreeSlowerOfMedium", 2, 0, -3, 0, {1300, true, 0}},
        SpeedCase{"EightFasterOfFast", 3, 0, 8, 0, {100, true, 0}},
        SpeedCase{"NineFasterOfFastIsLimited", 3, 0, 9, 0, {100, true, -1}},
        SpeedCase{"OneSlowerOfSlowIsLimited", 1, 0, -1, 0, {1500, true, 1}},
        // A speed key during a drop must not stop the game: the limits hold
        // whether or not the tick is running.
        SpeedCase{"TenFasterWouldBeZero", 2, 0, 10, 0, {100, true, -1}},
        SpeedCase{"HugeAdjustmentFromALoadedGame", 2, 0, INT_MAX, 0, {100, true, -1}},
        SpeedCase{"HugeSlowdownFromALoadedGame", 2, 0, INT_MIN, 0, {1500, true, 1}}));

// Maps its argument onto -5..4: 0 gives -5, 9 gives 4, and 32767 gives 2, as 32767 % 10 - 5 does.
TEST(RandomSpeedFactor, CoversMinusFiveToFour) {
  EXPECT_EQ(RandomSpeedFactor(0), -5);
  EXPECT_EQ(RandomSpeedFactor(9), 4);
  EXPECT_EQ(RandomSpeedFactor(32767), 2);
}

}  // namespace
