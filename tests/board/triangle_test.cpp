/*
 * Exercises DroplaTriangle, a board of triangular cells on which pieces fall, turn and clear
 * two-row bands. The cases cover its geometry, piece dealing, sideways and vertical moves, kicks
 * on turning, band clearing and scoring, drawing onto a canvas, and owner callbacks that throw.
 * The board reads and writes two process-wide values, TriangleShiftToggle and
 * TrianglePreviousKind, so the fixture resets them before each case and several cases set them
 * directly. Random draws are steered by finding a seed tick that yields the wanted kind and
 * handing it to TestClock, and board events are captured with EventRecorder. In every case a cell
 * whose column plus row is even points right, and any other cell points left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "BoardTestSupport.h"
#include "Random.h"
#include "Triangle.h"

using namespace boardtest;

namespace {

// Failure messages name the case rather than dump its bytes.
template <typename Case>
  requires requires(const Case& c) { c.name; }
// gtest finds this overload by argument-dependent lookup because the case structs live in the same
// anonymous namespace; the requires clause keeps it away from structs without a name member, such
// as the local Case in the geometry test.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// A tick count whose seed makes the next draw give `kind` of `kinds`.
std::uint32_t TickDrawing(int kind, int kinds) {
  // Ticks are tried from 0 upward, and the first whose seed makes RandomNext() % kinds equal kind
  // is returned; a kind outside 0..kinds-1 never matches, so the loop would not end. Each try
  // reseeds the shared generator, which leaves it seeded with the returned tick and one draw
  // already taken.
  for (std::uint32_t tick = 0;; ++tick) {
    platform::RandomSeed(tick);
    if (platform::RandomNext() % kinds == kind) return tick;
  }
}

// Process-wide values start fresh for every case.
class TriangleTest : public ::testing::Test {
 protected:
  // Toggle 1 makes the first zig-zag step go up a row, as firstZigZagGoesUp expects, and -1 stands
  // for no previous kind, the state noPreviousYet relies on.
  void SetUp() override {
    TriangleShiftToggle = 1;
    TrianglePreviousKind = -1;
  }

  // A board without canvas or pictures (30 x 25 pixel cells).
  static std::unique_ptr<DroplaTriangle> Plain(int columns, int rows, int cellsPerPiece = 4) {
    // The canvas and all six picture pointers are null; cellsPerPiece chooses the piece set, and
    // the construction test shows that 6 falls back to the 4-cell set.
    return std::make_unique<DroplaTriangle>(nullptr, 0, 0, columns, rows, cellsPerPiece, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, nullptr);
  }

  // One piece cell at `offset` from the origin.
  static void OneCellPiece(DroplaTriangle& board, TPoint origin, TPoint offset) {
    // Once CellsPerPiece is 1 only offset slot 0 counts, so the lone cell sits at origin plus
    // offset; origin (4, 0) with offset (0, -1) puts it at row -1, above the top.
    board.CellsPerPiece = 1;
    board.PieceX = origin.x;
    board.PieceY = origin.y;
    board.PieceDX[0] = offset.x;
    board.PieceDY[0] = offset.y;
  }

  static void Fill(DroplaTriangle& board, const std::vector<TPoint>& cells) {
    // Cells is indexed [column][row] and no bounds are checked, so every point must lie inside
    // Columns by Rows.
    for (const TPoint& c : cells) board.Cells[c.x][c.y] = 1;
  }

  static void FillRows(DroplaTriangle& board, std::initializer_list<int> rows) {
    // Each listed row is filled across every column, which is what makes it count toward a band.
    for (int row : rows)
      for (int column = 0; column < board.Columns; ++column) board.Cells[column][row] = 1;
  }

  static int FilledCount(const DroplaTriangle& board) {
    // Sums the stored values, so it counts filled cells as long as each one holds 1, which is what
    // Fill and FillRows store.
    int count = 0;
    for (int column = 0; column < board.Columns; ++column)
      for (int row = 0; row < board.Rows; ++row) count += board.Cells[column][row];
    return count;
  }
};

// ---- Geometry ---------------------------------------------------------------

TEST_F(TriangleTest, CellsLieHalfACellBelowTheRowBefore) {
  TPicture fill = MakePicture(25, 29, 0x00FF00);
  struct Case {
    int originX, originY, column, row;
    TPoint expected;
  };
  // With the 29-pixel picture the cell is 25 wide and 28 high, so x = originX + 25 * column and y
  // = originY + 14 * row. Column 3, row 5 from origin (10, 7) gives (85, 77), and row -1 lands
  // half a cell above the origin at -14.
  for (const Case& c : {Case{0, 0, 3, 5, {75, 70}}, Case{10, 7, 3, 5, {85, 77}},
                        Case{0, 0, 0, -1, {0, -14}}, Case{0, 5, 2, -1, {50, -9}}}) {
    DroplaTriangle board(nullptr, c.originX, c.originY, 7, 27, 4, &fill, nullptr, nullptr, nullptr,
                         nullptr, nullptr);
    int column = c.column;
    int row = c.row;
    // CellPos takes column and row as modifiable lvalues; the next check confirms that the column
    // comes back unchanged.
    EXPECT_EQ(board.CellPos(column, row), c.expected) << c.column << "," << c.row;
    EXPECT_EQ(column, c.column);
  }
}

TEST_F(TriangleTest, SizesFollowTheLargestPicture) {
  TPicture small = MakePicture(25, 29, 0x00FF00);
  TPicture wide = MakePicture(27, 20, 0x00FF00);
  DroplaTriangle seven(nullptr, 0, 0, 7, 27, 4, &small, nullptr, nullptr, nullptr, nullptr,
                       nullptr);
  EXPECT_EQ(seven.CellWidth(), 25);
  // A 29-pixel-high picture yields a cell height of 28.
  EXPECT_EQ(seven.CellHeight(), 28);
  EXPECT_EQ(seven.BoardWidth(), 175);
  // Width is Columns times cell width, 7 * 25 = 175, and height is Rows plus two half cells, (27 +
  // 2) * 14 = 406; the large board below gives (39 + 2) * 14 = 574.
  EXPECT_EQ(seven.BoardHeight(), 406);

  DroplaTriangle large(nullptr, 0, 0, 13, 39, 4, nullptr, &small, nullptr, nullptr, &wide,
                       nullptr);
  // Width comes from the widest picture (27) and height from the tallest (29, giving 28), even
  // when these are different pictures.
  EXPECT_EQ(large.CellWidth(), 27);
  EXPECT_EQ(large.CellHeight(), 28);
  EXPECT_EQ(large.BoardHeight(), 574);

  auto bare = Plain(7, 27);
  EXPECT_EQ(bare->CellWidth(), 30);
  EXPECT_EQ(bare->CellHeight(), 25);
  int column = 1;
  int row = -1;
  // -1 * 25 / 2 is -12.5, and integer division gives -12, not -13.
  EXPECT_EQ(bare->CellPos(column, row), TPoint(30, -12));  // halved toward zero
}

// ---- Pieces -----------------------------------------------------------------

TEST_F(TriangleTest, ConstructionDealsAFirstPieceOfTheKindsInPlay) {
  // Each triple is cellsPerPiece, expected KindCount and expected CellsPerPiece: 4 cells give 4
  // kinds, 5 cells give 10, and 6 falls back to the 4-cell set.
  for (auto [cellsPerPiece, kinds, cells] : {std::array{4, 4, 4}, {5, 10, 5}, {6, 4, 4}}) {
    // The seed tick makes the constructor's draw give kind 3.
    TestClock clock(TickDrawing(3, kinds), 0);
    auto board = Plain(9, 27, cellsPerPiece);
    EXPECT_EQ(board->KindCount, kinds);
    EXPECT_EQ(board->CellsPerPiece, cells);
    EXPECT_EQ(board->Kind, 3);
    // Dealing records the dealt kind in the process-wide TrianglePreviousKind.
    EXPECT_EQ(TrianglePreviousKind, 3);
    EXPECT_TRUE(board->DiagonalShift);
    EXPECT_FALSE(board->Busy);
    EXPECT_EQ(board->Dirty, TRect{});
  }
}

TEST_F(TriangleTest, NewPieceStartsOnAnEvenColumnOfTheTopRow) {
  // The start column is half the column count, raised to the next even number when that half is
  // odd: 7 gives 3 and then 4, 9 gives 4, 13 gives 6.
  for (auto [columns, start] : {std::pair{7, 4}, {8, 4}, {9, 4}, {13, 6}}) {
    auto board = Plain(columns, 27, 5);
    // Set away from 0 to show that dealing puts the piece back on row 0.
    board->PieceY = 9;
    board->NewPiece(4);
    EXPECT_EQ(board->PieceX, start) << columns;
    EXPECT_EQ(board->PieceY, 0);
  }
}

TEST_F(TriangleTest, NewPieceClampsTheKindButReportsItAsAsked) {
  auto board = Plain(9, 27);
  EventRecorder events(*board);
  board->NewPiece(12);
  // Kind 12 is clamped to the last of the four kinds, yet both the event and TrianglePreviousKind
  // carry 12 as asked.
  EXPECT_EQ(board->Kind, 3);
  EXPECT_EQ(events.Events, (std::vector<RecordedEvent>{{beNewPiece, 12}}));
  EXPECT_EQ(TrianglePreviousKind, 12);
  board->NewPiece(-2);
  EXPECT_EQ(board->Kind, 0);
  // -2 clamps to kind 0, and a first offset dy of -2 belongs to that kind's shape, so the shape
  // follows the clamped kind.
  EXPECT_EQ(board->PieceDY[0], -2);
}

// previous seeds TrianglePreviousKind, kind is passed to NewPiece, drawn is the random draw among
// four kinds, and expected is the NextKind that must result.
struct NextKindCase {
  const char* name;
  int previous;
  int kind;
  int drawn;
  int expected;
};

class NextKindTest : public TriangleTest, public ::testing::WithParamInterface<NextKindCase> {};

TEST_P(NextKindTest, AvoidsAThirdEqualKind) {
  const NextKindCase& c = GetParam();
  auto board = Plain(9, 27);
  TrianglePreviousKind = c.previous;
  TestClock clock(TickDrawing(c.drawn, 4), 0);
  // When previous and kind are equal and the draw matches them, the draw moves on to the following
  // kind modulo 4 (2 to 3, 3 to 0); otherwise the draw stands. comparedAsAskedNotClamped shows
  // that the comparison uses 7 as asked: draw 3 differs from 7 and stays, although 7 clamps to
  // kind 3.
  board->NewPiece(c.kind);
  EXPECT_EQ(board->NextKind, c.expected);
  EXPECT_EQ(TrianglePreviousKind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextKindTest,
    ::testing::Values(NextKindCase{"repeatOfBoth", 2, 2, 2, 3},
                      NextKindCase{"repeatWrapsAround", 3, 3, 3, 0},
                      NextKindCase{"previousDiffers", 1, 2, 2, 2},
                      NextKindCase{"currentDiffers", 2, 1, 2, 2},
                      NextKindCase{"noPreviousYet", -1, 0, 0, 0},
                      NextKindCase{"comparedAsAskedNotClamped", 7, 7, 3, 3}),
    [](const auto& info) { return info.param.name; });

TEST_F(TriangleTest, WithThePreviewNoKindFollowsItself) {
  auto play = Plain(9, 27, 5);
  auto preview = Plain(8, 8, 5);
  TestClock clock(0, 7);
  // The owner shows every next kind in the preview right after dealing a piece.
  preview->NewPiece(0);
  play->NewPiece(0);
  preview->NewPiece(play->NextKind);
  // Because the preview deals each next kind right after the play board, TrianglePreviousKind
  // always equals the play board's kind when the play board deals again. The avoidance rule
  // therefore fires on every repeat, and no kind follows itself; 500 pieces check this.
  for (int piece = 0; piece < 500; ++piece) {
    const int before = play->Kind;
    play->NewPiece(play->NextKind);
    preview->NewPiece(play->NextKind);
    ASSERT_NE(play->Kind, before) << "piece " << piece;
  }
}

// ---- Sideways moves ----------------------------------------------------------

struct ShiftXCase {
  const char* name;
  bool diagonal;
  // Value of TriangleShiftToggle before the move; toggleAfter is the value it must hold
  // afterwards.
  int toggleBefore;
  TPoint origin;
  TPoint offset;
  int dx;
  // Cells marked filled before the move.
  std::vector<TPoint> filled;
  // ShiftX's return value: the step taken, -1, 0 or 1.
  int expected;
  TPoint originAfter;
  int toggleAfter;
};

class ShiftXTest : public TriangleTest, public ::testing::WithParamInterface<ShiftXCase> {};

TEST_P(ShiftXTest, MovesOneColumnAndOneRow) {
  const ShiftXCase& c = GetParam();
  auto board = Plain(9, 20);
  board->DiagonalShift = c.diagonal;
  TriangleShiftToggle = c.toggleBefore;
  OneCellPiece(*board, c.origin, c.offset);
  // Besides the target, the cell crossed on the way must be free. A right-pointing cell moving
  // right, or a left-pointing one moving left, also needs the cell directly below it. The other
  // two moves need the same-row neighbour in the direction of travel. Cells above the top row are
  // not checked against Cells.
  Fill(*board, c.filled);
  EventRecorder events(*board);

  // In diagonal mode a step goes one column across and one row down, so (4, 4) goes to (5, 5), and
  // any larger dx is cut to one column. In zig-zag mode the row goes up when the toggle is 1 and
  // down when it is -1, and the toggle flips on each try even when the move is blocked.
  EXPECT_EQ(board->ShiftX(c.dx), c.expected);
  EXPECT_EQ(TPoint(board->PieceX, board->PieceY), c.originAfter);
  EXPECT_EQ(TriangleShiftToggle, c.toggleAfter);
  // A move reports beShifted with the step and then beRepaint with the address of Dirty; a refused
  // move reports nothing.
  if (c.expected != 0)
    EXPECT_EQ(events.Events, (std::vector<RecordedEvent>{{beShifted, c.expected},
                                                         {beRepaint, events.DirtyAddress()}}));
  else
    EXPECT_TRUE(events.Events.empty());
}

// (4, 4) points right, (4, 3) left.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftXTest,
    ::testing::Values(
        ShiftXCase{"diagonalGoesDown", true, 1, {4, 4}, {0, 0}, 1, {}, 1, {5, 5}, 1},
        ShiftXCase{"largeStepIsOne", true, 1, {4, 4}, {0, 0}, 5, {}, 1, {5, 5}, 1},
        ShiftXCase{"leftStep", true, 1, {4, 4}, {0, 0}, -3, {}, -1, {3, 5}, 1},
        ShiftXCase{"zeroDoesNothing", false, 1, {4, 4}, {0, 0}, 0, {}, 0, {4, 4}, 1},
        ShiftXCase{"firstZigZagGoesUp", false, 1, {4, 4}, {0, 0}, 1, {}, 1, {5, 3}, -1},
        ShiftXCase{"nextZigZagGoesDown", false, -1, {4, 4}, {0, 0}, -1, {}, -1, {3, 5}, 1},
        ShiftXCase{"blockedZigZagStillToggles", false, 1, {4, 4}, {0, 0}, 1, {{5, 3}}, 0,
                   {4, 4}, -1},
        ShiftXCase{"filledTarget", true, 1, {4, 4}, {0, 0}, 1, {{5, 5}}, 0, {4, 4}, 1},
        ShiftXCase{"rightWall", true, 1, {8, 4}, {0, 0}, 1, {}, 0, {8, 4}, 1},
        ShiftXCase{"bottom", true, 1, {4, 19}, {0, 0}, 1, {}, 0, {4, 19}, 1},
        ShiftXCase{"rightPointingRightCrossesSlant", true, 1, {4, 4}, {0, 0}, 1, {{4, 5}}, 0,
                   {4, 4}, 1},
        ShiftXCase{"leftPointingRightCrossesSide", true, 1, {4, 4}, {0, -1}, 1, {{5, 3}}, 0,
                   {4, 4}, 1},
        ShiftXCase{"leftPointingLeftCrossesSlant", true, 1, {4, 4}, {0, -1}, -1, {{4, 4}}, 0,
                   {4, 4}, 1},
        ShiftXCase{"rightPointingLeftCrossesSide", true, 1, {4, 4}, {0, 0}, -1, {{3, 4}}, 0,
                   {4, 4}, 1},
        ShiftXCase{"aboveTopIsFree", true, 1, {4, 0}, {0, -3}, 1, {{4, 0}, {5, 0}}, 1, {5, 1},
                   1}),
    [](const auto& info) { return info.param.name; });

TEST_F(TriangleTest, BusyBoardDoesNotMove) {
  auto board = Plain(9, 20);
  board->DiagonalShift = false;
  board->Busy = true;
  EventRecorder events(*board);
  EXPECT_EQ(board->ShiftX(1), 0);
  EXPECT_EQ(board->ShiftY(1), 0);
  EXPECT_EQ(board->Rotate(1), 0);
  // A busy board refuses before the zig-zag toggle is touched, so the toggle stays at 1.
  EXPECT_EQ(TriangleShiftToggle, 1);
  EXPECT_TRUE(events.Events.empty());
}

// ---- Falling and landing ----------------------------------------------------

struct ShiftYCase {
  const char* name;
  TPoint origin;
  TPoint offset;
  int dy;
  std::vector<TPoint> filled;
  // ShiftY's return value: the direction moved, or 0 when the piece landed, the game ended or the
  // piece could not move.
  int expected;
  // A landing that deals a new piece leaves this at 0.
  int pieceYAfter;
  std::vector<BoardEvent> events;
  TPoint landed;  // x < 0: nothing landed
  // True when the move ended the game.
  bool busyAfter;
};

class ShiftYTest : public TriangleTest, public ::testing::WithParamInterface<ShiftYCase> {};

TEST_P(ShiftYTest, MovesOneCellOrLands) {
  const ShiftYCase& c = GetParam();
  auto board = Plain(9, 20);
  OneCellPiece(*board, c.origin, c.offset);
  Fill(*board, c.filled);
  EventRecorder events(*board);

  // A move covers two rows, a full cell height that keeps each cell's orientation. So dy 3 from
  // row 4 reaches row 6 and returns 1, and dy -2 reaches row 2 and returns -1; both report
  // beMovedDown. Going down needs both the target and the row passed over to be free, and row 20
  // counts as filled, so a cell at row 18 lands.
  EXPECT_EQ(board->ShiftY(c.dy), c.expected);
  EXPECT_EQ(board->PieceY, c.pieceYAfter);
  // Landing stores the piece's cells. A landed cell in row 0 ends the game and makes the board
  // busy, while row 1 goes on with a new piece. A cell still above the top is dropped rather than
  // stored, and a filled cell in row 0, even in another column, ends the game before the piece
  // moves.
  EXPECT_EQ(events.Codes(), c.events);
  EXPECT_EQ(board->Busy, c.busyAfter);
  const int landed = c.landed.x >= 0 ? 1 : 0;
  EXPECT_EQ(FilledCount(*board), static_cast<int>(c.filled.size()) + landed);
  if (landed) {
    EXPECT_EQ(board->Cells[c.landed.x][c.landed.y], 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftYTest,
    ::testing::Values(
        ShiftYCase{"downTwoRows", {4, 4}, {0, 0}, 3, {}, 1, 6, {beMovedDown, beRepaint}, {-1, 0},
                   false},
        ShiftYCase{"upTwoRows", {4, 4}, {0, 0}, -2, {}, -1, 2, {beMovedDown, beRepaint},
                   {-1, 0}, false},
        ShiftYCase{"notAboveTheTop", {4, 0}, {0, 0}, -1, {}, 0, 0, {}, {-1, 0}, false},
        ShiftYCase{"filledTargetLands", {4, 4}, {0, 0}, 1, {{4, 6}}, 0, 0, {beNewPiece},
                   {4, 4}, false},
        ShiftYCase{"filledPassedCellLands", {4, 4}, {0, 0}, 1, {{4, 5}}, 0, 0, {beNewPiece},
                   {4, 4}, false},
        ShiftYCase{"floorLands", {4, 18}, {0, 0}, 1, {}, 0, 0, {beNewPiece}, {4, 18}, false},
        ShiftYCase{"cellAboveTopIsDropped", {4, 0}, {0, -1}, 1, {{4, 0}}, 0, 0,
                   {beGameOver}, {-1, 0}, true},
        ShiftYCase{"landingInRowOneGoesOn", {4, 0}, {0, 1}, 1, {{4, 3}}, 0, 0, {beNewPiece},
                   {4, 1}, false},
        ShiftYCase{"landingInRowZeroEnds", {4, 0}, {0, 0}, 1, {{4, 2}}, 0, 0, {beGameOver},
                   {4, 0}, true},
        ShiftYCase{"filledTopEndsBeforeMoving", {4, 4}, {0, 0}, 1, {{0, 0}}, 0, 4,
                   {beGameOver}, {-1, 0}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(TriangleTest, GameOverStopsEveryMoveUntilNewGame) {
  auto board = Plain(9, 20);
  TestClock clock;
  OneCellPiece(*board, {4, 0}, {0, 0});
  Fill(*board, {{4, 2}});
  // The cell at (4, 0) cannot pass (4, 2), so it lands on row 0 and ends the game.
  EXPECT_EQ(board->ShiftY(1), 0);
  ASSERT_TRUE(board->Busy);
  EventRecorder events(*board);
  EXPECT_EQ(board->ShiftX(1), 0);
  EXPECT_EQ(board->ShiftY(1), 0);
  EXPECT_EQ(board->Rotate(1), 0);
  EXPECT_TRUE(events.Events.empty());
  // NewGame clears Busy and deals a fresh piece from the four kinds.
  board->NewGame();
  EXPECT_FALSE(board->Busy);
  EXPECT_LT(board->Kind, 4);
}

TEST_F(TriangleTest, LandingThatClearsTwoLinesScoresThree) {
  // One column: kind 1 stands four rows tall and fills two bands at the floor.
  auto board = Plain(1, 7);
  TestClock clock;
  board->NewPiece(1);
  EventRecorder events(*board);
  // ShiftY returns 0 once the piece lands, which ends the loop.
  while (board->ShiftY(1) != 0) {
  }
  // Two lines score 2 * 2 - 1 = 3.
  EXPECT_EQ(board->Score, 3);
  EXPECT_EQ(board->Lines, 2);
  EXPECT_EQ(FilledCount(*board), 0);
  const auto& e = events.Events;
  const auto cleared = std::find(e.begin(), e.end(), RecordedEvent{beLinesCleared, 2});
  ASSERT_NE(cleared, e.end());
  // beLinesCleared must be the second-last event, directly before the beNewPiece for the next
  // piece.
  ASSERT_EQ(cleared + 1, e.end() - 1);
  EXPECT_EQ(e.back().event, beNewPiece);
}

// ---- Turning ----------------------------------------------------------------

class TurnTest : public TriangleTest, public ::testing::WithParamInterface<int> {};

TEST_P(TurnTest, SixTurnsBringTheKindBack) {
  auto board = Plain(13, 39, 5);
  board->NewPiece(GetParam());
  board->PieceX = 6;
  board->PieceY = 10;
  const std::vector<int> dx(board->PieceDX, board->PieceDX + 5);
  const std::vector<int> dy(board->PieceDY, board->PieceDY + 5);
  for (int i = 0; i < 5; ++i) {
    int x = dx[i];
    int y = dy[i];
    // RotateCell turns an offset in place through its reference arguments; working on copies keeps
    // dx and dy intact for the later comparison.
    EXPECT_TRUE(board->RotateCell(x, y)) << "offset " << i;
  }
  bool changed = false;
  // Each single turn succeeds on the open 13 by 39 board. Six turns bring the offsets and origin
  // back, while the first turn alone must change the x offsets, which rules out a shape that
  // turning leaves as it is.
  for (int turn = 0; turn < 6; ++turn) {
    ASSERT_EQ(board->Rotate(1), 1);
    if (turn == 0) changed = !std::equal(dx.begin(), dx.end(), board->PieceDX);
  }
  EXPECT_TRUE(changed);
  EXPECT_EQ(std::vector<int>(board->PieceDX, board->PieceDX + 5), dx);
  EXPECT_EQ(std::vector<int>(board->PieceDY, board->PieceDY + 5), dy);
  EXPECT_EQ(TPoint(board->PieceX, board->PieceY), TPoint(6, 10));
}

// The ten kinds of the five-cell set.
INSTANTIATE_TEST_SUITE_P(Kinds, TurnTest, ::testing::Range(0, 10));

TEST_F(TriangleTest, TurnCountsOfSixOrMoreDoNothing) {
  auto board = Plain(13, 39);
  EventRecorder events(*board);
  // Counts of six or more, in either direction, are refused with no event.
  EXPECT_EQ(board->Rotate(6), 0);
  EXPECT_EQ(board->Rotate(-6), 0);
  EXPECT_TRUE(events.Events.empty());
  int x = 5;
  int y = 5;
  // RotateCell refuses the offset (5, 5) and leaves it as it was.
  EXPECT_FALSE(board->RotateCell(x, y));
  EXPECT_EQ(TPoint(x, y), TPoint(5, 5));
}

struct KickCase {
  const char* name;
  int columns;
  int originX;
  std::vector<TPoint> filled;
  // Rotate's return value: 1 on success, 0 when no placement fits.
  int expected;
  TPoint originAfter;
};

class KickTest : public TriangleTest, public ::testing::WithParamInterface<KickCase> {};

// Kind 0 stands upright at row 6; one turn gives (-1, 0) (0, 0) (0, 1) (1, 1).
TEST_P(KickTest, TriesTheKicksInOrder) {
  const KickCase& c = GetParam();
  auto board = Plain(c.columns, 20);
  board->NewPiece(0);
  board->PieceX = c.originX;
  board->PieceY = 6;
  Fill(*board, c.filled);
  EventRecorder events(*board);
  // Kicks are tried in this order: in place, one column right and one row down, one column left
  // and one row down, then two columns right. Each kick keeps column plus row parity, so every
  // cell keeps its orientation. In thirdKick the turned cell (3, 6) is filled at (4, 6) and (5, 8)
  // is filled at (5, 7), so the piece settles at (3, 7) on (2, 7), (3, 7), (3, 8) and (4, 8).
  EXPECT_EQ(board->Rotate(1), c.expected);
  EXPECT_EQ(TPoint(board->PieceX, board->PieceY), c.originAfter);
  if (c.expected)
    EXPECT_EQ(events.Codes(), (std::vector<BoardEvent>{beRotated, beRepaint}));
  else
    EXPECT_TRUE(events.Events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KickTest,
    ::testing::Values(KickCase{"inPlace", 9, 4, {}, 1, {4, 6}},
                      KickCase{"leftWallKicksRightAndDown", 9, 0, {}, 1, {1, 7}},
                      KickCase{"rightWallKicksLeftAndDown", 9, 8, {}, 1, {7, 7}},
                      KickCase{"thirdKick", 9, 4, {{3, 6}, {5, 8}}, 1, {3, 7}},
                      KickCase{"twoColumnsRight", 9, 4, {{3, 6}, {5, 8}, {2, 7}}, 1, {6, 6}},
                      KickCase{"nothingFits", 1, 0, {}, 0, {0, 6}}),
    [](const auto& info) { return info.param.name; });

// ---- Line clearing ----------------------------------------------------------

struct BandCase {
  const char* name;
  // Board height; its parity decides which row pairs form bands.
  int rows;
  int row;        // the band's even row
  int direction;  // the other row is row + direction
};

class BandTest : public TriangleTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandTest, RemovesTheBandAndLowersWhatLiesAbove) {
  const BandCase& c = GetParam();
  auto board = Plain(5, c.rows);
  // With 9 rows the first pass pairs rows from the bottom up, (7, 8), (5, 6) and on to (1, 2), and
  // the second pass is shifted by one, (6, 7) to (0, 1). With 10 rows the first pass runs (8, 9)
  // to (0, 1) and the second (7, 8) to (1, 2).
  FillRows(*board, {c.row, c.row + c.direction});
  const int top = std::min(c.row, c.row + c.direction);
  // The marker goes two rows above the band only when that row is 2 or lower, which keeps it out
  // of rows 0 and 1.
  const bool marked = top >= 4;
  if (marked) board->Cells[2][top - 2] = 1;

  EXPECT_EQ(board->ClearLines(), 1);
  EXPECT_EQ(board->Score, 1);
  EXPECT_EQ(board->Lines, 1);
  EXPECT_EQ(FilledCount(*board), marked ? 1 : 0);
  if (marked) {
    // Everything above the band falls by the band's two rows, so the marker moves from top - 2 to
    // top.
    EXPECT_EQ(board->Cells[2][top], 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bands, BandTest,
    ::testing::Values(BandCase{"oddFirstPassBottom", 9, 8, -1},
                      BandCase{"oddFirstPassRowOne", 9, 2, -1},
                      BandCase{"oddSecondPass", 9, 6, 1}, BandCase{"oddSecondPassTop", 9, 0, 1},
                      BandCase{"evenFirstPassBottom", 10, 8, 1},
                      BandCase{"evenFirstPassTop", 10, 0, 1},
                      BandCase{"evenSecondPass", 10, 6, -1},
                      BandCase{"evenSecondPassRowOne", 10, 2, -1}),
    [](const auto& info) { return info.param.name; });

TEST_F(TriangleTest, IncompleteBandsStay) {
  auto board = Plain(5, 9);
  FillRows(*board, {8, 7});
  board->Cells[0][8] = 0;  // the band's start cell
  FillRows(*board, {5});   // one row alone is no band
  // Row 3 pairs with row 4 in the first pass and with row 2 in the second; neither partner is
  // full, since row 2 holds only (4, 2).
  FillRows(*board, {3});
  board->Cells[4][2] = 1;
  const int before = FilledCount(*board);
  EXPECT_EQ(board->ClearLines(), 0);
  EXPECT_EQ(FilledCount(*board), before);
  EXPECT_EQ(board->Score, 0);
}

TEST_F(TriangleTest, ScoresTwoLinesLessOne) {
  struct Case {
    std::initializer_list<int> rows;
    int removed;
    int score;
  };
  // Rows 3 to 6: two bands in the first pass. Rows 2, 3, 5, 6: one band in
  // each pass (rows 2 and 3 come down onto 4 and 5).
  for (const Case& c : {Case{{3, 4, 5, 6}, 2, 3}, Case{{2, 3, 5, 6}, 2, 3}}) {
    auto board = Plain(5, 7);
    FillRows(*board, c.rows);
    board->Score = 10;
    board->Lines = 4;
    EXPECT_EQ(board->ClearLines(), c.removed);
    // Both layouts score 3 over the one call, so the score counts all lines removed by the call
    // rather than each pass on its own: one band scores 1, and two score 3.
    EXPECT_EQ(board->Score, 10 + c.score);
    EXPECT_EQ(board->Lines, 4 + c.removed);
    EXPECT_EQ(FilledCount(*board), 0);
  }
}

TEST_F(TriangleTest, FullBoardClearingEnds) {
  // Rows 0 and 1 keep their content, so the bottom band would refill for ever.
  auto board = Plain(7, 5);
  FillRows(*board, {0, 1, 2, 3, 4});
  // Returns 103 lines and scores 2 * 103 - 1 = 205 rather than looping for ever.
  EXPECT_EQ(board->ClearLines(), 103);
  EXPECT_EQ(board->Score, 205);
}

TEST_F(TriangleTest, EachStepRepaintsAndPausesFromBeforeItsRepaint) {
  auto board = Plain(5, 9);
  FillRows(*board, {8, 7});
  F12Held keys(0);
  TestClock clock(1000, 1);
  EventRecorder events(*board);
  // A repaint that takes longer than the pause: nothing is left to wait.
  events.Then = [&](BoardEvent, std::intptr_t) { clock.Now += 500; };
  EXPECT_EQ(board->ClearLines(), 1);
  EXPECT_EQ(events.Events, (std::vector<RecordedEvent>{{beRepaint, events.DirtyAddress()},
                                                       {beRepaint, events.DirtyAddress()}}));
  // The highlight and the removal each repaint once, and the clock is read four times in all; with
  // each repaint using up the pause, no extra reads are made for waiting.
  EXPECT_EQ(clock.Reads, 4);
}

TEST_F(TriangleTest, WithoutCallbackClearingNeitherRepaintsNorPauses) {
  auto board = Plain(5, 9);
  FillRows(*board, {8, 7});
  TestClock clock;
  // Without an EventRecorder the band is still removed, but the clock is never read.
  EXPECT_EQ(board->ClearLines(), 1);
  EXPECT_EQ(clock.Reads, 0);
}

TEST_F(TriangleTest, FloodFillMarksConnectedRightPointingCells) {
  auto board = Plain(5, 9);
  // Every mark is reset to -1, so only marks made by FloodFill differ.
  for (auto& column : board->Marks) std::fill(std::begin(column), std::end(column), -1);
  Fill(*board, {{2, 4}, {3, 5}, {2, 6}, {1, 5}, {2, 5}, {4, 0}});
  EXPECT_EQ(board->FloodFill(2, 5, 1), 0);  // left-pointing
  // Filling with -1, the value every mark was reset to, counts nothing.
  EXPECT_EQ(board->FloodFill(2, 4, -1), 0);
  // From (2, 4) the fill reaches the right-pointing cells (3, 5), (2, 6) and (1, 5) by steps of
  // one column and one row, or of two rows. The left-pointing (2, 5) stays unmarked, and (4, 0) is
  // filled but not joined, so the count is 4.
  EXPECT_EQ(board->FloodFill(2, 4, 1), 4);
  EXPECT_EQ(board->Marks[1][5], 1);
  EXPECT_EQ(board->Marks[2][5], -1);
  // A cell that already holds a mark is not filled again.
  EXPECT_EQ(board->FloodFill(2, 6, 2), 0);  // already marked
}

// ---- Failures ---------------------------------------------------------------

struct FailureCase {
  const char* name;
  BoardEvent failingEvent;
  // The board call under test, returning its result.
  int (*move)(DroplaTriangle&);
};

class FailureTest : public TriangleTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, FailingOwnerMakesTheMoveReturnZero) {
  auto board = Plain(9, 20);
  board->PieceY = 6;
  EventRecorder events(*board);
  // The owner callback throws only on the chosen event.
  events.Then = [&](BoardEvent event, std::intptr_t) {
    if (event == GetParam().failingEvent) throw std::runtime_error("owner failed");
  };
  // The owner's exception does not escape, and the move returns 0, even for a repaint that follows
  // a successful shift.
  EXPECT_EQ(GetParam().move(*board), 0);
  // The failing event is recorded last, so no further event follows it.
  EXPECT_EQ(events.Codes().back(), GetParam().failingEvent);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, FailureTest,
    ::testing::Values(
        FailureCase{"shiftX", beShifted, [](DroplaTriangle& b) { return b.ShiftX(1); }},
        FailureCase{"shiftXRepaint", beRepaint, [](DroplaTriangle& b) { return b.ShiftX(1); }},
        FailureCase{"shiftY", beMovedDown, [](DroplaTriangle& b) { return b.ShiftY(1); }},
        FailureCase{"rotate", beRotated, [](DroplaTriangle& b) { return b.Rotate(1); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(TriangleTest, FailingClearingKeepsTheScore) {
  // The first repaint follows the highlight, the second the removal.
  for (auto [failingRepaint, removed] : {std::pair{1, 0}, {2, 1}}) {
    auto board = Plain(5, 9);
    FillRows(*board, {8, 7});
    F12Held keys(0);
    TestClock clock;
    EventRecorder events(*board);
    int repaints = 0;
    events.Then = [&](BoardEvent, std::intptr_t) {
      if (++repaints == failingRepaint) throw std::runtime_error("owner failed");
    };
    EXPECT_EQ(board->ClearLines(), removed);
    EXPECT_EQ(board->Score, 0);
    EXPECT_EQ(board->Lines, 0);
  }
}

// ---- Drawing ----------------------------------------------------------------

constexpr QRgb CanvasColour = 0x101010;
// A pixel in this colour can only come from a restore, because the canvas is repainted in
// CanvasColour after the background is saved.
constexpr QRgb BackgroundColour = 0x202020;
// [orientation][picture]
constexpr QRgb PictureColours[2][3] = {{0xE00000, 0x00E000, 0x0000E0},
                                       {0xE0E000, 0x00E0E0, 0xE000E0}};
// Board origin on the canvas, in pixels.
constexpr int Left = 7;
constexpr int Top = 9;

class DrawingTest : public TriangleTest {
 protected:
  void SetUp() override {
    TriangleTest::SetUp();
    for (int o = 0; o < 2; ++o)
      for (int p = 0; p < 3; ++p) Pictures[o][p] = MakePicture(25, 29, PictureColours[o][p]);
    // The whole target is painted in BackgroundColour so that SaveBackground captures it.
    FillBitmap(Target, 200, 200, BackgroundColour);
    // The six pictures go in as right and left pairs for index 0, 1 and 2, which the tests use as
    // CellPicture values; every picture is 25 by 29, giving 25 by 28 cells.
    Board = std::make_unique<DroplaTriangle>(Target.Canvas(), Left, Top, 5, 5, 4, &Pictures[0][0],
                                             &Pictures[1][0], &Pictures[0][1], &Pictures[1][1],
                                             &Pictures[0][2], &Pictures[1][2]);
    Board->SaveBackground();
    // The canvas is repainted opaque (alpha 0xFF) in CanvasColour, so drawn and restored pixels
    // stand out against untouched ones.
    Target.Image().fill(CanvasColour | 0xFF000000u);
  }

  TPicture Pictures[2][3];
  TBitmap Target;
  std::unique_ptr<DroplaTriangle> Board;
};

using Outline = std::array<TPoint, 3>;

// How far the pixel's centre lies outside the triangle (0 or less inside);
// exact along the edges, lenient at the corners.
double Outside(const Outline& t, int x, int y) {
  const double px = x + 0.5;
  const double py = y + 0.5;
  // Twice the signed area; its sign gives the winding of the corners, and each edge distance is
  // flipped by it so that inside is negative for either winding.
  const double area = double(t[1].x - t[0].x) * (t[2].y - t[0].y) -
                      double(t[1].y - t[0].y) * (t[2].x - t[0].x);
  double worst = -1e9;
  for (int i = 0; i < 3; ++i) {
    const TPoint a = t[i];
    const TPoint b = t[(i + 1) % 3];
    const double ex = b.x - a.x;
    const double ey = b.y - a.y;
    // Signed distance of the pixel centre from the line through a and b. For the right-pointing
    // outline at (0, 0), pixel (0, 14) has its centre at (0.5, 14.5) and lies 0.5 inside the left
    // edge.
    double d = (ex * (py - a.y) - ey * (px - a.x)) / std::hypot(ex, ey);
    if (area > 0) d = -d;
    // The largest of the three edge distances equals the true distance next to an edge but
    // understates it beyond a corner.
    worst = std::max(worst, d);
  }
  return worst;
}

// The cell's triangle within its column strip (25 pixels), its corners on
// the half rows (14 pixels) that the neighbours share.
Outline CellOutline(TPoint p, bool right) {
  // A right-pointing cell has its flat side on the left at x and its point on the right, half way
  // down (14 of 28); a left-pointing cell is the reverse.
  if (right) return {{{p.x, p.y}, {p.x, p.y + 28}, {p.x + 25, p.y + 14}}};
  return {{{p.x, p.y + 14}, {p.x + 25, p.y + 28}, {p.x + 25, p.y}}};
}

struct CellCase {
  const char* name;
  int column;
  int row;
  CellPicture picture;
  bool overBackground;
  // Expected orientation, which matches column plus row being even.
  bool right;
};

class CellDrawingTest : public DrawingTest, public ::testing::WithParamInterface<CellCase> {};

// Sampling at pixel centres leaves the rasteriser half a pixel either way.
constexpr double Slack = 0.75;

TEST_P(CellDrawingTest, DrawsItsPictureExactlyInsideItsTriangle) {
  const CellCase& c = GetParam();
  int column = c.column;
  int row = c.row;
  const TPoint p{Left + 25 * c.column, Top + 14 * c.row};
  const Outline outline = CellOutline(p, c.right);
  const QRgb pictureColour = PictureColours[c.right ? 0 : 1][c.picture];

  Board->ShowCell(c.picture, column, row, c.overBackground);

  // Dirty becomes the cell's 25 by 28 bounding box.
  EXPECT_EQ(Board->Dirty, (TRect{p.x, p.y, p.x + 25, p.y + 28}));
  // No clip is left on the canvas afterwards.
  EXPECT_FALSE(Target.Canvas()->HasClip());
  int drawn = 0;
  for (int y = 0; y < Target.Height(); ++y)
    for (int x = 0; x < Target.Width(); ++x) {
      const QRgb colour = PixelAt(Target, x, y);
      // Pixels more than Slack inside must show the picture, pixels more than Slack outside must
      // keep the canvas colour, and the band between is not judged.
      if (Outside(outline, x, y) < -Slack) {
        ASSERT_EQ(colour, pictureColour) << x << "," << y;
      } else if (Outside(outline, x, y) > Slack) {
        ASSERT_EQ(colour, CanvasColour) << x << "," << y;
      }
      // The picture covers every pixel that the restore reaches.
      ASSERT_NE(colour, BackgroundColour) << x << "," << y;
      drawn += colour == pictureColour;
    }
  // About half of 25 by 28, 350 pixels, within 25.
  EXPECT_NEAR(drawn, 25 * 28 / 2, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellDrawingTest,
    ::testing::Values(CellCase{"fillRight", 4, 2, cpFill, false, true},
                      CellCase{"fillLeft", 4, 3, cpFill, true, false},
                      CellCase{"emptyRight", 2, 2, cpEmpty, true, true},
                      CellCase{"emptyRightLastColumn", 4, 2, cpEmpty, false, true},
                      CellCase{"emptyLeft", 3, 2, cpEmpty, true, false},
                      CellCase{"emptyLeftLastColumn", 4, 3, cpEmpty, true, false},
                      CellCase{"delRight", 1, 1, cpDel, true, true},
                      CellCase{"delLeft", 2, 1, cpDel, true, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(DrawingTest, RestoresTheBackgroundInsideItsTriangle) {
  // Without an empty picture only the background comes back.
  DroplaTriangle board(Target.Canvas(), Left, Top, 5, 5, 4, &Pictures[0][0], &Pictures[1][0],
                       nullptr, nullptr, nullptr, nullptr);
  // This board needs its own saved background, so the target is painted and saved again before the
  // canvas colour goes on.
  FillBitmap(Target, 200, 200, BackgroundColour);
  board.SaveBackground();
  Target.Image().fill(CanvasColour | 0xFF000000u);
  int column = 1;
  int row = 2;
  // Cell (1, 2) has an odd column plus row, so it is left-pointing at (Left + 25, Top + 28).
  board.ShowCell(cpEmpty, column, row, true);
  const Outline outline = CellOutline({Left + 25, Top + 28}, false);
  int restored = 0;
  for (int y = 0; y < Target.Height(); ++y)
    for (int x = 0; x < Target.Width(); ++x) {
      if (PixelAt(Target, x, y) == CanvasColour) continue;
      // Every changed pixel lies within Slack of the triangle.
      ASSERT_LE(Outside(outline, x, y), Slack) << x << "," << y;
      ++restored;
    }
  // More than 300 of the triangle's roughly 350 pixels must come back.
  EXPECT_GT(restored, 300);
}

TEST_F(DrawingTest, CellsOutsideTheBoardDrawNothing) {
  // Row -1, column 5 on a five-column board and row 6 on a five-row board all lie outside.
  for (auto [column, row] : {std::pair{0, -1}, {5, 0}, {0, 6}}) {
    Board->Dirty = TRect{};
    Board->ShowCell(cpFill, column, row, true);
    // Dirty stays empty, and the loop below confirms that no pixel changes.
    EXPECT_EQ(Board->Dirty, TRect{});
  }
  for (int y = 0; y < Target.Height(); ++y)
    for (int x = 0; x < Target.Width(); ++x) ASSERT_EQ(PixelAt(Target, x, y), CanvasColour);
}

TEST_F(DrawingTest, AMoveWidensDirtyByTheOldAndTheNewCells) {
  Board->NewPiece(2);
  Board->PieceY = 2;
  const TRect before = Board->PieceRect();
  // Dirty is emptied so that it holds only what the move adds.
  Board->Dirty = TRect{};
  ASSERT_EQ(Board->ShiftX(1), 1);
  // The move widens Dirty by the union of the piece's rectangles before and after.
  EXPECT_EQ(Board->Dirty, UnionRect(before, Board->PieceRect()));
}

TEST_F(DrawingTest, ClearingHighlightsTheBandThenRepaintsTheBoard) {
  // With five rows the first pass pairs (3, 4), so these two rows form the band.
  FillRows(*Board, {4, 3});
  F12Held keys(0);
  TestClock clock;
  EventRecorder events(*Board);
  std::vector<QRgb> highlighted;
  events.Then = [&](BoardEvent, std::intptr_t) {
    // Only the first event, the highlight repaint, is sampled.
    if (!highlighted.empty()) return;
    for (int column = 0; column < 5; ++column)
      for (int row : {3, 4}) {
        const TPoint p{Left + 25 * column, Top + 14 * row};
        // Two pixels in from the cell's left edge at half height, a point inside either
        // orientation.
        highlighted.push_back(PixelAt(Target, p.x + 2, p.y + 14));
      }
  };
  EXPECT_EQ(Board->ClearLines(), 1);
  for (std::size_t i = 0; i < highlighted.size(); ++i) {
    // Entry i is column i / 2, on row 3 when i is even and row 4 when i is odd; the cell is
    // right-pointing when column plus row is even.
    const bool right = (i / 2 + (i % 2 ? 4 : 3)) % 2 == 0;
    // Every band cell shows its cpDel picture while highlighted.
    EXPECT_EQ(highlighted[i], PictureColours[right ? 0 : 1][cpDel]) << i;
  }
  EXPECT_EQ(Board->Dirty,
            (TRect{Left, Top, Left + Board->BoardWidth(), Top + Board->BoardHeight()}));
  // Cell (0, 4), which is right-pointing, now shows the empty picture.
  EXPECT_EQ(PixelAt(Target, Left + 2, Top + 14 * 4 + 14), PictureColours[0][cpEmpty]);
}

}  // namespace
