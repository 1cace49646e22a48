/*
 * Tests Region, a polygon built vertex by vertex. Its Contains counts edge crossings along a test
 * segment that reaches 50 pixels to the right of the point. Points on the left and top edges count
 * as inside, and points on the right and bottom edges as outside. The bounds taken by the first
 * Contains stay until Clear.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Region.h"

namespace {

// Adds the corners in order. AddVertex returns the region, so the calls can chain.
Region Polygon(std::initializer_list<TPoint> corners) {
  Region region;
  for (const TPoint& corner : corners) region.AddVertex(corner);
  return region;
}

struct HitCase {
  const char* Shape;
  int X, Y;
  bool Inside;
};

class RegionHits : public testing::TestWithParam<HitCase> {};

TEST_P(RegionHits, AnswerAsTheCrossingsSay) {
  const HitCase& c = GetParam();
  const Region diamond = Polygon({{0, 24}, {24, 48}, {48, 24}, {24, 0}});
  const Region wide = Polygon({{0, 0}, {100, 0}, {100, 10}, {0, 10}});
  // Picks one of two fixed polygons: a diamond inside a 48-pixel square, or a 100 by 10 rectangle.
  const Region& region = std::string(c.Shape) == "diamond" ? diamond : wide;
  EXPECT_EQ(region.Contains(c.X, c.Y), c.Inside) << c.Shape << " " << c.X << "," << c.Y;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegionHits,
    testing::Values(HitCase{"diamond", 24, 24, true}, HitCase{"diamond", 2, 2, false},
                    HitCase{"diamond", 48, 24, false},  // the bounding rectangle's right edge is outside
                    HitCase{"diamond", 0, 24, true}, HitCase{"diamond", 24, 0, true},
                    HitCase{"diamond", 24, 48, false}, HitCase{"diamond", 40, 40, false},
                    // The test segment reaches 50 pixels: further left, no crossing.
                    HitCase{"wide", 49, 5, false}, HitCase{"wide", 50, 5, true}, HitCase{"wide", 99, 9, true},
                    HitCase{"wide", 100, 5, false}, HitCase{"wide", 60, -1, false}));

TEST(RegionTest, FewerThanThreeVerticesContainNothing) {
  EXPECT_FALSE(Region().Contains(0, 0));
  EXPECT_FALSE(Polygon({{0, 0}, {10, 10}}).Contains(5, 5));
}

TEST(RegionTest, AnEqualVertexIsAddedOnce) {
  Region region;
  // The repeated (5, 5), coming right after itself, is dropped.
  region.AddVertex({5, 5}).AddVertex({5, 5}).AddVertex({6, 5});
  EXPECT_EQ(region.Vertices(), (std::vector<TPoint>{{5, 5}, {6, 5}}));
}

TEST(RegionTest, TheBoundsOfTheFirstTestAreKept) {
  Region region = Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  // (15, 5) lies right of the first square. The bounds taken at that first call stay, so adding
  // (20, 5) still leaves it outside until Clear resets them.
  EXPECT_FALSE(region.Contains(15, 5));
  region.AddVertex({20, 5});
  EXPECT_FALSE(region.Contains(15, 5));
  region.Clear();
  region.AddVertex({0, 0}).AddVertex({20, 0}).AddVertex({20, 10}).AddVertex({0, 10});
  EXPECT_TRUE(region.Contains(15, 5));
}

TEST(RegionTest, ACopyKeepsItsAnswersWhenTheSourceIsCleared) {
  Region source = Polygon({{0, 24}, {24, 48}, {48, 24}, {24, 0}});
  Region copy;
  // Assignment copies the vertices, so clearing the source leaves the copy's answers intact.
  copy = source;
  source.Clear();
  EXPECT_TRUE(copy.Contains(24, 24));
  EXPECT_FALSE(source.Contains(24, 24));
  EXPECT_EQ(copy.Vertices().size(), 4u);
}

TEST(RegionTest, ExtremeCoordinatesDoNotOverflow) {
  const Region region = Polygon({{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}});
  // INT_MAX - 1 lies within 50 pixels of the right edge.
  EXPECT_TRUE(region.Contains(INT_MAX - 1, 0));
  EXPECT_FALSE(region.Contains(0, 0));  // more than 50 pixels left of the right edge
}

}  // namespace
