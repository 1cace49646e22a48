#pragma once

#include <cstdint>

// The runtime's linear congruential generator, one instance for the whole
// process: the boards draw piece kinds from it and the score file's scrambler
// depends on its exact sequence.
namespace platform {

// Stores the seed, then draws one value and discards it.
void RandomSeed(std::uint32_t seed);
// next = seed * 22695477 + 1 (mod 2^32); result (next >> 16) & 0x7FFF.
int RandomNext();

}  // namespace platform
