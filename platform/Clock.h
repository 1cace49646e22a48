#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds since an arbitrary start, 32 bits, wrapping around.
std::uint32_t GetTickCount();

// Test seam: replaces the clock (nullptr restores the real one). A source that
// advances on every read lets waits on the tick count finish without sleeping.
void SetTickCountSource(std::function<std::uint32_t()> source);

}  // namespace platform
