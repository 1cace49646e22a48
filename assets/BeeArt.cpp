/*
 * Paints a cartoon bee in a 150 x 150 box and makes the game's bee pictures from it. PaintBody
 * draws wings, abdomen, antennae, head and eye whites in that order, so each part covers the roots
 * of the ones before it. The pupils are left out of it: PaintBee adds them after AimedPupil has
 * placed them inside the eyes, and BeeFace and Pupil hand them out as separate pictures. LeftEye,
 * RightEye and PupilRadius are shared by the eye whites and the aiming, so a pupil's reach always
 * matches the white it sits on. Each picture is painted on a Canvas and taken with Done.
 */
#include "BeeArt.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "Bevel.h"
#include "CellArt.h"
#include "Glyphs.h"
#include "Palette.h"

namespace {

const QRectF LeftEye(35, 16, 18, 27), RightEye(72, 16, 18, 27);
constexpr double PupilRadius = 7;

// The ellipse is built around the origin and then rotated and moved, so it turns about its own
// centre rather than about the box's corner.
QPainterPath Ellipse(QPointF centre, double rx, double ry, double degrees) {
  QPainterPath path;
  path.addEllipse(QPointF(0, 0), rx, ry);
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(degrees);
  return t.map(path);
}

void PaintWing(QPainter& painter, QPointF centre, double rx, double ry, double degrees) {
  const QPainterPath wing = Ellipse(centre, rx, ry, degrees);
  // The gradient runs along the diagonal of the unrotated bounds; it is not turned with the wing.
  QLinearGradient glass(centre - QPointF(rx, ry), centre + QPointF(rx, ry));
  glass.setColorAt(0, QColor(255, 255, 255, 215));
  glass.setColorAt(1, QColor(190, 220, 245, 150));
  painter.setPen(QPen(QColor(80, 110, 150, 200), 1.3));
  painter.setBrush(glass);
  painter.drawPath(wing);
  // Veins from the root towards the tip.
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(degrees);
  painter.setPen(QPen(QColor(80, 110, 150, 110), 0.9));
  painter.setBrush(Qt::NoBrush);
  // Each vein starts at 0.85 rx behind the centre and ends at 0.8 rx ahead of it. For y = 0.35 on
  // the upper wing (ry 15), the tip is 0.35 * 15 * 1.5 = 7.9 from the axis. The wing's half height
  // there is 0.6 * 15 = 9, so the vein stays inside it.
  for (const double y : {-0.35, 0.0, 0.35}) {
    QPainterPath vein;
    vein.moveTo(-rx * 0.85, 0);
    vein.quadTo(0, y * ry * 1.4, rx * 0.8, y * ry * 1.5);
    painter.drawPath(t.map(vein));
  }
}

void PaintAbdomen(QPainter& painter) {
  const QPointF centre(100, 108);
  const double degrees = 35, rx = 42, ry = 30;
  // The stinger at the tail end, under the body.
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(degrees);
  QPainterPath sting;
  // The sting is drawn before the body so that the body hides its base. It runs from rx - 4 to rx
  // + 11 along the body's axis, so only 11 pixels show past the 42-pixel half length.
  sting.moveTo(rx - 4, -5);
  sting.lineTo(rx + 11, 0);
  sting.lineTo(rx - 4, 5);
  sting.closeSubpath();
  painter.setPen(QPen(palette::DarkBrown, 1.2));
  painter.setBrush(palette::Brown);
  painter.drawPath(t.map(sting));

  const QPainterPath body = Ellipse(centre, rx, ry, degrees);
  // The light spot sits up and to the left of the centre, matching the shared light direction.
  QRadialGradient fur(centre + QPointF(-14, -16), 60);
  fur.setColorAt(0, palette::HoneyLight.lighter(110));
  fur.setColorAt(0.55, palette::Honey);
  fur.setColorAt(1, palette::Amber.darker(115));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fur);
  painter.drawPath(body);
  // Dark bands across the body.
  painter.save();
  painter.setClipPath(body);
  // The stripes are given in the body's own rotated frame. The clip was set first, in box
  // coordinates, so it still follows the already-mapped body path.
  painter.setTransform(t, true);
  for (const double x : {-6.0, 14.0, 32.0}) {
    QLinearGradient band(x, -ry, x, ry);
    band.setColorAt(0, QColor(70, 40, 14));
    band.setColorAt(1, QColor(30, 16, 4));
    painter.setBrush(band);
    QPainterPath stripe;
    stripe.moveTo(x - 5, -ry);
    stripe.quadTo(x + 3, 0, x - 5, ry);
    stripe.lineTo(x + 5, ry);
    stripe.quadTo(x + 13, 0, x + 5, -ry);
    stripe.closeSubpath();
    painter.drawPath(stripe);
  }
  // Restoring drops both the clip and the rotation. The outline is then drawn whole, and without
  // the rotation: body is already mapped and would be turned twice.
  painter.restore();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette::DarkBrown, 2));
  painter.drawPath(body);
}

