/*
 * Checks how a stored window size becomes one of the steps 512x384, 640x480, 800x600 and 1024x768
 * for a given screen, and which corner size each width gets.
 */
#include <gtest/gtest.h>

#include "PrintWindowSize.h"
#include "WindowSizes.h"

namespace {

struct FitCase {
  TWindowSize Stored;
  TWindowSize Screen;
  TWindowSize Expected;
};

// Names each case in failure output by its stored size and its screen.
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.Stored.Width << "x" << c.Stored.Height << " on " << c.Screen.Width << "x" << c.Screen.Height;
}

class FitWindowSizeTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitWindowSizeTest, OpensWithAStepThatFits) {
  const FitCase& c = GetParam();
  // The stored step is kept when it fits the screen; otherwise the largest step that fits is
  // taken, with 512x384 as the floor. For example, 1024x768 on a 1024x700 screen gives 800x600,
  // and on a 320x240 screen gives 512x384.
  EXPECT_EQ(FitWindowSize(c.Stored, c.Screen), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FitWindowSizeTest,
    testing::Values(
        // Stored steps that fit stay as they are.
        FitCase{{512, 384}, {1280, 1024}, {512, 384}}, FitCase{{640, 480}, {1280, 1024}, {640, 480}},
        FitCase{{800, 600}, {800, 600}, {800, 600}}, FitCase{{1024, 768}, {1024, 768}, {1024, 768}},
        // The first start asks for the whole screen.
        FitCase{{1280, 1024}, {1280, 1024}, {1024, 768}}, FitCase{{1366, 768}, {1366, 768}, {1024, 768}},
        FitCase{{1280, 720}, {1280, 720}, {800, 600}}, FitCase{{800, 600}, {800, 600}, {800, 600}},
        // Hand-edited or stale values.
        FitCase{{700, 500}, {1280, 1024}, {1024, 768}}, FitCase{{640, 600}, {1280, 1024}, {1024, 768}},
        FitCase{{0, 0}, {1280, 1024}, {1024, 768}}, FitCase{{-512, -384}, {1280, 1024}, {1024, 768}},
        FitCase{{1024, 768}, {800, 600}, {800, 600}}, FitCase{{1024, 768}, {1024, 700}, {800, 600}},
        // A screen smaller than every step still gets the smallest.
        FitCase{{1024, 768}, {320, 240}, {512, 384}}));

TEST(WindowSizes, CornerFollowsTheWidth) {
  // A width that is not a step, such as 700 or 0, gets the corner of the smallest step.
  const std::pair<int, int> corners[] = {{512, 19}, {640, 24}, {800, 30}, {1024, 38}, {700, 19}, {0, 19}};
  for (const auto& [width, corner] : corners) EXPECT_EQ(CornerSize(width), corner) << width;
}

}  // namespace
