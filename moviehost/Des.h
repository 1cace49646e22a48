#pragma once

#include <array>
#include <cstdint>
#include <optional>

// DES in CBC mode with a zero initial vector, as Zolm's save file uses it.
// The two 32-bit halves of a block are taken little-endian after the initial
// permutation (and written back that way), so the output differs from standard
// DES; every save file depends on it.
//
// Padding: the last plain block ends with the count of its data bytes (1 to 7);
// a message of whole blocks gets one more block ending in 0. So the enciphered
// length is the next multiple of 8 above n, or n + 8 for a multiple of 8.
// Unused bytes of the last block are zeros.

using DesKey = std::array<std::uint8_t, 8>;

// Returns the enciphered length, or nullopt when n is negative or cap is below
// that length; dst is then left untouched.
std::optional<int> DesCbcEncrypt(const std::uint8_t* src, int n, std::uint8_t* dst, int cap,
                                 const DesKey& key);

// Deciphers the whole blocks of src (trailing bytes are ignored) and returns
// the plain length that the last block claims. For a damaged last block that
// is anything from size - 136 to size + 119 (size: the deciphered bytes), so
// callers must check it. Returns nullopt, leaving dst untouched, when n is
// negative, src holds no whole block, or cap is below the deciphered size.
// dst may be src.
std::optional<int> DesCbcDecrypt(const std::uint8_t* src, int n, std::uint8_t* dst, int cap,
                                 const DesKey& key);
