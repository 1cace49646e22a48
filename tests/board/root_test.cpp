/*
 * These tests check the base board's RandomKind weighting and redraw limit, LinePause timing and
 * its F12 case, and NewGame's reset and event order. A test clock is set per tick, and the
 * generator replays from the same value. BareBoard exposes the base's non-virtual operations, and
 * a square-board fixture covers NewGame.
 */
#include "Root.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "BoardTestSupport.h"
#include "Random.h"
#include "SquareBoardFixture.h"

using namespace boardtest;

namespace {

// The base alone, for its non-virtual operations.
class BareBoard : public DroplaRoot {
 public:
  // No canvas and no cell pictures, with a zero-size board reported by both overrides; only
  // operations that never paint may be called on it.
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
    // Kind 2 expects 32000 * 3 / 15 = 6400 draws and the others 32000 * 2 / 15 ≈ 4267, each within
    // 5%.
    const double expected = 32000.0 * (kind == 2 ? 3 : 2) / 15;
    EXPECT_NEAR(counts[kind], expected, expected * 0.05) << "kind " << kind;
  }
}

TEST(RandomKind, RedrawsTheAvoidedKind) {
  BareBoard board;
  int avoided = 0;
  for (std::uint32_t tick = 0; tick < 32000; ++tick) {
    TestClock clock(tick, 0);
    // Every seed is tried, so a single draw of kind 3 would show that a redraw was skipped.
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
  // This is the generator's next value after RandomKind has finished, used to count how many draws
  // it took.
  const int afterKind = platform::RandomNext();

  platform::RandomSeed(12345);
  // Reseeding with the clock's tick replays the sequence: one first draw plus ten redraws, after
  // which the next value must match.
  for (int i = 0; i < 11; ++i) platform::RandomNext();
  EXPECT_EQ(afterKind, platform::RandomNext());
}

TEST(RandomKind, WithoutKindsGivesTheDefault) {
  BareBoard board;
  TestClock clock;
  EXPECT_EQ(board.RandomKind(0, 2, 2), 2);
}

TEST(RandomKind, TakesTheLargestCount) {
  BareBoard board;
  TestClock clock;
  // The largest possible count must still give a result in [0, INT_MAX).
  const int kind = board.RandomKind(INT_MAX, 2, -1);
  EXPECT_GE(kind, 0);
  EXPECT_LT(kind, INT_MAX);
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
  // Unsigned subtraction keeps the difference at 201 even for the start 0xFFFFFF80, which lies 128
  // ticks before the counter wraps to zero.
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
  // With F12 held for 50 polls, the pause only waits for the key's release and never reads the
  // clock.
  board.LinePause(0);
  EXPECT_EQ(keys.Remaining, 0);
  EXPECT_EQ(clock.Reads, 0);
}

}  // namespace

namespace {

using NewGameTest = SquareBoardTest;

TEST_F(NewGameTest, SendsNewPieceRepaintNewGameWithAFirstKindBelowFour) {
  DroplaClassic& board = Make(10, 20, 5);
  EventRecorder events(board);
  std::array<bool, 4> seen{};
  for (std::uint32_t tick = 0; tick < 64; ++tick) {
    // State is dirtied before every call, so each NewGame must reset it again.
    board.Score = 7;
    board.Lines = 3;
    board.Busy = true;
    board.Cells[4][12] = 1;
    events.Clear();
    Clock.Now = tick;
    board.NewGame();

    // The three events come in the order new piece, repaint, new game; the two later ones carry
    // the address of the dirty rectangle.
    ASSERT_EQ(events.Events.size(), 3u);
    const int kind = static_cast<int>(events.Events[0].arg);
    ASSERT_GE(kind, 0);
    ASSERT_LT(kind, 4);
    seen[kind] = true;
    EXPECT_EQ(events.Events[0], (RecordedEvent{beNewPiece, kind}));
    EXPECT_EQ(events.Events[1], (RecordedEvent{beRepaint, events.DirtyAddress()}));
    EXPECT_EQ(events.Events[2], (RecordedEvent{beNewGame, events.DirtyAddress()}));
    EXPECT_EQ(events.Senders[0], &board);
    EXPECT_EQ(board.Kind, kind);
    EXPECT_EQ(board.Score, 0);
    EXPECT_EQ(board.Lines, 0);
    EXPECT_FALSE(board.Busy);
    EXPECT_EQ(FilledCount(), 0);
  }
  // Over 64 ticks, each of the four possible first kinds must turn up at least once.
  EXPECT_EQ(seen, (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(NewGameTest, PaintsTheEmptyBoardAndShowsTheFirstPiece) {
  DroplaClassic& board = Make();
  board.Cells[0][19] = 1;
  board.NewGame();
  // The repaint covers the whole well: 10 columns by 20 rows of cells from the board's origin.
  EXPECT_EQ(board.Dirty, (TRect{Left, Top, Left + 10 * CellW, Top + 20 * CellH}));
  EXPECT_EQ(CellColour(0, 19), EmptyColour);
  EXPECT_EQ(CellColour(board.PieceX + board.PieceDX[0], board.PieceY + board.PieceDY[0]),
            FillColour);
}

TEST_F(NewGameTest, MovesAskedWhileItRunsDoNothing) {
  DroplaClassic& board = Make();
  EventRecorder events(board);
  std::vector<int> results;
  events.Then = [&](BoardEvent event, std::intptr_t) {
    if (event != beNewPiece) return;
    // Moves are asked from inside the new-piece event, while NewGame is still running; each must
    // return 0 and leave PieceY at 0.
    results = {board.ShiftY(1), board.ShiftX(1), board.ShiftX(-1), board.Rotate(1)};
  };
  board.NewGame();
  EXPECT_EQ(results, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(events.Codes(), (std::vector<BoardEvent>{beNewPiece, beRepaint, beNewGame}));
  EXPECT_EQ(board.PieceY, 0);
}

}  // namespace
