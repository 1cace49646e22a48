/*
 * Computes CRC-32 one byte per step, with a 256-entry table built on first use.
 */
#include "Crc32.h"

#include <array>

namespace {
std::array<std::uint32_t, 256> table{};
}

void BuildCrc32Table() {
  for (std::uint32_t n = 0; n < 256; ++n) {
    // Each entry is its byte moved to the top, then divided by the polynomial through eight
    // single-bit steps.
    std::uint32_t value = n << 24;
    for (int bit = 0; bit < 8; ++bit)
      value = (value & 0x80000000u) ? (value << 1) ^ 0x04C11DB7u : value << 1;
    table[n] = value;
  }
}

std::uint32_t Crc32Buffer(const void* data, int length) {
  // Entry 1 is never zero in a filled table (entry 0 always is).
  if (table[1] == 0) BuildCrc32Table();
  if (length < 1) return 0;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::uint32_t value = 0xFFFFFFFFu;
  for (int i = 0; i < length; ++i) value = table[(value >> 24) ^ bytes[i]] ^ (value << 8);
  return ~value;
}
