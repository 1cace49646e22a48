/*
 * Checks the geometry helpers that place the window's buttons. They cover the six honeycomb places
 * around the command centre, the Open and Save lefts beside the help picture, the order of the
 * game-type row, the rectangle polygon of a button and the frame and down state of the toggle
 * buttons.
 */
#include <gtest/gtest.h>

#include "ButtonPlaces.h"
#include "WindowLayout.h"

namespace {

TEST(HoneycombPlaces, SixCellsAroundTheCentreForThe432Layout) {
  const WindowLayout layout = LayoutWindow(300, 432);
  const TPoint c = layout.CommandButtonsCentre;  // (85, 259)
  // The expected places sit in three columns 36 apart (25, 61, 97). Down the grid they are 21, 42
  // and 21 pixels apart, and none is the centre itself.
  const std::array<TPoint, 6> expected = {TPoint{61, 196}, TPoint{25, 217}, TPoint{97, 217},
                                          TPoint{25, 259}, TPoint{97, 259}, TPoint{61, 280}};
  EXPECT_EQ(HoneycombPlaces(c.x, c.y), expected);
}

TEST(FileButtonPlaces, LeftOfTheHelpPicture) {
  const FileButtonLefts lefts = FileButtonPlaces(390, 16, 20);
  // Open's left edge is 32 pixels left of 390, and Save's is 24 further left again.
  EXPECT_EQ(lefts.Open, 358);
  EXPECT_EQ(lefts.Save, 334);
}

TEST(GameTypeRowLefts, FourCellTypesFirstFromAQuarterOfTheWidth) {
  const std::array<int, 6> lefts = GameTypeRowLefts(598, {19, 19, 19, 19, 19, 19});
  // Order on screen: 0, 2, 4, 1, 3, 5, from 598 / 4 + 2 = 151 in steps of 21.
  EXPECT_EQ(lefts, (std::array<int, 6>{151, 214, 172, 235, 193, 256}));
}

TEST(RectanglePolygon, CornersOfTheButtonsOwnSize) {
  EXPECT_EQ(RectanglePolygon(20, 16), (std::array<TPoint, 4>{TPoint{0, 0}, TPoint{0, 16}, TPoint{20, 16}, TPoint{20, 0}}));
}

struct StateCase {
  const char* name;
  // A pointer to one of the three state functions, so a single table covers all the toggle
  // buttons.
  ButtonState (*state)(bool);
  bool condition;
  int frame;
  bool down;
};

TEST(ToggleButtonStates, FromTheSettings) {
  // Pause and sound are down on frame 3 when their condition holds. The drop-mode button is the
  // reverse: it is down on frame 3 when the mode is not one touch.
  const StateCase cases[] = {
      {"paused", PauseButtonState, true, 3, true},       {"running", PauseButtonState, false, 0, false},
      {"one touch", DropModeButtonState, true, 0, false}, {"cautious", DropModeButtonState, false, 3, true},
      {"sound on", SoundButtonState, true, 3, true},      {"sound off", SoundButtonState, false, 0, false},
  };
  for (const StateCase& c : cases) {
    const ButtonState s = c.state(c.condition);
    EXPECT_EQ(s.Frame, c.frame) << c.name;
    EXPECT_EQ(s.Down, c.down) << c.name;
  }
}

}  // namespace
