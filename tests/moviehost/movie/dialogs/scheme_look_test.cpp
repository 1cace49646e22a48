#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

std::string Hex(int rgb) { return QString::asprintf("#%06X", rgb).toStdString(); }

// How many pixels of each colour a box holds.
std::map<int, int> Colours(const QImage& image, QRect box) {
  std::map<int, int> counts;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) ++counts[Rgb(image, x, y)];
  return counts;
}

int Commonest(const std::map<int, int>& counts) {
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// A box around a text: its face is the commonest colour there, and the text
// must stand out from it at 4.5 : 1 in its strokes, not just in a fringe.
testing::AssertionResult Readable(const QImage& image, QRect box) {
  if (box.isEmpty()) return testing::AssertionFailure() << "no such clip";
  const std::map<int, int> counts = Colours(image, box);
  const int face = Commonest(counts);
  int standingOut = 0;
  for (const auto& [colour, count] : counts)
    if (Contrast(colour, face) >= 4.5) standingOut += count;
  if (standingOut >= 12) return testing::AssertionSuccess();
  return testing::AssertionFailure() << standingOut << " pixels stand out from the face " << Hex(face);
}

// How far the colour c lies from the blends of a and b, in RGB units.
double OffBlend(int c, int a, int b) {
  const auto channel = [](int rgb, int k) { return double((rgb >> (16 - 8 * k)) & 0xFF); };
  double along = 0, length = 0;
  for (int k = 0; k < 3; ++k) {
    along += (channel(c, k) - channel(a, k)) * (channel(b, k) - channel(a, k));
    length += std::pow(channel(b, k) - channel(a, k), 2);
  }
  const double t = length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0;
  double off = 0;
  for (int k = 0; k < 3; ++k)
    off += std::pow(channel(c, k) - (channel(a, k) + t * (channel(b, k) - channel(a, k))), 2);
  return std::sqrt(off);
}

// The contrast of a label with the face right behind it. In a box around the
// label the face is the commonest colour and the ink the one that stands out
// most from it; every other pixel must be a blend of the two (the label's
// edges), so that no shade or gloss of the face lies behind the label.
testing::AssertionResult LabelReads(const QImage& image, QRect box, double& contrast) {
  contrast = 0;
  if (box.isEmpty()) return testing::AssertionFailure() << "no such clip";
  const std::map<int, int> counts = Colours(image, box);
  const int face = Commonest(counts);
  int ink = face;
  for (const auto& [colour, count] : counts)
    if (Contrast(colour, face) > Contrast(ink, face)) ink = colour;
  contrast = Contrast(ink, face);
  int strokes = 0;
  for (const auto& [colour, count] : counts) {
    if (OffBlend(colour, face, ink) > 6)
      return testing::AssertionFailure() << Hex(colour) << " behind the label on the face " << Hex(face);
    if (OffBlend(colour, ink, ink) <= 6) strokes += count;
  }
  if (strokes < 12) return testing::AssertionFailure() << "only " << strokes << " pixels of ink";
  if (contrast < 4.5) return testing::AssertionFailure() << "the ink " << Hex(ink) << " on " << Hex(face);
  return testing::AssertionSuccess();
}

TEST_F(SchemeLook, TheRoundButtonsAndTheLevelSignReadAt4Point5To1) {
  struct Label {
    const char* Path;
    int Level;  // for the level sign
  };
  const Label labels[] = {{"btNew", 0},   {"btHelp", 0}, {"btSetup", 0}, {"btMore", 0},
                          {"btTop", 0},   {"_state", 1}, {"_state", 2},  {"_state", 3}};
  enum class State { Rest, Over, Pressed };
  for (const Label& label : labels)
    for (const State state : {State::Rest, State::Over, State::Pressed}) {
      const bool sign = label.Level > 0;
      if (sign && state != State::Rest) continue;
      const TClipRef clip = Find(label.Path);
      ASSERT_TRUE(clip) << label.Path;
      if (sign) clip->GotoAndStop(label.Level);
      const QPointF at = clip->WorldTransform().map(QPointF());
      Movie->MouseMove(state == State::Rest ? QPointF(5, 595) : at);
      if (state == State::Pressed) Movie->MouseDown(at);
      double contrast = 0;
      const QRectF box = sign ? QRectF(-45, -8, 90, 16) : QRectF(-18, -6, 36, 12);
      EXPECT_TRUE(LabelReads(Picture(), OnStage(label.Path, box), contrast))
          << label.Path << " " << label.Level << " in state " << int(state);
      std::printf("%-8s %d %d %5.2f : 1\n", label.Path, label.Level, int(state), contrast);
      if (state == State::Pressed) Movie->MouseUp(QPointF(5, 595));
    }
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

// Each check box and radio button is outlined all round against the dialog's
// face: along rays from its centre, some pixel of the band where its edge
// lies stands out from the face at 3 : 1.
TEST_F(SchemeLook, TheOutlinesOfCheckBoxesAndRadioButtonsStandOutInAnyScheme) {
  struct Control {
    const char* Path;
    QPointF Centre;  // in the control's units
    bool Round;
  };
  // On and off, each.
  const Control controls[] = {{"wsetup.cbAS", {8, 0}, false},
                              {"wsetup.cbLQ", {8, 0}, false},
                              {"wsetup.rbNovice", {8, 0}, true},
                              {"wsetup.rbExpert", {8, 0}, true}};
  for (const int base : {0x000000, 0xFFFFFF, 0x0000FF, 0xC0C0FF, 0x767676}) {
    Scheme(base);
    ClickOn("btSetup");
    const QImage image = Picture();
    for (const Control& control : controls) {
      const QTransform toStage = Find(control.Path)->WorldTransform();
      double weakest = 21;
      for (int ray = 0; ray < 16; ++ray) {
        const double angle = ray * M_PI / 8;
        QPointF step(std::cos(angle), std::sin(angle));
        // A box's edge lies at the same distance in the max norm.
        if (!control.Round) step /= std::max(std::abs(step.x()), std::abs(step.y()));
        double strongest = 1;
        for (double d = 6.5; d <= 10.5; d += 0.25) {
          const QPoint at = toStage.map(control.Centre + d * step).toPoint();
          strongest = std::max(strongest, Contrast(Rgb(image, at.x(), at.y()), base));
        }
        weakest = std::min(weakest, strongest);
      }
      EXPECT_GE(weakest, 3) << control.Path << " on base " << Hex(base);
      std::printf("%-16s on %s %5.2f : 1\n", control.Path, Hex(base).c_str(), weakest);
    }
    ClickOn("wsetup.btCancel");
  }
}

TEST_F(SchemeLook, TheScoreDigitsStand26UnitsApartAtEveryWindowSize) {
  Movie->Stage().RunActions([&] { Movie->Game().ShowScore(8888888, "_sc"); });
  for (const int width : {512, 640, 800, 1024}) {
    const QImage image = Picture(width);
    const double scale = width / 800.0;
    const int y = static_cast<int>((224 + 4) * scale);
    const auto dark = [&](int x) { return Luminance(Rgb(image, x, y)) < Luminance(0x1C2030); };
    // The wheels' left edges along a row above the figures.
    std::vector<int> edges;
    for (int x = static_cast<int>(600 * scale); x < static_cast<int>(800 * scale); ++x)
      if (dark(x) && !dark(x - 1)) edges.push_back(x);
    ASSERT_EQ(edges.size(), 7u) << width << " wide";
    for (std::size_t k = 1; k < edges.size(); ++k)
      EXPECT_NEAR(edges[k] - edges[k - 1], 26 * scale, 1) << width << " wide, digit " << k;
    EXPECT_NEAR(edges.back() - edges.front(), 6 * 26 * scale, 1) << width << " wide";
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
