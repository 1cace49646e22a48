#pragma once

#include <functional>

#include "Geometry.h"

namespace platform {

// The cursor position in screen coordinates.
TPoint GetCursorPos();
// Whether the left mouse button is held now.
bool IsLeftButtonDown();

// Test seams: answer instead of the window system (nullptr restores it).
void SetCursorPosSource(std::function<TPoint()> source);
void SetLeftButtonSource(std::function<bool()> source);

}  // namespace platform
