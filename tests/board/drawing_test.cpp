/*
 * Checks how a square board draws onto a target bitmap. SaveBackground snapshots the board
 * rectangle, PaintBoard redraws every cell over that snapshot, Show and Hide draw and erase the
 * falling piece, and HighlightLine paints one row with the deletion picture. Each test reads
 * pixels back through the fixture's CellColour, PatternAt and PixelAt helpers and checks the Dirty
 * rectangle that drawing grows. Further cases switch drawing off, remove the canvas or a picture,
 * or draw before any snapshot, and expect the canvas and Dirty to stay as the code leaves them.
 */
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "Classic.h"
#include "SquareBoardFixture.h"

using namespace boardtest;

namespace {

// Every test starts from a board of five columns and six rows with one piece set up by Place; that
// piece's four cells are the ones PieceCells lists.
class DrawingTest : public SquareBoardTest {
 protected:
  void SetUp() override {
    Make(5, 6);
    Place(1, 2, 2);  // T: (1..3, 2) and (2, 3)
  }
  // The board's rectangle on the target in pixels: five cell widths across and six cell heights
  // down from Left and Top.
  TRect BoardRect() const { return {Left, Top, Left + 5 * CellW, Top + 6 * CellH}; }
  // Paints the target outside the pattern, so a restore from the snapshot shows.
  void Scribble() { Target.Image().fill(0xFF102030u); }
  static constexpr std::pair<int, int> PieceCells[] = {{1, 2}, {2, 2}, {3, 2}, {2, 3}};
};

TEST_F(DrawingTest, SaveBackgroundTakesTheBoardRectangleAndEmptiesDirty) {
  // Dirty starts non-empty so the test shows SaveBackground clears it rather than leaving it
  // alone.
  Board->Dirty = {1, 2, 3, 4};
  Board->SaveBackground();
  EXPECT_EQ(Board->Dirty, TRect{});
  ASSERT_EQ(Board->Background->Width(), 5 * CellW);
  ASSERT_EQ(Board->Background->Height(), 6 * CellH);
  // The snapshot's pixel (0, 0) is the target's pixel at (Left, Top); the mask drops the alpha
  // byte, since PixelAt is compared as a colour only.
  EXPECT_EQ(PixelAt(*Board->Background, 0, 0), Pattern(Left, Top) & 0xFFFFFF);
  EXPECT_EQ(PixelAt(*Board->Background, 39, 35), Pattern(Left + 39, Top + 35) & 0xFFFFFF);
}

TEST_F(DrawingTest, PaintBoardDrawsEveryCellOverTheBackground) {
  Board->Cells[0][5] = 1;
  Board->Cells[4][0] = 1;
  // After the scribble, a hole can show the pattern again only by a copy from the saved
  // background.
  Scribble();
  Board->Dirty = {0, 0, 3, 3};  // not yet taken by the owner
  Board->PaintBoard();
  EXPECT_EQ(Board->Dirty, BoardRect());
  EXPECT_EQ(CellColour(0, 5), FillColour);
  EXPECT_EQ(CellColour(4, 0), FillColour);
  EXPECT_EQ(CellColour(0, 5, InFillHole), PatternAt(0, 5, InFillHole));
  EXPECT_EQ(CellColour(3, 3), EmptyColour);
  EXPECT_EQ(CellColour(3, 3, InEmptyHole), PatternAt(3, 3, InEmptyHole));
  // The falling piece is not part of it; outside the board nothing changes.
  EXPECT_EQ(CellColour(2, 3), EmptyColour);
  // One pixel left of the board and one pixel right of its last column keep the scribble colour,
  // alpha dropped.
  EXPECT_EQ(PixelAt(Target, Left - 1, Top), 0x102030u);
  EXPECT_EQ(PixelAt(Target, Left + 5 * CellW, Top + 6 * CellH - 1), 0x102030u);
}

TEST_F(DrawingTest, ShowDrawsThePieceOverWhatIsThere) {
  Board->PaintBoard();
  Board->Dirty = {};
  Board->Show();
  // The piece spans columns 1 to 3 and rows 2 to 3, so Dirty grows to exactly that box: three
  // cells wide and two high.
  EXPECT_EQ(Board->Dirty,
            (TRect{Left + CellW, Top + 2 * CellH, Left + 4 * CellW, Top + 4 * CellH}));
  for (auto [column, row] : PieceCells) {
    EXPECT_EQ(CellColour(column, row), FillColour);
    // The fill's hole shows the empty cell beneath, not the background.
    EXPECT_EQ(CellColour(column, row, InFillHole), EmptyColour);
  }
  // (1, 3) sits under the T's left arm and stays empty.
  EXPECT_EQ(CellColour(1, 3), EmptyColour);
}

TEST_F(DrawingTest, HideAfterShowLeavesTheEmptyCellOverTheSavedBackground) {
  Board->PaintBoard();
  Board->Show();
  Board->Hide();
  for (auto [column, row] : PieceCells) {
    EXPECT_EQ(CellColour(column, row), EmptyColour);
    EXPECT_EQ(CellColour(column, row, InFillHole), EmptyColour);
    EXPECT_EQ(CellColour(column, row, InEmptyHole), PatternAt(column, row, InEmptyHole));
  }
}

TEST_F(DrawingTest, HighlightLineDrawsTheRowOverTheBackground) {
  Board->PaintBoard();
  Board->Dirty = {};
  Board->HighlightLine(4);
  EXPECT_EQ(Board->Dirty, (TRect{Left, Top + 4 * CellH, Left + 5 * CellW, Top + 5 * CellH}));
  for (int column = 0; column < 5; ++column) EXPECT_EQ(CellColour(column, 4), DelColour);
  EXPECT_EQ(CellColour(0, 3), EmptyColour);
}

TEST_F(DrawingTest, WithoutPicturesOnlyTheBackgroundIsRestored) {
  // The preview board: no highlight and no empty-cell picture.
  Board->EmptyGraphic = nullptr;
  Board->DelGraphic = nullptr;
  Scribble();
  // Row 1 gets the highlight and the piece is hidden; each cell they touch shows only the saved
  // background, while (0, 3), touched by neither, keeps the scribble.
  Board->HighlightLine(1);
  Board->Hide();
  for (int column = 0; column < 5; ++column)
    EXPECT_EQ(CellColour(column, 1, InEmptyHole), PatternAt(column, 1, InEmptyHole));
  for (auto [column, row] : PieceCells)
    EXPECT_EQ(CellColour(column, row), PatternAt(column, row, {}));
  EXPECT_EQ(CellColour(0, 3), 0x102030u);
}

struct DisabledCase {
  const char* name;
  void (*draw)(DroplaRoot&);
};

class DrawingDisabled : public DrawingTest, public ::testing::WithParamInterface<DisabledCase> {};

TEST_P(DrawingDisabled, LeavesCanvasAndDirtyAlone) {
  // A filled cell gives PaintBoard something it would draw if drawing were on.
  Board->Cells[1][5] = 1;
  Board->DrawingEnabled = false;
  Board->Dirty = {};
  const QImage before = Target.Image().copy();
  GetParam().draw(*Board);
  EXPECT_EQ(Target.Image(), before);
  EXPECT_EQ(Board->Dirty, TRect{});
}

INSTANTIATE_TEST_SUITE_P(
    Operations, DrawingDisabled,
    ::testing::Values(DisabledCase{"Show", [](DroplaRoot& b) { b.Show(); }},
                      DisabledCase{"Hide", [](DroplaRoot& b) { b.Hide(); }},
                      DisabledCase{"HighlightLine", [](DroplaRoot& b) { b.HighlightLine(5); }},
                      DisabledCase{"PaintBoard", [](DroplaRoot& b) { b.PaintBoard(); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(DrawingTest, ShowCellDrawsEvenWhileDrawingIsDisabled) {
  Board->DrawingEnabled = false;
  Board->Dirty = {};
  int column = 4;
  int row = 5;
  // ShowCell ignores DrawingEnabled; Dirty grows by the one cell at column 4, row 5, the board's
  // bottom-right corner.
  Board->ShowCell(cpDel, column, row, false);
  EXPECT_EQ(CellColour(4, 5), DelColour);
  EXPECT_EQ(Board->Dirty,
            (TRect{Left + 4 * CellW, Top + 5 * CellH, Left + 5 * CellW, Top + 6 * CellH}));
}

TEST_F(DrawingTest, ShowCellSkipsCellsOutsideTheBoard) {
  const QImage before = Target.Image().copy();
  Board->Dirty = {};
  // One step past each edge: left, top, right of the five columns and below the six rows.
  const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {5, 0}, {0, 6}};
  for (auto [c, r] : outside) {
    int column = c;
    int row = r;
    Board->ShowCell(cpFill, column, row, true);
  }
  EXPECT_EQ(Target.Image(), before);
  EXPECT_EQ(Board->Dirty, TRect{});
}

TEST_F(DrawingTest, WithoutCanvasNothingIsDrawn) {
  // With no canvas, every drawing call leaves the target and Dirty alone, yet PieceRect still
  // reports the piece's box, the same one Show marks dirty.
  Board->TargetCanvas = nullptr;
  Board->Dirty = {};
  const QImage before = Target.Image().copy();
  Board->PaintBoard();
  Board->Show();
  Board->Hide();
  Board->HighlightLine(0);
  Board->SaveBackground();
  EXPECT_EQ(Target.Image(), before);
  EXPECT_EQ(Board->Dirty, TRect{});
  EXPECT_EQ(Board->PieceRect(),
            (TRect{Left + CellW, Top + 2 * CellH, Left + 4 * CellW, Top + 4 * CellH}));
}

TEST_F(DrawingTest, WithoutFillPictureTheBoardHasNoSize) {
  // Cell size is read from the fill picture, so without it the board measures zero and drawing
  // changes no pixel.
  Board->FillGraphic = nullptr;
  EXPECT_EQ(Board->CellWidth(), 0);
  EXPECT_EQ(Board->CellHeight(), 0);
  EXPECT_EQ(Board->BoardWidth(), 0);
  const QImage before = Target.Image().copy();
  Board->PaintBoard();
  Board->Show();
  EXPECT_EQ(Target.Image(), before);
}

TEST_F(DrawingTest, BeforeTheFirstSnapshotRestoringCopiesNothing) {
  // A board made here has never taken a snapshot, so PaintBoard draws the empty picture but its
  // hole keeps the scribble.
  DroplaClassic board(Target.Canvas(), Left, Top, 5, 6, 4, &Fill, &Empty, &Del);
  Scribble();
  board.PaintBoard();
  EXPECT_EQ(CellColour(0, 0), EmptyColour);
  EXPECT_EQ(CellColour(0, 0, InEmptyHole), 0x102030u);
}

}  // namespace
