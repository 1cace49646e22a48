#pragma once

#include <cstdint>
#include <random>

namespace zolm {

// The movie's random(n): the one source every random choice of the game
// draws from, so that a seed replays a whole game.
class MovieRandom {
 public:
  explicit MovieRandom(std::uint32_t seed = std::random_device{}());
  void Seed(std::uint32_t seed);
  // An integer from 0 to n - 1 with equal chance; 0 when n is 0 or less, as
  // the movie's random() answers.
  int random(int n);

 private:
  std::mt19937 Engine;
};

}  // namespace zolm
