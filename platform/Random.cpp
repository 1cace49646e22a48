/*
 * Steps one 32-bit state shared by the process. From the initial 1, the first RandomNext sets it
 * to 22695478 and returns 346.
 */
#include "Random.h"

namespace platform {
namespace {
std::uint32_t state = 1;
}

int RandomNext() {
  state = state * 22695477u + 1u;
  return static_cast<int>((state >> 16) & 0x7FFFu);
}

void RandomSeed(std::uint32_t seed) {
  state = seed;
  RandomNext();
}

}  // namespace platform
