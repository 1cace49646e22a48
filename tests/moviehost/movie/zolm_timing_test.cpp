#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ZolmPlayer.h"

namespace {

using zolm::CellIndex;

// While the game waits for a shot, the quiet frames between sparkles run
// together; a tick that runs several frames comes only then.
TEST(ZolmTimingTest, TheWaitForAShotGroupsQuietFrames) {
  ZolmPlayer zolm(7, {{"vBAnim", "true"}});
  zolm.StartUp();
  ASSERT_GE(zolm.StepUntilIdle(), 0);
  int grouped = 0;
  for (int tick = 0; tick < 300; ++tick) {
    ASSERT_TRUE(zolm.Movie->WaitsForPlayer());
    if (zolm.Clock->TickOnce() > 1) ++grouped;
  }
  EXPECT_GT(grouped, 0);
}

// A shot with a match and a loose ball: the flight, the bangs, the pauses
// after each wave, the next balls appearing and the end of the game each take
// a tick a frame.
TEST(ZolmTimingTest, OutsideTheWaitEveryTickRunsOneFrame) {
  // Colour 1 beside the launcher's column in row 1, colour 3 hanging from the
  // right one only: the shot's ball makes three and cuts it loose.
  std::string board(zolm::cCells, '0');
  board[CellIndex(1, 8)] = board[CellIndex(1, 10)] = '1';
  board[CellIndex(2, 10)] = '3';
  ZolmPlayer zolm(2, {{"vZolm", board}, {"vBAnim", "false"}});
  zolm.StartUp();
  zolm.Step();
  ASSERT_EQ(zolm.Root().vBCurCol, 1);
  zolm.Click(QPoint(296, 300));
  std::set<int> states;
  int pausedTicks = 0;
  while (!zolm.Root().vGameEnded && zolm.Clock->Ticks.size() < 2000) {
    const bool waiting = zolm.Movie->WaitsForPlayer();
    if (zolm.Root().vPause > 0) ++pausedTicks;
    states.insert(zolm.Root().vCC);
    const int ran = zolm.Clock->TickOnce();
    if (!waiting) {
      ASSERT_EQ(ran, 1) << "state " << zolm.Root().vCC;
    }
  }
  EXPECT_TRUE(zolm.Root().vGameEnded);
  EXPECT_EQ(states, (std::set<int>{zolm::cmBMCalc, zolm::cmBM, zolm::cmBRemoveCalc, zolm::cmBRemove,
                                   zolm::cmBFRemoveCalc, zolm::cmBHideNext, zolm::cmBMakeCur, zolm::cmBMakeNext,
                                   zolm::cmGameOver}));
  EXPECT_EQ(pausedTicks, 2 * 5);
}

// A lost game lets its balls explode at random under the game-over dialog:
// every frame of a bang runs in a tick of its own, at its time, while the
// quiet frames between the bangs and after the last one run together.
TEST(ZolmTimingTest, ALostGameGroupsTheQuietFramesBetweenAndAfterItsBangs) {
  constexpr int Most = TTimerFrameClock::MostFramesPerTick;
  // A column of two colours in turn down to row 15 above the launcher: the
  // shot sticks below it in the bottom row, a foul that loses the game.
  std::string board(zolm::cCells, '0');
  for (int r = 1; r <= 15; ++r) board[CellIndex(r, 9)] = r % 2 ? '1' : '2';
  ZolmPlayer zolm(2, {{"vZolm", board}, {"vBAnim", "false"}});
  zolm.StartUp();
  zolm.Step();
  zolm.Click(QPoint(296, 300));
  for (int frame = 0; frame < 1000 && zolm.Root().vCC != zolm::cmBangAll; ++frame) zolm.Step();
  ASSERT_EQ(zolm.Root().vCC, zolm::cmBangAll);
  ASSERT_TRUE(zolm.Clip("wgo"));
  const auto ballsLeft = [&] { return zolm.Board().find_first_not_of('0') != std::string::npos; };
  ASSERT_TRUE(ballsLeft());
  int bangTicks = 0, grouped = 0;
  for (int tick = 0; tick < 5000 && (ballsLeft() || zolm.Root().vMPS > 0); ++tick) {
    const bool banging = zolm.Root().vMPS > 0;
    const int ran = zolm.Clock->TickOnce();
    if (banging) {
      ++bangTicks;
      ASSERT_EQ(ran, 1);
    }
    if (ran > 1) ++grouped;
  }
  ASSERT_FALSE(ballsLeft());
  EXPECT_GT(bangTicks, 0);
  EXPECT_GT(grouped, 0);
  zolm.Step(Most);  // the last bang's end
  for (int tick = 0; tick < 20; ++tick) ASSERT_EQ(zolm.Clock->TickOnce(), Most) << "tick " << tick;
  EXPECT_EQ(zolm.Root().vCC, zolm::cmBangAll);
}

// However far the grouped frames ran ahead, a click is answered by the frame
// one interval later: the one that fires.
TEST(ZolmTimingTest, AClickDuringAGroupedWaitFiresInTheNextFrame) {
  ZolmPlayer zolm(7, {{"vBAnim", "true"}});
  zolm.StartUp();
  ASSERT_GE(zolm.StepUntilIdle(), 0);
  int ran = 0;
  for (int tick = 0; tick < 300 && ran < 2; ++tick) ran = zolm.Clock->TickOnce();
  ASSERT_GE(ran, 2);
  ASSERT_EQ(zolm.Clock->Due - zolm.Clock->Now, ran * zolm.Clock->Interval);
  zolm.Click(QPoint(296, 300));
  EXPECT_EQ(zolm.Clock->Due - zolm.Clock->Now, zolm.Clock->Interval);
  ASSERT_EQ(zolm.Root().vCC, zolm::cmBMCalc);
  EXPECT_EQ(zolm.Clock->TickOnce(), 1);
  EXPECT_EQ(zolm.Root().vCC, zolm::cmBM);
}

}  // namespace
