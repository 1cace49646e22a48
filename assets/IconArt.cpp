/*
 * Paints the icons of both programs and the small pictures of the score window, each through a
 * Canvas's Painter, and takes the finished image from Done. The two program icons are drawn in a
 * 256-unit coordinate system scaled to the requested side, so one drawing serves every size. They
 * are built from bevel, gradient, cell and glyph helpers, together with two local pieces: a shaded
 * ball and a spiked sun outline. The status icons and button glyphs are drawn directly at their
 * fixed pixel sizes.
 */
#include "IconArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "Bevel.h"
#include "CellArt.h"
#include "Glyphs.h"
#include "Palette.h"

namespace {

// The gradient's centre is shifted up and left to act as the lit side, and a translucent white
// ellipse is painted there as the shine. The function leaves the pen at NoPen and the brush white,
// so callers must set their own pen before drawing anything else.
void PaintBall(QPainter& painter, QPointF centre, double radius, QColor colour) {
  QRadialGradient shine(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
  shine.setColorAt(0, colour.lighter(175));
  shine.setColorAt(0.35, colour);
  shine.setColorAt(1, colour.darker(190));
  painter.setPen(QPen(colour.darker(260), radius * 0.06));
  painter.setBrush(shine);
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 200));
  painter.drawEllipse(centre + QPointF(-radius * 0.38, -radius * 0.42), radius * 0.24, radius * 0.17);
}

QPainterPath Sun(QPointF c, double core, double ray, int rays) {
  QPainterPath sun;
  for (int i = 0; i < rays; ++i) {
    // Each spike is a triangle with its tip at radius ray and its base at 0.9 × core. The base
    // spans 0.8 of the spacing between rays: with 8 rays that is 36° of every 45°, so the spikes
    // never touch.
    const double a = i * 2 * std::numbers::pi / rays, half = std::numbers::pi / rays * 0.8;
    QPolygonF spike{c + QPointF(std::cos(a - half), std::sin(a - half)) * (core * 0.9),
                    c + QPointF(std::cos(a), std::sin(a)) * ray,
                    c + QPointF(std::cos(a + half), std::sin(a + half)) * (core * 0.9)};
    sun.addPolygon(spike);
    sun.closeSubpath();
  }
  return sun.simplified();
}

}  // namespace

QImage DroplaIcon(int side) {
  Canvas c(QSize(side, side));
  auto& p = c.Painter;
  // From here on, all coordinates are in a 256 × 256 box, whatever side is.
  p.scale(side / 256.0, side / 256.0);
  // A honeycomb cell as the frame, a dark well in it, and a piece of each board.
  const QPolygonF outline = FlatHexagon(QRectF(4, 18, 248, 220));
  const QPolygonF inner = Inset(outline, 22);
  PaintRim(p, outline, inner, palette::Honey, true, 80);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(palette::DarkBrown, 5));
  p.drawPolygon(outline);
  p.setPen(QPen(palette::Brown, 2));
  p.setBrush(LitGradient(inner, palette::Well.lighter(160), palette::Well));
  p.drawPolygon(inner);
  // save and restore bracket the clip, so the gems are cut to the well while the gloss painted
  // afterwards covers the whole frame.
  p.save();
  p.setClipPath(PathOf(inner));
  // box places each gem on the icon. outline is in the gem picture's own pixels, with (0, 0) at
  // the box's corner, as PaintCutCell takes it.
  const struct {
    QRectF box;
    QPolygonF outline;
    QColor gem;
  } gems[] = {
      {{66, 48, 72, 64}, FlatHexagon(QRectF(0, 0, 72, 64)), palette::Ruby},
      {{122, 80, 72, 64}, FlatHexagon(QRectF(0, 0, 72, 64)), palette::Ruby},
      {{52, 136, 66, 66}, Corners(QRectF(0, 0, 66, 66)), palette::Sapphire},
      {{134, 146, 62, 70}, QPolygonF{{0, 0}, {0, 70}, {62, 35}}, palette::Jade},
  };
  for (const auto& g : gems)
    p.drawImage(g.box.topLeft(), PaintCutCell(g.box.size().toSize(), g.outline, CellLook::Filled, g.gem));
  p.restore();
  PaintGloss(p, outline, 0.3);
  return c.Done();
}

QImage ZolmIcon(int side) {
  Canvas c(QSize(side, side));
  auto& p = c.Painter;
  p.scale(side / 256.0, side / 256.0);
  // The game's rounded window with its field of balls and the shooter below.
  const QRectF window(8, 8, 240, 240);
  QLinearGradient night(window.topLeft(), window.bottomLeft());
  night.setColorAt(0, QColor(44, 36, 96));
  night.setColorAt(1, QColor(16, 12, 40));
  p.setPen(QPen(QColor(12, 8, 28), 5));
  p.setBrush(night);
  p.drawRoundedRect(window, 44, 44);
  const QColor colours[] = {palette::Ruby, palette::Sapphire, palette::Jade, palette::Gold,
                            QColor(170, 70, 200)};
  const double r = 24;
  int k = 0;
  // Rows 0 and 2 hold 4 balls and row 1 holds 3, shifted right by r. Row spacing r × 1.73 ≈ r√3
  // packs the offset rows tightly. Colour index (k × 3 + row) % 5 gives row 0 colours 0, 3, 1, 4,
  // so neighbours differ.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4 - row % 2; ++col)
      PaintBall(p, QPointF(56 + col * 2 * r + (row % 2) * r, 52 + row * r * 1.73), r - 1,
                colours[(k++ * 3 + row) % 5]);
  // The aim and the ball about to fly.
  p.setPen(QPen(QColor(255, 240, 200, 170), 5, Qt::DotLine, Qt::RoundCap));
  p.drawLine(QPointF(128, 206), QPointF(150, 150));
  // The shooter is painted after the aim line, so the dotted line seems to leave from under the
  // ball.
  PaintBall(p, QPointF(128, 206), r, palette::Gold);
  return c.Done();
}

