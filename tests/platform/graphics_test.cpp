/*
 * Compares TCanvas drawing against QPainter pixel for pixel, on images built from the same
 * patterns. Each test paints the same operations on a target through the canvas and on an
 * identical copy through QPainter, then expects the two images to be equal. Clip tests place
 * polygon outlines at several offsets and check polygon clipping against QRegion with the matching
 * fill rule. Other tests cover alpha blending, plain copies, copies within one image, and an empty
 * clip.
 */
#include "Graphics.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPolygon>
#include <vector>

namespace {

// A picture whose alpha runs through every value, with colours that differ
// per pixel, so any blending difference shows.
TPicture GradientPicture(int width, int height) {
  // Format_ARGB32 is the unpremultiplied format, so the alpha formula spreads over every alpha
  // value independently of the colour channels.
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(
          x, y, qRgba(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256, (x * 13 + y * 29) % 256));
  return TPicture(image);
}

QImage Patterned(int width, int height, QImage::Format format) {
  // The pattern is always built in RGB32 and then converted, so every target format starts from
  // the same colours.
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 5 % 256, y * 7 % 256, 0x55));
  return image.convertToFormat(format);
}

struct ShapeCase {
  const char* name;
  std::vector<TPoint> corners;
  TFillMode mode;
};

// The boards' cell outlines, and a star whose centre the two fill rules treat
// differently.
const ShapeCase Shapes[] = {
    {"hexagon", {{7, 0}, {22, 0}, {29, 13}, {22, 26}, {7, 26}, {0, 13}}, TFillMode::Alternate},
    {"triangleUp", {{12, 0}, {24, 28}, {0, 28}}, TFillMode::Alternate},
    {"triangleDown", {{0, 0}, {24, 0}, {12, 28}}, TFillMode::Alternate},
    {"starAlternate", {{15, 0}, {24, 28}, {0, 10}, {30, 10}, {6, 28}}, TFillMode::Alternate},
    {"starWinding", {{15, 0}, {24, 28}, {0, 10}, {30, 10}, {6, 28}}, TFillMode::Winding},
};

// The shape moved to `at`: its corners for the canvas and QPainter's region.
struct PlacedShape {
  std::vector<TPoint> corners;
  QRegion region;
};

