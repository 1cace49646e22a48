/*
 * Table-driven tests of DispatchFsCommand against a RecordingWindow. Each case sets the window
 * size, screen size and acceleration, dispatches one command text, and compares the ordered list
 * of window calls. The cases cover plain codes, stepping the size up and down, and texts that must
 * be ignored. A separate test checks that a failed save stops the close.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FsCommand.h"
#include "SaveFile.h"

namespace {

// Records what a command does to the window.
class RecordingWindow : public THostWindow {
 public:
  // An acceleration of 1 by default, so the feed command is allowed unless a case says otherwise.
  int FAcceleration = 1;
  TWindowSize Size{800, 600};
  TWindowSize Screen{1280, 1024};
  bool SaveSucceeds = true;
  std::vector<std::string> Calls;

  int Acceleration() const override { return FAcceleration; }
  TWindowSize WindowSize() const override { return Size; }
  TWindowSize ScreenSize() const override { return Screen; }
  void LoadState() override { Calls.push_back("load"); }
  // "save" is recorded whether or not the save succeeds, so a failed save shows up as a save with
  // no close after it.
  bool SaveState() override {
    Calls.push_back("save");
    return SaveSucceeds;
  }
  void CallLabel(const std::string& target, const std::string& label) override {
    // The start label's target is recorded as "main", so the expectations do not depend on its
    // actual value.
    Calls.push_back("label " + std::string(target == StartLabelTarget() ? "main" : target) + " " + label);
  }
  void SetWindowSize(int width, int height) override {
    Calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
  }
  void Minimize() override { Calls.push_back("minimize"); }
  void Close() override { Calls.push_back("close"); }
  void FormMouseDown() override { Calls.push_back("drag down"); }
  void FormMouseMove() override { Calls.push_back("drag move"); }
  void FormMouseUp() override { Calls.push_back("drag up"); }
  void StartMouseFeed() override { Calls.push_back("feed start"); }
  void StopMouseFeed() override { Calls.push_back("feed stop"); }
};

struct CommandCase {
  const char* Command;
  TWindowSize Size;
  TWindowSize Screen;
  int Acceleration;
  std::vector<std::string> Calls;
};

// Lets gtest name a failing case by its command and sizes instead of raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << '"' << c.Command << "\" at " << c.Size.Width << "x" << c.Size.Height << " on " << c.Screen.Width
      << "x" << c.Screen.Height << ", acceleration " << c.Acceleration;
}

class FsCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(FsCommandTest, DoesWhatTheCodeAsks) {
  const CommandCase& c = GetParam();
  RecordingWindow window;
  window.Size = c.Size;
  window.Screen = c.Screen;
  window.FAcceleration = c.Acceleration;
  // The window is set up fully before dispatch, because the command reads size, screen and
  // acceleration as it runs.
  DispatchFsCommand(window, c.Command);
  EXPECT_EQ(window.Calls, c.Calls);
}

constexpr TWindowSize Large{1280, 1024};
using Calls = std::vector<std::string>;

// "10" loads and then calls LStart, and "100" saves and then closes. "107" starts the feed only
// when acceleration is positive (0 and -1 give nothing), while "108" stops it at any acceleration.
INSTANTIATE_TEST_SUITE_P(
    Codes, FsCommandTest,
    testing::Values(
        CommandCase{"10", {800, 600}, Large, 1, Calls{"load", "label main LStart"}},
        CommandCase{"100", {800, 600}, Large, 1, Calls{"save", "close"}},
        CommandCase{"101", {800, 600}, Large, 1, Calls{"minimize"}},
        CommandCase{"104", {800, 600}, Large, 1, Calls{"drag down"}},
        CommandCase{"105", {800, 600}, Large, 1, Calls{"drag move"}},
        CommandCase{"106", {800, 600}, Large, 1, Calls{"drag up"}},
        CommandCase{"107", {800, 600}, Large, 1, Calls{"feed start"}},
        CommandCase{"107", {800, 600}, Large, 0, Calls{}},
        CommandCase{"107", {800, 600}, Large, -1, Calls{}},
        CommandCase{"108", {800, 600}, Large, 1, Calls{"feed stop"}},
        CommandCase{"108", {800, 600}, Large, 0, Calls{"feed stop"}}));

// "102" grows to the next of 512x384, 640x480, 800x600 and 1024x768 only if that size fits the
// screen: 800x600 on 1280x720 stays because 768 > 720. The top size, and a size off this ladder
// such as 700x500, do nothing. "103" shrinks one step without checking the screen (640x480 on
// 320x200 still goes to 512x384) and does nothing at the bottom or off the ladder.
INSTANTIATE_TEST_SUITE_P(
    SizeSteps, FsCommandTest,
    testing::Values(
        CommandCase{"102", {512, 384}, Large, 1, Calls{"size 640x480"}},
        CommandCase{"102", {640, 480}, Large, 1, Calls{"size 800x600"}},
        CommandCase{"102", {800, 600}, Large, 1, Calls{"size 1024x768"}},
        CommandCase{"102", {1024, 768}, Large, 1, Calls{}},
        CommandCase{"102", {640, 480}, {640, 480}, 1, Calls{}},
        CommandCase{"102", {800, 600}, {800, 600}, 1, Calls{}},
        CommandCase{"102", {800, 600}, {1024, 768}, 1, Calls{"size 1024x768"}},
        CommandCase{"102", {800, 600}, {1280, 720}, 1, Calls{}},
        CommandCase{"102", {700, 500}, Large, 1, Calls{}},
        CommandCase{"103", {1024, 768}, Large, 1, Calls{"size 800x600"}},
        CommandCase{"103", {800, 600}, Large, 1, Calls{"size 640x480"}},
        CommandCase{"103", {640, 480}, {320, 200}, 1, Calls{"size 512x384"}},
        CommandCase{"103", {512, 384}, Large, 1, Calls{}},
        CommandCase{"103", {700, 500}, Large, 1, Calls{}}));

// Unknown codes and texts that are no number change nothing and never stop the movie.
INSTANTIATE_TEST_SUITE_P(
    Ignored, FsCommandTest,
    testing::Values(CommandCase{"109", {800, 600}, Large, 1, Calls{}},
                    CommandCase{"0", {800, 600}, Large, 1, Calls{}},
                    CommandCase{"-5", {800, 600}, Large, 1, Calls{}},
                    CommandCase{"abc", {800, 600}, Large, 1, Calls{}},
                    CommandCase{"", {800, 600}, Large, 1, Calls{}},
                    CommandCase{"10 ", {800, 600}, Large, 1, Calls{}},
                    CommandCase{"1e2", {800, 600}, Large, 1, Calls{}},
                    CommandCase{"99999999999", {800, 600}, Large, 1, Calls{}}));

// With the save failing, only "save" is recorded and no close follows.
TEST(FsCommand, FailedSaveKeepsTheWindowOpen) {
  RecordingWindow window;
  window.SaveSucceeds = false;
  DispatchFsCommand(window, "100");
  EXPECT_EQ(window.Calls, Calls{"save"});
}

}  // namespace
