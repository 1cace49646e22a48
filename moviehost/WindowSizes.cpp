/*
 * Steps a window between the fixed WindowSizes by finding its current width in that table, and
 * takes the corner size and the opening size from the same table.
 */
#include "WindowSizes.h"

#include <algorithm>
#include <ranges>

namespace {
bool Fits(TWindowSize size, TWindowSize screen) {
  return size.Width <= screen.Width && size.Height <= screen.Height;
}

// The step of that width, or end.
auto StepOf(int width) {
  return std::ranges::find(WindowSizes, width, &TWindowSize::Width);
}
}  // namespace

int CornerSize(int width) {
  // One corner size per step, in the order of WindowSizes: a window 800 wide is step 2 and gets
  // 30.
  constexpr std::array<int, WindowSizes.size()> Corners{19, 24, 30, 38};
  const auto step = StepOf(width);
  // A width that is not one of the steps gets the smallest corner, 19.
  return step == WindowSizes.end() ? Corners.front() : Corners[step - WindowSizes.begin()];
}

std::optional<TWindowSize> GrowSize(int width, TWindowSize screen) {
  const auto step = StepOf(width);
  // Growing needs a known step, a larger step and room: at width 640 this gives 800×600 on a
  // 1024×768 screen, and nothing on a 700×500 screen.
  if (step == WindowSizes.end() || step + 1 == WindowSizes.end() || !Fits(step[1], screen)) return std::nullopt;
  return step[1];
}

std::optional<TWindowSize> ShrinkSize(int width) {
  const auto step = StepOf(width);
  if (step == WindowSizes.end() || step == WindowSizes.begin()) return std::nullopt;
  return step[-1];
}

TWindowSize FitWindowSize(TWindowSize stored, TWindowSize screen) {
  if (std::ranges::find(WindowSizes, stored) != WindowSizes.end() && Fits(stored, screen)) return stored;
  // The search runs from the largest size down, so a stored 1024×768 on an 800×600 screen becomes
  // 800×600.
  const auto largest = WindowSizes | std::views::reverse;
  const auto fitting = std::ranges::find_if(largest, [&](TWindowSize s) { return Fits(s, screen); });
  return fitting == largest.end() ? WindowSizes.front() : *fitting;
}
