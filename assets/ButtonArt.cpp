/*
 * Builds the main window's button pictures. Strip lays frames side by side and paints each one
 * with a press value running evenly from 0 to 1. The command and game-type strips use it, and each
 * reads press both to choose the up or down look and to sink its symbol by up to a pixel or so.
 * TitleButton and FileButton paint a single picture each on a Canvas.
 */
#include "ButtonArt.h"

#include <QRadialGradient>
#include <algorithm>
#include <vector>

#include "Bevel.h"
#include "Glyphs.h"
#include "Palette.h"

namespace {

// With four command frames the presses are 0, 1/3, 2/3 and 1. With three type frames they are 0,
// 0.5 and 1.
constexpr int CommandFrames = 4, CommandFrameWidth = 50;
constexpr int TypeFrames = 3, TypeFrameWidth = 19;

// The hexagon the command buttons take clicks in, in frame pixels.
const QPolygonF CommandHexagon = {{1, 21}, {13, 42}, {35, 42}, {47, 21}, {35, 1}, {13, 1}};

// Linear mix per channel, alpha included: t = 0 gives a, and t = 1 gives b.
QColor Mix(QColor a, QColor b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t,
                          a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// A dark symbol pressed into the face: its light lower edge shows the cut.
void PaintEngraved(QPainter& painter, const QPainterPath& glyph) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 244, 200, 200));
  // The light copy sits 0.7 right and 0.8 down beneath the dark glyph, so only its lower right
  // sliver shows.
  painter.drawPath(glyph.translated(0.7, 0.8));
  painter.setBrush(palette::DarkBrown);
  painter.drawPath(glyph);
}

