#pragma once

#include <string_view>

#include "DateTime.h"

namespace scores {

// Saves a finished game's result: reloads the score file, appends the record
// to the list of gameType and writes the file again. A game type outside 0 to
// 5 adds nothing. name and info are UTF-8; the name is trimmed and stored as
// KeptName keeps it, a score above 32767 is stored as 32767. False only when
// the file could not be written (the caller shows "Cannot save file!"); the
// record then stays in its list in memory.
bool AddScore(int gameType, int score, bool tournament, std::string_view name,
              std::string_view info, double now = CurrentDateTime());

}  // namespace scores
