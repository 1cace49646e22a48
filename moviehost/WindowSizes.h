#pragma once

#include <array>
#include <optional>

// The window sizes the host steps between, and the corners of its rounded shape.
struct TWindowSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TWindowSize&, const TWindowSize&) = default;
};

inline constexpr std::array<TWindowSize, 4> WindowSizes{{{512, 384}, {640, 480}, {800, 600}, {1024, 768}}};

// The corner ellipse's width and height for a window of that width.
int CornerSize(int width);

// The next larger size, when the window has one of the sizes and the next one
// fits the screen.
std::optional<TWindowSize> GrowSize(int width, TWindowSize screen);
// The next smaller size, when the window has one of the sizes.
std::optional<TWindowSize> ShrinkSize(int width);

// A stored size as the window may open with it: one of the sizes that fits the
// screen, else the largest size that fits (the smallest when none does).
TWindowSize FitWindowSize(TWindowSize stored, TWindowSize screen);
