#include "KeyState.h"

#include <array>

namespace platform {
namespace {
std::array<bool, 256> keysDown{};

std::function<std::int16_t(int)>& Source() {
  static std::function<std::int16_t(int)> source;
  return source;
}
}  // namespace

std::int16_t GetAsyncKeyState(int virtualKey) {
  if (auto& source = Source()) return source(virtualKey);
  if (virtualKey < 0 || virtualKey >= static_cast<int>(keysDown.size())) return 0;
  return keysDown[virtualKey] ? static_cast<std::int16_t>(0x8000) : 0;
}

void SetKeyDown(int virtualKey, bool down) {
  if (virtualKey >= 0 && virtualKey < static_cast<int>(keysDown.size())) keysDown[virtualKey] = down;
}

void SetKeyStateSource(std::function<std::int16_t(int)> source) { Source() = std::move(source); }

}  // namespace platform
