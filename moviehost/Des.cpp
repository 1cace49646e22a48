/*
 * Implements the block cipher and its CBC chaining. The bit tables are turned into lookup tables
 * by the compiler. InitialTable and FinalTable permute a block with one lookup per nibble, and
 * SpBoxes fold each S-box and the round permutation into one word per 6-bit input. DesSetKey
 * expands the key into sixteen rounds of 6-bit groups, and DesCrypt runs the sixteen rounds on one
 * block with that schedule. The two CBC functions chain the blocks, starting from a zero chain
 * value, and add or read the length byte of the last block.
 */
#include "Des.h"

#include <algorithm>
#include <limits>

namespace {

// Bit tables of DES, bits numbered from 1 at the most significant end.
constexpr std::array<int, 64> InitialPermutation = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

constexpr std::array<int, 32> RoundPermutation = {
    16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

constexpr std::array<int, 56> KeyChoice1 = {
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
    35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
    46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

constexpr std::array<int, 48> KeyChoice2 = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
    26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
    51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// These shifts add up to 28, so after the sixteenth round both key halves are back where they
// started.
constexpr std::array<int, 16> KeyRotations = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// Each box is four rows of 16, read at row * 16 + column, as DesInitSpTable indexes it.
constexpr std::uint8_t SBoxes[8][64] = {
    {14, 4,  13, 1,  2,  15, 11, 8,  3,  10, 6,  12, 5,  9,  0,  7,
     0,  15, 7,  4,  14, 2,  13, 1,  10, 6,  12, 11, 9,  5,  3,  8,
     4,  1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,  3,  10, 5,  0,
     15, 12, 8,  2,  4,  9,  1,  7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4,  9,  7,  2,  13, 12, 0,  5,  10,
     3,  13, 4,  7,  15, 2,  8,  14, 12, 0,  1,  10, 6,  9,  11, 5,
     0,  14, 7,  11, 10, 4,  13, 1,  5,  8,  12, 6,  9,  3,  2,  15,
     13, 8,  10, 1,  3,  15, 4,  2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6,  3,  15, 5,  1,  13, 12, 7,  11, 4,  2,  8,
     13, 7,  0,  9,  3,  4,  6,  10, 2,  8,  5,  14, 12, 11, 15, 1,
     13, 6,  4,  9,  8,  15, 3,  0,  11, 1,  2,  12, 5,  10, 14, 7,
     1,  10, 13, 0,  6,  9,  8,  7,  4,  15, 14, 3,  11, 5,  2,  12},
    {7,  13, 14, 3,  0,  6,  9,  10, 1,  2,  8,  5,  11, 12, 4,  15,
     13, 8,  11, 5,  6,  15, 0,  3,  4,  7,  2,  12, 1,  10, 14, 9,
     10, 6,  9,  0,  12, 11, 7,  13, 15, 1,  3,  14, 5,  2,  8,  4,
     3,  15, 0,  6,  10, 1,  13, 8,  9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4,  1,  7,  10, 11, 6,  8,  5,  3,  15, 13, 0,  14, 9,
     14, 11, 2,  12, 4,  7,  13, 1,  5,  0,  15, 10, 3,  9,  8,  6,
     4,  2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,  6,  3,  0,  14,
     11, 8,  12, 7,  1,  14, 2,  13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6,  8,  0,  13, 3,  4,  14, 7,  5,  11,
     10, 15, 4,  2,  7,  12, 9,  5,  6,  1,  13, 14, 0,  11, 3,  8,
     9,  14, 15, 5,  2,  8,  12, 3,  7,  0,  4,  10, 1,  13, 11, 6,
     4,  3,  2,  12, 9,  5,  15, 10, 11, 14, 1,  7,  6,  0,  8,  13},
    {4,  11, 2,  14, 15, 0,  8,  13, 3,  12, 9,  7,  5,  10, 6,  1,
     13, 0,  11, 7,  4,  9,  1,  10, 14, 3,  5,  12, 2,  15, 8,  6,
     1,  4,  11, 13, 12, 3,  7,  14, 10, 15, 6,  8,  0,  5,  9,  2,
     6,  11, 13, 8,  1,  4,  10, 7,  9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2,  8,  4,  6,  15, 11, 1,  10, 9,  3,  14, 5,  0,  12, 7,
     1,  15, 13, 8,  10, 3,  7,  4,  12, 5,  6,  11, 0,  14, 9,  2,
     7,  11, 4,  1,  9,  12, 14, 2,  0,  6,  10, 13, 15, 3,  5,  8,
     2,  1,  14, 7,  4,  10, 8,  13, 15, 12, 9,  0,  3,  5,  6,  11}};

// Bit k (from 1) of a value of the given width, counted from the top.
constexpr std::uint64_t Bit(std::uint64_t value, int width, int k) {
  return (value >> (width - k)) & 1;
}

// Picks bits of a width-bit value by their numbers into a new value.
template <std::size_t N>
constexpr std::uint64_t Select(std::uint64_t value, int width, const std::array<int, N>& from) {
  std::uint64_t result = 0;
  // The first table entry ends up in the top bit of the N-bit result. For width 64, entry k = 1
  // takes bit 63.
  for (int source : from) result = (result << 1) | Bit(value, width, source);
  return result;
}

// A block permutation as 16 x 16 masks: the output bits that each value of
// each input nibble sets, so permuting costs 16 lookups.
using PermTable = std::array<std::array<std::uint64_t, 16>, 16>;

// A permutation moves each bit on its own, so permuting a block equals the OR of permuting each of
// its nibbles alone. Nibble 0 is the top four bits, hence the shift of 60 - 4 * nibble.
constexpr PermTable DesInitPermTable(const std::array<int, 64>& from) {
  PermTable table{};
  for (int nibble = 0; nibble < 16; ++nibble)
    for (std::uint64_t value = 0; value < 16; ++value)
      table[nibble][value] = Select(value << (60 - 4 * nibble), 64, from);
  return table;
}

constexpr std::array<int, 64> Inverse(const std::array<int, 64>& from) {
  std::array<int, 64> inverse{};
  // Output bit i + 1 comes from input bit from[i], so the inverse sends that bit back. For
  // example, from[0] = 58 gives inverse[57] = 1.
  for (int i = 0; i < 64; ++i) inverse[from[i] - 1] = i + 1;
  return inverse;
}

constexpr PermTable InitialTable = DesInitPermTable(InitialPermutation);
constexpr PermTable FinalTable = DesInitPermTable(Inverse(InitialPermutation));

// Word [s][v]: the output of S-box s + 1 for the 6-bit input v, already moved
// to its place by the round permutation.
using SpTable = std::array<std::array<std::uint32_t, 64>, 8>;

constexpr SpTable DesInitSpTable() {
  SpTable table{};
  for (int box = 0; box < 8; ++box)
    for (int input = 0; input < 64; ++input) {
      // The row comes from the two outer bits of the 6-bit input and the column from its middle
      // four. For input 33 (binary 100001), row = 2 | 1 = 3 and column = 0, which reads
      // SBoxes[box][48].
      const int row = ((input >> 4) & 2) | (input & 1);
      const int column = (input >> 1) & 0xF;
      // Box 0's 4-bit output lands in the top nibble of the 32-bit word and box 7's in the bottom
      // nibble. Applying the round permutation to each placed output separately lets DesF simply
      // OR the eight words.
      const std::uint64_t placed = std::uint64_t{SBoxes[box][row * 16 + column]} << (28 - 4 * box);
      table[box][input] = static_cast<std::uint32_t>(Select(placed, 32, RoundPermutation));
    }
  return table;
}

constexpr SpTable SpBoxes = DesInitSpTable();

// Sixteen rounds of eight 6-bit key groups, each in the low bits of a byte.
using KeySchedule = std::array<std::array<std::uint8_t, 8>, 16>;

std::uint64_t LoadBlock(const std::uint8_t* bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = (value << 8) | bytes[i];
  return value;
}

void StoreBlock(std::uint64_t value, std::uint8_t* bytes) {
  for (int i = 7; i >= 0; --i, value >>= 8) bytes[i] = static_cast<std::uint8_t>(value);
}

KeySchedule DesSetKey(const DesKey& key) {
  constexpr std::uint64_t Mask28 = (1u << 28) - 1;
  // KeyChoice1 never picks bits 8, 16, ..., 64, so 56 of the key's 64 bits are used. c takes the
  // top 28 of them and d the low 28.
  const std::uint64_t chosen = Select(LoadBlock(key.data()), 64, KeyChoice1);
  std::uint64_t c = chosen >> 28;
  std::uint64_t d = chosen & Mask28;
  KeySchedule schedule{};
  for (int round = 0; round < 16; ++round) {
    const int r = KeyRotations[round];
    // This rotates left within 28 bits; the mask drops what the left shift pushed above bit 27.
    c = ((c << r) | (c >> (28 - r))) & Mask28;
    d = ((d << r) | (d >> (28 - r))) & Mask28;
    const std::uint64_t subkey = Select((c << 28) | d, 56, KeyChoice2);
    for (int group = 0; group < 8; ++group)
      schedule[round][group] = static_cast<std::uint8_t>((subkey >> (42 - 6 * group)) & 0x3F);
  }
  return schedule;
}

std::uint64_t DesPermute(std::uint64_t block, const PermTable& table) {
  std::uint64_t result = 0;
  for (int nibble = 0; nibble < 16; ++nibble) result |= table[nibble][(block >> (60 - 4 * nibble)) & 0xF];
  return result;
}

// The expansion, S-boxes and permutation at once: the groups of the expansion
// are the 6-bit windows of the half rotated by one bit.
std::uint32_t DesF(std::uint32_t half, const std::array<std::uint8_t, 8>& subkey) {
  // Expansion group g covers bits 4g to 4g + 5 from the top, wrapping round, so group 0 is bit 32
  // followed by bits 1 to 5. Rotating right by one makes each group a plain 6-bit window at shift
  // 26 - 4 * group.
  const std::uint32_t right = (half >> 1) | (half << 31);
  const std::uint32_t left = (half << 1) | (half >> 31);
  // Group 7 is bits 28 to 32 and then 1. Its window would need a shift of -2, so it is taken from
  // the low six bits of the left rotation instead.
  std::uint32_t result = SpBoxes[7][(left & 0x3F) ^ subkey[7]];
  for (int group = 0; group < 7; ++group)
    result |= SpBoxes[group][((right >> (26 - 4 * group)) & 0x3F) ^ subkey[group]];
  return result;
}

std::uint32_t ByteSwap(std::uint32_t word) {
  return (word >> 24) | ((word >> 8) & 0xFF00) | ((word << 8) & 0xFF0000) | (word << 24);
}

// The halves are the permuted block's bytes 0-3 and 4-7 read little-endian.
std::uint64_t DesCrypt(std::uint64_t block, const KeySchedule& schedule, bool decipher) {
  const std::uint64_t permuted = DesPermute(block, InitialTable);
  std::uint32_t left = ByteSwap(static_cast<std::uint32_t>(permuted >> 32));
  std::uint32_t right = ByteSwap(static_cast<std::uint32_t>(permuted));
  for (int round = 0; round < 16; ++round) {
    // Deciphering runs the same rounds with the subkeys in reverse order.
    const std::uint32_t next = left ^ DesF(right, schedule[decipher ? 15 - round : round]);
    left = right;
    right = next;
  }
  // The halves are exchanged once more after the last round, so the same routine both enciphers
  // and deciphers.
  const std::uint64_t swapped = (std::uint64_t{ByteSwap(right)} << 32) | ByteSwap(left);
  return DesPermute(swapped, FinalTable);
}

}  // namespace

std::optional<int> DesCbcEncrypt(const std::uint8_t* src, int n, std::uint8_t* dst, int cap,
                                 const DesKey& key) {
  // The upper bound keeps n + 8 within int when the length is computed below.
  if (n < 0 || n > std::numeric_limits<int>::max() - 8) return std::nullopt;
  // For example, n = 13 gives 13 - 5 + 8 = 16, and n = 16 gives 24, a whole extra block for the
  // length byte.
  const int length = n - n % 8 + 8;
  if (cap < length) return std::nullopt;
  const KeySchedule schedule = DesSetKey(key);
  std::uint64_t chain = 0;
  for (int offset = 0; offset < length; offset += 8) {
    std::array<std::uint8_t, 8> block{};
    // This is 8 for full blocks, 1 to 7 for a partial last block, and 0 for the extra block when n
    // is a multiple of 8. Because offset never passes n, it is never negative.
    const int count = std::min(8, n - offset);
    std::copy_n(src + offset, count, block.begin());
    // The block starts zeroed, so the bytes after the data stay zero. A full block keeps all eight
    // of its data bytes.
    if (count != 8) block[7] = static_cast<std::uint8_t>(count);
    // CBC mixes each plain block with the previous cipher block; for the first block, the chain
    // value is zero.
    chain = DesCrypt(LoadBlock(block.data()) ^ chain, schedule, false);
    StoreBlock(chain, dst + offset);
  }
  return length;
}

std::optional<int> DesCbcDecrypt(const std::uint8_t* src, int n, std::uint8_t* dst, int cap,
                                 const DesKey& key) {
  if (n < 0) return std::nullopt;
  const int length = n - n % 8;
  if (length < 8 || cap < length) return std::nullopt;
  const KeySchedule schedule = DesSetKey(key);
  std::uint64_t chain = 0;
  for (int offset = 0; offset < length; offset += 8) {
    // The cipher block is read before its place in dst is written and is kept for chaining, which
    // is what lets dst be src.
    const std::uint64_t cipher = LoadBlock(src + offset);
    StoreBlock(DesCrypt(cipher, schedule, true) ^ chain, dst + offset);
    chain = cipher;
  }
  // The last byte is read as signed, so it adds -128 to 127. A clean last block holding 3 data
  // bytes in a 16-byte message gives 16 - 8 + 3 = 11.
  return length - 8 + static_cast<std::int8_t>(dst[length - 1]);
}
