/*
 * Answers GetAsyncKeyState from three sources in order: a test source when one is set, then the
 * display's keyboard reader when it can tell, then a table fed by key events. SetKeyDown stamps
 * each press with the tick count, so a key whose events stop for a second counts as released.
 */
#include "KeyState.h"

#include <array>

#include "Clock.h"

namespace platform {
namespace {
// Longer than the display's delay before a held key starts repeating.
constexpr std::uint32_t HeldWithoutEvents = 1000;

struct KeyEvents {
  bool Down = false;
  std::uint32_t LastSeen = 0;  // tick count of the last press or repeat
};
std::array<KeyEvents, 256> keys{};

std::function<std::int16_t(int)>& Source() {
  static std::function<std::int16_t(int)> source;
  return source;
}

std::function<std::optional<bool>(int)>& Reader() {
  static std::function<std::optional<bool>(int)> reader;
  return reader;
}

bool Known(int virtualKey) { return virtualKey >= 0 && virtualKey < static_cast<int>(keys.size()); }
}  // namespace

std::int16_t GetAsyncKeyState(int virtualKey) {
  constexpr auto held = static_cast<std::int16_t>(0x8000);
  if (auto& source = Source()) return source(virtualKey);
  if (!Known(virtualKey)) return 0;
  if (auto& reader = Reader())
    if (const std::optional<bool> down = reader(virtualKey)) return *down ? held : 0;
  const KeyEvents& key = keys[virtualKey];
  // Example: a press last seen at tick 5000 reads as held through tick 5999 and released from
  // 6000, unless a repeat restamps it first.
  return key.Down && GetTickCount() - key.LastSeen < HeldWithoutEvents ? held : 0;
}

void SetKeyDown(int virtualKey, bool down) {
  if (!Known(virtualKey)) return;
  keys[virtualKey].Down = down;
  if (down) keys[virtualKey].LastSeen = GetTickCount();
}

void ClearKeyState() { keys.fill({}); }

void SetKeyboardReader(std::function<std::optional<bool>(int)> reader) { Reader() = std::move(reader); }

void SetKeyStateSource(std::function<std::int16_t(int)> source) { Source() = std::move(source); }

}  // namespace platform
