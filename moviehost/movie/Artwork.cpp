/*
 * Draws the ball shooter's pieces with QPainter in the caller's current transform, around (0, 0)
 * or inside a given rect, taking colours from a clip's named parts with a fixed fallback colour.
 * The painting functions save and restore the painter, so the caller's pen, brush, opacity and
 * transform survive them. Balls and glints drawn under a plain scale go through a process-wide
 * image cache keyed by shape and scale and are copied onto whole pixels. Every other case,
 * including a translucent ball, is painted directly.
 */
#include "Artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "Clip.h"
#include "ColourScheme.h"

namespace artwork {

namespace {
const QColor Fallback(0xC0, 0xC0, 0xFF);

QColor Part(const TClip& clip, const char* part) { return clip.PartColor(part, Fallback); }
}  // namespace

// The alpha bits are masked off so that TextColor sees only the 24-bit RGB of the face.
QColor InkOn(QColor face) { return QColor::fromRgb(static_cast<QRgb>(zolm::TextColor(face.rgb() & 0xFFFFFF))); }

QColor InkOn(const TClip& clip) { return InkOn(Part(clip, "_f")); }

QColor BallColour(int colour) {
  // Six hues far apart, so that no two are taken for each other.
  static const std::array<QColor, BallColourCount> colours = {
      QColor(0xE5, 0x2B, 0x35), QColor(0xF8, 0xC4, 0x1C), QColor(0x2F, 0xB8, 0x42),
      QColor(0x25, 0xC6, 0xE6), QColor(0x2F, 0x52, 0xD9), QColor(0xC0, 0x3C, 0xD8)};
  // Numbers outside 1 to 6 are clamped, so 0 gives the first colour and 9 the last.
  return colours[std::clamp(colour, 1, BallColourCount) - 1];
}

QFont Font(int pixelSize, bool bold) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

namespace {
void DrawBall(QPainter& painter, QColor colour, double radius, double opacity);
void DrawGlint(QPainter& painter, double size, double angle);

// Whether the painter only scales alike in both directions and moves.
bool Plain(const QTransform& transform) {
  // Only under such a transform does a cached image drawn at scale m11 look the same as drawing in
  // place; rotation, shear or unequal scales need direct drawing.
  return transform.type() <= QTransform::TxScale && transform.m11() == transform.m22();
}

// Small artwork drawn once per shape and scale and then copied to the nearest
// whole pixel: the board holds hundreds of balls at rest, and the sparkle's
// glint would otherwise be filled edge by edge, which Qt hands to its worker
// threads, in every frame. extent is the artwork's reach from (0, 0).
using TShape = std::array<long, 3>;
void CopyPicture(QPainter& painter, const TShape& shape, double extent, const std::function<void(QPainter&)>& draw) {
  const QTransform transform = painter.transform();
  const double scale = transform.m11();
  // Four spare pixels keep the antialiased edges inside the image: a ball of radius 10 at scale
  // 1.5 gets a 34-pixel square.
  const double side = std::ceil(2 * extent * scale) + 4;
  // The cache lives as long as the program and grows by one image for each new shape and scale.
  static std::map<std::pair<TShape, long>, QImage> cache;
  // The scale is keyed in steps of 1/1024, so scales closer than that share one image.
  const auto key = std::make_pair(shape, std::lround(scale * 1024));
  auto found = cache.find(key);
  if (found == cache.end()) {
    QImage image(static_cast<int>(side), static_cast<int>(side), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter picture(&image);
    picture.setRenderHint(QPainter::Antialiasing);
    picture.translate(side / 2, side / 2);
    picture.scale(scale, scale);
    draw(picture);
    picture.end();
    found = cache.emplace(key, std::move(image)).first;
  }
  // Only the mapped origin is used: the image already carries the scale, so the transform is reset
  // and the image is copied at a whole-pixel corner.
  const QPointF centre = transform.map(QPointF(0, 0));
  painter.save();
  painter.resetTransform();
  painter.drawImage(QPointF(std::round(centre.x() - side / 2), std::round(centre.y() - side / 2)), found->second);
  painter.restore();
}

// Keeps ball keys and glint keys apart even when their other two entries coincide.
enum : long { BallShape, GlintShape };
}  // namespace

void PaintBall(QPainter& painter, QColor colour, double radius, double opacity) {
  if (radius <= 0 || opacity <= 0) return;
  // The image is drawn with opacity 1, so only fully opaque antialiased balls are cached and a
  // fading ball is painted directly.
  if (Plain(painter.transform()) && opacity >= 1 && painter.testRenderHint(QPainter::Antialiasing)) {
    // The radius enters the key in quarter units and the colour as its RGB value, so radii that
    // round to the same quarter share an image.
    CopyPicture(painter, {BallShape, colour.rgb(), std::lround(radius * 4)}, radius,
                [&](QPainter& ball) { DrawBall(ball, colour, radius, 1); });
    return;
  }
  DrawBall(painter, colour, radius, opacity);
}

namespace {
void DrawBall(QPainter& painter, QColor colour, double radius, double opacity) {
  painter.save();
  painter.setOpacity(painter.opacity() * opacity);
  painter.setPen(Qt::NoPen);
  // The gradient's centre sits up and to the left of the ball's middle and runs from lightened by
  // 1.75 to darkened by 2.6 at the rim, lighting the ball from the top left.
  QRadialGradient body(QPointF(-radius * 0.35, -radius * 0.4), radius * 1.35);
  body.setColorAt(0, colour.lighter(175));
  body.setColorAt(0.45, colour);
  body.setColorAt(1, colour.darker(260));
  painter.setBrush(body);
  painter.drawEllipse(QPointF(0, 0), radius, radius);
  painter.setBrush(QColor(255, 255, 255, 170));
  // A flattened white highlight on the lit side.
  painter.drawEllipse(QPointF(-radius * 0.36, -radius * 0.44), radius * 0.3, radius * 0.19);
  painter.restore();
}
}  // namespace

void PaintSilverBall(QPainter& painter, double radius, double opacity) {
  if (radius <= 0 || opacity <= 0) return;
  painter.save();
  painter.setOpacity(painter.opacity() * opacity);
  painter.setPen(Qt::NoPen);
  // Silver balls are never cached; they are always painted directly.
  QRadialGradient body(QPointF(-radius * 0.3, -radius * 0.4), radius * 1.4);
  body.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  body.setColorAt(0.35, QColor(0xC8, 0xCC, 0xD4));
  body.setColorAt(0.8, QColor(0x70, 0x76, 0x82));
  body.setColorAt(1, QColor(0x3A, 0x3E, 0x48));
  painter.setBrush(body);
  painter.drawEllipse(QPointF(0, 0), radius, radius);
  painter.restore();
}

void PaintGlint(QPainter& painter, double size, double angle, double opacity) {
  if (size <= 0 || opacity <= 0) return;
  painter.save();
  painter.setOpacity(painter.opacity() * opacity);
  // The opacity was set before copying, so a cached glint still fades with the painter's opacity.
  if (Plain(painter.transform()) && painter.testRenderHint(QPainter::Antialiasing))
    CopyPicture(painter, {GlintShape, std::lround(size * 16), std::lround(angle * 16)}, size,
                [&](QPainter& glint) { DrawGlint(glint, size, angle); });
  else
    DrawGlint(painter, size, angle);
  painter.restore();
}

namespace {
void DrawGlint(QPainter& painter, double size, double angle) {
  painter.save();
  painter.rotate(angle);
  QPainterPath star;
  // The waist sets how thin the four points are: a glint of size 10 has its inner corners 1.8 from
  // the centre along each axis.
  const double waist = size * 0.18;
  star.moveTo(0, -size);
  star.lineTo(waist, -waist);
  star.lineTo(size, 0);
  star.lineTo(waist, waist);
  star.lineTo(0, size);
  star.lineTo(-waist, waist);
  star.lineTo(-size, 0);
  star.lineTo(-waist, -waist);
  star.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 235));
  painter.drawPath(star);
  painter.restore();
}
}  // namespace

