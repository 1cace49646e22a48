/*
 * Maps a board event to its sound and play flags. Shifts, single-row moves and rotations share one
 * sound, and any other event plays nothing.
 */
#include "BoardEventTable.h"

std::optional<EventSound> SoundOf(BoardEvent event) {
  switch (event) {
    case beLinesCleared: return EventSound{"clear.wav", false, false};
    case beShifted:
    case beMovedDown:
    case beRotated: return EventSound{"move.wav", true, false};
    case beNewGame: return EventSound{"new.wav", false, true};
    case beGameOver: return EventSound{"GameOver.wav", false, true};
    default: return std::nullopt;
  }
}