// A symbol that glows as the light of a button that is on.
void PaintGlowing(QPainter& painter, const QPainterPath& glyph) {
  painter.setBrush(Qt::NoBrush);
  // The wider, fainter stroke is drawn first and the narrower, brighter one over it, so the halo
  // brightens towards the glyph.
  for (const auto& [width, alpha] : {std::pair{4.5, 50}, std::pair{2.6, 90}}) {
    painter.setPen(QPen(QColor(255, 250, 190, alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(glyph);
  }
  painter.setPen(QPen(palette::DarkBrown, 1.0));
  painter.setBrush(palette::Wax);
  painter.drawPath(glyph);
}

// One frame of a bevelled button face: press 0 is up, 1 fully down.
void PaintFace(QPainter& painter, const QPolygonF& outline, double press, double bevel) {
  const QColor base = Mix(palette::Honey, palette::Amber, press);
  const QPolygonF face = Inset(outline, bevel);
  // The face counts as raised for the first two command frames (0 and 1/3) and as sunk for 2/3 and
  // 1.
  const bool raised = press < 0.5;
  // Opaque underneath, so that seams between the facets never show through.
  painter.setPen(Qt::NoPen);
  painter.setBrush(base);
  painter.drawPolygon(outline);
  // Rim contrast is 75 at press 0, 51.7 at 1/3, 46.7 at 2/3 and 80 at 1. When the face is sunk the
  // facets' shading is also reversed.
  PaintRim(painter, outline, face, base, raised, raised ? 75 - 70 * press : 100 * press - 20);
  painter.setPen(Qt::NoPen);
  if (raised) {
    painter.setBrush(LitGradient(face, base.lighter(125 + static_cast<int>(40 * press)), base.darker(108)));
  } else {
    // When sunk, the gradient is reversed, dark towards the light, so the face reads as a hollow.
    painter.setBrush(LitGradient(face, base.darker(118), base.lighter(112)));
  }
  painter.drawPolygon(face);
  // Gloss is drawn only on raised faces. Its strength is 0.55 up and about 0.72 at press 1/3.
  if (raised) PaintGloss(painter, face, 0.55 + 0.5 * press);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette::Brown, 1.1));
  // The outline is drawn last, over the outer edges of the rim facets.
  painter.drawPolygon(outline);
}

QImage Strip(int frames, int frameWidth, int height, auto paintFrame) {
  Canvas canvas(QSize(frames * frameWidth, height));
  QPainter& painter = canvas.Painter;
  for (int i = 0; i < frames; ++i) {
    painter.save();
    // Each frame is painted in its own coordinates and clipped to its own slot. Restoring
    // afterwards resets the translation and clip before the next frame.
    painter.translate(i * frameWidth, 0);
    painter.setClipRect(0, 0, frameWidth, height);
    // The divisor is the frame count less one, so the first frame gets 0 and the last gets 1
    // exactly.
    paintFrame(painter, static_cast<double>(i) / (frames - 1));
    painter.restore();
  }
  return canvas.Done();
}

// A small gem cell of the piece on a game-type button.
void PaintMiniCell(QPainter& painter, const QPolygonF& cell, QColor base) {
  painter.setPen(QPen(base.darker(250), 0.7));
  painter.setBrush(LitGradient(cell, base.lighter(150), base.darker(110)));
  painter.drawPolygon(cell);
}

// The cells of a small piece, centred in room.
std::vector<QPolygonF> PieceCells(Geometry geometry, int cellsPerPiece, QRectF room) {
  std::vector<QPolygonF> cells;
  switch (geometry) {
    case Geometry::Square: {
      // A T of four, a cross of five.
      const double s = room.width() / 3;
      const std::vector<QPoint> four = {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
                                five = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}};
      // Any count other than 4 takes the five-cell shape.
      for (const QPoint c : cellsPerPiece == 4 ? four : five)
        cells.push_back(Corners(QRectF(c.x() * s, c.y() * s, s, s)));
      break;
    }
    case Geometry::Hexagon: {
      // Flat-topped hexagons; odd columns sit half a cell lower.
      const double w = room.width() / 2.5, h = w * 0.87;
      const std::vector<QPoint> four = {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
                                five = {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, -1}};
      for (const QPoint c : cellsPerPiece == 4 ? four : five)
        cells.push_back(FlatHexagon(QRectF(c.x() * w * 0.75, c.y() * h + (c.x() % 2 ? h / 2 : 0), w, h)));
      break;
    }
    case Geometry::Triangle: {
      // Triangles with an upright side: a large triangle of four, a strip of five.
      if (cellsPerPiece == 4) {
        const double w = room.width() / 2, h = room.height() / 2;
        // Three right-pointing triangles and one pointing left in the middle make one large
        // triangle, 2w wide and 2h high.
        cells = {QPolygonF{{0, 0}, {0, h}, {w, h / 2}}, QPolygonF{{0, h}, {0, 2 * h}, {w, 1.5 * h}},
                 QPolygonF{{w, h / 2}, {w, 1.5 * h}, {0, h}}, QPolygonF{{w, h / 2}, {w, 1.5 * h}, {2 * w, h}}};
      } else {
        // Five triangles, each h / 2 below the last, reach 3h, the room's height. The width is
        // capped at 1.6 h so the strip stays slim.
        const double h = room.height() / 3, w = std::min(room.width(), h * 1.6);
        for (int i = 0; i < 5; ++i) {
          const double y = i * h / 2;
          if (i % 2 == 0)
            cells.push_back(QPolygonF{{0, y}, {0, y + h}, {w, y + h / 2}});
          else
            cells.push_back(QPolygonF{{w, y}, {w, y + h}, {0, y + h / 2}});
        }
      }
      break;
    }
  }
  QRectF bounds;
  for (const auto& cell : cells) bounds = bounds.united(cell.boundingRect());
  // The cells are built from the origin and then moved, all by the same amount, so that their
  // joint bounds are centred in the room.
  for (auto& cell : cells) cell.translate(room.center() - bounds.center());
  return cells;
}

QColor GemOf(Geometry geometry) {
  switch (geometry) {
    case Geometry::Hexagon:
      return palette::Ruby;
    case Geometry::Square:
      return palette::Sapphire;
    case Geometry::Triangle:
      break;
  }
  // Triangle breaks out of the switch and lands here, on jade.
  return palette::Jade;
}

}  // namespace

