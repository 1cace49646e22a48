#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Virtual key codes the games ask about.
inline constexpr int VK_F12 = 0x7B;

// The asynchronous key state: the high bit (0x8000) is set while the key is down.
// The windows feed it from their key events (SetKeyDown); tests may replace it.
std::int16_t GetAsyncKeyState(int virtualKey);
void SetKeyDown(int virtualKey, bool down);

// Test seam: answers GetAsyncKeyState instead of the table (nullptr restores it).
void SetKeyStateSource(std::function<std::int16_t(int)> source);

}  // namespace platform
