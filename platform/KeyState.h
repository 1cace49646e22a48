#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Keys.h"

namespace platform {

// The asynchronous key state: the high bit (0x8000) is set while the key is down.
// Where the display lets us read the keyboard itself (SetKeyboardReader), that
// answers, so a wait for a key's release that processes no events still ends.
// Otherwise the windows' key events feed it (SetKeyDown); a key then counts as
// held only while its presses or repeats keep arriving, for the same reason.
std::int16_t GetAsyncKeyState(int virtualKey);
void SetKeyDown(int virtualKey, bool down);
// Forgets every key held: the window lost the keyboard and will not see releases.
void ClearKeyState();

// The display's own keyboard: whether the key is down now, or nothing when it
// cannot tell (nullptr removes it).
void SetKeyboardReader(std::function<std::optional<bool>(int virtualKey)> reader);

// Test seam: answers GetAsyncKeyState instead of the table (nullptr restores it).
void SetKeyStateSource(std::function<std::int16_t(int)> source);

}  // namespace platform