void PaintBevel(QPainter& painter, const TClip& clip, const QRectF& rect, double width, bool withFace) {
  painter.save();
  painter.setPen(Qt::NoPen);
  if (withFace) painter.fillRect(rect, Part(clip, "_f"));
  const double w = width;
  const QRectF r = rect;
  // Edges as trapezoids, corners as small squares over their joins.
  const auto quad = [&](QPointF a, QPointF b, QPointF c, QPointF d, const char* part) {
    painter.setBrush(Part(clip, part));
    painter.drawPolygon(QPolygonF({a, b, c, d}));
  };
  // Each edge runs from the outer rect inward by w, so its inner side is w shorter at each end.
  quad(r.topLeft(), r.topRight(), r.topRight() + QPointF(-w, w), r.topLeft() + QPointF(w, w), "_bt");
  quad(r.topLeft(), r.topLeft() + QPointF(w, w), r.bottomLeft() + QPointF(w, -w), r.bottomLeft(), "_bl");
  quad(r.bottomLeft(), r.bottomLeft() + QPointF(w, -w), r.bottomRight() + QPointF(-w, -w), r.bottomRight(), "_bb");
  quad(r.topRight(), r.bottomRight(), r.bottomRight() + QPointF(-w, -w), r.topRight() + QPointF(-w, w), "_br");
  // The corners are filled after the edges so that each square covers the place where two
  // trapezoids meet.
  painter.fillRect(QRectF(r.topLeft(), QSizeF(w, w)), Part(clip, "_btl"));
  painter.fillRect(QRectF(r.topRight() - QPointF(w, 0), QSizeF(w, w)), Part(clip, "_btr"));
  painter.fillRect(QRectF(r.bottomLeft() - QPointF(0, w), QSizeF(w, w)), Part(clip, "_bbl"));
  painter.fillRect(QRectF(r.bottomRight() - QPointF(w, w), QSizeF(w, w)), Part(clip, "_bbr"));
  painter.restore();
}

