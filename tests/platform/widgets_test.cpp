/*
 * Tests the platform layer's labels, timers, tray icon, fonts and application-wide failure
 * handling, each test on a fresh form or object. Label sizes are checked against QFontMetrics
 * built from the label's own font, and the mouse test feeds Mouse messages to a form subclass that
 * counts its own presses. The tray and application fixtures replace the tray-icon factory and the
 * message-box handler in SetUp and set them back to null in TearDown, so each test sees a new fake
 * and a new record of the texts shown.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <stdexcept>

#include "Application.h"
#include "Fonts.h"
#include "Form.h"
#include "Label.h"
#include "MessageBox.h"
#include "Timer.h"
#include "support/FakeTrayIcon.h"
#include "support/MouseMessages.h"

namespace {
using namespace platform;

class LabelTest : public testing::Test {
 protected:
  TForm form;
  // Declared after form, so the form exists when the label takes it as parent and outlives the
  // label at teardown.
  TLabel label{&form};
};

TEST_F(LabelTest, AutoSizeTakesTheSizeOfTheText) {
  // AutoSize starts on, so setting the caption makes the label exactly as wide as the text's
  // advance and as tall as one font line.
  label.SetFont(MakeFont("Arial", -23, fsBold));
  label.SetCaption("1234");
  const QFontMetrics metrics(label.Font());
  EXPECT_EQ(label.Width(), metrics.horizontalAdvance("1234"));
  EXPECT_EQ(label.Height(), metrics.height());
  label.SetAutoSize(false);
  // With AutoSize off, a longer caption leaves the width measured for "1234".
  label.SetCaption("123456789");
  EXPECT_EQ(label.Width(), metrics.horizontalAdvance("1234"));
}

TEST_F(LabelTest, AWrappedLabelKeepsItsWidthAndGrowsDown) {
  label.SetFont(MakeFont("Arial", -16));
  label.SetAutoSize(false);
  label.SetBounds(0, 0, 60, 10);
  label.WordWrap = true;
  // AutoSize is turned back on only after WordWrap, so the label keeps the 60-pixel width and
  // grows in height once the caption needs several lines.
  label.SetAutoSize(true);
  label.SetCaption("many words that need more than one line");
  EXPECT_EQ(label.Width(), 60);
  EXPECT_GT(label.Height(), QFontMetrics(label.Font()).height());
}

TEST_F(LabelTest, APressOnALabelIsNotTheFormsOwn) {
  // The form's own press would drag the window.
  class Form : public TForm {
   public:
    int Presses = 0;

   protected:
    void FormMouseDown(TMouseButton, TShiftState, int, int) override { ++Presses; }
  } form;
  TLabel label(&form);
  label.SetCaption("Training");
  // The point (2,2) lies over the label, so neither the press nor the release reaches
  // FormMouseDown; once the label is hidden, the same press does.
  form.MouseMessage(Mouse(TMouseMessage::Down, 2, 2));
  form.MouseMessage(Mouse(TMouseMessage::Up, 2, 2));
  EXPECT_EQ(form.Presses, 0);
  label.Hide();
  form.MouseMessage(Mouse(TMouseMessage::Down, 2, 2));
  EXPECT_EQ(form.Presses, 1);
}

struct TimerCase {
  bool Enabled;
  int Interval;
  bool Running;
};

class TimerStates : public testing::TestWithParam<TimerCase> {};

// A timer runs only when it is enabled with a positive interval; turning it off and on again must
// give the same state, not start it on a zero or negative interval.
TEST_P(TimerStates, TickOnlyWhenEnabledWithAnInterval) {
  const TimerCase& c = GetParam();
  TTimer timer;
  timer.SetInterval(c.Interval);
  timer.SetEnabled(c.Enabled);
  EXPECT_EQ(timer.Running(), c.Running);
  timer.SetEnabled(!c.Enabled);
  timer.SetEnabled(c.Enabled);
  EXPECT_EQ(timer.Running(), c.Running);
}

INSTANTIATE_TEST_SUITE_P(Table, TimerStates,
                         testing::Values(TimerCase{true, 1, true}, TimerCase{true, 0, false},
                                         TimerCase{false, 200, false}, TimerCase{true, -5, false}));

TEST(TimerTest, AnIntervalOfZeroStopsARunningTimer) {
  TTimer timer;
  // A new timer is enabled and runs with its default interval.
  ASSERT_TRUE(timer.Running());
  // An interval of 0 stops the timer but keeps Enabled true, so setting 100 afterwards starts it
  // again without touching Enabled.
  timer.SetInterval(0);
  EXPECT_FALSE(timer.Running());
  EXPECT_TRUE(timer.Enabled());
  timer.SetInterval(100);
  EXPECT_TRUE(timer.Running());
}

class TrayTest : public testing::Test {
 protected:
  void SetUp() override {
    // The factory keeps a raw pointer to each icon it creates before handing the icon's ownership
    // to the caller; Fake stays valid while that tray object lives.
    SetTrayIconFactory([this] {
      auto icon = std::make_unique<FakeTrayIcon>();
      Fake = icon.get();
      return icon;
    });
  }
  void TearDown() override { SetTrayIconFactory(nullptr); }
  FakeTrayIcon* Fake = nullptr;
};

TEST_F(TrayTest, TheTipIsCutToTheTipField) {
  const auto tray = CreateTrayIcon();
  // Lengths around the limit: up to 127 characters are kept whole, while 128 and 300 are cut to
  // 127; Add is called again on the same tray for each length.
  for (std::size_t length : {0u, 5u, 127u, 128u, 300u}) {
    ASSERT_TRUE(tray->Add(QIcon(), std::string(length, 'q')));
    EXPECT_EQ(Fake->Tip.size(), std::min<std::size_t>(length, 127)) << length;
  }
}

TEST_F(TrayTest, WithoutANotificationAreaAddingFails) {
  const auto tray = CreateTrayIcon();
  // The fake reports no notification area, so Add returns false and the icon is never shown.
  Fake->Available = false;
  EXPECT_FALSE(tray->Add(QIcon(), "Quorvana v2.2"));
  EXPECT_FALSE(Fake->Shown);
}

TEST(FontsTest, TheGamesFontsAreLiberationSansAtPixelHeights) {
  InstallFontSubstitutes();
  for (const char* name : {"Arial", "MS Sans Serif"}) {
    // A negative height is a pixel size, so -11 gives pixelSize 11 for both names, each resolved
    // to the substitute family installed above.
    const QFont font = MakeFont(name, -11);
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans") << name;
  }
  const QFont bold = MakeFont("Arial", -23, fsBold);
  EXPECT_TRUE(bold.bold());
  EXPECT_EQ(bold.pixelSize(), 23);
  // A positive height is the whole cell.
  const QFont cell = MakeFont("Arial", 23);
  // The tolerance of 1 allows for rounding when a whole cell of 23 pixels is turned into a font
  // size.
  EXPECT_NEAR(QFontMetrics(cell).ascent() + QFontMetrics(cell).descent(), 23, 1);
}

// An object whose handler fails the way the test asks.
class Failing : public QObject {
 public:
  std::function<void()> Failure;
  // Every event that reaches this object calls Failure, so Failure must be set before the first
  // Send; returning true marks the event as handled.
  bool event(QEvent*) override {
    Failure();
    return true;
  }
};

class ApplicationTest : public testing::Test {
 protected:
  void SetUp() override {
    // Each shown text is recorded, and DuringBox, when set, runs as if it happened while the box
    // is still open, so a test can cause a further failure from inside.
    SetShowMessageHandler([this](const std::string& text) {
      Shown.push_back(text);
      if (DuringBox) DuringBox();
    });
  }
  void TearDown() override { SetShowMessageHandler(nullptr); }
  // sendEvent delivers the event at once, so the failure and its message box happen before Send
  // returns.
  void Send() {
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&failing, &event);
  }
  std::vector<std::string> Shown;
  std::function<void()> DuringBox;
  Failing failing;
};

TEST_F(ApplicationTest, AFailureInAHandlerIsShownAndTheProgramGoesOn) {
  failing.Failure = [] { throw std::runtime_error("Cannot open the file"); };
  Send();
  // The second send shows the same text again: one failure does not stop later events from being
  // handled.
  Send();
  EXPECT_EQ(Shown, (std::vector<std::string>{"Cannot open the file", "Cannot open the file"}));
}

TEST_F(ApplicationTest, ASilentAbortShowsNothing) {
  failing.Failure = [] { Abort(); };
  Send();
  EXPECT_TRUE(Shown.empty());
}

TEST_F(ApplicationTest, FailuresWhileTheBoxIsUpAreNotShownAgain) {
  failing.Failure = [] { throw std::runtime_error("first"); };
  DuringBox = [this] {
    failing.Failure = [] { throw std::runtime_error("second"); };
    // This failure happens inside the handling of the first one, so it is not shown; only "first"
    // is recorded.
    Send();
  };
  Send();
  EXPECT_EQ(Shown, (std::vector<std::string>{"first"}));
}

}  // namespace
