/*
 * Paints the hexagonal window's border as five nested rings. Each ring is clipped to the gap
 * between two copies of the hexagon moved inward, and the brush gets lighter for each ring.
 */
#include "HexFrame.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

void RotatePoint(float& x, float& y, float angle, float dx, float dy) {
  const double c = std::cos(static_cast<double>(angle)), s = std::sin(static_cast<double>(angle));
  const double ox = x, oy = y;
  x = static_cast<float>(ox * c - oy * s + dx);
  y = static_cast<float>(ox * s + oy * c + dy);
}

// Moving an edge i pixels inward shifts its corner by 2i/√3, and each corner's shift is the
// previous one turned by 60 degrees. For i = 3, the first offset is (1, 3) after truncation toward
// zero.
std::array<TPoint, 6> FrameInsetOffsets(int i) {
  const float angle = static_cast<float>(M_PI / 3);
  float fx = static_cast<float>(i / std::sqrt(3.0)), fy = static_cast<float>(i);
  std::array<TPoint, 6> offsets;
  offsets[0] = {static_cast<int>(fx), static_cast<int>(fy)};
  for (int k = 1; k < 6; ++k) {
    RotatePoint(fx, fy, angle, 0, 0);
    offsets[k] = {static_cast<int>(fx), static_cast<int>(fy)};
  }
  return offsets;
}

namespace {
QRegion PolygonRegion(const THexagon& hexagon, const std::array<TPoint, 6>& offsets) {
  QPolygon polygon;
  for (int k = 0; k < 6; ++k) polygon << QPoint(hexagon[k].x + offsets[k].x, hexagon[k].y + offsets[k].y);
  return QRegion(polygon, Qt::OddEvenFill);
}
}  // namespace

QColor DrawHexFrame(QImage& image, const THexagon& hexagon) {
  QColor brush = FrameStartColour;
  QRegion outer = PolygonRegion(hexagon, {});
  QPainter painter(&image);
  // The insets are 1, 3, 5, 7 and 9 pixels, so the first ring is 1 pixel wide and the others are
  // 2.
  for (int i = 1; i <= 9; i += 2) {
    const QRegion inner = PolygonRegion(hexagon, FrameInsetOffsets(i));
    // Green and blue rise by 9 per ring, so starting from (255, 191, 109) the returned innermost
    // colour is (255, 236, 154).
    brush.setRgb(brush.red(), brush.green() + 9, brush.blue() + 9);
    painter.setClipRegion(outer.subtracted(inner));
    painter.fillRect(image.rect(), brush);
    outer = inner;
  }
  return brush;
}
