#include "CellArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace {

// The light falls from the upper left, as on the rest of the window.
const QPointF TowardsLight = QPointF(-0.6, -0.8);

double Dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

QPointF Centre(const QPolygonF& polygon) {
  QPointF sum;
  for (const auto& p : polygon) sum += p;
  return sum / polygon.size();
}

// Unit normal of the edge from a to b, pointing away from the centre.
QPointF OutwardNormal(QPointF a, QPointF b, QPointF centre) {
  const QPointF d = b - a;
  QPointF n(d.y(), -d.x());
  n /= std::hypot(n.x(), n.y());
  return Dot(n, a - centre) < 0 ? -n : n;
}

// The polygon with every edge moved inwards by depth (convex polygons only).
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

// The rim between the outline and the inset face, one facet per edge, each
// shaded by how squarely it faces the light. raised false turns the rim into
// the sloping wall of a well.
void PaintRim(QPainter& painter, const QPolygonF& outer, const QPolygonF& inner, QColor base,
              bool raised, double contrast) {
  const QPointF centre = Centre(outer);
  for (qsizetype i = 0; i < outer.size(); ++i) {
    const auto j = (i + 1) % outer.size();
    double lit = Dot(OutwardNormal(outer[i], outer[j], centre), TowardsLight);
    if (!raised) lit = -lit;
    const QColor shade = lit > 0 ? base.lighter(100 + static_cast<int>(lit * contrast))
                                 : base.darker(100 + static_cast<int>(-lit * contrast));
    painter.setBrush(shade);
    painter.setPen(QPen(shade, 0.6));
    painter.drawPolygon(QPolygonF{outer[i], outer[j], inner[j], inner[i]});
  }
}

// A linear gradient across the polygon's bounds, bright towards the light.
QLinearGradient LitGradient(const QPolygonF& polygon, QColor bright, QColor dim) {
  const QRectF r = polygon.boundingRect();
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
  gloss.setColorAt(0, QColor(255, 255, 255, static_cast<int>(200 * strength)));
  gloss.setColorAt(0.45, QColor(255, 255, 255, static_cast<int>(70 * strength)));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setClipPath(PathOf(face));
  painter.fillRect(r.adjusted(-2, -2, 2, 2), gloss);
  painter.setClipping(false);
}

// A four-pointed glint, as light catching a cut stone.
void PaintGlint(QPainter& painter, QPointF at, double radius) {
  QPainterPath star;
  const double waist = radius * 0.18;
  star.moveTo(at + QPointF(0, -radius));
  star.quadTo(at + QPointF(waist, -waist), at + QPointF(radius, 0));
  star.quadTo(at + QPointF(waist, waist), at + QPointF(0, radius));
  star.quadTo(at + QPointF(-waist, waist), at + QPointF(-radius, 0));
  star.quadTo(at + QPointF(-waist, -waist), at + QPointF(0, -radius));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 235));
  painter.drawPath(star);
}

void PaintFilled(QPainter& painter, const QPolygonF& outline, QColor base, double bevel) {
  const QPolygonF face = Inset(outline, bevel);
  PaintRim(painter, outline, face, base, true, 70);
  painter.setPen(Qt::NoPen);
  painter.setBrush(LitGradient(face, base.lighter(125), base.darker(118)));
  painter.drawPolygon(face);
  PaintGloss(painter, face, 0.8);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(base.lighter(150), 0.8));
  painter.drawPolygon(Inset(face, 0.4));
}

void PaintEmpty(QPainter& painter, const QPolygonF& outline, QColor base, double bevel) {
  const QPolygonF floor = Inset(outline, bevel * 0.6);
  PaintRim(painter, outline, floor, base, false, 32);
  painter.setPen(Qt::NoPen);
  painter.setBrush(LitGradient(floor, base.darker(108), base.lighter(106)));
  painter.drawPolygon(floor);
}

void PaintHighlight(QPainter& painter, const QPolygonF& outline, QColor base, double bevel) {
  const QPolygonF face = Inset(outline, bevel);
  PaintRim(painter, outline, face, base, true, 35);
  const QRectF r = face.boundingRect();
  QRadialGradient glow(Centre(face), std::max(r.width(), r.height()) * 0.62);
  glow.setColorAt(0, QColor(255, 255, 255));
  glow.setColorAt(0.35, QColor(255, 250, 225));
  glow.setColorAt(0.8, base.lighter(118));
  glow.setColorAt(1, base);
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawPolygon(face);
  PaintGlint(painter, Centre(face), std::min(r.width(), r.height()) * 0.42);
}

// Opaque inside the outline, transparent outside, antialiased along it.
QImage Coverage(QSize size, const QPolygonF& outline) {
  QImage mask(size, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPolygon(outline);
  return mask;
}

}  // namespace

QImage PaintCell(QSize size, const QPolygonF& outline, CellLook look, QColor base) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // Opaque underneath, so that seams between the painted facets never let the
  // board show through; the outline alone decides the transparency.
  image.fill(base);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double bevel = std::clamp(std::min(size.width(), size.height()) / 8.0, 2.0, 3.5);
    switch (look) {
      case CellLook::Filled:
        PaintFilled(painter, outline, base, bevel);
        break;
      case CellLook::Empty:
        PaintEmpty(painter, outline, base, bevel);
        break;
      case CellLook::Highlight:
        PaintHighlight(painter, outline, base, bevel);
        break;
    }
    // A crisp, dark edge just inside the outline.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(base.darker(look == CellLook::Empty ? 150 : 260), 2.0));
    painter.drawPolygon(outline);
    // Cut everything to the outline: outside it the cell is fully transparent.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, Coverage(size, outline));
  }
  return image.convertToFormat(QImage::Format_ARGB32);
}
