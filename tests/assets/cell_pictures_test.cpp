/*
 * Checks the board cell pictures in the directory named by QUORVANA_CELL_PICTURES_DIR in two
 * parameterised suites. The first checks each picture's size and its alpha against the outline the
 * board clips it to. It uses the depth DepthInside returns at each pixel centre, positive inside
 * the outline and negative outside. The second compares mean brightness within each set of fill,
 * empty and highlight pictures. Each picture is loaded from disk anew per test.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "Outline.h"

namespace {

// A missing file gives a null QImage, which the size test reports by name before any pixel is
// read.
QImage Load(const std::string& name) {
  return QImage(
      QString::fromStdString(std::string(QUORVANA_CELL_PICTURES_DIR) + "/" + name + ".png"));
}

// The exact outlines the boards' cell clips follow, each corner within a
// pixel of its own.
Outline Hexagon(double cw, double ch) {
  // For the 30×27 pictures the corners are (7.5,0), (22.5,0), (30,13.5), (22.5,27), (7.5,27) and
  // (0,13.5), with the flat sides on the top and bottom.
  return {{cw / 4, 0}, {3 * cw / 4, 0}, {cw, ch / 2}, {3 * cw / 4, ch}, {cw / 4, ch}, {0, ch / 2}};
}

// The outline spans 28 rows while the triangle pictures are 29 pixels tall, so the bottom pixel
// row lies below the outline's lowest corner.
constexpr double TriangleWidth = 25, TriangleCellHeight = 28;
// Tip at (25,14) with the flat side on x = 0; LeftPointing mirrors it, with its tip at (0,14) and
// its flat side on x = 25.
const Outline RightPointing = {
    {0, 0}, {0, TriangleCellHeight}, {TriangleWidth, TriangleCellHeight / 2}};
const Outline LeftPointing = {
    {0, TriangleCellHeight / 2}, {TriangleWidth, TriangleCellHeight}, {TriangleWidth, 0}};

struct PictureCase {
  const char* name;
  int width, height;
  Outline outline;  // empty: the whole rectangle
};

const std::vector<PictureCase>& Pictures() {
  static const std::vector<PictureCase> all = {
      {"ClassicFill", 20, 20, {}},
      {"ClassicEmpty", 20, 20, {}},
      {"ClassicDel", 20, 20, {}},
      {"HexFill", 30, 27, Hexagon(30, 27)},
      {"HexEmpty", 30, 27, Hexagon(30, 27)},
      {"HexDel", 30, 27, Hexagon(30, 27)},
      {"TriangFill1", 25, 29, RightPointing},
      {"TriangFill2", 25, 29, LeftPointing},
      {"TriangEmpty1", 25, 29, RightPointing},
      {"TriangEmpty2", 25, 29, LeftPointing},
      {"TriangDel1", 25, 29, RightPointing},
      {"TriangDel2", 25, 29, LeftPointing},
  };
  return all;
}

class CellPictureTest : public testing::TestWithParam<PictureCase> {};

// Opaque a little past the outline, so that wherever the board's clip puts
// the edge no background shows through; transparent further out.
TEST_P(CellPictureTest, HasItsSizeAndIsOpaqueALittlePastItsOutline) {
  const auto& c = GetParam();
  const QImage image = Load(c.name);
  ASSERT_FALSE(image.isNull()) << c.name;
  ASSERT_EQ(image.size(), QSize(c.width, c.height));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      if (c.outline.empty()) {
        ASSERT_EQ(alpha, 255) << c.name << " at " << x << "," << y;
        continue;
      }
      // Depths between -3.5 and -1.5 fall in neither branch, so any alpha is accepted in that band
      // around the edge.
      const double depth = DepthInside(c.outline, QPointF(x + 0.5, y + 0.5));
      if (depth < -3.5) {
        ASSERT_EQ(alpha, 0) << c.name << " outside at " << x << "," << y;
      } else if (depth > -1.5) {
        ASSERT_EQ(alpha, 255) << c.name << " inside at " << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, CellPictureTest, testing::ValuesIn(Pictures()),
                         [](const auto& info) { return std::string(info.param.name); });

// Mean brightness over the opaque pixels.
double Brightness(const QImage& image) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (const QRgb p = image.pixel(x, y); qAlpha(p) == 255) {
        sum += qGray(p);
        ++count;
      }
  return count ? sum / count : 0;
}

struct SetCase {
  const char *fill, *empty, *del;
};

class CellSetTest : public testing::TestWithParam<SetCase> {};

// The highlight must stand out from the pieces, and the empty well must sit
// back behind both.
TEST_P(CellSetTest, HighlightOutshinesFillWhichOutshinesEmpty) {
  const auto& c = GetParam();
  const double fill = Brightness(Load(c.fill)), empty = Brightness(Load(c.empty)),
               del = Brightness(Load(c.del));
  // The margin is 40 grey levels on qGray's 0–255 scale, in both comparisons.
  EXPECT_GT(del, fill + 40) << c.del;
  EXPECT_GT(fill, empty + 40) << c.fill;
}

INSTANTIATE_TEST_SUITE_P(All, CellSetTest,
                         testing::Values(SetCase{"ClassicFill", "ClassicEmpty", "ClassicDel"},
                                         SetCase{"HexFill", "HexEmpty", "HexDel"},
                                         SetCase{"TriangFill1", "TriangEmpty1", "TriangDel1"},
                                         SetCase{"TriangFill2", "TriangEmpty2", "TriangDel2"}),
                         [](const auto& info) { return std::string(info.param.fill); });

}  // namespace
