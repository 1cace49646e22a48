/*
 * Checks the geometry LayoutWindow derives from the largest board height: form size, hexagon
 * corners, frame rectangle, title pictures and board area, along with the helpers that place the
 * preview, labels and bee against that hexagon. The cases show the form height as maxHeight * 1.2
 * rounded down (432 → 518) and the width close to the height * 2 / √3 (518 → 598). The left and
 * right corners sit at half the height, and the top corners about a quarter of the width in from
 * each side. Each case prints under its name.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "WindowLayout.h"

namespace {

struct LayoutCase {
  const char* name;
  int maxHeight;
  int formWidth, formHeight;
  THexagon hexagon;
  TRect frame;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class WindowLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(WindowLayoutTest, HexagonAndFrameRect) {
  const LayoutCase& c = GetParam();
  // The first argument is the same in every case; only the largest board height changes.
  const WindowLayout layout = LayoutWindow(300, c.maxHeight);
  EXPECT_EQ(layout.FormWidth, c.formWidth);
  EXPECT_EQ(layout.FormHeight, c.formHeight);
  EXPECT_EQ(layout.Hexagon, c.hexagon);
  EXPECT_EQ(layout.BoardFrameRect, c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    LargestBoards, WindowLayoutTest,
    testing::Values(
        LayoutCase{"Standard432", 432, 598, 518,
                   {{{149, 0}, {448, 0}, {598, 259}, {448, 518}, {149, 518}, {0, 259}}},
                   {0, 0, 598, 518}},
        LayoutCase{"Large621", 621, 860, 745,
                   {{{215, 0}, {645, 0}, {860, 372}, {645, 745}, {215, 745}, {0, 372}}},
                   {0, 0, 860, 745}},
        LayoutCase{"OddWidthLosesAColumn", 600, 831, 719,
                   {{{207, 0}, {622, 0}, {830, 359}, {622, 719}, {207, 719}, {0, 359}}},
                   {0, 0, 830, 719}}));

TEST(WindowLayout, TitlePicturesEndAtTheTopRightCornerFiveApart) {
  const WindowLayout layout = LayoutWindow(300, 432);
  // The close picture ends at x 432; each next picture is 21 to the left, all at y 16.
  EXPECT_EQ(layout.CloseButton, (TPoint{432, 16}));
  EXPECT_EQ(layout.HideButton, (TPoint{411, 16}));
  EXPECT_EQ(layout.HelpButton, (TPoint{390, 16}));
}

TEST(WindowLayout, BoardAreaSitsHalfATitlePictureBelowTheCentre) {
  const WindowLayout layout = LayoutWindow(301, 432);
  // cx = 299, cy = (518 + 16) / 2 = 267; hw = 150, hh = 216.
  EXPECT_EQ(layout.BoardAreaRect, (TRect{149, 51, 450, 484}));
  EXPECT_EQ(layout.CommandButtonsCentre, (TPoint{85, 259}));
}

TEST(HexRegion, ShapeKeepsTheOuterRingAndCutsTheRightmostColumnOfAnOddWidth) {
  THexagon hexagon;
  int height = 0;
  // The height is returned through the out parameter: 719 for a width of 831.
  const QRegion region = HexRegion(0, 0, 831, height, hexagon);
  EXPECT_EQ(height, 719);
  EXPECT_TRUE(region.contains(QPoint(207, 0)));   // top edge
  EXPECT_TRUE(region.contains(QPoint(0, 359)));   // left corner
  // On the middle row x 829 is still inside and 830 is not, because the rightmost column of the
  // odd width is cut.
  EXPECT_TRUE(region.contains(QPoint(829, 359)));
  EXPECT_FALSE(region.contains(QPoint(830, 359)));
  EXPECT_FALSE(region.contains(QPoint(5, 5)));    // outside the slant
}

TEST(PreviewRect, HalfwayToTheRightEdgeCentredOnTheArea) {
  // Room 450..598 right of the area: (148 - 100) / 2 = 24; middle 267 - 40.
  EXPECT_EQ(PreviewRectOf({149, 51, 450, 484}, {0, 0, 598, 518}, 100, 80), (TRect{474, 227, 574, 307}));
}

struct OffsetCase {
  int x, y, expected;
};

TEST(CenterOffset, RoomToTheSlantedEdgeSymmetricAboutTheMiddle) {
  const WindowLayout layout = LayoutWindow(300, 432);
  // k = 150 / 259 in single precision, a little below it, so the full
  // height of the half (259) gives a run of 149, not 150.
  for (const OffsetCase& c : {OffsetCase{450, 259, 148}, OffsetCase{450, 159, 91}, OffsetCase{450, 359, 91},
                              OffsetCase{0, 0, 449}, OffsetCase{0, 518, 449}})
    EXPECT_EQ(CenterOffset(layout.Hexagon, layout.BoardFrameRect, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(CenterOffset, AFlatHexagonAnswers1000) {
  const THexagon flat{};
  // An all-zero hexagon has no slant to measure, and the result is the fixed answer 1000.
  EXPECT_EQ(CenterOffset(flat, {0, 0, 10, 10}, 0, 0), 1000);
}

TEST(LabelLeft, NarrowLabelCentredWideLabelReachesLeftOfTheArea) {
  const WindowLayout layout = LayoutWindow(300, 432);
  const TRect area{149, 51, 450, 484};
  // A 48-wide label starts 50 to the right of the area; a 200-wide one must start left of the
  // area's right edge to fit.
  EXPECT_EQ(LabelLeft(layout.Hexagon, area, layout.BoardFrameRect, 259, 48), 450 + 50);
  EXPECT_LT(LabelLeft(layout.Hexagon, area, layout.BoardFrameRect, 259, 200), 450);
}

TEST(BeePlace, RightOfTheBoardAreaAndVerticallyCentred) {
  const WindowLayout layout = LayoutWindow(300, 432);
  const TPoint bee = BeePlace(layout.Hexagon, {149, 51, 450, 484}, layout.BoardFrameRect, 150, 150);
  // b = (598 + 450 - 150) / 2 = 449; top = 184; room at (599, 184) = 598 - 599 - 43.
  EXPECT_EQ(bee, (TPoint{(450 + 449 + (598 - 599 - 43)) / 2 + 5, 184}));
}

}  // namespace
