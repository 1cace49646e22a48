#pragma once

#include <optional>

#include "Root.h"

// The sound each board event plays, from the folder "WAV/".
struct EventSound {
  const char* File;
  bool NoStop;      // skipped while another sound still plays
  bool StopFirst;   // whatever plays is stopped before
};

std::optional<EventSound> SoundOf(BoardEvent event);

// While the background music plays, the game makes no sounds.
inline bool SoundsPlay(bool soundOn, bool musicOn) { return soundOn && !musicOn; }
