#pragma once

// Integer points and rectangles in pixels. A rectangle's right and bottom edges
// lie outside it, as everywhere in the window system the games were made for.
struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  // No width or no height: such a rectangle covers no pixel.
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// The smallest rectangle holding both; an empty rectangle contributes nothing,
// so the union of (0, 0, 0, 0) and a cell is that cell.
TRect UnionRect(const TRect& a, const TRect& b);
