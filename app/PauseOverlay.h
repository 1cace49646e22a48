#pragma once

#include <string>

#include "Geometry.h"

// The commands of the background music.
enum class MusicSignal { Play, Stop, Pause, Resume };

// The text over the board while the game waits, and what the music does.

struct OverlayChoice {
  const std::string* Text;  // null: no text
  MusicSignal Music;
};

// "PAUSED" wins over "CLICK HERE TO CONTINUE", which wins over "Loading ...".
// A modal dialog of the window's own keeps the game from asking for a click.
OverlayChoice ChoosePauseOverlay(bool userPaused, bool hasFocus, bool modalDialogUp, bool loadingGame);

// The box of a text of w × h pixels centred in the board area.
TRect OverlayBox(const TRect& boardArea, int w, int h);

// What is copied back from the off-screen picture to erase a shown text.
inline TRect OverlayEraseRect(const TRect& box) {
  return {box.Left - 5, box.Top - 2, box.Right + 5, box.Bottom + 2};
}
