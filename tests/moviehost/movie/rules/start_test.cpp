/*
 * Checks the fresh game a GameFixture starts with: 153 balls in rows 1 to 9 and columns 1 to 17,
 * colour counts two above the board for the launcher and next ball, score 0, an idle state, five
 * fouls allowed and the Main label played.
 */
#include "GameFixture.h"

using namespace zolm;

using StartTest = GameFixture;

TEST_F(StartTest, NewBoardFillsNineRowsAndCountsEveryBallInPlay) {
  int balls = 0;
  for (const Cell& cell : root.BB) {
    if (cell.COL > 0) {
      ++balls;
      EXPECT_GE(cell.R, 1);
      EXPECT_LE(cell.R, 9);
      EXPECT_GE(cell.C, 1);
      EXPECT_LE(cell.C, 17);
    }
  }
  EXPECT_EQ(balls, 9 * 17);
  int counted = 0;
  for (int n : root.CC) counted += n;
  EXPECT_EQ(counted, balls + 2);
  EXPECT_EQ(root.vSC, 0);
  EXPECT_EQ(root.vCC, cmNothing);
  EXPECT_EQ(root.vLCur, 5);
  EXPECT_TRUE(stage.Called(" play Main"));
}
