/*
 * Checks the board geometry: the centres of cells in the staggered rows, the mapping from a point
 * back to its cell, the launcher's cell and the neighbour indices at each row parity and at the
 * edges.
 */
#include <gtest/gtest.h>

#include "Board.h"

using namespace zolm;

TEST(BoardTest, CellCentresFollowTheStaggeredRows) {
  struct Case {
    int r, c;
    double x, y;
  };
  // Rows lie 32 apart from y 40, and columns 32 apart from x 40, with even rows shifted 16 to the
  // right: (2,1) is at 56,72 and (16,17) is at 568,520.
  for (const Case& k : {Case{1, 1, 40, 40}, Case{2, 1, 56, 72}, Case{1, 17, 552, 40}, Case{16, 17, 568, 520}}) {
    const Cell cell = _BB(k.r, k.c, 10);
    EXPECT_EQ(cell.X, k.x) << k.r << "," << k.c;
    EXPECT_EQ(cell.Y, k.y) << k.r << "," << k.c;
    // Mapping each centre back must give the same cell.
    EXPECT_EQ(PointToCell(k.x, k.y).r, k.r);
    EXPECT_EQ(PointToCell(k.x, k.y).c, k.c);
  }
}

TEST(BoardTest, TheLauncherLiesBelowTheFieldInColumnNine) {
  const RowColumn at = PointToCell(cXCur, cYCur);
  EXPECT_EQ(at.r, 17);
  EXPECT_EQ(at.c, 9);
  EXPECT_EQ(static_cast<int>((cXCur - 40) / 32) + 1, 9);  // the other parity's column
}

TEST(BoardTest, NeighboursOfBothParitiesAndTheEdges) {
  struct Case {
    int i;
    std::array<int, 6> n;
  };
  // Odd rows touch columns c−1 and c above and below, and even rows touch c and c+1, as the two
  // first cases show. A −1 marks a neighbour off the board.
  for (const Case& k : {Case{CellIndex(3, 5), {43, 42, 81, 80, 61, 63}},
                        Case{CellIndex(2, 5), {24, 25, 62, 63, 42, 44}},
                        Case{CellIndex(16, 17), {302, 303, -1, -1, 320, 322}},
                        Case{0, {-1, -1, 19, 20, -1, 1}}})
    EXPECT_EQ(Neighbours(k.i), k.n) << k.i;
}
