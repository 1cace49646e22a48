/*
 * Builds the button symbols as filled outlines in a 24-unit box, so each can be painted with a
 * single fill. Open lines and arcs are first turned into filled shapes by Stroked, then pieces are
 * joined with united or cut with subtracted, and most results pass through simplified so they come
 * out as one clean outline. The two-part pictures return body and detail separately so they can be
 * painted in two colours. PlaceGlyph is the step that maps any of these boxes onto a real
 * rectangle.
 */
#include "Glyphs.h"

#include <QFont>
#include <QPainterPathStroker>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace {

QPainterPath RoundedRect(QRectF r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(points));
  path.closeSubpath();
  return path;
}

// Angles run counter-clockwise from the positive x axis, with y negated because screen y grows
// downward. This is the same convention as QPainterPath's arc angles, so a point from here lands
// on an arc drawn with the same angle. For example, 90° at radius 7.5 about (12, 12.5) gives (12,
// 5).
QPointF OnCircle(QPointF centre, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return centre + QPointF(std::cos(a), -std::sin(a)) * radius;
}

}  // namespace

QPainterPath Stroked(const QPainterPath& path, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  // simplified merges the parts of the stroke that overlap, such as the crossing of CloseGlyph's
  // two lines, so later unions and subtractions work on one outline.
  return stroker.createStroke(path).simplified();
}

QPainterPath NewGameGlyph() {
  const QPointF centre(12, 12.5);
  const double radius = 7.5;
  QPainterPath arc;
  arc.arcMoveTo(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), 80);
  // The arc starts at 80° and sweeps 290° counter-clockwise to 10°, which leaves a 70° gap between
  // 10° and 80°.
  arc.arcTo(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), 80, 290);
  QPainterPath glyph = Stroked(arc, 3.6);
  // The head sits at the arc's open end and points along it.
  const QPointF tip = OnCircle(centre, radius, 80);
  glyph = glyph.united(Polygon({tip + QPointF(-1.5, -5.2), tip + QPointF(5.6, 0.4),
                                tip + QPointF(-1.2, 5.4)}));
  return glyph.simplified();
}

QPainterPath OptionsGlyph() {
  const QPointF c(12, 12);
  const int teeth = 8;
  QPolygonF outline;
  // The gear has 8 teeth, so step is 45°. Each tooth has its root corners at ±16.2° on radius 8
  // and its top corners at ±9° on radius 11. Between two teeth, the polygon runs along radius 8
  // from 16.2° to 28.8°.
  for (int i = 0; i < teeth; ++i) {
    const double step = 360.0 / teeth, a = i * step;
    outline << OnCircle(c, 8.0, a - step * 0.36) << OnCircle(c, 11.0, a - step * 0.2)
            << OnCircle(c, 11.0, a + step * 0.2) << OnCircle(c, 8.0, a + step * 0.36);
  }
  QPainterPath gear;
  gear.addPolygon(outline);
  gear.closeSubpath();
  QPainterPath hole;
  hole.addEllipse(c, 3.6, 3.6);
  // Subtracting makes the hole a real gap in the fill, not a patch painted over it.
  return gear.subtracted(hole);
}

QPainterPath ScoreGlyph() {
  QPainterPath cup;
  cup.moveTo(6, 3);
  cup.lineTo(18, 3);
  // The two curves mirror each other about x = 12 and meet at the cup's bottom, (12, 14.5).
  cup.cubicTo(18, 10, 16.5, 14, 12, 14.5);
  cup.cubicTo(7.5, 14, 6, 10, 6, 3);
  cup.closeSubpath();
  QPainterPath left, right;
  // The handles are open curves mirrored about x = 12 (6.5 and 17.5), which Stroked turns into
  // 1.9-wide bands.
  left.moveTo(6.5, 5.2);
  left.cubicTo(1.2, 4.6, 2.4, 11.5, 7.6, 10.6);
  right.moveTo(17.5, 5.2);
  right.cubicTo(22.8, 4.6, 21.6, 11.5, 16.4, 10.6);
  cup = cup.united(Stroked(left, 1.9)).united(Stroked(right, 1.9));
  // The stem spans y 13.5 to 18, so it overlaps both the cup's bottom at 14.5 and the plate
  // starting at 17.5. The plate in turn overlaps the foot at 19.6, so the union is one piece.
  cup = cup.united(RoundedRect(QRectF(10.6, 13.5, 2.8, 4.5), 0.5));
  cup = cup.united(RoundedRect(QRectF(7.5, 17.5, 9, 2.4), 0.8));
  cup = cup.united(RoundedRect(QRectF(6, 19.6, 12, 2.6), 0.8));
  return cup.simplified();
}

