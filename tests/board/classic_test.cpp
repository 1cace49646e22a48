/*
 * Tests DroplaClassic, the square-cell board, on the SquareBoardTest fixture's patterned target.
 * The areas covered are the choice of piece kinds and start column, the move contract and diagonal
 * and wall-kick moves. Landing and game over, line clearing with its highlight and pauses, gravity
 * on loose groups and flood fill are also tested. EventRecorder captures what the board reports
 * through OnBoardEvent, and its Then hook looks at the board at the moment of an event. The
 * fixture's TestClock advances one tick per read, so Clock.Reads counts the ticks a wait consumed.
 * F12Held scripts the key the highlight pause polls.
 */
#include "Classic.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

#include "BoardTestSupport.h"
#include "SquareBoardFixture.h"

using namespace boardtest;

namespace {

using Codes = std::vector<BoardEvent>;

// --- construction and new pieces -----------------------------------------

struct KindSetCase {
  int cellsPerPiece;
  int kindCount;
  int cells;
};

class ClassicKindSet : public SquareBoardTest, public ::testing::WithParamInterface<KindSetCase> {};

// Only 5 cells per piece gives the 25-kind set; 3 and 6 fall back to 4 cells and 7 kinds, as the
// cases below show. Even with 25 kinds the first piece is one of the first 7.
TEST_P(ClassicKindSet, ComesFromCellsPerPiece) {
  DroplaClassic& board = Make(10, 20, GetParam().cellsPerPiece);
  EXPECT_EQ(board.KindCount, GetParam().kindCount);
  EXPECT_EQ(board.CellsPerPiece, GetParam().cells);
  EXPECT_LT(board.Kind, 7);
  EXPECT_FALSE(board.Busy);
}

INSTANTIATE_TEST_SUITE_P(Sets, ClassicKindSet,
                         ::testing::Values(KindSetCase{4, 7, 4}, KindSetCase{5, 25, 5},
                                           KindSetCase{3, 7, 4}, KindSetCase{6, 7, 4}));

struct StartColumnCase {
  int columns;
  int start;
};

class ClassicStartColumn : public SquareBoardTest,
                           public ::testing::WithParamInterface<StartColumnCase> {};

// PieceY is set to 7 first, so the test shows that NewPiece resets it to row 0. The start column
// is (columns + 1) / 2: 7 columns gives 4.
TEST_P(ClassicStartColumn, IsHalfTheColumnsRoundedUp) {
  DroplaClassic& board = Make(GetParam().columns, 20);
  board.PieceY = 7;
  board.NewPiece(1);
  EXPECT_EQ(board.PieceX, GetParam().start);
  EXPECT_EQ(board.PieceY, 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, ClassicStartColumn,
                         ::testing::Values(StartColumnCase{8, 4}, StartColumnCase{10, 5},
                                           StartColumnCase{16, 8}, StartColumnCase{7, 4}));

struct AskedKindCase {
  int cellsPerPiece;
  int asked;
  int kind;
};

class ClassicAskedKind : public SquareBoardTest,
                         public ::testing::WithParamInterface<AskedKindCase> {};

// The kind is clamped into 0..KindCount-1, so 7 becomes 6 with 7 kinds, 99 becomes 24 with 25 and
// -2 becomes 0. The beNewPiece event still carries the number asked for.
TEST_P(ClassicAskedKind, IsClampedButReportedAsAsked) {
  DroplaClassic& board = Make(10, 20, GetParam().cellsPerPiece);
  EventRecorder events(board);
  board.NewPiece(GetParam().asked);
  EXPECT_EQ(board.Kind, GetParam().kind);
  EXPECT_EQ(events.Events, (std::vector<RecordedEvent>{{beNewPiece, GetParam().asked}}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClassicAskedKind,
                         ::testing::Values(AskedKindCase{4, 3, 3}, AskedKindCase{4, 7, 6},
                                           AskedKindCase{4, -2, 0}, AskedKindCase{5, 24, 24},
                                           AskedKindCase{5, 99, 24}));

TEST_F(SquareBoardTest, AfterAFiveCellPieceComesAFourCellOne) {
  DroplaClassic& board = Make(10, 20, 5);
  // Each five-cell kind 7 to 24 is tried under 20 tick counts, 997 apart, and NextKind must land
  // below 7 every time.
  for (int kind = 7; kind < 25; ++kind)
    for (std::uint32_t tick = 0; tick < 20; ++tick) {
      Clock.Now = tick * 997;
      board.NewPiece(kind);
      ASSERT_LT(board.NextKind, 7) << "kind " << kind;
    }
}

// KindCount is forced past the 25 kinds: asking for 30 with KindCount 40 still gives 24, and with
// KindCount 0 both Kind and NextKind become 0.
TEST_F(SquareBoardTest, AKindCountBeyondTheTableStaysInside) {
  DroplaClassic& board = Make(10, 20, 5);
  board.KindCount = 40;
  board.NewPiece(30);
  EXPECT_EQ(board.Kind, 24);
  board.KindCount = 0;
  board.NewPiece(3);
  EXPECT_EQ(board.Kind, 0);
  EXPECT_EQ(board.NextKind, 0);
}

TEST_F(SquareBoardTest, FourCellKindsAboveTheTopAreNotDrawn) {
  DroplaClassic& board = Make();
  // Show marks only rows from Top down, across columns 4 to 6, while PieceRect still reaches one
  // cell height above Top for the cell in row -1.
  Place(4, 5, 0);  // L: its extra cell stands in row -1
  board.Dirty = {};
  board.Show();
  EXPECT_EQ(board.Dirty, (TRect{Left + 4 * CellW, Top, Left + 7 * CellW, Top + CellH}));
  EXPECT_EQ(board.PieceRect(),
            (TRect{Left + 4 * CellW, Top - CellH, Left + 7 * CellW, Top + CellH}));
}

// --- the move contract ---------------------------------------------------

struct MoveCase {
  const char* name;
  // Each case pairs a move with the event it must send, its return value and the change it makes
  // to the origin; a turn leaves the origin in place.
  int (*move)(DroplaRoot&);
  BoardEvent event;
  int result;
  int dx;
  int dy;
};

const MoveCase Moves[] = {
    {"right", [](DroplaRoot& b) { return b.ShiftX(1); }, beShifted, 1, 1, 0},
    {"left", [](DroplaRoot& b) { return b.ShiftX(-1); }, beShifted, -1, -1, 0},
    {"down", [](DroplaRoot& b) { return b.ShiftY(1); }, beMovedDown, 1, 0, 1},
    {"turn", [](DroplaRoot& b) { return b.Rotate(1); }, beRotated, 1, 0, 0},
};

class ClassicMove : public SquareBoardTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ClassicMove, SendsItsEventThenRedrawsAndRepaints) {
  DroplaClassic& board = Make();
  Place(1, 5, 5);  // T, stem down
  // The piece is painted and shown before Dirty is cleared, so that only the move's own drawing is
  // seen afterwards.
  board.PaintBoard();
  board.Show();
  board.Dirty = {};
  EventRecorder events(board);
  TRect dirtyAtEvent{};
  int xAtEvent = 0;
  // The hook snapshots Dirty and PieceX when the move's event arrives, proving the event comes
  // before any drawing and before the origin changes. The beRepaint that follows carries the
  // address of board.Dirty.
  events.Then = [&](BoardEvent event, std::intptr_t) {
    if (event == GetParam().event) {
      dirtyAtEvent = board.Dirty;
      xAtEvent = board.PieceX;
    }
  };

  EXPECT_EQ(GetParam().move(board), GetParam().result);
  EXPECT_EQ(events.Events, (std::vector<RecordedEvent>{{GetParam().event, GetParam().result},
                                                       {beRepaint, events.DirtyAddress()}}));
  // Nothing is drawn or moved before the move's event.
  EXPECT_EQ(dirtyAtEvent, TRect{});
  EXPECT_EQ(xAtEvent, 5);
  EXPECT_EQ(board.PieceX, 5 + GetParam().dx);
  EXPECT_EQ(board.PieceY, 5 + GetParam().dy);
  // The old cell (5, 6) under the stem is redrawn empty unless still covered.
  bool stemStays = false;
  // A step down keeps (5,6) covered by the new origin, while a shift or a turn uncovers it, so the
  // expected colour depends on the new offsets.
  for (int i = 0; i < board.CellsPerPiece; ++i)
    stemStays |= board.PieceX + board.PieceDX[i] == 5 && board.PieceY + board.PieceDY[i] == 6;
  EXPECT_EQ(CellColour(5, 6), stemStays ? FillColour : EmptyColour);
  EXPECT_EQ(CellColour(board.PieceX, board.PieceY), FillColour);
  EXPECT_FALSE(board.Dirty.IsEmpty());
}

TEST_P(ClassicMove, WhileBusyDoesNothing) {
  DroplaClassic& board = Make();
  Place(1, 5, 5);
  // While Busy every move returns 0 with no event and leaves the origin and Dirty untouched.
  board.Busy = true;
  board.Dirty = {};
  EventRecorder events(board);
  EXPECT_EQ(GetParam().move(board), 0);
  EXPECT_TRUE(events.Events.empty());
  EXPECT_EQ(board.PieceX, 5);
  EXPECT_EQ(board.PieceY, 5);
  EXPECT_EQ(board.Dirty, TRect{});
}

INSTANTIATE_TEST_SUITE_P(Moves, ClassicMove, ::testing::ValuesIn(Moves),
                         [](const auto& info) { return info.param.name; });

TEST_F(SquareBoardTest, ShiftAgainstAWallOrACellFailsSilently) {
  DroplaClassic& board = Make();
  // A step left would need column -1, and the cell at (4,5) blocks a step right. Both steps return
  // 0 without an event.
  Place(2, 1, 5);  // I: columns 0 to 3
  EventRecorder events(board);
  EXPECT_EQ(board.ShiftX(-1), 0);
  board.Cells[4][5] = 1;
  EXPECT_EQ(board.ShiftX(1), 0);
  EXPECT_EQ(board.PieceX, 1);
  EXPECT_TRUE(events.Events.empty());
}

struct DiagonalCase {
  const char* name;
  int dx;
  int blockedColumn;  // -1: nothing in the way
  int blockedRow;
  int result;
};

class ClassicDiagonal : public SquareBoardTest,
                        public ::testing::WithParamInterface<DiagonalCase> {};

// With DiagonalShift a sideways step also goes down one row, so right from (5,5) ends at (6,6). In
// "besideIsFree" the cell at (8,6) blocks the diagonal target even though (8,5) beside the piece
// is free. In "cellOutOfTheWay" the cell at (3,6) is not in the target, so the step goes ahead. A
// blocked diagonal step never lands the piece, so only the placed cell is counted.
TEST_P(ClassicDiagonal, StepsSidewaysAndDownOrNotAtAll) {
  DroplaClassic& board = Make();
  board.DiagonalShift = true;
  Place(2, 5, 5);  // I: columns 4 to 7 of row 5
  if (GetParam().blockedColumn >= 0)
    board.Cells[GetParam().blockedColumn][GetParam().blockedRow] = 1;
  EventRecorder events(board);
  EXPECT_EQ(board.ShiftX(GetParam().dx), GetParam().result);
  const bool moved = GetParam().result != 0;
  EXPECT_EQ(board.PieceX, moved ? 5 + GetParam().dx : 5);
  EXPECT_EQ(board.PieceY, moved ? 5 + std::abs(GetParam().dx) : 5);
  EXPECT_EQ(events.Codes(), (moved ? Codes{beShifted, beRepaint} : Codes{}));
  EXPECT_EQ(FilledCount(), GetParam().blockedColumn >= 0 ? 1 : 0);  // never lands
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassicDiagonal,
                         ::testing::Values(DiagonalCase{"right", 1, -1, 0, 1},
                                           DiagonalCase{"left", -1, -1, 0, -1},
                                           DiagonalCase{"besideIsFree", 1, 8, 6, 0},
                                           DiagonalCase{"cellOutOfTheWay", 1, 3, 6, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SquareBoardTest, FailureInsideAMoveReturnsZeroAndKeepsTheStateReached) {
  DroplaClassic& board = Make();
  Place(1, 5, 5);
  EventRecorder events(board);
  events.Then = [](BoardEvent event, std::intptr_t) {
    if (event == beShifted) throw std::runtime_error("owner failed");
  };
  // The exception thrown from the owner's callback does not leave the move, which returns 0.
  // Thrown at beShifted, it stops the shift before PieceX changes.
  EXPECT_EQ(board.ShiftX(1), 0);
  EXPECT_EQ(board.PieceX, 5);

  events.Then = [](BoardEvent event, std::intptr_t) {
    if (event == beRepaint) throw std::runtime_error("owner failed");
  };
  // Thrown at beRepaint, after the move has been applied, it still makes the call return 0, but
  // the new row and the turned offsets stay.
  EXPECT_EQ(board.ShiftY(1), 0);
  EXPECT_EQ(board.PieceY, 6);
  EXPECT_EQ(board.Rotate(1), 0);
  EXPECT_EQ(board.PieceDY[3], 0);  // the stem turned to the right
  EXPECT_EQ(board.PieceDX[3], 1);
}

struct ExtremeCase {
  const char* name;
  int (*move)(DroplaRoot&);
  bool diagonal;
  bool lands;
};

class ClassicExtremeStep : public SquareBoardTest,
                           public ::testing::WithParamInterface<ExtremeCase> {};

TEST_P(ClassicExtremeStep, NeverLeavesTheBoard) {
  DroplaClassic& board = Make();
  board.DiagonalShift = GetParam().diagonal;
  Place(1, 5, 5);
  EventRecorder events(board);
  // INT_MAX and INT_MIN steps must not wrap around. Sideways, upward and turning steps fail with
  // no event. ShiftY(INT_MAX) drops the T to the floor, where its 4 cells land, and it still
  // returns 0.
  EXPECT_EQ(GetParam().move(board), 0);
  EXPECT_EQ(FilledCount(), GetParam().lands ? 4 : 0);
  if (!GetParam().lands) {
    EXPECT_EQ(board.PieceX, 5);
    EXPECT_EQ(board.PieceY, 5);
    EXPECT_TRUE(events.Events.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ClassicExtremeStep,
    ::testing::Values(
        ExtremeCase{"rightMost", [](DroplaRoot& b) { return b.ShiftX(INT_MAX); }, false, false},
        ExtremeCase{"leftMost", [](DroplaRoot& b) { return b.ShiftX(INT_MIN); }, false, false},
        ExtremeCase{"diagonalLeftMost", [](DroplaRoot& b) { return b.ShiftX(INT_MIN); }, true,
                    false},
        ExtremeCase{"downMost", [](DroplaRoot& b) { return b.ShiftY(INT_MAX); }, false, true},
        ExtremeCase{"upMost", [](DroplaRoot& b) { return b.ShiftY(INT_MIN); }, false, false},
        ExtremeCase{"turnMost", [](DroplaRoot& b) { return b.Rotate(INT_MIN); }, false, false}),
    [](const auto& info) { return info.param.name; });

// --- rotation --------------------------------------------------------------

TEST_F(SquareBoardTest, TheSquareDoesNotTurn) {
  DroplaClassic& board = Make();
  Place(0, 5, 5);
  EventRecorder events(board);
  // The square reports a successful turn but sends no event, and its offsets stay as they were
  // (PieceDX[1] is still 1).
  EXPECT_EQ(board.Rotate(1), 1);
  EXPECT_TRUE(events.Events.empty());
  EXPECT_EQ(board.PieceDX[1], 1);
}

TEST_F(SquareBoardTest, TurnsAnticlockwiseOnTheScreen) {
  DroplaClassic& board = Make();
  Place(1, 5, 5);  // stem (0, 1) points down
  // With y growing downwards, a stem pointing down at (0,1) turns to point right at (1,0), which
  // is anticlockwise on the screen.
  ASSERT_EQ(board.Rotate(1), 1);
  EXPECT_EQ(board.PieceDX[3], 1);  // now right
  EXPECT_EQ(board.PieceDY[3], 0);
  ASSERT_EQ(board.Rotate(2), 2);
  EXPECT_EQ(board.PieceDX[3], -1);  // two more quarters: left
  EXPECT_EQ(board.PieceDY[3], 0);
  // Turns of 4 or -4 quarters return 0.
  EXPECT_EQ(board.Rotate(4), 0);
  EXPECT_EQ(board.Rotate(-4), 0);
}

class ClassicFourTurns : public SquareBoardTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClassicFourTurns, BringEveryKindBack) {
  // Each of the 25 five-cell kinds is tried on a 16×30 board at (8,10), far from every wall, so no
  // kick interferes; four quarter turns restore every offset and PieceX.
  DroplaClassic& board = Make(16, 30, 5);
  Place(GetParam(), 8, 10);
  const std::vector<int> dx(board.PieceDX, board.PieceDX + 5);
  const std::vector<int> dy(board.PieceDY, board.PieceDY + 5);
  for (int turn = 0; turn < 4; ++turn) ASSERT_EQ(board.Rotate(1), 1);
  EXPECT_EQ(std::vector<int>(board.PieceDX, board.PieceDX + 5), dx);
  EXPECT_EQ(std::vector<int>(board.PieceDY, board.PieceDY + 5), dy);
  EXPECT_EQ(board.PieceX, 8);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClassicFourTurns, ::testing::Range(0, 25));

struct KickCase {
  const char* name;
  int kind;
  int startX;
  // Cells filled before the tested turn; endX is where the origin must end up.
  std::vector<std::pair<int, int>> filled;
  int endX;  // -1: no kick fits
};

class ClassicKick : public SquareBoardTest, public ::testing::WithParamInterface<KickCase> {};

// Kind 2 starts upright (column x, rows y - 2 to y + 1) and turns into the
// row y, columns x - 2 to x + 1. Kind 1 (T, stem down) turns into column x,
// rows y - 1 to y + 1, with the stem at (x + 1, y).
TEST_P(ClassicKick, TakesTheFirstKickThatFits) {
  DroplaClassic& board = Make();
  Place(GetParam().kind, 5, 10);
  // Kind 2 starts flat, so it is turned upright once first; the tested turn then lays it flat
  // again.
  if (GetParam().kind == 2) {
    ASSERT_EQ(board.Rotate(1), 1);
  }
  board.PieceX = GetParam().startX;
  for (auto [column, row] : GetParam().filled) board.Cells[column][row] = 1;
  EventRecorder events(board);
  const bool fits = GetParam().endX >= 0;
  EXPECT_EQ(board.Rotate(1), fits ? 1 : 0);
  EXPECT_EQ(board.PieceX, fits ? GetParam().endX : GetParam().startX);
  EXPECT_EQ(events.Codes(), (fits ? Codes{beRotated, beRepaint} : Codes{}));
}

// In "leftWall" the flat piece at x = 0 would need columns -2 to 1, and the first fit is x = 2. In
// "lastKick" the cells at (4,10) and (8,10) block every start from x = 3 to x = 7 and x = 8,
// leaving x = 2 free. Adding (0,10) blocks that too, and no kick that is tried fits.
INSTANTIATE_TEST_SUITE_P(
    Walls, ClassicKick,
    ::testing::Values(KickCase{"free", 2, 5, {}, 5}, KickCase{"leftWall", 2, 0, {}, 2},
                      KickCase{"nearLeftWall", 2, 1, {}, 2}, KickCase{"rightWall", 2, 9, {}, 8},
                      KickCase{"cellLeft", 2, 5, {{3, 10}}, 6},
                      KickCase{"cellRight", 2, 5, {{6, 10}}, 4},
                      // Both one to the right and one to the left fit.
                      KickCase{"rightBeforeLeft", 1, 5, {{5, 9}}, 6},
                      KickCase{"lastKick", 2, 5, {{4, 10}, {8, 10}}, 2},
                      KickCase{"pastTheLastKick", 2, 5, {{0, 10}, {4, 10}, {8, 10}}, -1}),
    [](const auto& info) { return info.param.name; });

// --- landing ---------------------------------------------------------------

TEST_F(SquareBoardTest, LandingWithoutLinesStartsTheNextPieceUndrawn) {
  DroplaClassic& board = Make();
  board.PaintBoard();
  // The square's cells are columns 2 and 3 of rows 18 and 19. Stepping into the floor lands them,
  // returns 0 and sends only beNewPiece with NextKind. The new piece is at column 5, row 0, but is
  // not drawn.
  Place(0, 2, 18);  // square on the floor
  board.NextKind = 3;
  EventRecorder events(board);
  EXPECT_EQ(board.ShiftY(1), 0);
  EXPECT_EQ(events.Events, (std::vector<RecordedEvent>{{beNewPiece, 3}}));
  EXPECT_EQ(FilledCount(), 4);
  EXPECT_EQ(board.Cells[3][19], 1);
  EXPECT_EQ(board.Kind, 3);
  EXPECT_EQ(board.PieceX, 5);
  EXPECT_EQ(board.PieceY, 0);
  EXPECT_EQ(CellColour(5, 0), EmptyColour);
}

TEST_F(SquareBoardTest, LandingThatClearsTwoLinesReportsThemBeforeTheNextPiece) {
  DroplaClassic& board = Make();
  // Two full rows apart once the upright straight piece fills column 0.
  FillRow(19, {0});
  FillRow(18, {0, 5});
  FillRow(17, {0});
  board.Cells[5][16] = 1;
  Place(2, 5, 10);
  board.Rotate(1);
  board.PieceX = 0;
  board.PieceY = 17;  // rows 15 to 18; one more step reaches the floor
  board.Score = 5;
  board.Lines = 1;
  board.NextKind = 6;
  // After this step the piece covers rows 16 to 19, so the next step lands it. Rows 19 and 17 are
  // then full, while row 18 still has its gap at column 5.
  ASSERT_EQ(board.ShiftY(1), 1);
  EventRecorder events(board);

  // The two repaints are the highlight and the removal. Two lines add 2 × 2 - 1 = 3 to the score
  // (5 to 8), and Lines goes from 1 to 3.
  EXPECT_EQ(board.ShiftY(1), 0);
  EXPECT_EQ(events.Events, (std::vector<RecordedEvent>{{beRepaint, events.DirtyAddress()},
                                                       {beRepaint, events.DirtyAddress()},
                                                       {beLinesCleared, 2},
                                                       {beNewPiece, 6}}));
  EXPECT_EQ(board.Score, 8);
  EXPECT_EQ(board.Lines, 3);
  // Left: old row 18 at the bottom, old row 16 above it.
  EXPECT_EQ(FilledCount(), 9 + 2);
  EXPECT_EQ(board.Cells[5][19], 0);
  EXPECT_EQ(board.Cells[0][19], 1);
  EXPECT_EQ(board.Cells[0][18], 1);
  EXPECT_EQ(board.Cells[5][18], 1);
}

TEST_F(SquareBoardTest, LandingOnTheTopRowEndsTheGame) {
  DroplaClassic& board = Make();
  // Column 5 is filled from row 2 down, so the square at row 0 cannot move and lands in the top
  // row. Only beGameOver is sent, and Busy then blocks every move until NewGame clears the cells
  // and Busy.
  for (int row = 2; row < 20; ++row) board.Cells[5][row] = 1;
  Place(0, 5, 0);
  EventRecorder events(board);
  EXPECT_EQ(board.ShiftY(1), 0);
  EXPECT_EQ(events.Events, (std::vector<RecordedEvent>{{beGameOver, 0}}));
  EXPECT_TRUE(board.Busy);
  EXPECT_EQ(board.Cells[6][0], 1);

  events.Clear();
  EXPECT_EQ(board.ShiftX(-1), 0);
  EXPECT_EQ(board.ShiftY(1), 0);
  EXPECT_EQ(board.Rotate(1), 0);
  EXPECT_TRUE(events.Events.empty());

  board.NewGame();
  EXPECT_FALSE(board.Busy);
  EXPECT_EQ(FilledCount(), 0);
}

TEST_F(SquareBoardTest, AFilledTopRowEndsTheGameBeforeAStepDown) {
  DroplaClassic& board = Make();
  // Any filled cell in the top row ends the game as soon as a step down is asked for, before the
  // piece moves.
  board.Cells[0][0] = 1;
  Place(1, 5, 5);
  EventRecorder events(board);
  EXPECT_EQ(board.ShiftY(1), 0);
  EXPECT_EQ(events.Events, (std::vector<RecordedEvent>{{beGameOver, 0}}));
  EXPECT_EQ(board.PieceY, 5);
  EXPECT_TRUE(board.Busy);
}

TEST_F(SquareBoardTest, ALineCompletedFromTheTopRowLeavesItsCellsThereAndEndsTheGame) {
  DroplaClassic& board = Make();
  for (int row = 4; row < 20; ++row) board.Cells[0][row] = 1;
  FillRow(3, {0});
  Place(2, 5, 10);
  board.Rotate(1);  // upright: rows y - 2 to y + 1
  board.PieceX = 0;
  board.PieceY = 2;  // rows 0 to 3
  EventRecorder events(board);
  // The landing completes row 3, which is removed. The rows above it shift down, but the piece's
  // cell stays in row 0, so column 0 ends full in all 20 rows. The sequence ends with beGameOver,
  // not beNewPiece.
  EXPECT_EQ(board.ShiftY(1), 0);
  EXPECT_EQ(events.Codes(), (Codes{beRepaint, beRepaint, beLinesCleared, beGameOver}));
  for (int row = 0; row < 20; ++row) EXPECT_EQ(board.Cells[0][row], 1) << "row " << row;
  EXPECT_EQ(FilledCount(), 20);
  EXPECT_EQ(board.Score, 1);
}

TEST_F(SquareBoardTest, MovingUpStopsAtTheTop) {
  DroplaClassic& board = Make();
  Place(1, 5, 0);
  EventRecorder events(board);
  // At row 0 an upward step fails silently. From row 3 it moves to row 2, returns -1 and sends
  // beMovedDown like a downward step.
  EXPECT_EQ(board.ShiftY(-1), 0);
  board.PieceY = 3;
  EXPECT_EQ(board.ShiftY(-1), -1);
  EXPECT_EQ(board.PieceY, 2);
  EXPECT_EQ(events.Codes(), (Codes{beMovedDown, beRepaint}));
}

// --- line clearing ---------------------------------------------------------

class ClassicScore : public SquareBoardTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClassicScore, AddsTwiceTheLinesLessOne) {
  DroplaClassic& board = Make();
  const int lines = GetParam();
  // Marker cell above the full rows: after they are removed it must rest at (3,19). With 4 lines
  // the score rises by 7, and with none it does not change.
  for (int row = 19; row > 19 - lines; --row) FillRow(row);
  board.Cells[3][19 - lines] = 1;
  board.Score = 10;
  board.Lines = 4;
  EXPECT_EQ(board.ClearLines(), lines);
  EXPECT_EQ(board.Score, 10 + (lines ? 2 * lines - 1 : 0));
  EXPECT_EQ(board.Lines, 4 + lines);
  EXPECT_EQ(FilledCount(), 1);
  EXPECT_EQ(board.Cells[3][19], 1);
}

INSTANTIATE_TEST_SUITE_P(Lines, ClassicScore, ::testing::Values(0, 1, 2, 3, 4));

struct GroupCase {
  const char* name;
  std::vector<std::pair<int, int>> cells;  // besides the support at (1, 9)
  std::vector<std::pair<int, int>> after;  // where they rest
  int repaints;
};

class ClassicGravity : public SquareBoardTest, public ::testing::WithParamInterface<GroupCase> {};

// On a 6×10 board the cell at (1,9) stands on the floor. A group that touches it through any of
// the eight neighbour directions stays put. A group with no support falls one row per pass, with
// one beRepaint per pass and no clock read. In "apartFalls" the cell at (3,5) falls 4 rows, and in
// "stoppedByCorner" the pair stops once (2,8) touches (1,9) corner to corner.
TEST_P(ClassicGravity, FloatingGroupsFallOneRowPerPass) {
  DroplaClassic& board = Make(6, 10);
  board.Cells[1][9] = 1;
  for (auto [column, row] : GetParam().cells) board.Cells[column][row] = 1;
  EventRecorder events(board);
  const long readsBefore = Clock.Reads;
  EXPECT_EQ(board.ClearLines(), 0);
  EXPECT_EQ(events.Codes(), Codes(GetParam().repaints, beRepaint));
  EXPECT_EQ(Clock.Reads, readsBefore);  // a fall is not paused
  EXPECT_EQ(board.Cells[1][9], 1);
  for (auto [column, row] : GetParam().after)
    EXPECT_EQ(board.Cells[column][row], 1) << column << "," << row;
  EXPECT_EQ(FilledCount(), 1 + static_cast<int>(GetParam().after.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ClassicGravity,
    ::testing::Values(GroupCase{"cornerCarries", {{2, 8}, {3, 7}}, {{2, 8}, {3, 7}}, 0},
                      GroupCase{"apartFalls", {{3, 5}}, {{3, 9}}, 4},
                      // Upright pair: its lower cell leads, both keep their shape.
                      GroupCase{"pairFalls", {{4, 2}, {4, 3}}, {{4, 8}, {4, 9}}, 6},
                      GroupCase{"stoppedByCorner", {{2, 4}, {3, 3}}, {{2, 8}, {3, 7}}, 4}),
    [](const auto& info) { return info.param.name; });

TEST_F(SquareBoardTest, AGroupLeftWithoutSupportFallsAfterTheRemoval) {
  DroplaClassic& board = Make(6, 10);
  for (int row = 7; row < 10; ++row) board.Cells[0][row] = 1;  // tower
  FillRow(6);
  board.Cells[4][5] = 1;  // rests on the full row only
  EventRecorder events(board);
  // Removing row 6 moves (4,5) down to row 6 and leaves it unsupported, so it then falls 3 rows to
  // the floor. Only one line was removed, so the score is 1.
  EXPECT_EQ(board.ClearLines(), 1);
  // highlight, removal, then three falls to the floor
  EXPECT_EQ(events.Codes(), Codes(5, beRepaint));
  EXPECT_EQ(board.Cells[4][9], 1);
  EXPECT_EQ(FilledCount(), 4);
  EXPECT_EQ(board.Score, 1);
}

TEST_F(SquareBoardTest, FullRowsAreHighlightedTogetherThenRemoved) {
  DroplaClassic& board = Make();
  board.PaintBoard();
  FillRow(19);
  FillRow(18, {4});
  FillRow(17);
  EventRecorder events(board);
  std::vector<QRgb> rowsDuringPause;
  // With 0 held polls F12 always reads as up, but OnPoll still runs on the first poll, while the
  // highlight is on the screen.
  F12Held keys(0);
  keys.OnPoll = [&] {
    if (rowsDuringPause.empty())
      rowsDuringPause = {CellColour(0, 19), CellColour(0, 18), CellColour(0, 17)};
  };
  EXPECT_EQ(board.ClearLines(), 2);
  // Row 18 was filled after PaintBoard, so it still shows the empty colour during the pause; only
  // full rows are drawn in the highlight colour.
  EXPECT_EQ(rowsDuringPause, (std::vector<QRgb>{DelColour, EmptyColour, DelColour}));
  EXPECT_EQ(events.Codes(), Codes(2, beRepaint));
  EXPECT_EQ(board.Cells[4][19], 0);
  EXPECT_EQ(board.Cells[3][19], 1);
  // After removal the cells are redrawn: old row 18 now shows at row 19, with its gap at column 4
  // empty.
  EXPECT_EQ(CellColour(3, 19), FillColour);
  EXPECT_EQ(CellColour(4, 19), EmptyColour);
  EXPECT_EQ(CellColour(3, 18), EmptyColour);
}

// The bottom row full, one cell on it, the board painted.
class OneFullRowTest : public SquareBoardTest {
 protected:
  void SetUp() override {
    Make();
    Board->PaintBoard();
    FillRow(19);
    Board->Cells[2][18] = 1;
  }
};

TEST_F(OneFullRowTest, HoldingF12KeepsTheHighlight) {
  DroplaClassic& board = *Board;
  EventRecorder events(board);
  // Each poll that reads F12 as held finds the highlight still drawn, and the held polls read no
  // clock.
  F12Held keys(40);
  int highlightedPolls = 0;
  keys.OnPoll = [&] {
    if (keys.Remaining > 0 && CellColour(7, 19) == DelColour) ++highlightedPolls;
  };
  const long readsBefore = Clock.Reads;
  EXPECT_EQ(board.ClearLines(), 1);
  EXPECT_EQ(highlightedPolls, 40);
  EXPECT_EQ(keys.Remaining, 0);
  // Only the removal pause waits on the clock once F12 is up.
  EXPECT_EQ(Clock.Reads - readsBefore, 1 + 1 + 200);  // two start ticks, one wait
  EXPECT_EQ(CellColour(2, 19), FillColour);
}

TEST_F(OneFullRowTest, WithoutCallbackRemovalNeitherRepaintsNorPauses) {
  DroplaClassic& board = *Board;
  const long readsBefore = Clock.Reads;
  // With no OnBoardEvent set, the call reads no clock, yet the cells are still removed and (2,18)
  // moves down to row 19.
  EXPECT_EQ(board.ClearLines(), 1);
  EXPECT_EQ(Clock.Reads, readsBefore);
  EXPECT_EQ(board.Cells[2][19], 1);
  // The highlight is still drawn; the board is repainted by its owner.
  EXPECT_EQ(CellColour(0, 19), DelColour);
}

TEST_F(SquareBoardTest, WithoutHighlightPictureOnlyTheRemovalPauses) {
  // Without a highlight picture the only event is the removal's beRepaint, followed by one pause
  // of 200 ticks.
  DroplaClassic& board = Make(10, 20, 4, false);
  FillRow(19);
  EventRecorder events(board);
  const long readsBefore = Clock.Reads;
  EXPECT_EQ(board.ClearLines(), 1);
  EXPECT_EQ(events.Codes(), Codes{beRepaint});
  EXPECT_EQ(Clock.Reads - readsBefore, 1 + 200);
}

TEST_F(SquareBoardTest, TheTopRowIsNeverRemoved) {
  DroplaClassic& board = Make(4, 6);
  FillRow(0);
  for (int row = 1; row < 6; ++row) board.Cells[0][row] = 1;
  board.PaintBoard();
  // Row 0 is full but never counted, so it stays filled and is not drawn in the highlight colour.
  EXPECT_EQ(board.ClearLines(), 0);
  EXPECT_EQ(FilledCount(), 4 + 5);
  EXPECT_EQ(CellColour(1, 0), FillColour);  // not highlighted either
}

TEST_F(SquareBoardTest, AFullTopRowOnAFullBoardStopsAtThePassBound) {
  // Every removal copies the full top row down again: without bounds this
  // would never end. Three rows removed per pass, 101 passes.
  DroplaClassic& board = Make(4, 3);
  FillRow(0);
  FillRow(1);
  FillRow(2);
  // ClearLines returns all rows removed over every pass and adds the same total to Lines.
  EXPECT_EQ(board.ClearLines(), 303);
  EXPECT_EQ(board.Lines, 303);
}

// --- groups ----------------------------------------------------------------

TEST_F(SquareBoardTest, FloodFillMarksTheEightConnectedGroup) {
  DroplaClassic& board = Make(6, 10);
  // A centre with its four corner neighbours, each of them with one more cell
  // on a different side: only all eight directions together reach every cell.
  const std::pair<int, int> group[] = {{2, 7}, {1, 6}, {3, 6}, {3, 8}, {1, 8},
                                       {0, 6}, {3, 5}, {4, 8}, {1, 9}};
  for (auto [column, row] : group) board.Cells[column][row] = 1;
  board.Cells[5][2] = 1;  // apart
  for (auto& column : board.Marks)
    for (int& mark : column) mark = -1;
  // FloodFill gives the mark to each cell it newly reaches and returns how many that was. It
  // returns 0 at a cell that is already marked, at an empty cell and at a column outside the 6 the
  // board has.
  EXPECT_EQ(board.FloodFill(2, 7, 2), 9);
  for (auto [column, row] : group) EXPECT_EQ(board.Marks[column][row], 2);
  EXPECT_EQ(board.Marks[5][2], -1);
  EXPECT_EQ(board.FloodFill(0, 9, 3), 0);  // already marked
  EXPECT_EQ(board.FloodFill(4, 4, 3), 0);  // empty
  EXPECT_EQ(board.FloodFill(-1, 4, 3), 0);
  EXPECT_EQ(board.FloodFill(6, 9, 3), 0);
}

TEST_F(SquareBoardTest, FloodFillCoversAFullLargestBoard) {
  DroplaClassic& board = Make(DroplaRoot::MaxColumns, DroplaRoot::MaxRows);
  for (auto& column : board.Cells)
    for (int& cell : column) cell = 1;
  for (auto& column : board.Marks)
    for (int& mark : column) mark = -1;
  // Every cell of the largest board is full, so one fill from any start must mark all MaxColumns ×
  // MaxRows of them.
  EXPECT_EQ(board.FloodFill(12, 50, 0), DroplaRoot::MaxColumns * DroplaRoot::MaxRows);
}

}  // namespace
