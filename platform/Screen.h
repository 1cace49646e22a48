#pragma once

#include <functional>

namespace platform {

// Bits per pixel of the primary screen.
int ScreenColourDepth();
// The primary screen's size in pixels.
int ScreenWidth();
int ScreenHeight();

// Test seam: answers ScreenColourDepth instead of the screen (nullptr restores it).
void SetColourDepthSource(std::function<int()> source);

}  // namespace platform
