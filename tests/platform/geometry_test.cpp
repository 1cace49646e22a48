/*
 * Checks UnionRect with both argument orders, so the result cannot depend on order. A rect of zero
 * width or height contributes nothing, and two all-zero rects give zero. Otherwise the union spans
 * both, negative corners included.
 */
#include <gtest/gtest.h>

#include "Geometry.h"

namespace {

struct UnionCase {
  TRect a, b, expected;
};

class UnionRectTest : public testing::TestWithParam<UnionCase> {};

TEST_P(UnionRectTest, EmptyContributesNothing) {
  const auto& c = GetParam();
  EXPECT_EQ(UnionRect(c.a, c.b), c.expected);
  EXPECT_EQ(UnionRect(c.b, c.a), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnionRectTest,
    testing::Values(UnionCase{{0, 0, 0, 0}, {10, 20, 40, 47}, {10, 20, 40, 47}},
                    UnionCase{{5, 5, 5, 90}, {10, 20, 40, 47}, {10, 20, 40, 47}},  // no width
                    UnionCase{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
                    UnionCase{{0, 0, 10, 10}, {20, 30, 25, 35}, {0, 0, 25, 35}},
                    UnionCase{{-5, -5, 1, 1}, {0, 0, 3, 3}, {-5, -5, 3, 3}}));

}  // namespace
