#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Outline.h"

namespace {

QImage Load(const std::string& name) {
  return QImage(QString::fromStdString(":/dropla/" + name + ".png"));
}

struct PictureCase {
  const char* name;
  int width, height;
  int frames;  // frames side by side; 1 for a plain picture
};

const std::vector<PictureCase>& Pictures() {
  static const std::vector<PictureCase> all = {
      {"Bee", 150, 150, 1},          {"BeeList_0", 150, 150, 1},     {"BkGround", 860, 745, 1},
      {"btHelp", 16, 16, 1},         {"btHide", 16, 16, 1},          {"btClose", 16, 16, 1},
      {"HexEmpty", 30, 27, 1},       {"HexFill", 30, 27, 1},         {"HexDel", 30, 27, 1},
      {"ClassicEmpty", 20, 20, 1},   {"ClassicFill", 20, 20, 1},     {"ClassicDel", 20, 20, 1},
      {"TriangEmpty1", 25, 29, 1},   {"TriangEmpty2", 25, 29, 1},    {"TriangFill1", 25, 29, 1},
      {"TriangFill2", 25, 29, 1},    {"TriangDel1", 25, 29, 1},      {"TriangDel2", 25, 29, 1},
      {"imgNew", 200, 45, 4},        {"imgOption", 200, 44, 4},      {"imgScore", 200, 44, 4},
      {"imgSound", 200, 44, 4},      {"imgPause", 200, 44, 4},       {"imgDrop", 200, 44, 4},
      {"imgSave", 20, 20, 1},        {"imgOpen", 16, 16, 1},         {"imgHex4", 57, 20, 3},
      {"imgHex5", 57, 20, 3},        {"imgClass4", 57, 20, 3},       {"imgClass5", 57, 20, 3},
      {"imgTriang4", 57, 20, 3},     {"imgTriang5", 57, 20, 3},      {"imEyeLeft", 14, 14, 1},
      {"imEyeRight", 14, 14, 1},     {"EyeLeftList_0", 14, 14, 1},   {"EyeRightList_0", 14, 14, 1},
      {"TitleBee", 372, 100, 1},     {"StatusIcon_0", 16, 16, 1},    {"StatusIcon_1", 16, 16, 1},
      {"StatusIcon_2", 16, 16, 1},   {"StatusIcon_3", 16, 16, 1},    {"StatusIcon_4", 16, 16, 1},
      {"btDel", 16, 15, 1},          {"btInternet", 20, 20, 1},      {"Dropla", 256, 256, 1},
  };
  return all;
}

QImage Frame(const QImage& strip, int frames, int index) {
  const int width = strip.width() / frames;
  return strip.copy(index * width, 0, width, strip.height());
}

class PictureTest : public testing::TestWithParam<PictureCase> {};

// Every frame shows something, and a button's pressed frame differs from its
// raised one, or a click would not show.
TEST_P(PictureTest, HasItsSizeAndFrames) {
  const auto& c = GetParam();
  const QImage image = Load(c.name);
  ASSERT_FALSE(image.isNull()) << c.name;
  ASSERT_EQ(image.size(), QSize(c.width, c.height));
  ASSERT_EQ(image.width() % c.frames, 0);
  for (int i = 0; i < c.frames; ++i) {
    const QImage frame = Frame(image, c.frames, i);
    int opaque = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) opaque += qAlpha(frame.pixel(x, y)) == 255;
    EXPECT_GT(opaque, frame.width() * frame.height() / 12) << c.name << " frame " << i;
  }
  if (c.frames > 1) {
    EXPECT_NE(Frame(image, c.frames, 0), Frame(image, c.frames, c.frames - 1)) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(All, PictureTest, testing::ValuesIn(Pictures()),
                         [](const auto& info) { return std::string(info.param.name); });

// The command buttons take clicks only inside their hexagon and hand the rest
// to what lies below, so outside it the picture must let that show.
TEST(CommandButtons, AreOpaqueInsideTheirHexagonAndClearOutside) {
  const Outline hexagon = {{1, 21}, {13, 42}, {35, 42}, {47, 21}, {35, 1}, {13, 1}};
  for (const char* name : {"imgNew", "imgOption", "imgScore", "imgSound", "imgPause", "imgDrop"}) {
    const QImage strip = Load(name);
    for (int i = 0; i < 4; ++i) {
      const QImage frame = Frame(strip, 4, i);
      for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
          const double depth = DepthInside(hexagon, QPointF(x + 0.5, y + 0.5));
          const int alpha = qAlpha(frame.pixel(x, y));
          if (depth > 1.5) {
            ASSERT_EQ(alpha, 255) << name << " frame " << i << " at " << x << "," << y;
          } else if (depth < -1.5) {
            ASSERT_EQ(alpha, 0) << name << " frame " << i << " at " << x << "," << y;
          }
        }
    }
  }
}

// The window draws the face over itself whenever the pupils move: a partly
// transparent pixel would grow more opaque with every drawing.
TEST(Bee, IsEitherOpaqueOrClearInEveryPixel) {
  for (const char* name : {"Bee", "BeeList_0"}) {
    const QImage bee = Load(name);
    for (int y = 0; y < bee.height(); ++y)
      for (int x = 0; x < bee.width(); ++x) {
        const int alpha = qAlpha(bee.pixel(x, y));
        ASSERT_TRUE(alpha == 0 || alpha == 255) << name << " at " << x << "," << y;
      }
  }
}

// The score window draws its icons with the lower-left pixel's colour as the
// transparent one.
TEST(StatusIcons, LeaveTheirLowerLeftCornerClear) {
  for (int i = 0; i < 5; ++i) {
    const QImage icon = Load("StatusIcon_" + std::to_string(i));
    EXPECT_EQ(qAlpha(icon.pixel(0, icon.height() - 1)), 0) << i;
  }
}

// The pupils move over the whites of the face's eyes, at the places the
// eyes are drawn at.
TEST(Bee, HasTheWhitesOfItsEyesWhereThePupilsMove) {
  const QImage bee = Load("Bee");
  for (const QRect eye : {QRect(35, 16, 18, 27), QRect(72, 16, 18, 27)}) {
    for (const QPoint p : {eye.center(), eye.center() + QPoint(0, 9), eye.center() - QPoint(0, 9)})
      EXPECT_GT(qGray(bee.pixel(p)), 200) << p.x() << "," << p.y();
  }
}

// Pictures that show cells of the boards outside a board, where no clip cuts
// them: each cell, its place in the picture and the part of the picture around
// it that is plain background.
struct CellsCase {
  const char* name;
  std::vector<Outline> cells;  // in picture pixels
  Outline background;
  friend void PrintTo(const CellsCase& c, std::ostream* os) { *os << c.name; }
};

Outline FlatHexagon(double left, double top, double width, double height) {
  return {{left + width / 4, top},          {left + 3 * width / 4, top},
          {left + width, top + height / 2}, {left + 3 * width / 4, top + height},
          {left + width / 4, top + height}, {left, top + height / 2}};
}

Outline Rectangle(double left, double top, double width, double height) {
  return {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}};
}

