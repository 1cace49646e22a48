/*
 * Works out the pixel places of the main window's buttons from a few anchor values, and the frame
 * and down state that each toggle button shows for its setting.
 */
#include "ButtonPlaces.h"

std::array<TPoint, HexButtonCount> HoneycombPlaces(int x, int y) {
  // With (x, y) = (100, 100), the six corners are (76, 37), (40, 58), (112, 58), (40, 100), (112,
  // 100) and (76, 121).
  constexpr int u = 12, v = 21;
  return {TPoint{x - 2 * u, y - 3 * v}, TPoint{x - 5 * u, y - 2 * v}, TPoint{x + u, y - 2 * v},
          TPoint{x - 5 * u, y},         TPoint{x + u, y},             TPoint{x - 2 * u, y + v}};
}

FileButtonLefts FileButtonPlaces(int helpLeft, int openWidth, int saveWidth) {
  // For helpLeft 500, openWidth 40 and saveWidth 45, open is 420 and save is 420 - 54 = 366.
  const int open = helpLeft - 2 * openWidth;
  return {static_cast<int>(open - 1.2 * saveWidth), open};
}

std::array<int, 6> GameTypeRowLefts(int frameWidth, const std::array<int, 6>& widths) {
  std::array<int, 6> lefts{};
  int x = frameWidth / 4 + 2;
  // Even types come first, and each button starts 2 pixels after the previous button's width.
  for (int type : {0, 2, 4, 1, 3, 5}) {
    lefts[type] = x;
    x += widths[type] + 2;
  }
  return lefts;
}

std::array<TPoint, 4> RectanglePolygon(int width, int height) {
  return {TPoint{0, 0}, TPoint{0, height}, TPoint{width, height}, TPoint{width, 0}};
}

ButtonState PauseButtonState(bool userPaused) { return userPaused ? ButtonState{3, true} : ButtonState{0, false}; }
ButtonState DropModeButtonState(bool oneTouchDrop) {
  return oneTouchDrop ? ButtonState{0, false} : ButtonState{3, true};
}
ButtonState SoundButtonState(bool soundOn) { return soundOn ? ButtonState{3, true} : ButtonState{0, false}; }
