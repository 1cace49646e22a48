#include <gtest/gtest.h>

#include <array>

#include "BoardTestSupport.h"
#include "Random.h"
#include "Root.h"

using namespace boardtest;

namespace {

// The base alone, for its non-virtual operations.
class BareBoard : public DroplaRoot {
 public:
  BareBoard() : DroplaRoot(nullptr, 0, 0, 10, 20, 4, nullptr, nullptr, nullptr) {}
  int BoardWidth() override { return 0; }
  int BoardHeight() override { return 0; }
};

TEST(RandomKind, FavoursTheDefaultKindBeforeAvoiding) {
  // Every seed the tick count can give: kind 2 gets 3 of 15 chances, the
  // others 2 each; nothing to avoid (-1 is no kind).
  BareBoard board;
  std::array<int, 7> counts{};
  for (std::uint32_t tick = 0; tick < 32000; ++tick) {
    TestClock clock(tick, 0);
    const int kind = board.RandomKind(7, 2, -1);
    ASSERT_GE(kind, 0);
    ASSERT_LT(kind, 7);
    ++counts[kind];
  }
  for (int kind = 0; kind < 7; ++kind) {
    const double expected = 32000.0 * (kind == 2 ? 3 : 2) / 15;
    EXPECT_NEAR(counts[kind], expected, expected * 0.05) << "kind " << kind;
  }
}

TEST(RandomKind, RedrawsTheAvoidedKind) {
  BareBoard board;
  int avoided = 0;
  for (std::uint32_t tick = 0; tick < 32000; ++tick) {
    TestClock clock(tick, 0);
    if (board.RandomKind(7, 2, 3) == 3) ++avoided;
  }
  EXPECT_EQ(avoided, 0);
}

TEST(RandomKind, GivesUpAfterTenRedraws) {
  // With one kind every draw repeats the avoided kind: the first draw and
  // exactly ten redraws are taken from the generator.
  BareBoard board;
  TestClock clock(12345, 0);
  EXPECT_EQ(board.RandomKind(1, 0, 0), 0);
  const int afterKind = platform::RandomNext();

  platform::RandomSeed(12345);
  for (int i = 0; i < 11; ++i) platform::RandomNext();
  EXPECT_EQ(afterKind, platform::RandomNext());
}

TEST(RandomKind, WithoutKindsGivesTheDefault) {
  BareBoard board;
  TestClock clock;
  EXPECT_EQ(board.RandomKind(0, 2, 2), 2);
}

struct PauseCase {
  const char* name;
  std::uint32_t start;
};

class LinePauseTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(LinePauseTest, WaitsTwoHundredTicks) {
  BareBoard board;
  F12Held keys(0);
  TestClock clock(GetParam().start, 1);
  board.LinePause(GetParam().start);
  EXPECT_EQ(clock.Now - GetParam().start, 201u);
}

INSTANTIATE_TEST_SUITE_P(Starts, LinePauseTest,
                         ::testing::Values(PauseCase{"plain", 5000},
                                           PauseCase{"acrossTheWrap", 0xFFFFFF80u}),
                         [](const auto& info) { return info.param.name; });

TEST(LinePause, WhileF12IsHeldWaitsOnlyForItsRelease) {
  BareBoard board;
  F12Held keys(50);
  TestClock clock(0, 1);
  board.LinePause(0);
  EXPECT_EQ(keys.Remaining, 0);
  EXPECT_EQ(clock.Reads, 0);
}

}  // namespace
