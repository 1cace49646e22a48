#pragma once

#include <array>

#include "Geometry.h"

// Where the main window's picture buttons stand, and what their pressed state shows.

// The command buttons in creation order.
enum CommandButton { cbNew, cbOptions, cbScore, cbSound, cbPause, cbDropMode, cbSave, cbOpen };
inline constexpr int CommandButtonCount = 8;
inline constexpr int HexButtonCount = 6;

// The hit hexagon of the six honeycomb buttons, in their own pixels.
inline constexpr std::array<TPoint, 6> HexButtonPolygon = {
    TPoint{1, 21}, TPoint{13, 42}, TPoint{35, 42}, TPoint{47, 21}, TPoint{35, 1}, TPoint{13, 1}};

// The top-left corners of the six honeycomb buttons around (x, y).
std::array<TPoint, HexButtonCount> HoneycombPlaces(int x, int y);

struct FileButtonLefts {
  int Save, Open;
};
// The save and open buttons left of the help picture.
FileButtonLefts FileButtonPlaces(int helpLeft, int openWidth, int saveWidth);

// The lefts of the six game-type buttons (index = game type) in one row from
// a quarter of the window's width: the four-cell types first, then the five-cell ones.
std::array<int, 6> GameTypeRowLefts(int frameWidth, const std::array<int, 6>& widths);

// A rectangle of a button's own size, as its hit polygon.
std::array<TPoint, 4> RectanglePolygon(int width, int height);

struct ButtonState {
  int Frame;
  bool Down;
};
// The toggle buttons' look from the settings: the drop-mode button is down in
// the cautious drop mode.
ButtonState PauseButtonState(bool userPaused);
ButtonState DropModeButtonState(bool oneTouchDrop);
ButtonState SoundButtonState(bool soundOn);
