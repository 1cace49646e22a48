#pragma once

#include <QColor>
#include <QImage>

#include "WindowLayout.h"

// The shaded border of the hexagonal window: five rings along the inside of
// its edges, each lighter than the one outside it.

// Turns (x, y) by angle about the origin (clockwise on the screen), then moves
// it by (dx, dy); the results are kept in single precision.
void RotatePoint(float& x, float& y, float angle, float dx, float dy);

// The corners' offsets into the hexagon that move each edge i pixels inward,
// truncated.
std::array<TPoint, 6> FrameInsetOffsets(int i);

inline const QColor FrameStartColour(255, 191, 109);

// Paints the rings onto image (window coordinates) and returns the colour of
// the innermost ring, the brush the window's overlay text stands on.
QColor DrawHexFrame(QImage& image, const THexagon& hexagon);
