#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds since an arbitrary start, 32 bits, wrapping around.
std::uint32_t GetTickCount();

// Test seam: replaces the clock (nullptr restores the real one). A source that
// advances on every read lets waits on the tick count finish without sleeping.
void SetTickCountSource(std::function<std::uint32_t()> source);

// Runs the program's events until the tick count minus start (unsigned)
// reaches ticks, sleeping while none comes, and answers true. After each round
// of events it asks stop, and returns false at once when that answers true.
// On a replaced clock it only runs the pending events between its reads.
bool ProcessEventsUntil(std::uint32_t start, std::uint32_t ticks, const std::function<bool()>& stop);

}  // namespace platform
