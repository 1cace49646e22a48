/*
 * Draws the game's random integers from a seedable Mersenne Twister, giving 0 for empty ranges.
 */
#include "MovieRandom.h"

namespace zolm {

MovieRandom::MovieRandom(std::uint32_t seed) : Engine(seed) {}

void MovieRandom::Seed(std::uint32_t seed) { Engine.seed(seed); }

int MovieRandom::random(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(Engine);
}

}  // namespace zolm
