/*
 * Geometry and shading helpers shared by the picture code, together with the Canvas all pictures
 * are painted on. Inset and PaintRim work as a pair: the inset polygon keeps the outline's corner
 * count and order, so facet i of a rim is the band between edge i of the outline and edge i of the
 * face. The normals and insets work from the vertex average, and that only lies inside convex
 * outlines.
 */
#include "Bevel.h"

#include <QRadialGradient>
#include <algorithm>
#include <cmath>

double Dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

QPointF Centre(const QPolygonF& polygon) {
  QPointF sum;
  for (const auto& p : polygon) sum += p;
  // This is the mean of the corners, not the area centroid. It is enough to tell inside from
  // outside on a convex polygon.
  return sum / polygon.size();
}

QPointF OutwardNormal(QPointF a, QPointF b, QPointF centre) {
  const QPointF d = b - a;
  // The edge direction is turned a quarter turn and made unit length. The sign test against a -
  // centre then flips it to point away from the centre.
  QPointF n(d.y(), -d.x());
  n /= std::hypot(n.x(), n.y());
  return Dot(n, a - centre) < 0 ? -n : n;
}

QPolygonF Inset(const QPolygonF& polygon, double depth) {
  const QPointF centre = Centre(polygon);
  const auto count = polygon.size();
  QPolygonF inset;
  for (qsizetype i = 0; i < count; ++i) {
    const QPointF prev = polygon[(i + count - 1) % count], here = polygon[i],
                  next = polygon[(i + 1) % count];
    const QPointF n1 = OutwardNormal(prev, here, centre), n2 = OutwardNormal(here, next, centre);
    // The corner moves along the bisector, far enough to keep both edges at depth.
    const QPointF bisector = n1 + n2;
    // Moving along n1 + n2 by depth / (1 + n1·n2) puts the corner depth away from both edges. Its
    // projection on n1 is depth * (1 + n1·n2) / (1 + n1·n2). At a square corner n1·n2 = 0, so the
    // corner moves depth along both axes. A negative depth grows the polygon.
    inset << here - bisector * (depth / (1.0 + Dot(n1, n2)));
  }
  return inset;
}

QPainterPath PathOf(const QPolygonF& polygon) {
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

QPolygonF Corners(const QRectF& r) { return {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}; }

QPolygonF FlatHexagon(const QRectF& r) {
  const double q = r.width() / 4, m = r.top() + r.height() / 2;
  return {{r.left() + q, r.top()},     {r.right() - q, r.top()},    {r.right(), m},
          {r.right() - q, r.bottom()}, {r.left() + q, r.bottom()}, {r.left(), m}};
}

void PaintRim(QPainter& painter, const QPolygonF& outer, const QPolygonF& inner, QColor base,
              bool raised, double contrast) {
  const QPointF centre = Centre(outer);
  for (qsizetype i = 0; i < outer.size(); ++i) {
    const auto j = (i + 1) % outer.size();
    // Both vectors are unit length, so lit runs from -1 to 1. For an edge facing left, lit is 0.6,
    // and with contrast 75 the facet is lighter(145).
    double lit = Dot(OutwardNormal(outer[i], outer[j], centre), TowardsLight);
    if (!raised) lit = -lit;
    const QColor shade = lit > 0 ? base.lighter(100 + static_cast<int>(lit * contrast))
                                 : base.darker(100 + static_cast<int>(-lit * contrast));
    painter.setBrush(shade);
    // A pen of the facet's own colour closes the hairline seams between neighbouring facets.
    painter.setPen(QPen(shade, 0.6));
    painter.drawPolygon(QPolygonF{outer[i], outer[j], inner[j], inner[i]});
  }
}

QLinearGradient LitGradient(const QPolygonF& polygon, QColor bright, QColor dim) {
  const QRectF r = polygon.boundingRect();
  // Pulling both ends in by a fifth of the width makes the gradient run more steeply than the
  // diagonal. The first colour lies at the upper left, towards the light.
  QLinearGradient gradient(r.topLeft() + QPointF(r.width() * 0.2, 0),
                           r.bottomRight() - QPointF(r.width() * 0.2, 0));
  gradient.setColorAt(0, bright);
  gradient.setColorAt(1, dim);
  return gradient;
}

void PaintGloss(QPainter& painter, const QPolygonF& face, double strength) {
  const QRectF r = face.boundingRect();
  const QPointF spot = Centre(face) + QPointF(-r.width() * 0.18, -r.height() * 0.2);
  QRadialGradient gloss(spot, std::max(r.width(), r.height()) * 0.45);
  // The alpha scales with strength. For example, strength 0.35 gives 70 at the spot.
  gloss.setColorAt(0, QColor(255, 255, 255, static_cast<int>(200 * strength)));
  gloss.setColorAt(0.45, QColor(255, 255, 255, static_cast<int>(70 * strength)));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  painter.save();
  painter.setClipPath(PathOf(face), Qt::IntersectClip);
  painter.fillRect(r.adjusted(-2, -2, 2, 2), gloss);
  painter.restore();
}

namespace {
QImage Cleared(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage is uninitialised, so it must be cleared before anything is painted on it.
  image.fill(Qt::transparent);
  return image;
}
}  // namespace

// Image is declared before Painter, so it is built first and the painter can begin on it here.
Canvas::Canvas(QSize size) : Image(Cleared(size)), Painter(&Image) {
  Painter.setRenderHint(QPainter::Antialiasing);
}

QImage Canvas::Done() {
  // The painter must end before the image is read. The conversion turns the premultiplied working
  // format into straight ARGB.
  Painter.end();
  return Image.convertToFormat(QImage::Format_ARGB32);
}