QPainterPath SoundGlyph() {
  QPainterPath speaker = Polygon({{2.5, 9}, {6.5, 9}, {12, 4}, {12, 20}, {6.5, 15}, {2.5, 15}});
  for (const double radius : {4.6, 8.4}) {
    QPainterPath wave;
    const QRectF box(QPointF(12.5, 12) - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    // arcMoveTo puts the current point on the arc's start, so no straight line joins the arc to a
    // previous point.
    wave.arcMoveTo(box, -42);
    wave.arcTo(box, -42, 84);
    speaker = speaker.united(Stroked(wave, 2.1));
  }
  return speaker.simplified();
}

QPainterPath PauseGlyph() {
  // The bars are mirrored about x = 12: one spans 5.5 to 10.1, the other 13.9 to 18.5.
  return RoundedRect(QRectF(5.5, 4.5, 4.6, 15), 1.2).united(RoundedRect(QRectF(13.9, 4.5, 4.6, 15), 1.2));
}

QPainterPath DropGlyph() {
  // The shaft spans x 9.6 to 14.4 and the head's tip is at (12, 16.5), which leaves a 1.7 gap
  // above the floor bar at 18.2.
  QPainterPath arrow = Polygon({{9.6, 2.5}, {14.4, 2.5}, {14.4, 9.5}, {19, 9.5}, {12, 16.5}, {5, 9.5},
                                {9.6, 9.5}});
  return arrow.united(RoundedRect(QRectF(4, 18.2, 16, 3.2), 1.2));
}

TwoTone DiskPicture() {
  QPainterPath body;
  body.moveTo(3, 4);
  body.quadTo(3, 3, 4, 3);
  body.lineTo(17.5, 3);
  body.lineTo(21, 6.5);
  body.lineTo(21, 20);
  body.quadTo(21, 21, 20, 21);
  body.lineTo(4, 21);
  body.quadTo(3, 21, 3, 20);
  body.closeSubpath();
  const QPainterPath shutter =
      RoundedRect(QRectF(7, 3, 9.5, 6.4), 0.6).subtracted(RoundedRect(QRectF(12.6, 4.2, 2.2, 3.8), 0.4));
  // The body has its top-right corner cut diagonally from (17.5, 3) to (21, 6.5). The detail is
  // the shutter, with a window cut through it, plus the label.
  return {body, shutter.united(RoundedRect(QRectF(6, 12.5, 12, 8.5), 0.8))};
}

TwoTone FolderPicture() {
  QPainterPath back;
  back.moveTo(2, 5);
  back.quadTo(2, 4, 3, 4);
  back.lineTo(8.5, 4);
  back.lineTo(10.5, 6.5);
  back.lineTo(19, 6.5);
  back.quadTo(20, 6.5, 20, 7.5);
  back.lineTo(20, 19.5);
  back.lineTo(2, 19.5);
  back.closeSubpath();
  // The front flap is a slanted quadrilateral that reaches x = 23, past the back's right edge at
  // 20.
  return {back, Polygon({{6.8, 10.4}, {23, 10.4}, {18.6, 20}, {2.2, 20}})};
}

QPainterPath BoldText(const QString& text, int pixelSize) {
  QFont font("Liberation Sans");
  font.setBold(true);
  font.setPixelSize(pixelSize);
  QPainterPath path;
  path.addText(0, 0, font, text);
  // addText puts the baseline at y = 0, so the glyphs sit mostly above the origin. Translating by
  // the bounding box's top-left moves the ink to start at the origin.
  return path.translated(-path.boundingRect().topLeft());
}

QPainterPath HelpGlyph() {
  const QPainterPath mark = BoldText("?", 22);
  // This centres the ink's bounding box on (12, 12), whatever the font's own metrics are.
  return mark.translated(QPointF(12, 12) - mark.boundingRect().center());
}

QPainterPath HideGlyph() { return RoundedRect(QRectF(4.5, 15, 15, 4.4), 1.4); }

QPainterPath CloseGlyph() {
  QPainterPath cross;
  cross.moveTo(6, 6);
  cross.lineTo(18, 18);
  // The second moveTo starts a separate line, so the cross is two strokes and not one zigzag.
  cross.moveTo(18, 6);
  cross.lineTo(6, 18);
  return Stroked(cross, 4.2);
}

// QTransform applies the operations called last first, so each point is scaled and then
// translated. For example, with target (100, 50, 48, 48), the point (12, 12) becomes (24, 24) and
// then (124, 74). A target that isn't square stretches the glyph.
QPainterPath PlaceGlyph(const QPainterPath& glyph, const QRectF& target) {
  QTransform t;
  t.translate(target.left(), target.top());
  t.scale(target.width() / 24, target.height() / 24);
  return t.map(glyph);
}
