#pragma once

// What a key press does in Dropla's main window, by virtual-key code.

namespace vk {
inline constexpr int Enter = 0x0D, Pause = 0x13, Escape = 0x1B, Space = 0x20, End = 0x23, Left = 0x25,
                     Up = 0x26, Right = 0x27, Down = 0x28, Execute = 0x2B, P = 0x50, Numpad2 = 0x62,
                     Numpad4 = 0x64, Numpad5 = 0x65, Numpad6 = 0x66, Numpad8 = 0x68, Add = 0x6B,
                     Subtract = 0x6D, F1 = 0x70, F2 = 0x71, F3 = 0x72, F4 = 0x73, F5 = 0x74, F9 = 0x78,
                     F10 = 0x79, F12 = 0x7B;
}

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
