/*
 * Turns a key press into a command by checking rows in order: function keys first, then the
 * game-over case, then the pause keys, and finally the play keys, which a user pause blocks.
 */
#include "KeyTable.h"

#include <algorithm>
#include <iterator>

bool IsDropKey(int key) { return std::ranges::find(DropKeys, key) != std::end(DropKeys); }

bool DropsToBottom(int key, bool oneTouchDrop) {
  return oneTouchDrop || key == vk::Space || key == vk::Enter || key == vk::Execute;
}

KeyCommand KeyCommandOf(int key, bool altHeld, bool gameOver, bool userPaused, bool tournament) {
  switch (key) {
    case vk::F1: return KeyCommand::Help;
    case vk::F2: return KeyCommand::NewGame;
    case vk::F3: return KeyCommand::Options;
    case vk::F5: return KeyCommand::Sound;
    case vk::F9: return KeyCommand::Hide;
    case vk::F10: return KeyCommand::Close;
    case vk::F4:
      // Alt+F4 falls through to the rows below instead of opening the score table.
      if (!altHeld) return KeyCommand::ScoreTable;
      break;
    default: break;
  }
  // Once the game is over, even the pause and play keys only offer a new game.
  if (gameOver) return KeyCommand::AskNewGame;
  // Checked before the user-pause test, so the pause keys still reach the game while it is paused.
  if (key == vk::P || key == vk::End || key == vk::Pause) return KeyCommand::Pause;
  if (userPaused) return KeyCommand::None;
  switch (key) {
    // Tournament games never swap the piece.
    case vk::Escape: return tournament ? KeyCommand::None : KeyCommand::SwapPiece;
    case vk::Up:
    case vk::Numpad8:
    case vk::Numpad5: return KeyCommand::Rotate;
    case vk::Left:
    case vk::Numpad4: return KeyCommand::Left;
    case vk::Right:
    case vk::Numpad6: return KeyCommand::Right;
    case vk::Subtract: return KeyCommand::Slower;
    case vk::Add: return KeyCommand::Faster;
    default: return IsDropKey(key) ? KeyCommand::Drop : KeyCommand::None;
  }
}