void PaintSocket(QPainter& painter, const TClip& clip, double radius, double width) {
  painter.save();
  // The pen is centred on the middle of the band, so with radius 10 and width 4 the ring runs from
  // 10 to 14.
  const double middle = radius + width / 2;
  const QRectF ring(-middle, -middle, 2 * middle, 2 * middle);
  // Quarters from the top-left round: angles in sixteenths of a degree,
  // counter-clockwise from three o'clock.
  const std::array<std::pair<const char*, int>, 4> quarters = {
      {{"_btl", 90}, {"_bbl", 180}, {"_bbr", 270}, {"_btr", 0}}};
  for (const auto& [part, start] : quarters) {
    // Flat caps stop each quarter from spilling past its 90 degrees into its neighbours.
    painter.setPen(QPen(Part(clip, part), width, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(ring, start * 16, 90 * 16);
  }
  painter.restore();
}

void PaintLayeredText(QPainter& painter, const TClip& clip, const std::string& text, int pixelSize) {
  painter.save();
  painter.setFont(Font(pixelSize));
  const QString shown = QString::fromStdString(text);
  // A box 400 wide and two sizes high, centred on (0, 0), lets AlignCenter put the middle of the
  // text at the origin.
  const QRectF box(-200, -pixelSize, 400, 2 * pixelSize);
  // The "_b" layer falls down and to the right, the "_t" layer up and to the left, and the main
  // text then goes on top between them.
  const std::array<std::pair<const char*, QPointF>, 2> edges = {{{"_b", QPointF(1.5, 1.5)}, {"_t", QPointF(-1, -1)}}};
  for (const auto& [part, offset] : edges) {
    painter.setPen(Part(clip, part));
    painter.drawText(box.translated(offset), Qt::AlignCenter, shown);
  }
  painter.setPen(InkOn(Part(clip, "_m")));
  painter.drawText(box, Qt::AlignCenter, shown);
  painter.restore();
}

void PaintTitleBar(QPainter& painter, const TClip& clip, const QRectF& rect, const std::string& title) {
  painter.save();
  // The bar is inset by 6 on every side it touches and is 24 high.
  const QRectF bar(rect.left() + 6, rect.top() + 6, rect.width() - 12, 24);
  // The bar's face is the "_bbr" corner colour darkened, and its text takes the ink that reads on
  // that face.
  const QColor face = Part(clip, "_bbr").darker(130);
  painter.fillRect(bar, face);
  painter.setPen(InkOn(face));
  painter.setFont(Font(14));
  painter.drawText(bar, Qt::AlignCenter, QString::fromStdString(title));
  painter.restore();
}

void PaintPushButton(QPainter& painter, const TClip& clip, const QRectF& rect, const std::string& caption) {
  painter.save();
  // The face stays flat under the caption, so that its ink reads in every
  // scheme; the relief is in the rims alone.
  const QColor face = Part(clip, "_f");
  const QColor ink = InkOn(face);
  // A button sinks only while it is pressed with the pointer still over it, so dragging off shows
  // it raised again.
  const bool pressed = clip.Pressed() && clip.Over();
  const QRectF body = rect.adjusted(1, 1, -1, -1);
  QColor outline = ink;
  // While the pointer is over the button the outline is opaque and 2 wide; otherwise it is faint
  // and 1.5 wide.
  outline.setAlpha(clip.Over() ? 255 : 120);
  painter.setPen(QPen(outline, clip.Over() ? 2 : 1.5));
  painter.setBrush(face);
  painter.drawRoundedRect(body, 6, 6);
  const QColor lit(255, 255, 255, 110), shade(0, 0, 0, 90);
  const double inset = 3;
  // The top and bottom rims swap light and shade when the button is sunk.
  painter.setPen(QPen(pressed ? shade : lit, 1.5));
  painter.drawLine(QPointF(body.left() + 6, body.top() + inset), QPointF(body.right() - 6, body.top() + inset));
  painter.setPen(QPen(pressed ? lit : shade, 1.5));
  painter.drawLine(QPointF(body.left() + 6, body.bottom() - inset),
                   QPointF(body.right() - 6, body.bottom() - inset));
  painter.setPen(ink);
  painter.setFont(Font(14));
  // The caption moves one unit down and to the right while the button is sunk.
  painter.drawText(rect.translated(pressed ? QPointF(1, 1) : QPointF()), Qt::AlignCenter,
                   QString::fromStdString(caption));
  painter.restore();
}

}  // namespace artwork