void PaintAntenna(QPainter& painter, QPointF root, QPointF bend, QPointF tip) {
  QPainterPath stalk;
  stalk.moveTo(root);
  stalk.quadTo(bend, tip);
  painter.setPen(QPen(palette::DarkBrown, 2.4, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(stalk);
  QRadialGradient knob(tip + QPointF(-1.5, -1.5), 5);
  knob.setColorAt(0, QColor(120, 80, 40));
  knob.setColorAt(1, palette::DarkBrown);
  painter.setPen(Qt::NoPen);
  painter.setBrush(knob);
  // The knob is drawn after the stalk and covers its round cap at the tip.
  painter.drawEllipse(tip, 4.4, 4.4);
}

void PaintHead(QPainter& painter) {
  const QPointF centre(62, 41);
  const double radius = 37;
  QRadialGradient fur(centre + QPointF(-14, -16), radius * 1.5);
  fur.setColorAt(0, QColor(255, 238, 170));
  fur.setColorAt(0.5, palette::Honey);
  fur.setColorAt(1, palette::Amber.darker(120));
  painter.setPen(QPen(palette::DarkBrown, 2));
  painter.setBrush(fur);
  // The head is one pixel shorter than it is wide. The cheeks and smile follow so that they lie on
  // top of the fur.
  painter.drawEllipse(centre, radius, radius - 1);
  // Rosy cheeks and a smile.
  for (const QPointF cheek : {QPointF(33, 54), QPointF(91, 54)}) {
    QRadialGradient blush(cheek, 8);
    blush.setColorAt(0, QColor(240, 90, 80, 150));
    blush.setColorAt(1, QColor(240, 90, 80, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(blush);
    painter.drawEllipse(cheek, 8, 6);
  }
  QPainterPath smile;
  smile.moveTo(50, 56);
  smile.quadTo(62, 67, 74, 56);
  painter.setPen(QPen(palette::DarkBrown, 2.4, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(smile);
}

void PaintEyeWhites(QPainter& painter) {
  for (const QRectF& eye : {LeftEye, RightEye}) {
    painter.setPen(QPen(palette::DarkBrown, 1.6));
    QRadialGradient white(eye.center() + QPointF(-2, 3), eye.height() * 0.7);
    white.setColorAt(0, QColor(255, 255, 255));
    white.setColorAt(0.7, QColor(250, 248, 240));
    white.setColorAt(1, QColor(215, 205, 190));
    painter.setBrush(white);
    // Each white is drawn 0.8 pixels larger on every side than its eye rectangle. The rectangle
    // itself stays the range the pupil is aimed within.
    painter.drawEllipse(eye.adjusted(-0.8, -0.8, 0.8, 0.8));
  }
}

void PaintPupil(QPainter& painter, QPointF centre) {
  QRadialGradient iris(centre + QPointF(-1.5, -1.5), PupilRadius * 1.3);
  iris.setColorAt(0, QColor(90, 55, 30));
  iris.setColorAt(0.6, QColor(40, 22, 10));
  iris.setColorAt(1, QColor(10, 5, 2));
  painter.setPen(Qt::NoPen);
  painter.setBrush(iris);
  // The highlights sit at fixed offsets from the centre, so they keep the same place in the pupil
  // whichever way it looks.
  painter.drawEllipse(centre, PupilRadius - 0.4, PupilRadius - 0.4);
  painter.setBrush(QColor(255, 255, 255, 240));
  painter.drawEllipse(centre + QPointF(-2.2, -2.4), 1.9, 1.9);
  painter.setBrush(QColor(255, 255, 255, 150));
  painter.drawEllipse(centre + QPointF(2.1, 2.3), 0.8, 0.8);
}

// Where a pupil stands in its eye when it looks towards a point: as far as
// the eye lets it, in that direction.
QPointF AimedPupil(const QRectF& eye, QPointF lookAt) {
  // A target at the very centre gives no direction. Returning the centre there also avoids
  // dividing by zero.
  const QPointF c = eye.center(), d = lookAt - c;
  const double length = std::hypot(d.x(), d.y());
  if (length < 1e-9) return c;
  // The pupil centre may move on an ellipse with these half-axes. For an 18 x 27 eye they are 9 -
  // 7 + 0.5 = 2.5 across and 13.5 - 7 + 0.5 = 7 down.
  const double rx = eye.width() / 2 - PupilRadius + 0.5, ry = eye.height() / 2 - PupilRadius + 0.5;
  const QPointF u = d / length;
  // This is the distance from the centre to that ellipse along u. Looking straight right gives
  // 2.5, straight down gives 7. Taking the smaller of reach and length lets a target inside the
  // ellipse be met exactly.
  const double reach = 1 / std::sqrt(std::pow(u.x() / rx, 2) + std::pow(u.y() / ry, 2));
  return c + u * std::min(reach, length);
}

void PaintBody(QPainter& painter) {
  PaintWing(painter, QPointF(114, 56), 28, 15, -38);
  PaintWing(painter, QPointF(127, 82), 20, 11, -8);
  PaintAbdomen(painter);
  PaintAntenna(painter, QPointF(46, 9), QPointF(34, -1), QPointF(17, 8));
  PaintAntenna(painter, QPointF(78, 9), QPointF(90, -1), QPointF(107, 8));
  PaintHead(painter);
  PaintEyeWhites(painter);
}

}  // namespace

QImage BeeFace(QColor matte) {
  Canvas canvas(QSize(150, 150));
  PaintBody(canvas.Painter);
  // Done returns straight, not premultiplied, ARGB, so the colour channels read below are
  // unblended and the mix formula applies to them directly.
  QImage face = canvas.Done();
  for (int y = 0; y < face.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
    for (int x = 0; x < face.width(); ++x) {
      const QRgb p = line[x];
      const int a = qAlpha(p);
      // Less than a quarter covered: left out; otherwise laid over the matte.
      if (a < 64) {
        line[x] = qRgba(0, 0, 0, 0);
      } else {
        // Rounded integer blend, a/255 of the bee over the matte. For example c = 200, m = 100, a
        // = 128 gives (25600 + 12700 + 127) / 255 = 150. The result is fully opaque.
        auto over = [&](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
        line[x] = qRgb(over(qRed(p), matte.red()), over(qGreen(p), matte.green()), over(qBlue(p), matte.blue()));
      }
    }
  }
  return face;
}

QImage Pupil() {
  Canvas canvas(QSize(14, 14));
  QPainter& painter = canvas.Painter;
  // Centred in 14 x 14, the 6.6-pixel disc fits with a little room for antialiasing.
  PaintPupil(painter, QPointF(7, 7));
  return canvas.Done();
}

void PaintBee(QPainter& painter, QPointF lookAt) {
  PaintBody(painter);
  PaintPupil(painter, AimedPupil(LeftEye, lookAt));
  PaintPupil(painter, AimedPupil(RightEye, lookAt));
}

QImage HelpBee() {
  Canvas canvas(QSize(150, 150));
  QPainter& painter = canvas.Painter;
  // The target is in the bee's own box, to the lower left of both eyes.
  PaintBee(painter, QPointF(40, 60));
  return canvas.Done();
}

QImage TitleBee() {
  Canvas canvas(QSize(372, 100));
  QPainter& painter = canvas.Painter;
  painter.setRenderHint(QPainter::TextAntialiasing);

  // A honey-coloured plate with a faint honeycomb.
  const QRectF plate(1, 1, 370, 98);
  QPainterPath platePath;
  platePath.addRoundedRect(plate, 14, 14);
  QLinearGradient honey(plate.topLeft(), plate.bottomLeft());
  honey.setColorAt(0, palette::HoneyLight.lighter(112));
  honey.setColorAt(0.55, palette::Honey);
  honey.setColorAt(1, palette::Amber);
  painter.setPen(Qt::NoPen);
  painter.setBrush(honey);
  painter.drawPath(platePath);
  painter.save();
  painter.setClipPath(platePath);
  painter.setPen(QPen(QColor(255, 250, 220, 70), 1.2));
  painter.setBrush(Qt::NoBrush);
  const double cell = 16;
  // Flat-topped cells interlock at 0.75 of their width across and 0.87 of it down, with odd
  // columns half a row lower. The loops start at row -1 and run past the plate's edges so that no
  // gap shows at any border. The clip trims the overflow.
  for (int col = 0; col * cell * 0.75 < 380; ++col)
    for (int row = -1; row * cell * 0.87 < 110; ++row) {
      const QPointF at(col * cell * 0.75, row * cell * 0.87 + (col % 2 ? cell * 0.435 : 0));
      painter.drawPolygon(FlatHexagon(QRectF(at, QSizeF(cell, cell * 0.87))));
    }
  painter.restore();
  // The gloss covers only part of the plate, away from its right end and bottom.
  PaintGloss(painter, Corners(plate.adjusted(20, 0, -60, -30)), 0.35);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette::Brown, 2));
  painter.drawPath(platePath);

  // The bee, looking at the name.
  painter.save();
  painter.translate(8, 4);
  // Scaling 0.62 shrinks the 150-pixel bee box to 93 pixels, from (8, 4) to (101, 97), left of the
  // name. The target (400, 60) is in the unscaled box, so the pupils turn right towards the
  // letters.
  painter.scale(0.62, 0.62);
  PaintBee(painter, QPointF(400, 60));
  painter.restore();

  // The name, in embossed honey letters.
  QPainterPath name = BoldText("Dropla", 60);
  const QRectF r = name.boundingRect();
  // Between the bee and the falling cells.
  const QRectF room(108, 14, 192, 70);
  // The fit factor is capped at 1, so the name may be shrunk to fit the room but never enlarged.
  const double fit = std::min(1.0, std::min(room.width() / r.width(), room.height() / r.height()));
  name = QTransform::fromScale(fit, fit).map(name);
  const QRectF fitted = name.boundingRect();
  // Centres the scaled name in the room by its bounds after scaling.
  name.translate(room.center() - fitted.center());
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(70, 30, 0, 110));
  // A translucent brown copy, offset down and right and drawn first, is the shadow of the emboss.
  painter.drawPath(name.translated(2.5, 3));
  QLinearGradient gold(0, name.boundingRect().top(), 0, name.boundingRect().bottom());
  gold.setColorAt(0, QColor(255, 252, 230));
  gold.setColorAt(0.5, palette::HoneyLight);
  gold.setColorAt(1, palette::Amber);
  painter.setPen(QPen(palette::DarkBrown, 2.2));
  painter.setBrush(gold);
  painter.drawPath(name);

  // A piece of each board, falling beside it.
  const struct {
    QSize size;
    QPolygonF outline;
    QColor gem;
    QPointF at;
  } cells[] = {
      {{20, 20}, Corners(QRectF(0, 0, 20, 20)), palette::Sapphire, {320, 10}},
      {{30, 27}, FlatHexagon(QRectF(0, 0, 30, 27)), palette::Ruby, {332, 36}},
      {{25, 29}, QPolygonF{{0, 0}, {0, 28}, {25, 14}}, palette::Jade, {316, 64}},
  };
  // Each cell is painted at its own size and cut to its outline before being placed on the plate,
  // right of the name's room.
  for (const auto& c : cells) painter.drawImage(c.at, PaintCutCell(c.size, c.outline, CellLook::Filled, c.gem));
  return canvas.Done();
}