QPointF OutwardNormal(QPointF a, QPointF b, const Outline& outline) {
  const QPointF d = b - a;
  const QPointF n = QPointF(d.y(), -d.x()) / std::hypot(d.x(), d.y());
  return DepthInside(outline, (a + b) / 2 + n) < 0 ? n : -n;
}

int Difference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class CutCellsTest : public testing::TestWithParam<CellsCase> {};

// A cell ends at its outline: a pixel just outside it looks like the
// background a little further out, not like the dark edge just inside.
TEST_P(CutCellsTest, ShowTheBackgroundJustOutsideEachCell) {
  const CellsCase& c = GetParam();
  const QImage image = Load(c.name);
  ASSERT_FALSE(image.isNull()) << c.name;
  auto onBackground = [&](QPointF p, const Outline& cell) {
    if (DepthInside(c.background, p) < 3) return false;
    for (const Outline& other : c.cells)
      if (&other != &cell && DepthInside(other, p) > -3) return false;
    return true;
  };
  // The pixel the point lies in.
  auto colour = [&](QPointF p) { return image.pixel(int(std::floor(p.x())), int(std::floor(p.y()))); };
  for (const Outline& cell : c.cells)
    for (std::size_t i = 0; i < cell.size(); ++i) {
      const QPointF a = cell[i], b = cell[(i + 1) % cell.size()];
      const QPointF n = OutwardNormal(a, b, cell);
      for (double t = 0.1; t < 0.91; t += 0.05) {
        const QPointF at = a + (b - a) * t, edge = at - n * 1.0, near = at + n * 1.5, far = at + n * 4.5;
        if (!onBackground(near, cell) || !onBackground(far, cell)) continue;
        EXPECT_LT(Difference(colour(near), colour(far)), Difference(colour(near), colour(edge)))
            << c.name << " at " << near.x() << "," << near.y();
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, CutCellsTest,
    testing::Values(
        // The icon's cells lie in the dark well inside its honeycomb frame's rim.
        CellsCase{"Dropla",
                  {FlatHexagon(66, 48, 72, 64), FlatHexagon(122, 80, 72, 64), Rectangle(52, 136, 66, 66),
                   Outline{{134, 146}, {134, 216}, {196, 181}}},
                  Outline{{88, 40}, {168, 40}, {227, 128}, {168, 216}, {88, 216}, {29, 128}}},
        // Beside the name on the start-up picture's plate.
        CellsCase{"TitleBee",
                  {Rectangle(320, 10, 20, 20), FlatHexagon(332, 36, 30, 27), Outline{{316, 64}, {316, 92}, {341, 78}}},
                  Rectangle(305, 4, 60, 92)}),
    [](const auto& info) { return std::string(info.param.name); });

// The help window shows the game's own pictures; each one it names must be there.
TEST(Help, ShowsOnlyPicturesThatExist) {
  QFile file(QUORVANA_HELP_FILE);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString help = QString::fromUtf8(file.readAll());
  const QRegularExpression picture(R"re(src="qrc(:/dropla/[^"]+)")re");
  int count = 0;
  for (const auto& match : picture.globalMatch(help)) {
    EXPECT_FALSE(QImage(match.captured(1)).isNull()) << match.captured(1).toStdString();
    ++count;
  }
  EXPECT_GT(count, 0);
}

}  // namespace
