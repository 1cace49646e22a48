#include "CellArt.h"

#include <QRadialGradient>
#include <algorithm>

#include "Bevel.h"

namespace {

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

// Opaque inside the polygon, transparent outside, antialiased along it.
QImage Coverage(QSize size, const QPolygonF& polygon) {
  QImage mask(size, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPolygon(polygon);
  return mask;
}

// Everything outside the polygon becomes transparent, antialiased along it.
void CutTo(QImage& image, const QPolygonF& polygon) {
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.drawImage(0, 0, Coverage(image.size(), polygon));
}

// The board clips each cell to corners on its own pixel lattice, up to a pixel
// off the outline; the picture stays opaque that far and more past it, so that
// the clip alone decides where the cell ends.
constexpr double OpaqueMargin = 2.5;

}  // namespace

QImage PaintCell(QSize size, const QPolygonF& outline, CellLook look, QColor base) {
  const QColor edge = base.darker(look == CellLook::Empty ? 150 : 260);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // The dark edge runs on past the outline; inside it the base lies opaque
  // underneath, so that seams between the painted facets never let the board
  // show through.
  image.fill(edge);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(base);
    painter.drawPolygon(outline);
    // The board's cells are at most 30 pixels; larger ones (icons) keep the proportions.
    const double side = std::min(size.width(), size.height());
    const double bevel = std::max(side / 8.0, 2.0);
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
    // A crisp, dark edge along the outline.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(edge, std::max(side / 14, 2.0)));
    painter.drawPolygon(outline);
  }
  CutTo(image, Inset(outline, -OpaqueMargin));
  return image.convertToFormat(QImage::Format_ARGB32);
}

QImage PaintCutCell(QSize size, const QPolygonF& outline, CellLook look, QColor base) {
  QImage image = PaintCell(size, outline, look, base).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  CutTo(image, outline);
  return image.convertToFormat(QImage::Format_ARGB32);
}
