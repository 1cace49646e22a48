/*
 * Checks the name list's scroll arithmetic. A page click moves the top index by four, clamped to
 * 0..count-5 so that five rows stay filled. The scroll thumb runs from 16 at index 0 to 92 at
 * index count-5, and a thumb position maps to the nearest index step.
 */
#include <gtest/gtest.h>

#include "NameListScroll.h"

namespace {

struct PageCase {
  int index;
  int count;
  bool down;
  int expected;
};

class ListPageTest : public testing::TestWithParam<PageCase> {};

TEST_P(ListPageTest, MovesFourNamesWithinTheList) {
  const PageCase& c = GetParam();
  EXPECT_EQ(zolm::ListPage(c.index, c.count, c.down), c.expected);
}

// Paging down from 13 gives 17, which is clamped to 15 for twenty names; with six names the last
// top index is 1.
INSTANTIATE_TEST_SUITE_P(Clicks, ListPageTest,
                         testing::Values(PageCase{0, 20, true, 4}, PageCase{4, 20, false, 0}, PageCase{2, 20, false, 0},
                                         PageCase{13, 20, true, 15}, PageCase{15, 20, true, 15},
                                         PageCase{0, 6, true, 1}, PageCase{1, 6, false, 0}));

struct ThumbCase {
  double thumb;
  int count;
  int index;
};

class ListThumbTest : public testing::TestWithParam<ThumbCase> {};

TEST_P(ListThumbTest, DraggingTheThumbPicksTheNearestIndex) {
  const ThumbCase& c = GetParam();
  EXPECT_EQ(zolm::ListIndexOfThumb(c.thumb, c.count), c.index);
}

// With twenty names a step is 76/15 units, so 54 lies 38 units down at index 7.5 and rounds up to
// 8, while 53.9 gives 7; positions outside 16..92 clamp to the ends.
INSTANTIATE_TEST_SUITE_P(Drags, ListThumbTest,
                         testing::Values(ThumbCase{16, 20, 0}, ThumbCase{92, 20, 15}, ThumbCase{10, 20, 0},
                                         ThumbCase{120, 20, 15}, ThumbCase{54, 20, 8}, ThumbCase{53.9, 20, 7},
                                         ThumbCase{53, 6, 0}, ThumbCase{54, 6, 1}, ThumbCase{92, 101, 96}));

TEST(ListThumb, SitsAtItsEndsForTheFirstAndLastIndex) {
  for (int count : {6, 20, 101}) {
    EXPECT_DOUBLE_EQ(zolm::ListThumbOfIndex(0, count), 16) << count;
    EXPECT_DOUBLE_EQ(zolm::ListThumbOfIndex(count - 5, count), 92) << count;
    // Every top index must survive the trip to a thumb position and back unchanged.
    for (int index = 0; index <= count - 5; ++index)
      EXPECT_EQ(zolm::ListIndexOfThumb(zolm::ListThumbOfIndex(index, count), count), index) << count;
  }
}

}  // namespace
