#include "Clock.h"

#include <chrono>

namespace platform {
namespace {
std::function<std::uint32_t()>& Source() {
  static std::function<std::uint32_t()> source;
  return source;
}
}  // namespace

std::uint32_t GetTickCount() {
  if (auto& source = Source()) return source();
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SetTickCountSource(std::function<std::uint32_t()> source) { Source() = std::move(source); }

}  // namespace platform
