/*
 * Checks TImageButton: how a strip is cut into frames, how frame numbers are clamped, the press
 * and release animations, toggles and groups, double clicks, forwarding of mouse messages outside
 * the hit polygon, ClickCentre and the reset of the hit region on resize. The fixture's tick
 * source notes the watched button's frame whenever it changes, runs an optional hook and moves on
 * one tick per read. Clock-driven animations thus finish inside the call that starts them, and
 * their frame sequence can be compared afterwards.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "Clock.h"
#include "Form.h"
#include "support/MouseMessages.h"
#include "ImageBtn.h"

namespace {
using namespace platform;

// A solid red strip; its width is the total across all frames, so 192 gives four frames of 48.
TPicture Strip(int width, int height = 48) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::red);
  return TPicture(image);
}

// A form with buttons on a clock that moves one tick per read, noting every
// frame change the animations show.
class ButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    form.SetClientSize(300, 200);
    SetTickCountSource([this] {
      // A frame is appended only when it differs from the last one noted, so many reads during one
      // frame record it once.
      if (Watched && (Frames.empty() || Frames.back() != Watched->FrameIndex())) Frames.push_back(Watched->FrameIndex());
      if (DuringAnimation) DuringAnimation();
      return ++Now;
    });
  }
  void TearDown() override { SetTickCountSource(nullptr); }

  // A four-frame button 48 × 48 at (x, y) that counts its clicks.
  std::unique_ptr<TImageButton> MakeButton(int x, int y) {
    auto button = std::make_unique<TImageButton>(&form);
    button->SetPicture(Strip(192));
    button->SetNumFrames(4);
    button->SetLastFrame(3);
    button->SetBounds(x, y, 48, 48);
    // Each click records its sender, so tests can count clicks and tell the buttons apart.
    button->OnClick = [this](TControl* sender) { Clicks.push_back(static_cast<TImageButton*>(sender)); };
    return button;
  }
  void Press(int x, int y, TShiftState shift = 0) { form.MouseMessage(Mouse(TMouseMessage::Down, x, y, shift)); }
  void Release(int x, int y) { form.MouseMessage(Mouse(TMouseMessage::Up, x, y)); }

  TForm form;
  std::uint32_t Now = 0;
  TImageButton* Watched = nullptr;
  std::vector<int> Frames;
  std::function<void()> DuringAnimation;
  std::vector<TImageButton*> Clicks;
};

// 144 pixels over 3 frames gives frames 48 wide. FrameRect(5) is clamped to the last frame, 2,
// which spans 96 to 144.
TEST_F(ButtonTest, AStripOfThreeFramesGivesFramesOfAThird) {
  TImageButton button(&form);
  button.SetPicture(Strip(144));
  button.SetNumFrames(3);
  EXPECT_EQ(button.FrameWidth(), 48);
  EXPECT_EQ(button.Width(), 48);
  EXPECT_EQ(button.Height(), 48);
  EXPECT_EQ(button.FrameRect(2), (TRect{96, 0, 144, 48}));
  EXPECT_EQ(button.FrameRect(5), (TRect{96, 0, 144, 48}));
  // A picture of another width is one frame again until the count is written anew.
  button.SetPicture(Strip(200, 30));
  EXPECT_EQ(button.NumFrames(), 1);
  EXPECT_EQ(button.FrameWidth(), 200);
  EXPECT_EQ(button.Width(), 200);
  EXPECT_EQ(button.Height(), 30);
  button.SetNumFrames(4);
  button.SetPicture(Strip(200, 30));  // the same width changes nothing
  EXPECT_EQ(button.NumFrames(), 4);
  // With the count written again, the 200-pixel strip splits into four frames of 200 / 4 = 50.
  EXPECT_EQ(button.FrameWidth(), 50);
}

TEST_F(ButtonTest, FrameNumbersAreClampedToTheStrip) {
  TImageButton button(&form);
  button.SetPicture(Strip(144));
  button.SetNumFrames(3);
  // With 3 frames, 7 is clamped to the last frame 2 and -1 to 0, while 1 is kept.
  for (auto [written, kept] : {std::pair{7, 2}, {-1, 0}, {1, 1}}) {
    button.SetFirstFrame(written);
    button.SetLastFrame(written);
    EXPECT_EQ(button.FirstFrame(), kept) << written;
    EXPECT_EQ(button.LastFrame(), kept) << written;
  }
  button.SetFrameIndex(9);
  EXPECT_EQ(button.FrameIndex(), 2);
  button.SetFrameIndex(-4);
  EXPECT_EQ(button.FrameIndex(), 0);
}

// The press runs the frames up to 3 and holds there. The click fires on release while still at
// frame 3, and only then do the frames run back to 0.
TEST_F(ButtonTest, APressRunsTheFramesForwardAndTheReleaseBackAfterTheClick) {
  auto button = MakeButton(10, 10);
  Watched = button.get();
  int frameAtClick = -1;
  button->OnClick = [&](TControl*) { frameAtClick = button->FrameIndex(); };
  Press(34, 34);
  EXPECT_EQ(button->FrameIndex(), 3);
  const std::uint32_t pressTicks = Now;
  Release(34, 34);
  EXPECT_EQ(frameAtClick, 3);
  EXPECT_EQ(Frames, (std::vector<int>{0, 1, 2, 3, 2, 1, 0}));
  // The press animation must take at least 150 ticks, 50 for each of its three steps.
  EXPECT_GE(pressTicks, 3u * 50);
  EXPECT_FALSE(button->Down);
}

// (100, 100) lies outside the button's rectangle from (10, 10) to (58, 58).
TEST_F(ButtonTest, AReleaseOutsideGivesNoClickAndTheButtonComesUp) {
  auto button = MakeButton(10, 10);
  Press(34, 34);
  Release(100, 100);
  EXPECT_TRUE(Clicks.empty());
  EXPECT_EQ(button->FrameIndex(), 0);
}

TEST_F(ButtonTest, AToggleButtonStaysDownUntilClickedAgain) {
  auto button = MakeButton(10, 10);
  button->ToggleMode = true;
  Press(34, 34);
  Release(34, 34);
  EXPECT_TRUE(button->Down);
  EXPECT_EQ(button->FrameIndex(), 3);
  Press(34, 34);
  Release(34, 34);
  EXPECT_FALSE(button->Down);
  EXPECT_EQ(button->FrameIndex(), 0);
  // Pressed but released outside: the toggle is undone.
  Press(34, 34);
  Release(200, 150);
  EXPECT_FALSE(button->Down);
  EXPECT_EQ(button->FrameIndex(), 0);
}

// first is pressed and stays down, and stranger is clicked into its own group 2. Second's handler
// then checks that first was already up and back at frame 0 when second's click ran.
TEST_F(ButtonTest, ClickingAButtonOfAGroupReleasesTheOthersBeforeItsCommand) {
  auto first = MakeButton(10, 10);
  auto second = MakeButton(100, 10);
  auto stranger = MakeButton(200, 10);
  for (TImageButton* b : {first.get(), second.get(), stranger.get()}) b->ToggleMode = true;
  first->Group = second->Group = 1;
  stranger->Group = 2;
  Press(34, 34);
  Release(34, 34);
  stranger->ClickCentre();
  ASSERT_TRUE(first->Down);
  bool firstUpAtClick = false;
  second->OnClick = [&](TControl*) { firstUpAtClick = first->FrameIndex() == 0 && !first->Down; };
  Press(124, 34);
  Release(124, 34);
  EXPECT_TRUE(firstUpAtClick);
  EXPECT_TRUE(second->Down);
  EXPECT_TRUE(stranger->Down);  // another group
}

// The second press carries ssDouble. It leaves the button at frame 0, so the clicks and the frame
// record match a single click.
TEST_F(ButtonTest, ADoubleClickClicksOnceAndAnimatesOnce) {
  auto button = MakeButton(10, 10);
  Watched = button.get();
  Press(34, 34);
  Release(34, 34);
  Press(34, 34, ssDouble);
  EXPECT_EQ(button->FrameIndex(), 0);
  Release(34, 34);
  EXPECT_EQ(Clicks.size(), 1u);
  EXPECT_EQ(Frames, (std::vector<int>{0, 1, 2, 3, 2, 1, 0}));
}

// The button's rectangle is (20, 20) to (68, 68). Its hit shape is the diamond inside it, so (22,
// 22) misses and goes to the control below. That control gets it in its own pixels, 22 - 5 = 17.
// The release at (60, 50) arrives there as (55, 45).
TEST_F(ButtonTest, OutsideItsPolygonTheMouseReachesTheControlBelowInItsOwnPixels) {
  TImage below(&form);
  below.SetBounds(5, 5, 100, 100);
  below.Hide();  // hidden controls take forwarded messages too
  std::vector<TPoint> presses, releases;
  below.OnMouseDown = [&](TControl*, TMouseButton, TShiftState, int x, int y) { presses.push_back({x, y}); };
  below.OnMouseUp = [&](TControl*, TMouseButton, TShiftState, int x, int y) { releases.push_back({x, y}); };
  auto button = MakeButton(20, 20);
  Press(22, 22);  // the corner of the button's rectangle, outside its diamond
  Release(60, 50);  // the release follows the press
  EXPECT_EQ(presses, (std::vector<TPoint>{{17, 17}}));
  EXPECT_EQ(releases, (std::vector<TPoint>{{55, 45}}));
  EXPECT_EQ(button->FrameIndex(), 0);
  EXPECT_TRUE(Clicks.empty());
}

// With no control under the corner, the press sets no capture and the release clicks nothing.
TEST_F(ButtonTest, AMessageNoControlBelowTakesIsDropped) {
  auto button = MakeButton(20, 20);
  Press(22, 22);
  EXPECT_EQ(form.CaptureControl(), nullptr);
  Release(22, 22);
  EXPECT_TRUE(Clicks.empty());
}

// One click comes straight from ClickCentre. The one fired by the hook during the animation is
// ignored, so press and release bring the count only to 2.
TEST_F(ButtonTest, ClickCentreClicksExceptDuringAnAnimation) {
  auto button = MakeButton(10, 10);
  button->ClickCentre();
  EXPECT_EQ(Clicks.size(), 1u);
  DuringAnimation = [&] { button->ClickCentre(); };
  Press(34, 34);
  Release(34, 34);
  EXPECT_EQ(Clicks.size(), 2u);
  // The centre must lie inside a custom polygon for the shortcut to click.
  DuringAnimation = nullptr;
  button->HitRegion.Clear();
  // The triangle (0, 0), (10, 0), (0, 10) does not hold the centre (24, 24), so the click below is
  // refused.
  button->HitRegion.AddVertex({0, 0}).AddVertex({10, 0}).AddVertex({0, 10});
  button->ClickCentre();
  EXPECT_EQ(Clicks.size(), 2u);
}

// With a negative interval the press leaves frame 0 unchanged, yet the release still clicks.
TEST_F(ButtonTest, ANegativeIntervalSkipsTheAnimations) {
  auto button = MakeButton(10, 10);
  button->FrameInterval = -1;
  Press(34, 34);
  EXPECT_EQ(button->FrameIndex(), 0);
  Release(34, 34);
  EXPECT_EQ(Clicks.size(), 1u);
}

// On a 40 × 40 resize the custom square is replaced by the diamond through the midpoints of the
// sides: (0, 20), (20, 40), (40, 20), (20, 0).
TEST_F(ButtonTest, AResizeReplacesACustomPolygonByTheFramesDiamond) {
  TImageButton button(&form);
  button.HitRegion.Clear();
  button.HitRegion.AddVertex({0, 0}).AddVertex({40, 0}).AddVertex({40, 40}).AddVertex({0, 40});
  button.SetBounds(0, 0, 40, 40);
  EXPECT_EQ(button.HitRegion.Vertices(), (std::vector<TPoint>{{0, 20}, {20, 40}, {40, 20}, {20, 0}}));
}

}  // namespace
