/*
 * Exercises TStringGrid on its own: current-row changes and the Click signal, fixed rows, cell
 * rectangles under scrolling, the client width beside a vertical bar, and mouse and key input.
 * Each test starts from the grid built in SetUp, resizes it as needed and counts signals with
 * QSignalSpy.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QtTest/QTest>

#include "DialogTestSupport.h"
#include "StringGrid.h"

namespace {
using platform::TGridCoord;
using platform::TStringGrid;

// Five columns of 30 pixels and rows of 20 behind one fixed row, 1-pixel lines.
struct ApplicationFirst {
  // As a base class this is constructed before the Grid member, so the application exists before
  // the widget is made.
  ApplicationFirst() { scores::test::EnsureApplication(); }
};

class StringGridTest : public testing::Test, private ApplicationFirst {
 protected:
  void SetUp() override {
    Grid.SetColCount(5);
    Grid.SetDefaultRowHeight(20);
    for (int c = 0; c < 5; ++c) Grid.SetColWidth(c, 30);
    Grid.SetRowCount(4);
    Grid.SetFixedRows(1);
  }
  void Resize(int width, int height) { Grid.resize(width, height); }

  TStringGrid Grid;
};

// Setting the same row twice emits Click only once. Row 0 is fixed, so asking for it lands on row
// 1, which is a change from 3 and emits again.
TEST_F(StringGridTest, CurrentRowChangesRaiseClickOnce) {
  Resize(200, 200);
  QSignalSpy clicks(&Grid, &TStringGrid::Click);
  Grid.SetRow(3);
  Grid.SetRow(3);
  EXPECT_EQ(Grid.Row(), 3);
  EXPECT_EQ(clicks.count(), 1);
  Grid.SetRow(0);  // a fixed row cannot be current
  EXPECT_EQ(Grid.Row(), 1);
  EXPECT_EQ(clicks.count(), 2);
}

// With one row there is nothing to fix, so row 0 becomes current. Fixing row 0 later moves the
// current row to 1 and emits Click.
TEST_F(StringGridTest, OneRowLeftIsNotFixed) {
  Grid.SetRowCount(1);
  EXPECT_EQ(Grid.FixedRows(), 0);
  EXPECT_EQ(Grid.Row(), 0);
  Grid.SetRowCount(3);
  QSignalSpy clicks(&Grid, &TStringGrid::Click);
  Grid.SetFixedRows(1);
  EXPECT_EQ(Grid.Row(), 1);
  EXPECT_EQ(clicks.count(), 1) << "fixing row 0 moves the current row";
}

TEST_F(StringGridTest, CellsScrolledOutOfViewHaveNoRectangle) {
  // 2 + 5 * 31 = 157 pixels show every column; 100 do not.
  Resize(100, 200);
  Grid.show();
  // Column 1 starts after column 0's 30 pixels and its line; row 2 starts at 2 × 21 = 42.
  EXPECT_EQ(Grid.CellRect(1, 0), QRect(31, 0, 30, 20));
  EXPECT_EQ(Grid.CellRect(1, 2), QRect(31, 42, 30, 20));
  QSignalSpy moved(&Grid, &TStringGrid::TopLeftChanged);
  Grid.SetLeftCol(2);
  EXPECT_EQ(moved.count(), 1);
  // Scrolled by two columns, column 1 is hidden and column 2 starts at x 0. The point (5, 30)
  // falls in column 2 and in row 1, which spans y 21 to 40.
  EXPECT_TRUE(Grid.CellRect(1, 0).isEmpty());
  EXPECT_EQ(Grid.CellRect(2, 0), QRect(0, 0, 30, 20));
  EXPECT_EQ(Grid.MouseToCell({5, 30}), (TGridCoord{2, 1}));
  // At 157 pixels every column fits, so the left column goes back to 0.
  Resize(157, 200);
  EXPECT_EQ(Grid.LeftCol(), 0) << "nothing left to scroll to";
}

TEST_F(StringGridTest, VerticalScrollBarNarrowsTheClientArea) {
  Resize(157, 200);
  // 157 pixels less the 2 of the frame leaves 155.
  EXPECT_EQ(Grid.ClientWidth(), 155);
  Grid.SetRowCount(30);
  EXPECT_LT(Grid.ClientWidth(), 155);
  // Making the last row current scrolls it into view and scrolls row 1 out.
  Grid.SetRow(29);
  EXPECT_GT(Grid.TopRow(), 1) << "the current row is scrolled into view";
  EXPECT_FALSE(Grid.CellRect(0, 29).isEmpty());
  EXPECT_TRUE(Grid.CellRect(0, 1).isEmpty());
}

TEST_F(StringGridTest, WidthForAllColumnsLeavesRoomForTheVerticalBar) {
  Resize(157, 200);
  Grid.SetRowCount(30);
  // WidthForAllColumns adds room for the bar, so the client keeps 155 pixels for the columns.
  Resize(Grid.WidthForAllColumns(), 200);
  EXPECT_LT(Grid.ClientWidth(), Grid.width() - 2) << "a vertical scroll bar";
  EXPECT_EQ(Grid.ClientWidth(), 155) << "beside the columns";
  Grid.SetLeftCol(1);
  EXPECT_EQ(Grid.LeftCol(), 0) << "nothing to scroll to";
}

struct MouseCase {
  const char* what;
  Qt::MouseButton button;
  QPoint at;
  int rowAfter;
  int clicks;
};

class GridMouseTest : public StringGridTest, public testing::WithParamInterface<MouseCase> {};

TEST_P(GridMouseTest, LeftButtonSelectsAndEveryButtonReports) {
  const auto& c = GetParam();
  Resize(200, 200);
  Grid.show();
  QSignalSpy clicks(&Grid, &TStringGrid::Click);
  QSignalSpy downs(&Grid, &TStringGrid::MouseDown);
  QTest::mouseClick(Grid.viewport(), c.button, {}, c.at);
  EXPECT_EQ(Grid.Row(), c.rowAfter) << c.what;
  EXPECT_EQ(clicks.count(), c.clicks) << c.what;
  ASSERT_EQ(downs.count(), 1) << c.what;
  EXPECT_EQ(downs[0][0].value<Qt::MouseButton>(), c.button) << c.what;
}

// Rows span y 0–19, 21–40, 42–61 and 63–82, so y 70 is row 3 and y 150 is below the last row. A
// left click on a data row emits Click, plus one more when the current row changes. Other buttons,
// the header and empty space emit none, while MouseDown fires once in every case.
INSTANTIATE_TEST_SUITE_P(
    Clicks, GridMouseTest,
    testing::Values(MouseCase{"left on row 3", Qt::LeftButton, {40, 70}, 3, 2},
                    MouseCase{"left on the current row", Qt::LeftButton, {40, 25}, 1, 1},
                    MouseCase{"right on row 3", Qt::RightButton, {40, 70}, 1, 0},
                    MouseCase{"left on the header", Qt::LeftButton, {40, 5}, 1, 0},
                    MouseCase{"left below the rows", Qt::LeftButton, {40, 150}, 1, 0}));

// Down stops at row 3, the last one, and Home returns to row 1, the first row that is not fixed.
TEST_F(StringGridTest, CursorKeysMoveTheCurrentRow) {
  Resize(200, 200);
  QTest::keyClick(&Grid, Qt::Key_Down);
  QTest::keyClick(&Grid, Qt::Key_Down);
  EXPECT_EQ(Grid.Row(), 3);
  QTest::keyClick(&Grid, Qt::Key_Down);
  EXPECT_EQ(Grid.Row(), 3);
  QTest::keyClick(&Grid, Qt::Key_Home);
  EXPECT_EQ(Grid.Row(), 1);
}

}  // namespace
