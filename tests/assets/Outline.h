#pragma once

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

// A convex outline in picture pixels, corner coordinates.
using Outline = std::vector<QPointF>;

// Signed distance from a convex outline: positive inside, negative outside.
inline double DepthInside(const Outline& outline, QPointF p) {
  QPointF centre;
  for (const auto& c : outline) centre += c;
  centre /= static_cast<double>(outline.size());
  double depth = 1e9;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    auto side = [&](QPointF q) {
      return (d.x() * (q.y() - a.y()) - d.y() * (q.x() - a.x())) / length;
    };
    depth = std::min(depth, side(centre) > 0 ? side(p) : -side(p));
  }
  return depth;
}
