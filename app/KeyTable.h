#pragma once

#include "Keys.h"

// What a key press does in Dropla's main window, by virtual-key code.

// The keys of the table by their role, in the window layer's virtual-key codes.
namespace vk {
using namespace platform;
inline constexpr int Enter = VK_RETURN, Pause = VK_PAUSE, Escape = VK_ESCAPE, Space = VK_SPACE, End = VK_END,
                     Left = VK_LEFT, Up = VK_UP, Right = VK_RIGHT, Down = VK_DOWN, Execute = VK_EXECUTE, P = 'P',
                     Numpad2 = VK_NUMPAD0 + 2, Numpad4 = VK_NUMPAD0 + 4, Numpad5 = VK_NUMPAD0 + 5,
                     Numpad6 = VK_NUMPAD0 + 6, Numpad8 = VK_NUMPAD0 + 8, Add = VK_ADD, Subtract = VK_SUBTRACT,
                     F1 = VK_F1, F2 = VK_F1 + 1, F3 = VK_F1 + 2, F4 = VK_F1 + 3, F5 = VK_F1 + 4, F9 = VK_F1 + 8,
                     F10 = VK_F1 + 9, F12 = VK_F12;
}  // namespace vk

// The keys that drop the piece.
inline constexpr int DropKeys[] = {vk::Down, vk::Numpad2, vk::Space, vk::Enter, vk::Execute};

bool IsDropKey(int key);
// Space, Enter and 0x2B always drop to the bottom; Down and numeric 2 only in
// the one-touch drop mode, else they move one row.
bool DropsToBottom(int key, bool oneTouchDrop);

enum class KeyCommand {
  None,
  Help,
  NewGame,
  Options,
  ScoreTable,
  Sound,
  Hide,
  Close,
  AskNewGame,  // the game is over: any other key offers a new one
  Pause,
  SwapPiece,
  Rotate,
  Left,
  Right,
  Slower,
  Faster,
  Drop,
};

// The first row of the key table that matches. gameOver also holds when
// there is no board.
KeyCommand KeyCommandOf(int key, bool altHeld, bool gameOver, bool userPaused, bool tournament);
