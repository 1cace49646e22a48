#pragma once

#include <optional>
#include <vector>

#include "Geometry.h"

// A polygon in integer pixels that answers whether a point lies inside it:
// the hit area of a picture button.
class Region {
 public:
  Region() = default;
  Region(const Region& other) { *this = other; }
  Region& operator=(const Region& other);

  // Appends the point unless it is already a vertex. Add every vertex before
  // the first Contains: the bounding rectangle is kept from then on.
  Region& AddVertex(TPoint point);
  void Clear();
  const std::vector<TPoint>& Vertices() const { return VertexList; }

  // Inside the bounding rectangle (right and bottom edges outside) and an odd
  // number of edges crossed by the 50-pixel segment from the point to the right.
  bool Contains(int x, int y) const;

 private:
  std::vector<TPoint> VertexList;
  mutable std::optional<TRect> Bounds;
};
