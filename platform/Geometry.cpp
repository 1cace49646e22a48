/*
 * Joins two rectangles into their bounding box, treating an empty rectangle as no rectangle at
 * all.
 */
#include "Geometry.h"

#include <algorithm>

TRect UnionRect(const TRect& a, const TRect& b) {
  if (a.IsEmpty()) return b.IsEmpty() ? TRect{} : b;
  if (b.IsEmpty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}
