#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "ZolmPlayer.h"

namespace {

using zolm::CellIndex;

// A saved board of empty cells but the given ones (row, column, colour).
std::string BoardWith(std::initializer_list<std::array<int, 3>> balls) {
  std::string board(zolm::cCells, '0');
  for (const auto& [r, c, colour] : balls) board[CellIndex(r, c)] = static_cast<char>('0' + colour);
  return board;
}

int BallCount(const std::string& board) {
  return static_cast<int>(std::count_if(board.begin(), board.end(), [](char c) { return c != '0'; }));
}

// The states of the machine frame by frame, as runs: "14x1 15x86 ...".
std::string StateRuns(const std::vector<int>& states) {
  std::ostringstream runs;
  for (std::size_t i = 0; i < states.size();) {
    std::size_t j = i;
    while (j < states.size() && states[j] == states[i]) ++j;
    runs << (i ? " " : "") << states[i] << "x" << j - i;
    i = j;
  }
  return runs.str();
}

TEST(ZolmStartUpTest, TheSplashAsksForTheSavedGameAtItsFortiethFrameAndNothingIsClickableBefore) {
  ZolmPlayer zolm(1);
  zolm.Player->Play();
  zolm.Step(39);
  EXPECT_TRUE(zolm.Commands.empty());
  EXPECT_NE(zolm.Clip("ws"), nullptr);
  EXPECT_EQ(zolm.Clip("_m"), nullptr);
  EXPECT_EQ(zolm.Clip("btClose"), nullptr);
  zolm.Click(QPoint(296, 300));
  zolm.Click(QPoint(784, 16));
  EXPECT_TRUE(zolm.Commands.empty());
  zolm.Step();
  ASSERT_FALSE(zolm.Commands.empty());
  EXPECT_EQ(zolm.Commands.front(), "10");
  EXPECT_EQ(zolm.Clip("ws"), nullptr);
  zolm.Step();
  EXPECT_NE(zolm.Clip("_m"), nullptr);
  EXPECT_NE(zolm.Clip("btClose"), nullptr);
}

TEST(ZolmStartUpTest, AFirstStartMakesANineRowBoardOnLevelOneWithTheAnimationOn) {
  ZolmPlayer zolm(2);
  zolm.StartUp();
  const std::string board = zolm.Board();
  EXPECT_EQ(BallCount(board), 9 * 17);
  EXPECT_EQ(BallCount(board.substr(CellIndex(10, 0))), 0);
  EXPECT_EQ(zolm.Root().vSC, 0);
  EXPECT_EQ(zolm.Root().vLevel, 1);
  EXPECT_TRUE(zolm.Root().vBAnim);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(zolm.Clip("F.bb" + std::to_string(n))->CurrentFrame(), 1) << n;
  EXPECT_EQ(zolm.Clip("_state")->CurrentFrame(), 1);
  EXPECT_TRUE(zolm.Clip("_a")->Visible());
  EXPECT_TRUE(zolm.Clip("_sc.d0")->Visible());
  EXPECT_FALSE(zolm.Clip("_sc.d1")->Visible());
}

TEST(ZolmStartUpTest, GoingStraightToTheRestingFramesLeavesTheGateBelowZeroUntilTheNextFrame) {
  ZolmPlayer zolm(3, {{"vZolm", BoardWith({{1, 8, 1}, {1, 10, 1}})}, {"vBAnim", "false"}});
  zolm.Player->Play();
  zolm.Step(40);
  EXPECT_EQ(zolm.Root().vMPS, -4);  // two cells, the next and the current ball
  zolm.Step();
  EXPECT_EQ(zolm.Root().vMPS, 0);
}

struct ResumeCase {
  const char* Name;
  const char* AutoSave;
  bool Resumed;
};

class ZolmResumeTest : public testing::TestWithParam<ResumeCase> {};

TEST_P(ZolmResumeTest, TheSavedBoardAndScoreComeBackOnlyWithAutoSaveOn) {
  const std::string saved = BoardWith({{1, 1, 2}, {1, 2, 3}, {2, 1, 2}, {2, 5, 4}, {1, 5, 4}});
  ZolmPlayer zolm(4, {{"vZolm", saved}, {"vSC", "1234"}, {"vAS", GetParam().AutoSave}});
  zolm.StartUp();
  if (GetParam().Resumed) {
    EXPECT_EQ(zolm.Board(), saved);
    EXPECT_EQ(zolm.Root().vSC, 1234);
    EXPECT_TRUE(zolm.Clip("_sc.d3")->Visible());
    EXPECT_EQ(zolm.Clip("_sc.d3")->CurrentFrame(), 2);
  } else {
    EXPECT_EQ(BallCount(zolm.Board()), 9 * 17);
    EXPECT_EQ(zolm.Root().vSC, 0);
  }
  EXPECT_TRUE(zolm.Root().vZolm.empty());
}

INSTANTIATE_TEST_SUITE_P(AutoSave, ZolmResumeTest,
                         testing::Values(ResumeCase{"On", "true", true}, ResumeCase{"Off", "false", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ZolmStartUpTest, AShortBoardTextLeavesTheMissingCellsEmpty) {
  ZolmPlayer zolm(5, {{"vZolm", BoardWith({{1, 1, 5}, {1, 2, 5}}).substr(0, CellIndex(1, 3))}});
  zolm.StartUp();
  EXPECT_EQ(zolm.Board(), BoardWith({{1, 1, 5}, {1, 2, 5}}));
}

// The frame counts of one shot that clears the board: straight up into the gap
// between two balls of its colour, three explode, nothing falls, the board is
// empty and the game ends with the bonus. Each run counts the frames that end
// in that state: the flight (89 frames, the last one homing in), the attaching
// frame, the frame that finds the group and three bangs of 5 frames, the
// frame that finds the list empty and the 5 frames of the pause, the loose-ball
// search, the next ball hiding and the launcher's ball appearing (9 frames
// each), the new next ball, and the end of the game.
TEST(ZolmGatesTest, OneWholeShotCycleTakesItsFramesInEveryState) {
  ZolmPlayer zolm(6, {{"vZolm", BoardWith({{1, 8, 1}, {1, 10, 1}})}, {"vSC", "100"}, {"vBAnim", "false"}});
  zolm.StartUp();
  zolm.Step();
  zolm.MoveTo(QPoint(296, 300));
  EXPECT_EQ(zolm.Root().vAngle, 0);
  zolm.Click(QPoint(296, 300));
  EXPECT_EQ(zolm.Root().vCC, zolm::cmBMCalc);
  std::vector<int> states;
  while (!zolm.Root().vGameEnded && states.size() < 1000) {
    zolm.Step();
    states.push_back(zolm.Root().vCC);
  }
  EXPECT_EQ(StateRuns(states), "15x89 16x1 17x16 18x6 12x1 11x9 10x9 21x1 0x1");
  EXPECT_EQ(zolm.Root().vSC, 130);
  EXPECT_EQ(zolm.Root().vBonus, 130);
  EXPECT_NE(zolm.Clip("wgo"), nullptr);
  EXPECT_EQ(std::count(zolm.Commands.begin(), zolm.Commands.end(), "107"),
            std::count(zolm.Commands.begin(), zolm.Commands.end(), "108") - 1);
}

TEST(ZolmRepaintTest, AGameWaitingForAShotChangesNothingAndAFlightOnlyAroundTheBall) {
  ZolmPlayer zolm(7, {{"vBAnim", "false"}});
  zolm.StartUp();
  ASSERT_GE(zolm.StepUntilIdle(), 0);
  zolm.Step(20);
  EXPECT_TRUE(zolm.Movie->Idle());
  EXPECT_FALSE(zolm.Clock->Running);  // the player sleeps until input comes
  for (int frame = 0; frame < 100; ++frame) {
    zolm.Movie->AdvanceFrame();
    ASSERT_TRUE(zolm.Movie->TakeChangedRegion().isEmpty()) << frame;
  }
  zolm.Click(QPoint(296, 300));
  zolm.Step(10);
  ASSERT_EQ(zolm.Root().vCC, zolm::cmBM);
  zolm.Movie->AdvanceFrame();
  const QRect changed = zolm.Movie->TakeChangedRegion().boundingRect();
  EXPECT_LE(changed.width(), 60);
  EXPECT_LE(changed.height(), 70);
  EXPECT_TRUE(changed.contains(QPoint(static_cast<int>(zolm.Root().vX), static_cast<int>(zolm.Root().vY))));
}

// While the game waits with the sparkle on, a screen that repaints only what
// each frame reports changed shows what a whole repaint of that frame shows.
TEST(ZolmRepaintTest, TheSparkleRepaintsEveryFrameWhosePictureChanged) {
  ZolmPlayer zolm(7, {{"vBAnim", "true"}});
  zolm.StartUp();
  ASSERT_GE(zolm.StepUntilIdle(), 0);
  const auto paint = [&](QImage& image, const QRegion& area) {
    QPainter painter(&image);
    painter.setClipRegion(area);
    zolm.Movie->Paint(painter);
  };
  const QRect stage(QPoint(0, 0), zolm.Movie->StageSize());
  QImage screen(stage.size(), QImage::Format_RGB32);
  paint(screen, stage);
  zolm.Movie->TakeChangedRegion();
  bool sparkled = false;
  for (int frame = 0; frame < 60; ++frame) {
    zolm.Movie->AdvanceFrame();
    sparkled = sparkled || zolm.Root().vFPS > 0;
    paint(screen, zolm.Movie->TakeChangedRegion());
    QImage whole(stage.size(), QImage::Format_RGB32);
    paint(whole, stage);
    ASSERT_TRUE(screen == whole) << "frame " << frame;
  }
  EXPECT_TRUE(sparkled);
}

struct HostileCase {
  const char* Name;
  std::map<std::string, std::string> Saved;
};

class ZolmHostileRestoreTest : public testing::TestWithParam<HostileCase> {};

// Whatever the save held, the game starts with values it can play with.
TEST_P(ZolmHostileRestoreTest, TheGameStartsWithSafeValues) {
  ZolmPlayer zolm(8, GetParam().Saved);
  zolm.StartUp();
  EXPECT_GE(zolm.StepUntilIdle(), 0);
  const zolm::Root& root = zolm.Root();
  EXPECT_GE(root.vLevel, 1);
  EXPECT_LE(root.vLevel, 3);
  EXPECT_GE(root.vVolume, 0);
  EXPECT_LE(root.vVolume, 100);
  EXPECT_TRUE(std::isfinite(root.vSC));
  EXPECT_GE(root.vSC, 0);
  EXPECT_LE(root.vSC, 2147483647.0);
  EXPECT_GE(root.vDColor, 0);
  EXPECT_LE(root.vDColor, 0xFFFFFF);
  EXPECT_GE(root.vBCurCol, 1);
  EXPECT_LE(root.vBCurCol, 6);
  EXPECT_GE(root.vBNextCol, 1);
  EXPECT_LE(root.vBNextCol, 6);
  const std::string board = zolm.Board();
  for (int i = 0; i < zolm::cCells; ++i) {
    const bool frame = i < zolm::cColumns || i % zolm::cColumns == 0 || i % zolm::cColumns == 18;
    if (frame) {
      EXPECT_EQ(board[i], '0') << i;
    }
  }
  zolm.Click(QPoint(400, 300));
  EXPECT_GE(zolm.StepUntilIdle(), 0);
  for (const ZolmPlayer::Sound& sound : zolm.Sounds) {
    EXPECT_GE(sound.Volume, 0);
    EXPECT_LE(sound.Volume, 100);
    EXPECT_GE(sound.Pan, -100);
    EXPECT_LE(sound.Pan, 100);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ZolmHostileRestoreTest,
    testing::Values(HostileCase{"BoardOfStrangeCharacters", {{"vZolm", std::string(400, '9') + "x#-"}}},
                    HostileCase{"BoardFillingTheFrame", {{"vZolm", std::string(323, '3')}}},
                    HostileCase{"LevelSeven", {{"vLevel", "7"}}}, HostileCase{"LevelText", {{"vLevel", "abc"}}},
                    HostileCase{"LevelFraction", {{"vLevel", "2.5"}}},
                    HostileCase{"VolumeAbove", {{"vVolume", "500"}}}, HostileCase{"VolumeBelow", {{"vVolume", "-3"}}},
                    HostileCase{"VolumeNaN", {{"vVolume", "NaN"}}}, HostileCase{"ScoreHuge", {{"vSC", "1e20"}}},
                    HostileCase{"ScoreNegative", {{"vSC", "-5"}}}, HostileCase{"ScoreInfinite", {{"vSC", "Infinity"}}},
                    HostileCase{"ColourTooLarge", {{"vDColor", "16777216"}}},
                    HostileCase{"ColourNegative", {{"vDColor", "-1"}}},
                    HostileCase{"EmptyBoardResumed", {{"vZolm", std::string(323, '0')}}},
                    HostileCase{"NamesAndTableDamaged", {{"vNS", "|||\x01|"}, {"vTS", "a|b|c|99999999999999|"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ZolmStartUpTest, ALostBoardResumedMakesANewBoard) {
  ZolmPlayer zolm(9, {{"vZolm", BoardWith({{1, 1, 1}, {16, 1, 1}})}, {"vSC", "500"}});
  zolm.StartUp();
  EXPECT_EQ(BallCount(zolm.Board()), 9 * 17);
  EXPECT_EQ(zolm.Root().vSC, 0);
}

TEST(ZolmStartUpTest, BallsHangingFromNothingAreDroppedOnRestore) {
  ZolmPlayer zolm(10, {{"vZolm", BoardWith({{1, 1, 1}, {2, 1, 1}, {5, 9, 2}})}});
  zolm.StartUp();
  EXPECT_EQ(zolm.Board(), BoardWith({{1, 1, 1}, {2, 1, 1}}));
}

}  // namespace
