#include <gtest/gtest.h>

#include "Random.h"

namespace {

// The sequence of the runtime generator after a seed, computed by hand from
// next = seed * 22695477 + 1 and (next >> 16) & 0x7FFF.
TEST(RandomTest, SeedingDiscardsOneValueThenFollowsTheRecurrence) {
  std::uint32_t state = 12345;
  auto step = [&state] {
    state = state * 22695477u + 1u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  };
  platform::RandomSeed(12345);
  step();  // the value seeding throws away
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(platform::RandomNext(), step()) << "draw " << i;
}

}  // namespace
