#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

#include "ColourScheme.h"
#include "MovieFixture.h"
#include "support/Contrast.h"

namespace {

class SchemeLook : public MovieFixture {
 protected:
  void Scheme(int base) {
    zolm::ColorMake(Root(), base);
    zolm::SetMainWC(*Movie, Root());
  }
  // The stage as the player paints it into a window of the given width.
  QImage Picture(int width = 800) {
    QImage image(width, width * 3 / 4, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.scale(width / 800.0, width / 800.0);
    Movie->Paint(painter);
    return image;
  }
  QRect OnStage(const std::string& path, QRectF local) {
    const TClipRef clip = Find(path);
    return clip ? clip->WorldTransform().mapRect(local).toAlignedRect() : QRect();
  }
};

int Rgb(const QImage& image, int x, int y) { return static_cast<int>(image.pixel(x, y) & 0xFFFFFF); }

// A box around a text: its face is the commonest colour there, and the text
// must stand out from it at 4.5 : 1 in its strokes, not just in a fringe.
testing::AssertionResult Readable(const QImage& image, QRect box) {
  if (box.isEmpty()) return testing::AssertionFailure() << "no such clip";
  std::map<int, int> counts;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) ++counts[Rgb(image, x, y)];
  const int face =
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  int standingOut = 0;
  for (const auto& [colour, count] : counts)
    if (Contrast(colour, face) >= 4.5) standingOut += count;
  if (standingOut >= 12) return testing::AssertionSuccess();
  return testing::AssertionFailure() << standingOut << " pixels stand out from the face " << std::hex << face;
}

TEST_F(SchemeLook, EveryTextOfTheSettingsAndTheFrameReadsInAnyScheme) {
  struct Text {
    const char* What;
    const char* Path;
    QRectF Box;  // in the clip's units
  };
  const Text texts[] = {
      {"title", "wsetup", {170, 8, 80, 20}},          {"label", "wsetup", {24, 46, 90, 17}},
      {"check box", "wsetup.cbAS", {24, -8, 70, 16}}, {"radio", "wsetup.rbExpert", {24, -8, 50, 16}},
      {"button", "wsetup.btOK", {-20, -9, 40, 18}},   {"frame label", "lbA", {-40, -9, 80, 18}},
      {"frame title", "lbH", {-75, -17, 150, 34}},
  };
  for (const int base : {0x000000, 0xFFFFFF, 0x0000FF, 0xC0C0FF, 0x767676}) {
    Scheme(base);
    ClickOn("btSetup");
    const QImage image = Picture();
    for (const Text& text : texts)
      EXPECT_TRUE(Readable(image, OnStage(text.Path, text.Box))) << text.What << " on base " << std::hex << base;
    ClickOn("wsetup.btCancel");
  }
}

TEST_F(SchemeLook, TheScorePanelStaysInsideTheFramesRightBevelAtEveryWindowSize) {
  Movie->Stage().RunActions([&] { Movie->Game().ShowScore(8888888, "_sc"); });
  for (const int width : {512, 640, 800, 1024}) {
    const QImage image = Picture(width);
    const double scale = width / 800.0;
    // Whole pixels of the bevel, clear of its antialiased inner edge.
    for (int x = static_cast<int>(std::ceil(795 * scale)) + 1; x < width; ++x)
      for (int y = static_cast<int>(219 * scale) + 1; y < static_cast<int>(263 * scale); ++y)
        ASSERT_EQ(Rgb(image, x, y), Root().vDColorD) << width << " wide, at " << x << ", " << y;
  }
}

}  // namespace