QImage CommandButtonStrip(const QPainterPath& glyph, int height) {
  return Strip(CommandFrames, CommandFrameWidth, height, [&](QPainter& painter, double press) {
    PaintFace(painter, CommandHexagon, press, 3.2);
    const double sink = press * 1.2;
    const QPainterPath placed = PlaceGlyph(glyph, QRectF(12.5 + sink, 10 + sink, 23, 23));
    // Press reaches exactly 1 only on the last frame, so only the fully pressed button glows.
    if (press < 1)
      PaintEngraved(painter, placed);
    else
      PaintGlowing(painter, placed);
  });
}

QImage GameTypeStrip(Geometry geometry, int cellsPerPiece) {
  return Strip(TypeFrames, TypeFrameWidth, 20, [&](QPainter& painter, double press) {
    // The box is offset by half a pixel so that its 1-pixel outline falls on whole pixels in the
    // 19 x 20 frame.
    const QRectF box(0.5, 0.5, 18, 19);
    QPainterPath outline;
    outline.addRoundedRect(box, 3, 3);
    const QColor base = Mix(palette::HoneyLight, palette::Amber, press);
    painter.setPen(QPen(palette::Brown, 1.0));
    // With three frames, the middle press of 0.5 already takes the down look.
    painter.setBrush(press < 0.5 ? LitGradient(Corners(box), base.lighter(118), base.darker(106))
                                 : LitGradient(Corners(box), base.darker(125), base.lighter(108)));
    painter.drawPath(outline);
    // The inner edge: a highlight on the lit side when up, a shadow when down.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(press < 0.5 ? QColor(255, 255, 240, 170) : QColor(90, 40, 0, 110), 1.0));
    QPainterPath inner;
    inner.addRoundedRect(box.adjusted(1, 1, -1, -1), 2.2, 2.2);
    painter.drawPath(inner);
    const double sink = press;
    // The miniature piece sinks with the press, by up to one pixel.
    for (const auto& cell : PieceCells(geometry, cellsPerPiece, QRectF(3 + sink, 3 + sink, 13, 14)))
      PaintMiniCell(painter, cell, GemOf(geometry));
  });
}

QImage TitleButton(const QPainterPath& glyph, QColor base) {
  Canvas canvas(QSize(16, 16));
  QPainter& painter = canvas.Painter;
  // A 15 x 13 hexagon sits within the 16 x 16 picture, with a half-pixel offset to keep the
  // outline crisp.
  const QPolygonF outline = FlatHexagon(QRectF(0.5, 1.5, 15, 13));
  const QPolygonF face = Inset(outline, 1.6);
  PaintRim(painter, outline, face, base, true, 70);
  painter.setPen(Qt::NoPen);
  painter.setBrush(LitGradient(face, base.lighter(130), base.darker(108)));
  painter.drawPolygon(face);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette::Brown, 0.9));
  painter.drawPolygon(outline);
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette::DarkBrown);
  painter.drawPath(PlaceGlyph(glyph, QRectF(3.5, 3.5, 9, 9)));
  return canvas.Done();
}

QImage FileButton(const TwoTone& picture, int side, QColor body, QColor detail) {
  Canvas canvas(QSize(side, side));
  QPainter& painter = canvas.Painter;
  const QRectF box(0, 0, side, side);
  // Pictures smaller than 20 pixels get a thinner outline.
  const double pen = side >= 20 ? 1.1 : 0.9;
  // The body is painted before the detail, so the detail lies on top. Each part gets a gradient
  // across its own bounds.
  for (const auto& [path, colour] : {std::pair{PlaceGlyph(picture.Body, box), body},
                                     std::pair{PlaceGlyph(picture.Detail, box), detail}}) {
    const QRectF r = path.boundingRect();
    QLinearGradient light(r.topLeft(), r.bottomRight());
    light.setColorAt(0, colour.lighter(140));
    light.setColorAt(1, colour.darker(112));
    painter.setPen(QPen(palette::DarkBrown, pen));
    painter.setBrush(light);
    painter.drawPath(path);
  }
  return canvas.Done();
}
