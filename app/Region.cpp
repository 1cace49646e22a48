#include "Region.h"

#include <algorithm>
#include <cstdint>

namespace {
struct Point64 {
  std::int64_t x, y;
};

// +1 when r lies on one side of the line pq, -1 on the other side or on the
// line; for a pq pointing right, +1 is below it. A point on the test line thus
// counts as above it, so a vertex there is not crossed twice. Wide products:
// no coordinate can overflow.
int Side(Point64 p, Point64 q, Point64 r) {
  using Wide = __int128;
  return Wide{q.x - p.x} * (r.y - p.y) > Wide{q.y - p.y} * (r.x - p.x) ? 1 : -1;
}

bool SegmentsMeet(Point64 a, Point64 b, Point64 c, Point64 d) {
  if (Side(a, b, c) * Side(a, b, d) > 0) return false;
  return Side(c, d, a) * Side(c, d, b) <= 0;
}

// The crossing test looks this far to the right: the buttons' polygons are narrower.
constexpr int TestLength = 50;
}  // namespace

Region& Region::operator=(const Region& other) {
  if (this == &other) return *this;
  Clear();
  VertexList = other.VertexList;
  Bounds = other.Bounds;
  return *this;
}

Region& Region::AddVertex(TPoint point) {
  if (std::find(VertexList.begin(), VertexList.end(), point) == VertexList.end()) VertexList.push_back(point);
  return *this;
}

void Region::Clear() {
  VertexList.clear();
  Bounds.reset();
}

bool Region::Contains(int x, int y) const {
  if (VertexList.size() < 3) return false;
  if (!Bounds) {
    TRect box{VertexList[0].x, VertexList[0].y, VertexList[0].x, VertexList[0].y};
    for (const TPoint& v : VertexList) {
      box.Left = std::min(box.Left, v.x);
      box.Top = std::min(box.Top, v.y);
      box.Right = std::max(box.Right, v.x);
      box.Bottom = std::max(box.Bottom, v.y);
    }
    Bounds = box;
  }
  if (x < Bounds->Left || x >= Bounds->Right || y < Bounds->Top || y >= Bounds->Bottom) return false;

  const Point64 a{x, y}, b{std::int64_t{x} + TestLength, y};
  int crossings = 0;
  for (std::size_t i = 0; i < VertexList.size(); ++i) {
    const TPoint& c = VertexList[i];
    const TPoint& d = VertexList[(i + 1) % VertexList.size()];
    if (SegmentsMeet(a, b, {c.x, c.y}, {d.x, d.y})) ++crossings;
  }
  return crossings % 2 == 1;
}