// Offsets each corner by `at` twice, once for the canvas and once for the Qt polygon, so both
// sides clip to the same outline.
PlacedShape Place(const ShapeCase& shape, TPoint at) {
  PlacedShape placed;
  QPolygon polygon;
  for (const TPoint c : shape.corners) {
    placed.corners.push_back({c.x + at.x, c.y + at.y});
    polygon << QPoint(c.x + at.x, c.y + at.y);
  }
  // Alternate maps to Qt's odd-even rule, so the star's centre is left out of starAlternate and
  // filled in starWinding.
  placed.region =
      QRegion(polygon, shape.mode == TFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
  return placed;
}

void SetClip(TCanvas& canvas, const PlacedShape& placed, const ShapeCase& shape) {
  canvas.SetClipPolygon(placed.corners.data(), static_cast<int>(placed.corners.size()), shape.mode);
}

struct FormatCase {
  const char* name;
  QImage::Format format;
};

// rgb888 has no alpha and three bytes per pixel, unlike the two 32-bit formats.
const FormatCase Formats[] = {
    {"rgb32", QImage::Format_RGB32},
    {"premultiplied", QImage::Format_ARGB32_Premultiplied},
    {"rgb888", QImage::Format_RGB888},  // not drawn directly: through QPainter
};

class CanvasClip : public ::testing::TestWithParam<std::tuple<ShapeCase, FormatCase>> {};

// Drawing and copying through a polygon clip give exactly the pixels that
// QPainter gives with the region of that polygon, wherever it stands.
TEST_P(CanvasClip, MatchesThePolygonRegionAtEveryPlace) {
  const auto& [shape, format] = GetParam();
  const TPicture picture = GradientPicture(31, 29);
  const QImage sourceImage = Patterned(80, 70, QImage::Format_RGB32);
  // The source canvas writes through its own copy, and the untouched sourceImage feeds QPainter's
  // expected pixels.
  QImage sourceCopy = sourceImage;
  TCanvas source(&sourceCopy);
  QImage target = Patterned(90, 80, format.format);
  QImage expected = target;
  TCanvas canvas(&target);
  // Negative offsets put part of the shape off the image, and {40, 3} comes twice, so a clip set
  // again at a place already used must give the same pixels.
  const TPoint places[] = {{0, 0}, {40, 3}, {-5, 60}, {17, 31}, {40, 3}};
  for (const TPoint at : places) {
    const PlacedShape placed = Place(shape, at);
    SetClip(canvas, placed, shape);
    canvas.Draw(at.x, at.y, &picture);
    // The destination {at.x+20, at.y, at.x+40, at.y+20} is 20 by 20, matching the 20 by 20 QRect
    // from (5, 6) on the QPainter side.
    canvas.CopyRect({at.x + 20, at.y, at.x + 40, at.y + 20}, source, {5, 6, 25, 26});
    // Removing the clip inside the loop means each place starts with only its own clip.
    canvas.RemoveClip();

    // A fresh painter per place starts in SourceOver mode, so the picture blends and only the
    // following copy uses Source.
    QPainter painter(&expected);
    painter.setClipRegion(placed.region);
    painter.drawImage(at.x, at.y, picture.Image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(at.x + 20, at.y), sourceImage, QRect(5, 6, 20, 20));
  }
  // After the final RemoveClip, the canvas must report no clip at all.
  EXPECT_FALSE(canvas.HasClip());
  EXPECT_EQ(target, expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CanvasClip,
                         ::testing::Combine(::testing::ValuesIn(Shapes),
                                            ::testing::ValuesIn(Formats)),
                         [](const auto& info) {
                           // Names each instance shape_format, for example hexagon_premultiplied.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// More shapes in turn than the canvas keeps regions for.
TEST(Canvas, ShapesInTurnKeepTheirOwnRegions) {
  const TPicture picture = GradientPicture(31, 29);
  QImage target = Patterned(90, 80, QImage::Format_RGB32);
  QImage expected = target;
  TCanvas canvas(&target);
  QPainter painter(&expected);
  // Three rounds of five shapes set fifteen clips in turn, and `at` moves every round, so a region
  // kept from an earlier shape or place would show in the pixels.
  for (int round = 0; round < 3; ++round)
    for (const ShapeCase& shape : Shapes) {
      const TPoint at{round * 23, round * 17};
      const PlacedShape placed = Place(shape, at);
      SetClip(canvas, placed, shape);
      canvas.Draw(at.x, at.y, &picture);
      painter.setClipRegion(placed.region);
      painter.drawImage(at.x, at.y, picture.Image);
    }
  // Ending the painter flushes its drawing before the images are compared.
  painter.end();
  EXPECT_EQ(target, expected);
}

class CanvasDraw : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CanvasDraw, BlendsByThePicturesAlphaAndClipsToTheImage) {
  const TPicture picture = GradientPicture(40, 30);
  QImage target = Patterned(60, 50, GetParam().format);
  QImage expected = target;
  TCanvas canvas(&target);
  // The 40 by 30 picture at {-10, -7} hangs off the top left of the 60 by 50 target, and at {45,
  // 30} off the bottom right, so clipping to the image is checked on both sides.
  const TPoint places[] = {{5, 5}, {-10, -7}, {45, 30}};
  QPainter painter(&expected);
  for (const TPoint at : places) {
    canvas.Draw(at.x, at.y, &picture);
    painter.drawImage(at.x, at.y, picture.Image);
  }
  painter.end();
  EXPECT_EQ(target, expected);
}

TEST_P(CanvasDraw, CopyIsAPlainSourceCopy) {
  // Half-transparent source pixels replace the target's, they don't blend.
  QImage sourceImage = GradientPicture(30, 30).Image;
  TCanvas source(&sourceImage);
  QImage target = Patterned(50, 40, GetParam().format);
  QImage expected = target;
  TCanvas canvas(&target);
  canvas.CopyRect({10, 5, 30, 25}, source, {3, 4, 23, 24});
  // The 30 by 30 source has only 10 by 10 pixels from (20, 20), so QRect(20, 20, 10, 10) is
  // expected; of those, x from -4 to 5 and y from 30 to 39 land on the 50 by 40 target.
  canvas.CopyRect({-4, 30, 16, 50}, source, {20, 20, 40, 40});  // partly outside both
  QPainter painter(&expected);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(10, 5), sourceImage, QRect(3, 4, 20, 20));
  painter.drawImage(QPoint(-4, 30), sourceImage, QRect(20, 20, 10, 10));
  painter.end();
  EXPECT_EQ(target, expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, CanvasDraw, ::testing::ValuesIn(Formats),
                         [](const auto& info) { return info.param.name; });

struct ScrollCase {
  const char* name;
  TRect dest;
  TRect from;
};

class CanvasScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(CanvasScroll, CopyWithinOneImageReadsTheOldPixels) {
  QImage image = Patterned(40, 40, QImage::Format_RGB32);
  // A deep copy, because CopyRect writes into `image` itself.
  const QImage before = image.copy();
  TCanvas canvas(&image);
  const TPoint hexagon[] = {{4, 0}, {30, 0}, {36, 15}, {30, 34}, {4, 34}, {0, 15}};
  canvas.SetClipPolygon(hexagon, 6, TFillMode::Alternate);
  // Source and destination are the same canvas and overlap. The expected image is drawn from
  // `before`, so every copied pixel must be the value from before the copy.
  canvas.CopyRect(GetParam().dest, canvas, GetParam().from);

  QImage expected = before.copy();
  QPainter painter(&expected);
  // QRegion's polygon constructor defaults to the odd-even rule, matching TFillMode::Alternate.
  painter.setClipRegion(QRegion(QPolygon({{4, 0}, {30, 0}, {36, 15}, {30, 34}, {4, 34}, {0, 15}})));
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const TRect d = GetParam().dest;
  const TRect f = GetParam().from;
  painter.drawImage(QPoint(d.Left, d.Top), before, QRect(f.Left, f.Top, f.Width(), f.Height()));
  painter.end();
  EXPECT_EQ(image, expected);
}

// Each case shifts by 6 rows or 3 columns with source and destination of equal size; "down", for
// example, copies rows 0 to 33 onto rows 6 to 39.
INSTANTIATE_TEST_SUITE_P(Directions, CanvasScroll,
                         ::testing::Values(ScrollCase{"down", {0, 6, 40, 40}, {0, 0, 40, 34}},
                                           ScrollCase{"up", {0, 0, 40, 34}, {0, 6, 40, 40}},
                                           ScrollCase{"right", {3, 0, 40, 40}, {0, 0, 37, 40}},
                                           ScrollCase{"left", {0, 0, 37, 40}, {3, 0, 40, 40}}),
                         [](const auto& info) { return info.param.name; });

TEST(Canvas, AnEmptyPolygonClipsEverythingAway) {
  QImage target = Patterned(20, 20, QImage::Format_RGB32);
  const QImage before = target.copy();
  TCanvas canvas(&target);
  const TPicture picture = GradientPicture(20, 20);
  // A null, zero-length polygon leaves no area to draw in, so the following Draw must change
  // nothing.
  canvas.SetClipPolygon(nullptr, 0, TFillMode::Winding);
  canvas.Draw(0, 0, &picture);
  EXPECT_EQ(target, before);
  canvas.RemoveClip();
  // Once the clip is removed, the same Draw must alter the target, which shows the first Draw was
  // clipped rather than ignored.
  canvas.Draw(0, 0, &picture);
  EXPECT_NE(target, before);
}

}  // namespace
