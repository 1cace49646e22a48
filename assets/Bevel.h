#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

// The shading every picture of the game shares: light from the upper left,
// bevelled rims on convex outlines, a soft gloss on raised faces.
inline const QPointF TowardsLight(-0.6, -0.8);

double Dot(QPointF a, QPointF b);
QPointF Centre(const QPolygonF& polygon);
// Unit normal of the edge from a to b, pointing away from the centre.
QPointF OutwardNormal(QPointF a, QPointF b, QPointF centre);
// The polygon with every edge moved inwards by depth (convex polygons only).
QPolygonF Inset(const QPolygonF& polygon, double depth);
QPainterPath PathOf(const QPolygonF& polygon);
// The four corners of a rectangle (QPolygonF's own conversion repeats the first).
QPolygonF Corners(const QRectF& r);
// A flat-topped hexagon through the given bounds: corners at a quarter and
// three quarters of the width, and at half the height.
QPolygonF FlatHexagon(const QRectF& bounds);

// The rim between the outline and the inset face, one facet per edge, each
// shaded by how squarely it faces the light. raised false turns the rim into
// the sloping wall of a well.
void PaintRim(QPainter& painter, const QPolygonF& outer, const QPolygonF& inner, QColor base,
              bool raised, double contrast);
// A linear gradient across the polygon's bounds, bright towards the light.
QLinearGradient LitGradient(const QPolygonF& polygon, QColor bright, QColor dim);
// A white sheen on the lit side of the face, clipped to it.
void PaintGloss(QPainter& painter, const QPolygonF& face, double strength);

// A transparent picture being painted, antialiased; Done ends the painting
// and hands the picture over.
struct Canvas {
  explicit Canvas(QSize size);
  QImage Done();
  QImage Image;
  QPainter Painter;
};