// Index 0 is the prohibition sign and indexes 1 and 2 are the two suns. Every other index,
// including 4, negative and larger values, gets the plain box, and only 3 adds the tick.
QImage StatusIcon(int index) {
  Canvas c(QSize(16, 16));
  auto& p = c.Painter;
  switch (index) {
    case 0: {  // a training game: a red prohibition sign
      p.setPen(QPen(QColor(200, 20, 20), 2.4));
      p.setBrush(QColor(255, 255, 255, 230));
      p.drawEllipse(QPointF(8, 8), 6, 6);
      // The slash runs 4.1 units along each axis from the centre, about 5.8 units away, which ends
      // it just inside the ring of radius 6.
      p.drawLine(QPointF(3.9, 12.1), QPointF(12.1, 3.9));
      break;
    }
    case 1:    // not yet published: a dark cyan sun with dark rays
    case 2: {  // published: the same sun with light rays
      const QPointF centre(8, 8);
      p.setPen(QPen(index == 1 ? QColor(0, 40, 48) : QColor(0, 120, 130), 0.5));
      p.setBrush(index == 1 ? QColor(0, 62, 72) : QColor(200, 255, 255));
      // Index 1 gets a dark pen and fill and index 2 a light one; the sun's outline is the same
      // for both.
      p.drawPath(Sun(centre, 4.6, 8.0, 8));
      QRadialGradient core(centre + QPointF(-1.3, -1.3), 5);
      core.setColorAt(0, QColor(90, 210, 215));
      core.setColorAt(1, QColor(0, 128, 138));
      p.setPen(QPen(QColor(0, 70, 80), 0.8));
      p.setBrush(core);
      // The core disc is painted after the rays and covers the inner parts of their bases.
      p.drawEllipse(centre, 3.8, 3.8);
      break;
    }
    default: {  // a box, with a red tick when the row is checked
      const QRectF box(1.5, 1.5, 13, 13);
      p.setPen(QPen(QColor(110, 110, 110), 1));
      p.setBrush(LitGradient(Corners(box), QColor(255, 255, 255), QColor(222, 222, 222)));
      p.drawRoundedRect(box, 2, 2);
      if (index == 3) {
        QPainterPath tick;
        tick.moveTo(4, 8.2);
        tick.lineTo(7, 11.4);
        tick.lineTo(12.6, 3.6);
        p.setPen(QPen(QColor(210, 20, 20), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
      }
      break;
    }
  }
  return c.Done();
}

QImage ScissorsGlyph() {
  Canvas c(QSize(16, 15));
  auto& p = c.Painter;
  // Two blades crossing at the pivot, the rings of the handles below.
  const QColor steel(150, 160, 175);
  // s mirrors each blade about x = 8, so the two blades cross at the pivot.
  for (const bool left : {true, false}) {
    const double s = left ? 1 : -1;
    QPainterPath blade;
    blade.moveTo(8 - s * 0.5, 9);
    blade.quadTo(8 - s * 4.0, 4.0, 8 - s * 4.2, 0.6);
    blade.quadTo(8 - s * 2.2, 3.6, 8 + s * 1.3, 8.2);
    blade.closeSubpath();
    p.setPen(QPen(QColor(60, 66, 80), 0.8));
    p.setBrush(LitGradient(blade.toFillPolygon(), steel.lighter(140), steel.darker(120)));
    p.drawPath(blade);
  }
  // The rings sit at x 4.6 and 11.4, symmetric about 8, below the pivot.
  for (const double x : {4.6, 11.4}) {
    p.setPen(QPen(palette::Ruby.darker(140), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x, 11.3), 2.4, 2.4);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 66, 80));
  // The pivot is painted last, over both blades.
  p.drawEllipse(QPointF(8, 8.3), 1.1, 1.1);
  return c.Done();
}

QImage WingedEnvelopeGlyph() {
  Canvas c(QSize(20, 20));
  auto& p = c.Painter;
  // The wing at the letter's back: three feathers sweeping back and up.
  for (int i = 2; i >= 0; --i) {
    const double y = 8.4 + i * 3.2, reach = 7.0 - i * 1.8;
    QPainterPath feather;
    feather.moveTo(9, y);
    feather.quadTo(9 - reach * 0.6, y, 9 - reach, y - 2.4 + i * 0.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(50, 80, 130), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(feather);
    p.setPen(QPen(QColor(250, 252, 255), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(feather);
  }
  // The letter is painted after the feathers, so it hides their roots at x = 9.
  const QRectF letter(7, 7, 12.5, 9.5);
  p.setPen(QPen(palette::Brown, 0.9));
  p.setBrush(LitGradient(Corners(letter), palette::Wax, palette::HoneyLight));
  p.drawRect(letter);
  QPainterPath flap;
  flap.moveTo(letter.topLeft());
  flap.lineTo(letter.center() + QPointF(0, 1));
  flap.lineTo(letter.topRight());
  p.setBrush(Qt::NoBrush);
  p.drawPath(flap);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::Ruby);
  // The seal sits 1.2 below the centre, just under the point of the flap's V, which is 1 below the
  // centre.
  p.drawEllipse(letter.center() + QPointF(0, 1.2), 1.5, 1.5);
  return c.Done();
}
