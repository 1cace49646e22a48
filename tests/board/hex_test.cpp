/*
 * Exercises the hexagonal board, whose cells exist only where column and row have the same parity
 * and sit three quarters of a cell width apart across and half a cell height apart down. The tests
 * cover mapping cells to pixels, drawing them as hexagons, dealing and turning pieces, moving and
 * landing them, and clearing zig-zag lines. The HexTest fixture owns a test clock, three
 * solid-colour pictures and a target bitmap, and MakeBoard builds boards on that bitmap. Place,
 * FillLine, FilledCells and PieceCells set and read board state directly. EventRecorder captures
 * the owner events each call sends, and its Then hook lets a test act at each event, advance the
 * clock or throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "BoardTestSupport.h"
#include "Hex.h"

using namespace boardtest;

namespace {

// Colours carry no alpha byte, matching what PixelAt returns; fills add 0xFF000000 to make them
// opaque.
constexpr QRgb Sentinel = 0x123456;
constexpr QRgb FillColour = 0xC03020;
constexpr QRgb EmptyColour = 0x2040A0;
constexpr QRgb DelColour = 0x20C040;
constexpr QRgb BackgroundColour = 0x808080;
// All three pictures have this size, so every cell position and board size below is worked from 30
// and 27.
constexpr int CellW = 30;
constexpr int CellH = 27;

// Row of an odd column's cell within a zig-zag line.
constexpr int FirstFamily = -1;
constexpr int SecondFamily = 1;

// Compares with zero so that negative values count as odd too, since -1 % 2 is -1.
bool Odd(int v) { return v % 2 != 0; }

class HexTest : public ::testing::Test {
 protected:
  // The target is 340 by 660 pixels, room for the largest board tested, 300 by 621, even at origin
  // (5, 7).
  HexTest() { FillBitmap(Target, 340, 660, Sentinel); }

  // The defaults give a 7 by 31 board of four-cell pieces at the target's corner.
  std::unique_ptr<DroplaHex> MakeBoard(int columns = 7, int rows = 31, int cellsPerPiece = 4,
                                       int originX = 0, int originY = 0) {
    return std::make_unique<DroplaHex>(Target.Canvas(), originX, originY, columns, rows,
                                       cellsPerPiece, &Fill, &Empty, &Del);
  }

  // NewPiece chooses a start position and sends beNewPiece; the position is overwritten here, and
  // tests that record events attach their recorder after Place, so that event is not among them.
  static void Place(DroplaHex& board, int kind, int x, int y) {
    board.NewPiece(kind);
    board.PieceX = x;
    board.PieceY = y;
  }

  static void FillLine(DroplaHex& board, int family, int line) {
    for (int x = 0; x < board.Columns; ++x) board.Cells[x][Odd(x) ? line + family : line] = 1;
  }

  // Lists filled cells column by column, top down, the order every expected vector uses.
  static std::vector<std::pair<int, int>> FilledCells(const DroplaHex& board) {
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < board.Columns; ++x)
      for (int y = 0; y < board.Rows; ++y)
        if (board.Cells[x][y] != 0) cells.emplace_back(x, y);
    return cells;
  }

  // The piece's absolute cells, in the order of its offset arrays.
  static std::vector<std::pair<int, int>> PieceCells(const DroplaHex& board) {
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < board.CellsPerPiece; ++i)
      cells.emplace_back(board.PieceX + board.PieceDX[i], board.PieceY + board.PieceDY[i]);
    return cells;
  }

  TestClock Clock;
  F12Held Keys{0};
  TPicture Fill = MakePicture(CellW, CellH, FillColour);
  TPicture Empty = MakePicture(CellW, CellH, EmptyColour);
  TPicture Del = MakePicture(CellW, CellH, DelColour);
  TBitmap Target;
};

// ---- Geometry ----

struct CellPosCase {
  int x, y;
  int movedX;
  TPoint pixel;
};

class HexCellPos : public HexTest, public ::testing::WithParamInterface<CellPosCase> {};

// CellPos can move the column to one matching the row's parity; e.g. (2, 1) becomes (3, 1), placed
// at 30*9/4 = 67 across and 27/2 = 13 down, integer division dropping the halves.
TEST_P(HexCellPos, MovesToAnExistingCellAndPlacesIt) {
  auto board = MakeBoard();
  int x = GetParam().x;
  int y = GetParam().y;
  EXPECT_EQ(board->CellPos(x, y), GetParam().pixel);
  EXPECT_EQ(x, GetParam().movedX);
  EXPECT_EQ(y, GetParam().y);
}

// The pixel is CellW*3x/4 across and CellH*y/2 down: (6, 30) gives 30*18/4 = 135 and 27*30/2 =
// 405; (-1, 0) is moved to column 0.
INSTANTIATE_TEST_SUITE_P(Cells, HexCellPos,
                         ::testing::Values(CellPosCase{0, 0, 0, {0, 0}}, CellPosCase{1, 1, 1, {22, 13}},
                                           CellPosCase{2, 1, 3, {67, 13}}, CellPosCase{3, 1, 3, {67, 13}},
                                           CellPosCase{-1, 0, 0, {0, 0}}, CellPosCase{6, 30, 6, {135, 405}}));

struct SizeCase {
  int columns, rows;
  int width, height;
};

class HexBoardSize : public HexTest, public ::testing::WithParamInterface<SizeCase> {};

// Width is the last column's left edge plus one cell, and height is the lowest row's top plus one
// cell.
TEST_P(HexBoardSize, FollowsTheCellSize) {
  auto board = MakeBoard(GetParam().columns, GetParam().rows);
  EXPECT_EQ(board->BoardWidth(), GetParam().width);
  EXPECT_EQ(board->BoardHeight(), GetParam().height);
}

// Worked: 7 columns give 30*18/4 + 30 = 165 and 31 rows give 27*30/2 + 27 = 432; 13 by 45 gives
// 270 + 30 = 300 and 594 + 27 = 621.
INSTANTIATE_TEST_SUITE_P(PlayingSizes, HexBoardSize,
                         ::testing::Values(SizeCase{7, 31, 165, 432}, SizeCase{9, 31, 210, 432},
                                           SizeCase{13, 45, 300, 621}));

// ---- Drawing on real pixels ----

struct DrawCase {
  const char* name;
  int x, y;
  int drawnX;  // column after CellPos moved it
  bool drawn;
  CellPicture picture;
  bool overBackground;
  // The colour every interior pixel of the hexagon must have after the call.
  QRgb inside;
};

class HexShowCell : public HexTest, public ::testing::WithParamInterface<DrawCase> {};

// A pixel square is inside (or outside) the hexagon when all its corners lie on
// the inner (or outer) side of the edges, so pixels on the outline are not judged.
enum class Side { Inside, Outside, Outline };

// A non-zero origin checks that drawing and the lattice both add the board's offset.
constexpr int OriginX = 5, OriginY = 7;

// The corner of the cells' lattice: quarter cells across, half cells down.
TPoint LatticePoint(int quarterColumn, int halfRow) {
  // Adding 4*OriginX and 2*OriginY inside the division equals adding the origin after rounding
  // down, so these points match the pixels CellPos gives.
  return {(CellW * quarterColumn + 4 * OriginX) / 4, (CellH * halfRow + 2 * OriginY) / 2};
}

Side HexagonSide(int column, int row, int px, int py) {
  // The corners run clockwise on screen from the top edge's left end: top edge at quarters 1 to 3,
  // right point at quarter 4, bottom edge, then left point at quarter 0, with the points at
  // half-row row + 1.
  const int q = 3 * column;
  const TPoint corners[] = {LatticePoint(q + 1, row),     LatticePoint(q + 3, row),
                            LatticePoint(q + 4, row + 1), LatticePoint(q + 3, row + 2),
                            LatticePoint(q + 1, row + 2), LatticePoint(q, row + 1)};
  const TPoint square[] = {{px, py}, {px + 1, py}, {px, py + 1}, {px + 1, py + 1}};
  bool inside = true;
  for (int i = 0; i < 6; ++i) {
    const TPoint p0 = corners[i];
    const TPoint p1 = corners[(i + 1) % 6];
    int outer = 0;
    for (const TPoint& c : square) {
      // With y pointing down and corners in this order, a positive cross product puts the corner
      // on the hexagon's side of the edge; zero means on the edge itself.
      const int cross = (p1.x - p0.x) * (c.y - p0.y) - (p1.y - p0.y) * (c.x - p0.x);
      if (cross <= 0) ++outer;
      if (cross < 0) inside = false;
    }
    // All four corners on or beyond one edge put the whole square outside, since the hexagon is
    // convex.
    if (outer == 4) return Side::Outside;
  }
  // A square with some corner strictly outside an edge, but not wholly outside, is an outline
  // pixel.
  return inside ? Side::Inside : Side::Outline;
}

TEST_P(HexShowCell, ChangesOnlyPixelsOfTheHexagon) {
  const DrawCase& c = GetParam();
  auto board = MakeBoard(7, 31, 4, OriginX, OriginY);
  board->EmptyGraphic = nullptr;  // the background restore shows on its own
  // The snapshot holds grey and the target then turns sentinel, so a restore from the background
  // shows as grey.
  Target.Image().fill(BackgroundColour | 0xFF000000u);
  board->SaveBackground();
  Target.Image().fill(Sentinel | 0xFF000000u);

  int x = c.x;
  int y = c.y;
  board->ShowCell(c.picture, x, y, c.overBackground);

  // No clip is left set on the canvas after ShowCell returns.
  EXPECT_FALSE(Target.Canvas()->HasClip());
  EXPECT_EQ(x, c.drawnX);
  const TPoint origin = LatticePoint(3 * c.drawnX, c.y);
  const TRect cell{origin.x, origin.y, origin.x + CellW, origin.y + CellH};
  // Dirty grows by the cell's full rectangle, not the hexagon; an undrawn cell leaves it empty.
  EXPECT_EQ(board->Dirty, c.drawn ? cell : TRect{});
  int insidePixels = 0;
  for (int py = 0; py < Target.Height(); ++py)
    for (int px = 0; px < Target.Width(); ++px) {
      const bool inRect = px >= cell.Left && px < cell.Right && py >= cell.Top && py < cell.Bottom;
      // Pixels outside the cell rectangle must keep the sentinel whether or not anything was
      // drawn.
      const Side side = c.drawn && inRect ? HexagonSide(c.drawnX, c.y, px, py) : Side::Outside;
      const QRgb pixel = PixelAt(Target, px, py);
      if (side == Side::Outside) {
        ASSERT_EQ(pixel, Sentinel) << "outside pixel " << px << "," << py;
      } else if (side == Side::Inside) {
        ASSERT_EQ(pixel, c.inside) << "inside pixel " << px << "," << py;
        ++insidePixels;
      }
    }
  if (c.drawn) {
    // The hexagon covers three quarters of its 30 by 27 box, about 607 of 810 pixels, so counting
    // more than half guards against a check that finds too few inside.
    EXPECT_GT(insidePixels, CellW * CellH / 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, HexShowCell,
    ::testing::Values(DrawCase{"TopLeft", 0, 0, 0, true, cpFill, false, FillColour},
                      DrawCase{"OddColumn", 1, 1, 1, true, cpFill, false, FillColour},
                      DrawCase{"MovedColumn", 2, 1, 3, true, cpFill, false, FillColour},
                      DrawCase{"Floor", 6, 30, 6, true, cpFill, false, FillColour},
                      DrawCase{"BackgroundOnly", 5, 29, 5, true, cpEmpty, true, BackgroundColour},
                      DrawCase{"DelOverBackground", 3, 13, 3, true, cpDel, true, DelColour},
                      DrawCase{"AboveTheTop", 0, -2, 0, false, cpFill, false, FillColour},
                      DrawCase{"RightOfTheBoard", 7, 1, 7, false, cpFill, false, FillColour}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Construction and new pieces ----

TEST_F(HexTest, ConstructorSetsTheKindsInPlayAndAFirstPiece) {
  struct Case {
    int cellsPerPiece, kindCount, cells;
  };
  // Three cells per piece is raised to four with the ten four-cell kinds, and five cells give 21
  // kinds; the first kind dealt is among the first seven.
  for (const Case c : {Case{4, 10, 4}, Case{5, 21, 5}, Case{3, 10, 4}}) {
    SCOPED_TRACE(c.cellsPerPiece);
    auto board = MakeBoard(7, 31, c.cellsPerPiece);
    EXPECT_EQ(board->KindCount, c.kindCount);
    EXPECT_EQ(board->CellsPerPiece, c.cells);
    EXPECT_GE(board->Kind, 0);
    EXPECT_LE(board->Kind, 6);
    EXPECT_TRUE(board->DiagonalShift);
    EXPECT_FALSE(board->Busy);
    EXPECT_EQ(board->Dirty, TRect{});
  }
}

struct StartCase {
  int columns;
  int startX;
};

class HexStartColumn : public HexTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(HexStartColumn, NewPieceStartsOnAnEvenColumnInRowZero) {
  auto board = MakeBoard(GetParam().columns);
  // PieceY starts away from zero to show that NewPiece resets it.
  board->PieceY = 9;
  board->NewPiece(2);
  EXPECT_EQ(board->PieceX, GetParam().startX);
  EXPECT_EQ(board->PieceY, 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, HexStartColumn,
                         ::testing::Values(StartCase{7, 4}, StartCase{8, 4}, StartCase{9, 4},
                                           StartCase{13, 6}));

TEST_F(HexTest, NewPieceClampsTheKindAndReportsItAsAsked) {
  auto board = MakeBoard();
  EventRecorder events(*board);
  // Out-of-range kinds are clamped to 0..KindCount-1, 9 with ten kinds, while beNewPiece carries
  // the value asked for.
  board->NewPiece(99);
  EXPECT_EQ(board->Kind, 9);
  board->NewPiece(-3);
  EXPECT_EQ(board->Kind, 0);
  EXPECT_EQ(events.Events, (std::vector<RecordedEvent>{{beNewPiece, 99}, {beNewPiece, -3}}));
}

struct PoolCase {
  const char* name;
  int cellsPerPiece;
  int score;
  int kind;
  int highestNext;
};

class HexNextKind : public HexTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(HexNextKind, DealsFromThePoolOfTheScore) {
  const PoolCase& c = GetParam();
  auto board = MakeBoard(7, 31, c.cellsPerPiece);
  board->Score = c.score;
  int highest = 0;
  // Stepping the test clock by 7 up to 32000 gives about 4570 deals, enough for the highest kind
  // dealt to reach the top of the pool.
  for (std::uint32_t tick = 0; tick < 32000; tick += 7) {
    Clock.Now = tick;
    board->NewPiece(c.kind);
    ASSERT_GE(board->NextKind, 0);
    // The next kind always differs from the kind just dealt.
    ASSERT_NE(board->NextKind, c.kind);
    highest = std::max(highest, board->NextKind);
  }
  EXPECT_EQ(highest, c.highestNext);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, HexNextKind,
    ::testing::Values(PoolCase{"Start", 4, 0, 3, 5}, PoolCase{"Five", 4, 5, 3, 7},
                      PoolCase{"Ten", 4, 10, 3, 8}, PoolCase{"FifteenFourCells", 4, 15, 3, 9},
                      PoolCase{"FifteenFiveCells", 5, 15, 3, 20}, PoolCase{"EarlyFiveCells", 5, 0, 3, 5},
                      PoolCase{"AfterFiveCellKind", 5, 40, 12, 9}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Rotation ----

class HexSixTurns : public HexTest, public ::testing::WithParamInterface<int> {};

// Each of the 21 five-cell kinds turns six times with room around (6, 20); every turn must succeed
// and keep each cell's column and row parity equal, and the sixth turn brings the cells back in
// order.
TEST_P(HexSixTurns, BringEveryKindBackAndKeepCellsOnTheGrid) {
  auto board = MakeBoard(13, 45, 5);
  Place(*board, GetParam(), 6, 20);
  const auto start = PieceCells(*board);
  for (int turn = 0; turn < 6; ++turn) {
    ASSERT_EQ(board->Rotate(1), 1);
    for (const auto& [x, y] : PieceCells(*board)) EXPECT_EQ(Odd(x), Odd(y)) << "turn " << turn;
  }
  EXPECT_EQ(PieceCells(*board), start);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, HexSixTurns, ::testing::Range(0, 21));

TEST_F(HexTest, OneTurnOfTheStraightPieceLeansItFromLowerRightToUpperLeft) {
  auto board = MakeBoard();
  Place(*board, 0, 4, 10);
  EventRecorder events(*board);
  EXPECT_EQ(board->Rotate(1), 1);
  // The straight piece lies down its column at (4,10), (4,12), (4,8), (4,6); one turn takes each
  // two-row offset to one column and one row, putting it on the diagonal.
  EXPECT_EQ(PieceCells(*board), (std::vector<std::pair<int, int>>{{4, 10}, {5, 11}, {3, 9}, {2, 8}}));
  EXPECT_EQ(events.Codes(), (std::vector<BoardEvent>{beRotated, beRepaint}));
  // The repaint event carries the address of the board's Dirty rectangle.
  EXPECT_EQ(events.Events.back().arg, events.DirtyAddress());
}

struct KickCase {
  const char* name;
  int columns;
  int kind, x, y;
  int steps;
  int result;
  int endX, endY;
};

class HexKicks : public HexTest, public ::testing::WithParamInterface<KickCase> {};

TEST_P(HexKicks, TakeTheFirstPlaceThatFits) {
  const KickCase& c = GetParam();
  auto board = MakeBoard(c.columns);
  Place(*board, c.kind, c.x, c.y);
  // Only the first four offsets are compared, the piece size of these boards.
  const auto offsets = std::vector<int>(board->PieceDX, board->PieceDX + 4);
  EventRecorder events(*board);
  EXPECT_EQ(board->Rotate(c.steps), c.result);
  EXPECT_EQ(board->PieceX, c.endX);
  EXPECT_EQ(board->PieceY, c.endY);
  if (c.result == 0) {
    EXPECT_TRUE(events.Events.empty());
    EXPECT_EQ(std::vector<int>(board->PieceDX, board->PieceDX + 4), offsets);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walls, HexKicks,
    ::testing::Values(KickCase{"Free", 7, 2, 4, 10, 1, 1, 4, 10},
                      KickCase{"LeftWallKickOne", 7, 2, 0, 10, 1, 1, 1, 11},
                      KickCase{"RightWallKickMinusOne", 7, 3, 6, 10, 1, 1, 5, 11},
                      KickCase{"LeftWallKickTwo", 7, 0, 0, 10, 1, 1, 2, 10},
                      KickCase{"NoRoom", 1, 0, 0, 10, 1, 0, 0, 10},
                      KickCase{"SixSteps", 7, 2, 4, 10, 6, 0, 4, 10},
                      KickCase{"MinusSixSteps", 7, 2, 4, 10, -6, 0, 4, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HexTest, KickPastFilledCells) {
  // The straight piece turned in place, or kicked one column right, would take (5, 11).
  auto board = MakeBoard();
  Place(*board, 0, 4, 10);
  board->Cells[5][11] = 1;
  // So the turn is placed at (3, 11), one column left and one row down.
  EXPECT_EQ(board->Rotate(1), 1);
  EXPECT_EQ(board->PieceX, 3);
  EXPECT_EQ(board->PieceY, 11);
}

// ---- Sideways moves ----

struct ShiftCase {
  const char* name;
  bool diagonal;
  int toggleBefore;
  int dx;
  int result;
  int moveY;
  int toggleAfter;
};

class HexShiftX : public HexTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(HexShiftX, StepsHalfACellUpOrDown) {
  const ShiftCase& c = GetParam();
  auto board = MakeBoard();
  board->DiagonalShift = c.diagonal;
  // HexShiftToggle is shared by every board, so each case sets it first.
  HexShiftToggle = c.toggleBefore;
  Place(*board, 1, 2, 10);
  EventRecorder events(*board);
  EXPECT_EQ(board->ShiftX(c.dx), c.result);
  EXPECT_EQ(board->PieceX, 2 + c.result);
  EXPECT_EQ(board->PieceY, 10 + c.moveY);
  EXPECT_EQ(HexShiftToggle, c.toggleAfter);
  if (c.result != 0)
    EXPECT_EQ(events.Events,
              (std::vector<RecordedEvent>{{beShifted, c.dx}, {beRepaint, events.DirtyAddress()}}));
  else
    EXPECT_TRUE(events.Events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Moves, HexShiftX,
    ::testing::Values(ShiftCase{"FirstStepGoesUp", false, 1, 1, 1, -1, -1},
                      ShiftCase{"NextStepGoesDown", false, -1, -1, -1, 1, 1},
                      ShiftCase{"AfterEvenStepGoesDown", false, 0, 1, 1, 1, 1},
                      ShiftCase{"EvenStepStaysLevel", false, 1, 2, 2, 0, 0},
                      ShiftCase{"DiagonalGoesDown", true, 1, -1, -1, 1, 1},
                      ShiftCase{"DiagonalTwoColumns", true, -1, 2, 2, 2, -1},
                      ShiftCase{"NoStep", false, 1, 0, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HexTest, ABlockedStepStillFlipsTheSharedDirection) {
  auto board = MakeBoard();
  board->DiagonalShift = false;
  HexShiftToggle = 1;
  Place(*board, 1, 1, 9);  // its cell (0, 8) touches the left wall
  EXPECT_EQ(board->ShiftX(-1), 0);
  // The blocked step still turns the toggle from 1 to -1.
  EXPECT_EQ(HexShiftToggle, -1);
  EXPECT_EQ(board->PieceX, 1);

  auto other = MakeBoard();  // a new board does not reset the direction
  other->DiagonalShift = false;
  Place(*other, 1, 4, 10);
  // The -1 left by the first board makes this step fall: PieceY goes from 10 to 11.
  EXPECT_EQ(other->ShiftX(1), 1);
  EXPECT_EQ(other->PieceY, 11);
}

TEST_F(HexTest, SidewaysIntoAFilledCellFails) {
  auto board = MakeBoard();
  Place(*board, 1, 4, 10);
  board->Cells[5][11] = 1;  // where (4, 10) goes with the diagonal step
  EventRecorder events(*board);
  EXPECT_EQ(board->ShiftX(1), 0);
  EXPECT_EQ(board->PieceX, 4);
  // A failed move leaves the piece in place and sends no event.
  EXPECT_TRUE(events.Events.empty());
}

TEST_F(HexTest, AMoveRedrawsOldAndNewCellsOnly) {
  auto board = MakeBoard();
  Place(*board, 1, 4, 10);  // cells (4,10) (5,9) (4,8) (3,9)
  board->Dirty = TRect{};
  ASSERT_EQ(board->ShiftX(1), 1);  // cells (5,11) (6,10) (5,9) (4,10)
  // Dirty is the union of old and new cells: left 67 from column 3, top 108 from row 8, right 135
  // + 30 = 165 from column 6, bottom 148 + 27 = 175 from row 11.
  EXPECT_EQ(board->Dirty, (TRect{67, 108, 165, 175}));
  EXPECT_EQ(PixelAt(Target, 135 + 15, 135 + 13), FillColour);  // (6, 10)
  EXPECT_EQ(PixelAt(Target, 67 + 15, 121 + 13), EmptyColour);  // (3, 9), left behind
}

// ---- Falling and landing ----

TEST_F(HexTest, ShiftYMovesOneWholeCell) {
  auto board = MakeBoard();
  Place(*board, 1, 4, 10);
  EventRecorder events(*board);
  EXPECT_EQ(board->ShiftY(1), 1);
  // One step down is two rows, from 10 to 12.
  EXPECT_EQ(board->PieceY, 12);
  EXPECT_EQ(events.Events, (std::vector<RecordedEvent>{{beMovedDown, 1}, {beRepaint, events.DirtyAddress()}}));
}

TEST_F(HexTest, ShiftYUpIntoTheTopNeitherMovesNorLands) {
  for (const int y : {0, 1}) {
    auto board = MakeBoard();
    // Column 4 for row 0 and column 3 for row 1 keep parity; moving up past the top fails without
    // landing.
    Place(*board, 0, y == 0 ? 4 : 3, y);
    EventRecorder events(*board);
    EXPECT_EQ(board->ShiftY(-1), 0);
    EXPECT_TRUE(events.Events.empty());
    EXPECT_TRUE(FilledCells(*board).empty());
    EXPECT_EQ(board->PieceY, y);
  }
}

TEST_F(HexTest, LandingWritesThePieceAndDealsTheNextKind) {
  auto board = MakeBoard();
  Place(*board, 0, 4, 28);  // cells (4,28) (4,30) (4,26) (4,24), resting on the floor
  board->NextKind = 3;
  EventRecorder events(*board);
  // The piece cannot go down, so it is written into Cells and NextKind is dealt at row 0; only
  // beNewPiece is sent, carrying that kind.
  EXPECT_EQ(board->ShiftY(1), 0);
  EXPECT_EQ(FilledCells(*board), (std::vector<std::pair<int, int>>{{4, 24}, {4, 26}, {4, 28}, {4, 30}}));
  EXPECT_EQ(events.Events, (std::vector<RecordedEvent>{{beNewPiece, 3}}));
  EXPECT_EQ(board->Kind, 3);
  EXPECT_EQ(board->PieceY, 0);
}

struct GameOverCase {
  const char* name;
  bool lineBelow;
  int linesCleared;
};

class HexGameOver : public HexTest, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(HexGameOver, AFilledTopCellEndsTheGame) {
  auto board = MakeBoard();
  // Column 4 is filled on every even row from 8 down, so the straight piece at (4, 4), cells (4,
  // 0) to (4, 6), lands on it.
  for (int y = 8; y <= 30; y += 2) board->Cells[4][y] = 1;
  if (GetParam().lineBelow) FillLine(*board, FirstFamily, 30);
  Place(*board, 0, 4, 4);  // lands with its cell (4, 0) in the top cell of column 4
  EventRecorder events(*board);
  EXPECT_EQ(board->ShiftY(1), 0);
  EXPECT_TRUE(board->Busy);
  std::vector<RecordedEvent> expected;
  // A line cleared on landing is reported before beGameOver; repaints are left out of the
  // comparison.
  if (GetParam().linesCleared > 0) expected.push_back({beLinesCleared, GetParam().linesCleared});
  expected.push_back({beGameOver, 0});
  std::erase_if(events.Events, [](const RecordedEvent& e) { return e.event == beRepaint; });
  EXPECT_EQ(events.Events, expected);

  // Once game over sets Busy, every move returns 0 and sends nothing.
  events.Clear();
  EXPECT_EQ(board->ShiftY(1), 0);
  EXPECT_EQ(board->ShiftX(1), 0);
  EXPECT_EQ(board->Rotate(1), 0);
  EXPECT_TRUE(events.Events.empty());
}

INSTANTIATE_TEST_SUITE_P(Landings, HexGameOver,
                         ::testing::Values(GameOverCase{"NoLine", false, 0},
                                           GameOverCase{"AfterALine", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HexTest, ShiftYEndsTheGameBeforeMovingWhenATopCellIsFilled) {
  auto board = MakeBoard();
  // (1, 1) is the top cell of odd column 1; ShiftY checks the top cells before moving and ends the
  // game at once.
  board->Cells[1][1] = 1;
  Place(*board, 1, 4, 10);
  EventRecorder events(*board);
  EXPECT_EQ(board->ShiftY(1), 0);
  EXPECT_TRUE(board->Busy);
  EXPECT_EQ(board->PieceY, 10);
  EXPECT_EQ(events.Events, (std::vector<RecordedEvent>{{beGameOver, 0}}));
}

TEST_F(HexTest, MovesByExtremeStepsStayOnTheBoard) {
  struct Case {
    bool down;
    int step;
    bool lands;
  };
  // Only ShiftY(INT_MAX) lands, writing the piece's four cells; the other extremes fail, leave the
  // piece at (4, 10) and send no event.
  for (const Case c : {Case{true, INT_MAX, true}, Case{true, INT_MIN, false},
                       Case{false, INT_MAX, false}, Case{false, INT_MIN, false}}) {
    SCOPED_TRACE(c.step);
    auto board = MakeBoard();
    Place(*board, 1, 4, 10);
    EventRecorder events(*board);
    EXPECT_EQ(c.down ? board->ShiftY(c.step) : board->ShiftX(c.step), 0);
    EXPECT_EQ(FilledCells(*board).size(), c.lands ? 4u : 0u);
    if (!c.lands) {
      EXPECT_EQ(board->PieceX, 4);
      EXPECT_EQ(board->PieceY, 10);
      EXPECT_TRUE(events.Events.empty());
    }
  }
}

TEST_F(HexTest, AFailingOwnerEndsTheMoveWithZero) {
  auto board = MakeBoard();
  Place(*board, 0, 4, 26);
  EventRecorder events(*board);
  // The owner throws on beShifted and on beNewPiece; both calls still return 0, the shift leaves
  // PieceX at 4, and the landing keeps its four written cells.
  events.Then = [](BoardEvent event, std::intptr_t) {
    if (event == beShifted || event == beNewPiece) throw std::runtime_error("owner");
  };
  EXPECT_EQ(board->ShiftX(1), 0);
  EXPECT_EQ(board->PieceX, 4);
  board->PieceY = 28;
  EXPECT_EQ(board->ShiftY(1), 0);  // lands; the failure comes from the next piece's event
  EXPECT_EQ(FilledCells(*board).size(), 4u);
}

// ---- Line clearing ----

struct FamilyCase {
  const char* name;
  int family;
  int line;
  bool withDel;
  int repaints;
};

class HexLineFamily : public HexTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(HexLineFamily, FullLineIsHighlightedThenRemoved) {
  const FamilyCase& c = GetParam();
  auto board = MakeBoard();
  if (!c.withDel) board->DelGraphic = nullptr;
  board->PaintBoard();
  FillLine(*board, c.family, c.line);
  std::vector<std::pair<int, int>> expected;  // column 0 from the line down, after the drop
  for (int y = c.line; y < board->Rows; y += 2) {
    board->Cells[0][y] = 1;  // holds the line up
    expected.emplace_back(0, y);
  }
  board->Cells[0][c.line - 2] = 1;  // rests on the line; drops one cell with it
  EventRecorder events(*board);
  std::vector<QRgb> highlighted;
  // On the first event, the highlight repaint, read the centre pixel of each of the line's cells.
  events.Then = [&](BoardEvent, std::intptr_t) {
    if (events.Events.size() != 1) return;
    for (int x = 0; x < board->Columns; ++x) {
      int cx = x;
      int cy = Odd(x) ? c.line + c.family : c.line;
      const TPoint p = board->CellPos(cx, cy);
      highlighted.push_back(PixelAt(Target, p.x + CellW / 2, p.y + CellH / 2));
    }
  };
  EXPECT_EQ(board->ClearLines(), 1);
  EXPECT_EQ(FilledCells(*board), expected);
  // With a DelGraphic there are two repaints, highlight then removal; without it the highlight is
  // skipped.
  EXPECT_EQ(events.Codes(), std::vector<BoardEvent>(c.repaints, beRepaint));
  if (c.withDel)
    EXPECT_EQ(highlighted, std::vector<QRgb>(board->Columns, DelColour));
  else
    EXPECT_EQ(std::count(highlighted.begin(), highlighted.end(), DelColour), 0);
  // After the clear, Dirty covers the whole 165 by 432 board.
  EXPECT_EQ(board->Dirty, (TRect{0, 0, 165, 432}));
}

INSTANTIATE_TEST_SUITE_P(
    Families, HexLineFamily,
    ::testing::Values(FamilyCase{"FirstFloor", FirstFamily, 30, true, 2},
                      FamilyCase{"FirstHigh", FirstFamily, 12, true, 2},
                      FamilyCase{"SecondBottom", SecondFamily, 28, true, 2},
                      FamilyCase{"SecondHigh", SecondFamily, 12, true, 2},
                      FamilyCase{"WithoutHighlight", FirstFamily, 30, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScoreCase {
  const char* name;
  std::vector<std::pair<int, int>> lines;  // family, line
  std::vector<std::pair<int, int>> extra;
  int removed;
};

class HexScoring : public HexTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(HexScoring, AddsTwiceTheLinesLessOne) {
  const ScoreCase& c = GetParam();
  auto board = MakeBoard();
  board->Score = 10;
  board->Lines = 4;
  for (const auto& [family, line] : c.lines) FillLine(*board, family, line);
  for (const auto& [x, y] : c.extra) board->Cells[x][y] = 1;
  EXPECT_EQ(board->ClearLines(), c.removed);
  // n lines add 2n - 1, so one line adds 1 and two add 3; no line adds nothing, and Lines counts
  // the removals.
  EXPECT_EQ(board->Score, c.removed > 0 ? 10 + 2 * c.removed - 1 : 10);
  EXPECT_EQ(board->Lines, 4 + c.removed);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, HexScoring,
    ::testing::Values(ScoreCase{"None", {}, {{3, 29}}, 0},
                      ScoreCase{"One", {{FirstFamily, 30}}, {}, 1},
                      ScoreCase{"TwoOfOneFamily", {{FirstFamily, 30}, {FirstFamily, 28}}, {}, 2},
                      // After the first line drops, the cells above it form a second-family line.
                      ScoreCase{"OneOfEachAfterTheDrop", {{FirstFamily, 30}, {SecondFamily, 26}}, {}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HexTest, AFloatingGroupFallsOneCellPerPass) {
  auto board = MakeBoard();
  board->Cells[2][10] = 1;
  board->Cells[3][11] = 1;
  board->Cells[5][29] = 1;  // on the floor: stays
  EventRecorder events(*board);
  EXPECT_EQ(board->ClearLines(), 0);
  // (2,10) and (3,11) touch and fall together, one cell and one repaint per pass; nine passes take
  // (3,11) to row 29, the lowest odd row, with (2,10) at 28.
  EXPECT_EQ(FilledCells(*board), (std::vector<std::pair<int, int>>{{2, 28}, {3, 29}, {5, 29}}));
  EXPECT_EQ(events.Codes(), std::vector<BoardEvent>(9, beRepaint));
  EXPECT_EQ(board->Score, 0);
}

TEST_F(HexTest, AGroupLeftFloatingByARemovalFallsBeforeTheCallReturns) {
  // Line 12 stands on column 0 only; the cell on it in column 4 then hangs free.
  auto board = MakeBoard();
  FillLine(*board, FirstFamily, 12);
  std::vector<std::pair<int, int>> expected;
  for (int y = 14; y < board->Rows; y += 2) {
    board->Cells[0][y] = 1;
    expected.emplace_back(0, y);
  }
  expected.emplace_back(4, 30);
  board->Cells[4][10] = 1;
  EventRecorder events(*board);
  EXPECT_EQ(board->ClearLines(), 1);
  EXPECT_EQ(FilledCells(*board), expected);
  // Highlight, removal, then nine falls.
  EXPECT_EQ(events.Codes(), std::vector<BoardEvent>(11, beRepaint));
}

TEST_F(HexTest, PauseCountsFromBeforeTheRepaint) {
  // The owner's repaint takes 1000 ticks: each pause then ends at its first look
  // at the clock, so only the two start ticks and two checks are read.
  auto board = MakeBoard();
  FillLine(*board, FirstFamily, 30);
  EventRecorder events(*board);
  events.Then = [&](BoardEvent, std::intptr_t) { Clock.Now += 1000; };
  Clock.Reads = 0;
  EXPECT_EQ(board->ClearLines(), 1);
  EXPECT_EQ(Clock.Reads, 4);
}

TEST_F(HexTest, WithoutCallbackLinesGoWithoutPauses) {
  auto board = MakeBoard();
  FillLine(*board, FirstFamily, 30);
  Clock.Reads = 0;
  EXPECT_EQ(board->ClearLines(), 1);
  EXPECT_EQ(Clock.Reads, 0);
}

TEST_F(HexTest, FirstFamilyDropFillsEvenRowTwoFromRowZero) {
  // Columns 0 and 1 stand on the floor; (0, 0) hangs on (1, 1) above the gap at (0, 2).
  auto board = MakeBoard();
  FillLine(*board, FirstFamily, 30);
  for (int y = 4; y < board->Rows; y += 2) board->Cells[0][y] = 1;
  for (int y = 1; y < board->Rows; y += 2) board->Cells[1][y] = 1;
  board->Cells[0][0] = 1;
  EXPECT_EQ(board->ClearLines(), 1);
  // Every cell dropped by one in its column; the top cells keep their content.
  EXPECT_EQ(board->Cells[0][4], 0);
  // Each cell took the one two rows above: (0,4) got the gap from (0,2), (0,2) got (0,0)'s cell,
  // and (0,0) kept its own.
  EXPECT_EQ(board->Cells[0][2], 1);
  EXPECT_EQ(board->Cells[0][0], 1);
  EXPECT_EQ(board->Cells[1][1], 1);
  EXPECT_EQ(board->Cells[1][3], 1);
}

TEST_F(HexTest, AFullBoardStillFinishes) {
  // With every top cell filled, their kept copies would refill a removed line
  // without end.
  auto board = MakeBoard();
  for (int x = 0; x < board->Columns; ++x)
    for (int y = 0; y < board->Rows; ++y)
      if (Odd(x) == Odd(y)) board->Cells[x][y] = 1;
  // Only that the call returns, having removed at least one line, is checked.
  EXPECT_GT(board->ClearLines(), 0);
}

TEST_F(HexTest, GravityOnAnEvenRowCountRestsOnTheLowestCells) {
  // With 8 rows the lowest cell is row 6 in even columns and row 7 in odd ones.
  auto board = MakeBoard(8, 8);
  // (4, 2) has nothing below it and falls to row 6; the stacks in columns 0 and 1 already rest on
  // the lowest cells.
  for (const auto& [x, y] : {std::pair{0, 4}, {0, 6}, {1, 5}, {1, 7}, {4, 2}}) board->Cells[x][y] = 1;
  EXPECT_EQ(board->ClearLines(), 0);
  EXPECT_EQ(FilledCells(*board),
            (std::vector<std::pair<int, int>>{{0, 4}, {0, 6}, {1, 5}, {1, 7}, {4, 6}}));
}

TEST_F(HexTest, FloodFillFollowsTheSixNeighbours) {
  auto board = MakeBoard();
  for (int x = 0; x < board->Columns; ++x)
    for (int y = 0; y < board->Rows; ++y) board->Marks[x][y] = -1;
  for (const auto& [x, y] : {std::pair{3, 11}, {4, 12}, {4, 14}, {3, 15}, {2, 14}, {2, 12}, {3, 13}})
    board->Cells[x][y] = 1;  // a ring of six around (3, 13)
  board->Cells[5][13] = 1;   // beside (4, 12) and (4, 14)
  board->Cells[3][7] = 1;    // two cells above (3, 11): not a neighbour
  board->Cells[4][13] = 1;   // no cell at odd row in an even column
  // Eight cells join: the centre, its six neighbours and (5, 13); the return is the number of
  // cells marked with 2.
  EXPECT_EQ(board->FloodFill(3, 13, 2), 8);
  EXPECT_EQ(board->Marks[3][7], -1);
  EXPECT_EQ(board->Marks[4][13], -1);
  // A second fill from the now-marked centre finds nothing, and a start at (4, 13), off the
  // lattice, gives 0.
  EXPECT_EQ(board->FloodFill(3, 13, 3), 0);
  EXPECT_EQ(board->FloodFill(4, 13, 3), 0);
}

TEST_F(HexTest, BusyBoardDoesNothing) {
  auto board = MakeBoard();
  Place(*board, 1, 4, 10);
  // A Busy board refuses every move and sends no event.
  board->Busy = true;
  EventRecorder events(*board);
  EXPECT_EQ(board->ShiftX(1), 0);
  EXPECT_EQ(board->ShiftY(1), 0);
  EXPECT_EQ(board->Rotate(1), 0);
  EXPECT_TRUE(events.Events.empty());
  EXPECT_EQ(board->PieceY, 10);
}

}  // namespace
