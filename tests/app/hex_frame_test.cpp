/*
 * Checks the hexagonal frame drawing. It covers the integer inset offsets for a ring index and the
 * rotate-then-move helper. It also checks the rings DrawHexFrame paints on a 598 × 518 image
 * inside the hexagon from HexRegion, and the innermost colour it returns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HexFrame.h"

namespace {

struct InsetCase {
  int i;
  std::array<TPoint, 6> offsets;
};

TEST(FrameInsetOffsets, TruncatedSinglePrecisionBisectors) {
  // For i = 7 the horizontal offsets reach ±8 while the vertical ones stay at ±7. The fifth
  // offset's y (-6) differs from the fourth's (-7).
  const InsetCase cases[] = {
      {1, {{{0, 1}, {0, 1}, {-1, 0}, {0, -1}, {0, 0}, {1, 0}}}},
      {3, {{{1, 3}, {-1, 3}, {-3, 0}, {-1, -3}, {1, -2}, {3, 0}}}},
      {5, {{{2, 5}, {-2, 5}, {-5, 0}, {-2, -5}, {2, -5}, {5, 0}}}},
      {7, {{{4, 7}, {-4, 7}, {-8, 0}, {-4, -7}, {4, -6}, {8, 0}}}},
      {9, {{{5, 9}, {-5, 9}, {-10, 0}, {-5, -9}, {5, -9}, {10, 0}}}},
  };
  for (const InsetCase& c : cases) EXPECT_EQ(FrameInsetOffsets(c.i), c.offsets) << "i = " << c.i;
}

// A quarter turn takes (1, 0) to (0, 1), which is downward on screen where y grows down. Adding
// (10, 20) then gives (10, 21).
TEST(RotatePoint, TurnsClockwiseOnScreenThenMoves) {
  float x = 1, y = 0;
  RotatePoint(x, y, static_cast<float>(M_PI / 2), 10, 20);
  EXPECT_NEAR(x, 10, 1e-6);
  EXPECT_NEAR(y, 21, 1e-6);
}

class HexFrameTest : public testing::Test {
 protected:
  HexFrameTest() : Image(598, 518, QImage::Format_RGB32) {
    Image.fill(Background);
    HexRegion(0, 0, 598, Height, Hexagon);
    // DrawHexFrame returns the colour of its last ring, which the test compares with the innermost
    // ring it sees.
    Innermost = DrawHexFrame(Image, Hexagon);
  }
  QRgb At(int x, int y) const { return Image.pixel(x, y); }

  static constexpr QRgb Background = 0xFF102030;
  QImage Image;
  THexagon Hexagon;
  int Height = 0;
  QColor Innermost;
};

TEST_F(HexFrameTest, OneThinOuterRingThenFourOfTwoPixels) {
  const QRgb rings[] = {qRgb(255, 200, 118), qRgb(255, 209, 127), qRgb(255, 218, 136), qRgb(255, 227, 145),
                        qRgb(255, 236, 154)};
  // Row 0 is the one-pixel outer ring, and rows 1 to 8 are four rings two pixels each, so row y
  // falls in ring (y + 1) / 2; for example row 8 gives 9 / 2 = 4.
  const int ringOfRow[] = {0, 1, 1, 2, 2, 3, 3, 4, 4};
  for (int y = 0; y < 9; ++y) EXPECT_EQ(At(300, y), rings[ringOfRow[y]]) << "top edge, row " << y;
  EXPECT_EQ(At(0, 259), rings[0]);
  EXPECT_EQ(At(300, 9), Background);
  EXPECT_EQ(At(300, 10), Background);
  EXPECT_EQ(At(300, 259), Background);
  // (2, 2) lies in a corner of the image, outside the hexagon.
  EXPECT_EQ(At(2, 2), Background) << "outside the hexagon nothing is painted";
  EXPECT_EQ(Innermost, QColor(rings[4]));
}

}  // namespace
